// The word lists and tables of the final passes (hyphen compounds, target
// aspect, target rules, forms of address, diagnostic traces). Angle lists
// are compared exactly and case-sensitively unless a rule says otherwise.
// Texts with Polish letters are engine text. The tests check every count
// and both ends.
#pragma once

#include <array>
#include <string_view>

#include "engine/foundations/engine_text.h"

namespace vrk::english_final_lists {

// ---- Target aspect

// Adverbs of frequency and duration: with one of them anywhere in the
// utterance a past or future verb keeps the imperfective aspect.
inline constexpr std::string_view kFrequencyAdverbs =
    "<now><often><seldom><rarely><hardly><ever><always><never><at times><persistently><continually>"
    "<continuously><sometimes><occasionally><habitually><usually><all day long><all day><all the time>"
    "<still><to and fro><here and there><everyday><everytime><every time><every moment><every morning>"
    "<every night><every day><every year>";
// Participles that stay imperfective after a present auxiliary.
inline constexpr std::string_view kImperfectiveParticiples = "<watch><sustain><finance>";

// ---- Final word rules

inline constexpr std::string_view kTitlesBeforeSurname = "<Mr.><Mr><Mrs.><Mrs><Ms.><Ms><Miss>";
// Surnames that get their written form after the rendering even without
// the capital rules; compared without trailing variant digits. None yet.
inline constexpr std::string_view kSurnamesShownAsWritten = "";
inline constexpr std::string_view kRelativeVariants = "<RELAT1><RELAT1co><RELAT1kto><RELAT2>";

// ---- Polish final rules

inline constexpr std::string_view kMasculinePersonalPronouns =
    "<he><him><somebody><anybody><nobody><someone><some one><anyone><any one><no one><everybody><everyone>";
inline constexpr std::string_view kNumeralLikeWords = "<how much><how many><some2><some3>";
inline constexpr std::string_view kComparisonDeterminers =
    "<more><most><less><least><the least><the most><themost1><the more><the less>";
inline constexpr std::string_view kIndefiniteThings = "<nothing><anything><something>";

// ---- German final rules

inline constexpr std::string_view kGermanArticles = "<a><an><the>";

// ---- Hungarian final rules

inline constexpr std::string_view kHungarianPossessives = "<my><your><thy><his><her><her1><its><our><their>";
inline constexpr std::string_view kHungarianDefiniteDeterminers =
    "<the><my><your><thy><his><her><her1><its><our><their>";
inline constexpr std::string_view kHungarianDefiniteObjects = "<him><her2><it2>";
// Modals of obligation ("kell", "kellene").
inline constexpr std::string_view kHungarianObligationModals =
    "<ought><oughtest><oughtst><should><shouldest><shouldst><must>";
// Modals of possibility: the main verb takes over their codes.
inline constexpr std::string_view kHungarianPossibilityModals =
    "<may><mayest><mayst><can><canst><cannot><could><couldest><couldst><might><mightest><mightst>"
    "<be able to><be able>";

// ---- Pronouns and forms of address

inline constexpr std::string_view kYouWords = "<you><you1><you2><thou>";
inline constexpr std::string_view kYourWords = "<your><yours><thy><thine>";

// The Polish "you" by the form-of-address setting (0 to 7): singular, plural.
struct YouForms {
  std::string_view Singular;
  std::string_view Plural;
};
inline constexpr std::array<YouForms, 8> kPolishYou{{
    {"ty *51", "wy *51"},
    {"ty *51", "wy *51"},
    {"wy *51", "wy *51"},
    {"Pan *03", "Panowie *40"},
    {"Pani *2o", "Panie *41"},
    {"Panowie *40", "Panowie *40"},
    {"Panie *41", "Panie *41"},
    {"Państwo *40"_w, "Państwo *40"_w},
}};
// The German "you" by its setting (0 to 2); the plural of 0 is kGermanYouPlural.
inline constexpr std::array<std::string_view, 3> kGermanYou{"du *60", "ihr *60a", "Sie *60b"};
inline constexpr std::string_view kGermanYouPlural = "ihr *60a";

// "your" by the same settings, and with a reflexive possessor.
inline constexpr std::array<std::string_view, 8> kPolishYour{
    "twój *52"_w, "twój *52"_w, "wasz *52", "Pański *5"_w, "Pani *7", "Panów *7"_w, "Pań *7"_w, "Państwa *7"_w};
inline constexpr std::array<std::string_view, 3> kGermanYour{"dein *60", "euer *7", "Ihr *7"};
inline constexpr std::string_view kPolishReflexiveYour = "swój *52"_w;
inline constexpr std::string_view kGermanReflexiveYour = "sein *60";

// The object pronouns: the word, its Polish and its German rendering.
struct ObjectPronoun {
  std::string_view Word;
  std::string_view Polish;
  std::string_view German;
};
inline constexpr std::array<ObjectPronoun, 10> kObjectPronouns{{
    {"me", "ja *51", "ich *60"},
    {"thee", "ty *51", "du *60"},
    {"him", "on *51", "er *60"},
    {"her2", "ona *51", "sie *60a"},
    {"it2", "to *51", "es *60"},
    {"us", "my *51", "wir *60"},
    {"them", "oni *51", "sie *60b"},
    {"whom", "kto *51", "wer *60"},
    {"these", "ci *52", "diese *7"},
    {"those", "ci *52", "diese *7"},
}};

// ---- Diagnostic traces

// Verbs after which a modifiers-only group is no adverbial of time.
inline constexpr std::string_view kLinkingVerbBases = "<be><become><feel><grow><appear><lay><lie><stand>";
inline constexpr std::string_view kBeForms = "<be><am><ain't><is><are><was><wast><wert><were><been><being>";
inline constexpr std::string_view kCoordinators = "<and><or><,><&>";
inline constexpr std::string_view kCoordinatorsAndBut = "<and><or><,><&><but>";
inline constexpr std::string_view kAndOr = "<and><or><&>";

// Every marker the trace pass adds, in the order of its tests: the first
// six form one chain, the others are tested each on its own. "%d" stands
// for the word's code.
inline constexpr std::array<std::string_view, 26> kTraceMarkers{
    "[APP_POCZAS]",
    "[1+ING(T)_BEZGNB]",
    "[ED#A+APP+BY+GN]",
    "[CZASRZECZ_ED_PRZYM]",
    "[EXCEPT_GN_V]",
    "[AS_PO_S]",
    "[CZAS_GNB_..._ED]",
    "[CZAS_GNB_..._NV]",
    "[CZAS_..._GNP_AO_GNB_ED]",
    "[ED_GNRZECZ]",
    "[ED_RZECZ_OPERCZAS]",
    "[ED_GNP_OPERATOR]",
    "[ED_BEZGNB_OPERATOR]",
    "[GNB@D_GNP_,_ED]",
    "[BRAKFORMY_AOP_ED]",
    "[BRAKGNB_GNP_ED]",
    "[S_AOP_SA_KONIECGN]",
    "[INF_ED]",
    "[NV_OF]",
    "[PRZEC_PRZYM]",
    "[%d_GNB]",
    "[%d_GNP]",
    "[1GNP_AOP_GNB_,_GNB]",
    "[APP_GNB(ING+RZECZ)]",
    "[LACZENIE_MYSLNIK]",
    "[GNP_RZECZ+AND+GNB_RZECZ]",
};
// The markers by their place in kTraceMarkers.
namespace trace {
inline constexpr int kChainEnd = 6;  // markers 0 to 5 form the chain
inline constexpr int AppPoczas = 0, OneIng = 1, EdAppBy = 2, CzasRzeczEdPrzym = 3, ExceptGnV = 4, AsPoS = 5,
                     CzasGnbEd = 6, CzasGnbNv = 7, CzasGnpAoGnbEd = 8, EdGnRzecz = 9, EdRzeczOperCzas = 10,
                     EdGnpOperator = 11, EdBezGnbOperator = 12, GnbGnpCommaEd = 13, BrakFormy = 14, BrakGnbGnpEd = 15,
                     SAopSaKoniecGn = 16, InfEd = 17, NvOf = 18, PrzecPrzym = 19, CodeGnb = 20, CodeGnp = 21,
                     FirstGnpAopGnb = 22, AppGnbIng = 23, LaczenieMyslnik = 24, GnpRzeczAndGnb = 25;
}  // namespace trace

}  // namespace vrk::english_final_lists
