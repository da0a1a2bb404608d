// The mail add-in host's message reader and requests: the input is a byte
// stream of messages (length, then JSON), fed to the reader in pieces of a
// size taken from its first byte; every body the reader gives is answered
// by the host's requests over the add-in, the text exchange, quiet windows
// and the small dictionary set of the thread tests. Every reply is one JSON
// object with the request's id (or null) and a result or an error, within
// the reply limit; after each, nothing is left running.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "automation/controller/comm_control.h"
#include "automation/controller/varnak_comm_lumo.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "fuzz/fixture_dictionaries.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_comm_windows.h"
#include "mailaddin/addin/native_messages.h"
#include "mailaddin/addin/oe_control.h"
#include "mailaddin/addin/varnak_mailvik_class.h"

namespace {

using namespace vrk;

// The host's objects, made once as the program makes them.
struct Host {
  fuzz::QuietCommWindows windows;
  TVarnakOEControl control{windows};
  TVarnakMailvikClass addin{control, "/"};
  std::shared_ptr<NativeMailClient> client = std::make_shared<NativeMailClient>();
  TVarnakCommControl exchangeControl{windows};
  TVarnakCommLumo exchange{exchangeControl};
  MailvikRequests requests{control, *client, exchangeControl, exchange};

  Host() { addin.InitToolbar(client); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Host* host = [] {
    fuzz::LoadFixtureDictionaries("engine/sentence/tests/fixtures/thread_set", kLangEnglish, kLangPolish);
    auto* made = new Host;
    Settings().TrybPracy = 0;
    return made;
  }();
  fuzz::FuzzInput in(data, size);
  const std::size_t piece = 1 + in.Byte() % 64;
  const std::string_view stream = in.Rest();
  MessageReader reader;
  for (std::size_t at = 0; at < stream.size() && !reader.Failed(); at += piece) {
    reader.Feed(stream.substr(at, piece));
    while (std::optional<std::string> body = reader.Next()) {
      fuzz::Check(body->size() <= kMaxMessageLength, "no body is longer than the limit");
      const std::optional<std::string> reply = host->requests.Handle(*body);
      fuzz::Check(reply.has_value(), "a request that comes alone is answered at once");
      fuzz::Check(reply->size() <= kMaxReplyLength, "no reply is longer than the limit");
      const nlohmann::json parsed = nlohmann::json::parse(*reply, nullptr, false);
      fuzz::Check(parsed.is_object() && parsed.contains("id"), "a reply is an object with an id");
      fuzz::Check(parsed.contains("result") != parsed.contains("error"), "a reply has a result or an error");
      fuzz::Check(!host->requests.Serving() && !host->control.Busy(), "nothing is left running");
    }
  }
  host->requests.Handle(R"({"id": 0, "method": "FFFinish"})");
  fuzz::Check(!host->exchangeControl.Busy(), "no text exchange is left open");
  return 0;
}
