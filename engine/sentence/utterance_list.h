// The utterance list of one piece of source text: it owns the utterances in
// text order and the dictionary subset they share, tells them whether the
// translation thread that made it has been asked to stop, and keeps what the
// analysis remembers across the text (recent sentence subjects, person names
// and web-site phrases). SplitText cuts a paragraph into its utterances
// (segmentation.h). A word's bracketed parts are a nested list of the same
// kind, owned by the word, over the same subset.
//
// The lists made for translations share the pair's subset 1, whose
// dictionary objects lock themselves; with the settings' SeparateSubsets
// each takes a subset under a key of its own and releases it when it is
// freed. Each source language's engine
// installs the factory of its utterance class at start-up (the Polish engine
// for Polish and Russian); English has the word-by-word utterance from the
// start until the English engine installs its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sentence/phrase_matching.h"

namespace vrk {

class TBaseThread;
class TCustomWypowiedzenie;
class TPodZestawSlownikow;
class TWypowiedzenia;

// One remembered sentence subject: three numbers the Polish engine sets and
// reads (the gender code of the subject group, its number, a third mark).
struct TPodmiotZdania {
  std::int32_t Gender = 0;
  std::int32_t Number = 0;
  std::int32_t Mark = 0;
};

// The remembered sentence subjects of a text, oldest first (at most 30).
class TPodmiotyZdan {
 public:
  static constexpr int kCapacity = 30;

  int Count() const { return static_cast<int>(items_.size()); }
  // Appends a record (dropping the oldest ones while 30 or more are held);
  // it becomes current.
  void Add(std::int32_t gender, std::int32_t number, std::int32_t mark);
  // Record i, which becomes current; for an index out of range the record
  // fetched or added last (null before any).
  TPodmiotZdania* GetItem(int i);

  TPodmiotZdania* Current = nullptr;

 private:
  std::vector<std::unique_ptr<TPodmiotZdania>> items_;
};

// Makes the utterance class of a source language, owned by the list.
using UtteranceFactory = std::function<std::unique_ptr<TCustomWypowiedzenie>(TWypowiedzenia& owner)>;
// Installs the utterance class of a source language (at start-up).
void SetUtteranceFactory(int sourceLanguage, UtteranceFactory factory);

// The utterances of one text.
class TWypowiedzenia {
 public:
  // The list of a translation: the pair's shared subset 1 (with
  // SeparateSubsets a subset under a new key, released with the list), with
  // the phrase sections of the main and proper-name entries left unparsed.
  TWypowiedzenia(TBaseThread* ownerThread, std::uint8_t sourceLanguage, std::uint8_t targetLanguage);
  // A list over a dictionary subset that it does not own (nested lists).
  TWypowiedzenia(TBaseThread* ownerThread, std::uint8_t sourceLanguage, std::uint8_t targetLanguage,
                 TPodZestawSlownikow* dictionaries);
  ~TWypowiedzenia();
  TWypowiedzenia(const TWypowiedzenia&) = delete;
  TWypowiedzenia& operator=(const TWypowiedzenia&) = delete;

  // Appends a new utterance of the source language's class; its index, or
  // -1 when no class is installed for the language.
  int AddUtterance();
  // Appends an utterance made by the caller; its index.
  int Append(std::unique_ptr<TCustomWypowiedzenie> utterance);
  // Removes utterance i from the list without freeing it; null out of range.
  std::unique_ptr<TCustomWypowiedzenie> Take(int i);
  // The utterance at i, remembered as current; null out of range.
  TCustomWypowiedzenie* GetItem(int i);
  int Count() const { return static_cast<int>(items_.size()); }
  // The position of an utterance; -1 when it is not in the list.
  int IndexOf(const TCustomWypowiedzenie* utterance) const;
  void Clear();
  // Frees utterance i; false out of range.
  bool Delete(int i);
  // The utterance before u; null for the first and for one not in the list.
  TCustomWypowiedzenie* PreviousOf(const TCustomWypowiedzenie* u) const;
  // The owner thread has been asked to stop.
  bool IsCancelled() const;

  // Appends the utterances of a paragraph: `text` in engine text, `wideText`
  // the same in UTF-16 character for character, whether it begins a
  // sentence, the document offset of its first character, and the markers
  // of working mode 14. Nothing for a source language without an utterance
  // class.
  void SplitText(std::string_view text, std::u16string_view wideText, bool beginsSentence, int offset,
                 std::string_view beginMarker, std::string_view endMarker);
  // SplitText one utterance at a time: BeginSplit starts on a paragraph
  // (the texts and markers must outlive the split), each SplitNext appends
  // its next utterance and gives it; null when the paragraph is done.
  void BeginSplit(std::string_view text, std::u16string_view wideText, bool beginsSentence, int offset,
                  std::string_view beginMarker, std::string_view endMarker);
  TCustomWypowiedzenie* SplitNext();

  // The matching of phrase_matching.h on the list's subset and source
  // language (nothing without a subset).
  SentenceMemoryMatch MatchSentenceMemory(std::string_view text);
  int MatchPhrase(std::string_view text, bool sentenceStart);
  bool IsKnownWord(std::string_view word, bool allowLowerFirst);

  std::uint8_t SourceLanguage;
  std::uint8_t TargetLanguage;
  TPodZestawSlownikow* Dictionaries;  // not owned
  std::int32_t SubsetKey = 1;
  TBaseThread* OwnerThread;           // may be null
  TCustomWypowiedzenie* Current = nullptr;
  TPodmiotyZdan Subjects;
  std::vector<std::string> PersonNames;   // met so far in the text (the English passes)
  std::vector<std::string> SiteMentions;  // web-site phrases met so far

 private:
  class PendingSplit;

  std::vector<std::unique_ptr<TCustomWypowiedzenie>> items_;
  bool ownsDictionaries_ = false;
  std::unique_ptr<PendingSplit> split_;  // the paragraph BeginSplit started
};

}  // namespace vrk
