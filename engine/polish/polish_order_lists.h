// The fixed word lists of the Polish engine's word-order and target-form
// passes (polish_passes_placement.cpp, polish_passes_target_forms.cpp,
// polish_passes_german_clauses.cpp, polish_passes_target_order.cpp): each an
// angle list in engine text, compared exactly, its items in their fixed order
// (repeated items kept as they stand; the counts are tested).
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The English prepositions and prepositional phrases (248) an adjective's
// rendering may begin with: the common English list with its one item
// written "abrest of".
const std::string& AttributePrepositionList();
// The object forms of the personal pronouns that go after their verb (44,
// "nim" and "nich" twice).
std::string_view ObjectPronounFormList();
// The short object pronouns (and "nikogo", "niczego", "nic", "bardzo2")
// that go right behind the verb after them (27).
std::string_view PronounBeforeVerbList();
// The question adverbs that keep their place before a German verb (9).
std::string_view GermanQuestionAdverbList();

// The Spanish indefinite words before which no personal "a" goes (8).
std::string_view SpanishIndefiniteList();
// The German pronoun equivalents of a person (4) and of a thing (5).
std::string_view GermanPersonPronounList();
std::string_view GermanThingPronounList();

// The German verbs after which an infinitive takes no "zu" (25, "sollen" and
// "wollen" twice), those whose infinitive goes to the clause end (15), the
// subordinating conjunctions (28), the conjunctions that subordinate only
// for a Polish conjunction (9), the interrogative and relative words (25),
// and the Polish impersonal words that govern an infinitive (14).
std::string_view GermanBareInfinitiveVerbList();
std::string_view GermanClauseEndVerbList();
std::string_view GermanSubordinatingList();
std::string_view GermanConjunctionOnlyList();
std::string_view GermanQuestionWordList();
std::string_view ImpersonalInfinitiveWordList();

// The German object pronouns (11); the Italian and Spanish determiners (10,
// 6) and prenominal adjectives (15 with "lungo" twice, 7); the Polish words
// of large numbers (6); the Italian words a long adjective phrase may begin
// with and still go before its noun (3, "un ", "piů ", "meno ").
std::string_view GermanObjectPronounList();
std::string_view ItalianDeterminerList();
std::string_view ItalianPrenominalList();
std::string_view SpanishDeterminerList();
std::string_view SpanishPrenominalList();
std::string_view LargeNumberWordList();
std::string_view ItalianPhraseOpenings();

}  // namespace vrk
