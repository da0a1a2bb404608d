// TfrmSlownikiUzytkownika: the user dictionaries of a pair (file and folder,
// description, number of entries, the active mark), with the commands to
// create, open, change and delete them and to choose the active one. Modal;
// the main window opens it for the current pair. The rows and commands are
// the model's (translator/model/user_dictionary_list_model.h); the file and
// description dialog is found by name. GUI thread only.
#pragma once

#include <QDialog>
#include <functional>
#include <string_view>

#include "translator/model/user_dictionary_list_model.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vrk {

class TfrmSlownikiUzytkownika final : public QDialog {
  Q_OBJECT

 public:
  using WindowFinder = std::function<QObject*(std::string_view name)>;

  explicit TfrmSlownikiUzytkownika(WindowFinder findWindow = {});

  // Switches to the pair and shows the window modally.
  void ShowForDirection(int pair);
  void SetDirection(int pair);
  // The add dialog in a mode; whether the list changed.
  bool RunAddDialog(AddDictionaryMode mode);

  UserDictionaryListModel& Model() { return model_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyTexts();
  void Refill(int select);
  void UpdateButtons();
  void ArrangeColumns();
  int SelectedRow() const;
  int SelectedCount() const;
  void DeleteSelected();

  UserDictionaryListModel model_;
  WindowFinder findWindow_;
  QLabel* lblSlownik_ = nullptr;
  QComboBox* cmbDirection_ = nullptr;
  QTreeWidget* lsvSlowniki_ = nullptr;
  QPushButton* btnDodaj_ = nullptr;
  QPushButton* btnOtworz_ = nullptr;
  QPushButton* btnEdytuj_ = nullptr;
  QPushButton* btnUsun_ = nullptr;
  QPushButton* btnUstawBiezacy_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
};

}  // namespace vrk
