// The keyboard page's working copy: shortcuts taken without Shift, a
// shortcut refused when another letter of the same list has it, the two
// Russian lists, Delete, the grid's letters and the copy kept apart from the
// settings until it is stored.
#include "shared-ui/model/keyboard_shortcuts.h"

#include <gtest/gtest.h>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

constexpr int kCtrlAlt = 4 | 2;

class KeyboardShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppConst(ThisEditionConst());
    Settings().SetDefaults(1, {});
    copy_.Load(Settings());
  }
  KeyboardShortcutsCopy copy_;
};

TEST_F(KeyboardShortcutsTest, AShortcutAnotherPolishLetterUsesIsRefusedAndTheOldOneStays) {
  ASSERT_EQ(copy_.List(kLangPolish, 1)[0], "Ctrl+Alt+A");
  EXPECT_EQ(copy_.KeyDown(kLangPolish, 0, 'C', kCtrlAlt), ShortcutKeyResult::kDuplicate);
  EXPECT_EQ(copy_.List(kLangPolish, 1)[0], "Ctrl+Alt+A");
  // The row's own shortcut again is no conflict.
  EXPECT_EQ(copy_.KeyDown(kLangPolish, 0, 'A', kCtrlAlt), ShortcutKeyResult::kAssigned);
}

TEST_F(KeyboardShortcutsTest, ANewShortcutIsTakenWithoutShift) {
  EXPECT_EQ(copy_.KeyDown(kLangPolish, 0, 'Q', kCtrlAlt | 1), ShortcutKeyResult::kAssigned);
  EXPECT_EQ(copy_.List(kLangPolish, 1)[0], "Ctrl+Alt+Q");
  EXPECT_EQ(copy_.KeyDown(kLangPolish, 1, 'W', 1), ShortcutKeyResult::kAssigned);
  EXPECT_EQ(copy_.List(kLangPolish, 1)[1], "W");
}

TEST_F(KeyboardShortcutsTest, TheSameShortcutMayServeBothRussianVariantsAndOtherLanguages) {
  copy_.SetVariant(kLangRussian, 2);
  const std::string variantShortcut = copy_.List(kLangRussian, 2)[0];  // "F" types "а" on the Russian keyboard
  ASSERT_EQ(variantShortcut, "F");
  copy_.SetVariant(kLangRussian, 1);
  const int row = 1;  // "б", "B" in the Latin layout
  EXPECT_EQ(copy_.KeyDown(kLangRussian, row, 'F', 0), ShortcutKeyResult::kDuplicate);  // "ф" has F in this list
  EXPECT_EQ(copy_.KeyDown(kLangRussian, row, 'Q', 0), ShortcutKeyResult::kAssigned);
  copy_.SetVariant(kLangRussian, 2);
  EXPECT_EQ(copy_.KeyDown(kLangRussian, 1, 'Q', 0), ShortcutKeyResult::kDuplicate);  // "й" has Q in the variant
  EXPECT_EQ(copy_.List(kLangRussian, 1)[row], "Q");
  EXPECT_EQ(copy_.KeyDown(kLangGerman, 0, 'C', kCtrlAlt), ShortcutKeyResult::kAssigned);  // Polish "ć" has it too
}

TEST_F(KeyboardShortcutsTest, DeleteEmptiesARowAndTheGridShowsNotAssigned) {
  EXPECT_EQ(copy_.KeyDown(kLangPolish, 2, kVirtualKeyDelete, kCtrlAlt), ShortcutKeyResult::kCleared);
  EXPECT_EQ(copy_.List(kLangPolish, 1)[2], "");
  const std::vector<ShortcutRow> rows = copy_.Rows(kLangPolish, false, 1);
  ASSERT_EQ(rows.size(), 9U);
  EXPECT_EQ(rows[0], (ShortcutRow{u"  ą", u"Ctrl+Alt+A"}));
  EXPECT_EQ(rows[2], (ShortcutRow{u"  ę", u"(not assigned)"}));
}

TEST_F(KeyboardShortcutsTest, NavigationAndModifierKeysAreNotTaken) {
  for (int key : {16, 17, 18, 9, 33, 34, 35, 36, 37, 38, 39, 40})
    EXPECT_EQ(copy_.KeyDown(kLangPolish, 0, key, kCtrlAlt), ShortcutKeyResult::kNotTaken) << key;
  EXPECT_EQ(copy_.KeyDown(kLangEnglish, 0, 'A', kCtrlAlt), ShortcutKeyResult::kNotTaken);  // no special letters
  EXPECT_EQ(copy_.KeyDown(kLangPolish, 99, 'A', kCtrlAlt), ShortcutKeyResult::kNotTaken);
}

TEST_F(KeyboardShortcutsTest, SimilarLettersShowTheSubstituteAsTheEastEuropeanCodePageDrawsIt) {
  const std::vector<ShortcutRow> plain = copy_.Rows(kLangFrench, false, 0);
  const std::vector<ShortcutRow> similar = copy_.Rows(kLangFrench, true, 0);
  ASSERT_GE(plain.size(), 5U);
  EXPECT_EQ(plain[0].letter, u"  à");
  EXPECT_EQ(similar[0].letter, u"  á");
  EXPECT_EQ(plain[4].letter, u"  è");
  EXPECT_EQ(similar[4].letter, u"  ě");
}

TEST_F(KeyboardShortcutsTest, OnlyRussianHasASecondVariant) {
  copy_.SetVariant(kLangPolish, 2);
  EXPECT_EQ(copy_.Variant(kLangPolish), 1);
  copy_.SetVariant(kLangRussian, 2);
  EXPECT_EQ(copy_.Variant(kLangRussian), 2);
  copy_.SetVariant(kLangRussian, 3);
  EXPECT_EQ(copy_.Variant(kLangRussian), 1);
}

TEST_F(KeyboardShortcutsTest, TheSettingsChangeOnlyWhenTheCopyIsStored) {
  TTransUstawienia& s = Settings();
  copy_.KeyDown(kLangPolish, 0, 'Q', kCtrlAlt);
  copy_.SetEnabled(kLangPolish, false);
  copy_.SetVariant(kLangRussian, 2);
  EXPECT_EQ(s.KeyMapLists[kLangPolish][0][0], "Ctrl+Alt+A");
  EXPECT_TRUE(s.KeyMapEnabled[kLangPolish]);
  copy_.Store(s);
  EXPECT_EQ(s.KeyMapLists[kLangPolish][0][0], "Ctrl+Alt+Q");
  EXPECT_FALSE(s.KeyMapEnabled[kLangPolish]);
  EXPECT_EQ(s.KeyMapTab[kLangRussian], 2);
}

}  // namespace
}  // namespace vrk
