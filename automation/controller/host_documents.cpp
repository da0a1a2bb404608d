#include "automation/controller/host_documents.h"

#include "automation/controller/comm_control.h"
#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

std::shared_ptr<HostObject> FindPage(BrowserWindows& windows, std::string_view address) {
  const std::u16string wanted = Utf8ToUtf16(std::string(address));
  const int count = windows.Count();
  for (int i = 0; i < count; ++i) {
    auto browser = TryQueryHost<Browser>(windows.Item(i));
    if (browser && browser->LocationURL() == wanted) return browser->Document();
  }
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
