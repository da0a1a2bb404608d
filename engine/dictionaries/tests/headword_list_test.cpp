/*
 * Tests a list of dictionary lines that is searched by headword, the cleaned text before the
 * separator. Lines may be stored coded, so identity, codec and cleaning settings must be in place
 * before lines are encoded and added, and Find's binary search needs the lines in collation order.
 * Find is checked against fixed answers, a linear scan and a second binary search that remembers
 * nothing. Further tests cover loading, saving, deleting and editing, and searches that run while
 * another thread changes the lines.
 */
#include "engine/dictionaries/headword_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/headword_collation.h"
#include "file_test_support.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;
using testing_support::WriteFile;

fs::path TempDir(const std::string& name) { return testing_support::FreshScratchDir("headword_list", name); }

// A Polish list configured as the dictionary sets configure the main list.
void Configure(TCustomSlownikHasla& list, bool coded) {
  // SetIdentity must come first, because the cleaning call below passes on the Alphabet it has
  // set.
  list.SetIdentity(23, 0, 0, 1);
  list.SetLineCodec(23, coded, "_", 1);
  list.SetHeadwordCleaning(list.Alphabet, CharSet(), CharSet(), false);
}

// Adds the lines in collation order of their headwords.
void AddSorted(TCustomSlownikHasla& list, std::vector<std::string> plain) {
  // The sort works on plain lines and compares only cleaned headwords. Being stable, it keeps
  // lines with equal headwords in the order given, so "dom_1", "dom_2" and "dom_3" stay in that
  // order.
  std::stable_sort(plain.begin(), plain.end(), [&](const std::string& a, const std::string& b) {
    return CompareHeadwordsForSort(list.CleanHeadword(a), list.CleanHeadword(b), list.CompareAlphabet,
                                   DefaultCompareFlags) < 0;
  });
  // Each line is encoded with the list's current codec settings, so Configure has to run before
  // this helper.
  for (const auto& line : plain) list.Add(list.EncodePlainLine(line));
}

TEST(HeadwordList, IdentityAndCodecSettings) {
  TSlownikHaslaLocal list;
  list.SetIdentity(23, 7, 1, 0);
  EXPECT_EQ(list.Identity, "23-7-1-0");
  EXPECT_EQ(list.Alphabet, 1);
  EXPECT_EQ(list.Kind, 7);
  // The edition given to SetIdentity goes only into the Identity text; the EditionNumber field
  // stays 0 until SetLineCodec sets it.
  EXPECT_EQ(list.EditionNumber, 0);
  list.SetLineCodec(23, true, "\\", 2);
  EXPECT_EQ(list.EditionNumber, 23);
  EXPECT_EQ(list.SeparatorLength, 1);
  EXPECT_EQ(list.CodecVariant, 2);
}

TEST(HeadwordList, CleansTheHeadword) {
  // The headword ends at the first character from the cut set, while characters from the del set
  // are taken out and the rest is kept. Outer spaces are trimmed and inner runs shrink to one: "a
  // < c " without '<' has two spaces between the letters and comes out as "a c". A line without a
  // separator gives the empty headword.
  struct Case {
    std::string line;
    CharSet cut, del;
    std::string expected;
  } cases[] = {
      {"  house  _dom", {}, {}, "house"},
      {"house dom", {}, {}, ""},
      {"_dom", {}, {}, ""},
      {"set {of} _x", CharSet{'{'}, {}, "set"},
      {"set [a] {of}_x", CharSet{'[', '{'}, {}, "set"},
      {"a<b> c _x", {}, CharSet{'<', '>'}, "ab c"},
      {"a < c _x", {}, CharSet{'<'}, "a c"},
  };
  for (const auto& c : cases) {
    TSlownikHaslaLocal list;
    list.SetLineCodec(23, false, "_", 1);
    list.SetHeadwordCleaning(1, c.cut, c.del, false);
    EXPECT_EQ(list.CleanHeadword(c.line), c.expected) << c.line;
  }
}

TEST(HeadwordList, ReadsCodedLinesOneAtATime) {
  TSlownikHaslaLocal list;
  Configure(list, true);
  list.Add(list.EncodePlainLine("żaba_frog"_w));
  std::string stored;
  list.GetStoredLine(0, stored);
  EXPECT_NE(stored, "żaba_frog"_w);
  EXPECT_EQ(list.GetHeadword(0), "żaba"_w);
  EXPECT_EQ(list.GetHeadword(1), "");
  EXPECT_EQ(list.GetHeadword(-1), "");
  // An index out of range must also overwrite the caller's string, which still holds the coded
  // line from the call above.
  list.GetStoredLine(5, stored);
  EXPECT_EQ(stored, "");
}

TEST(HeadwordList, FindEdgeCases) {
  TSlownikHaslaLocal list;
  Configure(list, true);
  int index = -1;
  // The index starts at -1 to show that Find sets it even when it fails; on an empty list it is 0,
  // the place where the first line would go.
  EXPECT_FALSE(list.Find("dom", index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(list.Find("", index));
  EXPECT_EQ(index, 0);

  // After sorting, "bez" is at 0, the three "dom" lines at 1 to 3, "kot" at 4 and "las" at 5. A
  // hit gives the first of equal headwords, so "dom" is 1. A miss gives the insertion point: "ela"
  // falls between "dom" and "kot" and gives 4, while "zebra" is past the end and gives 6, the line
  // count.
  AddSorted(list, {"bez_a", "dom_1", "dom_2", "dom_3", "kot_b", "las_c"});
  struct Case {
    std::string query;
    bool found;
    int index;
  } cases[] = {{"dom", true, 1}, {"bez", true, 0}, {"las", true, 5}, {"kot", true, 4},
               {"a", false, 0},  {"zebra", false, 6}, {"ela", false, 4}, {"dach", false, 1}};
  for (const auto& c : cases) {
    index = -1;
    EXPECT_EQ(list.Find(c.query, index), c.found) << c.query;
    EXPECT_EQ(index, c.index) << c.query;
  }
}

// The empty text sorts after every other, so such lines stand at the end.
TEST(HeadwordList, ALineWithoutSeparatorHasTheEmptyHeadword) {
  TSlownikHaslaLocal list;
  Configure(list, false);
  AddSorted(list, {"kot_b", "no separator here", "dom_a"});
  EXPECT_EQ(list.GetHeadword(2), "");
  int index = -1;
  EXPECT_TRUE(list.Find("", index));
  EXPECT_EQ(index, 2);
  // The insertion point for "zzz" is before the line with the empty headword, not after it, since
  // the empty text sorts last.
  EXPECT_FALSE(list.Find("zzz", index));
  EXPECT_EQ(index, 2);
}

// Find against a linear scan over sorted random lists, coded and plain.
TEST(HeadwordList, FindAgreesWithALinearScan) {
  std::mt19937 rng(4101);
  // The word helper picks single bytes from this text, so it relies on the engine encoding holding
  // each letter in one byte. Words of one to four letters make repeated headwords and near misses
  // likely in the longer lists.
  const std::string letters = std::string("aąbcćdeęfghijklłmnńoóprsśtuwyzźż"_w);
  std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
  std::uniform_int_distribution<int> length(1, 4);
  auto word = [&] {
    std::string w;
    for (int i = length(rng); i > 0; --i) w += letters[letter(rng)];
    return w;
  };
  for (bool coded : {false, true}) {
    for (int size : {1, 2, 3, 7, 100, 501}) {
      TSlownikHaslaLocal list;
      Configure(list, coded);
      std::vector<std::string> lines;
      for (int i = 0; i < size; ++i) lines.push_back(word() + "_" + std::to_string(i));
      AddSorted(list, lines);
      std::vector<std::string> queries;
      for (int i = 0; i < 200; ++i) queries.push_back(word());
      // Random words may seldom match a line, so every third stored headword is queried as well to
      // make sure that hits are tested.
      for (int i = 0; i < size; i += 3) queries.push_back(list.GetHeadword(i));
      for (const auto& q : queries) {
        // The count is the right answer when no headword is equal to or greater than the query.
        // Otherwise the first line that does not sort before the query decides both results, which
        // also picks the first of several equal headwords.
        int expected = list.Count();
        bool found = false;
        for (int i = 0; i < list.Count(); ++i) {
          int c = CompareHeadwordsByAlphabet(q, list.GetHeadword(i), list.CompareAlphabet, DefaultCompareFlags);
          if (c <= 0) {
            expected = i;
            found = c == 0;
            break;
          }
        }
        int index = -1;
        ASSERT_EQ(list.Find(q, index), found) << EngineToUtf8(q) << " size " << size << (coded ? " coded" : "");
        ASSERT_EQ(index, expected) << EngineToUtf8(q) << " size " << size << (coded ? " coded" : "");
      }
    }
  }
}

// The binary search as Find runs it, over headwords read afresh each time.
bool UncachedFind(const TCustomSlownikHasla& list, std::string_view query, int& index) {
  index = 0;
  if (list.Count() == 0) return false;
  auto compare = [&](int i) {
    return CompareHeadwordsByAlphabet(query, list.GetHeadword(i), list.CompareAlphabet, DefaultCompareFlags);
  };
  // The midpoints must be the same ones Find takes. On a list left out of order the outcome
  // depends on which lines are probed, so a search that was correct but halved the range
  // differently could disagree.
  int lo = 0;
  int hi = list.Count() - 1;
  for (;;) {
    const int mid = (lo + hi) / 2;
    index = mid;
    const int c = compare(mid);
    // A hit may land inside a run of equal headwords, so the loop at the end steps back to the
    // first. With "dom" at 1 to 3 of six lines, the first probe is (0 + 5) / 2 = 2 and the step
    // back gives 1.
    if (c == 0) break;
    if (lo >= hi) {
      // The last line left decides the insertion point: before it, or after it if the query is
      // greater. With "bez", "dom" and "kot", the query "ela" probes 1, then 2, and stops with
      // index 2; "las" takes the same path and ends with 3.
      index = lo + (lo == hi && c > 0 ? 1 : 0);
      return false;
    }
    (c < 0 ? hi : lo) = c < 0 ? mid : mid + 1;
  }
  while (index > 0 && compare(index - 1) == 0) --index;
  return true;
}

// Find remembers the headwords it probed; every change of the lines and of
// the codec and cleaning settings must show in the next search (also when
// a change leaves the lines out of order).
TEST(HeadwordList, FindFollowsEveryChange) {
  std::mt19937 rng(2718);
  // The space and '{' are there so that trimming and the cut and delete settings used below really
  // change some headwords.
  const std::string letters = std::string("aąbcćdeęfghijklłmnńoóprsśtuwyzźż {"_w);
  auto word = [&] {
    std::string w;
    for (int i = 1 + static_cast<int>(rng() % 5); i > 0; --i) w += letters[rng() % letters.size()];
    return w;
  };
  fs::path dir = TempDir("probes");
  TSlownikHaslaLocal list;
  Configure(list, true);
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; ++i) lines.push_back(word() + "_" + std::to_string(i));
  AddSorted(list, lines);
  auto checkFinds = [&](const std::string& step) {
    for (int k = 0; k < 300; ++k) {
      // Queries alternate between stored headwords and random words. The picked index may equal
      // the count, in which case GetHeadword gives "" and the empty query is tried too.
      const std::string q = k % 2 ? word() : list.GetHeadword(static_cast<int>(rng() % (list.Count() + 1)));
      int index = -1;
      int expected = -1;
      const bool found = UncachedFind(list, q, expected);
      ASSERT_EQ(list.Find(q, index), found) << step << ": " << EngineToUtf8(q);
      ASSERT_EQ(index, expected) << step << ": " << EngineToUtf8(q);
    }
  };
  auto sortedPosition = [&](const std::string& headword) {
    int index = 0;
    list.Find(headword, index);
    return index;
  };
  checkFinds("loaded");
  // The order matters: each changed setting is put back by a later step, so every round starts
  // with coded lines, '_' as separator and no cut or deleted characters.
  const std::function<void()> changes[] = {
      [&] {
        const std::string w = word();
        list.Insert(sortedPosition(w), list.EncodePlainLine(w + "_new"));
      },
      [&] { list.Delete(static_cast<int>(rng() % list.Count())); },
      // The middle line, which every search probes first.
      [&] { list.PutLine((list.Count() - 1) / 2, list.EncodePlainLine(word() + "_put")); },
      [&] { list.Add(list.EncodePlainLine(std::string("żżż_last"_w))); },
      [&] { list.SetHeadwordCleaning(list.CompareAlphabet, CharSet{'{'}, CharSet(), false); },
      [&] { list.SetHeadwordCleaning(list.CompareAlphabet, CharSet(), CharSet{'{'}, false); },
      [&] { list.SetHeadwordCleaning(list.CompareAlphabet, CharSet(), CharSet(), false); },
      [&] { list.SetLineCodec(23, false, "_", 1); },
      [&] { list.SetLineCodec(23, true, "_", 1); },
      [&] { list.Separator = "a"; },
      [&] { list.Separator = "_"; },
      [&] {
        // The search after the deletion makes Find remember headwords of the shortened list. The
        // forced load then brings the deleted line back and shifts the others, so a remembered
        // headword that outlived the load would sit at the wrong index.
        ASSERT_TRUE(list.SaveToFile((dir / "l.txt").string(), false));
        list.Delete(0);
        checkFinds("before the load");
        ASSERT_TRUE(list.LoadFromFile((dir / "l.txt").string(), false));
      },
  };
  for (int round = 0; round < 3; ++round) {
    for (std::size_t c = 0; c < std::size(changes); ++c) {
      changes[c]();
      checkFinds("round " + std::to_string(round) + ", change " + std::to_string(c));
      // An ASSERT inside a lambda leaves only that lambda, so the test has to look for the failure
      // itself and stop.
      if (HasFatalFailure()) return;
    }
  }
  list.Clear();
  int index = -1;
  EXPECT_FALSE(list.Find("dom", index));
  list.Add(list.EncodePlainLine("dom_x"));
  EXPECT_TRUE(list.Find("dom", index));
}

TEST(HeadwordList, LoadsLinesAtEveryKindOfLineBreak) {
  fs::path dir = TempDir("breaks");
  WriteFile(dir / "a.txt", "one\r\ntwo\nthree\rfour\n\nsix");
  TSlownikHaslaLocal list;
  ASSERT_TRUE(list.LoadFromFile((dir / "a.txt").string(), false));
  ASSERT_EQ(list.Count(), 6);
  const char* expected[] = {"one", "two", "three", "four", "", "six"};
  for (int i = 0; i < 6; ++i) {
    std::string line;
    list.GetLine(i, line);
    EXPECT_EQ(line, expected[i]) << i;
  }
  EXPECT_EQ(list.FileName, (dir / "a.txt").string());
  // A break ends a line and does not open another, so "a\n" is one line and "\n" is one empty
  // line. "\r\n" counts as a single break, but "\r\r" is two with an empty line between them. The
  // same list is loaded again for each case, so every load must replace the earlier lines.
  struct Case {
    std::string contents;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n", {"a"}},
      {"a\r\rb\n", {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    WriteFile(dir / "b.txt", c.contents);
    ASSERT_TRUE(list.LoadFromFile((dir / "b.txt").string(), false));
    std::vector<std::string> got;
    for (int i = 0; i < list.Count(); ++i) {
      std::string line;
      list.GetLine(i, line);
      got.push_back(line);
    }
    EXPECT_EQ(got, c.lines) << c.contents.size() << " bytes";
  }
}

TEST(HeadwordList, LoadOnlyIfNewer) {
  fs::path dir = TempDir("newer");
  const std::string file = (dir / "d.txt").string();
  TSlownikHaslaLocal list;
  EXPECT_FALSE(list.LoadFromFile(file, false));  // missing
  list.Add("kept");
  // A missing file is a failure even in the only-if-newer mode, and the lines in memory stay as
  // they were.
  EXPECT_FALSE(list.LoadFromFile(file, true));
  EXPECT_EQ(list.Count(), 1);

  WriteFile(file, "a\nb\n");
  list.Clear();
  ASSERT_TRUE(list.LoadFromFile(file, true));  // an empty list always loads
  ASSERT_EQ(list.Count(), 2);
  list.Add("in memory only");
  ASSERT_TRUE(list.LoadFromFile(file, true));  // unchanged file: lines kept
  EXPECT_EQ(list.Count(), 3);
  ASSERT_TRUE(list.LoadFromFile(file, false));  // forced
  EXPECT_EQ(list.Count(), 2);

  list.Add("in memory only");
  WriteFile(file, "x\n");
  // Two writes in quick succession may get the same file time, so the time is moved five seconds
  // on to make the file surely newer.
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
  ASSERT_TRUE(list.LoadFromFile(file, true));  // newer on disk: reread
  EXPECT_EQ(list.Count(), 1);
}

TEST(HeadwordList, SavesEveryLine) {
  fs::path dir = TempDir("save");
  TSlownikHaslaLocal list;
  const std::string file = (dir / "s.txt").string();
  // With true as the second argument an empty list is not written, yet the call reports success;
  // with false it produces an empty file.
  EXPECT_TRUE(list.SaveToFile(file, true));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(list.SaveToFile(file, false));
  EXPECT_EQ(ReadFile(file), "");

  list.Add("one");
  list.Add("two");
  ASSERT_TRUE(list.SaveToFile(file, true));
  EXPECT_EQ(ReadFile(file), "one\ntwo\n");
  TSlownikHaslaLocal back;
  ASSERT_TRUE(back.LoadFromFile(file, false));
  EXPECT_EQ(back.Count(), 2);

  ::chmod(file.c_str(), 0640);
  // The file was just given mode 0640, and saving over it must keep that mode as well as write the
  // new line.
  list.Add("three");
  ASSERT_TRUE(list.SaveToFile(file, false));
  EXPECT_EQ(ReadFile(file), "one\ntwo\nthree\n");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
}

TEST(HeadwordList, AFailedSaveLeavesTheOldFileAndReportsFalse) {
  fs::path dir = TempDir("failed");
  TSlownikHaslaLocal list;
  list.Add("new");
  // Saving onto a folder fails at the rename: the folder and its content stay.
  fs::create_directory(dir / "target");
  WriteFile(dir / "target" / "inner", "old");
  EXPECT_FALSE(list.SaveToFile((dir / "target").string(), false));
  EXPECT_EQ(ReadFile(dir / "target" / "inner"), "old");
  // Only the target folder may remain here, so the failed save must also have removed its
  // temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_FALSE(list.SaveToFile((dir / "missing" / "x.txt").string(), false));
}

TEST(HeadwordList, DeleteFile) {
  fs::path dir = TempDir("delete");
  TSlownikHaslaLocal list;
  EXPECT_FALSE(list.DeleteFile((dir / "none").string()));
  WriteFile(dir / "f", "x");
  EXPECT_TRUE(list.DeleteFile((dir / "f").string()));
  EXPECT_FALSE(fs::exists(dir / "f"));
  // A folder with content cannot be deleted: reported, not hidden.
  fs::create_directory(dir / "sub");
  WriteFile(dir / "sub" / "g", "x");
  EXPECT_FALSE(list.DeleteFile((dir / "sub").string()));
  EXPECT_TRUE(fs::exists(dir / "sub" / "g"));
}

TEST(HeadwordList, LineEditing) {
  TSlownikHaslaLocal list;
  Configure(list, false);
  EXPECT_EQ(list.Add("b_2"), 0);
  list.Insert(0, "a_1");
  list.Insert(2, "c_3");
  // An insert at the count appends, as with index 2 above, but one beyond it is ignored. PutLine
  // and Delete likewise ignore an index that is out of range.
  list.Insert(9, "ignored");
  ASSERT_EQ(list.Count(), 3);
  list.PutLine(1, "bb_2");
  list.PutLine(7, "ignored");
  list.Delete(0);
  list.Delete(5);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetHeadword(0), "bb");
  EXPECT_EQ(list.GetHeadword(1), "c");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// Readers search while another thread changes the lines; every change holds
// the list's lock, so no reader sees a half-changed line array.
TEST(HeadwordList, ReadersAndAWriterAtOnce) {
  TSlownikHaslaLocal list;
  Configure(list, true);
  std::vector<std::string> lines;
  for (int i = 0; i < 2000; ++i) lines.push_back("w" + std::to_string(i) + "_x");
  AddSorted(list, lines);
  std::atomic<bool> stop{false};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t) {
    readers.emplace_back([&] {
      int index;
      while (!stop) {
        // The writer may change the list between these two calls, so the index can be out of date
        // by the second one; GetHeadword copes by giving "" for an index out of range.
        list.Find("w1234", index);
        (void)list.GetHeadword(index);
      }
    });
  }
  for (int i = 0; i < 3000; ++i) {
    // "zz" sorts after every "w" headword, so adding at the end keeps the list in order for the
    // readers. Every second pass removes the line it has just added: 2000 + 3000 - 1500 = 3500
    // lines remain.
    list.Add(list.EncodePlainLine("zz_" + std::to_string(i)));
    if (i % 2 == 0) list.Delete(list.Count() - 1);
  }
  // The readers loop until this flag is set, so joining them first would wait forever.
  stop = true;
  for (auto& r : readers) r.join();
  EXPECT_EQ(list.Count(), 3500);
}

}  // namespace
}  // namespace vrk
