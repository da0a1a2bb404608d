// Conjugating Polish verbs: the whole table from the infinitive (present and
// past tense with every form built on them), and one InflectVerb request,
// which generates the table afresh each time.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_past_tense.h"
#include "engine/inflection/polish_present_tense.h"
#include "engine/inflection/polish_verb_module.h"

namespace vrk {
namespace {

void BM_ConjugateVerb(benchmark::State& state, std::string_view lemma) {
  const std::string word = Utf8ToEngine(lemma);
  VerbForms forms;
  for (auto _ : state) {
    forms.Reset(word, false, false, false);
    BuildPresentTense(forms);
    BuildPastTense(forms);
    benchmark::DoNotOptimize(forms.At(verb_slot::p3, 1).data());
  }
}
BENCHMARK_CAPTURE(BM_ConjugateVerb, robic, "robić");
BENCHMARK_CAPTURE(BM_ConjugateVerb, wykonywac, "wykonywać");
BENCHMARK_CAPTURE(BM_ConjugateVerb, czytac, "czytać");
BENCHMARK_CAPTURE(BM_ConjugateVerb, niesc, "nieść");

class BenchFacade final : public TBaseOdmiana {
 public:
  void GenerateAll(std::string_view, std::string_view, std::string_view, bool) override {}
};

void BM_InflectVerb(benchmark::State& state, std::string_view lemma) {
  BenchFacade facade;
  TOdmianaPolskiCzasownik verbs(&facade, 1, 0);
  const std::string word = Utf8ToEngine(lemma);
  std::string result;
  for (auto _ : state) {
    verbs.InflectVerb(word, "8", 0, 0, 1, 1, 2, 3, 1, 0, 0, 0, result);
    benchmark::DoNotOptimize(result.data());
  }
}
BENCHMARK_CAPTURE(BM_InflectVerb, robic, "robić");
BENCHMARK_CAPTURE(BM_InflectVerb, czytac, "czytać");

}  // namespace
}  // namespace vrk

BENCHMARK_MAIN();
