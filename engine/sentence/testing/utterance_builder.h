// Test utterances made from hand-written words: each word's text, base form,
// grammar code, class, features and spacing are given directly, without
// classification or dictionaries, and groups and meanings are added by
// position. Any engine's utterance class can be built this way (the class
// is a template argument; the word-by-word utterance by default), so every query
// can be tested on a small sentence.
//
//   UtteranceBuilder<> b(kLangEnglish, kLangPolish);
//   b.Add({.text = "The", .base = "the", .code = 80, .cls = 8});
//   b.Add({.text = "dog", .code = 1, .cls = 0});
//   b.Group(0, 1, group_class::Noun, 6);
//   b.Utterance().IsNounGroupStart(0);
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/sentence/candidate_meanings.h"
#include "engine/sentence/word_by_word_utterance.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk::testing_support {

// One hand-written word; texts are UTF-8.
struct HandWord {
  std::string text{};
  std::string base{};                 // empty: the text
  int code = -1;                      // the grammar code
  int cls = word_class::NoClass;      // NoClass with a code: the code's class
  FeatureSet features{};              // the first word also keeps feature 49
  std::string before{};               // the spacing before the word
  std::string after = " ";            // and after it
  bool capital = false;               // the source capital
};

// Builds one utterance of class U, in a list of its own or appended to a
// given list (such as a word's nested utterances).
template <class U = WordByWordUtterance>
class UtteranceBuilder {
 public:
  UtteranceBuilder(int source, int target, TPodZestawSlownikow* dictionaries = nullptr)
      : ownList_(std::make_unique<TWypowiedzenia>(nullptr, static_cast<std::uint8_t>(source),
                                                  static_cast<std::uint8_t>(target), dictionaries)),
        list_(ownList_.get()) {
    Start();
  }
  explicit UtteranceBuilder(TWypowiedzenia& list) : list_(&list) { Start(); }

  // Appends a word; its index.
  int Add(const HandWord& w) {
    const std::string text = Utf8ToEngine(w.text);
    TCustomWypSlowa& words = Words();
    TCustomWypSlowo& word = *words.AddWord(text, Utf8ToEngine(w.before), Utf8ToEngine(w.after), Utf8ToUtf16(w.text),
                                           w.capital, 0, static_cast<int>(text.size()),
                                           FeatureSet{feature::VerbatimToken});
    word.ExcludeFeatures({feature::TextSet, feature::KeptVerbatim, feature::NotTranslated, feature::VerbatimToken});
    word.IncludeFeatures(w.features);
    word.SetWorkText(text);
    word.BaseForm = w.base.empty() ? text : Utf8ToEngine(w.base);
    word.QueryText = text;
    word.GrammarCode = w.code;
    word.WordClass = static_cast<std::uint8_t>(w.cls);
    if (w.cls == word_class::NoClass && InRange(w.code, 0, 255))
      word.WordClass = WordClassOfCode(static_cast<std::uint8_t>(w.code), words.SourceLanguage);
    return words.WordCount() - 1;
  }
  // Appends words.
  UtteranceBuilder& Add(std::initializer_list<HandWord> words) {
    for (const HandWord& w : words) Add(w);
    return *this;
  }
  // A group over words first..last; the group.
  TCustomWypGrupa& Group(int first, int last, int groupClass, int kind, const GroupFlagSet& flags = {}) {
    TCustomWypGrupa& group = *Words().GetGroup(Words().AddGroup(first, groupClass));
    group.SetLast(last);
    group.Kind = static_cast<std::uint8_t>(kind);
    group.IncludeFlags(flags);
    return group;
  }
  // A candidate meaning of word i.
  TZnaczenie& Meaning(int i, std::string_view headword, int code, int cls, int kind = kKindMain) {
    TZnaczenia& meanings = Word(i).Meanings;
    TZnaczenie& m = meanings.GetItem(meanings.Add());
    m.Headword = Utf8ToEngine(headword);
    m.MutableEntry().Headword = m.Headword;
    m.GrammarCode = code;
    m.WordClass = static_cast<std::uint8_t>(cls);
    m.DictionaryKind = static_cast<std::uint8_t>(kind);
    return m;
  }
  // The spacing before the first word and after the last.
  UtteranceBuilder& Leading(std::string_view utf8) {
    Words().LeadingText = Utf8ToEngine(utf8);
    return *this;
  }
  UtteranceBuilder& Trailing(std::string_view utf8) {
    Words().TrailingText = Utf8ToEngine(utf8);
    return *this;
  }

  U& Utterance() { return *utterance_; }
  TWypowiedzenia& List() { return *list_; }
  TCustomWypSlowa& Words() { return *utterance_->GetWords(); }
  TCustomWypSlowo& Word(int i) { return *Words().GetWord(i); }

 private:
  void Start() {
    auto utterance = std::make_unique<U>(list_);
    utterance_ = utterance.get();
    list_->Append(std::move(utterance));
  }

  std::unique_ptr<TWypowiedzenia> ownList_;
  TWypowiedzenia* list_;
  U* utterance_ = nullptr;
};

}  // namespace vrk::testing_support
