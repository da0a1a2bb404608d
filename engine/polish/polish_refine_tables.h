// The word lists of the Polish passes that refine the groups by single
// words, give prepositions their senses, narrow the case codes of noun
// groups and join adjective-noun dictionary phrases. Word lists are angle
// lists ("<a><b>") in engine text, matched exactly unless a pass says
// otherwise.
#pragma once

#include <string_view>

#include "engine/foundations/engine_text.h"

namespace vrk::polish_refine {

// ---------------------------------------------------------------- refinements by single words

// The words before "ich" that, with a finite verb after it, make it the
// object pronoun: personal and indefinite pronouns, Polish and Russian.
inline constexpr std::string_view kSubjectPronouns =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30>"
    "<ona31><ono0><ono3><ono32><my0><wy0><kto><co><nikt><nic><ktoś><coś><ktokolwiek><cokolwiek><kto bądź>"
    "<co bądź><wszystko><â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><koe-kto>"
    "<nekto><nikto><čto><čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto>"_w;
// Prepositional phrases written as one token: the preposition reading when
// a group of the governed case follows, else the adverb (class 27).
inline constexpr std::string_view kOneTokenPrepositions =
    "<z przodu><z tyłu><na środku><w środku><w czasie><na początku><pod koniec><w kolejności><w budowie>"_w;
// Two-word prepositional phrases the dictionary holds as one headword.
inline constexpr std::string_view kTwoWordPrepositions =
    "<w wyniku><w celu><z tytułu><w wypadku><w interesie><na sposób><na znak><na usprawiedliwienie><na widok>"
    "<na czele><w stanie><na mocy>";
// Nouns that can be prepositions before a genitive.
inline constexpr std::string_view kNominalPrepositions = "<celem><kosztem><wzorem><tytułem>"_w;
// The words after which a capitalised one-word group is a street name.
inline constexpr std::string_view kStreetWords = "<plac><pl.><ulica><ul.>";
// The first two letters of the word after Russian "nado" that make it the
// preposition: consonants in the engine's transcription.
inline constexpr std::string_view kNadoConsonants = "BCDFGHJKLMNPRSTVZbcdfghjklmnprstvzŠŚŽšśžŞşČč"_w;

// ---------------------------------------------------------------- prepositions and case narrowing

// The quantity words before "z" that make it "of" (17 items).
inline constexpr std::string_view kPartitiveQuantities =
    "<dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało><wiele><za wiele><zbyt wiele><tyle><ile><trochę>"
    "<troszkę><kilka><kilkanaście><kilkadziesiąt><kilkaset>"_w;
// The quantity words after which a bare group is a genitive (13 items).
inline constexpr std::string_view kGenitiveQuantities =
    "<dużo><za dużo><zbyt dużo><mało><za mało><zbyt mało><wiele><za wiele><zbyt wiele><tyle><ile><trochę>"
    "<troszkę>"_w;
// The Russian quantity words of the same rule.
inline constexpr std::string_view kRussianQuantities = "<mnogo><skol'ko><neskol'ko><stol'ko><nemnogo>";
// The forms of "który" (11 items).
inline constexpr std::string_view kKtoryForms =
    "<który><która><które><którego><któremu><którym><której><którą><którzy><których><którymi>"_w;
// Russian pronouns that take no genitive attribute (29 items).
inline constexpr std::string_view kRussianPronouns =
    "<â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto><čto>"
    "<čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto><ětot><ěto><tot><to><sebâ><nekogo><nečego>"_w;
// The senses of "za", "z" and "o" that ApplyPrepositionRemarks leaves alone
// before a word that is neither noun nor pronoun.
inline constexpr std::string_view kZaSenses = "<za><za1><za2><za3><za4><za5><za6><za7>";
// The Russian endings that make "236" a genitive (or dative).
inline constexpr std::string_view kRussianGenitiveEndings = "uúuü"_w;

// ---------------------------------------------------------------- adjective-noun phrases and chains

// The words that join coordinated one-word noun groups (6 items).
inline constexpr std::string_view kChainConnectors = "<i><oraz><lub><albo><,><czy3>";

}  // namespace vrk::polish_refine
