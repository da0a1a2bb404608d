// A word list and word class for tests: the engine slots do nothing, groups
// are plain pointers, and the look-up can be answered from a table of known
// headwords instead of the dictionaries.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk::testing_support {

class TestWordList;

// A headword the table look-up finds: its code and class.
struct KnownWord {
  int Code = 1;
  int WordClass = 0;
};

class TestWord : public TCustomWypSlowo {
 public:
  explicit TestWord(TestWordList& owner);

  void ResolveFormCodes() override { ++Resolved; }
  void DeriveMeaningFeatures() override {}
  TCustomWypGrupa* GetGroup() const override { return group_; }
  void SetGroup(TCustomWypGrupa* group) override { group_ = group; }
  bool LookUpMeanings(std::string_view text, bool secondTry, bool noDerivation) override;

  int LookUpCalls = 0;
  int Resolved = 0;

 private:
  TestWordList& list_;
  TCustomWypGrupa* group_ = nullptr;
};

class TestWordList : public TCustomWypSlowa {
 public:
  TestWordList(int source, int target, TPodZestawSlownikow* dictionaries = nullptr)
      : TCustomWypSlowa(static_cast<std::uint8_t>(source), static_cast<std::uint8_t>(target), dictionaries) {}

  std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<TestWord>(*this); }
  std::unique_ptr<TCustomWypGrupa> NewGroup() override { return std::make_unique<TCustomWypGrupa>(this); }

  TestWord& Word(int i) { return static_cast<TestWord&>(*GetWord(i)); }
  // Adds a token as the segmenter would (UTF-8 text).
  TestWord& Add(std::string_view utf8, std::string_view before = "", std::string_view after = " ") {
    const std::string text = Utf8ToEngine(utf8);
    AddWord(text, before, after, Utf8ToUtf16(utf8), false, 0, static_cast<int>(text.size()), {});
    return Word(WordCount() - 1);
  }
  // The working texts of the words.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (int i = 0; i < WordCount(); ++i) texts.push_back(EngineToUtf8(GetWord(i)->Text));
    return texts;
  }

  // Headwords the table look-up finds (engine text), when the table is used.
  bool UseTable = true;
  std::map<std::string, KnownWord> Known;
};

inline TestWord::TestWord(TestWordList& owner) : TCustomWypSlowo(owner), list_(owner) {}

inline bool TestWord::LookUpMeanings(std::string_view text, bool secondTry, bool noDerivation) {
  ++LookUpCalls;
  if (!list_.UseTable) return TCustomWypSlowo::LookUpMeanings(text, secondTry, noDerivation);
  const auto it = list_.Known.find(std::string(text));
  if (it == list_.Known.end() || secondTry) return Meanings.Count() > 0;
  TZnaczenie& m = Meanings.GetItem(Meanings.Add());
  m.Headword = it->first;
  m.MutableEntry().Headword = it->first;
  m.DictionaryKind = kKindMain;
  m.GrammarCode = it->second.Code;
  m.WordClass = static_cast<std::uint8_t>(it->second.WordClass);
  return true;
}

}  // namespace vrk::testing_support
