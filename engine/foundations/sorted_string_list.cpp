/*
 * Holds strings that are searched by the headword order of an alphabet, while keeping them in that
 * order is left to the caller. Find is a binary search whose index, on a miss, is the place to
 * pass to Insert. Add, Insert, Exchange and SetText compare nothing, so a careless call breaks the
 * order Find needs.
 */
#include "sorted_string_list.h"

#include <utility>

#include "char_set.h"
#include "headword_collation.h"

namespace vrk {

// An index out of range gives an empty string.
std::string TSortedStringList::Get(int index) const {
  return InRange(index, 0, Count() - 1) ? strings_[static_cast<std::size_t>(index)] : std::string();
}

int TSortedStringList::Add(std::string text) {
  strings_.push_back(std::move(text));
  return Count() - 1;
}

bool TSortedStringList::Insert(int index, std::string text) {
  if (!InRange(index, 0, Count())) return false;
  strings_.insert(strings_.begin() + index, std::move(text));
  return true;
}

bool TSortedStringList::Delete(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  strings_.erase(strings_.begin() + index);
  return true;
}

bool TSortedStringList::Exchange(int i, int j) {
  if (!InRange(i, 0, Count() - 1) || !InRange(j, 0, Count() - 1)) return false;
  std::swap(strings_[static_cast<std::size_t>(i)], strings_[static_cast<std::size_t>(j)]);
  return true;
}

int TSortedStringList::Compare(std::string_view a, std::string_view b) const {
  return CompareHeadwordsByAlphabet(a, b, alphabet_, DefaultCompareFlags);
}

bool TSortedStringList::Find(std::string_view word, int& index) const {
  if (strings_.empty()) {
    index = 0;
    return false;
  }
  int low = 0, high = Count() - 1;
  for (;;) {
    int middle = (low + high) / 2;
    const int c = Compare(word, strings_[static_cast<std::size_t>(middle)]);
    // Steps back to the first of several equal strings.
    if (c == 0) {
      while (middle > 0 && Compare(word, strings_[static_cast<std::size_t>(middle - 1)]) == 0) --middle;
      index = middle;
      return true;
    }
    if (low >= high) {
      // A word greater than the last string gets Count(), which Insert accepts as an append.
      index = c > 0 ? middle + 1 : middle;
      return false;
    }
    if (c < 0) {
      // Middle stays in the range, as it may be the insertion place.
      high = middle;
    } else {
      low = middle + 1;
    }
  }
}

std::string TSortedStringList::Text() const {
  std::string text;
  for (const auto& s : strings_) {
    text += s;
    text += "\r\n";
  }
  return text;
}

void TSortedStringList::SetText(std::string_view text) {
  strings_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      strings_.emplace_back(text.substr(start));
      break;
    }
    strings_.emplace_back(text.substr(start, end - start));
    // CR LF counts as one break, a lone CR or LF too. Empty lines are kept, but a final break adds
    // no string, so "a\r\n\r\nb\r\n" gives "a", "" and "b".
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

}  // namespace vrk
