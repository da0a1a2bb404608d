// Services of the settings object for the windows: recent files, names of new
// documents, the special-letter keys, the keyboard-layout lock, the global hot
// key, the Cyrillic keyboard question, the unknown-word font test, the
// updater and its periodic check, auto-save and the start at logon.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>

#include "case_mapping.h"
#include "desktop_services.h"
#include "edition_record.h"
#include "interface_texts.h"
#include "key_maps.h"
#include "language_table.h"
#include "program_environment.h"
#include "registry_helpers.h"
#include "settings_object.h"
#include "system_helpers.h"

namespace vrk {

namespace {

// The index of a text in a list compared without case, -1 when absent.
int IndexOfText(const std::vector<std::string>& list, std::string_view text) {
  // The index found is the first match, and text and entries are both lowered, so the case of a
  // stored shortcut or file name never matters. MapSpecialLetterKey adds 1 to the result, which
  // turns the -1 for "absent" into row 0.
  const std::string wanted = LowerCase1250(text);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (LowerCase1250(list[i]) == wanted) return static_cast<int>(i);
  return -1;
}

bool FileExists(const std::string& name) {
  // The error_code overload keeps exists from throwing; a path that cannot be examined counts as
  // absent.
  std::error_code error;
  return std::filesystem::exists(name, error);
}

// A date of "UpdateLastCheck": "YYYY-MM-DD" or "DD.MM.YYYY"; its local midnight.
std::optional<std::time_t> ParseCheckDate(std::string_view text) {
  int year = 0, month = 0, day = 0;
  char rest = 0;
  const std::string s(text);
  // Exactly three conversions are wanted: the closing %c must find nothing, so text after the date
  // makes the count 4 and the pattern fails. "05.03.2024" stops the first pattern after one
  // number, and the second then sets all three values afresh.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3 &&
      std::sscanf(s.c_str(), "%2d.%2d.%4d%c", &day, &month, &year, &rest) != 3)
    return std::nullopt;
  if (!InRange(year, 1900, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31)) return std::nullopt;
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  // -1 lets mktime work out whether daylight saving time applied on that date.
  date.tm_isdst = -1;
  // mktime normalises impossible dates instead of refusing them: 31.02.2023 becomes 3 March, so
  // tm_mday comes back as 3 and no longer equals the day read.
  const std::time_t midnight = std::mktime(&date);
  if (midnight == static_cast<std::time_t>(-1) || date.tm_mday != day) return std::nullopt;  // 31.02 and the like
  return midnight;
}

}  // namespace

// --- Recent files and new documents -------------------------------------------------

void TTransUstawienia::AddRecentFile(const std::string& fileName) {
  // Dropping an entry that differs at most in case moves a reopened file to the front instead of
  // listing it twice. The newest name stands first and the oldest falls off after four.
  if (const int index = IndexOfText(RecentFiles, fileName); index >= 0) RecentFiles.erase(RecentFiles.begin() + index);
  RecentFiles.insert(RecentFiles.begin(), fileName);
  while (RecentFiles.size() > 4) RecentFiles.pop_back();
  Fire(OnRecentFilesChanged);
}

void TTransUstawienia::RemoveRecentFile(const std::string& fileName) {
  if (const int index = IndexOfText(RecentFiles, fileName); index >= 0) RecentFiles.erase(RecentFiles.begin() + index);
  // The event fires even when the name was not in the list.
  Fire(OnRecentFilesChanged);
}

std::string TTransUstawienia::NextNewDocumentName() {
  for (;;) {
    // The names carry no folder, so they are looked up in the current directory.
    const std::string counter = std::to_string(NewDocumentCounter);
    if (!FileExists("Dokument" + counter + ".rtf") && !FileExists("Dokument" + counter + DomyslneRozszerzenie + ".rtf"))
      break;
    ++NewDocumentCounter;
  }
  // The number is used up at once, so two unsaved documents get different names: with the counter
  // at 3 and no such files, the calls give Dokument3.rtf and then Dokument4.rtf.
  return "Dokument" + std::to_string(NewDocumentCounter++) + ".rtf";
}

// The parts are joined without a separator, so DataFolder has to end with one.
std::string TTransUstawienia::TempDocumentsFolder() const { return DataFolder + "TempDocuments/"; }

bool TTransUstawienia::DeleteTempDocumentFile(const std::string& path) const {
  std::error_code error;
  // Both paths are resolved first, so that "..", links and relative parts are gone before they are
  // compared.
  const auto folder = std::filesystem::weakly_canonical(TempDocumentsFolder(), error);
  if (error) return false;
  const auto file = std::filesystem::weakly_canonical(path, error);
  // Folders and missing files are refused here, which leaves only regular files to remove.
  if (error || !std::filesystem::is_regular_file(file, error)) return false;
  // A file outside the folder yields an empty path or one that starts with "..", as "../x.rtf" for
  // a neighbour of TempDocuments; only files below the folder pass, at any depth.
  const auto relative = file.lexically_relative(folder);
  if (relative.empty() || *relative.begin() == ".." || relative.is_absolute()) return false;
  return std::filesystem::remove(file, error);
}

// --- Text display ---------------------------------------------------------------------

bool TTransUstawienia::SystemCodePageSuits(int language) const {
  switch (language & 0x7F) {
    // English letters are plain ASCII, which the Windows ANSI code pages share.
    case kLangEnglish: return true;
    case kLangPolish:
    case kLangHungarian: return AnsiCodePage == 1250;
    case kLangGerman: return AnsiCodePage == 1250 || AnsiCodePage == 1252;
    case kLangRussian: return AnsiCodePage == 1251;
    default: return AnsiCodePage == 1252;
  }
}

bool TTransUstawienia::NeedsUnicodeText(int language) const {
  if (!UnicodeSystem && !CzcionkaW2K) return false;
  // With similar letters switched on, this setting wins over the code page test. Otherwise Russian
  // on a 1250 system gives true and Polish gives false.
  if (LiteryPodobne) return false;
  return !SystemCodePageSuits(language);
}

// --- Special-letter keys ----------------------------------------------------------------

void TTransUstawienia::HandleEditKeyDownDefault(EditControl* sender, int& key, int /*shift*/) {
  // Codes up to 30, such as Enter (13) and Esc (27), never reach the key map. The key itself is
  // left unchanged; a mapped one is reported through MappedKeyPending, and ConsumeMappedKeyPress
  // then drops its character.
  if (sender != nullptr && (IsEditKind(sender->Kind()) || IsRichEditKind(sender->Kind())) && key > 30)
    MapSpecialLetterKey(*sender, false, key);
}

void TTransUstawienia::HandleRichEditKeyDown(EditControl* sender, int& key, int /*shift*/) {
  if (sender != nullptr && (IsEditKind(sender->Kind()) || IsRichEditKind(sender->Kind())) && key > 30)
    MapSpecialLetterKey(*sender, true, key);
}

void TTransUstawienia::HandleEditKeyDown(EditControl* sender, int& key, int shift) {
  HandleEditKeyDownDefault(sender, key, shift);
}

void TTransUstawienia::ConsumeMappedKeyPress(EditControl* /*sender*/, char& key) {
  // One mapped key swallows one character: the flag falls with the first key press after it.
  if (!MappedKeyPending) return;
  key = 0;
  MappedKeyPending = false;
}

// Lowers the flag if no key press used it up, otherwise it would swallow the next ordinary
// character.
void TTransUstawienia::ClearMappedKey(EditControl* /*sender*/, int& /*key*/, int /*shift*/) { MappedKeyPending = false; }

// Turns a key combination into a special letter and inserts it; true means the letter went in. The
// shortcut text is looked up in the user's list, and its position there selects the row of the
// language's key map.
bool TTransUstawienia::MapSpecialLetterKey(EditControl& edit, bool rich, int key) {
  if (edit.Kind() == ControlKind::UnicodeEdit && edit.ReadOnly()) return false;
  // A nonzero FormatTekstuIn forces Polish and, further down, also overrides a switched-off key
  // map.
  const int language = FormatTekstuIn != 0 ? kLangPolish : LanguageOfEditTag(edit.Tag());
  // The language indexes the key arrays below, so the range has to be checked first.
  if (!InRange(language, 0, 12)) return false;
  const auto index = static_cast<std::size_t>(language);
  const TMapKeysInfo* map = &LanguageKeyMap(language);
  if (!map->HasMap || (!KeyMapEnabled[index] && FormatTekstuIn == 0)) return false;
  const int state = GetKeyboardModifiers();
  const bool capitals = (state & 1) != 0;
  const int modifiers = ((state & 4) ? kShortcutCtrl : 0) | ((state & 2) ? kShortcutAlt : 0);
  const std::string withShift = ShortCutText(key, modifiers | (capitals ? kShortcutShift : 0));
  const std::string withoutShift = ShortCutText(key, modifiers);
  int row = 0;
  // The second Russian list may hold Shift as part of a shortcut, so the text with Shift is tried
  // first and the one without it only as a fallback. The row then refers to the variant map.
  if (language == kLangRussian && KeyMapTab[index] == 2) {
    row = IndexOfText(KeyMapLists[index][1], withShift) + 1;
    if (row <= 0) row = IndexOfText(KeyMapLists[index][1], withoutShift) + 1;
    map = &RussianVariantKeyMap();
  } else {
    // Shift is left out of the search here and only chooses between the upper and lower letter of
    // the row.
    row = IndexOfText(KeyMapLists[index][0], withoutShift) + 1;
  }
  // Rows count from 1, and 0 means not found. List and map must keep the same order; a row whose
  // Upper is 0 holds no letter.
  if (withoutShift.empty() || !InRange(row, 1, map->RowCount) || map->Rows[static_cast<std::size_t>(row - 1)].Upper == 0)
    return false;
  const TMapKeyRow& found = map->Rows[static_cast<std::size_t>(row - 1)];
  const std::string letter(1, capitals ? found.Upper : found.Lower);
  MappedKeyPending = true;
  if (rich) {
    // The flag is down while the text goes in, so a ConsumeMappedKeyPress call during the
    // insertion leaves its character alone. It is raised again afterwards for the key press of the
    // mapped key itself.
    MappedKeyPending = false;
    InsertingMappedKey = true;
    InsertLanguageText(edit, letter, language, 0, 0);
    InsertingMappedKey = false;
    MappedKeyPending = true;
  } else {
    InsertEditText(ConvertSimilarLetters(letter, language, LiteryPodobne, false), edit, language, 0, 0);
  }
  return true;
}

void TTransUstawienia::SetKeepKeyboardLayout(bool keep) {
  // Switching the lock on captures the layout in use at that moment; switching it off leaves
  // KeyboardLayout as it was.
  BlokujUkladKlawiatury = keep;
  if (!keep) return;
  if (auto layouts = Layouts()) KeyboardLayout = layouts->CurrentLayout();
}

void TTransUstawienia::AskCyrillicKeyboardLayout() {
  const int kind = ProgramKind();
  // In other program kinds the question stays pending. Once answered, the choice is saved and not
  // asked again.
  if (!AskCyrillicLayoutPending || (kind != kProgramTranslator && kind != kProgramDictionaryViewer)) return;
  const int answer = AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(JezykInterfejsu, 141, false), false, false,
                                 kAlignLeft, kQuestionYesNo);
  // 2 selects the variant map in MapSpecialLetterKey; every answer but Yes gives 1.
  KeyMapTab[kLangRussian] = answer == kModalYes ? 2 : 1;
  SaveKeyMaps();
  AskCyrillicLayoutPending = false;
}

// --- Hot key -------------------------------------------------------------------------------

void TTransUstawienia::SetHotKeyEnabled(bool enabled) {
  // Without a change of state nothing is registered or unregistered, so repeated calls do no harm
  // to the pairing.
  if (enabled == HotKeyWlaczony) return;
  if (auto hotKeys = HotKeys()) {
    if (enabled)
      hotKeys->Register(kHotKeyId, HotKey, HotKeyModifier);
    else
      hotKeys->Unregister(kHotKeyId);
  }
  HotKeyWlaczony = enabled;
}

bool TTransUstawienia::CanUseHotKey(int key, int shiftState) {
  const int code = key & 0xFFFF;
  const int modifiers = ShiftStateToHotKeyModifiers(shiftState);
  // The combination already held by this program is accepted without a trial, which would collide
  // with its own registration.
  if (HotKeyWlaczony && code == HotKey && modifiers == HotKeyModifier) return true;
  auto hotKeys = HotKeys();
  // The trial uses an id of its own, so the active hot key stays registered, and it is released at
  // once.
  if (!hotKeys || !hotKeys->Register(kTestHotKeyId, code, modifiers)) return false;
  hotKeys->Unregister(kTestHotKeyId);
  return true;
}

bool TTransUstawienia::SetHotKey(int key, int shiftState) {
  // Testing comes first, so a refused combination leaves the old hot key in force.
  if (!CanUseHotKey(key, shiftState)) return false;
  const bool wasOn = HotKeyWlaczony;
  // The hot key has to go off and on again, because SetHotKeyEnabled ignores a call that does not
  // change the state.
  SetHotKeyEnabled(false);
  HotKey = key & 0xFFFF;
  HotKeyModifier = ShiftStateToHotKeyModifiers(shiftState);
  if (wasOn) SetHotKeyEnabled(true);
  return true;
}

std::string TTransUstawienia::HotKeyText(int key, int shiftState) {
  // Shift-state bits 1 Shift, 2 Alt, 4 Control as shortcut bits.
  const int state = ((shiftState & 1) ? kShortcutShift : 0) | ((shiftState & 2) ? kShortcutAlt : 0) |
                    ((shiftState & 4) ? kShortcutCtrl : 0);
  return ShortCutText(key, state);
}

bool TTransUstawienia::IsUnknownWordFont(const TFont& font) const {
  if (!ZaznaczNieznane) return false;
  // A Style of 0 in the setting means that style is not compared and colour alone decides.
  if (NieznaneCzcionka.Style != 0 && font.Style != NieznaneCzcionka.Style) return false;
  return font.Color == NieznaneCzcionka.Color;
}

// --- Updater ---------------------------------------------------------------------------------

bool TTransUstawienia::UpdaterExists() const {
  // Without the test for an empty name, the program folder itself would be looked up and found.
  const std::string& exe = AppConst().UpdaterExe;
  return !exe.empty() && FileExists(ProgramFolder() + exe);
}

void TTransUstawienia::RunUpdater(bool silent) {
  if (!UpdaterExists()) return;
  std::string parameters = "/lang:" + LanguageCode(JezykInterfejsu);
  if (silent) parameters += " /s";
  ShellOpen(ProgramFolder() + AppConst().UpdaterExe, parameters);
}

// A last-check date that cannot be read counts as "not due".
void TTransUstawienia::CheckForUpdatesIfDue(bool silent) {
  if (!UpdaterExists()) return;
  const std::string& key = AppConst().ProductKey;
  bool enabled = false;
  std::string last;
  std::int32_t days = 0;
  if (!RegReadBoolUserFirst(key, "UpdateAutoCheck", enabled) || !RegReadStringUserFirst(key, "UpdateLastCheck", last) ||
      !RegReadIntegerUserFirst(key, "UpdateAutoCheckDays", days) || !enabled)
    return;
  const auto midnight = ParseCheckDate(last);
  if (!midnight) return;
  // Days count from the local midnight of the last check, whatever its hour: with 7 days and a
  // check on 1 May, the updater is due from the start of 8 May. The date is not renewed here.
  const double elapsed = std::difftime(std::time(nullptr), *midnight) / 86400.0;
  if (elapsed >= days) RunUpdater(silent);
}

void TTransUstawienia::GetUpdateCheckSettings(bool& enabled, std::int32_t& days) const {
  // Set before the updater test, so that without an updater the caller gets "off" and 30 days.
  enabled = false;
  days = 30;
  if (!UpdaterExists()) return;
  RegReadBoolUserFirst(AppConst().ProductKey, "UpdateAutoCheck", enabled);
  RegReadIntegerUserFirst(AppConst().ProductKey, "UpdateAutoCheckDays", days);
}

void TTransUstawienia::SetUpdateCheckSettings(bool enabled, std::int32_t days) {
  if (!UpdaterExists()) return;
  RegWriteBoolBoth(AppConst().ProductKey, "UpdateAutoCheck", enabled);
  RegWriteIntegerBoth(AppConst().ProductKey, "UpdateAutoCheckDays", days);
}

// --- Auto-save and start at logon ---------------------------------------------------------------

void TTransUstawienia::SetAutoSave(bool on) {
  Autozapis = on;
  // The switch and the interval share one event, so a listener has to read both values again.
  Fire(OnAutoSaveChanged);
}

void TTransUstawienia::SetAutoSaveMinutes(std::int32_t minutes) {
  AutozapisTimeMin = minutes;
  Fire(OnAutoSaveChanged);
}

// The entry starts the dictionary viewer hidden with its pair; only the
// viewer can have it.
void TTransUstawienia::SetStartWithWindows(bool on) {
  // In any other program kind the setting is forced off, and an entry left under this name is then
  // deleted.
  UruchomPrzyStarcie = ProgramKind() == kProgramDictionaryViewer && on;
  auto entries = Startup();
  const std::string name = StartWithSystemEntryName();
  try {
    if (UruchomPrzyStarcie)
      entries->Write(name, GetProgramFileName(), {ProgramSwitch(kProgramDictionaryViewer, ViewerPair), "/m"});
    else if (entries->Exists(name))
      entries->Delete(name);
  } catch (const std::exception&) {
  }
}

}  // namespace vrk
