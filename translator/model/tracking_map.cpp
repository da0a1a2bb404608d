/*
 * Keeps the sentence and word ranges of one pane in step with its text and carries them to and
 * from a stream. Word ranges count from their sentence's start, so a sentence that moves as a
 * whole needs no change to its words. The look-ups scan sentences_ from the front and stop at the
 * first candidate, so they rely on ascending indexes and ends, dropped sentences aside. Both
 * update methods take the shift as the new length minus textLength_, which must still be the
 * length before the change when they are called.
 */
#include "tracking_map.h"

#include <algorithm>
#include <limits>

#include "engine/foundations/stream_helpers.h"

namespace vrk {

// The stream stores the values in this order, so it must mirror FeaturesFromValues index for
// index. TSledzSlowo::operator== compares through this list too.
std::array<std::int32_t, kFeatureValueCount> FeatureValues(const InflectionFeatures& f) {
  return {f.Number, f.Case, f.Gender, f.Spare, f.Person, f.VerbForm, f.GenderClass, f.VerbNumber, f.EnglishWordClass,
          f.Voice};
}

InflectionFeatures FeaturesFromValues(const std::array<std::int32_t, kFeatureValueCount>& v) {
  InflectionFeatures f;
  f.Number = v[0];
  f.Case = v[1];
  f.Gender = v[2];
  f.Spare = v[3];
  f.Person = v[4];
  f.VerbForm = v[5];
  f.GenderClass = v[6];
  f.VerbNumber = v[7];
  f.EnglishWordClass = v[8];
  f.Voice = v[9];
  return f;
}

bool TSledzSlowo::operator==(const TSledzSlowo& other) const {
  return Start == other.Start && End == other.End && Counterpart == other.Counterpart &&
         Headword == other.Headword && SourceText == other.SourceText &&
         FeatureValues(Features) == FeatureValues(other.Features) && Flag == other.Flag;
}

const TSledzZdanie& TSledzOkno::EmptySentence() {
  static const TSledzZdanie empty;
  return empty;
}

const TSledzSlowo& TSledzOkno::EmptyWord() {
  static const TSledzSlowo empty;
  return empty;
}

void TSledzOkno::Clear() {
  sentences_.clear();
  textLength_ = 0;
}

TSledzZdanie& TSledzOkno::AddSentence(std::int32_t start, std::int32_t end, std::vector<TSledzSlowo> words) {
  TSledzZdanie sentence;
  sentence.Start = start;
  sentence.End = end;
  // A loaded map can end at any stored index; the next one never wraps.
  const std::int32_t last = sentences_.empty() ? -1 : sentences_.back().Index;
  // At the largest 32-bit value the new sentence repeats the last index, and SentenceByIndex then
  // finds only the first of the two.
  sentence.Index = last == std::numeric_limits<std::int32_t>::max() ? last : last + 1;
  sentence.Words = std::move(words);
  sentences_.push_back(std::move(sentence));
  return sentences_.back();
}

// With indexes 0, 2 and 5, a search for 3 stops at 5 and returns the empty sentence.
const TSledzZdanie& TSledzOkno::SentenceByIndex(std::int32_t index) const {
  for (const TSledzZdanie& sentence : sentences_)
    if (sentence.Index >= index) return sentence.Index == index ? sentence : EmptySentence();
  return EmptySentence();
}

// With sentences 0-10 and 12-20, position 10 passes over the first, stops at the second and finds
// nothing, as 12 lies after it. Dropped sentences end at -1, so no position from 0 up stops at
// them.
const TSledzZdanie& TSledzOkno::SentenceAt(std::int32_t position) const {
  for (const TSledzZdanie& sentence : sentences_)
    if (sentence.End > position)
      return sentence.Start <= position && position <= sentence.End ? sentence : EmptySentence();
  return EmptySentence();
}

const TSledzSlowo& TSledzOkno::WordAt(std::int32_t position) const {
  const TSledzZdanie& sentence = SentenceAt(position);
  // Brings the position into the words' own coordinates. The empty sentence has no words, so its
  // start of -1 does no harm here.
  const std::int32_t offset = position - sentence.Start;
  for (const TSledzSlowo& word : sentence.Words)
    if (word.Start <= offset && offset <= word.End) return word;
  return EmptyWord();
}

const TSledzSlowo& TSledzOkno::WordByOrdinal(std::int32_t n) const {
  if (n < 0) return EmptyWord();
  for (const TSledzZdanie& sentence : sentences_) {
    if (static_cast<std::size_t>(n) < sentence.Words.size()) return sentence.Words[static_cast<std::size_t>(n)];
    // What remains of n counts from the next sentence: with sentences of 3 and 4 words, n = 5
    // becomes 2, the third word of the second.
    n -= static_cast<std::int32_t>(sentence.Words.size());
  }
  return EmptyWord();
}

const TSledzSlowo& TSledzOkno::WordOfSentence(std::int32_t index, std::int32_t n) const {
  const TSledzZdanie& sentence = SentenceByIndex(index);
  if (n < 0 || static_cast<std::size_t>(n) >= sentence.Words.size()) return EmptyWord();
  return sentence.Words[static_cast<std::size_t>(n)];
}

namespace {

// A sentence whose range has collapsed is dropped: -1, -1.
bool DropIfEmpty(TSledzZdanie& sentence) {
  if (sentence.Start < sentence.End) return false;
  sentence.Start = -1;
  sentence.End = -1;
  return true;
}

bool IsDropped(const TSledzZdanie& sentence) { return sentence.Start == -1 && sentence.End == -1; }

}  // namespace

void TSledzOkno::ReplaceSentenceWords(std::int32_t index, std::int32_t newLength, std::vector<TSledzSlowo> words) {
  auto it = std::find_if(sentences_.begin(), sentences_.end(),
                         [index](const TSledzZdanie& sentence) { return sentence.Index == index; });
  // textLength_ stays as it was too, so the difference in length is still there for the next call.
  if (it == sentences_.end()) return;
  it->Words = std::move(words);
  const std::int32_t d = newLength - textLength_;
  if (d != 0) {
    // With a length going from 100 to 104, a sentence at 10-20 becomes 10-24 and the next one at
    // 21-30 becomes 25-34.
    it->End += d;
    DropIfEmpty(*it);
    for (++it; it != sentences_.end(); ++it) {
      // Shifting a dropped sentence would turn its -1, -1 into an ordinary position and lose the
      // mark.
      if (IsDropped(*it)) continue;
      it->Start += d;
      it->End += d;
    }
  }
  textLength_ = newLength;
}

void TSledzOkno::AdjustForEdit(std::int32_t caret, std::int32_t newLength) {
  // The edit is deduced from the lengths and the caret alone: 100 to 103 with the caret at 8 means
  // 3 characters inserted at 5, and 100 to 97 with the caret at 5 means 5-8 removed.
  const std::int32_t d = newLength - textLength_;
  if (d == 0) return;
  const bool insertion = d > 0;
  // The edit point; a deletion removed b characters from there on.
  const std::int32_t a = insertion ? caret - d : caret;
  const std::int32_t b = insertion ? 0 : -d;

  // A sentence ending exactly at the edit point is included, so text typed at its end joins it.
  auto it = std::find_if(sentences_.begin(), sentences_.end(),
                         [a](const TSledzZdanie& sentence) { return sentence.End >= a; });
  for (; it != sentences_.end(); ++it) {
    TSledzZdanie& sentence = *it;
    // The words are adjusted against the old start, before the sentence itself moves below.
    const std::int32_t s = sentence.Start;
    if (insertion && s <= a && a <= sentence.End) {
      // The start stays put here, so the words must move: inserting 2 characters at offset 4 turns
      // words 0-4 and 5-9 into 0-6 and 7-11.
      for (TSledzSlowo& word : sentence.Words) {
        if (s + word.Start >= a) word.Start += d;
        if (s + word.End >= a) word.End += d;
      }
    } else if (!insertion && a >= s - b) {
      // The deletion starts inside the sentence or at most b before it: c is
      // where it starts within the sentence, k how much of it lies inside.
      const std::int32_t c = std::max(a - s, 0);
      // Removing 8-13 from a sentence at 10-20 gives c = 0 and k = 3. A word at 1-5 becomes 0-2,
      // and the sentence becomes 8-15.
      const std::int32_t k = b + a - std::max(s, a);
      for (TSledzSlowo& word : sentence.Words) {
        if (word.Start >= c) word.Start = std::max(word.Start - k, c);
        if (word.End >= c) word.End = std::max(word.End - k, c);
        // The emptied word stays in the list, so the ordinals of the words after it do not shift.
        if (word.Start >= word.End) {
          word.Headword.clear();
          word.SourceText.clear();
        }
      }
    }
    // The lower limit a stops positions inside the deletion from passing its start: removing 5-25
    // takes a sentence at 10-20 to 5-5, which is then dropped.
    if (sentence.Start > a) sentence.Start = std::max(sentence.Start + d, a);
    if (sentence.End >= a) sentence.End = std::max(sentence.End + d, a);
    if (DropIfEmpty(sentence)) sentence.Words.clear();
  }
  textLength_ = newLength;
}

void TSledzOkno::SaveToStream(std::ostream& stream) const {
  StreamWriteInt(stream, textLength_);
  for (const TSledzZdanie& sentence : sentences_) {
    StreamWriteByte(stream, 1);
    StreamWriteInt(stream, sentence.Start);
    StreamWriteInt(stream, sentence.End);
    StreamWriteInt(stream, sentence.Index);
    for (const TSledzSlowo& word : sentence.Words) {
      StreamWriteByte(stream, 1);
      StreamWriteInt(stream, word.Start);
      StreamWriteInt(stream, word.End);
      StreamWriteInt(stream, word.Counterpart);
      StreamWriteString(stream, word.Headword);
      StreamWriteString(stream, word.SourceText);
      for (std::int32_t value : FeatureValues(word.Features)) StreamWriteInt(stream, value);
      StreamWriteByte(stream, word.Flag);
    }
    StreamWriteByte(stream, 0);
  }
  StreamWriteByte(stream, 0);
}

namespace {

// Reads the marker before an item: true and `more` set for 1, true and
// `more` clear for 0, false for anything else or the end of the stream.
bool ReadMarker(std::istream& stream, bool& more) {
  std::uint8_t marker = 0;
  if (!StreamReadByte(stream, marker) || marker > 1) return false;
  more = marker == 1;
  return true;
}

bool ReadWord(std::istream& stream, TSledzSlowo& word) {
  std::array<std::int32_t, kFeatureValueCount> features{};
  if (!StreamReadInt(stream, word.Start) || !StreamReadInt(stream, word.End) ||
      !StreamReadInt(stream, word.Counterpart) || !StreamReadString(stream, word.Headword) ||
      !StreamReadString(stream, word.SourceText))
    return false;
  for (std::int32_t& value : features)
    if (!StreamReadInt(stream, value)) return false;
  word.Features = FeaturesFromValues(features);
  return StreamReadByte(stream, word.Flag);
}

}  // namespace

bool TSledzOkno::LoadFromStream(std::istream& stream) {
  // Everything is read into a local map that replaces this one only after the final marker, so
  // each early return leaves the current map alone.
  TSledzOkno map;
  if (!StreamReadInt(stream, map.textLength_)) return false;
  bool more = false;
  if (!ReadMarker(stream, more)) return false;
  while (more) {
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::int32_t index = 0;
    if (!StreamReadInt(stream, start) || !StreamReadInt(stream, end) || !StreamReadInt(stream, index)) return false;
    TSledzZdanie& sentence = map.AddSentence(start, end, {});
    // Overrides the number AddSentence has just given. The reference holds until the next
    // AddSentence, which may move the sentences.
    sentence.Index = index;
    bool moreWords = false;
    if (!ReadMarker(stream, moreWords)) return false;
    while (moreWords) {
      TSledzSlowo& word = sentence.Words.emplace_back();
      if (!ReadWord(stream, word) || !ReadMarker(stream, moreWords)) return false;
    }
    if (!ReadMarker(stream, more)) return false;
  }
  *this = std::move(map);
  return true;
}

// The word is recognised by its address, so an equal copy counts as not found. For the second of
// five words the result is 5 - 1 - 1 = 3; the last word gives 0 as well.
int CountWords(const TSledzZdanie& sentence, const TSledzSlowo& word) {
  const auto& words = sentence.Words;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (&words[i] == &word) return static_cast<int>(words.size() - i - 1);
  return 0;
}

}  // namespace vrk
