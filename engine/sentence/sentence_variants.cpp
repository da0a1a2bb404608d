/*
 * Lists the whole-sentence variants of a word list as rows of indexes, and later writes or selects
 * one by its row number. EnumerateVariants works from the inside out: nested lists build their
 * tables first, because a cell stores row numbers of those tables. It then steps the VariantCursor
 * of words and nested lists like the wheels of a counter, the first word turning fastest, and each
 * row is a snapshot of the cursors. VariantText and ApplyVariant read a row back and recurse with
 * the stored nested row numbers, so they rely on the tables of the last enumeration.
 */
#include "engine/sentence/sentence_variants.h"

#include <string>

#include "engine/foundations/char_set.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_list.h"

namespace vrk {

// --- Cells, rows and the table ---

int TZdanieSlowo::GetNested(int j) const {
  return InRange(j, 0, NestedCount() - 1) ? nested_[static_cast<std::size_t>(j)] : 0;
}

void TZdanieSlowo::SetNested(int j, int value) {
  if (InRange(j, 0, NestedCount() - 1)) nested_[static_cast<std::size_t>(j)] = value;
}

void TZdanieSlowo::SetNestedCount(int n) {
  if (n < 0 || n == NestedCount()) return;
  nested_.assign(static_cast<std::size_t>(n), 0);
}

TZdanie::TZdanie(int wordCount) {
  for (int i = 0; i < wordCount; ++i) {
    cells_.push_back(std::make_unique<TZdanieSlowo>());
    current_ = cells_.back().get();
  }
}

TZdanieSlowo& TZdanie::GetWord(int i) {
  if (InRange(i, 0, Count() - 1)) current_ = cells_[static_cast<std::size_t>(i)].get();
  return current_ != nullptr ? *current_ : spare_;
}

void TZdanie::Clear() {
  cells_.clear();
  // current_ points into the freed cells, so without this GetWord would hand out a dead cell for
  // an index out of range.
  current_ = nullptr;
}

// The row takes the WordCount in force now, which must therefore be set first. The row limit is
// not enforced here; AddVariantRow checks it before calling.
int TZdania::Add() {
  rows_.push_back(std::make_unique<TZdanie>(WordCount));
  current_ = rows_.back().get();
  return Count() - 1;
}

TZdanie& TZdania::GetRow(int k) {
  if (InRange(k, 0, Count() - 1)) current_ = rows_[static_cast<std::size_t>(k)].get();
  return current_ != nullptr ? *current_ : spare_;
}

void TZdania::Clear() {
  rows_.clear();
  current_ = nullptr;
  WordCount = 0;
}

// --- The word list's variants ---

namespace {

// The count given when the product of the choices overflows.
constexpr std::int64_t kOverflowCount = 2147483647;

// The word lists of a word's nested utterances, in order.
std::vector<TCustomWypSlowa*> NestedLists(const TCustomWypSlowo& word) {
  std::vector<TCustomWypSlowa*> lists;
  if (word.SubUtterances == nullptr) return lists;
  for (int j = 0; j < word.SubUtterances->Count(); ++j) lists.push_back(word.SubUtterances->GetItem(j)->GetWords());
  return lists;
}

// count *= factor; false on overflow.
bool MultiplyInto(std::int64_t& count, std::int64_t factor) { return !__builtin_mul_overflow(count, factor, &count); }

}  // namespace

// The result is the product of the choices and can exceed the number of rows stored. A word
// without alternatives contributes no factor, so an empty list yields 1 and a single empty row.
std::int64_t TCustomWypSlowa::EnumerateVariants() {
  std::int64_t count = 1;
  bool overflow = false;
  for (int i = 0; i < WordCount(); ++i) {
    const TCustomWypSlowo& word = WordAt(i);
    if (!overflow && word.AlternativeCount() > 0) overflow = !MultiplyInto(count, word.AlternativeCount());
    // Every nested table is built, even once the count has overflowed: the
    // rows below refer to them.
    for (TCustomWypSlowa* nested : NestedLists(word)) {
      const std::int64_t variants = nested->EnumerateVariants();
      if (!overflow) overflow = !MultiplyInto(count, variants);
    }
  }
  // A failed multiplication has left a wrapped value in count.
  if (overflow) count = kOverflowCount;

  Variants.Clear();
  // Set after Clear, which zeroes it.
  Variants.WordCount = WordCount();
  for (int i = 0; i < WordCount(); ++i) ResetVariantCursors(i);
  for (;;) {
    AddVariantRow();
    int advancing = -1;
    // Two plain words with 2 and 3 alternatives give the rows (0,0), (1,0), (0,1), (1,1), (0,2),
    // (1,2): the first word that can still step does so, and the words before it start again at 0.
    for (int i = 0; i < WordCount() && Variants.Count() < TZdania::kMaxRows; ++i) {
      AdvanceNestedVariants(i);
      if (WordAt(i).VariantCursor + 1 < WordAt(i).AlternativeCount()) {
        advancing = i;
        break;
      }
    }
    if (advancing < 0 || Variants.Count() >= TZdania::kMaxRows) break;
    for (int k = 0; k < advancing; ++k) ResetVariantCursors(k);
    ++WordAt(advancing).VariantCursor;
  }
  return count;
}

void TCustomWypSlowa::ResetVariantCursors(int i) {
  WordAt(i).VariantCursor = 0;
  for (TCustomWypSlowa* nested : NestedLists(WordAt(i))) nested->VariantCursor = 0;
}

void TCustomWypSlowa::AddVariantRow() {
  if (Variants.Count() >= TZdania::kMaxRows) return;
  TZdanie& row = Variants.GetRow(Variants.Add());
  for (int i = 0; i < WordCount(); ++i) {
    TZdanieSlowo& cell = row.GetWord(i);
    cell.Alternative = WordAt(i).VariantCursor;
    const std::vector<TCustomWypSlowa*> nested = NestedLists(WordAt(i));
    cell.SetNestedCount(static_cast<int>(nested.size()));
    for (std::size_t j = 0; j < nested.size(); ++j) cell.SetNested(static_cast<int>(j), nested[j]->VariantCursor);
  }
}

// Runs the same kind of counter over the nested lists of one word and adds a row per step: two
// nested tables of 2 rows go from (0,0) to (1,0), (0,1), (1,1). The limit is the rows a nested
// table really holds, so a cursor stays a valid row number even when that table was cut off at
// kMaxRows.
void TCustomWypSlowa::AdvanceNestedVariants(int i) {
  const std::vector<TCustomWypSlowa*> nested = NestedLists(WordAt(i));
  if (nested.empty()) return;
  while (Variants.Count() < TZdania::kMaxRows) {
    std::size_t next = 0;
    while (next < nested.size() && nested[next]->VariantCursor + 1 >= nested[next]->Variants.Count()) ++next;
    if (next == nested.size()) return;
    for (std::size_t j = 0; j < next; ++j) nested[j]->VariantCursor = 0;
    ++nested[next]->VariantCursor;
    AddVariantRow();
  }
}

std::string TCustomWypSlowa::VariantText(int k) {
  if (!InRange(k, 0, Variants.Count() - 1)) return {};
  TZdanie& row = Variants.GetRow(k);
  std::string text = LeadingText;
  for (int i = 0; i < WordCount(); ++i) {
    const TZdanieSlowo& cell = row.GetWord(i);
    text += WordAt(i).FullTextOfAlternative(cell.Alternative);
    const std::vector<TCustomWypSlowa*> nested = NestedLists(WordAt(i));
    for (std::size_t j = 0; j < nested.size(); ++j) text += nested[j]->VariantText(cell.GetNested(static_cast<int>(j)));
  }
  return text + TrailingText;
}

bool TCustomWypSlowa::ApplyVariant(int k) {
  if (!InRange(k, 0, Variants.Count() - 1)) return false;
  TZdanie& row = Variants.GetRow(k);
  for (int i = 0; i < WordCount(); ++i) {
    const TZdanieSlowo& cell = row.GetWord(i);
    WordAt(i).SelectAlternative(cell.Alternative);
    const std::vector<TCustomWypSlowa*> nested = NestedLists(WordAt(i));
    for (std::size_t j = 0; j < nested.size(); ++j) nested[j]->ApplyVariant(cell.GetNested(static_cast<int>(j)));
  }
  return true;
}

}  // namespace vrk
