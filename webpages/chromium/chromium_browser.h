// The browser interface (platform/hosts/browser_host.h) over Chromium's
// remote debugging protocol. Every Chromium of the user that runs with remote
// debugging leaves a DevToolsActivePort file in its user-data folder; the
// adapter reads it and talks to that browser on 127.0.0.1 only. The page
// targets are the window list, each named by its target id; a page's frames
// come from its frame tree, a cross-site frame (a process and a target of its
// own) through the session the page's attaches to it automatically;
// scripts run in an isolated world of their own; the mouse events come
// through a binding whose payload is never trusted (the adapter reads the
// selection itself). Every request waits at most kChromiumCallLimitMs: a
// browser that does not answer ends the call with HostError kClosed.
//
// Qt (WebSockets, JSON); GUI thread only. A call waits in an event loop of
// its own, so the program's events go on meanwhile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/browser_host.h"

namespace vrk {

inline constexpr int kChromiumCallLimitMs = 10000;  // chromium::kCallLimitMs

// The user-data folders searched: those of VRK_CHROMIUM_DIRS (colon-separated)
// when it is set, else ~/.config/chromium.
std::vector<std::string> ChromiumUserDataFolders();

// The browser windows of every Chromium running with remote debugging in the
// folders (default: ChromiumUserDataFolders(), read again at every count).
std::unique_ptr<BrowserWindows> MakeChromiumBrowserWindows();
std::unique_ptr<BrowserWindows> MakeChromiumBrowserWindows(std::vector<std::string> folders);

// The port and browser path of a DevToolsActivePort file's text ("PORT\n
// /devtools/browser/ID"); false when it is not one.
bool ParseDevToolsActivePort(const std::string& text, int& port, std::string& path);

}  // namespace vrk
