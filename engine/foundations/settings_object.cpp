/*
 * Builds and keeps the one settings object and carries it through start-up, loading, changes and
 * saving. SetDefaults fixes the program kind, pairs, languages and default values, and the Load
 * methods then lay the registry values, dictionaries and profiles over them. Both end in
 * ApplyInterfaceLanguage, which renews the cached texts and names and tells the observers. Scalar
 * settings are described by one field table, so resetting and finding them needs no code per
 * field. Dictionaries are reached through an installed service and skipped when there is none;
 * changes to them are saved and then broadcast to other running programs.
 */
#include "settings_object.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <new>

#include "code_pages.h"
#include "edition_record.h"
#include "interface_texts.h"
#include "key_maps.h"
#include "language_table.h"
#include "program_environment.h"
#include "registry_access.h"
#include "registry_helpers.h"
#include "system_helpers.h"

#include "installed_service.h"

namespace vrk {

namespace {

using S = TTransUstawienia;

// These five makers fill a SettingsField by position: exactly one member pointer is set, the
// others are null, and the type agrees with it. The order bool, byte, integer, colour, text must
// match the struct. SetDefaults relies on the null pointers to know which member to copy.
SettingsField B(const char* name, bool S::*field) { return {name, FieldType::Bool, field}; }
SettingsField Y(const char* name, std::uint8_t S::*field) { return {name, FieldType::Byte, nullptr, field}; }
SettingsField I(const char* name, std::int32_t S::*field) { return {name, FieldType::Int, nullptr, nullptr, field}; }
SettingsField C(const char* name, std::uint32_t S::*field) {
  return {name, FieldType::Colour, nullptr, nullptr, nullptr, field};
}
SettingsField T(const char* name, std::string S::*field) {
  return {name, FieldType::Text, nullptr, nullptr, nullptr, nullptr, field};
}

// Every stored scalar field, grouped as the object declares them.
const std::vector<SettingsField>& FieldTable() {
  // A field listed here is reset by SetDefaults and found by name through FindSettingsField; one
  // left out takes part in neither. The name is the lookup key, so renaming an entry separates it
  // from callers that use the old name. A local static is built on first use, so it does not
  // depend on the start-up order of other static objects.
  static const std::vector<SettingsField> table = {
      Y("TrybPracy", &S::TrybPracy), Y("JezykInterfejsu", &S::JezykInterfejsu),
      B("PytajCzyNadpisac", &S::PytajCzyNadpisac), B("UsuwajPrzetlumaczone", &S::UsuwajPrzetlumaczone),
      B("ZapisujPlikiTymczasowe", &S::ZapisujPlikiTymczasowe),
      B("KomunikatKoniecTlumaczenia", &S::KomunikatKoniecTlumaczenia),
      B("KomunikatKlawiaturaNiePokazuj", &S::KomunikatKlawiaturaNiePokazuj),
      I("KopiujTekstZrodlowy", &S::KopiujTekstZrodlowy), B("UzywajArchiwum", &S::UzywajArchiwum),
      B("TlumaczenieDoArchiwum", &S::TlumaczenieDoArchiwum), I("ArchiwumProcent", &S::ArchiwumProcent),
      B("SzybkieTlumaczenie", &S::SzybkieTlumaczenie), Y("FormatTekstuIn", &S::FormatTekstuIn),
      B("BlokujUkladKlawiatury", &S::BlokujUkladKlawiatury),
      B("SprawdzajKierunekTekstu", &S::SprawdzajKierunekTekstu),
      B("TransWszystkieSlowniki", &S::TransWszystkieSlowniki),
      B("LexIvWszystkieSlowniki", &S::LexIvWszystkieSlowniki),
      B("SpeechRecoAutoTranslate", &S::SpeechRecoAutoTranslate),
      B("AutozapisPreferencji", &S::AutozapisPreferencji), B("TlumaczPoImporcie", &S::TlumaczPoImporcie),
      B("DrugieZnaczenie", &S::DrugieZnaczenie), B("TlumaczZWielkiej", &S::TlumaczZWielkiej),
      B("TlumaczWielkimi", &S::TlumaczWielkimi), B("KursorWDolnym", &S::KursorWDolnym),
      B("ZachowujPrzeklad", &S::ZachowujPrzeklad), B("OdrebnyFormat", &S::OdrebnyFormat),
      B("RodzajTekstuAuto", &S::RodzajTekstuAuto), B("LiteryPodobne", &S::LiteryPodobne),
      B("CzcionkaW2K", &S::CzcionkaW2K), B("UzywajAutokorekty", &S::UzywajAutokorekty),
      B("PokazujBiezaceSlowoWSlowniku", &S::PokazujBiezaceSlowoWSlowniku),
      B("ZapamietujPolozenieOkna", &S::ZapamietujPolozenieOkna), B("PytajCzyZapisac", &S::PytajCzyZapisac),
      T("DomyslneRozszerzenie", &S::DomyslneRozszerzenie), B("OdmianaWHincie", &S::OdmianaWHincie),
      B("SlownikPrzechodzenie", &S::SlownikPrzechodzenie), B("RusWymowaOstrzezenie", &S::RusWymowaOstrzezenie),
      B("PaskiStanu", &S::PaskiStanu), B("PasekNarzedziowy", &S::PasekNarzedziowy),
      B("PasekStanuProgramu", &S::PasekStanuProgramu), B("PasekFormatowania", &S::PasekFormatowania),
      B("PasekWymowy", &S::PasekWymowy),
      B("EnZmieniajSzykEnPlPrzydawkaDopelniaczowa", &S::EnZmieniajSzykEnPlPrzydawkaDopelniaczowa),
      Y("EnZaimekYouEnPl", &S::EnZaimekYouEnPl), Y("EnZaimekYouEnDe", &S::EnZaimekYouEnDe),
      B("PodmiotMeski", &S::PodmiotMeski), B("EnTekstArchaiczny", &S::EnTekstArchaiczny),
      B("EnWstawiajPrzedimki", &S::EnWstawiajPrzedimki), I("EnTekstWyjsciowy", &S::EnTekstWyjsciowy),
      B("PrzeszloscDokonane", &S::PrzeszloscDokonane), B("PrzyszloscDokonane", &S::PrzyszloscDokonane),
      B("ModalDokonane", &S::ModalDokonane), B("InfDokonane", &S::InfDokonane),
      B("PlTyWyZWielkiejXxPl", &S::PlTyWyZWielkiejXxPl),
      B("PlPomijajZaimkiOsoboweXxPl", &S::PlPomijajZaimkiOsoboweXxPl),
      B("PlImperativProszeXxPl", &S::PlImperativProszeXxPl),
      B("PlPanPaniGrzecznosciowe", &S::PlPanPaniGrzecznosciowe), B("PlZmieniajSzykPlEn", &S::PlZmieniajSzykPlEn),
      B("PlZmieniajSzykPlDe", &S::PlZmieniajSzykPlDe), B("PlZmieniajSzykPlFr", &S::PlZmieniajSzykPlFr),
      B("PlZmieniajSzykPlIt", &S::PlZmieniajSzykPlIt), B("PlZmieniajSzykPlEs", &S::PlZmieniajSzykPlEs),
      Y("PlTrybRozkazujacyPlRu", &S::PlTrybRozkazujacyPlRu),
      B("PlZmieniajSzykPrzydawkiPrzymPlRu", &S::PlZmieniajSzykPrzydawkiPrzymPlRu),
      Y("DeuZaimekSie", &S::DeuZaimekSie), B("DeuPodmiotMeski", &S::DeuPodmiotMeski), B("DeuSS", &S::DeuSS),
      B("DeuZapisDwiemaLiterami", &S::DeuZapisDwiemaLiterami),
      B("DeuWariantyArchaiczne", &S::DeuWariantyArchaiczne), B("DeuZapisSkroconyE", &S::DeuZapisSkroconyE),
      B("DeuWylaczZlozenia3", &S::DeuWylaczZlozenia3), B("DeuWylaczZlozenia", &S::DeuWylaczZlozenia),
      B("DeuZlozeniaWszystkie", &S::DeuZlozeniaWszystkie), B("DeuZmieniajSzyk", &S::DeuZmieniajSzyk),
      B("DeuWerdenDokonane", &S::DeuWerdenDokonane), B("DeDuIhrZWielkiejXxDe", &S::DeDuIhrZWielkiejXxDe),
      B("FrBezAkcentow", &S::FrBezAkcentow), B("FrBezAkcentowDuze", &S::FrBezAkcentowDuze),
      B("FrWlaczRozroznianieA", &S::FrWlaczRozroznianieA), Y("FrZaimekVousFrPl", &S::FrZaimekVousFrPl),
      Y("FrZaimekVousFrDe", &S::FrZaimekVousFrDe), B("FrPodmiotMeski", &S::FrPodmiotMeski),
      B("FrZaimekTuMeski", &S::FrZaimekTuMeski), B("FrZmieniajSzykPrzydawkiPrzym", &S::FrZmieniajSzykPrzydawkiPrzym),
      B("FrTlumaczOnJakoMyFrPl", &S::FrTlumaczOnJakoMyFrPl), B("FrTlumaczOnJakoWirFrDe", &S::FrTlumaczOnJakoWirFrDe),
      B("ItBezAkcentow", &S::ItBezAkcentow), Y("ItZaimekLei", &S::ItZaimekLei), Y("ItZaimekLoro", &S::ItZaimekLoro),
      B("ItPodmiotMeski", &S::ItPodmiotMeski), B("ItZaimekTuMeski", &S::ItZaimekTuMeski),
      B("ItApostrofJakoAkcent", &S::ItApostrofJakoAkcent), Y("EsZaimekUsted", &S::EsZaimekUsted),
      Y("EsZaimekUstedes", &S::EsZaimekUstedes), B("EsPodmiotMeski", &S::EsPodmiotMeski),
      B("EsZaimekTuMeski", &S::EsZaimekTuMeski), I("EsTekstWyjsciowy", &S::EsTekstWyjsciowy),
      Y("RuPlZaimekVy", &S::RuPlZaimekVy), Y("RuXxKonwersjaNieznanych", &S::RuXxKonwersjaNieznanych),
      Y("RuXxKonwersjaNietlumaczonych", &S::RuXxKonwersjaNietlumaczonych),
      Y("XxRuKonwersjaNieznanych", &S::XxRuKonwersjaNieznanych),
      Y("XxRuKonwersjaNietlumaczonych", &S::XxRuKonwersjaNietlumaczonych), B("RuPodmiotMeski", &S::RuPodmiotMeski),
      B("RuSovetskijRadziecki", &S::RuSovetskijRadziecki), Y("RuGramZaimekMyRuPl", &S::RuGramZaimekMyRuPl),
      Y("RuGramZaimekOniRuPl", &S::RuGramZaimekOniRuPl), Y("RusGramCzasPrzyszly", &S::RusGramCzasPrzyszly),
      Y("RusGramTrybRozkazujacy", &S::RusGramTrybRozkazujacy),
      Y("RusWyswietlajPodHaslem", &S::RusWyswietlajPodHaslem), Y("WyswietlajWymowe", &S::WyswietlajWymowe),
      B("SzybkieSzukanie", &S::SzybkieSzukanie), B("WyswietlajZwroty", &S::WyswietlajZwroty),
      B("DrukujHaslo", &S::DrukujHaslo), B("DrukujNotatki", &S::DrukujNotatki),
      B("NotatkiPodHaslem", &S::NotatkiPodHaslem), B("MatchCase", &S::MatchCase), B("WholeWord", &S::WholeWord),
      B("PasekLitery", &S::PasekLitery), B("NaWierzchu", &S::NaWierzchu),
      B("MinimalizujDoTraya", &S::MinimalizujDoTraya), B("UruchomPrzyStarcie", &S::UruchomPrzyStarcie),
      B("SlListaSlowVisible", &S::SlListaSlowVisible),
      B("SlWyswietlajNajblizszeSlowo", &S::SlWyswietlajNajblizszeSlowo), I("SlHistoriaMax", &S::SlHistoriaMax),
      C("KolorHaslo", &S::KolorHaslo), C("KolorGramCzescMowy", &S::KolorGramCzescMowy),
      C("KolorGramRodzaj", &S::KolorGramRodzaj), C("KolorGramInne", &S::KolorGramInne),
      C("KolorOdpowiednik", &S::KolorOdpowiednik), C("KolorTlo", &S::KolorTlo),
      B("ZaznaczNieznane", &S::ZaznaczNieznane), B("ZaznaczNieprzetlumaczone", &S::ZaznaczNieprzetlumaczone),
      B("ZaznaczWieloznaczne", &S::ZaznaczWieloznaczne), B("IgnorujWielkimi", &S::IgnorujWielkimi),
      B("IgnorujZCyframi", &S::IgnorujZCyframi), B("IgnorujPowtorzone", &S::IgnorujPowtorzone),
      B("ProponujZSG", &S::ProponujZSG), B("ProponujZSO", &S::ProponujZSO), B("ProponujZSU", &S::ProponujZSU),
      I("Left", &S::Left), I("Top", &S::Top), I("Width", &S::Width), I("Height", &S::Height),
      I("SlLeft", &S::SlLeft), I("SlTop", &S::SlTop), I("SlWidth", &S::SlWidth), I("SlHeight", &S::SlHeight),
      I("SlListaSlowWidth", &S::SlListaSlowWidth), I("TabelaOknoLeft", &S::TabelaOknoLeft),
      I("TabelaOknoTop", &S::TabelaOknoTop), I("TabelaOknoWidth", &S::TabelaOknoWidth),
      I("TabelaOknoHeight", &S::TabelaOknoHeight), I("SULeft", &S::SULeft), I("SUTop", &S::SUTop),
      I("SUWidth", &S::SUWidth), I("SUHeight", &S::SUHeight), I("SUListaSlowWidth", &S::SUListaSlowWidth),
      I("HotKey", &S::HotKey), I("HotKeyModifier", &S::HotKeyModifier), B("HotKeyWlaczony", &S::HotKeyWlaczony),
      B("HotKeyAktywujOkno", &S::HotKeyAktywujOkno), B("HotKeyZawszeOtwierajOkno", &S::HotKeyZawszeOtwierajOkno),
      B("HotKeySlownik", &S::HotKeySlownik), B("HotKeyTlumacz", &S::HotKeyTlumacz),
      B("HotKeyTlumaczWyczysc", &S::HotKeyTlumaczWyczysc), B("HotKeyTlumaczOdRazu", &S::HotKeyTlumaczOdRazu),
      B("Autozapis", &S::Autozapis), B("AutozapisTylkoTlum", &S::AutozapisTylkoTlum),
      I("AutozapisTimeMin", &S::AutozapisTimeMin), T("TestoweKomentarze", &S::TestoweKomentarze),
      B("TestowePokazZwroty", &S::TestowePokazZwroty), B("TestoweOpcjeKoduPokazKod", &S::TestoweOpcjeKoduPokazKod),
      B("TestoweOpcjeKoduPokazRdz", &S::TestoweOpcjeKoduPokazRdz),
      B("TestoweOpcjeKoduPokazLba", &S::TestoweOpcjeKoduPokazLba),
      B("TestoweOpcjeKoduPokazRdzDoc", &S::TestoweOpcjeKoduPokazRdzDoc),
      B("TestoweOpcjeKoduPokazLbaDoc", &S::TestoweOpcjeKoduPokazLbaDoc),
      B("TestoweOpcjeKoduPokazPn", &S::TestoweOpcjeKoduPokazPn),
      B("TestoweOpcjeKoduPokazVt", &S::TestoweOpcjeKoduPokazVt),
      B("TestoweOpcjeKoduPokazPnDoc", &S::TestoweOpcjeKoduPokazPnDoc),
      B("TestoweOpcjeKoduPokazVtDoc", &S::TestoweOpcjeKoduPokazVtDoc),
  };
  return table;
}

// The cached text numbers (besides the language names).
constexpr int kTwoStateTexts[] = {353, 354, 410, 411, 460, 459, 473, 472, 462, 461, 435, 436, 464, 463, 1495, 1496, 467, 466};

// Makes the list of numbers for the narrow or the wide cache: 68 numbers, or 76 with the eight
// that only the wide cache has. Code here reads 147 and 148 through TextsW alone, which is why
// they may be missing from the narrow list. A number dropped from here makes Text return an empty
// string without any error.
std::vector<int> MakeCached(bool wide) {
  std::vector<int> numbers;
  for (int n = 21; n <= 32; ++n) numbers.push_back(n);
  if (wide) numbers.insert(numbers.end(), {33, 56});
  for (int n = 101; n <= 138; ++n) numbers.push_back(n);
  if (wide) numbers.insert(numbers.end(), {142, 144, 145, 146, 147, 148});
  numbers.insert(numbers.end(), std::begin(kTwoStateTexts), std::end(kTwoStateTexts));
  return numbers;
}

// Both arrays are indexed by language number, and equal positions belong to the same language:
// position 3 takes text 17 for the first form of the name and 18 for the second. PairCaption picks
// names by that same index, so the order must not change.
constexpr int kLanguageNameTexts[7] = {11, 12, 13, 17, 19, 42, 49};
constexpr int kLanguageName2Texts[7] = {14, 15, 16, 18, 20, 43, 50};

// The system's ANSI code page: that of the system language.
int SystemAnsiCodePage() {
  // Languages not named here, an unknown one included, fall to 1252.
  switch (CodePageSystemLanguage()) {
    case kLangPolish:
    case kLangHungarian:
    case kLangCzech:
      return 1250;
    case kLangRussian:
      return 1251;
    case kLangTurkish:
      return 1254;
    default:
      return 1252;
  }
}

// The two answers are always opposite. They are passed side by side to the dictionary service,
// which takes them as separate flags.
bool IsFull(int kind) { return kind != kProgramDictionaryViewer; }
bool IsViewer(int kind) { return kind == kProgramDictionaryViewer; }

// Whether a working mode may be chosen in this edition and build.
bool ModeAllowed(int mode) {
  // The range is checked before the cast, as a negative mode would turn into a huge position.
  // Modes 13 to 16 can also be opened by a test build, but only with both test features present;
  // other modes need to be released.
  if (!InRange(mode, 0, 31)) return false;
  const TVRKAppConst& edition = AppConst();
  if (edition.ReleasedModes.test(static_cast<std::size_t>(mode))) return true;
  return edition.TestBuild && EditionHasTestFeature(0) && EditionHasTestFeature(1) && InRange(mode, 13, 16);
}

}  // namespace

std::span<const SettingsField> SettingsFields() { return FieldTable(); }

// The name must match exactly, case included. The search runs through the table in order and
// returns null for an unknown name; a found pointer stays valid, as the table is never changed.
const SettingsField* FindSettingsField(std::string_view name) {
  for (const auto& field : FieldTable())
    if (name == field.name) return &field;
  return nullptr;
}

std::span<const int> CachedTextNumbers() {
  static const std::vector<int> numbers = MakeCached(false);
  return numbers;
}

std::span<const int> CachedWideTextNumbers() {
  static const std::vector<int> numbers = MakeCached(true);
  return numbers;
}

// A number that is not cached gives a reference to a shared empty string, so callers need no
// check. A reference to a cached text ends when CacheInterfaceTexts rebuilds the list, for
// instance on a change of language; copy the text to keep it longer.
const std::string& TTeksty::Text(int number) const {
  static const std::string empty;
  for (const auto& [n, text] : Texts)
    if (n == number) return text;
  return empty;
}

const std::u16string& TTekstyW::Text(int number) const {
  static const std::u16string empty;
  for (const auto& [n, text] : Texts)
    if (n == number) return text;
  return empty;
}

void InstallSettingsDictionaries(std::shared_ptr<SettingsDictionaries> dictionaries) {
  service_slot::Install(std::move(dictionaries));
}

std::shared_ptr<SettingsDictionaries> InstalledSettingsDictionaries() {
  return service_slot::Installed<SettingsDictionaries>();
}

// The object is created by the first call. Its constructor must therefore not reach Settings()
// itself, since entering the initialisation of a local static again is undefined.
TTransUstawienia& Settings() {
  static TTransUstawienia settings;
  return settings;
}

// --- Creation ------------------------------------------------------------------

TTransUstawienia::TTransUstawienia() {
  if (auto layouts = Layouts()) KeyboardLayout = layouts->CurrentLayout();
  UnicodeSystem = IsWindows2000OrLater();
  AnsiCodePage = SystemAnsiCodePage();
  ThreadLocale = CodePageSystemLanguage();
  CzcionkaW2K = UnicodeSystem;
  DataFolder = ProgramFolder();
  HelpFileName = AppFunctions().GetHelpFileName(ProgramKind(), AppConst().DefaultInterfaceLanguage);
  KeyMapTab.fill(1);
}

TTransUstawienia::~TTransUstawienia() { SetHotKeyEnabled(false); }

// --- Start-up -------------------------------------------------------------------

void TTransUstawienia::SetDefaults(int defaultKind) {
  const std::vector<std::string> arguments = ProgramArguments();
  SetDefaults(defaultKind, arguments);
}

// The order of the steps matters. The program kind comes before the interface languages, whose
// registry key depends on it; the pairs come before the unit conversions, which make one item per
// pair, and before the title, which reads TranslatorPair. Nothing is loaded here except the stored
// interface language.
void TTransUstawienia::SetDefaults(int defaultKind, std::span<const std::string> arguments) {
  const TVRKAppConst& edition = AppConst();
  auto shell = Shell();
  OwnBroadcastPending = false;
  KeyboardMessageShown = false;
  KomunikatKlawiaturaNiePokazuj = false;
  AskCyrillicLayoutPending = false;
  KomunikatKoniecTlumaczenia = true;
  if (shell) shell->UseUnicodeHints();

  int kind = defaultKind;
  int pair = edition.DefaultPair;
  // When the first argument is missing or is not a program switch, both values are put back to the
  // defaults, whatever the parser left in them.
  if (arguments.empty() || !ParseProgramSwitch(arguments[0], kind, pair)) {
    kind = defaultKind;
    pair = edition.DefaultPair;
  }
  SetProgramKind(kind);
  SetPairs(edition.DefaultPair, static_cast<std::uint8_t>(pair));
  SetInterfaceLanguages(edition.DefaultInterfaceLanguage);
  NotesLanguage = edition.NotesLanguage;
  BuildHelpFiles(HelpFiles, EditionNumber(), ProgramFolder());
  BuildUnitConversionPairs();
  if (shell && !shell->RunsAsLibrary()) {
    shell->SetTitle(GetProgramTitle(kind, edition.DefaultInterfaceLanguage, TranslatorPair, true, false));
    shell->LoadIcon(AppFunctions().GetProgramId(kind, TranslatorPair));
  }
  AddBuiltInProfiles(Profiles, edition.ProfileCount, edition.ProfileOrder);

  // The modes get empty names here; ApplyInterfaceLanguage fills them in later.
  WorkingModes.clear();
  for (int mode = 0; mode <= 16; ++mode)
    if (ModeAllowed(mode)) WorkingModes.push_back({static_cast<std::uint8_t>(mode), {}, {}});

  CacheInterfaceTexts();

  // Every stored field takes its default.
  static const TTransUstawienia defaults;
  // SetInterfaceLanguages has already chosen the language, but JezykInterfejsu is in the field
  // table too, so the loop would overwrite the choice. It is kept aside and put back after the
  // loop.
  const std::uint8_t interfaceLanguage = JezykInterfejsu;
  for (const SettingsField& field : FieldTable()) {
    // Only one of the five pointers is set for a field, so just one of these lines copies. The
    // values come from a freshly constructed object, which makes the member initialisers the
    // single place for defaults.
    if (field.boolField) this->*field.boolField = defaults.*field.boolField;
    if (field.byteField) this->*field.byteField = defaults.*field.byteField;
    if (field.intField) this->*field.intField = defaults.*field.intField;
    if (field.colourField) this->*field.colourField = defaults.*field.colourField;
    if (field.textField) this->*field.textField = defaults.*field.textField;
  }
  JezykInterfejsu = interfaceLanguage;
  // These three do not depend on fixed defaults alone: they follow the system and the edition, so
  // they are set after the loop, which would otherwise replace them.
  CzcionkaW2K = UnicodeSystem;
  PasekWymowy = EditionHasFeature(2);
  KomunikatKoniecTlumaczenia = true;
  // Only the dictionary viewer can start hidden, and "/m" counts as the first or the second
  // argument, the second place leaving room for a program switch in front. In third place it has
  // no effect.
  StartedHidden = kind == kProgramDictionaryViewer &&
                  ((arguments.size() > 0 && arguments[0] == "/m") || (arguments.size() > 1 && arguments[1] == "/m"));
  if (shell) shell->SetShowMainForm(!StartedHidden);

  DefaultFonts();
  SetKeyMapDefaults();

  OpenFormatList.Clear();
  SaveFormatList.Clear();
  BuildFileFormats(OpenFormatList, SaveFormatList, edition.OpenFormats, edition.SaveFormats);
  DataFolder = GetProductDataFolder(EditionNumber());
  NewDocumentCounter = 1;
}

// Arial is tried first for Cyrillic, then Tahoma, then Times New Roman; when none supports the
// charset, Arial stays. An edition whose first language is Russian uses the face found for its
// whole interface.
void TTransUstawienia::DefaultFonts() {
  InterfaceFaceName = "Arial";
  CyrillicFaceName = "Arial";
  if (!FontSupportsCharset("Arial", "RUSSIAN_CHARSET")) {
    if (FontSupportsCharset("Tahoma", "RUSSIAN_CHARSET"))
      CyrillicFaceName = "Tahoma";
    else if (FontSupportsCharset("Times New Roman", "RUSSIAN_CHARSET"))
      CyrillicFaceName = "Times New Roman";
  }
  if (EditionFirstLanguage() == kLangRussian) InterfaceFaceName = CyrillicFaceName;
  // The maker reads InterfaceFaceName when it is called, so the face must be final before the
  // first font is made.
  const auto make = [&](int size, std::uint32_t colour) {
    TFont font;
    font.Name = InterfaceFaceName;
    font.Size = size;
    font.Color = colour;
    return font;
  };
  CzcionkaInterfejsu = make(8, kColorBlack);
  CzcionkaSlownika = make(12, kColorBlack);
  CzcionkaListySlow = CzcionkaInterfejsu;
  CzcionkaEdycji = make(10, kColorBlack);
  NieznaneCzcionka = make(10, kColorRed);
  NieprzetlumaczoneCzcionka = make(10, kColorRed);
  WieloznaczneCzcionka = make(10, 0x808000);
}

// For a language with a key map, list 0 takes the shortcuts of its rows in row order, so a
// position in the list is a row of the map. Russian also fills list 1 from its variant map. A
// language without a map only gets its KeyMapTab entry and keeps its lists as they are.
void TTransUstawienia::SetKeyMapDefaults() {
  for (int language = 0; language < kLanguageCount; ++language) {
    const auto index = static_cast<std::size_t>(language);
    KeyMapTab[index] = 1;
    const TMapKeysInfo& map = LanguageKeyMap(language);
    if (!map.HasMap) continue;
    KeyMapEnabled[index] = true;
    KeyMapLists[index][0].clear();
    for (int row = 0; row < map.RowCount; ++row) KeyMapLists[index][0].push_back(map.Rows[static_cast<std::size_t>(row)].Shortcut);
    if (language == kLangRussian) {
      const TMapKeysInfo& variant = RussianVariantKeyMap();
      KeyMapLists[index][1].clear();
      for (int row = 0; row < variant.RowCount; ++row)
        KeyMapLists[index][1].push_back(variant.Rows[static_cast<std::size_t>(row)].Shortcut);
    }
  }
}

// The default pair goes in first, whether or not the edition's set holds it, and is left out of
// the loop so that it does not appear twice. With default 2 and the set 0, 2, 5 the list is 2, 0,
// 5. PairLanguages then takes source before target for each pair and keeps the order of first
// appearance.
void TTransUstawienia::SetPairs(std::uint8_t defaultPair, std::uint8_t currentPair) {
  TranslatorPair = currentPair;
  ViewerPair = currentPair;
  PairList.Clear();
  PairList.Add(defaultPair);
  for (int pair = 0; pair <= 30; ++pair)
    if (pair != defaultPair && AppConst().Pairs.test(static_cast<std::size_t>(pair)))
      PairList.Add(static_cast<std::uint8_t>(pair));
  PairLanguages.Clear();
  for (int i = 0; i < PairList.Count(); ++i) {
    const TTranslationPairItem& item = *PairList.GetItem(i);
    for (int language : {item.SourceLanguage(), item.TargetLanguage()})
      if (!PairLanguages.Contains(language)) PairLanguages.Add(static_cast<std::uint8_t>(language));
  }
}

// The default language leads the list and is current unless a stored choice replaces it. With only
// one language the registry is not asked at all.
void TTransUstawienia::SetInterfaceLanguages(std::uint8_t defaultLanguage) {
  InterfaceLanguageList.Clear();
  InterfaceLanguageList.Add(defaultLanguage);
  for (int language = 0; language <= 12; ++language)
    if (language != defaultLanguage && AppConst().InterfaceLanguages.test(static_cast<std::size_t>(language)))
      InterfaceLanguageList.Add(static_cast<std::uint8_t>(language));
  JezykInterfejsu = defaultLanguage;
  if (InterfaceLanguageList.Count() <= 1) return;
  std::int32_t stored = 0;
  const std::string product = AppConst().ProductKey;
  // The first place that holds a value wins: the program's own key, then the product key of the
  // user, then that of the machine. The others are not tried even if the value found is not in the
  // list; the default language stays in that case.
  const bool found =
      RegReadInteger(RegistryRoot::CurrentUser, AppFunctions().GetProgramRegistryKey(ProgramKind()), "JezykInterfejsu",
                     stored) ||
      RegReadInteger(RegistryRoot::CurrentUser, product, "JezykInterfejsu", stored) ||
      RegReadInteger(RegistryRoot::LocalMachine, product, "JezykInterfejsu", stored);
  if (found && InterfaceLanguageList.Contains(stored)) JezykInterfejsu = static_cast<std::uint8_t>(stored);
}

// Makes an empty conversion list for each pair. The registry loader fills existing items and adds
// none, so this has to run before it.
void TTransUstawienia::BuildUnitConversionPairs() {
  UnitConversions.Clear();
  for (int i = 0; i < PairList.Count(); ++i) UnitConversions.Add(PairList.GetItem(i)->Pair);
}

// Both caches are emptied and filled again in the current interface language, so this must follow
// each change of JezykInterfejsu. The narrow and wide forms are fetched separately, each by its
// own list of numbers.
void TTransUstawienia::CacheInterfaceTexts() {
  const int language = JezykInterfejsu;
  Texts = {};
  TextsW = {};
  for (std::size_t l = 0; l < 7; ++l) {
    Texts.LanguageNames[l] = GetInterfaceText(language, kLanguageNameTexts[l]);
    Texts.LanguageNames2[l] = GetInterfaceText(language, kLanguageName2Texts[l]);
    TextsW.LanguageNames[l] = GetInterfaceTextW(language, kLanguageNameTexts[l], false);
    TextsW.LanguageNames2[l] = GetInterfaceTextW(language, kLanguageName2Texts[l], false);
  }
  for (int n : CachedTextNumbers()) Texts.Texts.emplace_back(n, GetInterfaceText(language, n));
  for (int n : CachedWideTextNumbers()) TextsW.Texts.emplace_back(n, GetInterfaceTextW(language, n, false));
}

// --- Loading and saving ------------------------------------------------------------

void TTransUstawienia::LoadForProgram(bool full) {
  if (ProgramKind() == kProgramDictionaryViewer)
    LoadViewerSettings(full);
  else
    Load(full);
}

// The registry values come before the dictionaries because TransWszystkieSlowniki and
// LexIvWszystkieSlowniki decide how many sets are loaded. Profiles are cleared first, so that a
// second load does not double them, and the built-in ones are applied over the stored ones. Load
// observers are told before the interface language is applied, so they still see the old cached
// texts.
void TTransUstawienia::Load(bool full) {
  auto shell = Shell();
  if (shell && !shell->RunsAsLibrary()) shell->LoadIcon(AppFunctions().GetProgramId(ProgramKind(), TranslatorPair));
  LoadProductOptions();
  LoadTestOptions();
  LoadFromRegistry(full);
  LoadPairDictionaries(TranslatorPair, true, false);
  const int kind = ProgramKind();
  if ((kind == kProgramTranslator && TransWszystkieSlowniki) || (kind == kProgramDictionaryViewer && LexIvWszystkieSlowniki))
    for (int i = 0; i < PairList.Count(); ++i) LoadPairDictionaries(PairList.GetItem(i)->Pair, true, false);
  Profiles.Clear();
  Profiles.LoadFromRegistry(AppFunctions().GetProfilesRegistryKey());
  ApplyBuiltInProfiles();
  UnitConversions.LoadFromRegistry();
  Notify(LoadObservers);
  ApplyInterfaceLanguage();
}

// Follows the same steps as Load with the viewer's own registry values and ViewerPair in place of
// TranslatorPair. Unit conversions are not loaded here, and SaveViewerSettings does not store them
// either, so the two methods must stay matched.
void TTransUstawienia::LoadViewerSettings(bool full) {
  auto shell = Shell();
  if (shell && !shell->RunsAsLibrary()) shell->LoadIcon(AppFunctions().GetProgramId(ProgramKind(), ViewerPair));
  LoadProductOptions();
  LoadTestOptions();
  LoadViewerFromRegistry(full);
  LoadPairDictionaries(ViewerPair, true, false);
  if (LexIvWszystkieSlowniki)
    for (int i = 0; i < PairList.Count(); ++i) LoadPairDictionaries(PairList.GetItem(i)->Pair, true, false);
  Profiles.Clear();
  Profiles.LoadFromRegistry(AppFunctions().GetProfilesRegistryKey());
  ApplyBuiltInProfiles();
  Notify(LoadObservers);
  ApplyInterfaceLanguage();
}

// The observers run before anything is written, so what they put into the settings is still
// stored. The result speaks only of the user dictionary files: it is true when no dictionary
// service is installed, and it does not report on the registry.
bool TTransUstawienia::Save() {
  Notify(SaveObservers);
  SaveProductOptions();
  SaveTestOptions();
  SaveToRegistry();
  UnitConversions.SaveToRegistry();
  auto dictionaries = InstalledSettingsDictionaries();
  return !dictionaries || dictionaries->SaveUserFiles(IsFull(ProgramKind()), IsViewer(ProgramKind()));
}

bool TTransUstawienia::SaveViewerSettings() {
  Notify(SaveObservers);
  SaveProductOptions();
  SaveTestOptions();
  SaveViewerToRegistry();
  auto dictionaries = InstalledSettingsDictionaries();
  return !dictionaries || dictionaries->SaveUserFiles(IsFull(ProgramKind()), IsViewer(ProgramKind()));
}

void TTransUstawienia::LoadPairDictionaries(int pair, bool quiet, bool force) {
  int source = 0;
  int target = 0;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  LoadDictionaries(source, target, quiet, force);
}

// Loads one language set unless it is already there; force loads it again. The quiet flag hides
// the busy cursor and the notice, but not the message about a failure.
void TTransUstawienia::LoadDictionaries(int source, int target, bool quiet, bool force) {
  auto dictionaries = InstalledSettingsDictionaries();
  if (!dictionaries) return;
  if (dictionaries->IsSetLoaded(source, target) && !force) return;
  // From here on a change in the user dictionary of this set leads to
  // BroadcastDictionariesChanged. The callback holds a pointer to this object, so the settings
  // must live as long as the service may call it.
  dictionaries->SetUserDictionaryChanged(source, target, [this] { BroadcastDictionariesChanged(); });
  auto shell = Shell();
  if (!quiet) {
    if (shell) shell->SetBusyCursor(true);
    AskQuestion(DialogOwner::ActiveForm, TextsW.Text(148), false, false, kAlignCentre, kQuestionNotice);
  }
  // Pending messages are handled and the notice is closed before the error is shown, so that the
  // two do not stand on the screen together. This works in quiet mode too, where no notice was
  // opened here.
  const auto failed = [&](int text) {
    ProcessPendingMessages();
    CloseQuestion();
    AskQuestion(DialogOwner::MainForm, TextsW.Text(text), false, false, kAlignCentre, kQuestionOk);
  };
  try {
    dictionaries->LoadFiles(source, target, IsFull(ProgramKind()), IsViewer(ProgramKind()), force, DataFolder,
                            AppFunctions().GetLanguagesRegistryKey(source, target));
  } catch (const std::bad_alloc&) {
    failed(128);
  } catch (const std::exception&) {
    failed(129);
  }
  ProcessPendingMessages();
  if (!quiet) {
    CloseQuestion();
    if (shell) shell->SetBusyCursor(false);
  }
}

std::u16string TTransUstawienia::GetProgramTitle(int kind, int interfaceLanguage, int pair, bool withVersion,
                                                 bool withBuild) {
  int text = 0;
  switch (kind) {
    case kProgramTranslator: text = 34; break;
    case kProgramWebTranslator: text = 1311; break;
    // Only the viewer's title depends on the pair: pair 2 has its own text, and the rest share
    // 1411. An unknown kind leaves at the default case with an empty title, without a version.
    case kProgramDictionaryViewer: text = pair == 2 ? 1412 : 1411; break;
    case kProgramDocumentTranslator: text = 1361; break;
    default: return {};
  }
  std::u16string title = GetInterfaceTextW(interfaceLanguage, text, false);
  if (withVersion) title += AppFunctions().GetVersionText(withBuild);
  return title;
}

// --- The dictionary-change broadcast -------------------------------------------------

void TTransUstawienia::BroadcastDictionariesChanged() {
  if (auto dictionaries = InstalledSettingsDictionaries())
    dictionaries->SaveUserFiles(IsFull(ProgramKind()), IsViewer(ProgramKind()));
  OwnBroadcastPending = true;
  if (auto broadcast = Broadcasts())
    broadcast->Post(kDictionaryChangeMessage, static_cast<std::int32_t>((EditionNumber() << 16) | ProgramKind()), -1);
  Fire(OnUserDictionariesReloaded);
}

// The program's own copy is known by its process id (and clears the pending
// flag); a message of another program is never taken for the own copy, so a
// copy that did not come back cannot swallow the next program's message.
void TTransUstawienia::OnDictionariesChangedMessage(int edition, int /*senderKind*/, int /*extra*/,
                                                    std::int64_t senderPid) {
  const int kind = ProgramKind();
  // Messages of another edition are ignored, as are those that reach a program other than the
  // translator or the viewer. The sender's kind is not looked at, so translator and viewer react
  // to each other.
  if (edition != EditionNumber() || (kind != kProgramTranslator && kind != kProgramDictionaryViewer)) return;
  if (senderPid == static_cast<std::int64_t>(::getpid())) {
    OwnBroadcastPending = false;
    return;
  }
  // The reload happens only after the user agrees; with any other answer the dictionaries in
  // memory stay as they are.
  if (AskQuestion(DialogOwner::MainForm, TextsW.Text(147), false, false, kAlignCentre, kQuestionYesNo) == kModalYes)
    ReloadUserDictionaries();
}

// Goes over the sets that the service holds at this moment and reloads only their user files. The
// callback fires even without a service, so listeners must not take it as proof that something was
// read.
void TTransUstawienia::ReloadUserDictionaries() {
  if (auto dictionaries = InstalledSettingsDictionaries())
    for (const auto& [source, target] : dictionaries->SetLanguages())
      dictionaries->ReloadUserFiles(source, target, IsFull(ProgramKind()), IsViewer(ProgramKind()), false, DataFolder,
                                    AppFunctions().GetLanguagesRegistryKey(source, target));
  Fire(OnUserDictionariesReloaded);
}

// Choosing the current index again does nothing unless forced. The order is fixed: observers hear
// of the change while the old dictionary is current, the save also comes before the switch, then
// the index changes, the files are reloaded and the second group of observers is told. Moving the
// save behind the switch would run it with the new index.
void TTransUstawienia::SelectUserDictionary(int pair, int index, bool force, bool save) {
  auto dictionaries = InstalledSettingsDictionaries();
  if (!dictionaries) return;
  if (!force && dictionaries->CurrentUserDictionary(pair) == index) return;
  Notify(UserDictionaryChangingObservers);
  if (save) dictionaries->SaveSetUserFiles(pair, IsFull(ProgramKind()), IsViewer(ProgramKind()));
  dictionaries->SetCurrentUserDictionary(pair, index);
  ReloadUserDictionaries();
  Notify(UserDictionaryChangedObservers);
}

// --- Setters -----------------------------------------------------------------------------

void TTransUstawienia::SetWorkingMode(int mode) {
  if (!ModeAllowed(mode)) return;
  TrybPracy = static_cast<std::uint8_t>(mode);
  Fire(OnWorkingModeChanged);
}

void TTransUstawienia::SetToolbarVisible(bool visible) {
  PasekNarzedziowy = visible;
  Fire(OnToolbarChanged);
}

void TTransUstawienia::SetLetterBarVisible(bool visible) {
  PasekLitery = visible;
  Fire(OnLetterBarChanged);
}

void TTransUstawienia::SetStayOnTop(bool onTop) {
  NaWierzchu = onTop;
  Fire(OnStayOnTopChanged);
}

// A language that is already current or not in the edition's list changes nothing. Otherwise the
// number is stored first, since ApplyInterfaceLanguage reads it from the field.
void TTransUstawienia::SetInterfaceLanguage(int language) {
  if (language == JezykInterfejsu || !InterfaceLanguageList.Contains(language)) return;
  JezykInterfejsu = static_cast<std::uint8_t>(language);
  ApplyInterfaceLanguage();
}

// The interface font takes its charset from LanguageCharset, which depends on this flag, so the
// whole interface language is applied again although the language is the same.
void TTransUstawienia::SetSimilarLetters(bool similar) {
  if (similar == LiteryPodobne) return;
  LiteryPodobne = similar;
  ApplyInterfaceLanguage();
}

// Prefers the help file in the interface language and falls back to the one in the edition's
// default language. The overload with an error code does not throw; a path that cannot be examined
// counts as missing.
void TTransUstawienia::ResolveHelpFileName() {
  HelpFileName = AppFunctions().GetHelpFileName(ProgramKind(), JezykInterfejsu);
  std::error_code error;
  if (!std::filesystem::exists(HelpFileName, error))
    HelpFileName = AppFunctions().GetHelpFileName(ProgramKind(), AppConst().DefaultInterfaceLanguage);
}

// Renews what depends on the interface language: help file, screen font, cached texts and the
// names of profiles, formats, help files and modes. The language observers come last, so they find
// all of it in the new language. An observer that sets another language from here would start the
// same sequence again inside this one.
void TTransUstawienia::ApplyInterfaceLanguage() {
  ResolveHelpFileName();
  if (auto shell = Shell()) {
    TFont screen;
    // Only name, size and charset are taken over; style and colour stay those of a fresh TFont.
    ApplyFont(screen, CzcionkaInterfejsu, JezykInterfejsu, kFontName | kFontSize | kFontCharset);
    shell->ApplyScreenFonts(screen);
  }
  CacheInterfaceTexts();
  NameBuiltInProfiles();
  NameFileFormats(OpenFormatList, SaveFormatList, JezykInterfejsu);
  HelpFiles.ApplyTexts(JezykInterfejsu);
  for (auto& mode : WorkingModes) {
    // A mode's name is found by adding its number to 723, so mode 4 uses text 727. The texts must
    // stay in mode order.
    mode.Name = GetInterfaceText(JezykInterfejsu, 723 + mode.Mode);
    mode.NameW = GetInterfaceTextW(JezykInterfejsu, 723 + mode.Mode, false);
  }
  Notify(LanguageObservers);
}

void TTransUstawienia::ApplyBuiltInProfiles() {
  // The qualifier is needed: inside the class the plain name finds this method, which takes no
  // arguments and hides the function of the namespace.
  vrk::ApplyBuiltInProfiles(Profiles, AppConst().ProfileCount, AppConst().ProfileOrder);
}

void TTransUstawienia::NameBuiltInProfiles() {
  vrk::NameBuiltInProfiles(Profiles, AppConst().ProfileCount, AppConst().ProfileOrder, JezykInterfejsu);
}

// --- Unit conversions and window defaults --------------------------------------------------

TUnitConversionItem* TUnitConversionCollection::GetItem(int index) {
  return InRange(index, 0, Count() - 1) ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

TUnitConversionItem& TUnitConversionCollection::Add() {
  items_.emplace_back();
  return items_.back();
}

// The items behind the deleted one move down, so indexes and pointers taken earlier no longer fit.
bool TUnitConversionCollection::Delete(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  items_.erase(items_.begin() + index);
  return true;
}

// Works on the key that the caller has opened. A negative count leaves the list empty, as the loop
// does not run. Missing units become 0 and a missing precision 2. Units are cut to one byte, so a
// stored 258 is read as 2.
void TUnitConversionCollection::LoadFromRegistry(Registry& reg) {
  Clear();
  // Items without values take their defaults, so only the number of unit
  // pairs bounds a damaged count.
  constexpr std::int32_t kUnitPairs = 256 * 256;
  const std::int32_t count = std::min(RegReadIntegerDef(reg, "ConversionCount", 0), kUnitPairs);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    TUnitConversionItem& item = Add();
    item.From = static_cast<std::uint8_t>(RegReadIntegerDef(reg, "ConversionFrom" + n, 0));
    item.To = static_cast<std::uint8_t>(RegReadIntegerDef(reg, "ConversionTo" + n, 0));
    item.Precision = RegReadIntegerDef(reg, "ConvertPrecision" + n, 2);
  }
}

// Values numbered above the new count are not deleted; the count keeps the loader from reading
// them.
void TUnitConversionCollection::SaveToRegistry(Registry& reg) const {
  RegWriteIntegerSafe(reg, "ConversionCount", Count());
  for (int i = 0; i < Count(); ++i) {
    const std::string n = std::to_string(i);
    const TUnitConversionItem& item = items_[static_cast<std::size_t>(i)];
    RegWriteIntegerSafe(reg, "ConversionFrom" + n, item.From);
    RegWriteIntegerSafe(reg, "ConversionTo" + n, item.To);
    RegWriteIntegerSafe(reg, "ConvertPrecision" + n, item.Precision);
  }
}

TLangugagePairUnitConversionItem* TLangugagePairUnitConversionCollection::GetItem(int index) {
  return InRange(index, 0, Count() - 1) ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

TLangugagePairUnitConversionItem& TLangugagePairUnitConversionCollection::Add(std::uint8_t pair) {
  items_.emplace_back();
  items_.back().Pair = pair;
  return items_.back();
}

// Each list is cleared before its key is tried, so a pair without a key ends up empty. If the
// product key itself does not open, the method leaves before that and all lists stay as they were.
// A registry error ends the loading and keeps what was read so far.
void TLangugagePairUnitConversionCollection::LoadFromRegistry() {
  try {
    Registry reg(true);
    if (!reg.OpenKeyReadOnly("\\" + AppConst().ProductKey)) return;
    for (auto& item : items_) {
      item.Conversions.Clear();
      if (reg.OpenKeyReadOnly("\\" + AppFunctions().GetPairConversionsRegistryKey(item.Pair)))
        item.Conversions.LoadFromRegistry(reg);
    }
  } catch (const RegistryError&) {
  }
}

void TLangugagePairUnitConversionCollection::SaveToRegistry() const {
  try {
    Registry reg;
    if (!reg.OpenKey("\\" + AppConst().ProductKey, true)) return;
    // Each pair has a key of its own, created if needed. A pair whose key does not open is skipped
    // and the next one is still tried.
    for (const auto& item : items_)
      if (reg.OpenKey("\\" + AppFunctions().GetPairConversionsRegistryKey(item.Pair), true))
        item.Conversions.SaveToRegistry(reg);
  } catch (const RegistryError&) {
  }
}

// The current value serves as the default of each read, so a missing value changes nothing. The
// window choice is accepted only below 3; a stored 5 leaves the present one.
void TTranslationWindowDefaults::LoadFromRegistry(Registry& reg) {
  DefSledzSlowa = RegReadBoolDef(reg, "DefSledzSlowa", DefSledzSlowa);
  DefSledzZdania = RegReadBoolDef(reg, "DefSledzZdania", DefSledzZdania);
  DefWidokPoziomy = RegReadBoolDef(reg, "DefWidokPoziomy", DefWidokPoziomy);
  const auto where = static_cast<std::uint8_t>(RegReadIntegerDef(reg, "DefSlownikWOknie", DefSlownikWOknie));
  if (where < 3) DefSlownikWOknie = where;
}

// These writes go straight to the registry object without a catch here, so the caller has to deal
// with a RegistryError.
void TTranslationWindowDefaults::SaveToRegistry(Registry& reg) const {
  reg.WriteBool("DefSledzSlowa", DefSledzSlowa);
  reg.WriteBool("DefSledzZdania", DefSledzZdania);
  reg.WriteBool("DefWidokPoziomy", DefWidokPoziomy);
  reg.WriteInteger("DefSlownikWOknie", DefSlownikWOknie);
}

// The edition number is part of the name, for example "LexIv23", which keeps the entries of
// different editions apart.
std::string StartWithSystemEntryName() { return "LexIv" + std::to_string(EditionNumber()); }

}  // namespace vrk
