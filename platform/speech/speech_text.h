// The text a synthesiser is given and the positions it reports back. The
// synthesiser counts characters (code points) from 1 in the text it was
// handed; the programs count UTF-16 units of the whole text from 0.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::speech {

// A stretch of the whole text, in UTF-16 units.
struct TextSpan {
  std::size_t Position = 0;
  std::size_t Length = 0;
  bool operator==(const TextSpan&) const = default;
};

// The part of a UTF-16 text from a position on, as the synthesiser reads it:
// one code point per character (a lone surrogate reads as U+FFFD, a NUL as a
// blank, so that the text neither ends early nor shifts the positions), with
// the UTF-16 offset of every character.
class SpokenText {
 public:
  // `from` is a UTF-16 position of the whole text; a position inside a
  // surrogate pair starts at the pair's second half. It must not lie past
  // the text's end.
  SpokenText(std::u16string_view whole, std::size_t from);

  const std::u32string& Characters() const { return characters_; }

  // The span of the whole text of a word the synthesiser reported at its
  // 1-based character position with its length in characters. The span is
  // kept inside the text and loses its trailing white space; a word reported
  // without a length covers the run of non-blank characters at its position,
  // one reported at white space the word before it.
  TextSpan WordSpan(int position, int length) const;

 private:
  std::size_t base_;
  std::u32string characters_;
  std::vector<std::size_t> offsets_;  // UTF-16 offset (from base_) of each character, and of the end
};

// Speaking rates: -10..10 on the programs' scale, 0 the synthesiser's normal
// rate. The mapping onto words per minute is strictly increasing: -10 is the
// slowest rate the synthesiser takes, 10 the fastest.
inline constexpr int kMinimumRate = -10;
inline constexpr int kMaximumRate = 10;
inline constexpr int kSlowestWordsPerMinute = 80;
inline constexpr int kNormalWordsPerMinute = 175;
inline constexpr int kFastestWordsPerMinute = 450;
// The words per minute of a rate (clamped to -10..10).
int WordsPerMinute(int rate);

}  // namespace vrk::speech
