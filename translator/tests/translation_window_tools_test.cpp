// The translation window's tools after a run, offscreen over small fixture
// dictionaries: the alternatives popup of a translated word (inflected, each
// once, the choice replacing the word in its case style, stored in the user
// dictionary by the translate-as submenus, copied into the context menu's
// submenu when text is selected), the unit conversion of a number and its
// unit; the source hint, the side dictionary's debounce and history, the
// highlighting of the corresponding word and sentence, the sentence-pairs
// view; the main window's hot key and look-up of a text, the automatic
// clipboard import (not while a run goes), the clipboard translation's
// empty message and dropped files.
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QWheelEvent>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <filesystem>
#include <memory>
#include <optional>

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
#include "engine/foundations/desktop_services.h"
#include "engine/foundations/edition_record.h"
#include "translator/dictionary_viewer_window.h"
#include "translator/main_window.h"
#include "translator/tests/viewer_test_dictionaries.h"
#include "translator/translation_window.h"
#include "translator/viewer_core/viewer_model.h"

using namespace vrk;

namespace {

// Ten lines of English-Polish dictionaries.
void BuildFixture(const std::filesystem::path& dir) {
  // Clears the folder first, so nothing an earlier test left on disk can change what the next one
  // finds.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The tests lean on these entries: cat has two translations to choose between, inch serves as
  // the unit of a conversion, and post office is a phrase of two words for the look-up of a text.
  testing::BuildDictionary(dir, "engpol5.sg", kKindMain,
                           {"cat_#N1 kot *10, kocur *10", "book_#N1 książka *2 #V6 rezerwować *8", "inch_#N1 cal *10",
                            "post office_#N1 poczta *2"});
  // The literal is split on purpose. Written as one, the hex escape would also swallow the letters
  // c and a, which are hex digits, and neither the code nor the word after it would be right.
  testing::BuildDictionary(dir, "eng5.so", kKindReferences, {"cats\\\x0F" "cat"});
  testing::BuildDictionary(dir, "engpol5.su", kKindUser, {"gizmo_#N1 gadżet *10"});
}

// The number goes into both Number and VerbNumber. With case 2 and number 2, kot comes out as
// kotów and kocur as kocurów; with 1 and 1 the words keep their dictionary form.
InflectionFeatures CaseAndNumber(int caseNumber, int number) {
  InflectionFeatures f;
  f.Case = caseNumber;
  f.Number = number;
  f.VerbNumber = number;
  f.Person = 3;
  return f;
}

// Start and end count characters, with the end excluded: in "Widzę kotów." the word at 6 to 11 is
// "kotów" without its full stop. They count from the start of the sentence, which is also the
// start of the text wherever this helper is used. The headword is what the alternatives are looked
// up by, so "cat" goes with the source text "cats".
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
  // An empty list means that the separator stands first or that the menu has no items.
  QStringList captions;
  for (QAction* action : window.pmnZnaczenia->actions()) {
    if (action == window.pmiPrzerwa) break;
    captions << action->text();
  }
  return captions;
}

// Gives the first action with exactly this caption, or null, so a test can use it both to trigger
// an item and to check that it is there.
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

// Notes the addresses it is asked to open.
class RecordingOpener final : public DesktopOpener {
 public:
  // Reports success without starting a browser; the test reads the addresses from the list
  // afterwards.
  bool OpenDocument(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
  bool RunProgram(const std::string&, const std::vector<std::string>&) override { return true; }
  std::vector<std::string> opened;
};

// Two tracked sentences of two words each, in a map.
void TrackTwoSentences(TSledzOkno& map, int firstEnd, int secondStart, int secondEnd,
                       std::vector<std::pair<int, int>> words) {
  // The positions of the words count from the start of their own sentence, not of the text. A word
  // 4 to 7 in a sentence that starts at 7 covers characters 11 to 14 of the pane.
  map.Clear();
  std::vector<TSledzSlowo> first, second;
  for (std::size_t i = 0; i < words.size(); ++i) {
    TSledzSlowo word;
    word.Start = words[i].first;
    word.End = words[i].second;
    // Gives 0, 1, 0, 1 for four words: the place within the word's own sentence, since the first
    // two words go into the first sentence and the rest into the second.
    word.Counterpart = static_cast<int>(i % 2);
    (i < 2 ? first : second).push_back(word);
  }
  map.AddSentence(0, firstEnd, std::move(first));
  map.AddSentence(secondStart, secondEnd, std::move(second));
}

}  // namespace

// No translation runs in these tests. They put a finished text and a hand-made map of sentences
// and words into a window and then call its handlers, so the positions are known exactly. Qt Test
// runs init before each test slot and cleanup after it, which gives every test freshly written and
// loaded dictionaries.
class TranslationWindowToolsTest : public QObject {
  Q_OBJECT

  std::filesystem::path dir_ = std::filesystem::path(VRK_TEST_TMP) / "dictionaries";

  // A window of the English-Polish pair whose translation pane holds the
  // text, one tracked sentence over it with the words.
  std::unique_ptr<TfraTranslationWindow> Translated(const std::u16string& text, std::vector<TSledzSlowo> words) {
    auto window = std::make_unique<TfraTranslationWindow>();
    // The mouse positions of the tests come from the laid-out text, so the window gets a fixed
    // size and is shown before any text goes in.
    window->resize(600, 500);
    window->show();
    window->NewDocument();
    window->SetPair(1);
    window->redBottom->SetText(text);
    TSledzOkno& map = window->Pane(kTranslationPane).Map;
    map.Clear();
    // The one sentence covers the whole text with its full stop, so word positions within the
    // sentence are also positions in the pane. The map is filled after the text is set, and its
    // length is taken from the same string, to keep the two in agreement.
    map.AddSentence(0, static_cast<int>(text.size()), std::move(words));
    map.SetTextLength(static_cast<int>(text.size()));
    return window;
  }

  // A right click on a character of the translation pane.
  static void RightClickAt(TfraTranslationWindow& window, int position) {
    // A cursor turns the character index into a place in the pane. Its rectangle lies on the left
    // edge of the character, so one pixel is added to land on the character itself and not on the
    // border with the one before it. The handler is called directly, with no mouse event.
    QTextCursor cursor(window.redBottom->document());
    cursor.setPosition(position);
    window.TranslationPaneRightPress(window.redBottom->cursorRect(cursor).center() + QPoint(1, 0));
  }

 private slots:
  void init() {
    testing::StartUiTestProgram(1);
    BuildFixture(dir_);
    testing::UseTestBuildFolder(dir_);
    // Loading comes last, because the files must be written and the folder must be set before the
    // dictionaries can be read from it.
    Settings().LoadDictionaries(kLangEnglish, kLangPolish, true, true);
  }
  // Drops the loaded dictionaries before the next init deletes and rewrites their files.
  void cleanup() { DictionarySets().Clear(); }

  void aRightClickOffersTheInflectedAlternativesOnce() {
    // The click at 8 falls inside "kotów", 6 to 11. The popup then starts with the headword as it
    // stands, followed by its translations put into the case and number of the clicked word.
    auto window = Translated(u"Widzę kotów.", {Word(6, 11, "cat", "cats", CaseAndNumber(2, 2))});
    RightClickAt(*window, 8);
    QCOMPARE(Built(*window), (QStringList{QStringLiteral("cat"), QStringLiteral("kotów"), QStringLiteral("kocurów")}));
    QVERIFY(window->pmnZnaczenia->actions().front()->font().bold());
    // With nothing selected, the popup to show for the pane is the one of the alternatives.
    QCOMPARE(window->EditorPopup(kTranslationPane), window->pmnZnaczenia);
    QCOMPARE(window->pmiTlumaczZawsze->actions().size(), 3);
    // A second click on the same word keeps the built items.
    QAction* kocurow = window->pmnZnaczenia->actions()[2];
    RightClickAt(*window, 9);
    // Compares the action itself and not its caption, since a rebuilt menu would offer the same
    // captions on new actions. Position 9 is still inside the same word.
    QCOMPARE(window->pmnZnaczenia->actions()[2], kocurow);

    // The new word is two letters longer than the old one, so the tracked word has to grow from 6
    // to 11 into 6 to 13 along with the text.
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
    // A new window for each style, as the choice changes the text. The caption looked for is lower
    // case in all three cases: the style is applied when the word is replaced, not when the menu
    // is built.
    for (const Case& c : cases) {
      // Case 1 and number 1 leave kocur in its dictionary form, so any difference in the result
      // comes from the case style alone.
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
    // One trigger does two things, and both are checked: the word in the text is replaced and the
    // pair is stored in the user dictionary.
    Item(window->pmiTlumaczZawsze, QStringLiteral("kocurów"))->trigger();
    QCOMPARE(Text(*window->redBottom), QStringLiteral("Widzę kocurów."));
    // The fixture's user dictionary holds gizmo and no cat, so finding cat there proves that the
    // choice was stored.
    TTransSlownikGlowny* user = DictionarySets().GetSubset(kLangEnglish, kLangPolish, kSubsetKeyInnerViewer)->User.get();
    int line = 0;
    QVERIFY(user->FindWord("cat", line));
    // The entry is kept under the headword, while the meaning is the inflected form that was
    // chosen, "kocurów", and not "kocur".
    QCOMPARE(QString::fromStdString(EngineToUtf8(user->GetEntry(line).Subrecords.GetItem(0)->Meanings.GetItem(0)->GetText())),
             QStringLiteral("kocurów"));
  }

  void withASelectionTheAlternativesGoIntoTheContextMenusSubmenu() {
    auto window = Translated(u"Widzę kotów.", {Word(6, 11, "cat", "cats", CaseAndNumber(2, 2))});
    QMenu context, submenu;
    window->SetContextMenu(&context);
    window->SetAlternativeMenus(&submenu, nullptr);
    // The second argument is a length, so this selects "Widzę". The click comes later at 8,
    // outside the selection: a selection anywhere in the pane is enough to bring up the context
    // menu.
    window->redBottom->Select(0, 5);
    RightClickAt(*window, 8);
    QCOMPARE(window->EditorPopup(kTranslationPane), &context);
    QVERIFY(Item(&submenu, QStringLiteral("kocurów")) != nullptr);
    QVERIFY(Item(&submenu, QStringLiteral("cat")) != nullptr);
    // A click on untranslated text keeps the context menu and builds nothing.
    window->redBottom->SetSelStart(0);
    // With the map empty there is no word under the click. The items built by the click before
    // must go as well, from the popup and from the submenu.
    window->Pane(kTranslationPane).Map.Clear();
    RightClickAt(*window, 2);
    QCOMPARE(window->EditorPopup(kTranslationPane), &context);
    QVERIFY(Built(*window).isEmpty());
    QVERIFY(submenu.isEmpty());
  }

  void aNumberAndItsUnitConvertToEveryUnitOfTheFamily() {
    // The number and its unit are two tracked words side by side, "10" at 0 to 2 and "cali" at 3
    // to 7. The click is on the number, and the unit is found from there.
    auto window = Translated(u"10 cali", {Word(0, 2, "10", "10", CaseAndNumber(1, 2)),
                                          Word(3, 7, "inch", "inches", CaseAndNumber(2, 2))});
    RightClickAt(*window, 1);
    QVERIFY(window->pmiKonwersja->menuAction()->isVisible());
    // The title names the unit by its English headword, though the text says "cali".
    QVERIFY(window->pmiKonwersja->title().contains(QStringLiteral("10 inch")));
    const QList<QAction*> units = window->pmiKonwersja->actions();
    // Nine is the number of length units, the family inch belongs to; the unit of the text is
    // counted among them.
    QCOMPARE(units.size(), 9);
    const QString caption = units.front()->text();  // in metres
    units.front()->trigger();
    // The caption replaces both words, number and unit. As they were the whole text, the pane then
    // holds the caption and nothing else.
    QCOMPARE(Text(*window->redBottom), caption);
  }

  void theSourceHintShowsTheWordsTranslationsOncePerPoint() {
    auto window = Translated(u"", {});
    window->redTop->SetText(u"I see cats.");
    QTextCursor cursor(window->redTop->document());
    // Position 8 lies inside "cats.", which starts at 6.
    cursor.setPosition(8);
    const QPoint point = window->redTop->cursorRect(cursor).center();
    window->SourceMouseMoved(point);
    QVERIFY2(window->redTop->toolTip().contains(QStringLiteral("kot")), qPrintable(window->redTop->toolTip()));
    // The record keeps the word as it stands; its translations were found
    // without the full stop.
    QCOMPARE(window->Pane(kSourcePane).Hover.Word, std::u16string(u"cats."));
    // The same point again looks nothing up.
    window->redTop->setToolTip(QStringLiteral("kept"));
    window->SourceMouseMoved(point);
    QCOMPARE(window->redTop->toolTip(), QStringLiteral("kept"));
    // Switched off, the hint goes.
    Settings().OdmianaWHincie = false;
    // One pixel aside, because a move to the same point would be passed over and the change of the
    // setting would go unnoticed.
    window->SourceMouseMoved(point + QPoint(1, 0));
    QVERIFY(window->redTop->toolTip().isEmpty());
    // The settings are shared by the whole program, so the hint is switched on again.
    Settings().OdmianaWHincie = true;
  }

  void aFrozenSidePanesLineReplacesTheWord() {
    auto window = Translated(u"Widzę kotów.", {Word(6, 11, "cat", "cats", CaseAndNumber(2, 2))});
    window->SetDictionaryPaneActive(true);
    QTextCursor cursor(window->redBottom->document());
    cursor.setPosition(8);
    // Moving over the word fills the side pane with its headword and alternatives, the headword at
    // the very start. The text is read here because the place of the line found in it is needed
    // after the freeze.
    window->TranslationMouseMoved(window->redBottom->cursorRect(cursor).center());
    const std::u16string side = window->redTransSlownik->Text();
    const std::size_t line = side.find(u"kocurów");
    QVERIFY(side.find(u"cat") == 0 && line != std::u16string::npos);
    // Freezing selects the word in the translation pane, which marks the one that a click in the
    // side pane will replace.
    window->ToggleFreeze();
    QVERIFY(window->State().DictionaryPaneFrozen);
    QCOMPARE(QString::fromStdU16String(window->redBottom->SelectedText()), QStringLiteral("kotów"));
    QTextCursor over(window->redTransSlownik->document());
    over.setPosition(static_cast<int>(line) + 2);
    // The click handler takes no position, so the move has to come first to tell the window which
    // line is meant. Two characters past the start of "kocurów" is well inside its line.
    window->SidePaneMouseMoved(window->redTransSlownik->cursorRect(over).center());
    window->SidePaneClicked();
    QCOMPARE(Text(*window->redBottom), QStringLiteral("Widzę kocurów."));
    window->ToggleFreeze();
    QVERIFY(!window->State().DictionaryPaneFrozen);
  }

  void theEncyclopediaItemsOpenTheHeadersAndTheSelectionsArticle() {
    auto window = Translated(u"Widzę kotów.", {Word(6, 11, "cat", "cats", CaseAndNumber(2, 2))});
    QMenu mainSubmenu;
    window->SetAlternativeMenus(nullptr, &mainSubmenu);
    window->BuildEncyclopediaMenus();
    // "default" first, then one item per language of the edition.
    QVERIFY(window->pmiWiki->actions().size() >= 3);
    // An item carries its language as data. The popup starts with English itself and the submenu
    // with -1, the default, which here opens the English edition too.
    QCOMPARE(window->pmiWiki->actions().front()->data().toInt(), kLangEnglish);
    QCOMPARE(mainSubmenu.actions().front()->data().toInt(), -1);
    auto opener = std::make_shared<RecordingOpener>();
    // The opener is installed for the whole program, so it is taken out again before the results
    // are compared: a failed comparison leaves the test at once.
    InstallDesktopOpener(opener);
    RightClickAt(*window, 8);
    // The popup's item opens the headword of the clicked word, "cat".
    window->pmiWiki->actions().front()->trigger();
    window->redTop->SetText(u"I see cats.");
    // Four characters from 6 are "cats". The submenu's item takes the selection as it stands,
    // without going back to the headword.
    window->redTop->Select(6, 4);
    mainSubmenu.actions().front()->trigger();
    InstallDesktopOpener(nullptr);
    // The count is checked first, because a failure here ends the test before the list is read at
    // an index it may not have.
    QCOMPARE(opener->opened.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(opener->opened[0]), QStringLiteral("https://en.wikipedia.org/wiki/cat"));
    QCOMPARE(QString::fromStdString(opener->opened[1]), QStringLiteral("https://en.wikipedia.org/wiki/cats"));
  }

  void aWrappedSentenceIsPaddedOnTheOtherSide() {
    std::u16string longSentence;
    // Forty times five characters and the four of "end." make 204, far more than one line of a
    // pane holds. After a space, "Second." then covers 205 to 212, which is length + 1 to length +
    // 8.
    for (int i = 0; i < 40; ++i) longSentence += u"word ";
    longSentence += u"end.";
    auto window = Translated(u"Krótkie. Drugie.", {});
    window->redTop->SetText(longSentence + u" Second.");
    const int length = static_cast<int>(longSentence.size());
    window->Pane(kSourcePane).Map.Clear();
    window->Pane(kSourcePane).Map.AddSentence(0, length, {});
    window->Pane(kSourcePane).Map.AddSentence(length + 1, length + 8, {});
    window->Pane(kTranslationPane).Map.Clear();
    window->Pane(kTranslationPane).Map.AddSentence(0, 8, {});
    window->Pane(kTranslationPane).Map.AddSentence(9, 16, {});
    // The maps must be in place before this call, which lays out the pairs from them.
    window->SetSentenceView(true);
    const std::vector<std::u16string> left = window->redZdaniaLeft->Paragraphs();
    const std::vector<std::u16string> right = window->redZdaniaRight->Paragraphs();
    // The long sentence takes several lines on the left; the right pane's
    // second pair starts on the same line.
    QVERIFY(right.size() > left.size());
    QCOMPARE(left[2], std::u16string(u"Second."));
    // The second sentence is searched for, since the number of filling paragraphs before it
    // depends on how many lines the font makes of the long sentence.
    const auto second = std::find(right.begin(), right.end(), std::u16string(u"Drugie."));
    QVERIFY(second != right.end());
    QTextCursor leftCursor(window->redZdaniaLeft->document()), rightCursor(window->redZdaniaRight->document());
    leftCursor.setPosition(window->redZdaniaLeft->document()->findBlockByNumber(2).position());
    rightCursor.setPosition(
        window->redZdaniaRight->document()->findBlockByNumber(static_cast<int>(second - right.begin())).position());
    // Compares the height in pixels, because the two sentences have different paragraph numbers
    // once one side is padded.
    QCOMPARE(window->redZdaniaRight->cursorRect(rightCursor).top(), window->redZdaniaLeft->cursorRect(leftCursor).top());
  }

  void pageKeysAndTheWheelMoveBothSentencePanes() {
    std::u16string source, translation;
    TSledzOkno left, right;
    for (int i = 0; i < 80; ++i) {
      const std::u16string one = u"Sentence " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u".";
      const std::u16string two = u"Zdanie " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u".";
      // A sentence starts where the text ends so far, so both maps are extended before the texts
      // are. "Sentence a." covers 0 to 11, and after the separator the next one starts at 12.
      left.AddSentence(static_cast<int>(source.size()), static_cast<int>(source.size() + one.size()), {});
      right.AddSentence(static_cast<int>(translation.size()), static_cast<int>(translation.size() + two.size()), {});
      source += one + u"\r";
      translation += two + u"\r";
    }
    auto window = Translated(translation, {});
    window->redTop->SetText(source);
    // The maps follow the texts they describe and come before the view is switched on. Eighty
    // pairs are more than the window can show, so there is something to scroll.
    window->Pane(kSourcePane).Map = left;
    window->Pane(kTranslationPane).Map = right;
    window->SetSentenceView(true);
    QScrollBar* leftBar = window->redZdaniaLeft->verticalScrollBar();
    QScrollBar* rightBar = window->redZdaniaRight->verticalScrollBar();
    QCOMPARE(leftBar->value(), 0);
    QTest::keyClick(window->redZdaniaRight, Qt::Key_PageDown);
    const int scrolled = rightBar->value();
    // Without this check the next one would also pass if neither pane had moved.
    QVERIFY(scrolled > 0);
    QCOMPARE(leftBar->value(), scrolled);
    // Any other key is swallowed, except in a test build.
    TVRKAppConst record = AppConst();
    record.TestBuild = false;
    SetAppConst(record);
    const std::u16string before = window->redZdaniaLeft->Text();
    QTest::keyClick(window->redZdaniaLeft, Qt::Key_X);
    // The flag is restored before the comparison, because a failed comparison would leave the test
    // and keep the flag off for those that follow.
    record.TestBuild = true;
    SetAppConst(record);
    QCOMPARE(window->redZdaniaLeft->Text(), before);
    // The wheel turned forward pages up in both.
    QWheelEvent wheel(QPointF(5, 5), window->redZdaniaLeft->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window->redZdaniaLeft->viewport(), &wheel);
    QVERIFY(leftBar->value() < scrolled);
    QCOMPARE(rightBar->value(), leftBar->value());
  }

  void lookUpEditDebounceAndHistory() {
    auto window = Translated(u"", {});
    window->SetDictionaryPanePosition(1);
    QTest::keyClicks(window->edtSlownik, QStringLiteral("cat"));
    // Three letters typed at once: one look-up, 300 ms after the last.
    QCOMPARE(window->SideLookUpCount(), 0);
    QTRY_COMPARE(window->SideLookUpCount(), 1);
    // Longer than the delay, so a second look-up still waiting would have happened by now.
    QTest::qWait(400);
    QCOMPARE(window->SideLookUpCount(), 1);
    QCOMPARE(window->State().LookUpHistory.front(), std::u16string(u"cat"));
    // The same word again does not render again.
    window->LookUpSideWord("cat");
    QCOMPARE(window->SideLookUpCount(), 1);
    // These calls go past the edit field and its delay. With "cat" they make 26 different words,
    // but the history keeps 20, the newest in front.
    for (int i = 0; i < 25; ++i) window->LookUpSideWord("word" + std::to_string(i));
    QCOMPARE(window->State().LookUpHistory.size(), std::size_t{20});
    QCOMPARE(window->State().LookUpHistory.front(), std::u16string(u"word24"));
  }

  void theCorrespondingWordAndSentenceAreHighlighted() {
    // "I see. You run." / "Widzę. Biegasz ty." with two words per sentence;
    // each word's counterpart is the word of the same place.
    auto window = Translated(u"Widzę to. Biegasz ty.", {});
    window->redTop->SetText(u"I see. You run.");
    // The second sentence starts at 7 in the source and at 10 in the translation. Its second word
    // is therefore "run" at 11 to 14 on one side and "ty" at 18 to 20 on the other.
    TrackTwoSentences(window->Pane(kSourcePane).Map, 6, 7, 15, {{0, 1}, {2, 5}, {0, 3}, {4, 7}});
    TrackTwoSentences(window->Pane(kTranslationPane).Map, 9, 10, 21, {{0, 5}, {6, 8}, {0, 7}, {8, 10}});
    // The source pane must have the focus before its caret is followed, and a widget only gets the
    // focus in an active window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->redTop->setFocus();
    QTRY_VERIFY(window->redTop->hasFocus());

    window->redTop->SetSelStart(12);  // in "run"
    // Caret 12 is in the second word of the second sentence. Its counterpart is 1, so the second
    // word of the translation's second sentence is selected, and the source word with it.
    QVERIFY(window->HighlightWord());
    QCOMPARE(QString::fromStdU16String(window->redBottom->SelectedText()), QStringLiteral("ty"));
    QCOMPARE(QString::fromStdU16String(window->redTop->SelectedText()), QStringLiteral("run"));

    window->SetSentenceTracking(true);
    window->redTop->SetSelStart(8);
    // Caret 8 is in "You", in the sentence 7 to 15. Sentences are matched by their place in the
    // map, so index 1 selects 10 to 21 in the translation.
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
    // The pairs have panes of their own, and the source pane is disabled while they are shown.
    QVERIFY(window->redZdaniaLeft->isEnabled());
    QVERIFY(!window->redTop->isEnabled());
    const std::vector<std::u16string> left = window->redZdaniaLeft->Paragraphs();
    const std::vector<std::u16string> right = window->redZdaniaRight->Paragraphs();
    QCOMPARE(left.size(), right.size());
    QCOMPARE(left[0], std::u16string(u"One."));
    QCOMPARE(right[0], std::u16string(u"Jeden."));
    QVERIFY(window->redZdaniaLeft->Text().find(u"Three") == std::u16string::npos);
    // Paragraph 1 lies between the pairs, so the second pair is at index 2 on both sides.
    QCOMPARE(left[2], std::u16string(u"Two."));
    QCOMPARE(right[2], std::u16string(u"Dwa."));
    // Leaving the view enables the source pane again and empties the panes of the pairs.
    window->SetSentenceView(false);
    QVERIFY(window->redTop->isEnabled());
    QVERIFY(window->redZdaniaLeft->Text().empty());
  }

  void theAutomaticImportPastesOnlyWhileNoRunGoes() {
    TfrmMain main;
    main.show();
    // Replaces the test for the program being in front, as changes of the clipboard are imported
    // while another program is active.
    main.applicationIsActive = [] { return false; };
    main.Action("mniNarzedziaImportuj")->trigger();
    QVERIFY(Settings().ClipboardImport);
    RichEdit* source = main.ActiveWindow()->Editor(kSourcePane);
    QGuiApplication::clipboard()->setText(QStringLiteral("first"));
    // The change may be reported a little later, so the text is waited for.
    QTRY_COMPARE(Text(*source), QStringLiteral("first"));
    IdleRun run;
    main.SetCurrentTranslatorThread(&run);
    QGuiApplication::clipboard()->setText(QStringLiteral(" second"));
    // Gives an import that should not happen the time to show itself; an immediate comparison
    // would prove nothing.
    QTest::qWait(50);
    QCOMPARE(Text(*source), QStringLiteral("first"));
    // The run is declared after the window and so is destroyed before it; the window must not keep
    // a pointer to it.
    main.SetCurrentTranslatorThread(nullptr);
    // The program in front: the change only passes.
    main.applicationIsActive = [] { return true; };
    QGuiApplication::clipboard()->setText(QStringLiteral(" third"));
    QTest::qWait(50);
    QCOMPARE(Text(*source), QStringLiteral("first"));
    // The same menu item switches the import off again, in the settings that the program shares.
    main.Action("mniNarzedziaImportuj")->trigger();
    QVERIFY(!Settings().ClipboardImport);
  }

  void translatingAnEmptyClipboardSaysSo() {
    // The scripted dialog notes the question instead of opening a window that would wait for an
    // answer.
    auto questions = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions);
    TfrmMain main;
    main.show();
    QGuiApplication::clipboard()->clear();
    // Counted beforehand, since this action puts its translation into a new tab and none may
    // remain when there is no text.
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
      // The file object lives for one round of the loop and closes the file at its end, so the
      // text is on disk before the drop. The text is the file's own name, which tells the tabs
      // apart later.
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
    // Tabs count from 0, so tabs + 2 is the last of the three new ones. It holds the last file, so
    // the files open in the order of the list.
    QCOMPARE(Text(*main.Tab(tabs + 2)->Editor(kSourcePane)), QStringLiteral("three.txt"));
  }

  void theHotKeyAndTheLookUpOfAText() {
    TfrmSlownikZew viewer;
    // The main window asks for the viewer by name through this function and gets null for any
    // other name.
    TfrmMain main([&viewer](std::string_view name) -> QObject* { return name == "TfrmSlownikZew" ? &viewer : nullptr; });
    main.show();
    auto* search = viewer.findChild<QLineEdit*>(QStringLiteral("edtSzukajZew"));
    // A text that begins with a phrase of the dictionaries is looked up as
    // that phrase, any other text of several words by its first word.
    main.LookUpText(u"post office today", kLangEnglish, 0);
    QCOMPARE(search->text(), QStringLiteral("post office"));
    main.LookUpText(u"big cat sat", kLangEnglish, 0);
    QCOMPARE(search->text(), QStringLiteral("big"));

    TTransUstawienia& settings = Settings();
    settings.HotKeyWlaczony = true;
    settings.HotKeyAktywujOkno = false;
    // The fixed selection stands in for text marked in another program. Its spaces at both ends
    // show the trimming.
    InstallSelectionService(std::make_shared<testing::FixedSelection>(u"  post office now "));
    settings.HotKeySlownik = true;
    main.HotKeyPressed(TTransUstawienia::kHotKeyId);
    // The field held "big" before, so the phrase can only have come from the hot key.
    QCOMPARE(search->text(), QStringLiteral("post office"));
    // Translating instead: the selection, trimmed, goes to the end of the
    // source pane.
    settings.HotKeySlownik = false;
    settings.HotKeyTlumacz = true;
    settings.HotKeyTlumaczWyczysc = false;
    settings.HotKeyTlumaczOdRazu = false;
    RichEdit* source = main.ActiveWindow()->Editor(kSourcePane);
    source->SetText(u"Text. ");
    main.HotKeyPressed(TTransUstawienia::kHotKeyId);
    QCOMPARE(Text(*source), QStringLiteral("Text. post office now"));
    // Replacing: the documents are closed first, then the text goes in.
    settings.HotKeyTlumaczWyczysc = true;
    // Marked as unmodified, so that closing the document has no unsaved change to ask about.
    main.ActiveWindow()->Pane(kSourcePane).Modified = false;
    main.HotKeyPressed(TTransUstawienia::kHotKeyId);
    QCOMPARE(Text(*source), QStringLiteral("post office now"));
    // Switched off, the key does nothing.
    settings.HotKeyWlaczony = false;
    source->SetText(u"Text.");
    main.HotKeyPressed(TTransUstawienia::kHotKeyId);
    QCOMPARE(Text(*source), QStringLiteral("Text."));
    InstallSelectionService(nullptr);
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
    // Unlike exec, popup returns at once, so the test can go on to take the picture while the menu
    // is open.
    window->pmnZnaczenia->popup(window->redBottom->viewport()->mapToGlobal(window->redBottom->cursorRect(cursor).center()));
    QTest::qWait(300);
    const QString base = QString::fromLocal8Bit(file);
    QGuiApplication::primaryScreen()->grabWindow(0).save(base);
    window->pmnZnaczenia->close();
    window->SetSentenceView(true);
    QTest::qWait(300);
    // The replacement works on a copy, as it changes the string in place: tools.png gives
    // tools-pairs.png. The name must contain ".png", or both pictures get the same name.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString(base).replace(QStringLiteral(".png"), QStringLiteral("-pairs.png")));
  }
};

// Supplies the main function with a QApplication, which the widgets need.
QTEST_MAIN(TranslationWindowToolsTest)
#include "translation_window_tools_test.moc"
