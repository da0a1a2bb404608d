/*
 * Checks how category lists and collocation lines are prepared for matching and then queried.
 * Categories are expanded first, and the expanded object is what collocation patterns are resolved
 * against. Preparation rewrites the lines of a headword list that several dictionary objects can
 * share, so many cases compare the lines themselves, run a step twice, or attach a second object
 * to the same list. The look-ups then read whatever lines the list holds at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/dictionaries/category_dictionary.h"
#include "engine/dictionaries/collocation_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "kind_test_support.h"

namespace vrk {
namespace {

using testing_support::FillList;
using testing_support::KindDictionary;

constexpr int kPolish = 0, kEnglish = 1;

// The last three arguments are the same as those given to the second category dictionary that a
// test below attaches to this list.
class Categories : public KindDictionary<TTransSlownikKategorii> {
 public:
  explicit Categories(const std::vector<std::string>& utf8Lines)
      : KindDictionary(kKindCategories, kEnglish, kPolish, utf8Lines, 4, kEnglish, kEnglish) {}
};

class Collocations : public KindDictionary<TTransSlownikKolokacji> {
 public:
  explicit Collocations(const std::vector<std::string>& utf8Lines)
      : KindDictionary(kKindCollocations1, kEnglish, kPolish, utf8Lines, 4, kEnglish, kPolish) {}
};

TEST(CategoryDictionary, ReferencesExpandInPlace) {
  // pet$ shows what is left alone: unknown$ has no line here and a bare $ names no category. self$
  // refers to itself and is replaced once, so one,self$ becomes one,one,self$ and the expansion
  // still ends.
  Categories c({"animal$=dog,cat,bird$", "bird$=sparrow,owl", "a$=x,b$", "b$=y,a$", "pet$=cat,unknown$,$,fish",
                "self$=one,self$", "deep$=animal$,stone"});
  c.Object.ExpandCategories();
  EXPECT_EQ(c.Object.Values("animal$"), "dog,cat,sparrow,owl");
  EXPECT_EQ(c.Object.Values("bird$"), "sparrow,owl");
  // Categories that refer to each other expand each other once per line.
  EXPECT_EQ(c.Object.Values("a$"), "x,y,x,b$");
  // The text is longer than that of a$ because a$ is already expanded: y,a$ turns into y,x,y,x,b$,
  // and one replacement of b$ by y,a$ gives y,x,y,x,y,a$.
  EXPECT_EQ(c.Object.Values("b$"), "y,x,y,x,y,a$");
  EXPECT_EQ(c.Object.Values("pet$"), "cat,unknown$,$,fish");
  EXPECT_EQ(c.Object.Values("self$"), "one,one,self$");
  EXPECT_EQ(c.Object.Values("deep$"), "dog,cat,sparrow,owl,stone");
  EXPECT_EQ(c.Object.Values("none$"), "");
}

TEST(CategoryDictionary, HasValueComparesExactly) {
  // Whole items are compared, case included, so ca and Cat both miss. bird$ is no longer an item
  // of animal$ once its members have replaced it, and an empty text is no value of a category
  // without items.
  Categories c({"animal$=dog,cat,bird$", "bird$=sparrow,owl", "empty$="});
  c.Object.ExpandCategories();
  struct Case {
    std::string value, key;
    bool result;
  } cases[] = {
      {"cat", "animal$", true},  {"Cat", "animal$", false}, {"owl", "animal$", true}, {"ca", "animal$", false},
      {"bird$", "animal$", false}, {"dog", "bird$", false},  {"cat", "plant$", false}, {"", "empty$", false},
  };
  for (const auto& x : cases) EXPECT_EQ(c.Object.HasValue(x.value, x.key), x.result) << x.value << " in " << x.key;
}

// The answers follow the lines: the expansion, a new load and a value that
// spans two items.
TEST(CategoryDictionary, HasValueFollowsTheLines) {
  Categories c({"animal$=dog,cat,bird$", "bird$=sparrow,owl"});
  EXPECT_FALSE(c.Object.HasValue("owl", "animal$"));
  EXPECT_TRUE(c.Object.HasValue("bird$", "animal$"));
  c.Object.ExpandCategories();
  EXPECT_TRUE(c.Object.HasValue("owl", "animal$"));
  EXPECT_FALSE(c.Object.HasValue("bird$", "animal$"));
  // A match may run over a comma, but it may not stop inside an item, as the miss on ca in the
  // test above shows.
  EXPECT_TRUE(c.Object.HasValue("dog,cat", "animal$"));
  FillList(c.List, kKindCategories, kEnglish, kEnglish, {"animal$=horse"});
  EXPECT_FALSE(c.Object.HasValue("dog", "animal$"));
  EXPECT_TRUE(c.Object.HasValue("horse", "animal$"));
  EXPECT_FALSE(c.Object.HasValue("owl", "bird$"));
}

// The shared lists are prepared once per load: a second preparation, by
// this object or another subset's, leaves the lines as they are.
TEST(CategoryDictionary, PreparedOncePerLoad) {
  // These two categories refer to each other, so references remain after the expansion and a
  // second pass would lengthen the lines again. With lists that expand fully, a repeated pass
  // would go unnoticed.
  const std::vector<std::string> source = {"a$=x,b$", "b$=y,a$"};
  Categories c(source);
  c.Object.ExpandCategories();
  const std::vector<std::string> once = c.Lines();
  TTransSlownikKategorii other(4, kEnglish, kEnglish);
  other.LineCoded = true;
  other.SetHeadwordList(&c.List);
  other.ExpandCategories();
  c.Object.ExpandCategories();
  EXPECT_EQ(c.Lines(), once);
  // Loaded again, the lines are prepared again.
  FillList(c.List, kKindCategories, kEnglish, kEnglish, source);
  EXPECT_EQ(c.Object.Values("a$"), "x,b$");
  // Both objects have expanded this list before, yet the reload makes the work due again.
  other.ExpandCategories();
  EXPECT_EQ(c.Lines(), once);
  // The object's flag skips the preparation.
  FillList(c.List, kKindCategories, kEnglish, kEnglish, source);
  c.Object.CategoriesPrepared = true;
  c.Object.ExpandCategories();
  EXPECT_EQ(c.Object.Values("a$"), "x,b$");
}

TEST(CollocationDictionary, LinesAreNormalised) {
  // A | is turned into a comma and spaces around a comma go. fast,very slowly shares no word at
  // either end and stays as it is, and so does a line without commas.
  struct Case {
    std::string line, normalised;
  } cases[] = {
      {"take_ part in = brać udział", "take_ part in = brać udział"},
      // Shared leading words move into the prefix, shared trailing words into the tail.
      {"give_ up smoking,up drinking = rzucić", "give_ up smoking,drinking = rzucić"},
      {"go_ to bed,to school = iść", "go_ to bed,school = iść"},
      {"put_ on coat,off coat = x", "put_ on,off coat = x"},
      {"see_ a,b c = x", "see_ a,b c = x"},
      {"run_ fast,very slowly = biec", "run_ fast,very slowly = biec"},
      {"get_ sb|sth = dostać", "get_ sb,sth = dostać"},
      {"make_ sb , sth = zrobić", "make_ sb,sth = zrobić"},
      {"no_ commas here", "no_ commas here"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EngineToUtf8(NormaliseCollocationLine(Utf8ToEngine(c.line))), c.normalised) << c.line;
}

TEST(CollocationDictionary, AlternativesSplitOff) {
  // The line keeps the alternative asked for and the others move to the second line, whatever
  // their order; a,sb,c leaves a,c together. The word must be a whole alternative with another
  // beside it, so sbx,y and a lone sb give no split.
  struct Case {
    std::string line, word;
    bool split;
    std::string kept, splitOff;
  } cases[] = {
      {"give_ sb,sth back = oddać", "sb", true, "give_ sb back = oddać", "give_ sth back = oddać"},
      {"give_ sth,sb back = oddać", "sb", true, "give_ sb back = oddać", "give_ sth back = oddać"},
      {"give_ a,sb,c back = x", "sb", true, "give_ sb back = x", "give_ a,c back = x"},
      {"give_ sb back = x", "sb", false, "give_ sb back = x", ""},
      {"give_ sbx,y = x", "sb", false, "give_ sbx,y = x", ""},
      {"at_ time$,sth = o", "time$", true, "at_ time$ = o", "at_ sth = o"},
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    // The old text shows that the output is cleared when nothing is split off.
    std::string off = "old";
    EXPECT_EQ(SplitOffAlternative(line, c.word, off), c.split) << c.line;
    EXPECT_EQ(line, c.kept) << c.line;
    EXPECT_EQ(off, c.splitOff) << c.line;
  }
}

TEST(CollocationDictionary, SplitGivesOneCollocationPerLine) {
  // Each piece between semicolons gets the headword take_, and the empty piece from ;; is dropped.
  // Headwords come out in order, while the take_ lines keep the order of their pieces.
  Collocations c({"take_ part in = brać udział; place = mieć miejsce;; care of sb = zająć się",
                  "give_ sb,sth back = oddać", "zoo_ visit = zwiedzić"});
  c.Object.SplitCollocationLines();
  const std::vector<std::string> split = {
      "give_ sb back = oddać",         "give_ sth back = oddać",         "take_ part in = brać udział",
      "take_ place = mieć miejsce",    "take_ care of sb = zająć się",   "zoo_ visit = zwiedzić",
  };
  EXPECT_EQ(c.Lines(), split);
  // Run again, by this object or another over the same list: no change.
  c.Object.SplitCollocationLines();
  TTransSlownikKolokacji other(4, kEnglish, kPolish);
  other.LineCoded = true;
  other.SetHeadwordList(&c.List);
  other.SplitCollocationLines();
  EXPECT_EQ(c.Lines(), split);
}

// Subsets prepared at once by two threads split the shared lines once.
TEST(CollocationDictionary, ConcurrentPreparationsSplitOnce) {
  std::vector<std::string> source;
  // Each line yields four: a, c, and sb,sth e split in two. Starting at 1000 keeps the numbers at
  // four digits, so text order equals number order and w1000_ comes first.
  for (int i = 0; i < 200; ++i) source.push_back("w" + std::to_string(1000 + i) + "_ a = b; c = d; sb,sth e = f");
  Collocations c(source);
  TTransSlownikKolokacji other(4, kEnglish, kPolish);
  other.LineCoded = true;
  other.SetHeadwordList(&c.List);
  std::thread t([&] { other.SplitCollocationLines(); });
  c.Object.SplitCollocationLines();
  // The checks read the list without a lock of their own, so both preparations must have ended by
  // then.
  t.join();
  EXPECT_EQ(c.List.Count(), 4 * 200);
  EXPECT_EQ(c.Lines()[3], "w1000_ sth e = f");
}

TEST(CollocationDictionary, CategoriesAreResolvedInPatterns) {
  Categories categories({"food$=bread,ice cream,{x}", "animal$=dog,bird$", "bird$=owl", "empty$="});
  categories.Object.ExpandCategories();
  // Placeholders stay as they are.
  Collocations c({"count_ cipher$ ordinal$ = liczyć", "eat_ food$ = jeść food$", "feed_ animal$|sb$ = karmić",
                  "have_ unknown$ time$ $1 = mieć", "see_ empty$,x = widzieć"});
  c.Object.ResolveCategories(categories.Object);
  // Names before the = are replaced by their values, while food$ in the translation stays. The
  // space in ice cream becomes ‰, which keeps the value free of spaces, and {x} becomes <<x>>. An
  // unknown or empty category leaves xxxx.
  EXPECT_EQ(c.Lines(), (std::vector<std::string>{
                           "count_ cipher$ ordinal$ = liczyć",
                           "eat_ bread,ice‰cream,<<x>> = jeść food$",
                           "feed_ dog,owl|sb$ = karmić",
                           "have_ xxxx time$ $1 = mieć",
                           "see_ xxxx,x = widzieć",
                       }));
  const std::vector<std::string> resolved = c.Lines();
  c.Object.ResolveCategories(categories.Object);
  EXPECT_EQ(c.Lines(), resolved);
}

TEST(CollocationDictionary, FindCollocationsTakesEveryLineOfTheHeadword) {
  // taken_ must not come along when take is asked for. The lines stand in headword order with
  // make_ at 0, so the first take_ line has index 1.
  Collocations c({"take_ part in = brać udział", "take_ place = mieć miejsce", "taken_ aback = zaskoczony",
                  "make_ sb happy = uszczęśliwić"});
  int index = -1;
  ASSERT_TRUE(c.Object.FindCollocations("take", index));
  EXPECT_EQ(index, 1);
  ASSERT_EQ(c.Object.FoundCollocations.Count(), 2);
  EXPECT_EQ(c.Object.FoundCollocations.GetItem(0)->Elements, (std::vector<std::string>{"part", "in"}));
  EXPECT_EQ(EngineToUtf8(c.Object.FoundCollocations.GetItem(1)->Translation), "mieć miejsce");
  EXPECT_EQ(c.Object.CollocationAt(0).Headword, "make");
  // Out of range the last parsed collocation stays.
  EXPECT_EQ(c.Object.CollocationAt(9).Headword, "make");

  // A miss also empties the result of the earlier look-up.
  EXPECT_FALSE(c.Object.FindCollocations("fly", index));
  EXPECT_EQ(c.Object.FoundCollocations.Count(), 0);
}

}  // namespace
}  // namespace vrk
