// The document translator's window, offscreen, over a small English-Polish
// dictionary: text, rich-text and HTML files translated into their outputs
// (golden files); the overwrite questions; outputs and inputs that fail;
// a stop during a run; removing translated entries; the list kept through
// the settings; the rename and direction commands.
#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <tuple>

#include "documents/main_window_plik.h"
#include "documents/tests/dokvik_test_support.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/trans_data_module.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kEnglishPolish = 1;

void WriteFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

QString Interface(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

}  // namespace

class MainWindowPlikTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;
  std::unique_ptr<TfrmMainPlik> window_;
  fs::path dir_;

  // A fresh copy of a fixture in the test's folder.
  std::string Fixture(const std::string& name, const std::string& as = {}) {
    const fs::path target = dir_ / (as.empty() ? name : as);
    fs::copy_file(fs::path(VRK_FIXTURES) / name, target, fs::copy_options::overwrite_existing);
    return target.string();
  }
  void SelectAll() {
    for (int i = 0; i < window_->lsvMain->topLevelItemCount(); ++i)
      window_->lsvMain->topLevelItem(i)->setSelected(true);
  }
  void Select(int row) {
    window_->lsvMain->clearSelection();
    window_->lsvMain->topLevelItem(row)->setSelected(true);
  }
  int Asked(int number) const {
    int count = 0;
    for (const auto& question : questions_->questions)
      count += QString::fromStdU16String(question.text).startsWith(Interface(number).section(u'%', 0, 0));
    return count;
  }

 private slots:
  void initTestCase() {
    testing::StartDokvikTestProgram();
  }

  void init() {
    dir_ = fs::path(VRK_TEST_TMP) / QTest::currentTestFunction();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    questions_->defaultAnswer = kModalYes;
    InstallQuestionDialog(questions_);
    InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
    InstallEditorServices(std::make_shared<QtEditorServices>());
    FileList().Clear();
    FileList().SaveToRegistry(AppFunctions().GetProgramRegistryKey(kProgramDocumentTranslator));
    window_ = std::make_unique<TfrmMainPlik>();
    Settings().TranslatorPair = kEnglishPolish;
    Settings().LoadForProgram(true);
    Settings().TranslatorPair = kEnglishPolish;
    window_->Action("actPytajCzyNadpisac")->setChecked(true);
    window_->Action("actUsuwajPrzetlumaczone")->setChecked(false);
    window_->ChooseDirection(kEnglishPolish);
    window_->show();
  }

  void cleanup() {
    window_.reset();
    FileList().Clear();
    InstallQuestionDialog(nullptr);
  }

  // Each kind of file into its output, compared with its golden file.
  void translatesEachKindIntoItsGoldenOutput() {
    window_->AddFiles({Fixture("letter.txt"), Fixture("notes.rtf"), Fixture("page.htm")});
    QCOMPARE(FileList().Count(), 3);
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    QCOMPARE(window_->StatusText(), Interface(1385));
    for (const char* name : {"letter_tlum.txt", "notes_tlum.rtf", "page_tlum.htm"}) {
      const std::string golden = testing::Golden(name);
      QVERIFY2(!golden.empty(), name);
      QCOMPARE(testing::ReadFile(dir_ / name), golden);
    }
    for (int i = 0; i < 3; ++i) QVERIFY(FileList().GetItem(i)->Przetlumaczony);
    QCOMPARE(window_->lsvMain->topLevelItem(0)->text(3), Interface(1381));
  }

  // An HTML file asked to be written in UTF-8: its declaration and its
  // translated text change to UTF-8.
  void anHtmlFileTakesTheEncodingChosenWhenItWasAdded() {
    int asked = 0;
    window_->AskEncoding = [&asked] {
      ++asked;
      return std::optional<EncodingChoice>(EncodingChoice{true, 5, true});
    };
    window_->AddFiles({Fixture("page.htm"), Fixture("page.htm", "second.htm")});
    QCOMPARE(asked, 1);
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    QCOMPARE(testing::ReadFile(dir_ / "page_tlum.htm"), testing::Golden("page_tlum_utf8.htm"));
  }

  // Cancel in the overwrite question translates nothing, not even the
  // files already confirmed; No leaves out only its file.
  void theOverwriteQuestionDecidesWhatIsTranslated() {
    window_->AddFiles({Fixture("letter.txt"), Fixture("letter.txt", "other.txt"), Fixture("letter.txt", "third.txt")});
    for (const char* output : {"letter_tlum.txt", "other_tlum.txt", "third_tlum.txt"}) WriteFile(dir_ / output, "old");
    questions_->answers = {kModalYes, kModalCancel};
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    QCOMPARE(Asked(1383), 2);
    for (const char* output : {"letter_tlum.txt", "other_tlum.txt", "third_tlum.txt"})
      QCOMPARE(testing::ReadFile(dir_ / output), std::string("old"));
    for (int i = 0; i < 3; ++i) QVERIFY(!FileList().GetItem(i)->Przetlumaczony);

    questions_->answers = {kModalYes, kModalNo, kModalYes};
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    QVERIFY(testing::ReadFile(dir_ / "letter_tlum.txt") != "old");
    QCOMPARE(testing::ReadFile(dir_ / "other_tlum.txt"), std::string("old"));
    QVERIFY(FileList().GetItem(0)->Przetlumaczony);
    QVERIFY(!FileList().GetItem(1)->Przetlumaczony);
    QVERIFY(FileList().GetItem(2)->Przetlumaczony);
  }

  // A read-only output is asked about even with the question switched off,
  // and stays as it was on No.
  void aReadOnlyOutputIsNeverMadeWritableUnasked() {
    window_->Action("actPytajCzyNadpisac")->setChecked(false);
    window_->AddFiles({Fixture("letter.txt")});
    const fs::path output = dir_ / "letter_tlum.txt";
    WriteFile(output, "kept");
    fs::permissions(output, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    questions_->answers = {kModalNo};
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    QCOMPARE(Asked(1383), 1);
    QCOMPARE(testing::ReadFile(output), std::string("kept"));
    QVERIFY((fs::status(output).permissions() & fs::perms::owner_write) == fs::perms::none);
    QVERIFY(!FileList().GetItem(0)->Przetlumaczony);
    fs::permissions(output, fs::perms::owner_write, fs::perm_options::add);
  }

  // A missing input and an output that cannot be written leave their
  // entries untranslated with a message naming the file; the others are
  // translated.
  void filesThatFailLeaveTheirEntriesAndSayWhy() {
    window_->AddFiles({(dir_ / "gone.txt").string(), Fixture("letter.txt"), Fixture("notes.rtf")});
    FileList().GetItem(1)->NazwaZapisz = (dir_ / "no-such-folder" / "out.txt").string();
    window_->RefreshList();
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    const QString status = window_->StatusText();
    QVERIFY2(status.startsWith(Interface(1385)), qPrintable(status));
    QVERIFY2(status.contains(Interface(130) + ": " + QString::fromStdString((dir_ / "gone.txt").string())),
             qPrintable(status));
    QVERIFY2(status.contains(Interface(131) + ": " + QString::fromStdString(FileList().GetItem(1)->NazwaZapisz)),
             qPrintable(status));
    QVERIFY(!FileList().GetItem(0)->Przetlumaczony);
    QVERIFY(!FileList().GetItem(1)->Przetlumaczony);
    QVERIFY(FileList().GetItem(2)->Przetlumaczony);
    QVERIFY(fs::exists(dir_ / "notes_tlum.rtf"));
  }

  // Text that is neither UTF-8 nor text at all loads in the source
  // language's code page and is translated around what it cannot read.
  void aBinaryOrEightBitTextFileStillTranslates() {
    WriteFile(dir_ / "latin.txt", "The big caf\xe9 dog.\n");
    WriteFile(dir_ / "binary.txt", std::string("The dog\0\x01\xff\xfe cat.\n", 17));
    window_->AddFiles({(dir_ / "latin.txt").string(), (dir_ / "binary.txt").string()});
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    QVERIFY(FileList().GetItem(0)->Przetlumaczony);
    QVERIFY(FileList().GetItem(1)->Przetlumaczony);
    const std::u16string latin = AnsiToWideText(testing::ReadFile(dir_ / "latin_tlum.txt"), kLangPolish, true);
    QCOMPARE(QString::fromStdU16String(latin).trimmed(), QStringLiteral("Ten duży café pies."));
    // The bytes it cannot read stay as they were.
    const std::string binary = testing::ReadFile(dir_ / "binary_tlum.txt");
    QVERIFY(binary.find("kot") != std::string::npos);
    QVERIFY(binary.find(std::string("\0\x01", 2)) != std::string::npos);
  }

  // A stop asked while the second file is translated: No goes on, Yes
  // stops; the first output is whole, the second and third are never
  // written, their entries stay.
  void aStopLeavesTheFileInHandUnwrittenAndTheEarlierOnesIntact() {
    std::string longText;
    for (int i = 0; i < 2000; ++i) longText += "The big dog and a red cat.\n";
    WriteFile(dir_ / "long.txt", longText);
    window_->AddFiles({Fixture("letter.txt"), (dir_ / "long.txt").string(), Fixture("notes.rtf")});
    questions_->answers = {kModalNo, kModalYes};
    bool wentOn = false;
    testing::When([this] { return fs::exists(dir_ / "letter_tlum.txt") && window_->Translating(); },
                  [this, &wentOn] {
                    wentOn = !window_->AskStop() && window_->Translating();
                    window_->AskStop();
                  });
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    QVERIFY(wentOn);
    QCOMPARE(Asked(112), 2);
    QCOMPARE(window_->StatusText(), Interface(113));
    QCOMPARE(testing::ReadFile(dir_ / "letter_tlum.txt"), testing::Golden("letter_tlum.txt"));
    QVERIFY(!fs::exists(dir_ / "long_tlum.txt"));
    QVERIFY(!fs::exists(dir_ / "notes_tlum.rtf"));
    QVERIFY(FileList().GetItem(0)->Przetlumaczony);
    QVERIFY(!FileList().GetItem(1)->Przetlumaczony);
    QVERIFY(!FileList().GetItem(2)->Przetlumaczony);
    QVERIFY(!window_->Translating());
    QVERIFY(window_->Action("actOtworz")->isEnabled());
  }

  // Closing during a run asks to stop; Yes stops the run, then the window
  // closes and the list is saved with the file still in hand.
  void closingDuringARunStopsItFirst() {
    std::string longText;
    for (int i = 0; i < 2000; ++i) longText += "The big dog and a red cat.\n";
    WriteFile(dir_ / "long.txt", longText);
    window_->AddFiles({(dir_ / "long.txt").string()});
    testing::When([this] { return window_->Translating(); }, [this] { window_->close(); });
    window_->TranslateFiles(TfrmMainPlik::kTranslateAll);
    QCOMPARE(Asked(112), 1);
    QTRY_VERIFY(!window_->isVisible());
    QVERIFY(!fs::exists(dir_ / "long_tlum.txt"));
    TListaPlikow stored;
    stored.LoadFromRegistry(AppFunctions().GetProgramRegistryKey(kProgramDocumentTranslator));
    QCOMPARE(stored.Count(), 1);
    QVERIFY(!stored.GetItem(0)->Przetlumaczony);
  }

  // With "remove translated" on the translated entries leave the list; the
  // list then goes to the registry with the settings and comes back.
  void translatedEntriesLeaveTheListAndTheListIsKept() {
    window_->Action("actUsuwajPrzetlumaczone")->setChecked(true);
    window_->AddFiles({Fixture("letter.txt"), Fixture("notes.rtf"), Fixture("page.htm")});
    Select(1);
    window_->TranslateFiles(TfrmMainPlik::kTranslateSelected);
    QCOMPARE(FileList().Count(), 2);
    QCOMPARE(window_->lsvMain->topLevelItemCount(), 2);
    QVERIFY(fs::exists(dir_ / "notes_tlum.rtf"));
    QVERIFY(!fs::exists(dir_ / "letter_tlum.txt"));
    Settings().Save();
    TListaPlikow stored;
    stored.LoadFromRegistry(AppFunctions().GetProgramRegistryKey(kProgramDocumentTranslator));
    QCOMPARE(stored.Count(), 2);
    QCOMPARE(stored.GetItem(0)->Nazwa, (dir_ / "letter.txt").string());
    QCOMPARE(stored.GetItem(1)->Nazwa, (dir_ / "page.htm").string());
  }

  // Files dropped on the window join the list as opened ones do; the texts
  // follow the interface language.
  void droppedFilesJoinTheListAndTheTextsFollowTheLanguage() {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(Fixture("letter.txt"))),
                  QUrl::fromLocalFile(QString::fromStdString(Fixture("page.htm")))});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Delivered as the window system delivers it to the window under the drop.
    static_cast<QObject*>(window_.get())->event(&drop);
    QCOMPARE(FileList().Count(), 2);
    QCOMPARE(FileList().GetItem(1)->NazwaZapisz, (dir_ / "page_tlum.htm").string());
    QCOMPARE(window_->lsvMain->topLevelItem(1)->text(0),
             QStringLiteral("page.htm (%1)").arg(QString::fromStdString(dir_.string())));
    const int language = Settings().JezykInterfejsu;
    for (const auto& [interface, header, status] :
         {std::tuple{1, "File in", "Not translated"}, std::tuple{0, "Plik wejściowy", "Nieprzetłumaczony"}}) {
      Settings().SetInterfaceLanguage(interface);
      QCOMPARE(window_->lsvMain->headerItem()->text(0), QString::fromUtf8(header));
      QCOMPARE(window_->lsvMain->topLevelItem(0)->text(3), QString::fromUtf8(status));
    }
    Settings().SetInterfaceLanguage(language);
  }

  // Adding a Word file warns once, after the list shows it.
  void aWordFileAmongOthersIsWarnedAboutOnce() {
    WriteFile(dir_ / "a.doc", "x");
    WriteFile(dir_ / "b.DOC", "x");
    window_->AddFiles({Fixture("letter.txt"), (dir_ / "a.doc").string(), (dir_ / "b.DOC").string()});
    QCOMPARE(Asked(1391), 1);
    QCOMPARE(window_->lsvMain->topLevelItemCount(), 3);
  }

  // The four columns share the list's width 30, 30, 20 and 20 per cent.
  void theColumnsKeepTheirSharesOfTheWidth() {
    window_->resize(900, 400);
    QApplication::processEvents();
    const int width = window_->lsvMain->viewport()->width();
    QVERIFY(width > 0);
    const int shares[] = {30, 30, 20, 20};
    for (int column = 0; column < 4; ++column)
      QCOMPARE(window_->lsvMain->columnWidth(column), width * shares[column] / 100);
  }

  // Rename through the save dialog's file type; a new direction for the
  // selected entries; the actions while idle.
  void renameAndDirectionChangeTheSelectedEntries() {
    window_->AddFiles({Fixture("letter.txt"), Fixture("notes.rtf")});
    QVERIFY(!window_->Action("actTlumaczBiezacy")->isEnabled());
    SelectAll();
    QVERIFY(!window_->Action("actTlumaczBiezacy")->isEnabled());
    QVERIFY(window_->Action("actTlumaczZaznaczone")->isEnabled());
    window_->RunSaveDialog = [this](TransFileDialog& dialog) {
      dialog.FileName = QString::fromStdString((dir_ / "out.txt").string());
      dialog.FilterIndex = 2;
      return true;
    };
    Select(0);
    QVERIFY(window_->Action("actTlumaczBiezacy")->isEnabled());
    window_->ProcessListItems(TfrmMainPlik::kRename);
    QCOMPARE(FileList().GetItem(0)->NazwaZapisz, (dir_ / "out.rtf").string());
    QCOMPARE(FileList().GetItem(1)->NazwaZapisz, (dir_ / "notes_tlum.rtf").string());
    window_->ChooseDirection(2);
    QCOMPARE(FileList().GetItem(0)->Kierunek, 2);
    QCOMPARE(FileList().GetItem(1)->Kierunek, kEnglishPolish);
    window_->Action("actUsunZaznaczone")->trigger();
    QCOMPARE(FileList().Count(), 1);
    QCOMPARE(FileList().GetItem(0)->Nazwa, (dir_ / "notes.rtf").string());
  }
};

QTEST_MAIN(MainWindowPlikTest)
#include "main_window_plik_test.moc"
