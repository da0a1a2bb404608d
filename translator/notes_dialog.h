// TfrmNotatki, the stand-alone viewer's notes dialog over the Qt-free notes
// (viewer_core/notes_model.h): the headwords that have a note, the selected
// note edited in place (each change stored at once), go to the entry,
// delete one or all. Made once at start-up, shown without being modal and
// always on top; it follows the pair it was last switched to. Its observers
// are registered only in the stand-alone viewer. GUI thread only.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "translator/viewer_core/notes_model.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vrk {

class TfrmNotatki final : public QDialog {
  Q_OBJECT

 public:
  TfrmNotatki();

  // Switches to a pair (nothing when unchanged): fonts of its languages,
  // its notes listed. A notes file that could not be read is said so.
  void SetPair(int pair);
  // SetPair, then shown.
  void ShowForPair(int pair);
  // Opens a headword's note for editing, made empty when it has none.
  void AddNote(const std::string& headword);
  // The note of a headword ('' when none); callers switch the pair first.
  std::string GetNote(const std::string& headword) const { return model_.GetNote(headword); }
  // "Go to entry" shows a headword in the viewer through this.
  void SetGoToEntry(std::function<void(const std::u16string& headword)> goToEntry) {
    goToEntry_ = std::move(goToEntry);
  }
  NotesModel& Model() { return model_; }

 signals:
  // A note was added, changed or deleted (the viewer's list marks follow).
  void notesChanged();

 private:
  void ApplySettings();
  void ApplyTexts();
  void FillList();
  void ListClicked();
  void MemoChanged();
  void DeleteNote();
  void DeleteAllNotes();

  NotesModel model_;
  QListWidget* lsbNotatki_ = nullptr;
  QPlainTextEdit* memNotatki_ = nullptr;
  QPushButton* btnDoHasla_ = nullptr;
  QPushButton* btnUsun_ = nullptr;
  QPushButton* btnUsunWszystkie_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
  std::function<void(const std::u16string&)> goToEntry_;
  bool updating_ = false;  // the dialog fills the memo: nothing is stored
};

}  // namespace vrk
