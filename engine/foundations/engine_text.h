// Engine text: the single-byte Windows-1250 strings every engine function works on.
//
// Source files are UTF-8; the `_w` literal converts a UTF-8 literal into engine
// bytes at compile time ("zażółć"_w). Letters that Windows-1250 lacks but
// Windows-1252 has (French, Italian and Spanish letters of compiled word lists)
// are held at their Windows-1252 bytes. Any other character is a compile error.
//
// At run time, Utf8ToEngine and EngineToUtf8 convert at the edges (terminal,
// UTF-8 source files of the dictionary builder).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codepage_tables.h"

namespace vrk {

namespace engine_text_detail {

// Decodes one UTF-8 sequence at s[i]; returns the code point and advances i.
// Returns -1 on malformed input, i unchanged (never reads past n).
constexpr long DecodeUtf8(const char* s, std::size_t n, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra = (c >= 0xC2 && c < 0xE0) ? 1 : (c >= 0xE0 && c < 0xF0) ? 2 : (c >= 0xF0 && c < 0xF5) ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= n) return -1;
  long cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = byte(i + static_cast<std::size_t>(k));
    if ((cc & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (cc & 0x3F);
  }
  if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000)) return -1;
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// The engine byte of a code point: Windows-1250 first, then Windows-1252.
constexpr int EngineByteOf(long cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (int b = 0x80; b < 0x100; ++b)
    if (codepage_data::kCP1250[static_cast<std::size_t>(b)] == cp) return b;
  for (int b = 0x80; b < 0x100; ++b)
    if (codepage_data::kCP1252[static_cast<std::size_t>(b)] == cp) return b;
  return -1;
}

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

// Called only when a literal holds a character with no engine byte; being
// non-constexpr, it turns that into a compile-time error.
inline void character_has_no_engine_byte() {}

template <Utf8Literal L>
consteval std::size_t EngineLength() {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(L.text);) {
    long cp = DecodeUtf8(L.text, sizeof(L.text) - 1, i);
    if (cp < 0 || EngineByteOf(cp) < 0) character_has_no_engine_byte();
    ++n;
  }
  return n;
}

template <Utf8Literal L>
consteval std::array<char, EngineLength<L>() + 1> EngineBytes() {
  std::array<char, EngineLength<L>() + 1> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(L.text);) {
    long cp = DecodeUtf8(L.text, sizeof(L.text) - 1, i);
    out[n++] = static_cast<char>(static_cast<unsigned char>(EngineByteOf(cp)));
  }
  return out;
}

template <Utf8Literal L>
inline constexpr auto kEngineBytes = EngineBytes<L>();

}  // namespace engine_text_detail

inline namespace literals {
// A UTF-8 source literal as engine bytes: "zażółć"_w.
template <engine_text_detail::Utf8Literal L>
consteval std::string_view operator""_w() {
  return {engine_text_detail::kEngineBytes<L>.data(), engine_text_detail::kEngineBytes<L>.size() - 1};
}
}  // namespace literals

// The byte value of an engine character (engine text holds signed chars).
constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// UTF-8 text to engine bytes. Characters without an engine byte become '?';
// malformed UTF-8 bytes are taken as Windows-1250 bytes, so nothing is lost.
std::string Utf8ToEngine(std::string_view utf8);

// UTF-8 text to engine bytes, or nothing when a character has no engine byte
// or the input is not valid UTF-8.
std::optional<std::string> Utf8ToEngineStrict(std::string_view utf8);

// Engine bytes (read as Windows-1250) to UTF-8.
std::string EngineToUtf8(std::string_view engine);

// One engine character as UTF-8.
std::string EngineCharToUtf8(char c);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// Whether a text is well-formed UTF-8.
bool IsValidUtf8(std::string_view utf8);

// UTF-8 to UTF-16 and back; malformed input becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view wide);

}  // namespace vrk
