// The translator on X11 (a virtual server of the test's own): the hot key,
// pressed by the user while the program runs, reaches its main window.
// Skipped, with a message, where Xvfb is not installed.
#include <QApplication>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <memory>
#include <string>

#include "engine/foundations/settings_object.h"
#include "platform/x11/testing/virtual_x_server.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/tests/ui_test_support.h"
#include "shared-ui/tests/virtual_display.h"
#include "translator/model/tarvik_startup.h"
#include "translator/tarvik_application.h"

using namespace vrk;

namespace {

// A main window that notes the hot keys it is given.
class HotKeyWindow final : public QWidget, public ProgramMainWindow {
 public:
  HotKeyWindow() { setObjectName(QStringLiteral("TfrmMain")); }
  void CloseWithoutQuestions() override {}
  void HotKeyPressed(int id) override { pressed.push_back(id); }
  std::vector<int> pressed;
};

}  // namespace

class TranslatorHotKeyTest : public QObject {
  Q_OBJECT

 public:
  explicit TranslatorHotKeyTest(const testing::VirtualDisplay& where) : where_(where) {}

 private slots:
  void initTestCase() {
    VRK_REQUIRE_VIRTUAL_DISPLAY(where_);
    SetAppConst(ThisEditionConst());
    InstallDefaultRegistryStore();
  }

  void theHotKeyReachesTheMainWindow() {
    StartupTable table = MakeTarvikStartupTable();
    HotKeyWindow* main = nullptr;
    table.Register("TfrmMain", [&main](StartupContext&) {
      auto window = std::make_unique<HotKeyWindow>();
      main = window.get();
      return MakeStartupObject(std::move(window));
    });
    x11::testing::Client user(where_.display);
    QVERIFY(user.Ok());
    std::vector<int> pressed;
    testing::When([&] { return QThread::currentThread()->loopLevel() > 0 && main && main->isVisible(); },
                  [&] {
                    Settings().SetHotKeyEnabled(true);  // Ctrl+T
                    user.Press('T', x11::testing::kControl);
                    testing::When([&] { return !main->pressed.empty(); },
                                  [&] {
                                    pressed = main->pressed;
                                    main->close();
                                  });
                  });
    QCOMPARE(RunTarvik({}, table), 0);
    QCOMPARE(pressed, std::vector<int>{TTransUstawienia::kHotKeyId});
    Settings().SetHotKeyEnabled(false);
  }

 private:
  testing::VirtualDisplay where_;
};

int main(int argc, char** argv) { return testing::RunOnVirtualDisplay<TranslatorHotKeyTest>(argc, argv); }

#include "hot_key_test.moc"
