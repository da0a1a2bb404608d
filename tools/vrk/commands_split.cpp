// `vrk split`: a text cut into utterances and words by the utterance list's
// segmenter, as a translation cuts a paragraph.
//
//   vrk split --pair CODE [--folder DIR]
//
// The text is read from standard input (UTF-8; its final line break is not
// part of it) and cut as one paragraph that begins a sentence, at document
// offset 0. With --folder the pair's dictionary set is loaded from DIR as the
// translator loads it (the driver runs as a test build whose dictionary
// folder and user folder are DIR), so dictionary phrases and the sentence
// memory are matched and words are looked up. One line per utterance:
//
//   START-END [marks] {leading} {before}text{after}@start-end ... {trailing}
//
// with the document offsets of the utterance and of each word (its working
// text, "^" before it for a sentence capital, the texts written right around
// its rendering in square brackets when it has any) and the texts around the
// words in braces; line breaks and tabs in them are written \n, \r and \t. The
// marks are follows-quote, quote-intro, dash, heading and
// memory{source=translation}. The nested utterances of word N follow their
// utterance, indented by two blanks and marked "^N".
#include <iostream>
#include <iterator>
#include <string>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/program_environment.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

using driver::UsageError;

constexpr const char* kSplitUsage = "split --pair CODE [--folder DIR]";

// Engine text as UTF-8 with line breaks and tabs escaped.
std::string Shown(std::string_view engineText) {
  std::string text;
  for (char c : EngineToUtf8(engineText)) {
    switch (c) {
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      case '\t': text += "\\t"; break;
      default: text += c;
    }
  }
  return text;
}

void PrintList(TWypowiedzenia& list, const std::string& indent) {
  for (int u = 0; u < list.Count(); ++u) {
    TCustomWypowiedzenie& utterance = *list.GetItem(u);
    TCustomWypSlowa& words = *utterance.GetWords();
    std::string line = indent + std::to_string(utterance.SourceStart) + "-" + std::to_string(utterance.SourceEnd);
    if (utterance.FollowsQuoteIntro) line += " follows-quote";
    if (utterance.EndsWithQuoteIntro) line += " quote-intro";
    if (utterance.StartsWithDoubleDash) line += " dash";
    if (utterance.IsHeading) line += " heading";
    if (utterance.FromSentenceMemory)
      line += " memory{" + Shown(utterance.MemorySource) + "=" + Shown(utterance.MemoryTranslation) + "}";
    line += " {" + Shown(words.LeadingText) + "}";
    for (int i = 0; i < words.WordCount(); ++i) {
      const TCustomWypSlowo& w = *words.GetWord(i);
      const TPrzedPo& spacing = words.BeforeAfter(i);
      // The texts written right around the rendering, when there are any.
      const std::string innerPrefix = w.InnerPrefix.empty() ? "" : "[" + Shown(w.InnerPrefix) + "]";
      const std::string innerSuffix = w.InnerSuffix.empty() ? "" : "[" + Shown(w.InnerSuffix) + "]";
      line += " {" + Shown(spacing.Before) + "}" + innerPrefix + (w.SourceCapital != 0 ? "^" : "") + Shown(w.Text) +
              innerSuffix + "{" + Shown(spacing.After) + "}@" + std::to_string(w.SourceStart) + "-" +
              std::to_string(w.SourceEnd);
    }
    line += " {" + Shown(words.TrailingText) + "}";
    std::cout << line << "\n";
    for (int i = 0; i < words.WordCount(); ++i) {
      TCustomWypSlowo& w = *words.GetWord(i);
      if (w.SubUtterances) PrintList(*w.SubUtterances, indent + "  ^" + std::to_string(i) + " ");
    }
  }
}

int Split(driver::Args args) {
  std::string pair, folder;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--pair" || a == "--folder") && i + 1 < args.size()) {
      (a == "--pair" ? pair : folder) = args[++i];
    } else {
      throw UsageError(std::string("usage: vrk ") + kSplitUsage);
    }
  }
  if (pair.empty()) throw UsageError(std::string("usage: vrk ") + kSplitUsage);
  int first = 0, second = 0;
  dict_subcommand::ParsePair(pair, first, second);

  if (!folder.empty()) {
    folder = dict_subcommand::UseDictionaryFolder(folder);
    DictionarySets().GetSet(first, second).LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(first, second),
                                                      folder, false);
  }
  std::string input(std::istreambuf_iterator<char>(std::cin), {});
  if (input.ends_with('\n')) input.pop_back();
  {
    TWypowiedzenia list(nullptr, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second));
    list.SplitText(Utf8ToEngine(input), Utf8ToUtf16(input), true, 0, "", "");
    PrintList(list, "");
  }
  DictionarySets().Clear();
  return 0;
}

VRK_COMMANDS(split) { driver::RegisterSubcommand("split", kSplitUsage, &Split); }

}  // namespace
}  // namespace vrk
