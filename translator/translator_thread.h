// TTranslatorThread: translates a range of a translation window's source
// pane into its translation pane, paragraph by paragraph and utterance by
// utterance, on a worker thread.
//
// The worker analyses and generates; everything that touches a widget
// (reading the source paragraph and its formats, writing the translation
// with its formats and marks, the tracking records, the question and pause
// boxes, the temporary copies, the progress reports) runs on the UI thread
// through synchronised calls. Each word is written in the format of the
// source text under it, marked when it is unknown, untranslated or has
// several renderings; each utterance adds one sentence to each tracking map.
//
// The run (Execute of TCustomTransThread2): Starting saves the source's
// temporary copy and prepares the run; Prepare starts the progress and
// copies the line breaks at the run's start; TranslateInput is the
// paragraph loop; AfterInput saves the translation's temporary copy and
// makes the source copies; Closed hides the run's dialogs; Failed shows the
// error message. Finished is set last in every case.
//
// Pauses and the interactive working modes wait on hand-shake fields
// (atomic, with wake-ups); Terminate ends every wait. The dialogs that set
// them are reached through TranslatorRunDialogs; without one the run makes
// no pause and no interactive step.
//
// A test build's starter may also turn on the test switches (a counting run
// in place of a translation, printed codes, phrase marks, rule traces, the
// word markers, working mode 14's markers, the unknown-word counter); every
// other run leaves them off and writes exactly the translation.
//
// While the worker waits, the dialogs may also change the utterance through
// the word operations below (on the UI thread). That is safe only because
// the worker does nothing else while it waits: it reads the utterance again
// once the wait is over.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/word_frequency.h"
#include "engine/sentence/translation_thread.h"
#include "shared-ui/rich_edit.h"
#include "translator/model/formatting_runs.h"
#include "translator/model/tracking_map.h"

namespace vrk {

class TTranslatorThread;
class TCustomWypSlowa;

// The dialogs of a run: the pause box and the interactive steps. Called on
// the UI thread; they answer through the thread's hand-shake fields.
class TranslatorRunDialogs {
 public:
  virtual ~TranslatorRunDialogs() = default;
  // Shows the pause box (non-modal, Continue enabled). Continue sets
  // ContinueRun; its stop button terminates the thread.
  virtual void ShowPauseBox(TTranslatorThread& thread) = 0;
  // Hides every dialog of the run that is shown.
  virtual void HideRunDialogs() = 0;
  // The manual-choice dialog for the thread's CurrentWord (working modes 3,
  // 4, 6 and 7): it answers ChosenAlternative, or StopRequested to keep the
  // word's choice. False when there is no such dialog (no choice is asked).
  virtual bool ShowManualChoice(TTranslatorThread& /*thread*/) { return false; }
  // The manual-choice dialog in correction mode (working mode 2) over the
  // whole utterance, word 0 current: it answers ContinueRun.
  virtual bool ShowCorrection(TTranslatorThread& /*thread*/) { return false; }
  // The table of meanings of the utterance (working mode 1): it answers
  // ContinueRun, or StopRequested to end the run.
  virtual bool ShowMeaningTable(TTranslatorThread& /*thread*/) { return false; }
  // The list of the utterance's whole-sentence variants (working modes 8 to
  // 12): it answers ChosenVariant, or StopRequested to end the run.
  virtual bool ShowSentenceChoice(TTranslatorThread& /*thread*/) { return false; }
  // The run's pair, told at its start.
  virtual void SetPair(int /*pair*/) {}
};

// A word of an utterance by its running index: the word list that holds it
// and its position there.
struct RunningWord {
  TCustomWypSlowa* List = nullptr;
  int Index = -1;
  TCustomWypSlowo* Word = nullptr;
};

// The utterance's source text (`source`, which starts at the source
// position `sourceStart`) with each word's trimmed rule trace, a blank on
// each side, inserted before the word (working modes 13 and 16). Words
// without a trace get nothing.
std::u16string AnnotatedSource(TCustomWypowiedzenie& utterance, std::u16string_view source, int sourceStart,
                               int language);

// Every word of an utterance in output order, each followed by the words of
// its nested utterances (recursively).
std::vector<RunningWord> RunningWords(TCustomWypowiedzenie& utterance);

// The test markers written after a word's text (engine text): the
// unknown-word marker when the word was found in no dictionary, then, in a
// test build, the symbol-prefix marker when bit 2 of its test trace byte is
// set, else the other-symbol marker when that byte is not 0. Empty marker
// texts write nothing.
std::string WordTestMarkers(const TCustomWypSlowo& word, std::string_view unknown, std::string_view symbolPrefix,
                            std::string_view otherSymbol, bool testBuild);

// A piece of the printed codes: the parts between "{" and "}" are bold,
// those between "<" and ">" italic (the brackets with them).
struct CodeRun {
  std::u16string Text;
  bool Bold = false;
  bool Italic = false;
  bool operator==(const CodeRun&) const = default;
};
std::vector<CodeRun> CodeRuns(std::u16string_view codes);

// The table a counted word goes into: 0 when it carries a capitalisation
// mark, 1 when its working text starts upper-case, else 2.
int FrequencyTable(const TCustomWypSlowo& word);

// What a run reports to the window that shows its progress (UI thread).
struct TranslatorRunReports {
  std::function<void(int)> ProgressMin;
  std::function<void(int)> ProgressMax;
  // The position, with the new-progress mark set.
  std::function<void(int)> ProgressPosition;
  std::function<void(bool)> Paused;
  // A failure's message (texts 128 and 129), shown over the main window.
  std::function<void(int textNumber)> Error;
};

// Where the run writes its source copies (the setting "KopiujTekstZrodlowy").
enum SourceCopyMode : int {
  kNoSourceCopy = 0,
  kSourceCopyBefore = 1,        // the whole run's source before its translation
  kSourceCopyAfter = 2,         // after it
  kSourceCopyPerParagraph = 3,  // each paragraph before its translation
};

class TTranslatorThread : public TCustomTransThread2 {
 public:
  TTranslatorThread();
  ~TTranslatorThread() override;

  // --- Set by the starter before Start -------------------------------------------
  RichEdit* SourceEditor = nullptr;
  RichEdit* TargetEditor = nullptr;
  TSledzOkno* SourceMap = nullptr;  // either may be absent
  TSledzOkno* TargetMap = nullptr;
  int RunStart = 0;
  int RunEnd = -1;  // -1: the source text's end
  int PauseMode = 0;  // 0 none, 1 after every utterance, 2 after every paragraph
  bool Retranslate = false;
  int ReplacedStart = 0;  // the translation's range that a re-translation replaces
  int ReplacedEnd = 0;
  int SourceSentence = -1;  // the tracked sentences of a re-translation
  int TargetSentence = -1;
  bool TemporarySave = true;
  bool CopyFormatting = true;
  // The temporary copies of the two panes (empty: none).
  std::string SourceCopyFile;
  std::string TargetCopyFile;
  TranslatorRunDialogs* Dialogs = nullptr;
  TranslatorRunReports Reports;

  // --- Test builds (the starter sets them; all off in any other run) ------------------
  // 0 translate; 1 only analyse, counting the words without meanings in
  // the editions that report them (the report replaces the translation).
  int AnalysisMode = 0;
  bool ShowPhrases = false;  // " {ZWR: phrase} <" ... ">" around a phrase's translation
  bool PrintCodes = false;   // each paragraph's annotations after it
  bool ShowTraces = false;   // each word's rule traces before it
  // The unknown words of normal runs are counted here when test option bit 4
  // is on (UI thread only; not owned).
  TFrekwencja* UnknownWordCounter = nullptr;
  // The word markers written after a word's text are WordMarker (unknown
  // words), SymbolPrefixMarker and OtherSymbolMarker; working mode 14 uses
  // BeginMarker, EndMarker and UntranslatedMarker (after an untranslated
  // word); all of TCustomTransThread, empty unless the starter sets them.

  // The editions whose counting runs write their report.
  static bool ReportsFrequencies(int edition);

  // --- Hand-shake fields (UI side sets them) ----------------------------------------
  HandshakeValue<bool> ContinueRun{*this, false};
  HandshakeValue<bool> StopRequested{*this, false};
  HandshakeValue<int> ChosenAlternative{*this, -1};
  HandshakeValue<int> ChosenVariant{*this, -1};
  // The utterance's count of whole-sentence variants (working modes 8 to 12).
  std::int64_t VariantCount = 0;

  // --- Word operations of the dialogs (UI thread, while the worker waits) ---------------
  // During an interactive step CurrentWord is the word shown and
  // CurrentWordIndex its running index in CurrentUtterance.
  // The word of the current utterance with that running index; null outside.
  TCustomWypSlowo* GetWordByIndex(int index);
  // The word with that running index becomes the current word.
  void SelectCurrentWord(int index);
  // A valid alternative index becomes the current word's choice; false otherwise.
  bool ChooseForCurrentWord(int alternative);
  // A new alternative with the text (engine text of the target language),
  // at position 0 of the word with that running index, becomes its choice.
  void SetOwnTranslation(int index, std::string_view text);
  // A valid alternative of the word with that running index becomes its choice.
  void SelectWordAlternative(int index, int alternative);
  // Moves a word before another word of the same word list (after it when
  // moving forward); to the end of its list when `to` names no word and is
  // above `from`; nothing otherwise.
  void MoveWord(int from, int to);

  // --- Run state the starter reads after the end ---------------------------------------
  // The loop ran to the run's end (not stopped by Terminate).
  std::atomic<bool> ReachedEnd{false};
  // The user agreed to a stop question: no "interrupted" message follows.
  std::atomic<bool> StoppedByQuestion{false};

  // Seconds between the timed temporary saves of the translation.
  static constexpr int kTimedSaveSeconds = 30;

 protected:
  void Starting() override;
  void Prepare() override;
  void BeforeInput() override {}
  void TranslateInput() override;
  void AfterInput() override;
  void Closing() override {}
  void Closed() override;
  void Failed() override;

  // The hook through which tests make a paragraph's translation fail.
  virtual void BeforeParagraph() {}
  // The hook through which tests see an utterance right after its analysis.
  virtual void Analysed(TCustomWypowiedzenie& /*utterance*/) {}

 private:
  // Synchronised: the paragraph's range, texts, formats and attributes.
  void FetchParagraph();
  void TranslateParagraph();
  // Synchronised: the paragraph's attributes on the target and the line
  // breaks after the paragraph copied over.
  void ParagraphDone();
  // The working mode's interactive step over the utterance.
  void InteractiveStep(TCustomWypowiedzenie& utterance);
  void ChooseWordsManually(TCustomWypowiedzenie& utterance);
  void CorrectSentence(TCustomWypowiedzenie& utterance);
  void ShowMeaningTable(TCustomWypowiedzenie& utterance);
  void ChooseSentenceVariant(TCustomWypowiedzenie& utterance);
  void PauseHere();
  void PauseAfterUtterance(const TCustomWypowiedzenie& utterance);
  void PauseAfterParagraph();
  // Synchronised: the unknown words of the utterance marked in the source,
  // the utterance written, its tracking records added.
  void WriteUtterance(TCustomWypowiedzenie& utterance);
  void MarkUnknownWords(TCustomWypowiedzenie& utterance);
  void WriteWords(TCustomWypowiedzenie& utterance, int utteranceStart, std::vector<TSledzSlowo>& sourceWords,
                  std::vector<TSledzSlowo>& targetWords, int& written);
  void WriteWord(TCustomWypSlowo& word, const TPrzedPo& spacing, int utteranceStart,
                 std::vector<TSledzSlowo>& sourceWords, std::vector<TSledzSlowo>& targetWords, int& written);
  void Insert(std::u16string_view text);
  void StoreInSentenceMemory(TCustomWypowiedzenie& utterance);
  // The counting pass of analysis mode 1 (worker thread).
  void CountWordsWithoutMeanings(TCustomWypowiedzenie& utterance);
  // Synchronised: the paragraph's annotations after its translation.
  void PrintCollectedCodes();
  // The counting run's report in place of the translation (UI thread).
  void WriteFrequencyReport();
  // Synchronised timed save of the translation (now: no matter the time).
  void TimedSave(bool now);
  void CopySourceAtEnd();

  // Run state.
  int paragraphStart_ = 0;
  int paragraphEnd_ = 0;
  bool paragraphHadText_ = false;
  std::string paragraphText_;
  std::u16string paragraphWide_;
  TFormatTekstu formats_;
  int formatOffset_ = 0;  // the source position of the recorded runs' 0
  int currentFormat_ = -1;
  TFont currentFont_;
  bool fontSet_ = false;
  int runCopyEnd_ = 0;  // the run-level source copy ends here
  int targetOutputStart_ = 0;
  std::u16string outputText_;  // the utterance's output
  std::chrono::steady_clock::time_point lastSave_{};
  bool everSaved_ = false;
  ParagraphAttributes attributes_;
  TFrekwencja frequency_;  // the run's own counter (worker thread)
  std::vector<std::string> annotations_;  // the paragraph's utterance annotations
};

}  // namespace vrk
