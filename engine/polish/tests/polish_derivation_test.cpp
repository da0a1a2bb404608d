// Lemma recovery by derivation on small fixture dictionaries: the tables as
// written, every irregular comparative and diminutive resolved against a
// main dictionary that holds the bases, the ending rules, the adverbs, the
// diminutive and plural-stem probes through the references.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/polish/polish_context_tables.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::ProfilesGuard;
using testing_support::Ref;
namespace pc = polish_context;

// The pairs of a comparative=positive list.
std::vector<std::pair<std::string, std::string>> Pairs(std::string_view list) {
  // Works through "a=b,c=d" like this: the first comma is at 3, giving "a=b", and start becomes 4.
  // No further comma is found, so end is clamped to the size 7, giving "c=d", and start becomes 8,
  // which ends the loop. An empty list gives no pairs.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string_view pair = list.substr(start, end - start);
    // Every pair needs its "=". Without one, find returns npos, and npos + 1 wraps to 0, so both
    // halves would hold the whole text.
    const std::size_t eq = pair.find('=');
    pairs.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
    start = end + 1;
  }
  return pairs;
}

using StringPair = std::pair<std::string, std::string>;
// Copies both views into strings so that the result has the type of the elements of Pairs and can
// be compared with them directly.
StringPair Pair(std::string_view a, std::string_view b) { return {std::string(a), std::string(b)}; }

// "headword code degree" of a word after the pass.
std::string Result(const TWypSlowoPl& w) {
  // A dash stands for "nothing recovered", since a word without meanings has no headword to read.
  // Where a pass sets no degree, the last number stays -1, as the diminutive and plural tables
  // below expect.
  if (w.Meanings.Count() == 0) return "-";
  return EngineToUtf8(w.Meanings.GetItem(0).Headword) + " " + std::to_string(w.GrammarCode) + " " +
         std::to_string(w.Degree);
}

TEST(PolishDerivation, TheTablesAsWritten) {
  // The sizes are asserted, not just expected, so the test stops before front(), back() or an
  // index reads a table that has become too short. Adding a row to a table means changing its
  // number here.
  ASSERT_EQ(pc::kComparativeEndings.size(), 11u);
  EXPECT_EQ(pc::kComparativeEndings.front().Ending, "szy");
  EXPECT_EQ(pc::kComparativeEndings.front().Code, 109);
  EXPECT_EQ(pc::kComparativeEndings.back().Ending, "szymi");
  EXPECT_EQ(pc::kComparativeEndings.back().Code, 140);
  const auto irregulars = Pairs(pc::ComparativeIrregulars);
  ASSERT_EQ(irregulars.size(), 71u);
  EXPECT_EQ(irregulars.front(), Pair("głośniejszy"_w, "głośny"_w));
  EXPECT_EQ(irregulars.back(), Pair("poważniejszy"_w, "poważny"_w));
  ASSERT_EQ(pc::ComparativeEndingRules.size(), 19u);
  EXPECT_EQ(pc::ComparativeEndingRules.front().From, "śniejszy"_w);
  EXPECT_EQ(pc::ComparativeEndingRules.front().To, "sny");
  EXPECT_EQ(pc::ComparativeEndingRules.back().From, "szy");
  EXPECT_EQ(pc::ComparativeEndingRules.back().To, "y");
  const auto adverbs = Pairs(pc::ComparativeAdverbRules);
  ASSERT_EQ(adverbs.size(), 36u);
  EXPECT_EQ(adverbs.front(), Pair("krócej"_w, "krótko"_w));
  EXPECT_EQ(adverbs.back(), Pair("ej", "e"));
  ASSERT_EQ(pc::DiminutiveIrregulars.size(), 30u);
  EXPECT_EQ(pc::DiminutiveIrregulars.front().Diminutive, "kamyk");
  EXPECT_EQ(pc::DiminutiveIrregulars.front().Base, "kamień"_w);
  EXPECT_EQ(pc::DiminutiveIrregulars.back().Diminutive, "duszyczka");
  EXPECT_EQ(pc::DiminutiveIrregulars.back().Base, "dusza");
  // Each ending carries five codes, and the base's gender picks one. The 187 expected for "kamyk"
  // further down is the second code of the "k" row, and the 189 for "słonko" is the fifth code of
  // the "ko" row.
  ASSERT_EQ(pc::kDiminutiveEndings.size(), 14u);
  EXPECT_EQ(pc::kDiminutiveEndings.front().Ending, "k");
  EXPECT_EQ(pc::kDiminutiveEndings.front().Codes, (std::array<int, 5>{181, 187, 181, 241, 241}));
  EXPECT_EQ(pc::kDiminutiveEndings[2].Codes, (std::array<int, 5>{231, 211, 231, 0, 218}));
  EXPECT_EQ(pc::kDiminutiveEndings.back().Ending, "ko");
  EXPECT_EQ(pc::kDiminutiveEndings.back().Codes, (std::array<int, 5>{181, 181, 181, 235, 189}));
  // The ranges include both ends, so {91, 91} is the single code 91. Code 186 lies between the
  // last two ranges and is left out on purpose of the set being compared.
  EXPECT_EQ(pc::kBaseCodesN1, CodesOf({{91, 91}, {181, 185}, {187, 196}}));
  EXPECT_TRUE(HasCode(pc::kBaseCodesN2, 250) && HasCode(pc::kBaseCodesN2, 92) && !HasCode(pc::kBaseCodesN2, 200));
  EXPECT_TRUE(HasCode(pc::kBaseCodesN3, 244) && HasCode(pc::kBaseCodesN3, 183) && !HasCode(pc::kBaseCodesN3, 240));
}

// Every listed comparative reaches its positive, the first pair of a
// comparative listed twice; "większy" therefore reads as "duży".
TEST(PolishDerivation, EveryIrregularComparativeReachesItsPositive) {
  ProfilesGuard profiles;
  const auto irregulars = Pairs(pc::ComparativeIrregulars);
  std::vector<std::string> lines;
  std::set<std::string> positives;
  // Several comparatives can share a positive. The set lets each positive into the dictionary
  // once, so a look-up does not meet the same headword twice.
  for (const auto& [comparative, positive] : irregulars)
    if (positives.insert(positive).second) lines.push_back(EngineToUtf8(positive) + "_#5 x *4");
  PolishTestDictionaries d;
  d.Main(lines);
  std::set<std::string> seen;
  for (const auto& [comparative, positive] : irregulars) {
    // Only the first pair of a repeated comparative is checked, because the pass takes the first
    // one; a later pair would expect a different positive and fail.
    if (!seen.insert(comparative).second) continue;
    SCOPED_TRACE(EngineToUtf8(comparative));
    PolishUtterance u(EngineToUtf8(comparative), {.Dictionaries = &d.Subset});
    u->RecoverComparatives();
    // The listed comparatives are all in the form ending in "szy", hence code 109, the code of
    // that ending in kComparativeEndings, and degree 1.
    EXPECT_EQ(Result(u.Word(0)), EngineToUtf8(positive) + " 109 1");
    EXPECT_EQ(u.Word(0).Text, comparative);
  }
  PolishUtterance u("większy", {.Dictionaries = &d.Subset});
  u->RecoverComparatives();
  EXPECT_EQ(Result(u.Word(0)), "duży 109 1");
}

TEST(PolishDerivation, ComparativesByTheirEndings) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  // "gruby" is missing from this list, which is what makes the "grubszy" row fail: a rule may
  // build a candidate, but it counts only if the dictionary has it.
  d.Main({"ładny_#5 nice *4", "jasny_#5 bright *4", "łatwy_#5 easy *4", "mądry_#5 wise *4", "miły_#5 kind *4",
          "ciepły_#5 warm *4", "tępy_#5 blunt *4", "dobry_#5 good *4", "nowy_#5 new *4"});
  struct Case {
    const char* word;
    const char* result;
  };
  // The ending gives the form code, and the word is then treated as its "szy" form. "jaśniejszy"
  // matches "śniejszy" to "sny" and becomes "jasny". "najnowszymi" loses "naj", which sets degree
  // 2; "szymi" gives code 140, and "nowszy" becomes "nowy". "najlepsza" goes through the irregular
  // list, from "lepszy" to "dobry", and keeps 121 from its own ending.
  const Case cases[] = {
      {"ładniejszy", "ładny 109 1"}, {"jaśniejszy", "jasny 109 1"}, {"łatwiejsza", "łatwy 121 1"},
      {"mądrzejsze", "mądry 130 1"}, {"milszego", "miły 111 1"},    {"cieplejszej", "ciepły 122 1"},
      // Each rule the candidate has is tried: "pszy" to "pi", then "szy" to "y".
      {"tępszym", "tępy 113 1"},
      // Superlatives: degree 2, the form code of the ending.
      {"najlepsza", "dobry 121 2"}, {"najnowszymi", "nowy 140 2"},
      // Not a comparative of a listed word: as it was.
      {"grubszy", "-"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.word, {.Dictionaries = &d.Subset});
    u->RecoverComparatives();
    EXPECT_EQ(Result(u.Word(0)), c.result) << c.word;
    // The text must stay as typed on success as well as on failure; the pass may change only the
    // meanings, the code and the degree.
    EXPECT_EQ(EngineToUtf8(u.Word(0).Text), c.word);
  }
  // A word the look-up knows, or kept verbatim, is left alone.
  PolishUtterance kept("ładniejszy#83", {.Dictionaries = &d.Subset});
  kept->RecoverComparatives();
  EXPECT_EQ(kept.Word(0).Meanings.Count(), 0);
}

TEST(PolishDerivation, ComparativeAdverbs) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  // "zdrowie" is listed as a noun on purpose. The rule "ej" to "e" finds it first for "zdrowiej",
  // and the pass has to reject it by its class and go on to "zdrowo".
  d.Main({"dobrze_#6 well *5", "szybko_#6 fast *5", "ładnie_#6 nicely *5", "zdrowie_#3 health *1",
          "zdrowo_#6 healthily *5", "smutno_#6 sadly *5", "dobry_#5 good *4"});
  struct Case {
    const char* word;
    const char* result;
  };
  const Case cases[] = {
      {"lepiej", "dobrze 168 1"}, {"najszybciej", "szybko 168 2"}, {"ładniej", "ładnie 168 1"},
      // "zdrowie" is no adverb: "wie" becomes "wo"; "smutnie" is none: "nie" becomes "no".
      {"zdrowiej", "zdrowo 168 1"}, {"smutniej", "smutno 168 1"},
      // "szej" is an adjective's ending.
      {"lepszej", "dobry 122 1"},
      {"gorzej", "-"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.word, {.Dictionaries = &d.Subset});
    // One call covers adjectives and adverbs. "lepiej" comes out with the adverb code 168, while
    // "lepszej" is read as an adjective form and gets 122.
    u->RecoverComparatives();
    EXPECT_EQ(Result(u.Word(0)), c.result) << c.word;
  }
}

TEST(PolishDerivation, AdverbsOfAdjectivesAndParticiples) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"szybki_#5 fast *4", "ładny_#5 nice *4", "kusić_#8 tempt *8"});
  // "kusząco" without its final "o" is "kusząc", and this reference leads from there to the verb
  // "kusić". The main dictionary alone has no such form.
  d.References({Ref("kusząc"_w, 51, "kusić")});
  for (const char* word : {"szybko", "ładnie"}) {
    PolishUtterance u(word, {.Dictionaries = &d.Subset});
    u->RecoverAdverbs();
    const TWypSlowoPl& w = u.Word(0);
    EXPECT_EQ(w.GrammarCode, 168) << word;
    EXPECT_EQ(w.WordClass, word_class::Adverb) << word;
    // The word acts as an adverb, but its entry is an adjective's, so the two class fields differ.
    // Option 28 marks this origin, and option 29 below marks an adverb made from a participle.
    EXPECT_EQ(w.ForcedWordClass, word_class::Adjective) << word;
    EXPECT_TRUE(w.HasOption(28)) << word;
    EXPECT_EQ(EngineToUtf8(w.Text), word);
  }
  PolishUtterance u("kusząco", {.Dictionaries = &d.Subset});
  u->RecoverAdverbs();
  EXPECT_EQ(u.Word(0).GrammarCode, 168);
  EXPECT_TRUE(u.Word(0).HasOption(29));
  // The headword is the verb, although the word itself now has the adverb code 168.
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).Headword, "kusić"_w);
  EXPECT_EQ(u.Word(0).Text, "kusząco"_w);
  // Nothing found: the word is as it was.
  PolishUtterance none("grubo", {.Dictionaries = &d.Subset});
  none->RecoverAdverbs();
  EXPECT_EQ(none.Word(0).Meanings.Count(), 0);
  EXPECT_EQ(none.Word(0).Text, "grubo");
}

// The bases of the irregular diminutives, with the gender codes of their entries.
struct DiminutiveBase {
  // The code is kept as text because it is pasted straight into a dictionary line: "kamień" with
  // "11" becomes "kamień_#11 x *1".
  const char* base;
  const char* code;
};
// Every base named in DiminutiveIrregulars has to be here, or the loop below finds no meaning for
// its diminutive and fails. A new pair with a new base needs a row in this list too.
constexpr DiminutiveBase kBases[] = {
    {"kamień", "11"}, {"promień", "11"}, {"strumień", "11"}, {"rzemień", "11"}, {"pieśń", "2"}, {"test", "11"},
    {"słońce", "3"}, {"paznokieć", "11"}, {"pięść", "2"}, {"liść", "11"}, {"gęś", "2"}, {"wieś", "2"},
    {"grzebień", "11"}, {"miasto", "3"}, {"jabłoń", "2"}, {"kieszeń", "2"}, {"pieniądz", "11"}, {"pieniądze", "11"},
    {"źdźbło", "3"}, {"koniec", "11"}, {"serce", "3"}, {"jabłko", "3"}, {"łabędź", "10"}, {"róża", "2"},
    {"siostra", "2"}, {"ojciec", "0"}, {"warga", "2"}, {"dusza", "2"}};

TEST(PolishDerivation, EveryIrregularDiminutiveReachesItsBase) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  std::vector<std::string> main, references;
  for (const DiminutiveBase& b : kBases) {
    main.push_back(std::string(b.base) + "_#" + b.code + " x *1");
    // Each base is listed in the references as a form of itself with code 181, next to its line in
    // the main dictionary.
    references.push_back(Ref(b.base, 181, b.base));
  }
  d.Main(main);
  d.References(references);
  for (const pc::DiminutivePair& pair : pc::DiminutiveIrregulars) {
    SCOPED_TRACE(EngineToUtf8(pair.Diminutive));
    PolishUtterance u(EngineToUtf8(pair.Diminutive), {.Dictionaries = &d.Subset});
    u->RecoverDiminutives();
    // An assertion, because the next line reads the first meaning and there would be none to read.
    ASSERT_GT(u.Word(0).Meanings.Count(), 0);
    // "pieniążki" is "pieniążek" with the ending "ki", the pair before it.
    const std::string_view base = pair.Diminutive == "pieniążki"_w ? "pieniądz"_w : pair.Base;
    EXPECT_EQ(u.Word(0).Meanings.GetItem(0).Headword, base);
    // Option 23 marks a word recovered as a diminutive, and the text keeps the diminutive form.
    EXPECT_TRUE(u.Word(0).HasOption(23));
    EXPECT_EQ(u.Word(0).Text, pair.Diminutive);
  }
  // The form code is the ending's for the base's gender.
  const std::pair<const char*, int> codes[] = {{"kamyk", 187}, {"piosenka", 181}, {"słonko", 189}, {"listka", 197}};
  for (const auto& [word, code] : codes) {
    PolishUtterance u(word, {.Dictionaries = &d.Subset});
    u->RecoverDiminutives();
    EXPECT_EQ(u.Word(0).GrammarCode, code) << word;
    // The code has to be written to the word and to its meaning's entry alike, or later readers of
    // the two would disagree.
    EXPECT_EQ(u.Word(0).Meanings.GetItem(0).GrammarCode, code) << word;
  }
  // Capitals are left to the other passes; a sentence capital is not.
  PolishUtterance capitals("KAMYK", {.Dictionaries = &d.Subset});
  capitals->RecoverDiminutives();
  EXPECT_EQ(capitals.Word(0).Meanings.Count(), 0);
  // With cap=1 the capital counts as that of a sentence start, so "Kamyk" is recovered like
  // "kamyk". The all-capital "KAMYK" above is left without meanings.
  PolishUtterance initial("Kamyk&cap=1", {.Dictionaries = &d.Subset});
  initial->RecoverDiminutives();
  EXPECT_EQ(Result(initial.Word(0)), "kamień 187 -1");
}

TEST(PolishDerivation, RegularDiminutivesThroughTheFormsOfTheirBases) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"kot_#10 cat *1", "dom_#11 house *1", "stół_#11 table *1", "kosz_#11 basket *1", "książka_#2 book *1"});
  // These are the forms the stems are turned into. "stolik" gives "stol", then "stoł", and with
  // "u" the form "stołu". "koszyk" gives "kosz" and with "a" the form "kosza". "książeczka" gives
  // "książecz", and "cz" to "k" makes "książek". Removing a reference breaks the row that leads to
  // it.
  d.References({Ref("kot", 181, "kot"), Ref("dom", 181, "dom"), Ref("stołu"_w, 211, "stół"_w),
                Ref("kosza", 209, "kosz"), Ref("książek"_w, 241, "książka"_w)});
  struct Case {
    const char* word;
    const char* result;
  };
  const Case cases[] = {
      {"kotek", "kot 181 -1"},        {"domek", "dom 187 -1"},       {"kotka", "kot 209 -1"},
      // "ik": the stem under its rules ("l" to "ł") and "ik=u".
      {"stolik", "stół 187 -1"},
      // "yk": "yk=a".
      {"koszyk", "kosz 187 -1"},
      // "cz" to "k" before the suffix: the genitive plural of a feminine.
      {"książeczka", "książka 181 -1"},
      {"psiak", "-"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.word, {.Dictionaries = &d.Subset});
    u->RecoverDiminutives();
    EXPECT_EQ(Result(u.Word(0)), c.result) << c.word;
  }
}

TEST(PolishDerivation, PluralStems) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"profesor_#0 professor *1", "Polak_#0 Pole *1", "lekarz_#0 doctor *1", "szpieg_#10 spy *1",
          "ptak_#10 bird *1", "szafka_#2 cupboard *1"});
  // The stem is confirmed through its form in "a" with code 209. "profesorowie" leads to
  // "profesora", "Polacy" to "Polaka" with "c" turned back to "k", and "szpiedzy" to "szpiega"
  // with "dz" turned back to "g". Each recovered word then gets code 240.
  d.References({Ref("profesora", 209, "profesor"), Ref("Polaka", 209, "Polak"), Ref("lekarza", 209, "lekarz"),
                Ref("szpiega", 209, "szpieg"), Ref("ptaka", 209, "ptak"), Ref("szafkii", 239, "szafka")});
  struct Case {
    const char* word;
    const char* result;
  };
  const Case cases[] = {
      {"profesorowie", "profesor 240 -1"}, {"Polacy&cap=1", "Polak 240 -1"}, {"lekarze", "lekarz 240 -1"},
      {"szpiedzy", "szpieg 240 -1"},       {"ptaki", "ptak 240 -1"},
      // The text with an "i" more is a plural of its own (the rule as it reads).
      {"szafki", "-"},
      {"PTAKI", "-"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.word, {.Dictionaries = &d.Subset});
    u->RecoverPluralStems();
    EXPECT_EQ(Result(u.Word(0)), c.result) << c.word;
  }
}

TEST(PolishDerivation, ProbeNounBase) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"kot_#10 cat *1", "kota_#2 female cat *1", "koto_#3 koto *1", "kotować_#8 x *8"});
  // One form with four readings, so that each filter has something to drop: two nouns with 209,
  // one noun with 181, and a verb that also has 209.
  d.References({Ref("kota", 209, "kot"), Ref("kota", 181, "kota"), Ref("kota", 209, "koto"),
                Ref("kota", 209, "kotować")});
  // The utterance's own text does not matter here, since the form to look up is passed to the
  // probe as an argument.
  PolishUtterance u("x", {.Dictionaries = &d.Subset});
  // Both objects are filled by the probe and reused for every call below, so each call must
  // replace the earlier results instead of adding to them.
  CharSet found;
  TOdwolania left;
  // Captures by reference, so each call lists what the latest probe left, in the order of the
  // references.
  const auto headwords = [&] {
    std::vector<std::string> out;
    for (int r = 0; r < left.Count(); ++r) out.push_back(left.GetItem(r)->Headword);
    return out;
  };
  // By form code and by the gender of the noun; a verb is no noun.
  EXPECT_TRUE(u->ProbeNounBase(0, "kota", CodesOf({{209, 209}}), CharSet{0, 1, 2, 3, 4}, found, left));
  // Code 209 drops "kota", which has 181, and the noun check drops "kotować". The genders reported
  // are 2 for "kot", entered as #10, and 4 for "koto", entered as #3.
  EXPECT_EQ(headwords(), (std::vector<std::string>{"kot", "koto"}));
  EXPECT_EQ(found, (CharSet{2, 4}));
  // The range 181 to 209 admits all four references by code, so it is gender 3 alone that leaves
  // "kota", entered as #2.
  EXPECT_TRUE(u->ProbeNounBase(0, "kota", CodesOf({{181, 209}}), CharSet{3}, found, left));
  EXPECT_EQ(headwords(), (std::vector<std::string>{"kota"}));
  EXPECT_FALSE(u->ProbeNounBase(0, "kota", CodesOf({{181, 181}}), CharSet{2}, found, left));
  // An empty gender set matches no noun, however wide the code range is. It does not mean "any
  // gender".
  EXPECT_FALSE(u->ProbeNounBase(0, "kota", CodesOf({{181, 250}}), CharSet(), found, left));
  // The earlier calls filled this set, so finding it empty shows that a failed probe clears it.
  EXPECT_TRUE(found.Empty());
}

}  // namespace
}  // namespace vrk
