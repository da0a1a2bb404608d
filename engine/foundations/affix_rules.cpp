/*
 * Tests, cuts and rewrites the beginnings and ends of texts, using single affixes, comma lists of
 * affixes or lists of rewriting rules. The list functions go through FindItem or FindRule, which
 * use a prepared index when the list has one and otherwise walk the list. Either way the first
 * match in list order wins, not the longest, so the order of a list is part of its meaning.
 * Lengths are counted in bytes, and ignoring case maps byte to byte, so a matched item's length is
 * also the length to cut from the text.
 */
#include "affix_rules.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "case_mapping.h"
#include "engine_text.h"
#include "literal_list_index.h"

namespace vrk {

namespace {

bool SameText(std::string_view a, std::string_view b, bool caseSensitive) {
  // Equal sizes also keep b[k] in range in the loop below.
  if (a.size() != b.size()) return false;
  if (caseSensitive) return a == b;
  const auto& low = LowCaseTable1250();
  for (std::size_t k = 0; k < a.size(); ++k)
    if (low[Byte(a[k])] != low[Byte(b[k])]) return false;
  return true;
}

// Whether the affix begins (atEnd: ends) the text.
bool HasAffix(std::string_view text, std::string_view affix, bool atEnd, bool caseSensitive) {
  // Must come before the subtraction below, which would wrap around for an affix longer than the
  // text. An empty affix fits every text.
  if (affix.size() > text.size()) return false;
  return SameText(atEnd ? text.substr(text.size() - affix.size()) : text.substr(0, affix.size()), affix,
                  caseSensitive);
}

// The default condition of FindItem. It is named as the template's default because a type cannot
// be deduced from the default argument {}.
struct Always {
  bool operator()(std::string_view) const { return true; }
};

// The first item of a comma list, in list order, that begins (atEnd: ends)
// the text and for which `also` holds; false when there is none. The trie
// of an indexed list finds exactly the items that begin (end) the text.
template <class A = Always>
bool FindItem(std::string_view list, std::string_view text, bool atEnd, bool caseSensitive, std::string_view& found,
              A&& also = {}) {
  if (LiteralListIndex* index = IndexOfLiteralList(list)) {
    const auto& items = index->Items();
    // The index takes "ignore case", the opposite of caseSensitive, hence the negation. The
    // condition is tried during the search, so a refused item does not hide a later one that fits.
    const std::uint32_t i =
        index->ItemsBy(atEnd, !caseSensitive).First(text, [&](std::uint32_t k) { return also(items[k]); });
    if (i == AffixTrie::kNone) return false;
    found = items[i];
    return true;
  }
  // Returning false moves on to the next item, true ends the walk. With "s,es" and the text
  // "boxes" the walk stops at "s", so a longer ending has to stand before a shorter one it
  // contains. When nothing fits, found keeps its old value.
  return ForEachCommaItem(list, [&](std::string_view item) {
    if (!HasAffix(text, item, atEnd, caseSensitive) || !also(item)) return false;
    found = item;
    return true;
  });
}

// The first rule of a rule list whose left side begins (atEnd: ends) the
// text; false when there is none.
bool FindRule(std::string_view rules, std::string_view text, bool atEnd, bool caseSensitive, ListRule& found) {
  if (LiteralListIndex* index = IndexOfLiteralList(rules)) {
    const auto& all = index->Rules();
    // Rules have no extra condition, so the first one whose left side fits is taken.
    const std::uint32_t i = index->RulesBy(atEnd, !caseSensitive).First(text, [](std::uint32_t) { return true; });
    if (i == AffixTrie::kNone) return false;
    found = all[i];
    return true;
  }
  return ForEachListRule(rules, [&](const ListRule& rule) {
    if (!HasAffix(text, rule.from, atEnd, caseSensitive)) return false;
    found = rule;
    return true;
  });
}

}  // namespace

bool StartsWith(std::string_view text, std::string_view prefix, bool caseSensitive) {
  return prefix.size() <= text.size() && SameText(text.substr(0, prefix.size()), prefix, caseSensitive);
}

bool EndsWith(std::string_view text, std::string_view suffix, bool caseSensitive) {
  // The size test guards the subtraction. An empty suffix ends every text.
  return suffix.size() <= text.size() && SameText(text.substr(text.size() - suffix.size()), suffix, caseSensitive);
}

bool StartsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive) {
  std::string_view item;
  return FindItem(list, text, false, caseSensitive, item);
}

bool EndsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive) {
  std::string_view item;
  return FindItem(list, text, true, caseSensitive, item);
}

std::string LeftChars(std::string_view text, int n) {
  // A negative n would turn into a huge length and return the whole text, so it is caught first;
  // substr itself limits an n that is too large.
  return n <= 0 ? std::string() : std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string RightChars(std::string_view text, int n) {
  if (n <= 0) return {};
  const auto k = static_cast<std::size_t>(n);
  // A count beyond the length gives the whole text; without this test the start would wrap around
  // and substr would throw.
  return std::string(k >= text.size() ? text : text.substr(text.size() - k));
}

std::string DropLeftChars(std::string_view text, int n) {
  if (n <= 0) return std::string(text);
  const auto k = static_cast<std::size_t>(n);
  // substr throws for a start beyond the end, so dropping more than there is gives an empty text
  // here.
  return k >= text.size() ? std::string() : std::string(text.substr(k));
}

std::string DropRightChars(std::string_view text, int n) {
  if (n <= 0) return std::string(text);
  const auto k = static_cast<std::size_t>(n);
  return k >= text.size() ? std::string() : std::string(text.substr(0, text.size() - k));
}

// Cuts one item, once, and returns an unchanged copy when none fits.
std::string RemoveListedPrefix(std::string_view text, std::string_view list, bool caseSensitive) {
  std::string_view item;
  if (FindItem(list, text, false, caseSensitive, item))
    return std::string(text.substr(item.size()));
  return std::string(text);
}

std::string RemoveListedSuffix(std::string_view text, std::string_view list, bool caseSensitive) {
  std::string_view item;
  if (FindItem(list, text, true, caseSensitive, item))
    return std::string(text.substr(0, text.size() - item.size()));
  return std::string(text);
}

bool ReplacePrefix(std::string& text, std::string_view old, std::string_view replacement) {
  if (!StartsWith(text, old, true)) return false;
  // The new text is complete before it is assigned, so the replacement may be a view into the old
  // one.
  text = std::string(replacement) + text.substr(old.size());
  return true;
}

bool ReplaceSuffix(std::string& text, std::string_view old, std::string_view replacement, bool caseSensitive) {
  if (!EndsWith(text, old, caseSensitive)) return false;
  // The ending is cut before the replacement is read, so the replacement must not be a view into
  // that ending. "studies" with "ies" and "y" becomes "study".
  text.resize(text.size() - old.size());
  text += replacement;
  return true;
}

bool SplitListedSuffix(std::string_view text, std::string_view list, std::string& stem, bool caseSensitive,
                       std::string& ending) {
  std::string_view item;
  if (!FindItem(list, text, true, caseSensitive, item))
    return false;
  // The stem is written before the ending is read, so the text must not be a view into stem. Both
  // parts come from the text and not from the list, so "HOUSES" split by "s" without regard to
  // case gives "HOUSE" and "S". Without a match neither output changes.
  stem = std::string(text.substr(0, text.size() - item.size()));
  ending = std::string(text.substr(text.size() - item.size()));
  return true;
}

bool EndsWithAfterSetChar(std::string_view text, const CharSet& set, std::string_view suffix) {
  // The strict comparison ensures a character before the suffix: in "boys" with "s" it is index 4
  // - 1 - 1 = 2, the "y". A text that is only the suffix fails.
  return text.size() > suffix.size() && EndsWith(text, suffix, false) &&
         set.Contains(text[text.size() - suffix.size() - 1]);
}

bool EndsWithAnyOfAfterSetChar(std::string_view text, const CharSet& set, std::string_view list,
                               bool caseSensitive) {
  std::string_view item;
  // The character test is part of the search. For "boxes", the list "es,s" and a set holding only
  // "e", "es" is refused because of the "x" before it, and "s" then fits.
  return FindItem(list, text, true, caseSensitive, item, [&](std::string_view i) {
    return text.size() > i.size() && set.Contains(text[text.size() - i.size() - 1]);
  });
}

bool ApplyPrefixRules(std::string_view text, std::string_view rules, std::string& result, bool caseSensitive) {
  ListRule r;
  if (!FindRule(rules, text, false, caseSensitive, r))
    return false;
  // Built in place: the text may be a view into the result.
  std::string out;
  out.reserve(r.to.size() + text.size() - r.from.size());
  out.append(r.to).append(text.substr(r.from.size()));
  result = std::move(out);
  return true;
}

// A rule from "ies" to "y" turns "studies" into "study", 7 - 3 + 1 = 5 bytes. When no rule fits,
// result is left as it was.
bool ApplySuffixRules(std::string_view text, std::string_view rules, std::string& result, bool caseSensitive) {
  ListRule r;
  if (!FindRule(rules, text, true, caseSensitive, r))
    return false;
  std::string out;
  out.reserve(text.size() - r.from.size() + r.to.size());
  out.append(text.substr(0, text.size() - r.from.size())).append(r.to);
  result = std::move(out);
  return true;
}

// Slides a window of width bytes from the end of the text to its start and rewrites only the first
// window that begins with a rule's left side. With width 2 and a rule from "a" to "x", "abcab"
// becomes "abcxb". A left side longer than the window cannot match.
bool ReplaceRightmostByRules(std::string_view rules, int width, std::string& text) {
  if (width <= 0) return false;
  const auto n = static_cast<std::size_t>(width);
  if (n > text.size()) return false;
  // start is one more than the window's offset, so the unsigned counter can end the loop at 0; for
  // 5 bytes and width 2 it runs 4, 3, 2, 1.
  for (std::size_t start = text.size() - n + 1; start >= 1; --start) {
    std::string rewritten;
    if (ApplyPrefixRules(std::string_view(text).substr(start - 1, n), rules, rewritten, true)) {
      // rewritten holds the whole window, including the bytes after the matched left side, and may
      // differ from n in length.
      text.replace(start - 1, n, rewritten);
      return true;
    }
  }
  return false;
}

}  // namespace vrk
