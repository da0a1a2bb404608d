// Loading the shipped dictionaries of a pair as the translator loads them
// (every file of the set, from the program folder), and looking words and
// word forms up in the loaded set. Run after the build has made the files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_support.h"
#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"

namespace {

using namespace vrk;

bench::ProgramFolderEnvironment& Env() {
  static bench::ProgramFolderEnvironment env("vrk-bench-shipped");
  return env;
}

void Load(TZestawSlownikow& set, int first, int second) {
  set.LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(first, second), ProgramFolder(), false);
}

// The whole set of a pair: every list read from its file, every subset
// prepared.
void BM_LoadSet(benchmark::State& state) {
  Env();
  const int first = static_cast<int>(state.range(0));
  const int second = first == kLangEnglish ? kLangPolish : kLangEnglish;
  long lines = 0;
  for (auto _ : state) {
    TZestawSlownikow set(first, second);
    Load(set, first, second);
    lines = set.MainList.Count() + set.ReferenceList.Count();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LoadSet)->Arg(kLangEnglish)->Arg(kLangPolish)->Unit(benchmark::kMillisecond);

// A word form through the cross-references of the loaded Polish set.
void BM_PolishFormReferences(benchmark::State& state) {
  Env();
  TZestawSlownikow set(kLangPolish, kLangEnglish);
  Load(set, kLangPolish, kLangEnglish);
  TPodZestawSlownikow& subset = *set.GetSubset(set.NewSubsetKey());
  const char* forms[] = {"psa", "domu", "dzieci", "ludzi", "kotem", "dobrego", "idzie", "robił"};
  std::size_t i = 0;
  for (auto _ : state) {
    TZnajdzOpcje options;
    InitFindOptions(forms[i++ % std::size(forms)], 0, options);
    benchmark::DoNotOptimize(subset.References->Find(options));
  }
}
BENCHMARK(BM_PolishFormReferences);

}  // namespace

BENCHMARK_MAIN();
