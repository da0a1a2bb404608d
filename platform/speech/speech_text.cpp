/*
 * Converts between UTF-16 positions in a whole text and the character positions a synthesiser
 * reports. The constructor decodes the text once and keeps the UTF-16 offset of each character;
 * WordSpan later looks a reported word up in those offsets. WordsPerMinute stands apart and scales
 * a speaking rate.
 */
#include "speech_text.h"

#include <algorithm>

namespace vrk::speech {
namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' || c == 0x00A0 ||
         c == 0x2028 || c == 0x2029 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

}  // namespace

SpokenText::SpokenText(std::u16string_view whole, std::size_t from) : base_(from) {
  const std::u16string_view text = whole.substr(std::min(from, whole.size()));
  characters_.reserve(text.size());
  offsets_.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size();) {
    offsets_.push_back(i);
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      characters_.push_back(0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      i += 2;
    } else {
      if (IsHighSurrogate(c) || IsLowSurrogate(c))
        characters_.push_back(0xFFFD);
      else
        characters_.push_back(c == 0 ? U' ' : char32_t(c));
      i += 1;
    }
  }
  // The end has an offset too, so WordSpan may index with a start or end equal to the number of
  // characters.
  offsets_.push_back(text.size());
}

TextSpan SpokenText::WordSpan(int position, int length) const {
  const std::size_t count = characters_.size();
  // Positions of 1 or less mean the first character, and those past the end are held at the end.
  std::size_t start = position > 1 ? std::min<std::size_t>(position - 1, count) : 0;
  std::size_t end = length > 0 ? std::min(count, start + static_cast<std::size_t>(length)) : start;
  while (end > start && IsBlank(characters_[end - 1])) --end;
  if (end == start) {
    // A word without a length of its own: the word at the position, or, at
    // white space, the word before it (the synthesiser reports the further
    // words it reads out of one character, such as a symbol's name, there).
    if (start < count && !IsBlank(characters_[start])) {
      while (end < count && !IsBlank(characters_[end])) ++end;
    } else {
      // In "hi  you" position 4 is the second blank: the search steps back over the blanks to 2,
      // then over the word to 0, and yields "hi".
      std::size_t before = start;
      while (before > 0 && IsBlank(characters_[before - 1])) --before;
      end = before;
      while (before > 0 && !IsBlank(characters_[before - 1])) --before;
      start = before;
      // Only blanks came before, so the next word is taken instead; a text of nothing but blanks
      // gives an empty span at its end.
      if (start == end) {
        while (start < count && IsBlank(characters_[start])) ++start;
        end = start;
        while (end < count && !IsBlank(characters_[end])) ++end;
      }
    }
  }
  // In "hello \U0001F600 world" the word at position 9 starts at character 8, whose offset is 9
  // because the emoji takes two units.
  return {base_ + offsets_[start], offsets_[end] - offsets_[start]};
}

int WordsPerMinute(int rate) {
  rate = std::clamp(rate, kMinimumRate, kMaximumRate);
  // Multiplying before dividing keeps the precision: rate -5 gives 175 + -475 / 10 = 128, and rate
  // 5 below gives 175 + 1375 / 10 = 312.
  if (rate < 0) return kNormalWordsPerMinute + rate * (kNormalWordsPerMinute - kSlowestWordsPerMinute) / -kMinimumRate;
  return kNormalWordsPerMinute + rate * (kFastestWordsPerMinute - kNormalWordsPerMinute) / kMaximumRate;
}

}  // namespace vrk::speech
