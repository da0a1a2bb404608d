/*
 * Lists the headwords that have notes beside an editor for the selected note, with the model as
 * the one store behind both. Adding and deleting change the model first, then FillList rebuilds
 * the list from it and ListClicked loads the memo and enables the controls. Typing goes the other
 * way, from the memo straight into the model. While the code itself fills the widgets, updating_
 * must be set, or their signals would be taken for the user's input.
 */
#include "notes_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kHelpContext = 2040;

// Sets a flag while in scope.
class Updating {
 public:
  // Keeps the flag's earlier value rather than clearing it at the end, so scopes can nest: if the
  // flag was already true, the inner object puts true back and the outer scope stays guarded.
  explicit Updating(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~Updating() { flag_ = old_; }
  Updating(const Updating&) = delete;
  Updating& operator=(const Updating&) = delete;

 private:
  bool& flag_;
  bool old_;
};

}  // namespace

TfrmNotatki::TfrmNotatki() {
  setObjectName(QStringLiteral("TfrmNotatki"));
  setModal(false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setProperty("vrkHelpContext", kHelpContext);
  lsbNotatki_ = new QListWidget(this);
  lsbNotatki_->setObjectName(QStringLiteral("lsbNotatki"));
  memNotatki_ = new QPlainTextEdit(this);
  memNotatki_->setObjectName(QStringLiteral("memNotatki"));
  btnDoHasla_ = new QPushButton(this);
  btnDoHasla_->setObjectName(QStringLiteral("btnDoHasla"));
  btnUsun_ = new QPushButton(this);
  btnUsun_->setObjectName(QStringLiteral("btnUsun"));
  btnUsunWszystkie_ = new QPushButton(this);
  btnUsunWszystkie_->setObjectName(QStringLiteral("btnUsunWszystkie"));
  btnZamknij_ = new QPushButton(this);
  btnZamknij_->setObjectName(QStringLiteral("btnZamknij"));

  auto* layout = new QVBoxLayout(this);
  auto* panes = new QHBoxLayout;
  panes->addWidget(lsbNotatki_, 1);
  panes->addWidget(memNotatki_, 2);
  layout->addLayout(panes, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnDoHasla_, btnUsun_, btnUsunWszystkie_}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(btnZamknij_);
  layout->addLayout(buttons);
  resize(520, 320);

  connect(lsbNotatki_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The list also raises this signal while FillList clears and refills it; without the test
    // those passing rows would replace the model's selection.
    if (updating_) return;
    model_.Select(row);
    ListClicked();
  });
  connect(memNotatki_, &QPlainTextEdit::textChanged, this, [this] { MemoChanged(); });
  connect(btnDoHasla_, &QPushButton::clicked, this, [this] {
    // Until SetGoToEntry has been called the function is empty, and calling an empty std::function
    // throws.
    if (goToEntry_ && model_.HasSelection())
      goToEntry_(EngineToWide(model_.SelectedHeadword(), model_.SourceLanguage(), true));
  });
  connect(btnUsun_, &QPushButton::clicked, this, [this] { DeleteNote(); });
  connect(btnUsunWszystkie_, &QPushButton::clicked, this, [this] { DeleteAllNotes(); });
  connect(btnZamknij_, &QPushButton::clicked, this, [this] { close(); });

  // 1. Observers of the stand-alone viewer only.
  if (ProgramKind() == kProgramDictionaryViewer) {
    AddLoadObserverFor(this, [this] { ApplySettings(); });
    AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  }
  ApplyTexts();
  ListClicked();
}

void TfrmNotatki::ApplySettings() {
  // Without a pair there are no languages to choose fonts for; SetPair calls this again once there
  // is one.
  if (model_.Pair() == 0) return;
  lsbNotatki_->setFont(ToQFont(Settings().CzcionkaInterfejsu, model_.SourceLanguage()));
  memNotatki_->setFont(ToQFont(Settings().CzcionkaInterfejsu, model_.TargetLanguage()));
}

void TfrmNotatki::ApplyTexts() {
  setWindowTitle(ViewerText(1511));
  btnDoHasla_->setText(ViewerText(1512));
  btnUsun_->setText(QString::fromStdU16String(Settings().TextsW.Text(27)));
  btnUsunWszystkie_->setText(ViewerText(1513));
  btnZamknij_->setText(QString::fromStdU16String(Settings().TextsW.Text(25)));
  // The memo is marked with the interface language, the same one ListClicked and MemoChanged
  // convert the note's text with.
  memNotatki_->setProperty("vrkLanguage", static_cast<int>(Settings().JezykInterfejsu));
}

void TfrmNotatki::SetPair(int pair) {
  // For an unchanged pair the model returns false, so showing the dialog again neither rebuilds
  // the list nor repeats the message about an unreadable file.
  if (!model_.SetPair(pair)) return;
  ApplySettings();
  FillList();
  if (model_.Unreadable())
    AskQuestion(DialogOwner::ActiveForm, model_.UnreadableMessage(), false, false, kAlignCentre, kQuestionOk);
}

void TfrmNotatki::ShowForPair(int pair) {
  SetPair(pair);
  show();
  raise();
  activateWindow();
}

void TfrmNotatki::FillList() {
  {
    Updating updating(updating_);
    lsbNotatki_->clear();
    // Row i of the list must be Headwords[i], because the row number goes to the model's Select as
    // it is: no sorting or leaving out here.
    for (const std::string& headword : model_.Headwords)
      lsbNotatki_->addItem(QString::fromStdU16String(EngineToWide(headword, model_.SourceLanguage(), true)));
    lsbNotatki_->setCurrentRow(model_.Selected);
  }
  // The row change above was ignored under the guard, so the buttons and the memo are brought up
  // to date here, once.
  ListClicked();
}

void TfrmNotatki::ListClicked() {
  const bool selected = model_.HasSelection();
  for (QWidget* w : std::initializer_list<QWidget*>{btnDoHasla_, btnUsun_, btnUsunWszystkie_, memNotatki_})
    w->setEnabled(selected);
  // setPlainText raises textChanged; unguarded, MemoChanged would write the text just loaded back
  // to the model and report a change nobody made.
  Updating updating(updating_);
  memNotatki_->setPlainText(
      selected ? QString::fromStdU16String(AnsiToWideText(model_.SelectedNote(), Settings().JezykInterfejsu, true))
               : QString());
}

void TfrmNotatki::MemoChanged() {
  if (updating_ || !model_.HasSelection()) return;
  // Must use the same language as ListClicked does for reading, or letters outside ASCII could
  // come back changed.
  model_.ReplaceSelectedNote(WideToAnsiText(memNotatki_->toPlainText().toStdU16String(), Settings().JezykInterfejsu));
  emit notesChanged();
}

void TfrmNotatki::DeleteNote() {
  if (!model_.HasSelection()) return;
  model_.DeleteSelected();
  // Which note is selected after the deletion is up to the model; FillList shows the row it finds
  // in Selected.
  FillList();
  emit notesChanged();
}

void TfrmNotatki::DeleteAllNotes() {
  // Any answer but Yes leaves the notes alone. Deleting a single note asks nothing.
  if (AskQuestion(DialogOwner::ActiveForm, Settings().TextsW.Text(121), false, false, kAlignCentre, kQuestionYesNo) !=
      kModalYes)
    return;
  model_.DeleteAll();
  FillList();
  emit notesChanged();
}

void TfrmNotatki::AddNote(const std::string& headword) {
  // Has to be found out before the note is added, since afterwards the headword would be found
  // either way. An empty text does not prove that there is no note, as a new one starts empty, so
  // the headwords are searched too.
  const bool existed = !model_.GetNote(headword).empty() ||
                       std::find(model_.Headwords.begin(), model_.Headwords.end(), headword) != model_.Headwords.end();
  model_.AddNote(headword);
  FillList();
  // Comes after FillList, because loading the memo puts the cursor back at the start.
  memNotatki_->moveCursor(QTextCursor::End);
  memNotatki_->setFocus();
  if (!existed) emit notesChanged();
}

}  // namespace vrk
