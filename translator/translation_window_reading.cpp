// TfraTranslationWindow's reading aids: the hint with the translation of
// the source word under the mouse; the side dictionary, which shows the
// entry of the word at the source pane's caret or of a word typed into its
// look-up edit (through the dictionary viewer, history of 20 words), or the
// alternatives of the translated word under the mouse, and which can be
// frozen so that a click on one of its lines replaces that word; the
// highlighting of the corresponding sentence or word of the other pane; and
// the sentence-pairs view.
//
// The look-up edit is debounced by the restartable 100 ms timer: three
// ticks after the last keystroke the word is looked up.
#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include "engine/foundations/character_tests.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/editor_services.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/edit_helpers.h"
#include "translator/dictionary_viewer_window.h"
#include "translator/model/sentence_pairs.h"
#include "translator/percent_splitter.h"
#include "translator/translation_window.h"
#include "translator/viewer_core/translation_summary.h"

namespace vrk {

namespace {

constexpr int kHistoryLength = 20;
constexpr int kLongestWord = 100;
constexpr int kDebounceTicks = 3;
constexpr int kTextOutOfMemory = 128;
constexpr int kTextUnknownError = 129;
constexpr int kRussian = 6;

// The hyphen and the byte 0xAD count as parts of a word, so a hyphenated word is looked up whole
// and not just the half at the caret.
bool IsLookUpChar(char c, int language) { return IsLetterOrDigit(c, language) || c == '-' || c == '\xAD'; }

// Whether a sentence or word range lies within a text.
bool Within(int start, int end, int length) { return start >= 0 && start <= length && end >= 0 && end <= length; }

}  // namespace

// The result may be null, either because no hook is set or because the hook returns nothing.
// Callers therefore ask anew each time and test the pointer before use.
TfrmSlownikZew* TfraTranslationWindow::Viewer() const {
  return hooks_ && hooks_->dictionaryViewer ? hooks_->dictionaryViewer() : nullptr;
}

// --- Source hint -----------------------------------------------------------------------------------

void TfraTranslationWindow::SourceMouseMoved(const QPoint& point) {
  const TTransUstawienia& settings = Settings();
  // Switching the option off must also remove the hint still attached to the pane. This comes
  // before the early return below, which would otherwise leave the old hint in place.
  if (!settings.OdmianaWHincie && !redTop->toolTip().isEmpty()) {
    redTop->setToolTip({});
    return;
  }
  TPaneHover& hover = Pane(kSourcePane).Hover;
  // A repeated event at the same point is dropped, so resting the mouse does not look the word up
  // again.
  if (state_.Translating || !settings.OdmianaWHincie || (hover.X == point.x() && hover.Y == point.y())) return;
  QToolTip::hideText();
  hover.X = point.x();
  hover.Y = point.y();
  const int source = state_.SourceLanguage, target = state_.TargetLanguage;
  int start = -1, end = -1;
  const std::string word = GetWordAtPoint(*redTop, point.x(), point.y(), source, kTextFormatScript, start, end);
  Pane(kSourcePane).Hints.clear();
  // Between words the remembered word is reset as well, with -1 as the start meaning that there is
  // none.
  if (word.empty() || start < 0) {
    hover.Word.clear();
    hover.WordStart = -1;
    hover.WordLength = 0;
    redTop->setToolTip({});
    return;
  }
  std::string summary;
  GetTranslationSummary(word, source, summary, kSummaryExactThenRelaxed, target);
  if (summary.empty() && word.size() > 1) {
    // A word with a trailing character of the language's sets (a quote, a
    // punctuation mark) is looked up without it.
    bool inSet = false;
    for (const CharSet& set : LangConst(source).Sets)
      if (set.Contains(static_cast<unsigned char>(word.back()))) inSet = true;
    // The length test above guarantees that something is left after the cut: six characters with a
    // closing quote are looked up as the first five. The hover data below still keep the word in
    // full.
    if (inSet) GetTranslationSummary(word.substr(0, word.size() - 1), source, summary, kSummaryExactThenRelaxed, target);
  }
  hover.Word = TextToWideForLanguage(word, source, false);
  hover.WordStart = start;
  hover.WordLength = end - start;
  QString hint = QString::fromStdU16String(TextToWideForLanguage(summary, target, false));
  // Carriage returns separate the lines of the summary; the tool tip breaks lines at line feeds.
  hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  redTop->setToolTip(hint);
  // Setting the tool tip alone would wait for Qt's own delay. This shows it at once, at the mouse
  // position converted from viewport to screen coordinates.
  if (!hint.isEmpty()) QToolTip::showText(redTop->viewport()->mapToGlobal(point), hint, redTop->viewport());
}

// --- Side dictionary ----------------------------------------------------------------------------------

void TfraTranslationWindow::TranslationMouseMoved(const QPoint& point) {
  if (state_.RunningUnpaused() || !state_.DictionaryPaneActive) return;
  // The translation pane takes the focus even while the dictionary is frozen, because
  // SelectSourceWordOf does nothing without it.
  redBottom->setFocus();
  TPaneHover& hover = Pane(kTranslationPane).Hover;
  // While frozen, the list must stay as it is, or the mouse would change it on its way to the line
  // to be clicked.
  if (state_.DictionaryPaneFrozen || (hover.X == point.x() && hover.Y == point.y())) return;
  hover.X = point.x();
  hover.Y = point.y();
  BuildAlternatives(point, true);
}

bool TfraTranslationWindow::SideDictionaryWanted() const {
  // Selecting is set while the window itself selects a word, so that such a selection does not
  // start a look-up of its own.
  if (Settings().InsertingMappedKey || state_.Selecting) return false;
  if (pnlTransSlownik->isHidden()) {
    TfrmSlownikZew* viewer = Viewer();
    // With the side pane hidden a look-up is still worthwhile if the separate viewer is open and
    // set to follow the current word.
    if (viewer == nullptr || !viewer->isVisible() || !Settings().PokazujBiezaceSlowoWSlowniku) return false;
  }
  return true;
}

void TfraTranslationWindow::SideDictionaryFollowsCaret(bool useSelection) {
  if (!SideDictionaryWanted()) return;
  // While a sentence is tracked there is no single word to show, so the old entry is removed.
  if (Pane(kSourcePane).TrackedSentence >= 0) {
    redTransSlownik->clear();
    return;
  }
  const int source = state_.SourceLanguage;
  std::string word;
  if (useSelection && redTop->textCursor().hasSelection())
    word = WideToTextForLanguage(redTop->SelectedText(), source);
  if (word.empty()) {
    const int caret = redTop->textCursor().position();
    int start = 0, end = 0;
    redTop->ParagraphBounds(caret, start, end);
    // A word is never longer than this: a huge paragraph is not read whole
    // at every caret move.
    start = std::max(start, caret - kLongestWord);
    end = std::min(end, caret + kLongestWord);
    const std::string paragraph = WideToTextForLanguage(redTop->TextRange(start, end - start), source);
    // The caret's offset is taken after the clipping. In a paragraph from 4000 to 9000 with the
    // caret at 5000, the text read is 4900 to 5100 and at is 100. Indexing the converted text this
    // way relies on one byte for each character.
    const int at = caret - start;
    // The word grows from the caret in both directions. In "the cat" with the caret at 5, from
    // stops at 4 and to at 7, which gives "cat". With no word character on either side the result
    // is empty, and LookUpSideWord ignores it.
    int from = at, to = at;
    while (from > 0 && IsLookUpChar(paragraph[static_cast<std::size_t>(from - 1)], source)) --from;
    while (to < static_cast<int>(paragraph.size()) && IsLookUpChar(paragraph[static_cast<std::size_t>(to)], source))
      ++to;
    word = paragraph.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  }
  LookUpSideWord(word);
}

void TfraTranslationWindow::LookUpSideWord(std::string word) {
  if (word.empty()) return;
  // Tells the look-up edit's handlers to stay quiet until the end of this method, so the look-up
  // cannot start another.
  state_.Busy = true;
  const int source = state_.SourceLanguage;
  {
    // Filling the edit would otherwise report a change as if the user had typed. The inner block
    // ends the blocking before the viewer is called.
    const QSignalBlocker quiet(edtSlownik);
    edtSlownik->setText(QString::fromStdU16String(EngineToWide(
        ConvertTextFormat(word, source, kTextFormatEngine, Settings().GetInputTextFormat()), source, false)));
  }
  // An inflected Russian form the dictionaries know only by its base.
  if (source == kRussian && word == "\xF1\xF2\xF0\xE0\xED\xE0\xEC\xE8") word = "\xF1\xF2\xF0\xE0\xED\xE0";
  // Taken after the replacement of the inflected form, while the edit was filled before it: the
  // user sees the word as it stood, and the viewer and the history get the base form.
  const std::u16string wide = TextToWideForLanguage(word, source, false);
  TfrmSlownikZew* viewer = Viewer();
  if (viewer != nullptr) viewer->LookUpWord(wide, state_.Pair);
  if (!pnlTransSlownik->isHidden()) {
    std::vector<std::u16string>& history = state_.LookUpHistory;
    // The same word twice in a row changes neither pane nor history, so moving the caret within a
    // word adds nothing. Only the newest entry is compared: looking up A, B and A again stores all
    // three.
    if (history.empty() || history.front() != wide) {
      if (viewer != nullptr) {
        redTransSlownik->SetDocument(viewer->EntryPane().Document());
        // The ranges belong to the document just shown and are replaced together with it, since
        // CopySidePane passes both on.
        sidePaneRanges_ = viewer->Model().HiddenRuns;
      }
      history.insert(history.begin(), wide);
      // The newest word stands first, so cutting the end drops the oldest: the 21st word pushes
      // out the first.
      if (history.size() > kHistoryLength) history.resize(kHistoryLength);
      ++sideLookUps_;
    }
  }
  state_.Busy = false;
}

void TfraTranslationWindow::LookUpEditChanged() {
  if (pnlTransSlownik->isHidden() || state_.Busy) return;
  // Each keystroke sets the count back but does not restart a running timer. The wait is thus
  // between two and three periods: a key pressed halfway through one is followed by the look-up
  // after two and a half.
  state_.TickCount = 0;
  if (!tmrSlownik->isActive()) tmrSlownik->start();
}

void TfraTranslationWindow::LookUpTimerTick() {
  if (++state_.TickCount < kDebounceTicks) return;
  // Stopped before the checks, so a tick that finds the window busy or the edit empty is not
  // repeated; the next keystroke starts the timer again.
  tmrSlownik->stop();
  if (state_.Busy || edtSlownik->text().isEmpty()) return;
  const int source = state_.SourceLanguage;
  // The reverse of the conversion in LookUpSideWord: what the user typed is in the input format,
  // and the look-up wants the engine's.
  LookUpSideWord(ConvertTextFormat(WideToTextForLanguage(edtSlownik->text().toStdU16String(), source), source,
                                   Settings().GetInputTextFormat(), kTextFormatEngine));
}

void TfraTranslationWindow::ToggleFreeze() {
  if (state_.RunningUnpaused() || !state_.DictionaryPaneActive) return;
  if (state_.DictionaryPaneFrozen) {
    state_.DictionaryPaneFrozen = false;
    return;
  }
  const TPaneHover& hover = Pane(kTranslationPane).Hover;
  // Freezing needs a word under the mouse, since a later click on an alternative has to know which
  // word it replaces. Releasing, above, has no such condition.
  if (hover.WordStart < 0 || hover.WordLength <= 0) return;
  redBottom->Select(hover.WordStart, hover.WordLength);
  state_.DictionaryPaneFrozen = true;
  SelectSourceWordOf(hover.WordStart);
  if (state_.Layout.DictionaryPanePosition == 0) SetDictionaryPanePosition(2);
}

void TfraTranslationWindow::SidePaneClicked() {
  const QString line = sideLine_.trimmed();
  if (line.isEmpty() || Pane(kTranslationPane).Hover.WordStart < 0) return;
  // ChooseAlternative takes a menu action, so the clicked line is wrapped in one. It lives on the
  // stack and must not be kept beyond the call.
  QAction item(line);
  ChooseAlternative(&item);
}

void TfraTranslationWindow::SidePaneMouseMoved(const QPoint& point) {
  if (!state_.DictionaryPaneActive || !state_.DictionaryPaneFrozen) return;
  redTransSlownik->setFocus();
  const int at = redTransSlownik->CharIndexAtPoint(point.x(), point.y());
  // Still on the line already selected, so there is nothing to do. For a line at 40 of length 12
  // this holds for 40 to 51. The reset values -1 and 0 make an empty range that no position falls
  // into.
  if (at >= sideLineStart_ && at < sideLineStart_ + sideLineLength_ && at >= 0) return;
  // Outside the text, as on a blank line below, the remembered line is emptied, so a click there
  // replaces nothing.
  if (at < 0) {
    sideLine_.clear();
    sideLineStart_ = -1;
    sideLineLength_ = 0;
    return;
  }
  int start = 0, end = 0;
  redTransSlownik->ParagraphBounds(at, start, end);
  const QString text = QString::fromStdU16String(redTransSlownik->TextRange(start, end - start));
  if (text.trimmed().isEmpty()) {
    sideLine_.clear();
    sideLineStart_ = -1;
    sideLineLength_ = 0;
    return;
  }
  redTransSlownik->Select(start, end - start);
  sideLine_ = text.trimmed();
  sideLineStart_ = start;
  sideLineLength_ = end - start;
}

void TfraTranslationWindow::CopySidePane() {
  TfrmSlownikZew* viewer = Viewer();
  if (viewer == nullptr) {
    redTransSlownik->copy();
    return;
  }
  const bool selection = redTransSlownik->SelLength() > 0;
  // With no selection the whole entry is copied, from 0 over its full length.
  viewer->CopyEntryText(*redTransSlownik, sidePaneRanges_, nullptr,
                        selection ? redTransSlownik->SelLength() : redTransSlownik->TextLength(),
                        selection ? redTransSlownik->SelStart() : 0);
}

// --- Highlighting -------------------------------------------------------------------------------------

bool TfraTranslationWindow::HighlightSentence() {
  if (!state_.Layout.SentenceTracking || state_.Translating) return false;
  const int focused = redBottom->hasFocus() ? kTranslationPane : kSourcePane;
  const int other = focused == kSourcePane ? kTranslationPane : kSourcePane;
  const TSledzZdanie& here = Pane(focused).Map.SentenceAt(Editor(focused)->textCursor().position());
  if (here.Index < 0) return false;
  const TSledzZdanie& there = Pane(other).Map.SentenceByIndex(here.Index);
  // From here on the two sentences are named by pane and no longer by focus, because the source
  // side has its own range rule.
  const TSledzZdanie& source = focused == kSourcePane ? here : there;
  const TSledzZdanie& translation = focused == kSourcePane ? there : here;
  const int sourceLength = redTop->TextLength(), translationLength = redBottom->TextLength();
  // A source sentence may end one position past the text. With 50 characters an end of 51 passes
  // and is cut back to 50 for the selection, while a start of 51 is refused. The translation gets
  // no such allowance.
  if (!Within(source.Start, source.End, sourceLength + 1) || source.Start > sourceLength ||
      !Within(translation.Start, translation.End, translationLength) || there.Index < 0)
    return false;
  state_.Highlighting = true;
  // Stored before the selections are made, so whatever reacts to them already finds the tracked
  // sentence. SideDictionaryFollowsCaret clears its pane on account of it.
  Pane(kSourcePane).TrackedSentence = source.Index;
  Pane(kTranslationPane).TrackedSentence = translation.Index;
  redTop->Select(source.Start, std::min(source.End, sourceLength) - source.Start);
  redBottom->Select(translation.Start, translation.End - translation.Start);
  Editor(focused)->setFocus();
  state_.Highlighting = false;
  return true;
}

bool TfraTranslationWindow::HighlightWord() {
  if (!state_.Layout.WordTracking || state_.Translating) return false;
  const int focused = redBottom->hasFocus() ? kTranslationPane : kSourcePane;
  const int other = focused == kSourcePane ? kTranslationPane : kSourcePane;
  const int caret = Editor(focused)->textCursor().position();
  const TSledzOkno& map = Pane(focused).Map;
  const TSledzZdanie& sentence = map.SentenceAt(caret);
  const TSledzSlowo& word = map.WordAt(caret);
  if (sentence.Index < 0 || word.Start < 0) return false;
  const TSledzZdanie& otherSentence = Pane(other).Map.SentenceByIndex(sentence.Index);
  const TSledzSlowo& counterpart = Pane(other).Map.WordOfSentence(sentence.Index, word.Counterpart);
  if (otherSentence.Index < 0 || counterpart.Start < 0) return false;
  // Word positions count from the start of their sentence: a sentence at 120 and a word from 4 to
  // 9 give 124 to 129.
  const int start = sentence.Start + word.Start, end = sentence.Start + word.End;
  const int otherStart = otherSentence.Start + counterpart.Start, otherEnd = otherSentence.Start + counterpart.End;
  // Both ranges are checked before either pane is touched, so a failure leaves both selections as
  // they were.
  if (!Within(start, end, Editor(focused)->TextLength()) || !Within(otherStart, otherEnd, Editor(other)->TextLength()))
    return false;
  state_.Highlighting = true;
  state_.Selecting = true;
  Editor(focused)->Select(start, end - start);
  Editor(other)->Select(otherStart, otherEnd - otherStart);
  Editor(focused)->setFocus();
  // Must be cleared before the look-up below, which SideDictionaryWanted would otherwise refuse.
  // The look-up then uses the word just selected in the source pane, whichever pane had the focus.
  state_.Selecting = false;
  state_.Highlighting = false;
  SideDictionaryFollowsCaret(true);
  return true;
}

void TfraTranslationWindow::SelectSourceWordOf(int position) {
  if (!state_.Layout.WordTracking || !redBottom->hasFocus()) return;
  const TSledzOkno& map = Pane(kTranslationPane).Map;
  const TSledzZdanie& sentence = map.SentenceAt(position);
  const TSledzSlowo& word = map.WordAt(position);
  if (sentence.Index < 0 || word.Start < 0) return;
  const TSledzZdanie& source = Pane(kSourcePane).Map.SentenceByIndex(sentence.Index);
  const TSledzSlowo& counterpart = Pane(kSourcePane).Map.WordOfSentence(sentence.Index, word.Counterpart);
  if (source.Index < 0 || counterpart.Start < 0) return;
  const int start = source.Start + counterpart.Start, end = source.Start + counterpart.End;
  if (!Within(start, end, redTop->TextLength())) return;
  state_.Selecting = true;
  redTop->Select(start, end - start);
  state_.Selecting = false;
  // Returns the focus to the translation pane, which the next call of this method requires.
  redBottom->setFocus();
}

void TfraTranslationWindow::MousePressed(QObject* target, bool doubleClick) {
  auto within = [target](QWidget* widget) {
    auto* w = qobject_cast<QWidget*>(target);
    // Mouse events of a scrolling editor arrive at its viewport, a child widget, so descendants
    // count as the editor too.
    return w != nullptr && (w == widget || widget->isAncestorOf(w));
  };
  if (!doubleClick) {
    if (within(redBottom)) ToggleFreeze();
    if (within(redTransSlownik)) SidePaneClicked();
    return;
  }
  if (!within(redTop) && !within(redBottom)) return;
  // Sentence tracking takes precedence when both kinds are switched on.
  if (state_.Layout.SentenceTracking)
    HighlightSentence();
  else if (state_.Layout.WordTracking)
    HighlightWord();
}

// --- Sentence pairs ------------------------------------------------------------------------------------

void TfraTranslationWindow::SetSentenceView(bool on) {
  state_.SentenceView = on;
  // During a translation just the wish is recorded; the panes are not switched.
  if (state_.Translating) return;
  if (on) {
    btnZdaniaZamknij->setEnabled(true);
    redZdaniaLeft->setEnabled(true);
    redZdaniaRight->setEnabled(true);
    redTop->setEnabled(false);
    redBottom->setEnabled(false);
    pnlMain->setCurrentWidget(pnlZdania);
    // A failure while filling is shown as a message and goes no further. The view stays open, and
    // the close button, enabled before, still leads out of it.
    try {
      FillSentencePanes();
    } catch (const std::bad_alloc&) {
      ShowText(GetInterfaceTextW(Settings().JezykInterfejsu, kTextOutOfMemory, false));
    } catch (const std::exception&) {
      ShowText(GetInterfaceTextW(Settings().JezykInterfejsu, kTextUnknownError, false));
    }
    redZdaniaLeft->setFocus();
    return;
  }
  // Nothing here asks whether the view was open. A caller that passes false thus also gets the
  // source pane focused and made active, unless a translation is running.
  btnZdaniaZamknij->setEnabled(false);
  redZdaniaLeft->clear();
  redZdaniaRight->clear();
  redZdaniaLeft->setEnabled(false);
  redZdaniaRight->setEnabled(false);
  redTop->setEnabled(true);
  redBottom->setEnabled(true);
  pnlMain->setCurrentWidget(splPanes);
  redTop->setFocus();
  SetActivePane(kSourcePane);
}

void TfraTranslationWindow::FillSentencePanes() {
  sentencePairs_ = CollectSentencePairs(Pane(kSourcePane).Map, Pane(kTranslationPane).Map, redTop->Text(),
                                        redBottom->Text());
  const TTransUstawienia& settings = Settings();
  constexpr int kNameSizeCharset = kFontName | kFontSize | kFontCharset;
  // The fonts come before the texts are aligned, because the number of wrapped lines depends on
  // them.
  ApplyFontToRichEdit(*redZdaniaLeft, settings.CzcionkaEdycji, state_.SourceLanguage, kNameSizeCharset);
  ApplyFontToRichEdit(*redZdaniaRight, settings.CzcionkaEdycji, state_.TargetLanguage, kNameSizeCharset);
  const SentencePaneTexts texts = LayOutSentencePairs(sentencePairs_);
  redZdaniaLeft->SetText(texts.Left);
  redZdaniaRight->SetText(texts.Right);
  AlignSentencePanes();
}

namespace {

// The visual lines of each pair's text in a pane laid out without padding:
// block by block, each pair taking its text's blocks and the one empty
// line after them.
std::vector<int> VisualLines(RichEdit& pane, const std::vector<SentencePair>& pairs, bool left) {
  std::vector<int> lines;
  QTextDocument* document = pane.document();
  // Wrapping has to follow the pane's present width, or the lines counted would not be those on
  // the screen.
  document->setTextWidth(pane.viewport()->width());
  QTextBlock block = document->begin();
  for (const SentencePair& pair : pairs) {
    const std::u16string& text = left ? pair.Source : pair.Translation;
    // Carriage returns separate paragraphs within a sentence, so a text with one of them takes two
    // blocks. If these wrap to three lines and one, the pair counts four.
    const int blocks = 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\r'));
    int count = 0;
    for (int b = 0; b < blocks && block.isValid(); ++b, block = block.next()) {
      // Called for its side effect: asking for the rectangle makes Qt lay the block out, and
      // before that its line count could still be zero.
      document->documentLayout()->blockBoundingRect(block);
      count += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    }
    // An entry is added even when the blocks have run out, so both panes give lists as long as the
    // list of pairs.
    lines.push_back(count);
    // The empty line after the pair.
    if (block.isValid()) block = block.next();
  }
  return lines;
}

}  // namespace

void TfraTranslationWindow::AlignSentencePanes() {
  if (sentencePairs_.empty()) return;
  // Laid out once without padding, the panes tell each pair's visual lines.
  const SentencePaneTexts bare = LayOutSentencePairs(sentencePairs_);
  const QSignalBlocker quietLeft(redZdaniaLeft), quietRight(redZdaniaRight);
  redZdaniaLeft->SetText(bare.Left);
  redZdaniaRight->SetText(bare.Right);
  const std::vector<int> left = VisualLines(*redZdaniaLeft, sentencePairs_, true);
  const std::vector<int> right = VisualLines(*redZdaniaRight, sentencePairs_, false);
  // The second layout gets the line counts of both sides. They had to be measured on the bare
  // texts, since padding would have been counted as well.
  const SentencePaneTexts aligned = LayOutSentencePairs(sentencePairs_, left, right);
  redZdaniaLeft->SetText(aligned.Left);
  redZdaniaRight->SetText(aligned.Right);
  // Both carets go to the top, so the panes start out level and later page moves keep them
  // together.
  redZdaniaLeft->SetSelStart(0);
  redZdaniaRight->SetSelStart(0);
}

bool TfraTranslationWindow::SentencePaneKey(RichEdit* pane, QKeyEvent* key) {
  const bool page = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
  if (page && !echoingPage_) {
    RichEdit* other = pane == redZdaniaLeft ? redZdaniaRight : redZdaniaLeft;
    // The event is delivered at once, and the other pane's key press comes back to this method.
    // Without the flag the two panes would send it to each other endlessly. Returning false lets
    // each pane do its own scrolling.
    echoingPage_ = true;
    QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
    QCoreApplication::sendEvent(other, &copy);
    echoingPage_ = false;
    return false;
  }
  // Every other key is swallowed, except in test builds.
  return !page && !AppConst().TestBuild;
}

void TfraTranslationWindow::wheelEvent(QWheelEvent* event) {
  if (!state_.SentenceView) {
    QWidget::wheelEvent(event);
    return;
  }
  // The wheel is turned into whole pages, because single steps would move one pane alone. Sending
  // the key to the left pane is enough: SentencePaneKey passes it on to the right one.
  QKeyEvent key(QEvent::KeyPress, event->angleDelta().y() > 0 ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier);
  QCoreApplication::sendEvent(redZdaniaLeft, &key);
  event->accept();
}

}  // namespace vrk
