// The adjective module: one table per declension pattern with every form,
// comparison, the form method, the form-code records and the list counts.
#include "engine/inflection/polish_adjective_module.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

#include "engine/inflection/polish_adjective_lists.inc"

using testing::ItemCount;
using testing::ParadigmText;
using testing::TestOwner;

// ItemCount reads the format from the first character: it counts "<" in an angle list, and commas
// plus one otherwise. A count catches an item lost or added by an edit, but not a changed one, so
// a deliberate change of a list's length needs its number here updated.
TEST(AdjectiveLists, HaveTheirCounts) {
  struct Case {
    const char* name;
    std::string_view list;
    int count;
  } cases[] = {
      {"kSyntheticComparatives", kSyntheticComparatives, 42},
      {"kNoSyntheticComparative", kNoSyntheticComparative, 127},
      {"kNoComparativeEndings", kNoComparativeEndings, 11},
      {"kNoComparativeAfterConsonant", kNoComparativeAfterConsonant, 6},
      {"kShortComparativeEndings", kShortComparativeEndings, 12},
      {"kShortComparativeRules", kShortComparativeRules, 6},
      {"kLongComparativeRules", kLongComparativeRules, 13},
      {"kAdverbsWithoutComparative", kAdverbsWithoutComparative, 10},
      {"kAdverbComparatives", kAdverbComparatives, 38},
      {"kAdverbNoEjEndings", kAdverbNoEjEndings, 14},
      {"kFeminineToMasculineRules", kFeminineToMasculineRules, 15},
      {"kPluralToMasculineRules", kPluralToMasculineRules, 35},
      {"kStemALookup", kStemALookup, 10},
      {"kStemAShortForms", kStemAShortForms, 11},
      {"kStemARules", kStemARules, 8},
      {"kStemBLookup", kStemBLookup, 10},
      {"kStemBShortForms", kStemBShortForms, 11},
      {"kStemBRules", kStemBRules, 8},
      {"kVirileRulesPassive", kVirileRulesPassive, 29},
      {"kVirileRules", kVirileRules, 36},
      {"kNeuterLookup", kNeuterLookup, 7},
      {"kAdverbLookup", kAdverbLookup, 34},
      {"kAdverbRules", kAdverbRules, 110},
      {"kAdverbRulesV2", kAdverbRulesV2, 8},
      {"kAbstractNounRules", kAbstractNounRules, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemCount(c.list), c.count) << c.name;
}

// The entry is a lemma and its code in UTF-8, such as "dobry *5". The paradigm is the whole line
// that ParadigmText writes, so an extra slot, a missing slot or a changed order fails just as a
// wrong form does.
struct ParadigmCase {
  const char* entry;
  const char* paradigm;
};

// One module serves all rows of a table, so anything that Prepare failed to reset would show up in
// the next row. A failed Prepare ends the remaining rows of this call, because ASSERT returns from
// the helper.
void ExpectParadigms(std::span<const ParadigmCase> cases) {
  TestOwner owner;
  TOdmianaPolskiPrzymiotnik adjectives(&owner, 2, 0);
  for (const ParadigmCase& c : cases) {
    std::string lemma, code;
    SplitAtAsterisk(Utf8ToEngine(c.entry), lemma, code, true);
    ASSERT_TRUE(adjectives.Prepare(lemma, code, lemma, "", "")) << c.entry;
    // No slot filter is given, so the line covers the existing slots numbered up to 255.
    EXPECT_EQ(ParadigmText(adjectives), c.paradigm) << c.entry;
  }
}

// The three stems differ in the pznom form, where the final consonant softens: "dobry" gives
// "dobrzy", "zielony" gives "zieleni" and "duży" gives "duzi". The pnznom form keeps the hard
// stem, as in "dobre". The masculine accusative is split in two: mzacc repeats the genitive and
// mnzacc the nominative. The adverb follows no single ending, hence "dobrze" beside "zielono".
TEST(AdjectiveDeclension, HardStems) {
  const ParadigmCase cases[] = {
      {"dobry *5",
       "mnom=dobry mgen=dobrego mdat=dobremu mzacc=dobrego mnzacc=dobry mins=dobrym mloc=dobrym mvoc=dobry"
       " fnom=dobra fgen=dobrej fdat=dobrej facc=dobrą fins=dobrą floc=dobrej fvoc=dobra"
       " nnom=dobre ngen=dobrego ndat=dobremu nacc=dobre nins=dobrym nloc=dobrym nvoc=dobre"
       " pznom=dobrzy pzgen=dobrych pzdat=dobrym pzacc=dobrych pzins=dobrymi pzloc=dobrych pzvoc=dobrzy"
       " pnznom=dobre pnzgen=dobrych pnzdat=dobrym pnzacc=dobre pnzins=dobrymi pnzloc=dobrych pnzvoc=dobre"
       " adv=dobrze"},
      {"zielony *5",
       "mnom=zielony mgen=zielonego mdat=zielonemu mzacc=zielonego mnzacc=zielony mins=zielonym mloc=zielonym mvoc=zielony"
       " fnom=zielona fgen=zielonej fdat=zielonej facc=zieloną fins=zieloną floc=zielonej fvoc=zielona"
       " nnom=zielone ngen=zielonego ndat=zielonemu nacc=zielone nins=zielonym nloc=zielonym nvoc=zielone"
       " pznom=zieleni pzgen=zielonych pzdat=zielonym pzacc=zielonych pzins=zielonymi pzloc=zielonych pzvoc=zieleni"
       " pnznom=zielone pnzgen=zielonych pnzdat=zielonym pnzacc=zielone pnzins=zielonymi pnzloc=zielonych pnzvoc=zielone"
       " adv=zielono"},
      {"duży *5",
       "mnom=duży mgen=dużego mdat=dużemu mzacc=dużego mnzacc=duży mins=dużym mloc=dużym mvoc=duży"
       " fnom=duża fgen=dużej fdat=dużej facc=dużą fins=dużą floc=dużej fvoc=duża"
       " nnom=duże ngen=dużego ndat=dużemu nacc=duże nins=dużym nloc=dużym nvoc=duże"
       " pznom=duzi pzgen=dużych pzdat=dużym pzacc=dużych pzins=dużymi pzloc=dużych pzvoc=duzi"
       " pnznom=duże pnzgen=dużych pnzdat=dużym pnzacc=duże pnzins=dużymi pnzloc=dużych pnzvoc=duże"
       " adv=dużo"},
  };
  ExpectParadigms(cases);
}

// After k the stem takes an "i" before "e", as in "wielkiego", but none before "a" or "ą", as in
// "wielka" and "wielką". In pznom and pzvoc the k turns into c: "wielcy", "krótcy".
TEST(AdjectiveDeclension, VelarStems) {
  const ParadigmCase cases[] = {
      {"wielki *5",
       "mnom=wielki mgen=wielkiego mdat=wielkiemu mzacc=wielkiego mnzacc=wielki mins=wielkim mloc=wielkim mvoc=wielki"
       " fnom=wielka fgen=wielkiej fdat=wielkiej facc=wielką fins=wielką floc=wielkiej fvoc=wielka"
       " nnom=wielkie ngen=wielkiego ndat=wielkiemu nacc=wielkie nins=wielkim nloc=wielkim nvoc=wielkie"
       " pznom=wielcy pzgen=wielkich pzdat=wielkim pzacc=wielkich pzins=wielkimi pzloc=wielkich pzvoc=wielcy"
       " pnznom=wielkie pnzgen=wielkich pnzdat=wielkim pnzacc=wielkie pnzins=wielkimi pnzloc=wielkich pnzvoc=wielkie"
       " adv=wielce"},
      {"krótki *5",
       "mnom=krótki mgen=krótkiego mdat=krótkiemu mzacc=krótkiego mnzacc=krótki mins=krótkim mloc=krótkim mvoc=krótki"
       " fnom=krótka fgen=krótkiej fdat=krótkiej facc=krótką fins=krótką floc=krótkiej fvoc=krótka"
       " nnom=krótkie ngen=krótkiego ndat=krótkiemu nacc=krótkie nins=krótkim nloc=krótkim nvoc=krótkie"
       " pznom=krótcy pzgen=krótkich pzdat=krótkim pzacc=krótkich pzins=krótkimi pzloc=krótkich pzvoc=krótcy"
       " pnznom=krótkie pnzgen=krótkich pnzdat=krótkim pnzacc=krótkie pnzins=krótkimi pnzloc=krótkich pnzvoc=krótkie"
       " adv=krótko"},
  };
  ExpectParadigms(cases);
}

// Here the "i" belongs to the stem and stays before every ending, so the feminine is "tania" and
// not "tana". The pznom form equals the lemma.
TEST(AdjectiveDeclension, SoftStems) {
  const ParadigmCase cases[] = {
      {"tani *5",
       "mnom=tani mgen=taniego mdat=taniemu mzacc=taniego mnzacc=tani mins=tanim mloc=tanim mvoc=tani"
       " fnom=tania fgen=taniej fdat=taniej facc=tanią fins=tanią floc=taniej fvoc=tania"
       " nnom=tanie ngen=taniego ndat=taniemu nacc=tanie nins=tanim nloc=tanim nvoc=tanie"
       " pznom=tani pzgen=tanich pzdat=tanim pzacc=tanich pzins=tanimi pzloc=tanich pzvoc=tani"
       " pnznom=tanie pnzgen=tanich pnzdat=tanim pnzacc=tanie pnzins=tanimi pnzloc=tanich pnzvoc=tanie"
       " adv=tanio"},
  };
  ExpectParadigms(cases);
}

// The long form is variant 1 and the contracted one variant 2, so swapping them fails the test.
// The two words are not parallel: "twój" has "twoja / twa" in fnom, while "mój" has "moja" alone.
// The line ends in "adv=" because the slot exists with an empty form, and ParadigmText prints a
// slot by its existence, not its content.
TEST(AdjectiveDeclension, PossessivesWithContractedForms) {
  const ParadigmCase cases[] = {
      {"mój *5",
       "mnom=mój mgen=mojego / mego mdat=mojemu / memu mzacc=mojego / mego mnzacc=mój mins=moim / mym mloc=moim / mym mvoc=mój"
       " fnom=moja fgen=mojej / mej fdat=mojej / mej facc=moją / mą fins=moją / mą floc=mojej / mej fvoc=moja"
       " nnom=moje / me ngen=mojego / mego ndat=mojemu / memu nacc=moje / me nins=moim / mym nloc=moim / mym nvoc=moje / me"
       " pznom=moi pzgen=moich / mych pzdat=moim / mym pzacc=moich / mych pzins=moimi / mymi pzloc=moich / mych pzvoc=moi"
       " pnznom=moje / me pnzgen=moich / mych pnzdat=moim / mym pnzacc=moje / me pnzins=moimi / mymi pnzloc=moich / mych pnzvoc=moje / me"
       " adv="},
      {"twój *5",
       "mnom=twój mgen=twojego / twego mdat=twojemu / twemu mzacc=twojego / twego mnzacc=twój mins=twoim / twym mloc=twoim / twym mvoc=twój"
       " fnom=twoja / twa fgen=twojej / twej fdat=twojej / twej facc=twoją / twą fins=twoją / twą floc=twojej / twej fvoc=twoja / twa"
       " nnom=twoje / twe ngen=twojego / twego ndat=twojemu / twemu nacc=twoje / twe nins=twoim / twym nloc=twoim / twym nvoc=twoje / twe"
       " pznom=twoi pzgen=twoich / twych pzdat=twoim / twym pzacc=twoich / twych pzins=twoimi / twymi pzloc=twoich / twych pzvoc=twoi"
       " pnznom=twoje / twe pnzgen=twoich / twych pnzdat=twoim / twym pnzacc=twoje / twe pnzins=twoimi / twymi pnzloc=twoich / twych pnzvoc=twoje / twe"
       " adv="},
  };
  ExpectParadigms(cases);
}

// Code 52 has no adverb slot, so these lines stop at pnzvoc, unlike those of code 5. In "jakiś"
// the ending goes in before the final "ś", as in "jakiegoś". In "tenże" the particle is "że" or
// "ż" depending on the slot, and facc reaches three variants.
TEST(AdjectiveDeclension, PronounsAndParticles) {
  const ParadigmCase cases[] = {
      {"ten *52",
       "mnom=ten mgen=tego mdat=temu mzacc=tego mnzacc=ten mins=tym mloc=tym mvoc=ten"
       " fnom=ta fgen=tej fdat=tej facc=tę fins=tą floc=tej fvoc=ta"
       " nnom=to ngen=tego ndat=temu nacc=to nins=tym nloc=tym nvoc=to"
       " pznom=ci pzgen=tych pzdat=tym pzacc=tych pzins=tymi pzloc=tych pzvoc=ci"
       " pnznom=te pnzgen=tych pnzdat=tym pnzacc=te pnzins=tymi pnzloc=tych pnzvoc=te"},
      {"jakiś *52",
       "mnom=jakiś mgen=jakiegoś mdat=jakiemuś mzacc=jakiegoś mnzacc=jakiś mins=jakimś mloc=jakimś mvoc=jakiś"
       " fnom=jakaś fgen=jakiejś fdat=jakiejś facc=jakąś fins=jakąś floc=jakiejś fvoc=jakaś"
       " nnom=jakieś ngen=jakiegoś ndat=jakiemuś nacc=jakieś nins=jakimś nloc=jakimś nvoc=jakieś"
       " pznom=jacyś pzgen=jakichś pzdat=jakimś pzacc=jakichś pzins=jakimiś pzloc=jakichś pzvoc=jacyś"
       " pnznom=jakieś pnzgen=jakichś pnzdat=jakimś pnzacc=jakieś pnzins=jakimiś pnzloc=jakichś pnzvoc=jakieś"},
      {"tenże *52",
       "mnom=tenże mgen=tegoż mdat=temuż mzacc=tegoż mnzacc=tenże mins=tymże mloc=tymże mvoc=tenże"
       " fnom=taże / taż fgen=tejże fdat=tejże facc=tęże / tąż / tęż fins=tąże / tąż floc=tejże fvoc=taże / taż"
       " nnom=toże / toż ngen=tegoż ndat=temuż nacc=toże / toż nins=tymże nloc=tymże nvoc=toże / toż"
       " pznom=ciże / ciż pzgen=tychże pzdat=tymże pzacc=tychże pzins=tymiż pzloc=tychże pzvoc=ciże / ciż"
       " pnznom=teże pnzgen=tychże pnzdat=tymże pnzacc=teże pnzins=tymiż pnzloc=tychże pnzvoc=teże"},
  };
  ExpectParadigms(cases);
}
// All steps share one module, so each relies on its own Prepare call to replace the word before
// it. GenderHint is set by hand and has to be put back by hand.
TEST(AdjectiveDeclension, SlotsSetsAndMarks) {
  TestOwner owner;
  TOdmianaPolskiPrzymiotnik adjectives(&owner, 2, 0);
  // A feminine lemma shows its gender.
  ASSERT_TRUE(adjectives.Prepare("wielka", "5", "", "", ""));
  EXPECT_EQ(adjectives.LemmaGender, 3);
  // The masculine form is still computed although its slot does not exist for this lemma. GetForm
  // therefore says nothing about whether a slot should be shown; ExistingSlots does.
  EXPECT_EQ(adjectives.GetForm(adj::mnom), "wielki");
  EXPECT_FALSE(adjectives.ExistingSlots[0].Contains(adj::mnom));
  EXPECT_TRUE(adjectives.ExistingSlots[0].Contains(adj::fnom));
  // The gender hint of an owning module limits the existing slots.
  adjectives.GenderHint = 0;
  // The hint is set before this call because the existing slots are checked right after it. Hint 0
  // keeps the plural slot pznom and drops pnznom.
  ASSERT_TRUE(adjectives.Prepare("dobry", "5", "", "", ""));
  EXPECT_TRUE(adjectives.ExistingSlots[0].Contains(adj::pznom));
  EXPECT_FALSE(adjectives.ExistingSlots[0].Contains(adj::pnznom));
  // Back to no hint, or the words prepared below would be limited as well.
  adjectives.GenderHint = -1;
  // Determiners have no adverb; adverbs only theirs; these codes export nothing.
  ASSERT_TRUE(adjectives.Prepare("ten", "52", "", "", ""));
  EXPECT_FALSE(adjectives.ExistingSlots[0].Contains(adj::adv));
  ASSERT_TRUE(adjectives.Prepare("szybko", "6", "", "", ""));
  // Compared as a whole set, so any declension slot left over from "dobry" or "ten" would fail.
  EXPECT_EQ(adjectives.ExistingSlots[0], SlotSet{adj::adv});
  EXPECT_EQ(adjectives.GetForm(adj::adv), "szybko");
  for (const char* code : {"55", "54", "548"}) {
    ASSERT_TRUE(adjectives.Prepare("dobry", code, "", "", ""));
    // Prepare succeeds for these codes and the word is accepted; it is the set of required slots
    // that stays empty.
    EXPECT_TRUE(adjectives.RequiredSlots[0].Empty()) << code;
  }
  // Indeclinable codes put the lemma in every slot.
  ASSERT_TRUE(adjectives.Prepare("blond", "59", "", "", ""));
  // An instrumental is checked because a declined adjective would have a visible ending there.
  EXPECT_EQ(adjectives.GetForm(adj::fins), "blond");
  // Short forms carry no priority mark; "też" neither.
  ASSERT_TRUE(adjectives.Prepare("gotów"_w, "5", "", "", ""));
  // The same slot is read for both words, so the mark of 0 here and kNormalPriority below differ
  // by the word alone.
  EXPECT_EQ(adjectives.GetMark(adj::fnom), 0);
  ASSERT_TRUE(adjectives.Prepare("dobry", "5", "", "", ""));
  EXPECT_EQ(adjectives.GetMark(adj::fnom), kNormalPriority);
  // Abstract nouns.
  ASSERT_TRUE(adjectives.Prepare("szybki", "5", "", "", ""));
  EXPECT_EQ(EngineToUtf8(adjectives.GetForm(adj::osc)), "szybkość");
  // A leading "nie" before the inflected word joins the fixed head.
  ASSERT_TRUE(adjectives.Prepare("nie taki", "%52", "", "", ""));
  // The head keeps its trailing blank, because GetForm puts it directly before the inflected word:
  // "nie " and "takiego" give "nie takiego".
  EXPECT_EQ(adjectives.Head, "nie ");
  EXPECT_EQ(adjectives.Word, "taki");
  EXPECT_EQ(adjectives.GetForm(adj::mgen), "nie takiego");
}

// Degree 0 returns the word, 1 the comparative and 2 the superlative, which puts "naj" before the
// comparative: "lepszy" gives "najlepszy". Words without a synthetic form take "bardziej" or
// "najbardziej", and a capital letter stays on the word, as in "bardziej Chory". The code matters
// too: "dobry" is "lepszy" under 5 but "bardziej dobry" under 588. Code 6 compares adverbs, so
// "szybko" gives "szybciej".
TEST(AdjectiveComparison, SyntheticAndAnalytic) {
  struct Case {
    const char* word;
    const char* code;
    int degree;
    const char* result;
  } cases[] = {
      {"dobry", "5", 1, "lepszy"},
      {"dobry", "5", 2, "najlepszy"},
      {"dobry", "5", 0, "dobry"},
      {"wielki", "5", 1, "większy"},
      {"ładny", "5", 1, "ładniejszy"},
      {"tani", "5", 1, "tańszy"},
      {"miły", "5", 1, "milszy"},
      {"drogi", "5", 2, "najdroższy"},
      {"głupi", "5", 1, "głupszy"},
      {"stary", "5", 1, "starszy"},
      {"ciepły", "5", 1, "cieplejszy"},
      {"mądry", "5", 2, "najmądrzejszy"},
      {"chory", "5", 1, "bardziej chory"},
      {"chory", "5", 2, "najbardziej chory"},
      {"Chory", "5", 1, "bardziej Chory"},
      {"polski", "5", 1, "bardziej polski"},
      {"gruby", "5", 1, "grubszy"},
      {"słaby", "5", 1, "słabszy"},
      {"mokry", "5", 1, "bardziej mokry"},
      {"szybko", "6", 1, "szybciej"},
      {"ładnie", "6", 1, "ładniej"},
      {"ciemno", "6", 2, "najciemniej"},
      {"łatwo", "6", 1, "łatwiej"},
      {"tanio", "6", 1, "taniej"},
      {"cicho", "6", 1, "ciszej"},
      {"bogato", "6", 1, "bogaciej"},
      {"słodko", "6", 1, "bardziej słodko"},
      {"często", "6", 1, "bardziej często"},
      {"blisko", "6", 2, "najbliżej"},
      {"dobry", "588", 1, "bardziej dobry"},
  };
  for (const auto& c : cases) {
    std::string result;
    // Called on the class, so comparison needs neither a module instance nor a Prepare call.
    TOdmianaPolskiPrzymiotnik::CompareAdjective(Utf8ToEngine(c.word), c.code, c.degree, result);
    EXPECT_EQ(EngineToUtf8(result), c.result) << c.word << " *" << c.code << " degree " << c.degree;
  }
}

// Gender decides more than the ending. In case 4 of the singular, gender 1 gives "dobry" and
// gender 2 gives "dobrego". Gender 6 selects a plural form even with number 1, hence "dobrymi".
// Out-of-range values fall back to 1 and are not refused. Comparison applies after the form is
// chosen, so "dobry" in case 2, gender 3, degree 1 becomes "lepszej".
TEST(AdjectiveModule, InflectAdjective) {
  struct Case {
    const char* word;
    const char* code;
    int caseNumber, number, gender, degree;
    // Each flag asks for a form outside the case table: the adverb, the abstract noun or the
    // compound prefix. The degree still counts for the adverb, as "szybciej" shows. When the form
    // is empty, as for the adverb of "mój", the word itself is returned.
    bool adverb, noun, variant;
    const char* result;
  } cases[] = {
      {"dobry", "5", 2, 1, 0, 0, false, false, false, "dobrego"},
      {"dobry", "5", 4, 1, 1, 0, false, false, false, "dobry"},
      {"dobry", "5", 4, 1, 2, 0, false, false, false, "dobrego"},
      {"dobry", "5", 1, 2, 0, 0, false, false, false, "dobrzy"},
      {"dobry", "5", 7, 2, 0, 0, false, false, false, "dobrzy"},
      {"dobry", "5", 1, 2, 3, 0, false, false, false, "dobre"},
      {"dobry", "5", 4, 1, 5, 0, false, false, false, "dobre"},
      {"dobry", "5", 5, 1, 6, 0, false, false, false, "dobrymi"},
      // Out-of-range features: gender 1, number 1, case 1.
      {"dobry", "5", 9, 4, 9, 0, false, false, false, "dobry"},
      // Comparison of the form.
      {"dobry", "5", 2, 1, 3, 1, false, false, false, "lepszej"},
      {"chory", "5", 3, 1, 3, 2, false, false, false, "najbardziej chorej"},
      // The adverb, the abstract noun and the compound-prefix form.
      {"szybki", "5", 1, 1, 0, 1, true, false, false, "szybciej"},
      {"dobry", "5", 1, 1, 0, 0, true, false, false, "dobrze"},
      {"szybki", "5", 1, 1, 0, 0, false, true, false, "szybkość"},
      {"polski", "5", 1, 1, 0, 0, false, false, true, "polsko"},
      // "tę" is "ten" in the feminine, whatever gender is asked.
      {"tę", "54", 1, 1, 0, 0, false, false, false, "ta"},
      {"tę", "54", 4, 1, 0, 0, false, false, false, "tę"},
      {"tę", "54", 5, 1, 4, 0, false, false, false, "tą"},
      // "wszyscy" forces the plural.
      {"wszyscy", "548", 2, 1, 0, 0, false, false, false, "wszystkich"},
      {"ci", "52", 1, 1, 0, 0, false, false, false, "ci"},
      // Nothing to inflect: the word itself.
      {"", "5", 2, 1, 0, 0, false, false, false, ""},
      {"mój", "5", 1, 1, 0, 0, true, false, false, "mój"},
  };
  TestOwner owner;
  // The module is shared by all rows, so a gender or plural forced by "tę" or "wszyscy" must not
  // carry over to the next word.
  TOdmianaPolskiPrzymiotnik adjectives(&owner, 2, 0);
  for (const auto& c : cases) {
    std::string result;
    adjectives.InflectAdjective(Utf8ToEngine(c.word), c.code, c.caseNumber, c.number, c.gender, c.degree, c.adverb,
                                c.noun, c.variant, result);
    EXPECT_EQ(EngineToUtf8(result), c.result) << c.word << " *" << c.code << " case " << c.caseNumber << " number "
                                              << c.number << " gender " << c.gender << " degree " << c.degree;
  }
}

// Gender, number and case map to one slot. Genders 0 to 2 share most masculine singular slots but
// part in case 4, and in the plural gender 0 leads to pznom while gender 2 leads to pnznom.
// Genders 5 and 6 are plural by themselves: 5 with number 1 and case 2 gives pnzgen. Values
// outside the ranges, such as gender 7 or number 3 with case 8, end at mnom.
TEST(AdjectiveModule, FormTableAndCodeRecords) {
  struct Case {
    int gender, number, caseNumber, slot;
  } cases[] = {
      {0, 1, 4, adj::mzacc}, {1, 1, 4, adj::mnzacc}, {2, 1, 4, adj::mzacc},  {3, 1, 5, adj::fins},
      {4, 1, 1, adj::nnom},  {0, 2, 7, adj::pznom},  {2, 2, 1, adj::pnznom}, {5, 1, 2, adj::pnzgen},
      {6, 1, 3, adj::pzdat}, {7, 1, 1, adj::mnom},   {0, 3, 8, adj::mnom},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AdjectiveSlot(c.gender, c.number, c.caseNumber), c.slot)
        << c.gender << " " << c.number << " " << c.caseNumber;
  TestOwner owner;
  TOdmianaPolskiPrzymiotnik adjectives(&owner, 2, 0);
  // An ASSERT, because the checks below index the records up to 57 and would read past the end of
  // a shorter vector.
  ASSERT_EQ(adjectives.CodeRecords.size(), 58u);
  EXPECT_EQ(adjectives.DefaultCode, 109);
  const FormCodeRecord& first = adjectives.CodeRecords[0];
  // The first record groups the three slots whose forms coincide for a regular adjective, such as
  // "dobry" in mnom, mnzacc and mvoc. Its first code is also the default code of the module.
  EXPECT_EQ(first.Slots[0], (SlotSet{adj::mnom, adj::mnzacc, adj::mvoc}));
  EXPECT_EQ(first.Codes[0].Code, 109);
  // Columns are independent: this record has 0 in column 3 and still has a code in column 4.
  EXPECT_EQ(first.Codes[3].Code, 0);
  EXPECT_EQ(first.Codes[4].Code, 64);
  // This record spans every declension slot at once. The range relies on the slot constants
  // running without a gap from mnom to pnzvoc, so a new constant put between them would change its
  // meaning.
  EXPECT_EQ(adjectives.CodeRecords[22].Slots[0], SlotSet::Range(adj::mnom, adj::pnzvoc));
  // The last record is checked as well, so a record inserted or dropped in between shifts the
  // index and fails here.
  EXPECT_EQ(adjectives.CodeRecords[57].Slots[0], SlotSet{adj::pnzvoc});
  EXPECT_EQ(adjectives.CodeRecords[57].Codes[3].Code, 148);
  EXPECT_EQ(adjectives.SlotName(adj::pnzvoc), "pnzvoc");
  // The 36 declension forms listed in the tables above, plus adv and osc, make up the 38.
  EXPECT_EQ(adjectives.SlotCount, 38);
}

}  // namespace
}  // namespace vrk
