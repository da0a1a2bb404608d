/*
 * Plays a mail client in memory, with toolbars and message windows kept in maps by id. AddButton
 * stores a callback that Click runs later, as long as the connection handed back has not cleared
 * the button's flag. Interface calls enter the script first; the test's own calls do not.
 */
#include "platform/hosts/test_hosts/test_mail_client_host.h"

namespace vrk {


const TestToolbarButtonState& TestMailToolbar::Button(int index) const {
  return buttons_.at(static_cast<std::size_t>(index))->state;
}

void TestMailToolbar::Click(int index) {
  // Copies the shared_ptr, so the entry outlives a callback that adds buttons and makes the vector
  // reallocate.
  auto entry = buttons_.at(static_cast<std::size_t>(index));
  if (entry->state.connected && entry->onClick) entry->onClick();
}

void TestMailToolbar::Configure(const ToolbarSettings& settings) {
  script_->Enter("MailToolbar.Configure");
  settings_ = settings;
}

std::shared_ptr<MailToolbarButton> TestMailToolbar::AddButton(const std::u16string& caption, const std::string& bitmap,
                                                              const std::string& highlightedBitmap,
                                                              std::function<void()> onClick) {
  script_->Enter("MailToolbar.AddButton");
  auto entry = std::make_shared<Entry>(Entry{{caption, bitmap, highlightedBitmap, true}, std::move(onClick)});
  buttons_.push_back(entry);
  // The pointer aims at the flag but owns the whole entry, so the connection may outlive the
  // toolbar.
  return std::make_shared<TestConnection<MailToolbarButton>>(std::shared_ptr<bool>(entry, &entry->state.connected),
                                                             script_, "MailToolbarButton.Disconnect");
}

std::u16string TestMessageWindow::BodyHtml() {
  script_->Enter("MessageWindow.BodyHtml");
  return html_;
}

void TestMessageWindow::SetBodyHtml(const std::u16string& html) {
  script_->Enter("MessageWindow.SetBodyHtml");
  html_ = html;
}

int TestMailClient::OpenMessageWindow(std::u16string bodyHtml) {
  // Ids count up from 100 and so never meet 0, which marks that no window is active.
  const int id = nextId_++;
  windows_[id] = std::make_shared<TestMessageWindow>(script_, std::move(bodyHtml));
  active_ = id;
  return id;
}

TestMailToolbar& TestMailClient::TestToolbar(int id) {
  // A missing id inserts a null pointer, which the next line fills; later calls get the same
  // toolbar.
  auto& toolbar = toolbars_[id];
  if (!toolbar) toolbar = std::make_shared<TestMailToolbar>(script_);
  return *toolbar;
}

std::shared_ptr<MailToolbar> TestMailClient::Toolbar(int id) {
  script_->Enter("MailClient.Toolbar");
  TestToolbar(id);
  return toolbars_[id];
}

int TestMailClient::ActiveMessageWindowId() {
  script_->Enter("MailClient.ActiveMessageWindowId");
  if (active_ == 0) throw HostError(HostErrorKind::kCallFailed, "no message window is open");
  return active_;
}

std::shared_ptr<MessageWindow> TestMailClient::MessageWindowById(int id) {
  script_->Enter("MailClient.MessageWindowById");
  auto it = windows_.find(id);
  if (it == windows_.end()) throw HostError(HostErrorKind::kCallFailed, "no message window " + std::to_string(id));
  return it->second;
}

}  // namespace vrk
