// The slot of a service that a program installs at start-up (clipboard,
// opener, question box, ...): one per service type, guarded by one lock so
// that worker threads may read it while the program replaces it.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace vrk::service_slot {

inline std::mutex& Mutex() {
  static std::mutex m;
  return m;
}

template <class Service>
std::shared_ptr<Service>& Slot() {
  static std::shared_ptr<Service> service;
  return service;
}

// Installs (or, with null, removes) the service of a type.
template <class Service>
void Install(std::shared_ptr<Service> service) {
  std::lock_guard lock(Mutex());
  Slot<Service>() = std::move(service);
}

// The installed service of a type; null when none is.
template <class Service>
std::shared_ptr<Service> Installed() {
  std::lock_guard lock(Mutex());
  return Slot<Service>();
}

}  // namespace vrk::service_slot
