// Verb marks and implied subjects on builder utterances: the person, tense
// and gender verb groups take from their verbs, the impersonal tenses, the
// first- and second-person markers by target, the third-person markers by
// the earlier subjects (in the utterance and in earlier sentences), the
// pronoun words the markers become, the sentence subjects recorded, and the
// transitivity read from the entries.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "engine/sentence/utterance_list.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;

// The words with their markers ("widzę=ja0") joined by blanks, as UTF-8.
std::string Marked(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    const TWypSlowoPl& w = u.Word(i);
    out += (i ? " " : "") + EngineToUtf8(w.Text);
    if (!w.ImpliedSubject.empty()) out += "=" + EngineToUtf8(w.ImpliedSubject);
  }
  return out;
}

// The words as UTF-8, joined by blanks.
std::string Texts(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) out += (i ? " " : "") + EngineToUtf8(u.Word(i).Text);
  return out;
}

// The verb group of word i as "pn/vc/rdz".
std::string VerbGroup(PolishUtterance& u, int i) {
  const TCustomWypGrupa& g = u.GroupOf(i);
  return std::to_string(g.PersonNumberCode) + "/" + std::to_string(g.VerbCode) + "/" + std::to_string(g.Gender);
}

TEST(PolishFillVerbGroups, PersonTenseAndGenderFromTheVerb) {
  PolishUtterance u("[V1 spała/spać:17&pn=3&vt=3&rdz=3] | , [V1&pn=6&vc=2&rdz=0 spali/spać:24&pn=3&vt=3&rdz=3]");
  u->FillVerbGroups();
  EXPECT_EQ(VerbGroup(u, 0), "3/3/3");
  // What the group has already stays.
  EXPECT_EQ(VerbGroup(u, 2), "6/2/0");
}

TEST(PolishFillVerbGroups, FirstAndSecondPersonMarkersByTarget) {
  struct Case {
    const char* text;
    int target;
    const char* marked;
  };
  const Case cases[] = {
      {"[V1 widzę/widzieć:2&pn=1&vt=1]", kLangEnglish, "widzę=ja0"},
      {"[V1 widzisz/widzieć:3&pn=2&vt=1]", kLangGerman, "widzisz=ty0"},
      {"[V1 widzimy/widzieć:5&pn=4&vt=1]", kLangFrench, "widzimy=my0"},
      {"[V1 widzicie/widzieć:6&pn=5&vt=1]", kLangRussian, "widzicie=wy0"},
      // Italian and Spanish need no pronoun.
      {"[V1 widzę/widzieć:2&pn=1&vt=1]", kLangItalian, "widzę"},
      {"[V1 widzę/widzieć:2&pn=1&vt=1]", kLangSpanish, "widzę"},
      // Feature 197: "ja1" for the first person, nothing for the others.
      {"[V1 widzę/widzieć:2#197&pn=1&vt=1]", kLangEnglish, "widzę=ja1"},
      {"[V1 widzisz/widzieć:3#197&pn=2&vt=1]", kLangEnglish, "widzisz"},
      {"[V1 widzisz/widzieć:3#197&pn=2&vt=1]", kLangFrench, "widzisz=ty0"},
      // The pronoun written within four words of the verb, in its clause.
      {"[N6 ja/ja:160] [V1 widzę/widzieć:2&pn=1&vt=1]", kLangEnglish, "ja widzę"},
      {"[V1 widzisz/widzieć:3&pn=2&vt=1] [N Ty/ty:160]", kLangEnglish, "widzisz Ty"},
      {"ja/ja:160 a b c d [V1 widzę/widzieć:2&pn=1&vt=1]", kLangEnglish, "ja a b c d widzę=ja0"},
      {"ja/ja:160 | [V1 widzę/widzieć:2&pn=1&vt=1]", kLangEnglish, "ja widzę=ja0"},
      // Imperatives and the like never get one.
      {"[V1&vc=5 idź/iść:5&pn=2]", kLangEnglish, "idź"},
      {"[V1&vc=55 idźmy/iść:5&pn=4]", kLangEnglish, "idźmy"},
      // One marker per group, on its verb of a person.
      {"[V1 będę/być:2&pn=1&vt=1 czytać/czytać:1]", kLangEnglish, "będę=ja0 czytać"},
      // Russian: not again after a word that already carries it.
      {"[V1 widzę/widzieć:2&pn=1&vt=1] | i/i:162 [V1 słyszę/słyszeć:2&pn=1&vt=1]", kLangRussian,
       "widzę=ja0 i słyszę"},
      {"[V1 widzę/widzieć:2&pn=1&vt=1] | i/i:162 [V1 słyszę/słyszeć:2&pn=1&vt=1]", kLangEnglish,
       "widzę=ja0 i słyszę=ja0"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    u->FillVerbGroups();
    EXPECT_EQ(Marked(u), c.marked) << c.text << " / target " << c.target;
  }
}

TEST(PolishFillVerbGroups, RussianSourceGetsNoPersonMarker) {
  PolishUtterance u("[V1 vižu/videt':2&pn=1&vt=1]", {.Source = kLangRussian, .Target = kLangEnglish});
  u->FillVerbGroups();
  EXPECT_EQ(Marked(u), "vižu");
}

TEST(PolishFillVerbGroups, ImpersonalTenses) {
  struct Case {
    const char* text;
    int target;
    const char* group;  // of word 0
    const char* marked;
  };
  const Case cases[] = {
      {"[V1 można/można:90&vt=21]", kLangEnglish, "0/21/-1", "można"},
      {"[V1 można/można:90&vt=21 było/być:16]", kLangEnglish, "0/22/-1", "można było"},
      {"[V1 można/można:90&vt=21 będzie/być:4]", kLangEnglish, "0/23/-1", "można będzie"},
      {"[V1 można/można:90&vt=21]", kLangGerman, "0/21/-1", "można=ono4"},
      {"[V1 czytano/czytać:90&vt=22] by/by:163", kLangEnglish, "0/24/-1", "czytano by"},
      {"[V1 czytano/czytać:90&vt=22]", kLangSpanish, "0/22/-1", "czytano=ono4"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    u->FillVerbGroups();
    EXPECT_EQ(VerbGroup(u, 0), c.group) << c.text;
    EXPECT_EQ(Marked(u), c.marked) << c.text << " / target " << c.target;
  }
  PolishUtterance by("[V1 czytano/czytać:90&vt=22] by/by:163");
  by->FillVerbGroups();
  EXPECT_EQ(by.Word(1).OutputFlag, 0);
}

TEST(PolishFillVerbGroups, ConditionalAfterGdyby) {
  PolishUtterance u("gdyby/gdyby:162 [V1&vc=2 spał/spać:16&pn=3] | , [V1&vc=2 spałby/spać:16&pn=3]");
  u->FillVerbGroups();
  EXPECT_TRUE(u.GroupOf(1).HasFlag(14));
  EXPECT_FALSE(u.GroupOf(4).HasFlag(14));
}

TEST(PolishImplyThirdPerson, MarkersByCodeAndEarlierSubjects) {
  struct Case {
    const char* text;
    const char* marked;
  };
  const Case cases[] = {
      {"[V1&pn=3 spała/spać:17]", "spała=ona0"},
      {"[V1&pn=3 spało/spać:18]", "spało=ono0"},
      {"[V1&pn=6 spali/spać:24]", "spali=oni0"},
      {"[V1&pn=3 spał/spać:16]", "spał=on0"},
      {"[V1&pn=3 śpi/spać:4]", "śpi=ono32"},
      {"[V1&pn=3 wystarczy/wystarczyć:4]", "wystarczy=ono3"},
      // A subject of its own; a group flag 2; a place name.
      {"[N6@1 Ala/Ala:183] [V1&pn=3 spała/spać:17]", "Ala spała"},
      {"[V1!2&pn=3 spała/spać:17]", "spała"},
      {"[N19 Kraków/Kraków:181] [V1&pn=3 leży/leżeć:4]", "Kraków leży"},
      // A marker there already: kept, or dropped beside a subject.
      {"[V1&pn=3 spała/spać:17&imp=ja0]", "spała=ja0"},
      {"[N6@1 Ala/Ala:183] [V1&pn=3 spała/spać:17&imp=ona0]", "Ala spała"},
      // Later clauses: after an opener, by the earlier subject's gender
      // (the word right before the clause is not looked at).
      {"[N6@1&rdz=3 kobieta/kobieta:183] [V1&pn=3 mówi/mówić:4] | że/że:162 [V1&pn=3 śpi/spać:4]",
       "kobieta mówi że śpi=ona30"},
      {"[N6@1&rdz=3 radość/radość:183] [V1&pn=3 mówi/mówić:4] | że/że:162 [V1&pn=3 trwa/trwać:4]",
       "radość mówi że trwa=ona31"},
      {"[N6@1&rdz=1 stół/stół:181] [V1&pn=3 stoi/stać:4] | , że/że:162 [V1&pn=3 stał/stać:16]",
       "stół stoi , że stał=on2"},
      {"[N6@1&rdz=4 dziecko/dziecko:187] [V1&pn=3 mówi/mówić:4] | że/że:162 [V1&pn=3 śpi/spać:4]",
       "dziecko mówi że śpi=ono3"},
      {"[N6@1&rdz=0 pan/pan:181] [V1&pn=3 mówi/mówić:4] | że/że:162 [V1&pn=3 śpi/spać:4]",
       "pan mówi że śpi=on30"},
      // The word just before the clause is not an earlier subject.
      {"[V1&pn=3 mówi/mówić:4] [N6@1&rdz=0 pan/pan:181] | że/że:162 [V1&pn=3 śpi/spać:4]",
       "mówi pan że śpi=ono32"},
      // A plural earlier subject does not count.
      {"[N6@A&lba=2&rdz=0 panowie/pan:181] [V1&pn=6 mówią/mówić:7] | że/że:162 [V1&pn=3 śpi/spać:4]",
       "panowie mówią że śpi=ono32"},
      // An earlier marker counts as a subject.
      {"[V1&pn=3 spała/spać:17] teraz/teraz:168 | że/że:162 [V1&pn=3 śpi/spać:4]",
       "spała=ona0 teraz że śpi=ona30"},
      {"[V1&pn=3 spała/spać:17] | że/że:162 [V1&pn=3 śpi/spać:4]", "spała=ona0 że śpi=ono32"},
      // Without an opener: only a change of person or gender.
      {"[N6@1&rdz=3 Ala/Ala:183] [V1&pn=3 spała/spać:17] | i/i:162 [V1&pn=3 jadła/jeść:17]",
       "Ala spała i jadła"},
      {"[N6@1 ja/ja:160] [V1&pn=1 spałem/spać:11] | i/i:162 [V1&pn=3 jadła/jeść:17]", "ja spałem i jadła=ona0"},
      {"[N6@1&rdz=0 Jan/Jan:181] [V1&pn=3 spał/spać:16] | i/i:162 [V1&pn=3 jadła/jeść:17]",
       "Jan spał i jadła=ona0"},
      {"[N6@1 kto/kto:160] [V1&pn=1 spałem/spać:11] | i/i:162 [V1&pn=3 jadła/jeść:17]", "kto spałem i jadła"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->ImplyThirdPersonSubjects();
    EXPECT_EQ(Marked(u), c.marked) << c.text;
  }
}

TEST(PolishImplyThirdPerson, NothingForSpanishOrBetweenSlavicLanguages) {
  for (const auto& [source, target] : {std::pair{kLangPolish, kLangSpanish}, std::pair{kLangPolish, kLangRussian},
                                       std::pair{kLangRussian, kLangPolish}}) {
    PolishUtterance u("[V1&pn=3 spała/spać:17]", {.Source = source, .Target = target});
    u->ImplyThirdPersonSubjects();
    EXPECT_EQ(Marked(u), "spała") << source << " " << target;
  }
}

TEST(PolishImplyThirdPerson, EarlierSentencesGiveTheGender) {
  PolishUtterance u("[V1&pn=3 trwała/trwać:17]");
  u.List().Subjects.Add(0, 1, 0);
  u.List().Subjects.Add(3, 1, 1);
  u->ImplyThirdPersonSubjects();
  EXPECT_EQ(Marked(u), "trwała=ona2");

  PolishUtterance plural("[V1&pn=3 trwała/trwać:17]");
  plural.List().Subjects.Add(3, 1, 1);
  plural.List().Subjects.Add(3, 2, 0);
  plural->ImplyThirdPersonSubjects();
  EXPECT_EQ(Marked(plural), "trwała=ona2");

  PolishUtterance present("[V1&pn=3 stoi/stać:4]");
  present.List().Subjects.Add(1, 1, 0);
  present->ImplyThirdPersonSubjects();
  EXPECT_EQ(Marked(present), "stoi=on31");
}

TEST(PolishInsertImpliedSubjects, PlaceByTarget) {
  struct Case {
    const char* text;
    int target;
    const char* texts;
  };
  const Case cases[] = {
      // English: before "nie1" and the object pronouns, not over a group of several words.
      {"[N go/on:160] [V1 widzę/widzieć:2&imp=ja0]", kLangEnglish, "ja0 go widzę"},
      {"nie1/nie:163 [V1 widzę/widzieć:2&imp=ja0]", kLangEnglish, "ja0 nie1 widzę"},
      {"[N jutro/jutro:168 go/on:160] [V1 zobaczę/zobaczyć:2&imp=ja0]", kLangEnglish, "jutro go ja0 zobaczę"},
      {"dom/dom:181 | [V1 widzisz/widzieć:3&imp=ty0] [N go/on:160]", kLangEnglish, "dom ty0 widzisz go"},
      // French: over the clitic object pronouns.
      {"[N go/on:160&role=4] [V1 widzę/widzieć:2&imp=ja0]", kLangFrench, "ja0 go widzę"},
      {"[N go/on:160] [V1 widzę/widzieć:2&imp=ja0]", kLangFrench, "go ja0 widzę"},
      // German: before the verb at the clause start, else after it.
      {"[V1 widzę/widzieć:2&imp=ja0] [N dom/dom:181]", kLangGerman, "ja0 widzę dom"},
      {"[N dom/dom:181] [V1 widzę/widzieć:2&imp=ja0]", kLangGerman, "dom widzę ja0"},
      {"dom/dom:181 | i/i:162 [V1 widzę/widzieć:2&imp=ja0]", kLangGerman, "dom i ja0 widzę"},
      {"dom/dom:181 | ,/, i/i:162 [V1 widzę/widzieć:2&imp=ja0]", kLangGerman, "dom , i ja0 widzę"},
      {"dom/dom:181 | że/że:162#120 [N go/on:160] [V1 widzę/widzieć:2&imp=ja0]", kLangGerman,
       "dom że ja0 go widzę"},
      // Other targets: before the verb group.
      {"[N go/on:160] [V1 widzę/widzieć:2&imp=ja0]", kLangSpanish, "go ja0 widzę"},
      // A marker on a word outside a verb group only goes.
      {"widzę/widzieć:2&imp=ja0", kLangEnglish, "widzę"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    u->InsertImpliedSubjects();
    EXPECT_EQ(Texts(u), c.texts) << c.text << " / target " << c.target;
    for (int i = 0; i < u->WordCount(); ++i) EXPECT_TRUE(u.Word(i).ImpliedSubject.empty()) << c.text;
  }
}

TEST(PolishInsertImpliedSubjects, AfterTheVerbTheNextClauseKeepsItsStart) {
  PolishUtterance u("[N dom/dom:181] [V1 widzę/widzieć:2&imp=ja0] | ,/, [V1 śpi/spać:4]", {.Target = kLangGerman});
  u->InsertImpliedSubjects();
  ASSERT_EQ(Texts(u), "dom widzę ja0 , śpi");
  EXPECT_FALSE(u.Word(2).HasFeature(49));
  EXPECT_TRUE(u.Word(3).HasFeature(49));
}

TEST(PolishInsertImpliedSubjects, TheNewWordAndItsGroup) {
  PolishUtterance u("dom/dom:181 | [V1 widzieliśmy/widzieć:41&imp=my0] | , [V1 spała/spać:17&imp=ona0]");
  u->InsertImpliedSubjects();
  ASSERT_EQ(Texts(u), "dom my0 widzieliśmy , ona0 spała");
  const TCustomWypGrupa& we = u.GroupOf(1);
  EXPECT_EQ(we.Kind, 6);
  EXPECT_EQ(we.First, 1);
  EXPECT_EQ(we.Last, 1);
  EXPECT_EQ(we.CaseNumberCodes, "A");
  EXPECT_EQ(we.Number, 2);
  EXPECT_EQ(we.Gender, 0);
  EXPECT_TRUE(u.Word(1).HasFeature(88));
  EXPECT_TRUE(u.Word(1).HasFeature(183));
  EXPECT_TRUE(u.Word(2).HasFeature(89));
  // The clause start moves to the new word.
  EXPECT_TRUE(u.Word(1).HasFeature(49));
  EXPECT_FALSE(u.Word(2).HasFeature(49));
  // The comma starts the last clause; the pronoun goes after it.
  EXPECT_TRUE(u.Word(3).HasFeature(49));
  EXPECT_EQ(u.GroupOf(4).CaseNumberCodes, "1");
  EXPECT_EQ(u.GroupOf(4).Gender, 3);
}

TEST(PolishInsertImpliedSubjects, AfterNiechAnObjectForm) {
  struct Case {
    const char* marker;
    const char* rendering;
  };
  const Case cases[] = {{"ja0", "me"}, {"on0", "him"}, {"ona30", "her"}, {"my0", "us"}, {"oni0", "them"}, {"ty0", ""}};
  for (const Case& c : cases) {
    PolishUtterance u(std::string("niech/niech:163 [V1 śpi/spać:4&imp=") + c.marker + "]");
    u->InsertImpliedSubjects();
    EXPECT_EQ(u.Word(1).ReadyRendering, c.rendering) << c.marker;
  }
  PolishUtterance ja1("[V1 widzę/widzieć:2&imp=ja1]");
  ja1->InsertImpliedSubjects();
  EXPECT_EQ(ja1.GroupOf(0).CaseNumberCodes, "2");
}

TEST(PolishRecordSentenceSubjects, GenderNumberAndTheScFlag) {
  PolishUtterance u(
      "[N6@1&rdz=3&sel=1 radość/radość:183] [V1 trwa/trwać:4] | , [N32@2A&rdz=0&sel=A panowie/pan:181] | , "
      "[N6@1 ja/ja:160] [N10@1&rdz=1 stół/stół:181] | , [N35@2&rdz=4&lbadoc=2&sel=2 dziecka/dziecko:187]");
  u->RecordSentenceSubjects();
  TPodmiotyZdan& s = u.List().Subjects;
  ASSERT_EQ(s.Count(), 3);
  const auto item = [&](int k) {
    const TPodmiotZdania& p = *s.GetItem(k);
    return std::to_string(p.Gender) + "/" + std::to_string(p.Number) + "/" + std::to_string(p.Mark);
  };
  EXPECT_EQ(item(0), "3/1/1");
  EXPECT_EQ(item(1), "0/2/0");
  EXPECT_EQ(item(2), "4/2/0");
}

TEST(PolishMarkVerbTransitivity, FromTheEntryMarks) {
  struct Case {
    const char* text;
    bool transitive, intransitive;
    int code;
  };
  const Case cases[] = {
      {"[V1 czyta/czytać:4|czytać_VT:4]", true, true, 5},
      {"[V1 czyta/czytać:4|czytać_TV:4]", true, true, 4},
      {"[V1 śpi/spać:4|spać_V:4]", false, true, 2},
      {"[V1 je/jeść:4|jeść:4]", true, false, 1},
      // A later meaning's mark counts too.
      {"[V1 je/jeść:4|jeść:4|jeść_V:4]", false, true, 2},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->MarkVerbTransitivity();
    EXPECT_EQ(u.Word(0).HasFeature(52), c.transitive) << c.text;
    EXPECT_EQ(u.Word(0).HasFeature(53), c.intransitive) << c.text;
    EXPECT_EQ(u.Word(0).TransitivityCode(), c.code) << c.text;
  }
  // Only the clause's verb; the reset of the refinement pass clears earlier marks.
  PolishUtterance two("[V1 śpi/spać:4#52|spać_V:4] [V1 je/jeść:4|jeść:4]");
  two->MarkVerbTransitivity();
  EXPECT_TRUE(two.Word(0).HasFeature(52));
  EXPECT_EQ(two.Word(1).TransitivityCode(), 0);
  two->SetVerbTransitivity(0);
  EXPECT_FALSE(two.Word(0).HasFeature(52));
}

TEST(PolishMarkVerbTransitivity, SenseCode9) {
  PolishUtterance u("[V1 czyta/czytać:4|czytać:4~9] [N książkę/książka:183|książka:183~9]");
  u->MarkVerbTransitivity();
  EXPECT_TRUE(u.Word(0).HasFeature(196));
  EXPECT_FALSE(u.Word(1).HasFeature(196));
}

TEST(RussianInheritPastPerson, FromThePreviousClause) {
  struct Case {
    const char* text;
    const char* groups;  // pn of the verb groups, and "+" for flag 31
  };
  const Case cases[] = {
      {"[V1&pn=1 prišel/prijti:16&pn=1] | i/i:162 [V1 ušel/ujti:16]", "1 1+"},
      {"[V1&pn=1 prišel/prijti:16&pn=1] | , [V1 ušel/ujti:16]", "1 1+"},
      // A different form, a subject in the clause: the third person.
      {"[V1&pn=1 prišel/prijti:16&pn=1] | i/i:162 [V1 ušla/ujti:17]", "1 3"},
      {"[V1&pn=1 prišel/prijti:16&pn=1] | , [N6 on/on:160] [V1 ušel/ujti:16]", "1 3"},
      {"[V1&pn=6 prišli/prijti:20&pn=6] | , [V1 ušli/ujti:20]", "6 6"},
      {"[V1 prišli/prijti:20]", "6"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangEnglish});
    u->InheritRussianPastPerson();
    std::string groups;
    for (int g = 0; g < u->GetWords()->GroupCount(); ++g) {
      const TCustomWypGrupa& group = *u->Group(g);
      if (group.GroupClass != group_class::Verb) continue;
      groups += (groups.empty() ? "" : " ") + std::to_string(group.PersonNumberCode) + (group.HasFlag(31) ? "+" : "");
    }
    EXPECT_EQ(groups, c.groups) << c.text;
  }
  PolishUtterance i("[V1&pn=1 prišel/prijti:16&pn=1] | i/i:162 [V1 ušel/ujti:16]",
                    {.Source = kLangRussian, .Target = kLangEnglish});
  i->InheritRussianPastPerson();
  EXPECT_FALSE(i.Word(1).HasFeature(49));
  EXPECT_EQ(i.Word(2).PersonNumberCode, 1);
}

}  // namespace
}  // namespace vrk
