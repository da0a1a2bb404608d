/*
 * Derives a font family's Windows character sets from the writing systems Qt reports for it.
 * CharsetsOfFamily finds the installed family by name, then walks a fixed table and collects the
 * character set of each supported script.
 */
#include "qt_font_catalogue.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>
#include <QString>
#include <algorithm>
#include <array>

#include "engine/foundations/code_pages.h"

namespace vrk {
namespace {

struct CharsetScript {
  int charset;
  QFontDatabase::WritingSystem script;
};

// The rows are in ascending order of character set, and the result takes its order from them.
// Latin stands in two rows, so a family with just Latin and Cyrillic gives 0, 204, 238.
constexpr std::array<CharsetScript, 13> kCharsets{{
    {0, QFontDatabase::Latin},                 // Western
    {2, QFontDatabase::Symbol},
    {128, QFontDatabase::Japanese},
    {129, QFontDatabase::Korean},
    {134, QFontDatabase::SimplifiedChinese},
    {136, QFontDatabase::TraditionalChinese},
    {161, QFontDatabase::Greek},
    {163, QFontDatabase::Vietnamese},
    {177, QFontDatabase::Hebrew},
    {178, QFontDatabase::Arabic},
    {204, QFontDatabase::Cyrillic},
    {222, QFontDatabase::Thai},
    {238, QFontDatabase::Latin},               // Central European
}};

}  // namespace

std::vector<int> QtFontCatalogue::CharsetsOfFamily(const std::string& family) {
  // Family names are engine text, as the settings keep them.
  const QString wanted = QString::fromStdU16String(AnsiToWideText(family, 0, false));
  const QStringList families = QFontDatabase::families();
  // The search yields Qt's own spelling of the family, which is then used to ask for the writing
  // systems, so a name that differs only in case still works.
  const auto found = std::find_if(families.begin(), families.end(), [&](const QString& name) {
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
  });
  std::vector<int> charsets;
  if (found == families.end()) return charsets;
  const QList<QFontDatabase::WritingSystem> scripts = QFontDatabase::writingSystems(*found);
  for (const CharsetScript& entry : kCharsets)
    if (scripts.contains(entry.script)) charsets.push_back(entry.charset);
  return charsets;
}

}  // namespace vrk
