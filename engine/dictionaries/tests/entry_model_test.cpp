/*
 * Checks that entries keep their content when they are written, read, edited and copied. The first
 * tests take the information bracket of user entries alone, where Compose escapes characters that
 * would break the line and Parse turns them back; the next ones send it through whole lines with
 * ComposeLine and Parse. The later tests work on the lists inside an entry, on Assign and Clear,
 * and on the word class of a sub-record. A dictionary is passed to each parse and compose of a
 * line, because its kind and languages decide how the line is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/entry_tree_text.h"
#include "engine/foundations/engine_text.h"
#include "entry_test_support.h"

namespace vrk {
namespace {

using testing_support::EntryDictionary;

constexpr int kPolish = 0;
constexpr int kEnglish = 1;
// The kind whose lines carry the PODSUINFO and ZNACZSUINFO brackets. Tests that pass kind 4
// instead use lines without them.
constexpr int kKindUser = 2;

TEST(EntryModel, UserEntryInformationParses) {
  struct Case {
    std::string text;
    // A missing "cm" gives 13, but one that is present and not a number, as in "cm:x", gives 0.
    int wordClass;
    std::string qualifier;
    // Both "-1" and "true" read as true; "0" or a missing key gives false.
    bool forms;
    // A value starts after the first colon of its item, so "kwalodm:a:b" yields "a:b".
    std::string qualifierOfForms;
  } cases[] = {
      {"cm:5 kwal:pot. formy:-1 kwalodm:", 5, "pot.", true, ""},
      {"cm:1 kwal: formy:0 kwalodm:12", 1, "", false, "12"},
      {"", 13, "", false, ""},
      {"cm:x", 0, "", false, ""},
      {"  kwal:a   other:b cm:2  ", 2, "a", false, ""},
      {"formy:true", 13, "", true, ""},
      {"kwal:100% kwalodm:a:b", 13, "100%", false, "a:b"},  // no escape: stays as written
      {"kwal:pot.%20%28lit.%29", 13, "pot. (lit.)", false, ""},
      {"kwal:%41", 13, "%41", false, ""},  // not an escape this format writes
  };
  for (const auto& c : cases) {
    TTransSlownikSUInfo info;
    // A leftover value that Parse has to clear: the rows without "kwal" expect an empty qualifier,
    // not "old".
    info.Qualifier = "old";
    info.Parse(c.text);
    EXPECT_EQ(info.WordClass, c.wordClass) << c.text;
    EXPECT_EQ(info.Qualifier, c.qualifier) << c.text;
    EXPECT_EQ(info.Forms, c.forms) << c.text;
    EXPECT_EQ(info.QualifierOfForms, c.qualifierOfForms) << c.text;
  }
}

TEST(EntryModel, UserEntryInformationSurvivesItsOwnText) {
  // The values hold what would otherwise end or split the text: spaces, brackets, the percent sign
  // itself, "#", "//" and byte D7. That byte stands in a literal of its own because "\xD7b" would
  // be read as one longer hex escape.
  const std::vector<TTransSlownikSUInfo> infos = {
      {5, "pot.", true, ""},
      {0, "pot. (lit.)", false, "1"},
      {13, "a)b", true, "x y"},
      {2, "50% #1 {T} //", false, "*1"},
      {7, std::string("a\xD7") + "b", false, ""},
  };
  for (const auto& info : infos) {
    TTransSlownikSUInfo back;
    back.Parse(info.Compose());
    EXPECT_EQ(back.WordClass, info.WordClass) << info.Compose();
    EXPECT_EQ(back.Qualifier, info.Qualifier) << info.Compose();
    EXPECT_EQ(back.Forms, info.Forms) << info.Compose();
    EXPECT_EQ(back.QualifierOfForms, info.QualifierOfForms) << info.Compose();
  }
  // The loop shows only that Parse undoes Compose. This fixed text pins the format: true is
  // written as -1, harmless characters stay unescaped, and an empty value still has its key.
  EXPECT_EQ((TTransSlownikSUInfo{5, "pot.", true, ""}.Compose()), "cm:5 kwal:pot. formy:-1 kwalodm:");
}

// A user-dictionary entry whose texts hold the characters of the entry
// syntax survives being written and read back.
TEST(EntryModel, UserEntryInformationSurvivesTheLine) {
  EntryDictionary user(kKindUser, kPolish, kEnglish);
  TTransSlownikSlowo entry;
  entry.Headword = "dom";
  // Add with empty text creates an empty sub-record and returns its index, so the fields can be
  // set by hand without going through the parser.
  auto* sub = entry.Subrecords.GetItem(entry.Subrecords.Add("", "", user));
  sub->Code = "0";
  // Written unescaped, the "#", ";" and "," in this qualifier could start another sub-record or
  // meaning. The counts checked after reading back would then no longer be 1.
  sub->SUInfo = {0, "pot. (lit.), #2; {T}", true, "1"};
  auto* meaning = sub->Meanings.GetItem(sub->Meanings.AddMeaning("house", false, user, false, false));
  meaning->SUInfo = {0, "a) b ×c", false, "1 )"};
  const std::string line = entry.ComposeLine(user);

  TTransSlownikSlowo back;
  back.Parse(line, true, user);
  // Must stop the test when it fails, since GetItem gives null for a missing sub-record and the
  // next lines dereference it.
  ASSERT_EQ(back.Subrecords.Count(), 1) << line;
  const auto* backSub = back.Subrecords.GetItem(0);
  EXPECT_EQ(backSub->SUInfo.Qualifier, "pot. (lit.), #2; {T}");
  EXPECT_TRUE(backSub->SUInfo.Forms);
  ASSERT_EQ(backSub->Meanings.Count(), 1) << line;
  EXPECT_EQ(backSub->Meanings.GetItem(0)->SUInfo.Qualifier, "a) b ×c");
  EXPECT_EQ(backSub->Meanings.GetItem(0)->SUInfo.QualifierOfForms, "1 )");
  EXPECT_EQ(back.ComposeLine(user), line);
}

// Lines in the composed form read back into an entry that composes to the
// same line.
TEST(EntryModel, ComposeThenParseIsTheIdentityOnUserLines) {
  const std::string info0 = "(PODSUINFO cm:0 kwal: formy:0 kwalodm: ) ";
  const std::string m13 = "(ZNACZSUINFO cm:13 kwal: formy:0 kwalodm: ) ";
  struct Case {
    int first, second;
    // Compared byte for byte, so the double spaces and the two trailing ones are part of the
    // expected form. Escapes must also come back in the same spelling: "pot.%20%28lit.%29%23" is
    // read as "pot. (lit.)#" and written as it was.
    std::string line;
  } cases[] = {
      {kPolish, kEnglish, "dom _##0 " + info0 + " +0  house " + m13 + "  "},
      {kPolish, kEnglish,
       "dom _##0 (PODSUINFO cm:0 kwal:pot. formy:-1 kwalodm:1 )  + +0  (pot.) house (lit.) "
       "(ZNACZSUINFO cm:0 kwal: formy:0 kwalodm:1 )  ;  +5 +12  home " + m13 + "  "},
      {kPolish, kEnglish, "dom towarowy _##0 " + info0 + " +0  department store " + m13 + "  "},
      {kPolish, kEnglish,
       "zamek _##0 " + info0 + " +0  castle " + m13 + "  ##1 " + info0 + " +0  lock " + m13 + " ;  +0  zip " +
           m13 + "  "},
      {kPolish, kEnglish, "coś _## " + info0 + " +0  something " + m13 + "  "},
      {kPolish, kEnglish,
       "kot _##0 (PODSUINFO cm:0 kwal:pot.%20%28lit.%29%23 formy:0 kwalodm: )  +0  cat "
       "(ZNACZSUINFO cm:0 kwal:a%29b formy:-1 kwalodm:%7BT%7D ) " "  "},
      {kEnglish, kPolish, "house _##1 " + info0 + " +0  dom " + m13 + " ;  +0  budynek " + m13 + "  "},
  };
  for (const auto& c : cases) {
    EntryDictionary user(kKindUser, c.first, c.second);
    TTransSlownikSlowo entry;
    entry.Parse(Utf8ToEngine(c.line), true, user);
    EXPECT_EQ(EngineToUtf8(entry.ComposeLine(user)), c.line) << EngineToUtf8(EntryTreeText(entry));
  }
}

TEST(EntryModel, AMeaningWithoutDomainComposesDomainZero) {
  EntryDictionary user(kKindUser, kPolish, kEnglish);
  TTransSlownikZnaczenia meanings;
  meanings.AddMeaning("dom", false, user, false, false);
  EXPECT_EQ(meanings.GetItem(0)->Compose(user), " +0  dom (ZNACZSUINFO cm:13 kwal: formy:0 kwalodm: ) ");
  // Shows where the "+0" comes from: AddMeaning stores domain 0 in the set, and Compose writes
  // only what the set holds. With the set emptied, no domain is written at all.
  meanings.GetItem(0)->Domains = CharSet{};
  EXPECT_EQ(meanings.GetItem(0)->Compose(user), " dom (ZNACZSUINFO cm:13 kwal: formy:0 kwalodm: ) ");
}

TEST(EntryModel, ListsMoveDeleteAndGetItems) {
  EntryDictionary d(4, kPolish, kEnglish);
  auto codes = [](const TTransSlownikPodrekordy& subs) {
    std::string s;
    for (const auto& sub : subs.Items) s += sub->Code;
    return s;
  };
  struct MoveCase {
    // The new index is a gap in the list as it stands before the move, from 0 to the count. Moving
    // 0 to 2 in "abc" puts a before c and gives "bac", and moving 0 to 3 puts it last. Moving 1 to
    // 2 reports true although the order stays the same.
    int index, newIndex;
    bool moved;
    std::string after;
  } moves[] = {
      {0, 2, true, "bac"}, {0, 3, true, "bca"}, {2, 0, true, "cab"}, {1, 2, true, "abc"},
      {1, 1, false, "abc"}, {3, 0, false, "abc"}, {0, 4, false, "abc"}, {-1, 0, false, "abc"},
  };
  for (const auto& m : moves) {
    TTransSlownikPodrekordy subs;
    // Each row starts from a new list of three. The text up to the space becomes the code, which
    // is what the codes helper strings together.
    for (const char* code : {"a ", "b ", "c "}) subs.Add(code, "", d);
    EXPECT_EQ(subs.Move(m.index, m.newIndex), m.moved) << m.index << "->" << m.newIndex;
    EXPECT_EQ(codes(subs), m.after) << m.index << "->" << m.newIndex;
  }

  TTransSlownikPodrekordy subs;
  EXPECT_EQ(subs.Add("a x", "", d), 0);
  EXPECT_EQ(subs.Insert(0, "b y", d, ""), 0);
  // An index past the end appends, and the result is the real position: 2 here, not 7.
  EXPECT_EQ(subs.Insert(7, "c z", d, ""), 2);
  EXPECT_EQ(codes(subs), "bac");
  EXPECT_EQ(subs.Add("", "", d), 3);  // nothing to parse: an empty sub-record
  EXPECT_EQ(subs.GetItem(3)->Code, "");
  EXPECT_EQ(subs.GetItem(4), nullptr);
  EXPECT_EQ(subs.GetItem(1)->Code, "a");
  // Item 1 was the last one fetched, and it is now the current item.
  EXPECT_EQ(subs.Current, subs.GetItem(1));
  EXPECT_TRUE(subs.Delete(1));
  // Deleting the current item must reset Current, which would otherwise point at an item no longer
  // in the list.
  EXPECT_EQ(subs.Current, nullptr);
  // Three items are left after the deletion, so index 3 is now out of range.
  EXPECT_FALSE(subs.Delete(3));

  // Government items and phrases give the current item out of range.
  TTransSlownikRekcje government;
  EXPECT_EQ(government.GetItem(0), nullptr);
  government.Add("do2", d);
  government.Add("w6:in3", d);
  EXPECT_EQ(government.GetItem(5), government.GetItem(1));
  EXPECT_EQ(government.GetItem(0)->TargetCase(), 2);
  // "do2" has no source side, and -1 reports the missing case. In "w6:in3" the part before the
  // colon is the source side, hence 6.
  EXPECT_EQ(government.GetItem(0)->SourceCase(), -1);
  EXPECT_EQ(government.GetItem(1)->SourceCase(), 6);
  TTransSlownikZwroty phrases;
  // Byte D7 opens the phrase and "_" ends its headword; neither becomes part of it.
  phrases.Add("\xD7w domu_ at home", d);
  EXPECT_EQ(phrases.GetItem(-1), phrases.GetItem(0));
  EXPECT_EQ(phrases.GetItem(0)->Headword, "w domu");
}

TEST(EntryModel, AssignCopiesDeeplyAndClearKeepsTheIdentity) {
  EntryDictionary d(4, kPolish, kEnglish);
  TTransSlownikSlowo source(7);
  source.Parse("dom_#0 (pot.) house $do2, home #1 hut \xD7w domu_ at home", true, d);
  // Set after parsing to values that the line does not supply, so that the copy can be seen to
  // take them over.
  source.Index = 42;
  source.PassesMask = false;
  TTransSlownikSlowo copy;
  copy.Assign(source);
  const std::string tree = EntryTreeText(source);
  EXPECT_EQ(EntryTreeText(copy), tree);
  EXPECT_EQ(copy.Index, 42);
  EXPECT_EQ(copy.OptionByte, 7);
  const auto* copiedMeanings = &copy.Subrecords.GetItem(0)->Meanings;
  // The owner must be the list inside the copy. A plain copy of the pointer would still lead to
  // the source's list.
  EXPECT_EQ(copiedMeanings->GetItem(0)->Owner, copiedMeanings);
  // Changes the source two levels down, in a word and in a government item, to show that the copy
  // shares neither with it.
  source.Subrecords.GetItem(0)->Meanings.GetItem(0)->Words[0] = "changed";
  source.Subrecords.GetItem(0)->Meanings.GetItem(0)->Government.GetItem(0)->TargetPreposition = "changed";
  EXPECT_EQ(EntryTreeText(copy), tree);

  copy.Clear();
  EXPECT_EQ(copy.Headword, "dom");
  EXPECT_EQ(copy.Index, 42);
  EXPECT_EQ(copy.OptionByte, 7);
  // The false set on the source has come through both Assign and Clear.
  EXPECT_FALSE(copy.PassesMask);
  EXPECT_EQ(copy.Subrecords.Count(), 0);
  EXPECT_EQ(copy.Phrases.Count(), 0);
}

TEST(EntryModel, SubrecordWordClass) {
  EntryDictionary d(4, kEnglish, kPolish);
  TTransSlownikSlowo entry;
  // The code in the line is not the word class number: "#6" has class 1 for English and "#1" does
  // not.
  entry.Parse("run_#6 biec #1 bieg", false, d);
  ASSERT_EQ(entry.Subrecords.Count(), 2);
  EXPECT_TRUE(entry.Subrecords.GetItem(0)->HasWordClass(1, kEnglish));
  EXPECT_FALSE(entry.Subrecords.GetItem(1)->HasWordClass(1, kEnglish));
}

}  // namespace
}  // namespace vrk
