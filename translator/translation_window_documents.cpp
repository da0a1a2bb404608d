// TfraTranslationWindow's documents: a new document, closing a pane with the
// question whether to save it, opening a file into either pane (directly,
// through a converter, or with a code-page conversion), saving, exporting,
// inserting a file, the automatic save and the clipboard's normalisation
// before a paste. The files themselves are read and written by
// shared-ui/model/document_files.h.
//
// A pane keeps the full name of its file, so that a save after another
// window opened a file elsewhere (and moved the current folder) still goes
// back to the file's own folder; the captions show the name alone.
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <filesystem>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "platform/converters/file_replace.h"
#include "shared-ui/model/document_files.h"
#include "shared-ui/model/text_converters.h"
#include "shared-ui/rich_edit_document.h"
#include "shared-ui/trans_data_module.h"
#include "translator/translation_window.h"

namespace vrk {

namespace fs = std::filesystem;

namespace {

constexpr int kTextFileMissing = 104;     // "File '%s' doesn't exists"
constexpr int kTextSaveQuestion = 103;    // "Text in %s window hasn't been saved. ..."
constexpr int kTextImportError = 125;     // "An error occured while importing file"
constexpr int kTextExportError = 126;     // "An error occured while exporting file"
constexpr int kTextOpenError = 130;       // "An error occured while opening file"
constexpr int kTextSaveError = 131;       // "An error occured while saving file"
constexpr int kTextConvertQuestion = 138;  // "Plik może nie zostać poprawnie wyświetlony ..."
constexpr int kTextNoLibreOffice = 2279;  // "LibreOffice is not installed: ..."
constexpr int kTextNotText = 2280;        // "The file is not a text file."

// The marker that the program's own copies put before a text.
constexpr std::u16string_view kCopyMarker = u"\u0119\u0119\u0142\u0119";

std::u16string Text(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

// Fills the argument into a numbered text. The result is assigned only when the formatting
// succeeds, so after an exception text still holds the raw message.
std::u16string Formatted(int number, const std::u16string& argument) {
  std::u16string text = Text(number);
  try {
    text = WideFormat(text, {argument}, Settings().JezykInterfejsu, false);
  } catch (const WideFormatError&) {
    // A column without the placeholder is shown as it is.
  }
  return text;
}

std::string Utf8(const QString& text) { return text.toStdString(); }
QString ToQ(const std::string& text) { return QString::fromStdString(text); }

// True for regular files only; a folder counts as missing. The error code overload turns an
// unreadable path into false instead of an exception.
bool FileExists(const std::string& name) {
  std::error_code error;
  return fs::is_regular_file(name, error);
}

// The current folder becomes the folder of a file name that has one.
void EnterFolderOf(const std::string& name) {
  // A bare name has an empty parent path and leaves the current folder as it is; so does a folder
  // that does not exist. The current folder belongs to the whole process, not to this window.
  const fs::path folder = fs::path(name).parent_path();
  std::error_code error;
  if (!folder.empty() && fs::is_directory(folder, error)) fs::current_path(folder, error);
}

// A name with a folder, the current one put in front of a bare name.
std::string FullName(const std::string& name) {
  // A bare name is completed from the current folder of this moment, so the call has to come
  // before anything moves that folder. Dots are resolved in the text alone: "/home/a/../b.txt"
  // becomes "/home/b.txt".
  std::error_code error;
  const fs::path full = fs::absolute(name, error);
  return error ? name : full.lexically_normal().string();
}

int SystemLanguage() { return LanguageOfCodePage(Settings().AnsiCodePage); }

// The message of a failed load (texts 125, 130) or save (126, 131).
std::u16string FailureMessage(const DocumentResult& result, bool converter, bool saving) {
  // The specific causes are tested first, as the general import, export, open and save texts below
  // would hide them.
  if (result.Failure == DocumentFailure::Converter &&
      result.Conversion.Failure == ConversionFailure::ProgramMissing)
    return Text(kTextNoLibreOffice);
  if (result.Failure == DocumentFailure::NotText) return Text(kTextOpenError) + u"\n" + Text(kTextNotText);
  if (saving) return Text(converter ? kTextExportError : kTextSaveError);
  return Text(converter ? kTextImportError : kTextOpenError);
}

}  // namespace

// --- Helpers ---------------------------------------------------------------------------------

TdmTrans* TfraTranslationWindow::Dialogs() const { return hooks_ && hooks_->dialogs ? hooks_->dialogs() : nullptr; }

// A hook, when set, takes the place of the dialog; either way false means that no file was chosen
// and the callers stop without a message.
bool TfraTranslationWindow::RunDialog(TransFileDialog& dialog) {
  if (hooks_ && hooks_->runFileDialog) return hooks_->runFileDialog(dialog);
  return dialog.Execute(window());
}

void TfraTranslationWindow::ShowText(const std::u16string& text) {
  AskQuestion(DialogOwner::MainForm, text, false, false, kAlignCentre, kQuestionOk);
}

// Empties a visible pane and returns it to editable rich text in the editing font, chosen for the
// pane's own language. The pane's record is not touched: NewDocument and CloseDocument reset that
// themselves.
void TfraTranslationWindow::ResetEditor(int pane) {
  RichEdit* editor = Editor(pane);
  editor->setReadOnly(false);
  editor->clear();
  editor->SetPlainTextMode(false);
  ApplyFontToRichEdit(*editor, Settings().CzcionkaEdycji, Pane(pane).Language, kFontName | kFontSize | kFontCharset);
}

// The hidden editor is a shared work area of InsertFile and NormalizeClipboard. Both reset it
// before use and again on each way out, so that neither finds text, formats or a mode left by the
// other.
void TfraTranslationWindow::ResetHiddenEditor() {
  redUkryty->setReadOnly(false);
  redUkryty->clear();
  redUkryty->SetPlainTextMode(false);
  redUkryty->SetLanguage(state_.SourceLanguage);
  ApplyFontToRichEdit(*redUkryty, Settings().CzcionkaEdycji, state_.SourceLanguage,
                      kFontName | kFontSize | kFontCharset);
}

// Gives the automatic copy's name for a pane: top is true for the source pane. The window's
// serial_ goes into the name as well as the language pair.
std::string TfraTranslationWindow::TemporaryPaneFile(bool top) const {
  const std::string name = AppFunctions().GetTemplateFileName(state_.SourceLanguage, state_.TargetLanguage, top);
  return Settings().TempDocumentsFolder() + WindowTemplateFileName(name, serial_);
}

// --- New and close -----------------------------------------------------------------------------

void TfraTranslationWindow::NewDocument() {
  // Clears both panes without asking, so unsaved text has to be dealt with beforehand by
  // CloseDocument. Only the source pane receives a new document name.
  ResetEditor(kSourcePane);
  ResetEditor(kTranslationPane);
  Pane(kSourcePane).Reset();
  Pane(kTranslationPane).Reset();
  Pane(kSourcePane).FileName = Settings().NextNewDocumentName();
  UpdateCaptions();
  FocusPane(kSourcePane);
}

// Returns -1 when the closing was cancelled or the save failed, 0 when no question was needed and
// 1 when the user was asked and the pane was closed. A negative pane closes both, the source
// first. Callers must stop on a negative result, since the text is then still there.
int TfraTranslationWindow::CloseDocument(int pane, bool silent) {
  if (pane < 0) {
    const int source = CloseDocument(kSourcePane, silent);
    if (source < 0) return -1;
    const int translation = CloseDocument(kTranslationPane, silent);
    if (translation < 0) {
      // The source is gone already: it starts again as a new document.
      Pane(kSourcePane).FileName = Settings().NextNewDocumentName();
      UpdateCaptions();
      return -1;
    }
    // Joins the two answers, each 0 or 1 here: 0 for the source and 1 for the translation give 1,
    // meaning that at least one question was asked.
    return source | translation;
  }
  SetSentenceView(false);
  TPaneRecord& record = Pane(pane);
  int result = 0;
  // The question comes only for changed, non-empty text; with silent set, changes are dropped
  // without a word.
  if (record.Modified && Editor(pane)->TextLength() > 0 && !silent) {
    const TTransUstawienia& settings = Settings();
    // Only the languages 0 to 12 are looked up in the name table; for any other number the
    // question is shown with an empty name.
    const std::u16string name = record.Language >= 0 && record.Language < 13
                                    ? settings.TextsW.LanguageNames2[static_cast<std::size_t>(record.Language)]
                                    : std::u16string();
    switch (AskQuestion(DialogOwner::MainForm, Formatted(kTextSaveQuestion, name), false, false, kAlignCentre,
                        kQuestionYesNoCancel)) {
      case kModalYes:
        // A pane without a file of its own asks for a name here. If that dialog is cancelled or
        // the writing fails, the closing stops before anything is cleared.
        if (!SaveDocument(pane, *Editor(pane), false, !record.SavedToFile, record.FileKind, record.FileName))
          return -1;
        result = 1;
        break;
      case kModalNo: result = 1; break;
      // Cancel, or any other answer than yes and no, keeps the document.
      default: return -1;
    }
  }
  // The source pane's map is cleared whichever pane is being closed, also when only the
  // translation goes.
  Pane(kSourcePane).Map.Clear();
  ResetEditor(pane);
  record.Reset();
  UpdateCaptions();
  return result;
}

// --- Open --------------------------------------------------------------------------------------

bool TfraTranslationWindow::OpenDocument(int pane, RichEdit& editor, int language, bool import,
                                         const std::string& givenName) {
  // The name comes from the caller, from the import dialog or from the open dialog; after that all
  // three take the same path: choose a converter, ask about the code page, load, then bring the
  // pane's record up to date. Each refusal before the load returns false with the editor still
  // unchanged.
  TTransUstawienia& settings = Settings();
  std::string fileName = givenName;
  std::string converter;
  int kind = kFileKindAny;
  if (!fileName.empty()) {
    kind = FileKindOfName(fileName);
    // A given name may come from the list of recent files, so a file that is gone is also taken
    // off that list.
    if (!FileExists(fileName)) {
      ShowText(Formatted(kTextFileMissing, FileNameWithoutFolder(fileName)));
      settings.RemoveRecentFile(fileName);
      return false;
    }
  } else if (import) {
    TdmTrans* dialogs = Dialogs();
    if (!dialogs) return false;
    TransFileDialog& dialog = dialogs->dlgImport;
    dialog.Filter = ToQ(ConverterFilter(kConverterImport));
    dialog.FileName.clear();
    if (!RunDialog(dialog)) return false;
    fileName = Utf8(dialog.FileName);
    // The dialog counts its filters from 1 and the converters count from 0: filter 1 is converter
    // 0. The filter list was set from the same converter list just above, which is what makes the
    // index fit.
    converter = ConverterNameAt(dialog.FilterIndex - 1, kConverterImport);
    kind = kFileKindAny;
  } else {
    TdmTrans* dialogs = Dialogs();
    if (!dialogs) return false;
    TransFileDialog& dialog = dialogs->dlgPlikOtworz;
    dialog.FileName.clear();
    if (!RunDialog(dialog)) return false;
    fileName = Utf8(dialog.FileName);
    const TFormatPliku* format = settings.OpenFormatList.GetFormat(dialog.FilterIndex - 1);
    kind = format ? format->Type : kFileKindAny;
    // These two kinds leave open what the file holds, so its name decides.
    if (kind == kFileKindRichOrText || kind == kFileKindAny) kind = FileKindOfName(fileName);
  }
  // An ordinary open also goes through a converter when the file's extension calls for one; in an
  // import the chosen filter has already settled it.
  if (!import && ExtensionTakesConverter(fileName)) converter = ConverterForFile(fileName);
  bool convert = false;
  // The question concerns only plain or unknown text that is read directly, and only in a language
  // for which the settings report a need for it.
  if (converter.empty() && (kind == kFileKindText || kind == kFileKindAny) && settings.NeedsUnicodeText(language)) {
    const int answer =
        AskQuestion(DialogOwner::MainForm, Text(kTextConvertQuestion), false, false, kAlignCentre, kQuestionYesNoCancel);
    // Yes loads with conversion, no loads without it, and anything else gives up the opening.
    if (answer != kModalYes && answer != kModalNo) return false;
    convert = answer == kModalYes;
  }
  // The name is completed first: once EnterFolderOf has moved the current folder, a relative name
  // would be resolved against the wrong place.
  fileName = FullName(fileName);
  EnterFolderOf(fileName);

  RichEditDocument document(editor);
  // The earlier value is kept and put back, rather than set to false, so a load inside another
  // load does not end the outer one's state.
  const bool loading = state_.Loading;
  state_.Loading = true;
  editor.BeginUpdate();
  const DocumentResult result =
      LoadEditorFile(document, fileName, kind, language, convert, converter, SystemLanguage());
  editor.EndUpdate();
  state_.Loading = loading;
  // The record is left alone on failure. The callers tidy up after it: the source methods start a
  // new document and InsertFile resets the hidden editor.
  if (!result) {
    ShowText(FailureMessage(result, !converter.empty(), false));
    return false;
  }
  // InsertFile passes 2, which is neither pane, so its file leaves no trace in the records, the
  // captions or the recent files.
  if (pane == kSourcePane || pane == kTranslationPane) {
    TPaneRecord& record = Pane(pane);
    record.Modified = false;
    record.Map.Clear();
    // The old map described the replaced text; the cleared one is given the length of the text
    // just loaded.
    record.Map.SetTextLength(editor.TextLength());
    if (!converter.empty()) {
      // A converted document is rich text that has no file of its own yet:
      // saving it asks for a name.
      record.FileKind = kFileKindRichText;
      // Only the extension changes: "/docs/letter.doc" is remembered as "/docs/letter.rtf", so the
      // converted file itself is not overwritten by a later save.
      record.FileName = (fs::path(fileName).parent_path() / fs::path(fileName).stem()).string() + ".rtf";
      record.SavedToFile = false;
      record.Encoding = TextEncoding::EightBit;
    } else {
      record.FileKind = kind;
      record.FileName = fileName;
      record.SavedToFile = true;
      record.Encoding = result.Encoding;
    }
    // The list of recent files receives the file that was opened, not the .rtf name proposed for a
    // converted one.
    if (pane == kSourcePane) settings.AddRecentFile(fileName);
    UpdateCaptions();
  }
  return true;
}

bool TfraTranslationWindow::OpenSource() {
  // Both panes are closed before a file is even chosen, as a new source makes the old translation
  // pointless. When the choice is then cancelled or the load fails, the old texts are already gone
  // and NewDocument gives the window a fresh, named document.
  if (CloseDocument(-1, false) < 0) return false;
  if (OpenDocument(kSourcePane, *redTop, state_.SourceLanguage, false, {})) return true;
  NewDocument();
  return false;
}

// Like OpenSource, but with the name already known, so no dialog appears; a missing file is
// reported by OpenDocument after the panes have been closed.
bool TfraTranslationWindow::OpenSourceFile(const std::string& fileName) {
  if (CloseDocument(-1, false) < 0) return false;
  if (OpenDocument(kSourcePane, *redTop, state_.SourceLanguage, false, fileName)) return true;
  NewDocument();
  return false;
}

// Like OpenSource, but the import flag makes OpenDocument show the converters' dialog.
bool TfraTranslationWindow::ImportSource() {
  if (CloseDocument(-1, false) < 0) return false;
  if (OpenDocument(kSourcePane, *redTop, state_.SourceLanguage, true, {})) return true;
  NewDocument();
  return false;
}

bool TfraTranslationWindow::OpenTranslation() {
  // Only the translation is closed, so the source text stays. A failed opening leaves the
  // translation pane as CloseDocument left it, and NewDocument must not be called here, because it
  // would clear the source too.
  if (CloseDocument(kTranslationPane, false) < 0) return false;
  // The code-page question and conversion go by the source language, as for
  // the source pane.
  return OpenDocument(kTranslationPane, *redBottom, state_.SourceLanguage, false, {});
}

bool TfraTranslationWindow::InsertFile() {
  ResetHiddenEditor();
  // The file is loaded into the hidden editor first, so a cancelled or failed load never touches
  // the source pane.
  if (!OpenDocument(2, *redUkryty, state_.SourceLanguage, false, {})) {
    ResetHiddenEditor();
    return false;
  }
  // The hidden editor's whole document goes in at the end of the source
  // pane, formats and all, without passing through the clipboard.
  const QTextDocumentFragment fragment(redUkryty->document());
  QTextCursor cursor = redTop->textCursor();
  cursor.movePosition(QTextCursor::End);
  redTop->setTextCursor(cursor);
  cursor.insertFragment(fragment);
  // After the insertion the cursor stands behind the new text; setting it again moves the visible
  // caret there.
  redTop->setTextCursor(cursor);
  ResetHiddenEditor();
  return true;
}

// --- Save and export -------------------------------------------------------------------------

bool TfraTranslationWindow::SaveDocument(int pane, RichEdit& editor, bool exportFlag, bool ask, int kind,
                                         const std::string& givenName) {
  // Settles the file name and kind in one of three ways: through the export dialog, through the
  // save dialog when ask is set or no name is known, or by taking the given ones silently. Then it
  // writes the file and, for one of the two panes, updates the record.
  TTransUstawienia& settings = Settings();
  // A copy is needed: the callers pass the record's own FileName by reference, and that field is
  // written again at the end.
  std::string fileName = givenName;
  std::string converter;
  EnterFolderOf(fileName);
  const bool record = pane == kSourcePane || pane == kTranslationPane;
  // A pane keeps the encoding its file was read in, so that saving gives the file back in the same
  // form.
  TextEncoding encoding = record ? Pane(pane).Encoding : TextEncoding::EightBit;
  if (exportFlag) {
    TdmTrans* dialogs = Dialogs();
    if (!dialogs) return false;
    TransFileDialog& dialog = dialogs->dlgEksport;
    dialog.Filter = ToQ(ConverterFilter(kConverterExport));
    dialog.FileName = ToQ(fileName);
    if (!RunDialog(dialog)) return false;
    fileName = Utf8(dialog.FileName);
    converter = ConverterNameAt(dialog.FilterIndex - 1, kConverterExport);
  } else if (fileName.empty() || ask) {
    TdmTrans* dialogs = Dialogs();
    if (!dialogs) return false;
    TransFileDialog& dialog = dialogs->dlgPlikZapisz;
    std::string proposed = fileName;
    const int index = settings.SaveFormatList.IndexForFile(proposed, kind);
    const TFormatPliku* format = settings.SaveFormatList.GetFormat(index);
    // The dialog counts from 1 and the format list from 0, hence the 1 added here and taken off
    // again after the dialog.
    dialog.FilterIndex = index + 1;
    dialog.DefaultExt = format ? ToQ(format->Extension) : QString();
    dialog.FileName = ToQ(proposed);
    if (!RunDialog(dialog)) return false;
    fileName = Utf8(dialog.FileName);
    const TFormatPliku* chosen = settings.SaveFormatList.GetFormat(dialog.FilterIndex - 1);
    const int chosenKind = chosen ? chosen->Type : kFileKindAny;
    // Text saved as another kind than it was read takes that kind's own form.
    if (chosenKind != kind) encoding = TextEncoding::EightBit;
    kind = chosenKind;
  } else if (kind < kFileKindRichText || kind > kFileKindAny) {
    kind = FileKindOfName(fileName);
  }
  // This kind names two formats at once; before writing it has to become one of them, by the
  // file's name.
  if (kind == kFileKindRichOrText) kind = FileKindOfName(fileName);
  fileName = FullName(fileName);
  RichEditDocument document(editor);
  const DocumentResult result = SaveEditorFile(document, fileName, kind, converter, encoding, editor.Tag());
  if (!result) {
    ShowText(FailureMessage(result, !converter.empty(), true));
    return false;
  }
  // A file written through a converter is only a copy: the pane keeps its own name, kind and
  // changed state, so the next save still goes to its own file.
  if (converter.empty() && record) {
    TPaneRecord& saved = Pane(pane);
    saved.Modified = false;
    saved.SavedToFile = true;
    saved.FileKind = kind;
    // Remembers the form now on the disk, so that the next silent save repeats it.
    saved.Encoding = kind == kFileKindUnicodeText ? TextEncoding::Utf16 : encoding;
    saved.FileName = fileName;
    if (pane == kSourcePane) settings.AddRecentFile(fileName);
    UpdateCaptions();
  }
  return true;
}

// Saves the active pane. A pane that has no file yet is sent through the dialog, because
// SavedToFile is then false and ask becomes true.
bool TfraTranslationWindow::Save() {
  SetSentenceView(false);
  const int pane = state_.ActivePane;
  const TPaneRecord& record = Pane(pane);
  return SaveDocument(pane, *Editor(pane), false, !record.SavedToFile, record.FileKind, record.FileName);
}

// Same path as Save, but with ask always set, so the known name only serves as the proposal.
bool TfraTranslationWindow::SaveAs() {
  SetSentenceView(false);
  const int pane = state_.ActivePane;
  const TPaneRecord& record = Pane(pane);
  return SaveDocument(pane, *Editor(pane), false, true, record.FileKind, record.FileName);
}

// Writes the active pane through the chosen converter and leaves its record untouched, so an
// export does not count as a save and a changed pane stays changed.
bool TfraTranslationWindow::Export() {
  SetSentenceView(false);
  TdmTrans* dialogs = Dialogs();
  if (!dialogs) return false;
  TransFileDialog& dialog = dialogs->dlgEksport;
  dialog.Filter = ToQ(ConverterFilter(kConverterExport));
  const fs::path name = Pane(state_.ActivePane).FileName;
  // The proposal loses its extension, as that depends on the converter still to be chosen:
  // "/docs/letter.rtf" is offered as "/docs/letter".
  dialog.FileName = ToQ((name.parent_path() / name.stem()).string());
  if (!RunDialog(dialog)) return false;
  const std::string converter = ConverterNameAt(dialog.FilterIndex - 1, kConverterExport);
  std::string fileName = Utf8(dialog.FileName);
  // A name without an extension gets the converter's first one: "letter" with "html" becomes
  // "letter.html". One typed by the user is kept, and "report.v2" counts as having one.
  if (fs::path(fileName).extension().empty()) {
    const std::string extension = ConverterFirstExtension(converter, kConverterExport);
    if (!extension.empty()) fileName += "." + extension;
  }
  RichEditDocument document(*ActiveEditor());
  const DocumentResult result = ExportWithConverter(FullName(fileName), converter, document);
  if (!result) {
    ShowText(FailureMessage(result, true, true));
    return false;
  }
  return true;
}

// --- Automatic save ----------------------------------------------------------------------------

void TfraTranslationWindow::AutoSave() {
  // While a translation is going on nothing is saved.
  if (state_.Translating) return;
  auto savePane = [this](int pane) {
    TPaneRecord& record = Pane(pane);
    if (!record.Modified) return;
    // A pane with its own file is saved over it without a dialog, since ask is false and the name
    // is known. This clears the changed state, so the next automatic save skips the pane until it
    // is edited again.
    if (record.SavedToFile) {
      SaveDocument(pane, *Editor(pane), false, false, record.FileKind, record.FileName);
      return;
    }
    // A copy in the temporary folder; the pane stays modified, and a copy
    // that cannot be written is skipped.
    std::error_code error;
    fs::create_directories(Settings().TempDocumentsFolder(), error);
    ReplaceFileContents(TemporaryPaneFile(pane == kSourcePane), Editor(pane)->SaveRtf());
  };
  // With this setting on, only the translation is saved automatically.
  if (!Settings().AutozapisTylkoTlum) savePane(kSourcePane);
  savePane(kTranslationPane);
}

// --- Clipboard ---------------------------------------------------------------------------------

void TfraTranslationWindow::NormalizeClipboard() {
  // Pastes the clipboard into the hidden editor, drops the copy marker, replaces a missing font
  // where Russian text is expected, and copies the result back. The clipboard is rewritten only
  // when one of the two was necessary; content that yields no text is left as it is.
  ResetHiddenEditor();
  redUkryty->paste();
  const std::u16string text = redUkryty->Text();
  if (text.empty()) {
    ResetHiddenEditor();
    return;
  }
  const bool marked = text.starts_with(kCopyMarker);
  // Start of the real text: the marker is 4 characters long, so the marker followed by "dom" has
  // length 7 and gives from 4 and length 3.
  const int from = marked ? static_cast<int>(kCopyMarker.size()) : 0;
  const int length = redUkryty->TextLength() - from;
  bool fontMissing = false;
  std::string fontName;
  // The focus tells which pane the paste is meant for, so the target pane must have it before this
  // method is called.
  const bool russian = (state_.SourceLanguage == kLangRussian && redTop->hasFocus()) ||
                       (state_.TargetLanguage == kLangRussian && redBottom->hasFocus());
  if (russian && length > 0) {
    // The first character after the marker stands for the whole text; its font alone decides.
    fontName = redUkryty->RangeAttributes(from, 1).Name;
    if (!QFontDatabase::hasFamily(ToQ(fontName))) {
      fontMissing = true;
      constexpr std::string_view kCyr = " cyr";
      // Cuts the ending off, so "arial cyr" is tried as "arial"; if the remaining name is empty or
      // lacks Russian letters, the face from the settings is taken.
      if (fontName.size() >= kCyr.size() && fontName.compare(fontName.size() - kCyr.size(), kCyr.size(), kCyr) == 0)
        fontName.resize(fontName.size() - kCyr.size());
      if (fontName.empty() || !FontSupportsCharset(fontName, "RUSSIAN_CHARSET")) fontName = Settings().CyrillicFaceName;
    }
  }
  if (marked && length == 0) {
    // Nothing but the marker: nothing is left to paste.
    QApplication::clipboard()->clear();
  } else if (marked || fontMissing) {
    // The selection begins behind the marker, so the copy made below no longer contains it.
    redUkryty->Select(from, length);
    if (fontMissing) {
      TFont attributes = redUkryty->SelectionAttributes();
      attributes.Name = fontName;
      attributes.Charset = 204;
      redUkryty->SetSelectionAttributes(attributes);
    }
    redUkryty->copy();
    // Pending events are handled here, before the hidden editor is emptied and the caller pastes.
    QCoreApplication::processEvents();
  }
  ResetHiddenEditor();
}

// Pastes into the source pane and reports through start and length where the new text lies,
// counted in characters of the pane.
void TfraTranslationWindow::PasteIntoSource(bool atEnd, int& start, int& length) {
  // The focus has to move first, because NormalizeClipboard goes by it when it looks for Russian.
  FocusPane(kSourcePane);
  if (atEnd) redTop->SetSelStart(redTop->TextLength());
  NormalizeClipboard();
  // The paste replaces the selection, so the selected characters are not counted: 100 characters
  // with 10 selected give 90, and if the text has 115 afterwards, 25 were pasted.
  const int before = redTop->TextLength() - redTop->SelLength();
  // Taken before the paste, which moves the caret.
  start = redTop->SelStart();
  redTop->paste();
  length = redTop->TextLength() - before;
}

}  // namespace vrk
