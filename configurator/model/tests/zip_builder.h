// Builds small ZIP packages for the tests, good or crafted: each entry's
// name, data, method and Unix mode are given, and any of its stored CRC and
// sizes can be made to lie.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vrk::testing {

// The setters return the entry itself, so they can be chained on a temporary. An optional left
// empty gets its true value in BuildZip; one that is set goes as given into both the local header
// and the directory record, so the two places agree even when the value is false.
struct ZipBuilderEntry {
  ZipBuilderEntry(std::string n, std::string d) : name(std::move(n)), data(std::move(d)) {}
  ZipBuilderEntry& Deflated() { deflate = true; return *this; }
  ZipBuilderEntry& Mode(std::uint32_t m) { unixMode = m; return *this; }
  ZipBuilderEntry& Crc(std::uint32_t c) { crc = c; return *this; }
  ZipBuilderEntry& PackedSize(std::uint32_t n) { packedSize = n; return *this; }
  ZipBuilderEntry& Size(std::uint32_t n) { size = n; return *this; }

  std::string name;
  std::string data;
  bool deflate = false;
  std::uint32_t unixMode = 0100644;  // 0: made on a host without Unix modes
  std::optional<std::uint32_t> crc;
  std::optional<std::uint32_t> packedSize;
  std::optional<std::uint32_t> size;
};

// Low byte first, as ZIP stores its numbers; bits above the lowest 16 are dropped.
inline void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
// 0x04034b50 becomes the bytes 50 4B 03 04, which begin with the letters PK.
inline void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

inline std::string RawDeflate(const std::string& data) {
  z_stream s{};
  // Negative window bits give a bare deflate stream without zlib header and trailer, the form a
  // ZIP entry holds.
  deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound leaves room for the whole result, so the single deflate call with Z_FINISH can
  // complete.
  std::string out(deflateBound(&s, static_cast<uLong>(data.size())) + 16, '\0');
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  s.avail_in = static_cast<uInt>(data.size());
  s.next_out = reinterpret_cast<Bytef*>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// One pass fills two strings: body gets each entry's header and data, directory its record. They
// are joined only at the end, because the directory must follow all the data.
inline std::string BuildZip(const std::vector<ZipBuilderEntry>& entries) {
  std::string body;
  std::string directory;
  for (const ZipBuilderEntry& e : entries) {
    const std::string packed = e.deflate ? RawDeflate(e.data) : e.data;
    const std::uint32_t crc = e.crc.value_or(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size()))));
    const std::uint32_t packedSize = e.packedSize.value_or(static_cast<std::uint32_t>(packed.size()));
    const std::uint32_t size = e.size.value_or(static_cast<std::uint32_t>(e.data.size()));
    // Taken before this entry's header is appended, so it is where that header starts: 0 for the
    // first entry.
    const std::uint32_t offset = static_cast<std::uint32_t>(body.size());
    const std::uint32_t method = e.deflate ? 8 : 0;
    Put32(body, 0x04034b50);
    Put16(body, 20);
    Put16(body, 0);
    Put16(body, method);
    Put32(body, 0);
    Put32(body, crc);
    Put32(body, packedSize);
    Put32(body, size);
    Put16(body, static_cast<std::uint32_t>(e.name.size()));
    Put16(body, 0);
    body += e.name;
    body += packed;
    Put32(directory, 0x02014b50);
    // The high byte names the host, 3 for Unix: a set mode gives 0x0314, while mode 0 gives 20,
    // whose host byte is 0.
    Put16(directory, e.unixMode ? (3u << 8) | 20 : 20);
    Put16(directory, 20);
    Put16(directory, 0);
    Put16(directory, method);
    Put32(directory, 0);
    Put32(directory, crc);
    Put32(directory, packedSize);
    Put32(directory, size);
    Put16(directory, static_cast<std::uint32_t>(e.name.size()));
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, 0);
    // The mode sits in the upper half of the attributes: 0100644 is 0x81A4, stored as 0x81A40000.
    Put32(directory, e.unixMode << 16);
    Put32(directory, offset);
    directory += e.name;
  }
  std::string zip = body + directory;
  Put32(zip, 0x06054b50);
  Put16(zip, 0);
  Put16(zip, 0);
  Put16(zip, static_cast<std::uint32_t>(entries.size()));
  Put16(zip, static_cast<std::uint32_t>(entries.size()));
  Put32(zip, static_cast<std::uint32_t>(directory.size()));
  // The directory follows body directly, so its offset is the size of body.
  Put32(zip, static_cast<std::uint32_t>(body.size()));
  Put16(zip, 0);
  return zip;
}

}  // namespace vrk::testing
