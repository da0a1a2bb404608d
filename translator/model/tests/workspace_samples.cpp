/*
 * Builds fixed data for the workspace tests: word maps that depend only on a seed, a formatted
 * document, an emptied folder and a one-time edition setup. The samples are returned by value, so
 * a test may change its own freely.
 */
#include "workspace_samples.h"

#include <filesystem>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"

namespace vrk {

TSledzOkno SampleMap(int seed) {
  TSledzOkno map;
  for (int s = 0; s < 2; ++s) {
    std::vector<TSledzSlowo> words;
    for (int w = 0; w < 3; ++w) {
      TSledzSlowo word;
      // Positions restart at 0 in both sentences: 0 to 4, 5 to 9 and 10 to 14.
      word.Start = w * 5;
      word.End = w * 5 + 4;
      word.Counterpart = 2 - w;
      word.Headword = std::string("kot"_w) + std::to_string(seed + w);
      word.SourceText = std::string("żółw"_w);
      word.Features.Number = s + 1;
      word.Features.Case = w + 1;
      word.Features.VerbForm = 27;
      word.Features.GenderClass = -6;
      word.Features.Voice = seed;
      // Runs from 200 to 205, so it fits the byte but would turn negative in a signed one.
      word.Flag = static_cast<std::uint8_t>(200 + s * 3 + w);
      words.push_back(word);
    }
    map.AddSentence(s * 20, s * 20 + 15, std::move(words)).Index = s * 2 + seed;
  }
  // The second sentence ends at 35, so seed 0 ends the text exactly there.
  map.SetTextLength(35 + seed);
  return map;
}

RichTextDocument SampleDocument() {
  RichCharFormat bold;
  bold.font = "Arial";
  bold.charset = 238;
  bold.halfPoints = 21;
  bold.bold = true;
  RichCharFormat coloured;
  coloured.italic = true;
  coloured.underline = true;
  coloured.color = 0x0080FF;
  RichTextDocument document;
  auto& p = document.paragraphs;
  p.resize(3);
  p[0].alignment = ParagraphAlignment::Center;
  p[0].firstIndent = -360;
  p[0].leftIndent = 720;
  p[0].bullet = true;
  p[0].Append(u"Zażółć ", bold);
  p[0].Append(u"gęślą\tjaźń", coloured);
  // p[1] stays empty.
  p[2].Append(u"Ala ma kota.", RichCharFormat{});
  return document;
}

std::string ScratchFolder(const std::string& name) {
  const std::string folder = std::string(VRK_TEST_TMP) + "/" + name + "/";
  // Leftovers of an earlier run go first; two tests using one name would delete each other's
  // files.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void InstallEdition() {
  // A function's static is initialised once, so later calls skip the installation.
  static const bool installed = [] {
    SetAppConst(ThisEditionConst());
    return true;
  }();
  (void)installed;
}

}  // namespace vrk
