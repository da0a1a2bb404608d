/*
 * Runs document conversions through a headless LibreOffice and passes the rich text to or from the
 * caller in chunks. An import copies the foreign file into a private folder, converts it there and
 * only then feeds the RTF to the callback; an export first gathers all the RTF, converts it and
 * then replaces the target. Both go through Convert, which makes the profile folder, takes its
 * lock, runs the program and looks for the result under the fixed base name "document". The
 * private folder must outlive Convert and the reading of its result, and failures leave their
 * reason in lastError_.
 */
#include "libreoffice_converter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "file_replace.h"
#include "program_run.h"

namespace vrk {

namespace fs = std::filesystem;

namespace {

// A folder of our own for one conversion, removed with everything in it.
class PrivateFolder {
 public:
  // mkdtemp fills in the X's in place and creates the folder for this user only. If it fails,
  // path_ stays empty, which Made() reports; callers check that before they use Path(), since
  // names would otherwise be relative to the working folder.
  PrivateFolder() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "vrk-convert-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~PrivateFolder() {
    if (path_.empty()) return;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    fs::remove_all(path_, error);
  }
  // A copy would remove the folder while the other object still uses it.
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  bool Made() const { return !path_.empty(); }
  std::string Path(const std::string& name) const { return (fs::path(path_) / name).string(); }

 private:
  std::string path_;
};

// The profile's lock: one conversion at a time in a profile, whichever
// process runs it.
class ProfileLock {
 public:
  // Tries every 50 ms until the deadline instead of blocking, so the wait stays within the time
  // limit. The lock belongs to this one opening of the file, so two threads of the same process
  // exclude each other too.
  ProfileLock(const std::string& profile, std::chrono::steady_clock::time_point deadline) {
    // The lock file stands beside the profile folder, so the parent folder must exist; Convert
    // creates it first. O_CLOEXEC keeps LibreOffice from inheriting the descriptor, as a process
    // left behind would otherwise go on holding the lock.
    fd_ = ::open((profile + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    held_ = true;
  }
  ~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;
  bool Held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

// A file URL of an absolute path, every byte outside the unreserved set
// and "/" percent-encoded.
std::string FileUrl(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Unsigned, so that bytes above 127 index kHex correctly: a space (0x20) becomes "%20" and the
  // byte 0xC5 becomes "%C5".
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

// A short plain extension: lower-case letters and digits only.
bool PlainExtension(const std::string& extension) {
  return !extension.empty() && extension.size() <= 10 &&
         std::all_of(extension.begin(), extension.end(),
                     [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// "Report.DOC" gives "doc", a name without an extension gives an empty string. Only ASCII letters
// are lowered, and PlainExtension refuses whatever else remains.
std::string LowerExtension(const std::string& fileName) {
  std::string extension = fs::path(fileName).extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension;
}

// The word-processor formats, whose files begin with an OLE compound
// header (.doc), a ZIP header (.docx, .odt) or RTF.
bool IsWordProcessorFormat(const std::string& format) {
  static const char* const kFormats[] = {"doc", "dot", "docx", "dotx", "docm", "odt", "ott", "fodt", "rtf", "wps"};
  return std::any_of(std::begin(kFormats), std::end(kFormats), [&](const char* f) { return format == f; });
}

// The format a file's first bytes show: "ole", "zip", "rtf", or empty.
std::string Signature(const std::string& head) {
  if (head.rfind("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 0) == 0) return "ole";
  if (head.rfind("PK\x03\x04", 0) == 0) return "zip";
  // RTF may follow white space, but the caller passes only 16 bytes, so the five characters must
  // start within the first 12.
  std::size_t at = head.find_first_not_of(" \t\r\n");
  if (at != std::string::npos && head.compare(at, 5, "{\\rtf") == 0) return "rtf";
  return {};
}

// The last non-empty line of a program's output.
std::string LastLine(const std::string& output) {
  std::size_t end = output.find_last_not_of(" \t\r\n");
  if (end == std::string::npos) return {};
  // For "a\nfailed\r\n" the end is the "d" at 7 and the line break before it is at 1, so six
  // characters from 2 are returned: "failed".
  std::size_t start = output.find_last_of("\r\n", end);
  return output.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

}  // namespace

std::string LibreOfficeProfileFolder(const ConverterOptions& options) {
  if (!options.ProfileFolder.empty()) return options.ProfileFolder;
  std::string cache;
  // A relative path in either variable is ignored, since the profile would then depend on the
  // working folder. With HOME=/home/user and no XDG_CACHE_HOME the result is
  // /home/user/.cache/vrk/libreoffice-profile.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
    cache = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    cache = std::string(home) + "/.cache";
  } else {
    std::error_code error;
    cache = fs::temp_directory_path(error).string();
  }
  return (fs::path(cache) / "vrk" / "libreoffice-profile").string();
}

// The part before the colon is the target extension, the part after it the name of LibreOffice's
// filter. Other formats pass as the bare extension, which leaves the choice of filter to
// LibreOffice.
std::string LibreOfficeExportFilter(const std::string& format) {
  if (format == "doc") return "doc:MS Word 97";
  if (format == "docx") return "docx:MS Word 2007 XML";
  if (format == "odt") return "odt:writer8";
  if (format == "rtf") return "rtf:Rich Text Format";
  return format;
}

LibreOfficeConverter::LibreOfficeConverter(std::string program, std::string format, ConverterOptions options)
    : program_(std::move(program)), format_(std::move(format)), options_(std::move(options)) {}

bool LibreOfficeConverter::InitConverter32(const std::string& /*moduleName*/) {
  lastError_.clear();
  if (FindProgram(program_)) return true;
  lastError_ = program_ + " is not installed";
  return false;
}

bool LibreOfficeConverter::IsFormatCorrect32(const std::string& fileName, std::string& className) {
  lastError_.clear();
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    lastError_ = "cannot open " + fileName;
    return false;
  }
  std::string head(16, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than 16 bytes must not be judged by the zero padding; this also makes the test
  // for an empty file work.
  head.resize(static_cast<std::size_t>(in.gcount()));
  if (head.empty()) {
    lastError_ = "the file is empty";
    return false;
  }
  const std::string kind = Signature(head);
  if (IsWordProcessorFormat(format_) && kind.empty()) {
    lastError_ = "the file is not a word-processor document";
    return false;
  }
  // A recognised signature takes precedence over the entry's format: a "txt" entry yields "rtf"
  // for a file starting with "{\rtf", and "txt" for plain text. On failure className is left
  // untouched.
  className = kind.empty() ? format_ : kind;
  return true;
}

std::string LibreOfficeConverter::Convert(const std::string& input, const std::string& filter,
                                          const std::string& output, const std::string& extension) {
  // One deadline covers both the wait for the lock and the run: with a limit of 120 s and 30 s
  // spent waiting, LibreOffice gets 90 s.
  const auto deadline = std::chrono::steady_clock::now() + options_.TimeLimit;
  const std::string profile = LibreOfficeProfileFolder(options_);
  std::error_code error;
  fs::create_directories(profile, error);
  if (error) {
    lastError_ = "cannot make the LibreOffice profile " + profile + ": " + error.message();
    return {};
  }
  // Held until this function returns, so the profile stays reserved for the whole run.
  ProfileLock lock(profile, deadline);
  if (!lock.Held()) {
    lastError_ = "LibreOffice is busy with another conversion";
    return {};
  }
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  // Looked up again because the program may have gone since the library was loaded.
  const std::optional<std::string> program = FindProgram(program_);
  if (!program) {
    lastError_ = program_ + " is not installed";
    return {};
  }
  const ProgramRun run = RunProgram({*program, "--headless", "--norestore", "--nolockcheck",
                                     "-env:UserInstallation=" + FileUrl(profile), "--convert-to", filter, "--outdir",
                                     output, input},
                                    std::max(left, std::chrono::milliseconds(1)));
  // LibreOffice names its output after the input's base name, so both callers must call their
  // input "document" and pass the extension that goes with the filter.
  const std::string written = (fs::path(output) / ("document." + extension)).string();
  // An exit status of 0 is not enough: LibreOffice can end normally without having written a file.
  if (run.Succeeded() && fs::is_regular_file(written, error)) return written;
  const std::string why = LastLine(run.Output);
  if (run.TimedOut)
    lastError_ = "LibreOffice did not finish in " + std::to_string(options_.TimeLimit.count()) + " s";
  else if (!run.Succeeded())
    lastError_ = "LibreOffice failed (" + run.Description() + ")" + (why.empty() ? "" : ": " + why);
  else
    lastError_ = "LibreOffice could not convert the file" + (why.empty() ? "" : ": " + why);
  return {};
}

int LibreOfficeConverter::ForeignToRtf32(const std::string& fileName, ConverterTransferBuffer& buffer,
                                         const std::string& /*className*/, const std::string& /*subset*/,
                                         const ForeignToRtfCallback& callback) {
  lastError_.clear();
  PrivateFolder folder;
  if (!folder.Made()) {
    lastError_ = "cannot make a private folder";
    return kConverterWriteError;
  }
  std::string contents;
  if (!ReadWholeFile(fileName, contents, &lastError_)) return kConverterOpenInputError;
  const std::string extension = LowerExtension(fileName);
  // The extension tells LibreOffice what to expect; one with unusual characters or more than 10 of
  // them is dropped rather than carried into the path.
  const std::string input = folder.Path(PlainExtension(extension) ? "document." + extension : "document");
  std::error_code error;
  fs::create_directory(folder.Path("out"), error);
  if (error || !ReplaceFileContents(input, contents, &lastError_)) return kConverterWriteError;
  const std::string written = Convert(input, "rtf:Rich Text Format", folder.Path("out"), "rtf");
  if (written.empty()) return kConverterInvalidFile;
  std::string rtf;
  if (!ReadWholeFile(written, rtf, &lastError_)) return kConverterReadError;
  // The whole RTF is in memory before the first callback. 10000 bytes go out as 4096, 4096 and
  // 1808, reported as 40, 81 and 100 per cent; an empty result calls back not at all and still
  // returns 0.
  for (std::size_t at = 0; at < rtf.size();) {
    const std::size_t count = std::min<std::size_t>(kConverterChunkSize, rtf.size() - at);
    std::memcpy(buffer.data(), rtf.data() + at, count);
    // The buffer is one byte longer than a chunk, so this index is valid for a full chunk too.
    buffer[count] = 0;
    at += count;
    const int percent = static_cast<int>(at * 100 / rtf.size());
    // The caller gets its own stop value back unchanged. It must take the chunk during the call,
    // since the next one overwrites the buffer.
    if (const int stop = callback(static_cast<int>(count), percent); stop != 0) {
      lastError_ = "the conversion was stopped";
      return stop;
    }
  }
  return 0;
}

int LibreOfficeConverter::RtfToForeign32(const std::string& fileName, ConverterTransferBuffer& buffer,
                                         const std::string& /*className*/, const RtfToForeignCallback& callback) {
  lastError_.clear();
  // Checked before any text is asked for, because format_ goes into both the filter argument and
  // the name of the output file.
  if (!PlainExtension(format_)) {
    lastError_ = "no format to write";
    return kConverterWrongFileType;
  }
  std::string rtf;
  for (;;) {
    // The percentage is 0 on every call, as the conversion starts only after the last chunk.
    const int count = callback(0);
    if (count < 0) {
      lastError_ = "the rich text could not be handed over";
      return count;
    }
    if (count == 0) break;
    // The cap keeps a count larger than a chunk from reading past the buffer.
    rtf.append(buffer.data(), static_cast<std::size_t>(std::min(count, kConverterChunkSize)));
  }
  PrivateFolder folder;
  if (!folder.Made()) {
    lastError_ = "cannot make a private folder";
    return kConverterWriteError;
  }
  const std::string input = folder.Path("document.rtf");
  std::error_code error;
  fs::create_directory(folder.Path("out"), error);
  if (error || !ReplaceFileContents(input, rtf, &lastError_)) return kConverterWriteError;
  const std::string written = Convert(input, LibreOfficeExportFilter(format_), folder.Path("out"), format_);
  if (written.empty()) return kConverterInvalidFile;
  std::string result;
  if (!ReadWholeFile(written, result, &lastError_)) return kConverterReadError;
  // The user's file is touched only here, once the result has been read in full, so any earlier
  // failure leaves it alone.
  if (!ReplaceFileContents(fileName, result, &lastError_)) return kConverterOpenOutputError;
  return 0;
}

bool IsLibreOfficeConverterPath(const std::string& path) {
  // Only the exact last component counts: "/usr/bin/soffice" matches, "soffice.bin" and "SOFFICE"
  // do not.
  const std::string name = fs::path(path).filename().string();
  return name == "soffice" || name == "libreoffice";
}

LoadedConverterLibrary LoadConverterLibrary(const std::string& path, const std::string& format,
                                            const ConverterOptions& options) {
  LoadedConverterLibrary loaded;
  // Leaves both members empty, which tells an unknown path from a known program that is not
  // installed.
  if (!IsLibreOfficeConverterPath(path)) return loaded;
  const std::optional<std::string> program = FindProgram(path);
  if (!program) {
    loaded.MissingProgram = "LibreOffice";
    return loaded;
  }
  loaded.Library = std::make_unique<LibreOfficeConverter>(*program, format, options);
  return loaded;
}

}  // namespace vrk
