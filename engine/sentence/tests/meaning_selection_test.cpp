#include "engine/sentence/meaning_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_fixture_support.h"
#include "engine/foundations/engine_text.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "meaning_test_support.h"

namespace vrk {
namespace {

using testing_support::AlternativeTexts;
using testing_support::Equivalent;
using testing_support::FixtureDictionarySet;
using testing_support::Headwords;
using testing_support::MeaningSettingsGuard;
using testing_support::MeaningWords;
using testing_support::SelectedTexts;
using testing_support::TestWord;
using Texts = std::vector<std::string>;

constexpr int kNoun = word_class::Noun;
constexpr int kVerb = word_class::Verb;
constexpr int kAdjective = word_class::Adjective;
// English grammar codes of the classes.
constexpr int kNounCode = 65;
constexpr int kVerbCode = 53;
// An auxiliary mark of the English engine that the grammar displays show.
constexpr int kFeatureAux = 42;

class MeaningSelection : public testing::Test {
 protected:
  MeaningSettingsGuard guard_;
};

// --- Sense sub-records ---

TEST_F(MeaningSelection, PickSenseRecordByClassFeaturesAndMarkers) {
  MeaningWords words;
  TestWord& word = words.Word("saw", kVerb, kVerbCode);
  // 0 verb without equivalents, 1 verb marked "*C", 2 reflexive verb, 3 plain
  // verb, 4 noun, 5 adjective, 6 determiner.
  TZnaczenie& m = words.Meaning(
      word, "saw_#6#6 ciąć *9#6 piłować *9 się#6 piłować *9#1 piła *2#4 piłowy *5#55 ten *52", kVerbCode);
  ASSERT_EQ(m.Entry().Subrecords.Count(), 7);
  ASSERT_EQ(m.Entry().Subrecords.GetItem(0)->Meanings.Count(), 0);
  m.MutableEntry().Subrecords.GetItem(1)->Marker = "*C";
  m.MutableEntry().Subrecords.GetItem(2)->Rflag = true;
  // A meaning whose verb senses are all marked.
  TZnaczenie& marked = words.Meaning(word, "cut_#6 kroić *9#6 ciąć *9", kVerbCode);
  marked.MutableEntry().Subrecords.GetItem(0)->Marker = "*T";
  marked.MutableEntry().Subrecords.GetItem(1)->Marker = "*r";

  struct Case {
    const char* name;
    int meaning, wordClass, forcedClass, feature;
    bool fallback, byClass;
    int expected;
  } cases[] = {
      {"plain verb", 0, kVerb, 13, -1, false, false, 3},
      {"marked senses wanted", 0, kVerb, 13, feature::MarkedSenseWanted, false, false, 1},
      {"reflexive feature", 0, kVerb, 13, feature::R, false, false, 2},
      {"reflexive use", 0, kVerb, 13, feature::ReflexiveUse, false, false, 2},
      {"noun", 0, kNoun, 13, -1, false, false, 4},
      {"forced class wins", 0, kVerb, kNoun, -1, false, false, 4},
      {"adjective", 0, kAdjective, 13, -1, false, false, 5},
      {"only marked verb senses", 1, kVerb, 13, -1, false, false, -1},
      {"fallback refuses marked senses", 1, kVerb, 13, -1, true, false, -1},
      {"by class", 1, kVerb, 13, -1, false, true, 0},
      {"a marked sense wanted", 1, kVerb, 13, feature::MarkedSenseWanted, false, false, 0},
      {"a reflexive marker", 1, kVerb, 13, feature::ReflexiveUse, false, false, 1},
      {"invalid meaning", 2, kNoun, 13, -1, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    word.WordClass = static_cast<std::uint8_t>(c.wordClass);
    word.ForcedWordClass = static_cast<std::uint8_t>(c.forcedClass);
    word.Features.Clear();
    word.IncludeFeature(c.feature);
    EXPECT_EQ(word.PickSenseRecord(c.meaning, c.fallback, 0, c.byClass), c.expected);
  }

  // An adjective word also takes determiner and numeral senses.
  TestWord& other = words.Word("this", kAdjective, 21);
  words.Meaning(other, "this_#55 ten *52#4 tutejszy *5", 80);
  EXPECT_EQ(other.PickSenseRecord(0, false, 0, false), 0);
  // A verb sense without marks after a marked one, with the fallback.
  TestWord& third = words.Word("go", kVerb, kVerbCode);
  TZnaczenie& go = words.Meaning(third, "go_#6 iść *9#6 jechać *9", kVerbCode);
  go.MutableEntry().Subrecords.GetItem(0)->Marker = "*r";
  EXPECT_EQ(third.PickSenseRecord(0, false, 0, false), 1);
}

// --- Equivalents ---

TEST_F(MeaningSelection, FilterByProfilesPassOrder) {
  MeaningSettingsGuard::SelectNoProfile();
  MeaningWords words;
  TestWord& word = words.Word("bank", kNoun, kNounCode);
  // a, b, + c (primary), d of profile 7, + e (primary).
  words.Meaning(word, "bank_#1 a *1, b *1, + c *1, d *1 +7, + e *1", kNounCode);
  ASSERT_EQ(word.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Meanings.Count(), 5);

  struct Case {
    const char* name;
    int forced;             // equivalent given the chosen mark, -1 none
    const char* preferred;  // the word's preferred equivalents
    int profile;            // selected profile, -1 none
    bool addAll, collectAll;
    Texts expected;
  } cases[] = {
      {"first primary", -1, "", -1, false, false, {"c"}},
      {"every primary when collecting", -1, "", -1, false, true, {"c", "e"}},
      {"chosen wins over earlier ones", 4, "", -1, false, false, {"e"}},
      {"preferred by the rules", -1, "<x><b>", -1, false, false, {"b"}},
      {"active profile before primary", -1, "", 7, false, false, {"d"}},
      {"profile of no equivalent", -1, "", 9, false, false, {"c"}},
      {"all after the selection", -1, "", -1, true, false, {"c", "a", "b", "d", "e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int j = 0; j < 5; ++j) Equivalent(word, 0, 0, j).Forced = j == c.forced;
    word.PreferredEquivalents = c.preferred;
    if (c.profile >= 0) {
      MeaningSettingsGuard::SelectOnlyProfile(c.profile);
    } else {
      MeaningSettingsGuard::SelectNoProfile();
    }
    EXPECT_TRUE(word.FilterByProfiles(0, 0, c.addAll, c.collectAll));
    EXPECT_EQ(SelectedTexts(word), c.expected);
  }
  MeaningSettingsGuard::SelectNoProfile();

  // Without marks the first equivalent; invalid indices select nothing.
  TestWord& plain = words.Word("plain", kNoun, kNounCode);
  words.Meaning(plain, "plain_#1 równina *2, płaszczyzna *2", kNounCode);
  EXPECT_TRUE(plain.FilterByProfiles(0, 0, false, true));
  EXPECT_EQ(SelectedTexts(plain), Texts({"równina"}));
  EXPECT_FALSE(plain.FilterByProfiles(0, 1, true, true));
  EXPECT_TRUE(plain.SelectedEquivalents.empty());
  EXPECT_FALSE(plain.FilterByProfiles(1, 0, true, true));

  // Feature 219 adds profile 131 to an active profile.
  Equivalent(plain, 0, 0, 1).Domains = CharSet{131};
  plain.IncludeFeature(feature::UserProfile131);
  EXPECT_TRUE(plain.FilterByProfiles(0, 0, false, false));
  EXPECT_EQ(SelectedTexts(plain), Texts({"płaszczyzna"}));
}

TEST_F(MeaningSelection, FilterByProfilesOfUserMeanings) {
  MeaningSettingsGuard::SelectNoProfile();
  MeaningWords words;
  TestWord& word = words.Word("gizmo", kNoun, kNounCode);
  words.Meaning(word, "gizmo_#1 gadżet *1, + urządzenie *3", kNounCode, 'd', kKindUser);
  // With no profile active a user meaning's profile set is {0}, which every
  // equivalent that names no domain has.
  EXPECT_TRUE(word.FilterByProfiles(0, 0, false, false));
  EXPECT_EQ(SelectedTexts(word), Texts({"gadżet"}));
  // A dictionary meaning never matches profile 0.
  word.Meanings.GetItem(0).DictionaryKind = kKindMain;
  EXPECT_TRUE(word.FilterByProfiles(0, 0, false, false));
  EXPECT_EQ(SelectedTexts(word), Texts({"urządzenie"}));
}

TEST_F(MeaningSelection, AspectFeaturesTakeTheFollowingVariant) {
  MeaningWords words;
  TestWord& word = words.Word("do", kVerb, kVerbCode);
  words.Meaning(word, "do_#6 + robić *9, zrobić *9, + czynić *9, uczynić *9", kVerbCode);
  Equivalent(word, 0, 0, 1).Alternative = true;  // first variant of "robić"
  Equivalent(word, 0, 0, 3).AltFlag = true;      // second variant of "czynić"
  struct Case {
    const char* name;
    int feature;
    bool collectAll;
    Texts expected;
  } cases[] = {
      {"no aspect", -1, false, {"robić"}},
      {"perfective takes the first variant", feature::DOK, false, {"zrobić"}},
      {"imperfective refuses a first variant", feature::ImperfectiveWanted, false, {"robić"}},
      {"collecting goes on after the variant", feature::DOK, true, {"zrobić", "czynić"}},
      {"imperfective takes the second variant", feature::ImperfectiveWanted, true, {"robić", "uczynić"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    word.Features.Clear();
    word.IncludeFeature(c.feature);
    word.FilterByProfiles(0, 0, false, c.collectAll);
    EXPECT_EQ(SelectedTexts(word), c.expected);
  }
}

TEST_F(MeaningSelection, GermanEquivalentsWithoutTextAreNeverSelected) {
  MeaningWords words(kLangGerman, kLangPolish);
  TestWord& word = words.Word("es", kNoun, 1);
  words.Meaning(word, "es_#1 (x), to *51", 1);
  ASSERT_EQ(word.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Meanings.Count(), 2);
  EXPECT_TRUE(word.FilterByProfiles(0, 0, false, false));
  EXPECT_EQ(SelectedTexts(word), Texts({"to"}));
}

// --- Meanings ---

TEST_F(MeaningSelection, NotTranslatedWordLosesItsMeanings) {
  MeaningWords words;
  TestWord& word = words.Word("IBM", kNoun, kNounCode);
  words.Meaning(word, "IBM_#1 IBM", kNounCode);
  word.IncludeFeature(feature::NotTranslated);
  word.SelectMeanings();
  EXPECT_EQ(word.Meanings.Count(), 0);
}

TEST_F(MeaningSelection, DuplicateLinesKeepTheBetterMark) {
  Settings().TrybPracy = 3;
  MeaningWords words;
  TestWord& word = words.Word("bank", kNoun, kNounCode);
  words.Meaning(word, "bank_#1 bank *1", kNounCode, '2', kKindMain, 7);
  words.Meaning(word, "bank_#1 brzeg *1", kNounCode, '3', kKindMain, 7);
  words.Meaning(word, "bank_#1 ławka *2", kNounCode, '1', kKindMain, 8);  // another line
  word.SelectMeanings();
  ASSERT_EQ(word.Meanings.Count(), 2);
  EXPECT_EQ(word.Meanings.GetItem(0).PriorityMark, '3');
  EXPECT_EQ(word.Meanings.GetItem(1).PriorityMark, '1');
}

TEST_F(MeaningSelection, FinalReductionOfTheAutomaticModes) {
  struct Case {
    int mode;
    Texts expected;
  } cases[] = {
      // Raised without a sense stays; normal without a sense goes; a raised
      // sensed meaning moves before the raised one without sense; a later
      // sensed one goes.
      {0, {"raisedSensed", "raised"}},
      // A single-alternative mode keeps them all.
      {3, {"raised", "normal", "raisedSensed", "normal2", "first"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Settings().TrybPracy = static_cast<std::uint8_t>(c.mode);
    MeaningWords words;
    TestWord& word = words.Word("word", kNoun, kNounCode);
    // Verb entries get no sense for a noun word; noun entries do.
    words.Meaning(word, "raised_#6 iść *9", kVerbCode, '3', kKindMain, 1);
    words.Meaning(word, "normal_#6 biec *9", kVerbCode, '2', kKindMain, 2);
    words.Meaning(word, "raisedSensed_#1 dom *1", kNounCode, '3', kKindMain, 3);
    words.Meaning(word, "normal2_#6 jechać *9", kVerbCode, '2', kKindMain, 4);
    words.Meaning(word, "first_#1 chata *2", kNounCode, '2', kKindMain, 5);
    word.SelectMeanings();
    EXPECT_EQ(Headwords(word), c.expected);
  }
}

TEST_F(MeaningSelection, FirstSensedMeaningStaysInTheAutomaticModes) {
  Settings().TrybPracy = 0;
  MeaningWords words;
  TestWord& word = words.Word("word", kNoun, kNounCode);
  words.Meaning(word, "none_#6 iść *9", kVerbCode, '2', kKindMain, 1);
  words.Meaning(word, "first_#1 dom *1", kNounCode, '2', kKindMain, 2);
  words.Meaning(word, "second_#1 chata *2", kNounCode, '2', kKindMain, 3);
  word.SelectMeanings();
  EXPECT_EQ(Headwords(word), Texts({"first"}));
  EXPECT_EQ(word.Meanings.GetItem(0).SenseIndex, 0);
}

TEST_F(MeaningSelection, UserMeaningOfAnActiveProfileLeavesOnlyItself) {
  Settings().TrybPracy = 0;
  MeaningSettingsGuard::SelectOnlyProfile(7);
  MeaningWords words;
  TestWord& word = words.Word("bank", kNoun, kNounCode);
  words.Meaning(word, "bank_#1 bank *1", kNounCode, '3', kKindMain, 1);
  words.Meaning(word, "bank_#1 mój bank *1", kNounCode, 'd', kKindUser, 2);
  words.Meaning(word, "bank_#1 nasz bank *1 +7", kNounCode, 'd', kKindUser, 3);
  words.Meaning(word, "bank_#1 twój bank *1", kNounCode, 'd', kKindUser, 4);
  word.SelectMeanings();
  ASSERT_EQ(word.Meanings.Count(), 1);
  EXPECT_EQ(word.Meanings.GetItem(0).Line, 3);  // the user meaning of the profile
  // Without the profile the raised dictionary meaning and the first sensed stay.
  MeaningSettingsGuard::SelectOnlyProfile(9);
  TestWord& other = words.Word("bank", kNoun, kNounCode);
  words.Meaning(other, "bank_#1 bank *1", kNounCode, '3', kKindMain, 1);
  words.Meaning(other, "bank_#1 nasz bank *1 +7", kNounCode, 'd', kKindUser, 3);
  other.SelectMeanings();
  ASSERT_EQ(other.Meanings.Count(), 2);
  EXPECT_EQ(other.Meanings.GetItem(0).Line, 1);
  EXPECT_EQ(other.Meanings.GetItem(1).Line, 3);
}

TEST_F(MeaningSelection, SenseRecordsOfOtherClassesGo) {
  Settings().TrybPracy = 3;
  MeaningWords words;
  TestWord& word = words.Word("light", kNoun, kNounCode);
  // Noun, adjective and verb senses; the meaning's code is a noun code.
  words.Meaning(word, "light_#1 światło *3#4 lekki *5#6 zapalić *9", kNounCode);
  words.Meaning(word, "lights_#6 świecić *9", kVerbCode);
  word.Meanings.GetItem(0).SenseIndex = 2;  // set by a rule: the verb sense
  word.IncludeOption(option::MayBeAdjective);
  word.SelectMeanings();
  ASSERT_EQ(word.Meanings.Count(), 2);
  const TZnaczenie& light = word.Meanings.GetItem(0);
  // The verb sense goes (no option, not the word class, not the code's class);
  // the adjective stays by the option bit.
  ASSERT_EQ(light.Entry().Subrecords.Count(), 2);
  EXPECT_EQ(light.Entry().Subrecords.GetItem(1)->Code, "4");
  // The rule's sense index named the deleted sub-record: a new one is picked.
  EXPECT_EQ(light.SenseIndex, 0);
  // The second meaning keeps its verb sense by its own code.
  EXPECT_EQ(word.Meanings.GetItem(1).Entry().Subrecords.Count(), 1);
}

TEST_F(MeaningSelection, SenseIndexFollowsItsSubrecord) {
  Settings().TrybPracy = 3;
  MeaningWords words;
  TestWord& word = words.Word("light", kNoun, kNounCode);
  words.Meaning(word, "light_#6 zapalić *9#1 światło *3#1 lampa *2", kNounCode);
  word.Meanings.GetItem(0).SenseIndex = 2;  // "lampa", chosen by a rule
  word.SelectMeanings();
  ASSERT_EQ(word.Meanings.GetItem(0).Entry().Subrecords.Count(), 2);
  EXPECT_EQ(word.Meanings.GetItem(0).SenseIndex, 1);
}

TEST_F(MeaningSelection, MostProbableDisplays) {
  Settings().TrybPracy = 9;
  MeaningWords words;
  TestWord& word = words.Word("light", kNoun, kNounCode);
  words.Meaning(word, "light_#4 lekki *5#1 światło *3#6 zapalić *9", kNounCode, '2', kKindMain, 1);
  words.Meaning(word, "light_#1 lampa *2", kNounCode, '2', kKindMain, 2);  // same headword
  words.Meaning(word, "lamp_#1 lampa *2", kNounCode, '2', kKindMain, 3);
  word.SelectMeanings();
  // Only noun senses stay; a later meaning repeating the first headword goes.
  ASSERT_EQ(Headwords(word), Texts({"light", "lamp"}));
  ASSERT_EQ(word.Meanings.GetItem(0).Entry().Subrecords.Count(), 1);
  EXPECT_EQ(word.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Code, "1");

  // No sub-record of the class anywhere: the first one of the first meaning stays.
  TestWord& verb = words.Word("go", kVerb, kVerbCode);
  words.Meaning(verb, "go_#1 chód *1#4 gotowy *5", kVerbCode);
  verb.SelectMeanings();
  ASSERT_EQ(verb.Meanings.Count(), 1);
  ASSERT_EQ(verb.Meanings.GetItem(0).Entry().Subrecords.Count(), 1);
  EXPECT_EQ(verb.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Code, "1");
}

TEST_F(MeaningSelection, VerbSensesFallBackThenByClass) {
  Settings().TrybPracy = 0;
  MeaningWords words;
  TestWord& word = words.Word("wash", kVerb, kVerbCode);
  TZnaczenie& m = words.Meaning(word, "wash_#6 myć *9 się", kVerbCode);
  m.MutableEntry().Subrecords.GetItem(0)->Rflag = true;
  word.SelectMeanings();
  ASSERT_EQ(word.Meanings.Count(), 1);
  EXPECT_EQ(word.Meanings.GetItem(0).SenseIndex, 0);
}

TEST_F(MeaningSelection, SpareCopyComesBack) {
  Settings().TrybPracy = 0;
  MeaningWords words;
  TestWord& word = words.Word("run", kNoun, kNounCode);
  // Only verb senses for a noun word: every meaning goes.
  words.Meaning(word, "run_#6 biec *9#6 biegać *9", kNounCode);
  word.SelectMeanings();
  ASSERT_EQ(word.Meanings.Count(), 1);
  ASSERT_EQ(word.Meanings.GetItem(0).Entry().Subrecords.Count(), 1);
  EXPECT_EQ(EngineToUtf8(Equivalent(word, 0, 0, 0).GetText()), "biec");
}


// --- Translations ---

TEST_F(MeaningSelection, ReadyRenderingsAndUntranslatedWords) {
  Settings().TrybPracy = 0;
  MeaningWords words;
  struct Case {
    const char* name;
    const char* ready;
    int translate, output, code;
    Texts expected;
    int current;
  } cases[] = {
      {"ready rendering with a code", "dwa *53", 1, 1, kNounCode, {"dwa *53"}, 0},
      {"ready text", "12.", 1, 1, kNounCode, {"=12."}, 0},
      {"not translated", "", 0, 1, kNounCode, {"=word"}, 0},
      {"no output", "", 1, 0, kNounCode, {""}, -1},
      {"code 0 drops the word", "dwa *53", 1, 1, 0, {""}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWord& word = words.Word("word", kNoun, c.code);
    words.Meaning(word, "word_#1 słowo *3", kNounCode);
    word.ReadyRendering = c.ready;
    word.TranslateFlag = static_cast<std::uint8_t>(c.translate);
    word.OutputFlag = static_cast<std::uint8_t>(c.output);
    word.NotInDictionary = 1;
    word.BuildTranslations();
    EXPECT_EQ(AlternativeTexts(word), c.expected);
    EXPECT_EQ(word.CurrentAlternative, c.current);
    EXPECT_EQ(word.RenderingDone, c.current == 0 ? 1 : 0);
  }
  // A ready rendering keeps the not-in-dictionary flag; a translation clears it.
  TestWord& number = words.Word("2", kNoun, kNounCode);
  number.ReadyRendering = "dwa *53";
  number.NotInDictionary = 1;
  number.BuildTranslations();
  EXPECT_EQ(number.NotInDictionary, 1);
}

TEST_F(MeaningSelection, AlternativesOfTheSelectedEquivalents) {
  Settings().TrybPracy = 0;
  MeaningWords words;
  TestWord& word = words.Word("light", kNoun, kNounCode);
  TZnaczenie& m = words.Meaning(word, "light_#1 (pot.) jasne *3 światło *3, lampa *2#1 lampka *2", kNounCode);
  m.FormAttribute1 = 11;
  m.FormAttribute2 = 12;
  m.FormAttribute3 = 13;
  m.FormAttribute4 = 14;
  m.FormAttribute5 = 15;
  Equivalent(word, 0, 0, 0).Features.Include(100);
  word.BuildTranslations();
  // One meaning and further meanings on: every equivalent of the first pass
  // with a selection; the last pass takes only the first.
  ASSERT_EQ(AlternativeTexts(word), Texts({"jasne *3 | światło *3"}));
  const TTlumaczenie& a = word.Alternatives.GetItem(0);
  EXPECT_EQ(EngineToUtf8(a.QualifierText), "(pot.)");
  EXPECT_EQ(a.MeaningAttributes, (std::array<std::int32_t, 5>{14, 15, 13, 12, 11}));
  EXPECT_TRUE(a.Features.Has(100));
  EXPECT_EQ(a.MeaningIndex, 0);
  EXPECT_EQ(word.CurrentAlternative, 0);

  // A single-alternative mode: every equivalent of every sense.
  Settings().TrybPracy = 3;
  word.BuildTranslations();
  EXPECT_EQ(AlternativeTexts(word), Texts({"jasne *3 | światło *3", "lampa *2", "lampka *2"}));
}

TEST_F(MeaningSelection, SecondSenseAndSeveralMeanings) {
  Settings().TrybPracy = 0;
  MeaningWords words;
  TestWord& word = words.Word("bank", kNoun, kNounCode);
  TZnaczenie& first = words.Meaning(word, "bank_#1 bank *1, + brzeg *1#1 ławka *2", kNounCode);
  first.SecondSenseIndex = 1;
  words.Meaning(word, "banks_#1 banki *4", kNounCode, '2', kKindMain, 1);
  word.BuildTranslations();
  // Two meanings: no collecting; the sense, the second sense, the next meaning.
  EXPECT_EQ(AlternativeTexts(word), Texts({"brzeg *1", "ławka *2", "banki *4"}));
  EXPECT_EQ(word.Alternatives.GetItem(2).MeaningIndex, 1);
  // Further meanings off: the same (collecting needs a single meaning).
  Settings().DrugieZnaczenie = false;
  word.BuildTranslations();
  EXPECT_EQ(AlternativeTexts(word), Texts({"brzeg *1", "ławka *2", "banki *4"}));
}

TEST_F(MeaningSelection, DuplicatesEmptiesAndPrepositions) {
  Settings().TrybPracy = 3;
  MeaningWords words;
  TestWord& word = words.Word("at", 5, 90);
  words.Meaning(word, "at_#51 przy *75, przy *75, (xx), na *75 górze *2, w *75", 90);
  // An equivalent without words but with a qualifier stays as an alternative.
  word.BuildTranslations();
  ASSERT_EQ(AlternativeTexts(word), Texts({"przy *75", "", "na *75 | górze *2", "w *75"}));
  EXPECT_EQ(EngineToUtf8(word.AlternativeQualifiers(1)), "(xx)");
  // Bit 0: the last line starts with a target preposition.
  EXPECT_EQ(word.Alternatives.GetItem(0).Flags, 1);
  EXPECT_EQ(word.Alternatives.GetItem(2).Flags, 0);
  EXPECT_EQ(word.AlternativeFlags, 1);

  // Nothing left: not in the dictionary.
  TestWord& empty = words.Word("x", kNoun, kNounCode);
  TZnaczenie& m = words.Meaning(empty, "x_#1 a", kNounCode);
  Equivalent(empty, 0, 0, 0).Words = {""};
  EXPECT_EQ(m.Entry().Subrecords.Count(), 1);
  empty.BuildTranslations();
  EXPECT_EQ(empty.Alternatives.Count(), 0);
  EXPECT_EQ(empty.NotInDictionary, 1);
  EXPECT_EQ(empty.CurrentAlternative, -1);
}

TEST_F(MeaningSelection, GermanFormsOfAddress) {
  struct Case {
    const char* text;
    int setting;
    int groupCase;
    const char* expected;
  } cases[] = {
      {"Ihnen", 3, 0, "Paniom"},   {"Ihnen", 0, 0, "Panu"},          {"Ihr", 0, 0, "Pański *7"},
      {"Ihr11", 4, 0, "Państwa"}, {"Sie", 0, 0, "=Pan"},            {"Sie7", 0, 3, "=Panu"},
      {"Sie", 4, 2, "=Państwa"},  {"Sie8", 2, 5, "=Panami"},        {"Ihnen", 9, 0, "Państwu"},
  };
  MeaningWords words(kLangGerman, kLangPolish);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.setting));
    Settings().DeuZaimekSie = static_cast<std::uint8_t>(c.setting);
    TestWord& word = words.Word(c.text, 4, 60);
    words.Meaning(word, "sie_#60 oni *51", 60);
    TCustomWypGrupa group(&words.List);
    group.TargetCase = c.groupCase;
    word.SetGroup(&group);
    word.BuildTranslations();
    EXPECT_EQ(AlternativeTexts(word), Texts({c.expected}));
  }
  // The base form of the possessive's homograph.
  TestWord& word = words.Word("ihre", 8, 60);
  word.BaseForm = "Ihr99";
  Settings().DeuZaimekSie = 1;
  word.BuildTranslations();
  EXPECT_EQ(AlternativeTexts(word), Texts({"Pani"}));
  // Any other pair: the dictionary's translation.
  MeaningWords english;
  TestWord& ihnen = english.Word("Ihnen", kNoun, kNounCode);
  english.Meaning(ihnen, "Ihnen_#1 im *51", kNounCode);
  EXPECT_FALSE(ihnen.GermanFormOfAddress());
}

TEST_F(MeaningSelection, GermanSecondRenderingsAndGrammarDisplays) {
  Settings().TrybPracy = 11;
  MeaningWords words(kLangGerman, kLangPolish);
  TestWord& word = words.Word("ging", word_class::Verb, 113);
  words.Meaning(word, "gehen_#5 iść *9, chodzić *9", 113);
  word.EngineValues[0] = 1;
  word.IncludeFeature(kFeatureAux);
  word.GrammarCode = 0;  // would drop the word, but the grammar display shows it
  word.BuildTranslations();
  EXPECT_EQ(word.OutputFlag, 1);
  EXPECT_EQ(AlternativeTexts(word), Texts({"iść *9", "iść *9 +", "chodzić *9", "chodzić *9 +"}));

  // A German target in a grammar display gets an empty first alternative.
  MeaningWords toGerman(kLangEnglish, kLangGerman);
  TestWord& went = toGerman.Word("went", kVerb, kVerbCode);
  toGerman.Meaning(went, "go_#6 gehen *4", kVerbCode);
  went.IncludeFeature(kFeatureAux);
  went.BuildTranslations();
  EXPECT_EQ(AlternativeTexts(went), Texts({"", "gehen *4"}));
}

TEST_F(MeaningSelection, StripTargetCodes) {
  struct Case {
    const char* name;
    int source, target;
    const char* entry;
    Texts expected;  // the equivalent words with their codes
  } cases[] = {
      {"German target, verb sense: 7 and 8 go", kLangEnglish, kLangGerman, "x_#6 schön *7 gut *8 gehen *4",
       {"schön", "gut", "gehen *4"}},
      {"German target, noun sense: 7 stays", kLangEnglish, kLangGerman, "x_#1 schöne *7 Haus *1", {"schöne *7", "Haus *1"}},
      {"8 on -en stays only after die", kLangEnglish, kLangGerman, "x_#1 die *8 großen *8", {"die *8", "großen *8"}},
      {"8 on -en goes after another word", kLangEnglish, kLangGerman, "x_#1 alle *8 großen *8", {"alle *8", "großen"}},
      {"8 after den goes", kLangEnglish, kLangGerman, "x_#1 den *8 große *8", {"den", "große"}},
      {"8 on -er stays", kLangEnglish, kLangGerman, "x_#1 ein *65 großer *8", {"ein *65", "großer *8"}},
      {"8 on another ending goes", kLangEnglish, kLangGerman, "x_#1 groß *8", {"groß"}},
      {"German to Polish: się in a verb sense", kLangGerman, kLangPolish, "x_#5 myć *9 się *90", {"myć *9", "się"}},
      {"German to Polish: adverb sense", kLangGerman, kLangPolish, "x_#69 szybko *6", {"szybko"}},
      {"German to Polish: noun sense unchanged", kLangGerman, kLangPolish, "x_#1 dom *1", {"dom *1"}},
      {"other pairs unchanged", kLangEnglish, kLangPolish, "x_#6 myć *9 się *90", {"myć *9", "się *90"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeaningWords words(c.source, c.target);
    TestWord& word = words.Word("x", kNoun, 1);
    words.Meaning(word, c.entry, 1);
    word.StripTargetCodes();
    const TTransSlownikZnaczenie& e = Equivalent(word, 0, 0, 0);
    Texts got;
    for (int k = 0; k < e.WordCount(); ++k) got.push_back(EngineToUtf8(e.GetWordWithCode(k)));
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(MeaningSelection, AdjustEquivalents) {
  struct Case {
    const char* name;
    int source, target;
    std::vector<int> features;
    bool reflexive;
    Texts lines, expected;
  } cases[] = {
      {"collective numeral", kLangEnglish, kLangPolish, {feature::CollectiveWanted}, false,
       {"dwa *53", "dziecko *3"}, {"dwoje *53", "dziecko *3"}},
      {"ordinal numerals", kLangEnglish, kLangPolish, {feature::OrdinalWanted}, false,
       {"sto *53", "dwadzieścia *53", "jeden *53"}, {"sto *53", "dwudziesty *5", "pierwszy *5"}},
      {"ordinal after a hundred", kLangEnglish, kLangPolish, {feature::OrdinalWanted}, false,
       {"sto *53", "pięć *53"}, {"sto *53", "piąty *5"}},
      {"ordinal stops at a word", kLangEnglish, kLangPolish, {feature::OrdinalWanted}, false,
       {"dzień *1", "drugi *5"}, {"dzień *1", "drugi *5"}},
      {"Polish reflexive after the verb", kLangEnglish, kLangPolish, {}, true,
       {"nie *78", "myć *9", "ręce *4"}, {"nie *78", "myć *9", "się", "ręce *4"}},
      {"Polish reflexive at the end", kLangEnglish, kLangPolish, {}, true, {"mycie *3"}, {"mycie *3", "się"}},
      {"Polish reflexive already there", kLangEnglish, kLangPolish, {}, true,
       {"się", "myć *9"}, {"się", "myć *9"}},
      {"Russian reflexive on the verb", kLangPolish, kLangRussian, {}, true, {"myt' *5"}, {"myt'sâ *5"}},
      {"Russian reflexive pronoun", kLangPolish, kLangRussian, {}, true, {"dom"}, {"dom", "sebâ"}},
      {"Russian reflexive already there", kLangPolish, kLangRussian, {}, true, {"myt's'"}, {"myt's'"}},
      {"Soviet names", kLangRussian, kLangPolish, {}, false,
       {"Radziecki *5", "ZSRR", "zsrr"}, {"Sowiecki *5", "ZSRS", "zsrr"}},
      {"byt' dropped", kLangPolish, kLangRussian, {feature::DropByt}, false, {"byt' *5", "doma"}, {"doma"}},
      {"byt' becomes est'", kLangPolish, kLangRussian, {feature::BytToEst}, false,
       {"byt' *5", "doma"}, {"est'", "doma"}},
      {"byt' alone stays", kLangPolish, kLangRussian, {feature::DropByt}, false, {"byt' *5"}, {"byt' *5"}},
      {"nationality adverb", kLangEnglish, kLangPolish, {feature::NationalityAdverb}, false,
       {"polski *5"}, {"po", "polsku"}},
      {"nationality adverb in -cki", kLangEnglish, kLangPolish, {feature::NationalityAdverb}, false,
       {"niemiecki *5"}, {"po", "niemiecku"}},
      {"both sexes, Polish", kLangGerman, kLangPolish, {feature::BothSexes}, false,
       {"studenci *4"}, {"studenci *4", "(", "kobiety *41", "i *76", "mężczyźni *40", ")"}},
      {"both sexes, English", kLangGerman, kLangEnglish, {feature::BothSexes}, false,
       {"students *0"}, {"students *0", "(", "men *0", "and *52", "women *0", ")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeaningSettingsGuard guard;
    Settings().RuSovetskijRadziecki = false;
    MeaningWords words(c.source, c.target);
    TestWord& word = words.Word("x", kNoun, 1);
    for (int f : c.features) word.IncludeFeature(f);
    if (c.reflexive) word.IncludeOption(option::Reflexive);
    std::vector<std::string> lines;
    for (const auto& l : c.lines) lines.push_back(Utf8ToEngine(l));
    word.AdjustEquivalents(lines);
    Texts got;
    for (const auto& l : lines) got.push_back(EngineToUtf8(l));
    EXPECT_EQ(got, c.expected);
  }
}


// --- Fixture words with several meanings and sub-records ---

// The English-Polish fixture set of the meaning tests: main dictionary,
// cross-references and a user dictionary.
class FixtureMeanings : public testing::Test {
 protected:
  FixtureMeanings()
      : set_("meaning_set", {{"engpol5.sg", kKindMain}, {"eng5.so", kKindReferences}, {"engpol5.su", kKindUser}}),
        list_(kLangEnglish, kLangPolish, set_.Subset) {
    list_.UseTable = false;
    MeaningSettingsGuard::SelectNoProfile();
  }
  // A token added as the segmenter adds it, with its meanings selected and
  // its translations built.
  TestWord& Translate(const std::string& utf8, int mode) {
    Settings().TrybPracy = static_cast<std::uint8_t>(mode);
    TestWord& word = list_.Add(utf8);
    word.SelectMeanings();
    word.BuildTranslations();
    return word;
  }

  MeaningSettingsGuard guard_;
  FixtureDictionarySet set_;
  testing_support::TestWordList list_;
};

// A meaning as its headword, code, sense index and second sense index.
struct ChosenMeaning {
  std::string headword;
  int code, sense;
  bool operator==(const ChosenMeaning&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ChosenMeaning& m) {
  return out << m.headword << " code " << m.code << " sense " << m.sense;
}
std::vector<ChosenMeaning> Chosen(const TCustomWypSlowo& word) {
  std::vector<ChosenMeaning> chosen;
  for (int i = 0; i < word.Meanings.Count(); ++i) {
    const TZnaczenie& m = word.Meanings.GetItem(i);
    chosen.push_back({EngineToUtf8(m.Headword), m.GrammarCode, m.SenseIndex});
  }
  return chosen;
}

TEST_F(FixtureMeanings, ChosenMeaningsAndAlternatives) {
  struct Case {
    const char* token;
    int mode, profile;
    std::vector<ChosenMeaning> meanings;
    Texts alternatives;
  } cases[] = {
      // "saw" is a form of "see" (a verb code) and the noun "saw": the verb is
      // adopted, so the verb sense of each; the automatic mode keeps the first.
      {"saw", 0, -1, {{"see", 53, 0}}, {"widzieć *9"}},
      // A single-alternative mode keeps both meanings and every sense; the
      // first unmarked sense of "saw" is its noun sense (its code is a noun's).
      {"saw", 3, -1, {{"see", 53, 0}, {"saw", 65, 0}},
       {"widzieć *9", "zobaczyć *9", "piła *2", "piłować *9", "przepiłować *9"}},
      // A most-probable display keeps only verb senses.
      {"saw", 9, -1, {{"see", 53, 0}, {"saw", 65, 0}}, {"widzieć *9", "zobaczyć *9", "piłować *9", "przepiłować *9"}},
      // The noun: its primary equivalent, or the one of the active profile.
      {"bank", 0, -1, {{"bank", 1, 0}}, {"brzeg *1"}},
      {"bank", 0, 7, {{"bank", 1, 0}}, {"ławka *2"}},
      // Every equivalent, the selected one first; the verb sense fits neither
      // the word's class nor its code.
      {"bank", 3, -1, {{"bank", 1, 0}}, {"brzeg *1", "bank *1", "ławka *2"}},
      // A frequent word keeps one alternative in a simplified mode only.
      {"be", 4, -1, {{"be", 31, 0}}, {"być *9"}},
      {"be", 3, -1, {{"be", 31, 0}}, {"być *9", "istnieć *9"}},
      {"light", 0, -1, {{"light", 1, 0}}, {"światło *3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.token) + " in mode " + std::to_string(c.mode));
    if (c.profile >= 0) {
      MeaningSettingsGuard::SelectOnlyProfile(c.profile);
    } else {
      MeaningSettingsGuard::SelectNoProfile();
    }
    TestWord& word = Translate(c.token, c.mode);
    EXPECT_EQ(Chosen(word), c.meanings);
    EXPECT_EQ(AlternativeTexts(word), c.alternatives);
    EXPECT_EQ(word.CurrentAlternative, 0);
  }
}

TEST_F(FixtureMeanings, ForcedEquivalents) {
  Settings().TrybPracy = 0;
  TestWord& word = list_.Add("bank");
  word.ForceEquivalents("bank *1 handlowy *5/skarbiec *1", false);
  EXPECT_TRUE(word.HasFeature(feature::EquivalentsForced));
  const TTransSlownikZnaczenia& equivalents = word.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Meanings;
  ASSERT_EQ(equivalents.Count(), 5);
  EXPECT_EQ(EngineToUtf8(equivalents.GetItem(0)->GetTextWithCodes()), "bank *1 handlowy *5");
  EXPECT_TRUE(equivalents.GetItem(0)->Forced);
  EXPECT_TRUE(equivalents.GetItem(1)->Forced);
  EXPECT_FALSE(equivalents.GetItem(2)->Forced);
  word.SelectMeanings();
  word.BuildTranslations();
  // Only one meaning: every chosen equivalent becomes an alternative.
  EXPECT_EQ(AlternativeTexts(word), Texts({"bank *1 | handlowy *5", "skarbiec *1"}));
  EXPECT_EQ(word.OutputFlag, 1);

  // An empty equivalent hides the word.
  TestWord& hidden = list_.Add("light");
  hidden.ForceEquivalents("", false);
  EXPECT_EQ(hidden.OutputFlag, 0);
  hidden.BuildTranslations();
  EXPECT_EQ(AlternativeTexts(hidden), Texts({""}));

  // A meaning without a usable sense takes its first sub-record only when allowed.
  TestWord& verb = list_.Add("wash");
  verb.ForcedWordClass = word_class::Noun;
  verb.ForceEquivalents("pranie *3", false);
  EXPECT_FALSE(verb.HasFeature(feature::EquivalentsForced));
  verb.ForceEquivalents("pranie *3", true);
  EXPECT_TRUE(verb.HasFeature(feature::EquivalentsForced));
  EXPECT_EQ(EngineToUtf8(Equivalent(verb, 0, 0, 0).GetText()), "pranie");
}

}  // namespace
}  // namespace vrk
