// The automation server's main block: the registration switches, then the
// service on the session bus until it is idle or a quit signal comes.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "automation/controller/host_documents.h"

namespace vrk {

// "/regserver" writes the bus's activation file and "/unregserver" removes
// it (the switches matched without regard to case): the exit code (0, or 1
// with a message on standard error). Nothing for any other command line.
std::optional<int> RunRegistrationSwitch(std::span<const std::string> arguments);

// The browser windows whose pages the server translates. The one place that
// makes the browser adapter: none is linked into this build yet, so no page
// is found.
std::shared_ptr<BrowserWindows> MakeBrowserWindows();

// The hosts of the server's requests: the browser above and LibreOffice.
CommHosts MakeComvikHosts();

// Once the QApplication exists: the controller, its windows and the service
// vrk.Comvik, run until no object is left for the idle time or a quit
// signal comes (a running job is stopped first). 0, or 1 with a message
// when the bus cannot be reached or the name is taken.
int RunComvik(CommHosts hosts);

}  // namespace vrk
