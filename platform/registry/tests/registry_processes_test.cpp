// Several processes on one store: concurrent writers lose nothing, readers
// never see half a write, and a writer killed mid-run leaves a sound store.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry/sqlite_registry_store.h"

extern char** environ;

namespace vrk {
namespace {

// A running registry_writer whose standard output is read through a pipe.
class Writer {
 public:
  explicit Writer(std::vector<std::string> args) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = std::string(VRK_BIN_DIR) + "/registry_writer";
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) throw std::runtime_error("cannot start " + program);
    out_ = ::fdopen(fds[0], "r");
  }
  ~Writer() {
    if (pid_ > 0) Kill();
    if (out_) std::fclose(out_);
  }

  // The next index the writer reported as committed, or -1 at its end.
  int NextCommitted() {
    int i;
    return std::fscanf(out_, "%d", &i) == 1 ? i : -1;
  }
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    Wait();
  }

 private:
  pid_t pid_ = -1;
  std::FILE* out_ = nullptr;
};

class RegistryProcessesTest : public ::testing::Test {
 protected:
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

TEST_F(RegistryProcessesTest, TwoWritersIntoOneKeyLoseNothing) {
  constexpr int kEach = 1000;
  Writer first({"Software\\Varnak\\Shared", "first", std::to_string(kEach)});
  Writer second({"Software\\Varnak\\Shared", "second", std::to_string(kEach)});

  // Meanwhile a reader sees the set of values only grow, each value whole.
  std::atomic<bool> done{false};
  std::atomic<int> readerFaults{0};
  std::thread reader([&] {
    std::size_t seen = 0;
    while (!done) {
      Registry reg(true);
      if (!reg.OpenKey("Software\\Varnak\\Shared", false)) continue;
      auto names = reg.GetValueNames();
      if (names.size() < seen) ++readerFaults;
      seen = names.size();
      for (std::size_t i = 0; i < names.size(); i += 97) {
        const std::string& name = names[i];
        int index = std::stoi(name.substr(name.find_first_of("0123456789")));
        try {
          if (reg.ReadInteger(name) != index) ++readerFaults;
        } catch (const RegistryError&) {
          ++readerFaults;
        }
      }
    }
  });

  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(second.Wait(), 0);
  done = true;
  reader.join();
  EXPECT_EQ(readerFaults.load(), 0);

  Registry reg(true);
  ASSERT_TRUE(reg.OpenKey("Software\\Varnak\\Shared", false));
  auto names = reg.GetValueNames();
  EXPECT_EQ(names.size(), 2u * kEach);
  for (const char* prefix : {"first", "second"}) {
    for (int i = 0; i < kEach; ++i) {
      const std::string name = prefix + std::to_string(i);
      ASSERT_EQ(reg.GetDataType(name), RegistryDataType::Integer) << name;
      ASSERT_EQ(reg.ReadInteger(name), i) << name;
    }
  }
}

TEST_F(RegistryProcessesTest, AWriterKilledMidRunLeavesEveryCommittedValue) {
  constexpr int kPayload = 200000;  // each value spans many pages, so the kill lands inside a write
  for (int round = 0; round < 3; ++round) {
    const std::string key = "Crash\\Round" + std::to_string(round);
    Writer writer({key, "v", "100000", std::to_string(kPayload)});
    int last = -1;
    for (int i; last < 20 + 15 * round && (i = writer.NextCommitted()) >= 0;) last = i;
    writer.Kill();
    ASSERT_GE(last, 0) << "the writer reported nothing";

    // Another program opens the store afresh: sound, and every reported write is there.
    SqliteRegistryStore reopened(PrivateRegistryLocation(store_.Folder()));
    EXPECT_TRUE(reopened.CheckIntegrity(RegistryRoot::CurrentUser));
    auto names = reopened.ValueNames(RegistryRoot::CurrentUser, SplitRegistryPath(key));
    EXPECT_GE(names.size(), static_cast<std::size_t>(last + 1));
    // The writer may have committed further values after its last report was read; those must be whole too.
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto value = reopened.ReadValue(RegistryRoot::CurrentUser, SplitRegistryPath(key), "v" + std::to_string(i));
      ASSERT_TRUE(value.has_value()) << i;
      EXPECT_EQ(value->bytes, std::string(kPayload, static_cast<char>('a' + i % 26))) << i;
    }
    // And it takes new writes.
    reopened.WriteValue(RegistryRoot::CurrentUser, SplitRegistryPath(key), "after", RegistryValue::Integer(1));
  }
}

}  // namespace
}  // namespace vrk
