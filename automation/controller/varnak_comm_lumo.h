// TVarnakCommLumo: one automation object of the server, as a client holds
// it: its own direction and texts, its members handed to the process's one
// job controller (comm_control.h). The service layer (the D-Bus objects)
// and the tests call it; it also serves as the mail application's add-in,
// with a command bar of its own in every explorer window.
//
// A member may raise (the engine's failures, HostError); the caller turns
// that into the error of its protocol and the object stays usable.
#pragma once

#include <memory>
#include <string>

#include "automation/controller/comm_control.h"
#include "platform/hosts/mail_application_host.h"

namespace vrk {

// The name of the add-in's command bar in the mail application's windows:
// the product's title, used both to find and to make the bar.
inline constexpr char16_t kCommandBarName[] = u"Varnak Bovik";

// The text of the message box of a failed message translation.
inline constexpr char16_t kMessageFailureText[] =
    u"Wystąpił błąd.\r\n\r\nAby przetłumaczyć wiadomość, należy wybrać kierunek tłumaczenia, a następnie "
    u"zaznaczyć wiadomość, która ma zostać przetłumaczona.";

class TVarnakCommLumo {
 public:
  explicit TVarnakCommLumo(TVarnakCommControl& control) : control_(control) {}
  ~TVarnakCommLumo();
  TVarnakCommLumo(const TVarnakCommLumo&) = delete;
  TVarnakCommLumo& operator=(const TVarnakCommLumo&) = delete;

  // --- The automation interface ---
  // The direction (a pair number); a stored value other than 1 or 2 reads
  // as 1 (and is reset so). Put stores any value.
  int GetDirection();
  void PutDirection(int direction) { direction_ = direction; }
  // Translates a host document in place as a job of the AppId's kind (any
  // AppId but 1..6 is kind 0: the progress window opens and closes).
  void Translate(const std::shared_ptr<HostObject>& document, int appId, int selection);
  void ShowOptions(int appId);
  // The engine state "Init: True; Dir: 1", also shown in a box.
  std::u16string TestProc();
  // The text exchange: FFInit opens a text job in the direction, the Out
  // getters translate the text last put in, FFStop tells the abort button,
  // FFFinish closes the job.
  void PutFFTextIn(std::u16string text) { text_ = std::move(text); }
  std::u16string GetFFTextOut();
  void FFInit();
  void FFFinish();
  int GetFFStop() const { return control_.CancelRequested() ? 1 : 0; }
  void PutFFHTMLTextIn(std::u16string html) { html_ = std::move(html); }
  std::u16string GetFFHTMLTextOut();

  // --- The mail application's add-in ---
  // Builds the command bar in every explorer of the application (the old bar
  // of the same name goes first); an object that is no mail application
  // builds nothing.
  void OnConnection(const std::shared_ptr<HostObject>& application);
  // Disconnects the three controls' events, each on its own (a failure of
  // one does not stop the next).
  void OnDisconnection();
  // The handlers of the bar's controls.
  void TranslateSelectedMessage(CommandBarButton& button);
  void OptionsButtonClick() { control_.ShowOptionsDialog(); }
  void DirectionComboChange(CommandBarComboBox& combo);

 private:
  void BuildBar(MailExplorer& explorer);

  TVarnakCommControl& control_;
  int direction_ = 1;
  std::u16string text_;
  std::u16string html_;
  // This object opened the text job that is open now.
  bool ownsTextJob_ = false;
  std::unique_ptr<HostEventConnection> translateButton_;
  std::unique_ptr<HostEventConnection> optionsButton_;
  std::unique_ptr<HostEventConnection> directionCombo_;
};

}  // namespace vrk
