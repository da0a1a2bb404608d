// The settings object of every translating program: one TTransUstawienia per
// process, reached through Settings().
//
// It holds every option, font, colour, per-language grammar switch and window
// layout, the edition's languages, pairs and working modes, the text
// profiles, file formats, unit conversions, key maps and cached interface
// texts. A program calls SetDefaults with its kind first, then LoadForProgram:
// the registry (settings_registry.cpp), the dictionaries of the current pair
// (through the SettingsDictionaries interface that the dictionary sets
// install), profiles, conversions, the load observers and the interface
// language. Save runs the save observers and writes everything back. The
// services of the windows (recent files, key maps, hot key, updater, start at
// logon) are in settings_services.cpp; fonts, text insertion and conversions
// in settings_fonts.h.
//
// The object has no lock: it is changed on the UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "application_services.h"
#include "editor_services.h"
#include "file_formats.h"
#include "settings_collections.h"
#include "settings_fonts.h"
#include "text_profiles.h"

namespace vrk {

class TTransUstawienia;

// What the settings need of the dictionary sets. The dictionary layer
// installs its implementation at start-up; without one the settings load no
// dictionaries.
class SettingsDictionaries {
 public:
  virtual ~SettingsDictionaries() = default;
  // Takes the set of the two languages (made on first use); whether it is loaded.
  virtual bool IsSetLoaded(int source, int target) = 0;
  // Installs the set's notification that its user files changed.
  virtual void SetUserDictionaryChanged(int source, int target, std::function<void()> handler) = 0;
  // Loads the set's files; raises on failure (std::bad_alloc when out of memory).
  virtual void LoadFiles(int source, int target, bool full, bool viewer, bool reload, const std::string& userFolder,
                         const std::string& languagesKey) = 0;
  // Reloads the user files of a set.
  virtual void ReloadUserFiles(int source, int target, bool full, bool viewer, bool reload,
                               const std::string& userFolder, const std::string& languagesKey) = 0;
  // Saves the user files of every set; false when any of them failed.
  virtual bool SaveUserFiles(bool full, bool viewer) = 0;
  // The language pairs (source, target) of the sets made so far, in order.
  virtual std::vector<std::pair<int, int>> SetLanguages() = 0;
  // The user-dictionary list of the set of a pair.
  virtual int CurrentUserDictionary(int pair) = 0;
  virtual void SetCurrentUserDictionary(int pair, int index) = 0;
  // Saves the user files of the set of a pair; false on failure.
  virtual bool SaveSetUserFiles(int pair, bool full, bool viewer) = 0;
};

void InstallSettingsDictionaries(std::shared_ptr<SettingsDictionaries> dictionaries);
std::shared_ptr<SettingsDictionaries> InstalledSettingsDictionaries();  // null when none

// A working mode offered, with its name in the interface language.
struct TTrybRecord {
  std::uint8_t Mode = 0;
  std::string Name;
  std::u16string NameW;
};

// Interface texts kept in the interface language, single-byte and wide.
struct TTeksty {
  std::array<std::string, 13> LanguageNames;   // nominatives, languages 0..6 filled
  std::array<std::string, 13> LanguageNames2;  // second forms
  std::vector<std::pair<int, std::string>> Texts;
  // A cached text by number; empty when it is not cached.
  const std::string& Text(int number) const;
};
struct TTekstyW {
  std::array<std::u16string, 13> LanguageNames;
  std::array<std::u16string, 13> LanguageNames2;
  std::vector<std::pair<int, std::u16string>> Texts;
  const std::u16string& Text(int number) const;
};

// The text numbers the caches hold (besides the language names).
std::span<const int> CachedTextNumbers();
std::span<const int> CachedWideTextNumbers();

// The unit conversions of one pair: from unit, to unit, decimal places.
struct TUnitConversionItem {
  std::uint8_t From = 0;
  std::uint8_t To = 0;
  std::int32_t Precision = 2;
};

class Registry;

// The conversions applied for one pair, in order.
class TUnitConversionCollection {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TUnitConversionItem* GetItem(int index);
  TUnitConversionItem& Add();
  // Removes the conversion at the index; false for an index outside the list.
  bool Delete(int index);
  void Clear() { items_.clear(); }
  // "ConversionCount" and the three values of each conversion, in the open key.
  void LoadFromRegistry(Registry& reg);
  void SaveToRegistry(Registry& reg) const;

 private:
  std::vector<TUnitConversionItem> items_;
};

// The conversions of one pair.
struct TLangugagePairUnitConversionItem {
  std::uint8_t Pair = 0;
  TUnitConversionCollection Conversions;
};

// One conversion list per pair of the edition, in PairList order.
class TLangugagePairUnitConversionCollection {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TLangugagePairUnitConversionItem* GetItem(int index);
  TLangugagePairUnitConversionItem& Add(std::uint8_t pair);
  void Clear() { items_.clear(); }
  // Under each pair's key of HKEY_CURRENT_USER; never raise.
  void LoadFromRegistry();
  void SaveToRegistry() const;

 private:
  std::vector<TLangugagePairUnitConversionItem> items_;
};

// The defaults of a new translation window.
class TTranslationWindowDefaults {
 public:
  bool DefSledzSlowa = true;
  bool DefSledzZdania = false;
  bool DefWidokPoziomy = true;
  std::uint8_t DefSlownikWOknie = 0;
  // The four values in the open key, each when present (raise RegistryError).
  void LoadFromRegistry(Registry& reg);
  void SaveToRegistry(Registry& reg) const;
};

// The types of the stored fields, for the registry layout and the driver.
enum class FieldType { Bool, Byte, Int, Colour, Text };

// A stored field of the settings: its registry value name and its member.
struct SettingsField {
  const char* name;
  FieldType type;
  bool TTransUstawienia::*boolField = nullptr;
  std::uint8_t TTransUstawienia::*byteField = nullptr;
  std::int32_t TTransUstawienia::*intField = nullptr;
  std::uint32_t TTransUstawienia::*colourField = nullptr;
  std::string TTransUstawienia::*textField = nullptr;
};

// Every stored scalar field, in a fixed order (the order of `vrk settings dump`).
std::span<const SettingsField> SettingsFields();
// The field of a value name (exact spelling), or null.
const SettingsField* FindSettingsField(std::string_view name);

// The settings object (see the file comment).
class TTransUstawienia {
 public:
  using Event = std::function<void(TTransUstawienia&)>;
  using Observer = std::function<void()>;

  TTransUstawienia();
  ~TTransUstawienia();
  TTransUstawienia(const TTransUstawienia&) = delete;
  TTransUstawienia& operator=(const TTransUstawienia&) = delete;

  // --- Run-time state (not stored) ---
  bool Started = false;
  bool OwnBroadcastPending = false;
  std::uint8_t TestFlags = 0;  // bits 0, 1, 2 and 4
  bool KeyboardMessageShown = false;
  bool AskCyrillicLayoutPending = false;
  bool MappedKeyPending = false;
  bool InsertingMappedKey = false;
  bool ClipboardImport = false;
  bool UnicodeSystem = true;
  std::int32_t ThreadLocale = 0;
  std::int32_t AnsiCodePage = 1250;
  bool TypingByKeystrokes = false;
  bool ArchaicContraction = false;
  static constexpr bool EnglishOfPass = true;
  static constexpr bool EnglishAltRules = false;
  static constexpr bool ShowWordHints = false;
  // Every text being translated takes a dictionary subset of its own (the
  // mail add-in turns it on); off, all share subset 1.
  bool SeparateSubsets = false;
  // Rule traces: empty records every marker, else only markers it contains.
  std::string RuleTraceFilter;
  // A predicate noun after "be" keeps the nominative.
  bool PredicateNominative = false;
  // English to Polish: noun modifiers may become genitive attributes.
  bool GenitiveAttributesEnabled = true;
  bool StartedHidden = false;
  std::uintptr_t KeyboardLayout = 0;

  // --- Languages and pairs ---
  std::uint8_t TrybPracy = 0;
  std::uint8_t TranslatorPair = 0;
  std::uint8_t ViewerPair = 0;
  TTranslationPairs PairList;
  TJezyki PairLanguages;
  std::uint8_t JezykInterfejsu = 0;
  TJezyki InterfaceLanguageList;
  std::uint8_t NotesLanguage = 0;
  std::vector<TTrybRecord> WorkingModes;

  // --- General options ---
  bool PytajCzyNadpisac = true;
  bool UsuwajPrzetlumaczone = true;
  bool ZapisujPlikiTymczasowe = true;
  bool KomunikatKoniecTlumaczenia = true;
  bool KomunikatKlawiaturaNiePokazuj = false;
  std::int32_t KopiujTekstZrodlowy = 0;
  bool UzywajArchiwum = true;
  bool TlumaczenieDoArchiwum = false;
  std::int32_t ArchiwumProcent = 100;
  bool SzybkieTlumaczenie = false;
  std::uint8_t FormatTekstuIn = 0;
  bool BlokujUkladKlawiatury = true;
  bool SprawdzajKierunekTekstu = true;
  bool TransWszystkieSlowniki = false;
  bool LexIvWszystkieSlowniki = false;
  bool SpeechRecoAutoTranslate = true;
  bool AutozapisPreferencji = true;
  bool TlumaczPoImporcie = false;
  bool DrugieZnaczenie = true;
  bool TlumaczZWielkiej = true;
  bool TlumaczWielkimi = true;
  bool KursorWDolnym = true;
  bool ZachowujPrzeklad = false;
  bool OdrebnyFormat = false;
  bool RodzajTekstuAuto = false;
  bool LiteryPodobne = false;
  bool CzcionkaW2K = true;
  bool UzywajAutokorekty = true;
  bool PokazujBiezaceSlowoWSlowniku = true;
  bool ZapamietujPolozenieOkna = true;
  bool PytajCzyZapisac = false;
  std::string DomyslneRozszerzenie = "_tlum";
  bool OdmianaWHincie = true;
  bool SlownikPrzechodzenie = true;
  bool RusWymowaOstrzezenie = false;

  // --- Toolbars and bars ---
  bool PaskiStanu = false;
  bool PasekNarzedziowy = true;
  bool PasekStanuProgramu = true;
  bool PasekFormatowania = true;
  bool PasekWymowy = true;

  // --- English and Polish-target grammar ---
  bool EnZmieniajSzykEnPlPrzydawkaDopelniaczowa = true;
  std::uint8_t EnZaimekYouEnPl = 0;
  std::uint8_t EnZaimekYouEnDe = 0;
  bool PodmiotMeski = true;
  bool EnTekstArchaiczny = false;
  bool EnWstawiajPrzedimki = true;
  std::int32_t EnTekstWyjsciowy = 0;
  bool PrzeszloscDokonane = true;
  bool PrzyszloscDokonane = true;
  bool ModalDokonane = true;
  bool InfDokonane = true;
  bool PlTyWyZWielkiejXxPl = false;
  bool PlPomijajZaimkiOsoboweXxPl = true;
  bool PlImperativProszeXxPl = false;
  bool PlPanPaniGrzecznosciowe = false;
  bool PlZmieniajSzykPlEn = true;
  bool PlZmieniajSzykPlDe = true;
  bool PlZmieniajSzykPlFr = true;
  bool PlZmieniajSzykPlIt = true;
  bool PlZmieniajSzykPlEs = true;
  std::uint8_t PlTrybRozkazujacyPlRu = 0;
  bool PlZmieniajSzykPrzydawkiPrzymPlRu = true;

  // --- German ---
  std::uint8_t DeuZaimekSie = 4;
  bool DeuPodmiotMeski = true;
  bool DeuSS = true;
  bool DeuZapisDwiemaLiterami = false;
  bool DeuWariantyArchaiczne = false;
  bool DeuZapisSkroconyE = false;
  bool DeuWylaczZlozenia3 = false;
  bool DeuWylaczZlozenia = false;
  bool DeuZlozeniaWszystkie = false;
  bool DeuZmieniajSzyk = true;
  bool DeuWerdenDokonane = true;
  bool DeDuIhrZWielkiejXxDe = false;

  // --- French ---
  bool FrBezAkcentow = false;
  bool FrBezAkcentowDuze = true;
  bool FrWlaczRozroznianieA = false;
  std::uint8_t FrZaimekVousFrPl = 0;
  std::uint8_t FrZaimekVousFrDe = 1;
  bool FrPodmiotMeski = true;
  bool FrZaimekTuMeski = true;
  bool FrZmieniajSzykPrzydawkiPrzym = true;
  bool FrTlumaczOnJakoMyFrPl = false;
  bool FrTlumaczOnJakoWirFrDe = false;

  // --- Italian ---
  bool ItBezAkcentow = false;
  std::uint8_t ItZaimekLei = 0;
  std::uint8_t ItZaimekLoro = 0;
  bool ItPodmiotMeski = true;
  bool ItZaimekTuMeski = true;
  bool ItApostrofJakoAkcent = true;

  // --- Spanish ---
  std::uint8_t EsZaimekUsted = 0;
  std::uint8_t EsZaimekUstedes = 0;
  bool EsPodmiotMeski = true;
  bool EsZaimekTuMeski = true;
  std::int32_t EsTekstWyjsciowy = 0;

  // --- Russian ---
  std::uint8_t RuPlZaimekVy = 0;
  std::uint8_t RuXxKonwersjaNieznanych = 0;
  std::uint8_t RuXxKonwersjaNietlumaczonych = 0;
  std::uint8_t XxRuKonwersjaNieznanych = 0;
  std::uint8_t XxRuKonwersjaNietlumaczonych = 0;
  bool RuPodmiotMeski = true;
  bool RuSovetskijRadziecki = true;
  std::uint8_t RuGramZaimekMyRuPl = 0;
  std::uint8_t RuGramZaimekOniRuPl = 0;
  std::uint8_t RusGramCzasPrzyszly = 0;
  std::uint8_t RusGramTrybRozkazujacy = 0;
  std::uint8_t RusWyswietlajPodHaslem = 1;

  // --- Dictionary viewer ---
  std::uint8_t WyswietlajWymowe = 0;
  bool SzybkieSzukanie = true;
  bool WyswietlajZwroty = true;
  bool DrukujHaslo = true;
  bool DrukujNotatki = true;
  bool NotatkiPodHaslem = true;
  bool MatchCase = false;
  bool WholeWord = false;
  bool PasekLitery = false;
  bool NaWierzchu = false;
  bool MinimalizujDoTraya = false;
  bool UruchomPrzyStarcie = false;
  bool SlListaSlowVisible = true;
  bool SlWyswietlajNajblizszeSlowo = false;
  std::int32_t SlHistoriaMax = 20;
  std::vector<std::string> History;  // the viewer's search history, oldest first

  // --- Dictionary colours ---
  std::uint32_t KolorHaslo = 0x000000;
  std::uint32_t KolorGramCzescMowy = 0xFF0000;
  std::uint32_t KolorGramRodzaj = 0x800080;
  std::uint32_t KolorGramInne = 0x808000;
  std::uint32_t KolorOdpowiednik = 0x000000;
  std::uint32_t KolorTlo = 0xFFFFFF;

  // --- Fonts ---
  TFont CzcionkaInterfejsu;
  TFont CzcionkaSlownika;
  TFont CzcionkaListySlow;
  TFont CzcionkaEdycji;
  TFont NieznaneCzcionka;
  TFont NieprzetlumaczoneCzcionka;
  TFont WieloznaczneCzcionka;
  bool ZaznaczNieznane = true;
  bool ZaznaczNieprzetlumaczone = true;
  bool ZaznaczWieloznaczne = true;
  std::string CyrillicFaceName = "Arial";
  std::string InterfaceFaceName = "Arial";

  // --- Spelling ---
  bool IgnorujWielkimi = true;
  bool IgnorujZCyframi = true;
  bool IgnorujPowtorzone = false;
  bool ProponujZSG = true;
  bool ProponujZSO = true;
  bool ProponujZSU = true;

  // --- Window geometry ---
  std::int32_t Left = -1, Top = -1, Width = -1, Height = -1;
  std::int32_t SlLeft = 0, SlTop = 0, SlWidth = 0, SlHeight = 0, SlListaSlowWidth = 0;
  std::int32_t TabelaOknoLeft = 0, TabelaOknoTop = 0, TabelaOknoWidth = 0, TabelaOknoHeight = 0;
  std::int32_t SULeft = 0, SUTop = 0, SUWidth = 0, SUHeight = 0, SUListaSlowWidth = 0;

  // --- Hot key ---
  std::int32_t HotKey = 84;
  std::int32_t HotKeyModifier = 2;
  static constexpr int kHotKeyId = 1;
  static constexpr int kTestHotKeyId = 2;
  bool HotKeyWlaczony = false;
  bool HotKeyAktywujOkno = true;
  bool HotKeyZawszeOtwierajOkno = false;
  bool HotKeySlownik = true;
  bool HotKeyTlumacz = false;
  bool HotKeyTlumaczWyczysc = false;
  bool HotKeyTlumaczOdRazu = false;

  // --- Auto-save ---
  bool Autozapis = false;
  bool AutozapisTylkoTlum = true;
  std::int32_t AutozapisTimeMin = 10;

  // --- Test options ---
  std::string TestoweKomentarze;
  bool TestowePokazZwroty = false;
  bool TestoweOpcjeKoduPokazKod = false, TestoweOpcjeKoduPokazRdz = false, TestoweOpcjeKoduPokazLba = false;
  bool TestoweOpcjeKoduPokazRdzDoc = false, TestoweOpcjeKoduPokazLbaDoc = false, TestoweOpcjeKoduPokazPn = false;
  bool TestoweOpcjeKoduPokazVt = false, TestoweOpcjeKoduPokazPnDoc = false, TestoweOpcjeKoduPokazVtDoc = false;

  // --- Files ---
  std::vector<std::string> RecentFiles;  // at most 4, newest first
  std::int32_t NewDocumentCounter = 1;
  std::string DataFolder;
  std::string HelpFileName;

  // --- Events and observers ---
  Event OnWorkingModeChanged, OnToolbarChanged, OnRecentFilesChanged, OnAutoSaveChanged,
      OnUserDictionariesReloaded, OnLetterBarChanged, OnStayOnTopChanged;
  std::vector<Observer> LoadObservers, SaveObservers, LanguageObservers, UserDictionaryChangingObservers,
      UserDictionaryChangedObservers;

  // --- Owned objects ---
  TProfileTekstu Profiles;
  TFormatyPlikow OpenFormatList;
  TFormatyPlikow SaveFormatList;
  TPlikiTymczasowe TempDocuments;
  TPlikiPomocy HelpFiles;
  TLangugagePairUnitConversionCollection UnitConversions;
  TTranslationWindowDefaults WindowDefaults;
  std::vector<std::string> AppLog;
  std::array<std::array<std::vector<std::string>, 2>, 13> KeyMapLists;
  std::array<bool, 13> KeyMapEnabled{};
  std::array<std::int32_t, 13> KeyMapTab{};

  // --- Cached interface texts ---
  TTeksty Texts;
  TTekstyW TextsW;

  // --- Start-up, loading and saving (settings_object.cpp) ---
  void SetDefaults(int defaultKind);
  void SetDefaults(int defaultKind, std::span<const std::string> arguments);
  void SetPairs(std::uint8_t defaultPair, std::uint8_t currentPair);
  void SetInterfaceLanguages(std::uint8_t defaultLanguage);
  void BuildUnitConversionPairs();
  void CacheInterfaceTexts();
  void LoadForProgram(bool full);
  void Load(bool full);
  void LoadViewerSettings(bool full);
  // Both save the settings and the user files; false when a user file could
  // not be saved (the settings are written either way), so the caller can tell
  // the user.
  bool Save();
  bool SaveViewerSettings();
  void LoadPairDictionaries(int pair, bool quiet, bool force);
  void LoadDictionaries(int source, int target, bool quiet, bool force);
  static std::u16string GetProgramTitle(int kind, int interfaceLanguage, int pair, bool withVersion,
                                        bool withBuild);
  void AddLoadObserver(Observer observer) { LoadObservers.push_back(std::move(observer)); }
  void AddSaveObserver(Observer observer) { SaveObservers.push_back(std::move(observer)); }
  void AddLanguageObserver(Observer observer) { LanguageObservers.push_back(std::move(observer)); }
  void AddUserDictionaryChangingObserver(Observer observer) {
    UserDictionaryChangingObservers.push_back(std::move(observer));
  }
  void AddUserDictionaryChangedObserver(Observer observer) {
    UserDictionaryChangedObservers.push_back(std::move(observer));
  }
  // Saves the user files and tells every running program that they changed.
  void BroadcastDictionariesChanged();
  // The "TransZmianaSU" message from a program (the sender's process id
  // tells this program's own copy, which is ignored).
  void OnDictionariesChangedMessage(int edition, int senderKind, int extra, std::int64_t senderPid);
  void ReloadUserDictionaries();
  void SelectUserDictionary(int pair, int index, bool force, bool save);
  void SetWorkingMode(int mode);
  void SetToolbarVisible(bool visible);
  void SetLetterBarVisible(bool visible);
  void SetStayOnTop(bool onTop);
  void SetViewerPair(std::uint8_t pair) { ViewerPair = pair; }
  void SetInterfaceLanguage(int language);
  void SetSimilarLetters(bool similar);
  void ApplyInterfaceLanguage();
  void ResolveHelpFileName();
  // Gives the built-in profiles their numbers and sets, and names them.
  void ApplyBuiltInProfiles();
  void NameBuiltInProfiles();

  // --- The registry (settings_registry.cpp) ---
  void LoadFromRegistry(bool full);
  void SaveToRegistry();
  void LoadViewerFromRegistry(bool full);
  void SaveViewerToRegistry();
  void LoadProductOptions();
  void SaveProductOptions();
  void LoadTestOptions();
  void SaveTestOptions();
  void LoadKeyMaps();
  void SaveKeyMaps();

  // --- Services (settings_services.cpp) ---
  void AddRecentFile(const std::string& fileName);
  void RemoveRecentFile(const std::string& fileName);
  std::string NextNewDocumentName();
  int ResolvePair(int pair) const { return pair; }
  int LanguageOfEditTag(int tag) const { return tag; }
  bool SystemCodePageSuits(int language) const;
  bool NeedsUnicodeText(int language) const;
  std::uint8_t GetInputTextFormat() const { return FormatTekstuIn; }
  void SetInputTextFormat(std::uint8_t format) { FormatTekstuIn = format; }
  // The key handlers of the edit fields (shift: 1 Shift, 2 Alt, 4 Control).
  void HandleEditKeyDownDefault(EditControl* sender, int& key, int shift);
  void HandleRichEditKeyDown(EditControl* sender, int& key, int shift);
  void HandleEditKeyDown(EditControl* sender, int& key, int shift);
  void ConsumeMappedKeyPress(EditControl* sender, char& key);
  void ClearMappedKey(EditControl* sender, int& key, int shift);
  bool MapSpecialLetterKey(EditControl& edit, bool rich, int key);
  void SetKeepKeyboardLayout(bool keep);
  void AskCyrillicKeyboardLayout();
  void SetHotKeyEnabled(bool enabled);
  bool CanUseHotKey(int key, int shiftState);
  bool SetHotKey(int key, int shiftState);
  static std::string HotKeyText(int key, int shiftState);
  bool IsUnknownWordFont(const TFont& font) const;
  bool IsUnknownWordAttributes(const TFont& attributes) const { return IsUnknownWordFont(attributes); }
  bool UpdaterExists() const;
  void RunUpdater(bool silent);
  void CheckForUpdatesIfDue(bool silent);
  void GetUpdateCheckSettings(bool& enabled, std::int32_t& days) const;
  void SetUpdateCheckSettings(bool enabled, std::int32_t days);
  void SetAutoSave(bool on);
  void SetAutoSaveMinutes(std::int32_t minutes);
  void SetStartWithWindows(bool on);
  // The folder of the translator's temporary documents: "TempDocuments" in
  // the user-data folder.
  std::string TempDocumentsFolder() const;
  // Deletes a restored temporary document's file, but only when it lies
  // inside that folder (a stored path elsewhere is never deleted); true when
  // a file was deleted.
  bool DeleteTempDocumentFile(const std::string& path) const;

 private:
  void Fire(const Event& event) {
    if (event) event(*this);
  }
  static void Notify(const std::vector<Observer>& observers) {
    for (const auto& observer : observers)
      if (observer) observer();
  }
  void SetKeyMapDefaults();
  void DefaultFonts();
  void SaveGroups(Registry& reg);
  void ReadTranslatorValues(Registry& reg);
  void ReadViewerValues(Registry& reg);
  void WriteViewerValues(Registry& reg);
  void ReadInterfaceLanguage(Registry& reg);

  // Set when the program subkey existed but could not be read: a save then
  // writes nothing rather than defaults over the stored values.
  bool registryUnreadable_ = false;
};

// The settings object of the process.
TTransUstawienia& Settings();

// The start-at-logon entry name: "LexIv" followed by the edition number.
std::string StartWithSystemEntryName();

}  // namespace vrk
