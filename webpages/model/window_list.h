// What the web-page translator's window shows, without Qt: the rows of the
// browser window list, the row selected after a refresh, and the image of
// the translate action by direction.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/browser_host.h"

namespace vrk {

// One row of the list: the window's title and address ("%20" shown as a
// blank), and the window's index in the browser's list.
struct BrowserRow {
  std::u16string Name;
  std::u16string Address;
  int Index = 0;
};

// The rows of the windows that are browsers, in the list's order. A failure
// ends the list there: it shows what could be read.
std::vector<BrowserRow> ReadBrowserRows(BrowserWindows& windows);

// The row selected after a refresh: none without rows, the first when none
// was selected, the same row while it exists, else the last.
int RowAfterRefresh(int remembered, int rows);

// The image of the translate action: 1 with stop, else by the pair's
// languages (-1 for a pair without one).
int PairImageIndex(int pair, bool stop);

// The image of a language's direction button (-1 for a language without one).
int LanguageImageIndex(int language);

}  // namespace vrk
