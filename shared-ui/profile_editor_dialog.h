// TfrmDodajProfil: the text-kind profile editor. It adds a user profile or
// modifies one: a name and the profiles it contains, checked in a list of
// every profile. OK ("&Add") is enabled only while the name is not empty;
// what it does to the settings' profiles is profile_editing.h. Made once per
// program and kept until exit; GUI thread only.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace vrk {

class LetterLineEdit;

class TfrmDodajProfil final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmDodajProfil(QWidget* parent = nullptr);

  // Modal results, as the callers compare them.
  static constexpr int kResultOk = 1;
  static constexpr int kResultCancel = 2;

  // A new profile: the name cleared, no profile checked. The modal result.
  int AddProfile();
  // The profile at the index: its name, the profiles it contains checked.
  // kResultCancel at once for an index outside the list.
  int EditProfile(int index);
  // Texts and font in the interface language.
  void ApplyTexts();

  LetterLineEdit* edtProfilNazwa = nullptr;
  QListWidget* lsbProfile = nullptr;
  QLabel* lblProfilNazwa = nullptr;
  QLabel* lblProfilObejmuje = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnAnuluj = nullptr;

 private:
  void FillList(const std::vector<bool>& checks);
  std::vector<int> CheckedPositions() const;
  int Run();
};

}  // namespace vrk
