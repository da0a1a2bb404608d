// The small typed tables of the English rules: the Polish forms of the
// conjunctions "że" and "żeby" by grammatical person, the adjectives whose
// preposition has a fixed Polish rendering, and the instruments a verb is
// done with. Texts are engine text.
#pragma once

#include <array>
#include <string_view>

#include "engine/foundations/engine_text.h"

namespace vrk {

// "że" with the subject pronoun a Polish clause keeps, by person 1 to 6 (index person - 1).
inline constexpr std::array<std::string_view, 6> ZeConjunctionForms = {
    "że ja"_w, "że ty"_w, "że"_w, "że my"_w, "że"_w, "że"_w,
};

// "żeby" with the person ending, by person 1 to 6 (index person - 1).
inline constexpr std::array<std::string_view, 6> ZebyConjunctionForms = {
    "żebym"_w, "żebyś"_w, "żeby"_w, "żebyśmy"_w, "żebyście"_w, "żeby"_w,
};

// An adjective and its preposition with their fixed Polish renderings.
struct TKolPrzym {
  std::string_view Adjective;
  std::string_view Preposition;
  std::string_view AdjectiveRendering;
  std::string_view PrepositionRendering;
};

inline constexpr std::array<TKolPrzym, 4> AdjectiveCollocations = {{
    {"keen", "on", "pasjonujący *5 się"_w, "(nie tłumaczy się) $5"_w},
    {"rude", "to", "niegrzeczny *5", "dla $2"},
    {"kind", "of", "miły *5"_w, "ze strony $2"},
    {"late", "for", "spóźniony *5"_w, "na $4"},
}};

// A verb (base form) and the nouns (angle list) that name what it is done with.
struct InstrumentNounRow {
  std::string_view Verb;
  std::string_view Nouns;
};

inline constexpr std::array<InstrumentNounRow, 11> InstrumentNouns = {{
    {"write", "<pen><pencil>"},
    {"raise", "<hand>"},
    {"fill", "<water><sand>"},
    {"cover", "<dust><snow>"},
    {"load", "<timber><wood>"},
    {"stuff", "<straw>"},
    {"cut", "<knife>"},
    {"see", "<eye><telescope>"},
    {"hear", "<ear>"},
    {"sweep", "<broom>"},
    {"kick", "<heels>"},
}};

// The phrases that make "site" a web site, here or in a later utterance of
// the same text.
inline constexpr std::string_view kSitePhrases = "<internet site><Internet site><web site><Web site>";

}  // namespace vrk
