// TfrmMainInternet: the web-page translator's window. It lists the browser
// windows open on the desktop (name and address) and translates the page of
// the chosen one in place with TTranslatorIE, in the edition's default
// direction or its reverse; while the window is idle a double click on a
// translated word in the page offers its alternatives.
//
// The browser windows come from MakeBrowserWindows (the Chromium adapter in
// the program, a test host in tests), made on first use. GUI thread only.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/browser_host.h"
#include "shared-ui/main_window_parts.h"
#include "shared-ui/startup_objects.h"
#include "webpages/model/translator_ie.h"

class QAction;
class QProgressBar;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace vrk {

class TfrmOpcjeTrans;

// The window's image list: the image of an index (null where there is none).
QIcon NetvikImage(int index);

class TfrmMainInternet final : public QMainWindow, public ProgramMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMainInternet(QWidget* parent = nullptr);
  ~TfrmMainInternet() override;

  void RefreshWindowList();
  // Translates the selected window's page, or stops the running translation.
  void Translate();
  // Sets the direction (not while translating) and loads its dictionaries.
  void SetDirection(int pair);
  void SetTranslatingState(bool on);
  void UpdateDirectionButtons();
  // A quit signal came: a running translation stops.
  void StopForQuit();
  void CloseWithoutQuestions() override;

  int Direction() const { return direction_; }
  TTranslatorIE& Translator() { return *translator_; }
  QAction* Action(const std::string& name) const;
  // The browser window of a list row; null when there is none.
  std::shared_ptr<Browser> RowBrowser(int row) const;

  // Makes the desktop's browser window list.
  std::function<std::unique_ptr<BrowserWindows>()> MakeBrowserWindows;
  std::function<TfrmOpcjeTrans*()> OptionsDialog;
  std::function<void()> ShowAbout;

  QTreeWidget* lsvMain = nullptr;
  QProgressBar* prbPostep = nullptr;
  QToolBar* tbrMain = nullptr;
  QToolButton* btnKierunek1 = nullptr;
  QToolButton* btnKierunek2 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void OnSettingsLoaded();
  void OnSettingsSaving();
  void ApplyTexts();
  void RefillWindowList();
  void lsvMainClick();
  void RunOptionsDialog();
  BrowserWindows* Windows();

  ActionTable actions_;
  std::unique_ptr<BrowserWindows> windows_;
  std::unique_ptr<HostEventConnection> windowsChanged_;
  std::vector<int> rowMap_;
  std::shared_ptr<Browser> browser_;
  int direction_ = 0;
  std::unique_ptr<TTranslatorIE> translator_;
  bool translating_ = false;
  bool closing_ = false;
  bool refreshing_ = false;
  bool refreshAgain_ = false;
};

}  // namespace vrk
