// Polish words looked up through the shipped Polish-English set as a
// translation does it: each text form of a Polish paragraph is added to the
// word list of a Polish utterance, which prepares the token, looks it up
// through forms and references and derives the features of its meanings.
// Run after the build has made the dictionary files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_utterance.h"
#include "engine/sentence/utterance_list.h"
#include "platform/registry/sqlite_registry_store.h"

namespace {

using namespace vrk;

// A paragraph of ordinary Polish prose: nouns, verbs, adjectives and
// function words in their inflected forms, punctuation attached.
constexpr const char* kText =
    "W małym domu na skraju wsi mieszkała stara kobieta z dwoma kotami i psem. Każdego ranka "
    "wychodziła do ogrodu, podlewała kwiaty i rozmawiała z sąsiadami o pogodzie, o cenach w sklepie "
    "i o dzieciach, które dawno wyjechały do miasta. Jej syn pracował w dużej firmie i rzadko "
    "przyjeżdżał, ale co tydzień dzwonił i pytał, czy czegoś nie potrzebuje. Córka pisała listy, "
    "długie i pełne opowieści o nowym mieszkaniu, o pracy w szkole i o przyjaciołach. Wieczorami "
    "kobieta siadała przy oknie, czytała książki albo słuchała radia, a koty spały na kanapie. "
    "Zimą drogi były zasypane śniegiem i autobus nie dojeżdżał do wsi przez kilka dni. Wtedy "
    "sąsiedzi przynosili jej chleb, mleko i gazety, a ona częstowała ich herbatą i ciastem. "
    "Latem przyjeżdżały wnuki, biegały po łąkach, kąpały się w rzece i zbierały jagody w lesie. "
    "Najbardziej lubiła te dni, kiedy cały dom był pełen śmiechu i rozmów, a na stole stały "
    "świeże owoce z ogrodu.";

struct Environment {
  Environment() : store((std::filesystem::temp_directory_path() / "vrk-bench-polish-lookup").string()) {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = ProgramFolder();
    SetAppConst(record);
    SetProgramKind(kProgramTranslator);
    Settings().SetDefaults(kProgramTranslator);
    DictionarySets().GetSet(kLangPolish, kLangEnglish)
        .LoadFiles(true, false, AppFunctions().GetLanguagesRegistryKey(kLangPolish, kLangEnglish), ProgramFolder(),
                   false);
    std::istringstream words(kText);
    for (std::string word; words >> word;) Forms.push_back(Utf8ToEngine(word));
  }
  ScopedPrivateRegistry store;
  std::vector<std::string> Forms;
};

Environment& Env() {
  static Environment env;
  return env;
}

// One word list per sentence-sized run of forms, as the segmenter fills it.
void BM_PolishWordLookUp(benchmark::State& state) {
  Environment& env = Env();
  TWypowiedzenia list(nullptr, kLangPolish, kLangEnglish);
  std::size_t next = 0;
  long meanings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto utterance = std::make_unique<TWypowiedzeniePl>(&list);
    TWypSlowaPl& words = *utterance->GetWords();
    state.ResumeTiming();
    for (int n = 0; n < 16; ++n) {
      const std::string& form = env.Forms[next++ % env.Forms.size()];
      TCustomWypSlowo* word = words.AddWord(form, " ", "", {}, n == 0, 0, static_cast<int>(form.size()), {});
      if (word != nullptr) meanings += word->Meanings.Count();
    }
    benchmark::DoNotOptimize(meanings);
    state.PauseTiming();
    utterance.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 16);
  state.counters["meanings/word"] =
      benchmark::Counter(static_cast<double>(meanings) / static_cast<double>(state.iterations() * 16));
}
BENCHMARK(BM_PolishWordLookUp);

}  // namespace

BENCHMARK_MAIN();
