// TfrmMain's interface texts: every caption and hint from the caption table,
// the state-dependent captions of the toggles, the pair list and the
// direction menu, the interface-language and working-mode menus, the help
// files' items and the window's caption.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/menu_helpers.h"
#include "shared-ui/qt_fonts.h"
#include "translator/main_window.h"
#include "translator/model/main_window_rules.h"

namespace vrk {

namespace {

QString Wide(const std::u16string& text) { return QString::fromStdU16String(text); }

// The language is read from the settings on each call, so a caption changes language only when the
// code that sets it runs again.
QString InterfaceText(int number) { return Wide(GetInterfaceTextW(Settings().JezykInterfejsu, number, false)); }

}  // namespace

// Sets the table's captions first and the special cases after them, because the toggles and the
// view command may overwrite a caption the table has just set.
void TfrmMain::ApplyInterfaceTexts() {
  helpContext_ = 1000;
  setFont(InterfaceFont());
  UpdateCaption();
  for (const ComponentText& entry : MainComponentTexts()) {
    const QString caption = InterfaceText(entry.Text);
    // The name is tried as a menu before it is tried as an action; an entry that matches neither
    // is passed over.
    if (QMenu* menu = Menu(entry.Component)) {
      menu->setTitle(caption);
      continue;
    }
    if (QAction* action = Action(entry.Component)) {
      action->setText(caption);
      action->setToolTip(WithoutAccelerators(caption));
    }
  }
  // The second paste key's command is the paste command.
  Action("actWklej2")->setText(Action("actWklej")->text());
  const TTransUstawienia& settings = Settings();
  for (const GrammarMenuItem& item : GrammarMenuItems()) {
    // This bare caption stays if the formatting throws, because the assignment below then does not
    // take place. With the caption "X" and the language name "Y" the result is "X (Y)".
    std::u16string caption = GetInterfaceTextW(settings.JezykInterfejsu, kGrammarCaptionText, false);
    try {
      caption = WideFormat(u"%s (%s)",
                           {caption, settings.TextsW.LanguageNames[static_cast<std::size_t>(item.Language)]},
                           settings.JezykInterfejsu, false);
    } catch (const WideFormatError&) {
    }
    Action(item.Item)->setText(Wide(caption));
  }
  for (const ComponentText& hint : MainHintTexts()) {
    const QString text = WithoutAccelerators(InterfaceText(hint.Text));
    const QString name = QString::fromUtf8(hint.Component.data(), static_cast<qsizetype>(hint.Component.size()));
    if (auto* widget = findChild<QWidget*>(name))
      widget->setToolTip(text);
    else if (auto* action = findChild<QAction*>(name))
      action->setToolTip(text);
  }
  // Comes after the hint loop, so that the button copies the tooltip its action ends up with.
  btnTlumacz->setToolTip(Action("actTlumacz")->toolTip());
  ApplyToggleCaptions();
  RebuildPairControls();
  RebuildInterfaceLanguageMenu();
  RebuildWorkingModeMenu();
  for (int i = 0; i < TabCount(); ++i) {
    Tab(i)->ApplyTexts();
    Tab(i)->UpdateCaptions();
  }
}

// A toggle with OffText 0 keeps its caption and shows its state by a check mark. The others show
// it by the caption itself, which ToggleText picks for the current value.
void TfrmMain::ApplyToggleCaptions() {
  const TTransUstawienia& settings = Settings();
  for (const MainToggle& toggle : MainToggles()) {
    QAction* action = Action(toggle.Item);
    if (!action) continue;
    const bool on = settings.*toggle.Field;
    if (toggle.OffText == 0) {
      action->setCheckable(true);
      action->setChecked(on);
      continue;
    }
    action->setText(InterfaceText(ToggleText(toggle, on)));
    action->setToolTip(WithoutAccelerators(action->text()));
  }
  // The view command names the layout it switches to.
  const bool horizontal = !activeWindow_ || activeWindow_->State().Layout.HorizontalView;
  // With no active window the layout counts as horizontal, which gives text 466.
  Action("actWidok")->setText(InterfaceText(horizontal ? 466 : 467));
}

// Fills the combo box and the direction menu in one pass over the pair list, so both offer the
// same pairs in the same order. The pair marked is the active window's, or the one in the settings
// when no window is active.
void TfrmMain::RebuildPairControls() {
  TTransUstawienia& settings = Settings();
  const int current = activeWindow_ ? activeWindow_->Pair() : settings.TranslatorPair;
  // Clearing, filling and selecting would emit index changes; while blocked, they do not reach the
  // slots connected to the box.
  cmbLanguagePair->blockSignals(true);
  cmbLanguagePair->clear();
  QMenu* directions = Menu("mniKierunekTlumaczenia");
  ClearActionGroup(directions_, directions);
  for (int i = 0; i < settings.PairList.Count(); ++i) {
    const int pair = settings.PairList.GetItem(i)->Pair;
    const QString caption = Wide(PairCaption(pair));
    // The pair number travels as item data, because it need not equal the row; findData below
    // relies on it.
    cmbLanguagePair->addItem(caption, pair);
    QAction* item = directions->addAction(caption);
    item->setCheckable(true);
    item->setData(pair);
    // setChecked does not emit triggered, so marking the current pair does not run ChangePair.
    item->setChecked(pair == current);
    directions_->addAction(item);
    connect(item, &QAction::triggered, this, [this, pair] { ChangePair(pair); });
  }
  // A pair that is not in the list makes findData return -1, which leaves the box without a
  // selection.
  cmbLanguagePair->setCurrentIndex(cmbLanguagePair->findData(current));
  cmbLanguagePair->blockSignals(false);
}

void TfrmMain::RebuildInterfaceLanguageMenu() {
  FillInterfaceLanguageMenu(Menu("mniJezykInterfejsu"), interfaceLanguages_);
}

void TfrmMain::RebuildWorkingModeMenu() {
  TTransUstawienia& settings = Settings();
  QMenu* menu = Menu("pmnTrybPracy");
  ClearActionGroup(workingModes_, menu);
  // Stops after 17 entries even if the settings hold more.
  for (std::size_t i = 0; i < settings.WorkingModes.size() && i < 17; ++i) {
    const TTrybRecord& mode = settings.WorkingModes[i];
    QAction* item = menu->addAction(Wide(mode.NameW));
    item->setCheckable(true);
    item->setData(mode.Mode);
    item->setChecked(mode.Mode == settings.TrybPracy);
    workingModes_->addAction(item);
    // The handler passes the position in the array, while the check mark above compares Mode
    // values; the two numbers need not agree.
    const int index = static_cast<int>(i);
    connect(item, &QAction::triggered, this, [this, index] { ChooseWorkingMode(index); });
  }
}

void TfrmMain::ApplyHelpMenu() {
  AddHelpFileItems(Menu("mniPomoc"), 1);
}

void TfrmMain::UpdateCaption() {
  const TTransUstawienia& settings = Settings();
  const int kind = ProgramKind();
  // A rememberedPair_ of 0 stands for none, and the pair in the settings is used instead.
  std::u16string title = TTransUstawienia::GetProgramTitle(kind, settings.JezykInterfejsu,
                                                           rememberedPair_ ? rememberedPair_ : settings.TranslatorPair,
                                                           true, false);
  if (running_) {
    // The progress bar is read only during a run; at 42 percent the title gets the prefix "[42%]
    // ".
    const int percent = RunPercent(progress_->Minimum(), progress_->Maximum(), progress_->Position());
    title = u"[" + Utf8ToUtf16(std::to_string(percent)) + u"%] " + title;
  }
  setWindowTitle(Wide(title));
  if (wired_)
    if (auto shell = Shell()) shell->SetTitle(title);
}

}  // namespace vrk
