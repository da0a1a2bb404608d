#include "engine/sentence/language_word_lists.h"

#include <array>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

constexpr TLanguageWordListItem kItems[] = {
#include "language_word_lists.inc"
};

// The list of a kind in a record (const or not).
template <class Record>
auto& ListOf(Record& lists, WordListKind kind) {
  switch (kind) {
    case WordListKind::NotAPhrase: return lists.NotAPhrase;
    case WordListKind::AccentExact: return lists.AccentExact;
    case WordListKind::VerbPhrases: return lists.VerbPhrases;
    case WordListKind::WholeUtterance: return lists.WholeUtterance;
    case WordListKind::SecondDictionary: return lists.SecondDictionary;
    case WordListKind::PhrasalVerbExclusions: return lists.PhrasalVerbExclusions;
    case WordListKind::FrequentWords: break;
  }
  return lists.FrequentWords;
}

// The records of every language, made once from the items.
const std::array<TLanguageWordLists, kLanguageCount + 1>& AllLists() {
  static const std::array<TLanguageWordLists, kLanguageCount + 1> lists = [] {
    std::array<TLanguageWordLists, kLanguageCount + 1> made{};
    for (const TLanguageWordListItem& item : kItems) {
      AppendAngleItem(ListOf(made[static_cast<std::size_t>(item.Language)], item.Kind), item.Item);
    }
    return made;
  }();
  return lists;
}

}  // namespace

const std::string& TLanguageWordLists::List(WordListKind kind) const {
  return ListOf(*this, kind);
}

const TLanguageWordLists& LanguageWordLists(int language) {
  const auto& lists = AllLists();
  // The last record stays empty: it answers for numbers outside the table.
  if (language < 0 || language >= kLanguageCount) return lists[kLanguageCount];
  return lists[static_cast<std::size_t>(language)];
}

std::span<const TLanguageWordListItem> LanguageWordListItems() { return kItems; }

}  // namespace vrk
