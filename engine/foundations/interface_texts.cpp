#include "interface_texts.h"

#include "interface_texts_table.h"

namespace vrk {

namespace {

using interface_texts_table::Cell;
using interface_texts_table::kRows;
using interface_texts_table::kTextCount;

// The table column of an interface language: languages 1..6 have their own
// column, every other language reads the Polish one.
int ColumnOfLanguage(int language) { return language >= 1 && language <= 6 ? language : 0; }

// The cell of a number in a language; nullptr for a number outside the table.
const Cell* FindCell(int language, int number) {
  if (number < 1 || number > kTextCount) return nullptr;
  return &kRows[static_cast<std::size_t>(number - 1)][static_cast<std::size_t>(ColumnOfLanguage(language))];
}

}  // namespace

std::string GetInterfaceText(int language, int number) {
  const Cell* cell = FindCell(language, number);
  if (!cell) return {};
  return std::string(cell->text);
}

}  // namespace vrk
