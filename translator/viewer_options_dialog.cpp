/*
 * Builds the modal options dialog of the dictionary viewer and moves values between its widgets,
 * the working copy options_ and the settings. The constructor makes the widgets, then ArrangePages
 * settles what is shown and ApplyTexts puts in the wording; in the stand-alone viewer, observers
 * can run both again. Execute fills options_ and the widgets before each showing. Colours and the
 * hot key enter options_ as they are picked, while check boxes, numbers and the language are read
 * only when OK runs StoreOptions.
 */
#include "viewer_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "shared-ui/speech_options_page.h"
#include "viewer_text_pane.h"
#include "viewer_texts.h"

namespace vrk {

namespace {


// The shift state of Qt's modifiers: 1 Shift, 2 Alt, 4 Control.
int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  // The bits add up, so Control with Alt gives 6 and no modifier gives 0.
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::AltModifier ? 2 : 0) |
         (modifiers & Qt::ControlModifier ? 4 : 0);
}

// The virtual key code of a Qt key (letters, digits, function keys, the
// page and arrow keys); 0 for any other.
int VirtualKeyOf(int key) {
  // Qt numbers these keys by their ASCII characters, as the Windows virtual key codes do, so the
  // value passes unchanged: A is 65 in both.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  // F1 is 0x70 and the rest follow in order, so F5 becomes 0x74.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Space: return 32;
    // OfferHotKey ignores codes of 30 or below, so a key without a mapping cannot become the hot
    // key.
    default: return 0;
  }
}

constexpr std::array<const char*, kViewerColourCount> kColourLabelNames = {
    "lblKolorHaslo", "lblKolorGramCzescMowy", "lblKolorGramRodzaj", "lblKolorGramInne", "lblKolorOdpowiednik",
    "lblKolorTlo"};

}  // namespace

// Builds the widgets page by page, mostly without their texts. ArrangePages and ApplyTexts come
// last because they use widgets from several pages. The order of the tabs matters: ApplyTexts
// addresses the first three by number.
TfrmOpcjeLexIv::TfrmOpcjeLexIv() {
  setObjectName(QStringLiteral("TfrmOpcjeLexIv"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  pgcKonfiguracja_ = new QTabWidget(this);
  layout->addWidget(pgcKonfiguracja_);

  // Options page.
  tabOpcje_ = new QWidget;
  auto* options = new QVBoxLayout(tabOpcje_);
  rdgJezyk_ = new QGroupBox(tabOpcje_);
  rdgJezyk_->setObjectName(QStringLiteral("rdgJezyk"));
  languageButtons_ = new QButtonGroup(this);
  auto* languages = new QHBoxLayout(rdgJezyk_);
  for (int i = 0; i < Settings().InterfaceLanguageList.Count(); ++i) {
    auto* button = new QRadioButton(rdgJezyk_);
    // The language code is the button's id, so checkedId() later gives the language directly.
    languageButtons_->addButton(button, Settings().InterfaceLanguageList.GetItem(i)->Language);
    languages->addWidget(button);
  }
  options->addWidget(rdgJezyk_);
  gbxDrukowanie_ = new QGroupBox(tabOpcje_);
  auto* printing = new QVBoxLayout(gbxDrukowanie_);
  chbDrukujHaslo_ = new QCheckBox(gbxDrukowanie_);
  chbDrukujNotatki_ = new QCheckBox(gbxDrukowanie_);
  printing->addWidget(chbDrukujHaslo_);
  printing->addWidget(chbDrukujNotatki_);
  options->addWidget(gbxDrukowanie_);
  gbxAplikacja_ = new QGroupBox(tabOpcje_);
  auto* application = new QGridLayout(gbxAplikacja_);
  chbMinimalizujDoTraya_ = new QCheckBox(gbxAplikacja_);
  chbMinimalizujDoTraya_->setObjectName(QStringLiteral("chbMinimalizujDoTraya"));
  chbUruchamiajPrzyStarcie_ = new QCheckBox(gbxAplikacja_);
  chbPrzechodzeniePrzezKlik_ = new QCheckBox(gbxAplikacja_);
  chbNotatkiPodHaslem_ = new QCheckBox(gbxAplikacja_);
  chbSprawdzajAktualizacje_ = new QCheckBox(gbxAplikacja_);
  edtSprawdzajAktualizacje_ = new QSpinBox(gbxAplikacja_);
  // The spin box holds both typing and setValue() to this range, so a value outside it would be
  // shown, and on OK written back, as the nearest limit.
  edtSprawdzajAktualizacje_->setRange(1, 1000);
  lblDni_ = new QLabel(gbxAplikacja_);
  lblHistoria_ = new QLabel(gbxAplikacja_);
  edtHistoria_ = new QSpinBox(gbxAplikacja_);
  edtHistoria_->setObjectName(QStringLiteral("edtHistoria"));
  edtHistoria_->setRange(1, 1000);
  int row = 0;
  for (QCheckBox* box : {chbMinimalizujDoTraya_, chbUruchamiajPrzyStarcie_, chbPrzechodzeniePrzezKlik_,
                         chbNotatkiPodHaslem_})
    application->addWidget(box, row++, 0, 1, 3);
  application->addWidget(chbSprawdzajAktualizacje_, row, 0);
  application->addWidget(edtSprawdzajAktualizacje_, row, 1);
  application->addWidget(lblDni_, row++, 2);
  application->addWidget(lblHistoria_, row, 0);
  application->addWidget(edtHistoria_, row, 1);
  options->addWidget(gbxAplikacja_);
  options->addStretch();
  pgcKonfiguracja_->addTab(tabOpcje_, QString());

  // Colours page: each label shows its colour on the background colour.
  tabKolory_ = new QWidget;
  auto* colours = new QGridLayout(tabKolory_);
  lblKolory_ = new QLabel(tabKolory_);
  colours->addWidget(lblKolory_, 0, 0, 1, 2);
  for (int i = 0; i < kViewerColourCount; ++i) {
    auto* label = new QLabel(tabKolory_);
    label->setObjectName(QString::fromLatin1(kColourLabelNames[static_cast<std::size_t>(i)]));
    // A label does not fill its background by default; without this the Window colour set in
    // ShowColours would not show.
    label->setAutoFillBackground(true);
    label->setMargin(4);
    colourLabels_[static_cast<std::size_t>(i)] = label;
    auto* button = new QPushButton(QStringLiteral("..."), tabKolory_);
    const int tag = i + 1;
    connect(button, &QPushButton::clicked, this, [this, tag] { ChooseColour(tag); });
    colours->addWidget(label, i + 1, 0);
    colours->addWidget(button, i + 1, 1);
  }
  colours->setRowStretch(kViewerColourCount + 1, 1);
  pgcKonfiguracja_->addTab(tabKolory_, QString());

  // Hot-key page.
  tabHotKey_ = new QWidget;
  auto* hotKey = new QGridLayout(tabHotKey_);
  lblHotKey_ = new QLabel(tabHotKey_);
  edtHotKey_ = new QLineEdit(tabHotKey_);
  edtHotKey_->setObjectName(QStringLiteral("edtHotKey"));
  edtHotKey_->setReadOnly(true);
  // Read-only stops typing, and the filter sees each key press before the edit does and turns it
  // into a hot-key offer.
  edtHotKey_->installEventFilter(this);
  chbHotKeyWlacz_ = new QCheckBox(tabHotKey_);
  chbHotKeyAktywujOkno_ = new QCheckBox(tabHotKey_);
  chbHotKeyZawszeOtwierajOkno_ = new QCheckBox(tabHotKey_);
  hotKey->addWidget(chbHotKeyWlacz_, 0, 0, 1, 2);
  hotKey->addWidget(lblHotKey_, 1, 0);
  hotKey->addWidget(edtHotKey_, 1, 1);
  hotKey->addWidget(chbHotKeyAktywujOkno_, 2, 0, 1, 2);
  hotKey->addWidget(chbHotKeyZawszeOtwierajOkno_, 3, 0, 1, 2);
  hotKey->setRowStretch(4, 1);
  connect(chbHotKeyWlacz_, &QCheckBox::toggled, this, [this] { EnableHotKeyControls(); });
  pgcKonfiguracja_->addTab(tabHotKey_, QString());

  // Created without a parent; addTab() makes the tab widget its owner.
  fraGadanie_ = new TfraOpcjeGadanieTemplate(true);
  pgcKonfiguracja_->addTab(fraGadanie_, QString());

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons_);
  connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
    // Stored before accept(), so the settings already hold the new values when Execute returns
    // true.
    StoreOptions();
    accept();
  });
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  if (ProgramKind() == kProgramDictionaryViewer) {
    AddLoadObserverFor(this, [this] { ArrangePages(); });
    AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  }
  ArrangePages();
  ApplyTexts();
}

void TfrmOpcjeLexIv::ArrangePages() {
  rdgJezyk_->setVisible(Settings().InterfaceLanguageList.Count() > 1);
  rdgJezyk_->setEnabled(rdgJezyk_->isVisible());
  // Looked up by widget rather than by number. Hiding a tab keeps the numbers of the others, so
  // the fixed indexes in ApplyTexts stay valid.
  const int speechTab = pgcKonfiguracja_->indexOf(fraGadanie_);
  pgcKonfiguracja_->setTabVisible(speechTab, EditionHasFeature(2) && ProgramKind() == kProgramDictionaryViewer);
}

void TfrmOpcjeLexIv::ApplyTexts() {
  setFont(InterfaceFont());
  setWindowTitle(ViewerText(1561));
  buttons_->button(QDialogButtonBox::Ok)->setText(QString::fromStdU16String(Settings().TextsW.Text(24)));
  buttons_->button(QDialogButtonBox::Cancel)->setText(QString::fromStdU16String(Settings().TextsW.Text(23)));
  pgcKonfiguracja_->setTabText(0, ViewerText(167));
  pgcKonfiguracja_->setTabText(1, ViewerText(1563));
  pgcKonfiguracja_->setTabText(2, ViewerText(468));
  pgcKonfiguracja_->setTabText(pgcKonfiguracja_->indexOf(fraGadanie_), ViewerText(469));
  rdgJezyk_->setTitle(ViewerText(741));
  // Each language name in its own language.
  for (QAbstractButton* button : languageButtons_->buttons()) {
    // The id serves twice, as the language to read the text in and as the offset of its number:
    // language 2 takes text 744.
    const int language = languageButtons_->id(button);
    button->setText(QString::fromStdU16String(GetInterfaceTextW(language, 742 + language, false)));
  }
  gbxDrukowanie_->setTitle(ViewerText(1641));
  chbDrukujHaslo_->setText(ViewerText(1642));
  chbDrukujNotatki_->setText(ViewerText(1643));
  gbxAplikacja_->setTitle(ViewerText(1644));
  chbMinimalizujDoTraya_->setText(ViewerText(1651));
  chbUruchamiajPrzyStarcie_->setText(ViewerText(1652));
  chbPrzechodzeniePrzezKlik_->setText(ViewerText(1645));
  chbNotatkiPodHaslem_->setText(ViewerText(1646));
  chbSprawdzajAktualizacje_->setText(ViewerText(981));
  lblDni_->setText(ViewerText(982));
  lblHistoria_->setText(ViewerText(1653));
  lblKolory_->setText(ViewerText(1662));
  for (int i = 0; i < kViewerColourCount; ++i) colourLabels_[static_cast<std::size_t>(i)]->setText(ViewerText(1663 + i));
  lblHotKey_->setText(ViewerText(911));
  chbHotKeyWlacz_->setText(ViewerText(913));
  chbHotKeyAktywujOkno_->setText(ViewerText(914));
  chbHotKeyZawszeOtwierajOkno_->setText(ViewerText(920));
}

// Returns true only when the dialog was accepted. The first page is chosen again because the tab
// widget keeps its current page between runs of the same dialog object.
bool TfrmOpcjeLexIv::Execute() {
  pgcKonfiguracja_->setCurrentIndex(0);
  LoadOptions();
  if (QWidget* owner = parentWidget() ? parentWidget() : nullptr) move(owner->geometry().center() - rect().center());
  return exec() == QDialog::Accepted;
}

void TfrmOpcjeLexIv::LoadOptions() {
  loading_ = true;
  // Replaces the whole working copy, including colours and a hot key picked in a run that was
  // cancelled.
  options_ = LoadViewerOptions(Settings());
  chbDrukujHaslo_->setChecked(options_.DrukujHaslo);
  chbDrukujNotatki_->setChecked(options_.DrukujNotatki);
  chbMinimalizujDoTraya_->setChecked(options_.MinimalizujDoTraya);
  chbUruchamiajPrzyStarcie_->setChecked(options_.UruchomPrzyStarcie);
  chbPrzechodzeniePrzezKlik_->setChecked(options_.SlownikPrzechodzenie);
  chbNotatkiPodHaslem_->setChecked(options_.NotatkiPodHaslem);
  chbSprawdzajAktualizacje_->setChecked(options_.UpdateCheck);
  edtSprawdzajAktualizacje_->setValue(options_.UpdateCheckDays);
  edtHistoria_->setValue(options_.SlHistoriaMax);
  // A language without a button leaves the group as it was; if nothing is checked, StoreOptions
  // falls back to the language in use.
  if (QAbstractButton* button = languageButtons_->button(options_.InterfaceLanguage)) button->setChecked(true);
  ShowColours();
  ShowHotKey();
  chbHotKeyWlacz_->setChecked(options_.HotKeyWlaczony);
  chbHotKeyAktywujOkno_->setChecked(options_.HotKeyAktywujOkno);
  chbHotKeyZawszeOtwierajOkno_->setChecked(options_.HotKeyZawszeOtwierajOkno);
  // setChecked() emits toggled only on a change. When the box was already off and stays off, this
  // call is what disables the controls.
  EnableHotKeyControls();
  fraGadanie_->LoadSettings();
  loading_ = false;
}

// Reads only the widgets that hold values of their own; colours and the hot key are already in
// options_, put there by ChooseColour and OfferHotKey. The copy must be complete before
// StoreViewerOptions gets it.
void TfrmOpcjeLexIv::StoreOptions() {
  options_.SlHistoriaMax = edtHistoria_->value();
  options_.DrukujHaslo = chbDrukujHaslo_->isChecked();
  options_.DrukujNotatki = chbDrukujNotatki_->isChecked();
  options_.MinimalizujDoTraya = chbMinimalizujDoTraya_->isChecked();
  options_.UruchomPrzyStarcie = chbUruchamiajPrzyStarcie_->isChecked();
  options_.SlownikPrzechodzenie = chbPrzechodzeniePrzezKlik_->isChecked();
  options_.NotatkiPodHaslem = chbNotatkiPodHaslem_->isChecked();
  options_.UpdateCheck = chbSprawdzajAktualizacje_->isChecked();
  options_.UpdateCheckDays = edtSprawdzajAktualizacje_->value();
  const int checked = languageButtons_->checkedId();
  options_.InterfaceLanguage = checked >= 0 ? checked : Settings().JezykInterfejsu;
  options_.HotKeyWlaczony = chbHotKeyWlacz_->isChecked();
  options_.HotKeyAktywujOkno = chbHotKeyAktywujOkno_->isChecked();
  options_.HotKeyZawszeOtwierajOkno = chbHotKeyZawszeOtwierajOkno_->isChecked();
  StoreViewerOptions(options_, Settings());
  fraGadanie_->StoreSettings();
  // StoreViewerOptions leaves the interface language to its caller, so the choice is kept here.
  chosenLanguage_ = options_.InterfaceLanguage;
}

void TfrmOpcjeLexIv::ShowHotKey() { edtHotKey_->setText(QString::fromStdString(options_.HotKeyText())); }

void TfrmOpcjeLexIv::ShowColours() {
  const QColor background = ToQColor(options_.Colours[kColourBackground]);
  for (int i = 0; i < kViewerColourCount; ++i) {
    QLabel* label = colourLabels_[static_cast<std::size_t>(i)];
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    // The background's own label would vanish if written in its own colour, so it takes the
    // palette's usual text colour.
    palette.setColor(QPalette::WindowText, i == kColourBackground ? palette.color(QPalette::Text)
                                                                  : ToQColor(options_.Colours[static_cast<std::size_t>(i)]));
    label->setPalette(palette);
  }
}

// Changes the working copy only, so Cancel in the options dialog still drops the colour.
void TfrmOpcjeLexIv::ChooseColour(int tag) {
  const std::size_t index = static_cast<std::size_t>(tag - 1);
  const QColor chosen = QColorDialog::getColor(ToQColor(options_.Colours[index]), this);
  // A cancelled colour dialog returns an invalid colour, and the old one stays.
  if (!chosen.isValid()) return;
  options_.Colours[index] = FromQColor(chosen);
  // All six labels are redrawn, because a new background shows behind each of them.
  ShowColours();
}

void TfrmOpcjeLexIv::EnableHotKeyControls() {
  const bool on = chbHotKeyWlacz_->isChecked();
  // The switch itself is not in the list, or it could not be turned on again.
  for (QWidget* w : std::initializer_list<QWidget*>{lblHotKey_, edtHotKey_, chbHotKeyAktywujOkno_, chbHotKeyZawszeOtwierajOkno_})
    w->setEnabled(on);
}

bool TfrmOpcjeLexIv::eventFilter(QObject* watched, QEvent* event) {
  // Other events, key releases among them, go on to the base class. Key presses in the edit end
  // here, so Tab, Enter and Escape neither move the focus nor close the dialog while the edit has
  // the focus.
  if (watched != edtHotKey_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Control+Alt+F5 gives code 0x74 here and shift state 6 in the offer below.
  const int virtualKey = VirtualKeyOf(key->key());
  if (options_.OfferHotKey(virtualKey, ShiftStateOf(key->modifiers()), Settings()) == HotKeyOffer::Taken)
    AskQuestion(DialogOwner::ActiveForm, GetInterfaceTextW(Settings().JezykInterfejsu, HotKeyRefusalText(), false),
                false, false, kAlignCentre, kQuestionOk);
  // The text is taken from options_ again, so after a refusal the edit still shows the earlier hot
  // key.
  ShowHotKey();
  return true;  // the key is always swallowed
}

}  // namespace vrk
