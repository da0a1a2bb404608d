// The language tools as the program's start-up makes them: the main window's
// joining command runs the progress window over the active source pane, its
// unit-converter command shows the converter, the inflection viewer, the
// unit-conversion list and the about box open from their commands, and the
// frequency analysis is made in test builds only.
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QTest>
#include <memory>

#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "shared-ui/model/startup_table.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/main_window.h"
#include "shared-ui/about_box.h"
#include "shared-ui/unit_conversion_list_dialog.h"
#include "translator/inflection_viewer_window.h"
#include "translator/model/tarvik_startup.h"
#include "translator/translation_window.h"
#include "translator/unit_converter_window.h"

using namespace vrk;

namespace {

// Answers Yes to every question.
class YesToAll final : public QuestionDialog {
 public:
  // Ignores the question and its options, counts the call and answers at once, so a command that
  // asks first goes on without a box that waits for a user.
  int Ask(DialogOwner, std::u16string_view, bool, bool, int, int) override {
    ++asked;
    return kModalYes;
  }
  void Close() override {}
  int asked = 0;
};

}  // namespace

class LanguageToolsEntriesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test, so asked starts from 0 in a new YesToAll every time.
  void init() {
    testing::StartUiTestProgram(1);
    questions_ = std::make_shared<YesToAll>();
    InstallQuestionDialog(questions_);
    InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
  }
  // Runs after each test, a failed one included. Two tests install a changed edition record, and
  // without the last line it would stay in force for the tests after them.
  void cleanup() {
    InstallQuestionDialog(nullptr);
    InstallThreadSynchronizer(nullptr);
    SetAppConst(ThisEditionConst());
  }

  // Both windows come from the start-up table. TfrmPisownia has to exist before the command is
  // triggered, as it is the progress window that does the joining.
  void joiningFromTheToolsMenu() {
    StartupContext context;
    auto* main = Make<TfrmMain>(context, "TfrmMain");
    QVERIFY(context.Create(TarvikStartupTable(), "TfrmPisownia") != nullptr);
    main->show();
    TfraTranslationWindow* window = main->ActiveWindow();
    QVERIFY(window != nullptr);
    window->Editor(kSourcePane)->SetText(u"a line of words\rgoing on here");
    QAction* join = main->Action("mniNarzedziaUsunZnaki");
    QVERIFY(join->isEnabled());
    join->trigger();
    QCOMPARE(questions_->asked, 1);  // question 109 first
    // The break at position 15 becomes one space, so the two lines turn into one of the same
    // length.
    QCOMPARE(QString::fromStdU16String(window->Editor(kSourcePane)->Text()),
             QStringLiteral("a line of words going on here"));
    context.DestroyAll();
  }

  // The converter is checked after trigger() has returned and no timer closes it, so this command
  // must show its window without waiting in a modal loop.
  void converterFromTheHelpMenu() {
    StartupContext context;
    auto* main = Make<TfrmMain>(context, "TfrmMain");
    auto* converter = Make<TfrmKonwJedn>(context, "TfrmKonwJedn");
    QAction* show = main->Action("mniKonwerterJedn");
    QVERIFY(show->isEnabled());
    show->trigger();
    QVERIFY(converter->isVisible());
    context.DestroyAll();
  }

  void inflectionViewerConversionListAndAboutBoxFromTheirCommands() {
    // An edition with the inflection viewer.
    TVRKAppConst record = ThisEditionConst();
    // The record is a copy, so setting bit 3 changes nothing until SetAppConst installs it. That
    // happens before any window is created, so that they are made under this edition.
    record.EditionFeatures.set(3);
    SetAppConst(record);
    StartupContext context;
    auto* main = Make<TfrmMain>(context, "TfrmMain");
    auto* inflection = Make<TfrmOdmieniacz>(context, "TfrmOdmieniacz");
    auto* conversions = Make<TfrmKonwersjaLista>(context, "TfrmKonwersjaLista");
    main->show();
    QAction* odmieniacz = main->Action("mniPomocOdmieniacz");
    QVERIFY(odmieniacz->isEnabled());
    odmieniacz->trigger();
    QVERIFY(inflection->isVisible());

    QAction* list = main->Action("actKonwersjaPodczasTlumaczenia");
    QVERIFY(list->isEnabled());
    bool shown = false;
    // The command opens the dialog modally and trigger() returns only when it is closed. The timer
    // therefore has to be set first: it fires inside the dialog's own event loop, notes which
    // widget is modal and rejects the dialog. Without it the test would hang.
    QTimer::singleShot(0, conversions, [&] {
      shown = QApplication::activeModalWidget() == conversions;
      conversions->reject();
    });
    list->trigger();
    QVERIFY(shown);

    auto* about = Make<TfrmInfo>(context, "TfrmInfo");
    QAction* information = main->Action("mniPomocInformacje");
    QVERIFY(information->isEnabled());
    // Cleared because the flag is used twice; the true left by the conversion list would otherwise
    // pass for the about box.
    shown = false;
    QTimer::singleShot(0, about, [&] {
      shown = QApplication::activeModalWidget() == about;
      about->reject();
    });
    information->trigger();
    QVERIFY(shown);
    context.DestroyAll();
  }

  // The same name is asked for under two edition records: Create gives null under the one init
  // leaves, and an object once TestBuild is set.
  void frequencyAnalysisInTestBuildsOnly() {
    {
      StartupContext context;
      QVERIFY(context.Create(TarvikStartupTable(), "TfrmFrekwencja") == nullptr);
    }
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    SetAppConst(record);
    StartupContext context;
    QVERIFY(context.Create(TarvikStartupTable(), "TfrmFrekwencja") != nullptr);
    context.DestroyAll();
  }

 private:
  // T must be the class that the table makes for this name: Create's own result is dropped and the
  // object is looked up again by name, as a T.
  template <class T>
  static T* Make(StartupContext& context, const char* name) {
    context.Create(TarvikStartupTable(), name);
    return FindStartupObject<T>(context, name);
  }

  std::shared_ptr<YesToAll> questions_;
};

// Supplies main() with a QApplication. The moc include below is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(LanguageToolsEntriesTest)
#include "language_tools_entries_test.moc"
