/*
 * Builds two modal dialogs that ask how translated HTML is to be written, and the encoding list
 * they share. FillEncodingList stores a character-set number with each entry, and the first entry
 * stands for no change. Both Execute methods go through ExecuteWithEncoding, which turns the
 * closing button and the list's selection into a result, a charset and a change flag. Each
 * constructor creates the widgets, registers ApplyTexts for language changes and then calls it;
 * ApplyTexts also refills the lists, so it resets what was selected in them.
 */
#include "encoding_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/model/output_file_name.h"
#include "shared-ui/option_form_widgets.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "shared-ui/trans_data_module.h"

namespace vrk {
namespace {

// The character sets of the entries after "(don't change)".
constexpr std::array<int, 4> kEncodings = {kCharsetWindows1250, kCharsetWindows1252, kCharsetIso88592, kCharsetUtf8};

constexpr int kDontChangeText = 2245;
constexpr int kCancelText = 23;

// Reads the interface language on each call, so running ApplyTexts again is enough to pick up a
// new one.
QString Text(int number) { return InterfaceText(Settings().JezykInterfejsu, number); }

QPushButton* Button(QWidget* parent, const char* name, const QString& text = {}) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

// The OK and Cancel row of both dialogs.
QHBoxLayout* ButtonRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel) {
  // The row has no parent yet; the caller's addLayout gives it one. The buttons belong to the
  // dialog from the start.
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = Button(&dialog, "btnOK", QStringLiteral("OK"));
  ok->setDefault(true);
  // Created without a caption, which ApplyTexts sets in the interface language; "OK" is the same
  // in all of them.
  cancel = Button(&dialog, "btnAnuluj");
  row->addWidget(ok);
  row->addWidget(cancel);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return row;
}

// The outputs are filled in after Cancel too, so the caller must look at the result first. OK on
// the UTF-8 entry gives true, change set and charset kCharsetUtf8; OK on the first entry gives
// true, change cleared and charset untouched. With nothing selected (index -1) the result is false
// even after OK.
bool ExecuteWithEncoding(QDialog& dialog, const QComboBox& box, int& charset, bool& change) {
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  change = IsEncodingChosen(box);
  if (change) charset = GetChosenEncoding(box);
  return confirmed && box.currentIndex() >= 0;
}

}  // namespace

void FillEncodingList(QComboBox& box) {
  // Clearing first lets the list be filled again after a language change without doubling its
  // entries.
  box.clear();
  box.addItem(Text(kDontChangeText), 0);
  for (int charset : kEncodings) {
    const std::string_view name = CharsetName(charset);
    // The number travels as item data, so GetChosenEncoding does not depend on the order of
    // kEncodings. The name is a view, so its length is passed along.
    box.addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), charset);
  }
  box.setCurrentIndex(0);
}

// Index 0 is the "(don't change)" entry and -1 means no selection; neither counts as a choice.
bool IsEncodingChosen(const QComboBox& box) { return box.currentIndex() > 0; }

int GetChosenEncoding(const QComboBox& box) { return IsEncodingChosen(box) ? box.currentData().toInt() : 0; }

// ---------------------------------------------------------------------------
// TfrmTlumaczPlikHTML

TfrmTlumaczPlikHTML::TfrmTlumaczPlikHTML() {
  setObjectName(QStringLiteral("TfrmTlumaczPlikHTML"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  lblPlikIn_ = new QLabel(this);
  edtPlikIn = new QLineEdit(this);
  edtPlikIn->setObjectName(QStringLiteral("edtPlikIn"));
  edtPlikIn->setMinimumWidth(360);
  btnPlikIn = Button(this, "btnPlikIn", QStringLiteral("..."));
  lblPlikOut_ = new QLabel(this);
  edtPlikOut = new QLineEdit(this);
  edtPlikOut->setObjectName(QStringLiteral("edtPlikOut"));
  btnPlikOut = Button(this, "btnPlikOut", QStringLiteral("..."));
  for (QPushButton* button : {btnPlikIn, btnPlikOut}) button->setFixedWidth(32);
  lblKodowanie_ = new QLabel(this);
  cmbKodowanie = new QComboBox(this);
  cmbKodowanie->setObjectName(QStringLiteral("cmbKodowanie"));
  lblDirection_ = new QLabel(this);
  cmbDirection = new QComboBox(this);
  cmbDirection->setObjectName(QStringLiteral("cmbDirection"));
  chbOtworzPoTlumaczeniu = new QCheckBox(this);
  chbOtworzPoTlumaczeniu->setObjectName(QStringLiteral("chbOtworzPoTlumaczeniu"));
  grid->addWidget(lblPlikIn_, 0, 0);
  grid->addWidget(edtPlikIn, 0, 1);
  grid->addWidget(btnPlikIn, 0, 2);
  grid->addWidget(lblPlikOut_, 1, 0);
  grid->addWidget(edtPlikOut, 1, 1);
  grid->addWidget(btnPlikOut, 1, 2);
  grid->addWidget(lblKodowanie_, 2, 0);
  grid->addWidget(cmbKodowanie, 2, 1);
  grid->addWidget(lblDirection_, 3, 0);
  grid->addWidget(cmbDirection, 3, 1);
  grid->addWidget(chbOtworzPoTlumaczeniu, 4, 1);
  layout->addLayout(grid);
  // Sets btnOK and btnAnuluj, so it has to run before ApplyTexts, which writes to btnAnuluj.
  layout->addLayout(ButtonRow(*this, btnOK, btnAnuluj));
  connect(btnPlikIn, &QPushButton::clicked, this, &TfrmTlumaczPlikHTML::ChooseInput);
  connect(btnPlikOut, &QPushButton::clicked, this, &TfrmTlumaczPlikHTML::ChooseOutput);
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  // Captions and both lists come from ApplyTexts alone, so it must run once here, after every
  // widget it touches exists.
  ApplyTexts();
}

void TfrmTlumaczPlikHTML::ApplyTexts() {
  TTransUstawienia& settings = Settings();
  setFont(InterfaceFont());
  setWindowTitle(Text(2246));
  lblPlikIn_->setText(Text(2247));
  lblPlikOut_->setText(Text(2248));
  lblKodowanie_->setText(Text(2249));
  lblDirection_->setText(Text(471));
  // The pair captions depend on the language, so the list is rebuilt, and a direction picked by
  // hand gives way to the pair in the settings.
  cmbDirection->clear();
  for (int i = 0; i < settings.PairList.Count(); ++i) {
    const int pair = settings.PairList.GetItem(i)->Pair;
    cmbDirection->addItem(QString::fromStdU16String(PairCaption(pair)), pair);
  }
  // The cast makes the sought value an int like the stored item data. If the pair is not in the
  // list, findData gives -1, nothing is selected and ChosenPair returns 0.
  cmbDirection->setCurrentIndex(cmbDirection->findData(static_cast<int>(settings.TranslatorPair)));
  FillEncodingList(*cmbKodowanie);
  chbOtworzPoTlumaczeniu->setText(Text(2251));
  btnAnuluj->setText(Text(kCancelText));
}

bool TfrmTlumaczPlikHTML::RunFileDialog(TransFileDialog& dialog) {
  return runFileDialog ? runFileDialog(dialog) : dialog.Execute(this);
}

void TfrmTlumaczPlikHTML::ChooseInput() {
  TransFileDialog dialog(TransFileDialog::Kind::Open, {.fileMustExist = true});
  dialog.Title = Text(551);
  dialog.Filter = Text(571);
  // An empty field leaves the file dialog's own starting name alone.
  if (!edtPlikIn->text().isEmpty()) dialog.FileName = edtPlikIn->text();
  // Cancelling keeps both file names as they were.
  if (!RunFileDialog(dialog)) return;
  edtPlikIn->setText(dialog.FileName);
  // The suffix goes into the file's own name, never into a dotted folder's.
  const QString suffix = QString::fromStdU16String(EngineToWide(Settings().DomyslneRozszerzenie, 0, true));
  // Each new input file replaces the output name, even one typed by hand. The path goes out and
  // comes back as UTF-8, so letters outside ASCII survive the round trip.
  edtPlikOut->setText(QString::fromStdString(InsertNameSuffix(dialog.FileName.toStdString(), suffix.toStdString())));
}

void TfrmTlumaczPlikHTML::ChooseOutput() {
  TransFileDialog dialog(TransFileDialog::Kind::Save, {.overwritePrompt = true});
  dialog.Title = Text(553);
  dialog.Filter = Text(572);
  if (!edtPlikOut->text().isEmpty()) dialog.FileName = edtPlikOut->text();
  if (RunFileDialog(dialog)) edtPlikOut->setText(dialog.FileName);
}

// File names, direction and encoding are not reset here, so a dialog shown again still holds the
// previous entries unless ApplyTexts has refilled the lists in between.
bool TfrmTlumaczPlikHTML::Execute(int& charset, bool& change) {
  return ExecuteWithEncoding(*this, *cmbKodowanie, charset, change);
}

QString TfrmTlumaczPlikHTML::InputFile() const { return edtPlikIn->text(); }
QString TfrmTlumaczPlikHTML::OutputFile() const { return edtPlikOut->text(); }
// Without a selection the item data would be an invalid variant, so 0 is returned explicitly.
int TfrmTlumaczPlikHTML::ChosenPair() const { return cmbDirection->currentIndex() < 0 ? 0 : cmbDirection->currentData().toInt(); }
bool TfrmTlumaczPlikHTML::OpenAfterTranslation() const { return chbOtworzPoTlumaczeniu->isChecked(); }

// ---------------------------------------------------------------------------
// TfrmKodowanie

TfrmKodowanie::TfrmKodowanie() {
  setObjectName(QStringLiteral("TfrmKodowanie"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  gbxKodowanie = new QGroupBox(this);
  gbxKodowanie->setObjectName(QStringLiteral("gbxKodowanie"));
  auto* inner = new QVBoxLayout(gbxKodowanie);
  // The list is a child of the group box, not of the dialog, so it is shown and hidden with the
  // group.
  cmbKodowanie = new QComboBox(gbxKodowanie);
  cmbKodowanie->setObjectName(QStringLiteral("cmbKodowanie"));
  cmbKodowanie->setMinimumWidth(240);
  inner->addWidget(cmbKodowanie);
  layout->addWidget(gbxKodowanie);
  chbZastosujDoWszystkich = new QCheckBox(this);
  chbZastosujDoWszystkich->setObjectName(QStringLiteral("chbZastosujDoWszystkich"));
  layout->addWidget(chbZastosujDoWszystkich);
  layout->addLayout(ButtonRow(*this, btnOK, btnAnuluj));
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  ApplyTexts();
}

void TfrmKodowanie::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(Text(2242));
  gbxKodowanie->setTitle(Text(2243));
  chbZastosujDoWszystkich->setText(Text(2244));
  btnAnuluj->setText(Text(kCancelText));
  // Refilling also puts the encoding back to the first entry.
  FillEncodingList(*cmbKodowanie);
}

bool TfrmKodowanie::Execute(int& charset, bool& change) {
  // The tick must be given anew for each question, whereas the encoding keeps its last selection.
  chbZastosujDoWszystkich->setChecked(false);
  return ExecuteWithEncoding(*this, *cmbKodowanie, charset, change);
}

bool TfrmKodowanie::ApplyToAll() const { return chbZastosujDoWszystkich->isChecked(); }

}  // namespace vrk
