/*
 * Puts three buttons into the mail client's toolbar and turns their clicks into translations of
 * the open message or into the options dialog. The constructor prepares settings and dialogs;
 * InitToolbar must follow, since a translation needs the client it stores. Both translating
 * buttons meet in TranslateActiveMessage and differ only in the pair they pass. Shutdown stops the
 * engine before it lets go of the buttons, the toolbar and the client.
 */
#include "mailaddin/addin/varnak_mailvik_class.h"

#include <span>

#include "automation/controller/comm_control.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "mailaddin/addin/oe_control.h"

namespace vrk {
namespace {

// Text 150 "Translate %s -> %s" with the two languages' names in the
// interface language.
std::u16string TranslateCaption(int source, int target) {
  const TTransUstawienia& settings = Settings();
  const auto name = [&](int language) {
    // Language numbers run from 0 to 12; for another number, such as -1, the name is empty and the
    // table is not read.
    return language >= 0 && language <= 12 ? settings.TextsW.LanguageNames[static_cast<std::size_t>(language)]
                                           : std::u16string();
  };
  return WideFormat(GetInterfaceTextW(settings.JezykInterfejsu, 150, false), {name(source), name(target)},
                    settings.JezykInterfejsu, false);
}

}  // namespace

TVarnakMailvikClass::TVarnakMailvikClass(TVarnakOEControl& control, std::string folder)
    : control_(control), folder_(std::move(folder)) {
  // The bitmap names are appended directly, so "/opt/mailvik" must become "/opt/mailvik/" first;
  // an empty folder stays empty.
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
  Settings().SetDefaults(kProgramWebTranslator, {});
  control_.Windows().CreateDialogs();
  // The add-in writes no log, whatever the client's command line says.
  ReadLogSwitch(std::span<const std::string>{});
  Settings().Started = true;
}

TVarnakMailvikClass::~TVarnakMailvikClass() = default;

void TVarnakMailvikClass::InitToolbar(std::shared_ptr<MailClient> client) {
  client_ = std::move(client);
  toolbar_ = client_->Toolbar(kMailToolbarId);
  toolbar_->Configure(ToolbarSettings{0xFF000000u, 16, 16, 0, 1});
  const int pair = AppConst().DefaultPair;
  const int source = PairSourceLanguage(pair);
  const int target = PairTargetLanguage(pair);
  const auto add = [this](const std::u16string& caption, const char* bitmap, void (TVarnakMailvikClass::*click)()) {
    const std::string path = folder_ + bitmap;
    return toolbar_->AddButton(caption, path, path, [this, click] { (this->*click)(); });
  };
  buttons_[0] = add(TranslateCaption(source, target), kTranslateBitmap, &TVarnakMailvikClass::TranslateButtonClick);
  buttons_[1] = add(TranslateCaption(target, source), kReverseBitmap, &TVarnakMailvikClass::ReverseButtonClick);
  buttons_[2] = add(GetInterfaceTextW(Settings().JezykInterfejsu, 167, false), kOptionsBitmap,
                    &TVarnakMailvikClass::OptionsButtonClick);
}

void TVarnakMailvikClass::TranslateActiveMessage(int pair) {
  // One translation at a time: a click that comes from the event loop of a
  // running one changes nothing.
  if (!client_ || control_.Busy()) return;
  std::shared_ptr<MessageWindow> window;
  try {
    window = client_->MessageWindowById(client_->ActiveMessageWindowId());
  } catch (const HostError&) {
    return;  // no message window is open: nothing to translate
  }
  const std::u16string body = window->BodyHtml();
  // Clicks can arrive while this call runs. The window is held from before it, so the result goes
  // to the message that was open at the click, even if another has become active meanwhile.
  window->SetBodyHtml(control_.TranslateHTML(body, pair));
}

void TVarnakMailvikClass::TranslateButtonClick() { TranslateActiveMessage(AppConst().DefaultPair); }

void TVarnakMailvikClass::ReverseButtonClick() { TranslateActiveMessage(ReversePair(AppConst().DefaultPair)); }

void TVarnakMailvikClass::OptionsButtonClick() {
  if (control_.Busy()) return;
  control_.StartEngine();
  // -1 stands for no language chosen; only a number from 0 up is applied. When the dialog returns
  // false, nothing is applied or saved here.
  int language = -1;
  if (!control_.Windows().ShowOptionsDialog(language)) return;
  if (language >= 0) Settings().SetInterfaceLanguage(language);
  // The add-in has no window whose closing would save them.
  Settings().Save();
}

void TVarnakMailvikClass::Shutdown() {
  control_.StopEngine();
  for (auto& button : buttons_) {
    // A button is null if InitToolbar never ran or Shutdown ran before, so a repeated call passes
    // over it.
    if (button) button->Disconnect();
    button.reset();
  }
  toolbar_.reset();
  client_.reset();
}

}  // namespace vrk
