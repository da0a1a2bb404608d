// get/got, "any" words under negation, either/neither, "if" after verbs of
// asking, nationality and language words, and the pronoun put before a
// free relative "what" after a sentence-initial preposition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::DescribeWords;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::EngineLines;
using testing_support::FixtureDictionarySet;

void RunGetAnyEitherIf(TWypowiedzenieEn& u) { u.ResolveGetAnyEitherIf(); }

std::vector<std::string> GetLines() {
  return EngineLines({"get_#8 dostawać *8", "got_#8 dostać *9", "get1_#8 stawać *8 się", "havegot0_#8 mieć *8",
                      "ready_#4 gotowy *5", "car_#1 samochód *11"});
}

TEST(EnglishGetAnyEitherIf, AnyUnderNegation) {
  const FieldCase cases[] = {
      {"{I/82}6 do/0 have/31 {any/80 money/1}11", "2.N=2", kLangPolish, "3.text=any2; 2.f71=0"},
      {"{I/82}6 saw/52 {anybody/82}0", "1.N=3", kLangPolish, "2.text=anybody2"},
      {"{he/82}6 does/0 work/31 any/99 longer/99", "2.N=2", kLangPolish,
       "3.text=anylonger2; 4.code=99; 4.out=0"},
      // A German target marks the negated word.
      {"{I/82}6 do/0 have/31 {any/80 money/1}11", "2.N=2", kLangGerman, "3.text=any2; 2.f71=1"},
      // Not after a negated word.
      {"{I/82}6 have/31 {any/80 money/1}11", "", kLangPolish, "2.text=any"},
      {"{I/82}6 do/0 not/99 have/31 {any/80 money/1}11", "1.N=2", kLangPolish, "4.text=any"},
  };
  ExpectFieldCases(cases, nullptr, RunGetAnyEitherIf);
}

TEST(EnglishGetAnyEitherIf, Either) {
  FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain, EngineLines({"or_#52 lub, albo", "either_#56 którykolwiek *52"})}},
      "get_any_either_if");
  const FieldCase cases[] = {
      // "or" before the first verb-like word; "either" leaves its group.
      {"{either/80 a/80 book/1}0 or/91 {a/80 pen/1}0", "", kLangPolish,
       "0.text=either1; g1.span=1-2; 3.forced=albo"},
      {"{either/80 a/80 book/1}0 or/91 {a/80 pen/1}0", "", kLangGerman, "0.text=either1; 3.forced="},
      {"either/99 {tea/1}0 or/91 {coffee/1}0 helps/32", "4.vt=1", kLangPolish, "0.text=either1"},
      {"{you1/82}6 either/99 stay/31 or/91 go/31", "2.vt=1 4.vt=1", kLangPolish, "1.text=either1"},
      // The verb comes first: no correlative by these tests.
      {"either/99 {he/82}6 comes/32 or/91 {she/82}6 calls/32", "2.vt=1 5.vt=1", kLangPolish, "0.text=either"},
      // Final after a negated word or a comma.
      {"{he/82}6 does/0 swim/31 {either/80}0", "2.N=2", kLangPolish, "3.text=either2; g3.span=-1--1"},
      {"{me/82}0 ,/91 either/99", "", kLangPolish, "2.text=either2"},
      // Last in a clause whose verb is negated, the negated word further back.
      {"{he/82}6 cannot/31 swim/31 well/99 either/99", "1.N=1", kLangPolish, "4.text=either2"},
      {"{he/82}6 can/31 swim/31 well/99 either/99", "", kLangPolish, "4.text=either"},
      {"{he/82}6 cannot/31 swim/31 ,/91 {she/82+49}6 swims/32 well/99 either/99", "1.N=1", kLangPolish,
       "7.text=either"},
      {"{me/82}0 ,/91 either/99 {way/1}0", "", kLangPolish, "2.text=either"},
  };
  ExpectFieldCases(cases, set.Subset, RunGetAnyEitherIf);
}

TEST(EnglishGetAnyEitherIf, Neither) {
  FixtureDictionarySet set(
      {{"engpol5.sg", kKindMain, EngineLines({"neither_#56 żaden *52", "neither1_#5 też nie, ani"})}},
      "get_any_either_if");
  const FieldCase cases[] = {
      {"neither/99 {he/82}0 nor/91 {she/82}0 came/52", "", kLangPolish, "0.text=neither1; 0.forced=ani; 4.N=3"},
      {"neither/99 {he/82}0 nor/91 {she/82}0 came/52", "", kLangGerman, "0.text=neither1; 0.forced="},
      {"neither/99 {he/82}0 ,/91 nor/91 {she/82}0 came/52", "", kLangPolish, "0.text=neither1"},
      {"neither/99 eats/32 nor/91 drinks/32", "", kLangPolish, "0.text=neither1; 1.N=3; 3.N=3"},
      {"neither/99 seen/51+38 nor/91 heard/51+38", "", kLangPolish, "0.text=neither1; 1.N=0; 3.N=0"},
      {"neither/99 in/90 {the/80 house/1}4 nor/91 in/90 {the/80 garden/1}4", "", kLangPolish,
       "0.text=neither1"},
      {"neither/99 did/0=1+42 {he/82}6 go/31", "", kLangPolish, "0.text=neither1; 1.N=3"},
      // No "nor": the verb after it is still negated.
      {"neither/99 {he/82}0 came/52", "", kLangPolish, "0.text=neither; 2.N=3"},
      {"neither/99 {he/82}0 nor/91 in/90 {the/80 garden/1}4", "", kLangPolish, "0.text=neither"},
  };
  ExpectFieldCases(cases, set.Subset, RunGetAnyEitherIf);
}

TEST(EnglishGetAnyEitherIf, IfAfterVerbsOfAsking) {
  const FieldCase cases[] = {
      {"{I/82}6 wonder/31 if/91 {he/82}6 knows/32", "", kLangPolish, "2.text=if1; 2.prefix=, "},
      {"{I/82}6 wonder/31 if/91 {he/82}6 knows/32", "", kLangGerman, "2.text=if1; 2.prefix="},
      {"{I/82}6 wonder/31 ,/91 if/91 {he/82}6 knows/32", "", kLangPolish, "3.text=if1; 3.prefix="},
      {"{I/82}6 do/0=1 know/31 if/91 {he/82}6 comes/32", "2.N=2", kLangPolish, "3.text=if1"},
      // The nearest verb with a code of its own counts, past code 0.
      {"{they/82}6 ask/31 do/0=1 if/91", "", kLangPolish, "3.text=if1"},
      {"{I/82}6 know/31 if/91 {he/82}6 comes/32", "", kLangPolish, "2.text=if"},
      {"{I/82}6 go/31 if/91 {he/82}6 comes/32", "", kLangPolish, "2.text=if"},
  };
  ExpectFieldCases(cases, nullptr, RunGetAnyEitherIf);
}

TEST(EnglishGetAnyEitherIf, NationalityWords) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain,
                             EngineLines({"into_#51 do $2, w $4", "from_#51 od $2, z $2", "speak_#8 mówić *8, przemawiać *8",
                                          "English_#4 angielski *5 #1 angielski *11"})}},
                           "get_any_either_if");
  const FieldCase cases[] = {
      {"into/90 {English/21+186}4", "", kLangPolish, "0.forced=na $4; 1.code=21; g1.gen=1"},
      {"from/90 {English/21+186}4", "", kLangPolish, "0.forced=z $2; 1.code=21"},
      {"into/90 {English/21+186}4", "", kLangGerman, "0.forced=; 1.code=21"},
      // The nation as people.
      {"{the/80 English/21+186}0", "", kLangPolish, "1.code=15; 1.f186=0; 1.f155=1; g1.num=2"},
      {"{the/80 Chinese/21+186}0", "", kLangPolish, "1.code=15"},
      {"{the/80 German/21+186}0", "", kLangPolish, "1.code=21; 1.f155=0"},
      // A person of the nation, a language spoken or used as an adverb.
      {"{he/82+155}6 is/32 {English/21+186}17", "", kLangPolish, "2.code=1; g2.case=5; 2.f155=1; 2.f6=1"},
      // The person nouns are masculine: a woman keeps the adjective.
      {"{she/82+155}6 is/32 {English/21+186}17", "g0.gen=3", kLangPolish, "2.code=21; g2.case=0; 2.f155=0"},
      {"{it/82}6 is/32 {English/21+186}17", "", kLangPolish, "2.code=21; 2.f155=0"},
      {"{I/82}6 speak/31 {English/21+186}11", "1.vt=1", kLangPolish,
       "1.forced=mówić *8; 2.code=21; 2.f187=1"},
      {"{he/82}6 wrote/52 in/90 {English/21+186}4", "1.vt=2", kLangPolish, "2.out=0; 3.code=21; 3.f187=1"},
      {"{English/1+186+158}6 is/32 hard/21", "1.vt=1", kLangPolish, "0.code=21"},
  };
  ExpectFieldCases(cases, set.Subset, RunGetAnyEitherIf);
}

TEST(EnglishGetAnyEitherIf, GetAndHaveGot) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, GetLines()}}, "get_any_either_if");
  const FieldCase cases[] = {
      {"{I/82}6 have/31 got/51 {a/80 car/1}11", "2.va=2", kLangPolish, "2.text=got; 2.forced=; 2.va=0"},
      {"{I/82}6 have/31 not/99 got/51 {a/80 car/1}11", "3.va=2", kLangPolish, "3.va=0"},
      // A question: the subject stands between "have" and "got".
      {"have/31 {you/82}6 got/51 {any/80 money/1}11", "2.va=2", kLangPolish, "2.va=0"},
      {"has/32 {the/80 boy/1}6 not/99 got/51 {a/80 car/1}11", "4.va=2", kLangPolish, "4.va=0"},
      // A group between that is not the subject: no "have got".
      {"have/31 {the/80 boy/1}11 got/51 {a/80 car/1}11", "3.va=2", kLangPolish, "3.va=2"},
      {"{I/82}6 get/31 {ready/21}0", "", kLangPolish, "g2.kind=17"},
      {"{I/82}6 got/52 {ready/21}0", "", kLangPolish, "g2.kind=17"},
      // Neither "have" nor an adjective: the plain verb stays.
      {"{I/82}6 got/52 {a/80 car/1}11", "1.va=2", kLangPolish, "1.va=2; g2.kind=11"},
      {"{I/82}6 get/31 {a/80 car/1}11", "", kLangPolish, "g2.kind=11"},
  };
  ExpectFieldCases(cases, set.Subset, RunGetAnyEitherIf);
}

TEST(EnglishGetAnyEitherIf, GetLooksUpItsReadings) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, GetLines()}}, "get_any_either_if");
  {
    EnglishUtterance u("{I/82}6 have/31 got/51 {a/80 car/1}11", set.Subset);
    u->ResolveGetAnyEitherIf();
    EXPECT_EQ(EngineToUtf8(u->Word(2)->BaseForm), "havegot0");
  }
  {
    EnglishUtterance u("have/31 {you/82}6 got/51 {a/80 car/1}11", set.Subset);
    u->ResolveGetAnyEitherIf();
    EXPECT_EQ(EngineToUtf8(u->Word(2)->BaseForm), "havegot0");
  }
  {
    EnglishUtterance u("{I/82}6 get/31 {ready/21}0", set.Subset);
    u->ResolveGetAnyEitherIf();
    EXPECT_EQ(EngineToUtf8(u->Word(1)->BaseForm), "get1");
  }
}

void RunInsertPronounBeforeWhat(TWypowiedzenieEn& u) { u.InsertPronounBeforeWhat(); }

TEST(EnglishGetAnyEitherIf, PronounBeforeWhat) {
  const FieldCase cases[] = {
      // "From what I know": a pronoun of its own before the free relative.
      {"from/90 {what/82}0 {I/82}6 know/31", "", kLangPolish,
       "1.text=PRON1; g1.span=1-1; g1.kind=4; 1.f183=1; 2.text=what; g2.kind=11; g2.flag45=1"},
      {"and/91 since/91 {what/82}0 {I/82}6 know/31", "", kLangPolish, "2.text=PRON1; g2.kind=0; g3.kind=11"},
      // A question, a word before the preposition, or no group after "what".
      {"from/90 {what/82}0 {I/82}6 know/31 ?", "", kLangPolish, "1.text=what"},
      {"{he/82}6 from/90 {what/82}0 {I/82}6 know/31", "", kLangPolish, "2.text=what"},
      {"from/90 {what/82}0 know/31", "", kLangPolish, "1.text=what"},
  };
  ExpectFieldCases(cases, nullptr, RunInsertPronounBeforeWhat);
}

}  // namespace
}  // namespace vrk
