// Paradigms per second of the Polish noun and adjective modules over 10,000
// generated lemma-and-code pairs (pseudo-words built from syllables and the
// endings the declension rules tell apart), with and without the forms
// export, and single form calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_adjective_module.h"
#include "engine/inflection/polish_noun_module.h"

namespace vrk {
namespace {

// Seeded generators build fixed lists of pseudo-words, and GenerateParadigms sends a whole list
// through a module, which works with the switches and output lists set on this owner. The
// single-form benchmarks skip the lists, leave the owner as constructed and repeat one request.
// GenerateAll is empty here because the benchmarks call the module's own GenerateAll directly.
// Each benchmark declares the owner before the module that takes its address, so the owner is
// destroyed last.
class BenchOwner : public TBaseOdmiana {
 public:
  void GenerateAll(std::string_view, std::string_view, std::string_view, bool) override {}
};

using Pair = std::pair<std::string, std::string>;  // lemma, code

// Nouns: a stem of two or three syllables, a masculine ending and a code.
std::vector<Pair> NounPairs(std::size_t count) {
  const std::string_view syllables[] = {"ko"_w, "ma", "ra", "ste", "bu", "lo", "pi", "dro", "wa", "ży"_w,
                                        "czo"_w, "gła"_w, "mo", "ni", "sza"_w};
  const std::string_view endings[] = {"k",    "t",  "r",   "ek",    "ec",  "iec",  "er",    "ł"_w, "ój"_w,
                                      "ód"_w, "sz", "rz",  "cz",    "ń"_w, "l",    "anin",  "log", "a",
                                      "o",    "y",  "ski", "ąb"_w, "x",   "dzień"_w, "ia", "e"};
  const std::string_view codes[] = {"0", "02", "03", "023", "05", "1", "11", "10", "101", "017", "18"};
  // The fixed seed and plain remainders give the same pairs on every run and standard library, so
  // timings stay comparable; the standard's distributions may differ between libraries. Changing a
  // table or the order of draws changes the whole list.
  std::mt19937 random(20240229);
  std::vector<Pair> pairs;
  pairs.reserve(count);
  while (pairs.size() < count) {
    std::string lemma;
    const int parts = 2 + static_cast<int>(random() % 2);
    for (int i = 0; i < parts; ++i) lemma += syllables[random() % std::size(syllables)];
    lemma += endings[random() % std::size(endings)];
    // The code is drawn independently of the ending, so a pair need not be a plausible noun.
    // Repeated pairs are kept.
    pairs.emplace_back(lemma, std::string(codes[random() % std::size(codes)]));
  }
  return pairs;
}

// Adjectives: a stem and an adjective ending, code 5.
std::vector<Pair> AdjectivePairs(std::size_t count) {
  const std::string_view syllables[] = {"do", "bro", "wie", "ła"_w, "zie", "mi", "ta", "czer"_w, "sło"_w, "gę"_w};
  const std::string_view endings[] = {"ny", "ry", "ły"_w, "ki", "gi", "ty", "wy", "ni", "czny", "sty", "szy", "ży"_w};
  std::mt19937 random(1410);
  std::vector<Pair> pairs;
  pairs.reserve(count);
  while (pairs.size() < count) {
    std::string lemma;
    // Two of 10 syllables and one of 12 endings give at most 1,200 lemmas, so a list of 10,000
    // repeats each about eight times.
    for (int i = 0; i < 2; ++i) lemma += syllables[random() % std::size(syllables)];
    lemma += endings[random() % std::size(endings)];
    pairs.emplace_back(lemma, "5");
  }
  return pairs;
}

constexpr std::size_t kPairs = 10000;

// Every paradigm of the list, generated once per iteration.
template <class Module>
void GenerateParadigms(benchmark::State& state, Module& module, const std::vector<Pair>& pairs, bool exportForms,
                       BenchOwner& owner) {
  // The owner is given the addresses of these locals, so nothing may generate through it once this
  // function has returned.
  std::vector<std::string> lines, messages;
  owner.ExportForms = exportForms;
  owner.DisplayForms = false;
  owner.FormList = &lines;
  owner.Messages = &messages;
  for (auto _ : state) {
    for (const Pair& p : pairs) {
      // Emptied before each pair, so that output does not pile up over 10,000 paradigms; the
      // clearing is part of the measured time.
      lines.clear();
      messages.clear();
      module.GenerateAll(p.first, p.second, p.first, "", "", false);
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(pairs.size()));
  // The rate divides by the measured time: 5 iterations over 10,000 pairs in 2 seconds report
  // 25,000 paradigms/s.
  state.counters["paradigms/s"] = benchmark::Counter(static_cast<double>(pairs.size()) * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}

void BM_NounParadigms(benchmark::State& state) {
  // Static, because the library may call this function several times while choosing an iteration
  // count; both export settings also share the one list.
  static const std::vector<Pair> pairs = NounPairs(kPairs);
  BenchOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  GenerateParadigms(state, nouns, pairs, state.range(0) != 0, owner);
}
BENCHMARK(BM_NounParadigms)->ArgName("export")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AdjectiveParadigms(benchmark::State& state) {
  static const std::vector<Pair> pairs = AdjectivePairs(kPairs);
  BenchOwner owner;
  TOdmianaPolskiPrzymiotnik adjectives(&owner, 2, 0);
  GenerateParadigms(state, adjectives, pairs, state.range(0) != 0, owner);
}
BENCHMARK(BM_AdjectiveParadigms)->ArgName("export")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One form call prepares the whole paradigm of its lemma.
void BM_InflectNoun(benchmark::State& state) {
  BenchOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  std::string form;
  for (auto _ : state) {
    // The result string is reused between calls, and no item count is set, so the figure to read
    // is the time per call.
    nouns.InflectNoun("chłopiec"_w, "02", 5, 2, false, 0, form);
    benchmark::DoNotOptimize(form.data());
  }
}
BENCHMARK(BM_InflectNoun);

void BM_InflectAdjective(benchmark::State& state) {
  BenchOwner owner;
  TOdmianaPolskiPrzymiotnik adjectives(&owner, 2, 0);
  std::string form;
  for (auto _ : state) {
    adjectives.InflectAdjective("zielony", "5", 2, 1, 3, 1, false, false, false, form);
    benchmark::DoNotOptimize(form.data());
  }
}
BENCHMARK(BM_InflectAdjective);

}  // namespace
}  // namespace vrk

BENCHMARK_MAIN();
