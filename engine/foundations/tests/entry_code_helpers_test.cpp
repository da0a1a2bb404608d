/*
 * Checks three lookups that derive a grammatical code for a dictionary entry: an English form code
 * from two numbers, a Hungarian case from a suffix, and a Polish inflection code from a word and
 * its features. All of them signal "nothing found" by value, with 0 or an empty string.
 */
#include "engine/foundations/entry_code_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

constexpr int kRu = 6;

TEST(EntryCodeHelpers, EnglishFormCode) {
  struct Case {
    // Kind 3 adds the type to 30, so type 1 gives 31. Kind 1 returns type 2 as it is but 30 for
    // type 0. Kinds 0 and 4 give 0.
    int type, kind, code;
  } cases[] = {{1, 3, 31}, {2, 1, 2}, {0, 2, 32}, {0, 1, 30}, {3, 3, 33}, {0, 0, 0}, {0, 4, 0}, {-1, 2, 32}};
  for (const Case& c : cases) EXPECT_EQ(EnglishFormCode(c.type, c.kind), c.code) << c.type << " " << c.kind;
}

// The whole suffix must match in small letters: "nek" is 3, but "NEK" and "ne" give 0.
TEST(EntryCodeHelpers, HungarianCaseOfSuffix) {
  struct Case {
    std::string suffix;
    int caseNumber;
  } cases[] = {{"t", 2}, {"4", 2}, {"nek", 3}, {std::string("ről"_w), 7}, {std::string("képpen"_w), 19},
               {std::string("ül"_w), 22}, {"NEK", 0}, {"ne", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(HungarianCaseOfSuffix(c.suffix), c.caseNumber) << c.suffix;
}

TEST(EntryCodeHelpers, GuessPolishCodeForRussianEntry) {
  const FeatureSet none;
  const FeatureSet properName{169};
  struct Case {
    int language;
    bool flag;
    // The code alone is not enough, since the ending must fit it: "kobieta" with "2" is accepted
    // and "kobiety" is not. Features can change the result, as "10" gives "0" without any but "02"
    // with feature 170.
    std::string word, code;
    FeatureSet features;
    std::string expected;
  } cases[] = {
      {kRu, false, "Anna", "20", properName, "2"},
      {kRu, false, "Anna", "2", FeatureSet{166}, "2"},
      {kRu, false, "Piotr", "10", FeatureSet{170}, "02"},
      {kRu, false, "dom", "1", none, "1"},
      {kRu, false, "pan", "10", none, "0"},
      {kRu, false, "kobieta", "2", none, "2"},
      {kRu, false, "kobieta", "20", none, "2"},
      {kRu, false, std::string("miłość"_w), "2", none, std::string("2")},
      {kRu, false, "kobiety", "2", none, ""},
      {kRu, false, "okno", "3", none, "3"},
      {kRu, false, "pole", "3", none, "3"},
      {kRu, false, "okna", "0", none, ""},     // plural-only
      {kRu, false, "domu", "1", none, ""},     // no final consonant
      {kRu, false, "wysoki", "7", none, "5"},
      {kRu, false, "nowy", "7", none, "5"},
      {kRu, false, "tania", "7", none, ""},
      {kRu, false, "robi", "5", none, ""},     // a verb
      {kRu, false, "dom", "", none, ""},       // no class
      {kRu, true, "dom", "1", none, ""},
      {0, false, "dom", "1", none, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuessPolishCodeForRussianEntry(c.language, c.flag, c.word, c.code, c.features), c.expected)
        << c.word << " " << c.code;
}

}  // namespace
}  // namespace vrk
