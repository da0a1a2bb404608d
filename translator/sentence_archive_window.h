// TfrmArchiwumZdan, the window that browses, searches and edits a pair's
// sentence memory (not modal, on top), and TfrmArchiwumZdanDodaj, the modal
// dialog that adds a sentence, adds a translation to a stored sentence or
// changes one translation. The sentence list shows one page of the memory
// (translator/model/sentence_archive_paging.h) with a scroll bar of its own.
// GUI thread only; the memory's change events from a worker are queued to
// the GUI thread.
#pragma once

#include <QDialog>
#include <QWidget>
#include <string>

#include "translator/model/sentence_archive_paging.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;

namespace vrk {

class LetterLineEdit;
class TPodZestawSlownikow;
class TTransSlownikZdan;

class TfrmArchiwumZdanDodaj final : public QDialog {
  Q_OBJECT

 public:
  // The modes.
  static constexpr int kAddSentence = 0;
  static constexpr int kAddTranslation = 1;
  static constexpr int kChangeTranslation = 2;

  TfrmArchiwumZdanDodaj();
  // Shows the dialog for the pair in a mode; the modal result.
  int Execute(int pair, std::u16string_view sentence, int mode, std::u16string_view translation);

 private:
  void ApplyTexts();
  void UpdateButton();
  void Store();

  int direction_ = 0;
  int source_ = 0;
  int target_ = 0;
  int mode_ = kAddSentence;
  std::u16string translation_;
  QLabel* lblZdanie_ = nullptr;
  QLabel* lblTlumaczenie_ = nullptr;
  LetterLineEdit* edtZdanie_ = nullptr;
  LetterLineEdit* edtTlumaczenie_ = nullptr;
  QCheckBox* chbDodajDoOdwrotnego_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnAnuluj_ = nullptr;
};

class TfrmArchiwumZdan final : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmArchiwumZdan(TfrmArchiwumZdanDodaj* addDialog = nullptr);
  ~TfrmArchiwumZdan() override;

  void SetAddDialog(TfrmArchiwumZdanDodaj* addDialog) { addDialog_ = addDialog; }
  // Shows the window for the pair with the whole archive from its first line.
  void ShowForDirection(int pair);
  void SetDirection(int pair);

  int Direction() const { return direction_; }
  const SentenceArchivePaging& Paging() const { return paging_; }
  // The memory shown (null before a pair is set).
  TTransSlownikZdan* Memory() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ApplySettings();
  void ApplyTexts();
  void Recount();
  // Shows the page from `first` and selects a row (see SentenceArchivePaging::Fill).
  void Fill(int first, int rowToSelect);
  // Shows the rows of the page as the paging says.
  void ShowPage();
  void ShowTranslations(int line, int rowToSelect);
  void UpdateButtons();
  int PageRows() const;
  void Search();
  void ShowSearchResult(bool show);
  void MemoryChanged(int kind, int index);
  void DeleteSentence();
  void AddSentence();
  void AddTranslation();
  void DeleteTranslation();
  void EditTranslation();
  void WriteSetting(const char* name, int value);
  void SetStatus(const QString& text);
  std::u16string SelectedSentence() const;
  std::u16string SelectedTranslation() const;

  TfrmArchiwumZdanDodaj* addDialog_ = nullptr;
  int direction_ = 0;
  int source_ = 0;
  int target_ = 0;
  TPodZestawSlownikow* subset_ = nullptr;
  SentenceArchivePaging paging_;
  bool showing_ = false;  // the page is being drawn: the list's own signals are quiet
  int shownLine_ = -1;    // the line whose translations are shown
  QLabel* lblKierunek_ = nullptr;
  QComboBox* cmbDirection_ = nullptr;
  QLabel* lblSzukaj_ = nullptr;
  LetterLineEdit* edtSzukaj_ = nullptr;
  QPushButton* btnSzukaj_ = nullptr;
  QCheckBox* chbCaleSlowa_ = nullptr;
  QCheckBox* chbMatchCase_ = nullptr;
  QPushButton* btnPokazWszystkie_ = nullptr;
  QWidget* pnlZdania_ = nullptr;
  QLabel* lblZdania_ = nullptr;
  QListWidget* lsbZdania_ = nullptr;
  QScrollBar* sbZdania_ = nullptr;
  QLabel* lblTlumaczenia_ = nullptr;
  QListWidget* lsbTlumaczenia_ = nullptr;
  QPushButton* btnDodaj_ = nullptr;
  QPushButton* btnUsun_ = nullptr;
  QPushButton* btnDodajTlum_ = nullptr;
  QPushButton* btnUsunTlum_ = nullptr;
  QPushButton* btnEdytujTlum_ = nullptr;
  QCheckBox* chbUzywajArchiwum_ = nullptr;
  QCheckBox* chbTlumaczenieDoArchiwum_ = nullptr;
  QWidget* pnlPodobienstwo_ = nullptr;
  QLabel* lblPodobienstwo_ = nullptr;
  QSpinBox* udPodobienstwo_ = nullptr;
  QLabel* stbStatus_ = nullptr;
  QPushButton* btnZamknij_ = nullptr;
  // The five texts cached at each interface-language change.
  QString countText_, searchingText_, foundText_, notFoundText_, deleteOnlyText_;
};

}  // namespace vrk
