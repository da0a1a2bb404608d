// TfrmSUEksportImport: the modal dialog that writes the user dictionary of a
// direction to a text file or reads such a file into it, with the two
// separators to choose and a preview of the first 21 lines (export: the
// lines as written; import: the headwords and translations a file would
// add, the dictionary left as it is). The lines and files are the model's
// (translator/model/user_dictionary_export.h); the file dialogs are the
// program's common ones (TdmTrans). GUI thread only.
#pragma once

#include <QDialog>

#include "translator/model/user_dictionary_export.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

namespace vrk {

class TdmTrans;
class TTransSlownikGlowny;

class TfrmSUEksportImport final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSUEksportImport(TdmTrans* dialogs);

  void ShowExport(TTransSlownikGlowny& dictionary);
  void ShowImport(TTransSlownikGlowny& dictionary);

  // The separators the buttons and edits choose now.
  ExportSeparatorChoice Choice() const;

 private:
  void ApplyTexts();
  void ShowMode(bool import);
  void Preview();
  void Run();
  // Asks for the file to import and reads its lines; false when cancelled
  // or unreadable (then the user is told).
  bool ReadLines(std::vector<std::u16string>& lines);

  TdmTrans* dialogs_;
  TTransSlownikGlowny* dictionary_ = nullptr;
  bool import_ = false;
  QGroupBox* gbxHasla_ = nullptr;
  QRadioButton* rdbHaslaTabulator_ = nullptr;
  QRadioButton* rdbHaslaZnak_ = nullptr;
  QLineEdit* edtHaslaZnak_ = nullptr;
  QGroupBox* gbxZnaczenia_ = nullptr;
  QRadioButton* rdbZnaczeniaSrednik_ = nullptr;
  QRadioButton* rdbZnaczeniaPrzecinek_ = nullptr;
  QRadioButton* rdbZnaczeniaTabulator_ = nullptr;
  QRadioButton* rdbZnaczeniaZnak_ = nullptr;
  QLineEdit* edtZnaczeniaZnak_ = nullptr;
  QLabel* lblPodglad_ = nullptr;
  QStackedWidget* pnlPodglad_ = nullptr;
  QPlainTextEdit* memPodglad_ = nullptr;
  QTreeWidget* lsvPodglad_ = nullptr;
  QPushButton* btnPodglad_ = nullptr;
  QPushButton* btnEksportImport_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};

}  // namespace vrk
