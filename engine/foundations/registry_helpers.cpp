/*
 * Wraps the registry handle in calls that report failure by their result. The functions taking a
 * root and a path go through ReadOne or WriteOne, which build a temporary handle, open the key,
 * run the given lambda and let the handle go. The ones ending in Def or Safe work on a handle the
 * caller has already opened and keep it open. NumberedNamesEnd touches no registry; it works on a
 * list of names such as GetValueNames returns.
 */
#include "registry_helpers.h"

#include <algorithm>

namespace vrk {

namespace {

// Opens the key read-only and, when the value exists, lets `read` take it.
// A value that fails to read as the wanted type still counts as found.
template <class Read>
bool ReadOne(RegistryRoot root, std::string_view path, std::string_view name, Read read) {
  try {
    Registry reg(true);
    reg.SetRootKey(root);
    // The value is looked for before it is read, so that "missing" gives false while "present but
    // of another type" can still give true. A store failure during this test looks like a missing
    // value.
    if (!reg.OpenKey(path, false) || !reg.ValueExists(name)) return false;
    // The inner catch keeps a failed read from reaching the outer one, which would report false.
    // The lambdas assign only after the read has returned, so the caller's variable keeps its old
    // value.
    try {
      read(reg);
    } catch (const std::exception&) {
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Opens the key for writing, creating it when missing, and lets `write` store the value. An
// exception from the write becomes false, but a key created just before stays.
template <class Write>
bool WriteOne(RegistryRoot root, std::string_view path, Write write) {
  try {
    Registry reg(false);
    reg.SetRootKey(root);
    if (!reg.OpenKey(path, true)) return false;
    write(reg);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool OpenRegistryKey(std::unique_ptr<Registry>& registry, RegistryRoot root, std::string_view path, bool readOnly) {
  try {
    // Replaces the handle the caller held before. The key path is created only for full access,
    // since canCreate is the opposite of readOnly.
    registry = std::make_unique<Registry>(readOnly);
    registry->SetRootKey(root);
    return registry->OpenKey(path, !readOnly);
  } catch (const std::exception&) {
    return false;
  }
}

// An empty variable counts as closed and gives true.
bool CloseRegistryKey(std::unique_ptr<Registry>& registry) {
  try {
    if (registry) registry->CloseKey();
    registry.reset();
    return true;
  } catch (const std::exception&) {
    registry.reset();
    return false;
  }
}

bool RegReadBool(RegistryRoot root, std::string_view path, std::string_view name, bool& value) {
  return ReadOne(root, path, name, [&](Registry& reg) { value = reg.ReadBool(name); });
}

bool RegReadString(RegistryRoot root, std::string_view path, std::string_view name, std::string& value) {
  return ReadOne(root, path, name, [&](Registry& reg) { value = reg.ReadString(name); });
}

bool RegReadInteger(RegistryRoot root, std::string_view path, std::string_view name, std::int32_t& value) {
  return ReadOne(root, path, name, [&](Registry& reg) { value = reg.ReadInteger(name); });
}

// The second root is tried only when the first gives false. A user value of the wrong type counts
// as found, so it hides the machine value and leaves `value` unchanged.
bool RegReadBoolUserFirst(std::string_view path, std::string_view name, bool& value) {
  return RegReadBool(RegistryRoot::CurrentUser, path, name, value) ||
         RegReadBool(RegistryRoot::LocalMachine, path, name, value);
}

bool RegReadStringUserFirst(std::string_view path, std::string_view name, std::string& value) {
  return RegReadString(RegistryRoot::CurrentUser, path, name, value) ||
         RegReadString(RegistryRoot::LocalMachine, path, name, value);
}

bool RegReadIntegerUserFirst(std::string_view path, std::string_view name, std::int32_t& value) {
  return RegReadInteger(RegistryRoot::CurrentUser, path, name, value) ||
         RegReadInteger(RegistryRoot::LocalMachine, path, name, value);
}

bool RegWriteBool(RegistryRoot root, std::string_view path, std::string_view name, bool value) {
  return WriteOne(root, path, [&](Registry& reg) { reg.WriteBool(name, value); });
}

bool RegWriteInteger(RegistryRoot root, std::string_view path, std::string_view name, std::int32_t value) {
  return WriteOne(root, path, [&](Registry& reg) { reg.WriteInteger(name, value); });
}

// These are two separate writes, not one transaction: when the second fails, the first stays in
// place.
bool RegWriteBoolBoth(std::string_view path, std::string_view name, bool value) {
  return RegWriteBool(RegistryRoot::CurrentUser, path, name, value) &&
         RegWriteBool(RegistryRoot::LocalMachine, path, name, value);
}

bool RegWriteIntegerBoth(std::string_view path, std::string_view name, std::int32_t value) {
  return RegWriteInteger(RegistryRoot::CurrentUser, path, name, value) &&
         RegWriteInteger(RegistryRoot::LocalMachine, path, name, value);
}

// The test avoids raising an exception for a plain missing value. The catch covers a value of
// another type and a store that fails on the read itself.
bool RegReadBoolDef(Registry& registry, std::string_view name, bool defaultValue) {
  try {
    return registry.ValueExists(name) ? registry.ReadBool(name) : defaultValue;
  } catch (const std::exception&) {
    return defaultValue;
  }
}

std::int32_t RegReadIntegerDef(Registry& registry, std::string_view name, std::int32_t defaultValue) {
  try {
    return registry.ValueExists(name) ? registry.ReadInteger(name) : defaultValue;
  } catch (const std::exception&) {
    return defaultValue;
  }
}

std::string RegReadStringDef(Registry& registry, std::string_view name, std::string_view defaultValue) {
  try {
    return registry.ValueExists(name) ? registry.ReadString(name) : std::string(defaultValue);
  } catch (const std::exception&) {
    return std::string(defaultValue);
  }
}

// A closed or read-only key also makes the write raise, so here it is silently skipped.
void RegWriteBoolSafe(Registry& registry, std::string_view name, bool value) {
  try {
    registry.WriteBool(name, value);
  } catch (const std::exception&) {
  }
}

void RegWriteIntegerSafe(Registry& registry, std::string_view name, std::int32_t value) {
  try {
    registry.WriteInteger(name, value);
  } catch (const std::exception&) {
  }
}

void RegWriteStringSafe(Registry& registry, std::string_view name, std::string_view value) {
  try {
    registry.WriteString(name, value);
  } catch (const std::exception&) {
  }
}

// With prefix "Item", the names "item0", "Item7" and "ItemX" give 8: the highest number is 7, and
// "ItemX" is passed over. Gaps in the numbering don't matter.
int NumberedNamesEnd(const std::vector<std::string>& names, std::string_view prefix) {
  // Folds only the letters A to Z; other bytes, such as Polish letters, must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  int end = 0;
  for (const std::string& name : names) {
    // At least one digit must follow the prefix, and at most nine: 999999999 plus 1 still fits in
    // an int, so stoi cannot overflow. The length check also keeps std::equal inside the name.
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 9) continue;
    if (!std::equal(prefix.begin(), prefix.end(), name.begin(), [&](char a, char b) { return lower(a) == lower(b); }))
      continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    // Refuses signs and blanks, which stoi would otherwise accept in front of the number.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    end = std::max(end, std::stoi(std::string(digits)) + 1);
  }
  return end;
}

}  // namespace vrk
