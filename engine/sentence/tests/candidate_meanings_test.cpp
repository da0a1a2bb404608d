/*
 * Checks the list of candidate meanings of a word (TZnaczenia) and the list of alternative
 * translations (TTlumaczenia) on small lists built by hand. AddMeaning appends a meaning and
 * returns its index, AddSense hangs a sense sub-record on that index, and Headwords reads the
 * order back after moves and deletions. Both lists answer an index out of range with a spare item
 * instead of an error, so a wrong index in a test shows up as odd values. Within a test the steps
 * build on each other: later indices depend on the insertions and deletions before them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/candidate_meanings.h"

namespace vrk {
namespace {

// Adds a meaning with a headword, code, mark and class.
int AddMeaning(TZnaczenia& list, const std::string& headword, int code, int mark = kNormalPriority,
               int wordClass = word_class::NoClass, int kind = kKindMain) {
  const int i = list.Add();
  TZnaczenie& m = list.GetItem(i);
  m.Headword = headword;
  // The headword is stored both in the meaning and in its entry, so a search finds the same text
  // whichever of the two it reads.
  m.MutableEntry().Headword = headword;
  m.GrammarCode = code;
  m.PriorityMark = mark;
  m.WordClass = static_cast<std::uint8_t>(wordClass);
  m.DictionaryKind = static_cast<std::uint8_t>(kind);
  return i;
}

// Adds a sense sub-record with a code text and marker to meaning i.
TTransSlownikPodrekord& AddSense(TZnaczenia& list, int i, const std::string& code, const std::string& marker = {}) {
  // An invalid i would fill the spare meaning's entry without any error, so pass an index that
  // AddMeaning returned.
  auto& items = list.GetItem(i).MutableEntry().Subrecords.Items;
  items.push_back(std::make_unique<TTransSlownikPodrekord>());
  items.back()->Code = code;
  items.back()->Marker = marker;
  // The sub-record is owned through a unique_ptr, so the reference survives growth of the vector
  // and ends only when this sub-record is removed.
  return *items.back();
}

std::vector<std::string> Headwords(TZnaczenia& list) {
  std::vector<std::string> words;
  for (int i = 0; i < list.Count(); ++i) words.push_back(list.GetItem(i).Headword);
  return words;
}

TEST(CandidateMeanings, SpareMeaningForInvalidIndices) {
  TZnaczenia list(kLangEnglish, kLangPolish);
  // Held across the later AddMeaning so that its address can be compared with what an index equal
  // to Count returns.
  TZnaczenie& spare = list.GetItem(-1);
  EXPECT_EQ(spare.DictionaryKind, kKindNone);
  EXPECT_EQ(spare.PriorityMark, '2');
  EXPECT_EQ(spare.WordClass, 13);
  EXPECT_EQ(spare.GrammarCode, -1);
  EXPECT_EQ(spare.Tag, 255);
  EXPECT_EQ(list.Current(), nullptr);
  AddMeaning(list, "a", 1);
  TZnaczenie* current = list.Current();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(&list.GetItem(1), &spare);
  EXPECT_EQ(list.Current(), current);  // an invalid index leaves the current meaning
  EXPECT_FALSE(list.Delete(1));
  EXPECT_TRUE(list.Delete(0));
  EXPECT_EQ(list.Current(), nullptr);
}

// The target is an insertion position counted before the meaning is taken out: 0 -> 2 puts "0" in
// front of "2" and gives 1 0 2, while 0 -> 3 (Count) puts it at the end. An equal source and
// target, a target above Count or a source outside the list returns false and leaves the order
// alone.
TEST(CandidateMeanings, Move) {
  struct Case {
    int from, to;
    bool moved;
    std::vector<std::string> order;
  } cases[] = {
      {0, 2, true, {"1", "0", "2"}}, {0, 3, true, {"1", "2", "0"}}, {2, 0, true, {"2", "0", "1"}},
      {1, 1, false, {"0", "1", "2"}}, {0, 4, false, {"0", "1", "2"}}, {3, 0, false, {"0", "1", "2"}},
      {-1, 0, false, {"0", "1", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    TZnaczenia list(kLangEnglish, kLangPolish);
    for (const char* w : {"0", "1", "2"}) AddMeaning(list, w, 1);
    EXPECT_EQ(list.Move(c.from, c.to), c.moved);
    // A moved meaning becomes the current one. The headwords equal the starting indices, so the
    // text of `from` names the meaning that was moved.
    if (c.moved) {
      EXPECT_EQ(list.Current()->Headword, std::to_string(c.from));
    }
    EXPECT_EQ(Headwords(list), c.order);
  }
}

TEST(CandidateMeanings, ResetAttributesAndAssign) {
  TZnaczenia list(kLangEnglish, kLangPolish);
  TZnaczenie& m = list.GetItem(AddMeaning(list, "cat", 7, '3', 0, kKindUser));
  AddSense(list, 0, "1");
  m.FormCode = 5;
  m.FormAttribute1 = 9;
  m.CaseNumberCodes = "14";
  m.SenseIndex = 0;
  IncludeCode(m.FormCodes, 3);
  m.EngineFeatures1.Include(10);
  m.GenderCases.SetCases(0, "1");
  m.EngineText = "x";

  TZnaczenie copy;
  copy.Assign(m);
  // The copy takes over both what the look-up gave (headword, entry, kind, mark) and what was set
  // afterwards (form code, cases).
  EXPECT_EQ(copy.Headword, "cat");
  EXPECT_EQ(copy.Entry().Subrecords.Count(), 1);
  EXPECT_EQ(copy.GenderCases.GetCases(0), "1");
  EXPECT_EQ(copy.FormCode, 5);
  EXPECT_TRUE(copy.IsFromUserDictionary());
  EXPECT_TRUE(copy.HasRaisedPriority());
  // Deep copies: changing the source leaves the copy.
  m.MutableEntry().Subrecords.Clear();
  m.GenderCases.Clear();
  EXPECT_EQ(copy.Entry().Subrecords.Count(), 1);
  EXPECT_EQ(copy.GenderCases.GetCases(0), "1");

  copy.ResetAttributes();
  // "Not set" differs by field: 0 for FormCode, -1 for FormAttribute1 and SenseIndex, and empty
  // for the texts and sets.
  EXPECT_EQ(copy.FormCode, 0);
  EXPECT_EQ(copy.FormAttribute1, -1);
  EXPECT_EQ(copy.SenseIndex, -1);
  EXPECT_TRUE(copy.CaseNumberCodes.empty());
  EXPECT_TRUE(copy.FormCodes.Empty());
  EXPECT_TRUE(copy.EngineFeatures1.Empty());
  EXPECT_TRUE(copy.GenderCases.GetCases(0).empty());
  // What the look-up gave stays.
  EXPECT_EQ(copy.Headword, "cat");
  EXPECT_EQ(copy.GrammarCode, 7);
  EXPECT_EQ(copy.PriorityMark, '3');
  EXPECT_EQ(copy.EngineText, "x");
  EXPECT_EQ(copy.Entry().Subrecords.Count(), 1);
}

// topOnly takes the codes of the highest mark present, so {5 '3', 7 '2'} gives 5. raisedAndNormal
// takes marks '3' and '2' together and falls back to the next lower mark when neither occurs, so
// {9 '1', 8 -1} gives 9. With both flags off the mark does not matter. Codes 300 and -1 do not get
// into the set.
TEST(CandidateMeanings, CodesByPriority) {
  struct Case {
    std::vector<std::pair<int, int>> meanings;  // code, mark
    bool raisedAndNormal, topOnly;
    std::vector<int> codes;
  } cases[] = {
      {{{5, '3'}, {7, '2'}}, false, true, {5}},
      {{{7, '2'}}, false, true, {7}},
      {{{7, '1'}, {8, 0}}, false, true, {7}},
      {{{8, 0}}, false, true, {8}},
      {{{5, '3'}, {7, '2'}, {9, '1'}}, true, false, {5, 7}},
      {{{9, '1'}, {8, -1}}, true, false, {9}},
      {{{8, -1}}, true, false, {8}},
      {{{5, '3'}, {7, '2'}, {9, '1'}, {8, 0}}, false, false, {5, 7, 8, 9}},
      {{{300, '2'}, {-1, '2'}}, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.meanings.size() << " meanings, " << c.raisedAndNormal << c.topOnly);
    TZnaczenia list(kLangEnglish, kLangPolish);
    for (auto [code, mark] : c.meanings) AddMeaning(list, "w", code, mark);
    // Added to every case, so a 99 in the result fails the comparison. Both its mark and its kind
    // say "user", so the cases do not show which of the two keeps it out.
    AddMeaning(list, "user", 99, kUserPriority, 0, kKindUser);  // never counted
    CharSet expected;
    for (int code : c.codes) IncludeCode(expected, code);
    EXPECT_EQ(list.CodesByPriority(c.raisedAndNormal, c.topOnly), expected);
  }
}

TEST(CandidateMeanings, SenseCodes) {
  TZnaczenia list(kLangEnglish, kLangPolish);
  AddMeaning(list, "user", 1, kUserPriority, 0, kKindUser);
  AddSense(list, 0, "6");
  AddMeaning(list, "run", 4);
  AddSense(list, 1, "1");
  AddSense(list, 1, "6", "*r").Rflag = true;  // English code texts: "1" noun, "6" verb
  for (int c : {13, 14, 15}) EXPECT_TRUE(list.SenseCodeOfClass(1, c).empty()) << c;
  // Index 5 is past the end, which gives an empty code like a class without a sense.
  EXPECT_TRUE(list.SenseCodeOfClass(5, 0).empty());
  EXPECT_EQ(list.SenseCodeOfClass(1, 0), "1");
  EXPECT_EQ(list.SenseCodeOfClass(1, 1), "6");
  EXPECT_EQ(list.SenseCodeOfClass(0, 1), "6");
  // Until here both meanings answer "6" for class 1; the change makes it visible which one the
  // next search used.
  list.GetItem(0).MutableEntry().Subrecords.Items[0]->Code = "7";
  EXPECT_EQ(list.FirstSenseCodeOfClass(1), "6");  // from "run", not the user meaning
  EXPECT_TRUE(list.FirstSenseCodeOfClass(3).empty());

  // Unlike the search by class above, this one does reach the user meaning at index 0.
  EXPECT_EQ(list.IndexOfSenseCode("7", false), 0);
  // The argument is a list of codes in angle brackets, and one matching sense is enough: "run" has
  // "1". The result is the index of the meaning, not of the sense, and an empty list matches
  // nothing.
  EXPECT_EQ(list.IndexOfSenseCodeIn("<1><5>", false), 1);
  EXPECT_EQ(list.IndexOfSenseCodeIn("", false), -1);
  EXPECT_EQ(list.IndexOfSenseMarker("<*R><*r>"), 1);
  EXPECT_EQ(list.IndexOfSenseMarker("<*t>"), -1);
  EXPECT_EQ(list.IndexOfReflexiveSense(), 1);

  TZnaczenia polish(kLangPolish, kLangEnglish);
  AddMeaning(polish, std::string("biegnąc"_w), 95);
  AddSense(polish, 0, "1");
  // The sense code "1" comes back as "3" for this Polish participle with code 95, whereas the
  // English list above returned its "1" unchanged.
  EXPECT_EQ(polish.SenseCodeOfClass(0, 0), "3");
}

TEST(CandidateMeanings, IndexOfSenseCodeStopsAtLoweredMeanings) {
  TZnaczenia list(kLangEnglish, kLangPolish);
  AddMeaning(list, "a", 1, '2');
  AddSense(list, 0, "1");
  AddMeaning(list, "b", 2, '1');
  // The literals are split because a hex escape takes as many hex digits as follow: "\x865" would
  // be read as one character.
  AddSense(list, 1, "\x86" "5" "\x87" "8");  // code words delimited by 134 and 135
  EXPECT_EQ(list.IndexOfSenseCodeIn("<8>", false), 1);
  // The flag ends the search at a meaning with mark '1', so "b" is not examined although its
  // second code word is 8.
  EXPECT_EQ(list.IndexOfSenseCodeIn("<8>", true), -1);
}

TEST(CandidateMeanings, SearchesAndPruning) {
  TZnaczenia list(kLangEnglish, kLangPolish);
  AddMeaning(list, "walk", 4, '2', 1);
  AddMeaning(list, "walker", 1, '2', 0);
  AddMeaning(list, "none", 7, '2', 13);
  CharSet codes;
  IncludeCode(codes, 1);
  IncludeCode(codes, 7);
  EXPECT_EQ(list.IndexOfHeadwordIn("walk"), 0);
  // A part of the headword is enough, and the first meaning that contains it wins: "ker" is found
  // in "walker". Empty text finds nothing instead of matching the first meaning.
  EXPECT_EQ(list.IndexOfHeadwordIn("ker"), 1);
  EXPECT_EQ(list.IndexOfHeadwordIn(""), -1);
  EXPECT_EQ(list.IndexOfCodeFrom(codes, 0), 1);
  // The start index is itself searched; a start equal to Count finds nothing.
  EXPECT_EQ(list.IndexOfCodeFrom(codes, 2), 2);
  EXPECT_EQ(list.IndexOfCodeFrom(codes, 3), -1);
  EXPECT_TRUE(list.HasCodeIn(codes));

  // The spared meaning "walker" has both index 1 and grammar code 1 here; the two others drop to
  // '1'.
  list.SetPriorityExcept('1', 1);
  EXPECT_EQ(list.GetItem(0).PriorityMark, '1');
  EXPECT_EQ(list.GetItem(1).PriorityMark, '2');
  EXPECT_EQ(list.GetItem(2).PriorityMark, '1');

  list.KeepClasses(ClassBit(13) | ClassBit(0));  // class 13 is kept when its bit is set
  EXPECT_EQ(Headwords(list), (std::vector<std::string>{"walker", "none"}));
  // No meaning has class 32, so the list is emptied, and the additions below start again at index
  // 0.
  list.KeepClasses(ClassBit(32));
  EXPECT_EQ(list.Count(), 0);

  AddMeaning(list, "a", 1);
  AddMeaning(list, "b", 2);
  AddMeaning(list, "c", 300);
  // `codes` still holds 1 and 7 from above, so "a" stays, while "b" (2) and "c" (300) go.
  list.KeepCodes(codes);
  EXPECT_EQ(Headwords(list), (std::vector<std::string>{"a"}));
  AddMeaning(list, "b", 2);
  // "c" is already gone; a listed headword that is not found is simply passed over.
  list.DeleteHeadwords("<a><c>");
  EXPECT_EQ(Headwords(list), (std::vector<std::string>{"b"}));
}

TEST(CandidateMeanings, CollectedCodes) {
  TZnaczenia list(kLangPolish, kLangEnglish);
  AddMeaning(list, "a", 1);
  AddMeaning(list, "b", 1);
  list.GetItem(0).CaseNumberCodes = "147";
  list.GetItem(0).FormCode = 181;
  list.GetItem(1).CaseNumberCodes = "74AD";
  list.GetItem(1).FormCode = 300;
  IncludeCode(list.GetItem(1).FormCodes, 9);
  // The codes of both meanings are merged without repeats: "147" and then "74AD" add up to
  // "147AD".
  EXPECT_EQ(list.CollectCaseCodes(), "147AD");
  CharSet expected;
  IncludeCode(expected, 181);
  IncludeCode(expected, 9);
  // Both FormCode and the FormCodes set contribute; the form code 300 is left out of the result.
  EXPECT_EQ(list.CollectFormCodes(), expected);
}

TEST(AlternativeTranslations, ListOperations) {
  TTlumaczenia list;
  EXPECT_EQ(list.GetItem(0).MeaningAttributes[4], -1);
  EXPECT_TRUE(list.InsertWithText(0, "x"));  // Count: appends
  EXPECT_EQ(list.Count(), 1);
  EXPECT_FALSE(list.InsertWithText(2, "y"));  // Count + 1
  EXPECT_EQ(list.Count(), 1);
  EXPECT_TRUE(list.InsertWithText(1, "z"));
  EXPECT_TRUE(list.Insert(0));
  EXPECT_EQ(list.GetItem(0).ReadyText, "");
  EXPECT_EQ(list.GetItem(1).ReadyText, "x");
  EXPECT_EQ(list.GetItem(2).ReadyText, "z");
  // The same insertion rule as for meanings: position 3 is Count, so the empty entry goes last and
  // the order becomes x, z, "".
  EXPECT_TRUE(list.Move(0, 3));
  EXPECT_EQ(list.GetItem(2).ReadyText, "");
  EXPECT_FALSE(list.Move(1, 1));
  EXPECT_FALSE(list.Delete(3));
  EXPECT_TRUE(list.Delete(0));
  EXPECT_EQ(list.GetItem(0).ReadyText, "z");
  // The spare alternative answers out of range; writing to it adds nothing.
  list.GetItem(-1).ReadyText = "spare";
  EXPECT_EQ(list.Count(), 2);
  // Add returns the index of the new entry, which is 2 because "z" and the empty one are still
  // there.
  EXPECT_EQ(list.Add(), 2);
}

TEST(AlternativeTranslations, TextDropsCodes) {
  TTlumaczenie t;
  t.EquivalentLines = {"nie", std::string("udać *9"_w), std::string("się"_w)};
  // The lines are joined with one blank and the code " *9" is cut from the second, blank included,
  // so no double blank remains.
  EXPECT_EQ(t.Text(), "nie udać się"_w);
  t.EquivalentLines.clear();
  EXPECT_EQ(t.Text(), "");
}

}  // namespace
}  // namespace vrk
