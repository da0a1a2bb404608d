// The models of two per-pair windows of the translator: the list of the
// user dictionaries of a pair (TfrmSlownikiUzytkownika, over the pair's
// TSlownikiUzytkownika) and the pair's do-not-translate words
// (TfrmSlowaNietlumaczone, over its TTransSlownikNieTlum).
//
// The lists are the dictionary set's own objects; their changes are saved
// with the other user files. UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vrk {

class TZestawSlownikow;
class TPodZestawSlownikow;
class TTransSlownikNieTlum;

// Interface texts of the two windows.
inline constexpr int kTextUserDictionariesCaption = 2011;
inline constexpr int kTextDeleteDictionaryQuestion = 2021;
inline constexpr int kTextAddDictionaryCaption = 2031;  // + mode: add, open, edit
inline constexpr int kTextDoNotTranslateCaption = 2051;
inline constexpr int kTextIgnoreCaseMark = 2053;
inline constexpr int kTextInflectionsMark = 2054;

// The direction-box items of the edition's pairs: "%s -> %s" with the
// language names of the interface language, each first letter upper-cased,
// with the pair numbers.
struct DirectionItem {
  int Pair = 0;
  std::u16string Caption;
};
std::vector<DirectionItem> DirectionItems();
// The item of a pair, -1 when the box has none.
int DirectionIndex(const std::vector<DirectionItem>& items, int pair);

// One row of the user-dictionary list.
struct UserDictionaryRow {
  std::u16string Location;     // "file (folder)"
  std::u16string Description;
  std::int32_t Entries = 0;    // 0 for a missing file, -1 for an unreadable one
  bool Active = false;
};

// The column widths of the list for its client width (35, 40, 15 and 10 per
// cent, each truncated to whole pixels).
std::array<int, 4> UserDictionaryColumnWidths(int clientWidth);

// What the add dialog does in each mode.
enum class AddDictionaryMode { New = 0, Open = 1, Change = 2 };

class UserDictionaryListModel {
 public:
  // The direction; nothing when unchanged. The pair's dictionaries loaded
  // and its set taken.
  bool SetDirection(int pair);
  int Direction() const { return direction_; }
  TZestawSlownikow* Set() const { return set_; }

  std::vector<UserDictionaryRow> Rows() const;
  int Count() const;
  // Which buttons one selected row allows (none without exactly one).
  bool CanChange(int selectedRows, int row) const;  // and delete: not the default dictionary
  bool CanSetActive(int selectedRows, int row) const;

  // The location and description of a row as the add dialog shows them.
  std::u16string LocationOf(int row) const;
  std::u16string DescriptionOf(int row) const;
  // New: a dictionary whose file need not exist (the location must then be
  // writable); Open: an existing file; Change: the row given. False with the
  // list's error text in `error`.
  bool Apply(AddDictionaryMode mode, int row, std::u16string_view location, std::u16string_view description,
             std::u16string& error);
  // Deletes a row and its file; the active one first makes row 0 active.
  bool Delete(int row);
  // Makes a row the active dictionary (the user dictionaries reloaded).
  void SetActive(int row);

 private:
  int direction_ = 0;
  TZestawSlownikow* set_ = nullptr;
};

class DoNotTranslateModel {
 public:
  // The direction; nothing when unchanged. The dictionaries of the two
  // languages loaded and their subset 3 taken.
  bool SetDirection(int pair);
  int Direction() const { return direction_; }
  int SourceLanguage() const { return source_; }
  int TargetLanguage() const { return target_; }
  TTransSlownikNieTlum* List() const;

  // One line per word in the list's order: the word, then " [ignore]" and
  // " [inflections]" for its flags, in the interface language.
  std::vector<std::u16string> Lines() const;
  // A word is there to add: not empty once blanks are trimmed.
  static bool CanAdd(std::u16string_view text);
  // Adds the trimmed word (lower-cased when case is ignored) at its sorted
  // place; its line index (also when it was there), `added` telling whether
  // it is new; -1 when nothing could be added.
  int Add(std::u16string_view text, bool ignoreCase, bool inflections, bool& added);
  bool Delete(int index);

 private:
  int direction_ = 0;
  int source_ = 0;
  int target_ = 0;
  TPodZestawSlownikow* subset_ = nullptr;
};

}  // namespace vrk
