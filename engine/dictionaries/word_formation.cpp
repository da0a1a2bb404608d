/*
 * Holds the word-formation rules by headword language and turns an unknown word into stems that
 * may be its base. UnknownWordPasses tells which rule kinds to try, and the rules of a kind are
 * then fetched by number. The tests of a rule take the stem, so it has to be made first. The
 * results of a rule that succeeded go into the look-up options, which carry them from rule to
 * rule. The functions keep no state of their own.
 */
#include "word_formation.h"

#include <initializer_list>
#include <span>
#include <utility>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

// The texts of a rule for some translation languages; the others are empty.
consteval RuleTexts Texts(std::initializer_list<std::pair<int, std::string_view>> texts) {
  // A language named twice keeps its last text. An index outside the array stops the build,
  // because the function is consteval.
  RuleTexts result{};
  for (const auto& [language, text] : texts) result[static_cast<std::size_t>(language)] = text;
  return result;
}

// Every form code.
inline constexpr CharSet kAnyCode = CharSet::Range(0, 255);

#include "word_formation_rules.inc"

using RuleArray = std::span<const TSymulowaneDane>;

// The array of a headword language, translation language and rule kind.
RuleArray RulesOf(int language, int secondLanguage, int kind) {
  // An empty span means that there are no rules, so RuleCount gives 0 and GetRule refuses every
  // number. The translation language matters for Polish prefix rules alone.
  switch (language) {
    case kLangPolish:
      if (kind == kSuffixRulesKind0) return kPolishKind0;
      if (kind != kPrefixRules) return {};
      switch (secondLanguage) {
        case kLangEnglish: return kPolishPrefixesEnglish;
        case kLangGerman: return kPolishPrefixesGerman;
        case kLangRussian: return kPolishPrefixesRussian;
        default: return {};  // French, Italian, Spanish: no rules given yet; others: none
      }
    case kLangEnglish:
      if (kind == kSuffixRulesKind0) return kEnglishKind0;
      if (kind == kPrefixRules) return kEnglishPrefixes;
      return {};
    case kLangFrench:
      if (kind == kSuffixRulesKind0) return kFrenchKind0;
      if (kind == kPrefixRules) return kFrenchPrefixes;
      return {};
    case kLangGerman:
      switch (kind) {
        case kSuffixRulesKind0: return kGermanKind0;
        case kSuffixRulesKind1: return kGermanKind1;
        case kPrefixRules: return kGermanPrefixes;
        case kSuffixRulesKind3: return kGermanKind3;
        default: return {};
      }
    case kLangItalian:
      if (kind == kSuffixRulesKind0) return kItalianKind0;
      if (kind == kPrefixRules) return kItalianPrefixes;
      return {};
    case kLangSpanish:
      if (kind == kSuffixRulesKind0) return kSpanishKind0;
      if (kind == kPrefixRules) return kSpanishPrefixes;
      return {};
    case kLangRussian:
      if (kind == kSuffixRulesKind0) return kRussianKind0;
      if (kind == kPrefixRules) return kRussianPrefixes;
      return {};
    case kLangHungarian:
      if (kind == kSuffixRulesKind0) return kHungarianKind0;
      if (kind == kSuffixRulesKind1) return kHungarianKind1;
      if (kind == kPrefixRules) return kHungarianPrefixes;
      return {};
    default:
      return {};
  }
}

// The look-up flags a rule requires are all present.
bool RequiredFlagsPresent(const TSymulowaneDane& rule, const TZnajdzOpcje& options) {
  // The mask also holds the bits of the German and Polish stem tests, so a rule with such a test
  // needs the same bit in the look-up flags. With rule bits 0x0401 and options 0x0001, 0x0400 is
  // left over and the rule is refused.
  return (rule.RuleFlags & kRuleRequiredMask & ~std::uint32_t{options.Flags}) == 0;
}

// The vowels a Polish stem may end in for the vowel-end test.
bool IsPolishStemVowel(char c) {
  static constexpr CharSet kVowels = CharSet("AEIOUYaeiouy") | CharSet{165, 185, 202, 211, 234, 243};
  return kVowels.Contains(c);
}

// The Polish case condition: the stem begins in lower case unless the
// options allow a lowered first letter.
bool PolishCaseAllowed(std::string_view stem, const TZnajdzOpcje& options) {
  return options.AllowLowerFirst != 0 || StartsLowerCase(stem);
}

// The items of a quoted comma list ("a","b").
std::vector<std::string> QuotedItems(std::string_view list) {
  // For "a","b" the scan takes a between positions 0 and 2, goes on at 3, skips the comma and
  // takes b. The items are copies and do not depend on the list afterwards.
  std::vector<std::string> items;
  std::size_t i = 0;
  while (i < list.size()) {
    if (list[i] != '"') {
      ++i;
      continue;
    }
    const std::size_t end = list.find('"', i + 1);
    // An opening quote without a partner ends the scan, and the text after it is dropped.
    if (end == std::string_view::npos) break;
    items.emplace_back(list.substr(i + 1, end - i - 1));
    i = end + 1;
  }
  return items;
}

}  // namespace

int UnknownWordPasses(int language, int secondLanguage) {
  // Each bit is 1 shifted left by the rule kind, so kind 2 gives 4. A kind added to RulesOf needs
  // its bit here too, or a caller going by this mask never tries it.
  switch (language) {
    case kLangPolish: return InRange(secondLanguage, 1, 6) ? kPassKind0 | kPassPrefix : kPassKind0;
    case kLangGerman: return kPassKind0 | kPassKind1 | kPassPrefix | kPassKind3;
    case kLangHungarian: return kPassKind0 | kPassKind1 | kPassPrefix;
    case kLangEnglish:
    case kLangFrench:
    case kLangItalian:
    case kLangSpanish:
    case kLangRussian: return kPassKind0 | kPassPrefix;
    default: return 0;
  }
}

int RuleCount(int language, int secondLanguage, int kind) {
  return static_cast<int>(RulesOf(language, secondLanguage, kind).size());
}

bool GetRule(int language, int secondLanguage, int kind, TSymulowaneDane& rule, int number) {
  const RuleArray rules = RulesOf(language, secondLanguage, kind);
  // Numbers start at 1, so 0 and anything above the count fail before the output is touched.
  if (!InRange(number, 1, static_cast<std::int64_t>(rules.size()))) return false;
  rule = rules[static_cast<std::size_t>(number - 1)];
  return true;
}

bool SuffixRuleAllowed(int language, std::string_view stem, const TZnajdzOpcje& options, const TSymulowaneDane& rule) {
  if (!RequiredFlagsPresent(rule, options)) return false;
  // Keeps a double e from arising at the joint: a stem "Reise" with an added "en" is refused,
  // while "Reis" passes.
  if (language == kLangGerman && (rule.RuleFlags & kRuleGermanNoDoubleE) != 0 && !stem.empty() &&
      LowCaseChar1250(stem.back()) == 'e' && !rule.AddText.empty() && LowCaseChar1250(rule.AddText.front()) == 'e')
    return false;
  if (language == kLangPolish && (rule.RuleFlags & kRulePolishSyllable) != 0 &&
      (CountSyllables(stem, kLangPolish) < 1 || !PolishCaseAllowed(stem, options)))
    return false;
  // The length test comes first, so back() is never called on an empty stem, and a lone vowel does
  // not count as a stem.
  if (language == kLangPolish && (rule.RuleFlags & kRulePolishVowelEnd) != 0 &&
      (stem.size() < 2 || !IsPolishStemVowel(stem.back()) || !PolishCaseAllowed(stem, options)))
    return false;
  return true;
}

bool PrefixRuleAllowed(int language, std::string_view word, const TZnajdzOpcje& options, const TSymulowaneDane& rule,
                       std::string_view stem) {
  if (!RequiredFlagsPresent(rule, options)) return false;
  if ((rule.RuleFlags & kRuleNoCapital) != 0 && !word.empty() && IsUpperCaseChar1250(word.front())) return false;
  // English writes "im" before these letters, so "in" taken off "inpossible" is refused. The test
  // looks at Affix even when another device of the rule made the stem.
  if (language == kLangEnglish && rule.Affix == "in" && !stem.empty()) {
    const char first = LowCaseChar1250(stem.front());
    if (first == 'b' || first == 'm' || first == 'p') return false;
  }
  return true;
}

void AdaptGermanCase(int language, std::string& stem, const TSymulowaneDane& rule) {
  if (language != kLangGerman || stem.empty()) return;
  // Form codes 1 to 49 count as nouns here. A rule that accepts even one of them is treated as
  // having a noun base.
  const bool acceptsNouns = !(rule.FormCodes & CharSet::Range(1, 49)).Empty();
  // The stem takes the case of the base to be looked up: a noun base of a non-noun is capitalised,
  // "kind" from "kindlich" becoming "Kind". A NewFormCode of 0 changes nothing in either branch.
  if (acceptsNouns && rule.NewFormCode >= 50) {
    if (StartsLowerCase(stem)) stem = CapitalizeFirst(stem, false);
  } else if (!acceptsNouns && InRange(rule.NewFormCode, 1, 49)) {
    if (StartsUpperCase(stem)) stem = LowerFirstChar(stem);
  }
}

bool SuffixRuleStem(std::string_view word, const TSymulowaneDane& rule, std::string& stem) {
  std::string result;
  // The three devices are tried in order, and a later one gets its turn only when the earlier did
  // not match. AddText is not appended here.
  if (!rule.Rules.empty() && ApplySuffixRules(word, rule.Rules, result, false)) {
    // the first rule whose left side ends the word
  } else if (!rule.Affixes.empty() && EndsWithAnyOf(word, rule.Affixes, false)) {
    result = RemoveListedSuffix(word, rule.Affixes, false);
  } else if (!rule.Affix.empty() && EndsWith(word, rule.Affix, false)) {
    result = DropRightChars(word, static_cast<int>(rule.Affix.size()));
  } else {
    return false;
  }
  // A device that matched but used up the whole word ends the attempt without trying the next. The
  // caller's stem is written only on success.
  if (result.empty()) return false;
  stem = std::move(result);
  return true;
}

bool PrefixRuleStem(std::string_view word, const TSymulowaneDane& rule, std::string& stem) {
  std::string result;
  if (!rule.Rules.empty() && ApplyPrefixRules(word, rule.Rules, result, false)) {
    // the first rule whose left side begins the word
  } else if (!rule.Affixes.empty() && StartsWithAnyOf(word, rule.Affixes, false)) {
    result = RemoveListedPrefix(word, rule.Affixes, false);
  } else if (!rule.Affix.empty() && StartsWith(word, rule.Affix, false)) {
    result = DropLeftChars(word, static_cast<int>(rule.Affix.size()));
  } else {
    return false;
  }
  if (result.empty()) return false;
  stem = std::move(result);
  return true;
}

int RuleCandidateFlag(const TSymulowaneDane& rule) {
  const std::uint32_t flags = rule.RuleFlags >> 16;
  // The order matters when several bits are set: a field of 6 holds 2 and 4, and gives 4.
  for (int flag : {1, 4, 2, 8})
    if ((flags & static_cast<std::uint32_t>(flag)) != 0) return flag;
  return 0;
}

std::vector<std::string> RuleStemCandidates(std::string_view stem, const TSymulowaneDane& rule) {
  // With a flag, the result is just what the candidate list quotes, so the stem itself is not
  // added here.
  switch (RuleCandidateFlag(rule)) {
    case 1: return QuotedItems(StemCandidatesKind1(stem));
    case 4: return QuotedItems(StemCandidatesKind4(stem));
    case 2: return QuotedItems(StemCandidatesKind2(stem));
    case 8: return QuotedItems(StemCandidatesKind8(stem));
    default: return {std::string(stem)};
  }
}

void AddRuleResults(const TSymulowaneDane& rule, int secondLanguage, int kind, TZnajdzOpcje& options) {
  // Zero is a real meaning value, as -1 marks none, whereas a word value of zero means none. A
  // later rule overwrites both.
  if (rule.MeaningValue >= 0) options.MeaningValue = rule.MeaningValue;
  if (rule.WordValue > 0) options.WordValue = rule.WordValue;
  if (InRange(secondLanguage, 0, kRuleTextLanguages - 1)) {
    const auto at = static_cast<std::size_t>(secondLanguage);
    // Texts are appended, so those of successive rules add up in the order of the calls.
    options.TextBefore += rule.TextBefore[at];
    options.TextAfter += rule.TextAfter[at];
    options.PhraseTemplate += rule.PhraseTemplate[at];
    options.ReplacementTemplate += rule.ReplacementTemplate[at];
  }
  options.Features |= rule.Features;
  options.Options |= rule.Options;
  if (InRange(kind, 0, 3)) options.FormationPasses = static_cast<std::uint8_t>(options.FormationPasses | (1U << kind));
}

}  // namespace vrk
