// Indexed forms of the literal lists that the string toolkit reads (comma
// lists, rule lists from=to, key=value lists, angle lists "<a><b>"), so that
// a list the inflection modules ask about thousands of times is split once
// instead of on every call.
//
// Each thread keeps its own indexes, keyed by the list's address and length
// and checked against a copy of its text (unless the list lies in the
// program's read-only constants, where it cannot change), so a list that
// changed (or a different list at the same address) is never answered from
// a stale index.
// The program's own lists are indexed when first seen, any other list the
// second time it is seen: a list built once for one call is only scanned. Every index answers exactly as a scan of the list in
// order would (the first matching item or rule wins).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vrk {

// One rule of a rule list.
struct ListRule {
  std::string_view from;
  std::string_view to;
};

// Calls fn(item) for the items of a comma list in order until it returns
// true; returns whether it did. An empty list has no items; an empty text
// between commas is an item.
template <class F>
bool ForEachCommaItem(std::string_view list, F&& fn) {
  if (list.empty()) return false;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = list.find(',', from);
    if (fn(list.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from))) return true;
    if (comma == std::string_view::npos) return false;
    from = comma + 1;
  }
}

// Calls fn(rule) for the rules of a rule list in order until it returns
// true; returns whether it did. `from` runs to the next '=', `to` from behind
// it to the next ','; a trailing text without '=' is no rule.
template <class F>
bool ForEachListRule(std::string_view rules, F&& fn) {
  std::size_t pos = 0;
  while (pos < rules.size()) {
    const std::size_t eq = rules.find('=', pos);
    if (eq == std::string_view::npos) return false;
    const std::size_t comma = rules.find(',', eq + 1);
    const std::size_t end = comma == std::string_view::npos ? rules.size() : comma;
    if (fn(ListRule{rules.substr(pos, eq - pos), rules.substr(eq + 1, end - eq - 1)})) return true;
    pos = end + 1;
  }
  return false;
}

// LowCaseChar1250 as a table.
const std::array<unsigned char, 256>& LowCaseTable1250();

// The keys of a list (items, or the left sides of rules) in a trie over
// their bytes from the first (fromEnd: from the last), as written or
// lower-cased, so that the keys that begin (end) a text are found in one
// walk over the text.
class AffixTrie {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  AffixTrie(const std::vector<std::string_view>& keys, bool fromEnd, bool lowered);
  // The smallest index of a key that begins (fromEnd: ends) the text,
  // comparing lower-cased bytes when lowered, and for which accept(index)
  // holds; kNone when there is none.
  template <class F>
  std::uint32_t First(std::string_view text, F&& accept) const {
    const auto& low = LowCaseTable1250();
    std::uint32_t best = kNone;
    std::uint32_t node = 0;
    const std::size_t n = text.size();
    for (std::size_t depth = 0;; ++depth) {
      const Node& here = nodes_[node];
      for (std::uint32_t k = here.keyBegin; k < here.keyEnd && keys_[k] < best; ++k) {
        if (accept(keys_[k])) {
          best = keys_[k];
          break;
        }
      }
      if (depth == n) break;
      unsigned char c = static_cast<unsigned char>(fromEnd_ ? text[n - 1 - depth] : text[depth]);
      if (lowered_) c = low[c];
      const auto begin = edgeBytes_.begin() + here.edgeBegin;
      const auto end = edgeBytes_.begin() + here.edgeEnd;
      const auto edge = std::lower_bound(begin, end, c);
      if (edge == end || *edge != c) break;
      node = edgeChildren_[static_cast<std::size_t>(edge - edgeBytes_.begin())];
    }
    return best;
  }

 private:
  struct Node {
    std::uint32_t edgeBegin, edgeEnd;  // its edges in edgeBytes_ and edgeChildren_, sorted by byte
    std::uint32_t keyBegin, keyEnd;    // the keys that end here, in keys_, in list order
  };
  bool fromEnd_;
  bool lowered_;
  std::vector<Node> nodes_;  // the root first
  std::vector<unsigned char> edgeBytes_;
  std::vector<std::uint32_t> edgeChildren_;
  std::vector<std::uint32_t> keys_;
};

// A set of texts as a flat table, open addressing over a hash of the bytes,
// for the short words a rule asks about, so that a question costs a hash
// and mostly one comparison.
class TextSet {
 public:
  explicit TextSet(const std::vector<std::string_view>& texts);
  bool Contains(std::string_view text) const;

 private:
  static std::uint32_t Hash(std::string_view text);
  struct Slot {
    std::string_view text;
    std::uint32_t hash = 0;
    bool used = false;
  };
  std::vector<Slot> slots_;  // a power of two, at most half full
};

// The indexed forms of one list, each built when first asked for.
class LiteralListIndex {
 public:
  explicit LiteralListIndex(std::string text) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }

  // The items of the list as a comma list, and their index.
  const std::vector<std::string_view>& Items();
  const AffixTrie& ItemsBy(bool fromEnd, bool lowered);
  // The rules of the list as a rule list, and the index of their left sides.
  const std::vector<ListRule>& Rules();
  const AffixTrie& RulesBy(bool fromEnd, bool lowered);
  // The value of the first key=value pair with that key; false when none.
  bool ValueOf(std::string_view key, std::string_view& value);
  // Whether "<" + word + ">" occurs in the list (lowered: in the list
  // lower-cased); the word holds neither '<' nor '>'.
  bool HasAngleItem(std::string_view word, bool lowered);

 private:
  std::string text_;
  std::unique_ptr<std::vector<std::string_view>> items_;
  std::unique_ptr<std::vector<ListRule>> rules_;
  std::array<std::unique_ptr<AffixTrie>, 4> itemIndexes_;
  std::array<std::unique_ptr<AffixTrie>, 4> ruleIndexes_;
  std::unique_ptr<std::vector<std::pair<std::string_view, std::string_view>>> pairs_;  // by key, then list order
  std::string loweredText_;
  std::array<std::unique_ptr<TextSet>, 2> angleItems_;
};

// The index of a list for this thread, or nullptr when the list is to be
// scanned: seen for the first time (or changed since), or short enough that
// a scan is as quick.
LiteralListIndex* IndexOfLiteralList(std::string_view list);

}  // namespace vrk
