// The fixed word lists and small tables of the English rules, counted and
// checked at their ends.
#include "engine/english/english_word_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_rule_tables.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

// Takes the text between each "<" and the next ">", so "<pen><pencil>" gives "pen" and "pencil".
// Repeated items are kept, so the counts below include duplicates; an empty list gives an empty
// vector.
std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  // Without a closing ">" the length comes out huge and substr cuts it to the end of the list, so
  // the last item runs to there.
  for (std::size_t p = list.find('<'); p != std::string_view::npos; p = list.find('<', p + 1))
    items.emplace_back(list.substr(p + 1, list.find('>', p) - p - 1));
  return items;
}

TEST(EnglishWordLists, CountsAndEnds) {
  struct Case {
    const char* name;
    std::string_view list;
    std::size_t count;
    const char* first;
    const char* last;
  } cases[] = {
      {"to words", kToWords, 5, "to", "so as to"},
      {"coordinators", kCoordinators, 4, "and", "&"},
      {"conjugated verbs", kConjugatedVerbWords, 51, "am", "wouldst"},
      // "darest" stands twice in both of the next lists.
      {"modal auxiliaries", kModalAuxiliaryWords, 39, "can", "wouldst"},
      {"have auxiliaries", kHaveAuxiliaryWords, 7, "have", "hast"},
      {"singular subject verbs", kSingularSubjectVerbWords, 9, "is", "dost"},
      {"plural subject verbs", kPluralSubjectVerbWords, 42, "are", "need"},
      {"reflexive pronouns", kReflexivePronouns, 12, "self1", "oneself"},
      {"object forms", kObjectFormWords, 10, "me", "RELAT2"},
      {"relative words", kRelativeWords, 13, "that3", "RELAT2"},
      {"auxiliary verbs", kAuxiliaryVerbs, 55, "be", "wouldst"},
      {"person words", kGenderlessPersonWords, 12, "he", "everyone"},
      {"Polish prepositions", GovernedPrepositionList(kLangPolish), 77, "bez", "zza"},
      {"German prepositions", GovernedPrepositionList(kLangGerman), 96, "ab", "zwischen"},
      {"English prepositions", GovernedPrepositionList(kLangEnglish), 249, "aboard", "without"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> items = Items(c.list);
    // An assertion and not an expectation, because front() and back() on an empty vector are
    // undefined; a wrong count ends the whole test at this row.
    ASSERT_EQ(items.size(), c.count) << c.name;
    // The lists hold engine-encoded text while the table above is UTF-8, hence the conversion
    // before comparing.
    EXPECT_EQ(EngineToUtf8(items.front()), c.first) << c.name;
    EXPECT_EQ(EngineToUtf8(items.back()), c.last) << c.name;
  }
  // The fifth item has letters outside ASCII, and here both sides are compared in the engine's
  // encoding, with no conversion.
  EXPECT_EQ(Items(GovernedPrepositionList(kLangGerman))[4], "anläßlich"_w);
  EXPECT_TRUE(GovernedPrepositionList(kLangFrench).empty());
  EXPECT_TRUE(GovernedPrepositionList(kLangRussian).empty());
}

// PREP keeps the written "abrest of" and has "abreast of" right after it:
// 248 items as written, one added.
TEST(EnglishWordLists, EnglishPrepositions) {
  const auto items = EnglishPrepositionItems();
  // Must hold before the indexing below, which reaches item 101.
  ASSERT_EQ(items.size(), 249U);
  EXPECT_EQ(items[3], "abrest of");
  EXPECT_EQ(items[4], "abreast of");
  EXPECT_EQ(items[5], "according to");
  // Checks the shift behind the added item: "in" is item 100 as written and 101 here.
  EXPECT_EQ(items[101], "in");
  EXPECT_EQ(Items(EnglishPrepositionList()).size(), 249U);
  // The 33 characters are 8 + 7 + 7 + 11, the first four items with their brackets, ending just
  // before the added "abreast of".
  EXPECT_EQ(EnglishPrepositionList().substr(0, 33), "<aboard><about><above><abrest of>");
}

TEST(EnglishRuleTables, CountsAndEnds) {
  // Each size is asserted before its table is indexed, so a shortened table stops the test instead
  // of being read past its end.
  ASSERT_EQ(ZeConjunctionForms.size(), 6U);
  // The position matters as well as the text: the form with "ja" (I) comes first, the one with
  // "my" (we) fourth, and the bare conjunction last.
  EXPECT_EQ(EngineToUtf8(ZeConjunctionForms[0]), "że ja");
  EXPECT_EQ(EngineToUtf8(ZeConjunctionForms[3]), "że my");
  EXPECT_EQ(EngineToUtf8(ZeConjunctionForms[5]), "że");
  ASSERT_EQ(ZebyConjunctionForms.size(), 6U);
  EXPECT_EQ(EngineToUtf8(ZebyConjunctionForms[0]), "żebym");
  EXPECT_EQ(EngineToUtf8(ZebyConjunctionForms[4]), "żebyście");
  EXPECT_EQ(EngineToUtf8(ZebyConjunctionForms[5]), "żeby");
  ASSERT_EQ(AdjectiveCollocations.size(), 4U);
  // Plain ASCII fields are compared directly; only renderings with Polish letters go through
  // EngineToUtf8.
  EXPECT_EQ(AdjectiveCollocations[0].Adjective, "keen");
  EXPECT_EQ(EngineToUtf8(AdjectiveCollocations[0].AdjectiveRendering), "pasjonujący *5 się");
  EXPECT_EQ(EngineToUtf8(AdjectiveCollocations[0].PrepositionRendering), "(nie tłumaczy się) $5");
  EXPECT_EQ(AdjectiveCollocations[3].Preposition, "for");
  EXPECT_EQ(EngineToUtf8(AdjectiveCollocations[3].AdjectiveRendering), "spóźniony *5");
  EXPECT_EQ(AdjectiveCollocations[3].PrepositionRendering, "na $4");
  ASSERT_EQ(InstrumentNouns.size(), 11U);
  EXPECT_EQ(InstrumentNouns[0].Verb, "write");
  // The nouns of a verb are one string in the same bracketed form that Items splits.
  EXPECT_EQ(InstrumentNouns[0].Nouns, "<pen><pencil>");
  EXPECT_EQ(InstrumentNouns[10].Verb, "kick");
  EXPECT_EQ(InstrumentNouns[10].Nouns, "<heels>");
}

}  // namespace
}  // namespace vrk
