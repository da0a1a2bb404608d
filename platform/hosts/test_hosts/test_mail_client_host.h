// In-memory mail client for tests: toolbars by id that record their settings
// and buttons, buttons a test clicks, and message windows with body HTML.
// Every interface call enters the host's TestHostScript (test_host_script.h).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/mail_client_host.h"
#include "platform/hosts/test_hosts/test_host_script.h"

namespace vrk {

// What a test reads back of a toolbar button.
struct TestToolbarButtonState {
  std::u16string caption;
  std::string bitmap;
  std::string highlightedBitmap;
  bool connected = true;
};

// A toolbar: its settings (none until configured) and its buttons.
class TestMailToolbar : public MailToolbar {
 public:
  explicit TestMailToolbar(std::shared_ptr<TestHostScript> script) : script_(std::move(script)) {}

  const std::optional<ToolbarSettings>& Settings() const { return settings_; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  const TestToolbarButtonState& Button(int index) const;
  // Clicks button `index` (from 0); a disconnected button does nothing.
  void Click(int index);

  void Configure(const ToolbarSettings& settings) override;
  std::shared_ptr<MailToolbarButton> AddButton(const std::u16string& caption, const std::string& bitmap,
                                               const std::string& highlightedBitmap,
                                               std::function<void()> onClick) override;

 private:
  struct Entry {
    TestToolbarButtonState state;
    std::function<void()> onClick;
  };
  std::shared_ptr<TestHostScript> script_;
  std::optional<ToolbarSettings> settings_;
  std::vector<std::shared_ptr<Entry>> buttons_;
};

// A message window.
class TestMessageWindow : public MessageWindow {
 public:
  TestMessageWindow(std::shared_ptr<TestHostScript> script, std::u16string html)
      : script_(std::move(script)), html_(std::move(html)) {}
  const std::u16string& Html() const { return html_; }

  std::u16string BodyHtml() override;
  void SetBodyHtml(const std::u16string& html) override;

 private:
  std::shared_ptr<TestHostScript> script_;
  std::u16string html_;
};

// The client: toolbars made on first request, message windows a test opens.
class TestMailClient : public MailClient {
 public:
  explicit TestMailClient(std::shared_ptr<TestHostScript> script) : script_(std::move(script)) {}

  // Opens a message window; it becomes the active one. Returns its id.
  int OpenMessageWindow(std::u16string bodyHtml);
  // Makes no message window the active one.
  void DeactivateMessageWindows() { active_ = 0; }
  // The toolbar with that id as the test sees it (made when missing), and a
  // message window by id.
  TestMailToolbar& TestToolbar(int id);
  TestMessageWindow& TestWindow(int id) { return *windows_.at(id); }
  TestHostScript& Script() { return *script_; }

  std::shared_ptr<MailToolbar> Toolbar(int id) override;
  int ActiveMessageWindowId() override;
  std::shared_ptr<MessageWindow> MessageWindowById(int id) override;

 private:
  std::shared_ptr<TestHostScript> script_;
  std::map<int, std::shared_ptr<TestMailToolbar>> toolbars_;
  std::map<int, std::shared_ptr<TestMessageWindow>> windows_;
  int active_ = 0;
  int nextId_ = 100;
};

}  // namespace vrk
