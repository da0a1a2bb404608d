/*
 * Checks the workspace file from its bytes up to whole windows. A file is a header of four 4-byte
 * numbers (edition, pair, two version parts), then four blocks, each a 4-byte count and its data:
 * source map, translation map, source text and translation text, the texts as RTF. Some tests
 * write a window and read it back; others assemble or damage the bytes by hand with Int and
 * WriteFile. Window supplies sample maps and panes, so a fresh one also serves as the expected
 * state after a refused read.
 */
#include "translator/model/workspace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/stream_helpers.h"
#include "workspace_samples.h"

namespace vrk {
namespace {

std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncates, so a shorter case leaves no tail of the longer one before it; the file is closed on
// return.
void WriteFile(const std::string& file, std::string_view data) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Uses the stream helper for the number's byte form, so hand-made headers and counts agree with
// it.
std::string Int(std::int32_t value) {
  std::ostringstream out;
  StreamWriteInt(out, value);
  return out.str();
}

// A window's state: two maps and two panes, and its bookkeeping object.
struct Window {
  TSledzOkno sourceMap = SampleMap(0);
  TSledzOkno translationMap = SampleMap(1);
  DocumentPane source{SampleDocument()};
  DocumentPane translation{DocumentFromPlainText(u"Alice has a cat.\nSecond line")};
  // The result points into this Window, so the Window must outlive it and stay where it is.
  TObszarRoboczy Workspace() { return {&sourceMap, &translationMap, &source, &translation}; }
};

class WorkspaceFileTest : public ::testing::Test {
 protected:
  // Runs before each test; the round trip expects the installed edition's number in the header.
  void SetUp() override { InstallEdition(); }
};

// The header fills bytes 0 to 15, the first count 16 to 19, and the source map starts at 20. The
// last block is checked from the end, so the sizes of the blocks between need not be known.
TEST_F(WorkspaceFileTest, WritesTheHeaderAndFourBlocks) {
  Window window;
  const std::string data = EncodeWorkspace({23, 2, 5, 0}, window.sourceMap, window.translationMap,
                                           window.source.Document(), window.translation.Document());
  EXPECT_EQ(data.substr(0, 16), Int(23) + Int(2) + Int(5) + Int(0));
  std::ostringstream map;
  window.sourceMap.SaveToStream(map);
  EXPECT_EQ(data.substr(16, 4), Int(static_cast<std::int32_t>(map.str().size())));
  EXPECT_EQ(data.substr(20, map.str().size()), map.str());
  const std::string rtf = WriteRtf(window.translation.Document());
  EXPECT_TRUE(data.ends_with(Int(static_cast<std::int32_t>(rtf.size())) + rtf));
}

TEST_F(WorkspaceFileTest, ReadsBackWhatWasWritten) {
  const std::string file = ScratchFolder("round-trip") + "window.ort";
  Window written;
  ASSERT_TRUE(WriteWorkspace(written.Workspace(), file, 2));

  const WorkspaceReadResult header = ReadWorkspaceHeader(file);
  ASSERT_EQ(header.status, WorkspaceReadStatus::Read) << header.message;
  EXPECT_EQ(header.header, (WorkspaceHeader{EditionNumber(), 2, 5, 0}));

  Window read;
  // The target is emptied first; otherwise its own samples would satisfy the comparisons even if
  // nothing had been read.
  read.sourceMap.Clear();
  read.translationMap.Clear();
  read.source.SetDocument({});
  read.translation.SetDocument({});
  std::string message;
  ASSERT_TRUE(ReadWorkspaceBody(read.Workspace(), file, &message)) << message;
  EXPECT_EQ(read.sourceMap, written.sourceMap);
  EXPECT_EQ(read.translationMap, written.translationMap);
  EXPECT_EQ(read.source.Document(), written.source.Document());
  EXPECT_EQ(read.translation.Document(), written.translation.Document());

  // Written again, the file is the same to the byte.
  const std::string again = ScratchFolder("round-trip-again") + "window.ort";
  ASSERT_TRUE(WriteWorkspace(read.Workspace(), again, 2));
  EXPECT_EQ(ReadFile(again), ReadFile(file));
}

TEST_F(WorkspaceFileTest, EmptyPanesAndEmptyTextBlocksReadAsEmpty) {
  const std::string folder = ScratchFolder("empty");
  Window empty;
  empty.sourceMap.Clear();
  empty.translationMap.Clear();
  empty.source.SetDocument({});
  empty.translation.SetDocument({});
  ASSERT_TRUE(WriteWorkspace(empty.Workspace(), folder + "empty.ort", 1));
  WorkspaceReadResult read = ReadWorkspaceFile(folder + "empty.ort");
  ASSERT_EQ(read.status, WorkspaceReadStatus::Read) << read.message;
  EXPECT_TRUE(read.contents.SourceText.paragraphs.empty());

  // A text block of no bytes (or a negative count) is an empty pane.
  std::ostringstream map;
  TSledzOkno().SaveToStream(map);
  const std::string mapBlock = Int(static_cast<std::int32_t>(map.str().size())) + map.str();
  // Counts of 0 and -5 are both accepted for the texts, whereas a map block with a count of -1 is
  // refused as damaged.
  WriteFile(folder + "counts.ort", Int(23) + Int(1) + Int(5) + Int(0) + mapBlock + mapBlock + Int(0) + Int(-5));
  read = ReadWorkspaceFile(folder + "counts.ort");
  ASSERT_EQ(read.status, WorkspaceReadStatus::Read) << read.message;
  EXPECT_TRUE(read.contents.TranslationText.paragraphs.empty());
  // Each paragraph break counts as one character and the middle paragraph is empty, which gives
  // 31.
  EXPECT_EQ(PaneTextLength(SampleDocument()), 7 + 10 + 1 + 0 + 1 + 12);
}

// Each case changes a good file in one place or builds a bad one on a valid header. It is read
// twice, once for status and message and once into a filled window that must stay as it was.
TEST_F(WorkspaceFileTest, RefusesEveryDamagedFileAndChangesNothing) {
  const std::string folder = ScratchFolder("damaged");
  Window written;
  ASSERT_TRUE(WriteWorkspace(written.Workspace(), folder + "good.ort", 2));
  const std::string good = ReadFile(folder + "good.ort");
  // Takes the low two bytes of the little-endian count, enough for a map under 65536 bytes. The
  // mask stops a negative char from spreading its sign: bytes 0x34 and 0x01 give 308, and the
  // second block then starts at 328.
  const std::size_t map1 = static_cast<std::size_t>(good[16] & 0xFF) | static_cast<std::size_t>(good[17] & 0xFF) << 8;
  const std::size_t block2 = 16 + 4 + map1;

  struct Case {
    std::string what;
    std::string data;
    WorkspaceReadStatus status;
    std::string message;  // a part of the message
  };
  std::vector<Case> cases;
  // Cuts at every byte in the first 40 and near the end, and at every seventh between, to keep the
  // number of cases down. A cut below 16 loses part of the header, so the file does not count as a
  // workspace at all; the full length is left out because that file is good.
  for (std::size_t n = 0; n < good.size(); n += (n < 40 || good.size() - n < 40) ? 1 : 7)
    cases.push_back({"cut at " + std::to_string(n), good.substr(0, n),
                     n < 16 ? WorkspaceReadStatus::NotWorkspace : WorkspaceReadStatus::Damaged,
                     n < 16 ? "not a workspace file" : "damaged workspace file"});
  std::string huge = good;
  huge.replace(block2, 4, Int(0x7FFFFFFF));
  cases.push_back({"a count past the end", huge, WorkspaceReadStatus::Damaged, "the translation map is cut short"});
  std::string noMap = good;
  // Removes the map's bytes along with its count, so the next block still begins right after the
  // -1.
  noMap.replace(16, 4 + map1, Int(-1));
  cases.push_back({"a map block without bytes", noMap, WorkspaceReadStatus::Damaged, "the source map is damaged"});
  std::string badMarker = good;
  // Offset 24 is the fifth byte of the map's own data, after the 16-byte header and the 4-byte
  // count.
  badMarker[16 + 4 + 4] = 7;
  cases.push_back({"a bad marker in a map", badMarker, WorkspaceReadStatus::Damaged, "the source map is damaged"});
  std::string shortMap = good;
  // With the count three too small, the map's last three bytes would fall to the next block.
  shortMap.replace(16, 4, Int(static_cast<std::int32_t>(map1 - 3)));
  cases.push_back({"a map block shorter than its map", shortMap, WorkspaceReadStatus::Damaged, "damaged workspace"});
  std::ostringstream map;
  TSledzOkno().SaveToStream(map);
  const std::string mapBlock = Int(static_cast<std::int32_t>(map.str().size())) + map.str();
  // Two valid empty maps come first, so that the reader gets as far as the texts.
  const std::string head = Int(23) + Int(1) + Int(5) + Int(0) + mapBlock + mapBlock;
  cases.push_back({"a text that is not rich text", head + Int(5) + "hello" + Int(0), WorkspaceReadStatus::Damaged,
                   "the source text: "});
  // The RTF group is opened but never closed.
  const std::string cut = "{\\rtf1 abc";
  cases.push_back({"a text cut short", head + Int(0) + Int(static_cast<std::int32_t>(cut.size())) + cut,
                   WorkspaceReadStatus::Damaged, "the translation text: "});

  for (const Case& c : cases) {
    const std::string file = folder + "bad.ort";
    WriteFile(file, c.data);
    const WorkspaceReadResult read = ReadWorkspaceFile(file);
    EXPECT_EQ(read.status, c.status) << c.what;
    EXPECT_NE(read.message.find(c.message), std::string::npos) << c.what << ": " << read.message;

    // In the text cases both maps are sound and the fault comes later, so comparing them shows
    // that nothing is handed over until the whole file has been accepted.
    Window window;
    std::string message;
    EXPECT_FALSE(ReadWorkspaceBody(window.Workspace(), file, &message)) << c.what;
    EXPECT_FALSE(message.empty()) << c.what;
    const Window untouched;
    EXPECT_EQ(window.sourceMap, untouched.sourceMap) << c.what;
    EXPECT_EQ(window.translationMap, untouched.translationMap) << c.what;
    EXPECT_EQ(window.source.Document(), untouched.source.Document()) << c.what;
    EXPECT_EQ(window.translation.Document(), untouched.translation.Document()) << c.what;
  }

  // A file that cannot be opened has a status of its own, apart from damage, whether the whole
  // file or just the header is asked for.
  const WorkspaceReadResult missing = ReadWorkspaceFile(folder + "missing.ort");
  EXPECT_EQ(missing.status, WorkspaceReadStatus::Unreadable);
  EXPECT_EQ(ReadWorkspaceHeader(folder + "missing.ort").status, WorkspaceReadStatus::Unreadable);
}

TEST_F(WorkspaceFileTest, AFailedWriteSaysSo) {
  const std::string folder = ScratchFolder("failed-write");
  Window window;
  EXPECT_FALSE(WriteWorkspace(window.Workspace(), folder + "no/such/folder/x.ort", 2));
  EXPECT_FALSE(WriteWorkspace({}, folder + "x.ort", 2));
  // Neither refused write may leave anything behind, not even an empty x.ort.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace vrk
