// `vrk freq`: counts the words of standard input and prints the report.
#include <iostream>
#include <iterator>

#include "driver.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/word_frequency.h"

namespace vrk {
namespace {

// vrk freq [--language N] [--unsorted]: the words (runs of the language's
// letters and digits) of UTF-8 standard input counted in one table; the
// report lists them by descending count, or in word order with --unsorted.
int FrequencyCommand(driver::Args args) {
  int language = 0;
  bool sorted = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--unsorted") {
      sorted = false;
    } else if (args[i] == "--language" && i + 1 < args.size()) {
      language = driver::Value<int>::Parse(args[++i]);
    } else {
      throw driver::UsageError("usage: vrk freq [--language N] [--unsorted]");
    }
  }
  const std::string text = Utf8ToEngine(std::string(std::istreambuf_iterator<char>(std::cin), {}));
  TFrekwencja counter;
  counter.AddTable();
  std::string word;
  for (char c : text + ' ') {
    if (IsLetterOrDigit(c, language)) {
      word += c;
    } else if (!word.empty()) {
      counter.Tables(0)->AddWord(word);
      word.clear();
    }
  }
  std::vector<std::string> report;
  counter.ToStrings(report, sorted);
  for (const auto& line : report) std::cout << EngineToUtf8(line) << "\n";
  return 0;
}

VRK_COMMANDS(frequency) {
  driver::RegisterSubcommand("freq", "freq [--language N] [--unsorted]   count the words of standard input",
                             &FrequencyCommand);
}

}  // namespace
}  // namespace vrk
