/*
 * Checks the text lines that carry a pronunciation out of the dictionary and back. An export line
 * holds the simplified spelling, the headword and the full transcription; the check reads such a
 * line, turns the spelling into Russian, looks it up and appends a verdict. The conversion and the
 * lookup are passed in as functions, so the check runs here on a dictionary of two words.
 */
#include "translator/model/russian_pronunciation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(RussianPronunciation, TheExportLineFoldsTheSpellingAndKeepsTheTranscription) {
  struct Case {
    std::string headword, transcription, line;
  };
  // The spelling before "_" drops \xB4 and turns the other marked vowels into plain ones, but
  // keeps \xF3. The braces hold the transcription unchanged, and an empty one still gives a whole
  // line.
  const Case cases[] = {
      {"moloko", "ma\xB4lak\xF3", "malak\xF3 _ moloko {ma\xB4lak\xF3}"},
      {"dom", "d\xF3m", "d\xF3m _ dom {d\xF3m}"},
      {"x", "\xE1\xE9\xED\xFA\xFD\xB4", "aeiuy _ x {\xE1\xE9\xED\xFA\xFD\xB4}"},
      {"posle", "", " _ posle {}"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PronunciationExportLine(c.headword, c.transcription), c.line) << EngineToUtf8(c.headword);
}

TEST(RussianPronunciation, AnEntryWithoutSubrecordsIsTranscribedAsClassThirteen) {
  TTransSlownikSlowo entry;
  entry.Headword = "slovo";
  EXPECT_EQ(PronunciationWordClass(entry), 13);
}

TEST(RussianPronunciation, TheCheckSaysWhetherTheOwnHeadwordComesBack) {
  const std::map<std::string, std::string> dictionary = {{"moloko", "moloko"}, {"dom", "dom"}};
  const auto find = [&](std::string_view text) -> std::optional<std::string> {
    const auto it = dictionary.find(std::string(text));
    return it == dictionary.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  // The spelling by ear is taken for Russian as it is, once the marks are out.
  const auto toRussian = [](std::string_view text) { return std::string(text); };
  struct Case {
    std::string line, verdict;
  };
  // "mo^loko" loses its mark, finds "moloko" and matches the headword after "_". "dom" is found
  // but differs from "doma", so the verdict names what was found. "kot" is trimmed and missing
  // from the dictionary, so the verdict names the word looked for.
  const Case cases[] = {
      {"mo^loko _ moloko {ma\xB4lak\xF3}", std::string(" §OK"_w)},
      {"dom _ doma {d\xF3m}", std::string(" §różne: dom"_w)},
      {"  kot  _ kot {kot}", std::string(" §brak: kot"_w)},
      // Without "_" the line names no headword of its own.
      {"dom", std::string(" §różne: dom"_w)},
  };
  for (const Case& c : cases) EXPECT_EQ(PronunciationCheckLine(c.line, toRussian, find), c.line + c.verdict) << c.line;
}

}  // namespace
}  // namespace vrk
