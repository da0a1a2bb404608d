/*
 * Captures runs of equal character format from an in-memory edit and checks where each run starts
 * and which run holds a position. Capture drives the edit through its selection: it selects a
 * stretch, asks whether the format is uniform and reads the font. The edit meanwhile counts open
 * updates and selections made, so the tests can also check the cost of a capture and the state it
 * leaves behind.
 */
#include "translator/model/formatting_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrk {
namespace {

// A rich edit of one character format per character, given as letters: the
// same letter is the same format (its font name).
class LetterFormats final : public FormattedSpanSource {
 public:
  explicit LetterFormats(std::string formats) : formats_(std::move(formats)) {}
  void BeginUpdate() override { ++depth_; }
  void EndUpdate() override { --depth_; }
  void Select(int start, int length) override {
    start_ = start;
    length_ = length;
    ++selections_;
  }
  // Compares each selected character with the first one, so an empty selection or one of a single
  // character is consistent. The selection must lie inside formats_.
  bool SelectionConsistent() const override {
    for (int i = start_; i < start_ + length_; ++i)
      if (formats_[static_cast<std::size_t>(i)] != formats_[static_cast<std::size_t>(start_)]) return false;
    return true;
  }
  TFont SelectionAttributes() const override {
    TFont font;
    font.Name = std::string(1, formats_[static_cast<std::size_t>(start_)]);
    font.Style = SelectionConsistent() ? 0 : kFontBold;  // marks a run taken from a mixed selection
    return font;
  }
  int depth_ = 0;
  int start_ = 0;
  int length_ = 0;
  int selections_ = 0;

 private:
  std::string formats_;
};

// The runs as "start:letter" items.
std::string Runs(const TFormatTekstu& runs) {
  std::string out;
  for (int i = 0; i < runs.Count(); ++i) {
    if (!out.empty()) out += " ";
    out += std::to_string(runs.RunStart(i)) + ":" + runs.Run(i)->Name;
    // No expected string holds a "!", so a run whose font was read while the selection was mixed
    // fails its case.
    if (runs.Run(i)->Style != 0) out += "!";
  }
  return out;
}

TEST(FormattingRuns, CapturesTheRunsOfASpan) {
  struct Case {
    const char* formats;
    int start;
    int length;
    const char* runs;
  } cases[] = {
      {"aaaaaaaaaa", 0, 10, "0:a"},
      {"aaabbbbbcc", 0, 10, "0:a 3:b 8:c"},
      {"abababab", 0, 8, "0:a 1:b 2:a 3:b 4:a 5:b 6:a 7:b"},
      {"aaabbbbbcc", 4, 5, "4:b 8:c"},  // a span starting inside a run
      {"aaaaaaaaab", 0, 9, "0:a"},      // the span ends before the change
      {"aaaaaaaaab", 2, 0, ""},
  };
  for (const Case& c : cases) {
    LetterFormats edit(c.formats);
    TFormatTekstu runs;
    runs.Capture(edit, c.start, c.length);
    EXPECT_EQ(Runs(runs), c.runs) << c.formats << " from " << c.start << " for " << c.length;
    // Zero shows that each BeginUpdate was matched by an EndUpdate, also for the span of length 0.
    EXPECT_EQ(edit.depth_, 0) << c.formats;
    EXPECT_EQ(edit.length_, 0) << "the selection is left empty: " << c.formats;
  }
}

TEST(FormattingRuns, ALongRunTakesFewSelections) {
  LetterFormats edit(std::string(5000, 'a') + std::string(3000, 'b'));
  TFormatTekstu runs;
  runs.Capture(edit, 0, 8000);
  EXPECT_EQ(Runs(runs), "0:a 5000:b");
  // Selecting character by character would take about 8000 selections. The limit leaves room for a
  // search in growing or halving steps, which needs a few dozen for two runs.
  EXPECT_LT(edit.selections_, 100);
}

TEST(FormattingRuns, FindsTheRunOfAPosition) {
  LetterFormats edit("aaabbbbbcc");
  TFormatTekstu runs;
  EXPECT_EQ(runs.RunAt(0), -1);
  // The span covers 2 to 9 and gives the runs 2:a, 3:b and 8:c. Positions before 2 have no run,
  // while the last run has no end of its own, so position 100 still belongs to run 2.
  runs.Capture(edit, 2, 8);
  struct Case {
    int position;
    int run;
  } cases[] = {{0, -1}, {1, -1}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {100, 2}};
  for (const Case& c : cases) EXPECT_EQ(runs.RunAt(c.position), c.run) << "position " << c.position;
  EXPECT_EQ(runs.Run(3), nullptr);
  EXPECT_EQ(runs.Run(-1), nullptr);
  ASSERT_NE(runs.Run(2), nullptr);
  EXPECT_EQ(runs.Run(2)->Name, "c");
  runs.Clear();
  EXPECT_EQ(runs.Count(), 0);
  EXPECT_EQ(runs.RunAt(5), -1);
}

}  // namespace
}  // namespace vrk
