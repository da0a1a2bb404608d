// The settings through the driver:
//   vrk settings dump [--kind N]   loads the settings of a program kind and
//                                  prints every stored field as name=value
//   vrk settings set NAME VALUE    stores one field (translator settings) and saves
#include <iostream>
#include <string>

#include "driver.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {
namespace {

// Prints and changes the program's stored settings from the shell. Both subcommands work on the
// one object returned by Settings(): it is filled with defaults, then with the stored values, and
// only then read or changed. A table of field descriptions drives the work: a descriptor's type
// says which of its member pointers applies, and that pointer reaches the value in the settings
// object. Fonts and the two history lists are printed by code of their own.
std::string FieldValue(const TTransUstawienia& s, const SettingsField& f) {
  switch (f.type) {
    case FieldType::Bool: return s.*f.boolField ? "true" : "false";
    case FieldType::Byte: return std::to_string(s.*f.byteField);
    case FieldType::Int: return std::to_string(s.*f.intField);
    case FieldType::Colour: return std::to_string(s.*f.colourField);
    case FieldType::Text: return EngineToUtf8(s.*f.textField);
  }
  // Reached only when the type is none of the listed kinds; the field then shows as an empty
  // value.
  return {};
}

// Must stay in step with FieldValue: a type without a case here would leave the field unchanged
// and raise no error.
void SetField(TTransUstawienia& s, const SettingsField& f, const std::string& value) {
  switch (f.type) {
    case FieldType::Bool: s.*f.boolField = driver::Value<bool>::Parse(value); break;
    case FieldType::Byte: s.*f.byteField = driver::Value<std::uint8_t>::Parse(value); break;
    case FieldType::Int: s.*f.intField = driver::Value<std::int32_t>::Parse(value); break;
    case FieldType::Colour: s.*f.colourField = driver::Value<std::uint32_t>::Parse(value); break;
    case FieldType::Text: s.*f.textField = driver::Value<std::string>::Parse(value); break;
  }
}

// The name serves as a prefix, so "CzcionkaEdycji" gives the lines CzcionkaEdycjiName,
// CzcionkaEdycjiSize, CzcionkaEdycjiStyle and CzcionkaEdycjiColour.
void PrintFont(const std::string& name, const TFont& font) {
  std::cout << name << "Name=" << EngineToUtf8(font.Name) << "\n"
            << name << "Size=" << font.Size << "\n"
            << name << "Style=" << FontStyleText(font.Style) << "\n"
            << name << "Colour=" << font.Color << "\n";
}

int Dump(const TTransUstawienia& s) {
  for (const auto& f : SettingsFields()) std::cout << f.name << "=" << FieldValue(s, f) << "\n";
  PrintFont("CzcionkaInterfejsu", s.CzcionkaInterfejsu);
  PrintFont("CzcionkaSlownika", s.CzcionkaSlownika);
  PrintFont("CzcionkaListySlow", s.CzcionkaListySlow);
  PrintFont("CzcionkaEdycji", s.CzcionkaEdycji);
  PrintFont("NieznaneCzcionka", s.NieznaneCzcionka);
  PrintFont("NieprzetlumaczoneCzcionka", s.NieprzetlumaczoneCzcionka);
  PrintFont("WieloznaczneCzcionka", s.WieloznaczneCzcionka);
  // Numbering starts at 0: two entries print as Plik0 and Plik1, and an empty list prints nothing.
  for (std::size_t i = 0; i < s.RecentFiles.size(); ++i) std::cout << "Plik" << i << "=" << EngineToUtf8(s.RecentFiles[i]) << "\n";
  for (std::size_t i = 0; i < s.History.size(); ++i) std::cout << "SlHistoria" << i << "=" << EngineToUtf8(s.History[i]) << "\n";
  return 0;
}

int SettingsCommand(driver::Args args) {
  if (args.empty()) throw driver::UsageError("settings dump [--kind N] | settings set NAME VALUE");
  int kind = kProgramTranslator;
  if (args[0] == "dump") {
    if (args.size() == 3 && args[1] == "--kind") {
      kind = driver::Value<int>::Parse(args[2]);
      // Checked before the settings object is touched, so "--kind 2" ends in a usage error with
      // nothing loaded.
      if (kind != 1 && kind != 3 && kind != 5 && kind != 7) throw driver::UsageError("unknown program kind: " + args[2]);
    } else if (args.size() != 1) {
      throw driver::UsageError("settings dump [--kind N]");
    }
    TTransUstawienia& s = Settings();
    s.SetDefaults(kind, {});
    s.LoadForProgram(true);
    return Dump(s);
  }
  if (args[0] == "set" && args.size() == 3) {
    const SettingsField* field = FindSettingsField(args[1]);
    if (field == nullptr) throw driver::UsageError("unknown setting: " + args[1]);
    TTransUstawienia& s = Settings();
    s.SetDefaults(kind, {});
    // Save is not told which field changed. Without this load the other fields would still hold
    // defaults when the object is saved.
    s.LoadForProgram(true);
    SetField(s, *field, args[2]);
    s.Save();
    // Reads the field back from the object, so the line shows the value as parsed rather than the
    // argument as typed.
    std::cout << field->name << "=" << FieldValue(s, *field) << "\n";
    return 0;
  }
  throw driver::UsageError("settings dump [--kind N] | settings set NAME VALUE");
}

VRK_COMMANDS(settings) {
  driver::RegisterSubcommand("settings", "settings dump [--kind N] | settings set NAME VALUE", &SettingsCommand);
}

}  // namespace
}  // namespace vrk
