// The words derived from nouns: the rule-list counts and, per derivation,
// a table of nouns whose derived word is the usual Polish one.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_noun_module.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

#include "engine/inflection/derived_noun_lists.inc"

using testing::ItemCount;
using testing::TestOwner;

// Every variant of a slot, separated by " / ".
std::string Variants(const TBaseModulOdmiany& m, int slot) {
  std::string out;
  // Variants are numbered from 1 and kMaxVariants itself is a valid number, so the loop runs
  // through it; stopping one short would hide an unexpected last variant from the comparison.
  for (int w = 1; w <= kMaxVariants; ++w) {
    // An empty variant is skipped instead of ending the loop, so a form stored after a gap still
    // reaches the result.
    if (m.GetForm(slot, 0, w).empty()) continue;
    // The separator goes in only once something has been written, so a single form stays bare:
    // "piecyk" for piec, but "domek / domik" for dom.
    if (!out.empty()) out += " / ";
    // Forms are held in the engine's own encoding, while the expected words in this source are
    // UTF-8; without the conversion, words with Polish letters such as "nóżka" could not be
    // compared.
    out += EngineToUtf8(m.GetForm(slot, 0, w));
  }
  // A slot without forms gives an empty string, which is how the table below writes "no derived
  // word".
  return out;
}

// Each rule list is one string that ItemCount splits into items, so a lost or doubled separator
// would still compile and merely change what the rules match. The fixed counts catch that; whoever
// adds or removes an item must change the number here too.
TEST(DerivedNounLists, HaveTheirCounts) {
  // The name is kept beside the list because the list itself is only text; it is what identifies
  // the row in a failure message.
  struct Case {
    const char* name;
    std::string_view list;
    int count;
  } cases[] = {
      {"kOwyStripEndings", kOwyStripEndings, 6},
      {"kOwyKeys", kOwyKeys, 5},
      {"kOwySkiRules", kOwySkiRules, 7},
      {"kOwyDzkiRules", kOwyDzkiRules, 5},
      {"kOwyCkiRules", kOwyCkiRules, 5},
      {"kOwyOtherSkiRules", kOwyOtherSkiRules, 7},
      {"kOwyKeys2", kOwyKeys2, 6},
      {"kOwyMasculineRules", kOwyMasculineRules, 3},
      {"kOwyMasculineRules2", kOwyMasculineRules2, 3},
      {"kOwyAgentRules", kOwyAgentRules, 5},
      {"kOwyAgentRules2", kOwyAgentRules2, 4},
      {"kOwyCjaRules", kOwyCjaRules, 4},
      {"kOwyTiaRules", kOwyTiaRules, 5},
      {"kOwyGiaRules", kOwyGiaRules, 3},
      {"kOwyGiaRules2", kOwyGiaRules2, 3},
      {"kOwyFiaEndings", kOwyFiaEndings, 3},
      {"kOwyIkaRules", kOwyIkaRules, 3},
      {"kOwyGenitiveRules", kOwyGenitiveRules, 10},
      {"kSkiStripEndings", kSkiStripEndings, 8},
      {"kSkiRules1", kSkiRules1, 5},
      {"kSkiRules2", kSkiRules2, 4},
      {"kSkiRules3", kSkiRules3, 7},
      {"kSkiRules4", kSkiRules4, 6},
      {"kAninStripEndings", kAninStripEndings, 8},
      {"kAninEcRules", kAninEcRules, 5},
      {"kAninEcRules2", kAninEcRules2, 5},
      {"kAninVelarRules", kAninVelarRules, 4},
      {"kAninPlainEndings", kAninPlainEndings, 6},
      {"kAninHardRules", kAninHardRules, 8},
      {"kAninSoftRules", kAninSoftRules, 4},
      {"kZdrobKeys", kZdrobKeys, 3},
      {"kZdrobEcRules", kZdrobEcRules, 4},
      {"kZdrobEcRules2", kZdrobEcRules2, 3},
      {"kZdrobVelarRules", kZdrobVelarRules, 5},
      {"kZdrobSoftRules", kZdrobSoftRules, 4},
      {"kZdrobSoftRules2", kZdrobSoftRules2, 4},
      {"kZdrobHardRules", kZdrobHardRules, 7},
      {"kZdrobHardRules2", kZdrobHardRules2, 6},
      {"kZdrobSzEndings", kZdrobSzEndings, 4},
      {"kZdrobLabialEndings", kZdrobLabialEndings, 11},
      {"kZdrobFeminineRules", kZdrobFeminineRules, 6},
      {"kZdrobFeminineGenPlRules", kZdrobFeminineGenPlRules, 6},
      {"kZdrobFeminineIRules", kZdrobFeminineIRules, 5},
      {"kZdrobNeuterRules", kZdrobNeuterRules, 5},
      {"kZdrobNeuterGenPlRules", kZdrobNeuterGenPlRules, 5},
      {"kFeminRules", kFeminRules, 14},
  };
  // A non-fatal check, so one wrong count does not hide the others in the same run.
  for (const Case& c : cases) EXPECT_EQ(ItemCount(c.list), c.count) << c.name;
}

// Each row prepares the paradigm of one noun and reads one derived slot from it. The same noun may
// appear in several rows with different slots, as Kraków does for the two adjectives and the
// inhabitant name, and is then prepared again each time.
TEST(DerivedNouns, DerivedWords) {
  // The code is written without the asterisk that precedes it in a dictionary entry. The words
  // field must be exactly what Variants returns, so the order of variants counts: "kocik / kotek"
  // would fail for kot. An empty string means the noun must have no such word.
  struct Case {
    const char* lemma;
    const char* code;
    int slot;
    const char* words;
  } cases[] = {
      // the relational adjective: -ski/-cki of personal nouns and names first
      {"nauczyciel", "0", noun::kOwy, "nauczycielski"},
      {"student", "0", noun::kOwy, "studencki"},
      {"Kraków", "1", noun::kOwy, "Krakowski"},
      {"rok", "1", noun::kOwy, "letni"},
      {"lekcja", "2", noun::kOwy, "lekcyjny"},
      {"historia", "2", noun::kOwy, "historyczny / historyjny"},
      {"biologia", "2", noun::kOwy, "biologiczny / biologijny"},
      // the second adjective of lemmas in -hia and -mia
      {"chemia", "2", noun::kOwy, "chemijny / chemiczny"},
      {"hierarchia", "2", noun::kOwy, "hierarchijny / hierarchiczny"},
      {"szyja", "2", noun::kOwy, "szyjowy"},
      {"dom", "1", noun::kOwy, "domowy"},
      {"stół", "18", noun::kOwy, "stołowy"},
      {"radio", "3", noun::kOwy, "radiowy"},
      // the adjective in -ski
      {"Białystok", "1", noun::kSki, "Białostocki"},
      {"Kraków", "1", noun::kSki, "Krakowski"},
      {"Warszawa", "2", noun::kSki, "Warszawski"},
      {"Poznań", "1", noun::kSki, "Poznański"},
      {"ludzie", "403", noun::kSki, "ludzki"},
      // the inhabitant name
      {"Kraków", "1", noun::kAnin, "Krakowianin"},
      {"Gdańsk", "1", noun::kAnin, "Gdańszczanin"},
      {"Warszawa", "2", noun::kAnin, "Warszawianin"},
      {"Poznań", "1", noun::kAnin, "Poznanianin"},
      {"Paryż", "1", noun::kAnin, "Paryżanin"},
      {"Rzym", "1", noun::kAnin, "Rzymianin"},
      // diminutives of masculines: from the oblique stem, and from the lemma
      // too when the stem loses its e
      {"dom", "1", noun::kZdrob, "domek / domik"},
      {"kot", "10", noun::kZdrob, "kotek / kocik"},
      {"stół", "18", noun::kZdrob, "stołek / stolik"},
      {"student", "0", noun::kZdrob, "studentek / studencik"},
      {"piec", "1", noun::kZdrob, "piecyk"},
      {"pies", "107", noun::kZdrob, "psek / psik / piesek / piesik"},
      {"domek", "1", noun::kZdrob, "domeczek"},
      // feminines
      {"kobieta", "2", noun::kZdrob, "kobietka"},
      {"matka", "2", noun::kZdrob, "mateczka"},
      {"noga", "2", noun::kZdrob, "nóżka"},
      {"ręka", "2", noun::kZdrob, "rączka"},
      {"głowa", "2", noun::kZdrob, "główka"},
      {"historia", "2", noun::kZdrob, "historyjka"},
      // neuters
      {"okno", "3", noun::kZdrob, "okienko"},
      {"jabłko", "3", noun::kZdrob, "jabłeczko"},
      {"słowo", "3", noun::kZdrob, "słówko"},
      {"drzewo", "3", noun::kZdrob, "drzewko"},
      {"radio", "3", noun::kZdrob, "radyjko"},
      {"mieszkanie", "3", noun::kZdrob, "mieszkańko / mieszkanko"},
      // feminine counterparts of personal and animate nouns only
      {"nauczyciel", "0", noun::kFemin, "nauczycielka"},
      {"student", "0", noun::kFemin, "studentka"},
      {"lekarz", "0", noun::kFemin, "lekarka"},
      {"Amerykanin", "0", noun::kFemin, "Amerykanka"},
      {"kot", "10", noun::kFemin, "kotka"},
      {"pan", "0", noun::kFemin, "pani / panka"},
      {"dom", "1", noun::kFemin, ""},
      // plural-only nouns have no diminutive and no feminine counterpart
      {"okulary", "4", noun::kZdrob, ""},
      {"Niemcy", "40", noun::kFemin, ""},
  };
  // Declared before the module that receives its address, so it is destroyed after it.
  TestOwner owner;
  // One module serves the whole table, so the rows also check that Prepare drops the forms of the
  // previous noun: after pan has given "pani / panka", dom must give an empty feminine slot.
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  for (const Case& c : cases) {
    // The checks below don't name the noun, so the trace adds it to their messages, for instance
    // "dom *1 slot" followed by the slot number.
    SCOPED_TRACE(std::string(c.lemma) + " *" + c.code + " slot " + std::to_string(c.slot));
    const std::string lemma = Utf8ToEngine(c.lemma);
    // Fatal on purpose: after a failed Prepare the forms read below would say nothing about this
    // row. It ends the whole test, so later rows are not tried.
    ASSERT_TRUE(nouns.Prepare(lemma, c.code, lemma, "", ""));
    // Compares all variants at once, so an extra form fails the row just as a missing one does.
    EXPECT_EQ(Variants(nouns, c.slot), c.words);
    // Derived words exist when set and are never required for the export.
    EXPECT_EQ(nouns.ExistingSlots[0].Contains(c.slot), *c.words != '\0');
    EXPECT_FALSE(nouns.RequiredSlots[0].Contains(c.slot));
  }
}

// A noun asked for as a modifier gives its -owy adjective in agreement.
TEST(DerivedNouns, ModifierFormUsesTheRelationalAdjective) {
  // The same result string is passed to both calls, so the second check also shows that
  // InflectNoun replaces the old content: appending would give "domowychlekcyjnemu".
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  std::string result;
  // The 2 asks for the plural, and "domowych" is the plural of "domowy", the -owy adjective that
  // the table above expects for dom with code 1.
  nouns.InflectNoun("dom", "1", 6, 2, true, 3, result);
  EXPECT_EQ(result, "domowych");
  // The ending follows the noun being modified and not the gender of the lemma: lekcja is
  // feminine, yet "lekcyjnemu" is the masculine or neuter dative singular. A feminine noun would
  // need "lekcyjnej".
  nouns.InflectNoun("lekcja", "2", 3, 1, true, 4, result);
  EXPECT_EQ(result, "lekcyjnemu");
}

}  // namespace
}  // namespace vrk
