// How translated HTML is written: the output-encoding list that both
// dialogs here fill, TfrmTlumaczPlikHTML (the translator's "Translate HTML
// file": input and output file, pair, encoding, open afterwards) and
// TfrmKodowanie (the document translator's encoding question, with "Apply to
// all").
//
// The encoding list has five entries: "(don't change)" and the character
// sets 1 (Windows-1250), 2 (Windows-1252), 3 (ISO-8859-2) and 5 (UTF-8) of
// the code-page conversions. Both dialogs are made once at start-up, are
// modal and re-caption themselves when the interface language changes.
// GUI thread only.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vrk {

class TransFileDialog;

// Empties the box, adds the five entries and selects the first.
void FillEncodingList(QComboBox& box);
// Whether an entry after the first is selected.
bool IsEncodingChosen(const QComboBox& box);
// The character-set number of the selected entry; 0 when none after the first is.
int GetChosenEncoding(const QComboBox& box);

// Asks for an HTML or XML file to translate and how to write its translation.
class TfrmTlumaczPlikHTML final : public QDialog {
  Q_OBJECT

 public:
  TfrmTlumaczPlikHTML();

  // Shows the dialog modally. True when it closed with OK and an encoding
  // entry is selected; `change` tells whether an entry after the first is,
  // and only then `charset` is set. The caller then reads the two file
  // names, the pair and the open-afterwards box.
  bool Execute(int& charset, bool& change);

  QString InputFile() const;
  QString OutputFile() const;
  // The pair selected in the direction box (0 when none).
  int ChosenPair() const;
  bool OpenAfterTranslation() const;

  // The file dialogs' runner (tests answer them); by default they are shown.
  std::function<bool(TransFileDialog&)> runFileDialog;

  QLineEdit* edtPlikIn = nullptr;
  QLineEdit* edtPlikOut = nullptr;
  QPushButton* btnPlikIn = nullptr;
  QPushButton* btnPlikOut = nullptr;
  QComboBox* cmbDirection = nullptr;
  QComboBox* cmbKodowanie = nullptr;
  QCheckBox* chbOtworzPoTlumaczeniu = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnAnuluj = nullptr;

 private:
  void ApplyTexts();
  void ChooseInput();
  void ChooseOutput();
  bool RunFileDialog(TransFileDialog& dialog);

  QLabel* lblPlikIn_ = nullptr;
  QLabel* lblPlikOut_ = nullptr;
  QLabel* lblKodowanie_ = nullptr;
  QLabel* lblDirection_ = nullptr;
};

// Asks for the output encoding of translated HTML files.
class TfrmKodowanie final : public QDialog {
  Q_OBJECT

 public:
  TfrmKodowanie();

  // Unchecks "Apply to all", then as TfrmTlumaczPlikHTML::Execute; the
  // caller reads ApplyToAll afterwards.
  bool Execute(int& charset, bool& change);
  bool ApplyToAll() const;

  QGroupBox* gbxKodowanie = nullptr;
  QComboBox* cmbKodowanie = nullptr;
  QCheckBox* chbZastosujDoWszystkich = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnAnuluj = nullptr;

 private:
  void ApplyTexts();
};

}  // namespace vrk
