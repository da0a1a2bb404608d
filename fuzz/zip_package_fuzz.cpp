// Fuzzes the add-in package reader with any bytes. Besides not crashing, a
// package it accepts holds only checked paths (relative, no "." or ".."
// parts, no empty part) and stays within the unpacked-size limit; a refused
// one says why.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "configurator/model/zip_package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vrk::ZipPackage package = vrk::ReadZipPackage(input);
  if (!package.Read) {
    if (package.Error.empty() || !package.Entries.empty()) __builtin_trap();
    return 0;
  }
  std::size_t total = 0;
  for (const vrk::ZipPackageEntry& entry : package.Entries) {
    const std::string_view path = entry.Path;
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\\') != std::string_view::npos ||
        path.find("//") != std::string_view::npos)
      __builtin_trap();
    for (std::size_t start = 0; start <= path.size();) {
      std::size_t end = path.find('/', start);
      if (end == std::string_view::npos) end = path.size();
      const std::string_view part = path.substr(start, end - start);
      if (part == "." || part == "..") __builtin_trap();
      start = end + 1;
    }
    if (entry.Folder && !entry.Data.empty()) __builtin_trap();
    total += entry.Data.size();
  }
  if (total > vrk::kZipUnpackedMaxSize) __builtin_trap();
  return 0;
}
