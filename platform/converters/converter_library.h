// Text converters: a converter turns a document of a foreign format into
// rich text (RTF) and rich text into that format. The programs reach one
// through its four entry points, as a loaded converter library offers them:
//
//   InitConverter32    whether the converter can work at all
//   IsFormatCorrect32  whether a file is in a format it reads
//   ForeignToRtf32     reads a file and hands its RTF out in chunks of at most
//                      4096 bytes through the transfer buffer, calling back
//                      after each chunk
//   RtfToForeign32     calls back for the RTF, chunk by chunk through the
//                      transfer buffer, and writes the file
//
// A converter library is found by the Path of its registry entry; here the
// only library there is runs LibreOffice (libreoffice_converter.h): a Path
// whose program is "soffice" or "libreoffice" (looked up in PATH when it has
// no folder). Any other path loads nothing. The bridge over the registry
// entries is shared-ui/model/text_converters.h.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace vrk {

// The size of one chunk, and the transfer buffer (one byte more, zero-filled).
inline constexpr int kConverterChunkSize = 4096;
using ConverterTransferBuffer = std::array<char, kConverterChunkSize + 1>;

// Results of the two conversions: 0 success, else one of these.
inline constexpr int kConverterOpenInputError = -1;
inline constexpr int kConverterReadError = -2;
inline constexpr int kConverterWriteError = -4;
inline constexpr int kConverterInvalidFile = -5;
inline constexpr int kConverterNoMemory = -8;  // also: the buffer cannot be locked
inline constexpr int kConverterOpenOutputError = -12;
inline constexpr int kConverterUserCancel = -13;
inline constexpr int kConverterWrongFileType = -14;

// One loaded converter library: its four entry points.
class TextConverterLibrary {
 public:
  // Import: called with the number of bytes the converter left in the
  // transfer buffer and how far it got (per cent); non-zero stops the
  // conversion, which then returns that value.
  using ForeignToRtfCallback = std::function<int(int count, int percent)>;
  // Export: fills the transfer buffer with the next chunk and returns its
  // length, 0 at the end, or a negative error that stops the conversion.
  using RtfToForeignCallback = std::function<int(int percent)>;

  virtual ~TextConverterLibrary() = default;

  // Whether the converter can work; `moduleName` is the calling program's
  // name in upper case.
  virtual bool InitConverter32(const std::string& moduleName) = 0;
  // Whether the file is in a format the converter reads; the converter's
  // name of that format goes to `className`.
  virtual bool IsFormatCorrect32(const std::string& fileName, std::string& className) = 0;
  virtual int ForeignToRtf32(const std::string& fileName, ConverterTransferBuffer& buffer,
                             const std::string& className, const std::string& subset,
                             const ForeignToRtfCallback& callback) = 0;
  virtual int RtfToForeign32(const std::string& fileName, ConverterTransferBuffer& buffer,
                             const std::string& className, const RtfToForeignCallback& callback) = 0;
  // Why the last call failed, in a line (empty when it did not).
  virtual std::string LastError() const = 0;
};

// Where and how long the LibreOffice converter works.
struct ConverterOptions {
  // Its private profile (made when missing), so that a LibreOffice the user
  // runs is left alone. Empty: "vrk/libreoffice-profile" in the user's cache
  // folder ($XDG_CACHE_HOME, else ~/.cache).
  std::string ProfileFolder;
  // The time limit of one conversion.
  std::chrono::seconds TimeLimit{120};
};

// What loading a converter library came to: the library, or nothing; when
// the path names a known converter program that is not installed, the
// program's name (so that the caller can say what is missing).
struct LoadedConverterLibrary {
  std::unique_ptr<TextConverterLibrary> Library;
  std::string MissingProgram;
};

// Loads the converter library of a registry entry's Path, for the entry's
// format (its first extension, lower case, without the dot: "doc", "docx",
// "odt" ...; an export writes that format whatever the file's name).
LoadedConverterLibrary LoadConverterLibrary(const std::string& path, const std::string& format,
                                            const ConverterOptions& options = {});

// Whether a Path names the LibreOffice program ("soffice" or "libreoffice",
// with or without a folder).
bool IsLibreOfficeConverterPath(const std::string& path);

}  // namespace vrk
