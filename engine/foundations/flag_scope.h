// A flag that is set for as long as a scope runs: FlagScope sets it when
// made and clears it when it goes, also when an exception leaves the scope.
#pragma once

namespace vrk {

class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace vrk
