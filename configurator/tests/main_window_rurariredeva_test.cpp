// The configurator's window offscreen over a sandbox home: its texts in the
// stored interface language (read, never written) and after a flag click,
// Update's messages in the configurator's question box, the box's kinds,
// and a SIGTERM ending the program with status 0 (last: a quit signal is
// remembered for the rest of the process).
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <functional>

#include "configurator/konfig_question_box.h"
#include "configurator/main_window_rurariredeva.h"
#include "configurator/model/konfig_startup.h"
#include "configurator/model/tests/konfig_sandbox_files.h"
#include "configurator/rurariredeva_application.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/registry_access.h"
#include "engine/foundations/registry_helpers.h"
#include "shared-ui/quit_signals.h"

using namespace vrk;

namespace {

// What the question box showed when it was answered.
struct Shown {
  // Counts the presses, so it shows how many boxes opened; the other fields keep what the last box
  // showed.
  int count = 0;
  QString text, caption, yes, no, cancel;
  bool noVisible = false, cancelVisible = false;
};

// Answers every question box that opens by pressing `button` (a name).
QTimer* Answer(Shown& shown, const char* button = "btnTak") {
  // The application owns the timer as its parent, but callers hold it in a unique_ptr declared
  // after their Shown. It is therefore destroyed first, and no tick can write to a Shown that is
  // gone.
  auto* timer = new QTimer(QCoreApplication::instance());
  // The call that opens a box returns only once the box is answered, so the press has to come from
  // a timer tick inside that wait. The timer must already run when the box opens.
  QObject::connect(timer, &QTimer::timeout, [&shown, button] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<konfig::TfrmPytanie*>(widget);
      // A box object that stays alive between questions is still among the top-level widgets while
      // hidden, so visibility decides whether there is a question to answer.
      if (!box || !box->isVisible()) continue;
      ++shown.count;
      // Everything is copied before the press, because the box puts its button captions back after
      // the answer: a "OK" on btnTak reads "Tak" again afterwards.
      shown.text = box->lblPytanie->text();
      shown.caption = box->windowTitle();
      shown.yes = box->btnTak->text();
      shown.no = box->btnNie->text();
      shown.cancel = box->btnAnuluj->text();
      shown.noVisible = box->btnNie->isVisible();
      shown.cancelVisible = box->btnAnuluj->isVisible();
      // "esc" is sent as a key to the box itself. Any other value must be the object name of one
      // of its push buttons, since findChild returns null for an unknown name.
      if (QString(button) == "esc")
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->findChild<QPushButton*>(button)->click();
    }
  });
  timer->start(20);
  return timer;
}

QStringList Names(const QListWidget& list) {
  QStringList names;
  for (int i = 0; i < list.count(); ++i) names << list.item(i)->text();
  return names;
}

// Row by row, as in Names; a partly checked row would count as false.
QList<bool> Checks(const QListWidget& list) {
  QList<bool> checks;
  for (int i = 0; i < list.count(); ++i) checks << (list.item(i)->checkState() == Qt::Checked);
  return checks;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  testing::KonfigSandboxFiles sandbox_;
  const std::string key_ = ThisEditionConst().ProductKey;

  // Keeps a missing value apart from a stored 0, which is a valid language (Polish); a plain
  // integer could not show that nothing was written.
  std::optional<std::int32_t> StoredLanguage() {
    std::int32_t value = 0;
    if (!RegReadInteger(RegistryRoot::CurrentUser, key_, "JezykInterfejsu", value)) return std::nullopt;
    return value;
  }

 private slots:
  // Runs once before the tests. RunRurariredeva expects both calls to have been made, and the
  // handlers must be in place before the last test raises SIGTERM in this very process.
  void initTestCase() {
    QVERIFY(InstallQuitSignalHandlers());
    InitialiseKonfigModules();
  }

  // Qt Test calls this before each test, so every one prepares the sandbox anew at the same path.
  void init() { sandbox_.Make(std::filesystem::path(VRK_TEST_TMP) / "sandbox"); }

  void theStoredLanguageCaptionsTheWindowAndIsNeverWritten() {
    QVERIFY(RegWriteInteger(RegistryRoot::CurrentUser, key_, "JezykInterfejsu", 1));
    {
      TfrmMainRurariredeva window(sandbox_.Paths());
      window.show();
      QCOMPARE(window.windowTitle(), QString("Tarvik English-Polish Translator - Plug-In configuration"));
      QCOMPARE(window.btnUpdate->text(), QString("Update"));
      QCOMPARE(window.btnZamknij->text(), QString("Close"));
      QCOMPARE(window.lblJezyk->text(), QString::fromUtf8("Język / Language"));
      // A flag's index is its language number: 0 is Polish and 1 is English, so the stored 1
      // checks the second button.
      QCOMPARE(window.FlagButtons.size(), std::size_t{2});
      QVERIFY(window.FlagButtons[1]->isChecked());
      // The row order matters to the Update test, which addresses hosts by row: 0 is Chromium, 2
      // Thunderbird, 3 Mozilla Firefox.
      QCOMPARE(Names(*window.clbKonfig), (QStringList{"Chromium", "LibreOffice (nie znaleziono)", "Thunderbird",
                                                      "Mozilla Firefox"}));
      QCOMPARE(Checks(*window.clbKonfig), (QList<bool>{false, false, false, false}));

      window.FlagButtons[0]->click();
      QVERIFY(window.FlagButtons[0]->isChecked());
      QCOMPARE(window.InterfaceLanguage(), 0);
      QCOMPARE(window.windowTitle(), QString::fromUtf8("Tarvik Tłumacz angielsko-polski - Konfiguracja dodatków"));
      QCOMPARE(window.btnUpdate->text(), QString("Uaktualnij"));
      // The window now shows language 0 while the registry still holds 1: a flag click changes
      // only the open window.
      QCOMPARE(StoredLanguage(), std::optional<std::int32_t>(1));
    }
    // No stored language: the edition's default, and switching stores none.
    QVERIFY(InstalledRegistryStore()->DeleteValue(RegistryRoot::CurrentUser, SplitRegistryPath(key_),
                                                   "JezykInterfejsu"));
    // A new window is needed to see the default, because the first one, destroyed at the end of
    // its block, was built while the value still existed.
    TfrmMainRurariredeva window(sandbox_.Paths());
    window.show();
    QCOMPARE(window.btnZamknij->text(), QString("Zamknij"));
    window.FlagButtons[1]->click();
    QCOMPARE(window.btnZamknij->text(), QString("Close"));
    QCOMPARE(StoredLanguage(), std::nullopt);
  }

  void updateShowsOneMessagePerChangedHostAndRereadsTheStates() {
    QVERIFY(RegWriteInteger(RegistryRoot::CurrentUser, key_, "JezykInterfejsu", 1));
    TfrmMainRurariredeva window(sandbox_.Paths());
    window.show();
    Shown shown;
    std::unique_ptr<QTimer> answering(Answer(shown));
    window.clbKonfig->item(0)->setCheckState(Qt::Checked);
    window.clbKonfig->item(3)->setCheckState(Qt::Checked);
    window.btnUpdate->click();
    // Two hosts changed but one box opened, with one line for each host in row order.
    QCOMPARE(shown.count, 1);
    QCOMPARE(shown.text, QString("Plug-in for Chromium successfully updated.\n"
                                 "Plug-in for Mozilla Firefox successfully updated."));
    QCOMPARE(shown.caption, QString("Attention"));
    QCOMPARE(shown.yes, QString("OK"));
    QVERIFY(!shown.noVisible);
    QCOMPARE(Checks(*window.clbKonfig), (QList<bool>{true, false, false, true}));
    QVERIFY(std::filesystem::exists(sandbox_.ManifestOf("chromium")));

    // Nothing changed: no message.
    window.btnUpdate->click();
    // The click returns only after any box has been answered, so a count still at 1 proves that
    // none opened.
    QCOMPARE(shown.count, 1);
    // A host that fails gives the error text.
    std::filesystem::remove(sandbox_.Install() / "mailvik.xpi");
    // Rows 0 and 3 already match what is installed, so the text names Thunderbird alone.
    window.clbKonfig->item(2)->setCheckState(Qt::Checked);
    window.btnUpdate->click();
    QCOMPARE(shown.count, 2);
    QCOMPARE(shown.text, QString("An error occured during updating plug-in for Thunderbird."));
    // Row 2 was ticked just above and is clear again after the failure: the list shows the state
    // of the hosts, not the last request.
    QCOMPARE(Checks(*window.clbKonfig), (QList<bool>{true, false, false, true}));
  }

  void theQuestionBoxShowsEachKindsButtons() {
    konfig::TfrmPytanie box;
    box.ApplyTexts(0);
    struct Case {
      int kind;
      const char* press;
      int result;
      QString yes, no;
      bool noVisible, cancelVisible;
    };
    // The result follows the meaning of a button in its kind, not the button itself: btnNie gives
    // 7 in kind 1 but 2 in kind 2, where it reads "Anuluj". Escape in kind 1 gives the same 7 as
    // btnNie.
    const Case cases[] = {
        {0, "btnTak", 6, "OK", "Nie", false, false},
        {1, "btnNie", 7, "Tak", "Nie", true, false},
        {1, "esc", 7, "Tak", "Nie", true, false},
        {2, "btnNie", 2, "OK", "Anuluj", true, false},
        {3, "btnAnuluj", 2, "Tak", "Nie", true, true},
    };
    // One box serves all the cases, so captions or buttons left over from one kind would show up
    // in the next.
    for (const Case& c : cases) {
      Shown shown;
      std::unique_ptr<QTimer> answering(Answer(shown, c.press));
      QCOMPARE(box.Ask(nullptr, QString("Pytanie?"), c.kind), c.result);
      QCOMPARE(shown.caption, QString("Uwaga"));
      QCOMPARE(shown.yes, c.yes);
      QCOMPARE(shown.no, c.no);
      QCOMPARE(shown.noVisible, c.noVisible);
      QCOMPARE(shown.cancelVisible, c.cancelVisible);
      QCOMPARE(box.btnTak->text(), QString("Tak"));  // restored
    }
  }

  void aSigtermEndsTheWindowWithStatusZero() {
    bool shown = false;
    // Queued now, but it can fire only once RunRurariredeva runs its event loop, as that call
    // blocks the test until the window ends.
    QTimer::singleShot(0, [&shown] {
      auto* timer = new QTimer(QCoreApplication::instance());
      QObject::connect(timer, &QTimer::timeout, [timer, &shown] {
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (qobject_cast<TfrmMainRurariredeva*>(widget) && widget->isVisible()) shown = true;
        if (!shown) return;
        // Stopped before the signal is raised, so that a further tick during the shutdown cannot
        // raise it again.
        timer->stop();
        std::raise(SIGTERM);
      });
      timer->start(20);
    });
    char name[] = "rurariredeva";
    char* argv[] = {name, nullptr};
    // QTEST_MAIN has already made the QApplication, and a process may hold only one, hence false.
    QCOMPARE(RunRurariredeva(1, argv, {}, false), 0);
    // Without this check, a run that returned 0 before showing a window would pass too.
    QVERIFY(shown);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_rurariredeva_test.moc"
