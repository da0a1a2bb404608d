// The values of the stand-alone viewer's options dialog (TfrmOpcjeLexIv):
// copied from the settings each time the dialog is shown, edited there, and
// written back only on confirm, so Cancel changes nothing. Also the rule of
// the hot-key edit. The keyboard and speech pages keep their own values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vrk {

class TTransUstawienia;

// The six colours of the entry display, in the order of the colour buttons
// (tags 1 to 6).
enum ViewerColour { kColourHeadword, kColourPartOfSpeech, kColourGender, kColourOtherGrammar, kColourEquivalent,
                    kColourBackground, kViewerColourCount };

// What a key pressed in the hot-key edit did.
enum class HotKeyOffer {
  Ignored,    // not a key that can be a hot key (code 30 or below, page and arrow keys)
  Unchanged,  // the edit already shows it
  Accepted,   // the edit shows it now
  Taken,      // another program holds it, or the desktop has no global hot keys; the edit keeps its text
};

// The dialog's values.
struct ViewerOptions {
  bool DrukujHaslo = true;
  bool DrukujNotatki = true;
  bool MinimalizujDoTraya = false;
  bool UruchomPrzyStarcie = false;
  bool SlownikPrzechodzenie = true;
  bool NotatkiPodHaslem = true;
  bool UpdateCheck = false;
  std::int32_t UpdateCheckDays = 30;   // 1 .. 1000
  std::int32_t SlHistoriaMax = 20;     // 1 .. 1000
  int InterfaceLanguage = 0;
  std::array<std::uint32_t, kViewerColourCount> Colours{};
  int HotKey = 0;         // virtual key code
  int HotKeyShift = 0;    // shift state: 1 Shift, 2 Alt, 4 Control
  bool HotKeyWlaczony = false;
  bool HotKeyAktywujOkno = true;
  bool HotKeyZawszeOtwierajOkno = false;

  // The text the hot-key edit shows.
  std::string HotKeyText() const;
  // A key pressed in the hot-key edit (the key is swallowed in every case).
  HotKeyOffer OfferHotKey(int key, int shiftState, TTransUstawienia& settings);
};

// The dialog's values from the settings.
ViewerOptions LoadViewerOptions(const TTransUstawienia& settings);
// Writes the values back, in the dialog's order: history size, colours,
// printing and tray, the start with the system, click-through, notes, the
// update check, the hot key (its key first, then on or off). The interface
// language is the caller's to apply.
void StoreViewerOptions(const ViewerOptions& options, TTransUstawienia& settings);

}  // namespace vrk
