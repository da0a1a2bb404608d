// The word list of one utterance: the ordered words, the spacing and
// punctuation written before and after each of them (TPrzedPo, one per word
// at the same index), the text before the first word and after the last one,
// and the spare objects that readers get for an index out of range. Each
// analysis engine derives its own list, which makes its own word and group
// classes. The segmenter fills the list with AddWord, which classifies and
// looks up every word as it is added.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/grammatical_categories.h"

namespace vrk {

class TCustomWypGrupa;
class TCustomWypSlowo;
class TCustomWypowiedzenie;
class TPodZestawSlownikow;

// The spacing and punctuation before and after one word.
struct TPrzedPo {
  std::string Before;
  std::string After;
};

// The words of one utterance.
class TCustomWypSlowa {
 public:
  // Called after a word got a new alternative; handed to every word added.
  using WordChangedEvent = std::function<void(TCustomWypSlowo&)>;

  TCustomWypSlowa(std::uint8_t sourceLanguage, std::uint8_t targetLanguage, TPodZestawSlownikow* dictionaries);
  virtual ~TCustomWypSlowa();
  TCustomWypSlowa(const TCustomWypSlowa&) = delete;
  TCustomWypSlowa& operator=(const TCustomWypSlowa&) = delete;

  // Word i; the spare word out of range (engines return their own class).
  virtual TCustomWypSlowo* GetWord(int i);
  // A new word of the engine's class owned by this list.
  virtual std::unique_ptr<TCustomWypSlowo> NewWord() = 0;
  // A new group of the engine's class owned by this list.
  virtual std::unique_ptr<TCustomWypGrupa> NewGroup() = 0;
  // The target text of word i for its alternative j (through: -1 from the
  // output text). The base writes the alternative's ready text or its words
  // without codes, and a word without alternatives its working text; the
  // target rendering replaces it.
  virtual std::string RenderWord(int word, int alternative, int through);
  // The leading and trailing words of word i's group that fall on it: the
  // lead on the group's first written word, the trail on its last; none for
  // a word outside a group or a hidden word of a longer group.
  void GroupLeadTrailWords(int word, std::string& lead, std::string& trail);

  int WordCount() const { return static_cast<int>(words_.size()); }
  // The position of a word; -1 when it is not in the list.
  int IndexOfWord(const TCustomWypSlowo* word) const;
  // The spacing record of word i, which becomes current; the spare record
  // out of range (writing into it changes nothing visible).
  TPrzedPo& BeforeAfter(int i);
  // Appends a word made of a token (see AddWord in word_list.cpp): a token
  // without a letter, digit or joiner is punctuation and goes into the
  // spacing instead. Returns the new word, or null for punctuation.
  TCustomWypSlowo* AddWord(std::string_view text, std::string_view before, std::string_view after,
                           std::u16string_view wideText, bool sourceCapital, int sourceStart, int sourceEnd,
                           const FeatureSet& features);
  // The word returned for indexes out of range.
  TCustomWypSlowo& SpareWord();
  // The group of every word outside a group.
  TCustomWypGrupa& NoGroup();

  TCustomWypowiedzenie* Owner = nullptr;  // the utterance; not owned
  TPodZestawSlownikow* Dictionaries;      // the pair's dictionary subset; not owned
  std::uint8_t SourceLanguage;
  std::uint8_t TargetLanguage;
  std::string LeadingText;   // before the first word
  std::string TrailingText;  // after the last word
  TPrzedPo* CurrentBeforeAfter = nullptr;
  WordChangedEvent OnWordChanged;

 private:
  // Whether the do-not-translate list of the subset holds a text.
  bool IsNotTranslated(std::string_view text, bool flaggedOnly) const;

  std::vector<std::unique_ptr<TCustomWypSlowo>> words_;
  std::vector<std::unique_ptr<TPrzedPo>> beforeAfter_;
  TPrzedPo spareBeforeAfter_;
  // Made on first use: the factories are the derived list's.
  std::unique_ptr<TCustomWypSlowo> spareWord_;
  std::unique_ptr<TCustomWypGrupa> noGroup_;
};

}  // namespace vrk
