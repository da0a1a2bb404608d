// Workspace files through the driver:
//   vrk workspace write --pair N SOURCE TRANSLATION OUTPUT
//       writes a workspace of this edition for pair N whose panes hold SOURCE
//       and TRANSLATION (RTF, or UTF-8 text, a paragraph a line, when the name
//       ends in ".txt"; "-" for an empty pane) and whose maps are empty but
//       for the panes' lengths. OUTPUT is replaced through a temporary file.
//   vrk workspace dump FILE
//       prints the header (edition=, pair=, version=), then each map
//       ("source-map length=N", its sentences and their words) and the two
//       texts (paragraphs separated by \n, tabs as \t).
// A file of another edition prints the header, then the program's message
// on stderr, and exits 1; a file that is not a workspace, or is damaged,
// prints a message on stderr and exits 1.
#include <iostream>
#include <optional>
#include <string>

#include "driver.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "rich_text_input.h"
#include "translator/model/workspace_file.h"
#include "translator/model/workspace_window.h"

namespace vrk {
namespace {

constexpr const char* kWorkspaceUsage =
    "workspace write --pair N SOURCE TRANSLATION OUTPUT | workspace dump FILE";

std::optional<RichTextDocument> LoadPane(const std::string& file) {
  if (file == "-") return RichTextDocument{};
  return driver::LoadRichTextInput(file, driver::NamesPlainText(file));
}

int Write(driver::Args args) {
  if (args.size() != 5 || args[0] != "--pair") throw driver::UsageError(kWorkspaceUsage);
  const int pair = driver::Value<int>::Parse(args[1]);
  if (pair < 1 || pair > 30) throw driver::UsageError("the pair is a number 1..30: " + args[1]);
  std::optional<RichTextDocument> source = LoadPane(args[2]);
  if (!source) return 1;
  std::optional<RichTextDocument> translation = LoadPane(args[3]);
  if (!translation) return 1;
  DocumentPane sourcePane(std::move(*source));
  DocumentPane translationPane(std::move(*translation));
  TSledzOkno sourceMap;
  TSledzOkno translationMap;
  sourceMap.SetTextLength(sourcePane.TextLength());
  translationMap.SetTextLength(translationPane.TextLength());
  if (!WriteWorkspace({&sourceMap, &translationMap, &sourcePane, &translationPane}, args[4], pair)) {
    std::cerr << "cannot write " << args[4] << "\n";
    return 1;
  }
  return 0;
}

std::string Features(const InflectionFeatures& features) {
  std::string out;
  for (std::int32_t value : FeatureValues(features)) out += (out.empty() ? "" : ",") + std::to_string(value);
  return out;
}

void PrintMap(const char* name, const TSledzOkno& map) {
  std::cout << name << " length=" << map.TextLength() << "\n";
  for (const TSledzZdanie& sentence : map.Sentences()) {
    std::cout << "sentence " << sentence.Index << " start=" << sentence.Start << " end=" << sentence.End << "\n";
    for (const TSledzSlowo& word : sentence.Words)
      std::cout << "word start=" << word.Start << " end=" << word.End << " counterpart=" << word.Counterpart
                << " flag=" << static_cast<int>(word.Flag) << " headword={" << EngineToUtf8(word.Headword)
                << "} source={" << EngineToUtf8(word.SourceText) << "} features=" << Features(word.Features)
                << "\n";
  }
}

// The text on one line: paragraphs separated by \n, tabs as \t.
std::string OneLine(const RichTextDocument& document) {
  std::u16string text;
  for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
    if (i > 0) text += u"\\n";
    for (char16_t c : document.paragraphs[i].Text()) {
      if (c == u'\t')
        text += u"\\t";
      else
        text += c;
    }
  }
  return Utf16ToUtf8(text);
}

void PrintHeader(const WorkspaceHeader& header) {
  std::cout << "edition=" << header.Edition << "\npair=" << header.Pair << "\nversion=" << header.VersionMajor
            << "." << header.VersionMinor << "\n";
}

int Dump(driver::Args args) {
  if (args.size() != 1) throw driver::UsageError(kWorkspaceUsage);
  const WorkspaceReadResult read = ReadWorkspaceFile(args[0]);
  const bool hasHeader = read.status == WorkspaceReadStatus::Read || read.status == WorkspaceReadStatus::Damaged;
  if (hasHeader && read.header.Edition != EditionNumber()) {
    PrintHeader(read.header);
    std::cerr << EngineToUtf8(GetInterfaceText(kLangEnglish, kTextWorkspaceOtherEdition)) << "\n";
    return 1;
  }
  if (read.status != WorkspaceReadStatus::Read) {
    std::cerr << read.message << "\n";
    return 1;
  }
  PrintHeader(read.header);
  PrintMap("source-map", read.contents.SourceMap);
  PrintMap("translation-map", read.contents.TranslationMap);
  std::cout << "source-text={" << OneLine(read.contents.SourceText) << "}\n";
  std::cout << "translation-text={" << OneLine(read.contents.TranslationText) << "}\n";
  return 0;
}

int Workspace(driver::Args args) {
  if (!args.empty() && args[0] == "write") return Write(args.subspan(1));
  if (!args.empty() && args[0] == "dump") return Dump(args.subspan(1));
  throw driver::UsageError(kWorkspaceUsage);
}

VRK_COMMANDS(workspace) { driver::RegisterSubcommand("workspace", kWorkspaceUsage, &Workspace); }

}  // namespace
}  // namespace vrk
