// The frequency analysis window over a source pane: a run fills the three
// panes and ends with its message; the button stops a run; the kind box
// enables the merge box only for the fast kind.
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/frequency_window.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;
namespace fs = std::filesystem;

namespace {

constexpr int kEnglishPolish = 1;

// Answers every question with OK and keeps its text.
class RecordingQuestions final : public QuestionDialog {
 public:
  // The answer comes back at once, so a run never waits for a person. The text arrives as a view,
  // so it is copied into a string of its own before the call ends.
  int Ask(DialogOwner, std::u16string_view text, bool, bool, int, int) override {
    asked.emplace_back(text);
    return kModalOk;
  }
  void Close() override {}
  std::vector<std::u16string> asked;
};

}  // namespace

// Each run test registers a WhenModal step first and only then calls ShowAnalysis: the step
// presses the buttons from inside the modal window and closes it, and the checks after
// ShowAnalysis rely on that close. One RecordingQuestions object serves the whole class, so its
// list carries over from test to test until it is cleared.
class FrequencyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram();
    const fs::path dir = fs::path(VRK_TEST_TMP) / "dictionaries";
    fs::create_directories(dir);
    // The main dictionary holds base forms, and the references below lead from "cats" to "cat" and
    // from "went" to "go". The expected counts depend on both: an inflected form is counted under
    // its base form.
    testing::BuildDictionary(dir, "engpol5.sg", kKindMain, {"cat_#N1 kot", "go_#V6 iść", "ice cream_#N1 lody"});
    testing::BuildDictionary(dir, "eng5.so", kKindReferences, {"cats\\<cat", "went\\4go"});
    // The record is a local copy, so the changed fields take effect only through SetAppConst. The
    // slash is added to the folder because the path string ends without one.
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = dir.string() + "/";
    SetAppConst(record);
    InstallDictionarySetsForSettings();
    Settings().DataFolder = dir.string() + "/";
    questions_ = std::make_shared<RecordingQuestions>();
    InstallQuestionDialog(questions_);
  }
  void cleanupTestCase() { InstallQuestionDialog(nullptr); }

  void aRunFillsThePanes() {
    RichEdit edit;
    edit.SetText(u"cat cats went go xyz\rice cream and ice cream xyz");
    TfrmFrekwencja window;
    testing::WhenModal([](QWidget& dialog) {
      QCOMPARE(dialog.findChild<QLabel*>("lblCzasDzialania")->text(), QString::fromUtf8("Czas działania: 00:00"));
      dialog.findChild<QPushButton*>("btnAnalizuj")->click();
      dialog.close();
    });
    questions_->asked.clear();
    window.ShowAnalysis(kEnglishPolish, edit);
    // The loading notice of the dictionaries first, then the end of the run.
    QVERIFY(!questions_->asked.empty());
    QCOMPARE(QString::fromStdU16String(questions_->asked.back()), QString::fromUtf8("Analiza zakończona"));
    QCOMPARE(window.findChild<QLabel*>("lblKrok")->text(), QStringLiteral("Koniec analizy"));
    QCOMPARE(window.findChild<QPushButton*>("btnAnalizuj")->text(), QStringLiteral("&Analizuj"));
    // Closing empties the panes: a new run shows them.
    QVERIFY(window.findChild<QPlainTextEdit*>("redZnalezione")->toPlainText().isEmpty());
  }

  void panesAfterARun() {
    RichEdit edit;
    // The tally: "cat" and "cats" give cat 2, "went" and "go" give go 2, and "ice cream" stands
    // twice in the second paragraph. "xyz" occurs once in each paragraph and "and" once, and
    // neither is in the dictionary.
    edit.SetText(u"cat cats went go xyz\rice cream and ice cream xyz");
    TfrmFrekwencja window;
    QString found, phrases, notFound;
    testing::WhenModal([&](QWidget& dialog) {
      dialog.findChild<QPushButton*>("btnAnalizuj")->click();
      // The click returns with the run finished, so the panes can be read straight away. They must
      // be read before close(), which empties them.
      found = dialog.findChild<QPlainTextEdit*>("redZnalezione")->toPlainText();
      phrases = dialog.findChild<QPlainTextEdit*>("redZwroty")->toPlainText();
      notFound = dialog.findChild<QPlainTextEdit*>("redNieZnalezione")->toPlainText();
      dialog.close();
    });
    window.ShowAnalysis(kEnglishPolish, edit);
    QStringList foundLines = found.split(QLatin1Char('\n'));
    QCOMPARE(foundLines.size(), 2);
    // "cat" and "go" tie at 2, so the test accepts them in either order.
    QVERIFY(foundLines.contains(QStringLiteral("cat - 2")));
    QVERIFY(foundLines.contains(QStringLiteral("go - 2")));
    QCOMPARE(phrases, QStringLiteral("ice cream - 2"));
    QStringList notFoundLines = notFound.split(QLatin1Char('\n'));
    QCOMPARE(notFoundLines.front(), QStringLiteral("xyz - 2"));
    QVERIFY(notFoundLines.contains(QStringLiteral("and - 1")));
  }

  void savingAPane() {
    RichEdit edit;
    edit.SetText(u"cat cats went go xyz\rice cream and ice cream xyz");
    const QString file = QString::fromStdString((fs::path(VRK_TEST_TMP) / "not-found.txt").string());
    // Without this a file left by an earlier run could satisfy the checks at the end even if
    // nothing was saved now.
    QFile::remove(file);
    TfrmFrekwencja window;
    testing::WhenModal([&](QWidget& dialog) {
      dialog.findChild<QPushButton*>("btnAnalizuj")->click();
      // The step for the file dialog has to be registered before btnZapisz2 is clicked, because
      // that click opens the dialog and the step is what answers it.
      testing::WhenModal(
          [&](QWidget& fileDialog) {
            auto* chooser = qobject_cast<QFileDialog*>(&fileDialog);
            QVERIFY(chooser != nullptr);
            chooser->selectFile(file);
            // QFileDialog declares accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(chooser, "accept");
          },
          &dialog);
      dialog.findChild<QPushButton*>("btnZapisz2")->click();
      dialog.close();
    });
    window.ShowAnalysis(kEnglishPolish, edit);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The whole content is compared: the higher count comes first, and the last line ends with a
    // newline too.
    QCOMPARE(QString::fromUtf8(saved.readAll()), QStringLiteral("xyz - 2\nand - 1\n"));
  }

  void mergeBoxOnlyForTheFastKind() {
    TfrmFrekwencja window;
    auto* merge = window.findChild<QCheckBox*>("chbLacz");
    QVERIFY(!merge->isEnabled());
    window.findChild<QRadioButton*>("rgRodzaj2")->click();
    QVERIFY(merge->isEnabled());
    window.findChild<QRadioButton*>("rgRodzaj3")->click();
    QVERIFY(!merge->isEnabled());
  }

  // Run on a display with VRK_FREQUENCY_SCREENSHOT=FILE, the window can be
  // looked at after a run.
  void lookAtTheWindow() {
    const QByteArray file = qgetenv("VRK_FREQUENCY_SCREENSHOT");
    if (file.isEmpty()) QSKIP("no screenshot asked for");
    RichEdit edit;
    edit.SetText(u"cat cats went go xyz\rice cream and ice cream xyz");
    TfrmFrekwencja window;
    testing::WhenModal([&](QWidget& dialog) {
      dialog.findChild<QPushButton*>("btnAnalizuj")->click();
      // Lets the event loop paint the results before the whole screen is grabbed.
      QTest::qWait(300);
      QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
      dialog.close();
    });
    window.ShowAnalysis(kEnglishPolish, edit);
  }

 private:
  std::shared_ptr<RecordingQuestions> questions_;
};

QTEST_MAIN(FrequencyWindowTest)
#include "frequency_window_test.moc"
