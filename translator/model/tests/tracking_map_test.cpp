/*
 * Builds small TSledzOkno maps and checks position lookups, shifting after an edit, replacing one
 * sentence's words, and the binary stream form. Sentence ranges are absolute in the text while
 * word ranges count from their sentence's start, so moving a sentence leaves its word ranges
 * alone. A sentence that shrinks to nothing stays in the list with the range -1..-1, which keeps
 * the indexes of the others stable. Most edit checks compare one-line pictures made by Describe;
 * the stream checks compare the bytes from Saved.
 */
#include "translator/model/tracking_map.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// The default texts are not empty, so a "*" in Describe can only come from an operation that
// cleared them.
TSledzSlowo Word(int start, int end, int counterpart = 0, std::string headword = "w", std::string source = "s") {
  TSledzSlowo word;
  word.Start = start;
  word.End = end;
  word.Counterpart = counterpart;
  word.Headword = std::move(headword);
  word.SourceText = std::move(source);
  return word;
}

// Three sentences: 0 at 0..10 and 1 at 10..20 touch, 2 at 25..31 after a gap.
// Words are relative to their sentence.
TSledzOkno ThreeSentences() {
  TSledzOkno map;
  map.AddSentence(0, 10, {Word(0, 3), Word(4, 9)});
  map.AddSentence(10, 20, {Word(1, 4), Word(5, 9)});
  map.AddSentence(25, 31, {Word(0, 6)});
  // Must be set before any edit: AdjustForEdit and ReplaceSentenceWords are given only the new
  // length and get the size of the change from the stored one.
  map.SetTextLength(31);
  return map;
}

// The map in one line: the length, then per sentence its index, range and
// word ranges ("*" after a word that lost its texts).
std::string Describe(const TSledzOkno& map) {
  std::string out = "len=" + std::to_string(map.TextLength());
  for (const TSledzZdanie& sentence : map.Sentences()) {
    out += " " + std::to_string(sentence.Index) + ":" + std::to_string(sentence.Start) + "-" +
           std::to_string(sentence.End) + "{";
    for (std::size_t i = 0; i < sentence.Words.size(); ++i) {
      const TSledzSlowo& word = sentence.Words[i];
      if (i > 0) out += ",";
      out += std::to_string(word.Start) + "-" + std::to_string(word.End);
      if (word.Headword.empty() && word.SourceText.empty()) out += "*";
    }
    out += "}";
  }
  return out;
}

TEST(TrackingMap, AddSentenceNumbersAfterTheLastIndex) {
  TSledzOkno map;
  EXPECT_EQ(map.AddSentence(0, 5, {}).Index, 0);
  // AddSentence returns a reference into the map, so the index can be overwritten in place; the
  // next sentence then continues from 7 with 8.
  map.AddSentence(5, 9, {}).Index = 7;
  EXPECT_EQ(map.AddSentence(9, 12, {}).Index, 8);
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_EQ(map.TextLength(), 0);
  EXPECT_EQ(map.AddSentence(0, 1, {}).Index, 0);
}

TEST(TrackingMap, LooksUpSentencesAndWordsAtPositions) {
  const TSledzOkno map = ThreeSentences();
  // A sentence includes its start but not its end, while a word includes both. Position 3 is
  // offset 3 in sentence 0 and still finds the word 0..3, but position 20 is no longer in sentence
  // 1.
  struct Case {
    int position;
    int sentence;  // the index found, -1 for the empty sentence
    int wordStart;  // the relative start of the word found, -1 for the empty word
  } cases[] = {
      {-1, -1, -1},
      {0, 0, 0},
      {3, 0, 0},   // a word's end is still the word
      {4, 0, 4},
      {9, 0, 4},
      {10, 1, -1},  // the end of sentence 0 is the start of sentence 1; no word at offset 0 there
      {11, 1, 1},
      {19, 1, 5},   // offset 9, the second word's end
      {20, -1, -1}, // the end of sentence 1 with a gap after it
      {22, -1, -1}, // inside the gap
      {25, 2, 0},
      {30, 2, 0},
      {31, -1, -1},
      {40, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(map.SentenceAt(c.position).Index, c.sentence) << "position " << c.position;
    EXPECT_EQ(map.WordAt(c.position).Start, c.wordStart) << "position " << c.position;
  }
  // A miss returns the one shared empty sentence, compared here by address. Its fields are -1, so
  // callers can test the result without a null check.
  EXPECT_EQ(&map.SentenceAt(22), &TSledzOkno::EmptySentence());
  EXPECT_EQ(map.SentenceAt(22).Start, -1);
  EXPECT_EQ(map.WordAt(22).Counterpart, -1);
}

TEST(TrackingMap, FindsSentencesByIndexAndWordsByOrdinal) {
  TSledzOkno map;
  map.AddSentence(0, 5, {Word(0, 1), Word(2, 3)});
  // Index 3 leaves 1 and 2 unused, so a lookup by place in the list would give different answers
  // from a lookup by index.
  map.AddSentence(5, 9, {Word(0, 4)}).Index = 3;
  EXPECT_EQ(map.SentenceByIndex(0).Start, 0);
  EXPECT_EQ(map.SentenceByIndex(3).Start, 5);
  EXPECT_EQ(map.SentenceByIndex(2).Index, -1);  // the first one not below 2 is 3: not a match
  EXPECT_EQ(map.SentenceByIndex(4).Index, -1);
  EXPECT_EQ(map.SentenceByIndex(-1).Index, -1);

  // Ordinals run on through all sentences. The first has two words, so ordinal 2 is the first word
  // of the sentence with index 3, and its range is still relative to that sentence.
  struct Case {
    int ordinal;
    int start;
    int end;
  } ordinals[] = {{0, 0, 1}, {1, 2, 3}, {2, 0, 4}, {3, -1, -1}, {-1, -1, -1}};
  for (const Case& c : ordinals) {
    EXPECT_EQ(map.WordByOrdinal(c.ordinal).Start, c.start) << "ordinal " << c.ordinal;
    EXPECT_EQ(map.WordByOrdinal(c.ordinal).End, c.end) << "ordinal " << c.ordinal;
  }
  // The first argument is the sentence's index, not its place in the list; an unused index or a
  // word number past the end gives the empty word.
  EXPECT_EQ(map.WordOfSentence(0, 1).Start, 2);
  EXPECT_EQ(map.WordOfSentence(3, 0).End, 4);
  EXPECT_EQ(map.WordOfSentence(3, 1).Start, -1);
  EXPECT_EQ(map.WordOfSentence(1, 0).Start, -1);

  const TSledzZdanie& first = map.SentenceByIndex(0);
  EXPECT_EQ(CountWords(first, first.Words[0]), 1);
  EXPECT_EQ(CountWords(first, first.Words[1]), 0);
  EXPECT_EQ(CountWords(first, TSledzOkno::EmptyWord()), 0);
}

TEST(TrackingMap, AdjustsForInsertionsAndDeletions) {
  // The caret is where it stands after the edit. With 31 as the old length, growth means the new
  // text ends at the caret: caret 2 and length 32 insert one character at 1. Shrinking means the
  // removed text began at the caret: caret 4 and length 26 remove 4..9.
  struct Case {
    const char* what;
    int caret;
    int newLength;
    const char* expected;
  } cases[] = {
      {"no change of length", 5, 31, "len=31 0:0-10{0-3,4-9} 1:10-20{1-4,5-9} 2:25-31{0-6}"},
      {"one character typed inside a word", 2, 32, "len=32 0:0-11{0-4,5-10} 1:11-21{1-4,5-9} 2:26-32{0-6}"},
      {"typed at the end of sentence 0", 11, 32, "len=32 0:0-11{0-3,4-9} 1:10-21{2-5,6-10} 2:26-32{0-6}"},
      {"three typed in the gap", 25, 34, "len=34 0:0-10{0-3,4-9} 1:10-20{1-4,5-9} 2:28-34{0-6}"},
      {"typed before everything", 2, 33, "len=33 0:0-12{2-5,6-11} 1:12-22{1-4,5-9} 2:27-33{0-6}"},
      {"a character deleted inside a word", 1, 30, "len=30 0:0-9{0-2,3-8} 1:9-19{1-4,5-9} 2:24-30{0-6}"},
      {"a whole word deleted", 4, 26, "len=26 0:0-5{0-3,4-4*} 1:5-15{1-4,5-9} 2:20-26{0-6}"},
      {"sentence 1 deleted whole", 10, 21, "len=21 0:0-10{0-3,4-9} 1:-1--1{} 2:15-21{0-6}"},
      {"the gap and the start of sentence 2 deleted", 20, 24, "len=24 0:0-10{0-3,4-9} 1:10-20{1-4,5-9} 2:20-24{0-4}"},
      {"from inside sentence 0 into sentence 1", 6, 19,
       "len=19 0:0-6{0-3,4-6} 1:6-8{0-0*,0-1} 2:13-19{0-6}"},
  };
  for (const Case& c : cases) {
    TSledzOkno map = ThreeSentences();
    // In the last case 12 characters go, 6..18. Sentence 0 keeps 0..6 and its second word is cut
    // to 4..6. Sentence 1 keeps two characters and becomes 6..8. Its first word, at 11..14, lay
    // wholly inside the cut, so it is empty and loses its texts; of the second, at 15..19, one
    // character remains as 0..1.
    map.AdjustForEdit(c.caret, c.newLength);
    EXPECT_EQ(Describe(map), c.expected) << c.what;
  }
}

TEST(TrackingMap, ReplacesTheWordsOfOneSentenceAndMovesTheRest) {
  TSledzOkno map = ThreeSentences();
  // The sentence's new length comes from the text length, not from the words: 35 - 31 adds 4, so
  // 10..20 becomes 10..24 and sentence 2 moves from 25 to 29.
  map.ReplaceSentenceWords(1, 35, {Word(0, 2), Word(3, 8), Word(9, 13)});
  EXPECT_EQ(Describe(map), "len=35 0:0-10{0-3,4-9} 1:10-24{0-2,3-8,9-13} 2:29-35{0-6}");

  map.ReplaceSentenceWords(1, 21, {});  // shrinks to nothing: dropped
  EXPECT_EQ(Describe(map), "len=21 0:0-10{0-3,4-9} 1:-1--1{} 2:15-21{0-6}");

  map.ReplaceSentenceWords(0, 23, {Word(0, 12)});  // the dropped sentence stays dropped
  EXPECT_EQ(Describe(map), "len=23 0:0-12{0-12} 1:-1--1{} 2:17-23{0-6}");

  // Even the text length stays at 23 when the index is unknown.
  map.ReplaceSentenceWords(9, 50, {Word(0, 1)});  // no sentence 9: nothing at all
  EXPECT_EQ(Describe(map), "len=23 0:0-12{0-12} 1:-1--1{} 2:17-23{0-6}");
}

std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (char c : bytes) {
    // Without the cast a negative char would be widened with its sign and print as more than two
    // digits. The buffer holds exactly two digits, the blank and the closing zero.
    std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

std::string Saved(const TSledzOkno& map) {
  std::ostringstream out;
  map.SaveToStream(out);
  return out.str();
}

TEST(TrackingMapStream, WritesTheStreamForm) {
  TSledzOkno empty;
  // 258 is 0x0102, so the bytes 02 01 show the low byte first. The fifth byte ends the list of
  // sentences.
  empty.SetTextLength(258);
  EXPECT_EQ(Hex(Saved(empty)), "02 01 00 00 00");

  TSledzOkno map;
  TSledzSlowo word = Word(1, 2, 3, std::string("ł"_w), "ab");
  // Number is stored first and Voice last of the ten 32-bit features, so these two values pin both
  // ends of the block; -1 is written as FF FF FF FF.
  word.Features.Number = 2;
  word.Features.Voice = -1;
  word.Flag = 0xAB;
  map.AddSentence(4, 5, {word}).Index = 6;
  map.SetTextLength(7);
  EXPECT_EQ(Hex(Saved(map)),
            "07 00 00 00 "                                  // length
            "01 04 00 00 00 05 00 00 00 06 00 00 00 "       // sentence: start, end, index
            "01 01 00 00 00 02 00 00 00 03 00 00 00 "       // word: start, end, counterpart
            "01 00 00 00 B3 02 00 00 00 61 62 "             // headword, source text
            "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF "  // the ten features
            "AB 00 00");                                    // flag, end of words, end of sentences
}

// Makes values that a careless load would lose: flags from 200 to 205, which need an unsigned
// byte, negative and zero features, and the sentence indexes 0 and 2 with a gap between them.
TSledzOkno TwoSentencesOfThreeWords() {
  TSledzOkno map;
  for (int s = 0; s < 2; ++s) {
    std::vector<TSledzSlowo> words;
    for (int w = 0; w < 3; ++w) {
      TSledzSlowo word = Word(w * 5, w * 5 + 4, 2 - w, "kot"_w.data() + std::to_string(w), std::string("żółw"_w));
      const std::array<std::int32_t, kFeatureValueCount> values{s + 1, w + 1, 3, 0, 5, 27, -6, 7, 8, 9 - s};
      word.Features = FeaturesFromValues(values);
      word.Flag = static_cast<std::uint8_t>(200 + s * 3 + w);
      words.push_back(word);
    }
    map.AddSentence(s * 20, s * 20 + 15, std::move(words)).Index = s * 2;
  }
  map.SetTextLength(35);
  return map;
}

TEST(TrackingMapStream, RoundTripsByteForByte) {
  const TSledzOkno map = TwoSentencesOfThreeWords();
  const std::string bytes = Saved(map);
  TSledzOkno read;
  // The target already holds a sentence, so the comparison fails if loading appends instead of
  // replacing.
  read.AddSentence(0, 1, {Word(0, 1)});
  std::istringstream in(bytes);
  ASSERT_TRUE(read.LoadFromStream(in));
  EXPECT_EQ(read, map);
  EXPECT_EQ(read.SentenceByIndex(2).Start, 20);  // the stored index, not the numbering
  EXPECT_EQ(Saved(read), bytes);
}

TEST(TrackingMapStream, RefusesACutOrDamagedStreamAndKeepsTheMap) {
  const std::string bytes = Saved(TwoSentencesOfThreeWords());
  const TSledzOkno before = ThreeSentences();
  // Tries every shorter length, down to an empty stream and up to one that lacks just the final
  // end marker. The map must stay as it was each time, so a load may change it only after the
  // whole stream has been read.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TSledzOkno map = ThreeSentences();
    std::istringstream in(bytes.substr(0, n));
    EXPECT_FALSE(map.LoadFromStream(in)) << "cut at " << n;
    EXPECT_EQ(map, before) << "cut at " << n;
  }
  std::string badMarker = bytes;
  // Bytes 0 to 3 are the text length. A marker is 1 before an entry and 0 at the end of a list; 2
  // is refused.
  badMarker[4] = 2;  // the first sentence's marker
  TSledzOkno map = ThreeSentences();
  std::istringstream in(badMarker);
  EXPECT_FALSE(map.LoadFromStream(in));
  EXPECT_EQ(map, before);

  std::string hugeText = bytes;
  // The offset skips the text length (4), the sentence's marker and three numbers (13) and the
  // same for the word (13). The bytes FF FF FF 7F read as 2147483647, far more than the stream
  // holds, and the load has to report failure.
  hugeText[4 + 13 + 13] = '\xFF';  // the first headword's length becomes about 2^31
  hugeText[4 + 13 + 13 + 1] = '\xFF';
  hugeText[4 + 13 + 13 + 2] = '\xFF';
  hugeText[4 + 13 + 13 + 3] = '\x7F';
  std::istringstream huge(hugeText);
  EXPECT_FALSE(map.LoadFromStream(huge));
}

}  // namespace
}  // namespace vrk
