// Loading a coded dictionary file of 300,000 lines and looking headwords up
// in it by binary search.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace {

using namespace vrk;

constexpr int kLines = 300000;
constexpr int kQueries = 100000;
constexpr int kEdition = 23;

// Resident memory of the process in bytes.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0;
}

// Heap bytes in use.
double HeapBytes() { return static_cast<double>(mallinfo2().uordblks); }

void Configure(TSlownikHaslaLocal& list) {
  ConfigureListForKind(list, kKindMain, kLangEnglish, kLangPolish, kEdition, true);
}

// A generated main dictionary: random English-like headwords with Polish
// bodies, built into a coded file once per run.
const std::string& DictionaryFile() {
  static const std::string path = [] {
    std::mt19937 rng(300000);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    const std::string polish = std::string("aąbcćdeęfghijklłmnńoóprsśtuwyzźż "_w);
    std::uniform_int_distribution<int> headLength(3, 12), bodyLength(20, 70);
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1), pl(0, polish.size() - 1);
    std::vector<std::string> plain;
    plain.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
      std::string line;
      for (int n = headLength(rng); n > 0; --n) line += letters[letter(rng)];
      line += "_#N1 ";
      for (int n = bodyLength(rng); n > 0; --n) line += polish[pl(rng)];
      plain.push_back(std::move(line));
    }
    DictionaryBuildRequest request{kKindMain, kLangEnglish, kLangPolish, kEdition, true};
    std::vector<std::string> stored;
    std::string error;
    if (!BuildDictionaryLines(plain, request, stored, error)) throw std::runtime_error(error);
    std::string file = (std::filesystem::temp_directory_path() / "vrk_bench_engpol5.sg").string();
    TSlownikHaslaLocal list;
    for (const auto& line : stored) list.Add(line);
    if (!list.SaveToFile(file, false)) throw std::runtime_error("cannot write " + file);
    return file;
  }();
  return path;
}

void BM_LoadFromFile(benchmark::State& state) {
  const std::string& file = DictionaryFile();
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file));
  double heap = 0;
  for (auto _ : state) {
    TSlownikHaslaLocal list;
    Configure(list);
    const double before = HeapBytes();
    if (!list.LoadFromFile(file, false) || list.Count() != kLines) state.SkipWithError("load failed");
    heap = HeapBytes() - before;
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["file_MB"] = static_cast<double>(size) / 1e6;
  state.counters["list_heap_MB"] = heap / 1e6;
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

void BM_Find(benchmark::State& state) {
  static TSlownikHaslaLocal list;
  static std::vector<std::string> queries;
  if (queries.empty()) {
    Configure(list);
    list.LoadFromFile(DictionaryFile(), false);
    std::mt19937 rng(100000);
    std::uniform_int_distribution<int> line(0, list.Count() - 1);
    for (int i = 0; i < kQueries; ++i) queries.push_back(list.GetHeadword(line(rng)));
  }
  std::size_t next = 0;
  int index = 0;
  for (auto _ : state) {
    if (!list.Find(queries[next], index)) state.SkipWithError("headword not found");
    if (++next == queries.size()) next = 0;
    benchmark::DoNotOptimize(index);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["process_resident_MB"] = ResidentBytes() / 1e6;
}
BENCHMARK(BM_Find)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
