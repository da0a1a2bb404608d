// The intro window: its designed picture and size, or the picture and size
// of a "winieta.bmp" beside the program.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "shared-ui/intro_window.h"
#include "ui_test_support.h"

using namespace vrk;

// Each test hands the window a folder of its own in place of the program's, so whether a picture
// is found depends only on what the test wrote there.
class IntroWindowTest : public QObject {
  Q_OBJECT

  static QString Folder(const char* name) {
    const QString folder = QDir(VRK_TEST_TMP).filePath(name);
    // Files from an earlier run are removed first; a bitmap left behind would change which picture
    // the window takes.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
  }

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  void designedPictureWithoutAFile() {
    TfrmIntro intro(Folder("none"));
    QVERIFY(!intro.HasOwnPicture());
    QCOMPARE(intro.size(), QSize(287, 403));
    QCOMPARE(intro.imgWinieta->geometry(), QRect(0, 0, 283, 400));
    QVERIFY(intro.imgWinieta->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The picture is drawn in its own colours, not greyed.
    const QImage shown = intro.imgWinieta->grab().toImage();
    // A grey has equal channels, so it fails the check: with 120 in each, 120 > 160 is false.
    const QColor top = shown.pixelColor(140, 5);
    QVERIFY2(top.blue() > top.red() + 40, qPrintable(top.name()));
    QVERIFY(intro.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(intro.windowTitle(), QString::fromStdU16String(u"Wczytywanie słowników"));
  }

  void aBitmapBesideTheProgramGivesItsSize() {
    const QString folder = Folder("own");
    // The size differs from the designed 287 x 403 in both directions, so a match can only come
    // from the file.
    QImage picture(360, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(QDir(folder).filePath("winieta.bmp"), "BMP"));
    TfrmIntro intro(folder);
    QVERIFY(intro.HasOwnPicture());
    QCOMPARE(intro.size(), QSize(360, 240));
    QCOMPARE(intro.imgWinieta->size(), QSize(360, 240));
  }

  void aFileThatIsNoPictureKeepsTheDesignedOne() {
    const QString folder = Folder("broken");
    QFile file(QDir(folder).filePath("winieta.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file exists under the expected name but cannot be decoded, so finding it must not be
    // enough to drop the designed picture.
    file.write("this is not a bitmap\n");
    file.close();
    TfrmIntro intro(folder);
    QVERIFY(!intro.HasOwnPicture());
    QCOMPARE(intro.size(), QSize(287, 403));
  }

  void shownCentredOnTheScreen() {
    TfrmIntro intro(Folder("shown"));
    intro.ShowNow();
    QVERIFY(intro.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Integer division rounds the odd remainders down: a 1920 x 1080 screen gives (816, 338).
    QCOMPARE(intro.pos(), QPoint((screen.width() - 287) / 2, (screen.height() - 403) / 2));
    intro.hide();
  }
};

QTEST_MAIN(IntroWindowTest)
#include "intro_window_test.moc"
