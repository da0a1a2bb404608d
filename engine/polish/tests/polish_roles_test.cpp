// Group roles on builder utterances: the subject search by the verb's person,
// number and gender (its three scans and the apposition rule), the Russian
// subject table with the person it gives past forms, the roles by case codes
// with the verb government categories of a small fixture, the settling of
// undecided groups around the verb, and the agreement of adjectival groups.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/text_scanning.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::PolishUtteranceOptions;

// The kinds of the groups in order: "6 1 11".
std::string GroupKinds(PolishUtterance& u) {
  std::string out;
  for (int g = 0; g < u->GetWords()->GroupCount(); ++g)
    out += (g ? " " : "") + std::to_string(u->Group(g)->Kind);
  return out;
}

// The group of word i as "kind:codes:number" (codes as UTF-8).
std::string GroupOfWord(PolishUtterance& u, int i) {
  const TCustomWypGrupa& g = u.GroupOf(i);
  return std::to_string(g.Kind) + ":" + EngineToUtf8(g.CaseNumberCodes) + ":" + std::to_string(g.Number);
}

// The first finite verb of the utterance.
int Verb(PolishUtterance& u) { return u->FindVerbInClause(0); }

TEST(PolishSubjectSearch, ByPersonNumberAndGender) {
  struct Case {
    const char* text;
    const char* kinds;  // after FindPolishSubject
  };
  const Case cases[] = {
      // Persons 1, 2, 4, 5 take their pronoun, and only the first one.
      {"[N@1 ja/ja:160] [V1&pn=1 widzę/widzieć:2] [N@1 ja/ja:160]", "6 1 0"},
      {"[N@1 Ty/ty:160] [V1&pn=2 widzisz/widzieć:3]", "6 1"},
      {"[N@1 ty/ty:160] [V1&pn=1 widzę/widzieć:2]", "0 1"},
      {"[N@1 wy/wy:160] [V1&pn=5 widzicie/widzieć:6]", "6 1"},
      // No "ja" for a first-person verb: the noun stays unassigned.
      {"[V1&pn=1 widzę/widzieć:2] [N@14 dom/dom:181]", "1 0"},
      // Third person without a gender (present tense): every nominative.
      {"[N@1 kot/kot:181] [V1&pn=3 je/jeść:4] [N@14 mysz/mysz:183]", "6 1 6"},
      {"[N@2 kota/kot:181] [V1&pn=3 je/jeść:4] [N@14 mysz/mysz:183]", "0 1 6"},
      // By the past form's gender.
      {"[N@1 on/on:160] [V1&pn=3&rdz=0 spał/spać:16]", "6 1"},
      {"[N@1&rdz=1 stół/stół:181] [V1&pn=3&rdz=0 stał/stać:16]", "6 1"},
      {"[N@1&rdz=3 kobieta/kobieta:183] [V1&pn=3&rdz=0 spał/spać:16]", "0 1"},
      {"[N@1&rdz=3 kobieta/kobieta:183] [V1&pn=3&rdz=3 spała/spać:17]", "6 1"},
      {"[N@1 ona/ona:160] [V1&pn=3&rdz=3 spała/spać:17]", "6 1"},
      // Neuter: a quantity group with flag 8 ("pięć kobiet przyszło").
      {"[N!8@A pięć/pięć:151 kobiet/kobieta:183] [V1&pn=3&rdz=4 przyszło/przyjść:18]", "6 1"},
      {"[N@A pięć/pięć:151 kobiet/kobieta:183] [V1&pn=3&rdz=4 przyszło/przyjść:18]", "0 1"},
      {"[N!9@1 jedno/jeden:151 dziecko/dziecko:187] [V1&pn=3&rdz=4 przyszło/przyjść:18]", "6 1"},
      // Plural by gender.
      {"[N@A oni/oni:160] [V1&pn=6&rdz=0 przyszli/przyjść:24]", "6 1"},
      {"[N@A&rdz=0 chłopcy/chłopiec:181] [V1&pn=6&rdz=0 przyszli/przyjść:24]", "6 1"},
      {"[N@A&rdz=3 kobiety/kobieta:183] [V1&pn=6&rdz=0 przyszli/przyjść:24]", "0 1"},
      {"[N@A&rdz=3 kobiety/kobieta:183] [V1&pn=6&rdz=1 przyszły/przyjść:25]", "6 1"},
      // Prepositional groups, appositions and time adverbials are never subjects.
      {"[N4@1 kot/kot:181] [V1&pn=3 je/jeść:4]", "4 1"},
      {"[N50@1 rok/rok:181] [V1&pn=3 je/jeść:4]", "50 1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->FindPolishSubject(Verb(u));
    EXPECT_EQ(GroupKinds(u), c.kinds) << c.text;
  }
}

TEST(PolishSubjectSearch, TheLaterScans) {
  struct Case {
    const char* text;
    const char* kinds;
  };
  const Case cases[] = {
      // Second scan (past and conditional): a nominative without a gender yet;
      // an adjective phrase must keep the nominative in the verb's genders.
      {"[N@1 coś/coś:181] [V1&pn=3&rdz=0&vc=2 spadło/spaść:16]", "6 1"},
      {"[N@1 chory/chory:100{0=1}] [V1&pn=3&rdz=0&vc=2 spał/spać:16]", "6 1"},
      {"[N@1 chora/chory:100{3=1}] [V1&pn=3&rdz=0&vc=2 spał/spać:16]", "0 1"},
      {"[N@1 coś/coś:181] [V1&pn=3&rdz=0&vc=1 spadło/spaść:16]", "0 1"},
      {"[N@A chore/chory:100{1=A}] [V1&pn=6&rdz=1&vc=2 spały/spać:25]", "6 1"},
      // Third scan: a plural verb with a nominative that does not agree in number.
      {"[N@1 rodzina/rodzina:183] [V1&pn=6&vc=1 śpią/spać:7]", "35 1"},
      {"[N@1&rdz=0 tata/tata:181] [V1&pn=6&rdz=0&vc=2 spali/spać:24]", "35 1"},
      {"[N@1&rdz=3 mama/mama:183] [V1&pn=6&rdz=0&vc=2 spali/spać:24]", "0 1"},
      // Fourth: an apposition right before the verb stands for the subject.
      {"[N19@2 Kowalskiego/Kowalski:181] [V1&pn=3 śpi/spać:4]", "34 1"},
      {"[N19@2 Kowalskiego/Kowalski:181] , [V1&pn=3 śpi/spać:4]", "19 1"},
      {"[N19@2 Kowalskiego/Kowalski:181] [V1&pn=1 śpię/spać:2]", "19 1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->FindPolishSubject(Verb(u));
    EXPECT_EQ(GroupKinds(u), c.kinds) << c.text;
  }
}

TEST(PolishSubjectSearch, OnlyTheVerbsClause) {
  PolishUtterance u("[N@1 kot/kot:181] [V1&pn=3 śpi/spać:4] | , że:162 [N@1 pies/pies:181] [V1&pn=3 je/jeść:4]");
  u->FindPolishSubject(Verb(u));
  EXPECT_EQ(GroupKinds(u), "6 1 0 1");
}

TEST(RussianSubjectSearch, PronounsAndThePersonOfPastForms) {
  struct Case {
    const char* text;
    const char* kinds;
    int person;  // of the verb afterwards
  };
  const Case cases[] = {
      {"[N@1 â/â:160] [V1 prišel/prijti:16]", "6 1", 1},
      {"[N@1 ty/ty:160] [V1 prišla/prijti:17]", "6 1", 2},
      {"[N@A vy/vy:160] [V1 prišli/prijti:20]", "6 1", 5},
      {"[N@A my/my:160] [V1 prišli/prijti:20]", "6 1", 4},
      {"[N@1 on/on:160] [V1 idët/idti:4&pn=3]", "6 1", 3},
      // A one-word "ěto" with a neuter past form.
      {"[N@1 ěto/ěto:160] [V1 bylo/byt':18]", "6 1", 0},
      // No pronoun: a group of the form's case and gender.
      {"[N@1&rdz=0 dom/dom:181] [V1 stoâl/stoât':16]", "6 1", 3},
      {"[N@1&rdz=3 kniga/kniga:183] [V1 stoâl/stoât':16]", "0 1", 0},
      {"[N@A doma/dom:181] [V1 stoâli/stoât':20]", "6 1", 6},
      // A plural verb with a nominative singular; one that may be a genitive
      // needs another nominative on its side.
      {"[N@1 sem'â/sem'â:183] [V1 spât/spat':7]", "35 1", 0},
      {"[N@124 sem'ê/sem'â:183] [V1 spât/spat':7]", "0 1", 0},
      {"[N@124 sem'ê/sem'â:183] [N@1 mama/mama:183] [V1 spât/spat':7]", "35 0 1", 0},
      {"[N@124 sem'ê/sem'â:183] [V1 spât/spat':7] [N@1 mama/mama:183]", "0 1 35", 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    const int v = Verb(u);
    u->AgreeSubjectPerson(v);
    EXPECT_EQ(GroupKinds(u), c.kinds) << c.text;
    EXPECT_EQ(u.Word(v).PersonNumberCode, c.person) << c.text;
  }
}

TEST(RussianSubjectSearch, EstWithAPluralGroup) {
  PolishUtterance u("u/u:161 [N4@2 menâ/â:160] [V1 est'/byt':4] [N@AD knigi/kniga:183]",
                    {.Source = kLangRussian, .Target = kLangPolish});
  u->AgreeSubjectPerson(2);
  EXPECT_EQ(GroupKinds(u), "4 1 35");
  EXPECT_EQ(u.GroupOf(2).TargetPersonNumberCode, 6);
}

class PolishGroupRoles : public ::testing::Test {
 protected:
  PolishGroupRoles() {
    d.Categories({"zzzverbacasus2$=szukać", "zzzverbacasus3$=pomagać", "zzzverbacasus5$=interesować"});
  }
  PolishTestDictionaries d;
};

TEST_F(PolishGroupRoles, RolesByCaseCodes) {
  struct Case {
    const char* text;
    int group;         // the word whose group is checked
    const char* role;  // kind:codes:number
  };
  const Case cases[] = {
      // "Widzę dom": no subject for the first person, the accusative is the object.
      {"[V1&pn=1 widzę/widzieć:2] [N@14&lba=1 dom/dom:181]", 1, "11:14:1"},
      // Nominative and accusative both possible in a subject: undecided.
      {"[N@1 kot/kot:181] [V1&pn=3 je/jeść:4] [N@14&lba=1 mysz/mysz:183]", 2, "15:14:1"},
      {"[N@1 kot/kot:181] [V1&pn=3 je/jeść:4] [N@14&lba=1 mysz/mysz:183]", 0, "6:1:0"},
      {"[N@12&lba=1 kot/kot:181] [V1&pn=3 je/jeść:4]", 0, "6:1:1"},
      {"[N@ADX&lba=2 koty/kot:181] [V1&pn=6 jedzą/jeść:7]", 0, "15:A:2"},
      {"[N@1 Xyz:0] [V1&pn=3 śpi/spać:4]", 0, "31:1:0"},
      {"[N@14 Xyz:0] [V1&pn=3 je/jeść:4]", 0, "34:14:0"},
      // After "być" the subject keeps its codes.
      {"[N@14 dziecko/dziecko:187] [V1&pn=3 jest/być:4]", 0, "6:14:0"},
      // The genitive of "nie ma czasu" and of a verb governing the genitive.
      {"nie:163 [V1&pn=1 mam/mieć:2] [N@2 czasu/czas:181]", 2, "20:2:0"},
      {"[V1&pn=1 szukam/szukać:2] [N@2 czasu/czas:181]", 1, "47:2:0"},
      // A group that reads as an accusative plural or a genitive singular.
      {"nie:163 [V1&pn=1 widzę/widzieć:2] [N@ADX&lba=2 koty/kot:181]", 2, "20:2:1"},
      {"[V1&pn=1 widzę/widzieć:2] nie2:163 [N@ADX&lba=2 koty/kot:181]", 2, "20:2:1"},
      {"[V1&pn=1 szukam/szukać:2] [N@ADX&lba=2 koty/kot:181]", 1, "47:2:1"},
      {"[V1&pn=1 widzę/widzieć:2] [N@ADX&lba=2 koty/kot:181]", 1, "11:D:2"},
      // "się" without output is no object.
      {"[V1&pn=1 myję/myć:2] [N@4 się:160&out=0]", 1, "0:4:0"},
      // Dative and instrumental objects.
      {"[V1&pn=1 daję/dać:2] [N@3 kotu/kot:181]", 1, "16:3:0"},
      {"[V1&pn=1 pomagam/pomagać:2] [N@3 kotu/kot:181]", 1, "48:3:0"},
      {"[V1&pn=1 interesuję/interesować:2] [N@35 tym/to:160]", 1, "49:35:0"},
      {"[V1&pn=1 daję/dać:2] [N@35 tym/to:160]", 1, "0:35:0"},
      {"[V1&pn=1 interesuję/interesować:2] [N@5 sztuką/sztuka:183]", 1, "49:5:0"},
      {"[V1&pn=1 jestem/być:2] [N@5 lekarzem/lekarz:181]", 1, "0:5:0"},
      // The government of the verb after the group.
      {"[N@2 czasu/czas:181] [V1&pn=1 szukam/szukać:2]", 0, "47:2:0"},
      {"[N@2&sub=1 czasu/czas:181] [V1&pn=1 szukam/szukać:2]", 0, "20:2:0"},
      // Prepositional groups; a clause without a finite verb.
      {"[V1&pn=1 idę/iść:2] do:161 [N@2 domu/dom:181]", 2, "4:2:0"},
      {"[N@1 kot/kot:181] !", 0, "3:1:0"},
      {"[N@2 kota/kot:181] !", 0, "20:2:0"},
      // An impersonal predicative gets no subject search.
      {"[N@1 kot/kot:181] [V1&pn=3 trzeba/trzeba:90]", 0, "0:1:0"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->AssignGroupRoles();
    EXPECT_EQ(GroupOfWord(u, c.group), c.role) << c.text;
    const bool governed = std::string(c.role).starts_with("47") || std::string(c.role).starts_with("48") ||
                          std::string(c.role).starts_with("49");
    EXPECT_EQ(u.GroupOf(c.group).HasFlag(13), governed) << c.text;
  }
}

TEST_F(PolishGroupRoles, ACoordinatedGroupTakesTheRoleOfThePreviousOne) {
  struct Case {
    const char* first;  // the first group
    int kind;           // the coordinated group's kind
  };
  const Case cases[] = {
      {"[N@4 kota/kot:181]", 12}, {"[N@3 kotu/kot:181]", 53}, {"[N@2 kota/kot:181]", 21},
      {"z:161 [N@5 kotem/kot:181]", 5}, {"[N@5 kotem/kot:181]", 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(std::string("[V1&pn=1 widzę/widzieć:2] ") + c.first + " i:162 [N!12@2345 psa/pies:181]",
                      {.Dictionaries = &d.Subset});
    u->AssignGroupRoles();
    EXPECT_EQ(u->Group(u->GetWords()->GroupCount() - 1)->Kind, c.kind) << c.first;
  }
}

TEST_F(PolishGroupRoles, ClauseByClause) {
  PolishUtterance u("[N@1 kot/kot:181] [V1&pn=3 widzi/widzieć:4] [N@14 mysz/mysz:183] | , [N@1 kot/kot:181] !",
                    {.Dictionaries = &d.Subset});
  u->AssignGroupRoles();
  EXPECT_EQ(GroupKinds(u), "6 1 15 3");
}

TEST_F(PolishGroupRoles, VerbGovernsGroupCase) {
  struct Case {
    const char* text;
    int group, caseNumber;
    bool governs;
  };
  const Case cases[] = {
      {"[V1 szukam/szukać:2] [N@2 kota/kot:181]", 1, 2, true},
      {"[V1 szukać/szukać:1] [N@2 kota/kot:181]", 1, 2, true},
      {"[N@2 szukający/szukać:53] [N@2 kota/kot:181]", 1, 2, true},
      {"[V1 szukam/szukać:2] [N@2 kota/kot:181]", 1, 3, false},
      {"[V1 widzę/widzieć:2] [N@2 kota/kot:181]", 1, 2, false},
      // After the group only the clause's finite verb counts.
      {"[N@2 kota/kot:181] [V1 szukam/szukać:2]", 0, 2, true},
      {"[N@2 kota/kot:181] [V1 szukać/szukać:1]", 0, 2, false},
      {"[V1 widzę/widzieć:2] [N@2 kota/kot:181] [V1 szukam/szukać:2]", 1, 2, false},
      {"[N@2&sub=1 kota/kot:181] [V1 szukam/szukać:2]", 0, 2, false},
      {"[N@3&sub=1 kotu/kot:181] [V1 pomagam/pomagać:2]", 0, 3, true},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    EXPECT_EQ(u->VerbGovernsGroupCase(c.group, c.caseNumber), c.governs) << c.text;
  }
}

TEST(PolishSettleSubjectAndObject, ByThePlaceOfTheVerb) {
  struct Case {
    const char* text;
    const char* kinds;
  };
  const Case cases[] = {
      // "Kot je mysz": the verb stands between subject and undecided group.
      {"[N6@1 kot/kot:181] [V1&pn=3 je/jeść:4] [N15@14 mysz/mysz:183]", "6 1 11"},
      // Right after or before a subject, past prepositional groups.
      {"[N6@1 Jan/Jan:181] [N15@14 psa/pies:181] [V1&pn=3 widzi/widzieć:4]", "6 11 1"},
      {"[N6@1 Jan/Jan:181] z:161 [N4@5 rana/rano:187] [N15@14 psa/pies:181] [V1&pn=3 widzi/widzieć:4]",
       "6 4 11 1"},
      {"[N15@14 psa/pies:181] [N6@1 Jan/Jan:181] [V1&pn=3 widzi/widzieć:4]", "11 6 1"},
      {"[N15@14 psa/pies:181] [N0@3 psu/pies:181] [N6@1 Jan/Jan:181] [V1&pn=3 widzi/widzieć:4]", "15 0 6 1"},
      // Two undecided groups: the first is the subject...
      {"[N15@14 dziecko/dziecko:187] [V1&pn=3 widzi/widzieć:4] [N15@14 zwierzę/zwierzę:187]", "6 1 11"},
      // ...unless it alone is a predicative noun.
      {"[N15@14 nauczanie/nauczanie:94] [V1&pn=3 jest/być:4] [N15@14 zadanie/zadanie:187]", "11 1 6"},
      // One undecided group after a transitive third-person verb stays open.
      {"[V1&pn=3 widzi/widzieć:4#52] [N15@14 dziecko/dziecko:187]", "1 15"},
      {"[V1&pn=3 śpi/spać:4] [N15@14 dziecko/dziecko:187]", "1 6"},
      {"[V1&pn=1 widzę/widzieć:2#52] [N15@14 dziecko/dziecko:187]", "1 6"},
      {"[N15@14 dziecko/dziecko:187] [V1&pn=3 widzi/widzieć:4#52]", "6 1"},
      // A group without a code before the verb, a subject after it.
      {"[N34@14 Xyz:0] [V1&pn=3 widzi/widzieć:4] [N6@1 kot/kot:181]", "38 1 6"},
      {"[N34@14 Xyz:0] [V1&pn=3 widzi/widzieć:4] [N11@4 kota/kot:181]", "31 1 11"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->SettleSubjectAndObject();
    EXPECT_EQ(GroupKinds(u), c.kinds) << c.text;
  }
}

TEST(PolishSettleSubjectAndObject, AnOpenGroupWithoutANounGroupBeforeItIsTraced) {
  // Rule traces are written in test builds only.
  const TVRKAppConst edition = AppConst();
  TVRKAppConst traced = edition;
  traced.TestBuild = true;
  SetAppConst(traced);
  PolishUtterance alone("[V1&pn=3 widzi/widzieć:4#52] [N15@14 dziecko/dziecko:187]");
  alone->SettleSubjectAndObject();
  PolishUtterance after("[N@3 psu/pies:181] [V1&pn=3 widzi/widzieć:4#52] [N15@14 dziecko/dziecko:187]");
  after->SettleSubjectAndObject();
  SetAppConst(edition);
  EXPECT_EQ(Trim(alone.Word(1).RuleTrace), "[CZAST_SD]");
  EXPECT_EQ(after.Word(2).RuleTrace, "");
  EXPECT_EQ(after.GroupOf(2).Kind, 15);
}

TEST_F(PolishGroupRoles, KotJeMyszFromRolesToSettling) {
  PolishUtterance u("[N@1 kot/kot:181] [V1&pn=3 je/jeść:4] [N@14 mysz/mysz:183]", {.Dictionaries = &d.Subset});
  u->AssignGroupRoles();
  EXPECT_EQ(GroupKinds(u), "6 1 15");
  u->SettleSubjectAndObject();
  EXPECT_EQ(GroupKinds(u), "6 1 11");
}

TEST(PolishAdjectivalGroups, GenderAndNumberFromTheCaseCodes) {
  struct Case {
    const char* text;
    int group;
    const char* result;  // codes:gender:number
    PolishUtteranceOptions options = {};
  };
  const Case cases[] = {
      {"[N@14AD&lba=1 nowe/nowy:100{4=14;1=AD}]", 0, "14AD:1:1"},
      {"[N@AD&lba=1 nowe/nowy:100{1=AD;3=AD}]", 0, "AD:1:2"},
      // A relative pronoun ending a group that is no adjective phrase.
      {"[N@1&lba=1 to/to:160 które/który:100{4=14}]", 0, "14:4:1"},
      {"[N@1&lba=1 którzy/który:100{0=A}]", 0, "A:0:2"},
      // "ci1" and a noun are no adjectival groups.
      {"[N@1&lba=1 ci1/ten:100{0=A}]", 0, "1:-1:1"},
      {"[N@1&lba=1 kot/kot:181{1=1}]", 0, "1:-1:1"},
      // An object with the codes "147" is masculine inanimate.
      {"[V1 widzę/widzieć:2] [N11@147&lba=1 nowy/nowy:100{0=1;1=147}]", 1, "147:1:1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, c.options);
    u->AgreeAdjectivalGroups(0);
    const TCustomWypGrupa& g = u.GroupOf(c.group);
    EXPECT_EQ(EngineToUtf8(g.CaseNumberCodes) + ":" + std::to_string(g.Gender) + ":" + std::to_string(g.Number),
              c.result)
        << c.text;
  }
}

TEST(PolishAdjectivalGroups, ARussianTargetTakesTheGenitiveOfAnAccusativeAdjective) {
  PolishUtterance u("[V1 widzę/widzieć:2] [N@24 nowego/nowy:100{0=24}]", {.Target = kLangRussian});
  u->AgreeAdjectivalGroups(0);
  EXPECT_EQ(u.GroupOf(1).TargetCase, 2);
}

TEST(RussianAdjectivalGroups, GenderAndNumberFromTheCaseCodes) {
  struct Case {
    const char* text;
    const char* result;  // codes:gender:number
  };
  const Case cases[] = {
      {"[N@1A&lba=1 novaâ/novyj:100{2=1}]", "1:2:1"},
      {"[N@A&lba=1 novye/novyj:100{0=A;2=A}]", "A:0:2"},
      {"[N@1&lba=1 novyj/novyj:101{0=1}]", "1:1:1"},
      // "vse" as a subject: neuter singular.
      {"[N6@A&lba=2 vse/ves':100{0=A}]", "A:4:1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    u->AgreeAdjectivalGroups(0);
    const TCustomWypGrupa& g = u.GroupOf(0);
    EXPECT_EQ(EngineToUtf8(g.CaseNumberCodes) + ":" + std::to_string(g.Gender) + ":" + std::to_string(g.Number),
              c.result)
        << c.text;
  }
}

TEST(PolishPredicativeNominal, AfterACopulaOfTheClause) {
  struct Case {
    const char* text;
    int word;
    bool predicative;
  };
  const Case cases[] = {
      {"[N@1 Jan/Jan:181] [V1 jest/być:4] [N@1 nauczycielem/nauczanie:224]", 2, true},
      {"[N@1 Jan/Jan:181] [V1 widzi/widzieć:4] [N@1 nauczycielem/nauczanie:224]", 2, false},
      {"[N@1 Jan/Jan:181] [V1 jest/być:4] [N@1 kotem/kot:181]", 2, false},
      {"[N@1 Jan/Jan:181] [V1 jest/być:4] w:161 [N@6 domu/nauczanie:224]", 3, false},
      // An adjective phrase in the nominative or instrumental.
      {"[N@1 Jan/Jan:181] [V1 jest/być:4] [N@1 chory/chory:100]", 2, true},
      {"[N@1 Jan/Jan:181] [V1 wydaje/wydawać:4] [N@5 chorym/chory:100]", 2, true},
      {"[N@1 Jan/Jan:181] [V1 jest/być:4] [N@2 chorego/chory:100]", 2, false},
      // "być" after a modal, an infinitive copula after "móc".
      {"[V1 musi/musieć:4] [V1 być/być:1] [N@1 chory/chory:100]", 2, true},
      {"[V1 chce/chcieć:4] [V1 być/być:1] [N@1 chory/chory:100]", 2, false},
      {"[V1 może/móc:4] [V1 zostać/zostać:1] [N@1 chory/chory:100]", 2, true},
      // "zostać" of a compound passive is no copula.
      {"[N@1 Jan/Jan:181] [V2 został/zostać:16] [N@1 chory/chory:100]", 2, false},
      {"[N@1 Jan/Jan:181] [V1 został/zostać:16] [N@1 chory/chory:100]", 2, true},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    EXPECT_EQ(u->IsPredicativeNominal(c.word), c.predicative) << c.text;
  }
}

}  // namespace
}  // namespace vrk
