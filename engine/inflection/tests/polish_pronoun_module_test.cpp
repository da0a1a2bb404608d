/*
 * Checks two modules. The first declines pronouns from a table, taking particles, homonym digits
 * and neighbouring words into account; the second puts a word unchanged, apart from such a digit,
 * into the one slot that its code selects. The tests go from the raw tables to full paradigms
 * through Prepare, to single forms through InflectPronoun, and to exported lines through
 * GenerateAll, which reports into the vectors attached to the owner. Rows of a table share one
 * module, so each call must replace the state of the previous word.
 */
#include "engine/inflection/polish_pronoun_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "paradigm_text.h"
#include "engine/inflection/polish_other_words_module.h"

namespace vrk {
namespace {

#include "engine/inflection/polish_other_word_slots.inc"
#include "engine/inflection/polish_pronoun_table.inc"

using testing::TestOwner;

// Every existing slot as "name=variant1 / variant2 ...", joined with "; ".
std::string Paradigm(const TBaseModulOdmiany& module) {
  return testing::ParadigmText(module, SlotSet::Range(0, 255), "; ");
}

TEST(PolishPronouns, TableCounts) {
  EXPECT_EQ(std::size(kPronounTable), 25u);
  // The list is one string in which '<' opens an entry, so counting that character counts the
  // entries.
  EXPECT_EQ(std::count(kFormLemmas.begin(), kFormLemmas.end(), '<'), 22);
  // Together with the size, the first and last rows pin both ends of the table: a row added before
  // "kto" or after "wszyscy" fails here.
  EXPECT_EQ(kPronounTable[0].Lemma, "kto");
  EXPECT_EQ(kPronounTable[24].Lemma, "wszyscy");
  TestOwner owner;
  TOdmianaPolskiZaimek module(&owner, 4, 0);
  EXPECT_EQ(module.SlotCount, pron::kSlotCount);
  EXPECT_EQ(module.CodeRecords.size(), 40u);
  EXPECT_EQ(module.DefaultCode, 160);
  // One code covers both slots. This suits "oni", whose pgen_zprz and ploc are both "nich".
  EXPECT_EQ(module.CodeRecords.back().Slots[0], (SlotSet{pron::pgen_zprz, pron::ploc}));
  EXPECT_EQ(module.CodeRecords.back().Codes[0].Code, 244);
}

// One full paradigm per pronoun class.
TEST(PolishPronouns, Paradigms) {
  struct Case {
    const char* lemma;
    // A particle is not always put back letter for letter: "toż" has "tegoż" after a vowel but
    // "tymże" after a consonant. The expected forms are therefore written out in full.
    const char* paradigm;
    // A pronoun has one number of its own. Rows with 2 use the slots whose names begin with p,
    // rows with 1 the others, and no row mixes the two groups.
    int number;
  } cases[] = {
      // personal
      {"ja", "nom=ja; gen=mnie; dat=mi / mnie; dat_zprz=mnie; acc=mnie / mię; ins=mną; loc=mnie", 1},
      {"ty", "nom=ty; gen=ciebie; dat=tobie / ci; acc=ciebie / cię; ins=tobą; loc=tobie", 1},
      {"on",
       "nom=on; gen=go / jego; gen_zprz=niego; dat=mu / jemu; dat_zprz=niemu; acc=go / jego; acc_zprz=niego; "
       "ins=nim; loc=nim",
       1},
      {"ona", "nom=ona; gen=jej; gen_zprz=niej; dat=jej; dat_zprz=niej; acc=ją; acc_zprz=nią; ins=nią; loc=niej", 1},
      {"ono",
       "nom=ono; gen=go / jego; gen_zprz=niego; dat=mu / jemu; dat_zprz=niemu; acc=je; acc_zprz=nie; ins=nim; "
       "loc=nim",
       1},
      {"my", "pnom=my; pgen=nas; pdat=nam; pacc=nas; pins=nami; ploc=nas", 2},
      {"wy", "pnom=wy; pgen=was; pdat=wam; pacc=was; pins=wami; ploc=was", 2},
      {"oni",
       "pnom=oni; pgen=ich; pgen_zprz=nich; pdat=im; pdat_zprz=nim; pacc=ich; pacc_zprz=nich; pins=nimi; ploc=nich",
       2},
      {"one",
       "pnom=one; pgen=ich; pgen_zprz=nich; pdat=im; pdat_zprz=nim; pacc=je; pacc_zprz=nie; pins=nimi; ploc=nich",
       2},
      // reflexive: no nominative
      {"się", "gen=siebie; dat=sobie; acc=się; acc_zprz=siebie; ins=sobą; loc=sobie", 1},
      {"siebie", "gen=siebie; dat=sobie / se; acc=siebie; ins=sobą; loc=sobie / se", 1},
      // interrogative and negative
      {"kto", "nom=kto; gen=kogo; dat=komu; acc=kogo; ins=kim; loc=kim", 1},
      {"co", "nom=co; gen=czego; dat=czemu; acc=co; ins=czym; loc=czym", 1},
      {"któż", "nom=któż; gen=kogóż; dat=komuż; acc=kogóż; ins=kimże; loc=kimże", 1},
      {"cóż", "nom=cóż; gen=czegóż / czegoż; dat=czemuż; acc=cóż; ins=czymże; loc=czymże", 1},
      {"nikt", "nom=nikt; gen=nikogo; dat=nikomu; acc=nikogo; ins=nikim; loc=nikim", 1},
      {"nic", "nom=nic; gen=niczego; dat=niczemu; acc=nic; ins=niczym; loc=niczym", 1},
      // demonstrative and collective
      {"to", "nom=to; gen=tego; dat=temu; acc=to; ins=tym; loc=tym", 1},
      {"wszystko", "nom=wszystko; gen=wszystkiego; dat=wszystkiemu; acc=wszystko; ins=wszystkim; loc=wszystkim", 1},
      {"ci", "pnom=ci; pgen=tych; pdat=tym; pacc=tych; pins=tymi; ploc=tych", 2},
      {"tamci", "pnom=tamci; pgen=tamtych; pdat=tamtym; pacc=tamtych; pins=tamtymi; ploc=tamtych", 2},
      {"wszyscy", "pnom=wszyscy; pgen=wszystkich; pdat=wszystkim; pacc=wszystkich; pins=wszystkimi; ploc=wszystkich",
       2},
      // forms entered as lemmas: only their own slots exist
      {"ich", "pgen=ich; pacc=ich", 2},
      {"im", "pdat=im", 2},
      {"je", "acc=je", 1},
      // particles, taken off for the look-up and put back on every form
      {"ktoś", "nom=ktoś; gen=kogoś; dat=komuś; acc=kogoś; ins=kimś; loc=kimś", 1},
      {"cokolwiek",
       "nom=cokolwiek; gen=czegokolwiek; dat=czemukolwiek; acc=cokolwiek; ins=czymkolwiek; loc=czymkolwiek", 1},
      {"toż", "nom=toż; gen=tegoż; dat=temuż; acc=toż; ins=tymże; loc=tymże", 1},
      {"ktośkolwiek", "nom=ktośkolwiek; gen=kogośkolwiek; dat=komuśkolwiek; acc=kogośkolwiek; ins=kimśkolwiek; "
                      "loc=kimśkolwiek", 1},
      // homonym digits are dropped
      {"kto2", "nom=kto; gen=kogo; dat=komu; acc=kogo; ins=kim; loc=kim", 1},
      // not in the table: the lemma as written
      {"ów", "zaimek=ów", 1},
      {"tenże", "zaimek=tenże", 1},
  };
  TestOwner owner;
  TOdmianaPolskiZaimek module(&owner, 4, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lemma);
    const std::string lemma = Utf8ToEngine(c.lemma);
    // Success does not mean that the pronoun was found in the table: "ów" is prepared too, with
    // its lemma in the single slot zaimek.
    ASSERT_TRUE(module.Prepare(lemma, "4", lemma, "", ""));
    EXPECT_EQ(Paradigm(module), c.paradigm);
    EXPECT_EQ(module.RequiredSlots[0], module.ExistingSlots[0]);
    EXPECT_EQ(module.PronounNumber, c.number);
  }
}

TEST(PolishPronouns, InflectPronoun) {
  struct Case {
    const char* word;
    int caseNumber;
    // When set, the slot ending in _zprz is used if the pronoun has one, otherwise the plain slot.
    // "ja" in case 3 gives "mnie" from dat_zprz, and without the flag "mi", the first variant of
    // "mi / mnie". In case 5 it has no such slot, so "mną" comes out either way.
    bool afterPreposition;
    const char* result;
  } cases[] = {
      {"on", 2, true, "niego"},
      {"on", 2, false, "go"},
      {"on", 4, false, "go"},
      {"on", 3, true, "niemu"},
      {"ona", 4, true, "nią"},
      {"ono", 4, true, "nie"},
      // no form after a preposition: the plain one
      {"ja", 5, true, "mną"},
      {"ja", 3, true, "mnie"},
      {"ja", 3, false, "mi"},
      // the pronoun's own number
      {"oni", 6, false, "nich"},
      {"oni", 2, true, "nich"},
      {"one", 4, true, "nie"},
      {"my", 7, false, "my"},
      // no vocative: the word
      {"ty", 7, false, "ty"},
      {"ktoś", 3, false, "komuś"},
      {"cokolwiek", 2, false, "czegokolwiek"},
      // out-of-range cases count as the nominative
      {"kto", 0, false, "kto"},
      {"kto", 9, false, "kto"},
      // unknown pronouns and empty words: the word
      {"ów", 2, false, "ów"},
      {"", 2, false, ""},
      {"się", 1, false, "się"},
  };
  TestOwner owner;
  TOdmianaPolskiZaimek module(&owner, 4, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.caseNumber));
    std::string result = "stale";
    // No number is passed, since the pronoun brings its own: "oni" in case 6 is looked up in ploc
    // and gives "nich". Where no form is found the word itself must replace the leftover text, as
    // for "się" in case 1.
    module.InflectPronoun(Utf8ToEngine(c.word), "4", c.caseNumber, c.afterPreposition, result);
    EXPECT_EQ(EngineToUtf8(result), c.result);
  }
}

TEST(PolishPronouns, LemmasThatAreFormsGetTheLowPriority) {
  TestOwner owner;
  TOdmianaPolskiZaimek module(&owner, 4, 0);
  ASSERT_TRUE(module.Prepare("to", "4", "to", "", ""));
  // The paradigm of "to" is complete, yet its genitive is marked 20. The mark expresses priority,
  // not whether a form is present.
  EXPECT_EQ(module.GetMark(pron::gen), 20);
  ASSERT_TRUE(module.Prepare("kto", "4", "kto", "", ""));
  EXPECT_EQ(module.GetMark(pron::gen), kNormalPriority);
}

TEST(PolishPronouns, ExportGroupsEqualForms) {
  TestOwner owner;
  std::vector<std::string> lines, messages;
  owner.FormList = &lines;
  owner.Messages = &messages;
  owner.DisplayForms = false;
  TOdmianaPolskiZaimek module(&owner, 4, 0);
  module.GenerateAll("on", "4", "on", "", "", false);
  // The forms of "on" are all ASCII, so no conversion is needed before building the line.
  auto line = [](const char* form, int code) { return std::string(form) + "\\" + static_cast<char>(code) + "on"; };
  // First variants come before second ones: the slots are walked once for "on" to "nim", and
  // "jego" and "jemu" follow at the end. The twelve variants in the paradigm shrink to eight
  // lines, because "go", "jego", "niego" and "nim" each occur in two slots.
  const std::vector<std::string> expected{
      line("on", 181),    line("go", 209),  line("niego", 209), line("mu", 215),
      line("niemu", 215), line("nim", 225), line("jego", 209),  line("jemu", 215),
  };
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(messages.empty());
}

TEST(PolishPronouns, WordsAroundArePutBack) {
  TestOwner owner;
  TOdmianaPolskiZaimek module(&owner, 4, 0);
  std::string result;
  // Only the pronoun declines: "coś" in case 3 becomes "czemuś", with its particle restored, and
  // "innego" keeps its form. The code is "%4" here instead of the bare "4".
  module.InflectPronoun("coś innego"_w, "%4", 3, false, result);
  EXPECT_EQ(result, "czemuś innego"_w);
}

TEST(PolishOtherWords, SlotTable) {
  EXPECT_EQ(std::size(kOtherWordSlots), 12u);
  TestOwner owner;
  TOdmianaPolskiInne module(&owner, 13, 0);
  EXPECT_EQ(module.SlotCount, 12);
  EXPECT_EQ(module.CodeRecords.size(), 8u);
  EXPECT_EQ(module.DefaultCode, 255);
  EXPECT_EQ(module.DefaultCodeMark, 255);
  // Slot numbers have gaps and reach 19 although there are 12 slots, so SlotCount cannot serve as
  // the upper bound of a loop over slot numbers.
  EXPECT_EQ(module.ExistingSlots[0], (SlotSet{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 18, 19}));
}

TEST(PolishOtherWords, TheCodeChoosesTheSlot) {
  struct Case {
    const char* code;
    const char* slotName;
    int wordClass;
    // False for codes whose slot is filled but not demanded, such as "796": the form exists while
    // the required set stays empty.
    bool required;
    // The expected result of Prepare. "750" is unknown although "75" and "7" are known, so a code
    // has to match as a whole and not by its beginning.
    bool known;
  } cases[] = {
      {"75", "przyimek", 22, true, true},      {"76", "spojnik", 6, true, true},
      {"78", "partykula", 10, true, true},     {"77", "wykrzyknik", 7, true, true},
      {"53", "liczebnik ndm", 9, true, true},  {"52", "okreslnik ndm", 8, true, true},
      {"6", "przyslowek", 3, true, true},      {"79", "zwrot", 12, true, true},
      {"795", "gnp", 27, true, true},          {"796", "zdanie", 25, false, true},
      {"7", "ffp_niegeneruj", 13, false, true}, {"750", "brak", 13, false, false},
      {"", "brak", 13, false, false},
  };
  TestOwner owner;
  TOdmianaPolskiInne module(&owner, 13, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A false result is a valid outcome here, so the test goes on and reads the slots: even an
    // unknown code leaves the word in the slot "brak".
    EXPECT_EQ(module.Prepare("przed2", c.code, "przed2", "", ""), c.known);
    EXPECT_EQ(Paradigm(module), std::string(c.slotName) + "=przed");
    EXPECT_EQ(module.WordClass, c.wordClass);
    EXPECT_EQ(module.RequiredSlots[0].Empty(), !c.required);
  }
}

// Three outcomes are told apart: "75" exports a line, "7" exports nothing and stays silent, and
// the unknown "99" produces a message.
TEST(PolishOtherWords, ExportAndFailure) {
  TestOwner owner;
  std::vector<std::string> lines, messages;
  owner.FormList = &lines;
  owner.Messages = &messages;
  owner.DisplayForms = false;
  TOdmianaPolskiInne module(&owner, 13, 0);
  module.GenerateAll("przed", "75", "przed", "", "", false);
  EXPECT_EQ(lines, std::vector<std::string>{std::string("przed\\") + static_cast<char>(161) + "przed"});
  // GenerateAll adds to the vector, so it is emptied to let the next check see the second call
  // alone.
  lines.clear();
  module.GenerateAll("hej", "7", "hej", "", "", false);
  EXPECT_TRUE(lines.empty());
  module.GenerateAll("hej", "99", "hej", "", "", false);
  // Messages were never cleared, so a single entry also proves that the two earlier calls reported
  // nothing.
  EXPECT_EQ(messages, std::vector<std::string>{std::string("Błąd: hej *99"_w)});
}

}  // namespace
}  // namespace vrk
