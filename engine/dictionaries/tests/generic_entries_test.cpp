/*
 * Builds generic dictionary entries by hand and reads them back. The raw text goes into an entry's
 * Line and into the Text of its sub-records and meanings, and the getters work out the headword,
 * code, word class and cleaned meaning from it. A meaning's text also depends on the code of the
 * sub-record that holds it and on the alphabet and settings of the entry above, so these are set
 * before GetText is called. The nested lists hand out items by index.
 */
#include "engine/dictionaries/generic_entries.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

constexpr int kPolishAlphabet = 4;
constexpr int kEnglishAlphabet = 1;

TEST(GenericEntries, MeaningTextDropsToOnlyForEnglishVerbs) {
  // "to" goes only if the code is 9, the translation alphabet is English and DropVerbTo is set;
  // the third, fourth and fifth cases each break one of these conditions. "toast" stays whole
  // because its "to" is not a separate word. The bracketed "(fast)" is dropped too.
  struct Case {
    std::string code;
    int translationAlphabet;
    bool dropVerbTo;
    std::string meaning, expected;
  } cases[] = {
      {"9", kEnglishAlphabet, true, "to run", "run"},
      {"#9 ", kEnglishAlphabet, true, "to run (fast)", "run"},
      {"1", kEnglishAlphabet, true, "to run", "to run"},
      {"9", kEnglishAlphabet, false, "to run", "to run"},
      {"9", kPolishAlphabet, true, "to run", "to run"},
      {"9", kEnglishAlphabet, true, "toast", "toast"},
  };
  for (const auto& c : cases) {
    TCustomSlownikHaslo entry(kPolishAlphabet, c.translationAlphabet);
    entry.Line = "biegać"_w;
    entry.DropVerbTo = c.dropVerbTo;
    auto* sub = entry.Subrecords.GetItem(entry.Subrecords.Add());
    sub->Text = c.code;
    auto* meaning = sub->Meanings.GetItem(sub->Meanings.Add());
    meaning->Text = c.meaning;
    EXPECT_EQ(meaning->GetText(), c.expected) << c.code << " / " << c.meaning;
    EXPECT_EQ(meaning->Entry, &entry);
    EXPECT_EQ(meaning->Subrecord, sub);
  }
}

TEST(GenericEntries, CodesHeadwordsAndWordClasses) {
  TCustomSlownikHaslo entry(kEnglishAlphabet, kPolishAlphabet);
  entry.Line = "run_#V12 biec";
  EXPECT_EQ(entry.GetHeadword(), "run");
  // Without a '_' the whole line is the headword, whereas the headword list gives such a line an
  // empty one.
  entry.Line = "imported headword";
  EXPECT_EQ(entry.GetHeadword(), "imported headword");
  auto* sub = entry.Subrecords.GetItem(entry.Subrecords.Add());
  sub->Text = "# V6";
  EXPECT_EQ(sub->GetCode(), "6");
  EXPECT_EQ(sub->GetWordClass(), 1);  // English code 6: verb
  sub->Text = "";
  EXPECT_EQ(sub->GetWordClass(), 13);  // no code: no word class
}

TEST(GenericEntries, ListsReturnNullAndRefuseOutOfRange) {
  TCustomSlownikHaslo entry(kPolishAlphabet, kEnglishAlphabet);
  EXPECT_EQ(entry.Subrecords.GetItem(0), nullptr);
  EXPECT_FALSE(entry.Subrecords.Delete(0));
  EXPECT_EQ(entry.Phrases.GetItem(0), nullptr);
  EXPECT_FALSE(entry.Phrases.Delete(-1));
  auto* sub = entry.Subrecords.GetItem(entry.Subrecords.Add());
  EXPECT_EQ(sub->Meanings.Add(), 0);
  EXPECT_EQ(sub->Meanings.Add(), 1);
  EXPECT_EQ(sub->Meanings.GetItem(2), nullptr);
  // The second meaning moves down to index 0, so index 1 is out of range on the next call.
  EXPECT_TRUE(sub->Meanings.Delete(0));
  EXPECT_FALSE(sub->Meanings.Delete(1));
  EXPECT_EQ(sub->Meanings.Count(), 1);
  EXPECT_TRUE(entry.Subrecords.Delete(0));
  EXPECT_EQ(entry.Subrecords.Count(), 0);
}

// The import preview: one item per line, the first sub-record's meanings read
// back through GetText.
TEST(GenericEntries, ImportPreviewItemsTakeTheCollectionsAlphabets) {
  TCustomSlownikHasloItems items(kEnglishAlphabet, kPolishAlphabet);
  auto* item = items.Add();
  item->Entry->Line = "house";
  auto* sub = item->Entry->Subrecords.GetItem(item->Entry->Subrecords.Add());
  for (const char* t : {"dom", "budynek *1"}) sub->Meanings.GetItem(sub->Meanings.Add())->Text = t;
  ASSERT_EQ(items.Count(), 1);
  EXPECT_EQ(items.GetItem(1), nullptr);
  const TCustomSlownikHaslo& e = *items.GetItem(0)->Entry;
  EXPECT_EQ(e.HeadwordAlphabet, kEnglishAlphabet);
  EXPECT_EQ(e.TranslationAlphabet, kPolishAlphabet);
  EXPECT_EQ(e.GetHeadword(), "house");
  EXPECT_EQ(e.Subrecords.GetItem(0)->Meanings.GetItem(1)->GetText(), "budynek");
}

}  // namespace
}  // namespace vrk
