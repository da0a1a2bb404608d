/*
 * Checks headword lookup over small dictionaries held in memory: exact finds and their relaxed
 * retries, nearest lines, text search with its result view, and the question whether a headword
 * may begin with a text. Options fills a query record and Find writes its outcome back into that
 * same record, so the tests read Query, Index and the pass bytes after the call. On a miss Index
 * holds the place where the query would stand in the sorted lines. While search results are shown,
 * Count, HeadwordAt and FindWord work on the result lines, so the order of SearchText,
 * ShowSearchResults and the checks matters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/dictionaries/search_options.h"
#include "engine/foundations/engine_text.h"
#include "entry_test_support.h"

namespace vrk {
namespace {

using testing_support::LookupDictionary;

constexpr int kPolish = 0, kEnglish = 1, kFrench = 2, kGerman = 3, kRussian = 6;
constexpr int kMain = 0, kData1 = 12;

// Converts the query to engine text before it fills the record. The settings are plain ints so
// that the case tables can hold them; they are narrowed here, the three pass settings to a byte
// and flags to 16 bits, so a larger value would lose its upper bits.
TZnajdzOpcje Options(std::string_view utf8Query, int allowLowerFirst, int lowerFirst, int lowerAll, int flags = 0) {
  TZnajdzOpcje o;
  InitFindOptionsEx(Utf8ToEngine(utf8Query), static_cast<std::uint8_t>(allowLowerFirst),
                    static_cast<std::uint8_t>(lowerFirst), static_cast<std::uint8_t>(lowerAll),
                    static_cast<std::uint16_t>(flags), 0, 0, o);
  return o;
}

// A hit replaces Query with the headword of the line found, while a miss leaves it as typed. The
// out bytes name the pass that hit: with lowerAll set, "House" is already found by lowering its
// first letter and gives 1/0, while "HOUSE" needs all letters lowered and gives 0/1. "Ant" misses
// at index 0 because it sorts before "apple".
TEST(HeadwordLookup, RelaxedPassesSetTheOutBytes) {
  LookupDictionary d(kMain, kEnglish, kPolish,
                     {"apple_#1 jabłko", "house_#1 dom", "mouse_#1 mysz", "zoo_#1 zoo"});
  struct Case {
    std::string query;
    int allowLowerFirst, lowerFirst, lowerAll, flags;
    bool found;
    std::string headword;
    int index, lowerFirstOut, lowerAllOut;
  } cases[] = {
      {"house", 0, 0, 0, 0, true, "house", 1, 0, 0},
      {"House", 0, 0, 0, 0, false, "House", 1, 0, 0},  // no pass byte: exact only
      {"House", 1, 0, 0, 0, true, "house", 1, 0, 0},   // lowering allowed: LowerFirst stays 0
      {"House", 0, 0, 1, 0, true, "house", 1, 1, 0},   // pass 2 already finds it
      {"House", 0, 1, 0, 0, true, "house", 1, 1, 0},
      {"HOUSE", 0, 0, 1, 0, true, "house", 1, 0, 1},   // pass 3
      {"HOUSE", 1, 0, 0, 0, false, "HOUSE", 1, 0, 0},  // pass 2 only lowers the first letter
      {"Zoo", 1, 0, 0, 0, true, "zoo", 3, 0, 0},
      {"ZOO", 0, 0, 1, 0, true, "zoo", 3, 0, 1},       // after the last line: walks from it
      {"Apple", 1, 0, 0, 0, true, "apple", 0, 0, 0},
      {"Ant", 1, 0, 0, 0, false, "Ant", 0, 0, 0},
  };
  for (const auto& c : cases) {
    TZnajdzOpcje o = Options(c.query, c.allowLowerFirst, c.lowerFirst, c.lowerAll, c.flags);
    EXPECT_EQ(d.Object.Find(o), c.found) << c.query;
    EXPECT_EQ(EngineToUtf8(o.Query), c.headword) << c.query;
    EXPECT_EQ(o.Index, c.index) << c.query;
    EXPECT_EQ(o.LowerFirst, c.lowerFirstOut) << c.query;
    EXPECT_EQ(o.LowerAll, c.lowerAllOut) << c.query;
  }
}

// Flag value 2 turns on the search without accents. Whether such a hit counts is then decided by
// the language: French takes it and English refuses it.
TEST(HeadwordLookup, AccentRelaxationsAndTheAcceptanceTest) {
  LookupDictionary french(kMain, kFrench, kPolish, {"élève_#0 uczeń", "Œuvre_#0 dzieło"});
  TZnajdzOpcje o = Options("eleve", 0, 0, 0, 2);  // fold accents; French accepts after folding
  EXPECT_TRUE(french.Object.Find(o));
  EXPECT_EQ(o.Query, Utf8ToEngine("élève"));
  o = Options("Oeuvre", 0, 0, 0, 2);  // the ligature counts as its two letters
  EXPECT_TRUE(french.Object.Find(o));
  EXPECT_EQ(o.Query, Utf8ToEngine("Œuvre"));

  // English accepts no folded hit: the relaxed pass finds the line, the test
  // refuses it, the query comes back as given and the index stays on it.
  LookupDictionary english(kMain, kEnglish, kPolish, {"cafe_#1 kawiarnia", "café_#1 kawiarnia", "cat_#1 kot"});
  // "cafè" matches neither line exactly, but equals both "cafe" and "café" once accents are
  // dropped.
  o = Options("cafè", 0, 0, 1, 2);
  EXPECT_FALSE(english.Object.Find(o));
  EXPECT_EQ(o.Query, Utf8ToEngine("cafè"));
  EXPECT_EQ(o.Index, english.Object.FoundIndex);
  // Either of the two lines is a valid landing place, so the test fixes only the range and that
  // the record agrees with FoundIndex.
  EXPECT_TRUE(InRange(o.Index, 0, 1));
  // LowerAll went in as 1; a refused hit must clear it, or the caller would take the query for one
  // found in lower case.
  EXPECT_EQ(o.LowerAll, 0);
}

TEST(HeadwordLookup, TheTailAfter247IsHandedBack) {
  LookupDictionary d(kMain, kEnglish, kPolish, {"house_#1 dom", "word_#1 słowo"});
  TZnajdzOpcje o = Options("word÷xyz", 0, 0, 0);
  EXPECT_TRUE(d.Object.Find(o));
  EXPECT_EQ(EngineToUtf8(o.Query), "word");
  EXPECT_EQ(EngineToUtf8(o.Tail), "÷xyz");
  o = Options("wort÷xyz", 0, 0, 0);
  // A marker value shows that a miss does not write Tail. A hit would have replaced it with the
  // text from the dividing sign on.
  o.Tail = "kept";
  EXPECT_FALSE(d.Object.Find(o));
  EXPECT_EQ(EngineToUtf8(o.Query), "wort÷xyz");
  EXPECT_EQ(o.Tail, "kept");
  o = Options("÷word", 0, 0, 0);  // a 247 at the start does not split
  EXPECT_FALSE(d.Object.Find(o));
  EXPECT_EQ(EngineToUtf8(o.Query), "÷word");
}

TEST(HeadwordLookup, GermanUmlautRetry) {
  LookupDictionary d(kMain, kGerman, kPolish, {"Mufti_#0 mufti", "Müller_#0 młynarz", "Mund_#0 usta"});
  TZnajdzOpcje o = Options("Mueller", 0, 0, 0, 8);
  EXPECT_TRUE(d.Object.Find(o));
  EXPECT_EQ(EngineToUtf8(o.Query), "Müller");
  EXPECT_EQ(o.Index, 1);
  o = Options("Mueller", 0, 0, 0, 0);  // without bit 3 no retry
  EXPECT_FALSE(d.Object.Find(o));

  // This lookup without the retry gives the reference index. A retry that also fails must bring
  // back both the typed query and this index, not those of the respelt word.
  TZnajdzOpcje first = Options("Muetze", 0, 0, 0, 0);
  d.Object.Find(first);
  o = Options("Muetze", 0, 0, 0, 8);
  EXPECT_FALSE(d.Object.Find(o));
  EXPECT_EQ(EngineToUtf8(o.Query), "Muetze");
  EXPECT_EQ(o.Index, first.Index);
}

// The first two headwords differ only in which vowel carries the accent. Each is asked for in
// turn, so a search that stopped at the first line with the same letters would fail one of the
// two.
TEST(HeadwordLookup, RussianPrefersTheLineSpeltAsTheQuery) {
  LookupDictionary d(kMain, kRussian, kPolish, {"zámok_0 zamek", "zamók_0 zamek błyskawiczny", "zima_0 zima"});
  for (const std::string q : {"zamók", "zámok"}) {
    TZnajdzOpcje o = Options(q, 0, 0, 0);
    EXPECT_TRUE(d.Object.Find(o)) << q;
    EXPECT_EQ(EngineToUtf8(o.Query), q);
    EXPECT_EQ(EngineToUtf8(d.Object.HeadwordAt(o.Index)), q);
  }
}

TEST(HeadwordLookup, EmptyDictionaryAndEmptyQuery) {
  LookupDictionary empty(kMain, kEnglish, kPolish, {});
  TZnajdzOpcje o = Options("house", 1, 1, 1);
  // Stale values are planted in Index and index to show that a miss writes them: Find sets 0 and
  // FindOrNearest sets -1, the latter meaning that there is no line to show.
  o.Index = 5;
  EXPECT_FALSE(empty.Object.Find(o));
  EXPECT_EQ(o.Index, 0);
  int index = 7;
  EXPECT_FALSE(empty.Object.FindOrNearest(o, index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(empty.Object.IndexOfLetter("b"), -1);
  EXPECT_EQ(empty.Object.HeadwordAt(0), "");
  EXPECT_EQ(empty.Object.GetBody(0), "");

  LookupDictionary d(kMain, kEnglish, kPolish, {"house_#1 dom"});
  // Even with every relaxation allowed, an empty query must not match the first line.
  o = Options("", 1, 1, 1);
  EXPECT_FALSE(d.Object.Find(o));
  EXPECT_EQ(o.Index, 0);
}

// Contrasts two kinds of miss. FindWord reports the insertion place, so "cot" gives 3, between
// "cat" and "house", and "zz" gives 7, the line count. FindOrNearest reports a line only if that
// line begins with the query, and returns true only for an exact find.
TEST(HeadwordLookup, FindWordNearestAndLetters) {
  LookupDictionary d(kData1, kEnglish, kPolish,
                     {"apple_x", "bath_x", "cat_x", "house_x", "household_x", "housing_x", "zebra_x"});
  struct Case {
    std::string word;
    bool found;
    int index;
  } words[] = {{"cat", true, 2}, {"cot", false, 3}, {"aardvark", false, 0}, {"zz", false, 7}};
  for (const auto& c : words) {
    int index = -5;
    EXPECT_EQ(d.Object.FindWord(Utf8ToEngine(c.word), index), c.found) << c.word;
    EXPECT_EQ(index, c.index) << c.word;
  }
  // "househ" and "housef" would both stand at 4, before "household". Only the first is a beginning
  // of that line, so the second gives -1. The query text stays as typed in each row, also where
  // brackets were ignored for the search.
  struct Nearest {
    std::string query;
    int index;
    std::string query_after;
  } nearest[] = {
      {"hous", 3, "hous"},       // the first line that begins with it
      {"househ", 4, "househ"},
      {"housef", -1, "housef"},  // sorts between two lines and begins neither
      {"(hous)", 3, "(hous)"},   // a prefix once stripped of non-letters
      {"house", 3, "house"},     // found: true
      {"zzz", -1, "zzz"},
  };
  for (const auto& c : nearest) {
    TZnajdzOpcje o = Options(c.query, 0, 0, 0);
    int index = 99;
    EXPECT_EQ(d.Object.FindOrNearest(o, index), c.query == "house") << c.query;
    EXPECT_EQ(index, c.index) << c.query;
    EXPECT_EQ(EngineToUtf8(o.Query), c.query_after) << c.query;
  }
  EXPECT_EQ(d.Object.IndexOfLetter("a"), 0);
  EXPECT_EQ(d.Object.IndexOfLetter("A"), 0);
  EXPECT_EQ(d.Object.IndexOfLetter("h"), 3);
  EXPECT_EQ(d.Object.IndexOfLetter("d"), 3);  // no headword of the letter: where it would stand
}

TEST(HeadwordLookup, LinesBodiesAndEntryTexts) {
  LookupDictionary d(kMain, kEnglish, kPolish, {"castle {UK}_#1 zamek ", "house_ #1 dom"});
  EXPECT_EQ(d.Object.Count(), 2);
  EXPECT_EQ(d.Object.HeadwordAt(0), "castle");  // the cut set of en-pl
  EXPECT_EQ(EngineToUtf8(d.Object.GetBody(0)), "#1 zamek");
  std::string text;
  d.Object.GetEntryTextAt(1, text);
  EXPECT_EQ(text, " #1 dom");
  d.Object.GetEntryTextAt(2, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(d.Object.HeadwordAt(-1), "");
  std::string stored, plain;
  d.List.GetStoredLine(1, stored);
  d.Object.DecodeLine(stored, plain);
  EXPECT_EQ(plain, "house_ #1 dom");
  std::string again;
  // Encoding the decoded line must give the stored bytes again; an edited line can then be written
  // back in the same form.
  d.Object.EncodeLine(plain, again);
  EXPECT_EQ(again, stored);
}

// A plain pattern may match inside a headword: "ho" finds "cat at home" through "home". With whole
// words "at" matches only the middle word of that headword, not "cat" or "bath". An empty pattern
// finds nothing rather than everything.
TEST(HeadwordLookup, TextSearchFillsTheResults) {
  LookupDictionary d(kData1, kEnglish, kPolish,
                     {"bath_x", "cat_x", "cat at home_x", "house_x", "House party_x", "hut_x"});
  struct Case {
    std::string pattern;
    bool wholeWords, caseSensitive;
    std::vector<std::string> headwords;
  } cases[] = {
      {"Hou*", false, false, {"house", "House party"}},
      {"Hou*", false, true, {"House party"}},
      {"?at", false, false, {"bath", "cat", "cat at home"}},
      {"at", true, false, {"cat at home"}},
      {"ho", false, false, {"cat at home", "house", "House party"}},
      {"ho", true, false, {}},
      {"", false, false, {}},
      {"h?t", true, false, {"hut"}},
  };
  for (const auto& c : cases) {
    // From the second row on, the previous results are still shown here. The search must
    // nevertheless run over the full list, or "?at" would find nothing among the "Hou*" results.
    const int n = d.Object.SearchText(Utf8ToEngine(c.pattern), c.wholeWords, c.caseSensitive);
    EXPECT_EQ(n, static_cast<int>(c.headwords.size())) << c.pattern;
    // A search switches the view back to the full list, so the results must be shown anew after
    // each one.
    d.Object.ShowSearchResults(true);
    std::vector<std::string> shown;
    for (int i = 0; i < d.Object.Count(); ++i) shown.push_back(EngineToUtf8(d.Object.HeadwordAt(i)));
    EXPECT_EQ(shown, c.headwords) << c.pattern;
    if (!c.headwords.empty()) {
      int index = -1;
      EXPECT_TRUE(d.Object.FindWord(Utf8ToEngine(c.headwords.back()), index)) << c.pattern;
      EXPECT_EQ(index, n - 1) << c.pattern;
    }
  }
  EXPECT_TRUE(d.Object.SearchShown);
  EXPECT_EQ(d.Object.SearchTextW(u"Hou*", false, false), 2);  // searches the full list
  EXPECT_FALSE(d.Object.SearchShown);
  EXPECT_EQ(d.Object.Count(), 6);
}

TEST(HeadwordLookup, TrimmingAndSwitchingTheView) {
  std::vector<std::string> lines;
  // Numbers from 10000 on have five digits each, so text order equals number order, from w10000 to
  // w11004.
  for (int i = 0; i < 1005; ++i) lines.push_back("w" + std::to_string(10000 + i) + "_x");
  LookupDictionary d(kData1, kEnglish, kPolish, lines);
  d.Object.ShowSearchResults(false);  // never shown: the view stays
  EXPECT_EQ(d.Object.Count(), 1005);
  EXPECT_EQ(d.Object.SearchText("w", false, false), 1005);
  // Zero and negative amounts must leave the results alone.
  d.Object.TrimSearchResults(0);
  d.Object.TrimSearchResults(-3);
  d.Object.ShowSearchResults(true);
  EXPECT_EQ(d.Object.Count(), 1005);
  // Trimming drops lines from the end: 1005 less 5 leaves w10000 to w10999.
  d.Object.TrimSearchResults(5);
  EXPECT_EQ(d.Object.Count(), 1000);
  EXPECT_EQ(d.Object.HeadwordAt(999), "w10999");
  // An index cached for one view would name another line in the other, so switching the view must
  // reset it to -1.
  d.Object.CachedEntryIndex = 4;
  d.Object.ShowSearchResults(true);  // asked twice: hiding still returns to the full list
  d.Object.ShowSearchResults(false);
  EXPECT_EQ(d.Object.CachedEntryIndex, -1);
  EXPECT_EQ(d.Object.Count(), 1005);
  d.Object.ShowSearchResults(false);
  EXPECT_EQ(d.Object.Count(), 1005);
  d.Object.ShowSearchResults(true);
  // Asking for more than the 1000 results left must stop at zero, not go below it.
  d.Object.TrimSearchResults(5000);
  EXPECT_EQ(d.Object.Count(), 0);
}

// Objects of several subsets look words up in one shared list at once.
TEST(HeadwordLookup, ObjectsShareAListAcrossThreads) {
  std::vector<std::string> lines;
  for (int i = 0; i < 2000; ++i) lines.push_back("word" + std::to_string(100000 + i) + "_#1 x");
  LookupDictionary shared(kMain, kEnglish, kPolish, lines);
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // Each thread has its own dictionary object, and only the list is shared. The codec variant
      // is copied from the object that belongs to the list, since the lines can be decoded only
      // with the variant that coded them.
      testing_support::EntryDictionary own(kMain, kEnglish, kPolish);
      own.LineCoded = true;
      own.CodecVariant = shared.Object.CodecVariant;
      own.SetHeadwordList(&shared.List);
      // Thread t takes every third line from t on, so threads 0 to 2 cover the whole list and
      // thread 3 repeats lines of thread 0 while that one may be reading them.
      for (int i = t; i < 2000; i += 3) {
        TZnajdzOpcje o = Options("Word" + std::to_string(100000 + i), 1, 0, 0);
        if (!own.Find(o) || o.Index != i || o.Query != "word" + std::to_string(100000 + i)) ++wrong;
      }
    });
  }
  // The threads use shared and wrong by reference, so they must end before the counter is read and
  // before these leave scope.
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
}

// Whether a headword may begin with a text: false only where no line does,
// in any case; a line whose start is not plain letters may begin so; the
// answers asked again are the same, and a changed list is read afresh.
TEST(HeadwordLookup, MayBeginHeadwordAnswersFromTheSortedLines) {
  // "of " is answered by "of course", but "off " by no line. "in front of " fails because that
  // headword ends without the blank, and "lot " because "a lot" holds the word but does not begin
  // with it.
  LookupDictionary d(kMain, kEnglish, kPolish,
                     {"a lot_#0 dużo", "bank_#1 bank", "by and large_#0 ogólnie", "cat_#1 kot", "dog_#1 pies",
                      "egg_#1 jajko", "house_#1 dom", "hut_#1 chata", "in_#0 w", "in front of_#0 przed",
                      "inner_#2 wewnętrzny", "of course_#0 oczywiście", "over_#0 ponad", "past_#1 przeszłość",
                      "pen_#1 pióro", "résumé_#1 życiorys", "sun_#1 słońce", "tea_#1 herbata", "zoo_#1 zoo"});
  const struct Case {
    std::string text;
    bool may;
  } cases[] = {
      {"in ", true},    {"In ", true},     {"IN FRONT", true}, {"in front of ", false}, {"inn", true},
      {"of ", true},    {"off ", false},   {"by the ", false}, {"a lot", true},         {"lot ", false},
      {"zoo ", false},  {"resume ", true}, {"house ", false},  {"zz", false},           {"aa", false},
  };
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) EXPECT_EQ(d.Object.MayBeginHeadword(c.text), c.may) << c.text << " round " << round;

  int index = 0;
  // The miss supplies the insertion index, which keeps the list sorted when the new line goes in
  // there.
  EXPECT_FALSE(d.Object.FindWord("house party", index));
  std::string stored;
  d.Object.EncodeLine(Utf8ToEngine("house party_#1 impreza"), stored);
  // The line goes straight into the list, not through the dictionary object. The object must
  // notice the change itself, or its earlier "no" for "house " would stand.
  d.List.Insert(index, stored);
  EXPECT_TRUE(d.Object.FindWord("house party", index));
  EXPECT_TRUE(d.Object.MayBeginHeadword("house "));
}

}  // namespace
}  // namespace vrk
