/*
 * Wraps POSIX calls and std::filesystem for listing folders, choosing free names, replacing files
 * and finding the user's folders. A listing reads and sorts the names first, then tests entry by
 * entry and appends the lists of subfolders after its own. Failures show up as empty text, a
 * skipped entry or false.
 */
#include "file_helpers.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "text_scanning.h"

namespace vrk {

namespace fs = std::filesystem;

namespace {

// An empty folder stays empty: adding '/' would turn the current folder into the root.
std::string WithSlash(std::string_view folder) {
  std::string f(folder);
  if (!f.empty() && f.back() != '/') f += '/';
  return f;
}

// Windows mask matching: a name without a dot also matches a mask that
// expects one ("*.*" matches "README", "code*." matches "code23").
bool MatchesMask(const std::string& name, std::string_view mask) {
  if (MatchesWildcard(name, mask, false, '?', '*')) return true;
  return name.find('.') == std::string::npos && MatchesWildcard(name + ".", mask, false, '?', '*');
}

// The directory test follows symbolic links, and an error in it counts as not a directory. Any
// failure of access(), not just a missing write permission, marks the entry read-only.
int AttributesOf(const fs::directory_entry& entry, const std::string& name) {
  std::error_code ec;
  int attributes = entry.is_directory(ec) ? faDirectory : faArchive;
  if (!name.empty() && name[0] == '.') attributes |= faHidden;
  if (::access(entry.path().c_str(), W_OK) != 0) attributes |= faReadOnly;
  return attributes;
}

}  // namespace

std::string CommaTextOf(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
    const std::string& item = items[i];
    // An empty item adds nothing between its commas: {"a", "", "b"} gives a,,b.
    if (item.find_first_of(" ,\"") == std::string::npos) {
      text += item;
      continue;
    }
    // Example: the item a "b" becomes "a ""b""".
    text += '"';
    for (char c : item) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

std::string ListFilesCommaText(std::string_view folder, std::string_view mask, int attributes, bool recurse) {
  const std::string base = WithSlash(folder);
  std::vector<std::string> names;
  try {
    std::error_code ec;
    // An error while reading ends the loop and keeps the names read so far; a folder that cannot
    // be opened gives none.
    for (fs::directory_iterator it(base.empty() ? "." : base, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
  } catch (const std::exception&) {
    return {};
  }
  std::sort(names.begin(), names.end());

  std::vector<std::string> listed;
  std::vector<std::string> pieces;
  for (const auto& name : names) {
    if (!MatchesMask(name, mask)) continue;
    std::error_code ec;
    fs::directory_entry entry(base + name, ec);
    if (ec) continue;
    const int entryAttributes = AttributesOf(entry, name);
    if (entryAttributes & faDirectory) {
      if (attributes != 0 && (attributes & entryAttributes)) listed.push_back(base + name);
      if (recurse) {
        std::string sub = ListFilesCommaText(base + name, mask, attributes, recurse);
        if (!sub.empty()) pieces.push_back(sub);
      }
    } else if (attributes == 0 || (attributes & entryAttributes)) {
      listed.push_back(base + name);
    }
  }
  std::string text = CommaTextOf(listed);
  // The pieces are already comma text, so they are joined as they stand; CommaTextOf would quote a
  // whole list as one item.
  for (const auto& piece : pieces) {
    if (!text.empty()) text += ',';
    text += piece;
  }
  return text;
}

std::string UniqueFileName(std::string_view folder, std::string_view name, std::string_view extension,
                           bool withFolder, bool bracketStyle) {
  std::string ext(extension);
  if (!ext.empty() && ext[0] != '.') ext.insert(ext.begin(), '.');
  std::string stem(name);
  if (stem.empty() && ext.empty()) stem = "noname";
  const std::string base(folder);

  auto make = [&](int n) {
    std::string number = n == 0 ? "" : bracketStyle ? "[" + std::to_string(n) + "]" : std::to_string(n);
    std::string head = stem;
    const std::size_t tail = number.size() + ext.size();
    if (head.size() + tail >= 256) {
      // Example: number "12" and extension ".txt" make a tail of 6 bytes, so the head is cut to
      // 249 and the name has 255 in all.
      std::size_t cut = tail < 255 ? 255 - tail : 0;
      // Never cut a UTF-8 character in two: back off to its first byte.
      while (cut > 0 && cut < head.size() && (static_cast<unsigned char>(head[cut]) & 0xC0) == 0x80) --cut;
      head.resize(std::min(cut, head.size()));
    }
    return head + number + ext;
  };
  auto exists = [&](const std::string& candidate) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link still occupies its name. A
    // status that cannot be read counts as a free name.
    return fs::symlink_status(base + candidate, ec).type() != fs::file_type::not_found && !ec;
  };

  std::string candidate = make(0);
  for (int n = 1; exists(candidate) && n < 1000000; ++n) candidate = make(n);
  return withFolder ? base + candidate : candidate;
}

bool WriteFileAtomically(const std::string& file, std::string_view contents) {
  static std::atomic<unsigned> counter{0};
  if (file.empty()) return false;
  // The temporary name stays in the target's folder because rename() cannot cross file systems.
  // Process id and counter keep simultaneous writers apart, and O_EXCL refuses a name that already
  // exists.
  const std::string temporary =
      file + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < contents.size();) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    // An interrupted write is retried and a short one continues from where it stopped; a result of
    // 0 counts as failure.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // The data is flushed before the rename, so the new name does not appear ahead of its contents.
  // With ok on the right, fsync and close run even after a failed write, and the descriptor is
  // released.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

namespace {

std::string Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "";
}

std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
  // A relative value is ignored in favour of the folder under the home folder.
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  const std::string home = Home();
  return home.empty() ? std::string() : home + "/" + fallbackUnderHome;
}

// The desktop from user-dirs.dirs (XDG_DESKTOP_DIR="$HOME/Desktop"), else ~/Desktop.
std::string DesktopFolder() {
  const std::string home = Home();
  const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
  std::ifstream dirs(config + "/user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    const std::string key = "XDG_DESKTOP_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // Example: "$HOME/Pulpit" with HOME=/home/u gives /home/u/Pulpit. A value that is still not
    // absolute is passed over and the search goes on.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
  }
  return home.empty() ? std::string() : home + "/Desktop";
}

std::string SystemDataFolder() {
  std::string dirs;
  if (const char* value = std::getenv("XDG_DATA_DIRS"); value && *value) dirs = value;
  // The first absolute item wins: "share:/opt/share:/usr/share" gives /opt/share.
  for (std::size_t start = 0; start < dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && dir[0] == '/') return dir;
    start = end + 1;
  }
  return "/usr/share";
}

}  // namespace

std::string GetSpecialFolder(int folderId) {
  std::string folder;
  switch (folderId) {
    case kFolderDesktop:
    case kFolderCommonDesktop:
      folder = DesktopFolder();
      break;
    case kFolderPrograms:
      folder = XdgFolder("XDG_DATA_HOME", ".local/share");
      // Without this test an unknown home folder would yield "/applications" at the root.
      if (!folder.empty()) folder += "/applications";
      break;
    case kFolderCommonPrograms:
      folder = SystemDataFolder() + "/applications";
      break;
    case kFolderAppData:
      folder = XdgFolder("XDG_DATA_HOME", ".local/share");
      break;
    default:
      break;
  }
  return folder.empty() ? folder : WithSlash(folder);
}

}  // namespace vrk
