// `vrk translate` on a long English text with the shipped dictionaries, as a
// user runs it: words per second of the whole run (loading included), and
// the time from the start of the program to its first line of output, and
// one long paragraph (a paste without line breaks) on its own, each with
// the peak memory of the run (whole and per word). Run
// after the build has made the dictionaries and the driver.
//
// The text is the English prose of the licence texts every Debian system
// has (/usr/share/common-licenses), repeated until it holds at least
// 100,000 words.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/foundations/language_table.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kMinimumWords = 100000;
constexpr long kParagraphWords = 30000;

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

// A running `vrk translate --pair enpl` reading a text file.
class Translator {
 public:
  explicit Translator(const std::string& path = Text().Path) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string program = vrk::ProgramFolder() + "vrk";
    std::vector<std::string> args = {program, "translate", "--pair", "enpl"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output_ = fds[0];
    if (failed != 0) throw std::runtime_error("cannot start " + program);
  }
  ~Translator() {
    close(output_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;

  // Reads until the first byte of output has come; false at the end.
  bool WaitForOutput() {
    char c;
    const ssize_t n = read(output_, &c, 1);
    bytes_ += n > 0 ? n : 0;
    return n > 0;
  }
  // Reads everything and waits for the program to end; its exit status.
  int Finish() {
    char buffer[65536];
    for (ssize_t n; (n = read(output_, buffer, sizeof buffer)) > 0;) bytes_ += n;
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    peakKilobytes_ = usage.ru_maxrss;
    pid_ = -1;
    return status;
  }
  long Bytes() const { return bytes_; }
  // The program's peak resident memory, known after Finish.
  long PeakKilobytes() const { return peakKilobytes_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  long bytes_ = 0;
  long peakKilobytes_ = 0;
};

// The peak memory of a run, whole and per word of its text (the kept
// utterances grow with the text).
void SetMemoryCounters(benchmark::State& state, long peakKilobytes, long words) {
  state.counters["peak_rss_mb"] = static_cast<double>(peakKilobytes) / 1024;
  state.counters["peak_kb_per_word"] = static_cast<double>(peakKilobytes) / static_cast<double>(words);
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
  SetMemoryCounters(state, peak, text.Words);
}
BENCHMARK(BM_TranslateLongText)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One paragraph of many sentences: the time of a paste without line breaks
// grows with its length only.
void BM_TranslateOneLongParagraph(benchmark::State& state) {
  const LongText& text = Paragraph();
  long peak = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Translator translator(text.Path);
    if (translator.Finish() != 0) state.SkipWithError("vrk translate failed");
    state.SetIterationTime(Seconds(start, Clock::now()));
    peak = translator.PeakKilobytes();
  }
  SetMemoryCounters(state, peak, text.Words);
  state.counters["words"] = static_cast<double>(text.Words);
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(text.Words), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TranslateOneLongParagraph)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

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
