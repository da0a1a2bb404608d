// A string list searched in the headword collation of one alphabet. The list
// does not sort itself: its owners insert at the position Find returns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A string list with the alphabet number its searches use.
class TSortedStringList {
 public:
  explicit TSortedStringList(int alphabet) : alphabet_(alphabet) {}

  int Alphabet() const { return alphabet_; }
  int Count() const { return static_cast<int>(strings_.size()); }
  // The string at a 0-based index; empty outside the list.
  std::string Get(int index) const;
  const std::vector<std::string>& Strings() const { return strings_; }

  // Appends; returns the index.
  int Add(std::string text);
  // Inserts at 0..Count; false for any other index.
  bool Insert(int index, std::string text);
  // Removes; false outside the list.
  bool Delete(int index);
  bool Exchange(int i, int j);
  void Clear() { strings_.clear(); }

  // Binary search with CompareHeadwordsByAlphabet (the list's alphabet,
  // DefaultCompareFlags): true and the first equal index when the word is
  // there, else false and the insertion point.
  bool Find(std::string_view word, int& index) const;
  // The comparison Find uses: negative when a sorts before b.
  int Compare(std::string_view a, std::string_view b) const;

  // The text form: every string followed by CR LF.
  std::string Text() const;
  // Replaces the strings by the lines of a text (ended by CR LF, LF or CR; a
  // final line break adds no empty line).
  void SetText(std::string_view text);

 private:
  int alphabet_;
  std::vector<std::string> strings_;
};

}  // namespace vrk
