// Line joining over texts of 1, 3 and 10 MB: hard-wrapped prose (most breaks
// go), a list (every break stays) and a text of nothing but breaks. Each
// reports characters per second; equal rates at every size show the pass
// is linear in the text's length.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/foundations/language_table.h"
#include "translator/model/line_joining.h"

namespace vrk {
namespace {

std::u16string Repeated(std::u16string_view piece, std::size_t length) {
  std::u16string text;
  text.reserve(length + piece.size());
  while (text.size() < length) text += piece;
  return text;
}

void Join(benchmark::State& state, std::u16string_view piece) {
  const std::u16string text = Repeated(piece, static_cast<std::size_t>(state.range(0)));
  std::size_t edits = 0;
  for (auto _ : state) {
    const JoinedLines joined = JoinLines(text, kLangPolish);
    edits = joined.Edits.size();
    benchmark::DoNotOptimize(joined.Text.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["breaks_joined"] = static_cast<double>(edits);
}

void BM_JoinWrappedProse(benchmark::State& state) {
  Join(state, u"Zażółć gęślą jaźń, pchnąć w tę łódź jeża lub ośm skrzyń fig, a potem\rwrócić do domu. Długi wiersz "
              u"tekstu łamany twardo na końcu\r");
}
void BM_JoinList(benchmark::State& state) { Join(state, u"- pierwszy punkt listy\r12 drugi punkt\r"); }
void BM_JoinOnlyBreaks(benchmark::State& state) { Join(state, u"\r"); }

constexpr std::int64_t kMegabyte = 1 << 20;
BENCHMARK(BM_JoinWrappedProse)->Arg(kMegabyte)->Arg(3 * kMegabyte)->Arg(10 * kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinList)->Arg(kMegabyte)->Arg(3 * kMegabyte)->Arg(10 * kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinOnlyBreaks)->Arg(kMegabyte)->Arg(10 * kMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrk

BENCHMARK_MAIN();
