/*
 * Pins the contents of the built-in word lists, first as single items counted by language and
 * kind, then as the joined strings that lookups search. An angle list is one string with each
 * entry in its own angle brackets, in a fixed order, so a change to the items has to be matched in
 * both tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/language_word_lists.h"

namespace vrk {
namespace {

TEST(LanguageWordLists, ItemCounts) {
  std::map<std::pair<int, WordListKind>, int> counts;
  // A pair seen for the first time starts at zero. The maps are compared whole, so an item under a
  // language and kind without a row below fails the test just as a wrong number does.
  for (const auto& item : LanguageWordListItems()) ++counts[{item.Language, item.Kind}];
  const std::map<std::pair<int, WordListKind>, int> expected = {
      {{kLangPolish, WordListKind::NotAPhrase}, 42},
      {{kLangEnglish, WordListKind::NotAPhrase}, 28},
      {{kLangGerman, WordListKind::NotAPhrase}, 15},
      {{kLangItalian, WordListKind::NotAPhrase}, 3},
      {{kLangSpanish, WordListKind::NotAPhrase}, 8},
      {{kLangSpanish, WordListKind::AccentExact}, 12},
      {{kLangEnglish, WordListKind::VerbPhrases}, 3},
      {{kLangGerman, WordListKind::VerbPhrases}, 1},
      {{kLangPolish, WordListKind::WholeUtterance}, 3},
      {{kLangGerman, WordListKind::SecondDictionary}, 8},
      {{kLangEnglish, WordListKind::PhrasalVerbExclusions}, 16},
      // The twelve written English frequent words and the project's 50.
      {{kLangEnglish, WordListKind::FrequentWords}, 62},
  };
  EXPECT_EQ(counts, expected);
}

TEST(LanguageWordLists, ListsAreAngleLists) {
  const TLanguageWordLists& english = LanguageWordLists(kLangEnglish);
  EXPECT_TRUE(english.FrequentWords.starts_with("<be><have><have1>"));
  EXPECT_TRUE(english.FrequentWords.starts_with("<be><have><have1><have2><have3><have4><have5><and><or><this><to><of><the>"));
  EXPECT_TRUE(english.FrequentWords.ends_with("<them><us>"));
  // The same phrase is looked up in two lists of one language to show that the kinds stay apart:
  // "be over" is an exclusion only.
  EXPECT_TRUE(IsInAngleList("be over", english.PhrasalVerbExclusions, false, false));
  EXPECT_FALSE(IsInAngleList("be over", english.NotAPhrase, false, false));
  EXPECT_TRUE(IsInAngleList("keen on", english.List(WordListKind::NotAPhrase), false, false));
  EXPECT_TRUE(LanguageWordLists(kLangPolish).NotAPhrase.starts_with("<nie ma><z siłą>"_w));
  EXPECT_TRUE(LanguageWordLists(kLangPolish).NotAPhrase.ends_with("<na mocy>"));
  // Western letters that Windows-1250 lacks are held at their 1252 bytes.
  EXPECT_EQ(LanguageWordLists(kLangItalian).NotAPhrase, "<c'\xE8><c'era><lo stesso>");
  EXPECT_TRUE(IsInAngleList("man mu\xDF", LanguageWordLists(kLangGerman).NotAPhrase, false, false));
  EXPECT_EQ(LanguageWordLists(kLangGerman).VerbPhrases, "<kennen lernen>");
  EXPECT_EQ(LanguageWordLists(kLangPolish).WholeUtterance, "<kto to><co to><kto tam>");
  // A language with no items of a kind gives an empty list, and so do numbers that name no
  // language, here -1 and the language count itself.
  EXPECT_TRUE(LanguageWordLists(kLangFrench).NotAPhrase.empty());
  EXPECT_TRUE(LanguageWordLists(-1).FrequentWords.empty());
  EXPECT_TRUE(LanguageWordLists(kLanguageCount).NotAPhrase.empty());
}

}  // namespace
}  // namespace vrk
