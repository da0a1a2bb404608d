#include "engine/sentence/phrase_matching.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "fixture_set_support.h"

namespace vrk {
namespace {

using testing_support::FixtureSet;

class PhraseMatching : public testing::Test {
 protected:
  FixtureSet set_{"phrase_set"};
  TPodZestawSlownikow& subset_ = set_.NewSubset();

  int Phrase(const char* utf8, bool sentenceStart = false) {
    return MatchPhrase(subset_, kLangEnglish, Utf8ToEngine(utf8), sentenceStart);
  }
};

TEST_F(PhraseMatching, LongestPhraseOverTheFourDictionaries) {
  struct Case {
    const char* text;
    int length;
  } cases[] = {
      {"house", 0},                           // one token
      {"big house", 0},                       // no phrase
      {"New York is big", 8},                 // main dictionary
      {"New York City is big", 13},           // the longer proper name wins
      {"White House staff", 11},              // main and proper names alike
      {"ice cream and cats", 9},              // main
      {"ice creams and cats", 10},            // an inflected form through the cross-references
      {"hot dog stand", 7},                   // the user's phrase wins over a longer main one
      {"kick off the game", 0},               // a verb phrase of the main dictionary
      {"kicked off the game", 0},             // a verb through the cross-references
      {"beefed up the team", 9},              // a verb of the verb-phrase list
      {"this time we go", 0},                 // on the not-a-phrase list
      {"This time we go", 0},                 // ... compared ignoring case
      {"so far so good", 0},                  // {NOPRIOR}
      {"as well as this", 0},                 // class 25 only as the whole text
      {"as well.", 7},                        // ... which may end in punctuation
      {"new york", 0},                        // a capitalised headword for a small text
      {"New  York is big", 9},                // double blanks count in the length
      {"John Smith, a cat", 10},
  };
  for (const Case& c : cases) EXPECT_EQ(Phrase(c.text), c.length) << c.text;
}

TEST_F(PhraseMatching, SentenceStartAllowsASmallFirstLetter) {
  // With the settings' capital relaxations off only the flag lets "Ice"
  // stand for "ice".
  TTransUstawienia& settings = Settings();
  const bool savedFirst = settings.TlumaczZWielkiej;
  const bool savedAll = settings.TlumaczWielkimi;
  settings.TlumaczZWielkiej = false;
  settings.TlumaczWielkimi = false;
  EXPECT_EQ(Phrase("Ice cream and cats", false), 0);
  EXPECT_EQ(Phrase("Ice cream and cats", true), 9);
  settings.TlumaczZWielkiej = savedFirst;
  settings.TlumaczWielkimi = savedAll;
}

TEST_F(PhraseMatching, SentenceMemoryPrefix) {
  struct Case {
    const char* text;
    int length;
    const char* translation;
  } cases[] = {
      {"Good morning", 12, "Dzień dobry"},
      {"Good morning, John.", 12, "Dzień dobry"},
      {"Good mornings", 0, ""},                     // a stored sentence that ends inside a word
      {"Good", 0, ""},
      {"I have 5 dogs and a cat", 13, "Mam 5 psy"},  // the translation's plain form, without marks
      {"\"Good morning\"", 0, ""},                  // the leading quote belongs to the prefix
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    const SentenceMemoryMatch m = MatchSentenceMemory(subset_, kLangEnglish, Utf8ToEngine(c.text));
    EXPECT_EQ(m.Length, c.length) << c.text;
    EXPECT_EQ(EngineToUtf8(m.Translation), c.translation) << c.text;
  }
}

TEST_F(PhraseMatching, SentenceMemoryPrefixIsExactWhateverLevelWasLeft) {
  subset_.Sentences->Level = 70;
  EXPECT_EQ(MatchSentenceMemory(subset_, kLangEnglish, "I have 7 dogs").Length, 0);
  EXPECT_EQ(MatchSentenceMemory(subset_, kLangEnglish, "I have 5 dogs").Length, 13);
  EXPECT_EQ(subset_.Sentences->Level, 70);
}

TEST_F(PhraseMatching, KnownWords) {
  struct Case {
    const char* word;
    bool lowerFirst;
    bool known;
  } cases[] = {
      {"house", false, true},   {"houses", false, true},  // cross-references
      {"gizmo", false, true},                              // user dictionary
      {"London", false, true},                             // proper names
      {"House", true, true},    {"zzyzx", false, false}, {"", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsKnownWord(subset_, kLangEnglish, c.word, c.lowerFirst), c.known) << c.word;
}

TEST(PhraseCandidates, Normalised) {
  EXPECT_EQ(NormalizePhraseCandidate("New   York  City", kLangEnglish), "New York City");
  EXPECT_EQ(NormalizePhraseCandidate("Iz  pod", kLangRussian), "Iz-pod");
  EXPECT_EQ(NormalizePhraseCandidate("iz pod", kLangEnglish), "iz pod");
  EXPECT_EQ(NormalizePhraseCandidate("iz podom", kLangRussian), "iz podom");
}

TEST(PhraseMatchingWithoutDictionaries, EmptySubsetGivesNothing) {
  FixtureSet empty{"no_files"};
  TPodZestawSlownikow& subset = empty.NewSubset();
  EXPECT_EQ(MatchPhrase(subset, kLangEnglish, "New York is big", true), 0);
  EXPECT_EQ(MatchSentenceMemory(subset, kLangEnglish, "Good morning").Length, 0);
  EXPECT_FALSE(IsKnownWord(subset, kLangEnglish, "house", true));
}

}  // namespace
}  // namespace vrk
