/*
 * Asks for one line of text in a dialog that can be used again and again: Ask loads the edit, runs
 * the dialog and reads the edit back. The title and the Cancel text come from the interface texts
 * and are set again when the language changes, while the font of the edit is set at each Ask,
 * since it depends on the pair.
 */
#include "input_box.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "user_dicts_widgets.h"

namespace vrk {

namespace {

constexpr int kEditText = 56;
constexpr int kCancelText = 23;

}  // namespace

TfrmVRKInputBox::TfrmVRKInputBox() {
  setObjectName(QStringLiteral("TfrmVRKInputBox"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  edtText_ = new QLineEdit(this);
  edtText_->setObjectName(QStringLiteral("edtText"));
  edtText_->setMinimumWidth(320);
  layout->addWidget(edtText_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK_ = new QPushButton(QStringLiteral("OK"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  // Enter in the edit presses this button and so confirms.
  btnOK_->setDefault(true);
  btnAnuluj_ = new QPushButton(this);
  btnAnuluj_->setObjectName(QStringLiteral("btnAnuluj"));
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnAnuluj_);
  layout->addLayout(buttons);
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj_, &QPushButton::clicked, this, &QDialog::reject);
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
}

void TfrmVRKInputBox::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(WithoutAccelerator(CachedText(kEditText)));
  btnAnuluj_->setText(CachedText(kCancelText));
}

bool TfrmVRKInputBox::Ask(int pair, std::u16string& text) {
  const int language = PairSourceLanguage(pair);
  edtText_->setFont(ToQFont(Settings().CzcionkaInterfejsu, language));
  edtText_->setProperty("vrkLanguage", language);
  edtText_->setText(QString::fromStdU16String(text));
  // With the whole text selected and the focus in the edit, the first key typed replaces the old
  // text.
  edtText_->selectAll();
  edtText_->setFocus();
  CentreOnActiveWindow(*this);
  // Blocks in a nested event loop until a button, Escape or the close box ends the dialog.
  const bool confirmed = exec() == QDialog::Accepted;
  text = edtText_->text().toStdU16String();
  return confirmed;
}

}  // namespace vrk
