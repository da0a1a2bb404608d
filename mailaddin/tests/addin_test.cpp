// The engine guard and the add-in's class over the test mail client: the
// toolbar, the first translation, both directions, an empty body, two
// clicks at once, the abort button during a long message, the options
// dialog and the shutdown.
#include <QPushButton>
#include <QTest>
#include <memory>

#include "engine/polish/polish_engine.h"
#include "mailaddin/tests/mailvik_test_support.h"
#include "platform/hosts/test_hosts/test_mail_client_host.h"
#include "shared-ui/question_box.h"
#include "shared-ui/tests/ui_test_support.h"
#include "shared-ui/translation_options_dialog.h"

using namespace vrk;
using testing::U;

class AddinTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::MailAddin> mail_;
  std::shared_ptr<TestMailClient> client_;

  TestMailToolbar& Toolbar() { return client_->TestToolbar(kMailToolbarId); }

 private slots:
  void initTestCase() {
    testing::StartDokvikTestProgram();
    testing::BuildDictionary(Settings().DataFolder, "poleng5.sg", kKindMain, {"kot_#0 cat", "dom_#0 house"});
    InstallPolishEngine();
    mail_ = std::make_unique<testing::MailAddin>();
    client_ = std::make_shared<TestMailClient>(std::make_shared<TestHostScript>());
    mail_->addin.InitToolbar(client_);
  }
  void cleanupTestCase() {
    mail_->addin.Shutdown();
    mail_.reset();
  }

  void theToolbarGetsItsSettingsAndThreeButtons() {
    const auto& settings = Toolbar().Settings();
    QVERIFY(settings.has_value());
    QCOMPARE(settings->colour, 0xFF000000u);
    QCOMPARE(settings->bitmapWidth, 16);
    QCOMPARE(settings->bitmapHeight, 16);
    QCOMPARE(settings->firstValue, 0);
    QCOMPARE(settings->secondValue, 1);
    QCOMPARE(Toolbar().ButtonCount(), 3);
    const struct {
      const char* caption;
      const char* bitmap;
    } buttons[] = {{"Tłumacz angielski -> polski", "/opt/mailvik/quxo_translate1.bmp"},
                   {"Tłumacz polski -> angielski", "/opt/mailvik/quxo_translate2.bmp"},
                   {"Opcje", "/opt/mailvik/quxo_options.bmp"}};
    for (int i = 0; i < 3; ++i) {
      const TestToolbarButtonState& button = Toolbar().Button(i);
      QCOMPARE(U(button.caption), std::string(buttons[i].caption));
      QCOMPARE(button.bitmap, std::string(buttons[i].bitmap));
      QCOMPARE(button.highlightedBitmap, std::string(buttons[i].bitmap));
    }
    QVERIFY(!mail_->control.Started());
  }

  // Must run before any other click: the engine starts on the first.
  void theFirstClickStartsTheEngineAndWritesTheTranslationBack() {
    const int id = client_->OpenMessageWindow(u"<p>The big dog.</p>");
    Toolbar().Click(0);
    QVERIFY(mail_->control.Started());
    QCOMPARE(U(client_->TestWindow(id).Html()), std::string("<p>Ten duży pies.</p>"));
    QVERIFY(!mail_->control.Busy());
    QVERIFY(!mail_->windows.QuestionBox()->isVisible());
  }

  void theReverseButtonTranslatesPolishToEnglish() {
    const int id = client_->OpenMessageWindow(u"<p>Kot.</p>");
    Toolbar().Click(1);
    const std::string html = U(client_->TestWindow(id).Html());
    QVERIFY2(html == "<p>The cat.</p>", html.c_str());
  }

  void anEmptyBodyIsWrittenBackEmpty() {
    const int id = client_->OpenMessageWindow(u"");
    client_->Script().ClearCalls();
    Toolbar().Click(0);
    QCOMPARE(U(client_->TestWindow(id).Html()), std::string());
    QVERIFY(client_->Script().Calls().back() == "MessageWindow.SetBodyHtml");
  }

  void aClickWithoutAMessageWindowDoesNothing() {
    client_->DeactivateMessageWindows();
    Toolbar().Click(0);
    QVERIFY(!mail_->control.Busy());
  }

  // The second click comes from the event loop of the first translation:
  // its message stays as it was, the first is translated whole.
  void aSecondClickWhileATranslationRunsChangesNothing() {
    const int first = client_->OpenMessageWindow(testing::LongBody(2000));
    int second = 0;
    testing::When([this] { return mail_->Translating(); },
                  [this, &second] {
                    second = client_->OpenMessageWindow(u"<p>A red cat.</p>");
                    Toolbar().Click(0);
                  });
    Toolbar().Click(0);
    QVERIFY(second != 0);
    QCOMPARE(U(client_->TestWindow(second).Html()), std::string("<p>A red cat.</p>"));
    const std::string translated = U(client_->TestWindow(first).Html());
    QVERIFY(translated.starts_with("<p>Ten duży pies.</p>\n"));
    QVERIFY(translated.find("The big dog") == std::string::npos);
  }

  // The abort button of the progress box stops the translation: the body is
  // written back translated as far as it got, the rest as it was.
  void theAbortButtonWritesBackThePartlyTranslatedBody() {
    const int id = client_->OpenMessageWindow(testing::LongBody(2000));
    testing::When([this] { return mail_->Translating(); }, [this] { mail_->windows.QuestionBox()->btnTak->click(); });
    Toolbar().Click(0);
    const std::string body = U(client_->TestWindow(id).Html());
    QVERIFY2(body.starts_with("<p>Ten duży pies.</p>\n"), body.substr(0, 200).c_str());
    QVERIFY(body.ends_with("<p>The big dog.</p>\n"));
    QVERIFY(!mail_->control.Busy());
    QVERIFY(!mail_->control.CancelRequested());
  }

  void theOptionsButtonShowsTheOptionsDialog() {
    bool shown = false;
    testing::WhenModal([&shown](QWidget& dialog) {
      shown = true;
      dialog.close();
    });
    Toolbar().Click(2);
    QVERIFY(shown);
  }

  // Last: the shutdown stops the engine and the buttons' clicks.
  void theShutdownStopsTheEngineAndDisconnectsTheButtons() {
    mail_->addin.Shutdown();
    QVERIFY(!mail_->control.Started());
    for (int i = 0; i < 3; ++i) QVERIFY(!Toolbar().Button(i).connected);
    const int id = client_->OpenMessageWindow(u"<p>The big dog.</p>");
    Toolbar().Click(0);
    QCOMPARE(U(client_->TestWindow(id).Html()), std::string("<p>The big dog.</p>"));
  }
};

QTEST_MAIN(AddinTest)
#include "addin_test.moc"
