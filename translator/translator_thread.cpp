/*
 * Runs a translation over a range of the source editor, paragraph by paragraph: each is fetched
 * and cut into utterances, which are analysed and, when AnalysisMode is 0, offered to the user in
 * the interactive modes, generated and written to the target editor. FetchParagraph and
 * ParagraphDone in turn advance paragraphStart_ and paragraphEnd_, offsets into the source text,
 * until RunEnd. Editors and dialogs are reached inside Synchronize, and the worker waits on flags
 * such as ContinueRun while dialog code changes the words it owns. Prepare relies on the bounds
 * that Starting has clamped; AfterInput settles the copies, the report and the map lengths.
 */
#include "translator/translator_thread.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/target_rendering.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/sentence_variants.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"
#include "platform/converters/file_replace.h"
#include "translator/editor_bridges.h"

namespace vrk {

namespace {

constexpr int kTextOutOfMemory = 128;
constexpr int kTextUnknownError = 129;
// The working modes that write the engine's view of the text (test tools).
constexpr int kModeRuleTraces = 13;      // the source with each word's rule traces
constexpr int kModeMarkers = 14;         // only the text between two markers is translated
constexpr int kModeWorkingTexts = 15;    // each word's working text
constexpr int kModeAmbiguousCodes = 16;  // as 13, the ambiguous codes traced too
constexpr int kTextManyVariants = 120;  // "There are %s possible interpretations of this sentence. ..."

// A count with its thousands grouped by commas ("#,###").
std::u16string GroupedNumber(std::int64_t value) {
  const std::string digits = std::to_string(value);
  std::u16string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever a multiple of three digits is left: 1234567 has seven, so commas
    // come before the digits at 1 and 4, giving 1,234,567. The last test keeps -123 from becoming
    // -,123.
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') grouped += u',';
    grouped += static_cast<char16_t>(digits[i]);
  }
  return grouped;
}

// The test option that counts the unknown words of normal runs.
constexpr std::uint8_t kTrackFrequency = 1u << 4;
// The counting run's and the unknown-word counter's tables.
constexpr int kFrequencyTables = 3;

// Working texts of punctuation tokens that are never marked.
constexpr std::string_view kNeverMarked = "<,><-><..>";

bool NeverMarked(const TCustomWypSlowo& word) { return IsInAngleList(word.Text, kNeverMarked, false, false); }

// The colour of a marking font, and its style when it has one.
TFont Marked(TFont font, const TFont& marking) {
  font.Color = marking.Color;
  if (marking.Style != 0) font.Style = marking.Style;
  return font;
}

// The grammatical form the word was written in, for the tracking record.
InflectionFeatures TrackedFeatures(const TCustomWypSlowo& word) {
  const RenderedCategories rendered = SavedRenderedCategories(word);
  InflectionFeatures features;
  features.Number = rendered.Number;
  features.Case = rendered.Case;
  features.Gender = rendered.Gender;
  features.Person = rendered.Person;
  features.VerbForm = rendered.VerbForm;
  features.EnglishWordClass = rendered.WordClass;
  features.Voice = rendered.Voice;
  return features;
}

// Saves an editor's temporary copy, making its folder when missing; a copy
// that cannot be written is no failure of the run.
void SaveTemporaryCopy(const std::string& file, const RichEdit& editor) {
  // An empty file name turns the copy off.
  if (file.empty()) return;
  // With the error_code overload a folder that can't be made is reported here instead of thrown,
  // and the report is dropped. That also covers a bare file name, whose parent path is empty.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  ReplaceFileContents(file, editor.SaveRtf());
}

// A source text of more than one blank-separated part.
bool IsPhrase(std::u16string_view text) {
  // Counts the steps from a blank into a part, so leading, trailing and doubled blanks add
  // nothing: " ab  cd " has two parts. Only the plain space separates; a tab or a no-break space
  // counts as part of a word.
  int parts = 0;
  bool inPart = false;
  for (char16_t c : text) {
    if (c == u' ') {
      inPart = false;
    } else if (!inPart) {
      inPart = true;
      ++parts;
    }
  }
  return parts > 1;
}

// Whether the text holds a paragraph break, as the rich edit reads it.
bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\u2029'; }

}  // namespace

TTranslatorThread::TTranslatorThread() = default;
TTranslatorThread::~TTranslatorThread() = default;

// --- Begin and end ------------------------------------------------------------------

void TTranslatorThread::Starting() {
  Synchronize([this] {
    if (Dialogs) Dialogs->SetPair(Direction);
    paragraphText_.clear();
    paragraphWide_.clear();
    // RunEnd is settled first because RunStart is clamped against it. A negative RunEnd means the
    // end of the text: with 100 characters, -1 becomes 100, and a RunStart of 150 then becomes
    // 100, which leaves an empty run.
    if (RunEnd < 0 || RunEnd > SourceEditor->TextLength()) RunEnd = SourceEditor->TextLength();
    RunStart = std::clamp(RunStart, 0, RunEnd);
    // FetchParagraph moves this forward. As long as it equals RunStart, CopySourceAtEnd has
    // nothing to copy.
    runCopyEnd_ = RunStart;
    // Remembers where this run's output begins behind text already in the target, so that
    // CopySourceAtEnd can put the source in front of it.
    targetOutputStart_ = TargetEditor->TextLength();
    if (TemporarySave && Settings().ZapisujPlikiTymczasowe) SaveTemporaryCopy(SourceCopyFile, *SourceEditor);
  });
  everSaved_ = false;  // the first timed check saves at once
  frequency_.Clear();
  frequency_.SetCount(kFrequencyTables);
  Synchronize([this] {
    if (UnknownWordCounter && (Settings().TestFlags & kTrackFrequency) != 0)
      UnknownWordCounter->SetCount(kFrequencyTables);
  });
  formats_.Clear();
  // WriteWord accepts run numbers from 0 up, so -1 differs from any of them and makes the first
  // word load its font.
  currentFormat_ = -1;
}

void TTranslatorThread::Prepare() {
  ErrorKind = kErrorNone;
  Synchronize([this] {
    // The minimum drops to 0 first, so that the new maximum can't fall below a minimum left by an
    // earlier run. A run that began at 500 followed by one that ends at 200 would otherwise pass
    // through an impossible range.
    if (Reports.ProgressMin) Reports.ProgressMin(0);
    if (Reports.ProgressMax) Reports.ProgressMax(RunEnd);
    if (Reports.ProgressMin) Reports.ProgressMin(RunStart);
    if (Reports.ProgressPosition) Reports.ProgressPosition(RunStart);
  });
  // The line breaks at the run's start are copied over first.
  paragraphEnd_ = RunStart;
  // Makes ParagraphDone treat the place before RunStart as an empty paragraph: no full set of
  // paragraph attributes is applied, and a break standing right at RunStart is stepped over.
  paragraphHadText_ = false;
  ParagraphDone();
}

void TTranslatorThread::TranslateInput() {
  for (;;) {
    // Set before the test and taken back after it, so that it stays true only when the loop ran
    // out of text. Leaving through one of the Terminated() returns keeps it false.
    ReachedEnd = true;
    if (paragraphEnd_ >= RunEnd) break;
    ReachedEnd = false;
    FetchParagraph();
    // The source paragraph goes into the target ahead of its translation. A retranslation replaces
    // a sentence in place, so it gets no such copy, and neither does an empty paragraph.
    if (Settings().KopiujTekstZrodlowy == kSourceCopyPerParagraph && !Retranslate && paragraphEnd_ > paragraphStart_)
      Synchronize([this] {
        QTextCursor source(SourceEditor->document());
        source.setPosition(paragraphStart_);
        source.setPosition(paragraphEnd_, QTextCursor::KeepAnchor);
        QTextCursor target = TargetEditor->textCursor();
        target.movePosition(QTextCursor::End);
        target.insertFragment(source.selection());
        target.insertText(QStringLiteral("\n"));
        TargetEditor->setTextCursor(target);
      });
    BeforeParagraph();
    TranslateParagraph();
    if (Terminated()) return;
    // Has to run before the pause and the next fetch: it moves paragraphStart_ to the paragraph's
    // end, which PauseAfterParagraph compares with RunEnd, and steps paragraphEnd_ over the break.
    ParagraphDone();
    if (Terminated()) return;
    PauseAfterParagraph();
    if (Terminated()) return;
    if (TemporarySave) TimedSave(false);
  }
}

void TTranslatorThread::AfterInput() {
  // The translation is always saved at the end.
  if (TemporarySave) TimedSave(true);
  // The map lengths are set last because both calls before them can change the target: the source
  // copy makes it longer and the frequency report replaces it whole.
  Synchronize([this] {
    if (SourceMap && !Retranslate) CopySourceAtEnd();
    if (AnalysisMode > 0 && ReportsFrequencies(EditionNumber())) WriteFrequencyReport();
    if (SourceMap) SourceMap->SetTextLength(SourceEditor->TextLength());
    if (TargetMap) TargetMap->SetTextLength(TargetEditor->TextLength());
  });
}

// Asked both when words are counted and when the report is written, so an edition that doesn't
// report doesn't count either.
bool TTranslatorThread::ReportsFrequencies(int edition) {
  return edition == 2 || edition == 3 || edition == 6 || edition == 15;
}

void TTranslatorThread::WriteFrequencyReport() {
  std::vector<std::string> lines;
  frequency_.ToStrings(lines, true);
  std::string report;
  for (std::size_t i = 0; i < lines.size(); ++i) report += (i > 0 ? "\r" : "") + lines[i];
  // Replaces the whole text of the target editor. The counted words are source words, hence the
  // conversion by SourceLanguage and not by the target's.
  TargetEditor->SetText(TextToWideForLanguage(report, SourceLanguage, true));
}

void TTranslatorThread::Closed() {
  formats_.Clear();
  Synchronize([this] {
    if (Dialogs) Dialogs->HideRunDialogs();
  });
}

void TTranslatorThread::Failed() {
  const int text = ErrorKind == kErrorOutOfMemory ? kTextOutOfMemory : kTextUnknownError;
  Synchronize([this, text] {
    if (Reports.Error) Reports.Error(text);
  });
}

void TTranslatorThread::CopySourceAtEnd() {
  const int mode = Settings().KopiujTekstZrodlowy;
  // The per-paragraph mode has already done its copying in TranslateInput. The second test catches
  // a run that fetched no text.
  if ((mode != kSourceCopyBefore && mode != kSourceCopyAfter) || runCopyEnd_ <= RunStart) return;
  // A document fragment, so that the user's clipboard survives the run.
  QTextCursor source(SourceEditor->document());
  source.setPosition(RunStart);
  // The source may have been shortened during a pause after runCopyEnd_ was set, and a cursor
  // can't be placed beyond the end of the document.
  source.setPosition(std::min(runCopyEnd_, SourceEditor->TextLength()), QTextCursor::KeepAnchor);
  const QTextDocumentFragment fragment = source.selection();
  QTextCursor target(TargetEditor->document());
  if (mode == kSourceCopyBefore) {
    // The sentences already recorded in the map lie behind the insertion and have to shift. The
    // map is told the old length, then the position right after the inserted text and the new
    // length: with 100 characters, an insertion at 40 and 31 characters put in, the call is
    // AdjustForEdit(71, 131).
    const int before = TargetEditor->TextLength();
    const int at = std::min(targetOutputStart_, before);
    target.setPosition(at);
    target.insertFragment(fragment);
    target.insertText(QStringLiteral("\n"));
    if (TargetMap) {
      TargetMap->SetTextLength(before);
      const int after = TargetEditor->TextLength();
      TargetMap->AdjustForEdit(at + (after - before), after);
    }
  } else {
    // Text added at the very end leaves the recorded sentence positions as they are, so the map
    // needs no adjusting here.
    target.movePosition(QTextCursor::End);
    target.insertText(QStringLiteral("\n"));
    target.insertFragment(fragment);
  }
}

// --- Paragraphs -------------------------------------------------------------------------

void TTranslatorThread::FetchParagraph() {
  Synchronize([this] {
    const int length = SourceEditor->TextLength();
    // The source is editable during a pause, so the old end of paragraph may now lie beyond the
    // text.
    paragraphStart_ = std::min(paragraphEnd_, length);
    RunEnd = std::min(RunEnd, length);  // the user may have shortened the text during a pause
    SourceEditor->SetSelStart(paragraphStart_);
    // The attributes are read at the caret, so the caret has to be in the paragraph first.
    // ParagraphDone applies them to the translated paragraph.
    attributes_ = SourceEditor->SelectionParagraph();
    currentFormat_ = -1;
    // The format runs are captured anew for each paragraph, so the font chosen for the last one is
    // dropped and WriteWord has to pick one again.
    fontSet_ = false;
    paragraphText_.clear();
    paragraphWide_.clear();
    int start = 0, end = 0;
    SourceEditor->ParagraphBounds(paragraphStart_, start, end);
    // std::clamp needs its lower bound not to exceed the upper. That holds because TranslateInput
    // fetches only while paragraphEnd_ is below RunEnd, and both have just been cut to the same
    // length. A run that ends in mid-paragraph cuts the paragraph there.
    paragraphEnd_ = std::clamp(end, paragraphStart_, RunEnd);
    paragraphHadText_ = paragraphEnd_ > paragraphStart_;
    if (paragraphHadText_) {
      paragraphWide_ = SourceEditor->TextRange(paragraphStart_, paragraphEnd_ - paragraphStart_);
      // Both forms are kept: the engine works on the converted bytes, while the wide text keeps
      // characters that the code page may lack. BeginSplit takes the two together.
      paragraphText_ = WideToAnsiText(paragraphWide_, SourceLanguage);
      if (SourceLanguage == kLangRussian) paragraphText_ = LanguageToEngine(paragraphText_, kLangRussian);
      RichEditRuns runs(*SourceEditor);
      // Without CopyFormatting the capture covers just the paragraph's first character, not its
      // full length.
      formats_.Capture(runs, paragraphStart_, CopyFormatting ? paragraphEnd_ - paragraphStart_ : 1);
      formatOffset_ = paragraphStart_;
      SourceEditor->SetSelStart(paragraphStart_);
    }
    runCopyEnd_ = paragraphEnd_;
  });
}

void TTranslatorThread::TranslateParagraph() {
  annotations_.clear();
  // CurrentUtterance isn't reset here and may still refer to the last paragraph. When this
  // paragraph is empty the list stays empty, which is why PauseAfterParagraph tests Count() before
  // it uses that pointer.
  Utterances->Clear();
  if (paragraphText_.empty()) return;
  // Each utterance is cut when the one before it has been written, and the
  // words of the one before that are freed then (the rule passes look back
  // one utterance).
  Utterances->BeginSplit(paragraphText_, paragraphWide_, true, paragraphStart_, BeginMarker, EndMarker);
  if (Terminated()) return;
  TCustomWypowiedzenie* previous = nullptr;
  while (TCustomWypowiedzenie* utterance = Utterances->SplitNext()) {
    CurrentUtterance = utterance;
    // Switched on before Analyse, since the traces are to be recorded while the analysis runs.
    if (Settings().TrybPracy == kModeAmbiguousCodes) utterance->TraceAmbiguousCodes();
    utterance->Analyse(AnalysisMode);
    Analysed(*utterance);
    // Gathers the written text of one utterance: WriteUtterance fills it and StoreInSentenceMemory
    // reads it, so it must be emptied in between utterances.
    outputText_.clear();
    if (Terminated()) return;
    if (AnalysisMode == 0) {
      // Sits between analysis and generation because the alternatives, word order or variant the
      // user picks must be in place before Generate builds the translation from them.
      InteractiveStep(*utterance);
      if (Terminated()) return;
      utterance->Generate();
      if (Terminated()) return;
      WriteUtterance(*utterance);
      utterance->Complete();
      StoreInSentenceMemory(*utterance);
    } else {
      CountWordsWithoutMeanings(*utterance);
    }
    if (PrintCodes && !utterance->Annotation.empty()) annotations_.push_back(utterance->Annotation);
    // SourceEnd counts from the start of the whole source text, as BeginSplit was given
    // paragraphStart_, so it fits the progress range that ends at RunEnd.
    const int reached = utterance->SourceEnd;
    Synchronize([this, reached] {
      if (Reports.ProgressPosition) Reports.ProgressPosition(reached);
    });
    if (Terminated()) return;
    PauseAfterUtterance(*utterance);
    if (Terminated()) return;
    // Runs one step behind: after the third utterance the words of the second go, those of the
    // first having gone a step earlier. The last utterance of the paragraph keeps its words, which
    // PauseAfterParagraph still counts.
    if (previous != nullptr) previous->GetWords()->Clear();
    previous = utterance;
  }
  const int mode = Settings().TrybPracy;
  if (PrintCodes && mode != kModeRuleTraces && mode != kModeMarkers && mode != kModeAmbiguousCodes)
    PrintCollectedCodes();
}

void TTranslatorThread::CountWordsWithoutMeanings(TCustomWypowiedzenie& utterance) {
  if (!ReportsFrequencies(EditionNumber())) return;
  for (const RunningWord& place : RunningWords(utterance)) {
    // A word with at least one meaning is skipped, so the tables hold just the words the analysis
    // found no meaning for.
    if (place.Word->Meanings.Count() != 0) continue;
    if (TFrekwencjaListaNowa* table = frequency_.Tables(FrequencyTable(*place.Word))) table->AddWord(place.Word->Text);
  }
}

void TTranslatorThread::PrintCollectedCodes() {
  if (annotations_.empty()) return;
  std::u16string codes;
  for (const std::string& annotation : annotations_)
    codes += u'\r' + TextToWideForLanguage(annotation, Settings().JezykInterfejsu, true);
  Synchronize([this, &codes] {
    // An empty paragraph after the translation, then the codes.
    TargetEditor->SetSelStart(TargetEditor->TextLength());
    TFont font = TargetEditor->SelectionAttributes();
    const TFont plain = font;
    Insert(u"\r");
    for (const CodeRun& run : CodeRuns(codes)) {
      // Each run starts again from the plain style, so bold or italic from the run before doesn't
      // carry over.
      font.Style = plain.Style;
      if (run.Bold) font.Style |= kFontBold;
      if (run.Italic) font.Style |= kFontItalic;
      TargetEditor->SetSelectionAttributes(font);
      Insert(run.Text);
    }
    // Text written at this place afterwards would otherwise take on the style of the last code.
    TargetEditor->SetSelectionAttributes(plain);
  });
}

void TTranslatorThread::ParagraphDone() {
  Synchronize([this] {
    // Applied before the break goes in, while the caret is still in the finished paragraph. A
    // paragraph with text gets the full attributes of its source; an empty one keeps its own apart
    // from alignment and bullet.
    if (AnalysisMode == 0 && !Settings().OdrebnyFormat) {
      ParagraphAttributes applied = TargetEditor->SelectionParagraph();
      if (paragraphHadText_) {
        applied = attributes_;
      } else {
        applied.Alignment = attributes_.Alignment;
        applied.Bullet = attributes_.Bullet;
      }
      TargetEditor->SetSelectionParagraph(applied);
    }
    // Takes "ab", a break and "cd" with RunEnd 5: after the first paragraph the start becomes 2,
    // the break is found there and the end moves to 3, where the next fetch begins. After "cd" the
    // start is 5, no character is read, and the main loop stops. Reading through c_str() gives a
    // null character if the range comes back empty, which is no break.
    paragraphStart_ = paragraphEnd_;
    // Each break after the paragraph starts a paragraph of the translation.
    if (paragraphStart_ < RunEnd && IsBreak(SourceEditor->TextRange(paragraphStart_, 1).c_str()[0])) {
      if (AnalysisMode == 0) {
        QTextCursor target = TargetEditor->textCursor();
        target.movePosition(QTextCursor::End);
        target.insertText(QStringLiteral("\n"));
        TargetEditor->setTextCursor(target);
      }
      // Moves on in the analysis modes too, although they write no break. Otherwise the next fetch
      // would begin at the same break and find an empty paragraph again and again.
      ++paragraphEnd_;
    }
  });
}

// --- Interactive steps ---------------------------------------------------------------------

void TTranslatorThread::InteractiveStep(TCustomWypowiedzenie& utterance) {
  // Without dialogs nobody could answer the waits below, so the interactive modes then run
  // straight through.
  if (Dialogs == nullptr) return;
  switch (Settings().TrybPracy) {
    case 1:
      ShowMeaningTable(utterance);
      break;
    case 2:
      CorrectSentence(utterance);
      break;
    case 3:
    case 4:
    case 6:
    case 7:
      ChooseWordsManually(utterance);
      break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
      ChooseSentenceVariant(utterance);
      break;
    default:
      break;
  }
}

void TTranslatorThread::ChooseWordsManually(TCustomWypowiedzenie& utterance) {
  // The dialog reads the word while the worker waits here; the word is not
  // touched by both at once.
  const std::vector<RunningWord> words = RunningWords(utterance);
  for (std::size_t running = 0; running < words.size(); ++running) {
    if (Terminated()) return;
    TCustomWypSlowo* word = words[running].Word;
    if (!word->HasAlternatives()) continue;
    CurrentWord = word;
    CurrentWordIndex = static_cast<std::int32_t>(running);
    // Both flags are reset before the dialog opens. An answer left from the word before would end
    // the wait at once and be applied to this word.
    ChosenAlternative.Set(-1);
    StopRequested.Set(false);
    bool shown = false;
    Synchronize([this, &shown] { shown = Dialogs->ShowManualChoice(*this); });
    // If the dialog can't be shown, the remaining words keep the alternatives they have and
    // generation goes on.
    if (!shown) return;
    WaitUntil([this] { return StopRequested.Get() || ChosenAlternative.Get() >= 0; });
    if (Terminated()) return;
    const int chosen = ChosenAlternative.Get();
    // When the wait ended through StopRequested without a choice, this is still -1: the word stays
    // as it was and the loop goes on to the next one. The upper bound guards against a number from
    // outside the word's own list.
    if (chosen >= 0 && chosen < word->AlternativeCount()) word->SelectAlternative(chosen);
  }
}

void TTranslatorThread::CorrectSentence(TCustomWypowiedzenie& utterance) {
  StopRequested.Set(false);
  ContinueRun.Set(false);
  const std::vector<RunningWord> words = RunningWords(utterance);
  // The first word becomes the current one below, so an utterance without words has nothing to
  // correct.
  if (words.empty()) return;
  CurrentWord = words.front().Word;
  CurrentWordIndex = 0;
  bool shown = false;
  Synchronize([this, &shown] { shown = Dialogs->ShowCorrection(*this); });
  // The dialog changes the words through the word operations meanwhile.
  if (shown) WaitUntil([this] { return ContinueRun.Get(); });
}

void TTranslatorThread::ShowMeaningTable(TCustomWypowiedzenie& utterance) {
  if (!utterance.HasAmbiguousWords()) return;
  StopRequested.Set(false);
  ContinueRun.Set(false);
  bool shown = false;
  Synchronize([this, &shown] {
    SourceEditor->setFocus();
    SourceEditor->SetSelStart(paragraphStart_);
    shown = Dialogs->ShowMeaningTable(*this);
  });
  if (!shown) return;
  WaitUntil([this] { return StopRequested.Get() || ContinueRun.Get(); });
  // Here a stop ends the whole run, not just this step. TranslateParagraph sees it in the
  // Terminated() test that follows InteractiveStep.
  if (StopRequested.Get()) Terminate();
}

void TTranslatorThread::ChooseSentenceVariant(TCustomWypowiedzenie& utterance) {
  TCustomWypSlowa& words = *utterance.GetWords();
  VariantCount = words.EnumerateVariants();
  ChosenVariant.Set(-1);
  StopRequested.Set(false);
  Synchronize([this] {
    // With a single variant there is nothing to choose and no list is shown. Above kMaxRows the
    // user is asked first, and any answer but yes skips the list as well.
    bool list = VariantCount > 1;
    if (VariantCount > TZdania::kMaxRows) {
      std::u16string question;
      try {
        question = WideFormat(GetInterfaceTextW(Settings().JezykInterfejsu, kTextManyVariants, false),
                              {GroupedNumber(VariantCount), GroupedNumber(TZdania::kMaxRows)},
                              Settings().JezykInterfejsu, false);
      } catch (const WideFormatError&) {
        // The text is shown with its placeholders unfilled sooner than letting a faulty interface
        // text break off the run.
        question = GetInterfaceTextW(Settings().JezykInterfejsu, kTextManyVariants, false);
      }
      list = AskQuestion(DialogOwner::MainForm, question, false, false, kAlignCentre, kQuestionYesNo) == kModalYes;
    }
    // Variant 0 stands in whenever no list appears, which also makes the wait below end at once.
    // Without it the worker would wait for a choice nobody can make.
    if (!list || !Dialogs->ShowSentenceChoice(*this)) ChosenVariant.Set(0);
  });
  WaitUntil([this] { return StopRequested.Get() || ChosenVariant.Get() >= 0; });
  if (StopRequested.Get()) {
    Terminate();
    return;
  }
  // If the run was terminated during the wait, ChosenVariant may still be -1, which is no variant
  // to apply.
  if (!Terminated()) words.ApplyVariant(ChosenVariant.Get());
}

std::u16string AnnotatedSource(TCustomWypowiedzenie& utterance, std::u16string_view source, int sourceStart,
                               int language) {
  // Inserted from the last word back, so that the earlier positions hold.
  std::vector<std::pair<int, std::string>> traces;
  for (const RunningWord& place : RunningWords(utterance)) {
    const std::string trace = Trim(place.Word->RuleTrace);
    // Word positions count from the start of the whole source, the insertion needs them within
    // this piece. A word that falls outside the piece is left out; one exactly at its end is
    // allowed.
    const int at = place.Word->SourceStart - sourceStart;
    if (!trace.empty() && at >= 0 && at <= static_cast<int>(source.size())) traces.emplace_back(at, trace);
  }
  // In "ab cd" with X at 0 and Y at 3, Y goes in first and leaves position 0 valid, giving " X ab
  // Y cd". The stable order settles words with the same start: the later word's trace is inserted
  // second and so stands in front.
  std::stable_sort(traces.begin(), traces.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::u16string text(source);
  for (const auto& [at, trace] : traces)
    text.insert(static_cast<std::size_t>(at), TextToWideForLanguage(" " + trace + " ", language, true));
  return text;
}

std::string WordTestMarkers(const TCustomWypSlowo& word, std::string_view unknown, std::string_view symbolPrefix,
                            std::string_view otherSymbol, bool testBuild) {
  std::string markers;
  if (word.NotInDictionary != 0) markers += unknown;
  if (testBuild) {
    // Bit 2 wins over the others: a trace of 4 or 5 gives the prefix marker, a trace of 1 the
    // other one, and 0 none. The unknown-word marker comes first and doesn't depend on the test
    // build.
    if ((word.TestTrace & (1u << 2)) != 0)
      markers += symbolPrefix;
    else if (word.TestTrace != 0)
      markers += otherSymbol;
  }
  return markers;
}

std::vector<CodeRun> CodeRuns(std::u16string_view codes) {
  std::vector<CodeRun> runs;
  // For "a{b<c>}d" the runs are "a" plain, "{b" bold, "<c>" bold and italic, "}" bold and "d"
  // plain. Counters instead of flags keep the style on until the outermost bracket closes.
  int braces = 0, angles = 0;
  for (char16_t c : codes) {
    // An opening bracket belongs to its part, a closing one too.
    if (c == u'{') ++braces;
    if (c == u'<') ++angles;
    const bool bold = braces > 0, italic = angles > 0;
    if (runs.empty() || runs.back().Bold != bold || runs.back().Italic != italic) runs.push_back({{}, bold, italic});
    runs.back().Text += c;
    // Lowered only after the character has been added, so the bracket still has the style of its
    // part. A closing bracket without an opening one can't take the count below zero.
    if (c == u'}' && braces > 0) --braces;
    if (c == u'>' && angles > 0) --angles;
  }
  return runs;
}

// Table 0 takes words with one of the capital flags set, table 1 those whose working text begins
// with a capital although no flag is set, and table 2 the rest, empty texts included. The results
// must stay below kFrequencyTables, the number of tables set up in Starting.
int FrequencyTable(const TCustomWypSlowo& word) {
  if (word.InitialCapital != 0 || word.EveryWordCapitalised != 0 || word.AllCapitals != 0) return 0;
  return !word.Text.empty() && IsUpperCaseChar1250(word.Text.front()) ? 1 : 2;
}

// --- Word operations of the dialogs -----------------------------------------------------
//
// They run on the UI thread and change the utterance that the worker owns:
// safe only because the worker is waiting on its hand-shake meanwhile and
// does nothing else.

std::vector<RunningWord> RunningWords(TCustomWypowiedzenie& utterance) {
  std::vector<RunningWord> result;
  // Depth first: a word is followed by the words of its nested utterances. If A holds a nested
  // utterance with x and y and is followed by B, the order is A, x, y, B, so B has running number
  // 3 but index 1 in its own list. The std::function is there so that the lambda can call itself.
  std::function<void(TCustomWypowiedzenie&)> walk = [&](TCustomWypowiedzenie& u) {
    TCustomWypSlowa& words = *u.GetWords();
    for (int i = 0; i < words.WordCount(); ++i) {
      TCustomWypSlowo* word = words.GetWord(i);
      result.push_back({&words, i, word});
      if (word->SubUtterances)
        for (int k = 0; k < word->SubUtterances->Count(); ++k) walk(*word->SubUtterances->GetItem(k));
    }
  };
  walk(utterance);
  return result;
}

TCustomWypSlowo* TTranslatorThread::GetWordByIndex(int index) {
  if (CurrentUtterance == nullptr || index < 0) return nullptr;
  // Built anew for each call, because a move made in the dialog changes the running numbers.
  const std::vector<RunningWord> words = RunningWords(*CurrentUtterance);
  return index < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(index)].Word : nullptr;
}

void TTranslatorThread::SelectCurrentWord(int index) {
  if (TCustomWypSlowo* word = GetWordByIndex(index)) {
    CurrentWord = word;
    CurrentWordIndex = index;
  }
}

bool TTranslatorThread::ChooseForCurrentWord(int alternative) {
  if (CurrentWord == nullptr || alternative < 0 || alternative >= CurrentWord->AlternativeCount()) return false;
  CurrentWord->SelectAlternative(alternative);
  return true;
}

void TTranslatorThread::SetOwnTranslation(int index, std::string_view text) {
  TCustomWypSlowo* word = GetWordByIndex(index);
  // The user's text goes in at place 0, so 0 is the number to select. When the insertion fails,
  // the word keeps its present choice.
  if (word == nullptr || !word->Alternatives.InsertWithText(0, text)) return;
  word->SelectAlternative(0);
}

void TTranslatorThread::SelectWordAlternative(int index, int alternative) {
  TCustomWypSlowo* word = GetWordByIndex(index);
  if (word != nullptr && alternative >= 0 && alternative < word->AlternativeCount())
    word->SelectAlternative(alternative);
}

void TTranslatorThread::MoveWord(int from, int to) {
  if (CurrentUtterance == nullptr || from < 0) return;
  const std::vector<RunningWord> words = RunningWords(*CurrentUtterance);
  const int count = static_cast<int>(words.size());
  if (from >= count) return;
  const RunningWord& moved = words[static_cast<std::size_t>(from)];
  if (to >= 0 && to < count) {
    const RunningWord& target = words[static_cast<std::size_t>(to)];
    // Words move only within their own list. A drop on a word of another nested utterance, or on
    // the word itself, changes nothing.
    if (target.List != moved.List || target.Index == moved.Index) return;
    // The second argument names a gap in the old order, not a final index. Moving word 1 onto word
    // 3 passes 4, the gap behind word 3, while moving 3 onto 1 passes 1, the gap in front of it.
    moved.List->MoveWord(moved.Index, target.Index > moved.Index ? target.Index + 1 : target.Index);
  } else if (to > from) {
    // A target beyond the last word means the end of the word's own list. A negative target fails
    // both tests and is ignored.
    moved.List->MoveWord(moved.Index, moved.List->WordCount());
  }
}

// --- Pauses ------------------------------------------------------------------------------

void TTranslatorThread::PauseHere() {
  if (Dialogs == nullptr) return;
  // Cleared before the box appears, so that a click made as soon as it is shown isn't lost.
  ContinueRun.Set(false);
  Synchronize([this] {
    Dialogs->ShowPauseBox(*this);
    // Both texts can be edited until the user continues, so lengths and offsets held across a
    // pause may be out of date; FetchParagraph cuts its own back to the text's length.
    SourceEditor->setReadOnly(false);
    TargetEditor->setReadOnly(false);
    if (Reports.Paused) Reports.Paused(true);
  });
  WaitUntil([this] { return ContinueRun.Get(); });
  Synchronize([this] {
    SourceEditor->setReadOnly(true);
    TargetEditor->setReadOnly(true);
    if (Reports.Paused) Reports.Paused(false);
  });
}

void TTranslatorThread::PauseAfterUtterance(const TCustomWypowiedzenie& utterance) {
  // No pause after anything of the run's last paragraph.
  if (PauseMode == 1 && const_cast<TCustomWypowiedzenie&>(utterance).GetWords()->WordCount() > 0 &&
      paragraphEnd_ < RunEnd)
    PauseHere();
}

void TTranslatorThread::PauseAfterParagraph() {
  // ParagraphDone has already run, so paragraphStart_ is now the end of the finished paragraph and
  // paragraphEnd_ may lie past its break. Within a paragraph, PauseAfterUtterance compares
  // paragraphEnd_ for the same purpose.
  if (PauseMode == 2 && Utterances->Count() > 0 && CurrentUtterance != nullptr &&
      CurrentUtterance->GetWords()->WordCount() > 0 && paragraphStart_ < RunEnd)
    PauseHere();
}

// --- Writing -----------------------------------------------------------------------------

void TTranslatorThread::WriteUtterance(TCustomWypowiedzenie& utterance) {
  Synchronize([this, &utterance] {
    MarkUnknownWords(utterance);
    if (Retranslate) {
      // With the old sentence selected, the first piece written replaces it and the following ones
      // go in behind that piece.
      TargetEditor->Select(ReplacedStart, ReplacedEnd - ReplacedStart);
    } else {
      TargetEditor->SetSelStart(TargetEditor->TextLength());
    }
    const int outputStart = TargetEditor->SelStart();
    std::vector<TSledzSlowo> sourceWords, targetWords;
    int written = 0;
    const int mode = Settings().TrybPracy;
    if ((mode == kModeRuleTraces || mode == kModeAmbiguousCodes) && utterance.FromSentenceMemory == 0) {
      // The source with the rule traces: no words to track.
      const int offset =
          std::clamp(utterance.SourceStart - paragraphStart_, 0, static_cast<int>(paragraphWide_.size()));
      const std::u16string_view source =
          std::u16string_view(paragraphWide_)
              .substr(static_cast<std::size_t>(offset),
                      static_cast<std::size_t>(std::max(0, utterance.SourceEnd - utterance.SourceStart)));
      const std::u16string annotated = AnnotatedSource(utterance, source, utterance.SourceStart, SourceLanguage);
      Insert(annotated);
      outputText_ += annotated;
    } else {
      WriteWords(utterance, utterance.SourceStart, sourceWords, targetWords, written);
    }
    const int outputEnd = TargetEditor->SelStart();
    if (!SourceMap) return;
    if (Retranslate) {
      if (TargetMap) TargetMap->ReplaceSentenceWords(TargetSentence, TargetEditor->TextLength(), std::move(targetWords));
      // Leaves an empty range behind the new text. If the retranslated source splits into a second
      // utterance, that one is then added after the first and doesn't overwrite it.
      ReplacedEnd = outputEnd;
      ReplacedStart = outputEnd;
      return;
    }
    SourceMap->AddSentence(utterance.SourceStart, utterance.SourceEnd, std::move(sourceWords));
    if (TargetMap) TargetMap->AddSentence(outputStart, outputEnd, std::move(targetWords));
  });
}

void TTranslatorThread::WriteWords(TCustomWypowiedzenie& utterance, int utteranceStart,
                                   std::vector<TSledzSlowo>& sourceWords, std::vector<TSledzSlowo>& targetWords,
                                   int& written) {
  TCustomWypSlowa& words = *utterance.GetWords();
  const auto text = [this](const std::string& engineText) {
    return TextToWideForLanguage(engineText, TargetLanguage, true);
  };
  // The editor, outputText_ and the running count have to advance together, since the count gives
  // the tracked words their positions in the sentence. WriteWord has a matching helper that also
  // sets the font.
  const auto insert = [&](const std::u16string& piece) {
    Insert(piece);
    outputText_ += piece;
    written += static_cast<int>(piece.size());
  };
  insert(text(words.LeadingText));
  // A sentence taken from the sentence memory has no words: its stored
  // translation stands in their place.
  if (utterance.FromSentenceMemory != 0) insert(text(utterance.MemoryTranslation));
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo* word = words.GetWord(i);
    CurrentWord = word;
    CurrentWordIndex = i;
    WriteWord(*word, words.BeforeAfter(i), utteranceStart, sourceWords, targetWords, written);
    if (word->SubUtterances) {
      TWypowiedzenia& nested = *word->SubUtterances;
      // Nested utterances are written right after the word that holds them. They share the outer
      // sentence's start and count, so their tracked positions are relative to the outer sentence
      // too.
      for (int k = 0; k < nested.Count(); ++k)
        WriteWords(*nested.GetItem(k), utteranceStart, sourceWords, targetWords, written);
    }
  }
  insert(text(words.TrailingText));
}

void TTranslatorThread::WriteWord(TCustomWypSlowo& word, const TPrzedPo& spacing, int utteranceStart,
                                  std::vector<TSledzSlowo>& sourceWords, std::vector<TSledzSlowo>& targetWords,
                                  int& written) {
  const TTransUstawienia& settings = Settings();
  // The format of the source under the word.
  if (!settings.OdrebnyFormat) {
    // A word without a stretch of source text of its own has no format to look up and continues in
    // the font of the word before it.
    if (word.SourceStart == 0 || word.SourceStart < word.SourceEnd) {
      const int run = formats_.RunAt(word.SourceStart);
      if (run >= 0 && run != currentFormat_) {
        currentFormat_ = run;
        TFont font = *formats_.Run(run);
        if (settings.IsUnknownWordFont(font)) {
          // The unknown-word look stays in the source.
          font.Color = TargetEditor->DefaultAttributes().Color;
          if (settings.NieznaneCzcionka.Style != 0) font.Style = TargetEditor->DefaultAttributes().Style;
        }
        currentFont_ = font;
        fontSet_ = true;
      }
    }
  } else if (!fontSet_ || settings.IsUnknownWordFont(currentFont_)) {
    currentFont_ = TargetEditor->DefaultAttributes();
    fontSet_ = true;
  }
  // Reached when no format run has been found yet in this paragraph; the attributes at the caret
  // then serve until one is.
  if (!fontSet_) {
    currentFont_ = TargetEditor->SelectionAttributes();
    fontSet_ = true;
  }

  const WrittenWord pieces = WrittenWordPieces(word, spacing);
  const auto insert = [&](const std::u16string& piece, const TFont& font) {
    if (piece.empty()) return;
    TargetEditor->SetSelectionAttributes(font);
    Insert(piece);
    outputText_ += piece;
    written += static_cast<int>(piece.size());
  };
  const auto inOutput = [&word](const std::string& text) {
    return TextToWideForLanguage(text, word.OutputLanguage, true);
  };
  if (ShowTraces || settings.TrybPracy == kModeAmbiguousCodes) {
    // The rule traces go between the word's spacing and its prefixes.
    const std::u16string spacingBefore = inOutput(spacing.Before);
    // With a blank as spacing and " un" as the piece, the split is 1: the blank, then the trace,
    // then "un". If the piece doesn't begin with that spacing, the split is 0 and the trace comes
    // first.
    const std::size_t split = pieces.Before.starts_with(spacingBefore) ? spacingBefore.size() : 0;
    insert(pieces.Before.substr(0, split), currentFont_);
    insert(inOutput(word.RuleTrace), currentFont_);
    insert(pieces.Before.substr(split), currentFont_);
  } else {
    insert(pieces.Before, currentFont_);
  }
  const std::u16string phrase =
      word.WideText.empty() ? TextToWideForLanguage(word.Text, SourceLanguage, true) : word.WideText;
  const bool phraseMarked = ShowPhrases && settings.TestowePokazZwroty && IsPhrase(phrase);
  // Opens a bracket that is closed under the same condition after the word. Both lie outside
  // target.Start and target.End, so the tracked range doesn't include them.
  if (phraseMarked) insert(u" {ZWR: " + phrase + u"} <", currentFont_);

  const bool tracked = settings.UzywajAutokorekty && !settings.SzybkieTlumaczenie;
  TSledzSlowo target;
  if (tracked) {
    TSledzSlowo source;
    source.Start = word.SourceStart - utteranceStart;
    source.End = word.SourceEnd - utteranceStart;
    // The two records point at each other by index. The target record is added only at the end of
    // this method, so its future index is the present size: for the third word both sides get 2,
    // as sourceWords has grown to 3 by the time its size less one is taken.
    source.Counterpart = static_cast<std::int32_t>(targetWords.size());
    sourceWords.push_back(std::move(source));
    target.Start = written;
    target.Counterpart = static_cast<std::int32_t>(sourceWords.size()) - 1;
    // The word as the source has it (the working text is lower-cased).
    target.SourceText = word.WideText.empty() ? word.Text : WideToTextForLanguage(word.WideText, SourceLanguage);
    target.Headword = word.BaseForm.empty() ? word.Text : word.BaseForm;
    target.Features = TrackedFeatures(word);
  }

  TFont look = currentFont_;
  // Not the same test as in MarkUnknownWords, which goes by NotInDictionary: this one looks at
  // whether the word was rendered.
  const bool untranslated =
      word.OutputFlag != 0 && word.RenderingDone == 0 && !word.IsKeptVerbatim() && !NeverMarked(word);
  if (untranslated) {
    if (settings.ZaznaczNieprzetlumaczone) look = Marked(look, settings.NieprzetlumaczoneCzcionka);
    if (UnknownWordCounter && (settings.TestFlags & kTrackFrequency) != 0)
      if (TFrekwencjaListaNowa* table = UnknownWordCounter->Tables(FrequencyTable(word))) table->AddWord(word.Text);
  } else if (word.StoredOutputText.find('{') != std::string::npos && settings.ZaznaczWieloznaczne) {
    look = Marked(look, settings.WieloznaczneCzcionka);
  }
  // A verbatim token keeps its source form, whatever the target's code page.
  if (settings.TrybPracy == kModeWorkingTexts) {
    // The working text itself; a phrase's between "@" and "#".
    const std::string text = word.Text.find(' ') != std::string::npos ? "@" + word.Text + "#" : word.Text;
    insert(TextToWideForLanguage(text, SourceLanguage, true), look);
  } else {
    insert(word.HasFeature(feature::VerbatimToken) && !word.WideText.empty() ? word.WideText : pieces.Word, look);
    insert(inOutput(WordTestMarkers(word, WordMarker, SymbolPrefixMarker, OtherSymbolMarker, AppConst().TestBuild)),
           look);
    if (untranslated && settings.TrybPracy == kModeMarkers) insert(inOutput(UntranslatedMarker), look);
  }

  if (tracked) {
    // Taken after the test markers, so they belong to the tracked word, while the spacing and
    // suffix text in pieces.After don't.
    target.End = written;
    targetWords.push_back(std::move(target));
  }
  if (phraseMarked) insert(u">", currentFont_);
  insert(pieces.After, currentFont_);
}

void TTranslatorThread::Insert(std::u16string_view text) {
  // An empty piece is held back because replacing a selection with it would delete the selected
  // text.
  if (!text.empty()) TargetEditor->ReplaceSelectionW(text);
}

void TTranslatorThread::MarkUnknownWords(TCustomWypowiedzenie& utterance) {
  const TTransUstawienia& settings = Settings();
  if (!settings.ZaznaczNieznane) return;
  // Marking works through the editor's selection, so the caret is saved here and put back after
  // the walk.
  const int caret = SourceEditor->SelStart();
  std::function<void(TCustomWypowiedzenie&)> mark = [&](TCustomWypowiedzenie& u) {
    TCustomWypSlowa& words = *u.GetWords();
    for (int i = 0; i < words.WordCount(); ++i) {
      TCustomWypSlowo& word = *words.GetWord(i);
      // Words with no source text of their own have nothing to mark.
      if (word.SourceStart >= 0 && word.SourceStart < word.SourceEnd) {
        const int run = formats_.RunAt(word.SourceStart);
        SourceEditor->Select(word.SourceStart, word.SourceEnd - word.SourceStart);
        if (word.NotInDictionary != 0 && !word.IsKeptVerbatim() && !NeverMarked(word)) {
          SourceEditor->SetSelectionAttributes(Marked(SourceEditor->SelectionAttributes(), settings.NieznaneCzcionka));
        } else if (run >= 0 && settings.IsUnknownWordFont(*formats_.Run(run))) {
          // The word no longer counts as unknown, but the format captured before this marking
          // still has the unknown-word look, so it goes back to the default colour. The style is
          // reset only if the marking font has one, since Marked changes it under the same
          // condition.
          TFont font = SourceEditor->SelectionAttributes();
          font.Color = SourceEditor->DefaultAttributes().Color;
          if (settings.NieznaneCzcionka.Style != 0) font.Style = SourceEditor->DefaultAttributes().Style;
          SourceEditor->SetSelectionAttributes(font);
        }
      }
      if (word.SubUtterances)
        for (int k = 0; k < word.SubUtterances->Count(); ++k) mark(*word.SubUtterances->GetItem(k));
    }
  };
  mark(utterance);
  SourceEditor->SetSelStart(caret);
}

void TTranslatorThread::StoreInSentenceMemory(TCustomWypowiedzenie& utterance) {
  if (!Settings().TlumaczenieDoArchiwum) return;
  const std::string output = WideToTextForLanguage(outputText_, TargetLanguage);
  // An utterance of one word or none is stored only when its translation ends in a colon, as a
  // label like "Name:" does; trailing blanks don't count.
  if (utterance.GetWords()->WordCount() <= 1 && !Trim(output).ends_with(':')) return;
  const std::string source = Trim(utterance.SourceText);
  Synchronize([this, source, output] {
    TPodZestawSlownikow* subset = DictionarySets().GetSubsetForPair(Direction, 1);
    if (subset && subset->Sentences) subset->Sentences->AddSentence(source, Trim(output));
  });
}

void TTranslatorThread::TimedSave(bool now) {
  // A steady clock, so changes to the system time don't disturb the interval. The check is made
  // after a paragraph, so the gap between two saves may be longer than kTimedSaveSeconds.
  const auto time = std::chrono::steady_clock::now();
  if (!now && everSaved_ && time - lastSave_ < std::chrono::seconds(kTimedSaveSeconds)) return;
  Synchronize([this] {
    if (Settings().ZapisujPlikiTymczasowe) SaveTemporaryCopy(TargetCopyFile, *TargetEditor);
  });
  lastSave_ = time;
  everSaved_ = true;
}

}  // namespace vrk
