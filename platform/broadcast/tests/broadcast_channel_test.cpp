// The broadcast channel between two programs: a message posted by one reaches
// the other, the sender receives only its own copy, and the folder stays
// private to the user.
#include "platform/broadcast/broadcast_channel.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// Handed to posix_spawn, so that the started programs inherit VRK_BROADCAST_DIR as
// ScopedChannelFolder has set it.
extern char** environ;

namespace vrk {
namespace {

// A private channel folder for one test, named in VRK_BROADCAST_DIR so that
// the peer programs use it too.
class ScopedChannelFolder {
 public:
  // The "bus" folder itself is not made, only its parent, so it is Open that has to create it with
  // the right mode. Peers must be started after this, or they would not get the variable.
  ScopedChannelFolder() {
    std::filesystem::create_directories(VRK_TEST_TMP);
    std::string pattern = std::string(VRK_TEST_TMP) + "/channel-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    folder_ = pattern + "/bus";
    ::setenv(kBroadcastDirVariable, folder_.c_str(), 1);
    parent_ = pattern;
  }
  ~ScopedChannelFolder() {
    ::unsetenv(kBroadcastDirVariable);
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code error;
    std::filesystem::remove_all(parent_, error);
  }
  const std::string& Folder() const { return folder_; }

 private:
  std::string parent_;
  std::string folder_;
};

// A running broadcast_peer with its standard input and output on pipes.
class Peer {
 public:
  explicit Peer(std::vector<std::string> args) : Peer("broadcast_peer", std::move(args), 0) {}
  static Peer Program(const std::string& name, std::vector<std::string> args) { return Peer(name, std::move(args), 0); }
  // The emptied source must neither kill the process nor close the streams when it is destroyed.
  Peer(Peer&& other) noexcept : pid_(other.pid_), out_(other.out_), in_(other.in_) {
    other.pid_ = -1;
    other.out_ = nullptr;
    other.in_ = nullptr;
  }
  // "out" carries the child's output to the test and "in" the test's lines to the child. A failed
  // start throws, so a test never talks to a peer that is not there.
  Peer(const std::string& name, std::vector<std::string> args, int) {
    int out[2], in[2];
    if (::pipe(out) != 0 || ::pipe(in) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    // The actions run in the order they were added, so the child drops the original descriptors
    // only after the copies exist. If it kept in[1], it would not see the end of its own input.
    for (int fd : {out[0], out[1], in[0], in[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::string program = std::string(VRK_BIN_DIR) + "/" + name;
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The child's ends are closed here as well: while this process held out[1], Line would wait
    // for more output instead of reaching the end when the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(in[0]);
    if (rc != 0) throw std::runtime_error("cannot start " + program);
    out_ = ::fdopen(out[0], "r");
    in_ = ::fdopen(in[1], "w");
  }
  ~Peer() {
    if (in_) std::fclose(in_);
    // Wait sets the id to -1 once the process is collected, so a number the system may since have
    // given to another program is not signalled. A peer still running is killed and collected
    // here, so a failed test leaves none behind.
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_) std::fclose(out_);
  }
  // The next output line without its break; empty at the end.
  std::string Line() {
    char buffer[256];
    if (!std::fgets(buffer, sizeof buffer, out_)) return {};
    std::string line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }
  void Go() {
    std::fputs("go\n", in_);
    // A stream on a pipe is buffered, so without the flush the peer would go on waiting for its
    // line.
    std::fflush(in_);
  }
  // The exit code, or -1 when the peer was ended by a signal.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
};

TEST(BroadcastMessageTest, DatagramsRoundTripAndMalformedOnesAreRefused) {
  BroadcastMessage message{"TransZmianaSU", (23 << 16) | 1, -1, 4242};
  auto decoded = DecodeBroadcastMessage(EncodeBroadcastMessage(message));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->name, "TransZmianaSU");
  EXPECT_EQ(decoded->first, (23 << 16) | 1);
  EXPECT_EQ(decoded->second, -1);
  EXPECT_EQ(decoded->senderPid, 4242);
  // In order: nothing at all, no fields, three fields instead of four, a field that is not a
  // number, another version in the first line, no final line break, an empty name, and a number
  // too large for 32 bits.
  for (std::string_view bad : {"", "VRKMSG 1\n", "VRKMSG 1\nA\n1\n2\n", "VRKMSG 1\nA\n1\nx\n3\n",
                               "VRKMSG 2\nA\n1\n2\n3\n", "VRKMSG 1\nA\n1\n2\n3", "VRKMSG 1\n\n1\n2\n3\n",
                               "VRKMSG 1\nA\n99999999999\n2\n3\n"})
    EXPECT_FALSE(DecodeBroadcastMessage(bad)) << bad;
}

TEST(BroadcastChannelTest, TheFolderIsPrivate) {
  ScopedChannelFolder folder;
  BroadcastChannel channel;
  ASSERT_TRUE(channel.Open());
  struct stat info {};
  ASSERT_EQ(::stat(folder.Folder().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A folder open to others is refused.
  const std::string open = folder.Folder() + "-open";
  // The umask can take bits away from the mode given to mkdir: with 077 the folder would come out
  // as 0700 and be accepted. The chmod sets the open mode regardless.
  ASSERT_EQ(::mkdir(open.c_str(), 0755), 0);
  ::chmod(open.c_str(), 0755);
  BroadcastChannel refused(open);
  EXPECT_FALSE(refused.Open());
  EXPECT_FALSE(refused.Post("X", 1, 2));
}

TEST(BroadcastChannelTest, AMessageReachesTheOtherProgramAndTheSenderSeesItsOwnCopy) {
  ScopedChannelFolder folder;
  // The peer prints "ready" after binding its socket. Posting earlier could miss it, since a
  // message goes only to the sockets in the folder at that moment.
  Peer peer({"1", "5000"});
  ASSERT_EQ(peer.Line(), "ready");
  BroadcastChannel channel;
  ASSERT_TRUE(channel.Open());
  ASSERT_TRUE(channel.Post("TransZmianaSU", (23 << 16) | 1, -1));
  const std::string own = std::to_string(::getpid());
  EXPECT_EQ(peer.Line(), "TransZmianaSU " + std::to_string((23 << 16) | 1) + " -1 " + own + " other");
  EXPECT_EQ(peer.Wait(), 0);
  auto copy = channel.Receive(2000);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->senderPid, ::getpid());
  // Nothing more is waiting, so the sender got exactly one copy of its message.
  EXPECT_FALSE(channel.Receive(0));
}

TEST(BroadcastChannelTest, AMessageFromTheOtherProgramArrivesHere) {
  ScopedChannelFolder folder;
  BroadcastChannel channel;
  ASSERT_TRUE(channel.Open());
  // The peer holds its message back until Go. The value 65541 is 65536 + 5, so its high 16 bits
  // are 1 and its low ones 5.
  Peer peer({"1", "3000", "post", "TransZmianaSU", "65541", "-1"});
  ASSERT_EQ(peer.Line(), "ready");
  const pid_t peerPid = peer.Pid();
  peer.Go();
  auto message = channel.Receive(5000);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->name, "TransZmianaSU");
  EXPECT_EQ(message->first, 65541);
  EXPECT_EQ(message->senderPid, peerPid);
  // The poster gets its own copy too.
  EXPECT_EQ(peer.Line(), "TransZmianaSU 65541 -1 " + std::to_string(peerPid) + " own");
}

TEST(BroadcastChannelTest, SocketsOfEndedProgramsAreRemoved) {
  ScopedChannelFolder folder;
  BroadcastChannel channel;
  ASSERT_TRUE(channel.Open());
  // A socket whose program ended without removing it.
  const std::string stale = folder.Folder() + "/999999999.sock";
  // Closing a bound socket leaves its file in the folder, as a program that was killed would.
  // Sending to it is then refused, which is the sign on which Post removes the file. The number in
  // the name is above the largest process id of Linux, so no running program owns it.
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", stale.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  ASSERT_TRUE(std::filesystem::exists(stale));
  ASSERT_TRUE(channel.Post("X", 0, 0));
  EXPECT_FALSE(std::filesystem::exists(stale));
  // The own copy still arrives, so a dead socket does not keep the message from the others.
  EXPECT_TRUE(channel.Receive(1000));
}

}  // namespace
}  // namespace vrk

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {
namespace {

// Two programs of the edition: the broadcast of changed user dictionaries
// reaches the other translator, which asks text 147, and not the sender,
// which sees its own copy and asks nothing; a web-page translator ignores it.
TEST(SettingsBroadcastTest, ReachesTheOtherProgramAndNotTheSender) {
  ScopedChannelFolder folder;
  SetAppConst(ThisEditionConst());
  auto channel = std::make_shared<BroadcastChannel>();
  ASSERT_TRUE(channel->Open());
  // The settings reach the channel and the dialog through these installed services, which are
  // taken out again at the end so that later tests do not use them.
  InstallBroadcastService(channel);
  auto dialog = std::make_shared<ScriptedQuestionDialog>();
  InstallQuestionDialog(dialog);
  Peer other({"1", "5000"});
  Peer settingsPeer = Peer::Program("settings_peer", {"1", "5000"});
  Peer webPeer = Peer::Program("settings_peer", {"3", "5000"});
  // All three must have bound their sockets before the broadcast.
  ASSERT_EQ(settingsPeer.Line(), "ready");
  ASSERT_EQ(webPeer.Line(), "ready");
  ASSERT_EQ(other.Line(), "ready");

  TTransUstawienia sender;
  sender.SetDefaults(kProgramTranslator, {});
  sender.BroadcastDictionariesChanged();
  // The flag marks a broadcast whose own copy is still to come. Delivering that copy clears it
  // without a question, whereas the other translator asks once, with text 147.
  EXPECT_TRUE(sender.OwnBroadcastPending);

  EXPECT_EQ(settingsPeer.Line(), "asked 1 147");
  EXPECT_EQ(webPeer.Line(), "asked 0 -");
  auto copy = channel->Receive(2000);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(DeliverDictionaryChange(*copy, sender));
  EXPECT_FALSE(sender.OwnBroadcastPending);
  EXPECT_TRUE(dialog->questions.empty());
  InstallBroadcastService(nullptr);
  InstallQuestionDialog(nullptr);
}

}  // namespace
}  // namespace vrk
