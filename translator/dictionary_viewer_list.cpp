// The viewer window's word list, scroll bar, search edit and letter bar:
// input forwarded to the model, the page shown, and the two debounces.
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "dictionary_viewer_window.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/settings_object.h"
#include "translator/viewer_core/letter_bar.h"

namespace vrk {

namespace {

// The key of the list's key table for a Qt key; false for any other key.
bool ListKeyOf(int key, ListKey& listKey) {
  switch (key) {
    case Qt::Key_PageUp: listKey = ListKey::PageUp; return true;
    case Qt::Key_PageDown: listKey = ListKey::PageDown; return true;
    case Qt::Key_End: listKey = ListKey::End; return true;
    case Qt::Key_Home: listKey = ListKey::Home; return true;
    case Qt::Key_Right: listKey = ListKey::Right; return true;
    case Qt::Key_Down: listKey = ListKey::Down; return true;
    case Qt::Key_Left: listKey = ListKey::Left; return true;
    case Qt::Key_Up: listKey = ListKey::Up; return true;
    default: return false;
  }
}

}  // namespace

// --- What the model tells ---------------------------------------------------------------

void TfrmSlownikZew::SetSearchText(const std::u16string& text) {
  const bool wasDebouncing = debounce_;
  debounce_ = false;
  // With the edit's signals blocked, textChanged does not reach SearchTextEdited, so a text set by
  // the model starts no search; the button state that handler would have set is worked out here
  // instead.
  const QSignalBlocker block(edtSzukajZew_);
  edtSzukajZew_->setText(QString::fromStdU16String(text));
  btnSzukajZew_->setEnabled(!Settings().SzybkieSzukanie && !text.empty());
  debounce_ = wasDebouncing;
}

void TfrmSlownikZew::PageChanged() { RefillList(); }

// Copies the model's page into the list and scroll bar. guard_ stays up throughout, because
// setCurrentRow and setValue emit signals that would come back through ListRowChanged and
// ScrollBarMoved as if the user had moved.
void TfrmSlownikZew::RefillList() {
  guard_ = true;
  lsbSlownik_->setUpdatesEnabled(false);
  const auto& rows = model_->RowTexts;
  if (lsbSlownik_->count() != static_cast<int>(rows.size())) {
    lsbSlownik_->clear();
    for (const auto& row : rows) lsbSlownik_->addItem(QString::fromStdU16String(row));
  } else {
    for (int i = 0; i < lsbSlownik_->count(); ++i)
      lsbSlownik_->item(i)->setText(QString::fromStdU16String(rows[static_cast<std::size_t>(i)]));
  }
  lsbSlownik_->setCurrentRow(model_->Page.SelectedRow);
  if (model_->Page.SelectedRow < 0) lsbSlownik_->clearSelection();
  lsbSlownik_->setUpdatesEnabled(true);
  scbSlownik_->setRange(0, model_->Page.Max());
  scbSlownik_->setPageStep(std::max(1, model_->Page.LargeChange()));
  scbSlownik_->setValue(model_->Page.Start);
  guard_ = false;
  // The first rows tell the real row height.
  if (!rows.empty() && lsbSlownik_->viewport()->height() / std::max(1, lsbSlownik_->sizeHintForRow(0)) !=
                           model_->Page.Size)
    QTimer::singleShot(0, this, [this] { RecountPage(); });
}

// Only whole rows count: a viewport 205 pixels high with rows of 20 gives 10. The model is resized
// only when the count differs, so a refill that already fits asks for nothing more.
void TfrmSlownikZew::RecountPage() {
  if (!isVisible() || model_->Switching) return;
  // The height of a row as the list draws it (before the first row exists,
  // a row of the list's font).
  const int itemHeight = std::max(1, lsbSlownik_->count() > 0 ? lsbSlownik_->sizeHintForRow(0)
                                                              : lsbSlownik_->fontMetrics().height());
  const int rows = lsbSlownik_->viewport()->height() / itemHeight;
  if (rows != model_->Page.Size) model_->Resize(rows);
}

void TfrmSlownikZew::ScrollBarMoved(int value) {
  if (guard_) return;
  model_->ShowPage(value);
}

// --- The search edit -----------------------------------------------------------------------

std::string TfrmSlownikZew::SearchEngineText() const {
  return model_->EngineTextOf(edtSzukajZew_->text().toStdU16String());
}

void TfrmSlownikZew::SearchTextEdited() {
  // A paste is looked up as its first line.
  const std::u16string text = edtSzukajZew_->text().toStdU16String();
  const std::u16string firstLine = DictionaryViewerModel::SearchTextOf(text);
  if (firstLine.size() != text.size()) {
    // Blocked so that the shortened text does not enter this handler a second time through
    // textChanged.
    const QSignalBlocker block(edtSzukajZew_);
    edtSzukajZew_->setText(QString::fromStdU16String(firstLine));
  }
  btnSzukajZew_->setEnabled(!Settings().SzybkieSzukanie && !edtSzukajZew_->text().isEmpty());
  listUsed_ = false;
  if (model_->Rendering) return;
  if (debounce_)
    EditTimer_->start();  // restarted by every change: 300 ms after the last one
  else
    SearchNow();
}

// Reached from the timer or directly, so a pending timeout is stopped first and cannot repeat the
// search. With quick search off typing finds nothing, and only SearchButtonClicked looks the word
// up.
void TfrmSlownikZew::SearchNow() {
  EditTimer_->stop();
  if (model_->Rendering || edtSzukajZew_->text().isEmpty() || !Settings().SzybkieSzukanie) return;
  model_->FindHeadword(SearchEngineText(), Settings().SlWyswietlajNajblizszeSlowo);
}

void TfrmSlownikZew::SearchButtonClicked() {
  if (edtSzukajZew_->text().isEmpty() || model_->Rendering) return;
  EditTimer_->stop();
  model_->FindHeadword(SearchEngineText(), Settings().SlWyswietlajNajblizszeSlowo);
}

// Up and Down typed in the search edit move the list. The model gets the key first through
// ListKeyPressed; if it declines, the selection moves one row inside the page. Returning true
// keeps the key from the edit.
bool TfrmSlownikZew::SearchKeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
  if (Settings().SlListaSlowVisible) lsbSlownik_->setFocus();
  if (!ListKeyPressed(key, modifiers)) {
    const int row = model_->Page.SelectedRow;
    // From row 3, Down gives 4 and Up gives 2; with nothing selected both give 0. A result outside
    // the page leaves the selection where it was.
    const int next = row < 0 ? 0 : key == Qt::Key_Down ? row + 1 : row - 1;
    if (next >= 0 && next < model_->Page.RowCount()) model_->Page.SelectedRow = next;
    RefillList();
    ListClicked(false);
  }
  if (model_->Page.SelectedRow < 0 && model_->Page.RowCount() > 0) {
    model_->Page.SelectedRow = 0;
    RefillList();
    ListClicked(false);
  }
  return true;
}

// --- The list ---------------------------------------------------------------------------------

void TfrmSlownikZew::ListRowChanged(int row) {
  if (guard_) return;
  model_->Page.SelectedRow = row;
  ListClicked(showAtOnce_);
}

// Stops the typing timer, so a search still waiting cannot replace the row just chosen.
// showAtOnce_ is cleared on both ways out, so it serves one selection only.
void TfrmSlownikZew::ListClicked(bool atOnce) {
  listUsed_ = true;
  if (model_->Page.SelectedRow < 0 || model_->Rendering) {
    showAtOnce_ = false;
    return;
  }
  EditTimer_->stop();
  if (atOnce) {
    ListTimer_->stop();
    ShowSelectedEntry();
  } else {
    ListTimer_->start();  // restarted by every move: 400 ms after the last one
  }
  showAtOnce_ = false;
}

void TfrmSlownikZew::ShowSelectedEntry() {
  ListTimer_->stop();
  if (model_->Rendering) return;
  model_->ShowEntry(model_->Page.SelectedRow, true, true);
}

// False means the key was not used; eventFilter then lets the list handle it itself, and a row
// change arrives through ListRowChanged.
bool TfrmSlownikZew::ListKeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  ListKey listKey{};
  if (!ListKeyOf(key, listKey)) return false;
  if (!model_->HandleListKey(listKey, modifiers.testFlag(Qt::ControlModifier))) return false;
  ListClicked(false);
  return true;
}

void TfrmSlownikZew::LetterClicked(int tag) {
  const std::vector<LetterButton> buttons = vrk::BuildLetterBar(model_->SourceLanguage());
  // Tags count from 1 and the vector from 0; a tag beyond the letters of the present source
  // language is ignored.
  if (tag < 1 || tag > static_cast<int>(buttons.size())) return;
  model_->JumpToLetter(buttons[static_cast<std::size_t>(tag - 1)].Caption.front());
  showAtOnce_ = true;
  ListClicked(true);
}

// With debounce_ off, the textChanged caused by setText searches at once. Setting an equal text
// emits no signal, hence the direct SearchNow for that case. The pair is switched first, so that
// the word is looked up in the new direction.
void TfrmSlownikZew::LookUpWord(const std::u16string& word, int pair) {
  debounce_ = false;
  SetPair(pair);
  const QString text = QString::fromStdU16String(DictionaryViewerModel::SearchTextOf(word));
  // With quick search on the edit's change looks the word up, at once.
  if (edtSzukajZew_->text() == text && Settings().SzybkieSzukanie)
    SearchNow();
  else
    edtSzukajZew_->setText(text);
  if (!Settings().SzybkieSzukanie) model_->FindHeadword(SearchEngineText(), false);
  debounce_ = true;
}

// With quick search on, setText starts the lookup through SearchTextEdited, normally after the
// typing delay; with it off, the button's path searches immediately.
void TfrmSlownikZew::ShowWordW(const std::u16string& word) {
  model_->LeaveSearchResults();
  edtSzukajZew_->setText(QString::fromStdU16String(word));
  if (!Settings().SzybkieSzukanie) SearchButtonClicked();
}

bool TfrmSlownikZew::eventFilter(QObject* watched, QEvent* event) {
  if (PaneEvent(watched, event)) return true;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == lsbSlownik_) return ListKeyPressed(key->key(), key->modifiers());
    if (watched == edtSzukajZew_) return SearchKeyPressed(key->key(), key->modifiers());
  } else if (event->type() == QEvent::MouseButtonPress && watched == lsbSlownik_->viewport()) {
    showAtOnce_ = true;  // a click shows its entry without the wait
  } else if (event->type() == QEvent::MouseButtonRelease && watched == lsbSlownik_->viewport()) {
    // If the press changed the row, ListRowChanged has already shown the entry and cleared the
    // flag. A flag still set means a click on the row that was current before, which emits no row
    // change.
    if (showAtOnce_) ListClicked(true);
  } else if (event->type() == QEvent::Wheel && (watched == lsbSlownik_ || watched == lsbSlownik_->viewport())) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // A negative vertical delta is a turn towards the user, that is, downwards. The event ends
    // here, since the list holds one page and the model does the scrolling.
    model_->Wheel(wheel->angleDelta().y() < 0);
    return true;
  } else if (event->type() == QEvent::Resize && watched == lsbSlownik_) {
    RecountPage();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vrk
