// TfrmMainPlik: the window, its actions and texts, the settings observers
// and the list commands (adding, renaming, removing, directions).
#include "main_window_plik.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "engine/foundations/application_services.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/context_help.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/translation_thread.h"
#include "shared-ui/main_window_parts.h"
#include "shared-ui/menu_helpers.h"
#include "shared-ui/model/file_dialog_filters.h"
#include "shared-ui/qt_fonts.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/trans_data_module.h"
#include "shared-ui/translation_options_dialog.h"

namespace vrk {

namespace {

QString Wide(const std::u16string& text) { return QString::fromStdU16String(text); }
// Reads the interface language at each call, so a text already placed in a control stays in the
// old language until ApplyTexts sets it again.
QString InterfaceText(int number) { return Wide(GetInterfaceTextW(Settings().JezykInterfejsu, number, false)); }

// "name (folder)" of a path.
QString NameAndFolder(const std::string& path) {
  // "/home/a.txt" gives "a.txt (/home)". A path without a slash is all name, and its brackets stay
  // empty.
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // For a file directly under the root the slash is at 0, and a length of 0 would lose the folder;
  // one character is kept, so "/a.txt" gives "a.txt (/)".
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
  // Both parts go in with one arg() call. With two chained calls, a "%2" inside the file name
  // would be replaced by the folder.
  return QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), QString::fromStdString(folder));
}

// The actions: name, key, text number, hinted.
const std::vector<ActionRow>& ActionRows() {
  // Action() finds an action by the name given here, and the menus, the toolbar and UpdateActions
  // all use these names, so renaming a row means changing those places too.
  static const std::vector<ActionRow> rows = {
      {"actTlumaczBiezacy", QKeySequence(Qt::Key_F12), 1374, true},
      {"actTlumaczZaznaczone", QKeySequence(Qt::CTRL | Qt::Key_F12), 1375, true},
      {"actTlumaczWszystkie", QKeySequence(Qt::SHIFT | Qt::Key_F12), 1376, true},
      {"actOtworz", QKeySequence(Qt::CTRL | Qt::Key_O), 1379, true},
      {"actZmienNazwe", QKeySequence(Qt::CTRL | Qt::Key_R), 1371, false},
      {"actUsunZaznaczone", QKeySequence(Qt::Key_Delete), 1372, true},
      {"actUsunPrzetlumaczone", QKeySequence(Qt::SHIFT | Qt::Key_Delete), 1373, false},
      {"actPytajCzyNadpisac", QKeySequence(), 1377, false},
      {"actUsuwajPrzetlumaczone", QKeySequence(), 1378, false},
      {"actOpcjeTlumaczenia", QKeySequence(), 451, true},
      {"actPomocTematy", QKeySequence(Qt::Key_F1), 502, true},
      {"actPomocInfo", QKeySequence(), 504, false},
      {"actZamknij", QKeySequence(Qt::ALT | Qt::Key_F4), 260, false},
  };
  return rows;
}

// The texts of the stop caption (translate current while a run goes) and
// of the help context.
constexpr int kStopCaptionText = 111;
constexpr int kHelpContext = 1600;

}  // namespace

// The actions come before the controls because the menus and the toolbar are filled with them. The
// texts and the enabled states come last, since they reach into both.
TfrmMainPlik::TfrmMainPlik(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMainPlik"));
  newDirection_ = Settings().TranslatorPair;
  BuildActions();
  BuildControls();
  // The first bounds: a band across the middle of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // On a screen of 1920 by 1080 this gives a window at 384, 324 that is 1152 wide and 432 high.
    // OnSettingsLoaded restores the stored bounds later.
    const QRect area = screen->geometry();
    setGeometry(static_cast<int>(std::lround(0.2 * area.width())), static_cast<int>(std::lround(0.3 * area.height())),
                static_cast<int>(std::lround(0.6 * area.width())), static_cast<int>(std::lround(0.4 * area.height())));
  }
  // The two dialogs are run through replaceable function members, so a caller can answer in their
  // place without a window opening. The code that uses them checks that they are set.
  RunSaveDialog = [this](TransFileDialog& dialog) { return dialog.Execute(this); };
  ChooseFilesToOpen = [this] {
    QFileDialog dialog(this, InterfaceText(1380));
    // Several existing files can be picked at once; a cancelled dialog gives an empty list, which
    // OpenFiles takes as nothing to do.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    QStringList filters;
    for (const std::u16string& filter : QtNameFilters(GetInterfaceTextW(Settings().JezykInterfejsu, 569, false)))
      filters << Wide(filter);
    dialog.setNameFilters(filters);
    std::vector<std::string> names;
    if (dialog.exec() == QDialog::Accepted)
      for (const QString& file : dialog.selectedFiles()) names.push_back(file.toStdString());
    return names;
  };
  // The observers stay with the settings when the window is destroyed. The QPointer is null from
  // then on, so a late call does nothing instead of reaching a dead window.
  const QPointer<TfrmMainPlik> self(this);
  TTransUstawienia& settings = Settings();
  settings.AddLoadObserver([self] {
    if (self) self->OnSettingsLoaded();
  });
  settings.AddSaveObserver([self] {
    if (self) self->OnSettingsSaving();
  });
  settings.AddLanguageObserver([self] {
    if (self) self->ApplyTexts();
  });
  setAcceptDrops(true);
  ApplyTexts();
  UpdateActions();
}

TfrmMainPlik::~TfrmMainPlik() = default;

void TfrmMainPlik::BuildActions() {
  actions_.Build(*this, ActionRows());
  // These two must be checkable before OnSettingsLoaded sets their check marks, because setChecked
  // has no effect on an action that is not checkable.
  Action("actPytajCzyNadpisac")->setCheckable(true);
  Action("actUsuwajPrzetlumaczone")->setCheckable(true);
  const QStyle* look = style();
  Action("actOtworz")->setIcon(look->standardIcon(QStyle::SP_DialogOpenButton));
  Action("actUsunZaznaczone")->setIcon(look->standardIcon(QStyle::SP_TrashIcon));
  Action("actOpcjeTlumaczenia")->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
  Action("actPomocTematy")->setIcon(look->standardIcon(QStyle::SP_DialogHelpButton));

  // One action both starts and stops: while a run goes it asks the run to stop, and UpdateActions
  // gives it the matching icon and caption.
  connect(Action("actTlumaczBiezacy"), &QAction::triggered, this, [this] {
    if (translating_)
      AskStop();
    else
      TranslateFiles(kTranslateCurrent);
  });
  connect(Action("actTlumaczZaznaczone"), &QAction::triggered, this, [this] { TranslateFiles(kTranslateSelected); });
  connect(Action("actTlumaczWszystkie"), &QAction::triggered, this, [this] { TranslateFiles(kTranslateAll); });
  connect(Action("actOtworz"), &QAction::triggered, this, [this] { OpenFiles(); });
  connect(Action("actZmienNazwe"), &QAction::triggered, this, [this] { ProcessListItems(kRename); });
  connect(Action("actUsunZaznaczone"), &QAction::triggered, this, [this] { ProcessListItems(kDeleteSelected); });
  connect(Action("actUsunPrzetlumaczone"), &QAction::triggered, this, [this] { ProcessListItems(kDeleteTranslated); });
  // toggled also fires when OnSettingsLoaded changes the mark from code; the handler then writes
  // back the value just read, which changes nothing.
  connect(Action("actPytajCzyNadpisac"), &QAction::toggled, this,
          [](bool on) { Settings().PytajCzyNadpisac = on; });
  connect(Action("actUsuwajPrzetlumaczone"), &QAction::toggled, this,
          [](bool on) { Settings().UsuwajPrzetlumaczone = on; });
  connect(Action("actOpcjeTlumaczenia"), &QAction::triggered, this, [this] { RunOptionsDialog(); });
  connect(Action("actPomocTematy"), &QAction::triggered, this,
          [] { ShowHelp(Settings().HelpFileName, kHelpContext, false); });
  // ShowAbout is a function member that may be unset; the action then does nothing.
  connect(Action("actPomocInfo"), &QAction::triggered, this, [this] {
    if (ShowAbout) ShowAbout();
  });
  connect(Action("actZamknij"), &QAction::triggered, this, [this] { close(); });
}

void TfrmMainPlik::BuildControls() {
  QMenuBar* bar = menuBar();
  // Makes a submenu when a parent is given and a menu of the bar otherwise, and files it under its
  // name for Menu(). The titles are left blank, as ApplyTexts fills them in.
  const auto menu = [this](QMenu* parent, QMenuBar* top, const char* name) {
    QMenu* made = parent ? parent->addMenu(QString()) : top->addMenu(QString());
    made->setObjectName(QString::fromLatin1(name));
    menus_[name] = made;
    return made;
  };
  QMenu* file = menu(nullptr, bar, "mniPlik");
  file->addActions({Action("actOtworz"), Action("actZmienNazwe")});
  file->addSeparator();
  file->addActions({Action("actUsunZaznaczone"), Action("actUsunPrzetlumaczone")});
  file->addSeparator();
  file->addAction(Action("actZamknij"));
  QMenu* translate = menu(nullptr, bar, "mniTlumacz");
  translate->addActions({Action("actTlumaczBiezacy"), Action("actTlumaczZaznaczone"), Action("actTlumaczWszystkie")});
  translate->addSeparator();
  menu(translate, nullptr, "mniKierunek");
  QMenu* options = menu(nullptr, bar, "mniOpcje");
  options->addActions({Action("actPytajCzyNadpisac"), Action("actUsuwajPrzetlumaczone")});
  options->addSeparator();
  options->addAction(Action("actOpcjeTlumaczenia"));
  menu(options, nullptr, "mniJezykInterfejsu");
  QMenu* help = menu(nullptr, bar, "mniPomoc");
  help->addActions({Action("actPomocTematy"), Action("actPomocInfo")});
  // An action group is exclusive by default, so checking one direction clears the mark of the one
  // before. The same holds for the interface languages.
  directions_ = new QActionGroup(this);
  interfaceLanguages_ = new QActionGroup(this);

  tbrMainPlik = addToolBar(QString());
  tbrMainPlik->setObjectName(QStringLiteral("tbrMainPlik"));
  tbrMainPlik->setMovable(false);
  tbrMainPlik->addAction(Action("actOtworz"));
  tbrMainPlik->addAction(Action("actUsunZaznaczone"));
  btnTlumacz = new QToolButton(tbrMainPlik);
  btnTlumacz->setObjectName(QStringLiteral("btnTlumacz"));
  btnTlumacz->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  auto* pmnTlumacz = new QMenu(btnTlumacz);
  pmnTlumacz->setObjectName(QStringLiteral("pmnTlumacz"));
  pmnTlumacz->addActions({Action("actTlumaczZaznaczone"), Action("actTlumaczBiezacy"), Action("actTlumaczWszystkie")});
  pmnTlumacz->setDefaultAction(Action("actTlumaczZaznaczone"));
  btnTlumacz->setMenu(pmnTlumacz);
  // A click on the button's face runs TranslateButton, and only the arrow beside it opens the
  // menu.
  btnTlumacz->setPopupMode(QToolButton::MenuButtonPopup);
  connect(btnTlumacz, &QToolButton::clicked, this, [this] { TranslateButton(); });
  tbrMainPlik->addWidget(btnTlumacz);
  tbrMainPlik->addAction(Action("actOpcjeTlumaczenia"));
  tbrMainPlik->addAction(Action("actPomocTematy"));

  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  lsvMain = new QTreeWidget(centre);
  SetUpReportList(*lsvMain, "lsvMain", 4, QAbstractItemView::ExtendedSelection);
  // ResizeColumns sets the width of all four columns itself; a stretching last section would
  // override its share.
  lsvMain->header()->setStretchLastSection(false);
  // The viewport, not the tree widget, has the width the columns must fill, so its resize events
  // are watched through eventFilter.
  lsvMain->viewport()->installEventFilter(this);
  // The signal comes for changes by the user and by code alike, so UpdateActions can run in the
  // middle of a list command that removes selected rows.
  connect(lsvMain, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
  layout->addWidget(lsvMain);
  redIn = new RichEdit(centre);
  redIn->setObjectName(QStringLiteral("redIn"));
  redIn->setLineWrapMode(QTextEdit::NoWrap);
  // The edit sits in the layout but takes no room while hidden, so the list keeps the space.
  redIn->hide();
  layout->addWidget(redIn);
  prbPostep = new QProgressBar(centre);
  prbPostep->setObjectName(QStringLiteral("prbPostep"));
  prbPostep->setTextVisible(false);
  layout->addWidget(prbPostep);
  setCentralWidget(centre);
  status_ = new QLabel(statusBar());
  status_->setObjectName(QStringLiteral("stbMain"));
  statusBar()->addWidget(status_, 1);
}

QAction* TfrmMainPlik::Action(const std::string& name) const { return actions_.Action(name); }

// Gives null for an unknown name. ApplyTexts and UpdateActions use the result without a check, so
// each name they pass must be one that BuildControls has made.
QMenu* TfrmMainPlik::Menu(const std::string& name) const {
  const auto found = menus_.find(name);
  return found == menus_.end() ? nullptr : found->second;
}

QString TfrmMainPlik::StatusText() const { return status_->text(); }
void TfrmMainPlik::SetStatus(const QString& text) { status_->setText(text); }

void TfrmMainPlik::OnSettingsLoaded() {
  TTransUstawienia& settings = Settings();
  RestoreWindowBounds(*this);
  // Set before the direction menu is rebuilt, which marks this pair, and before the loop below,
  // which gives it to entries whose own pair is not on offer.
  newDirection_ = settings.TranslatorPair;
  Action("actPytajCzyNadpisac")->setChecked(settings.PytajCzyNadpisac);
  Action("actUsuwajPrzetlumaczone")->setChecked(settings.UsuwajPrzetlumaczone);
  RebuildDirectionMenu();
  RebuildInterfaceLanguageMenu();
  AddHelpFileItems(Menu("mniPomoc"), 1);
  FileList().LoadFromRegistry(AppFunctions().GetProgramRegistryKey(kProgramDocumentTranslator));
  // An entry whose direction this edition does not offer takes the
  // direction of new files.
  for (int i = 0; i < FileList().Count(); ++i)
    if (TPlik* entry = FileList().GetItem(i); settings.PairList.IndexOfPair(entry->Kierunek) < 0)
      entry->Kierunek = newDirection_;
  // Set only after the list has been read, because OnSettingsSaving relies on it to know that the
  // list in memory may be stored.
  settingsLoaded_ = true;
  RefreshList();
  UpdateActions();
}

void TfrmMainPlik::OnSettingsSaving() {
  StoreWindowBounds(*this);
  // A list never read must not replace the stored one.
  if (settingsLoaded_) FileList().SaveToRegistry(AppFunctions().GetProgramRegistryKey(kProgramDocumentTranslator));
}

// Runs in the constructor and again at each change of the interface language, so it must cope with
// a file list that is still empty and with a run in progress.
void TfrmMainPlik::ApplyTexts() {
  const TTransUstawienia& settings = Settings();
  setFont(InterfaceFont());
  const QString title = Wide(
      TTransUstawienia::GetProgramTitle(kProgramDocumentTranslator, settings.JezykInterfejsu, settings.TranslatorPair,
                                        true, false));
  setWindowTitle(title);
  // There may be no shell, in which case only the window's own title changes.
  if (auto shell = Shell()) shell->SetTitle(title.toStdU16String());
  lsvMain->setHeaderLabels({InterfaceText(1362), InterfaceText(1363), InterfaceText(1364), InterfaceText(1365)});
  Menu("mniPlik")->setTitle(InterfaceText(251));
  Menu("mniTlumacz")->setTitle(InterfaceText(402));
  Menu("mniOpcje")->setTitle(InterfaceText(451));
  Menu("mniPomoc")->setTitle(InterfaceText(501));
  actions_.ApplyTexts();
  // Copied from the action, so it has to follow the call that gives the actions their texts.
  btnTlumacz->setToolTip(Action("actTlumaczZaznaczone")->toolTip());
  Menu("mniKierunek")->setTitle(InterfaceText(471));
  Menu("mniJezykInterfejsu")->setTitle(InterfaceText(470));
  // The direction items are only retitled, which keeps their check marks and connections; each
  // carries its pair as data, from which the new caption is made.
  for (QAction* item : directions_->actions()) item->setText(Wide(PairCaption(item->data().toInt())));
  RebuildInterfaceLanguageMenu();
  RefreshList();
  // Follows the actions' own texts, so that during a run the current-file action ends up with the
  // stop caption rather than its usual one.
  UpdateActions();
}

void TfrmMainPlik::RebuildDirectionMenu() {
  TTransUstawienia& settings = Settings();
  QMenu* menu = Menu("mniKierunek");
  // Without clearing first, each load of the settings would add the same directions again.
  ClearActionGroup(directions_, menu);
  for (int i = 0; i < settings.PairList.Count(); ++i) {
    // Both the item's data and the handler keep the pair by value, so neither depends on the pair
    // list after this loop.
    const auto pair = static_cast<std::uint8_t>(settings.PairList.GetItem(i)->Pair);
    QAction* item = menu->addAction(Wide(PairCaption(pair)));
    item->setCheckable(true);
    item->setData(pair);
    item->setChecked(pair == newDirection_);
    directions_->addAction(item);
    // triggered comes from the user's choice and not from setChecked. With toggled, UpdateActions,
    // which moves the mark to follow the selection, would set the direction of every selected
    // file.
    connect(item, &QAction::triggered, this, [this, pair] { ChooseDirection(pair); });
  }
}

void TfrmMainPlik::RebuildInterfaceLanguageMenu() {
  FillInterfaceLanguageMenu(Menu("mniJezykInterfejsu"), interfaceLanguages_);
}

// Sets the direction for files added later and, through ProcessListItems, for the selected ones.
// newDirection_ must be set first, since that call reads it.
void TfrmMainPlik::ChooseDirection(std::uint8_t pair) {
  newDirection_ = pair;
  for (QAction* item : directions_->actions()) item->setChecked(item->data().toInt() == pair);
  ProcessListItems(kSetDirection);
}

// The event is only observed: it goes on to the base class, so the list still handles its own
// resize.
bool TfrmMainPlik::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lsvMain->viewport() && event->type() == QEvent::Resize) ResizeColumns();
  return QMainWindow::eventFilter(watched, event);
}

// The shares add up to 100, and each width is rounded down. A viewport of 803 pixels gives 240,
// 240, 160 and 160, leaving 3 unused and never overflowing into a scroll bar.
void TfrmMainPlik::ResizeColumns() {
  const int width = lsvMain->viewport()->width();
  if (width <= 0) return;
  const int shares[] = {30, 30, 20, 20};
  for (int column = 0; column < 4; ++column) lsvMain->setColumnWidth(column, width * shares[column] / 100);
}

// Keeps row i showing entry i, the rule by which the other methods use a row number as an index
// into the file list. Existing rows are reused, so their selection survives a refresh.
void TfrmMainPlik::RefreshList() {
  while (lsvMain->topLevelItemCount() < FileList().Count())
    lsvMain->addTopLevelItem(new QTreeWidgetItem(QStringList{QString(), QString(), QString(), QString()}));
  // Rows without an entry (the list shrank elsewhere) go.
  while (lsvMain->topLevelItemCount() > FileList().Count())
    delete lsvMain->takeTopLevelItem(lsvMain->topLevelItemCount() - 1);
  for (int i = 0; i < FileList().Count(); ++i) RefreshListItem(i);
}

// Does nothing unless both the entry and its row exist, so an index past either end is harmless.
void TfrmMainPlik::RefreshListItem(int index) {
  const TPlik* entry = FileList().GetItem(index);
  QTreeWidgetItem* row = lsvMain->topLevelItem(index);
  if (!entry || !row) return;
  row->setText(0, NameAndFolder(entry->Nazwa));
  row->setText(1, NameAndFolder(entry->NazwaZapisz));
  row->setText(2, Wide(PairCaption(entry->Kierunek)));
  row->setText(3, InterfaceText(entry->Przetlumaczony ? 1381 : 1382));
}

// The rows come in ascending order, so the first one is the topmost selected file.
std::vector<int> TfrmMainPlik::SelectedRows() const {
  std::vector<int> rows;
  for (int i = 0; i < lsvMain->topLevelItemCount(); ++i)
    if (lsvMain->topLevelItem(i)->isSelected()) rows.push_back(i);
  return rows;
}

// Brings icons, captions and enabled states into line with the selection, the list and
// translating_. It must be called after any of these changes; only a change of selection calls it
// by itself.
void TfrmMainPlik::UpdateActions() {
  const std::size_t selected = SelectedRows().size();
  const bool any = FileList().Count() > 0;
  const QStyle* look = style();
  Action("actTlumaczBiezacy")
      ->setIcon(look->standardIcon(translating_ ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
  Action("actTlumaczZaznaczone")->setIcon(look->standardIcon(QStyle::SP_MediaPlay));
  Action("actTlumaczWszystkie")->setIcon(look->standardIcon(QStyle::SP_MediaSeekForward));
  // The button shows the current-file action's icon, which turns into the stop sign during a run,
  // when a click on the button stops it.
  btnTlumacz->setIcon(Action("actTlumaczBiezacy")->icon());
  Action("actOtworz")->setEnabled(!translating_);
  // Stays enabled during a run, whatever is selected, because it is then the stop command;
  // otherwise exactly one file must be selected.
  Action("actTlumaczBiezacy")->setEnabled(translating_ || selected == 1);
  for (const char* name : {"actTlumaczZaznaczone", "actZmienNazwe", "actUsunZaznaczone"})
    Action(name)->setEnabled(!translating_ && selected > 0);
  Menu("mniKierunek")->menuAction()->setEnabled(!translating_ && selected > 0);
  Action("actTlumaczWszystkie")->setEnabled(!translating_ && any);
  Action("actUsunPrzetlumaczone")->setEnabled(!translating_ && any);
  // With files in the list but none selected, the button is enabled only for the sake of
  // "translate all" in its menu.
  btnTlumacz->setEnabled(Action("actTlumaczBiezacy")->isEnabled() || Action("actTlumaczZaznaczone")->isEnabled() ||
                         Action("actTlumaczWszystkie")->isEnabled());
  // The direction menu follows the topmost selected file, and files added next take that direction
  // as well. If the selected files differ, the others have no say. During a run newDirection_ is
  // left alone.
  if (selected > 0 && !translating_) {
    if (const TPlik* entry = FileList().GetItem(SelectedRows().front())) {
      newDirection_ = entry->Kierunek;
      for (QAction* item : directions_->actions()) item->setChecked(item->data().toInt() == newDirection_);
    }
  }
  Action("actTlumaczBiezacy")->setText(InterfaceText(translating_ ? kStopCaptionText : 1374));
}

// During a run a click asks for a stop. With nothing selected it does nothing, though the arrow's
// menu still offers the whole list.
void TfrmMainPlik::TranslateButton() {
  if (translating_)
    AskStop();
  else if (!SelectedRows().empty())
    TranslateFiles(kTranslateSelected);
}

void TfrmMainPlik::OpenFiles() {
  if (translating_ || !ChooseFilesToOpen) return;
  const std::vector<std::string> names = ChooseFilesToOpen();
  if (!names.empty()) AddFiles(names);
}

void TfrmMainPlik::AddFiles(const std::vector<std::string>& names) {
  if (names.empty()) return;
  // The qualifier is needed: inside the class the plain name means this method, which hides the
  // free function. New files take newDirection_, and AskEncoding is handed over as the question
  // about a file's encoding.
  const AddedFiles added = vrk::AddFiles(FileList(), names, newDirection_, AskEncoding);
  RefreshList();
  UpdateActions();
  // Asked after the refresh, so the new files already show in the list behind the message.
  if (added.AnyWordFile)
    AskQuestion(DialogOwner::MainForm, GetInterfaceTextW(Settings().JezykInterfejsu, 1391, false), false, false,
                kAlignCentre, kQuestionOk);
}

// One pass over the list serves all the modes. Deleting translated files ignores the selection;
// the other modes touch only selected rows. i moves on only when the entry stays: with A, B, C and
// B deleted at 1, C is now at 1 and is looked at next.
void TfrmMainPlik::ProcessListItems(int mode) {
  lsvMain->setUpdatesEnabled(false);
  for (int i = 0; i < FileList().Count();) {
    TPlik& entry = *FileList().GetItem(i);
    QTreeWidgetItem* row = lsvMain->topLevelItem(i);
    const bool selected = row && row->isSelected();
    const bool remove = (mode == kDeleteSelected && selected) || (mode == kDeleteTranslated && entry.Przetlumaczony);
    if (remove) {
      // Entry and row go together to keep their numbers equal. entry must not be used after this
      // call, which is why the loop continues straight away.
      FileList().Delete(i);
      delete lsvMain->takeTopLevelItem(i);
      continue;  // the next entry now has this index
    }
    // Each selected file gets a dialog of its own, one after another; cancelling one leaves its
    // output name as it was and goes on to the next.
    if (mode == kRename && selected) {
      TransFileDialog dialog(TransFileDialog::Kind::Save, {false, true});
      std::u16string title = GetInterfaceTextW(Settings().JezykInterfejsu, 1388, false);
      const std::size_t slash = entry.Nazwa.find_last_of('/');
      const std::string name = entry.Nazwa.substr(slash == std::string::npos ? 0 : slash + 1);
      // If the text cannot be formatted with the file's name, the title stays as the unformatted
      // text and the dialog still opens.
      try {
        title = WideFormat(title, {QString::fromStdString(name).toStdU16String()}, Settings().JezykInterfejsu, false);
      } catch (const WideFormatError&) {
      }
      dialog.Title = Wide(title);
      dialog.Filter = InterfaceText(570);
      dialog.FileName = QString::fromStdString(entry.NazwaZapisz);
      // The dialog opens on the file type that matches the present output name, and the default
      // extension is taken from that type.
      dialog.FilterIndex = OutputFilterIndex(entry.NazwaZapisz);
      const auto extension = [](TransFileDialog& d) {
        d.DefaultExt = QString::fromLatin1(FilterDefaultExtension(d.FilterIndex).data(),
                                           static_cast<qsizetype>(FilterDefaultExtension(d.FilterIndex).size()));
      };
      // Called once by hand for the first type, then by the dialog at each change of type, so the
      // default extension always belongs to the chosen filter.
      extension(dialog);
      dialog.OnTypeChange = extension;
      if (RunSaveDialog && RunSaveDialog(dialog)) {
        // The chosen type goes in with the name, since the new output name depends on both.
        entry.NazwaZapisz = RenamedOutputName(dialog.FileName.toStdString(), dialog.FilterIndex);
        RefreshListItem(i);
      }
    } else if (mode == kSetDirection && selected) {
      entry.Kierunek = newDirection_;
      RefreshListItem(i);
    }
    ++i;
  }
  lsvMain->setUpdatesEnabled(true);
  // Deletions and a new direction change what the actions may do and which direction is marked.
  UpdateActions();
}

void TfrmMainPlik::RunOptionsDialog() {
  // The dialog comes from a function member, which may be unset or give null; there is then
  // nothing to show.
  TfrmOpcjeTrans* dialog = OptionsDialog ? OptionsDialog() : nullptr;
  if (!dialog) return;
  // A negative language means that none was chosen, and the present one stays.
  if (dialog->ShowPage(4) && dialog->ChosenInterfaceLanguage() >= 0)
    Settings().SetInterfaceLanguage(dialog->ChosenInterfaceLanguage());
}

void TfrmMainPlik::dragEnterEvent(QDragEnterEvent* event) {
  // Qt sends no drop for a drag that is not accepted here, so dropEvent can count on the data
  // having URLs.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmMainPlik::dropEvent(QDropEvent* event) {
  std::vector<std::string> names;
  // URLs that are not local files are passed over. If none is left, AddFiles gets an empty list
  // and returns at once.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names.push_back(url.toLocalFile().toStdString());
  event->acceptProposedAction();
  AddFiles(names);
}

}  // namespace vrk
