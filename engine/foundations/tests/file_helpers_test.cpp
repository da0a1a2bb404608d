/*
 * Checks the file helpers against real files: choosing a free file name, listing a folder as comma
 * text, and finding the user's special folders. The fixture gives each of its tests a fresh
 * folder, which the tests fill with Touch before calling a helper. The special folder test instead
 * points the environment at a made-up home and restores it at the end.
 */
#include "engine/foundations/file_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vrk {
namespace {

namespace fs = std::filesystem;

class FileHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests of this fixture do not meet each other's files.
    // Removing it first clears what an interrupted run left behind.
    dir_ = fs::path(VRK_TEST_TMP) / ("files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    folder_ = dir_.string() + "/";
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Touch(const std::string& name) {
    // Parent folders are made first, because opening a stream does not create them; "sub/d.txt"
    // relies on this.
    fs::create_directories((dir_ / name).parent_path());
    // The stream is a temporary, so the file is written and closed by the end of the statement.
    std::ofstream(dir_ / name) << "x";
  }

  fs::path dir_;
  // Ends with a slash, so that expected paths can be built by plain concatenation.
  std::string folder_;
};

TEST_F(FileHelpersTest, UniqueFileNameCountsUpFromTheFirstFreeName) {
  Touch("report.txt");
  struct Case {
    const char* name;
    const char* extension;
    bool bracketStyle;
    const char* expected;
  } cases[] = {
      {"report", "txt", false, "report1.txt"},
      {"report", ".txt", false, "report1.txt"},
      {"report", "txt", true, "report[1].txt"},
      {"report", "doc", false, "report.doc"},
      {"", "", false, "noname"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UniqueFileName(folder_, c.name, c.extension, false, c.bracketStyle), c.expected) << c.name << c.extension;

  Touch("report1.txt");
  fs::create_directory(dir_ / "report2.txt");  // a folder takes the name too
  // With true as the fourth argument the folder is part of the result. The names report, report1
  // and report2 are taken, which leaves 3.
  EXPECT_EQ(UniqueFileName(folder_, "report", "txt", true, false), folder_ + "report3.txt");
  Touch("noname");
  EXPECT_EQ(UniqueFileName(folder_, "", "", false, false), "noname1");
}

TEST_F(FileHelpersTest, UniqueFileNameKeepsCandidatesBelow256Bytes) {
  const std::string longName(300, 'a');
  // 251 letters and ".txt" make 255 bytes. When that name is taken, the counter costs one more
  // letter: 250, "1" and ".txt" are again 255.
  EXPECT_EQ(UniqueFileName(folder_, longName, "txt", false, false), std::string(251, 'a') + ".txt");
  Touch(std::string(251, 'a') + ".txt");
  EXPECT_EQ(UniqueFileName(folder_, longName, "txt", false, false), std::string(250, 'a') + "1.txt");

  std::string polish;
  for (int i = 0; i < 200; ++i) polish += "ł";  // two bytes each
  const std::string got = UniqueFileName(folder_, polish, "txt", false, false);
  // The 400 bytes are cut back to 125 whole letters, which gives a name of 254 bytes.
  EXPECT_EQ(got, polish.substr(0, 250) + ".txt");  // 251 would split a character
}

TEST_F(FileHelpersTest, ListFilesCommaTextListsFilesFoldersAndSubfolders) {
  Touch("a.txt");
  Touch("b c.txt");
  Touch("README");
  Touch("sub/d.txt");
  Touch("sub/e.doc");
  Touch("plain/f.txt");
  const std::string f = folder_;
  struct Case {
    const char* mask;
    // With 0 only files are listed, with faDirectory alone only folders, and with faArchive added
    // both. The mask "*.*" also matches README, which has no dot.
    int attributes;
    bool recurse;
    // Names are expected in byte order, so the capital R of README comes before a. Paths with a
    // blank are quoted.
    std::string expected;
  } cases[] = {
      {"*.*", 0, false, f + "README," + f + "a.txt,\"" + f + "b c.txt\""},
      {"*.txt", 0, false, f + "a.txt,\"" + f + "b c.txt\""},
      {"*.*", 0, true,
       f + "README," + f + "a.txt,\"" + f + "b c.txt\"," + f + "plain/f.txt," + f + "sub/d.txt," + f + "sub/e.doc"},
      {"*.*", faDirectory, true, f + "plain," + f + "sub"},
      {"*.*", faDirectory | faArchive, false, f + "README," + f + "a.txt,\"" + f + "b c.txt\"," + f + "plain," + f + "sub"},
      {"*.txt", 0, true, f + "a.txt,\"" + f + "b c.txt\""},  // the subfolders' names do not match
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListFilesCommaText(folder_, c.mask, c.attributes, c.recurse), c.expected)
        << c.mask << " " << c.attributes << " " << c.recurse;
  }
  EXPECT_EQ(ListFilesCommaText(dir_.string(), "a.*", 0, false), f + "a.txt");  // the separator is added
  EXPECT_EQ(ListFilesCommaText(folder_ + "missing", "*.*", 0, true), "");
}

TEST(CommaText, QuotesItemsWithBlanksCommasAndQuotes) {
  // Quotes inside an item are doubled, and the empty last item leaves just its comma at the end.
  EXPECT_EQ(CommaTextOf({"a", "b c", "d,e", "say \"hi\"", ""}), "a,\"b c\",\"d,e\",\"say \"\"hi\"\"\",");
}

TEST(SpecialFolders, MapToXdgFolders) {
  const fs::path home = fs::path(VRK_TEST_TMP) / "home";
  fs::create_directories(home / ".config");
  // The helper has to expand $HOME in this line itself, since no shell reads the file.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n";
  const char* vars[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
  std::string saved[4];
  bool had[4];
  for (int i = 0; i < 4; ++i) {
    const char* v = std::getenv(vars[i]);
    // Remembers whether the variable existed, because an unset variable and an empty one must be
    // restored differently.
    had[i] = v != nullptr;
    // Copied at once, as the pointer from getenv need not survive the setenv calls below.
    saved[i] = v ? v : "";
  }
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("XDG_DATA_DIRS", "/opt/share:/usr/share", 1);
  const std::string h = home.string();
  struct Case {
    int id;
    std::string expected;
  } cases[] = {
      {kFolderDesktop, h + "/Pulpit/"},
      {kFolderCommonDesktop, h + "/Pulpit/"},
      {kFolderPrograms, h + "/.local/share/applications/"},
      {kFolderCommonPrograms, "/opt/share/applications/"},
      {kFolderAppData, h + "/.local/share/"},
      {5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetSpecialFolder(c.id), c.expected) << c.id;
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  // The environment is read at each call: the new XDG_DATA_HOME replaces the .local/share default
  // used above.
  EXPECT_EQ(GetSpecialFolder(kFolderAppData), "/data/home/");
  fs::remove(home / ".config" / "user-dirs.dirs");
  // Without the user-dirs file the desktop falls back to "Desktop" under HOME.
  EXPECT_EQ(GetSpecialFolder(kFolderDesktop), h + "/Desktop/");

  // The checks above use EXPECT, which goes on after a failure, so this loop is still reached. An
  // ASSERT would return early and leave later tests with the changed variables.
  for (int i = 0; i < 4; ++i) {
    if (had[i]) {
      ::setenv(vars[i], saved[i].c_str(), 1);
    } else {
      ::unsetenv(vars[i]);
    }
  }
}

}  // namespace
}  // namespace vrk
