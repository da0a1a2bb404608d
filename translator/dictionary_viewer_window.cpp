/*
 * Builds the viewer's main window and joins its controls to one DictionaryViewerModel, which holds
 * the language pair, the page of headwords and the shown entry. The constructor makes the
 * controls, then the pane and model, then the actions and menus, because each stage uses pointers
 * set by an earlier one. Captions, ticks and visibility are filled in afterwards by the Apply
 * methods, which run again when settings, interface language or pair change. SetPair is the way to
 * another direction: it switches the model first and then brings the controls into line. guard_
 * keeps handlers quiet while code refills controls.
 */
#include "dictionary_viewer_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/context_help.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/system_helpers.h"
#include "inflection_viewer_window.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/settings_observers.h"
#include "shared-ui/tray_icon.h"
#include "translator/viewer_core/letter_bar.h"
#include "translator/viewer_core/translation_summary.h"
#include "user_dictionary_editor.h"
#include "viewer_options_dialog.h"
#include "viewer_text_pane.h"
#include "viewer_texts.h"
#include "word_list_tool_dialog.h"

namespace vrk {

namespace {

constexpr int kHelpStandAlone = 2000;
constexpr int kHelpInner = 1070;
// These numbers belong to separate lists: 0 and 2 go to EditionHasTestFeature, 3 to
// EditionHasFeature, and 1 to EditionLanguageHasFeature together with a language. They must not be
// exchanged.
constexpr int kTestFeatureMenus = 0;
constexpr int kTestFeatureInflector = 2;
constexpr int kEditionFeatureInflector = 3;
constexpr int kLanguageFeaturePronunciation = 1;

// Tool tips do not interpret the menu mnemonic, so each ampersand is dropped: "&Open" becomes
// "Open".
QString Hint(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

// The flag of a language, drawn in the flag's colours (the form's pictures
// are resources of their own; only their numbers are fixed).
QIcon FlagIcon(int language) {
  QPixmap pixmap(24, 16);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  // Each stripe is drawn one pixel larger than the whole-number share, and the next one paints
  // over the excess. Three horizontal stripes start at 0, 5 and 10 and are 6 high, so the last
  // reaches row 15; at 5 high, row 15 would stay unpainted.
  const auto stripes = [&](std::initializer_list<QColor> colours, bool vertical) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
      if (vertical)
        p.fillRect(i * 24 / n, 0, 24 / n + 1, 16, c);
      else
        p.fillRect(0, i * 16 / n, 24, 16 / n + 1, c);
      ++i;
    }
  };
  switch (FlagPicture(language)) {
    case 10:  // English
      // The painting order matters: the white cross covers rows 6 to 9 and columns 10 to 13, then
      // the thinner red one covers rows 7 to 8 and columns 11 to 12, which leaves a white edge of
      // one pixel.
      p.fillRect(0, 0, 24, 16, QColor(0, 36, 125));
      p.fillRect(0, 6, 24, 4, Qt::white);
      p.fillRect(10, 0, 4, 16, Qt::white);
      p.fillRect(0, 7, 24, 2, QColor(207, 20, 43));
      p.fillRect(11, 0, 2, 16, QColor(207, 20, 43));
      break;
    case 11: stripes({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false); break;
    case 12: stripes({QColor(0, 85, 164), Qt::white, QColor(239, 65, 53)}, true); break;
    case 13: stripes({QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, true); break;
    case 15: stripes({QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)}, false); break;
    case 16: stripes({Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}, false); break;
    case 20: stripes({QColor(205, 42, 62), Qt::white, QColor(67, 111, 77)}, false); break;
    default: stripes({Qt::white, QColor(220, 20, 60)}, false); break;  // Polish
  }
  p.setPen(Qt::gray);
  // A one-pixel outline reaches one pixel beyond the given width and height, so 23 by 15 frames
  // the full 24 by 16 picture.
  p.drawRect(0, 0, 23, 15);
  return QIcon(pixmap);
}

}  // namespace

TfrmSlownikZew::TfrmSlownikZew(WindowFinder findWindow)
    : role_(ProgramKind() == kProgramDictionaryViewer ? ViewerRole::StandAlone : ViewerRole::Inner),
      findWindow_(std::move(findWindow)) {
  setObjectName(QStringLiteral("TfrmSlownikZew"));
  // The pane wraps redSlownik_ and the model takes the pane, so the controls must exist before
  // either. The menus in turn only arrange actions that BuildActions has already made.
  BuildControls();
  pane_ = std::make_unique<RichEditViewerPane>(*redSlownik_);
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  model_ = std::make_unique<DictionaryViewerModel>(role_, *pane_);
  model_->SetListener(this);
  BuildActions();
  BuildMenus();

  // 1. The five observers and the three event slots.
  AddLoadObserverFor(this, [this] { ApplySettings(); });
  AddSaveObserverFor(this, [this] { StoreSettings(); });
  AddLanguageObserverFor(this, [this] { ApplyInterfaceTexts(); });
  // The lambdas kept by the settings object hold this guarded pointer instead of a bare this. Qt
  // sets it to null when the window is destroyed, and a later notification then does nothing.
  QPointer<TfrmSlownikZew> self(this);
  // Search results are left before the user dictionary changes; the headword list and the entry
  // are rebuilt only once the change is complete.
  Settings().AddUserDictionaryChangingObserver([self] {
    if (self) self->model_->LeaveSearchResults();
  });
  Settings().AddUserDictionaryChangedObserver([self] {
    if (!self) return;
    self->ResetHeadwordList();
    self->ReshowEntry();
  });
  // This and the next two are single slots: assigning a handler replaces the one before, unlike
  // the observers above, which are added.
  Settings().OnLetterBarChanged = [self](TTransUstawienia&) {
    if (self) self->ApplyLetterBarSetting();
  };
  Settings().OnStayOnTopChanged = [self](TTransUstawienia&) {
    if (self) self->ApplyStayOnTop();
  };
  Settings().OnUserDictionariesReloaded = [self](TTransUstawienia&) {
    if (self) self->DictionariesChanged();
  };

  // 2. The inner window stays on top; Esc only closes it.
  if (role_ == ViewerRole::Inner) setWindowFlag(Qt::WindowStaysOnTopHint, true);

  // 4. The first bounds from the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // These bounds are only a start. ApplySettings replaces them when the settings hold a stored
    // position.
    const QRect area = screen->geometry();
    const WindowBounds b = InitialViewerBounds(role_, area.width(), area.height());
    setGeometry(b.Left, b.Top, b.Width, b.Height);
  }

  // 6. The notification area; a viewer started hidden goes there at once,
  // once the start-up has made every window.
  if (role_ == ViewerRole::StandAlone) {
    // Only the stand-alone viewer gets an icon. In the inner window tray_ stays null, which is why
    // its users test the pointer first.
    tray_ = std::make_unique<TrayIcon>();
    connect(tray_.get(), &TrayIcon::openRequested, this, [this] { RestoreFromTray(); });
    connect(tray_.get(), &TrayIcon::closeRequested, this, [this] { Exit(); });
    if (Settings().StartedHidden) QTimer::singleShot(0, this, [this] { HideToTray(); });
  }
  ApplyModeActions();
  ApplyInterfaceTexts();
}

// Empties the three slots filled by the constructor, so that the settings object keeps no handler
// made for this window.
TfrmSlownikZew::~TfrmSlownikZew() {
  tray_.reset();
  Settings().OnLetterBarChanged = nullptr;
  Settings().OnStayOnTopChanged = nullptr;
  Settings().OnUserDictionariesReloaded = nullptr;
}

void TfrmSlownikZew::BuildControls() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);

  tbrMainZew_ = addToolBar(QString());
  tbrMainZew_->setObjectName(QStringLiteral("tbrMainZew"));
  tbrMainZew_->setMovable(false);
  cmbLanguagePair_ = new QComboBox(this);
  cmbLanguagePair_->setObjectName(QStringLiteral("cmbLanguagePair"));
  btnSlownikAng_ = new QToolButton(this);
  btnSlownikAng_->setObjectName(QStringLiteral("btnSlownikAng"));
  btnSlownikPol_ = new QToolButton(this);
  btnSlownikPol_->setObjectName(QStringLiteral("btnSlownikPol"));
  // The two flags act as one choice: checking either releases the other, and a click on the
  // checked one leaves it checked.
  for (QToolButton* b : {btnSlownikAng_, btnSlownikPol_}) {
    b->setCheckable(true);
    b->setAutoExclusive(true);
  }
  // A tool bar shows and hides its widgets through the actions returned here, so they are kept for
  // ApplyPairControls; calling setVisible on the widgets themselves would not do.
  pairBoxAction_ = tbrMainZew_->addWidget(cmbLanguagePair_);
  flagAngAction_ = tbrMainZew_->addWidget(btnSlownikAng_);
  flagPolAction_ = tbrMainZew_->addWidget(btnSlownikPol_);
  // activated comes only from the user's choice, not from setCurrentIndex. The pair is read from
  // the item's data, so it does not depend on the order of the box.
  connect(cmbLanguagePair_, &QComboBox::activated, this, [this](int index) {
    if (guard_) return;
    SetPair(cmbLanguagePair_->itemData(index).toInt());
  });
  connect(btnSlownikAng_, &QToolButton::clicked, this, [this] {
    // clicked also arrives for the flag that is already checked. Comparing the source language
    // first keeps such a click from reversing the direction.
    if (PairSourceLanguage(model_->Pair()) != EditionFirstLanguage()) ChangeDirection();
  });
  connect(btnSlownikPol_, &QToolButton::clicked, this, [this] {
    if (PairSourceLanguage(model_->Pair()) != EditionSecondLanguage()) ChangeDirection();
  });

  tbrMainZew2_ = new QToolBar(central);
  tbrMainZew2_->setObjectName(QStringLiteral("tbrMainZew2"));
  edtSzukajZew_ = new QLineEdit(tbrMainZew2_);
  edtSzukajZew_->setObjectName(QStringLiteral("edtSzukajZew"));
  edtSzukajZew_->installEventFilter(this);
  btnSzukajZew_ = new QPushButton(tbrMainZew2_);
  btnSzukajZew_->setObjectName(QStringLiteral("btnSzukajZew"));
  tbrMainZew2_->addWidget(edtSzukajZew_);
  tbrMainZew2_->addWidget(btnSzukajZew_);
  // textChanged, unlike textEdited, is also emitted when code calls setText. LookUpWord and
  // ShowWordW rely on this to start their search, and SetSearchText has to block it.
  connect(edtSzukajZew_, &QLineEdit::textChanged, this, [this] { SearchTextEdited(); });
  connect(btnSzukajZew_, &QPushButton::clicked, this, [this] { SearchButtonClicked(); });
  layout->addWidget(tbrMainZew2_);

  tbrLitery_ = new QToolBar(central);
  tbrLitery_->setObjectName(QStringLiteral("tbrLitery"));
  // The full set of buttons is made once, with tags from 1 stored at index tag - 1. BuildLetterBar
  // later gives them captions and hides the ones the language does not need.
  for (int tag = 1; tag <= kLetterButtonCount; ++tag) {
    auto* button = new QToolButton(tbrLitery_);
    button->setObjectName(QStringLiteral("btnLitera%1").arg(tag));
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [this, tag] { LetterClicked(tag); });
    tbrLitery_->addWidget(button);
    letterButtons_[static_cast<std::size_t>(tag - 1)] = button;
  }
  layout->addWidget(tbrLitery_);

  splSlownik_ = new QSplitter(Qt::Horizontal, central);
  splSlownik_->setObjectName(QStringLiteral("splSlownik"));
  pnlListaSlow_ = new QWidget(splSlownik_);
  pnlListaSlow_->setObjectName(QStringLiteral("pnlListaSlow"));
  auto* listLayout = new QHBoxLayout(pnlListaSlow_);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(0);
  lsbSlownik_ = new QListWidget(pnlListaSlow_);
  lsbSlownik_->setObjectName(QStringLiteral("lsbSlownik"));
  // The list holds only the rows of the current page, so its own scroll bars would have nothing to
  // show. scbSlownik_ stands for the position in the whole dictionary.
  lsbSlownik_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lsbSlownik_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // RecountPage measures the first row and takes it for all of them, which holds only while the
  // rows are equally high.
  lsbSlownik_->setUniformItemSizes(true);
  // Keys and resizing are watched on the list itself, but mouse buttons reach its viewport, so
  // both objects need the filter.
  lsbSlownik_->installEventFilter(this);
  lsbSlownik_->viewport()->installEventFilter(this);
  scbSlownik_ = new QScrollBar(Qt::Vertical, pnlListaSlow_);
  scbSlownik_->setObjectName(QStringLiteral("scbSlownik"));
  listLayout->addWidget(lsbSlownik_);
  listLayout->addWidget(scbSlownik_);
  connect(lsbSlownik_, &QListWidget::currentRowChanged, this, [this](int row) { ListRowChanged(row); });
  connect(scbSlownik_, &QScrollBar::valueChanged, this, [this](int value) { ScrollBarMoved(value); });

  redSlownik_ = new RichEdit(splSlownik_);
  redSlownik_->setObjectName(QStringLiteral("redSlownik"));
  splSlownik_->addWidget(pnlListaSlow_);
  splSlownik_->addWidget(redSlownik_);
  // Extra width goes to the entry pane; the word list keeps its own when the window grows.
  splSlownik_->setStretchFactor(0, 0);
  splSlownik_->setStretchFactor(1, 1);
  splSlownik_->setSizes({200, 500});
  layout->addWidget(splSlownik_, 1);
  setCentralWidget(central);
  BuildCommandControls();

  // The debounce timers: typing waits 3 ticks of 100 ms, list movement 4.
  EditTimer_ = new QTimer(this);
  EditTimer_->setSingleShot(true);
  EditTimer_->setInterval(300);
  connect(EditTimer_, &QTimer::timeout, this, [this] { SearchNow(); });
  ListTimer_ = new QTimer(this);
  ListTimer_->setSingleShot(true);
  ListTimer_->setInterval(400);
  connect(ListTimer_, &QTimer::timeout, this, [this] { ShowSelectedEntry(); });
}

// Adding the action to the window lets its shortcut work without a menu or button holding it. The
// object name is more than a label: ApplyModeActions passes it to ViewerActionShown to decide
// whether the action appears in this role.
QAction* TfrmSlownikZew::NewAction(const char* name, const QKeySequence& shortcut) {
  auto* action = new QAction(this);
  action->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  addAction(action);
  actions_.push_back(action);
  return action;
}

void TfrmSlownikZew::BuildActions() {
  actKoniec_ = NewAction("actKoniec", QKeySequence(Qt::ALT | Qt::Key_F4));
  connect(actKoniec_, &QAction::triggered, this, [this] { Exit(); });
  actZamknijWew_ = NewAction("actZamknijWew", QKeySequence(Qt::Key_Escape));
  // Hides the window directly, without passing through closeEvent, so no settings are saved and
  // nothing is ended here.
  connect(actZamknijWew_, &QAction::triggered, this, [this] { hide(); });
  actDodajSlowo_ = NewAction("actDodajSlowo", QKeySequence(Qt::Key_F10));
  connect(actDodajSlowo_, &QAction::triggered, this, [this] { AddWord(); });
  actKonfiguracja_ = NewAction("actKonfiguracja", QKeySequence(Qt::Key_F2));
  connect(actKonfiguracja_, &QAction::triggered, this, [this] { ShowOptions(); });
  actZawszeNaWierzchu_ = NewAction("actZawszeNaWierzchu");
  actZawszeNaWierzchu_->setCheckable(true);
  connect(actZawszeNaWierzchu_, &QAction::triggered, this, [this] { Settings().SetStayOnTop(!Settings().NaWierzchu); });
  actSzybkieSzukanie_ = NewAction("actSzybkieSzukanie");
  actSzybkieSzukanie_->setCheckable(true);
  connect(actSzybkieSzukanie_, &QAction::triggered, this, [this] {
    ToggleAndStore(actSzybkieSzukanie_, Settings().SzybkieSzukanie);
    // The button is of use only when typing does not search by itself, so its state follows the
    // setting at once and needs no further edit of the text.
    btnSzukajZew_->setEnabled(!Settings().SzybkieSzukanie && !edtSzukajZew_->text().isEmpty());
  });
  actLitery_ = NewAction("actLitery");
  // This action has no tick; its caption tells the state instead and is exchanged in
  // ApplyLetterBarSetting.
  connect(actLitery_, &QAction::triggered, this, [] { Settings().SetLetterBarVisible(!Settings().PasekLitery); });
  actPokazListeHasel_ = NewAction("actPokazListeHasel");
  actPokazListeHasel_->setCheckable(true);
  connect(actPokazListeHasel_, &QAction::triggered, this, [this] {
    ToggleAndStore(actPokazListeHasel_, Settings().SlListaSlowVisible);
    ShowWordList(Settings().SlListaSlowVisible);
  });
  actWyswietlajNajblizszeHaslo_ = NewAction("actWyswietlajNajblizszeHaslo");
  actWyswietlajNajblizszeHaslo_->setCheckable(true);
  connect(actWyswietlajNajblizszeHaslo_, &QAction::triggered, this,
          [this] { ToggleAndStore(actWyswietlajNajblizszeHaslo_, Settings().SlWyswietlajNajblizszeSlowo); });
  actWyswietlajZwroty_ = NewAction("actWyswietlajZwroty");
  actWyswietlajZwroty_->setCheckable(true);
  connect(actWyswietlajZwroty_, &QAction::triggered, this, [this] {
    ToggleAndStore(actWyswietlajZwroty_, Settings().WyswietlajZwroty);
    // The setting affects how an entry is rendered, so the entry on screen has to be built again.
    ReshowEntry();
  });
  actPokazujBiezaceSlowo_ = NewAction("actPokazujBiezaceSlowo");
  actPokazujBiezaceSlowo_->setCheckable(true);
  connect(actPokazujBiezaceSlowo_, &QAction::triggered, this,
          [this] { ToggleAndStore(actPokazujBiezaceSlowo_, Settings().PokazujBiezaceSlowoWSlowniku); });
  actWyswietlajSlownikNazwisk_ = NewAction("actWyswietlajSlownikNazwisk");
  actWyswietlajSlownikNazwisk_->setCheckable(true);
  connect(actWyswietlajSlownikNazwisk_, &QAction::triggered, this,
          [this](bool on) { model_->SetProperNamesShown(on); });
  actWyswietlajSlownikUzytkownika_ = NewAction("actWyswietlajSlownikUzytkownika");
  actWyswietlajSlownikUzytkownika_->setCheckable(true);
  connect(actWyswietlajSlownikUzytkownika_, &QAction::triggered, this,
          [this](bool on) { model_->SetUserDictionaryShown(on); });
  actCzcionkaInterfejsu_ = NewAction("actCzcionkaInterfejsu");
  connect(actCzcionkaInterfejsu_, &QAction::triggered, this, [this] { ChooseFont(0); });
  actCzcionkaSlownika_ = NewAction("actCzcionkaSlownika");
  connect(actCzcionkaSlownika_, &QAction::triggered, this, [this] { ChooseFont(1); });
  actCzcionkaListySlow_ = NewAction("actCzcionkaListySlow");
  connect(actCzcionkaListySlow_, &QAction::triggered, this, [this] { ChooseFont(2); });

  // An action group is exclusive by default, so one pronunciation is ticked at a time. The value
  // kept as data is what ApplyLanguageUI later compares with the setting.
  auto* pronunciation = new QActionGroup(this);
  const auto pronunciationItem = [&](const char* name, int value) {
    QAction* a = NewAction(name);
    a->setCheckable(true);
    a->setData(value);
    pronunciation->addAction(a);
    connect(a, &QAction::triggered, this, [this, value] {
      Settings().WyswietlajWymowe = static_cast<std::uint8_t>(value);
      ReshowEntry();
    });
    return a;
  };
  actWymowaFonetyczna_ = pronunciationItem("actWymowaFonetyczna", 0);
  actWymowaNaturalna_ = pronunciationItem("actWymowaNaturalna", 1);
  actWymowaBrak_ = pronunciationItem("actWymowaBrak", 2);
  actWymowaOpis_ = NewAction("actWymowaOpis");  // the note on American pronunciation
  actWymowaOpis_->setEnabled(false);

  actPomocSpis_ = NewAction("actPomocSpis");
  connect(actPomocSpis_, &QAction::triggered, this, [] { ShowHelp(Settings().HelpFileName, 1, false); });
  actPomocOdmieniacz_ = NewAction("actPomocOdmieniacz");
  connect(actPomocOdmieniacz_, &QAction::triggered, this, [this] { ShowInflectionViewer(); });
  actSprawdzAktualizacje_ = NewAction("actSprawdzAktualizacje");
  connect(actSprawdzAktualizacje_, &QAction::triggered, this, [] { Settings().RunUpdater(true); });
  actZmienKierunekLexIv_ = NewAction("actZmienKierunekLexIv");
  connect(actZmienKierunekLexIv_, &QAction::triggered, this, [this] { ChangeDirection(); });
  mniSlownik1_ = NewAction("mniSlownik1");
  mniSlownik2_ = NewAction("mniSlownik2");
  for (QAction* a : {mniSlownik1_, mniSlownik2_}) {
    a->setCheckable(true);
    // Each entry carries its pair as data, filled in by ApplyPairControls. Since there are just
    // two directions, an entry other than the current pair always means a reversal.
    connect(a, &QAction::triggered, this, [this, a] {
      if (a->data().toInt() != model_->Pair()) ChangeDirection();
    });
  }

  // The Russian text formats: Cyrillic, transcription, by ear, by ear 2, the
  // engine's own (test builds).
  for (int format : {0, 1, 5, 6, 7}) {
    QAction* a = NewAction("actFormatTekstu");
    // The shared name is replaced at once by one ending in the format's number, such as
    // actFormatTekstu5, so that each action can be found separately.
    a->setObjectName(QStringLiteral("actFormatTekstu%1").arg(format));
    a->setCheckable(true);
    a->setData(format);
    connect(a, &QAction::triggered, this, [this, format] {
      // These actions belong to no group, so the single tick is kept by hand: all are cleared and
      // the chosen one is set. A click on the ticked format, which Qt has just unticked, therefore
      // ends with it ticked again.
      for (QAction* other : formatActions_)
        if (other) other->setChecked(false);
      Settings().SetInputTextFormat(static_cast<std::uint8_t>(format));
      formatActions_[static_cast<std::size_t>(format)]->setChecked(true);
    });
    // The format number is itself the index, so places 2 to 4 are not filled and loops over the
    // whole array test for null.
    formatActions_[static_cast<std::size_t>(format)] = a;
  }
  BuildCommandActions();
}

void TfrmSlownikZew::BuildMenus() {
  // Menus are made with empty titles. ApplyInterfaceTexts supplies them, so a change of interface
  // language needs no rebuilding.
  mnuHaslo_ = menuBar()->addMenu(QString());
  mnuHaslo_->addAction(actDodajSlowo_);
  mnuHaslo_->addSeparator();
  // The same action object serves the menu and the tool bar, so text, visibility and enabled state
  // need setting only once.
  tbrMainZew_->addAction(actDodajSlowo_);
  mnuHaslo_->addAction(mniSlownik1_);
  mnuHaslo_->addAction(mniSlownik2_);
  mnuHaslo_->addSeparator();
  mnuHaslo_->addAction(actZamknijWew_);
  mnuHaslo_->addAction(actKoniec_);
  BuildCommandMenus();
  mnuOpcje_ = menuBar()->addMenu(QString());
  mnuOpcje_->addAction(actKonfiguracja_);
  mnuOpcje_->addAction(actSzybkieSzukanie_);
  mnuOpcje_->addAction(actZawszeNaWierzchu_);
  mnuOpcje_->addAction(actPokazujBiezaceSlowo_);
  mnuOpcje_->addAction(actWyswietlajNajblizszeHaslo_);
  mnuOpcje_->addAction(actWyswietlajZwroty_);
  mnuOpcje_->addAction(actPokazListeHasel_);
  mnuOpcje_->addAction(actLitery_);
  mnuSlowniki_ = mnuOpcje_->addMenu(QString());
  mnuSlowniki_->addAction(actWyswietlajSlownikNazwisk_);
  mnuSlowniki_->addAction(actWyswietlajSlownikUzytkownika_);
  mnuWymowa_ = mnuOpcje_->addMenu(QString());
  for (QAction* a : {actWymowaFonetyczna_, actWymowaNaturalna_, actWymowaBrak_, actWymowaOpis_}) mnuWymowa_->addAction(a);
  mnuFormatTekstu_ = mnuOpcje_->addMenu(QString());
  for (QAction* a : formatActions_)
    if (a) mnuFormatTekstu_->addAction(a);
  mnuOpcje_->addSeparator();
  mnuOpcje_->addAction(actCzcionkaInterfejsu_);
  mnuOpcje_->addAction(actCzcionkaSlownika_);
  mnuOpcje_->addAction(actCzcionkaListySlow_);
  mnuJezykInterfejsu_ = mnuOpcje_->addMenu(QString());
  mnuPomoc_ = menuBar()->addMenu(QString());
  mnuPomoc_->setObjectName(QStringLiteral("mnuPomoc"));
  mnuPomoc_->addAction(actPomocSpis_);
  mnuPomoc_->addAction(actPomocOdmieniacz_);
  mnuPomoc_->addAction(actSprawdzAktualizacje_);
  // The developers' word-list tool, with its fixed text.
  mnuTesty_ = menuBar()->addMenu(QStringLiteral("Testy"));
  mnuTesty_->setObjectName(QStringLiteral("mnuTesty"));
  actListaSlow_ = mnuTesty_->addAction(QString::fromStdU16String(u"Lista słów (test)"));
  actListaSlow_->setObjectName(QStringLiteral("actListaSlow"));
  connect(actListaSlow_, &QAction::triggered, this, [this] {
    // The tool window is looked up at the click and not kept. An empty finder, an absent window or
    // one of another type all give null, and the command then does nothing.
    if (auto* tool = findWindow_ ? qobject_cast<TfrmSlownikListaHasel*>(findWindow_("TfrmSlownikListaHasel")) : nullptr)
      tool->ShowForViewer(*this);
  });
  const bool tests = AppConst().TestBuild && EditionHasTestFeature(kTestFeatureMenus);
  mnuTesty_->menuAction()->setVisible(tests);
  // This action was made by the menu and not by NewAction, so it is missing from actions_ and
  // ApplyModeActions leaves its state alone.
  actListaSlow_->setEnabled(tests);
}

// --- Observers ---------------------------------------------------------------------

void TfrmSlownikZew::ApplyModeActions() {
  // Sets visibility and enabled state afresh from the role alone. Any narrower condition has to be
  // applied after this call, or it is overwritten. The pronunciation note stays disabled even when
  // shown, as it is text and not a command.
  for (QAction* a : actions_) {
    const bool shown = ViewerActionShown(a->objectName().toStdString(), role_);
    a->setVisible(shown);
    a->setEnabled(shown && a != actWymowaOpis_);
  }
  mnuPomoc_->menuAction()->setVisible(ViewerActionShown("mnuPomoc", role_));
  ApplyCommandStates();
}

void TfrmSlownikZew::ApplySettings() {
  TTransUstawienia& s = Settings();
  // A left edge of 0 or less counts as no stored position, and the present bounds then stay.
  if (s.SlLeft > 0) setGeometry(s.SlLeft, s.SlTop, s.SlWidth, s.SlHeight);
  // Tested against the width just applied, so that both panes keep some room: a window of 700 with
  // a list of 200 leaves 500 for the entry.
  if (s.SlListaSlowWidth > 0 && s.SlListaSlowWidth < width())
    splSlownik_->setSizes({s.SlListaSlowWidth, width() - s.SlListaSlowWidth});
  tbrLitery_->setVisible(s.PasekLitery);
  btnSzukajZew_->setEnabled(!s.SzybkieSzukanie && !edtSzukajZew_->text().isEmpty());
  ApplyPairControls();
  // Runs before the updater and inflection commands are judged below, because it would otherwise
  // undo their narrower conditions.
  ApplyModeActions();

  // The interface languages, in the stand-alone viewer with more than one.
  mnuJezykInterfejsu_->clear();
  const bool languages = role_ == ViewerRole::StandAlone && s.InterfaceLanguageList.Count() > 1;
  mnuJezykInterfejsu_->menuAction()->setVisible(languages);
  if (languages) {
    for (int i = 0; i < s.InterfaceLanguageList.Count(); ++i) {
      const int language = s.InterfaceLanguageList.GetItem(i)->Language;
      // The text number is 742 plus the language number, so language 3 takes text 745; the same
      // language is also passed as the one to fetch the text in.
      QAction* a = mnuJezykInterfejsu_->addAction(
          QString::fromStdU16String(GetInterfaceTextW(language, 742 + language, false)));
      a->setCheckable(true);
      a->setChecked(language == s.JezykInterfejsu);
      connect(a, &QAction::triggered, this, [language] { Settings().SetInterfaceLanguage(language); });
    }
  }
  const bool standAlone = role_ == ViewerRole::StandAlone;
  actSprawdzAktualizacje_->setVisible(standAlone && s.UpdaterExists());
  const bool inflector = (AppConst().TestBuild && EditionHasTestFeature(kTestFeatureInflector)) ||
                         EditionHasFeature(kEditionFeatureInflector);
  actPomocOdmieniacz_->setVisible(standAlone && inflector);
  // QAction::isVisible returns the flag set in the line above, not whether a menu is open, so the
  // enabled state simply follows it.
  actPomocOdmieniacz_->setEnabled(actPomocOdmieniacz_->isVisible());
  actWyswietlajNajblizszeHaslo_->setChecked(s.SlWyswietlajNajblizszeSlowo);
  actWyswietlajZwroty_->setChecked(s.WyswietlajZwroty);
  actSzybkieSzukanie_->setChecked(s.SzybkieSzukanie);
  // The inner window was given the on-top flag in the constructor, so its tick is set whatever the
  // setting says.
  actZawszeNaWierzchu_->setChecked(!standAlone || s.NaWierzchu);
  actPokazujBiezaceSlowo_->setChecked(s.PokazujBiezaceSlowoWSlowniku);
  ShowWordList(s.SlListaSlowVisible);
  if (standAlone) ApplyStayOnTop();
  // The history must be in the model before the menus are rebuilt from it.
  model_->History.Load(s.History, s.SlHistoriaMax);
  RebuildHistoryMenus();
  ResetHeadwordList();
}

void TfrmSlownikZew::StoreSettings() {
  TTransUstawienia& s = Settings();
  // The bounds of a minimised or maximised window are not stored, so the last normal ones remain.
  // The history below is saved in either case.
  if (s.ZapamietujPolozenieOkna && !isMinimized() && !isMaximized()) {
    const QRect g = geometry();
    s.SlLeft = g.left();
    s.SlTop = g.top();
    s.SlWidth = g.width();
    s.SlHeight = g.height();
    // The first size is the word list's. A hidden list reports 0, a width ApplySettings passes
    // over.
    if (!splSlownik_->sizes().isEmpty()) s.SlListaSlowWidth = splSlownik_->sizes().front();
  }
  s.History = model_->History.Items;
}

void TfrmSlownikZew::ApplyInterfaceTexts() {
  setProperty("vrkHelpContext", role_ == ViewerRole::StandAlone ? kHelpStandAlone : kHelpInner);
  setFont(InterfaceFont());
  UpdateCaption();
  ApplyPairControls();
  // The tip is made from the action's new text, so the text has to be set first.
  const auto caption = [](QAction* a, int text) {
    a->setText(ViewerText(text));
    a->setToolTip(Hint(a->text()));
  };
  mnuHaslo_->setTitle(ViewerText(1421));
  mnuOpcje_->setTitle(ViewerText(451));
  mnuPomoc_->setTitle(ViewerText(1425));
  btnSzukajZew_->setText(ViewerText(612));
  caption(actKoniec_, 1466);
  caption(actDodajSlowo_, 1462);
  actZamknijWew_->setText(QString::fromStdU16String(Settings().TextsW.Text(25)));
  caption(actSzybkieSzukanie_, 1491);
  caption(actZawszeNaWierzchu_, 1492);
  caption(actKonfiguracja_, 1493);
  // The caption names the state by choice of text, 1496 with the bar shown and 1495 without.
  // ApplyLetterBarSetting uses the same two numbers and must be kept in step.
  caption(actLitery_, Settings().PasekLitery ? 1496 : 1495);
  caption(actCzcionkaInterfejsu_, 1497);
  caption(actCzcionkaSlownika_, 625);
  caption(actCzcionkaListySlow_, 1500);
  caption(actPokazListeHasel_, 1498);
  caption(actWyswietlajNajblizszeHaslo_, 1499);
  mnuWymowa_->setTitle(ViewerText(623));
  caption(actWymowaFonetyczna_, 627);
  caption(actWymowaNaturalna_, 628);
  caption(actWymowaBrak_, 629);
  caption(actWymowaOpis_, 630);
  caption(actPomocSpis_, 501);
  caption(actSprawdzAktualizacje_, 506);
  // The command's caption depends on the edition's first language; French takes 526, for example,
  // and a language outside the four listed takes 529.
  const int edition = EditionFirstLanguage();
  caption(actPomocOdmieniacz_, edition == kLangFrench    ? 526
                               : edition == kLangGerman  ? 527
                               : edition == kLangItalian ? 524
                               : edition == kLangSpanish ? 525
                                                         : 529);
  caption(actPokazujBiezaceSlowo_, 634);
  caption(actWyswietlajZwroty_, 635);
  mnuJezykInterfejsu_->setTitle(ViewerText(470));
  mnuFormatTekstu_->setTitle(ViewerText(474));
  // Formats 0 and 1 take texts 475 and 476, 5 takes 480 and 6 takes 481. The minimum makes format
  // 7 share text 481 with format 6.
  for (int format : {0, 1, 5, 6, 7})
    caption(formatActions_[static_cast<std::size_t>(format)], 475 + std::min(format, 6));
  if (tray_) tray_->SetCommandTexts(ViewerText(153), ViewerText(260));
  mnuSlowniki_->setTitle(ViewerText(646));
  caption(actWyswietlajSlownikNazwisk_, 647);
  caption(actWyswietlajSlownikUzytkownika_, 648);
  ApplyCommandTexts();
}

void TfrmSlownikZew::ApplyLetterBarSetting() {
  tbrLitery_->setVisible(Settings().PasekLitery);
  actLitery_->setText(ViewerText(Settings().PasekLitery ? 1496 : 1495));
  // Showing or hiding the bar changes the height left for the list, and with it the number of rows
  // on a page.
  RecountPage();
}

void TfrmSlownikZew::ApplyStayOnTop() {
  if (role_ != ViewerRole::StandAlone) return;
  const bool onTop = Settings().NaWierzchu;
  // The tick is set before the early return, so it is put right even when the window flag already
  // agrees with the setting.
  actZawszeNaWierzchu_->setChecked(onTop);
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  // Changing a window flag makes Qt hide the window, so its visibility is noted beforehand and
  // restored. This is also why an unchanged flag returns early above.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (visible) show();
}

void TfrmSlownikZew::DictionariesChanged() {
  // The model goes back from search results to the headword list before the page is shown again
  // from the same first row.
  model_->LeaveSearchResults();
  model_->ShowPage(model_->Page.Start);
  if (auto* editor = findWindow_ ? qobject_cast<TfrmSU*>(findWindow_("TfrmSU")) : nullptr) editor->Refresh();
}

void TfrmSlownikZew::AddWord() {
  if (auto* editor = findWindow_ ? qobject_cast<TfrmSU*>(findWindow_("TfrmSU")) : nullptr)
    editor->ShowForDirection(model_->Pair());
}

// --- The pair -------------------------------------------------------------------------

void TfrmSlownikZew::SetPair(int pair) {
  // Asking for the current pair changes nothing, so callers such as LookUpWord may call this
  // without checking.
  if (pair == model_->Pair()) return;
  // The resize and scroll handlers stay idle while the model switches.
  if (!model_->SetPair(pair)) return;
  // From here on the model already has the new pair, which the following calls read back.
  // ApplyLanguageUI changes the list's font, so the rows are counted after it, and the first page
  // is shown last, at its proper size.
  UpdateCaption();
  ApplyLanguageUI();
  BuildEncyclopediaMenus();
  RecountPage();
  ApplyCommandStates();
  model_->ShowPage(0);
  // The message about a dictionary appears only over a visible window; a pair set while the viewer
  // is hidden raises no dialog.
  if (const std::u16string problem = model_->DictionaryProblem(); !problem.empty() && isVisible())
    AskQuestion(DialogOwner::MainForm, problem, false, false, kAlignCentre, kQuestionOk);
}

void TfrmSlownikZew::ChangeDirection() {
  const int reverse = ReversePair(model_->Pair());
  SetPair(reverse);
}

// The stand-alone title depends on both the pair and the interface language, so SetPair and
// ApplyInterfaceTexts each call this. The shell and the tray icon's tip get the same title.
void TfrmSlownikZew::UpdateCaption() {
  QString title;
  if (role_ == ViewerRole::Inner) {
    title = ViewerText(611);
  } else {
    const std::u16string program =
        TTransUstawienia::GetProgramTitle(kProgramDictionaryViewer, Settings().JezykInterfejsu, model_->Pair(), true, false);
    title = QString::fromStdU16String(program);
    if (auto shell = Shell()) shell->SetTitle(program);
  }
  setWindowTitle(title);
  if (tray_) tray_->SetToolTip(title);
}

void TfrmSlownikZew::ApplyPairControls() {
  TTransUstawienia& s = Settings();
  // With exactly two pairs the flags, else the pair box.
  const bool flags = s.PairList.Count() == 2;
  pairBoxAction_->setVisible(!flags);
  flagAngAction_->setVisible(flags);
  flagPolAction_->setVisible(flags);
  // Holds back the box's handler while its items are replaced, so that the rebuilding cannot be
  // taken for a choice of pair.
  guard_ = true;
  cmbLanguagePair_->clear();
  for (int i = 0; i < s.PairList.Count(); ++i) {
    const int pair = s.PairList.GetItem(i)->Pair;
    cmbLanguagePair_->addItem(QString::fromStdU16String(PairCaption(pair)), pair);
    if (pair == model_->Pair()) cmbLanguagePair_->setCurrentIndex(i);
  }
  guard_ = false;
  const int first = EditionFirstLanguage();
  const int second = EditionSecondLanguage();
  btnSlownikAng_->setIcon(FlagIcon(first));
  btnSlownikPol_->setIcon(FlagIcon(second));
  // Both directions come from the edition's two languages, not from the pair list, and serve the
  // flags and the two menu entries alike.
  const int forward = LanguagesToPair(first, second);
  const int backward = LanguagesToPair(second, first);
  btnSlownikAng_->setToolTip(QString::fromStdU16String(PairCaption(forward)));
  btnSlownikPol_->setToolTip(QString::fromStdU16String(PairCaption(backward)));
  // In an exclusive set, setChecked(false) does not release the checked button. The change takes
  // effect when the other one is checked, so both calls are needed, whichever direction applies.
  btnSlownikAng_->setChecked(model_->Pair() == forward);
  btnSlownikPol_->setChecked(model_->Pair() == backward);
  // The menu entries go by the number of languages, whereas the flags above go by the number of
  // pairs.
  const bool twoLanguages = s.PairLanguages.Count() == 2;
  mniSlownik1_->setVisible(twoLanguages);
  mniSlownik2_->setVisible(twoLanguages);
  mniSlownik1_->setData(forward);
  mniSlownik2_->setData(backward);
  mniSlownik1_->setText(QString::fromStdU16String(PairCaption(forward)));
  mniSlownik2_->setText(QString::fromStdU16String(PairCaption(backward)));
  mniSlownik1_->setChecked(model_->Pair() == forward);
  mniSlownik2_->setChecked(model_->Pair() == backward);
}

void TfrmSlownikZew::ApplyLanguageUI() {
  TTransUstawienia& s = Settings();
  const int source = model_->SourceLanguage();
  edtSzukajZew_->setFont(ToQFont(s.CzcionkaInterfejsu, source));
  edtSzukajZew_->setProperty("vrkLanguage", source);
  lsbSlownik_->setFont(ToQFont(s.CzcionkaListySlow, source));
  redSlownik_->SetLanguage(source);
  // A copy is changed, so the character set of the current source language does not get into the
  // stored font.
  TFont paneFont = s.CzcionkaSlownika;
  paneFont.Charset = LanguageCharset(source);
  redSlownik_->SetDefaultAttributes(paneFont);
  ApplyPairControls();
  const bool pronunciation = EditionLanguageHasFeature(static_cast<std::uint8_t>(source), kLanguageFeaturePronunciation);
  mnuWymowa_->menuAction()->setVisible(pronunciation);
  // The note on American pronunciation makes sense for an English source only, so it has a
  // narrower condition than its menu.
  actWymowaOpis_->setVisible(pronunciation && source == kLangEnglish);
  for (QAction* a : {actWymowaFonetyczna_, actWymowaNaturalna_, actWymowaBrak_})
    a->setChecked(a->data().toInt() == s.WyswietlajWymowe);
  // The text formats of a Russian source (the stand-alone viewer).
  const bool russian = source == kLangRussian;
  mnuFormatTekstu_->menuAction()->setVisible(russian && role_ == ViewerRole::StandAlone);
  // Format 7 is offered only in test builds whose edition has the test menus.
  formatActions_[7]->setVisible(AppConst().TestBuild && EditionHasTestFeature(kTestFeatureMenus));
  for (int format : {0, 1, 5, 6, 7})
    formatActions_[static_cast<std::size_t>(format)]->setChecked(format == s.GetInputTextFormat());
  // The dictionary toggles, for the dictionaries the list holds.
  const TPodZestawSlownikow* subset = model_->Subset();
  // The model may have no subset, in which case both toggles count as absent. Further down,
  // testing user before the pointer is used relies on this: user can be true only when subset is
  // not null.
  const bool names = subset != nullptr && subset->Shown.IndexOfKind(kKindProperNames) >= 0;
  const bool user = subset != nullptr && subset->Shown.IndexOfKind(kKindUser) >= 0;
  actWyswietlajSlownikNazwisk_->setVisible(names);
  actWyswietlajSlownikNazwisk_->setEnabled(names);
  actWyswietlajSlownikNazwisk_->setChecked(model_->ProperNamesShown());
  actWyswietlajSlownikUzytkownika_->setVisible(user);
  actWyswietlajSlownikUzytkownika_->setEnabled(user);
  actWyswietlajSlownikUzytkownika_->setChecked(user && subset->Shown.IsKindShown(kKindUser));
  mnuSlowniki_->menuAction()->setVisible(names || user);
  // The letters depend on the source language, so the bar is refilled with every change of pair.
  BuildLetterBar();
}

void TfrmSlownikZew::BuildLetterBar() {
  const int source = model_->SourceLanguage();
  // The qualified name reaches the free function; the bare one would find this method.
  const std::vector<LetterButton> buttons = vrk::BuildLetterBar(source);
  for (int tag = 1; tag <= kLetterButtonCount; ++tag) {
    QToolButton* button = letterButtons_[static_cast<std::size_t>(tag - 1)];
    // With 26 letters, tags 1 to 26 are shown, while any higher ones lose their caption, get
    // picture -1 and are hidden.
    const bool shown = tag <= static_cast<int>(buttons.size());
    button->setText(shown ? QString::fromStdU16String(EngineToWide(buttons[static_cast<std::size_t>(tag - 1)].Caption,
                                                                   source, true))
                          : QString());
    button->setProperty("vrkPicture", shown ? buttons[static_cast<std::size_t>(tag - 1)].Picture : -1);
    // A tool bar hides its widgets through their actions.
    for (QAction* a : tbrLitery_->actions())
      if (tbrLitery_->widgetForAction(a) == button) a->setVisible(shown);
  }
}

// --- Commands -------------------------------------------------------------------------

void TfrmSlownikZew::ToggleAndStore(QAction* action, bool& setting) {
  // The setting decides and the tick follows it, whatever Qt has just done to the tick. setChecked
  // does not emit triggered, so the handler is not entered again.
  setting = !setting;
  action->setChecked(setting);
}

void TfrmSlownikZew::ShowWordList(bool visible) {
  pnlListaSlow_->setVisible(visible);
  actPokazListeHasel_->setChecked(visible);
}

void TfrmSlownikZew::ShowOptions() {
  auto* dialog = findWindow_ ? qobject_cast<TfrmOpcjeLexIv*>(findWindow_("TfrmOpcjeLexIv")) : nullptr;
  if (dialog == nullptr) return;
  // A dialog that is not confirmed leaves the entry and the language as they are.
  if (!dialog->Execute()) return;
  ReshowEntry();
  // The language is switched only if another was chosen, since switching renews the interface for
  // nothing otherwise.
  if (dialog->ChosenInterfaceLanguage() != Settings().JezykInterfejsu)
    Settings().SetInterfaceLanguage(dialog->ChosenInterfaceLanguage());
}

void TfrmSlownikZew::ShowInflectionViewer() {
  if (auto* viewer = findWindow_ ? qobject_cast<TfrmOdmieniacz*>(findWindow_("TfrmOdmieniacz")) : nullptr)
    viewer->ShowForDirection(model_->Pair());
}

void TfrmSlownikZew::ChooseFont(int which) {
  TTransUstawienia& s = Settings();
  // A reference into the settings: 0 is the interface font, 1 the entry font and any other value
  // the word list's. It is written only after the dialog is confirmed, so cancelling changes
  // nothing.
  TFont& font = which == 0 ? s.CzcionkaInterfejsu : which == 1 ? s.CzcionkaSlownika : s.CzcionkaListySlow;
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, ToQFont(font, model_->SourceLanguage()), this);
  if (!ok) return;
  font.Name = chosen.family().toStdString();
  font.Size = chosen.pointSize();
  font.Style = (chosen.bold() ? kFontBold : 0) | (chosen.italic() ? kFontItalic : 0);
  if (which == 0) {
    s.ApplyInterfaceLanguage();
  } else if (which == 1) {
    // As in ApplyLanguageUI, the character set is set on a copy and the stored font keeps its own.
    // The entry is then shown again with the new attributes.
    TFont paneFont = font;
    paneFont.Charset = LanguageCharset(model_->SourceLanguage());
    redSlownik_->SetDefaultAttributes(paneFont);
    ReshowEntry();
  } else {
    lsbSlownik_->setFont(ToQFont(font, model_->SourceLanguage()));
    // Another font can change the row height, and so how many rows fit on a page.
    RecountPage();
  }
}

std::string TfrmSlownikZew::GetTranslationSummary(std::string_view word, int source, int caseMode, int target) {
  std::string text;
  // Turns the free function's output parameter into a return value; the qualified name keeps this
  // method from being found in its place.
  vrk::GetTranslationSummary(word, source, text, caseMode, target);
  return text;
}

void TfrmSlownikZew::ClearEntry() { model_->ClearEntry(); }
void TfrmSlownikZew::ResetHeadwordList() {
  model_->ResetHeadwordList();
  RecountPage();
}
void TfrmSlownikZew::ReshowEntry() { model_->ReshowEntry(); }

void TfrmSlownikZew::HotKeyPressed(int id) {
  if (id != TTransUstawienia::kHotKeyId) return;
  // The selection is copied before the viewer is brought to the front, because after that the
  // active window would be the viewer itself.
  const std::u16string text = CopySelectionFromActiveWindow();
  if (role_ == ViewerRole::StandAlone) RestoreFromTray();
  // Passing the current pair makes SetPair return at once, so the word is looked up in the
  // direction already chosen.
  LookUpWord(DictionaryViewerModel::SearchTextOf(text), model_->Pair());
}

}  // namespace vrk
