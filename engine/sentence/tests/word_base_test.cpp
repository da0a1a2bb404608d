/*
 * Checks how a word object takes on text, is looked up, and picks and adopts one of its meanings.
 * Words built directly on a list stay outside it and suit tests of single setters, while words
 * made with the list's Add get a position and run a look-up against the Known map, which plays the
 * dictionary. The language pair comes from the list and changes how the same text or code is
 * treated. Most meanings are attached by hand, so that their order, codes and classes are exact.
 * Settings and the edition record are shared by the whole process, so a test that changes them has
 * to put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "word_test_support.h"

namespace vrk {
namespace {

using testing_support::TestWord;
using testing_support::TestWordList;

// Adds a meaning with a headword, code, class and mark.
TZnaczenie& AddMeaning(TCustomWypSlowo& word, const std::string& headword, int code, int wordClass,
                       int mark = kNormalPriority, int kind = kKindMain) {
  // The headword is written to both the meaning and its entry, so code reading either one sees the
  // same text. The reference is returned so that a caller can go on to set a Tag or add senses.
  TZnaczenie& m = word.Meanings.GetItem(word.Meanings.Add());
  m.Headword = headword;
  m.MutableEntry().Headword = headword;
  m.GrammarCode = code;
  m.WordClass = static_cast<std::uint8_t>(wordClass);
  m.PriorityMark = mark;
  m.DictionaryKind = static_cast<std::uint8_t>(kind);
  return m;
}

// Senses keep the order in which they are added, and ClassPreferenceAndDropping relies on that. In
// these tests the code text "6" stands for a verb sense and "1" for a noun sense.
void AddSense(TZnaczenie& m, const std::string& code) {
  m.MutableEntry().Subrecords.Items.push_back(std::make_unique<TTransSlownikPodrekord>());
  m.MutableEntry().Subrecords.Items.back()->Code = code;
}

// Reads the headwords in their present order, so one comparison shows both which meanings are left
// and how they were reordered.
std::vector<std::string> Headwords(TCustomWypSlowo& word) {
  std::vector<std::string> words;
  for (int i = 0; i < word.Meanings.Count(); ++i) words.push_back(word.Meanings.GetItem(i).Headword);
  return words;
}

// The word is built on the list but not added to it, which is why Index() is -1. The output
// language starts as the target language of the list.
TEST(WordBase, CreationValues) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord word(list);
  EXPECT_EQ(word.GrammarCode, -1);
  EXPECT_EQ(word.Tag, 255);
  EXPECT_EQ(word.WordClass, 13);
  EXPECT_EQ(word.ForcedWordClass, 13);
  EXPECT_EQ(word.OutputFlag, 1);
  EXPECT_EQ(word.TranslateFlag, 1);
  EXPECT_EQ(word.ReferencedWord, -1);
  EXPECT_EQ(word.OutputLanguage, kLangPolish);
  EXPECT_EQ(word.Meanings.SourceLanguage, kLangEnglish);
  EXPECT_EQ(word.Meanings.TargetLanguage, kLangPolish);
  EXPECT_EQ(word.Index(), -1);
}

TEST(WordBase, SetTextKeepsOnlyTheTextFeatures) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord word(list);
  // Of these four, 83 and 217 survive SetText, 100 and 22 are dropped, and 82 is added by SetText
  // itself.
  word.IncludeFeatures({83, 100, 217, 22});
  word.IncludeOption(3);
  AddMeaning(word, "x", 1, 0);
  word.ReadyRendering = "ready";
  word.SetText("abc");
  EXPECT_EQ(word.Features, (FeatureSet{82, 83, 217}));
  EXPECT_TRUE(word.Options.Empty());
  EXPECT_EQ(word.Meanings.Count(), 0);
  EXPECT_EQ(word.ReadyRendering, "ready");  // not touched
  EXPECT_EQ(word.BaseForm, "abc");
  EXPECT_EQ(word.QueryText, "abc");
  // A word beginning with a letter gets the default noun code.
  EXPECT_EQ(word.GrammarCode, 1);
  EXPECT_EQ(word.WordClass, 0);
  EXPECT_EQ(word.NotInDictionary, 1);

  // A comma does not begin with a letter, so no noun code is supplied: the code stays -1, the
  // class stays 13 and the word is not marked as missing from the dictionary.
  TestWord comma(list);
  comma.SetText(",");
  EXPECT_EQ(comma.GrammarCode, -1);
  EXPECT_EQ(comma.WordClass, 13);
  EXPECT_EQ(comma.NotInDictionary, 0);
}

// The class is derived from the code together with the features present at that moment, so
// features must be set before the code. Code 31 gives class 1 on its own, class 8 with O, and
// class 4 once Z is there as well.
TEST(WordBase, SetGrammarCode) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord word(list);
  word.SetWorkText("run");
  word.SetGrammarCode(31);
  EXPECT_EQ(word.WordClass, 1);
  word.SetGrammarCode(0);
  EXPECT_EQ(word.OutputFlag, 0);
  word.IncludeFeature(feature::O);
  word.SetGrammarCode(31);
  EXPECT_EQ(word.WordClass, 8);
  word.IncludeFeature(feature::Z);  // 62 wins over 63
  word.SetGrammarCode(31);
  EXPECT_EQ(word.WordClass, 4);
  // The code -2 is stored, but no class is derived from it, so class 4 from the call before
  // remains.
  word.SetGrammarCode(-2);
  EXPECT_EQ(word.GrammarCode, -2);
  EXPECT_EQ(word.WordClass, 4);
}

TEST(WordBase, ChangeText) {
  TestWordList list(kLangEnglish, kLangPolish);
  // An empty Known record is enough for the look-up to succeed and give the word one meaning.
  list.Known["cat"] = {};
  TestWord& word = list.Add("cat");
  EXPECT_EQ(word.LookUpCalls, 1);
  word.ChangeText("cat");  // the current text: nothing happens
  word.ChangeText("");
  EXPECT_EQ(word.LookUpCalls, 1);
  EXPECT_EQ(word.Meanings.Count(), 1);
  // The literal is split because a hex escape takes in every hex digit that follows, so "\xADat"
  // would read the "a" as part of the number. The look-up count rises to 2 although the cleaned
  // text is "cat" again, so the comparison with the current text sees the raw argument. The count
  // of meanings stays 1 because the old meaning is replaced, not added to.
  word.ChangeText("c\xAD" "at\xAD");  // soft hyphens go before the classification
  EXPECT_EQ(word.Text, "cat");
  EXPECT_EQ(word.LookUpCalls, 2);
  EXPECT_EQ(word.Meanings.Count(), 1);
  EXPECT_EQ(word.MeaningAdopted, 1);
}

TEST(WordBase, GermanArticlesAreNotLookedUp) {
  TestWordList list(kLangGerman, kLangPolish);
  list.Known["die"] = {};
  TestWord& word = list.Add("x");
  // Adding "x" may already have counted a look-up, so the test compares with this starting value
  // and not with zero.
  const int calls = word.LookUpCalls;
  word.SetWorkText("die");
  EXPECT_FALSE(word.LookUp());
  EXPECT_EQ(word.LookUpCalls, calls);
  word.SetWorkText("");
  EXPECT_FALSE(word.LookUp());
  // The same text under an English list is found, which shows that the exclusion depends on the
  // source language and not on the word alone.
  TestWordList english(kLangEnglish, kLangPolish);
  english.Known["die"] = {};
  EXPECT_EQ(english.Add("die").Meanings.Count(), 1);
}

TEST(WordBase, TextTests) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord word(list);
  word.SetWorkText("must2");
  // The last argument of TextIs lets a trailing number in the text be ignored, so "must2" equals
  // "must" only when it is true. In TextIsOneOf the second argument ignores case, and the
  // candidates are each enclosed in angle brackets.
  EXPECT_TRUE(word.TextIs("must", false, true));
  EXPECT_FALSE(word.TextIs("must", false, false));
  EXPECT_TRUE(word.TextIsOneOf("<can><MUST2>", true, false));
  word.SetWorkText("give up");
  // The text is compared word by word: "up" is one of the words of "give up", but the candidate
  // "give up" equals neither "give" nor "up".
  EXPECT_TRUE(word.TextHasWordOf("<up><down>", false, false));
  EXPECT_FALSE(word.TextHasWordOf("<give up>", false, false));
  EXPECT_TRUE(word.StartsWithLetter());
  EXPECT_FALSE(word.IsCapitalised());
  // The letters are still lower case here, so the flag alone makes the word count as capitalised.
  word.InitialCapital = 1;
  EXPECT_TRUE(word.IsCapitalised());
  word.SetWorkText("1st");
  EXPECT_FALSE(word.IsCapitalised());

  TestWordList russian(kLangRussian, kLangPolish);
  TestWord stressed(russian);
  stressed.SetWorkText(Utf8ToEngine("dóm"));  // stress on the o
  EXPECT_TRUE(stressed.TextIs("dom", false, false));
}

TEST(WordBase, FeaturesOptionsAndMask) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord word(list);
  // Feature 232 is silently refused, as option 40 is further down, so including a number does not
  // guarantee that it can be read back.
  word.IncludeFeature(232);
  EXPECT_TRUE(word.Features.Empty());
  word.IncludeFeatures({83, 85});
  EXPECT_TRUE(word.IsKeptVerbatim());
  EXPECT_TRUE(word.HasAllFeatures({83, 85}));
  EXPECT_FALSE(word.HasAllFeatures({83, 86}));
  EXPECT_TRUE(word.HasAnyFeature({86, 85}));
  // Feature 85 is still present, so it is 83 that decides whether the word is kept verbatim.
  word.ExcludeFeatures({83});
  EXPECT_FALSE(word.IsKeptVerbatim());
  word.IncludeOption(40);
  EXPECT_FALSE(word.HasOption(40));
  word.IncludeOption(option::MayBeNoun);
  word.IncludeOption(option::MayBeVerb);
  word.WordClass = 2;
  // The mask joins the classes allowed by options with the current class of the word: noun gives
  // bit 0, verb bit 1 and WordClass 2 gives bit 2.
  EXPECT_EQ(word.LookupMask(), ClassBit(0) | ClassBit(1) | ClassBit(2));
  word.ExcludeOption(option::MayBeVerb);
  word.IncludeOption(option::AnyClass);
  word.WordClass = 13;
  // AnyClass adds bit 14 and does not replace the others: bit 0 remains from MayBeNoun and bit 13
  // comes from the current class.
  EXPECT_EQ(word.LookupMask(), ClassBit(0) | ClassBit(14) | ClassBit(13));
}

// Outer blanks are trimmed, then one space is put on the side facing the word: after each prefix,
// before each suffix. Text that is empty or blank adds nothing, not even the space.
TEST(WordBase, Decoration) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord word(list);
  word.AddPrefix("  do ");
  word.AddPrefix("");
  word.AddPrefix("not");
  EXPECT_EQ(word.PrefixWords, "do not ");
  word.AddSuffix(" up");
  word.AddSuffix("   ");
  EXPECT_EQ(word.SuffixWords, " up");
}

TEST(WordBase, RuleTraces) {
  // A working copy of the shared record is edited and installed with SetAppConst. The old
  // TestBuild value is put back at the end, and because EXPECT checks do not stop the test, that
  // also happens after a failed check.
  TVRKAppConst record = ThisEditionConst();
  const bool wasTest = record.TestBuild;
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord word(list);
  record.TestBuild = false;
  SetAppConst(record);
  word.AddRuleTrace("[PS]");
  EXPECT_EQ(word.RuleTrace, "");
  record.TestBuild = true;
  SetAppConst(record);
  word.AddRuleTrace(" [PS] ");
  // A trace already present is not added again. The stored text keeps one space between entries
  // and one at each end.
  word.AddRuleTrace("[PS]");
  word.AddRuleTrace("[DPerf]");
  EXPECT_EQ(word.RuleTrace, " [PS] [DPerf] ");
  // While the filter is set, "[X]" is dropped and only the trace named in it is recorded. It must
  // be cleared afterwards, since later tests share the settings.
  Settings().RuleTraceFilter = "[OPERINIT]";
  word.AddRuleTrace("[X]");
  word.AddRuleTrace("[OPERINIT]");
  EXPECT_EQ(word.RuleTrace, " [PS] [DPerf] [OPERINIT] ");
  Settings().RuleTraceFilter.clear();
  record.TestBuild = wasTest;
  SetAppConst(record);
}

TEST(WordBase, LookupOptions) {
  TestWordList list(kLangSpanish, kLangPolish);
  TestWord word(list);
  word.SourceCapital = 1;
  // One options object serves all three calls. AllowFormation goes from 0 to 1 and back to 0, so
  // PrepareLookupOptions has to write it each time and not count on a fresh object.
  TZnajdzOpcje options;
  word.PrepareLookupOptions(Utf8ToEngine("canción"), false, options);
  EXPECT_EQ(options.Query, Utf8ToEngine("canción"));
  EXPECT_EQ(options.AllowLowerFirst, 0);
  EXPECT_EQ(options.AllowFormation, 0);
  // Spanish look-ups relax accents already; the second try allows word
  // formation and its analysis.
  word.PrepareLookupOptions(Utf8ToEngine("canción"), true, options);
  EXPECT_NE(options.Flags & 2, 0);
  EXPECT_EQ(options.AllowLowerFirst, 1);
  EXPECT_EQ(options.AllowFormation, 1);
  EXPECT_EQ(options.AllowPrefixFormation, 1);
  // A text ending in a dot is looked up plainly on the second try too.
  word.PrepareLookupOptions("etc.", true, options);
  EXPECT_EQ(options.AllowFormation, 0);
}

TEST(WordBase, FoundFormCapitalisation) {
  // Each row gives the text asked for, the headword found, whether the first letter was lowered to
  // find it, and the three capital flags expected. At most one flag is set: "Cat" sets the initial
  // one, "CAT" the one for all capitals and "New York" the one for every word. Without lowering,
  // "Cat" sets none.
  struct Case {
    std::string query, headword;
    bool lowered;
    int initial, everyWord, all;
  } cases[] = {
      {"Cat", "cat", true, 1, 0, 0},          {"CAT", "cat", true, 0, 0, 1},
      {"New York", "new york", true, 0, 1, 0}, {"NEW YORK", "new york", true, 0, 0, 1},
      {"Cat", "cat", false, 0, 0, 0},          {"cat", "cat", true, 0, 0, 0},
      {"cAt", "cat", true, 0, 0, 0},           {"CaT", "cat", true, 0, 1, 0},
      {"Éclair", "éclair", true, 1, 0, 0},
  };
  // Every row gets its own list and word, so that no flag or neighbouring word carries over.
  // SCOPED_TRACE names the query in a failure message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    TestWordList list(kLangFrench, kLangPolish);
    TestWord word(list);
    TZnajdzOpcje options;
    options.Query = Utf8ToEngine(c.headword);
    options.LowerFirst = c.lowered ? 1 : 0;
    word.ApplyFoundForm(options, Utf8ToEngine(c.query));
    EXPECT_EQ(word.Text, Utf8ToEngine(c.headword));
    EXPECT_EQ(word.QueryText, Utf8ToEngine(c.query));
    EXPECT_EQ(word.InitialCapital, c.initial);
    EXPECT_EQ(word.EveryWordCapitalised, c.everyWord);
    EXPECT_EQ(word.AllCapitals, c.all);
  }
  // A one-letter headword after a word in capitals is in capitals too.
  TestWordList list(kLangEnglish, kLangPolish);
  // A lone "A" could be either an initial capital or a word in capitals. The preceding word
  // settles it, so "USA" must be added first and flagged.
  list.Add("USA").AllCapitals = 1;
  TestWord& a = list.Add("b");
  TZnajdzOpcje options;
  options.Query = "a";
  options.LowerFirst = 1;
  a.ApplyFoundForm(options, "A");
  EXPECT_EQ(a.AllCapitals, 1);
  EXPECT_EQ(a.InitialCapital, 0);
}

TEST(WordBase, FindOptionsOfWordFormation) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord word(list);
  AddMeaning(word, "happy", 21, 2);
  AddMeaning(word, "happy2", 21, 2);
  TZnajdzOpcje options;
  // With default options there was no word formation, and the word keeps its state.
  word.ApplyFindOptions(options);  // found directly: nothing
  EXPECT_EQ(word.DerivationKind, 0);
  // The passes end up in DerivationKind, the base form in DerivationTexts[1], WordValue in Degree
  // and TextBefore in DerivationTemplates[0]. MeaningValue reaches the meanings themselves, and
  // the second one is checked to show that it is not confined to the first.
  options.FormationPasses = 2;
  options.FormationQuery = "unhappy";
  options.FormedWord = "unhappy";
  options.BaseForm = "happy";
  options.MeaningValue = 3;
  options.WordValue = 1;
  options.Features.Include(30);
  options.Options.Include(4);
  options.TextBefore = "nie";
  word.ApplyFindOptions(options);
  EXPECT_EQ(word.DerivationKind, 2);
  EXPECT_EQ(word.Text, "unhappy");
  EXPECT_EQ(word.DerivationTexts[1], "happy");
  EXPECT_EQ(word.Meanings.GetItem(1).LookupSenseNumber, 3);
  EXPECT_EQ(word.Degree, 1);
  EXPECT_TRUE(word.HasFeature(30));
  EXPECT_TRUE(word.HasOption(4));
  EXPECT_EQ(word.DerivationTemplates[0], "nie");
  OptionSet more;
  word.AddFindOptions(more);
  more.Include(7);
  word.AddFindOptions(more);
  EXPECT_TRUE(word.HasOption(7));
}

TEST(WordBase, AdoptingMeanings) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("run");
  // "run" is not in Known, so Add leaves the word without meanings and with the default noun code
  // 1. These two become meanings 0 and 1.
  AddMeaning(word, "run", 31, 1).Tag = 7;
  AddMeaning(word, "run2", 1, 0);
  word.AdoptFirstMeaning(true);
  EXPECT_EQ(word.MeaningAdopted, 1);
  EXPECT_EQ(word.BaseForm, "run");
  EXPECT_EQ(word.GrammarCode, 1);  // kept: the default noun code from SetText
  word.ChooseMeaning(0, false);
  EXPECT_EQ(word.GrammarCode, 31);
  EXPECT_EQ(word.Tag, 7);
  EXPECT_EQ(word.WordClass, 1);
  // Choosing a meaning moves it to the front, so indexes change with every choice: picking 1 from
  // run, run2 gives run2, run. The adopted meaning is then always number 0.
  word.ChooseMeaning(1, false);
  EXPECT_EQ(Headwords(word), (std::vector<std::string>{"run2", "run"}));
  EXPECT_EQ(word.BaseForm, "run2");
  EXPECT_TRUE(word.ChooseMeaningByHeadword("run", false));
  EXPECT_EQ(word.GrammarCode, 31);
  EXPECT_FALSE(word.ChooseMeaningByHeadword("ran", false));
  CharSet codes;
  IncludeCode(codes, 1);
  // Selects by code: run2 is the meaning whose code 1 is in the set, so it replaces run as the
  // adopted one.
  EXPECT_TRUE(word.ChooseMeaningByCodes(codes, false));
  EXPECT_EQ(word.BaseForm, "run2");
  // An invalid index sets the text again, which deletes the meanings.
  word.ChooseMeaning(5, false);
  EXPECT_EQ(word.Meanings.Count(), 0);
  EXPECT_EQ(word.MeaningAdopted, 0);
  word.AdoptFirstMeaning(false);  // no meanings: the text is set again
  EXPECT_EQ(word.NotInDictionary, 1);
}

TEST(WordBase, ChooseMeaningOfClass) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("x");
  AddMeaning(word, "book", 4, 15).Tag = 9;  // English code 4: noun or verb
  AddMeaning(word, "books", 1, 0);
  // These refusals come first, while nothing has been chosen. Class 15 is refused although "book"
  // carries it, since it means noun or verb and does not name a single class.
  EXPECT_FALSE(word.ChooseMeaningOfClass(13));
  EXPECT_FALSE(word.ChooseMeaningOfClass(15));
  EXPECT_FALSE(word.ChooseMeaningOfClass(5));
  EXPECT_TRUE(word.ChooseMeaningOfClass(1));
  EXPECT_EQ(word.GrammarCode, 31);  // the code 4 takes as a verb
  EXPECT_EQ(word.WordClass, 1);
  EXPECT_EQ(word.Tag, 9);
  EXPECT_EQ(word.BaseForm, "book");
  // The noun reading is still available after the verb was chosen, while no meaning here offers
  // class 2.
  EXPECT_TRUE(word.CanBeClass(0));
  EXPECT_FALSE(word.CanBeClass(2));
}

TEST(WordBase, PrioritiesAndRecoding) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("x");
  AddMeaning(word, "a", 1, 0, '2');
  AddMeaning(word, "b", 1, 0, kUserPriority);
  AddMeaning(word, "c", 1, 0, '1');
  AddMeaning(word, "d", 1, 0, '2');
  // User meanings come first, then higher marks before lower ones. The sort is stable: a and d
  // both have mark 2 and keep their order.
  word.SortMeaningsByPriority();
  EXPECT_EQ(Headwords(word), (std::vector<std::string>{"b", "a", "d", "c"}));

  TestWord& other = list.Add("y");
  AddMeaning(other, "noun", 1, 0);
  AddMeaning(other, "verb", 31, 1);
  AddMeaning(other, "adj", 21, 2);
  CharSet verbs;
  IncludeCode(verbs, 31);
  // With the last argument true the meanings are sorted at once. The call with false below only
  // sets the mark, so "adj" stays at index 2 until the explicit sort.
  other.SetPriorityOfCodes(verbs, '5', true);
  EXPECT_EQ(Headwords(other), (std::vector<std::string>{"verb", "noun", "adj"}));
  other.SetPriorityOfClasses(ClassBit(2), '7', false);
  EXPECT_EQ(other.Meanings.GetItem(2).PriorityMark, '7');
  other.SortMeaningsByPriority();
  EXPECT_EQ(Headwords(other), (std::vector<std::string>{"adj", "verb", "noun"}));

  other.ChooseMeaning(0, false);  // the word takes code 21
  CharSet adjectives;
  IncludeCode(adjectives, 21);
  // The word itself carries code 21, so it is recoded along with its meaning and its class is
  // derived again, giving 11. The second call finds no 21 left and returns false.
  EXPECT_TRUE(other.RecodeMeanings(adjectives, 22, true));
  EXPECT_EQ(other.Meanings.GetItem(0).GrammarCode, 22);
  EXPECT_EQ(other.GrammarCode, 22);
  EXPECT_EQ(other.WordClass, 11);
  EXPECT_FALSE(other.RecodeMeanings(adjectives, 22, true));
}

TEST(WordBase, ClassPreferenceAndDropping) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("x");
  EXPECT_EQ(word.CompareClassPreference(0, 1), 0);  // no meanings
  AddMeaning(word, "user", 31, 1, kUserPriority, kKindUser);
  // User meanings are left out of the comparison, otherwise this verb would already tip the
  // result.
  EXPECT_EQ(word.CompareClassPreference(0, 1), 0);  // only a user meaning
  TZnaczenie& book = AddMeaning(word, "book", 4, 15);
  AddSense(book, "6");  // verb first
  AddSense(book, "1");
  EXPECT_EQ(word.CompareClassPreference(0, 0), 0);
  // A positive result favours the second class, a negative one the first. "book" lists its verb
  // sense before its noun sense, so 1 beats 0. A class with no sense loses to one that has a
  // sense, and two absent classes are equal.
  EXPECT_EQ(word.CompareClassPreference(0, 1), 1);
  EXPECT_EQ(word.CompareClassPreference(1, 0), -1);
  EXPECT_EQ(word.CompareClassPreference(0, 2), -1);
  EXPECT_EQ(word.CompareClassPreference(2, 0), 1);
  EXPECT_EQ(word.CompareClassPreference(2, 3), 0);

  word.ChooseMeaning(0, false);
  word.DropMeaningsOfClass(13);
  EXPECT_EQ(word.Meanings.Count(), 2);
  // Only the user meaning has class 1 exactly. "book" has class 15 and stays, although it can also
  // be a verb.
  word.DropMeaningsOfClass(1);  // meaning 0 goes: the next is adopted
  EXPECT_EQ(Headwords(word), (std::vector<std::string>{"book"}));
  EXPECT_EQ(word.MeaningAdopted, 1);
  EXPECT_EQ(word.BaseForm, "book");
}

TEST(WordBase, InheritMeaningCode) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("x");
  AddMeaning(word, "a", 31, 1);
  // This meaning has the noun class but code 0, which does not count as a code to inherit. That is
  // why "d" finds no earlier noun to copy from.
  AddMeaning(word, "b", 0, 0);
  AddMeaning(word, "c", -1, 13);
  AddSense(word.Meanings.GetItem(2), "6");
  AddMeaning(word, "d", -1, 13);
  AddSense(word.Meanings.GetItem(3), "1");
  word.InheritMeaningCode(2);  // a verb sense: from meaning 0
  EXPECT_EQ(word.Meanings.GetItem(2).GrammarCode, 31);
  EXPECT_EQ(word.Meanings.GetItem(2).WordClass, 1);
  word.InheritMeaningCode(3);  // a noun sense, no earlier noun: from its code text
  EXPECT_EQ(word.Meanings.GetItem(3).WordClass, 0);
  EXPECT_EQ(word.Meanings.GetItem(3).GrammarCode, EntryCodeToGrammarCode("1", kLangEnglish, false, false, "d"));
  word.InheritMeaningCode(1);  // no sense: any earlier meaning with a code
  EXPECT_EQ(word.Meanings.GetItem(1).GrammarCode, 31);
  // Index 9 lies beyond the four meanings. There is nothing to compare, the call just has to
  // return.
  word.InheritMeaningCode(9);
}

TEST(WordBase, FirstOutputInGroup) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& a = list.Add("a");
  TestWord& b = list.Add("b");
  TestWord& c = list.Add("c");
  // For a word without a group the answer depends only on the argument: false accepts the word,
  // true demands a group.
  EXPECT_TRUE(b.IsFirstOutputInGroup(false));
  EXPECT_FALSE(b.IsFirstOutputInGroup(true));
  TCustomWypGrupa group(&list);
  // First and Last are word positions and both ends belong to the group, so 0 to 2 covers a, b and
  // c.
  group.First = 0;
  group.Last = 2;
  for (TestWord* w : {&a, &b, &c}) w->SetGroup(&group);
  EXPECT_TRUE(a.IsFirstOutputInGroup(true));
  EXPECT_FALSE(b.IsFirstOutputInGroup(true));
  // A word that is not output is passed over, so b becomes the first. The word a itself now fails
  // even with the argument false.
  a.OutputFlag = 0;
  EXPECT_TRUE(b.IsFirstOutputInGroup(true));
  EXPECT_FALSE(a.IsFirstOutputInGroup(false));
}

TEST(WordBase, MeaningFitsProfiles) {
  TestWordList list(kLangEnglish, kLangPolish);
  TestWord& word = list.Add("x");
  TZnaczenie& m = AddMeaning(word, "a", 1, 0);
  AddSense(m, "1");
  auto& equivalents = m.MutableEntry().Subrecords.Items[0]->Meanings;
  // The equivalent is given the address of the collection that holds it, and the collection then
  // owns it.
  equivalents.Items.push_back(std::make_unique<TTransSlownikZnaczenie>(&equivalents));
  const CharSet active = Settings().Profiles.GetSelectedDomains();
  equivalents.Items[0]->Domains = active;
  // A meaning fits when an equivalent shares a domain with the active profiles. The expected value
  // is computed because an empty active set can match nothing. The complement taken below shares
  // no domain, and index 1 does not exist, so both give false.
  EXPECT_EQ(word.MeaningFitsProfiles(0), !active.Empty());
  equivalents.Items[0]->Domains = ~active;
  EXPECT_FALSE(word.MeaningFitsProfiles(0));
  EXPECT_FALSE(word.MeaningFitsProfiles(1));
}

}  // namespace
}  // namespace vrk
