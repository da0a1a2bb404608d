// The dictionary archive: the user's own files of the edition's language pair
// (both directions) saved into one ".asu" file and restored from it.
//
// TZainstalowaneSlowniki collects the user files that exist (user
// dictionaries from the pairs' registry lists, the viewer's user dictionary,
// notes, sentence archive, do-not-translate list), writes the selected ones
// into an archive and reads an archive back; TZainstalowanySlownik is one
// file. The format (EncodeArchive / DecodeArchive) is little-endian:
//
//   header   int32 program id, int32 first language, int32 second language
//   records  up to the end of the file, each:
//            int32 kind, int32 first language, string file name,
//            string description, int32 second language, int32 N, N bytes
//
// A string is an int32 byte length and that many bytes (engine text); a
// length of 0 or less is the empty string. Languages and kinds are written
// from a byte and read back as their low byte.
//
// Reading is bounded by the bytes there are: a length or count beyond the
// end of the file breaks the record off, and the records read completely
// before it are offered. A record whose stored name is not a bare file name
// (a folder separator, "..", a NUL byte, empty) is refused: it is not offered
// and nothing is ever written for it. A restore writes each file through a
// temporary file in the data folder and a rename, and replaces a file that
// is there only when asked to. Files are named in the system's spelling
// (UTF-8); stored names and descriptions are engine text. Not thread-safe;
// the collection exists while one save or restore runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// The user-file kinds of an archive: 0 user dictionary (su), 1 the viewer's
// user dictionary (suz), 2 notes (not), 3 sentence archive (szd), 4
// do-not-translate list (snt).
inline constexpr int kUserFileKindCount = 5;

// Interface texts of the archive window and its messages.
inline constexpr int kTextArchiveSaveCaption = 2151;
inline constexpr int kTextArchiveRestoreCaption = 2152;
inline constexpr int kTextArchiveSaveLabel = 2153;
inline constexpr int kTextArchiveRestoreLabel = 2154;
inline constexpr int kTextArchiveReplaceQuestion = 2155;
inline constexpr int kTextArchiveOpenTitle = 2156;
inline constexpr int kTextArchiveSaveTitle = 2157;
inline constexpr int kTextArchiveFilter = 2158;
inline constexpr int kTextArchiveExtension = 2159;
inline constexpr int kTextArchiveOtherEdition = 2160;

// The file name (without folder) of a user file of the program: the first
// language's 3-letter code, the second's when the kind's dictionary kind
// carries both, the edition's dictionary version, ".", the kind's extension
// ("engpol5.su"). Empty for a kind outside 0..4.
std::string UserFileName(int programId, int kind, int firstLanguage, int secondLanguage);

// The archive's own display texts (ids 1..30) in an interface language;
// empty for an id without a text. Ids 1-5 name the kinds, 11-17 the
// languages 0..6 as the first part of a compound ("english"), 21-27 as its
// second part.
std::u16string ArchiveText(int id, int interfaceLanguage);
// The column of those texts for an interface language: 1..6 for languages
// 1..6, 0 for any other.
int ArchiveTextColumn(int interfaceLanguage);
// The description of the pair's default user dictionary in the column of an
// interface language (engine text).
std::string_view DefaultUserDictionaryDescription(int interfaceLanguage);

// Whether a stored file name may be restored: not empty, no '/' or '\', no
// "..", no NUL byte.
bool IsBareFileName(std::string_view name);

// --- The format -----------------------------------------------------------

inline constexpr std::size_t kArchiveHeaderSize = 12;

// The header of an archive.
struct ArchiveHeader {
  std::int32_t ProgramId = 0;
  std::uint8_t FirstLanguage = 0;
  std::uint8_t SecondLanguage = 0;
  bool operator==(const ArchiveHeader&) const = default;
};

// One record as stored.
struct ArchiveRecord {
  std::uint8_t Kind = 0;
  std::uint8_t FirstLanguage = 0;
  std::string Name;         // engine text, as stored
  std::string Description;  // engine text
  std::uint8_t SecondLanguage = 0;
  std::string Data;
  bool operator==(const ArchiveRecord&) const = default;
};

// What a read found: the header fields read (the others stay 0), every
// record read completely, and whether the bytes ended exactly after the last
// one (false: a header or record broke off).
struct DecodedArchive {
  ArchiveHeader Header;
  std::vector<ArchiveRecord> Records;
  bool Complete = false;
};

std::string EncodeArchive(const ArchiveHeader& header, std::span<const ArchiveRecord> records);
DecodedArchive DecodeArchive(std::string_view bytes);

// --- The collection ---------------------------------------------------------

class TZainstalowaneSlowniki;

// What a restore of one file did.
enum class RestoreOutcome {
  Restored,  // the file was written
  Kept,      // a file was there and was not to be replaced
  Failed,    // nothing to write, or the file could not be written
};

// One user file of the collection.
class TZainstalowanySlownik {
 public:
  explicit TZainstalowanySlownik(TZainstalowaneSlowniki* owner) : Owner(owner) {}
  TZainstalowanySlownik(const TZainstalowanySlownik&) = delete;
  TZainstalowanySlownik& operator=(const TZainstalowanySlownik&) = delete;

  // Kind name, " (", first language, "-", second language, ")", then " [",
  // description, "]" when there is one, in the collection's interface
  // language; empty for a kind outside 0..4.
  std::u16string DisplayText() const;
  // The file name without folder, as an archive stores it (engine text).
  std::string StoredName() const;
  // Writes Data to Path (a file there only replaced with `replaceExisting`).
  // A restored user dictionary is then added to its pair's registry list
  // (with the default dictionary and description of the interface
  // language) unless that list holds its path, in any letter case.
  RestoreOutcome Restore(int interfaceLanguage, bool replaceExisting);

  TZainstalowaneSlowniki* Owner;  // not owned
  std::uint8_t Kind = 0;
  std::uint8_t FirstLanguage = 0;
  std::string Path;         // the full file name
  std::string Description;  // engine text; user dictionaries only
  std::uint8_t SecondLanguage = 0;
  bool Selected = true;
  std::optional<std::string> Data;  // the file's bytes, once written to or read from an archive
  std::string StoredAs;             // the name an archive read stored it under
};

// A record an archive held that is not offered.
struct RefusedArchiveRecord {
  std::string Name;  // as stored (engine text)
  int Position = 0;  // the number of offered items before it
};

// The user files of an edition's pair, or of an archive.
class TZainstalowaneSlowniki {
 public:
  TZainstalowaneSlowniki() = default;
  TZainstalowaneSlowniki(const TZainstalowaneSlowniki&) = delete;
  TZainstalowaneSlowniki& operator=(const TZainstalowaneSlowniki&) = delete;

  int Count() const { return static_cast<int>(Items.size()); }
  // The item at an index; null out of range.
  TZainstalowanySlownik* GetItem(int index) const;
  // Appends a new item; its index.
  int Add();
  // Frees the item at an index; false out of range.
  bool Delete(int index);
  void Clear();

  // Empties the collection and collects the user files that exist for the
  // pair of the two languages, in both directions: for each kind 0..4, the
  // first-to-second files, then the second-to-first ones. The files are
  // looked for in `dataFolder` (default: GetProductDataFolder of the
  // program id). Outside a test build, nothing is collected for a program
  // that is not installed (the running program counts as installed).
  void Collect(int programId, int firstLanguage, int interfaceLanguage, int secondLanguage,
               const std::optional<std::string>& dataFolder = {});
  // Writes the header and the selected items (each reading its file at
  // this moment; a missing file gives 0 bytes) through a temporary file and
  // a rename; false, an old file there unchanged, when anything failed.
  bool SaveToFile(const std::string& fileName);
  // Empties the collection and reads an archive: the records read
  // completely are offered (refused names go to Refused), each with Path =
  // the data folder + its stored name. The data folder is `dataFolder`, else
  // GetProductDataFolder of the program id read when that is the running
  // edition's; another edition's archive gets none, and its items no Path,
  // so nothing of it is restored.
  // False when the file could not be opened (program id 0) or broke off.
  bool LoadFromFile(const std::string& fileName, const std::optional<std::string>& dataFolder = {});

  std::vector<std::unique_ptr<TZainstalowanySlownik>> Items;
  std::int32_t ProgramId = 0;
  std::uint8_t FirstLanguage = 0;
  std::uint8_t SecondLanguage = 0;
  std::uint8_t InterfaceLanguage = 0;
  std::string DataFolder;  // ends in '/'; empty when unknown
  std::vector<RefusedArchiveRecord> Refused;

 private:
  void AddItem(int kind, int first, int second, const std::string& path, const std::string& description);
};

// --- A save or restore, as the archive window and the driver run it --------

// One item's part in a restore.
struct ArchiveRestoreStep {
  const TZainstalowanySlownik* Item = nullptr;  // null for a refused record
  std::string StoredName;                       // engine text
  RestoreOutcome Outcome = RestoreOutcome::Failed;
  bool Refused = false;
};

// Restores every selected item of a collection read from an archive; a file
// already there is replaced only when `replace` says yes for it. The steps
// in archive order, refused records included.
std::vector<ArchiveRestoreStep> RestoreSelected(TZainstalowaneSlowniki& archive, int interfaceLanguage,
                                                const std::function<bool(const TZainstalowanySlownik&)>& replace);

}  // namespace vrk
