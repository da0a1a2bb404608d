// The translator's window model without a window system.
//
// This folder holds what the translation window, the translator thread and
// the engine driver share about a translated document: the tracking maps that
// tie each translated sentence and word of one pane to its counterpart in the
// other (this file), the formatting runs carried from a source paragraph to
// its translation (formatting_runs.h), the guesses of a text's subject domain
// and language (text_guesses.h), and the workspace file that keeps a window's
// texts and maps between runs (workspace_file.h), with the window's open,
// save, store and restore steps over a small interface of its panes
// (workspace_window.h).
//
// A tracking map is filled by the translator thread while it writes a
// translation and read by the window (highlighting, the alternatives popup,
// the sentence pairs); the window keeps it valid while the user edits a pane
// (AdjustForEdit). Positions are 0-based character positions of the pane, one
// position per paragraph break; a sentence's range is absolute, a word's range
// relative to its sentence's start. Look-ups never fail: they return the
// map's empty sentence or empty word (positions -1). Used from one thread at a
// time (the UI thread, or the thread through synchronised calls).
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/inflection/phrase_inflection.h"

namespace vrk {

// One tracked word: its range within its sentence, the ordinal of the word of
// the other pane it corresponds to, the source word's dictionary form and
// written text (engine text), the grammatical form of the translated word (to
// inflect alternatives into it) and a flag byte kept with the map.
struct TSledzSlowo {
  std::int32_t Start = -1;        // relative to the sentence's start
  std::int32_t End = -1;          // exclusive
  std::int32_t Counterpart = -1;  // 0-based ordinal within the other pane's sentence
  std::string Headword;
  std::string SourceText;
  InflectionFeatures Features;
  std::uint8_t Flag = 0;

  bool operator==(const TSledzSlowo& other) const;
};

// The ten integers of a feature record in their stored order: number, case,
// gender, reserved, person, verb form, gender class, verb number, English
// word class, voice.
inline constexpr int kFeatureValueCount = 10;
std::array<std::int32_t, kFeatureValueCount> FeatureValues(const InflectionFeatures& features);
InflectionFeatures FeaturesFromValues(const std::array<std::int32_t, kFeatureValueCount>& values);

// One tracked sentence: its absolute range and its number, which the source
// and the translation sentence of one utterance share; owns its words.
struct TSledzZdanie {
  std::int32_t Start = -1;
  std::int32_t End = -1;  // exclusive
  std::int32_t Index = -1;
  std::vector<TSledzSlowo> Words;

  bool operator==(const TSledzZdanie&) const = default;
};

// The tracking map of one editor pane: its tracked sentences in text order
// and the pane's length when the map was last brought up to date.
// References returned by the look-ups stay valid until the map changes.
class TSledzOkno {
 public:
  // Frees every sentence; the stored length becomes 0.
  void Clear();

  // Appends a sentence with the range and words; its index is the last
  // sentence's index + 1, or 0 for the first.
  TSledzZdanie& AddSentence(std::int32_t start, std::int32_t end, std::vector<TSledzSlowo> words);

  // The first sentence whose index is not below `index`, when its index is
  // that one; else the empty sentence.
  const TSledzZdanie& SentenceByIndex(std::int32_t index) const;
  // The first sentence whose end lies after the position, when it starts at
  // or before it; else the empty sentence. A position equal to a sentence's
  // end therefore belongs to a sentence starting there, not to that one.
  const TSledzZdanie& SentenceAt(std::int32_t position) const;
  // The first word of the sentence at the position whose range, ends
  // included, holds the position; else the empty word.
  const TSledzSlowo& WordAt(std::int32_t position) const;
  // The n-th word (0-based) counted over all sentences in order.
  const TSledzSlowo& WordByOrdinal(std::int32_t n) const;
  // The n-th word (0-based) of the sentence with that index.
  const TSledzSlowo& WordOfSentence(std::int32_t index, std::int32_t n) const;

  // Gives the sentence with that index a new word list and moves what
  // follows by the pane's change of length (newLength - TextLength()): that
  // sentence's end, and both ends of every later sentence. A sentence whose
  // range becomes empty gets -1, -1; a dropped sentence (-1, -1) stays
  // dropped. Nothing happens when no sentence has the index.
  void ReplaceSentenceWords(std::int32_t index, std::int32_t newLength, std::vector<TSledzSlowo> words);

  // Brings the map up to date after the user changed the pane: `caret` is
  // the caret after the change and newLength the pane's new length. An
  // insertion moves every position at or after the insertion point; a
  // deletion pulls positions after it back and collapses the ranges inside
  // it (a word left empty loses its texts, a sentence left empty is dropped:
  // -1, -1 and no words).
  void AdjustForEdit(std::int32_t caret, std::int32_t newLength);

  // The stream form: the length, then per sentence a byte 1, its start, end
  // and index and its words (per word a byte 1, start, end, counterpart,
  // headword, source text, the ten feature integers and the flag byte; a
  // byte 0 after the last word), and a byte 0 after the last sentence.
  // Integers are 32-bit little-endian, texts a 32-bit length and the bytes.
  void SaveToStream(std::ostream& stream) const;
  // Reads the stream form; false when it is cut short or damaged (a marker
  // other than 0 or 1), and the map is then unchanged. The stored indexes
  // win over the numbering of AddSentence.
  bool LoadFromStream(std::istream& stream);

  std::int32_t TextLength() const { return textLength_; }
  void SetTextLength(std::int32_t length) { textLength_ = length; }
  const std::vector<TSledzZdanie>& Sentences() const { return sentences_; }
  bool Empty() const { return sentences_.empty(); }

  // What the look-ups return when they find nothing.
  static const TSledzZdanie& EmptySentence();
  static const TSledzSlowo& EmptyWord();

  bool operator==(const TSledzOkno&) const = default;

 private:
  std::vector<TSledzZdanie> sentences_;
  std::int32_t textLength_ = 0;
};

// The number of words after the given one in the sentence's list; 0 when it
// is not one of the sentence's words.
int CountWords(const TSledzZdanie& sentence, const TSledzSlowo& word);

}  // namespace vrk
