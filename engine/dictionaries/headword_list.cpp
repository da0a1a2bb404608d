/*
 * Keeps the lines of a dictionary in one text buffer, cleans headwords out of them, searches them
 * by halving, and loads and saves them. A load fills a separate HeadwordLines and swaps it in
 * under the lock; a save copies the lines out under the lock and writes the file without it. The
 * version number of the lines ties things together: Find drops its cached headwords when it
 * changes, and UnchangedSinceFile compares it with the one noted at the last load or save. Lock
 * must be re-entrant, since methods holding it call others that take it again.
 */
#include "headword_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/headword_collation.h"
#include "engine/foundations/text_scanning.h"
#include "line_codec.h"

namespace vrk {

namespace fs = std::filesystem;

namespace {

// A file time as a day count from 1899-12-30 (the classic date-time).
double ToDayCount(fs::file_time_type t) {
  using namespace std::chrono;
  // The epoch of the file clock is not fixed by the standard, so the time is first converted to
  // system time, which counts from 1970. Noon UTC on 1970-01-01 gives 43200 seconds and so
  // 25569.5.
  const auto sys = file_clock::to_sys(t);
  const double seconds = duration<double>(sys.time_since_epoch()).count();
  constexpr double kEpochOffsetDays = 25569.0;  // 1899-12-30 to 1970-01-01
  return kEpochOffsetDays + seconds / 86400.0;
}

// DisplayConvert has an effect for these languages alone. CleanHeadword and CleanHeadwordView both
// ask here, so that they agree on which lines are converted.
bool IsDisplayConvertedLanguage(int language) {
  return language == 2 || language == 4 || language == 8 || language == 9 || language == 12;
}

bool ValidIndex(int index, std::size_t count) { return InRange(index, 0, static_cast<std::int64_t>(count) - 1); }

// Reads a whole file; false on any failure.
bool ReadWholeFile(const std::string& fileName, std::string& contents) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(fileName.c_str(), "rb"), &std::fclose);
  if (!f) return false;
  contents.clear();
  struct stat st {};
  // The size only serves to reserve room; the loop below reads until the data ends, even if the
  // file has grown or fstat failed.
  if (::fstat(::fileno(f.get()), &st) == 0 && st.st_size > 0) contents.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    // Straight into the contents while the reserved room lasts.
    const std::size_t room = contents.capacity() - contents.size();
    if (room > 0) {
      const std::size_t old = contents.size();
      // Stays within the capacity, so nothing is reallocated; the second resize cuts the string
      // back to what was read.
      contents.resize(old + room);
      const std::size_t n = std::fread(contents.data() + old, 1, room, f.get());
      contents.resize(old + n);
      if (n < room) break;
    } else {
      // Reached when the room is used up exactly. A file that just filled it gives 0 bytes here,
      // which ends the loop.
      const std::size_t n = std::fread(buffer, 1, sizeof buffer, f.get());
      contents.append(buffer, n);
      if (n < sizeof buffer) break;
    }
  }
  // A short read means either the end of the file or an error, and only ferror tells them apart.
  return std::ferror(f.get()) == 0;
}

// Writes all of `data` to a descriptor.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // A write may take just part of the data, so the loop drops what was taken and goes on; one
    // interrupted by a signal is repeated.
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Creates a new file in the folder of `fileName` (permissions as for any new
// file); returns its descriptor and name, or -1.
int CreateTemporaryBeside(const std::string& fileName, std::string& tmp) {
  // Shared by all threads, so two saves at once in one process get different names; the process
  // number keeps processes apart.
  static std::atomic<unsigned> counter{0};
  const fs::path target(fileName);
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path name = target;
    // The same folder keeps the later rename within one file system. For "a/words.txt", process 77
    // and counter 0 the name is "a/.words.txt.tmp77-0".
    name.replace_filename("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                          std::to_string(counter++));
    tmp = name.string();
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already in use, such as a leftover file, is worth another try; other errors go
    // back at once as -1.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

// A line ends at a line feed, a carriage return or the pair of them, which counts once.
// "a\r\nb\n\nc" gives "a", "b", "" and "c"; a break at the very end adds no empty line.
std::vector<std::string> SplitFileLines(std::string_view contents) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::size_t n = contents.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = contents[i];
    if (c != '\n' && c != '\r') continue;
    lines.emplace_back(contents.substr(start, i - start));
    if (c == '\r' && i + 1 < n && contents[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) lines.emplace_back(contents.substr(start));
  return lines;
}

// Takes over the whole file text as the buffer and records only where each line starts and how
// long it is. The references are built before any member changes, so an exception on the way
// leaves the old lines in place.
void HeadwordLines::AssignContents(std::string contents) {
  std::vector<Ref> refs;
  const std::size_t n = contents.size();
  if (n > UINT32_MAX) throw std::length_error("dictionary file too large");
  const char* data = contents.data();
  auto add = [&](std::size_t start, std::size_t end) {
    refs.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start)});
  };
  std::size_t start = 0;
  if (std::memchr(data, '\r', n) == nullptr) {
    // Line feeds only, the usual case: found with memchr.
    while (start < n) {
      const void* lf = std::memchr(data + start, '\n', n - start);
      // Without a further line feed the line runs to the end, and start then passes n and stops
      // the loop. "a\nb" gives offset 0 and offset 2, each of length 1.
      const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : n;
      add(start, end);
      start = end + 1;
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const char c = data[i];
      if (c != '\n' && c != '\r') continue;
      add(start, i);
      if (c == '\r' && i + 1 < n && data[i + 1] == '\n') ++i;
      start = i + 1;
    }
    if (start < n) add(start, n);
  }
  arena_ = std::move(contents);
  refs_ = std::move(refs);
  prepared_ = 0;
  Changed();
  // Counts line text only. The line breaks stay in the buffer as unused bytes until Compact drops
  // them.
  liveBytes_ = 0;
  for (const Ref& ref : refs_) liveBytes_ += ref.length;
}

// Appends the bytes of a line to the buffer and returns their place, but leaves refs_ to the
// caller. Callers that replace a line must take its old length off liveBytes_ themselves.
HeadwordLines::Ref HeadwordLines::Store(std::string_view line) {
  if (line.size() > UINT32_MAX) throw std::length_error("dictionary line too long");
  // A view into the buffer itself is copied out before the buffer may move.
  const bool inside = !line.empty() && line.data() >= arena_.data() && line.data() < arena_.data() + arena_.size();
  // Both Compact and a growing append can move the buffer and leave the view dangling. The copy
  // lies outside the buffer, so the second call does not come here again.
  if (inside) {
    const std::string copy(line);
    return Store(copy);
  }
  // Compacts once more than half of the buffer plus a margin is unused: with 10,000 live bytes,
  // above 24,096. It is also tried when the 32-bit offsets would run out, before giving up. It
  // must come before the new offset is taken.
  if (arena_.size() > 2 * liveBytes_ + 4096 || arena_.size() + line.size() > UINT32_MAX) Compact();
  if (arena_.size() + line.size() > UINT32_MAX) throw std::length_error("dictionary lines too large");
  const Ref ref{static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(line.size())};
  arena_.append(line);
  liveBytes_ += line.size();
  return ref;
}

void HeadwordLines::Compact() {
  std::string arena;
  arena.reserve(liveBytes_);
  // Copies in list order, so neighbouring lines lie next to each other again. Each offset is
  // overwritten only after its old value has been used, and views taken earlier become invalid.
  for (Ref& ref : refs_) {
    const std::uint32_t offset = static_cast<std::uint32_t>(arena.size());
    arena.append(arena_, ref.offset, ref.length);
    ref.offset = offset;
  }
  arena_ = std::move(arena);
  liveBytes_ = arena_.size();
}

void HeadwordLines::Set(std::size_t i, std::string_view line) {
  const Ref ref = Store(line);
  // Only now, after Store: a Compact in there still copies the old line, so liveBytes_ has to
  // count it until then.
  liveBytes_ -= refs_[i].length;
  refs_[i] = ref;
  Changed();
}

void HeadwordLines::Insert(std::size_t i, std::string_view line) {
  const Ref ref = Store(line);
  refs_.insert(refs_.begin() + static_cast<std::ptrdiff_t>(i), ref);
  Changed();
}

void HeadwordLines::Append(std::string_view line) {
  const Ref ref = Store(line);
  refs_.push_back(ref);
  Changed();
}

void HeadwordLines::Erase(std::size_t i) {
  // The bytes stay in the buffer; the lower count is what brings the next Compact nearer.
  liveBytes_ -= refs_[i].length;
  refs_.erase(refs_.begin() + static_cast<std::ptrdiff_t>(i));
  Changed();
}

void HeadwordLines::Clear() {
  arena_.clear();
  arena_.shrink_to_fit();
  refs_.clear();
  refs_.shrink_to_fit();
  liveBytes_ = 0;
  prepared_ = 0;
  Changed();
}

void HeadwordLines::Swap(HeadwordLines& other) noexcept {
  arena_.swap(other.arena_);
  refs_.swap(other.refs_);
  std::swap(liveBytes_, other.liveBytes_);
  std::swap(prepared_, other.prepared_);
  // Each side now holds other lines than before, so both need the change noted, or a cache made
  // for the old lines could pass as current.
  Changed();
  other.Changed();
}

std::uint64_t HeadwordLines::NewVersion() {
  static std::atomic<std::uint64_t> last{0};
  // Starts at 1, which leaves 0 free to mean "matches no file" in fileLinesVersion_. One counter
  // serves all lists, so two of them do not get the same number.
  return ++last;
}

void TCustomSlownikHasla::SetLineCodec(int editionNumber, bool lineCoded, std::string_view separator,
                                       int codecVariant) {
  EditionNumber = editionNumber;
  LineCoded = lineCoded;
  Separator.assign(separator);
  // Kept in step with Separator, so the separator should be changed through this method.
  SeparatorLength = Len(Separator);
  CodecVariant = codecVariant;
}

void TCustomSlownikHasla::SetHeadwordCleaning(int compareAlphabet, const CharSet& cutSet, const CharSet& deleteSet,
                                              bool displayConvert) {
  CompareAlphabet = compareAlphabet;
  CutSet = cutSet;
  DeleteSet = deleteSet;
  DisplayConvert = displayConvert;
}

void TCustomSlownikHasla::SetIdentity(int editionNumber, int kind, int language, int secondLanguage) {
  // Edition 3, kind 1 and languages 2 and 5 give "3-1-2-5". The edition goes into this text alone;
  // the EditionNumber used for decoding is set by SetLineCodec.
  Identity = std::to_string(editionNumber) + "-" + std::to_string(kind) + "-" + std::to_string(language) + "-" +
             std::to_string(secondLanguage);
  Language = language;
  SecondLanguage = secondLanguage;
  Alphabet = LanguageToAlphabet(language);
  Kind = kind;
}

void TCustomSlownikHasla::ReadHeadPart(int index, std::string& head, std::string& scratch) const {
  // Held over both the fetch and the decoding, and taken again inside GetStoredLine.
  std::lock_guard guard(Lock);
  if (LineCoded) {
    GetStoredLine(index, scratch);
    // Decodes only as far as the separator, which spares the rest of a long line. The other branch
    // delivers the whole line, and CleanHeadword cuts it.
    LineCoder().UnscrambleHead(scratch, EditionNumber, CodecVariant, false, Separator, head);
  } else {
    GetLine(index, head);
  }
}

std::string TCustomSlownikHasla::GetHeadword(int index) const {
  if (!InRange(index, 0, Count() - 1)) return {};
  std::string head, scratch;
  ReadHeadPart(index, head, scratch);
  return CleanHeadword(head);
}

std::string TCustomSlownikHasla::CleanHeadword(std::string_view line) const {
  // Pos counts from 1 and gives 0 when nothing is found: in "dom_x" with separator "_" it is 4, so
  // three characters are kept. A line without the separator has no headword.
  const int sep = Pos(Separator, line);
  if (sep == 0) return {};
  std::string headword = Trim(line.substr(0, static_cast<std::size_t>(sep - 1)));
  if (!CutSet.Empty()) {
    for (std::size_t i = 0; i < headword.size(); ++i) {
      if (CutSet.Contains(headword[i])) {
        // Trimmed again because the cut can leave a blank at the end: "go (to)" cut at "(" is "go
        // " and becomes "go".
        headword = TrimRight(std::string_view(headword).substr(0, i));
        break;
      }
    }
  }
  if (!DeleteSet.Empty()) {
    // Deleting can bring two blanks together, as "a * b" without "*" is "a  b", so they are
    // collapsed afterwards. With an empty DeleteSet double blanks stay.
    std::erase_if(headword, [&](char c) { return DeleteSet.Contains(c); });
    headword = CollapseSpaces(headword);
  }
  // Comes last, so that both sets are matched against the characters as they stand in the line.
  if (DisplayConvert && IsDisplayConvertedLanguage(Language))
    headword = EngineLineToLanguage(headword, Alphabet, 3, CharSet(), CharSet());
  return headword;
}

// Must give the same text as CleanHeadword, but without a copy where possible. The result points
// into `line` or into `buffer`, so it lasts only as long as both are left alone.
std::string_view TCustomSlownikHasla::CleanHeadwordView(std::string_view line, std::string& buffer) const {
  // The usual case: the headword is the trimmed start of the line, cut at
  // the first character of the cut set, holding no character to delete and
  // no double blank, and not display-converted.
  const int sep = Pos(Separator, line);
  if (sep == 0) return {};
  auto trimmed = [](char c) { return Byte(c) <= ' '; };
  std::string_view headword = line.substr(0, static_cast<std::size_t>(sep - 1));
  while (!headword.empty() && trimmed(headword.front())) headword.remove_prefix(1);
  if (!CutSet.Empty()) {
    for (std::size_t i = 0; i < headword.size(); ++i) {
      if (CutSet.Contains(headword[i])) {
        headword = headword.substr(0, i);
        break;
      }
    }
  }
  while (!headword.empty() && trimmed(headword.back())) headword.remove_suffix(1);
  bool plain = !(DisplayConvert && IsDisplayConvertedLanguage(Language));
  if (plain && !DeleteSet.Empty()) {
    // A double blank matters only here, since CleanHeadword collapses blanks only when there is a
    // DeleteSet. The last blank is not compared with anything beyond the end.
    for (std::size_t i = 0; plain && i < headword.size(); ++i)
      plain = !DeleteSet.Contains(headword[i]) && !(headword[i] == ' ' && i + 1 < headword.size() && headword[i + 1] == ' ');
  }
  if (plain) return headword;
  // Starts again from the full line, not from the shortened view, so all the steps run in their
  // usual order.
  buffer = CleanHeadword(line);
  return buffer;
}

std::string TCustomSlownikHasla::DecodeStoredLine(std::string_view stored) const {
  return LineCoded ? LineCoder().UnscrambleLine(stored, EditionNumber, CodecVariant, false) : std::string(stored);
}

std::string TCustomSlownikHasla::EncodePlainLine(std::string_view plain) const {
  return LineCoded ? LineCoder().ScrambleLine(plain, EditionNumber, CodecVariant, false) : std::string(plain);
}

// Every change of the lines takes the lock too, so that another thread
// reading a headword never sees the line array half changed.

void TSlownikHaslaLocal::GetStoredLine(int index, std::string& line) const {
  std::lock_guard guard(Lock);
  if (ValidIndex(index, Lines.size())) {
    line.assign(Lines[static_cast<std::size_t>(index)]);
  } else {
    line.clear();
  }
}

// Gives the stored form: with LineCoded the line is still coded and needs DecodeStoredLine.
void TSlownikHaslaLocal::GetLine(int index, std::string& line) const { GetStoredLine(index, line); }

void TSlownikHaslaLocal::PutLine(int index, std::string_view line) {
  std::lock_guard guard(Lock);
  // The line is stored as given, so for a coded list it must already have gone through
  // EncodePlainLine. An index out of range changes nothing.
  if (ValidIndex(index, Lines.size())) Lines.Set(static_cast<std::size_t>(index), line);
}

int TSlownikHaslaLocal::Count() const {
  std::lock_guard guard(Lock);
  return static_cast<int>(Lines.size());
}

int TSlownikHaslaLocal::Add(std::string_view line) {
  std::lock_guard guard(Lock);
  Lines.Append(line);
  return static_cast<int>(Lines.size()) - 1;
}

void TSlownikHaslaLocal::Delete(int index) {
  std::lock_guard guard(Lock);
  if (ValidIndex(index, Lines.size())) Lines.Erase(static_cast<std::size_t>(index));
}

void TSlownikHaslaLocal::Insert(int index, std::string_view line) {
  std::lock_guard guard(Lock);
  // Unlike the other methods this one accepts an index equal to the count, which appends.
  if (InRange(index, 0, static_cast<std::int64_t>(Lines.size()))) Lines.Insert(static_cast<std::size_t>(index), line);
}

void TSlownikHaslaLocal::Clear() {
  std::lock_guard guard(Lock);
  Lines.Clear();
}

TSlownikHaslaLocal::HeadwordSettings TSlownikHaslaLocal::CurrentHeadwordSettings() const {
  // Everything that shapes a cleaned headword has to be listed here, or Find would go on using
  // outdated cached text. CompareAlphabet is left out because the cache holds texts, not results
  // of comparisons.
  return {EditionNumber, LineCoded, CodecVariant, Separator, CutSet, DeleteSet, DisplayConvert, Language, Alphabet};
}

// Halves the range until a headword matches; the lines must be sorted in the order of
// CompareHeadwordsByAlphabet. True gives the index of the first equal line, false the place where
// the query would have to be inserted.
bool TSlownikHaslaLocal::Find(std::string_view query, int& index) const {
  // The whole search runs under the lock: the lines, and the probe cache
  // with them, stay as they are until it ends.
  std::lock_guard guard(Lock);
  const int count = static_cast<int>(Lines.size());
  index = 0;
  // An empty list holds no headword, not even the empty one.
  if (count == 0) return false;

  // The top fourteen levels of the search tree are cached: 16,383
  // headwords at most (about 300 KB once a large list is searched all
  // over), which spares a search of a 300,000-line list fourteen of its
  // nineteen decodings and most of its cache misses.
  constexpr std::size_t kCachedNodes = 16384;
  const HeadwordSettings settings = CurrentHeadwordSettings();
  if (Probes.LinesVersion != Lines.Version() || !(Probes.Settings == settings)) {
    Probes.LinesVersion = Lines.Version();
    Probes.Settings = settings;
    Probes.Text.clear();
    // Slot 0 is never a tree node, hence the one extra. A list of 5 lines gets 6 slots; nodes
    // numbered beyond the slots are decoded each time.
    Probes.Nodes.assign(std::min(kCachedNodes, static_cast<std::size_t>(count) + 1), {});
  }

  std::string head;
  std::string buffer;
  // While line i is probed, the lines that the search can probe next are
  // fetched into the processor's cache (the two possible next lines, and the
  // offsets of the four after them), from the last two cached levels on.
  auto prefetchNext = [&](int i, int lo, int hi, std::size_t node) {
    // With 16,384 slots fetching ahead starts at node 4096. The walk back passes an empty range
    // and leaves here at once.
    if (lo >= hi || 4 * node < Probes.Nodes.size()) return;
    // These midpoints must follow the loop below, which goes on with either lo to i or i + 1 to
    // hi.
    const int left = (lo + i) / 2;
    const int right = (i + 1 + hi) / 2;
    Lines.PrefetchLine(static_cast<std::size_t>(left));
    Lines.PrefetchLine(static_cast<std::size_t>(right));
    for (int next : {(lo + left) / 2, (left + 1 + i) / 2, (i + 1 + right) / 2, (right + 1 + hi) / 2})
      Lines.PrefetchOffset(static_cast<std::size_t>(next));
  };
  // The cleaned headword of line i, decoding only the line's start (up to
  // its separator).
  auto headwordOf = [&](int i) -> std::string_view {
    const std::string_view stored = Lines[static_cast<std::size_t>(i)];
    std::string_view line = stored;
    if (LineCoded) {
      LineCoder().UnscrambleHead(stored, EditionNumber, CodecVariant, false, Separator, head);
      line = head;
    }
    // The view may point into the line, `head` or `buffer`, so the next call can overwrite it.
    return CleanHeadwordView(line, buffer);
  };
  // Node 0 is no node of the tree: the walk back to the first equal line.
  auto compareAt = [&](int i, int lo, int hi, std::size_t node) {
    prefetchNext(i, lo, hi, node);
    if (node != 0 && node < Probes.Nodes.size()) {
      auto& cachedNode = Probes.Nodes[node];
      // UINT32_MAX marks a slot not yet filled. An empty headword still gets a real Start with
      // Length 0 and so counts as cached.
      if (cachedNode.Start == UINT32_MAX) {
        const std::string_view headword = headwordOf(i);
        // Offsets are 32-bit; once the text is full, the headword is compared without being
        // cached.
        if (Probes.Text.size() + headword.size() > UINT32_MAX)
          return CompareHeadwordsByAlphabet(query, headword, CompareAlphabet, DefaultCompareFlags);
        // An offset is kept instead of a view, because Text moves as it grows.
        cachedNode.Start = static_cast<std::uint32_t>(Probes.Text.size());
        cachedNode.Length = static_cast<std::uint32_t>(headword.size());
        Probes.Text += headword;
      }
      const std::string_view cached(Probes.Text.data() + cachedNode.Start, cachedNode.Length);
      return CompareHeadwordsByAlphabet(query, cached, CompareAlphabet, DefaultCompareFlags);
    }
    return CompareHeadwordsByAlphabet(query, headwordOf(i), CompareAlphabet, DefaultCompareFlags);
  };
  int lo = 0;
  int hi = count - 1;
  // The root is 1 and the children of n are 2n and 2n + 1. For a given line count a node number
  // thus stands for the same line in every search.
  std::size_t node = 1;
  for (;;) {
    const int mid = (lo + hi) / 2;
    index = mid;
    const int c = compareAt(mid, lo, hi, node);
    // The hit may lie inside a run of equal headwords, so the first of them is looked for after
    // the loop.
    if (c == 0) break;
    if (lo >= hi) {
      index = lo + (lo == hi && c > 0 ? 1 : 0);
      return false;
    }
    if (c < 0) {
      // The probed line stays in the range, as it may itself be the place for inserting.
      hi = mid;
      node = 2 * node;
    } else {
      lo = mid + 1;
      node = 2 * node + 1;
    }
  }
  while (index > 0 && compareAt(index - 1, 0, 0, 0) == 0) --index;
  return true;
}

bool TSlownikHaslaLocal::LoadFromFile(const std::string& fileName, bool onlyIfNewer) {
  FileName = fileName;
  try {
    std::error_code ec;
    if (!fs::is_regular_file(fileName, ec)) {
      std::lock_guard guard(Lock);
      // An empty list and a missing file match, so there is nothing to save. The link itself is
      // looked at, so a link that leads nowhere counts as present.
      const bool absent = !fs::exists(fs::symlink_status(fileName, ec)) && Lines.empty();
      fileLinesVersion_ = absent ? Lines.Version() : 0;
      fileLinesName_ = fileName;
      return false;
    }
    // Read before the contents, so a change made during the reading still has a later time and is
    // picked up by the next load.
    const auto mtime = fs::last_write_time(fileName, ec);
    if (ec) return false;
    const double time = ToDayCount(mtime);
    // An empty list is read whatever the file's time is.
    if (onlyIfNewer && Count() > 0 && !(time > FileTime)) return true;
    std::string contents;
    if (!ReadWholeFile(fileName, contents)) return false;
    // Read and split outside the lock, so other threads wait only for the swap. The old lines end
    // up in this object and are freed after the lock is released.
    HeadwordLines lines;
    lines.AssignContents(std::move(contents));
    {
      std::lock_guard guard(Lock);
      Lines.Swap(lines);
      fileLinesVersion_ = Lines.Version();
      fileLinesName_ = fileName;
    }
    // Only a completed load moves the time, so a failed one is retried.
    FileTime = time;
    return true;
  } catch (...) {
    return false;
  }
}

bool TSlownikHaslaLocal::SaveToFile(const std::string& fileName, bool skipIfEmpty) {
  try {
    std::string contents;
    std::uint64_t version = 0;
    {
      std::lock_guard guard(Lock);
      if (skipIfEmpty && Lines.empty()) return true;
      // Noted together with the copy. If the lines change during the writing, their version
      // differs from this one and they still count as unsaved.
      version = Lines.Version();
      std::size_t size = 0;
      for (std::size_t i = 0; i < Lines.size(); ++i) size += Lines[i].size() + 1;
      contents.reserve(size);
      for (std::size_t i = 0; i < Lines.size(); ++i) {
        contents += Lines[i];
        // Every line ends in a line feed, whichever breaks the loaded file had.
        contents += '\n';
      }
    }
    // Written to a temporary file beside the target and renamed over it, so
    // that a failed or interrupted save leaves the old file as it was.
    std::string tmp;
    const int fd = CreateTemporaryBeside(fileName, tmp);
    if (fd < 0) return false;
    struct stat old {};
    bool ok = true;
    // Carries the permissions of the old file over to the new one; without an old file those from
    // the creation stay.
    if (::stat(fileName.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // The data must reach the disk before the rename, or a crash could leave the name pointing to
    // an incomplete file.
    ok = ok && WriteAll(fd, contents) && ::fsync(fd) == 0;
    // The close stands first in the condition, so the descriptor is released even after an earlier
    // failure.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(tmp.c_str(), fileName.c_str()) == 0;
    if (!ok) {
      ::unlink(tmp.c_str());
      return false;
    }
    std::lock_guard guard(Lock);
    fileLinesVersion_ = version;
    fileLinesName_ = fileName;
    return true;
  } catch (...) {
    return false;
  }
}

bool TSlownikHaslaLocal::UnchangedSinceFile() const {
  std::lock_guard guard(Lock);
  // A save under another name records that name, which differs from FileName, so the list does not
  // count as unchanged against its own file.
  return fileLinesVersion_ != 0 && fileLinesVersion_ == Lines.Version() && fileLinesName_ == FileName;
}

bool TSlownikHaslaLocal::DeleteFile(const std::string& fileName) {
  try {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(fileName, ec))) return false;
    fs::remove(fileName, ec);
    // Judged by whether the name is gone, not by the result of remove; a file that was missing
    // from the start gave false above.
    return !fs::exists(fs::symlink_status(fileName, ec));
  } catch (...) {
    return false;
  }
}

}  // namespace vrk
