// The switches that only a test build's translation runs honour, offscreen
// over a small English-Polish dictionary, each against a release build's
// run of the same text: the word markers of the test options, working mode
// 14's markers from the character tester, the counting runs with their
// report, the unknown-word counter, the printed codes, the phrase marks and
// the rule traces; and the test menu's two show items.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/testing/utterance_builder.h"
#include "engine/sentence/word_base.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/developer_test_dialogs.h"
#include "translator/main_window.h"
#include "translator/translator_thread.h"
#include "translator/unknown_words_dialog.h"
#include "run_test_support.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

// The pair that init() switches the window to, so that its runs use the English-Polish dictionary
// written in initTestCase().
constexpr int kEnglishPolish = 1;

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

// The edition record of the tests' runs: a test build or not, with its
// edition number and test feature 0.
void UseEdition(bool testBuild, int edition = kThisProductId, bool testFeature0 = false) {
  // The static is filled on the first call, which comes from init() after initTestCase() has run.
  // Later records start from that copy, not from the current AppConst(), so an edition or feature
  // set by one case does not leak into the next.
  static const TVRKAppConst fixture = AppConst();
  TVRKAppConst record = fixture;
  record.TestBuild = testBuild;
  record.Edition = edition;
  record.EditionTestFeatures.set(0, testFeature0);
  SetAppConst(record);
}

// A run whose engine leaves the rule trace " [T] " on every "cat".
class TracingRun final : public TTranslatorThread {
 protected:
  // The comparison is exact, so a "Cat" at the start of a sentence gets no trace.
  void Analysed(TCustomWypowiedzenie& utterance) override {
    for (const RunningWord& place : RunningWords(utterance))
      if (place.Word->Text == "cat") place.Word->RuleTrace = " [T] ";
  }
};

}  // namespace

class TestBuildRunTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;
  // The two dialogs are owned here and reach the main window as plain pointers. Members are
  // destroyed in reverse order, so with main_ declared after them the window goes first.
  std::unique_ptr<TfrmTesty> options_;
  std::unique_ptr<TfrmTester> tester_;
  std::unique_ptr<TfrmMain> main_;

  // Dereferences without a check; init() has verified that there is an active window. The three
  // accessors look the window up afresh on each call.
  TfraTranslationWindow& Window() { return *main_->ActiveWindow(); }
  RichEdit& Source() { return *Window().Editor(kSourcePane); }
  RichEdit& Target() { return *Window().Editor(kTranslationPane); }

  bool RunAndWait() { return testing::TriggerAndWaitForRun(*main_, "actTlumacz"); }

  // The translation of a text in a release build's run (mode 0, no switches).
  std::u16string ReleaseTranslation(const std::u16string& text) {
    // Changes the edition and the working mode for one run and puts both back. TestFlags, the
    // phrase setting and the dialogs' fields stay as the caller set them, so a clean result also
    // shows that a release build ignores them. The run overwrites both panes: read Target() before
    // calling this, and expect the given text to remain in Source() afterwards.
    const TVRKAppConst saved = AppConst();
    const std::uint8_t mode = Settings().TrybPracy;
    UseEdition(false);
    Settings().TrybPracy = 0;
    Source().SetText(text);
    RunAndWait();
    SetAppConst(saved);
    Settings().TrybPracy = mode;
    return Target().Text();
  }

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram(1);
    // The cases look for "kot", "pies" and "dom" in the output, so these entries must stay.
    // "zorblax" and "Blorf" must stay out, since they serve as the unknown words, and "ice cream"
    // is the two-word entry behind the phrase marks.
    testing::UseEnglishPolishRunDictionary(
        fs::path(VRK_TEST_TMP) / "test-build-run-dictionaries",
        {"the_#56 ten *52", "a_#56 jeden *53, jakiś *52", "cat_#1 kot *10", "dog_#1 pies *10",
         "house_#1 dom *11, budynek *11", "sleep_#8 spać *8 #1 sen *11", "ice cream_#1 lody *15"});
  }

  void init() {
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    testing::InstallRunServices(questions_);
    // Settings() is shared by the whole program, so what an earlier case switched on is cleared
    // before the windows are made.
    Settings().TrybPracy = 0;
    Settings().TestFlags = 0;
    Settings().TestowePokazZwroty = false;
    UseEdition(true);
    options_ = std::make_unique<TfrmTesty>();
    tester_ = std::make_unique<TfrmTester>();
    // The main window asks for its dialogs by name and gets the fixture's own objects, so a case
    // can fill in their fields before a run or press their buttons during one. Other names give
    // null.
    main_ = std::make_unique<TfrmMain>([this](std::string_view name) -> QObject* {
      if (name == "TfrmTesty") return options_.get();
      if (name == "TfrmTester") return tester_.get();
      return nullptr;
    });
    main_->show();
    QVERIFY(main_->ActiveWindow());
    if (Window().Pair() != kEnglishPolish) main_->ChangePair(kEnglishPolish);
  }

  void cleanup() {
    // The window goes before the dialogs, because its lookup function hands out pointers to them.
    main_.reset();
    tester_.reset();
    options_.reset();
    UseEdition(true);
    Settings().TrybPracy = 0;
    Settings().TestFlags = 0;
    testing::RemoveRunServices();
  }

  void theWordHelpersOfTestRuns() {
    testing_support::UtteranceBuilder<> b(kLangEnglish, kLangPolish);
    b.Add({{.text = "zorb"}, {.text = "Zorb"}});
    TCustomWypSlowo& word = b.Word(0);
    // Each row sets the word's unknown flag and trace bits. Bit 4 gives "P", and bits 1 and 2 give
    // "O"; 5 is 4 + 1 and yields just "P", so "P" takes precedence over "O". The unknown marker
    // comes first, as in "UO". Without a test build the trace markers drop out but "U" stays:
    // {true, 4, false} gives "U".
    struct Marked {
      bool unknown;
      std::uint8_t trace;
      bool testBuild;
      const char* expected;
    } const marked[] = {
        {false, 0, true, ""},    {true, 0, true, "U"},    {false, 4, true, "P"},   {false, 5, true, "P"},
        {false, 1, true, "O"},   {true, 2, true, "UO"},   {true, 4, false, "U"},   {false, 1, false, ""},
    };
    for (const Marked& c : marked) {
      word.NotInDictionary = c.unknown ? 1 : 0;
      word.TestTrace = c.trace;
      QCOMPARE(QString::fromStdString(WordTestMarkers(word, "U", "P", "O", c.testBuild)),
               QString::fromUtf8(c.expected));
    }

    // Counted words: a capitalisation mark, an upper-case start, the rest.
    QCOMPARE(FrequencyTable(b.Word(0)), 2);
    QCOMPARE(FrequencyTable(b.Word(1)), 1);
    // The mark outranks the spelling: the word is still "zorb", yet it moves from table 2 to table
    // 0.
    b.Word(0).AllCapitals = 1;
    QCOMPARE(FrequencyTable(b.Word(0)), 0);

    // The printed codes: "{...}" bold, "<...>" italic, nested ones both.
    const std::vector<CodeRun> runs = CodeRuns(u"a {b <c> d} <e>f");
    const std::vector<CodeRun> expected = {{u"a ", false, false}, {u"{b ", true, false}, {u"<c>", true, true},
                                           {u" d}", true, false}, {u" ", false, false},  {u"<e>", false, true},
                                           {u"f", false, false}};
    // The sizes are compared first because the loop indexes expected by the position in runs; a
    // failed QCOMPARE leaves the function.
    QCOMPARE(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) QVERIFY2(runs[i] == expected[i], qPrintable(Q(runs[i].Text)));
  }

  void theTestOptionsMarkUnknownWordsOnlyInATestBuild() {
    options_->edtNieznane->setText(QStringLiteral("#U"));
    const std::u16string text = u"The zorblax house.";
    Source().SetText(text);
    QVERIFY(RunAndWait());
    const QString marked = Q(Target().Text());
    QVERIFY2(marked.contains(QStringLiteral("zorblax#U")), qPrintable(marked));
    QCOMPARE(marked.count(QStringLiteral("#U")), 1);  // only the unknown word
    // The marker belongs to the word's tracked range.
    const int at = static_cast<int>(marked.indexOf(QStringLiteral("#U")));
    QCOMPARE(QString::fromStdString(Window().Pane(kTranslationPane).Map.WordAt(at).SourceText),
             QStringLiteral("zorblax"));

    // The "#U" is still in the options dialog during this run, so its absence is due to the
    // edition. Taking the marker out of the test build's text must then give the release text
    // exactly.
    const QString release = Q(ReleaseTranslation(text));
    QVERIFY2(!release.contains(QStringLiteral("#")), qPrintable(release));
    QCOMPARE(QString(marked).remove(QStringLiteral("#U")), release);
  }

  void markerModeTakesItsMarkersFromTheTester() {
    Settings().TrybPracy = 14;
    const std::u16string text = u"The dog [[The cat sleeps zorblax.]] The house.";
    int shown = 0;
    // Queues the answer before the run starts; it fires once the run's wait processes events. If
    // the tester is not showing by then it does nothing, so shown counts the times the dialog
    // really appeared. ok is captured by value because this call returns before the timer fires.
    const auto answer = [this, &shown](bool ok) {
      QTimer::singleShot(0, this, [this, &shown, ok] {
        if (!tester_->isVisible()) return;
        ++shown;
        // The source has "[[The" with no blank after the brackets, so the expected result depends
        // on the blanks around the typed marker being ignored.
        tester_->edtZnakOd->setText(QStringLiteral(" [[ "));
        tester_->edtZnakDo->setText(QStringLiteral("]]"));
        tester_->edtZnakNieprzetlumaczone->setText(QStringLiteral("?"));
        (ok ? tester_->btnOK : tester_->btnAnuluj)->click();
      });
    };
    Source().SetText(text);
    // A sentinel: it survives if the cancelled dialog keeps the run from writing to the pane.
    Target().SetText(u"kept");
    answer(false);
    QVERIFY(RunAndWait());
    QCOMPARE(shown, 1);
    QCOMPARE(Q(Target().Text()), QStringLiteral("kept"));  // cancelled: no run

    answer(true);
    QVERIFY(RunAndWait());
    QCOMPARE(shown, 2);
    const QString written = Q(Target().Text());
    // Text outside the markers stays in English and the markers themselves are kept. Between them
    // "cat" becomes "kot" and the unknown word gets its "?". "dog" and "house" lie outside, so
    // "pies" and "dom" must not appear.
    QVERIFY2(written.startsWith(QStringLiteral("The dog [[")), qPrintable(written));
    QVERIFY2(written.endsWith(QStringLiteral("]] The house.")), qPrintable(written));
    QVERIFY2(written.contains(QStringLiteral("kot")) && written.contains(QStringLiteral("zorblax?")),
             qPrintable(written));
    QVERIFY2(!written.contains(QStringLiteral("dom")) && !written.contains(QStringLiteral("pies")),
             qPrintable(written));

    // A release build asks nothing and translates the whole text.
    UseEdition(false);
    // The answer is queued again, but no dialog shows, so the timer returns early and shown stays
    // at 2. The mode is still 14 and the tester still holds "?".
    answer(true);
    QVERIFY(RunAndWait());
    QCOMPARE(shown, 2);
    const QString release = Q(Target().Text());
    QVERIFY2(release.contains(QStringLiteral("dom")) && !release.contains(QStringLiteral("?")), qPrintable(release));
  }

  void countingRunsReportTheWordsWithoutMeanings() {
    Settings().ZapisujPlikiTymczasowe = true;
    const std::string top = Window().TemporaryPaneFile(true);
    const std::string bottom = Window().TemporaryPaneFile(false);
    const std::u16string text = u"The zorblax sleeps. A Blorf.\r\rThe zorblax.";
    // Each heading is one above the number FrequencyTable gives: no word here is marked as all
    // capitals, so heading 1 is empty; "The", "A" and "Blorf" start in upper case and stand under
    // 2; "zorblax" and "sleeps" stand under 3. "The" and "zorblax" occur in both filled
    // paragraphs, hence their count of 2.
    const QString rule = QString(37, QLatin1Char('='));
    // Every word left without meanings: the unknown ones and the articles,
    // which the engine does not translate. By count, then in word order.
    const QString report = QStringLiteral("Frekwencja: 1\r\r\r") + rule +
                           QStringLiteral("\rFrekwencja: 2\r\rThe - 2\rA - 1\rBlorf - 1\r\r") + rule +
                           QStringLiteral("\rFrekwencja: 3\r\rzorblax - 2\rsleeps - 1\r\r") + rule;
    const QString release = Q(ReleaseTranslation(text));
    struct Case {
      int edition;
      bool feature0;
      int mode;
      std::uint8_t flags;
      // Also tells what kind of run the row is: one equal to release is a translation and must
      // leave both temporary files, the others must leave neither.
      QString expected;
    } const cases[] = {
        {2, false, 15, 0, report},    // working mode 15
        {15, true, 0, 8, report},     // test feature 0 with "translate specially"
        {23, false, 0, 8, release},   // that option needs the test feature
        {23, false, 15, 0, QString()},  // an edition without the report
    };
    for (const Case& c : cases) {
      UseEdition(true, c.edition, c.feature0);
      Settings().TrybPracy = static_cast<std::uint8_t>(c.mode);
      Settings().TestFlags = c.flags;
      // Files left by the release run or an earlier row would make the existence checks below
      // meaningless.
      fs::remove(top);
      fs::remove(bottom);
      Source().SetText(text);
      QVERIFY(RunAndWait());
      QCOMPARE(Q(Target().Text()), c.expected);
      // Only a translation saves the temporary copies.
      QCOMPARE(fs::exists(top), c.expected == release);
      QCOMPARE(fs::exists(bottom), c.expected == release);
    }
  }

  void theUnknownWordCounterCountsWithItsOptionInATestBuild() {
    TFrekwencja& counter = UnknownWordFrequency();
    // Looks in table 2, where words starting in lower case are counted. A missing table or word
    // gives 0.
    const auto zorblax = [&counter] {
      const TFrekwencjaListaNowa* table = counter.Tables(2);
      for (int i = 0; table && i < table->Count(); ++i)
        if (table->Words(i) == "zorblax") return table->Counts(i);
      return 0;
    };
    struct Case {
      bool testBuild;
      std::uint8_t flags;
      int counted;
    } const cases[] = {{true, 16, 2}, {true, 0, 0}, {false, 16, 0}};
    for (const Case& c : cases) {
      // The counter outlives a run, so without this the first row's counts would carry over into
      // the next two.
      counter.Clear();
      UseEdition(c.testBuild);
      Settings().TestFlags = c.flags;
      Source().SetText(u"The zorblax sleeps. A zorblax.");
      QVERIFY(RunAndWait());
      QCOMPARE(zorblax(), c.counted);
      // The 0 shows that no word at all was counted, not just that "zorblax" was missed.
      QCOMPARE(counter.Count(), c.counted > 0 ? 3 : 0);
    }
    counter.Clear();
  }

  void printedCodesFollowTheParagraphInBoldAndItalic() {
    const std::u16string text = u"The cat sleeps.\rThe dog.";
    const std::u16string release = ReleaseTranslation(text);
    Settings().TestFlags = 1;
    Source().SetText(text);
    QVERIFY(RunAndWait());
    const QString written = Q(Target().Text());
    // Paragraphs are separated by '\r', so this is the translation of "The cat sleeps." alone.
    const QString first = Q(release.substr(0, release.find(u'\r')));
    // The translation, an empty line, the codes, then the next paragraph.
    QVERIFY2(written.startsWith(first + QStringLiteral("\r\r  ||  {")), qPrintable(written));
    QCOMPARE(written.count(QStringLiteral("  ||  ")), 2);
    // A cursor's charFormat() describes the character before it, hence the + 1: bold(0) puts the
    // cursor at 1 and reads the first character.
    const auto bold = [this](int position) {
      QTextCursor cursor(Target().document());
      cursor.setPosition(position + 1);
      return cursor.charFormat().fontWeight() >= QFont::Bold;
    };
    // The first brace opens the codes of the first paragraph. The separator before it is "  ||  ",
    // so two places back is still inside the separator.
    const int brace = static_cast<int>(written.indexOf(QLatin1Char('{')));
    QVERIFY(bold(brace));
    QVERIFY(!bold(0));
    QVERIFY(!bold(brace - 2));  // the "||" before it

    // Not in the modes that show the source.
    Settings().TrybPracy = 13;
    QVERIFY(RunAndWait());
    QVERIFY2(!Q(Target().Text()).contains(QStringLiteral("||")), qPrintable(Q(Target().Text())));
  }

  void aPhraseIsMarkedWithItsSourceOnlyInATestBuild() {
    Settings().TestowePokazZwroty = true;
    const std::u16string text = u"The ice cream.";
    Source().SetText(text);
    QVERIFY(RunAndWait());
    const QString written = Q(Target().Text());
    const int at = static_cast<int>(written.indexOf(QStringLiteral(" {ZWR: ice cream} <")));
    QVERIFY2(at >= 0 && written.indexOf(QLatin1Char('>'), at) > at, qPrintable(written));
    // The tracked word is the translation between the marks.
    const int inside = at + static_cast<int>(QStringLiteral(" {ZWR: ice cream} <").size()) + 1;
    QCOMPARE(QString::fromStdString(Window().Pane(kTranslationPane).Map.WordAt(inside).SourceText),
             QStringLiteral("ice cream"));
    // The phrase setting is still on here, so the release edition alone accounts for the missing
    // mark.
    QVERIFY(!Q(ReleaseTranslation(text)).contains(QStringLiteral("ZWR")));
  }

  void ruleTracesStandBeforeTheirWordsOnlyWhenAsked() {
    // Replaces the thread for the release run below too, so that run has a trace on "cat" and must
    // still not print it. init() makes a new window for each case, which ends the replacement.
    main_->makeTranslatorThread = [] { return std::make_unique<TracingRun>(); };
    const std::u16string text = u"The cat.";
    const std::u16string release = ReleaseTranslation(text);
    // The trace is expected directly before the translated word, so the first row inserts it at
    // this offset into a copy of the release text.
    const std::size_t cat = release.find(u"kot");
    QVERIFY(cat != std::u16string::npos);
    struct Case {
      std::uint8_t flags;
      bool testBuild;
      std::u16string expected;
    } const cases[] = {
        {2, true, std::u16string(release).insert(cat, u" [T] ")}, {0, true, release}, {2, false, release}};
    for (const Case& c : cases) {
      UseEdition(c.testBuild);
      Settings().TestFlags = c.flags;
      // The source is not set again: ReleaseTranslation() left the text there.
      QVERIFY(RunAndWait());
      QCOMPARE(Q(Target().Text()), Q(c.expected));
      // The trace is no part of the tracked word.
      const int at = static_cast<int>(Target().Text().find(u"kot"));
      QCOMPARE(QString::fromStdString(Window().Pane(kTranslationPane).Map.WordAt(at).SourceText),
               QStringLiteral("cat"));
      // The trace ends in "] ", so two places before "kot" is its bracket, which belongs to no
      // word and gives an empty source. Without the trace the same offset falls in the range of
      // "The".
      QCOMPARE(QString::fromStdString(Window().Pane(kTranslationPane).Map.WordAt(at - 2).SourceText),
               c.expected == release ? QStringLiteral("The") : QString());
    }
  }

  // On a display: VRK_TEST_BUILD_SCREENSHOT=F.png writes the screen after a
  // test build's run with its markers, phrase marks and printed codes.
  void lookAtTheWindow() {
    const QByteArray file = qgetenv("VRK_TEST_BUILD_SCREENSHOT");
    if (file.isEmpty()) QSKIP("no screenshot asked for");
    options_->edtNieznane->setText(QStringLiteral("#U"));
    Settings().TestowePokazZwroty = true;
    Settings().TestFlags = 1;
    Source().SetText(u"The zorblax eats the ice cream.\rThe cat.");
    QVERIFY(RunAndWait());
    // Gives the window time to paint, since the grab takes what is on the screen at that moment.
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
  }

  void theTestMenuShowItemsMirrorTheirOptions() {
    UseEdition(true, kThisProductId, true);
    // init() made main_ with test feature 0 off, so this case builds its own window after
    // switching the feature on.
    TfrmMain main;
    QMenu* tests = main.Menu("mniTesty");
    // The items are found by position: the printed codes come first and the rule traces second, so
    // a reordered menu breaks this case.
    QAction* codes = tests->actions()[0];
    QAction* traces = tests->actions()[1];
    QVERIFY(codes->isEnabled() && codes->isCheckable());
    codes->trigger();
    QCOMPARE(Settings().TestFlags, std::uint8_t{1});
    // Changes the setting without going through the menu. Its check marks are brought up to date
    // on aboutToShow, emitted here by hand: 2 clears the codes item, whose bit is 1, and checks
    // the traces item.
    Settings().TestFlags = 2;
    emit tests->aboutToShow();
    QVERIFY(!codes->isChecked());
    QVERIFY(traces->isChecked());
  }
};

QTEST_MAIN(TestBuildRunTest)
#include "test_build_run_test.moc"
