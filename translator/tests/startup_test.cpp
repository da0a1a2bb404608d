// The program's start over Qt with fake windows: what is made in which
// order, what is shown when, which window is the main one, and that closing
// it ends the program with the settings saved; the hidden viewer's stand-in
// in the tray.
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/application_services.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_helpers.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/intro_window.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/model/tarvik_startup.h"
#include "translator/stand_in_main_window.h"
#include "translator/tarvik_application.h"

using namespace vrk;

namespace {

// A window that notes when it is made and closed.
class FakeWindow final : public QWidget {
 public:
  FakeWindow(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {
    setObjectName(QString::fromStdString(name_));
    log_.push_back("make " + name_);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    log_.push_back("close " + name_);
    event->accept();
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

QWidget* TopLevel(const char* objectName) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == objectName) return widget;
  return nullptr;
}

// Runs `action` from the program's event loop, once its main window shows
// (the start processes events before, when the intro window is painted).
void OnceRunning(const char* mainWindow, std::function<void()> action) {
  testing::When(
      [mainWindow] {
        const QWidget* main = TopLevel(mainWindow);
        return QThread::currentThread()->loopLevel() > 0 && main && main->isVisible();
      },
      std::move(action));
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

  std::vector<std::string> log_;

  // A table with fakes for the names given and the program's own intro
  // window, question box and dialogs module.
  StartupTable Table(std::initializer_list<const char*> fakes) {
    StartupTable table = MakeTarvikStartupTable();
    for (const char* name : fakes)
      table.Register(name, [this, n = std::string(name)](StartupContext&) {
        return MakeStartupObject(std::make_unique<FakeWindow>(n, log_));
      });
    for (std::string_view own : {"TfrmIntro", "TfrmPytanie", "TdmTrans"})
      table.Register(own, *TarvikStartupTable().Factory(own));
    return table;
  }

 private slots:
  void initTestCase() {
    SetAppConst(ThisEditionConst());
    InstallDefaultRegistryStore();
  }
  void init() { log_.clear(); }

  void translatorMakesItsWindowsHiddenAndShowsTheIntroWhileLoading() {
    const StartupTable table = Table({"TfrmSU", "TfrmSlownikZew", "TfrmMain"});
    bool introAtLoad = false, mainAtLoad = true;
    Settings().AddLoadObserver([&] {
      const QWidget* intro = TopLevel("frmIntro");
      introAtLoad = intro && intro->isVisible();
      const QWidget* main = TopLevel("TfrmMain");
      mainAtLoad = main && main->isVisible();
    });
    bool introAfter = true, mainShown = false, othersHidden = false, questionsAnswered = false;
    OnceRunning("TfrmMain", [&] {
      introAfter = TopLevel("frmIntro")->isVisible();
      mainShown = TopLevel("TfrmMain")->isVisible();
      othersHidden = !TopLevel("TfrmSU")->isVisible() && !TopLevel("TfrmSlownikZew")->isVisible() &&
                     !TopLevel("frmPytanie")->isVisible();
      questionsAnswered = Questions() != nullptr;
      TopLevel("TfrmSU")->close();  // closing another window does not end the program
      QTimer::singleShot(0, [] { TopLevel("TfrmMain")->close(); });
    });
    QCOMPARE(RunTarvik({}, table), 0);
    Settings().LoadObservers.pop_back();
    QCOMPARE(ProgramKind(), kProgramTranslator);
    QVERIFY(introAtLoad);
    QVERIFY(!mainAtLoad);
    QVERIFY(!introAfter);
    QVERIFY(mainShown);
    QVERIFY(othersHidden);
    QVERIFY(questionsAnswered);
    QVERIFY(Questions() == nullptr);  // gone with the box
    const std::vector<std::string> expected = {"make TfrmMain", "make TfrmSlownikZew", "make TfrmSU", "close TfrmSU",
                                               "close TfrmMain"};
    QCOMPARE(log_, expected);
    QVERIFY(TopLevel("TfrmMain") == nullptr);  // every window freed
  }

  // Without the viewer's window the viewer kind shows a stand-in with the
  // viewer's title; closing it saves the viewer's settings.
  void viewerKindWithoutItsWindowShowsAStandIn() {
    const StartupTable table = Table({"TfrmMain"});
    QString title;
    bool isStandIn = false;
    OnceRunning("frmStandIn", [&] {
      QWidget* main = TopLevel("frmStandIn");
      isStandIn = qobject_cast<StandInMainWindow*>(main) != nullptr && main->isVisible();
      title = main ? main->windowTitle() : QString();
      Settings().SzybkieSzukanie = false;  // a change made while running
      if (main) main->close();
    });
    QCOMPARE(RunTarvik(std::vector<std::string>{"/lexivenpl"}, table), 0);
    QCOMPARE(ProgramKind(), kProgramDictionaryViewer);
    QVERIFY(isStandIn);
    QCOMPARE(title, QString::fromStdU16String(u"Słownik angielsko-polski 5.0"));
    QCOMPARE(log_, std::vector<std::string>{"make TfrmMain"});  // made hidden, never closed
    bool stored = true;
    QVERIFY(RegReadBool(RegistryRoot::CurrentUser, AppFunctions().GetProgramRegistryKey(kProgramDictionaryViewer),
                        "SzybkieSzukanie", stored));
    QVERIFY(!stored);
  }

  // Started hidden ("/m"): neither the intro nor the main window shows.
  void hiddenViewerShowsNothing() {
    const StartupTable table = Table({"TfrmSlownikZew"});
    bool introAtLoad = true, mainShown = true;
    Settings().AddLoadObserver([&] {
      const QWidget* intro = TopLevel("frmIntro");
      introAtLoad = intro && intro->isVisible();
    });
    testing::When([] { return QThread::currentThread()->loopLevel() > 0; },
                  [&] {
                    mainShown = TopLevel("TfrmSlownikZew")->isVisible();
                    QCoreApplication::exit(0);
                  });
    QCOMPARE(RunTarvik(std::vector<std::string>{"/lexivenpl", "/m"}, table), 0);
    Settings().LoadObservers.pop_back();
    QVERIFY(Settings().StartedHidden);
    QVERIFY(!introAtLoad);
    QVERIFY(!mainShown);
  }

  // The viewer's stand-in started hidden waits in the tray, here (no
  // notification area) in its stand-in window: "Open" shows the viewer.
  void hiddenStandInWaitsInTheTray() {
    const StartupTable table = Table({"TfrmMain"});
    bool hiddenAtFirst = false, opened = false;
    QString open, exit;
    testing::When(
        [] {
          const QWidget* tray = TopLevel("frmTrayStandIn");
          return QThread::currentThread()->loopLevel() > 0 && tray && tray->isVisible();
        },
        [&] {
          QWidget* tray = TopLevel("frmTrayStandIn");
          hiddenAtFirst = !TopLevel("frmStandIn")->isVisible();
          open = tray->findChild<QPushButton*>("btnOpen")->text();
          exit = tray->findChild<QPushButton*>("btnClose")->text();
          QTest::mouseClick(tray->findChild<QPushButton*>("btnOpen"), Qt::LeftButton);
          opened = TopLevel("frmStandIn")->isVisible() && !tray->isVisible();
          TopLevel("frmStandIn")->close();
        });
    QCOMPARE(RunTarvik(std::vector<std::string>{"/lexivenpl", "/m"}, table), 0);
    QVERIFY(hiddenAtFirst);
    QCOMPARE(open, QString::fromStdU16String(u"Otwórz"));
    QCOMPARE(exit, QString::fromStdU16String(u"Za&kończ"));
    QVERIFY(opened);
  }

  // Its "Exit" ends the program, with the viewer's settings saved.
  void hiddenStandInEndsFromTheTray() {
    const StartupTable table = Table({"TfrmMain"});
    testing::When(
        [] {
          const QWidget* tray = TopLevel("frmTrayStandIn");
          return QThread::currentThread()->loopLevel() > 0 && tray && tray->isVisible();
        },
        [] {
          Settings().SzybkieSzukanie = true;
          QTest::mouseClick(TopLevel("frmTrayStandIn")->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        });
    QCOMPARE(RunTarvik(std::vector<std::string>{"/lexivenpl", "/m"}, table), 0);
    bool stored = false;
    QVERIFY(RegReadBool(RegistryRoot::CurrentUser, AppFunctions().GetProgramRegistryKey(kProgramDictionaryViewer),
                        "SzybkieSzukanie", stored));
    QVERIFY(stored);
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
