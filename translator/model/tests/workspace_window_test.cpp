/*
 * Runs the workspace commands against an in-memory window and checks what they read, write and ask
 * of it. The fake window holds real maps and panes, answers the dialogs from preset fields and
 * appends its calls to a log, so one string comparison checks both which calls were made and their
 * order. Files are written to scratch folders, and some tests damage them byte by byte to see that
 * a refused file leaves the window's contents alone.
 */
#include "translator/model/workspace_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/stream_helpers.h"
#include "workspace_samples.h"

namespace vrk {
namespace {

// A translation window as the workspace commands see it; it records what
// they asked of it.
class FakeWindow final : public WorkspaceWindow {
 public:
  // Hands out pointers to the window's own members, so loading a workspace changes the fields the
  // tests compare afterwards.
  TObszarRoboczy Workspace() override { return {&sourceMap, &translationMap, &source, &translation}; }
  int Pair() const override { return pair; }
  bool OffersPair(int p) const override { return offered.contains(p); }
  void SwitchToPair(int p) override {
    pair = p;
    log += "pair " + std::to_string(p) + ";";
  }
  // Leaves no entry in the log; the tests look at the flag instead.
  void MarkPanesUnmodified() override { modified = false; }
  void RedrawPaneCaptions() override { log += "captions;"; }
  // Logs the request before answering, so a refusal still shows as "close;". A refusal returns
  // early and leaves both panes and maps as they were.
  bool CloseDocuments() override {
    log += "close;";
    if (!closeAnswer) return false;
    source.SetDocument({});
    translation.SetDocument({});
    sourceMap.Clear();
    translationMap.Clear();
    return true;
  }
  // An empty optional stands for a dialog the user cancelled, which is also the default.
  std::optional<std::string> AskWorkspaceToOpen() override { return openAnswer; }
  std::optional<std::string> AskWorkspaceToSave() override { return saveAnswer; }
  void ShowMessage(int text) override { log += "message " + std::to_string(text) + ";"; }
  void GetLayout(TPlikTymczasowyItem& item) const override { item.MainRatio = mainRatio; }
  void ApplyLayout(const TPlikTymczasowyItem& item) override { mainRatio = item.MainRatio; }

  // Fills both panes and maps.
  void Fill() {
    // Different seeds give the two maps different headwords, so maps swapped between the panes
    // would fail the comparisons.
    sourceMap = SampleMap(0);
    translationMap = SampleMap(1);
    source.SetDocument(SampleDocument());
    translation.SetDocument(DocumentFromPlainText(u"Alice has a cat."));
  }

  TSledzOkno sourceMap;
  TSledzOkno translationMap;
  DocumentPane source;
  DocumentPane translation;
  int pair = 1;
  // Pair 25 and pair 29, used further down, are outside this set and so count as not offered.
  std::set<int> offered{1, 2};
  bool modified = true;
  bool closeAnswer = true;
  std::optional<std::string> openAnswer;
  std::optional<std::string> saveAnswer;
  int mainRatio = 50;
  std::string log;
};

class WorkspaceWindowTest : public ::testing::Test {
 protected:
  // Runs before each test in the fixture; repeated calls cost nothing because the installation
  // happens once per process.
  void SetUp() override { InstallEdition(); }
};

// The bytes the stream helper writes for one integer, used to patch the header fields of a saved
// file.
std::string Int(std::int32_t value) {
  std::ostringstream out;
  StreamWriteInt(out, value);
  return out.str();
}

// Saves one window and opens the file in another. The saved pair is 2 while a new window starts at
// 1, so the opened pair must come from the file.
TEST_F(WorkspaceWindowTest, SavesAndOpensAWorkspace) {
  const std::string file = ScratchFolder("save-open") + "w.ort";
  FakeWindow saved;
  saved.Fill();
  saved.pair = 2;
  saved.saveAnswer = file;
  ASSERT_TRUE(SaveWorkspace(saved));
  EXPECT_FALSE(saved.modified);
  EXPECT_EQ(saved.log, "captions;");

  FakeWindow opened;
  opened.Fill();
  opened.openAnswer = file;
  ASSERT_TRUE(OpenWorkspace(opened));
  // The order matters: the old documents are closed first, then the pair is switched, and the
  // captions are redrawn last.
  EXPECT_EQ(opened.log, "close;pair 2;captions;");
  EXPECT_FALSE(opened.modified);
  EXPECT_EQ(opened.pair, 2);
  EXPECT_EQ(opened.sourceMap, saved.sourceMap);
  EXPECT_EQ(opened.translationMap, saved.translationMap);
  EXPECT_EQ(opened.source.Document(), saved.source.Document());
  EXPECT_EQ(opened.translation.Document(), saved.translation.Document());
}

// Each case stops the opening at a different point, and the log shows how far it got and which
// message was given.
TEST_F(WorkspaceWindowTest, OpenStopsOrRefusesAndLoadsNothing) {
  const std::string folder = ScratchFolder("refusals");
  FakeWindow writer;
  writer.Fill();
  ASSERT_TRUE(WriteWorkspace(writer.Workspace(), folder + "good.ort", 2));
  std::ifstream in(folder + "good.ort", std::ios::binary);
  // Stream buffer iterators copy raw bytes without skipping white space, and the binary mode keeps
  // line ends unchanged, so the offsets below stay exact.
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto write = [&](const std::string& name, const std::string& data) {
    // The temporary stream is destroyed at the end of this statement, so the file is closed before
    // its path is returned.
    std::ofstream(folder + name, std::ios::binary) << data;
    return folder + name;
  };
  // Bytes 0 to 3 are replaced by an edition number one too high; the rest of the file stays valid,
  // so only the edition can be the cause.
  const std::string otherEdition = write("other.ort", Int(EditionNumber() + 1) + good.substr(4));
  // Dropping the last five bytes leaves the header whole, so the failure comes only while the
  // contents are read.
  const std::string damaged = write("cut.ort", good.substr(0, good.size() - 5));
  // Keeps the edition in bytes 0 to 3 and puts pair 25 into bytes 4 to 7.
  const std::string otherPair = write("pair.ort", good.substr(0, 4) + Int(25) + good.substr(8));
  // Three bytes cannot hold even the first four-byte number.
  const std::string tiny = write("tiny.ort", "abc");

  struct Case {
    const char* what;
    bool closeAnswer;
    std::optional<std::string> file;
    const char* log;
  } cases[] = {
      {"the user cancels closing", false, folder + "good.ort", "close;"},
      {"the user cancels the dialog", true, std::nullopt, "close;"},
      {"another edition", true, otherEdition, "close;message 144;"},
      {"a file cut short", true, damaged, "close;message 130;"},
      {"a pair the window does not offer", true, otherPair, "close;message 130;"},
      {"not a workspace", true, tiny, "close;message 130;"},
      {"a missing file", true, folder + "missing.ort", "close;message 130;"},
  };
  for (const Case& c : cases) {
    // A new window per case starts with an empty log, empty panes, pair 1 and the modified flag
    // set, so the checks below mean that nothing was changed.
    FakeWindow window;
    window.closeAnswer = c.closeAnswer;
    window.openAnswer = c.file;
    EXPECT_FALSE(OpenWorkspace(window)) << c.what;
    EXPECT_EQ(window.log, c.log) << c.what;
    EXPECT_EQ(window.pair, 1) << c.what;
    EXPECT_TRUE(window.modified) << c.what;
    EXPECT_TRUE(window.sourceMap.Empty()) << c.what;
    EXPECT_EQ(window.source.TextLength(), 0) << c.what;
  }
}

TEST_F(WorkspaceWindowTest, AFailedSaveSaysSoAndKeepsThePanesModified) {
  FakeWindow window;
  window.Fill();
  // The scratch folder exists but its "missing" subfolder does not, so the file cannot be created
  // there.
  window.saveAnswer = ScratchFolder("failed-save") + "missing/w.ort";
  EXPECT_FALSE(SaveWorkspace(window));
  EXPECT_EQ(window.log, "message 131;");
  EXPECT_TRUE(window.modified);
}

TEST_F(WorkspaceWindowTest, StoresWindowsInNewTemporaryFiles) {
  const std::string folder = ScratchFolder("store") + "TempDocuments/";

  FakeWindow empty;
  TPlikTymczasowyItem untouched;
  untouched.TempFileName = "unchanged";
  // With nothing in the panes no file is written: the item keeps its name and the folder is not
  // even created.
  EXPECT_FALSE(StoreToTemporaryItem(empty, untouched, folder));
  EXPECT_EQ(untouched.TempFileName, "unchanged");
  EXPECT_FALSE(std::filesystem::exists(folder));

  FakeWindow first;
  first.Fill();
  first.pair = 2;
  first.mainRatio = 70;
  FakeWindow second;
  // Text in one pane alone is enough for the window to be stored.
  second.translation.SetDocument(DocumentFromPlainText(u"only a translation"));
  TPlikTymczasowyItem item1;
  TPlikTymczasowyItem item2;
  ASSERT_TRUE(StoreToTemporaryItem(first, item1, folder));
  ASSERT_TRUE(StoreToTemporaryItem(second, item2, folder));
  // The first free name is taken: tmp.ort, then tmp1.ort because the first file already exists.
  EXPECT_EQ(item1.TempFileName, folder + "tmp.ort");
  EXPECT_EQ(item2.TempFileName, folder + "tmp1.ort");
  EXPECT_EQ(item1.Direction, 2);
  EXPECT_EQ(item1.MainRatio, 70);
  EXPECT_EQ(item2.Direction, 1);

  FakeWindow restored;
  restored.Fill();
  ASSERT_TRUE(RestoreFromTemporaryItem(restored, item1));
  EXPECT_EQ(restored.pair, 2);
  EXPECT_EQ(restored.mainRatio, 70);
  EXPECT_EQ(restored.sourceMap, first.sourceMap);
  EXPECT_EQ(restored.source.Document(), first.source.Document());
  EXPECT_EQ(restored.translation.Document(), first.translation.Document());
}

// Restoring takes the pair and layout from the item before it reads the file, so these change even
// when the contents cannot be loaded.
TEST_F(WorkspaceWindowTest, RestoreKeepsThePanesWhenTheFileIsGoneOrDamaged) {
  const std::string folder = ScratchFolder("restore");
  FakeWindow stored;
  stored.Fill();
  TPlikTymczasowyItem item;
  ASSERT_TRUE(StoreToTemporaryItem(stored, item, folder));
  const std::string file = item.TempFileName;
  // Both values differ from a new window's 50 and 1, so the checks can tell that they came from
  // the item.
  item.MainRatio = 33;
  item.Direction = 2;

  std::ifstream in(file, std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // The full contents are already in memory, so the file can be cut to half its size under the
  // same name.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << good.substr(0, good.size() / 2);
  FakeWindow window;
  window.source.SetDocument(DocumentFromPlainText(u"kept"));
  EXPECT_FALSE(RestoreFromTemporaryItem(window, item));
  EXPECT_EQ(window.pair, 2);  // the pair and the layout are taken first
  EXPECT_EQ(window.mainRatio, 33);
  EXPECT_EQ(window.source.Document(), DocumentFromPlainText(u"kept"));

  std::filesystem::remove(file);
  EXPECT_FALSE(RestoreFromTemporaryItem(window, item));

  // The window still has pair 2 from the earlier restore, so 2 below means that 29 was passed
  // over.
  item.Direction = 29;  // a pair the window does not offer is not taken
  EXPECT_FALSE(RestoreFromTemporaryItem(window, item));
  EXPECT_EQ(window.pair, 2);
}

}  // namespace
}  // namespace vrk
