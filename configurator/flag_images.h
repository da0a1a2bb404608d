// The flags of the configurator's language buttons, drawn (the image list
// of the product holds eight: Polish, English, German, French, Italian,
// Spanish, Russian, Hungarian).
#pragma once

#include <QPixmap>

namespace vrk {

// The image-list index of a language's flag: 0, 1, 3, 2, 4, 5, 6, 7 for the
// languages 0 to 7 (French takes image 3, German image 2), 0 for the rest.
int KonfigFlagIndex(int language);

// The flag of a language, 24 by 16 pixels.
QPixmap KonfigFlagImage(int language);

}  // namespace vrk
