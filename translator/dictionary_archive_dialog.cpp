/*
 * Takes the user through saving files to an archive or restoring them from one. Execute first has
 * the program's dictionaries written out, then builds the collection, from the disk for a save or
 * from a chosen archive for a restore. After the edition check both ways share the check list,
 * whose answers travel in each item's Selected flag. A save then writes the archive; a restore
 * replaces files and reloads the user dictionaries.
 */
#include "dictionary_archive_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "translator/model/dictionary_archive.h"
#include "translator/model/user_dictionary_editor_model.h"
#include "user_dicts_widgets.h"
#include "viewer_texts.h"

namespace vrk {

namespace {

constexpr int kHelpContext = 1;
constexpr int kCancelText = 23;
constexpr int kCannotWrite = 2039;

// `kind` selects the buttons, and the result tells which one was pressed; it matters only for the
// yes/no question.
int Tell(std::u16string_view text, int kind) {
  return AskQuestion(DialogOwner::ActiveForm, text, false, false, kAlignCentre, kind);
}

}  // namespace

TfrmSlownikiArchiwizacja::TfrmSlownikiArchiwizacja()
    : dlgOtworz(TransFileDialog::Kind::Open, {.fileMustExist = true}),
      dlgZapisz(TransFileDialog::Kind::Save, {.overwritePrompt = true}) {
  setObjectName(QStringLiteral("TfrmSlownikiArchiwizacja"));
  setModal(true);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setProperty("vrkHelpContext", kHelpContext);
  resize(520, 320);
  auto* layout = new QVBoxLayout(this);
  lblInfo_ = new QLabel(this);
  lblInfo_->setWordWrap(true);
  lsbSlowniki_ = new QListWidget(this);
  lsbSlowniki_->setObjectName(QStringLiteral("lsbSlowniki"));
  layout->addWidget(lblInfo_);
  layout->addWidget(lsbSlowniki_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK_ = new QPushButton(QStringLiteral("OK"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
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

// Sets the texts that are the same in both modes, again after each change of language. The caption
// and the label depend on the mode, so Execute sets them.
void TfrmSlownikiArchiwizacja::ApplyTexts() {
  setFont(InterfaceFont());
  btnAnuluj_->setText(CachedText(kCancelText));
  dlgOtworz.Title = ViewerText(kTextArchiveOpenTitle);
  dlgZapisz.Title = ViewerText(kTextArchiveSaveTitle);
  dlgOtworz.Filter = dlgZapisz.Filter = ViewerText(kTextArchiveFilter);
  dlgOtworz.DefaultExt = dlgZapisz.DefaultExt = ViewerText(kTextArchiveExtension);
}

// Rows are added in the order of Items, so row i stands for item i when the checks are read back.
// Cancelling leaves the Selected flags untouched.
bool TfrmSlownikiArchiwizacja::ChooseItems(TZainstalowaneSlowniki& files) {
  lsbSlowniki_->clear();
  for (const auto& item : files.Items) {
    auto* row = new QListWidgetItem(QString::fromStdU16String(item->DisplayText()), lsbSlowniki_);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    row->setCheckState(Qt::Checked);
  }
  CentreOnActiveWindow(*this);
  if (exec() != QDialog::Accepted) return false;
  for (int i = 0; i < files.Count(); ++i)
    files.GetItem(i)->Selected = lsbSlowniki_->item(i)->checkState() == Qt::Checked;
  return true;
}

bool TfrmSlownikiArchiwizacja::Execute(int mode) {
  const bool save = mode == kSave;
  const int language = Settings().JezykInterfejsu;
  setWindowTitle(ViewerText(save ? kTextArchiveSaveCaption : kTextArchiveRestoreCaption));
  lblInfo_->setText(ViewerText(save ? kTextArchiveSaveLabel : kTextArchiveRestoreLabel));
  // What the program holds in memory goes to the files first.
  const int kind = ProgramKind();
  DictionarySets().SaveUserFiles(kind != kProgramDictionaryViewer, kind == kProgramDictionaryViewer);
  if (!save && !dlgOtworz.Execute(this)) return false;

  // The folder of the user files (the product's data folder).
  std::optional<std::string> folder;
  // An empty data folder setting is passed on as "no folder", not as an empty path.
  if (!Settings().DataFolder.empty()) folder = Settings().DataFolder;
  TZainstalowaneSlowniki files;
  if (save) {
    files.Collect(EditionNumber(), EditionFirstLanguage(), language, EditionSecondLanguage(), folder);
  } else {
    files.LoadFromFile(dlgOtworz.FileName.toStdString(), folder);
    // Collect receives the interface language as an argument; a collection loaded from an archive
    // gets it here, before its items are listed.
    files.InterfaceLanguage = static_cast<std::uint8_t>(language);
  }
  // The check stands before the list, so nothing from an archive of another edition can be chosen
  // or restored.
  if (files.ProgramId != EditionNumber()) {
    Tell(GetInterfaceTextW(language, kTextArchiveOtherEdition, false), kQuestionOk);
    return false;
  }
  if (!ChooseItems(files)) return false;

  if (save) {
    // A save asks for its file last, after the choice of items, while a restore needs the archive
    // first to know what to list.
    if (dlgZapisz.Execute(this) && !files.SaveToFile(dlgZapisz.FileName.toStdString()))
      Tell(GetInterfaceTextW(language, kCannotWrite, false), kQuestionOk);
    return true;
  }
  // The text is fetched once and filled with each item's display text as its question comes up.
  // Only "yes" makes the callback return true; closing the message in another way counts as a
  // refusal.
  const std::u16string question = GetInterfaceTextW(language, kTextArchiveReplaceQuestion, false);
  RestoreSelected(files, language, [&](const TZainstalowanySlownik& item) {
    return Tell(FormatText(question, item.DisplayText()), kQuestionYesNo) == kModalYes;
  });
  // This must follow the restore: reloading earlier would read the files as they were before it.
  Settings().ReloadUserDictionaries();
  return true;
}

}  // namespace vrk
