// A Polish-English dictionary subset in memory for the tests of the passes:
// each dictionary that a test needs is filled from a few UTF-8 source lines
// (as `vrk dict build` reads them), sorted and coded as its file would be.
// Hand it to a PolishUtterance (polish_utterance_builder.h):
//
//   PolishTestDictionaries d;
//   d.Main({"kot_#183 cat *1", "należeć_#91 belong *8"});
//   d.Categories({"zzzverbacasus2$=bać,szukać"});
//   PolishUtterance u("...", {.Dictionaries = &d.Subset});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/tests/kind_test_support.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"

namespace vrk::testing_support {

class PolishTestDictionaries {
 public:
  explicit PolishTestDictionaries(int first = kLangPolish, int second = kLangEnglish)
      : first_(first), second_(second), set_(first, second), Subset(set_, first, second, 5) {
    UseEdition(ThisEditionConst().Edition);
  }
  PolishTestDictionaries(const PolishTestDictionaries&) = delete;
  PolishTestDictionaries& operator=(const PolishTestDictionaries&) = delete;

  void Main(const std::vector<std::string>& lines) { Fill(*Subset.Main, kKindMain, lines); }
  void Supplementary(const std::vector<std::string>& lines) { Fill(*Subset.SecondMain, kKindSecondMain, lines); }
  void User(const std::vector<std::string>& lines) { Fill(*Subset.User, kKindUser, lines); }
  void ProperNames(const std::vector<std::string>& lines) { Fill(*Subset.ProperNames, kKindProperNames, lines); }
  // Cross-reference lines: form, form code, headword, priority.
  void References(const std::vector<std::string>& lines) { Fill(*Subset.References, kKindReferences, lines); }
  // The categories of the source language ("name$=value,value").
  void Categories(const std::vector<std::string>& lines) {
    Fill(*Subset.Categories1, kKindCategories, lines);
    Subset.Categories1->ExpandCategories();
  }
  // The categories of the target language.
  void TargetCategories(const std::vector<std::string>& lines) {
    Fill(*Subset.Categories2, kKindCategories, lines);
    Subset.Categories2->ExpandCategories();
  }
  // The pair's collocation lines ("headword_mark conditions pattern = target").
  void Collocations(const std::vector<std::string>& lines) { Fill(*Subset.Collocations1, kKindCollocations1, lines); }

 private:
  void Fill(TTransSlownik& dictionary, int kind, const std::vector<std::string>& lines) {
    lists_.push_back(std::make_unique<TSlownikHaslaLocal>());
    FillList(*lists_.back(), kind, first_, second_, lines);
    dictionary.LineCoded = true;
    dictionary.SetHeadwordList(lists_.back().get());
  }

  int first_, second_;
  TZestawSlownikow set_;
  std::vector<std::unique_ptr<TSlownikHaslaLocal>> lists_;

 public:
  TPodZestawSlownikow Subset;
};

}  // namespace vrk::testing_support
