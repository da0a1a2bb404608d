/*
 * Supplies two lists for a translation direction: the user dictionaries, with the active one
 * marked, and the words left untranslated. Each model's SetDirection first loads the dictionaries
 * of the pair and then keeps a pointer to the set or subset; until then the queries return empty
 * results, and Apply, Delete and Add report failure. Row numbers are the list's own indices, so
 * rows read before an addition or removal may no longer fit. Free functions give the choice of
 * directions and the column widths.
 */
#include "user_dictionary_list_model.h"

#include <filesystem>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace fs = std::filesystem;

std::vector<DirectionItem> DirectionItems() {
  TTransUstawienia& s = Settings();
  std::vector<DirectionItem> items;
  for (int i = 0; i < s.PairList.Count(); ++i) {
    const int pair = s.PairList.GetItem(i)->Pair;
    items.push_back({pair, PairCaption(pair)});
  }
  return items;
}

int DirectionIndex(const std::vector<DirectionItem>& items, int pair) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Pair == pair) return static_cast<int>(i);
  return -1;
}

std::array<int, 4> UserDictionaryColumnWidths(int clientWidth) {
  // Multiplied before dividing, as 35 / 100 in whole numbers is 0. Each width is rounded down, so
  // the sum may fall short: 333 gives 116, 133, 49 and 33, together 331.
  return {clientWidth * 35 / 100, clientWidth * 40 / 100, clientWidth * 15 / 100, clientWidth * 10 / 100};
}

// --- User dictionaries ------------------------------------------------------------

bool UserDictionaryListModel::SetDirection(int pair) {
  if (pair == direction_) return false;
  direction_ = pair;
  Settings().LoadPairDictionaries(pair, false, false);
  set_ = &DictionarySets().GetSetForPair(pair);
  return true;
}

int UserDictionaryListModel::Count() const { return set_ != nullptr ? set_->UserDictionaries.Count() : 0; }

std::vector<UserDictionaryRow> UserDictionaryListModel::Rows() const {
  std::vector<UserDictionaryRow> rows;
  if (set_ == nullptr) return rows;
  const TSlownikiUzytkownika& list = set_->UserDictionaries;
  for (int i = 0; i < list.Count(); ++i) {
    const TSlownikUzytkownika& item = *list.GetItem(i);
    const fs::path path(item.Location);
    UserDictionaryRow row;
    // The file name comes first, then its folder: "a/b/user.dic" is shown as "user.dic (a/b)".
    row.Location = Utf8ToUtf16(path.filename().string()) + u" (" + Utf8ToUtf16(path.parent_path().string()) + u")";
    // Descriptions are read as Polish text whatever the direction, here and in DescriptionOf.
    row.Description = AnsiToWideText(item.Description, kLangPolish, false);
    row.Entries = item.LineCount();
    row.Active = i == list.Current;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Exactly one row must be selected, and the default dictionary is excluded; CanSetActive admits
// the default but not the active one.
bool UserDictionaryListModel::CanChange(int selectedRows, int row) const {
  if (selectedRows != 1 || set_ == nullptr) return false;
  const TSlownikUzytkownika* item = set_->UserDictionaries.GetItem(row);
  return item != nullptr && !item->IsDefault;
}

bool UserDictionaryListModel::CanSetActive(int selectedRows, int row) const {
  return selectedRows == 1 && set_ != nullptr && set_->UserDictionaries.GetItem(row) != nullptr &&
         row != set_->UserDictionaries.Current;
}

std::u16string UserDictionaryListModel::LocationOf(int row) const {
  const TSlownikUzytkownika* item = set_ != nullptr ? set_->UserDictionaries.GetItem(row) : nullptr;
  return item != nullptr ? Utf8ToUtf16(item->Location) : std::u16string();
}

std::u16string UserDictionaryListModel::DescriptionOf(int row) const {
  const TSlownikUzytkownika* item = set_ != nullptr ? set_->UserDictionaries.GetItem(row) : nullptr;
  return item != nullptr ? AnsiToWideText(item->Description, kLangPolish, false) : std::u16string();
}

// `row` matters only for Change; New and Open differ only in the last argument of AddDictionaryW.
// Without a direction the result is false with an empty `error`, so false does not promise a text.
bool UserDictionaryListModel::Apply(AddDictionaryMode mode, int row, std::u16string_view location,
                                    std::u16string_view description, std::u16string& error) {
  error.clear();
  if (set_ == nullptr) return false;
  TSlownikiUzytkownika& list = set_->UserDictionaries;
  bool ok = false;
  switch (mode) {
    case AddDictionaryMode::New: ok = list.AddDictionaryW(location, description, false); break;
    case AddDictionaryMode::Open: ok = list.AddDictionaryW(location, description, true); break;
    case AddDictionaryMode::Change: ok = list.ChangeDictionaryW(row, location, description); break;
  }
  if (!ok) error = list.GetErrorTextW(Settings().JezykInterfejsu);
  return ok;
}

bool UserDictionaryListModel::Delete(int row) {
  if (set_ == nullptr || set_->UserDictionaries.GetItem(row) == nullptr) return false;
  TSlownikiUzytkownika& list = set_->UserDictionaries;
  // Before the active dictionary is removed, number 0 is selected in its place through Settings.
  if (row == list.Current) Settings().SelectUserDictionary(direction_, 0, true, true);
  // Read after the possible switch. With 3 active, removing row 1 moves the index to 2, where the
  // same dictionary now stands.
  const int current = list.Current;
  if (!list.RemoveDictionary(row, false)) return false;
  // The active dictionary stays the same one when a row before it goes.
  if (row < current) list.SetCurrent(current - 1);
  return true;
}

void UserDictionaryListModel::SetActive(int row) { Settings().SelectUserDictionary(direction_, row, false, true); }

// --- Do-not-translate words -------------------------------------------------------

bool DoNotTranslateModel::SetDirection(int pair) {
  if (pair == direction_) return false;
  direction_ = pair;
  // Fills `source_` and `target_`, which the two calls below need and by which Lines later reads
  // the words.
  PairToLanguages(static_cast<std::uint8_t>(pair), source_, target_);
  Settings().LoadDictionaries(source_, target_, false, false);
  subset_ = DictionarySets().GetSubset(source_, target_, kSubsetKeyWindows);
  return true;
}

TTransSlownikNieTlum* DoNotTranslateModel::List() const {
  return subset_ != nullptr ? subset_->DoNotTranslate.get() : nullptr;
}

std::vector<std::u16string> DoNotTranslateModel::Lines() const {
  std::vector<std::u16string> lines;
  const TTransSlownikNieTlum* list = List();
  if (list == nullptr) return lines;
  const int language = Settings().JezykInterfejsu;
  const std::u16string ignore = u" [" + GetInterfaceTextW(language, kTextIgnoreCaseMark, false) + u"]";
  const std::u16string inflections = u" [" + GetInterfaceTextW(language, kTextInflectionsMark, false) + u"]";
  // Line i shows word i, so a line's position is the index to give Delete. A word with both flags
  // carries both marks, the one for kFlagW first.
  for (int i = 0; i < list->Count(); ++i) {
    std::u16string line = TextToWideForLanguage(list->GetHeadword(i), source_, false);
    const std::uint16_t flags = list->GetFlags(i);
    if (flags & TTransSlownikNieTlum::kFlagW) line += ignore;
    if (flags & TTransSlownikNieTlum::kFlagF) line += inflections;
    lines.push_back(std::move(line));
  }
  return lines;
}

// Trims as Add does, so a text that passes here is not refused there as empty.
bool DoNotTranslateModel::CanAdd(std::u16string_view text) { return !WideTrimSpaces(text).empty(); }

int DoNotTranslateModel::Add(std::u16string_view text, bool ignoreCase, bool inflections, bool& added) {
  added = false;
  TTransSlownikNieTlum* list = List();
  std::u16string word = WideTrimSpaces(text);
  if (list == nullptr || word.empty()) return -1;
  // With `ignoreCase` the word is handed over in lower case, whatever was typed.
  if (ignoreCase) word = WideLowerCaseText(word);
  std::uint16_t flags = 0;
  if (ignoreCase) flags |= TTransSlownikNieTlum::kFlagW;
  if (inflections) flags |= TTransSlownikNieTlum::kFlagF;
  // Stays -1 unless AddWordW sets it, so the result needs a check before it serves as a row.
  int index = -1;
  added = list->AddWordW(word, flags, index);
  return index;
}

bool DoNotTranslateModel::Delete(int index) {
  TTransSlownikNieTlum* list = List();
  return list != nullptr && list->DeleteAt(index);
}

}  // namespace vrk
