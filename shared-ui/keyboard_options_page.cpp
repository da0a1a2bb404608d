/*
 * Lets the user pick a language, switch its letter shortcuts on or off and retype them in a grid.
 * LoadSettings fills the working copy and the language list, and LanguageChosen and ShowGrid then
 * bring the controls in line with the selected language. Edits go into the working copy, and the
 * grid is redrawn from it after each accepted key. StoreSettings writes the copy back. Signal
 * blockers keep programmatic changes of the two combo boxes from running the handlers meant for
 * the user's choices.
 */
#include "shared-ui/keyboard_options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/model/option_pages.h"
#include "shared-ui/option_form_widgets.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/qt_keys.h"
#include "shared-ui/settings_observers.h"

namespace vrk {

namespace {

constexpr int kLetterColumnWidth = 100;

}  // namespace

TfraOpcjeKlawiaturaTemplate::TfraOpcjeKlawiaturaTemplate(QWidget* parent) : OptionsPageFrame(parent) {
  setObjectName(QStringLiteral("fraOpcjeKlawiatura"));
  const auto named = [](auto* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  lblSkrotyJezyk = named(new QLabel(this), "lblSkrotyJezyk");
  cmbSkrotyJezyk = named(new QComboBox(this), "cmbSkrotyJezyk");
  lblUklad = named(new QLabel(this), "lblUklad");
  cmbUklad = named(new QComboBox(this), "cmbUklad");
  chbKlawiaturaWlaczSkroty = named(new QCheckBox(this), "chbKlawiaturaWlaczSkroty");
  chbKlawiaturaBlokujUklad = named(new QCheckBox(this), "chbKlawiaturaBlokujUklad");
  sgrSkroty = named(new QTableWidget(1, 2, this), "sgrSkroty");
  lblSkrotInfo = named(new QLabel(this), "lblSkrotInfo");
  chbCzcionkaW2K = named(new QCheckBox(this), "chbCzcionkaW2K");
  chbLiteryPodobne = named(new QCheckBox(this), "chbLiteryPodobne");
  lblSkrotyJezyk->setBuddy(cmbSkrotyJezyk);
  lblUklad->setBuddy(cmbUklad);
  lblSkrotInfo->setWordWrap(true);

  sgrSkroty->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgrSkroty->setSelectionMode(QAbstractItemView::SingleSelection);
  sgrSkroty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgrSkroty->verticalHeader()->hide();
  sgrSkroty->horizontalHeader()->setStretchLastSection(true);
  sgrSkroty->setColumnWidth(0, kLetterColumnWidth);
  // The page sees the grid's key presses before the table does, so a key taken as a shortcut does
  // not also move the selection or start a search.
  sgrSkroty->installEventFilter(this);

  // The language list ends 24 pixels before the layout's label, which
  // stands 8 pixels left of its list.
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  lblUklad->setContentsMargins(24 - 8, 0, 0, 0);
  top->addWidget(lblSkrotyJezyk);
  top->addWidget(cmbSkrotyJezyk, 1);
  top->addWidget(lblUklad);
  top->addWidget(cmbUklad);
  auto* bottom = new QVBoxLayout;
  bottom->setSpacing(4);
  bottom->addWidget(chbCzcionkaW2K);
  bottom->addWidget(chbLiteryPodobne);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->addLayout(top);
  column->addWidget(chbKlawiaturaWlaczSkroty);
  column->addWidget(sgrSkroty, 1);
  column->addWidget(lblSkrotInfo);
  column->addWidget(chbKlawiaturaBlokujUklad);
  column->addLayout(bottom);

  connect(cmbSkrotyJezyk, &QComboBox::currentIndexChanged, this, [this] { LanguageChosen(); });
  connect(cmbUklad, &QComboBox::currentIndexChanged, this, [this] { ShowGrid(); });
  // The clicked signal comes from the user only; the setChecked call in ShowGrid does not emit it,
  // so showing a language never writes its switch back.
  connect(chbKlawiaturaWlaczSkroty, &QCheckBox::clicked, this, [this](bool on) {
    copy_.SetEnabled(SelectedLanguage(), on);
    // The same two conditions as in ShowGrid: a language without letters keeps its grid disabled
    // even when the switch is on.
    sgrSkroty->setEnabled(on && KeyboardShortcutsCopy::HasLetters(SelectedLanguage()));
  });
  // Checking keeps the current layout at once; unchecking waits for OK.
  connect(chbKlawiaturaBlokujUklad, &QCheckBox::clicked, this, [](bool on) {
    if (on) Settings().SetKeepKeyboardLayout(true);
  });

  // The language list is still empty here, so SelectedLanguage gives -1 and ApplyTexts sets the
  // captions without filling the grid.
  ApplyTexts();
  ApplyVisibility();
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  AddLoadObserverFor(this, [this] { ApplyVisibility(); });
}

void TfraOpcjeKlawiaturaTemplate::ApplyTexts() {
  const int language = Settings().JezykInterfejsu;
  setFont(InterfaceFont());
  lblSkrotyJezyk->setText(InterfaceText(language, 801));
  lblUklad->setText(InterfaceText(language, 1719));
  {
    // Clearing and refilling the list changes its index. Unblocked, each change would run
    // ShowGrid, which stores index + 1 as the variant: the cleared list's -1 would put variant 0
    // into the working copy.
    const QSignalBlocker quiet(cmbUklad);
    const int chosen = cmbUklad->currentIndex();
    cmbUklad->clear();
    cmbUklad->addItems({InterfaceText(language, 1720), InterfaceText(language, 1721)});
    // Restores the variant that was chosen before the texts changed; on the first fill the old
    // index is -1, so the first entry is taken.
    cmbUklad->setCurrentIndex(chosen >= 0 ? chosen : 0);
  }
  chbKlawiaturaWlaczSkroty->setText(InterfaceText(language, 800));
  chbKlawiaturaBlokujUklad->setText(InterfaceText(language, 799));
  sgrSkroty->setHorizontalHeaderLabels({InterfaceText(language, 802), InterfaceText(language, 803)});
  lblSkrotInfo->setText(InterfaceText(language, 804));
  chbCzcionkaW2K->setText(InterfaceText(language, 773));
  chbLiteryPodobne->setText(InterfaceText(language, 805));
  // The rows are built for the interface language too, so they must be rebuilt once a language is
  // selected.
  if (SelectedLanguage() >= 0) ShowGrid();
}

void TfraOpcjeKlawiaturaTemplate::ApplyVisibility() {
  chbCzcionkaW2K->hide();
  chbCzcionkaW2K->setEnabled(false);
  const bool similar = ControlState("chbLiteryPodobne", CurrentOptionsContext(Settings(), false)) == ControlShown::kShown;
  chbLiteryPodobne->setVisible(similar);
  chbLiteryPodobne->setEnabled(similar);
}

int TfraOpcjeKlawiaturaTemplate::SelectedLanguage() const {
  // Item n of the combo box stands for languages_[n], so the two must be filled and cleared
  // together. The bounds check covers the empty list and an index of -1.
  const int index = cmbSkrotyJezyk->currentIndex();
  return index >= 0 && index < static_cast<int>(languages_.size()) ? languages_[static_cast<std::size_t>(index)] : -1;
}

void TfraOpcjeKlawiaturaTemplate::LoadSettings() {
  TTransUstawienia& settings = Settings();
  copy_.Load(settings);
  {
    // Without the blocker the first item added would become current and run LanguageChosen while
    // the list is still half filled.
    const QSignalBlocker quiet(cmbSkrotyJezyk);
    cmbSkrotyJezyk->clear();
    languages_.clear();
    for (int i = 0; i < settings.PairLanguages.Count(); ++i) {
      const int language = settings.PairLanguages.GetItem(i)->Language;
      // The number indexes the table of language names below, so only 0 to 12 is accepted. A
      // skipped language gets neither an entry in languages_ nor a combo item, which keeps the
      // indexes equal.
      if (language < 0 || language >= 13) continue;
      languages_.push_back(language);
      cmbSkrotyJezyk->addItem(QString::fromStdU16String(
          WideCapitalizeFirst(settings.TextsW.LanguageNames[static_cast<std::size_t>(language)], false)));
    }
    cmbSkrotyJezyk->setCurrentIndex(languages_.empty() ? -1 : 0);
  }
  // Called by hand because the blocked combo box announced nothing. The working copy must be
  // loaded by now, as the variant and the rows are read from it.
  LanguageChosen();
  chbKlawiaturaBlokujUklad->setChecked(settings.BlokujUkladKlawiatury);
  chbCzcionkaW2K->setChecked(settings.CzcionkaW2K);
  chbLiteryPodobne->setChecked(settings.LiteryPodobne);
}

void TfraOpcjeKlawiaturaTemplate::StoreSettings() {
  TTransUstawienia& settings = Settings();
  copy_.Store(settings);
  // Only the unchecked state needs storing here, since a click that checks the box has already set
  // the option.
  if (!chbKlawiaturaBlokujUklad->isChecked()) settings.SetKeepKeyboardLayout(false);
  settings.CzcionkaW2K = chbCzcionkaW2K->isChecked();
  settings.SetSimilarLetters(chbLiteryPodobne->isChecked());
}

// The grid follows the dialog's layout; the letter column keeps its width.
void TfraOpcjeKlawiaturaTemplate::ArrangeControls() { sgrSkroty->setColumnWidth(0, kLetterColumnWidth); }

void TfraOpcjeKlawiaturaTemplate::LanguageChosen() {
  const QSignalBlocker quiet(cmbUklad);
  // Variants count from 1 and combo items from 0, so variant 2 selects item 1. The index is set
  // before ShowGrid, which reads it back into the working copy; blocking the signal keeps the grid
  // from being filled twice.
  cmbUklad->setCurrentIndex(copy_.Variant(SelectedLanguage()) - 1);
  ShowGrid();
}

// Redraws everything that depends on the selected language from the working copy. It also writes
// the variant shown in the combo box into that copy, so the combo box must be right before the
// call.
void TfraOpcjeKlawiaturaTemplate::ShowGrid() {
  const TTransUstawienia& settings = Settings();
  const int language = SelectedLanguage();
  const bool russian = language == kLangRussian;
  lblUklad->setVisible(russian);
  lblUklad->setEnabled(russian);
  cmbUklad->setVisible(russian);
  cmbUklad->setEnabled(russian);
  // Only Russian has a choice of variants; for other languages the hidden combo box is ignored and
  // variant 1 is set.
  copy_.SetVariant(language, russian ? cmbUklad->currentIndex() + 1 : 1);

  const bool enabled = copy_.Enabled(language);
  chbKlawiaturaWlaczSkroty->setChecked(enabled);
  sgrSkroty->setEnabled(enabled);
  // With no language selected the font falls back to the one for the interface language.
  sgrSkroty->setFont(ToQFont(settings.CzcionkaEdycji, language < 0 ? settings.JezykInterfejsu : language));
  // Remembered before the grid is emptied, because shrinking it to one row loses the position; it
  // is needed to stay on the same letter after a shortcut was edited.
  const int row = sgrSkroty->currentRow();
  sgrSkroty->clearContents();
  sgrSkroty->setRowCount(1);
  // A language without letters leaves one blank, disabled row and hides nothing. This overrides
  // the enabled state set above.
  if (!KeyboardShortcutsCopy::HasLetters(language)) {
    sgrSkroty->setEnabled(false);
    return;
  }
  const std::vector<ShortcutRow> rows = copy_.Rows(language, settings.LiteryPodobne, settings.JezykInterfejsu);
  sgrSkroty->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ShortcutRow& shown = rows[static_cast<std::size_t>(r)];
    sgrSkroty->setItem(r, 0, new QTableWidgetItem(QString::fromStdU16String(shown.letter)));
    sgrSkroty->setItem(r, 1, new QTableWidgetItem(QString::fromStdU16String(shown.shortcut)));
  }
  // Goes back to the earlier row if it still exists. Coming from row 30 to a language with 18
  // rows, the selection starts at row 0.
  sgrSkroty->setCurrentCell(row >= 0 && row < sgrSkroty->rowCount() ? row : 0, 0);
}

// Passes the key to the working copy for the current row and returns whether it was used up.
// Cleared and assigned shortcuts redraw the grid; a duplicate only brings up a message, with no
// redraw, and still counts as used up.
bool TfraOpcjeKlawiaturaTemplate::GridKeyDown(int virtualKey, int shiftState) {
  const int language = SelectedLanguage();
  const ShortcutKeyResult result = copy_.KeyDown(language, sgrSkroty->currentRow(), virtualKey, shiftState);
  switch (result) {
    case ShortcutKeyResult::kNotTaken: return false;
    case ShortcutKeyResult::kCleared:
    case ShortcutKeyResult::kAssigned: ShowGrid(); return true;
    case ShortcutKeyResult::kDuplicate:
      AskQuestion(DialogOwner::ActiveForm, GetInterfaceTextW(Settings().JezykInterfejsu, kTextShortcutExists, false),
                  false, false, kAlignLeft, kQuestionOk);
      return true;
  }
  return false;
}

bool TfraOpcjeKlawiaturaTemplate::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sgrSkroty && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Returning true stops the event here. A key that was not taken goes on to the base class and
    // then to the table, so ordinary navigation keeps working.
    if (GridKeyDown(VirtualKeyOfEvent(*key), ShiftStateOfModifiers(key->modifiers()))) return true;
  }
  return OptionsPageFrame::eventFilter(watched, event);
}

}  // namespace vrk
