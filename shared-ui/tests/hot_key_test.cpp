// The global hot key as a program has it on X11: the settings register it
// through the installed adapters on Qt's own connection, and a key press
// from the user (XTEST on a virtual server of the test's own) reaches the
// program's hot-key events, with and without Caps Lock. Also the keyboard's
// Caps Lock and the PRIMARY selection there. Skipped, with a message, where
// Xvfb is not installed.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "engine/foundations/application_services.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "platform/x11/testing/virtual_x_server.h"
#include "shared-ui/desktop_adapters.h"
#include "ui_test_support.h"
#include "virtual_display.h"

using namespace vrk;
using x11::testing::Client;
using x11::testing::kAlt;
using x11::testing::kControl;
using x11::testing::kShift;

namespace {

constexpr int kF10 = 0x79, kF11 = 0x7A;
constexpr std::uint32_t kCapsLockKeysym = 0xFFE5;

}  // namespace

class HotKeyTest : public QObject {
  Q_OBJECT

 public:
  explicit HotKeyTest(const testing::VirtualDisplay& where) : where_(where) {}

 private slots:
  void initTestCase() {
    VRK_REQUIRE_VIRTUAL_DISPLAY(where_);
    testing::StartUiTestProgram();
  }

  void init() {
    desktop_ = InstallDesktopAdapters();
    user_ = std::make_unique<Client>(where_.display);
    QVERIFY(user_->Ok());
  }

  void cleanup() {
    Settings().SetHotKeyEnabled(false);
    desktop_.reset();
    user_.reset();
  }

  void theHotKeyReachesTheProgram() {
    QVERIFY(GlobalHotKeysAvailable());
    QSignalSpy pressed(&desktop_->HotKeys(), &HotKeyEvents::pressed);
    Settings().SetHotKeyEnabled(true);  // Ctrl+T, the default
    user_->Press('T', kControl);
    QTRY_COMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toInt(), TTransUstawienia::kHotKeyId);
    user_->Tap(kCapsLockKeysym);
    user_->Press('T', kControl);
    user_->Tap(kCapsLockKeysym);
    QTRY_COMPARE(pressed.count(), 2);
    // Other combinations of the key are not the hot key.
    user_->Press('T', kControl | kShift);
    user_->Press('T', 0);
    QTest::qWait(200);
    QCOMPARE(pressed.count(), 2);
  }

  void anotherHotKeyReplacesTheFirst() {
    QSignalSpy pressed(&desktop_->HotKeys(), &HotKeyEvents::pressed);
    Settings().SetHotKeyEnabled(true);
    QVERIFY(Settings().SetHotKey(kF10, 2));  // Alt+F10
    QCOMPARE(QString::fromStdString(TTransUstawienia::HotKeyText(Settings().HotKey, 2)), QStringLiteral("Alt+F10"));
    user_->Press('T', kControl);
    user_->Press(kF10, kAlt);
    QTRY_COMPARE(pressed.count(), 1);
    QTest::qWait(100);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(Settings().SetHotKey('T', 4));
  }

  void aKeyAnotherProgramHoldsIsRefusedAsSuch() {
    QVERIFY(user_->CanGrab(kF11, 0x4 | 0x1));  // Control+Shift
    QVERIFY(!Settings().CanUseHotKey(kF11, 4 | 1));
    QCOMPARE(HotKeyRefusalText(), 133);
    QVERIFY(Settings().CanUseHotKey(kF11, 2));  // with Alt it is free
    QVERIFY2(user_->CanGrab(kF11, 0x8), "the trial registration was released");
  }

  void capsLockIsReadFromTheServer() {
    QCOMPARE(GetKeyboardModifiers(), 0);
    user_->Tap(kCapsLockKeysym);
    QCOMPARE(GetKeyboardModifiers(), 1);
    user_->Tap(kCapsLockKeysym);
    QCOMPARE(GetKeyboardModifiers(), 0);
  }

  // The selection is PRIMARY; the clipboard is left as it was.
  void theSelectionIsPrimaryAndTheClipboardStays() {
    QClipboard* board = QGuiApplication::clipboard();
    QVERIFY(board->supportsSelection());
    board->setText(QStringLiteral("on the clipboard"));
    board->setText(QStringLiteral("selected ąę"), QClipboard::Selection);
    QCOMPARE(CopySelectionFromActiveWindow(), std::u16string(u"selected ąę"));
    QCOMPARE(board->text(), QStringLiteral("on the clipboard"));
  }

 private:
  testing::VirtualDisplay where_;
  std::unique_ptr<DesktopAdapters> desktop_;
  std::unique_ptr<Client> user_;
};

int main(int argc, char** argv) { return testing::RunOnVirtualDisplay<HotKeyTest>(argc, argv); }

#include "hot_key_test.moc"
