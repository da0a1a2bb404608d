// The translation window's layout: the panes one above the other or side by
// side, the side dictionary's place, the sentence view, the layout values a
// temporary document and the new-window defaults keep, and the workspace
// steps of the window (translator/model/workspace_window.h).
#include <QShowEvent>
#include <QStackedWidget>

#include "engine/foundations/application_services.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "translator/percent_splitter.h"
#include "translator/translation_window.h"

namespace vrk {

// Puts the stored layout values onto the widgets and can be called repeatedly. HorizontalView maps
// to Qt::Vertical because Qt names the direction in which the panes are stacked, not that of the
// dividing line.
void TfraTranslationWindow::ApplyLayoutNow() {
  const TTranslationWindowLayout& layout = state_.Layout;
  // One above the other, the translation pane's height is measured; side by
  // side, the source pane's width.
  splPanes->setOrientation(layout.HorizontalView ? Qt::Vertical : Qt::Horizontal);
  splPanes->SetMeasured(layout.HorizontalView ? 1 : 0,
                        layout.HorizontalView ? layout.BottomHeightPercent : layout.TopWidthPercent, kPanesMinimum);
  splZdania->SetPercent(layout.SentenceLeftPercent);
  PlaceDictionaryPane();
  redTop->viewport()->update();
  redBottom->viewport()->update();
}

void TfraTranslationWindow::PlaceDictionaryPane() {
  // 0 hides the pane, 1 puts it to the left of the editors and 2 to the right.
  const int position = state_.Layout.DictionaryPanePosition;
  if (position == 0) {
    pnlTransSlownik->hide();
    return;
  }
  const int index = position == 1 ? 0 : 1;
  // Inserting a widget the splitter already holds moves it, so going from position 2 to 1 needs no
  // removal first. The move precedes the calls below, which address the two widgets by index.
  if (splSlownik->indexOf(pnlTransSlownik) != index) splSlownik->insertWidget(index, pnlTransSlownik);
  // With stretch 0 here and 1 for the neighbour, extra width gained by enlarging the window goes
  // to the editors and the dictionary keeps its own.
  splSlownik->setStretchFactor(index, 0);
  splSlownik->setStretchFactor(1 - index, 1);
  pnlTransSlownik->show();
  splSlownik->SetMeasured(index, state_.Layout.DictionaryWidthPercent, kDictionaryPaneMinimum);
}

void TfraTranslationWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Catches up on layout values that were changed while the window was hidden.
  ApplyLayoutNow();
}

void TfraTranslationWindow::SetHorizontalView(bool horizontal) {
  state_.Layout.HorizontalView = horizontal;
  // A hidden frame only remembers the choice; showing it applies the layout.
  if (isVisible()) ApplyLayoutNow();
}

void TfraTranslationWindow::SetDictionaryPanePosition(int position) {
  // A value outside 0 to 2, such as 3 from a stored layout, counts as hidden. Hiding the pane also
  // ends its active state, so no alternatives are built for a pane nobody sees.
  state_.Layout.DictionaryPanePosition = position >= 0 && position <= 2 ? position : 0;
  if (state_.Layout.DictionaryPanePosition == 0) state_.DictionaryPaneActive = false;
  PlaceDictionaryPane();
}

void TfraTranslationWindow::SetDictionaryPaneActive(bool active) {
  // The request is dropped, not postponed, while a translation runs unpaused.
  if (state_.RunningUnpaused()) return;
  state_.DictionaryPaneActive = active;
  if (active && state_.Layout.DictionaryPanePosition == 0) {
    SetDictionaryPanePosition(1);
    state_.DictionaryPaneActive = true;
  }
  if (!active) redTransSlownik->clear();
}

void TfraTranslationWindow::SetWordTracking(bool on) { state_.SetWordTracking(on); }

void TfraTranslationWindow::SetSentenceTracking(bool on) { state_.SetSentenceTracking(on); }

void TfraTranslationWindow::LoadLayout(const TPlikTymczasowyItem& item) {
  // The qualified name is needed: inside the class, plain LoadLayout finds the member and hides
  // the free function.
  vrk::LoadLayout(item, state_.Layout);
  ApplyLayoutNow();
}

void TfraTranslationWindow::StoreLayout(TPlikTymczasowyItem& item) const { vrk::StoreLayout(state_.Layout, item); }

void TfraTranslationWindow::StoreDefaults() const { vrk::StoreDefaults(state_.Layout, Settings().WindowDefaults); }

void TfraTranslationWindow::ApplyDefaults() {
  vrk::ApplyDefaults(Settings().WindowDefaults, state_);
  // Both setters get the value state_ already holds. They are called for what they do besides
  // storing it: applying the layout if visible, checking the position's range and placing the
  // pane.
  SetHorizontalView(state_.Layout.HorizontalView);
  SetDictionaryPanePosition(state_.Layout.DictionaryPanePosition);
}

// --- Workspace -------------------------------------------------------------------------

bool TfraTranslationWindow::OffersPair(int pair) const { return Settings().PairList.IndexOfPair(pair) >= 0; }

void TfraTranslationWindow::MarkPanesUnmodified() {
  Pane(kSourcePane).Modified = false;
  Pane(kTranslationPane).Modified = false;
}

std::optional<std::string> TfraTranslationWindow::AskWorkspaceToOpen() {
  // Without a hook the result is empty, so the caller must be ready to go on without a file name.
  // The hook's argument tells opening (false) from saving (true).
  if (!hooks_ || !hooks_->askWorkspaceFile) return std::nullopt;
  return hooks_->askWorkspaceFile(false);
}

std::optional<std::string> TfraTranslationWindow::AskWorkspaceToSave() {
  if (!hooks_ || !hooks_->askWorkspaceFile) return std::nullopt;
  return hooks_->askWorkspaceFile(true);
}

void TfraTranslationWindow::ShowMessage(int textNumber) {
  AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(Settings().JezykInterfejsu, textNumber, false), false, false,
              kAlignCentre, kQuestionOk);
}

}  // namespace vrk
