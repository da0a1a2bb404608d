/*
 * Keeps the rows of the user-dictionary editor in step with the dictionary of one direction and
 * carries out the user's commands on it. After SetDirection has taken the subset, a command
 * changes the dictionary, then repairs `Headwords`, the selection and `Meanings`, in that order,
 * as the meanings are read through the selected headword. Row i of `Headwords` stands for entry i
 * of the dictionary. A change may already have run Refresh before the changing call returns, so
 * the commands copy what they need beforehand.
 */
#include "user_dictionary_editor_model.h"

#include <algorithm>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

// The text without the blanks and control characters around it.
std::u16string Trimmed(std::u16string_view text) {
  // Every character up to U+0020 counts as blank; a text of blanks alone comes back empty.
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && text[first] <= u' ') ++first;
  while (last > first && text[last - 1] <= u' ') --last;
  return std::u16string(text.substr(first, last - first));
}

// The names of the profiles whose number is in a meaning's set, joined by ", ".
std::u16string ProfileNames(const CharSet& domains) {
  TProfileTekstu& profiles = Settings().Profiles;
  std::u16string text;
  for (int i = 0; i < profiles.Count(); ++i) {
    const TProfilTekstu& profile = *profiles.GetProfile(i);
    // The range test comes before the cast, which would wrap: number 256 would become 0 and stand
    // for another profile.
    if (profile.Number < 0 || profile.Number > 255 || !domains.Contains(static_cast<unsigned char>(profile.Number)))
      continue;
    if (!text.empty()) text += u", ";
    text += EngineToWide(profile.Name, Settings().JezykInterfejsu, false);
  }
  return text;
}

// The items of a quick-mode text that the dictionary handed back (`kept`:
// each item it did not understand followed by ";", in order), in the
// user's own characters: the items mix both languages, which no one code
// page reads back.
std::u16string LeftOverItems(std::u16string_view text, std::string_view kept, int language) {
  std::u16string items;
  for (char16_t c : text) {
    const char16_t d = c == u'\r' || c == u'\n' ? u';' : c;
    // A CR LF pair counts as one separator, as runs of ";" shrink to a single one.
    if (d == u';' && !items.empty() && items.back() == u';') continue;
    items += d;
  }
  std::u16string left;
  std::size_t at = 0;
  for (std::size_t from = 0; from < items.size();) {
    std::size_t cut = items.find(u';', from);
    if (cut == std::u16string::npos) cut = items.size();
    const std::u16string_view item = std::u16string_view(items).substr(from, cut - from);
    from = cut + 1;
    if (item.empty()) continue;
    const std::string engine = WideToTextForLanguage(item, language) + ";";
    // Both lists run in the same order, so one position in `kept` is enough: an item that does not
    // match there was understood and is dropped. With "a+b;foo" and kept "foo;", the item "a+b;"
    // fails at 0, then "foo;" matches and `at` becomes 4.
    if (kept.substr(at, engine.size()) != engine) continue;
    left += item;
    left += u';';
    at += engine.size();
  }
  // Whatever could not be matched is shown as the dictionary gave it.
  if (at < kept.size()) left += TextToWideForLanguage(kept.substr(at), language, false);
  return left;
}

}  // namespace

std::u16string FormatText(std::u16string_view text, std::u16string_view value) {
  std::u16string result(text);
  std::size_t at = result.find(u"%d");
  if (at == std::u16string::npos) at = result.find(u"%s");
  if (at != std::u16string::npos) result.replace(at, 2, value);
  return result;
}

bool UserDictionaryEditorModel::SetDirection(int pair) {
  if (pair == direction_) return false;
  direction_ = pair;
  PairToLanguages(static_cast<std::uint8_t>(pair), source_, target_);
  // The loading comes before the subset is fetched, and `direction_` and `subset_` must both be
  // set before Refresh, which does nothing at direction 0 and reads the dictionary through
  // `subset_`.
  Settings().LoadPairDictionaries(pair, false, false);
  subset_ = DictionarySets().GetSubsetForPair(pair, kSubsetKeyWindows);
  Refresh();
  return true;
}

TTransSlownikGlowny* UserDictionaryEditorModel::Dictionary() const {
  return subset_ != nullptr ? subset_->User.get() : nullptr;
}

void UserDictionaryEditorModel::Refresh() {
  if (direction_ == 0) return;
  // Read before WyswietlSlowa, which resets a selection beyond the new end to -1. The row number
  // is kept, not the word: row 7 stays 7 in a list of 10 and becomes 0 in a list of 5.
  const int remembered = SelectedHeadword;
  WyswietlSlowa();
  SelectedHeadword = -1;
  if (!Headwords.empty())
    SelectedHeadword = remembered >= 0 && remembered < static_cast<int>(Headwords.size()) ? remembered : 0;
  WyswietlZnaczenia();
}

// Leaves `Meanings` alone, so a call is followed by WyswietlZnaczenia once the selection is
// settled.
void UserDictionaryEditorModel::WyswietlSlowa() {
  Headwords.clear();
  const TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr) return;
  const int count = dictionary->Count();
  Headwords.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    Headwords.push_back(TextToWideForLanguage(dictionary->HeadwordAt(i), dictionary->Language, false));
  if (SelectedHeadword >= static_cast<int>(Headwords.size())) SelectedHeadword = -1;
}

void UserDictionaryEditorModel::WyswietlZnaczenia() {
  Meanings.clear();
  SelectedMeaning = -1;
  TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr || !HasHeadword() || SelectedHeadword >= dictionary->Count()) return;
  const TTransSlownikSlowo& entry = dictionary->GetEntry(SelectedHeadword);
  const int interfaceLanguage = Settings().JezykInterfejsu;
  for (int i = 0; i < entry.Subrecords.Count(); ++i) {
    const TTransSlownikPodrekord& subrecord = *entry.Subrecords.GetItem(i);
    for (int j = 0; j < subrecord.Meanings.Count(); ++j) {
      const TTransSlownikZnaczenie& meaning = *subrecord.Meanings.GetItem(j);
      // The two levels are flattened into one list, with i and j kept so that
      // DeleteSelectedMeaning can find the meaning again: sub-records with 2 and 1 meanings give
      // (0,0), (0,1), (1,0).
      Meanings.push_back({EntryCodeAbbreviationW(subrecord.Code, dictionary->Language, interfaceLanguage),
                          TextToWideForLanguage(meaning.GetText(), dictionary->SecondLanguage, false), i, j,
                          ProfileNames(meaning.Domains)});
    }
  }
}

void UserDictionaryEditorModel::SelectHeadword(int row) {
  SelectedHeadword = row >= 0 && row < static_cast<int>(Headwords.size()) ? row : -1;
  WyswietlZnaczenia();
}

void UserDictionaryEditorModel::SelectMeaning(int row) {
  SelectedMeaning = row >= 0 && row < static_cast<int>(Meanings.size()) ? row : -1;
}

std::u16string UserDictionaryEditorModel::SelectedHeadwordText() const {
  return HasHeadword() ? Headwords[static_cast<std::size_t>(SelectedHeadword)] : std::u16string();
}

std::u16string UserDictionaryEditorModel::SelectedProfiles() const {
  return HasMeaning() ? Meanings[static_cast<std::size_t>(SelectedMeaning)].Profiles : std::u16string();
}

void UserDictionaryEditorModel::Added(int index) {
  const TTransSlownikGlowny* dictionary = Dictionary();
  if (index < 0 || dictionary == nullptr) return;
  // The row is inserted only when no refresh has done it: with 3 rows, 4 entries and index 3 it is
  // appended; with 4 rows already there it is just selected.
  if (static_cast<int>(Headwords.size()) < dictionary->Count() && index <= static_cast<int>(Headwords.size()))
    Headwords.insert(Headwords.begin() + index,
                     TextToWideForLanguage(dictionary->HeadwordAt(index), dictionary->Language, false));
  SelectedHeadword = index < static_cast<int>(Headwords.size()) ? index : -1;
  WyswietlZnaczenia();
}

bool UserDictionaryEditorModel::DeleteSelected() {
  TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr || !HasHeadword()) return false;
  // Copied because the change event may refresh the rows and move `SelectedHeadword` during
  // DeleteEntry.
  const int row = SelectedHeadword;
  if (!dictionary->DeleteEntry(row)) return false;
  // With equal counts a refresh has already removed the row, and erasing again would lose a
  // neighbour.
  if (dictionary->Count() < static_cast<int>(Headwords.size()) && row < static_cast<int>(Headwords.size()))
    Headwords.erase(Headwords.begin() + row);
  SelectedHeadword = Headwords.empty() ? -1 : std::max(row - 1, 0);
  WyswietlZnaczenia();
  return true;
}

bool UserDictionaryEditorModel::Rename(std::u16string_view newHeadword) {
  TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr || !HasHeadword()) return false;
  const std::u16string text = Trimmed(newHeadword);
  if (text.empty() || text == SelectedHeadwordText()) return false;
  const int line = dictionary->ReplaceEntryW(SelectedHeadword, text);
  // The change event normally rebuilds the list already; the rows must
  // follow the dictionary either way.
  WyswietlSlowa();
  SelectedHeadword = line >= 0 && line < static_cast<int>(Headwords.size()) ? line : -1;
  WyswietlZnaczenia();
  return true;
}

bool UserDictionaryEditorModel::DeleteSelectedMeaning() {
  TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr || !HasHeadword() || !HasMeaning()) return false;
  const int row = SelectedHeadword;
  // A copy, not a reference: a refresh during DeleteMeaning clears `Meanings`.
  const EditorMeaningRow meaning = Meanings[static_cast<std::size_t>(SelectedMeaning)];
  if (!dictionary->DeleteMeaning(row, meaning.Subrecord, meaning.Meaning)) return false;
  // DeleteSelected works on the selection, so the row is restored before an entry without
  // sub-records is left to it.
  SelectedHeadword = row;
  WyswietlZnaczenia();
  if (row < dictionary->Count() && dictionary->GetEntry(row).Subrecords.Count() == 0) DeleteSelected();
  return true;
}

int UserDictionaryEditorModel::QuickAdd(std::u16string& text, int interfaceLanguage) {
  TTransSlownikGlowny* dictionary = Dictionary();
  if (dictionary == nullptr) return 0;
  std::string items = WideToTextForLanguage(text, source_);
  int added = 0;
  dictionary->AddQuickEntries(items, added, interfaceLanguage);
  // Must use the language of the conversion above, since the items are compared byte by byte with
  // what the dictionary left in `items`.
  text = LeftOverItems(text, items, source_);
  std::u16string message =
      FormatText(GetInterfaceTextW(interfaceLanguage, kTextWordsAdded, false), Utf8ToUtf16(std::to_string(added)));
  if (!text.empty()) message += GetInterfaceTextW(interfaceLanguage, kTextTextLeftOver, false);
  AskQuestion(DialogOwner::ActiveForm, message, false, false, kAlignCentre, kQuestionOk);
  // With nothing added the rows stand as they are; else the selected row number is kept, or row 0
  // taken if there was none.
  if (added > 0) {
    WyswietlSlowa();
    if (!Headwords.empty() && !HasHeadword()) SelectedHeadword = 0;
    WyswietlZnaczenia();
  }
  return added;
}

}  // namespace vrk
