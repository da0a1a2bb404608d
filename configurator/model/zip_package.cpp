/*
 * Turns the bytes of a ZIP package into checked entries in memory, then writes them below a target
 * folder. ReadZipPackageFile loads the file and hands it to ReadZipPackage, which finds the end
 * record, walks the central directory from there and unpacks each file entry; the first failed
 * check returns a package without entries. UnpackZipPackage then makes two passes over the
 * entries: one only looks at what the target holds, the other makes folders and writes files. A
 * refusal can come only before the second pass, so it leaves the target untouched.
 */
#include "zip_package.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <set>

#include "engine/foundations/file_helpers.h"

namespace vrk {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
// These are the sizes of the fixed parts of the records; names, extra fields and comments of
// varying length follow them.
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;
constexpr std::uint16_t kFlagEncrypted = 0x0001;
// With the 64 bytes of slack added where it is used, 10 packed bytes may state at most 10 * 1032 +
// 64 = 10384 unpacked ones.
constexpr std::uint64_t kDeflateMaxRatio = 1032;
constexpr unsigned kHostUnix = 3;
constexpr std::uint32_t kUnixTypeMask = 0170000;
constexpr std::uint32_t kUnixRegular = 0100000;
constexpr std::uint32_t kUnixFolder = 0040000;

// Reads low byte first. The cast through unsigned char matters where char is signed: a byte such
// as 0xFF would otherwise fill the upper bits with ones. There is no range check, so the caller
// must have made sure that both bytes exist.
std::uint32_t Read16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t Read32(std::string_view b, std::size_t at) { return Read16(b, at) | Read16(b, at + 2) << 16; }

// Read stays false and Entries stays empty, so nothing gathered before the failed check reaches
// the caller.
ZipPackage Refused(std::string reason) {
  ZipPackage package;
  package.Error = std::move(reason);
  return package;
}

// The checked relative path of a stored name: '\' is a separator too; empty
// and "." parts are dropped; an absolute name, a drive letter, a ".." part or
// a control character refuses it (empty result).
std::string CheckedPath(std::string_view name, bool& folder) {
  // A trailing separator marks a folder. It must be noted here, as the path built below no longer
  // has it.
  folder = !name.empty() && (name.back() == '/' || name.back() == '\\');
  if (name.empty() || name.front() == '/' || name.front() == '\\') return {};
  // A colon in second place refuses names such as C:evil.txt, which have no leading separator.
  if (name.size() >= 2 && name[1] == ':') return {};
  std::string path;
  std::size_t start = 0;
  // With <= a trailing separator yields one last empty part, which is skipped, and start then
  // passes the size and ends the loop. For example a//b\c gives a/b/c, while ./ leaves nothing and
  // so counts as refused.
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    // Refused even where it would stay inside, as in a/../b, so the result never needs resolving.
    if (part == "..") return {};
    for (const char c : part)
      if (static_cast<unsigned char>(c) < 0x20) return {};
    if (!path.empty()) path += '/';
    path += part;
  }
  return path;
}

// Inflates raw deflate data to exactly `size` bytes; false on damaged data,
// more or less output, or input left over.
bool Inflate(std::string_view in, std::size_t size, std::string& out) {
  out.assign(size, '\0');
  z_stream stream{};
  // Negative window bits make zlib expect a bare deflate stream, without its own header and
  // checksum.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  stream.avail_in = static_cast<uInt>(in.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(size);
  int status = inflate(&stream, Z_FINISH);
  // A stream that needs more room than stated is damaged; one byte of spare
  // room tells "exactly full" from "wants more".
  if (status == Z_BUF_ERROR && stream.avail_out == 0) {
    // With the output full, zlib may not have reached the end marker yet. A stream of exactly the
    // stated size now ends and leaves the spare byte unused; a longer one fills it and is turned
    // into an error.
    unsigned char spare = 0;
    stream.next_out = &spare;
    stream.avail_out = 1;
    status = inflate(&stream, Z_FINISH);
    if (stream.avail_out == 0) status = Z_DATA_ERROR;
  }
  // The total catches a stream that ends properly but too early: 29 bytes where 30 were stated.
  // Input that breaks off never reaches Z_STREAM_END.
  const bool ok = status == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  return ok;
}

}  // namespace

ZipPackage ReadZipPackage(std::string_view bytes) {
  if (bytes.size() < kEndSize) return Refused("not a ZIP package");
  // The end record: the last signature whose comment reaches the file's end.
  std::size_t end = std::string_view::npos;
  // The comment's length has 16 bits, so the end record starts at most 22 + 65535 bytes before the
  // end of the file.
  const std::size_t lowest = bytes.size() > kEndSize + 0xFFFF ? bytes.size() - kEndSize - 0xFFFF : 0;
  // The decrement comes after the test, so the first position tried is size - 22 and the last is
  // lowest itself. A file of 22 bytes starts with at = 1 and looks at position 0.
  for (std::size_t at = bytes.size() - kEndSize + 1; at-- > lowest;) {
    // The signature alone is not enough, as the same four bytes may occur in a comment or in data;
    // the stated comment length must also lead exactly to the end of the file.
    if (Read32(bytes, at) == kEndSignature && at + kEndSize + Read16(bytes, at + 20) == bytes.size()) {
      end = at;
      break;
    }
  }
  if (end == std::string_view::npos) return Refused("no end of central directory");
  if (Read16(bytes, end + 4) != 0 || Read16(bytes, end + 6) != 0) return Refused("a package on several disks");
  const std::uint32_t count = Read16(bytes, end + 10);
  const std::uint32_t directorySize = Read32(bytes, end + 12);
  const std::uint32_t directoryOffset = Read32(bytes, end + 16);
  if (Read16(bytes, end + 8) != count) return Refused("a package on several disks");
  // The sum is taken in 64 bits so that two large values cannot wrap around. From here on the
  // directory is known to lie before the end record, which keeps the reads in the loop inside the
  // file.
  if (static_cast<std::uint64_t>(directoryOffset) + directorySize > end)
    return Refused("central directory outside the file");

  ZipPackage package;
  std::set<std::string> paths;
  std::uint64_t unpacked = 0;
  std::size_t at = directoryOffset;
  const std::size_t directoryEnd = directoryOffset + directorySize;
  for (std::uint32_t i = 0; i < count; ++i) {
    // The room is tested first, because Read32 would otherwise read past the directory.
    if (at + kCentralSize > directoryEnd || Read32(bytes, at) != kCentralSignature)
      return Refused("damaged central directory");
    const unsigned host = Read16(bytes, at + 4) >> 8;
    const std::uint32_t flags = Read16(bytes, at + 8);
    const std::uint32_t method = Read16(bytes, at + 10);
    const std::uint32_t crc = Read32(bytes, at + 16);
    const std::uint32_t packedSize = Read32(bytes, at + 20);
    const std::uint32_t size = Read32(bytes, at + 24);
    const std::size_t nameLength = Read16(bytes, at + 28);
    const std::size_t extraLength = Read16(bytes, at + 30);
    const std::size_t commentLength = Read16(bytes, at + 32);
    const std::uint32_t attributes = Read32(bytes, at + 38);
    const std::uint32_t localOffset = Read32(bytes, at + 42);
    // The three lengths come from the record itself, so they are checked before the name is cut
    // out.
    if (at + kCentralSize + nameLength + extraLength + commentLength > directoryEnd)
      return Refused("damaged central directory");
    const std::string_view name = bytes.substr(at + kCentralSize, nameLength);
    // Moved on before the entry is judged, so the continue for folders already finds the next
    // record.
    at += kCentralSize + nameLength + extraLength + commentLength;

    ZipPackageEntry entry;
    entry.Path = CheckedPath(name, entry.Folder);
    if (entry.Path.empty() || name.find('\0') != std::string_view::npos)
      return Refused("entry path outside the folder: " + std::string(name));
    if (flags & kFlagEncrypted) return Refused("encrypted entry: " + entry.Path);
    // The upper half of the attributes holds a Unix mode only when the record names a Unix host;
    // other hosts are judged by the name alone.
    if (host == kHostUnix) {
      // A type of 0 means that none was recorded and is accepted. Mode 0120777, a symbolic link,
      // gives 0120000 here and is refused.
      const std::uint32_t type = (attributes >> 16) & kUnixTypeMask;
      if (type != 0 && type != kUnixRegular && type != kUnixFolder) return Refused("not a regular file: " + entry.Path);
      // A folder may be marked by its mode alone, without a trailing separator in its name.
      if (type == kUnixFolder) entry.Folder = true;
    }
    // Compared in checked form, so a/b, a\b and ./a/b count as the same path, and so do a file x
    // and a folder x/.
    if (!paths.insert(entry.Path).second) return Refused("entry stored twice: " + entry.Path);
    if (entry.Folder) {
      if (size != 0) return Refused("folder entry with data: " + entry.Path);
      package.Entries.push_back(std::move(entry));
      continue;
    }

    // The data behind the local header, inside the part before the directory.
    if (static_cast<std::uint64_t>(localOffset) + kLocalSize > directoryOffset ||
        Read32(bytes, localOffset) != kLocalSignature)
      return Refused("damaged local header: " + entry.Path);
    // The name and extra lengths are read again from the local header, since its extra field may
    // differ in length from the one in the directory.
    const std::uint64_t dataStart =
        static_cast<std::uint64_t>(localOffset) + kLocalSize + Read16(bytes, localOffset + 26) +
        Read16(bytes, localOffset + 28);
    if (dataStart + packedSize > directoryOffset) return Refused("entry larger than the file: " + entry.Path);
    // Stated sizes are added up before the entry is unpacked, so the limit holds for the package
    // as a whole and is met before memory is taken for this entry.
    unpacked += size;
    if (unpacked > kZipUnpackedMaxSize) return Refused("package unpacks too large");
    const std::string_view packed = bytes.substr(static_cast<std::size_t>(dataStart), packedSize);
    if (method == kMethodStored) {
      if (packedSize != size) return Refused("damaged stored entry: " + entry.Path);
      entry.Data.assign(packed);
    } else if (method == kMethodDeflated) {
      // Deflate cannot expand more than about 1032 to 1: a larger stated
      // size is a lie, refused before room for it is taken.
      if (size > static_cast<std::uint64_t>(packedSize) * kDeflateMaxRatio + 64 || !Inflate(packed, size, entry.Data)) return Refused("damaged deflated entry: " + entry.Path);
    } else {
      return Refused("unsupported compression method: " + entry.Path);
    }
    // Computed over the unpacked bytes, for stored entries too; an empty file has CRC 0.
    const uLong actual = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(entry.Data.data()),
                               static_cast<uInt>(entry.Data.size()));
    if (actual != crc) return Refused("CRC mismatch: " + entry.Path);
    package.Entries.push_back(std::move(entry));
  }
  // A file whose path is also the folder of another entry cannot be made.
  std::set<std::string_view> files;
  // The set holds views into the paths of package.Entries, so the entries must not be added to or
  // changed while it is in use.
  for (const ZipPackageEntry& entry : package.Entries)
    if (!entry.Folder) files.insert(entry.Path);
  // All files are known by now, so the order of entries does not matter: f/g is refused for a file
  // f whether f comes before or after it.
  for (const ZipPackageEntry& entry : package.Entries) {
    const std::string_view path = entry.Path;
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1))
      if (files.count(path.substr(0, slash)))
        return Refused("file used as a folder: " + std::string(path.substr(0, slash)));
  }
  package.Read = true;
  // The one place where a package becomes valid, after every entry has passed.
  return package;
}

ZipPackage ReadZipPackageFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Refused("cannot open " + file);
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  // A failed tellg gives -1 and ends here too. The limit is applied before the buffer is
  // allocated.
  if (length < 0 || static_cast<std::uint64_t>(length) > kZipPackageMaxSize) return Refused("package too large");
  std::string bytes(static_cast<std::size_t>(length), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), length)) return Refused("cannot read " + file);
  return ReadZipPackage(bytes);
}

namespace {

// What the target holds at a path: nothing, a real folder, a link, or
// something else (a file).
enum class Found { Nothing, Folder, Link, Other };

// lstat describes a link itself, where stat would report what it points to. A path that cannot be
// looked at counts as Nothing.
Found Look(const std::string& path) {
  struct stat s {};
  if (::lstat(path.c_str(), &s) != 0) return Found::Nothing;
  if (S_ISLNK(s.st_mode)) return Found::Link;
  return S_ISDIR(s.st_mode) ? Found::Folder : Found::Other;
}

// The folders an entry lies in, outermost first, the entry itself when it
// is a folder ("a/b/c.txt": "a", "a/b").
std::vector<std::string> FoldersOf(const ZipPackageEntry& entry) {
  // Outermost first, so that mkdir, which makes one level at a time, finds each parent in place.
  std::vector<std::string> folders;
  for (std::size_t slash = entry.Path.find('/'); slash != std::string::npos; slash = entry.Path.find('/', slash + 1))
    folders.push_back(entry.Path.substr(0, slash));
  if (entry.Folder) folders.push_back(entry.Path);
  return folders;
}

}  // namespace

ZipUnpackResult UnpackZipPackage(const std::string& packageFile, const std::string& folder) {
  ZipUnpackResult result;
  const ZipPackage package = ReadZipPackageFile(packageFile);
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  // Used only before the first write, since Refused promises that nothing was written.
  auto refuse = [&](std::string reason) {
    result.Refused = true;
    result.Error = std::move(reason);
    return result;
  };
  if (!package.Read) return refuse(package.Error);
  if (Look(folder) != Found::Folder) return refuse("no target folder " + folder);
  // Every folder on the way to an entry must be a real folder or missing:
  // never a link, which would lead the writing outside the target.
  for (const ZipPackageEntry& entry : package.Entries) {
    for (const std::string& part : FoldersOf(entry)) {
      const Found found = Look(base + part);
      if (found == Found::Link || found == Found::Other) return refuse("not a folder in the target: " + part);
    }
    // A file cannot be renamed over a folder. A file or a link at this path is accepted, as the
    // write replaces it.
    if (!entry.Folder && Look(base + entry.Path) == Found::Folder)
      return refuse("a folder stands where a file goes: " + entry.Path);
  }
  for (const ZipPackageEntry& entry : package.Entries) {
    for (const std::string& part : FoldersOf(entry)) {
      const std::string path = base + part;
      // EEXIST is the normal case for a folder already in the target or made for an earlier entry.
      if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        // A failure in this pass leaves Refused false and the earlier files in place; FilesWritten
        // tells how many there are.
        result.Error = "cannot make " + path;
        return result;
      }
    }
    if (entry.Folder) continue;
    // Written beside and renamed over: a link at the target is replaced.
    const std::string target = base + entry.Path;
    if (!WriteFileAtomically(target, entry.Data)) {
      result.Error = "cannot write " + target;
      return result;
    }
    ++result.FilesWritten;
  }
  return result;
}

}  // namespace vrk
