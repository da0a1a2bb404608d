// SIGTERM ends the program as closing its main window does, without any
// question, also while a modal question waits for its answer: the event
// loops end, the settings are saved and the exit code is 0.
#include <QApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>

#include "engine/foundations/application_services.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_helpers.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/model/tarvik_startup.h"
#include "translator/tarvik_application.h"

using namespace vrk;

class QuitSignalTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(InstallQuitSignalHandlers());
    SetAppConst(ThisEditionConst());
    InstallDefaultRegistryStore();
  }

  void sigtermDuringAModalQuestion() {
    StartupTable table = MakeTarvikStartupTable();
    table.Register("TfrmPytanie", *TarvikStartupTable().Factory("TfrmPytanie"));
    int answer = -1;
    bool signalled = false;
    testing::When([] { return QThread::currentThread()->loopLevel() > 0; }, [&] {
      Settings().ZachowujPrzeklad = true;  // a change made while running
      testing::WhenModal([&](QWidget&) {
        signalled = true;
        std::raise(SIGTERM);
      });
      answer = AskQuestion(DialogOwner::MainForm, u"Czy zapisać zmiany w dokumencie?", false, false, kAlignCentre,
                           kQuestionYesNoCancel);
    });
    QCOMPARE(RunTarvik({}, table), 0);
    QVERIFY(signalled);
    QCOMPARE(answer, 0);  // the question ended without an answer
    bool stored = false;
    QVERIFY(RegReadBool(RegistryRoot::CurrentUser, AppFunctions().GetProgramRegistryKey(kProgramTranslator),
                        "ZachowujPrzeklad", stored));
    QVERIFY(stored);
  }
};

QTEST_MAIN(QuitSignalTest)
#include "quit_signal_test.moc"
