// Every rule of the entry-line syntax against a fixture line: the fixture
// file holds, per rule, the dictionary it is read with, the line and the
// whole parsed entry as a tree (every field that is not at its initial value).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/entry_tree_text.h"
#include "engine/foundations/engine_text.h"
#include "entry_test_support.h"

namespace vrk {
namespace {

using testing_support::EntryDictionary;

// One block of the fixture file:
//   # name: what the rule does
//   @ pair=pl-en kind=4 [edition=N] [convert=1] [convert2=1] [phrases=1]
//     [mask=bit,bit] [merge=1] [setN=chars] [tail=chars]
//   < the dictionary line
//   the expected tree, up to a blank line
struct RuleCase {
  std::string name;
  std::map<std::string, std::string> options;
  std::string line;
  std::string expected;
};

std::vector<RuleCase> ReadRuleCases(const std::string& path) {
  std::ifstream in(path);
  std::vector<RuleCase> cases;
  RuleCase current;
  bool open = false;
  std::string text;
  auto close = [&] {
    if (open) cases.push_back(current);
    current = RuleCase{};
    open = false;
  };
  while (std::getline(in, text)) {
    if (text.starts_with("# ")) {
      close();
      current.name = text.substr(2);
      open = true;
    } else if (text.starts_with("@ ")) {
      std::istringstream options(text.substr(2));
      std::string option;
      while (options >> option) {
        const auto eq = option.find('=');
        current.options[option.substr(0, eq)] = eq == std::string::npos ? "" : option.substr(eq + 1);
      }
    } else if (text.starts_with("< ")) {
      current.line = text.substr(2);
    } else if (text.empty()) {
      close();
    } else {
      current.expected += text + "\n";
    }
  }
  close();
  return cases;
}

std::string Option(const RuleCase& c, const std::string& name, const std::string& fallback = "") {
  const auto it = c.options.find(name);
  return it == c.options.end() ? fallback : it->second;
}

std::string ParseToTree(const RuleCase& c) {
  const std::string pair = Option(c, "pair", "pl-en");
  EntryDictionary d(std::stoi(Option(c, "kind", "4")), testing_support::LanguageOfPairCode(pair.substr(0, 2)),
                    testing_support::LanguageOfPairCode(pair.substr(3, 2)));
  testing_support::UseEdition(std::stoi(Option(c, "edition", "23")));
  d.DisplayConvert = Option(c, "convert") == "1";
  d.SecondDisplayConvert = Option(c, "convert2") == "1";
  d.MergeDuplicates = Option(c, "merge") == "1";
  std::istringstream bits(Option(c, "mask"));
  for (std::string bit; std::getline(bits, bit, ',');) d.Mask.Include(std::stoi(bit));
  for (int n = 1; n <= 13; ++n) {
    const auto it = c.options.find("set" + std::to_string(n));
    if (it != c.options.end()) d.CharSetNo(n) = CharSet(Utf8ToEngine(it->second));
  }
  if (c.options.count("tail")) d.TailMarker = Utf8ToEngine(Option(c, "tail"));
  TTransSlownikSlowo entry;
  entry.Parse(Utf8ToEngine(c.line), Option(c, "phrases") == "1", d);
  return EngineToUtf8(EntryTreeText(entry));
}

TEST(EntryRules, EveryFixtureLineParsesFieldByField) {
  const auto cases = ReadRuleCases(VRK_FIXTURES "/entry_rules.txt");
  ASSERT_GE(cases.size(), 40U);
  for (const auto& c : cases) EXPECT_EQ(ParseToTree(c), c.expected) << c.name << "\n< " << c.line;
  testing_support::UseEdition(ThisEditionConst().Edition);
}

}  // namespace
}  // namespace vrk
