// The masculine declension: one table per pattern with every case of both
// numbers of representative nouns, the word-list counts and the rules the
// tables do not reach.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/inflection/polish_noun_module.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

#include "engine/inflection/masculine_noun_lists.inc"

using testing::ItemCount;
using testing::ParadigmText;
using testing::TestOwner;

// Pins the number of items in the lists named in the table, so a word lost during an edit fails
// here even if no form table below happens to use it. Adding or removing a word on purpose means
// changing its row as well. The count says nothing about content: swapping one word for another
// leaves 11 at 11, and only the form tables can notice that.
TEST(MasculineNounLists, HaveTheirCounts) {
  struct Case {
    const char* name;
    std::string_view list;
    int count;
  } cases[] = {
      {"kIndeclinableE", kIndeclinableE, 11},
      {"kFleetingEr", kFleetingEr, 156},
      {"kKeptEc", kKeptEc, 7},
      {"kKeptEcSoft", kKeptEcSoft, 6},
      {"kKeptEk", kKeptEk, 102},
      {"kFleetingCel", kFleetingCel, 5},
      {"kKeptDel", kKeptDel, 12},
      {"kKeptSel", kKeptSel, 6},
      {"kFleetingTel", kFleetingTel, 16},
      {"kFleetingZel", kFleetingZel, 14},
      {"kKeptIen", kKeptIen, 13},
      {"kKeptEn", kKeptEn, 26},
      {"kFleetingWords", kFleetingWords, 36},
      {"kVowelChangeEndings", kVowelChangeEndings, 8},
      {"kKeptOr", kKeptOr, 12},
      {"kKeptAb", kKeptAb, 6},
      {"kChangedAd", kChangedAd, 9},
      {"kChangedAg", kChangedAg, 17},
      {"kGenitiveKeys", kGenitiveKeys, 25},
      {"kGenitiveKeysV2", kGenitiveKeysV2, 6},
      {"kGenitiveRzec", kGenitiveRzec, 14},
      {"kGenitiveZien", kGenitiveZien, 6},
      {"kGenitiveOToY", kGenitiveOToY, 6},
      {"kTitlesInIa", kTitlesInIa, 5},
      {"kGenitiveARules", kGenitiveARules, 11},
      {"kGenitiveSoftLabials", kGenitiveSoftLabials, 63},
      {"kGenitiveAThenU", kGenitiveAThenU, 28},
      {"kGenitiveUThenA", kGenitiveUThenA, 27},
      {"kDativeKeys", kDativeKeys, 5},
      {"kDativeKeysV2", kDativeKeysV2, 5},
      {"kDativeInU", kDativeInU, 23},
      {"kDativeInUV2Rules", kDativeInUV2Rules, 5},
      {"kDativeSoftRules", kDativeSoftRules, 17},
      {"kInstrumentalKeys", kInstrumentalKeys, 5},
      {"kInstrumentalKeysV2", kInstrumentalKeysV2, 5},
      {"kLocativeKeys", kLocativeKeys, 6},
      {"kLocativeKeysV2", kLocativeKeysV2, 6},
      {"kLocativeInU", kLocativeInU, 7},
      {"kLocativeVowelToE", kLocativeVowelToE, 25},
      {"kLocativeSoftRules", kLocativeSoftRules, 10},
      {"kLocativeUEndings", kLocativeUEndings, 13},
      {"kLocativeIeEndings", kLocativeIeEndings, 10},
      {"kVocativeKeys", kVocativeKeys, 5},
      {"kVocativeKeysV2", kVocativeKeysV2, 5},
      {"kVocativeKeys2", kVocativeKeys2, 13},
      {"kVocativeInCze", kVocativeInCze, 28},
      {"kNoPlural", kNoPlural, 8},
      {"kNomPluralKeys", kNomPluralKeys, 35},
      {"kNomPluralKeysV2", kNomPluralKeysV2, 14},
      {"kTitlesInIa2", kTitlesInIa2, 5},
      {"kNomPluralPersonalRules", kNomPluralPersonalRules, 8},
      {"kNomPluralOwieAndY", kNomPluralOwieAndY, 6},
      {"kNomPluralPersonalRules2", kNomPluralPersonalRules2, 9},
      {"kKeptAns", kKeptAns, 5},
      {"kNomPluralEEndings", kNomPluralEEndings, 10},
      {"kNomPluralAdjectivalRules", kNomPluralAdjectivalRules, 21},
      {"kNomPluralAToY", kNomPluralAToY, 43},
      {"kNomPluralAPersonalRules", kNomPluralAPersonalRules, 10},
      {"kNomPluralARules", kNomPluralARules, 18},
      {"kGenPluralKeys", kGenPluralKeys, 31},
      {"kGenPluralKeysV2", kGenPluralKeysV2, 10},
      {"kGenPluralKeysV3", kGenPluralKeysV3, 3},
      {"kGenPluralKeysV4", kGenPluralKeysV4, 2},
      {"kTitlesInIa3", kTitlesInIa3, 5},
      {"kGenPluralAninKeys", kGenPluralAninKeys, 14},
      {"kGenPluralAninIn", kGenPluralAninIn, 21},
      {"kGenPluralOw", kGenPluralOw, 49},
      {"kGenPluralOw2", kGenPluralOw2, 14},
      {"kGenPluralJow", kGenPluralJow, 8},
      {"kGenPluralSoftRules", kGenPluralSoftRules, 6},
      {"kGenPluralSoftRulesV2", kGenPluralSoftRulesV2, 5},
      {"kGenPluralCz", kGenPluralCz, 20},
      {"kGenPluralDigit1Rules", kGenPluralDigit1Rules, 5},
      {"kGenPluralDigit1RulesV2", kGenPluralDigit1RulesV2, 4},
      {"kGenPluralRules", kGenPluralRules, 6},
      {"kGenPluralRulesV2", kGenPluralRulesV2, 5},
      {"kGenPluralAKeys", kGenPluralAKeys, 5},
      {"kGenPluralAKeysV2", kGenPluralAKeysV2, 4},
      {"kGenPluralAOw", kGenPluralAOw, 20},
      {"kDatPluralKeys", kDatPluralKeys, 18},
      {"kDatPluralKeysV2", kDatPluralKeysV2, 5},
      {"kInsPluralKeys", kInsPluralKeys, 15},
      {"kLocPluralKeys", kLocPluralKeys, 5},
      {"kKeptFel", kKeptFel, 6},
  };
  // A mismatch does not stop the loop, so one run reports every list that is off. The name is
  // needed in the message because counts repeat: kGenitiveKeysV2 and kGenitiveZien both have 6
  // items.
  for (const auto& c : cases) EXPECT_EQ(ItemCount(c.list), c.count) << c.name;
}

// A noun entry "lemma *code" and its case forms as ParadigmText writes them.
struct ParadigmCase {
  // Written in UTF-8 like the rest of the source and converted to engine text before use, for
  // example "pan *03" for the lemma "pan" with the code "03".
  const char* entry;
  // Space-separated slot=form pairs in a fixed order, singular first and the plural slots with a
  // leading p. Variants of one slot are joined by " / " and their order counts, so "hrabiego /
  // hrabi" does not match "hrabi / hrabiego". A slot the noun lacks is left out altogether.
  const char* paradigm;
};

// Runs each entry through split, Prepare and ParadigmText and compares the whole paradigm as one
// string, so a change in one case fails the entire row. One noun object serves all rows, which
// also checks that Prepare leaves nothing behind from the preceding noun: a second variant
// surviving from one row would show up in the next.
void ExpectParadigms(std::span<const ParadigmCase> cases) {
  // Declared before the noun object that receives its address: locals are destroyed in reverse
  // order, so the owner outlives the object.
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  for (const ParadigmCase& c : cases) {
    std::string lemma, code;
    // The text is converted first, because the lemma and the code are handed on in engine
    // encoding. Tests that call Prepare directly pass the same two parts separately, such as
    // "Niemiec" and "02".
    SplitAtAsterisk(Utf8ToEngine(c.entry), lemma, code, true);
    // Without a prepared noun there are no forms to compare, so a failure here leaves the helper
    // at once and the remaining rows of that table are not run. A wrong paradigm on the next line
    // only records a failure and goes on.
    ASSERT_TRUE(nouns.Prepare(lemma, code, lemma, "", "")) << c.entry;
    EXPECT_EQ(ParadigmText(nouns, testing::NounCaseSlots()), c.paradigm) << c.entry;
  }
}

// Codes start with 0 here, and the digits after it choose the nominative plural: 2 gives the -i/-y
// form (studenci), 3 gives -owie (panowie), and "023" gives both in digit order, "profesorzy /
// profesorowie". With no digit the noun's own rules decide, as with biolog, which still gets two.
// In all these rows the accusative equals the genitive in both numbers.
TEST(MasculineDeclension, PersonalNouns) {
  // The -ec nouns show why a lemma cannot be cut at a fixed place: ojciec loses its e and gives
  // ojca, chłopiec gives chłopca and Niemiec gives Niemca. Their datives differ as well (ojcu /
  // ojcowi, chłopcu, Niemcowi), so a change to the shared stem step or to the dative choice shows
  // up in different rows.
  const ParadigmCase cases[] = {
      {"pan *03",
       "nom=pan gen=pana dat=panu acc=pana ins=panem loc=panu voc=panie"
       " pnom=panowie pgen=panów pdat=panom pacc=panów pins=panami ploc=panach pvoc=panowie"},
      {"student *02",
       "nom=student gen=studenta dat=studentowi acc=studenta ins=studentem loc=studencie voc=studencie"
       " pnom=studenci pgen=studentów pdat=studentom pacc=studentów pins=studentami ploc=studentach pvoc=studenci"},
      {"profesor *023",
       "nom=profesor gen=profesora dat=profesorowi acc=profesora ins=profesorem loc=profesorze voc=profesorze"
       " pnom=profesorzy / profesorowie pgen=profesorów pdat=profesorom pacc=profesorów pins=profesorami ploc=profesorach pvoc=profesorzy / profesorowie"},
      {"Polak *02",
       "nom=Polak gen=Polaka dat=Polakowi acc=Polaka ins=Polakiem loc=Polaku voc=Polaku"
       " pnom=Polacy pgen=Polaków pdat=Polakom pacc=Polaków pins=Polakami ploc=Polakach pvoc=Polacy"},
      {"ojciec *03",
       "nom=ojciec gen=ojca dat=ojcu / ojcowi acc=ojca ins=ojcem loc=ojcu voc=ojcze"
       " pnom=ojcowie pgen=ojców pdat=ojcom pacc=ojców pins=ojcami ploc=ojcach pvoc=ojcowie"},
      {"chłopiec *02",
       "nom=chłopiec gen=chłopca dat=chłopcu acc=chłopca ins=chłopcem loc=chłopcu voc=chłopcze"
       " pnom=chłopcy pgen=chłopców pdat=chłopcom pacc=chłopców pins=chłopcami ploc=chłopcach pvoc=chłopcy"},
      {"Niemiec *02",
       "nom=Niemiec gen=Niemca dat=Niemcowi acc=Niemca ins=Niemcem loc=Niemcu voc=Niemcu / Niemcze"
       " pnom=Niemcy pgen=Niemców pdat=Niemcom pacc=Niemców pins=Niemcami ploc=Niemcach pvoc=Niemcy"},
      {"biolog *0",
       "nom=biolog gen=biologa dat=biologowi acc=biologa ins=biologiem loc=biologu voc=biologu"
       " pnom=biolodzy / biologowie pgen=biologów pdat=biologom pacc=biologów pins=biologami ploc=biologach pvoc=biolodzy / biologowie"},
      {"Amerykanin *0",
       "nom=Amerykanin gen=Amerykanina dat=Amerykaninowi acc=Amerykanina ins=Amerykaninem loc=Amerykaninie voc=Amerykaninie"
       " pnom=Amerykanie pgen=Amerykanów / Amerykan pdat=Amerykanom pacc=Amerykanów / Amerykan pins=Amerykanami ploc=Amerykanach pvoc=Amerykanie"},
  };
  ExpectParadigms(cases);
}

// The singular follows the pattern of feminine nouns in -a (kolegi, koledze, kolegę, kolegą),
// while the plural is masculine personal with the accusative equal to the genitive. hrabia mixes
// noun and adjective endings, and the order is not uniform: the genitive puts hrabiego first, but
// the instrumental puts hrabią before hrabim.
TEST(MasculineDeclension, PersonalNounsInAAndO) {
  const ParadigmCase cases[] = {
      {"kolega *0",
       "nom=kolega gen=kolegi dat=koledze acc=kolegę ins=kolegą loc=koledze voc=kolego"
       " pnom=koledzy pgen=kolegów pdat=kolegom pacc=kolegów pins=kolegami ploc=kolegach pvoc=koledzy"},
      {"mężczyzna *02",
       "nom=mężczyzna gen=mężczyzny dat=mężczyźnie acc=mężczyznę ins=mężczyzną loc=mężczyźnie voc=mężczyzno"
       " pnom=mężczyźni pgen=mężczyzn pdat=mężczyznom pacc=mężczyzn pins=mężczyznami ploc=mężczyznach pvoc=mężczyźni"},
      {"poeta *02",
       "nom=poeta gen=poety dat=poecie acc=poetę ins=poetą loc=poecie voc=poeto"
       " pnom=poeci pgen=poetów pdat=poetom pacc=poetów pins=poetami ploc=poetach pvoc=poeci"},
      {"tato *0",
       "nom=tato gen=taty dat=tacie acc=tatę ins=tatą loc=tacie voc=tato"
       " pnom=tatowie pgen=tatów pdat=tatom pacc=tatów pins=tatami ploc=tatach pvoc=tatowie"},
      {"hrabia *0",
       "nom=hrabia gen=hrabiego / hrabi dat=hrabiemu / hrabi acc=hrabiego / hrabię ins=hrabią / hrabim loc=hrabi / hrabim voc=hrabio"
       " pnom=hrabiowie pgen=hrabiów pdat=hrabiom pacc=hrabiów pins=hrabiami ploc=hrabiach pvoc=hrabiowie"},
  };
  ExpectParadigms(cases);
}

// The digit 5 after the class selects adjective endings, hence uczonego and uczonemu. A lemma in
// -e keeps that vowel, giving Goethem where uczony has uczonym. The Goethe row stops after the
// vocative because that noun has no plural slots.
TEST(MasculineDeclension, AdjectivalNouns) {
  const ParadigmCase cases[] = {
      {"uczony *05",
       "nom=uczony gen=uczonego dat=uczonemu acc=uczonego ins=uczonym loc=uczonym voc=uczony"
       " pnom=uczeni pgen=uczonych pdat=uczonym pacc=uczonych pins=uczonymi ploc=uczonych pvoc=uczeni"},
      {"Goethe *05",
       "nom=Goethe gen=Goethego dat=Goethemu acc=Goethego ins=Goethem loc=Goethem voc=Goethe"},
  };
  ExpectParadigms(cases);
}

// Code 10 ties the accusative singular to the genitive (kota) but the accusative plural to the
// nominative (koty), unlike personal nouns, where the plural accusative is the genitive too. The
// rows also cover stem changes such as pies to ps-, gołąb to gołębi- and wół to woł-, and the
// short instrumental końmi beside the regular gołębiami.
TEST(MasculineDeclension, AnimateNouns) {
  const ParadigmCase cases[] = {
      {"kot *10",
       "nom=kot gen=kota dat=kotu acc=kota ins=kotem loc=kocie voc=kocie"
       " pnom=koty pgen=kotów pdat=kotom pacc=koty pins=kotami ploc=kotach pvoc=koty"},
      {"pies *10",
       "nom=pies gen=psa dat=psu acc=psa ins=psem loc=psie voc=psie"
       " pnom=psy pgen=psów pdat=psom pacc=psy pins=psami ploc=psach pvoc=psy"},
      {"koń *10",
       "nom=koń gen=konia dat=koniowi acc=konia ins=koniem loc=koniu voc=koniu"
       " pnom=konie pgen=koni / koniów pdat=koniom pacc=konie pins=końmi ploc=koniach pvoc=konie"},
      {"gołąb *10",
       "nom=gołąb gen=gołębia dat=gołębiowi acc=gołębia ins=gołębiem loc=gołębiu voc=gołębiu"
       " pnom=gołębie pgen=gołębi / gołębiów pdat=gołębiom pacc=gołębie pins=gołębiami ploc=gołębiach pvoc=gołębie"},
      {"lew *10",
       "nom=lew gen=lwa dat=lwu acc=lwa ins=lwem loc=lwie voc=lwie"
       " pnom=lwy pgen=lwów pdat=lwom pacc=lwy pins=lwami ploc=lwach pvoc=lwy"},
      {"wół *10",
       "nom=wół gen=wołu dat=wołowi acc=wołu ins=wołem loc=wole voc=wole"
       " pnom=woły pgen=wołów pdat=wołom pacc=woły pins=wołami ploc=wołach pvoc=woły"},
  };
  ExpectParadigms(cases);
}

// With class 1 the accusative repeats the nominative in both numbers, including both variants of
// seans. The genitive ending comes from the code: the second 1 in "dom *11" gives domu, while
// "stół *1" gives stoła.
TEST(MasculineDeclension, InanimateHardStems) {
  const ParadigmCase cases[] = {
      {"stół *1",
       "nom=stół gen=stoła dat=stołowi acc=stół ins=stołem loc=stole voc=stole"
       " pnom=stoły pgen=stołów pdat=stołom pacc=stoły pins=stołami ploc=stołach pvoc=stoły"},
      // The currency "lew" keeps its e and takes -owi, unlike the animal.
      {"lew *1",
       "nom=lew gen=lewa dat=lewowi acc=lew ins=lewem loc=lewie voc=lewie"
       " pnom=lewy pgen=lewów pdat=lewom pacc=lewy pins=lewami ploc=lewach pvoc=lewy"},
      {"dom *11",
       "nom=dom gen=domu dat=domowi acc=dom ins=domem loc=domu voc=domu"
       " pnom=domy pgen=domów pdat=domom pacc=domy pins=domami ploc=domach pvoc=domy"},
      {"las *11",
       "nom=las gen=lasu dat=lasowi acc=las ins=lasem loc=lesie voc=lesie"
       " pnom=lasy pgen=lasów pdat=lasom pacc=lasy pins=lasami ploc=lasach pvoc=lasy"},
      {"ołówek *1",
       "nom=ołówek gen=ołówka dat=ołówkowi acc=ołówek ins=ołówkiem loc=ołówku voc=ołówku"
       " pnom=ołówki pgen=ołówków pdat=ołówkom pacc=ołówki pins=ołówkami ploc=ołówkach pvoc=ołówki"},
      {"seans *1",
       "nom=seans gen=seansa dat=seansowi acc=seans ins=seansem loc=seansie voc=seansie"
       " pnom=seanse / seansy pgen=seansów pdat=seansom pacc=seanse / seansy pins=seansami ploc=seansach pvoc=seanse / seansy"},
  };
  ExpectParadigms(cases);
}

// After a soft stem the locative and vocative end in -u (mieczu) and the nominative plural in -e.
// The genitive plural has two variants, with the -y or -i form ahead of -ów: mieczy / mieczów.
// dzień drops its vowel to dn- and has a second nominative plural, dni / dnie, which the
// accusative and vocative repeat.
TEST(MasculineDeclension, InanimateSoftStems) {
  const ParadigmCase cases[] = {
      {"miecz *1",
       "nom=miecz gen=miecza dat=mieczowi acc=miecz ins=mieczem loc=mieczu voc=mieczu"
       " pnom=miecze pgen=mieczy / mieczów pdat=mieczom pacc=miecze pins=mieczami ploc=mieczach pvoc=miecze"},
      {"hotel *1",
       "nom=hotel gen=hotela dat=hotelowi acc=hotel ins=hotelem loc=hotelu voc=hotelu"
       " pnom=hotele pgen=hoteli / hotelów pdat=hotelom pacc=hotele pins=hotelami ploc=hotelach pvoc=hotele"},
      {"dzień *1",
       "nom=dzień gen=dnia dat=dniowi acc=dzień ins=dniem loc=dniu voc=dniu"
       " pnom=dni / dnie pgen=dni / dniów pdat=dniom pacc=dni / dnie pins=dniami ploc=dniach pvoc=dni / dnie"},
  };
  ExpectParadigms(cases);
}

// These plurals cannot be derived from the singular stem: człowiek turns to ludzie and rok to
// lata, while the singular of both is built by the usual endings. deszcz carries two stems through
// most slots, and its genitive plural runs through both stems for one ending before the next:
// deszczów / dżdżów / deszczy / dżdży.
TEST(MasculineDeclension, IrregularNouns) {
  const ParadigmCase cases[] = {
      {"człowiek *0",
       "nom=człowiek gen=człowieka dat=człowiekowi acc=człowieka ins=człowiekiem loc=człowieku voc=człowieku / człowiecze"
       " pnom=ludzie pgen=ludzi pdat=ludziom pacc=ludzi pins=ludźmi ploc=ludziach pvoc=ludzie"},
      {"brat *0",
       "nom=brat gen=brata dat=bratu acc=brata ins=bratem loc=bracie voc=bracie"
       " pnom=bracia pgen=braci pdat=braciom pacc=braci pins=braćmi ploc=braciach pvoc=bracia"},
      {"ksiądz *0",
       "nom=ksiądz gen=księdza dat=księdzu acc=księdza ins=księdzem loc=księdzu voc=księże"
       " pnom=księża pgen=księży pdat=księżom pacc=księży pins=księżmi ploc=księżach pvoc=księża"},
      {"książę *0",
       "nom=książę gen=księcia dat=księciu acc=księcia ins=księciem loc=księciu voc=książę"
       " pnom=książęta pgen=książąt pdat=książętom pacc=książąt pins=książętami ploc=książętach pvoc=książęta"},
      {"rok *11",
       "nom=rok gen=roku dat=rokowi acc=rok ins=rokiem loc=roku voc=roku"
       " pnom=lata pgen=lat pdat=latom pacc=lata pins=latami / laty ploc=latach pvoc=lata"},
      {"deszcz *1",
       "nom=deszcz gen=deszczu / dżdżu dat=deszczowi / dżdżowi acc=deszcz ins=deszczem / dżdżem loc=deszczu / dżdżu voc=deszczu / dżdżu"
       " pnom=deszcze / dżdże pgen=deszczów / dżdżów / deszczy / dżdży pdat=deszczom / dżdżom pacc=deszcze / dżdże pins=deszczami / dżdżami ploc=deszczach / dżdżach pvoc=deszcze / dżdże"},
  };
  ExpectParadigms(cases);
}

// A final x yields a second set of forms spelled with ks, placed after the x form. The nominative
// singular stays single, since it is the lemma itself.
TEST(MasculineDeclension, SecondFormsWithKs) {
  const ParadigmCase cases[] = {
      {"Max *0",
       "nom=Max gen=Maxa / Maksa dat=Maxowi / Maksowi acc=Maxa / Maksa ins=Maxem / Maksem loc=Maxie / Maksie voc=Maxie / Maksie"
       " pnom=Maxy / Maksy pgen=Maxów / Maksów pdat=Maxom / Maksom pacc=Maxów / Maksów pins=Maxami / Maksami ploc=Maxach / Maksach pvoc=Maxy / Maksy"},
  };
  ExpectParadigms(cases);
}
// One case of one noun entry.
struct FormCase {
  const char* entry;
  // Counted in the order of the paradigm text: 1 nominative, 2 genitive, 3 dative, 5 instrumental,
  // 6 locative, 7 vocative.
  int caseNumber;
  // 1 asks for the singular and 2 for the plural.
  int number;
  // One form only, without the " / " variants of the paradigm tables.
  const char* form;
};

// Checks single forms through InflectNoun, which takes the lemma and code itself, so no Prepare
// call comes before it. This suits nouns where only one case is of interest.
void ExpectForms(std::span<const FormCase> cases) {
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  for (const FormCase& c : cases) {
    // Declared inside the loop so that form starts empty for each row and a result from the
    // preceding row cannot pass for this one.
    std::string lemma, code, form;
    SplitAtAsterisk(Utf8ToEngine(c.entry), lemma, code, true);
    nouns.InflectNoun(lemma, code, c.caseNumber, c.number, false, 0, form);
    EXPECT_EQ(EngineToUtf8(form), c.form) << c.entry << " case " << c.caseNumber << " number " << c.number;
  }
}

// The rows differ in what stops inflection: the ending for kakadu, the code for Hugo, whose "09"
// leaves the dative unchanged while "Fredro *0" below gives Fredrze. remake has class 1, so the
// rule for -e does not hold it back: the e goes and k takes -iem, giving remakiem.
TEST(MasculineDeclension, IndeclinableNouns) {
  const FormCase cases[] = {
      // A lemma in -u or -ą is indeclinable whatever its code.
      {"kakadu *10", 2, 1, "kakadu"},
      {"kakadu *1", 5, 2, "kakadu"},
      {"Hugo *09", 3, 1, "Hugo"},
      // A lemma in -e of subclass 0 is indeclinable unless listed.
      {"Noe *0", 2, 1, "Noe"},
      {"George *0", 2, 1, "George'a"},
      {"remake *1", 5, 1, "remakiem"},
  };
  ExpectForms(cases);
}

// Besides the genitive the table holds a few dative and locative rows, since they rest on the same
// shortened stem: sen gives snu and sweter gives swetrze.
TEST(MasculineDeclension, GenitiveSingularBySubclassAndList) {
  // The stem step may have to restore a consonant as well as drop the e: koniec gives końc- with
  // ń, marzec gives marc- with r, and kwiecień gives kwietn- with t. Class matters too: Jarosław
  // is softened to Jarosławia under code 1 but stays hard as Jarosława under 0.
  const FormCase cases[] = {
      // Inanimate nouns take -u with subclass 1, else -a.
      {"las *11", 2, 1, "lasu"},
      {"las *1", 2, 1, "lasa"},
      // Listed non-personal nouns take both endings, in the listed order.
      {"kotlet *1", 2, 1, "kotleta"},
      {"bar *11", 2, 1, "baru"},
      // Soft labials keep their softness.
      {"Wrocław *1", 2, 1, "Wrocławia"},
      {"Jarosław *1", 2, 1, "Jarosławia"},
      {"Jarosław *0", 2, 1, "Jarosława"},
      {"paw *10", 6, 1, "pawiu"},
      // Fleeting e and the vowel change.
      {"węgiel *1", 2, 1, "węgla"},
      {"sweter *1", 6, 1, "swetrze"},
      {"koniec *1", 2, 1, "końca"},
      {"marzec *1", 2, 1, "marca"},
      {"orzeł *10", 2, 1, "orła"},
      {"kwiecień *1", 6, 1, "kwietniu"},
      {"Kraków *1", 6, 1, "Krakowie"},
      {"dąb *11", 2, 1, "dębu"},
      {"mąż *03", 2, 1, "męża"},
      {"skrót *11", 2, 1, "skrótu"},
      {"sen *11", 3, 1, "snu"},
      // Vowel-final stems.
      {"Kennedy *06", 2, 1, "Kennedy'ego"},
      {"Kennedy *0", 2, 1, "Kennedego"},
      {"cowboy *0", 2, 1, "cowboya"},
      {"Fredro *0", 3, 1, "Fredrze"},
      {"Picasso *0", 2, 1, "Picassa"},
  };
  ExpectForms(cases);
}

// Before the locative -e the stem vowel may change together with the consonant: wiatr to wietrze,
// obiad to obiedzie, anioł to aniele. The vocatives are exceptions to the usual match with the
// locative, such as Chryste, which loses -us, and Boże. The chłop row guards the dative in -u.
TEST(MasculineDeclension, LocativeAndVocativeSingular) {
  const FormCase cases[] = {
      {"anioł *0", 6, 1, "aniele"},
      {"kościół *1", 6, 1, "kościele"},
      {"wiatr *1", 6, 1, "wietrze"},
      {"kwiat *11", 6, 1, "kwiecie"},
      {"obiad *1", 6, 1, "obiedzie"},
      {"syn *03", 6, 1, "synu"},
      {"powiat *1", 6, 1, "powiecie"},
      {"Chrystus *0", 7, 1, "Chryste"},
      {"Bóg *03", 7, 1, "Boże"},
      {"malec *02", 7, 1, "malcze"},
      {"chłop *03", 3, 1, "chłopu"},
  };
  ExpectForms(cases);
}

// Several rows guard forms that a general plural ending would get wrong: the short instrumental
// -mi in gośćmi and pieniędzmi, and the genitive without an ending in Rosjan, where Amerykanin
// above has two variants.
TEST(MasculineDeclension, PluralsByDigitAndList) {
  const FormCase cases[] = {
      // Digit 3: -owie; "33" puts the -y plural second.
      {"profesor *03", 1, 2, "profesorowie"},
      {"syn *033", 1, 2, "synowie"},
      {"Czech *0", 1, 2, "Czesi"},
      {"rok *11", 2, 2, "lat"},
      {"przyjaciel *0", 5, 2, "przyjaciółmi"},
      {"gość *0", 5, 2, "gośćmi"},
      {"tysiąc *1", 2, 2, "tysięcy"},
      {"pieniądz *1", 5, 2, "pieniędzmi"},
      {"kraj *11", 2, 2, "krajów"},
      {"nóż *1", 2, 2, "noży"},
      {"klucz *1", 2, 2, "kluczy"},
      {"Rosjanin *0", 2, 2, "Rosjan"},
      {"chrześcijanin *0", 2, 2, "chrześcijan"},
      {"sędzia *0", 1, 2, "sędziowie"},
      {"Cygan *0", 1, 2, "Cyganie"},
      {"narzeczony *05", 1, 2, "narzeczeni"},
  };
  ExpectForms(cases);
}

// Looks at what the joined paradigm text cannot show: the mark attached to each variant and the
// set of slots a noun has. The three nouns go through one object in turn.
TEST(MasculineDeclension, SecondFormsAndTheirPriority) {
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  ASSERT_TRUE(nouns.Prepare("Niemiec"_w, "02", "", "", ""));
  // Slot 7 is the vocative singular and the last argument picks the variant, so this is the second
  // half of "Niemcu / Niemcze".
  EXPECT_EQ(nouns.GetForm(7, 0, 2), "Niemcze");
  // The second variant carries the mark of a rare form, while the first keeps the normal priority
  // checked next.
  EXPECT_EQ(nouns.GetMark(7, 0, 2), 20);
  EXPECT_EQ(nouns.GetMark(7, 0, 1), kNormalPriority);
  ASSERT_TRUE(nouns.Prepare("syn", "033", "", "", ""));
  // Slot 8 is the nominative plural, the first after the seven singular cases. Code "033" puts
  // synowie first, which leaves syny as the second variant.
  EXPECT_EQ(nouns.GetForm(8, 0, 2), "syny");
  EXPECT_EQ(nouns.GetMark(8, 0, 2), 20);
  // "Goethe" has no plural: its plural slots do not exist.
  ASSERT_TRUE(nouns.Prepare("Goethe", "05", "", "", ""));
  // The lemma decides this, not the code: uczony has the same "05" and a full plural.
  EXPECT_TRUE(nouns.SingularOnly);
  EXPECT_FALSE(nouns.ExistingSlots[0].Contains(8));
  // Asking for a missing slot yields an empty text. The object held synowie in this slot a moment
  // ago, so the check also shows that Prepare cleared it.
  EXPECT_EQ(nouns.GetForm(8), "");
}

}  // namespace
}  // namespace vrk
