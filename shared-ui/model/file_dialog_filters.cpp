/*
 * Turns a "description|mask" filter text into Qt name filters and completes typed file names.
 * QtNameFilters cuts the text into trimmed pieces, takes them in pairs, breaks each mask list into
 * patterns and writes the pair out as "name (patterns)". The pieces are views into the caller's
 * text, so it must stay alive during the call; the results are strings of their own. No state is
 * shared between calls.
 */
#include "file_dialog_filters.h"

#include <algorithm>

namespace vrk {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The pieces between the separators, trimmed (empty ones kept).
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  // There is one piece more than there are separators, so an empty text gives one empty piece.
  std::vector<std::u16string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(Trim(text.substr(0, at)));
    if (at == std::u16string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

// The patterns of a mask list ("*.rtf;*.txt", or blank separated as in a
// description's parentheses), "*.*" turned into "*".
std::vector<std::u16string> Patterns(std::u16string_view masks) {
  std::vector<std::u16string> patterns;
  std::u16string piece;
  const auto flush = [&] {
    if (piece.empty()) return;
    if (piece == u"*.*") piece = u"*";
    // Repeats are dropped by exact spelling, so "*.TXT;*.txt" keeps both.
    if (std::find(patterns.begin(), patterns.end(), piece) == patterns.end()) patterns.push_back(piece);
    piece.clear();
  };
  for (const char16_t c : masks) {
    if (c == u';' || c == u',' || IsBlank(c))
      flush();
    else
      piece += c;
  }
  // The last pattern has no separator after it and would be lost without this call.
  flush();
  return patterns;
}

std::u16string AsciiLower(std::u16string text) {
  for (char16_t& c : text)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return text;
}

bool SamePatterns(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
  // The order counts too, and lists of different length are unequal: the form with both ends does
  // not read past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const std::u16string& x, const std::u16string& y) { return AsciiLower(x) == AsciiLower(y); });
}

// A parenthesised list of file patterns (not a note such as "(Unicode)").
bool LooksLikePatterns(std::u16string_view group) {
  return group.find_first_of(u"*?.") != std::u16string_view::npos;
}

}  // namespace

std::vector<std::u16string> QtNameFilters(std::u16string_view filter) {
  std::vector<std::u16string_view> pieces = Split(filter, u'|');
  while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  std::vector<std::u16string> filters;
  // Stepping by two while i + 1 exists leaves out a last description that has no mask.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    std::vector<std::u16string> patterns = Patterns(pieces[i + 1]);
    if (patterns.empty()) continue;
    std::u16string_view name = pieces[i];
    if (name.ends_with(u')')) {
      const std::size_t open = name.rfind(u'(');
      // The 2 stands for the two parentheses: "Text (*.txt)" has 12 characters with "(" at 5, so
      // the group is 12 - 5 - 2 = 5 long.
      const std::u16string_view group =
          open == std::u16string_view::npos ? std::u16string_view() : name.substr(open + 1, name.size() - open - 2);
      if (open != std::u16string_view::npos && LooksLikePatterns(group)) {
        std::vector<std::u16string> own = Patterns(group);
        // Equal lists keep the description's spelling: "Text files (*.txt)|*.TXT" gives "Text
        // files (*.txt)". A note is not cut off, so "Text (Unicode)|*.txt" gives "Text (Unicode)
        // (*.txt)".
        if (SamePatterns(own, patterns)) patterns = std::move(own);
        name = Trim(name.substr(0, open));
      }
    }
    std::u16string list;
    for (const std::u16string& pattern : patterns) list += (list.empty() ? u"" : u" ") + pattern;
    // Without a description the patterns serve as the name as well: "|*.rtf" gives "*.rtf
    // (*.rtf)".
    std::u16string entry(name.empty() ? std::u16string_view(list) : name);
    filters.push_back(entry + u" (" + list + u")");
  }
  return filters;
}

std::u16string WithDefaultExtension(std::u16string_view fileName, std::u16string_view extension) {
  std::u16string result(fileName);
  if (extension.empty() || fileName.empty()) return result;
  // Only the part after the last slash is searched, so with "txt" the name "/a.b/list" becomes
  // "/a.b/list.txt". A name ending in a slash stays as it is, and so do "list." and ".list", since
  // any dot counts.
  const std::size_t slash = fileName.rfind(u'/');
  const std::u16string_view last = slash == std::u16string_view::npos ? fileName : fileName.substr(slash + 1);
  if (last.empty() || last.find(u'.') != std::u16string_view::npos) return result;
  return result + u"." + std::u16string(extension);
}

}  // namespace vrk
