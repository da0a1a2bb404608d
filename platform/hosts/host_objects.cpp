/*
 * Builds the exception that carries a failure's kind and message, and names the kinds; a value
 * outside the enum reads as "call failed".
 */
#include "platform/hosts/host_objects.h"

namespace vrk {

HostError::HostError(HostErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

std::string_view HostErrorKindName(HostErrorKind kind) {
  switch (kind) {
    case HostErrorKind::kNotThisInterface:
      return "not this interface";
    case HostErrorKind::kCallFailed:
      return "call failed";
    case HostErrorKind::kClosed:
      return "closed";
  }
  return "call failed";
}

}  // namespace vrk
