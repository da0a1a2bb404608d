// The viewer's commands on shown entries, offscreen: click-through on
// equivalents, printing to a PDF file and copying without the hidden runs,
// the history menus, the pattern-search dialog, the notes dialog, and every
// control re-captioned when the interface language changes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/dictionary_viewer_window.h"
#include "translator/notes_dialog.h"
#include "translator/pattern_search_dialog.h"
#include "translator/viewer_text_pane.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

constexpr int kEnglishPolish = 1;
constexpr int kPolishEnglish = 2;

using testing::BuildDictionary;

// A test build of the stand-alone viewer over the test's own dictionaries;
// `features` adds edition features.
void UseTestDictionaries(std::initializer_list<int> features = {}) {
  const fs::path dir = fs::path(VRK_TEST_TMP) / "dictionaries";
  fs::remove_all(dir);
  fs::create_directories(dir);
  BuildDictionary(dir, "engpol5.sg", kKindMain,
                  {"apple_#1 jabłko *3", "bank_#1 bank *11", "cat_#1 kot *11",
                   "house_#1 dom *11, (pot.) chata *2, ‰chałupa *2", "spare_#1 zapas *11, ‰rezerwa *2, część *2",
                   "went_#92 go", "go_#8 iść *8 $do2 ×go home_ iść do domu"});
  BuildDictionary(dir, "poleng5.sg", kKindMain, {"dom_#0 house, home", "kot_#0 cat"}, kLangPolish, kLangEnglish);
  BuildDictionary(dir, "engpol5.not", kKindNotes, {"house_printed note"});
  BuildDictionary(dir, "eng5.swm", kKindSwm, {"go_[g*ou]"});
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = dir.string() + "/";
  for (int f : features) record.EditionFeatures.set(static_cast<std::size_t>(f));
  SetAppConst(record);
  InstallDictionarySetsForSettings();
  DictionarySets().Clear();
  SetProgramKind(kProgramDictionaryViewer);
  Settings().SetDefaults(kProgramDictionaryViewer, {});
  Settings().DataFolder = dir.string() + "/";
  Settings().SetInterfaceLanguage(kLangEnglish);
  Settings().SzybkieSzukanie = false;
  Settings().WyswietlajZwroty = true;
}

// The viewer with the dialogs it opens.
struct Viewer {
  Viewer()
      : window([this](std::string_view name) -> QObject* {
          if (name == "TfrmSzukaj") return &search;
          if (name == "TfrmNotatki") return &notes;
          return nullptr;
        }) {
    window.resize(800, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the viewer is not shown");
    window.SetPair(kEnglishPolish);
  }
  RichEdit& Pane() { return *window.findChild<RichEdit*>("redSlownik"); }
  QString Text() { return Pane().toPlainText(); }
  void Show(const char16_t* word) { window.LookUpWord(word, kEnglishPolish); }
  // The middle of the character at the n-th occurrence of `text` in the
  // pane, in the viewport's coordinates.
  QPoint PointOf(const QString& text, bool last = false) {
    const int at = last ? Text().lastIndexOf(text) : Text().indexOf(text);
    QTextCursor cursor(Pane().document());
    cursor.setPosition(at + 1);
    return Pane().cursorRect(cursor).center();
  }

  TfrmSzukaj search;
  TfrmNotatki notes;
  TfrmSlownikZew window;
};

std::string Utf8(const std::string& engine) { return EngineToUtf8(engine); }

}  // namespace

class ViewerEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(kProgramDictionaryViewer); }
  void init() {
    InstallEditorServices(std::make_shared<QtEditorServices>());
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions_);
  }
  void cleanup() {
    InstallQuestionDialog(nullptr);
    InstallEditorServices(nullptr);
    SetAppConst(ThisEditionConst());
  }

  // Hovering over an equivalent shows a hand and the word; a plain one opens
  // in the reverse pair, a bold one (a headword of the same dictionary) in
  // the same pair; a label is no word.
  void clickThrough() {
    UseTestDictionaries();
    Settings().SlownikPrzechodzenie = true;
    Viewer v;
    v.Show(u"house");
    QWidget* viewport = v.Pane().viewport();
    const QPoint dom = v.PointOf(QStringLiteral("dom"));
    QTest::mouseMove(viewport, dom);
    QCOMPARE(Utf8(v.window.WordUnderMouse()), std::string("dom"));
    QCOMPARE(v.window.WordUnderMousePair(), kPolishEnglish);
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(viewport, v.PointOf(QStringLiteral("noun")));
    QVERIFY(v.window.WordUnderMouse().empty());
    QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseMove(viewport, dom);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, dom);
    QCOMPARE(v.window.Model().Pair(), kPolishEnglish);
    QVERIFY(v.Text().startsWith(QStringLiteral("dom")));

    v.window.SetPair(kEnglishPolish);
    v.Show(u"went");
    const QPoint go = v.PointOf(QStringLiteral("go"), true);
    QTest::mouseMove(viewport, go);
    QCOMPARE(v.window.WordUnderMousePair(), kEnglishPolish);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, go);
    QCOMPARE(v.window.Model().Pair(), kEnglishPolish);
    QVERIFY(v.Text().startsWith(QStringLiteral("go")));

    // Off: no hand.
    Settings().SlownikPrzechodzenie = false;
    v.Show(u"house");
    QTest::mouseMove(viewport, v.PointOf(QStringLiteral("dom")));
    QVERIFY(v.window.WordUnderMouse().empty());
    Settings().SlownikPrzechodzenie = true;
  }

  // The pronunciation is IPA in an installed serif that has its letters,
  // standing in for the phonetic font.
  void pronunciationInASerif() {
    UseTestDictionaries();
    Viewer v;
    v.Show(u"go");
    QVERIFY(v.Text().contains(QStringLiteral("[gˈoʊ]")));
    QTextCursor cursor(v.Pane().document());
    cursor.setPosition(v.Text().indexOf(QStringLiteral("ʊ")) + 1);
    const QFont font = cursor.charFormat().font();
    QCOMPARE(cursor.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("STEDT"));
    QCOMPARE(QFontInfo(font).family(), EntrySerifFamily());
    QVERIFY(QFontMetrics(font).inFont(QChar(0x028A)));
    QVERIFY(font.bold());
  }

  // Print to a PDF file: the entry without its hidden runs, then the
  // headword's note after an empty line.
  void printToAPdfFile() {
    UseTestDictionaries();
    Settings().DrukujHaslo = true;
    Settings().DrukujNotatki = true;
    Viewer v;
    const QString pdf = QStringLiteral(VRK_TEST_TMP "/entry.pdf");
    QFile::remove(pdf);
    int dialogs = 0;
    v.window.RunPrintDialog = [&](QPrinter& printer) {
      ++dialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    v.Show(u"house");
    QVERIFY(v.Text().contains(QStringLiteral("chałupa")));  // written invisibly
    v.window.findChild<QAction*>("actDrukuj")->trigger();
    QCOMPARE(dialogs, 1);
    const QString printed = v.window.findChild<RichEdit*>("redPrint")->toPlainText();
    QVERIFY(printed.contains(QStringLiteral("1. dom, (pot.) chata")));
    QVERIFY(!printed.contains(QStringLiteral("chałupa")));
    QVERIFY(printed.endsWith(QStringLiteral("\n\nprinted note")));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(file.size() > 500);

    // Neither the entry nor a note to print: no dialog.
    Settings().DrukujHaslo = false;
    v.Show(u"cat");
    v.window.PrintEntry();
    QCOMPARE(dialogs, 1);
    Settings().DrukujHaslo = true;
  }

  // Copying the entry leaves the hidden runs out, in plain and rich text. In
  // an edition without the rich pane nothing can be selected in it; with it a
  // selection is copied as the runs leave it.
  void copyWithoutHiddenRuns() {
    UseTestDictionaries();
    {
      Viewer v;
      v.Show(u"spare");
      v.window.findChild<QAction*>("actKopiujHaslo")->trigger();
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      QVERIFY(data->text().contains(QStringLiteral("1. zapas, część")));
      QVERIFY(!data->text().contains(QStringLiteral("rezerwa")));
      QVERIFY(data->hasHtml());
      QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
      QVERIFY(data->data(QStringLiteral("text/rtf")).startsWith("{\\rtf"));
      v.Pane().Select(0, 5);
      QCOMPARE(v.Pane().SelLength(), 0);
    }
    UseTestDictionaries({0});
    Viewer v;
    v.Show(u"spare");
    QApplication::setActiveWindow(&v.window);
    v.Pane().setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&v.window));
    const int zapas = v.Text().indexOf(QStringLiteral("zapas"));
    const int end = v.Text().indexOf(QStringLiteral("część")) + 5;
    v.Pane().Select(zapas, end - zapas);
    v.window.EditCopy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("zapas, część"));
    // A selection that begins inside a hidden run begins at its end.
    const int inside = v.Text().indexOf(QStringLiteral("ezerwa"));
    v.Pane().Select(inside, end - inside);
    v.window.EditCopy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("część"));
  }

  // The history menu lists every item with the current one ticked, the back
  // and next drop-downs those before and after it; an item goes there.
  void historyMenus() {
    UseTestDictionaries();
    Viewer v;
    for (const char16_t* word : {u"apple", u"cat", u"house"}) v.Show(word);
    auto* menu = v.window.findChild<QMenu*>("mnuHistoria");
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* a : menu->actions())
      if (a->isCheckable()) items << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
    QCOMPARE(items, (QStringList{"[enpl] apple", "[enpl] cat", "[enpl] house *"}));
    auto* back = v.window.findChild<QToolButton*>("btnHistoriaBack");
    emit back->menu()->aboutToShow();
    QCOMPARE(back->menu()->actions().size(), 2);
    QVERIFY(v.window.findChild<QAction*>("actHistoriaBack")->isEnabled());
    QVERIFY(!v.window.findChild<QAction*>("actHistoriaNext")->isEnabled());
    back->menu()->actions().front()->trigger();
    QVERIFY(v.Text().startsWith(QStringLiteral("apple")));
    QVERIFY(!v.window.findChild<QAction*>("actHistoriaBack")->isEnabled());
    v.window.findChild<QAction*>("actHistoriaNext")->trigger();
    QVERIFY(v.Text().startsWith(QStringLiteral("cat")));
    QCOMPARE(v.window.Model().History.Items.size(), std::size_t{3});
    v.window.findChild<QAction*>("actHistoriaWyczysc")->trigger();
    QVERIFY(v.window.Model().History.Items.empty());
    // The history goes to the settings with the viewer's other values.
    v.Show(u"bank");
    Settings().Save();
    QCOMPARE(Settings().History, std::vector<std::string>{"[enpl] bank"});
  }

  // The pattern search: its dialog is not modal; Search is enabled only with
  // a pattern, whole words not with "*"; the two boxes are stored when
  // clicked; the results show in the list until "Show all".
  void patternSearch() {
    UseTestDictionaries();
    Viewer v;
    v.window.findChild<QAction*>("actSzukaj")->trigger();
    QVERIFY(v.search.isVisible());
    QVERIFY(!v.search.isModal());
    auto* pattern = v.search.findChild<QLineEdit*>("edtSzukaj");
    auto* search = v.search.findChild<QPushButton*>("btnSzukaj");
    auto* whole = v.search.findChild<QCheckBox*>("chbWholeWord");
    QVERIFY(!search->isEnabled());
    pattern->setText(QStringLiteral("*a*"));
    QVERIFY(search->isEnabled());
    QVERIFY(!whole->isEnabled());
    pattern->setText(QStringLiteral("?a?"));
    QVERIFY(whole->isEnabled());
    QTest::mouseClick(v.search.findChild<QCheckBox*>("chbMatchCase"), Qt::LeftButton);
    QVERIFY(Settings().MatchCase);
    QTest::mouseClick(v.search.findChild<QCheckBox*>("chbMatchCase"), Qt::LeftButton);
    QVERIFY(!Settings().MatchCase);
    search->click();
    QCOMPARE(Utf16ToUtf8(questions_->questions.back().text), std::string("3 matching entries were found"));
    auto* list = v.window.findChild<QListWidget*>("lsbSlownik");
    QCOMPARE(list->count(), 3);  // bank, cat, spare
    QVERIFY(v.Text().startsWith(QStringLiteral("bank")));
    auto* showAll = v.window.findChild<QPushButton*>("btnPokazWszystkie");
    QTRY_VERIFY(showAll->isVisible());
    showAll->click();
    QTRY_VERIFY(!showAll->isVisible());
    QVERIFY(list->count() > 3);
    pattern->setText(QStringLiteral("xyz"));
    search->click();
    QCOMPARE(Utf16ToUtf8(questions_->questions.back().text), std::string("No matching entries were found"));
  }

  // The notes: F7 opens the current headword's note; every keystroke is
  // stored; Delete all asks first.
  void notesDialog() {
    UseTestDictionaries();
    Viewer v;
    v.Show(u"cat");
    v.window.findChild<QAction*>("actDodajNotatke")->trigger();
    QVERIFY(v.notes.isVisible());
    auto* list = v.notes.findChild<QListWidget*>("lsbNotatki");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("cat"));
    auto* memo = v.notes.findChild<QPlainTextEdit*>("memNotatki");
    QVERIFY(memo->isEnabled());
    QTest::keyClick(memo, Qt::Key_K);
    QCOMPARE(v.notes.GetNote("cat"), std::string("k"));
    QTest::keyClick(memo, Qt::Key_O);
    QCOMPARE(v.notes.GetNote("cat"), std::string("ko"));
    // The viewer's list marks the headword.
    QVERIFY(v.window.findChild<QListWidget*>("lsbSlownik")->findItems(QStringLiteral("cat  [note]"), Qt::MatchExactly)
                .size() == 1);

    questions_->answers = {kModalNo};
    v.notes.findChild<QPushButton*>("btnUsunWszystkie")->click();
    QCOMPARE(list->count(), 2);
    QCOMPARE(Utf16ToUtf8(questions_->questions.back().text), std::string("Do you want to delete all notes ?"));
    questions_->answers = {kModalYes};
    v.notes.findChild<QPushButton*>("btnUsunWszystkie")->click();
    QCOMPARE(list->count(), 0);
    QVERIFY(!memo->isEnabled());
    QVERIFY(v.notes.GetNote("house").empty());
  }

  // Switching the interface language re-captions every control of the
  // viewer and of its two dialogs: each caption that is an interface text
  // becomes that text in the new language.
  void recaptionsOnALanguageSwitch() {
    UseTestDictionaries();
    Viewer v;
    std::map<std::u16string, std::vector<int>> numbers;  // English text -> its numbers
    for (int n = 1; n <= 2291; ++n)
      if (const std::u16string text = GetInterfaceTextW(kLangEnglish, n, false); !text.empty())
        numbers[text].push_back(n);
    const auto captions = [&] {
      std::vector<std::pair<QObject*, QString>> all;
      for (QWidget* top : std::initializer_list<QWidget*>{&v.window, &v.search, &v.notes}) {
        all.emplace_back(top, top->windowTitle());
        for (QAction* a : top->findChildren<QAction*>()) all.emplace_back(a, a->text());
        for (QMenu* m : top->findChildren<QMenu*>()) all.emplace_back(m, m->title());
        for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) all.emplace_back(b, b->text());
        for (QLabel* l : top->findChildren<QLabel*>()) all.emplace_back(l, l->text());
      }
      return all;
    };
    const auto english = captions();
    Settings().SetInterfaceLanguage(kLangPolish);
    const auto polish = captions();
    QCOMPARE(polish.size(), english.size());
    int checked = 0;
    QStringList stale;
    for (std::size_t i = 0; i < english.size(); ++i) {
      const auto found = numbers.find(english[i].second.toStdU16String());
      if (english[i].second.isEmpty() || found == numbers.end()) continue;
      ++checked;
      bool ok = false;
      for (int n : found->second)
        ok = ok || polish[i].second == QString::fromStdU16String(GetInterfaceTextW(kLangPolish, n, false));
      if (!ok) stale << english[i].first->objectName() + QStringLiteral(": ") + polish[i].second;
    }
    Settings().SetInterfaceLanguage(kLangEnglish);
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QStringLiteral("; "))));
    QVERIFY(checked > 60);
  }

 private:
  std::shared_ptr<ScriptedQuestionDialog> questions_;
};

QTEST_MAIN(ViewerEntryTest)
#include "viewer_entry_test.moc"
