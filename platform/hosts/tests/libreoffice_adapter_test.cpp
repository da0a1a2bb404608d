// The LibreOffice adapter's side of its helper: the reply lines, the word
// processor's language ids, and what a helper that dies, stays silent or
// talks nonsense gives (a stand-in helper plays each part).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/language_table.h"
#include "platform/hosts/libreoffice_host.h"
#include "platform/hosts/office_helper_protocol.h"

namespace vrk {
namespace {

// Tests the adapter in two layers. The first tests take the protocol functions, the language ids
// and the pipe name check on their own, with literal input. The later ones run LibreOfficeHost
// against a helper script: StandIn builds the options, the pipe name picks the helper's behaviour,
// and FailureOf turns the expected exception into a value to inspect. Throughout, kClosed means
// that the connection is lost and kCallFailed that one call was refused.
TEST(OfficeHelperProtocol, ReplyLines) {
  struct Case {
    const char* line;
    bool malformed;
    bool ok;
    std::int64_t id;
    HostErrorKind kind;
  };
  // A good reply has an integer id that is not negative and either a result or an error, not both;
  // an error needs a known kind and a message. A null result still counts as a result, since the
  // key is there. The last row holds a byte that is not valid UTF-8. In rows marked ok or
  // malformed the kind is not looked at.
  const Case cases[] = {
      {R"({"id": 3, "result": {"h": 1, "kind": "text"}})", false, true, 3, HostErrorKind::kCallFailed},
      {R"({"id": 4, "result": null})", false, true, 4, HostErrorKind::kCallFailed},
      {R"({"id": 5, "error": {"kind": "not-this-interface", "message": "no"}})", false, false, 5,
       HostErrorKind::kNotThisInterface},
      {R"({"id": 6, "error": {"kind": "failed", "message": "no"}})", false, false, 6, HostErrorKind::kCallFailed},
      {R"({"id": 7, "error": {"kind": "closed", "message": "gone"}})", false, false, 7, HostErrorKind::kClosed},
      {R"({"id": 8, "error": {"kind": "other", "message": "?"}})", true, false, 0, {}},
      {R"({"id": 8, "error": "text"})", true, false, 0, {}},
      {R"({"id": 8, "error": {"kind": "failed"}})", true, false, 0, {}},
      {R"({"id": 9})", true, false, 0, {}},
      {R"({"id": 9, "result": 1, "error": {"kind": "failed", "message": "x"}})", true, false, 0, {}},
      {R"({"id": -1, "result": 1})", true, false, 0, {}},
      {R"({"id": "1", "result": 1})", true, false, 0, {}},
      {R"({"result": 1})", true, false, 0, {}},
      {R"([1, 2])", true, false, 0, {}},
      {R"({"id": 1, "result": "unterminated)", true, false, 0, {}},
      {"{\"id\": 1, \"result\": \"\xff\"}", true, false, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.malformed) {
      try {
        ParseHelperReply(c.line);
        ADD_FAILURE() << "taken as a reply";
      } catch (const HostError& error) {
        // A malformed line counts as a lost connection, not as a failed call.
        EXPECT_EQ(error.Kind(), HostErrorKind::kClosed);
      }
      continue;
    }
    const HelperReply reply = ParseHelperReply(c.line);
    EXPECT_EQ(reply.id, c.id);
    EXPECT_EQ(reply.ok, c.ok);
    if (!c.ok) {
      EXPECT_EQ(reply.errorKind, c.kind);
    }
  }
}

TEST(OfficeHelperProtocol, ReaderCutsLinesAcrossChunks) {
  HelperReplyReader reader;
  reader.Append("{\"id\": 1, \"res");
  EXPECT_FALSE(reader.Next());
  // This chunk finishes the first line with CR LF, adds an empty line and one of blanks, which are
  // skipped, then a whole second reply and the start of a third. That start stays in the reader,
  // so the last Next gives nothing.
  reader.Append("ult\": \"Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\"}\r\n\n   \n{\"id\": 2, \"result\": 7}\n{\"id\"");
  auto first = reader.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(ReplyText(first->result), u"Zażółć");
  auto second = reader.Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(ReplyInteger(second->result), 7);
  EXPECT_FALSE(reader.Next());

  // The 33 bytes have no line end and pass the limit of 16. Append takes them and Next throws, so
  // a helper that sends no line end cannot make the buffer grow unnoticed.
  HelperReplyReader small(16);
  small.Append("{\"id\": 1, \"result\": \"a long text\"");
  EXPECT_THROW(small.Next(), HostError) << "a line past the limit, before its end came";
}

TEST(OfficeHelperProtocol, TypedResultsRefuseOtherTypes) {
  // The big value is 2^64 - 1, above the signed 64-bit range; it has to be refused, not wrapped to
  // -1.
  const nlohmann::json result = nlohmann::json::parse(R"({"h": 3, "t": "x", "b": true, "big": 18446744073709551615})");
  EXPECT_EQ(ReplyInteger(ReplyMember(result, "h")), 3);
  EXPECT_EQ(ReplyText(ReplyMember(result, "t")), u"x");
  EXPECT_TRUE(ReplyBool(ReplyMember(result, "b")));
  EXPECT_THROW(ReplyInteger(ReplyMember(result, "t")), HostError);
  EXPECT_THROW(ReplyInteger(ReplyMember(result, "big")), HostError);
  EXPECT_THROW(ReplyText(ReplyMember(result, "h")), HostError);
  EXPECT_THROW(ReplyBool(ReplyMember(result, "h")), HostError);
  EXPECT_THROW(ReplyMember(result, "missing"), HostError);
  EXPECT_THROW(ReplyMember(nlohmann::json(5), "h"), HostError);
}

TEST(OfficeHelperProtocol, RequestLines) {
  // The arguments land beside id and op at the top level of the request, and the last parameter
  // lists the handles to release. With an empty list the release key is left out.
  const std::string line = EncodeHelperRequest(9, "range.set_text", {{"h", 4}, {"text", "zażółć"}}, {2, 3});
  ASSERT_EQ(line.back(), '\n');
  const auto request = nlohmann::json::parse(line);
  EXPECT_EQ(request["id"], 9);
  EXPECT_EQ(request["op"], "range.set_text");
  EXPECT_EQ(request["text"], "zażółć");
  EXPECT_EQ(request["release"], nlohmann::json::array({2, 3}));
  EXPECT_FALSE(nlohmann::json::parse(EncodeHelperRequest(1, "x", nlohmann::json::object(), {})).contains("release"));
}

TEST(WordLanguages, IdsAndLocales) {
  struct Case {
    int language;
    int id;
    const char* locale;
  };
  // Hungarian and Czech have no id here and give 0, which maps to the language "zxx" with an empty
  // country. An id outside the table gives no locale at all, as the check after the loop shows.
  const Case cases[] = {
      {kLangPolish, 1045, "pl-PL"},  {kLangEnglish, 2057, "en-GB"}, {kLangFrench, 1036, "fr-FR"},
      {kLangGerman, 1031, "de-DE"},  {kLangItalian, 1040, "it-IT"}, {kLangSpanish, 1034, "es-ES"},
      {kLangRussian, 1049, "ru-RU"}, {kLangHungarian, 0, "zxx-"},   {kLangCzech, 0, "zxx-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(WordLanguageId(c.language), c.id);
    const auto locale = WordLanguageLocale(c.id);
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->language + "-" + locale->country, c.locale);
  }
  EXPECT_FALSE(WordLanguageLocale(12345));
}

TEST(OfficePipeNames, OnlyPlainNames) {
  for (const char* good : {"vrk_office", "vrk-office.2", "A9"}) EXPECT_TRUE(IsValidOfficePipeName(good)) << good;
  // Semicolon, comma and equals sign separate the parts of a UNO connection string, so a name
  // holding one would change the connection asked for.
  for (const char* bad : {"", "a;urp", "a,b", "a b", "../x", "a=b", "ż"}) EXPECT_FALSE(IsValidOfficePipeName(bad)) << bad;
  EXPECT_FALSE(IsValidOfficePipeName(std::string(101, 'a')));
}

// The adapter over the stand-in helper, which takes its part from the pipe name.
LibreOfficeOptions StandIn(const std::string& part) {
  LibreOfficeOptions options = LibreOfficeOptions::FromEnvironment();
  options.pipeName = part;
  options.helperScript = std::string(VRK_FIXTURES) + "/fake_office_helper.py";
  // Keeps the silent cases short; the expected messages below name the same 300 ms, so change them
  // together.
  options.replyLimit = std::chrono::milliseconds(300);
  return options;
}

HostError FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const HostError& error) {
    return error;
  }
  // A call that does not throw marks the test as failed here, whatever the caller then makes of
  // the returned error.
  ADD_FAILURE() << "the call went through";
  return HostError(HostErrorKind::kCallFailed, "");
}

TEST(LibreOfficeAdapter, HelperThatFailsGivesAClearClosedError) {
  struct Case {
    const char* part;
    std::string python;
    std::string script;
    const char* message;
  };
  const std::string fixtures = VRK_FIXTURES;
  // An empty python or script keeps what StandIn set. The two "works" rows name a helper that
  // would answer, so their failures come from the replaced script or interpreter path.
  const Case cases[] = {
      {"dies", "", "", "ended with exit status 3: boom: the helper fell over"},
      {"silent", "", "", "LibreOffice did not answer within 300 ms"},
      {"mute", "", "", "LibreOffice did not answer within 300 ms"},
      {"garbage", "", "", "malformed reply"},
      {"wrongid", "", "", "answered out of turn"},
      {"works", "", fixtures + "/no_such_helper.py", "no_such_helper.py"},
      {"works", "/nonexistent/python3", "", "cannot start /nonexistent/python3"},
      {"bad;name", "", "", "VRK_OFFICE_PIPE is not a pipe name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    LibreOfficeOptions options = StandIn(c.part);
    if (!c.python.empty()) options.python = c.python;
    if (!c.script.empty()) options.helperScript = c.script;
    LibreOfficeHost host(options);
    // The host is built outside FailureOf, so even a bad pipe name or a missing interpreter must
    // show up at the first call, not in the constructor.
    const HostError error = FailureOf([&] { host.Document("file:///a.odt"); });
    EXPECT_EQ(error.Kind(), HostErrorKind::kClosed);
    EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
  }
}

TEST(LibreOfficeAdapter, SilenceClosesTheConnectionAndANewCallStartsAnother) {
  LibreOfficeHost host(StandIn("works"));
  auto document = QueryHost<TextDocument>(host.Document(""), "a text document");
  EXPECT_EQ(document->SentenceCount(), 0);

  // Handles dropped by the adapter are released with the next call.
  document->Sentence(1);
  document->Sentence(2);
  // Neither range above is kept, so both handles are dropped at once. The first can go out with
  // the request for the second sentence and the second with this one; the count rising from 0 to 2
  // matches these two releases.
  EXPECT_EQ(document->SentenceCount(), 2);

  LibreOfficeHost mute(StandIn("mute"));
  EXPECT_EQ(FailureOf([&] { mute.Document(""); }).Kind(), HostErrorKind::kClosed);
  EXPECT_EQ(FailureOf([&] { mute.Document(""); }).Kind(), HostErrorKind::kClosed) << "a new helper, as silent";
}

TEST(LibreOfficeAdapter, RefusedCallsLeaveTheConnectionOpen) {
  LibreOfficeHost host(StandIn("refuses"));
  auto document = QueryHost<TextDocument>(host.Document(""), "a text document");
  // The second round shows that the first refusal left the connection usable: a closed one would
  // give kClosed. The helper's message must arrive unchanged.
  for (int i = 0; i < 2; ++i) {
    const HostError error = FailureOf([&] { document->SentenceCount(); });
    EXPECT_EQ(error.Kind(), HostErrorKind::kCallFailed);
    EXPECT_STREQ(error.what(), "nope");
  }
  EXPECT_NE(TryQueryHost<TextDocument>(host.Document("")), nullptr);
  EXPECT_EQ(TryQueryHost<Spreadsheet>(host.Document("")), nullptr);
}

}  // namespace
}  // namespace vrk
