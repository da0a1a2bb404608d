/*
 * Cuts source text into utterance objects that a list owns, either a whole paragraph at once or
 * one utterance per call. Both routes give the segmenter a ListTarget, which makes each utterance
 * through the factory registered for the source language, hands out its word list, and then stores
 * the cut's text, offsets and flags on it. Text nested inside a word takes the same route into a
 * list owned by that word. The factory table is shared by the whole process under one mutex, while
 * a list has no lock for its own state. BeginSplit must come before SplitNext, and Clear drops a
 * split in progress.
 */
#include "engine/sentence/utterance_list.h"

#include <array>
#include <mutex>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "engine/sentence/segmentation.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_by_word_utterance.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

constexpr int kFactoryCount = 16;

// Lock guards Items. An empty slot means that the language has no utterance class.
struct Factories {
  std::mutex Lock;
  std::array<UtteranceFactory, kFactoryCount> Items;

  Factories() {
    Items[kLangEnglish] = [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
      return std::make_unique<WordByWordUtterance>(&owner);
    };
  }
};

// The table is built on the first call, so the English default is in place before
// SetUtteranceFactory can write to it, and an installed factory replaces the default, not the
// reverse.
Factories& UtteranceFactories() {
  static Factories factories;
  return factories;
}

bool HasUtteranceFactory(int sourceLanguage) {
  if (sourceLanguage < 0 || sourceLanguage >= kFactoryCount) return false;
  Factories& factories = UtteranceFactories();
  std::lock_guard lock(factories.Lock);
  return static_cast<bool>(factories.Items[static_cast<std::size_t>(sourceLanguage)]);
}

// The segmenter's target: the utterances of the list.
class ListTarget : public SegmentationTarget {
 public:
  explicit ListTarget(TWypowiedzenia& list) : list_(list) {}

  // Callers check for a factory before splitting: without one AddUtterance gives -1, GetItem(-1)
  // gives null, and the return would dereference it. GetItem also makes the new utterance current.
  TCustomWypSlowa& BeginUtterance() override {
    utterance_ = list_.GetItem(list_.AddUtterance());
    return *utterance_->GetWords();
  }
  void EndUtterance(const UtteranceCut& cut) override {
    TCustomWypowiedzenie& u = *utterance_;
    u.SourceStart = cut.SourceStart;
    u.SourceEnd = cut.SourceEnd;
    u.SourceText = cut.SourceText;
    u.FollowsQuoteIntro = cut.FollowsQuoteIntro ? 1 : 0;
    u.EndsWithQuoteIntro = cut.EndsWithQuoteIntro ? 1 : 0;
    u.StartsWithDoubleDash = cut.StartsWithDoubleDash ? 1 : 0;
    u.FromSentenceMemory = cut.FromSentenceMemory ? 1 : 0;
    u.MemorySource = cut.MemorySource;
    u.MemoryTranslation = cut.MemoryTranslation;
    // These two calls come last, when the utterance already holds the cut's text, offsets and
    // flags.
    u.DetectHeading();
    u.LookUpSentenceMemory();
  }
  TCustomWypSlowa* SplitNested(TCustomWypSlowo& word, std::string_view text, std::u16string_view wideText,
                               int offset, std::string_view beginMarker, std::string_view endMarker) override {
    TWypowiedzenia& nested = word.EnsureSubUtterances();
    // The nested list cuts with a ListTarget of its own, so utterance_ here still points at the
    // outer utterance when its EndUtterance comes.
    nested.SplitText(text, wideText, false, offset, beginMarker, endMarker);
    return nested.Count() > 0 ? nested.GetItem(nested.Count() - 1)->GetWords() : nullptr;
  }

 private:
  TWypowiedzenia& list_;
  TCustomWypowiedzenie* utterance_ = nullptr;
};

}  // namespace

void TPodmiotyZdan::Add(std::int32_t gender, std::int32_t number, std::int32_t mark) {
  // Makes room for one more: with 30 held, 30 - 30 + 1 = 1 record goes and the push brings the
  // count back to 30. Pointers to the remaining records stay valid, because the vector moves only
  // the unique_ptrs.
  if (Count() >= kCapacity) items_.erase(items_.begin(), items_.begin() + (Count() - kCapacity + 1));
  items_.push_back(std::make_unique<TPodmiotZdania>(TPodmiotZdania{gender, number, mark}));
  Current = items_.back().get();
}

TPodmiotZdania* TPodmiotyZdan::GetItem(int i) {
  if (InRange(i, 0, Count() - 1)) Current = items_[static_cast<std::size_t>(i)].get();
  return Current;
}

// AddUtterance looks the slot up each time, so a list that already exists uses the new factory
// from its next utterance on. A language outside 0 to 15 is ignored.
void SetUtteranceFactory(int sourceLanguage, UtteranceFactory factory) {
  if (sourceLanguage < 0 || sourceLanguage >= kFactoryCount) return;
  Factories& factories = UtteranceFactories();
  std::lock_guard lock(factories.Lock);
  factories.Items[static_cast<std::size_t>(sourceLanguage)] = std::move(factory);
}

TWypowiedzenia::TWypowiedzenia(TBaseThread* ownerThread, std::uint8_t sourceLanguage, std::uint8_t targetLanguage,
                               TPodZestawSlownikow* dictionaries)
    : SourceLanguage(sourceLanguage),
      TargetLanguage(targetLanguage),
      Dictionaries(dictionaries),
      OwnerThread(ownerThread) {}

TWypowiedzenia::TWypowiedzenia(TBaseThread* ownerThread, std::uint8_t sourceLanguage, std::uint8_t targetLanguage)
    : TWypowiedzenia(ownerThread, sourceLanguage, targetLanguage, nullptr) {
  // The translations share one subset (its dictionary objects lock
  // themselves), unless the settings ask for a subset of their own each.
  const bool own = Settings().SeparateSubsets;
  SubsetKey = own ? DictionarySets().NewSubsetKey(sourceLanguage, targetLanguage) : kSubsetKeyTranslations;
  Dictionaries = DictionarySets().GetSubset(sourceLanguage, targetLanguage, SubsetKey);
  // A null subset is never marked as owned, so the destructor can call Release without a null
  // check.
  ownsDictionaries_ = own && Dictionaries != nullptr;
  if (Dictionaries != nullptr) {
    for (TTransSlownikGlowny* d : {Dictionaries->Main.get(), Dictionaries->ProperNames.get()}) {
      if (d == nullptr) continue;
      std::lock_guard guard(d->Lock);
      // When phrases are already off, the cached entry is kept, so a later list over a shared
      // subset does not discard it.
      if (!d->HasPhrases) continue;
      d->HasPhrases = false;
      d->CachedEntryIndex = -1;  // an entry parsed with its phrases
    }
  }
}

TWypowiedzenia::~TWypowiedzenia() {
  // The utterances are freed first, while the subset they were built over is still held.
  Clear();
  if (ownsDictionaries_) Dictionaries->Release();
}

int TWypowiedzenia::AddUtterance() {
  Current = nullptr;
  UtteranceFactory factory;
  if (SourceLanguage < kFactoryCount) {
    Factories& factories = UtteranceFactories();
    std::lock_guard lock(factories.Lock);
    // Copied under the lock but called after it is released: std::mutex is not recursive, so a
    // factory that itself reached the table would otherwise deadlock.
    factory = factories.Items[SourceLanguage];
  }
  if (!factory) return -1;
  return Append(factory(*this));
}

int TWypowiedzenia::Append(std::unique_ptr<TCustomWypowiedzenie> utterance) {
  // Moves ownership here even for an utterance taken from another list, whose Owner still names
  // that list until now. The pointer must not be null.
  utterance->Owner = this;
  items_.push_back(std::move(utterance));
  return Count() - 1;
}

std::unique_ptr<TCustomWypowiedzenie> TWypowiedzenia::Take(int i) {
  if (!InRange(i, 0, Count() - 1)) return nullptr;
  auto at = items_.begin() + i;
  // Moved out before the erase, which would otherwise destroy the utterance. Later utterances
  // shift down by one index.
  std::unique_ptr<TCustomWypowiedzenie> taken = std::move(*at);
  items_.erase(at);
  if (Current == taken.get()) Current = nullptr;
  return taken;
}

TCustomWypowiedzenie* TWypowiedzenia::GetItem(int i) {
  if (!InRange(i, 0, Count() - 1)) return nullptr;
  Current = items_[static_cast<std::size_t>(i)].get();
  return Current;
}

int TWypowiedzenia::IndexOf(const TCustomWypowiedzenie* utterance) const {
  // From the end: the utterance asked for is mostly the one just cut, and a
  // search from the front would make a long text quadratic.
  for (std::size_t i = items_.size(); i-- > 0;)
    if (items_[i].get() == utterance) return static_cast<int>(i);
  return -1;
}

void TWypowiedzenia::Clear() {
  // The pending split goes first, since its target refers to this list and points at one of its
  // utterances. Subjects, PersonNames and SiteMentions survive a Clear.
  split_.reset();
  Current = nullptr;
  items_.clear();
}

bool TWypowiedzenia::Delete(int i) {
  if (!InRange(i, 0, Count() - 1)) return false;
  if (Current == items_[static_cast<std::size_t>(i)].get()) Current = nullptr;
  items_.erase(items_.begin() + i);
  return true;
}

TCustomWypowiedzenie* TWypowiedzenia::PreviousOf(const TCustomWypowiedzenie* u) const {
  const int i = IndexOf(u);
  // One test covers both null cases, index 0 for the first utterance and -1 for one not found.
  // Current is left as it was.
  return i > 0 ? items_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

bool TWypowiedzenia::IsCancelled() const { return IsThreadTerminated(OwnerThread); }

void TWypowiedzenia::SplitText(std::string_view text, std::u16string_view wideText, bool beginsSentence, int offset,
                               std::string_view beginMarker, std::string_view endMarker) {
  if (!HasUtteranceFactory(SourceLanguage)) return;
  ListTarget target(*this);
  SegmentText(target, SegmentationContext{SourceLanguage, Dictionaries}, text, wideText, beginsSentence, offset,
              beginMarker, endMarker);
}

class TWypowiedzenia::PendingSplit {
 public:
  PendingSplit(TWypowiedzenia& list, std::string_view text, std::u16string_view wideText, bool beginsSentence,
               int offset, std::string_view beginMarker, std::string_view endMarker)
      : target(list),
        segmentation(target, SegmentationContext{list.SourceLanguage, list.Dictionaries}, text, wideText,
                     beginsSentence, offset, beginMarker, endMarker) {}

  // Must be declared before segmentation, which takes it in its constructor: members are built in
  // declaration order and destroyed in reverse.
  ListTarget target;
  Segmentation segmentation;
};

void TWypowiedzenia::BeginSplit(std::string_view text, std::u16string_view wideText, bool beginsSentence, int offset,
                                std::string_view beginMarker, std::string_view endMarker) {
  // Abandons an unfinished split, but the utterances it has already cut stay in the list. Without
  // a factory split_ stays null, and SplitNext gives null at once.
  split_.reset();
  if (HasUtteranceFactory(SourceLanguage))
    split_ = std::make_unique<PendingSplit>(*this, text, wideText, beginsSentence, offset, beginMarker, endMarker);
}

TCustomWypowiedzenie* TWypowiedzenia::SplitNext() {
  if (!split_ || !split_->segmentation.CutNext()) {
    split_.reset();
    return nullptr;
  }
  // The utterance just cut is the last one here, because nested parts go into their word's own
  // list.
  return items_.back().get();
}

SentenceMemoryMatch TWypowiedzenia::MatchSentenceMemory(std::string_view text) {
  if (Dictionaries == nullptr) return {};
  // The vrk:: is needed: inside the class the member of the same name hides the free function.
  return vrk::MatchSentenceMemory(*Dictionaries, SourceLanguage, text);
}

int TWypowiedzenia::MatchPhrase(std::string_view text, bool sentenceStart) {
  return Dictionaries == nullptr ? 0 : vrk::MatchPhrase(*Dictionaries, SourceLanguage, text, sentenceStart);
}

bool TWypowiedzenia::IsKnownWord(std::string_view word, bool allowLowerFirst) {
  return Dictionaries != nullptr && vrk::IsKnownWord(*Dictionaries, SourceLanguage, word, allowLowerFirst);
}

// --- Nested utterances of a word ---

TWypowiedzenia& TCustomWypSlowo::EnsureSubUtterances() {
  if (!SubUtterances) {
    // The word's own Owner must be set, but the utterance or list above it may be missing; the
    // nested list then has no owner thread. Otherwise it shares the outer list's thread, so a stop
    // request reaches nested text too.
    const TCustomWypowiedzenie* utterance = Owner->Owner;
    const TWypowiedzenia* list = utterance == nullptr ? nullptr : utterance->Owner;
    SubUtterances = std::make_unique<TWypowiedzenia>(list == nullptr ? nullptr : list->OwnerThread, SourceLanguage,
                                                     TargetLanguage, Dictionaries);
  }
  return *SubUtterances;
}

void TCustomWypSlowo::AdoptSubUtterances(TCustomWypSlowo& other) {
  // The self check prevents an endless loop: with 2 utterances, Take(0) leaves 1 and Append makes
  // it 2 again. An empty source returns before a list is created for nothing.
  if (!other.SubUtterances || other.SubUtterances->Count() == 0 || &other == this) return;
  TWypowiedzenia& list = EnsureSubUtterances();
  while (other.SubUtterances->Count() > 0) list.Append(other.SubUtterances->Take(0));
}

}  // namespace vrk
