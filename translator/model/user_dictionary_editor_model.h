// The user-dictionary editor's model (the window TfrmSU): the current user
// dictionary of one direction, its headwords and the meanings of the
// selected headword, and the editor's commands on them.
//
// The dictionary is the user dictionary (kind 2) of the pair's subset 3.
// Every change of it fires its change event, which saves the user files,
// tells the other programs and re-pages the viewer, whose handler refreshes
// the editor (Refresh); the commands here keep the rows right whether or not
// that refresh came. The window shows `Headwords` and `Meanings` and their
// selections and forwards the user's input. UI thread only.
#pragma once

#include <string>
#include <vector>

namespace vrk {

class TPodZestawSlownikow;
class TTransSlownikGlowny;

// Interface texts of the editor.
inline constexpr int kTextWordsAdded = 115;
inline constexpr int kTextTextLeftOver = 116;

// One row of the meaning list: the part of speech and the translation, the
// sub-record and meaning it shows, and the names of the profiles in which it
// applies.
struct EditorMeaningRow {
  std::u16string PartOfSpeech;
  std::u16string Text;
  int Subrecord = 0;
  int Meaning = 0;
  std::u16string Profiles;
};

class UserDictionaryEditorModel {
 public:
  // The direction (a pair number; 0 until first set). Nothing when
  // unchanged; else the pair's dictionaries are loaded, subset 3 taken and
  // the rows refreshed. False when unchanged.
  bool SetDirection(int pair);
  int Direction() const { return direction_; }
  int SourceLanguage() const { return source_; }
  int TargetLanguage() const { return target_; }
  // The user dictionary of the direction; null before one is set.
  TTransSlownikGlowny* Dictionary() const;

  // Rebuilds the headword rows, keeping the selected row when it is still
  // there (else row 0), and the meaning rows (only with a direction).
  void Refresh();
  // Every headword of the dictionary, in dictionary order.
  void WyswietlSlowa();
  // The meaning rows of the selected headword.
  void WyswietlZnaczenia();

  void SelectHeadword(int row);
  void SelectMeaning(int row);
  bool HasHeadword() const { return SelectedHeadword >= 0 && SelectedHeadword < static_cast<int>(Headwords.size()); }
  bool HasMeaning() const { return SelectedMeaning >= 0 && SelectedMeaning < static_cast<int>(Meanings.size()); }
  // The selected headword's text; empty without one.
  std::u16string SelectedHeadwordText() const;
  // The profile text of the selected meaning row; empty without one.
  std::u16string SelectedProfiles() const;

  // After the entry dialog added an entry at line `index` (>= 0): the row
  // inserted when the list is shorter than the dictionary, then selected.
  void Added(int index);
  // Deletes the selected headword; the previous row (row 0 for the first) is
  // selected. False without a selection.
  bool DeleteSelected();
  // Moves the selected entry under a new headword (trimmed; an empty or
  // unchanged text is ignored), merging into an entry already there; its
  // row is selected. False when nothing changed.
  bool Rename(std::u16string_view newHeadword);
  // Deletes the selected meaning; a headword left without sub-records is
  // deleted as by DeleteSelected. False without a selection.
  bool DeleteSelectedMeaning();
  // Adds the definitions of a quick-mode text ("word+letter+translation",
  // separated by ";" or line breaks); `text` keeps what was not understood.
  // Tells the user the count (text 115, with 116 when text is left); returns
  // the count.
  int QuickAdd(std::u16string& text, int interfaceLanguage);

  std::vector<std::u16string> Headwords;
  int SelectedHeadword = -1;
  std::vector<EditorMeaningRow> Meanings;
  int SelectedMeaning = -1;
  bool QuickMode = false;

 private:
  int direction_ = 0;
  int source_ = 0;
  int target_ = 0;
  TPodZestawSlownikow* subset_ = nullptr;
};

// Replaces the first "%d" (or "%s") of a text with a value.
std::u16string FormatText(std::u16string_view text, std::u16string_view value);

}  // namespace vrk
