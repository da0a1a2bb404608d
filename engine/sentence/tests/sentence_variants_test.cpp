/*
 * Checks how a word list enumerates the combinations of its words' alternatives into a table of
 * rows, renders a row as text and applies a row to the words. The tests build a list by hand, call
 * EnumerateVariants to fill the table, then read it back through Rows, VariantText and
 * ApplyVariant. EnumerateVariants must come first, since the other calls take indexes of the rows
 * it made. The last test works on the table and cell types directly and fixes what they return for
 * indexes out of range.
 */
#include "engine/sentence/sentence_variants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "utterance_test_support.h"

namespace vrk {
namespace {

using testing_support::UtteranceBuilder;

// Shows one alternative per word (working mode 3) while a test runs.
class SentenceVariants : public testing::Test {
 protected:
  // The old setting is read in the initializer list, before the body overwrites it, so the
  // destructor can put it back for the tests that follow in the same process.
  SentenceVariants() : saved_(Settings().TrybPracy) { Settings().TrybPracy = 3; }
  ~SentenceVariants() override { Settings().TrybPracy = saved_; }

  // Appends a word whose alternatives have the ready texts given.
  static void AddWord(UtteranceBuilder<>& b, const std::string& text, const std::vector<std::string>& alternatives) {
    const int i = b.Add({.text = text});
    // Inserting at the current count appends, so position k in the vector is the alternative that
    // shows as digit k in Rows.
    for (const std::string& a : alternatives) b.Word(i).Alternatives.InsertWithText(b.Word(i).AlternativeCount(), a);
  }

  // Every row of a list's table: the cells' alternatives, a nested row in brackets.
  static std::vector<std::string> Rows(TCustomWypSlowa& words) {
    std::vector<std::string> rows;
    for (int k = 0; k < words.Variants.Count(); ++k) {
      TZdanie& row = words.Variants.GetRow(k);
      std::string text;
      for (int i = 0; i < row.Count(); ++i) {
        const TZdanieSlowo& cell = row.GetWord(i);
        // The digits have no separator, so a row reads clearly as long as alternative numbers stay
        // below 10.
        text += std::to_string(cell.Alternative);
        for (int j = 0; j < cell.NestedCount(); ++j) text += "[" + std::to_string(cell.GetNested(j)) + "]";
      }
      rows.push_back(text);
    }
    return rows;
  }

 private:
  std::uint8_t saved_;
};

TEST_F(SentenceVariants, NoAmbiguousWordGivesOneRowOfZeros) {
  UtteranceBuilder<> b(kLangEnglish, kLangPolish);
  AddWord(b, "a", {"x"});
  AddWord(b, "b", {});
  // A word with one alternative or none counts as a factor of 1 and gets alternative 0, so the
  // product here is 1 * 1.
  EXPECT_EQ(b.Words().EnumerateVariants(), 1);
  EXPECT_EQ(Rows(b.Words()), std::vector<std::string>{"00"});
}

TEST_F(SentenceVariants, WordZeroChangesFastest) {
  UtteranceBuilder<> b(kLangEnglish, kLangPolish);
  b.Leading("(").Trailing(")");
  AddWord(b, "a", {"a0", "a1"});
  AddWord(b, "b", {"b0"});
  AddWord(b, "c", {"c0", "c1", "c2"});
  // The last word's trailing space would otherwise stand before the closing bracket.
  b.Words().BeforeAfter(2).After.clear();
  TCustomWypSlowa& words = b.Words();
  EXPECT_EQ(words.EnumerateVariants(), 6);
  // The row number is a + 2 * c: row 3 is a = 1, c = 1, which gives "101" and the text "(a1 b0
  // c1)".
  EXPECT_EQ(Rows(words), (std::vector<std::string>{"000", "100", "001", "101", "002", "102"}));
  EXPECT_EQ(words.VariantText(3), "(a1 b0 c1)");
  EXPECT_EQ(words.VariantText(6), "");
  EXPECT_EQ(words.VariantText(-1), "");

  // Six rows mean indexes 0 to 5, so 6 is refused. Row 5 is "102", and after applying it item 0 of
  // each word holds the chosen alternative.
  EXPECT_FALSE(words.ApplyVariant(6));
  ASSERT_TRUE(words.ApplyVariant(5));
  EXPECT_EQ(words.GetWord(0)->Alternatives.GetItem(0).ReadyText, "a1");
  EXPECT_EQ(words.GetWord(2)->Alternatives.GetItem(0).ReadyText, "c2");
  EXPECT_EQ(words.GetWord(2)->CurrentAlternative, 0);

  // Clearing the list empties the table.
  words.Clear();
  EXPECT_EQ(words.Variants.Count(), 0);
  EXPECT_EQ(words.Variants.WordCount, 0);
}

TEST_F(SentenceVariants, AtMostAThousandRowsAndTheCountOnOverflow) {
  UtteranceBuilder<> many(kLangEnglish, kLangPolish);
  for (int i = 0; i < 11; ++i) AddWord(many, "w", {"x", "y"});
  // The result is the full product, 2 to the 11th, while the table stops at 1000 rows; callers
  // must not use the result as a row count.
  EXPECT_EQ(many.Words().EnumerateVariants(), 2048);
  EXPECT_EQ(many.Words().Variants.Count(), 1000);

  UtteranceBuilder<> huge(kLangEnglish, kLangPolish);
  for (int i = 0; i < 64; ++i) AddWord(huge, "w", {"x", "y"});
  // 2 to the 64th does not fit in 64 bits, so the largest 32-bit value is returned in its place.
  EXPECT_EQ(huge.Words().EnumerateVariants(), 2147483647);
  EXPECT_EQ(huge.Words().Variants.Count(), 1000);

  // Just below the limit the product is still counted.
  UtteranceBuilder<> large(kLangEnglish, kLangPolish);
  for (int i = 0; i < 62; ++i) AddWord(large, "w", {"x", "y"});
  // The shifted one must be 64 bits wide, as a shift by 62 does not fit in a plain int.
  EXPECT_EQ(large.Words().EnumerateVariants(), std::int64_t{1} << 62);
}

// The rows of a bracketed part's own table combine with the outer words.
TEST_F(SentenceVariants, NestedUtterances) {
  UtteranceBuilder<> outer(kLangEnglish, kLangPolish);
  AddWord(outer, "a", {});
  AddWord(outer, "b", {"b0", "b1"});
  UtteranceBuilder<> inner(outer.Word(0).EnsureSubUtterances());
  AddWord(inner, "n", {"n0", "n1"});
  // The bracket replaces the space after "n", which is why "b0" follows it directly in the text of
  // row 1.
  inner.Words().BeforeAfter(0).After = ")";
  inner.Words().LeadingText = "(";

  TCustomWypSlowa& words = outer.Words();
  EXPECT_EQ(words.EnumerateVariants(), 4);
  // The nested row changes before the outer word "b": two nested rows times two alternatives give
  // four rows.
  EXPECT_EQ(Rows(words), (std::vector<std::string>{"0[0]0", "0[1]0", "0[0]1", "0[1]1"}));
  EXPECT_EQ(inner.Words().Variants.Count(), 2);
  EXPECT_EQ(words.VariantText(1), "a (n1)b0 ");
  ASSERT_TRUE(words.ApplyVariant(1));
  EXPECT_EQ(inner.Word(0).Alternatives.GetItem(0).ReadyText, "n1");

  // A word with alternatives of its own keeps its nested rows where they were
  // when its own alternative advances.
  UtteranceBuilder<> both(kLangEnglish, kLangPolish);
  AddWord(both, "a", {"a0", "a1"});
  UtteranceBuilder<> part(both.Word(0).EnsureSubUtterances());
  AddWord(part, "n", {"n0", "n1"});
  EXPECT_EQ(both.Words().EnumerateVariants(), 4);
  // The count is the product 2 * 2, but the table has three rows: when "a" advances to 1 the
  // nested index stays at 1, so the walk ends at "1[1]".
  EXPECT_EQ(Rows(both.Words()), (std::vector<std::string>{"0[0]", "0[1]", "1[1]"}));
}

TEST(SentenceVariantTable, OutOfRangeIndexes) {
  TZdanieSlowo cell;
  cell.SetNestedCount(2);
  cell.SetNested(1, 7);
  // With a count of 2 the valid indexes are 0 and 1, so this write is dropped and the read below
  // gives 0.
  cell.SetNested(2, 9);
  EXPECT_EQ(cell.GetNested(1), 7);
  EXPECT_EQ(cell.GetNested(2), 0);
  cell.SetNestedCount(2);
  EXPECT_EQ(cell.GetNested(1), 7);  // the same count changes nothing
  cell.SetNestedCount(3);
  // A different count resets the entries, so the 7 is gone.
  EXPECT_EQ(cell.GetNested(1), 0);

  TZdania table;
  EXPECT_EQ(table.GetRow(0).Count(), 0);  // nothing added yet
  // The width is set before the first Add, and the row added next has a cell 1 to write to.
  table.WordCount = 2;
  EXPECT_EQ(table.Add(), 0);
  table.GetRow(0).GetWord(1).Alternative = 4;
  EXPECT_EQ(table.Add(), 1);
  EXPECT_EQ(&table.GetRow(5), &table.GetRow(1));  // the last row added or fetched
  // Fetching row 0 makes it the remembered row, so index -1 now gives row 0 and no longer row 1.
  table.GetRow(0);
  EXPECT_EQ(&table.GetRow(-1), &table.GetRow(0));
  TZdanie& row = table.GetRow(0);
  EXPECT_EQ(row.GetWord(1).Alternative, 4);
  // Cell 1 was fetched on the line before, so the order of these two checks matters.
  EXPECT_EQ(row.GetWord(9).Alternative, 4);  // the last cell fetched
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.WordCount, 0);
}

}  // namespace
}  // namespace vrk
