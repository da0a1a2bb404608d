// Inflected dictionary phrases, the nominal features, the adjective-or-noun
// choice, the priorities inside groups and the movable person endings, on
// builder utterances over small fixture dictionaries.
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
using testing_support::PolishUtteranceOptions;
using testing_support::ProfilesGuard;
using testing_support::Ref;

// --- Inflected phrases ---

class PolishPhrases : public ::testing::Test {
 protected:
  PolishPhrases() {
    d.Main({"dać_#9 give *8", "dać spokój_#9 leave alone *8", "mieć_#8 have *8", "mieć za_#8 consider *8",
            "spokój_#11 peace *1", "prawo_#3 right *1, law *1", "prawa człowieka_#%3 human rights *1",
            "mama_#2 mum *1", "mieć na myśli_#%8 mean *8"});
    d.References({Ref("dał", 16, "dać"), Ref("dał spokój", 16, "dać spokój"), Ref("ma", 4, "mieć"),
                  Ref("ma za", 4, "mieć za"), Ref("spokój", 181, "spokój"), Ref("mamy na myśli", 5, "mieć na myśli")});
  }
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishPhrases, AFiniteVerbReachesItsInfinitivePhrase) {
  struct Case {
    const char* text;
    const char* texts;
  };
  const Case cases[] = {
      {"dał:16|dać:16 spokój:181|spokój:181", "dał spokój"},
      // The clitic stays a word of its own.
      {"dał:16|dać:16 mi:160%4 spokój:181|spokój:181", "dał spokój|mi"},
      // "mieć za" is never joined.
      {"ma:4|mieć:4 za:161 dużo:168", "ma|za|dużo"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->JoinInflectedPhrases();
    EXPECT_EQ(WordTexts(u, "|"), c.texts) << c.text;
  }
  PolishUtterance u("dał:16|dać:16 mi:160%4 spokój:181|spokój:181", {.Dictionaries = &d.Subset});
  u->JoinInflectedPhrases();
  const TWypSlowoPl& w = u.Word(0);
  EXPECT_TRUE(w.HasFeature(227));
  EXPECT_EQ(EngineToUtf8(w.BaseForm), "dać spokój");
  EXPECT_EQ(w.GrammarCode, 16);
  ASSERT_GT(w.Meanings.Count(), 0);
  EXPECT_EQ(w.Meanings.GetItem(0).GrammarCode, 16);
}

TEST_F(PolishPhrases, AFirstWordReadAsAnotherWordTakesThePhrasesForm) {
  // "mamy" read as the plural of "mama": the phrase's reference gives the verb form.
  PolishUtterance u("mamy:213|mama:213 na:161 myśli:181", {.Dictionaries = &d.Subset});
  u->JoinInflectedPhrases();
  ASSERT_EQ(WordTexts(u, "|"), "mamy na myśli");
  EXPECT_EQ(u.Word(0).GrammarCode, 5);
  ASSERT_GT(u.Word(0).Meanings.Count(), 0);
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).GrammarCode, 5);
}

TEST_F(PolishPhrases, APluralNounPhraseJoinsThroughItsNominativePlural) {
  PolishUtterance u("prawach/prawo:181|prawo:181@F~3 człowieka:181", {.Dictionaries = &d.Subset});
  u->JoinInflectedPhrases();
  EXPECT_EQ(WordTexts(u, "|"), "prawach człowieka");
  EXPECT_TRUE(u.Word(0).HasFeature(227));
}

// --- Nominal features ---

TEST(PolishNominalFeatures, NumberFromTheCaseCodes) {
  struct Case {
    const char* word;
    int number;
  };
  const Case cases[] = {
      {"a|a:181@12A{1=12A}", 0}, {"a|a:181@12{1=12}", 1}, {"a|a:181@AB{1=AB}", 2}, {"a&lba=1|a:181", 1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.word);
    u->DeriveNominalFeatures();
    EXPECT_EQ(u.Word(0).Number, c.number) << c.word;
  }
}

TEST(PolishNominalFeatures, ANounWithOnlyPronounSensesBecomesAPronoun) {
  PolishUtterance u("coś:181|coś:181~51");
  u->DeriveNominalFeatures();
  EXPECT_EQ(u.Word(0).GrammarCode, 160);
  EXPECT_EQ(u.Word(0).WordClass, word_class::Pronoun);
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).GrammarCode, 160);
  PolishUtterance noun("kot:181|kot:181~10");
  noun->DeriveNominalFeatures();
  EXPECT_EQ(noun.Word(0).GrammarCode, 181);
}

TEST(PolishNominalFeatures, AdjectiveOrNoun) {
  // The agreeing noun after the word makes it the adjective.
  PolishUtterance before("chory:181|chory:181@1{0=1}|chory:100@1{0=1;1=1} pies:181&rdz=1{1=1}|pies:181@1{1=1}");
  before.Word(1).CaseCodes() = "1";
  before->ChooseAdjectiveOrNoun();
  EXPECT_EQ(before.Word(0).GrammarCode, 100);
  // After a preposition the government decides; the chosen reading is
  // raised when the other one was.
  struct Case {
    const char* government;
    int code, mark;
  };
  const Case cases[] = {{"5", 100, 'd'}, {"6", 181, 'd'}, {"", 181, 'd'}, {"56", 181, 'd'}};
  for (const Case& c : cases) {
    PolishUtterance after("z:161|z:161 chorym:181|chory:181*d@6|chory:100@5");
    after.Word(0).Meanings.GetItem(0).MutableEntry().BodyMarkerValue = c.government;
    after->ChooseAdjectiveOrNoun();
    EXPECT_EQ(after.Word(1).GrammarCode, c.code) << c.government;
    EXPECT_EQ(after.Word(1).Meanings.GetItem(0).PriorityMark, c.mark) << c.government;
  }
}

TEST(PolishNominalFeatures, PrioritiesInsideGroups) {
  PolishUtterance u("[N0 nowy:100|nowy:100*d|nowy:181*d dom:181|dom:181*d|dom:100*d]");
  u->NormalisePriorityInGroups();
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).PriorityMark, 'd');
  EXPECT_EQ(u.Word(0).Meanings.GetItem(1).PriorityMark, '2');
  EXPECT_EQ(u.Word(1).Meanings.GetItem(0).PriorityMark, 'd');
  EXPECT_EQ(u.Word(1).Meanings.GetItem(1).PriorityMark, '2');
  // Outside one group nothing changes.
  PolishUtterance apart("nowy:100|nowy:100*d|nowy:181*d dom:181|dom:181*d|dom:100*d");
  apart->NormalisePriorityInGroups();
  EXPECT_EQ(apart.Word(0).Meanings.GetItem(1).PriorityMark, 'd');
}

// --- Movable endings ---

class PolishEndings : public ::testing::Test {
 protected:
  PolishEndings() {
    d.Main({"gdzie_#6 where *5", "że_#76 that *52", "ty_#51 you *50", "ja_#51 I *50", "jak_#6 how *5",
            "gdyby_#76 if *52", "dobry_#5 good *4"});
  }
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishEndings, TheEndingGoesBackToTheVerb) {
  struct Case {
    const char* text;
    const char* texts;
    int verb, code;  // the recoded verb and its code; -1 none
  };
  const Case cases[] = {
      {"gdzieście byli:24|być:24", "gdzie|byliście", 1, 22},
      {"żem przyszła:17|przyjść:17", "że|przyszłam", 1, 12},
      {"żem przyszedł:16|przyjść:16", "że|przyszedłem", 1, 11},
      {"żeś był:16|być:16", "że|byłeś", 1, 14},
      {"jakeśmy byli:24|być:24", "jak|byliśmy", 1, 20},
      // Two verbs joined by "i" both take it.
      {"żeście byli:24|być:24 i:162 poszli:24|pójść:24", "że|byliście|i|poszliście", 3, 22},
      // No past verb: the present of "być" stands in, but never for "m".
      {"tyś dobry:100", "ty|jesteś|dobry", -1, 0},
      {"jam dobry:100", "jam|dobry", -1, 0},
      // A conditional stem stays.
      {"gdybym dobry:100", "gdyby|dobry", -1, 0},
      // A capitalised word inside the sentence is a name.
      {"Tyś dobry:100", "Tyś|dobry", -1, 0},
      // A stem no dictionary knows keeps its text and gets nothing inserted.
      {"xyzś dobry:100", "xyzś|dobry", -1, 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->SplitMovableEndings();
    EXPECT_EQ(WordTexts(u, "|"), c.texts) << c.text;
    if (c.verb >= 0) {
      EXPECT_EQ(u.Word(c.verb).GrammarCode, c.code) << c.text;
      EXPECT_EQ(u.Word(c.verb).Meanings.GetItem(0).GrammarCode, c.code) << c.text;
      EXPECT_EQ(u.Word(c.verb).ImpliedSubject, "") << c.text;
    }
  }
}

TEST_F(PolishEndings, ARussianTargetGetsTheImpliedSubject) {
  PolishUtterance u("gdzieście byli:24|być:24", {.Target = kLangRussian, .Dictionaries = &d.Subset});
  u->SplitMovableEndings();
  EXPECT_EQ(u.Word(1).ImpliedSubject, "wy0");
  PolishUtterance named("gdzieście wy:160 byli:24|być:24", {.Target = kLangRussian, .Dictionaries = &d.Subset});
  named->SplitMovableEndings();
  EXPECT_EQ(named.Word(2).ImpliedSubject, "");
}

}  // namespace
}  // namespace vrk
