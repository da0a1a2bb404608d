/*
 * Builds small dictionaries for each look-up test and checks two searches on them: how many
 * characters at the start of a text form a known phrase, and which base words a Polish participle
 * or verbal noun leads to. The first takes up to three dictionaries as pointers; the second swaps
 * an ending by a fixed table, looks up the resulting form and gives the matches new codes. It
 * leaves its result in the dictionary object's own FoundReferences list, so the list is read
 * straight after the call. The table's rows are checked by position, without any dictionary.
 */
#include "translator/viewer_core/phrase_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/cross_reference_dictionary.h"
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
using Found = viewer_testing::FoundReference;
constexpr auto Reference = viewer_testing::ReferenceLine;
constexpr auto Subset = viewer_testing::LoadedSubset;

// Some headwords begin others: "ice cream" and "ice cream-maker" in the main dictionary, and "bank
// holiday" in the user one against "bank holiday season" in the main one, so a result tells which
// match won. In the reference line the character after the backslash is the form code.
std::vector<SourceFile> PhraseFiles() {
  return {
      {"engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
       {"and so on._#N1 i tak dalej", "bank holiday season_#N1 sezon świąteczny", "cat_#N1 kot", "ice cream_#N1 lody",
        "ice cream-maker_#N1 maszynka do lodów", "look after_#V6 opiekować się", "rock 'n' roll_#N1 rock and roll"}},
      {"eng5.so", kKindReferences, kLangEnglish, kLangPolish, {"looked after\\4look after"}},
      {"engpol5.su", kKindUser, kLangEnglish, kLangPolish, {"bank holiday_#N1 dzień wolny"}},
  };
}

TEST(LongestPhrase, WholeWordsAndOrder) {
  struct Case {
    const char* what;
    std::string text;
    std::uint8_t firstLetter;
    // Counted in the text as typed, so three spaces between "ice" and "cream" give 3 + 3 + 5 = 11.
    // 0 means no phrase; "cat" gives it although it is a headword, since a single word is no
    // phrase.
    int length;
  } cases[] = {
      {"a single word", "cat", 0, 0},
      {"a single word and a mark", "cat.", 0, 0},
      {"two words of the main dictionary", "ice cream is cold", 0, 9},
      {"a candidate growing over a hyphen", "ice cream-maker works", 0, 15},
      {"over an apostrophe", "rock 'n' roll music", 0, 13},
      {"a mark after a word is taken alone", "and so on. Then", 0, 10},
      {"runs of spaces read as one", "ice   cream is cold", 0, 11},
      {"the longest headword of the start", "look after the cat", 0, 10},
      {"a form of the cross-references", "looked after them", 0, 12},
      {"the user dictionary first, though the main one has more", "bank holiday season now", 0, 12},
      {"no headword begins so", "cat food", 0, 0},
      {"a phrase not at the start", "the ice cream", 0, 0},
  };
  // Has to be a named variable: it lives to the end of the test, while a temporary would be
  // destroyed before the look-ups run.
  ViewerDictionaries dictionaries("phrases", PhraseFiles(), kProgramTranslator);
  TPodZestawSlownikow& s = Subset(kLangEnglish, kLangPolish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MatchLongestPhrase(s.References.get(), s.Main.get(), s.User.get(), Utf8ToEngine(c.text), c.firstLetter),
              c.length);
  }
  // Without the user and cross-reference dictionaries the main one answers.
  EXPECT_EQ(MatchLongestPhrase(nullptr, s.Main.get(), nullptr, "bank holiday season now", 0), 19);
  // Null is accepted for all three dictionaries at once; the result is then 0, even for a text
  // that is a headword of the main one.
  EXPECT_EQ(MatchLongestPhrase(nullptr, nullptr, nullptr, "ice cream", 0), 0);
}

// Each reference is a form, its code and its base word. "czytając" and "czytania" carry a second
// reference, with codes 1 and 190, that the participle search must drop; "robiony" has only code
// 100, which the "na" row does not take.
std::vector<SourceFile> ParticipleFiles() {
  return {
      {"poleng5.sg", kKindMain, kLangPolish, kLangEnglish, {"czytać_#8 read"}},
      {"pol5.so", kKindReferences, kLangPolish, kLangEnglish,
       {Reference("czytając", 51, "czytać"), Reference("czytając", 1, "czytać"), Reference("czytania", 92, "czytanie"),
        Reference("czytania", 190, "czytanie"), Reference("pisany", 64, "pisać"), Reference("robiony", 100, "robić")}},
  };
}

TEST(ParticipleReferences, EndingTable) {
  EXPECT_EQ(EngineToUtf8(ParticipleEndings.front().Ending), "ący");
  EXPECT_EQ(EngineToUtf8(ParticipleEndings.front().Replacement), "ąc");
  EXPECT_EQ(ParticipleEndings.front().Code, 51);
  EXPECT_EQ(ParticipleEndings.front().NewCode, 53);
  EXPECT_EQ(EngineToUtf8(ParticipleEndings[9].Ending), "ącymi");
  EXPECT_EQ(ParticipleEndings[9].NewCode, 62);
  // Row 9 is the last of the "ąc" endings and row 10 the first of the "n" and "t" pairs. Rows are
  // named by index, so a row inserted in the table shifts these checks.
  EXPECT_EQ(ParticipleEndings[10].Ending, "na");
  EXPECT_EQ(ParticipleEndings[10].Replacement, "ny");
  EXPECT_EQ(ParticipleEndings[27].Ending, "tymi");
  EXPECT_EQ(ParticipleEndings[27].Replacement, "ty");
  EXPECT_EQ(ParticipleEndings[27].NewCode, 74);
  EXPECT_EQ(ParticipleEndings[28].Ending, "ie");
  EXPECT_EQ(ParticipleEndings.back().Ending, "iach");
  EXPECT_EQ(ParticipleEndings.back().Replacement, "ia");
  EXPECT_EQ(ParticipleEndings.back().Code, 92);
  EXPECT_EQ(ParticipleEndings.back().NewCode, 98);
  // Each "n" row has its "t" twin right after it, with the same codes.
  for (std::size_t i = 10; i < 28; i += 2) {
    EXPECT_EQ(ParticipleEndings[i].Ending.front(), 'n');
    EXPECT_EQ("t" + std::string(ParticipleEndings[i].Ending.substr(1)), ParticipleEndings[i + 1].Ending);
    EXPECT_EQ(ParticipleEndings[i].NewCode, ParticipleEndings[i + 1].NewCode);
    // Two rows share a code, so it rises by one every second row: row 10 gives 66, row 26 gives 66
    // + 16 / 2 = 74.
    EXPECT_EQ(ParticipleEndings[i].NewCode, 66 + (i - 10) / 2);
  }
}

// "czytającego" is looked up as "czytając"; its reference with code 51 comes back under the typed
// word with code 56, and the one with code 1 is left out.
TEST(ParticipleReferences, RecodedUnderTheWord) {
  struct Case {
    const char* what;
    std::string word;
    std::vector<Found> found;
  } cases[] = {
      {"an active participle through the \"-ąc\" form", "czytającego", {{"czytającego", 56, "czytać"}}},
      {"a verbal noun in \"iem\": \"ia\", code 92 kept as 94", "czytaniem", {{"czytaniem", 94, "czytanie"}}},
      {"the ending compared in any case", "czytaniEM", {{"czytaniEM", 94, "czytanie"}}},
      {"a passive participle in \"na\"", "pisana", {{"pisana", 66, "pisać"}}},
      {"a base form without the row's code", "robiona", {}},
      {"a base form the dictionary does not know", "zzzna", {}},
  };
  ViewerDictionaries dictionaries("participles", ParticipleFiles(), kProgramTranslator);
  TTransSlownikOdwolan& references = *Subset(kLangPolish, kLangEnglish).References;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FindParticipleReferences(references, Utf8ToEngine(c.word)), !c.found.empty());
    const std::vector<Found> found = viewer_testing::ReferencesOf(references.FoundReferences);
    // After a miss only the return value is checked; nothing is asserted about the list.
    if (!c.found.empty()) {
      EXPECT_EQ(found, c.found);
    }
  }

  // No ending: no look-up, the references of the last one stay.
  int index = 0;
  // A direct look-up keeps both references of "czytając", codes 51 and 1, so the list has a known
  // content before the call that must not touch it.
  ASSERT_TRUE(references.FindReferences(Utf8ToEngine("czytając"), index));
  ASSERT_EQ(references.FoundReferences.Count(), 2);
  EXPECT_FALSE(FindParticipleReferences(references, "dom"));
  EXPECT_EQ(references.FoundReferences.Count(), 2);
}

}  // namespace
}  // namespace vrk
