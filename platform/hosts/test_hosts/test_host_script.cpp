/*
 * Keeps the call log and the failure plans of a test host; Enter is the gate that decides whether
 * a call goes through.
 */
#include "platform/hosts/test_hosts/test_host_script.h"

#include <algorithm>

namespace vrk {

void TestHostScript::FailCall(std::string call, HostErrorKind kind, int skip, int times) {
  failures_.push_back({std::move(call), kind, skip, times});
}

void TestHostScript::Enter(std::string_view call) {
  // Logged before any check, so CallCount includes the calls that throw.
  calls_.emplace_back(call);
  if (closed_) throw HostError(HostErrorKind::kClosed, "the test host was closed (" + std::string(call) + ")");
  // Every plan counts every call of its name, so plans of one call combine.
  PlannedFailure* due = nullptr;
  for (auto& failure : failures_) {
    if (failure.call != call || failure.times == 0) continue;
    if (failure.skip > 0) {
      --failure.skip;
    } else if (!due) {
      // The first plan that is due wins, and only its count is used up. With skip 1 and times 1,
      // the second call fails.
      due = &failure;
    }
  }
  if (!due) return;
  if (due->times > 0) --due->times;
  throw HostError(due->kind, "planned failure of " + std::string(call));
}

int TestHostScript::CallCount(std::string_view call) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

}  // namespace vrk
