// The main window's speech actions and its export to the word processor,
// offscreen: which actions are enabled by the active pane's language, the
// speech object's state and a running translation; reading all, the
// selection or from the caret; F5's read, pause and resume; the speech
// recognition command; an export twice into one word processor, a new one
// after the user closed it, and text 114 when none can be reached.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "platform/hosts/test_hosts/test_office_host.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/model/speech_objects.h"
#include "shared-ui/model/tests/speech_fakes.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/main_window.h"

using namespace vrk;

namespace {

// The pair number compared with Pair() and passed to ChangePair in init(). With it the source pane
// holds the English side, which the table of pane cases relies on.
constexpr int kEnglishPolish = 1;

// Gives the text in the language the settings hold at the moment of the call, as UTF-16, so it can
// be compared directly with the text of a recorded question.
std::u16string Interface(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

}  // namespace

class MainWindowSpeechTest : public QObject {
  Q_OBJECT

  testing::ScriptedSpeech script_;
  // Shared with the installed service, so a test can still read which questions the window asked
  // and clear the list between steps.
  std::shared_ptr<ScriptedQuestionDialog> questions_;
  // Made anew in init() and released in cleanup(), so no test sees a window that another one has
  // used.
  std::unique_ptr<TfrmMain> main_;
  int recognitions_ = 0;

  // Looks the active window up at each call, so the reference is good only while main_ lives.
  // init() has to create main_ before this or MakeSpeech is used.
  TfraTranslationWindow& Window() { return *main_->ActiveWindow(); }
  RichEdit& Source() { return *Window().Editor(kSourcePane); }
  bool Enabled(const char* action) { return main_->Action(action)->isEnabled(); }
  // The speech object over the script, its state followed by the window.
  void MakeSpeech(bool available) {
    // Emptied in place, because the engine built below records what it speaks in this same object
    // and the tests read it back from script_.spoken.
    script_ = {};
    script_.available = available;
    InstallSpeechObjects(std::make_unique<TGadanie>(std::make_unique<testing::FakeSpeechEngine>(script_)), nullptr);
    // The handler belongs to the speech object just installed, so it has to be set again after
    // each replacement. Without it the actions would not follow Speak, Pause and Stop.
    Speech()->OnStateChange = [this](TGadanie&) { main_->UpdateSpeechActions(); };
    // Installing an object is no state change that the handler could report, so the actions are
    // brought up to date by hand.
    main_->UpdateSpeechActions();
  }

 private slots:
  // Runs once before the first test, while init() and cleanup() run around each one.
  void initTestCase() { testing::StartUiTestProgram(1); }

  void init() {
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions_);
    // The services are installed before the window is built, and cleanup() takes the window away
    // before it removes them.
    InstallEditorServices(std::make_shared<QtEditorServices>());
    main_ = std::make_unique<TfrmMain>();
    main_->show();
    if (Window().Pair() != kEnglishPolish) main_->ChangePair(kEnglishPolish);
    recognitions_ = 0;
    // The command gets a counting handler in place of a real recogniser, so a test can tell that
    // the action reached it.
    main_->SetCommandHandler("actSpeechRecognition", [this] { ++recognitions_; });
    MakeSpeech(true);
  }

  void cleanup() {
    // The window goes first, while the speech objects, editor services and question dialog it
    // works with are still installed.
    main_.reset();
    InstallSpeechObjects(nullptr, nullptr);
    InstallEditorServices(nullptr);
    InstallQuestionDialog(nullptr);
  }

  void theActionsFollowThePaneAndTheSpeechState() {
    enum State { kIdle, kSpeaking, kPaused };
    struct Case {
      const char* name;
      int pane;
      bool available;
      State state;
      // read all, read, pause, stop, recognition
      bool expected[5];
    } const cases[] = {
        {"English, idle", kSourcePane, true, kIdle, {true, true, false, false, true}},
        {"English, speaking", kSourcePane, true, kSpeaking, {false, false, true, true, true}},
        {"English, paused", kSourcePane, true, kPaused, {false, true, false, true, true}},
        {"Polish pane", kTranslationPane, true, kIdle, {false, false, false, false, false}},
        {"no synthesiser", kSourcePane, false, kIdle, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
      MakeSpeech(c.available);
      Source().SetText(u"The cat sleeps. The dog goes.");
      Window().SetActivePane(c.pane);
      // MakeSpeech updated the actions before the pane was chosen. The idle rows cause no state
      // change afterwards, so the update is asked for here.
      main_->UpdateSpeechActions();
      // A paused state is reached through a spoken one, so the paused row runs both this line and
      // the next.
      if (c.state != kIdle) QVERIFY(Speech()->Speak(u"The cat.", nullptr));
      if (c.state == kPaused) QVERIFY(Speech()->Pause());
      // In the order of the expected array: the loop below pairs the two by index.
      const char* names[] = {"actGadajAll", "actGadaj", "actGadajPause", "actGadajStop", "actSpeechRecognition"};
      for (int i = 0; i < 5; ++i)
        QVERIFY2(Enabled(names[i]) == c.expected[i], qPrintable(QString::fromLatin1(c.name) + ": " + names[i]));
      // Ends the utterance and returns to the source pane, so that the next row starts from the
      // same place.
      Speech()->Stop();
      Window().SetActivePane(kSourcePane);
    }
  }

  void readingAllTheSelectionOrFromTheCaretAndF5() {
    Source().SetText(u"The cat sleeps. The dog goes.");
    // Start 4 and length 3 mark "cat". Reading all has to ignore this selection and speak the
    // whole text.
    Source().Select(4, 3);
    main_->Action("actGadajAll")->trigger();
    QCOMPARE(QString::fromStdU16String(script_.spoken.back().first), QStringLiteral("The cat sleeps. The dog goes."));
    QCOMPARE(Source().SelStart(), 0);  // read from the start
    Speech()->Stop();

    // Reading all moved the selection to the start, so the word is selected again for the command
    // that does respect it.
    Source().Select(4, 3);
    main_->Action("actGadaj")->trigger();
    QCOMPARE(QString::fromStdU16String(script_.spoken.back().first), QStringLiteral("cat"));
    Speech()->Stop();
    // Position 16 is the "T" of the second sentence: the first one with its full stop takes 0 to
    // 14 and the space 15. With nothing selected, reading runs from the caret to the end.
    Source().SetSelStart(16);
    main_->Action("actGadaj")->trigger();
    QCOMPARE(QString::fromStdU16String(script_.spoken.back().first), QStringLiteral("The dog goes."));
    // While it speaks F5 pauses; paused, F5 resumes; Shift+F5 stops.
    QVERIFY(Speech()->Speaking());
    QVERIFY(Enabled("actGadajPause") && !Enabled("actGadaj"));
    main_->Action("actGadajPause")->trigger();
    QVERIFY(Speech()->Paused());
    QVERIFY(Enabled("actGadaj") && !Enabled("actGadajPause"));
    // The same action that starts a reading continues a paused one, which is why it is enabled in
    // the paused state while reading all is not.
    main_->Action("actGadaj")->trigger();
    QVERIFY(!Speech()->Paused());
    main_->Action("actGadajStop")->trigger();
    QVERIFY(!Speech()->Speaking());
    QVERIFY(Enabled("actGadajAll"));

    main_->Action("actSpeechRecognition")->trigger();
    QCOMPARE(recognitions_, 1);
  }

  void exportsTwiceIntoOneWordProcessorAndANewOneAfterItWasClosed() {
    auto script = std::make_shared<TestHostScript>();
    auto processor = TestWordProcessor::Create(script);
    // The window makes its word processor through this factory, so the exports below land in the
    // test object, where the documents can be counted.
    main_->makeWordBasic = processor->Factory();
    Source().SetText(u"The cat sleeps.");
    main_->Action("actWordEksport")->trigger();
    // The first export had no selection and took the whole text; with a selection only the
    // selected part goes out.
    Source().Select(4, 3);
    main_->Action("actWordEksport")->trigger();
    // Two exports but one instance: the second reused the running processor and added a document
    // to it.
    QCOMPARE(processor->Instances(), 1);
    QCOMPARE(processor->Documents().size(), std::size_t{2});
    QCOMPARE(QString::fromStdU16String(processor->Documents()[0].text), QStringLiteral("The cat sleeps."));
    QCOMPARE(QString::fromStdU16String(processor->Documents()[1].text), QStringLiteral("cat"));
    QVERIFY(questions_->questions.empty());

    // The user closed it: the next export starts a new one.
    processor->Close();
    main_->Action("actWordEksport")->trigger();
    QCOMPARE(processor->Instances(), 2);
    QCOMPARE(processor->Documents().size(), std::size_t{3});
    // Instance numbers rise by one, so the third document lies in the processor started after the
    // close, not in the one that held the second.
    QCOMPARE(processor->Documents()[2].instance, processor->Documents()[1].instance + 1);
    QVERIFY(questions_->questions.empty());

    // None to reach, or an insert that fails: "Communication error !".
    struct Case {
      const char* call;
    } const failures[] = {{"WordBasic.Create"}, {"WordBasic.Insert"}};
    // Closing the processor first makes the export go through creation again, so a failing create
    // call is reached as well as a failing insert. The questions are cleared so that the count of
    // one belongs to this round.
    for (const Case& c : failures) {
      questions_->questions.clear();
      processor->Close();
      script->FailCall(c.call, HostErrorKind::kCallFailed);
      main_->Action("actWordEksport")->trigger();
      QCOMPARE(questions_->questions.size(), std::size_t{1});
      QCOMPARE(questions_->questions[0].text, Interface(114));
    }
  }
};

// Supplies main() with the application object. The moc file is included after it because a class
// with Q_OBJECT is declared in this source file itself.
QTEST_MAIN(MainWindowSpeechTest)
#include "main_window_speech_test.moc"
