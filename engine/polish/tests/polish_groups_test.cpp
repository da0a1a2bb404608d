// Group building and the marks before it, on builder utterances: noun group
// spans, heads, shared case codes, the quantity and year rules, compound
// futures, the semantic marks (on a small category dictionary), the
// impersonal predicatives and "się" of a nominal form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_group_tables.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::PolishUtteranceOptions;
namespace pg = polish_groups;

int Items(std::string_view angleList) { return static_cast<int>(std::count(angleList.begin(), angleList.end(), '<')); }

// The groups: "N0-2 V3-4", N noun, V verb.
std::string Spans(PolishUtterance& u) {
  std::string out;
  for (int g = 0; g < u->GetWords()->GroupCount(); ++g) {
    const TCustomWypGrupa& group = *u->Group(g);
    out += (g ? " " : "") + std::string(group.GroupClass == group_class::Verb ? "V" : "N") +
           std::to_string(group.First) + "-" + std::to_string(group.Last);
  }
  return out;
}

// Every noun meaning of the utterance reads as a singular masculine form
// unless the test says otherwise (the builder leaves the form empty).
void SetForms(PolishUtterance& u, int number, int gender) {
  for (int i = 0; i < u->WordCount(); ++i)
    for (int k = 0; k < u.Word(i).Meanings.Count(); ++k) {
      u.Word(i).Meanings.GetItem(k).Form.Number = number;
      u.Word(i).Meanings.GetItem(k).Form.Gender = gender;
    }
}

TEST(PolishGroups, TheListsAsWritten) {
  EXPECT_EQ(Items(pg::kPolishClosingPronouns), 37);
  EXPECT_EQ(Items(pg::kRussianClosingPronouns), 22);
  EXPECT_EQ(Items(pg::kGroupConnectors), 5);
  EXPECT_EQ(Items(pg::kQuantityWords), 18);
  EXPECT_EQ(Items(pg::kThousandWords), 6);
  EXPECT_EQ(Items(pg::kPolishNonModifyingAdverbs), 32);
  EXPECT_EQ(Items(pg::kRussianNonModifyingAdverbs), 11);
  EXPECT_TRUE(pg::kPolishClosingPronouns.ends_with("<co bądź><wszystko>"_w));
  EXPECT_TRUE(pg::kRussianNonModifyingAdverbs.ends_with("<tomu nazad><točno>"_w));
  ASSERT_EQ(pg::FutureAuxiliaryForms.size(), 12u);
  EXPECT_EQ(pg::FutureAuxiliaryForms[2].Form, "będzie"_w);
  EXPECT_TRUE(HasCode(pg::FutureAuxiliaryForms[2].Follows, 18));
  EXPECT_FALSE(HasCode(pg::FutureAuxiliaryForms[0].Follows, 18));
  EXPECT_EQ(pg::FutureAuxiliaryForms[5].FutureCode, 31);
  EXPECT_EQ(pg::FutureAuxiliaryForms[11].Form, "budut");
  EXPECT_EQ(Items(pg::kImpersonalPredicatives), 14);
  EXPECT_EQ(Items(pg::kPolishPhraseClitics), 17);
  EXPECT_EQ(Items(pg::kRussianPhraseClitics), 15);
  EXPECT_EQ(Items(pg::kEndingCarriers), 20);
}

// Noun group spans of the main rules: a record "{slot=letters}" per word,
// the noun meanings' records after "|".
TEST(PolishGroups, NounGroupSpans) {
  struct Case {
    const char* text;
    const char* spans;
  };
  const Case cases[] = {
      // Modifiers before the noun; the head closes at the next noun.
      {"duży:100{0=1;1=14;2=1} czerwony:100{0=1;1=14;2=1} dom:181{1=14}|dom:181{1=14}", "N0-2"},
      {"dom:181{1=14}|dom:181{1=14} ojca:181{0=24}|ojciec:181{0=24}", "N0-0 N1-1"},
      // A modifier after the head that shares no case with it opens the next group.
      {"dom:181{1=14}|dom:181{1=14} starego:100{0=24;1=2;2=24;4=2} ojca:181{0=24}|ojciec:181{0=24}", "N0-0 N1-2"},
      // Coordinated modifiers, also with an adverb after the connector.
      {"czerwony:100{1=14} i:162 zielony:100{1=14} samochód:181{1=14}|samochód:181{1=14}", "N0-3"},
      {"czerwony:100{1=14} i:162 bardzo:168 zielony:100{1=14} samochód:181{1=14}|samochód:181{1=14}", "N0-4"},
      // "który" after a connector is no coordinated modifier.
      {"czerwony:100{1=14} i:162 który/który:100{1=14} samochód:181{1=14}|samochód:181{1=14}", "N0-0 N2-3"},
      // A second noun agreeing with the word before it takes that word along.
      {"dom:181{1=24}|dom:181{1=24} starego:100{0=24;1=2} ojca:181{0=24}|ojciec:181{0=24}", "N0-0 N1-2"},
      // The adverb before an adjective opens the group unless it is an exception.
      {"bardzo:168 duży:100{1=1} dom:181{1=1}|dom:181{1=1}", "N0-2"},
      {"też:168 duży:100{1=1} dom:181{1=1}|dom:181{1=1}", "N1-2"},
      {"bardzo:168 mój/mój:100{1=1} dom:181{1=1}|dom:181{1=1}", "N1-2"},
      // A closing pronoun stands alone.
      {"on:160%4 dom:181{1=1}|dom:181{1=1}", "N0-0 N1-1"},
      {"ten/ten:100{1=1} on:160 dom:181{1=1}|dom:181{1=1}", "N0-0 N1-1 N2-2"},
      // Dashes and commas open nothing; verbs make verb groups.
      {", dom:181{1=1}|dom:181{1=1} śpi:4", "N1-1 V2-2"},
      // A split token is read at its last part; the parts before it carry no case.
      {"biało:100#144,145 czerwony:100#144,146{1=1} dom:181{1=1}|dom:181{1=1}", "N0-2"},
      {"biało:100#144,145 czerwono:100#144 czarny:100#144,146{1=1} dom:181{1=1}|dom:181{1=1}", "N0-3"},
      {"dom:181#144,145{1=1}|dom:181{1=1} -owy:100#144,146{1=2} kot:181{1=2}|kot:181{1=2}", "N0-0 N1-2"},
      // "wszystko" ends the group it heads.
      {"to/ten:100{4=1} wszystko/wszystko:181%4{4=1}|wszystko:181%4{4=1} dom:181{1=1}|dom:181{1=1}", "N0-1 N2-2"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->BuildGroups();
    EXPECT_EQ(Spans(u), c.spans) << c.text;
  }
}

TEST(PolishGroups, HeadCasesNumberAndFlags) {
  PolishUtterance u("duży:100{0=1;1=14;2=1} czerwony:100{0=1;1=14;2=14} dom:181{1=14}|dom:181{1=14}");
  SetForms(u, 1, 1);
  u->BuildGroups();
  const TCustomWypGrupa& g = u.GroupOf(0);
  EXPECT_TRUE(u.Word(2).HasFeature(feature::GroupHead));
  EXPECT_FALSE(u.Word(0).HasFeature(feature::GroupHead));
  EXPECT_EQ(g.CaseNumberCodes, "14");
  EXPECT_EQ(g.GenderCases.GetCases(1), "14");
  EXPECT_EQ(g.GenderCases.GetCases(0), "");
  EXPECT_EQ(g.Number, 1);
  EXPECT_EQ(g.Gender, 1);
  EXPECT_TRUE(g.HasFlag(3));

  // A group of an adjective alone takes its first adjectival meaning's cases.
  PolishUtterance alone("czerwony:100{1=14}|czerwony:100{0=1;1=14}");
  alone->BuildGroups();
  EXPECT_EQ(alone.GroupOf(0).CaseNumberCodes, "14");
  EXPECT_EQ(alone.GroupOf(0).Number, 1);
  EXPECT_FALSE(alone.GroupOf(0).HasFlag(3));

  // A pronoun head gives no flag 3; plural codes give number 2.
  PolishUtterance pronoun("nas:160%4{0=BD}|my:160%4{0=BD}");
  pronoun->BuildGroups();
  EXPECT_EQ(pronoun.GroupOf(0).CaseNumberCodes, "BD");
  EXPECT_EQ(pronoun.GroupOf(0).Number, 2);
  EXPECT_FALSE(pronoun.GroupOf(0).HasFlag(3));
}

TEST(PolishGroups, QuantitiesAndYears) {
  struct Case {
    const char* text;
    const char* spans;
    const char* codes;
    int number, flag;
  };
  const Case cases[] = {
      {"dużo:168 ludzi:181{0=BD}|człowiek:181{0=BD}", "N0-1", "ABD", 2, 8},
      {"mało:168 wody:181{3=2}|woda:181{3=2}", "N0-1", "124", 1, 9},
      {"mało:168 wody:181{3=2AD}|woda:181{3=2AD}", "N0-1", "124", 1, 9},
      // A quantity word before codes of another kind stays outside.
      {"dużo:168 domy:181{1=AD}|dom:181{1=AD}", "N1-1", "AD", 2, -1},
      // "wiele" inside the group before the head.
      {"wiele:151{0=AD;1=AD} lat:181{1=AD}|rok:181{1=AD}", "N0-1", "124", 1, 9},
      {"wiele:151{1=AD} dni:181{1=AD}|dzień:181{1=AD}", "N0-1", "AD", 2, -1},
      // "mało" before a group that is not in the genitive.
      {"mało:168 ważny:100{1=1} dom:181{1=1}|dom:181{1=1}", "N0-2", "1", 0, -1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->BuildGroups();
    EXPECT_EQ(Spans(u), c.spans) << c.text;
    const TCustomWypGrupa& g = *u->Group(u->GetWords()->GroupCount() - 1);
    EXPECT_EQ(g.CaseNumberCodes, c.codes) << c.text;
    EXPECT_EQ(g.Number, c.number) << c.text;
    for (int flag : {8, 9}) EXPECT_EQ(g.HasFlag(flag), flag == c.flag) << c.text << " flag " << flag;
  }

  // "procent" counted by a numeral is a plural.
  PolishUtterance percent("5:151%9#22{1=ABCDEF} procent:181{1=1}|procent:181{1=1}");
  percent->BuildGroups();
  EXPECT_EQ(Spans(percent), "N0-1");
  EXPECT_EQ(percent.GroupOf(0).CaseNumberCodes, "ABCDEF");
  EXPECT_EQ(percent.GroupOf(0).Number, 2);
  EXPECT_TRUE(percent.GroupOf(0).HasFlag(8));
  PolishUtterance alonePercent("procent:181{1=1}|procent:181{1=1}");
  alonePercent->BuildGroups();
  EXPECT_EQ(alonePercent.GroupOf(0).CaseNumberCodes, "1");
  EXPECT_FALSE(alonePercent.GroupOf(0).HasFlag(8));

  // A year: the number and "r." with "r." as head.
  PolishUtterance year("2005:151#22,25{0=ABCDEF;1=ABCDEF} r./rok:181{1=123456}|rok:181{1=123456}");
  year->BuildGroups();
  EXPECT_EQ(Spans(year), "N0-1");
  EXPECT_TRUE(year.Word(0).HasFeature(feature::Year));
  EXPECT_TRUE(year.Word(1).HasFeature(feature::GroupHead));
  EXPECT_EQ(year.GroupOf(0).CaseNumberCodes, "123456");
  EXPECT_TRUE(year.GroupOf(0).HasFlag(3));
}

TEST(PolishGroups, CompoundFutures) {
  struct Case {
    const char* text;
    const char* spans;
    int verb, code, kind;
  };
  const Case cases[] = {
      {"będę:26 pisał:16|pisać:16", "V0-1", 1, 26, 2},
      {"będzie:28 pisała:17|pisać:17", "V0-1", 1, 28, 2},
      {"będą:31 pisali:24|pisać:24", "V0-1", 1, 31, 2},
      // The verb after an adverb is recoded; the group stays one word.
      {"będę:26 jutro:168 pisał:16|pisać:16", "V0-0 V2-2", 2, 26, 2},
      // The auxiliary after the verb.
      {"pisać:1|pisać:1 będę:26", "V0-1", 0, 26, 2},
      // A form the auxiliary does not govern.
      {"będę:26 pisali:24|pisać:24", "V0-0 V1-1", 1, 24, 1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->BuildGroups();
    EXPECT_EQ(Spans(u), c.spans) << c.text;
    EXPECT_EQ(u.Word(c.verb).GrammarCode, c.code) << c.text;
    EXPECT_EQ(u.GroupOf(0).Kind, c.kind) << c.text;
    if (c.kind == 2) {
      const int auxiliary = c.verb == 0 ? 1 : 0;
      EXPECT_TRUE(u.Word(c.verb).HasFeature(21)) << c.text;
      EXPECT_EQ(u.Word(c.verb).Meanings.GetItem(0).GrammarCode, c.code) << c.text;
      EXPECT_EQ(u.Word(auxiliary).GrammarCode, 0) << c.text;
      EXPECT_EQ(u.Word(auxiliary).OutputFlag, 0) << c.text;
    }
  }
}

TEST(PolishGroups, RussianBranches) {
  const PolishUtteranceOptions russian{.Source = kLangRussian, .Target = kLangPolish};
  // A short adjective never joins the noun group.
  PolishUtterance shortForm("dom:181{1=1}|dom:181{1=1} horoš:114{1=1}", russian);
  shortForm->BuildGroups();
  EXPECT_EQ(Spans(shortForm), "N0-0 N1-1");
  // "tot samyj" share a case: "samyj" is taken in before the noun.
  PolishUtterance same("tot/tot:100{1=1} samyj/samyj:100{1=1} dom:181{1=1}|dom:181{1=1}", russian);
  same->BuildGroups();
  EXPECT_EQ(Spans(same), "N0-2");
  // Russian closing pronouns, and "budu" with an infinitive only.
  PolishUtterance pronoun("čto:160%8 dom:181{1=1}|dom:181{1=1}", russian);
  pronoun->BuildGroups();
  EXPECT_EQ(Spans(pronoun), "N0-0 N1-1");
  PolishUtterance future("budu:26 pisat':1|pisat':1", russian);
  future->BuildGroups();
  EXPECT_EQ(Spans(future), "V0-1");
  EXPECT_EQ(future.Word(1).GrammarCode, 26);
  PolishUtterance past("budu:26 pisal:16|pisat':16", russian);
  past->BuildGroups();
  EXPECT_EQ(Spans(past), "V0-0 V1-1");
}

// A long utterance: the walk stays linear where a back-off or a group
// without a noun makes it read words again.
TEST(PolishGroups, LongUtterancesStayLinear) {
  constexpr int kPairs = 20000;
  std::string text;
  for (int k = 0; k < kPairs; ++k)
    text += "dom:181{1=24}|dom:181{1=24} starego:100{0=24;1=2} ";
  text += "ojca:181{0=24}|ojciec:181{0=24}";
  PolishUtterance u(text);
  u->BuildGroups();
  // The first noun backs off to itself; every later noun takes the
  // adjective before it along.
  ASSERT_EQ(u->GetWords()->GroupCount(), kPairs + 1);
  EXPECT_EQ(u.GroupOf(0).Last, 0);
  EXPECT_EQ(u.GroupOf(1).First, 1);
  EXPECT_EQ(u.GroupOf(1).Last, 2);
  EXPECT_EQ(u.GroupOf(2 * kPairs).First, 2 * kPairs - 1);
  EXPECT_EQ(u.GroupOf(2 * kPairs).Last, 2 * kPairs);

  // Adjectives that share no case all together: each stands alone, and the
  // last one joins the noun.
  std::string chain;
  for (int k = 0; k < 2 * kPairs; ++k) chain += k % 2 ? "a:100{1=4} " : "a:100{1=1} ";
  chain += "dom:181{1=14}|dom:181{1=14}";
  PolishUtterance adjectives(chain);
  adjectives->BuildGroups();
  ASSERT_EQ(adjectives->GetWords()->GroupCount(), 2 * kPairs);
  EXPECT_EQ(adjectives.GroupOf(0).Last, 0);
  EXPECT_EQ(adjectives.GroupOf(2 * kPairs).First, 2 * kPairs - 1);
  EXPECT_TRUE(adjectives.Word(2 * kPairs).HasFeature(feature::GroupHead));
}

// --- The marks before the groups ---

TEST(PolishGroups, SemanticTags) {
  PolishTestDictionaries d;
  d.Categories({"czas$=rok,godzina", "sth$=dom,pies", "humanperson$=lekarz", "monthname$=styczeń"});
  struct Case {
    const char* word;
    int feature;  // the one mark of 218, 155, 156, 33; 0: none
  };
  const Case cases[] = {
      {"książka/książka:181&rdz=3", 156}, {"stół/stół:181&rdz=1", 0}, {"dom/dom:181&rdz=1", 156},
      {"styczeń/styczeń:181&rdz=1", 33},  {"rok/rok:181&rdz=1", 218},   {"lekarz/lekarz:181&rdz=1", 155},
      {"chłopiec/chłopiec:181&rdz=0", 155}, {"Jan/Jan:181&rdz=1#166", 155},
      // A word already marked keeps its mark.
      {"Burek/pies:181&rdz=2#155", 155},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.word, {.Dictionaries = &d.Subset});
    u->MarkSemanticTags();
    for (int f : {218, 155, 156, 33}) EXPECT_EQ(u.Word(0).HasFeature(f), f == c.feature) << c.word << " " << f;
  }
  // The noun sense code with "o" marks a person; no category dictionary
  // holds nothing and fails nothing.
  PolishUtterance sense("kierowca/kierowca:181&rdz=3|kierowca:181~181o");
  sense->MarkSemanticTags();
  EXPECT_TRUE(sense.Word(0).HasFeature(feature::Person));
  PolishUtterance none("styczeń/styczeń:181&rdz=1");
  none->MarkSemanticTags();
  EXPECT_FALSE(none.Word(0).HasFeature(33));
}

TEST(PolishGroups, ImpersonalPredicatives) {
  struct Case {
    const char* text;
    const char* spans;
    int predicative, category;
    int silent;  // the "było"/"będzie" without output; -1 none
  };
  const Case cases[] = {
      {"można:168 było:16 iść:1", "V0-1", 0, 22, 1},
      {"było:16 można:168 iść:1", "V0-1", 1, 22, 0},
      {"trzeba:168 będzie:28 iść:1", "V0-1", 0, 23, 1},
      {"trzeba:168 iść:1", "V0-0", 0, 21, -1},
      {"można_było:168 iść:1", "V0-0", 0, 22, -1},
      {"należało1:16 iść:1", "V0-0", 0, 22, -1},
      // "wolno11" takes its tense but no "było" into its group.
      {"wolno11:168 bardzo:168 było:16", "V0-0", 0, 22, -1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->MarkImpersonalPredicatives();
    EXPECT_EQ(Spans(u), c.spans) << c.text;
    const TWypSlowoPl& w = u.Word(c.predicative);
    EXPECT_EQ(w.GrammarCode, 90) << c.text;
    EXPECT_EQ(w.WordClass, word_class::Verb) << c.text;
    EXPECT_EQ(w.TenseCode, 21) << c.text;
    EXPECT_TRUE(w.HasFeature(78)) << c.text;
    EXPECT_EQ(u.GroupOf(c.predicative).VerbCode, c.category) << c.text;
    for (int i = 0; i < u->WordCount(); ++i)
      EXPECT_EQ(u.Word(i).OutputFlag, i == c.silent ? 0 : 1) << c.text << " word " << i;
    // The second run leaves the groups as they are.
    u->MarkImpersonalPredicatives();
    EXPECT_EQ(Spans(u), c.spans) << c.text;
  }
  // A group an earlier pass built is kept.
  PolishUtterance grouped("[V5&vc=30 można:168 było:16]");
  grouped->MarkImpersonalPredicatives();
  EXPECT_EQ(Spans(grouped), "V0-1");
  EXPECT_EQ(grouped.GroupOf(0).VerbCode, 30);
  EXPECT_EQ(grouped.Word(1).OutputFlag, 1);
}

TEST(PolishGroups, ChodziO) {
  PolishUtterance bare("chodzi:4&imp=ono0 o2:161 [N4@D pieniądze:181]");
  bare->MarkImpersonalPredicatives();
  EXPECT_TRUE(bare.Word(0).HasFeature(77));
  EXPECT_EQ(bare.Word(0).ImpliedSubject, "");
  PolishUtterance subject("[N6@1 pies:181] chodzi:4&imp=on0 o2:161 [N4@D pieniądze:181]");
  subject->MarkImpersonalPredicatives();
  EXPECT_FALSE(subject.Word(1).HasFeature(77));
  EXPECT_EQ(subject.Word(1).ImpliedSubject, "on0");
  PolishUtterance locative("chodzi:4&imp=ono0 o2:161 [N4@6 pieniądzach:181]");
  locative->MarkImpersonalPredicatives();
  EXPECT_FALSE(locative.Word(0).HasFeature(77));
}

TEST(PolishGroups, NominalSieAndPremier) {
  PolishUtterance u("uczenie:91{4=1}|uczenie:91{4=1} się:160%4 nowego:100{4=2} pisze:4 się:160%4");
  u->MarkNominalSie();
  EXPECT_TRUE(u.Word(1).HasFeature(67));
  EXPECT_FALSE(u.Word(4).HasFeature(67));
  u->BuildGroups();
  // "się" stays in the verbal noun's group.
  EXPECT_EQ(u.GroupOf(0).First, 0);
  EXPECT_GE(u.GroupOf(0).Last, 1);

  PolishUtterance premier("premier|premier:181|premiera:181 Tusk:181#169");
  premier->MarkNominalSie();
  ASSERT_EQ(premier.Word(0).Meanings.Count(), 1);
  EXPECT_EQ(premier.Word(0).Meanings.GetItem(0).Headword, "premier");
  PolishUtterance play("premiera|premier:181|premiera:181 filmu:181");
  play->MarkNominalSie();
  EXPECT_EQ(play.Word(0).Meanings.Count(), 2);
}

}  // namespace
}  // namespace vrk
