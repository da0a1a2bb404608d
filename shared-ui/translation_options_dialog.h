// TfrmOpcjeTrans: the translation options dialog of every translating
// program: working mode, text-kind profiles, translation options,
// preferences, keyboard, the grammar options of each edition language,
// global hot key and speech, on one tab page each.
//
// The program opens it with ShowPage(number) (the numbers of
// OptionsPageNumber; any other number opens the work-mode page). Showing
// copies the settings into the controls (the page frames first, then the
// control-to-setting table of shared-ui/model/option_bindings.h); OK copies
// them back and closes, Cancel only closes. A chosen interface language is
// not applied: ChosenInterfaceLanguage hands it to the caller. The settings
// store what OK changed when the program saves them.
//
// Pages follow the program kind and the edition's languages once the
// settings are loaded (a hidden page is also disabled); the web-page and
// document translators get the interface-language choice and the
// translation options on a page of their own. The speech page is a frame
// the program passes in (page 9); without one there is no speech page.
//
// Made once per program and kept until exit; GUI thread only.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared-ui/option_form_widgets.h"
#include "shared-ui/options_page_frame.h"

class QPushButton;
class QTabWidget;

namespace vrk {

class MarkStyleDialog;
class TfraOpcjeGramatykaEsTemplate;
class TfraOpcjeGramatykaPlTemplate;
class TfraOpcjeGramatykaRuTemplate;
class TfraOpcjeKlawiaturaTemplate;
class TfrmDodajProfil;

class TfrmOpcjeTrans final : public QDialog {
  Q_OBJECT

 public:
  // `speechPage`: the speech options frame, or null where the program has none.
  explicit TfrmOpcjeTrans(std::unique_ptr<OptionsPageFrame> speechPage = nullptr, QWidget* parent = nullptr);
  ~TfrmOpcjeTrans() override;

  // Selects the page of the number (a hidden page: the first page shown),
  // loads the controls and shows the dialog modally; true when OK stored them.
  bool ShowPage(int page);
  // The interface language chosen at the last OK (-1 when none was).
  int ChosenInterfaceLanguage() const { return chosenLanguage_; }
  // When the hot-key edit has the focus, shows the registered hot key in it
  // and returns true: the program's global hot key reached it while the
  // dialog was open.
  bool ShowHotKey();

  // After the settings were loaded: pages and controls by program kind and
  // edition.
  void ApplyPageVisibility();
  // Captions, items and font in the interface language.
  void ApplyTexts();

  // The program's profile editor (from its start-up table); without one the
  // dialog makes its own when it first needs it.
  std::function<TfrmDodajProfil*()> ProfileEditor;

  // A control of the dialog or of one of its pages, by name; a tab sheet by name.
  QWidget* Control(std::string_view name) const;
  QWidget* Page(std::string_view name) const;

  QTabWidget* pgcOpcje = nullptr;
  QPushButton* btnZatwierdz = nullptr;
  QPushButton* btnAnuluj = nullptr;
  TfraOpcjeKlawiaturaTemplate* fraKlawiatura = nullptr;
  TfraOpcjeGramatykaRuTemplate* fraGramatykaRu = nullptr;
  TfraOpcjeGramatykaEsTemplate* fraGramatykaEs = nullptr;
  TfraOpcjeGramatykaPlTemplate* fraGramatykaPl = nullptr;
  OptionsPageFrame* fraGadanie = nullptr;
  MarkStyleDialog* dlgCzcionka = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<OptionsPageFrame*> Frames() const;
  WidgetOptionControls Controls() const;
  void LoadControls();
  void StoreControls();
  void ConnectBehaviour();
  void UpdateDependentStates();
  void UpdateProfileButtons();
  void RefillProfiles(std::vector<bool> checks);
  TfrmDodajProfil* Editor();
  void AddProfile();
  void ModifyProfile();
  void DeleteProfile();
  void EditMarkLook(std::string_view sample);
  void MoveGroupsToProgramPage();

  OptionForm form_;
  std::map<std::string, QWidget*> pages_;
  std::vector<const OptionForm*> pageForms_;
  std::unique_ptr<TfrmDodajProfil> ownEditor_;
  bool loading_ = false;
  int chosenLanguage_ = -1;
};

}  // namespace vrk
