// TfrmSlowaNietlumaczone: the do-not-translate words of a pair, which
// translation leaves as they are, each optionally without regard to case
// and optionally covering inflected forms. Not modal; the main window opens
// it for the current pair. The list and its changes are the model's
// (translator/model/user_dictionary_list_model.h). GUI thread only.
#pragma once

#include <QWidget>

#include "translator/model/user_dictionary_list_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vrk {

class TfrmSlowaNietlumaczone final : public QWidget {
  Q_OBJECT

 public:
  TfrmSlowaNietlumaczone();

  // Switches to the pair, refills the list, shows the window with the word
  // edit empty and focused.
  void ShowForDirection(int pair);
  void SetDirection(int pair);

  DoNotTranslateModel& Model() { return model_; }

 private:
  void ApplyTexts();
  void Refill();
  void UpdateButtons();
  void AddWord();
  void DeleteWord();

  DoNotTranslateModel model_;
  QLabel* lblSlownik_ = nullptr;
  QComboBox* cmbDirection_ = nullptr;
  QLineEdit* edtSlowo_ = nullptr;
  QCheckBox* chbIngorujWielkosc_ = nullptr;
  QCheckBox* chbUwzgledniajFormy_ = nullptr;
  QPushButton* btnDodaj_ = nullptr;
  QPushButton* btnUsun_ = nullptr;
  QListWidget* lsbNieTlum_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};

}  // namespace vrk
