// TfrmSlownikiUzytkownikaDodaj: asks for the file and the description of a
// user dictionary: a new one (its file need not exist), an existing file to
// open, or the selected one to change. Modal; the "..." button browses with
// the open dialog (open mode) or the save dialog (the others). GUI thread
// only.
#pragma once

#include <QDialog>
#include <string>

#include "shared-ui/trans_data_module.h"
#include "translator/model/user_dictionary_list_model.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vrk {

class TfrmSlownikiUzytkownikaDodaj final : public QDialog {
  Q_OBJECT

 public:
  TfrmSlownikiUzytkownikaDodaj();

  // Shows the dialog in a mode over a location and description; true when
  // confirmed, the two then holding what the user entered.
  bool Run(AddDictionaryMode mode, std::u16string& location, std::u16string& description);

  TransFileDialog dlgOtworz;
  TransFileDialog dlgZapisz;

 private:
  void ApplyTexts();
  void Browse();
  void UpdateButton();

  AddDictionaryMode mode_ = AddDictionaryMode::New;
  QLabel* lblLokalizacja_ = nullptr;
  QLineEdit* edtLokalizacja_ = nullptr;
  QPushButton* btnPrzegladaj_ = nullptr;
  QLabel* lblOpis_ = nullptr;
  QLineEdit* edtOpis_ = nullptr;
  QPushButton* btnDodaj_ = nullptr;
  QPushButton* btnAnuluj_ = nullptr;
};

}  // namespace vrk
