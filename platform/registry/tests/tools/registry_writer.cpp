// Test helper: writes values into the private store named by VRK_REGISTRY_DIR.
//
//   registry_writer KEY PREFIX COUNT [PAYLOAD]
//
// Writes COUNT values PREFIX0, PREFIX1, ... under HKEY_CURRENT_USER\KEY, each
// in its own write. Without PAYLOAD value i is the integer i; with PAYLOAD it is
// binary data of that many bytes, all equal to 'a' + i % 26. After each write
// has been committed it prints i on its own line and flushes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/registry/sqlite_registry_store.h"

int main(int argc, char** argv) {
  using namespace vrk;
  if (argc < 4 || !std::getenv(kRegistryDirVariable)) {
    std::fprintf(stderr, "usage: VRK_REGISTRY_DIR=DIR registry_writer KEY PREFIX COUNT [PAYLOAD]\n");
    return 2;
  }
  const std::string key = argv[1];
  const std::string prefix = argv[2];
  const int count = std::atoi(argv[3]);
  const long payload = argc > 4 ? std::atol(argv[4]) : 0;
  InstallDefaultRegistryStore();
  try {
    Registry reg;
    if (!reg.OpenKey(key, true)) {
      std::fprintf(stderr, "registry_writer: cannot open %s\n", key.c_str());
      return 1;
    }
    for (int i = 0; i < count; ++i) {
      const std::string name = prefix + std::to_string(i);
      if (payload > 0) {
        reg.WriteBinaryData(name, std::string(static_cast<std::size_t>(payload), static_cast<char>('a' + i % 26)));
      } else {
        reg.WriteInteger(name, i);
      }
      std::printf("%d\n", i);
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "registry_writer: %s\n", e.what());
    return 1;
  }
  return 0;
}
