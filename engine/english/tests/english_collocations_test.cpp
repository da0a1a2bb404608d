// Collocation entries: the notes, the expected class, the first matching
// entry, the pattern around the head word and the clause markers.
#include <gtest/gtest.h>

#include "engine/foundations/language_table.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FixtureDictionarySet;

FixtureDictionarySet& CollocationSet() {
  static FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain,
        EngineLines({"take_#8 brać *8", "place_#1 miejsce *3", "lay_#8 kłaść *8", "lie_#8 kłamać *8",
                     "rain_#8 padać *8", "better_#4 lepszy *5", "book_#1 książka *1", "ask_#8 pytać *8",
                     "go_#8 iść *8", "depend_#8 zależeć *8", "money_#1 pieniądze *4", "love_#1 miłość *2"})},
       {"engpol5.skl", kKindCollocations1,
        EngineLines({"take_v. W place = odbywać *8 się", "take_v. = zabierać *8", "rain_v. vi = lać *8",
                     "lie_v. {lay} = leżeć *8", "good_a. {compar} = lepszy *5 od $2", "book_s. = tom *3",
                     "ask_v. sb inf$ = prosić *8 {żeby}", "depend_v. on sth = zależeć *8 od $2",
                     "love_s. in X = zakochany *5"})}},
      "collocation_entries");
  return set;
}

TEST(EnglishCollocations, ApplyEntryNotes) {
  const FieldCase cases[] = {
      // The first entry whose pattern holds wins; the next one is the fallback.
      {"{they/82}6 take/31 {place/1+183}11", "", kLangPolish, "1.forced=odbywać *8 się"},
      {"{they/82}6 take/31 {it/103+183}11", "", kLangPolish, "1.forced=zabierać *8"},
      // The base form first, then the working text.
      {"{they/82}6 take/31 {it/103+183}11", "1.lemma=tak", kLangPolish, "1.forced=zabierać *8"},
      // "vi" both ways.
      {"{it/82}6 rain/31+53", "", kLangPolish, "1.forced=lać *8"},
      {"{it/82}6 rain/31", "", kLangPolish, "1.forced="},
      // A form note of "lie" asks for that text.
      {"{he/82}6 lay/52", "1.lemma=lie", kLangPolish, "1.forced=leżeć *8"},
      {"{he/82}6 lie/31", "", kLangPolish, "1.forced="},
      // The degree notes of adjectives.
      {"{it/82}6 is/32 {better/21+183}17", "2.lemma=good 2.deg=1", kLangPolish, "2.forced=lepszy *5 od $2"},
      {"{it/82}6 is/32 {better/21+183}17", "2.lemma=good 2.deg=2", kLangPolish, "2.forced="},
      // A noun entry without a literal first word needs the head of the group.
      {"{the/116 book/1+183}11", "", kLangPolish, "1.forced=tom *3"},
      {"{the/116 book/1}11", "", kLangPolish, "1.forced="},
      // A preposition first: the preposition and the group after it.
      {"{they/82}6 depend/31 on/90 {money/1+156+183}4", "", kLangPolish, "1.forced=zależeć *8 od $2"},
      {"{they/82}6 depend/31 {money/1+156+183}11", "", kLangPolish, "1.forced="},
      // A noun's preposition + "X": the preposition before the group it heads.
      {"{he/82}6 is/32 in/90 {love/1+183}4", "", kLangPolish, "3.forced=zakochany *5"},
      {"{he/82}6 is/32 in/90 {love/1}4", "", kLangPolish, "3.forced="},
  };
  ExpectFieldCases(cases, CollocationSet().Subset, [](TWypowiedzenieEn& u) { u.ApplyEntryNotes(); });
}

// A "żeby" marker turns object + infinitive into a clause of the object's person.
TEST(EnglishCollocations, ConjunctionMarkerMakesClause) {
  const FieldCase cases[] = {
      {"{I/82}6 ask/31 {him/82+155+183}11 to/90 go/31", "4.inf=1 4.vt=11", kLangPolish,
       "1.forced=prosić *8; g2.kind=9; 2.prefix=, żeby ; 4.tvf=11; 4.vt=2"},
      // Without the infinitive the pattern fails and nothing changes.
      {"{I/82}6 ask/31 {him/82+155+183}11", "", kLangPolish, "1.forced=; g2.kind=11"},
  };
  ExpectFieldCases(cases, CollocationSet().Subset, [](TWypowiedzenieEn& u) { u.ApplyEntryNotes(); });
}

// One note per entry: each holds for one word and fails for the next.
TEST(EnglishCollocations, NotesByClass) {
  static FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain,
        EngineLines({"work_#8 pracować *8", "sing_#8 śpiewać *8", "swim_#8 pływać *8", "read_#8 czytać *8",
                     "dance_#8 tańczyć *8", "tall_#4 wysoki *5", "red_#4 czerwony *5", "milk_#1 mleko *3",
                     "egg_#1 jajko *3", "car_#1 samochód *1", "dog_#1 pies *1", "cat_#1 kot *1",
                     "sun_#1 słońce *3", "boss_#1 szef *1"})},
       {"engpol5.skl", kKindCollocations1,
        EngineLines({"work_v. {neg} = próżnować *8", "sing_v. {pass} = odśpiewać *9", "swim_v. {cont} = przepływać *8",
                     "read_v. {ing} = odczytywać *8", "dance_v. {can} = umieć *8 tańczyć", "tall_a. {be} = rosły *5",
                     "red_a. {AT} = rudy *5", "milk_s. U = mleczko *3", "egg_s. C = jajo *3", "car_s. VS = auto *3",
                     "dog_s. VO = piesek *1", "cat_s. {plur} = koty *1", "cat_s. {sing} = kotek *1",
                     "sun_s. {the} = Słońce *3", "boss_s. Praed = kierownik *1"})}},
      "collocation_notes");
  const FieldCase cases[] = {
      {"{he/82}6 work/31", "1.N=1", kLangPolish, "1.forced=próżnować *8"},
      {"{he/82}6 work/31", "", kLangPolish, "1.forced="},
      {"{it/82}6 sing/31", "1.vox=2", kLangPolish, "1.forced=odśpiewać *9"},
      {"{it/82}6 sing/31", "", kLangPolish, "1.forced="},
      {"{he/82}6 swim/31", "1.va=2", kLangPolish, "1.forced=przepływać *8"},
      {"{he/82}6 swim/31", "1.va=1", kLangPolish, "1.forced="},
      {"{he/82}6 read/31@2", "", kLangPolish, "1.forced=odczytywać *8"},
      {"{he/82}6 read/31", "", kLangPolish, "1.forced="},
      {"{he/82}6 can/31+42 dance/31+36", "", kLangPolish, "2.forced=umieć *8 tańczyć"},
      {"{he/82}6 must/31+42 dance/31+36", "", kLangPolish, "2.forced="},
      {"{he/82}6 is/32 {tall/21}17", "", kLangPolish, "2.forced=rosły *5"},
      {"{a/117 tall/21 boy/1+183}11", "", kLangPolish, "1.forced="},
      {"{a/117 red/21 hat/1+183}11", "", kLangPolish, "1.forced=rudy *5"},
      {"{it/82}6 is/32 {red/21}17", "", kLangPolish, "2.forced="},
      {"{milk/1+158+183}11", "", kLangPolish, "0.forced=mleczko *3"},
      {"{milk/1+183}11", "", kLangPolish, "0.forced="},
      {"{an/117 egg/1+157+183}11", "", kLangPolish, "1.forced=jajo *3"},
      {"{an/117 egg/1+183}11", "", kLangPolish, "1.forced="},
      {"{the/116 car/1+183}6 stops/32", "", kLangPolish, "1.forced=auto *3"},
      {"{I/82}6 see/31 {the/116 car/1+183}11", "", kLangPolish, "3.forced="},
      {"{I/82}6 see/31 {the/116 dog/1+183}11", "", kLangPolish, "3.forced=piesek *1"},
      {"{the/116 dog/1+183}6 barks/32", "", kLangPolish, "1.forced="},
      // The first entry whose notes hold wins.
      {"{the/116 cat/1+183}11", "g1.num=2", kLangPolish, "1.forced=koty *1"},
      {"{the/116 cat/1+183}11", "g1.num=1", kLangPolish, "1.forced=kotek *1"},
      {"{the/116 sun/1+183}11", "", kLangPolish, "1.forced=Słońce *3"},
      {"{a/117 sun/1+183}11", "", kLangPolish, "1.forced="},
      {"{he/82}6 is/32 {the/116 boss/1+183}24", "", kLangPolish, "3.forced=kierownik *1"},
      {"{he/82}6 sees/32 {the/116 boss/1+183}11", "", kLangPolish, "3.forced="},
  };
  ExpectFieldCases(cases, set.Subset, [](TWypowiedzenieEn& u) { u.ApplyEntryNotes(); });
}

}  // namespace
}  // namespace vrk
