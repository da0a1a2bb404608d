// Translation runs in the main window, offscreen, over a small English-Polish
// dictionary: the translation equals the plain translation thread's
// paragraph for paragraph, with its breaks, and the maps point at the
// translated sentences and words; the source copies with their maps; a
// failing run's message; pauses with a scripted pause box; F12 and the stop
// question; the direction question; keeping the translation; a translated
// word's alternatives after the run; the clipboard
// translated in append mode and in a new tab; a run that translates
// nothing; the display at the end of a run.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/testing/utterance_builder.h"
#include "engine/sentence/translation_thread.h"
#include "engine/sentence/word_base.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/main_window.h"
#include "translator/translator_thread.h"
#include "run_test_support.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

constexpr int kEnglishPolish = 1;

std::u16string Interface(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

// One text translated by the plain translation thread, as `vrk translate`
// translates a line.
class ReferenceThread final : public TCustomTransThreadPlain {
 public:
  std::u16string Input;

 protected:
  void Starting() override {}
  void Prepare() override {}
  void BeforeInput() override {}
  void TranslateInput() override {
    InputWideText = Input;
    InputText = WideToAnsiText(InputWideText, SourceLanguage);
    TranslateText();
  }
  void AfterInput() override {}
  void Closing() override {}
  void Closed() override {}
  void Failed() override {}
  void ReportWord() override {}
};

std::u16string Reference(const std::u16string& paragraph) {
  ReferenceThread thread;
  thread.SetDirection(kEnglishPolish);
  thread.UseSynchronize = false;
  thread.ReportWords = false;
  thread.Input = paragraph;
  thread.Start();
  thread.WaitFor();
  return thread.OutputWideText;
}

// The reference translation of a text, paragraph by paragraph (CR between).
std::u16string ReferenceOfParagraphs(const std::u16string& text) {
  std::u16string result;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u'\r', start);
    result += Reference(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
    if (end == std::u16string::npos) return result;
    result += u'\r';
    start = end + 1;
  }
}

// A run whose paragraph fails: the second (a failure of the engine) or the
// first (out of memory).
class FailingRun final : public TTranslatorThread {
 public:
  explicit FailingRun(bool outOfMemory) : outOfMemory_(outOfMemory) {}

 protected:
  void BeforeParagraph() override {
    if (outOfMemory_) throw std::bad_alloc();
    if (++paragraphs_ == 2) throw std::runtime_error("a failing pass");
  }

 private:
  bool outOfMemory_;
  int paragraphs_ = 0;
};

// The pause box as a script: each pause is counted and answered later from
// the event loop (continue, or stop at the pause given).
class ScriptedPauseBox final : public TranslatorRunDialogs {
 public:
  int shown = 0;
  int hidden = 0;
  int stopAt = -1;  // the pause (1-based) at which the box's stop is pressed
  std::function<void(TTranslatorThread&)> atPause;

  void ShowPauseBox(TTranslatorThread& thread) override {
    ++shown;
    TTranslatorThread* run = &thread;
    const int pause = shown;
    QTimer::singleShot(10, [this, run, pause] {
      if (atPause) return atPause(*run);
      if (pause == stopAt)
        run->Terminate();
      else
        run->ContinueRun.Set(true);
    });
  }
  void HideRunDialogs() override { ++hidden; }
};

// The manual-choice dialog as a script: the last alternative of every word
// asked about, or Ignore (stop requested) for all.
class ScriptedManualChoice final : public TranslatorRunDialogs {
 public:
  bool ignore = false;
  std::vector<std::string> chosen;  // the chosen alternatives' output texts

  void ShowPauseBox(TTranslatorThread& thread) override { thread.ContinueRun.Set(true); }
  void HideRunDialogs() override {}
  bool ShowManualChoice(TTranslatorThread& thread) override {
    TCustomWypSlowo& word = *thread.CurrentWord;
    const int last = word.AlternativeCount() - 1;
    TTranslatorThread* run = &thread;
    if (ignore) {
      QTimer::singleShot(5, [run] { run->StopRequested.Set(true); });
    } else {
      chosen.push_back(word.OutputText(last));
      QTimer::singleShot(5, [run, last] { run->ChosenAlternative.Set(last); });
    }
    return true;
  }
};

}  // namespace

class TranslationRunTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;
  std::unique_ptr<TfrmMain> main_;

  TfraTranslationWindow& Window() { return *main_->ActiveWindow(); }
  RichEdit& Source() { return *Window().Editor(kSourcePane); }
  RichEdit& Target() { return *Window().Editor(kTranslationPane); }

  // Runs an action and waits until its run (when one started) has ended.
  bool RunAndWait(const char* action) { return testing::TriggerAndWaitForRun(*main_, action); }

  int Asked(int textNumber) const {
    int count = 0;
    for (const auto& question : questions_->questions) count += question.text == Interface(textNumber);
    return count;
  }

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram(1);
    testing::UseEnglishPolishRunDictionary(
        fs::path(VRK_TEST_TMP) / "run-dictionaries",
        {"the_#56 ten *52", "a_#56 jeden *53, jakiś *52", "and_#52 i, oraz, a", "cat_#1 kot *10", "dog_#1 pies *10",
         "house_#1 dom *11, budynek *11", "sleep_#8 spać *8 #1 sen *11", "big_#4 duży *5, wielki *5",
         "red_#4 czerwony *5", "go_#8 iść *8, pójść *9"});
  }

  void init() {
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    testing::InstallRunServices(questions_);
    main_ = std::make_unique<TfrmMain>();
    main_->show();
    QVERIFY(main_->ActiveWindow());
    if (Window().Pair() != kEnglishPolish) main_->ChangePair(kEnglishPolish);
  }

  void cleanup() {
    main_.reset();
    testing::RemoveRunServices();
  }

  void translatesParagraphForParagraphAsThePlainThreadDoes() {
    const std::u16string text = u"The cat sleeps. A big dog goes.\r\rThe red house\r\rand a zorblax 日本.";
    Source().SetText(text);
    QVERIFY(RunAndWait("actTlumacz"));
    QCOMPARE(QString::fromStdU16String(Target().Text()), QString::fromStdU16String(ReferenceOfParagraphs(text)));
    QCOMPARE(main_->LastRunError(), 0);
    QCOMPARE(Asked(113), 0);  // a run to its end says nothing
    // Letters no code page of the engine holds come through as they were.
    QVERIFY(Target().Text().find(u"日本") != std::u16string::npos);

    // One sentence per utterance on both sides, and every word of the
    // translation's map covers the word it translates.
    const TSledzOkno& sourceMap = Window().Pane(kSourcePane).Map;
    const TSledzOkno& targetMap = Window().Pane(kTranslationPane).Map;
    QCOMPARE(sourceMap.Sentences().size(), targetMap.Sentences().size());
    QCOMPARE(sourceMap.Sentences().size(), std::size_t{4});
    QCOMPARE(targetMap.TextLength(), Target().TextLength());
    QCOMPARE(sourceMap.TextLength(), Source().TextLength());
    const std::u16string translation = Target().Text();
    const auto covered = [](const std::u16string& pane, const TSledzZdanie& sentence, const TSledzSlowo& word) {
      return pane.substr(sentence.Start + word.Start, word.End - word.Start);
    };
    const TSledzZdanie& second = sourceMap.Sentences()[1];
    QCOMPARE(QString::fromStdU16String(text.substr(second.Start, second.End - second.Start)),
             QStringLiteral(" A big dog goes."));
    bool sawDog = false;
    for (std::size_t s = 0; s < targetMap.Sentences().size(); ++s) {
      const TSledzZdanie& source = sourceMap.Sentences()[s];
      const TSledzZdanie& target = targetMap.Sentences()[s];
      QCOMPARE(source.Words.size(), target.Words.size());
      for (std::size_t w = 0; w < target.Words.size(); ++w) {
        const std::u16string sourceWord = covered(text, source, source.Words[w]);
        // (The map keeps engine text: letters outside its code page are lost there.)
        QCOMPARE(QString::fromStdString(EngineToUtf8(target.Words[w].SourceText)),
                 QString::fromStdString(EngineToUtf8(WideToTextForLanguage(sourceWord, kLangEnglish))));
        if (sourceWord == u"dog") {
          // A form of "pies", as the sentence inflects it.
          sawDog = true;
          const QString form = QString::fromStdU16String(covered(translation, target, target.Words[w]));
          QVERIFY2(form == QStringLiteral("pies") || form == QStringLiteral("psa"), qPrintable(form));
        }
      }
    }
    QVERIFY(sawDog);
  }

  void aFailingRunShowsItsMessageAndKeepsWhatItWrote() {
    struct Case {
      bool outOfMemory;
      int message;
      int errorKind;
    } const cases[] = {{false, 129, 2}, {true, 128, 1}};
    for (const Case& c : cases) {
      questions_->questions.clear();
      main_->makeTranslatorThread = [c] { return std::make_unique<FailingRun>(c.outOfMemory); };
      Source().SetText(u"The cat.\rThe dog.");
      QVERIFY(RunAndWait("actTlumacz"));
      QCOMPARE(main_->LastRunError(), c.errorKind);
      QCOMPARE(Asked(c.message), 1);
      QCOMPARE(Asked(113), 0);
      QCOMPARE(QString::fromStdU16String(Target().Text()),
               c.outOfMemory ? QString() : QString::fromStdU16String(Reference(u"The cat.") + u"\r"));
      QVERIFY(!main_->CurrentTranslatorThread());
      QVERIFY(main_->Action("actTlumaczOdKursora")->isEnabled());
    }
  }

  void copiesTheSourceAndKeepsTheMapOnTheTranslatedWords() {
    const std::u16string source = u"The cat.\rThe dog.";
    const std::u16string cat = Reference(u"The cat.");
    const std::u16string dog = Reference(u"The dog.");
    struct Case {
      int mode;
      std::u16string expected;
    } const cases[] = {
        {1, source + u"\r" + cat + u"\r" + dog},
        {2, cat + u"\r" + dog + u"\r" + source},
        {3, u"The cat.\r" + cat + u"\rThe dog.\r" + dog},
    };
    for (const Case& c : cases) {
      Settings().KopiujTekstZrodlowy = c.mode;
      Source().SetText(source);
      QVERIFY(RunAndWait("actTlumacz"));
      QCOMPARE(QString::fromStdU16String(Target().Text()), QString::fromStdU16String(c.expected));
      // The word under "pies" is still "dog".
      const std::u16string translation = Target().Text();
      const int at = static_cast<int>(translation.rfind(u"pies"));
      QVERIFY(at >= 0);
      const TSledzSlowo& word = Window().Pane(kTranslationPane).Map.WordAt(at + 1);
      QCOMPARE(QString::fromStdString(word.SourceText), QStringLiteral("dog"));
      QCOMPARE(Window().Pane(kTranslationPane).Map.TextLength(), Target().TextLength());
    }
  }

  void pausesAfterEachSentenceButNotInTheLastParagraph() {
    ScriptedPauseBox box;
    main_->SetRunDialogs(&box);
    struct Case {
      std::u16string text;
      int mode;
      int pauses;
    } const cases[] = {
        {u"The cat. The dog.\rThe house. The dog.", 1, 2},
        {u"The cat. The dog. The house.", 1, 0},
        {u"The cat. The dog.\rThe house.\rThe dog.", 2, 2},
    };
    for (const Case& c : cases) {
      box.shown = box.hidden = 0;
      Source().SetText(c.text);
      QVERIFY(RunAndWait(c.mode == 1 ? "actTlumaczPoZdaniu" : "actTlumaczPoAkapicie"));
      QCOMPARE(box.shown, c.pauses);
      QCOMPARE(box.hidden, 1);
      QCOMPARE(QString::fromStdU16String(Target().Text()), QString::fromStdU16String(ReferenceOfParagraphs(c.text)));
    }
    // While paused the editors are writable and the clock stands still.
    box.atPause = [this](TTranslatorThread& run) {
      QVERIFY(main_->Paused());
      QVERIFY(!Source().isReadOnly());
      const auto elapsed = main_->Clock().Elapsed;
      main_->TranslationClockTick();
      QCOMPARE(main_->Clock().Elapsed, elapsed);
      run.ContinueRun.Set(true);
    };
    box.shown = 0;
    Source().SetText(u"The cat.\rThe dog.");
    QVERIFY(RunAndWait("actTlumaczPoAkapicie"));
    QCOMPARE(box.shown, 1);
    QVERIFY(!main_->Paused());
    main_->SetRunDialogs(nullptr);
  }

  void aStopFromThePauseBoxKeepsTheTranslationSoFar() {
    ScriptedPauseBox box;
    box.stopAt = 1;
    main_->SetRunDialogs(&box);
    Source().SetText(u"The cat.\rThe dog.\rThe house.");
    QVERIFY(RunAndWait("actTlumaczPoAkapicie"));
    QCOMPARE(QString::fromStdU16String(Target().Text()), QString::fromStdU16String(Reference(u"The cat.") + u"\r"));
    QCOMPARE(box.hidden, 1);
    QCOMPARE(Asked(113), 1);
    main_->SetRunDialogs(nullptr);
  }

  void f12StopsAtOnceAndTheStopQuestionStopsQuietly() {
    ScriptedPauseBox box;
    main_->SetRunDialogs(&box);
    // F12 while the run waits in its pause: no question, then "interrupted".
    box.atPause = [this](TTranslatorThread&) { main_->Action("actTlumacz")->trigger(); };
    Source().SetText(u"The cat.\rThe dog.");
    QVERIFY(RunAndWait("actTlumaczPoAkapicie"));
    QCOMPARE(questions_->questions.size(), std::size_t{1});
    QCOMPARE(Asked(113), 1);

    // The stop question answered Yes: stopped without the message.
    questions_->questions.clear();
    questions_->answers = {kModalYes};
    box.atPause = [this](TTranslatorThread&) { QVERIFY(main_->StopRunningTranslation()); };
    QVERIFY(RunAndWait("actTlumaczPoAkapicie"));
    QCOMPARE(Asked(112), 1);
    QCOMPARE(Asked(113), 0);
    // Answered No, the run goes on to its end.
    questions_->questions.clear();
    questions_->answers = {kModalNo};
    box.atPause = [this](TTranslatorThread& run) {
      QVERIFY(!main_->StopRunningTranslation());
      run.ContinueRun.Set(true);
    };
    QVERIFY(RunAndWait("actTlumaczPoAkapicie"));
    QCOMPARE(QString::fromStdU16String(Target().Text()),
             QString::fromStdU16String(ReferenceOfParagraphs(u"The cat.\rThe dog.")));
    QCOMPARE(Asked(113), 0);
    main_->SetRunDialogs(nullptr);
  }

  void theManualModesAskPerWordAndUseTheChoice() {
    ScriptedManualChoice dialog;
    main_->SetRunDialogs(&dialog);
    const std::u16string text = u"The big house.";
    Settings().TrybPracy = 0;
    Source().SetText(text);
    QVERIFY(RunAndWait("actTlumacz"));
    const std::u16string automatic = Target().Text();
    QVERIFY(dialog.chosen.empty());  // mode 0 asks nothing

    Settings().TrybPracy = 3;
    QVERIFY(RunAndWait("actTlumacz"));
    QVERIFY(!dialog.chosen.empty());
    const std::u16string manual = Target().Text();
    for (const std::string& output : dialog.chosen)
      QVERIFY2(manual.find(Utf8ToUtf16(EngineToUtf8(output))) != std::u16string::npos, output.c_str());
    QVERIFY(manual != automatic);
    // Ignore keeps every word's own choice.
    dialog.chosen.clear();
    dialog.ignore = true;
    QVERIFY(RunAndWait("actTlumacz"));
    QCOMPARE(QString::fromStdU16String(Target().Text()), QString::fromStdU16String(automatic));
    Settings().TrybPracy = 0;
    main_->SetRunDialogs(nullptr);
  }

  void theModesThatShowTheEnginesViewWriteSourceOrWorkingTexts() {
    // The traces go before their words, counted from the utterance's start.
    testing_support::UtteranceBuilder<> b(kLangEnglish, kLangPolish);
    b.Add({{.text = "The"}, {.text = "cat"}, {.text = "sleeps"}});
    const int starts[] = {10, 14, 18};
    const char* traces[] = {" A ", "", " B  C "};
    for (int i = 0; i < 3; ++i) {
      b.Word(i).SourceStart = starts[i];
      b.Word(i).RuleTrace = traces[i];
    }
    QCOMPARE(QString::fromStdU16String(AnnotatedSource(b.Utterance(), u"The cat sleeps.", 10, kLangEnglish)),
             QStringLiteral(" A The cat  B  C sleeps."));

    struct Case {
      int mode;
      QString contains;
    } const cases[] = {{13, QStringLiteral("sleeps")}, {16, QStringLiteral("sleeps")}, {15, QStringLiteral("house")}};
    for (const Case& c : cases) {
      Settings().TrybPracy = c.mode;
      Source().SetText(c.mode == 15 ? u"The big house." : u"The cat sleeps.");
      // A test build's mode 15 only counts (test_build_run_test.cpp): this is a release build's.
      const TVRKAppConst saved = AppConst();
      TVRKAppConst release = saved;
      if (c.mode == 15) release.TestBuild = false;
      SetAppConst(release);
      const bool ended = RunAndWait("actTlumacz");
      SetAppConst(saved);
      QVERIFY(ended);
      const QString written = QString::fromStdU16String(Target().Text());
      QVERIFY2(written.contains(c.contains), qPrintable(written));
      QVERIFY2(!written.contains(QStringLiteral("kot")) && !written.contains(QStringLiteral("dom")),
               qPrintable(written));
    }
    Settings().TrybPracy = 0;
  }

  void theDirectionQuestionCancelledLeavesBothPanes() {
    Settings().SprawdzajKierunekTekstu = true;
    // More than ten of the frequent Polish words.
    Source().SetText(u"nie jest tak że się nie da, nie jest tak że się nie da, nie jest tak że się nie da");
    Target().SetText(u"kept");
    questions_->answers = {kModalCancel};
    QVERIFY(RunAndWait("actTlumacz"));
    QCOMPARE(Asked(145), 1);
    QCOMPARE(QString::fromStdU16String(Target().Text()), QStringLiteral("kept"));
    QCOMPARE(Window().Pair(), kEnglishPolish);
    QVERIFY(!main_->Running());
  }

  void keepingTheTranslationAppendsTheNextRun() {
    Settings().ZachowujPrzeklad = true;
    Source().SetText(u"The cat.");
    QVERIFY(RunAndWait("actTlumacz"));
    Source().SetText(u"The dog.");
    QVERIFY(RunAndWait("actTlumacz"));
    QCOMPARE(QString::fromStdU16String(Target().Text()),
             QString::fromStdU16String(Reference(u"The cat.") + Reference(u"The dog.")));
    QCOMPARE(Window().Pane(kTranslationPane).Map.Sentences().size(), std::size_t{2});
  }

  void afterARunATranslatedWordOffersItsAlternativesInPlace() {
    Source().SetText(u"The big house.");
    QVERIFY(RunAndWait("actTlumacz"));
    const std::u16string before = Target().Text();
    const std::size_t at = before.find(u"dom");
    QVERIFY2(at != std::u16string::npos, qPrintable(QString::fromStdU16String(before)));
    QTextCursor cursor(Target().document());
    cursor.setPosition(static_cast<int>(at) + 1);
    Window().TranslationPaneRightPress(Target().cursorRect(cursor).center());
    QStringList built;
    for (QAction* action : Window().pmnZnaczenia->actions()) {
      if (action == Window().pmiPrzerwa) break;
      built << action->text();
    }
    QCOMPARE(built, (QStringList{QStringLiteral("house"), QStringLiteral("dom"), QStringLiteral("budynek")}));
    Window().pmnZnaczenia->actions()[2]->trigger();
    std::u16string expected = before;
    expected.replace(at, 3, u"budynek");
    QCOMPARE(QString::fromStdU16String(Target().Text()), QString::fromStdU16String(expected));
  }

  void theClipboardTranslatedTwiceInAppendModeAndInANewTab() {
    Source().SetText(u"");
    QGuiApplication::clipboard()->setText(QStringLiteral("The cat."));
    QVERIFY(RunAndWait("mniTlumaczSchowekDolacz"));
    QGuiApplication::clipboard()->setText(QStringLiteral("The dog."));
    QVERIFY(RunAndWait("mniTlumaczSchowekDolacz"));
    QCOMPARE(QString::fromStdU16String(Source().Text()), QStringLiteral("The cat.The dog."));
    QCOMPARE(QString::fromStdU16String(Target().Text()),
             QString::fromStdU16String(Reference(u"The cat.") + Reference(u"The dog.")));
    const int tabs = main_->TabCount();
    QVERIFY(RunAndWait("mniTlumaczSchowekNowy"));
    QCOMPARE(main_->TabCount(), tabs + 1);
    QCOMPARE(QString::fromStdU16String(Target().Text()), QString::fromStdU16String(Reference(u"The dog.")));
  }

  void anEmptyTextStillSavesBothTemporaryCopies() {
    Settings().ZapisujPlikiTymczasowe = true;
    const std::string top = Window().TemporaryPaneFile(true);
    const std::string bottom = Window().TemporaryPaneFile(false);
    fs::remove(top);
    fs::remove(bottom);
    Source().SetText(u"");
    QVERIFY(RunAndWait("actTlumacz"));
    QVERIFY(fs::exists(top));
    QVERIFY(fs::exists(bottom));
    QCOMPARE(main_->LastRunError(), 0);
    QVERIFY(questions_->questions.empty());
    // A text's copies hold the panes as they were at the run's start and end.
    Source().SetText(u"The cat.");
    QVERIFY(RunAndWait("actTlumacz"));
    RichEdit copy;
    std::ifstream in(bottom, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), {});
    QVERIFY(copy.LoadRtf(rtf));
    QCOMPARE(QString::fromStdU16String(copy.Text()), QString::fromStdU16String(Reference(u"The cat.")));
  }

  void toTheCursorAtTheStartTranslatesNothingAndSaysNothing() {
    Source().SetText(u"The cat.");
    Source().SetSelStart(0);
    QVERIFY(RunAndWait("actTlumaczDoKursora"));
    QCOMPARE(Target().TextLength(), 0);
    QVERIFY(questions_->questions.empty());
    // The display at the end: the bar full, the caption without a per cent.
    QCOMPARE(main_->ProgressBarPanel()->Position(), main_->ProgressBarPanel()->Maximum());
    QVERIFY(!main_->windowTitle().startsWith(QLatin1Char('[')));
    QVERIFY(main_->Action("actTlumaczZaznaczenie")->isEnabled() ||
            Source().SelLength() == 0);  // enabled by the selection alone
  }

  // On a display: VRK_RUN_SCREENSHOT=F.png writes the screen in the middle
  // of a run paused after its first paragraph (F-paused.png) and after it.
  void lookAtTheWindow() {
    const QByteArray file = qgetenv("VRK_RUN_SCREENSHOT");
    if (file.isEmpty()) QSKIP("no screenshot asked for");
    const QString base = QString::fromLocal8Bit(file);
    Settings().PaskiStanu = true;
    Window().ApplyBars();
    ScriptedPauseBox box;
    box.atPause = [base](TTranslatorThread& run) {
      QTest::qWait(1500);  // a tick or two of the clock
      QGuiApplication::primaryScreen()->grabWindow(0).save(
          QString(base).replace(QStringLiteral(".png"), QStringLiteral("-paused.png")));
      run.ContinueRun.Set(true);
    };
    main_->SetRunDialogs(&box);
    Source().SetText(u"The big cat sleeps in the red house.\rThe dog goes home. A zorblax sleeps.\r\rThe end.");
    QVERIFY(RunAndWait("actTlumaczPoAkapicie"));
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(base);
    main_->SetRunDialogs(nullptr);
  }
};

QTEST_MAIN(TranslationRunTest)
#include "translation_run_test.moc"
