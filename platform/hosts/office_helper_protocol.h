// The lines the LibreOffice adapter and its helper process exchange.
//
// Each message is one line of UTF-8 JSON. A request:
//   {"id": N, "op": NAME, ...its arguments..., "release": [HANDLE, ...]}
// where "release" lists the helper objects the adapter no longer holds. A
// reply carries the id of its request and either a result or an error:
//   {"id": N, "result": VALUE}
//   {"id": N, "error": {"kind": "not-this-interface" | "failed" | "closed",
//                       "message": TEXT}}
// Objects of the office are held by the helper and named by handles, whole
// numbers in results such as {"h": 12, "kind": "text"}. The helper greets
// with the reply of id 0 once it has reached the office (or the error that
// kept it from doing so).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/hosts/host_objects.h"

namespace vrk {

// The longest reply line the adapter reads (a whole cell or sentence text
// fits many times over).
inline constexpr std::size_t kMaxHelperLine = std::size_t{64} << 20;

// One reply of the helper.
struct HelperReply {
  std::int64_t id = 0;
  bool ok = false;
  nlohmann::json result;  // when ok
  HostErrorKind errorKind = HostErrorKind::kCallFailed;
  std::string errorMessage;  // when not ok
};

// Parses one reply line. A line that is not a reply of this protocol throws
// HostError kClosed: the helper can no longer be trusted.
HelperReply ParseHelperReply(std::string_view line);

// Cuts the helper's output into reply lines.
class HelperReplyReader {
 public:
  explicit HelperReplyReader(std::size_t maxLine = kMaxHelperLine) : maxLine_(maxLine) {}

  // Adds bytes the helper wrote.
  void Append(std::string_view bytes) { buffer_.append(bytes); }
  // The next complete reply; nothing while no whole line has come. A
  // malformed line, or one longer than the limit, throws HostError kClosed.
  // Blank lines are skipped.
  std::optional<HelperReply> Next();

 private:
  std::string buffer_;
  std::size_t scanned_ = 0;
  std::size_t maxLine_;
};

// The typed values of a result; another type throws HostError kClosed.
std::int64_t ReplyInteger(const nlohmann::json& value);
bool ReplyBool(const nlohmann::json& value);
std::u16string ReplyText(const nlohmann::json& value);
// A member of an object result.
const nlohmann::json& ReplyMember(const nlohmann::json& result, std::string_view name);

// The request line (with its final line feed) of an operation; `arguments`
// is a JSON object.
std::string EncodeHelperRequest(std::int64_t id, std::string_view op, nlohmann::json arguments,
                                const std::vector<std::int64_t>& release);

}  // namespace vrk
