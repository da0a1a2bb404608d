// One-piece file writes: a read-only file is replaced and keeps its other
// permission bits, a link is written through, and a write that fails leaves
// the old file whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/converters/file_replace.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// Returns a path at which nothing stands, so a file left by an earlier run cannot decide a test.
// fs::remove takes away a file, a link (not its target) or an empty folder.
fs::path Scratch(const std::string& name) {
  const fs::path folder = fs::path(VRK_TEST_TMP) / "replace";
  fs::create_directories(folder);
  const fs::path path = folder / name;
  fs::remove(path);
  return path;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Masking with 07777 drops the file type and keeps the permission bits: a regular file's 0100644
// becomes 0644.
mode_t Mode(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

TEST(ReplaceFileContents, AReadOnlyFileIsReplacedAndKeepsItsOtherBits) {
  const fs::path file = Scratch("read-only.txt");
  // The unnamed stream is closed at the end of this statement, so "old" is on disk before the next
  // call.
  std::ofstream(file) << "old";
  ::chmod(file.c_str(), 0444);
  ASSERT_TRUE(ReplaceFileContents(file.string(), "new"));
  EXPECT_EQ(Contents(file), "new");
  // Only the owner's write bit is added: 0444 | 0200 = 0644.
  EXPECT_EQ(Mode(file), 0644u);
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(ReplaceFileContents(file.string(), "newer"));
  // 0640 already has the owner's write bit, so nothing changes.
  EXPECT_EQ(Mode(file), 0640u);
}

TEST(ReplaceFileContents, ALinkIsWrittenThrough) {
  const fs::path file = Scratch("target.txt");
  const fs::path link = Scratch("link.txt");
  std::ofstream(file) << "old";
  fs::create_symlink(file, link);
  ASSERT_TRUE(ReplaceFileContents(link.string(), "new"));
  // Renaming a new file over the link's own path would leave a regular file here.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(file), "new");
}

TEST(ReplaceFileContents, AFailedWriteLeavesTheOldFileWhole) {
  const fs::path file = Scratch("whole.txt");
  std::ofstream(file) << "the old contents";
  // Files may not grow beyond 8 bytes for a moment: the write fails.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit drops, so the saved one can be put back without privileges.
  small.rlim_cur = 8;
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  const bool written = ReplaceFileContents(file.string(), std::string(100, 'x'), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous);
  // The checks wait until the limit and the signal handler are restored, as test output written to
  // a file would fall under the limit too.
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Contents(file), "the old contents");
  // No temporary file is left beside it.
  int files = 0;
  // Counts names starting with "whole.txt", the file itself included; a leftover named otherwise
  // would not be noticed.
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().rfind("whole.txt", 0) == 0) ++files;
  EXPECT_EQ(files, 1);
}

TEST(ReplaceFileContents, RefusesWhatIsNoFile) {
  const fs::path folder = Scratch("a-folder");
  fs::create_directories(folder);
  EXPECT_FALSE(ReplaceFileContents(folder.string(), "x"));
  EXPECT_TRUE(fs::is_directory(folder));
  // Scratch does not create "no-folder", so the file's parent is missing here.
  EXPECT_FALSE(ReplaceFileContents((Scratch("no-folder") / "file.txt").string(), "x"));
  EXPECT_FALSE(ReplaceFileContents("", "x"));
}

}  // namespace
}  // namespace vrk
