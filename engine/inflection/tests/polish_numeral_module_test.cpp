/*
 * Checks how the numeral module declines Polish numerals: whole paradigms, single forms picked by
 * case, number and gender, marks, and exported lines. Each test builds a TestOwner and a module on
 * it. The module is then driven through Prepare, after which slots, marks and flags are read back,
 * or directly through InflectNumeral or GenerateAll, which need no Prepare call before them. One
 * module serves all rows of a table, so the rows also check that nothing of one word leaks into
 * the next. The word lists are included as text inside the anonymous namespace, which lets their
 * entries be counted directly.
 */
#include "engine/inflection/polish_numeral_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

#include "engine/inflection/polish_numeral_lists.inc"

using testing::TestOwner;

// Every existing slot as "name=variant1 / variant2 ...", joined with "; ".
std::string Paradigm(const TBaseModulOdmiany& module) {
  // The range is not tied to the numeral slot names, so a slot that exists unexpectedly also shows
  // up in the string and fails the comparison.
  return testing::ParadigmText(module, SlotSet::Range(0, 255), "; ");
}

using testing::ItemCount;

// The paradigms below touch just a few entries of the lists, so a lost or doubled entry could go
// unnoticed there. The counts catch it, and whoever edits a list has to update its number here.
TEST(PolishNumerals, ListCounts) {
  EXPECT_EQ(ItemCount(kTensOrdinals), 8);
  EXPECT_EQ(ItemCount(kUnitOrdinals), 9);
  EXPECT_EQ(ItemCount(kFeminineOrdinals), 31);
  EXPECT_EQ(ItemCount(kTensCardinals), 8);
  EXPECT_EQ(ItemCount(kUnitCardinals), 9);
  EXPECT_EQ(ItemCount(kNumerators), 9);
  EXPECT_EQ(ItemCount(kFractionOrdinals), 60);
  EXPECT_EQ(ItemCount(kDwaLemmas), 9);
  EXPECT_EQ(ItemCount(kTrzyLemmas), 4);
  EXPECT_EQ(ItemCount(kSelfLemmas), 3);
  EXPECT_EQ(ItemCount(kFeminineLemmas), 3);
  EXPECT_EQ(ItemCount(kVirileLemmas), 5);
  EXPECT_EQ(ItemCount(kRareFormLemmas), 23);
  TestOwner owner;
  TOdmianaPolskiLiczebnik module(&owner, 9, 0);
  // These three checks read a module that was constructed but not yet prepared: slot count, code
  // records and default code must not depend on a word.
  EXPECT_EQ(module.SlotCount, num::kSlotCount);
  EXPECT_EQ(module.CodeRecords.size(), 20u);
  EXPECT_EQ(module.DefaultCode, 165);
}

// One full paradigm per kind of numeral.
TEST(PolishNumerals, Paradigms) {
  // Both strings are UTF-8. The lemma is converted to the engine's encoding before the call, while
  // the paradigm is compared as written, so ParadigmText has to hand back UTF-8.
  struct Case {
    const char* lemma;
    // The order of the slots and of the variants inside a slot is part of the expectation:
    // "pięcioma / pięciu" does not match "pięciu / pięcioma". InflectNumeral depends on this
    // order, because it returns the first variant.
    const char* paradigm;
  } cases[] = {
      // cardinals in -ć, -t, -ście, -sta, -set
      {"pięć",
       "nommos=pięciu; nomfem=pięć; nomnmos=pięć; genmos=pięciu; gennmos=pięciu; datmos=pięciu; datnmos=pięciu; "
       "accmos=pięciu; accfem=pięć; accnmos=pięć; insmos=pięcioma / pięciu; insfem=pięcioma / pięciu; "
       "insnmos=pięcioma / pięciu; locmos=pięciu; locnmos=pięciu"},
      {"siedem",
       "nommos=siedmiu; nomfem=siedem; nomnmos=siedem; genmos=siedmiu; gennmos=siedmiu; datmos=siedmiu; "
       "datnmos=siedmiu; accmos=siedmiu; accfem=siedem; accnmos=siedem; insmos=siedmioma / siedmiu; "
       "insfem=siedmioma / siedmiu; insnmos=siedmioma / siedmiu; locmos=siedmiu; locnmos=siedmiu"},
      {"jedenaście",
       "nommos=jedenastu; nomfem=jedenaście; nomnmos=jedenaście; genmos=jedenastu; gennmos=jedenastu; "
       "datmos=jedenastu; datnmos=jedenastu; accmos=jedenastu; accfem=jedenaście; accnmos=jedenaście; "
       "insmos=jedenastoma / jedenastu; insfem=jedenastoma / jedenastu; insnmos=jedenastoma / jedenastu; "
       "locmos=jedenastu; locnmos=jedenastu"},
      {"pięćdziesiąt",
       "nommos=pięćdziesięciu; nomfem=pięćdziesiąt; nomnmos=pięćdziesiąt; genmos=pięćdziesięciu; "
       "gennmos=pięćdziesięciu; datmos=pięćdziesięciu; datnmos=pięćdziesięciu; accmos=pięćdziesięciu; "
       "accfem=pięćdziesiąt; accnmos=pięćdziesiąt; insmos=pięćdziesięcioma / pięćdziesięciu; "
       "insfem=pięćdziesięcioma / pięćdziesięciu; insnmos=pięćdziesięcioma / pięćdziesięciu; "
       "locmos=pięćdziesięciu; locnmos=pięćdziesięciu"},
      {"trzysta",
       "nommos=trzystu; nomfem=trzysta; nomnmos=trzysta; genmos=trzystu; gennmos=trzystu; datmos=trzystu; "
       "datnmos=trzystu; accmos=trzystu; accfem=trzysta; accnmos=trzysta; insmos=trzystoma / trzystu; "
       "insfem=trzystoma / trzystu; insnmos=trzystoma / trzystu; locmos=trzystu; locnmos=trzystu"},
      {"osiemset",
       "nommos=ośmiuset; nomfem=osiemset; nomnmos=osiemset; genmos=ośmiuset; gennmos=ośmiuset; datmos=ośmiuset; "
       "datnmos=ośmiuset; accmos=ośmiuset; accfem=osiemset; accnmos=osiemset; insmos=ośmiuset; insfem=ośmiuset; "
       "insnmos=ośmiuset; locmos=ośmiuset; locnmos=ośmiuset"},
      // indefinite
      {"kilka",
       "nommos=kilku; nomfem=kilka; nomnmos=kilka; genmos=kilku; gennmos=kilku; datmos=kilku; datnmos=kilku; "
       "accmos=kilku; accfem=kilka; accnmos=kilka; insmos=kilkoma / kilku; insfem=kilkoma / kilku; "
       "insnmos=kilkoma / kilku; locmos=kilku; locnmos=kilku"},
      {"tyleż",
       "nommos=tyluż; nomfem=tyleż; nomnmos=tyleż; genmos=tyluż; gennmos=tyluż; datmos=tyluż; datnmos=tyluż; "
       "accmos=tyluż; accfem=tyleż; accnmos=tyleż; insmos=tylomaż / tyluż; insfem=tylomaż / tyluż; "
       "insnmos=tylomaż / tyluż; locmos=tyluż; locnmos=tyluż"},
      // the "dwa" table
      {"dwa",
       "nommos=dwaj; nomfem=dwie; nomnmos=dwa; genmos=dwóch / dwu; gennmos=dwóch / dwu; datmos=dwóm / dwu / dwom; "
       "datnmos=dwóm / dwu / dwom; accmos=dwóch / dwu; accfem=dwie; accnmos=dwa; insmos=dwoma / dwu; "
       "insfem=dwoma / dwiema; insnmos=dwoma / dwu; locmos=dwóch / dwu; locnmos=dwóch / dwu"},
      {"obie",
       "nommos=obaj; nomfem=obie; nomnmos=oba; genmos=obu; gennmos=obu; datmos=obu; datnmos=obu; accmos=obu; "
       "accfem=obie; accnmos=oba; insmos=oboma / obu; insfem=oboma / obiema; insnmos=oboma / obu; locmos=obu; "
       "locnmos=obu"},
      {"obydwa",
       "nommos=obydwaj; nomfem=obydwie; nomnmos=obydwa; genmos=obydwu; gennmos=obydwu; datmos=obydwu; "
       "datnmos=obydwu; accmos=obydwu; accfem=obydwie; accnmos=obydwa; insmos=obydwoma / obydwu; "
       "insfem=obydwoma / obydwiema; insnmos=obydwoma / obydwu; locmos=obydwu; locnmos=obydwu"},
      // "trzy" and "cztery"
      {"trzy",
       "nommos=trzej; nomfem=trzy; nomnmos=trzy; genmos=trzech; gennmos=trzech; datmos=trzem; datnmos=trzem; "
       "accmos=trzech; accfem=trzy; accnmos=trzy; insmos=trzema; insfem=trzema; insnmos=trzema; locmos=trzech; "
       "locnmos=trzech"},
      {"czterej",
       "nommos=czterej; nomfem=cztery; nomnmos=cztery; genmos=czterech; gennmos=czterech; datmos=czterem; "
       "datnmos=czterem; accmos=czterech; accfem=cztery; accnmos=cztery; insmos=czterema; insfem=czterema; "
       "insnmos=czterema; locmos=czterech; locnmos=czterech"},
      // collectives
      {"dwoje",
       "nommos=dwoje; nomfem=dwoje; nomnmos=dwoje; genmos=dwojga; gennmos=dwojga; datmos=dwojgu; datnmos=dwojgu; "
       "accmos=dwoje; accfem=dwoje; accnmos=dwoje; insmos=dwojgiem; insfem=dwojgiem; insnmos=dwojgiem; "
       "locmos=dwojgu; locnmos=dwojgu"},
      {"czworo",
       "nommos=czworo; nomfem=czworo; nomnmos=czworo; genmos=czworga; gennmos=czworga; datmos=czworgu; "
       "datnmos=czworgu; accmos=czworo; accfem=czworo; accnmos=czworo; insmos=czworgiem; insfem=czworgiem; "
       "insnmos=czworgiem; locmos=czworgu; locnmos=czworgu"},
      // lemmas that keep their form
      {"półtora",
       "nommos=półtora; nomfem=półtora; nomnmos=półtora; genmos=półtora; gennmos=półtora; datmos=półtora; "
       "datnmos=półtora; accmos=półtora; accfem=półtora; accnmos=półtora; insmos=półtora; insfem=półtora; "
       "insnmos=półtora; locmos=półtora; locnmos=półtora"},
      // compound cardinals: both words decline, every variant
      {"dwadzieścia dwa",
       "nommos=dwudziestu dwóch; nomfem=dwadzieścia dwie; nomnmos=dwadzieścia dwa; "
       "genmos=dwudziestu dwóch / dwudziestu dwu; gennmos=dwudziestu dwóch / dwudziestu dwu; "
       "datmos=dwudziestu dwóm / dwudziestu dwu / dwudziestu dwom; "
       "datnmos=dwudziestu dwóm / dwudziestu dwu / dwudziestu dwom; accmos=dwudziestu dwóch / dwudziestu dwu; "
       "accfem=dwadzieścia dwie; accnmos=dwadzieścia dwa; insmos=dwudziestoma dwoma / dwudziestoma dwu; "
       "insfem=dwudziestoma dwoma / dwudziestoma dwiema; insnmos=dwudziestoma dwoma / dwudziestoma dwu; "
       "locmos=dwudziestu dwóch / dwudziestu dwu; locnmos=dwudziestu dwóch / dwudziestu dwu"},
      {"trzydzieści trzy",
       "nommos=trzydziestu trzech; nomfem=trzydzieści trzy; nomnmos=trzydzieści trzy; genmos=trzydziestu trzech; "
       "gennmos=trzydziestu trzech; datmos=trzydziestu trzem; datnmos=trzydziestu trzem; "
       "accmos=trzydziestu trzech; accfem=trzydzieści trzy; accnmos=trzydzieści trzy; "
       "insmos=trzydziestoma trzema; insfem=trzydziestoma trzema; insnmos=trzydziestoma trzema; "
       "locmos=trzydziestu trzech; locnmos=trzydziestu trzech"},
      // fractions: the feminine column only
      {"dwie trzecie",
       "nomfem=dwie trzecie; gennmos=dwóch trzecich / dwu trzecich; "
       "datnmos=dwóm trzecim / dwu trzecim / dwom trzecim; accfem=dwie trzecie; "
       "insfem=dwoma trzecimi / dwiema trzecimi; locnmos=dwóch trzecich / dwu trzecich"},
      {"pięć trzecich",
       "nomfem=pięć trzecich; gennmos=pięciu trzecich; datnmos=pięciu trzecim; accfem=pięć trzecich; "
       "insfem=pięcioma trzecimi / pięciu trzecimi; locnmos=pięciu trzecich"},
      {"trzy piąte",
       "nomfem=trzy piąte; gennmos=trzech piątych; datnmos=trzem piątym; accfem=trzy piąte; "
       "insfem=trzema piątymi; locnmos=trzech piątych"},
      // a two-word numeral of no kind: the first word stays in front
      {"ze sto",
       "nommos=ze stu; nomfem=ze sto; nomnmos=ze sto; genmos=ze stu; gennmos=ze stu; datmos=ze stu; "
       "datnmos=ze stu; accmos=ze stu; accfem=ze sto; accnmos=ze sto; insmos=ze stoma / ze stu; "
       "insfem=ze stoma / ze stu; insnmos=ze stoma / ze stu; locmos=ze stu; locnmos=ze stu"},
      // adjectival numerals: the numeral's own slots stay empty
      {"dwudziesty pierwszy", ""},
  };
  TestOwner owner;
  // The module is shared by all rows on purpose of coverage: a fraction with six slots follows
  // cardinals with fifteen, so slots left over from the previous lemma would appear in its
  // paradigm.
  TOdmianaPolskiLiczebnik module(&owner, 9, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lemma);
    const std::string lemma = Utf8ToEngine(c.lemma);
    // A failed Prepare ends the whole test, not just this row, since the slots read below would
    // mean nothing. It has to succeed for the adjectival numeral too, although that one leaves the
    // paradigm empty.
    ASSERT_TRUE(module.Prepare(lemma, "53", lemma, "", ""));
    EXPECT_EQ(Paradigm(module), c.paradigm);
    // No numeral slot is optional: whatever exists for a lemma is also required. "dwie trzecie"
    // therefore requires its six slots, not the fifteen of "dwa", and an adjectival numeral
    // requires none.
    EXPECT_EQ(module.RequiredSlots[0], module.ExistingSlots[0]);
  }
}

// The forms of such a numeral are read from FirstAdjective with the adj slot numbers, not from the
// module's own num slots. Both words must agree in each form, so "pierwszy" cannot be treated as a
// fixed tail: mgen gives "dwudziestego pierwszego".
TEST(PolishNumerals, AdjectivalNumeralsDeclineBothWords) {
  TestOwner owner;
  TOdmianaPolskiLiczebnik module(&owner, 9, 0);
  // The lemma is plain ASCII and needs no conversion. Expected forms with Polish letters carry the
  // _w suffix, because GetForm returns text in the engine's encoding.
  ASSERT_TRUE(module.Prepare("dwudziesty pierwszy", "53", "dwudziesty pierwszy", "", ""));
  EXPECT_TRUE(module.IsAdjectival);
  const TOdmianaPolskiPrzymiotnik& forms = *module.FirstAdjective;
  EXPECT_EQ(forms.GetForm(adj::mgen), "dwudziestego pierwszego");
  EXPECT_EQ(forms.GetForm(adj::fins), "dwudziestą pierwszą"_w);
  EXPECT_EQ(forms.GetForm(adj::pznom), "dwudzieści pierwsi"_w);
  // The adverb would be a form of the first word alone.
  EXPECT_EQ(forms.GetForm(adj::adv), "");
  // An empty form does not tell whether the slot exists, so both sets are checked as well. Taking
  // adv out of the existing set alone would leave a required slot that can have no form.
  EXPECT_FALSE(forms.ExistingSlots[0].Contains(adj::adv));
  EXPECT_FALSE(forms.RequiredSlots[0].Contains(adj::adv));
}

TEST(PolishNumerals, InflectNumeral) {
  struct Case {
    const char* word;
    // Cases are numbered 1 nominative, 2 genitive, 3 dative, 4 accusative, 5 instrumental. "dwoje"
    // shows three of them: 2 gives "dwojga", 3 "dwojgu" and 5 "dwojgiem".
    int caseNumber;
    // Just one row passes 2, and there it selects the plural of an adjectival numeral, "dwudzieści
    // pierwsi". The cardinals are asked for with 1, although they count several things.
    int number;
    // Gender 0 selects the virile column and 3 the feminine one. In case 4 "dwa" gives "dwóch" for
    // 0 but "dwa" for 1, and in case 1 "dwadzieścia dwa" gives "dwadzieścia dwie" for 3. The word
    // can overrule the argument, as "dwie" does with gender 0.
    int gender;
    // When set, the compound form replaces the case form: "pięć" with case 1 and gender 1 gives
    // "pięcio" instead of "pięć".
    bool flag;
    // A single form, even where the slot has several. "pięć" in case 5 has "pięcioma / pięciu" and
    // yields "pięcioma"; "dwa" in case 4 with gender 0 has "dwóch / dwu" and yields "dwóch".
    const char* result;
  } cases[] = {
      {"pięć", 1, 1, 0, false, "pięciu"},
      {"pięć", 1, 1, 3, false, "pięć"},
      {"pięć", 5, 1, 1, false, "pięcioma"},
      {"pięć", 7, 1, 1, false, "pięć"},  // case 7 is case 1
      {"pięć", 1, 1, 9, false, "pięć"},  // a gender out of range counts as 1
      // "dwie" is always feminine, "dwaj" always virile
      {"dwie", 1, 1, 0, false, "dwie"},
      {"dwie", 5, 1, 0, false, "dwoma"},
      {"dwaj", 1, 1, 3, false, "dwaj"},
      {"dwa", 4, 1, 0, false, "dwóch"},
      {"dwa", 4, 1, 1, false, "dwa"},
      {"trzy", 3, 1, 4, false, "trzem"},
      {"dwoje", 2, 1, 4, false, "dwojga"},
      {"dwoje", 3, 1, 4, false, "dwojgu"},
      {"dwoje", 5, 1, 4, false, "dwojgiem"},
      {"dwadzieścia dwa", 1, 1, 0, false, "dwudziestu dwóch"},
      {"dwadzieścia dwa", 1, 1, 3, false, "dwadzieścia dwie"},
      // fractions take the feminine column whatever the gender
      {"dwie trzecie", 1, 1, 1, false, "dwie trzecie"},
      {"pięć trzecich", 1, 1, 0, false, "pięć trzecich"},
      {"pięć trzecich", 2, 1, 0, false, "pięciu trzecich"},
      // adjectival numerals through the adjective table
      {"dwudziesty pierwszy", 2, 1, 3, false, "dwudziestej pierwszej"},
      {"dwudziesty pierwszy", 1, 2, 0, false, "dwudzieści pierwsi"},
      {"jedna trzecia", 2, 1, 0, false, "jednej trzeciej"},
      {"jedna trzecia", 5, 1, 1, false, "jedną trzecią"},
      // the form that begins a compound
      {"dwa", 1, 1, 1, true, "dwu"},
      {"pięć", 1, 1, 1, true, "pięcio"},
      {"cztery", 1, 1, 1, true, "cztero"},
      {"sto", 1, 1, 1, true, "stu"},
      {"dziesięć", 1, 1, 1, true, "dziesięcio"},
      {"", 1, 1, 1, false, ""},
  };
  TestOwner owner;
  TOdmianaPolskiLiczebnik module(&owner, 9, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " case " + std::to_string(c.caseNumber) + " number " +
                 std::to_string(c.number) + " gender " + std::to_string(c.gender));
    // The leftover text proves that the output is overwritten and not appended to or left alone.
    // It matters most for the empty word, whose result must be an empty string.
    std::string result = "stale";
    module.InflectNumeral(Utf8ToEngine(c.word), "53", c.caseNumber, c.number, c.gender, c.flag, result);
    EXPECT_EQ(EngineToUtf8(result), c.result);
  }
}

// The mark ranks a slot's form. "trzej" is itself the nommos form of "trzy", so a form derived
// from it gets 20, while the same slot reached from "trzy" gets the normal priority.
TEST(PolishNumerals, Marks) {
  TestOwner owner;
  TOdmianaPolskiLiczebnik module(&owner, 9, 0);
  ASSERT_TRUE(module.Prepare("trzej", "53", "trzej", "", ""));
  EXPECT_EQ(module.GetMark(num::nomnmos), 20);
  ASSERT_TRUE(module.Prepare("trzy", "53", "trzy", "", ""));
  EXPECT_EQ(module.GetMark(num::nomnmos), kNormalPriority);
  // Prepare succeeds even though the genitive has no rule, so its return value does not vouch for
  // each slot. The mark of 0 is what tells such a slot apart.
  ASSERT_TRUE(module.Prepare("tysiąc"_w, "53", "tysiąc"_w, "", ""));  // no oblique rule
  EXPECT_EQ(module.GetMark(num::genmos), 0);
}

// The fifteen slots of "pięć" hold just three different forms, and the export writes one line for
// each instead of one per slot.
TEST(PolishNumerals, ExportGroupsEqualForms) {
  TestOwner owner;
  std::vector<std::string> lines, messages;
  // The owner keeps pointers to the two vectors, so they have to be attached before GenerateAll
  // runs and stay alive until it returns.
  owner.FormList = &lines;
  owner.Messages = &messages;
  owner.DisplayForms = false;
  TOdmianaPolskiLiczebnik module(&owner, 9, 0);
  module.GenerateAll("pięć"_w, "53", "pięć"_w, "", "", false);
  // An exported line is the form, a backslash, the code as one byte, and the lemma. The codes here
  // lie above 127, hence the cast to char; the comparison works on the resulting byte, whatever
  // the sign of char.
  auto line = [](const char* form, int code) {
    return Utf8ToEngine(form) + "\\" + static_cast<char>(code) + Utf8ToEngine("pięć");
  };
  // Lines follow the first appearance of a form in slot order: "pięciu" from nommos, "pięć" from
  // nomfem, and "pięcioma" from the instrumental slots. None of them carries the default code 165.
  EXPECT_EQ(lines, (std::vector<std::string>{line("pięciu", 152), line("pięć", 151), line("pięcioma", 153)}));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace vrk
