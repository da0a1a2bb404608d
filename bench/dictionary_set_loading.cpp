// Loading the whole dictionary set of a pair, the long step of every program
// start: generated English-Polish files of realistic size (main dictionary
// 300,000 lines, cross-references 1,000,000 lines, the rest small), coded as
// this edition stores them, loaded as the translator and as the viewer load
// them; a reload of unchanged files; a subset made and released on the
// loaded set, as each translation does.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"

namespace {

using namespace vrk;

constexpr int kMainLines = 300000;
constexpr int kReferenceLines = 1000000;
constexpr int kSmallLines = 500;

double HeapBytes() { return static_cast<double>(mallinfo2().uordblks); }

double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0;
}

class Generator {
 public:
  std::string Word(int minLength, int maxLength) {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::string word;
    for (int n = Between(minLength, maxLength); n > 0; --n) word += letters[static_cast<std::size_t>(Between(0, 25))];
    return word;
  }
  std::string Polish(int minLength, int maxLength) {
    static const std::string letters(" aąbcćdeęfghijklłmnńoóprsśtuwyzźż"_w);
    std::string text;
    for (int n = Between(minLength, maxLength); n > 0; --n)
      text += letters[static_cast<std::size_t>(Between(0, static_cast<int>(letters.size()) - 1))];
    return text;
  }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

 private:
  std::mt19937 rng_{20240};
};

void Write(const std::string& folder, const std::string& name, int kind, int first, int second,
           const std::vector<std::string>& plain) {
  DictionaryBuildRequest request{kind, first, second, ThisEditionConst().Edition, true};
  std::vector<std::string> stored;
  std::string error;
  if (!BuildDictionaryLines(plain, request, stored, error)) throw std::runtime_error(error);
  TSlownikHaslaLocal list;
  for (const auto& line : stored) list.Add(line);
  if (!list.SaveToFile(folder + name, false)) throw std::runtime_error("cannot write " + folder + name);
}

// The generated files of the pair, made once per run; the edition is
// installed as a test build reading them.
const std::string& SetFolder() {
  static const std::string folder = [] {
    const std::string dir = (std::filesystem::temp_directory_path() / "vrk_bench_set").string() + "/";
    std::filesystem::create_directories(dir);
    Generator g;
    auto lines = [&](int count, auto make) {
      std::vector<std::string> out;
      out.reserve(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) out.push_back(make());
      return out;
    };
    const int en = kLangEnglish;
    const int pl = kLangPolish;
    auto mainLine = [&] { return g.Word(3, 12) + "_#N1 " + g.Polish(20, 70); };
    Write(dir, "engpol5.sg", kKindMain, en, pl, lines(kMainLines, mainLine));
    Write(dir, "eng5.so", kKindReferences, en, pl,
          lines(kReferenceLines, [&] { return g.Word(3, 14) + "\\" + static_cast<char>(g.Between(181, 250)) + g.Word(3, 12); }));
    Write(dir, "engpol5.sp", kKindSecondMain, en, pl, lines(kSmallLines, mainLine));
    Write(dir, "engpol5.snw", kKindProperNames, en, pl, lines(kSmallLines, mainLine));
    Write(dir, "engpol5.su", kKindUser, en, pl, lines(kSmallLines, mainLine));
    auto collocation = [&] { return g.Word(3, 8) + "_ " + g.Word(2, 6) + " " + g.Word(2, 6) + " = " + g.Polish(5, 20); };
    Write(dir, "engpol5.skl", kKindCollocations1, en, pl, lines(kSmallLines, collocation));
    Write(dir, "engpol5.skp", kKindCollocations2, en, pl, lines(kSmallLines, collocation));
    auto category = [&] { return g.Word(3, 8) + "$=" + g.Word(3, 8) + "," + g.Word(3, 8) + "," + g.Word(3, 8); };
    Write(dir, "eng5.skt", kKindCategories, en, pl, lines(kSmallLines, category));
    Write(dir, "pol5.skt", kKindCategories, pl, en, lines(kSmallLines, category));
    auto data = [&] { return g.Word(2, 10) + "_" + g.Word(1, 5); };
    Write(dir, "eng5.sdt", kKindData1, en, pl, lines(kSmallLines, data));
    Write(dir, "pol5.sdt", kKindData2, en, pl, lines(kSmallLines, data));
    Write(dir, "rus5.str", kKindRussianData, en, pl, lines(kSmallLines, data));
    Write(dir, "eng5.swm", kKindSwm, en, pl, lines(kSmallLines, data));
    Write(dir, "engpol5.snt", kKindDoNotTranslate, en, pl, lines(kSmallLines, [&] { return g.Word(3, 9) + "_W"; }));
    Write(dir, "engpol5.not", kKindNotes, en, pl, lines(kSmallLines, data));
    Write(dir, "engpol5.szd", kKindSentences, en, pl,
          lines(kSmallLines, [&] { return g.Word(3, 8) + " " + g.Word(3, 8) + " \x14 " + g.Polish(10, 30); }));
    return dir;
  }();
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = true;
  record.DictionaryFolder = folder;
  SetAppConst(record);
  SetProgramKind(kProgramTranslator);
  return folder;
}

double FolderBytes(const std::string& folder) {
  double bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += static_cast<double>(entry.file_size());
  return bytes;
}

void LoadSet(benchmark::State& state, bool full) {
  const std::string& folder = SetFolder();
  double heap = 0;
  double resident = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    const double heapBefore = HeapBytes();
    const double residentBefore = ResidentBytes();
    auto set = std::make_unique<TZestawSlownikow>(kLangEnglish, kLangPolish);
    state.ResumeTiming();
    set->LoadFiles(full, !full, "SOFTWARE\\Varnak\\Bench\\enpl", folder, false);
    benchmark::DoNotOptimize(set->MainList.Count());
    state.PauseTiming();
    heap = HeapBytes() - heapBefore;
    resident = ResidentBytes() - residentBefore;
    set.reset();
    state.ResumeTiming();
  }
  state.counters["file_MB"] = FolderBytes(folder) / 1e6;
  state.counters["heap_MB"] = heap / 1e6;
  state.counters["rss_MB"] = resident / 1e6;
}

// The translator's start: every installed list and the user files.
void BM_LoadSetFull(benchmark::State& state) { LoadSet(state, true); }
BENCHMARK(BM_LoadSetFull)->Unit(benchmark::kMillisecond)->Iterations(5);

// The viewer's start: no cross-references, collocations or categories.
void BM_LoadSetViewer(benchmark::State& state) { LoadSet(state, false); }
BENCHMARK(BM_LoadSetViewer)->Unit(benchmark::kMillisecond)->Iterations(5);

// The settings' reload of a loaded set whose files did not change.
void BM_ReloadUnchanged(benchmark::State& state) {
  const std::string& folder = SetFolder();
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  set.LoadFiles(true, false, "SOFTWARE\\Varnak\\Bench\\enpl", folder, false);
  for (auto _ : state) set.LoadFiles(true, false, "SOFTWARE\\Varnak\\Bench\\enpl", folder, true);
}
BENCHMARK(BM_ReloadUnchanged)->Unit(benchmark::kMillisecond);

// A translation's subset of the loaded set: made, prepared and released.
void BM_SubsetOfLoadedSet(benchmark::State& state) {
  const std::string& folder = SetFolder();
  TZestawSlownikow set(kLangEnglish, kLangPolish);
  set.LoadFiles(true, false, "SOFTWARE\\Varnak\\Bench\\enpl", folder, false);
  set.GetSubset(kSubsetKeyWindows);
  for (auto _ : state) set.GetSubset(set.NewSubsetKey())->Release();
}
BENCHMARK(BM_SubsetOfLoadedSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
