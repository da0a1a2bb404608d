// The translation window frame, offscreen: the panes' splitter keeping its
// per cent and its minimum, the captions' " *" and the translation's
// default name, the pair's flags and labels, word and sentence tracking, a
// 10 MB paste, the tracking map following edits, translating, closing both
// panes, the layout values, the sentences of the selection, the
// join-lines test and the panes' special letters.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/desktop_services.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/percent_splitter.h"
#include "translator/translation_window.h"

using namespace vrk;

namespace {

QString Caption(const QLabel* label) { return label->text(); }

// Control and Alt held, as a special letter's key is pressed.
class ControlAltKeyboard final : public KeyboardService {
 public:
  void SendKey(int, bool) override {}
  bool IsKeyDown(int key) override { return key == vk::kControl || key == vk::kAlt; }
  bool IsCapsLockOn() override { return false; }
  std::optional<KeyForCharacter> KeyFor(char) override { return std::nullopt; }
  std::uintptr_t LoadLayout(const std::string&) override { return 0; }
};

TSledzSlowo Word(int start, int end) {
  TSledzSlowo word;
  word.Start = start;
  word.End = end;
  return word;
}

}  // namespace

class TranslationWindowTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;

  std::unique_ptr<TfraTranslationWindow> NewWindow(int width = 600, int height = 500) {
    auto window = std::make_unique<TfraTranslationWindow>();
    window->resize(width, height);
    window->show();
    window->NewDocument();
    return window;
  }

 private slots:
  void init() {
    testing::StartUiTestProgram(1);
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions_);
  }
  void cleanup() {
    InstallQuestionDialog(nullptr);
    InstallKeyboardService(nullptr);
  }

  void draggedSplitterKeepsItsPerCentAndMinimum() {
    auto window = NewWindow(600, 500);
    PercentSplitter* splitter = window->splPanes;
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QTRY_COMPARE(window->pnlBottom->height(), splitter->Area() / 2);
    // Drag the handle down until the translation pane has 10 per cent.
    QSplitterHandle* handle = splitter->handle(1);
    const int area = splitter->Area();
    const int target = area - area / 10;  // the source pane's new height
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + QPoint(0, target - window->pnlTop->height()));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(0, target - window->pnlTop->height()));
    QCOMPARE(window->State().Layout.BottomHeightPercent, 10);
    // A taller window keeps the 10 per cent, a low one never goes below 30 pixels.
    window->resize(600, 900);
    QTRY_COMPARE(window->pnlBottom->height(), (splitter->Area() + 5) / 10);
    window->resize(600, 200);
    QTRY_COMPARE(window->pnlBottom->height(), kPanesMinimum);
    QCOMPARE(window->State().Layout.BottomHeightPercent, 10);
    // Side by side the source pane's width is measured.
    window->resize(600, 500);
    window->SetHorizontalView(false);
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QTRY_COMPARE(window->pnlTop->width(), splitter->Area() / 2);
  }

  void typingMarksThePaneAndThePairRedrawsIt() {
    auto window = NewWindow();
    QVERIFY(!Caption(window->lblTop).contains(QStringLiteral("*")));
    window->redTop->setFocus();
    QTest::keyClicks(window->redTop, QStringLiteral("a"));
    QVERIFY(Caption(window->lblTop).endsWith(QStringLiteral(" *]")));
    QVERIFY(!Caption(window->lblBottom).contains(QStringLiteral("*")));
    window->redBottom->setFocus();
    QTest::keyClicks(window->redBottom, QStringLiteral("b"));
    QVERIFY(Caption(window->lblBottom).endsWith(QStringLiteral(" *]")));
    // The other pair: languages, flags and labels swap.
    const QString source = Caption(window->lblTop);
    const QImage flag = window->imgTop->pixmap().toImage();
    window->SetPair(2);
    QCOMPARE(window->State().SourceLanguage, 0);
    QCOMPARE(window->redTop->Tag(), 0);
    QVERIFY(Caption(window->lblTop) != source);
    QVERIFY(Caption(window->lblBottom).startsWith(source.left(source.indexOf(QLatin1Char(' ')))));
    QVERIFY(window->imgTop->pixmap().toImage() != flag);
    QCOMPARE(window->imgBottom->pixmap().toImage(), flag);
  }

  void theTranslationTakesTheSourcesNameWithTheSuffix() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(VRK_TEST_TMP) / "names.d";
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto window = NewWindow();
    TPaneRecord& source = window->Pane(kSourcePane);
    TPaneRecord& translation = window->Pane(kTranslationPane);
    source.FileName = (folder / "letter.en.txt").string();
    window->UpdateCaptions();
    QCOMPARE(QString::fromStdString(translation.FileName),
             QString::fromStdString((folder / "letter.en_tlum.txt").string()));
    QVERIFY(Caption(window->lblBottom).contains(QStringLiteral("[letter.en_tlum.txt]")));
    // When a file of that name exists the translation keeps its name.
    std::ofstream((folder / "report_tlum.rtf").string()) << "x";
    source.FileName = (folder / "report.rtf").string();
    window->UpdateCaptions();
    QCOMPARE(QString::fromStdString(translation.FileName),
             QString::fromStdString((folder / "letter.en_tlum.txt").string()));
    // A translation with a file of its own keeps it.
    translation.SavedToFile = true;
    translation.FileName = "/elsewhere/own.rtf";
    source.FileName = (folder / "third.rtf").string();
    window->UpdateCaptions();
    QCOMPARE(QString::fromStdString(translation.FileName), QStringLiteral("/elsewhere/own.rtf"));
    // The tab shows the source's name and the pair.
    QString tab;
    connect(window.get(), &TfraTranslationWindow::tabCaptionChanged, this,
            [&tab](TfraTranslationWindow*, const QString& caption) { tab = caption; });
    window->UpdateCaptions();
    QCOMPARE(tab, QStringLiteral("third.rtf [ANG>POL]"));
  }

  void wordTrackingSwitchesSentenceTrackingOffAndBack() {
    auto window = NewWindow();
    QVERIFY(window->State().Layout.WordTracking);
    window->SetSentenceTracking(true);
    QVERIFY(!window->State().Layout.WordTracking);
    window->SetWordTracking(true);
    QVERIFY(!window->State().Layout.SentenceTracking);
    window->SetSentenceTracking(true);
    QVERIFY(window->State().Layout.SentenceTracking);
    QVERIFY(!window->State().Layout.WordTracking);
  }

  void aTenMegabytePasteArrivesWhole() {
    auto window = NewWindow();
    window->redTop->SetText(u"Start.");
    window->Pane(kSourcePane).Map.AddSentence(0, 6, {Word(0, 5)});
    window->Pane(kSourcePane).Map.SetTextLength(window->redTop->TextLength());
    QString line(99, QLatin1Char('x'));
    line += QLatin1Char('\n');
    QString big;
    big.reserve(10'000'000);
    while (big.size() < 10'000'000) big += line;
    QGuiApplication::clipboard()->setText(big);
    int captions = 0;
    connect(window.get(), &TfraTranslationWindow::tabCaptionChanged, this, [&captions] { ++captions; });
    window->redTop->Select(0, 0);
    QElapsedTimer clock;
    clock.start();
    window->Paste();
    qInfo("10 MB paste: %lld ms", static_cast<long long>(clock.elapsed()));
    // Line breaks are positions too: the text is there whole.
    QCOMPARE(window->redTop->TextLength(), big.size() + 6);
    QVERIFY(window->redTop->toPlainText().endsWith(QStringLiteral("Start.")));
    // One change: the map moved once, the captions were drawn once.
    QCOMPARE(captions, 1);
    // The insertion at the sentence's start went into it: its word moved.
    const TSledzZdanie& moved = window->Pane(kSourcePane).Map.SentenceByIndex(0);
    QCOMPARE(int(moved.End), int(big.size() + 6));
    QCOMPARE(int(moved.Words.at(0).Start), int(big.size()));
    QCOMPARE(int(window->Pane(kSourcePane).Map.TextLength()), window->redTop->TextLength());
    QGuiApplication::clipboard()->clear();
  }

  void editsMoveTheTrackingMap() {
    auto window = NewWindow();
    window->redBottom->SetText(u"Ala ma kota. Kot ma Ale.");
    TSledzOkno& map = window->Pane(kTranslationPane).Map;
    map.AddSentence(0, 12, {Word(0, 3), Word(4, 6), Word(7, 11)});
    map.AddSentence(13, 24, {Word(0, 3)});
    map.SetTextLength(24);
    // Typing between the sentences moves the second one.
    window->redBottom->Select(12, 0);
    window->redBottom->ReplaceSelectionW(u"XY");
    QCOMPARE(int(map.SentenceByIndex(1).Start), 15);
    QCOMPARE(int(map.SentenceByIndex(1).End), 26);
    // Deleting the first word pulls everything after it back.
    window->redBottom->Select(0, 4);
    window->redBottom->ReplaceSelectionW(u"");
    QCOMPARE(int(map.SentenceByIndex(0).Words.at(1).Start), 0);
    QCOMPARE(int(map.SentenceByIndex(1).Start), 11);
    QCOMPARE(int(map.TextLength()), window->redBottom->TextLength());
    QCOMPARE(window->Pane(kTranslationPane).TrackedSentence, -1);
  }

  void translatingLocksThePanes() {
    Settings().KursorWDolnym = true;
    auto window = NewWindow();
    window->SetTranslating(true);
    QVERIFY(window->redTop->isReadOnly());
    QVERIFY(window->redBottom->isReadOnly());
    window->Pane(kTranslationPane).Modified = false;
    window->SetTranslating(false);
    QVERIFY(!window->redTop->isReadOnly());
    QVERIFY(!window->redBottom->isReadOnly());
    QCOMPARE(window->State().ActivePane, kTranslationPane);
    QVERIFY(window->Pane(kTranslationPane).Modified);
    QVERIFY(Caption(window->lblBottom).endsWith(QStringLiteral(" *]")));
  }

  void closingBothPanesAsksOnlyAboutTheModifiedOne() {
    auto window = NewWindow();
    window->redBottom->setFocus();
    QTest::keyClicks(window->redBottom, QStringLiteral("tekst"));
    const std::string before = window->Pane(kSourcePane).FileName;
    questions_->answers = {kModalCancel};
    QCOMPARE(window->CloseDocument(-1, false), -1);
    QCOMPARE(questions_->questions.size(), std::size_t(1));
    // Text 103 names the translation pane's language.
    const std::u16string name = Settings().TextsW.LanguageNames2[0];
    QVERIFY(questions_->questions[0].text.find(name) != std::u16string::npos);
    QCOMPARE(questions_->questions[0].kind, kQuestionYesNoCancel);
    // The source pane was closed and starts again under a fresh name.
    QVERIFY(!window->Pane(kSourcePane).FileName.empty());
    QVERIFY(window->Pane(kSourcePane).FileName != before);
    QCOMPARE(window->redBottom->toPlainText(), QStringLiteral("tekst"));
    // No closes it without saving.
    questions_->answers = {kModalNo};
    QCOMPARE(window->CloseDocument(-1, false), 1);
    QCOMPARE(window->redBottom->TextLength(), 0);
    // Yes with nothing to save it keeps the pane.
    QTest::keyClicks(window->redBottom, QStringLiteral("znowu"));
    questions_->answers = {kModalYes};
    QCOMPARE(window->CloseDocument(kTranslationPane, false), -1);
    QCOMPARE(window->redBottom->toPlainText(), QStringLiteral("znowu"));
  }

  void layoutValuesAndTheSideDictionary() {
    auto window = NewWindow(800, 500);
    window->SetDictionaryPanePosition(2);
    QVERIFY(!window->pnlTransSlownik->isHidden());
    QCOMPARE(window->splSlownik->indexOf(window->pnlTransSlownik), 1);
    QTRY_COMPARE(window->pnlTransSlownik->width(), (window->splSlownik->Area() * 20 + 50) / 100);
    window->SetDictionaryPanePosition(1);
    QCOMPARE(window->splSlownik->indexOf(window->pnlTransSlownik), 0);
    window->SetDictionaryPaneActive(true);
    QVERIFY(window->State().DictionaryPaneActive);
    window->SetDictionaryPanePosition(0);
    QVERIFY(window->pnlTransSlownik->isHidden());
    QVERIFY(!window->State().DictionaryPaneActive);
    // Active with the pane hidden shows it on the left.
    window->SetDictionaryPaneActive(true);
    QCOMPARE(window->State().Layout.DictionaryPanePosition, 1);

    TPlikTymczasowyItem item;
    window->SetHorizontalView(false);
    window->StoreLayout(item);
    QVERIFY(!item.WidokPoziomy);
    QCOMPARE(int(item.SlownikWOknie), 1);
    QCOMPARE(item.OknoBottomRatio, 30);
    auto other = NewWindow();
    other->LoadLayout(item);
    QCOMPARE(other->State().Layout, window->State().Layout);
    QCOMPARE(other->splPanes->orientation(), Qt::Horizontal);
    // The sentence view stands in for the panes.
    other->SetSentenceView(true);
    QCOMPARE(other->pnlMain->currentWidget(), other->pnlZdania);
    other->SetSentenceView(false);
    QCOMPARE(other->pnlMain->currentWidget(), static_cast<QWidget*>(other->splPanes));
  }

  void sentencesOfTheSelection() {
    auto window = NewWindow();
    window->redTop->SetText(u"One two. Three four!\r\r   \rFive six.");
    window->redTop->setFocus();
    window->SetActivePane(kSourcePane);
    window->redTop->Select(11, 0);
    window->SelectSentence();
    QCOMPARE(QString::fromStdU16String(window->redTop->SelectedText()), QStringLiteral("Three four!"));
    // Extending passes over the empty and blank paragraphs.
    window->ExtendBySentence();
    QCOMPARE(QString::fromStdU16String(window->redTop->SelectedText()),
             QStringLiteral("Three four!\r\r   \rFive six."));
    window->redTop->Select(2, 0);
    window->ExtendBySentence();
    QCOMPARE(QString::fromStdU16String(window->redTop->SelectedText()), QStringLiteral("One two."));
  }

  void hardWrappedSource() {
    auto window = NewWindow();
    window->redTop->SetText(u"short line\rshort line\rshort line\rshort line");
    QVERIFY(window->IsHardWrapped());
    window->redTop->SetText(u"one paragraph\ranother one");
    QVERIFY(!window->IsHardWrapped());
  }

  void specialLettersOfThePanesLanguage() {
    InstallKeyboardService(std::make_shared<ControlAltKeyboard>());
    auto window = NewWindow();
    // English to Polish: the translation pane types Polish letters.
    window->redBottom->setFocus();
    QTest::keyClick(window->redBottom, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(window->redBottom->toPlainText(), QString::fromUtf8("ą"));
  }
};

QTEST_MAIN(TranslationWindowTest)
#include "translation_window_test.moc"
