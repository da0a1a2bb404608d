/*
 * The open descriptor is the state that the channel's methods turn on: Open sets it after checking
 * the folder and binding, Post and Receive give up without it, and the destructor removes the
 * socket file only when it is set. Post writes a message as lines of text and sends that one
 * datagram to the sockets it finds in the folder. Receive turns a datagram back into a message,
 * and DeliverDictionaryChange passes a dictionary change on to the settings with the sender's
 * process id.
 */
#include "broadcast_channel.h"

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

constexpr std::string_view kMagic = "VRKMSG 1\n";
// The buffer size of Receive; recv cuts a longer datagram to it. The first line takes 9 bytes and
// the three numbers with their breaks at most 45, which leaves 969 for the name and one for its
// break.
constexpr std::size_t kMaxDatagram = 1024;

// Fills a socket address; false when the path does not fit.
bool MakeAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // The path must leave one byte for the closing zero that memset has put there: with the 108
  // bytes of Linux, 107 characters fit.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

// The folder exists (made when missing), is a folder of this user and open to
// nobody else.
bool EnsurePrivateFolder(const std::string& folder) {
  if (folder.empty()) return false;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // lstat does not follow a symbolic link, so a link to some other folder is refused as not being
  // a folder. The mode test lets 0700 through, while 0755 leaves 055 and fails.
  if (::lstat(folder.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// The number must fill the whole text and fit its type: "12x" stops before the end, and
// 99999999999 is out of range for 32 bits.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string DefaultBroadcastFolder() {
  if (const char* dir = std::getenv(kBroadcastDirVariable); dir != nullptr && dir[0] != '\0') return dir;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
    return std::string(runtime) + "/vrk-broadcast";
  return "/tmp/vrk-broadcast-" + std::to_string(::getuid());
}

bool DeliverDictionaryChange(const BroadcastMessage& message, TTransUstawienia& settings) {
  if (message.name != kDictionaryChangeMessage) return false;
  // Made unsigned so that the shift brings in zeros when the top bit is set. For example, 1507329
  // is (23 << 16) | 1 and gives edition 23 and sender kind 1.
  const auto first = static_cast<std::uint32_t>(message.first);
  settings.OnDictionariesChangedMessage(static_cast<int>(first >> 16), static_cast<int>(first & 0xFFFF), message.second,
                                        message.senderPid);
  return true;
}

std::string EncodeBroadcastMessage(const BroadcastMessage& message) {
  return std::string(kMagic) + message.name + "\n" + std::to_string(message.first) + "\n" +
         std::to_string(message.second) + "\n" + std::to_string(message.senderPid) + "\n";
}

std::optional<BroadcastMessage> DecodeBroadcastMessage(std::string_view datagram) {
  if (datagram.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  datagram.remove_prefix(kMagic.size());
  std::vector<std::string_view> fields;
  while (!datagram.empty()) {
    const std::size_t end = datagram.find('\n');
    // The encoder ends the last field with a break too, so text without one is a datagram that was
    // cut short.
    if (end == std::string_view::npos) return std::nullopt;
    fields.push_back(datagram.substr(0, end));
    datagram.remove_prefix(end + 1);
  }
  BroadcastMessage message;
  if (fields.size() != 4 || fields[0].empty()) return std::nullopt;
  message.name = std::string(fields[0]);
  if (!ParseNumber(fields[1], message.first) || !ParseNumber(fields[2], message.second) ||
      !ParseNumber(fields[3], message.senderPid))
    return std::nullopt;
  return message;
}

BroadcastChannel::BroadcastChannel(std::string folder) : folder_(std::move(folder)) {}

BroadcastChannel::~BroadcastChannel() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(socketPath_.c_str());
}

bool BroadcastChannel::Open() {
  if (fd_ >= 0) return true;
  if (!EnsurePrivateFolder(folder_)) return false;
  const std::string path = folder_ + "/" + std::to_string(::getpid()) + ".sock";
  sockaddr_un address{};
  if (!MakeAddress(path, address)) return false;
  // Close-on-exec keeps a started child from holding the socket after this program ends, which
  // would hide from Post that it is stale.
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  ::unlink(path.c_str());  // left by an earlier program with this process id
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  // Set only once the bind has succeeded, so a failed Open leaves the channel closed and can be
  // tried again.
  fd_ = fd;
  socketPath_ = path;
  return true;
}

bool BroadcastChannel::Post(std::string_view messageName, std::int32_t first, std::int32_t second) {
  // A line break in the name would add a field, and receivers would refuse the datagram.
  if (fd_ < 0 || messageName.empty() || messageName.find('\n') != std::string_view::npos) return false;
  const std::string datagram = EncodeBroadcastMessage({std::string(messageName), first, second, ::getpid()});
  DIR* dir = ::opendir(folder_.c_str());
  if (dir == nullptr) return false;
  // The names are gathered first, because the sending loop may remove files from the folder being
  // read.
  std::vector<std::string> peers;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() > 5 && name.substr(name.size() - 5) == ".sock") peers.emplace_back(name);
  }
  ::closedir(dir);
  for (const auto& peer : peers) {
    const std::string path = folder_ + "/" + peer;
    sockaddr_un address{};
    if (!MakeAddress(path, address)) continue;
    const ssize_t sent = ::sendto(fd_, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Nobody holds the socket any more: its program ended without removing it.
    if (sent < 0 && errno == ECONNREFUSED) ::unlink(path.c_str());
  }
  return true;
}

std::optional<BroadcastMessage> BroadcastChannel::Receive(int timeoutMs) {
  if (fd_ < 0) return std::nullopt;
  // Fixed once, so malformed datagrams and interrupted waits do not lengthen the timeout. With a
  // negative timeout it is not looked at.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    char buffer[kMaxDatagram];
    // Read before waiting, so that a timeout of 0 still returns a message already queued.
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got >= 0) {
      if (auto message = DecodeBroadcastMessage(std::string_view(buffer, static_cast<std::size_t>(got))))
        return message;
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return std::nullopt;
    int wait = -1;
    if (timeoutMs >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      wait = static_cast<int>(left.count());
    }
    pollfd watch{fd_, POLLIN, 0};
    if (::poll(&watch, 1, wait) == 0) return std::nullopt;
  }
}

}  // namespace vrk
