/*
 * Keeps the list of a user's own dictionaries, each a file location with a description, and stores
 * it in the registry under numbered keys. LoadFromRegistry fills the list once and remembers its
 * key; adding, changing, removing and choosing the current item alter it in memory and set
 * ListModified; SaveToRegistry then writes the whole list in one transaction. Operations that can
 * fail on a file or a duplicate leave a number in LastError, which GetErrorTextW turns into a
 * message in the interface language.
 */
#include "user_dictionaries.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "headword_list.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/registry_access.h"
#include "engine/foundations/registry_helpers.h"

namespace vrk {

namespace fs = std::filesystem;

namespace {

// One message: the error number counts from 1, the column from 0, and the text is in the code page
// that goes with its column.
struct ErrorCell {
  int error;
  int column;
  std::string_view text;
};

constexpr ErrorCell kErrorCells[] = {
#include "user_dictionary_errors.inc"
};

constexpr int kErrorColumns = 7;
constexpr char kRussianEditionMark = '\xD7';  // character 215 before the Polish texts of column 6

using ErrorTable = std::array<std::array<std::string, kErrorColumns>, 3>;

// Built on the first call and kept until the program ends, so views into it stay valid. The
// included cells must have errors 1 to 3 and columns below 7, because they are used as indexes
// without a check.
const ErrorTable& ErrorTexts() {
  static const ErrorTable table = [] {
    ErrorTable t;
    for (const auto& cell : kErrorCells)
      t[static_cast<std::size_t>(cell.error - 1)][static_cast<std::size_t>(cell.column)] = std::string(cell.text);
    // Has to follow the loop, since column 6 is made from the finished column 0: the mark and then
    // the Polish text.
    for (auto& row : t) row[6] = kRussianEditionMark + row[0];
    return t;
  }();
  return table;
}

// Follows links and counts folders as existing too, so a caller still has to expect that reading
// fails. The error code keeps the status call from throwing.
bool FileExists(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::status(name, ec));
}

// The registry key of item n of the list under `key`, from the root.
std::string ItemKey(const std::string& key, int n) { return "\\" + key + "\\Slownik" + std::to_string(n); }

}  // namespace

// Gives an empty view for a number or column out of range, which includes error 0, the state
// without an error.
std::string_view UserDictionaryErrorText(int error, int column) {
  if (!InRange(error, 1, 3) || !InRange(column, 0, kErrorColumns - 1)) return {};
  return ErrorTexts()[static_cast<std::size_t>(error - 1)][static_cast<std::size_t>(column)];
}

// Tells a missing file, which counts as an empty dictionary with 0 lines, from one that exists but
// cannot be read, which gives -1.
std::int32_t TSlownikUzytkownika::LineCount() const {
  if (!FileExists(Location)) return 0;
  TSlownikHaslaLocal lines;
  if (!lines.LoadFromFile(Location, false)) return -1;
  return lines.Count();
}

// The list keeps ownership. The pointer survives additions, because the items are allocated one by
// one, but not the removal of its item or a reload. In an empty list the range is 0 to -1, so
// every index gives null.
TSlownikUzytkownika* TSlownikiUzytkownika::GetItem(int index) const {
  if (!InRange(index, 0, Count() - 1)) return nullptr;
  return Items[static_cast<std::size_t>(index)].get();
}

// The index is not checked against the list; a stored index out of range is put right on the next
// load. Choosing the same item again does not mark the list as modified.
void TSlownikiUzytkownika::SetCurrent(int index) {
  if (index == Current) return;
  Current = index;
  ListModified = true;
}

int TSlownikiUzytkownika::IndexOfLocation(std::string_view location) const {
  const std::string wanted = LowerCase1250(location);
  for (int i = 0; i < Count(); ++i)
    if (LowerCase1250(Items[static_cast<std::size_t>(i)]->Location) == wanted) return i;
  return -1;
}

bool TSlownikiUzytkownika::CanWriteLocation(const std::string& location) {
  if (location.empty()) return false;
  // A new file is made only where none exists (O_EXCL), so that a file that
  // appears meanwhile is never taken for the test's own and deleted.
  int fd = ::open(location.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd >= 0) {
    // The file is unlinked even if closing failed, and both must succeed: a test file that stays
    // behind counts as a failure.
    const bool closed = ::close(fd) == 0;
    const bool removed = ::unlink(location.c_str()) == 0;
    return closed && removed;
  }
  // EEXIST is the one failure that leads on to the second test. A missing folder or a refused
  // permission ends here.
  if (errno != EEXIST) return false;
  // An existing file: opened for appending and closed without a write, so
  // neither its contents nor its time change.
  std::error_code ec;
  // Folders also give EEXIST. Pipes have to be kept out as well, since opening one for writing can
  // block.
  if (!fs::is_regular_file(location, ec)) return false;
  fd = ::open(location.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

// A duplicate is looked for before the disk is touched. A refusal changes nothing but LastError.
// With exists set the location is taken as it is, without a write test.
bool TSlownikiUzytkownika::AddDictionary(const std::string& location, const std::string& description,
                                         bool exists) {
  LastError = kUserDictionaryNoError;
  if (IndexOfLocation(location) >= 0) {
    LastError = kUserDictionaryListed;
    return false;
  }
  if (!exists && !CanWriteLocation(location)) {
    LastError = kUserDictionaryCannotWrite;
    return false;
  }
  auto& item = *Items[static_cast<std::size_t>(AppendItem())];
  item.Location = location;
  item.Description = description;
  ListModified = true;
  return true;
}

bool TSlownikiUzytkownika::AddDictionaryW(std::u16string_view location, std::u16string_view description,
                                          bool exists) {
  return AddDictionary(Utf16ToUtf8(location), WideToAnsiText(description, kLangPolish), exists);
}

// An index out of range returns false with LastError cleared, so a caller cannot rely on the error
// number alone.
bool TSlownikiUzytkownika::ChangeDictionary(int index, const std::string& location,
                                            const std::string& description) {
  LastError = kUserDictionaryNoError;
  TSlownikUzytkownika* item = GetItem(index);
  if (!item) return false;
  // A location that differs only in letter case is the same dictionary: the old spelling and the
  // file stay, and only the description changes.
  if (LowerCase1250(item->Location) == LowerCase1250(location)) {
    item->Description = description;
    ListModified = true;
    return true;
  }
  // The item itself was dealt with above, so a match here is another entry of the list.
  if (IndexOfLocation(location) >= 0) {
    LastError = kUserDictionaryListed;
    return false;
  }
  // Without a file there is nothing to move, and the new location is accepted without a write
  // test.
  if (FileExists(item->Location)) {
    // The lines go to the new place first (written whole or not at all);
    // only then is the old file deleted. A failed read or write keeps the
    // dictionary where it was.
    TSlownikHaslaLocal lines;
    if (!lines.LoadFromFile(item->Location, false)) {
      LastError = kUserDictionaryCannotRead;
      return false;
    }
    if (!lines.SaveToFile(location, false)) {
      LastError = kUserDictionaryCannotWrite;
      return false;
    }
    lines.DeleteFile(item->Location);
  }
  item->Location = location;
  item->Description = description;
  ListModified = true;
  return true;
}

bool TSlownikiUzytkownika::ChangeDictionaryW(int index, std::u16string_view location,
                                             std::u16string_view description) {
  return ChangeDictionary(index, Utf16ToUtf8(location), WideToAnsiText(description, kLangPolish));
}

// Current keeps its value, so the caller has to set it again when the items behind the removed one
// move up.
bool TSlownikiUzytkownika::RemoveDictionary(int index, bool keepFile) {
  LastError = kUserDictionaryNoError;
  TSlownikUzytkownika* item = GetItem(index);
  if (!item) return false;
  if (!keepFile) {
    // A file that is missing or cannot be deleted raises no exception, and the item leaves the
    // list all the same.
    std::error_code ec;
    fs::remove(item->Location, ec);
  }
  // Comes last because it destroys the object that item points to, whose location is needed for
  // deleting the file.
  DeleteItem(index);
  ListModified = true;
  return true;
}

void TSlownikiUzytkownika::LoadFromRegistry(const std::string& key, const std::string& defaultLocation, bool force,
                                            const std::string& defaultDescription) {
  // A list that is already loaded keeps its changes unless the caller forces a reload.
  if (ListLoaded && !force) return;
  RegistryKey = key;
  ClearItems();
  try {
    Registry registry(true);
    registry.SetRootKey(RegistryRoot::CurrentUser);
    // Numbers run from 0 without gaps: with keys 0, 1 and 3 only two items are read.
    for (int n = 0; registry.KeyExists(ItemKey(key, n)); ++n) {
      if (!registry.OpenKeyReadOnly(ItemKey(key, n))) break;
      auto& item = *Items[static_cast<std::size_t>(AppendItem())];
      item.Location = RegReadStringDef(registry, "Lokalizacja", "");
      item.Description = RegReadStringDef(registry, "Opis", "");
      registry.CloseKey();
    }
  } catch (...) {
    // A registry that cannot be read gives the list read so far.
  }
  // This also makes sure that the list has at least one item, which the access to Items[0] below
  // depends on.
  if (IndexOfLocation(defaultLocation) < 0) {
    InsertItem(0);
    Items[0]->Location = defaultLocation;
    Items[0]->Description = defaultDescription;
  }
  Items[0]->IsDefault = true;
  std::int32_t current = 0;
  if (RegReadInteger(RegistryRoot::CurrentUser, "\\" + key, "Biezacy", current)) Current = current;
  // Checked after the default may have been inserted, so it counts the final list. A missing value
  // leaves the -1 from ClearItems, which becomes 0 here.
  if (!InRange(Current, 0, Count() - 1)) Current = 0;
  ListLoaded = true;
}

// Returns true without writing when nothing has changed. An empty key means the one remembered
// from the load or from an earlier save.
bool TSlownikiUzytkownika::SaveToRegistry(const std::string& key) {
  if (!ListModified) return true;
  if (!key.empty()) RegistryKey = key;
  if (RegistryKey.empty()) return false;
  // The old list is deleted and the new one written in one transaction, so
  // that the stored list is either the old one or the new one, never a mix.
  RegistryTransaction transaction(RegistryRoot::CurrentUser);
  // Any way out between here and Commit, by a return or by an exception, leaves the transaction
  // uncommitted and ListModified set, so the save can be tried again.
  try {
    Registry registry(false);
    registry.SetRootKey(RegistryRoot::CurrentUser);
    // Walks the numbers as the load does. Without this step a list shortened from three items to
    // two would leave Slownik2 behind, to be read again.
    for (int n = 0; registry.KeyExists(ItemKey(RegistryKey, n)); ++n) {
      if (!registry.DeleteKey(ItemKey(RegistryKey, n))) return false;
    }
    for (int i = 0; i < Count(); ++i) {
      if (!registry.OpenKey(ItemKey(RegistryKey, i), true)) return false;
      registry.WriteString("Lokalizacja", Items[static_cast<std::size_t>(i)]->Location);
      registry.WriteString("Opis", Items[static_cast<std::size_t>(i)]->Description);
      registry.CloseKey();
    }
    if (!registry.OpenKey("\\" + RegistryKey, true)) return false;
    registry.WriteInteger("Biezacy", Current);
    registry.CloseKey();
  } catch (...) {
    return false;
  }
  if (!transaction.Commit()) return false;
  // Cleared only once the commit has succeeded.
  ListModified = false;
  return true;
}

// Gives an empty string when LastError is 0 or unknown.
std::u16string TSlownikiUzytkownika::GetErrorTextW(int interfaceLanguage) const {
  const int column = InterfaceTextColumn(interfaceLanguage);
  const std::string_view text = UserDictionaryErrorText(LastError, column);
  if (text.empty()) return {};
  // Column 6 holds Polish text: it is read in the Polish code page, not in
  // the Cyrillic one of the Russian interface.
  const int codePage = column == 6 ? kLangPolish : interfaceLanguage;
  return AnsiToWideText(text, codePage, false);
}

// Adds an empty item for the caller to fill and returns its index.
int TSlownikiUzytkownika::AppendItem() {
  Items.push_back(std::make_unique<TSlownikUzytkownika>());
  return Count() - 1;
}

// An index equal to the count is allowed and appends. Current is not shifted along with the items.
void TSlownikiUzytkownika::InsertItem(int index) {
  if (!InRange(index, 0, Count())) return;
  Items.insert(Items.begin() + index, std::make_unique<TSlownikUzytkownika>());
}

void TSlownikiUzytkownika::DeleteItem(int index) {
  if (!InRange(index, 0, Count() - 1)) return;
  Items.erase(Items.begin() + index);
}

// Sets Current to -1, which stands for no choice yet. ListLoaded and ListModified are left as they
// are.
void TSlownikiUzytkownika::ClearItems() {
  Items.clear();
  Current = -1;
  LastError = kUserDictionaryNoError;
}

}  // namespace vrk
