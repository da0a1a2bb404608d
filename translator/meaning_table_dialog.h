// TfrmTlumaczTabela: the table of meanings of an utterance (working mode
// 1). Each word of the utterance (nested utterances after their word) has a
// column: its header is the word, the rows below it the texts of its
// alternatives. A waiting run fills it; the user picks an alternative by a
// double click, types an own translation into a cell (a text another row of
// the column holds picks that row instead), reorders the words by moving a
// header section, adds a user-dictionary entry, then goes on (Continue) or
// ends the run (Finish).
//
// The header is the fixed row; every cell below it is an alternative that
// may be picked or edited. Window bounds are kept in the settings. It
// answers the thread that filled it and forgets it when the run's dialogs
// are hidden; its word operations change the utterance while the run waits
// (see translator_thread.h). GUI thread only.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vrk {

class TTranslatorThread;

class TfrmTlumaczTabela final : public QDialog {
  Q_OBJECT

 public:
  TfrmTlumaczTabela();

  // The user-dictionary entry of a word of a pair: the translation entered,
  // none when cancelled.
  using AddEntryCall = std::function<std::optional<std::u16string>(int pair, const std::u16string& word)>;
  void SetAddEntry(AddEntryCall call) { addEntry_ = std::move(call); }

  void SetPair(int pair);
  // Shows the run's current utterance in the table, columns fitted, in front.
  void Fill(TTranslatorThread& thread);
  // Fills the table again from the utterance (fitting the columns or not).
  void RefreshMeaningTable(bool fitColumns);
  void Release();

  // The cell (column, row below the header) double-clicked.
  void CellDoubleClicked(int column, int row);
  // A cell's text changed by the user's edit.
  void CellEdited(int column, int row, const std::u16string& text);
  // The header section of a word moved from one column to another.
  void ColumnMoved(int from, int to);

  QTableWidget* sgrZnaczenia = nullptr;
  QPushButton* btnZnaczeniaDodaj = nullptr;
  QPushButton* btnZnaczeniaKontynuuj = nullptr;
  QPushButton* btnZnaczeniaKoniec = nullptr;

 private:
  void ApplyTexts();
  void ApplyFonts();
  void LoadBounds();
  void StoreBounds();
  void FitColumns();
  void Add();

  AddEntryCall addEntry_;
  TTranslatorThread* thread_ = nullptr;
  int pair_ = 0;
  int sourceLanguage_ = 1;
  int targetLanguage_ = 0;
  bool filling_ = false;
};

}  // namespace vrk
