// The host's messages and requests in the program's process: the reader's
// cutting of the byte stream, the replies to bad requests, the text
// exchange, a mail translated through the add-in's toolbar, the reply
// limit, and a request that comes while another one is served.
#include <QTest>
#include <nlohmann/json.hpp>

#include "automation/controller/comm_control.h"
#include "automation/controller/varnak_comm_lumo.h"
#include "mailaddin/addin/native_messages.h"
#include "mailaddin/tests/mailvik_test_support.h"
#include "mailaddin/tests/message_test_support.h"
#include "shared-ui/tests/ui_test_support.h"

using namespace vrk;
using Json = nlohmann::json;

// One set of objects serves the whole run, and Qt Test calls the slots in the order they are
// declared, so moving one can break others. The reply limit is tried before FFInit, while text
// still comes back untranslated; the text exchange then leaves the direction at 1, which the two
// last tests read back.
class RequestsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::MailAddin> mail_;
  std::shared_ptr<NativeMailClient> client_;
  std::unique_ptr<TVarnakCommControl> exchangeControl_;
  std::unique_ptr<TVarnakCommLumo> exchange_;
  std::unique_ptr<MailvikRequests> requests_;

  Json Ask(const Json& request) { return Answer(request.dump()); }
  // An empty result from Handle means that the reply is put off. It becomes a plain JSON string
  // here, which equals none of the expected objects, so a late reply shows up as a failed
  // comparison.
  Json Answer(std::string_view body) {
    const std::optional<std::string> reply = requests_->Handle(body);
    return reply ? Json::parse(*reply) : Json("no reply yet");
  }

 private slots:
  void initTestCase() {
    testing::StartDokvikTestProgram();
    mail_ = std::make_unique<testing::MailAddin>();
    client_ = std::make_shared<NativeMailClient>();
    mail_->addin.InitToolbar(client_);
    exchangeControl_ = std::make_unique<TVarnakCommControl>(mail_->windows);
    exchange_ = std::make_unique<TVarnakCommLumo>(*exchangeControl_);
    requests_ = std::make_unique<MailvikRequests>(mail_->control, *client_, *exchangeControl_, *exchange_);
  }
  // Users go before what they use. The add-in is shut down while its control, windows and services
  // still exist; freeing mail_ then shuts down the synchronizer.
  void cleanupTestCase() {
    requests_.reset();
    exchange_.reset();
    exchangeControl_.reset();
    mail_->addin.Shutdown();
    mail_.reset();
  }

  // The stream is 22 bytes: three lengths of four bytes, with bodies of 7, 0 and 3. Steps of 1 and
  // 3 cut inside the first length, 5 cuts after the first byte of a body, and the full size hands
  // over all three messages at once.
  void theReaderCutsTheStreamIntoBodiesWhereverItIsSplit() {
    const std::string stream = FrameMessage("{\"a\":1}") + FrameMessage("") + FrameMessage("[2]");
    for (std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{5}, stream.size()}) {
      MessageReader reader;
      std::vector<std::string> bodies;
      for (std::size_t at = 0; at < stream.size(); at += step) {
        reader.Feed(std::string_view(stream).substr(at, step));
        while (auto body = reader.Next()) bodies.push_back(*body);
      }
      QCOMPARE(bodies, (std::vector<std::string>{"{\"a\":1}", "", "[2]"}));
      QVERIFY(!reader.InsideMessage());
      QVERIFY(!reader.Failed());
    }
  }

  // A length equal to the limit is accepted, and the three bytes after it only leave the message
  // unfinished; one more than the limit fails the reader.
  void aLengthAboveTheLimitFailsTheReaderAndAPartOfAMessageStaysInside() {
    MessageReader atLimit;
    atLimit.Feed(testing::LengthBytes(kMaxMessageLength) + "xyz");
    QVERIFY(!atLimit.Failed());
    QVERIFY(atLimit.InsideMessage());
    MessageReader above;
    above.Feed(FrameMessage("{}") + testing::LengthBytes(kMaxMessageLength + 1) + "more");
    QVERIFY(above.Failed());
    QCOMPARE(above.RejectedLength(), kMaxMessageLength + 1);
    // The message completed before the bad length is still handed out, but after the failure even
    // a well-formed one is ignored.
    QCOMPARE(above.Next().value_or("none"), std::string("{}"));
    above.Feed(FrameMessage("{}"));
    QVERIFY(!above.Next());
  }

  void badRequestsGetAnErrorReplyWithTheirIdWhereTheyHaveOne() {
    // The id need not be a number and comes back as it was sent, or as null where the request gave
    // none or could not be parsed. 4294967297 is 2^32 + 1: cut to 32 bits it would become 1 and
    // pass as a good direction, so it has to be refused by its range.
    const struct {
      std::string body;
      Json id;
      const char* message;
    } cases[] = {
        {"{\"id\": 1, \"method\": ", nullptr, "not valid JSON"},
        {"\xff\xfe", nullptr, "not valid JSON"},
        {"[1, 2]", nullptr, "not a JSON object"},
        {R"({"id": "x"})", "x", "names no method"},
        {R"({"id": [1], "method": 5})", Json::array({1}), "names no method"},
        {R"({"id": 2, "method": "Translate"})", 2, "Unknown method \"Translate\""},
        {R"({"id": 3, "method": "PutDirection", "params": [2]})", 3, "not a JSON object"},
        {R"({"id": 4, "method": "PutDirection", "params": {}})", 4, "\"value\" is missing"},
        {R"({"id": 5, "method": "PutDirection", "params": {"value": "2"}})", 5, "not a 32-bit integer"},
        {R"({"id": 6, "method": "PutDirection", "params": {"value": 4294967297}})", 6, "not a 32-bit integer"},
        {R"({"id": 7, "method": "PutFFTextIn", "params": {"text": 1}})", 7, "\"text\" is not a string"},
        {R"({"id": 8, "method": "TranslateHTML", "params": {"html": "x", "pair": 3}})", 8, "pair is 1"},
        {R"({"method": "Cancel", "params": null})", nullptr, "not a JSON object"},
    };
    for (const auto& c : cases) {
      const Json reply = Answer(c.body);
      QVERIFY2(reply["id"] == c.id, c.body.c_str());
      QVERIFY2(!reply.contains("result"), c.body.c_str());
      const std::string message = reply["error"]["message"];
      QVERIFY2(message.find(c.message) != std::string::npos, (c.body + " -> " + message).c_str());
    }
  }

  // Must run before the engine is started: the text comes back unchanged,
  // and a reply above the mail clients' limit becomes an error.
  void aReplyAboveOneMebibyteBecomesAnError() {
    // The text alone is as long as a whole reply may be, so the JSON around it puts the reply over
    // the limit. Storing it still works, because PutFFTextIn answers with an empty object.
    const std::string text(kMaxReplyLength, 'a');
    QCOMPARE_JSON(Ask({{"id", 1}, {"method", "PutFFTextIn"}, {"params", {{"text", text}}}}),
                  Json({{"id", 1}, {"result", Json::object()}}));
    const Json reply = Ask({{"id", 2}, {"method", "GetFFTextOut"}});
    QCOMPARE_JSON(reply["id"], Json(2));
    QVERIFY(std::string(reply["error"]["message"]).find("1 MiB") != std::string::npos);
    Ask({{"id", 3}, {"method", "PutFFTextIn"}, {"params", {{"text", "short"}}}});
    QCOMPARE_JSON(Ask({{"id", 4}, {"method", "GetFFTextOut"}}), Json({{"id", 4}, {"result", {{"text", "short"}}}}));
  }

  void theTextExchangeRunsThroughTheAutomationObject() {
    // The steps build on one another. Direction 7 is read back as 1, the text is translated
    // because FFInit came first, and the stop flag goes from 0 to 1 with Cancel and back to 0
    // after FFFinish.
    const struct {
      Json request;
      Json result;
    } steps[] = {
        {{{"id", 1}, {"method", "PutDirection"}, {"params", {{"value", 7}}}}, Json::object()},
        {{{"id", 2}, {"method", "GetDirection"}}, {{"value", 1}}},
        {{{"id", 3}, {"method", "FFInit"}}, Json::object()},
        {{{"id", 4}, {"method", "GetFFStop"}}, {{"value", 0}}},
        {{{"id", 5}, {"method", "PutFFTextIn"}, {"params", {{"text", "The big dog."}}}}, Json::object()},
        {{{"id", 6}, {"method", "GetFFTextOut"}}, {{"text", "Ten duży pies."}}},
        {{{"id", 7}, {"method", "Cancel"}}, Json::object()},
        {{{"id", 8}, {"method", "GetFFStop"}}, {{"value", 1}}},
        {{{"id", 9}, {"method", "FFFinish"}}, Json::object()},
        {{{"id", 10}, {"method", "GetFFStop"}}, {{"value", 0}}},
    };
    for (const auto& step : steps)
      QVERIFY2(Ask(step.request) == Json({{"id", step.request["id"]}, {"result", step.result}}),
               step.request.dump().c_str());
    QVERIFY(!exchangeControl_->Busy());
    // The HTML goes in through the object and out through a request, so both must work on the same
    // exchange.
    exchange_->PutFFHTMLTextIn(u"<p>A red cat.</p>");
    const std::string html = Ask({{"id", 11}, {"method", "GetFFHTMLTextOut"}})["result"]["html"];
    QVERIFY2(html.starts_with("<p>Jeden czerwony kot.</p><!-- Translated: ["), html.c_str());
  }

  void aMailIsTranslatedThroughTheAddinsToolbar() {
    QCOMPARE_JSON(
        Ask({{"id", "m"}, {"method", "TranslateHTML"}, {"params", {{"html", "<p>The big dog.</p>"}, {"pair", 1}}}}),
        Json({{"id", "m"}, {"result", {{"html", "<p>Ten duży pies.</p>"}}}}));
    QVERIFY(mail_->control.Started());
  }

  void optionsAreAnsweredWhenTheDialogCloses() {
    bool shown = false;
    Json direction;
    // Set up before the request, because Ask returns only after the dialog has closed. The flag
    // proves that a dialog did appear; a reply without one would otherwise pass.
    testing::WhenModal([&](QWidget& dialog) {
      shown = true;
      // The event loop of the dialog answers other requests meanwhile.
      direction = Ask({{"id", 2}, {"method", "GetDirection"}});
      dialog.close();
    });
    QCOMPARE_JSON(Ask({{"id", 1}, {"method", "Options"}}), Json({{"id", 1}, {"result", Json::object()}}));
    QVERIFY(shown);
    QCOMPARE_JSON(direction, Json({{"id", 2}, {"result", {{"value", 1}}}}));
  }

  // Requests that come from the event loop of a running translation: one
  // that would use the engine waits its turn, the others are answered, and
  // Cancel stops the translation (the body comes back partly translated).
  void aRequestWhileATranslationRunsIsAnsweredOrWaitsItsTurn() {
    // Starts with a value, so that finding it empty below proves both that the callback ran and
    // that FFInit was put off.
    std::optional<std::string> second = "none";
    Json direction, cancel;
    testing::When([this] { return mail_->Translating(); },
                  [&] {
                    second = requests_->Handle(R"({"id": 2, "method": "FFInit"})");
                    direction = Ask({{"id", 3}, {"method", "GetDirection"}});
                    cancel = Ask({{"id", 4}, {"method", "Cancel"}});
                  });
    const std::u16string body = testing::LongBody(2000);
    const Json first =
        Ask({{"id", 1}, {"method", "TranslateHTML"}, {"params", {{"html", testing::U(body)}, {"pair", 1}}}});
    QVERIFY(!second);
    QCOMPARE_JSON(direction, Json({{"id", 3}, {"result", {{"value", 1}}}}));
    QCOMPARE_JSON(cancel, Json({{"id", 4}, {"result", Json::object()}}));
    // A Polish beginning and an English end show that Cancel took effect between them and that the
    // untranslated rest is kept.
    const std::string html = first["result"]["html"];
    QVERIFY(html.starts_with("<p>Ten duży pies.</p>"));
    QVERIFY(html.ends_with("<p>The big dog.</p>\n"));
    QVERIFY(!exchangeControl_->Busy());
  }
};

QTEST_MAIN(RequestsTest)
#include "requests_test.moc"
