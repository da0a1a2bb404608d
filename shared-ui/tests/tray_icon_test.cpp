// The tray icon where the desktop has no notification area (offscreen, or
// an X server without a tray): the plain window that stands in for it, its
// two commands, and its closing.
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include "shared-ui/tray_icon.h"
#include "ui_test_support.h"

using namespace vrk;

class TrayIconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram(5);
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
  }

  void withoutANotificationAreaAWindowStandsIn() {
    TrayIcon tray;
    tray.SetToolTip(QStringLiteral("Słownik angielsko-polski"));
    tray.SetCommandTexts(QStringLiteral("Otwórz"), QStringLiteral("Za&kończ"));
    QVERIFY(!tray.StandInWindow());
    tray.Show();
    QWidget* window = tray.StandInWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Słownik angielsko-polski"));
    auto* open = window->findChild<QPushButton*>(QStringLiteral("btnOpen"));
    auto* close = window->findChild<QPushButton*>(QStringLiteral("btnClose"));
    QCOMPARE(open->text(), QStringLiteral("Otwórz"));
    QCOMPARE(close->text(), QStringLiteral("Za&kończ"));
    // Texts set while shown (a new interface language) reach the window.
    tray.SetCommandTexts(QStringLiteral("Open"), QStringLiteral("E&xit"));
    QCOMPARE(open->text(), QStringLiteral("Open"));

    QSignalSpy opened(&tray, &TrayIcon::openRequested);
    QSignalSpy closed(&tray, &TrayIcon::closeRequested);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(opened.count(), 1);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    // Closing the window is the end command; it stays until its owner acts.
    QVERIFY(!window->close());
    QCOMPARE(closed.count(), 2);
    QVERIFY(window->isVisible());

    tray.Hide();
    QVERIFY(!tray.StandInWindow());
    QVERIFY(!tray.Shown());
  }

  // The owner may remove the icon from inside its signal, as "Open" does.
  void theIconCanGoFromInsideItsOwnCommand() {
    TrayIcon tray;
    tray.Show();
    bool opened = false;
    connect(&tray, &TrayIcon::openRequested, &tray, [&] {
      tray.Hide();
      opened = true;
    });
    QPointer<QWidget> window = tray.StandInWindow();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnOpen")), Qt::LeftButton);
    QVERIFY(opened);
    QTRY_VERIFY(window.isNull());
    tray.Show();
    QVERIFY(tray.StandInWindow() && tray.StandInWindow()->isVisible());
  }
};

QTEST_MAIN(TrayIconTest)
#include "tray_icon_test.moc"
