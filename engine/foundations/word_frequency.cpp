/*
 * Counts words in tables made of two parallel lists, words and counts, joined by index, so
 * insertions, deletions and reorderings are applied to both. AddWord needs the words in collation
 * order, while SortByCount leaves them in count order; wordOrder_ records whether the first order
 * holds, and RestoreWordOrder brings it back before the next lookup. TFrekwencja holds a list of
 * such tables and loads, saves and reports them in index order.
 */
#include "word_frequency.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "file_helpers.h"
#include "stream_helpers.h"

namespace vrk {

void TFrekwencjaListaNowa::Clear() {
  words_.Clear();
  counts_.Clear();
  wordOrder_ = true;
}

int TFrekwencjaListaNowa::Counts(int index) const {
  const TIntObject* item = counts_.GetIntObject(index);
  return item ? item->Value : 0;
}

void TFrekwencjaListaNowa::AddWord(std::string_view word) {
  if (word.find_first_of("\r\n") != std::string_view::npos) return;
  // For a missing word, Find's index becomes the insertion point, which means something only while
  // the list is in word order.
  if (!wordOrder_) RestoreWordOrder();
  int index = 0;
  if (words_.Find(word, index)) {
    counts_.IncValue(index);
  } else {
    words_.Insert(index, std::string(word));
    counts_.InsertValue(index, 1);
  }
}

bool TFrekwencjaListaNowa::Delete(int index) {
  // The count goes only after the word list has accepted the index, which keeps both lists the
  // same length.
  if (!words_.Delete(index)) return false;
  counts_.Delete(index);
  return true;
}

// The indexes of the words by descending count, equal counts in list order.
std::vector<int> TFrekwencjaListaNowa::CountOrder() const {
  std::vector<int> order(static_cast<std::size_t>(Count()));
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps ties in list order: counts 2, 5, 2 give the indexes 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return Counts(a) > Counts(b); });
  return order;
}

void TFrekwencjaListaNowa::Reorder(const std::vector<int>& order) {
  // Both lists are copied out in the new order before either is replaced, because Get and Counts
  // still read the old ones.
  TSortedStringList words(words_.Alphabet());
  std::vector<int> counts;
  for (int i : order) {
    words.Add(words_.Get(i));
    counts.push_back(Counts(i));
  }
  words_ = std::move(words);
  counts_.Clear();
  for (int c : counts) counts_.AddValue(c);
}

void TFrekwencjaListaNowa::SortByCount() {
  if (Count() < 2) return;
  Reorder(CountOrder());
  // Count order can happen to be word order as well, as with "a" 3 and "b" 1; testing for it
  // spares the next AddWord a needless sort.
  wordOrder_ = IsInWordOrder();
}

void TFrekwencjaListaNowa::RestoreWordOrder() {
  std::vector<int> order(static_cast<std::size_t>(Count()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return words_.Compare(words_.Get(a), words_.Get(b)) < 0; });
  Reorder(order);
  wordOrder_ = true;
}

bool TFrekwencjaListaNowa::IsInWordOrder() const {
  for (int i = 1; i < Count(); ++i)
    if (words_.Compare(words_.Get(i - 1), words_.Get(i)) > 0) return false;
  return true;
}

void TFrekwencjaListaNowa::ToStrings(std::vector<std::string>& list, bool sortFirst) const {
  std::vector<int> order;
  if (sortFirst) {
    order = CountOrder();
  } else {
    order.resize(static_cast<std::size_t>(Count()));
    std::iota(order.begin(), order.end(), 0);
  }
  for (int i : order) list.push_back(words_.Get(i) + " - " + std::to_string(Counts(i)));
}

void TFrekwencjaListaNowa::SaveToStream(std::ostream& stream) const {
  StreamWriteString(stream, words_.Text());
  for (int i = 0; i < Count(); ++i) StreamWriteInt(stream, Counts(i));
}

bool TFrekwencjaListaNowa::LoadFromStream(std::istream& stream) {
  Clear();
  std::string text;
  if (!StreamReadString(stream, text)) return false;
  words_.SetText(text);
  // The stream holds no separate number of words: one count is read for each word that SetText
  // produced.
  for (int i = 0; i < words_.Count(); ++i) {
    std::int32_t count = 0;
    if (!StreamReadInt(stream, count)) {
      // A stream that ends among the counts empties both lists, so no word is left without its
      // count.
      words_.Clear();
      counts_.Clear();
      return false;
    }
    counts_.AddValue(count);
  }
  // The order flag is not stored, and the table may have been saved in count order, so it is
  // worked out from the words.
  wordOrder_ = IsInWordOrder();
  return true;
}

void TFrekwencja::SetCount(int n) {
  // A negative number counts as 0 and empties the counter.
  if (n < 0) n = 0;
  while (Count() > n) Delete(Count() - 1);
  while (Count() < n) Add();
}

void TFrekwencja::SortAll() {
  for (int i = 0; i < Count(); ++i) Tables(i)->SortByCount();
}

void TFrekwencja::SaveToStream(std::ostream& stream) const {
  StreamWriteInt(stream, Count());
  for (int i = 0; i < Count(); ++i) Tables(i)->SaveToStream(stream);
}

bool TFrekwencja::LoadFromStream(std::istream& stream) {
  Clear();
  std::int32_t n = 0;
  if (!StreamReadInt(stream, n)) return false;
  // Tables are made one at a time as they load, so a damaged count cannot
  // make more tables than the stream holds.
  for (std::int32_t i = 0; i < n; ++i) {
    if (!Tables(Add())->LoadFromStream(stream)) {
      // The table that failed is taken out again; the complete ones before it stay.
      Delete(Count() - 1);
      return false;
    }
  }
  return true;
}

bool TFrekwencja::LoadFromFile(const std::string& fileName) {
  std::error_code ec;
  if (!std::filesystem::exists(fileName, ec)) return true;
  try {
    std::ifstream in(fileName, std::ios::binary);
    return in && LoadFromStream(in);
  } catch (const std::exception&) {
    return false;
  }
}

bool TFrekwencja::SaveToFile(const std::string& fileName) const {
  try {
    // The whole content is built in memory first, so an exception while it is being built leaves
    // an existing file untouched.
    std::ostringstream out(std::ios::binary);
    SaveToStream(out);
    return WriteFileAtomically(fileName, out.str());
  } catch (const std::exception&) {
    return false;
  }
}

void TFrekwencja::ToStrings(std::vector<std::string>& list, bool sortFirst) const {
  for (int i = 0; i < Count(); ++i) {
    list.push_back("Frekwencja: " + std::to_string(i + 1));
    list.emplace_back();
    Tables(i)->ToStrings(list, sortFirst);
    list.emplace_back();
    list.push_back(std::string(37, '='));
  }
}

bool TFrekwencja::SaveReport(const std::string& fileName, bool sortFirst) const {
  try {
    std::vector<std::string> lines;
    ToStrings(lines, sortFirst);
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return WriteFileAtomically(fileName, text);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vrk
