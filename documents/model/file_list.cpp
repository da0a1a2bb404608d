/*
 * Keeps a list of files in memory and carries it to and from numbered registry subkeys. Loading
 * empties the list, walks the numbers from 0 and lets two typed readers decide, value by value,
 * what to take. Saving removes the old subkeys and writes the entries inside one transaction. Both
 * directions build keys through FromRoot and use the same value names, so renaming a value in one
 * means renaming it in the other.
 */
#include "file_list.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/registry_access.h"

namespace vrk {

// An .xml name satisfies this test as well as IsXmlFile, so code that treats the two kinds
// differently has to ask IsXmlFile first.
bool TPlik::IsHtmlFile() const {
  return EndsWith(Nazwa, ".htm", false) || EndsWith(Nazwa, ".html", false) || EndsWith(Nazwa, ".xml", false);
}
bool TPlik::IsXmlFile() const { return EndsWith(Nazwa, ".xml", false); }
bool TPlik::IsDocFile() const { return EndsWith(Nazwa, ".doc", false); }
bool TPlik::IsTextFile(bool anyButHtml) const { return anyButHtml ? !IsHtmlFile() : EndsWith(Nazwa, ".txt", false); }

TPlik* TListaPlikow::GetItem(int index) const {
  // The range is checked before the cast, which would turn -1 into a huge unsigned index.
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

int TListaPlikow::Add() {
  items_.push_back(std::make_unique<TPlik>());
  return Count() - 1;
}

bool TListaPlikow::Delete(int index) {
  if (index < 0 || index >= Count()) return false;
  // Later entries move down one index, but the objects stay where they are on the heap, so
  // pointers to the remaining entries keep working.
  items_.erase(items_.begin() + index);
  return true;
}

void TListaPlikow::Clear() {
  while (Count() > 0) Delete(0);
}

std::string FileListEntryKey(std::string_view baseKey, int n) {
  return std::string(baseKey) + "\\DocIv" + std::to_string(n);
}

namespace {

// The path from the root, whatever the base key starts with.
std::string FromRoot(std::string_view baseKey, int n) {
  std::string key = FileListEntryKey(baseKey, n);
  // Base "Software\X" and base "\Software\X" both give "\Software\X\DocIv0" for n = 0.
  if (!key.starts_with('\\')) key.insert(key.begin(), '\\');
  return key;
}

// A value of the open key when it exists with the type asked for.
std::optional<std::string> StringValue(Registry& reg, std::string_view name) {
  if (reg.GetDataType(name) != RegistryDataType::String) return std::nullopt;
  return reg.ReadString(name);
}
std::optional<std::int32_t> IntegerValue(Registry& reg, std::string_view name) {
  // A text "two" under a number's name gives no value here, so the caller leaves the field at its
  // default.
  if (reg.GetDataType(name) != RegistryDataType::Integer) return std::nullopt;
  return reg.ReadInteger(name);
}

bool FileExists(const std::string& name) {
  std::error_code error;
  // The error_code overload returns false instead of throwing; an exception here would end the
  // whole loading in LoadFromRegistry's catch.
  return !name.empty() && std::filesystem::is_regular_file(name, error);
}

}  // namespace

void TListaPlikow::LoadFromRegistry(std::string_view baseKey) {
  Clear();
  try {
    Registry reg;
    for (int n = 0;; ++n) {
      reg.CloseKey();
      if (!reg.OpenKeyReadOnly(FromRoot(baseKey, n))) break;
      const std::optional<std::string> name = StringValue(reg, "Nazwa");
      // The test comes before Add, so a skipped subkey leaves no blank entry and later ones close
      // up: with subkey 1 unusable, subkey 2 becomes index 1.
      if (!name || !FileExists(*name)) continue;
      TPlik& entry = *GetItem(Add());
      entry.Nazwa = *name;
      if (auto output = StringValue(reg, "NazwaZapisz")) entry.NazwaZapisz = *output;
      if (auto pair = IntegerValue(reg, "Kierunek")) entry.Kierunek = static_cast<std::uint8_t>(*pair);
      if (auto done = IntegerValue(reg, "Przetlumaczony")) entry.Przetlumaczony = *done != 0;
      if (auto change = IntegerValue(reg, "ZmienKodowanie")) entry.ZmienKodowanie = *change != 0;
      if (auto charset = IntegerValue(reg, "Kodowanie")) entry.Kodowanie = static_cast<std::uint8_t>(*charset);
    }
  } catch (const std::exception&) {
    // The entries read so far stay.
  }
}

void TListaPlikow::SaveToRegistry(std::string_view baseKey) const {
  try {
    // One transaction: a crash never leaves half the old list and half the new.
    RegistryTransaction transaction(RegistryRoot::CurrentUser);
    Registry reg;
    // Old subkeys go first, or a shorter list would leave a tail behind: one entry saved over
    // three must leave only DocIv0.
    for (int n = 0; reg.KeyExists(FromRoot(baseKey, n)); ++n) reg.DeleteKey(FromRoot(baseKey, n));
    for (int i = 0; i < Count(); ++i) {
      reg.CloseKey();
      if (!reg.OpenKey(FromRoot(baseKey, i), true)) continue;
      const TPlik& entry = *GetItem(i);
      reg.WriteString("Nazwa", entry.Nazwa);
      reg.WriteString("NazwaZapisz", entry.NazwaZapisz);
      reg.WriteInteger("Kierunek", entry.Kierunek);
      reg.WriteBool("Przetlumaczony", entry.Przetlumaczony);
      reg.WriteBool("ZmienKodowanie", entry.ZmienKodowanie);
      reg.WriteInteger("Kodowanie", entry.Kodowanie);
    }
    reg.CloseKey();
    transaction.Commit();
  } catch (const std::exception&) {
    // Saving ends quietly; the transaction rolls back.
  }
}

TListaPlikow& FileList() {
  static TListaPlikow list;
  return list;
}

}  // namespace vrk
