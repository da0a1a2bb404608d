// The translation window's workspace commands: open and save a workspace
// file, and store and restore a window's workspace as a temporary document
// across restarts of the program. They work on a small interface of the
// window, which the window implements; its dialogs and message boxes stay
// the window's. A failure never leaves a pane half loaded.
#pragma once

#include <optional>
#include <string>

#include "engine/foundations/settings_collections.h"
#include "workspace_file.h"

namespace vrk {

// Interface texts the commands show.
inline constexpr int kTextWorkspaceOtherEdition = 144;  // "Can't open file. The file was created by ..."
inline constexpr int kTextErrorOpeningFile = 130;       // "An error occured while opening file"
inline constexpr int kTextErrorSavingFile = 131;        // "An error occured while saving file"

// What the workspace commands need of a translation window.
class WorkspaceWindow {
 public:
  virtual ~WorkspaceWindow() = default;
  // The window's bookkeeping object over its two maps and two panes.
  virtual TObszarRoboczy Workspace() = 0;
  virtual int Pair() const = 0;
  // Whether the window can work in the pair (the settings offer it).
  virtual bool OffersPair(int pair) const = 0;
  // Switches the window to a pair as after any change of pair: language
  // flags, labels, fonts and the source-dictionary pane's caption.
  virtual void SwitchToPair(int pair) = 0;
  virtual void MarkPanesUnmodified() = 0;
  virtual void RedrawPaneCaptions() = 0;
  // Closes both documents, asking to save each modified one; false when the
  // user cancelled.
  virtual bool CloseDocuments() = 0;
  // The workspace open and save dialogs (the save dialog asks before
  // overwriting); nothing when cancelled.
  virtual std::optional<std::string> AskWorkspaceToOpen() = 0;
  virtual std::optional<std::string> AskWorkspaceToSave() = 0;
  // Shows an interface text in the question dialog with an OK button.
  virtual void ShowMessage(int textNumber) = 0;
  // The window's layout values, as a temporary document keeps them.
  virtual void GetLayout(TPlikTymczasowyItem& item) const = 0;
  virtual void ApplyLayout(const TPlikTymczasowyItem& item) = 0;
};

// Open workspace: closes both documents (cancelling stops), asks for the
// file, and loads it when the running edition wrote it: the window takes the
// stored pair, both panes and both maps, and the panes count as unmodified.
// A file of another edition shows text 144 and loads nothing; a file that
// cannot be read or is damaged shows text 130 and loads nothing. True when a
// workspace was loaded.
bool OpenWorkspace(WorkspaceWindow& window);

// Save workspace: asks for the file and writes it with the window's pair;
// the panes then count as unmodified. A failure shows text 131 and leaves
// the panes' state alone. True when written.
bool SaveWorkspace(WorkspaceWindow& window);

// Stores the window for the next run: nothing (false) when both panes are
// empty; otherwise the workspace goes to a new file "tmp.ort", "tmp1.ort", ...
// in the folder (made when missing), and the item gets the file, the pair
// and the window's layout. False on any failure, and the item is then
// unchanged.
bool StoreToTemporaryItem(WorkspaceWindow& window, TPlikTymczasowyItem& item, const std::string& folder);

// Restores a stored window: takes the item's pair (when the window offers
// it) and layout, then, when the item's file exists, reads the workspace
// body from it (its header is not checked). True when the body was read;
// false when the file is missing, unreadable or damaged, and the panes are
// then unchanged.
bool RestoreFromTemporaryItem(WorkspaceWindow& window, const TPlikTymczasowyItem& item);

}  // namespace vrk
