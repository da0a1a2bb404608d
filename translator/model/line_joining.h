// Line joining: text pasted or opened from hard-wrapped sources ends every
// line with a paragraph break; joining removes the breaks that do not end a
// paragraph.
//
// The decision runs over a snapshot of the pane's text (paragraph breaks as
// CR, or CR LF) and gives the edits to make, in text order, together with
// the joined text. So a worker thread can decide while the UI thread keeps
// the editor, and the editor is changed once, in the UI thread, by
// replaying the edits.
//
// A break is kept when
// - the line it ends began (after a break) with an upper-case letter of the
//   language and the next line begins with a letter, a digit, "-" or a soft
//   hyphen;
// - or, after any other line, the line ends with "!", ".", ":" or "?" and
//   the next line begins in the same way;
// - or the line it ends began (after a break) with "-" or a digit and so
//   does the next line (lists);
// - or it is part of an empty line: another break follows it or comes right
//   before it, or the text begins before it or ends after it.
// Spaces around the break do not count. A break that goes becomes one space,
// or nothing when a space is already next to it.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/thread_base.h"

namespace vrk {

// One break that goes: its position and length (1, or 2 for CR LF) in the
// text given, and whether a space takes its place.
struct LineBreakEdit {
  int Position = 0;
  int Length = 1;
  bool Space = false;
  bool operator==(const LineBreakEdit&) const = default;
};

struct JoinedLines {
  std::vector<LineBreakEdit> Edits;  // in text order
  std::u16string Text;               // the text with the edits made
  bool Completed = true;             // false when stopped before the end
};

// Told now and then how far the decision has come (position in the text
// given, out of its length); may be empty.
using LineJoinProgress = std::function<void(int position, int length)>;
// Asked before each break; true stops the run (the edits so far stand).
using LineJoinStop = std::function<bool()>;

// Decides every break of the text for the language's letters.
JoinedLines JoinLines(std::u16string_view text, int language, const LineJoinStop& stop = {},
                      const LineJoinProgress& progress = {});

// A position of the text given, moved by the characters the edits removed
// before it (a position inside a removed break goes to its place).
int MovedPosition(int position, const std::vector<LineBreakEdit>& edits);

// The worker that decides a snapshot; Terminate stops it before its next
// break, and the edits decided so far are its result. Progress goes to the
// UI thread through synchronised calls, a few hundred at most.
class TUsunZnakiThread : public TBaseThread {
 public:
  TUsunZnakiThread(std::u16string text, int language) : text_(std::move(text)), language_(language) {}
  ~TUsunZnakiThread() override;

  // Called in the UI thread with the position reached and the text length.
  LineJoinProgress OnProgress;
  // Valid once the thread has finished.
  const JoinedLines& Result() const { return result_; }

 protected:
  void Execute() override;

 private:
  std::u16string text_;
  int language_;
  JoinedLines result_;
};

}  // namespace vrk
