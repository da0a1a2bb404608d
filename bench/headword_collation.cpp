// Headword comparisons per second on a realistic mixed word list: the Polish
// and English words of the interface text table (capitals, accents, hyphens,
// apostrophes, multi-word texts), compared in the Polish and the English
// alphabet with the flags of every sorted list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/headword_collation.h"

namespace vrk {
namespace {

// The texts of one column of the interface table, and the words in them.
std::vector<std::string> LoadWords(int column) {
  std::ifstream in(VRK_SOURCE_DIR "/engine/foundations/data/interface_texts.tsv");
  std::set<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab1 = line.find('\t');
    const auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos || line.substr(tab1 + 1, tab2 - tab1 - 1) != std::to_string(column)) continue;
    const std::string text = Utf8ToEngine(line.substr(tab2 + 1));
    if (text.size() < 40) words.insert(text);  // short texts stand for multi-word headwords
    std::string word;
    for (char c : text + " ") {
      if (c == ' ' || c == ',' || c == ':' || c == '(' || c == ')' || c == '"' || c == '%' || c == '&') {
        if (!word.empty()) words.insert(word);
        word.clear();
      } else {
        word += c;
      }
    }
  }
  return {words.begin(), words.end()};
}

const std::vector<std::string>& Words(int alphabet) {
  static const std::vector<std::string> polish = LoadWords(0);
  static const std::vector<std::string> english = LoadWords(1);
  return alphabet == 4 ? polish : english;
}

// Random pairs of the list.
void BM_CompareHeadwords(benchmark::State& state) {
  const int alphabet = static_cast<int>(state.range(0));
  const auto& words = Words(alphabet);
  std::mt19937 rng(42);
  std::vector<std::pair<std::size_t, std::size_t>> pairs(4096);
  for (auto& p : pairs) p = {rng() % words.size(), rng() % words.size()};
  std::size_t k = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[k++ % pairs.size()];
    benchmark::DoNotOptimize(CompareHeadwordsByAlphabet(words[a], words[b], alphabet, DefaultCompareFlags));
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::to_string(words.size()) + " words");
}
BENCHMARK(BM_CompareHeadwords)->Arg(4)->Arg(1);

// Sorting the list: neighbours share prefixes, as in a binary search.
void BM_SortHeadwords(benchmark::State& state) {
  const int alphabet = static_cast<int>(state.range(0));
  std::vector<std::string> words = Words(alphabet);
  std::mt19937 rng(7);
  std::int64_t comparisons = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::shuffle(words.begin(), words.end(), rng);
    state.ResumeTiming();
    std::sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
      ++comparisons;
      return CompareHeadwordsForSort(a, b, alphabet, DefaultCompareFlags) < 0;
    });
  }
  state.SetItemsProcessed(comparisons);
}
BENCHMARK(BM_SortHeadwords)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk

BENCHMARK_MAIN();
