// Driver registrations of the registry, stream, file and system helpers.
#include "driver.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

VRK_COMMANDS(system) {
  // Like every program, the driver works on the user's registry store, or on
  // the private one that VRK_REGISTRY_DIR names.
  InstallDefaultRegistryStore();
}

}  // namespace
}  // namespace vrk
