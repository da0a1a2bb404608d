// The native-messaging host's wire format and its requests. A message is a
// 32-bit length in the machine's byte order, then that many bytes of UTF-8
// JSON. A request is {"id": ANY, "method": NAME, "params": {...}}; its reply
// {"id": the same, "result": {...}} or {"id": the same or null, "error":
// {"message": TEXT}}.
//
// MessageReader cuts the byte stream into message bodies; MailvikRequests
// answers one body with its reply, through the mail add-in's class (the
// mail client's side, whose toolbar the requests press) and an automation
// object (the browser's text exchange).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/hosts/mail_client_host.h"

namespace vrk {

class TVarnakCommControl;
class TVarnakCommLumo;
class TVarnakOEControl;

// The longest message the host reads, and the longest reply the mail
// clients take.
inline constexpr std::uint32_t kMaxMessageLength = 64u * 1024u * 1024u;
inline constexpr std::size_t kMaxReplyLength = 1024u * 1024u;

// The name of the host in the browsers' manifests, and the ids of the two
// extensions that may start it.
inline constexpr char kHostName[] = "vrk.mailvik";
inline constexpr char kMailExtensionId[] = "mailvik@vrk.invalid";
inline constexpr char kBrowserExtensionId[] = "bovikff@vrk.invalid";

// Cuts a byte stream into message bodies.
class MessageReader {
 public:
  // Takes the next bytes of the stream. After a length above the limit it
  // takes nothing more (Failed).
  void Feed(std::string_view bytes);
  // The next complete body, in order.
  std::optional<std::string> Next();
  // A length above kMaxMessageLength came; it is RejectedLength.
  bool Failed() const { return failed_; }
  std::uint32_t RejectedLength() const { return rejected_; }
  // Bytes of a message that has not come whole yet.
  bool InsideMessage() const { return !pending_.empty(); }

 private:
  std::string pending_;
  std::deque<std::string> bodies_;
  bool failed_ = false;
  std::uint32_t rejected_ = 0;
};

// A body with its length in front.
std::string FrameMessage(std::string_view body);

// The reply {"id": null, "error": {"message": TEXT}} of a request that could
// not be read.
std::string ErrorReply(std::string_view message);

// The mail client as the host is for the add-in: the toolbar's buttons a
// request presses, and the one message window of the request in hand.
class NativeMailClient final : public MailClient {
 public:
  // Makes the request's body the active message window's.
  void OpenMessage(std::u16string html);
  const std::u16string& MessageHtml() const { return html_; }
  // Presses button `index` (from 0) of the add-in's toolbar; false when
  // there is no such button.
  bool Press(int index);

  std::shared_ptr<MailToolbar> Toolbar(int id) override;
  int ActiveMessageWindowId() override;
  std::shared_ptr<MessageWindow> MessageWindowById(int id) override;

 private:
  class RequestToolbar;
  class RequestWindow;
  std::shared_ptr<RequestToolbar> toolbar_;
  std::u16string html_;
  bool open_ = false;
};

// Answers requests. Requests that run the engine or a dialog (TranslateHTML,
// Options and the text exchange's FFInit, FFFinish and Out getters) are
// served one at a time: one that comes from the event loop of another waits
// its turn. Cancel stops what runs.
class MailvikRequests {
 public:
  // `client` carries the add-in's toolbar (TVarnakMailvikClass::InitToolbar);
  // `exchange` is served by `exchangeControl`.
  MailvikRequests(TVarnakOEControl& control, NativeMailClient& client, TVarnakCommControl& exchangeControl,
                  TVarnakCommLumo& exchange);

  // The reply to one body; never longer than kMaxReplyLength (a longer one
  // becomes an error reply). None while another request of the engine or a
  // dialog is served and this one is such a request too: the caller hands
  // it in again once that one has been answered.
  std::optional<std::string> Handle(std::string_view body);
  // Asks whatever runs to stop.
  void CancelAll();
  // A request of the engine or a dialog is being served.
  bool Serving() const { return serving_; }

 private:
  TVarnakOEControl& control_;
  NativeMailClient& client_;
  TVarnakCommControl& exchangeControl_;
  TVarnakCommLumo& exchange_;
  bool serving_ = false;
};

}  // namespace vrk
