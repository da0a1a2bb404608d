// The English word's choice of sense sub-records, equivalents and meanings,
// its alternative translations and the word helpers of the passes, on words
// of row-built utterances whose meanings are parsed from entry lines.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/dictionaries/tests/entry_test_support.h"
#include "engine/foundations/engine_text.h"
#include "engine/sentence/tests/meaning_test_support.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::AlternativeTexts;
using testing_support::EnglishUtterance;
using testing_support::EntryDictionary;
using testing_support::Equivalent;
using testing_support::Headwords;
using testing_support::MeaningSettingsGuard;
using testing_support::SelectedTexts;
using testing_support::SetFields;
using Texts = std::vector<std::string>;

// A sense sub-record: its code text and its equivalents as an entry line
// writes them ("a *1, + b *1"); "s<k>" for the k-th sub-record without.
struct Sense {
  // The code text replaces the parsed sub-record's code, so it may be any text, including "=" or
  // "Ą", which need not be writable in an entry line.
  const char* code;
  const char* equivalents = "";
};

// Words whose meanings are parsed from entry lines.
class EnglishMeanings {
 public:
  // Target language defaults to Polish; the cases that depend on it, such as the added "się" or
  // the governed preposition, pass another one.
  explicit EnglishMeanings(const char* row, int target = kLangPolish) : u_(row, nullptr, target) {}

  TWypSlowoEn& Word(int i = 0) { return *u_->Word(i); }
  TWypowiedzenieEn& Utterance() { return *u_; }

  // Appends to word i a meaning of a grammar code with the senses.
  TZnaczenie& Meaning(int i, const char* headword, int code, std::initializer_list<Sense> senses, int kind = kKindMain,
                      int line = 0) {
    // Builds one entry line with a sub-record for each sense, all under the placeholder code "#1".
    // For headword "run" with senses {"88"} and {"82"} the text is "run_#1 s0#1 s1".
    std::string entry = std::string(headword) + "_";
    int k = 0;
    for (const Sense& s : senses) {
      entry += "#1 ";
      // The filler "s0", "s1" gives a sense without equivalents some text of its own, so the parse
      // has something to put in each sub-record and they stay distinct.
      entry += *s.equivalents != 0 ? std::string(s.equivalents) : "s" + std::to_string(k);
      ++k;
    }
    TWypSlowoEn& word = Word(i);
    // The reference points into the word's own list. AdoptFirstMeaning goes on using such a
    // reference after appending a second meaning, so the list must not move its items when it
    // grows.
    TZnaczenie& m = word.Meanings.GetItem(word.Meanings.Add());
    m.MutableEntry().Parse(Utf8ToEngine(entry), false, dictionary_);
    k = 0;
    // Runs after the parse because the sub-records must exist first. The senses are matched by
    // position, so the parse has to yield at least as many sub-records as there are senses.
    for (const Sense& s : senses) m.MutableEntry().Subrecords.GetItem(k++)->Code = Utf8ToEngine(s.code);
    m.Headword = m.Entry().Headword;
    // The meaning's code and class come from this argument and not from its senses. Many cases
    // rely on the two disagreeing, for example a meaning of code 4 whose sense is "6".
    m.GrammarCode = code;
    m.WordClass = WordClassOfCode(static_cast<std::uint8_t>(code), kLangEnglish);
    m.DictionaryKind = static_cast<std::uint8_t>(kind);
    // The priority mark must agree with the dictionary kind, so a meaning built as a user meaning
    // carries both signs of it.
    m.PriorityMark = kind == kKindUser ? kUserPriority : kNormalPriority;
    // Two meanings with the same line and the same code can be dropped as duplicates by
    // SelectMeanings. Cases that need both therefore give the second one another line.
    m.Line = line;
    return m;
  }

 private:
  EnglishUtterance u_;
  EntryDictionary dictionary_{kKindMain, kLangEnglish, kLangPolish};
};

// Makes the profile of a domain the only selected one; none for -1.
void SelectProfile(int domain) {
  // The selection lies outside the word and lasts until it is changed again, so a loop over cases
  // has to call this for each case, with -1 to clear what the previous one selected.
  if (domain >= 0) {
    MeaningSettingsGuard::SelectOnlyProfile(domain);
  } else {
    MeaningSettingsGuard::SelectNoProfile();
  }
}

// The sense indices of the meanings.
std::vector<int> SenseIndices(const TWypSlowoEn& word) {
  std::vector<int> indices;
  // A meaning for which no sense was chosen shows up as -1, so the result has one number for each
  // meaning left in the word.
  for (int i = 0; i < word.Meanings.Count(); ++i) indices.push_back(word.Meanings.GetItem(i).SenseIndex);
  return indices;
}

// The sub-record codes of meaning i.
Texts SenseCodes(const TWypSlowoEn& word, int i) {
  Texts codes;
  for (const auto& sub : word.Meanings.GetItem(i).Entry().Subrecords.Items) codes.push_back(EngineToUtf8(sub->Code));
  return codes;
}

// Puts each test in mode 0 with further meanings on and no profile selected. Tests that loop over
// modes set TrybPracy themselves before they build or select anything, as the previous case's
// value would otherwise remain.
class EnglishMeaningChoice : public testing::Test {
 protected:
  void SetUp() override {
    Settings().TrybPracy = 0;
    Settings().DrugieZnaczenie = true;
    MeaningSettingsGuard::SelectNoProfile();
  }
  // As a member it is constructed before SetUp changes the settings and destroyed after the test
  // body has ended.
  MeaningSettingsGuard guard_;
};

// --- Sense sub-records ---

TEST_F(EnglishMeaningChoice, PickSenseRecordStages) {
  struct Case {
    const char* name;
    const char* row;  // the word, with its code and features
    // The braces initialise the aggregate in place, so the arrays behind these lists live as long
    // as cases does. A Case returned or stored elsewhere would be left with dangling lists.
    std::initializer_list<Sense> senses;
    bool verbCodes;
    int fallback;
    // Index of the sub-record, or -1 when none fits. For the long list 88, 82, 71, 7, 6, 81, 1 a
    // transitive verb gives 4, as "6" fits; "7" at 3 is intransitive and "81" at 5 comes later. A
    // plain verb gives 1, since "88" is passed over unless the word is an auxiliary such as "can".
    int expected;
  } cases[] = {
      // Stage 1: the auxiliary sense, the N and reflexive senses, or the
      // first other sense of the word's classes.
      {"plain verb", "run/31", {{"88"}, {"82"}, {"71"}, {"7"}, {"6"}, {"81"}, {"1"}}, false, 0, 1},
      {"auxiliary", "can/31", {{"88"}, {"82"}, {"71"}, {"7"}, {"6"}, {"81"}, {"1"}}, false, 0, 0},
      {"auxiliary in any case", "Can/31", {{"88"}, {"82"}}, false, 0, 0},
      {"N verb", "run/31+54", {{"88"}, {"82"}, {"71"}, {"7"}, {"6"}, {"81"}, {"1"}}, false, 0, 1},
      {"reflexive verb", "run/31+55", {{"88"}, {"82"}, {"71"}, {"7"}, {"6"}, {"81"}, {"1"}}, false, 0, 2},
      {"noun", "run/1", {{"88"}, {"82"}, {"71"}, {"7"}, {"6"}, {"81"}, {"1"}}, false, 0, 6},
      // Stages 2 and 3: transitivity.
      {"transitive", "run/31+52", {{"88"}, {"82"}, {"71"}, {"7"}, {"6"}, {"81"}, {"1"}}, false, 0, 4},
      {"intransitive", "run/31+53", {{"88"}, {"82"}, {"71"}, {"7"}, {"6"}, {"81"}, {"1"}}, false, 0, 3},
      {"both kinds in one sense", "run/31+52", {{"1"}, {"81"}}, false, 0, 1},
      // Verb codes count only when asked for.
      {"verb code skipped", "run/1", {{"31"}, {"6"}}, false, 0, -1},
      {"verb code considered", "run/1", {{"31"}, {"6"}}, true, 0, 0},
      // Stage 4: phrasal senses with the fallback only.
      {"phrasal without fallback", "give/31+52", {{"36"}, {"37"}, {"381"}, {"1"}}, false, 0, -1},
      {"phrasal transitive", "give/31+52", {{"36"}, {"37"}, {"381"}, {"1"}}, false, 1, 0},
      {"phrasal intransitive", "give/31+53", {{"36"}, {"37"}, {"381"}, {"1"}}, false, 1, 1},
      {"phrasal of both kinds", "give/31+52", {{"37"}, {"381"}}, false, 1, 1},
      // Stage 5: any sense of the word's classes.
      {"not the auxiliary sense first", "run/31+55", {{"88"}, {"6"}}, false, 1, 1},
      {"the auxiliary sense last", "run/31+55", {{"88"}}, false, 1, 0},
      {"a verb code", "run/31", {{"="}, {"306"}}, false, 1, 1},
      {"never a redirect", "run/31", {{"="}, {"Ą"}, {"91"}}, false, 1, -1},
      {"no sense of the class", "run/31", {{"1"}, {"4"}}, false, 1, -1},
      {"a noun word takes no verb sense", "run/1+52", {{"6"}, {"36"}}, false, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnglishMeanings words(c.row);
    // The meaning has code 31 in each case, also for the rows that are nouns. The noun row still
    // gets index 6, the sense "1", so the choice follows the word's own code and not the
    // meaning's.
    words.Meaning(0, "run", 31, c.senses);
    EXPECT_EQ(words.Word().PickSenseRecord(0, c.verbCodes, c.fallback, false), c.expected);
    // The word has one meaning, so 1 and -1 are both out of range. They must give -1 even with
    // verb codes considered and the fallback on, the most permissive arguments used here.
    EXPECT_EQ(words.Word().PickSenseRecord(1, true, 1, false), -1);
    EXPECT_EQ(words.Word().PickSenseRecord(-1, true, 1, false), -1);
  }
}

// --- Equivalents ---

TEST_F(EnglishMeaningChoice, FilterByProfilesStages) {
  EnglishMeanings words("bank/1");
  // One sense holds the whole mix: "+" marks c and e as primary, "+7" puts d in domain 7, and a
  // and b have neither. Each stage of the filter can then be told apart by the letter it picks.
  words.Meaning(0, "bank", 1, {{"1", "a *1, b *1, + c *1, d *1 +7, + e *1"}});
  TWypSlowoEn& word = words.Word();
  // The loop below marks equivalents 0 to 4 by index, so it cannot go on if the line was parsed
  // into another number of them.
  ASSERT_EQ(word.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Meanings.Count(), 5);
  struct Case {
    const char* name;
    // Forcing outranks the profile: with b forced and profile 7 selected the result is b, although
    // d belongs to that profile.
    int forced;             // the equivalent ForceEquivalents marked, -1 none
    const char* preferred;  // the word's preferred equivalents
    int profile;            // the one selected profile, -1 none
    // With "all" the selected equivalent stays in front and the rest follow in entry order: c is
    // picked first, then a, b, d, e are added behind it. "more" keeps to the marked ones and gives
    // c, e.
    bool all, more;
    Texts expected;
  } cases[] = {
      {"the first primary", -1, "", -1, false, false, {"c"}},
      {"every primary with more", -1, "", -1, false, true, {"c", "e"}},
      {"forced first", 1, "", 7, false, false, {"b"}},
      {"preferred by the rules", -1, "<x><d>", -1, false, false, {"d"}},
      {"of the active profile", -1, "", 7, false, false, {"d"}},
      {"a profile no equivalent has", -1, "", 9, false, false, {"c"}},
      {"all after the selection", -1, "", -1, true, false, {"c", "a", "b", "d", "e"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One word serves all the cases, so the mark is written on all five equivalents each time; -1
    // matches no index and so clears the mark left by the case before.
    for (int k = 0; k < 5; ++k) Equivalent(word, 0, 0, k).Forced = k == c.forced;
    word.PreferredEquivalents = c.preferred;
    SelectProfile(c.profile);
    EXPECT_TRUE(word.FilterByProfiles(0, 0, c.all, c.more));
    EXPECT_EQ(SelectedTexts(word), c.expected);
  }
  MeaningSettingsGuard::SelectNoProfile();

  // Without marks the first, even with more; invalid indices select nothing.
  EnglishMeanings plain("plain/1");
  plain.Meaning(0, "plain", 1, {{"1", "równina *2, płaszczyzna *2"}});
  EXPECT_TRUE(plain.Word().FilterByProfiles(0, 0, false, true));
  EXPECT_EQ(SelectedTexts(plain.Word()), Texts({"równina"}));
  // The call before left "równina" selected. A failing call has to empty the selection as well as
  // return false, or the caller would read the old word's result.
  EXPECT_FALSE(plain.Word().FilterByProfiles(0, 1, true, true));
  EXPECT_TRUE(plain.Word().SelectedEquivalents.empty());
  EXPECT_FALSE(plain.Word().FilterByProfiles(1, 0, true, true));
  // Domain 0 never counts, in user meanings neither.
  EnglishMeanings user("gizmo/1");
  // Neither equivalent has a domain, so both count as domain 0. If 0 were taken for a fitting
  // profile, "gadżet" would win as the first; the primary "urządzenie" must win instead.
  user.Meaning(0, "gizmo", 1, {{"1", "gadżet *1, + urządzenie *3"}}, kKindUser);
  EXPECT_TRUE(user.Word().FilterByProfiles(0, 0, false, false));
  EXPECT_EQ(SelectedTexts(user.Word()), Texts({"urządzenie"}));
}

TEST_F(EnglishMeaningChoice, VariantsFollowTheWantedAspect) {
  EnglishMeanings words("do/31");
  // Two pairs in one sense: the primary at 0 with its partner at 1, and the primary at 2 with its
  // partner at 3. The two partners are marked by different flags because they answer to opposite
  // aspects.
  words.Meaning(0, "do", 31, {{"6", "+ robić *8, zrobić *9, + czynić *8, uczynić *9"}});
  TWypSlowoEn& word = words.Word();
  Equivalent(word, 0, 0, 1).Alternative = true;  // the perfective partner of "robić"
  Equivalent(word, 0, 0, 3).AltFlag = true;      // the imperfective partner ("±") of "czynić"
  struct Case {
    const char* name;
    int feature;
    bool more;
    // With the perfective wanted and "more" on, "robić" is exchanged for "zrobić", while "czynić"
    // stays because its partner is the imperfective one. With the imperfective wanted it is the
    // other way round: "robić", "uczynić".
    Texts expected;
  } cases[] = {
      {"no aspect", -1, false, {"robić"}},
      {"perfective takes the first variant", feature::DOK, false, {"zrobić"}},
      {"imperfective does not take a first variant", feature::ImperfectiveWanted, false, {"robić"}},
      {"more goes on after the pair", feature::DOK, true, {"zrobić", "czynić"}},
      {"imperfective takes the second variant", feature::ImperfectiveWanted, true, {"robić", "uczynić"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The word is reused, so the aspect of the previous case must go before the next is included.
    // The first case passes -1, which must leave the word without a wanted aspect.
    word.Features.Clear();
    word.IncludeFeature(c.feature);
    word.FilterByProfiles(0, 0, false, c.more);
    EXPECT_EQ(SelectedTexts(word), c.expected);
  }
}

// --- Reduction of the meanings ---

TEST_F(EnglishMeaningChoice, SelectMeaningsDropsDuplicatesAndForeignSenses) {
  struct Case {
    const char* name;
    // Senses are filtered differently by mode: in mode 9 the verb "run" loses the noun sense "1"
    // of its first meaning and keeps "6", although that meaning itself has the noun code 1.
    int mode;
    const char* row;
    const char* fields;
    std::initializer_list<Sense> first, second;
    int firstCode, secondCode, secondLine;
    // For "redder" with senses 1, 5 and 4, a nonzero value leaves the sense "4". With 0 no sense
    // passes, and the first one, "1", is kept so that the meaning does not end up empty.
    int derivation;
    // Read after the reduction, so meaning 0 need not be the one added first. In the case "unless
    // another one passes" the first meaning (6, 7) is dropped and the "1" seen here belongs to the
    // second.
    Texts firstCodes;  // the sub-records left in meaning 0
    int meanings;
  } cases[] = {
      {"one line, one code", 3, "dog/1", "", {{"1"}}, {{"1"}}, 1, 1, 0, 0, {"1"}, 1},
      {"another line", 3, "dog/1", "", {{"1"}}, {{"1"}}, 1, 1, 7, 0, {"1"}, 2},
      {"another code", 3, "dog/1", "", {{"1"}}, {{"1"}}, 1, 15, 0, 0, {"1"}, 2},
      {"classes the meaning code allows", 3, "dog/1", "", {{"1"}, {"6"}, {"4"}}, {{"1"}}, 1, 1, 0, 0, {"1"}, 1},
      {"the word's own code", 3, "red/21", "", {{"1"}, {"4"}}, {}, 31, 0, 0, 0, {"4"}, 1},
      {"word formation: the lookup mask", 3, "redder/28", "", {{"1"}, {"5"}, {"4"}}, {}, 31, 0, 0, 1, {"4"}, 1},
      {"the first sense stays when none passes", 3, "redder/28", "", {{"1"}, {"5"}, {"4"}}, {}, 31, 0, 0, 0, {"1"}, 1},
      {"the first sense of a noun meaning", 3, "dog/1", "", {{"6"}, {"7"}}, {}, 1, 0, 0, 0, {"6"}, 1},
      {"unless another one passes", 3, "dog/1", "", {{"6"}, {"7"}}, {{"1"}}, 1, 1, 5, 0, {"1"}, 1},
      {"most-probable modes: the class set", 9, "run/31", "", {{"1"}, {"6"}}, {{"6"}}, 1, 31, 5, 0, {"6"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().TrybPracy = static_cast<std::uint8_t>(c.mode);
    EnglishMeanings words(c.row);
    SetFields(words.Utterance(), c.fields);
    words.Meaning(0, "a", c.firstCode, c.first);
    // An empty list means the case has one meaning. Appending a meaning without senses instead
    // would change the count that is checked below.
    if (c.second.size() > 0) words.Meaning(0, "a", c.secondCode, c.second, kKindMain, c.secondLine);
    // Must be set before SelectMeanings, which reads it to decide which sense classes the word may
    // keep.
    words.Word().DerivationKind = static_cast<std::uint8_t>(c.derivation);
    words.Word().SelectMeanings();
    // Stops the test on a wrong count, since the next check reads meaning 0 and there may be none.
    ASSERT_EQ(words.Word().Meanings.Count(), c.meanings);
    EXPECT_EQ(SenseCodes(words.Word(), 0), c.firstCodes);
  }
  // Feature 84: no meaning is left.
  EnglishMeanings kept("IBM/1+84");
  kept.Meaning(0, "IBM", 1, {{"1"}});
  kept.Word().SelectMeanings();
  EXPECT_EQ(kept.Word().Meanings.Count(), 0);
}

TEST_F(EnglishMeaningChoice, SelectMeaningsChoosesTheSenses) {
  // With all the meanings kept, the position in the expected list is the position in which the
  // meaning was added.
  Settings().TrybPracy = 3;  // keeps every meaning
  struct Case {
    const char* name;
    const char* row;
    std::initializer_list<Sense> first, second;
    // One index for each meaning. A direct match is looked for in each meaning by itself: for a
    // noun, (6, 1) and (1) give 1 and 0. The last fallback stops at the first meaning that has it:
    // two meanings with just "88" give 0 and -1.
    std::vector<int> expected;
  } cases[] = {
      {"a noun: the first of its class", "run/1", {{"6"}, {"1"}}, {{"1"}}, {1, 0}},
      {"the auxiliary sense", "can/31", {{"6"}, {"88"}}, {{"7"}}, {1, -1}},
      {"the N sense", "run/31+54", {{"6"}, {"82"}}, {{"82"}}, {1, 0}},
      {"the reflexive sense", "run/31+55", {{"6"}, {"71"}}, {{"7"}}, {1, -1}},
      {"transitive", "run/31+52", {{"7"}, {"6"}}, {{"81"}}, {1, 0}},
      {"intransitive", "run/31+53", {{"6"}, {"7"}}, {{"6"}}, {1, -1}},
      {"a verb without plain sense: phrasal, across the meanings", "run/31+52", {{"37"}}, {{"37"}, {"306"}}, {-1, 1}},
      {"then the phrasal sense of both kinds", "run/31+53", {{"1"}, {"381"}}, {{"38"}}, {1, -1}},
      {"then any verb sense but the auxiliary one", "run/31", {{"88"}, {"6"}}, {{"7"}}, {1, -1}},
      {"then the auxiliary sense", "run/31", {{"88"}}, {{"88"}}, {0, -1}},
      {"nothing of the class: the first sense", "run/1", {{"4"}}, {}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnglishMeanings words(c.row);
    // Meaning codes that allow every sense of the cases.
    words.Meaning(0, "run", 4, c.first);
    // Same code as the first meaning, so the line has to differ; otherwise the second could be
    // taken for a duplicate and its index would be missing from the result.
    if (c.second.size() > 0) words.Meaning(0, "run", 4, c.second, kKindMain, 1);
    words.Word().SelectMeanings();
    EXPECT_EQ(SenseIndices(words.Word()), c.expected);
  }
}

TEST_F(EnglishMeaningChoice, SelectMeaningsKeepsOneMeaningInTheAutomaticModes) {
  struct Case {
    const char* name;
    int mode;
    // Profile 7 fits the user meaning, whose equivalent is marked "+7", and lifts it over
    // "second", which would win without a profile.
    int profile;
    Texts expected;
  } cases[] = {
      {"the first with a sense", 0, -1, {"second"}},
      {"the user meaning that fits a profile", 0, 7, {"user"}},
      {"display modes keep all", 3, -1, {"first", "second", "user"}},
      // Mode 12 keeps them too, but filters the senses by the word's class.
      {"the grammar display of the most probable", 12, -1, {"second", "user"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().TrybPracy = static_cast<std::uint8_t>(c.mode);
    SelectProfile(c.profile);
    EnglishMeanings words("run/1");
    // The word is a noun and this meaning has just a verb sense, so it never gets a chosen sense.
    // Mode 0 passes on to "second", mode 12 drops it, and mode 3 still shows it.
    words.Meaning(0, "first", 4, {{"6"}});
    words.Meaning(0, "second", 4, {{"1", "bieg *2"}}, kKindMain, 1);
    words.Meaning(0, "user", 4, {{"1", "przebieg *2 +7"}}, kKindUser, 2);
    words.Word().SelectMeanings();
    EXPECT_EQ(Headwords(words.Word()), c.expected);
  }
}

// --- Translations ---

TEST_F(EnglishMeaningChoice, BuildTranslationsFromTheChosenSenses) {
  struct Case {
    const char* name;
    int mode;
    // Corresponds to DrugieZnaczenie. Switched off, the display mode loses the second meaning
    // ("ławka", "siedzisko") but keeps "rzeka", which is another sense of the first meaning.
    bool further;
    Texts expected;
  } cases[] = {
      // Two meanings: the selection of each, without collecting.
      // The automatic modes keep one meaning and its first equivalent.
      {"automatic mode", 0, true, {"bank *1"}},
      // A display mode: both meanings, their selections (everything of the
      // chosen sense), then every other sense but the redirect.
      {"display mode", 3, true, {"bank *1", "brzeg *1", "ławka *2", "siedzisko *3", "rzeka *2"}},
      {"display mode without further meanings", 3, false, {"bank *1", "brzeg *1", "rzeka *2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().TrybPracy = static_cast<std::uint8_t>(c.mode);
    Settings().DrugieZnaczenie = c.further;
    EnglishMeanings words("bank/1");
    // The "=" sense is a redirect, so "skok" must not turn up in any of the expected lists, not
    // even in the display mode that adds the remaining senses.
    words.Meaning(0, "bank", 1, {{"1", "bank *1, brzeg *1"}, {"1", "rzeka *2"}, {"=", "skok *1"}});
    words.Meaning(0, "bench", 1, {{"1", "+ ławka *2, siedzisko *3"}}, kKindMain, 1);
    // Runs first because BuildTranslations starts from the meanings left and the sense chosen in
    // each. In mode 0 this step has already cut the two meanings down to one.
    words.Word().SelectMeanings();
    words.Word().BuildTranslations();
    EXPECT_EQ(AlternativeTexts(words.Word()), c.expected);
    EXPECT_EQ(words.Word().CurrentAlternative, 0);
    EXPECT_EQ(words.Word().RenderingDone, 1);
  }
}

TEST_F(EnglishMeaningChoice, BuildTranslationsOfWordsWithoutDictionaryRenderings) {
  struct Case {
    const char* name;
    const char* row;
    const char* fields;
    const char* ready;
    // A leading "=" stands for text written as it is, while "Smith *0" keeps a code and can be
    // declined. One empty text means an alternative that prints nothing; an empty list means there
    // is no alternative at all.
    Texts expected;
    // The names at the end have an alternative and still expect -1, so this field does not tell
    // whether there are any alternatives.
    int current;
    int notInDictionary;
  } cases[] = {
      {"a ready rendering", "12./80", "", "12.", {"=12."}, 0, 1},
      // With an inflection code it is declined as an equivalent.
      {"a ready rendering to decline", "Smith/1+169", "", "Smith *0", {"Smith *0"}, 0, 1},
      {"not translated", "Word/1", "0.tr=0", "", {"=Word"}, 0, 0},
      {"no output", "the/80", "0.out=0", "", {""}, -1, 0},
      {"code 0 drops the word", "the/0", "", "", {""}, -1, 0},
      {"nothing found", "xyz/1", "", "", {}, -1, 1},
      // A name the dictionary does not know is written as it stands.
      {"a surname", "Kowalski/1+169", "", "", {"=Kowalski"}, -1, 1},
      {"a woman's first name", "Anna/1+166", "", "", {"=Anna"}, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnglishMeanings words(c.row);
    SetFields(words.Utterance(), c.fields);
    TWypSlowoEn& word = words.Word();
    word.ReadyRendering = Utf8ToEngine(c.ready);
    // Set to 1 beforehand so that the cases show which paths clear it: words not translated,
    // without output or of code 0 end with 0, while a ready rendering, an unknown word and the
    // names keep 1.
    word.NotInDictionary = 1;
    // The gender has to be there before BuildTranslations runs, as the alternative for an unknown
    // name is made in that call.
    if (word.HasFeature(feature::Surname)) word.TargetGender = 0;
    if (word.HasFeature(feature::FirstName)) word.TargetGender = 3;
    word.BuildTranslations();
    EXPECT_EQ(AlternativeTexts(word), c.expected);
    EXPECT_EQ(word.CurrentAlternative, c.current);
    EXPECT_EQ(word.NotInDictionary, c.notInDictionary);
  }
}

// A word with feature 84 ends with no meaning and no alternative unless it is a name.
TEST_F(EnglishMeaningChoice, AWordNotToBeTranslated) {
  EnglishMeanings words("Acme/1+84 Smith/1+84+169");
  words.Meaning(0, "Acme", 1, {{"1", "firma *2"}});
  // The entry would translate the name as "kowal". Feature 84 removes that meaning, and the name
  // then comes out in its own spelling instead of disappearing like "Acme".
  words.Meaning(1, "Smith", 1, {{"1", "kowal *1"}});
  words.Word(1).TargetGender = 0;
  for (int i : {0, 1}) {
    words.Word(i).SelectMeanings();
    words.Word(i).BuildTranslations();
  }
  EXPECT_EQ(words.Word(0).Meanings.Count(), 0);
  EXPECT_EQ(words.Word(0).AlternativeCount(), 0);
  EXPECT_EQ(AlternativeTexts(words.Word(1)), Texts({"=Smith"}));
}

TEST_F(EnglishMeaningChoice, ReflexiveSieAndUninflectedWords) {
  struct Case {
    const char* name;
    const char* row;
    int target;
    // The sense "81" covers both kinds of verb, which is why "się" is added just when the word is
    // marked intransitive and not transitive too. The sense "7" is intransitive already and gets
    // none.
    const char* sense;
    const char* equivalents;
    // The bar separates the lines of a single alternative, so "myć *8 | się" is one translation of
    // two words, not two translations.
    Texts expected;
  } cases[] = {
      {"intransitive \"81\"", "wash/31+53", kLangPolish, "81", "myć *8", {"myć *8 | się"}},
      {"not for German", "wash/31+53", kLangGerman, "81", "waschen *8", {"waschen *8"}},
      {"not when also transitive", "wash/31+52+53", kLangPolish, "81", "myć *8", {"myć *8"}},
      {"not for another sense", "wash/31+53", kLangPolish, "7", "myć *8", {"myć *8"}},
      {"not twice", "wash/31+53", kLangPolish, "81", "myć *8 się", {"myć *8 | się"}},
      // A verb's "się" and an adverb's words lose their codes.
      {"a verb's się", "wash/31", kLangPolish, "6", "myć *8 się *51", {"myć *8 | się"}},
      {"an adverb's words", "fast/99", kLangPolish, "5", "bardzo *5 szybko *5", {"bardzo | szybko"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnglishMeanings words(c.row, c.target);
    words.Meaning(0, "wash", 31, {{c.sense, c.equivalents}});
    // SelectMeanings is not called here, so the sense is chosen by hand; whether "się" is added
    // depends on the code of that sense.
    words.Word().Meanings.GetItem(0).SenseIndex = 0;
    words.Word().BuildTranslations();
    EXPECT_EQ(AlternativeTexts(words.Word()), c.expected);
  }
  // "się *90" ends the rendering already.
  EnglishMeanings words("wash/31+53");
  TTlumaczenie alternative;
  // Calls the step directly on a hand-made alternative, to reach a last line that still carries a
  // code. It has to be recognised as "się" all the same, so the count stays at 2.
  alternative.EquivalentLines = {std::string("myć *8"_w), std::string("się *90"_w)};
  words.Word().AddReflexiveSie(alternative);
  EXPECT_EQ(alternative.EquivalentLines.size(), 2U);
  alternative.EquivalentLines = {std::string("myć *8"_w)};
  words.Word().AddReflexiveSie(alternative);
  EXPECT_EQ(alternative.EquivalentLines.back(), "się"_w);
}

TEST_F(EnglishMeaningChoice, GovernedPrepositionFlag) {
  struct Case {
    int target;
    const char* equivalents;
    // 1 when the rendering ends in a preposition known for the target language: "na", "auf" or
    // "for", and also "do *90", where a code follows the word. The French "pour" is expected to
    // give 0.
    int flags;
  } cases[] = {
      {kLangPolish, "czekać *8 na", 1},  {kLangPolish, "czekać *8", 0}, {kLangGerman, "warten *8 auf", 1},
      {kLangEnglish, "wait *8 for", 1},  {kLangEnglish, "wait *8", 0},  {kLangFrench, "attendre *8 pour", 0},
      {kLangPolish, "iść *8 do *90", 1},
  };
  for (const Case& c : cases) {
    EnglishMeanings words("wait/31", c.target);
    words.Meaning(0, "wait", 31, {{"6", c.equivalents}});
    words.Word().BuildTranslations();
    ASSERT_EQ(words.Word().AlternativeCount(), 1) << c.equivalents;
    EXPECT_EQ(words.Word().Alternatives.GetItem(0).Flags, c.flags) << c.equivalents;
    // The flag has to reach the word as well as the alternative, so both are compared with the
    // same value.
    EXPECT_EQ(words.Word().AlternativeFlags, c.flags) << c.equivalents;
  }
}

// The grammar displays copy each alternative for every participle role and
// put an empty alternative before an auxiliary.
TEST_F(EnglishMeaningChoice, GrammarDisplayCopies) {
  struct Case {
    const char* name;
    int mode;
    const char* row;
    // Parallel lists, one entry for each alternative. For "going/41@2" the original comes first
    // with role 2 and value 0, then the four copies with roles 0, 1, 2, 3 and values 0, 30, 32,
    // 33. For "+37" the original has role 0 and value 0 itself, so the first copy repeats it and
    // four remain.
    std::vector<int> edRoles, ingRoles, values;
  } cases[] = {
      {"an -ing form", 12, "going/41@2", {0, 0, 0, 0, 0}, {2, 0, 1, 2, 3}, {0, 0, 30, 32, 33}},
      // The copy with the word's own roles and no code goes as a duplicate.
      {"a continuous main verb", 11, "going/41+37", {0, 0, 0, 0}, {0, 1, 2, 3}, {0, 30, 32, 33}},
      {"an -ed form", 11, "gone/53#1", {1, 0, 1, 2}, {0, 0, 0, 0}, {0, 0, 31, 2}},
      {"a perfect main verb", 12, "gone/53+36", {0, 1, 2}, {0, 0, 0}, {0, 31, 2}},
      {"no copies in other display modes", 3, "going/41@2", {0}, {2}, {0}},
      {"nor for other words", 12, "go/31", {0}, {0}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().TrybPracy = static_cast<std::uint8_t>(c.mode);
    EnglishMeanings words(c.row);
    words.Meaning(0, "go", 31, {{"6", "iść *8"}});
    words.Word().BuildTranslations();
    const TTlumaczenia& alternatives = words.Word().Alternatives;
    // The three expected lists are indexed by k below, so the sizes must agree before the loop
    // starts.
    ASSERT_EQ(alternatives.Count(), static_cast<int>(c.values.size()));
    for (int k = 0; k < alternatives.Count(); ++k) {
      const TTlumaczenie& a = alternatives.GetItem(k);
      EXPECT_EQ(AlternativeTexts(words.Word())[static_cast<std::size_t>(k)], "iść *8");
      EXPECT_EQ(a.EngineByte1, c.edRoles[static_cast<std::size_t>(k)]) << k;
      EXPECT_EQ(a.EngineByte2, c.ingRoles[static_cast<std::size_t>(k)]) << k;
      EXPECT_EQ(a.EngineValue, c.values[static_cast<std::size_t>(k)]) << k;
    }
  }

  // An auxiliary produces output there, behind an empty alternative.
  Settings().TrybPracy = 11;
  // Code 0 normally drops a word, as in the case "the/0" above. In mode 11 the auxiliary is shown
  // after all, with the output flag turned on by BuildTranslations.
  EnglishMeanings auxiliary("has/0+42");
  auxiliary.Meaning(0, "have", 31, {{"6", "mieć *8"}});
  auxiliary.Word().BuildTranslations();
  EXPECT_EQ(auxiliary.Word().OutputFlag, 1);
  EXPECT_EQ(AlternativeTexts(auxiliary.Word()), Texts({"", "mieć *8"}));
  // The same word is built again in another mode. The alternatives of the first run must be
  // replaced and the output flag taken back, not merely added to.
  Settings().TrybPracy = 0;
  auxiliary.Word().BuildTranslations();
  EXPECT_EQ(auxiliary.Word().OutputFlag, 0);
  EXPECT_EQ(AlternativeTexts(auxiliary.Word()), Texts({""}));
}

TEST_F(EnglishMeaningChoice, FrequentWordsAndDuplicates) {
  struct Case {
    const char* name;
    int mode;
    const char* row;
    Texts expected;
  } cases[] = {
      {"a frequent word in a simplified mode", 4, "the/80", {"ten *52"}},
      {"the same word in a display mode", 3, "the/80", {"ten *52", "tamten *52", "jakiś *52"}},
      {"a word that is not frequent", 4, "thy/80", {"ten *52", "tamten *52", "jakiś *52"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings().TrybPracy = static_cast<std::uint8_t>(c.mode);
    EnglishMeanings words(c.row);
    // "ten *52" twice: the repetition goes.
    words.Meaning(0, "the", 80, {{"56", "ten *52, tamten *52"}, {"56", "ten *52, jakiś *52"}});
    words.Word().BuildTranslations();
    EXPECT_EQ(AlternativeTexts(words.Word()), c.expected);
  }
}

// --- Helpers of the passes ---

TEST_F(EnglishMeaningChoice, IncludeFeatureSetsTheWordKind) {
  EnglishMeanings words("that/80+63");
  TWypSlowoEn& word = words.Word();
  EXPECT_EQ(word.WordClass, word_class::Determiner);
  // Z and O exclude each other: including one removes the other and switches the word class with
  // it, in both directions, so the class and the features never have to be set separately.
  word.IncludeFeature(feature::Z);
  EXPECT_EQ(word.WordClass, word_class::Pronoun);
  EXPECT_TRUE(word.HasFeature(feature::Z));
  EXPECT_FALSE(word.HasFeature(feature::O));
  word.IncludeFeature(feature::O);
  EXPECT_EQ(word.WordClass, word_class::Determiner);
  EXPECT_FALSE(word.HasFeature(feature::Z));
  // The checks come after all four calls and fix just the end state: the separate Sa and P are
  // gone, and SaP and PP stand side by side.
  word.IncludeFeature(feature::Sa);
  word.IncludeFeature(feature::P);
  word.IncludeFeature(feature::SaP);
  word.IncludeFeature(feature::PP);
  EXPECT_FALSE(word.HasFeature(feature::Sa));
  EXPECT_FALSE(word.HasFeature(feature::P));
  EXPECT_TRUE(word.HasFeature(feature::SaP) && word.HasFeature(feature::PP));
  const FeatureSet before = word.Features;
  // A number that is not accepted must leave the feature set untouched, hence the comparison with
  // the copy taken before.
  word.IncludeFeature(232);
  EXPECT_EQ(word.Features, before);
}

TEST_F(EnglishMeaningChoice, TransitivityFeaturesAndFormClass) {
  struct Case {
    const char* name;
    std::initializer_list<Sense> first, second;
    FeatureSet expected;
    // 1 stands for transitive, 2 intransitive, 3 N. Both kinds give 4 when one sense covers them
    // ("8", "81", "381") and 5 when separate senses do ("7" and "6"). Transitive with N gives 6,
    // intransitive with N gives 7.
    int formClass;
  } cases[] = {
      {"transitive", {{"6"}}, {}, {feature::T}, 1},
      {"intransitive", {{"7"}}, {}, {feature::I}, 2},
      {"both", {{"8"}}, {}, {feature::T, feature::I}, 4},
      {"both, written \"81\"", {{"1"}, {"81"}}, {}, {feature::T, feature::I}, 4},
      {"N, then intransitive", {{"82"}, {"7"}}, {}, {feature::I, feature::N}, 7},
      {"N alone", {{"82"}}, {}, {feature::N}, 3},
      {"over the meanings", {{"7"}}, {{"6"}}, {feature::T, feature::I}, 5},
      {"phrasal senses when nothing else", {{"1"}}, {{"36"}, {"382"}}, {feature::T, feature::N}, 6},
      {"phrasal of both kinds", {{"381"}}, {}, {feature::T, feature::I}, 4},
      {"phrasal intransitive, written \"307\"", {{"307"}}, {}, {feature::I}, 2},
      {"phrasal senses do not count beside plain ones", {{"6"}, {"37"}}, {}, {feature::T}, 1},
      {"no verb sense", {{"1"}}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The word starts with all three features on, so a case that expects one of them also shows
    // that the other two are taken away.
    EnglishMeanings words("run/31+52+53+54");
    words.Meaning(0, "run", 31, c.first);
    if (c.second.size() > 0) words.Meaning(0, "run", 31, c.second, kKindMain, 1);
    words.Word().SetTransitivityFeatures();
    FeatureSet got;
    for (int n : {feature::T, feature::I, feature::N})
      if (words.Word().HasFeature(n)) got.Include(n);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(words.Word().FormClass, c.formClass);
  }
  // Without meanings only the form class is cleared.
  EnglishMeanings none("run/31+52");
  // A leftover value that must be reset to 0 although there are no meanings to read; the feature
  // T, in contrast, has to survive.
  none.Word().FormClass = 5;
  none.Word().SetTransitivityFeatures();
  EXPECT_TRUE(none.Word().HasFeature(feature::T));
  EXPECT_EQ(none.Word().FormClass, 0);
}

TEST_F(EnglishMeaningChoice, SenseQueries) {
  EnglishMeanings words("run/31");
  words.Meaning(0, "run", 31, {{"51"}}, kKindUser);
  // A noun meaning with verb senses in the order "7", "6". If IsTransitiveFirst read it, the
  // answer would be false; it must go on to the next meaning, whose code is a verb's and whose
  // senses start with "6".
  words.Meaning(0, "run", 1, {{"7"}, {"6"}});
  words.Meaning(0, "run", 31, {{"6"}, {"7"}}, kKindMain, 1);
  // The reflexive sense is the last sense of the last meaning, so the search has to go through all
  // of them.
  words.Meaning(0, "run", 31, {{"1"}, {"71"}}, kKindMain, 2);
  TWypSlowoEn& word = words.Word();
  // The user meaning is passed over; the first main one is a noun meaning
  // with a verb sense first.
  EXPECT_EQ(word.FirstSenseClass(), word_class::Verb);
  EXPECT_TRUE(word.FirstSenseClassIn(ClassBit(word_class::Verb)));
  EXPECT_FALSE(word.FirstSenseClassIn(ClassBit(word_class::Preposition)));
  // The first verb meaning outside the user dictionary has "6" before "7".
  EXPECT_TRUE(word.IsTransitiveFirst());
  EXPECT_TRUE(word.HasReflexiveSense());

  EnglishMeanings other("run/31");
  other.Meaning(0, "run", 31, {{"7"}, {"6"}});
  EXPECT_FALSE(other.Word().IsTransitiveFirst());
  EXPECT_FALSE(other.Word().HasReflexiveSense());
  EXPECT_EQ(other.Word().FirstSenseClass(), word_class::Verb);
  EnglishMeanings empty("run/31");
  EXPECT_EQ(empty.Word().FirstSenseClass(), word_class::NoClass);
  // A word without meanings has the class NoClass, and that counts as a class like the others: it
  // is found in a set holding its bit and in no set without it.
  EXPECT_TRUE(empty.Word().FirstSenseClassIn(ClassBit(word_class::NoClass)));
  EXPECT_FALSE(empty.Word().FirstSenseClassIn(ClassBit(word_class::Noun)));
  EXPECT_FALSE(empty.Word().IsTransitiveFirst());
}

TEST_F(EnglishMeaningChoice, PreferSubRecordOfClass) {
  EnglishMeanings words("run/31");
  TZnaczenie& main = words.Meaning(0, "run", 31, {{"1"}, {"6"}, {"7"}, {"6", "biec *8"}});
  // Marks the noun sense at 0 as chosen, to show below that the choice follows the sub-record when
  // it moves.
  main.SenseIndex = 0;
  words.Meaning(0, "run", 31, {{"1"}, {"6"}}, kKindUser);
  TWypSlowoEn& word = words.Word();
  EXPECT_TRUE(word.PreferSubRecordOfClass(word_class::Verb));
  // The first verb sense moves from 1 to the front, and the others keep their order: 1, 6, 7, 6
  // becomes 6, 1, 7, 6. The second "6" stays at the end.
  EXPECT_EQ(SenseCodes(word, 0), Texts({"6", "1", "7", "6"}));
  EXPECT_EQ(word.Meanings.GetItem(0).SenseIndex, 1);  // still the noun sense
  EXPECT_EQ(SenseCodes(word, 1), Texts({"1", "6"}));  // user meanings stay
  EXPECT_FALSE(word.PreferSubRecordOfClass(word_class::Preposition));
}

TEST_F(EnglishMeaningChoice, ChooseMeaningForCode) {
  // Meanings: a user meaning (passed over), a noun meaning with an adjective
  // and a noun sense, a verb meaning.
  const auto fill = [](EnglishMeanings& words) {
    words.Meaning(0, "user", 31, {{"6"}}, kKindUser);
    // The first sense, "4", is an adjective's, which code 4 does not allow; the second, "1",
    // decides for the noun. The word then takes code 1 and this meaning is moved to the front.
    words.Meaning(0, "noun", 1, {{"4"}, {"1"}});
    words.Meaning(0, "verb", 31, {{"6"}}, kKindMain, 1);
  };
  struct Case {
    const char* name;
    const char* row;
    bool verbOnly;  // only the verb meaning
    int expectedCode;
    // The user meaning is passed over while a sense is looked for but can still be adopted: for
    // "runs/31" the main verb meaning settles the class, and the first meaning of that class is
    // the user's.
    const char* firstHeadword;
  } cases[] = {
      // Code 4 allows a noun: the noun sense of the first meaning decides.
      {"the first allowed sense", "runs/4", false, 1, "noun"},
      // A verb code: the verb sense; the first meaning of that class is adopted.
      {"the meaning of the sense's class", "runs/31", false, 31, "user"},
      // Code 2 allows no verb, except for a former -ing form (saved code 11).
      {"a former -ing form", "meeting/2 0.saved=11", true, 31, "verb"},
      {"otherwise a verb sense does not fit code 2", "meeting/2", true, 2, "verb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string row(c.row);
    // Splits a row such as "meeting/2 0.saved=11" into the word and the field settings. Without a
    // blank the position is npos, and the substring below is the whole row.
    const std::size_t blank = row.find(' ');
    EnglishMeanings words(row.substr(0, blank).c_str());
    if (blank != std::string::npos) SetFields(words.Utterance(), row.substr(blank + 1));
    if (c.verbOnly) {
      words.Meaning(0, "verb", 31, {{"6"}});
    } else {
      fill(words);
    }
    words.Word().ChooseMeaningForCode();
    EXPECT_EQ(words.Word().GrammarCode, c.expectedCode);
    EXPECT_EQ(EngineToUtf8(words.Word().Meanings.GetItem(0).Headword), c.firstHeadword);
  }
  // No meaning can be of the sense's class: the class's default code.
  EnglishMeanings words("runs/4");
  // The sense is a verb's but the meaning has the noun code 1, so no meaning of the class Verb
  // exists. Code and class are then set from the class itself: 31 and Verb.
  words.Meaning(0, "noun", 1, {{"6"}});
  words.Word().ChooseMeaningForCode();
  EXPECT_EQ(words.Word().GrammarCode, 31);
  EXPECT_EQ(words.Word().WordClass, word_class::Verb);
}

TEST_F(EnglishMeaningChoice, AdoptFirstMeaning) {
  EnglishMeanings words("trousers/1 somebody/82 went/52");
  TZnaczenie& noun = words.Meaning(0, "trousers", 1, {{"04"}});
  MeaningNumber(noun) = 2;
  MeaningNounFeatures(noun).Include(feature::SingularWanted);
  words.Word(0).AdoptFirstMeaning();
  EXPECT_EQ(words.Word(0).Number, 2);
  EXPECT_TRUE(words.Word(0).HasFeature(feature::SingularWanted));

  words.Meaning(1, "somebody", 82, {{"50"}});
  // Nothing here sets a gender or number on the meaning, so 0 and -1 are what the pronoun
  // "somebody" ends with by itself.
  words.Word(1).AdoptNounAttributes();
  EXPECT_EQ(words.Word(1).Gender, 0);
  EXPECT_EQ(words.Word(1).Number, -1);

  TWypSlowoEn& verb = words.Word(2);
  TZnaczenie& first = words.Meaning(2, "go", 52, {{"6"}});
  MeaningTenseCode(first) = 2;
  MeaningVerbFeatures(first).Include(feature::HAV);
  // Attributes are merged one by one over the meanings. The tense 2 of the first meaning holds
  // against the 3 here, while the person-number code 6 is taken from here because the first
  // meaning has none.
  TZnaczenie& second = words.Meaning(2, "went", 52, {{"6"}}, kKindMain, 1);
  MeaningPersonNumberCode(second) = 6;
  MeaningTenseCode(second) = 3;
  verb.AdoptVerbAttributes();
  EXPECT_EQ(verb.TenseCode, 2);
  EXPECT_EQ(verb.PersonNumberCode, 6);  // still unset after meaning 0
  EXPECT_TRUE(verb.HasFeature(feature::HAV));
  // A code set of meaning 0 keeps the later meanings' codes out.
  verb.PersonNumberCode = 0;
  // A set of codes counts as an answer of the first meaning, even though its single code is unset.
  // The 6 of the second meaning must therefore not be taken, and the 3 goes into the word's own
  // set.
  MeaningPersonNumberCodes(first).Add(static_cast<unsigned char>(3));
  verb.AdoptVerbAttributes();
  EXPECT_EQ(verb.PersonNumberCode, 0);
  EXPECT_TRUE(verb.CodeSets[0].Contains(static_cast<unsigned char>(3)));
}

}  // namespace
}  // namespace vrk
