// The script every test host follows: the calls it was asked, the failures a
// test injects, and whether the host was closed.
//
// Each call of a test host's object first enters the script under its name,
// "Interface.Method" ("TextDocument.SentenceCount", "DocumentRange.SetText").
// The script logs it and throws the failure a test planned for it; after
// Close every call throws kClosed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/host_objects.h"

namespace vrk {

// The call log and the planned failures of one test host.
class TestHostScript {
 public:
  // Makes calls of `call` fail with `kind`: after `skip` calls that go
  // through, the next `times` calls (a negative count: every later call).
  void FailCall(std::string call, HostErrorKind kind, int skip = 0, int times = 1);
  // Closes the host: every later call fails with kClosed.
  void Close() { closed_ = true; }
  bool IsClosed() const { return closed_; }

  // Logs a call and throws when a failure is planned for it.
  void Enter(std::string_view call);

  // Every call entered, in order.
  const std::vector<std::string>& Calls() const { return calls_; }
  // How many times a call was entered.
  int CallCount(std::string_view call) const;
  void ClearCalls() { calls_.clear(); }

 private:
  struct PlannedFailure {
    std::string call;
    HostErrorKind kind;
    int skip;
    int times;
  };
  std::vector<PlannedFailure> failures_;
  std::vector<std::string> calls_;
  bool closed_ = false;
};

// The connection of a test host's event handler: the handler is heard while
// the shared flag holds. Disconnect clears it and enters the script under
// its call name; destroying the connection clears it too.
template <class Base = HostEventConnection>
class TestConnection : public Base {
 public:
  TestConnection(std::shared_ptr<bool> connected, std::shared_ptr<TestHostScript> script, std::string call)
      : connected_(std::move(connected)), script_(std::move(script)), call_(std::move(call)) {}
  ~TestConnection() override { *connected_ = false; }
  void Disconnect() override {
    *connected_ = false;
    script_->Enter(call_);
  }

 private:
  std::shared_ptr<bool> connected_;
  std::shared_ptr<TestHostScript> script_;
  std::string call_;
};

}  // namespace vrk
