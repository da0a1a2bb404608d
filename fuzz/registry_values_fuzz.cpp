// The settings' registry value readers on any stored values: a store that
// answers every read with a value of any type and content (or none), every
// key present, and the settings loaded from it as a program loads them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_access.h"
#include "engine/foundations/settings_object.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace vrk;

// A registry whose every value is read from the fuzzer's input; writes are dropped.
class FuzzedRegistryStore final : public RegistryStore {
 public:
  void Reset(fuzz::FuzzInput input) { input_ = input; }

  bool KeyExists(RegistryRoot, const RegistryPath&) override { return !input_.Empty(); }
  void CreateKey(RegistryRoot, const RegistryPath&) override {}
  bool DeleteKey(RegistryRoot, const RegistryPath&) override { return true; }
  std::vector<std::string> SubkeyNames(RegistryRoot, const RegistryPath&) override { return Names(); }
  std::vector<std::string> ValueNames(RegistryRoot, const RegistryPath&) override { return Names(); }
  std::optional<RegistryValue> ReadValue(RegistryRoot, const RegistryPath&, std::string_view) override {
    switch (input_.Pick(4)) {
      case 1:
        return RegistryValue::String(input_.Until('\0'));
      case 2:
        return RegistryValue::Binary(input_.Until('\0'));
      case 3: {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n = (n << 8) | input_.Byte();
        std::int32_t value;
        std::memcpy(&value, &n, sizeof value);
        return RegistryValue::Integer(value);
      }
      default:
        return std::nullopt;
    }
  }
  void WriteValue(RegistryRoot, const RegistryPath&, std::string_view, const RegistryValue&) override {}
  bool DeleteValue(RegistryRoot, const RegistryPath&, std::string_view) override { return true; }

 private:
  std::vector<std::string> Names() {
    std::vector<std::string> names(static_cast<std::size_t>(input_.Pick(4)));
    for (std::string& name : names) name = input_.Until('\0');
    return names;
  }

  fuzz::FuzzInput input_{nullptr, 0};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::shared_ptr<FuzzedRegistryStore> store = [] {
    auto s = std::make_shared<FuzzedRegistryStore>();
    InstallRegistryStore(s);
    return s;
  }();
  fuzz::FuzzInput in(data, size);
  const int kinds[] = {kProgramTranslator, kProgramWebTranslator, kProgramDictionaryViewer, kProgramDocumentTranslator};
  const int kind = kinds[in.Pick(4)];
  const bool full = in.Flag();
  store->Reset(in);
  TTransUstawienia settings;
  settings.SetDefaults(kind, {});
  settings.LoadForProgram(full);
  settings.LoadViewerSettings(full);
  return 0;
}
