// What every host-document interface shares: the objects a host hands out,
// the failure every call may raise, and the connection of an event handler.
//
// A host is another program (a browser, an office suite, a mail client) or an
// in-memory stand-in of one (test_hosts/). Its objects are held by shared
// pointers, as reference-counted automation objects are; an object may outlive
// the program behind it, and every later call on it then fails as "closed".
//
// Every call of every host interface may throw HostError; nothing else leaves
// a host call. A call that waits on another program waits a bounded time: a
// program that stops answering gives kClosed, never a hang. Host objects are
// used from one thread (the program's main thread).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vrk {

// Why a host call failed.
enum class HostErrorKind {
  kNotThisInterface,  // the object is not of the kind asked for
  kCallFailed,        // the host refused or could not carry out the call
  kClosed,            // the host is gone or stopped answering; its objects are dead
};

// The failure of a host call: its kind and a message for the user or the log.
class HostError : public std::runtime_error {
 public:
  HostError(HostErrorKind kind, const std::string& message);
  HostErrorKind Kind() const { return kind_; }

 private:
  HostErrorKind kind_;
};

// The name of a failure kind ("not this interface", "call failed", "closed").
std::string_view HostErrorKindName(HostErrorKind kind);

// Any object a host hands out. Ask it for one of the interfaces with QueryHost.
class HostObject {
 public:
  virtual ~HostObject() = default;
};

// The object as interface T; throws kNotThisInterface when it is empty or of
// another kind.
template <class T>
std::shared_ptr<T> QueryHost(const std::shared_ptr<HostObject>& object, std::string_view wanted) {
  auto typed = std::dynamic_pointer_cast<T>(object);
  if (!typed) throw HostError(HostErrorKind::kNotThisInterface, "the object is not " + std::string(wanted));
  return typed;
}

// The object as interface T, or empty when it is empty or of another kind.
template <class T>
std::shared_ptr<T> TryQueryHost(const std::shared_ptr<HostObject>& object) {
  return std::dynamic_pointer_cast<T>(object);
}

// An event handler connected to a host object. Disconnect stops the events
// (it may fail, with HostError, when the host is gone); destroying the
// connection disconnects it and ignores such failures. No event arrives after
// either.
class HostEventConnection {
 public:
  virtual ~HostEventConnection() = default;
  virtual void Disconnect() = 0;
};

}  // namespace vrk
