/*
 * Checks word counting in single tables, then a counter that holds several tables and writes them
 * as a binary file or a text report. Words go into a table one at a time; sorting by count changes
 * the order until the next word is added, which brings back word order. The two helpers turn a
 * table into "word:count" lines and a counter into its file bytes, so that whole states can be
 * compared at once. Tables and words are indexed from 0, while the report numbers its tables from
 * 1.
 */
#include "engine/foundations/word_frequency.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vrk {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

Lines TableLines(const TFrekwencjaListaNowa& table) {
  Lines lines;
  for (int i = 0; i < table.Count(); ++i) lines.push_back(table.Words(i) + ":" + std::to_string(table.Counts(i)));
  return lines;
}

std::string Bytes(const TFrekwencja& counter) {
  std::ostringstream out;
  counter.SaveToStream(out);
  return out.str();
}

TEST(WordFrequency, CountsWordsInWordOrder) {
  TFrekwencjaListaNowa table;
  for (const char* w : {"the", "a", "the"}) table.AddWord(w);
  EXPECT_EQ(TableLines(table), (Lines{"a:1", "the:2"}));
  table.SortByCount();
  EXPECT_EQ(TableLines(table), (Lines{"the:2", "a:1"}));
  // Indexes outside the table give an empty word or 0 instead of failing; with two entries, 2 is
  // already outside.
  EXPECT_EQ(table.Words(2), "");
  EXPECT_EQ(table.Counts(-1), 0);

  // Counting goes on correctly after a sort by count.
  for (const char* w : {"a", "a", "b", "the"}) table.AddWord(w);
  EXPECT_EQ(TableLines(table), (Lines{"a:3", "b:1", "the:3"}));
  // A word with a line break is not taken in, so the count stays 3. The file puts each word on a
  // line of its own, and such a word would read back as two.
  table.AddWord("line\r\nbreak");
  EXPECT_EQ(table.Count(), 3);
  EXPECT_TRUE(table.Delete(1));
  EXPECT_FALSE(table.Delete(2));
  EXPECT_EQ(TableLines(table), (Lines{"a:3", "the:3"}));
}

TEST(WordFrequency, TheCounterFileFormat) {
  TFrekwencja counter;
  counter.AddTable();
  for (const char* w : {"the", "a", "the"}) counter.Tables(0)->AddWord(w);
  // One table, then 8 bytes of words ("a" and "the", each with its two line end characters, 3 +
  // 5), then one four-byte number per word, lowest byte first. The length 24 has to be given,
  // since the text would otherwise end at the first zero byte.
  const std::string expected("\x01\0\0\0" "\x08\0\0\0" "a\r\nthe\r\n" "\x01\0\0\0" "\x02\0\0\0", 24);
  EXPECT_EQ(Bytes(counter), expected);

  // Four bytes behind the last table do not disturb loading, and the three tables set up
  // beforehand give way to the one in the file.
  std::istringstream in(expected + std::string("\x00\x00\x00\x00", 4));
  TFrekwencja loaded;
  loaded.SetCount(3);
  EXPECT_TRUE(loaded.LoadFromStream(in));
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(TableLines(*loaded.Tables(0)), (Lines{"a:1", "the:2"}));

  // A file written after a sort by count loads, and counting still works.
  counter.SortAll();
  std::istringstream sorted(Bytes(counter));
  ASSERT_TRUE(loaded.LoadFromStream(sorted));
  EXPECT_EQ(TableLines(*loaded.Tables(0)), (Lines{"the:2", "a:1"}));
  loaded.Tables(0)->AddWord("a");
  EXPECT_EQ(TableLines(*loaded.Tables(0)), (Lines{"a:2", "the:2"}));

  // Zero tables clear the counter; a short stream fails and keeps the whole tables.
  std::istringstream none(std::string("\0\0\0\0", 4));
  EXPECT_TRUE(loaded.LoadFromStream(none));
  EXPECT_EQ(loaded.Count(), 0);
  // The header promises two tables. The first is complete, but the second announces 8 bytes of
  // words and has only 3, so loading fails with one table kept.
  std::istringstream cut(std::string("\x02\0\0\0", 4) + expected.substr(4) + std::string("\x08\0\0\0" "a\r\n", 7));
  EXPECT_FALSE(loaded.LoadFromStream(cut));
  EXPECT_EQ(loaded.Count(), 1);
  // The largest positive 32-bit count with nothing behind it: the load has to fail on the missing
  // data, not try to set up that many tables.
  std::istringstream huge(std::string("\xFF\xFF\xFF\x7F", 4));
  EXPECT_FALSE(loaded.LoadFromStream(huge));
}

TEST(WordFrequency, TheReport) {
  TFrekwencja counter;
  counter.SetCount(2);
  counter.Tables(0)->AddWord("the");
  counter.Tables(0)->AddWord("the");
  counter.Tables(1)->AddWord("b");
  counter.Tables(1)->AddWord("a");
  counter.Tables(1)->AddWord("b");
  Lines report;
  counter.ToStrings(report, true);
  const std::string rule(37, '=');
  EXPECT_EQ(report, (Lines{"Frekwencja: 1", "", "the - 2", "", rule, "Frekwencja: 2", "", "b - 2", "a - 1", "", rule}));
  // The report sorted a copy: the table is still in word order.
  EXPECT_EQ(TableLines(*counter.Tables(1)), (Lines{"a:1", "b:2"}));
  report.clear();
  counter.ToStrings(report, false);
  EXPECT_EQ(report[7], "a - 1");

  // An index without a table is ignored, so only the second call removes one.
  counter.DeleteTable(5);
  counter.DeleteTable(1);
  EXPECT_EQ(counter.Count(), 1);
  EXPECT_EQ(counter.Tables(1), nullptr);
}

TEST(WordFrequency, FilesAreReplacedWhole) {
  const fs::path dir = fs::path(VRK_TEST_TMP) / "frequency";
  // Files left by an earlier run would upset the count of directory entries below.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "freq_23_1.dat").string();

  TFrekwencja counter;
  counter.AddTable();
  counter.Tables(0)->AddWord("kot");
  EXPECT_TRUE(counter.LoadFromFile(file));  // missing: nothing changes
  EXPECT_EQ(counter.Tables(0)->Count(), 1);
  EXPECT_TRUE(counter.SaveToFile(file));
  counter.Tables(0)->AddWord("pies");
  EXPECT_TRUE(counter.SaveToFile(file));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left

  TFrekwencja loaded;
  EXPECT_TRUE(loaded.LoadFromFile(file));
  EXPECT_EQ(Bytes(loaded), Bytes(counter));
  EXPECT_FALSE(counter.SaveToFile((dir / "no-such-folder" / "f.dat").string()));

  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before the load. The file breaks off inside the length of the word block.
  std::ofstream(file, std::ios::binary) << std::string("\x01\0\0\0\x09\0", 6);
  EXPECT_FALSE(loaded.LoadFromFile(file));

  const std::string report = (dir / "report.txt").string();
  EXPECT_TRUE(counter.SaveReport(report, true));
  // Binary mode keeps the line ends as written; text mode on Windows would turn each pair into a
  // single line feed. Words with equal counts, here "kot" and "pies", stay in word order.
  std::ifstream in(report, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(text, "Frekwencja: 1\r\n\r\nkot - 1\r\npies - 1\r\n\r\n" + std::string(37, '=') + "\r\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vrk
