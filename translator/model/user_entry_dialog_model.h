// The model of the entry dialog (TfrmSUDodaj): one translation added to the
// user dictionary of a direction, or one of its meanings edited.
//
// Each side (the word in the source language, the translation in the
// target language) has a part of speech (kPartOfSpeechOrder) and the gender
// rows of its language and part of speech (kSlowoRodzajInfo); the
// translation side also has the Polish inflection models of its gender
// (kSlowoOdmianaInfo, then "(nie odmieniaj)"). The models and the
// include-inflections box exist only in editions numbered above 14. The
// lists hold copies of the table rows, so a list index maps back to a row.
// UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "user_entry_tables.h"

namespace vrk {

class TPodZestawSlownikow;
class TTransSlownikGlowny;

// The two sides of an entry.
enum class EntrySide { Word = 0, Translation = 1 };

// Interface texts of the entry dialog.
inline constexpr int kTextEntryWordLabel = 662;
inline constexpr int kTextEntryCaption = 683;

class UserEntryDialogModel {
 public:
  // What one side offers and has chosen.
  struct Side {
    int PartOfSpeech = 0;  // index into kPartOfSpeechOrder; -1: none
    std::vector<TSlowoRodzajInfo> Genders;
    int Gender = -1;       // index into Genders; -1: none
  };

  // The models and the box are shown in this edition (number above 14).
  static bool EditionShowsInflectionModels();

  // The direction: languages, dictionaries loaded, subset 3 taken; nothing
  // when unchanged.
  void SetDirection(int pair);
  int Direction() const { return direction_; }
  int Language(EntrySide side) const { return side == EntrySide::Word ? source_ : target_; }
  TTransSlownikGlowny* Dictionary() const;

  // Both part-of-speech lists at item 0, their gender lists refilled.
  void FillPartOfSpeech();
  void SelectPartOfSpeech(EntrySide side, int index);
  void SelectGender(EntrySide side, int index);
  void SelectModel(int index);
  const Side& GetSide(EntrySide side) const { return sides_[static_cast<std::size_t>(side)]; }
  // The word class of a side's part of speech (kNoWordClass without one).
  std::uint8_t WordClass(EntrySide side) const;
  // The code of the selected gender row, else the word class's default code.
  std::string SelectedCode(EntrySide side) const;
  // The model code of the selected model row, empty without one.
  std::string SelectedModel() const;

  // Add mode: the word given (then read-only) or empty, no translation, the
  // lists refilled, the profiles ticked as selected.
  void BeginAdd(int pair, std::u16string_view word);
  // Edit mode: the entry's headword (read-only), the meaning's text, codes
  // and profiles shown. False when the meaning is not there.
  bool BeginEdit(int pair, int entry, int meaning, int subrecord);
  // The dialog may be confirmed: both texts are there.
  bool CanConfirm() const { return !Word.empty() && !Translation.empty(); }
  // Adds the translation; the entry's line (-1 when it could not be added).
  int CommitAdd();
  // Stores the edited meaning; whether it was stored.
  bool CommitEdit();

  bool ModelsVisible = EditionShowsInflectionModels();
  std::vector<TSlowoOdmianaInfo> Models;
  int Model = -1;
  std::u16string Word;
  std::u16string Translation;
  bool WordReadOnly = false;
  bool IncludeInflections = false;
  std::vector<std::u16string> ProfileNames;
  std::vector<bool> ProfileTicks;

 private:
  void FillGenders(EntrySide side);
  void FillInflectionModels();
  void FillProfiles();
  // Selects the part of speech of a code's class and the gender row with
  // the code (the first rows when none matches).
  void ShowCode(EntrySide side, const std::string& code);

  int direction_ = 0;
  int source_ = 0;
  int target_ = 0;
  TPodZestawSlownikow* subset_ = nullptr;
  std::array<Side, 2> sides_;
  int editEntry_ = -1;
  int editMeaning_ = -1;
  int editSubrecord_ = -1;
};

}  // namespace vrk
