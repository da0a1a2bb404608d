// The dictation window over a scripted recogniser: the path without a
// recogniser (text 2181, no page buttons), recognised sentences appended and
// capitalised, "Clear last" and "Clear all", the settings-page buttons of
// the supported pages only, translations that each cover what was dictated
// since the last complete one, and a close during a run.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/foundations/interface_texts.h"
#include "shared-ui/model/speech_objects.h"
#include "shared-ui/model/tests/speech_fakes.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/speech_recognition_dialog.h"
#include "translator/translator_thread.h"

using namespace vrk;

namespace {

// Expected texts are fetched by number in the current interface language, so the tests check which
// message is shown and not how it is worded.
QString Interface(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

// A run that notes the range it was given and translates nothing; `during`
// runs on the UI thread in the middle of it.
class RecordingThread final : public TTranslatorThread {
 public:
  // The vector is held by reference and must outlive the thread. `during` may be left empty.
  explicit RecordingThread(std::vector<std::pair<int, int>>& ranges, std::function<void()> during = {})
      : ranges_(ranges), during_(std::move(during)) {}

 protected:
  void TranslateInput() override {
    // Synchronize runs the block on the UI thread while the worker waits, so the test can read the
    // vector there without a lock, and `during_` may touch widgets.
    Synchronize([this] {
      ranges_.emplace_back(RunStart, RunEnd);
      if (during_) during_();
    });
  }

 private:
  // Belongs to the test, so the noted ranges are still there after the window has destroyed the
  // thread.
  std::vector<std::pair<int, int>>& ranges_;
  std::function<void()> during_;
};

}  // namespace

// The recogniser is a fake that works on script_: a test sets what the fake offers, fires its
// events by hand and reads its counters afterwards.
class SpeechRecognitionDialogTest : public QObject {
  Q_OBJECT

  testing::ScriptedDictation script_;

  // Call it after the script has been filled and before the window is made. There is no speech
  // object here, only dictation.
  void Install() {
    InstallSpeechObjects(nullptr, std::make_unique<TCzytanie>(std::make_unique<testing::FakeDictationEngine>(script_)));
  }
  // Fires the recogniser's event directly, so Install() and a window must come first. Dictation
  // need not be started: some tests dictate without the start button.
  void Hear(const std::u16string& text, bool falseRecognition = false) {
    script_.events.OnRecognition(text, falseRecognition);
  }

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram();
    Settings().SetInterfaceLanguage(1);
    InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
  }
  // A fresh script sets the counters back to zero and drops the event handlers of the test before.
  void init() { script_ = {}; }
  void cleanup() { InstallSpeechObjects(nullptr, nullptr); }

  void WithoutARecogniserDictationStaysOffWithTheInitialisationError() {
    // No engine at all, as on a machine without a recogniser: the start button must keep its start
    // text and the error must be shown.
    InstallSpeechObjects(nullptr, std::make_unique<TCzytanie>(nullptr));
    TfrmSpeechRecognitionDialog window;
    window.ShowForDirection(1);
    window.btnStart->click();
    QVERIFY(!window.Dictating());
    QCOMPARE(window.lblInfo->text(), Interface(2181));
    QCOMPARE(window.btnStart->text(), Interface(2163));
    for (QPushButton* button : window.pageButtons) QVERIFY(button->isHidden());
  }

  void RecognisedSentencesAreAppendedCapitalised() {
    Install();
    TfrmSpeechRecognitionDialog window;
    window.ShowForDirection(1);
    window.btnStart->click();
    QVERIFY(window.Dictating());
    QCOMPARE(window.btnStart->text(), Interface(2164));
    Hear(u"hello world");
    // An empty recognition changes only the message. A doubtful one, like "mumble" below, is still
    // appended, with a message of its own.
    Hear(u"", false);
    QCOMPARE(window.lblInfo->text(), Interface(2188));
    Hear(u"mumble", true);
    QCOMPARE(window.lblInfo->text(), Interface(2189));
    // Each sentence gets a capital, a full stop and a blank: "hello world" becomes "Hello world.
    // ".
    QCOMPARE(window.redInput->Text(), std::u16string(u"Hello world. Mumble. "));
    script_.events.OnInterference(4);
    QCOMPARE(window.lblInfo->text(), Interface(2185));
    script_.events.OnAudioLevel(37);
    QCOMPARE(window.prbVolume->value(), 37);

    window.btnUsunOstatnie->click();
    QCOMPARE(window.redInput->Text(), std::u16string(u"Hello world. "));
    window.btnCzysc->click();
    // "Clear last" after "Clear all" finds nothing to remove and must leave the text empty.
    window.btnUsunOstatnie->click();
    QCOMPARE(window.redInput->Text(), std::u16string(u""));
    window.btnStart->click();
    QVERIFY(!window.Dictating());
    QCOMPARE(script_.stops, 1);
  }

  void OnlyTheSupportedPagesHaveButtons() {
    script_.pages = {"RecoProfileProperties", "AudioVolume"};
    Install();
    TfrmSpeechRecognitionDialog window;
    window.ShowForDirection(1);
    std::vector<int> shown;
    for (int kind = 0; kind < kRecogniserPageKinds; ++kind)
      if (!window.pageButtons[static_cast<std::size_t>(kind)]->isHidden()) shown.push_back(kind);
    // Only the buttons of the two scripted pages are shown, found by their place among the page
    // kinds.
    QCOMPARE(shown, (std::vector<int>{1, 6}));
    QPushButton& first = *window.pageButtons[1];
    QPushButton& second = *window.pageButtons[6];
    QCOMPARE(first.x(), 8);
    // The shown buttons close up: the second stands 8 pixels after the first, although the hidden
    // kinds 2 to 5 lie between them.
    QCOMPARE(second.x(), 8 + first.width() + 8);
    window.btnStart->click();
    second.click();
    QVERIFY(!window.Dictating());  // a settings page switches dictation off first
    QCOMPARE(script_.pagesShown, 1);
  }

  void EachTranslationCoversWhatWasDictatedSinceTheLastOne() {
    Install();
    TfrmSpeechRecognitionDialog window;
    std::vector<std::pair<int, int>> ranges;
    // The window makes its worker through this hook, so a recording thread can take the place of a
    // real translation.
    window.makeTranslatorThread = [&ranges] { return std::make_unique<RecordingThread>(ranges); };
    // Each run reports its progress where the program wants it.
    std::vector<int> maxima;
    window.connectReports = [&maxima](TTranslatorThread& run) {
      // The handler is set for each run anew, since each run is a new thread object.
      run.Reports.ProgressMax = [&maxima](int value) { maxima.push_back(value); };
    };
    window.ShowForDirection(1);
    Hear(u"one cat");
    Hear(u"two dogs");
    window.btnTlumacz->click();
    const int twoSentences = window.redInput->TextLength();
    Hear(u"three birds");
    window.btnTlumacz->click();
    // "One cat. " and "Two dogs. " have 9 and 10 characters, "Three birds. " has 13, so the ranges
    // are 0 to 19 and 19 to 32. The progress maximum is the end of the range, 32, not its length.
    QCOMPARE(ranges, (std::vector<std::pair<int, int>>{{0, twoSentences}, {twoSentences, window.redInput->TextLength()}}));
    QCOMPARE(maxima, (std::vector<int>{twoSentences, window.redInput->TextLength()}));
    QCOMPARE(window.TranslatedLength(), window.redInput->TextLength());
    QCOMPARE(window.btnTlumacz->text(), Interface(2167));
    QVERIFY(window.btnStart->isEnabled());
    window.btnCzysc->click();
    // The translated length is where the next run starts, so clearing the text has to set it back
    // to 0.
    QCOMPARE(window.TranslatedLength(), 0);
  }

  void ClosingDuringARunStopsItAndThenCloses() {
    Install();
    TfrmSpeechRecognitionDialog window;
    std::vector<std::pair<int, int>> ranges;
    window.makeTranslatorThread = [&] {
      // The close button is clicked on the UI thread while the worker waits inside its run, so the
      // window has to stop the run before it can hide.
      return std::make_unique<RecordingThread>(ranges, [&window] { window.btnClose->click(); });
    };
    window.ShowForDirection(1);
    window.btnStart->click();
    Hear(u"one");
    window.btnTlumacz->click();
    QVERIFY(window.isHidden());
    QVERIFY(!window.Busy());
    QVERIFY(!window.Dictating());
    QCOMPARE(window.TranslatedLength(), 0);  // the stopped run translated nothing for good
  }

  void AutomaticTranslationFollowsEachRecognisedSentence() {
    Install();
    TfrmSpeechRecognitionDialog window;
    std::vector<std::pair<int, int>> ranges;
    window.makeTranslatorThread = [&ranges] { return std::make_unique<RecordingThread>(ranges); };
    window.chbAutoTlumacz->setChecked(true);
    window.ShowForDirection(1);
    window.btnStart->click();
    Hear(u"first");
    Hear(u"wrong", true);
    Hear(u"second");
    // Three sentences were heard but only two runs started: a doubtful one starts none.
    QCOMPARE(ranges.size(), std::size_t{2});
    // The second run begins where the first ended, so it also covers "Wrong. ", which was appended
    // without a run of its own.
    QCOMPARE(ranges[1].first, ranges[0].second);
    QVERIFY(window.Dictating());  // dictation comes back after each run
  }
};

QTEST_MAIN(SpeechRecognitionDialogTest)
#include "speech_recognition_dialog_test.moc"
