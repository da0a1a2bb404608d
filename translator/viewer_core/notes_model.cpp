/*
 * Keeps a list of headwords and a selected row in step with the notes dictionary of one language
 * pair. Choosing a pair loads the dictionaries, borrows the notes dictionary and copies its
 * headwords; after that, edits go to the dictionary by headword and the copied list is adjusted or
 * refilled to match. Without a notes dictionary the list is empty, reads give empty text and
 * changes do nothing.
 */
#include "notes_model.h"

#include <algorithm>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/small_dictionaries.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "viewer_model.h"

namespace vrk {

TTransSlownikNotatek* NotesModel::Notes() const { return notes_; }

bool NotesModel::SetPair(int pair) {
  // Pair 0 means no pair chosen yet, and the upper limit keeps the cast to one byte below from
  // changing the number.
  if (pair == pair_ || !InRange(pair, 1, 255)) return false;
  int source = -1;
  int target = -1;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  // Up to here no member has changed, so a refused pair leaves the old one fully in place.
  if (!InRange(source, 0, kLanguageCount - 1) || !InRange(target, 0, kLanguageCount - 1)) return false;
  pair_ = pair;
  source_ = source;
  target_ = target;
  // The load comes before the subset is asked for, because the notes pointer is taken from that
  // subset.
  Settings().LoadDictionaries(source_, target_, false, false);
  TPodZestawSlownikow* subset = DictionarySets().GetSubset(source_, target_, kSubsetKeyStandAloneViewer);
  // Borrowed pointer: the subset remains the owner.
  notes_ = subset != nullptr ? subset->Notes.get() : nullptr;
  FillList();
  return true;
}

void NotesModel::FillList() {
  Headwords.clear();
  if (TTransSlownikNotatek* notes = Notes())
    for (int i = 0; i < notes->Count(); ++i) Headwords.push_back(notes->GetHeadword(i));
  Selected = Headwords.empty() ? -1 : 0;
}

void NotesModel::Select(int row) { Selected = InRange(row, 0, static_cast<int>(Headwords.size()) - 1) ? row : -1; }

std::string NotesModel::SelectedHeadword() const {
  return HasSelection() ? Headwords[static_cast<std::size_t>(Selected)] : std::string();
}

std::string NotesModel::SelectedNote() const { return HasSelection() ? GetNote(SelectedHeadword()) : std::string(); }

std::string NotesModel::GetNote(std::string_view headword) const {
  return Notes() != nullptr ? Notes()->GetNoteForWord(headword) : std::string();
}

void NotesModel::ReplaceSelectedNote(std::string_view note) {
  if (HasSelection() && Notes() != nullptr) Notes()->ReplaceNote(SelectedHeadword(), note);
}

void NotesModel::DeleteSelected() {
  if (!HasSelection() || Notes() == nullptr) return;
  // Example: with three rows and row 2 selected, two rows remain after the erase and min(2, 1)
  // selects row 1.
  const int row = Selected;
  // The dictionary goes first, since the headword is read from the row that is erased next.
  Notes()->DeleteNote(SelectedHeadword());
  Headwords.erase(Headwords.begin() + row);
  Selected = Headwords.empty() ? -1 : std::min(row, static_cast<int>(Headwords.size()) - 1);
}

void NotesModel::DeleteAll() {
  // Deletes by headword from the copied list, so entries shifting inside the dictionary cannot
  // make the loop skip one.
  if (Notes() != nullptr)
    for (const std::string& headword : Headwords) Notes()->DeleteNote(headword);
  Headwords.clear();
  Selected = -1;
}

int NotesModel::AddNote(std::string_view headword) {
  if (Notes() == nullptr) return -1;
  int line = 0;
  // An existing note is left untouched; only a new one needs the list refilled, which also resets
  // the selection to the first row.
  if (!Notes()->FindWord(headword, line)) {
    Notes()->SetNote(headword, "");
    FillList();
  }
  // The row is searched for because the dictionary decides where a new headword stands.
  const auto it = std::find(Headwords.begin(), Headwords.end(), headword);
  Select(it == Headwords.end() ? -1 : static_cast<int>(it - Headwords.begin()));
  return Selected;
}

bool NotesModel::Unreadable() const {
  if (pair_ == 0) return false;
  const TZestawSlownikow& set = DictionarySets().GetSet(source_, target_);
  return set.IsUnreadableFile(set.NotesList);
}

std::u16string NotesModel::UnreadableMessage() const {
  if (!Unreadable()) return {};
  const TZestawSlownikow& set = DictionarySets().GetSet(source_, target_);
  const int ui = Settings().JezykInterfejsu;
  return GetInterfaceTextW(ui, 130, false) + u"\n" + Utf8ToUtf16(set.NotesList.FileName);
}

}  // namespace vrk
