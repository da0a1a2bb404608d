// TfrmSUDodaj: the modal dialog that adds one translation to the user
// dictionary of a direction, or edits one of its meanings, over the model of
// translator/model/user_entry_dialog_model.h. It shows the word and its
// translation, the part of speech and gender (or aspect, or verb kind) of
// both sides, the Polish inflection model with example words and the
// include-inflections box (editions above 14), and the text profiles of the
// translation. The model decides what the lists offer; this window shows
// them and forwards the choices. GUI thread only.
#pragma once

#include <QDialog>
#include <string>

#include "translator/model/user_entry_dialog_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vrk {

class TfrmSUDodaj final : public QDialog {
  Q_OBJECT

 public:
  TfrmSUDodaj();

  // Adds a translation of `word` (typed by the user when empty); the
  // entry's line in the user dictionary, -1 when cancelled.
  int AddEntry(int pair, std::u16string_view word);
  // Edits a meaning of an entry; whether it was confirmed and stored.
  bool EditMeaning(int pair, int entry, int meaning, int subrecord);

  UserEntryDialogModel& Model() { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplySettings();
  void ApplyTexts();
  void ApplyDirection();
  // The widgets from the model.
  void ShowLists();
  void ShowGenders(EntrySide side);
  void ShowModels();
  void ShowProfiles();
  void UpdateButton();
  void ArrangeProfileColumns();

  UserEntryDialogModel model_;
  int shownDirection_ = 0;
  QLabel* lblWyraz_ = nullptr;
  QLineEdit* edtWyraz_ = nullptr;
  QLabel* lblTlumaczenie_ = nullptr;
  QLineEdit* edtTlumaczenie_ = nullptr;
  QLabel* lblCzescMowyWyraz_ = nullptr;
  QComboBox* cmbCzescMowyWyraz_ = nullptr;
  QLabel* lblCzescMowyTlum_ = nullptr;
  QComboBox* cmbCzescMowyTlum_ = nullptr;
  QLabel* lblRodzajWyraz_ = nullptr;
  QComboBox* cmbRodzajWyraz_ = nullptr;
  QLabel* lblRodzajTlum_ = nullptr;
  QComboBox* cmbRodzajTlum_ = nullptr;
  QCheckBox* chbUwzgledniajFormy_ = nullptr;
  QLabel* lblOdmianaTlum_ = nullptr;
  QComboBox* cmbOdmianaTlum_ = nullptr;
  QLabel* lblProfile_ = nullptr;
  QListWidget* lsbProfile_ = nullptr;
  QPushButton* btnDodaj_ = nullptr;
  QPushButton* btnAnuluj_ = nullptr;
};

}  // namespace vrk
