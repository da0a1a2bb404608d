/*
 * Turns registering or unregistering a server file into one bool and one message. RegisterServer
 * picks the route: a library is loaded into this process and its entry point called, an executable
 * is run as a child with a single switch. The file wrappers answer true for a missing file before
 * getting that far, and RegisterEditionServers sends the rows of its edition through them. The
 * outcomes RegisterServer reaches go through ReportMessage, which overwrites one shared text under
 * a mutex, so after several calls only the latest can be read.
 */
#include "server_registration.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <string_view>

#include "platform/converters/program_run.h"

namespace vrk {
namespace {

std::mutex g_messageLock;
std::string g_lastMessage;

// The servers of the product line by edition (a row per edition that has one).
struct ServerRow {
  int edition;
  std::string_view file;
};
// An edition without a row has nothing to register, and RegisterEditionServers answers true for
// it.
constexpr std::array<ServerRow, 1> kServerRows{{{23, "comvik"}}};

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept. Only ASCII
// letters change: "/opt/A/LibX.SO" gives "libx.so".
std::string LowerName(const std::string& file) {
  std::string name = file.substr(file.rfind('/') + 1);
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name;
}

bool IsLibraryName(std::string_view name) { return EndsWith(name, ".so") || name.find(".so.") != std::string_view::npos; }

bool Report(const std::string& text, bool quiet, bool result) {
  ReportMessage(text, quiet);
  return result;
}

bool CallLibrary(const std::string& file, ServerAction action, bool quiet) {
  // RTLD_NOW makes an unresolved function fail here, at the load, and not in the middle of the
  // entry point.
  void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return Report("Failed to load \"" + file + "\"", quiet, false);
  const char* entry = action == ServerAction::Register ? "DllRegisterServer" : "DllUnregisterServer";
  bool ok = false;
  if (void* symbol = ::dlsym(library, entry); !symbol) {
    ReportMessage(std::string(entry) + " procedure not found in \"" + file + "\"", quiet);
  } else {
    using EntryPoint = long (*)();
    const long status = reinterpret_cast<EntryPoint>(symbol)();
    // Any status but 0 is a failure, positive ones too.
    ok = status == 0;
    ReportMessage(ok ? "Call to " + std::string(entry) + " was successful!"
                     : "Call to " + std::string(entry) + " failed in \"" + file + "\"",
                  quiet);
  }
  ::dlclose(library);
  return ok;
}

bool CallProgram(const std::string& file, ServerAction action, bool quiet) {
  const std::string argument = action == ServerAction::Register ? "/regserver" : "/unregserver";
  const std::string commandLine = file + " " + argument;
  // The path goes as an argument of its own, so spaces in it do no harm; commandLine serves only
  // the message.
  const ProgramRun run = RunProgram({file, argument}, kServerRegistrationLimit);
  return Report(run.Succeeded() ? commandLine + " successfully called." : commandLine + " failed.", quiet,
                run.Succeeded());
}

}  // namespace

void ReportMessage(const std::string& text, bool quiet) {
  {
    // The lock covers the store alone, so a slow standard output does not hold up
    // LastServerMessage.
    std::lock_guard lock(g_messageLock);
    g_lastMessage = text;
  }
  if (!quiet) std::printf("%s\n", text.c_str());
}

std::string LastServerMessage() {
  std::lock_guard lock(g_messageLock);
  return g_lastMessage;
}

bool RegisterServer(const std::string& file, int kind, ServerAction action, bool quiet) {
  try {
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return Report("File \"" + file + "\" not found", quiet, false);
    const std::string name = LowerName(file);
    const bool typeLibrary = kind == kServerTypeLibrary || EndsWith(name, ".tlb");
    if (typeLibrary) return Report("Failed to load \"" + file + "\"", quiet, false);
    // Asked before the execute permission, because shared libraries often carry it and would
    // otherwise be started as programs.
    if (IsLibraryName(name)) return CallLibrary(file, action, quiet);
    if (::access(file.c_str(), X_OK) == 0) return CallProgram(file, action, quiet);
    return Report("You must specify a file extension for \"" + file + "\"", quiet, false);
  } catch (const std::exception& failure) {
    return Report(failure.what(), quiet, false);
  }
}

bool RegisterServerFile(const std::string& file) {
  if (::access(file.c_str(), F_OK) != 0) return true;
  return RegisterServer(file, kServerLibrary, ServerAction::Register, true);
}

bool UnregisterServerFile(const std::string& file) {
  if (::access(file.c_str(), F_OK) != 0) return true;
  return RegisterServer(file, kServerLibrary, ServerAction::Unregister, true);
}

bool RegisterEditionServers(int edition, const std::string& folder) {
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  bool ok = true;
  // The call stands before "&& ok", so a failed server does not keep later rows from being
  // registered.
  for (const ServerRow& row : kServerRows)
    if (row.edition == edition) ok = RegisterServerFile(base + std::string(row.file)) && ok;
  return ok;
}

}  // namespace vrk
