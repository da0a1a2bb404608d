// The automation server's request handling: a run of requests of two
// clients, each taken from the input (member, AppId, document name,
// direction, text), over the job controller, test hosts and the small
// dictionary set of the thread tests. After every request no job is left
// open unless a client opened its text exchange, and the direction reads
// as 1 or 2.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "automation/controller/comm_control.h"
#include "automation/controller/host_documents.h"
#include "automation/controller/varnak_comm_lumo.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "fuzz/fixture_dictionaries.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_comm_windows.h"
#include "platform/hosts/test_hosts/test_browser_host.h"
#include "platform/hosts/test_hosts/test_mail_application_host.h"
#include "platform/hosts/test_hosts/test_office_host.h"

namespace {

using namespace vrk;

// The hosts of one run: a text document, a sheet, a presentation, a page
// and mails, found under fixed names.
CommHosts MakeHosts(const std::u16string& text) {
  // One script is shared by all the host objects made here, including the mail items that the
  // function below makes later.
  auto script = std::make_shared<TestHostScript>();
  auto office = std::make_shared<TestOfficeHost>(script);
  office->Open("file:///text.odt", TestTextDocument::Create(text, script));
  auto sheet = TestSpreadsheet::Create(script);
  sheet->SetCellText(1, 1, text);
  sheet->SetCellText(2, 3, u"dog");
  office->Open("file:///sheet.ods", sheet);
  auto slides = TestPresentation::Create(script);
  slides->AddSlide({{true, text}, {false, u""}});
  slides->AddSlide({});
  office->Open("file:///slides.odp", slides);
  auto windows = std::make_shared<TestBrowserWindows>(script);
  windows->Add(std::make_shared<TestBrowser>(script, u"page", u"http://page.test/",
                                             TestHtmlDocument::Create(script, text, u"<p>" + text + u"</p>")));
  // Mail items are made on demand: each request for "mail" gives a new one, and another name gives
  // null. The function holds copies of `script` and `text`, since it is called after MakeHosts has
  // returned.
  CommHosts hosts{windows, office, [script, text](std::string_view name) -> std::shared_ptr<HostObject> {
                    if (name == "mail") return std::make_shared<TestMailItem>(script, text, text + u"\r\n" + text);
                    return nullptr;
                  }};
  return hosts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::QuietCommWindows windows;
  // Built on the first input and kept for all later ones, so what a run leaves in the control is
  // still there for the next. It uses `windows`, which must therefore be declared first.
  static TVarnakCommControl* control = [] {
    fuzz::LoadFixtureDictionaries("engine/sentence/tests/fixtures/thread_set", kLangEnglish, kLangPolish);
    auto* made = new TVarnakCommControl(windows);
    made->StartEngine();
    Settings().TrybPracy = 0;
    return made;
  }();
  // The seven entries match Pick(7) below; a new name needs both changed.
  static const char* const kNames[] = {"file:///text.odt", "file:///sheet.ods", "file:///slides.odp",
                                       "http://page.test/", "mail", "", "file:///none"};
  fuzz::FuzzInput in(data, size);
  // The text ends at the first byte 1 and the bytes after it choose the requests. An input without
  // that byte is all text and makes no request.
  const std::u16string text = Utf8ToUtf16(in.Until('\x01'));
  const CommHosts hosts = MakeHosts(text);
  TVarnakCommLumo clients[2] = {TVarnakCommLumo(*control), TVarnakCommLumo(*control)};
  // What the run expects of the control, by client; compared with Busy() after each request.
  bool exchangeOpen[2] = {false, false};
  // When the bytes run out inside a request, its remaining choices read as 0 and it is still made.
  for (int step = 0; step < 48 && !in.Empty(); ++step) {
    const int who = in.Pick(2);
    TVarnakCommLumo& client = clients[who];
    switch (in.Pick(11)) {
      // Gives -128..127, so the direction check below also meets values other than 1 and 2.
      case 0: client.PutDirection(static_cast<int>(in.Byte()) - 128); break;
      case 1: {
        // Gives -1..7.
        const int appId = in.Pick(9) - 1;
        const char* name = kNames[in.Pick(7)];
        client.Translate(FindHostDocument(hosts, TVarnakCommControl::AppIdToJobKind(appId), name), appId, in.Flag());
        break;
      }
      case 2: client.PutFFTextIn(Utf8ToUtf16(in.Until('\x01'))); break;
      case 3: client.GetFFTextOut(); break;
      case 4: client.PutFFHTMLTextIn(Utf8ToUtf16(in.Until('\x01'))); break;
      case 5: client.GetFFHTMLTextOut(); break;
      case 6:
        client.FFInit();
        // Busy() belongs to the shared control. If client 0 has an exchange open, FFInit by client
        // 1 marks client 1 too, and a job is then expected until both have finished.
        exchangeOpen[who] = exchangeOpen[who] || control->Busy();
        break;
      case 7:
        client.FFFinish();
        exchangeOpen[who] = false;
        break;
      // The flags stay as they are, so an open exchange is expected to outlast a cancel.
      case 8: control->RequestCancel(); break;
      case 9: client.ShowOptions(in.Pick(9)); break;
      default: client.TestProc(); break;
    }
    // Fails both ways: on a job left behind by a request such as Translate, and on an exchange
    // that closed without FFFinish.
    fuzz::Check(control->Busy() == (exchangeOpen[0] || exchangeOpen[1]), "a job is open only for a text exchange");
    const int direction = client.GetDirection();
    fuzz::Check(direction == 1 || direction == 2, "the direction reads as 1 or 2");
  }
  // The control outlives the run while the flags start false again, so an exchange left open here
  // would fail the next input's first check.
  for (TVarnakCommLumo& client : clients) client.FFFinish();
  fuzz::Check(!control->Busy(), "no job is left open");
  return 0;
}
