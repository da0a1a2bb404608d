// The registry as the engine sees it: two roots (current user, local machine),
// keys with subkeys, and typed values (string, integer, binary).
//
// The engine works through `Registry`, a handle with at most one open key, as
// the settings and the helpers expect it. The handle stores nothing itself: it
// talks to the installed `RegistryStore`, which the program installs at
// start-up (platform/registry keeps it in SQLite). Without an installed store
// every open fails and every read or write raises `RegistryError`.
//
// Key and value names are compared without regard to case (engine text,
// lower-cased with LowerCase1250) and keep the spelling they were created with.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// The two root keys: HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
enum class RegistryRoot { CurrentUser, LocalMachine };

// The type of a stored value; None stands for a missing value.
enum class RegistryDataType { None, String, Integer, Binary };

// One stored value: text and binary data in `bytes`, an integer in `number`.
struct RegistryValue {
  RegistryDataType type = RegistryDataType::None;
  std::string bytes;
  std::int32_t number = 0;

  static RegistryValue String(std::string_view text) { return {RegistryDataType::String, std::string(text), 0}; }
  static RegistryValue Integer(std::int32_t value) { return {RegistryDataType::Integer, {}, value}; }
  static RegistryValue Binary(std::string_view data) { return {RegistryDataType::Binary, std::string(data), 0}; }
};

// A registry failure: missing value, wrong type, key that cannot be written,
// store that cannot be opened.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key path from its root, one name per level (no separators inside).
using RegistryPath = std::vector<std::string>;

// Splits a backslash-separated key path into its names; empty names (leading,
// trailing or doubled backslashes) are dropped.
RegistryPath SplitRegistryPath(std::string_view path);
// Joins key names with backslashes.
std::string JoinRegistryPath(const RegistryPath& path);

// The storage behind the registry. Every call is atomic: a write is one
// transaction, a read sees no half-done write. Failures raise RegistryError.
class RegistryStore {
 public:
  virtual ~RegistryStore() = default;
  virtual bool KeyExists(RegistryRoot root, const RegistryPath& path) = 0;
  // Creates the key and every missing key above it.
  virtual void CreateKey(RegistryRoot root, const RegistryPath& path) = 0;
  // Deletes the key with all its subkeys and values; false when it is missing.
  virtual bool DeleteKey(RegistryRoot root, const RegistryPath& path) = 0;
  // Names of the subkeys, ordered by their lower-cased names; empty for a missing key.
  virtual std::vector<std::string> SubkeyNames(RegistryRoot root, const RegistryPath& path) = 0;
  // Names of the values, in the order they were first written; empty for a missing key.
  virtual std::vector<std::string> ValueNames(RegistryRoot root, const RegistryPath& path) = 0;
  // The value, or nothing when it or its key is missing.
  virtual std::optional<RegistryValue> ReadValue(RegistryRoot root, const RegistryPath& path,
                                                 std::string_view name) = 0;
  // Writes (creates or replaces) a value; raises when the key is missing.
  virtual void WriteValue(RegistryRoot root, const RegistryPath& path, std::string_view name,
                          const RegistryValue& value) = 0;
  // Deletes a value; false when it or its key is missing.
  virtual bool DeleteValue(RegistryRoot root, const RegistryPath& path, std::string_view name) = 0;

  // Groups the calls on a root made by this thread until the matching
  // EndTransaction into one transaction: other writers wait, readers see all
  // of it or none. Transactions nest; only the outermost one commits, and a
  // rollback at any level undoes the whole group. A store without them
  // applies every call at once (these default to doing nothing).
  virtual void BeginTransaction(RegistryRoot /*root*/) {}
  virtual void EndTransaction(RegistryRoot /*root*/, bool /*commit*/) {}
};

// Installs the process's registry store (null uninstalls it). Registry handles
// made before keep the store they were made with.
void InstallRegistryStore(std::shared_ptr<RegistryStore> store);
// The installed store, or null.
std::shared_ptr<RegistryStore> InstalledRegistryStore();

// One transaction of the installed store on a root, for a group of writes
// that must land together: rolled back when destroyed without Commit (also
// when a write inside it raised). Never raises.
class RegistryTransaction {
 public:
  explicit RegistryTransaction(RegistryRoot root);
  ~RegistryTransaction();
  RegistryTransaction(const RegistryTransaction&) = delete;
  RegistryTransaction& operator=(const RegistryTransaction&) = delete;
  // Commits; false when the store could not.
  bool Commit();

 private:
  std::shared_ptr<RegistryStore> store_;
  RegistryRoot root_;
  bool open_ = false;
};

// A registry handle: a root, an access mode and at most one open key.
//
// Paths: one starting with '\' is taken from the root; any other from the open
// key, or from the root when no key is open. Opening, existence tests and
// listings never raise; reads and writes raise RegistryError (no key open,
// missing value, value of another type, read-only access, store failure).
// One handle is used by one thread at a time.
class Registry {
 public:
  // A read-only handle never creates or writes anything.
  explicit Registry(bool readOnly = false);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  RegistryRoot RootKey() const { return root_; }
  // Sets the root and closes the open key.
  void SetRootKey(RegistryRoot root);
  bool ReadOnly() const { return readOnly_; }

  // Opens a key; with canCreate (and write access) a missing key path is
  // created. False when the key is missing or the store fails.
  bool OpenKey(std::string_view path, bool canCreate);
  // Opens an existing key for reading only, whatever the handle's access.
  bool OpenKeyReadOnly(std::string_view path);
  void CloseKey();
  bool HasCurrentKey() const { return open_; }
  // The open key's path from the root, backslash-separated ("" for the root).
  std::string CurrentPath() const { return JoinRegistryPath(current_); }

  bool KeyExists(std::string_view path);
  bool ValueExists(std::string_view name);
  bool HasSubKeys();
  std::vector<std::string> GetKeyNames();
  std::vector<std::string> GetValueNames();
  RegistryDataType GetDataType(std::string_view name);

  std::string ReadString(std::string_view name);
  std::int32_t ReadInteger(std::string_view name);
  // An integer value; any value other than 0 is true.
  bool ReadBool(std::string_view name);
  std::string ReadBinaryData(std::string_view name);

  void WriteString(std::string_view name, std::string_view value);
  void WriteInteger(std::string_view name, std::int32_t value);
  // Written as the integer 1 or 0.
  void WriteBool(std::string_view name, bool value);
  void WriteBinaryData(std::string_view name, std::string_view data);

  bool DeleteValue(std::string_view name);
  // Deletes a key (path as for OpenKey) with all its subkeys.
  bool DeleteKey(std::string_view path);

 private:
  RegistryPath Resolve(std::string_view path) const;
  RegistryStore& Store() const;
  RegistryValue ReadTyped(std::string_view name, RegistryDataType type);
  void Write(std::string_view name, const RegistryValue& value);

  std::shared_ptr<RegistryStore> store_;
  RegistryRoot root_ = RegistryRoot::CurrentUser;
  bool readOnly_;
  bool open_ = false;
  bool keyWritable_ = false;
  RegistryPath current_;
};

}  // namespace vrk
