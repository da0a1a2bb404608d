// The translator's editor logic over real rich edits: formatting runs read
// from a pane, the workspace commands of a window of two panes (open, save,
// store and restore), and the text guesses.
#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>
#include <set>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/editor_bridges.h"
#include "translator/model/text_guesses.h"
#include "translator/model/workspace_window.h"

using namespace vrk;

namespace {

// A translation window reduced to its two panes and maps.
class TwoPaneWindow final : public WorkspaceWindow {
 public:
  // Hands out pointers to the window's own members, so the result is valid only as long as the
  // window. The order is both maps, then both panes, the source first each time.
  TObszarRoboczy Workspace() override { return {&sourceMap, &translationMap, &sourcePane, &translationPane}; }
  int Pair() const override { return pair; }
  bool OffersPair(int p) const override { return p == 1 || p == 2; }
  void SwitchToPair(int p) override { pair = p; }
  void MarkPanesUnmodified() override {
    source.SetModified(false);
    translation.SetModified(false);
  }
  void RedrawPaneCaptions() override {}
  // Empties the maps together with the texts, since their positions refer to those texts. It does
  // not refuse, so a command that closes the documents first can go on.
  bool CloseDocuments() override {
    source.SetDocument({});
    translation.SetDocument({});
    sourceMap.Clear();
    translationMap.Clear();
    return true;
  }
  // The optional holds a value even when the path is empty, so the commands do not see a cancelled
  // dialog here.
  std::optional<std::string> AskWorkspaceToOpen() override { return file; }
  std::optional<std::string> AskWorkspaceToSave() override { return file; }
  // Keeps the text numbers in order, so a test can check which messages came and that no others
  // did.
  void ShowMessage(int text) override { messages.push_back(text); }
  void GetLayout(TPlikTymczasowyItem& item) const override { item.WidokPoziomy = horizontal; }
  void ApplyLayout(const TPlikTymczasowyItem& item) override { horizontal = item.WidokPoziomy; }

  RichEdit source;
  RichEdit translation;
  // The panes are built from the edits. Members are initialised in the order of their declaration,
  // so the edits have to stand above them.
  RichEditPane sourcePane{source};
  RichEditPane translationPane{translation};
  TSledzOkno sourceMap;
  TSledzOkno translationMap;
  int pair = 1;
  bool horizontal = true;
  std::string file;
  std::vector<int> messages;
};

// Formats a span of the edit.
void Format(RichEdit& edit, int start, int length, int style, std::uint32_t color = kColorBlack) {
  // Starts from the attributes already there, so only style and colour change. The colour is
  // written even when the caller leaves it out, and the selection stays on the span afterwards.
  edit.Select(start, length);
  TFont font = edit.SelectionAttributes();
  font.Style = style;
  font.Color = color;
  edit.SetSelectionAttributes(font);
}

// Fills the panes as a translation leaves them: text, formatting, maps.
void Translate(TwoPaneWindow& window) {
  // Positions count the paragraph break as one character: "Ala ma kota." takes 0 to 11, the break
  // is 12, and "Kot" starts at 13.
  window.source.SetText(u"Ala ma kota.\rKot ma Alę.");
  Format(window.source, 0, 3, kFontBold);
  Format(window.source, 13, 3, kFontItalic | kFontUnderline, 0x0000FF);
  // An empty selection only places the caret, so the paragraph format below goes to the second
  // paragraph and the first keeps its own.
  window.source.Select(13, 0);
  window.source.SetSelectionParagraph({ParagraphAlignment::Center, 0, 360, 0, true});
  window.translation.SetText(u"Alice has a cat.\rThe cat has Alice.");
  Format(window.translation, 0, 5, kFontBold);
  // Both maps get the same spans, measured on the source text: 0 to 12 is the first sentence
  // without its break, 13 to 24 the second, which has no words. That is enough here, because the
  // tests compare whole maps and look up a single word.
  for (TSledzOkno* map : {&window.sourceMap, &window.translationMap}) {
    TSledzSlowo word;
    word.Start = 0;
    word.End = 3;
    word.Counterpart = 0;
    word.Headword = Utf8ToEngine("ala");
    word.SourceText = Utf8ToEngine("Ala");
    word.Features.Case = 1;
    word.Flag = 7;
    map->AddSentence(0, 12, {word});
    map->AddSentence(13, 24, {});
  }
  window.sourceMap.SetTextLength(window.source.TextLength());
  window.translationMap.SetTextLength(window.translation.TextLength());
}

// Clears what an earlier run left, as the names given to stored files depend on what the folder
// already holds. The result ends in a slash because the callers append the file name directly.
QString Folder(const char* name) {
  const QString folder = QDir(VRK_TEST_TMP).filePath(name);
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  return folder + "/";
}

}  // namespace

// Each test makes its own windows and edits, and those that write files use a folder of their own,
// so no test relies on what another left.
class EditorBridgesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  void runsAreReadFromThePane() {
    RichEdit edit;
    edit.SetText(u"plain bold italic plain");
    Format(edit, 6, 4, kFontBold);
    Format(edit, 11, 6, kFontItalic, 0x00FF00);
    edit.Select(0, 0);
    RichEditRuns source(edit);
    TFormatTekstu runs;
    // The second number is an end position, not a length: the last run begins at 17 and takes
    // three characters, up to but not including 20. The first run is cut in the same way and
    // starts at 2, inside "plain".
    runs.Capture(source, 2, 20);
    QCOMPARE(runs.Count(), 5);  // "ain ", "bold", " ", "italic", " pl"
    const int starts[] = {2, 6, 10, 11, 17};
    const int styles[] = {0, kFontBold, 0, kFontItalic, 0};
    for (int i = 0; i < runs.Count(); ++i) {
      QCOMPARE(runs.RunStart(i), starts[i]);
      QCOMPARE(runs.Run(i)->Style, styles[i]);
    }
    QCOMPARE(runs.Run(3)->Color, 0x00FF00u);
    // Position 12 lies inside "italic", which covers 11 to 16.
    QCOMPARE(runs.RunAt(12), 3);
    QCOMPARE(edit.SelLength(), 0);
    // The caret was put at 0 before the capture, so reading the runs moves it: it ends at the
    // start of the last run, with nothing selected. Repainting must be on again by then.
    QCOMPARE(edit.SelStart(), 17);
    QVERIFY(edit.updatesEnabled());
  }

  void aSavedWorkspaceOpensAsItWas() {
    const std::string folder = Folder("open-save").toStdString();
    TwoPaneWindow saved;
    Translate(saved);
    // Differs from the window's default of 1, so a 2 in the opened window can only have come from
    // the file.
    saved.pair = 2;
    saved.file = folder + "pair.ort";
    QVERIFY(SaveWorkspace(saved));
    // Saving also marks the panes as unmodified.
    QVERIFY(!saved.source.Modified());

    TwoPaneWindow opened;
    opened.file = saved.file;
    QVERIFY(OpenWorkspace(opened));
    QCOMPARE(opened.pair, 2);
    QCOMPARE(opened.source.Document() == saved.source.Document(), true);
    QCOMPARE(opened.translation.Document() == saved.translation.Document(), true);
    // The bullet was set on the second paragraph only, which has index 1.
    QCOMPARE(opened.source.Document().paragraphs[1].bullet, true);
    QCOMPARE(opened.sourceMap == saved.sourceMap, true);
    QCOMPARE(opened.translationMap == saved.translationMap, true);
    QVERIFY(!opened.source.Modified());
    // The same word is found at the same place as before.
    QCOMPARE(opened.translationMap.WordAt(2).Headword, Utf8ToEngine("ala"));
    // Character 1 is inside "Alice", the bold start of the translation.
    QCOMPARE(opened.translation.RangeAttributes(1, 1).Style, kFontBold);
  }

  void aDamagedWorkspaceLeavesThePanesAlone() {
    const std::string folder = Folder("damaged").toStdString();
    TwoPaneWindow saved;
    Translate(saved);
    saved.file = folder + "w.ort";
    QVERIFY(SaveWorkspace(saved));
    QFile file(QString::fromStdString(saved.file));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cuts the last 10 bytes off, so the file still begins like a good one and the damage shows
    // only towards its end.
    file.resize(file.size() - 10);
    file.close();

    TwoPaneWindow restored;
    restored.source.SetText(u"kept");
    TPlikTymczasowyItem item;
    item.TempFileName = saved.file;
    // Direction and layout come from the item and not from the damaged file. Both differ from the
    // window's defaults of 1 and horizontal, so the checks show that they are applied although the
    // restore fails and the text is kept.
    item.Direction = 2;
    item.WidokPoziomy = false;
    QVERIFY(!RestoreFromTemporaryItem(restored, item));
    QCOMPARE(QString::fromStdU16String(restored.source.Text()), QString("kept"));
    QCOMPARE(restored.pair, 2);
    QCOMPARE(restored.horizontal, false);

    TwoPaneWindow opened;
    opened.file = saved.file;
    QVERIFY(!OpenWorkspace(opened));
    // Opening reports the failure with exactly one message, and the new window stays empty.
    QCOMPARE(opened.messages, std::vector<int>{kTextErrorOpeningFile});
    QCOMPARE(opened.source.TextLength(), 0);
  }

  void windowsAreStoredForTheNextRun() {
    const std::string folder = Folder("store").toStdString();
    TwoPaneWindow empty;
    TPlikTymczasowyItem nothing;
    // With no text in either pane there is nothing to store: the call gives false and leaves no
    // file behind.
    QVERIFY(!StoreToTemporaryItem(empty, nothing, folder));
    QVERIFY(QDir(QString::fromStdString(folder)).isEmpty());

    TwoPaneWindow first;
    Translate(first);
    first.horizontal = false;
    TwoPaneWindow second;
    // Text in one pane is enough for a window to be stored.
    second.translation.SetText(u"only the translation");
    TPlikTymczasowyItem item1;
    TPlikTymczasowyItem item2;
    QVERIFY(StoreToTemporaryItem(first, item1, folder));
    QVERIFY(StoreToTemporaryItem(second, item2, folder));
    QCOMPARE(QString::fromStdString(item1.TempFileName), QString::fromStdString(folder + "tmp.ort"));
    // The first name is taken by then, so the second window gets the next one, with a number.
    QCOMPARE(QString::fromStdString(item2.TempFileName), QString::fromStdString(folder + "tmp1.ort"));

    TwoPaneWindow restored;
    QVERIFY(RestoreFromTemporaryItem(restored, item1));
    // A new window starts horizontal, so false shows that the layout travelled through the item.
    QCOMPARE(restored.horizontal, false);
    QCOMPARE(restored.source.Document() == first.source.Document(), true);
    QCOMPARE(restored.sourceMap == first.sourceMap, true);
  }

  void guessesReadThePanesParagraphs() {
    RichEdit edit;
    edit.SetText(u"nie się że jest\rjak ale tak już\rtylko przez dla");
    // The text consists of common Polish words over three paragraphs. Polish is passed as the
    // second language, so the guess is not just the first one given.
    QCOMPARE(GuessTextDirection(edit, kLangEnglish, kLangPolish, kTextFormatScript), kLangPolish);
    edit.SetText(u"computer disk monitor software hardware\ralgorithm computer disk monitor software");
    QCOMPARE(DetectSubjectDomain(edit, kLangEnglish), 19);
  }
};

// Makes the application object and runs the slots above. The generated file is included below
// because a class with Q_OBJECT declared in a source file needs its meta-object code compiled
// there.
QTEST_MAIN(EditorBridgesTest)
#include "editor_bridges_test.moc"
