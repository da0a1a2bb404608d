// Driver registrations of the registry, stream, file and system helpers.
#include <cstdio>
#include <sstream>

#include "driver.h"
#include "engine/foundations/stream_helpers.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {
using driver::Function;

// The bytes StreamWriteString writes for a text, as hexadecimal pairs.
std::string StreamWriteStringBytes(std::string text) {
  std::ostringstream stream;
  StreamWriteString(stream, text);
  std::string hex;
  char pair[4];
  for (char c : stream.str()) {
    std::snprintf(pair, sizeof pair, "%02x ", Byte(c));
    hex += pair;
  }
  if (!hex.empty()) hex.pop_back();
  return hex;
}

VRK_COMMANDS(system) {
  // Like every program, the driver works on the user's registry store, or on
  // the private one that VRK_REGISTRY_DIR names.
  InstallDefaultRegistryStore();
  Function("StreamWriteString", &StreamWriteStringBytes, {"text"});
}

}  // namespace
}  // namespace vrk
