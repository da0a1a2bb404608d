// Registry values read and written in one call. None of these raises: every
// failure becomes a false result, a default or an unchanged output.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "registry_access.h"

namespace vrk {

// Makes a registry handle (read-only access, or full access that creates the
// path) on `root` and opens `path` in it; returns whether the key is open.
// The handle is left in `registry` either way, for CloseRegistryKey.
bool OpenRegistryKey(std::unique_ptr<Registry>& registry, RegistryRoot root, std::string_view path, bool readOnly);
// Closes and frees the handle and clears the variable.
bool CloseRegistryKey(std::unique_ptr<Registry>& registry);

// Read one value through a read-only open of the key. True when the key opened
// and the value exists; a value of another type leaves `value` unchanged and
// still gives true.
bool RegReadBool(RegistryRoot root, std::string_view path, std::string_view name, bool& value);
bool RegReadString(RegistryRoot root, std::string_view path, std::string_view name, std::string& value);
bool RegReadInteger(RegistryRoot root, std::string_view path, std::string_view name, std::int32_t& value);

// The same under HKEY_CURRENT_USER, and when that gives false under HKEY_LOCAL_MACHINE.
bool RegReadBoolUserFirst(std::string_view path, std::string_view name, bool& value);
bool RegReadStringUserFirst(std::string_view path, std::string_view name, std::string& value);
bool RegReadIntegerUserFirst(std::string_view path, std::string_view name, std::int32_t& value);

// Write one value, creating the key path; true on success.
bool RegWriteBool(RegistryRoot root, std::string_view path, std::string_view name, bool value);
bool RegWriteInteger(RegistryRoot root, std::string_view path, std::string_view name, std::int32_t value);

// Write under HKEY_CURRENT_USER and, only when that succeeded, under
// HKEY_LOCAL_MACHINE; the result is the second write's (false when the first failed).
bool RegWriteBoolBoth(std::string_view path, std::string_view name, bool value);
bool RegWriteIntegerBoth(std::string_view path, std::string_view name, std::int32_t value);

// A value of the open key when it exists and reads as that type, else the default.
bool RegReadBoolDef(Registry& registry, std::string_view name, bool defaultValue);
std::int32_t RegReadIntegerDef(Registry& registry, std::string_view name, std::int32_t defaultValue);
std::string RegReadStringDef(Registry& registry, std::string_view name, std::string_view defaultValue);

// Write a value of the open key, ignoring any failure.
void RegWriteBoolSafe(Registry& registry, std::string_view name, bool value);
void RegWriteIntegerSafe(Registry& registry, std::string_view name, std::int32_t value);
void RegWriteStringSafe(Registry& registry, std::string_view name, std::string_view value);

// Where a numbered list stored under the names prefix + N (N decimal, the
// prefix compared without regard to case) ends: one past its highest N, 0
// when there is none. A stored count never reads past it.
int NumberedNamesEnd(const std::vector<std::string>& names, std::string_view prefix);

}  // namespace vrk
