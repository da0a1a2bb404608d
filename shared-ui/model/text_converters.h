// The converter bridge: the text converters registered on the machine and
// the import and export of documents through them, as rich text (RTF).
//
// Registry (HKEY_LOCAL_MACHINE): under
//   SOFTWARE\Microsoft\Shared Tools\Text Converters\Import   (or \Export)
// one subkey per converter with the strings Name (shown to the user), Path
// (the converter library; platform/converters/converter_library.h) and
// Extensions (blank-separated, without dots). Entries are taken in subkey
// order; an entry whose Name or Extensions cannot be read is left out of
// every list alike, so a dialog filter's position and the name at that
// position always belong to the same converter.
//
// The process has one converter state: the converter library loaded last
// (at most one at a time) and its four entry points; an import hands the
// RTF out in 4096-byte chunks into a stream that starts at 1 MB and grows
// by a quarter whenever a chunk would not fit. Calls are serialised.
//
// Nothing here raises (but std::bad_alloc); failures are results.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/converters/converter_library.h"

namespace vrk {

// Directions of the registry lists and calls.
inline constexpr int kConverterExport = 0;
inline constexpr int kConverterImport = 1;

// The key of the converters of a direction, from the machine's root.
std::string ConverterRegistryKey(int direction);

// One registered converter.
struct TextConverterEntry {
  std::string Subkey;
  std::string Name;
  std::string Path;
  std::string Extensions;  // blank-separated, without dots
};

// The readable entries of a direction, in subkey order.
std::vector<TextConverterEntry> ConverterEntries(int direction);

// The dialog filter of every converter of the direction: "Name (masks)|masks|"
// each, the masks "*." and the extensions (import: all of them, joined by
// ";*."; export: the first only), the last "|" removed.
std::string ConverterFilter(int direction);
// The first extension of each converter as ".ext", each followed by CR LF.
std::string ConverterExtensions(int direction);
// The names of the direction's converters; false when no list is given or
// the registry failed.
bool ConverterNames(int direction, std::vector<std::string>* list);
// The name at an index of ConverterNames; empty out of range.
std::string ConverterNameAt(int index, int direction);
// The first extension of a converter (lower case, no dot); empty when the
// name is not registered.
std::string ConverterFirstExtension(std::string_view name, int direction);

// The import converter for a file by its extension: for ".htm" and ".html"
// the first whose name contains "html" (case ignored); for ".doc" the first
// whose name begins with "word xp", "word 2000", "word 97", "ms word xp",
// "ms word 2000" or "ms word 97", else with "word 6.0", "word 95",
// "ms word 6.0" or "ms word 95" (case ignored); for ".docx" and ".odt" the
// first listing the extension; otherwise, or when none matches, empty.
std::string ConverterForFile(std::string_view fileName);

// Whether a file's extension is one that ConverterForFile looks at, so that
// opening it asks for a converter (".doc", ".docx", ".odt", ".htm", ".html").
bool ExtensionTakesConverter(std::string_view fileName);

// The converter library LoadConverter loads for a name and direction (see
// there), or empty when there is none.
std::string ConverterLibraryPath(std::string_view name, int direction);

// Loads the converter of the name and direction as the process's converter
// (the previous one is freed): the registered Path of the entry named
// exactly so; failing that "mswd6_32.wpc" for a name holding "Word 6.0/95"
// or "WordPad", "write32.wpc" for one holding "Windows Write", each in
// WordPad's folder (the App Paths entry of WORDPAD.EXE). Null when nothing
// loads; the state then has no converter.
TextConverterLibrary* LoadConverter(std::string_view name, int direction);

// Why a conversion failed.
enum class ConversionFailure {
  None,
  NoConverter,       // no converter of that name loads
  ProgramMissing,    // the converter's program is not installed (MissingProgram names it)
  NotInitialised,    // the converter refused to start
  FormatRefused,     // the file is not in a format the converter reads
  ConversionFailed,  // the converter gave an error
};

struct ConversionResult {
  ConversionFailure Failure = ConversionFailure::None;
  std::string MissingProgram;  // "LibreOffice"
  std::string Detail;          // the converter's own line
  explicit operator bool() const { return Failure == ConversionFailure::None; }
};

// Imports a file through the converter: its RTF in `rtf`.
ConversionResult ImportWithConverterToRtf(const std::string& fileName, std::string_view converterName,
                                          std::string& rtf);
// Exports RTF through the converter into a file (trailing NUL characters of
// the RTF are dropped). The converter replaces the file in one piece.
ConversionResult ExportRtfWithConverter(const std::string& fileName, std::string_view converterName,
                                        std::string_view rtf);

// The options the converter state loads its libraries with (tests point
// the profile elsewhere).
void SetConverterOptions(const ConverterOptions& options);

// How the converter state loads a library of a Path (LoadConverterLibrary
// unless replaced; tests put stand-in libraries there). Null restores it.
using ConverterLibraryLoader =
    std::function<LoadedConverterLibrary(const std::string& path, const std::string& format, const ConverterOptions&)>;
void SetConverterLibraryLoader(ConverterLibraryLoader loader);

// --- Registering ------------------------------------------------------------------

// The entries the build writes: .doc, .docx and .odt through LibreOffice
// (Path "soffice"), each in both directions, named so that the .doc rule of
// ConverterForFile picks the .doc one.
std::vector<TextConverterEntry> LibreOfficeConverterEntries();
// Writes one entry under its subkey of the direction on the machine's root
// (replacing what the subkey held); raises RegistryError when the root
// cannot be written.
void RegisterConverter(int direction, const TextConverterEntry& entry);
// Writes every LibreOffice entry in both directions.
void RegisterLibreOfficeConverters();

}  // namespace vrk
