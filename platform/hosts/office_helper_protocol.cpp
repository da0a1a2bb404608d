/*
 * Turns bytes from the helper into checked replies, and calls into request lines. Bytes appended
 * to a HelperReplyReader stay in its buffer until Next finds a line feed and hands the line to
 * ParseHelperReply. The Reply functions then check the type of a result before converting it.
 * Format violations found here end in Malformed, so a caller sees them as the same kClosed error
 * that the helper itself can report.
 */
#include "platform/hosts/office_helper_protocol.h"

#include <limits>

#include "engine/foundations/engine_text.h"

namespace vrk {

namespace {

[[noreturn]] void Malformed(std::string_view why) {
  throw HostError(HostErrorKind::kClosed, "the LibreOffice helper sent a malformed reply: " + std::string(why));
}

HostErrorKind KindOf(const std::string& kind) {
  if (kind == "not-this-interface") return HostErrorKind::kNotThisInterface;
  if (kind == "failed") return HostErrorKind::kCallFailed;
  if (kind == "closed") return HostErrorKind::kClosed;
  Malformed("unknown error kind");
}

}  // namespace

HelperReply ParseHelperReply(std::string_view line) {
  nlohmann::json message = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
  // With exceptions turned off, a syntax error yields a discarded value, which has to be tested
  // before any member lookup.
  if (message.is_discarded() || !message.is_object()) Malformed("not a JSON object");
  HelperReply reply;
  const auto id = message.find("id");
  // An id of 2^63 or more converts to a negative number, so the sign test rejects it too.
  if (id == message.end() || !id->is_number_integer() || id->get<std::int64_t>() < 0) Malformed("no request id");
  reply.id = id->get<std::int64_t>();
  const auto result = message.find("result");
  const auto error = message.find("error");
  // The two sides are equal when both members are missing and also when both are present; exactly
  // one must be there.
  if ((result == message.end()) == (error == message.end())) Malformed("neither a result nor an error");
  if (result != message.end()) {
    reply.ok = true;
    reply.result = std::move(*result);
    return reply;
  }
  if (!error->is_object()) Malformed("the error is not an object");
  const auto kind = error->find("kind");
  const auto text = error->find("message");
  if (kind == error->end() || !kind->is_string() || text == error->end() || !text->is_string())
    Malformed("the error has no kind or message");
  reply.errorKind = KindOf(kind->get<std::string>());
  reply.errorMessage = text->get<std::string>();
  if (reply.errorMessage.empty()) reply.errorMessage = "LibreOffice refused the call";
  return reply;
}

std::optional<HelperReply> HelperReplyReader::Next() {
  while (true) {
    // The search resumes where the last one stopped, so a long line arriving in pieces is not
    // rescanned from its start.
    const std::size_t end = buffer_.find('\n', scanned_);
    if (end == std::string::npos) {
      if (buffer_.size() > maxLine_) Malformed("a line longer than the limit");
      scanned_ = buffer_.size();
      return std::nullopt;
    }
    // A long line that arrives together with its line feed never meets the check above, so its
    // length is tested here as well.
    if (end > maxLine_) Malformed("a line longer than the limit");
    std::string line = buffer_.substr(0, end);
    // The line leaves the buffer before it is parsed; if parsing throws, the next call starts at
    // the following line.
    buffer_.erase(0, end + 1);
    scanned_ = 0;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    return ParseHelperReply(line);
  }
}

std::int64_t ReplyInteger(const nlohmann::json& value) {
  if (!value.is_number_integer()) Malformed("a number was expected");
  // Without this, 9223372036854775808 would turn into a negative number in the signed conversion.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
    Malformed("a number out of range");
  return value.get<std::int64_t>();
}

bool ReplyBool(const nlohmann::json& value) {
  if (!value.is_boolean()) Malformed("true or false was expected");
  return value.get<bool>();
}

std::u16string ReplyText(const nlohmann::json& value) {
  if (!value.is_string()) Malformed("a text was expected");
  return Utf8ToUtf16(value.get_ref<const std::string&>());
}

// The reference points into `result` and is valid only while that value lives unchanged.
const nlohmann::json& ReplyMember(const nlohmann::json& result, std::string_view name) {
  if (!result.is_object()) Malformed("an object was expected");
  const auto member = result.find(name);
  if (member == result.end()) Malformed("a member is missing");
  return *member;
}

std::string EncodeHelperRequest(std::int64_t id, std::string_view op, nlohmann::json arguments,
                                const std::vector<std::int64_t>& release) {
  if (!arguments.is_object()) arguments = nlohmann::json::object();
  // Set after the arguments, so an argument named "id" or "op" is overwritten.
  arguments["id"] = id;
  arguments["op"] = op;
  if (!release.empty()) arguments["release"] = release;
  // Texts reach here from UTF-16 and are valid UTF-8; a stray byte would be
  // replaced rather than stop the call.
  std::string line = arguments.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The dump is compact and escapes line feeds inside texts, so this one alone ends the message.
  line += '\n';
  return line;
}

}  // namespace vrk
