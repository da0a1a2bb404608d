// The RTF reader: one pass over the data with a stack of group states.
//
// Every group saves the state (character and paragraph format, the \uc count,
// the destination) and its end restores it. Text goes into the document only
// in the body destination; the font, colour and list tables fill their own
// tables; every other destination is skipped by a scan that only counts
// braces and steps over \bin data, so the pass stays linear.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "rich_text.h"
#include "rtf_code_pages.h"
#include "rtf_control_words.h"

namespace vrk {
namespace {

using rtf_detail::ByteTable;
using rtf_detail::CodePageOfCharset;
using rtf_detail::TableOfCodePage;
using rtf_detail::Word;
using rtf_detail::WordInfo;

// Where the text of a group goes.
enum class Destination : std::uint8_t {
  Body,
  Skip,
  FontTable,
  ColorTable,
  ListTable,
  List,
  ListLevel,
  ListOverrideTable,
  ListOverride,
  Numbering,  // an old-style \pn group
};

// Bullets in the list table's level formats.
constexpr int kBulletLevelFormat = 23;

// The character format as the file states it, by number. Resolve turns the numbers into a font
// name and a colour.
struct CharState {
  int font = -1;  // font number, -1 for none
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int color = 0;  // colour table index
};

// Read when a paragraph ends, not when its text arrives, so the values in force at \par apply to
// the whole paragraph.
struct ParaState {
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  int firstIndent = 0;
  int leftIndent = 0;
  int rightIndent = 0;
  bool numberingBullet = false;  // an old-style \pn bullet
  int list = 0;                  // \ls, 0 for none
  int level = 0;                 // \ilvl
};

// Copied whole when a group opens and put back when it closes, so a change made inside a group
// ends with it unless GroupEnded carries it over.
struct GroupState {
  CharState chr;
  ParaState para;
  int unicodeSkip = 1;  // \uc
  Destination destination = Destination::Body;
};

struct FontEntry {
  std::string name;
  // Kept apart from 1, a default character set that the file declares itself; both reach the
  // document as kRichDefaultCharset.
  int charset = -1;  // -1: none declared
};

// What a number parameter may hold; larger ones are clamped.
constexpr long long kParamLimit = INT_MAX;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parse splits the data, Control and ControlWord act on backslashes, and TextByte decodes bytes
// for Text, which hands characters to Put; EndParagraph moves the finished paragraph into the
// document. One object reads one file, because the members carry the state of that pass and the
// result is moved out. It holds a view, so the data must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view data) : in_(data) {}

  RtfReadResult Read() {
    RtfReadResult result;
    std::size_t start = 0;
    while (start < in_.size() && (in_[start] == ' ' || in_[start] == '\t' || in_[start] == '\r' ||
                                  in_[start] == '\n'))
      ++start;
    if (in_.substr(start, 5) != "{\\rtf") {
      result.status = RtfReadStatus::NotRtf;
      result.message = "not an RTF file: it does not begin with {\\rtf";
      return result;
    }
    pos_ = start;
    Parse();
    if (!closed_) {
      // Groups beyond the depth limit are not on the stack and are added here. "{\rtf1 {a" ends
      // with two groups open.
      const std::size_t open = stack_.size() + overflow_;
      Warn("the file is cut short: " + std::to_string(open) + (open == 1 ? " group" : " groups") + " left open");
    }
    // Text after the last \par still has to become a paragraph. Pop has left the outermost group's
    // state in place for it.
    EndParagraph(/*atDocumentEnd=*/true);
    result.document = std::move(document_);
    result.status = warnings_.empty() ? RtfReadStatus::Read : RtfReadStatus::Damaged;
    for (const std::string& w : warnings_) result.message += (result.message.empty() ? "" : "; ") + w;
    return result;
  }

 private:
  // A repeated problem is reported once, so a badly damaged file cannot fill the message with
  // copies.
  void Warn(std::string text) {
    if (std::find(warnings_.begin(), warnings_.end(), text) == warnings_.end()) warnings_.push_back(std::move(text));
  }

  void Parse() {
    const std::size_t n = in_.size();
    while (pos_ < n) {
      if (st_.destination == Destination::Skip) {
        // Skipped text: only braces and control words matter.
        while (pos_ < n && in_[pos_] != '{' && in_[pos_] != '}' && in_[pos_] != '\\') ++pos_;
        if (pos_ >= n) break;
      }
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        skip_ = 0;
        ignorable_ = false;
        Push();
      } else if (c == '}') {
        ++pos_;
        skip_ = 0;
        ignorable_ = false;
        if (!Pop()) {
          closed_ = true;
          return;
        }
      } else if (c == '\\') {
        Control();
      } else {
        ++pos_;
        // Raw line breaks only lay out the file. They are no text, do not count as fallback
        // characters, and may stand between \* and its word.
        if (c == '\r' || c == '\n') continue;
        ignorable_ = false;
        if (skip_ > 0) {
          --skip_;
          continue;
        }
        TextByte(static_cast<unsigned char>(c), /*escaped=*/false);
      }
    }
  }

  // Beyond the limit groups are only counted. Pop takes that count down first, so each closing
  // brace still meets its own opening one.
  void Push() {
    if (stack_.size() >= static_cast<std::size_t>(kRtfMaxGroupDepth)) {
      if (overflow_++ == 0)
        Warn("groups are nested deeper than " + std::to_string(kRtfMaxGroupDepth) +
             "; the deeper ones are read without their own state");
      return;
    }
    stack_.push_back(st_);
  }

  // Ends a group; false when it was the outermost one.
  bool Pop() {
    if (overflow_ > 0) {
      --overflow_;
      return true;
    }
    if (stack_.empty()) return false;
    if (stack_.size() == 1) {
      // The outermost group: its state stays for the document's last paragraph.
      stack_.pop_back();
      return false;
    }
    GroupState ended = st_;
    st_ = stack_.back();
    stack_.pop_back();
    // The parent's state must be back before this call: GroupEnded compares it with the ended
    // state and may change it.
    GroupEnded(ended);
    // The restored state may name another font or colour than the one last resolved.
    formatCurrent_ = false;
    return true;
  }

  void GroupEnded(const GroupState& ended) {
    switch (ended.destination) {
      case Destination::FontTable: FinishFontName(); break;
      case Destination::List:
        // Inner groups inherit the List destination, so a list is stored only when the group that
        // opened it closes, which is when its parent is not a List. The two cases below use the
        // same test.
        if (st_.destination != Destination::List) {
          lists_[listId_] = std::move(listLevels_);
          listLevels_.clear();
        }
        break;
      case Destination::ListOverride:
        if (st_.destination != Destination::ListOverride && overrideList_ != 0) overrides_[overrideList_] = listId_;
        break;
      case Destination::Numbering:
        // Restoring the state discards what the \pn group set, so its bullet is handed to the
        // surrounding paragraph here.
        if (st_.destination != Destination::Numbering) st_.para.numberingBullet = ended.para.numberingBullet;
        break;
      default: break;
    }
  }

  // At a backslash.
  void Control() {
    const std::size_t n = in_.size();
    // A backslash as the last byte has nothing to act on; moving to the end stops the loop.
    if (pos_ + 1 >= n) {
      pos_ = n;
      return;
    }
    const char next = in_[pos_ + 1];
    if (IsLetter(next)) {
      std::size_t p = pos_ + 1;
      while (p < n && IsLetter(in_[p])) ++p;
      const std::string_view name = in_.substr(pos_ + 1, p - pos_ - 1);
      bool hasParam = false;
      long long value = 0;
      bool negative = false;
      if (p < n && in_[p] == '-' && p + 1 < n && IsDigit(in_[p + 1])) {
        negative = true;
        ++p;
      }
      while (p < n && IsDigit(in_[p])) {
        hasParam = true;
        // Digits stop being added once the value passes the limit, so it stays far below overflow,
        // while the remaining digits are still consumed.
        if (value <= kParamLimit) value = value * 10 + (in_[p] - '0');
        ++p;
      }
      // One space after a control word belongs to the word; a second one is text.
      if (p < n && in_[p] == ' ') ++p;
      pos_ = p;
      value = std::min(value, kParamLimit);
      const int param = static_cast<int>(negative ? -value : value);
      ControlWord(name, hasParam, param);
      return;
    }
    // Stepping over both characters keeps \{ and \} from being counted as braces in skipped text.
    pos_ += 2;
    if (st_.destination == Destination::Skip) return;
    if (next == '*') {
      ignorable_ = true;
      return;
    }
    ignorable_ = false;
    if (next == '\'') {
      int byte = -1;
      if (pos_ + 1 < n && HexValue(in_[pos_]) >= 0 && HexValue(in_[pos_ + 1]) >= 0) {
        // \'b9 gives 11 * 16 + 9 = 185. Without two hex digits the byte stays -1 and adds no text,
        // though it still counts as one fallback character.
        byte = HexValue(in_[pos_]) * 16 + HexValue(in_[pos_ + 1]);
        pos_ += 2;
      }
      if (skip_ > 0) {
        --skip_;
        return;
      }
      if (byte >= 0) TextByte(static_cast<unsigned char>(byte), /*escaped=*/true);
      return;
    }
    if (skip_ > 0) {
      --skip_;
      return;
    }
    switch (next) {
      case '\\':
      case '{':
      case '}': Text(static_cast<char16_t>(next)); break;
      case '~': Text(u'\u00A0'); break;
      case '-': Text(u'\u00AD'); break;
      case '_': Text(u'\u2011'); break;
      case '\r':
      case '\n':
        // A backslash before a line break means the same as \par.
        if (st_.destination == Destination::Body) EndParagraph(false);
        break;
      default: break;
    }
  }

  // Expects pos_ to stand on the first data byte, after the word's number and its one space. A
  // missing, zero or negative length skips nothing.
  void SkipBinary(bool hasParam, int length) {
    if (!hasParam || length <= 0) return;
    const std::size_t left = in_.size() - pos_;
    if (static_cast<std::size_t>(length) > left) {
      Warn("binary data runs past the end of the file");
      pos_ = in_.size();
      return;
    }
    pos_ += static_cast<std::size_t>(length);
  }

  void ControlWord(std::string_view name, bool hasParam, int param) {
    const auto& words = rtf_detail::ControlWords();
    const auto it = name.size() <= 32 ? words.find(name) : words.end();
    const WordInfo info = it == words.end() ? WordInfo{Word::Unknown} : it->second;
    // Handled before the Skip test because binary data may contain braces, which would upset the
    // group count if they were scanned.
    if (info.word == Word::Bin) {
      if (skip_ > 0) --skip_;
      SkipBinary(hasParam, param);
      return;
    }
    if (st_.destination == Destination::Skip) return;
    // A whole control word counts as one fallback character and has no effect.
    if (skip_ > 0) {
      --skip_;
      return;
    }
    if (ignorable_) {
      ignorable_ = false;
      // After \* any other word makes its group skipped, even a known one; these three are read
      // because bullets depend on them.
      if (info.word != Word::Pn && info.word != Word::Listtable && info.word != Word::Listoverridetable) {
        st_.destination = Destination::Skip;
        return;
      }
    }
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !hasParam || param != 0;
    CharState& chr = st_.chr;
    ParaState& para = st_.para;
    switch (info.word) {
      case Word::Unknown: break;
      case Word::Ignorable: st_.destination = Destination::Skip; break;
      case Word::Ansi: codePage_ = 1252; break;
      case Word::Mac: codePage_ = 10000; break;
      case Word::Pc: codePage_ = 437; break;
      case Word::Pca: codePage_ = 850; break;
      case Word::Ansicpg:
        if (hasParam && param > 0) codePage_ = param;
        break;
      case Word::Deff:
        if (hasParam) defaultFont_ = param;
        // In the outermost group the default font also applies at once, so text before the first
        // \f has it.
        if (stack_.size() <= 1) chr.font = defaultFont_;
        formatCurrent_ = false;
        break;
      case Word::Uc: st_.unicodeSkip = std::clamp(hasParam ? param : 1, 0, 255); break;
      case Word::U:
        if (hasParam) Unicode(param);
        skip_ = st_.unicodeSkip;
        break;
      case Word::Fonttbl: st_.destination = Destination::FontTable; break;
      case Word::Colortbl: st_.destination = Destination::ColorTable; break;
      case Word::F:
        if (st_.destination == Destination::FontTable) {
          // A new \f also ends a name that lacked its semicolon.
          FinishFontName();
          fontNumber_ = hasParam ? param : 0;
          fonts_[fontNumber_] = FontEntry{};
          fontName_.clear();
          inFontName_ = true;
        } else if (st_.destination == Destination::Body) {
          chr.font = hasParam ? param : 0;
          formatCurrent_ = false;
        }
        break;
      case Word::Fcharset:
        if (st_.destination == Destination::FontTable && inFontName_ && hasParam)
          fonts_[fontNumber_].charset = std::clamp(param, 0, 255);
        break;
      case Word::Red:
      case Word::Green:
      case Word::Blue:
        if (st_.destination == Destination::ColorTable) {
          // Each component replaces its own eight bits: red 255, green 128 and blue 0 give
          // 0xFF8000, in whatever order they come.
          const int shift = info.word == Word::Red ? 16 : info.word == Word::Green ? 8 : 0;
          const std::uint32_t component = static_cast<std::uint32_t>(std::clamp(hasParam ? param : 0, 0, 255));
          colorValue_ = (colorValue_ & ~(0xFFu << shift)) | (component << shift);
          colorDefined_ = true;
        }
        break;
      case Word::Listtable: st_.destination = Destination::ListTable; break;
      case Word::List:
        if (st_.destination == Destination::ListTable) {
          st_.destination = Destination::List;
          listLevels_.clear();
          listId_ = 0;
        }
        break;
      case Word::Listlevel:
        if (st_.destination == Destination::List) {
          st_.destination = Destination::ListLevel;
          // -1 holds the place of a level whose format has not been read. Nine levels match the
          // range 0 to 8 that \ilvl is clamped to.
          if (listLevels_.size() < 9) listLevels_.push_back(-1);
        }
        break;
      case Word::Levelnfc:
        if (st_.destination == Destination::ListLevel && !listLevels_.empty() && hasParam)
          listLevels_.back() = param;
        break;
      case Word::Listid:
        // The number names the list itself inside \list and the list referred to inside
        // \listoverride; GroupEnded stores it accordingly.
        if (st_.destination == Destination::List || st_.destination == Destination::ListOverride)
          listId_ = hasParam ? param : 0;
        break;
      case Word::Listoverridetable: st_.destination = Destination::ListOverrideTable; break;
      case Word::Listoverride:
        if (st_.destination == Destination::ListOverrideTable) {
          st_.destination = Destination::ListOverride;
          listId_ = 0;
          overrideList_ = 0;
        }
        break;
      case Word::Ls:
        if (st_.destination == Destination::ListOverride) {
          overrideList_ = hasParam ? param : 0;
        } else if (st_.destination == Destination::Body) {
          para.list = hasParam ? param : 0;
        }
        break;
      case Word::Ilvl: para.level = std::clamp(hasParam ? param : 0, 0, 8); break;
      case Word::Pn:
        if (st_.destination == Destination::Body) {
          st_.destination = Destination::Numbering;
          para.numberingBullet = false;
        } else {
          st_.destination = Destination::Skip;
        }
        break;
      case Word::Pnlvlblt:
        if (st_.destination == Destination::Numbering) para.numberingBullet = true;
        break;
      case Word::Pnlvlnumber:
        if (st_.destination == Destination::Numbering) para.numberingBullet = false;
        break;
      case Word::Plain:
        // \plain returns to the document's default font, not to the -1 that CharState starts with.
        chr = CharState{};
        chr.font = defaultFont_;
        formatCurrent_ = false;
        break;
      case Word::B:
        chr.bold = on;
        formatCurrent_ = false;
        break;
      case Word::I:
        chr.italic = on;
        formatCurrent_ = false;
        break;
      case Word::Ul:
        chr.underline = on;
        formatCurrent_ = false;
        break;
      case Word::Ulnone:
        chr.underline = false;
        formatCurrent_ = false;
        break;
      case Word::Fs:
        // A missing, zero, negative or too large size becomes 24 half points, which is 12 points.
        chr.halfPoints = hasParam && param > 0 && param <= 32767 ? param : 24;
        formatCurrent_ = false;
        break;
      case Word::Cf:
        chr.color = hasParam && param >= 0 ? param : 0;
        formatCurrent_ = false;
        break;
      // This also drops the list and the \pn bullet, but leaves the character format alone.
      case Word::Pard: para = ParaState{}; break;
      case Word::Par:
      case Word::Row:
        if (st_.destination == Destination::Body) EndParagraph(false);
        break;
      case Word::Ql: para.alignment = ParagraphAlignment::Left; break;
      case Word::Qc: para.alignment = ParagraphAlignment::Center; break;
      case Word::Qr: para.alignment = ParagraphAlignment::Right; break;
      case Word::Qj: para.alignment = ParagraphAlignment::Justify; break;
      case Word::Fi: para.firstIndent = hasParam ? param : 0; break;
      case Word::Li: para.leftIndent = hasParam ? param : 0; break;
      case Word::Ri: para.rightIndent = hasParam ? param : 0; break;
      case Word::Tab:
      case Word::Cell: Text(u'\t'); break;
      case Word::Line: Text(kLineSeparator); break;
      case Word::Character: Text(info.character); break;
      case Word::Bin: break;
    }
  }

  // Numbers written as signed 16-bit values come in negative: -3913 becomes 61623. Those above
  // 0xFFFF are split: 128512 is 0x1F600, which less 0x10000 gives the pair D83D and DE00.
  void Unicode(int value) {
    long long v = value;
    if (v < 0) v += 65536;
    if (v < 0 || v > 0x10FFFF) return;
    if (v > 0xFFFF) {
      v -= 0x10000;
      Text(static_cast<char16_t>(0xD800 + (v >> 10)));
      Text(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
      return;
    }
    Text(static_cast<char16_t>(v));
  }

  // The resolved format and byte table of the current character state.
  void Resolve() {
    // Done when text arrives rather than at each format word, so a run of format changes costs one
    // lookup.
    RichCharFormat format;
    int charset = -1;
    if (const auto it = fonts_.find(st_.chr.font); it != fonts_.end()) {
      format.font = it->second.name;
      charset = it->second.charset;
    }
    format.charset = charset < 0 ? kRichDefaultCharset : charset;
    format.halfPoints = st_.chr.halfPoints;
    format.bold = st_.chr.bold;
    format.italic = st_.chr.italic;
    format.underline = st_.chr.underline;
    // An index outside the colour table leaves the automatic colour.
    if (st_.chr.color >= 0 && static_cast<std::size_t>(st_.chr.color) < colors_.size())
      format.color = colors_[static_cast<std::size_t>(st_.chr.color)];
    table_ = TableFor(charset);
    if (!(format == resolved_)) {
      resolved_ = std::move(format);
      newRun_ = true;
    }
    formatCurrent_ = true;
  }

  const ByteTable* TableFor(int charset) const {
    // A font without a code page of its own is read in the document's; if that has no table
    // either, 1252 is used, so the result is not null.
    const int own = charset < 0 ? 0 : CodePageOfCharset(charset);
    const ByteTable* table = TableOfCodePage(own != 0 ? own : codePage_);
    return table != nullptr ? table : TableOfCodePage(1252);
  }

  // A byte of 8-bit text, read in the code page of the current font; an
  // escaped one (\'xx) never ends a table entry.
  void TextByte(unsigned char byte, bool escaped) {
    switch (st_.destination) {
      case Destination::Body:
        // Has to come before table_ is used, which is null until the first Resolve.
        if (!formatCurrent_) Resolve();
        if (byte == '\t') {
          Text(u'\t');
        } else if (byte >= 0x20 || byte == 0) {
          Text((*table_)[byte]);
        }
        break;
      case Destination::FontTable:
        if (byte == ';' && !escaped) {
          FinishFontName();
        } else if (inFontName_) {
          const auto it = fonts_.find(fontNumber_);
          // The name is decoded with the character set known so far, so \fcharset must come before
          // the name to affect it.
          fontName_ += (*TableFor(it == fonts_.end() ? -1 : it->second.charset))[byte];
        }
        break;
      case Destination::ColorTable:
        if (byte == ';' && !escaped) {
          // A semicolon with no component before it makes an entry without a colour, so the
          // indexes after it still count correctly.
          colors_.push_back(colorDefined_ ? std::optional<std::uint32_t>(colorValue_) : std::nullopt);
          colorDefined_ = false;
          colorValue_ = 0;
        }
        break;
      default: break;
    }
  }

  // One character of text in the current destination.
  void Text(char16_t c) {
    if (st_.destination == Destination::FontTable) {
      if (inFontName_) fontName_ += c;  // only a plain ';' ends the name
      return;
    }
    if (st_.destination != Destination::Body) return;
    if (c == 0 || c == u'\r' || c == u'\n') return;
    if (!formatCurrent_) Resolve();
    // Surrogates are kept only in pairs; a lone one becomes U+FFFD.
    if (c >= 0xD800 && c < 0xDC00) {
      // A second high surrogate in a row turns the waiting one into U+FFFD and takes its place.
      FlushHighSurrogate();
      highSurrogate_ = c;
      return;
    }
    if (c >= 0xDC00 && c < 0xE000) {
      if (highSurrogate_ == 0) {
        Put(u'\uFFFD');
      } else {
        Put(highSurrogate_);
        highSurrogate_ = 0;
        Put(c);
      }
      return;
    }
    FlushHighSurrogate();
    Put(c);
  }

  void FlushHighSurrogate() {
    if (highSurrogate_ == 0) return;
    highSurrogate_ = 0;
    Put(u'\uFFFD');
  }

  void Put(char16_t c) {
    auto& runs = paragraph_.runs;
    // The formats are compared only after newRun_ was set. Bold switched on and off again without
    // text between adds no run, because the last run's format still matches.
    if (runs.empty() || (newRun_ && !(runs.back().format == resolved_))) runs.push_back({{}, resolved_});
    newRun_ = false;
    runs.back().text.push_back(c);
  }

  void EndParagraph(bool atDocumentEnd) {
    // A high surrogate still waiting belongs to this paragraph and must not pair with text of the
    // next.
    FlushHighSurrogate();
    // A paragraph break that ends the document starts no empty paragraph.
    if (atDocumentEnd && paragraph_.runs.empty()) return;
    const ParaState& para = st_.para;
    paragraph_.alignment = para.alignment;
    paragraph_.firstIndent = para.firstIndent;
    paragraph_.leftIndent = para.leftIndent;
    paragraph_.rightIndent = para.rightIndent;
    // The list tables are consulted now, so they have to come before the paragraphs that use them.
    paragraph_.bullet = para.numberingBullet || ListLevelIsBullet(para.list, para.level);
    document_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = RichParagraph{};
    newRun_ = true;
  }

  // Follows \ls to the override, its list and the level's format. With \ls3 referring to list 7
  // whose levels are 23 and 0, level 0 is a bullet and level 1 is not; a broken link anywhere
  // gives false.
  bool ListLevelIsBullet(int list, int level) const {
    if (list <= 0) return false;
    const auto o = overrides_.find(list);
    if (o == overrides_.end()) return false;
    const auto l = lists_.find(o->second);
    if (l == lists_.end() || static_cast<std::size_t>(level) >= l->second.size()) return false;
    return l->second[static_cast<std::size_t>(level)] == kBulletLevelFormat;
  }

  // Does nothing when no name is open, so the semicolon, the next \f and the end of the group may
  // each call it.
  void FinishFontName() {
    if (!inFontName_) return;
    inFontName_ = false;
    while (!fontName_.empty() && fontName_.back() == u' ') fontName_.pop_back();
    fonts_[fontNumber_].name = Utf16ToUtf8(fontName_);
    fontName_.clear();
    formatCurrent_ = false;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<GroupState> stack_;
  std::size_t overflow_ = 0;  // groups opened beyond the depth limit
  GroupState st_;
  bool closed_ = false;     // the outermost group was closed
  bool ignorable_ = false;  // after \*
  int skip_ = 0;            // \u fallback characters still to skip
  std::vector<std::string> warnings_;

  int codePage_ = 1252;
  int defaultFont_ = -1;
  std::unordered_map<int, FontEntry> fonts_;
  int fontNumber_ = 0;
  bool inFontName_ = false;
  std::u16string fontName_;
  std::vector<std::optional<std::uint32_t>> colors_;
  std::uint32_t colorValue_ = 0;
  bool colorDefined_ = false;
  std::unordered_map<int, std::vector<int>> lists_;  // list id -> level formats
  std::vector<int> listLevels_;
  int listId_ = 0;
  std::unordered_map<int, int> overrides_;  // \ls number -> list id
  int overrideList_ = 0;

  RichTextDocument document_;
  RichParagraph paragraph_;
  // The format of text being added now; Put copies it into each new run.
  RichCharFormat resolved_;
  const ByteTable* table_ = nullptr;
  // Must be cleared whenever the character state, the default font or a font entry changes;
  // otherwise text keeps the earlier format and byte table.
  bool formatCurrent_ = false;
  bool newRun_ = true;
  // A high surrogate waiting for its partner, 0 when there is none.
  char16_t highSurrogate_ = 0;
};

}  // namespace

// Each call has its own Reader, and the document owns its text, so the data need not outlive the
// call.
RtfReadResult ReadRtf(std::string_view data) { return Reader(data).Read(); }

}  // namespace vrk
