// Polite address, questions and clause checks on builder utterances: the
// readings of "pan", "pani" and "państwo" and the verb agreeing with a
// polite "you"; the question words and the verb of a question; the
// agreement of adjectival groups per clause; the rule traces of "sobie" and
// of a subject after its transitive verb.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/text_scanning.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "engine/polish/tests/polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;

// The polite-address setting for a test.
struct PoliteSetting : testing_support::SettingGuard<bool> {
  explicit PoliteSetting(bool on) : SettingGuard(Settings().PlPanPaniGrzecznosciowe, on) {}
};

TEST(PolishPoliteAddress, ReadingsOfPanAndPani) {
  struct Case {
    const char* text;
    bool setting;
    int markedCapital;  // the word's capital mark (-1: as built)
    const char* reading;
  };
  const Case cases[] = {
      {"[V1 jest/być:4] [N6 pan/pan:181]", false, -1, "pan4"},
      // Written "Pan" inside the sentence: polite, the setting off.
      {"[V1 jest/być:4] [N6 Pan/pan:181]", false, -1, "pan3"},
      {"[V1 jest/być:4] [N6 pan/pan:181]", true, -1, "pan3"},
      // Marked capitalised inside the sentence, or opening it.
      {"[V1 jest/być:4] [N6 pan/pan:181]", false, 1, "pan3"},
      {"[N6 pan/pan:181&cap=1] [V1 jest/być:4]", false, 1, "pan4"},
      // Before a first name or surname, whatever the setting.
      {"[N6 pani/pani:181 Anna/Anna:181#166]", false, -1, "pani2"},
      {"[N6 pani/pani:181 Anna/Anna:181#166]", true, -1, "pani2"},
      {"[N6 pani/pani:181 Kowalska/Kowalska:181#169]", false, -1, "pani2"},
      {"[N6 miła/miły:100 pani/pani:181]", false, -1, "pani1"},
      // The dictionaries' own headword "Pani" reads as "pani" with a capital.
      {"[N6 Pani/Pani:181&cap=1] [V1 jest/być:4]", false, -1, "pani3"},
  };
  for (const Case& c : cases) {
    PoliteSetting setting(c.setting);
    PolishUtterance u(c.text);
    const int i = u.Word(0).GrammarCode == 181 ? 0 : 1;
    if (c.markedCapital >= 0) u.Word(i).InitialCapital = static_cast<std::uint8_t>(c.markedCapital);
    u->ResolvePoliteAddress();
    EXPECT_EQ(EngineToUtf8(u.Word(i).BaseForm), c.reading) << c.text << " / setting " << c.setting;
    // The capital mark goes (Spanish keeps it on a polite "you").
    EXPECT_EQ(u.Word(i).InitialCapital, 0) << c.text;
  }
}

TEST(PolishPoliteAddress, APanBeforeAnUnknownCapitalisedWordIsATitle) {
  PoliteSetting setting(false);
  PolishUtterance u("[N6 pan/pan:181] Kowalski/Kowalski:181");
  u.Word(1).NotInDictionary = 1;
  u->ResolvePoliteAddress();
  EXPECT_EQ(EngineToUtf8(u.Word(0).BaseForm), "pan2");
  PolishUtterance capital("[N6 Pan/Pan:181] Kowalski/Kowalski:181");
  capital.Word(1).NotInDictionary = 1;
  capital->ResolvePoliteAddress();
  EXPECT_EQ(EngineToUtf8(capital.Word(0).BaseForm), "pan2");
  PolishUtterance known("[N6 pan/pan:181] Kowalski/Kowalski:181|Kowalski:181");
  known->ResolvePoliteAddress();
  EXPECT_EQ(EngineToUtf8(known.Word(0).BaseForm), "pan4");
}

TEST(PolishPoliteAddress, AYouTakesNoArticle) {
  PoliteSetting setting(false);
  PolishUtterance you("[V1 jest/być:4] [N6!3 Pan/pan:181]");
  you->ResolvePoliteAddress();
  EXPECT_FALSE(you.GroupOf(1).HasFlag(3));
  PolishUtterance title("[N6!3 pani/pani:181 Anna/Anna:181#166]");
  title->ResolvePoliteAddress();
  EXPECT_TRUE(title.GroupOf(0).HasFlag(3));
}

TEST(PolishPoliteAddress, TheVerbOfAPoliteSubjectAgrees) {
  PoliteSetting setting(true);
  struct Case {
    int target;
    const char* text;
    int pndoc;
    bool feature81;
  };
  const Case cases[] = {
      {kLangEnglish, "[N6 pan/pan:181] [V1&pn=3 wie/wiedzieć:4]", 2, true},
      {kLangGerman, "[N6 pan/pan:181] [V1&pn=3 wie/wiedzieć:4]", 6, true},
      {kLangFrench, "[N6 pan/pan:181] [V1&pn=3 wie/wiedzieć:4]", 0, false},
      // Not the subject: the verb keeps its person.
      {kLangEnglish, "[V1&pn=3 widzi/widzieć:4] [N11 pana/pan:181]", 0, false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    u->ResolvePoliteAddress();
    const int v = u.Word(0).GrammarCode == 181 ? 1 : 0;
    EXPECT_EQ(u.GroupOf(v).TargetPersonNumberCode, c.pndoc) << c.text << " / " << c.target;
    EXPECT_EQ(u.Word(v).HasFeature(81), c.feature81) << c.text << " / " << c.target;
  }
}

TEST(PolishPoliteAddress, ReadingsOfPanstwo) {
  struct Case {
    const char* text;
    int word;
    int markedCapital;
    const char* reading;
    const char* cases;
    int gender, number;
  };
  const Case cases[] = {
      // Opening the sentence: by the person of the verb.
      {"[N6@14 państwo/państwo:181&cap=1] [V1&pn=6 przyszli/przyjść:24]", 0, 0, "Panstwo3", "AD", 0, 2},
      {"[N6@14 państwo/państwo:181&cap=1] [V1&pn=3 upadło/upaść:18]", 0, 0, "panstwo00", "147", 4, 1},
      {"[N6@14 państwo/państwo:181&cap=1] [V1&pn=1 widzę/widzieć:2]", 0, 0, "panstwo01", "147", 4, 1},
      {"[N6@14 państwo/państwo:181&cap=1]", 0, 0, "panstwo01", "147", 4, 1},
      {"[N11@2 państwa/państwo:181&cap=1] [V1&pn=1 szukam/szukać:2]", 0, 0, "panstwo01", "2", 4, 1},
      // Marked capitalised: after its modifier, else the polite plural.
      {"[N6@14 Szanowni/szanowny:100 państwo/państwo:181]", 1, 1, "Panstwo1", "AD", 0, 2},
      {"[V1 widzę/widzieć:2] [N11@2 państwa/państwo:181]", 1, 1, "Panstwo3", "B", 0, 2},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u.Word(c.word).InitialCapital = static_cast<std::uint8_t>(c.markedCapital);
    u->ResolvePoliteAddress();
    EXPECT_EQ(EngineToUtf8(u.Word(c.word).BaseForm), c.reading) << c.text;
    EXPECT_EQ(u.Word(c.word).CaseCodes(), c.cases) << c.text;
    EXPECT_EQ(u.GroupOf(c.word).CaseNumberCodes, c.cases) << c.text;
    EXPECT_EQ(u.GroupOf(c.word).Gender, c.gender) << c.text;
    EXPECT_EQ(u.GroupOf(c.word).Number, c.number) << c.text;
  }
  // The polite plural with a plural verb: the verb is marked.
  PolishUtterance polite("[N6@14 państwo/państwo:181&cap=1] [V1&pn=6 przyszli/przyjść:24]");
  polite->ResolvePoliteAddress();
  EXPECT_TRUE(polite.Word(1).HasFeature(81));
  // Neither capital: the word keeps its meanings.
  PolishUtterance plain("[V1 widzę/widzieć:2] [N11@2 państwa/państwo:181]");
  plain->ResolvePoliteAddress();
  EXPECT_EQ(EngineToUtf8(plain.Word(1).BaseForm), "państwo");
}

TEST(PolishMarkQuestions, QuestionWordsAndTheVerbOfAQuestion) {
  struct Case {
    const char* text;
    int target;
    int question;      // the question word (-1: none)
    int verb;          // the word that gets feature 80 (-1: none)
    bool czyWritten;   // "czy" (word 0) is written
    bool groupFlag;    // the question word's group gets flag 10
  };
  const Case cases[] = {
      {"czy/czy:163 [V1 wiesz/wiedzieć:3] ?", kLangEnglish, 0, 1, false, false},
      {"czy/czy:163 [V1 wiesz/wiedzieć:3] ?", kLangFrench, 0, 1, true, false},
      {"czy/czy:163 [V1 wiesz/wiedzieć:3] .", kLangEnglish, 0, -1, true, false},
      {"[N11 co/co:160] [V1 robisz/robić:3] ?", kLangEnglish, 0, 1, true, true},
      {"a/a:162 o/o:161 [N4 czym/co:160] [V1 myślisz/myśleć:3] ?", kLangEnglish, 2, 3, true, true},
      // A question word that is the subject marks nothing.
      {"[N6 kto/kto:160] [V1 przyszedł/przyjść:11] ?", kLangEnglish, 0, -1, true, false},
      // The verb of a passive moves to its participle.
      {"czy/czy:163 [V1 jest/być:4&out=0&vox=1 czytana/czytać:66&vox=2] ?", kLangEnglish, 0, 2, false, false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    u->MarkQuestions();
    for (int i = 0; i < u->WordCount(); ++i) {
      EXPECT_EQ(u.Word(i).HasFeature(80), i == c.verb) << c.text << " " << i;
    }
    if (u->WordIs(0, "czy", false, false)) {
      EXPECT_EQ(u.Word(0).OutputFlag != 0, c.czyWritten) << c.text;
    }
    if (c.question >= 0 && u->InNounGroup(c.question)) {
      EXPECT_EQ(u.GroupOf(c.question).HasFlag(10), c.groupFlag) << c.text;
    }
  }
}

TEST(PolishMarkQuestions, SpanishOpeningQuestionWord) {
  PolishUtterance u("[N11 co/co:160] [V1 robisz/robić:3] ?", {.Target = kLangSpanish});
  u->MarkQuestions();
  EXPECT_TRUE(u.Word(0).HasFeature(8));
  PolishUtterance after("[N6 Jan/Jan:181] [V1 robi/robić:4] [N11 co/co:160] ?", {.Target = kLangSpanish});
  after->MarkQuestions();
  EXPECT_FALSE(after.Word(2).HasFeature(8));
}

TEST(PolishClauseChecks, AdjectivalGroupsAgreeInEveryClause) {
  // A group of an adjective alone takes the gender and number its record
  // gives, in the first clause and in the second.
  PolishUtterance u(
      "[N6@1 mały/mały:100{0=1}] [V1 śpi/spać:4] | , [N6@1 mała/mały:100{3=1}] [V1 je/jeść:4]");
  u->AgreeAdjectivalGroupsInClauses();
  EXPECT_EQ(u.GroupOf(0).Gender, 0);
  EXPECT_EQ(u.GroupOf(3).Gender, 3);
}

TEST(PolishClauseChecks, RuleTracesOfSobieAndOfASubjectAfterItsVerb) {
  const TVRKAppConst edition = AppConst();
  TVRKAppConst traced = edition;
  traced.TestBuild = true;
  SetAppConst(traced);
  PolishUtterance after("[V1 kupiłem/kupić:11] sobie/się:160");
  after->TraceReflexivesAndSubjects();
  PolishUtterance before("sobie/się:160 nie/nie:163 [V1 kupiłem/kupić:11]");
  before->TraceReflexivesAndSubjects();
  PolishUtterance alone("sobie/się:160 dom/dom:181");
  alone->TraceReflexivesAndSubjects();
  PolishUtterance subject("[V1 widzi/widzieć:4#52] [N15@14 dziecko/dziecko:187]");
  subject->TraceReflexivesAndSubjects();
  PolishUtterance intransitive("[V1 śpi/spać:4#53] [N15@14 dziecko/dziecko:187]");
  intransitive->TraceReflexivesAndSubjects();
  SetAppConst(edition);
  EXPECT_EQ(Trim(after.Word(1).RuleTrace), "[SOBIE_CZAS]");
  EXPECT_EQ(Trim(before.Word(0).RuleTrace), "[SOBIE_CZAS]");
  EXPECT_EQ(alone.Word(0).RuleTrace, "");
  EXPECT_EQ(Trim(subject.Word(1).RuleTrace), "[VT+SD]");
  EXPECT_EQ(intransitive.Word(1).RuleTrace, "");
}

}  // namespace
}  // namespace vrk
