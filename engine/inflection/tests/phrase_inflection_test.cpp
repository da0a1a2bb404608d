/*
 * Feeds dictionary words, phrases and whole entries through the phrase functions and compares the
 * text that comes back. Most tests walk a table whose UTF-8 input is converted to the engine
 * encoding before the call. Features() builds the requested case, number and gender, and
 * AddMeaning() builds the entries that the meaning, derivation, adverb and form-description tests
 * work on. Results arrive in a string owned by the caller or as changes inside the entry, so
 * several tests reuse one string or entry and depend on the order of their calls.
 */
#include "engine/inflection/phrase_inflection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dictionaries/cross_references.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/meaning_words.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_mapping.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

#include "engine/inflection/homonym_lemma_lists.inc"

using testing::ItemCount;

// The count together with the first and last item pins both ends of a list, so an item lost, added
// or moved at an end is noticed. A misspelling in the middle would pass.
TEST(HomonymLemmaLists, HaveTheirCounts) {
  struct Case {
    int language;
    int count;
    std::string_view first, last;
  } cases[] = {
      {0, 158, "<aby1>", "<swój2>"_w}, {1, 151, "<a1>", "<some4>"}, {2, 59, "<à1>"_w, "<vous2>"},
      {3, 146, "<als1>", "<zwischen2>"}, {5, 22, "<a1>", "<si2>"},  {6, 50, "<byt' možet2>"_w, "<čto2>"_w},
  };
  for (const auto& c : cases) {
    const std::string_view list = HomonymLemmaList(c.language);
    EXPECT_EQ(ItemCount(list), c.count) << c.language;
    EXPECT_TRUE(list.starts_with(c.first)) << c.language;
    EXPECT_TRUE(list.ends_with(c.last)) << c.language;
  }
  // Emptiness is asked for directly because ItemCount gives 1, not 0, for an empty list: it finds
  // no comma and adds one.
  for (int language : {4, 7, 8, 9, 10, 11, 12, 13, -1}) EXPECT_TRUE(HomonymLemmaList(language).empty()) << language;
}

// What counts as a mark depends on the language: "który2" loses its digit in language 0 but keeps
// it in language 1. A trailing digit alone is not enough either, since "kot1" stays whole in
// language 0. Joined words are also split, as "tensam" becomes "ten sam".
TEST(NormalizePronounPhrase, DropsInternalMarks) {
  struct Case {
    std::string_view text;
    int language;
    std::string_view expected;
  } cases[] = {
      {"jaki0S", 0, "jaki"},       {"jaki4S", 1, "jaki"},         {"o1G", 0, "o"},
      {"tensam", 0, "ten sam"},     {"który2", 0, "który"},        {"ja0", 0, "ja"},
      {"do1 away with", 1, "do away with"}, {"ring1 up", 1, "ring up"}, {"byt' možet2", 6, "byt' možet"},
      {"à11", 2, "à"},               {"kot1", 0, "kot1"},           {"który2", 1, "który2"},
      {"być1", 4, "być1"},           {"Sie11", 3, "Sie"},           {"um so1", 3, "um so"},
  };
  for (const auto& c : cases) {
    std::string result;
    NormalizePronounPhrase(Utf8ToEngine(c.text), c.language, result);
    // Both sides are in the engine encoding here, while the failure message prints the UTF-8 text
    // of the table.
    EXPECT_EQ(result, Utf8ToEngine(c.expected)) << c.text << " " << c.language;
  }
}

// One number serves both Number and VerbNumber, one gender both Gender and GenderClass, and the
// person is fixed at 3. A test that needs these to differ must change the returned value itself.
InflectionFeatures Features(int caseNumber, int number, int gender) {
  InflectionFeatures f;
  f.Case = caseNumber;
  f.Number = number;
  f.Gender = gender;
  f.GenderClass = gender;
  f.VerbNumber = number;
  f.Person = 3;
  return f;
}

// In Polish each word follows its own code, so case 2, number 1 turns both "kot *10" and "czarny
// *5" into their genitive. In English the phrase is one unit and the plural shows at its end:
// "post offices".
TEST(InflectWordList, InflectsEachPolishWordAndEnglishAsOneRendering) {
  TCustomSlownikZnaczenieSTL words("*");
  words.SetText("kot *10 czarny *5"_w);
  std::string result;
  InflectWordList(words, Features(2, 1, 2), 0, result);
  EXPECT_EQ(EngineToUtf8(result), "kota czarnego");
  InflectWordList(words, Features(2, 2, 2), 0, result);
  EXPECT_EQ(EngineToUtf8(result), "kotów czarnych");

  words.SetText("post office *1");
  InflectionFeatures english = Features(1, 2, 1);
  InflectWordList(words, english, 1, result);
  EXPECT_EQ(result, "post offices");
  InflectWordList(words, english, 3, result);
  // The string still held "post offices" from the call before, so this also shows that a language
  // without a rendering clears the old result.
  EXPECT_EQ(result, "");
}

// A sub-record with one meaning of words with codes ("" for none).
TTransSlownikZnaczenie& AddMeaning(TTransSlownikSlowo& entry, std::string_view subrecordCode,
                                   const std::vector<std::pair<std::string, std::string>>& words) {
  auto subrecord = std::make_unique<TTransSlownikPodrekord>();
  subrecord->Code = std::string(subrecordCode);
  // The meaning gets a pointer to the list that will own it. The sub-record sits on the heap, so
  // that address stays valid when its unique_ptr moves into the entry.
  auto meaning = std::make_unique<TTransSlownikZnaczenie>(&subrecord->Meanings);
  // Inserting at the current word count appends, which keeps the words in the order of the
  // argument.
  for (const auto& [word, code] : words) meaning->InsertWord(meaning->WordCount(), Utf8ToEngine(word), code);
  // The reference must be taken before the move below, which leaves the pointer null. It stays
  // valid as long as the entry keeps the meaning.
  TTransSlownikZnaczenie& result = *meaning;
  subrecord->Meanings.Items.push_back(std::move(meaning));
  entry.Subrecords.Items.push_back(std::move(subrecord));
  return result;
}

TEST(InflectMeaning, InflectsTheWordsWithTheirCodes) {
  TTransSlownikSlowo entry;
  TTransSlownikZnaczenie& meaning = AddMeaning(entry, "10", {{"kot", "*10"}, {"czarny", "*5"}});
  std::string result;
  InflectMeaning(meaning, Features(6, 2, 2), 0, result);
  EXPECT_EQ(EngineToUtf8(result), "kotach czarnych");
}

// Runs a test body in the C locale (no grouping of its own).
class CLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because the setenv below may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("LC_ALL")) saved_ = old;
    setenv("LC_ALL", "C", 1);
  }
  void TearDown() override {
    // A variable that was unset must be removed again, since an empty LC_ALL is not the same as
    // none.
    if (saved_) setenv("LC_ALL", saved_->c_str(), 1);
    else unsetenv("LC_ALL");
  }
  // Without a value when LC_ALL was not set before the test.
  std::optional<std::string> saved_;
};

// Values get two decimals and comma grouping, so 1234.5 becomes "1,234.50" and 0.005 rounds up to
// "0.01". The large value keeps eight significant digits: 123456789.987 prints as
// "123,456,790.00". The unit takes its number from the features and not from the value, which is
// why -1,234,567.89 stands before a singular. Unit 999 yields the bare number with no trailing
// blank.
TEST_F(CLocale, FormatMeasurePutsTheValueBeforeTheInflectedUnit) {
  struct Case {
    int unit, language, caseNumber, number;
    double value;
    std::string_view expected;
  } cases[] = {
      {3, 0, 2, 2, 1234.5, "1,234.50 centymetrów"},
      {3, 1, 1, 2, 1234.5, "1,234.50 centimetres"},
      {3, 0, 1, 1, 1, "1.00 centymetr"},
      {3, 0, 1, 1, -1234567.891, "-1,234,567.89 centymetr"},
      {3, 0, 1, 1, 123456789.987, "123,456,790.00 centymetr"},
      {3, 0, 1, 1, 0.005, "0.01 centymetr"},
      {999, 0, 1, 1, 12, "12.00"},
  };
  for (const auto& c : cases) {
    std::string result;
    FormatMeasure(c.unit, Features(c.caseNumber, c.number, 1), c.language, c.value, result);
    EXPECT_EQ(EngineToUtf8(result), c.expected) << c.value << " unit " << c.unit << " language " << c.language;
  }
}

// The derivation of one meaning: the option bits, the templates and the
// target language.
std::string Derived(std::vector<std::pair<std::string, std::string>> words, std::vector<int> bits, int target,
                    std::string_view before = "", std::string_view after = "") {
  // Builds an entry with a single meaning, so the item 0 read back at the end is the one that the
  // derivation rewrote in place.
  TTransSlownikSlowo entry;
  AddMeaning(entry, "8", words);
  TZnajdzOpcje options;
  for (int b : bits) options.Options.Include(b);
  options.TextBefore = Utf8ToEngine(before);
  options.TextAfter = Utf8ToEngine(after);
  ApplyDerivationToEntry(1, target, entry, options);
  // The text is read with its codes because a derivation may change the code as well as the word,
  // as from "robić *8" to "robienie *3".
  return EngineToUtf8(entry.Subrecords.GetItem(0)->Meanings.GetItem(0)->GetTextWithCodes());
}

// The same bit gives a different phrase per target: bit 6 yields "możliwy ... do" in language 0
// and "able ... to" in language 1. In the templates, "$2" puts the word in case 2, so "do $2 " and
// "dom" give "do domu". A text without a blank is glued on. "owy *5" brings its own code, while
// "ek" leaves *11 in place and skips the empty last word to reach "dom".
TEST(ApplyDerivationToEntry, RewritesMeaningsForTheDerivedWord) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> words;
    std::vector<int> bits;
    int target;
    std::string_view before, after, expected;
  } cases[] = {
      // An English adjective in -able: "possible to" and the verbal noun in
      // the genitive.
      {{{"zrobić", "*9"}}, {6}, 0, "", "", "możliwy *5 do *75 zrobienia"},
      {{{"robić", "*8"}}, {8}, 0, "", "", "robienie *3"},
      {{{"czytać", "*8"}}, {24}, 0, "", "", "czytający *05"},
      {{{"robić", "*8"}, {"dom", "*11"}}, {7}, 0, "", "", "do *75 robienia domu"},
      {{{"robić", "*8"}}, {11}, 0, "", "", "w *75 sposób robiący"},
      // No template bit, no templates: nothing changes.
      {{{"robić", "*8"}}, {30}, 0, "", "", "robić *8"},
      {{{"to", ""}, {"swim", "*8"}}, {6}, 1, "", "", "able *4 to *51 swim *8"},
      {{{"swim", "*8"}}, {8}, 1, "", "", "swimming *1"},
      {{{"teach", "*8"}}, {24}, 1, "", "", "teacher *1"},
      {{{"to", ""}, {"go", "*8"}}, {7}, 1, "", "", "go *8"},
      {{{"quick", "*4"}}, {23}, 1, "", "", "little quick *4"},
      // The being-phrase: the noun in -ość of a lone adjective, else "bycie"
      // and the rest in the instrumental.
      {{{"zielony", "*5"}}, {18}, 0, "", "", "zieloność *2"},
      {{{"zielony", "*6"}}, {18}, 0, "", "", "zielony *6"},
      {{{"czarny", "*5"}, {"kot", "*10"}}, {18}, 0, "", "", "bycie *3 czarnym kotem"},
      // The text before and after the derived word.
      {{{"dobry", "*5"}}, {}, 0, "nie", "", "niedobry *5"},
      {{{"dom", "*11"}}, {}, 0, "", "owy *5", "domowy *5"},
      {{{"dom", "*11"}}, {}, 0, "", " stylu *1", "dom *11 stylu *1"},
      {{{"dom", "*11"}}, {}, 0, "do $2 ", "", "do domu"},
      {{{"dom", "*11"}}, {}, 0, "bardzo *6 ", "", "bardzo *6 dom *11"},
      {{{"dom", "*11"}, {"", ""}}, {}, 0, "", "ek", "domek *11"},
  };
  // Rows without bits print -1, since front() must not be called on an empty vector.
  for (const auto& c : cases)
    EXPECT_EQ(Derived(c.words, c.bits, c.target, c.before, c.after), c.expected)
        << c.words.front().first << " bits " << (c.bits.empty() ? -1 : c.bits.front()) << " target " << c.target;
}

TEST(MakeEnglishAdverbMeanings, TurnsOneWordAdverbMeaningsIntoAdverbs) {
  TTransSlownikSlowo entry;
  TTransSlownikZnaczenie& adverb = AddMeaning(entry, "6", {{"quick", ""}});
  adverb.Features.Include(feature::Adverbium);
  TTransSlownikZnaczenie& phrase = AddMeaning(entry, "6", {{"very", ""}, {"quick", ""}});
  phrase.Features.Include(feature::Adverbium);
  TTransSlownikZnaczenie& plain = AddMeaning(entry, "6", {{"fast", ""}});
  // The calls that must change nothing come first, because the successful one rewrites the entry
  // and would hide their effect.
  MakeEnglishAdverbMeanings(1, 1, entry);
  EXPECT_EQ(adverb.GetText(), "quick");
  MakeEnglishAdverbMeanings(0, 0, entry);
  EXPECT_EQ(adverb.GetText(), "quick");
  // Of the three pairs tried, 0 and 1 is the one that acts. It needs the Adverbium feature and a
  // single word: "very quick" has two words and "fast" lacks the feature, so both stay.
  MakeEnglishAdverbMeanings(0, 1, entry);
  EXPECT_EQ(adverb.GetText(), "quickly");
  EXPECT_EQ(phrase.GetText(), "very quick");
  EXPECT_EQ(plain.GetText(), "fast");
}

TEST(DescribeInflectedForm, InflectsThePreferredMeaningIntoTheForm) {
  TTransSlownikSlowo entry;
  entry.Headword = "kot";
  AddMeaning(entry, "10", {{"kot", "*10"}, {"domowy", "*5"}});
  TOdwolanie reference;
  reference.FormCode = 200;  // the genitive singular of a noun
  TZnajdzOpcje options;
  // Without this bit the same reference and entry give no description, as the end of the test
  // shows.
  options.Options.Include(31);
  std::string translation, singular, plural, tense, description;
  ASSERT_TRUE(DescribeInflectedForm(0, 0, reference, entry, options, translation, singular, plural, tense,
                                    description));
  EXPECT_EQ(EngineToUtf8(translation), "kota domowego");
  EXPECT_EQ(tense, TenseNameGenitive(0, 0));
  EXPECT_TRUE(singular.empty() && plural.empty() && description.empty());
  std::string result;
  TranslateInflectedForm(0, 0, reference, entry, options, result);
  EXPECT_EQ(EngineToUtf8(result), "kota domowego");

  // Any source language but Polish, a code without case, no option bit.
  EXPECT_FALSE(DescribeInflectedForm(1, 0, reference, entry, options, translation, singular, plural, tense,
                                     description));
  // The strings were filled by the successful call above, so a refusal must clear them and not
  // just return false.
  EXPECT_TRUE(translation.empty() && tense.empty());
  TOdwolanie adjectiveForm;
  adjectiveForm.FormCode = 120;
  EXPECT_FALSE(DescribeInflectedForm(0, 0, adjectiveForm, entry, options, translation, singular, plural, tense,
                                     description));
  TZnajdzOpcje noBit;
  EXPECT_FALSE(DescribeInflectedForm(0, 0, reference, entry, noBit, translation, singular, plural, tense,
                                     description));
  TranslateInflectedForm(0, 0, reference, entry, noBit, result);
  // The result held "kota domowego" before, so the refusal empties it too.
  EXPECT_EQ(result, "");
}

}  // namespace
}  // namespace vrk
