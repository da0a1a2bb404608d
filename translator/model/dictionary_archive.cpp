/*
 * Saves a language pair's user files into one archive and restores them from it. Collect fills the
 * collection from the registry lists and the data folder, and SaveToFile reads the selected files
 * and encodes them. In the other direction LoadFromFile decodes an archive into items that hold
 * their bytes in memory, and RestoreSelected writes these out through Restore. Both directions
 * share the collection's Items, so a Collect or LoadFromFile discards what the previous one
 * gathered. Restoring needs items with Data and a Path, which loading gives when a data folder is
 * known.
 */
#include "dictionary_archive.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/user_dictionaries.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/file_helpers.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"

namespace vrk {

namespace fs = std::filesystem;

namespace {

// The link itself is examined, not its target, so a dangling symbolic link counts as an existing
// file. An empty name, as items without a data folder have, and a failed query both give false.
bool FileExists(const std::string& name) {
  std::error_code ec;
  return !name.empty() && fs::exists(fs::symlink_status(name, ec));
}

// An empty folder stays empty instead of becoming "/", because LoadFromFile takes an empty
// DataFolder to mean that no folder is known.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& name) {
  std::error_code ec;
  if (!fs::is_regular_file(name, ec)) return std::nullopt;  // a folder, a pipe, a device
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // For an empty file this sets the fail bit of `bytes`, not of `in`; checking just in.bad()
  // therefore lets an empty file through as an empty string.
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

// Writes `contents` to a new temporary file beside `file` and renames it
// onto `file`: replacing a file there only with `replace`. Nothing but the
// temporary file (removed again on failure) and `file` itself is touched.
RestoreOutcome WriteThroughTemporary(const std::string& file, std::string_view contents, bool replace) {
  static std::atomic<unsigned> counter{0};
  // The process id and the counter keep names apart between processes and between calls. Standing
  // beside the target keeps the rename within one folder, where it can swap the file in one step.
  const std::string temporary =
      file + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  // O_EXCL makes the open fail when the name is already taken, so a file or link there is not
  // written through.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return RestoreOutcome::Failed;
  bool ok = true;
  // A write may take fewer bytes than asked, so the loop goes on from `done`. An interrupted call
  // is repeated; any other error, or a write of 0 bytes, ends it as failed.
  for (std::size_t done = 0; ok && done < contents.size();) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // The data is flushed before the rename, so that the final name does not come to stand for
  // contents still unwritten. `ok` stands on the right so that the flush and the close run even
  // after a failed write; otherwise the descriptor would leak.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  RestoreOutcome outcome = RestoreOutcome::Failed;
  if (ok) {
    // With RENAME_NOREPLACE the kernel tests for an existing file and renames in one step. A file
    // created after the caller's own test is thus still kept, and reported as Kept.
    const unsigned flags = replace ? 0U : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), flags) == 0)
      outcome = RestoreOutcome::Restored;
    else if (!replace && errno == EEXIST)
      outcome = RestoreOutcome::Kept;
  }
  // After a successful rename the temporary name is gone; in every other case the file is still to
  // be removed.
  if (outcome != RestoreOutcome::Restored) ::unlink(temporary.c_str());
  return outcome;
}

// --- Little-endian fields --------------------------------------------------------

void PutInt32(std::string& out, std::int32_t value) {
  // Shifting the unsigned value gives the same bytes on any machine: 258 is written as 02 01 00
  // 00.
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutString(std::string& out, std::string_view text) {
  PutInt32(out, static_cast<std::int32_t>(text.size()));
  out += text;
}

// Reads fields from the front of the bytes; a field that does not fit in
// what is left fails and leaves the position where it was.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  bool Int32(std::int32_t& value) {
    // position_ never passes the size, so this unsigned subtraction cannot wrap round.
    if (bytes_.size() - position_ < 4) return false;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[position_ + static_cast<std::size_t>(i)]))
           << (8 * i);
    value = static_cast<std::int32_t>(v);
    position_ += 4;
    return true;
  }
  // Consumes the full four bytes though it keeps one: a stored 258 reads as 2.
  bool LowByte(std::uint8_t& value) {
    std::int32_t v = 0;
    if (!Int32(v)) return false;
    value = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) & 0xFF);
    return true;
  }
  // `count` bytes; a count of 0 or less reads as none.
  bool Bytes(std::int32_t count, std::string& value) {
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    // The count is compared with what is left before anything is copied, so a huge length in a
    // damaged file costs no memory, and no sum can overflow.
    if (bytes_.size() - position_ < n) return false;
    value.assign(bytes_.substr(position_, n));
    position_ += n;
    return true;
  }
  bool String(std::string& value) {
    std::int32_t length = 0;
    return Int32(length) && Bytes(length, value);
  }
  bool AtEnd() const { return position_ >= bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// The pair's registry list of user dictionaries: the list of the loaded
// dictionary set of that pair when the program has one (so that what is
// added stays in the list the program saves), else a list read anew.
void AddToRegistryList(const TZainstalowanySlownik& item, int interfaceLanguage) {
  // An item without an owner is taken to belong to the running edition.
  const int programId = item.Owner ? item.Owner->ProgramId : EditionNumber();
  const int pair = LanguagesToPair(item.FirstLanguage, item.SecondLanguage);
  if (pair == 0) return;
  const std::string key = GetProductPairKey(programId, pair);
  const std::string folder = item.Owner ? item.Owner->DataFolder : std::string();
  const std::string defaultLocation = folder + UserFileName(programId, 0, item.FirstLanguage, item.SecondLanguage);
  const std::string description(DefaultUserDictionaryDescription(interfaceLanguage));

  TSlownikiUzytkownika local;
  TSlownikiUzytkownika* list = &local;
  bool force = true;
  // The loaded sets belong to the running edition, so another program's id goes straight to the
  // local list. `force` is dropped along with the switch to a loaded list.
  if (programId == EditionNumber())
    for (const auto& [first, second] : DictionarySets().SetLanguages())
      if (first == item.FirstLanguage && second == item.SecondLanguage) {
        list = &DictionarySets().GetSet(first, second).UserDictionaries;
        force = false;
      }
  list->LoadFromRegistry(key, defaultLocation, force, description);
  // A path already listed leaves the registry untouched, so restoring the same dictionary twice
  // adds one entry.
  if (list->IndexOfLocation(item.Path) >= 0) return;
  if (list->AddDictionary(item.Path, item.Description, true)) list->SaveToRegistry(key);
}

}  // namespace

// The kind is checked before it is mapped, since the result indexes DictionaryKinds. For kinds
// that don't carry both languages the second language has no influence on the name.
std::string UserFileName(int /*programId*/, int kind, int firstLanguage, int secondLanguage) {
  if (kind < 0 || kind >= kUserFileKindCount) return {};
  const int dictionaryKind = UserFileKindToDictionaryKind(kind);
  const TRodzajSlownikaInfo& info = DictionaryKinds[static_cast<std::size_t>(dictionaryKind)];
  std::string name(LangConst(firstLanguage).Code3);
  if (info.BothLanguages) name += LangConst(secondLanguage).Code3;
  name += std::to_string(AppConst().DictionaryVersion);
  name += '.';
  name += info.Extension;
  return name;
}

bool IsBareFileName(std::string_view name) {
  // The explicit length 3 brings the NUL into the searched set; a view made from the literal alone
  // would end before it. ".." is refused anywhere, so "a..b" fails too.
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

// --- The format ---------------------------------------------------------------------

std::string EncodeArchive(const ArchiveHeader& header, std::span<const ArchiveRecord> records) {
  std::string out;
  PutInt32(out, header.ProgramId);
  PutInt32(out, header.FirstLanguage);
  PutInt32(out, header.SecondLanguage);
  // The field order must match DecodeArchive, with the second language after the description. A
  // record takes 24 bytes besides its texts and data: one named "engpol5.su" with no description
  // and 3 data bytes makes an archive of 12 + 24 + 10 + 3 = 49 bytes.
  for (const ArchiveRecord& record : records) {
    PutInt32(out, record.Kind);
    PutInt32(out, record.FirstLanguage);
    PutString(out, record.Name);
    PutString(out, record.Description);
    PutInt32(out, record.SecondLanguage);
    PutString(out, record.Data);
  }
  return out;
}

DecodedArchive DecodeArchive(std::string_view bytes) {
  DecodedArchive archive;
  FieldReader reader(bytes);
  if (!reader.Int32(archive.Header.ProgramId) || !reader.LowByte(archive.Header.FirstLanguage) ||
      !reader.LowByte(archive.Header.SecondLanguage))
    return archive;
  // Bytes that end right after the header make a complete archive without records.
  while (!reader.AtEnd()) {
    ArchiveRecord record;
    std::int32_t size = 0;
    // The || chain reads the fields in stored order and stops at the first that fails. A negative
    // data size breaks the record off here, because Bytes would read it as 0; a negative string
    // length, in contrast, passes as empty text.
    if (!reader.LowByte(record.Kind) || !reader.LowByte(record.FirstLanguage) || !reader.String(record.Name) ||
        !reader.String(record.Description) || !reader.LowByte(record.SecondLanguage) || !reader.Int32(size) ||
        size < 0 || !reader.Bytes(size, record.Data))
      return archive;
    archive.Records.push_back(std::move(record));
  }
  archive.Complete = true;
  return archive;
}

// --- Items ------------------------------------------------------------------------------

std::u16string TZainstalowanySlownik::DisplayText() const {
  if (Kind >= kUserFileKindCount) return {};
  const int language = Owner ? Owner->InterfaceLanguage : 0;
  // Text ids are offsets from the values: kind 2 with languages 1 and 0 uses ids 3, 12 and 21. A
  // language above 6 adds nothing, but the hyphen stays.
  std::u16string text = ArchiveText(Kind + 1, language);
  text += u" (";
  if (FirstLanguage <= 6) text += ArchiveText(11 + FirstLanguage, language);
  text += u"-";
  if (SecondLanguage <= 6) text += ArchiveText(21 + SecondLanguage, language);
  text += u")";
  // Descriptions are kept in the Polish code page whatever the interface
  // language (the user-dictionary list writes them so).
  if (!Description.empty()) text += u" [" + AnsiToWideText(Description, kLangPolish, false) + u"]";
  return text;
}

std::string TZainstalowanySlownik::StoredName() const {
  // An item read from an archive answers with the exact name stored there; a collected one derives
  // it from Path, converted to engine text.
  return StoredAs.empty() ? Utf8ToEngine(fs::path(Path).filename().string()) : StoredAs;
}

RestoreOutcome TZainstalowanySlownik::Restore(int interfaceLanguage, bool replaceExisting) {
  // Missing Data means that the bytes were not read; empty Data is valid and writes an empty file.
  // The last part of Path is checked again here, as Path is a public field.
  if (!Data || Path.empty() || !IsBareFileName(fs::path(Path).filename().string())) return RestoreOutcome::Failed;
  const RestoreOutcome outcome = WriteThroughTemporary(Path, *Data, replaceExisting);
  // Registration follows the write, so the list does not gain a file that failed to appear. Its
  // own result does not change the outcome.
  if (outcome == RestoreOutcome::Restored && Kind == 0) AddToRegistryList(*this, interfaceLanguage);
  return outcome;
}

// --- The collection ---------------------------------------------------------------------

TZainstalowanySlownik* TZainstalowaneSlowniki::GetItem(int index) const {
  return index >= 0 && index < Count() ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

int TZainstalowaneSlowniki::Add() {
  // Each item lives in its own allocation, so pointers to items stay valid while Items grows. The
  // item keeps a pointer to this collection, which must outlive it.
  Items.push_back(std::make_unique<TZainstalowanySlownik>(this));
  return Count() - 1;
}

bool TZainstalowaneSlowniki::Delete(int index) {
  if (index < 0 || index >= Count()) return false;
  // Later items move down by one index, and pointers to the deleted item become invalid. Positions
  // in Refused are not adjusted.
  Items.erase(Items.begin() + index);
  return true;
}

void TZainstalowaneSlowniki::Clear() {
  Items.clear();
  Refused.clear();
}

void TZainstalowaneSlowniki::AddItem(int kind, int first, int second, const std::string& path,
                                     const std::string& description) {
  TZainstalowanySlownik& item = *Items[static_cast<std::size_t>(Add())];
  item.Kind = static_cast<std::uint8_t>(kind);
  item.FirstLanguage = static_cast<std::uint8_t>(first);
  item.SecondLanguage = static_cast<std::uint8_t>(second);
  item.Path = path;
  item.Description = description;
}

void TZainstalowaneSlowniki::Collect(int programId, int firstLanguage, int interfaceLanguage, int secondLanguage,
                                     const std::optional<std::string>& dataFolder) {
  // Clearing comes first, so the early return for a product that is not installed leaves an empty
  // collection.
  Clear();
  ProgramId = programId;
  FirstLanguage = static_cast<std::uint8_t>(firstLanguage);
  SecondLanguage = static_cast<std::uint8_t>(secondLanguage);
  InterfaceLanguage = static_cast<std::uint8_t>(interfaceLanguage);
  // The running program is installed: it runs. (Its executable is named as
  // on the system the edition record was made for.)
  if (!AppConst().TestBuild && programId != EditionNumber() && !IsProductInstalled(programId)) return;
  DataFolder = WithSlash(dataFolder ? *dataFolder : GetProductDataFolder(programId));

  const int directions[2][2] = {{firstLanguage, secondLanguage}, {secondLanguage, firstLanguage}};
  for (const auto& [first, second] : directions) {
    const int pair = LanguagesToPair(first, second);
    // A direction that forms no pair has no registry list; its files of the other kinds are still
    // looked for below.
    if (pair == 0) continue;
    TSlownikiUzytkownika list;
    list.LoadFromRegistry(GetProductPairKey(programId, pair), DataFolder + UserFileName(programId, 0, first, second),
                          true, std::string(DefaultUserDictionaryDescription(interfaceLanguage)));
    for (int i = 0; i < list.Count(); ++i) {
      const TSlownikUzytkownika& dictionary = *list.GetItem(i);
      // A list entry may name a file that is gone; it is left out. The location is used as listed,
      // so it need not lie in DataFolder.
      if (FileExists(dictionary.Location)) AddItem(0, first, second, dictionary.Location, dictionary.Description);
    }
  }
  for (int kind = 1; kind < kUserFileKindCount; ++kind)
    for (const auto& [first, second] : directions) {
      // These kinds have one fixed name per direction, and no description.
      const std::string path = DataFolder + UserFileName(programId, kind, first, second);
      if (FileExists(path)) AddItem(kind, first, second, path, {});
    }
}

bool TZainstalowaneSlowniki::SaveToFile(const std::string& fileName) {
  std::vector<ArchiveRecord> records;
  for (const auto& item : Items) {
    if (!item->Selected) continue;
    // A missing file is stored as 0 bytes, but one that is there and cannot be read stops the
    // save. Since the archive is written after the loop, stopping here leaves an earlier archive
    // as it was.
    if (FileExists(item->Path)) {
      std::optional<std::string> bytes = ReadWholeFile(item->Path);
      if (!bytes) return false;
      item->Data = std::move(*bytes);
    } else {
      item->Data = std::string();
    }
    records.push_back({item->Kind, item->FirstLanguage, item->StoredName(), item->Description, item->SecondLanguage,
                       *item->Data});
  }
  return WriteFileAtomically(fileName, EncodeArchive({ProgramId, FirstLanguage, SecondLanguage}, records));
}

bool TZainstalowaneSlowniki::LoadFromFile(const std::string& fileName, const std::optional<std::string>& dataFolder) {
  // The fields are reset before the file is read, so a failed read leaves nothing of the previous
  // archive behind.
  Clear();
  ProgramId = 0;
  FirstLanguage = SecondLanguage = 0;
  DataFolder.clear();
  const std::optional<std::string> bytes = ReadWholeFile(fileName);
  if (!bytes) return false;
  DecodedArchive archive = DecodeArchive(*bytes);
  ProgramId = archive.Header.ProgramId;
  FirstLanguage = archive.Header.FirstLanguage;
  SecondLanguage = archive.Header.SecondLanguage;
  if (dataFolder)
    DataFolder = WithSlash(*dataFolder);
  else if (ProgramId == EditionNumber())
    DataFolder = WithSlash(GetProductDataFolder(ProgramId));
  for (ArchiveRecord& record : archive.Records) {
    const std::string name = EngineToUtf8(record.Name);
    // The name is tested both as stored and after conversion, because the converted form is the
    // one joined to the folder.
    if (!IsBareFileName(record.Name) || !IsBareFileName(name)) {
      // Count() records how many items were accepted so far: with an accepted, a refused and
      // another accepted record, the position is 1. Positions therefore never decrease, which
      // RestoreSelected relies on.
      Refused.push_back({record.Name, Count()});
      continue;
    }
    AddItem(record.Kind, record.FirstLanguage, record.SecondLanguage, DataFolder.empty() ? "" : DataFolder + name,
            record.Description);
    Items.back()->StoredAs = record.Name;
    Items.back()->Data = std::move(record.Data);
  }
  // False for a broken-off archive, yet the items read before the break stay in the collection and
  // can be restored.
  return archive.Complete;
}

std::vector<ArchiveRestoreStep> RestoreSelected(TZainstalowaneSlowniki& archive, int interfaceLanguage,
                                                const std::function<bool(const TZainstalowanySlownik&)>& replace) {
  std::vector<ArchiveRestoreStep> steps;
  std::size_t refused = 0;
  // Emits the refused records that stood before the item at `position`. `refused` moves forward
  // across calls, so each is reported once.
  const auto refusedUpTo = [&](int position) {
    for (; refused < archive.Refused.size() && archive.Refused[refused].Position <= position; ++refused)
      steps.push_back({nullptr, archive.Refused[refused].Name, RestoreOutcome::Failed, true});
  };
  for (int i = 0; i < archive.Count(); ++i) {
    // Runs before the selection test, so a refused record is reported even when the item after it
    // is not selected.
    refusedUpTo(i);
    TZainstalowanySlownik& item = *archive.GetItem(i);
    if (!item.Selected) continue;
    ArchiveRestoreStep step{&item, item.StoredName(), RestoreOutcome::Kept, false};
    const bool exists = FileExists(item.Path);
    // An empty `replace` counts as no, leaving an existing file as Kept. Passing `exists` on
    // permits replacing just where the question was asked; a file that appears in between is kept.
    if (!exists || (replace && replace(item))) step.Outcome = item.Restore(interfaceLanguage, exists);
    // The step points into the collection, so the steps must not be used after their items are
    // freed. Items not selected get no step.
    steps.push_back(step);
  }
  // Refused records after the last item have Count() as their position, which the loop does not
  // reach.
  refusedUpTo(archive.Count());
  return steps;
}

}  // namespace vrk
