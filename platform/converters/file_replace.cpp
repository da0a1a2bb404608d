/*
 * Writes a file by filling a temporary one in the same folder and renaming it over the target, and
 * reads a file whole into a string. Each step of the write runs only while the earlier ones
 * succeeded, so the rename is reached only with complete contents. Error texts are built from
 * errno, so SetError has to run right after the call that failed.
 */
#include "file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vrk {

namespace {

void SetError(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
}

}  // namespace

bool ReplaceFileContents(const std::string& file, std::string_view contents, std::string* error) {
  // Together with the process id this keeps concurrent writers apart: process 812 names its first
  // two files ".tmp-812-0" and ".tmp-812-1".
  static std::atomic<unsigned> counter{0};
  if (file.empty()) {
    if (error) *error = "no file name";
    return false;
  }
  // A link is followed: the file it names is the one replaced.
  std::string target = file;
  // Renaming over the link itself would turn it into a plain file; if resolving fails, the given
  // name is used.
  std::error_code linkError;
  if (std::filesystem::is_symlink(file, linkError)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, linkError);
    if (!linkError) target = resolved.string();
  }
  mode_t mode = 0666;
  bool existed = false;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) {
      if (error) *error = "not a regular file";
      return false;
    }
    existed = true;
    // For example, 0444 becomes 0644.
    mode = (old.st_mode & 07777) | S_IWUSR;
  }
  const std::string temporary =
      target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  // A replacement starts as 0600, so contents of a restricted file are not readable by others
  // before fchmod sets the final mode.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existed ? 0600 : 0666);
  if (fd < 0) {
    SetError(error, "cannot create " + temporary);
    return false;
  }
  bool ok = true;
  // One write may take fewer bytes than asked, so the loop goes on from `done`; empty contents
  // give an empty file.
  for (std::size_t done = 0; ok && done < contents.size();) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  if (!ok) SetError(error, "cannot write");
  if (ok && existed && ::fchmod(fd, mode) != 0) {
    SetError(error, "cannot set the permissions");
    ok = false;
  }
  // Forces the data to disk before the new name can point at it.
  if (ok && ::fsync(fd) != 0) {
    SetError(error, "cannot write");
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    SetError(error, "cannot write");
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    SetError(error, "cannot replace " + target);
    ok = false;
  }
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

bool ReadWholeFile(const std::string& file, std::string& contents, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    SetError(error, "cannot open " + file);
    return false;
  }
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    SetError(error, "cannot read " + file);
    return false;
  }
  // Assigned last, so a failed read leaves the caller's string as it was.
  contents = std::move(data);
  return true;
}

}  // namespace vrk
