// The interactive working modes with the real dialogs, offscreen, over a
// small English-Polish dictionary: every answer of the manual-choice
// dialog per word and in correction mode (with the word under the mouse and
// its lock), the table of meanings (pick, edit, column moves, Finish), the
// sentence variants with the large-count question, and the pause box's
// two buttons. Each dialog is answered by a script step run from the event
// loop after the run has shown it.
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/testing/utterance_builder.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/letter_line_edit.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/main_window.h"
#include "translator/manual_choice_dialog.h"
#include "translator/meaning_table_dialog.h"
#include "translator/pause_box.h"
#include "translator/run_dialogs.h"
#include "translator/sentence_choice_dialog.h"
#include "translator/translator_thread.h"
#include "run_test_support.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

constexpr int kEnglishPolish = 1;

// Looks the text up in the current interface language, so the comparisons hold whichever language
// is set.
std::u16string Interface(int number) { return GetInterfaceTextW(Settings().JezykInterfejsu, number, false); }

// The real dialogs, with a script step after every show (step numbers from 1).
class ScriptedDialogs final : public TranslatorRunDialogs {
 public:
  // The wrapped object is only referenced, not owned, so it must outlive this one; cleanup()
  // destroys them in that order.
  explicit ScriptedDialogs(InteractiveRunDialogs& real) : real_(real) {}
  std::function<void(int step)> script;
  int steps = 0;

  void SetPair(int pair) override { real_.SetPair(pair); }
  // The real call reports nothing back, so a pause box counts as shown each time and always gets a
  // step.
  void ShowPauseBox(TTranslatorThread& thread) override {
    real_.ShowPauseBox(thread);
    After(true);
  }
  void HideRunDialogs() override { real_.HideRunDialogs(); }
  bool ShowManualChoice(TTranslatorThread& thread) override { return After(real_.ShowManualChoice(thread)); }
  bool ShowCorrection(TTranslatorThread& thread) override { return After(real_.ShowCorrection(thread)); }
  bool ShowMeaningTable(TTranslatorThread& thread) override { return After(real_.ShowMeaningTable(thread)); }
  bool ShowSentenceChoice(TTranslatorThread& thread) override { return After(real_.ShowSentenceChoice(thread)); }

 private:
  // Only a dialog that was really shown gets a step. The zero timer puts the script off until
  // control is back in the event loop, after the show call has returned to the run; answering
  // inside the call would come before the run waits. The step number is captured by value, so a
  // later show cannot change it.
  bool After(bool shown) {
    if (shown) {
      const int step = ++steps;
      QTimer::singleShot(0, [this, step] {
        if (script) script(step);
      });
    }
    return shown;
  }
  InteractiveRunDialogs& real_;
};

}  // namespace

// The tests share one path: Translate() sets the working mode, hands the script to ScriptedDialogs
// and starts the action, and the run shows a dialog through that wrapper. The wrapper forwards to
// the real dialog and queues the script, which presses the real buttons, and the run then goes on
// to the next dialog or ends. Window, dialogs and services are built anew for each test, so no
// choice made in one test reaches another.
class InteractiveDialogsTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;
  std::unique_ptr<TfrmMain> main_;
  std::unique_ptr<TfrmPoZdaniu> pause_;
  std::unique_ptr<TfrmTlumaczReczne> manual_;
  std::unique_ptr<TfrmTlumaczTabela> table_;
  std::unique_ptr<TfrmTlumaczZdanie> sentences_;
  std::unique_ptr<InteractiveRunDialogs> real_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::u16string added_;  // what the user-dictionary dialog "enters"

  TfraTranslationWindow& Window() { return *main_->ActiveWindow(); }
  RichEdit& Source() { return *Window().Editor(kSourcePane); }
  QString Target() { return QString::fromStdU16String(Window().Editor(kTranslationPane)->Text()); }

  // Translates the text in a working mode, the script answering the dialogs.
  QString Translate(const std::u16string& text, int mode, std::function<void(int)> script,
                    const char* action = "actTlumacz") {
    // The mode is set just for this run and put back to 0 afterwards, and the step count starts
    // again, so that step 1 is the first dialog of this text. If the run does not end, the result
    // is a marker text that no expectation matches, instead of a half-filled pane.
    Settings().TrybPracy = mode;
    dialogs_->steps = 0;
    dialogs_->script = std::move(script);
    Source().SetText(text);
    const bool ended = testing::TriggerAndWaitForRun(*main_, action);
    Settings().TrybPracy = 0;
    return ended ? Target() : QStringLiteral("<still running>");
  }

  // Counts the questions recorded since init() whose text is exactly the given interface text; it
  // does not start again with each Translate().
  int Asked(int textNumber) const {
    int count = 0;
    for (const auto& question : questions_->questions) count += question.text == Interface(textNumber);
    return count;
  }

  // The row of an alternative's text in the manual-choice list.
  int RowOf(const QString& text) const {
    for (int row = 0; row < manual_->lsbOdpowiedniki->count(); ++row)
      if (manual_->lsbOdpowiedniki->item(row)->text() == text) return row;
    return -1;
  }
  // A missing text fails the test here with its name. The check macro returns from this method
  // only, so the calling script still continues.
  void Pick(const QString& text) {
    const int row = RowOf(text);
    QVERIFY2(row >= 0, qPrintable(text));
    manual_->lsbOdpowiedniki->setCurrentRow(row);
    manual_->btnWybrane->click();
  }
  QString ShownWord() const { return manual_->lblWyrazTlum->text(); }
  // The viewport point of a character of a pane.
  static QPoint PointOf(RichEdit& pane, int position) {
    // The caret rectangle lies at the left edge of the character, so the point is moved two pixels
    // right to fall on the character itself. Callers pass the word's start plus one, which keeps
    // the point well inside the word.
    QTextCursor cursor(pane.document());
    cursor.setPosition(position);
    return pane.cursorRect(cursor).center() + QPoint(2, 0);
  }

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram(1);
    // The number of alternatives steers the tests. "big" and "house" have two each, so the manual
    // choice asks about them and "big house" has 2 x 2 = 4 variants. "the" has one and is not
    // asked about. The first alternative listed, such as "dom" for "house", is the one an
    // automatic run writes.
    testing::UseEnglishPolishRunDictionary(
        fs::path(VRK_TEST_TMP) / "interactive-dictionaries",
        {"the_#56 ten *52", "a_#56 jeden *53, jakiś *52", "cat_#1 kot *10", "dog_#1 pies *10",
         "house_#1 dom *11, budynek *11", "big_#4 duży *5, wielki *5", "red_#4 czerwony *5", "sleep_#8 spać *8"});
  }

  void init() {
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    testing::InstallRunServices(questions_);
    main_ = std::make_unique<TfrmMain>();
    main_->show();
    // The pair is changed only when the new window does not already stand on it.
    if (Window().Pair() != kEnglishPolish) main_->ChangePair(kEnglishPolish);
    pause_ = std::make_unique<TfrmPoZdaniu>();
    manual_ = std::make_unique<TfrmTlumaczReczne>();
    table_ = std::make_unique<TfrmTlumaczTabela>();
    sentences_ = std::make_unique<TfrmTlumaczZdanie>();
    // Stands in for the user-dictionary dialog: an empty added_ or another pair means nothing was
    // entered. It reads added_ when called, so a script can set the word just before pressing the
    // add button.
    const auto add = [this](int pair, const std::u16string& word) -> std::optional<std::u16string> {
      Q_UNUSED(word);
      if (added_.empty() || pair != kEnglishPolish) return std::nullopt;
      return added_;
    };
    manual_->SetAddEntry(add);
    table_->SetAddEntry(add);
    real_ = std::make_unique<InteractiveRunDialogs>(nullptr);
    // The run dialogs get plain pointers; the unique_ptr members of this class keep the ownership.
    real_->PauseBox = pause_.get();
    real_->ManualChoice = manual_.get();
    real_->MeaningTable = table_.get();
    real_->SentenceChoice = sentences_.get();
    dialogs_ = std::make_unique<ScriptedDialogs>(*real_);
    main_->SetRunDialogs(dialogs_.get());
    added_.clear();
  }

  void cleanup() {
    // The order goes from user to used: the main window holds a pointer to the scripted dialogs,
    // these refer to the real ones, and those point at the four dialogs. The services go last,
    // after everything that may call them.
    main_.reset();
    dialogs_.reset();
    real_.reset();
    pause_.reset();
    manual_.reset();
    table_.reset();
    sentences_.reset();
    testing::RemoveRunServices();
  }

  void theWordOperationsStayInTheirWordList() {
    // "a b(n m) c": running indexes a 0, b 1, n 2, m 3, c 4.
    struct Case {
      int from;
      int to;
      QStringList outer;
      QStringList nested;
    } const cases[] = {
        {0, 4, {"b", "c", "a"}, {"n", "m"}},   // forward: after the word
        {4, 0, {"c", "a", "b"}, {"n", "m"}},   // back: before it
        {0, 9, {"b", "c", "a"}, {"n", "m"}},   // past the last word: to the end
        {3, 2, {"a", "b", "c"}, {"m", "n"}},   // within the nested list
        {2, 4, {"a", "b", "c"}, {"n", "m"}},   // onto another list: nothing
        {9, 0, {"a", "b", "c"}, {"n", "m"}},   // no such word: nothing
        {3, -1, {"a", "b", "c"}, {"n", "m"}},  // no word, not above: nothing
    };
    const auto texts = [](TCustomWypSlowa& words) {
      QStringList result;
      for (int i = 0; i < words.WordCount(); ++i) result << QString::fromStdString(words.GetWord(i)->Text);
      return result;
    };
    for (const Case& c : cases) {
      testing_support::UtteranceBuilder<> outer(kLangEnglish, kLangPolish);
      outer.Add({{.text = "a"}, {.text = "b"}, {.text = "c"}});
      // The inner builder works on the sub-utterance owned by "b", so its words are numbered right
      // after "b" and push "c" to index 4.
      testing_support::UtteranceBuilder<> inner(outer.Word(1).EnsureSubUtterances());
      inner.Add({{.text = "n"}, {.text = "m"}});
      TTranslatorThread thread;
      // The thread is never started; the word operations need only the current utterance. It is
      // declared after the builders and so destroyed before the words it points to.
      thread.CurrentUtterance = &outer.Utterance();
      // For {0, 4} the word "a" is taken out and put after "c", giving b, c, a; for {4, 0} "c"
      // goes before "a", giving c, a, b. The target index therefore names a word, and the
      // direction decides the side of it.
      thread.MoveWord(c.from, c.to);
      QCOMPARE(texts(outer.Words()), c.outer);
      QCOMPARE(texts(inner.Words()), c.nested);
    }
    // Own translations and alternatives by running index.
    testing_support::UtteranceBuilder<> outer(kLangEnglish, kLangPolish);
    outer.Add({{.text = "a"}, {.text = "b"}});
    testing_support::UtteranceBuilder<> inner(outer.Word(1).EnsureSubUtterances());
    inner.Add({.text = "n"});
    inner.Word(0).Alternatives.InsertWithText(0, "n0");
    TTranslatorThread thread;
    thread.CurrentUtterance = &outer.Utterance();
    // Index 2 is the nested "n", after a 0 and b 1; index 3 is past the last word and gives null.
    QCOMPARE(thread.GetWordByIndex(2), &inner.Word(0));
    QVERIFY(thread.GetWordByIndex(3) == nullptr);
    // The own text becomes a new first alternative and "n0" moves to place 1. Selecting
    // alternative 1 then brings "n0" back to the front, so the chosen alternative is the one at
    // place 0.
    thread.SetOwnTranslation(2, "own");
    QCOMPARE(inner.Word(0).AlternativeCount(), 2);
    QCOMPARE(QString::fromStdString(inner.Word(0).Alternatives.GetItem(0).ReadyText), QStringLiteral("own"));
    thread.SelectWordAlternative(2, 1);
    QCOMPARE(QString::fromStdString(inner.Word(0).Alternatives.GetItem(0).ReadyText), QStringLiteral("n0"));
    thread.SelectWordAlternative(2, 5);  // no such alternative: nothing
    QCOMPARE(QString::fromStdString(inner.Word(0).Alternatives.GetItem(0).ReadyText), QStringLiteral("n0"));
  }

  void everyAnswerOfTheManualChoicePerWord() {
    // The baseline without dialogs: it has to contain "dom", or the cases that expect "dom" to be
    // gone would prove nothing.
    const QString automatic = Translate(u"The big house.", 0, {});
    QVERIFY2(automatic.contains(QStringLiteral("dom")), qPrintable(automatic));
    // The words asked about: "big", then "house"; each answer is a step.
    struct Case {
      const char* name;
      std::function<void(InteractiveDialogsTest&, int)> answer;  // called with the step
      QString contains;
      QString lacks;
    } const cases[] = {
        {"selected",
         [](InteractiveDialogsTest& t, int step) {
           // The dialog for "big" is step 1 and the one for "house" step 2. The other cases ignore
           // "big" so that only the answer for "house" differs.
           t.Pick(step == 1 ? QStringLiteral("wielki") : QStringLiteral("budynek"));
         },
         QStringLiteral("budynek"), QStringLiteral("dom")},
        {"ignore", [](InteractiveDialogsTest& t, int) { t.manual_->btnIgnoruj->click(); }, QStringLiteral("dom"),
         QStringLiteral("budynek")},
        {"own translation",
         [](InteractiveDialogsTest& t, int step) {
           if (step == 1) return t.manual_->btnIgnoruj->click();
           t.manual_->edtTlum->setText(QStringLiteral("gmach"));
           QTest::keyClick(t.manual_->edtTlum, Qt::Key_Return);
         },
         QStringLiteral("gmach"), QStringLiteral("dom")},
        {"don't translate",
         [](InteractiveDialogsTest& t, int step) {
           (step == 1 ? t.manual_->btnIgnoruj : t.manual_->btnNieTlumacz)->click();
         },
         QString(), QStringLiteral("dom")},
        {"add",
         [](InteractiveDialogsTest& t, int step) {
           if (step == 1) return t.manual_->btnIgnoruj->click();
           t.added_ = u"kamienica";
           t.manual_->btnDodaj->click();
           // The added entry goes to the top of the list and is already selected, so the Selected
           // button below can take it without another pick.
           QCOMPARE(t.manual_->lsbOdpowiedniki->item(0)->text(), QStringLiteral("kamienica"));
           QCOMPARE(t.manual_->lsbOdpowiedniki->currentRow(), 0);
           // The translation pane shows the new text in the word's place.
           QVERIFY(QString::fromStdU16String(t.manual_->redTlumaczenie->Text()).contains(QStringLiteral("kamienica")));
           t.manual_->btnWybrane->click();
         },
         QStringLiteral("kamienica"), QStringLiteral("dom")},
    };
    for (const Case& c : cases) {
      QStringList words;
      const QString result = Translate(u"The big house.", 3, [&](int step) {
        words << ShownWord();
        QVERIFY(!manual_->btnKontynuuj->isVisible());
        QVERIFY(manual_->isVisible());  // mode 3 keeps it open between words
        c.answer(*this, step);
      });
      // Besides the order this fixes the number of steps: "the" must not be asked about, and no
      // word may be asked about twice.
      QCOMPARE(words, (QStringList{QStringLiteral("big"), QStringLiteral("house")}));
      // An empty expectation marks the case that leaves the word out, where only the absence of
      // "dom" can be checked.
      if (!c.contains.isEmpty()) QVERIFY2(result.contains(c.contains), qPrintable(c.name + (": " + result)));
      QVERIFY2(!result.contains(c.lacks), qPrintable(c.name + (": " + result)));
      QVERIFY(!manual_->isVisible());  // the run's end hides it
      QCOMPARE(Asked(113), 0);
    }
  }

  void selectedWithoutAnItemDoesNothingAndFinishStops() {
    const QString result = Translate(u"The big house. The red cat.", 3, [this](int step) {
      if (step == 1) {
        // With no selection the button must not answer for the word. The step count staying at 1
        // shows that no further dialog was opened.
        manual_->lsbOdpowiedniki->clearSelection();
        manual_->btnWybrane->click();
        // Still asking about "big": the run did not go on.
        QTimer::singleShot(50, [this] {
          QCOMPARE(ShownWord(), QStringLiteral("big"));
          QCOMPARE(dialogs_->steps, 1);
          manual_->btnKoniec->click();
        });
      }
    });
    // Nothing is written, since the run was stopped while still inside the first sentence.
    QCOMPARE(result, QString());
    QCOMPARE(Asked(113), 1);  // stopped by the user
  }

  void correctionModeFollowsTheMouseAndWaitsForContinue() {
    // Hover "house" in the source pane, pick "budynek", lock and release,
    // ignore it for "big" (the source word stands), then Continue.
    const QString result = Translate(u"The big house.", 2, [this](int step) {
      QCOMPARE(step, 1);  // one dialog for the whole sentence
      QVERIFY(manual_->CorrectionMode());
      QVERIFY(manual_->btnKontynuuj->isVisible());
      // Before the mouse has touched a word the dialog stands on word 0, "The", although that word
      // has a single alternative.
      QCOMPARE(manual_->CurrentWordIndex(), 0);
      RichEdit& source = *manual_->redZrodlo;
      const QString shown = QString::fromStdU16String(source.Text());
      const int house = static_cast<int>(shown.indexOf(QStringLiteral("house")));
      QVERIFY2(house >= 0, qPrintable(shown));
      // HoverAt is called directly with a viewport point, so the test does not depend on where the
      // real mouse is.
      manual_->HoverAt(source, PointOf(source, house + 1));
      QCOMPARE(ShownWord(), QStringLiteral("house"));
      // The word under the mouse is bold in both panes.
      QVERIFY(source.RangeAttributes(house + 1, 2).Style & kFontBold);
      manual_->lsbOdpowiedniki->setCurrentRow(RowOf(QStringLiteral("budynek")));
      manual_->btnWybrane->click();
      // The choice shows in the translation pane at once, while the run still waits for Continue.
      QVERIFY(QString::fromStdU16String(manual_->redTlumaczenie->Text()).contains(QStringLiteral("budynek")));
      // A press locks the word: the mouse elsewhere changes nothing.
      manual_->PressAt(source, PointOf(source, house + 1));
      QVERIFY(manual_->HoverLocked());
      const int big = static_cast<int>(shown.indexOf(QStringLiteral("big")));
      manual_->HoverAt(source, PointOf(source, big + 1));
      QCOMPARE(ShownWord(), QStringLiteral("house"));
      // A second press releases it and takes the word under the press.
      manual_->PressAt(source, PointOf(source, big + 1));
      QVERIFY(!manual_->HoverLocked());
      QCOMPARE(ShownWord(), QStringLiteral("big"));
      // Here Ignore leaves the source word "big" in the result, whereas in the per-word mode it
      // kept the automatic translation.
      manual_->btnIgnoruj->click();
      QVERIFY(manual_->isVisible());  // mode 2 stays open until Continue
      manual_->btnKontynuuj->click();
    });
    QVERIFY2(result.contains(QStringLiteral("budynek")), qPrintable(result));
    QVERIFY2(result.contains(QStringLiteral("big")), qPrintable(result));
  }

  void correctionModeDontTranslateDropsTheWord() {
    const QString result = Translate(u"The big house.", 2, [this](int) {
      RichEdit& target = *manual_->redTlumaczenie;
      // The position is that of "dom" in the translation, while the word shown after hovering is
      // its source, "house".
      const int house = static_cast<int>(QString::fromStdU16String(target.Text()).indexOf(QStringLiteral("dom")));
      QVERIFY(house >= 0);
      manual_->HoverAt(target, PointOf(target, house + 1));  // over the translation pane too
      QCOMPARE(ShownWord(), QStringLiteral("house"));
      manual_->btnNieTlumacz->click();
      // The word leaves the pane as soon as the button is pressed, and the final result must lack
      // it too.
      QVERIFY(!QString::fromStdU16String(target.Text()).contains(QStringLiteral("dom")));
      manual_->btnKontynuuj->click();
    });
    QVERIFY2(!result.contains(QStringLiteral("dom")), qPrintable(result));
  }

  void theTableOfMeanings() {
    // Columns: The, big, house; rows: the alternatives.
    struct Case {
      const char* name;
      std::function<void(InteractiveDialogsTest&)> act;
      QString contains;
      int houseAlternatives;  // after the action
    } const cases[] = {
        {"double click", [](InteractiveDialogsTest& t) { t.table_->CellDoubleClicked(2, 1); },
         QStringLiteral("budynek"), 2},
        {"edit to another row's text",
         [](InteractiveDialogsTest& t) {
           // The typed text matches an alternative the word already has, so that one is chosen and
           // the count stays at 2.
           t.table_->sgrZnaczenia->item(0, 2)->setText(t.table_->sgrZnaczenia->item(1, 2)->text());
         },
         QStringLiteral("budynek"), 2},
        {"edit to a new text",
         [](InteractiveDialogsTest& t) { t.table_->sgrZnaczenia->item(1, 2)->setText(QStringLiteral("chata.")); },
         QStringLiteral("chata"), 3},
        {"add",
         [](InteractiveDialogsTest& t) {
           t.added_ = u"kamienica";
           // The current cell says which word the new entry belongs to, here column 2, "house".
           t.table_->sgrZnaczenia->setCurrentCell(0, 2);
           t.table_->btnZnaczeniaDodaj->click();
         },
         QStringLiteral("kamienica"), 3},
    };
    for (const Case& c : cases) {
      added_.clear();
      // Stays -1 if the script never runs, which no expected count equals.
      int alternatives = -1;
      const QString result = Translate(u"The big house.", 1, [&](int) {
        QTableWidget& grid = *table_->sgrZnaczenia;
        QCOMPARE(grid.columnCount(), 3);
        QCOMPARE(grid.horizontalHeaderItem(2)->text(), QStringLiteral("house"));
        c.act(*this);
        QTest::qWait(20);  // an edit is taken up by the next pass of the loop
        alternatives = 0;
        // Columns differ in length, and a cell beyond a word's last alternative has no item, so
        // the items present are the alternatives.
        for (int row = 0; row < grid.rowCount(); ++row) alternatives += grid.item(row, 2) != nullptr;
        table_->btnZnaczeniaKontynuuj->click();
      });
      QVERIFY2(result.contains(c.contains), qPrintable(c.name + (": " + result)));
      QCOMPARE(alternatives, c.houseAlternatives);
    }
  }

  void tableColumnMovesAndFinish() {
    // "house" moved before "big": the words change places.
    const QString moved = Translate(u"The big house.", 1, [this](int) {
      // Moves the third column to the second place. After a pass of the loop logical column 1
      // carries "house", so the table has taken over the new order and not just its display.
      table_->sgrZnaczenia->horizontalHeader()->moveSection(2, 1);
      QTest::qWait(20);
      QCOMPARE(table_->sgrZnaczenia->horizontalHeaderItem(1)->text(), QStringLiteral("house"));
      table_->btnZnaczeniaKontynuuj->click();
    });
    // "du" is the start of "duży", the automatic translation of "big".
    QVERIFY2(moved.indexOf(QStringLiteral("dom")) < moved.indexOf(QStringLiteral("du")), qPrintable(moved));
    // Finish stops the whole run after the wait.
    const QString stopped =
        Translate(u"The big house. The red cat.", 1, [this](int) { table_->btnZnaczeniaKoniec->click(); });
    QCOMPARE(stopped, QString());
    QVERIFY(!table_->isVisible());
  }

  void sentenceVariantsAndTheLargeCountQuestion() {
    // Four variants of "big house": the one chosen is written.
    QString listed;
    const QString chosen = Translate(u"The big house.", 8, [&](int) {
      // Two alternatives for "big" times two for "house" make four sentences, and the first one is
      // selected at the start.
      QCOMPARE(sentences_->lsbZdania->count(), 4);
      QCOMPARE(sentences_->lsbZdania->currentRow(), 0);
      // Row 3 is the last variant, with the second alternative of both words: "wielki" and
      // "budynek".
      sentences_->lsbZdania->setCurrentRow(3);
      listed = sentences_->lsbZdania->item(3)->text();
      QCOMPARE(sentences_->memZdanie->toPlainText(), listed);
      sentences_->btnWybierz->click();
    });
    QVERIFY2(chosen.contains(QStringLiteral("wielki")) && chosen.contains(QStringLiteral("budynek")),
             qPrintable(chosen));
    // Four variants are few enough to be listed without asking.
    QVERIFY(questions_->questions.empty());

    // Eleven two-way words: 2048 variants. No: variant 0 without a list.
    const std::u16string many = u"The big big big big big big big big big big house.";
    // Ten times "big" and one "house" make 2 to the power of 11, or 2048 sentences. The automatic
    // result is kept to compare with the answer No.
    const QString automatic = Translate(many, 0, {});
    questions_->answers = {kModalNo};
    // After No the run must finish by itself, so a list shown here is a failure.
    const QString first = Translate(many, 9, [](int) { QFAIL("no list after No"); });
    QCOMPARE(first, automatic);
    QCOMPARE(questions_->questions.size(), std::size_t{1});
    QVERIFY(QString::fromStdU16String(questions_->questions[0].text).contains(QStringLiteral("2,048")));
    // Yes: the first 1000 are listed; Finish ends the run.
    questions_->answers = {kModalYes};
    const QString finished = Translate(many, 9, [this](int) {
      // The list stops at 1000 of the 2048 variants.
      QCOMPARE(sentences_->lsbZdania->count(), 1000);
      sentences_->btnKoniec->click();
    });
    QCOMPARE(finished, QString());
  }

  void thePauseBoxContinuesAndFinishes() {
    const std::u16string text = u"The cat.\rThe dog.\rThe house.";
    int pauses = 0;
    const QString all = Translate(
        text, 0,
        [&](int) {
          ++pauses;
          QVERIFY(pause_->isVisible());
          pause_->btnKontynuuj->click();
        },
        "actTlumaczPoAkapicie");
    // Three paragraphs give two pauses: none follows the last one.
    QCOMPARE(pauses, 2);
    // The pane may give a paragraph break as any of three characters, so all are counted together;
    // two breaks mean the three paragraphs are kept apart.
    QCOMPARE(all.count(QLatin1Char('\r')) + all.count(QChar(0x2029)) + all.count(QLatin1Char('\n')), 2);
    const QString part = Translate(
        text, 0, [&](int) { pause_->btnPrzerwij->click(); }, "actTlumaczPoAkapicie");
    // Stopping at the first pause keeps the paragraph already translated, "kot", and the second
    // one is never reached.
    QVERIFY2(part.contains(QStringLiteral("kot")) && !part.contains(QStringLiteral("pies")), qPrintable(part));
    QVERIFY(!pause_->isVisible());
  }

  // On a display: VRK_DIALOG_SCREENSHOT=F.png writes the screen with each
  // dialog shown (F-manual.png, F-correction.png, F-table.png,
  // F-sentences.png, F-pause.png).
  void lookAtTheDialogs() {
    const QByteArray file = qgetenv("VRK_DIALOG_SCREENSHOT");
    if (file.isEmpty()) QSKIP("no screenshot asked for");
    const QString base = QString::fromLocal8Bit(file);
    // The wait lets the dialog paint before the whole screen is grabbed. The name is formed by
    // replacing the ending, so F.png becomes F-manual.png; a name without .png stays unchanged and
    // each picture would replace the one before.
    const auto grab = [base](const char* what) {
      QTest::qWait(400);
      QGuiApplication::primaryScreen()->grabWindow(0).save(
          QString(base).replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(QLatin1String(what))));
    };
    // Only the first word's dialog is grabbed, but each one is answered, or the run would not end.
    Translate(u"The big house.", 3, [&](int step) {
      if (step == 1) grab("manual");
      manual_->btnIgnoruj->click();
    });
    Translate(u"The big house.", 2, [&](int) {
      RichEdit& source = *manual_->redZrodlo;
      // Counting from 0 in "The big house.", position 9 is the "o" of "house", so the picture
      // shows a marked word.
      manual_->HoverAt(source, PointOf(source, 9));
      grab("correction");
      manual_->btnKontynuuj->click();
    });
    Translate(u"The big house.", 1, [&](int) {
      grab("table");
      table_->btnZnaczeniaKontynuuj->click();
    });
    Translate(u"The big house.", 8, [&](int) {
      grab("sentences");
      sentences_->btnWybierz->click();
    });
    Translate(
        u"The cat.\rThe dog.", 0,
        [&](int) {
          grab("pause");
          pause_->btnKontynuuj->click();
        },
        "actTlumaczPoAkapicie");
  }
};

QTEST_MAIN(InteractiveDialogsTest)
#include "interactive_dialogs_test.moc"
