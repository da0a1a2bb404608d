// The late noun and verb corrections: rule 0, every rule of the chain P1 to
// P13 (with the rules that end it early and those after which it goes on),
// the rules Q1 to Q9, and the rules that only leave a trace.
#include <gtest/gtest.h>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::ExpectRuleCases;
using testing_support::RuleCase;

void Pass(TWypowiedzenieEn& u) { u.LateNounVerbCorrections(); }

TEST(EnglishLateCorrections, RemainsAndChainP1ToP7) {
  const RuleCase cases[] = {
      // 0.
      {"{the/116 remains/17}0", "", "{the/116}0 remains/32", "1:POZNE_REMAINS"},
      {"{the/116 remains/15}0", "", "{the/116 remains/15}0"},
      {"{it/82}6 divides/17", "", "{it/82}6 divides/32", "1:POZNE_REMAINS"},
      // P1: before an adjective or a noun of the "04" senses.
      {"{oil/1 prices/17}0 high/21", "", "{oil/1 prices/32}0 high/21", "1:POZNE_1+17_PRZYM"},
      {"{oil/1 prices/17}0 town/1*1:04", "", "{oil/1 prices/32}0 {town/1}0", "1:POZNE_1+17_PRZYM"},
      {"{oil/1 prices/17}0 rose/52", "", "{oil/1 prices/17}0 rose/52"},
      // P2: at least three coordinated groups; with two the chain goes on (P3).
      {"{apples/15}0 ,=13 {pears/15}0 and/91 {plum/1 trees/17}0", "",
       "{apples/15}0 , {pears/15}0 and/91 {plum/1 trees/15}0", "5:POZNE_1+17_WYLICZENIE"},
      {"{pears/15}0 and/91 {plum/1 trees/17}0", "", "{pears/15}0 and/91 {plum/1 trees/32}0",
       "3:POZNE_1+17_BRAKCZAS"},
      // P3: no verb follows in the clause; a code-32 verb after "and" counts as none.
      {"{plum/1 trees/17}0", "", "{plum/1 trees/32}0", "1:POZNE_1+17_BRAKCZAS"},
      {"{plum/1 trees/17}0 and/91 grows/32", "", "{plum/1 trees/32}0 and/91 grows/32", "1:POZNE_1+17_BRAKCZAS"},
      {"{plum/1 trees/17}0 grow/31", "", "{plum/1 trees/17}0 grow/31"},
      {"{plum/1 trees/17}0 ,=13 which/82 grow/31", "", "{plum/1 trees/17}0 , which/82 grow/31"},
      {"{plum/1 trees/17}0 that/91 grow/31+49", "", "{plum/1 trees/32}0 that/91 grow/31", "1:POZNE_1+17_BRAKCZAS"},
      // P4: a trace only, for a transitive verb inside its group.
      {"{plum/1 trees/17*32:6:7 garden/1}0", "", "{plum/1 trees/17 garden/1}0", "1:POZNE_1+17_BRAKCZAS2"},
      {"{plum/1 trees/17*32:7:6 garden/1}0", "", "{plum/1 trees/17 garden/1}0"},
      {"{plum/1 trees/17*32:6:7 garden/1}0 grow/31", "", "{plum/1 trees/17 garden/1}0 grow/31"},
      // P5: before a determiner or a capitalised noun, with nothing verbal before.
      {"in/90 {oil/1 prices/17}4 {the/116 year/1}0", "", "in/90 {oil/1 prices/32}4 {the/116 year/1}0",
       "2:POZNE_RZECZ_17_PRZYM"},
      {"in/90 {oil/1 prices/17}4 {Paris/1}0", "", "in/90 {oil/1 prices/32}4 {Paris/1}0", "2:POZNE_RZECZ_17_PRZYM"},
      {"is/32 in/90 {oil/1 prices/17}4 {the/116 year/1}0", "", "is/32 in/90 {oil/1 prices/17}4 {the/116 year/1}0"},
      // P6: after a prepositional group that follows a verb, at the end.
      {"{he/82}6 lives/32 in/90 {the/116 oil/1 towns/17}4", "", "{he/82}6 lives/32 in/90 {the/116 oil/1 towns/15}4",
       "5:POZNE_CZAS_GNP_17_KONIEC"},
      {"{he/82}6 lives/32 in/90 {the/116 oil/1 towns/17}4 ,=13 {she/82}0 sleeps/32", "",
       "{he/82}6 lives/32 in/90 {the/116 oil/1 towns/17}4 , {she/82}0 sleeps/32"},
      // P7: after a group of an infinitive's object and a prepositional group.
      {"to/94 see/31 {the/116 man/1}0 in/90 {the/116 car/1}4 parks/17", "",
       "to/94 see/31 {the/116 man/1}0 in/90 {the/116 car/1 parks/15}4", "7:POZNE_17_INFTO_GNB_GNP"},
      {"saw/52 {the/116 man/1}0 in/90 {the/116 car/1}4 parks/17", "",
       "saw/52 {the/116 man/1}0 in/90 {the/116 car/1}4 parks/17"},
  };
  ExpectRuleCases(cases, Pass);
}

TEST(EnglishLateCorrections, ChainP8ToP13) {
  const RuleCase cases[] = {
      // P8: after a plural group at the start with no verb after it.
      {"{dogs/15}0 bark/4", "", "{dogs/15}0 bark/31", "1:POZNE_15+4_BRAKCZAS_INICJAL"},
      {"{dogs/15}0 bark/4 and/91 run/31", "", "{dogs/15}0 bark/31 and/91 run/31", "1:POZNE_15+4_BRAKCZAS_INICJAL"},
      {"{dogs/15}0 bark/4 {loud/21}0 is/32", "", "{dogs/15}0 bark/4 {loud/21}0 is/32"},
      {"saw/52 {dogs/15}0 bark/4", "", "saw/52 {dogs/15}0 bark/4"},
      // P9: inside a bare group after a plural, no verb after it.
      {"saw/52 {the/116 dogs/15 play/4 area/1}0", "3.lemma=play", "saw/52 {the/116 dogs/15 play/31 area/1}0",
       "3:POZNE_15+4_BRAKCZAS"},
      {"saw/52 {the/116 dogs/15 run/4 area/1}0", "3.lemma=run", "saw/52 {the/116 dogs/15 run/4 area/1}0",
       "3:POZNE_15+4_BRAKCZAS"},
      {"saw/52 {the/116 dogs/15 play/4 area/1}0 is/32", "3.lemma=play",
       "saw/52 {the/116 dogs/15 play/4 area/1}0 is/32"},
      // P10: a trace only.
      {"saw/52 {dogs/15}0 often/99 bark/4 {noise/1}0", "", "saw/52 {dogs/15}0 often/99 bark/4 {noise/1}0",
       "3:POZNE_15+PRZYSL+4+RZECZ"},
      // P11: after "and".
      {"{cats/15}0 and/91 play/4 of/90", "", "{cats/15}0 and/91 {play/1}0 of/90", "2:POZNE_AND_NV_OF"},
      {"{cats/15}0 and/91 play/4", "", "{cats/15}0 and/91 {play/1}0", "2:POZNE_AND_NV_BRAKCZAS"},
      {"{cats/15}0 and/91 plays/17", "", "{cats/15}0 and/91 {plays/15}0", "2:POZNE_AND_NV_BRAKCZAS"},
      {"{he/82}6 sings/31 and/91 play/4", "", "{he/82}6 sings/31 and/91 play/4"},
      {"{he/82}6 sings/31 and/91 plays/17", "", "{he/82}6 sings/31 and/91 {plays/15}0", "3:POZNE_AND_NV_BRAKCZAS"},
      {"{he/82}6 sings/32 and/91 plays/17", "", "{he/82}6 sings/32 and/91 plays/17"},
      // P12: the last word after ", -ing determiner noun".
      {"{he/82}6 ,=13 running/41 {the/116 dog/1}0 house/4", "", "{he/82}6 , running/41 {the/116 dog/1 house/1}0",
       "5:POZNE_,_ING_OKR_1+4_KONIECWYP"},
      {"{he/82}6 running/41 {the/116 dog/1}0 house/4", "", "{he/82}6 running/41 {the/116 dog/1}0 house/4"},
      // P13: after "as" with no verb before.
      {"as/91 results/17", "", "as/91 {results/15}0", "1:POZNE_AS_17"},
      {"as/91 follows/17", "", "as/91 follows/17"},
      {"is/32 as/91 results/17", "", "is/32 as/91 results/17"},
  };
  ExpectRuleCases(cases, Pass);
}

TEST(EnglishLateCorrections, AfterTheChain) {
  const RuleCase cases[] = {
      // Q1: after "have" and a bare group.
      {"has/32 {a/117 house/1}0 rents/17", "0.lemma=have", "has/32 {a/117 house/1 rents/15}0", "3:POZNE_FO_GN_NV"},
      {"sees/32 {a/117 house/1}0 rents/17", "0.lemma=see", "sees/32 {a/117 house/1}0 rents/17"},
      // Q2: before a verb of code 32 or 52, past a prepositional group.
      {"{the/116 cook/4}0 works/32", "", "{the/116 cook/1}0 works/32", "1:POZNE_NV_GNP_V"},
      {"{the/116 cook/4}0 in/90 {town/1}4 worked/52", "", "{the/116 cook/1}0 in/90 {town/1}4 worked/52",
       "1:POZNE_NV_GNP_V"},
      {"{the/116 cook/4}0 work/31", "", "{the/116 cook/4}0 work/31"},
      // Q3: after "who", by the antecedent.
      {"{the/116 children/15}0 who/82 play/4", "", "{the/116 children/15}0 who/82 play/31", "3:POZNE_WHO+4"},
      {"{the/116 children/15}0 of/90 {the/116 town/1}4 who/82 {play/4}0", "",
       "{the/116 children/15}0 of/90 {the/116 town/1}4 who/82 play/31", "6:POZNE_WHO+4"},
      {"{I/82}6 ,=13 who/82 play/4", "", "{I/82}6 , who/82 play/31", "3:POZNE_WHO+4"},
      {"{the/116 child/1}0 who/82 play/4", "", "{the/116 child/1}0 who/82 play/4", "3:POZNE_WHO+4??"},
      {"{the/116 children/15}0 who/82 play/4 ?", "", "{the/116 children/15}0 who/82 play/31", "3:POZNE_WHO+4"},
      {"who/82 play/4 ?", "", "who/82 play/4"},
      // Q4: after ", which".
      {"{the/116 dogs/15}0 ,=13 which/82 bark/4", "", "{the/116 dogs/15}0 , which/82 bark/31", "4:POZNE_WHICH+4"},
      {"{the/116 dogs/15}0 which/82 bark/4", "", "{the/116 dogs/15}0 which/82 bark/4"},
      // Q5: after a verb, a bare group and a prepositional group.
      {"{he/82}6 is/32 {a/117 man/1}0 in/90 {the/116 town/1}4 centre/4", "1.lemma=be",
       "{he/82}6 is/32 {a/117 man/1}0 in/90 {the/116 town/1 centre/1}4", "7:POZNE_VT/BE_GNB_GNP_1+4"},
      {"{he/82}6 has/32*32:6 {a/117 house/1}0 in/90 {the/116 town/1}4 centre/4", "",
       "{he/82}6 has/32 {a/117 house/1}0 in/90 {the/116 town/1 centre/1}4", "7:POZNE_VT/BE_GNB_GNP_1+4"},
      {"{he/82}6 runs/32*32:7 {a/117 mile/1}0 in/90 {the/116 town/1}4 centre/4", "",
       "{he/82}6 runs/32 {a/117 mile/1}0 in/90 {the/116 town/1}4 centre/4"},
      // Q6: at the end after a participle of "be".
      {"is/32 made/51#1 in/90 {the/116 oil/1 works/17}4", "0.lemma=be",
       "is/32 made/51 in/90 {the/116 oil/1 works/15}4", "5:POZNE_BE_GNP_NV_KONIEC"},
      {"seems/32 made/51#1 in/90 {the/116 oil/1 works/17}4", "0.lemma=seem",
       "seems/32 made/51 in/90 {the/116 oil/1 works/17}4"},
      {"is/32 made/51#1 in/90 {the/116 oil/1 works/17}4 ,=13 {it/82}0 said/52", "0.lemma=be",
       "is/32 made/51 in/90 {the/116 oil/1 works/17}4 , {it/82}0 said/52"},
      // Q7: a reflexive sense before a reflexive pronoun.
      {"dresses/17*17:71 himself/82", "", "dresses/32 himself/82", "0:POZNE_ZWROTNY_SELF"},
      {"dress/4*4:71 myself/82", "", "dress/31 myself/82", "0:POZNE_ZWROTNY_SELF"},
      {"dresses/17 himself/82", "", "dresses/17 himself/82"},
      // Q8: listed words.
      {"so/91 {the/116 results/15}0 show/4 {a/117 rise/1}0", "", "so/91 {the/116 results/15}0 show/31 {a/117 rise/1}0",
       "3:POZNE_SHOW_KOREKTA"},
      {"as/91 {the/116 results/15}0 show/4 ,=13", "", "as/91 {the/116 results/15}0 show/31 ,", "3:POZNE_SHOW_KOREKTA2"},
      {"today/99 {the/116 children/15}0 own/4 {the/116 house/1}0", "",
       "today/99 {the/116 children/15}0 own/31 {the/116 house/1}0", "3:POZNE_OWN_KOREKTA"},
      {"saw/52 {the/116 children/15}0 own/4 {the/116 house/1}0", "",
       "saw/52 {the/116 children/15}0 own/4 {the/116 house/1}0"},
      {"so/91 {the/116 days/15 end/4}0", "", "so/91 {the/116 days/15}0 end/31", "3:POZNE_END_KOREKTA"},
      {"concern/4 for/90", "", "{concern/1}0 for/90", "0:POZNE_CONCERN_KOREKTA"},
      {"{the/116 arrow/1}0 points/17 to/90", "", "{the/116 arrow/1}0 points/32 to/90", "2:POZNE_POINTS"},
      {"U.S./21 casts/15", "", "U.S./1 casts/32", "1:POZNE_CASTS"},
      {"U.K./21 casts/15", "", "U.K./21 {casts/15}0"},
      // Q9.
      {"runs/32 fish/1", "", "runs/32 {fish/1}0"},
  };
  ExpectRuleCases(cases, Pass);
}

}  // namespace
}  // namespace vrk
