// The office host over LibreOffice (Writer, Calc, Impress).
//
// The adapter does not load LibreOffice into this process: it starts a
// helper, vrk_office_helper.py, under Debian's python3 with its UNO bridge
// (python3-uno), and speaks to it in JSON lines over pipes
// (office_helper_protocol.h). The helper reaches an office that the user
// runs with UNO connections accepted on a per-user pipe:
//     soffice --accept="pipe,name=vrk_office;urp;"
// (the name is $VRK_OFFICE_PIPE when set), and works only on the documents
// open there; it opens no file itself (the export makes new, empty
// documents).
//
// Writer: sentences come from the office's sentence cursor, paragraph by
// paragraph (the body, then table cells); the mark of a paragraph's last
// sentence is given as "\r" and dropped when its end is moved back. Word's
// language ids become the text's locale. Calc: the active sheet's
// selection (its first rectangle) or its used area; a cell's shown text is
// read and a text written. Impress: pictures, charts, tables, media and
// groups have no text frame.
//
// Every call waits at most the reply limit (10 s). A helper that ends or
// stays silent that long, or an office that goes away, gives HostError
// kClosed with a message that says what happened; the helper is stopped,
// and every object of that connection stays closed. A new Document call
// starts a new connection.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/hosts/office_host.h"

namespace vrk {

inline constexpr const char* kOfficePipeVariable = "VRK_OFFICE_PIPE";
inline constexpr const char* kDefaultOfficePipe = "vrk_office";

// How the adapter reaches the office.
struct LibreOfficeOptions {
  // The office's pipe: $VRK_OFFICE_PIPE, else "vrk_office". Letters, digits,
  // "_", "-" and "." only, at most 100 of them.
  std::string pipeName;
  // The interpreter with the UNO bridge, and the helper script (beside the
  // running program by default).
  std::string python = "/usr/bin/python3";
  std::string helperScript;
  // How long one call may wait for the helper.
  std::chrono::milliseconds replyLimit{10000};

  // The options from the environment, with the defaults above.
  static LibreOfficeOptions FromEnvironment();
};

// Whether a pipe name is one the adapter accepts.
bool IsValidOfficePipeName(std::string_view name);

class LibreOfficeConnection;

// The documents open in LibreOffice.
class LibreOfficeHost : public OfficeHost {
 public:
  explicit LibreOfficeHost(LibreOfficeOptions options = LibreOfficeOptions::FromEnvironment());
  ~LibreOfficeHost() override;

  std::shared_ptr<HostObject> Document(std::string_view url) override;

 private:
  LibreOfficeOptions options_;
  std::mutex mutex_;
  std::shared_ptr<LibreOfficeConnection> connection_;
};

// The export into new Writer documents; each object has a connection of
// its own, made on its first call.
std::shared_ptr<WordBasic> MakeLibreOfficeWordBasic(LibreOfficeOptions options = LibreOfficeOptions::FromEnvironment());

// A factory of such objects, for the translator's export.
WordBasicFactory LibreOfficeWordBasicFactory(LibreOfficeOptions options = LibreOfficeOptions::FromEnvironment());

}  // namespace vrk
