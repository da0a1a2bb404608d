/*
 * Builds the widgets common to both dialogs in the base constructor and leaves the outer layout to
 * the derived ones, which place grid_ beside their own column of buttons. A click that starts a
 * busy step sets the flag and then passes an action number to the callback; the flag holds until
 * SetBusy(false) or a close clears it. UpdateButtons derives the enabled state from the find text
 * and the flag, so changes of either end there. Each derived constructor calls ApplyTexts last,
 * once its own widgets exist.
 */
#include "search_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"

namespace vrk {

namespace {

// Reads the language setting on each call, so running ApplyTexts again after a language change is
// enough to renew the captions.
QString InterfaceText(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

}  // namespace

SearchDialog::SearchDialog(const char* objectName, const char* wholeTextName, int titleText, QWidget* parent)
    : QDialog(parent), titleText_(titleText) {
  setObjectName(QString::fromLatin1(objectName));
  setModal(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  edtZnajdz = new QLineEdit(this);
  edtZnajdz->setObjectName(QStringLiteral("edtZnajdz"));
  findLabel_ = new QLabel(this);
  findLabel_->setBuddy(edtZnajdz);
  chbTylkoCaleWyrazy = new QCheckBox(this);
  chbTylkoCaleWyrazy->setObjectName(QStringLiteral("chbTylkoCaleWyrazy"));
  chbUwzgledniajWielkoscLiter = new QCheckBox(this);
  chbUwzgledniajWielkoscLiter->setObjectName(QStringLiteral("chbUwzgledniajWielkoscLiter"));
  wholeText_ = new QCheckBox(this);
  wholeText_->setObjectName(QString::fromLatin1(wholeTextName));
  btnZnajdzNastepny = new QPushButton(this);
  btnZnajdzNastepny->setObjectName(QStringLiteral("btnZnajdzNastepny"));
  btnZnajdzNastepny->setDefault(true);
  btnAnuluj = new QPushButton(this);
  btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));

  // Row 0 holds the find text and row 2 the options; rows 1 and 3 stay free for the replacement
  // text and the progress bar of TfrmZamien. The grid gets its owner when a derived constructor
  // adds it to its layout.
  grid_ = new QGridLayout;
  grid_->addWidget(findLabel_, 0, 0);
  grid_->addWidget(edtZnajdz, 0, 1);
  auto* options = new QVBoxLayout;
  options->addWidget(chbTylkoCaleWyrazy);
  options->addWidget(chbUwzgledniajWielkoscLiter);
  options->addWidget(wholeText_);
  grid_->addLayout(options, 2, 0, 1, 2);
  grid_->setColumnStretch(1, 1);

  connect(edtZnajdz, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
  connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] {
    // Find searches on its own; Replace's Find next is not a busy step.
    if (qobject_cast<TfrmZnajdz*>(this)) SetBusy(true);
    Call(kSearchFindNext);
  });
  connect(btnAnuluj, &QPushButton::clicked, this, [this] { CancelClicked(); });

  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
}

void SearchDialog::SetLanguage(int language) {
  language_ = language;
  TFont font;
  ApplyFont(font, Settings().CzcionkaEdycji, language, kFontName | kFontSize | kFontCharset);
  const QFont qfont = ToQFont(font, language);
  // Looks up the edits by type, so the replacement edit of TfrmZamien gets the font and the
  // language property without an override.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    edit->setFont(qfont);
    edit->setProperty("language", language);
  }
}

std::u16string SearchDialog::FindText() const { return edtZnajdz->text().toStdU16String(); }

void SearchDialog::SetFindText(std::u16string_view text) {
  // A string view need not end in a null character, so the length is passed along.
  edtZnajdz->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

SearchOptions SearchDialog::Options() const {
  SearchOptions options;
  options.WholeWord = chbTylkoCaleWyrazy->isChecked();
  options.MatchCase = chbUwzgledniajWielkoscLiter->isChecked();
  options.WholeText = wholeText_->isChecked();
  return options;
}

void SearchDialog::SetBusy(bool busy) {
  busy_ = busy;
  UpdateButtons();
}

void SearchDialog::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(InterfaceText(titleText_));
  findLabel_->setText(InterfaceText(2113));
  chbTylkoCaleWyrazy->setText(InterfaceText(2115));
  chbUwzgledniajWielkoscLiter->setText(InterfaceText(2116));
  wholeText_->setText(InterfaceText(2118));
  btnZnajdzNastepny->setText(InterfaceText(2117));
  btnAnuluj->setText(InterfaceText(23));
  UpdateButtons();
}

void SearchDialog::Call(int action) {
  if (callback_) callback_(action);
}

// Both conditions must hold: with "abc" typed the button is on when idle and off while busy, and
// with an empty text it is off either way.
void SearchDialog::UpdateButtons() { btnZnajdzNastepny->setEnabled(!edtZnajdz->text().isEmpty() && !busy_); }

// The flag stays set after a stop request, so Cancel goes on asking for a stop until
// SetBusy(false) arrives; after that it closes the dialog.
void SearchDialog::CancelClicked() {
  if (busy_)
    Call(kSearchStop);
  else
    close();
}

void SearchDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  edtZnajdz->setFocus();
  // With the old text selected, typing replaces it at once.
  edtZnajdz->selectAll();
}

void SearchDialog::closeEvent(QCloseEvent* event) {
  // Must come before the base call: QDialog::closeEvent calls reject() on a visible dialog and
  // refuses the close if it is still visible afterwards. With the flag still set, reject() would
  // take its busy branch and the dialog would stay open.
  busy_ = false;
  Closed();
  UpdateButtons();
  QDialog::closeEvent(event);
}

void SearchDialog::reject() {
  // Escape acts as Cancel: while busy it stops the window instead.
  if (busy_) {
    Call(kSearchStop);
    return;
  }
  busy_ = false;
  Closed();
  UpdateButtons();
  QDialog::reject();
}

// --- Find --------------------------------------------------------------------------

TfrmZnajdz::TfrmZnajdz(QWidget* parent) : SearchDialog("frmZnajdz", "chbSzukajWCalymDokumencie", 160, parent) {
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnZnajdzNastepny);
  buttons->addWidget(btnAnuluj);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grid_, 1);
  layout->addLayout(buttons);
  ApplyTexts();
}

// --- Replace -----------------------------------------------------------------------

TfrmZamien::TfrmZamien(QWidget* parent) : SearchDialog("frmZamien", "chbWCalymDokumencie", 161, parent) {
  edtZamien = new QLineEdit(this);
  edtZamien->setObjectName(QStringLiteral("edtZamien"));
  replaceLabel_ = new QLabel(this);
  replaceLabel_->setBuddy(edtZamien);
  btnZamien = new QPushButton(this);
  btnZamien->setObjectName(QStringLiteral("btnZamien"));
  btnZamienWszystko = new QPushButton(this);
  btnZamienWszystko->setObjectName(QStringLiteral("btnZamienWszystko"));
  prbPostep = new QProgressBar(this);
  prbPostep->setObjectName(QStringLiteral("prbPostep"));
  prbPostep->setTextVisible(false);
  prbPostep->setRange(0, 100);
  prbPostep->setValue(0);
  grid_->addWidget(replaceLabel_, 1, 0);
  grid_->addWidget(edtZamien, 1, 1);
  grid_->addWidget(prbPostep, 3, 0, 1, 2);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnZnajdzNastepny);
  buttons->addWidget(btnZamien);
  buttons->addWidget(btnZamienWszystko);
  buttons->addWidget(btnAnuluj);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grid_, 1);
  layout->addLayout(buttons);

  connect(btnZamien, &QPushButton::clicked, this, [this] {
    // The flag is set before the call, so that a callback that finishes its work at once can clear
    // it; in the other order the dialog would be left busy.
    SetBusy(true);
    Call(kSearchReplace);
  });
  connect(btnZamienWszystko, &QPushButton::clicked, this, [this] {
    SetBusy(true);
    Call(kSearchReplaceAll);
  });
  ApplyTexts();
}

std::u16string TfrmZamien::ReplaceText() const { return edtZamien->text().toStdU16String(); }

void TfrmZamien::ApplyTexts() {
  SearchDialog::ApplyTexts();
  replaceLabel_->setText(InterfaceText(2114));
  btnZamien->setText(InterfaceText(161));
  btnZamienWszystko->setText(InterfaceText(2119));
}

void TfrmZamien::SetProgress(int maximum, int position) {
  // A range of 0 to 0 would turn QProgressBar into its moving "unknown length" display, so the
  // maximum is at least 1. SetProgress(40, 50) shows 40 of 40, and SetProgress(0, 5) shows 1 of 1.
  prbPostep->setRange(0, std::max(maximum, 1));
  prbPostep->setValue(std::clamp(position, 0, std::max(maximum, 1)));
}

void TfrmZamien::UpdateButtons() {
  SearchDialog::UpdateButtons();
  // The pointer is null until the constructor has made the button, so an update that came earlier
  // would end here.
  if (!btnZamien) return;
  btnZamien->setEnabled(btnZnajdzNastepny->isEnabled());
  btnZamienWszystko->setEnabled(btnZnajdzNastepny->isEnabled());
}

void TfrmZamien::Closed() { prbPostep->setValue(0); }

}  // namespace vrk
