/*
 * Looks up a word form, gathers its readings as references and, when none is found, tries to
 * derive the word from a known base. A look-up copies the readings of neighbouring lines into
 * FoundReferences and sorts them. The analysis strips affixes rule by rule and calls the same
 * look-up on each candidate stem, with formation switched off so that it cannot start itself
 * again. FoundReferences and FoundIndex are shared by these nested calls, so a failed attempt
 * leaves them changed and the caller has to clear or restore them. The options are passed down as
 * copies and written back on success.
 */
#include "cross_reference_dictionary.h"

#include <charconv>
#include <mutex>

#include "headword_list.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/headword_collation.h"
#include "engine/foundations/language_table.h"

namespace vrk {

namespace {

// The form codes of the two kinds of readings a rule with candidate flag 2
// tells apart, and the codes their references get.
constexpr CharSet kFlag2FirstCodes{4, 5, 6, 9, 13, 14, 23, 24, 26, 31, 35, 56, 57};
// Codes 4, 5, 6, 9, 13 and 14 are in both sets, so a single reference with one of them counts for
// both kinds.
constexpr CharSet kFlag2SecondCodes = CharSet::Range(1, 14) | CharSet{16};
constexpr int kFlag2BothCode = 17;
constexpr int kFlag2FirstCode = 32;
constexpr int kFlag2SecondCode = 15;

constexpr CharSet kAnyCode = CharSet::Range(0, 255);
constexpr CharSet kGermanNounCodes = CharSet::Range(1, 49);

// The partner of a code in a from=to list of decimal codes; -1 when absent.
int MappedCode(std::string_view map, int code) {
  while (!map.empty()) {
    const auto comma = map.find(',');
    const std::string_view item = map.substr(0, comma);
    map = comma == std::string_view::npos ? std::string_view() : map.substr(comma + 1);
    const auto eq = item.find('=');
    if (eq == std::string_view::npos) continue;
    int from = 0;
    int to = 0;
    const auto left = std::from_chars(item.data(), item.data() + eq, from);
    const auto right = std::from_chars(item.data() + eq + 1, item.data() + item.size(), to);
    // Both numbers must fill their side completely, so an item with a blank or a stray character
    // is skipped. In "3=5,4=6" code 4 gives 6; of two items for one code the first wins.
    if (left.ec != std::errc() || left.ptr != item.data() + eq || right.ec != std::errc() ||
        right.ptr != item.data() + item.size())
      continue;
    if (from == code) return to;
  }
  return -1;
}

// Keeps the low eight bits, so a code stepped out of range wraps: 256 becomes 0 and -1 becomes
// 255.
std::uint8_t ByteOf(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

bool BeginsSmall(std::string_view text) { return !text.empty() && IsLowerCaseChar1250(text.front()); }
bool BeginsCapital(std::string_view text) { return !text.empty() && IsUpperCaseChar1250(text.front()); }

}  // namespace

TTransSlownikOdwolan::TTransSlownikOdwolan(int kind, int codecVariant, int language, int secondLanguage,
                                           char separator, const std::array<char, 4>& entryDelimiters,
                                           std::string_view bodyMarker, const std::array<CharSet, 5>& firstCharSets)
    : TTransSlownik(kind, codecVariant, language, secondLanguage, separator, entryDelimiters, bodyMarker,
                    firstCharSets) {
  // The base constructor cannot reach this class's override, so the call is made here to set
  // HungarianMode.
  TTransSlownikOdwolan::SetLanguage(language);
}

void TTransSlownikOdwolan::SetLanguage(int language) {
  TTransSlownik::SetLanguage(language);
  HungarianMode = language == kLangHungarian;
}

const TOdwolanie& TTransSlownikOdwolan::ReferenceAt(int index) {
  // The result is the one shared record, which the next parsed line overwrites; a caller that
  // keeps a reference must copy it.
  if (index == CachedEntryIndex || !InRange(index, 0, Count() - 1)) return CurrentReference;
  std::string line;
  {
    // Find already holds Lock when it gets here through CollectReferences, so the same thread must
    // be able to take it again.
    std::lock_guard guard(Lock);
    std::string stored;
    HeadwordList->GetStoredLine(index, stored);
    DecodeLine(stored, line);
  }
  const std::string sep(1, Separator);
  TOdwolanie& r = CurrentReference;
  r.Form = ReferenceForm(line, sep);
  // Drops the priority mark, which is read separately below. In Hungarian mode the headword starts
  // one character later, behind the second code.
  r.Headword = ReferenceHeadword(line, true, false, sep, HungarianMode);
  r.Priority = ReferencePriority(line);
  int code = ReferenceFormCode(line, Language, sep);
  // The language folding in ReferenceFormCode leaves language 0 alone, while the renumbering
  // touches language 0 only, so no code is translated twice.
  if (LineCoded && OldReferenceCodes) code = RenumberFormCode(code, EditionNumber(), Language);
  r.FormCode = ByteOf(code);
  r.SecondCode = HungarianMode ? ByteOf(ReferenceSecondCode(line, Language, sep)) : 255;
  CachedEntryIndex = index;
  return r;
}

bool TTransSlownikOdwolan::FindReferences(std::string_view form, int& index) {
  TZnajdzOpcje options;
  InitFindOptionsEx(form, 0, 0, 0, 0, 0, 0, options);
  const bool found = Find(options);
  index = options.Index;
  return found;
}

// Runs again for every candidate of the analysis, each time under the same Lock and with
// FoundReferences emptied first. What remains there afterwards belongs to the last look-up that
// ran.
bool TTransSlownikOdwolan::Find(TZnajdzOpcje& options) {
  // The found references and the resolution list are the object's.
  std::lock_guard guard(Lock);
  FoundReferences.Clear();
  FoundReferences.TwoCodes = HungarianMode;
  // The base look-up may replace the query with the headword it matched; the original is needed
  // for the case test, for a second try and for sorting by spelling.
  const TZnajdzOpcje given = options;
  bool hit = TTransSlownik::Find(options);
  // German: a small-letter word that only the case relaxation maps to a
  // capitalised headword may be a derived word; that reading is tried first.
  if (hit && Language == kLangGerman && given.AllowFormation != 0 && BeginsSmall(given.Query) &&
      BeginsCapital(options.Query)) {
    options = given;
    options.AllowPrefixFormation = 0;
    if (AnalyzeUnknownWord(options)) return true;
    options = given;
    // The failed analysis has run look-ups of its own, so its references are dropped and the first
    // look-up is repeated to set the found line again. With the given options back, the analysis
    // further down may still run, this time with prefixes.
    FoundReferences.Clear();
    hit = TTransSlownik::Find(options);
  }
  if (hit) CollectReferences(given.Query, options.Query);
  // Also reached after a hit whose readings were all refused by TargetKnown.
  if (FoundReferences.Count() == 0 && options.AllowFormation != 0) {
    // Nested look-ups move FoundIndex, so it is saved and put back with the query: after a failed
    // analysis the caller sees the position of the plain look-up.
    const std::int32_t foundIndex = FoundIndex;
    const std::string query = options.Query;
    if (AnalyzeUnknownWord(options)) return true;
    FoundReferences.Clear();
    FoundIndex = foundIndex;
    options.Query = query;
  }
  return FoundReferences.Count() > 0;
}

void TTransSlownikOdwolan::CollectReferences(std::string_view givenQuery, std::string_view headword) {
  // Relies on lines with equal headwords standing next to each other, with FoundIndex on the first
  // of them; the first differing headword ends the walk.
  for (int i = FoundIndex; i < Count(); ++i) {
    if (CompareHeadwordsByAlphabet(headword, HeadwordAt(i), CompareAlphabet, DefaultCompareFlags) != 0) break;
    const TOdwolanie& reference = ReferenceAt(i);
    if (!TargetKnown(reference.Headword)) continue;
    // Copied because ReferenceAt reuses its record for the next line.
    FoundReferences.GetItem(FoundReferences.Add())->Assign(reference);
  }
  // Highest priority first; of equal priorities the form spelt as the query
  // first. Neighbours are exchanged until a pass exchanges none.
  auto spelledAsQuery = [&](const TOdwolanie& r) {
    return SameTextIgnoringStress(r.Form, givenQuery, Language, true, false);
  };
  // An exchange needs a strictly better right neighbour, so equal entries keep their file order
  // and the loop ends. Priorities 50, 90, 50 become 90, 50, 50; the two 50s change places only if
  // the later one alone is spelt as the query.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (int i = 0; i + 1 < FoundReferences.Count(); ++i) {
      const TOdwolanie& a = *FoundReferences.GetItem(i);
      const TOdwolanie& b = *FoundReferences.GetItem(i + 1);
      if (a.Priority < b.Priority || (a.Priority == b.Priority && !spelledAsQuery(a) && spelledAsQuery(b))) {
        FoundReferences.Exchange(i, i + 1);
        exchanged = true;
      }
    }
  }
}

bool TTransSlownikOdwolan::FilterReferences(TZnajdzOpcje& options, const CharSet& formSet, bool noSearch,
                                            int secondCodeStep, int formStep, std::string_view formMap,
                                            int secondCode, int formCode, const CharSet& secondCodeSet) {
  if (!noSearch) {
    // German nouns are written with a capital: a query for noun readings is
    // capitalised, one for other readings loses its capital.
    if (Language == kLangGerman) {
      const bool nounCodes = !(formSet & kGermanNounCodes).Empty();
      if (nounCodes && BeginsSmall(options.Query)) options.Query = CapitalizeFirst(options.Query, false);
      if (!nounCodes && BeginsCapital(options.Query)) options.Query = LowerFirstChar(options.Query);
    }
    // The result is not needed, since the references left after filtering decide the return value.
    Find(options);
  }
  // Backwards, so that a deletion moves only entries already checked.
  for (int i = FoundReferences.Count() - 1; i >= 0; --i) {
    const TOdwolanie& r = *FoundReferences.GetItem(i);
    if (!formSet.Contains(r.FormCode) || (HungarianMode && !secondCodeSet.Contains(r.SecondCode)))
      FoundReferences.Delete(i);
  }
  for (auto& item : FoundReferences.Items) {
    TOdwolanie& r = *item;
    // The first setting present wins. A code absent from the map stays as it is, and with no
    // setting at all the form code is kept.
    if (formCode >= 1) {
      r.FormCode = ByteOf(formCode);
    } else if (formStep != 0) {
      r.FormCode = ByteOf(r.FormCode + formStep);
    } else if (!formMap.empty()) {
      const int mapped = MappedCode(formMap, r.FormCode);
      if (mapped >= 0) r.FormCode = ByteOf(mapped);
    }
    if (HungarianMode) {
      if (secondCode > 0) {
        r.SecondCode = ByteOf(secondCode);
      } else {
        r.SecondCode = ByteOf(r.SecondCode + secondCodeStep);
      }
    }
  }
  return FoundReferences.Count() > 0;
}

bool TTransSlownikOdwolan::TargetKnown(std::string_view headword) {
  // No list means no restriction. A list holding only null entries, by contrast, knows no
  // headword.
  if (TargetDictionaries.empty()) return true;
  for (TTransSlownik* dictionary : TargetDictionaries) {
    int index = 0;
    if (dictionary != nullptr && dictionary->FindWord(headword, index)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Unknown-word analysis

bool TTransSlownikOdwolan::AnalyzeUnknownWord(TZnajdzOpcje& options) {
  // Cleared before the passes start, because they call Find, which would otherwise begin another
  // analysis for each unknown stem. It stays 0 on failure too.
  options.AllowFormation = 0;
  const std::string given = options.Query;
  if (!RunUnknownWordPasses(Language, SecondLanguage, options)) return false;
  // After a successful pass Query holds the base that was found. It is saved here before Query
  // goes back to the word as given.
  options.BaseForm = options.Query;
  std::string query = given;
  if (Language != kLangGerman && (options.LowerFirst != 0 || options.LowerAll != 0) &&
      DetectCaseStyle(options.BaseForm) == 2 && DetectCaseStyle(given) != 2)
    query = LowerCase1250(given);
  options.Query = query;
  options.FormationQuery = query;
  return true;
}

bool TTransSlownikOdwolan::RunUnknownWordPasses(int language, int secondLanguage, TZnajdzOpcje& options) {
  const std::string word = options.Query;
  // Such capitalised words are not analysed, but those in "schaft" are: "Mannschaft" also ends in
  // "haft" and is let through by the second test.
  if (language == kLangGerman && BeginsCapital(word) && EndsWithAnyOf(word, "haft,same,samen", false) &&
      !EndsWith(word, "schaft", false))
    return false;
  // A word of style 4 gets a second chance: behind "re-", "post-" or "non-" the style of the
  // remainder counts. If that is 4 as well, the word is refused.
  int style = DetectCaseStyle(word);
  if (style == 4) {
    for (std::string_view prefix : {"re-", "post-", "non-"}) {
      if (!StartsWith(word, prefix, false)) continue;
      style = DetectCaseStyle(std::string_view(word).substr(prefix.size()));
      break;
    }
  }
  if (style == 4 || word.size() < 2) return false;
  const int passes = UnknownWordPasses(language, secondLanguage);
  // The order matters, as the first pass that forms the word ends the search. Each pass works on
  // its own copy, so a failed one leaves the options untouched.
  for (int pass : {kPassKind3, kPassKind1, kPassKind0, kPassPrefix}) {
    if ((passes & pass) == 0) continue;
    TZnajdzOpcje copy = options;
    bool formed = false;
    switch (pass) {
      case kPassKind3: formed = SuffixPass(kSuffixRulesKind3, copy, style); break;
      case kPassKind1: formed = SuffixPass(kSuffixRulesKind1, copy, style); break;
      case kPassKind0: formed = SuffixPass(kSuffixRulesKind0, copy, style); break;
      default: formed = PrefixPass(copy, style, passes); break;
    }
    if (formed) {
      options = copy;
      return true;
    }
  }
  return false;
}

// Expects the candidate's references in FoundReferences already, hence noSearch is true in each
// call. With flag 2 the codes found choose the new code: 26 alone gives 32, 16 alone gives 15, and
// both together, or a single 4, give 17.
bool TTransSlownikOdwolan::FilterByRule(TZnajdzOpcje& options, const TSymulowaneDane& rule) {
  if (RuleCandidateFlag(rule) != 2)
    return FilterReferences(options, rule.FormCodes, true, rule.SecondCodeOffset, rule.FormCodeOffset, rule.CodeMap,
                            rule.NewSecondCode, rule.NewFormCode, rule.SecondCodes);
  const bool first = FoundReferences.IndexOfFormCode(kFlag2FirstCodes, kAnyCode) >= 0;
  const bool second = FoundReferences.IndexOfFormCode(kFlag2SecondCodes, kAnyCode) >= 0;
  if (first && second)
    return FilterReferences(options, kFlag2FirstCodes | kFlag2SecondCodes, true, 0, 0, {}, 0, kFlag2BothCode,
                            kAnyCode);
  if (first) return FilterReferences(options, kFlag2FirstCodes, true, 0, 0, {}, 0, kFlag2FirstCode, kAnyCode);
  if (second) return FilterReferences(options, kFlag2SecondCodes, true, 0, 0, {}, 0, kFlag2SecondCode, kAnyCode);
  // Neither kind was found, so the references are dropped and the rule counts as failed.
  FoundReferences.Clear();
  return false;
}

// Tries the rules in number order, and the first one whose candidate is found and accepted wins.
// Kind 3 may fall back on kind 1 and kind 1 on kind 0, so at most three suffix rules are chained.
// On success Query holds the base and FormedWord the word this call was given.
bool TTransSlownikOdwolan::SuffixPass(int kind, TZnajdzOpcje& options, int caseStyle) {
  options.AllowFormation = 0;
  const std::string word = options.Query;
  const int count = RuleCount(Language, SecondLanguage, kind);
  for (int number = 1; number <= count; ++number) {
    TSymulowaneDane rule;
    GetRule(Language, SecondLanguage, kind, rule, number);
    std::string stem;
    if (!SuffixRuleStem(word, rule, stem) || !SuffixRuleAllowed(Language, stem, options, rule)) continue;
    stem += caseStyle == 0 ? UpperCase1250(rule.AddText) : std::string(rule.AddText);
    AdaptGermanCase(Language, stem, rule);
    for (const std::string& candidate : RuleStemCandidates(stem, rule)) {
      TZnajdzOpcje copy = options;
      copy.Query = candidate;
      bool hit = Find(copy);
      // A stem that is no base form yet may be one after the next kind.
      if (!hit && kind == kSuffixRulesKind3) hit = SuffixPass(kSuffixRulesKind1, copy, caseStyle);
      if (!hit && kind == kSuffixRulesKind1) hit = SuffixPass(kSuffixRulesKind0, copy, caseStyle);
      // After a chained rule the references already carry that rule's new codes, so this rule
      // filters and recodes those, not the codes from the dictionary.
      if (!hit || !FilterByRule(copy, rule)) continue;
      copy.FormedWord = word;
      options = copy;
      // Runs after the copy is taken over, so this rule's results are applied on top of those a
      // chained inner rule left.
      AddRuleResults(rule, SecondLanguage, kind, options);
      return true;
    }
  }
  return false;
}

// Removes a prefix and looks for the rest directly, then as a word with a suffix. The loop
// otherwise works as in SuffixPass: the first accepted rule wins and failed copies are discarded.
bool TTransSlownikOdwolan::PrefixPass(TZnajdzOpcje& options, int caseStyle, int passes) {
  if (options.AllowPrefixFormation == 0) return false;
  const std::string word = options.Query;
  const int count = RuleCount(Language, SecondLanguage, kPrefixRules);
  for (int number = 1; number <= count; ++number) {
    TSymulowaneDane rule;
    GetRule(Language, SecondLanguage, kPrefixRules, rule, number);
    std::string stem;
    if (!PrefixRuleStem(word, rule, stem) || !PrefixRuleAllowed(Language, word, options, rule, stem)) continue;
    std::string added(rule.AddText);
    // The case style goes to whatever now begins the word: the added text if the rule has one,
    // else the stem. With an empty addition and style 0 the stem keeps its letters.
    if (caseStyle != 2) {
      if (!added.empty()) {
        added = ApplyCaseStyle(added, caseStyle, false);
      } else if (caseStyle != 0) {
        stem = ApplyCaseStyle(stem, caseStyle, false);
      }
    }
    TZnajdzOpcje copy = options;
    copy.Query = added + stem;
    bool hit = Find(copy);
    if (!hit && (passes & kPassKind3) != 0) hit = SuffixPass(kSuffixRulesKind3, copy, caseStyle);
    if (!hit && (passes & kPassKind1) != 0) hit = SuffixPass(kSuffixRulesKind1, copy, caseStyle);
    // Kind 0 does not depend on the pass mask here, unlike the two kinds above.
    if (!hit) hit = SuffixPass(kSuffixRulesKind0, copy, caseStyle);
    if (!hit || !FilterByRule(copy, rule)) continue;
    copy.FormedWord = word;
    options = copy;
    AddRuleResults(rule, SecondLanguage, kPrefixRules, options);
    return true;
  }
  return false;
}

}  // namespace vrk
