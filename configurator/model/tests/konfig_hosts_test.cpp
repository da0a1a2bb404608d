/*
 * Runs the host search and the model's Update against real files in the sandbox home. Most tests
 * build a TKonfigModel, pass Update the wanted check states, and compare the messages, the
 * refreshed states and the files on disk. The lists of states follow line order, which is
 * Chromium, LibreOffice, Thunderbird, Firefox when no LibreOffice profile or just one exists.
 * Whatever a test prepares or spoils must be in place before the model is built, because its
 * constructor finds the lines and their first states.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "configurator/model/konfig_texts.h"
#include "configurator/model/konfig_update.h"
#include "configurator/model/process_ending.h"
#include "engine/foundations/engine_text.h"
#include "konfig_sandbox.h"

// POSIX leaves this declaration to the program; posix_spawn below hands the environment on through
// it.
extern char** environ;

namespace vrk {
namespace {

using testing::BuildZip;
using testing::KonfigSandbox;
using testing::ZipBuilderEntry;
namespace fs = std::filesystem;

using KonfigHostsTest = KonfigSandbox;

// The expected text comes from the same function the model's wording uses, so these comparisons
// show which message came for which host, not its exact words.
std::u16string Message(int language, bool ok, const char* host) {
  return KonfigHostMessage(language, ok, Utf8ToUtf16(host));
}

// Holds only for a sandbox without a LibreOffice profile at the time the model is built, since the
// line is then named "LibreOffice (nie znaleziono)". `ok` may have at most four entries, one per
// name in the array.
std::vector<std::u16string> AllMessages(int language, const std::vector<bool>& ok) {
  const char* hosts[] = {"Chromium", "LibreOffice (nie znaleziono)", "Thunderbird", "Mozilla Firefox"};
  std::vector<std::u16string> messages;
  for (std::size_t i = 0; i < ok.size(); ++i) messages.push_back(Message(language, ok[i], hosts[i]));
  return messages;
}

TEST_F(KonfigHostsTest, FindsTheHostLinesInOrder) {
  const std::string lo = (Config() / "libreoffice").string();
  struct Case {
    std::vector<std::string> profiles;  // LibreOffice versions with a user profile
    int mask;
    std::vector<std::string> lines;
  };
  // With no profile there is still one LibreOffice line, pointing at the folder of version 4. The
  // second case creates 4 before 3 yet expects 3 first, and the mask cases expect list order
  // whatever the order of the bits.
  const std::vector<Case> cases = {
      {{}, kEditionHostMask,
       {"Chromium=", "LibreOffice (nie znaleziono)=" + lo + "/4/user", "Thunderbird=", "Mozilla Firefox="}},
      {{"4", "3"}, kEditionHostMask,
       {"Chromium=", "LibreOffice 3=" + lo + "/3/user", "LibreOffice 4=" + lo + "/4/user", "Thunderbird=",
        "Mozilla Firefox="}},
      {{"4"}, kHostMaskFirefox | kHostMaskBrowser, {"Chromium=", "Mozilla Firefox="}},
      {{"4"}, kHostMaskOffice | kHostMaskMail, {"LibreOffice 4=" + lo + "/4/user", "Thunderbird="}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.profiles) + " mask " + std::to_string(c.mask));
    // The cases share one sandbox, so profiles of the case before must go first.
    fs::remove_all(Config() / "libreoffice");
    for (const std::string& version : c.profiles) fs::create_directories(Config() / "libreoffice" / version / "user");
    fs::create_directories(Config() / "libreoffice/5");  // no user profile in it
    EXPECT_EQ(FindHostLines(c.mask, Paths()), c.lines);
  }
}

TEST_F(KonfigHostsTest, ReadsTheProfilesThatProfilesIniListsAndThatExist) {
  // Adds a third profile with CRLF line ends whose folder does not exist; it must be left out. The
  // sandbox's own file lists one relative and one absolute Firefox path, and its Install section
  // repeats ab.default, which must not appear twice.
  Write(Home() / ".mozilla/firefox/profiles.ini",
        Read(Home() / ".mozilla/firefox/profiles.ini") + "[Profile2]\r\nPath=gone.profile\r\nIsRelative=1\r\n");
  std::vector<std::string> expected;
  for (const fs::path& p : FirefoxProfileFolders()) expected.push_back(p.string());
  EXPECT_EQ(FirefoxProfiles(Paths()), expected);
  EXPECT_EQ(ThunderbirdProfiles(Paths()), std::vector<std::string>{ThunderbirdProfile().string()});
}

// Install and remove every host, in both interface languages, through the
// model as Update runs them.
TEST_F(KonfigHostsTest, InstallsAndRemovesEveryHostInBothLanguages) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE("language " + std::to_string(language));
    // The fake server appends to its log, and each round expects exactly four entries.
    fs::remove(root_ / "comvik.log");
    // Were they left, the second round's line would be called "LibreOffice 4" and AllMessages
    // would not match.
    fs::remove_all(Config() / "libreoffice");  // the first round made the profile's folders
    TKonfigModel model(kEditionHostMask, Paths());
    ASSERT_EQ(model.States(), std::vector<bool>(4, false));
    EXPECT_EQ(model.Update({true, true, true, true}, language), AllMessages(language, {true, true, true, true}));
    EXPECT_EQ(model.States(), std::vector<bool>(4, true));
    // Each entry is the argument count and the arguments. Four of them show that registration ran
    // once for each installed host, with the switch as its only argument.
    EXPECT_EQ(ComvikLog(), "1:/regserver\n1:/regserver\n1:/regserver\n1:/regserver\n");

    // The fake mailvik prints its second argument as the description, so this proves that each
    // host's manifest was requested under that host's own name.
    for (const char* browser : {"chromium", "thunderbird", "firefox"})
      EXPECT_NE(Read(ManifestOf(browser)).find(std::string("\"description\":\"") + browser + "\""), std::string::npos)
          << browser;
    // This profile did not exist before the update; the install created it along with the script
    // folders. Language 0 brings VarnakBovik.py, language 1 VarnakBovike.py, never both.
    const fs::path modules = Config() / "libreoffice/4/user/Scripts/python";
    EXPECT_EQ(fs::exists(modules / "VarnakBovik.py"), language == 0);
    EXPECT_EQ(fs::exists(modules / "VarnakBovike.py"), language == 1);
    for (const fs::path& profile : FirefoxProfileFolders()) {
      EXPECT_EQ(Read(profile / "extensions/bovikff@vrk.invalid/manifest.json"), "{\"ff\":1}");
      EXPECT_EQ(Read(profile / "extensions/bovikff@vrk.invalid/content/bovik.js"), "ff();");
    }
    EXPECT_EQ(Read(ThunderbirdProfile() / "extensions/mailvik@vrk.invalid/manifest.json"), "{\"tb\":1}");

    EXPECT_EQ(model.Update({false, false, false, false}, language), AllMessages(language, {true, true, true, true}));
    EXPECT_EQ(model.States(), std::vector<bool>(4, false));
    for (const char* browser : {"chromium", "thunderbird", "firefox"}) EXPECT_FALSE(fs::exists(ManifestOf(browser)));
    // The folder itself has to survive the removal: fs::is_empty throws on a path that does not
    // exist.
    EXPECT_TRUE(fs::is_empty(modules));
    for (const fs::path& profile : FirefoxProfileFolders()) EXPECT_TRUE(fs::is_empty(profile / "extensions"));
    EXPECT_TRUE(fs::is_empty(ThunderbirdProfile() / "extensions"));
  }
}

// Each failure gives 313 for the hosts it touches, and leaves them as they were.
TEST_F(KonfigHostsTest, AFailedInstallGivesTheErrorMessageAndInstallsNothing) {
  struct Case {
    const char* what;
    std::function<void(KonfigHostsTest&)> spoil;
    std::vector<bool> ok;  // Chromium, LibreOffice, Thunderbird, Firefox
  };
  // The spoiled part decides which hosts fail. The automation server is shared by all four, though
  // a missing one counts as nothing to register and harms none. mailvik supplies the manifests of
  // Chromium, Thunderbird and Firefox, so LibreOffice installs without it. A missing or bad
  // package, module or profile fails only its own host.
  const std::vector<Case> cases = {
      {"nothing wrong", [](KonfigHostsTest&) {}, {true, true, true, true}},
      {"no automation server", [](KonfigHostsTest& t) { fs::remove(t.Install() / "comvik"); }, {true, true, true, true}},
      {"the automation server fails to register", [](KonfigHostsTest& t) { t.FakeComvik(3); },
       {false, false, false, false}},
      {"mailvik fails", [](KonfigHostsTest& t) { t.FakeMailvik("1"); }, {false, true, false, false}},
      {"no mailvik", [](KonfigHostsTest& t) { fs::remove(t.Install() / "mailvik"); }, {false, true, false, false}},
      {"the manifest names another program", [](KonfigHostsTest& t) { t.FakeMailvik("0", "/usr/bin/true"); },
       {false, true, false, false}},
      {"no Firefox package", [](KonfigHostsTest& t) { fs::remove(t.Install() / "bovikff.xpi"); },
       {true, true, true, false}},
      {"a Firefox package that climbs out",
       [](KonfigHostsTest& t) {
         // The first entry is harmless and the second climbs out with "..": the package must fail
         // as a whole, not just skip the bad entry.
         Write(t.Install() / "bovikff.xpi",
               BuildZip({ZipBuilderEntry("manifest.json", "{}"), ZipBuilderEntry("../../evil.js", "x")}));
       },
       {true, true, true, false}},
      {"a damaged mail package", [](KonfigHostsTest& t) { Write(t.Install() / "mailvik.xpi", "PK broken"); },
       {true, true, false, true}},
      {"no macro module", [](KonfigHostsTest& t) { fs::remove(t.Install() / "VarnakBovik.py"); },
       {true, false, true, true}},
      {"no Thunderbird profile", [](KonfigHostsTest& t) { fs::remove_all(t.Home() / ".thunderbird"); },
       {true, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds the sandbox anew in the same folder, so one case's damage cannot reach the next.
    SetUp();
    c.spoil(*this);
    TKonfigModel model(kEditionHostMask, Paths());
    EXPECT_EQ(model.Update({true, true, true, true}, 0), AllMessages(0, c.ok));
    // The states are read back from disk after the update, so a failed host must show as unchecked
    // again.
    EXPECT_EQ(model.States(), c.ok);
    // A Firefox install that fails over its package must not leave a manifest behind, even though
    // mailvik itself worked.
    EXPECT_EQ(fs::exists(ManifestOf("firefox")), c.ok[3]);
    EXPECT_EQ(fs::exists(ManifestOf("thunderbird")), c.ok[2]);
    if (!c.ok[3]) {
      for (const fs::path& profile : FirefoxProfileFolders()) {
        EXPECT_TRUE(!fs::exists(profile / "extensions") || fs::is_empty(profile / "extensions/bovikff@vrk.invalid"));
      }
    }
    EXPECT_FALSE(fs::exists(Home() / ".mozilla/evil.js"));
    EXPECT_FALSE(fs::exists(Home() / ".mozilla/firefox/evil.js"));
  }
}

TEST_F(KonfigHostsTest, ChangedLinesOnlyGiveMessagesJoinedInListOrder) {
  TKonfigModel model(kEditionHostMask, Paths());
  // Nothing is installed and nothing wanted, so no line differs and no message comes.
  EXPECT_TRUE(model.Update({false, false, false, false}, 1).empty());
  ASSERT_EQ(model.Update({false, false, false, true}, 1).size(), 1u);
  // Two lines change at once: Chromium is installed and Firefox, installed just above, is removed.
  // Both outcomes use the same wording, spelled out here in full.
  const std::vector<std::u16string> messages = model.Update({true, false, false, false}, 1);
  EXPECT_EQ(JoinKonfigMessages(messages),
            u"Plug-in for Chromium successfully updated.\rPlug-in for Mozilla Firefox successfully updated.");
  EXPECT_EQ(model.States(), (std::vector<bool>{true, false, false, false}));
}

// Each LibreOffice profile is a line of its own: installing one touches no other.
TEST_F(KonfigHostsTest, ALibreOfficeLineInstallsIntoItsOwnProfileOnly) {
  // Two profiles make five lines, Chromium, LibreOffice 3, LibreOffice 4, Thunderbird and Firefox,
  // so index 2 is LibreOffice 4.
  fs::create_directories(Config() / "libreoffice/3/user");
  fs::create_directories(Config() / "libreoffice/4/user");
  TKonfigModel model(kEditionHostMask, Paths());
  ASSERT_EQ(model.Lines().size(), 5u);
  EXPECT_EQ(model.Update({false, false, true, false, false}, 1),
            (std::vector<std::u16string>{Message(1, true, "LibreOffice 4")}));
  EXPECT_TRUE(fs::exists(Config() / "libreoffice/4/user/Scripts/python/VarnakBovike.py"));
  // Not even the script folder may be created in the other profile.
  EXPECT_FALSE(fs::exists(Config() / "libreoffice/3/user/Scripts"));
  EXPECT_EQ(model.States(), (std::vector<bool>{false, false, true, false, false}));
}

// Removing the mail add-in ends the install folder's mailvik, and only it:
// a program of the same name elsewhere runs on.
TEST_F(KonfigHostsTest, RemovingTheMailAddinEndsOnlyTheInstalledMailHost) {
  const fs::path other = root_ / "other/mailvik";
  fs::create_directories(other.parent_path());
  // A real binary replaces the fake script, because /proc/PID/exe of a running script names its
  // interpreter and the removal would not recognise it.
  fs::copy_file("/usr/bin/sleep", Install() / "mailvik", fs::copy_options::overwrite_existing);
  fs::copy_file("/usr/bin/sleep", other);
  // argv wants writable strings, hence the local copies. They may go out of scope on return, as
  // the started program has its own copy of them.
  auto start = [](const fs::path& program) {
    pid_t pid = 0;
    std::string path = program.string();
    std::string seconds = "60";
    char* argv[] = {path.data(), seconds.data(), nullptr};
    EXPECT_EQ(::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);
    return pid;
  };
  const pid_t installed = start(Install() / "mailvik");
  const pid_t elsewhere = start(other);
  // Both have started their programs before the removal looks.
  for (int i = 0; i < 200 && (fs::read_symlink("/proc/" + std::to_string(installed) + "/exe") != Install() / "mailvik" ||
                              fs::read_symlink("/proc/" + std::to_string(elsewhere) + "/exe") != other);
       ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Makes the Thunderbird line count as installed without an install, so that Update finds this
  // one line to remove.
  fs::create_directories(ThunderbirdProfile() / "extensions/mailvik@vrk.invalid");

  TKonfigModel model(kEditionHostMask, Paths());
  ASSERT_TRUE(model.States()[2]);
  EXPECT_EQ(model.Update({false, false, false, false}, 0), (std::vector<std::u16string>{Message(0, true, "Thunderbird")}));
  int status = 0;
  // Waits for the installed copy to end and reaps it. WIFSIGNALED then tells an end by signal from
  // sleep finishing its 60 seconds.
  EXPECT_EQ(::waitpid(installed, &status, 0), installed);
  EXPECT_TRUE(WIFSIGNALED(status));
  // With WNOHANG waitpid returns 0 while the child still runs. The test then ends and reaps that
  // copy itself, so none outlives it.
  EXPECT_EQ(::waitpid(elsewhere, &status, WNOHANG), 0) << "the other mailvik was ended";
  ::kill(elsewhere, SIGKILL);
  ::waitpid(elsewhere, &status, 0);
}

// Makes a file undeletable (even for root, by the immutable flag) for as
// long as it lives; Held() is false when the file system cannot.
class UndeletableFile {
 public:
  explicit UndeletableFile(const fs::path& file) : file_(file) { held_ = Flag(true); }
  // The flag has to come off again, or the next run could not clear the sandbox folder.
  ~UndeletableFile() {
    if (held_) Flag(false);
  }
  bool Held() const { return held_; }

 private:
  // Changes one bit and writes the others back as read. If reading fails nothing is set, since
  // writing from a flags value of 0 would clear the file's other attributes.
  bool Flag(bool on) {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
  }
  fs::path file_;
  bool held_ = false;
};

// A removal fails when any deletion fails, not only the last one: here the
// first profile's folder stays, the second profile's and the manifest go.
TEST_F(KonfigHostsTest, ARemovalFailsWhenAnyDeletionFailed) {
  const fs::path stuck = FirefoxProfileFolders()[0] / "extensions/bovikff@vrk.invalid";
  const fs::path gone = FirefoxProfileFolders()[1] / "extensions/bovikff@vrk.invalid";
  // The leftovers are laid out by hand before the model is built, so the Firefox line starts as
  // checked and the update has a removal to do.
  Write(stuck / "a.js", "x");
  fs::create_directories(gone);
  Write(ManifestOf("firefox"), "{}");
  UndeletableFile hold(stuck / "a.js");
  // Without the immutable flag, taking write permission from the folder has the same effect, since
  // deleting a file needs write access to its folder. Root is not bound by permissions, hence the
  // skip.
  if (!hold.Held()) {
    if (::geteuid() == 0) GTEST_SKIP() << "no immutable files here, and root deletes any other";
    fs::permissions(stuck, fs::perms::owner_read | fs::perms::owner_exec);
  }
  TKonfigModel model(kEditionHostMask, Paths());
  EXPECT_EQ(model.Update({false, false, false, false}, 1),
            (std::vector<std::u16string>{Message(1, false, "Mozilla Firefox")}));
  EXPECT_TRUE(fs::exists(stuck / "a.js"));
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_FALSE(fs::exists(ManifestOf("firefox")));
  // What is left in the first profile keeps the line checked, so the user can try the removal
  // again.
  EXPECT_TRUE(model.States()[3]);
  // Gives the folder its permissions back so that a later run can delete the sandbox.
  if (!hold.Held()) fs::permissions(stuck, fs::perms::owner_all);
}

}  // namespace
}  // namespace vrk
