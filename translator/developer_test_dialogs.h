// The developers' windows of test builds, with their fixed Polish texts:
// TfrmTesty (what the translation shows in its code view, the special
// translation switch, the comments shown, phrases shown, and the three marker
// texts a test run marks words with, and two batch jobs over the
// pronunciation of Russian headwords) and TfrmTester (the start and end
// markers of working mode 14, which translates only the text between them).
//
// In a release build the program makes neither (their start-up factories
// give nothing), so nothing can show them. GUI thread only.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vrk {

class TransFileDialog;

// Whether the developers' windows exist in this build.
bool DeveloperToolsBuilt();

class TfrmTesty final : public QDialog {
  Q_OBJECT

 public:
  TfrmTesty();

  // The nine code-view items in the order of their switches.
  static const QStringList& CodeViewItems();

  QListWidget* clbPokazWKodzie = nullptr;
  QCheckBox* chbTlumaczSpecjalnie = nullptr;
  QLineEdit* edtKomentarze = nullptr;
  QCheckBox* chbPokazZwroty = nullptr;
  // Read by the main window when a test build starts a translation.
  QLineEdit* edtNieznane = nullptr;
  QLineEdit* edtZaznaczSymPref = nullptr;
  QLineEdit* edtZaznaczSymInne = nullptr;
  // The pronunciation jobs over the current pair's main dictionary; each
  // ends with "Koniec !", and Stop ends it after the current line.
  QPushButton* btnWymowaRu = nullptr;
  QPushButton* btnWymowaSprawdz = nullptr;
  QPushButton* btnStop = nullptr;
  QLabel* lblWymowaRu = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnAnuluj = nullptr;

  // Writes the spelling by ear of every headword (after a save dialog).
  void ExportPronunciation();
  // Checks an exported list (after an open and a save dialog).
  void CheckPronunciation();

  // The file dialogs' runner (tests answer them); by default they are shown.
  std::function<bool(TransFileDialog&)> runFileDialog;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadSwitches();
  void StoreSwitches();
  bool ChooseFile(bool save, QString& file);
  void ShowProgress(const std::string& text);

  bool stop_ = false;
};

class TfrmTester final : public QDialog {
  Q_OBJECT

 public:
  TfrmTester();

  // The markers as the run takes them (trimmed).
  QString StartMarker() const;
  QString EndMarker() const;
  QString UntranslatedMarker() const;
  // The end of a paragraph ends the range.
  bool EnterEndsRange() const;
  bool Initialise() const;

  QLineEdit* edtZnakOd = nullptr;
  QLineEdit* edtZnakDo = nullptr;
  QLineEdit* edtZnakNieprzetlumaczone = nullptr;
  QCheckBox* chbEnterZnakDo = nullptr;
  QCheckBox* chbInicjalizuj = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnAnuluj = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateOk();
};

}  // namespace vrk
