// The fixed English word lists of the rule predicates and of the meaning
// choice, and PREP, the English prepositions and prepositional phrases that
// several rule passes test. Each list is an angle list ("<is><was>") in
// engine text, written one item a line in english_word_lists.cpp in its
// written order, duplicates kept; the tests count them. The lists the rule
// passes read too are those of english_pass_lists.h, under their names here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/english/english_pass_lists.h"

namespace vrk {

// The words that introduce an infinitive: "to", "in order to" and the like.
inline constexpr std::string_view kToWords = english_lists::kToWords;
// "and", "or", "," and "&".
inline constexpr std::string_view kCoordinators = english_lists::kCoordinators;
// The auxiliaries and modals that are conjugated verbs whatever their codes.
inline constexpr std::string_view kConjugatedVerbWords = english_lists::kOperators;
// The modals and forms of "do", "will" and "shall" that a base form fits.
extern const std::string_view kModalAuxiliaryWords;
// The forms of "have" that a past participle fits.
inline constexpr std::string_view kHaveAuxiliaryWords = english_lists::kHaveForms;
// The verb forms that agree with a third-person singular subject.
extern const std::string_view kSingularSubjectVerbWords;
// The verb forms that agree with a plural subject.
extern const std::string_view kPluralSubjectVerbWords;
// The reflexive pronouns ("self1", "self2", "myself" ... "oneself").
inline constexpr std::string_view kReflexivePronouns = english_lists::kReflexivePronouns;
// Pronouns in their object form and the relative words put in for a left-out object.
extern const std::string_view kObjectFormWords;
// The relative words.
inline constexpr std::string_view kRelativeWords = english_lists::kRelativeWords;
// The auxiliaries and modals whose sense "88" the meaning choice takes
// (compared without regard to case).
extern const std::string_view kAuxiliaryVerbs;
// The words for a person of either sex ("he", "somebody" ...): no source gender.
extern const std::string_view kGenderlessPersonWords;

// PREP: the English prepositions and prepositional phrases, 249 items: the
// 248 of the written list, whose misspelt "abrest of" stays, with "abreast
// of" right after it so that text spelt either way matches.
const std::string& EnglishPrepositionList();
std::span<const std::string_view> EnglishPrepositionItems();

// The prepositions a rendering of the target language may end with: the
// Polish (77), German (96) and English (PREP) lists; empty for any other
// target.
std::string_view GovernedPrepositionList(int targetLanguage);

}  // namespace vrk
