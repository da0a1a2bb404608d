// The mail client as the mail add-in sees it: a toolbar of its message
// windows, found by its id, with the add-in's buttons, and the active message
// window with its body HTML.
//
// The real client is reached through the add-in's own native-messaging host;
// tests use test_hosts/test_mail_client_host.h. Every call may throw
// HostError (see host_objects.h); texts are UTF-16.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/hosts/host_objects.h"

namespace vrk {

// The four settings the add-in gives its toolbar, in the order it gives
// them: a colour value (0xFF000000), the size of the button bitmaps and two
// further values (0 and 1).
struct ToolbarSettings {
  std::uint32_t colour = 0;
  int bitmapWidth = 0;
  int bitmapHeight = 0;
  int firstValue = 0;
  int secondValue = 0;
};

// A button the add-in put on a toolbar; disconnecting it stops its clicks.
class MailToolbarButton : public HostEventConnection {};

// A toolbar of the message windows.
class MailToolbar : public virtual HostObject {
 public:
  virtual void Configure(const ToolbarSettings& settings) = 0;
  // Adds a button with its caption and the full paths of its two bitmaps
  // (normal and highlighted); the handler runs on each click.
  virtual std::shared_ptr<MailToolbarButton> AddButton(const std::u16string& caption, const std::string& bitmap,
                                                       const std::string& highlightedBitmap,
                                                       std::function<void()> onClick) = 0;
};

// A message window of the client.
class MessageWindow : public virtual HostObject {
 public:
  virtual std::u16string BodyHtml() = 0;
  virtual void SetBodyHtml(const std::u16string& html) = 0;
};

// The mail client.
class MailClient : public virtual HostObject {
 public:
  // The toolbar with that id (the add-in's is 23).
  virtual std::shared_ptr<MailToolbar> Toolbar(int id) = 0;
  // The id of the message window the user works in; kCallFailed when no
  // message window is open.
  virtual int ActiveMessageWindowId() = 0;
  // The message window with that id; kCallFailed when there is none.
  virtual std::shared_ptr<MessageWindow> MessageWindowById(int id) = 0;
};

}  // namespace vrk
