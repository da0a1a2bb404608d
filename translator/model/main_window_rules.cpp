/*
 * Holds the main window's fixed data and small decisions: first bounds, image numbers, text
 * numbers, shortcuts, menu tables and the choice of help. The tables are function-local statics
 * handed out as spans, so callers may keep a span or an entry pointer for the whole run. The
 * lookups by component name scan their table from the top, compare case-sensitively and report an
 * unknown name as null, 0 or an empty string. Nothing here changes after it is built, so the
 * functions can be called in any order.
 */
#include "main_window_rules.h"

#include <cmath>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

// Per cent of a size, rounded half to even (the rounding of the window's
// first bounds).
int PercentOf(int size, int percent) { return static_cast<int>(std::nearbyint(size * percent / 100.0)); }

}  // namespace

// Only the width chooses the layout; the height is scaled by the same percentages. A 1024 x 768
// screen gives 102, 77, 819 and 614, which leaves a margin of about a tenth on every side.
WindowBounds MainWindowBoundsForScreen(int screenWidth, int screenHeight) {
  if (screenWidth >= 800)
    return {PercentOf(screenWidth, 10), PercentOf(screenHeight, 10), PercentOf(screenWidth, 80),
            PercentOf(screenHeight, 80)};
  // Small screens get margins of about 5 per cent, so that 90 per cent is left for the window. The
  // margin is the rounded tenth halved with truncation, which can differ from rounding 5 per cent
  // directly: a width of 790 gives 79 / 2 = 39, not 40.
  return {PercentOf(screenWidth, 10) / 2, PercentOf(screenHeight, 10) / 2, PercentOf(screenWidth, 90),
          PercentOf(screenHeight, 90)};
}

// The modes listed share one image and any other number, unknown ones included, gets the other.
// ToggledWorkingMode moves between the two groups for modes 0 and 3 to 7, so the image changes
// with the mode there.
int WorkingModeImage(int mode) {
  switch (mode) {
    case 0: case 5: case 13: case 14: case 15: case 16: return 29;
    default: return 28;
  }
}

// Modes 0 and 3 swap, and so do 5 and 6. Modes 4 and 7 go to 0 and 5 but are not reached again by
// toggling: 4 becomes 0, then 3. Any mode not listed falls back to 0.
int ToggledWorkingMode(int mode) {
  switch (mode) {
    case 0: return 3;
    case 3: case 4: return 0;
    case 5: return 6;
    case 6: case 7: return 5;
    default: return 0;
  }
}

int TextFormatImage(int inputFormat) { return inputFormat != 0 ? 48 : 47; }

// Returns 0 both for a pair number out of range and for a pair of languages without an entry, so
// callers have to expect 0. The direction matters: Polish to English is 31, English to Polish 30.
int TranslateImageOfPair(int pair) {
  // Pairs by number (languages: 0 Polish, 1 English, 2 French, 3 German,
  // 4 Italian, 5 Spanish, 6 Russian, 7 Hungarian).
  struct PairImage {
    int source, target, image;
  };
  static constexpr PairImage kImages[] = {
      {0, 1, 31}, {0, 2, 22}, {0, 3, 35}, {0, 4, 38}, {0, 5, 44}, {0, 6, 46}, {1, 0, 30}, {1, 3, 61},
      {1, 7, 57}, {2, 0, 21}, {2, 3, 62}, {3, 0, 34}, {3, 1, 60}, {3, 2, 63}, {3, 4, 65}, {4, 0, 37},
      {4, 3, 64}, {5, 0, 43}, {6, 0, 45}, {7, 1, 58},
  };
  // The range is checked before the cast to eight bits below, which would otherwise turn 257 into
  // the valid pair 1.
  if (pair < 1 || pair > 30) return 0;
  int source = 0, target = 0;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  for (const PairImage& entry : kImages)
    if (entry.source == source && entry.target == target) return entry.image;
  return 0;
}

// Ties a menu item to the settings member it switches, by member pointer, so one piece of code can
// serve all the rows. The rows with two nonzero numbers are absent from MainComponentTexts, while
// the two rows with 0, 0 have their text number there. The order within a number pair is part of
// the data: some rows have the larger number first, so do not sort them.
std::span<const MainToggle> MainToggles() {
  using S = TTransUstawienia;
  static const MainToggle kToggles[] = {
      {"mniFormatPasek", "PasekFormatowania", &S::PasekFormatowania, 353, 354},
      {"mniPasekWymowy", "PasekWymowy", &S::PasekWymowy, 435, 436},
      {"mniOpcjePasekStanuProgramu", "PasekStanuProgramu", &S::PasekStanuProgramu, 473, 472},
      {"mniOpcjePaskiStanu", "PaskiStanu", &S::PaskiStanu, 460, 459},
      {"mniOpcjePasekNarz", "PasekNarzedziowy", &S::PasekNarzedziowy, 462, 461},
      // The automatic import is a flag of the run, never stored.
      {"mniNarzedziaImportuj", "", &S::ClipboardImport, 410, 411},
      {"mniFormatOdrebne", "OdrebnyFormat", &S::OdrebnyFormat, 0, 0},
      {"actNarzedziaPodpowiedziWDymkach", "OdmianaWHincie", &S::OdmianaWHincie, 0, 0},
  };
  return kToggles;
}

// The pointer leads into the static table and stays valid; null means that the item is not a
// toggle.
const MainToggle* FindMainToggle(std::string_view item) {
  for (const MainToggle& toggle : MainToggles())
    if (toggle.Item == item) return &toggle;
  return nullptr;
}

// Component names are unique here but text numbers are not: actKopiuj and actKopiuj2 share 304,
// and the three actKonwertujTekstTransliteracja rows share 323. A search from number back to
// component would therefore be ambiguous.
std::span<const ComponentText> MainComponentTexts() {
  static constexpr ComponentText kTexts[] = {
      {"mniPlik", 251},
      {"actNowy", 252},
      {"actOtworz", 253},
      {"actZapisz", 254},
      {"actZapiszJako", 255},
      {"actImport", 256},
      {"actEksport", 257},
      {"actDrukuj", 258},
      {"actUstawieniaDrukarki", 259},
      {"mniPlikZakoncz", 260},
      {"actDolaczPlik", 261},
      {"actWyslijTlumaczenie", 262},
      {"actOtworzTlumaczenie", 263},
      {"actWorkplaceOpen", 264},
      {"actWorkplaceSave", 265},
      {"actZamknijZakladke", 267},
      {"actTlumaczPlikHTML", 268},
      {"actZamknijWszystkieZakladki", 269},
      {"mniEdycja", 301},
      {"actCofnij", 302},
      {"actWytnij", 303},
      {"actKopiuj", 304},
      {"actKopiuj2", 304},
      {"actWklej", 305},
      {"actWyczysc", 306},
      {"actZaznaczWszystko", 307},
      {"actSzukaj", 308},
      {"actZamien", 309},
      {"mniEdycjaUsunPrzeklad", 310},
      {"actZaznaczZdanie", 311},
      {"actRozszerzZaznaczenie", 312},
      {"mniZmienWielkosc", 313},
      {"actZmienWielkoscDuze", 314},
      {"actZmienWielkoscMale", 315},
      {"actZmienWielkoscZdanie", 316},
      {"actZmienWielkoscKapitalizuj", 317},
      {"actZmienWielkoscZamien", 318},
      {"actZmienWielkoscAuto", 319},
      {"mniKonwertujTekst", 320},
      {"pmiKonwertujTekst", 320},
      {"actKonwertujTekstOryginalny", 321},
      {"actKonwertujTekstTranskrypcja", 322},
      {"actKonwertujTekstTransliteracja1", 323},
      {"actKonwertujTekstTransliteracja2", 323},
      {"actKonwertujTekstTransliteracja3", 323},
      {"mniFormat", 351},
      {"actCzcionka", 352},
      {"mniFormatOdrebne", 355},
      {"mniFormatUstawieniaStand", 356},
      {"actCzcionkaEdycji", 357},
      {"mniNarzedzia", 401},
      {"actTlumacz", 402},
      {"actTlumaczOdKursora", 403},
      {"actTlumaczDoKursora", 404},
      {"actTlumaczZaznaczenie", 405},
      {"actTlumaczPoZdaniu", 406},
      {"actSlownik", 407},
      {"actDodaj", 408},
      {"mniNarzedziaSprawdzPisownie", 409},
      {"actWordEksport", 412},
      {"mniNarzedziaUsunZnaki", 413},
      {"actSledzZdania", 414},
      {"actZdania", 415},
      {"actPonowniePrzetlumacz", 416},
      {"mniAutokorektaWOknie", 417},
      {"mniNarzedziaSlownikWOknie", 418},
      {"mniNarzedziaSlownikWOknieBrak", 419},
      {"mniNarzedziaSlownikWOknieZLewej", 420},
      {"mniNarzedziaSlownikWOknieZPrawej", 421},
      {"actSledzSlowa", 422},
      {"actTlumaczBiezaceZdanie", 423},
      {"mniTlumaczSchowek", 424},
      {"mniTlumaczSchowekDolacz", 425},
      {"mniTlumaczSchowekNowy", 426},
      {"actPisowniaOpcje", 427},
      {"actSlownikiUzytkownika", 428},
      {"actArchiwumZdan", 429},
      {"actArchiwumZdanDodaj", 430},
      {"mniSlowniki", 431},
      {"actDodajZdanieDoArchiwum", 432},
      {"mniGadanie", 434},
      {"actGadajAll", 437},
      {"actGadaj", 438},
      {"actGadajPause", 439},
      {"actGadajStop", 440},
      {"actSlowaNietlumaczone", 441},
      {"actSlownikiArchiwizacjaZapis", 442},
      {"actSlownikiArchiwizacjaOdczyt", 443},
      {"actSpeechRecognition", 444},
      {"actTlumaczPoAkapicie", 445},
      {"mniOpcje", 451},
      {"mniOpcjeTrybPracy", 452},
      {"mniOpcjeTekst", 453},
      {"mniOpcjeInne", 454},
      {"mniOpcjePreferencje", 455},
      {"mniOpcjeKlawiatura", 456},
      {"mniOpcjeZapiszPref", 458},
      {"actCzcionkaInterfejsu", 465},
      {"mniOpcjeHotKey", 468},
      {"mniOpcjeGadanie", 469},
      {"mniJezykInterfejsu", 470},
      {"mniKierunekTlumaczenia", 471},
      {"mniFormatTekstu", 474},
      {"actFormatTekstuOryginalny", 475},
      {"actFormatTekstuTranskrypcja", 476},
      {"actFormatTekstuTransliteracja1", 477},
      {"actFormatTekstuTransliteracja2", 478},
      {"actFormatTekstuTransliteracja3", 479},
      {"actFormatTekstuPisanieZeSluchu", 480},
      {"actFormatTekstuPisanieZeSluchu2", 481},
      {"actKonwersjaPodczasTlumaczenia", 482},
      {"mniPomoc", 501},
      {"actPomoc", 502},
      {"mniPomocInformacje", 504},
      {"mniKonwerterJedn", 505},
      {"actSprawdzAktualizacje", 506},
      {"mniPomocOdmieniacz", 529},
      {"pmiTlumaczZawsze", 581},
      {"pmiTlumaczProfil", 582},
      {"pmiZmien", 583},
      {"pmiWiki", 640},
      {"actNarzedziaPodpowiedziWDymkach", 808},
  };
  return kTexts;
}

// Kept apart from MainComponentTexts, so MainComponentText does not find these components:
// btnOpcje gives 0 there. The number 471 is used in both tables, here for cmbLanguagePair and
// there for mniKierunekTlumaczenia.
std::span<const ComponentText> MainHintTexts() {
  static constexpr ComponentText kHints[] = {
      {"btnTrybPracy", 164},       {"btnOpcje", 167},          {"cmbCzcionka", 202},
      {"cmbCzcionkaRozmiar", 203}, {"btnFormatBold", 204},     {"btnFormatItalic", 205},
      {"btnFormatUnderline", 206}, {"btnFormatLeft", 207},     {"btnFormatCenter", 208},
      {"btnFormatRight", 209},     {"btnFormatBullets", 210},  {"btnFormatIndentLess", 211},
      {"btnFormatIndentMore", 212}, {"cmbLanguagePair", 471},
  };
  return kHints;
}

// No row uses the number 0, so 0 can only mean that the component has no entry, as for actWklej2,
// which has just a shortcut.
int MainComponentText(std::string_view component) {
  for (const ComponentText& entry : MainComponentTexts())
    if (entry.Component == component) return entry.Text;
  return 0;
}

// The middle number follows the language numbering given in TranslateImageOfPair. The rows are not
// in that order, German (3) stands before French (2), so look a language up by its number and not
// by its index.
std::span<const GrammarMenuItem> GrammarMenuItems() {
  static constexpr GrammarMenuItem kItems[] = {
      {"mniOpcjeGramatykaPl", 0, 7},  {"mniOpcjeGramatykaEn", 1, 8},  {"mniOpcjeGramatykaDe", 3, 11},
      {"mniOpcjeGramatykaFr", 2, 12}, {"mniOpcjeGramatykaIt", 4, 13}, {"mniOpcjeGramatykaEs", 5, 14},
      {"mniOpcjeGramatykaRu", 6, 15},
  };
  return kItems;
}

// The numbers do not overlap with the last numbers of GrammarMenuItems: 9 and 10 are used here,
// and 7, 8 and 11 to 15 there. Keep them distinct when adding a row.
std::span<const OptionsMenuItem> OptionsMenuItems() {
  static constexpr OptionsMenuItem kItems[] = {
      {"mniOpcjeTrybPracy", 1},   {"mniOpcjeTekst", 2},  {"mniOpcjeInne", 3},   {"mniOpcjePreferencje", 5},
      {"mniOpcjeKlawiatura", 6},  {"mniOpcjeHotKey", 10}, {"mniOpcjeGadanie", 9},
  };
  return kItems;
}

// A component has one key combination, so a second one for the same command needs a component of
// its own, as with actKopiuj and actKopiuj2. Keys may repeat: six of the grammar items share
// Ctrl+F6 and only the Polish one has Ctrl+F7, so keys alone do not identify a component.
std::span<const CommandShortcut> MainShortcuts() {
  static constexpr CommandShortcut kShortcuts[] = {
      {"actNowy", "Ctrl+N"},
      {"actOtworz", "Ctrl+O"},
      {"actZapisz", "Ctrl+S"},
      {"actDrukuj", "Ctrl+P"},
      {"actZamknijZakladke", "Ctrl+W"},
      {"mniPlikZakoncz", "Alt+F4"},
      {"actKopiuj", "Ctrl+C"},
      {"actKopiuj2", "Ctrl+Ins"},
      {"actWklej", "Ctrl+V"},
      {"actWklej2", "Shift+Ins"},
      {"actSzukaj", "Ctrl+F"},
      {"actZamien", "Ctrl+H"},
      {"actZmienWielkoscAuto", "Shift+F3"},
      {"actCzcionka", "Ctrl+D"},
      {"actTlumacz", "F12"},
      {"mniNarzedziaSprawdzPisownie", "F7"},
      {"actArchiwumZdan", "F9"},
      {"actDodaj", "F10"},
      {"actSlownik", "F11"},
      {"mniOpcjeTrybPracy", "Ctrl+F1"},
      {"mniOpcjeTekst", "Ctrl+F2"},
      {"mniOpcjeInne", "Ctrl+F3"},
      {"mniOpcjePreferencje", "Ctrl+F4"},
      {"mniOpcjeKlawiatura", "Ctrl+F5"},
      {"mniOpcjeGramatykaPl", "Ctrl+F7"},
      {"mniOpcjeGramatykaEn", "Ctrl+F6"},
      {"mniOpcjeGramatykaDe", "Ctrl+F6"},
      {"mniOpcjeGramatykaFr", "Ctrl+F6"},
      {"mniOpcjeGramatykaIt", "Ctrl+F6"},
      {"mniOpcjeGramatykaEs", "Ctrl+F6"},
      {"mniOpcjeGramatykaRu", "Ctrl+F6"},
      {"mniOpcjeHotKey", "Ctrl+F8"},
      {"mniOpcjeGadanie", "Ctrl+F9"},
  };
  return kShortcuts;
}

// An empty result means no shortcut, as for actWytnij.
std::string_view MainShortcut(std::string_view component) {
  for (const CommandShortcut& entry : MainShortcuts())
    if (entry.Component == component) return entry.Keys;
  return {};
}

int CorrectedFormatBarWidth(int width) { return width < 470 ? 470 : width; }
// Not a plain lower limit: 99 becomes 116, while 100 to 115 are left as they are.
int CorrectedSpeechBarWidth(int width) { return width < 100 ? 116 : width; }

// The checks run in order, so a held Control key or command 13 wins over any help file. A name
// ending in ".hlp" then selects the standard action; everything else, an empty name included,
// gives ShowHelp.
HelpAction HelpRequestAction(bool controlHeld, int command, std::string_view helpFile) {
  if (controlHeld || command == 13) return HelpAction::None;
  constexpr std::string_view kWinHelp = ".hlp";
  // Without this length check the subtraction below would wrap round for names shorter than four
  // characters.
  if (helpFile.size() >= kWinHelp.size()) {
    std::string_view tail = helpFile.substr(helpFile.size() - kWinHelp.size());
    bool same = true;
    for (std::size_t i = 0; i < tail.size(); ++i) {
      // Folds only the ASCII capitals, independently of the locale, so "GUIDE.HLP" matches as
      // well.
      const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
      same = same && c == kWinHelp[i];
    }
    if (same) return HelpAction::Standard;
  }
  return HelpAction::ShowHelp;
}

// actZmienWielkoscDuze and actZmienWielkoscAuto both carry the number 0 and differ only in the
// flag, so the number alone does not tell the commands apart. The number 4 is not used.
std::span<const CaseCommand> CaseCommands() {
  static constexpr CaseCommand kCommands[] = {
      {"actZmienWielkoscDuze", 0, false},       {"actZmienWielkoscZdanie", 1, false},
      {"actZmienWielkoscMale", 2, false},       {"actZmienWielkoscKapitalizuj", 3, false},
      {"actZmienWielkoscZamien", 5, false},     {"actZmienWielkoscAuto", 0, true},
  };
  return kCommands;
}

// The numbers run from 0 to 7 without a gap, so here a row's index equals its number.
std::span<const FormatAction> InputFormatActions() {
  static constexpr FormatAction kActions[] = {
      {"actFormatTekstuOryginalny", 0},      {"actFormatTekstuTranskrypcja", 1},
      {"actFormatTekstuTransliteracja1", 2}, {"actFormatTekstuTransliteracja2", 3},
      {"actFormatTekstuTransliteracja3", 4}, {"actFormatTekstuPisanieZeSluchu", 5},
      {"actFormatTekstuPisanieZeSluchu2", 6}, {"actFormatTekstuVarnak", 7},
  };
  return kActions;
}

// Uses the same numbers as InputFormatActions for the matching names but has no rows for 5 and 6.
// Index and number therefore part at the end: the last row has index 5 and number 7.
std::span<const FormatAction> ConvertFormatActions() {
  static constexpr FormatAction kActions[] = {
      {"actKonwertujTekstOryginalny", 0},      {"actKonwertujTekstTranskrypcja", 1},
      {"actKonwertujTekstTransliteracja1", 2}, {"actKonwertujTekstTransliteracja2", 3},
      {"actKonwertujTekstTransliteracja3", 4}, {"actKonwertujTekstTransliteracjaVarnak", 7},
  };
  return kActions;
}

}  // namespace vrk
