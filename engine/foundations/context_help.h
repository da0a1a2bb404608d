// Context help: how one help request is shown. The application's own WinHelp
// file wins for any context; contexts from 1000 go to HTML Help when it is
// there; everything else lets the desktop open the given file. The help
// viewers and the focused control's context belong to the program, which
// installs them as HelpServices; a help file that does not exist is reported
// to the user as a plain message, never handed to a viewer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vrk {

// The HTML Help command that shows the topic mapped to a context number.
inline constexpr int HH_HELP_CONTEXT = 15;

// The program's help viewers and focus, installed at start-up.
class HelpServices {
 public:
  virtual ~HelpServices() = default;
  // The application's own help file setting (not the file of a request).
  virtual std::string ApplicationHelpFile() { return {}; }
  // Shows a context of a WinHelp file.
  virtual void ShowWinHelp(const std::string& /*file*/, int /*context*/) {}
  // Whether an HTML Help viewer was found at start-up.
  virtual bool HtmlHelpAvailable() { return false; }
  // Calls the HTML Help viewer; its result.
  virtual int HtmlHelp(std::uintptr_t /*window*/, const std::string& /*file*/, int /*command*/,
                       std::uintptr_t /*data*/) {
    return 0;
  }
  // The help context of the focused control, else of its nearest parent that
  // has one, else of the active form; 0 when there is none.
  virtual int ActiveControlContext() { return 0; }
  // Tells the user that a help file is missing. The default writes the
  // English message on standard error.
  virtual void ReportMissingHelp(const std::string& file, int context);
};

// Installs the program's help services (null restores the default ones).
void InstallHelpServices(std::shared_ptr<HelpServices> services);

// Shows help for a context of a help file (see the file comment); with
// useActiveControl the focused control's context replaces the given one, and
// a context of 0 or below becomes 1.
void ShowHelp(const std::string& helpFile, int context, bool useActiveControl);
bool HtmlHelpAvailable();
// The HTML Help result, or 0 without calling anything when it is missing.
int CallHtmlHelp(std::uintptr_t window, const std::string& file, int command, std::uintptr_t data);

// The message about a missing help file, in UTF-8: Polish (0) or English (any
// other interface language).
std::string MissingHelpText(const std::string& file, int interfaceLanguage);

}  // namespace vrk
