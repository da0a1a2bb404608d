// The spelling check of a pane: TSprawdzPisownieThread walks the text of an
// edit word by word on a worker thread and asks the not-found dialog about
// every word that the dictionaries of the pair do not know.
//
// The worker holds only the current paragraph (as 8-bit text of the checked
// language); every read and change of the pane, every dictionary look-up and
// every question runs on the UI thread through synchronised calls. While the
// user thinks about a word the worker waits inside such a call and the UI
// thread runs a nested loop (SpellingQuestions::WaitForAnswer), so the dialog
// stays responsive; its buttons answer through Answer on the UI thread.
//
// The range: the selection, else from the caret to the end of the text. When
// it did not cover the whole text, the user is asked once whether to check
// the rest; after a Yes the part after the range and then the part before it
// are checked, each once, and the check ends.
//
// Positions count one per UTF-16 unit and one per paragraph break, as the
// rich edit does.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/thread_base.h"

namespace vrk {

// The answers of the not-found dialog.
enum SpellingAnswer : int {
  kSpellingIgnore = 0,
  kSpellingIgnoreAll = 1,
  kSpellingChange = 2,
  kSpellingChangeAll = 3,
  kSpellingStop = 4,
};

// The interface texts of the check.
inline constexpr int kTextNoSuggestions = 137;
inline constexpr int kTextCheckRest = 1078;
inline constexpr int kTextSpellingFinished = 1079;

// The six spelling settings.
struct SpellingOptions {
  bool IgnoreCapitals = true;     // IgnorujWielkimi
  bool IgnoreDigits = true;       // IgnorujZCyframi
  bool IgnoreRepeated = false;    // IgnorujPowtorzone
  bool ProposeMain = true;        // ProponujZSG
  bool ProposeReferences = true;  // ProponujZSO
  bool ProposeUser = true;        // ProponujZSU

  static SpellingOptions FromSettings();
  void StoreInSettings() const;
  bool SeeksCandidates() const { return ProposeMain || ProposeReferences || ProposeUser; }
};

// The pane being checked, as the check reads and changes it (UI thread).
class SpellingPane {
 public:
  virtual ~SpellingPane() = default;
  virtual int TextLength() const = 0;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  virtual void Select(int start, int length) = 0;
  // The first paragraph break in [start, start + count); -1 when none.
  virtual int FindBreak(int start, int count) const = 0;
  // The character at a position ('\r' for a paragraph break, 0 outside).
  virtual char16_t CharAt(int position) const = 0;
  // The text from start to end (no break inside when called by the check).
  virtual std::u16string TextRange(int start, int end) const = 0;
  virtual void ReplaceSelection(std::u16string_view text) = 0;
};

// The not-found dialog, as the check uses it (UI thread).
class SpellingQuestions {
 public:
  virtual ~SpellingQuestions() = default;
  // The word on the label and in the replacement edit; the candidate list
  // emptied. `start` is the word's position in the pane.
  virtual void ShowWord(std::u16string_view word, int start) = 0;
  // Candidates are sought for the word shown; the lines follow.
  virtual void BeginCandidates() {}
  virtual void AddCandidate(std::u16string_view line) = 0;
  // Runs what is pending in the UI (an answer may come in).
  virtual void ProcessMessages() {}
  // Keeps the UI running until `done` holds: the user answered or the check
  // was told to stop.
  virtual void WaitForAnswer(const std::function<bool()>& done) = 0;
  // Whether to check the rest of the text (text 1078, Yes/No).
  virtual bool AskRest() = 0;
  // The finish message (text 1079).
  virtual void ShowFinished() = 0;
};

// The word scan of a paragraph (8-bit text of the language): each word with
// its 0-based offset and whether it may begin a sentence.
struct ScannedWord {
  std::string Text;
  int Offset = 0;
  bool SentenceStart = false;
};
// Calls `visit` for every word in order; a false from `visit` ends the scan.
void ScanSpellingWords(std::string_view paragraph, int language, const std::function<bool(const ScannedWord&)>& visit);
// A paragraph of the pane as the scan reads it: each character in the
// language's 8-bit text (same length), the typographic single quotes and
// "`" as "'", and for French every "-t-" blanked.
std::string SpellingParagraphText(std::u16string_view text, int language);

class TSprawdzPisownieThread final : public TBaseThread {
 public:
  // The pane and the dialog outlive the thread.
  TSprawdzPisownieThread(SpellingPane& edit, SpellingQuestions& dialog, int direction);
  ~TSprawdzPisownieThread() override;

  // The user's answer (UI thread); `text` is 8-bit text of the language
  // (AnswerW: wide text). An answer while no word waits does nothing, except
  // a stop.
  void Answer(int kind, std::string_view text);
  void AnswerW(int kind, std::u16string_view text);

  int Direction() const { return direction_; }
  int Language() const { return language_; }
  // Whether a word waits for the user's answer (UI thread).
  bool Waiting() const { return waiting_; }

 protected:
  void Execute() override;

 private:
  // The steps on the UI thread.
  void Begin();
  void FetchParagraph();
  void CheckWord();
  void AskUser();
  void ApplyReplacement();
  bool AskAboutRest();
  void Finish();
  // The scan on the worker.
  void ScanParagraph();
  void SetRange(int start, int end);

  SpellingPane& edit_;
  SpellingQuestions& dialog_;
  int direction_ = 0;
  int language_ = 0;
  std::string paragraph_;
  int wordStart_ = 0;
  int wordLength_ = 0;
  int rangeStart_ = 0;
  int originalStart_ = 0;
  int paragraphStart_ = 0;
  int scanPosition_ = 0;
  int rangeEnd_ = 0;
  bool sentenceStart_ = false;
  bool accepted_ = false;
  std::string previousWord_;
  std::string currentWord_;
  std::string replacement_;
  bool answerReceived_ = false;
  bool answerGiven_ = false;
  bool waiting_ = false;
  std::set<std::string> ignoreAll_;               // lower-cased
  std::map<std::string, std::string> changeAll_;  // lower-cased word -> replacement
  bool hadSelection_ = false;
  bool continueAsked_ = false;
  bool restAsked_ = false;
  int restStep_ = 0;  // 0 the first range, 1 the part after it, 2 the part before it
};

// A pane over plain text, for the driver and the tests: CR LF, LF and a
// lone CR are each one paragraph break (held as '\r').
class PlainTextSpellingPane final : public SpellingPane {
 public:
  explicit PlainTextSpellingPane(std::u16string_view text);

  int TextLength() const override { return static_cast<int>(text_.size()); }
  int SelStart() const override { return selStart_; }
  int SelLength() const override { return selLength_; }
  void Select(int start, int length) override;
  int FindBreak(int start, int count) const override;
  char16_t CharAt(int position) const override;
  std::u16string TextRange(int start, int end) const override;
  void ReplaceSelection(std::u16string_view text) override;

  const std::u16string& Text() const { return text_; }
  // The longest text TextRange was asked for.
  std::size_t LongestRange() const { return longestRange_; }

 private:
  std::u16string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  mutable std::size_t longestRange_ = 0;
};

// A dialog that answers from a script, for the driver and the tests: it
// writes one line per event ("ask WORD START", "candidates=A|B", "rest",
// "done") and answers the questions in order ("ignore" once they run out).
class ScriptedSpellingQuestions final : public SpellingQuestions {
 public:
  struct Step {
    int Kind = kSpellingIgnore;
    std::u16string Text;
  };
  // "ignore", "ignore-all", "change:TEXT", "change-all:TEXT", "stop"; false
  // for anything else.
  static bool ParseStep(std::string_view text, Step& step);

  void ShowWord(std::u16string_view word, int start) override;
  void BeginCandidates() override;
  void AddCandidate(std::u16string_view line) override;
  void WaitForAnswer(const std::function<bool()>& done) override;
  bool AskRest() override;
  void ShowFinished() override;

  TSprawdzPisownieThread* Thread = nullptr;
  std::vector<Step> Steps;
  bool RestAnswer = true;
  std::vector<std::string> Lines;  // UTF-8

 private:
  std::size_t next_ = 0;
  bool sought_ = false;
  std::vector<std::u16string> candidates_;
};

}  // namespace vrk
