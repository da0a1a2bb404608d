// The translation window's tools after a run, offscreen over small fixture
// dictionaries: the alternatives popup of a translated word (inflected, each
// once, the choice replacing the word in its case style, stored in the user
// dictionary by the translate-as submenus, copied into the context menu's
// submenu when text is selected), the unit conversion of a number and its
// unit; the side dictionary's debounce and history, the highlighting of the
// corresponding word and sentence, the sentence-pairs view; the main
// window's automatic clipboard import (not while a run goes), the clipboard
// translation's empty message and dropped files.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <memory>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/tests/ui_test_support.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/thread_base.h"
#include "translator/main_window.h"
#include "translator/tests/viewer_test_dictionaries.h"
#include "translator/translation_window.h"
#include "translator/viewer_core/viewer_model.h"

using namespace vrk;

namespace {

// Ten lines of English-Polish dictionaries.
void BuildFixture(const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  testing::BuildDictionary(dir, "engpol5.sg", kKindMain,
                           {"cat_#N1 kot *10, kocur *10", "book_#N1 książka *2 #V6 rezerwować *8", "inch_#N1 cal *10"});
  testing::BuildDictionary(dir, "eng5.so", kKindReferences, {"cats\\\x0F" "cat"});
  testing::BuildDictionary(dir, "engpol5.su", kKindUser, {"gizmo_#N1 gadżet *10"});
}

InflectionFeatures CaseAndNumber(int caseNumber, int number) {
  InflectionFeatures f;
  f.Case = caseNumber;
  f.Number = number;
  f.VerbNumber = number;
  f.Person = 3;
  return f;
}

TSledzSlowo Word(int start, int end, const char* headword, const char* sourceText, InflectionFeatures features) {
  TSledzSlowo word;
  word.Start = start;
  word.End = end;
  word.Counterpart = 0;
  word.Headword = Utf8ToEngine(headword);
  word.SourceText = Utf8ToEngine(sourceText);
  word.Features = features;
  return word;
}

QString Text(const RichEdit& edit) { return QString::fromStdU16String(edit.Text()); }

// The built items of the popup (everything before its first separator).
QStringList Built(const TfraTranslationWindow& window) {
  QStringList captions;
  for (QAction* action : window.pmnZnaczenia->actions()) {
    if (action == window.pmiPrzerwa) break;
    captions << action->text();
  }
  return captions;
}

QAction* Item(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions())
    if (action->text() == caption) return action;
  return nullptr;
}

// A run that never starts: the main window only holds it as its thread.
class IdleRun final : public TBaseThread {
 protected:
  void Execute() override {}
};

// Two tracked sentences of two words each, in a map.
void TrackTwoSentences(TSledzOkno& map, int firstEnd, int secondStart, int secondEnd,
                       std::vector<std::pair<int, int>> words) {
  map.Clear();
  std::vector<TSledzSlowo> first, second;
  for (std::size_t i = 0; i < words.size(); ++i) {
    TSledzSlowo word;
    word.Start = words[i].first;
    word.End = words[i].second;
    word.Counterpart = static_cast<int>(i % 2);
    (i < 2 ? first : second).push_back(word);
  }
  map.AddSentence(0, firstEnd, std::move(first));
  map.AddSentence(secondStart, secondEnd, std::move(second));
}

}  // namespace

class TranslationWindowToolsTest : public QObject {
  Q_OBJECT

  std::filesystem::path dir_ = std::filesystem::path(VRK_TEST_TMP) / "dictionaries";

  // A window of the English-Polish pair whose translation pane holds the
  // text, one tracked sentence over it with the words.
  std::unique_ptr<TfraTranslationWindow> Translated(const std::u16string& text, std::vector<TSledzSlowo> words) {
    auto window = std::make_unique<TfraTranslationWindow>();
    window->resize(600, 500);
    window->show();
    window->NewDocument();
    window->SetPair(1);
    window->redBottom->SetText(text);
    TSledzOkno& map = window->Pane(kTranslationPane).Map;
    map.Clear();
    map.AddSentence(0, static_cast<int>(text.size()), std::move(words));
    map.SetTextLength(static_cast<int>(text.size()));
    return window;
  }

  // A right click on a character of the translation pane.
  static void RightClickAt(TfraTranslationWindow& window, int position) {
    QTextCursor cursor(window.redBottom->document());
    cursor.setPosition(position);
    window.TranslationPaneRightPress(window.redBottom->cursorRect(cursor).center() + QPoint(1, 0));
  }

 private slots:
  void init() {
    testing::StartUiTestProgram(1);
    BuildFixture(dir_);
    testing::UseTestBuildFolder(dir_);
    Settings().LoadDictionaries(kLangEnglish, kLangPolish, true, true);
  }
  void cleanup() { DictionarySets().Clear(); }

  void aRightClickOffersTheInflectedAlternativesOnce() {
    auto window = Translated(u"Widzę kotów.", {Word(6, 11, "cat", "cats", CaseAndNumber(2, 2))});
    RightClickAt(*window, 8);
    QCOMPARE(Built(*window), (QStringList{QStringLiteral("cat"), QStringLiteral("kotów"), QStringLiteral("kocurów")}));
    QVERIFY(window->pmnZnaczenia->actions().front()->font().bold());
    QCOMPARE(window->EditorPopup(kTranslationPane), window->pmnZnaczenia);
    QCOMPARE(window->pmiTlumaczZawsze->actions().size(), 3);
    // A second click on the same word keeps the built items.
    QAction* kocurow = window->pmnZnaczenia->actions()[2];
    RightClickAt(*window, 9);
    QCOMPARE(window->pmnZnaczenia->actions()[2], kocurow);

    kocurow->trigger();
    QCOMPARE(Text(*window->redBottom), QStringLiteral("Widzę kocurów."));
    // The replaced word is still the tracked one.
    RightClickAt(*window, 8);
    QCOMPARE(Built(*window).size(), 3);
  }

  void theChoiceTakesTheCaseStyleOfTheWord() {
    struct Case {
      std::u16string text;
      QString chosen, expected;
    } cases[] = {
        {u"Kot śpi.", QStringLiteral("kocur"), QStringLiteral("Kocur śpi.")},
        {u"KOT śpi.", QStringLiteral("kocur"), QStringLiteral("KOCUR śpi.")},
        {u"kot śpi.", QStringLiteral("kocur"), QStringLiteral("kocur śpi.")},
    };
    for (const Case& c : cases) {
      auto window = Translated(c.text, {Word(0, 3, "cat", "cat", CaseAndNumber(1, 1))});
      RightClickAt(*window, 1);
      QAction* item = Item(window->pmnZnaczenia, c.chosen);
      QVERIFY2(item != nullptr, qPrintable(QString::fromStdU16String(c.text)));
      item->trigger();
      QCOMPARE(Text(*window->redBottom), c.expected);
    }
  }

  void translateAlwaysAsStoresTheChoiceFirst() {
    auto window = Translated(u"Widzę kotów.", {Word(6, 11, "cat", "cats", CaseAndNumber(2, 2))});
    RightClickAt(*window, 8);
    Item(window->pmiTlumaczZawsze, QStringLiteral("kocurów"))->trigger();
    QCOMPARE(Text(*window->redBottom), QStringLiteral("Widzę kocurów."));
    TTransSlownikGlowny* user = DictionarySets().GetSubset(kLangEnglish, kLangPolish, kSubsetKeyInnerViewer)->User.get();
    int line = 0;
    QVERIFY(user->FindWord("cat", line));
    QCOMPARE(QString::fromStdString(EngineToUtf8(user->GetEntry(line).Subrecords.GetItem(0)->Meanings.GetItem(0)->GetText())),
             QStringLiteral("kocurów"));
  }

  void withASelectionTheAlternativesGoIntoTheContextMenusSubmenu() {
    auto window = Translated(u"Widzę kotów.", {Word(6, 11, "cat", "cats", CaseAndNumber(2, 2))});
    QMenu context, submenu;
    window->SetContextMenu(&context);
    window->SetAlternativeMenus(&submenu, nullptr);
    window->redBottom->Select(0, 5);
    RightClickAt(*window, 8);
    QCOMPARE(window->EditorPopup(kTranslationPane), &context);
    QVERIFY(Item(&submenu, QStringLiteral("kocurów")) != nullptr);
    QVERIFY(Item(&submenu, QStringLiteral("cat")) != nullptr);
    // A click on untranslated text keeps the context menu and builds nothing.
    window->redBottom->SetSelStart(0);
    window->Pane(kTranslationPane).Map.Clear();
    RightClickAt(*window, 2);
    QCOMPARE(window->EditorPopup(kTranslationPane), &context);
    QVERIFY(Built(*window).isEmpty());
    QVERIFY(submenu.isEmpty());
  }

  void aNumberAndItsUnitConvertToEveryUnitOfTheFamily() {
    auto window = Translated(u"10 cali", {Word(0, 2, "10", "10", CaseAndNumber(1, 2)),
                                          Word(3, 7, "inch", "inches", CaseAndNumber(2, 2))});
    RightClickAt(*window, 1);
    QVERIFY(window->pmiKonwersja->menuAction()->isVisible());
    QVERIFY(window->pmiKonwersja->title().contains(QStringLiteral("10 inch")));
    const QList<QAction*> units = window->pmiKonwersja->actions();
    QCOMPARE(units.size(), 9);
    const QString caption = units.front()->text();  // in metres
    units.front()->trigger();
    QCOMPARE(Text(*window->redBottom), caption);
  }

  void lookUpEditDebounceAndHistory() {
    auto window = Translated(u"", {});
    window->SetDictionaryPanePosition(1);
    QTest::keyClicks(window->edtSlownik, QStringLiteral("cat"));
    // Three letters typed at once: one look-up, 300 ms after the last.
    QCOMPARE(window->SideLookUpCount(), 0);
    QTRY_COMPARE(window->SideLookUpCount(), 1);
    QTest::qWait(400);
    QCOMPARE(window->SideLookUpCount(), 1);
    QCOMPARE(window->State().LookUpHistory.front(), std::u16string(u"cat"));
    // The same word again does not render again.
    window->LookUpSideWord("cat");
    QCOMPARE(window->SideLookUpCount(), 1);
    for (int i = 0; i < 25; ++i) window->LookUpSideWord("word" + std::to_string(i));
    QCOMPARE(window->State().LookUpHistory.size(), std::size_t{20});
    QCOMPARE(window->State().LookUpHistory.front(), std::u16string(u"word24"));
  }

  void theCorrespondingWordAndSentenceAreHighlighted() {
    // "I see. You run." / "Widzę. Biegasz ty." with two words per sentence;
    // each word's counterpart is the word of the same place.
    auto window = Translated(u"Widzę to. Biegasz ty.", {});
    window->redTop->SetText(u"I see. You run.");
    TrackTwoSentences(window->Pane(kSourcePane).Map, 6, 7, 15, {{0, 1}, {2, 5}, {0, 3}, {4, 7}});
    TrackTwoSentences(window->Pane(kTranslationPane).Map, 9, 10, 21, {{0, 5}, {6, 8}, {0, 7}, {8, 10}});
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->redTop->setFocus();
    QTRY_VERIFY(window->redTop->hasFocus());

    window->redTop->SetSelStart(12);  // in "run"
    QVERIFY(window->HighlightWord());
    QCOMPARE(QString::fromStdU16String(window->redBottom->SelectedText()), QStringLiteral("ty"));
    QCOMPARE(QString::fromStdU16String(window->redTop->SelectedText()), QStringLiteral("run"));

    window->SetSentenceTracking(true);
    window->redTop->SetSelStart(8);
    QVERIFY(window->HighlightSentence());
    QCOMPARE(QString::fromStdU16String(window->redBottom->SelectedText()), QStringLiteral("Biegasz ty."));
    QCOMPARE(window->Pane(kTranslationPane).TrackedSentence, 1);
    // The caret in the gap between two sentences selects nothing.
    window->redTop->SetSelStart(6);
    QVERIFY(!window->HighlightSentence());
  }

  void theSentenceViewPairsAndPadsTheSentences() {
    // Three source sentences and a translation of two: the view shows the
    // first two pairs only, each pair on the same lines of both panes.
    auto window = Translated(u"Jeden. Dwa.", {});
    window->redTop->SetText(u"One. Two. Three.");
    TSledzOkno& source = window->Pane(kSourcePane).Map;
    source.Clear();
    source.AddSentence(0, 4, {});
    source.AddSentence(5, 9, {});
    source.AddSentence(10, 16, {});
    TSledzOkno& translation = window->Pane(kTranslationPane).Map;
    translation.Clear();
    translation.AddSentence(0, 6, {});
    translation.AddSentence(7, 11, {});
    window->SetSentenceView(true);
    QVERIFY(window->redZdaniaLeft->isEnabled());
    QVERIFY(!window->redTop->isEnabled());
    const std::vector<std::u16string> left = window->redZdaniaLeft->Paragraphs();
    const std::vector<std::u16string> right = window->redZdaniaRight->Paragraphs();
    QCOMPARE(left.size(), right.size());
    QCOMPARE(left[0], std::u16string(u"One."));
    QCOMPARE(right[0], std::u16string(u"Jeden."));
    QVERIFY(window->redZdaniaLeft->Text().find(u"Three") == std::u16string::npos);
    QCOMPARE(left[2], std::u16string(u"Two."));
    QCOMPARE(right[2], std::u16string(u"Dwa."));
    window->SetSentenceView(false);
    QVERIFY(window->redTop->isEnabled());
    QVERIFY(window->redZdaniaLeft->Text().empty());
  }

  void theAutomaticImportPastesOnlyWhileNoRunGoes() {
    TfrmMain main;
    main.show();
    main.applicationIsActive = [] { return false; };
    main.Action("mniNarzedziaImportuj")->trigger();
    QVERIFY(Settings().ClipboardImport);
    RichEdit* source = main.ActiveWindow()->Editor(kSourcePane);
    QGuiApplication::clipboard()->setText(QStringLiteral("first"));
    QTRY_COMPARE(Text(*source), QStringLiteral("first"));
    IdleRun run;
    main.SetCurrentTranslatorThread(&run);
    QGuiApplication::clipboard()->setText(QStringLiteral(" second"));
    QTest::qWait(50);
    QCOMPARE(Text(*source), QStringLiteral("first"));
    main.SetCurrentTranslatorThread(nullptr);
    // The program in front: the change only passes.
    main.applicationIsActive = [] { return true; };
    QGuiApplication::clipboard()->setText(QStringLiteral(" third"));
    QTest::qWait(50);
    QCOMPARE(Text(*source), QStringLiteral("first"));
    main.Action("mniNarzedziaImportuj")->trigger();
    QVERIFY(!Settings().ClipboardImport);
  }

  void translatingAnEmptyClipboardSaysSo() {
    auto questions = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions);
    TfrmMain main;
    main.show();
    QGuiApplication::clipboard()->clear();
    const int tabs = main.TabCount();
    main.Action("mniTlumaczSchowekNowy")->trigger();
    QCOMPARE(questions->questions.size(), std::size_t{1});
    QCOMPARE(questions->questions[0].text, GetInterfaceTextW(Settings().JezykInterfejsu, 136, false));
    QCOMPARE(main.TabCount(), tabs);
    InstallQuestionDialog(nullptr);
  }

  void droppedFilesOpenEachInATabOfItsOwn() {
    TfrmMain main;
    main.show();
    QVERIFY(main.acceptDrops());
    const int tabs = main.TabCount();
    QList<QUrl> urls;
    for (const char* name : {"one.txt", "two.txt", "three.txt"}) {
      const QString path = QString::fromStdString((dir_ / name).string());
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(name);
      urls << QUrl::fromLocalFile(path);
    }
    QMimeData mime;
    mime.setUrls(urls);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window: the application delivers drops only from a
    // drag of its own.
    static_cast<QObject&>(main).event(&drop);
    QCOMPARE(main.TabCount(), tabs + 3);
    QCOMPARE(Text(*main.Tab(tabs + 2)->Editor(kSourcePane)), QStringLiteral("three.txt"));
  }

  // Under a real display: VRK_TOOLS_SCREENSHOT=file.png saves the popup of
  // a translated word and the sentence-pairs view.
  void lookAtTheTools() {
    const QByteArray file = qgetenv("VRK_TOOLS_SCREENSHOT");
    if (file.isEmpty()) QSKIP("no screenshot asked for");
    auto window = Translated(u"Widzę kotów.", {Word(6, 11, "cat", "cats", CaseAndNumber(2, 2))});
    window->redTop->SetText(u"I see cats.");
    window->Pane(kSourcePane).Map.Clear();
    window->Pane(kSourcePane).Map.AddSentence(0, 11, {});
    window->SetDictionaryPanePosition(2);
    window->SetDictionaryPaneActive(true);
    RightClickAt(*window, 8);
    QTextCursor cursor(window->redBottom->document());
    cursor.setPosition(8);
    window->pmnZnaczenia->popup(window->redBottom->viewport()->mapToGlobal(window->redBottom->cursorRect(cursor).center()));
    QTest::qWait(300);
    const QString base = QString::fromLocal8Bit(file);
    QGuiApplication::primaryScreen()->grabWindow(0).save(base);
    window->pmnZnaczenia->close();
    window->SetSentenceView(true);
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString(base).replace(QStringLiteral(".png"), QStringLiteral("-pairs.png")));
  }
};

QTEST_MAIN(TranslationWindowToolsTest)
#include "translation_window_tools_test.moc"
