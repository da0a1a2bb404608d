// TfrmTestyFrekwencja: the developers' view of the unknown-word counter
// (UnknownWordFrequency), which a test build's translations fill: its
// tables, each shown sorted by count, emptied, exported as a report, and
// cleared of the words the pair's dictionaries know by now. The counter
// lives in "freq_<edition>_<kind>.dat" in the data folder between runs.
//
// Made only in a test build, with fixed Polish texts. GUI thread only.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "engine/foundations/word_frequency.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace vrk {

class TransFileDialog;

// The counter of unknown words, from the program's start to its end.
TFrekwencja& UnknownWordFrequency();

class TfrmTestyFrekwencja final : public QDialog {
  Q_OBJECT

 public:
  TfrmTestyFrekwencja();

  // The counter's file.
  static std::string FrequencyFile();
  // The tracking switch from the settings; in a test build the counter
  // emptied and read from its file (none: it stays empty).
  void LoadFrequencyFile();
  // The switch into the settings; in a test build the counter saved.
  void SaveFrequencyFile();

  // Shows one table, sorted by descending count.
  void ShowTable(int index);
  // Removes from every table the words the pair's dictionaries know.
  void RemoveKnownWords(int pair);

  // The save dialog's runner (tests answer it); by default it is shown.
  std::function<bool(TransFileDialog&)> runFileDialog;

  QCheckBox* chbSledzFrekwencje = nullptr;
  QComboBox* cmbFreq = nullptr;
  QTableWidget* sgrFreq = nullptr;
  QPushButton* btnCzysc = nullptr;
  QPushButton* btnEksport = nullptr;
  QPushButton* btnSprawdz = nullptr;
  QPushButton* btnOK = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillTables();
  void ClearAll();
  void Export();
};

}  // namespace vrk
