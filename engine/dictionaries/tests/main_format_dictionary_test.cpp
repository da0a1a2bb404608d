/*
 * Checks main-format dictionaries from stored line to parsed entry and back: composing a line with
 * its references inlined, caching and sharing the parsed entry, editing, exporting, importing, and
 * keeping merge positions against a main dictionary. Main builds an object over sorted, coded
 * lines; User does so for the user kind and records the change reports. EntryLine gives the
 * composed text, while GetEntry and SharedEntry give it parsed. Edits rewrite the stored line and
 * may move it, so the tests read entries back through the object and look indexes up again after
 * an edit.
 */
#include "engine/dictionaries/main_format_dictionary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/entry_tree_text.h"
#include "engine/dictionaries/generic_entries.h"
#include "engine/dictionaries/main_format_syntax.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/text_scanning.h"
#include "kind_test_support.h"

namespace vrk {
namespace {

using testing_support::KindDictionary;
constexpr int kPolish = 0, kEnglish = 1, kFrench = 2, kGerman = 3, kItalian = 4;

// A main-format object of a kind over UTF-8 lines, with the entry syntax a
// dictionary set gives it.
class Main : public KindDictionary<TTransSlownikGlowny> {
 public:
  // The kind and the languages go in twice, first to fill the list and then to build the object
  // that reads it. The layout is used without a check, so the kind must have one. The entry syntax
  // is applied in the body, once the list is filled and attached.
  Main(int kind, int first, int second, const std::vector<std::string>& lines)
      : KindDictionary(kind, first, second, lines, kind, FileLayoutOfKind(kind)->CodecVariant, first, second, '_',
                       std::array<char, 4>{'#', ';', '\xD7', '$'}, "", std::array<CharSet, 5>{}) {
    ApplyEntrySyntax(Object, kind, first, second);
  }
};

class User : public Main {
 public:
  explicit User(const std::vector<std::string>& lines = {}) : Main(kKindUser, kPolish, kEnglish, lines) {
    // The callback holds this pointer, so a User must stay where it was built; a copy would report
    // into the original's Changes. It is set after the list is filled, so the starting lines are
    // not reported.
    Object.OnChange = [this](int kind, int index) { Changes.push_back({kind, index}); };
  }
  // Pairs of change kind and line index. The tests below see kind 0 for an addition, 1 for a
  // deleted entry and 2 for a changed or moved one.
  std::vector<std::pair<int, int>> Changes;
};

// A file that cannot be opened gives an empty list, not an error, so a test should check the count
// before it relies on the lines.
std::vector<std::string> FixtureLines(const std::string& name) {
  std::ifstream in(std::string(VRK_FIXTURES) + "/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> Utf8(const std::vector<std::string>& engine) {
  std::vector<std::string> lines;
  for (const auto& line : engine) lines.push_back(EngineToUtf8(line));
  return lines;
}

// The meanings of an entry as "code: meaning, meaning | code: ...".
std::string Outline(const TTransSlownikSlowo& entry) {
  // An entry with two sub-records gives "1: cat, tomcat | 8: purr", and one without sub-records
  // gives an empty string. The pieces are engine text, so the conversion to UTF-8 comes last.
  std::string s;
  for (int i = 0; i < entry.Subrecords.Count(); ++i) {
    const TTransSlownikPodrekord& sub = *entry.Subrecords.GetItem(i);
    s += (i ? " | " : "") + sub.Code + ":";
    for (int m = 0; m < sub.Meanings.Count(); ++m) s += (m ? ", " : " ") + sub.Meanings.GetItem(m)->GetText();
  }
  return EngineToUtf8(s);
}

// ---------------------------------------------------------------------------
// Composed lines

TEST(MainFormatDictionary, ReferencesAreInlinedOnce) {
  // A reference to a missing headword, such as "nic", or to the entry itself loses its "==" and
  // stays as a plain word, with ReferencesInlined false.
  struct Case {
    int first, second;
    std::vector<std::string> lines;
    std::string headword;
    std::string composed;  // blanks collapsed
    bool inlined;
  } cases[] = {
      // A cycle: b is inlined into a once; a met again stands as plain text.
      {kPolish, kEnglish, {"a_#0 x == b", "b_#0 y == a"}, "a", "a_#0 x y a", true},
      {kPolish, kEnglish, {"a_#0 == a"}, "a", "a_#0 a", false},
      // Polish: the target's code goes, the rest of the referring meaning
      // follows the first inlined sub-record, and a meaning qualifier is
      // repeated on every inlined meaning.
      {kPolish, kEnglish, {"kotek_#0 {adjposs} == kot, mały #1 x", "kot_#0 cat, tomcat #1 puss"}, "kotek",
       "kotek_#0 {adjposs} {adjposs} cat, {adjposs} tomcat , mały #1 {adjposs} puss #1 x", true},
      {kPolish, kEnglish, {"kotek_#0 == nic"}, "kotek", "kotek_#0 nic", false},
      // English: a first word ending in "=" refers; the body comes with its codes.
      {kEnglish, kPolish, {"colour_see= color", "color_#1 kolor #2 barwny"}, "colour", "colour_##1 kolor #2 barwny",
       true},
      // Phrase references take the sub-record of the referring code.
      {kEnglish, kPolish, {"go_#1 iść ×to go == to = walk", "walk_#1 chodzić #4 spacer"}, "go",
       "go_##1 iść ×to go chodzić", true},
      {kEnglish, kPolish, {"go_#42 == to = walk", "walk_#1 chodzić #4 spacer"}, "go", "go_##4 spacer #1 chodzić", true},
      // French: right after "_" or "#" the whole body comes; else without its first word.
      {kFrench, kPolish, {"chat_ == matou", "matou_#0 kocur"}, "chat", "chat_##0 kocur", true},
      {kFrench, kPolish, {"minou_#0 kotek, == matou", "matou_#0 kocur"}, "minou", "minou_#0 kotek, kocur", true},
      // Italian: the code 977 keeps the reference from being inlined.
      {kItalian, kPolish, {"ciao_#977 == salve", "salve_#0 cześć"}, "ciao", "ciao_#977 salve", false},
      {kItalian, kPolish, {"ciao_#X == salve", "salve_#0 cześć"}, "ciao", "ciao_###0 cześć", true},
      // German: the spelling notes of the inlined body go.
      {kGerman, kPolish, {"Kater_#0 == Katze, x", "Katze_#0 kot (nowa pisownia), kocur #1 y"}, "Kater",
       "Kater_#0 kot , kocur , x #1 y", true},
  };
  for (const auto& c : cases) {
    Main m(kKindMain, c.first, c.second, c.lines);
    int index = 0;
    // The builder sorts the lines, so the index must be looked up: "kotek" is given first but
    // stands after "kot". Without a find there would be no entry to compose, hence the ASSERT.
    ASSERT_TRUE(m.Object.FindWord(Utf8ToEngine(c.headword), index)) << c.headword;
    EXPECT_EQ(EngineToUtf8(CollapseSpaces(m.Object.EntryLine(index))), c.composed) << c.lines[0];
    // Read after EntryLine, because the flag tells whether composing that line inlined anything.
    EXPECT_EQ(m.Object.ReferencesInlined, c.inlined) << c.lines[0];
  }
}

TEST(MainFormatDictionary, EnglishVariantMarkers) {
  const std::vector<std::string> lines = {"lift_#1 winda ==%a = elevator #4 podnieść", "elevator_#1 dźwig #4 podnosić",
                                          "lorry_#1 ciężarówka ===%truck ×x ==%y"};
  Main m(kKindMain, kEnglish, kPolish, lines);
  // The program kind is kept outside the dictionary object and changes how a line is composed. It
  // must be set before EntryLine is called, and it is set back to the translator at the end so
  // that later tests do not run under the other kind.
  SetProgramKind(kProgramTranslator);
  // The noun sub-records of the variant are inlined behind the marker.
  EXPECT_EQ(EngineToUtf8(CollapseSpaces(m.Object.EntryLine(1))),
            "lift_##1 winda #*Ą ==%a = elevator #1 dźwig #4 podnieść");
  EXPECT_EQ(EngineToUtf8(CollapseSpaces(m.Object.EntryLine(2))),
            "lorry_##1 ciężarówka #*Ą ===%truck ×x (dialekt szkocki) = y");
  const TTransSlownikSlowo& lift = m.Object.GetEntry(1);
  // The four are "1 winda", the marker, "1 dźwig" from the variant, and the entry's own "4
  // podnieść". The variant's "4 podnosić" is left out.
  ASSERT_EQ(lift.Subrecords.Count(), 4);
  EXPECT_EQ(EngineToUtf8(lift.Subrecords.GetItem(1)->Marker), "==%a");
  // The page translators put the entry's own headword in its place.
  SetProgramKind(kProgramWebTranslator);
  // The same object and line as before, so a composed text kept from the other program kind would
  // show up here.
  EXPECT_EQ(EngineToUtf8(CollapseSpaces(m.Object.EntryLine(1))), "lift_##1 winda lift#4 podnieść");
  SetProgramKind(kProgramTranslator);
}

TEST(MainFormatDictionary, GetEntryCachesOneEntry) {
  Main m(kKindMain, kPolish, kEnglish, {"dom_#0 house", "kot_#0 cat"});
  // GetEntry returns a reference to the one cached entry. Its content may change with the next
  // call for another line, so a caller that needs an entry for longer should take SharedEntry.
  TTransSlownikSlowo& first = m.Object.GetEntry(0);
  EXPECT_EQ(m.Object.CachedEntryIndex, 0);
  EXPECT_EQ(first.Headword, "dom");
  EXPECT_EQ(first.Index, 0);
  // The change is made only in the parsed entry, not in the stored line. Reading "changed" again
  // therefore proves that no new parse took place.
  first.Headword = "changed";
  EXPECT_EQ(m.Object.GetEntry(0).Headword, "changed");  // the cached entry
  EXPECT_EQ(m.Object.GetEntry(5).Headword, "changed");  // outside: unchanged
  EXPECT_EQ(m.Object.GetEntry(1).Headword, "kot");
  EXPECT_EQ(m.Object.EntryLine(7), "");
  // Read from shown search results, the entry is that of the result line.
  ASSERT_EQ(m.Object.SearchText("kot", false, false), 1);
  m.Object.ShowSearchResults(true);
  EXPECT_EQ(m.Object.GetEntry(0).Headword, "kot");
  EXPECT_TRUE(m.Object.SearchShown);
}

TEST(MainFormatDictionary, SharedEntriesParseAsGetEntryAndFollowChanges) {
  const std::vector<std::string> lines = {"dom_#0 house, home ×dom towarowy = store #1 x", "kot_#0 cat == dom",
                                          "pies_#0 dog"};
  Main m(kKindMain, kPolish, kEnglish, lines);
  // Every line, with and without phrases, parses as GetEntry parses it.
  for (bool phrases : {false, true}) {
    // The setting changes on a live object, so entries parsed under the other value must not be
    // handed out again by either method.
    m.Object.HasPhrases = phrases;
    // Runs from -1 to 3 over three lines, so that an index on either side of the list must also
    // agree with GetEntry.
    for (int i = -1; i <= 3; ++i) {
      const std::shared_ptr<const TTransSlownikSlowo> shared = m.Object.SharedEntry(i);
      EXPECT_EQ(EntryTreeText(*shared), EntryTreeText(m.Object.GetEntry(i))) << i << " " << phrases;
      EXPECT_EQ(shared->Index, m.Object.GetEntry(i).Index) << i;
    }
  }
  // Readers of an unchanged line share one object.
  const auto first = m.Object.SharedEntry(1);
  EXPECT_EQ(m.Object.SharedEntry(1), first);
  EXPECT_NE(m.Object.SharedEntry(0), first);
  // Another thread gets its own object: reading an entry moves its lists'
  // current items.
  std::shared_ptr<const TTransSlownikSlowo> onOtherThread;
  // The join comes before onOtherThread is read, so the write and the read do not overlap.
  std::thread([&] { onOtherThread = m.Object.SharedEntry(1); }).join();
  EXPECT_NE(onOtherThread, first);
  EXPECT_EQ(EntryTreeText(*onOtherThread), EntryTreeText(*first));
  // A setting the parser reads gives a new parse.
  m.Object.HasPhrases = false;
  const auto withoutPhrases = m.Object.SharedEntry(0);
  EXPECT_EQ(withoutPhrases->Phrases.Count(), 0);
  m.Object.HasPhrases = true;
  EXPECT_EQ(m.Object.SharedEntry(0)->Phrases.Count(), 1);
  // So does a change of a line another line refers to.
  User u({"dom_#0 house", "kot_#0 cat == dom"});
  const auto userCat = u.Object.SharedEntry(1);
  ASSERT_TRUE(u.Object.SetMeaning(0, 0, 0, "", "", CharSet(), "cottage"));
  const auto edited = u.Object.SharedEntry(1);
  EXPECT_NE(edited, userCat);
  EXPECT_EQ(Outline(*userCat), "0: cat house");  // the old parse, for whoever still holds it
  EXPECT_EQ(Outline(*edited), "0: cat cottage");
  EXPECT_EQ(Outline(*edited), Outline(u.Object.GetEntry(1)));
}

// ---------------------------------------------------------------------------
// Editing

TEST(MainFormatDictionary, AddEntryAppendsMeaningsAndSubrecords) {
  // A meaning of the same word class joins the existing sub-record, as "tomcat" does, while "purr"
  // with class 1 opens one with code 8. For "home" the fifth argument is true, which puts it
  // before "house". The returned index holds only until the next insertion: "kot" is added at 0
  // and stands at 1 once "dom" is there.
  User u;
  EXPECT_EQ(u.Object.AddEntry("kot", "cat", "", "", false, "", false, false, CharSet(), 0), 0);
  EXPECT_EQ(u.Object.AddEntry("kot", "tomcat", "", "", false, "", false, false, CharSet(), 0), 0);
  EXPECT_EQ(u.Object.AddEntry("kot", "purr", "", "", false, "", true, false, CharSet(), 1), 0);
  EXPECT_EQ(u.Object.AddEntry("zebra", "zebra", "", "", false, "", false, false, CharSet(), 0), 1);  // sorts last
  EXPECT_EQ(u.Object.AddEntry("dom", "house", "", "", false, "", false, true, CharSet{7}, 0), 0);
  EXPECT_EQ(u.Object.AddEntry("dom", "home", "", "", true, "1", false, true, CharSet(), 0), 0);
  EXPECT_EQ(u.Object.Count(), 3);
  EXPECT_TRUE(u.Object.Modified);
  EXPECT_EQ(Outline(u.Object.GetEntry(1)), "1: cat, tomcat | 8: purr");
  EXPECT_EQ(Outline(u.Object.GetEntry(0)), "1: home, house");
  const TTransSlownikPodrekord& sub = *u.Object.GetEntry(0).Subrecords.GetItem(0);
  EXPECT_TRUE(sub.SUInfo.Forms);
  EXPECT_EQ(sub.SUInfo.Qualifier, "1");
  // "home" went in front, so the domain 7 given with "house" is now found at meaning 1. The empty
  // domain set given with "home" is stored as domain 0.
  EXPECT_TRUE(sub.Meanings.GetItem(1)->Domains.Contains(std::uint8_t{7}));
  EXPECT_TRUE(sub.Meanings.GetItem(0)->Domains.Contains(std::uint8_t{0}));
  // The quiet add is not reported.
  EXPECT_EQ(u.Changes, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}}));
}

TEST(MainFormatDictionary, QuickEntries) {
  User u;
  std::string text = "kot+r+cat;pies+x+dog";
  int added = -1;
  // The text is both input and result: parts that were added are removed and the others stay,
  // closed with a semicolon. Here "kot+r+cat" goes in, while "pies+x+dog" stays because "x" is no
  // letter of the Polish set.
  u.Object.AddQuickEntries(text, added, kPolish);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(text, "pies+x+dog;");
  EXPECT_EQ(Outline(u.Object.GetEntry(0)), "1: cat");
  EXPECT_EQ(u.Object.GetEntry(0).Subrecords.GetItem(0)->SUInfo.WordClass, 0);
  // The report carries -1 instead of the line of the added entry, so a listener cannot use it as
  // an index.
  EXPECT_EQ(u.Changes, (std::vector<std::pair<int, int>>{{0, -1}}));

  // Line breaks part the entries just as semicolons do, and empty parts vanish. A part without a
  // headword ("+n+x"), without a meaning ("a+n+") or with too few fields ("a+r") stays in the
  // text. The class letter is read by the language of the row.
  struct Case {
    std::string text;
    int language;
    int added;
    std::string left;
  } cases[] = {
      {"dom+v+to house\r\nbiec+v+run\n;;+n+x;a+n+", 1, 2, "+n+x;a+n+;"},
      {";;;", 0, 0, ""},
      {"Haus+s+house", 3, 1, ""},
      {"a+r", 0, 0, "a+r;"},
  };
  for (const auto& c : cases) {
    User v;
    std::string t = c.text;
    v.Object.AddQuickEntries(t, added, c.language);
    EXPECT_EQ(added, c.added) << c.text;
    EXPECT_EQ(t, c.left) << c.text;
    EXPECT_EQ(v.Object.Count(), c.added) << c.text;
  }
  EXPECT_EQ(QuickEntryLetters(7), "fimhnekdx");
  EXPECT_EQ(QuickEntryLetters(12), "rcpezmswn");
}

TEST(MainFormatDictionary, MeaningsAndEntriesChange) {
  // The indexes and outlines below rest on this fixture having five entries; the count check stops
  // the test at once if the file is absent.
  User u(FixtureLines("plen_user.txt"));
  ASSERT_EQ(u.Object.Count(), 5);
  int dom = 0;
  ASSERT_TRUE(u.Object.FindWord("dom", dom));
  // The three numbers are entry, sub-record and meaning. One of them is out of range in each call,
  // which must return false without a change or a report.
  EXPECT_FALSE(u.Object.SetMeaning(dom, 0, 5, "", "", CharSet(), "x"));
  EXPECT_FALSE(u.Object.SetMeaning(dom, 3, 0, "", "", CharSet(), "x"));
  EXPECT_FALSE(u.Object.SetMeaning(9, 0, 0, "", "", CharSet(), "x"));
  EXPECT_TRUE(u.Object.SetMeaningW(dom, 0, 1, "", "", CharSet(), u"household"));
  EXPECT_EQ(Outline(u.Object.GetEntry(dom)), "1: house, household | 8: to house");

  EXPECT_FALSE(u.Object.DeleteMeaning(dom, 2, 0));
  EXPECT_TRUE(u.Object.DeleteMeaning(dom, 1, 0));  // its sub-record goes with it
  EXPECT_EQ(Outline(u.Object.GetEntry(dom)), "1: house, household");
  int pies = 0;
  ASSERT_TRUE(u.Object.FindWord("pies", pies));
  // Removing the last meaning removes its sub-record but not the entry: the headword stays with an
  // empty body, stored as "pies _".
  EXPECT_TRUE(u.Object.DeleteMeaning(pies, 0, 0));
  EXPECT_EQ(Outline(u.Object.GetEntry(pies)), "");
  EXPECT_EQ(u.Lines()[static_cast<std::size_t>(pies)], "pies _");

  // Moving an entry under another headword, new or existing.
  const int moved = u.Object.ReplaceEntry(pies, "piesek");
  EXPECT_EQ(EngineToUtf8(u.Object.HeadwordAt(moved)), "piesek");
  int kot = 0;
  ASSERT_TRUE(u.Object.FindWord("kot", kot));
  // Moving onto an existing headword appends the sub-records. Two with the same code 1 stay apart
  // instead of having their meanings joined.
  const int merged = u.Object.ReplaceEntryW(kot, u"dom");
  EXPECT_EQ(Outline(u.Object.GetEntry(merged)), "1: house, household | 1: cat, tomcat");
  // With an index outside the list nothing is moved and the index comes back as given.
  EXPECT_EQ(u.Object.ReplaceEntry(17, "x"), 17);

  EXPECT_FALSE(u.Object.DeleteEntry(u.Object.Count()));
  const int before = u.Object.Count();
  EXPECT_TRUE(u.Object.DeleteEntry(merged));
  EXPECT_EQ(u.Object.Count(), before - 1);
  EXPECT_FALSE(u.Object.FindWord("dom", dom));
  // Only the kinds are compared, because the failed FindWord above has overwritten dom and its
  // index no longer fits. Six reports stand for six successful edits: the refused calls left none,
  // and a move counts as one change, not as a deletion and an addition.
  const std::vector<std::pair<int, int>> kinds = {{2, dom}, {2, dom}, {2, pies}, {2, moved}, {2, merged}, {1, merged}};
  ASSERT_EQ(u.Changes.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(u.Changes[i].first, kinds[i].first) << i;
}

// An edit writes the whole entry back: what the edit did not touch stays in
// the saved line.
TEST(MainFormatDictionary, EditsKeepTheFieldsTheyDoNotChange) {
  // The line carries a priority mark and two government notes. The edits below name none of them,
  // so each must come through the parse and the rewrite unaided.
  const std::vector<std::string> lines = {"dom_{NOPRIOR} #1 house $do2; home #8 to house $na4"};
  struct Case {
    const char* name;
    std::function<void(TTransSlownikGlowny&)> edit;
  } cases[] = {
      {"replace the second meaning",
       [](TTransSlownikGlowny& d) { d.SetMeaning(0, 0, 1, "", "", CharSet(), "household"); }},
      {"add a meaning", [](TTransSlownikGlowny& d) {
         d.AddEntry("dom", "building", "", "", false, "1", false, false, CharSet(), word_class::NoClass);
       }},
      {"delete a meaning", [](TTransSlownikGlowny& d) { d.DeleteMeaning(0, 0, 1); }},
      {"quick entries", [](TTransSlownikGlowny& d) {
         std::string text = "dom+r+home";
         int added = 0;
         d.AddQuickEntries(text, added, kPolish);
       }},
      {"move to a new headword", [](TTransSlownikGlowny& d) { d.ReplaceEntry(0, "domek"); }},
  };
  for (const auto& c : cases) {
    User u(lines);
    c.edit(u.Object);
    ASSERT_EQ(u.Object.Count(), 1) << c.name;
    // The stored line is checked first and the parsed entry after it, so a field that is written
    // but no longer read back is noticed as well.
    const std::string saved = u.Lines()[0];
    EXPECT_NE(saved.find("$do2"), std::string::npos) << c.name << ": " << saved;
    EXPECT_NE(saved.find("$na4"), std::string::npos) << c.name << ": " << saved;
    EXPECT_NE(saved.find("{NOPRIOR}"), std::string::npos) << c.name << ": " << saved;
    const TTransSlownikSlowo& entry = u.Object.GetEntry(0);
    EXPECT_TRUE(entry.NoPriority) << c.name;
    // The items are taken by index below, so their presence is asserted first.
    ASSERT_GE(entry.Subrecords.Count(), 2) << c.name << ": " << saved;
    const TTransSlownikZnaczenie& house = *entry.Subrecords.GetItem(0)->Meanings.GetItem(0);
    ASSERT_EQ(house.Government.Count(), 1) << c.name << ": " << saved;
    EXPECT_EQ(house.Government.GetItem(0)->TargetPreposition, "do") << c.name;
    // "$do2" is parsed into the preposition "do" and the case number 2.
    EXPECT_EQ(house.Government.GetItem(0)->TargetCase(), 2) << c.name;
  }
}

TEST(MainFormatDictionary, OnlyUserDictionariesReportChanges) {
  Main m(kKindMain, kPolish, kEnglish, {"dom_#0 house"});
  int reports = 0;
  // The callback is set on a dictionary of the main kind, yet an addition and a deletion must not
  // call it. Modified is set all the same, so it does not depend on the reports.
  m.Object.OnChange = [&](int, int) { ++reports; };
  m.Object.AddEntry("kot", "cat", "", "", false, "", false, false, CharSet(), 0);
  m.Object.DeleteEntry(0);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(m.Object.Modified);
}

// ---------------------------------------------------------------------------
// Export and import

TEST(MainFormatDictionary, ExportWritesLastPlusOneLines) {
  // The last argument of ExportToList is the index of the last line, not a count: 20 gives 21
  // lines. Zero means the whole list, and 500 is cut to the 100 lines there are.
  std::vector<std::string> lines;
  for (int i = 0; i < 100; ++i) lines.push_back("w" + std::to_string(1000 + i) + "_#1 a; b #8 c; d");
  User u(lines);
  std::vector<std::string> list;
  const TSlownikExportSettings tab;
  u.Object.ExportToList(tab, list, 20);
  EXPECT_EQ(list.size(), 21u);
  u.Object.ExportToList(tab, list, 0);
  EXPECT_EQ(list.size(), 100u);
  // The default settings put a tab after the headword and a semicolon between meanings.
  // Sub-records are run together, so "#1 a; b #8 c; d" becomes "a;b;c;d".
  EXPECT_EQ(list[0], "w1000\ta;b;c;d");
  u.Object.ExportToList({" = ", ", "}, list, 500);
  EXPECT_EQ(list.size(), 100u);
  EXPECT_EQ(list[99], "w1099 = a, b, c, d");
  User empty;
  // The list still holds 100 lines from the call before, so this also shows that an export clears
  // it first.
  empty.Object.ExportToList(tab, list, 20);
  EXPECT_TRUE(list.empty());
}

TEST(MainFormatDictionary, ImportAddsOrPreviews) {
  User u;
  // Only the first line has both a headword and a meaning, so one entry is made of five lines.
  // Blanks around the meanings and empty pieces between semicolons are dropped.
  const std::vector<std::string> lines = {"dom\t house;  home ;;", "\tno headword", "  \tblank", "kot", "pies\t"};
  u.Object.ImportFromList({}, lines, nullptr, 0);
  EXPECT_EQ(u.Object.Count(), 1);
  // An imported line carries no word class, so the sub-record has an empty code.
  EXPECT_EQ(Outline(u.Object.GetEntry(0)), ": house, home");

  TCustomSlownikHasloItems preview(0, 1);
  // The limit of 2 counts entries, not lines: "b" has no meanings and is passed over, "c" takes
  // the second place, and "d" is no longer reached.
  u.Object.ImportFromList({}, {"a\tx;y", "b\t", "c\tz", "d\tw"}, &preview, 2);
  ASSERT_EQ(preview.Count(), 2);
  EXPECT_EQ(preview.GetItem(0)->Entry->GetHeadword(), "a");
  EXPECT_EQ(preview.GetItem(0)->Entry->Subrecords.GetItem(0)->Meanings.Count(), 2);
  EXPECT_EQ(preview.GetItem(1)->Entry->GetHeadword(), "c");
  EXPECT_EQ(u.Object.Count(), 1);  // a preview adds nothing
}

// The comparison is made on the exported text, because the codes of the sub-records are not part
// of it. "dom" returns with the same three meanings, but its division into sub-records cannot be
// recovered.
TEST(MainFormatDictionary, ExportThenImportGivesTheSameEntries) {
  User source(FixtureLines("plen_user.txt"));
  std::vector<std::string> exported;
  const TSlownikExportSettings settings;
  source.Object.ExportToList(settings, exported, 0);
  EXPECT_EQ(Utf8(exported), (std::vector<std::string>{"ala\t", "dom\thouse;home;to house", "kot\tcat;tomcat",
                                                       "pies\tdog", "zamek\tcastle;lock;zip"}));
  User target;
  target.Object.ImportFromList(settings, exported, nullptr, 0);
  std::vector<std::string> again;
  target.Object.ExportToList(settings, again, 0);
  // The headword without meanings has nothing to import.
  exported.erase(exported.begin());
  EXPECT_EQ(again, exported);
}

// ---------------------------------------------------------------------------
// Merge positions

TEST(MainFormatDictionary, MergePositionsFollowTheMainDictionary) {
  Main main(kKindMain, kEnglish, kPolish, {"apple_#1 jabłko", "cherry_#1 wiśnia", "plum_#1 śliwka"});
  Main user(kKindUser, kEnglish, kPolish, {"banana_#1 banan", "apple_#1 jabłoń", "zucchini_#1 cukinia", "aaa_#1 a"});
  EXPECT_EQ(user.Object.MainPositionOf("banana"), 0);  // no main dictionary yet
  // A plain pointer is stored, so the main dictionary must outlive its use here.
  user.Object.MainDictionary = &main.Object;
  user.Object.RebuildMergePositions();
  // A position is the main line at which the user headword is found or would be inserted, kept as
  // decimal text. "banana" falls between "apple" and "cherry" and gives 1; "zucchini" falls after
  // "plum" and gives 3, the line count.
  EXPECT_EQ(user.Object.MergePositions, (std::vector<std::string>{"0", "0", "1", "3"}));
  // Lines outside the user list, here 4 and -1, give 0.
  const std::pair<int, int> positions[] = {{0, 0}, {1, 0}, {2, 1}, {3, 3}, {4, 0}, {-1, 0}};
  for (const auto& [line, position] : positions) EXPECT_EQ(user.Object.MergePositionAt(line), position) << line;
  // A stored position that is no number is computed.
  user.Object.MergePositions[2] = "x";
  EXPECT_EQ(user.Object.MergePositionAt(2), 1);
  // Nine stale values for four lines: a rebuild must replace the whole list, not only its first
  // part.
  user.Object.MergePositions.assign(9, "5");
  user.Object.RebuildMergePositions();
  EXPECT_EQ(user.Object.MergePositions.size(), 4u);
  // An added line takes its position.
  user.Object.AddEntry("date", "daktyl", "", "", false, "", false, false, CharSet(), 0);
  // "date" lies between "cherry" and "plum" in the main dictionary, hence 2. It is inserted at its
  // own line, before "zucchini", so the positions stay in step with the lines.
  EXPECT_EQ(user.Object.MergePositions, (std::vector<std::string>{"0", "0", "1", "2", "3"}));
  // Deleting "aaa" takes its position along. If it stayed, the later lines would each read the
  // position of the line before.
  user.Object.DeleteEntry(0);
  EXPECT_EQ(user.Object.MergePositions, (std::vector<std::string>{"0", "1", "2", "3"}));
}

}  // namespace
}  // namespace vrk
