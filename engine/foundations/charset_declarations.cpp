/*
 * Finds, reads and replaces the character-set declaration of an HTML or XML document by scanning
 * its text. A tag search gives the bounds, and an attribute search within them yields the value
 * together with the span of the whole attribute. For HTML the attribute search is nested, since
 * the charset is written like an attribute inside the value of content. Reading turns the value
 * into a character-set number; writing exchanges exactly the reported span. Positions are 1-based.
 */
#include "charset_declarations.h"

#include <algorithm>

#include "case_mapping.h"
#include "char_set.h"
#include "code_pages.h"

namespace vrk {

namespace {

// Whether the text holds `what` at 1-based position `pos`, without regard to case.
bool MatchesAtIgnoringCase(std::string_view text, std::string_view what, int pos) {
  // Without this test substr could throw for a position past the end or return fewer characters
  // than the name has.
  if (pos < 1 || pos - 1 + Len(what) > Len(text)) return false;
  return LowerCase1250(text.substr(static_cast<std::size_t>(pos - 1), what.size())) == LowerCase1250(what);
}

// Where an attribute stands: the name's position, the length through the
// value's end, and the value's first and last characters.
struct AttributeSpan {
  int position = 0;
  int length = 0;
  int first = 0;
  int last = -1;
};

bool LocateAttribute(std::string_view text, std::string_view name, int start, int end, AttributeSpan& span) {
  end = std::min(end, Len(text));
  // The "=" belongs to the key, so a name followed by a blank before the "=" is not found.
  const std::string key = std::string(name) + "=";
  int p = std::max(start, 1);
  while (p <= end) {
    while (p <= end && CharAt(text, p) == ' ') ++p;
    if (p > end) break;
    if (p - 1 + Len(key) <= end && MatchesAtIgnoringCase(text, key, p)) {
      const int valuePos = p + Len(key);
      const char quote = CharAt(text, valuePos);
      int through;  // the last character the attribute covers
      span.first = valuePos;
      if (valuePos <= end && (quote == '"' || quote == '\'')) {
        span.first = valuePos + 1;
        const int close = Pos(std::string_view(&quote, 1), text, span.first);
        if (close != 0 && close <= end) {
          span.last = close - 1;
          through = close;
        } else {
          // Without a closing quote inside the bounds the value runs up to the end of the search
          // range.
          span.last = through = end;
        }
      } else {
        const int blank = Pos(" ", text, valuePos);
        span.last = through = blank == 0 ? end : std::min(blank - 1, end);
      }
      span.position = p;
      // Covers name, "=" and value, including a closing quote. For charset=utf-8 at position 12
      // the value spans 20 to 24 and the length is 24 - 12 + 1 = 13. An empty value still covers
      // the name and "=".
      span.length = std::max(through, valuePos - 1) - p + 1;
      return true;
    }
    // Moves on to the next blank, so a name is only recognised at the start of the range or after
    // a blank. Blanks inside quoted values count too, which is how charset is found in "text/html;
    // charset=utf-8".
    const int blank = Pos(" ", text, p);
    if (blank == 0) break;
    p = blank;
  }
  return false;
}

// A declaration found in a document: where it stands and the value it names.
struct Declaration {
  int position = 0;
  int length = 0;
  std::string value;
};

// The end of the tag that starts at `tag`: the position before its ">", or the
// end of the text when it is not closed.
int TagEnd(std::string_view text, int tag) {
  int close = Pos(">", text, tag);
  return close == 0 ? Len(text) : close - 1;
}

bool FindHtmlDeclaration(std::string_view text, Declaration& found) {
  for (int tag = FindTag(text, "meta", 1); tag <= Len(text); tag = FindTag(text, "meta", tag + 1)) {
    const int end = TagEnd(text, tag);
    AttributeSpan equiv, content;
    if (!LocateAttribute(text, "http-equiv", tag, end, equiv) ||
        LowerCase1250(Copy(text, equiv.first, equiv.last - equiv.first + 1)) != "content-type" ||
        !LocateAttribute(text, "content", tag, end, content))
      continue;
    // Searches only inside the value of content, yet the reported position refers to the whole
    // text. The first content-type tag that has a content attribute settles the result, even when
    // it names no charset.
    return FindAttribute(text, "charset", content.first, content.last, found.value, found.position, found.length);
  }
  return false;
}

bool FindXmlDeclaration(std::string_view text, Declaration& found) {
  const int tag = FindTag(text, "?xml", 1);
  if (tag > Len(text)) return false;
  return FindAttribute(text, "encoding", tag, TagEnd(text, tag), found.value, found.position, found.length);
}

bool FindDeclaration(int kind, std::string_view text, Declaration& found) {
  if (kind == kDocumentHtml) return FindHtmlDeclaration(text, found);
  if (kind == kDocumentXml) return FindXmlDeclaration(text, found);
  return false;
}

// The label written into a declaration for a character-set number; empty for
// the numbers that have none (0 "Windows", 11 the engine's encoding, 12).
std::string_view CharsetLabel(int charset) {
  if (charset == kCharsetKoi8r) return "KOI8-R";
  // Depends on the numeric order of the constants; renumbering them changes which character sets
  // get a label.
  if (charset >= kCharsetWindows1250 && charset <= kCharsetCp866) return CharsetName(charset);
  return {};
}

}  // namespace

bool FindAttribute(std::string_view text, std::string_view name, int start, int end, std::string& value,
                   int& position, int& length) {
  AttributeSpan span;
  if (!LocateAttribute(text, name, start, end, span)) return false;
  // An empty value has last = first - 1, so the count is 0 and Copy returns an empty string.
  value = Copy(text, span.first, span.last - span.first + 1);
  position = span.position;
  length = span.length;
  return true;
}

std::string GetTagAttribute(std::string_view text, std::string_view name) {
  std::string value;
  int position, length;
  if (!FindAttribute(text, name, 1, Len(text), value, position, length)) return {};
  return value;
}

int FindTag(std::string_view text, std::string_view name, int from) {
  for (int p = Pos("<", text, std::max(from, 1)); p != 0; p = Pos("<", text, p + 1)) {
    const int after = p + 1 + Len(name);
    // The character after the name must end it, so a search for "meta" passes over "<metadata>".
    if (MatchesAtIgnoringCase(text, name, p + 1) && (CharAt(text, after) == ' ' || CharAt(text, after) == '>'))
      return p;
  }
  // Absence is reported as a position past the end, not as 0 like Pos, so callers compare with
  // Len(text).
  return Len(text) + 1;
}

int DetectDocumentEncoding(int kind, std::string_view text) {
  if (kind != kDocumentHtml && kind != kDocumentXml) return kCharsetUnknown;
  Declaration found;
  // A document of a known kind without a declaration counts as Windows, whereas other kinds are
  // reported as unknown above.
  if (!FindDeclaration(kind, text, found)) return kCharsetWindows;
  return CharsetFromName(found.value);
}

void SetDocumentEncoding(int kind, std::string& text, int charset) {
  const std::string_view label = CharsetLabel(charset);
  Declaration found;
  if (label.empty() || !FindDeclaration(kind, text, found)) return;
  // The HTML form carries no quotes because it stands inside the quoted value of content. The XML
  // form brings its own, as the deleted span includes the old ones.
  const std::string declaration = kind == kDocumentHtml ? "charset=" + std::string(label)
                                                        : "encoding=\"" + std::string(label) + "\"";
  Delete(text, found.position, found.length);
  Insert(text, declaration, found.position);
}

bool HasEncodingDeclaration(int kind, std::string_view text) {
  Declaration found;
  return FindDeclaration(kind, text, found);
}

}  // namespace vrk
