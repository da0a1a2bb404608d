// The segmenter of the engine: cuts a paragraph of engine text into
// utterances and each utterance into words. Every character that is not part
// of a word (blanks, punctuation, list labels, untranslated spans, HTML
// entities in the web-page programs) is kept in the texts before and after
// the words, so that the output can be rebuilt around the translation, and
// every word keeps the document offsets of its characters. Bracketed parts
// become nested utterances of the word before them; URLs, e-mail addresses,
// clock times and numbers with decimal or thousands commas stay one word;
// dictionary phrases and sentences stored in the sentence memory are taken
// as one unit (phrase_matching.h). In working mode 14 only the text between
// the begin and end markers is translated.
//
// The segmenter writes into a SegmentationTarget: the utterance list, which
// makes an utterance of its source language's class for each one cut.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vrk {

class TCustomWypSlowa;
class TCustomWypSlowo;
class TPodZestawSlownikow;

// What the segmenter learned about one utterance.
struct UtteranceCut {
  int SourceStart = 0;  // 0-based document offsets: first character, just behind the last
  int SourceEnd = 0;
  std::string SourceText;  // the text as cut
  bool FollowsQuoteIntro = false;
  bool EndsWithQuoteIntro = false;    // "..., \"" before quoted speech
  bool StartsWithDoubleDash = false;  // "--" before the utterance
  bool FromSentenceMemory = false;
  std::string MemorySource;
  std::string MemoryTranslation;
};

// Where the segmenter puts what it cuts.
class SegmentationTarget {
 public:
  virtual ~SegmentationTarget() = default;
  // Appends a new utterance; the word list the segmenter fills.
  virtual TCustomWypSlowa& BeginUtterance() = 0;
  // The utterance begun last is complete: its marks are stored and the
  // checks of a finished utterance run.
  virtual void EndUtterance(const UtteranceCut& cut) = 0;
  // Cuts a bracketed part (both brackets included) into the nested
  // utterances of a word; `offset` is the document offset of the bracket.
  // Returns the word list of the word's last nested utterance (null when it
  // has none).
  virtual TCustomWypSlowa* SplitNested(TCustomWypSlowo& word, std::string_view text, std::u16string_view wideText,
                                       int offset, std::string_view beginMarker, std::string_view endMarker) = 0;
};

// The language and dictionaries of a text to cut.
struct SegmentationContext {
  int SourceLanguage = 0;
  TPodZestawSlownikow* Dictionaries = nullptr;  // no phrases, memory or known words without
};

// The longest utterance: one of kLongUtteranceWords words ends at its next
// comma (behind it), one of kLongUtteranceWords + kLongUtteranceGrace words
// at the blank behind its last word, as a semicolon ends an utterance (the
// next one does not begin a sentence). The rule passes of the engines relate
// the words of an utterance to each other, so a paste without sentence ends
// would otherwise take time with the square of its length; sentences of
// ordinary prose are far shorter.
inline constexpr int kLongUtteranceWords = 200;
inline constexpr int kLongUtteranceGrace = 50;

// Appends the utterances of `text` to the target. `wideText` is the same text
// in UTF-16, character for character (it tells the characters without a
// single byte); `beginsSentence` whether the text starts a sentence;
// `offset` the document offset of its first character. Once a bracket has
// been opened without its part being cut (no closing bracket follows, or no
// word comes before it), every later closing bracket of its kind in the call
// ends the utterance it stands in.
void SegmentText(SegmentationTarget& target, const SegmentationContext& context, std::string_view text,
                 std::u16string_view wideText, bool beginsSentence, int offset, std::string_view beginMarker,
                 std::string_view endMarker);

class Segmenter;

// SegmentText one utterance at a time: each CutNext appends the next
// utterance, as SegmentText would have cut it, so that a caller can
// translate (and free) the utterances before it while the rest of a long
// text waits. The text, the wide text and the markers must outlive it.
class Segmentation {
 public:
  Segmentation(SegmentationTarget& target, const SegmentationContext& context, std::string_view text,
               std::u16string_view wideText, bool beginsSentence, int offset, std::string_view beginMarker,
               std::string_view endMarker);
  ~Segmentation();
  Segmentation(const Segmentation&) = delete;
  Segmentation& operator=(const Segmentation&) = delete;
  // Cuts the next utterance; false (nothing cut) when the text is done.
  bool CutNext();

 private:
  std::unique_ptr<Segmenter> segmenter_;
};

}  // namespace vrk
