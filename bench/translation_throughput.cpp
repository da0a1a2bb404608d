// `vrk translate` on a long English text with the shipped dictionaries, as a
// user runs it: words per second of the whole run (loading included), and
// the time from the start of the program to its first line of output; one
// long paragraph (a paste without line breaks), one long line without a
// sentence end, and a document translated as one text, each with the peak
// memory of the run (whole, and per word above the shipped set's own). A
// long line should cost no more per word than ordinary prose. Run after the
// build has made the dictionaries and the driver.
//
// The text is the English prose of the licence texts every Debian system
// has (/usr/share/common-licenses), repeated until it holds at least
// 100,000 words.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "engine/foundations/language_table.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kMinimumWords = 100000;
constexpr long kParagraphWords = 30000;
constexpr long kLineWords = 100000;
constexpr long kDocumentWords = 150000;

// The long text in a file of its own; its word count.
struct LongText {
  std::string Path;
  long Words = 0;
};

const LongText& Text() {
  static const LongText text = [] {
    const std::string all = vrk::bench::LicenceProse(kMinimumWords);
    LongText t;
    t.Path = (fs::temp_directory_path() / "vrk-bench-translation.txt").string();
    std::ofstream(t.Path, std::ios::binary) << all;
    t.Words = vrk::bench::CountWords(all);
    return t;
  }();
  return text;
}

// The first words of the long text as one paragraph: the words joined by
// single blanks, with no line break.
const LongText& Paragraph() {
  static const LongText paragraph = [] {
    std::ifstream in(Text().Path, std::ios::binary);
    std::string all;
    long n = 0;
    for (std::string word; n < kParagraphWords && in >> word; ++n) all += (n > 0 ? " " : "") + word;
    LongText t;
    t.Path = (fs::temp_directory_path() / "vrk-bench-paragraph.txt").string();
    std::ofstream(t.Path, std::ios::binary) << all << '\n';
    t.Words = n;
    return t;
  }();
  return paragraph;
}

// The first words of the long text as one line without a sentence end:
// the words without the characters that end an utterance, joined by blanks.
const LongText& Line() {
  static const LongText line = [] {
    std::ifstream in(Text().Path, std::ios::binary);
    std::string all;
    long n = 0;
    for (std::string word; n < kLineWords && (in >> word || (in.clear(), in.seekg(0), in >> word));) {
      std::erase_if(word, [](char c) { return std::string_view("\n\r!.:;?()[]{}<>\"").find(c) != std::string_view::npos; });
      if (word.empty() || word == "-" || word.find("--") != std::string::npos) continue;
      all += (n++ > 0 ? " " : "") + word;
    }
    LongText t;
    t.Path = (fs::temp_directory_path() / "vrk-bench-line.txt").string();
    std::ofstream(t.Path, std::ios::binary) << all << '\n';
    t.Words = n;
    return t;
  }();
  return line;
}

// The lines of the licence prose up to kDocumentWords words: a document of
// many paragraphs.
const LongText& Document() {
  static const LongText document = [] {
    std::istringstream in(vrk::bench::LicenceProse(kDocumentWords));
    std::string all;
    long n = 0;
    for (std::string line; n < kDocumentWords && std::getline(in, line);) {
      n += vrk::bench::CountWords(line);
      all += line + "\n";
    }
    LongText t;
    t.Path = (fs::temp_directory_path() / "vrk-bench-document.txt").string();
    std::ofstream(t.Path, std::ios::binary) << all;
    t.Words = n;
    return t;
  }();
  return document;
}

// One word: what the program holds with the shipped set loaded and no text.
const LongText& OneWord() {
  static const LongText word = [] {
    LongText t;
    t.Path = (fs::temp_directory_path() / "vrk-bench-word.txt").string();
    std::ofstream(t.Path, std::ios::binary) << "house\n";
    t.Words = 1;
    return t;
  }();
  return word;
}

// A running `vrk translate --pair enpl` reading a text file.
class Translator : public vrk::bench::DriverRun {
 public:
  explicit Translator(const std::string& path = Text().Path, const std::vector<std::string>& options = {})
      : DriverRun("enpl", path, options) {}
};

// The peak memory of a run with the shipped set and no text.
long BasePeakKilobytes() {
  static const long peak = [] {
    Translator translator(OneWord().Path);
    translator.Finish();
    return translator.PeakKilobytes();
  }();
  return peak;
}

// The peak memory of a run, whole and per word of its text above the
// shipped set's own (what the words of the text add).
void SetMemoryCounters(benchmark::State& state, long peakKilobytes, long words) {
  state.counters["peak_rss_mb"] = static_cast<double>(peakKilobytes) / 1024;
  state.counters["set_rss_mb"] = static_cast<double>(BasePeakKilobytes()) / 1024;
  state.counters["peak_kb_per_word"] =
      static_cast<double>(peakKilobytes - BasePeakKilobytes()) / static_cast<double>(words);
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The whole text: words per second, and the first output of the same run.
void BM_TranslateLongText(benchmark::State& state) {
  const LongText& text = Text();
  double firstOutput = 0;
  long bytes = 0;
  long peak = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Translator translator;
    if (!translator.WaitForOutput()) state.SkipWithError("no output");
    firstOutput = Seconds(start, Clock::now());
    if (translator.Finish() != 0) state.SkipWithError("vrk translate failed");
    state.SetIterationTime(Seconds(start, Clock::now()));
    bytes = translator.Bytes();
    peak = translator.PeakKilobytes();
  }
  state.counters["words"] = static_cast<double>(text.Words);
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(text.Words), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["first_output_ms"] = firstOutput * 1000;
  state.counters["output_bytes"] = static_cast<double>(bytes);
  BasePeakKilobytes();
  SetMemoryCounters(state, peak, text.Words);
}
BENCHMARK(BM_TranslateLongText)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One run over a text: its time, words per second and peak memory.
void TranslateOnce(benchmark::State& state, const LongText& text, const std::vector<std::string>& options = {}) {
  BasePeakKilobytes();
  long peak = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Translator translator(text.Path, options);
    if (translator.Finish() != 0) state.SkipWithError("vrk translate failed");
    state.SetIterationTime(Seconds(start, Clock::now()));
    peak = translator.PeakKilobytes();
  }
  SetMemoryCounters(state, peak, text.Words);
  state.counters["words"] = static_cast<double>(text.Words);
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(text.Words), benchmark::Counter::kIsIterationInvariantRate);
}

// One paragraph of many sentences: the time of a paste without line breaks
// grows with its length only.
void BM_TranslateOneLongParagraph(benchmark::State& state) { TranslateOnce(state, Paragraph()); }
BENCHMARK(BM_TranslateOneLongParagraph)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One line of words without a sentence end: cut into utterances of bounded
// length, it costs what prose of that length costs.
void BM_TranslateOneLongLine(benchmark::State& state) { TranslateOnce(state, Line()); }
BENCHMARK(BM_TranslateOneLongLine)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// A document of many paragraphs as one text of one translation: the words
// of the utterances written are freed, so memory does not grow with it.
void BM_TranslateDocumentAsOneText(benchmark::State& state) { TranslateOnce(state, Document(), {"--whole"}); }
BENCHMARK(BM_TranslateDocumentAsOneText)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// From the start of the program to its first line of output: loading the
// dictionaries and translating the first line.
void BM_TimeToFirstOutput(benchmark::State& state) {
  Text();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Translator translator;
    if (!translator.WaitForOutput()) state.SkipWithError("no output");
    state.SetIterationTime(Seconds(start, Clock::now()));
  }
}
BENCHMARK(BM_TimeToFirstOutput)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
