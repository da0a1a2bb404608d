// The built program mailvik over pipes, as a browser starts it: its
// manifests, the message rules (replies in order, bad messages answered,
// the end of input between and inside messages, the length and reply
// limits) and a quit signal.
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "mailaddin/addin/native_messages.h"
#include "mailaddin/tests/message_test_support.h"

using namespace vrk;
using Json = nlohmann::json;

namespace {

QString Program() { return QStringLiteral(VRK_BIN_DIR "/mailvik"); }

std::string Frame(const Json& request) { return FrameMessage(request.dump()); }

// The defaults describe a program that never started: status -1 matches neither the 0 nor the 1
// that the tests expect.
struct Run {
  int status = -1;
  bool crashed = false;
  std::vector<Json> replies;
  std::string error;
};

// Splits the output with the same MessageReader that the host uses for its input, so wrong framing
// shows up here as missing or unparsable replies.
std::vector<Json> Replies(const QByteArray& output) {
  std::vector<Json> replies;
  MessageReader reader;
  reader.Feed(std::string_view(output.constData(), static_cast<std::size_t>(output.size())));
  while (auto body = reader.Next()) replies.push_back(Json::parse(*body));
  // A cut-off reply becomes an extra string element, so that comparisons of the reply count or of
  // the whole list fail instead of passing over it.
  if (reader.InsideMessage()) replies.push_back("a reply cut short");
  return replies;
}

// Runs the program on `input`, then ends its input.
Run RunWith(const std::string& input, const QStringList& arguments = {}) {
  QProcess process;
  process.start(Program(), arguments);
  Run run;
  if (!process.waitForStarted()) return run;
  process.write(input.data(), static_cast<qint64>(input.size()));
  // The channel closes only after the buffered input has been written, so the program sees the end
  // of its input behind the last byte of the given text.
  process.closeWriteChannel();
  // Waiting also moves the data: the rest of the input is written and the output collected, so
  // that neither side stays blocked on a full pipe.
  if (!process.waitForFinished(120000)) process.kill();
  run.crashed = process.exitStatus() != QProcess::NormalExit;
  run.status = process.exitCode();
  run.replies = Replies(process.readAllStandardOutput());
  run.error = process.readAllStandardError().toStdString();
  return run;
}

}  // namespace

// Each test starts processes of its own, so a closed input, a cancelled translation or an exit in
// one case cannot disturb the next.
class HostProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void theManifestNamesTheHostItsPathAndTheExtensionsThatMayStartIt() {
    // The program takes its path from /proc/self/exe, where symbolic links are already resolved,
    // so the expected path must be resolved too.
    const std::string path = std::filesystem::canonical(VRK_BIN_DIR "/mailvik").string();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const struct {
      const char* browser;
      const char* key;
      const char* allowed;  // a pattern
    } cases[] = {{"firefox", "allowed_extensions", "bovikff@vrk\\.invalid"},
                 {"thunderbird", "allowed_extensions", "mailvik@vrk\\.invalid"},
                 {"chromium", "allowed_origins", "chrome-extension://[a-p]{32}/"}};
    for (const auto& c : cases) {
      QProcess process;
      process.start(Program(), {QStringLiteral("--manifest"), QString::fromLatin1(c.browser)});
      QVERIFY(process.waitForFinished());
      QCOMPARE(process.exitCode(), 0);
      const Json manifest = Json::parse(process.readAllStandardOutput().toStdString());
      QCOMPARE_JSON(manifest["name"], Json("vrk.mailvik"));
      QCOMPARE_JSON(manifest["type"], Json("stdio"));
      QCOMPARE_JSON(manifest["path"], Json(path));
      // The pattern must match the whole entry, and there must be exactly one, so an additional
      // permitted extension fails the test.
      QVERIFY2(manifest[c.key].size() == 1 && std::regex_match(std::string(manifest[c.key][0]), std::regex(c.allowed)),
               manifest.dump().c_str());
      // Name, description, path, type and one list of extensions make five; a manifest with both
      // kinds of list would have six.
      QCOMPARE(manifest.size(), std::size_t{5});
    }
    // An unknown browser and a missing one take different ways to the same result: status 2, a
    // message on standard error and nothing on standard output that could be taken for a manifest.
    for (const QStringList& wrong : {QStringList{"--manifest", "safari"}, QStringList{"--manifest"}}) {
      QProcess process;
      process.start(Program(), wrong);
      QVERIFY(process.waitForFinished());
      QCOMPARE(process.exitCode(), 2);
      QVERIFY(process.readAllStandardOutput().isEmpty());
      QVERIFY(!process.readAllStandardError().isEmpty());
    }
  }

  // Bad messages are answered and the next one is read; the end of the
  // input between messages ends the program with 0 once all is answered.
  void everyMessageIsAnsweredInOrderAndTheEndOfInputEndsTheProgram() {
    // The direction is read as 1, set to 2 and read again as 2. This shows that the requests act
    // in the order sent and that the two bad messages between them leave the state alone.
    const Run run = RunWith(Frame({{"id", 1}, {"method", "GetDirection"}}) + FrameMessage("{not json") +
                            Frame({{"id", "u"}, {"method", "Nope"}}) +
                            Frame({{"id", 4}, {"method", "PutDirection"}, {"params", {{"value", 2}}}}) +
                            Frame({{"id", 5}, {"method", "GetDirection"}}));
    QCOMPARE(run.status, 0);
    QVERIFY(!run.crashed);
    QCOMPARE(run.replies.size(), std::size_t{5});
    QCOMPARE_JSON(run.replies[0], Json({{"id", 1}, {"result", {{"value", 1}}}}));
    // Text that is not JSON has no id to give back, so the reply carries null; the unknown method
    // below still gets its own id "u".
    QCOMPARE_JSON(run.replies[1]["id"], Json(nullptr));
    QVERIFY(run.replies[1]["error"]["message"].is_string());
    QCOMPARE_JSON(run.replies[2]["id"], Json("u"));
    QVERIFY(run.replies[2]["error"]["message"].is_string());
    QCOMPARE_JSON(run.replies[3], Json({{"id", 4}, {"result", Json::object()}}));
    QCOMPARE_JSON(run.replies[4], Json({{"id", 5}, {"result", {{"value", 2}}}}));
  }

  void aReplyAboveTheMailClientsLimitIsAnErrorReply() {
    // The text alone is one byte above the limit, so a reply that holds it is too long whatever
    // JSON surrounds it.
    const std::string text(kMaxReplyLength + 1, 'x');
    const Run run =
        RunWith(Frame({{"id", 1}, {"method", "PutFFTextIn"}, {"params", {{"text", text}}}}) +
                Frame({{"id", 2}, {"method", "GetFFTextOut"}}) + Frame({{"id", 3}, {"method", "GetFFStop"}}));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.replies.size(), std::size_t{3});
    // The error keeps the id of the request, so the sender can tell which one failed; the third
    // reply shows that the host goes on serving.
    QCOMPARE_JSON(run.replies[1]["id"], Json(2));
    QVERIFY(run.replies[1].contains("error"));
    QCOMPARE_JSON(run.replies[2], Json({{"id", 3}, {"result", {{"value", 0}}}}));
  }

  // The messages before are answered; then the program ends with 1 and
  // says why.
  void aBrokenStreamEndsTheProgramWithStatusOne() {
    const std::string before = Frame({{"id", 1}, {"method", "GetFFStop"}});
    // The first case announces 40 bytes and sends 8, the second announces 2 and sends none, and
    // the third ends within the length itself. The last is refused for its announced length, one
    // above the limit, although only two bytes follow.
    const struct {
      std::string tail;
      const char* message;
    } cases[] = {{testing::LengthBytes(40) + "{\"id\": 2", "inside a message"},
                 {testing::LengthBytes(2), "inside a message"},
                 {"\x01", "inside a message"},
                 {testing::LengthBytes(kMaxMessageLength + 1) + "{}", "longer than the limit"}};
    for (const auto& c : cases) {
      const Run run = RunWith(before + c.tail);
      QCOMPARE(run.status, 1);
      QVERIFY(!run.crashed);
      // The whole list is compared, so the broken tail must not produce a reply of its own, not
      // even an error.
      QCOMPARE_JSON(run.replies, (std::vector<Json>{Json({{"id", 1}, {"result", {{"value", 0}}}})}));
      QVERIFY2(run.error.find(c.message) != std::string::npos, run.error.c_str());
    }
  }

  // With the shipped dictionaries beside the program: a Cancel is read while
  // the long first message is translated and stops it (its end comes back
  // as it was); the two messages sent meanwhile wait their turn and are
  // translated whole, one in each direction.
  void aCancelStopsTheRunningTranslationAndTheMessagesAfterItWaitTheirTurn() {
    std::string body;
    // Each paragraph has 20 bytes, 100,000 in all. That is more than one read of 65536 bytes, so
    // the host needs several reads before this first message is complete.
    for (int i = 0; i < 5000; ++i) body += "<p>The big dog.</p>\n";
    const Run run = RunWith(
        Frame({{"id", 1}, {"method", "TranslateHTML"}, {"params", {{"html", body}, {"pair", 1}}}}) +
        Frame({{"id", 2}, {"method", "TranslateHTML"}, {"params", {{"html", "<p>The big dog.</p>"}, {"pair", 1}}}}) +
        Frame({{"id", 3}, {"method", "TranslateHTML"}, {"params", {{"html", "<p>Ten duży pies.</p>"}, {"pair", 2}}}}) +
        Frame({{"id", 4}, {"method", "Cancel"}}));
    QCOMPARE(run.status, 0);
    QCOMPARE(run.replies.size(), std::size_t{4});
    // The Cancel was sent last but is answered first: it is served from the event loop inside the
    // running translation, whose own reply is written only after it has stopped.
    QCOMPARE_JSON(run.replies[0], Json({{"id", 4}, {"result", Json::object()}}));
    std::vector<int> order;
    // Messages 2 and 3 arrive while 1 is served, are deferred, and go back to the front of the
    // queue in their old order, which gives 1, 2, 3.
    for (std::size_t i = 1; i < 4; ++i) order.push_back(run.replies[i]["id"]);
    QCOMPARE(order, (std::vector<int>{1, 2, 3}));
    const std::string stopped = run.replies[1]["result"]["html"];
    const std::string english = run.replies[2]["result"]["html"];
    const std::string polish = run.replies[3]["result"]["html"];
    QVERIFY(stopped.ends_with("<p>The big dog.</p>\n"));
    // One expected word is enough here, so the test does not depend on the exact wording that the
    // shipped dictionaries give.
    QVERIFY2(english.starts_with("<p>") && english.find("pies") != std::string::npos, english.c_str());
    QVERIFY2(polish.starts_with("<p>") && polish.find("dog") != std::string::npos, polish.c_str());
  }

  // The signal comes while a long translation runs: it is stopped and the
  // program ends with 0.
  void aQuitSignalEndsTheProgramWithStatusZero() {
    std::string body;
    // At 20 bytes each this makes 1,000,000 bytes, ten times the text of the Cancel test, to keep
    // the translation running when the signal comes.
    for (int i = 0; i < 50000; ++i) body += "<p>The big dog.</p>\n";
    QProcess process;
    process.start(Program());
    QVERIFY(process.waitForStarted());
    process.write(QByteArray::fromStdString(
        Frame({{"id", 1}, {"method", "GetDirection"}}) +
        Frame({{"id", 2}, {"method", "TranslateHTML"}, {"params", {{"html", body}, {"pair", 1}}}})));
    // More than 4 bytes means that the first reply has begun to arrive behind its length. The wait
    // for new data is there only for its effect: its result is turned into false, and the next
    // round looks at the byte count again.
    QVERIFY(QTest::qWaitFor([&] { return process.bytesAvailable() > 4 || (process.waitForReadyRead(50) && false); },
                            60000));
    // The first reply only proves that request 1 was served; the pause gives the long translation
    // time to arrive and start.
    QTest::qWait(200);
    QVERIFY(process.state() == QProcess::Running);
    // The input is still open at this point, so the program ends because of the signal and not
    // because its input ended.
    process.terminate();
    QVERIFY(process.waitForFinished(30000));
    // A program killed by the signal itself would count as crashed; a normal exit shows that it
    // was caught and the event loop was left in order.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const std::vector<Json> replies = Replies(process.readAllStandardOutput());
    QVERIFY(!replies.empty());
    // Only the first reply is compared; what the stopped translation still writes is left open.
    QCOMPARE_JSON(replies[0], Json({{"id", 1}, {"result", {{"value", 1}}}}));
  }
};

QTEST_MAIN(HostProgramTest)
#include "host_program_test.moc"
