// Where each setting lives in the registry and how it is read back.
//
// Every value is read on its own: a value that is missing leaves its field
// unchanged, and one that cannot be read (of another type, a store failure on
// that value) is skipped without stopping the values after it, so a later
// save writes back what was read instead of defaults. A program subkey that
// exists but cannot be opened makes the save write nothing. Each writer is one
// transaction: a save lands whole or not at all.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "edition_record.h"
#include "key_maps.h"
#include "language_table.h"
#include "program_environment.h"
#include "registry_access.h"
#include "registry_helpers.h"
#include "settings_object.h"

namespace vrk {

namespace {

using S = TTransUstawienia;

// The value groups of the translator family's writer, in writing order.
const std::vector<const char*> kGeneral = {
    "JezykInterfejsu", "TrybPracy", "TransWszystkieSlowniki", "SpeechRecoAutoTranslate", "PasekFormatowania",
    "PasekWymowy", "PaskiStanu", "PasekStanuProgramu", "PasekNarzedziowy", "TlumaczPoImporcie", "DrugieZnaczenie",
    "TlumaczWielkimi", "TlumaczZWielkiej", "OdrebnyFormat", "KursorWDolnym", "ZachowujPrzeklad",
    "KomunikatKoniecTlumaczenia", "BlokujUkladKlawiatury", "SprawdzajKierunekTekstu", "FrBezAkcentowDuze",
    "FrBezAkcentow", "ItBezAkcentow", "CzcionkaW2K"};
// The names in these groups must match a SettingsFields() entry letter for letter: ReadField and
// WriteField pass over an unknown name without any error, so a misspelt one would silently stop
// being stored.
const std::vector<const char*> kGrammar = {
    "EnZaimekYouEnPl", "EnZaimekYouEnDe", "PodmiotMeski", "EnZmieniajSzykEnPlPrzydawkaDopelniaczowa",
    "PlZmieniajSzykPlEn", "PlZmieniajSzykPlDe", "PlZmieniajSzykPlFr", "PlZmieniajSzykPlIt", "PlZmieniajSzykPlEs",
    "EnTekstArchaiczny", "EnWstawiajPrzedimki", "PlPanPaniGrzecznosciowe", "PlTyWyZWielkiejXxPl",
    "PlPomijajZaimkiOsoboweXxPl", "PlImperativProszeXxPl", "PrzeszloscDokonane", "PrzyszloscDokonane",
    "ModalDokonane", "InfDokonane"};
// FormatTekstuIn is written with this group, but LoadFromRegistry reads it on its own because a
// load that is not full needs it too.
const std::vector<const char*> kMemory = {"KopiujTekstZrodlowy", "UzywajArchiwum", "TlumaczenieDoArchiwum",
                                          "ArchiwumProcent",    "SzybkieTlumaczenie", "FormatTekstuIn",
                                          "EnTekstWyjsciowy"};
const std::vector<const char*> kGerman = {
    "DeuZaimekSie",       "DeuPodmiotMeski",   "DeuSS",           "DeuZapisDwiemaLiterami",
    "DeuWariantyArchaiczne", "DeuZapisSkroconyE", "DeuWylaczZlozenia3", "DeuWylaczZlozenia",
    "DeuZlozeniaWszystkie", "DeuZmieniajSzyk", "DeuWerdenDokonane", "DeDuIhrZWielkiejXxDe"};
// FrBezAkcentow and FrBezAkcentowDuze are not here but in kGeneral, as is ItBezAkcentow for the
// Italian group.
const std::vector<const char*> kFrench = {"FrZaimekVousFrPl",      "FrZaimekVousFrDe",       "FrPodmiotMeski",
                                          "FrZaimekTuMeski",       "FrZmieniajSzykPrzydawkiPrzym",
                                          "FrWlaczRozroznianieA",  "FrTlumaczOnJakoMyFrPl",  "FrTlumaczOnJakoWirFrDe"};
const std::vector<const char*> kItalian = {"ItZaimekLei", "ItZaimekLoro", "ItPodmiotMeski", "ItZaimekTuMeski",
                                           "ItApostrofJakoAkcent"};
const std::vector<const char*> kSpanish = {"EsZaimekUsted", "EsZaimekUstedes", "EsPodmiotMeski", "EsZaimekTuMeski",
                                           "EsTekstWyjsciowy"};
const std::vector<const char*> kRussian = {
    "RuPlZaimekVy",       "RuXxKonwersjaNieznanych", "RuXxKonwersjaNietlumaczonych", "XxRuKonwersjaNieznanych",
    "XxRuKonwersjaNietlumaczonych", "RuPodmiotMeski", "RuSovetskijRadziecki", "RuGramZaimekMyRuPl",
    "RuGramZaimekOniRuPl", "RusGramCzasPrzyszly", "RusGramTrybRozkazujacy", "PlTrybRozkazujacyPlRu",
    "PlZmieniajSzykPrzydawkiPrzymPlRu"};
const std::vector<const char*> kDisplay = {
    "RodzajTekstuAuto", "LiteryPodobne",    "WyswietlajWymowe",           "SzybkieSzukanie",
    "WyswietlajZwroty", "RusWyswietlajPodHaslem", "UzywajAutokorekty", "PokazujBiezaceSlowoWSlowniku",
    "ZapamietujPolozenieOkna", "PytajCzyZapisac", "ZapisujPlikiTymczasowe", "DomyslneRozszerzenie"};
// Kept apart from kDisplay because SaveGroups writes these switches between the two blocks of
// fonts.
const std::vector<const char*> kMarkSwitches = {"ZaznaczNieznane", "ZaznaczNieprzetlumaczone", "ZaznaczWieloznaczne"};
const std::vector<const char*> kViewerPrint = {"DrukujHaslo", "DrukujNotatki", "NotatkiPodHaslem", "MatchCase",
                                               "WholeWord"};
const std::vector<const char*> kSpelling = {"IgnorujWielkimi", "IgnorujZCyframi", "IgnorujPowtorzone",
                                            "ProponujZSG",     "ProponujZSO",     "ProponujZSU"};
// HotKey and HotKeyModifier are read through this group; HotKeyWlaczony is written with it but
// applied later by SetHotKeyEnabled.
const std::vector<const char*> kHotKey = {"HotKey",        "HotKeyModifier", "HotKeyWlaczony",
                                          "HotKeyAktywujOkno", "HotKeyZawszeOtwierajOkno", "HotKeySlownik",
                                          "HotKeyTlumacz", "HotKeyTlumaczWyczysc", "HotKeyTlumaczOdRazu"};
const std::vector<const char*> kRest = {"AutozapisTimeMin", "AutozapisTylkoTlum", "Autozapis", "OdmianaWHincie",
                                        "SlownikPrzechodzenie", "PytajCzyNadpisac", "UsuwajPrzetlumaczone"};

// The values read and applied by their own rules rather than into their fields.
bool SpecialOnReading(std::string_view name) {
  // Only the group loop of ReadTranslatorValues asks this; WriteGroup still writes these names. A
  // name added here needs a read of its own elsewhere, or its stored value is never picked up by
  // the translator's load.
  for (std::string_view special : {"JezykInterfejsu", "TrybPracy", "PasekWymowy", "CzcionkaW2K", "FormatTekstuIn",
                                   "DomyslneRozszerzenie", "HotKeyWlaczony", "AutozapisTimeMin", "Autozapis"})
    if (name == special) return true;
  return false;
}

// The range check of a value read back: the value to keep for a value out of range.
void CheckRange(S& s, std::string_view name) {
  // Only an upper limit is needed, since the fields are unsigned bytes. A stored -1 has become 255
  // by the time it is checked, which is above every maximum here, so the fallback replaces it.
  struct Limit {
    const char* name;
    int maximum;
    int fallback;
  };
  // The fallback repeats the member's default in the class, which is not always 0: a DeuZaimekSie
  // of 9 goes back to 4, and a FrZaimekVousFrDe of 2 goes back to 1.
  static const Limit limits[] = {
      {"EnZaimekYouEnPl", 7, 0},        {"EnZaimekYouEnDe", 2, 0},        {"FormatTekstuIn", 7, 0},
      {"DeuZaimekSie", 4, 4},           {"FrZaimekVousFrPl", 6, 0},       {"FrZaimekVousFrDe", 1, 1},
      {"ItZaimekLei", 1, 0},            {"ItZaimekLoro", 2, 0},           {"EsZaimekUsted", 1, 0},
      {"EsZaimekUstedes", 3, 0},        {"RuPlZaimekVy", 6, 0},           {"RuXxKonwersjaNieznanych", 2, 0},
      {"RuXxKonwersjaNietlumaczonych", 2, 0}, {"XxRuKonwersjaNieznanych", 2, 0},
      {"XxRuKonwersjaNietlumaczonych", 2, 0}, {"RuGramZaimekMyRuPl", 1, 0}, {"RuGramZaimekOniRuPl", 1, 0},
      {"RusGramCzasPrzyszly", 2, 0},    {"RusGramTrybRozkazujacy", 6, 0}, {"PlTrybRozkazujacyPlRu", 2, 0},
      {"WyswietlajWymowe", 2, 0},
  };
  for (const auto& limit : limits) {
    if (name != limit.name) continue;
    // The result of FindSettingsField is used unchecked, so a name may stand in the table only if
    // it is a stored field of type Byte; for another type byteField would be null.
    std::uint8_t& field = s.*(FindSettingsField(name)->byteField);
    if (field > limit.maximum) field = static_cast<std::uint8_t>(limit.fallback);
  }
  // The two output-text numbers are Int fields, so they can be negative after reading. They have
  // no upper limit here.
  if (name == "EnTekstWyjsciowy" && s.EnTekstWyjsciowy < 0) s.EnTekstWyjsciowy = 0;
  if (name == "EsTekstWyjsciowy" && s.EsTekstWyjsciowy < 0) s.EsTekstWyjsciowy = 0;
}

// Reads one stored field when its value exists and can be read; true when read.
bool ReadField(S& s, Registry& reg, std::string_view name) {
  const SettingsField* field = FindSettingsField(name);
  if (field == nullptr) return false;
  try {
    // A missing value ends the read before the field is touched, so the default or the earlier
    // value stays.
    if (!reg.ValueExists(name)) return false;
    // The type tells which one of the member pointers in the SettingsField is set; the others are
    // null and must not be used.
    switch (field->type) {
      case FieldType::Bool: s.*field->boolField = reg.ReadBool(name); break;
      case FieldType::Byte: s.*field->byteField = static_cast<std::uint8_t>(reg.ReadInteger(name)); break;
      case FieldType::Int: s.*field->intField = reg.ReadInteger(name); break;
      case FieldType::Colour: s.*field->colourField = static_cast<std::uint32_t>(reg.ReadInteger(name)); break;
      case FieldType::Text: s.*field->textField = reg.ReadString(name); break;
    }
  } catch (const RegistryError&) {
    // The read raises before its assignment takes place, so the field still has its former value
    // and the caller can go on to the next name.
    return false;
  }
  // Runs only after a successful read, so a value set by the program itself is never changed here.
  CheckRange(s, name);
  return true;
}

// Writes one stored field (raises RegistryError).
void WriteField(const S& s, Registry& reg, std::string_view name) {
  // Unlike ReadField, this lets a RegistryError through: the save methods depend on it to leave
  // before they reach Commit.
  const SettingsField* field = FindSettingsField(name);
  if (field == nullptr) return;
  switch (field->type) {
    case FieldType::Bool: reg.WriteBool(name, s.*field->boolField); break;
    case FieldType::Byte: reg.WriteInteger(name, s.*field->byteField); break;
    case FieldType::Int: reg.WriteInteger(name, s.*field->intField); break;
    // Registry integers are signed, so the colour is cast on the way out and cast back in
    // ReadField; the bits survive the round trip even with the top bit set.
    case FieldType::Colour: reg.WriteInteger(name, static_cast<std::int32_t>(s.*field->colourField)); break;
    case FieldType::Text: reg.WriteString(name, s.*field->textField); break;
  }
}

void WriteGroup(const S& s, Registry& reg, const std::vector<const char*>& names) {
  for (const char* name : names) WriteField(s, reg, name);
}

// An integer value when it exists and reads as one.
std::optional<std::int32_t> ReadInt(Registry& reg, std::string_view name) {
  // A missing value and one of the wrong type both give an empty result, so callers cannot tell
  // them apart and treat both as not stored.
  try {
    if (reg.ValueExists(name)) return reg.ReadInteger(name);
  } catch (const RegistryError&) {
  }
  return std::nullopt;
}

// Keeps "stored as false" apart from "not stored", which lets callers run a setter only when there
// is something to apply.
std::optional<bool> ReadBoolValue(Registry& reg, std::string_view name) {
  try {
    if (reg.ValueExists(name)) return reg.ReadBool(name);
  } catch (const RegistryError&) {
  }
  return std::nullopt;
}

// A window's four values are taken only when all four exist.
void ReadWindow(Registry& reg, std::string_view prefix, std::array<std::int32_t*, 4> fields) {
  static const char* kNames[] = {"Left", "Top", "Width", "Height"};
  // The values are gathered here first, so a window that lacks its fourth value does not end up
  // with three new coordinates and one old one.
  std::array<std::int32_t, 4> values{};
  for (std::size_t i = 0; i < 4; ++i) {
    // The prefix is joined directly to the name: "Sl" gives "SlLeft", and the empty prefix of the
    // main window gives plain "Left".
    auto value = ReadInt(reg, std::string(prefix) + kNames[i]);
    if (!value) return;
    values[i] = *value;
  }
  for (std::size_t i = 0; i < 4; ++i) *fields[i] = values[i];
}

// Must build the same four names as ReadWindow, in the same order, because the arrays carry no
// names of their own.
void WriteWindow(Registry& reg, std::string_view prefix, std::array<std::int32_t, 4> values) {
  static const char* kNames[] = {"Left", "Top", "Width", "Height"};
  for (std::size_t i = 0; i < 4; ++i) reg.WriteInteger(std::string(prefix) + kNames[i], values[i]);
}

// The maximum is read before the count because it caps it. With a stored count of 50, a maximum of
// 20 and entries that end at 12, twelve are read. A negative maximum makes the count negative, and
// the history ends up empty.
void ReadHistory(S& s, Registry& reg) {
  s.SlHistoriaMax = RegReadIntegerDef(reg, "SlHistoriaMax", s.SlHistoriaMax);
  // A damaged count reads no further than the stored entries go.
  const std::int32_t count = std::min({RegReadIntegerDef(reg, "SlHistoriaCount", 0), s.SlHistoriaMax,
                                       NumberedNamesEnd(reg.GetValueNames(), "SlHistoria")});
  s.History.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string name = "SlHistoria" + std::to_string(i);
    // A gap in the numbering is skipped rather than filled with an empty entry, so the list can be
    // shorter than the count.
    if (reg.ValueExists(name)) s.History.push_back(RegReadStringDef(reg, name, ""));
  }
}

void WriteHistory(const S& s, Registry& reg) {
  reg.WriteInteger("SlHistoriaMax", s.SlHistoriaMax);
  // The inner max turns a negative limit into 0, so the count written is never negative. With 25
  // entries and a limit of 20, the entries with indexes 0 to 19 are written.
  const int count = std::min<int>(static_cast<int>(s.History.size()), std::max(s.SlHistoriaMax, 0));
  reg.WriteInteger("SlHistoriaCount", count);
  // Higher-numbered values left by a longer list are not removed here; ReadHistory ignores them
  // because it stops at SlHistoriaCount.
  for (int i = 0; i < count; ++i) reg.WriteString("SlHistoria" + std::to_string(i), s.History[static_cast<std::size_t>(i)]);
}

bool IsRussianEdition() { return EditionFirstLanguage() == kLangRussian; }

// Whether the program subkey exists: nothing when the store cannot tell.
std::optional<bool> ProgramKeyExists(const std::string& key) {
  // The result has three states on purpose. False lets the load write first-run defaults; an empty
  // result, from no installed store or a failed query, must not, because stored settings may be
  // there.
  auto store = InstalledRegistryStore();
  if (!store) return std::nullopt;
  try {
    return store->KeyExists(RegistryRoot::CurrentUser, SplitRegistryPath(key));
  } catch (const RegistryError&) {
    return std::nullopt;
  }
}

}  // namespace

void TTransUstawienia::ReadInterfaceLanguage(Registry& reg) {
  // With one interface language or none there is nothing to choose, so a stored value is ignored
  // and the field stays as it was.
  if (InterfaceLanguageList.Count() <= 1) return;
  // The first source that has a value wins: the program's own key, then the product key of the
  // current user, then the product key of the machine.
  std::optional<std::int32_t> stored = ReadInt(reg, "JezykInterfejsu");
  std::int32_t value = 0;
  if (!stored && RegReadInteger(RegistryRoot::CurrentUser, AppConst().ProductKey, "JezykInterfejsu", value)) stored = value;
  if (!stored && RegReadInteger(RegistryRoot::LocalMachine, AppConst().ProductKey, "JezykInterfejsu", value)) stored = value;
  if (stored) JezykInterfejsu = static_cast<std::uint8_t>(*stored);
  // A stored language that is not in the list would leave the program without valid interface
  // texts, so the first language of the list replaces it.
  if (!InterfaceLanguageList.Contains(JezykInterfejsu) && InterfaceLanguageList.Count() > 0)
    JezykInterfejsu = InterfaceLanguageList.GetItem(0)->Language;
}

void TTransUstawienia::ReadTranslatorValues(Registry& reg) {
  // Key maps lie under other keys, so LoadKeyMaps opens a Registry of its own and leaves the key
  // open in reg alone.
  LoadKeyMaps();
  // LoadFromRegistry of the window defaults may raise; catching it here keeps one bad value from
  // stopping the rest of the load.
  try {
    WindowDefaults.LoadFromRegistry(reg);
  } catch (const RegistryError&) {
  }
  ReadInterfaceLanguage(reg);
  // Only the low byte counts: 258 gives mode 2. A missing or unreadable value selects mode 0,
  // while a stored one of 17 or more, such as 20, enters neither branch and leaves the current
  // mode.
  if (auto mode = ReadInt(reg, "TrybPracy"); mode && (*mode & 0xFF) < 17) {
    SetWorkingMode(*mode & 0xFF);
    // A mode can be in range and still not be released, so the mode now in force is tested and
    // replaced by 0 if needed.
    if (!AppConst().ReleasedModes.test(TrybPracy)) SetWorkingMode(0);
  } else if (!mode) {
    SetWorkingMode(0);
  }
  // This switch belongs to no group, so it is read by itself here and written by itself in
  // SaveGroups.
  ReadField(*this, reg, "AutozapisPreferencji");
  // These are the groups that SaveGroups writes. A new group must be added in both places, or it
  // is saved without being read or read without being saved.
  for (const auto* group : {&kGeneral, &kGrammar, &kMemory, &kGerman, &kFrench, &kItalian, &kSpanish, &kRussian,
                            &kDisplay, &kMarkSwitches, &kViewerPrint, &kSpelling, &kHotKey, &kRest})
    for (const char* name : *group)
      if (!SpecialOnReading(name)) ReadField(*this, reg, name);
  // The general loop skipped this value, so an edition without feature 2 keeps the field's present
  // value whatever is stored.
  if (EditionHasFeature(2)) ReadField(*this, reg, "PasekWymowy");
  if (LanguageKeyMap(EditionFirstLanguage()).SimilarLettersConversion) ReadField(*this, reg, "CzcionkaW2K");
  // The parts named in the mask must be the same as in SaveGroups. These four fonts store name and
  // size only.
  for (auto [font, prefix] : {std::pair{&CzcionkaInterfejsu, "CzcionkaInterfejsu"}, {&CzcionkaSlownika, "CzcionkaSlownika"},
                              {&CzcionkaListySlow, "CzcionkaListySlow"}, {&CzcionkaEdycji, "CzcionkaEdycji"}})
    ReadFontFromRegistry(reg, *font, prefix, kFontName | kFontSize);
  // The marking fonts store only style and colour, so their face and size are not taken from the
  // registry.
  for (auto [font, prefix] : {std::pair{&NieznaneCzcionka, "NieznaneCzcionka"},
                              {&NieprzetlumaczoneCzcionka, "NieprzetlumaczoneCzcionka"},
                              {&WieloznaczneCzcionka, "WieloznaczneCzcionka"}})
    ReadFontFromRegistry(reg, *font, prefix, kFontStyle | kFontColour);
  // HotKey and HotKeyModifier are already in their fields from the group loop, so the hot key is
  // switched on with the stored combination and not the default one.
  if (auto on = ReadBoolValue(reg, "HotKeyWlaczony")) SetHotKeyEnabled(*on);
  // The interval is set before the switch below, so auto-save starts from the stored number of
  // minutes.
  if (auto minutes = ReadInt(reg, "AutozapisTimeMin")) SetAutoSaveMinutes(*minutes);
  if (auto on = ReadBoolValue(reg, "Autozapis")) SetAutoSave(*on);
  // Window geometry and the viewer's list and history.
  ReadWindow(reg, "", {&Left, &Top, &Width, &Height});
  ReadWindow(reg, "Sl", {&SlLeft, &SlTop, &SlWidth, &SlHeight});
  ReadWindow(reg, "TabelaOkno", {&TabelaOknoLeft, &TabelaOknoTop, &TabelaOknoWidth, &TabelaOknoHeight});
  ReadWindow(reg, "SU", {&SULeft, &SUTop, &SUWidth, &SUHeight});
  // The list widths are not part of the window's four values: each is taken when present, even if
  // ReadWindow rejected the window for a missing coordinate.
  ReadField(*this, reg, "SlListaSlowWidth");
  ReadField(*this, reg, "SUListaSlowWidth");
  SlListaSlowVisible = RegReadBoolDef(reg, "SlListaSlowVisible", SlListaSlowVisible);
  SlWyswietlajNajblizszeSlowo = RegReadBoolDef(reg, "SlWyswietlajNajblizszeSlowo", SlWyswietlajNajblizszeSlowo);
  ReadHistory(*this, reg);
}

void TTransUstawienia::LoadFromRegistry(bool full) {
  const std::string key = AppFunctions().GetProgramRegistryKey(ProgramKind());
  // Asked before anything is written, since SaveToRegistry below creates the key and the answer
  // would then always be yes.
  const std::optional<bool> exists = ProgramKeyExists(key);
  // Must be cleared before the first-run save: a flag left from an earlier load would make
  // SaveToRegistry return at once.
  registryUnreadable_ = false;
  // First run: the present values are written so that the key exists for the read that follows. An
  // empty answer does not count as a first run.
  if (exists && !*exists) {
    if (IsRussianEdition()) AskCyrillicLayoutPending = true;
    SaveToRegistry();
  }
  Registry reg(true);
  if (!reg.OpenKeyReadOnly("\\" + key)) {
    // Later saves are blocked if the key was there or its existence was unknown. If it was known
    // to be missing, the flag stays false, so a later save may still create it.
    registryUnreadable_ = !exists.has_value() || *exists;
    return;
  }
  // Cleared only once the key is open, so a failed load keeps the list in memory. Empty slots are
  // dropped and the order stays: "a", "", "b" gives a list of "a" and "b".
  RecentFiles.clear();
  for (int i = 0; i < 4; ++i) {
    std::string file = RegReadStringDef(reg, "Plik" + std::to_string(i), "");
    if (!file.empty()) RecentFiles.push_back(file);
  }
  Fire(OnRecentFilesChanged);
  // These two values are read even when full is false; everything else that the translator stores
  // waits for a full load.
  ReadField(*this, reg, "DomyslneRozszerzenie");
  ReadField(*this, reg, "FormatTekstuIn");
  if (full) ReadTranslatorValues(reg);
}

void TTransUstawienia::SaveGroups(Registry& reg) {
  // When positions are not to be remembered, nothing in this block is written, the search history
  // included, and the values stored earlier stay as they are.
  if (ZapamietujPolozenieOkna) {
    WriteWindow(reg, "", {Left, Top, Width, Height});
    WriteWindow(reg, "Sl", {SlLeft, SlTop, SlWidth, SlHeight});
    reg.WriteInteger("SlListaSlowWidth", SlListaSlowWidth);
    reg.WriteBool("SlListaSlowVisible", SlListaSlowVisible);
    reg.WriteBool("SlWyswietlajNajblizszeSlowo", SlWyswietlajNajblizszeSlowo);
    WriteHistory(*this, reg);
    WriteWindow(reg, "TabelaOkno", {TabelaOknoLeft, TabelaOknoTop, TabelaOknoWidth, TabelaOknoHeight});
    WriteWindow(reg, "SU", {SULeft, SUTop, SUWidth, SUHeight});
    reg.WriteInteger("SUListaSlowWidth", SUListaSlowWidth);
  }
  // All four slots are written each time, unused ones as empty text. Otherwise a file removed from
  // the list would come back from its old slot on the next load.
  for (int i = 0; i < 4; ++i)
    reg.WriteString("Plik" + std::to_string(i), i < static_cast<int>(RecentFiles.size()) ? RecentFiles[static_cast<std::size_t>(i)] : "");
  WindowDefaults.SaveToRegistry(reg);
  // Written before the return below, so that switching the preference saving off is itself
  // remembered.
  reg.WriteBool("AutozapisPreferencji", AutozapisPreferencji);
  // With the switch off, a save covers only the window block, the recent files, the window
  // defaults and the switch; the stored options keep their earlier values.
  if (!AutozapisPreferencji) return;
  for (const auto* group : {&kGeneral, &kGrammar, &kMemory, &kGerman, &kFrench, &kItalian, &kSpanish, &kRussian, &kDisplay})
    WriteGroup(*this, reg, *group);
  for (auto [font, prefix] : {std::pair{&CzcionkaInterfejsu, "CzcionkaInterfejsu"}, {&CzcionkaSlownika, "CzcionkaSlownika"},
                              {&CzcionkaListySlow, "CzcionkaListySlow"}, {&CzcionkaEdycji, "CzcionkaEdycji"}})
    WriteFontToRegistry(reg, *font, prefix, kFontName | kFontSize);
  WriteGroup(*this, reg, kMarkSwitches);
  for (auto [font, prefix] : {std::pair{&NieznaneCzcionka, "NieznaneCzcionka"},
                              {&NieprzetlumaczoneCzcionka, "NieprzetlumaczoneCzcionka"},
                              {&WieloznaczneCzcionka, "WieloznaczneCzcionka"}})
    WriteFontToRegistry(reg, *font, prefix, kFontStyle | kFontColour);
  // SaveKeyMaps opens its own keys and handles its own RegistryError, so the groups below are
  // still written after a failure there.
  SaveKeyMaps();
  for (const auto* group : {&kViewerPrint, &kSpelling, &kHotKey, &kRest}) WriteGroup(*this, reg, *group);
}

void TTransUstawienia::SaveToRegistry() {
  // The fields may hold defaults that were never replaced by the stored values, so writing them
  // would overwrite settings that could not be read.
  if (registryUnreadable_) return;
  try {
    // Each way out before Commit, whether the early return or an exception, leaves the transaction
    // uncommitted. The inner block closes the program key before the profiles are written and the
    // commit is made.
    RegistryTransaction transaction(RegistryRoot::CurrentUser);
    {
      Registry reg;
      if (!reg.OpenKey("\\" + AppFunctions().GetProgramRegistryKey(ProgramKind()), true)) return;
      SaveGroups(reg);
    }
    // Profiles live under a key of their own but belong to the same transaction, and they follow
    // the same switch as the options in SaveGroups.
    if (AutozapisPreferencji) Profiles.SaveToRegistry(AppFunctions().GetProfilesRegistryKey());
    // Has to stay the last step. The errors caught below are not reported, so a caller cannot
    // learn from this method that nothing was saved.
    transaction.Commit();
  } catch (const RegistryError&) {
  } catch (const EditionError&) {
  }
}

// --- The dictionary viewer ------------------------------------------------------

void TTransUstawienia::ReadViewerValues(Registry& reg) {
  ReadInterfaceLanguage(reg);
  for (const char* name : {"LexIvWszystkieSlowniki", "MinimalizujDoTraya", "UruchomPrzyStarcie"}) ReadField(*this, reg, name);
  // These three setters run even if nothing is stored, then with the field's present value, so the
  // bars and the window are put into a definite state on each full load.
  SetToolbarVisible(ReadBoolValue(reg, "PasekNarzedziowy").value_or(PasekNarzedziowy));
  SetLetterBarVisible(ReadBoolValue(reg, "PasekLitery").value_or(PasekLitery));
  SetStayOnTop(ReadBoolValue(reg, "NaWierzchu").value_or(NaWierzchu));
  // Here CzcionkaW2K is read without the key-map condition that the translator's load applies to
  // it.
  for (const char* name : {"SzybkieSzukanie", "WyswietlajZwroty", "DrukujHaslo", "DrukujNotatki", "NotatkiPodHaslem",
                           "MatchCase", "WholeWord", "CzcionkaW2K", "WyswietlajWymowe", "RusWyswietlajPodHaslem",
                           "KolorHaslo", "KolorGramCzescMowy", "KolorGramRodzaj", "KolorGramInne", "KolorOdpowiednik",
                           "KolorTlo", "HotKey", "HotKeyModifier", "HotKeyAktywujOkno", "HotKeyZawszeOtwierajOkno"})
    ReadField(*this, reg, name);
  // As in the translator's load, this comes after HotKey and HotKeyModifier have been read.
  // Without a stored value the hot key is left as it is.
  if (auto on = ReadBoolValue(reg, "HotKeyWlaczony")) SetHotKeyEnabled(*on);
  for (auto [font, prefix] : {std::pair{&CzcionkaInterfejsu, "CzcionkaInterfejsu"}, {&CzcionkaSlownika, "CzcionkaSlownika"},
                              {&CzcionkaListySlow, "CzcionkaListySlow"}})
    ReadFontFromRegistry(reg, *font, prefix, kFontName | kFontSize);
  ReadWindow(reg, "Sl", {&SlLeft, &SlTop, &SlWidth, &SlHeight});
  ReadField(*this, reg, "SlListaSlowWidth");
  SlListaSlowVisible = RegReadBoolDef(reg, "SlListaSlowVisible", SlListaSlowVisible);
  SlWyswietlajNajblizszeSlowo = RegReadBoolDef(reg, "SlWyswietlajNajblizszeSlowo", SlWyswietlajNajblizszeSlowo);
  ReadHistory(*this, reg);
  ReadWindow(reg, "SU", {&SULeft, &SUTop, &SUWidth, &SUHeight});
  ReadField(*this, reg, "SUListaSlowWidth");
}

void TTransUstawienia::LoadViewerFromRegistry(bool full) {
  const std::string key = AppFunctions().GetProgramRegistryKey(ProgramKind());
  const std::optional<bool> exists = ProgramKeyExists(key);
  registryUnreadable_ = false;
  // Only a full load writes first-run values. A partial load of a missing key writes nothing,
  // fails to open it below and leaves saving allowed, because the key is known not to exist.
  if (full && exists && !*exists) {
    if (IsRussianEdition()) AskCyrillicLayoutPending = true;
    SaveViewerToRegistry();
  }
  Registry reg(true);
  if (!reg.OpenKeyReadOnly("\\" + key)) {
    registryUnreadable_ = !exists.has_value() || *exists;
    return;
  }
  // The one viewer value that a partial load needs; ReadField also brings a number above 7 back to
  // 0.
  ReadField(*this, reg, "FormatTekstuIn");
  if (!full) return;
  LoadKeyMaps();
  ReadViewerValues(reg);
}

// Unlike SaveGroups, this depends on neither AutozapisPreferencji nor ZapamietujPolozenieOkna: the
// viewer's options, windows and history are written on each save.
void TTransUstawienia::WriteViewerValues(Registry& reg) {
  // Each name here needs its counterpart on the reading side: most are in ReadViewerValues, while
  // FormatTekstuIn is read by LoadViewerFromRegistry.
  for (const char* name : {"JezykInterfejsu", "LexIvWszystkieSlowniki", "MinimalizujDoTraya", "UruchomPrzyStarcie",
                           "PasekNarzedziowy", "PasekLitery", "NaWierzchu", "SzybkieSzukanie", "WyswietlajZwroty",
                           "DrukujHaslo", "DrukujNotatki", "NotatkiPodHaslem", "MatchCase", "WholeWord", "CzcionkaW2K",
                           "WyswietlajWymowe", "RusWyswietlajPodHaslem", "KolorHaslo", "KolorGramCzescMowy",
                           "KolorGramRodzaj", "KolorGramInne", "KolorOdpowiednik", "KolorTlo", "FormatTekstuIn",
                           "HotKey", "HotKeyModifier", "HotKeyWlaczony", "HotKeyAktywujOkno",
                           "HotKeyZawszeOtwierajOkno"})
    WriteField(*this, reg, name);
  for (auto [font, prefix] : {std::pair{&CzcionkaInterfejsu, "CzcionkaInterfejsu"}, {&CzcionkaSlownika, "CzcionkaSlownika"},
                              {&CzcionkaListySlow, "CzcionkaListySlow"}})
    WriteFontToRegistry(reg, *font, prefix, kFontName | kFontSize);
  WriteWindow(reg, "Sl", {SlLeft, SlTop, SlWidth, SlHeight});
  reg.WriteInteger("SlListaSlowWidth", SlListaSlowWidth);
  reg.WriteBool("SlListaSlowVisible", SlListaSlowVisible);
  reg.WriteBool("SlWyswietlajNajblizszeSlowo", SlWyswietlajNajblizszeSlowo);
  WriteHistory(*this, reg);
  WriteWindow(reg, "SU", {SULeft, SUTop, SUWidth, SUHeight});
  reg.WriteInteger("SUListaSlowWidth", SUListaSlowWidth);
  SaveKeyMaps();
}

void TTransUstawienia::SaveViewerToRegistry() {
  // The flag is shared with the translator's load and save, and LoadViewerFromRegistry sets it by
  // the same rule.
  if (registryUnreadable_) return;
  try {
    // Same pattern as SaveToRegistry: the program key is closed before the commit, and leaving
    // early commits nothing. No profiles are written for the viewer.
    RegistryTransaction transaction(RegistryRoot::CurrentUser);
    {
      Registry reg;
      if (!reg.OpenKey("\\" + AppFunctions().GetProgramRegistryKey(ProgramKind()), true)) return;
      WriteViewerValues(reg);
    }
    transaction.Commit();
  } catch (const RegistryError&) {
  } catch (const EditionError&) {
  }
}

// --- Product key, test options and key maps -------------------------------------------

void TTransUstawienia::LoadProductOptions() {
  if (!IsRussianEdition()) return;
  Registry reg(true);
  // These two values lie under the product key, not the program key, so they do not depend on
  // which program kind is running.
  if (!reg.OpenKeyReadOnly("\\" + AppConst().ProductKey)) return;
  ReadField(*this, reg, "RusWymowaOstrzezenie");
  ReadField(*this, reg, "KomunikatKlawiaturaNiePokazuj");
}

void TTransUstawienia::SaveProductOptions() {
  // The same edition test as in LoadProductOptions, so other editions neither read nor create
  // these values.
  if (!IsRussianEdition()) return;
  try {
    Registry reg;
    if (!reg.OpenKey("\\" + AppConst().ProductKey, true)) return;
    WriteField(*this, reg, "RusWymowaOstrzezenie");
    WriteField(*this, reg, "KomunikatKlawiaturaNiePokazuj");
  } catch (const RegistryError&) {
  }
}

namespace {

// The number is a bit position in TestFlags, not a mask: 4 stands for the value 16. Bit 3 has no
// stored name, so loading leaves it unchanged.
constexpr std::pair<const char*, int> kTestFlagValues[] = {
    {"TestoweZapisujKod", 0}, {"TestoweZapisujKomentarze", 1}, {"TestowePokazujKwal", 2}, {"TestoweSledzFrekwencje", 4}};
// These are ordinary stored fields, so ReadField and WriteGroup handle them by type: the first is
// text, the others are switches.
const std::vector<const char*> kTestValues = {
    "TestoweKomentarze",       "TestowePokazZwroty",       "TestoweOpcjeKoduPokazKod",   "TestoweOpcjeKoduPokazPn",
    "TestoweOpcjeKoduPokazVt", "TestoweOpcjeKoduPokazRdz", "TestoweOpcjeKoduPokazLba",   "TestoweOpcjeKoduPokazPnDoc",
    "TestoweOpcjeKoduPokazVtDoc", "TestoweOpcjeKoduPokazRdzDoc", "TestoweOpcjeKoduPokazLbaDoc"};

// Both the build and the edition must allow test options; otherwise loading and saving them do
// nothing.
bool TestOptionsApply() { return AppConst().TestBuild && EditionHasTestFeature(0); }

}  // namespace

void TTransUstawienia::LoadTestOptions() {
  if (!TestOptionsApply()) return;
  Registry reg(true);
  if (!reg.OpenKeyReadOnly("\\" + AppConst().ProductKey)) return;
  // Each stored value changes its own bit only, and a missing one leaves it alone. With TestFlags
  // at 1, a true value for bit 2 gives 5, and a false one for bit 0 then gives 4.
  for (auto [name, bit] : kTestFlagValues)
    if (auto on = ReadBoolValue(reg, name))
      TestFlags = static_cast<std::uint8_t>(*on ? (TestFlags | (1 << bit)) : (TestFlags & ~(1 << bit)));
  for (const char* name : kTestValues) ReadField(*this, reg, name);
}

void TTransUstawienia::SaveTestOptions() {
  if (!TestOptionsApply()) return;
  try {
    Registry reg;
    if (!reg.OpenKey("\\" + AppConst().ProductKey, true)) return;
    for (auto [name, bit] : kTestFlagValues) reg.WriteBool(name, (TestFlags >> bit) & 1);
    WriteGroup(*this, reg, kTestValues);
  } catch (const RegistryError&) {
  }
}

void TTransUstawienia::LoadKeyMaps() {
  // The same Registry object is moved from the product key to one language key after another, so
  // each read below concerns the language opened last.
  Registry reg(true);
  if (!reg.OpenKeyReadOnly("\\" + AppConst().ProductKey)) return;
  for (int language = 0; language < kLanguageCount; ++language) {
    const auto index = static_cast<std::size_t>(language);
    const TMapKeysInfo& map = LanguageKeyMap(language);
    // The order of the conditions matters: a language key is opened only for a language of the
    // pairs that has a map.
    if (PairLanguages.Contains(language) && map.HasMap &&
        reg.OpenKeyReadOnly("\\" + AppFunctions().GetLanguageRegistryKey(language))) {
      if (auto on = ReadBoolValue(reg, map.Name)) KeyMapEnabled[index] = *on;
      // Value names count from 1 and table rows from 0: the third shortcut is stored under the
      // stem followed by 3 and defaults to Rows[2]. The list always ends with exactly RowCount
      // entries, whatever is stored.
      const auto fill = [&](std::vector<std::string>& list, const TMapKeysInfo& source, const std::string& stem) {
        list.clear();
        for (int j = 1; j <= source.RowCount; ++j)
          list.push_back(RegReadStringDef(reg, stem + std::to_string(j), source.Rows[static_cast<std::size_t>(j - 1)].Shortcut));
      };
      fill(KeyMapLists[index][0], map, map.Name);
      // Russian has a second layout under its own value names; the second list of other languages
      // is not touched here.
      if (language == kLangRussian) fill(KeyMapLists[index][1], RussianVariantKeyMap(), RussianVariantKeyMap().Name);
      // For Russian, a missing tab number means the layout was never chosen, so the question is
      // left pending for later.
      if (auto tab = ReadInt(reg, map.Name + "_TabNr"))
        KeyMapTab[index] = *tab;
      else if (language == kLangRussian)
        AskCyrillicLayoutPending = true;
    }
    // Runs for each language, even one whose key was not opened. Only Russian can keep tab 2; a
    // stored 5, or any number for another language, becomes 1.
    if (language != kLangRussian || (KeyMapTab[index] != 1 && KeyMapTab[index] != 2)) KeyMapTab[index] = 1;
  }
}

void TTransUstawienia::SaveKeyMaps() {
  try {
    Registry reg;
    if (!reg.OpenKey("\\" + AppConst().ProductKey, true)) return;
    for (int language = 0; language < kLanguageCount; ++language) {
      const auto index = static_cast<std::size_t>(language);
      const TMapKeysInfo& map = LanguageKeyMap(language);
      // The same test as in LoadKeyMaps, so no keys are created for languages that would not be
      // read back.
      if (!PairLanguages.Contains(language) || !map.HasMap) continue;
      // A language key that cannot be opened is passed over, and the remaining languages are still
      // saved.
      if (!reg.OpenKey("\\" + AppFunctions().GetLanguageRegistryKey(language), true)) continue;
      reg.WriteBool(map.Name, KeyMapEnabled[index]);
      const auto& first = KeyMapLists[index][0];
      // The number of values written follows the map's RowCount, not the list's length; rows
      // beyond the end of a shorter list are written as empty text.
      for (int j = 1; j <= map.RowCount; ++j)
        reg.WriteString(map.Name + std::to_string(j), j <= static_cast<int>(first.size()) ? first[static_cast<std::size_t>(j - 1)] : "");
      if (language == kLangRussian) {
        const auto& second = KeyMapLists[index][1];
        const TMapKeysInfo& variant = RussianVariantKeyMap();
        for (int j = 1; j <= variant.RowCount; ++j)
          reg.WriteString(variant.Name + std::to_string(j),
                          j <= static_cast<int>(second.size()) ? second[static_cast<std::size_t>(j - 1)] : "");
      }
      // Once this is stored, the next load finds a tab number and LoadKeyMaps no longer asks for
      // the Cyrillic layout.
      reg.WriteInteger(map.Name + "_TabNr", KeyMapTab[index]);
    }
  } catch (const RegistryError&) {
  }
}

}  // namespace vrk
