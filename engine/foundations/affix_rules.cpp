#include "affix_rules.h"

#include <cstddef>
#include <vector>

#include "case_mapping.h"

namespace vrk {

namespace {

// The items of a comma list; an empty list has none.
std::vector<std::string_view> CommaItems(std::string_view list) {
  std::vector<std::string_view> items;
  if (list.empty()) return items;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = list.find(',', from);
    items.push_back(list.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return items;
}

struct Rule {
  std::string_view from;
  std::string_view to;
};

// The rules of a rule list: `from` runs to the next '=', `to` from behind it
// to the next ','.
std::vector<Rule> ParseRules(std::string_view rules) {
  std::vector<Rule> out;
  std::size_t pos = 0;
  while (pos < rules.size()) {
    const std::size_t eq = rules.find('=', pos);
    if (eq == std::string_view::npos) break;  // a trailing text without '=' is no rule
    const std::size_t comma = rules.find(',', eq + 1);
    const std::size_t end = comma == std::string_view::npos ? rules.size() : comma;
    out.push_back({rules.substr(pos, eq - pos), rules.substr(eq + 1, end - eq - 1)});
    pos = end + 1;
  }
  return out;
}

bool SameText(std::string_view a, std::string_view b, bool caseSensitive) {
  if (a.size() != b.size()) return false;
  if (caseSensitive) return a == b;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (LowCaseChar1250(a[k]) != LowCaseChar1250(b[k])) return false;
  return true;
}

}  // namespace

bool StartsWith(std::string_view text, std::string_view prefix, bool caseSensitive) {
  return prefix.size() <= text.size() && SameText(text.substr(0, prefix.size()), prefix, caseSensitive);
}

bool EndsWith(std::string_view text, std::string_view suffix, bool caseSensitive) {
  return suffix.size() <= text.size() && SameText(text.substr(text.size() - suffix.size()), suffix, caseSensitive);
}

bool StartsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive) {
  for (auto item : CommaItems(list))
    if (StartsWith(text, item, caseSensitive)) return true;
  return false;
}

bool EndsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive) {
  for (auto item : CommaItems(list))
    if (EndsWith(text, item, caseSensitive)) return true;
  return false;
}

std::string LeftChars(std::string_view text, int n) {
  return n <= 0 ? std::string() : std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string RightChars(std::string_view text, int n) {
  if (n <= 0) return {};
  const auto k = static_cast<std::size_t>(n);
  return std::string(k >= text.size() ? text : text.substr(text.size() - k));
}

std::string DropLeftChars(std::string_view text, int n) {
  if (n <= 0) return std::string(text);
  const auto k = static_cast<std::size_t>(n);
  return k >= text.size() ? std::string() : std::string(text.substr(k));
}

std::string DropRightChars(std::string_view text, int n) {
  if (n <= 0) return std::string(text);
  const auto k = static_cast<std::size_t>(n);
  return k >= text.size() ? std::string() : std::string(text.substr(0, text.size() - k));
}

std::string RemoveListedPrefix(std::string_view text, std::string_view list, bool caseSensitive) {
  for (auto item : CommaItems(list))
    if (StartsWith(text, item, caseSensitive)) return std::string(text.substr(item.size()));
  return std::string(text);
}

std::string RemoveListedSuffix(std::string_view text, std::string_view list, bool caseSensitive) {
  for (auto item : CommaItems(list))
    if (EndsWith(text, item, caseSensitive)) return std::string(text.substr(0, text.size() - item.size()));
  return std::string(text);
}

bool ReplacePrefix(std::string& text, std::string_view old, std::string_view replacement) {
  if (!StartsWith(text, old, true)) return false;
  text = std::string(replacement) + text.substr(old.size());
  return true;
}

bool ReplaceSuffix(std::string& text, std::string_view old, std::string_view replacement, bool caseSensitive) {
  if (!EndsWith(text, old, caseSensitive)) return false;
  text.resize(text.size() - old.size());
  text += replacement;
  return true;
}

bool SplitListedSuffix(std::string_view text, std::string_view list, std::string& stem, bool caseSensitive,
                       std::string& ending) {
  for (auto item : CommaItems(list)) {
    if (!EndsWith(text, item, caseSensitive)) continue;
    stem = std::string(text.substr(0, text.size() - item.size()));
    ending = std::string(text.substr(text.size() - item.size()));
    return true;
  }
  return false;
}

bool EndsWithAfterSetChar(std::string_view text, const CharSet& set, std::string_view suffix) {
  return text.size() > suffix.size() && EndsWith(text, suffix, false) &&
         set.Contains(text[text.size() - suffix.size() - 1]);
}

bool EndsWithAnyOfAfterSetChar(std::string_view text, const CharSet& set, std::string_view list,
                               bool caseSensitive) {
  for (auto item : CommaItems(list))
    if (text.size() > item.size() && EndsWith(text, item, caseSensitive) &&
        set.Contains(text[text.size() - item.size() - 1]))
      return true;
  return false;
}

bool ApplyPrefixRules(std::string_view text, std::string_view rules, std::string& result, bool caseSensitive) {
  for (const Rule& r : ParseRules(rules)) {
    if (!StartsWith(text, r.from, caseSensitive)) continue;
    result = std::string(r.to) + std::string(text.substr(r.from.size()));
    return true;
  }
  return false;
}

bool ApplySuffixRules(std::string_view text, std::string_view rules, std::string& result, bool caseSensitive) {
  for (const Rule& r : ParseRules(rules)) {
    if (!EndsWith(text, r.from, caseSensitive)) continue;
    result = std::string(text.substr(0, text.size() - r.from.size())) + std::string(r.to);
    return true;
  }
  return false;
}

bool ReplaceRightmostByRules(std::string_view rules, int width, std::string& text) {
  if (width <= 0) return false;
  const auto n = static_cast<std::size_t>(width);
  if (n > text.size()) return false;
  for (std::size_t start = text.size() - n + 1; start >= 1; --start) {
    std::string rewritten;
    if (ApplyPrefixRules(std::string_view(text).substr(start - 1, n), rules, rewritten, true)) {
      text.replace(start - 1, n, rewritten);
      return true;
    }
  }
  return false;
}

}  // namespace vrk
