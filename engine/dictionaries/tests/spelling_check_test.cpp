// The word check and the spelling candidates: the letter-cluster data, runs
// and the plausibility test, candidate generation by case style, the shorter
// forms, and the checks against dictionaries built from the fixture sources.
#include "engine/dictionaries/spelling_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "file_test_support.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// Engine texts are converted for comparison, so that the expected lists can be written as plain
// UTF-8 literals.
std::vector<std::string> Utf8(const std::vector<std::string>& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(EngineToUtf8(s));
  return out;
}

// Takes the word in UTF-8 and returns the candidates in the engine's encoding. The list starts
// with "stale" so that a generator which only appended would be noticed, above all in the checks
// that expect an empty list.
std::vector<std::string> Candidates(const std::string& word, int language) {
  std::vector<std::string> list{"stale"};
  GenerateSpellingCandidates(Utf8ToEngine(word), language, list);
  return list;
}

bool Contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(SpellingClusters, ListsBeginWithTheirFirstItemsAndHoldRunsOnly) {
  struct Case {
    int language;
    ClusterList kind;
    std::vector<std::string> first;
    std::size_t count;
  };
  const Case cases[] = {
      {kLangPolish, ClusterList::General, {"ie", "ia", "io", "prz", "ch", "cz", "st", "śc", "ię", "dz", "sz", "rz"}, 1543},
      {kLangEnglish, ClusterList::General, {"ng", "io", "st", "ia", "ss", "ie", "nt", "ns", "rs", "ll", "ea", "ou"}, 1260},
      {kLangFrench, ClusterList::General, {"nt", "ss", "ai", "ns", "ie", "io", "ou", "ll", "ch", "nn", "ée", "ue"}, 12},
      {kLangGerman, ClusterList::General, {"nd", "ei", "ie", "au", "st", "ng", "rt", "sch", "Ch", "ss", "nt", "lt"}, 15},
      {kLangItalian, ClusterList::General, {"st", "ia", "ss", "nt", "sc", "tt", "nd", "mm", "io", "bb", "zz", "ll"}, 12},
      {kLangRussian, ClusterList::General, {"vš", "nn", "pr", "ae", "st", "aű", "uű", "iâ", "aâ", "sk", "ie", "oű"}, 16},
      {kLangPolish, ClusterList::WordInitial, {"prz", "pr", "sp", "st", "tr", "sk", "sz", "kr", "zm", "zw", "gr", "cz"}, 420},
      {kLangGerman, ClusterList::WordInitial, {"Au", "Ei", "St", "sch", "PR", "Tr", "Kr", "gr", "Sp", "Fr", "Br", "Fl"}, 12},
      {kLangPolish, ClusterList::WordFinal, {"ie", "ch", "ia", "iu", "sz", "ią", "ię", "ść", "io", "ii", "cz", "rz"}, 432},
      {kLangGerman, ClusterList::WordFinal, {"st", "rn", "nd", "ng", "rs", "ns", "rt", "ln", "ls", "ch", "sch", "rst"}, 13},
  };
  for (const Case& c : cases) {
    const auto items = LetterClusterItems(c.language, c.kind);
    const std::string name = std::to_string(c.language) + "/" + std::to_string(static_cast<int>(c.kind));
    // Must stop the test when it fails, since the loop below reads items[i] for each expected
    // first item.
    ASSERT_GE(items.size(), c.first.size()) << name;
    // The count changes when tools/gen/spelling_clusters.sh is run on more sources.
    EXPECT_EQ(items.size(), c.count) << name;
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(EngineToUtf8(items[i]), c.first[i]) << name;
    std::set<std::string_view> seen;
    for (std::string_view item : items) {
      EXPECT_TRUE(seen.insert(item).second) << name << " repeats " << EngineToUtf8(item);
      EXPECT_TRUE(InRange(Len(item), 2, 10)) << name << " " << EngineToUtf8(item);
      // A run that starts at position 1 and is as long as the item means the item is wholly vowels
      // or wholly consonants. An item mixing the two could never equal a run taken from a word, so
      // it would be dead data.
      EXPECT_EQ(LetterRunAt(item, 1, c.language).Length(), Len(item)) << name << " " << EngineToUtf8(item);
    }
  }
  // Languages without data, and the unknown number 99, give an empty list and no error.
  for (int language : {kLangSpanish, kLangHungarian, kLangTurkish, 99}) {
    EXPECT_FALSE(HasLetterClusterList(language, ClusterList::General)) << language;
    EXPECT_TRUE(LetterClusterItems(language, ClusterList::General).empty()) << language;
  }
  // The lists exist per language and kind: English has a general list but none for the beginnings
  // of words.
  EXPECT_FALSE(HasLetterClusterList(kLangEnglish, ClusterList::WordInitial));
}

TEST(SpellingClusters, LetterRuns) {
  struct Case {
    const char* word;
    int position;
    int language;
    int start, end;
  };
  // Positions count from 1. "strach" splits into "str" (1 to 3), "a" (4) and "ch" (5 to 6), and
  // any position inside a run gives the whole run. A character that is no letter, or a position
  // outside the word such as 0 or 7, gives a run that starts and ends at that position.
  const Case cases[] = {
      {"strach", 2, kLangPolish, 1, 3}, {"strach", 4, kLangPolish, 4, 4}, {"strach", 6, kLangPolish, 5, 6},
      {"HOUSE", 3, kLangEnglish, 2, 3}, {"a-b", 2, kLangPolish, 2, 2},  {"abc", 7, kLangPolish, 7, 7},
      {"kot", 0, kLangPolish, 0, 0},
  };
  for (const Case& c : cases) {
    const TLetterRun run = LetterRunAt(Utf8ToEngine(c.word), c.position, c.language);
    EXPECT_EQ(run.Start, c.start) << c.word << " " << c.position;
    EXPECT_EQ(run.End, c.end) << c.word << " " << c.position;
  }
  // The word splits into Prz, y, st, a, ń. Only runs of two letters or more are collected, and in
  // lower case, so "prz" counts both as general and as initial, while the single "ń" leaves the
  // final list empty.
  std::vector<std::string> general, initial, final;
  CollectLetterClusters(Utf8ToEngine("Przystań"), kLangPolish, general, initial, final);
  EXPECT_EQ(Utf8(general), (std::vector<std::string>{"prz", "st"}));
  EXPECT_EQ(Utf8(initial), std::vector<std::string>{"prz"});
  EXPECT_TRUE(final.empty());
}

TEST(SpellingClusters, EditsMustTouchRealClusters) {
  struct Case {
    const char* word;
    int position;
    int language;
    bool allowed;
  };
  // The run holding the position must be a known cluster if it is longer than one letter, and at
  // the edges of the word it must suit a beginning or an end. An edit on the first letter of a run
  // also tests the run before it, and one on the last letter the run after it. In "xqiet" position
  // 3 is the first letter of "ie", so "xq" is tested and fails; position 4 is the last, so only
  // "t" is looked at.
  const Case cases[] = {
      {"kot", 2, kLangPolish, true},      // runs of one letter
      {"iść", 3, kLangPolish, true},      // "ść" ends words
      {"śćia", 1, kLangPolish, false},    // but begins none
      {"wiek", 2, kLangPolish, true},
      {"house", 3, kLangEnglish, true},
      {"hxqse", 3, kLangEnglish, false},
      {"HOUSE", 3, kLangEnglish, true},   // compared lower-cased
      {"xqiet", 3, kLangPolish, false},   // the run before the edited one
      {"xqiet", 4, kLangPolish, true},    // not its first letter: only the run after
      {"tiexq", 3, kLangPolish, false},   // the run after the edited one
      {"tiexq", 2, kLangPolish, true},
      {"przab", 4, kLangPolish, true},    // beside a one-letter run: the runs around it
      {"xqa", 3, kLangPolish, false},
      {"caas", 4, kLangSpanish, false},   // an exchange that joins two vowels
      {"caasa", 2, kLangSpanish, false},  // no Spanish list: every longer run fails
      {"casa", 2, kLangSpanish, true},
      {"dom", 9, kLangPolish, true},      // behind the word
      {"doom", 2, kLangHungarian, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClusterAllowed(Utf8ToEngine(c.word), c.position, c.language), c.allowed) << c.word << " " << c.position;
}

// The insertion of a candidate one letter longer: its position and letter.
bool InsertionOf(const std::string& word, const std::string& candidate, int& position, char& letter) {
  if (candidate.size() != word.size() + 1) return false;
  std::size_t i = 0;
  while (i < word.size() && word[i] == candidate[i]) ++i;
  // The first differing place is taken as the insertion. For "hose" and "horse" the texts part
  // after "ho", the rest "se" agrees, and the result is position 3 with "r". A doubled letter is
  // reported at its second place: "hhose" gives position 2, not 1.
  if (candidate.substr(i + 1) != word.substr(i)) return false;
  position = static_cast<int>(i) + 1;
  letter = candidate[i];
  return true;
}

TEST(SpellingCandidates, EditsInOrderWithLettersOfTheCaseStyle) {
  // Words of one letter or none have no candidates at all, so the list comes back empty.
  EXPECT_TRUE(Candidates("a", kLangEnglish).empty());
  EXPECT_TRUE(Candidates("", kLangEnglish).empty());

  const auto hose = Candidates("hose", kLangEnglish);
  ASSERT_TRUE(Contains(hose, "horse") && Contains(hose, "house") && Contains(hose, "home"));
  // A missing candidate gives the length of the list, so the comparisons below fail if the earlier
  // one of a pair is absent. "horse" and "house" are both insertions at position 3, which puts
  // them in the order of the inserted letters.
  const auto at = [&](std::string_view s) { return std::find(hose.begin(), hose.end(), s) - hose.begin(); };
  EXPECT_LT(at("ose"), at("horse"));  // deletions, then insertions,
  EXPECT_LT(at("horse"), at("house"));
  EXPECT_LT(at("house"), at("home"));  // then replacements
  // The word itself must not be offered, for instance by replacing a letter with itself.
  for (const std::string& c : hose) EXPECT_NE(c, "hose");

  struct Case {
    const char* word;
    bool capitalFirst;  // inserted at position 1
    bool capitalOther;  // inserted elsewhere
    bool insertFirst;   // anything is inserted at position 1
  };
  // The inserted letter follows the case style of the whole word: "Hose" gets capitals only in
  // front, "HOSE" everywhere. A mixed word such as "hOsE" fits no style and gets small letters,
  // and "New-York" takes no insertion in front.
  const Case cases[] = {
      {"hose", false, false, true},
      {"Hose", true, false, true},
      {"HOSE", true, true, true},
      {"New-York", false, false, false},
      {"hOsE", false, false, true},
  };
  for (const Case& c : cases) {
    const std::string word = c.word;
    bool sawFirst = false;
    for (const std::string& candidate : Candidates(word, kLangEnglish)) {
      int position = 0;
      char letter = 0;
      // Deletions, replacements and exchanges do not make the word one letter longer, so only
      // insertions are judged here.
      if (!InsertionOf(word, candidate, position, letter)) continue;
      const bool capital = IsUpperCaseChar1250(letter);
      if (position == 1) {
        sawFirst = true;
        EXPECT_EQ(capital, c.capitalFirst) << word << " -> " << candidate;
      } else if (!(position == 2 && letter == word[0])) {  // the same as inserting at 1
        // Without the exception above, "HHose" made from "Hose" would be read as a capital
        // inserted at position 2 and fail, although it comes from the rightful capital in front.
        EXPECT_EQ(capital, c.capitalOther) << word << " -> " << candidate;
      }
    }
    // Needed as a check of its own: the comparisons in the loop say nothing when no candidate has
    // a letter inserted in front, which is just what "New-York" expects.
    EXPECT_EQ(sawFirst, c.insertFirst) << word;
  }
  // Every word capitalised: the first letter is still replaced by capitals.
  const auto city = Candidates("New-York", kLangEnglish);
  EXPECT_TRUE(Contains(city, "Mew-York"));
  EXPECT_FALSE(Contains(city, "mew-York"));
}

TEST(SpellingCandidates, SpanishEditsTouchingTwoVowelsOrConsonantsAreRejected) {
  const auto casa = Candidates("casa", kLangSpanish);
  EXPECT_TRUE(Contains(casa, "cara"));
  EXPECT_TRUE(Contains(casa, "cas"));
  // Spanish has no cluster list, so each run longer than one letter is refused and the surviving
  // candidates must alternate between vowels and other letters: "cara" stays, "caasa" cannot. The
  // loop starts at 1 because it compares each letter with the one before it.
  const CharSet& vowels = LangSetOf(kLangSpanish, kSetVowels);
  for (const std::string& c : casa)
    for (std::size_t i = 1; i < c.size(); ++i)
      EXPECT_NE(vowels.Contains(c[i - 1]), vowels.Contains(c[i])) << c;
}

TEST(WordCheck, ShorterForms) {
  struct Case {
    const char* word;
    int language;
    const char* shorter;
  };
  // One call takes off one thing only: "'dom'" loses the mark in front and keeps the one behind.
  // Elided articles and opening marks depend on the language, so "l'école" is shortened in French
  // but not in English, and "¡hola" only in Spanish. A word with nothing to take off comes back
  // unchanged, which is how a caller can tell that it is finished.
  const Case cases[] = {
      {"don't", kLangEnglish, "do"},     {"DON'T", kLangEnglish, "DO"},     {"dog's", kLangEnglish, "dog"},
      {"'s", kLangEnglish, ""},          {"l'école", kLangFrench, "école"}, {"qu'il", kLangFrench, "il"},
      {"jusqu'ici", kLangFrench, "ici"}, {"dell'amico", kLangItalian, "amico"}, {"l'amico", kLangItalian, "amico"},
      {"¡hola", kLangSpanish, "hola"},   {"¿qué", kLangSpanish, "qué"},     {"¡hola", kLangEnglish, "¡hola"},
      {"\"house", kLangEnglish, "house"}, {"-dom", kLangPolish, "dom"},     {"'dom'", kLangPolish, "dom'"},
      {"house.", kLangEnglish, "house"}, {"dom?", kLangPolish, "dom"},      {"dom]", kLangPolish, "dom"},
      {"house", kLangEnglish, "house"},  {"l'école", kLangEnglish, "l'école"}, {"", kLangEnglish, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShorterFormForCheck(Utf8ToEngine(c.word), c.language), Utf8ToEngine(c.shorter)) << c.word;

  // Records the forms asked for, so that the test sees their order as well as the answer.
  std::vector<std::string> tried;
  const auto knownHouse = [&](const std::string& w) {
    tried.push_back(w);
    return w == "house";
  };
  EXPECT_TRUE(IsKnownOrShorterFormKnown("\"house.\"", kLangEnglish, knownHouse));
  // The word as it stands is asked first, then each shorter form in turn until one is known. The
  // mark in front goes first, then those behind from the outside in.
  EXPECT_EQ(tried, (std::vector<std::string>{"\"house.\"", "house.\"", "house.", "house"}));
  EXPECT_FALSE(IsKnownOrShorterFormKnown("hose", kLangEnglish, knownHouse));
  EXPECT_TRUE(IsKnownOrShorterFormKnown("\"", kLangEnglish, knownHouse));  // an empty remainder
}

// The fixture dictionaries of the spelling check, built into a folder that
// is the program folder and the user's folder of a test build, loaded
// through the settings.
class SpellingDictionaries : public testing::Test {
 protected:
  // Each test builds its dictionaries anew. The folders have to be set before the sets are
  // installed, since the sets are made for the settings as they then stand.
  void SetUp() override {
    store = std::make_unique<ScopedPrivateRegistry>(VRK_TEST_TMP);
    // Tests run in parallel: a folder of its own for each.
    dir = testing_support::FreshScratchDir("spelling_check",
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    const testing_support::FixtureFile files[] = {
        {"engpol5.sg", kKindMain, kLangEnglish, kLangPolish},   {"eng5.so", kKindReferences, kLangEnglish, kLangPolish},
        {"engpol5.su", kKindUser, kLangEnglish, kLangPolish},   {"frapol5.sg", kKindMain, kLangFrench, kLangPolish},
        {"itapol5.sg", kKindMain, kLangItalian, kLangPolish},   {"esppol5.sg", kKindMain, kLangSpanish, kLangPolish},
        {"poleng5.sg", kKindMain, kLangPolish, kLangEnglish},
    };
    // A fatal failure inside the helper would only return from the helper; the macro makes it end
    // SetUp too, so that no test runs on half-built dictionaries.
    ASSERT_NO_FATAL_FAILURE(testing_support::BuildFixtureFiles("spelling", dir, files));
    // A copy of the edition's record is altered, so TearDown can put the unaltered one back.
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = dir.string() + "/";
    SetAppConst(record);
    SetProgramKind(kProgramTranslator);
    Settings().DataFolder = dir.string() + "/";
    InstallDictionarySetsForSettings();
  }
  // The global state is put back in the reverse direction: the settings let go of the dictionaries
  // before the sets are cleared, and only then are the folder, the edition record and the program
  // kind reset. GoogleTest calls this even after a fatal failure in SetUp.
  void TearDown() override {
    InstallSettingsDictionaries(nullptr);
    DictionarySets().Clear();
    Settings().DataFolder.clear();
    SetAppConst(ThisEditionConst());
    SetProgramKind(0);
  }
  // Gives 0 when the two languages form no pair, which the table test below rules out before it
  // looks a word up.
  static int Pair(int source, int target) { return LanguagesToPair(source, target); }

  // Held as a member so that the private registry stays in place through TearDown and goes only
  // with the fixture object.
  std::unique_ptr<ScopedPrivateRegistry> store;
  fs::path dir;
};

TEST_F(SpellingDictionaries, WordsKnownAsTheyStandOrByAShorterForm) {
  struct Case {
    const char* word;
    int source, target;
    bool known;
  };
  // Both ways of being known are mixed here. "l'écoles" fails although "école" is there: the
  // fixture has a reference file for English and Polish only, so the plural finds nothing in
  // French. "hose" and "kto" are near misses of known words and must not be accepted.
  const Case cases[] = {
      {"house", kLangEnglish, kLangPolish, true},
      {"House", kLangEnglish, kLangPolish, true},      // case relaxations
      {"HOUSE", kLangEnglish, kLangPolish, true},
      {"houses", kLangEnglish, kLangPolish, true},     // a cross-reference
      {"gizmo", kLangEnglish, kLangPolish, true},      // the user dictionary
      {"don't", kLangEnglish, kLangPolish, true},      // "do" after n't
      {"dog's", kLangEnglish, kLangPolish, true},
      {"\"house\"", kLangEnglish, kLangPolish, true},  // quotation marks
      {"house.", kLangEnglish, kLangPolish, true},     // a full stop
      {"hose", kLangEnglish, kLangPolish, false},
      {"l'école", kLangFrench, kLangPolish, true},
      {"l'écoles", kLangFrench, kLangPolish, false},
      {"dell'amico", kLangItalian, kLangPolish, true},
      {"¡hola", kLangSpanish, kLangPolish, true},
      {"kot", kLangPolish, kLangEnglish, true},
      {"kto", kLangPolish, kLangEnglish, false},
  };
  for (const Case& c : cases) {
    const int pair = Pair(c.source, c.target);
    ASSERT_NE(pair, 0) << c.word;
    EXPECT_EQ(IsWordInDictionaries(Utf8ToEngine(c.word), pair, true), c.known) << c.word;
  }
}

TEST_F(SpellingDictionaries, OnlyKnownCandidatesStay) {
  const int pair = Pair(kLangEnglish, kLangPolish);
  std::vector<std::string> list;
  GenerateSpellingCandidates("hose", kLangEnglish, list);
  EXPECT_TRUE(KeepKnownCandidates(pair, list));
  // The list is filtered in place and keeps the order of generation, so the insertions "horse" and
  // "house" still come before the replacement "home".
  EXPECT_EQ(list, (std::vector<std::string>{"horse", "house", "home"}));

  // Candidates are judged like typed words: "gizmo" stays through the user dictionary, "houses"
  // through a cross-reference and "House" through the case relaxations, with its capital kept.
  list = {"gizmo", "houses", "zebra", "xyzzy", "House"};
  EXPECT_TRUE(KeepKnownCandidates(pair, list));
  EXPECT_EQ(list, (std::vector<std::string>{"gizmo", "houses", "zebra", "House"}));

  list.clear();
  // The result is true for an empty list as well, so it does not tell whether any candidate is
  // left.
  EXPECT_TRUE(KeepKnownCandidates(pair, list));
  EXPECT_TRUE(list.empty());
}

// The spelling worker checks words while the window keeps candidates: both
// read the word check's subset, one look-up at a time, with the right answers.
TEST_F(SpellingDictionaries, WorkerAndWindowShareTheCheckSubsetSafely) {
  const int pair = Pair(kLangEnglish, kLangPolish);
  ASSERT_TRUE(IsWordInDictionaries("house", pair, true));  // loads the set first
  // Both threads add to this counter, so it has to be atomic; wrong answers are counted and judged
  // once at the end.
  std::atomic<int> wrong{0};
  std::thread worker([&] {
    for (int i = 0; i < 200; ++i) {
      // A known and an unknown word take turns, so an answer mixed up with the other thread's
      // look-up would show in either direction.
      if (!IsWordInDictionaries("houses", pair, true)) ++wrong;
      if (IsWordInDictionaries("hose", pair, true)) ++wrong;
    }
  });
  for (int i = 0; i < 50; ++i) {
    // Made anew in each round because the call removes the unknown words from it.
    std::vector<std::string> list = {"zebra", "xyzzy", "gizmo"};
    KeepKnownCandidates(pair, list);
    if (list != std::vector<std::string>{"zebra", "gizmo"}) ++wrong;
  }
  // The worker uses local variables of this test by reference and has to end before the count is
  // read and they go out of scope.
  worker.join();
  EXPECT_EQ(wrong, 0);
  // The look-ups must have left a subset under the word check's key; without it the threads would
  // not have shared what this test is about.
  EXPECT_EQ(DictionarySets().GetSetForPair(pair).FindSubset(kSubsetKeyWordCheck) != nullptr, true);
}

}  // namespace
}  // namespace vrk
