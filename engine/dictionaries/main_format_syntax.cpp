/*
 * Builds the character sets and marker texts that steer the reading of dictionary entries and
 * copies them into a dictionary object. The language pair becomes a text such as "pl-en", and the
 * first table row that names it overrides the starting values; a pair without a row keeps them.
 * The user dictionary has one fixed syntax, whatever the pair.
 */
#include "main_format_syntax.h"

#include <charconv>

#include "dictionary_kinds.h"
#include "dictionary_object.h"


namespace vrk {

const std::array<PairSyntaxRow, 15> kPairSyntaxRows = {{
#include "main_format_pair_syntax.inc"
}};

namespace {

// The characters of a cell, in order.
std::string CellChars(std::string_view cell) {
  std::string chars;
  std::size_t i = 0;
  while (i < cell.size()) {
    if (cell[i] == ' ') {
      ++i;
      continue;
    }
    auto end = cell.find(' ', i);
    if (end == std::string_view::npos) end = cell.size();
    const std::string_view item = cell.substr(i, end - i);
    int code = 0;
    // Only items of two or more characters are read as codes: "166" gives character 166, while "5"
    // stands for the digit itself.
    if (item.size() > 1 && std::from_chars(item.data(), item.data() + item.size(), code).ec == std::errc()) {
      chars += static_cast<char>(code);
    } else {
      chars += item.front();
    }
    i = end;
  }
  return chars;
}

bool RowHasPair(const PairSyntaxRow& row, std::string_view pair) {
  for (std::size_t i = 0; i <= row.Pairs.size();) {
    auto end = row.Pairs.find(' ', i);
    if (end == std::string_view::npos) end = row.Pairs.size();
    if (row.Pairs.substr(i, end - i) == pair) return true;
    i = end + 1;
  }
  return false;
}

// The two-letter code by which the table names a language.
std::string PairCode(int language) {
  static constexpr std::string_view kCodes[] = {"pl", "en", "fr", "de", "it", "es", "ru", "hu"};
  return InRange(language, 0, 7) ? std::string(kCodes[language]) : std::string("?");
}

CharSet& Set(EntrySyntax& s, int n) { return s.Sets[static_cast<std::size_t>(n - 1)]; }

}  // namespace

EntrySyntax MainFormatSyntaxOfPair(int firstLanguage, int secondLanguage) {
  EntrySyntax s;
  Set(s, 8) = CharSet{'*'};
  Set(s, 13) = CharSet{'+'};
  s.BodyMarker = "``";
  const std::string pair = PairCode(firstLanguage) + "-" + PairCode(secondLanguage);
  static constexpr int kColumnSets[] = {1, 3, 5, 6, 7, 8, 10, 11, 12};
  for (const auto& row : kPairSyntaxRows) {
    if (!RowHasPair(row, pair)) continue;
    // Cells follow the order of kColumnSets, with the tail marker in the tenth. A filled cell
    // replaces the starting set, an empty one leaves it.
    for (std::size_t c = 0; c < std::size(kColumnSets); ++c)
      if (!row.Cells[c].empty()) Set(s, kColumnSets[c]) = CharSet(CellChars(row.Cells[c]));
    s.TailMarker = CellChars(row.Cells[9]);
    break;
  }
  // Worked out after the row, because its cells may fill sets 5 and 12: a "|" in set 12 is thereby
  // no separator in set 9.
  Set(s, 9) = CharSet{'#', ',', ';', '|', 166} - Set(s, 12);
  Set(s, 4) = CharSet{'(', '[', '{'} - Set(s, 5) - Set(s, 12);
  return s;
}

EntrySyntax UserDictionarySyntax() {
  EntrySyntax s;
  Set(s, 4) = CharSet{'('};
  Set(s, 9) = CharSet{',', ';'};
  Set(s, 13) = CharSet{'+'};
  return s;
}

void ApplyEntrySyntax(TTransSlownik& dictionary, int kind, int firstLanguage, int secondLanguage) {
  EntrySyntax syntax;
  if (kind == kKindUser) {
    syntax = UserDictionarySyntax();
  } else if (kind == kKindMain || kind == kKindSecondMain || kind == kKindProperNames) {
    syntax = MainFormatSyntaxOfPair(firstLanguage, secondLanguage);
    if (kind != kKindMain) syntax.TailMarker.clear();
  } else {
    // Leaves before the assignments below, so the object keeps the sets and markers it has.
    return;
  }
  dictionary.CharSets = syntax.Sets;
  dictionary.BodyMarker = syntax.BodyMarker;
  dictionary.TailMarker = syntax.TailMarker;
}

}  // namespace vrk
