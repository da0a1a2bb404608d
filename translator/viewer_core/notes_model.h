// The notes dialog (TfrmNotatki) without its window: the user's notes on the
// headwords of one pair, one note a headword, kept in the notes dictionary of
// the pair's subset under the stand-alone viewer's key (so the viewer and the
// dialog see the same notes). Every change is stored in the dictionary at
// once; writing the file is the dictionary sets' work when the settings are
// saved, and a notes file that could not be read is never written over.
// UI thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

class TTransSlownikNotatek;

// The headwords with notes, the selected one and its note.
class NotesModel {
 public:
  // Switches to a pair: its dictionaries loaded, its subset taken and the
  // list filled. False (nothing done) for the current pair or a pair that
  // is none.
  bool SetPair(int pair);
  int Pair() const { return pair_; }
  int SourceLanguage() const { return source_; }
  int TargetLanguage() const { return target_; }

  // The list refilled with every headword that has a note (engine text, in
  // the dictionary's order); the first row selected when there is one.
  void FillList();
  // Selects a row (-1: none).
  void Select(int row);
  bool HasSelection() const { return Selected >= 0 && Selected < static_cast<int>(Headwords.size()); }
  std::string SelectedHeadword() const;
  std::string SelectedNote() const;
  // The note of the selected headword replaced (the memo's every change).
  void ReplaceSelectedNote(std::string_view note);
  // Deletes the selected note: the same row, or the last one, selected after.
  void DeleteSelected();
  void DeleteAll();
  // The headword's note, made empty when it has none, selected; its row.
  int AddNote(std::string_view headword);
  // The note of a headword ('' when none).
  std::string GetNote(std::string_view headword) const;

  // The notes file of the pair was there but could not be read: the list
  // stays empty and the file is kept as it is. The message says so (text
  // 130 and the file's name, in the interface language).
  bool Unreadable() const;
  std::u16string UnreadableMessage() const;

  std::vector<std::string> Headwords;
  int Selected = -1;

 private:
  TTransSlownikNotatek* Notes() const;

  int pair_ = 0;
  int source_ = 0;
  int target_ = 0;
  TTransSlownikNotatek* notes_ = nullptr;
};

}  // namespace vrk
