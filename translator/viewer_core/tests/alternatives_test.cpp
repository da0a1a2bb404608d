#include "translator/viewer_core/alternatives.h"

#include <gtest/gtest.h>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::PolishEnglishFiles;
using viewer_testing::ReferenceLine;
using viewer_testing::SourceFile;
using viewer_testing::ViewerDictionaries;

// Ten lines: "see" is a noun and a verb, and "saw" refers to it twice (as
// its past tense, 52, and its participle, 53), so the verb's one meaning
// comes through both references.
std::vector<SourceFile> Files() {
  std::vector<SourceFile> files = {
      {"engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
       {"book_#N1 książka *2 #V6 rezerwować *8", "cat_#N1 kot *10, kocur *10", "see_#N1 diecezja *2 #V6 widzieć *8",
        "bank_#N1 bank *10"}},
      {"eng5.so", kKindReferences, kLangEnglish, kLangPolish,
       {ReferenceLine("saw", 52, "see"), ReferenceLine("saw", 53, "see")}},
      {"engpol5.su", kKindUser, kLangEnglish, kLangPolish, {"bank_#N1 brzeg *10", "gizmo_#N1 gadżet *10"}},
  };
  for (auto& f : PolishEnglishFiles()) files.push_back(f);
  return files;
}

InflectionFeatures CaseAndNumber(int caseNumber, int number) {
  InflectionFeatures f;
  f.Case = caseNumber;
  f.Number = number;
  f.VerbNumber = number;
  f.Person = 3;
  return f;
}

// The items of a word, "header|item|...", the header in brackets.
std::string Items(const AlternativesRequest& word) {
  std::string text;
  for (const AlternativeItem& item : BuildAlternatives(word)) {
    if (!text.empty()) text += '|';
    const std::string caption = EngineToUtf8(WideToTextForLanguage(item.Caption, item.Header ? word.Source : word.Target));
    text += item.Header ? "[" + caption + "]" : caption;
  }
  return text;
}

// The candidates come in their order (the user dictionary first, the main
// dictionary only when nothing came before it), each meaning inflected into
// the tracked word's form and shown once; a reference to another headword
// keeps only the sub-records of its form's part of speech.
TEST(Alternatives, ItemsOfATrackedWord) {
  struct Case {
    bool polish;
    std::string headword, sourceText;
    int caseNumber, number;
    std::string expected;
  } cases[] = {
      {false, "cat", "cats", 2, 2, "[cat]|kotów|kocurów"},
      {false, "cat", "cat", 1, 1, "[cat]|kot|kocur"},
      {false, "book", "book", 1, 1, "[book]|książka|rezerwować"},
      {false, "saw", "saw", 1, 1, "[saw]|widzieć"},
      {false, "bank", "bank", 2, 1, "[bank]|brzega"},
      {false, "gizmo", "gizmos", 1, 2, "[gizmo]|gadżety"},
      {false, "xyz", "xyz", 1, 1, ""},
      {false, "", "cats", 1, 1, ""},
      // A Polish word no dictionary holds, formed from a known one.
      {true, "czytałby", "czytałby", 1, 1, "[czytałby]|read"},
  };
  ViewerDictionaries dictionaries("alternatives", Files(), kProgramTranslator);
  for (const auto& c : cases) {
    AlternativesRequest word;
    word.Headword = Utf8ToEngine(c.headword);
    word.SourceText = Utf8ToEngine(c.sourceText);
    word.Features = CaseAndNumber(c.caseNumber, c.number);
    word.Source = c.polish ? kLangPolish : kLangEnglish;
    word.Target = c.polish ? kLangEnglish : kLangPolish;
    EXPECT_EQ(Items(word), c.expected) << c.headword << " / " << c.sourceText;
  }
}

TEST(Alternatives, TheFormTextIsTheBaseFormUnlessATextHasABlank) {
  struct Case {
    std::string headword, sourceText, lookUp, form;
  } cases[] = {
      {"cat", "cats", "cat", "cat"},
      {"post office", "post offices", "post office", "post offices"},
      {"cat", "the cats", "cat", "the cats"},
  };
  for (const auto& c : cases) {
    AlternativesRequest word{c.headword, c.sourceText, {}, kLangEnglish, kLangPolish};
    std::string lookUp, form;
    AlternativesLookUpTexts(word, lookUp, form);
    EXPECT_EQ(lookUp, c.lookUp) << c.headword;
    EXPECT_EQ(form, c.form) << c.headword;
  }
}

// A number and a length unit give every length unit, the unit itself among
// them, the name inflected; no unit, no offer. (The value's separators are
// the locale's.)
TEST(UnitConversions, EveryUnitOfTheFamily) {
  const UnitConversions inches = OfferUnitConversions("10", "inches", kLangEnglish, kLangPolish, CaseAndNumber(1, 2));
  ASSERT_TRUE(inches.Recognised);
  EXPECT_EQ(inches.Unit, 5);
  ASSERT_EQ(inches.Captions.size(), 9u);
  const std::string metres = EngineToUtf8(WideToTextForLanguage(inches.Captions[0], kLangPolish));
  const std::string same = EngineToUtf8(WideToTextForLanguage(inches.Captions[4], kLangPolish));
  EXPECT_EQ(metres.substr(0, 1) + metres.substr(2), "025 metry") << metres;
  EXPECT_EQ(same.substr(0, 2) + same.substr(3), "1000 cale") << same;
  EXPECT_FALSE(OfferUnitConversions("10", "apples", kLangEnglish, kLangPolish, {}).Recognised);
  EXPECT_FALSE(OfferUnitConversions("ten", "inches", kLangEnglish, kLangPolish, {}).Recognised);
}

}  // namespace
}  // namespace vrk
