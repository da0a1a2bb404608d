// The Chromium adapter against headless Chromium on a local page with a
// frame: the window list with its target ids, the page translated in place
// (whole, and text run by text run), a frame of another site reached through
// its own target, and a double click on a translated word with its
// alternatives. Skipped where chromium is not installed.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "webpages/chromium/chromium_browser.h"
#include "webpages/chromium/devtools_connection.h"
#include "webpages/model/testing/page_set.h"
#include "webpages/model/translator_ie.h"

namespace vrk {

namespace {

// One headless Chromium with a user-data folder of its own, showing a page.
class HeadlessChromium {
 public:
  // Gives false when no chromium is on the path, when the temporary folder could not be made, or
  // when the port file has not appeared after about 30 seconds. init() turns each of these into a
  // skipped test, not a failed one.
  bool Start(const QUrl& page) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (program.isEmpty() || !folder_.isValid()) return false;
    // Port 0 lets Chromium choose a free port, which it then writes to DevToolsActivePort, so
    // parallel runs do not collide. The user-data folder of its own keeps the process apart from a
    // browser the user has open. With --site-per-process a frame of another site gets its own
    // target, which the cross-site test depends on.
    process_.start(program, {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                             QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                             QStringLiteral("--site-per-process"),
                             QStringLiteral("--remote-debugging-port=0"),
                             QStringLiteral("--user-data-dir=") + folder_.path(), page.toString()});
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(Folder() + QStringLiteral("/DevToolsActivePort")) && clock.elapsed() < 30000) QTest::qWait(50);
    // The loop sees only that the file exists, not that its text is complete. Attach() and the
    // adapter parse the port and the path from it next, so the pause leaves time for the writing
    // to end.
    QTest::qWait(200);
    // Asked again because the loop also ends when the time is up.
    return QFile::exists(Folder() + QStringLiteral("/DevToolsActivePort"));
  }
  // Asks the browser to end, waits up to 5 seconds, then kills it and waits again. This runs
  // before the members are destroyed, so the process has had its chance to let go of the user-data
  // folder before QTemporaryDir removes it.
  ~HeadlessChromium() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
  }
  QString Folder() const { return folder_.path(); }
  // A debugging connection of the test's own, attached to the first page
  // (its target id in `targetId`).
  std::unique_ptr<chromium::Connection> Attach(QString& session, QString* targetId = nullptr) {
    QFile file(Folder() + QStringLiteral("/DevToolsActivePort"));
    int port = 0;
    std::string path;
    // An unreadable or malformed port file gives a null pointer, which the tests check with
    // QVERIFY. A request that fails later on throws HostError out of Call() instead.
    if (!file.open(QIODevice::ReadOnly) || !ParseDevToolsActivePort(file.readAll().toStdString(), port, path)) return {};
    auto connection = std::make_unique<chromium::Connection>();
    if (!connection->Open(port, path)) return {};
    // Sent without a session, so the browser itself answers and lists the targets of every kind.
    // Those that are not pages, such as the frames of other sites, are passed over.
    for (const QJsonValue target : connection->Call(QStringLiteral("Target.getTargets")).value(QStringLiteral("targetInfos")).toArray()) {
      const QJsonObject info = target.toObject();
      if (info.value(QStringLiteral("type")).toString() != QStringLiteral("page")) continue;
      if (targetId) *targetId = info.value(QStringLiteral("targetId")).toString();
      // With flatten the session's messages travel over this same WebSocket, marked with a
      // sessionId. Connection depends on that: Call() adds the id to a request and Receive() sorts
      // events by it.
      session = connection
                    ->Call(QStringLiteral("Target.attachToTarget"),
                           {{QStringLiteral("targetId"), info.value(QStringLiteral("targetId"))}, {QStringLiteral("flatten"), true}})
                    .value(QStringLiteral("sessionId"))
                    .toString();
      return connection;
    }
    return {};
  }

 private:
  // Declared before process_ and so destroyed after it: the folder must outlive the process that
  // writes into it.
  QTemporaryDir folder_;
  QProcess process_;
};

// The fixtures over HTTP on 127.0.0.1 (a request's path names the file;
// "@PORT@" in a file is the server's port), so that a page of 127.0.0.1 can
// hold a frame of another site, localhost.
class FixtureServer {
 public:
  // No port is given, so the system picks a free one; Address() and the @PORT@ replacement read it
  // back from the server.
  bool Listen() {
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied each time.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          // A request can arrive in pieces. What has come so far is kept in a property of the
          // socket, and nothing is answered until the blank line that ends the headers is there.
          QByteArray request = socket->property("request").toByteArray() + socket->readAll();
          socket->setProperty("request", request);
          if (!request.contains("\r\n\r\n")) return;
          // "GET /cross.htm HTTP/1.1" splits into three words; the second without its slash,
          // "cross.htm", is the fixture's name. value(1) gives an empty array when the line has no
          // second word, so such a request ends as a 404.
          const QList<QByteArray> words = request.left(request.indexOf('\r')).split(' ');
          QByteArray status = "404 Not Found", body;
          QFile file(QStringLiteral(VRK_FIXTURES "/") + QString::fromLatin1(words.value(1).mid(1)));
          // A path without a leading slash, one that contains "..", and a file that cannot be
          // opened all keep the 404 status and the empty body set above.
          if (words.value(1).startsWith('/') && !words.value(1).contains("..") && file.open(QIODevice::ReadOnly)) {
            status = "200 OK";
            // The port goes in before Content-Length is taken from the body, as the replacement
            // changes the size: the six characters of @PORT@ become five for a port such as 40000.
            body = file.readAll().replace("@PORT@", QByteArray::number(server_.serverPort()));
          }
          socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
          // Qt closes the socket only after the pending bytes are written, so the answer still
          // goes out whole; the disconnected signal then deletes the socket.
          socket->disconnectFromHost();
        });
      }
    });
    return server_.listen(QHostAddress::LocalHost);
  }
  QString Address(const QString& file) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(file);
  }

 private:
  QTcpServer server_;
};

const int kEnglishPolish = LanguagesToPair(kLangEnglish, kLangPolish);

}  // namespace

// Qt Test runs init() before and cleanup() after each test slot, so every test has a fresh
// browser, page and page set. The tests rewrite the page, and none may see the words another one
// left there.
class ChromiumBrowserTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    std::string error;
    // The working folder carries the name of the running test, so no two tests share one.
    set_ = std::make_unique<testing_support::PageSet>(
        std::filesystem::path(VRK_FIXTURES) / ".." / ".." / ".." / "model" / "tests" / "fixtures" / "page_set",
        std::filesystem::path(VRK_TEST_TMP) / QTest::currentTestFunction(), error);
    QVERIFY2(set_->Loaded(), error.c_str());
    browser_ = std::make_unique<HeadlessChromium>();
    if (!browser_->Start(QUrl::fromLocalFile(QStringLiteral(VRK_FIXTURES "/page.htm"))))
      QSKIP("chromium is not installed (Debian package chromium, scripts/setup) or did not start");
    // Only this browser's folder is searched. With the default folders a Chromium of the user
    // could be counted too, and Item(0) might be the wrong window.
    windows_ = MakeChromiumBrowserWindows({browser_->Folder().toStdString()});
    QElapsedTimer clock;
    clock.start();
    // The debugging port can answer before the page has loaded, so this waits up to 20 seconds for
    // the title. Count() is tested first because Window() needs an item 0. Running out of time is
    // no failure here; the checks of the test then show it.
    while (clock.elapsed() < 20000) {
      if (windows_->Count() == 1 && Window()->LocationName() == u"Red house") break;
      QTest::qWait(100);
    }
  }
  void cleanup() {
    // The adapter goes first, while the browser it is connected to still runs; the browser
    // follows, and the page set goes last.
    windows_.reset();
    browser_.reset();
    set_.reset();
  }

  void theWindowListHasThePageWithItsTitleAndAddress() {
    QCOMPARE(windows_->Count(), 1);
    QCOMPARE(QString::fromStdU16String(Window()->LocationName()), QStringLiteral("Red house"));
    QVERIFY(QString::fromStdU16String(Window()->LocationURL()).endsWith(QStringLiteral("/page.htm")));
    // The window is named by its debugging target; a frame's window is not.
    QString session, targetId;
    // The id comes over a second connection, independent of the adapter, so the comparison does
    // not test the adapter against itself.
    QVERIFY(browser_->Attach(session, &targetId));
    QCOMPARE(QString::fromStdU16String(Window()->TargetId()), targetId);
    const auto frames = QueryHost<HtmlDocument>(Window()->Document(), "a document")->EmbeddedObjects();
    QCOMPARE(static_cast<int>(frames.size()), 1);
    QVERIFY(QueryHost<Browser>(frames[0], "a frame")->TargetId().empty());
    // A folder without a running Chromium lists nothing.
    QTemporaryDir empty;
    QCOMPARE(MakeChromiumBrowserWindows({empty.path().toStdString()})->Count(), 0);
  }

  void theTitleTheBodyAndTheFrameAreTranslatedInPlace() {
    TTranslatorIE translator;
    auto document = QueryHost<HtmlDocument>(Window()->Document(), "a document");
    translator.TranslateDocument(document, kEnglishPolish);
    QCOMPARE(QString::fromStdU16String(document->Title()), QStringLiteral("Czerwony dom"));
    // Trimmed because only the words matter here, not blanks or breaks at the ends of the body.
    QCOMPARE(QString::fromStdU16String(document->Body()->InnerText()).trimmed(), QStringLiteral("czarny kot i pies"));
    const auto frames = document->EmbeddedObjects();
    QCOMPARE(static_cast<int>(frames.size()), 1);
    auto frame = QueryHost<HtmlDocument>(QueryHost<Browser>(frames[0], "a frame")->Document(), "a document");
    QCOMPARE(QString::fromStdU16String(frame->Body()->InnerHtml()).trimmed(), QStringLiteral("<p>dom</p>"));
    // Two matches the documents translated here: the page and its one frame.
    QCOMPARE(translator.AttachedSinks(), 2);
  }

  // Run by run, the page's own elements stay (the inner HTML is never
  // written): the paragraph is the same node afterwards.
  void aBodyOverTheLimitIsTranslatedTextRunByTextRunInPlace() {
    QString session;
    auto page = browser_->Attach(session);
    QVERIFY(page);
    // Runs in the page's own world, not in the adapter's isolated one. Call() has already taken
    // off the outer "result" of the protocol answer; the one read here belongs to Runtime.evaluate
    // and holds the value.
    const auto evaluate = [&](const QString& expression) {
      return page->Call(QStringLiteral("Runtime.evaluate"),
                        {{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true}}, session)
          .value(QStringLiteral("result"))
          .toObject()
          .value(QStringLiteral("value"));
    };
    // The closing "true" makes the answer a plain value, so the element itself need not be sent
    // back.
    evaluate(QStringLiteral("window.kept = document.getElementById('text'); true"));
    TTranslatorIE translator;
    // With a limit of 0 even this short body counts as too long, which forces the run by run path
    // without a large fixture.
    translator.WholeBodyLimit = 0;
    auto document = QueryHost<HtmlDocument>(Window()->Document(), "a document");
    translator.TranslateDocument(document, kEnglishPolish);
    QCOMPARE(QString::fromStdU16String(document->Body()->InnerText()).trimmed(), QStringLiteral("czarny kot i pies"));
    // Rewriting the inner HTML would create a new element with the same id and leave the kept one
    // detached, so both the identity and isConnected are checked.
    QVERIFY(evaluate(QStringLiteral("window.kept === document.getElementById('text') && window.kept.isConnected")).toBool());
    auto frame = QueryHost<HtmlDocument>(
        QueryHost<Browser>(document->EmbeddedObjects().at(0), "a frame")->Document(), "a document");
    QCOMPARE(QString::fromStdU16String(frame->Body()->InnerHtml()).trimmed(), QStringLiteral("<p>dom</p>"));
  }

  // A frame of another site runs in a process of its own, a target of its
  // own: it is reached and translated all the same.
  void aFrameOfAnotherSiteIsTranslatedThroughItsOwnTarget() {
    FixtureServer server;
    QVERIFY(server.Listen());
    QString session;
    auto page = browser_->Attach(session);
    QVERIFY(page);
    page->Call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), server.Address(QStringLiteral("cross.htm"))}},
               session);
    // Chromium lists a frame as a target of type "iframe" only when it runs apart from its page,
    // so this also proves that the fixture really gives a separate target.
    const auto frameLoaded = [&] {
      for (const QJsonValue target :
           page->Call(QStringLiteral("Target.getTargets")).value(QStringLiteral("targetInfos")).toArray())
        if (target.toObject().value(QStringLiteral("type")).toString() == QStringLiteral("iframe") &&
            target.toObject().value(QStringLiteral("url")).toString().endsWith(QStringLiteral("/frame.htm")))
          return true;
      return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(windows_->Count() == 1 && Window()->LocationName() == u"Cross" && frameLoaded(), 20000);
    auto document = QueryHost<HtmlDocument>(Window()->Document(), "a document");
    // The frame's target can be listed before its page has loaded.
    const auto frameText = [&]() -> QString {
      const auto objects = document->EmbeddedObjects();
      if (objects.size() != 1) return {};
      auto frame = TryQueryHost<Browser>(objects[0]);
      auto frameDocument = frame ? TryQueryHost<HtmlDocument>(frame->Document()) : nullptr;
      auto body = frameDocument ? frameDocument->Body() : nullptr;
      return body ? QString::fromStdU16String(body->InnerHtml()).trimmed() : QString();
    };
    // The English text must be there before the translation starts; otherwise the frame might be
    // translated while still empty and the later check for "dom" would fail.
    QTRY_COMPARE_WITH_TIMEOUT(frameText(), QStringLiteral("<p>house</p>"), 20000);
    TTranslatorIE translator;
    translator.TranslateDocument(document, kEnglishPolish);
    QCOMPARE(QString::fromStdU16String(document->Body()->InnerText()).trimmed(), QStringLiteral("czarny kot"));
    const auto frames = document->EmbeddedObjects();
    QCOMPARE(static_cast<int>(frames.size()), 1);
    auto frame = QueryHost<Browser>(frames[0], "a frame");
    QVERIFY(QString::fromStdU16String(frame->LocationURL()).startsWith(QStringLiteral("http://localhost:")));
    auto frameDocument = QueryHost<HtmlDocument>(frame->Document(), "a document");
    QCOMPARE(QString::fromStdU16String(frameDocument->Body()->InnerHtml()).trimmed(), QStringLiteral("<p>dom</p>"));
    QCOMPARE(translator.AttachedSinks(), 2);
  }

  void aDoubleClickOnATranslatedWordOffersItsAlternativesAndTheChoiceReplacesIt() {
    TTranslatorIE translator;
    translator.WebBrowser = Window();
    auto document = QueryHost<HtmlDocument>(Window()->Document(), "a document");
    translator.TranslateDocument(document, kEnglishPolish);
    QString session;
    auto input = browser_->Attach(session);
    QVERIFY(input);
    // The middle of "kot" on the screen.
    const QJsonObject place = input->Call(QStringLiteral("Runtime.evaluate"),
                                          {{QStringLiteral("expression"),
                                            QStringLiteral("(() => { const t = document.getElementById('text').firstChild;"
                                                           " const r = document.createRange(); const i = t.data.indexOf('kot');"
                                                           " r.setStart(t, i + 1); r.setEnd(t, i + 2); const b = r.getBoundingClientRect();"
                                                           " return [b.left + b.width / 2, b.top + b.height / 2]; })()")},
                                           {QStringLiteral("returnByValue"), true}},
                                          session);
    // In "czarny kot i pies" the word "kot" starts at 7, so the range runs from 8 to 9, the letter
    // "o". The centre of its box is well inside the word, away from the neighbouring blanks.
    const QJsonArray point = place.value(QStringLiteral("result")).toObject().value(QStringLiteral("value")).toArray();
    // An expression that failed gives no array, and the size is then 0; this stops the test before
    // it clicks at a place that does not exist.
    QCOMPARE(point.size(), 2);
    // Four events: press and release with clickCount 1, then both with 2. The count of 2 is what
    // makes Chromium raise dblclick, as protocol input is not paired by its timing.
    for (int clicks = 1; clicks <= 2; ++clicks)
      for (const char* type : {"mousePressed", "mouseReleased"})
        input->Call(QStringLiteral("Input.dispatchMouseEvent"),
                    {{QStringLiteral("type"), QString::fromLatin1(type)}, {QStringLiteral("x"), point.at(0)},
                     {QStringLiteral("y"), point.at(1)}, {QStringLiteral("button"), QStringLiteral("left")},
                     {QStringLiteral("clickCount"), clicks}},
                    session);
    // The double click comes back through the adapter's own connection some time after the input
    // calls return. The waiting macro runs the event loop, without which the message would never
    // be received.
    QTRY_VERIFY_WITH_TIMEOUT(translator.LookUpPending(), 10000);
    translator.ProcessPendingLookUp();
    QStringList captions;
    for (const auto& caption : translator.PopupCaptions()) captions << QString::fromStdU16String(caption);
    // The word now in the text comes first and the alternative second, so index 1 below chooses
    // "kocur".
    QCOMPARE(captions, QStringList({QStringLiteral("kot"), QStringLiteral("kocur")}));
    translator.AlternativeClick(1);
    // The whole sentence is compared, which shows that the choice replaced the clicked word and
    // left its neighbours and the blanks between them alone.
    QCOMPARE(QString::fromStdU16String(document->Body()->InnerText()).trimmed(), QStringLiteral("czarny kocur i pies"));
  }

 private:
  // Asks the window list anew at each call, so a test gets the current window after a navigation.
  // The list must not be empty, which is why the waiting loops test Count() first.
  std::shared_ptr<Browser> Window() { return QueryHost<Browser>(windows_->Item(0), "a browser"); }

  // Destruction runs in reverse order of declaration, which is the order cleanup() uses: windows,
  // browser, page set.
  std::unique_ptr<testing_support::PageSet> set_;
  std::unique_ptr<HeadlessChromium> browser_;
  std::unique_ptr<BrowserWindows> windows_;
};

}  // namespace vrk

// A core application without a GUI is enough: the WebSocket and the waits need only an event loop,
// and the headless browser needs no display.
QTEST_GUILESS_MAIN(vrk::ChromiumBrowserTest)
#include "chromium_browser_test.moc"
