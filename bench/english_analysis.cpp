// The English analysis alone, in process, with the shipped dictionaries of
// the program folder: the Analyse phase of every utterance of the long text
// (the licence prose of bench_support.h, at least 100,000 words, line by line
// as `vrk translate` cuts it) and of one utterance of 20,000 words without
// punctuation. Cutting the text and looking the words up are not timed.
// Words per second of the one long utterance falling far below those of the
// text shows a pass that is not linear in the utterance's length; the goal
// with every pass is 20,000 words per second on one core. Run after the
// build has made the dictionaries.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_engine.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/utterance_list.h"

namespace {

using namespace vrk;
using Clock = std::chrono::steady_clock;

constexpr long kMinimumWords = 100000;
constexpr long kUtteranceWords = 20000;

// A test build over the program folder with the English engine and the
// English-Polish set loaded.
struct Environment {
  Environment() {
    Settings().TrybPracy = 0;
    InstallEnglishEngine();
    DictionarySets().GetSet(kLangEnglish, kLangPolish)
        .LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(kLangEnglish, kLangPolish), ProgramFolder(),
                   false);
  }
  bench::ProgramFolderEnvironment base{"vrk-bench-english"};
};

Environment& Env() {
  static Environment env;
  return env;
}

// The lines of the long text.
const std::vector<std::string>& TextLines() {
  static const std::vector<std::string> lines = [] {
    std::istringstream in(bench::LicenceProse(kMinimumWords));
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }();
  return lines;
}

// The first words of the long text with every character but letters and
// digits dropped, joined by single blanks: one utterance.
const std::string& UnpunctuatedUtterance() {
  static const std::string text = [] {
    std::istringstream in(bench::LicenceProse(kUtteranceWords));
    std::string all;
    long n = 0;
    for (std::string word; n < kUtteranceWords && in >> word;) {
      std::string kept;
      for (char c : word)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) kept += c;
      if (kept.empty()) continue;
      all += (n++ > 0 ? " " : "") + kept;
    }
    return all;
  }();
  return text;
}

// Cuts a line as the translation thread does and times the analysis of its
// utterances; the words and utterances analysed are added up.
double AnalyseLine(TWypowiedzenia& list, const std::string& utf8, long& words, long& utterances) {
  const std::u16string wide = Utf8ToUtf16(utf8);
  const std::string text = WideToAnsiText(wide, kLangEnglish);
  list.Clear();
  list.SplitText(text, wide, true, 0, "", "");
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < list.Count(); ++i) list.GetItem(i)->Analyse(0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (int i = 0; i < list.Count(); ++i) words += list.GetItem(i)->WordCount();
  utterances += list.Count();
  return seconds;
}

void SetCounters(benchmark::State& state, long words, long utterances) {
  state.counters["words"] = static_cast<double>(words);
  state.counters["utterances"] = static_cast<double>(utterances);
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_EnglishAnalysisLongText(benchmark::State& state) {
  Env();
  const std::vector<std::string>& lines = TextLines();
  long words = 0, utterances = 0;
  for (auto _ : state) {
    words = utterances = 0;
    double seconds = 0;
    TWypowiedzenia list(nullptr, kLangEnglish, kLangPolish);
    for (const std::string& line : lines) seconds += AnalyseLine(list, line, words, utterances);
    state.SetIterationTime(seconds);
  }
  SetCounters(state, words, utterances);
}
BENCHMARK(BM_EnglishAnalysisLongText)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_EnglishAnalysisOneLongUtterance(benchmark::State& state) {
  Env();
  long words = 0, utterances = 0;
  for (auto _ : state) {
    words = utterances = 0;
    TWypowiedzenia list(nullptr, kLangEnglish, kLangPolish);
    state.SetIterationTime(AnalyseLine(list, UnpunctuatedUtterance(), words, utterances));
  }
  SetCounters(state, words, utterances);
}
BENCHMARK(BM_EnglishAnalysisOneLongUtterance)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
