/*
 * Puts the installed desktop services behind plain install and get functions and supplies the
 * default opener. XdgOpener builds an argument list, and SpawnDetached runs it through a child and
 * a grandchild, with a pipe carrying back a failed exec. The caller waits only until the exec
 * succeeds or fails, not until the program ends.
 */
#include "desktop_services.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "installed_service.h"

namespace vrk {

namespace {

using service_slot::Install;
using service_slot::Installed;

}  // namespace

void InstallClipboardService(std::shared_ptr<ClipboardService> service) { Install(std::move(service)); }
void InstallSelectionService(std::shared_ptr<SelectionService> service) { Install(std::move(service)); }
void InstallDesktopOpener(std::shared_ptr<DesktopOpener> service) { Install(std::move(service)); }
void InstallKeyboardService(std::shared_ptr<KeyboardService> service) { Install(std::move(service)); }
void InstallFontCatalogue(std::shared_ptr<FontCatalogue> service) { Install(std::move(service)); }
void InstallMessagePump(std::shared_ptr<MessagePump> service) { Install(std::move(service)); }

std::shared_ptr<ClipboardService> Clipboard() { return Installed<ClipboardService>(); }
std::shared_ptr<SelectionService> Selection() { return Installed<SelectionService>(); }
std::shared_ptr<KeyboardService> Keyboard() { return Installed<KeyboardService>(); }
std::shared_ptr<FontCatalogue> Fonts() { return Installed<FontCatalogue>(); }
std::shared_ptr<MessagePump> Messages() { return Installed<MessagePump>(); }

// The fallback is never put in the slot, so an opener installed later is returned from the next
// call on.
std::shared_ptr<DesktopOpener> Opener() {
  if (auto opener = Installed<DesktopOpener>()) return opener;
  static const auto fallback = std::make_shared<XdgOpener>();
  return fallback;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  // Everything the child needs is made before fork: after it, only exec.
  std::vector<std::string> storage = argv;
  // These pointers lead into storage, which must stay unchanged until execvp; the final null ends
  // the list.
  std::vector<char*> args;
  for (auto& s : storage) args.push_back(s.data());
  args.push_back(nullptr);

  int report[2];
  // Through O_CLOEXEC a successful exec closes the write end, which the parent sees as end of
  // file.
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    // The child starts the program in a grandchild and ends at once, so the
    // program is nobody's zombie; the grandchild reports a failed exec.
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::setsid();
      ::execvp(args[0], args.data());
      // Reached only when execvp fails; errno is saved before write can change it.
      const int error = errno;
      [[maybe_unused]] auto written = ::write(report[1], &error, sizeof error);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(report[1]);
  if (child < 0) {
    ::close(report[0]);
    return false;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A failed second fork writes nothing to the pipe, so without this exit status it would pass for
  // a successful exec.
  bool forked = !(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  int error = 0;
  ssize_t n;
  // This blocks until no write end is open, so the parent has to close its own copy first.
  while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  return forked && n == 0;  // nothing reported: the exec succeeded
}

// A file "-x.html" is passed as "./-x.html". True means that xdg-open started, not that it managed
// to open the document.
bool XdgOpener::OpenDocument(const std::string& pathOrAddress) {
  if (pathOrAddress.empty()) return false;
  // A name starting with '-' must not read as an option of the opener.
  return SpawnDetached({"xdg-open", pathOrAddress[0] == '-' ? "./" + pathOrAddress : pathOrAddress});
}

bool XdgOpener::RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return false;
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return SpawnDetached(argv);
}

}  // namespace vrk
