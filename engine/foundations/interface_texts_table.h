// Layout of the interface text table that the build generates from
// engine/foundations/data/interface_texts.tsv (tools/gen/interface_texts_gen.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vrk::interface_texts_table {

inline constexpr int kTextCount = 2291;  // text numbers 1..2291
inline constexpr int kColumnCount = 7;   // 0 Polish, 1 English, ... 6 Russian edition

// One cell: its text in the column's single-byte code page, and whether it was
// stored in the Polish code page instead (a text the column's code page cannot
// hold, such as Polish text in the English column).
struct Cell {
  std::string_view text;
  bool polishCodePage = false;
};

using Row = std::array<Cell, kColumnCount>;

// Row k - 1 holds text number k.
extern const std::array<Row, kTextCount> kRows;

}  // namespace vrk::interface_texts_table
