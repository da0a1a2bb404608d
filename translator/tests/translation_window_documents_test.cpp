// The translation window's documents, offscreen, with scripted file
// dialogs: opening files of each kind (and the refusals: a missing file, a
// file that is no text, a document without LibreOffice), the code-page
// question, saving back in the file's own encoding, the close results,
// .doc, .docx and .odt files imported and exported through LibreOffice,
// inserting a file, the automatic save and the clipboard's normalisation
// before a paste.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QTextCursor>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "platform/converters/program_run.h"
#include "shared-ui/model/document_files.h"
#include "shared-ui/model/text_converters.h"
#include "shared-ui/tests/ui_test_support.h"
#include "shared-ui/trans_data_module.h"
#include "translator/translation_window.h"

using namespace vrk;
namespace fs = std::filesystem;

namespace {

// Deletes whatever an earlier run left under the name before creating the folder again, so a check
// that a file exists can only pass on a file of the current run. The tests pass different names
// and so don't clear each other's files.
fs::path Folder(const std::string& name) {
  const fs::path folder = fs::path(VRK_TEST_TMP) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Binary mode keeps "\r\n" and 8-bit letters exactly as given. The temporary stream closes at the
// end of its statement, so the file is complete before the path is returned.
fs::path FileWith(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Reads in binary mode, so line ends and zero bytes are compared as they lie on disk. A file that
// can't be opened gives an empty string, which makes the comparison fail instead of throwing.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks the text up in the current interface language, so the expected messages follow the setting
// instead of being spelled out here.
std::u16string Text(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

// The position of the save format of a kind in the save dialog's filter.
int SaveFilterOf(int kind) {
  // A null format ends the list. Filter indexes count from 1, so a format found at i = 2 gives 3,
  // and 0 is left to mean that no format has this kind.
  for (int i = 0; const TFormatPliku* format = Settings().SaveFormatList.GetFormat(i); ++i)
    if (format->Type == kind) return i + 1;
  return 0;
}

// File dialogs answered from a script: each use takes the next choice (none
// left: cancelled) and is noted with what it was shown.
struct ScriptedDialogs {
  // One answer of the user: the file named and the 1-based filter picked.
  struct Choice {
    std::string file;
    int filter = 1;
  };
  // What a dialog held when it was opened. The strings are copied because Run then overwrites the
  // same fields with the answer; the pointer is kept only to tell by address which dialog of the
  // module was used.
  struct Use {
    TransFileDialog* dialog;
    QString filter, fileName;
    int filterIndex;
  };
  std::deque<Choice> choices;
  std::vector<Use> uses;

  // Notes the use before looking for an answer, so a cancelled dialog is counted too and the noted
  // name is the one the window proposed, not the one chosen.
  bool Run(TransFileDialog& dialog) {
    uses.push_back({&dialog, dialog.Filter, dialog.FileName, dialog.FilterIndex});
    if (choices.empty()) return false;
    // Has to be a copy: pop_front destroys the element a reference would point to.
    const Choice choice = choices.front();
    choices.pop_front();
    dialog.FileName = QString::fromStdString(choice.file);
    dialog.FilterIndex = choice.filter;
    return true;
  }
};

}  // namespace

class TranslationWindowDocumentsTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;
  std::unique_ptr<TdmTrans> module_;
  ScriptedDialogs dialogs_;
  TranslationWindowHooks hooks_;

  // The window gets the address of the fixture's hooks_, which must outlive it; the tests hold
  // their windows in local variables, so they are gone before cleanup runs. NewDocument gives both
  // panes a defined start.
  std::unique_ptr<TfraTranslationWindow> NewWindow() {
    auto window = std::make_unique<TfraTranslationWindow>(&hooks_);
    window->resize(600, 500);
    window->show();
    window->NewDocument();
    return window;
  }

  // Typing at the caret (letters outside ASCII as an input method gives them).
  void Type(RichEdit* editor, const QString& text) {
    editor->setFocus();
    for (const QChar c : text) {
      // QTest::keyClick takes a Latin-1 character, so only ASCII goes through key events. In "
      // gęślą" the space, g and l are key clicks, while ę, ś and ą are inserted as text.
      if (c.unicode() < 128)
        QTest::keyClick(editor, c.toLatin1());
      else
        editor->insertPlainText(QString(c));
    }
  }

  // The last question's text.
  std::u16string Asked() const { return questions_->questions.empty() ? u"" : questions_->questions.back().text; }

 private slots:
  // Qt Test calls this before each test. The settings are global and tests change them (one sets
  // code page 1252, several add recent files), so the values the tests rely on are set anew each
  // time.
  void init() {
    testing::StartUiTestProgram(1);
    Settings().DataFolder = std::string(VRK_TEST_TMP) + "/data/";
    Settings().AnsiCodePage = 1250;
    Settings().RecentFiles.clear();
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions_);
    module_ = std::make_unique<TdmTrans>();
    // Drops choices a previous test did not use up; a leftover one would answer a dialog that the
    // next test expects to be cancelled.
    dialogs_ = {};
    // The lambda reads module_ when it is called, so it hands out the module made for the current
    // test. The fixture keeps ownership.
    hooks_.dialogs = [this] { return module_.get(); };
    hooks_.runFileDialog = [this](TransFileDialog& dialog) { return dialogs_.Run(dialog); };
    RegisterLibreOfficeConverters();
    SetConverterOptions({(fs::path(VRK_TEST_TMP) / "office-profile").string(), std::chrono::seconds(120)});
  }
  // Also runs after a failed test. Resetting the loader matters most: the refusal test installs
  // one that reports LibreOffice as missing, and the later export test needs the real one.
  void cleanup() {
    SetConverterLibraryLoader(nullptr);
    InstallQuestionDialog(nullptr);
  }

  void anOpenedFileNamesThePaneAndGoesToTheRecentFiles() {
    const fs::path folder = Folder("open");
    const fs::path file = FileWith(folder / "letter.txt", "Dear Sir,\r\nthank you.");
    auto window = NewWindow();
    QVERIFY(window->OpenSourceFile(file.string()));
    const TPaneRecord& pane = window->Pane(kSourcePane);
    QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Dear Sir,\nthank you."));
    QCOMPARE(pane.FileKind, kFileKindText);
    QCOMPARE(pane.FileName, file.string());
    QVERIFY(pane.SavedToFile);
    QVERIFY(!pane.Modified);
    QCOMPARE(Settings().RecentFiles.front(), file.string());
    QVERIFY(window->lblTop->text().contains(QStringLiteral("letter.txt")));
    // A file opened into the translation pane is not a recent file.
    const fs::path other = FileWith(folder / "other.rtf", "{\\rtf1 {\\b Szanowny} Panie\\par}");
    // Answers the dialog that OpenTranslation shows. The RTF's closing \par must not show up as an
    // extra empty line in the text compared below.
    dialogs_.choices = {{other.string(), 1}};
    QVERIFY(window->OpenTranslation());
    QCOMPARE(window->redBottom->toPlainText(), QStringLiteral("Szanowny Panie"));
    QCOMPARE(window->Pane(kTranslationPane).FileKind, kFileKindRichText);
    QCOMPARE(Settings().RecentFiles.size(), std::size_t(1));
  }

  void refusedFilesSayWhyAndLeaveANewDocument() {
    const fs::path folder = Folder("refused");
    const fs::path gone = folder / "gone.txt";
    // Listed first so that the empty list checked below proves that the failed open took the entry
    // out.
    Settings().AddRecentFile(gone.string());
    auto window = NewWindow();
    Type(window->redTop, QStringLiteral("old"));
    // The modified pane is asked about first (No), then the file is missed.
    questions_->answers = {kModalNo, kModalOk};
    QVERIFY(!window->OpenSourceFile(gone.string()));
    QCOMPARE(questions_->questions.size(), std::size_t(2));
    QVERIFY(Asked().find(u"'gone.txt'") != std::u16string::npos);
    QVERIFY(Settings().RecentFiles.empty());
    QVERIFY(window->redTop->toPlainText().isEmpty());
    // Even the new document left by a refusal carries a name, so an empty FileName is no test for
    // a pane without a file.
    QVERIFY(!window->Pane(kSourcePane).FileName.empty());
    // A file that is no text: text 130 and the line that says why.
    const fs::path binary = FileWith(folder / "program.txt", std::string("\x7F" "ELF\0\0\0\x01", 8));
    QVERIFY(!window->OpenSourceFile(binary.string()));
    QCOMPARE(Asked(), Text(130) + u"\n" + Text(2280));
    QVERIFY(window->redTop->toPlainText().isEmpty());
    // A Word document where LibreOffice is missing: the message names it.
    SetConverterLibraryLoader([](const std::string&, const std::string&, const ConverterOptions&) {
      LoadedConverterLibrary none;
      none.MissingProgram = "LibreOffice";
      return none;
    });
    const fs::path word = FileWith(folder / "report.docx", "PK\x03\x04");
    QVERIFY(!window->OpenSourceFile(word.string()));
    QCOMPARE(Asked(), Text(2279));
    QVERIFY(Asked().find(u"LibreOffice") != std::u16string::npos);
  }

  void anHtmlFileWithoutAnHtmlConverterLoadsDirectly() {
    const fs::path file = FileWith(Folder("html") / "page.htm", "<p>Hello</p>");
    auto window = NewWindow();
    QVERIFY(window->OpenSourceFile(file.string()));
    // The tags stay visible as text: nothing interprets the markup, and the kind is recorded as
    // "any" instead of an HTML one.
    QCOMPARE(window->redTop->toPlainText(), QStringLiteral("<p>Hello</p>"));
    QCOMPARE(window->Pane(kSourcePane).FileKind, kFileKindAny);
    QVERIFY(window->Pane(kSourcePane).SavedToFile);
  }

  void theCodePageQuestionConvertsEightBitText() {
    // A Polish text in code page 1250 on a system whose code page is 1252.
    const fs::path file = FileWith(Folder("codepage") / "list.txt", "Za\xBF\xF3\xB3\xE6");
    Settings().AnsiCodePage = 1252;
    auto window = NewWindow();
    // The source language is what makes the question arise: Polish text belongs to code page 1250,
    // while the system setting above is 1252.
    window->SetPair(2);  // Polish source
    questions_->answers = {kModalCancel};
    QVERIFY(!window->OpenSourceFile(file.string()));
    QCOMPARE(Asked(), Text(138));
    QVERIFY(window->redTop->toPlainText().isEmpty());
    // Yes reads the bytes in 1250: BF, F3, B3, E6 become ż, ó, ł, ć. No, further down, reads them
    // in 1252 as ¿, ó, ³, æ; F3 is ó in both.
    questions_->answers = {kModalYes};
    QVERIFY(window->OpenSourceFile(file.string()));
    QCOMPARE(window->redTop->toPlainText(), QString::fromUtf8("Zażółć"));
    questions_->answers = {kModalNo};
    QVERIFY(window->OpenSourceFile(file.string()));
    QCOMPARE(window->redTop->toPlainText(), QString::fromUtf8("Za¿ó³æ"));
  }

  void aUtf8TextIsSavedBackAsUtf8() {
    const fs::path folder = Folder("utf8");
    const fs::path file = FileWith(folder / "notes.txt", "Zażółć\n");
    const fs::path legacy = FileWith(folder / "legacy.txt", "Za\xBF");
    auto window = NewWindow();
    QVERIFY(window->OpenSourceFile(file.string()));
    QTextCursor cursor = window->redTop->textCursor();
    // The file ends in a line break, so the end of the document is an empty second line and the
    // typed text lands there.
    cursor.movePosition(QTextCursor::End);
    window->redTop->setTextCursor(cursor);
    Type(window->redTop, QString::fromUtf8(" gęślą"));
    QVERIFY(window->Pane(kSourcePane).Modified);
    QVERIFY(window->Save());
    QVERIFY(dialogs_.uses.empty());
    // The file came with a bare \n and goes back with \r\n; the letters stay UTF-8 although the
    // code page setting is 1250.
    QCOMPARE(Contents(file), std::string("Zażółć\r\n gęślą"));
    QVERIFY(!window->Pane(kSourcePane).Modified);
    // 8-bit text goes back in the code page.
    QVERIFY(window->OpenSourceFile(legacy.string()));
    window->redTop->SetSelStart(0);
    Type(window->redTop, QStringLiteral("x"));
    QVERIFY(window->Save());
    QCOMPARE(Contents(legacy), std::string("xZa\xBF"));
    // Save as Unicode text.
    const fs::path wide = folder / "wide.txt";
    dialogs_.choices = {{wide.string(), SaveFilterOf(kFileKindUnicodeText)}};
    QVERIFY(window->SaveAs());
    // The byte order mark FF FE, then two bytes per letter, low byte first: ż is U+017C and so 7C
    // 01. Two bytes for the mark and eight for "xZaż" make 10, stated because of the zeros inside.
    QCOMPARE(Contents(wide), std::string("\xFF\xFEx\0Z\0a\0\x7C\x01", 10));
    QCOMPARE(window->Pane(kSourcePane).FileName, wide.string());
    QCOMPARE(window->Pane(kSourcePane).FileKind, kFileKindUnicodeText);
  }

  void closeResults() {
    const fs::path folder = Folder("close");
    // The expected result of CloseDocument is 0 when nothing was asked, 1 when the question was
    // answered and the close went through, and -1 when the user backed out, be it in the question
    // or in the save dialog.
    struct Case {
      const char* name;
      const char* typed;  // nothing typed: unmodified
      bool ownFile;
      bool silent;
      std::deque<int> answers;
      // Only the number of entries counts here: the loop below puts the case's own path and the
      // rich text filter into each of them.
      std::deque<ScriptedDialogs::Choice> choices;
      int result;
      std::size_t questions;
      bool saved;
    };
    const Case cases[] = {
        {"unmodified", nullptr, true, false, {}, {}, 0, 0, false},
        {"silent", "tekst", true, true, {}, {}, 0, 0, false},
        {"no", "tekst", true, false, {kModalNo}, {}, 1, 1, false},
        {"cancel", "tekst", true, false, {kModalCancel}, {}, -1, 1, false},
        {"yes, own file", "tekst", true, false, {kModalYes}, {}, 1, 1, true},
        {"yes, dialog cancelled", "tekst", false, false, {kModalYes}, {}, -1, 1, false},
        {"yes, named in the dialog", "tekst", false, false, {kModalYes}, {{"named.rtf", 0}}, 1, 1, true},
    };
    for (const Case& c : cases) {
      const fs::path file = folder / (std::string(c.name) + ".rtf");
      FileWith(file, "{\\rtf1 old\\par}");
      auto window = NewWindow();
      // In the cases without ownFile the file is on disk but never opened, so the window has no
      // file of its own and a Yes must lead to the save dialog.
      if (c.ownFile) QVERIFY(window->OpenSourceFile(file.string()));
      if (c.typed) Type(window->redTop, QString::fromUtf8(c.typed));
      questions_->questions.clear();
      questions_->answers = c.answers;
      dialogs_.choices.clear();
      for (ScriptedDialogs::Choice choice : c.choices) {
        choice.file = file.string();
        choice.filter = SaveFilterOf(kFileKindRichText);
        dialogs_.choices.push_back(choice);
      }
      // Removed after the window has read it and before the close, so the file exists afterwards
      // only if the close wrote it.
      fs::remove(file);
      QCOMPARE(window->CloseDocument(kSourcePane, c.silent), c.result);
      QCOMPARE(questions_->questions.size(), c.questions);
      QCOMPARE(fs::exists(file), c.saved);
      // A cancelled close keeps the text; any other clears the pane.
      QCOMPARE(window->redTop->toPlainText().isEmpty(), c.result != -1);
      if (c.result != -1) QVERIFY(!window->Pane(kSourcePane).SavedToFile);
    }
  }

  void wordAndOpenDocumentFilesOpenAndExportThroughLibreOffice() {
    if (!FindProgram("soffice")) QSKIP("LibreOffice (soffice) is not installed");
    const fs::path folder = Folder("office");
    std::vector<std::string> names;
    QVERIFY(ConverterNames(kConverterExport, &names));
    struct Case {
      const char* format;
      const char* converter;
      std::string signature;  // the file's first bytes
    };
    const Case cases[] = {
        {"doc", "Word 97-2003 (LibreOffice)", "\xD0\xCF\x11\xE0"},
        {"docx", "Word 2007-365 (LibreOffice)", "PK"},
        {"odt", "OpenDocument Text (LibreOffice)", "PK"},
    };
    for (const Case& c : cases) {
      const std::string stem = std::string("report-") + c.format;
      auto window = NewWindow();
      window->redTop->LoadRtf("{\\rtf1\\ansi\\ansicpg1250 {\\b Za\\'bf\\'f3\\'b3\\'e6} g\\'ea\\'9cl\\'b9\\par}");
      // Clears the flag so that opening the exported file further down has no unsaved text to ask
      // about.
      window->Pane(kSourcePane).Modified = false;
      // Export: the converter's extension goes on a name without one.
      const auto found = std::find(names.begin(), names.end(), c.converter);
      QVERIFY(found != names.end());
      // The names are taken to stand in filter order, so the index plus one selects the converter.
      // The path carries no extension, which leaves adding it to Export.
      dialogs_.choices = {{(folder / stem).string(), static_cast<int>(found - names.begin()) + 1}};
      QVERIFY(window->Export());
      QCOMPARE(dialogs_.uses.back().dialog, &module_->dlgEksport);
      QCOMPARE(dialogs_.uses.back().filter, QString::fromStdString(ConverterFilter(kConverterExport)));
      const fs::path exported = folder / (stem + "." + c.format);
      QCOMPARE(Contents(exported).substr(0, c.signature.size()), c.signature);
      QVERIFY(!window->Pane(kSourcePane).SavedToFile);
      // Opened again: rich text named like the document with ".rtf", and the
      // first save asks for a name.
      QVERIFY(window->OpenSourceFile(exported.string()));
      QCOMPARE(window->redTop->toPlainText().trimmed(), QString::fromUtf8("Zażółć gęślą"));
      QTextCursor cursor(window->redTop->document());
      // A cursor reports the format of the character before it, so position 1 looks at the Z of
      // the bold first word.
      cursor.setPosition(1);
      QVERIFY(cursor.charFormat().fontWeight() >= QFont::Bold);
      const TPaneRecord& pane = window->Pane(kSourcePane);
      QCOMPARE(pane.FileName, (folder / (stem + ".rtf")).string());
      QCOMPARE(pane.FileKind, kFileKindRichText);
      QVERIFY(!pane.SavedToFile);
      QCOMPARE(Settings().RecentFiles.front(), exported.string());
      dialogs_.uses.clear();
      // The only choice was used up by the export, so the dialog is cancelled and Save reports
      // failure. The uses were cleared just before, so the count of 1 is this dialog alone.
      QVERIFY(!window->Save());
      QCOMPARE(dialogs_.uses.size(), std::size_t(1));
      QCOMPARE(dialogs_.uses[0].dialog, &module_->dlgPlikZapisz);
      // The dialog adds the chosen format's extension.
      QCOMPARE(dialogs_.uses[0].fileName, QString::fromStdString((folder / stem).string()));
      QCOMPARE(module_->dlgPlikZapisz.DefaultExt, QStringLiteral("rtf"));
    }
  }

  void insertingAFileKeepsItsFormatsAndTheClipboard() {
    const fs::path file = FileWith(Folder("insert") / "part.rtf", "{\\rtf1 {\\b bold} tail\\par}");
    auto window = NewWindow();
    Type(window->redTop, QStringLiteral("Start "));
    QApplication::clipboard()->setText(QStringLiteral("the user's clipboard"));
    dialogs_.choices = {{file.string(), 1}};
    QVERIFY(window->InsertFile());
    QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Start bold tail"));
    QTextCursor cursor(window->redTop->document());
    // "Start " takes positions 0 to 5, so the character before position 8 is the o of "bold".
    cursor.setPosition(8);
    QVERIFY(cursor.charFormat().fontWeight() >= QFont::Bold);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("the user's clipboard"));
    // The hidden editor must be left empty after the insert, just as the clipboard must still hold
    // the user's text.
    QVERIFY(window->redUkryty->toPlainText().isEmpty());
    // The insert touches no pane record.
    QVERIFY(!window->Pane(kSourcePane).SavedToFile);
  }

  void autoSaveWritesTemporaryCopiesOrTheOwnFile() {
    const fs::path folder = Folder("autosave");
    const fs::path temporary = fs::path(Settings().TempDocumentsFolder());
    // Clears copies of earlier runs, as the checks below take a file's existence for proof that
    // AutoSave wrote it.
    fs::remove_all(temporary);
    auto first = NewWindow();
    auto second = NewWindow();
    for (TfraTranslationWindow* window : {first.get(), second.get()}) {
      Type(window->redTop, QStringLiteral("source"));
      Type(window->redBottom, QStringLiteral("translation"));
    }
    const std::string top = first->TemporaryPaneFile(true), bot = first->TemporaryPaneFile(false);
    // For a path ending in a separator, parent_path only drops that separator (a/b/ gives a/b), so
    // both sides name the folder itself.
    QCOMPARE(fs::path(top).parent_path(), temporary.parent_path());
    // Only the translations by default; each window has copies of its own.
    Settings().AutozapisTylkoTlum = true;
    first->AutoSave();
    second->AutoSave();
    QVERIFY(!fs::exists(top));
    QVERIFY(fs::exists(bot));
    QVERIFY(fs::exists(second->TemporaryPaneFile(false)));
    QVERIFY(second->TemporaryPaneFile(false) != bot);
    // A temporary copy is no real save: the pane must stay modified, or closing it would no longer
    // ask about the text.
    QVERIFY(first->Pane(kTranslationPane).Modified);
    Settings().AutozapisTylkoTlum = false;
    first->AutoSave();
    QVERIFY(fs::exists(top));
    // A pane with a file of its own is saved there.
    const fs::path own = FileWith(folder / "own.txt", "own");
    QVERIFY(first->OpenSourceFile(own.string()));
    first->redTop->SetSelStart(0);
    Type(first->redTop, QStringLiteral("more "));
    first->AutoSave();
    QCOMPARE(Contents(own), std::string("more own"));
    QVERIFY(!first->Pane(kSourcePane).Modified);
    // Nothing while translating.
    Type(first->redTop, QStringLiteral("x"));
    // The typed x leaves the pane modified, so only the translating state can hold back the save;
    // the file must still read "more own".
    first->SetTranslating(true);
    first->AutoSave();
    first->SetTranslating(false);
    QCOMPARE(Contents(own), std::string("more own"));
  }

  void aPasteLosesTheCopyMarker() {
    auto window = NewWindow();
    struct Case {
      QString clipboard;
      QString pasted;
    };
    // The marker is exactly ęęłę at the start. Three of its letters are ordinary text and stay,
    // and a clipboard holding nothing else pastes nothing.
    const Case cases[] = {
        {QString::fromUtf8("ęęłęHello"), QStringLiteral("Hello")},
        {QString::fromUtf8("ęęłHello"), QString::fromUtf8("ęęłHello")},
        {QStringLiteral("Plain"), QStringLiteral("Plain")},
        {QString::fromUtf8("ęęłę"), QString()},
    };
    for (const Case& c : cases) {
      window->NewDocument();
      QApplication::clipboard()->setText(c.clipboard);
      window->FocusPane(kSourcePane);
      window->Paste();
      QCOMPARE(window->redTop->toPlainText(), c.pasted);
    }
    // A paste at the end of the source says where the text went.
    window->NewDocument();
    Type(window->redTop, QStringLiteral("ab"));
    // With the caret at the start, "abcd" can only come about if the paste goes to the end of the
    // text and ignores the caret.
    window->redTop->SetSelStart(0);
    QApplication::clipboard()->setText(QString::fromUtf8("ęęłęcd"));
    // Starting at -1 makes the checks fail if the call doesn't set them. The expected 2 and 2 are
    // the length of "ab" and of "cd", the marker's four letters not counted.
    int start = -1, length = -1;
    window->PasteIntoSource(true, start, length);
    QCOMPARE(window->redTop->toPlainText(), QStringLiteral("abcd"));
    QCOMPARE(start, 2);
    QCOMPARE(length, 2);
  }
};

// Supplies main with the application object and runs the private slots. The .moc include after it
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TranslationWindowDocumentsTest)
#include "translation_window_documents_test.moc"
