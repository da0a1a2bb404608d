// Word positions reported by the synthesiser (1-based characters of the text
// it was given) as spans of the whole UTF-16 text, and the rate scale.
#include "platform/speech/speech_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vrk::speech {
namespace {

struct WordCase {
  const char16_t* text;
  std::size_t from;
  int position;  // as the synthesiser reports it
  int length;
  TextSpan expected;
};

TEST(SpokenText, MapsReportedWordsOntoTheWholeText) {
  const WordCase cases[] = {
      {u"hello world", 0, 7, 5, {6, 5}},
      // Polish letters are one unit each.
      {u"Zażółć gęślą jaźń", 0, 8, 5, {7, 5}},
      {u"Zażółć gęślą jaźń", 0, 14, 4, {13, 4}},
      // A character outside the BMP is one character but two units.
      {u"a \U0001F600 world", 0, 3, 1, {2, 2}},
      {u"a \U0001F600 world", 0, 5, 5, {5, 5}},
      {u"\U0001D11E\U0001D11E x", 0, 4, 1, {5, 1}},
      // Speaking from a position: counted from there, reported in the whole text.
      {u"one two three", 8, 1, 5, {8, 5}},
      {u"\U0001F600 two three", 3, 5, 5, {7, 5}},
      // A word reaching over a blank loses the blank.
      {u"25 cats", 0, 2, 2, {1, 1}},
      // No length: the word at the position.
      {u"say \u201Cquoted\u201D", 0, 6, 0, {5, 7}},
      // At a blank: the word before it (a symbol read out as several words).
      {u"a \U0001F600 world", 0, 4, 1, {2, 2}},
      // Kept inside the text.
      {u"short", 0, 3, 40, {2, 3}},
      {u"short", 0, 99, 2, {0, 5}},
      {u"", 0, 1, 1, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + "/" + std::to_string(c.length) + " from " + std::to_string(c.from));
    EXPECT_EQ(SpokenText(c.text, c.from).WordSpan(c.position, c.length), c.expected);
  }
}

TEST(SpokenText, ReadsEveryUnitAsOneCharacterOfItsOwn) {
  // A lone surrogate and a NUL keep their places, so later positions stay right.
  const std::u16string text{u'a', char16_t(0xD800), u' ', u'\0', u'b', u'c'};
  const SpokenText spoken(text, 0);
  EXPECT_EQ(spoken.Characters(), (std::u32string{U'a', 0xFFFD, U' ', U' ', U'b', U'c'}));
  EXPECT_EQ(spoken.WordSpan(5, 2), (TextSpan{4, 2}));
}

TEST(SpeechRates, MapOntoWordsPerMinuteInOrder) {
  EXPECT_EQ(WordsPerMinute(kMinimumRate), kSlowestWordsPerMinute);
  EXPECT_EQ(WordsPerMinute(0), kNormalWordsPerMinute);
  EXPECT_EQ(WordsPerMinute(kMaximumRate), kFastestWordsPerMinute);
  for (int rate = kMinimumRate; rate < kMaximumRate; ++rate) EXPECT_LT(WordsPerMinute(rate), WordsPerMinute(rate + 1));
  EXPECT_EQ(WordsPerMinute(-50), kSlowestWordsPerMinute);
  EXPECT_EQ(WordsPerMinute(50), kFastestWordsPerMinute);
}

}  // namespace
}  // namespace vrk::speech
