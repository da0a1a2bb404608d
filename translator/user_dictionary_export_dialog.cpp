/*
 * Builds a modal dialog over one user dictionary and runs its export and import, with the same
 * widgets serving both. A show call stores the dictionary and the mode, and ShowMode then sets the
 * captions, empties the previews and blocks in exec until the dialog closes. The preview and run
 * buttons read the mode, the dictionary and the separators at the moment of the click, so a
 * changed separator counts from the next click. Line and file work is left to the export model's
 * functions.
 */
#include "user_dictionary_export_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "shared-ui/trans_data_module.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kPreviewButton = 2256;
constexpr int kPreviewLabel = 2265;
constexpr int kCloseText = 25;
constexpr int kHeadwordSeparator = 2257;
constexpr int kTranslationSeparator = 2258;
constexpr int kTabulator = 2259;
constexpr int kOther = 2260;
constexpr int kComma = 2261;
constexpr int kSemicolon = 2262;
constexpr int kHeadwordColumn = 2263;
constexpr int kTranslationsColumn = 2264;
constexpr int kCannotRead = 2038;
constexpr int kCannotWrite = 2039;
constexpr int kPreviewColumnWidth = 100;

// Takes a text number, not a string, so the message is looked up in the interface language in
// force when the failure happens.
void Tell(int text) {
  AskQuestion(DialogOwner::ActiveForm, GetInterfaceTextW(Settings().JezykInterfejsu, text, false), false, false,
              kAlignCentre, kQuestionOk);
}

}  // namespace

// `dialogs` may be null: the windows still open and the export preview still works, but ReadLines
// and the export branch of Run then return without doing anything. The pointer is kept, not owned.
TfrmSUEksportImport::TfrmSUEksportImport(TdmTrans* dialogs) : dialogs_(dialogs) {
  setObjectName(QStringLiteral("TfrmSUEksportImport"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  gbxHasla_ = new QGroupBox(this);
  auto* headwords = new QGridLayout(gbxHasla_);
  rdbHaslaTabulator_ = new QRadioButton(gbxHasla_);
  rdbHaslaTabulator_->setObjectName(QStringLiteral("rdbHaslaTabulator"));
  rdbHaslaZnak_ = new QRadioButton(gbxHasla_);
  rdbHaslaZnak_->setObjectName(QStringLiteral("rdbHaslaZnak"));
  edtHaslaZnak_ = new QLineEdit(gbxHasla_);
  edtHaslaZnak_->setObjectName(QStringLiteral("edtHaslaZnak"));
  headwords->addWidget(rdbHaslaTabulator_, 0, 0, 1, 2);
  headwords->addWidget(rdbHaslaZnak_, 1, 0);
  headwords->addWidget(edtHaslaZnak_, 1, 1);
  // Radio buttons exclude each other within one parent, so the two group boxes keep the headword
  // and the meaning choice independent. Checking one button in each gives both groups a choice
  // from the start.
  rdbHaslaTabulator_->setChecked(true);

  gbxZnaczenia_ = new QGroupBox(this);
  auto* meanings = new QGridLayout(gbxZnaczenia_);
  rdbZnaczeniaSrednik_ = new QRadioButton(gbxZnaczenia_);
  rdbZnaczeniaSrednik_->setObjectName(QStringLiteral("rdbZnaczeniaSrednik"));
  rdbZnaczeniaPrzecinek_ = new QRadioButton(gbxZnaczenia_);
  rdbZnaczeniaPrzecinek_->setObjectName(QStringLiteral("rdbZnaczeniaPrzecinek"));
  rdbZnaczeniaTabulator_ = new QRadioButton(gbxZnaczenia_);
  rdbZnaczeniaTabulator_->setObjectName(QStringLiteral("rdbZnaczeniaTabulator"));
  rdbZnaczeniaZnak_ = new QRadioButton(gbxZnaczenia_);
  rdbZnaczeniaZnak_->setObjectName(QStringLiteral("rdbZnaczeniaZnak"));
  edtZnaczeniaZnak_ = new QLineEdit(gbxZnaczenia_);
  edtZnaczeniaZnak_->setObjectName(QStringLiteral("edtZnaczeniaZnak"));
  meanings->addWidget(rdbZnaczeniaSrednik_, 0, 0, 1, 2);
  meanings->addWidget(rdbZnaczeniaPrzecinek_, 1, 0, 1, 2);
  meanings->addWidget(rdbZnaczeniaTabulator_, 2, 0, 1, 2);
  meanings->addWidget(rdbZnaczeniaZnak_, 3, 0);
  meanings->addWidget(edtZnaczeniaZnak_, 3, 1);
  rdbZnaczeniaPrzecinek_->setChecked(true);

  auto* separators = new QHBoxLayout;
  separators->addWidget(gbxHasla_, 1, Qt::AlignTop);
  separators->addWidget(gbxZnaczenia_, 1);
  layout->addLayout(separators);

  lblPodglad_ = new QLabel(this);
  layout->addWidget(lblPodglad_);
  pnlPodglad_ = new QStackedWidget(this);
  memPodglad_ = new QPlainTextEdit(pnlPodglad_);
  memPodglad_->setObjectName(QStringLiteral("memPodglad"));
  memPodglad_->setReadOnly(true);
  memPodglad_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memPodglad_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memPodglad_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lsvPodglad_ = new QTreeWidget(pnlPodglad_);
  lsvPodglad_->setObjectName(QStringLiteral("lsvPodglad"));
  lsvPodglad_->setRootIsDecorated(false);
  lsvPodglad_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lsvPodglad_->setColumnCount(2);
  lsvPodglad_->setColumnWidth(0, kPreviewColumnWidth);
  lsvPodglad_->setColumnWidth(1, kPreviewColumnWidth);
  pnlPodglad_->addWidget(memPodglad_);
  pnlPodglad_->addWidget(lsvPodglad_);
  layout->addWidget(pnlPodglad_, 1);

  auto* buttons = new QHBoxLayout;
  btnPodglad_ = new QPushButton(this);
  btnPodglad_->setObjectName(QStringLiteral("btnPodglad"));
  btnEksportImport_ = new QPushButton(this);
  btnEksportImport_->setObjectName(QStringLiteral("btnEksportImport"));
  btnZamknij_ = new QPushButton(this);
  btnZamknij_->setObjectName(QStringLiteral("btnZamknij"));
  buttons->addWidget(btnPodglad_);
  buttons->addWidget(btnEksportImport_);
  buttons->addStretch();
  buttons->addWidget(btnZamknij_);
  layout->addLayout(buttons);
  resize(560, 440);

  connect(btnPodglad_, &QPushButton::clicked, this, [this] { Preview(); });
  connect(btnEksportImport_, &QPushButton::clicked, this, [this] { Run(); });
  connect(btnZamknij_, &QPushButton::clicked, this, &QDialog::reject);
  AddLoadObserverFor(this, [this] { setFont(InterfaceFont()); });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  // Has to come after all widgets are made, since ApplyTexts uses them without null checks.
  // import_ is still false here, so the first captions are those of export.
  ApplyTexts();
}

// Runs at construction, on a language change and on each showing. The title and the run button
// depend on import_, so a caller that changes the mode must set it first.
void TfrmSUEksportImport::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(import_ ? kTextImportCaption : kTextExportCaption));
  btnEksportImport_->setText(ViewerText(import_ ? kTextImportButton : kTextExportButton));
  btnPodglad_->setText(ViewerText(kPreviewButton));
  lblPodglad_->setText(ViewerText(kPreviewLabel));
  btnZamknij_->setText(CachedText(kCloseText));
  gbxHasla_->setTitle(ViewerText(kHeadwordSeparator));
  gbxZnaczenia_->setTitle(ViewerText(kTranslationSeparator));
  rdbHaslaTabulator_->setText(ViewerText(kTabulator));
  rdbZnaczeniaTabulator_->setText(ViewerText(kTabulator));
  rdbHaslaZnak_->setText(ViewerText(kOther));
  rdbZnaczeniaZnak_->setText(ViewerText(kOther));
  rdbZnaczeniaPrzecinek_->setText(ViewerText(kComma));
  rdbZnaczeniaSrednik_->setText(ViewerText(kSemicolon));
  lsvPodglad_->setHeaderLabels({ViewerText(kHeadwordColumn), ViewerText(kTranslationsColumn)});
}

// Builds the choice afresh from the widgets. Both edit texts are copied even when their Other
// button is off, so the enum decides whether they count: with the tabulator button checked and "#"
// left in the edit, the result is Headword::Tab with headwordText "#". Comma is what remains when
// none of the three tested meaning buttons is checked.
ExportSeparatorChoice TfrmSUEksportImport::Choice() const {
  ExportSeparatorChoice choice;
  choice.headword =
      rdbHaslaZnak_->isChecked() ? ExportSeparatorChoice::Headword::Other : ExportSeparatorChoice::Headword::Tab;
  choice.headwordText = edtHaslaZnak_->text().toStdU16String();
  choice.meaning = rdbZnaczeniaSrednik_->isChecked()     ? ExportSeparatorChoice::Meaning::Semicolon
                   : rdbZnaczeniaTabulator_->isChecked() ? ExportSeparatorChoice::Meaning::Tab
                   : rdbZnaczeniaZnak_->isChecked()      ? ExportSeparatorChoice::Meaning::Other
                                                         : ExportSeparatorChoice::Meaning::Comma;
  choice.meaningText = edtZnaczeniaZnak_->text().toStdU16String();
  return choice;
}

// The dialog object is reused between showings, so the preview of an earlier dictionary or mode is
// cleared here, while the separators stay as the user last set them. import_ is set first because
// ApplyTexts reads it.
void TfrmSUEksportImport::ShowMode(bool import) {
  import_ = import;
  ApplyTexts();
  memPodglad_->clear();
  lsvPodglad_->clear();
  pnlPodglad_->setCurrentWidget(import ? static_cast<QWidget*>(lsvPodglad_) : static_cast<QWidget*>(memPodglad_));
  CentreOnActiveWindow(*this);
  exec();
}

// Only the address is stored, so the dictionary must live at least until exec returns. The pointer
// is not reset afterwards; the next showing replaces it.
void TfrmSUEksportImport::ShowExport(TTransSlownikGlowny& dictionary) {
  dictionary_ = &dictionary;
  ShowMode(false);
}

void TfrmSUEksportImport::ShowImport(TTransSlownikGlowny& dictionary) {
  dictionary_ = &dictionary;
  ShowMode(true);
}

// A false result covers a missing TdmTrans, a cancelled file dialog and a failed read, but only
// the last gives a message. Callers can therefore just return on false.
bool TfrmSUEksportImport::ReadLines(std::vector<std::u16string>& lines) {
  if (dialogs_ == nullptr || !dialogs_->dlgSlownikImport.Execute(this)) return false;
  if (ReadImportFile(dialogs_->dlgSlownikImport.FileName.toStdString(), lines)) return true;
  Tell(kCannotRead);
  return false;
}

// Export needs no file, as its lines come straight from the dictionary. Import asks for a file on
// each preview, and the lines are not kept: Run asks again.
void TfrmSUEksportImport::Preview() {
  if (dictionary_ == nullptr) return;
  if (!import_) {
    QStringList text;
    for (const std::u16string& line : ExportPreview(*dictionary_, Choice())) text << QString::fromStdU16String(line);
    memPodglad_->setPlainText(text.join(QLatin1Char('\n')));
    return;
  }
  std::vector<std::u16string> lines;
  if (!ReadLines(lines)) return;
  // Cleared only once a file has been read, so cancelling or a failed read leaves the earlier rows
  // in place. The tree owns the items made below, and clear deletes them.
  lsvPodglad_->clear();
  for (const ImportPreviewRow& row : ImportPreview(*dictionary_, Choice(), lines))
    new QTreeWidgetItem(lsvPodglad_,
                        {QString::fromStdU16String(row.Headword), QString::fromStdU16String(row.Translations)});
}

// The dialog stays open afterwards, so the user can run it again with other separators. Choice is
// evaluated after the file dialog has closed.
void TfrmSUEksportImport::Run() {
  if (dictionary_ == nullptr) return;
  if (!import_) {
    if (dialogs_ == nullptr || !dialogs_->dlgSlownikEksport.Execute(this)) return;
    if (!ExportToFile(*dictionary_, Choice(), dialogs_->dlgSlownikEksport.FileName.toStdString())) Tell(kCannotWrite);
    return;
  }
  std::vector<std::u16string> lines;
  if (ReadLines(lines)) ImportLines(*dictionary_, Choice(), lines);
}

}  // namespace vrk
