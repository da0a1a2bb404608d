/*
 * Converts fonts between the settings' TFont and QFont, in both directions. Face names pass
 * through the code page of the given language, so both directions need the same language for a
 * name to survive.
 */
#include "qt_fonts.h"

#include <QString>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

QFont ToQFont(const TFont& font, int language) {
  QFont result(QString::fromStdU16String(AnsiToWideText(font.Name, language, false)));
  // Qt accepts only point sizes above zero; for others the default size stays.
  if (font.Size > 0) result.setPointSize(font.Size);
  result.setBold((font.Style & kFontBold) != 0);
  result.setItalic((font.Style & kFontItalic) != 0);
  result.setUnderline((font.Style & kFontUnderline) != 0);
  result.setStrikeOut((font.Style & kFontStrikeOut) != 0);
  return result;
}

TFont FromQFont(const QFont& font, int language, const TFont& base) {
  TFont result = base;
  result.Name = WideToAnsiText(font.family().toStdU16String(), language);
  // pointSize() is -1 for a font sized in pixels; the size of `base` is then kept.
  if (font.pointSize() > 0) result.Size = font.pointSize();
  // Built anew from the four flags, so no style bit of `base` carries over.
  result.Style = (font.bold() ? kFontBold : 0) | (font.italic() ? kFontItalic : 0) |
                 (font.underline() ? kFontUnderline : 0) | (font.strikeOut() ? kFontStrikeOut : 0);
  return result;
}

QFont InterfaceFont() {
  const TTransUstawienia& settings = Settings();
  return ToQFont(settings.CzcionkaInterfejsu, settings.JezykInterfejsu);
}

}  // namespace vrk
