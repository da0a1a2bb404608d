#include "translator/viewer_core/translation_summary.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::EnglishPolishFiles;
using viewer_testing::PolishEnglishFiles;
using viewer_testing::SourceFile;
using viewer_testing::ViewerDictionaries;

// The English-Polish files with two references of "goes" to the same
// headword (form codes 32 and 15).
std::vector<SourceFile> EnglishWithGoes() {
  auto files = EnglishPolishFiles();
  files[1].lines.push_back("goes\\ go");
  files[1].lines.push_back("goes\\\x0F" "go");
  return files;
}

// The summary lines of a word: the entries of the user and the main
// dictionary, then the bases of its references; duplicates once.
TEST(TranslationSummary, LinesOfAWord) {
  struct Case {
    bool polish;
    std::string word;
    int caseMode;
    std::string expected;  // lines joined by '|'
  } cases[] = {
      {false, "bank", kSummaryExactCase, "(od: bank) mój bank|(od: bank) bank, brzeg"},
      {false, "went", kSummaryExactCase, "(od: go) iść, jechać"},
      {false, "goes", kSummaryExactCase, "(od: go) iść, jechać"},
      {false, "saw", kSummaryExactCase, "(od: saw) piła|(od: see) widzieć"},
      {false, "run", kSummaryExactCase, "(od: run) biegać"},
      {false, "book", kSummaryExactCase, "(od: book) książka; rezerwować"},
      {false, "Cat", kSummaryExactCase, ""},
      {false, "Cat", kSummaryExactThenRelaxed, "(od: cat) kot"},
      {false, "Cat", kSummaryRelaxedCase, "(od: cat) kot"},
      {false, "xyz", kSummaryExactThenRelaxed, ""},
      {true, "domy", kSummaryExactCase, "(od: dom) house, home"},
      {true, "czytałby", kSummaryExactCase, ""},
      {true, "czytałby", kSummaryRelaxedCase, "(od: czytać) read"},
  };
  auto files = EnglishWithGoes();
  for (auto& f : PolishEnglishFiles()) files.push_back(f);
  ViewerDictionaries dictionaries("summary", files, kProgramTranslator);
  for (const auto& c : cases) {
    std::string text;
    const int source = c.polish ? kLangPolish : kLangEnglish;
    const int target = c.polish ? kLangEnglish : kLangPolish;
    GetTranslationSummary(Utf8ToEngine(c.word), source, text, c.caseMode, target);
    std::string lines = EngineToUtf8(text);
    for (char& ch : lines)
      if (ch == '\r') ch = '|';
    EXPECT_EQ(lines, c.expected) << c.word << " in case mode " << c.caseMode;
  }
}

}  // namespace
}  // namespace vrk
