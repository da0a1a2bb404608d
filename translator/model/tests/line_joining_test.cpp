/*
 * Joins the lines of a text by turning breaks into spaces and checks which breaks survive, judged
 * by the characters around them. The join also returns its edits, through which a position in the
 * old text is carried to the new one. The later tests cover the two callbacks, one that stops the
 * join and one that is told its progress, and then the worker thread that runs the same join and
 * holds its result.
 */
#include "translator/model/line_joining.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

// The tables are written in UTF-8 but JoinLines works on UTF-16, so positions and lengths are
// counted in UTF-16 units.
std::u16string W(const std::string& utf8) { return Utf8ToUtf16(utf8); }
std::string U(const std::u16string& text) { return Utf16ToUtf8(text); }

// Each rule of the join, on texts whose breaks are CR (or CR LF).
TEST(LineJoining, Rules) {
  // In the list case "x" joins "- one", but "- one", "- two" and "3 three" keep the breaks between
  // them, as both neighbours begin with a dash or digit; "3 three" then joins "four". A line of a
  // capital keeps the break after it, not the one before it: "x" joins "Abc def", which stays
  // apart from "ghi".
  struct Case {
    const char* what;
    // Strings with a length of their own rather than C strings, because the last case holds a zero
    // byte that would cut the text short.
    std::string text;
    std::string joined;
  } cases[] = {
      {"a full stop before a line of a letter keeps the break", "one end.\rnext line", "one end.\rnext line"},
      {"every sentence mark counts", "a!\rb\rc?\rd\re:\rf", "a!\rb c?\rd e:\rf"},
      {"lower-case lines join with one space", "a line of words\rgoing on here", "a line of words going on here"},
      {"a space before the break: no second space", "words \rgoing on", "words going on"},
      {"a space after the break: no second space", "words\r  going on", "words  going on"},
      {"spaces after the mark do not hide it", "end.   \rnext", "end.   \rnext"},
      {"a sentence mark before a line that begins with a mark joins", "end.\r(next)", "end. (next)"},
      {"an empty line: both breaks kept", "first part\r\rsecond part", "first part\r\rsecond part"},
      {"three breaks in a row", "a\r\r\rb", "a\r\r\rb"},
      {"a break ending the text is kept", "some words\r", "some words\r"},
      {"a break beginning the text is kept", "\rsome words", "\rsome words"},
      {"a list of dashes and digits keeps its breaks", "x\r- one\r- two\r3 three\rfour", "x - one\r- two\r3 three four"},
      {"a line of a capital keeps its break before a letter, digit or hyphen",
       "x\rAbc def\rghi\rJkl\r1 mno\rPqr\r-st\rUvw\r(x", "x Abc def\rghi Jkl\r1 mno Pqr\r-st Uvw (x"},
      {"the first line has no line before it", "Abc def\rghi", "Abc def ghi"},
      {"Polish letters of the language", "x\rŚwit\rżółw", "x Świt\rżółw"},
      {"a soft hyphen begins a line as a letter does", "x\rAb\r\u00ADcd", "x Ab\r\u00ADcd"},
      {"CR LF is one break", "ab\r\ncd.\r\nef", "ab cd.\r\nef"},
      {"no break: nothing changes", "one line only", "one line only"},
      {"a lone line feed is no break", "ab\ncd", "ab\ncd"},
      {"text that is not text is read as text", std::string("a\0\x01\r\x02\xEF\xBF\xBF", 8),
       std::string("a\0\x01 \x02\xEF\xBF\xBF", 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The language decides what counts as a letter and as a capital: the case of "Świt" keeps its
    // break only if Ś is a capital and ż a letter.
    const JoinedLines joined = JoinLines(W(c.text), kLangPolish);
    EXPECT_EQ(U(joined.Text), c.joined);
    EXPECT_TRUE(joined.Completed);
  }
}

// The edits replay the join: the positions are those of the text given.
TEST(LineJoining, EditsAndMovedPositions) {
  const std::u16string text = u"ab\r\ncd \ref.\rgh\rij";
  const JoinedLines joined = JoinLines(text, kLangEnglish);
  EXPECT_EQ(joined.Text, u"ab cd ef.\rgh ij");
  // Each edit gives the position of the break, its length and whether a space takes its place. CR
  // LF at 2 is two units replaced by one space; the CR at 7 follows a space and is just removed;
  // the CR at 14 becomes a space. The break at 11 follows a full stop, so it has no edit.
  const std::vector<LineBreakEdit> edits = {{2, 2, true}, {7, 1, false}, {14, 1, true}};
  EXPECT_EQ(joined.Edits, edits);

  struct Moved {
    int position;
    int moved;
  } moved[] = {{0, 0}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {7, 6}, {8, 6}, {12, 10}, {14, 12}, {15, 13}, {17, 15}};
  // Each edit passed shifts what follows by its length less the space put in. Position 8 loses one
  // unit to the CR LF and one to the removed CR, giving 6; the edit at 14 swaps one unit for one,
  // so 17 becomes 15. Position 3, inside the CR LF, lands after the space.
  for (const Moved& m : moved) EXPECT_EQ(MovedPosition(m.position, joined.Edits), m.moved) << m.position;
  // The moved positions find the same text in the joined one.
  EXPECT_EQ(joined.Text.substr(MovedPosition(4, joined.Edits), 2), u"cd");
  EXPECT_EQ(joined.Text.substr(MovedPosition(12, joined.Edits), 2), u"gh");
}

// A stop before the end: the breaks decided stay joined, the rest is as it
// was; progress is told now and then and never past the text.
TEST(LineJoining, StopAndProgress) {
  std::u16string text;
  for (int i = 0; i < 100; ++i) text += u"some words\r";
  int asked = 0;
  std::vector<int> told;
  // The stop function says yes from its eleventh call on. Ten edits therefore mean that it is
  // asked once for each break, before that break is joined.
  const JoinedLines stopped = JoinLines(
      text, kLangEnglish, [&asked] { return ++asked > 10; },
      [&told](int position, int length) {
        EXPECT_EQ(length, 1100);
        told.push_back(position);
      });
  EXPECT_FALSE(stopped.Completed);
  EXPECT_EQ(stopped.Edits.size(), 10U);
  // Each break joined here is one CR replaced by one space, so the length stays 1100 however many
  // are done.
  EXPECT_EQ(stopped.Text.size(), text.size());
  EXPECT_TRUE(stopped.Text.starts_with(u"some words some words"));
  EXPECT_TRUE(stopped.Text.ends_with(u"some words\rsome words\r"));
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.front(), 0);
  EXPECT_LT(told.back(), 1100);

  told.clear();
  const JoinedLines all = JoinLines(text, kLangEnglish, {}, [&told](int position, int) { told.push_back(position); });
  EXPECT_TRUE(all.Completed);
  // One less than the hundred breaks, because the break that ends the text is kept.
  EXPECT_EQ(all.Edits.size(), 99U);
  EXPECT_EQ(told.back(), 1100);
  // Far fewer reports than the 1100 positions, so that telling the progress does not slow the
  // join.
  EXPECT_LE(told.size(), 300U);
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
}

// The worker: its result and its progress through the synchroniser (here:
// the calling thread); Terminate before the start leaves the text as it is.
TEST(LineJoining, Thread) {
  TUsunZnakiThread thread(u"one\rtwo", kLangEnglish);
  // Starts at -1 so that a run without any report cannot pass for one. The last report must be 7,
  // the length of the text given.
  int lastProgress = -1;
  thread.OnProgress = [&lastProgress](int position, int) { lastProgress = position; };
  thread.Start();
  thread.WaitFor();
  EXPECT_EQ(thread.Result().Text, u"one two");
  EXPECT_EQ(lastProgress, 7);

  TUsunZnakiThread stopped(u"one\rtwo", kLangEnglish);
  stopped.Terminate();
  stopped.Start();
  stopped.WaitFor();
  EXPECT_FALSE(stopped.Result().Completed);
  EXPECT_EQ(stopped.Result().Text, u"one\rtwo");
}

}  // namespace
}  // namespace vrk
