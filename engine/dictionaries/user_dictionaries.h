// The user's dictionaries of a language pair: each a main-format dictionary
// file at a place the user chose, with a description, one of them current.
// The list lives in the pair's dictionary set and is kept in the current
// user's registry under the pair's key:
//
//   <key>\Slownik0, <key>\Slownik1, ...   "Lokalizacja" (file), "Opis" (description)
//   <key>                                 "Biezacy" (index of the current one)
//
// Locations are file names as the system spells them (UTF-8 bytes).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// One user dictionary: its file and description.
class TSlownikUzytkownika {
 public:
  std::string Location;
  std::string Description;
  bool IsDefault = false;  // the pair's default user dictionary (item 0 after loading)

  // The number of lines of the file: 0 when it does not exist, -1 when it
  // cannot be read.
  std::int32_t LineCount() const;
};

// The reasons of a failed add or change, kept in LastError.
inline constexpr int kUserDictionaryNoError = 0;
inline constexpr int kUserDictionaryListed = 1;      // the location is already listed
inline constexpr int kUserDictionaryCannotRead = 2;  // the file cannot be read
inline constexpr int kUserDictionaryCannotWrite = 3; // the file cannot be written

// The list of the user dictionaries of a pair.
class TSlownikiUzytkownika {
 public:
  TSlownikiUzytkownika() = default;
  TSlownikiUzytkownika(const TSlownikiUzytkownika&) = delete;
  TSlownikiUzytkownika& operator=(const TSlownikiUzytkownika&) = delete;

  // The item at an index; null out of range.
  TSlownikUzytkownika* GetItem(int index) const;
  int Count() const { return static_cast<int>(Items.size()); }
  // Makes an index current; a change marks the list modified (no range check).
  void SetCurrent(int index);
  // The first item whose location equals this one, both lower-cased; -1 when none.
  int IndexOfLocation(std::string_view location) const;
  // Whether a file can be written at the location. An existing file is
  // tested in place and left as it was; otherwise an empty file is made and
  // deleted again.
  static bool CanWriteLocation(const std::string& location);

  // Appends a dictionary unless its location is listed (error 1) or, for a
  // file that is not known to exist, cannot be written (error 3).
  bool AddDictionary(const std::string& location, const std::string& description, bool exists);
  bool AddDictionaryW(std::u16string_view location, std::u16string_view description, bool exists);
  // Changes the description, or moves the dictionary to a location that no
  // item has (its file is copied there and the old one deleted; a failed copy
  // leaves the item and its file as they were, error 2 or 3).
  bool ChangeDictionary(int index, const std::string& location, const std::string& description);
  bool ChangeDictionaryW(int index, std::u16string_view location, std::u16string_view description);
  // Removes an item, deleting its file unless keepFile is set.
  bool RemoveDictionary(int index, bool keepFile);

  // Reads the list under the key (once, unless forced); the default location
  // becomes item 0 when it is not listed.
  void LoadFromRegistry(const std::string& key, const std::string& defaultLocation, bool force,
                        const std::string& defaultDescription);
  // Writes a modified list (under the key when one is given) in one registry
  // transaction, replacing the stored list whole; false when the store
  // refused it, the stored list then as it was and the list still modified.
  bool SaveToRegistry(const std::string& key);

  // The message of LastError in an interface language; empty when there is none.
  std::u16string GetErrorTextW(int interfaceLanguage) const;

  std::vector<std::unique_ptr<TSlownikUzytkownika>> Items;
  std::int32_t Current = 0;
  std::int32_t LastError = kUserDictionaryNoError;
  bool ListModified = false;
  bool ListLoaded = false;
  std::string RegistryKey;

 private:
  int AppendItem();
  void InsertItem(int index);
  void DeleteItem(int index);
  void ClearItems();
};

// The message of a user-dictionary error (1..3) in an interface-text column
// (0..6), engine text; empty for anything else.
std::string_view UserDictionaryErrorText(int error, int column);

}  // namespace vrk
