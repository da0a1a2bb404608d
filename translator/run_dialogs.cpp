/*
 * Passes each step of a translation run on to the dialog that handles it. The dialogs are held by
 * QPointer, so one that was not set or has since been destroyed tests as null and its step is
 * passed over. A false result tells the caller that no dialog took the step.
 */
#include "run_dialogs.h"

#include "manual_choice_dialog.h"
#include "meaning_table_dialog.h"
#include "pause_box.h"
#include "sentence_choice_dialog.h"

namespace vrk {

void InteractiveRunDialogs::SetPair(int pair) {
  if (ManualChoice) ManualChoice->SetPair(pair);
  if (MeaningTable) MeaningTable->SetPair(pair);
  if (SentenceChoice) SentenceChoice->SetPair(pair);
}

void InteractiveRunDialogs::ShowPauseBox(TTranslatorThread& thread) {
  if (PauseBox)
    PauseBox->ShowFor(thread);
  else
    thread.ContinueRun.Set(true);  // no box: the run goes on
}

void InteractiveRunDialogs::HideRunDialogs() {
  if (PauseBox) PauseBox->Release();
  if (ManualChoice) ManualChoice->Release();
  if (MeaningTable) MeaningTable->Release();
  if (SentenceChoice) SentenceChoice->Release();
}

bool InteractiveRunDialogs::ShowManualChoice(TTranslatorThread& thread) {
  if (!ManualChoice) return false;
  ManualChoice->Fill(thread, false);
  return true;
}

bool InteractiveRunDialogs::ShowCorrection(TTranslatorThread& thread) {
  if (!ManualChoice) return false;
  ManualChoice->Fill(thread, true);
  return true;
}

bool InteractiveRunDialogs::ShowMeaningTable(TTranslatorThread& thread) {
  if (!MeaningTable) return false;
  MeaningTable->Fill(thread);
  return true;
}

// Passes on Fill's own answer, so false means either that there is no dialog or that Fill returned
// false.
bool InteractiveRunDialogs::ShowSentenceChoice(TTranslatorThread& thread) {
  return SentenceChoice && SentenceChoice->Fill(thread);
}

}  // namespace vrk
