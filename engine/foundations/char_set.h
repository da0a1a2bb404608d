// The 256-bit byte set used by every character-class test and scanner, and the
// 1-based position helpers of engine text.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vrk {

// A set of engine bytes (bit n stands for byte n).
class CharSet {
 public:
  constexpr CharSet() = default;
  // The set of the characters of a text.
  constexpr explicit CharSet(std::string_view chars) {
    for (char c : chars) Add(static_cast<unsigned char>(c));
  }
  constexpr CharSet(std::initializer_list<unsigned char> bytes) {
    for (auto b : bytes) Add(b);
  }
  // The set of the bytes lo..hi inclusive.
  static constexpr CharSet Range(unsigned char lo, unsigned char hi) {
    CharSet s;
    s.AddRange(lo, hi);
    return s;
  }

  constexpr bool Contains(unsigned char b) const { return (bits_[b >> 6] >> (b & 63)) & 1U; }
  constexpr bool Contains(char c) const { return Contains(static_cast<unsigned char>(c)); }
  constexpr CharSet& Add(unsigned char b) {
    bits_[b >> 6] |= std::uint64_t{1} << (b & 63);
    return *this;
  }
  constexpr CharSet& Add(char c) { return Add(static_cast<unsigned char>(c)); }
  constexpr CharSet& AddRange(unsigned char lo, unsigned char hi) {
    for (int b = lo; b <= hi; ++b) Add(static_cast<unsigned char>(b));
    return *this;
  }
  constexpr CharSet& Remove(unsigned char b) {
    bits_[b >> 6] &= ~(std::uint64_t{1} << (b & 63));
    return *this;
  }
  constexpr bool Empty() const { return (bits_[0] | bits_[1] | bits_[2] | bits_[3]) == 0; }
  constexpr int Count() const {
    int n = 0;
    for (int b = 0; b < 256; ++b) n += Contains(static_cast<unsigned char>(b)) ? 1 : 0;
    return n;
  }

  constexpr CharSet operator|(const CharSet& o) const {
    CharSet r;
    for (int i = 0; i < 4; ++i) r.bits_[i] = bits_[i] | o.bits_[i];
    return r;
  }
  constexpr CharSet operator&(const CharSet& o) const {
    CharSet r;
    for (int i = 0; i < 4; ++i) r.bits_[i] = bits_[i] & o.bits_[i];
    return r;
  }
  constexpr CharSet operator-(const CharSet& o) const {
    CharSet r;
    for (int i = 0; i < 4; ++i) r.bits_[i] = bits_[i] & ~o.bits_[i];
    return r;
  }
  constexpr CharSet operator~() const {
    CharSet r;
    for (int i = 0; i < 4; ++i) r.bits_[i] = ~bits_[i];
    return r;
  }
  constexpr bool operator==(const CharSet&) const = default;

 private:
  std::array<std::uint64_t, 4> bits_{};
};

// The bound test of every index and position: minimum <= value <= maximum.
constexpr bool InRange(std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
  return minimum <= value && value <= maximum;
}

// The character at a 1-based position, or '\0' outside 1..length.
constexpr char CharAt(std::string_view s, std::int64_t pos) {
  return InRange(pos, 1, static_cast<std::int64_t>(s.size())) ? s[static_cast<std::size_t>(pos - 1)] : '\0';
}

// The length of a text as a 1-based position bound.
constexpr int Len(std::string_view s) { return static_cast<int>(s.size()); }

// The text from 1-based position `pos`, `count` characters (clipped, like the
// classic Copy): positions below 1 start at 1, a count past the end stops there.
inline std::string Copy(std::string_view s, std::int64_t pos, std::int64_t count) {
  if (pos < 1) pos = 1;
  const auto n = static_cast<std::int64_t>(s.size());
  if (pos > n || count <= 0) return {};
  if (count > n - pos + 1) count = n - pos + 1;
  return std::string(s.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count)));
}

// Deletes `count` characters from 1-based position `pos` (clipped).
inline void Delete(std::string& s, std::int64_t pos, std::int64_t count) {
  const auto n = static_cast<std::int64_t>(s.size());
  if (pos < 1 || pos > n || count <= 0) return;
  if (count > n - pos + 1) count = n - pos + 1;
  s.erase(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count));
}

// Inserts `what` before 1-based position `pos`; appends when pos is past the end.
inline void Insert(std::string& s, std::string_view what, std::int64_t pos) {
  const auto n = static_cast<std::int64_t>(s.size());
  if (pos < 1) pos = 1;
  if (pos > n) {
    s.append(what);
  } else {
    s.insert(static_cast<std::size_t>(pos - 1), what);
  }
}

// The 1-based position of `sub` in `s` at or after `from`; 0 when absent or
// when `sub` is empty.
inline int Pos(std::string_view sub, std::string_view s, std::int64_t from = 1) {
  if (sub.empty()) return 0;
  if (from < 1) from = 1;
  if (from > static_cast<std::int64_t>(s.size()) + 1) return 0;
  auto p = s.find(sub, static_cast<std::size_t>(from - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

}  // namespace vrk
