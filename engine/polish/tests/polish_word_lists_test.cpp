// The fixed lists and tables of the Polish engine's queries, and the table
// of numbered variant headwords against the Polish-English core.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

// The items of an angle list, in order.
std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  std::size_t p = 0;
  while ((p = list.find('<', p)) != std::string_view::npos) {
    const std::size_t end = list.find('>', p);
    items.emplace_back(list.substr(p + 1, end - p - 1));
    p = end;
  }
  return items;
}

TEST(PolishWordLists, CountsFirstAndLastItems) {
  struct Row {
    const char* name;
    std::string_view list;
    std::size_t count;
    const char* first;
    const char* last;
  };
  const Row rows[] = {
      {"Polish prepositions", PolishPrepositionList(), 77, "bez", "zza"},
      {"forms of który", KtoryFormList(), 17, "który", "który4"},
      {"English target prepositions", TargetPrepositionList(kLangEnglish), 7, "in", "at"},
      {"French target prepositions", TargetPrepositionList(kLangFrench), 57, "à", "vu"},
  };
  for (const Row& r : rows) {
    const std::vector<std::string> items = Items(r.list);
    ASSERT_EQ(items.size(), r.count) << r.name;
    EXPECT_EQ(items.front(), Utf8ToEngine(r.first)) << r.name;
    EXPECT_EQ(items.back(), Utf8ToEngine(r.last)) << r.name;
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), r.count) << r.name << ": an item twice";
  }
  EXPECT_TRUE(TargetPrepositionList(kLangGerman).empty());
  EXPECT_TRUE(TargetPrepositionList(kLangPolish).empty());
  // French letters engine text lacks are at their Windows-1252 bytes.
  const std::vector<std::string> french = Items(TargetPrepositionList(kLangFrench));
  EXPECT_EQ(french[0], "\xE0");
  EXPECT_EQ(french[1], "apr\xE8s");
  EXPECT_EQ(french[35], "derri\xE8re");
  // Items in the middle, where a dropped or doubled line would show.
  const std::vector<std::string> polish = Items(PolishPrepositionList());
  EXPECT_EQ(EngineToUtf8(polish[39]), "przed");
  EXPECT_EQ(EngineToUtf8(polish[53]), "śród");
}

TEST(PolishWordLists, TheCollocabilityTable) {
  const auto table = CollocabilityTable();
  ASSERT_EQ(table.size(), 12u);
  EXPECT_EQ(table.front().Prepositions, "<w><we>");
  EXPECT_EQ(EngineToUtf8(table.front().BaseForms), "<dzień>");
  EXPECT_EQ(table.front().CaseCodes, "D");
  EXPECT_EQ(table[1].CaseCodes, "6F");
  EXPECT_EQ(table.back().Prepositions, "<w><na><przy><o>");
  EXPECT_EQ(table.back().Forms, "<stanie>");
  EXPECT_EQ(table.back().BaseForms, "<stan>");
  for (const TListaLaczliwosciItem& item : table) EXPECT_EQ(item.CaseCodes.size(), item.CaseCodes == "6F" ? 2u : 1u);
}

TEST(PolishWordLists, TheCodeSetsOfThePasses) {
  struct Row {
    const char* name;
    CharSet codes;
    int count, first, last;
  };
  const Row rows[] = {{"FiniteVerbCodes", TWypowiedzeniePl::FiniteVerbCodes, 47, 2, 90},
                      {"VerbFormCodes", TWypowiedzeniePl::VerbFormCodes, 50, 1, 90},
                      {"NominalCodes", TWypowiedzeniePl::NominalCodes, 79, 91, 250}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.codes.Count(), r.count) << r.name;
    int first = -1, last = -1;
    for (int c = 0; c < 256; ++c)
      if (HasCode(r.codes, c)) {
        if (first < 0) first = c;
        last = c;
      }
    EXPECT_EQ(first, r.first) << r.name;
    EXPECT_EQ(last, r.last) << r.name;
  }
  // The gaps of the finite forms, and the three codes only the verb forms add.
  for (int code : {8, 9, 10, 13, 19, 34, 37, 51, 52, 76, 79, 87})
    EXPECT_FALSE(HasCode(TWypowiedzeniePl::FiniteVerbCodes, code)) << code;
  for (int code : {1, 51, 52}) EXPECT_TRUE(HasCode(TWypowiedzeniePl::VerbFormCodes, code)) << code;
}

// The headwords of the Polish-English core with their sub-records: the code
// after "#" and the renderings ("word *code"), as UTF-8; `lines` counts the
// lines of each headword.
std::map<std::string, std::vector<std::string>> CoreEntries(std::map<std::string, int>* lines = nullptr) {
  const std::filesystem::path core =
      std::filesystem::path(VRK_FIXTURES).parent_path().parent_path().parent_path().parent_path() / "data" / "core" /
      "poleng.txt";
  std::ifstream in(core);
  EXPECT_TRUE(in.good()) << core;
  std::map<std::string, std::vector<std::string>> entries;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t underscore = line.find('_');
    if (underscore == std::string::npos) continue;
    if (lines != nullptr) ++(*lines)[line.substr(0, underscore)];
    std::string body = line.substr(underscore + 1);
    std::size_t p = 0;
    while ((p = body.find('#', p)) != std::string::npos) {
      const std::size_t next = body.find('#', p + 1);
      entries[line.substr(0, underscore)].push_back(body.substr(p + 1, next == std::string::npos ? next : next - p - 1));
      p = next;
    }
  }
  return entries;
}

// Every reading a rule can give a word for an English target is a headword
// of the Polish-English core, on one line, with a code and an English
// rendering; the texts are unique and differ from plain words.
TEST(PolishVariantHeadwords, EveryEnglishReadingIsInTheCore) {
  const auto variants = PolishVariantHeadwords();
  ASSERT_FALSE(variants.empty());
  std::map<std::string, int> lines;
  const auto core = CoreEntries(&lines);
  std::set<std::string> texts, names;
  for (const VariantHeadword& v : variants) {
    const std::string text = EngineToUtf8(v.Text);
    EXPECT_TRUE(texts.insert(text).second) << text << " twice";
    EXPECT_TRUE(names.insert(std::string(v.Name)).second) << v.Name << " twice";
    // "tensam" (the joined "ten sam") is the one reading without a digit.
    if (text != "tensam") {
      EXPECT_NE(text.find_first_of("0123456789"), std::string::npos) << text << ": no digit";
    }
    if (v.Reach != VariantReach::English) continue;
    const auto entry = core.find(text);
    if (entry == core.end()) {
      ADD_FAILURE() << text << " is no headword of data/core/poleng.txt";
      continue;
    }
    EXPECT_EQ(lines[text], 1) << text << " stands on more than one line of the core";
    for (const std::string& sub : entry->second) {
      const std::size_t blank = sub.find(' ');
      EXPECT_NE(blank, 0u) << text << ": a sub-record without its code";
      EXPECT_NE(sub.find(" *", blank), std::string::npos) << text << ": a rendering without its English code";
    }
  }
  EXPECT_EQ(pl_variant::kNie1, "nie1");
  EXPECT_EQ(pl_variant::kKtory06, "który06"_w);
}

}  // namespace
}  // namespace vrk
