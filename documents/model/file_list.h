// The document translator's queue of files: `FileList`, one process-wide
// `TListaPlikow` of `TPlik` entries (input file, output file, language pair,
// state), kept in the registry between runs under the program's key, one
// subkey "DocIv<n>" per entry, numbered from 0 without gaps.
//
// Reading the stored list skips what it cannot use (a subkey without an
// input name, or whose input file is gone; a value of the wrong type counts
// as missing) and stops at the first missing number; registry failures
// never raise out of loading or saving. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// One queued file.
class TPlik {
 public:
  std::string Nazwa;          // the input file's full path
  std::string NazwaZapisz;    // the output file's full path
  std::uint8_t Kierunek = 0;  // the language pair used for this file
  bool Zaznaczony = false;    // marked for the run in hand (not stored)
  bool Przetlumaczony = false;  // the file has been translated
  bool ZmienKodowanie = false;  // HTML/XML: write the output in another encoding
  std::uint8_t Kodowanie = 0;   // HTML/XML: that encoding's charset number

  // File kinds by the input name's ending, without regard to case.
  bool IsHtmlFile() const;  // ".htm", ".html" or ".xml"
  bool IsXmlFile() const;   // ".xml"
  bool IsDocFile() const;   // ".doc"
  // With `anyButHtml` clear: ".txt"; set: every file that is no HTML/XML file.
  bool IsTextFile(bool anyButHtml) const;
};


// The list of queued files; owns its entries.
class TListaPlikow {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // The entry, or null outside 0 .. Count-1.
  TPlik* GetItem(int index) const;
  // Appends an empty entry; its index.
  int Add();
  // Removes an entry; false (nothing done) out of range.
  bool Delete(int index);
  void Clear();

  // Replaces the list with the one stored under `baseKey` (HKEY_CURRENT_USER).
  void LoadFromRegistry(std::string_view baseKey);
  // Replaces the stored list under `baseKey` with this list.
  void SaveToRegistry(std::string_view baseKey) const;

 private:
  std::vector<std::unique_ptr<TPlik>> items_;
};

// The subkey of entry n under the base key: "<base>\DocIv<n>".
std::string FileListEntryKey(std::string_view baseKey, int n);

// The program's one list.
TListaPlikow& FileList();

}  // namespace vrk
