// The translator's pictures: the main window's image list (drawn, not
// loaded: simple pictograms at 16 x 16) and the language flags of the
// translation window's headers. An index the list does not draw gives an
// empty icon. GUI thread only (they paint on pixmaps).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace vrk {

// Indexes of the main image list. The working-mode, text-format, stop and
// pair pictures have the numbers the window's rules use
// (translator/model/main_window_rules.h).
enum MainImageIndex : int {
  kImageNew = 0,
  kImageOpen = 1,
  kImageSave = 2,
  kImagePrint = 3,
  kImageCut = 4,
  kImageCopy = 5,
  kImagePaste = 6,
  kImageUndo = 7,
  kImageFind = 8,
  kImageReplace = 9,
  kImageWordExport = 10,
  kImageDictionary = 11,
  kImageAddToDictionary = 12,
  kImageOptions = 13,
  kImageHelp = 14,
  kImageBold = 15,
  kImageItalic = 16,
  kImageUnderline = 17,
  kImageAlignLeft = 18,
  kImageAlignCentre = 19,
  kImageAlignRight = 20,
  kImageStopRun = 23,
  kImageBullets = 24,
  kImageIndentLess = 25,
  kImageIndentMore = 26,
  kImageReadAll = 27,
  kImageManualMode = 28,
  kImageAutomaticMode = 29,
  kImageRead = 32,
  kImagePause = 33,
  kImageSpeechStop = 36,
  kImageScriptOriginal = 47,
  kImageScriptConverted = 48,
};

// A picture of the main image list.
QIcon MainImage(int index);

// The flag of a language by its two-letter code (the "FLAGA_" pictures of
// PL, EN, FR, DE, IT, ES, RU and HU); a grey field for any other code.
QPixmap FlagImage(std::string_view languageCode, int width = 22, int height = 14);

}  // namespace vrk
