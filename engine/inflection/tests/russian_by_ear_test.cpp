// Russian words typed by ear: the order in which spellings are looked up, the
// whole-word spellings, the soft sign, the second pass, case, the text scan
// and the candidate cap, against a dictionary fake that records every look-up.
#include "engine/inflection/russian_by_ear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/tests/file_test_support.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

// Words known exactly as written; logs "find:<dictionary>:<word>" for every
// full look-up and "word:<dictionary>:<word>" for every plain one (UTF-8).
class RecordingDictionaries : public TRussianByEarDictionaries {
 public:
  std::set<std::string> User, References, Main;
  std::set<std::string> ListWords;  // list word -> body "<word>!"
  std::vector<std::string> Log;

  bool Find(Which which, TZnajdzOpcje& options) override {
    Log.push_back("find:" + Name(which) + ":" + EngineToUtf8(options.Query));
    return Of(which).contains(EngineToUtf8(options.Query));
  }
  bool FindWord(Which which, std::string_view word) override {
    Log.push_back("word:" + Name(which) + ":" + EngineToUtf8(word));
    return Of(which).contains(EngineToUtf8(word));
  }
  bool FindInList(std::string_view word, std::string& body) override {
    if (!ListWords.contains(EngineToUtf8(word))) return false;
    body = std::string(word) + "!";
    return true;
  }

  // The words looked up in the main dictionary with full options, in order.
  std::vector<std::string> MainQueries() const {
    std::vector<std::string> out;
    for (const std::string& entry : Log)
      if (entry.starts_with("find:main:")) out.push_back(entry.substr(10));
    return out;
  }

 private:
  static std::string Name(Which which) {
    return which == kUser ? "user" : which == kReferences ? "references" : "main";
  }
  std::set<std::string>& Of(Which which) {
    return which == kUser ? User : which == kReferences ? References : Main;
  }
};

// The spelling of a word typed by ear (UTF-8 in and out); empty when none
// was accepted.
std::string Spell(RecordingDictionaries& dictionaries, const std::string& word, int notation,
                  bool checkReferences = false, int* tried = nullptr) {
  TRussianByEar search(dictionaries, notation, checkReferences);
  std::string candidate;
  const bool found = search.SpellByEar(Utf8ToEngine(word), 1, candidate, 1, 1, 0);
  if (tried) *tried = search.CandidatesTried();
  return found ? EngineToUtf8(candidate) : std::string();
}

std::vector<std::string> Prefix(const std::vector<std::string>& list, std::size_t n) {
  return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(n, list.size()))};
}

TEST(RussianByEar, SpellingsAreTriedInRuleOrder) {
  struct Case {
    const char* word;
    int notation;
    std::vector<std::string> known;  // main dictionary
    std::string expected;            // the accepted spelling
    std::vector<std::string> firstQueries;
  };
  const Case cases[] = {
      // "szt" is heard for both š and č.
      {"szto", 6, {"čto"}, "čto", {"što", "čto"}},
      // An a after a consonant may be an unstressed o; after i or j never.
      {"riba", 6, {"ribo"}, "ribo", {"riba", "ribo"}},
      {"moja", 6, {}, "", {"moâ", "moia", "moiâ"}},
      // Soft consonants before a vowel.
      {"lubow", 6, {"lűbov"}, "lűbov", {"lűbov"}},
      {"ljubow", 6, {"lűbov"}, "", {"l'ubov", "ljubov"}},
      {"cziestno", 6, {"čestno"}, "čestno", {"čestno"}},
      {"diełat", 6, {"delat'"}, "", {"delat", "delot", "dielat"}},
      // e at the start or after a vowel is the hard e first.
      {"eto", 5, {"ěto"}, "ěto", {"ěto"}},
      // o before "nc" may hide an unheard l.
      {"sonce", 6, {"solnce"}, "solnce", {"sonce", "soncě", "solnce"}},
      // ś, ź, ż, ł, ń are written with the soft sign or the háček letter.
      {"łoszad'", 6, {"lošad'"}, "lošad'", {"lošad'"}},
  };
  for (const Case& c : cases) {
    RecordingDictionaries d;
    for (const std::string& w : c.known) d.Main.insert(w);
    EXPECT_EQ(Spell(d, c.word, c.notation), c.expected) << c.word;
    EXPECT_EQ(Prefix(d.MainQueries(), c.firstQueries.size()), c.firstQueries) << c.word;
  }
}

TEST(RussianByEar, WholeWordsHaveOneSpelling) {
  for (const char* word : {"pożałsta", "pażałsta", "pożałusta", "Pażałusta"}) {
    // No letter rule runs: both passes look up the one spelling.
    RecordingDictionaries d;
    Spell(d, word, 6);
    ASSERT_FALSE(d.MainQueries().empty()) << word;
    for (const std::string& query : d.MainQueries())
      EXPECT_EQ(query, word[0] == 'P' ? "Požalujsta" : "požalujsta") << word;
  }
  RecordingDictionaries d;
  d.Main = {"s", "eto", "vožži", "drožži"};
  EXPECT_EQ(Spell(d, "z", 5), "s");
  EXPECT_EQ(Spell(d, "eta", 6), "eto");
  EXPECT_EQ(Spell(d, "wożżi", 6), "vožži");
  EXPECT_EQ(Spell(d, "drożżi", 5), "drožži");
  // "eta" is a whole word only in notation 6.
  d.Log.clear();
  Spell(d, "eta", 5);
  EXPECT_EQ(Prefix(d.MainQueries(), 2), (std::vector<std::string>{"ěta", "ěto"}));
}

TEST(RussianByEar, DictionariesAreAskedInOrder) {
  RecordingDictionaries d;
  Spell(d, "dom", 6, false);
  EXPECT_EQ(Prefix(d.Log, 2), (std::vector<std::string>{"find:user:dom", "find:main:dom"}));
  d.Log.clear();
  Spell(d, "dom", 6, true);
  EXPECT_EQ(Prefix(d.Log, 3),
            (std::vector<std::string>{"find:user:dom", "find:references:dom", "find:main:dom"}));
  d.References.insert("dom");
  EXPECT_EQ(Spell(d, "dom", 6, true), "dom");
  EXPECT_EQ(Spell(d, "dom", 6, false), "");
}

TEST(RussianByEar, HushingEndingRetriesWithTheSoftSign) {
  RecordingDictionaries d;
  d.Main.insert("stoiš'");
  EXPECT_EQ(Spell(d, "stoisz", 5), "stoiš'");
  const auto position = std::find(d.Log.begin(), d.Log.end(), "find:main:stoiš");
  ASSERT_NE(position, d.Log.end());
  EXPECT_EQ(std::vector<std::string>(position + 1, position + 4),
            (std::vector<std::string>{"word:user:stoiš'", "word:references:stoiš'", "word:main:stoiš'"}));
}

TEST(RussianByEar, SecondPassDoublesAndRestoresUnheardLetters) {
  struct Case {
    const char* word;
    const char* known;
    const char* expected;  // notation 6
  };
  const Case cases[] = {
      {"kasa", "kassa", "kassa"},              // a doubled consonant after a vowel
      {"zup", "zub", "zub"},                   // final devoicing
      {"sonce", "solnce", "solnce"},           // found in the first pass already
      {"czustwo", "čuvstvo", "čuvstvo"},       // the v before "stv"
      {"izwiesny", "izvestny", "izvestny"},    // "sn" written "stn"
      {"Kosat", "kosad", "kosad"},             // found through the split continuation: lower case
      {"Zup", "Zub", "Zub"},                   // devoicing keeps the case style
      {"podjezd", "pod$ezd", "pod$ezd"},       // the hard sign before a j-vowel
      {"objawlenie", "ob$âvlenie", "ob$âvlenie"},
  };
  for (const Case& c : cases) {
    RecordingDictionaries d;
    d.Main.insert(c.known);
    EXPECT_EQ(Spell(d, c.word, 6), c.expected) << c.word;
  }
  // Notation 5 has no second pass: the word stays unknown.
  RecordingDictionaries d;
  d.Main.insert("kassa");
  int tried5 = 0;
  EXPECT_EQ(Spell(d, "kasa", 5, false, &tried5), "");
  EXPECT_EQ(tried5, 4);
  for (const std::string& query : d.MainQueries()) EXPECT_EQ(query.find("ss"), std::string::npos) << query;
}

TEST(RussianByEar, DoublingPositions) {
  RecordingDictionaries d;
  TRussianByEar six(d, 6, false);
  TRussianByEar five(d, 5, false);
  struct Case {
    const char* word;
    int position;
    bool expected;
  };
  const Case cases[] = {
      {"kasa", 3, true},   {"kassa", 3, false}, {"kasa", 1, false}, {"bala", 3, true},
      {"bałła", 3, false}, {"cy", 1, true},     {"brand", 1, true}, {"abrand", 2, true},
      {"zbrand", 2, false}, {"astwa", 2, true}, {"stwa", 1, false}, {"aszna", 2, true},
      {"nie", 2, true},    {"Kasa", 3, true},  {"kasa", 9, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(six.IsDoublingPosition(Utf8ToEngine(c.word), c.position), c.expected) << c.word << " " << c.position;
    EXPECT_FALSE(five.IsDoublingPosition(Utf8ToEngine(c.word), c.position)) << c.word;
  }
  EXPECT_TRUE(six.HasDoublingPosition("kasa", 1, 0));
  EXPECT_FALSE(six.HasDoublingPosition("kasa", 1, 3));
  EXPECT_FALSE(six.HasDoublingPosition("kasa", 4, 0));
}

TEST(RussianByEar, CaseStyleOfTheTypedWord) {
  RecordingDictionaries d;
  d.Main = {"Što", "ČTO"};
  EXPECT_EQ(Spell(d, "Szto", 6), "Što");
  EXPECT_EQ(Spell(d, "SZTO", 6), "ČTO");
}

TEST(RussianByEar, TextIsConvertedWordByWord) {
  RecordingDictionaries d;
  d.Main = {"čto", "dom"};
  d.ListWords = {"dom"};
  std::string result;
  PhoneticToRussianText(Utf8ToEngine("szto, dom i xyzq!"), 6, false, false, result, d);
  EXPECT_EQ(EngineToUtf8(result), "čto, dom i xyzq!");
  PhoneticToRussianText(Utf8ToEngine("szto dom"), 6, true, false, result, d);
  EXPECT_EQ(EngineToUtf8(result), "čto dom!");
  PhoneticToRussianText("", 6, true, false, result, d);
  EXPECT_EQ(result, "");
}

TEST(RussianByEar, LongAmbiguousWordsStopAtTheCap) {
  RecordingDictionaries d;
  int tried = 0;
  EXPECT_EQ(Spell(d, "jejejejejejejejejejejejejeszczeeeeeeeeeeeeeeeee", 6, false, &tried), "");
  EXPECT_EQ(tried, kMaxByEarCandidates);
  // Every complete candidate costs three look-ups with options (user, main,
  // and none of references) and at most three plain ones.
  EXPECT_LE(d.Log.size(), static_cast<std::size_t>(kMaxByEarCandidates) * 5);
  // The counter starts again with the next word.
  d.Main.insert("dom");
  EXPECT_EQ(Spell(d, "dom", 6, false, &tried), "dom");
  EXPECT_EQ(tried, 1);
}

}  // namespace
}  // namespace vrk

namespace vrk {
namespace {

// The edition's Russian-Polish dictionaries built from the fixture sources,
// read through the windows' subset.
TEST(RussianByEar, TextThroughTheRussianDictionarySet) {
  namespace fs = std::filesystem;
  ScopedPrivateRegistry store(VRK_TEST_TMP);
  const fs::path dir = fs::path(VRK_TEST_TMP) / "russian_by_ear";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string folder = dir.string() + "/";
  const testing_support::FixtureFile files[] = {{"ruspol5.sg", kKindMain, kLangRussian, kLangPolish},
                                                {"rus5.so", kKindReferences, kLangRussian, kLangPolish},
                                                {"rus5.str", kKindRussianData, kLangRussian, kLangPolish}};
  ASSERT_NO_FATAL_FAILURE(testing_support::BuildFixtureFiles("russian_by_ear", dir, files));
  TVRKAppConst record = ThisEditionConst();
  record.FirstLanguage = kLangPolish;
  record.SecondLanguage = kLangRussian;
  record.TestBuild = true;
  record.DictionaryFolder = folder;
  SetAppConst(record);
  SetProgramKind(kProgramTranslator);
  DictionarySets().GetSet(kLangRussian, kLangPolish).LoadFiles(true, false, "SOFTWARE\\Varnak\\Test\\rupl", folder,
                                                                false);

  struct Case {
    const char* text;
    bool useList;
    bool checkReferences;
    const char* expected;
  };
  const Case cases[] = {
      {"Szto? pożałsta, kasa i stoisz dom", false, false, "Čto? požalujsta, kassa i stoiš' dom"},
      {"stoisz dom", true, false, "stoiš' dóm"},
      {"stoisz dom", false, true, "stoiš dom"},
  };
  for (const Case& c : cases) {
    std::string result;
    PhoneticToRussianText(Utf8ToEngine(c.text), 6, c.useList, c.checkReferences, result);
    EXPECT_EQ(EngineToUtf8(result), c.expected) << c.text;
  }
  std::string result;
  PhoneticToRussianText(Utf8ToEngine("kasa"), 5, false, false, result);
  EXPECT_EQ(EngineToUtf8(result), "kasa");  // no second pass in notation 5

  DictionarySets().Clear();
  SetAppConst(ThisEditionConst());
  SetProgramKind(0);
}

}  // namespace
}  // namespace vrk
