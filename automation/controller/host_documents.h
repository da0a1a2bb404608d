// The host documents a Translate request names, and the hosts that hold them.
//
// A request names its document by text: kind 1 a page shown in a browser
// window, by the window's target id or else by the page's address, kinds 2 to 4 the URL of an office document (empty:
// the current one), kind 5 a mail of the mail application (only the test
// host has mails). A name that finds nothing gives no document, and the job
// then does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/hosts/browser_host.h"
#include "platform/hosts/office_host.h"

namespace vrk {

struct CommHosts {
  std::shared_ptr<BrowserWindows> browser;  // kind 1; none: no pages
  std::shared_ptr<OfficeHost> office;       // kinds 2..4; none: no documents
  std::function<std::shared_ptr<HostObject>(std::string_view name)> mail;  // kind 5
};

// The document of a request, or null when none is found (also when the
// host fails or is gone). Kinds other than 1..5 have none.
std::shared_ptr<HostObject> FindHostDocument(const CommHosts& hosts, int kind, std::string_view name);

}  // namespace vrk
