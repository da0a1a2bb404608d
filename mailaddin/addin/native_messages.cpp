/*
 * Turns length-prefixed JSON messages into calls on the mail add-in and the text exchange, and
 * their outcomes into JSON replies. Bytes are cut into bodies, each body is parsed and dispatched
 * by its method name, and the reply text is framed again with its length. Translation and options
 * requests go through the toolbar: the body is stored in the client, a button's handler is run,
 * and the stored body is read back. That single body is shared state, so a flag lets only one
 * engine or dialog request run at a time, while cancelling gets through in between.
 */
#include "mailaddin/addin/native_messages.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "automation/controller/varnak_comm_lumo.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/flag_scope.h"
#include "mailaddin/addin/oe_control.h"
#include "mailaddin/addin/varnak_mailvik_class.h"

namespace vrk {
namespace {

using Json = nlohmann::json;

// A request that cannot be served: its reply is an error.
class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Invalid UTF-8 in a string is replaced rather than making the dump throw, because Handle writes
// its reply outside the try block.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The inner braces are doubled on purpose: a single pair would make the array ["message", text]
// instead of an object.
Json ErrorObject(const Json& id, std::string_view message) {
  return Json{{"id", id}, {"error", Json{{"message", std::string(message)}}}};
}

// The reference points into the request's JSON, so it is valid only while that request lives.
const Json& Param(const Json& params, const char* name) {
  const auto it = params.find(name);
  if (it == params.end()) throw RequestError(std::string("The parameter \"") + name + "\" is missing.");
  return *it;
}

std::u16string TextParam(const Json& params, const char* name) {
  const Json& value = Param(params, name);
  if (!value.is_string()) throw RequestError(std::string("The parameter \"") + name + "\" is not a string.");
  return Utf8ToUtf16(value.get_ref<const std::string&>());
}

// Accepts whole numbers from -2147483648 to 2147483647. 3000000000 is stored as unsigned and fails
// the first comparison; 1.0 is a floating-point value and is refused as well.
int IntParam(const Json& params, const char* name) {
  const Json& value = Param(params, name);
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // Non-negative numbers are read as unsigned ones.
  const bool fits = value.is_number_unsigned()  ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                    : value.is_number_integer() ? value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax
                                                : false;
  if (!fits) throw RequestError(std::string("The parameter \"") + name + "\" is not a 32-bit integer.");
  return static_cast<int>(value.get<std::int64_t>());
}

std::string Text(const std::u16string& wide) { return Utf16ToUtf8(wide); }

// The requests that run the engine or a dialog: served one at a time.
bool UsesEngine(std::string_view method) {
  // A new method that runs the engine or opens a dialog must be listed here, or it could start
  // inside another one. Cancel and GetFFStop stay out so that they are answered while a
  // translation runs.
  static constexpr std::string_view kMethods[] = {"TranslateHTML", "Options",          "FFInit",
                                                  "GetFFTextOut",  "GetFFHTMLTextOut", "FFFinish"};
  return std::find(std::begin(kMethods), std::end(kMethods), method) != std::end(kMethods);
}

}  // namespace

// --- MessageReader --------------------------------------------------------

void MessageReader::Feed(std::string_view bytes) {
  // Failure is final: once a length is refused, there is no telling where the next message starts.
  if (failed_) return;
  pending_.append(bytes);
  std::size_t start = 0;
  // With a length of 5, its 5 bytes and 3 bytes more, the first pass takes the body at offset 4
  // and moves start to 9; the 3 bytes left are too few for a length and wait for the next call.
  while (pending_.size() - start >= sizeof(std::uint32_t)) {
    std::uint32_t length = 0;
    std::memcpy(&length, pending_.data() + start, sizeof length);
    if (length > kMaxMessageLength) {
      failed_ = true;
      rejected_ = length;
      // Only the unread bytes go; bodies cut before the bad length can still be taken with Next.
      pending_.clear();
      return;
    }
    // The loop condition guarantees at least four bytes after start, so this subtraction cannot
    // wrap below zero.
    if (pending_.size() - start - sizeof length < length) break;
    bodies_.emplace_back(pending_, start + sizeof length, length);
    start += sizeof length + length;
  }
  pending_.erase(0, start);
}

std::optional<std::string> MessageReader::Next() {
  if (bodies_.empty()) return std::nullopt;
  std::string body = std::move(bodies_.front());
  bodies_.pop_front();
  return body;
}

// The length counts the body alone: "{}" becomes a frame of 6 bytes with the length 2. The body's
// size must fit 32 bits.
std::string FrameMessage(std::string_view body) {
  const auto length = static_cast<std::uint32_t>(body.size());
  std::string frame(sizeof length, '\0');
  std::memcpy(frame.data(), &length, sizeof length);
  frame.append(body);
  return frame;
}

std::string ErrorReply(std::string_view message) { return Dump(ErrorObject(nullptr, message)); }

// --- NativeMailClient -----------------------------------------------------

class NativeMailClient::RequestToolbar final : public MailToolbar {
 public:
  void Configure(const ToolbarSettings&) override {}
  std::shared_ptr<MailToolbarButton> AddButton(const std::u16string&, const std::string&, const std::string&,
                                               std::function<void()> onClick) override {
    auto button = std::make_shared<Button>();
    button->onClick = std::move(onClick);
    buttons.push_back(button);
    return button;
  }

  struct Button final : MailToolbarButton {
    // The button keeps its place in the list, so the indexes of the others do not shift; Press
    // then returns false for it.
    void Disconnect() override { onClick = nullptr; }
    std::function<void()> onClick;
  };
  std::vector<std::shared_ptr<Button>> buttons;
};

// Holds no text of its own: every window reads and writes the client's one body, and must not
// outlive the client.
class NativeMailClient::RequestWindow final : public MessageWindow {
 public:
  explicit RequestWindow(NativeMailClient& client) : client_(client) {}
  std::u16string BodyHtml() override { return client_.html_; }
  void SetBodyHtml(const std::u16string& html) override { client_.html_ = html; }

 private:
  NativeMailClient& client_;
};

void NativeMailClient::OpenMessage(std::u16string html) {
  html_ = std::move(html);
  open_ = true;
}

// True means that the handler ran, not that it succeeded; what it throws passes through to the
// caller.
bool NativeMailClient::Press(int index) {
  if (!toolbar_ || index < 0 || index >= static_cast<int>(toolbar_->buttons.size())) return false;
  // The handler may run the event loop, where the toolbar stays as it is.
  const auto button = toolbar_->buttons[static_cast<std::size_t>(index)];
  if (!button->onClick) return false;
  // Runs a copy, since a Disconnect during the call would otherwise destroy the function being
  // executed.
  const auto onClick = button->onClick;
  onClick();
  return true;
}

// Made on the first call and the same afterwards, so the buttons the add-in puts on it are the
// ones Press finds.
std::shared_ptr<MailToolbar> NativeMailClient::Toolbar(int id) {
  if (id != kMailToolbarId) throw HostError(HostErrorKind::kCallFailed, "no toolbar " + std::to_string(id));
  if (!toolbar_) toolbar_ = std::make_shared<RequestToolbar>();
  return toolbar_;
}

int NativeMailClient::ActiveMessageWindowId() {
  if (!open_) throw HostError(HostErrorKind::kCallFailed, "no message window is open");
  return 1;
}

std::shared_ptr<MessageWindow> NativeMailClient::MessageWindowById(int id) {
  if (!open_ || id != 1) throw HostError(HostErrorKind::kCallFailed, "no message window " + std::to_string(id));
  return std::make_shared<RequestWindow>(*this);
}

// --- MailvikRequests ------------------------------------------------------

MailvikRequests::MailvikRequests(TVarnakOEControl& control, NativeMailClient& client,
                                 TVarnakCommControl& exchangeControl, TVarnakCommLumo& exchange)
    : control_(control), client_(client), exchangeControl_(exchangeControl), exchange_(exchange) {}

// Only asks and does not wait, so a Cancel request is answered while the work may still be winding
// down.
void MailvikRequests::CancelAll() {
  control_.RequestCancel();
  exchangeControl_.RequestCancel();
}

std::optional<std::string> MailvikRequests::Handle(std::string_view body) {
  Json request = Json::parse(body.begin(), body.end(), nullptr, false);
  if (request.is_discarded()) return ErrorReply("The message is not valid JSON.");
  if (!request.is_object()) return ErrorReply("The request is not a JSON object.");
  // Copied before the try block so that error replies can carry it too.
  const Json id = request.contains("id") ? request["id"] : Json(nullptr);
  Json reply;
  try {
    const auto method = request.find("method");
    if (method == request.end() || !method->is_string()) throw RequestError("The request names no method.");
    const std::string& name = method->get_ref<const std::string&>();
    // Its turn comes when the request being served has been answered.
    if (UsesEngine(name) && serving_) return std::nullopt;
    std::optional<FlagScope> serving;
    // The flag is held to the end of the try block, so a request that throws releases it as well.
    if (UsesEngine(name)) serving.emplace(serving_);
    static const Json kNoParams = Json::object();
    const auto found = request.find("params");
    if (found != request.end() && !found->is_object()) throw RequestError("The parameters are not a JSON object.");
    const Json& params = found != request.end() ? *found : kNoParams;
    Json result = Json::object();
    if (name == "TranslateHTML") {
      const std::u16string html = TextParam(params, "html");
      const int pair = IntParam(params, "pair");
      // Checked before the press, because a pair of 3 would give index 2, which is the options
      // button.
      if (pair != 1 && pair != 2) throw RequestError("The pair is 1 (the default direction) or 2 (the reverse).");
      client_.OpenMessage(html);
      if (!client_.Press(pair - 1)) throw RequestError("The add-in is not ready.");
      // If the handler wrote nothing back, this is the request's own text.
      result["html"] = Text(client_.MessageHtml());
    } else if (name == "Cancel") {
      CancelAll();
    } else if (name == "Options") {
      if (!client_.Press(2)) throw RequestError("The add-in is not ready.");
    } else if (name == "GetDirection") {
      result["value"] = exchange_.GetDirection();
    } else if (name == "PutDirection") {
      exchange_.PutDirection(IntParam(params, "value"));
    } else if (name == "FFInit") {
      exchange_.FFInit();
    } else if (name == "PutFFTextIn") {
      exchange_.PutFFTextIn(TextParam(params, "text"));
    } else if (name == "GetFFTextOut") {
      result["text"] = Text(exchange_.GetFFTextOut());
    } else if (name == "GetFFStop") {
      result["value"] = exchange_.GetFFStop();
    } else if (name == "PutFFHTMLTextIn") {
      exchange_.PutFFHTMLTextIn(TextParam(params, "html"));
    } else if (name == "GetFFHTMLTextOut") {
      result["html"] = Text(exchange_.GetFFHTMLTextOut());
    } else if (name == "FFFinish") {
      exchange_.FFFinish();
    } else {
      throw RequestError("Unknown method \"" + name + "\".");
    }
    reply = Json{{"id", id}, {"result", std::move(result)}};
  } catch (const std::exception& failure) {
    reply = ErrorObject(id, failure.what());
  }
  std::string text = Dump(reply);
  // The limit applies to the escaped text: 600000 quotation marks take 1200000 bytes and are
  // refused, though the text itself is shorter than 1 MiB.
  if (text.size() > kMaxReplyLength) {
    text = Dump(ErrorObject(id, "The reply is longer than the 1 MiB that the mail clients take."));
    // The id may be any JSON value and may itself be too long, so the last resort is a reply with
    // a null id.
    if (text.size() > kMaxReplyLength)
      text = ErrorReply("The reply is longer than the 1 MiB that the mail clients take.");
  }
  return text;
}

}  // namespace vrk
