/*
 * Checks the functions that read and write one cross-reference line, and the list that holds
 * parsed references. A line is form, separator, one or two code characters, headword and an
 * optional priority mark. The tests read hand-made lines field by field, compose lines and read
 * them back, then check the two kinds of code conversion: per language and per edition. The list
 * tests cover bounds, search, copying and removal.
 */
#include "engine/dictionaries/cross_references.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// Takes the texts as they are, without conversion, so samples with accents must already be
// engine-encoded.
std::string Line(std::string_view form, int code, std::string_view rest) {
  return std::string(form) + "\\" + static_cast<char>(code) + std::string(rest);
}

TEST(CrossReferences, PriorityMarksBothWays) {
  struct Case {
    int mark, priority;
  } cases[] = {{'#', 0}, {135, 10}, {64, 20}, {134, 30}, {164, 70}, {'*', 80}, {177, 90}, {'+', 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(MarkPriority(static_cast<char>(c.mark)), c.priority) << c.mark;
    // Marks such as 177 lie above 127 and may be negative as a plain char, so the character is
    // compared as a byte value.
    EXPECT_EQ(Byte(PriorityMark(c.priority)), c.mark) << c.priority;
    EXPECT_EQ(ReferencePriority(Line("x", 5, "y") + static_cast<char>(c.mark)), c.priority) << c.mark;
  }
  // Neither 50, the value of an unmarked line, nor a value between the steps has a mark.
  EXPECT_EQ(PriorityMark(50), '\0');
  EXPECT_EQ(PriorityMark(55), '\0');
  EXPECT_EQ(MarkPriority('a'), 50);
  EXPECT_EQ(ReferencePriority(""), 50);
}

TEST(CrossReferences, ReadsTheFieldsOfALine) {
  struct Case {
    // With cutAt247 the headword ends before the last character 247, so of two such characters the
    // first stays. The mark survives the cut unless dropMark is set: a# against a. The second
    // character is read even in a line with one code, where it is the first letter of the
    // headword, h for house.
    std::string line;
    bool dropMark, cutAt247, twoCodes;
    std::string form, headword;
    int code, second, priority;
  } cases[] = {
      {Line("houses", 20, "house+"), true, false, false, "houses", "house", 20, 'h', 100},
      {Line("houses", 20, "house+"), false, false, false, "houses", "house+", 20, 'h', 100},
      {Line("houses", 20, "house"), true, false, false, "houses", "house", 20, 'h', 50},
      {Line("ment", 30, "a\xF7" "bc#"), true, true, false, "ment", "a", 30, 'a', 0},
      {Line("ment", 30, "a\xF7" "bc#"), false, true, false, "ment", "a#", 30, 'a', 0},
      {Line("ment", 30, "a\xF7" "b\xF7" "c"), true, true, false, "ment", "a\xF7" "b", 30, 'a', 50},
      {Line("ház"_w, 7, "\x09" + std::string("ház*"_w)), true, false, true, std::string("ház"_w), std::string("ház"_w), 7, 9, 80},
      {"x\\", false, false, false, "x", "", 0, 0, 50},
      {"no separator", true, false, false, "", "", 0, 0, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EngineToUtf8(c.line));
    EXPECT_EQ(ReferenceForm(c.line), c.form);
    EXPECT_EQ(ReferenceHeadword(c.line, c.dropMark, c.cutAt247, "\\", c.twoCodes), c.headword);
    EXPECT_EQ(ReferenceCodeChar(c.line), c.code);
    EXPECT_EQ(ReferenceSecondChar(c.line), c.second);
    EXPECT_EQ(ReferencePriority(c.line), c.priority);
  }
}

TEST(CrossReferences, NormalisesFormCodesPerLanguage) {
  // Language 1 takes 200 off, so 213 gives 13. Language 3 keeps 213 but maps 26 to 9 and 28 to 13.
  // In languages 4 and 5 the samples drop by 4, and language 0 leaves its codes alone.
  struct Case {
    int code, language, expected;
  } cases[] = {{213, 1, 13}, {209, 1, 9}, {210, 1, 10}, {213, 3, 213}, {26, 3, 9},  {28, 3, 13}, {26, 1, 26},
               {15, 4, 11},  {16, 5, 12}, {17, 4, 13},  {15, 0, 15},   {209, 0, 209}};
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizeFormCode(c.code, c.language), c.expected) << c.code << " in language " << c.language;
    EXPECT_EQ(ReferenceFormCode(Line("a", c.code, "b"), c.language), c.expected) << c.code;
  }
  // The byte D5 is 213, so a second code is normalised in the same way as the first.
  EXPECT_EQ(ReferenceSecondCode(Line("a", 1, "\xD5" "b"), 1), 13);
}

TEST(CrossReferences, ComposedLinesReadBack) {
  for (int priority : {0, 10, 20, 30, 50, 70, 80, 90, 100}) {
    for (bool twoCodes : {false, true}) {
      std::string line = ComposeReferenceLine("domy", 190, 12, "\\", priority, twoCodes, "dom");
      SCOPED_TRACE(EngineToUtf8(line));
      EXPECT_EQ(ReferenceForm(line), "domy");
      EXPECT_EQ(ReferenceCodeChar(line), 190);
      EXPECT_EQ(ReferenceHeadword(line, true, false, "\\", twoCodes), "dom");
      EXPECT_EQ(ReferencePriority(line), priority);
      if (twoCodes) {
        EXPECT_EQ(ReferenceSecondChar(line), 12);
      }
    }
  }
  // A second code of 0 is left out even when two codes are asked for, and the next call shows that
  // a given one is ignored when they are not.
  EXPECT_EQ(ComposeReferenceLine("a", 'c', 0, "\\", 50, true, "b"), "a\\cb");
  EXPECT_EQ(ComposeReferenceLine("a", 'c', 'd', "\\", 50, false, "b"), "a\\cb");
  // A priority without a mark adds nothing (no character 0 in the line).
  EXPECT_EQ(ComposeReferenceLine("a", 'c', 0, "\\", 55, false, "b"), "a\\cb");
  std::vector<std::string> list;
  AddComposedLine(list, "a", 'c', "\\", 100, false, "b", 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], "a\\cb+");
}

TEST(CrossReferences, RenumbersOlderPolishFormCodes) {
  // Many samples stand at the two ends of a shifted range. For edition 20, 15 and 19 gain 190, 110
  // and 132 lose 33, and 141 and 215 lose 140, while 14 and 241 stay. Edition 16 has its own
  // shifts, with 0 and 250 both giving 255. Language 1 and edition 23 change nothing.
  struct Case {
    int code, edition, language, expected;
  } cases[] = {
      {14, 20, 0, 14},   {15, 20, 0, 205},  {19, 20, 0, 209},  {20, 20, 0, 100},  {109, 20, 0, 189},
      {110, 20, 0, 77},  {132, 20, 0, 99},  {133, 20, 0, 221}, {140, 20, 0, 228}, {141, 20, 0, 1},
      {215, 20, 0, 75},  {216, 20, 0, 229}, {227, 20, 0, 240}, {228, 20, 0, 228}, {229, 20, 0, 229},
      {230, 20, 0, 210}, {240, 20, 0, 220}, {241, 20, 0, 241}, {1, 16, 0, 100},   {2, 16, 0, 101},
      {11, 16, 0, 110},  {26, 16, 0, 136},  {91, 16, 0, 181},  {100, 16, 0, 77},  {181, 16, 0, 1},
      {215, 16, 0, 3},   {249, 16, 0, 75},  {250, 16, 0, 255}, {0, 16, 0, 255},   {15, 20, 1, 15},
      {1, 16, 1, 1},     {15, 23, 0, 15},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RenumberFormCode(c.code, c.edition, c.language), c.expected)
        << c.code << " edition " << c.edition << " language " << c.language;
}

TEST(CrossReferences, ReferenceListOperations) {
  TOdwolania list;
  EXPECT_EQ(list.GetItem(0), nullptr);
  EXPECT_FALSE(list.Delete(0));
  for (int code : {10, 20, 30}) {
    int i = list.Add();
    list.GetItem(i)->FormCode = static_cast<std::uint8_t>(code);
    list.GetItem(i)->SecondCode = static_cast<std::uint8_t>(code + 1);
    list.GetItem(i)->Priority = code * 2;
    list.GetItem(i)->Headword = "h" + std::to_string(code);
  }
  EXPECT_EQ(list.GetItem(3), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
  // Exchanging an item with itself is refused, just like an index out of range.
  EXPECT_FALSE(list.Exchange(1, 1));
  EXPECT_FALSE(list.Exchange(0, 3));
  EXPECT_TRUE(list.Exchange(0, 2));
  EXPECT_EQ(list.GetItem(0)->FormCode, 30);

  EXPECT_EQ(list.IndexOfFormCode(CharSet{10, 20}, CharSet{}), 1);  // second codes ignored
  list.TwoCodes = true;
  // With TwoCodes set both codes must match, and an empty second set matches nothing. The set {11}
  // fits the reference with code 10, which the exchange moved to index 2.
  EXPECT_EQ(list.IndexOfFormCode(CharSet{10, 20}, CharSet{}), -1);
  EXPECT_EQ(list.IndexOfFormCode(CharSet{10, 20}, CharSet{11}), 2);

  TOdwolania copy;
  copy.Assign(list);
  EXPECT_TRUE(copy.TwoCodes);
  ASSERT_EQ(copy.Count(), 3);
  // Different addresses mean that the copy has its own items, so removing from the source below
  // leaves it at three.
  EXPECT_NE(copy.GetItem(0), list.GetItem(0));
  EXPECT_EQ(copy.GetItem(0)->Headword, "h30");

  // The set holds priorities and not form codes: 20 and 60 go, which leaves the reference with
  // code 20 and priority 40.
  list.RemoveKinds(CharSet{20, 60});
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0)->Priority, 40);
  EXPECT_EQ(copy.Count(), 3);
}

}  // namespace
}  // namespace vrk
