// Look-ups into the fixed word lists: English irregular forms and the French
// aspirated-h forms, for a listed and an unlisted word each.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/french_aspirated_h.h"
#include "engine/inflection/english_irregular_forms.h"

namespace vrk {
namespace {

// The output string is built before the loop, so its construction stays out of the measured time.
// DoNotOptimize keeps the call from being dropped, since nothing else uses its result.
void BM_EnglishIrregularPlural(benchmark::State& state, const char* noun) {
  std::string plural;
  for (auto _ : state) benchmark::DoNotOptimize(EnglishIrregularPlural(noun, true, plural));
}
// The capture name becomes part of the benchmark's name, as in BM_EnglishIrregularPlural/listed.
BENCHMARK_CAPTURE(BM_EnglishIrregularPlural, listed, "zymosis");
BENCHMARK_CAPTURE(BM_EnglishIrregularPlural, unlisted, "table");

void BM_EnglishIrregularVerbForms(benchmark::State& state, const char* verb) {
  std::string past, participle;
  for (auto _ : state) benchmark::DoNotOptimize(EnglishIrregularVerbForms(verb, false, past, participle));
}
BENCHMARK_CAPTURE(BM_EnglishIrregularVerbForms, listed, "whet");
BENCHMARK_CAPTURE(BM_EnglishIrregularVerbForms, unlisted, "walk");

// There is no output argument here: the answer of the call is the whole result, so the loop times
// nothing but the look-up.
void BM_IsFrenchAspiratedHForm(benchmark::State& state, std::string_view word) {
  for (auto _ : state) benchmark::DoNotOptimize(IsFrenchAspiratedHForm(word));
}
BENCHMARK_CAPTURE(BM_IsFrenchAspiratedHForm, listed, "hurlupés"_w);
BENCHMARK_CAPTURE(BM_IsFrenchAspiratedHForm, unlisted, "homme"_w);

}  // namespace
}  // namespace vrk

// Supplies main and runs the benchmarks registered above; a filter of "/listed" picks the listed
// words, while plain "listed" matches the unlisted ones as well.
BENCHMARK_MAIN();
