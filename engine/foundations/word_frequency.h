// The word-frequency counter: tables of distinct words with their counts,
// kept in a small file between runs and written out as a text report.
//
// Counter file (little-endian): the table count N, then per table the byte
// length L of its word text, the L bytes (every word followed by CR LF,
// engine text), and one 32-bit count per word in the same order.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "object_lists.h"
#include "sorted_string_list.h"

namespace vrk {

// One table: distinct words in collation order (alphabet 0) and their counts.
class TFrekwencjaListaNowa {
 public:
  TFrekwencjaListaNowa() = default;

  int Count() const { return words_.Count(); }
  void Clear();
  // The word at an index; empty outside 0..Count-1.
  std::string Words(int index) const { return words_.Get(index); }
  // Its count; 0 outside the range.
  int Counts(int index) const;

  // Counts one occurrence of a word. A table sorted by count is put back in
  // word order first. A word holding a line break (which the counter file
  // could not keep apart) is not counted.
  void AddWord(std::string_view word);
  // Removes a word with its count; false outside the range.
  bool Delete(int index);
  // Sorts words and counts together by descending count (equal counts keep
  // their order).
  void SortByCount();
  // Appends "%s - %d" (word, count) for every word; with sortFirst in the
  // order of descending count, taken from a sorted copy (the table stays as it is).
  void ToStrings(std::vector<std::string>& list, bool sortFirst) const;

  void SaveToStream(std::ostream& stream) const;
  // Clears the table, then reads it; false when the stream ends early.
  bool LoadFromStream(std::istream& stream);

 private:
  std::vector<int> CountOrder() const;
  // Puts the words (with their counts) in the order of these indexes.
  void Reorder(const std::vector<int>& order);
  void RestoreWordOrder();
  bool IsInWordOrder() const;

  TSortedStringList words_{0};
  TIntList counts_;
  bool wordOrder_ = true;
};

// A counter of any number of independent tables, addressed by a 0-based index.
class TFrekwencja : public TVRKBaseList<TFrekwencjaListaNowa> {
 public:
  ~TFrekwencja() override { Clear(); }

  // Appends an empty table.
  void AddTable() { Add(); }
  // Deletes a table; an index outside the list is ignored.
  void DeleteTable(int index) { Delete(index); }
  // Deletes tables from the end, or appends empty ones, until there are n.
  void SetCount(int n);
  // The table at an index, or null.
  TFrekwencjaListaNowa* Tables(int index) const { return GetItem(index); }
  // SortByCount on every table.
  void SortAll();

  void SaveToStream(std::ostream& stream) const;
  // Clears the counter, then reads the tables; false when reading failed
  // (the tables read so far stay).
  bool LoadFromStream(std::istream& stream);
  // Loads an existing file (false when reading failed); a missing file gives
  // true and leaves the counter as it was.
  bool LoadFromFile(const std::string& fileName);
  // Writes the file anew (through a temporary file and a rename); false on failure.
  bool SaveToFile(const std::string& fileName) const;

  // For every table, numbered from 1: "Frekwencja: n", an empty line, the
  // table's lines, an empty line and a line of 37 '='.
  void ToStrings(std::vector<std::string>& list, bool sortFirst) const;
  // Writes that report as a text file with CR LF line ends; false on failure.
  bool SaveReport(const std::string& fileName, bool sortFirst) const;

 protected:
  std::unique_ptr<TFrekwencjaListaNowa> CreateItem() override { return std::make_unique<TFrekwencjaListaNowa>(); }
  void FreeItem(TFrekwencjaListaNowa&) override {}
};

}  // namespace vrk
