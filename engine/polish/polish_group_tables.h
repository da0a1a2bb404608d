// The fixed tables and word lists of the Polish passes that settle the
// nominal features, join inflected dictionary phrases, give movable person
// endings back to their verbs, mark words by their semantic category and
// build the noun and verb groups. Word lists are angle lists ("<a><b>") in
// engine text, matched exactly unless a pass says otherwise.
#pragma once

#include <array>
#include <string_view>

#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/polish/polish_context_tables.h"
#include "engine/polish/polish_utterance.h"

namespace vrk::polish_groups {

// ---------------------------------------------------------------- group building

// Pronouns that stand alone: a group that begins with one is closed at once,
// and one never joins a group as a modifier (37 Polish, 22 Russian items).
inline constexpr std::string_view kPolishClosingPronouns =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30>"
    "<ona31><ono0><ono3><ono32><my0><wy0><kto><co><nikt><nic><ktoś><coś><ktokolwiek><cokolwiek><kto bądź>"
    "<co bądź><wszystko>"_w;
inline constexpr std::string_view kRussianClosingPronouns =
    "<â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto><čto>"
    "<čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto>"_w;
// Words that join coordinated modifiers inside one group.
inline constexpr std::string_view kGroupConnectors = "<i><oraz><lub><albo><,>";
// Words of quantity that a counted noun group after them takes in.
inline constexpr std::string_view kQuantityWords =
    "<dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało><wiele><za wiele><zbyt wiele><tyle><ile><trochę>"
    "<troszkę><mnogo><skol'ko><neskol'ko><stol'ko><nemnogo>"_w;
// The nouns of thousands, after which "procent" counts as a plural.
inline constexpr std::string_view kThousandWords = "<tysiąc><milion><bilion><miliard><trylion><kwadrylion>"_w;
// Adverbs that do not join the adjective after them (32 Polish, 11 Russian).
inline constexpr std::string_view kPolishNonModifyingAdverbs =
    "<kiedy><nawet><gdzieś><jako><również><też><także><jakkolwiek><tam><tutaj><tu><wszędzie><już><teraz>"
    "<gdzie><obok><dalej><oczywiście><nie bez kozery><dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało>"
    "<wiele><za wiele><zbyt wiele><tyle><ile><trochę><troszkę>"_w;
inline constexpr std::string_view kRussianNonModifyingAdverbs =
    "<tam><už><obok><mnogo><skol'ko><neskol'ko><stol'ko><nemnogo><nazad><tomu nazad><točno>"_w;
// Adjectival pronouns before which an adverb does not open the group.
inline constexpr std::string_view kDeterminersWithoutAdverb =
    "<ten><tamten><mój><twój><wasz><nasz><żaden><swój>"_w;
// Words the group passes over after its start.
inline constexpr std::string_view kGroupParticles = "<tylko><właśnie>"_w;
// Base forms after which a number (feature 25) stays in the group.
inline constexpr std::string_view kOrdinalLeaders = "<następny><kolejny><dalszy><ten>"_w;
// The forms of the future auxiliary that open a verb group.
inline constexpr std::string_view kPolishFutureAuxiliaries = "<będę><będziesz><będzie><będziemy><będziecie><będą>"_w;
inline constexpr std::string_view kRussianFutureAuxiliaries = "<budu><budeš'><budet><budem><budete><budut>"_w;

// The future auxiliaries of the group builder (the same records as the
// meaning choice's, kept here for this pass): the auxiliary's text, the grammar
// codes of the verb form it may govern and the future code that verb form
// takes (26-31, persons 1 to 6).
inline constexpr std::array<polish_context::TBedeRec, 12> FutureAuxiliaryForms{{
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

// ---------------------------------------------------------------- semantic marks and predicatives

// The impersonal predicatives that become one-word verb groups (14 items),
// those whose tense the neighbouring "było"/"będzie" gives, and those of the
// past.
inline constexpr std::string_view kImpersonalPredicatives =
    "<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać><należy1><należało1><można było>"
    "<trzeba było><widać było><słychać było>"_w;
inline constexpr std::string_view kPredicativesWithCopula = "<można><trzeba><widać><słychać>"_w;
inline constexpr std::string_view kPastPredicatives =
    "<można było><trzeba było><widać było><słychać było><należało1>"_w;

// ---------------------------------------------------------------- inflected phrases

// Pronouns that may stand between an inflected verb and the rest of its
// phrase (17 Polish, 15 Russian).
inline constexpr std::string_view kPolishPhraseClitics =
    "<mi><ci><Ci><nam><wam><nas><was><Was><Wam><mnie><mię><cię><mu><go><jej><ich><im>"_w;
inline constexpr std::string_view kRussianPhraseClitics =
    "<mne><tebe><nam><vam><nas><vas><menâ><tebâ><emu><ego><ej><ee><eë><im><ih>"_w;
// Phrases that are never joined.
inline constexpr std::string_view kExcludedPhrases = "<mieć za>"_w;

// ---------------------------------------------------------------- movable person endings

// An ending of the past tense or the conditional that may leave its verb, with
// the subject pronoun it implies, in the order they are tried.
struct MovableEnding {
  std::string_view Ending;
  std::string_view Pronoun;
};
inline constexpr std::array<MovableEnding, 4> kMovableEndings{{
    {"m", "ja0"},
    {"ś"_w, "ty0"},
    {"śmy"_w, "my0"},
    {"ście"_w, "wy0"},
}};
// How a past form takes the ending back: the verb's text ends with one of the
// stems, and its codes are recoded (third-person codes to the ending's person).
struct EndingRecoding {
  std::string_view Ending;
  std::array<std::string_view, 3> Stems;
  int SingularFrom;   // the masculine code
  int SingularTo;
  CharSet OtherFrom;  // the other genders' codes
  int OtherTo;
};
inline constexpr std::array<EndingRecoding, 4> kEndingRecodings{{
    {"m", {"ł"_w, "ła"_w, "ło"_w}, 16, 11, CodesOf({{17, 17}, {77, 77}}), 12},
    {"ś"_w, {"ł"_w, "ła"_w, "ło"_w}, 16, 14, CodesOf({{17, 17}, {77, 77}}), 15},
    {"śmy"_w, {"li", "ły"_w, {}}, 24, 20, CodesOf({{25, 25}, {78, 78}}), 21},
    {"ście"_w, {"li", "ły"_w, {}}, 24, 22, CodesOf({{25, 25}, {78, 78}}), 23},
}};
// The conjunctions with an ending that are split even when capitalised (20).
inline constexpr std::string_view kEndingCarriers =
    "<żem><abym><żebym><bym><gdybym><żeś><abyś><żebyś><byś><gdybyś><żeśmy><abyśmy><żebyśmy><byśmy>"
    "<gdybyśmy><żeście><abyście><żebyście><byście><gdybyście>"_w;
// The present of "być" that stands in for an ending no verb takes.
inline constexpr std::array<std::string_view, 4> kEndingCopulas{{{}, "jesteś"_w, "jesteśmy"_w, "jesteście"_w}};
// Conjunctions that keep their stem when no verb took the ending.
inline constexpr std::string_view kConditionalStems = "<jakby><aby><żeby><by><gdyby>";

}  // namespace vrk::polish_groups
