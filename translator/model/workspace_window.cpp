/*
 * Moves a window's state to and from workspace files in two ways: at the user's command, with
 * dialogs and messages, and silently for temporary documents, where the return value is the sole
 * report. Opening reads the whole file before it switches the pair and hands the contents over.
 * Restoring sets the pair and layout first and keeps them even when the text cannot be read.
 */
#include "workspace_window.h"

#include <filesystem>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/file_helpers.h"

namespace vrk {

bool OpenWorkspace(WorkspaceWindow& window) {
  if (!window.CloseDocuments()) return false;
  const std::optional<std::string> file = window.AskWorkspaceToOpen();
  if (!file) return false;
  const WorkspaceReadResult header = ReadWorkspaceHeader(*file);
  if (header.status != WorkspaceReadStatus::Read) {
    window.ShowMessage(kTextErrorOpeningFile);
    return false;
  }
  // Compared before the body is parsed, so a file of another edition gets its own message even if
  // its blocks would not decode here.
  if (header.header.Edition != EditionNumber()) {
    window.ShowMessage(kTextWorkspaceOtherEdition);
    return false;
  }
  // The whole file is read and checked before the window changes at all.
  WorkspaceReadResult read = ReadWorkspaceFile(*file);
  // A sound file whose pair the window does not offer is refused like a damaged one; restoring is
  // more lenient and keeps the present pair.
  if (read.status != WorkspaceReadStatus::Read || !window.OffersPair(read.header.Pair)) {
    window.ShowMessage(kTextErrorOpeningFile);
    return false;
  }
  window.SwitchToPair(read.header.Pair);
  ApplyWorkspace(window.Workspace(), std::move(read.contents));
  window.MarkPanesUnmodified();
  window.RedrawPaneCaptions();
  return true;
}

bool SaveWorkspace(WorkspaceWindow& window) {
  const std::optional<std::string> file = window.AskWorkspaceToSave();
  if (!file) return false;
  if (!WriteWorkspace(window.Workspace(), *file, window.Pair())) {
    window.ShowMessage(kTextErrorSavingFile);
    return false;
  }
  window.MarkPanesUnmodified();
  window.RedrawPaneCaptions();
  return true;
}

bool StoreToTemporaryItem(WorkspaceWindow& window, TPlikTymczasowyItem& item, const std::string& folder) {
  const TObszarRoboczy workspace = window.Workspace();
  if (!workspace.SourceEditor || !workspace.TranslationEditor) return false;
  if (workspace.SourceEditor->TextLength() == 0 && workspace.TranslationEditor->TextLength() == 0) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A folder that already exists is no error to create_directories, so this stops on real failures
  // alone.
  if (error) return false;
  std::string prefix = folder;
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  // The work is done on a copy, and the caller's item is replaced in the last step, so a failed
  // write leaves it as it was.
  TPlikTymczasowyItem stored = item;
  stored.Direction = static_cast<std::uint8_t>(window.Pair());
  stored.TempFileName = UniqueFileName(prefix, kTemporaryWorkspaceStem, kWorkspaceExtension, true, false);
  if (!WriteWorkspace(workspace, stored.TempFileName, window.Pair())) return false;
  window.GetLayout(stored);
  item = std::move(stored);
  return true;
}

bool RestoreFromTemporaryItem(WorkspaceWindow& window, const TPlikTymczasowyItem& item) {
  if (window.OffersPair(item.Direction)) window.SwitchToPair(item.Direction);
  window.ApplyLayout(item);
  std::error_code error;
  if (item.TempFileName.empty() || !std::filesystem::is_regular_file(item.TempFileName, error)) return false;
  return ReadWorkspaceBody(window.Workspace(), item.TempFileName);
}

}  // namespace vrk
