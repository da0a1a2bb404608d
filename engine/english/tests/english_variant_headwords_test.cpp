// The numbered variant headwords of the English rules are headwords of the
// shipped core, each with a code and a Polish equivalent.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/tests/entry_test_support.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/text_scanning.h"

namespace vrk {
namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The headwords of the list, without comments and empty lines.
std::vector<std::string> VariantHeadwords() {
  std::vector<std::string> headwords;
  for (const std::string& line : Lines(std::string(VRK_SOURCE_DIR) + "/engine/english/variant_headwords.txt")) {
    const std::string word = Trim(line);
    if (!word.empty() && word[0] != '#') headwords.push_back(word);
  }
  return headwords;
}

// A variant number ends the headword or follows its stem ("RELAT1co"); a
// phrase that a rule joins ("this time") has a blank instead.
TEST(EnglishVariantHeadwords, EveryOneHasAVariantNumberAndStandsOnce) {
  const std::vector<std::string> headwords = VariantHeadwords();
  ASSERT_FALSE(headwords.empty());
  std::set<std::string> seen;
  for (const std::string& h : headwords) {
    EXPECT_NE(h.find_first_of("0123456789 ", 1), std::string::npos) << h;
    EXPECT_TRUE(seen.insert(h).second) << h << " is listed twice";
  }
}

TEST(EnglishVariantHeadwords, EveryOneIsACoreHeadwordWithCodeAndPolishEquivalent) {
  testing_support::EntryDictionary dictionary(kKindMain, kLangEnglish, kLangPolish);
  std::map<std::string, std::string> core;  // headword -> its line (engine text)
  for (const std::string& line : Lines(std::string(VRK_SOURCE_DIR) + "/data/core/engpol.txt")) {
    if (line.empty() || line[0] == '#') continue;
    const std::string text = Utf8ToEngine(line);
    core.emplace(text.substr(0, text.find('_')), text);
  }
  for (const std::string& headword : VariantHeadwords()) {
    const auto it = core.find(headword);
    ASSERT_NE(it, core.end()) << headword << " is not a headword of the core";
    TTransSlownikSlowo entry;
    entry.Parse(it->second, false, dictionary);
    ASSERT_GT(entry.Subrecords.Count(), 0) << headword;
    for (int s = 0; s < entry.Subrecords.Count(); ++s) {
      const TTransSlownikPodrekord& sub = *entry.Subrecords.GetItem(s);
      EXPECT_FALSE(sub.Code.empty()) << headword;
      ASSERT_GT(sub.Meanings.Count(), 0) << headword;
      EXPECT_FALSE(sub.Meanings.GetItem(0)->GetText().empty()) << headword;
    }
  }
}

// The phrases the analysis of auxiliaries looks a joined operator up as.
TEST(EnglishVariantHeadwords, TheJoinedOperatorPhrasesAreCoreVerbs) {
  std::set<std::string> verbs;
  for (const std::string& line : Lines(std::string(VRK_SOURCE_DIR) + "/data/core/engpol.txt")) {
    const std::size_t mark = line.find("_#8 ");
    if (!line.empty() && line[0] != '#' && mark != std::string::npos) verbs.insert(line.substr(0, mark));
  }
  for (const char* phrase :
       {"be going to", "be able to", "be allowed to", "be bound to", "be about", "be to", "used to"})
    EXPECT_TRUE(verbs.contains(phrase)) << phrase;
}

}  // namespace
}  // namespace vrk
