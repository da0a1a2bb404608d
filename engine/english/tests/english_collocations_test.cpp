// Collocation entries: the notes, the expected class, the first matching
// entry, the pattern around the head word and the clause markers.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/language_table.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::FieldsOf;
using testing_support::SetFields;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FixtureDictionarySet;

FixtureDictionarySet& CollocationSet() {
  static FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain,
        EngineLines({"take_#8 brać *8", "place_#1 miejsce *3", "lay_#8 kłaść *8", "lie_#8 kłamać *8",
                     "rain_#8 padać *8", "better_#4 lepszy *5", "book_#1 książka *1", "ask_#8 pytać *8",
                     "go_#8 iść *8", "depend_#8 zależeć *8", "money_#1 pieniądze *4", "love_#1 miłość *2", "live_#8 żyć *8"})},
       {"engpol5.skl", kKindCollocations1,
        EngineLines({"take_v. W place = odbywać *8 się", "take_v. = zabierać *8", "rain_v. vi = lać *8",
                     "lie_v. {lay} = leżeć *8", "good_a. {compar} = lepszy *5 od $2", "book_s. = tom *3",
                     "ask_v. sb inf$ = prosić *8 {żeby}", "depend_v. on sth = zależeć *8 od $2",
                     "love_s. in X = zakochany *5", "live_v. vi in = mieszkać *8"})}},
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
      {"{they/82}6 live/31+53 in/90 {London/1+183}4", "", kLangPolish, "1.forced=mieszkać *8"},
  };
  ExpectFieldCases(cases, CollocationSet().Subset, [](TWypowiedzenieEn& u) { u.ApplyEntryNotes(); });
}

// A form whose base form is another reading's ("lives" of "life", read as
// the verb) is looked up by the headword of its reading of its own class.
TEST(EnglishCollocations, ReadingHeadword) {
  for (const char* headword : {"live", "life"}) {
    EnglishUtterance u("{he/82}6 lives/32+53*32:8 in/90 {London/1+183}4", CollocationSet().Subset);
    SetFields(*u, "1.lemma=life");
    TWypSlowoEn& word = *u->Word(1);
    for (int m = 0; m < word.Meanings.Count(); ++m) word.Meanings.GetItem(m).Headword = headword;
    u->ApplyEntryNotes();
    EXPECT_EQ(FieldsOf(*u, "1.forced"), std::string("live") == headword ? "1.forced=mieszkać *8" : "1.forced=")
        << headword;
  }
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
                     "sun_#1 słońce *3", "boss_#1 szef *1", "come_#8 przychodzić *8", "polish_#4 polerowany *5",
                     "good_#4 dobry *5", "father_#1 ojciec *1", "moon_#1 księżyc *1", "lie_#8 leżeć *8",
                     "lied_#8 kłamać *8", "lying_#8 leżeć *8", "lain_#8 leżeć *8", "lies_#8 leżeć *8",
                     "lay_#8 kłaść *8"})},
       {"engpol5.skl", kKindCollocations1,
        EngineLines({"work_v. {neg} = próżnować *8", "sing_v. {pass} = odśpiewać *9", "swim_v. {cont} = przepływać *8",
                     "read_v. {ing} = odczytywać *8", "dance_v. {can} = umieć *8 tańczyć", "tall_a. {be} = rosły *5",
                     "red_a. {AT} = rudy *5", "milk_s. U = mleczko *3", "egg_s. C = jajo *3", "car_s. VS = auto *3",
                     "dog_s. VO = piesek *1", "cat_s. {plur} = koty *1", "cat_s. {sing} = kotek *1",
                     "sun_s. {the} = Słońce *3", "boss_s. Praed = kierownik *1", "come_v. {question} = przybywać *8",
                     "polish_a. {Uppercase} = polski *5", "good_a. {superl} = najlepszy *5",
                     "father_s. {whose} = tata *1", "moon_s. THE = Księżyc *1", "lie_v. {lied} = okłamywać *8",
                     "lie_v. {lying} = wylegiwać *8 się", "lie_v. {lain} = przeleżeć *9", "lie_v. {lie} = spoczywać *8",
                     "lay_v. {lain} = układać *8"})}},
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
      {"do/31+42 {you/82}6 come/31+36 ?", "0.vt=1", kLangPolish, "2.forced=przybywać *8"},
      {"do/31+42 {you/82}6 come/31+36", "0.vt=1", kLangPolish, "2.forced="},
      {"{the/116 polish/21 food/1+183}11", "1.icap", kLangPolish, "1.forced=polski *5"},
      {"{the/116 polish/21 food/1+183}11", "", kLangPolish, "1.forced="},
      {"{it/82}6 is/32 {good/21+183}17", "2.deg=2", kLangPolish, "2.forced=najlepszy *5"},
      {"{it/82}6 is/32 {good/21+183}17", "2.deg=1", kLangPolish, "2.forced="},
      {"{whose/105 father/1+183}6 came/52", "", kLangPolish, "1.forced=tata *1"},
      {"{whose/105 friend/1}0 {father/1+183}11", "", kLangPolish, "2.forced=tata *1"},
      {"{the/116 father/1+183}6 came/52", "", kLangPolish, "1.forced="},
      {"{the/116 moon/1+159+183}11", "g1.num=1", kLangPolish, "1.forced=Księżyc *1"},
      {"{the/116 moon/1+159+183}11", "g1.num=2", kLangPolish, "1.forced="},
      {"{the/116 moon/1+183}11", "g1.num=1", kLangPolish, "1.forced="},
      // Each form of "lie" takes the entry of its own form note; for another
      // base form the form notes count for nothing.
      {"{he/82}6 lied/52", "1.lemma=lie", kLangPolish, "1.forced=okłamywać *8"},
      {"{he/82}6 lying/41", "1.lemma=lie", kLangPolish, "1.forced=wylegiwać *8 się"},
      {"{he/82}6 lain/51", "1.lemma=lie", kLangPolish, "1.forced=przeleżeć *9"},
      {"{he/82}6 lie/31", "", kLangPolish, "1.forced=spoczywać *8"},
      {"{he/82}6 lies/32", "1.lemma=lie", kLangPolish, "1.forced="},
      {"{he/82}6 lay/31", "", kLangPolish, "1.forced=układać *8"},
  };
  ExpectFieldCases(cases, set.Subset, [](TWypowiedzenieEn& u) { u.ApplyEntryNotes(); });
}

// The relation that locates an entry's first element, by the head's class,
// the notes and the pattern.
TEST(EnglishCollocations, RelationChoice) {
  struct Case {
    const char* row;
    const char* fields;
    const char* entry;
    int relation;
  };
  const Case cases[] = {
      // Notes that name the relation themselves.
      {"{he/82}6 sleeps/32", "", "sleeps_v. AF W well = spać *8", 14},
      {"{he/82}6 sleeps/32", "", "sleeps_v. BEF never = spać *8", 23},
      {"{he/82}6 sleeps/32", "", "sleeps_v. BEF2 he = spać *8", 24},
      // Adjectives.
      {"{a/117 heavy/21 rain/1+183}11", "", "heavy_a. with = ciężki *5", 8},
      {"{a/117 heavy/21 rain/1+183}11", "", "heavy_a. D + P = ciężki *5", 8},
      {"{a/117 heavy/21 rain/1+183}11", "", "heavy_a. W rain = ciężki *5", 14},
      {"{it/82}6 is/32 {heavy/21}17", "", "heavy_a. S = ciężki *5", 1},
      {"{a/117 heavy/21 rain/1+183}11", "", "heavy_a. rain = ciężki *5", 3},
      // Nouns.
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. VS run = silnik *1", 5},
      {"{I/82}6 start/31 {the/116 engine/1+183}11", "", "engine_s. VO start = silnik *1", 5},
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. ZS run = silnik *1", 0},
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. SA good = silnik *1", 10},
      {"{it/82}6 is/32 {the/116 engine/1+183}24", "", "engine_s. Praed S = silnik *1", 1},
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. Sax = silnik *1", 7},
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. sb's = silnik *1", 7},
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. of sth = silnik *1", 8},
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. W oil = silnik *1", 14},
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. oil = silnik *1", 6},
      {"{the/116 engine/1+183}6 runs/32", "", "engine_s. = silnik *1", 6},
      // A preposition + "X" (the head of its group): the "X" goes.
      {"in/90 {love/1+183}4", "", "love_s. in X = miłość *2", 9},
      // Verbs: the first element, then "vi"/"S" with the forms of the word.
      {"{I/82}6 hope/31 that/91", "", "hope_v. that = ufać *8", 13},
      {"{I/82}6 hope/31 that/91", "", "hope_v. inf$ = ufać *8", 13},
      {"{I/82}6 hope/31 that/91", "", "hope_v. W so = ufać *8", 14},
      {"{I/82}6 hope/31 that/91", "", "hope_v. for sth = ufać *8", 8},
      {"{I/82}6 hope/31 that/91", "", "hope_v. sth + P = ufać *8", 8},
      {"{I/82}6 sleep/31+53", "", "sleep_v. vi S = spać *8", 1},
      {"{he/82}6 left/52 sleeping/41+53@3", "", "sleeping_v. vi S = spać *8", 1},
      {"{the/116 man/1+183}6 {sleeping/41+53@1}0", "", "sleeping_v. vi man = spać *8", 20},
      {"{a/117 sleeping/41+53@1 man/1+183}6", "", "sleeping_v. vi man = spać *8", 3},
      {"{the/116 letter/1+183}6 was/32 written/51+53", "3.vox=2", "written_v. vi S = spać *8", 4},
      {"{the/116 man/1+183}6 {tired/51+53#1}0", "", "tired_v. vi man = spać *8", -1},
      {"{the/116 letter/1+183}6 was/32 written/51", "3.vox=2", "written_v. police = pisać *8", 1},
      {"{the/116 window/1+183}11 {broken/51#1}27", "", "broken_v. window = wybity *5", 21},
      {"{a/117 broken/51#1 window/1+183}11", "", "broken_v. window = wybity *5", 3},
      {"seeing/41@3 {the/116 car/1+183}40", "", "seeing_v. car = widzieć *8", 19},
      {"{I/82}6 answer/31 {the/116 letter/1+183}11", "", "answer_v. D = odpowiadać *8", 2},
      {"{I/82}6 like/31 {reading/41@2}11", "", "reading_v. D = czytać *8", 19},
      {"{I/82}6 like/31 {reading/41@2 books/15}11", "", "reading_v. D = czytać *8", 2},
      // Prepositions, modifiers and adverbs.
      {"in/90 {the/116 house/1+183}4", "", "in_p. house = w $6", 15},
      {"{a/117 very/22 big/21 house/1+183}11", "", "very_d. house = bardzo *0", 3},
      {"very/99 well/99", "", "well_b. very = świetnie *0", 22},
  };
  for (const Case& c : cases) {
    testing_support::EnglishUtterance u(c.row);
    testing_support::SetFields(*u, c.fields);
    TKolokacja entry;
    entry.Parse(Utf8ToEngine(c.entry));
    int head = 0;
    while (head < u->WordCount() && u->Word(head)->Text != entry.Headword) ++head;
    ASSERT_LT(head, u->WordCount()) << c.entry;
    const int expectedClass = u->ExpectedEntryClass(head, entry);
    EXPECT_EQ(u->EntryRelation(head, expectedClass, entry), c.relation) << c.row << " / " << c.entry;
  }
}

FixtureDictionarySet& RelationSet() {
  static FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain,
        EngineLines({"bark_#8 szczekać *8", "answer_#8 odpowiadać *8", "tell_#8 mówić *8", "heavy_#4 ciężki *5",
                     "broken_#8 łamać *8", "written_#8 pisać *8", "engine_#1 silnik *1", "house_#1 dom *1",
                     "weather_#1 pogoda *2", "hope_#8 mieć *8 nadzieję", "chance_#1 szansa *2",
                     "seeing_#8 widzieć *8", "sleeping_#8 spać *8", "well_#5 dobrze", "time_#1 czas *1",
                     "day_#1 dzień *1", "eat_#8 jeść *8", "give_#8 dawać *8", "promise_#8 obiecywać *8",
                     "rely_#8 polegać *8", "avoid_#8 unikać *8", "wish_#8 życzyć *8"})},
       {"engpol5.skl", kKindCollocations1,
        EngineLines({"bark_v. vi D = ujadać *8", "answer_v. D = odpisywać *8", "tell_v. DC = powiadamiać *8",
                     "heavy_a. rain = ulewny *5", "broken_v. window = wybity *5", "written_v. S police = spisany *5",
                     "engine_s. VS run = motor *1", "house_s. Sax = domostwo *3", "weather_s. SA good = aura *2",
                     "hope_v. that = ufać *8", "chance_s. inf$ = okazja *2", "seeing_v. car = zobaczyć *9",
                     "sleeping_v. vi man = drzemiący *5", "well_b. very = świetnie", "time_s. BEF last = raz *1",
                     "day_s. BEF2 next = nazajutrz", "eat_v. cake = zjadać *8",
                     "give_v. D inf$ = dawać *8 {żebyC}", "promise_v. D inf$ = obiecywać *8 {że}",
                     "rely_v. on P inf$ = liczyć *8 na $4 {żebyP}", "avoid_v. inf$ = unikać *8 {gerundium}",
                     "wish_v. inf$ = pragnąć *8 {inf+by}"})}},
      "collocation_relations");
  return set;
}

// Each relation finds its first element where it looks, and nowhere else.
TEST(EnglishCollocations, RelationsLocateTheFirstElement) {
  const FieldCase cases[] = {
      // 1: the head of the subject group ("D" read as "S").
      {"{the/116 dog/1+183}6 bark/31+53", "", kLangPolish, "2.forced=ujadać *8"},
      {"{the/116 dog/1}6 bark/31+53", "", kLangPolish, "2.forced="},
      {"{the/116 dog/1+183}11 bark/31+53", "", kLangPolish, "2.forced="},
      // 2: an object group after the verb; "DC" takes an indirect object too.
      {"{I/82}6 answer/31 {the/116 letter/1+183}11", "", kLangPolish, "1.forced=odpisywać *8"},
      {"{I/82}6 answer/31 {the/116 letter/1+183}16", "", kLangPolish, "1.forced="},
      {"{I/82}6 tell/31 {him/82+183}16", "", kLangPolish, "1.forced=powiadamiać *8"},
      {"{I/82}6 tell/31 {him/82+183}11", "", kLangPolish, "1.forced=powiadamiać *8"},
      {"{I/82}6 tell/31 {him/82+183}4", "", kLangPolish, "1.forced="},
      // "some/most/more/any of" + group: the head of that group.
      {"{I/82}6 eat/31 {some/80+183}11 of/90 {the/116 cake/1+183}4", "", kLangPolish, "1.forced=zjadać *8"},
      {"{I/82}6 eat/31 {few/80+183}11 of/90 {the/116 cake/1+183}4", "", kLangPolish, "1.forced="},
      // 3: the head of the word's own group.
      {"{a/117 heavy/21 rain/1+183}11", "", kLangPolish, "1.forced=ulewny *5"},
      {"{heavy/21}0 {rain/1+183}11", "", kLangPolish, "0.forced="},
      {"{a/117 broken/51#1 window/1+183}11", "", kLangPolish, "1.forced=wybity *5"},
      // 21: a one-word group of kind E after the group it describes.
      {"{the/116 window/1+183}11 {broken/51#1}27", "", kLangPolish, "2.forced=wybity *5"},
      {"{the/116 window/1+183}11 {broken/51#1}0", "", kLangPolish, "2.forced="},
      // 4: the agent after "by".
      {"{the/116 letter/1+183}6 was/32 written/51 by/90 {the/116 police/1+183}4", "3.vox=2", kLangPolish,
       "3.forced=spisany *5"},
      {"{the/116 letter/1+183}6 was/32 written/51 with/90 {the/116 police/1+183}4", "3.vox=2", kLangPolish,
       "3.forced="},
      // 5: the predicate after the subject.
      {"{the/116 engine/1+183}6 runs/32", "2.lemma=run 2.vt=1", kLangPolish, "1.forced=motor *1"},
      {"runs/32 {the/116 engine/1+183}6", "0.lemma=run 0.vt=1", kLangPolish, "2.forced="},
      // 7: a possessive before the head.
      {"{his/104 house/1+183}11", "", kLangPolish, "1.forced=domostwo *3"},
      {"{the/116 house/1+183}11", "", kLangPolish, "1.forced="},
      // 10: an adjective of the group, or the predicative adjective of a subject.
      {"{good/21 weather/1+183}11", "", kLangPolish, "1.forced=aura *2"},
      {"{the/116 weather/1+183}6 is/32 {good/21}17", "", kLangPolish, "1.forced=aura *2"},
      {"{the/116 weather/1+183}11 is/32 {good/21}17", "", kLangPolish, "1.forced="},
      // 13: right after the head, past adverbs; an infinitive first element
      // is looked for so from a noun as well.
      {"{I/82}6 hope/31 that/91 {he/82}6 comes/32", "", kLangPolish, "1.forced=ufać *8"},
      {"{I/82}6 hope/31 sincerely/99 that/91 {he/82}6 comes/32", "", kLangPolish, "1.forced=ufać *8"},
      {"{I/82}6 hope/31 {he/82}6 comes/32 that/91", "", kLangPolish, "1.forced="},
      {"{the/116 chance/1+183}11 to/90 win/31", "3.vt=11", kLangPolish, "1.forced=okazja *2"},
      {"{the/116 chance/1+183}11 to/90 win/31", "", kLangPolish, "1.forced="},
      // 19: an -ing form before a group of kind I.
      {"seeing/41@3 {the/116 car/1+183}40", "", kLangPolish, "0.forced=zobaczyć *9"},
      {"seeing/41@3 {the/116 car/1+183}11", "", kLangPolish, "0.forced="},
      // 20: an -ing form after the group it describes.
      {"{the/116 man/1+183}6 {sleeping/41+53@1}0", "", kLangPolish, "2.forced=drzemiący *5"},
      {"{sleeping/41+53@1}0 {the/116 man/1+183}6", "", kLangPolish, "0.forced="},
      // 22: the word before or after an adverb.
      {"very/99 well/99", "", kLangPolish, "1.forced=świetnie"},
      {"well/99 very/99", "", kLangPolish, "0.forced=świetnie"},
      {"very/99 quite/99 well/99", "", kLangPolish, "2.forced="},
      // 23 and 24: the word one or two before the head.
      {"{the/116 last/21 time/1+183}11", "", kLangPolish, "2.forced=raz *1"},
      {"{the/116 time/1+183}11 last/99", "", kLangPolish, "1.forced="},
      {"{the/116 next/21 fine/21 day/1+183}11", "", kLangPolish, "3.forced=nazajutrz"},
      {"{the/116 next/21 day/1+183}11", "", kLangPolish, "2.forced="},
  };
  ExpectFieldCases(cases, RelationSet().Subset, [](TWypowiedzenieEn& u) { u.ApplyEntryNotes(); });
}

// The clause markers: the dative and the prepositional "żeby", "że" in the
// head's tense, the gerund and the conditional infinitive.
TEST(EnglishCollocations, ClauseMarkers) {
  const FieldCase cases[] = {
      {"{I/82}6 give/31 {him/82+183}11 to/90 eat/31", "4.vt=11", kLangPolish,
       "1.forced=dawać *8; g2.kind=9; g2.case=3; 2.prefix=; 4.prefix=, żeby ; 4.pn=3; 4.tvf=11; 4.vt=2"},
      // "że": the conjunction before the first word of the object's group.
      {"{I/82}6 promise/31 {the/116 boys/15+183}11 to/90 come/31", "1.vt=1 5.vt=11 g2.num=2", kLangPolish,
       "1.forced=obiecywać *8; g2.kind=9; 2.prefix=, że ; 3.prefix=; 5.vt=1; 5.tvf=-1; 5.pn=6"},
      {"{I/82}6 rely/31 on/90 {you/82+183}4 to/90 help/31", "5.vt=11", kLangPolish,
       "1.forced=liczyć *8 na $4; g3.kind=10; 3.prefix=; 5.prefix=, żebyś ; 5.pn=2; 5.tvf=11; 5.vt=2"},
      {"{I/82}6 rely/31 on/90 {you/82+183}4", "", kLangPolish, "1.forced=; g3.kind=4"},
      {"{I/82}6 avoid/31 to/90 go/31", "3.vt=11", kLangPolish, "1.forced=unikać *8; 3.vt=98"},
      {"{I/82}6 avoid/31 {it/82+183}11", "", kLangPolish, "1.forced="},
      {"{I/82}6 wish/31 to/90 go/31", "3.vt=9", kLangPolish, "1.forced=pragnąć *8; 3.vt=11"},
  };
  ExpectFieldCases(cases, RelationSet().Subset, [](TWypowiedzenieEn& u) { u.ApplyEntryNotes(); });
}

}  // namespace
}  // namespace vrk
