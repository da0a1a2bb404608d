// Readable views of a word list for the tests of the word list, the
// utterance and its queries.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/dictionaries/category_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/sentence_memory.h"
#include "engine/dictionaries/small_dictionaries.h"
#include "engine/dictionaries/tests/kind_test_support.h"
#include "engine/foundations/engine_text.h"
#include "engine/sentence/testing/utterance_builder.h"

namespace vrk::testing_support {

// A dictionary subset of a pair whose do-not-translate list, sentence
// memory and category dictionaries hold given UTF-8 lines.
class TestSubset {
 public:
  TestSubset(int first, int second) : first_(first), second_(second), set_(first, second), Subset(set_, first, second, 5) {
    UseEdition(ThisEditionConst().Edition);
  }
  void DoNotTranslate(const std::vector<std::string>& lines) { Fill(*Subset.DoNotTranslate, lists_[0], kKindDoNotTranslate, lines); }
  void Sentences(const std::vector<std::string>& lines) { Fill(*Subset.Sentences, lists_[1], kKindSentences, lines); }
  // The categories of the first and of the second language.
  void Categories1(const std::vector<std::string>& lines) {
    Fill(*Subset.Categories1, lists_[2], kKindCategories, lines);
    Subset.Categories1->ExpandCategories();
  }
  void Categories2(const std::vector<std::string>& lines) {
    Fill(*Subset.Categories2, lists_[3], kKindCategories, lines);
    Subset.Categories2->ExpandCategories();
  }

 private:
  void Fill(TTransSlownik& dictionary, TSlownikHaslaLocal& list, int kind, const std::vector<std::string>& lines) {
    FillList(list, kind, first_, second_, lines);
    dictionary.LineCoded = true;
    dictionary.SetHeadwordList(&list);
  }

  int first_, second_;
  TZestawSlownikow set_;
  TSlownikHaslaLocal lists_[4];

 public:
  TPodZestawSlownikow Subset;
};

// The list written out: leading text, every word with its spacing, trailing text (UTF-8).
inline std::string Spell(TCustomWypSlowa& words) {
  std::string text = words.LeadingText;
  for (int i = 0; i < words.WordCount(); ++i) {
    const TPrzedPo spacing = words.BeforeAfter(i);
    text += spacing.Before + words.GetWord(i)->Text + spacing.After;
  }
  return EngineToUtf8(text + words.TrailingText);
}

// The working texts, one per word (UTF-8).
inline std::vector<std::string> Texts(TCustomWypSlowa& words) {
  std::vector<std::string> texts;
  for (int i = 0; i < words.WordCount(); ++i) texts.push_back(EngineToUtf8(words.GetWord(i)->Text));
  return texts;
}

// Every group's span, in group-list order.
inline std::vector<std::pair<int, int>> Spans(TCustomWypSlowa& words) {
  std::vector<std::pair<int, int>> spans;
  for (int g = 0; g < words.GroupCount(); ++g) spans.emplace_back(words.GetGroup(g)->First, words.GetGroup(g)->Last);
  return spans;
}

// The group index each word points at (-1 for none).
inline std::vector<int> GroupOfWords(TCustomWypSlowa& words) {
  std::vector<int> groups;
  for (int i = 0; i < words.WordCount(); ++i) groups.push_back(words.IndexOfGroup(words.GetWord(i)->GetGroup()));
  return groups;
}

// The words that have a feature.
inline std::vector<int> WordsWithFeature(TCustomWypSlowa& words, int n) {
  std::vector<int> found;
  for (int i = 0; i < words.WordCount(); ++i)
    if (words.GetWord(i)->HasFeature(n)) found.push_back(i);
  return found;
}

// The words that have the source capital.
inline std::vector<int> Capitals(TCustomWypSlowa& words) {
  std::vector<int> found;
  for (int i = 0; i < words.WordCount(); ++i)
    if (words.GetWord(i)->SourceCapital != 0) found.push_back(i);
  return found;
}

// Hand-written words from their texts, spaced by single blanks, the first
// with the source capital.
template <class U>
void AddPlain(UtteranceBuilder<U>& b, std::initializer_list<std::string> texts) {
  bool first = true;
  for (const std::string& text : texts) {
    b.Add({.text = text, .before = first ? "" : " ", .after = "", .capital = first});
    first = false;
  }
}

}  // namespace vrk::testing_support
