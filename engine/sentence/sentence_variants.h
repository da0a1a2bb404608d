// The whole-sentence variants of a word list: every combination of the
// words' alternative translations and of the variants of the utterances
// nested in them, listed (at most 1000 rows) for the interactive choice among
// whole-sentence translations. A row holds one cell per word: the word's
// alternative index and, per nested utterance, a row of that utterance's own
// table. The word list enumerates, writes and applies them
// (sentence_variants.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vrk {

// One cell of a variant row: a word's alternative and its nested rows.
class TZdanieSlowo {
 public:
  std::int32_t Alternative = 0;

  // Nested row j; 0 out of range.
  int GetNested(int j) const;
  // Ignored out of range.
  void SetNested(int j, int value);
  // n entries, all 0 (nothing changes when there are n already).
  void SetNestedCount(int n);
  int NestedCount() const { return static_cast<int>(nested_.size()); }

 private:
  std::vector<std::int32_t> nested_;
};

// One variant row: a cell per word of the list.
class TZdanie {
 public:
  explicit TZdanie(int wordCount);
  int Count() const { return static_cast<int>(cells_.size()); }
  // Cell i; the last cell fetched or created when i is out of range.
  TZdanieSlowo& GetWord(int i);
  // Frees the cells.
  void Clear();

 private:
  std::vector<std::unique_ptr<TZdanieSlowo>> cells_;
  TZdanieSlowo* current_ = nullptr;
  TZdanieSlowo spare_;  // answers before any cell existed
};

// The variant table of a word list.
class TZdania {
 public:
  // At most this many rows.
  static constexpr int kMaxRows = 1000;

  int Count() const { return static_cast<int>(rows_.size()); }
  // Appends a row of WordCount cells; its index.
  int Add();
  // Row k; the last row added or fetched when k is out of range.
  TZdanie& GetRow(int k);
  // Frees every row; the word count becomes 0.
  void Clear();

  int WordCount = 0;  // cells of every new row

 private:
  std::vector<std::unique_ptr<TZdanie>> rows_;
  TZdanie* current_ = nullptr;
  TZdanie spare_{0};  // answers before any row existed
};

}  // namespace vrk
