// Word-formation rules for words missing from the cross-reference
// dictionary: a rule strips or rewrites an affix of the unknown word, the
// cross-reference dictionary looks the stem up again, keeps the references
// whose form codes the rule accepts and recodes them, and the rule hands its
// translation templates, feature and option bits to the look-up options so
// that the engine can translate the derived word from its base.
//
// The rules stand in constant arrays chosen by the headword language, the
// rule kind (0, 1, 3: suffix rules; 2: prefix rules) and, for Polish prefix
// rules, the translation language. The cross-reference dictionary
// (cross_reference_dictionary.h) runs the passes; this file holds the rule
// records, the arrays and the tests a rule must pass.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/search_options.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/grammatical_categories.h"

namespace vrk {

// The rule kinds: three kinds of suffix rules and the prefix rules.
inline constexpr int kSuffixRulesKind0 = 0;
inline constexpr int kSuffixRulesKind1 = 1;
inline constexpr int kPrefixRules = 2;
inline constexpr int kSuffixRulesKind3 = 3;

// The bits of UnknownWordPasses.
inline constexpr int kPassKind0 = 1;
inline constexpr int kPassKind1 = 2;
inline constexpr int kPassPrefix = 4;
inline constexpr int kPassKind3 = 8;

// The special-test bits and the candidate-flag field of a rule's RuleFlags.
inline constexpr std::uint32_t kRuleGermanNoDoubleE = 1U << 4;     // German: stem in "e" + AddText in "e" refused
inline constexpr std::uint32_t kRulePolishSyllable = 1U << 10;     // Polish: the stem has a syllable
inline constexpr std::uint32_t kRulePolishVowelEnd = 1U << 11;     // Polish: the stem ends in a vowel
inline constexpr std::uint32_t kRuleNoCapital = 1U << 12;          // prefix rules: no capitalised word
inline constexpr std::uint32_t kRuleRequiredMask = 0xFFFFU & ~kRuleNoCapital;
inline constexpr std::uint32_t kRuleCandidates1 = 1U << 16;        // StemCandidatesKind1
inline constexpr std::uint32_t kRuleCandidates2 = 2U << 16;        // StemCandidatesKind2 (fixed code sets)
inline constexpr std::uint32_t kRuleCandidates4 = 4U << 16;        // StemCandidatesKind4
inline constexpr std::uint32_t kRuleCandidates8 = 8U << 16;        // StemCandidatesKind8

// The number of translation languages a rule has texts for.
inline constexpr int kRuleTextLanguages = 13;
using RuleTexts = std::array<std::string_view, kRuleTextLanguages>;

// One word-formation rule. The texts are engine text and point into the
// constant rule arrays.
struct TSymulowaneDane {
  std::uint32_t RuleFlags = 0;  // bits 0..15 required look-up flags and special tests; 16..19 candidates
  std::string_view Rules{};  // from=to rules, comma-separated
  std::string_view Affixes{};  // comma list; the first that ends (begins) the word is removed
  std::string_view Affix{};  // one affix removed when it ends (begins) the word
  std::string_view AddText{};  // appended to the stem (suffix rules) or put before it (prefix rules)
  CharSet FormCodes{};  // form codes of the base's references that the rule accepts
  CharSet SecondCodes{};  // second codes accepted in two-code (Hungarian) mode
  std::uint8_t NewFormCode = 0;  // 1 or more: the form code of every accepted reference
  std::uint8_t NewSecondCode = 0;  // the same for second codes
  std::string_view CodeMap{};  // from=to form codes (decimal) when NewFormCode and FormCodeOffset are 0
  std::uint8_t FormCodeOffset = 0;  // added to the form code when NewFormCode is 0
  std::uint8_t SecondCodeOffset = 0;  // added to the second code when NewSecondCode is 0
  std::int32_t MeaningValue = -1;  // copied to the options when not negative
  std::int32_t WordValue = 0;  // copied to the options when positive
  RuleTexts TextBefore{};  // per translation language: text before the translation
  RuleTexts TextAfter{};  // per translation language: text after the translation
  RuleTexts PhraseTemplate{};  // per translation language: a phrase in grammar notation
  RuleTexts ReplacementTemplate{};  // per translation language: a second template
  FeatureSet Features{};  // feature bits given to the derived word
  OptionSet Options{};  // option bits given to the derived word
};

// The passes to try for a pair: kPassKind0, kPassKind1, kPassPrefix, kPassKind3.
int UnknownWordPasses(int language, int secondLanguage);
// The number of rules of the array of a pair and kind; 0 when there is none.
int RuleCount(int language, int secondLanguage, int kind);
// Copies rule `number` (1..RuleCount) of that array into `rule`; false (rule
// unchanged) when there is no such rule.
bool GetRule(int language, int secondLanguage, int kind, TSymulowaneDane& rule, int number);

// Whether a suffix rule may give this stem: the rule's required look-up
// flags, then the German and Polish stem tests of its flag bits.
bool SuffixRuleAllowed(int language, std::string_view stem, const TZnajdzOpcje& options, const TSymulowaneDane& rule);
// Whether a prefix rule may apply to the word with this stem.
bool PrefixRuleAllowed(int language, std::string_view word, const TZnajdzOpcje& options, const TSymulowaneDane& rule,
                       std::string_view stem);
// German: a stem recoded from noun codes to others (or back) takes the
// capitalisation of its new word class.
void AdaptGermanCase(int language, std::string& stem, const TSymulowaneDane& rule);

// The stem a suffix rule makes of a word: its Rules (case ignored), else the
// first of its Affixes that ends the word removed, else its Affix removed.
// False when no device applies or the stem would be empty.
bool SuffixRuleStem(std::string_view word, const TSymulowaneDane& rule, std::string& stem);
// The same at the start of the word for a prefix rule.
bool PrefixRuleStem(std::string_view word, const TSymulowaneDane& rule, std::string& stem);

// The rule's candidate flag: the first of 1, 4, 2, 8 set in RuleFlags bits
// 16 to 19; 0 without one.
int RuleCandidateFlag(const TSymulowaneDane& rule);
// The candidate base forms of a stem by the rule's candidate flag; without a
// flag the stem alone.
std::vector<std::string> RuleStemCandidates(std::string_view stem, const TSymulowaneDane& rule);

// Adds a successful rule's results to the look-up options: its values, the
// four texts of the translation language, its feature and option bits, and
// the bit of the pass kind (0..3) in FormationPasses.
void AddRuleResults(const TSymulowaneDane& rule, int secondLanguage, int kind, TZnajdzOpcje& options);

}  // namespace vrk
