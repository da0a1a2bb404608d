/*
 * Checks the autostart entries written as desktop files, the neutral behaviour of the service
 * calls when nothing is installed, and the fake editor that other tests can install. The autostart
 * tests work on real files, in a configuration folder redirected through the environment.
 * Installed services are shared by the whole process, so the test that installs one takes it out
 * again at its end.
 */
#include "engine/foundations/application_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/foundations/application_service_fakes.h"

namespace vrk {
namespace {

// A file that cannot be opened gives an empty string, so the comparison in the caller fails and
// nothing is thrown.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class AutostartTest : public ::testing::Test {
 protected:
  // The configuration folder is moved into the test's own directory, so the user's real autostart
  // entries are not touched. Leftovers of an earlier run are removed first, because the test
  // expects no entry at its start.
  void SetUp() override {
    folder_ = std::string(VRK_TEST_TMP) + "/autostart-config";
    std::filesystem::remove_all(folder_);
    // The old value is copied before the variable is overwritten, since the pointer from getenv
    // may not outlive the change.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) previous_ = old;
    ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    // An empty saved value stands for a variable that was not set.
    if (previous_.empty())
      ::unsetenv("XDG_CONFIG_HOME");
    else
      ::setenv("XDG_CONFIG_HOME", previous_.c_str(), 1);
  }
  std::string folder_;
  std::string previous_;
};

TEST_F(AutostartTest, AnEntryStartsTheProgramWithItsArgumentsQuoted) {
  XdgAutostartEntries entries;
  EXPECT_FALSE(entries.Exists("LexIv23"));
  // A percent sign starts a field code in an Exec line, so "50%" has to be written as "50%%".
  ASSERT_TRUE(entries.Write("LexIv23", "/opt/my progs/tarvik", {"/lexivenpl", "/m", "50%"}));
  EXPECT_TRUE(entries.Exists("LexIv23"));
  const std::string file = XdgAutostartEntries::EntryFile("LexIv23");
  EXPECT_EQ(file, folder_ + "/autostart/LexIv23.desktop");
  EXPECT_EQ(ReadAll(file),
            "[Desktop Entry]\nType=Application\nName=LexIv23\n"
            "Exec=\"/opt/my progs/tarvik\" /lexivenpl /m 50%%\nX-GNOME-Autostart-enabled=true\n");
  ASSERT_TRUE(entries.Write("LexIv23", "/opt/a\"b\\c", {}));
  // Two layers of escaping add up here. In the file the quote has two backslashes before it, and
  // the single backslash of the path has become four.
  EXPECT_NE(ReadAll(file).find("Exec=\"/opt/a\\\\\"b\\\\\\\\c\"\n"), std::string::npos) << ReadAll(file);
  EXPECT_FALSE(entries.Write("LexIv23", "/opt/x", {"two\nlines"}));
  // The refused write above must leave the earlier entry in place, or there would be nothing to
  // delete.
  EXPECT_TRUE(entries.Delete("LexIv23"));
  EXPECT_FALSE(entries.Exists("LexIv23"));
  EXPECT_FALSE(entries.Delete("LexIv23"));
  // The slash becomes an underscore and another is put in front, so the entry's name cannot lead
  // out of the autostart folder.
  EXPECT_EQ(XdgAutostartEntries::EntryFile("../x"), folder_ + "/autostart/_.._x.desktop");
}

TEST(ApplicationServicesTest, WithoutServicesTheCallsAreNeutral) {
  FakeEditControl edit;
  EXPECT_EQ(AskQuestion(DialogOwner::None, u"?", false, false, kAlignCentre, kQuestionYesNo), kModalNone);
  EXPECT_EQ(ConvertTextFormat("abc", 6, 7, 0), "abc");  // the default helpers convert nothing
  InsertEditText("abc", edit, 0, 0, 0);
  EXPECT_EQ(edit.runs.at(0).bytes, "abc");
  EXPECT_NE(Startup(), nullptr);
}

TEST(ApplicationServicesTest, TheFakeEditorFeedsUnicodeControlsWideText) {
  auto editor = std::make_shared<FakeEditorServices>();
  InstallEditorServices(editor);
  FakeEditControl unicode(ControlKind::UnicodeRichEdit), plain(ControlKind::RichEdit), other(ControlKind::Other);
  InsertEditText("\xb9", unicode, 0, 0, 0);  // ą in Windows-1250
  InsertEditText("\xb9", plain, 0, 0, 0);
  EXPECT_EQ(unicode.WideText(0), u"\u0105");
  EXPECT_EQ(plain.runs.at(0).kind, FakeEditControl::RunKind::Bytes);
  // This control was made read-only, yet the query answers false for a control of the kind Other.
  other.SetReadOnly(true);
  EXPECT_FALSE(GetEditReadOnly(other));
  plain.SetReadOnly(true);
  EXPECT_TRUE(GetEditReadOnly(plain));
  SetSelectionBaseline(unicode, 0);
  InsertEditTextW(u"i", unicode, 0);
  EXPECT_EQ(unicode.runs.back().offset, 60);
  // Without this the fake would stay installed for later tests, and those that count on the
  // default services would fail.
  InstallEditorServices(nullptr);
}

}  // namespace
}  // namespace vrk
