// The dictionary viewer window, offscreen: starting hidden with and without
// a notification area, the inner window's Esc, the flag buttons and the pair
// box, the options dialog's Cancel, and the debounce of typing and of the
// list, over small dictionaries built at test time.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/desktop_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_helpers.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/tests/ui_test_support.h"
#include "shared-ui/tray_icon.h"
#include "translator/dictionary_viewer_window.h"
#include "translator/model/tarvik_startup.h"
#include "translator/tarvik_application.h"
#include "translator/viewer_options_dialog.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

using testing::BuildDictionary;

// A test build whose dictionaries are the test's own.
void UseTestDictionaries(int programKind, std::vector<std::string> arguments = {}, int pairs = 2) {
  const fs::path dir = fs::path(VRK_TEST_TMP) / "dictionaries";
  if (!fs::exists(dir / "engpol5.sg")) {
    fs::create_directories(dir);
    std::vector<std::string> main = {"apple_#N1 jabłko", "bank_#N1 bank, brzeg", "cat_#N1 kot", "go_#V6 iść"};
    for (int i = 0; i < 40; ++i) main.push_back("w" + std::to_string(10 + i) + "_#N1 słowo");
    BuildDictionary(dir, "engpol5.sg", kKindMain, main);
    BuildDictionary(dir, "engpol5.su", kKindUser, {"gizmo_#N1 gadżet"});
  }
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = dir.string() + "/";
  if (pairs == 3) record.Pairs.set(3);
  SetAppConst(record);
  InstallDictionarySetsForSettings();
  DictionarySets().Clear();
  Settings().SetDefaults(programKind, arguments);
  Settings().ApplyInterfaceLanguage();
  Settings().DataFolder = dir.string() + "/";
}

TfrmSlownikZew* Viewer() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* viewer = qobject_cast<TfrmSlownikZew*>(widget)) return viewer;
  return nullptr;
}

QString PaneText(TfrmSlownikZew& viewer) { return viewer.findChild<QTextEdit*>("redSlownik")->toPlainText(); }

}  // namespace

class DictionaryViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(kProgramDictionaryViewer); }
  // The program's editor helpers write text of every language into the pane
  // (a run of the program installs its own and removes them at its end).
  void init() { InstallEditorServices(std::make_shared<QtEditorServices>()); }

  void cleanup() {
    InstallEditorServices(nullptr);
    TrayIcon::SystemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    SetProgramKind(kProgramDictionaryViewer);
    SetAppConst(ThisEditionConst());
  }

  // Started with "/lexivenpl" and "/m": only the icon in the notification
  // area; its open command shows the window, Exit ends the program.
  void startedHiddenGoesToTheTray() {
    TrayIcon::SystemTrayAvailable = [] { return true; };
    UseTestDictionaries(kProgramDictionaryViewer, {"/lexivenpl", "/m"});
    bool hiddenInTray = false, noStandIn = false, opened = false;
    testing::When(
        [] { return QThread::currentThread()->loopLevel() > 0 && Viewer() && Viewer()->InTray(); },
        [&] {
          hiddenInTray = !Viewer()->isVisible();
          noStandIn = Viewer()->Tray()->StandInWindow() == nullptr;
          emit Viewer()->Tray()->openRequested();
          opened = Viewer()->isVisible() && !Viewer()->InTray();
          Viewer()->Exit();
        });
    QCOMPARE(RunTarvik(std::vector<std::string>{"/lexivenpl", "/m"}, TarvikStartupTable()), 0);
    QVERIFY(hiddenInTray);
    QVERIFY(noStandIn);
    QVERIFY(opened);
  }

  // Without a notification area a small window stands in for it: the viewer
  // stays in reach through its open button; closing the viewer with
  // minimise-to-tray on goes there too.
  void startedHiddenWithoutATray() {
    TrayIcon::SystemTrayAvailable = [] { return false; };
    UseTestDictionaries(kProgramDictionaryViewer, {"/lexivenpl", "/m"});
    bool standIn = false, opened = false, backInStandIn = false;
    testing::When([] { return QThread::currentThread()->loopLevel() > 0 && Viewer() && Viewer()->InTray(); },
                  [&] {
                    QWidget* window = Viewer()->Tray()->StandInWindow();
                    standIn = window && window->isVisible() && !Viewer()->isVisible();
                    if (window) window->findChild<QPushButton*>("btnOpen")->click();
                    opened = Viewer()->isVisible() && !Viewer()->InTray();
                    Settings().MinimalizujDoTraya = true;
                    Viewer()->close();
                    backInStandIn = !Viewer()->isVisible() && Viewer()->Tray()->StandInWindow() != nullptr;
                    Settings().MinimalizujDoTraya = false;
                    Viewer()->Exit();
                  });
    QCOMPARE(RunTarvik(std::vector<std::string>{"/lexivenpl", "/m"}, TarvikStartupTable()), 0);
    QVERIFY(standIn);
    QVERIFY(opened);
    QVERIFY(backInStandIn);
  }

  // SIGTERM ends the stand-alone viewer as its exit does: the viewer's
  // settings saved, exit code 0.
  void sigtermSavesTheViewerSettings() {
    QVERIFY(InstallQuitSignalHandlers());
    UseTestDictionaries(kProgramDictionaryViewer, {"/lexivenpl"});
    testing::When([] { return QThread::currentThread()->loopLevel() > 0 && Viewer() && Viewer()->isVisible(); },
                  [] {
                    Settings().SzybkieSzukanie = false;  // a change made while running
                    std::raise(SIGTERM);
                  });
    QCOMPARE(RunTarvik(std::vector<std::string>{"/lexivenpl"}, TarvikStartupTable()), 0);
    bool stored = true;
    QVERIFY(RegReadBool(RegistryRoot::CurrentUser, AppFunctions().GetProgramRegistryKey(kProgramDictionaryViewer),
                        "SzybkieSzukanie", stored));
    QVERIFY(!stored);
    Settings().SzybkieSzukanie = true;
  }

  // The hot key looks the selection of the program in front up (its first
  // line) and brings the stand-alone viewer out of the tray.
  void hotKeyLooksTheSelectionUp() {
    UseTestDictionaries(kProgramDictionaryViewer);
    InstallSelectionService(std::make_shared<testing::FixedSelection>(u"cat\nand more"));
    TfrmSlownikZew viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.HideToTray();
    QVERIFY(!viewer.isVisible());
    viewer.HotKeyPressed(TTransUstawienia::kHotKeyId + 1);  // another key: nothing
    QVERIFY(!viewer.isVisible());
    viewer.HotKeyPressed(TTransUstawienia::kHotKeyId);
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.InTray());
    QCOMPARE(viewer.findChild<QLineEdit*>("edtSzukajZew")->text(), QStringLiteral("cat"));
    QVERIFY(PaneText(viewer).startsWith(QStringLiteral("cat")));
    InstallSelectionService(nullptr);
  }

  // Esc closes (hides) the inner window; the stand-alone viewer has no such
  // action.
  void escHidesTheInnerWindow() {
    SetProgramKind(kProgramTranslator);
    UseTestDictionaries(kProgramTranslator);
    TfrmSlownikZew inner;
    QCOMPARE(inner.Role(), ViewerRole::Inner);
    QVERIFY(inner.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    inner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inner));
    QTest::keyClick(&inner, Qt::Key_Escape);
    QVERIFY(!inner.isVisible());
    inner.show();
    inner.close();
    QVERIFY(!inner.isVisible());

    SetProgramKind(kProgramDictionaryViewer);
    UseTestDictionaries(kProgramDictionaryViewer);
    TfrmSlownikZew standAlone;
    QVERIFY(!standAlone.findChild<QAction*>("actZamknijWew")->isVisible());
    QVERIFY(standAlone.findChild<QAction*>("actKoniec")->isVisible());
  }

  // An edition with two pairs shows the two flag buttons and no pair box;
  // a flag switches the direction. With three pairs the box shows.
  void flagButtonsForTwoPairs() {
    UseTestDictionaries(kProgramDictionaryViewer);
    TfrmSlownikZew viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto* english = viewer.findChild<QToolButton*>("btnSlownikAng");
    auto* polish = viewer.findChild<QToolButton*>("btnSlownikPol");
    QVERIFY(english->isVisible());
    QVERIFY(polish->isVisible());
    QVERIFY(!viewer.findChild<QComboBox*>("cmbLanguagePair")->isVisible());
    QCOMPARE(viewer.Model().Pair(), 1);
    QVERIFY(english->isChecked());
    QTest::mouseClick(polish, Qt::LeftButton);
    QCOMPARE(viewer.Model().Pair(), 2);
    QVERIFY(polish->isChecked());
    QTest::mouseClick(english, Qt::LeftButton);
    QCOMPARE(viewer.Model().Pair(), 1);

    UseTestDictionaries(kProgramDictionaryViewer, {}, 3);
    TfrmSlownikZew three;
    three.show();
    QVERIFY(QTest::qWaitForWindowExposed(&three));
    auto* box = three.findChild<QComboBox*>("cmbLanguagePair");
    QVERIFY(box->isVisible());
    QCOMPARE(box->count(), 3);
    QVERIFY(!three.findChild<QToolButton*>("btnSlownikAng")->isVisible());
  }

  // Cancel leaves every setting as it was, the interface language too; OK
  // stores the values.
  void optionsCancelChangesNothing() {
    UseTestDictionaries(kProgramDictionaryViewer);
    TfrmOpcjeLexIv dialog;
    TfrmSlownikZew viewer([&dialog](std::string_view name) -> QObject* {
      return name == "TfrmOpcjeLexIv" ? &dialog : nullptr;
    });
    Settings().MinimalizujDoTraya = false;
    Settings().SlHistoriaMax = 20;
    const int language = Settings().JezykInterfejsu;
    const auto change = [](QWidget& modal, QDialogButtonBox::StandardButton button) {
      modal.findChild<QCheckBox*>("chbMinimalizujDoTraya")->setChecked(true);
      modal.findChild<QSpinBox*>("edtHistoria")->setValue(7);
      modal.findChild<QDialogButtonBox*>()->button(button)->click();
    };
    testing::WhenModal([&](QWidget& modal) { change(modal, QDialogButtonBox::Cancel); });
    viewer.findChild<QAction*>("actKonfiguracja")->trigger();
    QVERIFY(!Settings().MinimalizujDoTraya);
    QCOMPARE(Settings().SlHistoriaMax, 20);
    QCOMPARE(int{Settings().JezykInterfejsu}, language);

    testing::WhenModal([&](QWidget& modal) { change(modal, QDialogButtonBox::Ok); });
    viewer.findChild<QAction*>("actKonfiguracja")->trigger();
    QVERIFY(Settings().MinimalizujDoTraya);
    QCOMPARE(Settings().SlHistoriaMax, 7);
    Settings().MinimalizujDoTraya = false;
    Settings().SlHistoriaMax = 20;
  }

  // Typing looks the word up 300 ms after the last key; a click in the list
  // shows its entry at once, a key only after 400 ms at rest.
  void debounce() {
    UseTestDictionaries(kProgramDictionaryViewer);
    Settings().SzybkieSzukanie = true;
    TfrmSlownikZew viewer;
    viewer.resize(700, 500);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto* edit = viewer.findChild<QLineEdit*>("edtSzukajZew");
    QTest::keyClicks(edit, QStringLiteral("ban"));
    QTest::qWait(150);
    QTest::keyClick(edit, Qt::Key_K);
    QTest::qWait(200);
    QVERIFY(PaneText(viewer).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(PaneText(viewer).startsWith(QStringLiteral("bank")), 1000);

    auto* list = viewer.findChild<QListWidget*>("lsbSlownik");
    QVERIFY(list->count() > 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("bank"));  // the list went to the headword
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QVERIFY(PaneText(viewer).startsWith(QStringLiteral("cat")));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::qWait(250);
    QVERIFY(PaneText(viewer).startsWith(QStringLiteral("cat")));
    QTRY_VERIFY_WITH_TIMEOUT(PaneText(viewer).startsWith(QStringLiteral("gizmo")), 1000);
    QCOMPARE(edit->text(), QStringLiteral("gizmo"));
    QVERIFY(PaneText(viewer).contains(QStringLiteral("gadżet")));

    // A paste is looked up as its first line.
    edit->setText(QStringLiteral("cat\nhouse"));
    QCOMPARE(edit->text(), QStringLiteral("cat"));
    QTRY_VERIFY_WITH_TIMEOUT(PaneText(viewer).startsWith(QStringLiteral("cat")), 1000);
    // Run on a display, the window can be looked at.
    if (const QByteArray file = qgetenv("VRK_VIEWER_SCREENSHOT"); !file.isEmpty()) {
      Settings().SetLetterBarVisible(true);
      QTest::qWait(200);
      viewer.grab().save(QString::fromLocal8Bit(file));
    }
  }
};

QTEST_MAIN(DictionaryViewerTest)
#include "dictionary_viewer_test.moc"
