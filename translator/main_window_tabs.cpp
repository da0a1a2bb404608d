// TfrmMain's tabs of translation windows: a new tab, the active tab, closing
// one or all of them (storing each as a temporary document when asked), the
// pair of the active window and its display.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QToolButton>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "translator/main_images.h"
#include "translator/main_window.h"
#include "translator/model/main_window_rules.h"
#include "translator/model/workspace_window.h"
#include "translator/search_dialog.h"

namespace vrk {

// Keeps activeWindow_ in step with the page the tab widget shows, and the menus, pair box and
// pictures in step with activeWindow_. ActivateCurrentTab reads the current page again and
// refreshes what depends on it; opening a tab and the closing path both end in it. Closing a tab
// or changing the pair first calls StopRunningTranslation when the window is translating, and
// gives up if that returns false. rememberedPair_ carries the last displayed pair over to the next
// new tab.
int TfrmMain::TabCount() const { return pgcTrans->count(); }

// Null for an index without a page, such as the -1 that currentIndex gives once the last tab is
// gone.
TfraTranslationWindow* TfrmMain::Tab(int index) const {
  return qobject_cast<TfraTranslationWindow*>(pgcTrans->widget(index));
}

// The old window stores its defaults before the new one is made, so that ApplyDefaults below can
// pick them up.
TfraTranslationWindow* TfrmMain::NewTab() {
  if (activeWindow_) activeWindow_->StoreDefaults();
  auto* window = new TfraTranslationWindow(&hooks_, pgcTrans);
  window->SetContextMenu(Menu("pmnMain"));
  window->SetAlternativeMenus(Menu("pmiZmien"), Menu("pmiWiki"));
  connect(window, &TfraTranslationWindow::activePaneChanged, this,
          [this](TfraTranslationWindow* sender) { WindowActivePaneChanged(sender); });
  connect(window, &TfraTranslationWindow::stateChanged, this,
          [this](TfraTranslationWindow* sender) { WindowStateChanged(sender); });
  connect(window, &TfraTranslationWindow::tabCaptionChanged, this,
          [this](TfraTranslationWindow* sender, const QString& caption) {
            // The index is looked up at each signal because closing a tab shifts those after it;
            // -1 means the sender is not a page at that moment.
            const int index = pgcTrans->indexOf(sender);
            if (index >= 0) pgcTrans->setTabText(index, caption);
          });
  const int index = pgcTrans->addTab(window, QString());
  pgcTrans->setCurrentIndex(index);
  // UpdatePairDisplay below reads activeWindow_, so the new window must already stand there.
  activeWindow_ = window;
  // Zero means that no pair has been remembered yet; the window then keeps the pair it was made
  // with.
  if (rememberedPair_ != 0) window->SetPair(rememberedPair_);
  window->NewDocument();
  UpdatePairDisplay();
  window->ApplyDefaults();
  ActivateCurrentTab();
  return window;
}

// With no tabs left activeWindow_ becomes null here, and the updates must cope with that;
// UpdatePairDisplay returns at once.
void TfrmMain::ActivateCurrentTab() {
  activeWindow_ = Tab(pgcTrans->currentIndex());
  if (activeWindow_) activeWindow_->HookFindReplace(find_, replace_);
  UpdateWindowActions();
  UpdatePairDisplay();
  UpdateFormatBar();
}

// Returning true swallows the event, which is how a switch is refused; false lets Qt handle it as
// usual.
bool TfrmMain::FilterTabSwitch(QObject* watched, QEvent* event) {
  QTabBar* bar = pgcTrans->tabBar();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      if (watched != bar) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int index = bar->tabAt(mouse->position().toPoint());
      // A press beside the tabs or on the current one switches nothing, so it passes without the
      // check.
      if (index < 0 || index == pgcTrans->currentIndex()) return false;
      if (!TabSwitchAllowed()) return true;
      // A right press activates its tab before the page menu opens.
      if (mouse->button() == Qt::RightButton) pgcTrans->setCurrentIndex(index);
      return false;
    }
    case QEvent::Wheel: return watched == bar && !TabSwitchAllowed();
    case QEvent::KeyPress: {
      // The widget test must come before the cast below, since a filter can also be given objects
      // that are not widgets.
      if (TabSwitchAllowed() || !watched->isWidgetType()) return false;
      auto* widget = static_cast<QWidget*>(watched);
      if (widget != bar && widget != pgcTrans && !pgcTrans->isAncestorOf(widget)) return false;
      auto* key = static_cast<QKeyEvent*>(event);
      const bool control = key->modifiers() & Qt::ControlModifier;
      const bool tabKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
      const bool pageKey = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
      const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Home ||
                         key->key() == Qt::Key_End;
      // Ctrl+Tab is held back anywhere inside the tab widget, but plain arrows, Home and End only
      // on the bar itself: Left in an editor still moves its caret.
      return (control && (tabKey || pageKey)) || (widget == bar && arrow);
    }
    default: return false;
  }
}

// Returns 0 without a window, -1 when the run was not stopped, and otherwise the result of
// CloseDocument, where a negative value keeps the tab open.
int TfrmMain::CloseTab(bool storeTemporary, bool noAsk) {
  TfraTranslationWindow* window = activeWindow_;
  if (!window) return 0;
  busy_ = true;
  if (window->Translating() && !StopRunningTranslation()) {
    busy_ = false;
    return -1;
  }
  TTransUstawienia& settings = Settings();
  bool stored = false;
  if (storeTemporary) {
    // The item is added first because storing fills it in place; a failed store takes this last
    // item off again.
    TPlikTymczasowyItem& item = settings.TempDocuments.Add();
    stored = StoreToTemporaryItem(*window, item, settings.TempDocumentsFolder());
    if (!stored) settings.TempDocuments.Delete(settings.TempDocuments.Count() - 1);
  }
  // A window that could not be kept asks about its documents after all
  // (unless the program is ending without questions).
  const int result = window->CloseDocument(-1, noAsk && (stored || !storeTemporary || closing_));
  // The file goes before the list item, because its name is read from that item.
  if (result < 0 && stored) {
    // Kept open: its stored copy goes again.
    settings.DeleteTempDocumentFile(settings.TempDocuments.GetItem(settings.TempDocuments.Count() - 1)->TempFileName);
    settings.TempDocuments.Delete(settings.TempDocuments.Count() - 1);
  }
  if (result >= 0) {
    // removeTab only takes the page out of the widget and does not delete it, hence the
    // deleteLater below.
    pgcTrans->removeTab(pgcTrans->indexOf(window));
    activeWindow_ = nullptr;
    // Freed once the events that may still be on their way to it are over.
    window->hide();
    window->deleteLater();
  }
  ActivateCurrentTab();
  busy_ = false;
  return result;
}

// Returns the last result that was not 0: results of 0, 1, 0 give 1, and a negative one ends the
// loop and is returned.
int TfrmMain::CloseAllTabs(bool storeTemporary, bool noAsk) {
  Settings().TempDocuments.Clear();
  if (TabCount() > 0 && activeWindow_ && activeWindow_->Translating() && !StopRunningTranslation()) return -1;
  if (activeWindow_) activeWindow_->StoreDefaults();
  if (TabCount() > 0) pgcTrans->setCurrentIndex(0);
  ActivateCurrentTab();
  int last = 0;
  while (TabCount() > 0) {
    const int result = CloseTab(storeTemporary, noAsk);
    if (result != 0) last = result;
    // Without this break a tab that stays open would be tried again forever, as TabCount would not
    // fall.
    if (result < 0) break;
  }
  return last;
}

// True only if the pair really changed; the same pair, no window or a run that goes on gives false
// and leaves everything as it was.
bool TfrmMain::ChangePair(int pair) {
  TfraTranslationWindow* window = activeWindow_;
  if (!window || window->Pair() == pair) return false;
  if (window->Translating() && !StopRunningTranslation()) return false;
  window->SetPair(pair);
  cmbLanguagePair->setCurrentIndex(cmbLanguagePair->findData(pair));
  Settings().LoadDictionaries(PairSourceLanguage(pair), PairTargetLanguage(pair), false, false);
  UpdatePairDisplay();
  return true;
}

// Skipped during a run, when the translate button shows the stop picture; TlumaczTerminate calls
// it after SetRunning(false) to catch up.
void TfrmMain::UpdatePairDisplay() {
  if (!activeWindow_ || running_) return;
  rememberedPair_ = activeWindow_->Pair();
  UpdateCaption();
  cmbLanguagePair->setCurrentIndex(cmbLanguagePair->findData(rememberedPair_));
  for (QAction* item : directions_->actions()) item->setChecked(item->data().toInt() == rememberedPair_);
  const QIcon picture = MainImage(TranslateImageOfPair(rememberedPair_));
  for (const char* name : {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczZaznaczenie",
                           "actTlumaczPoZdaniu", "actTlumaczPoAkapicie", "actTlumaczBiezaceZdanie"})
    Action(name)->setIcon(picture);
  Menu("mniTlumaczSchowek")->menuAction()->setIcon(picture);
  btnTlumacz->setToolTip(Action("actTlumacz")->toolTip());
  const bool russianSource = activeWindow_->State().SourceLanguage == 6;
  btnFormatTekstu->setEnabled(russianSource);
  Menu("mniFormatTekstu")->setEnabled(russianSource);
  UpdateSpeechActions();
}

// Changes in a background tab are ignored here, since ActivateCurrentTab refreshes the format bar
// when that tab comes forward.
void TfrmMain::WindowStateChanged(TfraTranslationWindow* window) {
  if (window == activeWindow_) UpdateFormatBar();
}

void TfrmMain::WindowActivePaneChanged(TfraTranslationWindow* window) {
  if (window == activeWindow_) UpdateSpeechActions();
}

// A null argument keeps the dialog already held, so the two can be attached in separate calls.
void TfrmMain::AttachFindDialogs(TfrmZnajdz* find, TfrmZamien* replace) {
  if (find) find_ = find;
  if (replace) replace_ = replace;
  if (activeWindow_) activeWindow_->HookFindReplace(find_, replace_);
}

}  // namespace vrk
