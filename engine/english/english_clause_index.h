// The clause structure at each word of an English utterance, made once per
// pass: the clause start, the last conjugated verb and the last word in a
// subject group at or before every word. The clause tests of a pass then
// cost no more than a few steps, however long the clause. A pass that adds
// subjects or clause starts behind its walk tells the index.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/english/english_utterance.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

class TWypowiedzenieEn::ClauseIndex {
 public:
  explicit ClauseIndex(const TWypowiedzenieEn& u) : ClauseIndex(u, 0, u.WordCount() - 1) {}
  // The index of the words from to last only, from a clause start on: the
  // words outside answer as a clause without verb and subject.
  ClauseIndex(const TWypowiedzenieEn& u, int from, int last) : u_(u), from_(std::max(from, 0)) {
    const int to = std::min(last, u.WordCount() - 1);
    const auto n = static_cast<std::size_t>(std::max(to - from_ + 1, 0));
    start_.resize(n);
    verb_.resize(n);
    subject_.resize(n);
    int start = from_, verb = -1, subject = -1;
    for (int i = from_; i <= to; ++i) {
      if (u.WordHasFeature(i, feature::ClauseStart)) start = i;
      if (u.IsConjugatedVerb(i)) verb = i;
      if (u.InSubjectGroup(i)) subject = i;
      start_[Slot(i)] = start;
      verb_[Slot(i)] = verb;
      subject_[Slot(i)] = subject;
    }
  }

  // The clause start at or before word i (0 for the first clause).
  int StartOf(int i) const {
    if (!Indexed(i)) return i;
    int start = start_[Slot(i)];
    const auto added = std::upper_bound(addedStarts_.begin(), addedStarts_.end(), i);
    if (added != addedStarts_.begin()) start = std::max(start, *(added - 1));
    return start;
  }
  // A conjugated verb at or before word i in its clause.
  bool HasVerbBefore(int i) const {
    return Indexed(i) && verb_[Slot(i)] >= StartOf(i);
  }
  // The last subject word at or before word i in its clause; -1.
  int SubjectBefore(int i) const {
    if (!Indexed(i)) return -1;
    const int start = StartOf(i);
    int subject = subject_[Slot(i)];
    if (subject >= 0 && !u_.InSubjectGroup(subject)) {
      // A subject group that lost its kind: read the clause itself.
      subject = -1;
      for (int k = i; k >= start && subject < 0; --k)
        if (u_.InSubjectGroup(k)) subject = k;
    }
    if (lastNewSubject_ <= i) subject = std::max(subject, lastNewSubject_);
    return subject >= start ? subject : -1;
  }
  bool HasSubjectBefore(int i) const { return SubjectBefore(i) >= 0; }

  // The pass made word i's group a subject group.
  void SubjectAdded(int last) { lastNewSubject_ = std::max(lastNewSubject_, last); }
  // The pass may have marked a clause start at one of the words.
  void ClauseStartsAdded(std::initializer_list<int> words) {
    for (int k : words)
      if (u_.WordHasFeature(k, feature::ClauseStart))
        addedStarts_.insert(std::upper_bound(addedStarts_.begin(), addedStarts_.end(), k), k);
  }

  // The subject word of word i's clause, or of the clause before it that the
  // clause marks share it with (FindGroupStart with follow).
  int FindGroupStart(int i) const {
    while (u_.IsValidWord(i)) {
      const int subject = SubjectBefore(i);
      if (subject >= 0) return subject;
      const int start = StartOf(i);
      if (start <= 0) return -1;
      if (u_.WordHasFeature(start, kSharesSubjectTwoBack_)) {
        const int previousStart = StartOf(start - 1);
        if (previousStart <= 0) return -1;
        i = previousStart - 1;
      } else if (u_.WordHasFeature(start, kSharesPreviousSubject_)) {
        i = start - 1;
      } else {
        return -1;
      }
    }
    return -1;
  }

 private:
  bool Indexed(int i) const { return i >= from_ && Slot(i) < start_.size(); }
  std::size_t Slot(int i) const { return static_cast<std::size_t>(i - from_); }

  static constexpr int kSharesPreviousSubject_ = 129;
  static constexpr int kSharesSubjectTwoBack_ = 130;
  const TWypowiedzenieEn& u_;
  int from_ = 0;
  std::vector<int> start_, verb_, subject_;
  std::vector<int> addedStarts_;
  int lastNewSubject_ = -1;
};

}  // namespace vrk
