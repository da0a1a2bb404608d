// Token preparation of the Polish word on small fixture dictionaries: the
// steps before the look-up and every fall-back after it, with the words a
// token becomes, their spacing, their source offsets and the split
// features; and tokens of any length or characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::LookUpList;
using testing_support::PolishTestDictionaries;

// One word a token became: "{before}text{after}@start-end", with "+" for a
// split part (144), "<" for the first part (145), ">" for the last (146)
// and "!" for a word not to be translated.
std::string Shown(LookUpList& list, int i) {
  TWypSlowoPl& w = list.Word(i);
  std::string s = "{" + EngineToUtf8(list.Spacing(i).Before) + "}" + EngineToUtf8(w.Text) + "{" +
                  EngineToUtf8(list.Spacing(i).After) + "}@" + std::to_string(w.SourceStart) + "-" +
                  std::to_string(w.SourceEnd);
  if (w.HasFeature(feature::SplitPart)) s += "+";
  if (w.HasFeature(feature::FirstSplitPart)) s += "<";
  if (w.HasFeature(feature::LastSplitPart)) s += ">";
  if (w.TranslateFlag == 0) s += "!";
  return s;
}

std::vector<std::string> WordsOf(LookUpList& list) {
  std::vector<std::string> words;
  for (int i = 0; i < list.Count(); ++i) words.push_back(Shown(list, i));
  return words;
}

// The fixture dictionaries of the token tests.
void FillPolish(PolishTestDictionaries& d) {
  d.Main({"polski_#5 Polish *4", "niemiecki_#5 German *4", "email_#1 e-mail *1", "Bielsko Biała_#2 Bielsko *1",
          "dom_#1 house *1", "kot_#10 cat *1"});
}

void FillRussian(PolishTestDictionaries& d) {
  d.Main({"elka_#2 choinka *2", "iz-za_#76 zza *52", "kto_#76 kto *52"});
}

struct TokenCase {
  const char* token;
  std::vector<std::string> words;
  int source = kLangPolish;
};

TEST(PolishTokens, TokensBecomeWordsWithTheirSpacingAndOffsets) {
  const TokenCase cases[] = {
      // Quotation marks go into the spacing; the offsets exclude them.
      {"„Tak”", {"{„}Tak{”}@1-4"}},
      {"\"dom\"", {"{\"}dom{\"}@1-4"}},
      // A leading joiner is a word of its own, not translated.
      {"-abc", {"{}-{}@0-1!", "{}abc{}@1-4"}},
      {",dom", {"{},{}@0-1!", "{}dom{}@1-4"}},
      // A final dot of an unknown word goes after it.
      {"itd.", {"{}itd{.}@0-3"}},
      {"dom.", {"{}dom{.}@0-3"}},
      // The slash split; "I/O" stays whole; a leading slash is spacing.
      {"i/lub", {"{}i{/}@0-1+", "{}lub{}@2-5+"}},
      {"I/O", {"{}I/O{}@0-3"}},
      {"/abc", {"{/}abc{}@1-4"}},
      {"abc/", {"{}abc{/}@0-3+"}},
      // The hyphen split: the adjective of an adverb head keeps the head's text.
      {"polsko-niemiecki", {"{}polsko{}@0-6+<", "{}-{}@6-7+!", "{}niemiecki{}@7-16+>"}},
      {"abc-def-ghi", {"{}abc{}@0-3+<", "{}-{}@3-4+!", "{}def{}@4-7+", "{}-{}@7-8+!", "{}ghi{}@8-11+>"}},
      {"dom-", {"{}dom{}@0-3", "{}-{}@3-4!"}},
      // Written together or with a blank, the dictionaries know it.
      {"e-mail", {"{}email{}@0-6"}},
      {"Bielsko-Biała", {"{}Bielsko Biała{}@0-13"}},
      // Leading marks go before the word.
      {"*abc", {"{*}abc{}@1-4"}},
      {"(dom", {"{(}dom{}@1-4"}},
      // A final apostrophe: the part from it follows the word.
      {"Jones'", {"{}Jones{'}@0-5"}},
      // Trailing digits of an unknown word: looked up without them.
      {"dom2", {"{}dom{}@0-4"}},
      {"dom12", {"{}dom{}@0-5"}},
      {"xyz1", {"{}xyz1{}@0-4"}},
      {"d2", {"{}d2{}@0-2"}},
      // Russian: the hyphenated compound preposition, the "ë" test, the
      // hyphen tails that stay with the word; an apostrophe is no split.
      {"iz za", {"{}iz-za{}@0-5"}, kLangRussian},
      {"ëlka", {"{}elka{}@0-4"}, kLangRussian},
      {"20-h", {"{}20{}@0-4"}, kLangRussian},
      {"5-go", {"{}5{}@0-4"}, kLangRussian},
      {"kto-to", {"{}kto{}@0-6"}, kLangRussian},
      {"abc-h", {"{}abc{}@0-3+<", "{}-{}@3-4+!", "{}h{}@4-5+>"}, kLangRussian},
      {"Jones'", {"{}Jones'{}@0-6"}, kLangRussian},
  };
  for (const TokenCase& c : cases) {
    PolishTestDictionaries d(c.source, c.source == kLangRussian ? kLangPolish : kLangEnglish);
    (c.source == kLangRussian ? FillRussian : FillPolish)(d);
    LookUpList list(d, c.source, c.source == kLangRussian ? kLangPolish : kLangEnglish);
    list.Add(c.token);
    EXPECT_EQ(WordsOf(list), c.words) << c.token;
  }
}

TEST(PolishTokens, TheWordsOfASplitKeepWhatTheyAre) {
  PolishTestDictionaries d;
  FillPolish(d);
  LookUpList list(d);
  // The head of "polsko-niemiecki" means the adjective "polski".
  TWypSlowoPl& polsko = list.Add("polsko-niemiecki");
  EXPECT_EQ(EngineToUtf8(polsko.Text), "polsko");
  EXPECT_EQ(EngineToUtf8(polsko.BaseForm), "polski");
  EXPECT_EQ(polsko.WordClass, word_class::Adjective);
  EXPECT_EQ(polsko.Meanings.Count(), 1);
  EXPECT_EQ(EngineToUtf8(list.Word(2).BaseForm), "niemiecki");
  EXPECT_EQ(list.Word(2).Meanings.Count(), 1);

  // Russian tails: an ordinal suffix, a "-to" suffix.
  PolishTestDictionaries r(kLangRussian, kLangPolish);
  FillRussian(r);
  LookUpList russian(r, kLangRussian, kLangPolish);
  TWypSlowoPl& twenty = russian.Add("20-h");
  EXPECT_EQ(twenty.InnerSuffix, "-ych");
  EXPECT_TRUE(twenty.HasFeature(feature::OrdinalNumber));
  EXPECT_EQ(russian.Add("5-mu").InnerSuffix, ".");
  TWypSlowoPl& kto = russian.Add("kto-to");
  EXPECT_EQ(kto.InnerSuffix, "-to");
  EXPECT_FALSE(kto.HasFeature(feature::OrdinalNumber));
  EXPECT_EQ(kto.Meanings.Count(), 1);
}

TEST(PolishTokens, NumbersAddressesLatinWordsAndRomanNumeralsAreTakenBeforeTheLookUp) {
  PolishTestDictionaries d;
  FillPolish(d);
  LookUpList list(d);
  TWypSlowoPl& number = list.Add("25");
  EXPECT_EQ(number.ReadyRendering, "25");
  EXPECT_TRUE(number.HasFeature(feature::Number));
  TWypSlowoPl& address = list.Add("www.dom.pl");
  EXPECT_TRUE(address.HasFeature(feature::KeptVerbatim));
  EXPECT_EQ(address.Meanings.Count(), 0);
  TWypSlowoPl& roman = list.Add("XIV");
  EXPECT_EQ(roman.ReadyRendering, "XIV");
  EXPECT_TRUE(roman.HasFeature(feature::OrdinalNumber));
  // "V" (like "I" and "MID") is no Roman numeral here.
  TWypSlowoPl& v = list.Add("V");
  EXPECT_TRUE(v.ReadyRendering.empty());
  EXPECT_FALSE(v.HasFeature(feature::Number));

  // A Latin word in a Russian text is kept as it stands.
  PolishTestDictionaries r(kLangRussian, kLangPolish);
  LookUpList russian(r, kLangRussian, kLangPolish);
  russian.Words().AddWord("Windows", "", "", u"Windows", false, 0, 7, {});
  TWypSlowoPl& latin = russian.Word(0);
  for (int f : {feature::TextSet, feature::KeptVerbatim, feature::NotTranslated, feature::KeptMark})
    EXPECT_TRUE(latin.HasFeature(f)) << f;
  EXPECT_EQ(latin.Text, "Windows");
  // Cyrillic, or a Polish text: no.
  LookUpList cyrillic(r, kLangRussian, kLangPolish);
  cyrillic.Words().AddWord("dom", "", "", u"дом", false, 0, 3, {});
  EXPECT_FALSE(cyrillic.Word(0).HasFeature(feature::KeptVerbatim));
  EXPECT_FALSE(list.Add("Windows").HasFeature(feature::KeptVerbatim));
}

TEST(PolishTokens, TokensOfAnyLengthOrCharactersArePreparedAndKeepTheirText) {
  std::vector<std::string> tokens;
  std::string letters(10000, 'a');
  tokens.push_back(letters);
  std::string mixed;
  const char pieces[] = {'a', '1', '-', 'b', '/', ',', '.', '\'', 'z', '&'};
  for (int i = 0; i < 10000; ++i) mixed += pieces[(i * 7 + i / 3) % std::size(pieces)];
  tokens.push_back(mixed);
  std::string hyphens;
  for (int i = 0; i < 5000; ++i) hyphens += "a-";
  tokens.push_back(hyphens);
  tokens.push_back(std::string(3000, '\'') + "a" + std::string(3000, '.'));
  tokens.push_back("\"\"\"");
  tokens.push_back("„”");
  tokens.push_back(std::string(5000, ',') + "dom");
  for (const std::string& token : tokens) {
    PolishTestDictionaries d;
    FillPolish(d);
    LookUpList list(d);
    list.Words().AddWord(token, "", "", Utf8ToUtf16(token), false, 0, static_cast<int>(token.size()), {});
    // Nothing of the token is lost: the spacing and the words give it back.
    std::string back = list.Words().LeadingText;
    for (int i = 0; i < list.Count(); ++i) back += list.Spacing(i).Before + list.Word(i).Text + list.Spacing(i).After;
    back += list.Words().TrailingText;
    EXPECT_EQ(back.size(), token.size()) << token.substr(0, 20);
    EXPECT_EQ(back, token) << token.substr(0, 20);
  }
}

}  // namespace
}  // namespace vrk
