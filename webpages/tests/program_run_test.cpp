// The whole program as its main block runs it, offscreen, with no browser
// running: every window of the start has its factory, a program switch
// keeps the web-page translator's kind, and a SIGTERM ends the program with
// exit code 0. (The SIGTERM test stays last: a quit signal is remembered for
// the rest of the process.)
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/quit_signals.h"
#include "webpages/main_window_internet.h"
#include "webpages/model/netvik_startup.h"
#include "webpages/model/testing/page_set.h"
#include "webpages/netvik_application.h"

using namespace vrk;

class ProgramRunTest : public QObject {
  Q_OBJECT

 private slots:
  // The handlers must be in place before SIGTERM is raised, since its default action would end the
  // test process itself.
  void initTestCase() { QVERIFY(InstallQuitSignalHandlers()); }

  void everyWindowOfTheStartHasItsFactory() {
    // A name in kNetvikWindows without an entry in the startup table fails here, and the message
    // gives that name.
    for (std::string_view name : kNetvikWindows)
      QVERIFY2(NetvikStartupTable().Factory(name) != nullptr, std::string(name).c_str());
  }

  void theCommandLineKeepsTheProgramKindAndReadsTheDriverCommands() {
    struct Case {
      std::vector<std::string> arguments;
      NetvikCommand command;
      int row;
      std::string firstSetting;  // empty: none
      bool wrong;
    };
    // What both spellings of the program switch must turn into: this program's own switch with the
    // reversed default pair, whichever name was typed.
    const std::string kSwitch = ProgramSwitch(kProgramWebTranslator, ReversePair(AppConst().DefaultPair));
    const std::string code = PairCode(ReversePair(AppConst().DefaultPair));
    // Row -1 means that the command names no row. In the wrong cases the row is only a
    // placeholder, as the loop does not compare it.
    const Case cases[] = {
        {{}, NetvikCommand::kWindow, -1, "", false},
        {{"/lexiv" + code}, NetvikCommand::kWindow, -1, kSwitch, false},
        {{"/NETIV" + code}, NetvikCommand::kWindow, -1, kSwitch, false},
        {{"--list"}, NetvikCommand::kList, -1, "", false},
        {{"--translate", "2", "--pair", "enpl"}, NetvikCommand::kTranslate, 2, "", false},
        {{"--html", "0"}, NetvikCommand::kHtml, 0, "", false},
        {{"--html", "-1"}, NetvikCommand::kHtml, -1, "", true},
        {{"--translate"}, NetvikCommand::kTranslate, -1, "", true},
        {{"--translate", "0", "--pair", "xxyy"}, NetvikCommand::kTranslate, 0, "", true},
        {{"--list", "--pair", "enpl"}, NetvikCommand::kList, -1, "", true},
    };
    for (const Case& c : cases) {
      const NetvikCommandLine line = ParseNetvikCommandLine(c.arguments);
      const QByteArray trace = c.arguments.empty() ? QByteArray("(none)") : QByteArray::fromStdString(c.arguments[0]);
      QVERIFY2(line.command == c.command, trace);
      QCOMPARE(line.error.empty(), !c.wrong);
      // After an error only the command and the error itself are checked.
      if (c.wrong) continue;
      QCOMPARE(line.row, c.row);
      // An empty argument list is compared as an empty string, because front() needs at least one
      // element.
      QCOMPARE(line.settingsArguments.empty() ? std::string() : line.settingsArguments.front(), c.firstSetting);
    }
  }

  void aSigtermEndsTheProgramWithExitCodeZero() {
    QTemporaryDir noBrowsers;
    // Set before RunNetvik looks for browsers: the directory is new and empty, so a browser open
    // on the machine cannot get into the test.
    qputenv("VRK_CHROMIUM_DIRS", noBrowsers.path().toLocal8Bit());
    std::string error;
    testing_support::PageSet set(std::filesystem::path(VRK_FIXTURES) / ".." / ".." / "model" / "tests" / "fixtures" / "page_set",
                                 std::filesystem::path(VRK_TEST_TMP) / "program", error);
    QVERIFY2(set.Loaded(), error.c_str());
    bool shown = false;
    // Fires only once an event loop runs, which happens inside RunNetvik below; that call blocks,
    // so the signal has to be prepared beforehand.
    QTimer::singleShot(0, [&shown] {
      // Once the window is up, the signal comes.
      auto* timer = new QTimer(QCoreApplication::instance());
      // Looks every 20 ms for a visible main window and raises the signal only then, so that the
      // quit meets a running program and not its start.
      QObject::connect(timer, &QTimer::timeout, [timer, &shown] {
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (qobject_cast<TfrmMainInternet*>(widget) && widget->isVisible()) shown = true;
        if (!shown) return;
        // Stopped before the signal is raised, so that no later tick raises a second one.
        timer->stop();
        timer->deleteLater();
        std::raise(SIGTERM);
      });
      timer->start(20);
    });
    // The loop ended by a signal, so RunEventLoop closes the window without questions and returns
    // 0 instead of the loop's own code.
    QCOMPARE(RunNetvik({}, NetvikStartupTable()), 0);
    // Without this, a program that ended with 0 before showing its window would pass too.
    QVERIFY(shown);
  }
};

// Runs the private slots in the order they are declared, which is what keeps the SIGTERM test
// last.
QTEST_MAIN(ProgramRunTest)
#include "program_run_test.moc"
