// The desktop adapters a program installs at start-up, offscreen: the
// clipboard (its text, saving and restoring every format, the watch), no
// selection and no global hot keys without X11, the fonts' character sets,
// the printers, and events posted from a worker thread (speech among them)
// to the GUI thread.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <thread>
#include <vector>

#include "engine/foundations/application_services.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "platform/speech/speech_output.h"
#include "shared-ui/desktop_adapters.h"
#include "shared-ui/printers.h"
#include "shared-ui/qt_clipboard.h"
#include "shared-ui/ui_thread_poster.h"
#include "ui_test_support.h"

using namespace vrk;

class DesktopAdaptersTest : public QObject {
  Q_OBJECT

  static QClipboard& Board() { return *QGuiApplication::clipboard(); }

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  void theClipboardGivesItsTextAndComesBackWhole() {
    QtClipboardService clipboard;
    Board().setText(QStringLiteral("zażółć"));
    QCOMPARE(clipboard.GetText(), std::optional<std::u16string>(u"zażółć"));

    auto* data = new QMimeData;
    data->setText(QStringLiteral("plain"));
    data->setHtml(QStringLiteral("<b>bold</b>"));
    data->setData(QStringLiteral("application/x-vrk-test"), QByteArray("\0\1\2", 3));
    Board().setMimeData(data);
    const std::any saved = clipboard.Save();
    clipboard.Clear();
    QCOMPARE(clipboard.GetText(), std::nullopt);
    clipboard.Restore(saved);
    clipboard.Restore(saved);  // each restore has data of its own
    const QMimeData* back = Board().mimeData();
    QCOMPARE(back->text(), QStringLiteral("plain"));
    QCOMPARE(back->html(), QStringLiteral("<b>bold</b>"));
    QCOMPARE(back->data(QStringLiteral("application/x-vrk-test")), QByteArray("\0\1\2", 3));

    // A clipboard without text has none; an empty one comes back empty.
    auto* picture = new QMimeData;
    picture->setData(QStringLiteral("image/png"), QByteArray("png"));
    Board().setMimeData(picture);
    QCOMPARE(clipboard.GetText(), std::nullopt);
    clipboard.Clear();
    const std::any empty = clipboard.Save();
    Board().setText(QStringLiteral("later"));
    clipboard.Restore(empty);
    QCOMPARE(clipboard.GetText(), std::nullopt);
    QVERIFY(!Board().mimeData() || Board().mimeData()->formats().isEmpty());
  }

  void theWatchTellsOfEachNewContentWhileItWatches() {
    ClipboardWatch watch;
    QSignalSpy changed(&watch, &ClipboardWatch::changed);
    Board().setText(QStringLiteral("before"));
    QCOMPARE(changed.count(), 0);
    watch.Start();
    watch.Start();
    QVERIFY(watch.Watching());
    Board().setText(QStringLiteral("one"));
    Board().setText(QStringLiteral("two"));
    QCOMPARE(changed.count(), 2);
    watch.Stop();
    QVERIFY(!watch.Watching());
    Board().setText(QStringLiteral("after"));
    QCOMPARE(changed.count(), 2);
  }

  // Offscreen there is no X server: no selection of another program, no
  // global hot keys, and the refusal names that rather than another program.
  void withoutX11ThereIsNoSelectionAndNoHotKey() {
    auto desktop = InstallDesktopAdapters();
    QVERIFY(Selection() && Clipboard() && Keyboard() && Fonts() && HotKeys());
    Board().setText(QStringLiteral("the clipboard stays as it is"));
    QCOMPARE(CopySelectionFromActiveWindow(), std::u16string());
    QCOMPARE(Board().text(), QStringLiteral("the clipboard stays as it is"));
    QVERIFY(!GlobalHotKeysAvailable());
    QVERIFY(!Settings().CanUseHotKey('T', 4));
    QCOMPARE(HotKeyRefusalText(), kTextNoGlobalHotKeys);
    desktop.reset();
    QVERIFY(!Selection() && !Clipboard() && !Keyboard() && !Fonts() && !HotKeys());
  }

  void fontsHaveTheCharacterSetsOfTheirScripts() {
    auto desktop = InstallDesktopAdapters();
    std::vector<std::string> charsets;
    ListFontCharsets("dejavu sans", charsets);
    for (const char* name : {"ANSI_CHARSET", "EASTEUROPE_CHARSET", "RUSSIAN_CHARSET", "GREEK_CHARSET"})
      QVERIFY2(std::find(charsets.begin(), charsets.end(), name) != charsets.end(), name);
    QVERIFY(FontSupportsCharset("DejaVu Sans", "RUSSIAN_CHARSET"));
    QVERIFY(!FontSupportsCharset("DejaVu Sans", "SHIFTJIS_CHARSET"));
    charsets.clear();
    ListFontCharsets("No Such Font Family", charsets);
    QVERIFY(charsets.empty());
  }

  // Qt's PDF output is always there, so printing is never refused.
  void pdfOutputCountsAsAPrinter() { QVERIFY(HasInstalledPrinter()); }

  void eventsPostedByAWorkerRunInOrderOnTheGuiThread() {
    const speech::EventPoster post = UiThreadPoster();
    std::vector<int> ran;
    bool onGuiThread = true;
    QThread* gui = QThread::currentThread();
    std::thread worker([&] {
      for (int i = 0; i < 200; ++i)
        post([&, i] {
          ran.push_back(i);
          onGuiThread = onGuiThread && QThread::currentThread() == gui;
        });
    });
    worker.join();
    QVERIFY(ran.empty());  // queued, not run by the worker
    QTRY_COMPARE(ran.size(), std::size_t{200});
    for (int i = 0; i < 200; ++i) QCOMPARE(ran[static_cast<std::size_t>(i)], i);
    QVERIFY(onGuiThread);
  }

  // Speech as a program has it: the word events come on the GUI thread.
  void speechEventsReachTheGuiThread() {
    QDir().mkpath(VRK_TEST_TMP);
    speech::SpeechOutput speech(UiThreadPoster(),
                                std::make_shared<speech::WavFileOutput>(VRK_TEST_TMP "/speech.wav"));
    if (!speech.Available()) QSKIP("espeak-ng is not available: speech is not tested");
    std::vector<std::pair<std::size_t, std::size_t>> words;
    bool ended = false, onGuiThread = true;
    QThread* gui = QThread::currentThread();
    speech.SetEvents({.OnStart = {},
                      .OnWord =
                          [&](std::size_t position, std::size_t length) {
                            words.emplace_back(position, length);
                            onGuiThread = onGuiThread && QThread::currentThread() == gui;
                          },
                      .OnEnd = [&](bool) { ended = true; },
                      .OnError = {}});
    QVERIFY(speech.Speak(u"Zażółć gęślą jaźń"));
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {{0, 6}, {7, 5}, {13, 4}};
    QCOMPARE(words, expected);
    QVERIFY(onGuiThread);
  }
};

QTEST_MAIN(DesktopAdaptersTest)
#include "desktop_adapters_test.moc"
