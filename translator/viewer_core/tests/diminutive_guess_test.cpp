/*
 * Tests how a Polish diminutive is traced back to its base word and which form codes the resulting
 * references get. A small set of nouns and references is loaded for each run; most checks go
 * through the inner viewer's whole look-up, others read the rule tables or call the guesser
 * directly. The fixture, the code sets and the expected codes depend on each other, so a change to
 * one fixture line can alter several cases.
 */
#include "translator/viewer_core/diminutive_guess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "translator/viewer_core/viewer_model.h"
#include "viewer_test_support.h"

namespace vrk {
namespace {

using viewer_testing::SourceFile;
using viewer_testing::ViewerDictionaries;
using Found = viewer_testing::FoundReference;
// Arguments are the form, its code and the headword it refers to.
constexpr auto Reference = viewer_testing::ReferenceLine;

// The number the viewer takes for Polish to English, the same languages the fixture files are made
// for.
constexpr int kPolishEnglish = 2;

// Nouns of every gender (#0 gender 0, #1 gender 1, #10 gender 2, #2 gender 3,
// #3 gender 4) and the forms of them the guesses look for.
std::vector<SourceFile> DiminutiveFiles() {
  // Gender comes from the main entries and forms from the references, so a base needs both. Some
  // gaps are deliberate: "klucz" has only its form "klucza" and "wino" only "win", which forces
  // the guess through those forms. "gęś" refers to two headwords of different genders, and "bal"
  // does too.
  return {
      {"poleng5.sg", kKindMain, kLangPolish, kLangEnglish,
       {"bal_#1 ball", "bala_#2 bale", "brzuch_#1 belly", "dom_#10 house", "gąsior_#0 gander", "gęś_#2 goose",
        "kieszeń_#2 pocket", "klucz_#1 key", "kot_#1 cat", "pięść_#2 fist", "ryba_#2 fish", "wino_#3 wine"}},
      {"pol5.so", kKindReferences, kLangPolish, kLangEnglish,
       {Reference("bal", 181, "bal"), Reference("bal", 190, "bala"), Reference("brzuch", 181, "brzuch"),
        Reference("dom", 181, "dom"), Reference("domu", 211, "dom"), Reference("gęś", 181, "gęś"),
        Reference("gęś", 182, "gąsior"), Reference("kieszeń", 181, "kieszeń"), Reference("klucza", 197, "klucz"),
        Reference("kot", 181, "kot"), Reference("kota", 197, "kot"), Reference("pięść", 181, "pięść"),
        Reference("ryba", 181, "ryba"), Reference("win", 241, "wino")}},
  };
}

// Checks the first and last rows and one in between, so a row lost or added before the middle one
// shows up as a shift.
TEST(DiminutiveTables, CopiedInFull) {
  EXPECT_EQ(DiminutiveEndings.front().Ending, "k");
  // The five codes are indexed by gender, 0 to 4: "kotek" has a base of gender 1 and gets 187,
  // "kieszonek" one of gender 3 and gets 241.
  EXPECT_EQ(DiminutiveEndings.front().Codes, (std::array<std::uint8_t, 5>{181, 187, 181, 241, 241}));
  // The tables hold engine text, so entries with Polish letters are converted before the
  // comparison; plain ASCII ones compare directly.
  EXPECT_EQ(EngineToUtf8(DiminutiveEndings[6].Ending), "ków");
  EXPECT_EQ(DiminutiveEndings[6].Codes, (std::array<std::uint8_t, 5>{242, 241, 241, 0, 0}));
  EXPECT_EQ(DiminutiveEndings.back().Ending, "ko");
  EXPECT_EQ(DiminutiveEndings.back().Codes, (std::array<std::uint8_t, 5>{181, 181, 181, 235, 189}));

  EXPECT_EQ(IrregularDiminutives.front().Diminutive, "kamyk");
  EXPECT_EQ(EngineToUtf8(IrregularDiminutives.front().Base), "kamień");
  EXPECT_EQ(EngineToUtf8(IrregularDiminutives[20].Diminutive), "ździebełko");
  EXPECT_EQ(EngineToUtf8(IrregularDiminutives[20].Base), "źdźbło");
  EXPECT_EQ(IrregularDiminutives.back().Diminutive, "duszyczka");
  EXPECT_EQ(IrregularDiminutives.back().Base, "dusza");

  // Lists a set's codes in ascending order, so the comparisons below catch an extra code as well
  // as a missing one.
  const auto members = [](const CharSet& set) {
    std::vector<int> codes;
    // The counter is an int because a one-byte counter would wrap before reaching 256.
    for (int c = 0; c < 256; ++c)
      if (set.Contains(static_cast<std::uint8_t>(c))) codes.push_back(c);
    return codes;
  };
  // Holds 181, the code under which the fixture lists "kot" and "dom" themselves.
  EXPECT_EQ(members(kDiminutiveCodesA),
            (std::vector<int>{91, 181, 182, 183, 184, 185, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196}));
  // Holds 197 and 211 but not 181, so "klucza" and "domu" can serve as bases where "klucz" and
  // "dom" would not.
  EXPECT_EQ(members(kDiminutiveCodesB), (std::vector<int>{92, 182, 183, 184, 185, 197, 198, 199, 201, 202, 203, 204,
                                                          206, 207, 208, 209, 211, 213, 214, 239, 250}));
  // Holds 241, the code of "win", through which "winko" reaches "wino".
  EXPECT_EQ(members(kDiminutiveCodesC), (std::vector<int>{183, 191, 195, 196, 203, 204, 207, 208, 227, 228, 237, 238,
                                                          241, 242, 243, 244}));
}

// The guess as the inner viewer's stage 4 runs it: the references it leaves,
// recoded, or none.
TEST(DiminutiveGuess, RulesAndCodes) {
  // Each expected entry is the form found in the dictionary, the new code and the headword. For
  // "kocik" the ending "ik" goes, "koc" becomes "kot", and its form "kota" is found; the entry
  // keeps "kota" and "kot", while 197 is replaced by 187. An empty list means that the look-up
  // must fail.
  struct Case {
    const char* what;
    std::string word;
    std::vector<Found> found;
  } cases[] = {
      {"\"ek\" dropped: the base's gender 1 gives the row's code", "kotek", {{"kot", 187, "kot"}}},
      {"the stem's \"e\" is dropped before the irregular pairs", "kieszonek", {{"kieszeń", 241, "kieszeń"}}},
      {"\"ku\": the code of gender 1", "kotku", {{"kot", 211, "kot"}}},
      {"an irregular pair wins before any rule; gender 3 of \"kach\"", "piąstkach", {{"pięść", 248, "pięść"}}},
      {"a row without a code for the gender found gives 183", "piąstkowi", {{"pięść", 183, "pięść"}}},
      {"genders 0 and 3 found: the gender-0 code", "gąska", {{"gęś", 209, "gąsior"}, {"gęś", 209, "gęś"}}},
      {"\"ka\": neither C nor gender 3; the base through set A", "kotka", {{"kot", 197, "kot"}}},
      {"\"kami\" alone", "kotkami", {{"kot", 247, "kot"}}},
      {"\"ik\": the genitive of a stem rebuilt by c=t", "kocik", {{"kota", 187, "kot"}}},
      {"\"yk\": the genitive through set B", "kluczyk", {{"klucza", 187, "klucz"}}},
      {"\"yk\" with \"u\"", "domyk", {{"domu", 181, "dom"}}},
      {"\"ku\" allows gender 2", "domku", {{"dom", 231, "dom"}}},
      {"\"ką\" allows only gender 3: \"k\" becomes \"a\"", "rybką", {{"ryba", 224, "ryba"}}},
      {"a rebuilt stem: sz=ch", "brzuszek", {{"brzuch", 187, "brzuch"}}},
      {"\"ko\": a plural form of set C, gender 4", "winko", {{"win", 189, "wino"}}},
      {"a lemma of a gender outside the set is dropped with its reference", "balkiem", {{"bal", 224, "bal"}}},
      {"\"ką\": a base of gender 1 is not allowed", "kotką", {}},
      {"no diminutive ending", "kotem", {}},
      {"an ending but no base", "zzzka", {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets newly loaded dictionaries under its own name, and a new model, so no recoded
    // references carry over from the case before.
    ViewerDictionaries dictionaries("diminutive" + std::to_string(n++), DiminutiveFiles(), kProgramTranslator);
    TextPane pane;
    DictionaryViewerModel model(ViewerRole::Inner, pane);
    ASSERT_TRUE(model.SetPair(kPolishEnglish));
    const bool result = model.FindHeadword(Utf8ToEngine(c.word), false);
    EXPECT_EQ(result, !c.found.empty());
    if (c.found.empty()) {
      // Stage 5 alone is what a look-up without any result records.
      EXPECT_EQ(model.LastLookUp.Stages, std::vector<int>{5});
      continue;
    }
    // Checking the stage proves that the guess gave the result and not an earlier, ordinary
    // look-up.
    EXPECT_EQ(model.LastLookUp.Stages, std::vector<int>{4});
    std::vector<Found> found = viewer_testing::ReferencesOf(model.LastLookUp.References);
    // The order of the references is not under test; sorting by headword lets the expected lists
    // be written in one fixed order, "gąsior" before "gęś".
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.lemma < b.lemma; });
    EXPECT_EQ(found, c.found);
  }
}

// The base entry of a guessed diminutive is not written after its
// description; the typed word heads the pane.
TEST(DiminutiveGuess, PaneWithoutTheBaseEntry) {
  ViewerDictionaries dictionaries("diminutive-pane", DiminutiveFiles(), kProgramTranslator);
  TextPane pane;
  DictionaryViewerModel model(ViewerRole::Inner, pane);
  ASSERT_TRUE(model.SetPair(kPolishEnglish));
  ASSERT_TRUE(model.FindHeadword(Utf8ToEngine("kotek"), false));
  const std::vector<std::string> lines = pane.Lines();
  // Stops here on an empty pane, because taking the first of no lines is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "kotek");
  // "cat" is the meaning in the entry of "kot", so finding it anywhere would show that the base
  // entry had been written.
  for (const auto& line : lines) EXPECT_EQ(line.find("cat"), std::string::npos) << line;
}

// The guesser alone: Polish only, and option 23 marks its success.
TEST(DiminutiveGuess, PolishOnlyAndMarked) {
  ViewerDictionaries dictionaries("diminutive-direct", DiminutiveFiles(), kProgramTranslator);
  TPodZestawSlownikow& subset = viewer_testing::LoadedSubset(kLangPolish, kLangEnglish);
  // Must stop the test, since the pointer is dereferenced next.
  ASSERT_NE(subset.References, nullptr);
  TTransSlownikOdwolan& references = *subset.References;
  DiminutiveGuesser guesser(references, subset.Main.get());

  TZnajdzOpcje options;
  InitSearchOptions(kLangPolish, Utf8ToEngine("kotek"), false, options);
  EXPECT_TRUE(guesser.GuessPolishDiminutive(options));
  EXPECT_TRUE(options.Options.Has(23));

  GenderSet found = 0;
  // "kot" has a form with code 181, which is in set A, so only the empty set of allowed genders
  // can make this fail.
  EXPECT_FALSE(guesser.CheckDiminutiveBase("kot", kDiminutiveCodesA, 0, found));
  EXPECT_TRUE(guesser.CheckDiminutiveBase("kot", kDiminutiveCodesA, kAllGenders, found));
  // The gender found is reported back through the last argument: "kot" is marked #1, hence gender
  // 1.
  EXPECT_EQ(found, Genders({1}));

  // The same word that succeeded above is tried again with both the dictionary and the options set
  // to English, so the language alone accounts for the refusal.
  references.Language = kLangEnglish;
  TZnajdzOpcje english;
  InitSearchOptions(kLangEnglish, "kotek", false, english);
  EXPECT_FALSE(guesser.GuessPolishDiminutive(english));
  EXPECT_FALSE(english.Options.Has(23));
  // The references belong to the loaded subset and not to this test, so their language is put
  // back.
  references.Language = kLangPolish;
}

}  // namespace
}  // namespace vrk
