// TfrmPoZdaniu: the pause box of a run that pauses after every sentence or
// paragraph. The run shows it (non-modal, always on top) and waits;
// Continue lets the run go on, Finish stops it (the run's end hides the
// box). It answers the thread that showed it and forgets that thread when
// the run's dialogs are hidden. GUI thread only.
#pragma once

#include <QDialog>

class QPushButton;

namespace vrk {

class TTranslatorThread;

class TfrmPoZdaniu final : public QDialog {
  Q_OBJECT

 public:
  TfrmPoZdaniu();

  // Shows the box for the waiting run, Continue enabled, in front.
  void ShowFor(TTranslatorThread& thread);
  // Hides the box and forgets the run.
  void Release();

  QPushButton* btnKontynuuj = nullptr;
  QPushButton* btnPrzerwij = nullptr;

 private:
  void ApplyTexts();

  TTranslatorThread* thread_ = nullptr;
};

}  // namespace vrk
