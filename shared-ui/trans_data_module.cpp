/*
 * Opens the common file, print, page set-up and font dialogs and keeps what the user chose between
 * uses. TdmTrans fills the public fields of its TransFileDialog members: options and extensions
 * once in the constructor, titles and most filters in ApplyTexts, again at each language change.
 * Execute reads those fields into a short-lived QFileDialog, runs it modally and writes the result
 * back, so the next use starts from the last file, folder and filter. OnTypeChange links the two
 * halves: it runs while the dialog is open and may change DefaultExt.
 */
#include "trans_data_module.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <string>
#include <vector>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "settings_observers.h"
#include "shared-ui/model/file_dialog_filters.h"

namespace vrk {
namespace {

QStringList NameFilters(const QString& filter) {
  QStringList names;
  for (const std::u16string& name : QtNameFilters(filter.toStdU16String())) names << QString::fromStdU16String(name);
  return names;
}

QString InterfaceText(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

// A format list's filter, converted from the interface language's code page.
QString FormatFilter(const TFormatyPlikow& formats) {
  return QString::fromStdU16String(AnsiToWideText(formats.GetFilter(), Settings().JezykInterfejsu, false));
}

// Text numbers of the titles and filters.
constexpr int kOpenFileText = 551;
constexpr int kSaveFileAsText = 553;
constexpr int kImportText = 555;
constexpr int kExportText = 556;
constexpr int kOpenWorkspaceText = 264;
constexpr int kSaveWorkspaceText = 265;
constexpr int kWorkspaceFilterText = 266;
constexpr int kTextFilesFilterText = 573;

}  // namespace

TransFileDialog::TransFileDialog(Kind kind, Options options) : kind_(kind), options_(options) {}

bool TransFileDialog::Execute(QWidget* parent) {
  QFileDialog dialog(parent, Title);
  dialog.setAcceptMode(kind_ == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile admits a name that does not exist yet. Saving needs that, and so does an open dialog
  // without fileMustExist, which can therefore return the path of a file still to be made.
  dialog.setFileMode(kind_ == Kind::Open && options_.fileMustExist ? QFileDialog::ExistingFile
                                                                    : QFileDialog::AnyFile);
  // Qt asks before overwriting unless told not to, so the option is the reverse of
  // overwritePrompt.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !options_.overwritePrompt);
  const QStringList names = NameFilters(Filter);
  if (!names.isEmpty()) dialog.setNameFilters(names);
  // FilterIndex counts from 1 and the list from 0: index 2 selects names[1]. An index outside the
  // list leaves Qt's own first choice.
  if (FilterIndex >= 1 && FilterIndex <= names.size()) dialog.selectNameFilter(names[FilterIndex - 1]);
  dialog.setDefaultSuffix(DefaultExt);
  if (!InitialDir.isEmpty()) dialog.setDirectory(InitialDir);
  if (!FileName.isEmpty()) dialog.selectFile(FileName);

  // Holds the last index reported, so that the signal and the catch-up after exec do not call
  // OnTypeChange twice for one change. The starting filter counts as reported already.
  int notified = FilterIndex;
  const auto typeChanged = [&](int index) {
    // A filter text not found in the list arrives as -1 + 1 = 0 and is dropped here.
    if (index < 1 || index == notified) return;
    FilterIndex = notified = index;
    if (OnTypeChange) OnTypeChange(*this);
    // OnTypeChange may have replaced DefaultExt, and the open dialog keeps its own copy of the
    // suffix.
    dialog.setDefaultSuffix(DefaultExt);
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected,
                   [&](const QString& filter) { typeChanged(static_cast<int>(names.indexOf(filter)) + 1); });

  // FileName and InitialDir are written only further down, so a cancelled dialog leaves them as
  // they were.
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return false;
  // A dialog that picked its filter without telling (a native one) is
  // caught up with here.
  typeChanged(static_cast<int>(names.indexOf(dialog.selectedNameFilter())) + 1);
  QString chosen = files.first();
  // Comes after the catch-up above because that may still change DefaultExt; the name must get the
  // extension of the filter finally chosen.
  if (kind_ == Kind::Save)
    chosen = QString::fromStdU16String(WithDefaultExtension(chosen.toStdU16String(), DefaultExt.toStdU16String()));
  const QFileInfo info(chosen);
  FileName = info.absoluteFilePath();
  InitialDir = info.absolutePath();
  return true;
}

bool TransPrintDialog::Execute(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool TransPrinterSetupDialog::Execute(QPrinter& printer, QWidget* parent) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool TransFontDialog::Execute(QWidget* parent) {
  bool chosen = false;
  // On cancel getFont returns the font it was given and clears the flag, so Font is assigned only
  // after a real choice.
  const QFont font = QFontDialog::getFont(&chosen, Font, parent);
  if (chosen) Font = font;
  return chosen;
}

TdmTrans::TdmTrans(QObject* parent)
    : QObject(parent),
      dlgWorkplaceOpen(TransFileDialog::Kind::Open, {}),
      dlgWorkplaceSave(TransFileDialog::Kind::Save, {.overwritePrompt = true}),
      dlgPlikOtworz(TransFileDialog::Kind::Open, {}),
      dlgPlikZapisz(TransFileDialog::Kind::Save, {.overwritePrompt = true}),
      dlgImport(TransFileDialog::Kind::Open, {.fileMustExist = true}),
      dlgEksport(TransFileDialog::Kind::Save, {.overwritePrompt = true}),
      dlgSlownikImport(TransFileDialog::Kind::Open, {.fileMustExist = true}),
      dlgSlownikEksport(TransFileDialog::Kind::Save, {.overwritePrompt = true}) {
  setObjectName(QStringLiteral("dmTrans"));
  dlgWorkplaceOpen.DefaultExt = dlgWorkplaceSave.DefaultExt = QStringLiteral("ort");
  dlgPlikZapisz.DefaultExt = QStringLiteral("txt");
  // Set directly together with "txt", since Execute treats the starting filter as known and does
  // not call OnTypeChange for it.
  dlgPlikZapisz.FilterIndex = 2;
  // The default extension follows the save format at the filter's position.
  dlgPlikZapisz.OnTypeChange = [](TransFileDialog& dialog) {
    // Filter 2 belongs to format 1 of the list, so the filters and SaveFormatList must keep the
    // same order. Where no format is found, the previous extension stays.
    if (const TFormatPliku* format = Settings().SaveFormatList.GetFormat(dialog.FilterIndex - 1))
      dialog.DefaultExt = QString::fromStdString(format->Extension);
  };
  ApplyTexts();
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
}

void TdmTrans::ApplyTexts() {
  dlgPlikOtworz.Title = InterfaceText(kOpenFileText);
  dlgPlikOtworz.Filter = FormatFilter(Settings().OpenFormatList);
  dlgPlikZapisz.Title = InterfaceText(kSaveFileAsText);
  dlgPlikZapisz.Filter = FormatFilter(Settings().SaveFormatList);
  dlgImport.Title = InterfaceText(kImportText);
  dlgEksport.Title = InterfaceText(kExportText);
  dlgWorkplaceOpen.Title = InterfaceText(kOpenWorkspaceText);
  dlgWorkplaceSave.Title = InterfaceText(kSaveWorkspaceText);
  dlgWorkplaceOpen.Filter = dlgWorkplaceSave.Filter = InterfaceText(kWorkspaceFilterText);
  dlgSlownikImport.Title = InterfaceText(kOpenFileText);
  dlgSlownikEksport.Title = InterfaceText(kSaveFileAsText);
  dlgSlownikImport.Filter = dlgSlownikEksport.Filter = InterfaceText(kTextFilesFilterText);
}

}  // namespace vrk
