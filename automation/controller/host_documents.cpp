#include "automation/controller/host_documents.h"

#include <vector>

#include "automation/controller/comm_control.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// The page whose window has the name as its target id, else the first
// whose address it is. An empty name names no page.
std::shared_ptr<HostObject> FindPage(BrowserWindows& windows, std::string_view name) {
  if (name.empty()) return nullptr;
  const std::u16string wanted = Utf8ToUtf16(std::string(name));
  std::vector<std::shared_ptr<Browser>> browsers;
  const int count = windows.Count();
  for (int i = 0; i < count; ++i) {
    auto browser = TryQueryHost<Browser>(windows.Item(i));
    if (!browser) continue;
    if (browser->TargetId() == wanted) return browser->Document();
    browsers.push_back(std::move(browser));
  }
  for (const auto& browser : browsers)
    if (browser->LocationURL() == wanted) return browser->Document();
  return nullptr;
}

}  // namespace

std::shared_ptr<HostObject> FindHostDocument(const CommHosts& hosts, int kind, std::string_view name) {
  try {
    switch (kind) {
      case kJobWebPage: return hosts.browser ? FindPage(*hosts.browser, name) : nullptr;
      case kJobWord:
      case kJobExcel:
      case kJobPowerPoint: return hosts.office ? hosts.office->Document(name) : nullptr;
      case kJobMail: return hosts.mail ? hosts.mail(name) : nullptr;
      default: return nullptr;
    }
  } catch (const HostError&) {
    return nullptr;
  }
}

}  // namespace vrk
