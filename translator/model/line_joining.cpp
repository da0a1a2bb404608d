/*
 * Decides which CR or CR LF breaks of a text snapshot stay, building the joined text and the list
 * of edits in one left-to-right pass. What precedes a break is read from the output built so far,
 * what follows it from the input, and two flags carry how a line began to the decision at its end.
 * MovedPosition then maps old positions through the edits. The thread class runs the same pass in
 * a worker and stops it through its terminated flag.
 */
#include "line_joining.h"

#include <algorithm>

#include "engine/foundations/character_tests.h"
#include "engine/foundations/code_pages.h"

namespace vrk {

namespace {

constexpr char16_t kBreak = u'\r';
constexpr char16_t kLineFeed = u'\n';
constexpr char16_t kSoftHyphen = u'\u00AD';
// How much of the text on either side of a break is looked at.
constexpr std::size_t kContext = 10;
// Progress is told about this many times over a run.
constexpr std::size_t kProgressSteps = 256;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsDashOrDigit(char16_t c) { return c == u'-' || IsDigit(c); }

class BreakContext {
 public:
  explicit BreakContext(int language) : language_(language) {}

  bool IsLetter(char16_t c) const { return c != kBreak && IsLetterOf(WideCharToEngine(c, language_), language_); }
  bool IsUpper(char16_t c) const { return c != kBreak && IsUpperLetterOf(WideCharToEngine(c, language_), language_); }
  // A letter of the language, a digit, "-" or a soft hyphen.
  bool StartsLine(char16_t c) const { return IsLetter(c) || IsDigit(c) || c == u'-' || c == kSoftHyphen; }

 private:
  int language_;
};

std::u16string_view TrimmedStart(std::u16string_view s) {
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  return s;
}

std::u16string_view TrimmedEnd(std::u16string_view s) {
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  return s;
}

bool EndsSentence(std::u16string_view s) {
  return !s.empty() && (s.back() == u'!' || s.back() == u'.' || s.back() == u':' || s.back() == u'?');
}

}  // namespace

JoinedLines JoinLines(std::u16string_view text, int language, const LineJoinStop& stop,
                      const LineJoinProgress& progress) {
  const BreakContext letters(language);
  const std::size_t length = text.size();
  const std::size_t progressStep = std::max<std::size_t>(1, length / kProgressSteps);
  std::size_t nextProgress = 0;
  const auto tell = [&](std::size_t position) {
    if (progress && position >= nextProgress) {
      progress(static_cast<int>(position), static_cast<int>(length));
      nextProgress = position + progressStep;
    }
  };

  JoinedLines joined;
  std::u16string& out = joined.Text;
  // The output never outgrows the input, because a break is either copied or shrinks to at most
  // one space.
  out.reserve(length);
  // What the line that began after the last break began with.
  bool previousLineUpper = false;
  bool previousLineDashOrDigit = false;
  std::size_t from = 0;
  tell(0);
  while (true) {
    if (stop && stop()) {
      joined.Completed = false;
      break;
    }
    const std::size_t b = text.find(kBreak, from);
    if (b == std::u16string_view::npos) break;
    out.append(text.substr(from, b - from));
    const std::size_t breakLength = b + 1 < length && text[b + 1] == kLineFeed ? 2 : 1;
    const std::size_t next = b + breakLength;
    // Read from the output, so a space put in for an earlier break counts. The view points into
    // out and must be used before out changes below.
    const std::u16string_view before =
        std::u16string_view(out).substr(out.size() - std::min(out.size(), kContext));
    const std::u16string_view after = text.substr(next, kContext);
    const std::u16string_view beforeTrimmed = TrimmedEnd(before);
    const std::u16string_view afterTrimmed = TrimmedStart(after);
    // Zero means that the context after the break holds nothing but spaces, or nothing at all.
    const char16_t first = afterTrimmed.empty() ? char16_t{0} : afterTrimmed.front();
    tell(b);

    bool keep = false;
    if (previousLineUpper || EndsSentence(beforeTrimmed)) keep = letters.StartsLine(first);
    if (!keep && previousLineDashOrDigit) keep = IsDashOrDigit(first);
    // An empty line: a break right before or after, or an end of the text.
    if (!keep) {
      const bool breakBefore = out.empty() || out.back() == kBreak || out.back() == kLineFeed;
      keep = next == length || text[next] == kBreak || breakBefore;
    }

    if (keep) {
      out.append(text.substr(b, breakLength));
    } else {
      // For "ab", CR LF, "cd" no space is adjacent, so the edit is {2, 2, true} and the output "ab
      // cd".
      const bool space = !(before.ends_with(u' ') || after.starts_with(u' '));
      if (space) out.push_back(u' ');
      joined.Edits.push_back({static_cast<int>(b), static_cast<int>(breakLength), space});
    }
    // Updated after removed breaks too, since the flags describe lines of the input, not of the
    // output.
    previousLineDashOrDigit = IsDashOrDigit(first);
    previousLineUpper = letters.IsUpper(first);
    from = next;
  }
  // After a stop this copies the undecided rest unchanged, so Text still matches Edits.
  out.append(text.substr(std::min(from, length)));
  if (joined.Completed && progress) progress(static_cast<int>(length), static_cast<int>(length));
  return joined;
}

// Needs the edits in ascending order, as the loop ends at the first one not before the position.
// With the edit {2, 2, true}, position 4 becomes 3; without the space it becomes 2.
int MovedPosition(int position, const std::vector<LineBreakEdit>& edits) {
  int removed = 0;
  for (const LineBreakEdit& e : edits) {
    if (e.Position >= position) break;
    const int kept = e.Space ? 1 : 0;
    if (position < e.Position + e.Length) return e.Position - removed + std::min(position - e.Position, kept);
    removed += e.Length - kept;
  }
  return position - removed;
}

// Waits here, while the members that Execute uses still exist.
TUsunZnakiThread::~TUsunZnakiThread() {
  Terminate();
  WaitFor();
}

// The result is assigned only when JoinLines returns, so nothing partial can be read from it
// earlier.
void TUsunZnakiThread::Execute() {
  result_ = JoinLines(
      text_, language_, [this] { return Terminated(); },
      [this](int position, int length) {
        if (OnProgress) Synchronize([&] { OnProgress(position, length); });
      });
}

}  // namespace vrk
