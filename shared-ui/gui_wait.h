// Waiting on the GUI thread while its events go on being processed: for a
// worker thread to end (the worker's synchronised calls run meanwhile, so it
// can finish), or for a span of time (the engine's message pump).
#pragma once

#include <functional>

#include "engine/foundations/desktop_services.h"

namespace vrk {

class TBaseThread;

// Processes events until the thread has finished (Execute and its
// termination handler are over), then joins it and returns its ReturnValue.
// When `cancelRequested` says so, the thread is asked to stop (Terminate)
// and the wait goes on until it has. A thread that never started returns at
// once. GUI thread only; the wait never blocks the event loop.
int WaitForThreadEnd(TBaseThread& thread, const std::function<bool()>& cancelRequested = {});

// The engine's message pump over the Qt event loop.
class QtMessagePump final : public MessagePump {
 public:
  void ProcessMessagesFor(int milliseconds) override;
};

}  // namespace vrk
