#include "gui_wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "engine/foundations/thread_base.h"

namespace vrk {
namespace {

// How often a wait looks at its condition when no event wakes it.
constexpr int kWaitTickMs = 10;

// Processes the pending events, then goes on processing them, sleeping until
// the next event or tick, until `done`.
void ProcessEventsUntil(const std::function<bool()>& done) {
  QCoreApplication::processEvents();
  QTimer tick;
  tick.start(kWaitTickMs);
  while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace

int WaitForThreadEnd(TBaseThread& thread, const std::function<bool()>& cancelRequested) {
  if (!thread.Started()) return thread.WaitFor();
  ProcessEventsUntil([&] {
    if (cancelRequested && !thread.Terminated() && cancelRequested()) thread.Terminate();
    return thread.Finished();
  });
  return thread.WaitFor();
}

void QtMessagePump::ProcessMessagesFor(int milliseconds) {
  const QDeadlineTimer deadline(std::max(0, milliseconds));
  ProcessEventsUntil([&] { return deadline.hasExpired(); });
}

}  // namespace vrk
