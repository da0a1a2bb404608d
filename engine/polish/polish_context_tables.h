// The fixed tables and word lists of the first passes of the Polish engine:
// the meaning choice by context (the future auxiliaries, the object
// pronouns, the span words), the source normalisation (the contracted
// forms, the first words, the quantity words) and the lemma recovery by
// derivation (the comparative endings, irregulars and ending rules, the
// diminutives and their case endings, the code sets of the noun-base probe,
// the rule strings of the recovery passes). Word lists are angle lists
// ("<a><b>") and rule lists comma lists of from=to rules (affix_rules.h),
// all in engine text, each tried in its order.
#pragma once

#include <array>
#include <string_view>

#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/polish/polish_utterance.h"

namespace vrk::polish_context {

// ---------------------------------------------------------------- meaning choice by context

// A future auxiliary: its form, the grammar codes of the verb forms that may
// follow it and the future code the verb form takes.
struct TBedeRec {
  std::string_view Form;
  CharSet Follows;
  int FutureCode;
};
// The six Polish forms, then the six Russian ones.
inline constexpr std::array<TBedeRec, 12> kBedeRecords{{
    {"będę"_w, CodesOf({{1, 1}, {16, 17}, {77, 77}}), 26},
    {"będziesz"_w, CodesOf({{1, 1}, {16, 17}, {77, 77}}), 27},
    {"będzie"_w, CodesOf({{1, 1}, {16, 18}, {77, 77}}), 28},
    {"będziemy"_w, CodesOf({{1, 1}, {24, 25}, {78, 78}}), 29},
    {"będziecie"_w, CodesOf({{1, 1}, {24, 25}, {78, 78}}), 30},
    {"będą"_w, CodesOf({{1, 1}, {24, 25}, {78, 78}}), 31},
    {"budu", CodesOf({{1, 1}}), 26},
    {"budeš'"_w, CodesOf({{1, 1}}), 27},
    {"budet", CodesOf({{1, 1}}), 28},
    {"budem", CodesOf({{1, 1}}), 29},
    {"budete", CodesOf({{1, 1}}), 30},
    {"budut", CodesOf({{1, 1}}), 31},
}};
// The object pronouns that the "się" test passes over (44 items; "nim" and
// "nich" stand twice).
inline constexpr std::string_view kObjectPronouns =
    "<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go><jemu><mu><nim>"
    "<jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam><wami><Was><Wam><Wami><ich><ich2>"
    "<ich4><nich><im><nim><je><je1><nimi><nich>"_w;
// The words that end the wide span (as conjunctions) and the narrow span.
inline constexpr std::string_view kSpanEndWords = "<,><i><oraz><tudzież><albo><lub><ani>"_w;
// The words where the walks of the verb tests stop.
inline constexpr std::string_view kClauseWalkStops = "<i><oraz><lub><albo><,><;><.><:><?><!>";
// The forms "może" stands for in Russian source.
inline constexpr std::string_view kRussianMozet = "<možet byt'><byt' možet>"_w;

// ---------------------------------------------------------------- source normalisation

// A contracted preposition and pronoun ("doń": "do" "niego").
struct ContractedForm {
  std::string_view Form;
  std::string_view Preposition;
  std::string_view Pronoun;
};
inline constexpr std::array<ContractedForm, 12> ContractedForms{{
    {"doń"_w, "do", "niego"},      {"dlań"_w, "dla", "niego"},   {"nadeń"_w, "nad", "niego"},
    {"nań"_w, "na", "niego"},      {"odeń"_w, "od", "niego"},    {"podeń"_w, "pod", "niego"},
    {"poń"_w, "po", "niego"},      {"przezeń"_w, "przez", "niego"}, {"weń"_w, "w", "niego"},
    {"zeń"_w, "z", "niego"},       {"bezeń"_w, "bez", "niego"},  {"oń"_w, "o", "niego"},
}};
// The same forms as an angle list, compared without regard to case.
inline constexpr std::string_view kContractedFormList =
    "<doń><dlań><nadeń><nań><odeń><podeń><poń><przezeń><weń><zeń><bezeń><oń>"_w;
// The sentence-initial words read again in small letters (14, compared exactly).
inline constexpr std::string_view kLowerCasedFirstWords =
    "<Ale><Ani><Jakim><Jakimi><Stoi><Tonie><Idą><Idę><Idzie><Idziemy><Idziesz><Idziecie><Marka><Mają>"_w;
// The quantity words and the numeral code each list gives, in the order the
// lists are tried.
struct QuantityWords {
  std::string_view Words;
  int Code;
};
inline constexpr std::array<QuantityWords, 4> kQuantityWordLists{{
    {"<kilka><wiele><kilkanaście><kilkadziesiąt><kilkaset><dwa><oba><dwie><obie><obiedwie><obydwa><obydwie>"_w,
     151},
    {"<dwaj><obaj><trzej><czterej><obydwaj>", 157},
    {"<kilku><kilkomu><wielu><kilkudziesięciu><kilkuset><obu><dwu><obydwu>"_w, 152},
    {"<kilkoma><wieloma><kilkadziesięcioma><kilkudziesięcioma><kilkunastoma><kilkanastoma><dwoma><oboma><obiema>"
     "<obydwoma>"_w,
     153},
}};
// The verb forms after "nim" (all but the infinitive) and after "też nie".
inline constexpr CharSet kNimVerbCodes =
    CodesOf({{2, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 52}, {77, 78}, {88, 90}});
inline constexpr CharSet kTezNieVerbCodes =
    CodesOf({{1, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 52}, {77, 78}, {88, 90}});
// The codes after which Russian "doma" is a form of "dom".
inline constexpr CharSet kDomaCodes = CodesOf({{56, 56}, {63, 63}, {73, 73}, {80, 80}, {104, 104}, {111, 111},
                                               {124, 124}, {131, 131}, {137, 137}, {144, 144}});

// ---------------------------------------------------------------- lemma recovery by derivation

// A comparative ending and the adjective form code it gives.
struct ComparativeEnding {
  std::string_view Ending;
  int Code;
};
inline constexpr std::array<ComparativeEnding, 11> kComparativeEndings{{
    {"szy"_w, 109},
    {"si"_w, 141},
    {"sza"_w, 121},
    {"sze"_w, 130},
    {"szego"_w, 111},
    {"szej"_w, 122},
    {"szemu"_w, 112},
    {"szą"_w, 118},
    {"szym"_w, 113},
    {"szych"_w, 139},
    {"szymi"_w, 140},
}};
// Comparative=positive pairs (71; the first match wins).
inline constexpr std::string_view ComparativeIrregulars =
    "głośniejszy=głośny,krótszy=krótki,dzikszy=dziki,bliższy=bliski,cięższy=ciężki,węższy=wąski,"
    "droższy=drogi,dłuższy=długi,sroższy=srogi,uboższy=ubogi,niższy=niski,tęższy=tęgi,wyższy=wysoki,"
    "cieńszy=cienki,tańszy=tani,gęściejszy=gęsty,bielszy=biały,bledszy=blady,brzydszy=brzydki,"
    "cieńszy=cienki,czerwieńszy=czerwony,dalszy=daleki,donośniejszy=donośny,doraźniejszy=doraźny,"
    "elegantszy=elegancki,giętszy=giętki,gorszy=zły,gorętszy=gorący,gładszy=gładki,głupszy=głupi,"
    "głębszy=głęboki,kapryśniejszy=kapryśny,kwaśniejszy=kwaśny,lepszy=dobry,letniejszy=letni,"
    "luźniejszy=luźny,lżejszy=lekki,miększy=miękki,mniejszy=mały,niegłupszy=niegłupi,"
    "niepokaźniejszy=niepokaźny,nietańszy=nietani,niewyraźniejszy=niewyraźny,pokaźniejszy=pokaźny,"
    "pośledniejszy=pośledni,pośredniejszy=pośredni,płytszy=płytki,prędszy=prędki,późniejszy=późny,"
    "rozwiąźlejszy=rozwiązły,rzadszy=rzadki,sprośniejszy=sprośny,szerszy=szeroki,szybszy=szybki,"
    "słodszy=słodki,tańszy=tani,weselszy=wesoły,większy=duży,większy=wielki,wrońszy=wroni,"
    "wyraźniejszy=wyraźny,zieleńszy=zielony,znośniejszy=znośny,śmielszy=śmiały,żytniejszy=żytni,"
    "szaleńszy=szalony,nietęższy=nietęgi,niedroższy=niedrogi,niedłuższy=niedługi,"
    "przydłuższy=przydługi,poważniejszy=poważny"_w;
// An ending rule: the ending and what it becomes.
struct EndingRule {
  std::string_view From;
  std::string_view To;
};
// The ending rules of comparatives, in the order they are tried.
inline constexpr std::array<EndingRule, 19> ComparativeEndingRules{{
    {"śniejszy"_w, "sny"_w},
    {"śniejszy"_w, "śny"_w},
    {"ślejszy"_w, "sły"_w},
    {"źlejszy"_w, "zły"_w},
    {"lejszy"_w, "ły"_w},
    {"roźniejszy"_w, "roźny"_w},
    {"źniejszy"_w, "zny"_w},
    {"źniejszy"_w, "źny"_w},
    {"ciejszy"_w, "ty"_w},
    {"niejszy"_w, "ny"_w},
    {"niejszy"_w, "ni"_w},
    {"miejszy"_w, "my"_w},
    {"wiejszy"_w, "wy"_w},
    {"rzejszy"_w, "ry"_w},
    {"lszy"_w, "ły"_w},
    {"ńszy"_w, "ni"_w},
    {"ńszy"_w, "ny"_w},
    {"pszy"_w, "pi"_w},
    {"szy"_w, "y"_w},
}};
// The ending rules of comparative adverbs (36; the first ending the word has
// is replaced).
inline constexpr std::string_view ComparativeAdverbRules =
    "krócej=krótko,lepiej=dobrze,gorzej=źle,mocniej=mocno,dalej=daleko,milej=miło,rychlej=rychło,"
    "weselej=wesoło,śmielej=śmiało,bielej=biało,cieplej=ciepło,cieniej=cienko,później=późno,"
    "ciaśniej=ciasno,jaśniej=jasno,pełniej=pełno,brzydziej=brzydko,gładziej=gładko,bardziej=bardzo,"
    "hardziej=hardo,młodziej=młodo,rzadziej=rzadko,słodziej=słodko,twardziej=twardo,słabiej=słabo,"
    "głębiej=głęboko,goręcej=gorąco,lżej=lekko,skąpiej=skąpo,szerzej=szeroko,węziej=wąsko,"
    "ciszej=cicho,szybciej=szybko,ostrzej=ostro,ściej=sto,ej=e"_w;
// An adverb's adjective, and an adverb in -ąco's adverbial participle.
inline constexpr std::string_view kAdverbToAdjectiveRules =
    "śnie=sny,sznie=szny,cznie=czny,źnie=zny,nie=ny,le=ły,wie=wy,e=y,wo=wy,go=gi,ko=ki,io=i,o=y"_w;
inline constexpr std::string_view kAdverbEndings = "ie,le,o";
inline constexpr std::string_view kAdverbToParticipleRules = "ąco=ąc"_w;

// A diminutive and its base.
struct DiminutivePair {
  std::string_view Diminutive;
  std::string_view Base;
};
inline constexpr std::array<DiminutivePair, 30> DiminutiveIrregulars{{
    {"kamyk"_w, "kamień"_w},
    {"promyk"_w, "promień"_w},
    {"strumyk"_w, "strumień"_w},
    {"rzemyk"_w, "rzemień"_w},
    {"piosenka"_w, "pieśń"_w},
    {"piosnka"_w, "pieśń"_w},
    {"teścik"_w, "test"_w},
    {"słonko"_w, "słońce"_w},
    {"słoneczko"_w, "słońce"_w},
    {"paznokietek"_w, "paznokieć"_w},
    {"piąstka"_w, "pięść"_w},
    {"listek"_w, "liść"_w},
    {"gąska"_w, "gęś"_w},
    {"wioska"_w, "wieś"_w},
    {"grzebyk"_w, "grzebień"_w},
    {"miasteczko"_w, "miasto"_w},
    {"jabłonka"_w, "jabłoń"_w},
    {"kieszonka"_w, "kieszeń"_w},
    {"pieniążek"_w, "pieniądz"_w},
    {"pieniążki"_w, "pieniądze"_w},
    {"ździebełko"_w, "źdźbło"_w},
    {"koniuszek"_w, "koniec"_w},
    {"serduszko"_w, "serce"_w},
    {"jabłuszko"_w, "jabłko"_w},
    {"łabądek"_w, "łabędź"_w},
    {"różyczka"_w, "róża"_w},
    {"siostrzyczka"_w, "siostra"_w},
    {"ojczulek"_w, "ojciec"_w},
    {"wardzeczka"_w, "warga"_w},
    {"duszyczka"_w, "dusza"_w},
}};
// A case ending of diminutives and the form code it gives for each base
// gender 0..4 (0: none).
struct TZdrobnienieKoncowkaInfo {
  std::string_view Ending;
  std::array<int, 5> Codes;
};
// The fourteen endings, in the order they are tried.
inline constexpr std::array<TZdrobnienieKoncowkaInfo, 14> kDiminutiveEndings{{
    {"k"_w, {181, 187, 181, 241, 241}},
    {"ka"_w, {209, 197, 209, 181, 213}},
    {"ku"_w, {231, 211, 231, 0, 218}},
    {"kowi"_w, {215, 215, 215, 0, 0}},
    {"kiem"_w, {224, 224, 224, 0, 0}},
    {"ki"_w, {240, 239, 239, 213, 0}},
    {"ków"_w, {242, 241, 241, 0, 0}},
    {"kom"_w, {245, 245, 245, 245, 245}},
    {"kami"_w, {247, 247, 247, 247, 247}},
    {"kach"_w, {248, 248, 248, 248, 248}},
    {"ce"_w, {181, 181, 181, 218, 0}},
    {"kę"_w, {181, 181, 181, 222, 0}},
    {"ką"_w, {181, 181, 181, 224, 0}},
    {"ko"_w, {181, 181, 181, 235, 189}},
}};
// The form codes of the noun-base probe.
inline constexpr CharSet kBaseCodesN1 = CodesOf({{91, 91}, {181, 185}, {187, 196}});
inline constexpr CharSet kBaseCodesN2 =
    CodesOf({{92, 92}, {182, 185}, {197, 199}, {201, 204}, {206, 209}, {211, 211}, {213, 214}, {239, 239}, {250, 250}});
inline constexpr CharSet kBaseCodesN3 = CodesOf({{183, 183}, {191, 191}, {195, 196}, {203, 204}, {207, 208},
                                                 {227, 228}, {237, 238}, {241, 244}});
// The bases of diminutives in -ik and -yk, each rule tried alone, then the
// changes of the stem before the suffix.
inline constexpr std::array<std::string_view, 4> kIkBaseRules{"ik=a", "ik=u", "ik=ia", "ik=iu"};
inline constexpr std::string_view kIkStemRules = "śc=st,c=t,źdz=zd,dz=d,l=ł"_w;
inline constexpr std::string_view kIkStemRules2 = "śc=śt,źdz=źd"_w;
inline constexpr std::array<std::string_view, 2> kYkBaseRules{"yk=a", "yk=u"};
inline constexpr std::string_view kYkStemRules = "rz=r,cz=c";
// The changes of the stem before "ek" and "k".
inline constexpr std::string_view kKStemRules = "tew=tw,cz=k,ż=g,sz=ch"_w;
inline constexpr std::string_view kKStemRules2 = "cz=c,ż=h"_w;
inline constexpr std::string_view kKStemRules3 = "ecz=";
// The four steps of the ek-probe and the k-probe: the suffix dropped, then
// "a", "u" and "o" in its place.
inline constexpr std::string_view kSuffixDropRules = "ek=,k=";
inline constexpr std::string_view kSuffixToARules = "ek=a,k=a";
inline constexpr std::string_view kSuffixToURules = "ek=u,k=u";
inline constexpr std::string_view kSuffixToORules = "ek=o,k=o";
// The plural stems.
inline constexpr std::string_view kPluralOwieRule = "owie=a";
inline constexpr std::string_view kSoftPluralEndings = "ce,cze,dze,że,rze,le"_w;
inline constexpr std::string_view kHardPluralEndings = "dzy,cy,rzy,dzi,ci,bi,fi,mi,pi,wi";
inline constexpr std::string_view kHardPluralRules = "dzy=ga,cy=ka,rzy=ra,dzi=da,ci=ta,bi=ba,fi=fa,mi=ma,pi=pa,wi=wa";

}  // namespace vrk::polish_context
