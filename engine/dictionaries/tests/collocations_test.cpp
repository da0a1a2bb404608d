/*
 * Checks how one collocation line is taken apart into headword, pattern elements, translation,
 * note and tags, and how a list of such records grows and shrinks. Parsing works on engine-encoded
 * text, so the UTF-8 samples are converted before the call and the expected texts with accents
 * before the comparison.
 */
#include "engine/dictionaries/collocations.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

TEST(Collocations, ParsesALine) {
  // The act_ line shows the fields being sorted out: as if stays one element, S and {ugs} go to
  // the tags in angle brackets, and fam. becomes the abbreviation. A line without = gets an empty
  // translation.
  struct Case {
    std::string line;
    std::string headword, abbreviation;
    std::vector<std::string> elements;
    std::string translation, note, tags;
  } cases[] = {
      {"take_care of vt = dbać o", "take", "", {"care", "of"}, "dbać o", "", "<vt>"},
      {"take_W sth = wziąć {coś}", "take", "", {"W:sth"}, "wziąć", "{coś}", ""},
      {"look_WW a b out of = x", "look", "", {"W:a b", "out of"}, "x", "", ""},
      {"act_as if S {ugs} fam. = udawać", "act", "fam.", {"as if"}, "udawać", "", "<S><{ugs}>"},
      {"geben_DD {dat} $1 sth = dać", "geben", "", {"DC", "D", "{dat}", "$1 sth"}, "dać", "", ""},
      {"go_$1 = iść", "go", "", {"$1"}, "iść", "", ""},
      {"a_x|y , z = b", "a", "", {"x,y,z"}, "b", "", ""},
      {"word rest here", "word", "", {"rest", "here"}, "", "", ""},
      {"  lone  ", "lone", "", {}, "", "", ""},
      {"w_W", "w", "", {"W"}, "", "", ""},
  };
  for (const auto& c : cases) {
    TKolokacja k;
    k.Parse(Utf8ToEngine(c.line));
    SCOPED_TRACE(c.line);
    EXPECT_EQ(k.Headword, Utf8ToEngine(c.headword));
    EXPECT_EQ(k.Abbreviation, c.abbreviation);
    EXPECT_EQ(k.Elements, c.elements);
    EXPECT_EQ(k.Translation, Utf8ToEngine(c.translation));
    EXPECT_EQ(k.TranslationNote, Utf8ToEngine(c.note));
    EXPECT_EQ(k.Tags, c.tags);
  }
}

TEST(Collocations, ParseClearsTheOldFields) {
  TKolokacja k;
  k.Parse("take_care vt = dbać {x}"_w);
  // This line has no tag, translation or note, so a value left from the first parse would show.
  k.Parse("go_home");
  EXPECT_EQ(k.Headword, "go");
  EXPECT_EQ(k.Elements, std::vector<std::string>{"home"});
  EXPECT_TRUE(k.Translation.empty());
  EXPECT_TRUE(k.TranslationNote.empty());
  EXPECT_TRUE(k.Tags.empty());
}

TEST(Collocations, ListOperations) {
  TKolokacje list;
  EXPECT_EQ(list.GetItem(0), nullptr);
  EXPECT_EQ(list.Add(), 0);
  EXPECT_EQ(list.Add(), 1);
  list.GetItem(1)->Headword = "b";
  EXPECT_FALSE(list.Delete(2));
  // Deleting moves later items down, so the record set at 1 is now at 0.
  EXPECT_TRUE(list.Delete(0));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0)->Headword, "b");
  TKolokacja copy;
  copy.Assign(*list.GetItem(0));
  EXPECT_EQ(copy.Headword, "b");
}

}  // namespace
}  // namespace vrk
