// Look-ups through a dictionary object over a coded German-Polish main
// dictionary of 300,000 lines: the exact search and each relaxed stage
// (first letter, whole word, umlaut spellings, the umlaut retry), and words
// that no stage finds. The counter found_ratio tells how many queries were
// found; every query of a stage benchmark needs that stage.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_builder.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_layouts.h"
#include "engine/dictionaries/dictionary_object.h"
#include "engine/dictionaries/headword_list.h"
#include "engine/dictionaries/main_format_syntax.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/text_scanning.h"

namespace {

using namespace vrk;

constexpr int kLines = 300000;
constexpr int kQueries = 20000;

// The generated dictionary: lower-case words (German adjectives, verbs),
// capitalised words (nouns), about a third of them with umlauts.
struct Dictionary {
  TSlownikHaslaLocal list;
  std::unique_ptr<TTransSlownik> object;
  std::vector<std::string> lowerWords, umlautWords, lowerUmlautWords;
};

Dictionary& TheDictionary() {
  static Dictionary* d = [] {
    SetAppConst(ThisEditionConst());
    auto* dict = new Dictionary;
    std::mt19937 rng(300000);
    const std::string letters = "abcdefghiklmnoprstuwz";
    const std::string umlauts = "äöü"_w.data();
    std::uniform_int_distribution<int> length(4, 11), percent(0, 99);
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1), umlaut(0, 2);
    std::set<std::string> seen;
    std::vector<std::string> plain;
    while (static_cast<int>(plain.size()) < kLines) {
      std::string word;
      const bool withUmlaut = percent(rng) < 30;
      const int n = length(rng);
      const int at = withUmlaut ? static_cast<int>(rng() % static_cast<unsigned>(n)) : -1;
      for (int i = 0; i < n; ++i) word += i == at ? umlauts[umlaut(rng)] : letters[letter(rng)];
      if (!seen.insert(word).second) continue;
      const bool noun = percent(rng) < 50;
      const std::string headword = noun ? CapitalizeFirst(word, false) : word;
      if (!noun) dict->lowerWords.push_back(headword);
      if (withUmlaut) (noun ? dict->umlautWords : dict->lowerUmlautWords).push_back(headword);
      plain.push_back(headword + "_#0 słowo " + std::to_string(plain.size()));
    }
    const DictionaryBuildRequest request{kKindMain, kLangGerman, kLangPolish, EditionNumber(), true};
    std::vector<std::string> stored;
    std::string error;
    if (!BuildDictionaryLines(plain, request, stored, error)) throw std::runtime_error(error);
    for (const auto& line : stored) dict->list.Add(line);
    dict->object = std::make_unique<TTransSlownik>(kKindMain, FileLayoutOfKind(kKindMain)->CodecVariant, kLangGerman,
                                                   kLangPolish, '_', std::array<char, 4>{'#', ';', '\xD7', '$'}, "",
                                                   std::array<CharSet, 5>{});
    ApplyEntrySyntax(*dict->object, kKindMain, kLangGerman, kLangPolish);
    dict->object->LineCoded = true;
    dict->object->SetHeadwordList(&dict->list);
    return dict;
  }();
  return *d;
}

// The umlauts of a word written as "ae", "oe", "ue".
std::string WithoutUmlauts(const std::string& word) {
  std::string s = ReplaceAll(word, "ä"_w, "ae");
  s = ReplaceAll(s, "ö"_w, "oe");
  s = ReplaceAll(s, "ü"_w, "ue");
  s = ReplaceAll(s, "Ä"_w, "Ae");
  s = ReplaceAll(s, "Ö"_w, "Oe");
  return ReplaceAll(s, "Ü"_w, "Ue");
}

struct Query {
  std::string text;
  std::uint8_t allowLowerFirst, lowerFirst, lowerAll;
  std::uint16_t flags;
};

std::vector<Query> Sample(const std::vector<std::string>& words, auto make) {
  std::mt19937 rng(kQueries);
  std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
  std::vector<Query> queries;
  for (int i = 0; i < kQueries; ++i) queries.push_back(make(words[pick(rng)]));
  return queries;
}

void RunLookups(benchmark::State& state, const std::vector<Query>& queries) {
  TTransSlownik& object = *TheDictionary().object;
  std::size_t next = 0;
  std::int64_t found = 0;
  TZnajdzOpcje options;
  for (auto _ : state) {
    const Query& q = queries[next];
    InitFindOptionsEx(q.text, q.allowLowerFirst, q.lowerFirst, q.lowerAll, q.flags, 0, 0, options);
    found += object.Find(options) ? 1 : 0;
    benchmark::DoNotOptimize(options.Index);
    if (++next == queries.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["found_ratio"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

// The binary search of the headword list alone, for comparison.
void BM_ListFindOnly(benchmark::State& state) {
  static const auto queries =
      Sample(TheDictionary().lowerWords, [](const std::string& w) { return Query{w, 0, 0, 0, 0}; });
  const TSlownikHaslaLocal& list = TheDictionary().list;
  std::size_t next = 0;
  int index = 0;
  for (auto _ : state) {
    if (!list.Find(queries[next].text, index)) state.SkipWithError("headword not found");
    benchmark::DoNotOptimize(index);
    if (++next == queries.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListFindOnly)->Unit(benchmark::kMicrosecond);

// The headword as written.
void BM_Exact(benchmark::State& state) {
  static const auto queries =
      Sample(TheDictionary().lowerWords, [](const std::string& w) { return Query{w, 0, 0, 0, 0}; });
  RunLookups(state, queries);
}
BENCHMARK(BM_Exact)->Unit(benchmark::kMicrosecond);

// A lower-case headword capitalised at the start of a sentence: series 1, pass 2.
void BM_FirstLetterPass(benchmark::State& state) {
  static const auto queries = Sample(TheDictionary().lowerWords,
                                     [](const std::string& w) { return Query{CapitalizeFirst(w, false), 1, 0, 0, 0}; });
  RunLookups(state, queries);
}
BENCHMARK(BM_FirstLetterPass)->Unit(benchmark::kMicrosecond);

// A lower-case headword in capitals: pass 2 misses, pass 3 finds it.
void BM_WholeWordPass(benchmark::State& state) {
  static const auto queries = Sample(TheDictionary().lowerWords,
                                     [](const std::string& w) { return Query{UpperCase1250(w), 0, 0, 1, 0}; });
  RunLookups(state, queries);
}
BENCHMARK(BM_WholeWordPass)->Unit(benchmark::kMicrosecond);

// A noun with an umlaut typed as "ae", "oe", "ue": series 2 (umlaut
// relaxation) or, when the walk from the insertion point does not reach the
// line, the umlaut retry.
void BM_UmlautSpelling(benchmark::State& state) {
  static const auto queries = Sample(TheDictionary().umlautWords,
                                     [](const std::string& w) { return Query{WithoutUmlauts(w), 0, 0, 0, 8}; });
  RunLookups(state, queries);
}
BENCHMARK(BM_UmlautSpelling)->Unit(benchmark::kMicrosecond);

// A lower-case umlaut word capitalised and typed without umlauts: series 2, pass 2.
void BM_UmlautSpellingFirstLetter(benchmark::State& state) {
  static const auto queries = Sample(TheDictionary().lowerUmlautWords, [](const std::string& w) {
    return Query{CapitalizeFirst(WithoutUmlauts(w), false), 1, 0, 0, 8};
  });
  RunLookups(state, queries);
}
BENCHMARK(BM_UmlautSpellingFirstLetter)->Unit(benchmark::kMicrosecond);

// Words that are not in the dictionary, with every stage asked for.
void BM_MissWithEveryStage(benchmark::State& state) {
  static const auto queries = Sample(TheDictionary().lowerWords, [](const std::string& w) {
    return Query{UpperCase1250(w) + "QX", 1, 0, 1, 0x0F};
  });
  RunLookups(state, queries);
}
BENCHMARK(BM_MissWithEveryStage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
