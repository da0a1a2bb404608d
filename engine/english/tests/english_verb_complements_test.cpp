// Verb complements: transitivity from the senses, object + "to" +
// infinitive as a "żeby" clause, "pretend to", and the noun or verb reading
// of noun/verb homographs.
#include <gtest/gtest.h>

#include "engine/foundations/language_table.h"
#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::ExpectRuleCases;
using testing_support::FieldCase;
using testing_support::FieldsOf;
using testing_support::FixtureDictionarySet;
using testing_support::RuleCase;

TEST(EnglishVerbComplements, MarkVerbTransitivity) {
  const FieldCase cases[] = {
      {"{I/82}6 read/31*31:6", "", kLangPolish, "1.f52=1; 1.f53=0; 1.f54=0"},
      {"{I/82}6 sleep/31*31:7", "", kLangPolish, "1.f52=0; 1.f53=1"},
      {"{I/82}6 eat/31*31:8", "", kLangPolish, "1.f52=1; 1.f53=1"},
      {"{it/82}6 seems/32*32:82", "", kLangPolish, "1.f54=1; 1.f52=0"},
      // Only verbs: a noun with the same senses is left alone.
      {"{the/80 read/1*1:6}0", "", kLangPolish, "1.f52=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkVerbTransitivity);
}

TEST(EnglishVerbComplements, TransitiveAfterAndTrace) {
  const RuleCase cases[] = {
      {"{they/82}6 eat/31*31:8 and/91 drink/31*31:6", "", "{they/82}6 eat/31 and/91 drink/31", "1:TI_AND_T"},
      // Not when the second verb may also be intransitive, or the first is only transitive.
      {"{they/82}6 eat/31*31:8 and/91 drink/31*31:8", "", "{they/82}6 eat/31 and/91 drink/31"},
      {"{they/82}6 eat/31*31:6 and/91 drink/31*31:6", "", "{they/82}6 eat/31 and/91 drink/31"},
      {"{they/82}6 eat/31*31:8 or/91 drink/31*31:6", "", "{they/82}6 eat/31 or/91 drink/31"},
  };
  ExpectRuleCases(cases, &TWypowiedzenieEn::MarkVerbTransitivity);
}

TEST(EnglishVerbComplements, MarkZebyComplements) {
  const FieldCase cases[] = {
      // The object opens a clause in its own person; the infinitive takes it.
      {"{I/82}6 want/31 {you/82}0 to/90 go/31", "1.lemma=want 4.vt=11", kLangPolish,
       "g2.kind=9; 2.prefix=, żebyś ; 2.out=1; 4.pn=2; 4.tvf=11; 4.vt=2"},
      {"{I/82}6 want/31 {him/82}0 to/90 go/31", "1.lemma=want 4.vt=11", kLangPolish,
       "g2.kind=9; g2.mark=3; 2.prefix=, żeby ; 4.pn=3"},
      {"{I/82}6 want/31 {us/82}0 to/90 go/31", "1.lemma=want 4.vt=11", kLangPolish, "2.prefix=, żebyśmy ; 4.pn=4"},
      {"{I/82}6 want/31 {the/80 boys/15}0 to/90 go/31", "1.lemma=want 5.vt=11 g2.num=2", kLangPolish,
       "g2.kind=9; 2.prefix=, żeby ; 5.pn=6"},
      // The first person is carried by the conjunction: the object goes silent.
      {"{he/82}6 wants/32 {me/82}0 to/90 stay/31", "1.lemma=want 4.vt=11", kLangPolish,
       "2.prefix=, żebym ; 2.out=0; 4.pn=1"},
      {"{he/82}6 would_like/31 {me/82}0 to/90 stay/31", "1.lemma=would_like 4.vt=11", kLangPolish, "2.out=0; 4.pn=1"},
      // After a passive participle the group keeps its kind and the conjunction
      // stands before the infinitive.
      {"{I/82}6 expected/51 {him/82}0 to/90 go/31", "1.lemma=expect 1.vox=2 4.vt=11", kLangPolish,
       "g2.kind=0; 2.prefix=; 4.prefix=, żeby ; 4.pn=3"},
      // A reflexive object, a verb outside the list, no infinitive after "to".
      {"{he/82}6 wants/32 {himself/82}0 to/90 stay/31", "1.lemma=want 4.vt=11", kLangPolish,
       "g2.kind=0; 2.prefix=; 4.tvf=-1"},
      {"{he/82}6 asks/32 {me/82}0 to/90 stay/31", "1.lemma=ask 4.vt=11", kLangPolish, "g2.kind=0; 2.out=1"},
      {"{he/82}6 wants/32 {me/82}0 to/90 {school/1}4", "1.lemma=want", kLangPolish, "g2.kind=0; 2.out=1"},
      {"{he/82}6 wants/32 to/90 stay/31", "1.lemma=want 3.vt=11", kLangPolish, "3.pn=0; 3.tvf=-1"},
      // Other targets: "hogy" and its verb form, or no conjunction at all.
      {"{I/82}6 want/31 {him/82}0 to/90 go/31", "1.lemma=want 4.vt=11", kLangHungarian,
       "g2.kind=9; 2.prefix=, hogy ; 4.tvf=7; 4.vt=2"},
      {"{I/82}6 want/31 {him/82}0 to/90 go/31", "1.lemma=want 4.vt=11", kLangGerman,
       "g2.kind=9; 2.prefix=; 4.tvf=-1; 4.vt=2; 4.pn=3"},
      // "make" + object + bare infinitive.
      {"{she/82}6 made/52 {him/82}0 laugh/31", "1.lemma=make 3.inf=1", kLangPolish,
       "g2.kind=9; 2.prefix=, żeby ; 3.pn=3; 3.tvf=11; 3.vt=2"},
      {"{she/82}6 made/52 {him/82}0 laugh/31", "1.lemma=make", kLangPolish, "g2.kind=0; 3.tvf=-1"},
      // Verb + preposition + prepositional object + "to" + infinitive.
      {"{I/82}6 count/31 on/90 {you/82}4 to/90 help/31", "1.lemma=count 5.vt=11", kLangPolish,
       "g3.kind=10; 3.prefix=; 5.prefix=, żebyś ; 5.pn=2; 5.tvf=11"},
      {"{I/82}6 wait/31 for/90 {the/80 bus/1}4 to/90 come/31", "1.lemma=wait 6.vt=11", kLangPolish,
       "g3.kind=10; 6.prefix=, żeby ; 6.pn=3"},
      {"{I/82}6 look/31 for/90 {you/82}4 to/90 help/31", "1.lemma=look 5.vt=11", kLangPolish,
       "g3.kind=4; 5.prefix="},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::MarkZebyComplements);
}

TEST(EnglishVerbComplements, MakeForcesItsRendering) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"make_#8 robić *8", "laugh_#8 śmiać się *8"})}},
                           "verb_complements");
  const FieldCase cases[] = {
      {"{they/82}6 make/31 {him/82}0 laugh/31", "3.inf=1", kLangPolish, "1.forced=sprawić *9"},
      {"{they/82}6 make/31 {him/82}0 laugh/31", "3.inf=1", kLangGerman, "1.forced="},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::MarkZebyComplements);
}

// A dative object: the conjunction goes before the infinitive, the object
// takes the dative.
TEST(EnglishVerbComplements, MakeConjunctionClauseDative) {
  EnglishUtterance u("{I/82}6 give/31 {you/82}0 to/90 eat/31", nullptr, kLangPolish);
  u->MakeConjunctionClause("żebyC"_w, 1, 5, 4, 2);
  EXPECT_EQ(FieldsOf(*u, "g2.kind; g2.case; 2.prefix; 4.prefix; 4.pn; 4.vt; 4.tvf"),
            "g2.kind=9; g2.case=3; 2.prefix=; 4.prefix=, żebyś ; 4.pn=2; 4.vt=5; 4.tvf=-1");
}

TEST(EnglishVerbComplements, RenderPretendTo) {
  const FieldCase cases[] = {
      {"{he/82}6 pretended/52 to/90 sleep/31", "1.lemma=pretend 3.vt=11", kLangPolish,
       "2.out=0; 3.prefix=, że ; 3.f135=1; 3.f180=1; 3.f188=1; 3.f189=1; 3.tvf=-1"},
      // A perfect infinitive: the clause takes the past form.
      {"{he/82}6 pretended/52 to/90 have/31+42 seen/51+36 {it/82}0", "1.lemma=pretend 3.vt=11 3.inf=1 4.vt=11 4.va=3",
       kLangPolish,
       "2.out=0; 4.prefix=, że ; 4.tvf=2; 4.f188=0; 4.f189=1"},
      {"{he/82}6 pretended/52 to/90 sleep/31", "1.lemma=pretend 3.vt=11", kLangGerman,
       "2.out=0; 3.prefix=; 3.f135=0; 3.f188=1; 3.f189=1"},
      {"{he/82}6 pretended/52 to/90 {school/1}4", "1.lemma=pretend", kLangPolish, "2.out=1"},
      {"{he/82}6 tried/52 to/90 sleep/31", "1.lemma=try 3.vt=11", kLangPolish, "2.out=1; 3.prefix="},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::RenderPretendTo);
}

TEST(EnglishVerbComplements, ResolveVerbComplementTypes) {
  const FieldCase cases[] = {
      // The linking reading with an adjective after the verb.
      {"{she/82}6 looks/32+52+53+54 {nice/21}0", "", kLangPolish, "1.f52=0; 1.f53=0; 1.f54=1"},
      {"{she/82}6 looks/32+52+53+54 very/99 {happy/21}0", "", kLangPolish, "1.f52=0; 1.f54=1"},
      {"{it/82}6 looks/32+52+53+54 well/99", "1.lemma=look", kLangPolish, "1.f52=0; 1.f54=1"},
      {"{I/82}6 feel/31+52+53+54 cold/99", "1.lemma=feel", kLangPolish, "1.f54=0; 1.f53=1; 1.f52=0"},
      {"{it/82}6 seems/32+54 {the/80 end/1}0", "", kLangPolish, "1.f54=1"},
      // An object after the verb keeps it transitive.
      {"{she/82}6 reads/32+52+53+54 {the/80 book/1}0", "", kLangPolish, "1.f52=1; 1.f53=0; 1.f54=0"},
      {"{she/82}6 reads/32+52+53", "", kLangPolish, "1.f52=0; 1.f53=1"},
      {"{they/82}6 begin/31+52+53 to/90 sing/31", "1.lemma=begin", kLangPolish, "1.f52=1; 1.f53=0"},
      // A relative object before the verb.
      {"{the/80 book/1}6 {which/82}11 {I/82}6 read/52+52+53", "", kLangPolish, "4.f52=1; 4.f53=0"},
      {"{the/80 book/1}6 {which/82}6 fell/52+52+53", "", kLangPolish, "3.f52=0; 3.f53=1"},
      // Between transitive verbs of its own code.
      {"wash/31+52 ,/91 dry/31+52+53 and/91 iron/31+52", "", kLangPolish, "2.f52=1; 2.f53=0"},
      // The trace of a verb both ways before "to"/"that" and an infinitive.
      {"{I/82}6 want/31+52+53 to/90 go/31", "", kLangPolish, "1.f52=0; 1.f53=1"},
      // "care more" loses the transitive and the linking reading.
      {"{I/82}6 care/31+52+53+54 more/99", "1.lemma=care", kLangPolish, "1.f52=0; 1.f53=1; 1.f54=0"},
  };
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ResolveVerbComplementTypes);
}

// "lay": the past of "lie" without an object, else the verb "lay".
TEST(EnglishVerbComplements, LayOrLie) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, EngineLines({"lie1_#7 leżeć *8", "lay_#6 kłaść *8"})}},
                           "verb_complements");
  const FieldCase cases[] = {
      {"{he/82}6 lay/52+52+53 on/90 {the/80 bed/1}4", "1.vt=2", kLangPolish,
       "1.text=lie1; 1.code=52; 1.vt=2; 1.f53=1; 1.f52=0"},
      {"{he/82}6 lay/52+52+53 {the/80 table/1}0", "1.vt=2", kLangPolish, "1.text=lay; 1.code=31; 1.vt=1; 1.f52=1"},
      {"{he/82}6 will/31 lay/31+52+53", "2.vt=9", kLangPolish, "2.text=lay; 2.code=31; 2.vt=9"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ResolveVerbComplementTypes);
}

TEST(EnglishVerbComplements, BothWaysVerbBeforeToInfinitiveTrace) {
  const RuleCase cases[] = {
      {"{I/82}6 want/31+52+53 to/90 go/31", "", "{I/82}6 want/31 to/90 go/31", "1:TI_TOTHAT_31"},
      {"{I/82}6 need/31+52 to/90 go/31", "", "{I/82}6 need/31 to/90 go/31"},
  };
  ExpectRuleCases(cases, &TWypowiedzenieEn::ResolveVerbComplementTypes);
}

// Word 7 marks the homograph; "saved" is the code its reading came from.
TEST(EnglishVerbComplements, ResolveNounVerbHomographs) {
  const RuleCase cases[] = {
      // After "which" and a plural group with no verb to follow: the verb.
      {"{the/116 dogs/15}6 which/105 bark/1+7", "3.saved=4 g1.num=2", "{the/116 dogs/15}6 which/105 bark/31"},
      {"{the/116 dogs/15}6 which/105 bark/1+7 runs/32", "3.saved=4 g1.num=2 4.vt=1",
       "{the/116 dogs/15}6 which/105 bark/1 runs/32"},
      {"which/105 works/15+7", "1.saved=17", "which/105 works/32"},
      // An object pronoun after a verb of perception: a bare infinitive.
      {"I/101 saw/52 {her/103}11 cross/1+7", "3.saved=4 1.lemma=see", "I/101 saw/52 {her/103}11 cross/31"},
      {"I/101 met/52 {her/103}11 cross/1+7", "3.saved=4 1.lemma=meet", "I/101 met/52 {her/103}11 cross/1"},
      // After a conjugated verb's singular object: the noun, which ends that group.
      {"{he/82}6 sells/32 {the/116 house/1}0 paint/31+7", "4.saved=4 1.vt=1 1.lemma=sell",
       "{he/82}6 sells/32 {the/116 house/1 paint/1}11"},
      {"{he/82}6 sees/32 {the/116 house/1}0 paint/31+7", "4.saved=4 1.vt=1 1.lemma=see",
       "{he/82}6 sees/32 {the/116 house/1}0 paint/31"},
      {"{he/82}6 sells/32 {the/116 car/1}0 parts/32+7", "4.saved=17 1.vt=1 1.lemma=sell",
       "{he/82}6 sells/32 {the/116 car/1 parts/15}11"},
      {"{he/82}6 knows/32 {the/116 car/1}0 parts/32+7", "4.saved=17 1.vt=1 1.lemma=know",
       "{he/82}6 knows/32 {the/116 car/1}0 parts/32"},
      {"{he/82}6 sells/32 {a/117 car/1}0 parts/32+7", "4.saved=17 1.vt=1 1.lemma=sell",
       "{he/82}6 sells/32 {a/117 car/1}0 parts/32"},
      // A relative word before it keeps those readings.
      {"which/105 {he/82}6 sells/32 {the/116 car/1}0 parts/32+7", "5.saved=17 2.vt=1 2.lemma=sell",
       "which/105 {he/82}6 sells/32 {the/116 car/1}0 parts/32"},
      // After the group that opens the utterance, before a verb that fits it as a subject.
      {"{the/116 water/1}0 level/31+7 rises/32", "2.saved=4 3.vt=1", "{the/116 water/1 level/1}0 rises/32"},
      {"{the/116 water/1}0 level/31+7 rise/31", "2.saved=4 3.vt=1", "{the/116 water/1}0 level/31 rise/31"},
      // After "and" and a group with only conjunctions before it: a noun group of its own.
      {"{cats/15}6 and/130 dogs/32+7 run/32", "2.saved=17 3.vt=1", "{cats/15}6 and/130 {dogs/15}0 run/32"},
      // After "be" and a predicative group (kind A or W), past adverbs, commas
      // and prepositional groups: the verb form with a noun reading is the noun.
      {"it/82 is/32+7 {ready/21}17 for/90 {the/116 city/1}4 plans/32", "1.lemma=be 6.saved=17",
       "it/82 is/32 {ready/21}17 for/90 {the/116 city/1 plans/15}4"},
      {"this/82 is/32+7 not/99 {a/117 test/1}24 ,/91 today/99 results/32", "1.lemma=be 7.saved=17",
       "this/82 is/32 not/99 {a/117 test/1}24 ,/91 today/99 {results/15}0"},
      {"it/82 is/32+7 {ready/21}17 and/91 works/32", "1.lemma=be 4.saved=17",
       "it/82 is/32 {ready/21}17 and/91 works/32"},
      {"it/82 is/32+7 {ready/21}11 for/90 {the/116 city/1}4 plans/32", "1.lemma=be 6.saved=17",
       "it/82 is/32 {ready/21}11 for/90 {the/116 city/1}4 plans/32"},
      {"it/82 seems/32+7 {ready/21}17 for/90 {the/116 city/1}4 plans/32", "1.lemma=seem 6.saved=17",
       "it/82 seems/32 {ready/21}17 for/90 {the/116 city/1}4 plans/32"},
      // A compound main verb or an infinitive is left alone.
      {"which/105 works/15+7+36", "1.saved=17", "which/105 works/15"},
      {"which/105 works/15+7", "1.saved=17 1.inf=1", "which/105 works/15"},
  };
  ExpectRuleCases(cases, [](TWypowiedzenieEn& u) { u.ResolveNounVerbHomographs(); });
}

// The verb reading after a verb of perception is a bare infinitive.
TEST(EnglishVerbComplements, PerceptionVerbHomographIsInfinitive) {
  EnglishUtterance u("I/101 saw/52 {her/103}11 cross/1+7");
  testing_support::SetFields(*u, "3.saved=4 1.lemma=see");
  u->ResolveNounVerbHomographs();
  EXPECT_EQ(FieldsOf(*u, "3.inf; 3.class"), "3.inf=1; 3.class=1");
}

}  // namespace
}  // namespace vrk
