// The Find dialog TfrmZnajdz and the Replace dialog TfrmZamien: single
// non-modal windows of the program that always work on the active editor of
// the translation window that hooked them last. A dialog searches nothing
// itself: its buttons call the window's callback with an action, and the
// window reports back through SetBusy and the progress bar.
//
// Find next is enabled only while the find text is not empty and the dialog
// is not busy; Replace and Replace all follow it. Cancel closes the dialog
// unless it is busy, when it asks the window to stop instead. Captions come
// from the interface texts and follow the interface language. GUI thread
// only.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "translator/model/text_search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QGridLayout;

namespace vrk {

// The actions a dialog asks of the window.
inline constexpr int kSearchFindNext = 0;
inline constexpr int kSearchReplace = 1;
inline constexpr int kSearchReplaceAll = 2;
inline constexpr int kSearchStop = 3;

// What the two dialogs share: the find text, the three options, Find next
// and Cancel, the callback and the busy flag.
class SearchDialog : public QDialog {
  Q_OBJECT

 public:
  using Callback = std::function<void(int action)>;

  void SetCallback(Callback callback) { callback_ = std::move(callback); }
  // The language of the searched pane: the edits take the settings' editor
  // font with the language's character set.
  void SetLanguage(int language);
  int Language() const { return language_; }

  std::u16string FindText() const;
  void SetFindText(std::u16string_view text);
  SearchOptions Options() const;

  // Searching (Find) or replacing (Replace): Cancel then stops the window.
  void SetBusy(bool busy);
  bool Busy() const { return busy_; }

  // The captions in the interface language and the interface font.
  virtual void ApplyTexts();

  QLineEdit* edtZnajdz = nullptr;
  QCheckBox* chbTylkoCaleWyrazy = nullptr;
  QCheckBox* chbUwzgledniajWielkoscLiter = nullptr;
  QCheckBox* WholeTextBox() const { return wholeText_; }
  QPushButton* btnZnajdzNastepny = nullptr;
  QPushButton* btnAnuluj = nullptr;

 protected:
  // `wholeTextName`: the object name of the whole-text check box.
  SearchDialog(const char* objectName, const char* wholeTextName, int titleText, QWidget* parent);
  void Call(int action);
  virtual void UpdateButtons();
  virtual void Closed() {}
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

  QGridLayout* grid_ = nullptr;
  QLabel* findLabel_ = nullptr;

 private:
  void CancelClicked();

  Callback callback_;
  QCheckBox* wholeText_ = nullptr;
  int titleText_ = 0;
  int language_ = 0;
  bool busy_ = false;
};

// Find.
class TfrmZnajdz final : public SearchDialog {
  Q_OBJECT

 public:
  explicit TfrmZnajdz(QWidget* parent = nullptr);
  QCheckBox* chbSzukajWCalymDokumencie() const { return WholeTextBox(); }
};

// Replace.
class TfrmZamien final : public SearchDialog {
  Q_OBJECT

 public:
  explicit TfrmZamien(QWidget* parent = nullptr);
  QCheckBox* chbWCalymDokumencie() const { return WholeTextBox(); }

  std::u16string ReplaceText() const;
  void ApplyTexts() override;
  // Replace all's progress.
  void SetProgress(int maximum, int position);

  QLineEdit* edtZamien = nullptr;
  QPushButton* btnZamien = nullptr;
  QPushButton* btnZamienWszystko = nullptr;
  QProgressBar* prbPostep = nullptr;

 protected:
  void UpdateButtons() override;
  void Closed() override;

 private:
  QLabel* replaceLabel_ = nullptr;
};

}  // namespace vrk
