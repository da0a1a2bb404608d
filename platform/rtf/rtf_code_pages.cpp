/*
 * Maps font character sets to code pages and converts single characters between bytes and UTF-16.
 * Reading indexes a byte table directly; writing searches a sorted inverse built from the same
 * table, so the two directions agree. Four code pages have an inverse, while three more can only
 * be read.
 */
#include "rtf_code_pages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/foundations/codepage_tables.h"

namespace vrk::rtf_detail {
namespace {

// The characters of a table's upper half sorted by character, for writing.
using InverseTable = std::vector<std::pair<char16_t, unsigned char>>;

// Sorting by character is what allows the binary search in ByteInCodePage.
InverseTable Invert(const ByteTable& table) {
  InverseTable inverse;
  for (int b = 0x80; b < 0x100; ++b) {
    // An undefined byte maps to itself; it stands for no character.
    if (table[b] == b && b < 0xA0) continue;
    inverse.emplace_back(table[b], static_cast<unsigned char>(b));
  }
  std::sort(inverse.begin(), inverse.end());
  return inverse;
}

// All four inverses are built on the first call, whichever page is asked for, and live until the
// program ends, so the returned pointer stays valid.
const InverseTable* InverseOfCodePage(int codePage) {
  static const InverseTable k1250 = Invert(codepage_data::kCP1250);
  static const InverseTable k1251 = Invert(codepage_data::kCP1251);
  static const InverseTable k1252 = Invert(codepage_data::kCP1252);
  static const InverseTable k1254 = Invert(codepage_data::kCP1254);
  switch (codePage) {
    case 1250: return &k1250;
    case 1251: return &k1251;
    case 1252: return &k1252;
    case 1254: return &k1254;
    default: return nullptr;
  }
}

}  // namespace

// A result here does not promise a table: 128 gives 932, for which TableOfCodePage returns null.
int CodePageOfCharset(int charset) {
  switch (charset) {
    case 0: return 1252;    // ANSI
    case 77: return 10000;  // Macintosh
    case 128: return 932;   // Shift JIS
    case 129: return 949;   // Hangul
    case 134: return 936;   // GB2312
    case 136: return 950;   // Big5
    case 161: return 1253;  // Greek
    case 162: return 1254;  // Turkish
    case 163: return 1258;  // Vietnamese
    case 177: return 1255;  // Hebrew
    case 178: return 1256;  // Arabic
    case 186: return 1257;  // Baltic
    case 204: return 1251;  // Cyrillic
    case 222: return 874;   // Thai
    case 238: return 1250;  // Central European
    case 255: return 437;   // OEM
    default: return 0;
  }
}

const ByteTable* TableOfCodePage(int codePage) {
  switch (codePage) {
    case 1250: return &codepage_data::kCP1250;
    case 1251: return &codepage_data::kCP1251;
    case 1252: return &codepage_data::kCP1252;
    case 1254: return &codepage_data::kCP1254;
    case 850: return &codepage_data::kCP850;
    case 852: return &codepage_data::kCP852;
    case 866: return &codepage_data::kCP866;
    default: return nullptr;
  }
}

int ByteInCodePage(char16_t c, int codePage) {
  if (c < 0x80) return c;
  const InverseTable* inverse = InverseOfCodePage(codePage);
  if (inverse == nullptr) return -1;
  // Stored bytes start at 0x80, so the pair with byte 0 sorts before each entry for c and the
  // search lands on its lowest byte.
  auto it = std::lower_bound(inverse->begin(), inverse->end(), std::pair<char16_t, unsigned char>(c, 0));
  if (it == inverse->end() || it->first != c) return -1;
  return it->second;
}

}  // namespace vrk::rtf_detail
