// The word lists of the early lexical, modal-homograph and determiner code
// passes, counted and checked at their ends.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_lexical_rules.h"

namespace vrk {
namespace {

std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  for (std::size_t p = list.find('<'); p != std::string_view::npos; p = list.find('<', p + 1))
    items.emplace_back(list.substr(p + 1, list.find('>', p) - p - 1));
  return items;
}

TEST(EnglishLexicalLists, CountsAndEnds) {
  using namespace lexical;
  struct Case {
    const char* name;
    std::string_view list;
    std::size_t count;
    const char* first;
    const char* last;
  } cases[] = {
      // "mile" stands twice.
      {"units", UnitWords(), 45, "year", "speed"},
      {"capitalised common words", CapitalisedCommonWords(), 11, "Aides", "Black"},
      {"never split", NeverSplitPhrases(), 4, "in order to", "in no way"},
      {"split at once", SplitAtOncePhrases(), 5, "in short", "for good"},
      {"compass points with of", CompassOfPhrases(), 12, "north of", "southwest of"},
      {"no possessive of their own", NonPossessiveWords(), 8, "other", "today"},
      {"subject pronouns", SubjectPronouns(), 8, "I", "it1"},
      // "darest" stands twice.
      {"modals", ModalWords(), 31, "will", "oughtst"},
      {"articles and possessives", PossessiveDeterminers(), 11, "a", "their"},
      {"person base forms", PersonBaseForms(), 47, "I", "everyone"},
      // "thou" stands twice.
      {"pronouns before all", PronounsBeforeAll(), 10, "I", "thou"},
      // "darest" stands twice.
      {"modals before all", ModalsBeforeAll(), 32, "can", "wouldst"},
      {"modals before last", ModalsBeforeLast(), 23, "can", "oughtst"},
      {"determiners before past", DeterminersBeforePast(), 11, "the", "this"},
      // "each day", "last year" and "every year" stand twice; "this month" is in.
      {"time phrases", TimePhrases(), 77, "each day", "the same day"},
      {"determiners before time phrases", TimePhraseDeterminers(), 12, "a", "their"},
      {"plural determiners", PluralDeterminerWords(), 12, "these", "ten"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> items = Items(c.list);
    ASSERT_EQ(items.size(), c.count) << c.name;
    EXPECT_EQ(items.front(), c.first) << c.name;
    EXPECT_EQ(items.back(), c.last) << c.name;
  }
  const std::vector<std::string> times = Items(TimePhrases());
  EXPECT_EQ(times[38], "this morning");
  EXPECT_EQ(times[39], "this month");
  EXPECT_EQ(Items(ModalsBeforeLast())[20], "ought to");
}

}  // namespace
}  // namespace vrk
