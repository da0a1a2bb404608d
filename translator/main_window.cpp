// TfrmMain: making the window (actions, menus, bars, status bar, timers,
// bounds) and the settings hooks (after load, before save, the working-mode
// and tool-bar events, the bar toggles).
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "platform/hosts/libreoffice_host.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "translator/bar_flow_layout.h"
#include "translator/main_images.h"
#include "translator/model/main_window_rules.h"
#include "translator/translator_thread.h"

namespace vrk {

namespace {

// A string_view need not end in a zero byte, so the length goes along with the pointer.
QString Name(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

// Both conditions must hold: a test build, and an edition with test feature 0. The Testy menu, the
// two Varnak actions and input format 7 depend on this.
bool TestMenus() { return AppConst().TestBuild && EditionHasTestFeature(0); }

}  // namespace

// --- The progress panel ------------------------------------------------------------------

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent) {
  // The panel clamps nothing it is given: a position outside the range is stored as it is, and
  // FilledWidth limits what is drawn. TfrmMain's SetProgress methods keep the three values
  // consistent.
  setObjectName(QStringLiteral("stbProgress"));
  setMinimumHeight(14);
}

void ProgressPanel::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  update();
}

void ProgressPanel::SetPosition(int position) {
  position_ = position;
  update();
}

// Turns the position into pixels, rounded to the nearest. With range 0 to 100, position 25 and
// width 200 the fraction is 0.25 and the result 50.
int ProgressPanel::FilledWidth(int width) const {
  // An empty range counts as finished and fills the panel; it would otherwise divide by zero
  // below.
  if (maximum_ == minimum_) return width;
  const double fraction = static_cast<double>(position_ - minimum_) / (maximum_ - minimum_);
  // The clamp keeps a position below the minimum at 0 and one above the maximum at the full width,
  // so the bar never paints outside its area.
  return std::clamp(static_cast<int>(std::lround(fraction * width)), 0, width);
}

void ProgressPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // One pixel is left free on each side, so the fill is measured against the inner width and not
  // the widget's own.
  const QRect area = rect().adjusted(1, 1, -1, -1);
  painter.fillRect(area.left(), area.top(), FilledWidth(area.width()), area.height(), palette().highlight());
}

// --- Making the window ------------------------------------------------------------------------

TfrmMain::TfrmMain(WindowFinder findWindow) : findWindow_(std::move(findWindow)) {
  setObjectName(QStringLiteral("frmMain"));
  // Stays set while the widgets are made and filled, and is cleared just before the commands are
  // connected.
  busy_ = true;
  activeWindow_ = nullptr;
  idleOnce_ = closing_ = false;
  running_ = paused_ = cancelRequest_ = false;

  // The order matters: menus look their actions up by name, and the bars take both actions and
  // finished menus. A name asked for too early is not found, and the menu filler skips it without
  // a word.
  BuildActions();
  BuildMenus();
  BuildBars();
  BuildStatusBar();

  pgcTrans = new QTabWidget(this);
  pgcTrans->setObjectName(QStringLiteral("pgcTrans"));
  pgcTrans->setDocumentMode(true);
  // With this policy Qt sends the signal connected below in place of a context-menu event, and the
  // page menu opens at the clicked point, translated to screen coordinates.
  pgcTrans->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pgcTrans->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    if (QMenu* page = Menu("pmnPage")) page->exec(pgcTrans->tabBar()->mapToGlobal(point));
  });
  // Each change of the current tab, by the user or by the program, goes through
  // ActivateCurrentTab. Deleting tabs in the destructor can change the current one too.
  connect(pgcTrans, &QTabWidget::currentChanged, this, [this] { ActivateCurrentTab(); });
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(cbrMain);
  // The stretch of 1 gives the tabs all the spare height; the control bar above keeps the height
  // it needs.
  column->addWidget(pgcTrans, 1);
  setCentralWidget(central);

  // The two timers get their intervals here, one second and one minute, but are not started at
  // this point.
  tmrTlumaczenie = new QTimer(this);
  tmrTlumaczenie->setObjectName(QStringLiteral("tmrTlumaczenie"));
  tmrTlumaczenie->setInterval(1000);
  tmrAutozapis = new QTimer(this);
  tmrAutozapis->setObjectName(QStringLiteral("tmrAutozapis"));
  tmrAutozapis->setInterval(60000);
  // "Idle" is a zero-time timer, armed again whenever something happened.
  idle_ = new QTimer(this);
  // Single shot with interval 0: it fires once, when the event loop next gets round to it. ArmIdle
  // has to start it again for another round.
  idle_->setSingleShot(true);
  idle_->setInterval(0);
  connect(idle_, &QTimer::timeout, this, [this] { Idle(); });

  // The settings' events, always; the observers only where this is the
  // program's main window.
  const QPointer<TfrmMain> self(this);
  TTransUstawienia& settings = Settings();
  // The callbacks sit in the settings object and the destructor does not take them out, so they
  // hold a QPointer. It turns null when the window is destroyed, and a late event then does
  // nothing.
  settings.OnWorkingModeChanged = [self](TTransUstawienia&) {
    if (self) self->WorkingModeChanged();
  };
  settings.OnToolbarChanged = [self](TTransUstawienia&) {
    if (self) self->ToolbarVisibilityChanged();
  };
  const int kind = ProgramKind();
  // In any other kind of program the window neither takes its state from a settings load nor
  // writes its bounds on a save, and Idle leaves the bars alone.
  wired_ = kind == kProgramTranslator || kind == kProgramWebTranslator || kind == kProgramDocumentTranslator;
  if (wired_) {
    AddLoadObserverFor(this, [this] { ApplySettings(); });
    AddSaveObserverFor(this, [this] { StoreWindowBounds(); });
    AddLanguageObserverFor(this, [this] { ApplyInterfaceTexts(); });
  }

  // A first placement worked out from the screen. ApplySettings replaces it later when the
  // settings hold a stored position.
  PlaceAtScreenBounds();
  ApplyEditionFeatures();
  // The range is 0 to 100 with the position at 100, so a window with no run shows a full bar.
  SetProgressMin(0);
  SetProgressMax(100);
  SetProgressPosition(100);
  // Has to come before WorkingModeChanged at the end of the constructor, which looks for the item
  // to check in the workingModes_ group.
  RebuildWorkingModeMenu();

  // Speech comes with the edition's feature 2.
  if (!EditionHasFeature(2)) {
    tbrGadaj->hide();
    tbrGadaj->setEnabled(false);
    for (const char* name : {"actGadajAll", "actGadaj", "actGadajPause", "actGadajStop", "actSpeechRecognition"})
      Action(name)->setEnabled(false);
  }
  busy_ = false;

  // Connected after the building is done, so that setting up icons, check marks and visibility
  // above does not set off the commands.
  ConnectCommands();
  ConnectTranslateCommands();
  ConnectSpeechCommands();
  makeWordBasic = LibreOfficeWordBasicFactory();
  ConnectBroadcasts();
  // The filter sits on the application, so it sees the events of every object in the GUI thread,
  // not just this window's. The destructor removes it first.
  qApp->installEventFilter(this);
  setAcceptDrops(true);
  // The settings' events report later changes, so the starting state is brought in by calling the
  // same handlers once by hand.
  ApplyInterfaceTexts();
  ToolbarVisibilityChanged();
  WorkingModeChanged();
}

TfrmMain::~TfrmMain() {
  // Taken off before anything else, so that events caused by the teardown below do not reach the
  // filter of a window that is half gone.
  qApp->removeEventFilter(this);
  // A run still going ends before the panes it writes to.
  if (currentThread_) {
    currentThread_->Terminate();
    WaitForRunEnd();
  }
  // Nothing is read aloud into a pane that goes.
  if (speechControl_ && Speech()) {
    Speech()->Stop();
    Speech()->ForgetControl(speechControl_.get());
  }
  // The tabs go first: their frames still reach this window's hooks.
  while (pgcTrans->count() > 0) delete pgcTrans->widget(0);
}

// The bounds are computed for a screen with its corner at 0,0 and then shifted by the real corner.
// With no primary screen the window keeps the size and place it has.
void TfrmMain::PlaceAtScreenBounds() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // This is the whole screen, including the part a taskbar or dock covers, not the available area.
  const QRect area = screen->geometry();
  const WindowBounds bounds = MainWindowBoundsForScreen(area.width(), area.height());
  move(area.left() + bounds.Left, area.top() + bounds.Top);
  resize(bounds.Width, bounds.Height);
}

// Makes an action, files it under its name for Action() and gives it its icon and shortcut. The
// window owns it, so menus and bars can share the one object, and a change of its state shows in
// all of them.
QAction* TfrmMain::NewAction(std::string_view name, int image) {
  auto* action = new QAction(this);
  action->setObjectName(Name(name));
  // A negative image means no icon. Zero is a real picture number, so the rows with 0 in the table
  // do get an icon.
  if (image >= 0) action->setIcon(MainImage(image));
  const std::string_view keys = MainShortcut(name);
  // Portable text reads the key names in their fixed English form, whatever the language of the
  // system.
  if (!keys.empty()) action->setShortcut(QKeySequence(Name(keys), QKeySequence::PortableText));
  actions_.emplace(std::string(name), action);
  addAction(action);  // shortcuts work while the menus are closed
  return action;
}

// The menu's own action gets the same name as the menu, because that action is what stands in a
// parent menu or in the menu bar and what Component returns.
QMenu* TfrmMain::NewMenu(std::string_view name, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(Name(name));
  menu->menuAction()->setObjectName(Name(name));
  menus_.emplace(std::string(name), menu);
  return menu;
}

// Gives null for an unknown name. Many callers in this class use the result unchecked, so a name
// dropped from the table in BuildActions must go from them as well.
QAction* TfrmMain::Action(std::string_view name) const {
  auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

QMenu* TfrmMain::Menu(std::string_view name) const {
  auto found = menus_.find(name);
  return found == menus_.end() ? nullptr : found->second;
}

// Finds an item whichever kind it is: actions are looked up first, and for a submenu the answer is
// the action that represents it.
QAction* TfrmMain::Component(std::string_view name) const {
  if (QAction* action = Action(name)) return action;
  if (QMenu* menu = Menu(name)) return menu->menuAction();
  return nullptr;
}

void TfrmMain::BuildActions() {
  // A row is the action's name and its picture; -1 stands for no picture.
  struct Row {
    const char* name;
    int image;
  };
  static const Row kRows[] = {
      {"actNowy", kImageNew}, {"actOtworz", kImageOpen}, {"actOtworzTlumaczenie", -1}, {"actDolaczPlik", -1},
      {"actZapisz", kImageSave}, {"actZapiszJako", -1}, {"actImport", -1}, {"actEksport", -1},
      {"actWorkplaceOpen", -1}, {"actWorkplaceSave", -1}, {"actTlumaczPlikHTML", -1}, {"actDrukuj", kImagePrint},
      {"actUstawieniaDrukarki", -1}, {"actWyslijTlumaczenie", -1}, {"actZamknijZakladke", -1},
      {"actZamknijWszystkieZakladki", -1}, {"mniPlikZakoncz", -1},
      {"actCofnij", kImageUndo}, {"actWytnij", kImageCut}, {"actKopiuj", kImageCopy}, {"actKopiuj2", -1},
      {"actWklej", kImagePaste}, {"actWklej2", -1}, {"actWyczysc", -1}, {"actZaznaczWszystko", -1},
      {"actSzukaj", kImageFind}, {"actZamien", kImageReplace}, {"mniEdycjaUsunPrzeklad", -1},
      {"actZaznaczZdanie", -1}, {"actRozszerzZaznaczenie", -1},
      {"actZmienWielkoscDuze", -1}, {"actZmienWielkoscMale", -1}, {"actZmienWielkoscZdanie", -1},
      {"actZmienWielkoscKapitalizuj", -1}, {"actZmienWielkoscZamien", -1}, {"actZmienWielkoscAuto", -1},
      {"actKonwertujTekstOryginalny", -1}, {"actKonwertujTekstTranskrypcja", -1},
      {"actKonwertujTekstTransliteracja1", -1}, {"actKonwertujTekstTransliteracja2", -1},
      {"actKonwertujTekstTransliteracja3", -1}, {"actKonwertujTekstTransliteracjaVarnak", -1},
      {"actCzcionka", -1}, {"mniFormatPasek", -1}, {"mniFormatOdrebne", -1}, {"mniFormatUstawieniaStand", -1},
      {"actCzcionkaEdycji", -1},
      {"actTlumacz", 0}, {"actTlumaczOdKursora", 0}, {"actTlumaczDoKursora", 0}, {"actTlumaczZaznaczenie", 0},
      {"actTlumaczPoZdaniu", 0}, {"actTlumaczPoAkapicie", 0}, {"actTlumaczBiezaceZdanie", 0},
      {"actPonowniePrzetlumacz", -1}, {"mniTlumaczSchowekDolacz", -1}, {"mniTlumaczSchowekNowy", -1},
      {"mniNarzedziaImportuj", -1}, {"actSlownik", kImageDictionary}, {"actDodaj", kImageAddToDictionary},
      {"mniNarzedziaSprawdzPisownie", -1}, {"actPisowniaOpcje", -1}, {"mniNarzedziaUsunZnaki", -1},
      {"actWordEksport", kImageWordExport}, {"actSledzZdania", -1}, {"actSledzSlowa", -1}, {"actZdania", -1},
      {"actWidok", -1}, {"mniNarzedziaSlownikWOknieBrak", -1}, {"mniNarzedziaSlownikWOknieZLewej", -1},
      {"mniNarzedziaSlownikWOknieZPrawej", -1}, {"mniAutokorektaWOknie", -1},
      {"actNarzedziaPodpowiedziWDymkach", -1}, {"actKonwersjaPodczasTlumaczenia", -1},
      {"actSlownikiUzytkownika", -1}, {"actSlowaNietlumaczone", -1}, {"actArchiwumZdan", -1},
      {"actArchiwumZdanDodaj", -1}, {"actDodajZdanieDoArchiwum", -1}, {"actSlownikiArchiwizacjaZapis", -1},
      {"actSlownikiArchiwizacjaOdczyt", -1},
      {"actGadajAll", kImageReadAll}, {"actGadaj", kImageRead}, {"actGadajPause", kImagePause},
      {"actGadajStop", kImageSpeechStop}, {"actSpeechRecognition", -1}, {"mniPasekWymowy", -1},
      {"mniOpcjeTrybPracy", -1}, {"mniOpcjeTekst", -1}, {"mniOpcjeInne", -1}, {"mniOpcjePreferencje", -1},
      {"mniOpcjeKlawiatura", -1}, {"mniOpcjeHotKey", -1}, {"mniOpcjeGadanie", -1}, {"mniOpcjeZapiszPref", -1},
      {"mniOpcjePasekNarz", -1}, {"mniOpcjePasekStanuProgramu", -1}, {"mniOpcjePaskiStanu", -1},
      {"actCzcionkaInterfejsu", -1},
      {"actFormatTekstuOryginalny", -1}, {"actFormatTekstuTranskrypcja", -1},
      {"actFormatTekstuTransliteracja1", -1}, {"actFormatTekstuTransliteracja2", -1},
      {"actFormatTekstuTransliteracja3", -1}, {"actFormatTekstuPisanieZeSluchu", -1},
      {"actFormatTekstuPisanieZeSluchu2", -1}, {"actFormatTekstuVarnak", -1},
      {"actPomoc", kImageHelp}, {"actSprawdzAktualizacje", -1}, {"mniKonwerterJedn", -1},
      {"mniPomocOdmieniacz", -1}, {"mniPomocInformacje", -1},
  };
  // After this loop the table's actions exist, and the code below may look them up. The grammar
  // items come from their own table, so that their languages and keys stay in one place.
  for (const Row& row : kRows) NewAction(row.name, row.image);
  for (const GrammarMenuItem& item : GrammarMenuItems()) NewAction(item.Item);
  // Makes mniPlik1 to mniPlik4. They have their places in the mniPlik menu from the start but stay
  // hidden until something shows them.
  for (int i = 1; i <= 4; ++i) NewAction("mniPlik" + std::to_string(i))->setVisible(false);

  // Replaces the picture 0 from the table by the one for the current language pair.
  Action("actTlumacz")->setIcon(MainImage(TranslateImageOfPair(Settings().TranslatorPair)));
  for (const char* name : {"actSledzZdania", "actSledzSlowa", "actZdania", "mniAutokorektaWOknie", "mniFormatOdrebne",
                           "actNarzedziaPodpowiedziWDymkach", "actKonwersjaPodczasTlumaczenia"})
    Action(name)->setCheckable(true);
  // Starts hidden and disabled, although it stands in two menus.
  Action("actPonowniePrzetlumacz")->setVisible(false);
  Action("actPonowniePrzetlumacz")->setEnabled(false);
  // An action group is exclusive by default, so checking one of the three positions clears the
  // other two.
  sidePanePositions_ = new QActionGroup(this);
  for (const char* name :
       {"mniNarzedziaSlownikWOknieBrak", "mniNarzedziaSlownikWOknieZLewej", "mniNarzedziaSlownikWOknieZPrawej"}) {
    Action(name)->setCheckable(true);
    sidePanePositions_->addAction(Action(name));
  }
  inputFormats_ = new QActionGroup(this);
  for (const FormatAction& format : InputFormatActions()) {
    Action(format.Action)->setCheckable(true);
    // The format number travels in the action's data, so a handler can read it from the action and
    // need not compare names.
    Action(format.Action)->setData(format.Format);
    inputFormats_->addAction(Action(format.Action));
  }
  // The conversion actions carry a format number too, but they are commands and not a lasting
  // choice, so they are neither checkable nor grouped.
  for (const FormatAction& format : ConvertFormatActions()) Action(format.Action)->setData(format.Format);
  // These three groups start empty. Items put into workingModes_ must carry their mode number as
  // data, since WorkingModeChanged compares it with the setting.
  workingModes_ = new QActionGroup(this);
  interfaceLanguages_ = new QActionGroup(this);
  directions_ = new QActionGroup(this);
}

void TfrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mnuMain"));
  // Fills a menu from a list of names: a dash gives a separator, a menu's name a submenu, an
  // action's name an item. A submenu wins over an action of the same name, and a name that is
  // neither is skipped.
  auto fill = [this](QMenu* menu, std::initializer_list<const char*> items) {
    for (const char* item : items) {
      if (std::string_view(item) == "-")
        menu->addSeparator();
      else if (QMenu* sub = Menu(item))
        menu->addMenu(sub);
      else if (QAction* action = Action(item))
        menu->addAction(action);
    }
  };
  // The menus are all made before any is filled, so a list may name a submenu whose own items are
  // added later.
  for (const char* name : {"mniPlik", "mniEdycja", "mniFormat", "mniNarzedzia", "mniSlowniki", "mniGadanie",
                           "mniOpcje", "mniPomoc", "mniZmienWielkosc", "mniKonwertujTekst", "pmiKonwertujTekst",
                           "mniTlumaczSchowek", "mniNarzedziaSlownikWOknie", "mniJezykInterfejsu",
                           "mniKierunekTlumaczenia", "mniFormatTekstu", "pmiZmien", "pmiWiki", "pmiTlumaczZawsze",
                           "pmiTlumaczProfil", "mniTesty"})
    NewMenu(name, this);
  for (const char* name : {"pmnMain", "pmnZnaczenia", "pmnTlumacz", "pmnTrybPracy", "pmnFormatTekstu", "pmnPage"})
    NewMenu(name, this);

  fill(Menu("mniZmienWielkosc"), {"actZmienWielkoscDuze", "actZmienWielkoscMale", "actZmienWielkoscZdanie",
                                  "actZmienWielkoscKapitalizuj", "actZmienWielkoscZamien", "-",
                                  "actZmienWielkoscAuto"});
  // Two menus with the same actions, one for the mniEdycja menu and one for the context menu. Each
  // has its own menu action, so ApplyEditionFeatures must show or hide both.
  for (const char* name : {"mniKonwertujTekst", "pmiKonwertujTekst"})
    fill(Menu(name), {"actKonwertujTekstOryginalny", "actKonwertujTekstTranskrypcja",
                      "actKonwertujTekstTransliteracja1", "actKonwertujTekstTransliteracja2",
                      "actKonwertujTekstTransliteracja3", "actKonwertujTekstTransliteracjaVarnak"});
  fill(Menu("mniTlumaczSchowek"), {"mniTlumaczSchowekDolacz", "mniTlumaczSchowekNowy"});
  fill(Menu("mniNarzedziaSlownikWOknie"),
       {"mniNarzedziaSlownikWOknieBrak", "mniNarzedziaSlownikWOknieZLewej", "mniNarzedziaSlownikWOknieZPrawej"});
  // The same choice is offered in the mniOpcje menu and under the bar's btnFormatTekstu; the
  // shared actions keep the check marks alike.
  for (const char* name : {"mniFormatTekstu", "pmnFormatTekstu"})
    fill(Menu(name), {"actFormatTekstuOryginalny", "actFormatTekstuTranskrypcja", "actFormatTekstuTransliteracja1",
                      "actFormatTekstuTransliteracja2", "actFormatTekstuTransliteracja3",
                      "actFormatTekstuPisanieZeSluchu", "actFormatTekstuPisanieZeSluchu2", "actFormatTekstuVarnak"});

  fill(Menu("mniPlik"), {"actNowy", "actOtworz", "actOtworzTlumaczenie", "actDolaczPlik", "actZapisz", "actZapiszJako",
                         "-", "actImport", "actEksport", "-", "actWorkplaceOpen", "actWorkplaceSave", "-",
                         "actTlumaczPlikHTML", "-", "actDrukuj", "actUstawieniaDrukarki", "-", "actWyslijTlumaczenie",
                         "-", "actZamknijZakladke", "actZamknijWszystkieZakladki", "-", "mniPlik1", "mniPlik2",
                         "mniPlik3", "mniPlik4", "-", "mniPlikZakoncz"});
  fill(Menu("mniEdycja"), {"actCofnij", "-", "actWytnij", "actKopiuj", "actWklej", "actWyczysc", "actZaznaczWszystko",
                           "-", "actSzukaj", "actZamien", "-", "actZaznaczZdanie", "actRozszerzZaznaczenie",
                           "mniZmienWielkosc", "mniKonwertujTekst", "-", "mniEdycjaUsunPrzeklad"});
  fill(Menu("mniFormat"), {"actCzcionka", "actCzcionkaEdycji", "-", "mniFormatPasek", "mniFormatOdrebne",
                           "mniFormatUstawieniaStand"});
  fill(Menu("mniNarzedzia"),
       {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczZaznaczenie",
        "actTlumaczBiezaceZdanie", "actTlumaczPoZdaniu", "actTlumaczPoAkapicie", "actPonowniePrzetlumacz", "-",
        "mniTlumaczSchowek", "mniNarzedziaImportuj", "-", "actSlownik", "actDodaj", "-",
        "mniNarzedziaSprawdzPisownie", "actPisowniaOpcje", "mniNarzedziaUsunZnaki", "-", "actWordEksport", "-",
        "actSledzZdania", "actSledzSlowa", "actZdania", "actWidok", "mniNarzedziaSlownikWOknie",
        "mniAutokorektaWOknie", "actNarzedziaPodpowiedziWDymkach", "-", "actKonwersjaPodczasTlumaczenia"});
  fill(Menu("mniSlowniki"), {"actSlownikiUzytkownika", "actSlowaNietlumaczone", "-", "actArchiwumZdan",
                             "actArchiwumZdanDodaj", "actDodajZdanieDoArchiwum", "-", "actSlownikiArchiwizacjaZapis",
                             "actSlownikiArchiwizacjaOdczyt"});
  fill(Menu("mniGadanie"), {"actGadajAll", "actGadaj", "actGadajPause", "actGadajStop", "-", "actSpeechRecognition",
                            "-", "mniPasekWymowy"});
  // Filled in three steps because the grammar items come from a table and belong in the middle.
  // Items are appended in call order, so the steps cannot be swapped.
  QMenu* options = Menu("mniOpcje");
  fill(options, {"mniOpcjeTrybPracy", "mniOpcjeTekst", "mniOpcjeInne", "mniOpcjePreferencje", "mniOpcjeKlawiatura"});
  for (const GrammarMenuItem& item : GrammarMenuItems()) options->addAction(Action(item.Item));
  fill(options, {"mniOpcjeHotKey", "mniOpcjeGadanie", "-", "mniKierunekTlumaczenia", "mniJezykInterfejsu",
                 "mniFormatTekstu", "-", "mniOpcjePasekNarz", "mniOpcjePasekStanuProgramu", "mniOpcjePaskiStanu",
                 "actCzcionkaInterfejsu", "-", "mniOpcjeZapiszPref"});
  fill(Menu("mniPomoc"), {"actPomoc", "-", "actSprawdzAktualizacje", "mniKonwerterJedn", "mniPomocOdmieniacz", "-",
                          "mniPomocInformacje"});

  fill(Menu("pmnMain"), {"actWytnij", "actKopiuj", "actWklej", "-", "pmiZmien", "pmiWiki", "-", "actZaznaczZdanie",
                         "pmiKonwertujTekst", "actTlumaczZaznaczenie", "actPonowniePrzetlumacz",
                         "actDodajZdanieDoArchiwum"});
  fill(Menu("pmnZnaczenia"), {"pmiTlumaczZawsze", "pmiTlumaczProfil"});
  fill(Menu("pmnTlumacz"), {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczBiezaceZdanie",
                            "actTlumaczZaznaczenie", "actTlumaczPoZdaniu"});
  // This marks the item as the default within the menu. What a click on btnTlumacz does is set
  // separately in BuildBars.
  Menu("pmnTlumacz")->setDefaultAction(Action("actTlumacz"));
  fill(Menu("pmnPage"), {"actNowy", "actZamknijZakladke"});
  connect(Menu("pmnMain"), &QMenu::aboutToShow, this, [this] {
    // The change item is there only when it has something to offer.
    Menu("pmiZmien")->menuAction()->setVisible(!Menu("pmiZmien")->isEmpty());
    // The old spelling items go before new ones are added, so they do not pile up with each
    // opening. With no active window there is nothing to ask.
    if (activeWindow_) {
      activeWindow_->RemoveSpellingItems();
      activeWindow_->AddSpellingItems();
    }
  });

  // The order of this list is the order in the menu bar.
  for (const char* name : {"mniPlik", "mniEdycja", "mniFormat", "mniNarzedzia", "mniSlowniki", "mniGadanie",
                           "mniOpcje", "mniPomoc"})
    bar->addMenu(Menu(name));
  // Test builds only (test feature 0); fixed Polish texts.
  QMenu* tests = Menu("mniTesty");
  tests->setTitle(QStringLiteral("Testy"));
  for (const char* text : {"Pokazuj kod tlum.", "Pokazuj komentarze tlum.", "Opcje testowe ...",
                           "Analiza frekwencyjna ...", "Przeładuj słowniki", "Rozmiar skrinowy"})
    tests->addAction(QString::fromUtf8(text))->setEnabled(TestMenus());
  // The two show items mirror test options bits 0 (the codes) and 1 (the rule traces).
  for (int bit : {0, 1}) {
    // Taken by position: bit 0 is the first item of the menu and bit 1 the second. An item or
    // separator put in front of them would tie the bits to the wrong entries.
    QAction* item = tests->actions()[bit];
    item->setCheckable(true);
    // The check marks are read afresh at each opening, so they are right even if the flags were
    // changed elsewhere.
    connect(tests, &QMenu::aboutToShow, item,
            [item, bit] { item->setChecked(((Settings().TestFlags >> bit) & 1) != 0); });
    // The triggered signal comes from the user's choice and not from setChecked, so refreshing the
    // marks above does not write the flags back.
    connect(item, &QAction::triggered, this, [bit](bool on) {
      std::uint8_t& flags = Settings().TestFlags;
      // Changes one bit and keeps the rest: with flags 1, switching bit 1 on gives 3, and
      // switching bit 0 off then gives 2. The cast is needed because the arithmetic is done in a
      // wider type.
      flags = static_cast<std::uint8_t>(on ? flags | (1u << bit) : flags & ~(1u << bit));
    });
  }
  // The menu is always made, so looking it up by name works in every build, but it joins the menu
  // bar in test builds alone.
  if (TestMenus()) bar->addMenu(tests);
  Action("actFormatTekstuVarnak")->setVisible(TestMenus());
  Action("actKonwertujTekstTransliteracjaVarnak")->setVisible(TestMenus());
}

void TfrmMain::BuildBars() {
  tbrMain = new QToolBar(this);
  tbrMain->setObjectName(QStringLiteral("tbrMain"));
  tbrMain->setMovable(false);
  tbrMain->setIconSize(QSize(16, 16));
  addToolBar(Qt::TopToolBarArea, tbrMain);
  // Makes a flat button with a menu. MenuButtonPopup gives a separate arrow beside the button,
  // InstantPopup opens the menu on any press. With a null menu, as for btnOpcje, it is an ordinary
  // button.
  auto dropDown = [this](const char* name, QMenu* menu, QToolButton::ToolButtonPopupMode mode) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setMenu(menu);
    button->setPopupMode(mode);
    button->setAutoRaise(true);
    return button;
  };
  btnTrybPracy = dropDown("btnTrybPracy", Menu("pmnTrybPracy"), QToolButton::MenuButtonPopup);
  btnOpcje = dropDown("btnOpcje", nullptr, QToolButton::DelayedPopup);
  btnOpcje->setIcon(MainImage(kImageOptions));
  btnFormatTekstu = dropDown("btnFormatTekstu", Menu("pmnFormatTekstu"), QToolButton::InstantPopup);
  // The layout of the main bar from left to right. Names starting with btn are widgets, a dash is
  // a separator, and the others are actions from BuildActions.
  for (const char* item : {"actNowy", "actOtworz", "actZapisz", "actDrukuj", "-", "actWytnij", "actKopiuj", "actWklej",
                           "actCofnij", "-", "actSzukaj", "actZamien", "-", "actWordEksport", "-", "btnTrybPracy",
                           "-", "actSlownik", "actDodaj", "-", "btnOpcje", "-btnFormatTekstu", "btnFormatTekstu", "-",
                           "actPomoc"}) {
    const std::string_view name(item);
    if (name == "-") {
      tbrMain->addSeparator();
    } else if (name == "-btnFormatTekstu") {
      // This separator gets a name so that ApplyEditionFeatures can find it and hide it together
      // with the button it precedes.
      tbrMain->addSeparator()->setObjectName(QStringLiteral("sepFormatTekstu"));
    } else if (name == "btnTrybPracy") {
      tbrMain->addWidget(btnTrybPracy);
    } else if (name == "btnOpcje") {
      tbrMain->addWidget(btnOpcje);
    } else if (name == "btnFormatTekstu") {
      // A widget in a tool bar is shown and hidden through the action that addWidget returns, not
      // through the widget itself. So the name goes on that action.
      tbrMain->addWidget(btnFormatTekstu)->setObjectName(QStringLiteral("actBtnFormatTekstu"));
    } else {
      // Unlike the menu filler this does not check the lookup, so a name added to the list must
      // exist in BuildActions.
      tbrMain->addAction(Action(name));
    }
  }

  // The control bar: the pair bar, the format bar and the speech bar under
  // a bevel.
  cbrMain = new QWidget(this);
  cbrMain->setObjectName(QStringLiteral("cbrMain"));
  auto* column = new QVBoxLayout(cbrMain);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  cbrMainBevel = new QFrame(cbrMain);
  cbrMainBevel->setObjectName(QStringLiteral("cbrMainBevel"));
  cbrMainBevel->setFrameShape(QFrame::HLine);
  cbrMainBevel->setFrameShadow(QFrame::Sunken);
  column->addWidget(cbrMainBevel);
  // Made without a parent; addLayout hands it over to the column.
  auto* row = new BarFlowLayout;
  column->addLayout(row);
  // These bars are plain children of the control bar, placed by the flow layout. They are not
  // docked in the main window as tbrMain is.
  auto bar = [this, row](const char* name) {
    auto* toolbar = new QToolBar(cbrMain);
    toolbar->setObjectName(QString::fromLatin1(name));
    toolbar->setIconSize(QSize(16, 16));
    row->addWidget(toolbar);
    return toolbar;
  };
  tbrLanguagePair = bar("tbrLanguagePair");
  btnTlumacz = dropDown("btnTlumacz", Menu("pmnTlumacz"), QToolButton::MenuButtonPopup);
  // The button takes its text, icon, tool tip and enabled state from this action and follows later
  // changes, so the picture of the pair needs setting on the action alone.
  btnTlumacz->setDefaultAction(Action("actTlumacz"));
  btnTlumacz->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tbrLanguagePair->addWidget(btnTlumacz);
  // Left empty here; ApplySettings has the pair controls rebuilt once the settings are loaded.
  cmbLanguagePair = new QComboBox(tbrLanguagePair);
  cmbLanguagePair->setObjectName(QStringLiteral("cmbLanguagePair"));
  cmbLanguagePair->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  tbrLanguagePair->addWidget(cmbLanguagePair);

  tbrFormat = bar("tbrFormat");
  cmbCzcionka = new QComboBox(tbrFormat);
  cmbCzcionka->setObjectName(QStringLiteral("cmbCzcionka"));
  // The tags number the controls of the format bar in one run: 0 the font, 1 the size, 2 to 10 the
  // buttons below. A new control needs a number of its own.
  cmbCzcionka->setProperty("tag", 0);
  cmbCzcionka->setEditable(true);
  cmbCzcionka->addItems(QFontDatabase::families());
  cmbCzcionka->setMinimumContentsLength(14);
  tbrFormat->addWidget(cmbCzcionka);
  cmbCzcionkaRozmiar = new QComboBox(tbrFormat);
  cmbCzcionkaRozmiar->setObjectName(QStringLiteral("cmbCzcionkaRozmiar"));
  cmbCzcionkaRozmiar->setProperty("tag", 1);
  cmbCzcionkaRozmiar->setEditable(true);
  for (int size : kFontSizes) cmbCzcionkaRozmiar->addItem(QString::number(size));
  cmbCzcionkaRozmiar->setMinimumContentsLength(3);
  tbrFormat->addWidget(cmbCzcionkaRozmiar);
  struct FormatButton {
    const char* name;
    int image, tag;
    bool checkable;
  };
  // The last column tells a state from a step: styles, alignment and bullets stay pressed, while
  // the two indent buttons act once per click.
  static const FormatButton kButtons[] = {
      {"btnFormatBold", kImageBold, 2, true},          {"btnFormatItalic", kImageItalic, 3, true},
      {"btnFormatUnderline", kImageUnderline, 4, true}, {"btnFormatLeft", kImageAlignLeft, 5, true},
      {"btnFormatCenter", kImageAlignCentre, 6, true},  {"btnFormatRight", kImageAlignRight, 7, true},
      {"btnFormatBullets", kImageBullets, 8, true},     {"btnFormatIndentLess", kImageIndentLess, 9, false},
      {"btnFormatIndentMore", kImageIndentMore, 10, false},
  };
  // Exclusive, so one of left, centre and right is pressed at a time. Tags 5 to 7 join it; bold,
  // italic, underline and bullets stay independent.
  auto* alignment = new QActionGroup(this);
  for (const FormatButton& button : kButtons) {
    // A separator opens each group: styles at 2, alignment at 5, bullets at 8, indents at 9.
    if (button.tag == 2 || button.tag == 5 || button.tag == 8 || button.tag == 9) tbrFormat->addSeparator();
    // These actions belong to the bar and are not filed in actions_, so Action() does not find
    // them; they are known by object name and tag.
    QAction* action = tbrFormat->addAction(MainImage(button.image), QString());
    action->setObjectName(QString::fromLatin1(button.name));
    action->setCheckable(button.checkable);
    action->setProperty("tag", button.tag);
    if (button.tag >= 5 && button.tag <= 7) alignment->addAction(action);
  }

  // The bar shows the same action objects as the mniGadanie menu, so enabling or disabling one
  // takes effect in both places.
  tbrGadaj = bar("tbrGadaj");
  tbrGadaj->addAction(Action("actGadajAll"));
  tbrGadaj->addSeparator();
  for (const char* name : {"actGadaj", "actGadajPause", "actGadajStop"}) tbrGadaj->addAction(Action(name));
}

void TfrmMain::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("stbMain"));
  bar->setSizeGripEnabled(false);
  progress_ = new ProgressPanel(bar);
  // The stretch gives the progress panel the width left over by the fixed panels after it.
  bar->addWidget(progress_, 1);
  // Measured from a sample text in the bar's own font, so the time panels keep their width while
  // their text changes.
  const int timeWidth = bar->fontMetrics().horizontalAdvance(Name(kTimePanelSample));
  // Goes over the addresses of the two members so that the loop can both create the labels and
  // store them.
  for (QLabel** panel : {&stbElapsed, &stbRemaining}) {
    *panel = new QLabel(bar);
    (*panel)->setAlignment(Qt::AlignCenter);
    (*panel)->setFixedWidth(timeWidth);
    bar->addWidget(*panel);
  }
  stbElapsed->setObjectName(QStringLiteral("stbElapsed"));
  stbRemaining->setObjectName(QStringLiteral("stbRemaining"));
  stbSpacer = new QWidget(bar);
  stbSpacer->setObjectName(QStringLiteral("stbSpacer"));
  stbSpacer->setFixedWidth(kSpacerPanelWidth);
  bar->addWidget(stbSpacer);
}

// --- The settings ------------------------------------------------------------------------------

void TfrmMain::ApplySettings() {
  TTransUstawienia& settings = Settings();
  // A stored position is used when Left is above zero. With Left at 0 or less the window stays
  // where the constructor put it, and the stored size is passed over as well.
  if (settings.Left > 0) {
    move(settings.Left, settings.Top);
    resize(settings.Width, settings.Height);
  }
  ApplyEditionFeatures();
  // Called again after every load, like the step before it, so what these steps set must not
  // depend on having run once already.
  ApplyHelpMenu();

  tbrFormat->setVisible(settings.PasekFormatowania);
  // The stored wish alone is not enough: without feature 2 the speech bar stays hidden even if the
  // setting asks for it.
  tbrGadaj->setVisible(settings.PasekWymowy && EditionHasFeature(2));
  statusBar()->setVisible(settings.PasekStanuProgramu);
  Action("mniFormatOdrebne")->setChecked(settings.OdrebnyFormat);
  QAction* hints = Action("actNarzedziaPodpowiedziWDymkach");
  hints->setVisible(true);
  hints->setEnabled(true);
  hints->setChecked(settings.OdmianaWHincie);
  // Has to follow the two bars' visibility above, because the answer is read from the bars and not
  // from the settings.
  cbrMainBevel->setVisible(ControlBarBevelShown());

  RebuildPairControls();
  RebuildInterfaceLanguageMenu();
  ApplyAutoSave();

  UpdateWindowActions();
  UpdateSpeechActions();
  // Lets pending layout and painting happen before the load goes on. Other waiting events, the
  // idle timer among them, can run inside this call too, so the window must be in order by now.
  QCoreApplication::processEvents();
}

// Runs in the constructor and again after each settings load, so it sets each item both ways and
// never relies on the earlier state. An item hidden by one call can come back with the next.
void TfrmMain::ApplyEditionFeatures() {
  const TTransUstawienia& settings = Settings();
  for (const GrammarMenuItem& item : GrammarMenuItems()) {
    QAction* action = Action(item.Item);
    // A grammar item is offered when its language occurs in the available pairs; otherwise it is
    // both hidden and disabled.
    const bool offered = settings.PairLanguages.Contains(item.Language);
    action->setVisible(offered);
    action->setEnabled(offered);
    // All but the Polish item share one key: a hidden one gives it up.
    const std::string_view keys = MainShortcut(item.Item);
    // Qt treats one key on two live actions as ambiguous and runs neither. An empty sequence
    // clears the key, and a later call restores it from MainShortcut once the language is offered
    // again.
    action->setShortcut(offered || item.Language == 0 ? QKeySequence(Name(keys), QKeySequence::PortableText)
                                                      : QKeySequence());
  }
  Action("mniOpcjeHotKey")->setVisible(true);
  Action("mniOpcjeGadanie")->setVisible(EditionHasFeature(2));
  Menu("mniGadanie")->menuAction()->setVisible(EditionHasFeature(2));
  // Two ways lead to this item: the edition's feature 3, or a test build with test feature 2.
  // Edition features and test features are numbered separately.
  Action("mniPomocOdmieniacz")->setVisible(EditionHasFeature(3) || (AppConst().TestBuild && EditionHasTestFeature(2)));
  Action("mniKonwerterJedn")->setVisible(EditionHasFeature(4));
  Action("actKonwersjaPodczasTlumaczenia")->setVisible(EditionHasFeature(4));
  const bool updater = settings.UpdaterExists();
  Action("actSprawdzAktualizacje")->setVisible(updater);
  Action("actSprawdzAktualizacje")->setEnabled(updater);

  // Russian input formats exist only in Russian editions.
  const bool russian = EditionFirstLanguage() == 6;
  // Looks for the two object names given in BuildBars; renaming them there without changing them
  // here would leave the button on show in every edition.
  for (QAction* action : tbrMain->actions())
    if (action->objectName() == QLatin1String("sepFormatTekstu") ||
        action->objectName() == QLatin1String("actBtnFormatTekstu"))
      action->setVisible(russian);
  Menu("mniFormatTekstu")->menuAction()->setVisible(russian);
  for (const char* name : {"mniKonwertujTekst", "pmiKonwertujTekst"}) Menu(name)->menuAction()->setVisible(russian);
  for (const FormatAction& format : InputFormatActions()) {
    // Formats 2 to 4 are not offered as input formats in any edition. So in a Russian edition
    // format 1 is shown, format 3 is not, and format 7 appears with the test menus alone.
    const bool transliteration = format.Format >= 2 && format.Format <= 4;
    const bool shown = russian && !transliteration && (format.Format != 7 || TestMenus());
    Action(format.Action)->setVisible(shown);
    // The mark follows the stored format even when its action is hidden, so the group still
    // reflects the setting.
    Action(format.Action)->setChecked(format.Format == settings.FormatTekstuIn);
  }
  btnFormatTekstu->setIcon(MainImage(TextFormatImage(settings.FormatTekstuIn)));

  // Offered from edition number 15 upwards.
  const bool workspace = EditionNumber() > 14;
  for (const char* name : {"actWorkplaceOpen", "actWorkplaceSave"}) Action(name)->setVisible(workspace);
}

void TfrmMain::StoreWindowBounds() {
  TTransUstawienia& settings = Settings();
  // The old bounds stay when the user does not want them kept. They also stay while the window is
  // minimised or maximised, since its size at that moment is not the one to come back to.
  if (!settings.ZapamietujPolozenieOkna || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) != 0)
    return;
  // x and y include the window frame while width and height do not, which is just what move and
  // resize expect when ApplySettings puts the values back.
  settings.Left = x();
  settings.Top = y();
  settings.Width = width();
  settings.Height = height();
}

void TfrmMain::WorkingModeChanged() {
  const int mode = Settings().TrybPracy;
  btnTrybPracy->setIcon(MainImage(WorkingModeImage(mode)));
  // Finds the item by the mode number in its data. The button's picture changes in any case, but a
  // mode with no item leaves the check marks as they were.
  for (QAction* item : workingModes_->actions())
    if (item->data().toInt() == mode) item->setChecked(true);
}

// Runs when the settings report a change of the main tool bar, and once from the constructor. It
// reads the setting and never writes it, so it cannot set off the event again.
void TfrmMain::ToolbarVisibilityChanged() {
  const bool shown = Settings().PasekNarzedziowy;
  tbrMain->setVisible(shown);
  ApplyToggleCaptions();
  cbrMainBevel->setVisible(ControlBarBevelShown());
}

// The bevel is wanted when the format bar or the speech bar is on. isHidden tells what was asked
// for the bar itself; isVisible would be false for both as long as the window is not yet shown.
bool TfrmMain::ControlBarBevelShown() const { return !tbrFormat->isHidden() || !tbrGadaj->isHidden(); }

// Flips the setting behind a menu item and carries the change out at once. The table gives the
// item's field as a pointer to member, so one method serves all the toggles; an unknown name does
// nothing.
void TfrmMain::Toggle(std::string_view item) {
  const MainToggle* toggle = FindMainToggle(item);
  if (!toggle) return;
  TTransUstawienia& settings = Settings();
  // The brackets are needed, as the negation would otherwise bind to the settings object before
  // the field is picked.
  const bool on = !(settings.*toggle->Field);
  // The main tool bar goes through the settings' own setter and returns early. Showing the bar and
  // refreshing the captions is the work of ToolbarVisibilityChanged, which the constructor ties to
  // OnToolbarChanged.
  if (item == "mniOpcjePasekNarz") {
    settings.SetToolbarVisible(on);
    return;
  }
  // Stored before the effects below, so that code called from there already finds the new value.
  settings.*toggle->Field = on;
  if (item == "mniFormatPasek") tbrFormat->setVisible(on);
  if (item == "mniPasekWymowy") tbrGadaj->setVisible(on);
  if (item == "mniOpcjePasekStanuProgramu") statusBar()->setVisible(on);
  if (item == "mniNarzedziaImportuj") WatchClipboard(on);
  // The status bars belong to the tabs, so each open tab is told to apply the setting anew.
  if (item == "mniOpcjePaskiStanu")
    for (int i = 0; i < TabCount(); ++i) Tab(i)->ApplyBars();
  cbrMainBevel->setVisible(ControlBarBevelShown());
  ApplyToggleCaptions();
}

// Brings the settings into line when a bar was shown or hidden by other means than its menu item.
// The bar's real state wins.
void TfrmMain::CorrectBars() {
  const TTransUstawienia& settings = Settings();
  // Equal values mean disagreement, since one says hidden and the other shown. If the bar is
  // hidden and the setting is true, Toggle turns the setting to false and hides the bar again,
  // which changes nothing on screen.
  if (tbrFormat->isHidden() == settings.PasekFormatowania) Toggle("mniFormatPasek");
  // Without feature 2 the speech bar is hidden by the edition and not by the user, so the stored
  // wish must not be overwritten.
  if (EditionHasFeature(2) && tbrGadaj->isHidden() == settings.PasekWymowy) Toggle("mniPasekWymowy");
}

void TfrmMain::ArmIdle() {
  // Any number of calls before the timer fires leads to one Idle. The null check covers calls made
  // before the constructor has created the timer.
  if (idle_ && !idle_->isActive()) idle_->start();
}

void TfrmMain::Idle() {
  if (!idleOnce_) {
    // Set before the call, so that an Idle arriving while the update check is running does not
    // begin a second one.
    idleOnce_ = true;
    Settings().CheckForUpdatesIfDue(true);
  }
  if (wired_) CorrectBars();
}

// --- Progress -------------------------------------------------------------------------------------

void TfrmMain::SetProgressMin(int value) {
  // The minimum cannot pass the current maximum: with 0 to 100, asking for 200 gives 100. To move
  // the range upwards, set the maximum first; to move it downwards, the minimum.
  const int minimum = std::min(value, progress_->Maximum());
  progress_->SetRange(minimum, progress_->Maximum());
  // A position left below the new minimum is pulled up to it, so it stays within the range.
  if (progress_->Position() < minimum) progress_->SetPosition(minimum);
}

void TfrmMain::SetProgressMax(int value) {
  // The mirror of SetProgressMin: with a range of 200 to 300, asking for 100 gives 200, an empty
  // range that the panel draws as full.
  const int maximum = std::max(value, progress_->Minimum());
  progress_->SetRange(progress_->Minimum(), maximum);
  if (progress_->Position() > maximum) progress_->SetPosition(maximum);
}

void TfrmMain::SetProgressPosition(int value) {
  // A value outside the range is cut to the nearer end: with 0 to 100, 130 becomes 100 and -5
  // becomes 0.
  progress_->SetPosition(std::clamp(value, progress_->Minimum(), progress_->Maximum()));
}

}  // namespace vrk
