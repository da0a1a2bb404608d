/*
 * Implements the registry handle and the transaction guard on top of the installed store. A handle
 * takes the store once, when it is built, and from then on keeps only a root, the names of its
 * open key and whether that key may be written. Paths go through Resolve, typed reads through
 * ReadTyped and writes through Write, so the access and type checks sit in one place each. Store
 * failures become false, empty or None in openings, tests, listings and deletions, but reach the
 * caller from reads and writes.
 */
#include "registry_access.h"

#include <utility>

#include "installed_service.h"

namespace vrk {

namespace {

// Supplies the wording for ReadTyped's message, as in "holds a string, not an integer".
const char* TypeName(RegistryDataType type) {
  switch (type) {
    case RegistryDataType::String:
      return "a string";
    case RegistryDataType::Integer:
      return "an integer";
    case RegistryDataType::Binary:
      return "binary data";
    case RegistryDataType::None:
      break;
  }
  return "nothing";
}

}  // namespace

RegistryPath SplitRegistryPath(std::string_view path) {
  RegistryPath names;
  std::size_t start = 0;
  // The bound includes path.size(), where a trailing backslash leaves an empty last name to be
  // skipped. For "\A\\B" the passes find "", "A", "" and "B", and the names kept are A and B.
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string JoinRegistryPath(const RegistryPath& path) {
  std::string s;
  for (const auto& name : path) {
    if (!s.empty()) s += '\\';
    s += name;
  }
  return s;
}

void InstallRegistryStore(std::shared_ptr<RegistryStore> store) { service_slot::Install(std::move(store)); }

std::shared_ptr<RegistryStore> InstalledRegistryStore() { return service_slot::Installed<RegistryStore>(); }

RegistryTransaction::RegistryTransaction(RegistryRoot root) : store_(InstalledRegistryStore()), root_(root) {
  if (!store_) return;
  try {
    store_->BeginTransaction(root_);
    // Set only once BeginTransaction has returned, so a missing store or a failed begin leaves
    // nothing to end, and Commit then gives false.
    open_ = true;
  } catch (const std::exception&) {
  }
}

RegistryTransaction::~RegistryTransaction() {
  if (!open_) return;
  // A destructor must not let an exception out, least of all while another one is unwinding the
  // stack.
  try {
    store_->EndTransaction(root_, false);
  } catch (const std::exception&) {
  }
}

bool RegistryTransaction::Commit() {
  if (!open_) return false;
  // Cleared before the call, so the destructor does not end the transaction a second time when the
  // commit raises. A second Commit gives false.
  open_ = false;
  try {
    store_->EndTransaction(root_, true);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Registry::Registry(bool readOnly) : store_(InstalledRegistryStore()), readOnly_(readOnly) {}

Registry::~Registry() = default;

void Registry::SetRootKey(RegistryRoot root) {
  // The open key's names belong to the old root and would point to a different key under the new
  // one.
  CloseKey();
  root_ = root;
}

// Turns a missing store into RegistryError, which callers with a catch block report as an ordinary
// failure.
RegistryStore& Registry::Store() const {
  if (!store_) throw RegistryError("the registry store is not installed");
  return *store_;
}

// With A\B open, "C" gives A\B\C and "\C" gives C. An empty path gives the open key itself, or the
// root when none is open.
RegistryPath Registry::Resolve(std::string_view path) const {
  const bool absolute = !path.empty() && path.front() == '\\';
  RegistryPath names = (!absolute && open_) ? current_ : RegistryPath{};
  for (auto& name : SplitRegistryPath(path)) names.push_back(std::move(name));
  return names;
}

bool Registry::OpenKey(std::string_view path, bool canCreate) {
  RegistryPath target = Resolve(path);
  try {
    if (!Store().KeyExists(root_, target)) {
      if (!canCreate || readOnly_) return false;
      Store().CreateKey(root_, target);
    }
  } catch (const std::exception&) {
    return false;
  }
  // The handle changes only after the store calls succeeded, so a failed open leaves the earlier
  // key open with its access.
  current_ = std::move(target);
  open_ = true;
  keyWritable_ = !readOnly_;
  return true;
}

// Leaves readOnly_ alone: a later OpenKey on the same handle can give write access again.
bool Registry::OpenKeyReadOnly(std::string_view path) {
  RegistryPath target = Resolve(path);
  try {
    if (!Store().KeyExists(root_, target)) return false;
  } catch (const std::exception&) {
    return false;
  }
  current_ = std::move(target);
  open_ = true;
  keyWritable_ = false;
  return true;
}

void Registry::CloseKey() {
  open_ = false;
  keyWritable_ = false;
  current_.clear();
}

bool Registry::KeyExists(std::string_view path) {
  try {
    return Store().KeyExists(root_, Resolve(path));
  } catch (const std::exception&) {
    return false;
  }
}

// A store failure or the lack of an open key also counts as a missing value, since GetDataType
// reports None for both.
bool Registry::ValueExists(std::string_view name) { return GetDataType(name) != RegistryDataType::None; }

bool Registry::HasSubKeys() { return !GetKeyNames().empty(); }

std::vector<std::string> Registry::GetKeyNames() {
  if (!open_) return {};
  try {
    return Store().SubkeyNames(root_, current_);
  } catch (const std::exception&) {
    return {};
  }
}

std::vector<std::string> Registry::GetValueNames() {
  if (!open_) return {};
  try {
    return Store().ValueNames(root_, current_);
  } catch (const std::exception&) {
    return {};
  }
}

RegistryDataType Registry::GetDataType(std::string_view name) {
  if (!open_) return RegistryDataType::None;
  try {
    auto value = Store().ReadValue(root_, current_, name);
    return value ? value->type : RegistryDataType::None;
  } catch (const std::exception&) {
    return RegistryDataType::None;
  }
}

// Checks in order that a key is open, that the value exists and that its type matches. No
// conversion takes place: an integer asked for as a string raises.
RegistryValue Registry::ReadTyped(std::string_view name, RegistryDataType type) {
  if (!open_) throw RegistryError("no registry key is open");
  auto value = Store().ReadValue(root_, current_, name);
  if (!value) throw RegistryError("registry value '" + std::string(name) + "' does not exist");
  if (value->type != type)
    throw RegistryError("registry value '" + std::string(name) + "' holds " + TypeName(value->type) + ", not " +
                        TypeName(type));
  return std::move(*value);
}

std::string Registry::ReadString(std::string_view name) {
  return ReadTyped(name, RegistryDataType::String).bytes;
}

std::int32_t Registry::ReadInteger(std::string_view name) {
  return ReadTyped(name, RegistryDataType::Integer).number;
}

bool Registry::ReadBool(std::string_view name) { return ReadInteger(name) != 0; }

std::string Registry::ReadBinaryData(std::string_view name) {
  return ReadTyped(name, RegistryDataType::Binary).bytes;
}

// Every typed write ends here. It looks at keyWritable_ rather than readOnly_, because a key
// opened with OpenKeyReadOnly refuses writes even on a handle with full access.
void Registry::Write(std::string_view name, const RegistryValue& value) {
  if (!open_) throw RegistryError("no registry key is open");
  if (!keyWritable_) throw RegistryError("registry key '" + CurrentPath() + "' is open for reading only");
  Store().WriteValue(root_, current_, name, value);
}

void Registry::WriteString(std::string_view name, std::string_view value) { Write(name, RegistryValue::String(value)); }

void Registry::WriteInteger(std::string_view name, std::int32_t value) { Write(name, RegistryValue::Integer(value)); }

void Registry::WriteBool(std::string_view name, bool value) { WriteInteger(name, value ? 1 : 0); }

void Registry::WriteBinaryData(std::string_view name, std::string_view data) {
  Write(name, RegistryValue::Binary(data));
}

bool Registry::DeleteValue(std::string_view name) {
  if (!open_ || !keyWritable_) return false;
  try {
    return Store().DeleteValue(root_, current_, name);
  } catch (const std::exception&) {
    return false;
  }
}

bool Registry::DeleteKey(std::string_view path) {
  // Depends on the handle's access, not on that of the open key, because the path may name a key
  // elsewhere under the root.
  if (readOnly_) return false;
  RegistryPath target = Resolve(path);
  if (target.empty()) return false;  // a root is never deleted
  try {
    return Store().DeleteKey(root_, target);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vrk
