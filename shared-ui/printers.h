// Whether anything can be printed: a printer the print system lists, or Qt's
// own PDF output, which is always there where Qt can write PDF files. So the
// message "There are no installed printers." (text 106) comes only when no
// output is possible at all.
#pragma once

namespace vrk {

bool HasInstalledPrinter();

}  // namespace vrk
