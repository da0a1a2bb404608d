// TfrmSlownikListaHasel ("Lista haseł"): the developers' word-list tool of
// test builds, opened from the viewer's tests menu. It collects the viewer's
// rendering of every word of a list into one rich text (a missing word gets
// an "Uwaga" line), dumps every entry of the main dictionary rendered (in
// parts of 10000 entries) or as its lines, and counts the entries,
// sub-records, meanings and phrases. It works through the viewer's own
// look-up and renderer, so what it collects is what the viewer shows.
// Fixed Polish texts. Made only in a test build; GUI thread only.
#pragma once

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vrk {

class RichEdit;
class TfrmSlownikZew;
class TransFileDialog;

class TfrmSlownikListaHasel final : public QDialog {
  Q_OBJECT

 public:
  TfrmSlownikListaHasel();
  ~TfrmSlownikListaHasel() override;

  // Works on the viewer's pair and subset; shows the window modally.
  void ShowForViewer(TfrmSlownikZew& viewer);
  // The same without showing it (the window's commands then act on the viewer).
  void UseViewer(TfrmSlownikZew& viewer);

  // The commands of the buttons.
  void CollectEntries();
  void DumpRenderedEntries();
  void DumpEntryLines();
  void CountEntries();

  // The save dialog's runner (tests answer it); by default it is shown.
  std::function<bool(TransFileDialog&)> runFileDialog;

  QPlainTextEdit* memLista = nullptr;
  RichEdit* redLista = nullptr;
  QProgressBar* progress = nullptr;
  QPushButton* btnStart = nullptr;
  QPushButton* btnZapisz = nullptr;
  QPushButton* btnZamknij = nullptr;
  QPushButton* btnWszystkie = nullptr;
  QPushButton* btnWszystkieLinie = nullptr;
  QPushButton* btnLicz = nullptr;
  QPushButton* btnKopiuj = nullptr;

 private:
  bool ChooseFile(QString& file, const QString& extension, const QString& filter);
  void Finished();
  void SaveResult();
  void CopyResult();
  void Advance(int index);

  TfrmSlownikZew* viewer_ = nullptr;
  RichEdit* dumpPane_ = nullptr;  // the rendered dump's parts, never shown
  bool running_ = false;
  bool stop_ = false;
};

}  // namespace vrk
