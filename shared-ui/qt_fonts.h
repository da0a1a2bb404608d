// The settings' fonts as Qt fonts.
#pragma once

#include <QFont>

#include "engine/foundations/editor_services.h"

namespace vrk {

// A settings font (face name in the language's code page, size in points,
// style bits) as a QFont; the colour is not a font property in Qt.
QFont ToQFont(const TFont& font, int language);

// A Qt font as a settings font: the face name in the language's code page,
// the size in points and the style bits; the character set and colour are
// kept from `base`.
TFont FromQFont(const QFont& font, int language, const TFont& base);

// The interface font in the interface language: the font of every window.
QFont InterfaceFont();

}  // namespace vrk
