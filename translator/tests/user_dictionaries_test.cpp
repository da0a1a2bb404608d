// The user-dictionary windows offscreen, each modal dialog answered from a
// script: the editor with its entry dialog and input box (add, a rename that
// merges, deleting the last meaning, quick add with text left over), the
// import preview, the viewer's add-word command and the change broadcast,
// the user-dictionary list, the do-not-translate words and the dictionary
// archive window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "platform/broadcast/broadcast_channel.h"
#include "platform/registry/sqlite_registry_store.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/question_box.h"
#include "shared-ui/tests/ui_test_support.h"
#include "shared-ui/trans_data_module.h"
#include "translator/dictionary_archive_dialog.h"
#include "translator/dictionary_viewer_window.h"
#include "translator/do_not_translate_window.h"
#include "translator/input_box.h"
#include "translator/main_window.h"
#include "translator/model/tarvik_startup.h"
#include "translator/tarvik_application.h"
#include "translator/model/dictionary_archive.h"
#include "translator/user_dictionaries_window.h"
#include "translator/user_dictionary_add_dialog.h"
#include "translator/user_dictionary_editor.h"
#include "translator/user_dictionary_export_dialog.h"
#include "translator/user_entry_dialog.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

// Reads in binary so that comparisons see the exact bytes on disk. A file that cannot be opened
// gives an empty string and no error, so a comparison with known content also shows that the file
// is there.
std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the lines to a temporary text file named after the dictionary, has the builder turn it
// into dir/name and removes the text again. A failed build ends the whole test program through
// qFatal, so callers go on without a check.
void Build(const fs::path& dir, const std::string& name, int kind, int first, int second,
           const std::vector<std::string>& lines) {
  const fs::path source = dir / (name + ".txt");
  {
    // The stream lives in an inner block so that it is closed, and its text flushed, before the
    // builder opens the same file below.
    std::ofstream out(source, std::ios::binary);
    for (const auto& line : lines) out << line << "\n";
  }
  std::string error;
  const DictionaryBuildRequest request{kind, first, second, ThisEditionConst().Edition, true};
  if (!BuildDictionaryFile(source.string(), (dir / name).string(), request, error)) qFatal("%s", error.c_str());
  fs::remove(source);
}

// A test build whose dictionaries and user files are a fresh folder's.
std::string UseFreshDictionaries(const char* name, int programKind = kProgramTranslator) {
  // The folder is wiped first, so that files of an earlier run cannot add rows or raise replace
  // questions. The dictionaries are built before the edition record points at them. The path comes
  // back with its trailing slash, so callers append a file name directly.
  const fs::path dir = fs::path(VRK_TEST_TMP) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  Build(dir, "engpol5.sg", kKindMain, kLangEnglish, kLangPolish,
        {"apple_#N1 jabłko", "bank_#N1 bank", "cat_#N1 kot", "go_#V6 iść"});
  Build(dir, "poleng5.sg", kKindMain, kLangPolish, kLangEnglish, {"kot_#N1 cat"});
  // The tests below count on these three headwords by row: cat is 0, dog is 1, gizmo is 2. The
  // comma gives gizmo two separate meanings, which the deletion test removes one after the other.
  Build(dir, "engpol5.su", kKindUser, kLangEnglish, kLangPolish,
        {"cat_#N1 kotek", "dog_#N1 pies", "gizmo_#N1 gadżet, wihajster"});
  // Starts from the edition's own record and not from the current one, so nothing that an earlier
  // test changed is carried over.
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = dir.string() + "/";
  SetAppConst(record);
  SetProgramKind(programKind);
  InstallDictionarySetsForSettings();
  DictionarySets().Clear();
  Settings().SetDefaults(programKind, {});
  Settings().ApplyInterfaceLanguage();
  // Set after SetDefaults, so that the defaults cannot put another folder in its place.
  Settings().DataFolder = dir.string() + "/";
  return dir.string() + "/";
}

// Finds a descendant by object name and type together, at any depth. A missing child ends the
// program with its name, which lets callers use the reference without a null check.
template <class T>
T& Child(QWidget& parent, const char* name) {
  T* child = parent.findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no %s", name);
  return *child;
}

QStringList Rows(const QListWidget& list) {
  QStringList rows;
  for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
  return rows;
}

// Reads top-level rows only; the trees in these windows are used as flat tables, one item a row
// and one column a field.
QStringList Column(const QTreeWidget& tree, int column) {
  QStringList rows;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) rows << tree.topLevelItem(i)->text(column);
  return rows;
}

// Runs `action` on the modal window of that object or class name once it
// is shown.
void WhenShown(const char* name, std::function<void(QWidget&)> action) {
  // The name is copied into a QString that the condition owns, because the condition runs after
  // this function has returned. A script has to be registered before the call that opens its
  // dialog: that call does not return until the dialog is closed, so nothing after it could
  // answer.
  const QString wanted = QLatin1String(name);
  testing::When(
      [wanted] {
        QWidget* modal = QApplication::activeModalWidget();
        // Either name will do: the question box is looked for by its object name frmPytanie, the
        // file dialog by its class QFileDialog. Because the active modal window is asked for, a
        // script meant for a nested dialog keeps waiting while the outer one is in front.
        return modal && modal->isVisible() && (modal->objectName() == wanted || modal->inherits(qPrintable(wanted)));
      },
      [action = std::move(action)] { action(*QApplication::activeModalWidget()); });
}

// Answers the question box that comes next with one of its buttons and
// keeps its text.
void AnswerQuestion(const char* button, QString* text = nullptr) {
  // Captures by value, since the button name and the pointer are used after AnswerQuestion has
  // returned. The string behind the pointer belongs to the caller and must live until the question
  // has been answered.
  WhenShown("frmPytanie", [=](QWidget& shown) {
    if (text) *text = Child<QLabel>(shown, "lblPytanie").text();
    Child<QPushButton>(shown, button).click();
  });
}

// Chooses a file in the file dialog that comes next.
void ChooseFile(const QString& file) {
  WhenShown("QFileDialog", [=](QWidget& shown) {
    auto& dialog = static_cast<QFileDialog&>(shown);
    dialog.selectFile(file);
    // accept is a protected slot of QFileDialog, so it is called by name through the meta-object.
    // The cast above holds because the script ran on a window matched as a QFileDialog.
    QMetaObject::invokeMethod(&dialog, "accept");
  });
}

// The windows of the user dictionaries, found by name as at start-up.
struct Windows {
  // Declared before the exporter, whose constructor takes its address; members are destroyed in
  // reverse order, so it also outlives the exporter.
  TdmTrans dialogs;
  TfrmSUDodaj entry;
  TfrmVRKInputBox input;
  TfrmSUEksportImport exporter{&dialogs};
  TfrmSlownikiUzytkownikaDodaj addDictionary;
  // Holds pointers to the members above, so a Windows object must stay where it was made: a copy
  // would still point into the first one. The transparent std::less<> lets Find search with a
  // string_view without building a string.
  std::map<std::string, QObject*, std::less<>> byName{{"TfrmSUDodaj", &entry},
                                                      {"TfrmVRKInputBox", &input},
                                                      {"TfrmSUEksportImport", &exporter},
                                                      {"TfrmSlownikiUzytkownikaDodaj", &addDictionary}};
  // Gives null for an unknown name. The editor itself is not in the map, because each test makes
  // its own and passes this function to it as the lookup.
  QObject* Find(std::string_view name) {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  }
};

}  // namespace

class UserDictionariesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TfrmPytanie> questionBox_;
  // One box serves the whole run, while the registry is replaced for each test, so user-dictionary
  // lists stored by one test do not reach the next.
  std::unique_ptr<ScopedPrivateRegistry> registry_;

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram();
    questionBox_ = std::make_unique<TfrmPytanie>();
  }
  void cleanupTestCase() {
    // The installed service holds a plain pointer to the box, so it is taken out before the box is
    // deleted.
    InstallQuestionDialog(nullptr);
    questionBox_.reset();
  }
  // Each test has a registry of its own: the pairs' user-dictionary lists
  // are kept there.
  void init() {
    registry_ = std::make_unique<ScopedPrivateRegistry>(VRK_TEST_TMP);
    InstallEditorServices(std::make_shared<QtEditorServices>());
    // A run of the program installs its own box and removes it at its end.
    InstallQuestionDialog(std::make_shared<QuestionBoxService>(questionBox_.get()));
  }
  void cleanup() {
    // Undoes the program-wide state whether or not a test changed it: the add test installs a
    // broadcast channel and the entry dialog test leaves edition 14 behind. QtTest runs this after
    // a failed test too.
    InstallEditorServices(nullptr);
    registry_.reset();
    InstallBroadcastService(nullptr);
    DictionarySets().Clear();
    SetAppConst(ThisEditionConst());
    SetProgramKind(kProgramTranslator);
  }

  // The viewer's add-word command opens the editor for its pair; an entry
  // added through the dialog is saved, broadcast to the other programs,
  // shown in the viewer's list and selected in the editor.
  void addThroughTheViewerIsSavedBroadcastAndShown() {
    const std::string folder = UseFreshDictionaries("add");
    // The program's own end of the channel receives its own copy too.
    auto channel = std::make_shared<BroadcastChannel>(DefaultBroadcastFolder());
    QVERIFY(channel->Open());
    InstallBroadcastService(channel);
    // Empties the channel of messages that were waiting already, so that the one received at the
    // end of the test comes from the entry added here.
    while (channel->Receive(0)) {
    }

    Windows windows;
    // The lookup refers to `windows`, which is declared first and therefore destroyed after the
    // editor. The other tests keep the same order.
    TfrmSU editor([&](std::string_view name) { return windows.Find(name); });
    TfrmSlownikZew viewer([&](std::string_view name) -> QObject* {
      // The viewer's lookup answers TfrmSU with the editor made above, so the visible window
      // checked after the command is that very object; other names go to the shared dialogs.
      return name == "TfrmSU" ? static_cast<QObject*>(&editor) : windows.Find(name);
    });
    viewer.SetPair(1);
    viewer.show();
    auto* addWord = viewer.findChild<QAction*>("actDodajSlowo");
    QVERIFY(addWord);
    QCOMPARE(addWord->shortcut(), QKeySequence(Qt::Key_F10));
    addWord->trigger();
    QVERIFY(editor.isVisible());
    auto& headwords = Child<QListWidget>(editor, "lsbSlownik");
    QCOMPARE(Rows(headwords), QStringList({"cat", "dog", "gizmo"}));

    // Scripts record what they see in locals, and the test checks them afterwards. QVERIFY leaves
    // the function it stands in, which inside a script would be the lambda: the closing click
    // would be skipped and the dialog would stay open.
    bool addDisabledAtFirst = false;
    WhenShown("TfrmSUDodaj", [&](QWidget& dialog) {
      addDisabledAtFirst = !Child<QPushButton>(dialog, "btnDodaj").isEnabled();
      Child<QLineEdit>(dialog, "edtWyraz").setText("bird");
      Child<QLineEdit>(dialog, "edtTlumaczenie").setText("ptak");
      Child<QPushButton>(dialog, "btnDodaj").click();
    });
    // Returns once the script has filled in and closed the entry dialog, so the checks below
    // already see the added entry. "bird" sorts before "cat", hence row 0.
    Child<QPushButton>(editor, "btnDodaj").click();
    QVERIFY(addDisabledAtFirst);
    QCOMPARE(Rows(headwords), QStringList({"bird", "cat", "dog", "gizmo"}));
    QCOMPARE(headwords.currentRow(), 0);
    QCOMPARE(Column(Child<QTreeWidget>(editor, "lsvZnaczenia"), 1), QStringList({"ptak"}));
    // Matches the beginning of the row and not its whole text, and wants exactly one such row in
    // the viewer.
    QVERIFY(Rows(Child<QListWidget>(viewer, "lsbSlownik")).filter(QRegularExpression("^bird")).size() == 1);
    QVERIFY(ReadFile(folder + "engpol5.su").size() > 0);
    TZestawSlownikow stored(kLangEnglish, kLangPolish);
    // Loads the files into a set of its own, apart from the one the editor works on. The three
    // entries built plus "bird" make 4, so the addition has reached the disk.
    stored.LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(kLangEnglish, kLangPolish), folder, false);
    QCOMPARE(stored.UserList.Count(), 4);
    const std::optional<BroadcastMessage> message = channel->Receive(2000);
    QVERIFY(message.has_value());
    QCOMPARE(QString::fromStdString(message->name), QStringLiteral("TransZmianaSU"));
    // Two values packed into one number: 23 in the upper 16 bits and the kind of the sending
    // program in the lower 16.
    QCOMPARE(message->first, (23 << 16) | kProgramTranslator);
    editor.close();
  }

  // A rename to a headword there already merges both into one row; deleting
  // the last meaning of a headword deletes it and selects the row before.
  void renameMergesAndTheLastMeaningTakesItsHeadword() {
    UseFreshDictionaries("rename");
    Windows windows;
    TfrmSU editor([&](std::string_view name) { return windows.Find(name); });
    editor.ShowForDirection(1);
    auto& headwords = Child<QListWidget>(editor, "lsbSlownik");
    auto& meanings = Child<QTreeWidget>(editor, "lsvZnaczenia");
    headwords.setCurrentRow(0);  // cat
    QString shown;
    WhenShown("TfrmVRKInputBox", [&](QWidget& box) {
      auto& edit = Child<QLineEdit>(box, "edtText");
      // The box opens with the old headword selected, so typing replaces it.
      shown = edit.selectedText();
      // The blanks around the word are dropped; otherwise "  dog " would be a third headword and
      // not merge with "dog". After the merge dog moves up to row 0, and its own meaning "pies"
      // stands before "kotek", which came from cat.
      edit.setText("  dog ");
      Child<QPushButton>(box, "btnOK").click();
    });
    Child<QPushButton>(editor, "btnZmien").click();
    QCOMPARE(shown, QStringLiteral("cat"));
    QCOMPARE(Rows(headwords), QStringList({"dog", "gizmo"}));
    QCOMPARE(headwords.currentRow(), 0);
    QCOMPARE(Column(meanings, 1), QStringList({"pies", "kotek"}));

    // Cancelled: nothing changes.
    WhenShown("TfrmVRKInputBox", [](QWidget& box) {
      Child<QLineEdit>(box, "edtText").setText("zebra");
      Child<QPushButton>(box, "btnAnuluj").click();
    });
    Child<QPushButton>(editor, "btnZmien").click();
    QCOMPARE(Rows(headwords), QStringList({"dog", "gizmo"}));

    headwords.setCurrentRow(1);  // gizmo
    QVERIFY(!Child<QPushButton>(editor, "btnUsunZnaczenie").isEnabled());
    // Selecting a headword selects none of its meanings, so the delete button stays disabled until
    // a meaning is chosen.
    meanings.setCurrentItem(meanings.topLevelItem(0));
    QVERIFY(Child<QPushButton>(editor, "btnUsunZnaczenie").isEnabled());
    Child<QPushButton>(editor, "btnUsunZnaczenie").click();
    QCOMPARE(Column(meanings, 1), QStringList({"wihajster"}));
    // The item is fetched again because the first deletion changed the list: "gadżet" is gone and
    // "wihajster" is now item 0. Deleting that one leaves gizmo without a meaning, so its row 1
    // goes and row 0, dog, is selected.
    meanings.setCurrentItem(meanings.topLevelItem(0));
    Child<QPushButton>(editor, "btnUsunZnaczenie").click();
    QCOMPARE(Rows(headwords), QStringList({"dog"}));
    QCOMPARE(headwords.currentRow(), 0);
    editor.close();
  }

  // Quick add: two good definitions and a malformed one give "2 words" and
  // the malformed text stays in the memo.
  void quickAddLeavesTheMalformedText() {
    UseFreshDictionaries("quick");
    // The message expected below is the English one, so the interface language is switched for
    // this test and set back to Polish near its end.
    Settings().SetInterfaceLanguage(kLangEnglish);
    Windows windows;
    TfrmSU editor([&](std::string_view name) { return windows.Find(name); });
    editor.ShowForDirection(1);
    Child<QPushButton>(editor, "btnDodawanieSzybkie").click();
    QVERIFY(Child<QWidget>(editor, "pnlDodajSzybko").isVisible());
    QVERIFY(!Child<QWidget>(editor, "pnlDodajStandard").isVisible());
    auto& memo = Child<QPlainTextEdit>(editor, "memDodajSzybko");
    QVERIFY(!Child<QPushButton>(editor, "btnDodajSzybko").isEnabled());
    // One definition a line, its parts joined by plus signs. The first and the third parse and are
    // counted as 2 words; the second has no plus sign and comes back to the memo with a semicolon
    // after it.
    memo.setPlainText("apple+n+jabłko\nno plus here\nrun+v+biec");
    QString message;
    AnswerQuestion("btnTak", &message);
    Child<QPushButton>(editor, "btnDodajSzybko").click();
    QCOMPARE(message, QStringLiteral(
                          "2 words were succesfully added to dictionary. Text not added because of mistakes was left "
                          "in the window."));
    QCOMPARE(memo.toPlainText(), QStringLiteral("no plus here;"));
    Child<QPushButton>(editor, "btnDodawanieStandardowe").click();
    // The three headwords built and the two added make five, in alphabetical order and not in the
    // order typed.
    QCOMPARE(Rows(Child<QListWidget>(editor, "lsbSlownik")), QStringList({"apple", "cat", "dog", "gizmo", "run"}));
    Settings().SetInterfaceLanguage(kLangPolish);
    editor.close();
  }

  // The entry dialog: with a word given it is read-only and the focus is in
  // the translation; a Polish masculine noun offers six models; an edited
  // meaning keeps its codes.
  void entryDialogWithAWordAndTheModels() {
    UseFreshDictionaries("entry");
    Windows windows;
    TfrmSU editor([&](std::string_view name) { return windows.Find(name); });
    editor.ShowForDirection(1);
    Child<QListWidget>(editor, "lsbSlownik").setCurrentRow(1);  // dog
    bool readOnly = false, focusInTranslation = false, modelsShown = false;
    QStringList models;
    QString wordLabel;
    WhenShown("TfrmSUDodaj", [&](QWidget& dialog) {
      readOnly = Child<QLineEdit>(dialog, "edtWyraz").isReadOnly();
      focusInTranslation = dialog.focusWidget() == &Child<QLineEdit>(dialog, "edtTlumaczenie");
      modelsShown = Child<QComboBox>(dialog, "cmbOdmianaTlum").isVisible();
      auto& box = Child<QComboBox>(dialog, "cmbOdmianaTlum");
      for (int i = 0; i < box.count(); ++i) models << box.itemText(i);
      for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("język"))) wordLabel = label->text();
      Child<QLineEdit>(dialog, "edtTlumaczenie").setText("psisko");
      // Counting from 0, the list runs aptekarz, adresat, generał, albatros, ogon, so index 4 is
      // "ogon". The seventh item is the choice not to inflect.
      Child<QComboBox>(dialog, "cmbOdmianaTlum").setCurrentIndex(4);  // ogon: "1"
      Child<QPushButton>(dialog, "btnDodaj").click();
    });
    Child<QPushButton>(editor, "btnDodajZnaczenie").click();
    QVERIFY(readOnly);
    QVERIFY(focusInTranslation);
    QVERIFY(modelsShown);
    QCOMPARE(models, QStringList({"aptekarz", "adresat, alergolog", "generał", "albatros", "ogon", "list",
                                  "(nie odmieniaj)"}));
    QCOMPARE(wordLabel, QStringLiteral("&Słowo (język angielski):"));
    auto& meanings = Child<QTreeWidget>(editor, "lsvZnaczenia");
    QCOMPARE(Column(meanings, 1), QStringList({"pies", "psisko"}));

    meanings.setCurrentItem(meanings.topLevelItem(1));
    QString model;
    WhenShown("TfrmSUDodaj", [&](QWidget& dialog) {
      // Read before anything is changed: the dialog is opened on the stored meaning, so "ogon"
      // here shows that the model chosen when adding was kept with it.
      model = Child<QComboBox>(dialog, "cmbOdmianaTlum").currentText();
      Child<QLineEdit>(dialog, "edtTlumaczenie").setText("piesek");
      Child<QPushButton>(dialog, "btnDodaj").click();
    });
    Child<QPushButton>(editor, "btnEdytujZnaczenie").click();
    QCOMPARE(model, QStringLiteral("ogon"));
    // The edited meaning replaces the old one in its row, so there are still two.
    QCOMPARE(Column(meanings, 1), QStringList({"pies", "piesek"}));

    // In an edition numbered 14 or lower the models and the box are hidden.
    TVRKAppConst record = AppConst();
    record.Edition = 14;
    SetAppConst(record);
    TfrmSUDodaj old;
    bool hidden = false;
    WhenShown("TfrmSUDodaj", [&](QWidget& dialog) {
      hidden = !Child<QComboBox>(dialog, "cmbOdmianaTlum").isVisible() &&
               !Child<QCheckBox>(dialog, "chbUwzgledniajFormy").isVisible();
      Child<QPushButton>(dialog, "btnAnuluj").click();
    });
    // A cancelled dialog returns -1 and adds nothing.
    QCOMPARE(old.AddEntry(1, u"cat"), -1);
    QVERIFY(hidden);
    editor.close();
  }

  // The import preview shows the file's first lines and leaves the
  // dictionary as it was; the import adds them.
  void importPreviewLeavesTheDictionaryUnchanged() {
    const std::string folder = UseFreshDictionaries("import");
    {
      std::ofstream out(folder + "words.txt", std::ios::binary);
      // A tab parts headword from translations. The headwords are out of alphabetical order on
      // purpose for the checks: the preview keeps the file's order, zebra then yak, while the
      // editor's list sorts them.
      out << "zebra\tzebra,pasiak\nyak\tjak\n";
    }
    Windows windows;
    TfrmSU editor([&](std::string_view name) { return windows.Find(name); });
    editor.ShowForDirection(1);
    const std::size_t before = ReadFile(folder + "engpol5.su").size();
    QStringList headwords, translations;
    int linesAfterPreview = 0;
    WhenShown("TfrmSUEksportImport", [&](QWidget& dialog) {
      // Registered from inside the outer script, before the click that needs a file; it waits
      // until the file dialog is the modal window in front.
      ChooseFile(QString::fromStdString(folder + "words.txt"));
      // With the comma chosen as separator "zebra,pasiak" is split in two, and the preview shows
      // the meanings joined as "zebra; pasiak".
      Child<QRadioButton>(dialog, "rdbZnaczeniaPrzecinek").setChecked(true);
      Child<QPushButton>(dialog, "btnPodglad").click();
      auto& preview = Child<QTreeWidget>(dialog, "lsvPodglad");
      headwords = Column(preview, 0);
      translations = Column(preview, 1);
      // Counted while the dialog is still open, so it shows the editor's list directly after the
      // preview and not after some clean-up on closing.
      linesAfterPreview = Child<QListWidget>(editor, "lsbSlownik").count();
      Child<QPushButton>(dialog, "btnZamknij").click();
    });
    Child<QPushButton>(editor, "btnImport").click();
    QCOMPARE(headwords, QStringList({"zebra", "yak"}));
    QCOMPARE(translations, QStringList({"zebra; pasiak", "jak"}));
    QCOMPARE(linesAfterPreview, 3);
    QCOMPARE(ReadFile(folder + "engpol5.su").size(), before);

    WhenShown("TfrmSUEksportImport", [&](QWidget& dialog) {
      ChooseFile(QString::fromStdString(folder + "words.txt"));
      Child<QPushButton>(dialog, "btnEksportImport").click();
      Child<QPushButton>(dialog, "btnZamknij").click();
    });
    Child<QPushButton>(editor, "btnImport").click();
    QCOMPARE(Rows(Child<QListWidget>(editor, "lsbSlownik")), QStringList({"cat", "dog", "gizmo", "yak", "zebra"}));

    // The export preview: headword, tab, meanings by commas.
    QString exported;
    WhenShown("TfrmSUEksportImport", [&](QWidget& dialog) {
      Child<QPushButton>(dialog, "btnPodglad").click();
      exported = Child<QPlainTextEdit>(dialog, "memPodglad").toPlainText();
      Child<QPushButton>(dialog, "btnZamknij").click();
    });
    Child<QPushButton>(editor, "btnEksport").click();
    // Compares the beginning only, because the imported yak and zebra follow. The comma in gizmo's
    // line has no blank after it, unlike in the text the dictionary was built from.
    QVERIFY2(exported.startsWith(QStringLiteral("cat\tkotek\ndog\tpies\ngizmo\tgadżet,wihajster\n")),
             qPrintable(exported));
    editor.close();
  }

  // The user-dictionary list: the default one cannot be changed or deleted;
  // deleting the active one (after the question) makes the first active.
  void deletingTheActiveUserDictionary() {
    const std::string folder = UseFreshDictionaries("list");
    Windows windows;
    TfrmSlownikiUzytkownika window([&](std::string_view name) { return windows.Find(name); });
    bool defaultLocked = false;
    QStringList entries, active;
    WhenShown("TfrmSlownikiUzytkownika", [&](QWidget& shown) {
      auto& list = Child<QTreeWidget>(shown, "lsvSlowniki");
      defaultLocked = !Child<QPushButton>(shown, "btnUsun").isEnabled() &&
                      !Child<QPushButton>(shown, "btnEdytuj").isEnabled();
      // New dictionary: file and description typed in the add dialog.
      WhenShown("TfrmSlownikiUzytkownikaDodaj", [&](QWidget& add) {
        Child<QLineEdit>(add, "edtLokalizacja").setText(QString::fromStdString(folder + "moje.suz"));
        Child<QLineEdit>(add, "edtOpis").setText(QStringLiteral("Moje słowa"));
        Child<QPushButton>(add, "btnDodaj").click();
      });
      Child<QPushButton>(shown, "btnDodaj").click();
      Child<QPushButton>(shown, "btnUstawBiezacy").click();
      active = Column(list, 3);
      AnswerQuestion("btnTak");
      Child<QPushButton>(shown, "btnUsun").click();
      entries = Column(list, 2);
      // Column 3 marks the active dictionary. After the new one is made active it reads "" and
      // "*"; after the deletion the default one alone is left with "*". Together that gives "",
      // "*", "*".
      active += Column(list, 3);
      Child<QPushButton>(shown, "btnZamknij").click();
    });
    window.ShowForDirection(1);
    QVERIFY(defaultLocked);
    QCOMPARE(active, QStringList({"", "*", "*"}));
    // The one row left is the default dictionary, with 3 for its cat, dog and gizmo.
    QCOMPARE(entries, QStringList({"3"}));
    QCOMPARE(DictionarySets().GetSetForPair(1).UserDictionaries.Current, 0);
  }

  // Do-not-translate words: "Ignore case" stores the word in small letters
  // with its marker; a word of blanks cannot be added.
  void doNotTranslateMarkers() {
    UseFreshDictionaries("words");
    TfrmSlowaNietlumaczone window;
    window.ShowForDirection(2);
    auto& edit = Child<QLineEdit>(window, "edtSlowo");
    auto& add = Child<QPushButton>(window, "btnDodaj");
    edit.setText("   ");
    QVERIFY(!add.isEnabled());
    // Both the outer blanks and the capitals go, Polish letters included: the word is listed as
    // "żółw".
    edit.setText("  ŻÓŁW ");
    Child<QCheckBox>(window, "chbIngorujWielkosc").setChecked(true);
    add.click();
    edit.setText("Tarvik");
    // The boxes are set explicitly for the second word, so that it gets the inflection marker
    // alone.
    Child<QCheckBox>(window, "chbIngorujWielkosc").setChecked(false);
    Child<QCheckBox>(window, "chbUwzgledniajFormy").setChecked(true);
    add.click();
    auto& list = Child<QListWidget>(window, "lsbNieTlum");
    QCOMPARE(Rows(list), QStringList({"Tarvik [z odmianą]", "żółw [ignoruj wielkość liter]"}));
    QCOMPARE(list.currentRow(), 0);
    QVERIFY(edit.text().isEmpty());
    edit.setText("Tarvik");  // there already: selected, nothing added
    // Moves the selection away first, so that finding row 0 current afterwards shows that adding
    // the word again selected its existing row. The delete below then acts on that row.
    list.setCurrentRow(1);
    add.click();
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.currentRow(), 0);
    Child<QPushButton>(window, "btnUsun").click();
    QCOMPARE(Rows(list), QStringList({"żółw [ignoruj wielkość liter]"}));
    window.close();
  }

  // In the program the translator's commands open the windows for the pair
  // of its translation window: add to dictionary (F10) the editor, the
  // user-dictionary list, the do-not-translate words, the archive.
  void theTranslatorsCommandsOpenTheWindows() {
    UseFreshDictionaries("program");
    const auto topLevel = [](const char* name) -> QWidget* {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name)) return widget;
      return nullptr;
    };
    QStringList enabled;
    bool editorShown = false, wordsShown = false, listShown = false;
    QKeySequence shortcut;
    const auto mainWindow = []() -> TfrmMain* {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TfrmMain*>(widget)) return main;
      return nullptr;
    };
    testing::When(
        [&] { return QThread::currentThread()->loopLevel() > 0 && mainWindow() && mainWindow()->isVisible(); },
        [&] {
          TfrmMain* main = mainWindow();
          for (const char* name : {"actDodaj", "actSlownikiUzytkownika", "actSlowaNietlumaczone",
                                   "actSlownikiArchiwizacjaZapis", "actSlownikiArchiwizacjaOdczyt"})
            if (main->Action(name)->isEnabled()) enabled << name;
          shortcut = main->Action("actDodaj")->shortcut();
          main->Action("actDodaj")->trigger();
          editorShown = topLevel("TfrmSU")->isVisible();
          main->Action("actSlowaNietlumaczone")->trigger();
          wordsShown = topLevel("TfrmSlowaNietlumaczone")->isVisible();
          // This list is modal, so its script comes before the command. The editor and the words
          // window are not: their commands return with the window still open, and both are closed
          // before leaving.
          WhenShown("TfrmSlownikiUzytkownika", [&](QWidget& shown) {
            listShown = true;
            Child<QPushButton>(shown, "btnZamknij").click();
          });
          main->Action("actSlownikiUzytkownika")->trigger();
          topLevel("TfrmSU")->close();
          topLevel("TfrmSlowaNietlumaczone")->close();
          QCoreApplication::exit(0);
        });
    // Blocks until the script above calls exit, and returns that exit code. The script therefore
    // has to be registered beforehand.
    QCOMPARE(RunTarvik({}, TarvikStartupTable()), 0);
    QCOMPARE(enabled.size(), 5);
    QCOMPARE(shortcut, QKeySequence(Qt::Key_F10));
    QVERIFY(editorShown);
    QVERIFY(wordsShown);
    QVERIFY(listShown);
  }

  // The archive window: a save with one file unchecked, and a restore that
  // asks before replacing a file (No keeps it, the others are written).
  void archiveSaveAndRestore() {
    const std::string folder = UseFreshDictionaries("archive");
    {
      std::ofstream(folder + "engpol5.not") << "cat_note\n";
    }
    TfrmSlownikiArchiwizacja window;
    QStringList offered;
    WhenShown("TfrmSlownikiArchiwizacja", [&](QWidget& shown) {
      auto& list = Child<QListWidget>(shown, "lsbSlowniki");
      offered = Rows(list);
      // Item 1 is the notes dictionary, so the archive gets one record, the user dictionary. The
      // file name is given without an extension and is saved as kopia.asu.
      list.item(1)->setCheckState(Qt::Unchecked);
      ChooseFile(QString::fromStdString(folder + "kopia"));
      Child<QPushButton>(shown, "btnOK").click();
    });
    QVERIFY(window.Execute(TfrmSlownikiArchiwizacja::kSave));
    QCOMPARE(offered, QStringList({"Słownik użytkownika translatora (angielsko-polski) [(słownik domyślny)]",
                                   "Słownik notatek (angielsko-polski)"}));
    const DecodedArchive saved = DecodeArchive(ReadFile(folder + "kopia.asu"));
    QCOMPARE(saved.Records.size(), std::size_t{1});

    const std::string userFile = ReadFile(folder + "engpol5.su");
    {
      // Puts other content in place of the dictionary, so that the two answers can be told apart:
      // No leaves "changed", Yes brings back the bytes kept in userFile.
      std::ofstream(folder + "engpol5.su") << "changed";
    }
    QString question;
    QStringList restorable;
    WhenShown("TfrmSlownikiArchiwizacja", [&](QWidget& shown) {
      restorable = Rows(Child<QListWidget>(shown, "lsbSlowniki"));
      AnswerQuestion("btnNie", &question);
      Child<QPushButton>(shown, "btnOK").click();
    });
    // A restore asks for the archive before it lists the contents, so the file is chosen by a
    // script of its own and not from within the window's script as in the save.
    ChooseFile(QString::fromStdString(folder + "kopia.asu"));
    QVERIFY(window.Execute(TfrmSlownikiArchiwizacja::kRestore));
    QCOMPARE(restorable.size(), 1);
    QCOMPARE(question, QStringLiteral("Słownik 'Słownik użytkownika translatora (angielsko-polski) [(słownik "
                                      "domyślny)]' już istnieje. Czy chcesz zastąpić istniejący plik?"));
    QCOMPARE(ReadFile(folder + "engpol5.su"), std::string("changed"));
    WhenShown("TfrmSlownikiArchiwizacja", [&](QWidget& shown) {
      AnswerQuestion("btnTak");
      Child<QPushButton>(shown, "btnOK").click();
    });
    ChooseFile(QString::fromStdString(folder + "kopia.asu"));
    QVERIFY(window.Execute(TfrmSlownikiArchiwizacja::kRestore));
    QCOMPARE(ReadFile(folder + "engpol5.su"), userFile);

    // An archive of another edition: refused with the message.
    {
      std::ofstream out(folder + "obce.asu", std::ios::binary);
      // The record names the notes file that already exists, with "x" as its content. Had the
      // archive been accepted, that file could have been replaced; its unchanged text at the end
      // shows that nothing was written.
      const ArchiveRecord record{2, 1, "engpol5.not", "", 0, "x"};
      out << EncodeArchive({7, 1, 0}, std::span(&record, 1));
    }
    QString refusal;
    AnswerQuestion("btnTak", &refusal);
    ChooseFile(QString::fromStdString(folder + "obce.asu"));
    QVERIFY(!window.Execute(TfrmSlownikiArchiwizacja::kRestore));
    QCOMPARE(refusal, QStringLiteral("Wybrany plik został stworzony w nieznanej wersji programu."));
    QCOMPARE(ReadFile(folder + "engpol5.not"), std::string("cat_note\n"));
  }
};

// Makes the QApplication and runs the private slots in the order they are declared, with init and
// cleanup around each test. The moc file is included below because the Q_OBJECT class is defined
// in this source and not in a header.
QTEST_MAIN(UserDictionariesTest)
#include "user_dictionaries_test.moc"
