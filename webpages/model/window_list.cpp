/*
 * Reads the browser windows through the host interface and does the small calculations behind the
 * list and its images. ReadBrowserRows is the one function here that calls the browser; the other
 * three work from their arguments and fixed choices alone. A row's Index leads back from the shown
 * row to its window, since the two numberings can differ.
 */
#include "window_list.h"

#include <exception>

#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"

namespace vrk {

std::vector<BrowserRow> ReadBrowserRows(BrowserWindows& windows) {
  std::vector<BrowserRow> rows;
  try {
    const int count = windows.Count();
    for (int i = 0; i < count; ++i) {
      auto browser = TryQueryHost<Browser>(windows.Item(i));
      // A skipped entry still uses up its number: with a plain object at 1, the browser at 2
      // becomes row 1 with Index 2.
      if (!browser) continue;
      const std::u16string url = browser->LocationURL();
      std::u16string address;
      for (std::size_t k = 0; k < url.size(); ++k) {
        if (url.compare(k, 3, u"%20") == 0) {
          address += u' ';
          // For "a%20b" the match is at k = 1; k becomes 3, and the loop's own step goes on at 4,
          // the "b".
          k += 2;
        } else {
          address += url[k];
        }
      }
      rows.push_back({browser->LocationName(), std::move(address), i});
    }
  } catch (const std::exception&) {
  }
  return rows;
}

int RowAfterRefresh(int remembered, int rows) {
  if (rows <= 0) return -1;
  if (remembered < 0) return 0;
  // Row 2 remembered with two rows left gives 1.
  return remembered < rows ? remembered : rows - 1;
}

int PairImageIndex(int pair, bool stop) {
  if (stop) return 1;
  int source = -1, target = -1;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  struct Row {
    int source;
    int target;
    int image;
  };
  static constexpr Row kImages[] = {
      {kLangPolish, kLangEnglish, 11},   {kLangPolish, kLangFrench, 22},  {kLangPolish, kLangGerman, 20},
      {kLangPolish, kLangItalian, 23},   {kLangPolish, kLangSpanish, 19}, {kLangPolish, kLangRussian, 21},
      {kLangEnglish, kLangPolish, 0},    {kLangEnglish, kLangGerman, 24}, {kLangEnglish, kLangHungarian, 25},
      {kLangFrench, kLangPolish, 7},     {kLangGerman, kLangPolish, 6},   {kLangGerman, kLangEnglish, 26},
      {kLangItalian, kLangPolish, 8},    {kLangSpanish, kLangPolish, 9},  {kLangRussian, kLangPolish, 10},
      {kLangHungarian, kLangEnglish, 27},
  };
  for (const Row& row : kImages)
    if (row.source == source && row.target == target) return row.image;
  return -1;
}

int LanguageImageIndex(int language) {
  switch (language) {
    case kLangEnglish: return 13;
    case kLangGerman: return 14;
    case kLangFrench: return 15;
    case kLangItalian: return 16;
    case kLangSpanish: return 17;
    case kLangRussian: return 18;
    default: return -1;
  }
}

}  // namespace vrk
