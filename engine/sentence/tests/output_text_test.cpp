/*
 * Checks how a word turns its alternatives and dictionary meanings into output: which alternative
 * is chosen, what that choice writes to the word and its group, and how articles, capitals, glued
 * texts and group words are placed around the result. A test builds words through MeaningWords,
 * fills them with SetAlternatives or with dictionary entries, sets flags and features, and then
 * calls the method under test, because the methods read that state when they run.
 * SelectAlternative passes number and gender on to the group, OutputText also writes back to the
 * word, and FullText joins the stored output with its surroundings. The result depends as well on
 * the work mode in Settings(), which lies outside the word.
 */
#include "engine/sentence/output_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "meaning_test_support.h"

namespace vrk {
namespace {

using testing_support::AlternativeTexts;
using testing_support::Equivalent;
using testing_support::MeaningSettingsGuard;
using testing_support::MeaningWords;
using testing_support::TestWord;
using Texts = std::vector<std::string>;

// The entries used with this code mark their noun senses "#1". FirstEquivalents relies on the code
// picking those senses and passing over a "#6" sense.
constexpr int kNounCode = 65;

class OutputText : public testing::Test {
 protected:
  // gtest builds a new fixture object for each TEST_F, so this guard is constructed before the
  // test body and destroyed after it. Tests here write to Settings(), so a new test that does so
  // belongs in this fixture.
  MeaningSettingsGuard guard_;
};

// Gives a word alternatives made of lines (UTF-8), one alternative per item.
void SetAlternatives(TCustomWypSlowo& word, const std::vector<Texts>& alternatives) {
  // The old list goes first, so a test can call this again on the same word to replace its
  // alternatives rather than extend them. The word's flags, features and group are not set here; a
  // test that reuses a word must reset those itself.
  word.Alternatives.Clear();
  for (const Texts& lines : alternatives) {
    // Add returns the index of the new item, which GetItem turns into a reference. The reference
    // is fetched again for each alternative and is not kept across the next Add.
    TTlumaczenie& a = word.Alternatives.GetItem(word.Alternatives.Add());
    // Test literals are UTF-8 while the engine works on its own encoding. Without the conversion,
    // "pięć" or "ktoś" would not match what the engine looks for.
    for (const std::string& line : lines) a.EquivalentLines.push_back(Utf8ToEngine(line));
  }
}

// --- The chosen alternative ---

TEST_F(OutputText, SelectAlternativeMovesItToTheFront) {
  // Traces the order of the list: choosing 2 gives chata, dom, budynek; the handler then chooses
  // 1, which is now "dom", giving dom, chata, budynek. Indexes refer to the list as it stands at
  // the call, not to the order in which it was filled.
  MeaningWords words;
  TestWord& word = words.Word("house", 0, kNounCode);
  SetAlternatives(word, {{"dom *1"}, {"budynek *1"}, {"chata *2"}});
  TTlumaczenie& chata = word.Alternatives.GetItem(2);
  chata.Article = "a";
  chata.FurtherTexts[5] = "six";
  chata.Flags = 1;
  int events = 0;
  word.OnChange = [&](TCustomWypSlowo& changed) {
    ++events;
    changed.SelectAlternative(1);  // a handler choosing again does not recurse
  };
  // The nested choice inside the handler takes effect but raises no second event, so the counter
  // stays at 1. InChangeEvent must be back at 0 afterwards, or later choices would look as if they
  // were still inside a handler.
  word.SelectAlternative(2);
  // The handler's choice moved "dom" to the front again.
  EXPECT_EQ(events, 1);
  EXPECT_EQ(AlternativeTexts(word), Texts({"dom *1", "chata *2", "budynek *1"}));
  EXPECT_EQ(word.InChangeEvent, 0);

  word.OnChange = nullptr;
  // With no handler the choice stands: "chata" moves from 1 to 0, so CurrentAlternative is 0 and
  // not the index passed in. Its article, further texts and flags are copied to the word's own
  // fields at the same time.
  word.SelectAlternative(1);
  EXPECT_EQ(AlternativeTexts(word), Texts({"chata *2", "dom *1", "budynek *1"}));
  EXPECT_EQ(word.CurrentAlternative, 0);
  EXPECT_EQ(word.ChosenArticle, "a");
  EXPECT_EQ(word.ChosenTexts[5], "six");
  EXPECT_EQ(word.AlternativeFlags, 1);

  // The valid indexes are 0 to 2 here, so 3 is one past the end. Such a choice leaves no current
  // alternative (-1) and clears the flags; -1 gives the same result.
  word.SelectAlternative(3);
  EXPECT_EQ(word.CurrentAlternative, -1);
  EXPECT_EQ(word.AlternativeFlags, 0);
  word.SelectAlternative(-1);
  EXPECT_EQ(word.CurrentAlternative, -1);
}

// Number and gender come from the codes on the alternative's lines. Lines are tried in order until
// one gives a gender: "bardzo *6" and "stary *5" give none, so "dom *1" supplies 1. A verb line
// ends the search, so "dom *1" after "padać *9" is not reached, but the word's own TargetGender is
// then used if it is set. SingularWanted turns number 0 into 1.
TEST_F(OutputText, PolishHeadGivesItsGroupNumberAndGender) {
  struct Case {
    const char* name;
    Texts lines;
    std::vector<int> features;
    int wordTargetGender;
    int number, gender;  // of the group afterwards; it starts as 0 and -1
  } cases[] = {
      {"plural noun", {"dzieci *4"}, {}, -1, 2, 1},
      {"feminine noun", {"chata *2"}, {}, -1, 0, 3},
      {"singular wanted", {"chata *2"}, {feature::SingularWanted}, -1, 1, 3},
      {"pronoun to", {"to *51"}, {}, -1, 0, 4},
      {"to without a code", {"to"}, {feature::SingularWanted}, -1, 1, 4},
      {"the first line with a gender", {"bardzo *6", "stary *5", "dom *1"}, {}, -1, 0, 1},
      {"verb of a neuter word", {"padać *9"}, {}, 4, 0, 4},
      {"verb stops the search", {"padać *9", "dom *1"}, {}, -1, 0, -1},
      {"nothing", {"hej"}, {}, -1, 0, -1},
  };
  MeaningWords words;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWord& word = words.Word("x", 0, kNounCode);
    // A fresh group per case, so the expected 0 and -1 mean that the choice left the group's
    // starting values alone.
    TCustomWypGrupa group(&words.List);
    word.SetGroup(&group);
    word.IncludeFeature(feature::GroupHead);
    for (int f : c.features) word.IncludeFeature(f);
    // Must be set before SelectAlternative, which reads it for a verb line: with 4 the group gets
    // gender 4, with -1 it keeps -1.
    word.TargetGender = c.wordTargetGender;
    SetAlternatives(word, {c.lines});
    word.SelectAlternative(0);
    EXPECT_EQ(group.TargetNumber, c.number);
    EXPECT_EQ(group.TargetGender, c.gender);
  }

  // Not a head, or in no group: the group is left alone.
  TestWord& word = words.Word("x", 0, kNounCode);
  TCustomWypGrupa group(&words.List);
  word.SetGroup(&group);
  SetAlternatives(word, {{"dzieci *4"}});
  word.SelectAlternative(0);
  EXPECT_EQ(group.TargetNumber, 0);
  word.IncludeFeature(feature::GroupHead);
  // NoGroup() is an object owned by the list, not a null pointer, so a head without a group could
  // write to it by mistake. Its number must stay 0 even though "dzieci *4" would give 2.
  word.SetGroup(&words.List.NoGroup());
  word.SelectAlternative(0);
  EXPECT_EQ(words.List.NoGroup().TargetNumber, 0);
}

// Follows one group through several choices of its head. The group's values from before the head's
// choice are remembered and restored when a later alternative gives none, so number and gender
// from an earlier choice do not linger.
TEST_F(OutputText, AnotherHeadAlternativeKeepsTheGroupConsistent) {
  MeaningWords words;
  TestWord& word = words.Word("children", 0, kNounCode);
  TCustomWypGrupa group(&words.List);
  group.TargetNumber = 1;  // set by a rule before the translations
  word.SetGroup(&group);
  word.IncludeFeature(feature::GroupHead);
  SetAlternatives(word, {{"dzieci *4"}, {"ktoś"}, {"chata *2"}});
  word.SelectAlternative(0);
  EXPECT_EQ(group.TargetNumber, 2);
  EXPECT_EQ(group.TargetGender, 1);
  // The front end switches to an alternative that gives no number or gender:
  // the group has what it had before the head chose.
  word.SelectAlternative(1);  // "ktoś"
  EXPECT_EQ(group.TargetNumber, 1);
  EXPECT_EQ(group.TargetGender, -1);
  // The list becomes chata, ktoś, dzieci. The number is 0, which is what "chata *2" gives, and not
  // the remembered 1.
  word.SelectAlternative(2);  // "chata"
  EXPECT_EQ(group.TargetNumber, 0);
  EXPECT_EQ(group.TargetGender, 3);
  // A rule writes the group afterwards: what the group then holds is what
  // the next choices fall back to.
  group.TargetNumber = 2;
  word.SelectAlternative(2);  // "dzieci"
  EXPECT_EQ(AlternativeTexts(word), Texts({"dzieci *4", "chata *2", "ktoś"}));
  EXPECT_EQ(group.TargetNumber, 2);
  EXPECT_EQ(group.TargetGender, 1);
  word.SelectAlternative(2);  // "ktoś"
  EXPECT_EQ(group.TargetNumber, 2);
  EXPECT_EQ(group.TargetGender, 3);
}

// The expected value is 1 for the genitive plural and 0 when no agreement applies. The first case
// shows the order of sources: the text "5" decides, although the alternative "dwa" would ask for
// another form. With the text "x" there is no value to read, so "pięć" in the alternative decides.
// A group that is not a noun group, a year or NoNumeralAgreement each switch the agreement off.
TEST_F(OutputText, NumeralAgreement) {
  MeaningWords words;
  struct Case {
    const char* name;
    const char* token;
    int wordClass;
    std::vector<int> features;
    int groupClass;
    const char* line;
    int expected;
  } cases[] = {
      // "pięć" (5) imposes the genitive plural, "dwa" the count form.
      {"value of the text", "5", word_class::Numeral, {}, group_class::Noun, "dwa *53", 1},
      {"value of the alternative", "x", word_class::Numeral, {}, group_class::Noun, "pięć *53", 1},
      {"numeral-like word", "x", 0, {feature::NumeralLike}, group_class::Noun, "pięć *53", 1},
      {"an adverb", "x", word_class::Adverb, {}, group_class::Noun, "pięć *53", 1},
      {"not in a noun group", "x", word_class::Numeral, {}, group_class::Verb, "pięć *53", 0},
      {"a year", "x", word_class::Numeral, {feature::Year}, group_class::Noun, "pięć *53", 0},
      {"excluded", "x", word_class::Numeral, {feature::NoNumeralAgreement}, group_class::Noun, "pięć *53", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWord& word = words.Word(c.token, c.wordClass, 1);
    for (int f : c.features) word.IncludeFeature(f);
    TCustomWypGrupa group(&words.List);
    // The group class is stored in one byte, hence the cast from the table's int. It must be set
    // before the choice, since the same word in a verb group gets 0.
    group.GroupClass = static_cast<std::uint8_t>(c.groupClass);
    word.SetGroup(&group);
    SetAlternatives(word, {{c.line}});
    word.SelectAlternative(0);
    EXPECT_EQ(word.NumeralAgreement, c.expected);
  }
}

// For a German target the choice also fills HeadNumber and HeadGender. They match the group's
// values when the alternative has one line; with "alte *7" and "Frau *2" the group still gets
// gender 2 but HeadGender stays -1. Gender numbers depend on the target: code 2 gives 2 here,
// while "chata *2" gives 3 for Polish.
TEST_F(OutputText, OtherTargetsSetTheHeadNumberAndGender) {
  struct Case {
    const char* name;
    int target;
    Texts lines;
    int number, gender, headNumber, headGender;
  } cases[] = {
      {"German wir", kLangGerman, {"wir *60"}, 2, -1, 2, -1},
      {"German polite Sie", kLangGerman, {"Sie *60b"}, 2, -1, 2, -1},
      {"German sie of another code", kLangGerman, {"sie *60"}, 0, -1, 0, -1},
      {"German noun", kLangGerman, {"Frau *2"}, 0, 2, 0, 2},
      {"German plural noun", kLangGerman, {"Leute *0"}, 2, 4, 2, 4},
      {"two lines", kLangGerman, {"alte *7", "Frau *2"}, 0, 2, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The target language is fixed when MeaningWords is constructed, so each case needs its own.
    MeaningWords words(kLangEnglish, c.target);
    TestWord& word = words.Word("x", 0, kNounCode);
    TCustomWypGrupa group(&words.List);
    word.SetGroup(&group);
    word.IncludeFeature(feature::GroupHead);
    SetAlternatives(word, {c.lines});
    word.SelectAlternative(0);
    EXPECT_EQ(group.TargetNumber, c.number);
    EXPECT_EQ(group.TargetGender, c.gender);
    EXPECT_EQ(group.HeadNumber, c.headNumber);
    EXPECT_EQ(group.HeadGender, c.headGender);
  }
}

TEST_F(OutputText, AlternativeQueries) {
  MeaningWords words;
  TestWord& word = words.Word("x", 0, kNounCode);
  SetAlternatives(word, {{"dom *1"}});
  word.Alternatives.GetItem(0).QualifierText = "(pot.)";
  EXPECT_EQ(word.AlternativeCount(), 1);
  // HasAlternatives asks whether there is something to choose from, so one alternative is not
  // enough. Clearing TranslateFlag turns the answer to false even with two in the list.
  EXPECT_FALSE(word.HasAlternatives());
  EXPECT_EQ(word.AlternativeQualifiers(0), "(pot.)");
  // Index 1 is one past the end of a list of one; the answer is an empty text, not a failure.
  EXPECT_EQ(word.AlternativeQualifiers(1), "");
  SetAlternatives(word, {{"dom *1"}, {"chata *2"}});
  EXPECT_TRUE(word.HasAlternatives());
  word.TranslateFlag = 0;
  EXPECT_FALSE(word.HasAlternatives());

  // The rows run from the strongest flag to the weakest. All capitals gives 0 whatever else is
  // set, every word capitalised gives 3 even with a source capital, a source or an initial capital
  // alone gives 1, and no flag gives 2.
  struct Case {
    int allCapitals, everyWord, sourceCapital, initialCapital, expected;
  } styles[] = {{1, 1, 1, 1, 0}, {0, 1, 1, 0, 3}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}, {0, 0, 0, 0, 2}};
  for (const auto& s : styles) {
    word.AllCapitals = static_cast<std::uint8_t>(s.allCapitals);
    word.EveryWordCapitalised = static_cast<std::uint8_t>(s.everyWord);
    word.SourceCapital = static_cast<std::uint8_t>(s.sourceCapital);
    word.InitialCapital = static_cast<std::uint8_t>(s.initialCapital);
    EXPECT_EQ(word.CapitalisationStyle(), s.expected) << s.allCapitals << s.everyWord << s.sourceCapital;
  }
}

// --- Equivalent queries ---

TEST_F(OutputText, FirstEquivalents) {
  // Meaning 0 is a user entry, 1 has only a verb sense and 2 has the noun sense. FirstEquivalent
  // passes over the first two, and in the third it takes the part marked "+" rather than the
  // earlier "bank". The codes *1 and *2 are removed from the result.
  MeaningWords words;
  TestWord& word = words.Word("bank", 0, kNounCode);
  words.Meaning(word, "bank_#1 mój bank *1", kNounCode, 'd', kKindUser);
  words.Meaning(word, "bank_#6 polegać *9", kNounCode);  // no sense for a noun
  words.Meaning(word, "bank_#1 bank *1, + brzeg *1 rzeki *2", kNounCode);
  EXPECT_EQ(EngineToUtf8(word.FirstEquivalent(false)), "brzeg rzeki");
  // Only the first dictionary meaning: its (empty) answer.
  EXPECT_EQ(word.FirstEquivalent(true), "");
  // This query returns the code instead of the text: the first argument decides whether the star
  // is kept, the second is a set of classes. No selected sense has a verb code, so the last call
  // gives an empty text.
  EXPECT_EQ(word.FirstEquivalentOfClass(false, ClassBit(word_class::Noun), false), "1");
  EXPECT_EQ(word.FirstEquivalentOfClass(true, ClassBit(word_class::Noun), false), "*1");
  EXPECT_EQ(word.FirstEquivalentOfClass(false, ClassBit(word_class::Any), false), "1");
  EXPECT_EQ(word.FirstEquivalentOfClass(false, ClassBit(word_class::Verb), false), "");

  // Without a usable sense: equivalent 0 of sub-record 0 of the first
  // dictionary meaning; without one the working text.
  word.Meanings.Delete(2);
  EXPECT_EQ(EngineToUtf8(word.FirstEquivalent(false)), "polegać");
  word.Meanings.Delete(1);
  EXPECT_EQ(word.FirstEquivalent(false), "bank");

  // A ready rendering goes before the meanings and comes back unchanged, code included. The next
  // steps show what outranks it: without TranslateFlag the working text is returned, and without
  // OutputFlag nothing is.
  word.ReadyRendering = "dwa *53";
  EXPECT_EQ(word.FirstEquivalent(false), "dwa *53");
  word.TranslateFlag = 0;
  EXPECT_EQ(word.FirstEquivalent(false), "bank");
  word.OutputFlag = 0;
  EXPECT_EQ(word.FirstEquivalent(false), "");

  // The search for a class ends after the first meaning for an English target;
  // the marks after a code are cut on request.
  for (int target : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(target);
    MeaningWords other(kLangPolish, target);
    TestWord& w = other.Word("x", 0, 1);
    other.Meaning(w, "x_#0 a", 1);
    other.Meaning(w, "y_#0 b", 1);
    // The empty code makes the first meaning give no answer, so the result shows whether the
    // search goes on to the second.
    Equivalent(w, 0, 0, 0).Codes = {""};
    // The hex escape ends at 86 because "x" is not a hex digit, so the code is a star, 9, the byte
    // 0x86 and an "x". Cutting the marks leaves "9".
    Equivalent(w, 1, 0, 0).Codes = {"*9\x86x"};
    EXPECT_EQ(w.FirstEquivalentOfClass(false, ClassBit(word_class::Any), true), target == kLangPolish ? "9" : "");
    EXPECT_EQ(w.FirstEquivalentOfClass(false, ClassBit(word_class::Any), false),
              target == kLangPolish ? "9\x86x" : "");
  }
}

// In the entry, "$on:od2" says that the source preposition "on" is rendered by "od" with case 2.
// The preposition argument is both input and output, so a caller must set it again before each
// search.
TEST_F(OutputText, Governments) {
  MeaningWords words;
  TestWord& word = words.Word("depend", word_class::Verb, 53);
  words.Meaning(word, "depend_#6 zależeć *9 $on:od2", 53);
  const TTransSlownikRekcje& items = Equivalent(word, 0, 0, 0).Government;
  ASSERT_EQ(items.Count(), 1);

  std::string preposition = "on";
  int caseNumber = 0;
  EXPECT_TRUE(FindGovernment(items, preposition, caseNumber));
  EXPECT_EQ(preposition, "od");
  EXPECT_EQ(caseNumber, 2);
  preposition = "at";
  // A failed search keeps the caller's "at" but sets the case number to -1, so the 2 from the
  // search before cannot be taken for a result.
  EXPECT_FALSE(FindGovernment(items, preposition, caseNumber));
  EXPECT_EQ(preposition, "at");
  EXPECT_EQ(caseNumber, -1);

  preposition = "on";
  EXPECT_TRUE(word.GovernmentOfFirstSense(preposition, caseNumber));
  EXPECT_EQ(preposition, "od");
  EXPECT_EQ(word.FirstGovernmentCode(), 2);
}

// A government may name a preposition, a case or both. A matching preposition is enough, so "o" is
// found even with letter 2. Without a preposition a letter must match: "$4:to0" answers to "D",
// the fourth letter, and to the "4" in "4D", but not to "2".
TEST_F(OutputText, GovernmentForCaseLetters) {
  MeaningWords words(kLangPolish, kLangEnglish);
  TestWord& word = words.Word("mówić", word_class::Verb, 9);
  words.Meaning(word, "mówić_#9 speak $o6:about0, talk $4:to0, say $:that", 9);
  const auto& gov = [&](int i) -> const TTransSlownikRekcje& { return Equivalent(word, 0, 0, i).Government; };
  struct Case {
    const char* name;
    int item;
    const char* preposition;
    const char* letters;
    bool found;
    const char* result;
  } cases[] = {
      {"letter of the preposition", 0, "o", "6", true, "about"},
      {"preposition alone", 0, "o", "2", true, "about"},
      {"plural letter counts as its case", 1, "", "D", true, "to"},
      {"letters 4D", 1, "", "4D", true, "to"},
      {"no letter without a preposition", 1, "", "2", false, ""},
      {"another preposition", 0, "na", "6", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string preposition = Utf8ToEngine(c.preposition);
    int caseNumber = 7;
    EXPECT_EQ(FindGovernmentForCase(gov(c.item), preposition, caseNumber, c.letters), c.found);
    // Unlike FindGovernment, a failed search here empties the preposition: "na" comes back as "".
    // A caller that needs the original must keep a copy.
    EXPECT_EQ(preposition, c.result);
  }
  std::string preposition;
  int caseNumber = 0;
  // The first selected equivalent governs "about" for "o" in case 6, nothing for case 4.
  preposition = "o";
  // "F" is the sixth letter, so it stands for case 6, as in "$o6:about0". The case number returned
  // is the 0 written after "about".
  EXPECT_TRUE(word.GovernmentOfFirstSenseEx(preposition, caseNumber, "F"));
  EXPECT_EQ(preposition, "about");
  EXPECT_EQ(caseNumber, 0);
  preposition = "";
  // "talk $4:to0" would match, but it belongs to the second equivalent and only the first one,
  // "speak", is asked.
  EXPECT_FALSE(word.GovernmentOfFirstSenseEx(preposition, caseNumber, "D"));
  EXPECT_EQ(preposition, "");
  EXPECT_EQ(caseNumber, -1);
}

// Number and gender are worked out from the first meaning's entry when the word has none of its
// own. A prepositional attribute does not count, so "dom *1 z *75 ogrodem *1" takes its gender
// from "dom". "pływanie" has no code, and its ending alone gives 4.
TEST_F(OutputText, TargetNumberAndGender) {
  struct Case {
    const char* name;
    const char* entry;
    int kind;
    int number, gender;
  } cases[] = {
      {"a noun group with a prepositional attribute", "x_#1 dom *1 z *75 ogrodem *1", kKindMain, 0, 1},
      {"the last word", "x_#1 stary *5 dom *1", kKindMain, 0, 1},
      {"plural", "x_#1 dzieci *4", kKindMain, 2, 1},
      {"verbal noun ending", "x_#1 pływanie", kKindMain, 0, 4},
      {"nothing", "x_#1 hej", kKindMain, 0, -1},
      {"user entry", "x_##1 (PODSUINFO cm:0 kwal: formy:-1 kwalodm:2 ) chata (ZNACZSUINFO cm:0 kwal: formy:-1 kwalodm:2 )",
       kKindUser, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeaningWords words(kLangEnglish, kLangPolish, c.kind);
    TestWord& word = words.Word("x", 0, kNounCode);
    words.Meaning(word, c.entry, kNounCode, '2', c.kind);
    // -5 is a value no case expects, so an output that the call does not write shows up as a
    // failure.
    int number = -5;
    int gender = -5;
    word.TargetNumberAndGender(number, gender);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(gender, c.gender);
    EXPECT_EQ(word.GetTargetGender(), c.gender);
    // Values stored on the word go before those derived from the entry. Gender 2 is expected by no
    // row above, so the getter cannot pass by deriving it again.
    word.TargetGender = 2;
    word.TargetNumber = 1;
    EXPECT_EQ(word.GetTargetGender(), 2);
    EXPECT_EQ(word.GetTargetNumber(), 1);
  }
}

TEST_F(OutputText, FirstEntryRemark) {
  MeaningWords words;
  TestWord& word = words.Word("x", 0, kNounCode);
  words.Meaning(word, "x_#1 dom *1", kNounCode);
  EXPECT_EQ(word.FirstEntryRemark(), "");
  // The first entry has no remark, so the "14" shows that the search moves on to the second.
  words.Meaning(word, "y_#1 chata *2", kNounCode).MutableEntry().BodyMarkerValue = "14";
  EXPECT_EQ(word.FirstEntryRemark(), "14");  // English codes need no completion
}


// --- The output text ---

TEST_F(OutputText, AllRenderingsOrOneAlternative) {
  MeaningWords words;
  TestWord& word = words.Word("house", 0, kNounCode);
  SetAlternatives(word, {{"dom *1"}, {"Dom *1"}, {"budynek *1"}});
  // In mode 0 the remaining renderings follow the first in braces and the index does not pick one.
  // "Dom" is left out because it differs from "dom" only in its capital.
  Settings().TrybPracy = 0;
  EXPECT_EQ(word.OutputText(0), "dom {budynek}");
  SetAlternatives(word, {{"dom *1"}});
  EXPECT_EQ(word.OutputText(0), "dom");
  SetAlternatives(word, {{"dom *1"}, {"Dom *1"}, {"budynek *1"}});
  // In mode 3 the index picks a single rendering, and "Dom" is written as it stands, since nothing
  // is compared.
  Settings().TrybPracy = 3;
  EXPECT_EQ(word.OutputText(1), "Dom");
  EXPECT_EQ(word.OutputText(2), "budynek");
  // An index that names no alternative: the rendering writes the working text.
  EXPECT_EQ(word.OutputText(5), "house");
  // Without alternatives the working text.
  word.Alternatives.Clear();
  EXPECT_EQ(word.OutputText(0), "house");
}

// OutputFlag 0 suppresses "dom" in every row. The one text that still appears is a blank, for a
// hyphen that is a split part and not marked as literal: there the blank keeps the two halves
// apart.
TEST_F(OutputText, HiddenWords) {
  MeaningWords words;
  struct Case {
    const char* text;
    std::vector<int> features;
    const char* expected;
  } cases[] = {
      {"-", {feature::SplitPart}, " "},
      {"-", {feature::SplitPart, feature::LiteralHyphen}, ""},
      {"-", {}, ""},
      {"x", {feature::SplitPart}, ""},
  };
  for (const Case& c : cases) {
    TestWord& word = words.Word(c.text, 0, kNounCode);
    word.SetWorkText(c.text);
    for (int f : c.features) word.IncludeFeature(f);
    word.OutputFlag = 0;
    SetAlternatives(word, {{"dom *1"}});
    EXPECT_EQ(word.OutputText(0), c.expected) << c.text << " " << c.features.size();
  }
}

TEST_F(OutputText, ArticlesDecorationAndCapitals) {
  // One alternative per word in mode 3 keeps braces out, so each row shows a single effect.
  Settings().TrybPracy = 3;
  struct Case {
    const char* name;
    int target;
    const char* rendering;
    const char* article;
    const char* gluedPrefix;
    const char* gluedSuffix;
    const char* leadingText;
    int sourceCapital, everyWord, allCapitals;
    const char* prefixWords;
    const char* expected;
  } cases[] = {
      {"plain", kLangPolish, "dom", "", "", "", "", 0, 0, 0, "", "dom"},
      {"Italian article before s and a consonant", kLangItalian, "studente", "il", "", "", "", 0, 0, 0, "",
       "lo studente"},
      {"elided article", kLangItalian, "amico", "l'", "", "", "", 0, 0, 0, "", "l'amico"},
      {"article of another target unchanged", kLangPolish, "studente", "il", "", "", "", 0, 0, 0, "", "il studente"},
      {"glued texts get their blanks", kLangPolish, "dom", "", "mój", "stary", "", 0, 0, 0, "", "mój dom stary"},
      {"glued texts with a hyphen", kLangPolish, "dom", "", "pół-", "-u", "", 0, 0, 0, "", "pół-dom-u"},
      {"leading text", kLangPolish, "dom", "", "", "", "a", 0, 0, 0, "", "a dom"},
      {"source capital", kLangPolish, "dom", "", "", "", "", 1, 0, 0, "", "Dom"},
      {"source capital after prefix words", kLangPolish, "dom", "", "", "", "", 1, 0, 0, "w ", "dom"},
      {"every word", kLangPolish, "stary dom", "", "", "", "", 0, 1, 0, "", "Stary Dom"},
      {"all capitals", kLangPolish, "stary dom", "", "", "", "", 0, 0, 1, "", "STARY DOM"},
      {"a capital stays", kLangPolish, "Londyn", "", "", "", "", 1, 0, 0, "", "Londyn"},
  };
  // Blanks are added around the article and glued texts only where needed: "l'" joins directly and
  // a hyphen suppresses the blank, so "pół-", "dom" and "-u" give "pół-dom-u". With prefix words
  // present, a source capital does not reach "dom", because the prefix opens the sentence.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeaningWords words(kLangEnglish, c.target);
    TestWord& word = words.Word("x", 0, kNounCode);
    SetAlternatives(word, {{c.rendering}});
    word.Alternatives.GetItem(0).Article = Utf8ToEngine(c.article);
    word.GluedPrefix = Utf8ToEngine(c.gluedPrefix);
    word.GluedSuffix = Utf8ToEngine(c.gluedSuffix);
    word.LeadingText = c.leadingText;
    word.SourceCapital = static_cast<std::uint8_t>(c.sourceCapital);
    word.EveryWordCapitalised = static_cast<std::uint8_t>(c.everyWord);
    word.AllCapitals = static_cast<std::uint8_t>(c.allCapitals);
    word.PrefixWords = c.prefixWords;
    EXPECT_EQ(EngineToUtf8(word.OutputText(0)), c.expected);
  }
  // The article of the modes that show every rendering is the chosen one
  // (the rendering copies the current alternative's article onto the word).
  Settings().TrybPracy = 0;
  MeaningWords words(kLangEnglish, kLangItalian);
  TestWord& word = words.Word("x", 0, kNounCode);
  SetAlternatives(word, {{"zio"}, {"nipote"}});
  word.Alternatives.GetItem(0).Article = "il";
  word.Alternatives.GetItem(1).Article = "la";
  // "il" is written as "lo" before "zio", but ChosenArticle still holds "il": the adjustment is
  // made in the text, not on the word. The article "la" of the second rendering does not appear in
  // the braces.
  EXPECT_EQ(word.OutputText(0), "lo zio {nipote}");
  EXPECT_EQ(word.ChosenArticle, "il");
}

// The sentence's capital goes to the prefix words when a word has them: they
// open the sentence ("there was no time" for a dropped "Nie").
TEST_F(OutputText, TheSentenceCapitalGoesToThePrefixWords) {
  const struct {
    const char* name;
    int sourceCapital, allCapitals, output;
    const char* prefixWords;
    const char* expectedPrefix;
    const char* expectedText;
  } cases[] = {
      {"sentence start", 1, 0, 1, "there ", "There ", "was"},
      {"a hidden word's prefix words", 1, 0, 0, "there ", "There ", ""},
      {"not at the sentence start", 0, 0, 1, "there ", "there ", "was"},
      {"a prefix that opens with a comma", 1, 0, 1, ", że ", ", że ", "was"},
      {"all capitals leave the prefix words", 1, 1, 1, "there ", "there ", "WAS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MeaningWords words(kLangPolish, kLangEnglish);
    TestWord& word = words.Word("x", 0, kNounCode);
    SetAlternatives(word, {{"was"}});
    word.SourceCapital = static_cast<std::uint8_t>(c.sourceCapital);
    word.AllCapitals = static_cast<std::uint8_t>(c.allCapitals);
    word.OutputFlag = static_cast<std::uint8_t>(c.output);
    word.PrefixWords = Utf8ToEngine(c.prefixWords);
    // This call must come before the check of PrefixWords, because OutputText itself puts the
    // capital there, also when the word is hidden and its text is empty. A prefix that begins with
    // a comma gets none, and the capital does not move on to "was".
    EXPECT_EQ(EngineToUtf8(word.OutputText(0)), c.expectedText);
    EXPECT_EQ(EngineToUtf8(word.PrefixWords), c.expectedPrefix);
  }
}

TEST_F(OutputText, GroupLeadAndTrailWords) {
  MeaningWords words;
  TestWord& first = words.Word("the", 0, kNounCode);
  TestWord& second = words.Word("old", 0, kNounCode);
  TestWord& third = words.Word("house", 0, kNounCode);
  TCustomWypGrupa group(&words.List);
  group.First = 0;
  group.Last = 2;
  group.LeadingWords = {"do", "tego"};
  group.TrailingWords = {"tam"};
  for (TestWord* w : {&first, &second, &third}) {
    w->SetGroup(&group);
    // Each word is rendered by its own source text, so anything extra in the output comes from the
    // group.
    SetAlternatives(*w, {{EngineToUtf8(w->Text)}});
  }
  first.OutputFlag = 0;  // "the" is not written
  EXPECT_EQ(first.OutputText(0), "");
  EXPECT_EQ(first.PrefixWords, "");  // a hidden word of a longer group gets nothing
  // The leading words go to the first word that is written, here index 1, since index 0 is hidden.
  // Without this shift "do tego" would be lost together with "the".
  EXPECT_EQ(second.OutputText(0), "do tego old");
  EXPECT_EQ(second.GroupLeadText, "do tego");
  EXPECT_EQ(third.OutputText(0), "house tam");
  EXPECT_EQ(third.GroupTrailText, "tam");

  // A hidden word alone in its group writes them as its prefix and suffix words.
  TCustomWypGrupa alone(&words.List);
  // First and Last are word indexes in the list, and 0 is the index of "the". When both are equal
  // there is no other word to carry the group's words.
  alone.First = alone.Last = 0;
  alone.LeadingWords = {"do"};
  alone.TrailingWords = {"tam"};
  first.SetGroup(&alone);
  EXPECT_EQ(first.OutputText(0), "");
  EXPECT_EQ(first.PrefixWords, "do ");
  EXPECT_EQ(first.SuffixWords, " tam");
  // The pieces are "do ", an empty output, " tam" and the after text, which explains the two
  // blanks in the middle.
  EXPECT_EQ(first.FullText(), "do  tam ");  // the word's after text is " "
}

TEST_F(OutputText, ReferencedWordsAndFullText) {
  MeaningWords words;
  TestWord& a = words.Word("a", 0, kNounCode);
  TestWord& b = words.Word("b", 0, kNounCode);
  SetAlternatives(a, {{"dom *1"}});
  SetAlternatives(b, {{"chata *2"}});
  a.ReferencedWord = 1;
  EXPECT_EQ(a.CurrentOutputText(), "dom (chata)");
  // A reference round a chain is not followed again; one to itself is ignored.
  b.ReferencedWord = 0;
  EXPECT_EQ(a.CurrentOutputText(), "dom (chata)");
  EXPECT_EQ(b.CurrentOutputText(), "chata (dom)");
  b.ReferencedWord = 1;
  EXPECT_EQ(b.CurrentOutputText(), "chata");
  // The list has two words, so 7 names none, and the reference is ignored like one to the word
  // itself.
  b.ReferencedWord = 7;
  EXPECT_EQ(b.CurrentOutputText(), "chata");

  // Cleared so that "(chata)" does not mix into the texts below.
  a.ReferencedWord = -1;
  words.List.BeforeAfter(0).Before = "\"";
  words.List.BeforeAfter(0).After = ", ";
  // The order in the full text is before text, prefix words, inner prefix, stored output, inner
  // suffix, suffix words, after text. The stored output is still empty, which leaves "[]" at
  // first.
  a.PrefixWords = "w ";
  a.InnerPrefix = "[";
  a.InnerSuffix = "]";
  a.SuffixWords = " tym";
  // The full text writes the stored output text, not a fresh one.
  EXPECT_EQ(a.FullText(), "\"w [] tym, ");
  a.UpdateOutputText();
  EXPECT_EQ(a.FullText(), "\"w [dom] tym, ");
  // The text put here by hand stays in use until UpdateOutputText runs again, so changing
  // alternatives alone does not alter FullText.
  a.StoredOutputText = "domek";
  EXPECT_EQ(a.FullText(), "\"w [domek] tym, ");
  SetAlternatives(a, {{"dom *1"}, {"chata *2"}});
  Settings().TrybPracy = 3;
  // Renders alternative 1 afresh and puts it where the stored text would stand, so "domek" does
  // not appear while the surrounding pieces stay.
  EXPECT_EQ(a.FullTextOfAlternative(1), "\"w [chata] tym, ");
}

// A word left in Polish is recognised by letters that the target does not share. "ń" says nothing
// for Spanish but "ę" does, so the first gives Spanish and the second Polish. A source other than
// Polish, or Russian as the target, keeps the target language whatever the letters.
TEST_F(OutputText, OutputLanguageOfAPolishSource) {
  struct Case {
    int source, target;
    const char* rendering;
    int expected;
  } cases[] = {
      {kLangPolish, kLangEnglish, "Łódź", kLangPolish},
      {kLangPolish, kLangEnglish, "house", kLangEnglish},
      {kLangPolish, kLangGerman, "żółw", kLangPolish},
      {kLangPolish, kLangFrench, "ś", kLangFrench},  // 156 is not a Polish-only letter for French
      {kLangPolish, kLangFrench, "ł", kLangPolish},
      {kLangPolish, kLangSpanish, "ń", kLangSpanish},
      {kLangPolish, kLangSpanish, "ę", kLangPolish},
      {kLangEnglish, kLangGerman, "żółw", kLangGerman},  // only a Polish source
      {kLangPolish, kLangRussian, "ł", kLangRussian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rendering);
    MeaningWords words(c.source, c.target);
    TestWord& word = words.Word("x", 0, 1);
    SetAlternatives(word, {{c.rendering}});
    // Sets both the stored text and OutputLanguage, so it must run before either is checked.
    word.UpdateOutputText();
    EXPECT_EQ(EngineToUtf8(word.StoredOutputText), c.rendering);
    EXPECT_EQ(word.OutputLanguage, c.expected);
  }
}

}  // namespace
}  // namespace vrk
