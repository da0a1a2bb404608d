// The utterance list of one piece of source text: it owns the utterances in
// text order and the dictionary subset they share, and tells them whether
// the translation thread that made it has been asked to stop. A word's
// bracketed parts are a nested list of the same kind, owned by the word.
// Each source language's engine installs the factory of its utterance
// class; the Polish and Russian sources have one from the start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

// Makes the utterance class of a source language, owned by the list.
using UtteranceFactory = std::function<std::unique_ptr<TCustomWypowiedzenie>(TWypowiedzenia& owner)>;
// Installs the utterance class of a source language (at start-up).
void SetUtteranceFactory(int sourceLanguage, UtteranceFactory factory);

// The utterances of one text.
class TWypowiedzenia {
 public:
  // A list over a dictionary subset that it does not own.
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

  std::uint8_t SourceLanguage;
  std::uint8_t TargetLanguage;
  TPodZestawSlownikow* Dictionaries;  // not owned
  std::int32_t SubsetKey = 1;
  TBaseThread* OwnerThread;           // may be null
  TCustomWypowiedzenie* Current = nullptr;

 private:
  std::vector<std::unique_ptr<TCustomWypowiedzenie>> items_;
};

}  // namespace vrk
