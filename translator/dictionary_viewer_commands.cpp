// The viewer window's commands on a shown entry: the history with its back
// and next menus, the pattern search and its results, printing and copying
// without the hidden runs, click-through on equivalents, the encyclopedia
// menus and the notes. The decisions are the model's (viewer_core); here
// they meet the widgets.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "dictionary_viewer_window.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "notes_dialog.h"
#include "pattern_search_dialog.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/model/speech_objects.h"
#include "shared-ui/printers.h"
#include "shared-ui/rich_edit.h"
#include "translator/viewer_core/entry_commands.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

// The edition feature that lets the entry pane select and copy.
constexpr int kEditionFeatureRichPane = 0;
// The edition feature of speech output.
constexpr int kEditionFeatureSpeech = 2;

// A caption marks its access key with "&", which a tool tip would show as it stands: "&Print"
// becomes "Print".
QString Hint(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

// A pane's text from a position to another as the clipboard takes it.
QString PlainText(const RichEdit& edit, int start, int length) {
  // Each '\r' becomes one '\n', so the text keeps its length.
  QString text = QString::fromStdU16String(edit.TextRange(start, length));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Deletes the characters from `start` up to `end` of a rich edit.
void DeleteRange(RichEdit& edit, int start, int end) {
  // Both ends are forced into the text, as a cursor cannot be set beyond it. In a text of 10
  // characters a range from 8 to 15 deletes the last two; an end before the start deletes nothing.
  const int length = edit.TextLength();
  start = std::clamp(start, 0, length);
  end = std::clamp(end, start, length);
  if (end == start) return;
  QTextCursor cursor(edit.document());
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

}  // namespace

// --- Construction -----------------------------------------------------------------------

void TfrmSlownikZew::BuildCommandControls() {
  // Neither of these two editors is ever shown here. The first is the scratch copy CopyEntryText
  // cuts the hidden runs from, the second collects the document PrintEntry prints. The window owns
  // both.
  redSlownikUkryty_ = new RichEdit(this);
  redSlownikUkryty_->setObjectName(QStringLiteral("redSlownikUkryty"));
  redSlownikUkryty_->hide();
  redPrint_ = new RichEdit(this);
  redPrint_->setObjectName(QStringLiteral("redPrint"));
  redPrint_->hide();

  btnPokazWszystkie_ = new QPushButton(tbrMainZew2_);
  btnPokazWszystkie_->setObjectName(QStringLiteral("btnPokazWszystkie"));
  // Shown only while the pattern-search results are.
  tbrMainZew2_->addWidget(btnPokazWszystkie_)->setVisible(false);
  connect(btnPokazWszystkie_, &QPushButton::clicked, this, [this] { model_->SetSearchResultsShown(false); });

  // The pane: click-through needs every mouse move; copying goes through
  // the viewer's own command, which leaves the hidden runs out.
  redSlownik_->viewport()->setMouseTracking(true);
  // Two filters are needed: mouse events go to the pane's viewport, key presses to the pane
  // itself. PaneEvent tells them apart by the watched object.
  redSlownik_->viewport()->installEventFilter(this);
  redSlownik_->installEventFilter(this);
  redSlownik_->setContextMenuPolicy(Qt::NoContextMenu);
  connect(redSlownik_, &QTextEdit::selectionChanged, this, [this] { CollapsePaneSelection(); });
}

// Must run before BuildCommandMenus, which places these actions in menus and tool bars. Most of
// them have no text yet; ApplyCommandTexts supplies the captions and can do so again when the
// language changes.
void TfrmSlownikZew::BuildCommandActions() {
  actSzukaj_ = NewAction("actSzukaj", QKeySequence(Qt::Key_F5));
  connect(actSzukaj_, &QAction::triggered, this, [this] { ShowPatternSearch(); });
  actDodajNotatke_ = NewAction("actDodajNotatke", QKeySequence(Qt::Key_F7));
  connect(actDodajNotatke_, &QAction::triggered, this, [this] { AddNoteForCurrentHeadword(); });
  actNotatki_ = NewAction("actNotatki", QKeySequence(Qt::Key_F8));
  connect(actNotatki_, &QAction::triggered, this, [this] { ShowNotes(); });
  actDrukuj_ = NewAction("actDrukuj", QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(actDrukuj_, &QAction::triggered, this, [this] { PrintEntry(); });
  actUstawieniaDrukarki_ = NewAction("actUstawieniaDrukarki");
  connect(actUstawieniaDrukarki_, &QAction::triggered, this, [this] { PrinterSetup(); });
  actKopiujHaslo_ = NewAction("actKopiujHaslo", QKeySequence(Qt::CTRL | Qt::Key_H));
  connect(actKopiujHaslo_, &QAction::triggered, this, [this] { CopyEntry(); });
  actEditCopy_ = NewAction("actEditCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(actEditCopy_, &QAction::triggered, this, [this] { EditCopy(); });
  actEditCopy2_ = NewAction("actEditCopy2", QKeySequence(Qt::CTRL | Qt::Key_Insert));
  connect(actEditCopy2_, &QAction::triggered, this, [this] { EditCopy(); });
  actHistoriaBack_ = NewAction("actHistoriaBack", QKeySequence(Qt::ALT | Qt::Key_Left));
  actHistoriaBack_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  connect(actHistoriaBack_, &QAction::triggered, this, [this] { model_->HistoryBack(); });
  actHistoriaNext_ = NewAction("actHistoriaNext", QKeySequence(Qt::ALT | Qt::Key_Right));
  actHistoriaNext_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  connect(actHistoriaNext_, &QAction::triggered, this, [this] { model_->HistoryNext(); });
  // The menu's own item, a fixed text of the form.
  actHistoriaWyczysc_ = NewAction("actHistoriaWyczysc");
  actHistoriaWyczysc_->setText(QStringLiteral("Wyczyść"));
  connect(actHistoriaWyczysc_, &QAction::triggered, this, [this] {
    // The history is emptied first, since the rebuild draws its items from it.
    model_->ClearHistory();
    RebuildHistoryMenus();
  });
  // Speaking headwords: editions with speech, English source only.
  actGadaj_ = NewAction("actGadaj", QKeySequence(Qt::Key_F6));
  connect(actGadaj_, &QAction::triggered, this, [this] { SpeakWord(model_->CurrentHeadword); });
  // A switch, not a command: triggering it speaks nothing. SpeakHeadword reads its check mark to
  // decide whether a headword is spoken.
  actGadajSlowo_ = NewAction("actGadajSlowo");
  actGadajSlowo_->setCheckable(true);

  // Held in a member so that it can be replaced. The printer is passed by reference, so what the
  // user sets in the dialog is in force when PrintEntry prints.
  RunPrintDialog = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
}

void TfrmSlownikZew::BuildCommandMenus() {
  // The entry menu: search, notes, print, copy, the encyclopedia.
  QAction* first = mnuHaslo_->actions().isEmpty() ? nullptr : mnuHaslo_->actions().front();
  // Inserting each action before the same `first` keeps the order of the list. In an empty menu
  // `first` is null and Qt then appends instead.
  for (QAction* a : {actSzukaj_, actDodajNotatke_, actNotatki_, actDrukuj_, actUstawieniaDrukarki_, actKopiujHaslo_,
                     actGadaj_, actGadajSlowo_})
    mnuHaslo_->insertAction(first, a);
  mnuWiki_ = new QMenu(mnuHaslo_);
  mnuWiki_->setObjectName(QStringLiteral("mnuWiki"));
  mnuHaslo_->insertMenu(first, mnuWiki_);
  mnuHaslo_->insertSeparator(first);

  // The edit menu (hidden: its commands are the shortcuts).
  mnuEdycja_ = menuBar()->addMenu(QString());
  mnuEdycja_->setObjectName(QStringLiteral("mnuEdycja"));
  mnuEdycja_->addAction(actEditCopy_);
  mnuEdycja_->addAction(actEditCopy2_);
  mnuEdycja_->menuAction()->setVisible(false);

  // The history menu: back, next, a separator, the items, a separator, clear.
  mnuHistoria_ = menuBar()->addMenu(QString());
  mnuHistoria_->setObjectName(QStringLiteral("mnuHistoria"));
  mnuHistoria_->addAction(actHistoriaBack_);
  mnuHistoria_->addAction(actHistoriaNext_);
  mnuHistoria_->addSeparator();
  // Kept in a member because RebuildHistoryMenus finds the changing items between this separator
  // and the three entries before it. Another fixed entry above would also change the start index
  // used there.
  mniHistoriaItemsEnd_ = mnuHistoria_->addSeparator();
  mnuHistoria_->addAction(actHistoriaWyczysc_);
  // The items are made anew just before the menu opens, so navigation itself only has to update
  // the two arrows.
  connect(mnuHistoria_, &QMenu::aboutToShow, this, [this] { RebuildHistoryMenus(); });

  // The tool bar: back and next with their drop-downs, search, print, the
  // encyclopedia button with its drop-down.
  pmnHistoriaBack_ = new QMenu(this);
  pmnHistoriaNext_ = new QMenu(this);
  connect(pmnHistoriaBack_, &QMenu::aboutToShow, this, [this] { RebuildHistoryMenus(); });
  connect(pmnHistoriaNext_, &QMenu::aboutToShow, this, [this] { RebuildHistoryMenus(); });
  // The default action gives the button its icon, its enabled state and its click. With
  // MenuButtonPopup the arrow part alone opens the menu, so a click on the button itself still
  // goes one step.
  const auto dropDown = [&](QAction* action, QMenu* menu, const char* name) {
    auto* button = new QToolButton(tbrMainZew_);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefaultAction(action);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    tbrMainZew_->addWidget(button);
    return button;
  };
  tbrMainZew_->addSeparator();
  btnHistoriaBack_ = dropDown(actHistoriaBack_, pmnHistoriaBack_, "btnHistoriaBack");
  btnHistoriaNext_ = dropDown(actHistoriaNext_, pmnHistoriaNext_, "btnHistoriaNext");
  tbrMainZew_->addAction(actSzukaj_);
  tbrMainZew_->addAction(actDrukuj_);
  pmnWiki_ = new QMenu(this);
  pmnWiki_->setObjectName(QStringLiteral("pmnWiki"));
  btnWiki_ = new QToolButton(tbrMainZew_);
  btnWiki_->setObjectName(QStringLiteral("btnWiki"));
  btnWiki_->setMenu(pmnWiki_);
  btnWiki_->setPopupMode(QToolButton::MenuButtonPopup);
  // The language is read from the property at the time of the click, so it follows
  // BuildEncyclopediaMenus when the pair changes.
  connect(btnWiki_, &QToolButton::clicked, this, [this] { OpenEncyclopedia(btnWiki_->property("vrkTag").toInt()); });
  tbrMainZew_->addWidget(btnWiki_);
}

void TfrmSlownikZew::ApplyCommandTexts() {
  const auto caption = [](QAction* a, int text) {
    a->setText(ViewerText(text));
    a->setToolTip(Hint(a->text()));
  };
  mnuEdycja_->setTitle(ViewerText(301));
  mnuHistoria_->setTitle(ViewerText(631));
  caption(actSzukaj_, 1461);
  caption(actDodajNotatke_, 1463);
  caption(actNotatki_, 1464);
  caption(actDrukuj_, 1465);
  caption(actUstawieniaDrukarki_, 1494);
  caption(actKopiujHaslo_, 1471);
  caption(actEditCopy_, 1472);
  caption(actEditCopy2_, 1472);
  caption(actHistoriaBack_, 632);
  caption(actHistoriaNext_, 633);
  caption(actGadajSlowo_, 636);
  caption(actGadaj_, 637);
  btnPokazWszystkie_->setText(ViewerText(1969));
  mnuWiki_->setTitle(ViewerText(640));
  btnWiki_->setText(ViewerText(640));
  // Both sets of menu items carry captions of their own, so new texts mean building them again.
  BuildEncyclopediaMenus();
  RebuildHistoryMenus();
}

void TfrmSlownikZew::ApplyCommandStates() {
  actHistoriaBack_->setEnabled(model_->History.BackEnabled);
  actHistoriaNext_->setEnabled(model_->History.NextEnabled);
  actHistoriaWyczysc_->setVisible(true);
  actHistoriaWyczysc_->setEnabled(true);
  // Visible and enabled are separate decisions: the speech actions disappear when the edition
  // lacks the feature or the source is not English, but are only greyed out when speech is wanted
  // and no speaker is available.
  const bool speech = EditionHasFeature(kEditionFeatureSpeech) && model_->SourceLanguage() == kLangEnglish;
  const TGadanie* speaker = Speech();
  for (QAction* a : {actGadaj_, actGadajSlowo_}) {
    a->setVisible(speech);
    a->setEnabled(speech && speaker && speaker->Available());
  }
}

void TfrmSlownikZew::SpeakWord(const std::string& headword) {
  TGadanie* speaker = Speech();
  // SpeakHeadword comes here without going through the action, so the action's enabled state is
  // tested again. That applies the edition, language and speaker conditions of ApplyCommandStates
  // to both ways in.
  if (!speaker || !actGadaj_->isEnabled() || headword.empty()) return;
  speaker->Speak(model_->ControlTextOf(headword), nullptr);
}

// The check mark can stay set while the action is hidden, for example after a change to another
// source language; SpeakWord then stays silent because actGadaj_ is disabled.
void TfrmSlownikZew::SpeakHeadword(const std::string& headword) {
  if (actGadajSlowo_->isChecked()) SpeakWord(headword);
}

// --- History ---------------------------------------------------------------------------------

void TfrmSlownikZew::HistoryChanged() {
  actHistoriaBack_->setEnabled(model_->History.BackEnabled);
  actHistoriaNext_->setEnabled(model_->History.NextEnabled);
}

// Builds the items of all three history menus from the model's history. Clearing the two
// drop-downs deletes their old items, which have the menu as parent; the main history menu also
// holds fixed entries, so there only the items are removed.
void TfrmSlownikZew::RebuildHistoryMenus() {
  pmnHistoriaBack_->clear();
  pmnHistoriaNext_->clear();
  // The items stand between the three leading entries and the separator
  // before "Wyczyść".
  const QList<QAction*> actions = mnuHistoria_->actions();
  const qsizetype end = actions.indexOf(mniHistoriaItemsEnd_);
  // The first three places hold back, next and a separator. Without items the end separator is
  // itself at index 3 and nothing is removed; with two items it is at 5, and 3 and 4 go. `actions`
  // is a copy, so the indexes hold while the menu shrinks.
  for (qsizetype i = 3; i < end; ++i) {
    mnuHistoria_->removeAction(actions[i]);
    // Deletion waits for the event loop, so an action whose own handler is still running is not
    // destroyed under it.
    actions[i]->deleteLater();
  }
  const ViewerHistory::Menus menus = model_->History.BuildMenus(Settings().JezykInterfejsu);
  const auto item = [this](QMenu* menu, const ViewerHistory::MenuEntry& entry, QAction* before) {
    auto* a = new QAction(QString::fromStdU16String(entry.Caption), menu);
    a->setCheckable(true);
    a->setChecked(entry.Current);
    a->setData(entry.Index);
    // The index is copied into the handler, because the entry lives only as long as this
    // function's `menus`.
    connect(a, &QAction::triggered, this, [this, index = entry.Index] { model_->GoToHistory(index); });
    if (before != nullptr)
      menu->insertAction(before, a);
    else
      menu->addAction(a);
  };
  // Inserting each item before the end separator leaves them in the model's order, with the clear
  // command still last.
  for (const auto& entry : menus.All) item(mnuHistoria_, entry, mniHistoriaItemsEnd_);
  for (const auto& entry : menus.Back) item(pmnHistoriaBack_, entry, nullptr);
  for (const auto& entry : menus.Next) item(pmnHistoriaNext_, entry, nullptr);
  HistoryChanged();
}

// --- Pattern search ----------------------------------------------------------------------------

void TfrmSlownikZew::ShowPatternSearch() {
  // The window finder may be unset, and the cast gives null for a missing window or one of another
  // type; the command then does nothing.
  auto* dialog = findWindow_ ? qobject_cast<TfrmSzukaj*>(findWindow_("TfrmSzukaj")) : nullptr;
  if (dialog == nullptr) return;
  // The dialog keeps the callback and may outlive this window, so it holds a guarded pointer that
  // turns null when the viewer is destroyed.
  QPointer<TfrmSlownikZew> self(this);
  dialog->SetCallback([self](TfrmSzukaj&, const std::u16string& pattern, bool wholeWords, bool matchCase) {
    if (self) self->PatternSearchDone(pattern, wholeWords, matchCase);
  });
  dialog->ShowForPair(model_->Pair());
}

void TfrmSlownikZew::PatternSearchDone(const std::u16string& pattern, bool wholeWords, bool matchCase) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::u16string message = model_->PatternSearchDone(pattern, wholeWords, matchCase);
  // The normal cursor comes back before the message, which the user has to click away. An empty
  // message means there is nothing to report.
  QApplication::restoreOverrideCursor();
  if (!message.empty()) AskQuestion(DialogOwner::MainForm, message, false, false, kAlignCentre, kQuestionOk);
}

void TfrmSlownikZew::SearchResultsShownChanged(bool shown) {
  // A tool bar shows and hides its widgets through their actions.
  for (QAction* a : tbrMainZew2_->actions())
    if (tbrMainZew2_->widgetForAction(a) == btnPokazWszystkie_) a->setVisible(shown);
}

// --- Copy and print ------------------------------------------------------------------------------

void TfrmSlownikZew::CopyEntryText(RichEdit& source, const std::vector<std::string>& ranges, RichEdit* target,
                                   int length, int start) {
  // All cutting is done on the hidden copy, so the shown pane keeps its text, selection and scroll
  // position. With a target the whole entry goes there without its hidden runs; without one the
  // selection goes on the clipboard, and an empty selection leaves the clipboard as it was.
  RichEdit& copy = *redSlownikUkryty_;
  copy.SetDocument(source.Document());
  PaneSelection selection{length, start};
  // Each deletion moves the text behind it, so the loop depends on RangesToDelete giving the
  // ranges in an order, and with positions, that stay right as the copy shrinks.
  for (const PaneRange& range : RangesToDelete(ranges, selection)) DeleteRange(copy, range.Start, range.End);
  if (target != nullptr) {
    target->SetDocument(copy.Document());
  } else if (selection.Length > 0) {
    // Only the selection stays: its plain text, HTML and RTF go on the clipboard.
    const int from = std::clamp(selection.Start, 0, copy.TextLength());
    const int to = std::clamp(selection.Start + selection.Length, from, copy.TextLength());
    // The tail goes first, because cutting the front would shift `to`. With 20 characters and a
    // selection from 5 to 12, first 12 to 20 is deleted, then 0 to 5, and 7 characters remain.
    DeleteRange(copy, to, copy.TextLength());
    DeleteRange(copy, 0, from);
    auto* mime = new QMimeData;
    mime->setText(PlainText(copy, 0, copy.TextLength()));
    mime->setHtml(copy.document()->toHtml());
    const std::string rtf = copy.SaveRtf();
    mime->setData(QStringLiteral("text/rtf"), QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
  }
  copy.clear();
}

// Copies the whole entry whatever is selected, by passing a selection that starts at 0 and covers
// all of the pane's text.
void TfrmSlownikZew::CopyEntry() {
  CopyEntryText(*redSlownik_, model_->HiddenRuns, nullptr, redSlownik_->TextLength(), 0);
}

// Acts on whichever control has the focus. The pane copies through CopyEntryText, and only in
// editions with the rich pane; a line edit copies its own selection; with any other focus nothing
// happens.
void TfrmSlownikZew::EditCopy() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == redSlownik_ || focus == redSlownik_->viewport()) {
    if (EditionHasFeature(kEditionFeatureRichPane))
      CopyEntryText(*redSlownik_, model_->HiddenRuns, nullptr, redSlownik_->SelLength(), redSlownik_->SelStart());
  } else if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
    edit->copy();
  }
}

void TfrmSlownikZew::CollapsePaneSelection() {
  // Without a rich pane, nothing in it can be selected.
  if (EditionHasFeature(kEditionFeatureRichPane) || !redSlownik_->textCursor().hasSelection()) return;
  // Setting the cleared cursor changes the selection again and so brings the signal back here, but
  // then there is no selection and the test above ends it.
  QTextCursor cursor = redSlownik_->textCursor();
  cursor.clearSelection();
  redSlownik_->setTextCursor(cursor);
}

// Decides what there is to print before showing the dialog, then gathers the entry, the note or
// both in the hidden print editor and prints that.
void TfrmSlownikZew::PrintEntry() {
  TTransUstawienia& s = Settings();
  if (!HasInstalledPrinter()) {
    AskQuestion(DialogOwner::MainForm, s.TextsW.Text(106), false, false, kAlignCentre, kQuestionOk);
    return;
  }
  std::string note;
  if (s.DrukujNotatki) {
    if (auto* notes = findWindow_ ? qobject_cast<TfrmNotatki*>(findWindow_("TfrmNotatki")) : nullptr) {
      // The pair is set first, because GetNote receives only the headword and has to look in the
      // notes of the viewer's pair.
      notes->SetPair(model_->Pair());
      note = notes->GetNote(model_->CurrentHeadword);
    }
  }
  // With the entry switched off and no note there is nothing to print, so the user is not asked
  // for a printer at all.
  if (!s.DrukujHaslo && note.empty()) return;
  if (!RunPrintDialog || !RunPrintDialog(*printer_)) return;
  redPrint_->clear();
  // The zero length and start do not limit the copy: with a target, the whole entry is taken over.
  if (s.DrukujHaslo) CopyEntryText(*redSlownik_, model_->HiddenRuns, redPrint_, 0, 0);
  if (!note.empty()) {
    QTextCursor cursor(redPrint_->document());
    cursor.movePosition(QTextCursor::End);
    // Either way one empty paragraph stands above the note. After an entry the first new block
    // ends its last paragraph and the second leaves the gap; in an empty document the existing
    // block is already the gap.
    if (!redPrint_->document()->isEmpty()) cursor.insertBlock();
    cursor.insertBlock();
    QString text = QString::fromStdU16String(AnsiToWideText(note, s.JezykInterfejsu, true));
    // Line ends are brought to a single '\n' before splitting, so "a\r\nb" gives the two
    // paragraphs "a" and "b" with no stray '\r' at the end of the first.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) cursor.insertBlock();
      cursor.insertText(lines[i]);
    }
  }
  printer_->setDocName(QString());
  redPrint_->document()->print(printer_.get());
}

void TfrmSlownikZew::PrinterSetup() {
  if (!HasInstalledPrinter()) {
    AskQuestion(DialogOwner::MainForm, Settings().TextsW.Text(106), false, false, kAlignCentre, kQuestionOk);
    return;
  }
  // The dialog works on the same printer object PrintEntry uses, so the page settings hold for
  // later prints from this window.
  QPageSetupDialog dialog(printer_.get(), this);
  dialog.exec();
}

// --- Click-through -------------------------------------------------------------------------------

void TfrmSlownikZew::TrackWordUnderMouse(int x, int y) {
  // Move events for an unchanged position are dropped; otherwise the tool tip would be hidden and
  // shown again while the mouse rests. PaneEvent resets the stored point after a click to have the
  // next move looked at afresh.
  if (QPoint(x, y) == lastMouse_) return;
  lastMouse_ = QPoint(x, y);
  QToolTip::hideText();
  // The old word is forgotten before the search, so every way of finding nothing leaves the state
  // "no link". A wordPair_ of 0 means just that, and PaneEvent tests it on a click.
  wordUnderMouse_.clear();
  wordPair_ = 0;
  const int target = model_->TargetLanguage();
  int start = -1;
  int end = -1;
  std::string word = GetWordAtPoint(*redSlownik_, x, y, target, kTextFormatScript, start, end);
  // This byte is taken out before the test for an empty word, so a word made only of it counts as
  // none, and neither the tool tip nor the look-up gets to see it.
  if (target == kLangRussian) std::erase(word, '\xB4');
  if (!word.empty() && start >= 0) {
    // The look of the word's first character tells where it opens.
    const TFont attributes = redSlownik_->RangeAttributes(start, 1);
    // Whether a word can be clicked is decided by its look, from its attributes, the pane's
    // default size and the colour set for equivalents, together with the current pair. The result
    // is the pair to look the word up in, or 0.
    wordPair_ = ClickThroughPair(attributes, redSlownik_->DefaultAttributes().Size, Settings().KolorOdpowiednik,
                                 model_->Pair());
    if (wordPair_ != 0) wordUnderMouse_ = word;
  }
  if (wordPair_ != 0) {
    redSlownik_->viewport()->setCursor(Qt::PointingHandCursor);
    // Tool tips are placed in screen coordinates, while the mouse position is relative to the
    // viewport.
    QToolTip::showText(redSlownik_->viewport()->mapToGlobal(QPoint(x, y)),
                       QString::fromStdU16String(EngineToWide(wordUnderMouse_, target, true)), redSlownik_);
  } else {
    redSlownik_->viewport()->setCursor(Qt::IBeamCursor);
  }
}

// True means the event is used up and the pane does not get it; false lets the pane handle it as
// usual.
bool TfrmSlownikZew::PaneEvent(QObject* watched, QEvent* event) {
  if (redSlownik_ == nullptr) return false;
  // Only the stand-alone viewer with the setting on follows words. In all other cases mouse events
  // pass through untouched.
  const bool clickThrough = role_ == ViewerRole::StandAlone && Settings().SlownikPrzechodzenie;
  if (watched == redSlownik_->viewport()) {
    if (event->type() == QEvent::MouseMove && clickThrough) {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      TrackWordUnderMouse(p.x(), p.y());
      // The move is only observed, so the pane can still extend a selection by dragging.
      return false;
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        clickThrough && wordPair_ != 0) {
      // Word and pair are copied out and the hover state is cleared before the look-up, since
      // showing another entry would leave that state describing text no longer under the mouse.
      const std::u16string word = EngineToWide(wordUnderMouse_, model_->TargetLanguage(), true);
      const int pair = wordPair_;
      redSlownik_->viewport()->setCursor(Qt::IBeamCursor);
      wordUnderMouse_.clear();
      wordPair_ = 0;
      lastMouse_ = QPoint(-1, -1);
      LookUpWord(word, pair);
      // Using up the press keeps the pane from setting its caret or starting a selection in the
      // entry that has just been opened.
      return true;
    }
    return false;
  }
  if (watched == redSlownik_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Both copy shortcuts are caught before the pane sees them, as its built-in copy would put the
    // hidden runs on the clipboard too.
    if (key->matches(QKeySequence::Copy) ||
        (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier)) {
      EditCopy();
      return true;
    }
  }
  return false;
}

// --- Encyclopedia --------------------------------------------------------------------------------

void TfrmSlownikZew::BuildEncyclopediaMenus() {
  // Before BuildCommandMenus has run there are no menus to fill.
  if (mnuWiki_ == nullptr) return;
  const int source = model_->SourceLanguage();
  const std::vector<EncyclopediaMenuItem> items = EncyclopediaMenuItems(source);
  for (QMenu* menu : {mnuWiki_, pmnWiki_}) {
    menu->clear();
    for (const EncyclopediaMenuItem& item : items) {
      QAction* a = menu->addAction(QString::fromStdU16String(item.Caption));
      a->setData(item.Language);
      connect(a, &QAction::triggered, this, [this, language = item.Language] { OpenEncyclopedia(language); });
    }
  }
  mnuWiki_->menuAction()->setData(source);
  // A plain click on the button opens the article in the source language; the drop-down offers the
  // languages of the list.
  btnWiki_->setProperty("vrkTag", source);
  // The first caption serves as the button's tool tip, so EncyclopediaMenuItems has to return at
  // least one item.
  btnWiki_->setToolTip(QString::fromStdU16String(items.front().Caption));
}

void TfrmSlownikZew::OpenEncyclopedia(int language) {
  // The article is looked up by the text in the search field, which need not be the headword of
  // the entry shown.
  OpenEncyclopediaArticle(SearchEngineText(), model_->SourceLanguage(), language);
}

// --- Notes ---------------------------------------------------------------------------------------

void TfrmSlownikZew::AddNoteForCurrentHeadword() {
  if (model_->CurrentHeadword.empty()) return;
  auto* notes = findWindow_ ? qobject_cast<TfrmNotatki*>(findWindow_("TfrmNotatki")) : nullptr;
  if (notes == nullptr) return;
  // Showing comes first: it puts the notes window on the viewer's pair and sets its callbacks, so
  // the new note is added under the right pair.
  ShowNotes();
  notes->AddNote(model_->CurrentHeadword);
}

void TfrmSlownikZew::ShowNotes() {
  auto* notes = findWindow_ ? qobject_cast<TfrmNotatki*>(findWindow_("TfrmNotatki")) : nullptr;
  if (notes == nullptr) return;
  QPointer<TfrmSlownikZew> self(this);
  // Set again at every showing, so a double use replaces the callback instead of adding one. The
  // guarded pointer makes it do nothing once the viewer is gone.
  notes->SetGoToEntry([self](const std::u16string& headword) {
    if (self) self->ShowWordW(headword);
  });
  // Connections, unlike the callback, add up. The property on the notes window records that one
  // exists; without it every showing would add another, and a single change would refresh the rows
  // several times.
  if (!notes->property("vrkViewerConnected").toBool()) {
    connect(notes, &TfrmNotatki::notesChanged, this, [this] { model_->RefreshRows(); });
    notes->setProperty("vrkViewerConnected", true);
  }
  notes->ShowForPair(model_->Pair());
}

}  // namespace vrk
