/*
 * Checks how a list of utterances takes its dictionaries, cuts a text into utterances, words and
 * nested lists, and what it keeps when cleared. The fixture opens one dictionary set per test; the
 * lists are made after it and destroyed before it. SplitText fills a list with offsets into the
 * source, and a helper then walks the list and puts the source together again, so that a wrong
 * offset or a lost character shows up as a difference.
 */
#include "engine/sentence/utterance_list.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"
#include "fixture_set_support.h"

namespace vrk {
namespace {

using testing_support::FixtureSet;

// The first argument serves as a serial number. Of 32 added records 32 - 30 = 2 are dropped from
// the front, so index 0 holds 3 and index 29 holds 32.
TEST(SentenceSubjects, KeepsTheNewestThirty) {
  TPodmiotyZdan subjects;
  EXPECT_EQ(subjects.GetItem(0), nullptr);
  for (int i = 1; i <= 32; ++i) subjects.Add(i, 2, 0);
  EXPECT_EQ(subjects.Count(), 30);
  EXPECT_EQ(subjects.Current->Gender, 32);
  EXPECT_EQ(subjects.GetItem(0)->Gender, 3);  // the two oldest went
  // Out of range: the record fetched last.
  EXPECT_EQ(subjects.GetItem(30)->Gender, 3);
  EXPECT_EQ(subjects.GetItem(-1)->Gender, 3);
  // Has to stay last: a valid fetch changes the record that out-of-range indexes give back, and
  // the two checks above need it to be 3.
  EXPECT_EQ(subjects.GetItem(29)->Gender, 32);
}

// Tests switch the sentence memory on in the shared settings. TearDown puts the old value back
// even when an ASSERT ends a test early.
class UtteranceList : public testing::Test {
 protected:
  void SetUp() override { savedMemory_ = Settings().UzywajArchiwum; }
  void TearDown() override { Settings().UzywajArchiwum = savedMemory_; }

  FixtureSet set_{"phrase_set"};
  bool savedMemory_ = true;
};

TEST_F(UtteranceList, TranslationsShareSubsetOneUnlessEachAsksForItsOwn) {
  TZestawSlownikow& set = set_.Set();
  const int before = set.SubsetCount();
  {
    TWypowiedzenia first(nullptr, kLangEnglish, kLangPolish);
    TWypowiedzenia second(nullptr, kLangEnglish, kLangPolish);
    EXPECT_EQ(first.SubsetKey, kSubsetKeyTranslations);
    ASSERT_NE(first.Dictionaries, nullptr);
    EXPECT_EQ(first.Dictionaries, second.Dictionaries);
    EXPECT_EQ(set.FindSubset(kSubsetKeyTranslations), first.Dictionaries);
    // The phrase sections of main and proper-name entries are not read.
    EXPECT_FALSE(first.Dictionaries->Main->HasPhrases);
    EXPECT_FALSE(first.Dictionaries->ProperNames->HasPhrases);
  }
  // The shared subset stays for the next translation.
  const int shared = set.SubsetCount();
  // At most one more, because the shared subset may already have been in the set when the test
  // began.
  EXPECT_LE(shared, before + 1);
  EXPECT_NE(set.FindSubset(kSubsetKeyTranslations), nullptr);

  const bool saved = Settings().SeparateSubsets;
  // Must be set before the lists are made, since they take their subset on construction. Each then
  // adds one of its own, giving shared + 2, and gives it up when the block ends, which brings the
  // count back to shared.
  Settings().SeparateSubsets = true;
  {
    TWypowiedzenia first(nullptr, kLangEnglish, kLangPolish);
    TWypowiedzenia second(nullptr, kLangEnglish, kLangPolish);
    EXPECT_GE(first.SubsetKey, kFirstSubsetKey);
    EXPECT_NE(first.SubsetKey, second.SubsetKey);
    ASSERT_NE(first.Dictionaries, nullptr);
    EXPECT_NE(first.Dictionaries, second.Dictionaries);
    EXPECT_EQ(set.FindSubset(first.SubsetKey), first.Dictionaries);
    EXPECT_EQ(set.SubsetCount(), shared + 2);
    EXPECT_FALSE(first.Dictionaries->Main->HasPhrases);
  }
  Settings().SeparateSubsets = saved;
  EXPECT_EQ(set.SubsetCount(), shared);
}

TEST_F(UtteranceList, SplitTextFillsUtterancesAndNestedLists) {
  Settings().UzywajArchiwum = true;
  TWypowiedzenia list(nullptr, kLangEnglish, kLangPolish);
  // Positions start at 10, so "Good morning" covers 10 to 22, the end not included. "New York"
  // begins at character 23 of the text, hence 33, and the bracket at 32, hence 42 in the nested
  // list.
  list.SplitText("Good morning. We visit New York (a big city).", u"Good morning. We visit New York (a big city).",
                 true, 10, "", "");
  ASSERT_EQ(list.Count(), 3);
  const TCustomWypowiedzenie& memory = *list.GetItem(0);
  EXPECT_EQ(memory.FromSentenceMemory, 1);
  EXPECT_EQ(EngineToUtf8(memory.MemoryTranslation), "Dzień dobry");
  EXPECT_EQ(memory.SourceStart, 10);
  EXPECT_EQ(memory.SourceEnd, 22);
  EXPECT_EQ(memory.SourceText, "Good morning");
  TCustomWypowiedzenie& sentence = *list.GetItem(2);
  EXPECT_EQ(sentence.SourceStart, 23);
  EXPECT_EQ(sentence.SourceEnd, 55);
  TCustomWypSlowa& words = *sentence.GetWords();
  ASSERT_EQ(words.WordCount(), 3);
  TCustomWypSlowo& newYork = *words.GetWord(2);
  EXPECT_EQ(newYork.Text, "New York");
  EXPECT_EQ(newYork.SourceStart, 33);
  EXPECT_EQ(newYork.SourceEnd, 41);
  EXPECT_EQ(words.TrailingText, ".");
  // The bracketed part: a nested list over the same subset.
  ASSERT_NE(newYork.SubUtterances, nullptr);
  TWypowiedzenia& nested = *newYork.SubUtterances;
  EXPECT_EQ(nested.Dictionaries, list.Dictionaries);
  ASSERT_EQ(nested.Count(), 1);
  EXPECT_EQ(nested.GetItem(0)->SourceStart, 42);
  EXPECT_EQ(nested.GetItem(0)->SourceText, "(a big city)");
  EXPECT_EQ(nested.GetItem(0)->GetWords()->WordCount(), 3);
  EXPECT_EQ(nested.GetItem(0)->GetWords()->LeadingText, "(");
  // The list's matching runs on its own subset.
  EXPECT_EQ(list.MatchPhrase("New York is big", false), 8);
  EXPECT_EQ(list.MatchSentenceMemory("Good morning, John").Length, 12);
  EXPECT_TRUE(list.IsKnownWord("houses", false));
}

// The text rebuilt from a list: per utterance the leading text, a stored
// sentence taken whole, then per word its before text, the source characters
// its offsets name, its after text and its nested utterances, then the
// trailing text. Every word's characters are checked against its token.
std::string Rebuild(TWypowiedzenia& list, const std::string& source) {
  std::string text;
  for (int u = 0; u < list.Count(); ++u) {
    TCustomWypowiedzenie& utterance = *list.GetItem(u);
    TCustomWypSlowa& words = *utterance.GetWords();
    text += words.LeadingText;
    if (utterance.FromSentenceMemory) text += utterance.MemorySource;
    for (int i = 0; i < words.WordCount(); ++i) {
      TCustomWypSlowo& w = *words.GetWord(i);
      // Offsets index the source directly, which works only for a text split with start 0.
      // Characters and bytes agree because the paragraph used below is plain ASCII.
      const std::string slice = source.substr(static_cast<std::size_t>(w.SourceStart),
                                              static_cast<std::size_t>(w.SourceEnd - w.SourceStart));
      // The token as it stood; a phrase (no wide text) is its own text.
      EXPECT_EQ(slice, w.WideText.empty() ? w.Text : Utf16ToUtf8(w.WideText)) << w.Text;
      text += words.BeforeAfter(i).Before + slice + words.BeforeAfter(i).After;
      // The full source is passed on, not a part of it, because nested words also count from the
      // start of the whole text.
      if (w.SubUtterances) text += Rebuild(*w.SubUtterances, source);
    }
    text += words.TrailingText;
  }
  return text;
}

TEST_F(UtteranceList, EveryWordsOffsetsNameItsSourceCharacters) {
  Settings().UzywajArchiwum = true;
  const std::string paragraph =
      "Mr. Smith met John Smith (our old friend) at 10:30 in New York. He said, \"The price was 3,5 dollars, e.g. "
      "on http://www.example.com/shop today.\" Good morning. Then we left.";
  TWypowiedzenia list(nullptr, kLangEnglish, kLangPolish);
  list.SplitText(paragraph, Utf8ToUtf16(paragraph), true, 0, "", "");
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(Rebuild(list, paragraph), paragraph);
}

// SplitText meets a language with no installed class and leaves the list empty. A Swedish factory
// left installed by another test in the same process would break this.
TEST_F(UtteranceList, NoUtterancesForALanguageWithoutAClass) {
  TWypowiedzenia list(nullptr, kLangSwedish, kLangPolish, nullptr);
  list.SplitText("Hej", u"Hej", true, 0, "", "");
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(UtteranceList, TextWideMemoriesOutliveClear) {
  TWypowiedzenia list(nullptr, kLangEnglish, kLangPolish);
  list.SplitText("One. Two.", u"One. Two.", true, 0, "", "");
  list.PersonNames.push_back("John");
  list.SiteMentions.push_back("example.com");
  list.Subjects.Add(1, 1, 0);
  // Removes the utterances only; names, sites and subjects gathered so far stay and are still
  // there for the next text split into this list.
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.PersonNames.size(), 1U);
  EXPECT_EQ(list.SiteMentions.size(), 1U);
  EXPECT_EQ(list.Subjects.Count(), 1);
}

}  // namespace
}  // namespace vrk
