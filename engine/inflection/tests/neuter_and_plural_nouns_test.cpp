// The neuter, plural-only and adjectival plural-only declensions: the
// word-list counts and one table per pattern with every case of
// representative nouns.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/polish_noun_module.h"
#include "paradigm_text.h"

namespace vrk {
namespace {

#include "engine/inflection/neuter_and_plural_noun_lists.inc"

using testing::ItemCount;
using testing::TestOwner;

using ParadigmCase = testing::NounParadigmCase;
using testing::ExpectNounParadigms;

// Holds the neuter and plural-only lists to fixed sizes. The lists are included inside this file's
// unnamed namespace, so the test sees its own copy of the constants. A row has to change together
// with its list, and a right count does not prove that the words are right.
TEST(NeuterAndPluralNounLists, HaveTheirCounts) {
  struct Case {
    const char* name;
    std::string_view list;
    int count;
  } cases[] = {
      {"kNeuterEnia", kNeuterEnia, 14},
      {"kNeuterInsRules", kNeuterInsRules, 8},
      {"kNeuterLocKeys", kNeuterLocKeys, 9},
      {"kNeuterLocRules", kNeuterLocRules, 14},
      {"kNeuterPluralKeys", kNeuterPluralKeys, 6},
      {"kNeuterGenPlKeys", kNeuterGenPlKeys, 22},
      {"kNeuterGenPlKeys2", kNeuterGenPlKeys2, 9},
      {"kNeuterGenPlOToO", kNeuterGenPlOToO, 5},
      {"kNeuterCieToCi", kNeuterCieToCi, 8},
      {"kNeuterIeToI", kNeuterIeToI, 9},
      {"kNeuterEToI", kNeuterEToI, 5},
      {"kNeuterLeLi", kNeuterLeLi, 16},
      {"kNeuterEToY", kNeuterEToY, 22},
      {"kNeuterEToYEndings", kNeuterEToYEndings, 34},
      {"kNeuterGenPlRules", kNeuterGenPlRules, 5},
      {"kNeuterOToOLemmas", kNeuterOToOLemmas, 11},
      {"kNeuterInsertEEndings", kNeuterInsertEEndings, 4},
      {"kNeuterInsertE", kNeuterInsertE, 39},
      {"kNeuterGenPlORules", kNeuterGenPlORules, 8},
      {"kNeuterInsPlKeys", kNeuterInsPlKeys, 4},
      {"kPluralOnlyStemKeys", kPluralOnlyStemKeys, 11},
      {"kPluralOnlyStemRules7", kPluralOnlyStemRules7, 16},
      {"kPluralOnlyStemRules", kPluralOnlyStemRules, 6},
      {"kPluralOnlyGenKeys", kPluralOnlyGenKeys, 35},
      {"kPluralOnlyGenSoftRules", kPluralOnlyGenSoftRules, 6},
      {"kPluralOnlyInsKeys", kPluralOnlyInsKeys, 7},
      {"kPluralOnlyLocKeys", kPluralOnlyLocKeys, 5},
      {"kAdjectivalPluralEndings", kAdjectivalPluralEndings, 4},
      {"kAdjectivalPluralStemRules", kAdjectivalPluralStemRules, 7},
  };
  // All rows are checked even after a mismatch, and the list name identifies the row where several
  // share a count, such as the three lists of 14 items.
  for (const Case& c : cases) EXPECT_EQ(ItemCount(c.list), c.count) << c.name;
}

// Each row gives lemma and code as separate fields, so no asterisk has to be split off. Wherever a
// neuter has a plural, its nominative, accusative and vocative agree within each number; a row
// that breaks this is a mistake in the table or in the ending rules.
TEST(NeuterNouns, Paradigms) {
  // The locative singular depends on the last consonant: miasto softens to mieście and piętro to
  // piętrze, while -ko keeps its stem and takes -u, as in jabłku. Nouns in -ę need separate stems
  // for the two numbers: imię has imieni- in the singular and imion- in the plural, and zwierzę
  // has zwierzęci- and zwierzęt-, with ą in zwierząt.
  const ParadigmCase cases[] = {
      // hard stems in -o
      {"okno", "3",
       "nom=okno gen=okna dat=oknu acc=okno ins=oknem loc=oknie voc=okno pnom=okna pgen=okien "
       "pdat=oknom pacc=okna pins=oknami ploc=oknach pvoc=okna"},
      {"miasto", "3",
       "nom=miasto gen=miasta dat=miastu acc=miasto ins=miastem loc=mieście voc=miasto "
       "pnom=miasta pgen=miast pdat=miastom pacc=miasta pins=miastami ploc=miastach pvoc=miasta"},
      {"krzesło", "3",
       "nom=krzesło gen=krzesła dat=krzesłu acc=krzesło ins=krzesłem loc=krześle voc=krzesło "
       "pnom=krzesła pgen=krzeseł pdat=krzesłom pacc=krzesła pins=krzesłami ploc=krzesłach "
       "pvoc=krzesła"},
      {"piętro", "3",
       "nom=piętro gen=piętra dat=piętru acc=piętro ins=piętrem loc=piętrze voc=piętro "
       "pnom=piętra pgen=pięter pdat=piętrom pacc=piętra pins=piętrami ploc=piętrach pvoc=piętra"},
      {"słowo", "3",
       "nom=słowo gen=słowa dat=słowu acc=słowo ins=słowem loc=słowie voc=słowo pnom=słowa "
       "pgen=słów pdat=słowom pacc=słowa pins=słowami / słowy ploc=słowach pvoc=słowa"},
      // velar stems in -ko
      {"jabłko", "3",
       "nom=jabłko gen=jabłka dat=jabłku acc=jabłko ins=jabłkiem loc=jabłku voc=jabłko "
       "pnom=jabłka pgen=jabłek pdat=jabłkom pacc=jabłka pins=jabłkami ploc=jabłkach pvoc=jabłka"},
      {"nazwisko", "3",
       "nom=nazwisko gen=nazwiska dat=nazwisku acc=nazwisko ins=nazwiskiem loc=nazwisku "
       "voc=nazwisko pnom=nazwiska pgen=nazwisk pdat=nazwiskom pacc=nazwiska pins=nazwiskami "
       "ploc=nazwiskach pvoc=nazwiska"},
      // soft stems in -e
      {"pole", "3",
       "nom=pole gen=pola dat=polu acc=pole ins=polem loc=polu voc=pole pnom=pola pgen=pól "
       "pdat=polom pacc=pola pins=polami ploc=polach pvoc=pola"},
      {"morze", "3",
       "nom=morze gen=morza dat=morzu acc=morze ins=morzem loc=morzu voc=morze pnom=morza "
       "pgen=mórz pdat=morzom pacc=morza pins=morzami ploc=morzach pvoc=morza"},
      {"serce", "3",
       "nom=serce gen=serca dat=sercu acc=serce ins=sercem loc=sercu voc=serce pnom=serca "
       "pgen=serc pdat=sercom pacc=serca pins=sercami ploc=sercach pvoc=serca"},
      {"zdanie", "3",
       "nom=zdanie gen=zdania dat=zdaniu acc=zdanie ins=zdaniem loc=zdaniu voc=zdanie "
       "pnom=zdania pgen=zdań pdat=zdaniom pacc=zdania pins=zdaniami ploc=zdaniach pvoc=zdania"},
      {"życie", "3",
       "nom=życie gen=życia dat=życiu acc=życie ins=życiem loc=życiu voc=życie pnom=życia "
       "pgen=żyć pdat=życiom pacc=życia pins=życiami ploc=życiach pvoc=życia"},
      {"narzędzie", "3",
       "nom=narzędzie gen=narzędzia dat=narzędziu acc=narzędzie ins=narzędziem loc=narzędziu "
       "voc=narzędzie pnom=narzędzia pgen=narzędzi pdat=narzędziom pacc=narzędzia "
       "pins=narzędziami ploc=narzędziach pvoc=narzędzia"},
      // stems in -ę
      {"imię", "3",
       "nom=imię gen=imienia dat=imieniu acc=imię ins=imieniem loc=imieniu voc=imię pnom=imiona "
       "pgen=imion pdat=imionom pacc=imiona pins=imionami ploc=imionach pvoc=imiona"},
      {"zwierzę", "3",
       "nom=zwierzę gen=zwierzęcia dat=zwierzęciu acc=zwierzę ins=zwierzęciem loc=zwierzęciu "
       "voc=zwierzę pnom=zwierzęta pgen=zwierząt pdat=zwierzętom pacc=zwierzęta pins=zwierzętami "
       "ploc=zwierzętach pvoc=zwierzęta"},
      // lemmas of their own
      {"dziecko", "3",
       "nom=dziecko gen=dziecka dat=dziecku acc=dziecko ins=dzieckiem loc=dziecku voc=dziecko "
       "pnom=dzieci pgen=dzieci pdat=dzieciom pacc=dzieci pins=dziećmi ploc=dzieciach "
       "pvoc=dzieci"},
      {"oko", "3",
       "nom=oko gen=oka dat=oku acc=oko ins=okiem loc=oku voc=oko pnom=oczy / oka pgen=oczu / ok "
       "/ oczów pdat=oczom pacc=oczy / oka pins=oczyma / oczami ploc=oczach pvoc=oczy / oka"},
      {"radio", "3",
       "nom=radio gen=radia dat=radiu acc=radio ins=radiem loc=radiu voc=radio pnom=radia "
       "pgen=radiów pdat=radiom pacc=radia pins=radiami ploc=radiach pvoc=radia"},
      {"muzeum", "3",
       "nom=muzeum gen=muzeum dat=muzeum acc=muzeum ins=muzeum loc=muzeum voc=muzeum pnom=muzea "
       "pgen=muzeów pdat=muzeom pacc=muzea pins=muzeami ploc=muzeach pvoc=muzea"},
      // adjectival neuters
      {"Zakopane", "35",
       "nom=Zakopane gen=Zakopanego dat=Zakopanemu acc=Zakopane ins=Zakopanem loc=Zakopanem "
       "voc=Zakopane pnom=Zakopane pgen=Zakopanych pdat=Zakopanym pacc=Zakopane pins=Zakopanymi "
       "ploc=Zakopanych pvoc=Zakopane"},
      // no plural; indeclinable
      {"mnóstwo", "3",
       "nom=mnóstwo gen=mnóstwa dat=mnóstwu acc=mnóstwo ins=mnóstwem loc=mnóstwie voc=mnóstwo"},
      {"banjo", "3",
       "nom=banjo gen=banjo dat=banjo acc=banjo ins=banjo loc=banjo voc=banjo pnom=banjo "
       "pgen=banjo pdat=banjo pacc=banjo pins=banjo ploc=banjo pvoc=banjo"},
  };
  // The genitive plural is the slot that varies most across these rows. It may be the bare stem
  // (miast), gain an e between consonants (okno to okien, jabłko to jabłek), turn o into ó (słów,
  // pól, mórz), end in -i (narzędzi) or take -ów (radiów, muzeów). A change to one of these rules
  // should be checked against the rows for the others.
  ExpectNounParadigms(cases);
}

// Codes begin with 4. A 0 after it marks a personal plural, whose accusative equals the genitive,
// and a final 5 selects adjective endings. The same lemma can therefore give two paradigms: Niemcy
// with "40" has Niemców and Niemcach, with "4" it has Niemiec and Niemczech.
TEST(PluralOnlyNouns, Paradigms) {
  // The rest of the code steers the stem and the genitive: "412" inserts an e for nożyczek, "413"
  // gives skrzypiec, and "407" brings back the k in Turków. państwo stands apart: its plural slots
  // hold singular endings (państwu, państwem), and its accusative equals the genitive although the
  // code has no 0.
  const ParadigmCase cases[] = {
      // the stem and the genitive by the code rest
      {"okulary", "4",
       "pnom=okulary pgen=okularów pdat=okularom pacc=okulary pins=okularami ploc=okularach "
       "pvoc=okulary"},
      {"usta", "43",
       "pnom=usta pgen=ust pdat=ustom pacc=usta pins=ustami ploc=ustach pvoc=usta"},
      {"drzwi", "48",
       "pnom=drzwi pgen=drzwi pdat=drzwiom pacc=drzwi pins=drzwiami ploc=drzwiach pvoc=drzwi"},
      {"nożyczki", "412",
       "pnom=nożyczki pgen=nożyczek pdat=nożyczkom pacc=nożyczki pins=nożyczkami ploc=nożyczkach "
       "pvoc=nożyczki"},
      {"skrzypce", "413",
       "pnom=skrzypce pgen=skrzypiec pdat=skrzypcom pacc=skrzypce pins=skrzypcami "
       "ploc=skrzypcach pvoc=skrzypce"},
      {"ludzie", "403",
       "pnom=ludzie pgen=ludzi pdat=ludziom pacc=ludzi pins=ludźmi ploc=ludziach pvoc=ludzie"},
      // personal plurals (class 6: the accusative is the genitive)
      {"Niemcy", "40",
       "pnom=Niemcy pgen=Niemców pdat=Niemcom pacc=Niemców pins=Niemcami ploc=Niemcach "
       "pvoc=Niemcy"},
      {"przyjaciele", "40",
       "pnom=przyjaciele pgen=przyjaciół pdat=przyjaciołom pacc=przyjaciół pins=przyjaciółmi "
       "ploc=przyjaciołach pvoc=przyjaciele"},
      {"Rzymianie", "404",
       "pnom=Rzymianie pgen=Rzymian pdat=Rzymianom pacc=Rzymian pins=Rzymianami ploc=Rzymianach "
       "pvoc=Rzymianie"},
      {"Turcy", "407",
       "pnom=Turcy pgen=Turków pdat=Turkom pacc=Turków pins=Turkami ploc=Turkach pvoc=Turcy"},
      // lemmas of their own
      {"Niemcy", "4",
       "pnom=Niemcy pgen=Niemiec pdat=Niemcom pacc=Niemcy pins=Niemcami ploc=Niemczech "
       "pvoc=Niemcy"},
      {"Prusy", "43",
       "pnom=Prusy pgen=Prus pdat=Prusom pacc=Prusy pins=Prusami ploc=Prusach / Prusiech "
       "pvoc=Prusy"},
      {"Włochy", "43",
       "pnom=Włochy pgen=Włoch pdat=Włochom pacc=Włochy pins=Włochami ploc=Włoszech pvoc=Włochy"},
      {"państwo", "4",
       "pnom=państwo pgen=państwa pdat=państwu pacc=państwa pins=państwem ploc=państwu "
       "pvoc=państwo"},
      {"Beatles", "4",
       "pnom=Beatles pgen=Beatles pdat=Beatles pacc=Beatles pins=Beatles ploc=Beatles "
       "pvoc=Beatles"},
      // declined like adjectives
      {"dobre", "45",
       "pnom=dobre pgen=dobrych pdat=dobrym pacc=dobre pins=dobrymi ploc=dobrych pvoc=dobre"},
      {"wszystkie", "45",
       "pnom=wszystkie pgen=wszystkich pdat=wszystkim pacc=wszystkie pins=wszystkimi "
       "ploc=wszystkich pvoc=wszystkie"},
      {"starsi", "405",
       "pnom=starsi pgen=starszych pdat=starszym pacc=starszych pins=starszymi ploc=starszych "
       "pvoc=starsi"},
      {"młodzi", "405",
       "pnom=młodzi pgen=młodych pdat=młodym pacc=młodych pins=młodymi ploc=młodych pvoc=młodzi"},
      {"bogaci", "405",
       "pnom=bogaci pgen=bogatych pdat=bogatym pacc=bogatych pins=bogatymi ploc=bogatych pvoc=bogaci"},
      {"tłuści", "405",
       "pnom=tłuści pgen=tłustych pdat=tłustym pacc=tłustych pins=tłustymi ploc=tłustych pvoc=tłuści"},
      {"dorośli", "405",
       "pnom=dorośli pgen=dorosłych pdat=dorosłym pacc=dorosłych pins=dorosłymi ploc=dorosłych "
       "pvoc=dorośli"},
      {"zmarli", "405",
       "pnom=zmarli pgen=zmarłych pdat=zmarłym pacc=zmarłych pins=zmarłymi ploc=zmarłych pvoc=zmarli"},
      {"chorzy", "405",
       "pnom=chorzy pgen=chorych pdat=chorym pacc=chorych pins=chorymi ploc=chorych pvoc=chorzy"},
      {"bliscy", "405",
       "pnom=bliscy pgen=bliskich pdat=bliskim pacc=bliskich pins=bliskimi ploc=bliskich "
       "pvoc=bliscy"},
      {"swoi", "405",
       "pnom=swoi pgen=swoich pdat=swoim pacc=swoich pins=swoimi ploc=swoich pvoc=swoi"},
  };
  // The personal adjectival rows test the way back from a softened nominative to the hard stem
  // that the other cases need: młodzi to młod-, bogaci to bogat-, dorośli to dorosł-, chorzy to
  // chor- and bliscy to blisk-. tłuści needs two consonants restored, giving tłust-. After k the
  // ending is -ich, as in bliskich, not -ych.
  ExpectNounParadigms(cases);
}

// Plural-only nouns have no singular and no diminutive or feminine
// counterpart; "mnóstwo" has no plural.
TEST(PluralOnlyNouns, NumberFlags) {
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  ASSERT_TRUE(nouns.Prepare("okulary", "4", "okulary", "", ""));
  EXPECT_TRUE(nouns.PluralOnly);
  // Slots 1 to 7 are the singular cases, so the nominative singular must be absent from the set,
  // not merely empty.
  EXPECT_FALSE(nouns.ExistingSlots[0].Contains(1));
  // A slot the noun does not have is read as empty text, so callers can ask without checking
  // first.
  EXPECT_EQ(nouns.GetForm(noun::kZdrob), "");
  EXPECT_EQ(nouns.GetForm(noun::kFemin), "");
  std::string result;
  // Asks for case 2 with number 1, a genitive singular that this noun lacks. The plural form takes
  // its place, so the result is okularów and not an empty text.
  nouns.InflectNoun("okulary", "4", 2, 1, false, 5, result);
  EXPECT_EQ(result, "okularów"_w);
  // Reuses the object that has just held a plural-only noun. Slot 8, filled for okulary, must be
  // gone once mnóstwo is prepared.
  ASSERT_TRUE(nouns.Prepare("mnóstwo"_w, "3", "mnóstwo"_w, "", ""));
  EXPECT_TRUE(nouns.SingularOnly);
  EXPECT_FALSE(nouns.ExistingSlots[0].Contains(8));
}

// A verbal noun's genitive plural that equals its display form is rare.
TEST(NeuterNouns, VerbalNounGenitivePluralPriority) {
  // Compares two objects that get the same lemma, code and display form and differ only in the
  // third constructor argument, 1 for verbal nouns and 0 for others.
  TestOwner owner;
  TOdmianaPolskiRzeczownik verbal(&owner, 0, 1, true);
  // The third argument is the display form. "zdań" is also the genitive plural of zdanie in the
  // paradigm table, which is the match that the rule looks for.
  ASSERT_TRUE(verbal.Prepare("zdanie", "3", "zdań"_w, "", ""));
  // NounSlot turns case 2 of number 2 into the slot of the genitive plural. Its only form gets the
  // mark of a rare one, yet it stays available.
  EXPECT_EQ(verbal.GetMark(NounSlot(2, 2)), 20);
  TOdmianaPolskiRzeczownik plain(&owner, 0, 0, true);
  ASSERT_TRUE(plain.Prepare("zdanie", "3", "zdań"_w, "", ""));
  // The display form matches here as well, so a match alone must not lower the priority; the noun
  // has to be verbal too.
  EXPECT_EQ(plain.GetMark(NounSlot(2, 2)), kNormalPriority);
}

}  // namespace
}  // namespace vrk
