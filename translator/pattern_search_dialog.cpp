/*
 * Collects a pattern and two options and passes them to a callback; the search itself is done by
 * whoever set it. ShowForPair prepares the dialog at each showing, taking the boxes from the
 * settings, and a click on either box writes both back. Each change of the pattern decides which
 * controls can be used.
 */
#include "pattern_search_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kHelpContext = 2030;

}  // namespace

TfrmSzukaj::TfrmSzukaj() {
  setObjectName(QStringLiteral("TfrmSzukaj"));
  setModal(false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setProperty("vrkHelpContext", kHelpContext);
  lblWyrazenie_ = new QLabel(this);
  lblWyrazenie_->setObjectName(QStringLiteral("lblWyrazenie"));
  edtSzukaj_ = new QLineEdit(this);
  edtSzukaj_->setObjectName(QStringLiteral("edtSzukaj"));
  // An accelerator in the label's text moves the focus to its buddy, the edit.
  lblWyrazenie_->setBuddy(edtSzukaj_);
  lblInfo_ = new QLabel(this);
  lblInfo_->setObjectName(QStringLiteral("lblInfo"));
  chbMatchCase_ = new QCheckBox(this);
  chbMatchCase_->setObjectName(QStringLiteral("chbMatchCase"));
  chbWholeWord_ = new QCheckBox(this);
  chbWholeWord_->setObjectName(QStringLiteral("chbWholeWord"));
  btnSzukaj_ = new QPushButton(this);
  btnSzukaj_->setObjectName(QStringLiteral("btnSzukaj"));
  // Enter in the pattern edit then presses this button.
  btnSzukaj_->setDefault(true);
  btnZamknij_ = new QPushButton(this);
  btnZamknij_->setObjectName(QStringLiteral("btnZamknij"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblWyrazenie_);
  layout->addWidget(edtSzukaj_);
  layout->addWidget(lblInfo_);
  layout->addWidget(chbMatchCase_);
  layout->addWidget(chbWholeWord_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnSzukaj_);
  buttons->addWidget(btnZamknij_);
  layout->addLayout(buttons);

  connect(edtSzukaj_, &QLineEdit::textChanged, this, [this] { PatternChanged(); });
  // The clicked signal, unlike toggled, is not raised by setChecked. With toggled, loading the
  // first box in ShowForPair would run StoreOptions at once and write the second box's old state
  // over its setting before that had been read.
  connect(chbMatchCase_, &QCheckBox::clicked, this, [this] { StoreOptions(); });
  connect(chbWholeWord_, &QCheckBox::clicked, this, [this] { StoreOptions(); });
  connect(btnSzukaj_, &QPushButton::clicked, this, [this] { Search(); });
  connect(btnZamknij_, &QPushButton::clicked, this, [this] { close(); });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
  // The pattern is still empty, so this starts the dialog with the search button disabled.
  PatternChanged();
}

void TfrmSzukaj::ApplyTexts() {
  setWindowTitle(ViewerText(1761));
  lblWyrazenie_->setText(ViewerText(1762));
  lblInfo_->setText(ViewerText(1763));
  chbMatchCase_->setText(ViewerText(1764));
  chbWholeWord_->setText(ViewerText(1765));
  btnSzukaj_->setText(ViewerText(612));
  btnZamknij_->setText(QString::fromStdU16String(Settings().TextsW.Text(25)));
}

void TfrmSzukaj::ShowForPair(int pair) {
  // The font and language are set again only when the pair differs from the last one; pair_ starts
  // at 0, so the first other pair gets them.
  if (pair != pair_) {
    pair_ = pair;
    const int source = PairSourceLanguage(pair);
    edtSzukaj_->setFont(ToQFont(Settings().CzcionkaInterfejsu, source));
    edtSzukaj_->setProperty("vrkLanguage", source);
  }
  chbMatchCase_->setChecked(Settings().MatchCase);
  chbWholeWord_->setChecked(Settings().WholeWord);
  PatternChanged();
  show();
  raise();
  activateWindow();
}

void TfrmSzukaj::PatternChanged() {
  const QString pattern = edtSzukaj_->text();
  btnSzukaj_->setEnabled(!pattern.isEmpty());
  // Disabling the box leaves its tick alone: with "ab*" and the box ticked, Search still passes
  // true for whole words, and the choice is back in use once the star is deleted.
  chbWholeWord_->setEnabled(!pattern.contains(QLatin1Char('*')));
}

void TfrmSzukaj::StoreOptions() {
  Settings().MatchCase = chbMatchCase_->isChecked();
  Settings().WholeWord = chbWholeWord_->isChecked();
}

void TfrmSzukaj::Search() {
  // Whole words goes before match case, the reverse of the boxes' order in the dialog. Both are
  // bool, so the compiler would not notice a swap. Without a callback the button does nothing.
  if (callback_) callback_(*this, edtSzukaj_->text().toStdU16String(), chbWholeWord_->isChecked(), chbMatchCase_->isChecked());
}

}  // namespace vrk
