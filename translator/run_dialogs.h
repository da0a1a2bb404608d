// The dialogs of a translation run as the translator thread reaches them:
// the pause box, the manual-choice dialog (per word and correction), the
// table of meanings and the sentence-choice dialog. Each dialog answers the
// thread that showed it; hiding the run's dialogs at its end makes them
// forget it, so that no dialog ever acts on a thread that has ended.
//
// The main window owns this object (a child of it) and hands it to every
// run; a dialog that the program has not made is skipped (the run then
// makes no pause or interactive step of that kind). GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>

#include "translator/translator_thread.h"

namespace vrk {

class TfrmPoZdaniu;
class TfrmTlumaczReczne;
class TfrmTlumaczTabela;
class TfrmTlumaczZdanie;

class InteractiveRunDialogs final : public QObject, public TranslatorRunDialogs {
  Q_OBJECT

 public:
  explicit InteractiveRunDialogs(QObject* owner) : QObject(owner) {}

  QPointer<TfrmPoZdaniu> PauseBox;
  QPointer<TfrmTlumaczReczne> ManualChoice;
  QPointer<TfrmTlumaczTabela> MeaningTable;
  QPointer<TfrmTlumaczZdanie> SentenceChoice;

  void SetPair(int pair) override;
  void ShowPauseBox(TTranslatorThread& thread) override;
  void HideRunDialogs() override;
  bool ShowManualChoice(TTranslatorThread& thread) override;
  bool ShowCorrection(TTranslatorThread& thread) override;
  bool ShowMeaningTable(TTranslatorThread& thread) override;
  bool ShowSentenceChoice(TTranslatorThread& thread) override;
};

}  // namespace vrk
