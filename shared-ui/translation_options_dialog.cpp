/*
 * Builds the options dialog, moves values between the settings and its controls, and keeps
 * dependent controls in step. The constructor makes the tab sheets, fills them from the form table
 * and the page frames, then connects signals, sets texts and applies visibility, in that order.
 * ShowPage loads the controls before running the dialog modally, and OK stores them before
 * accepting. Most controls sit in form_ and are reached by name, while the frames load and store
 * their own. UpdateDependentStates is the common place for enabling rules, run after loading,
 * after a visibility change and on clicks.
 */
#include "shared-ui/translation_options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <QVBoxLayout>

#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "shared-ui/grammar_option_pages.h"
#include "shared-ui/keyboard_options_page.h"
#include "shared-ui/mark_style_dialog.h"
#include "shared-ui/model/option_bindings.h"
#include "shared-ui/model/option_pages.h"
#include "shared-ui/model/profile_editing.h"
#include "shared-ui/profile_editor_dialog.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/qt_keys.h"
#include "shared-ui/settings_observers.h"

namespace vrk {

namespace {

inline constexpr int kHelpContext = 1047;
inline constexpr int kTextKindOfTextAutomatic = 119;
inline constexpr int kTextOptionsTitle = 167;
inline constexpr int kMinimumWidth = 600;
inline constexpr int kMinimumHeight = 600;

// The hot-key edit: a key combination becomes its shortcut text when the
// settings say it can be used; no key press reaches the edit itself.
class HotKeyEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  // QLineEdit's own handler is not called, so typed characters never edit the text. Accepting the
  // event keeps it from travelling on to the dialog, where Return would press the default button
  // and Escape would cancel.
  void keyPressEvent(QKeyEvent* event) override {
    event->accept();
    const HotKeyEditResult result = HotKeyEditKey(Settings(), VirtualKeyOfEvent(*event),
                                                  ShiftStateOfModifiers(event->modifiers()), text().toStdString());
    // A result that is neither shown nor refused leaves the text as it is.
    if (result.kind == HotKeyEditResult::kShown) setText(QString::fromStdString(result.text));
    if (result.kind == HotKeyEditResult::kRefused)
      AskQuestion(DialogOwner::ActiveForm, GetInterfaceTextW(Settings().JezykInterfejsu, result.refusalText, false),
                  false, false, kAlignLeft, kQuestionOk);
  }
};

// The hot-key controls that follow the switch.
constexpr std::string_view kHotKeyControls[] = {
    "lblHotKey",        "edtHotKey",        "chbHotKeyAktywujOkno", "chbHotKeyZawszeOtwierajOkno", "lblHotKeyNacisk",
    "rdbHotKeySlownik", "rdbHotKeyTlumacz", "chbHotKeyTlumaczUsun", "chbHotKeyTlumaczOdRazu",
};

// The sample labels of the mark buttons (tags 1, 2, 3).
constexpr std::pair<std::string_view, std::string_view> kMarkButtons[] = {
    {"btnNieznane", "lblNieznane"},
    {"btnNieprzetlumaczone", "lblNieprzetlumaczone"},
    {"btnWieloznaczne", "lblWieloznaczne"},
};

// The pages that hold a frame of their own.
QWidget* FramePage(OptionsPageFrame* frame, QWidget* page) {
  // The layout and the frame both become children of the page, so the page deletes them. The frame
  // comes back as a plain QWidget, and a caller that needs its type must cast it.
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  frame->setParent(page);
  column->addWidget(frame);
  return frame;
}

}  // namespace

// The sheets must exist before the form and the frames are put on them, and both must be complete
// before ConnectBehaviour, ApplyTexts and ApplyPageVisibility look controls up by name.
TfrmOpcjeTrans::TfrmOpcjeTrans(std::unique_ptr<OptionsPageFrame> speechPage, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOpcjeTrans"));
  setProperty("helpContext", kHelpContext);
  pgcOpcje = new QTabWidget(this);
  pgcOpcje->setObjectName(QStringLiteral("pgcOpcje"));
  for (const OptionsPage& page : OptionsPages()) {
    auto* sheet = new QWidget(pgcOpcje);
    sheet->setObjectName(QString::fromLatin1(page.name.data(), static_cast<qsizetype>(page.name.size())));
    // The tab starts without a caption; ApplyTexts supplies it, finding the tab through the sheet,
    // so tab order and page names stay independent.
    pgcOpcje->addTab(sheet, QString());
    pages_.emplace(std::string(page.name), sheet);
  }
  form_.Build(TranslationOptionsForm(), pages_, [](const FormItem& item, QWidget* owner) -> QWidget* {
    // The hot-key edit is the one control made here, because it needs its own key handling; for
    // the other items the callback returns null.
    return item.name == "edtHotKey" ? new HotKeyEdit(owner) : nullptr;
  });

  fraKlawiatura = new TfraOpcjeKlawiaturaTemplate;
  FramePage(fraKlawiatura, pages_.at("tabKlawiatura"));
  fraGramatykaRu = new TfraOpcjeGramatykaRuTemplate;
  FramePage(fraGramatykaRu, pages_.at("tabGramatykaRu"));
  fraGramatykaEs = new TfraOpcjeGramatykaEsTemplate;
  FramePage(fraGramatykaEs, pages_.at("tabGramatykaEs"));
  fraGramatykaPl = new TfraOpcjeGramatykaPlTemplate;
  FramePage(fraGramatykaPl, pages_.at("tabGramatykaPL"));
  // release() hands the frame over to the page, its new parent, which deletes it from then on.
  // Without a speech frame fraGadanie stays null, and Frames and ApplyPageVisibility test for
  // that.
  if (speechPage) fraGadanie = qobject_cast<OptionsPageFrame*>(FramePage(speechPage.release(), pages_.at("tabGadanie")));
  // These are the forms Control searches by name. The keyboard and speech frames are not among
  // them and are reached through findChild.
  pageForms_ = {&form_, &fraGramatykaRu->Form(), &fraGramatykaEs->Form(), &fraGramatykaPl->Form()};
  dlgCzcionka = new MarkStyleDialog(this);

  btnZatwierdz = new QPushButton(this);
  btnZatwierdz->setObjectName(QStringLiteral("btnZatwierdz"));
  btnZatwierdz->setDefault(true);
  btnAnuluj = new QPushButton(this);
  btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnZatwierdz);
  buttons->addWidget(btnAnuluj);
  auto* column = new QVBoxLayout(this);
  column->addWidget(pgcOpcje, 1);
  column->addLayout(buttons);

  ConnectBehaviour();
  // Captions come before visibility because ApplyPageVisibility derives the minimum width from the
  // tab bar, whose size depends on the caption texts.
  ApplyTexts();
  ApplyPageVisibility();
  const int kind = ProgramKind();
  // Only these three program kinds follow later loads and language changes and start on the
  // work-mode page; for another kind the texts and visibility set above stay until someone calls
  // the two methods.
  if (kind == kProgramTranslator || kind == kProgramWebTranslator || kind == kProgramDocumentTranslator) {
    AddLoadObserverFor(this, [this] { ApplyPageVisibility(); });
    AddLanguageObserverFor(this, [this] { ApplyTexts(); });
    pgcOpcje->setCurrentWidget(pages_.at("tabTryb"));
  }
}

// Defined here, where TfrmDodajProfil is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
TfrmOpcjeTrans::~TfrmOpcjeTrans() = default;

// --- Showing, loading, storing ------------------------------------------------------------

bool TfrmOpcjeTrans::ShowPage(int page) {
  int index = pgcOpcje->indexOf(pages_.at(std::string(PageOfNumber(page).name)));
  // A hidden page cannot be selected, so the search runs from the left to the first visible tab.
  // If there is none, index ends equal to count() and the current tab is left alone.
  if (!pgcOpcje->isTabVisible(index))
    for (index = 0; index < pgcOpcje->count() && !pgcOpcje->isTabVisible(index); ++index) {
    }
  if (index < pgcOpcje->count()) pgcOpcje->setCurrentIndex(index);
  // Runs at each opening, so edits left in the controls by an earlier Cancel are replaced with the
  // settings' values.
  LoadControls();
  return exec() == QDialog::Accepted;
}

std::vector<OptionsPageFrame*> TfrmOpcjeTrans::Frames() const {
  std::vector<OptionsPageFrame*> frames = {fraKlawiatura, fraGramatykaRu, fraGramatykaEs, fraGramatykaPl};
  if (fraGadanie != nullptr) frames.push_back(fraGadanie);
  return frames;
}

// Covers form_ alone; the controls inside the page frames are handled by the frames' own
// LoadSettings and StoreSettings.
WidgetOptionControls TfrmOpcjeTrans::Controls() const { return WidgetOptionControls({&form_}); }

void TfrmOpcjeTrans::LoadControls() {
  // While this is set, the message tied to the automatic text-kind box is held back.
  loading_ = true;
  for (OptionsPageFrame* frame : Frames()) frame->LoadSettings();
  WidgetOptionControls controls = Controls();
  LoadBindings(TranslationOptionBindings(), Settings(), controls);
  // Needed even though toggling updates the states as well: a box that already had the loaded
  // value emits no signal.
  UpdateDependentStates();
  loading_ = false;
}

void TfrmOpcjeTrans::StoreControls() {
  for (OptionsPageFrame* frame : Frames()) frame->StoreSettings();
  StoredChoices choices;
  StoreBindings(TranslationOptionBindings(), Settings(), Controls(), &choices);
  // The interface language does not take effect here; it is only kept for the caller to read after
  // ShowPage returns.
  chosenLanguage_ = choices.interfaceLanguage;
}

void TfrmOpcjeTrans::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Arranged after the base class has handled the event, and again each time the dialog is shown.
  for (OptionsPageFrame* frame : Frames()) frame->ArrangeControls();
}

bool TfrmOpcjeTrans::ShowHotKey() {
  QWidget* edit = form_.Widget("edtHotKey");
  // Returning false tells the caller that the key was not meant for the edit. The focus test alone
  // is not enough, since the dialog must be on screen too.
  if (edit == nullptr || !isVisible() || !edit->hasFocus()) return false;
  const TTransUstawienia& settings = Settings();
  form_.Get<QLineEdit>("edtHotKey")
      ->setText(QString::fromStdString(
          TTransUstawienia::HotKeyText(settings.HotKey, HotKeyModifiersToShiftState(settings.HotKeyModifier))));
  return true;
}

// --- Texts and visibility ----------------------------------------------------------------------

void TfrmOpcjeTrans::ApplyTexts() {
  TTransUstawienia& settings = Settings();
  const int language = settings.JezykInterfejsu;
  setFont(InterfaceFont());
  setWindowTitle(InterfaceText(language, kTextOptionsTitle));
  for (const OptionsPage& page : OptionsPages())
    pgcOpcje->setTabText(pgcOpcje->indexOf(pages_.at(std::string(page.name))),
                         QString::fromStdU16String(PageCaption(page, settings)));
  form_.ApplyTexts(language);
  QStringList modes;
  for (const TTrybRecord& mode : settings.WorkingModes) modes << QString::fromStdU16String(mode.NameW);
  form_.Get<RadioGroupBox>("rdgTrybPracy")->SetItems(modes);
  QStringList languages;
  for (const std::u16string& name : InterfaceLanguageNames(settings)) languages << QString::fromStdU16String(name);
  form_.Get<RadioGroupBox>("rdgJezyk")->SetItems(languages);
  btnZatwierdz->setText(InterfaceTextWithoutAccelerator(language, 24));
  btnAnuluj->setText(InterfaceTextWithoutAccelerator(language, 23));
}

void TfrmOpcjeTrans::ApplyPageVisibility() {
  // The presence of a speech frame is part of the context, so this must run after the constructor
  // has set fraGadanie.
  const OptionsContext context = CurrentOptionsContext(Settings(), fraGadanie != nullptr);
  for (const OptionsPage& page : OptionsPages()) {
    QWidget* sheet = pages_.at(std::string(page.name));
    const bool shown = IsPageShown(page, context);
    const int index = pgcOpcje->indexOf(sheet);
    pgcOpcje->setTabVisible(index, shown);
    pgcOpcje->setTabEnabled(index, shown);
    // The sheet is disabled as well as its tab, which disables the controls on it along with it.
    sheet->setEnabled(shown);
  }
  for (std::string_view name : ContextControls())
    if (QWidget* control = form_.Widget(name)) {
      // There are three outcomes: hidden, shown and usable, or, for the remaining state, visible
      // but greyed out.
      const ControlShown state = ControlState(name, context);
      control->setVisible(state != ControlShown::kHidden);
      control->setEnabled(state == ControlShown::kShown);
    }
  // Must follow the loop above, because the move carries over the hidden or shown state the groups
  // have at that moment.
  if (MovesGroupsToProgramPage(context.programKind)) MoveGroupsToProgramPage();
  form_.Get<StackedRowsBox>("grbInne")->Arrange();
  // The loop above may have enabled controls that also depend on a check box or a mode, so those
  // rules are applied again.
  UpdateDependentStates();
  // Every tab in one row, as far as the screen allows (beyond it the tab
  // row scrolls).
  int tabs = pgcOpcje->tabBar()->sizeHint().width() + 2 * layout()->contentsMargins().left() + 8;
  // At most nine tenths of the usable screen: on a 1920-pixel screen the limit is 1728, so tabs
  // needing 2000 pixels get 1728, and tabs needing 400 are raised to kMinimumWidth, 600.
  if (const QScreen* shown = screen()) tabs = std::min(tabs, shown->availableGeometry().width() * 9 / 10);
  setMinimumWidth(std::max(tabs, kMinimumWidth));
  // Only enlarges: a window the user has made bigger keeps its size when the settings are loaded
  // again.
  resize(std::max(width(), minimumWidth()), std::max(height(), kMinimumHeight));
}

// The interface language above the translation options, which reach down
// to 8 pixels above the page's bottom.
void TfrmOpcjeTrans::MoveGroupsToProgramPage() {
  QWidget* page = pages_.at("tabTlumaczInt");
  QWidget* languages = form_.Widget("rdgJezyk");
  QWidget* options = form_.Widget("grbInne");
  // Visibility is applied more than once, but the groups move only the first time.
  if (options->parentWidget() == page) return;
  auto* column = qobject_cast<QVBoxLayout*>(page->layout());
  // The cast also gives null when the page has no layout at all, and one is then created.
  if (column == nullptr) {
    column = new QVBoxLayout(page);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
  }
  // isHidden tells whether the widget itself was hidden. isVisible would be false for everything
  // while the dialog is closed. The state is saved because changing a widget's parent can hide it.
  const bool languagesShown = !languages->isHidden();
  const bool optionsShown = !options->isHidden();
  column->addWidget(languages);
  column->addWidget(options, 1);
  languages->setVisible(languagesShown);
  options->setVisible(optionsShown);
}

// --- Behaviour -----------------------------------------------------------------------------------

void TfrmOpcjeTrans::ConnectBehaviour() {
  // Storing comes first: accept() ends exec(), and the caller may then read the settings and the
  // chosen language.
  connect(btnZatwierdz, &QPushButton::clicked, this, [this] {
    StoreControls();
    accept();
  });
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

  connect(form_.Get<RadioGroupBox>("rdgTrybTlum"), &RadioGroupBox::itemChanged, this,
          [this] { UpdateDependentStates(); });
  auto* automatic = form_.Get<QCheckBox>("chbRodzajTekstuAuto");
  connect(automatic, &QCheckBox::toggled, this, [this] { UpdateDependentStates(); });
  // Uses clicked rather than toggled: clicked comes from the user, while toggled also fires when
  // the code sets the box, and the message should not appear then.
  connect(automatic, &QCheckBox::clicked, this, [this](bool checked) {
    if (checked && !loading_)
      AskQuestion(DialogOwner::ActiveForm,
                  GetInterfaceTextW(Settings().JezykInterfejsu, kTextKindOfTextAutomatic, false), false, false,
                  kAlignLeft, kQuestionOk);
  });
  connect(form_.Get<QCheckBox>("chbHotKeyWlacz"), &QCheckBox::toggled, this, [this] { UpdateDependentStates(); });

  auto* upper = form_.Get<QCheckBox>("chbFrBezAkcentowDuze");
  auto* lower = form_.Get<QCheckBox>("chbFrBezAkcentowMale");
  auto* distinguish = form_.Get<QCheckBox>("chbFrWlaczRozroznianieA");
  // setChecked emits toggled but not clicked, so putting the result back does not start the two
  // handlers below again.
  const auto apply = [upper, lower, distinguish](const FrenchAccentBoxes& boxes) {
    upper->setChecked(boxes.upper);
    lower->setChecked(boxes.lower);
    distinguish->setEnabled(boxes.distinguishAEnabled);
  };
  // By the time clicked arrives the box has already changed, so the rule receives the new state of
  // both boxes.
  connect(lower, &QCheckBox::clicked, this,
          [=] { apply(ClickFrenchLower(upper->isChecked(), lower->isChecked())); });
  connect(upper, &QCheckBox::clicked, this,
          [=] { apply(ClickFrenchUpper(upper->isChecked(), lower->isChecked())); });

  connect(form_.Get<QListWidget>("lsbRodzajTekstu"), &QListWidget::currentRowChanged, this,
          [this] { UpdateProfileButtons(); });
  connect(form_.Get<QPushButton>("btnProfilDodaj"), &QPushButton::clicked, this, [this] { AddProfile(); });
  connect(form_.Get<QPushButton>("btnProfilModyfikuj"), &QPushButton::clicked, this, [this] { ModifyProfile(); });
  connect(form_.Get<QPushButton>("btnProfilUsun"), &QPushButton::clicked, this, [this] { DeleteProfile(); });

  // Each handler keeps its own copy of the sample name. The copy is a string_view into a literal
  // of the constant table, so it stays valid as long as the dialog lives.
  for (const auto& [button, sample] : kMarkButtons)
    connect(form_.Get<QPushButton>(button), &QPushButton::clicked, this, [this, sample = sample] { EditMarkLook(sample); });
}

void TfrmOpcjeTrans::UpdateDependentStates() {
  // Autocorrection can be chosen only with the first translation mode, item 0.
  form_.Widget("chbUzywajAutokorekty")->setEnabled(form_.Get<RadioGroupBox>("rdgTrybTlum")->ItemIndex() == 0);
  // The profile list can be used when automatic choice is off, or when the automatic box was
  // itself disabled by setEnabled(false), since its check mark then does not count. A box that is
  // grey merely because its page is disabled does not have this attribute.
  auto* automatic = form_.Get<QCheckBox>("chbRodzajTekstuAuto");
  form_.Widget("lsbRodzajTekstu")
      ->setEnabled(!automatic->isChecked() || automatic->testAttribute(Qt::WA_ForceDisabled));
  const bool hotKey = form_.Get<QCheckBox>("chbHotKeyWlacz")->isChecked();
  // The result of Widget is used without a test, so each name in kHotKeyControls must exist on the
  // form.
  for (std::string_view name : kHotKeyControls) form_.Widget(name)->setEnabled(hotKey);
  form_.Widget("chbFrWlaczRozroznianieA")->setEnabled(form_.Get<QCheckBox>("chbFrBezAkcentowMale")->isChecked());
  UpdateProfileButtons();
}

void TfrmOpcjeTrans::UpdateProfileButtons() {
  // ProfileCount separates the built-in profiles from the user's own, and only the latter can be
  // modified or deleted.
  const bool user = IsUserProfile(form_.Get<QListWidget>("lsbRodzajTekstu")->currentRow(), AppConst().ProfileCount);
  form_.Widget("btnProfilModyfikuj")->setEnabled(user);
  form_.Widget("btnProfilUsun")->setEnabled(user);
}

// The list again from the settings' profiles, with the check marks the
// user has set so far (they reach the settings only on OK).
void TfrmOpcjeTrans::RefillProfiles(std::vector<bool> checks) {
  TTransUstawienia& settings = Settings();
  // Marks belong to profiles by position. After adding a profile to five there are five marks for
  // six rows, and the sixth starts unchecked.
  checks.resize(static_cast<std::size_t>(settings.Profiles.Count()), false);
  WidgetOptionControls controls = Controls();
  controls.SetCheckItems("lsbRodzajTekstu", ProfileListItems(settings), checks);
  UpdateProfileButtons();
}

// The program's editor is asked for at each call. The dialog's own is made once, as a fallback
// when ProfileEditor is empty or returns null. ownEditor_ is destroyed before the QWidget base
// deletes its children, so having this dialog as parent does not delete it twice.
TfrmDodajProfil* TfrmOpcjeTrans::Editor() {
  if (ProfileEditor)
    if (TfrmDodajProfil* editor = ProfileEditor()) return editor;
  if (!ownEditor_) ownEditor_ = std::make_unique<TfrmDodajProfil>(this);
  return ownEditor_.get();
}

void TfrmOpcjeTrans::AddProfile() {
  // The marks are read from the list before it is refilled, as the refill replaces its rows.
  if (Editor()->AddProfile() == TfrmDodajProfil::kResultOk) RefillProfiles(Controls().ItemChecks("lsbRodzajTekstu"));
}

void TfrmOpcjeTrans::ModifyProfile() {
  auto* list = form_.Get<QListWidget>("lsbRodzajTekstu");
  if (Editor()->EditProfile(list->currentRow()) == TfrmDodajProfil::kResultOk)
    RefillProfiles(Controls().ItemChecks("lsbRodzajTekstu"));
}

void TfrmOpcjeTrans::DeleteProfile() {
  const int row = form_.Get<QListWidget>("lsbRodzajTekstu")->currentRow();
  // The settings have the last word: if they do not delete the profile, the list and its marks
  // stay untouched.
  if (!IsUserProfile(row, AppConst().ProfileCount) || !Settings().Profiles.DeleteProfile(row)) return;
  // The list still shows the old rows here, so the deleted row's mark has to go too. Deleting row
  // 3 of 6 moves the marks of rows 4 and 5 to 3 and 4, matching the shifted profiles.
  std::vector<bool> checks = Controls().ItemChecks("lsbRodzajTekstu");
  if (row < static_cast<int>(checks.size())) checks.erase(checks.begin() + row);
  RefillProfiles(std::move(checks));
}

void TfrmOpcjeTrans::EditMarkLook(std::string_view sample) {
  auto* label = form_.Get<MarkSampleLabel>(sample);
  // The look is edited on a copy and put into the sample label only when the mark dialog is
  // confirmed.
  MarkLook look = label->Look();
  if (dlgCzcionka->Execute(look)) label->SetLook(look);
}

// --- Lookups ------------------------------------------------------------------------------------------

QWidget* TfrmOpcjeTrans::Control(std::string_view name) const {
  // The first form that knows the name wins. The fallback searches the whole widget tree by object
  // name, which also finds the buttons and the controls of other frames, and gives null when
  // nothing matches.
  for (const OptionForm* form : pageForms_)
    if (QWidget* widget = form->Widget(name)) return widget;
  return findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

QWidget* TfrmOpcjeTrans::Page(std::string_view name) const {
  // Unlike the at() calls elsewhere, which throw for an unknown page, this lookup answers null.
  const auto found = pages_.find(std::string(name));
  return found == pages_.end() ? nullptr : found->second;
}

}  // namespace vrk
