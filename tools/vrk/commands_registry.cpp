// The registry store through the driver: HKEY_CURRENT_USER of the store in use
// (the user's, or the private one of VRK_REGISTRY_DIR). KEY is written with
// backslashes, as the programs write their keys ("Software\Varnak\Dokvik").
//   vrk registry keys KEY
//       the names of the subkeys, one a line
//   vrk registry values KEY
//       name=value for every value, in the order they were first written:
//       strings as UTF-8 (text that is not UTF-8 is engine text and is shown
//       converted), integers in decimal, binary data in hexadecimal
//   vrk registry set KEY NAME string|int|binary VALUE
//       writes one value; the key is made when missing. A string is stored
//       as the UTF-8 bytes given (file names are kept so by the programs),
//       binary data given in hexadecimal ("00ff")
//   vrk registry delete KEY
//       deletes the key with its subkeys and values
// A missing key prints a message on stderr and exits 1; a bad command line
// exits 2.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "driver.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/registry_access.h"

namespace vrk {
namespace {

constexpr const char* kRegistryUsage =
    "registry keys KEY | registry values KEY | registry set KEY NAME string|int|binary VALUE | registry delete KEY";

std::string FromRoot(const std::string& key) { return key.starts_with('\\') ? key : "\\" + key; }

std::string Hex(std::string_view bytes) {
  std::string hex;
  char pair[3];
  for (char c : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
    hex += pair;
  }
  return hex;
}

// Hexadecimal pairs as bytes; nothing when the text is not such pairs.
std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

int MissingKey(const std::string& key) {
  std::cerr << "vrk registry: no such key: " << key << '\n';
  return 1;
}

int Registry(driver::Args args) {
  const std::string command = args.empty() ? "" : args[0];
  const bool oneKey = args.size() == 2 && (command == "keys" || command == "values" || command == "delete");
  if (!oneKey && !(command == "set" && args.size() == 5))
    throw driver::UsageError(std::string("usage: vrk ") + kRegistryUsage);
  const std::string key = FromRoot(args[1]);
  try {
    vrk::Registry reg;
    if (command == "set") {
      const std::string& type = args[3];
      const std::string& value = args[4];
      std::int32_t number = 0;
      std::optional<std::string> bytes;
      if (type == "int") {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size())
          throw driver::UsageError("not a 32-bit integer: " + value);
      } else if (type == "binary") {
        bytes = FromHex(value);
        if (!bytes) throw driver::UsageError("not hexadecimal bytes: " + value);
      } else if (type != "string") {
        throw driver::UsageError(std::string("usage: vrk ") + kRegistryUsage);
      }
      if (!reg.OpenKey(key, true)) {
        std::cerr << "vrk registry: the key cannot be made: " << args[1] << '\n';
        return 1;
      }
      if (type == "int")
        reg.WriteInteger(args[2], number);
      else if (bytes)
        reg.WriteBinaryData(args[2], *bytes);
      else
        reg.WriteString(args[2], value);
      return 0;
    }
    if (command == "delete") return reg.DeleteKey(key) ? 0 : MissingKey(args[1]);
    if (!reg.OpenKeyReadOnly(key)) return MissingKey(args[1]);
    if (command == "keys") {
      for (const std::string& name : reg.GetKeyNames()) std::cout << name << '\n';
      return 0;
    }
    for (const std::string& name : reg.GetValueNames()) {
      std::cout << name << '=';
      switch (reg.GetDataType(name)) {
        case RegistryDataType::String: {
          const std::string text = reg.ReadString(name);
          std::cout << (IsValidUtf8(text) ? text : EngineToUtf8(text));
          break;
        }
        case RegistryDataType::Integer: std::cout << reg.ReadInteger(name); break;
        case RegistryDataType::Binary: std::cout << Hex(reg.ReadBinaryData(name)); break;
        case RegistryDataType::None: break;
      }
      std::cout << '\n';
    }
    return 0;
  } catch (const RegistryError& error) {
    std::cerr << "vrk registry: " << error.what() << '\n';
    return 1;
  }
}

VRK_COMMANDS(registry) { driver::RegisterSubcommand("registry", kRegistryUsage, &Registry); }

}  // namespace
}  // namespace vrk
