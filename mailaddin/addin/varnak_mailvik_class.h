// TVarnakMailvikClass: the mail add-in as the mail client holds it. Made
// when the client loads the add-in, it puts a toolbar with three buttons
// into the client's message windows once the client is ready: translate the
// open message in the edition's default direction, in the reverse direction,
// and the translation options. A message is translated as HTML through the
// engine guard (oe_control.h) and its body written back.
#pragma once

#include <memory>
#include <string>

#include "platform/hosts/mail_client_host.h"

namespace vrk {

class TVarnakOEControl;

// The toolbar of the client's message windows that carries the buttons.
inline constexpr int kMailToolbarId = 23;

// The button bitmaps, in the add-in's folder.
inline constexpr char kTranslateBitmap[] = "quxo_translate1.bmp";
inline constexpr char kReverseBitmap[] = "quxo_translate2.bmp";
inline constexpr char kOptionsBitmap[] = "quxo_options.bmp";

class TVarnakMailvikClass {
 public:
  // `folder`: the add-in's own folder, where its bitmaps lie.
  TVarnakMailvikClass(TVarnakOEControl& control, std::string folder);
  ~TVarnakMailvikClass();
  TVarnakMailvikClass(const TVarnakMailvikClass&) = delete;
  TVarnakMailvikClass& operator=(const TVarnakMailvikClass&) = delete;

  // The client is ready: the toolbar, its settings and the three buttons.
  void InitToolbar(std::shared_ptr<MailClient> client);
  // The buttons: the active message window's body translated in the
  // default pair or its reverse and written back (nothing while a
  // translation runs); the options dialog.
  void TranslateButtonClick();
  void ReverseButtonClick();
  void OptionsButtonClick();
  // The client shuts down: the engine stops, the buttons and the toolbar go.
  void Shutdown();

 private:
  void TranslateActiveMessage(int pair);

  TVarnakOEControl& control_;
  std::string folder_;
  std::shared_ptr<MailClient> client_;
  std::shared_ptr<MailToolbar> toolbar_;
  std::shared_ptr<MailToolbarButton> buttons_[3];
};

}  // namespace vrk
