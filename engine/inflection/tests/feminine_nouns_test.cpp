// The feminine declension: the word-list counts and one table per pattern
// with every case of both numbers of representative nouns.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_noun_module.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

#include "engine/inflection/feminine_noun_lists.inc"

using testing::ItemCount;
using testing::TestOwner;

// The .inc file is included inside this namespace, so the lists are counted directly, without
// going through the noun module. Adding or removing an item means changing its number here. A
// separator lost between two items would join them and lower the count by one. Replacing one item
// by another leaves the count as it is, so only the paradigms below can notice a wrong item.
TEST(FeminineNounLists, HaveTheirCounts) {
  struct Case {
    const char* name;
    std::string_view list;
    int count;
  } cases[] = {
      {"kCaToKa", kCaToKa, 4},
      {"kDeclinableEndings", kDeclinableEndings, 15},
      {"kGenitiveIaToI", kGenitiveIaToI, 44},
      {"kGenitiveRules", kGenitiveRules, 14},
      {"kGenitiveNiaRules", kGenitiveNiaRules, 15},
      {"kGenitiveKeys", kGenitiveKeys, 12},
      {"kGenitiveOdz", kGenitiveOdz, 4},
      {"kSolLemmas", kSolLemmas, 9},
      {"kGenitiveConsonantRules", kGenitiveConsonantRules, 19},
      {"kDativeAToE", kDativeAToE, 9},
      {"kDativeRules", kDativeRules, 21},
      {"kDativeIeEndings", kDativeIeEndings, 10},
      {"kVocativeU", kVocativeU, 23},
      {"kPluralKeys", kPluralKeys, 5},
      {"kPluralRules", kPluralRules, 16},
      {"kPluralSi", kPluralSi, 4},
      {"kPluralZi", kPluralZi, 11},
      {"kPluralNi", kPluralNi, 5},
      {"kPluralCie", kPluralCie, 18},
      {"kPluralEAfter", kPluralEAfter, 4},
      {"kPluralFromGenitive", kPluralFromGenitive, 4},
      {"kGenPlIaToI", kGenPlIaToI, 11},
      {"kGenPlAdjectival", kGenPlAdjectival, 5},
      {"kGenPlAToY", kGenPlAToY, 10},
      {"kGenPlDropA", kGenPlDropA, 16},
      {"kGenPlKeptO", kGenPlKeptO, 10},
      {"kGenPlOToOEndings", kGenPlOToOEndings, 8},
      {"kGenPlOToO", kGenPlOToO, 66},
      {"kGenPlKeys", kGenPlKeys, 30},
      {"kGenPlKeys2", kGenPlKeys2, 13},
      {"kGenPlRaEr", kGenPlRaEr, 4},
      {"kGenPlWaEw", kGenPlWaEw, 4},
      {"kGenPlWaW", kGenPlWaW, 4},
      {"kGenPlAY", kGenPlAY, 4},
      {"kGenPlInsertE", kGenPlInsertE, 40},
      {"kGenPlLaLi", kGenPlLaLi, 11},
      {"kGenPlSoftRules", kGenPlSoftRules, 7},
      {"kGenPlNiaNi", kGenPlNiaNi, 26},
      {"kGenPlNiaNiEndings", kGenPlNiaNiEndings, 8},
      {"kGenPlNiaN", kGenPlNiaN, 15},
      {"kGenPlNiaNEndings", kGenPlNiaNEndings, 5},
      {"kGenPlIaI", kGenPlIaI, 23},
      {"kGenPlIaIEndings", kGenPlIaIEndings, 7},
      {"kGenPlNiiEndings", kGenPlNiiEndings, 6},
      {"kGenPlConsonantNiaEndings", kGenPlConsonantNiaEndings, 28},
      {"kGenPlElaEndings", kGenPlElaEndings, 5},
      {"kGenPlElaLemmas", kGenPlElaLemmas, 53},
      {"kGenPlElaOnlyI", kGenPlElaOnlyI, 4},
      {"kGenPlNiaNii", kGenPlNiaNii, 4},
      {"kGenPlJaIOrJ", kGenPlJaIOrJ, 9},
      {"kGenPlJaJ", kGenPlJaJ, 21},
      {"kGenPlRules", kGenPlRules, 10},
      {"kGenPlSoftKaRules", kGenPlSoftKaRules, 5},
      {"kGenPlLastRules", kGenPlLastRules, 6},
      {"kArchaicRules", kArchaicRules, 5},
      {"kDatPlAdjectival", kDatPlAdjectival, 5},
      {"kInsPlKeys", kInsPlKeys, 6},
      {"kInsPlKeys2", kInsPlKeys2, 4},
  };
  // A wrong count does not end the loop, so one run names each list that differs.
  for (const Case& c : cases) EXPECT_EQ(ItemCount(c.list), c.count) << c.name;
}

// A row gives a lemma, its code and the expected paradigm as key=form pairs. The plain keys are
// the seven singular cases, the same keys with a leading "p" are the plural, and "pgen-arch" is
// the archaic genitive plural. A slash separates alternatives in the order of their variant
// numbers, so "rękami / rękoma / ręcami" are variants 1, 2 and 3. Adjacent string literals join
// into one text, which is why the broken lines end in a blank: without it two pairs would run
// together.
TEST(FeminineNouns, Paradigms) {
  // The rows are chosen for their stem changes. "matka" turns k into c before the dative and
  // locative ending, "matce", and puts an e into the genitive plural "matek"; "noga" turns g into
  // dz, "nodze", and o into ó, "nóg". Similar endings can still part ways: "kość" has the plural
  // "kości" and "kośćmi", while "dłoń" has "dłonie" and allows both "dłońmi" and "dłoniami". When
  // changing a rule, compare the rows that share the ending, not only the one being mended.
  const testing::NounParadigmCase cases[] = {
      // hard stems in -a
      {"kobieta", "2",
       "nom=kobieta gen=kobiety dat=kobiecie acc=kobietę ins=kobietą loc=kobiecie voc=kobieto "
       "pnom=kobiety pgen=kobiet pdat=kobietom pacc=kobiety pins=kobietami ploc=kobietach "
       "pvoc=kobiety"},
      {"gwiazda", "2",
       "nom=gwiazda gen=gwiazdy dat=gwieździe acc=gwiazdę ins=gwiazdą loc=gwieździe voc=gwiazdo "
       "pnom=gwiazdy pgen=gwiazd pdat=gwiazdom pacc=gwiazdy pins=gwiazdami ploc=gwiazdach "
       "pvoc=gwiazdy"},
      {"igła", "2",
       "nom=igła gen=igły dat=igle acc=igłę ins=igłą loc=igle voc=igło pnom=igły pgen=igieł "
       "pdat=igłom pacc=igły pins=igłami ploc=igłach pvoc=igły"},
      // velar stems: -ka, -ga, -cha
      {"matka", "2",
       "nom=matka gen=matki dat=matce acc=matkę ins=matką loc=matce voc=matko pnom=matki "
       "pgen=matek pdat=matkom pacc=matki pins=matkami ploc=matkach pvoc=matki"},
      {"noga", "2",
       "nom=noga gen=nogi dat=nodze acc=nogę ins=nogą loc=nodze voc=nogo pnom=nogi pgen=nóg "
       "pdat=nogom pacc=nogi pins=nogami ploc=nogach pvoc=nogi"},
      {"mucha", "2",
       "nom=mucha gen=muchy dat=musze acc=muchę ins=muchą loc=musze voc=mucho pnom=muchy "
       "pgen=much pdat=muchom pacc=muchy pins=muchami ploc=muchach pvoc=muchy"},
      // -ca, -sza, -ża
      {"ulica", "2",
       "nom=ulica gen=ulicy dat=ulicy acc=ulicę ins=ulicą loc=ulicy voc=ulico pnom=ulice "
       "pgen=ulic pdat=ulicom pacc=ulice pins=ulicami ploc=ulicach pvoc=ulice"},
      {"wieża", "2",
       "nom=wieża gen=wieży dat=wieży acc=wieżę ins=wieżą loc=wieży voc=wieżo pnom=wieże "
       "pgen=wież pdat=wieżom pacc=wieże pins=wieżami ploc=wieżach pvoc=wieże"},
      // soft stems: -ia, -nia, -cja (with the archaic genitive plural), -ja after a vowel
      {"ziemia", "2",
       "nom=ziemia gen=ziemi dat=ziemi acc=ziemię ins=ziemią loc=ziemi voc=ziemio pnom=ziemie "
       "pgen=ziem pdat=ziemiom pacc=ziemie pins=ziemiami ploc=ziemiach pvoc=ziemie"},
      {"Ania", "2",
       "nom=Ania gen=Ani dat=Ani acc=Anię ins=Anią loc=Ani voc=Aniu pnom=Anie pgen=Ań pdat=Aniom "
       "pacc=Anie pins=Aniami ploc=Aniach pvoc=Anie"},
      {"lekcja", "2",
       "nom=lekcja gen=lekcji dat=lekcji acc=lekcję ins=lekcją loc=lekcji voc=lekcjo pnom=lekcje "
       "pgen=lekcji pdat=lekcjom pacc=lekcje pins=lekcjami ploc=lekcjach pvoc=lekcje "
       "pgen-arch=lekcyj"},
      {"aleja", "2",
       "nom=aleja gen=alei dat=alei acc=aleję ins=aleją loc=alei voc=alejo pnom=aleje pgen=alei "
       "/ alej pdat=alejom pacc=aleje pins=alejami ploc=alejach pvoc=aleje"},
      // soft consonants and -i
      {"kość", "2",
       "nom=kość gen=kości dat=kości acc=kość ins=kością loc=kości voc=kości pnom=kości "
       "pgen=kości pdat=kościom pacc=kości pins=kośćmi ploc=kościach pvoc=kości"},
      {"dłoń", "2",
       "nom=dłoń gen=dłoni dat=dłoni acc=dłoń ins=dłonią loc=dłoni voc=dłoni pnom=dłonie "
       "pgen=dłoni pdat=dłoniom pacc=dłonie pins=dłońmi / dłoniami ploc=dłoniach pvoc=dłonie"},
      {"wieś", "2",
       "nom=wieś gen=wsi dat=wsi acc=wieś ins=wsią loc=wsi voc=wsi pnom=wsie pgen=wsi pdat=wsiom "
       "pacc=wsie pins=wsiami ploc=wsiach pvoc=wsie"},
      {"pani", "2",
       "nom=pani gen=pani dat=pani acc=panią ins=panią loc=pani voc=pani pnom=panie pgen=pań "
       "pdat=paniom pacc=panie pins=paniami ploc=paniach pvoc=panie"},
      // hardened consonants
      {"noc", "2",
       "nom=noc gen=nocy dat=nocy acc=noc ins=nocą loc=nocy voc=nocy pnom=noce pgen=nocy "
       "pdat=nocom pacc=noce pins=nocami ploc=nocach pvoc=noce"},
      {"mysz", "2",
       "nom=mysz gen=myszy dat=myszy acc=mysz ins=myszą loc=myszy voc=myszy pnom=myszy "
       "pgen=myszy pdat=myszom pacc=myszy pins=myszami ploc=myszach pvoc=myszy"},
      // adjectival feminines (digit 5)
      {"księgowa", "25",
       "nom=księgowa gen=księgowej dat=księgowej acc=księgową ins=księgową loc=księgowej "
       "voc=księgowa pnom=księgowe pgen=księgowych pdat=księgowym pacc=księgowe pins=księgowymi "
       "ploc=księgowych pvoc=księgowe"},
      // lemmas of their own
      {"ręka", "2",
       "nom=ręka gen=ręki dat=ręce acc=rękę ins=ręką loc=ręce / ręku voc=ręko pnom=ręce pgen=rąk "
       "pdat=rękom pacc=ręce pins=rękami / rękoma / ręcami ploc=rękach pvoc=ręce"},
      {"żołądź", "2",
       "nom=żołądź gen=żołędzi / żołędzia dat=żołędzi acc=żołądź / żołędzia ins=żołędzią "
       "loc=żołędzi voc=żołędzi pnom=żołędzie pgen=żołędzi pdat=żołędziom pacc=żołędzie "
       "pins=żołędziami ploc=żołędziach pvoc=żołędzie"},
      {"pizza", "2",
       "nom=pizza gen=pizzy dat=pizzy acc=pizzę ins=pizzą loc=pizzy voc=pizzo pnom=pizze "
       "pgen=pizz pdat=pizzom pacc=pizze pins=pizzami ploc=pizzach pvoc=pizze"},
      {"Metallica", "2",
       "nom=Metallica gen=Metalliki dat=Metallice acc=Metallikę ins=Metalliką loc=Metallice "
       "voc=Metalliko pnom=Metalliki pgen=Metallik pdat=Metallikom pacc=Metalliki "
       "pins=Metallikami ploc=Metallikach pvoc=Metalliki"},
      // indeclinable
      {"lady", "2",
       "nom=lady gen=lady dat=lady acc=lady ins=lady loc=lady voc=lady pnom=lady pgen=lady "
       "pdat=lady pacc=lady pins=lady ploc=lady pvoc=lady"},
  };
  // The whole table goes to the shared helper, so a new pattern needs only a new row.
  testing::ExpectNounParadigms(cases);
}

// Rare variants carry their priority into the forms export.
TEST(FeminineNouns, PrioritiesOfRareForms) {
  // Declared before the module that receives its address, so it is destroyed after the module.
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  // Prepare builds the forms that the checks after it read, and the next Prepare replaces them.
  // Checks on a lemma therefore have to stand before the call for the following one.
  ASSERT_TRUE(nouns.Prepare("lekcja", "2", "lekcja", "", ""));
  // The archaic form, "lekcyj", has a slot of its own, so its mark of 20 leaves the usual genitive
  // plural "lekcji" alone.
  EXPECT_EQ(nouns.GetMark(noun::kGenitivePluralArchaic), 20);
  ASSERT_TRUE(nouns.Prepare("ręka"_w, "2", "ręka"_w, "", ""));
  // Slot of case 5 in number 2, the instrumental plural. The next argument is the row and the last
  // one the variant, counted from 1.
  EXPECT_EQ(nouns.GetForm(NounSlot(5, 2), 0, 3), "ręcami"_w);
  EXPECT_EQ(nouns.GetMark(NounSlot(5, 2), 0, 3), 0);
  // Marks belong to single variants, not to the slot: "rękoma" keeps the normal priority although
  // "ręcami", in the same slot, has 0.
  EXPECT_EQ(nouns.GetMark(NounSlot(5, 2), 0, 2), kNormalPriority);
  // Capitalised lemmas in -ia have no archaic form.
  ASSERT_TRUE(nouns.Prepare("Kalpurnia", "2", "Kalpurnia", "", ""));
  // The same module held "lekcyj" in this slot two lemmas earlier, so the check also shows that
  // old forms do not survive a Prepare.
  EXPECT_EQ(nouns.GetForm(noun::kGenitivePluralArchaic), "");
}

// Codes of indeclinable feminines that still give a genitive of their own,
// and "głasnost", which declines although it ends in -t.
TEST(FeminineNouns, IndeclinableCodes) {
  struct Case {
    const char* lemma;
    // The codes that start with 29 choose how the genitive is cut from the lemma. 2942 turns
    // "Marię" into "Marii", 2943 drops the last letter of "kobietę", 2944 turns "szyję" into
    // "szyi", 2945 replaces the final ą of "dobrą" by "ej", 2946 replaces that of "polską" by
    // "iej", and 2949 drops it from "panią".
    const char* code;
    const char* genitive;
    // Tells the two kinds of rows apart. For the codes that start with 29 the dative equals the
    // lemma, so only the genitive moves; "głasnost" under the plain code 2 changes in both cases,
    // and "kakao" in neither.
    const char* dative;
  } cases[] = {
      {"Jadwigę", "2941", "Jadwigy", "Jadwigę"},
      {"Marię", "2942", "Marii", "Marię"},
      {"panią", "2949", "pani", "panią"},
      {"kobietę", "2943", "kobiet", "kobietę"},
      {"szyję", "2944", "szyi", "szyję"},
      {"dobrą", "2945", "dobrej", "dobrą"},
      {"polską", "2946", "polskiej", "polską"},
      {"kakao", "2", "kakao", "kakao"},
      {"głasnost", "2", "głasnosti", "głasnosti"},
  };
  TestOwner owner;
  // One module serves the whole table, so the rows also show that a lemma does not disturb the
  // next one.
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  for (const Case& c : cases) {
    // Adds the lemma to failure messages until the end of this pass through the loop, which the
    // checks below do not name themselves.
    SCOPED_TRACE(c.lemma);
    // Converted once and kept, because the engine text is passed twice: as the word to decline and
    // as the lemma text.
    const std::string lemma = Utf8ToEngine(c.lemma);
    ASSERT_TRUE(nouns.Prepare(lemma, c.code, lemma, "", ""));
    // With only the slot given, GetForm reads the first variant in row 0. Slots 2 and 3 are the
    // genitive and dative singular.
    EXPECT_EQ(EngineToUtf8(nouns.GetForm(2)), c.genitive);
    EXPECT_EQ(EngineToUtf8(nouns.GetForm(3)), c.dative);
  }
}

}  // namespace
}  // namespace vrk
