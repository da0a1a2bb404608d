// Fuzzes the reader of the LibreOffice helper's replies with any bytes, cut
// into chunks as a pipe may deliver them. Besides not crashing, every reply
// it lets through must be whole: a request id, and either a result or an
// error with its message; typed reads of the result give a value or a
// HostError, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/hosts/office_helper_protocol.h"

namespace {

void ReadTyped(const nlohmann::json& result) {
  auto attempt = [](auto&& read) {
    try {
      read();
    } catch (const vrk::HostError&) {
    }
  };
  attempt([&] { vrk::ReplyInteger(result); });
  attempt([&] { vrk::ReplyBool(result); });
  attempt([&] { vrk::ReplyText(result); });
  for (const char* member : {"h", "kind", "rows", "columns", "text_frame", "has_text"})
    attempt([&] { vrk::ReplyText(vrk::ReplyMember(result, member)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets the chunk size; a small line limit reaches the
  // over-long path too.
  const std::size_t chunk = 1 + data[0] % 64;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  vrk::HelperReplyReader reader(data[0] & 0x80 ? 4096 : vrk::kMaxHelperLine);
  try {
    for (std::size_t at = 0; at < input.size(); at += chunk) {
      reader.Append(input.substr(at, chunk));
      while (auto reply = reader.Next()) {
        if (reply->id < 0) __builtin_trap();
        if (!reply->ok && reply->errorMessage.empty()) __builtin_trap();
        if (reply->ok) ReadTyped(reply->result);
      }
    }
  } catch (const vrk::HostError& error) {
    if (error.Kind() != vrk::HostErrorKind::kClosed) __builtin_trap();
  }
  return 0;
}
