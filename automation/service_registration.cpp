/*
 * Writes and removes the file through which the session bus starts the automation server. Both
 * operations work out the path afresh from the environment, so removal finds the file only if
 * XDG_DATA_HOME and HOME lead to the same folder as before. Failures come back as false with a
 * text for the caller.
 */
#include "automation/service_registration.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "automation/comvik_service.h"

namespace vrk {
namespace {

std::filesystem::path ServiceFile() { return ServiceFileFolder() / (std::string(kComvikServiceName) + ".service"); }

// The program's path as one word of the bus's Exec line: quoted unless it
// holds only plain characters.
std::string ExecWord(const std::string& path) {
  // An empty path is not plain and comes out as a pair of quotes.
  bool plain = !path.empty();
  for (const char c : path)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' || c == '-')) plain = false;
  if (plain) return path;
  // A quote inside the path closes the quoting, adds an escaped quote and opens it again: /a'b
  // becomes '/a'\''b'.
  std::string quoted = "'";
  for (const char c : path) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

}  // namespace

std::filesystem::path ServiceFileFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::filesystem::path folder;
  // An empty or relative XDG_DATA_HOME is passed over in favour of HOME.
  if (dataHome && *dataHome == '/') {
    folder = dataHome;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::filesystem::path(home ? home : "") / ".local" / "share";
  }
  return folder / "dbus-1" / "services";
}

std::string ServiceFileText(const std::filesystem::path& program) {
  return std::string("[D-BUS Service]\nName=") + kComvikServiceName + "\nExec=" + ExecWord(program.string()) + "\n";
}

bool RegisterService(const std::filesystem::path& program, std::string& failure) {
  const std::filesystem::path file = ServiceFile();
  std::error_code error;
  // The error is not checked here: without the folder the stream cannot open, and the test after
  // close reports that.
  std::filesystem::create_directories(file.parent_path(), error);
  // The file is written beside its place and moved there, so a failed write
  // leaves no half file.
  const std::filesystem::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << ServiceFileText(program);
    // Closing flushes the buffer, so a late write error shows in the stream state before the
    // rename.
    out.close();
    if (!out) {
      std::filesystem::remove(partial, error);
      failure = "cannot write " + file.string();
      return false;
    }
  }
  std::filesystem::rename(partial, file, error);
  if (error) {
    // A separate code keeps the rename's error for the message.
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    failure = "cannot write " + file.string() + ": " + error.message();
    return false;
  }
  return true;
}

bool UnregisterService(std::string& failure) {
  const std::filesystem::path file = ServiceFile();
  std::error_code error;
  // Removing a file that does not exist sets no error, so unregistering twice succeeds.
  std::filesystem::remove(file, error);
  if (error) {
    failure = "cannot remove " + file.string() + ": " + error.message();
    return false;
  }
  return true;
}

}  // namespace vrk
