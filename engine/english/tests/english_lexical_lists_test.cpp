// The short word lists of the early lexical passes, counted and checked at
// their ends (the long ones are english_pass_lists.h's).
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
      {"never split", NeverSplitPhrases(), 4, "in order to", "in no way"},
      {"split at once", SplitAtOncePhrases(), 5, "in short", "for good"},
      {"no possessive of their own", NonPossessiveWords(), 8, "other", "today"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> items = Items(c.list);
    ASSERT_EQ(items.size(), c.count) << c.name;
    EXPECT_EQ(items.front(), c.first) << c.name;
    EXPECT_EQ(items.back(), c.last) << c.name;
  }
}

}  // namespace
}  // namespace vrk
