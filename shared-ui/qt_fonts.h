// The settings' fonts as Qt fonts.
#pragma once

#include <QFont>

#include "engine/foundations/editor_services.h"

namespace vrk {

// A settings font (face name in the language's code page, size in points,
// style bits) as a QFont; the colour is not a font property in Qt.
QFont ToQFont(const TFont& font, int language);

// The interface font in the interface language: the font of every window.
QFont InterfaceFont();

}  // namespace vrk
