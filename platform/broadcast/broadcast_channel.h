// The broadcast of registered messages between the user's running programs,
// the stand-in for window messages posted to every top-level window.
//
// Every program that opens the channel binds a local datagram socket
// "<pid>.sock" in the user's channel folder: $VRK_BROADCAST_DIR when set
// (tests), else "vrk-broadcast" in $XDG_RUNTIME_DIR, else
// "/tmp/vrk-broadcast-<uid>". The folder is the user's own with mode 0700 (a
// folder of another owner, or open to others, is refused), so only the user's
// programs reach each other. Posting sends one datagram to every socket in the
// folder, this program's own included, without waiting: a full queue loses
// that copy, and a socket nobody holds any more is removed. Each message
// carries its name, two 32-bit parameters and the sender's process id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/foundations/application_services.h"

namespace vrk {

inline constexpr const char* kBroadcastDirVariable = "VRK_BROADCAST_DIR";

// One received message.
struct BroadcastMessage {
  std::string name;
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::int64_t senderPid = 0;
};

// The channel folder of this user (see the file comment); not created here.
std::string DefaultBroadcastFolder();

// This program's end of the channel.
class BroadcastChannel final : public BroadcastService {
 public:
  explicit BroadcastChannel(std::string folder = DefaultBroadcastFolder());
  ~BroadcastChannel() override;
  BroadcastChannel(const BroadcastChannel&) = delete;
  BroadcastChannel& operator=(const BroadcastChannel&) = delete;

  // Makes the folder when missing and binds this program's socket; false when
  // the folder is not the user's private one or the socket cannot be bound.
  bool Open();
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Folder() const { return folder_; }

  // Sends the message to every program of the channel; false when this end is
  // not open or the folder cannot be read.
  bool Post(std::string_view messageName, std::int32_t first, std::int32_t second) override;

  // The socket to watch in the program's event loop (-1 when not open).
  int Fd() const { return fd_; }
  // The next message, waiting up to the timeout (0: only what is there, -1:
  // without limit); nothing when none came. Malformed datagrams are skipped.
  std::optional<BroadcastMessage> Receive(int timeoutMs);

 private:
  std::string folder_;
  std::string socketPath_;
  int fd_ = -1;
};

class TTransUstawienia;

// Hands a "TransZmianaSU" message to the settings (edition = high 16 bits of
// the first parameter, sender kind = low 16 bits); false for any other message.
bool DeliverDictionaryChange(const BroadcastMessage& message, TTransUstawienia& settings);

// Encodes and decodes the datagram of a message.
std::string EncodeBroadcastMessage(const BroadcastMessage& message);
std::optional<BroadcastMessage> DecodeBroadcastMessage(std::string_view datagram);

}  // namespace vrk
