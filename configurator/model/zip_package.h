// Reading and unpacking the ZIP packages of the browser and mail add-ins
// (".xpi" files): stored and deflated entries (zlib raw inflate), nothing
// else.
//
// A package is read whole and checked before anything is written: every
// entry's path must be relative, hold no ".." and stay inside the target
// folder; only regular files and folders are taken (a symbolic link, a
// device or an encrypted entry refuses the package); every size and offset
// must lie inside the file, and every entry must inflate to exactly its
// stated size with its stated CRC. A package that fails any check is
// refused as a whole and nothing of it is written. None of these raises
// (but std::bad_alloc).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// The largest package read, and the most its entries may unpack to.
inline constexpr std::size_t kZipPackageMaxSize = 64u << 20;
inline constexpr std::size_t kZipUnpackedMaxSize = 256u << 20;

// One entry of a package: its checked relative path (parts joined by '/',
// no "." or empty parts) and, for a file, its unpacked bytes.
struct ZipPackageEntry {
  std::string Path;
  bool Folder = false;
  std::string Data;
};

// A read package, or the reason it was refused.
struct ZipPackage {
  bool Read = false;
  std::string Error;  // English, for logs and tests
  std::vector<ZipPackageEntry> Entries;
};

// Reads a package from its bytes.
ZipPackage ReadZipPackage(std::string_view bytes);
// Reads a package file (refused when missing or larger than kZipPackageMaxSize).
ZipPackage ReadZipPackageFile(const std::string& file);

// The outcome of unpacking a package into a folder.
struct ZipUnpackResult {
  bool Refused = false;  // the package was refused: nothing was written
  int FilesWritten = 0;
  std::string Error;
  // At least one file was written (the add-in is there).
  bool Succeeded() const { return !Refused && FilesWritten > 0; }
};

// Unpacks the package file into the folder (which must exist), overwriting
// files that are there. A folder of the package that exists in the target
// as a symbolic link refuses the package, so nothing is written through a
// link; a file that is a link is replaced, never followed.
ZipUnpackResult UnpackZipPackage(const std::string& package, const std::string& folder);

}  // namespace vrk
