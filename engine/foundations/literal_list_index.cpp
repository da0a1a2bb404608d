#include "literal_list_index.h"

#include <link.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "case_mapping.h"
#include "engine_text.h"

namespace vrk {

namespace {

// Lists shorter than this are scanned: that is as quick as finding an index.
constexpr std::size_t kShortestIndexedList = 12;
// A thread's indexes are dropped all at once when there are more lists than
// this (lists made afresh for each call would otherwise pile up).
constexpr std::size_t kMostIndexedLists = 4096;
// Slots of a thread's cache of the indexes found last (a power of two).
constexpr std::size_t kRecentLists = 1024;

struct ListKey {
  const char* data;
  std::size_t size;
  bool operator==(const ListKey&) const = default;
};

struct ListKeyHash {
  std::size_t operator()(const ListKey& k) const noexcept {
    return std::hash<const void*>()(k.data) ^ (k.size * 0x9E3779B97F4A7C15ULL);
  }
};

// A list as last seen at one address: its text when seen once, then its
// index (which holds the text).
struct SeenList {
  std::string text;
  std::unique_ptr<LiteralListIndex> index;
};

// The items of an angle list: for every '>' the text since the last '<'
// before it, when no other '>' stands between them. A word without '<' and
// '>' occurs as "<" + word + ">" exactly when it is one of these.
std::vector<std::string_view> AngleItems(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t open = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      open = i;
    } else if (text[i] == '>') {
      if (open != std::string_view::npos) items.push_back(text.substr(open + 1, i - open - 1));
      open = std::string_view::npos;
    }
  }
  return items;
}

// Whether the text lies in a read-only segment of the program itself (its
// string literals and constant arrays, where every built-in list is), so
// that it can never change. The program is never unloaded, unlike the
// libraries it opens later.
bool InProgramConstants(std::string_view text) {
  struct Range {
    std::uintptr_t begin, end;
  };
  static const std::vector<Range> ranges = [] {
    std::vector<Range> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
          for (int i = 0; i < info->dlpi_phnum; ++i) {
            const auto& segment = info->dlpi_phdr[i];
            if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
            const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
            static_cast<std::vector<Range>*>(out)->push_back({begin, begin + segment.p_memsz});
          }
          return 1;  // the program comes first; the rest are libraries
        },
        &found);
    return found;
  }();
  const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
  for (const Range& r : ranges)
    if (begin >= r.begin && begin <= r.end && text.size() <= r.end - begin) return true;
  return false;
}

}  // namespace

const std::array<unsigned char, 256>& LowCaseTable1250() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = Byte(LowCaseChar1250(static_cast<char>(b)));
    return t;
  }();
  return table;
}

AffixTrie::AffixTrie(const std::vector<std::string_view>& keys, bool fromEnd, bool lowered)
    : fromEnd_(fromEnd), lowered_(lowered) {
  struct Building {
    std::map<unsigned char, std::uint32_t> children;
    std::vector<std::uint32_t> keys;
  };
  const auto& low = LowCaseTable1250();
  std::vector<Building> trie(1);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string_view key = keys[i];
    std::uint32_t node = 0;
    for (std::size_t d = 0; d < key.size(); ++d) {
      unsigned char c = Byte(fromEnd ? key[key.size() - 1 - d] : key[d]);
      if (lowered) c = low[c];
      const auto found = trie[node].children.find(c);
      if (found != trie[node].children.end()) {
        node = found->second;
      } else {
        const auto child = static_cast<std::uint32_t>(trie.size());
        trie[node].children.emplace(c, child);
        trie.emplace_back();
        node = child;
      }
    }
    trie[node].keys.push_back(static_cast<std::uint32_t>(i));
  }
  nodes_.reserve(trie.size());
  for (const Building& b : trie) {
    Node node{};
    node.edgeBegin = static_cast<std::uint32_t>(edgeBytes_.size());
    for (const auto& [c, child] : b.children) {
      edgeBytes_.push_back(c);
      edgeChildren_.push_back(child);
    }
    node.edgeEnd = static_cast<std::uint32_t>(edgeBytes_.size());
    node.keyBegin = static_cast<std::uint32_t>(keys_.size());
    keys_.insert(keys_.end(), b.keys.begin(), b.keys.end());
    node.keyEnd = static_cast<std::uint32_t>(keys_.size());
    nodes_.push_back(node);
  }
}

TextSet::TextSet(const std::vector<std::string_view>& texts) {
  std::size_t size = 4;
  while (size < texts.size() * 2) size *= 2;
  slots_.resize(size);
  for (const std::string_view text : texts) {
    const std::uint32_t hash = Hash(text);
    for (std::size_t i = hash & (size - 1);; i = (i + 1) & (size - 1)) {
      Slot& slot = slots_[i];
      if (!slot.used) {
        slot = {text, hash, true};
        break;
      }
      if (slot.hash == hash && slot.text == text) break;
    }
  }
}

std::uint32_t TextSet::Hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : text) hash = (hash ^ Byte(c)) * 16777619u;
  return hash;
}

bool TextSet::Contains(std::string_view text) const {
  const std::uint32_t hash = Hash(text);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.used) return false;
    if (slot.hash == hash && slot.text == text) return true;
  }
}

const std::vector<std::string_view>& LiteralListIndex::Items() {
  if (!items_) {
    items_ = std::make_unique<std::vector<std::string_view>>();
    ForEachCommaItem(text_, [this](std::string_view item) {
      items_->push_back(item);
      return false;
    });
  }
  return *items_;
}

const AffixTrie& LiteralListIndex::ItemsBy(bool fromEnd, bool lowered) {
  auto& index = itemIndexes_[(fromEnd ? 2 : 0) + (lowered ? 1 : 0)];
  if (!index) index = std::make_unique<AffixTrie>(Items(), fromEnd, lowered);
  return *index;
}

const std::vector<ListRule>& LiteralListIndex::Rules() {
  if (!rules_) {
    rules_ = std::make_unique<std::vector<ListRule>>();
    ForEachListRule(text_, [this](const ListRule& rule) {
      rules_->push_back(rule);
      return false;
    });
  }
  return *rules_;
}

const AffixTrie& LiteralListIndex::RulesBy(bool fromEnd, bool lowered) {
  auto& index = ruleIndexes_[(fromEnd ? 2 : 0) + (lowered ? 1 : 0)];
  if (!index) {
    std::vector<std::string_view> froms;
    for (const ListRule& rule : Rules()) froms.push_back(rule.from);
    index = std::make_unique<AffixTrie>(froms, fromEnd, lowered);
  }
  return *index;
}

bool LiteralListIndex::ValueOf(std::string_view key, std::string_view& value) {
  if (!pairs_) {
    // Every pair with a '=' (a text after the last comma too, an empty one
    // included), stably sorted by key so that the first of equal keys is
    // the first in the list.
    pairs_ = std::make_unique<std::vector<std::pair<std::string_view, std::string_view>>>();
    const std::string_view list = text_;
    std::size_t from = 0;
    while (from <= list.size()) {
      std::size_t comma = list.find(',', from);
      if (comma == std::string_view::npos) comma = list.size();
      const std::string_view pair = list.substr(from, comma - from);
      const std::size_t eq = pair.find('=');
      if (eq != std::string_view::npos) pairs_->emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
      from = comma + 1;
    }
    std::stable_sort(pairs_->begin(), pairs_->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  const auto it = std::lower_bound(pairs_->begin(), pairs_->end(), key,
                                   [](const auto& pair, std::string_view k) { return pair.first < k; });
  if (it == pairs_->end() || it->first != key) return false;
  value = it->second;
  return true;
}

bool LiteralListIndex::HasAngleItem(std::string_view word, bool lowered) {
  auto& items = angleItems_[lowered ? 1 : 0];
  if (!items) {
    if (lowered) loweredText_ = LowerCase1250(text_);
    items = std::make_unique<TextSet>(AngleItems(lowered ? loweredText_ : text_));
  }
  return items->Contains(word);
}

LiteralListIndex* IndexOfLiteralList(std::string_view list) {
  if (list.size() < kShortestIndexedList) return nullptr;
  // The lists seen, and in front of them the indexes found last, by a hash
  // of the address (wiped whenever an index is dropped). The program's own
  // lists are kept apart: they are few, never change, and are indexed when
  // first seen, so the lists made afresh for each call never push them out.
  struct Recent {
    const char* data = nullptr;
    std::size_t size = 0;
    LiteralListIndex* index = nullptr;
    bool constant = false;
  };
  struct ThreadLists {
    std::unordered_map<ListKey, SeenList, ListKeyHash> seen;
    std::unordered_map<ListKey, std::unique_ptr<LiteralListIndex>, ListKeyHash> constants;
    std::array<Recent, kRecentLists> recent{};
  };
  thread_local ThreadLists lists;
  const auto address = reinterpret_cast<std::uintptr_t>(list.data());
  Recent& recent = lists.recent[((address * 0x9E3779B97F4A7C15ULL) >> 54 ^ list.size()) & (kRecentLists - 1)];
  if (recent.data == list.data() && recent.size == list.size() &&
      (recent.constant || recent.index->Text() == list))
    return recent.index;

  const ListKey key{list.data(), list.size()};
  if (InProgramConstants(list)) {
    auto& index = lists.constants[key];
    if (!index) index = std::make_unique<LiteralListIndex>(std::string(list));
    recent = {list.data(), list.size(), index.get(), true};
    return index.get();
  }
  const auto [it, added] = lists.seen.try_emplace(key);
  SeenList& entry = it->second;
  if (!added && (entry.index ? entry.index->Text() : entry.text) == list) {
    if (!entry.index) entry.index = std::make_unique<LiteralListIndex>(std::move(entry.text));
    recent = {list.data(), list.size(), entry.index.get(), false};
    return entry.index.get();
  }
  // The entry is new or its text changed. Only the slot of its address can
  // hold its old index.
  if (entry.index && recent.index == entry.index.get()) recent = Recent{};
  if (lists.seen.size() > kMostIndexedLists) {
    for (Recent& r : lists.recent)
      if (!r.constant) r = Recent{};
    lists.seen.clear();
    return nullptr;
  }
  entry.text.assign(list);
  entry.index.reset();
  return nullptr;
}

}  // namespace vrk
