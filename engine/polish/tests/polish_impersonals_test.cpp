// Impersonal constructions, existence and government on builder utterances:
// "można"/"trzeba" after an object turning the infinitive passive, "nie ma"
// of existence and of an absent pronoun by target, impersonal verbs with
// "się", the three senses of "przez", and the prepositions and cases that
// government items give noun groups (the "0" item, the one-shot governor,
// the infinitives after an impersonal word).
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::WordTexts;
using testing_support::ProfilesGuard;

class PolishImpersonals : public ::testing::Test {
 protected:
  PolishImpersonals() {
    d.Main({"można1_#6 can *8", "trzeba1_#6 must *8", "ma2_#8 be *8", "ma3_#8 be *8", "ma21_#8 avoir *8",
            "czas_#181 time *1", "Marta_#181 Martha *1"});
  }
  // The word takes its entry from the fixture under the base form.
  void LookUp(PolishUtterance& u, int i, int code) {
    u->RelookUpWord(i, u.Word(i).BaseForm, code, "");
  }
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishImpersonals, MoznaAfterAnObjectMakesThePassive) {
  struct Case {
    const char* text;
    int target;
    bool passive;
    const char* base;  // of "można"/"trzeba" afterwards
  };
  const Case cases[] = {
      {"[N11@4 książkę/książka:181] można/można:90 przeczytać/przeczytać:1", kLangEnglish, true, "można1"},
      {"[N39@2 książki/książka:181] nie/nie:163 trzeba/trzeba:90 czytać/czytać:1", kLangGerman, true, "trzeba1"},
      // Without the infinitive, the object or an English/French/German target: nothing.
      {"[N11@4 książkę/książka:181] można/można:90", kLangEnglish, false, "można"},
      {"[N6@1 ktoś/ktoś:160] można/można:90 przeczytać/przeczytać:1", kLangEnglish, false, "można"},
      {"[N11@4 książkę/książka:181] można/można:90 przeczytać/przeczytać:1", kLangItalian, false, "można"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target, .Dictionaries = &d.Subset});
    u->ResolveImpersonals();
    const int modal = u->WordCount() - (u.Word(u->WordCount() - 1).GrammarCode == 1 ? 2 : 1);
    EXPECT_EQ(u.GroupOf(0).Kind == 33, c.passive) << c.text;
    EXPECT_EQ(u.Word(modal + 1).HasFeature(199), c.passive) << c.text;
    EXPECT_EQ(EngineToUtf8(u.Word(modal).BaseForm), c.base) << c.text;
  }
}

TEST_F(PolishImpersonals, NieMaOfExistenceByTarget) {
  struct Case {
    const char* text;
    int target;
    const char* order;   // the words afterwards
    int verb;            // "ma"/"było" afterwards
    const char* prefix;  // of the verb
    const char* suffix;  // of the verb
    int pn;              // of the verb's group
  };
  const Case cases[] = {
      // The genitive after the verb: "there" before it, "no" before the noun.
      {"nie1/nie:163 [V1 ma/mieć:4#70] [N@2!3 czasu/czas:181]", kLangEnglish, "nie1 ma czasu", 1, "there ", "", 3},
      {"nie1/nie:163 [V1 było/być:17#70] [N@B!3 kotów/kot:181]", kLangEnglish, "nie1 było kotów", 1, "there ", "",
       6},
      // Before the verb: " there" after it; German "es".
      {"[N@2 czasu/czas:181] nie1/nie:163 [V1 ma/mieć:4]", kLangEnglish, "czasu nie1 ma", 2, "", " there", 3},
      {"[N@2 czasu/czas:181] nie1/nie:163 [V1 było/być:17]", kLangGerman, "czasu nie1 było", 2, "", " es", 3},
      {"nie1/nie:163 [V1 ma/mieć:4] [N@2 czasu/czas:181]", kLangGerman, "nie1 ma czasu", 1, "es ", "", 3},
      // "go"/"tego" need no genitive letter.
      {"nie2/nie:163 [V1 ma/mieć:4] [N@4 go/on:160]", kLangEnglish, "nie2 ma go", 1, "there ", "", 3},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target, .Dictionaries = &d.Subset});
    const int noun = EngineToUtf8(u.Word(0).Text).starts_with("nie") ? 2 : 0;
    if (u.Word(noun).BaseForm == "czas") LookUp(u, noun, 181);
    u->ResolveImpersonals();
    EXPECT_EQ(WordTexts(u), c.order) << c.text;
    EXPECT_EQ(u.Word(c.verb).BaseForm, "ma2") << c.text;
    EXPECT_EQ(u.Word(c.verb).PrefixWords, c.prefix) << c.text;
    EXPECT_EQ(u.Word(c.verb).SuffixWords, c.suffix) << c.text;
    EXPECT_EQ(u.GroupOf(c.verb).PersonNumberCode, c.pn) << c.text;
    EXPECT_EQ(u.GroupOf(noun).Kind, 36) << c.text;
    EXPECT_TRUE(u.GroupOf(noun).HasFlag(5)) << c.text;
  }
}

TEST_F(PolishImpersonals, ThereIsNoMovesTheNegationOntoALowerCaseNoun) {
  struct Case {
    const char* text;
    bool no;
  };
  const Case cases[] = {
      {"nie1/nie:163 [V1 ma/mieć:4#70] [N@2!3 czasu/czas:181]", true},
      // A name (upper-case equivalent) and "nie2" keep the negation on the verb.
      {"nie1/nie:163 [V1 ma/mieć:4#70] [N@2!3 Marty/Marta:181]", false},
      {"nie2/nie:163 [V1 ma/mieć:4#70] [N@2!3 czasu/czas:181]", false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    LookUp(u, 2, 181);
    u->ResolveImpersonals();
    EXPECT_EQ(u.Word(2).PrefixWords, c.no ? "no " : "") << c.text;
    EXPECT_EQ(u.Word(1).HasFeature(70), !c.no) << c.text;
    EXPECT_EQ(u.GroupOf(2).HasFlag(3), !c.no) << c.text;
  }
}

TEST_F(PolishImpersonals, NieMaOfAnAbsentPronounMakesItTheSubject) {
  struct Case {
    const char* pronoun;
    int person;
  };
  const Case cases[] = {{"mnie/ja", 1}, {"ciebie/ty", 2}, {"nas/my", 4}, {"ich2/oni", 6}};
  for (const Case& c : cases) {
    const std::string text = "[N6@1 Marta/Marta:181] wie/wiedzieć:4 , | nie1/nie:163 [V1 ma/mieć:4] [N@2 " +
                             std::string(c.pronoun) + ":160]";
    PolishUtterance u(text, {.Dictionaries = &d.Subset});
    u->ResolveImpersonals();
    const std::string word = std::string(c.pronoun).substr(0, std::string(c.pronoun).find('/'));
    EXPECT_EQ(WordTexts(u), "Marta wie , " + word + " nie1 ma") << text;
    EXPECT_EQ(u.Word(5).BaseForm, "ma3") << text;
    EXPECT_EQ(u.GroupOf(5).TargetPersonNumberCode, c.person) << text;
    EXPECT_EQ(u.GroupOf(3).TargetCase, 1) << text;
    EXPECT_EQ(u.GroupOf(3).Kind, 36) << text;
    EXPECT_EQ(u.Word(5).PrefixWords, "") << text;
    // The pronoun now opens the clause.
    EXPECT_TRUE(u.Word(3).HasFeature(49)) << text;
    EXPECT_FALSE(u.Word(4).HasFeature(49)) << text;
  }
  // Another genitive after the verb is no subject: "there".
  PolishUtterance longer("nie1/nie:163 [V1 ma/mieć:4] [N@2 mnie/ja:160 tutaj/tutaj:181]", {.Dictionaries = &d.Subset});
  longer->ResolveImpersonals();
  EXPECT_EQ(longer.Word(1).BaseForm, "ma2");
  EXPECT_EQ(longer.Word(1).PrefixWords, "there ");
}

TEST_F(PolishImpersonals, NieMaWithASubjectOrFrenchTarget) {
  // A subject in the clause: no existence.
  PolishUtterance subject("[N6@1 Marta/Marta:181] nie1/nie:163 [V1 ma/mieć:4] [N@2 czasu/czas:181]",
                          {.Dictionaries = &d.Subset});
  subject->ResolveImpersonals();
  EXPECT_EQ(EngineToUtf8(subject.Word(2).BaseForm), "mieć");
  EXPECT_EQ(subject.GroupOf(3).Kind, 0);
  // French: "ma21", the negation not written, the verb group's flag 2.
  PolishUtterance french("nie1/nie:163 [V1 ma/mieć:4] [N@2 czasu/czas:181]",
                         {.Target = kLangFrench, .Dictionaries = &d.Subset});
  french->ResolveImpersonals();
  EXPECT_EQ(french.Word(1).BaseForm, "ma21");
  EXPECT_EQ(french.Word(0).OutputFlag, 0);
  EXPECT_TRUE(french.GroupOf(1).HasFlag(2));
}

TEST_F(PolishImpersonals, RussianNetOfAVerblessClause) {
  struct Case {
    const char* text;
    int genitive;  // the group that becomes "SG"; -1 none
  };
  const Case cases[] = {
      {"net/net:163 [N@2 knigi/kniga:181]", 1},
      {"[N@2 knigi/kniga:181] net/net:163", 0},
      // A verb, a comma before, a subject or no genitive: left alone.
      {"net/net:163 [N@2 knigi/kniga:181] [V1 est'/est':4]", -1},
      {", net/net:163 [N@2 knigi/kniga:181]", -1},
      {"[N6@1 on/on:160] net/net:163 [N@2 knigi/kniga:181]", -1},
      {"net/net:163 [N@1 kniga/kniga:181]", -1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian});
    int net = 0;
    while (u.Word(net).Text != "net") ++net;
    u->ResolveImpersonals();
    EXPECT_EQ(u.Word(net).Text, c.genitive >= 0 ? "net2" : "net") << c.text;
    if (c.genitive >= 0) {
      EXPECT_EQ(u.GroupOf(c.genitive).Kind, 36) << c.text;
    }
  }
}

TEST_F(PolishImpersonals, VerbsWithSieReadImpersonally) {
  struct Case {
    const char* text;
    int target;
    int verb, sie;
    bool impersonal;      // feature 77
    const char* implied;  // of the verb
  };
  const Case cases[] = {
      {"[V1 mówi/mówić:4] się/się:160", kLangEnglish, 0, 1, true, ""},
      {"się/się:160 [V1 mówi/mówić:4]", kLangGerman, 1, 0, true, "ono4"},
      // Reflexive marks and a subject: the reflexive reading stays.
      {"[N6@1 Marta/Marta:181] [V1 myje/myć:4#55,68] się/się:160", kLangEnglish, 1, 2, false, ""},
      // Reflexive marks, an object and no subject: impersonal.
      {"[V1 buduje/budować:4#55,68] się/się:160 [N11@4 dom/dom:181]", kLangGerman, 0, 1, true, "ono4"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    u->ResolveImpersonals();
    EXPECT_EQ(u.Word(c.sie).GrammarCode, 0) << c.text;
    EXPECT_EQ(u.Word(c.verb).HasFeature(77), c.impersonal) << c.text;
    EXPECT_EQ(EngineToUtf8(u.Word(c.verb).ImpliedSubject), c.implied) << c.text;
    if (*c.implied) {
      EXPECT_EQ(u.GroupOf(c.verb).VerbCode, 1) << c.text;
    }
  }
  // A verb with a reflexive sense is left alone.
  PolishUtterance reflexive("[V1 śmieje/śmiać:4|śmiać:4~8!] się/się:160");
  reflexive->ResolveImpersonals();
  EXPECT_NE(reflexive.Word(1).GrammarCode, 0);
}

TEST_F(PolishImpersonals, BothReadingsStayOpenWithoutSubjectOrObject) {
  PolishUtterance u("[V1 myje/myć:4#55,68|myć:4~8~8/*r] się/się:160");
  u->ResolveImpersonals();
  const TZnaczenie& m = u.Word(0).Meanings.GetItem(0);
  EXPECT_EQ(m.SenseIndex, 1);        // the reflexive sense, with the marks
  EXPECT_EQ(m.SecondSenseIndex, 0);  // the plain one, without them
  EXPECT_TRUE(u.Word(0).HasFeature(55) && u.Word(0).HasFeature(68));
  EXPECT_FALSE(u.Word(0).HasFeature(77));
}

TEST(PolishPrzez, TheThreeSenses) {
  struct Case {
    const char* text;
    const char* sense;
  };
  const Case cases[] = {
      // After a passive participle (over adverbs and "nie"): the agent.
      {"[N@1 zbudowany/zbudować:64] przez:161 [N@5 Martę/Marta:181#155]", "przez1"},
      {"[N@1 zbudowany/zbudować:64] wczoraj/wczoraj:168 przez:161 [N@4 park/park:181]", "przez1"},
      // A time word after it: for.
      {"[V1 czekał/czekać:16] przez:161#219 [N@4 godzinę/godzina:181]", "przez3"},
      {"[N@1 zbudowany/zbudować:64] przez:161#219 [N@4 rok/rok:181]", "przez3"},
      // A thing after it, or a verb before: the route, unless the clause is passive.
      {"[V1 idę/iść:2] przez:161 [N@4 park/park:181]", "przez2"},
      {"[V1 idę/iść:2] przez:161 [N@4 Martę/Marta:181#155]", "przez2"},
      {"[N@1 list/list:181] przez:161 [N@4 park/park:181]", "przez2"},
      {"[V1 jest/być:4#87] [N@1 niesiony/nieść:181#200] , przez:161 [N@4 park/park:181]", "przez1"},
      // A person after a word that is no verb: the agent.
      {"[N@1 list/list:181] przez:161 [N@4 Martę/Marta:181#155]", "przez1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    int przez = 0;
    while (u.Word(przez).Text != "przez") ++przez;
    u->ResolvePrzez();
    EXPECT_EQ(EngineToUtf8(u.Word(przez).Text), c.sense) << c.text;
  }
}

class PolishGovernment : public ::testing::Test {
 protected:
  PolishGovernment() {
    d.Main({"czekać_#8 wait *8 $na4:for", "pomagać_#8 help *8 $3:0", "grać_#8 play *8 $na6:0",
            "potrzebować_#8 need *8 $2:4", "ochota_#181 desire *1 $na4:for", "iść_#8 go *8 $na4:for",
            "lubić_#8 like *8 $4:0"});
  }
  void LookUp(PolishUtterance& u, int i) { u->RelookUpWord(i, u.Word(i).BaseForm, u.Word(i).GrammarCode, ""); }
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishGovernment, PrepositionsAndCasesOfTheGovernor) {
  struct Case {
    const char* text;
    int governor;
    int group;              // the governed group's first word
    const char* rendering;  // of the preposition before it ("-" none there)
    int output;             // of that preposition
    int targetCase;
    bool flag13;
  };
  const Case cases[] = {
      // A target preposition for the source one: the preposition's rendering.
      {"[V1 czekam/czekać:2] na:161 [N@4 autobus/autobus:181]", 0, 2, "for", 1, 0, false},
      // "0": no target preposition; the source one is not written.
      {"[V1 gram/grać:2] na:161 [N@6 gitarze/gitara:181]", 0, 2, "", 0, 0, true},
      {"[V1 pomagam/pomagać:2] [N@3 chłopcu/chłopiec:181]", 0, 1, "-", 1, 0, true},
      // A case alone.
      {"[V1 potrzebuję/potrzebować:2] [N@2 samochodu/samochód:181]", 0, 1, "-", 1, 4, true},
      // A noun governs the group after its preposition.
      {"[N@1 ochota/ochota:181] na:161 [N@4 lody/lody:181]", 0, 2, "for", 1, 0, false},
      // Items of another preposition or case give nothing.
      {"[V1 czekam/czekać:2] w:161 [N@6 domu/dom:181]", 0, 2, "", 1, 0, false},
      {"[V1 pomagam/pomagać:2] [N@4 chłopca/chłopiec:181]", 0, 1, "-", 1, 0, false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    LookUp(u, c.governor);
    u->ApplyGovernment();
    if (std::string(c.rendering) != "-") {
      EXPECT_EQ(u.Word(c.group - 1).ReadyRendering, c.rendering) << c.text;
      EXPECT_EQ(u.Word(c.group - 1).OutputFlag, c.output) << c.text;
    }
    EXPECT_EQ(u.GroupOf(c.group).TargetCase, c.targetCase) << c.text;
    EXPECT_EQ(u.GroupOf(c.group).HasFlag(13), c.flag13) << c.text;
  }
}

TEST_F(PolishGovernment, ACaseTargetTakesThePrepositionsOwnCase) {
  // Nothing governs the group: the preposition's first government case, when
  // its remark shares a case with the group, for a target with cases only.
  PolishTestDictionaries cases;
  cases.Main({"na_#75 on *51 $4 ``4", "iść_#8 go *8"});
  struct Case {
    int target;
    const char* groupCases;
    int targetCase;
  };
  const Case table[] = {{kLangGerman, "4", 4}, {kLangRussian, "4", 4}, {kLangGerman, "6", 0}, {kLangEnglish, "4", 0}};
  for (const Case& c : table) {
    PolishUtterance u("[V1 idę/iść:2] na:161 [N4@" + std::string(c.groupCases) + " spacer/spacer:181]",
                      {.Target = c.target, .Dictionaries = &cases.Subset});
    LookUp(u, 0);
    LookUp(u, 1);
    u->ApplyGovernment();
    EXPECT_EQ(u.GroupOf(2).TargetCase, c.targetCase) << c.target << " " << c.groupCases;
    EXPECT_EQ(u.GroupOf(2).HasFlag(13), c.targetCase > 0) << c.target << " " << c.groupCases;
  }
}

TEST_F(PolishGovernment, TheVerbGovernsOneGroupBeforeItOnlyWithoutOneAfter) {
  // After the verb first; once it has governed, not before it.
  PolishUtterance both("[N@4 kota/kot:181] [V1 lubię/lubić:2] [N@4 psa/pies:181]", {.Dictionaries = &d.Subset});
  LookUp(both, 1);
  both->ApplyGovernment();
  EXPECT_TRUE(both.GroupOf(2).HasFlag(13));
  EXPECT_FALSE(both.GroupOf(0).HasFlag(13));
  PolishUtterance before("[N@4 kota/kot:181] [V1 lubię/lubić:2]", {.Dictionaries = &d.Subset});
  LookUp(before, 1);
  before->ApplyGovernment();
  EXPECT_TRUE(before.GroupOf(0).HasFlag(13));
  // Each clause has its own governor.
  PolishUtterance clauses("[V1 lubię/lubić:2] [N@4 psa/pies:181] , | [N@4 kota/kot:181] [V1 widzę/widzieć:2]",
                          {.Dictionaries = &d.Subset});
  LookUp(clauses, 0);
  clauses->ApplyGovernment();
  EXPECT_TRUE(clauses.GroupOf(1).HasFlag(13));
  EXPECT_FALSE(clauses.GroupOf(3).HasFlag(13));
}

TEST_F(PolishGovernment, AfterAnImpersonalWordTheInfinitiveGoverns) {
  PolishUtterance u("[V1 można/można:90] iść/iść:1 na:161 [N@4 spacer/spacer:181]", {.Dictionaries = &d.Subset});
  LookUp(u, 1);
  u->ApplyGovernment();
  EXPECT_EQ(u.Word(2).ReadyRendering, "for");
  // After another verb the infinitive is no governor.
  PolishUtterance chce("[V1 chcę/chcieć:2] iść/iść:1 na:161 [N@4 spacer/spacer:181]", {.Dictionaries = &d.Subset});
  LookUp(chce, 1);
  chce->ApplyGovernment();
  EXPECT_EQ(chce.Word(2).ReadyRendering, "");
}

}  // namespace
}  // namespace vrk
