// TfrmFrekwencja, the frequency analysis of a source pane (a developer tool
// of test builds, with fixed Polish texts): the kind of analysis and its
// options, the run with its progress and times, the three result panes and
// their saving. The run stays in the GUI thread and lets events through
// after each paragraph, so the button stops it. Made once at start-up.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace vrk {

class RichEdit;
class TPodZestawSlownikow;

class TfrmFrekwencja final : public QDialog {
  Q_OBJECT

 public:
  TfrmFrekwencja();

  // Loads the dictionaries of the direction's languages and shows the
  // window modally over the editor's text.
  void ShowAnalysis(int direction, RichEdit& edit);
  // Runs the analysis (or, during a run, asks it to stop).
  void Analyse();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Tick();
  void Save(QPlainTextEdit* pane);
  void ClearResults();

  QGroupBox* rgRodzaj_ = nullptr;
  QButtonGroup* kinds_ = nullptr;
  QCheckBox* chbZwroty_ = nullptr;
  QCheckBox* chbZwrotyOsobno_ = nullptr;
  QCheckBox* chbApostrof_ = nullptr;
  QCheckBox* chbLacz_ = nullptr;
  QPushButton* btnAnalizuj_ = nullptr;
  QLabel* lblKrok_ = nullptr;
  QLabel* lblCzasDzialania_ = nullptr;
  QLabel* lblCzasPozostaly_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QPlainTextEdit* redZnalezione_ = nullptr;
  QPlainTextEdit* redZwroty_ = nullptr;
  QPlainTextEdit* redNieZnalezione_ = nullptr;
  QTimer* timer_ = nullptr;

  RichEdit* edit_ = nullptr;
  int language_ = 0;
  TPodZestawSlownikow* subset_ = nullptr;
  bool running_ = false;
  bool stop_ = false;
  std::int64_t elapsed_ = 0;
};

}  // namespace vrk
