// The registry store of the suite: the two roots kept in SQLite databases.
//
//   HKEY_CURRENT_USER   $XDG_CONFIG_HOME/vrk/current_user.db (~/.config/vrk/...)
//   HKEY_LOCAL_MACHINE  local_machine.db beside the installed programs, read-only
//
// The environment variable VRK_REGISTRY_DIR points a process (and the
// processes it starts) at a private store instead: both roots then live in that
// folder, both writable. Every test uses one (see ScopedPrivateRegistry).
//
// Each database holds one root: a table of keys (id, parent, name, lower-cased
// name) and a table of values (key, name, lower-cased name, type, data). Every
// write is one immediate transaction in WAL mode with full sync, so several
// programs may write at once (they take turns, waiting up to the busy timeout),
// a reader never sees half a write, and a program killed while writing leaves
// every committed value in place.
#pragma once

#include <memory>
#include <string>

#include "engine/foundations/registry_access.h"

namespace vrk {

// The name of the environment variable that selects a private store folder.
inline constexpr const char* kRegistryDirVariable = "VRK_REGISTRY_DIR";

// Where the two databases of a store are.
struct RegistryLocation {
  std::string currentUser;
  std::string localMachine;
  bool localMachineWritable = false;
};

// The location of the private store in a folder: both roots writable.
RegistryLocation PrivateRegistryLocation(const std::string& folder);
// The location this process uses: VRK_REGISTRY_DIR when set, else the user's
// config folder and the install folder.
RegistryLocation DefaultRegistryLocation();

// A RegistryStore over two SQLite databases. Thread-safe; each root has one
// connection, opened on first use (a writable database and its folder are
// created then; a missing read-only database is an empty root).
class SqliteRegistryStore final : public RegistryStore {
 public:
  explicit SqliteRegistryStore(const RegistryLocation& location);
  ~SqliteRegistryStore() override;

  bool KeyExists(RegistryRoot root, const RegistryPath& path) override;
  void CreateKey(RegistryRoot root, const RegistryPath& path) override;
  bool DeleteKey(RegistryRoot root, const RegistryPath& path) override;
  std::vector<std::string> SubkeyNames(RegistryRoot root, const RegistryPath& path) override;
  std::vector<std::string> ValueNames(RegistryRoot root, const RegistryPath& path) override;
  std::optional<RegistryValue> ReadValue(RegistryRoot root, const RegistryPath& path, std::string_view name) override;
  void WriteValue(RegistryRoot root, const RegistryPath& path, std::string_view name,
                  const RegistryValue& value) override;
  bool DeleteValue(RegistryRoot root, const RegistryPath& path, std::string_view name) override;
  void BeginTransaction(RegistryRoot root) override;
  void EndTransaction(RegistryRoot root, bool commit) override;

  // Runs SQLite's integrity check on a root's database; true when it passes
  // (or the read-only database is absent).
  bool CheckIntegrity(RegistryRoot root);

  class Hive;

 private:
  Hive& HiveOf(RegistryRoot root);
  std::unique_ptr<Hive> currentUser_;
  std::unique_ptr<Hive> localMachine_;
};

// Installs the store of DefaultRegistryLocation(); programs call it at start-up.
void InstallDefaultRegistryStore();

// For tests: makes a fresh private store folder under `parent`, points
// VRK_REGISTRY_DIR at it (so child processes use it too) and installs a store
// over it; the destructor restores the previous variable and store.
class ScopedPrivateRegistry {
 public:
  explicit ScopedPrivateRegistry(const std::string& parent);
  ~ScopedPrivateRegistry();
  ScopedPrivateRegistry(const ScopedPrivateRegistry&) = delete;
  ScopedPrivateRegistry& operator=(const ScopedPrivateRegistry&) = delete;

  const std::string& Folder() const { return folder_; }
  SqliteRegistryStore& Store() { return *store_; }

 private:
  std::string folder_;
  std::shared_ptr<SqliteRegistryStore> store_;
  std::shared_ptr<RegistryStore> previousStore_;
  bool hadVariable_ = false;
  std::string previousVariable_;
};

}  // namespace vrk
