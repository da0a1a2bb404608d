/*
 * Connects the engine to the application services the program installs, and supplies the
 * file-based start entries used when none are installed. Callers reach a service through its
 * accessor, which may give null; the helpers at the end make that check themselves and fall back
 * to a neutral result. A start entry is built in order: the name becomes a file stem, the program
 * and arguments become one escaped Exec line, and the file is written under a temporary name and
 * then renamed.
 */
#include "application_services.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "installed_service.h"

namespace vrk {

namespace {

using service_slot::Install;
using service_slot::Installed;

// The folder of the XDG autostart entries.
std::filesystem::path AutostartFolder() {
  // Only an absolute path is accepted, so an unset, empty or relative variable falls through to
  // the home folder.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
    return std::filesystem::path(config) / "autostart";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/") / ".config" / "autostart";
}

// An entry name as a file name: letters, digits, '-', '_' and '.' kept, any
// other byte replaced by '_'.
std::string EntryStem(std::string_view name) {
  std::string stem;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.';
    // Works byte by byte, so "My App" gives "My_App" and a letter of two UTF-8 bytes gives two
    // underscores. A '/' is replaced as well, which keeps the entry inside the autostart folder.
    stem += plain ? c : '_';
  }
  // A leading dot would make a hidden file, and an empty stem would leave just the extension: ".x"
  // becomes "_.x" and "" becomes "_".
  if (stem.empty() || stem[0] == '.') stem.insert(0, "_");
  return stem;
}

// One argument of an Exec line: quoted when it holds a reserved character,
// with the quoting escapes, then the string escapes of the file ('\' doubled)
// and the field-code escape ('%' doubled).
std::string ExecArgument(const std::string& argument) {
  static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string quoted;
  // An empty argument needs quotes too, or it would vanish between the blanks of the Exec line.
  const bool needsQuotes = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
  for (char c : argument) {
    if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
    quoted += c;
  }
  if (needsQuotes) quoted = '"' + quoted + '"';
  // The second pass must follow the quoting, because it also doubles the backslashes that quoting
  // added. For example a$b is first quoted as "a\$b" and then written as "a\\$b", while 50% needs
  // no quotes and becomes 50%%.
  std::string escaped;
  for (char c : quoted) {
    if (c == '\\') escaped += '\\';
    if (c == '%') escaped += '%';
    escaped += c;
  }
  return escaped;
}

}  // namespace

std::string XdgAutostartEntries::EntryFile(std::string_view name) {
  return (AutostartFolder() / (EntryStem(name) + ".desktop")).string();
}

bool XdgAutostartEntries::Exists(std::string_view name) {
  std::error_code error;
  return std::filesystem::exists(EntryFile(name), error);
}

bool XdgAutostartEntries::Write(std::string_view name, const std::string& program,
                                const std::vector<std::string>& arguments) {
  std::string exec = ExecArgument(program);
  for (const auto& argument : arguments) exec += ' ' + ExecArgument(argument);
  // Quoting does not remove line breaks, and one inside the command would end the Exec line and
  // start a new line in the entry. The check comes before any folder or file is created.
  if (exec.find_first_of("\r\n") != std::string::npos) return false;
  const std::string file = EntryFile(name);
  std::error_code error;
  std::filesystem::create_directories(AutostartFolder(), error);
  if (error) return false;
  // Written beside the entry and renamed over it, so a reader never sees half a file.
  const std::string temporary = file + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << "[Desktop Entry]\nType=Application\nName=" << EntryStem(name) << "\nExec=" << exec
        << "\nX-GNOME-Autostart-enabled=true\n";
    // Closing flushes the buffered text, so the test below also catches a write that fails only at
    // that point, such as on a full disk.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

bool XdgAutostartEntries::Delete(std::string_view name) {
  std::error_code error;
  // Gives false when there was no such file as well as when removal failed; the error code keeps a
  // failure from throwing.
  return std::filesystem::remove(EntryFile(name), error);
}

// The interface type of the pointer selects the Install instance, and the accessors below name
// that same type to get the service back.
void InstallQuestionDialog(std::shared_ptr<QuestionDialog> service) { Install(std::move(service)); }
void InstallApplicationShell(std::shared_ptr<ApplicationShell> service) { Install(std::move(service)); }
void InstallKeyboardLayouts(std::shared_ptr<KeyboardLayouts> service) { Install(std::move(service)); }
void InstallHotKeyService(std::shared_ptr<HotKeyService> service) { Install(std::move(service)); }
void InstallStartupEntries(std::shared_ptr<StartupEntries> service) { Install(std::move(service)); }
void InstallBroadcastService(std::shared_ptr<BroadcastService> service) { Install(std::move(service)); }

std::shared_ptr<QuestionDialog> Questions() { return Installed<QuestionDialog>(); }
std::shared_ptr<ApplicationShell> Shell() { return Installed<ApplicationShell>(); }
std::shared_ptr<KeyboardLayouts> Layouts() { return Installed<KeyboardLayouts>(); }
std::shared_ptr<HotKeyService> HotKeys() { return Installed<HotKeyService>(); }
std::shared_ptr<BroadcastService> Broadcasts() { return Installed<BroadcastService>(); }

std::shared_ptr<StartupEntries> Startup() {
  // The installed service is looked up on every call, and the fallback is created once, on first
  // need, then shared by later callers.
  if (auto entries = Installed<StartupEntries>()) return entries;
  static const auto fallback = std::make_shared<XdgAutostartEntries>();
  return fallback;
}

int AskQuestion(DialogOwner owner, std::u16string_view text, bool progressBar, bool dontShowAgain, int alignment,
                int kind) {
  // The local pointer shares ownership, so the dialog stays alive until Ask returns.
  auto dialog = Questions();
  return dialog ? dialog->Ask(owner, text, progressBar, dontShowAgain, alignment, kind) : kModalNone;
}

void CloseQuestion() {
  if (auto dialog = Questions()) dialog->Close();
}

void ProcessPendingMessages() {
  if (auto shell = Shell()) shell->ProcessMessages();
}

bool GlobalHotKeysAvailable() {
  auto hotKeys = HotKeys();
  return hotKeys && hotKeys->Available();
}

// A missing service counts as no global hot keys, so it gives the second text rather than 133.
int HotKeyRefusalText() { return GlobalHotKeysAvailable() ? 133 : kTextNoGlobalHotKeys; }

}  // namespace vrk
