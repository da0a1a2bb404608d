// The pronoun, agreement and table queries of the Polish passes, as table
// cases on builder utterances and small fixture dictionaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using U = TWypowiedzeniePl;

// Genders fall into groups here: 0 with 1, 2 with 3, and 4 by itself. 255 agrees with either group
// it is tried against, so it acts as a gender that is not fixed. GendersAgree is static and needs
// no utterance.
TEST(PolishPronounQueries, GendersAgreeInTheRussianGrouping) {
  struct Row {
    int g1, g2;
    bool agree;
  };
  // Several pairs stand in both orders, such as 0 with 1 and 1 with 0, or 255 on the left and then
  // on the right, because the answer must not depend on which word is passed first.
  const Row rows[] = {{0, 1, true},  {1, 0, true},  {1, 2, false}, {2, 3, true}, {3, 2, true}, {4, 4, true},
                      {3, 4, false}, {1, 3, false}, {0, 4, false}, {0, 0, true}, {255, 2, true}, {0, 255, true}};
  for (const Row& r : rows) EXPECT_EQ(U::GendersAgree(r.g1, r.g2), r.agree) << r.g1 << " " << r.g2;
}

// The gender comes from two sources. Markers of the third person carry it themselves, so the verb
// code has no say: "on30" gives 0 even with code -1. For "ja0", "ty0", "my0" and "wy0" the verb
// form decides, and -1 means that the form tells nothing about that person.
TEST(PolishPronounQueries, ImpliedSubjects) {
  struct Row {
    const char* marker;
    int verbCode;
    int gender;
  };
  // Each person has two codes per gender, 21 apart: "ja0" takes 11 or 32 for gender 0 and 12 or 33
  // for gender 3, and "ty0" takes 14 or 35 and 15 or 36. A code of another person gives -1, as
  // "ty0" with 11 does. Markers are compared exactly, so "On0", "ja1" and the empty marker give -1
  // as well.
  const Row rows[] = {
      {"on0", 4, 0},    {"on30", -1, 0},  {"oni0", 4, 0},   {"on2", 4, 1},    {"on31", 4, 1},   {"ona0", 4, 3},
      {"ona30", 4, 3},  {"one", 4, 3},    {"ona2", 4, 3},   {"ona31", 4, 3},  {"ono0", 4, 4},   {"ono3", 4, 4},
      {"ono32", 4, 4},  {"ja0", 11, 0},   {"ja0", 32, 0},   {"ja0", 12, 3},   {"ja0", 33, 3},   {"ja0", 2, -1},
      {"ty0", 14, 0},   {"ty0", 35, 0},   {"ty0", 15, 3},   {"ty0", 36, 3},   {"ty0", 11, -1},  {"my0", 20, 0},
      {"my0", 41, 0},   {"my0", 21, 3},   {"my0", 42, 3},   {"wy0", 22, 0},   {"wy0", 43, 0},   {"wy0", 23, 3},
      {"wy0", 44, 3},   {"wy0", 20, -1},  {"ja1", 11, -1},  {"ono4", 4, -1},  {"On0", 4, -1},   {"", 4, -1},
  };
  // The marker and the code together name the failing row, since "ja0" and "ty0" stand in several
  // rows.
  for (const Row& r : rows)
    EXPECT_EQ(U::ImpliedSubjectGenderOfCode(r.marker, r.verbCode), r.gender) << r.marker << " " << r.verbCode;
  // By the word that is the verb: its grammar code; no verb gives no code.
  PolishUtterance u("przyszłam:12 ja");
  // Word 0 has code 12, which with "ja0" means gender 3.
  EXPECT_EQ(u->ImpliedSubjectGender("ja0", 0), 3);
  // Word 1 was built without a code, so "ja0" finds nothing to decide by.
  EXPECT_EQ(u->ImpliedSubjectGender("ja0", 1), -1);
  // An index past the end must behave like a word without a code and not read outside the
  // utterance.
  EXPECT_EQ(u->ImpliedSubjectGender("ja0", 7), -1);
  // With "on0" the marker settles the gender, so a missing verb (-1) still gives 0.
  EXPECT_EQ(u->ImpliedSubjectGender("on0", -1), 0);

  // The number depends on the marker alone. The three plural markers here give 2, and an unknown
  // marker such as "x" falls back to 1, so a caller cannot tell "singular" from "not recognised".
  for (const char* plural : {"my0", "wy0", "oni0"}) EXPECT_EQ(U::ImpliedSubjectNumber(plural), 2) << plural;
  for (const char* singular : {"ja0", "ty0", "on0", "ona2", "ono4", "one", "x"})
    EXPECT_EQ(U::ImpliedSubjectNumber(singular), 1) << singular;
}

// PronounPerson returns 1 to 3 for the singular persons, 4 to 6 for the plural ones and 0 for no
// personal pronoun. With the second argument true just the nominative forms count, so "mnie" gives
// 0 there and 1 without the restriction.
TEST(PolishPronounQueries, PronounPersons) {
  struct Row {
    const char* text;
    int nominative;  // with nominativeOnly
    int any;
  };
  // A capital is accepted for the second person, singular and plural ("Ty", "Tobą", "Was"), but
  // not for the first: "Ja" and "Mnie" give 0 in both columns. A change that compares without
  // regard to case would break those two rows.
  const Row rows[] = {
      {"ja", 1, 1},   {"ty", 2, 2},   {"Ty", 2, 2},    {"on", 3, 3},    {"ona", 3, 3},   {"ono", 3, 3},
      {"my", 4, 4},   {"wy", 5, 5},   {"Wy", 5, 5},    {"oni", 6, 6},   {"one", 6, 6},   {"mnie", 0, 1},
      {"mną", 0, 1},  {"ciebie", 0, 2}, {"Tobą", 0, 2}, {"Tobie", 0, 2}, {"jego", 0, 3},  {"go", 0, 3},
      {"ją", 0, 3},   {"nią", 0, 3},  {"niej", 0, 3},  {"nas", 0, 4},   {"nami", 0, 4},  {"Was", 0, 5},
      {"wami", 0, 5}, {"ich", 0, 6},  {"im", 0, 6},    {"nimi", 0, 6},  {"nich", 0, 6},  {"Ja", 0, 0},
      {"Mnie", 0, 0}, {"dom", 0, 0},
  };
  for (const Row& r : rows) {
    PolishUtterance u(r.text);
    EXPECT_EQ(u->PronounPerson(0, true), r.nominative) << r.text;
    EXPECT_EQ(u->PronounPerson(0, false), r.any) << r.text;
    // Each text is one word long, so index 1 lies past the end and must give 0.
    EXPECT_EQ(u->PronounPerson(1, false), 0) << r.text;
  }
}

// IsBesideFiniteVerb looks to both sides of the word and steps over "nie", "nie1" and adverbs
// (code 168) until it meets something else. FollowsNieMa is stricter: the verb must be one of the
// forms of "nie ma" and have "nie" before it.
TEST(PolishPronounQueries, VerbNeighboursAndNieMa) {
  struct Row {
    const char* text;
    int i;
    bool beside;
    bool nieMa;
  };
  // In the second row the walk from word 0 passes words 1, 2 and 3 and meets code 4 at word 4. A
  // comma ends the walk, and an infinitive (code 1) is no finite verb. "nie jest" and the
  // capitalised "Nie ma" are beside a verb but do not count as "nie ma".
  const Row rows[] = {
      {"jest:4 bardzo:168 dobry:100", 2, true, false},
      {"dobry:100 nie nie1 bardzo:168 jest:4", 0, true, false},
      {"dobry:100 bardzo:168", 0, false, false},
      {"być:1 dobry:100", 1, false, false},
      {"jest:4 , dobry:100", 2, false, false},
      {"nie ma:4 psa:183", 2, true, true},
      {"nie było:11 psa:183", 2, true, true},
      {"nie byłoby:32 psa:183", 2, true, true},
      {"nie jest:4 psa:183", 2, true, false},
      {"Nie ma:4 psa:183", 2, true, false},
      {"ma:4 psa:183", 1, true, false},
      {"nie ma", 3, false, false},
  };
  for (const Row& r : rows) {
    PolishUtterance u(r.text);
    EXPECT_EQ(u->IsBesideFiniteVerb(r.i), r.beside) << r.text;
    EXPECT_EQ(u->FollowsNieMa(r.i), r.nieMa) << r.text;
  }
}

// The answer depends on three things: the word must be a verb form (codes 4, 1 and 51 pass, the
// noun code 181 does not), its rendering must have more than one word, and the last word must be
// in the list of the target language.
TEST(PolishPronounQueries, EquivalentsEndingInAPreposition) {
  struct Row {
    int target;
    const char* text;
    bool ends;
  };
  // The lists are closed: "into" and "derrière" are in theirs, while "about" and "près" are not,
  // although they look just as likely. For German "an" gives false too.
  const Row rows[] = {
      {kLangEnglish, "patrzy:4&ready=look_at", true},
      {kLangEnglish, "patrzy:4&ready=look_into", true},
      {kLangEnglish, "patrzy:4&ready=look", false},
      {kLangEnglish, "patrzy:4&ready=at", false},  // one word, whatever it is
      {kLangEnglish, "patrzy:4&ready=look_about", false},
      {kLangEnglish, "patrzeć:1&ready=look_at", true},
      {kLangEnglish, "patrząc:51&ready=look_at", true},
      {kLangEnglish, "widok:181&ready=look_at", false},
      {kLangFrench, "myśli:4&ready=penser_à", true},
      {kLangFrench, "jest:4&ready=être_près", false},
      {kLangFrench, "idzie:4&ready=aller_derrière", true},
      {kLangGerman, "myśli:4&ready=denken_an", false},
  };
  for (const Row& r : rows) {
    PolishUtterance u(r.text, {.Target = r.target});
    EXPECT_EQ(u->EquivalentEndsWithPreposition(0), r.ends) << r.target << " " << r.text;
  }
}

// The lookup goes by the pair of preposition and form, both in the engine's encoding, and gives
// the base forms that fit in angle brackets together with the case codes.
TEST(PolishPronounQueries, Collocability) {
  struct Row {
    const char* preposition;
    const char* form;
    const char* baseForms;  // empty: no record
    const char* caseCodes;
  };
  // The same form leads to different base forms after different prepositions: "na szybie" gives
  // "szyba" and "w szybie" gives "szyb". A record may name two, as "w zalewie" does. Both keys are
  // compared exactly, so "W" or "Szybie" finds no record.
  const Row rows[] = {
      {"na", "szybie", "<szyba>", "6"},      {"w", "szybie", "<szyb>", "6"},
      {"o", "szybie", "<szyba>", "6"},       {"we", "dnie", "<dzień>", "D"},
      {"po", "winach", "<wino>", "6F"},      {"przy", "winie", "<wino>", "6F"},
      {"w", "premierze", "<premier>", "6"},  {"po", "premierze", "<premiera>", "6"},
      {"w", "zalewie", "<zalewa><zalew>", "6"}, {"we", "świcie", "<świta>", "6"},
      {"o", "świcie", "<świt>", "6"},        {"o", "stanie", "<stan>", "6"},
      {"za", "szybie", "", ""},              {"na", "dnie", "", ""},
      {"W", "szybie", "", ""},               {"na", "Szybie", "", ""},
  };
  for (const Row& r : rows) {
    // Both outputs start as "x" so that a failed lookup has to empty them. Left untouched, they
    // would fail the comparison with the empty strings of the last rows.
    std::string baseForms = "x", caseCodes = "x";
    const bool found = U::FindCollocability(Utf8ToEngine(r.preposition), Utf8ToEngine(r.form), baseForms, caseCodes);
    EXPECT_EQ(found, *r.baseForms != 0) << r.preposition << " " << r.form;
    EXPECT_EQ(EngineToUtf8(baseForms), r.baseForms) << r.preposition << " " << r.form;
    EXPECT_EQ(caseCodes, r.caseCodes) << r.preposition << " " << r.form;
  }
}

// SetTargetMood acts when the source is Polish, the word is in a verb group with flag 6, and the
// target is one of four languages. In the other rows the code stays at -5, the value that each
// text sets beforehand.
TEST(PolishPronounQueries, TargetMoodOfConditionalAndPurposeClauses) {
  struct Row {
    int source;
    int target;
    const char* text;  // the verb is word 1 or the word at `i`
    int i;
    bool afterConjunction;
    int vcdoc;  // -5: unchanged
  };
  const char* past = "a [V!6&vc=1&vcdoc=-5 zrobił:11]";
  const char* past7 = "a [V!6,7&vc=1&vcdoc=-5 zrobił:11]";
  const char* noFlag = "a [V&vc=1&vcdoc=-5 zrobił:11]";
  const char* future3 = "a [V!6&vc=3&vcdoc=-5 zrobi:26]";
  const char* afterAby = "aby [V!6&vc=2&vcdoc=-5 przyszedł:11]";
  // The conjunction need not stand right before the verb: here the search backwards from word 3
  // passes the adverb and "nie" to reach "żeby".
  const char* afterZeby = "żeby nie bardzo:168 [V!6&vc=22&vcdoc=-5 przyszedł:11]";
  const char* afterBy1 = "by1 [V!6&vc=2&vcdoc=-5 przyszedł:11]";
  const char* plain2 = "że [V!6&vc=2&vcdoc=-5 przyszedł:11]";
  const char* other = "że [V!6&vc=4&vcdoc=-5 przyszedł:11]";
  // With vc 1 or 3 English gets 98 and the Romance targets 6, or 10 for Spanish when flag 7 is set
  // too. With vc 2 or 22 the same codes need "aby", "żeby" or "by1" before the verb, or the
  // conjunction argument. Without either, vc 2 gives 16 for French, 7 for Italian and Spanish, and
  // leaves English alone.
  const Row rows[] = {
      {kLangPolish, kLangEnglish, past, 1, false, 98},   {kLangPolish, kLangFrench, past, 1, false, 6},
      {kLangPolish, kLangItalian, past, 1, false, 6},    {kLangPolish, kLangSpanish, past, 1, false, 6},
      {kLangPolish, kLangSpanish, past7, 1, false, 10},  {kLangPolish, kLangEnglish, future3, 1, false, 98},
      {kLangPolish, kLangGerman, past, 1, false, -5},    {kLangPolish, kLangRussian, past, 1, false, -5},
      {kLangRussian, kLangEnglish, past, 1, false, -5},  {kLangPolish, kLangEnglish, noFlag, 1, false, -5},
      {kLangPolish, kLangEnglish, afterAby, 1, false, 98}, {kLangPolish, kLangSpanish, afterAby, 1, false, 6},
      {kLangPolish, kLangEnglish, afterZeby, 3, false, 98}, {kLangPolish, kLangFrench, afterBy1, 1, false, 6},
      {kLangPolish, kLangEnglish, plain2, 1, true, 98},  {kLangPolish, kLangItalian, plain2, 1, true, 6},
      {kLangPolish, kLangFrench, plain2, 1, false, 16},  {kLangPolish, kLangItalian, plain2, 1, false, 7},
      {kLangPolish, kLangSpanish, plain2, 1, false, 7},  {kLangPolish, kLangEnglish, plain2, 1, false, -5},
      {kLangPolish, kLangEnglish, other, 1, true, -5},   {kLangPolish, kLangEnglish, past, 0, false, -5},
  };
  for (const Row& r : rows) {
    PolishUtterance u(r.text, {.Source = r.source, .Target = r.target});
    u->SetTargetMood(r.i, r.afterConjunction);
    // The verb is the last word of each text, so its group can be read even in the row that passes
    // index 0, a word outside the verb group.
    const int last = u->WordCount() - 1;
    EXPECT_EQ(u.GroupOf(last).TargetVerbCode, r.vcdoc) << r.text << " target " << r.target;
  }
}

// ShareGender first narrows each word to the genders whose case list fits the case of its group,
// then looks for a common one. A word without a group has no case to choose by and shares nothing.
TEST(PolishPronounQueries, SharedGenders) {
  struct Row {
    const char* text;
    bool share;
  };
  // In the first row "kota" under case 2 may have gender 1 or 2 and "psa" gender 2, so they share
  // 2. In the third, case 4 leaves "kota" just gender 1, and the common 2 is lost.
  const Row rows[] = {
      {"[N11@2 kota{1=24;2=2}] [N11@2 psa{2=2}]", true},
      {"[N11@2 kota{1=24;2=2}] [N11@2 psa{3=2}]", false},
      // The case letters of each word's group decide the genders it can have.
      {"[N11@4 kota{1=24;2=2}] [N11@2 psa{2=2}]", false},
      {"[N11@4 kota{1=24;2=2}] [N11@4 psa{1=4}]", true},
      {"kota{1=24} psa{1=24}", false},
  };
  for (const Row& r : rows) {
    PolishUtterance u(r.text);
    EXPECT_EQ(u->ShareGender(0, 1), r.share) << r.text;
    // Index 2 lies past the two words, and a missing word shares no gender.
    EXPECT_FALSE(u->ShareGender(0, 2)) << r.text;
  }
}

// The verb is looked up by its base form in a category named after the case number, so "boi" is
// found through "bać". The word's code counts as well: 4, 1, 51 and 55 govern a case, while 66 and
// 91 do not, even with a listed base form.
TEST(PolishPronounQueries, VerbsGoverningACase) {
  PolishTestDictionaries d;
  // There is no category for case 4, which is why "boi" with 4 gives false and does not fail in
  // another way.
  d.Categories({"zzzverbacasus2$=bać,szukać", "zzzverbacasus3$=pomagać", "zzzverbacasus5$=interesować"});
  struct Row {
    const char* text;
    int caseNumber;
    bool governs;
  };
  const Row rows[] = {
      {"boi/bać:4", 2, true},           {"boi/bać:4", 3, false},          {"pomaga/pomagać:4", 3, true},
      {"interesuje/interesować:4", 5, true}, {"szukać/szukać:1", 2, true}, {"szukając/szukać:51", 2, true},
      {"szukający/szukać:55", 2, true}, {"szukany/szukać:66", 2, false},  {"szukanie/szukać:91", 2, false},
      {"boi/bać:4", 4, false},          {"kocha/kochać:4", 2, false},
  };
  for (const Row& r : rows) {
    PolishUtterance u(r.text, {.Dictionaries = &d.Subset});
    EXPECT_EQ(u->VerbGovernsCase(0, r.caseNumber), r.governs) << r.text << " " << r.caseNumber;
  }
}

// The cross-references of one form lead to five headwords: two nouns of
// different genders, a verb, one the main dictionary lacks, and a noun
// reached through another form code.
class FilterByGender : public ::testing::Test {
 protected:
  FilterByGender() {
    // The number after "#" is not the gender: "kłódka" has 2 there but is found as gender 3, and
    // "okno" has 3 but is found as gender 4.
    d.Main({"zamek_#1 castle *1", "kłódka_#2 padlock *1", "zamykać_#8 close *8", "okno_#3 window *1"});
    // The letter after the backslash is the form code that the selection set is matched against.
    // "brak" has no entry in the main dictionary above, so its reference can never pass the gender
    // test.
    d.References({"x\\Azamek", "x\\Akłódka", "x\\Azamykać", "x\\Abrak", "x\\Bokno"});
  }
  // The headwords left after filtering.
  std::vector<std::string> Left() {
    std::vector<std::string> left;
    // The filter leaves its result in the list of found references that the dictionary set owns,
    // so this must be read before the next lookup changes it.
    const TOdwolania& list = d.Subset.References->FoundReferences;
    for (int r = 0; r < list.Count(); ++r) left.push_back(EngineToUtf8(list.GetItem(r)->Headword));
    return left;
  }
  PolishTestDictionaries d;
};

TEST_F(FilterByGender, KeepsTheNounsOfTheGenders) {
  PolishUtterance u("x", {.Dictionaries = &d.Subset});
  struct Row {
    CharSet genders;
    CharSet selection;
    bool result;
    std::vector<std::string> left;
    CharSet found;
  };
  // Selection A reaches four headwords. For genders 1 and 3 the verb and the missing "brak" drop
  // out, and "zamek" and "kłódka" stay in their order. Gender 4 belongs to "okno", which has code
  // B, so asking for it with A alone fails.
  const Row rows[] = {
      {CharSet{3}, CharSet{'A'}, true, {"kłódka"}, CharSet{3}},
      {CharSet{1, 3}, CharSet{'A'}, true, {"zamek", "kłódka"}, CharSet{1, 3}},
      {CharSet{1, 3, 4}, CharSet{'A', 'B'}, true, {"zamek", "kłódka", "okno"}, CharSet{1, 3, 4}},
      {CharSet{4}, CharSet{'A'}, false, {}, CharSet{}},
      {CharSet{1}, CharSet{'C'}, false, {}, CharSet{}},
  };
  for (const Row& r : rows) {
    // The set starts with 9, which is no result of any row, to show that the call replaces it on
    // failure too and does not add to it.
    CharSet found{9};
    EXPECT_EQ(u->FilterReferencesByGender(0, "x", r.genders, r.selection, found), r.result) << r.left.size();
    // After a failure the state of the list is left open here; just the result and the found
    // genders are checked.
    if (r.result) {
      EXPECT_EQ(Left(), r.left);
    }
    EXPECT_EQ(found, r.found) << r.left.size();
  }
  // No genders: false at once.
  CharSet found{9};
  // The early return still has to clear the output set, or the 9 would look like a gender that was
  // found.
  EXPECT_FALSE(u->FilterReferencesByGender(0, "x", CharSet(), CharSet{'A'}, found));
  EXPECT_TRUE(found.Empty());
}

}  // namespace
}  // namespace vrk
