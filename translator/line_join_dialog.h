// TfrmPisownia, the progress window of line joining: a progress bar and an
// Abort button. JoinLinesInRange takes a snapshot of the editor's text,
// decides the joins on a worker thread (TUsunZnakiThread) while the window
// is shown modally, and when the thread has ended changes the editor in the
// GUI thread, in one edit block that keeps every format, puts the caret at
// the start and closes the window. Abort stops the worker before its next
// break; the joins decided by then are made. The editor is never touched by
// the worker. Made once at start-up. GUI thread only.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

class QProgressBar;
class QPushButton;

namespace vrk {

class RichEdit;
class TUsunZnakiThread;
struct LineBreakEdit;

class TfrmPisownia final : public QDialog {
  Q_OBJECT

 public:
  TfrmPisownia();
  ~TfrmPisownia() override;

  // Joins the lines of the whole editor for the direction's source language.
  void JoinLines(RichEdit& edit, int direction);
  // The same; start and end come back moved by the characters removed
  // before them, so that they mark the same text afterwards.
  void JoinLinesInRange(RichEdit& edit, int direction, int& start, int& end);

  // Makes the joins in the editor, in one edit block (exposed for the tests).
  static void ApplyEdits(RichEdit& edit, const std::vector<LineBreakEdit>& edits);

 protected:
  void showEvent(QShowEvent* event) override;

 public:
  // Escape and the close box abort, as the button does; the window closes
  // when the thread has ended.
  void reject() override;

 private:
  void ApplyTexts();
  void ThreadEnded();

  QProgressBar* progressBar_ = nullptr;
  QWidget* pnlBottom_ = nullptr;
  QPushButton* btnPrzerwij_ = nullptr;
  RichEdit* edit_ = nullptr;
  int language_ = 0;
  std::unique_ptr<TUsunZnakiThread> thread_;
  std::vector<LineBreakEdit> edits_;
};

}  // namespace vrk
