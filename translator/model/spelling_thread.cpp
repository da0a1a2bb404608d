/*
 * Checks a pane's text word by word and puts unknown words to the user through a dialog. Execute
 * takes one paragraph at a time: it is fetched as engine text, split into words, and each word is
 * checked, replaced or asked about before the next. Calls to the pane and the dialog go through
 * Synchronize, while answers come back through Answer during a question. Positions are kept as a
 * paragraph start plus an offset, so a replacement has to shift just the start and the ends. The
 * plain-text pane and the scripted dialog let the same check run without a window.
 */
#include "spelling_thread.h"

#include <algorithm>

#include "engine/dictionaries/spelling_check.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

bool IsWordChar(char c, int language) { return IsLetterOrDigit(c, language) || c == '\'' || c == '-'; }

bool StartsSentence(char c) {
  constexpr std::string_view kMarks = "!().:<>?[]";
  return kMarks.find(c) != std::string_view::npos;
}

std::u16string InterfaceText(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

}  // namespace

// --- Options -------------------------------------------------------------------------------

SpellingOptions SpellingOptions::FromSettings() {
  // The values are positional, so their order must follow the fields of SpellingOptions.
  const TTransUstawienia& s = Settings();
  return {s.IgnorujWielkimi, s.IgnorujZCyframi, s.IgnorujPowtorzone, s.ProponujZSG, s.ProponujZSO, s.ProponujZSU};
}

void SpellingOptions::StoreInSettings() const {
  TTransUstawienia& s = Settings();
  s.IgnorujWielkimi = IgnoreCapitals;
  s.IgnorujZCyframi = IgnoreDigits;
  s.IgnorujPowtorzone = IgnoreRepeated;
  s.ProponujZSG = ProposeMain;
  s.ProponujZSO = ProposeReferences;
  s.ProponujZSU = ProposeUser;
}

// --- The word scan -----------------------------------------------------------------------------

std::string SpellingParagraphText(std::u16string_view text, int language) {
  // Exactly one byte is written for each UTF-16 unit, so an offset in the result is also an offset
  // in the pane's text.
  std::string paragraph;
  paragraph.reserve(text.size());
  for (char16_t c : text) {
    char byte = WideCharToEngine(c, language);
    // IsWordChar accepts the apostrophe, so a word written with one of these marks stays in one
    // piece.
    if (byte == '\x91' || byte == '\x92' || byte == '`') byte = '\'';
    paragraph.push_back(byte);
  }
  // "a-t-il" becomes "a", three spaces and "il", and is checked as two words instead of one
  // hyphenated word.
  if (language == kLangFrench) {
    // Same length: the positions of the words after it stay valid.
    for (std::size_t at = paragraph.find("-t-"); at != std::string::npos; at = paragraph.find("-t-", at + 3))
      paragraph.replace(at, 3, "   ");
  }
  return paragraph;
}

// Calls `visit` for each run of word characters that holds a letter, until it returns false. The
// offset counts from the start of `p`, and the sentence flag tells the dictionary check whether a
// capital may be due to the position.
void ScanSpellingWords(std::string_view p, int language, const std::function<bool(const ScannedWord&)>& visit) {
  const std::size_t length = p.size();
  bool sentenceStart = true;
  std::size_t i = 0;
  while (i < length) {
    while (i < length && !IsWordChar(p[i], language)) {
      // In English a comma, optional spaces and a quotation mark open quoted speech, so in: He
      // said, "Come here" the word Come starts a sentence. A double quote is stepped over; an
      // apostrophe is itself a word character and must stay for the word loop.
      if (language == kLangEnglish && p[i] == ',') {
        std::size_t j = i + 1;
        while (j < length && p[j] == ' ') ++j;
        if (j < length && (p[j] == '"' || p[j] == '\'')) {
          sentenceStart = true;
          i = j;
          if (p[j] == '\'') break;  // the quote begins the word
          ++i;
          continue;
        }
      }
      if (StartsSentence(p[i])) sentenceStart = true;
      ++i;
    }
    if (i >= length) break;
    std::size_t n = 0;
    bool letter = false;
    while (i + n < length && IsWordChar(p[i + n], language)) {
      if (IsLetterOf(p[i + n], language)) letter = true;
      ++n;
    }
    // The dot stays with a word that has a letter, so "etc." is visited with length 4. After a
    // bare number such as "12." it marks a sentence start instead.
    if (i + n < length && p[i + n] == '.') {
      if (letter)
        ++n;
      else
        sentenceStart = true;
    }
    // Numbers and lone hyphens or apostrophes are passed over without clearing the sentence flag,
    // so the first real word still gets it.
    if (!letter) {
      i += n;
      continue;
    }
    if (!visit(ScannedWord{std::string(p.substr(i, n)), static_cast<int>(i), sentenceStart})) return;
    i += n;
    sentenceStart = false;
  }
}

// --- The thread ------------------------------------------------------------------------------------

TSprawdzPisownieThread::TSprawdzPisownieThread(SpellingPane& edit, SpellingQuestions& dialog, int direction)
    : edit_(edit), dialog_(dialog), direction_(direction), language_(PairSourceLanguage(direction)) {}

// The thread must have ended before its members go, since its steps use them to the last. The pane
// and the dialog have to live until then too.
TSprawdzPisownieThread::~TSprawdzPisownieThread() {
  Terminate();
  WaitFor();
}

// Each pass of the outer loop covers one range; AskAboutRest sets the next one and returns true to
// go on. Finish runs after a stop as well, so the dialog is told of the end either way.
void TSprawdzPisownieThread::Execute() {
  Synchronize([this] { Begin(); });
  bool more = true;
  while (more) {
    while (scanPosition_ < rangeEnd_) {
      Synchronize([this] { FetchParagraph(); });
      ScanParagraph();
      Synchronize([] {});  // the UI catches up
      if (Terminated()) break;
    }
    more = false;
    // A stop ends the check without the question.
    if (!Terminated() && scanPosition_ >= rangeEnd_) Synchronize([&] { more = AskAboutRest(); });
  }
  Synchronize([this] { Finish(); });
}

// The selection is the range, or without one the text from the caret to the end: caret 40 in 100
// characters gives 40 to 100. Its length must be read before Select below collapses it.
// `originalStart_` remembers where the part before the range ends.
void TSprawdzPisownieThread::Begin() {
  hadSelection_ = edit_.SelLength() != 0;
  continueAsked_ = false;
  restAsked_ = false;
  restStep_ = 0;
  const int start = edit_.SelStart();
  rangeStart_ = originalStart_ = paragraphStart_ = scanPosition_ = start;
  rangeEnd_ = hadSelection_ ? start + edit_.SelLength() : edit_.TextLength();
  edit_.Select(start, 0);
  ignoreAll_.clear();
  changeAll_.clear();
  dialog_.ProcessMessages();
}

void TSprawdzPisownieThread::SetRange(int start, int end) {
  rangeStart_ = paragraphStart_ = scanPosition_ = start;
  rangeEnd_ = end;
}

// Moves `paragraphStart_` and `scanPosition_` to the next paragraph with text. In "ab", CR, CR,
// "cd" the first call gives 0 to 2; the second starts on the break at 2, passes both breaks and
// gives 4 to 6.
void TSprawdzPisownieThread::FetchParagraph() {
  paragraph_.clear();
  paragraphStart_ = scanPosition_;
  scanPosition_ = edit_.FindBreak(paragraphStart_, rangeEnd_ - paragraphStart_);
  while (scanPosition_ >= 0 && scanPosition_ == paragraphStart_) {
    // An empty paragraph: past its break.
    const char16_t c = edit_.CharAt(paragraphStart_);
    if (c == u'\r' && edit_.CharAt(paragraphStart_ + 1) == u'\n')
      paragraphStart_ += 2;
    else if (c == u'\r')
      paragraphStart_ += 1;
    else
      paragraphStart_ += 2;
    scanPosition_ = edit_.FindBreak(paragraphStart_, rangeEnd_ - paragraphStart_);
  }
  // No break is left, so the last paragraph runs to the end of the range. This also ends the inner
  // loop of Execute.
  if (scanPosition_ < 0) scanPosition_ = rangeEnd_;
  if (paragraphStart_ < scanPosition_)
    paragraph_ = SpellingParagraphText(edit_.TextRange(paragraphStart_, scanPosition_), language_);
}

void TSprawdzPisownieThread::ScanParagraph() {
  ScanSpellingWords(paragraph_, language_, [this](const ScannedWord& word) {
    if (Terminated()) return false;
    sentenceStart_ = word.SentenceStart;
    currentWord_ = word.Text;
    // Computed afresh for each word, because a replacement of an earlier word has moved
    // `paragraphStart_`.
    wordStart_ = paragraphStart_ + word.Offset;
    wordLength_ = static_cast<int>(word.Text.size());
    Synchronize([this] { CheckWord(); });
    // The word before the next one, for the repeated-words option.
    previousWord_ = currentWord_;
    return !Terminated();
  });
}

// Tries the cheap verdicts first: the options, the words ignored for this check, the stored
// replacements, then the dictionaries, and last the user. The options are read again for each
// word, so a change made during a question counts from the next word on.
void TSprawdzPisownieThread::CheckWord() {
  accepted_ = false;
  replacement_.clear();
  const SpellingOptions options = SpellingOptions::FromSettings();
  const std::string& word = currentWord_;
  if ((options.IgnoreCapitals && word == UpperCase1250(word)) ||
      (options.IgnoreDigits && std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) ||
      (options.IgnoreRepeated && word == previousWord_)) {
    accepted_ = true;
    return;
  }
  // The lower-case key lets one "all" answer cover "Word", "word" and "WORD" alike.
  const std::string key = LowerCase1250(word);
  if (ignoreAll_.contains(key)) {
    accepted_ = true;
    return;
  }
  if (auto found = changeAll_.find(key); found != changeAll_.end()) replacement_ = found->second;
  if (!replacement_.empty()) {
    ApplyReplacement();
    accepted_ = true;
    return;
  }
  accepted_ = IsWordInDictionaries(word, direction_, sentenceStart_);
  if (!accepted_) AskUser();
}

void TSprawdzPisownieThread::AskUser() {
  // A word of one letter passes unreported.
  if (currentWord_.size() == 1) return;
  edit_.Select(wordStart_, wordLength_);
  // The flags are reset and `waiting_` is set before the word is shown, because Answer drops
  // replies while no question is open and one may come in during any ProcessMessages below.
  answerReceived_ = false;
  answerGiven_ = false;
  waiting_ = true;
  dialog_.ShowWord(TextToWideForLanguage(currentWord_, language_, false), wordStart_);
  dialog_.ProcessMessages();
  const SpellingOptions options = SpellingOptions::FromSettings();
  if (options.SeeksCandidates()) {
    dialog_.BeginCandidates();
    std::vector<std::string> candidates;
    GenerateSpellingCandidates(currentWord_, language_, candidates);
    std::vector<std::string> shown;
    for (const std::string& candidate : candidates) {
      const std::string headword = ConfirmSpellingCandidate(candidate, direction_, sentenceStart_, options.ProposeUser,
                                                            options.ProposeMain, options.ProposeReferences);
      // Two edits may lead to one headword ("Pariss"); it is shown once.
      if (!headword.empty() && std::find(shown.begin(), shown.end(), headword) == shown.end()) {
        dialog_.AddCandidate(TextToWideForLanguage(headword, language_, false));
        shown.push_back(headword);
      }
      dialog_.ProcessMessages();
      // An answer given while candidates are still being sought ends the search early; the
      // remaining ones are not confirmed.
      if (answerGiven_ || Terminated()) break;
    }
    if (shown.empty()) dialog_.AddCandidate(InterfaceText(kTextNoSuggestions));
  }
  // A stop sets no `answerReceived_`, so the condition has to test Terminated as well. If the
  // answer came during the search, it holds at once.
  dialog_.WaitForAnswer([this] { return answerReceived_ || Terminated(); });
  waiting_ = false;
}

void TSprawdzPisownieThread::AnswerW(int kind, std::u16string_view text) {
  Answer(kind, WideToTextForLanguage(text, language_));
}

void TSprawdzPisownieThread::Answer(int kind, std::string_view text) {
  // A stop is taken at any time, even with no question open.
  if (kind == kSpellingStop) {
    accepted_ = true;
    answerGiven_ = true;
    Terminate();
    return;
  }
  // One question takes one answer; a second would replace text again at positions that have
  // already moved.
  if (!waiting_ || answerReceived_) return;
  answerGiven_ = true;
  switch (kind) {
    case kSpellingIgnoreAll:
      ignoreAll_.insert(LowerCase1250(currentWord_));
      break;
    case kSpellingChange:
      replacement_ = std::string(text);
      ApplyReplacement();
      break;
    case kSpellingChangeAll:
      replacement_ = std::string(text);
      ApplyReplacement();
      changeAll_.emplace(LowerCase1250(currentWord_), replacement_);
      break;
    default:
      break;
  }
  accepted_ = true;
  answerReceived_ = true;
}

// Puts `replacement_` over the current word. With a paragraph at 10, "helo wrld" changed to "hello
// wrld" gives a delta of 1: the start becomes 11, and the second word, at offset 5, is found at
// 16, where it now stands.
void TSprawdzPisownieThread::ApplyReplacement() {
  edit_.Select(wordStart_, wordLength_);
  const std::u16string text = TextToWideForLanguage(replacement_, language_, false);
  const int delta = static_cast<int>(text.size()) - wordLength_;
  // The later words of the paragraph keep their offsets in the paragraph
  // text; the paragraph's end and the range's end move with the text.
  paragraphStart_ += delta;
  scanPosition_ += delta;
  rangeEnd_ += delta;
  edit_.ReplaceSelection(text);
}

// Called after each finished range, but asks at most once, and not at all when the range was the
// whole text. For a selection from 40 to 60 in 100 characters a yes leads to 60 to 100, then 0 to
// 40, then the end. `restStep_` is advanced before the test, so an empty part is skipped within
// the same call.
bool TSprawdzPisownieThread::AskAboutRest() {
  const int length = edit_.TextLength();
  if (!restAsked_) {
    restAsked_ = true;
    if (rangeStart_ > 0 || rangeEnd_ < length) continueAsked_ = dialog_.AskRest();
  }
  if (!continueAsked_) return false;
  if (restStep_ == 0) {
    restStep_ = 1;
    if (rangeEnd_ < length) {
      SetRange(rangeEnd_, length);
      return true;
    }
  }
  if (restStep_ == 1) {
    restStep_ = 2;
    if (originalStart_ > 0) {
      SetRange(0, originalStart_);
      return true;
    }
  }
  return false;
}

// The ignore and change lists last for one check.
void TSprawdzPisownieThread::Finish() {
  ignoreAll_.clear();
  changeAll_.clear();
  dialog_.ShowFinished();
}

// --- The plain-text pane -------------------------------------------------------------------------------

PlainTextSpellingPane::PlainTextSpellingPane(std::u16string_view text) {
  // CR LF and a lone LF both become one CR, the break FindBreak looks for. Positions therefore
  // refer to the stored text, not to the one passed in.
  text_.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    text_.push_back(text[i] == u'\n' ? u'\r' : text[i]);
  }
}

void PlainTextSpellingPane::Select(int start, int length) {
  const int size = TextLength();
  selStart_ = std::clamp(start, 0, size);
  // The length is limited by the clamped start: in 10 characters, start 8 and length 5 select 2.
  selLength_ = std::clamp(length, 0, size - selStart_);
}

// Returns the position of the first CR within `count` characters, or -1 for none, an empty range
// or a start outside the text. The end is added up as size_t so that a large count cannot overflow
// an int.
int PlainTextSpellingPane::FindBreak(int start, int count) const {
  if (start < 0 || count <= 0 || start >= TextLength()) return -1;
  const std::size_t end = std::min(text_.size(), static_cast<std::size_t>(start) + static_cast<std::size_t>(count));
  const auto it = std::find(text_.begin() + start, text_.begin() + static_cast<std::ptrdiff_t>(end), u'\r');
  return it == text_.begin() + static_cast<std::ptrdiff_t>(end) ? -1 : static_cast<int>(it - text_.begin());
}

// Gives 0 outside the text, so FetchParagraph may look one character past a final CR.
char16_t PlainTextSpellingPane::CharAt(int position) const {
  return position >= 0 && position < TextLength() ? text_[static_cast<std::size_t>(position)] : u'\0';
}

std::u16string PlainTextSpellingPane::TextRange(int start, int end) const {
  start = std::clamp(start, 0, TextLength());
  end = std::clamp(end, start, TextLength());
  // Records the longest piece requested, though the method is const.
  longestRange_ = std::max(longestRange_, static_cast<std::size_t>(end - start));
  return text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

void PlainTextSpellingPane::ReplaceSelection(std::u16string_view text) {
  text_.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), text);
  // The caret ends up behind the inserted text with nothing selected.
  selStart_ += static_cast<int>(text.size());
  selLength_ = 0;
}

// --- The scripted dialog ------------------------------------------------------------------------------------

bool ScriptedSpellingQuestions::ParseStep(std::string_view text, Step& step) {
  // The colon is part of each prefix, so "change-all:" cannot be taken for "change:". Text that
  // matches no form returns false and leaves `step` untouched.
  const auto withText = [&](std::string_view prefix, int kind) {
    if (!text.starts_with(prefix)) return false;
    step = Step{kind, Utf8ToUtf16(text.substr(prefix.size()))};
    return true;
  };
  if (text == "ignore") {
    step = Step{kSpellingIgnore, {}};
    return true;
  }
  if (text == "ignore-all") {
    step = Step{kSpellingIgnoreAll, {}};
    return true;
  }
  if (text == "stop") {
    step = Step{kSpellingStop, {}};
    return true;
  }
  return withText("change:", kSpellingChange) || withText("change-all:", kSpellingChangeAll);
}

void ScriptedSpellingQuestions::ShowWord(std::u16string_view word, int start) {
  Lines.push_back("ask " + Utf16ToUtf8(word) + " " + std::to_string(start));
  // Each question starts without the previous one's candidates.
  sought_ = false;
  candidates_.clear();
}

void ScriptedSpellingQuestions::BeginCandidates() { sought_ = true; }

void ScriptedSpellingQuestions::AddCandidate(std::u16string_view line) { candidates_.emplace_back(line); }

void ScriptedSpellingQuestions::WaitForAnswer(const std::function<bool()>& done) {
  // The candidates are logged when a search was begun, so a log without this line shows that the
  // options asked for none.
  if (sought_) {
    std::string joined;
    for (const std::u16string& line : candidates_) joined += (joined.empty() ? "" : "|") + Utf16ToUtf8(line);
    Lines.push_back("candidates=" + joined);
  }
  // A script that has run out gives a default Step. The step is used up even if the question is
  // already settled and no answer is sent.
  const Step step = next_ < Steps.size() ? Steps[next_++] : Step{};
  if (Thread != nullptr && !done()) Thread->AnswerW(step.Kind, step.Text);
}

bool ScriptedSpellingQuestions::AskRest() {
  Lines.emplace_back("rest");
  return RestAnswer;
}

void ScriptedSpellingQuestions::ShowFinished() { Lines.emplace_back("done"); }

}  // namespace vrk
