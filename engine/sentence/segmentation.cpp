#include "engine/sentence/segmentation.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/number_reading.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/phrase_matching.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {
namespace {

constexpr char kEllipsis = '\x85';

// Characters that end the prefix scan (unless "--" begins there).
constexpr CharSet kPunctuation("\n\r!\"$%',-.0123456789:;?@\x80\x84\x85\x93\x94\x95\x97\xA3\xA7\xAD");
// Sentence punctuation; after those of the second set the next utterance
// begins a sentence.
constexpr CharSet kSentenceEnd("\n\r!.:;?\x85\x95\x97");
constexpr CharSet kSentenceStarters("\n\r!-.:?\x85\x95\x97");
// What a word is made of besides the letters of the language.
constexpr CharSet kWordChars("\"$%&',-./0123456789:@_\x80\x84\x85\x93\x94\xA3\xA7\xAD");
// Quotation marks inside a word; those that may follow the comma of a quote intro.
constexpr CharSet kQuotes("\"'\x84\x93\x94");
constexpr CharSet kIntroQuotes("\"'\x94");
// The punctuation behind the last word that belongs to the utterance's trailing text.
constexpr CharSet kTrailingPunctuation(" !,-.:;?\x85\x95\x97\xAD");

bool IsOpeningBracket(char c) { return c == '(' || c == '<' || c == '[' || c == '{'; }

char ClosingBracket(char c) {
  switch (c) {
    case '(': return ')';
    case '<': return '>';
    case '[': return ']';
    default: return '}';
  }
}

// Runs of blanks reduced to one blank.
std::string CollapseBlanks(std::string_view text) { return NormalizePhraseCandidate(text, kLangEnglish); }

bool EndsWithDigit(std::string_view word) { return !word.empty() && IsDigitChar(word.back()); }

// The text with the typographic apostrophes and the backquote read as "'".
std::string WithPlainApostrophes(std::string_view text) {
  std::string plain(text);
  for (char& c : plain)
    if (c == '\x91' || c == '\x92' || c == '`') c = '\'';
  return plain;
}

}  // namespace

// Cuts one call's text into utterances.
class Segmenter {
 public:
  Segmenter(SegmentationTarget& target, const SegmentationContext& context, std::string_view text,
            std::u16string_view wideText, bool beginsSentence, int offset, std::string_view beginMarker,
            std::string_view endMarker)
      : target_(target),
        language_(context.SourceLanguage),
        dictionaries_(context.Dictionaries),
        text_(WithPlainApostrophes(text)),
        wideText_(wideText),
        offset_(offset),
        beginMarker_(beginMarker),
        endMarker_(endMarker),
        nextBeginsSentence_(beginsSentence) {}

  // Cuts the next utterance; false when the text is done.
  bool CutNext() {
    if (nextStart_ > Len(text_)) return false;
    CutUtterance();
    return true;
  }

 private:
  void CutUtterance();
  void ApplyMarkers();
  void CutBefore(int length);
  void ReadWord();
  bool ScanToWord();
  void ScanPrefix();
  void SplitBracketed(int closing);
  void BuildWord();
  bool GrowWord(std::string& word, int& wordStart);
  void BoundLength(bool comma);
  void PlaceBefore();
  void Close();

  // The character of the wide text at position p of S has no single byte.
  bool Unmappable(int p) const {
    return InRange(p, 1, static_cast<std::int64_t>(ws_.size())) &&
           IsUnmappableWideChar(ws_[static_cast<std::size_t>(p - 1)], language_);
  }
  std::u16string WideCopy(int p, int count) const {
    if (p < 1 || static_cast<std::size_t>(p) > ws_.size()) return {};
    return std::u16string(ws_.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(std::max(count, 0))));
  }
  std::string_view Rest() const { return std::string_view(s_).substr(static_cast<std::size_t>(std::min(b_ - 1, Len(s_)))); }
  bool At(std::string_view sub) const { return MatchesAt(sub, s_, b_, true); }
  // The first letter of the language at or after p in S; 0 when none.
  int NextLetter(int p) const {
    return nextLetter_.Find(*this, p, [this](char c) { return IsLetterOf(c, language_); });
  }
  // The first closing bracket c at or after p in S; 0 when none.
  int NextClosing(char c, int p) const {
    const std::size_t kind = c == ')' ? 0 : c == '>' ? 1 : c == ']' ? 2 : 3;
    return nextClosing_[kind].Find(*this, p, [c](char x) { return x == c; });
  }
  // A search forward through the call's text for a character of one kind,
  // which remembers its last answer: the searches of one call go forward,
  // so each character is looked at about once however often they ask (a
  // long run of points or of opening brackets would otherwise be read to
  // its end for each of them).
  struct ForwardSearch {
    template <class Matches>
    int Find(const Segmenter& owner, int p, Matches matches) const {
      // Positions in the text of the call, 1-based; p is one in S.
      const int from = owner.uttStart_ + p - 1;
      const int length = Len(owner.text_);
      if (from < asked || from > found) {
        found = length + 1;
        for (int i = from; i <= length; ++i)
          if (matches(owner.text_[static_cast<std::size_t>(i - 1)])) {
            found = i;
            break;
          }
      }
      asked = from;
      const int inS = found - owner.uttStart_ + 1;
      return found <= length && inS <= Len(owner.s_) ? inS : 0;
    }
    mutable int asked = 0;
    mutable int found = -1;
  };
  bool UseMemory() const { return dictionaries_ != nullptr && Settings().UzywajArchiwum; }
  int Phrase(int p, bool sentenceStart) const {
    if (dictionaries_ == nullptr) return 0;
    return MatchPhrase(*dictionaries_, language_, std::string_view(s_).substr(static_cast<std::size_t>(p - 1)),
                       sentenceStart);
  }
  bool Known(std::string_view word, bool allowLowerFirst) const {
    return dictionaries_ != nullptr && IsKnownWord(*dictionaries_, language_, word, allowLowerFirst);
  }
  int DocumentOffset(int p) const { return offset_ + uttStart_ + p - 2; }
  void TakeFromMemory(std::string source, std::string translation) {
    cut_.FromSentenceMemory = true;
    cut_.MemorySource = std::move(source);
    cut_.MemoryTranslation = std::move(translation);
    ended_ = true;
    nextBeginsSentence_ = true;
  }

  SegmentationTarget& target_;
  const int language_;
  TPodZestawSlownikow* const dictionaries_;
  const std::string text_;  // the text with its typographic apostrophes and backquotes made plain
  const std::u16string_view wideText_;
  const int offset_;
  const std::string_view beginMarker_;
  const std::string_view endMarker_;

  // Carried from one utterance to the next.
  int nextStart_ = 1;
  bool nextBeginsSentence_;
  bool quoteIntro_ = false;
  bool dashStart_ = false;
  char closeBracket_ = 0;  // the closing bracket waited for; kept to the end of the call

  // The utterance being cut: its word list, S and WS (the text from its
  // start), the position b in S and the text collected before the next word.
  TCustomWypSlowa* words_ = nullptr;
  UtteranceCut cut_;
  int uttStart_ = 1;
  bool sentenceStart_ = false;
  bool ended_ = false;
  // The rest of the text from the utterance's start (views: copying the
  // rest for every utterance would make a long paragraph quadratic).
  std::string_view s_;
  std::u16string_view ws_;
  int b_ = 1;
  std::string before_;
  int memoryAskedAt_ = 0;  // where the sentence memory last found nothing at the first chance
  std::string carried_;  // punctuation behind a bracketed part, kept for the next word's before text
  const TCustomWypSlowo* nestedWord_ = nullptr;  // the last word that got a bracketed part
  TCustomWypSlowa* lastNestedWords_ = nullptr;    // the words of its last nested utterance
  ForwardSearch nextLetter_;
  std::array<ForwardSearch, 4> nextClosing_;
};

void Segmenter::CutUtterance() {
  words_ = &target_.BeginUtterance();
  cut_ = UtteranceCut{};
  cut_.StartsWithDoubleDash = dashStart_;
  cut_.FollowsQuoteIntro = quoteIntro_;
  dashStart_ = quoteIntro_ = false;
  uttStart_ = nextStart_;
  sentenceStart_ = nextBeginsSentence_;
  ended_ = false;
  s_ = std::string_view(text_).substr(static_cast<std::size_t>(uttStart_ - 1));
  ws_ = static_cast<std::size_t>(uttStart_ - 1) < wideText_.size()
            ? wideText_.substr(static_cast<std::size_t>(uttStart_ - 1))
            : std::u16string_view();
  b_ = 1;
  memoryAskedAt_ = 0;
  // (Words of an utterance cut before may be gone by now.)
  nestedWord_ = nullptr;
  lastNestedWords_ = nullptr;
  cut_.SourceStart = uttStart_ - 1 + offset_;
  if (Settings().TrybPracy == kMarkerMode) ApplyMarkers();
  while (!ended_) ReadWord();
  Close();
}

void Segmenter::CutBefore(int length) {
  s_ = s_.substr(0, static_cast<std::size_t>(std::max(length, 0)));
  if (ws_.size() > s_.size()) ws_ = ws_.substr(0, s_.size());
}

// Working mode 14: only the text between the begin and end markers is read.
void Segmenter::ApplyMarkers() {
  const int begin = Pos(beginMarker_, s_);
  const int end = Pos(endMarker_, s_);
  if (end > 0 && (begin == 0 || end < begin)) {
    // Inside a marked span or after its end.
    if (end == 1) {
      if (begin > 1) CutBefore(begin - 1);
      words_->LeadingText += s_;
      b_ = Len(s_) + 1;
    } else {
      CutBefore(end - 1);
    }
  } else if (begin > 0) {
    b_ = begin + Len(beginMarker_);
    words_->LeadingText += Copy(s_, 1, b_ - 1);
    if (end > begin) CutBefore(end - 1);
  }
  ended_ = b_ > Len(s_);
}

// One round of the word loop: spacing, the sentence memory, the prefix
// characters and the sentence punctuation, then a word.
void Segmenter::ReadWord() {
  before_ = std::move(carried_);
  carried_.clear();
  while (CharAt(s_, b_) == ' ') {
    before_ += ' ';
    ++b_;
  }
  if (words_->WordCount() == 0 && At("- ")) {
    before_ += "- ";
    b_ += 2;
  }
  if (UseMemory() && words_->WordCount() == 0) {
    SentenceMemoryMatch match = MatchSentenceMemory(*dictionaries_, language_, Rest());
    memoryAskedAt_ = b_;
    if (match.Length > 0) {
      TakeFromMemory(Copy(s_, b_, match.Length), std::move(match.Translation));
      b_ += match.Length - 1;
    }
  }
  if (!ended_ && ScanToWord()) {
    BuildWord();
    return;
  }
  PlaceBefore();
}

// The prefix characters and the sentence punctuation before a word; true
// when a word begins at b, false when the utterance has ended.
bool Segmenter::ScanToWord() {
  for (;;) {
    if (Unmappable(b_)) return true;
    ScanPrefix();
    if (ended_) return false;
    const char c = CharAt(s_, b_);
    const bool introTwo = c == ',' && kIntroQuotes.Contains(CharAt(s_, b_ + 1));
    const bool introThree = c == ',' && CharAt(s_, b_ + 1) == ' ' && kIntroQuotes.Contains(CharAt(s_, b_ + 2));
    if (b_ < Len(s_) && (introTwo || introThree)) {
      // A comma before quoted speech.
      quoteIntro_ = true;
      const int letter = NextLetter(b_ + (introTwo ? 2 : 3));
      nextBeginsSentence_ = letter > 0 && IsUpperLetterOf(CharAt(s_, letter), language_);
      before_ += c;
      before_ += CharAt(s_, b_ + 1);
      ++b_;
      ended_ = true;
      return false;
    }
    if (b_ > Len(s_)) {
      ended_ = true;
      return false;
    }
    // A character without a single byte after prefix characters starts a
    // word, as it does at the start of the scan.
    if (Unmappable(b_)) return true;
    const bool spacedDash = CharAt(s_, b_ - 1) == ' ' && (c == '-' || c == '\x97') && CharAt(s_, b_ + 1) == ' ';
    if (!kSentenceEnd.Contains(c) && !spacedDash) return true;
    before_ += c;
    if (c == '.' || c == kEllipsis) {
      // A point before a small letter does not end the sentence.
      const int letter = NextLetter(b_ + 1);
      const char next = CharAt(s_, letter);
      if (letter > 0 && UpCaseChar1250(next) != next) {
        ++b_;
        continue;
      }
    }
    ended_ = true;
    nextBeginsSentence_ = kSentenceStarters.Contains(c);
    return false;
  }
}

// The characters before a word that are neither letters nor punctuation:
// brackets (a bracketed part after a word is cut into its nested
// utterances), "--", HTML entities and any other sign.
void Segmenter::ScanPrefix() {
  while (!ended_ && b_ <= Len(s_)) {
    const char c = CharAt(s_, b_);
    if (IsLetterOf(c, language_) && !(language_ == kLangSpanish && (c == '\xA1' || c == '\xBF'))) return;
    const bool doubleDash = At("--");
    if (kPunctuation.Contains(c) && !doubleDash) return;
    if (closeBracket_ != 0 && c == closeBracket_) {
      ended_ = true;
      words_->TrailingText += c;
      return;
    }
    if (IsOpeningBracket(c)) {
      closeBracket_ = ClosingBracket(c);
      const int closing = NextClosing(closeBracket_, b_ + 1);
      if (closing > 0 && words_->WordCount() > 0) {
        SplitBracketed(closing);
        continue;
      }
    } else if (doubleDash) {
      if (words_->WordCount() > 0) {
        // The utterance ends before the "--"; the next one starts with it.
        ended_ = true;
        --b_;
        dashStart_ = true;
        nextBeginsSentence_ = false;
        return;
      }
      cut_.StartsWithDoubleDash = true;
      sentenceStart_ = false;
      before_ += "--";
      b_ += 2;
      continue;
    } else if (c == '&') {
      if (ProgramKind() != kProgramWebTranslator) return;
      // An entity ends at a ";" before the next blank.
      const int blank = Pos(" ", s_, b_ + 1);
      const int semicolon = Pos(";", blank > 0 ? s_.substr(0, static_cast<std::size_t>(blank)) : s_, b_ + 1);
      if (semicolon == 0) return;
      before_ += Copy(s_, b_, semicolon - b_ + 1);
      b_ = semicolon + 1;
      continue;
    }
    if (IsOpeningBracket(c) && b_ == 1) {
      words_->LeadingText += c;
    } else {
      before_ += c;
    }
    ++b_;
  }
}

// The bracketed part from b to `closing` becomes nested utterances of the
// last word; the spacing before the bracket goes behind that word.
void Segmenter::SplitBracketed(int closing) {
  const int last = words_->WordCount() - 1;
  TCustomWypSlowo& word = *words_->GetWord(last);
  const int length = closing - b_ + 1;
  // Text between two bracketed parts of one word stays between them: it
  // ends the first part.
  std::string& between = &word == nestedWord_ && lastNestedWords_ != nullptr ? lastNestedWords_->TrailingText
                                                                            : words_->BeforeAfter(last).After;
  between += before_;
  before_.clear();
  lastNestedWords_ = target_.SplitNested(word, Copy(s_, b_, length), WideCopy(b_, length), DocumentOffset(b_),
                                         beginMarker_, endMarker_);
  nestedWord_ = &word;
  b_ = closing + 1;
  closeBracket_ = 0;
}

// A word from b: "&" and "," alone, a stored sentence, a dictionary phrase,
// a run of characters without a single byte, or the characters of a word;
// then the checks at the word's end.
void Segmenter::BuildWord() {
  const char c = CharAt(s_, b_);
  if (!Unmappable(b_) && (c == '&' || c == ',')) {
    const int start = DocumentOffset(b_);
    words_->AddWord(std::string(1, c), before_, "", WideCopy(b_, 1), false, start, start + 1, {});
    ++b_;
    BoundLength(c == ',');
    return;
  }
  std::string word;
  std::u16string wide;
  FeatureSet features;
  int wordStart = b_;
  bool fromMemory = false;
  std::string translation;
  int length = 0;
  // (Asked again only when the prefix scan has moved on since.)
  if (UseMemory() && words_->WordCount() == 0 && b_ != memoryAskedAt_) {
    SentenceMemoryMatch match = MatchSentenceMemory(*dictionaries_, language_, Rest());
    length = match.Length;
    fromMemory = length > 0;
    translation = std::move(match.Translation);
  }
  if (length == 0) length = Phrase(b_, sentenceStart_);
  bool verbatimCopy = false;  // the word is the source characters unchanged
  if (length > 0) {
    word = CollapseBlanks(Copy(s_, b_, length));
    b_ += length;
  } else if (Unmappable(b_)) {
    while (b_ <= Len(s_) && Unmappable(b_)) ++b_;
    word = Copy(s_, wordStart, b_ - wordStart);
    wide = WideCopy(wordStart, b_ - wordStart);
    features.Include(feature::VerbatimToken);
  } else if (!GrowWord(word, wordStart)) {
    if (word.empty()) {
      // Nothing a word is made of: the character is taken alone.
      word = std::string(1, c);
      ++b_;
    }
    wide = WideCopy(wordStart, b_ - wordStart);
    verbatimCopy = true;
  }

  if (fromMemory) {
    TakeFromMemory(word, std::move(translation));
    --b_;
    PlaceBefore();
    return;
  }
  // A list label at the start of the text ("1.", "a)") is no word.
  if (uttStart_ == 1 && words_->WordCount() == 0) {
    // "a)": the bracket is no word character; it is taken with the label
    // unless it closes a bracket opened before ("(a)").
    const bool withBracket = CharAt(s_, b_) == ')' && closeBracket_ != ')' && IsEnumerationLabel(word + ")");
    if (withBracket || IsEnumerationLabel(word)) {
      words_->LeadingText += before_;
      words_->LeadingText += word;
      if (withBracket) {
        words_->LeadingText += ')';
        ++b_;
      }
      return;
    }
  }
  // Two words joined by a full stop without a blank: "end.Next".
  if (verbatimCopy) {
    bool knownWhole = false;
    bool askedWhole = false;
    for (int p = 2; p <= Len(word) - 1; ++p) {
      const char dot = CharAt(word, p);
      if ((dot != '.' && dot != kEllipsis) || !IsUpperLetterOf(CharAt(word, p + 1), language_)) continue;
      if (!askedWhole) {
        knownWhole = Known(word, sentenceStart_);
        askedWhole = true;
      }
      if (knownWhole) break;
      if (!Known(Copy(word, p + 1, Len(word) - p), true)) continue;
      word.resize(static_cast<std::size_t>(p));
      if (wide.size() > word.size()) wide.resize(word.size());
      b_ = wordStart + p;
      break;
    }
  }

  const int start = DocumentOffset(wordStart);
  const int end = DocumentOffset(b_);
  const bool fullStop = word.ends_with('.') || word.ends_with(".'") || word.ends_with(".\"") ||
                        word.ends_with(kEllipsis);
  const auto firstLetter = std::find_if(word.begin(), word.end(), [this](char ch) { return IsLetterOf(ch, language_); });
  if (firstLetter != word.end() && !IsUpperLetterOf(*firstLetter, language_)) sentenceStart_ = false;
  const bool punctuation =
      !features.Has(feature::VerbatimToken) &&
      std::none_of(word.begin(), word.end(), [this](char ch) { return IsLetterDigitOrJoiner(ch, language_); });
  if (punctuation && words_->WordCount() > 0 && words_->GetWord(words_->WordCount() - 1) == nestedWord_) {
    // Behind a bracketed part, punctuation that the word list would put
    // behind the word (and so before the bracketed part in the output)
    // stays in place: it goes before the next word.
    carried_ = before_ + word;
  } else {
    words_->AddWord(word, before_, "", wide, sentenceStart_, start, end, features);
  }

  const int count = words_->WordCount();
  if (fullStop) {
    const int letter = NextLetter(b_);
    bool ends = letter == 0 || IsUpperLetterOf(CharAt(s_, letter), language_);
    // An abbreviation or a number that keeps its point.
    const TCustomWypSlowo* last = count > 0 ? words_->GetWord(count - 1) : nullptr;
    if (ends && last != nullptr && last->Text.ends_with('.'))
      ends = language_ != kLangGerman && last->HasFeature(feature::NumberWithDot);
    if (ends) {
      ended_ = true;
      nextBeginsSentence_ = true;
      --b_;
    }
  }
  if (count > 0) {
    const auto punctuationWord = [](const TCustomWypSlowo& w) {
      return w.Text == "-" || w.Text == "," || w.Text == "..";
    };
    sentenceStart_ = sentenceStart_ && punctuationWord(*words_->GetWord(0)) &&
                     punctuationWord(*words_->GetWord(count - 1));
  }
  BoundLength(false);
}

// A long utterance ends behind its comma, or a longer one behind its word
// (kLongUtteranceWords).
void Segmenter::BoundLength(bool comma) {
  const int count = words_->WordCount();
  if (ended_ || count < kLongUtteranceWords || (!comma && count < kLongUtteranceWords + kLongUtteranceGrace))
    return;
  ended_ = true;
  nextBeginsSentence_ = false;
  --b_;
}

// Takes the characters of a word from b. True when the word became a
// dictionary phrase that follows a quotation mark or a slash (which then
// goes before it; `wordStart` moves to the phrase).
bool Segmenter::GrowWord(std::string& word, int& wordStart) {
  while (b_ <= Len(s_)) {
    const char c = CharAt(s_, b_);
    if ((!IsLetterOf(c, language_) && !kWordChars.Contains(c)) || At("--")) break;
    const char next = CharAt(s_, b_ + 1);
    if (language_ == kLangRussian && (c == '$' || c == '\'')) {
      // Letters of the transliteration.
    } else if (c == ':') {
      if (At("://")) {
        word += "://";
        b_ += 3;
        continue;
      }
      const bool scheme = word.ends_with("ftp") || word.ends_with("http");
      if (!(scheme && next != ' ') && !(EndsWithDigit(word) && IsDigitChar(next))) break;
    } else if (c == ',') {
      if (!EndsWithDigit(word) || !IsDigitChar(next)) break;
    } else if (c == '&') {
      break;
    } else if (kQuotes.Contains(c) && (word.ends_with('.') || word.ends_with(kEllipsis))) {
      break;
    }
    word += c;
    ++b_;
    if ((word == "\"" || word == "'" || word == "/") && IsLetterOf(CharAt(s_, b_), language_)) {
      const int length = Phrase(b_, sentenceStart_);
      if (length > 0) {
        before_ += word;
        word = CollapseBlanks(Copy(s_, b_, length));
        wordStart = b_;
        b_ += length;
        return true;
      }
    }
    // French and Italian: "l'" stands apart from a phrase after it.
    if ((language_ == kLangFrench || language_ == kLangItalian) && word.ends_with('\'') &&
        IsLetterOf(CharAt(s_, b_), language_) && Phrase(b_, false) > 0)
      break;
  }
  return false;
}

// The text collected before a word that did not come: before the first word,
// or in front of the trailing text.
void Segmenter::PlaceBefore() {
  if (words_->WordCount() == 0) {
    words_->LeadingText += before_;
  } else {
    words_->TrailingText.insert(0, before_);
  }
  before_.clear();
}

// The utterance's extent, the punctuation behind its last word, and the
// checks of a finished utterance.
void Segmenter::Close() {
  // b is the last character read (past the end when the text ran out).
  const int consumed = std::clamp(b_, std::min(1, Len(s_)), Len(s_));
  cut_.SourceEnd = cut_.SourceStart + consumed;
  cut_.EndsWithQuoteIntro = quoteIntro_;
  cut_.SourceText = Copy(s_, 1, consumed);
  nextStart_ = uttStart_ + std::max(consumed, 1);

  words_->TrailingText.insert(0, carried_);
  carried_.clear();
  const int count = words_->WordCount();
  if (count > 0 && words_->GetWord(count - 1) != nestedWord_) {
    TCustomWypSlowo& last = *words_->GetWord(count - 1);
    std::string& after = words_->BeforeAfter(count - 1).After;
    std::size_t keep = after.size();
    while (keep > 0 && kTrailingPunctuation.Contains(after[keep - 1])) --keep;
    words_->TrailingText.insert(0, after.substr(keep));
    after.resize(keep);
    if (last.HasFeature(feature::NumberWithDot) && last.Text.ends_with('.') && after.empty() &&
        words_->TrailingText.empty()) {
      // A number's point at the end of the paragraph is the sentence's: the
      // number is no ordinal ("He is 30.").
      const std::string number = last.Text.substr(0, last.Text.size() - 1);
      last.ExcludeFeature(feature::OrdinalNumber);
      last.ExcludeFeature(feature::NumberWithDot);
      last.ChangeText(number);
      --last.SourceEnd;
      words_->TrailingText = ".";
    }
  }
  target_.EndUtterance(cut_);
}

Segmentation::Segmentation(SegmentationTarget& target, const SegmentationContext& context, std::string_view text,
                           std::u16string_view wideText, bool beginsSentence, int offset,
                           std::string_view beginMarker, std::string_view endMarker)
    : segmenter_(std::make_unique<Segmenter>(target, context, text, wideText, beginsSentence, offset, beginMarker,
                                             endMarker)) {}

Segmentation::~Segmentation() = default;

bool Segmentation::CutNext() { return segmenter_->CutNext(); }

void SegmentText(SegmentationTarget& target, const SegmentationContext& context, std::string_view text,
                 std::u16string_view wideText, bool beginsSentence, int offset, std::string_view beginMarker,
                 std::string_view endMarker) {
  Segmenter segmenter(target, context, text, wideText, beginsSentence, offset, beginMarker, endMarker);
  while (segmenter.CutNext()) {
  }
}

}  // namespace vrk
