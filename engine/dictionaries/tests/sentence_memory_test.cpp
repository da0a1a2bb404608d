/*
 * Checks a memory of sentences with their translations, kept sorted by plain text. Marks in a text
 * give four forms, from plain words to placeholders, and the level of a look-up chooses which form
 * is compared. The tests go from the forms of one text through parsing and composing a line to
 * searching, adding, replacing and deleting in the whole memory. The last one makes changes while
 * search results are shown, when both the results and the full list must stay right.
 */
#include "engine/dictionaries/sentence_memory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "kind_test_support.h"

namespace vrk {
namespace {

using testing_support::KindDictionary;

constexpr int kPolish = 0, kEnglish = 1;

// A sentence memory of the English-Polish pair.
class Memory : public KindDictionary<TTransSlownikZdan> {
 public:
  explicit Memory(const std::vector<std::string>& utf8Lines)
      : KindDictionary(kKindSentences, kEnglish, kPolish, utf8Lines, 4, kEnglish, kPolish) {}
};

// Turns engine text into UTF-8, so that results can be compared with the literals here.
std::string U(std::string_view engine) { return EngineToUtf8(engine); }

// The lines of the fixture file.
std::vector<std::string> FixtureLines() {
  // If the file does not open, no lines are returned, and the count check in the test that uses
  // them fails.
  std::ifstream in(std::string(VRK_FIXTURES) + "/sentence_memory.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One translation line "sentence \x14 t1 \x15 t2 ...".
std::string Line(const std::string& sentence, const std::vector<std::string>& translations) {
  std::string line = sentence + " \x14 ";
  // The separator goes before every translation but the first, so "Hello" with "a" and "b" gives
  // "Hello \x14 a \x15 b".
  for (std::size_t i = 0; i < translations.size(); ++i) line += (i ? " \x15 " : "") + translations[i];
  return line;
}

// Each kind of mark has a level at which its words give way to a placeholder: numbers, city names
// and proper names from Form90 down, numerals from Form80, verbs and articles only in Form70.
// Adjectives keep their words in every form. With numbering on, the placeholder holds the place of
// the mark instead of its type.
TEST(SentenceMemory, SetTextDerivesTheFourForms) {
  struct Case {
    std::string text;
    bool numbered;
    std::string form100, form90, form80, form70;
  } cases[] = {
      {"Ala ma kota", false, "Ala ma kota", "Ala ma kota", "Ala ma kota", "Ala ma kota"},
      {"Mam <info tekst=\"5\" typ=\"%number%\"> psy", false, "Mam 5 psy", "Mam %number% psy", "Mam %number% psy",
       "Mam %number% psy"},
      {"Mam <info tekst=\"5\" typ=\"%number%\"> psy", true, "Mam 5 psy", "Mam %1% psy", "Mam %1% psy", "Mam %1% psy"},
      {"He <info tekst=\"runs\" typ=\"%verb%\">", false, "He runs", "He runs", "He runs", "He %verb%"},
      {"<info tekst=\"the\" typ=\"%article%\"> cat", false, "the cat", "the cat", "the cat", "%article% cat"},
      {"<info tekst=\"three\" typ=\"%numeral%\"> cats", false, "three cats", "three cats", "%numeral% cats",
       "%numeral% cats"},
      {"in <info tekst=\"Paris\" typ=\"%cityname%\">", false, "in Paris", "in %cityname%", "in %cityname%",
       "in %cityname%"},
      {"a <info tekst=\"big\" typ=\"%adjective%\"> cat", false, "a big cat", "a big cat", "a big cat", "a big cat"},
      // Marks are numbered in their order; the number counts every mark.
      {"<info tekst=\"big\" typ=\"%x%\"> <info tekst=\"5\" typ=\"%number%\"> <info tekst=\"Bob\" typ=\"%propname%\">",
       true, "big 5 Bob", "big %2% %3%", "big %2% %3%", "big %2% %3%"},
      {"<INFO tekst=\"5\" typ=\"%number%\"> x", false, "5 x", "%number% x", "%number% x", "%number% x"},
      {"a < b <i>", false, "a < b <i>", "a < b <i>", "a < b <i>", "a < b <i>"},
      // An unclosed mark runs to the end.
      {"x <info tekst=\"5\" typ=\"%number%\"", false, "x 5", "x %number%", "x %number%", "x %number%"},
  };
  for (const auto& c : cases) {
    TTransSlownikZdanCustomTlumZdanie t;
    t.SetText(c.text, c.numbered);
    // Text keeps the marks as given; only the derived forms resolve them.
    EXPECT_EQ(t.Text, c.text);
    EXPECT_EQ(t.Form100, c.form100) << c.text;
    EXPECT_EQ(t.Form90, c.form90) << c.text;
    EXPECT_EQ(t.Form80, c.form80) << c.text;
    EXPECT_EQ(t.Form70, c.form70) << c.text;
  }
}

TEST(SentenceMemory, TheLevelChoosesTheForm) {
  TTransSlownikZdanCustomTlumZdanie t;
  t.Form100 = "100";
  t.Form90 = "90";
  t.Form80 = "80";
  t.Form70 = "70";
  // Each form serves the levels from its own number up to just below the next bound: above 90 the
  // plain form, 81 to 90 Form90, 71 to 80 Form80. Levels of 70 and below, negative ones included,
  // take Form70, and levels above 100 take the plain form.
  const std::pair<int, std::string> cases[] = {{120, "100"}, {100, "100"}, {91, "100"}, {90, "90"}, {81, "90"},
                                               {80, "80"},   {71, "80"},   {70, "70"},  {0, "70"},   {-5, "70"}};
  for (const auto& [level, form] : cases) EXPECT_EQ(t.GetTextForLevel(level), form) << level;
}

TEST(SentenceMemory, LinesParseAndCompose) {
  Memory m({});
  TTransSlownikZdanZdanie s;
  // Parts are trimmed and empty ones dropped, so the doubled separator and the blank part add
  // nothing and three translations remain.
  s.ParseLine("Good morning \x14 Dzie\xF1 dobry \x15\x15 Dobry  \x15  \x15 Witam ", m.Object);
  EXPECT_EQ(s.Text, "Good morning");
  ASSERT_EQ(s.Translations.Count(), 3);
  EXPECT_EQ(s.Translations.GetItem(1)->Text, "Dobry");
  EXPECT_EQ(s.Translations.GetItem(3), nullptr);
  // Composing writes one space on each side of a separator, whatever the spacing of the parsed
  // line was.
  EXPECT_EQ(s.ComposeLine(m.Object), "Good morning \x14 Dzie\xF1 dobry \x15 Dobry \x15 Witam");

  // Translations number their marks; the sentence names them by type.
  s.ParseLine(Line("I have <info tekst=\"5\" typ=\"%number%\"> dogs", {"Mam <info tekst=\"5\" typ=\"%number%\"> psy"}),
              m.Object);
  EXPECT_EQ(s.Form90, "I have %number% dogs");
  EXPECT_EQ(s.Translations.GetItem(0)->Form90, "Mam %1% psy");

  EXPECT_FALSE(s.AddTranslationText("Mam 5 psy"));  // equal to a stored plain form
  EXPECT_TRUE(s.AddTranslationText("Mam pięć psów"_w));
  // The old translation is found by its text; when no translation matches, the call returns false
  // and changes nothing.
  EXPECT_TRUE(s.ReplaceTranslationText("Mam pięć psów"_w, "Mam 5 psów"_w));
  EXPECT_FALSE(s.ReplaceTranslationText("nic", "x"));
  EXPECT_EQ(s.Translations.GetItem(1)->Text, "Mam 5 psów"_w);
  // The stored text holds a number mark, yet the plain wording is enough to delete it.
  EXPECT_TRUE(s.DeleteTranslationText("Mam 5 psy"));
  EXPECT_FALSE(s.DeleteTranslationText("Mam 5 psy"));
  EXPECT_EQ(s.Translations.Count(), 1);
}

TEST(SentenceMemory, FindsAStoredSentenceAtEachLevel) {
  Memory m(FixtureLines());
  ASSERT_EQ(m.Object.Count(), 5);
  struct Case {
    std::string sentence;
    int level;
    bool found;
    std::string stored;  // the plain form of the line found
  } cases[] = {
      {"I have 5 dogs", 100, true, "I have 5 dogs"},
      {"I have %number% dogs", 100, false, ""},
      {"I have %number% dogs", 90, true, "I have 5 dogs"},
      {"I have 6 dogs", 90, false, ""},
      {"I have %number% dogs", 80, true, "I have 5 dogs"},
      {"I read three books", 90, true, "I read three books"},
      {"I read %numeral% books", 90, false, ""},
      {"I read %numeral% books", 80, true, "I read three books"},
      {"He runs fast", 80, true, "He runs fast"},
      {"He %verb% fast", 80, false, ""},
      {"He %verb% fast", 70, true, "He runs fast"},
      {"Good morning", 70, true, "Good morning"},
      {"Meet Anna today", 100, true, "Meet Anna today"},
  };
  for (const auto& c : cases) {
    int index = -1;
    EXPECT_EQ(m.Object.FindSentenceAtLevel(Utf8ToEngine(c.sentence), c.level, index), c.found)
        << c.sentence << " at " << c.level;
    // The level given to a look-up must not stay set afterwards, whether or not the sentence was
    // found.
    EXPECT_EQ(m.Object.Level, 100);
    if (c.found) {
      EXPECT_EQ(U(m.Object.GetSentence(index).Form100), c.stored) << c.sentence << " at " << c.level;
    }
  }
  // A found sentence brings its translations.
  int index = 0;
  ASSERT_TRUE(m.Object.FindSentenceAtLevel("Good morning", 100, index));
  const TTransSlownikZdanZdanie& s = m.Object.GetSentence(index);
  ASSERT_EQ(s.Translations.Count(), 2);
  EXPECT_EQ(U(s.Translations.GetItem(1)->Text), "Dobry dzień");
  // Outside the lines the last parsed sentence stays.
  EXPECT_EQ(&m.Object.GetSentence(99), &s);
  EXPECT_EQ(s.Text, "Good morning");
}

// The lines are in the order of the full forms, so a look-up at a lower
// level can miss a sentence whose placeholder form sorts elsewhere.
TEST(SentenceMemory, LowerLevelsSearchTheOrderOfTheFullForms) {
  Memory m({Line("Anna is here", {"a"}), Line("<info tekst=\"Bob\" typ=\"%propname%\"> is here", {"b"}),
            Line("Carl sings", {"c"}), Line("Dora sings", {"d"}), Line("Eve sings", {"e"})});
  // Confirms that the marked line is placed by its plain text, between Anna and Carl.
  ASSERT_EQ(U(m.Object.HeadwordAt(1)), "Bob is here");
  int index = 0;
  EXPECT_TRUE(m.Object.FindSentenceAtLevel("Bob is here", 100, index));
  EXPECT_EQ(index, 1);
  // In byte order "%propname% is here" comes before "Anna is here", while its line stands after
  // it, at index 1. A search that trusts the order therefore looks in the wrong place.
  EXPECT_FALSE(m.Object.FindSentenceAtLevel("%propname% is here", 90, index));
}

TEST(SentenceMemory, AddSentenceInsertsInOrderAndMarksNumbers) {
  Memory m({});
  std::vector<std::pair<int, int>> changes;
  // Records each notice as a pair of action and line index; in these tests action 0 comes with an
  // added line and action 1 with a removed one.
  m.Object.OnChange = [&](TTransSlownikZdan&, int action, int index) { changes.push_back({action, index}); };

  // The first sentence of an empty memory, then one that sorts last and one
  // that sorts first.
  m.Object.AddSentence("Good morning", "Dzień dobry"_w);
  m.Object.AddSentence("Zebras run", "Zebry biegają"_w);
  m.Object.AddSentence("I have 5 dogs", "Mam 5 psów"_w);
  EXPECT_TRUE(m.Object.Modified);
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 1}}));
  // The sentences were added as plain text; the number 5, present on both sides, has been wrapped
  // in a mark in each.
  EXPECT_EQ(m.Lines(), (std::vector<std::string>{
                           Line("Good morning", {"Dzień dobry"}),
                           Line("I have <info tekst=\"5\" typ=\"%number%\"> dogs",
                                {"Mam <info tekst=\"5\" typ=\"%number%\"> psów"}),
                           Line("Zebras run", {"Zebry biegają"}),
                       }));
  int index = 0;
  EXPECT_TRUE(m.Object.FindSentenceAtLevel("I have %number% dogs", 90, index));
  EXPECT_EQ(index, 1);

  // A stored sentence takes a new translation once.
  m.Object.AddSentence("I have 5 dogs", "Mam pięć psów"_w);
  m.Object.AddSentence("I have 5 dogs", "Mam pięć psów"_w);
  m.Object.AddSentence("I have 5 dogs", "Mam 5 psów"_w);
  EXPECT_EQ(m.List.Count(), 3);
  EXPECT_EQ(m.Lines()[1], Line("I have <info tekst=\"5\" typ=\"%number%\"> dogs",
                               {"Mam <info tekst=\"5\" typ=\"%number%\"> psów", "Mam pięć psów"}));
}

TEST(SentenceMemory, TranslationsAreReplacedAndDeleted) {
  Memory m({Line("Good morning", {"Dzień dobry", "Dobry dzień"}), Line("Hello", {"Cześć"})});
  std::vector<std::pair<int, int>> changes;
  m.Object.OnChange = [&](TTransSlownikZdan&, int action, int index) { changes.push_back({action, index}); };

  // The arguments are the sentence, the translation to replace and the new one. An unknown
  // sentence or an unknown old translation returns false and leaves Modified unset.
  EXPECT_FALSE(m.Object.AddTranslation("Good night", "x", "y"));
  EXPECT_FALSE(m.Object.AddTranslation("Good morning", "Witam", "y"));
  EXPECT_FALSE(m.Object.Modified);
  EXPECT_TRUE(m.Object.AddTranslation("Good morning", "Dobry dzień"_w, "Witaj"));
  EXPECT_TRUE(m.Object.Modified);
  EXPECT_EQ(m.Lines()[0], Line("Good morning", {"Dzień dobry", "Witaj"}));

  // The only translation of a sentence: the marks follow the new one.
  Memory one({Line("I have 5 dogs", {"Mam psy"})});
  // The stored line has no marks. Once its only translation is replaced by one with the same
  // number, both the sentence and the translation are marked.
  EXPECT_TRUE(one.Object.AddTranslation("I have 5 dogs", "Mam psy", "Mam 5 psów"_w));
  EXPECT_EQ(one.Lines()[0], Line("I have <info tekst=\"5\" typ=\"%number%\"> dogs",
                                 {"Mam <info tekst=\"5\" typ=\"%number%\"> psów"}));

  EXPECT_TRUE(m.Object.DeleteTranslation("Good morning", "Witaj"));
  EXPECT_EQ(m.Lines()[0], Line("Good morning", {"Dzień dobry"}));
  EXPECT_FALSE(m.Object.DeleteTranslation("Good morning", "Witaj"));
  // Deleting the last translation removes the sentence.
  EXPECT_TRUE(m.Object.DeleteTranslation("Good morning", "Dzień dobry"_w));
  EXPECT_EQ(m.Lines(), (std::vector<std::string>{Line("Hello", {"Cześć"})}));
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 0}}));

  EXPECT_FALSE(m.Object.DeleteSentence("Good morning"));
  // One line is left, so 0 is the only valid index, and both 1 and -1 are refused.
  EXPECT_FALSE(m.Object.DeleteAt(1, true));
  EXPECT_FALSE(m.Object.DeleteAt(-1, true));
  EXPECT_TRUE(m.Object.DeleteSentence("Hello"));
  EXPECT_EQ(m.List.Count(), 0);
}

TEST(SentenceMemory, ChangesReachShownSearchResults) {
  Memory m({Line("Good morning", {"Dzień dobry"}), Line("Good night", {"Dobranoc"}), Line("Hello", {"Cześć"})});
  int notified = 0;
  m.Object.OnChange = [&](TTransSlownikZdan&, int, int) { ++notified; };
  // Matches "Good morning" and "Good night" in spite of the capital letter; "Hello" stays out of
  // the results.
  ASSERT_EQ(m.Object.SearchText("good", false, false), 2);
  m.Object.ShowSearchResults(true);

  EXPECT_TRUE(m.Object.AddTranslation("Good night", "Dobranoc", "Dobrej nocy"));
  EXPECT_TRUE(m.Object.SearchShown);
  // The new translation must be readable through the results as well as in the full list checked
  // next.
  EXPECT_EQ(U(m.Object.GetSentence(1).Translations.GetItem(0)->Text), "Dobrej nocy");
  EXPECT_EQ(m.Lines()[1], Line("Good night", {"Dobrej nocy"}));

  EXPECT_TRUE(m.Object.DeleteSentence("Good morning"));
  EXPECT_TRUE(m.Object.SearchShown);
  // Count follows the shown results, which fall from two to one, while List holds the full memory,
  // down from three to two.
  EXPECT_EQ(m.Object.Count(), 1);
  EXPECT_EQ(m.List.Count(), 2);
  EXPECT_EQ(notified, 1);  // the results' deletion is told, the full list's is not

  // Adding works on the full list and returns to the results.
  m.Object.AddSentence("Good evening", "Dobry wieczór"_w);
  EXPECT_TRUE(m.Object.SearchShown);
  EXPECT_EQ(m.List.Count(), 3);
  // With results shown, adding a sentence sends no notice, unlike adding to a memory that shows
  // its full list.
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace vrk
