/*
 * Finds text converters in the registry and runs one of them to turn a foreign document into RTF
 * or RTF into a foreign document. The lists, filters and lookups all read the registry anew
 * through ConverterEntries, so they share its order and its skipping of unreadable entries. A
 * conversion resolves the converter's name to a path and format, loads the library, initialises it
 * and then exchanges chunks through one transfer buffer. The loaded library, the options and the
 * loader are shared by the whole process behind one lock, and each conversion replaces the library
 * loaded before.
 */
#include "text_converters.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/foundations/application_services.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/registry_access.h"

namespace vrk {

namespace {

// Has no leading backslash; the users of ConverterRegistryKey put it in front to make the path
// absolute.
constexpr std::string_view kConvertersKey = "SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\";
constexpr std::string_view kWordPadKey = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\WORDPAD.EXE";
// The stream an import writes into: 1 MB to begin with.
constexpr std::size_t kImportStreamStart = 1048576;

// Names and extensions are compared after this folding, so the literals they are compared with
// must be in lower case.
std::string Lower(std::string_view text) { return LowerCase1250(text); }

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// The extensions of an entry, as the blanks separate them.
std::vector<std::string> SplitExtensions(std::string_view extensions) {
  // "doc dot" gives "doc" and "dot". The parts are not filtered: an empty text gives one empty
  // part, and two blanks in a row give an empty part between them.
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = extensions.find(' ', start);
    parts.emplace_back(extensions.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return parts;
}

std::string FirstExtension(std::string_view extensions) {
  // Without a blank, find returns npos and substr takes the whole text.
  return std::string(extensions.substr(0, extensions.find(' ')));
}

// The program's executable name in upper case, as converters are told it.
std::string ModuleName() {
  std::error_code error;
  // The overload with an error code does not throw for a failed read of the link; the fixed name
  // is used then.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return UpperCase1250(error ? std::string("VRK") : self.filename().string());
}

// The hourglass while a converter works (when the program has a shell).
class BusyCursor {
 public:
  BusyCursor() : shell_(Shell()) {
    if (shell_) shell_->SetBusyCursor(true);
  }
  ~BusyCursor() {
    if (shell_) shell_->SetBusyCursor(false);
  }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  // Held for the object's whole life, so the cursor is reset on the same shell that it was set on.
  std::shared_ptr<ApplicationShell> shell_;
};

// The process's converter: the library loaded last.
struct ConverterState {
  // Recursive, so code that runs under the lock, such as a loader or a library's callback, can
  // enter these functions again on the same thread.
  std::recursive_mutex lock;
  // Owned here; the callers get plain pointers, which end with the next load.
  std::unique_ptr<TextConverterLibrary> library;
  std::string missingProgram;
  ConverterOptions options;
  // When empty, LoadConverterLibrary is used instead.
  ConverterLibraryLoader loader;
};

ConverterState& State() {
  static ConverterState state;
  return state;
}

// The caller must hold the lock. A name without a path returns null before the state is touched,
// so the former library stays loaded in that case.
TextConverterLibrary* LoadLocked(ConverterState& state, std::string_view name, int direction) {
  const std::string path = ConverterLibraryPath(name, direction);
  const std::string format = ConverterFirstExtension(name, direction);
  if (path.empty()) return nullptr;
  // The former library is freed before the new one is loaded, so two never exist side by side in
  // this state.
  state.library.reset();
  state.missingProgram.clear();
  LoadedConverterLibrary loaded =
      state.loader ? state.loader(path, format, state.options) : LoadConverterLibrary(path, format, state.options);
  state.library = std::move(loaded.Library);
  state.missingProgram = std::move(loaded.MissingProgram);
  return state.library.get();
}

// The library of a conversion, or the failure that there is none.
TextConverterLibrary* LibraryFor(ConverterState& state, std::string_view name, int direction,
                                 ConversionResult& result) {
  // LoadLocked can return early without clearing anything. Without these two lines a program name
  // left from an earlier load would turn a plain NoConverter into ProgramMissing.
  state.library.reset();
  state.missingProgram.clear();
  TextConverterLibrary* library = LoadLocked(state, name, direction);
  if (library) return library;
  if (!state.missingProgram.empty()) {
    result.Failure = ConversionFailure::ProgramMissing;
    result.MissingProgram = state.missingProgram;
    result.Detail = state.missingProgram + " is not installed";
  } else {
    result.Failure = ConversionFailure::NoConverter;
    result.Detail = "no converter \"" + std::string(name) + "\"";
  }
  return nullptr;
}

}  // namespace

// A registered name wins and must match exactly, including case; its path is returned even if
// empty. Otherwise two kinds of WordPad names map to fixed file names, and any other name gives an
// empty path.
std::string ConverterLibraryPath(std::string_view name, int direction) {
  for (const TextConverterEntry& entry : ConverterEntries(direction))
    if (entry.Name == name) return entry.Path;
  std::string file;
  // Matches anywhere in the name, so "WordPad document" counts as well.
  if (name.find("Word 6.0/95") != std::string_view::npos || name.find("WordPad") != std::string_view::npos)
    file = "mswd6_32.wpc";
  else if (name.find("Windows Write") != std::string_view::npos)
    file = "write32.wpc";
  if (file.empty()) return {};
  // WordPad's folder: the folder part of its App Paths entry.
  std::string folder;
  Registry reg(true);
  reg.SetRootKey(RegistryRoot::LocalMachine);
  try {
    if (reg.OpenKeyReadOnly(kWordPadKey) && reg.ValueExists("")) {
      const std::string wordpad = reg.ReadString("");
      const std::size_t slash = wordpad.find_last_of("\\/");
      // Keeps the separator, so the file name can be appended directly. If the entry cannot be
      // read, the folder stays empty and the bare file name is returned.
      if (slash != std::string::npos) folder = wordpad.substr(0, slash + 1);
    }
  } catch (const RegistryError&) {
  }
  return folder + file;
}

// Any direction other than kConverterImport is taken as export.
std::string ConverterRegistryKey(int direction) {
  return std::string(kConvertersKey) + (direction == kConverterImport ? "Import" : "Export");
}

std::vector<TextConverterEntry> ConverterEntries(int direction) {
  std::vector<TextConverterEntry> entries;
  Registry reg(true);
  reg.SetRootKey(RegistryRoot::LocalMachine);
  const std::string key = "\\" + ConverterRegistryKey(direction);
  if (!reg.OpenKeyReadOnly(key)) return entries;
  for (const std::string& subkey : reg.GetKeyNames()) {
    Registry entryKey(true);
    entryKey.SetRootKey(RegistryRoot::LocalMachine);
    // A subkey that cannot be opened is left out, and the rest of the list goes on.
    if (!entryKey.OpenKeyReadOnly(key + "\\" + subkey)) continue;
    try {
      TextConverterEntry entry;
      entry.Subkey = subkey;
      entry.Name = entryKey.ReadString("Name");
      entry.Extensions = entryKey.ReadString("Extensions");
      // Path is optional, unlike Name and Extensions, whose failed read drops the entry.
      if (entryKey.ValueExists("Path")) entry.Path = entryKey.ReadString("Path");
      entries.push_back(std::move(entry));
    } catch (const RegistryError&) {
      // An entry without its values is no converter.
    }
  }
  return entries;
}

std::string ConverterFilter(int direction) {
  std::string filter;
  for (const TextConverterEntry& entry : ConverterEntries(direction)) {
    std::string masks = "*.";
    if (direction == kConverterImport) {
      // Each blank becomes ";*.", so "doc dot" gives "*.doc;*.dot".
      for (char c : entry.Extensions) masks += c == ' ' ? std::string(";*.") : std::string(1, c);
    } else {
      masks += FirstExtension(entry.Extensions);
    }
    filter += entry.Name + " (" + masks + ")|" + masks + "|";
  }
  // Every entry ends with a separator; the last one goes, and an empty filter has none to remove.
  if (!filter.empty()) filter.pop_back();
  return filter;
}

std::string ConverterExtensions(int direction) {
  std::string lines;
  for (const TextConverterEntry& entry : ConverterEntries(direction))
    lines += "." + FirstExtension(entry.Extensions) + "\r\n";
  return lines;
}

bool ConverterNames(int direction, std::vector<std::string>* list) {
  if (!list) return false;
  // Cleared before reading, so a failure leaves the caller with an empty list and not with old
  // names.
  list->clear();
  try {
    for (const TextConverterEntry& entry : ConverterEntries(direction)) list->push_back(entry.Name);
  } catch (const RegistryError&) {
    return false;
  }
  return true;
}

// The index counts the same entries as ConverterFilter, so a zero-based position in the dialog's
// filter list can be used here as long as the registry has not changed in between.
std::string ConverterNameAt(int index, int direction) {
  std::vector<std::string> names;
  if (!ConverterNames(direction, &names) || index < 0 || index >= static_cast<int>(names.size())) return {};
  return names[static_cast<std::size_t>(index)];
}

// Returned in lower case whatever the entry's spelling, and empty for an unknown name. The loader
// gets this as the format.
std::string ConverterFirstExtension(std::string_view name, int direction) {
  for (const TextConverterEntry& entry : ConverterEntries(direction))
    if (entry.Name == name) return Lower(FirstExtension(entry.Extensions));
  return {};
}

std::string ConverterForFile(std::string_view fileName) {
  // The extension starts at the last dot and includes it; a name without one gives an empty text,
  // which matches no case below.
  const std::string extension = Lower(std::filesystem::path(std::string(fileName)).extension().string());
  const std::vector<TextConverterEntry> entries = ConverterEntries(kConverterImport);
  // The outer loop runs over the entries, so the order in the registry decides and not the order
  // of the prefixes: "Word XP" before "Word 97" gives "Word XP", and swapping the entries gives
  // "Word 97".
  auto firstWithPrefix = [&entries](std::initializer_list<std::string_view> prefixes) -> std::string {
    for (const TextConverterEntry& entry : entries) {
      const std::string name = Lower(entry.Name);
      for (std::string_view prefix : prefixes)
        if (StartsWith(name, prefix)) return entry.Name;
    }
    return {};
  };
  if (extension == ".htm" || extension == ".html") {
    // HTML is chosen by the converter's name; its extension list is not looked at.
    for (const TextConverterEntry& entry : entries)
      if (Lower(entry.Name).find("html") != std::string::npos) return entry.Name;
    return {};
  }
  if (extension == ".doc") {
    // The second group is tried only if no entry at all matches the first, so "MS Word 97 import"
    // beats a "Word 6.0/95" that is listed earlier.
    std::string name = firstWithPrefix({"word xp", "word 2000", "word 97", "ms word xp", "ms word 2000", "ms word 97"});
    if (name.empty()) name = firstWithPrefix({"word 6.0", "word 95", "ms word 6.0", "ms word 95"});
    return name;
  }
  if (extension == ".docx" || extension == ".odt") {
    // Entries list their extensions without the dot.
    const std::string wanted = extension.substr(1);
    for (const TextConverterEntry& entry : entries)
      for (const std::string& listed : SplitExtensions(entry.Extensions))
        if (Lower(listed) == wanted) return entry.Name;
  }
  return {};
}

// Judges the extension alone; true does not mean that a converter is registered for it.
bool ExtensionTakesConverter(std::string_view fileName) {
  const std::string extension = Lower(std::filesystem::path(std::string(fileName)).extension().string());
  return extension == ".doc" || extension == ".docx" || extension == ".odt" || extension == ".htm" ||
         extension == ".html";
}

// The library remains owned by the shared state: the pointer is valid until the next load,
// conversion or change of loader, and must not be deleted.
TextConverterLibrary* LoadConverter(std::string_view name, int direction) {
  ConverterState& state = State();
  std::lock_guard guard(state.lock);
  return LoadLocked(state, name, direction);
}

void SetConverterOptions(const ConverterOptions& options) {
  ConverterState& state = State();
  std::lock_guard guard(state.lock);
  // Handed over at the next load; a library that is already loaded is not told.
  state.options = options;
}

void SetConverterLibraryLoader(ConverterLibraryLoader loader) {
  ConverterState& state = State();
  std::lock_guard guard(state.lock);
  // The current library came from the former loader, so it is dropped together with it.
  state.library.reset();
  state.loader = std::move(loader);
}

ConversionResult ImportWithConverterToRtf(const std::string& fileName, std::string_view converterName,
                                          std::string& rtf) {
  ConverterState& state = State();
  // Held for the whole conversion, so no other thread can replace the library while it runs.
  std::lock_guard guard(state.lock);
  ConversionResult result;
  TextConverterLibrary* library = LibraryFor(state, converterName, kConverterImport, result);
  if (!library) return result;
  // Filled by the format check and passed on to the import, so the check has to come first.
  std::string className;
  if (!library->InitConverter32(ModuleName())) {
    result.Failure = ConversionFailure::NotInitialised;
    result.Detail = library->LastError();
    return result;
  }
  if (!library->IsFormatCorrect32(fileName, className)) {
    result.Failure = ConversionFailure::FormatRefused;
    result.Detail = library->LastError();
    return result;
  }
  ConverterTransferBuffer buffer{};
  const BusyCursor busy;
  std::string stream(kImportStreamStart, '\0');
  std::size_t written = 0;
  const int code = library->ForeignToRtf32(fileName, buffer, className, std::string(),
                                           [&](int count, int /*percent*/) {
                                             // A report without data is not an error; 0 tells the
                                             // library to go on.
                                             if (count <= 0) return 0;
                                             // The count comes from the library, so it is limited
                                             // to the chunk size before the buffer is read.
                                             const auto n = static_cast<std::size_t>(
                                                 std::min(count, kConverterChunkSize));
                                             // Grows by a quarter until the chunk fits: 1048576
                                             // becomes 1310720, then 1638400.
                                             while (written + n > stream.size())
                                               stream.resize(stream.size() + stream.size() / 4);
                                             std::copy_n(buffer.data(), n, stream.data() + written);
                                             written += n;
                                             return 0;
                                           });
  if (code != 0) {
    result.Failure = ConversionFailure::ConversionFailed;
    result.Detail = library->LastError();
    return result;
  }
  // Cuts off the unused rest of the stream. The caller's text is replaced only here, after
  // success, so each failure above leaves it as it was.
  stream.resize(written);
  rtf = std::move(stream);
  return result;
}

ConversionResult ExportRtfWithConverter(const std::string& fileName, std::string_view converterName,
                                        std::string_view rtf) {
  ConverterState& state = State();
  std::lock_guard guard(state.lock);
  ConversionResult result;
  TextConverterLibrary* library = LibraryFor(state, converterName, kConverterExport, result);
  if (!library) return result;
  if (!library->InitConverter32(ModuleName())) {
    result.Failure = ConversionFailure::NotInitialised;
    result.Detail = library->LastError();
    return result;
  }
  while (!rtf.empty() && rtf.back() == '\0') rtf.remove_suffix(1);
  ConverterTransferBuffer buffer{};
  const BusyCursor busy;
  // Trailing NULs are already cut from the view, while those inside the text are kept and
  // exported.
  std::size_t position = 0;
  const int code = library->RtfToForeign32(fileName, buffer, std::string(), [&](int /*percent*/) {
    // Once all is handed out the count is 0, which tells the library that the text has ended; an
    // empty text gives 0 on the first call.
    const std::size_t count = std::min<std::size_t>(kConverterChunkSize, rtf.size() - position);
    std::copy_n(rtf.data() + position, count, buffer.data());
    position += count;
    return static_cast<int>(count);
  });
  if (code != 0) {
    result.Failure = ConversionFailure::ConversionFailed;
    result.Detail = library->LastError();
  }
  return result;
}

// --- Registering ----------------------------------------------------------------------

std::vector<TextConverterEntry> LibreOfficeConverterEntries() {
  // The .doc entry is found by its name, which begins with "Word 97"; the other two are found by
  // their listed extensions. Renaming the first can therefore stop ConverterForFile from choosing
  // it.
  return {
      {"LibreOfficeDoc", "Word 97-2003 (LibreOffice)", "soffice", "doc"},
      {"LibreOfficeDocx", "Word 2007-365 (LibreOffice)", "soffice", "docx"},
      {"LibreOfficeOdt", "OpenDocument Text (LibreOffice)", "soffice", "odt"},
  };
}

void RegisterConverter(int direction, const TextConverterEntry& entry) {
  RegistryTransaction transaction(RegistryRoot::LocalMachine);
  Registry reg;
  reg.SetRootKey(RegistryRoot::LocalMachine);
  const std::string key = "\\" + ConverterRegistryKey(direction) + "\\" + entry.Subkey;
  // Removes the old key first, so no value of an earlier registration survives under the same
  // subkey.
  reg.DeleteKey(key);
  if (!reg.OpenKey(key, true)) throw RegistryError("cannot write the key " + key);
  reg.WriteString("Name", entry.Name);
  reg.WriteString("Path", entry.Path);
  reg.WriteString("Extensions", entry.Extensions);
  // The values count as written only after the commit, so a failed commit is reported like a key
  // that cannot be opened.
  if (!transaction.Commit()) throw RegistryError("cannot write the key " + key);
}

void RegisterLibreOfficeConverters() {
  // Each entry is committed in its own transaction, so an exception partway leaves the earlier
  // ones registered. Running it again rewrites the same subkeys and adds no duplicates.
  for (int direction : {kConverterImport, kConverterExport})
    for (const TextConverterEntry& entry : LibreOfficeConverterEntries()) RegisterConverter(direction, entry);
}

}  // namespace vrk
