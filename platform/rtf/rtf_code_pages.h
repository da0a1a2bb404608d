// The single-byte code pages of RTF text: which code page a font's character
// set stands for, and the byte tables of those the suite knows.
#pragma once

#include <array>

namespace vrk::rtf_detail {

using ByteTable = std::array<char16_t, 256>;

// The code page of a font character set (238 -> 1250, 204 -> 1251, ...), or
// 0 for the sets that have none of their own (default, symbol, unknown).
int CodePageOfCharset(int charset);

// The byte table of a code page, or null for one the suite does not know.
const ByteTable* TableOfCodePage(int codePage);

// The byte of a character in a code page, or -1 when it has none. ASCII is
// itself; bytes the code page leaves undefined are nobody's.
int ByteInCodePage(char16_t c, int codePage);

}  // namespace vrk::rtf_detail
