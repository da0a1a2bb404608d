// Salutations and the final sentence steps on builder utterances: "drogi"
// and "droga" opening a letter or not; the connectives moved, the
// postposed possessives and modifiers, the English renderings, the subject
// and verb marks of the verb groups; "od" of a span and the tense after
// ", że" for English; the Russian pronouns by the settings.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "engine/polish/tests/polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::WordTexts;
using testing_support::ProfilesGuard;

TEST(PolishSalutations, DrogiOpensALetterOrIsTheNoun) {
  struct Case {
    const char* text;
    // Index of the drogi or droga under test. It isn't 0 in the rows where mój, moja or widzę
    // stands before it.
    int word;
    const char* nextCases;  // the case letters of the word after it
    bool salutation;
  };
  // The two readings after the bars are the same in each row, so the outcome must come from the
  // word's neighbours and place. The first reading doesn't settle it either: "droga pani" starts
  // at code 181 and ends as an adjective, while drogi in "widzę drogi do domu" starts at 100 and
  // ends as a noun. The przyjacielu rows show that "7" is enough alone or among other case
  // letters.
  const Case cases[] = {
      {"drogi/drogi:100&cap=1|drogi:100~5|droga:181~2 Janie/Jan:181", 0, "", true},
      {"mój/mój:100 drogi/drogi:100|drogi:100~5|droga:181~2 przyjacielu/przyjaciel:181", 1, "", true},
      {"drogi/drogi:100|drogi:100~5|droga:181~2 Panie/pan:181", 0, "", true},
      {"drogi/drogi:100|drogi:100~5|droga:181~2 przyjacielu/przyjaciel:181", 0, "7", true},
      {"drogi/drogi:100|drogi:100~5|droga:181~2 przyjacielu/przyjaciel:181", 0, "57", true},
      {"droga/droga:181|drogi:100~5|droga:181~2 pani/pani:181", 0, "", true},
      {"moja/mój:100 droga/droga:181|drogi:100~5|droga:181~2", 1, "", true},
      // Inside a sentence with nothing beside it: the noun.
      {"widzę/widzieć:2 drogi/drogi:100|drogi:100~5|droga:181~2 do/do:161 domu/dom:181", 1, "2", false},
      {"droga/droga:181|drogi:100~5|droga:181~2 jest/być:4 długa/długi:100", 0, "", false},
      // A capital after it counts only at the sentence start.
      {"widzę/widzieć:2 drogi/drogi:100|drogi:100~5|droga:181~2 Jana/Jan:181", 1, "2", false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    // "moja droga" ends with the word under test and has no next word to set. The cases must be in
    // place before ResolveSalutations runs.
    if (c.word + 1 < u->WordCount()) u.Word(c.word + 1).CaseCodes() = c.nextCases;
    u->ResolveSalutations();
    const TWypSlowoPl& w = u.Word(c.word);
    EXPECT_EQ(w.WordClass, c.salutation ? word_class::Adjective : word_class::Noun) << c.text;
    // The class and the equivalent have to change together: an adjective without "<dear>" or a
    // noun with it would be a half-applied decision.
    EXPECT_EQ(w.PreferredEquivalents, c.salutation ? "<dear>" : "") << c.text;
  }
}

class PolishFinishSentence : public ::testing::Test {
 protected:
  PolishFinishSentence() {
    // pokój lists peace before room, so a result of room in the test of the English renderings
    // can't come from simply taking the first entry.
    d.Main({"pokój_#2 peace *1, room *1", "mieć na imię_#8 be called *8", "ja_#51 I *50", "mieszkać_#8 live *8",
            "móc_#8 can *8", "rok_#11 year *1"});
  }
  // Declared before d, so it is constructed first and destroyed after the dictionaries.
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishFinishSentence, ConnectiveMovesBeforeTheGroupOpeningItsClause) {
  // The connective has to pass the whole two-word group: "zaś mój brat", not "mój zaś brat".
  PolishUtterance u("[N6 mój/mój:100 brat/brat:181] zaś/zaś:162 [V1 poszedł/iść:16]");
  u->FinishSentence();
  EXPECT_EQ(WordTexts(u), "zaś mój brat poszedł");
  // Here the verb opens the clause and brata doesn't, so the zaś after it stays in place.
  PolishUtterance inside("[V1 widzę/widzieć:2] [N11 brata/brat:181] zaś/zaś:162");
  inside->FinishSentence();
  EXPECT_EQ(WordTexts(inside), "widzę brata zaś");
}

TEST_F(PolishFinishSentence, PostposedWordsAndModifiers) {
  // The word order gives dom 0, mój 1, stary 2, stoi 3 and idąc 4. The words after the noun in its
  // group get feature 149, and so does idąc, which stands outside a group.
  PolishUtterance u("[N6 dom/dom:181 mój/mój:100 stary/stary:100] [V1 stoi/stać:4] idąc/iść:51");
  u->FinishSentence();
  EXPECT_FALSE(u.Word(1).HasFeature(76));  // not the group's last word
  EXPECT_TRUE(u.Word(1).HasFeature(149));
  EXPECT_TRUE(u.Word(2).HasFeature(149));
  EXPECT_FALSE(u.Word(0).HasFeature(149));
  EXPECT_TRUE(u.Word(4).HasFeature(149));
  // Without stary the possessive is the last word of its group and gets feature 76, which it
  // lacked above.
  PolishUtterance last("[N6 dom/dom:181 mój/mój:100] [V1 stoi/stać:4]");
  last->FinishSentence();
  EXPECT_TRUE(last.Word(1).HasFeature(76));
  // Same words with the possessive in front of the noun: it isn't postposed, so 149 must be
  // absent.
  PolishUtterance before("[N6 mój/mój:100 dom/dom:181] [V1 stoi/stać:4]");
  before->FinishSentence();
  EXPECT_FALSE(before.Word(0).HasFeature(149));
}

TEST_F(PolishFinishSentence, SubjectAndVerbMarksOfTheVerbGroup) {
  struct Case {
    const char* text;
    int verb;
    bool before, subject, verbFirst;
  };
  // A kind-6 subject sets flag 37 on either side of the verb, but the kind-15 group after it
  // doesn't, although it still counts as the subject for flags 35 and 36. Flag 40 needs a subject
  // that follows: a verb on its own has none of these marks.
  const Case cases[] = {
      {"[N6 kot/kot:181] [V1 śpi/spać:4]", 1, true, true, false},
      {"[V1 śpi/spać:4] [N6 kot/kot:181]", 0, true, true, true},
      {"[V1 widzi/widzieć:4] [N15 dziecko/dziecko:187]", 0, false, true, true},
      {"[V1 śpi/spać:4]", 0, false, false, false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->FinishSentence();
    const TCustomWypGrupa& g = u.GroupOf(c.verb);
    EXPECT_EQ(g.HasFlag(37), c.before) << c.text;
    // Flags 35 and 36 are tested as a pair. A row with subject false asks only that they are not
    // both set.
    EXPECT_EQ(g.HasFlag(35) && g.HasFlag(36), c.subject) << c.text;
    EXPECT_EQ(g.HasFlag(40), c.verbFirst) << c.text;
  }
}

TEST_F(PolishFinishSentence, EnglishRenderings) {
  PolishUtterance rooms("[V1 mamy/mieć:5] [N11 pokoje/pokój:181]", {.Dictionaries = &d.Subset});
  // Gives the word its dictionary equivalents, peace and room, before the pass has to choose
  // between them.
  rooms->RelookUpWord(1, "pokój"_w, 181, "pokoje");
  rooms->FinishSentence();
  EXPECT_EQ(rooms.Word(1).FirstEquivalent(false), "room");
  // "mieć na imię" after a personal pronoun: the pronoun goes, the phrase
  // is "one's name is"; after a noun it is "be called".
  PolishUtterance name("[N6 ja/ja:160] [V1 mam_na_imię/mieć_na_imię:2] [N Jan/Jan:181]", {.Dictionaries = &d.Subset});
  // The builder text joins the phrase with underscores to make it one word, at index 1. The lookup
  // uses the form with blanks, which is how the fixture's dictionary spells it.
  name->RelookUpWord(1, "mieć na imię"_w, 2, "mam na imię"_w);
  name->FinishSentence();
  // The pronoun stays in the utterance with output flag 0. "one's name is" already carries the
  // owner, so writing the pronoun too would name it twice.
  EXPECT_EQ(name.Word(0).OutputFlag, 0);
  EXPECT_EQ(name.Word(1).FirstEquivalent(false), "one's name is");
  PolishUtterance called("[N6 kot/kot:181] [V1 ma_na_imię/mieć_na_imię:4] [N Mruczek/Mruczek:181]",
                         {.Dictionaries = &d.Subset});
  called->RelookUpWord(1, "mieć na imię"_w, 4, "ma na imię"_w);
  called->FinishSentence();
  // A noun subject is still needed before "be called", so it keeps its output flag.
  EXPECT_EQ(called.Word(0).OutputFlag, 1);
  EXPECT_EQ(called.Word(1).FirstEquivalent(false), "be called");
}

TEST_F(PolishFinishSentence, OdOfASpanAndThePresentBeforeIt) {
  struct Case {
    const char* text;
    const char* od;
    bool perfect;  // the verb (word 0) gets feature 36
  };
  // With a numeral and a form of rok, lba=2 gives "for" (5 lat) and lba=1 gives "since" (2005
  // roku). Take away the year word or the numeral and od is left alone. Feature 36 needs more than
  // the span: the verb must have vc=1, and mogę doesn't get it even then.
  const Case cases[] = {
      {"[V1&vc=1 mieszkam/mieszkać:2] od/od:161 [N4&lba=2 5/5:165#22 lat/rok:181]", "for", true},
      {"[V1&vc=1 mieszkam/mieszkać:2] od/od:161 [N4&lba=1 2005/2005:165#22 roku/rok:181]", "since", true},
      {"[V1&vc=2 mieszkałem/mieszkać:11] od/od:161 [N4&lba=2 5/5:165#22 lat/rok:181]", "for", false},
      {"[V1&vc=1 mogę/móc:2] od/od:161 [N4&lba=2 5/5:165#22 lat/rok:181]", "for", false},
      {"[V1&vc=1 mieszkam/mieszkać:2] od/od:161 [N4&lba=2 5/5:165#22 domów/dom:181]", "", false},
      {"[V1&vc=1 mieszkam/mieszkać:2] od/od:161 [N4 roku/rok:181]", "", false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    // Looks the verb up under its own base form, code and text. That attaches the entry from the
    // fixture's dictionary without changing which word it is.
    u->RelookUpWord(0, u.Word(0).BaseForm, u.Word(0).GrammarCode, u.Word(0).Text);
    u->FinishSentence();
    EXPECT_EQ(u.Word(1).ReadyRendering, c.od) << c.text;
    EXPECT_EQ(u.Word(0).HasFeature(36), c.perfect) << c.text;
  }
  // The text of the first row again with a German target: od gets no ready rendering.
  PolishUtterance german("[V1&vc=1 mieszkam/mieszkać:2] od/od:161 [N4&lba=2 5/5:165#22 lat/rok:181]",
                         {.Target = kLangGerman});
  german->FinishSentence();
  EXPECT_EQ(german.Word(1).ReadyRendering, "");
}

TEST_F(PolishFinishSentence, TenseAfterZeInThePast) {
  struct Case {
    int before, after;
    int target;  // the second verb group's vcdoc
  };
  // Read as first verb code, second verb code and expected target. After 2, a second verb of 1
  // becomes 2 and one of 2 becomes 10; after 22, a 3 becomes 4. With 1 in the first clause the
  // target stays 0.
  const Case cases[] = {{2, 1, 2}, {2, 2, 10}, {22, 3, 4}, {1, 1, 0}};
  for (const Case& c : cases) {
    const std::string text = "[V1&vc=" + std::to_string(c.before) + " powiedział/powiedzieć:16] | , że/że:162 [V1&vc=" +
                             std::to_string(c.after) + " śpi/spać:4]";
    PolishUtterance u(text);
    u->FinishSentence();
    // Index 3 is śpi, counted after powiedział, the comma and że.
    EXPECT_EQ(u.GroupOf(3).TargetVerbCode, c.target) << text;
  }
}

TEST_F(PolishFinishSentence, SpanishLeavesOutThePronounMarkers) {
  PolishUtterance u("[N6 ja0/ja:160] [V1&vc=4 chcę/chcieć:2]", {.Target = kLangSpanish});
  u->FinishSentence();
  EXPECT_EQ(u.Word(0).OutputFlag, 0);
  // The group comes in with vc=4 and its target code comes out as 7, so dropping the pronoun isn't
  // the only thing this step does for Spanish.
  EXPECT_EQ(u.GroupOf(1).TargetVerbCode, 7);
}

// The Russian polite-pronoun setting for a test.
struct RussianVySetting : testing_support::SettingGuard<std::uint8_t> {
  // The setting is held as a uint8_t while the tests pass plain ints, hence the explicit cast.
  explicit RussianVySetting(int value) : SettingGuard(Settings().RuPlZaimekVy, static_cast<std::uint8_t>(value)) {}
};

TEST_F(PolishFinishSentence, RussianPoliteVyBySetting) {
  struct Case {
    int setting;
    int pndoc, gender, number;
  };
  // Settings 2 and 3 turn vy into the third person singular (code 3, number 1), and 4 to 6 into
  // the plural (code 6, number 2). Settings 3 and 5 also give gender 3; the others leave it at 0.
  const Case cases[] = {{2, 3, 0, 1}, {3, 3, 3, 1}, {4, 6, 0, 2}, {5, 6, 3, 2}, {6, 6, 0, 2}};
  for (const Case& c : cases) {
    RussianVySetting setting(c.setting);
    PolishUtterance u("[N6 vy/vy:160] [V1&pn=5 znaete/znat':6]", {.Source = kLangRussian, .Target = kLangPolish});
    u->FinishSentence();
    EXPECT_EQ(u.GroupOf(0).TargetPersonNumberCode, c.pndoc) << c.setting;
    EXPECT_EQ(u.GroupOf(0).TargetGender, c.gender) << c.setting;
    EXPECT_EQ(u.GroupOf(0).TargetNumber, c.number) << c.setting;
    // The verb follows its subject.
    EXPECT_EQ(u.GroupOf(1).TargetPersonNumberCode, c.pndoc) << c.setting;
    EXPECT_TRUE(u.GroupOf(1).HasFlag(35)) << c.setting;
    // Gender and number are checked on the verb word itself, while the person code is checked on
    // its group: agreement has to reach both places.
    EXPECT_EQ(u.Word(1).TargetGender, c.gender) << c.setting;
    EXPECT_EQ(u.Word(1).TargetNumber, c.number) << c.setting;
  }
  // Without a subject the plain settings give the verb its gender.
  for (int vy : {0, 1}) {
    RussianVySetting setting(vy);
    PolishUtterance u("[V1&pn=5 znali/znat':24]", {.Source = kLangRussian, .Target = kLangPolish});
    u->FinishSentence();
    // With no subject to copy from, setting 1 gives the past form gender 3, and setting 0 gives 0.
    EXPECT_EQ(u.Word(0).TargetGender, vy == 1 ? 3 : 0) << vy;
  }
  // Without a subject a polite verb gets the implied "vy0" before it.
  RussianVySetting setting(6);
  PolishUtterance implied("[V1&pn=5 znaete/znat':6]", {.Source = kLangRussian, .Target = kLangPolish});
  implied->FinishSentence();
  // The builder made one word, so a count of 2 proves the insertion. The checks below need it,
  // because they address the new word as 0 and the verb as 1.
  ASSERT_EQ(implied->WordCount(), 2);
  EXPECT_EQ(WordTexts(implied), "vy0 znaete");
  EXPECT_EQ(implied.GroupOf(0).Kind, 6);
  EXPECT_TRUE(implied.Word(0).HasFeature(feature::ClauseStart));
  // The mark has to pass from the verb to the inserted word; left on both, it would put a clause
  // start in the middle of the clause.
  EXPECT_FALSE(implied.Word(1).HasFeature(feature::ClauseStart));
}

TEST_F(PolishFinishSentence, RussianPastFormTakesItsOwnGender) {
  struct Case {
    const char* text;
    int vy;
    int targetGender;  // of the verb word
  };
  // A target gender of -1 means that nothing has set it. The first and fourth rows differ only in
  // the person code: with pn=1 the form's gender 2 becomes 3, with pn=3 it is not carried over. In
  // the last row there is no rdz, so the 3 comes from setting 1.
  const Case cases[] = {
      // Russian gender 2 is the Polish feminine 3, 5 the masculine 1.
      {"[V1&pn=1 znala/znat':16&rdz=2]", 0, 3},
      {"[V1&pn=4 znali/znat':38&rdz=5]", 0, 1},
      // Of person-number 5 the own gender wins over the setting's.
      {"[V1&pn=5 znala/znat':77&rdz=2]", 0, 3},
      // Person-number 3 and a present form keep what they had.
      {"[V1&pn=3 znala/znat':16&rdz=2]", 0, -1},
      {"[V1&pn=1 znaû/znat':2&rdz=2]", 0, -1},
      // A form that tells no gender keeps the setting's.
      {"[V1&pn=5 znali/znat':17]", 1, 3},
  };
  for (const Case& c : cases) {
    RussianVySetting setting(c.vy);
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    u->FinishSentence();
    EXPECT_EQ(u.Word(0).TargetGender, c.targetGender) << c.text;
  }
}

TEST_F(PolishFinishSentence, RussianFormsReadAsAdverbsAndTheirGenders) {
  struct Case {
    const char* text;
    int word;
    bool option28;
    int targetGender;  // of the word's group
    int verbForm;
  };
  // po-russki and russki share code 117, yet only the first gets option 28. The two horošo rows
  // differ in one thing: a second reading of code 236 keeps the option off.
  const Case cases[] = {
      {"[V1 govorit/govorit':4] po-russki/russkij:117", 1, true, -1, -1},
      {"[V1 byl/byt':16] russki/russkij:117", 1, false, -1, -1},
      {"[V1 govorit/govorit':4] horošo/horošij:116", 1, true, -1, -1},
      {"[V1 govorit/govorit':4] horošo/horošij:116|horošo:236", 1, false, -1, -1},
      {"[V1 govorit/govorit':4] x/x:119", 1, true, -1, 1},
      {"[V1 vižu/videt':2] [N11 dvuh/dva:155]", 1, false, 0, -1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    u->FinishSentence();
    EXPECT_EQ(u.Word(c.word).HasOption(28), c.option28) << c.text;
    // All three results are checked in each row, with -1 where nothing should be set, so that a
    // rule for one form can't quietly affect another: only code 155 sets the group's gender and
    // only 119 the verb form.
    EXPECT_EQ(u.GroupOf(c.word).TargetGender, c.targetGender) << c.text;
    EXPECT_EQ(u.Word(c.word).TargetVerbForm, c.verbForm) << c.text;
  }
}

TEST_F(PolishFinishSentence, RussianSubjectPronounBeforeItsVerbIsDropped) {
  // Set explicitly, so the outcome doesn't depend on the polite-pronoun value the process happens
  // to have.
  RussianVySetting setting(0);
  PolishUtterance u("[N6 â/â:160] [V1&pn=1 znaû/znat':2]", {.Source = kLangRussian, .Target = kLangPolish});
  u->FinishSentence();
  EXPECT_EQ(u.Word(0).OutputFlag, 0);
  // Same words for English, where the pronoun must stay written: dropping it belongs to the Polish
  // target, not to Russian as the source.
  PolishUtterance english("[N6 â/â:160] [V1&pn=1 znaû/znat':2]", {.Source = kLangRussian, .Target = kLangEnglish});
  english->FinishSentence();
  EXPECT_EQ(english.Word(0).OutputFlag, 1);
}

}  // namespace
}  // namespace vrk
