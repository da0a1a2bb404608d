/*
 * Holds raw entry text in a tree of entries, sub-records and meanings and works out the cleaned
 * forms afresh on each call. Sub-records and meanings keep plain pointers to their entry, because
 * its alphabets and strip sets steer the cleaning, so they must not outlive it. The lists own
 * their items, and an index out of range yields null or false instead of an error.
 */
#include "generic_entries.h"

#include "dictionary_lines.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/grammar_codes.h"

namespace vrk {

namespace {

template <class List>
auto* ItemAt(const List& items, int index) {
  // The upper bound is computed as a signed 64-bit number, so an empty list gives the range 0 to
  // -1 and no index passes.
  return InRange(index, 0, static_cast<std::int64_t>(items.size()) - 1) ? items[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}

template <class List>
bool DeleteAt(List& items, int index) {
  if (!InRange(index, 0, static_cast<std::int64_t>(items.size()) - 1)) return false;
  items.erase(items.begin() + index);
  return true;
}

constexpr int kEnglishAlphabet = 1;
constexpr int kVerbClass = 1;

}  // namespace

std::string TCustomSlownikZnaczenie::GetText() const {
  std::string text = StripEntryMarkup(Text, Entry->TranslationAlphabet, true, Entry->MeaningStripSet);
  // Runs after the markup is gone, so markup in front cannot hide the prefix. "to go" becomes
  // "go", while "today" stays, as the blank is part of the test.
  if (Entry->DropVerbTo && Entry->TranslationAlphabet == kEnglishAlphabet && Subrecord != nullptr &&
      Subrecord->GetWordClass() == kVerbClass && text.starts_with("to "))
    text.erase(0, 3);
  return text;
}

TCustomSlownikZnaczenie* TCustomSlownikZnaczenia::GetItem(int index) const { return ItemAt(Items, index); }

int TCustomSlownikZnaczenia::Add() {
  auto meaning = std::make_unique<TCustomSlownikZnaczenie>();
  // GetText reads the settings through Entry, so the links are set before the meaning joins the
  // list.
  meaning->Entry = Entry;
  meaning->Subrecord = Subrecord;
  Items.push_back(std::move(meaning));
  return Count() - 1;
}

bool TCustomSlownikZnaczenia::Delete(int index) { return DeleteAt(Items, index); }

std::string TCustomSlownikPodrekord::GetCode() const {
  return CleanGrammarCode(Text, Entry->HeadwordAlphabet, false, Entry->CodeStripSet);
}

int TCustomSlownikPodrekord::GetWordClass() const {
  return WordClassOfEntryCode(GetCode(), AlphabetToLanguage(Entry->HeadwordAlphabet), true, false,
                              Entry->GetHeadword());
}

TCustomSlownikPodrekord* TCustomSlownikPodrekordy::GetItem(int index) const { return ItemAt(Items, index); }

int TCustomSlownikPodrekordy::Add() {
  // Made on the heap because its Meanings list keeps the sub-record's address, which must survive
  // growth of the vector.
  Items.push_back(std::make_unique<TCustomSlownikPodrekord>(Entry));
  return Count() - 1;
}

bool TCustomSlownikPodrekordy::Delete(int index) { return DeleteAt(Items, index); }

TCustomSlownikHaslo* TCustomSlownikZwroty::GetItem(int index) const { return ItemAt(Items, index); }

bool TCustomSlownikZwroty::Delete(int index) { return DeleteAt(Items, index); }

TCustomSlownikHaslo::TCustomSlownikHaslo(int headwordAlphabet, int translationAlphabet, int format, int flag)
    : Format(static_cast<std::uint8_t>(format)),
      HeadwordAlphabet(headwordAlphabet),
      TranslationAlphabet(translationAlphabet),
      Flag(static_cast<std::uint8_t>(flag)) {}

std::string TCustomSlownikHaslo::GetHeadword() const {
  return LineHeadword(Line, HeadwordSeparator, 0, CharSet(), HeadwordStripSet);
}

TCustomSlownikHasloItem* TCustomSlownikHasloItems::GetItem(int index) const { return ItemAt(Items, index); }

TCustomSlownikHasloItem* TCustomSlownikHasloItems::Add() {
  Items.push_back(std::make_unique<TCustomSlownikHasloItem>(HeadwordAlphabet, TranslationAlphabet));
  return Items.back().get();
}

}  // namespace vrk
