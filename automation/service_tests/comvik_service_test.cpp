// The automation server on a private session bus (the test runs under
// dbus-run-session): the service in this process over the test hosts,
// called by clients on connections of their own from other threads; then
// the program itself: its registration switches, its start by the bus, its
// end when idle and on SIGTERM.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "automation/comvik_service.h"
#include "automation/comvik_windows.h"
#include "automation/service_registration.h"
#include "automation/tests/comvik_test_support.h"
#include "shared-ui/program_services.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/question_box.h"
#include "platform/hosts/test_hosts/test_browser_host.h"
#include "platform/hosts/test_hosts/test_office_host.h"

using namespace vrk;
using testing::U;

namespace {

namespace fs = std::filesystem;

// A client of the bus on a connection of its own, for use on one thread.
class Client {
 public:
  // Clients are made on several threads, so the counter is atomic. The number keeps each
  // connection name unique in the process; connectToBus with a name already in use would hand back
  // the existing connection instead of opening a new one.
  explicit Client(QString destination) : destination_(std::move(destination)) {
    static std::atomic<int> clients{0};
    name_ = QStringLiteral("client%1").arg(++clients);
    connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_));
  }
  // The order matters: a bus connection closes once its last reference is gone. Dropping the
  // member first leaves the name's own entry as the last one, so disconnectFromBus really closes
  // it and the service sees the client leave.
  ~Client() {
    connection_.reset();
    QDBusConnection::disconnectFromBus(name_);
  }
  // Blocks the calling thread for up to 120 s without running its event loop. The service under
  // test answers from the main thread's loop, so a call made on that thread would wait for itself.
  // Failures come back as an error message, not as an exception.
  QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                    const QList<QVariant>& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(destination_, path, interface, method);
    message.setArguments(arguments);
    return connection_->call(message, QDBus::Block, 120000);
  }
  // An error reply gives an empty path. The callers do not check it; their later comparisons fail
  // instead.
  QString CreateObject() {
    const QDBusMessage reply =
        Call(QString::fromLatin1(kComvikPath), QString::fromLatin1(kComvikInterface), QStringLiteral("CreateObject"));
    if (reply.type() != QDBusMessage::ReplyMessage) return {};
    return reply.arguments().value(0).value<QDBusObjectPath>().path();
  }
  QDBusMessage Member(const QString& path, const char* method, const QList<QVariant>& arguments = {}) {
    return Call(path, QString::fromLatin1(kComvikObjectInterface), QString::fromLatin1(method), arguments);
  }
  // Takes the first argument without looking at the reply's type, and a reply without arguments
  // reads as an empty string. The tests therefore compare with the exact text they expect.
  QString Text(const QString& path, const char* method) { return Member(path, method).arguments().value(0).toString(); }

 private:
  QString destination_;
  QString name_;
  std::unique_ptr<QDBusConnection> connection_;
};

// Runs a client's work on a thread of its own while this thread's event
// loop serves the bus; true when it ended in time.
bool RunClient(const std::function<void()>& work, int seconds = 120) {
  // The flag is the last thing the client thread sets, so the join below is short. The join also
  // orders the threads: what the work wrote into the caller's variables can be read without locks
  // once this function returns.
  std::atomic<bool> done{false};
  std::thread client([&] {
    work();
    done = true;
  });
  // qWaitFor runs the event loop between its checks, and that is how the service gets to answer
  // the client. A plain join here would stop both sides.
  const bool ended = QTest::qWaitFor([&] { return done.load(); }, seconds * 1000);
  if (!ended) std::abort();  // a client that never ends would hang the join
  client.join();
  return ended;
}

// Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty string,
// so a comparison with the expected text fails on it.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

QString Program() { return QStringLiteral(VRK_BIN_DIR "/comvik"); }

}  // namespace

// All cases share one service, one controller and one pair of hosts. A case that left a job
// running or an object unreleased would disturb those after it, which is why many end by checking
// that the controller is not busy. The members stand in order of dependence: the controller refers
// to the windows and the service to the controller, so each must outlive the next.
class ComvikServiceTest : public QObject {
  Q_OBJECT

  std::shared_ptr<TestHostScript> script_ = std::make_shared<TestHostScript>();
  std::shared_ptr<TestOfficeHost> office_ = std::make_shared<TestOfficeHost>(script_);
  std::shared_ptr<TestBrowserWindows> browser_ = std::make_shared<TestBrowserWindows>(script_);
  std::unique_ptr<QtProgramServices> services_;
  std::unique_ptr<ComvikWindows> windows_;
  std::unique_ptr<TVarnakCommControl> control_;
  std::unique_ptr<ComvikService> service_;
  QString destination_;

 private slots:
  void initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run under dbus-run-session");
    testing::StartDokvikTestProgram();
    // The program's services: the workers' host calls run on this thread.
    services_ = std::make_unique<QtProgramServices>();
    windows_ = std::make_unique<ComvikWindows>();
    control_ = std::make_unique<TVarnakCommControl>(*windows_);
    CommHosts hosts;
    hosts.browser = browser_;
    hosts.office = office_;
    // No mail host is needed here. The throw is used on purpose by the case that checks how an
    // exception inside a member reaches the client.
    hosts.mail = [](std::string_view name) -> std::shared_ptr<HostObject> {
      throw std::runtime_error("no mail " + std::string(name));
    };
    service_ = std::make_unique<ComvikService>(*control_, std::move(hosts), QDBusConnection::sessionBus(),
                                               std::chrono::milliseconds(300));
    // This process leaves the service's name to the program's tests.
    QString failure;
    QVERIFY2(service_->Register(false, failure), qPrintable(failure));
    // Without the well-known name the clients address the unique name the bus gave this process's
    // connection.
    destination_ = QDBusConnection::sessionBus().baseService();
  }

  // Tears down against the order of construction, so nothing is left referring to a destroyed
  // object. The synchroniser is shut down before the services that own it go.
  void cleanupTestCase() {
    service_.reset();
    control_.reset();
    windows_.reset();
    services_->Synchronizer().Shutdown();
    services_.reset();
  }

  void theTextExchangeRunsOverTheBus() {
    QString path, text, html, afterRelease;
    int stop = -1;
    // Results are carried out through captured variables and checked after RunClient. QVERIFY
    // leaves only the function it stands in, so inside the lambda a failed check would end the
    // client's work and not the test.
    QVERIFY(RunClient([&] {
      Client client(destination_);
      path = client.CreateObject();
      client.Member(path, "FFInit");
      client.Member(path, "PutFFTextIn", {QStringLiteral("The big dog.")});
      text = client.Text(path, "GetFFTextOut");
      stop = client.Member(path, "GetFFStop").arguments().value(0).toInt();
      client.Member(path, "PutFFHTMLTextIn", {QStringLiteral("<b>A red cat.</b>")});
      html = client.Text(path, "GetFFHTMLTextOut");
      client.Member(path, "FFFinish");
      client.Member(path, "Release");
      // The path is used once more after Release, and the call has to come back as an error.
      afterRelease = client.Member(path, "GetDirection").errorName();
    }));
    QVERIFY(path.startsWith(QString::fromLatin1(kComvikObjectPathPrefix)));
    QCOMPARE(text, QStringLiteral("Ten duży pies."));
    QCOMPARE(stop, 0);
    // Only the beginning of the marker comment after the translated HTML is compared.
    QVERIFY2(html.startsWith(QStringLiteral("<b>Jeden czerwony kot.</b><!-- Translated: [")), qPrintable(html));
    QVERIFY2(!afterRelease.isEmpty(), "a released object still answers");
    QVERIFY(!control_->Busy());
  }

  void translateTranslatesTheOfficeDocumentItNames() {
    auto document = TestTextDocument::Create(u"The dog. A cat.", script_);
    office_->Open("file:///tmp/letter.odt", document);
    QString missing;
    QVERIFY(RunClient([&] {
      Client client(destination_);
      const QString path = client.CreateObject();
      client.Member(path, "Translate", {QStringLiteral("file:///tmp/letter.odt"), 2, 0});
      // A name that no open document has is not an error on the bus: the call returns normally and
      // the error name stays empty.
      missing = client.Member(path, "Translate", {QStringLiteral("file:///tmp/none.odt"), 2, 0}).errorName();
      client.Member(path, "Release");
    }));
    // The \r at the end is the paragraph end that the test document adds to its content; it was
    // not in the text given to Create.
    QCOMPARE(U(document->Content()), std::string("Ten pies. Jeden kot.\r"));
    QCOMPARE(missing, QString());
  }

  // A page named by its window's target id is translated in place, with
  // its frame, while the server's event loop runs.
  void translateTranslatesThePageItsTargetIdNames() {
    auto frame = TestHtmlDocument::Create(script_, u"", u"<p>A red cat.</p>");
    auto page = TestHtmlDocument::Create(script_, u"The dog", u"<p>The big dog.</p>");
    page->Embed(std::make_shared<TestBrowser>(script_, u"f", u"http://example.test/f", frame));
    // The last argument is the target id. The client passes that id and not the address, so the
    // page can be found by the id alone.
    browser_->Add(std::make_shared<TestBrowser>(script_, u"x", u"http://example.test/a", page, u"8C1F"));
    // Starts with a text that is no error name, so the empty string expected below proves that the
    // call was made and succeeded.
    QString failure = QStringLiteral("none");
    QVERIFY(RunClient([&] {
      Client client(destination_);
      const QString path = client.CreateObject();
      failure = client.Member(path, "Translate", {QStringLiteral("8C1F"), 1, 0}).errorName();
      client.Member(path, "Release");
    }));
    QCOMPARE(failure, QString());
    QCOMPARE(U(page->TitleText()), std::string("Ten pies"));
    QVERIFY2(U(page->BodyHtml()).starts_with("<p>Ten duży pies.</p>"), U(page->BodyHtml()).c_str());
    QVERIFY2(U(frame->BodyHtml()).starts_with("<p>Jeden czerwony kot.</p>"), U(frame->BodyHtml()).c_str());
    QVERIFY(!control_->Busy());
  }

  // A job holds its caller; a second client is answered meanwhile and its
  // Translate meets the busy state: it returns at once and changes nothing.
  void aSecondJobWhileOneRunsReturnsAtOnceAndChangesNothing() {
    std::u16string text;
    // A thousand sentences keep the job running long enough for a second client to connect, make
    // five calls and leave.
    for (int i = 0; i < 1000; ++i) text += u"The big dog. ";
    auto first = TestTextDocument::Create(text, script_);
    auto second = TestTextDocument::Create(u"The cat.", script_);
    office_->Open("file:///tmp/long.odt", first);
    office_->Open("file:///tmp/short.odt", second);
    std::atomic<bool> firstDone{false}, secondDone{false};
    std::atomic<int> secondDirection{0};
    // RunClient serves one client, and this case needs two at once, so the threads are handled by
    // hand while this thread runs the event loop.
    std::thread firstClient([&] {
      Client client(destination_);
      const QString path = client.CreateObject();
      client.Member(path, "Translate", {QStringLiteral("file:///tmp/long.odt"), 2, 0});
      client.Member(path, "Release");
      firstDone = true;
    });
    // The job runs in the event loop of its own call: a timer of this
    // thread sees it from there and lets the second client in.
    std::thread secondClient;
    bool secondStarted = false, busyWhenSecondEnded = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      // The second client starts only when the job is seen running, and only once: assigning to a
      // std::thread that still holds a thread ends the process. The two plain flags need no
      // atomics, since the timer's function runs on this thread.
      if (!secondStarted && control_->Busy()) {
        secondStarted = true;
        secondClient = std::thread([&] {
          Client client(destination_);
          const QString path = client.CreateObject();
          client.Member(path, "PutDirection", {2});
          // Reading the direction back shows that ordinary members are answered during the job;
          // only the job request that follows is turned away.
          secondDirection = client.Member(path, "GetDirection").arguments().value(0).toInt();
          client.Member(path, "Translate", {QStringLiteral("file:///tmp/short.odt"), 2, 0});
          client.Member(path, "Release");
          secondDone = true;
        });
      }
      // Taken at the first tick after the second client ended. If the controller is still busy and
      // the first client still waits, the second Translate cannot have waited for the first job.
      // Stopping the timer keeps a later tick from overwriting the result.
      if (secondDone && watch.isActive()) {
        busyWhenSecondEnded = control_->Busy() && !firstDone;
        watch.stop();
      }
    });
    watch.start(5);
    QVERIFY(QTest::qWaitFor([&] { return firstDone.load(); }, 120000));
    firstClient.join();
    // Checked before the join, which throws on a thread object that was never started.
    QVERIFY(secondStarted);
    secondClient.join();
    QVERIFY(busyWhenSecondEnded);
    QCOMPARE(secondDirection.load(), 2);
    QCOMPARE(U(second->Content()), std::string("The cat.\r"));
    QVERIFY(U(first->Content()).starts_with("Ten duży pies. Ten duży pies."));
    // No "The" anywhere means that the job ran to the last sentence in spite of the second
    // request.
    QVERIFY(U(first->Content()).find("The") == std::string::npos);
  }

  // The progress window's abort button stops the job in hand: what was
  // translated stays, the rest is left as it was.
  void theAbortButtonOfTheProgressWindowStopsTheJob() {
    std::u16string text;
    for (int i = 0; i < 1000; ++i) text += u"The big dog. ";
    auto document = TestTextDocument::Create(text, script_);
    office_->Open("file:///tmp/stopped.odt", document);
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
      TfrmPytanie* box = windows_->QuestionBox();
      // Presses only when a job runs, the box is on screen and the first sentence has already
      // changed. An earlier press could stop the job with nothing translated, and the check for a
      // translated beginning would fail.
      if (!control_->Busy() || !box || !box->isVisible() || U(document->Content()).starts_with("The")) return;
      box->btnTak->click();
      // The timer stops only after a press, so finding it inactive below proves that the button
      // was used and the job did not simply run out.
      press.stop();
    });
    press.start(5);
    QVERIFY(RunClient([&] {
      Client client(destination_);
      const QString path = client.CreateObject();
      client.Member(path, "Translate", {QStringLiteral("file:///tmp/stopped.odt"), 2, 0});
      client.Member(path, "Release");
    }));
    QVERIFY(!press.isActive());
    const std::string content = U(document->Content());
    QVERIFY(content.starts_with("Ten duży pies."));
    // The last of the thousand sentences is still English, with its trailing space and the closing
    // paragraph end.
    QVERIFY(content.ends_with("The big dog. \r"));
    QVERIFY(!control_->Busy());
    // The request to cancel has to be cleared with the job, or the next one would find it still
    // set.
    QVERIFY(!control_->CancelRequested());
  }

  // Kind 5 goes to the mail function set up in initTestCase, which throws. The exception's text
  // becomes the message of the D-Bus error. The same object is then asked for its direction, 1 as
  // nothing set another, to show that it survived.
  void aFailureInsideAMemberIsTheServersErrorAndTheObjectStaysUsable() {
    QDBusMessage failure;
    int direction = 0;
    QVERIFY(RunClient([&] {
      Client client(destination_);
      const QString path = client.CreateObject();
      failure = client.Member(path, "Translate", {QStringLiteral("inbox/1"), 5, 0});
      direction = client.Member(path, "GetDirection").arguments().value(0).toInt();
      client.Member(path, "Release");
    }));
    QCOMPARE(failure.errorName(), QString::fromLatin1(kComvikError));
    QCOMPARE(failure.errorMessage(), QStringLiteral("no mail inbox/1"));
    QCOMPARE(direction, 1);
    QVERIFY(!control_->Busy());
  }

  // The service is idle once no object is left: released, or gone with the
  // client that made it.
  void theServiceIsIdleOnceItsLastObjectIsGone() {
    QSignalSpy idle(service_.get(), &ComvikService::idle);
    std::atomic<bool> made{false}, leave{false};
    std::thread client([&] {
      // The object is not released. It goes when this connection closes at the end of the thread's
      // function.
      Client connection(destination_);
      connection.CreateObject();
      made = true;
      while (!leave) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    QVERIFY(QTest::qWaitFor([&] { return made.load(); }, 10000));
    // 600 ms is twice the 300 ms the service was made with, so an idle signal sent in spite of the
    // living object would have arrived by now.
    QTest::qWait(600);
    QCOMPARE(idle.count(), 0);
    QCOMPARE(service_->ObjectCount(), 1);
    leave = true;
    client.join();
    // The service learns of the client's end through the bus, so the check has to be repeated
    // while the event loop runs.
    QTRY_COMPARE_WITH_TIMEOUT(service_->ObjectCount(), 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(idle.count(), 1, 10000);
  }

  // --- The program ---

  void theRegistrationSwitchesWriteAndRemoveTheActivationFile() {
    const fs::path data = fs::path(VRK_TEST_TMP) / "registration";
    // Clears what an earlier run may have left, so that the file found below was written by this
    // one.
    fs::remove_all(data);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the program at a folder of the test's own, so the user's real activation files stay
    // as they are.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data.string()));
    program.setProcessEnvironment(environment);
    const fs::path file = data / "dbus-1" / "services" / "vrk.Comvik.service";
    // The switches are given in mixed and in lower case across this test; both spellings have to
    // work.
    program.start(Program(), {QStringLiteral("/RegServer")});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    // The program writes its resolved path, so the expected one is resolved too; a symbolic link
    // in the build folder would otherwise make them differ.
    QCOMPARE(ReadFile(file), "[D-BUS Service]\nName=vrk.Comvik\nExec=" + fs::canonical(Program().toStdString()).string() + "\n");
    program.start(Program(), {QStringLiteral("/unregserver")});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!fs::exists(file));
    // A data folder that is a file cannot take the activation file.
    fs::remove_all(data);
    // Puts a plain file where the data folder should be, so the folders below it cannot be
    // created. The program has to report this on standard error and end with 1.
    std::ofstream(data.string()) << "x";
    program.start(Program(), {QStringLiteral("/regserver")});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.readAllStandardError().contains("cannot write"));
    fs::remove(data);
  }

  // Registered, the program is started by the bus for its name; it ends 10 s
  // after its last object was released, and at once on SIGTERM, with 0.
  void theBusStartsTheProgramWhichEndsWhenIdleOrOnSigterm() {
    std::string failure;
    QVERIFY2(RegisterService(Program().toStdString(), failure), failure.c_str());
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QString report;
    QVERIFY(RunClient([&] {
      // Addressed by the well-known name. Nobody owns it yet, so the first call makes the bus
      // start the program from the activation file; this works only because the service in this
      // process did not take the name.
      Client client(QString::fromLatin1(kComvikServiceName));
      const QString path = client.CreateObject();
      report = client.Text(path, "TestProc");
      client.Member(path, "Release");
    }));
    QCOMPARE(report, QStringLiteral("Init: True; Dir: 1"));
    // The object is released by now, yet the name still has a process behind it: the program waits
    // before it ends.
    const uint pid = bus->servicePid(QString::fromLatin1(kComvikServiceName)).value();
    QVERIFY(pid > 0);
    const auto released = std::chrono::steady_clock::now();
    QVERIFY(QTest::qWaitFor([&] { return !bus->isServiceRegistered(QString::fromLatin1(kComvikServiceName)); },
                            30000));
    // The clock starts a little after the release, so the measured time can fall short of the full
    // 10 s. The bound of 8 s leaves room for that.
    QVERIFY(std::chrono::steady_clock::now() - released > std::chrono::seconds(8));

    // Started by hand this time; SIGTERM ends it with 0.
    QProcess program;
    program.start(Program(), QStringList{});
    // The signal waits for the name to be taken; sent earlier, it could meet a program that is
    // still starting up.
    QVERIFY(QTest::qWaitFor([&] { return bus->isServiceRegistered(QString::fromLatin1(kComvikServiceName)); },
                            30000));
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    // A process killed by the signal's default action would count as a crash exit, so this shows
    // that the program handles SIGTERM itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(UnregisterService(failure));
  }
};

// Writes a main that runs the private slots in the order of their declaration, between
// initTestCase and cleanupTestCase. The moc file is included below because a class with Q_OBJECT
// is defined in this source file.
QTEST_MAIN(ComvikServiceTest)
#include "comvik_service_test.moc"
