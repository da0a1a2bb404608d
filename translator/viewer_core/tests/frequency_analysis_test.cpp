/*
 * Runs the word counter over short texts and compares its three result lists: words found in the
 * dictionaries, phrases, and words not found. A scan fills the counts, finishing comes next, and
 * the report then gives lines of the form "word - count". The remaining tests cover the order by
 * count, stopping between paragraphs, the merging of case variants, the time estimate and a scan
 * without dictionaries.
 */
#include "translator/viewer_core/frequency_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::SourceFile;
using viewer_testing::ViewerDictionaries;

// Each entry serves a case: "ice cream" is the only headword of two words and so the only possible
// phrase, and "London" the only one with a capital. A references line holds the form, a backslash,
// one character whose number is the form code, and the base word.
std::vector<SourceFile> Files() {
  return {
      {"engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
       {"cat_#N1 kot", "dog_#N1 pies", "go_#V6 iść", "ice cream_#N1 lody", "London_#N1 Londyn"}},
      // Form codes 52 ('4') and 60 ('<').
      {"eng5.so", kKindReferences, kLangEnglish, kLangPolish, {"cats\\<cat", "dogs\\<dog", "went\\4go"}},
  };
}

// The lines of a report's list in a fixed order (equal counts may come in
// any order).
std::vector<std::string> Sorted(std::vector<std::string> lines) {
  for (auto& l : lines) l = EngineToUtf8(l);
  // The order is by bytes after the conversion to UTF-8: a leading hyphen first, then capitals,
  // then small letters. The expected lists must be written in that order, as "Cat - 2" before
  // "cats - 1".
  std::sort(lines.begin(), lines.end());
  return lines;
}

struct Expected {
  std::vector<std::string> found;
  std::vector<std::string> phrases;
  std::vector<std::string> notFound;
};

// Each call makes a new analysis, so no counts carry over from one case to the next although they
// share the subset. Finish comes between the scan and the report.
FrequencyReport Analyse(TPodZestawSlownikow& subset, const std::string& text, FrequencyOptions options) {
  FrequencyAnalysis analysis(&subset, kLangEnglish, options);
  analysis.Scan(Utf8ToEngine(text));
  analysis.Finish();
  return analysis.Report();
}

TEST(FrequencyAnalysis, Kinds) {
  // With the default options "cat" reaches 3 from "cat", "cats" and the first part of "cat's",
  // whose "s" is then counted as a word not found. "went" and "go" make 2 for "go". A double
  // hyphen splits "a--b" in two, while "-t-" keeps its single hyphens. Both spellings of the
  // phrase count under the first one met, "Ice cream".
  const std::string text = "cat cats dogs went go xyz. Ice cream and ice cream\r\nxyz cat's -t- a--b";
  struct Case {
    const char* what;
    // Filled by position: the kind, whether phrases are looked for, whether they get a list of
    // their own, and whether an apostrophe stays inside a word.
    FrequencyOptions options;
    std::string text;
    Expected expected;
  } cases[] = {
      {"lemmas: forms count for their base; phrases apart; a dot and an apostrophe split",
       {},
       text,
       {{"-t- - 1", "cat - 3", "dog - 1", "go - 2"}, {"Ice cream - 2"}, {"a - 1", "and - 1", "b - 1", "s - 1", "xyz - 2"}}},
      {"every form apart",
       {FrequencyKind::AllForms},
       text,
       {{"-t- - 1", "cat - 2", "cats - 1", "dogs - 1", "go - 1", "went - 1"},
        {"Ice cream - 2"},
        {"a - 1", "and - 1", "b - 1", "s - 1", "xyz - 2"}}},
      {"phrases in the found list", {FrequencyKind::Standard, true, false}, "ice cream ice cream", {{"ice cream - 2"}, {}, {}}},
      {"without phrases", {FrequencyKind::Standard, false}, "ice cream", {{}, {}, {"cream - 1", "ice - 1"}}},
      {"fast: every word as written", {FrequencyKind::Fast, false}, "Cat cat cats went--went x-",
       {{"Cat - 2", "cats - 1", "went - 2", "x - 1"}, {}, {}}},
      {"names: lower-case words are skipped", {FrequencyKind::NamesOnly}, "london London. Paris is London",
       {{"London - 2"}, {}, {"Paris - 1"}}},
      {"codes of the references", {FrequencyKind::Codes}, "cats dogs went", {{"52 - 1", "60 - 2"}, {}, {}}},
      {"keep the apostrophe", {FrequencyKind::Standard, true, true, true}, "cat's dog's", {{}, {}, {"cat's - 1", "dog's - 1"}}},
  };
  ViewerDictionaries dictionaries("frequency", Files(), kProgramTranslator);
  TPodZestawSlownikow& subset = viewer_testing::LoadedSubset(kLangEnglish, kLangPolish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FrequencyReport report = Analyse(subset, c.text, c.options);
    EXPECT_EQ(Sorted(report.Found), c.expected.found);
    EXPECT_EQ(Sorted(report.Phrases), c.expected.phrases);
    EXPECT_EQ(Sorted(report.NotFound), c.expected.notFound);
  }
}

TEST(FrequencyAnalysis, SortedByCountAndStopped) {
  ViewerDictionaries dictionaries("frequency-order", Files(), kProgramTranslator);
  TPodZestawSlownikow& subset = viewer_testing::LoadedSubset(kLangEnglish, kLangPolish);

  FrequencyAnalysis analysis(&subset, kLangEnglish, {});
  int paragraphs = 0;
  std::vector<std::size_t> told;
  // The first callback asks to stop on its second call, after two paragraphs, so the last "cat" is
  // not counted and "cat" stays at 3. The second callback is told the start of each paragraph
  // read, 0 and 19, and at the end the length of the text, 26. The third paragraph's start, 23, is
  // not told.
  analysis.Scan(
      Utf8ToEngine("go dog cat cat cat\rdog\rcat"), [&paragraphs] { return ++paragraphs == 2; },
      [&told](std::size_t position, std::size_t) { told.push_back(position); });
  analysis.Finish();
  const FrequencyReport report = analysis.Report();
  // The third paragraph was never read; what was counted is sorted.
  EXPECT_EQ(report.Found, (std::vector<std::string>{"cat - 3", "dog - 2", "go - 1"}));
  EXPECT_EQ(told, (std::vector<std::size_t>{0, 19, 26}));
}

TEST(FrequencyAnalysis, MergingCaseVariants) {
  FrequencyAnalysis::CountList list;
  list.Entries = {"dom", "Dom", "DOM", "Kot", "kot"};
  list.Counts = {1, 2, 3, 4, 5};
  // Entries as a scan does not make them (its look-ups ignore case); Sort
  // builds the index. Only entries with capitals merge, into the first
  // entry equal to them apart from case.
  list.Sort();
  // Sorting gives kot 5, Kot 4, DOM 3, Dom 2, dom 1. "Kot" then goes into "kot", making 9, and
  // "Dom" into "DOM", making 5; "dom" has no capital and stays. A merged entry leaves an empty
  // text with count 0 in its place, so the positions of the others do not move.
  list.MergeCaseVariants();
  std::vector<std::pair<std::string, std::int64_t>> merged;
  for (std::size_t i = 0; i < list.Entries.size(); ++i) merged.emplace_back(list.Entries[i], list.Counts[i]);
  EXPECT_EQ(merged, (std::vector<std::pair<std::string, std::int64_t>>{{"kot", 9}, {"", 0}, {"DOM", 5}, {"", 0},
                                                                      {"dom", 1}}));
}

// The whole time is estimated as elapsed * maximum / position, rounded, and the elapsed time is
// taken off: 10 * 100 / 25 is 40, which leaves 30. Position 0 counts as 1, so 2 seconds of 100
// steps leave 198. In the last row the product does not fit into 64 bits, and the answer is 0.
TEST(FrequencyAnalysis, RemainingSeconds) {
  struct Case {
    std::int64_t elapsed, position, maximum, remaining;
  } cases[] = {
      {10, 50, 100, 10}, {10, 25, 100, 30}, {3, 2, 3, 2},  // 4.5 rounds to 5
      {10, 100, 100, 0}, {2, 0, 100, 198}, {0, 0, 100, 0}, {2, 0, INT64_MAX, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RemainingSeconds(c.elapsed, c.position, c.maximum), c.remaining)
        << c.elapsed << " " << c.position << " " << c.maximum;
}

TEST(FrequencyAnalysis, BinaryTextIsReadAsText) {
  std::string text;
  // As 37 is odd, the products modulo 256 run through all 256 byte values, zero included, 16 times
  // over. Without a subset no word can be found, so whatever is read as a word must land in the
  // not-found list.
  for (int i = 0; i < 4096; ++i) text.push_back(static_cast<char>(i * 37 % 256));
  FrequencyAnalysis analysis(nullptr, kLangPolish, {});
  analysis.Scan(text);
  analysis.Finish();
  const FrequencyReport report = analysis.Report();
  EXPECT_TRUE(report.Found.empty());
  EXPECT_FALSE(report.NotFound.empty());
}

}  // namespace
}  // namespace vrk
