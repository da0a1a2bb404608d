/*
 * Sends help requests to a shared HelpServices object, kept in a slot that a mutex guards.
 * ShowHelp, HtmlHelpAvailable and CallHtmlHelp take their own shared_ptr through Help(), so a
 * replacement installed meanwhile cannot destroy the object under a running call. Exceptions
 * derived from std::exception end inside these three, as a silent return, false or 0.
 */
#include "context_help.h"

#include <filesystem>
#include <iostream>
#include <mutex>

#include "case_mapping.h"
#include "system_helpers.h"

namespace vrk {

namespace {

std::mutex& HelpMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<HelpServices>& HelpSlot() {
  static std::shared_ptr<HelpServices> services;
  return services;
}

// The lock is released before any service method runs, so a service may itself install another
// without locking the non-recursive mutex twice.
std::shared_ptr<HelpServices> Help() {
  std::lock_guard lock(HelpMutex());
  if (!HelpSlot()) HelpSlot() = std::make_shared<HelpServices>();
  return HelpSlot();
}

bool FileExists(const std::string& file) {
  std::error_code ec;
  // With ec given, a failed lookup counts as no file instead of throwing; a directory is refused
  // too.
  return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

bool EndsWithHlp(const std::string& file) {
  const std::string lower = LowerCase1250(file);
  // The size test comes first: for a shorter name size() - 4 would wrap and compare would throw.
  return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".hlp") == 0;
}

}  // namespace

void HelpServices::ReportMissingHelp(const std::string& file, int /*context*/) {
  std::cerr << MissingHelpText(file, 1) << "\n";
}

void InstallHelpServices(std::shared_ptr<HelpServices> services) {
  std::lock_guard lock(HelpMutex());
  HelpSlot() = std::move(services);
}

bool HtmlHelpAvailable() {
  try {
    return Help()->HtmlHelpAvailable();
  } catch (const std::exception&) {
    return false;
  }
}

int CallHtmlHelp(std::uintptr_t window, const std::string& file, int command, std::uintptr_t data) {
  try {
    auto help = Help();
    return help->HtmlHelpAvailable() ? help->HtmlHelp(window, file, command, data) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string MissingHelpText(const std::string& file, int interfaceLanguage) {
  if (interfaceLanguage == 0) return "Pomoc nie jest dostępna: brak pliku pomocy " + file + ".";
  return "Help is not available: the help file " + file + " is missing.";
}

void ShowHelp(const std::string& helpFile, int context, bool useActiveControl) {
  try {
    auto help = Help();
    if (useActiveControl) {
      context = help->ActiveControlContext();
      if (context <= 0) context = 1;
    }
    // The application's own WinHelp file serves every context.
    const std::string applicationFile = help->ApplicationHelpFile();
    // Once the application file is named .hlp and the context is positive, the request ends here:
    // if that file is missing, helpFile is not tried.
    if (EndsWithHlp(applicationFile) && context > 0) {
      if (FileExists(applicationFile)) {
        help->ShowWinHelp(applicationFile, context);
      } else {
        help->ReportMissingHelp(applicationFile, context);
      }
      return;
    }
    if (!FileExists(helpFile)) {
      help->ReportMissingHelp(helpFile, context);
      return;
    }
    // Context 1000 goes to the viewer; 999, or 1000 without a viewer, opens the file with no
    // context passed on.
    if (context >= 1000 && help->HtmlHelpAvailable()) {
      help->HtmlHelp(0, helpFile, HH_HELP_CONTEXT, static_cast<std::uintptr_t>(context));
      return;
    }
    ShellOpen(helpFile);
  } catch (const std::exception&) {
    // The viewers' and the opener's results are not reported.
  }
}

}  // namespace vrk
