/*
 * Asks for the path and description of a user dictionary and hands them back to the caller. One
 * dialog object serves all modes: Run sets the mode, which picks the caption and the browse
 * dialog, loads the fields, and waits for the user. The caller's strings are written just on
 * confirmation. Nothing is created or opened here; the dialog deals in texts alone.
 */
#include "user_dictionary_add_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kLocationLabel = 2034;
constexpr int kDescriptionLabel = 2035;
constexpr int kFilter = 2040;
constexpr int kExtension = 2041;
constexpr int kOpenTitle = 551;
constexpr int kSaveTitle = 553;
constexpr int kCancelText = 23;

}  // namespace

// The two browse dialogs differ in their checks: opening demands an existing file, saving asks
// before an existing one is chosen.
TfrmSlownikiUzytkownikaDodaj::TfrmSlownikiUzytkownikaDodaj()
    : dlgOtworz(TransFileDialog::Kind::Open, {.fileMustExist = true}),
      dlgZapisz(TransFileDialog::Kind::Save, {.overwritePrompt = true}) {
  setObjectName(QStringLiteral("TfrmSlownikiUzytkownikaDodaj"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  lblLokalizacja_ = new QLabel(this);
  edtLokalizacja_ = new QLineEdit(this);
  edtLokalizacja_->setObjectName(QStringLiteral("edtLokalizacja"));
  edtLokalizacja_->setMinimumWidth(360);
  lblLokalizacja_->setBuddy(edtLokalizacja_);
  btnPrzegladaj_ = new QPushButton(QStringLiteral("..."), this);
  btnPrzegladaj_->setObjectName(QStringLiteral("btnPrzegladaj"));
  btnPrzegladaj_->setFixedWidth(32);
  lblOpis_ = new QLabel(this);
  edtOpis_ = new QLineEdit(this);
  edtOpis_->setObjectName(QStringLiteral("edtOpis"));
  lblOpis_->setBuddy(edtOpis_);
  grid->addWidget(lblLokalizacja_, 0, 0, 1, 2);
  grid->addWidget(edtLokalizacja_, 1, 0);
  grid->addWidget(btnPrzegladaj_, 1, 1);
  grid->addWidget(lblOpis_, 2, 0, 1, 2);
  grid->addWidget(edtOpis_, 3, 0, 1, 2);
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnDodaj_ = new QPushButton(QStringLiteral("OK"), this);
  btnDodaj_->setObjectName(QStringLiteral("btnDodaj"));
  // Enter in either field confirms, provided the button is enabled.
  btnDodaj_->setDefault(true);
  btnAnuluj_ = new QPushButton(this);
  btnAnuluj_->setObjectName(QStringLiteral("btnAnuluj"));
  buttons->addWidget(btnDodaj_);
  buttons->addWidget(btnAnuluj_);
  layout->addLayout(buttons);

  // The first file type is the user dictionaries': their extension is
  // added; with any other none is.
  dlgZapisz.OnTypeChange = [](TransFileDialog& dialog) {
    // FilterIndex counts from 1, so 1 is the first file type.
    dialog.DefaultExt = dialog.FilterIndex == 1 ? ViewerText(kExtension) : QString();
  };
  connect(edtLokalizacja_, &QLineEdit::textChanged, this, [this] { UpdateButton(); });
  connect(edtOpis_, &QLineEdit::textChanged, this, [this] { UpdateButton(); });
  connect(btnPrzegladaj_, &QPushButton::clicked, this, [this] { Browse(); });
  connect(btnDodaj_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj_, &QPushButton::clicked, this, &QDialog::reject);
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
}

void TfrmSlownikiUzytkownikaDodaj::ApplyTexts() {
  setFont(InterfaceFont());
  // The mode's number is added to the first caption's, so the caption texts must stand in the same
  // order as the values of AddDictionaryMode.
  setWindowTitle(ViewerText(kTextAddDictionaryCaption + static_cast<int>(mode_)));
  lblLokalizacja_->setText(ViewerText(kLocationLabel));
  lblOpis_->setText(ViewerText(kDescriptionLabel));
  btnAnuluj_->setText(CachedText(kCancelText));
  dlgOtworz.Title = ViewerText(kOpenTitle);
  dlgZapisz.Title = ViewerText(kSaveTitle);
  dlgOtworz.Filter = dlgZapisz.Filter = ViewerText(kFilter);
  // Puts back the dictionaries' extension for both dialogs, also where a change of file type had
  // emptied it.
  dlgOtworz.DefaultExt = dlgZapisz.DefaultExt = ViewerText(kExtension);
}

// A location is required; the description may stay empty.
void TfrmSlownikiUzytkownikaDodaj::UpdateButton() { btnDodaj_->setEnabled(!edtLokalizacja_->text().isEmpty()); }

// Starts from the path typed so far, and a cancelled choice leaves the field as it is. Creating
// and changing both use the save dialog, since their file may not exist yet.
void TfrmSlownikiUzytkownikaDodaj::Browse() {
  TransFileDialog& dialog = mode_ == AddDictionaryMode::Open ? dlgOtworz : dlgZapisz;
  dialog.FileName = edtLokalizacja_->text();
  if (dialog.Execute(this)) edtLokalizacja_->setText(dialog.FileName);
}

bool TfrmSlownikiUzytkownikaDodaj::Run(AddDictionaryMode mode, std::u16string& location,
                                       std::u16string& description) {
  // The mode comes before ApplyTexts, which builds the caption from it.
  mode_ = mode;
  ApplyTexts();
  edtLokalizacja_->setText(QString::fromStdU16String(location));
  edtOpis_->setText(QString::fromStdU16String(description));
  // Setting a field to the text it already has sends no signal. With an empty location over an
  // empty field the button would otherwise keep its earlier state.
  UpdateButton();
  edtLokalizacja_->setFocus();
  CentreOnActiveWindow(*this);
  // On cancel both strings still hold what the caller passed in.
  if (exec() != QDialog::Accepted) return false;
  location = edtLokalizacja_->text().toStdU16String();
  description = edtOpis_->text().toStdU16String();
  return true;
}

}  // namespace vrk
