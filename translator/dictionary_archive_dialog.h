// TfrmSlownikiArchiwizacja: saves the user's own files of the edition's
// pair into a dictionary archive (".asu") or restores them from one, each
// file with a check box. The collection, the format and the restore are
// translator/model/dictionary_archive.h; this window asks for the archive
// file, lists the files and asks before a file is replaced. Modal, on top.
// GUI thread only.
#pragma once

#include <QDialog>

#include "shared-ui/trans_data_module.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vrk {

class TZainstalowaneSlowniki;

class TfrmSlownikiArchiwizacja final : public QDialog {
  Q_OBJECT

 public:
  // The two modes of Execute.
  static constexpr int kRestore = 0;
  static constexpr int kSave = 1;

  TfrmSlownikiArchiwizacja();

  // Runs a save (1) or a restore (0): false when cancelled or refused.
  bool Execute(int mode);

  TransFileDialog dlgOtworz;
  TransFileDialog dlgZapisz;

 private:
  void ApplyTexts();
  // Lists the items, all checked, and shows the window; the checks go back
  // into the items on OK.
  bool ChooseItems(TZainstalowaneSlowniki& files);

  QLabel* lblInfo_ = nullptr;
  QListWidget* lsbSlowniki_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnAnuluj_ = nullptr;
};

}  // namespace vrk
