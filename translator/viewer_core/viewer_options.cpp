/*
 * Carries the viewer's settings into a separate ViewerOptions value and back again, so that edits
 * leave the settings alone until they are stored. LoadViewerOptions and StoreViewerOptions must
 * cover the same fields, or an edited value would be lost. OfferHotKey asks the settings about a
 * key but records it in the options alone.
 */
#include "viewer_options.h"

#include <algorithm>

#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"

namespace vrk {

namespace {

// The page and arrow keys (Page Up .. Down) never become the hot key.
constexpr int kFirstNavigationKey = 33;
constexpr int kLastNavigationKey = 40;
// This bound is itself refused: 30 is ignored, 31 and 32 can be offered, 33 to 40 are ignored, and
// 41 upwards can be offered again.
constexpr int kLowestHotKey = 30;

// The six colour fields, in the order of ViewerColour.
constexpr std::array<std::uint32_t TTransUstawienia::*, kViewerColourCount> kColourFields = {
    &TTransUstawienia::KolorHaslo,   &TTransUstawienia::KolorGramCzescMowy, &TTransUstawienia::KolorGramRodzaj,
    &TTransUstawienia::KolorGramInne, &TTransUstawienia::KolorOdpowiednik,  &TTransUstawienia::KolorTlo,
};

}  // namespace

std::string ViewerOptions::HotKeyText() const { return TTransUstawienia::HotKeyText(HotKey, HotKeyShift); }

HotKeyOffer ViewerOptions::OfferHotKey(int key, int shiftState, TTransUstawienia& settings) {
  if (key <= kLowestHotKey || (key >= kFirstNavigationKey && key <= kLastNavigationKey)) return HotKeyOffer::Ignored;
  // Compared before the settings are asked, so pressing the present hot key again is not reported
  // as taken. Keys count as equal when their texts are equal.
  if (TTransUstawienia::HotKeyText(key, shiftState) == HotKeyText()) return HotKeyOffer::Unchanged;
  if (!settings.CanUseHotKey(key, shiftState)) return HotKeyOffer::Taken;
  HotKey = key;
  HotKeyShift = shiftState;
  return HotKeyOffer::Accepted;
}

ViewerOptions LoadViewerOptions(const TTransUstawienia& settings) {
  ViewerOptions o;
  o.DrukujHaslo = settings.DrukujHaslo;
  o.DrukujNotatki = settings.DrukujNotatki;
  o.MinimalizujDoTraya = settings.MinimalizujDoTraya;
  o.UruchomPrzyStarcie = settings.UruchomPrzyStarcie;
  o.SlownikPrzechodzenie = settings.SlownikPrzechodzenie;
  o.NotatkiPodHaslem = settings.NotatkiPodHaslem;
  settings.GetUpdateCheckSettings(o.UpdateCheck, o.UpdateCheckDays);
  o.SlHistoriaMax = settings.SlHistoriaMax;
  o.InterfaceLanguage = settings.JezykInterfejsu;
  for (int i = 0; i < kViewerColourCount; ++i)
    o.Colours[static_cast<std::size_t>(i)] = settings.*kColourFields[static_cast<std::size_t>(i)];
  o.HotKey = settings.HotKey;
  // Kept as a shift state, the form OfferHotKey receives, and not as the settings' modifier value.
  o.HotKeyShift = HotKeyModifiersToShiftState(settings.HotKeyModifier);
  o.HotKeyWlaczony = settings.HotKeyWlaczony;
  o.HotKeyAktywujOkno = settings.HotKeyAktywujOkno;
  o.HotKeyZawszeOtwierajOkno = settings.HotKeyZawszeOtwierajOkno;
  return o;
}

void StoreViewerOptions(const ViewerOptions& o, TTransUstawienia& settings) {
  // Brought into range on storing only: 0 becomes 1 and 5000 becomes 1000.
  settings.SlHistoriaMax = std::clamp(o.SlHistoriaMax, 1, 1000);
  // Uses the same field table as the loading, so each colour returns to the field it came from.
  for (int i = 0; i < kViewerColourCount; ++i)
    settings.*kColourFields[static_cast<std::size_t>(i)] = o.Colours[static_cast<std::size_t>(i)];
  settings.DrukujHaslo = o.DrukujHaslo;
  settings.DrukujNotatki = o.DrukujNotatki;
  settings.MinimalizujDoTraya = o.MinimalizujDoTraya;
  settings.SetStartWithWindows(o.UruchomPrzyStarcie);
  settings.SlownikPrzechodzenie = o.SlownikPrzechodzenie;
  settings.NotatkiPodHaslem = o.NotatkiPodHaslem;
  settings.SetUpdateCheckSettings(o.UpdateCheck, std::clamp(o.UpdateCheckDays, 1, 1000));
  // Both sides are compared as shift states, and an unchanged hot key is not set again.
  if (o.HotKey != settings.HotKey || o.HotKeyShift != HotKeyModifiersToShiftState(settings.HotKeyModifier))
    settings.SetHotKey(o.HotKey, o.HotKeyShift);
  settings.SetHotKeyEnabled(o.HotKeyWlaczony);
  settings.HotKeyAktywujOkno = o.HotKeyAktywujOkno;
  settings.HotKeyZawszeOtwierajOkno = o.HotKeyZawszeOtwierajOkno;
}

}  // namespace vrk
