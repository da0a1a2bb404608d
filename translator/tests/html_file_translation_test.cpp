// The main window's HTML and XML file translation, offscreen, over a small
// English-Polish dictionary: an HTML file into a new file as the HTML
// thread translates it, an XML file known by its ending in any case, Abort
// during the run (what was translated is written, the final message still
// comes, and neither a second file translation nor a text run can start
// meanwhile), a missing input (an empty output) and an output that cannot
// be written (text 131 with its name instead of success).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/html_translation.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/encoding_dialogs.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/question_box.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/main_window.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

constexpr int kEnglishPolish = 1;

QString Interface(int number) {
  return QString::fromStdU16String(GetInterfaceTextW(Settings().JezykInterfejsu, number, false));
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The HTML thread's output for a text of a document kind, as the file
// translation sets the thread up (declared charsets read, kept on output).
std::string Direct(const std::string& input, int kind) {
  TTransThreadHTML thread;
  thread.SetDirection(kEnglishPolish);
  thread.InputHtml = AnsiToWideText(input, kLangEnglish, true);
  thread.DocumentKind = static_cast<std::uint8_t>(kind);
  thread.ConvertInput = true;
  thread.ConvertOutput = true;
  thread.KeepInputCharset = true;
  thread.ReportWords = false;
  thread.UseSynchronize = false;
  thread.Start();
  thread.WaitFor();
  return WideToAnsiText(thread.OutputHtml, kLangPolish);
}

}  // namespace

class HtmlFileTranslationTest : public QObject {
  Q_OBJECT

  fs::path dir_;
  std::unique_ptr<TfrmMain> main_;
  std::unique_ptr<TfrmTlumaczPlikHTML> dialog_;
  std::unique_ptr<TfrmPytanie> box_;
  QStringList finalMessages_;
  std::function<void()> whileRunning_;

  // Runs the file translation from the dialog's OK to the final message's OK.
  void TranslateFile(const fs::path& input, const fs::path& output) {
    dialog_->edtPlikIn->setText(QString::fromStdString(input.string()));
    dialog_->edtPlikOut->setText(QString::fromStdString(output.string()));
    dialog_->cmbDirection->setCurrentIndex(dialog_->cmbDirection->findData(kEnglishPolish));
    testing::WhenModal([this](QWidget& modal) {
      testing::Child<QPushButton>(modal, "btnOK").click();
      if (whileRunning_) testing::When([this] { return box_->isVisible() && main_->Running(); }, whileRunning_);
      testing::WhenModal(
          [this](QWidget& box) {
            finalMessages_ << box_->lblPytanie->text();
            testing::Child<QPushButton>(box, "btnTak").click();
          },
          dialog_.get());
    });
    main_->TranslateHtmlFile(*dialog_, *box_);
  }

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram(1);
    dir_ = fs::path(VRK_TEST_TMP) / "html-files";
    testing::UseEnglishPolishRunDictionary(dir_, {"the_#56 ten *52", "cat_#1 kot *10", "dog_#1 pies *10",
                                                  "house_#1 dom *11", "big_#4 duży *5", "sleep_#8 spać *8"});
  }

  void init() {
    InstallQuestionDialog(std::make_shared<ScriptedQuestionDialog>());
    InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
    InstallEditorServices(std::make_shared<QtEditorServices>());
    main_ = std::make_unique<TfrmMain>();
    main_->show();
    dialog_ = std::make_unique<TfrmTlumaczPlikHTML>();
    box_ = std::make_unique<TfrmPytanie>();
    finalMessages_.clear();
    whileRunning_ = nullptr;
  }

  void cleanup() {
    main_.reset();
    dialog_.reset();
    box_.reset();
    InstallEditorServices(nullptr);
    InstallThreadSynchronizer(nullptr);
    InstallQuestionDialog(nullptr);
  }

  void translatesHtmlAndXmlFilesIntoNewFiles() {
    const std::string html = "<html><body><p>The big house.</p><p>The cat sleeps.</p></body></html>";
    // UTF-8 text read as such only by the XML declaration's syntax.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><doc><p>The big house. \xC5\xBB\xC3\xB3\xC5\x82w</p></doc>";
    // The fixture tells the two kinds apart.
    QVERIFY(Direct(xml, 1) != Direct(xml, 0));
    struct Case {
      const char* name;
      const std::string& text;
      int kind;
    } const cases[] = {{"page.html", html, 0}, {"PAGE.XML", xml, 1}, {"data.Xml", xml, 1}, {"xml.htm", xml, 0}};
    for (const Case& c : cases) {
      finalMessages_.clear();
      Write(dir_ / c.name, c.text);
      const fs::path output = dir_ / (std::string("out-") + c.name);
      TranslateFile(dir_ / c.name, output);
      QCOMPARE(QString::fromStdString(Read(output)), QString::fromStdString(Direct(c.text, c.kind)));
      QCOMPARE(finalMessages_, QStringList{Interface(1385)});
      QVERIFY(!main_->Running());
      QVERIFY(main_->Action("actTlumaczOdKursora")->isEnabled());
    }
    QVERIFY(Read(dir_ / "out-page.html").find("dom") != std::string::npos);
  }

  void abortWritesWhatWasTranslatedAndBlocksOtherRuns() {
    std::string html = "<html><body>";
    for (int i = 0; i < 3000; ++i) html += "<p>The big house. The cat sleeps.</p>\n";
    html += "</body></html>";
    Write(dir_ / "long.html", html);
    bool blocked = false;
    whileRunning_ = [this, &blocked] {
      // Neither a second file translation nor a text run can start now.
      main_->TranslateHtmlFile(*dialog_, *box_);  // returns at once, asking nothing
      blocked = !main_->Action("actTlumaczOdKursora")->isEnabled() && !main_->CurrentTranslatorThread();
      box_->btnTak->click();  // Abort
    };
    TranslateFile(dir_ / "long.html", dir_ / "out-long.html");
    QVERIFY(blocked);
    // The lines not reached stand as they were; none is lost.
    const std::string written = Read(dir_ / "out-long.html");
    QVERIFY(written.find("The cat sleeps.") != std::string::npos);
    QCOMPARE(std::count(written.begin(), written.end(), '\n'), std::count(html.begin(), html.end(), '\n') + 1);
    QCOMPARE(finalMessages_, QStringList{Interface(1385)});
  }

  void aMissingInputGivesAnEmptyOutputAndAFailedWriteSaysSo() {
    fs::remove(dir_ / "none.html");
    Write(dir_ / "out-none.html", "old");
    TranslateFile(dir_ / "none.html", dir_ / "out-none.html");
    QCOMPARE(QString::fromStdString(Read(dir_ / "out-none.html")), QString());
    QCOMPARE(finalMessages_, QStringList{Interface(1385)});

    finalMessages_.clear();
    Write(dir_ / "short.html", "<p>The cat.</p>");
    const fs::path unwritable = dir_ / "no-such-folder" / "out.html";
    TranslateFile(dir_ / "short.html", unwritable);
    QCOMPARE(finalMessages_.size(), 1);
    QVERIFY2(finalMessages_[0].startsWith(Interface(131)), qPrintable(finalMessages_[0]));
    QVERIFY(finalMessages_[0].contains(QString::fromStdString(unwritable.string())));
  }
};

QTEST_MAIN(HtmlFileTranslationTest)
#include "html_file_translation_test.moc"
