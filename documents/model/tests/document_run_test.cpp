/*
 * Checks the steps around a translation run: naming outputs, adding a batch, renaming, asking
 * before overwriting, and reading an output's state from disk. Most tests are tables of cases run
 * in a loop, with SCOPED_TRACE naming the row that fails. Lambdas stand in for the dialogs and the
 * disk, replaying scripted answers and recording what was asked, so these rules run without a
 * window. Only the last test touches real files, in a folder under VRK_TEST_TMP.
 */
#include "documents/model/document_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace vrk {
namespace {

TEST(DocumentRun, OutputNamesTakeTheSuffixBeforeTheExtensionOfTheFileItself) {
  // Only the last dot of the file's own name counts: "letter.en.rtf" keeps ".en" before the
  // suffix, and the dot in folder "a.b" does not make "readme" a name with an extension. The
  // extension keeps its case.
  const std::pair<const char*, const char*> cases[] = {
      {"/a/report.txt", "/a/report_tlum.txt"},
      {"/a.b/readme", "/a.b/readme_tlum"},
      {"/a/letter.en.rtf", "/a/letter.en_tlum.rtf"},
      {"/a/page.HTML", "/a/page_tlum.HTML"},
  };
  for (const auto& [input, output] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(OutputFileNameFor(input), output);
  }
}

// A batch: every name becomes an entry with its output and the direction;
// the encoding is asked per HTML/XML file until one answer says "Apply to
// all"; a cancelled question leaves the file's encoding alone.
TEST(DocumentRun, AddingABatchAsksTheEncodingUntilOneAnswerAppliesToAll) {
  struct Case {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::optional<EncodingChoice>> answers;
    int asked;
    std::vector<int> charsets;  // per entry, -1: no change
    bool word;
  };
  // The three values are, in order, whether to change the encoding, the charset number, and
  // whether the answer covers the rest of the batch. `keep` is an answered question that changes
  // nothing, unlike nullopt, which is a cancelled one.
  const EncodingChoice utf8All{true, 5, true};
  const EncodingChoice latin2{true, 3, false};
  const EncodingChoice keep{false, 0, false};
  // In "each asked" a.htm takes charset 3, b.txt raises no question, and c.htm gets `keep`, which
  // makes two questions for three files. In "text and Word" nothing is asked, and "X.DOC" alone
  // sets the Word flag, whatever its case.
  const Case cases[] = {
      {"three pages, apply to all", {"/p/a.htm", "/p/b.html", "/p/c.xml"}, {utf8All}, 1, {5, 5, 5}, false},
      {"each asked", {"/p/a.htm", "/p/b.txt", "/p/c.htm"}, {latin2, keep}, 2, {3, -1, -1}, false},
      {"cancelled", {"/p/a.htm", "/p/b.htm"}, {std::nullopt, latin2}, 2, {-1, 3}, false},
      {"text and Word", {"/p/a.txt", "/p/X.DOC", "/p/c.rtf"}, {}, 0, {-1, -1, -1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TListaPlikow list;
    list.Add();  // an entry before the batch stays as it was
    std::size_t asked = 0;
    const AddedFiles added = AddFiles(list, c.files, 4, [&]() -> std::optional<EncodingChoice> {
      // Once the script is used up, the callback answers like a cancelled question instead of
      // reading past the end of the answers.
      return asked < c.answers.size() ? c.answers[asked++] : std::nullopt;
    });
    EXPECT_EQ(static_cast<int>(asked), c.asked);
    // The list already held one entry, so the batch starts at index 1 and file i is found at i + 1
    // below.
    EXPECT_EQ(added.First, 1);
    EXPECT_EQ(added.Count, static_cast<int>(c.files.size()));
    EXPECT_EQ(added.AnyWordFile, c.word);
    EXPECT_TRUE(list.GetItem(0)->Nazwa.empty());
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      const TPlik& entry = *list.GetItem(static_cast<int>(i) + 1);
      EXPECT_EQ(entry.Nazwa, c.files[i]);
      EXPECT_EQ(entry.NazwaZapisz, OutputFileNameFor(c.files[i]));
      EXPECT_EQ(entry.Kierunek, 4);
      EXPECT_FALSE(entry.Przetlumaczony);
      // For -1 the flag must be clear and the charset must still be the default 0.
      EXPECT_EQ(entry.ZmienKodowanie, c.charsets[i] >= 0) << i;
      EXPECT_EQ(entry.Kodowanie, c.charsets[i] >= 0 ? c.charsets[i] : 0) << i;
    }
  }
}

TEST(DocumentRun, RenamingFollowsTheChosenFileType) {
  struct Case {
    const char* chosen;
    int filter;
    const char* output;
  };
  // A known extension gives way to the chosen type's, whatever its case: "out.RTF" with type 1
  // becomes "out.txt". An ending such as ".htm" is kept and the new one added, giving
  // "out.htm.txt". Types 4 and 5 leave the name as it was typed.
  const Case cases[] = {
      {"/o/out", 2, "/o/out.rtf"},      {"/o/out.txt", 2, "/o/out.rtf"}, {"/o/out.RTF", 1, "/o/out.txt"},
      {"/o/out.doc", 3, "/o/out.doc"},  {"/o/out.htm", 4, "/o/out.htm"}, {"/o/out.htm", 1, "/o/out.htm.txt"},
      {"/o/page", 5, "/o/page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(RenamedOutputName(c.chosen, c.filter), c.output);
  }
  EXPECT_EQ(OutputFilterIndex("/o/a.TXT"), 1);
  EXPECT_EQ(OutputFilterIndex("/o/a.rtf"), 2);
  EXPECT_EQ(OutputFilterIndex("/o/a.doc"), 3);
  EXPECT_EQ(OutputFilterIndex("/o/a.htm"), 4);
  EXPECT_EQ(FilterDefaultExtension(4), "");
  EXPECT_TRUE(SavesAsRichText("/o/x.doc"));
  EXPECT_TRUE(SavesAsRichText("/o/x.RTF"));
  EXPECT_FALSE(SavesAsRichText("/o/x.txt"));
  // A file simply called "rtf" has no dot, hence no extension.
  EXPECT_FALSE(SavesAsRichText("/o/rtf"));
}

// The questions before a run over marked entries with outputs that exist
// or not, some read-only.
TEST(DocumentRun, OverwriteQuestionsUnmarkOnNoAndCancelEndsEverything) {
  // Each pair is "exists", then "read-only". With the question switched on, a, c and d are
  // therefore asked about, while b has nothing to overwrite.
  const std::map<std::string, OutputFileState> disk = {
      {"/o/a", {true, false}}, {"/o/b", {false, false}}, {"/o/c", {true, true}}, {"/o/d", {true, false}}};
  struct Case {
    const char* name;
    bool askOn;
    std::vector<OverwriteAnswer> answers;
    bool proceeds;
    std::vector<std::string> asked;
    std::vector<bool> marked;  // a, b, c, d, e (e not marked before)
  };
  using A = OverwriteAnswer;
  // In "cancel after yes" the answer on c clears every mark, including a, already confirmed, and
  // b, never asked about. In "off" a and d stay marked without a question, and No on c unmarks
  // only c.
  const Case cases[] = {
      {"all yes", true, {A::Yes, A::Yes, A::Yes}, true, {"/o/a", "/o/c", "/o/d"}, {true, true, true, true, false}},
      {"no unmarks", true, {A::No, A::Yes, A::No}, true, {"/o/a", "/o/c", "/o/d"}, {false, true, true, false, false}},
      {"cancel after yes", true, {A::Yes, A::Cancel}, false, {"/o/a", "/o/c"}, {false, false, false, false, false}},
      // Switched off, only the read-only output is asked about.
      {"off", false, {A::No}, true, {"/o/c"}, {true, true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TListaPlikow list;
    for (const char* output : {"/o/a", "/o/b", "/o/c", "/o/d", "/o/e"}) {
      TPlik& entry = *list.GetItem(list.Add());
      entry.NazwaZapisz = output;
      entry.Zaznaczony = std::string(output) != "/o/e";
    }
    // The path "/o/e" is absent from `disk` and would raise no question anyway; with an existing
    // output, only the missing mark keeps this entry out of `asked`.
    list.GetItem(4)->NazwaZapisz = "/o/a";  // unmarked: never asked about
    std::vector<std::string> asked;
    const bool proceeds = ConfirmOverwrites(
        list, c.askOn,
        [&](const std::string& name) {
          const auto found = disk.find(name);
          return found == disk.end() ? OutputFileState{} : found->second;
        },
        [&](const std::string& name) {
          // The name is recorded before the answer is picked, so the first call sees size 1 and
          // takes answers[0]. A question beyond the script gets Yes but still shows up in `asked`.
          asked.push_back(name);
          return asked.size() <= c.answers.size() ? c.answers[asked.size() - 1] : A::Yes;
        });
    EXPECT_EQ(proceeds, c.proceeds);
    EXPECT_EQ(asked, c.asked);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.GetItem(i)->Zaznaczony, c.marked[static_cast<std::size_t>(i)]) << i;
  }
}

TEST(DocumentRun, TheStateOfAnOutputOnDisk) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VRK_TEST_TMP) / "state";
  fs::create_directories(dir);
  const fs::path plain = dir / "plain.txt", locked = dir / "locked.txt";
  for (const fs::path& p : {plain, locked}) {
    std::error_code ignored;
    // A run that ended early can leave locked.txt read-only, and the stream below could then not
    // open it for writing.
    if (fs::exists(p, ignored)) fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ignored);
    std::ofstream(p) << "x";
  }
  // All three write bits go, so that no class of user keeps write permission.
  fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_FALSE(FileStateOf((dir / "none.txt").string()).Exists);
  EXPECT_TRUE(FileStateOf(plain.string()).Exists);
  EXPECT_FALSE(FileStateOf(plain.string()).ReadOnly);
  EXPECT_TRUE(FileStateOf(locked.string()).ReadOnly);
  // Gives the owner write permission back, so the file can be rewritten or deleted later.
  fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace vrk
