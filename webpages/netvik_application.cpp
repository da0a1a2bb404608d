/*
 * Runs the web-page translator as a window or as one driver command and turns the outcome into an
 * exit code. RunNetvik parses the arguments first, so a wrong command line ends before the
 * services exist. A window run goes through RunProgramStartup with NetvikQtHost supplying the
 * event loop; a command run sets the settings' defaults itself and calls RunNetvikDriver over the
 * Chromium windows. Either way the synchronizer is shut down before RunNetvik returns.
 */
#include "netvik_application.h"

#include <QApplication>
#include <iostream>
#include <ostream>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/application_shell.h"
#include "shared-ui/model/program_startup.h"
#include "shared-ui/program_services.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/startup_steps.h"
#include "webpages/chromium/chromium_browser.h"
#include "webpages/main_window_internet.h"
#include "webpages/model/netvik_startup.h"
#include "webpages/model/translator_ie.h"
#include "webpages/model/window_list.h"

namespace vrk {
namespace {

class NetvikQtHost final : public QtProgramStartupHost {
 public:
  using QtProgramStartupHost::QtProgramStartupHost;

  int RunEventLoop(StartupObject& mainWindow) override {
    auto* window = qobject_cast<TfrmMainInternet*>(StartupWidget(mainWindow));
    if (!window) return 1;
    window->show();
    // The callback lets a quit signal stop a running translation; the window is closed only after
    // the loop has ended. Without a signal the loop's own code is the result.
    const EventLoopEnd end = RunUntilClosedOrQuit([window] { window->StopForQuit(); });
    if (!end.bySignal) return end.code;
    window->CloseWithoutQuestions();
    return 0;
  }
};

std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

}  // namespace

int RunNetvikDriver(const NetvikCommandLine& line, BrowserWindows& windows, std::ostream& out, std::ostream& errors) {
  const std::vector<BrowserRow> rows = ReadBrowserRows(windows);
  if (line.command == NetvikCommand::kList) {
    for (const BrowserRow& row : rows) out << Utf8(row.Name) << '\t' << Utf8(row.Address) << '\n';
    return 0;
  }
  // The row counts the browsers as --list prints them, so with two rows 0 and 1 are accepted and 2
  // is refused.
  if (line.row < 0 || line.row >= static_cast<int>(rows.size())) {
    errors << "netvik: there is no window in row " << line.row << '\n';
    return 1;
  }
  try {
    // The row's Index, not the row number, addresses the window, because windows that are not
    // browsers have no row.
    auto browser = QueryHost<Browser>(windows.Item(rows[static_cast<std::size_t>(line.row)].Index), "a browser");
    auto document = TryQueryHost<HtmlDocument>(browser->Document());
    if (line.command == NetvikCommand::kHtml) {
      if (document) out << Utf8(document->Body()->InnerHtml());
      return 0;
    }
    // A page that is not an HTML document is translated as nothing.
    if (!document) return 0;
    // The browser must answer before the run begins.
    document->Title();
    // Settings and dictionaries are loaded only from here on, so --html and a page that is not
    // HTML do without them.
    TTransUstawienia& settings = Settings();
    settings.Started = true;
    settings.LoadForProgram(true);
    // Without a pair code the settings' own pair is used, so LoadForProgram has to come before
    // this.
    const int pair = line.pairCode.empty() ? settings.TranslatorPair : PairFromCode(line.pairCode);
    settings.LoadPairDictionaries(pair, false, false);
    TTranslatorIE translator;
    translator.WebBrowser = browser;
    translator.TranslateDocument(document, pair);
    return 0;
  } catch (const HostError& failure) {
    errors << "netvik: " << failure.what() << '\n';
    return 1;
  }
}

int RunNetvik(std::span<const std::string> arguments, const StartupTable& table) {
  const NetvikCommandLine line = ParseNetvikCommandLine(arguments);
  if (!line.error.empty()) {
    std::cerr << "netvik: " << line.error << '\n';
    return 1;
  }
  QtProgramServices services;
  int code = 0;
  if (line.command != NetvikCommand::kWindow) {
    Settings().SetDefaults(kProgramWebTranslator, line.settingsArguments);
    auto windows = MakeChromiumBrowserWindows();
    code = RunNetvikDriver(line, *windows, std::cout, std::cerr);
  } else {
    StartupContext context;
    NetvikQtHost host(services.Shell());
    code = RunProgramStartup(table, kNetvikWindows, kProgramWebTranslator, line.settingsArguments, host, context);
    // No event loop runs the workers' calls any more.
    services.Synchronizer().Shutdown();
    // Called while `services` and `host` are still alive; at the end of the scope `host` would go
    // before `context`.
    context.DestroyAll();
    return code;
  }
  services.Synchronizer().Shutdown();
  return code;
}

}  // namespace vrk
