// `vrk translate --pair plen` on long Polish text with the shipped
// dictionaries, as a user runs it through the plain translation thread:
// words per second of the whole run (loading included) for a text of more
// than 100,000 words, one sentence a line, and for one paragraph of that
// length without a sentence end; each with the peak memory of the run,
// whole and per word above the shipped set's own. The paragraph should cost
// no more per word than the text: every pass is linear in the utterance's
// length. Run after the build has made the dictionaries and the driver.
//
// The text is the Polish sentences of the quality file
// (tools/vrk/tests/polish_quality.tsv: ordinary sentences that show every
// pass), repeated until it holds at least 100,000 words.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kMinimumWords = 100000;

struct LongText {
  std::string Path;
  long Words = 0;
};

// The Polish column of the quality file.
std::vector<std::string> QualitySentences() {
  std::ifstream in(std::string(VRK_SOURCE_DIR) + "/tools/vrk/tests/polish_quality.tsv", std::ios::binary);
  std::vector<std::string> sentences;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    sentences.push_back(line.substr(0, line.find('\t')));
  }
  if (sentences.empty()) throw std::runtime_error("no sentences in the quality file");
  return sentences;
}

// The sentences, repeated, written to a file: one a line, or (without
// sentence ends) as one line.
LongText Write(const std::string& name, bool oneParagraph) {
  const std::vector<std::string> sentences = QualitySentences();
  std::string all;
  long words = 0;
  while (words < kMinimumWords) {
    for (std::string s : sentences) {
      if (oneParagraph) {
        std::erase_if(s, [](char c) { return std::string_view(".!?;:").find(c) != std::string_view::npos; });
        all += s + ' ';
      } else {
        all += s + '\n';
      }
      words += vrk::bench::CountWords(s);
    }
  }
  if (oneParagraph) all.back() = '\n';
  LongText t;
  t.Path = (fs::temp_directory_path() / name).string();
  std::ofstream(t.Path, std::ios::binary) << all;
  t.Words = words;
  return t;
}

const LongText& Text() {
  static const LongText text = Write("vrk-bench-polish-text.txt", false);
  return text;
}

const LongText& Paragraph() {
  static const LongText paragraph = Write("vrk-bench-polish-paragraph.txt", true);
  return paragraph;
}

// The peak memory of a run with the shipped set and one word.
long BasePeakKilobytes() {
  static const long peak = [] {
    const std::string path = (fs::temp_directory_path() / "vrk-bench-polish-word.txt").string();
    std::ofstream(path, std::ios::binary) << "dom\n";
    vrk::bench::DriverRun run("plen", path);
    run.Finish();
    return run.PeakKilobytes();
  }();
  return peak;
}

void TranslateOnce(benchmark::State& state, const LongText& text) {
  BasePeakKilobytes();
  long peak = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    vrk::bench::DriverRun run("plen", text.Path);
    if (run.Finish() != 0) state.SkipWithError("vrk translate failed");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    peak = run.PeakKilobytes();
  }
  state.counters["words"] = static_cast<double>(text.Words);
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(text.Words), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024;
  state.counters["set_rss_mb"] = static_cast<double>(BasePeakKilobytes()) / 1024;
  state.counters["peak_kb_per_word"] =
      static_cast<double>(peak - BasePeakKilobytes()) / static_cast<double>(text.Words);
}

// The text of many short lines.
void BM_PolishTranslateLongText(benchmark::State& state) { TranslateOnce(state, Text()); }
BENCHMARK(BM_PolishTranslateLongText)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One paragraph of the same length without a sentence end.
void BM_PolishTranslateOneParagraph(benchmark::State& state) { TranslateOnce(state, Paragraph()); }
BENCHMARK(BM_PolishTranslateOneParagraph)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
