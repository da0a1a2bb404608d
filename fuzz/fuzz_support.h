// Helpers of the fuzz targets: reading the fuzzer's bytes as small choices
// and a text, and checking a property (a failed check aborts, which the
// fuzzer reports as a crash and a regression run as a failed test).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vrk::fuzz {

// The input of one run: choices taken from its front, the rest as text.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(reinterpret_cast<const char*>(data)), size_(size) {}

  // The next byte (0 when the input is used up).
  std::uint8_t Byte() { return position_ < size_ ? static_cast<std::uint8_t>(data_[position_++]) : 0; }
  // A number in 0..count-1 from the next byte.
  int Pick(int count) { return count <= 0 ? 0 : Byte() % count; }
  bool Flag() { return (Byte() & 1) != 0; }
  // The text up to the next byte `stop` (taken, not kept), or the rest.
  std::string_view Until(char stop) {
    const std::string_view rest = Rest();
    const std::size_t end = rest.find(stop);
    position_ += end == std::string_view::npos ? rest.size() : end + 1;
    return rest.substr(0, end);
  }
  // The bytes not yet taken (they stay there).
  std::string_view Rest() const { return {data_ + position_, size_ - position_}; }
  bool Empty() const { return position_ >= size_; }

 private:
  const char* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Whether a text can be a line that a person wrote: no control characters
// (line breaks, tabs, NUL, ...).
inline bool IsPlainLine(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 32) return false;
  return true;
}

// Aborts with a message when a property does not hold.
inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace vrk::fuzz
