/*
 * Runs one modal dialog for both adding and editing a profile. AddProfile and EditProfile first
 * reset the name field and the check list, then pass control to Run, and read the controls back
 * only when the result is kResultOk, so a cancelled run leaves the profiles as they were. List
 * rows are the common currency: FillList sets check marks by row, CheckedPositions returns row
 * numbers, and the functions of profile_editing.h take them from there. Names are shown as Unicode
 * and converted to and from the code page of the interface language.
 */
#include "shared-ui/profile_editor_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/letter_line_edit.h"
#include "shared-ui/model/option_bindings.h"
#include "shared-ui/model/profile_editing.h"
#include "shared-ui/option_form_widgets.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"

namespace vrk {

// The controls get the dialog as parent, which owns and frees them. They must all exist before
// ApplyTexts runs at the end, since it writes to the labels, both buttons and the name field.
TfrmDodajProfil::TfrmDodajProfil(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDodajProfil"));
  edtProfilNazwa = new LetterLineEdit(this);
  edtProfilNazwa->setObjectName(QStringLiteral("edtProfilNazwa"));
  lsbProfile = new QListWidget(this);
  lsbProfile->setObjectName(QStringLiteral("lsbProfile"));
  lblProfilNazwa = new QLabel(this);
  lblProfilNazwa->setBuddy(edtProfilNazwa);
  lblProfilObejmuje = new QLabel(this);
  lblProfilObejmuje->setBuddy(lsbProfile);
  btnOK = new QPushButton(this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnAnuluj = new QPushButton(this);
  btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnAnuluj);
  auto* column = new QVBoxLayout(this);
  column->addWidget(lblProfilNazwa);
  column->addWidget(edtProfilNazwa);
  column->addWidget(lblProfilObejmuje);
  column->addWidget(lsbProfile, 1);
  column->addLayout(buttons);
  resize(360, 420);

  // Follows edits while the dialog is open. The signal comes only when the text really changes, so
  // Run sets the button's first state itself.
  connect(edtProfilNazwa, &QLineEdit::textChanged, this,
          [this](const QString& name) { btnOK->setEnabled(!name.isEmpty()); });
  // done() ends exec() with the dialog's own result codes. Escape goes through QDialog::reject
  // instead and yields 0, which is neither constant, so a test for success should compare with
  // kResultOk.
  connect(btnOK, &QPushButton::clicked, this, [this] { done(kResultOk); });
  connect(btnAnuluj, &QPushButton::clicked, this, [this] { done(kResultCancel); });
  ApplyTexts();
  // The dialog outlives a change of the interface language, so the observer sets the texts again;
  // the direct call before it supplies the first ones.
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
}

void TfrmDodajProfil::ApplyTexts() {
  const int language = Settings().JezykInterfejsu;
  setFont(InterfaceFont());
  setWindowTitle(InterfaceText(language, 1211));
  lblProfilNazwa->setText(InterfaceText(language, 1212));
  lblProfilObejmuje->setText(InterfaceText(language, 1213));
  btnOK->setText(InterfaceText(language, 26));
  btnAnuluj->setText(InterfaceText(language, 23));
  edtProfilNazwa->SetLanguage(language);
}

// Rebuilds the rows from the current settings, so profiles added or renamed since the last run
// appear. A row beyond the end of `checks` stays unchecked: with three names and checks {true,
// false}, only row 0 is checked, and an empty vector checks nothing.
void TfrmDodajProfil::FillList(const std::vector<bool>& checks) {
  lsbProfile->clear();
  const std::vector<std::u16string> names = ProfileListItems(Settings());
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Passing the list to the item's constructor appends the item and gives the list ownership, so
    // clear() frees it on the next fill.
    auto* item = new QListWidgetItem(QString::fromStdU16String(names[i]), lsbProfile);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(i < checks.size() && checks[i] ? Qt::Checked : Qt::Unchecked);
  }
}

// Row numbers in ascending order: with rows 0 and 2 checked the result is {0, 2}.
std::vector<int> TfrmDodajProfil::CheckedPositions() const {
  std::vector<int> checked;
  for (int i = 0; i < lsbProfile->count(); ++i)
    if (lsbProfile->item(i)->checkState() == Qt::Checked) checked.push_back(i);
  return checked;
}

// Sets the button explicitly, because clearing a name that is already empty sends no textChanged;
// on a fresh dialog AddProfile would otherwise open with OK enabled.
int TfrmDodajProfil::Run() {
  btnOK->setEnabled(!edtProfilNazwa->text().isEmpty());
  edtProfilNazwa->setFocus();
  return exec();
}

// The widgets keep the previous run's contents, so both are reset before the dialog opens.
int TfrmDodajProfil::AddProfile() {
  TTransUstawienia& settings = Settings();
  edtProfilNazwa->clear();
  FillList({});
  const int result = Run();
  if (result == kResultOk)
    AddEditedProfile(settings.Profiles, WideToAnsiText(edtProfilNazwa->text().toStdU16String(), settings.JezykInterfejsu),
                     CheckedPositions());
  return result;
}

int TfrmDodajProfil::EditProfile(int index) {
  TTransUstawienia& settings = Settings();
  // Valid indexes run from 0 to Count() - 1. The check comes before GetProfile and before the
  // controls are touched.
  if (index < 0 || index >= settings.Profiles.Count()) return kResultCancel;
  edtProfilNazwa->setText(QString::fromStdU16String(
      AnsiToWideText(settings.Profiles.GetProfile(index)->Name, settings.JezykInterfejsu, false)));
  FillList(ContainedProfileChecks(settings.Profiles, index));
  const int result = Run();
  if (result == kResultOk)
    ModifyEditedProfile(settings.Profiles, index,
                        WideToAnsiText(edtProfilNazwa->text().toStdU16String(), settings.JezykInterfejsu),
                        CheckedPositions());
  return result;
}

}  // namespace vrk
