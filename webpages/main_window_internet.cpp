/*
 * Builds the translator's window and moves it between two states, idle and translating. The
 * translator's callbacks switch the state through SetTranslatingState; the flag it sets decides
 * whether Translate starts or stops, whether SetDirection is obeyed and whether a close has to
 * wait. The list is refilled from the browser windows, with rowMap_ tying a list row to the host's
 * index, which RowBrowser turns back into a browser. Observers bring the pair and the window
 * bounds in from the settings and store the bounds when they are saved.
 */
#include "main_window_internet.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "engine/foundations/application_services.h"
#include "engine/foundations/context_help.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/main_window_parts.h"
#include "shared-ui/menu_helpers.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/settings_observers.h"
#include "shared-ui/translation_options_dialog.h"
#include "webpages/model/window_list.h"

namespace vrk {
namespace {

QString Wide(const std::u16string& text) { return QString::fromStdU16String(text); }
QString InterfaceText(int number) { return Wide(GetInterfaceTextW(Settings().JezykInterfejsu, number, false)); }

// The last value of a row is an interface text number: 163 is also the text SetTranslatingState
// puts back on actTlumacz when a translation is over. The names are the keys that Action() is
// asked for.
const std::vector<ActionRow>& ActionRows() {
  static const std::vector<ActionRow> rows = {
      {"actTlumacz", QKeySequence(Qt::Key_F12), 163}, {"actOpcje", QKeySequence(Qt::Key_F5), 167},
      {"actPomoc", QKeySequence(Qt::Key_F1), 168},    {"actInfo", QKeySequence(), 169},
      {"actKoniec", QKeySequence(Qt::ALT | Qt::Key_F4), 170}, {"actRefresh", QKeySequence(), 171},
  };
  return rows;
}

// The window's image list: the file of each image (none where empty).
constexpr std::array<const char*, 28> kImageFiles = {
    "en-pl", "stop",  nullptr, nullptr, nullptr, nullptr, "de-pl", "fr-pl", "it-pl", "es-pl",
    "ru-pl", "pl-en", "pl",    "en",    "de",    "fr",    "it",    "es",    "ru",    "pl-es",
    "pl-de", "pl-ru", "pl-fr", "pl-it", "en-de", "en-hu", "de-en", "hu-en"};
// The image of the reverse direction's button: Polish, the second language
// of the editions.
constexpr int kPolishImage = 12;

// Shows an image of the list on an action (the index kept as its "imageIndex").
void SetImage(QAction* action, int index) {
  action->setProperty("imageIndex", index);
  action->setIcon(NetvikImage(index));
}

constexpr int kStopText = 111;
constexpr int kHelpContext = 1500;
// How often the idle look-up is looked at.
constexpr int kIdleIntervalMs = 50;

// The pop-up of a look-up as a menu at the mouse.
class MenuPopup final : public AlternativesPopup {
 public:
  explicit MenuPopup(QWidget* owner) : menu_(new QMenu(owner)) { menu_->setObjectName(QStringLiteral("pmnAlternatives")); }
  ~MenuPopup() override {
    // The owner is the menu's parent and may delete it first, in which case the QPointer is null.
    // deleteLater keeps the menu until control is back in the event loop, as it may still be
    // handling an event.
    if (menu_) menu_->deleteLater();
  }
  void Show(const std::vector<std::u16string>& captions, std::function<void(int)> chosen) override {
    for (std::size_t i = 0; i < captions.size(); ++i) {
      QAction* item = menu_->addAction(Wide(captions[i]));
      // Both lambdas hold copies of the callback and the index and do not touch this object. The
      // timer's context is the application, so a choice still arrives when the menu is deleted in
      // between.
      QObject::connect(item, &QAction::triggered, menu_, [chosen, i] {
        // After the menu has closed: the choice may free this pop-up.
        QTimer::singleShot(0, QCoreApplication::instance(), [chosen, i] { chosen(static_cast<int>(i)); });
      });
    }
    // popup() returns at once, so Show ends before anything is chosen.
    menu_->popup(QCursor::pos());
  }

 private:
  QPointer<QMenu> menu_;
};

}  // namespace

QIcon NetvikImage(int index) {
  // The range is tested before the array is read, so -1 is a valid way to ask for no image. Index
  // 12 gives ":/netvik/images/pl.png"; 2 has no file and 28 is past the end, and both give an
  // empty icon.
  if (index < 0 || index >= static_cast<int>(kImageFiles.size()) || !kImageFiles[static_cast<std::size_t>(index)])
    return {};
  return QIcon(QStringLiteral(":/netvik/images/%1.png").arg(QLatin1String(kImageFiles[static_cast<std::size_t>(index)])));
}

TfrmMainInternet::TfrmMainInternet(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmMainInternet"));
  direction_ = Settings().TranslatorPair;
  translator_ = std::make_unique<TTranslatorIE>();
  // The callbacks are only stored here. They write to widgets that are null until BuildControls
  // has run, so no translation may start before that.
  translator_->OnStarted = [this] { SetTranslatingState(true); };
  translator_->OnFinished = [this] { SetTranslatingState(false); };
  translator_->OnProgressRange = [this](int start, int current, int end) {
    prbPostep->setRange(start, end);
    prbPostep->setValue(current);
  };
  translator_->OnProgress = [this](int, int current, int) { prbPostep->setValue(current); };
  translator_->MakePopup = [this] { return std::make_unique<MenuPopup>(this); };
  // Must precede ApplyTexts and the settings observers, which use the actions and buttons without
  // a null check.
  BuildControls();
  AddLoadObserverFor(this, [this] { OnSettingsLoaded(); });
  AddSaveObserverFor(this, [this] { OnSettingsSaving(); });
  AddLanguageObserverFor(this, [this] { ApplyTexts(); });
  // The application's idle moments: a pending look-up is served.
  auto* idle = new QTimer(this);
  idle->setInterval(kIdleIntervalMs);
  // The timer is never stopped, so this runs about 20 times a second, also while a translation
  // lets events through.
  connect(idle, &QTimer::timeout, this, [this] { translator_->ProcessPendingLookUp(); });
  idle->start();
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && !translating_) RefreshWindowList();
  });
  ApplyTexts();
  // Wide enough for the whole toolbar with its texts.
  resize(std::max(780, tbrMain->sizeHint().width()), 340);
}

TfrmMainInternet::~TfrmMainInternet() {
  // The translator goes first, while the widgets its callbacks write to still exist. The change
  // connection goes before the window list it was made on.
  translator_.reset();
  windowsChanged_.reset();
  windows_.reset();
  rowMap_.clear();
}

void TfrmMainInternet::BuildControls() {
  // The table must be built before the first Action() call below.
  actions_.Build(*this, ActionRows());
  const QStyle* look = style();
  Action("actOpcje")->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
  Action("actPomoc")->setIcon(look->standardIcon(QStyle::SP_DialogHelpButton));
  Action("actInfo")->setIcon(look->standardIcon(QStyle::SP_MessageBoxInformation));
  Action("actKoniec")->setIcon(look->standardIcon(QStyle::SP_DialogCloseButton));
  Action("actRefresh")->setIcon(look->standardIcon(QStyle::SP_BrowserReload));
  connect(Action("actTlumacz"), &QAction::triggered, this, [this] { Translate(); });
  connect(Action("actOpcje"), &QAction::triggered, this, [this] { RunOptionsDialog(); });
  connect(Action("actPomoc"), &QAction::triggered, this, [] { ShowHelp(Settings().HelpFileName, kHelpContext, false); });
  connect(Action("actInfo"), &QAction::triggered, this, [this] {
    // Looked up at each trigger, because the callback is a public member that is set after
    // construction, if at all.
    if (ShowAbout) ShowAbout();
  });
  connect(Action("actKoniec"), &QAction::triggered, this, [this] { close(); });
  connect(Action("actRefresh"), &QAction::triggered, this, [this] { RefreshWindowList(); });

  tbrMain = addToolBar(QString());
  tbrMain->setObjectName(QStringLiteral("tbrMain"));
  tbrMain->setMovable(false);
  tbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tbrMain->addAction(Action("actTlumacz"));
  tbrMain->addAction(Action("actOpcje"));
  tbrMain->addSeparator();
  // The group is exclusive by default, so checking one direction unchecks the other.
  auto* directions = new QActionGroup(this);
  const auto directionButton = [this, directions](const char* name) {
    auto* action = new QAction(this);
    action->setCheckable(true);
    directions->addAction(action);
    auto* button = new QToolButton(tbrMain);
    button->setObjectName(QString::fromLatin1(name));
    // The button takes its text, icon and checked state from the action, which is why the other
    // methods change only the action.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbrMain->addWidget(button);
    return button;
  };
  btnKierunek1 = directionButton("btnKierunek1");
  btnKierunek2 = directionButton("btnKierunek2");
  btnKierunek1->defaultAction()->setChecked(true);
  // Bound to triggered, not toggled: setChecked in UpdateDirectionButtons does not emit triggered,
  // so showing a direction never calls SetDirection again.
  connect(btnKierunek1->defaultAction(), &QAction::triggered, this, [this] { SetDirection(AppConst().DefaultPair); });
  connect(btnKierunek2->defaultAction(), &QAction::triggered, this,
          [this] { SetDirection(ReversePair(AppConst().DefaultPair)); });
  tbrMain->addSeparator();
  tbrMain->addAction(Action("actPomoc"));
  tbrMain->addAction(Action("actRefresh"));
  tbrMain->addAction(Action("actInfo"));
  tbrMain->addAction(Action("actKoniec"));

  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  lsvMain = new QTreeWidget(centre);
  SetUpReportList(*lsvMain, "lsvMain", 2, QAbstractItemView::SingleSelection);
  lsvMain->header()->resizeSection(0, 200);
  // Despite the name, the slot follows the selection, so moving with the keyboard counts as well.
  connect(lsvMain, &QTreeWidget::itemSelectionChanged, this, [this] { lsvMainClick(); });
  layout->addWidget(lsvMain);
  prbPostep = new QProgressBar(centre);
  prbPostep->setObjectName(QStringLiteral("prbPostep"));
  prbPostep->setTextVisible(false);
  prbPostep->setRange(0, 1000);
  prbPostep->setValue(0);
  layout->addWidget(prbPostep);
  setCentralWidget(centre);
}

QAction* TfrmMainInternet::Action(const std::string& name) const { return actions_.Action(name); }

void TfrmMainInternet::OnSettingsLoaded() {
  RestoreWindowBounds(*this);
  // The pair is taken over directly, not through SetDirection, which would load its dictionaries
  // and refuse during a translation.
  direction_ = Settings().TranslatorPair;
  UpdateDirectionButtons();
}

void TfrmMainInternet::OnSettingsSaving() { StoreWindowBounds(*this); }

void TfrmMainInternet::ApplyTexts() {
  const TTransUstawienia& settings = Settings();
  setFont(InterfaceFont());
  const QString title =
      Wide(TTransUstawienia::GetProgramTitle(kProgramWebTranslator, settings.JezykInterfejsu, direction_, true, false));
  setWindowTitle(title);
  if (auto shell = Shell()) shell->SetTitle(title.toStdU16String());
  lsvMain->setHeaderLabels({InterfaceText(1316), InterfaceText(1317)});
  actions_.ApplyTexts();
  const int pair = AppConst().DefaultPair;
  btnKierunek1->defaultAction()->setText(Wide(PairCaption(pair)));
  btnKierunek2->defaultAction()->setText(Wide(PairCaption(ReversePair(pair))));
  SetImage(btnKierunek1->defaultAction(), LanguageImageIndex(EditionFirstLanguage()));
  // Only Polish has an image for this button; any other second language passes -1 and leaves it
  // without an icon.
  SetImage(btnKierunek2->defaultAction(), EditionSecondLanguage() == kLangPolish ? kPolishImage : -1);
  // Comes after the table's texts, so that a running translation keeps the stop text on
  // actTlumacz.
  SetTranslatingState(translating_);
}

// Makes the window list on first use and tries again on the next call if the factory is unset or
// returned null. If subscribing to changes throws, the list is kept and works without
// notifications.
BrowserWindows* TfrmMainInternet::Windows() {
  if (!windows_ && MakeBrowserWindows) {
    windows_ = MakeBrowserWindows();
    if (windows_) {
      try {
        // The callback holds a guarded pointer, so a change reported after the window is gone does
        // nothing.
        const QPointer<TfrmMainInternet> self(this);
        windowsChanged_ = windows_->OnChange([self] {
          if (self) self->RefreshWindowList();
        });
      } catch (const std::exception&) {
      }
    }
  }
  return windows_.get();
}

void TfrmMainInternet::RefreshWindowList() {
  // Reading the list waits on the browsers while events go on: a refresh
  // asked for meanwhile runs once this one is over.
  if (refreshing_) {
    refreshAgain_ = true;
    return;
  }
  refreshing_ = true;
  // Any number of requests during one pass lead to a single further pass.
  do {
    refreshAgain_ = false;
    RefillWindowList();
  } while (refreshAgain_);
  refreshing_ = false;
}

void TfrmMainInternet::RefillWindowList() {
  rowMap_.clear();
  const QList<QTreeWidgetItem*> selected = lsvMain->selectedItems();
  // The selection is remembered as a row number, not as a browser window; -1 means nothing was
  // selected.
  const int remembered = selected.isEmpty() ? -1 : lsvMain->indexOfTopLevelItem(selected.front());
  // Keeps clear() and setSelected() from calling lsvMainClick halfway through; it is called once
  // by hand at the end.
  const QSignalBlocker blocker(lsvMain);
  lsvMain->clear();
  if (BrowserWindows* windows = Windows()) {
    for (const BrowserRow& row : ReadBrowserRows(*windows)) {
      auto* item = new QTreeWidgetItem({Wide(row.Name), Wide(row.Address)});
      lsvMain->addTopLevelItem(item);
      // Added together with its list item, so position n here belongs to list row n. The host's
      // index may differ from n.
      rowMap_.push_back(row.Index);
    }
  }
  const int row = RowAfterRefresh(remembered, lsvMain->topLevelItemCount());
  if (row >= 0) lsvMain->topLevelItem(row)->setSelected(true);
  lsvMainClick();
}

std::shared_ptr<Browser> TfrmMainInternet::RowBrowser(int row) const {
  // Uses windows_ directly, so asking for a row never creates the list. A row without an entry in
  // rowMap_, such as -1, gives null.
  if (!windows_ || row < 0 || row >= static_cast<int>(rowMap_.size())) return nullptr;
  try {
    return TryQueryHost<Browser>(windows_->Item(rowMap_[static_cast<std::size_t>(row)]));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The action doubles as the stop command, so it stays enabled during a translation even with no
// row selected.
void TfrmMainInternet::lsvMainClick() { Action("actTlumacz")->setEnabled(translating_ || !lsvMain->selectedItems().isEmpty()); }

void TfrmMainInternet::Translate() {
  if (translating_) {
    translator_->Stop();
    return;
  }
  const QList<QTreeWidgetItem*> selected = lsvMain->selectedItems();
  if (selected.isEmpty()) return;
  // Lets go of the previous page's events before another browser is set, also when the new row
  // turns out to have none.
  translator_->ReleaseEventSinks();
  browser_ = RowBrowser(lsvMain->indexOfTopLevelItem(selected.front()));
  translator_->WebBrowser = browser_;
  if (!browser_) return;
  std::shared_ptr<HtmlDocument> document;
  try {
    document = TryQueryHost<HtmlDocument>(browser_->Document());
  } catch (const std::exception&) {
  }
  // A page that is not an HTML document is translated as nothing.
  if (!document) return;
  translator_->TranslateDocument(document, direction_);
  // closeEvent may have set the flag while events ran inside TranslateDocument. The close is
  // posted, so this call unwinds before the window closes.
  if (closing_) QTimer::singleShot(0, this, [this] { close(); });
}

void TfrmMainInternet::SetDirection(int pair) {
  if (translating_) {
    // The click has already checked the other button; this puts the mark back on the direction in
    // use.
    UpdateDirectionButtons();
    return;
  }
  direction_ = pair;
  Settings().LoadPairDictionaries(pair, false, false);
  UpdateDirectionButtons();
  // The window title contains the direction, so the texts are set anew.
  ApplyTexts();
  ProcessPendingMessages();
}

void TfrmMainInternet::UpdateDirectionButtons() {
  // Any pair other than the default one shows as the second direction.
  const bool first = direction_ == AppConst().DefaultPair;
  btnKierunek1->defaultAction()->setChecked(first);
  btnKierunek2->defaultAction()->setChecked(!first);
  SetImage(Action("actTlumacz"), PairImageIndex(direction_, translating_));
}

void TfrmMainInternet::SetTranslatingState(bool on) {
  // Set before the calls below, since lsvMainClick, also reached through RefreshWindowList, reads
  // it.
  translating_ = on;
  QAction* translate = Action("actTlumacz");
  SetImage(translate, PairImageIndex(direction_, on));
  translate->setText(InterfaceText(on ? kStopText : 163));
  translate->setToolTip(WithoutAccelerators(translate->text()));
  lsvMain->setEnabled(!on);
  Action("actRefresh")->setEnabled(!on);
  if (on) RefreshWindowList();
  lsvMainClick();
}

void TfrmMainInternet::RunOptionsDialog() {
  TfrmOpcjeTrans* dialog = OptionsDialog ? OptionsDialog() : nullptr;
  if (!dialog) return;
  // A negative language means none was chosen, and the current one stays.
  if (dialog->ShowPage(4) && dialog->ChosenInterfaceLanguage() >= 0)
    Settings().SetInterfaceLanguage(dialog->ChosenInterfaceLanguage());
}

void TfrmMainInternet::StopForQuit() { translator_->Stop(); }

// Stops a running translation and saves, but does not itself call close().
void TfrmMainInternet::CloseWithoutQuestions() {
  translator_->Stop();
  Settings().Save();
}

void TfrmMainInternet::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The list is first asked for here rather than in the constructor, which leaves the creator time
  // to set MakeBrowserWindows.
  RefreshWindowList();
}

void TfrmMainInternet::closeEvent(QCloseEvent* event) {
  // A running translation stops first; the close comes again once it has
  // unwound.
  if (translating_) {
    // Translate reads this after TranslateDocument returns and posts a new close, which gets as
    // far as Save only if OnFinished has cleared translating_.
    closing_ = true;
    translator_->Stop();
    event->ignore();
    return;
  }
  Settings().Save();
  event->accept();
}

}  // namespace vrk
