// Qt Test programs that run on X11: the program starts a virtual X server
// of its own (Xvfb) before its QApplication, and Qt connects to it with its
// xcb platform. Where Xvfb is not installed the program runs offscreen and
// its test skips with a message.
//
//   int main(int argc, char** argv) { return vrk::testing::RunOnVirtualDisplay<MyTest>(argc, argv); }
//
// with MyTest(const VirtualDisplay&).
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "platform/x11/testing/virtual_x_server.h"

namespace vrk::testing {

// Where the test's X server is.
struct VirtualDisplay {
  bool xvfbInstalled = false;
  std::string display;  // ":N"; empty when the server did not start
};

// In initTestCase: skips without Xvfb, fails when it did not start.
#define VRK_REQUIRE_VIRTUAL_DISPLAY(virtualDisplay)                                 \
  do {                                                                              \
    if (!(virtualDisplay).xvfbInstalled) QSKIP("Xvfb is not installed: X11 is not tested"); \
    QVERIFY2(!(virtualDisplay).display.empty(), "Xvfb did not start");             \
  } while (false)

template <class Test>
int RunOnVirtualDisplay(int argc, char** argv) {
  std::unique_ptr<x11::testing::VirtualServer> server;
  VirtualDisplay where;
  where.xvfbInstalled = x11::testing::XvfbInstalled();
  if (where.xvfbInstalled) {
    server = std::make_unique<x11::testing::VirtualServer>();
    where.display = server->Display();
  }
  if (!where.display.empty()) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", QByteArray::fromStdString(where.display));
  }
  QApplication application(argc, argv);
  Test test(where);
  return QTest::qExec(&test, argc, argv);
}

}  // namespace vrk::testing
