/*
 * Takes the list of installed printers as enough, and probes a QPrinter set to PDF format only
 * when that list is empty.
 */
#include "printers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace vrk {

bool HasInstalledPrinter() {
  if (!QPrinterInfo::availablePrinters().isEmpty()) return true;
  QPrinter pdf(QPrinter::ScreenResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  return pdf.isValid() && pdf.outputFormat() == QPrinter::PdfFormat;
}

}  // namespace vrk
