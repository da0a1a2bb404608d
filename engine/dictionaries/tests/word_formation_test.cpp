/*
 * Checks, step by step, how an unknown word is traced back to a known one by prefix and suffix
 * rules. The tests follow the order of the work: which passes a language pair has, fetching a rule
 * record, cutting the affix off to get a stem, testing whether the rule may apply, spelling
 * variants of the stem, and merging the rule's results into the lookup options. Most are tables of
 * cases run by one loop, with records filled by hand, so they do not depend on which rules are
 * stored; the tests of counts, of GetRule and of results read stored rules.
 */
#include "engine/dictionaries/word_formation.h"

#include <gtest/gtest.h>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

// The result is a set of bits, one for each pass: 5 is 1 + 4, suffix kind 0 and prefixes, and
// German with 15 has all four. Hungarian with 7 lacks the bit 8 of suffix kind 3. A language
// without rules, or the invalid number -1, gives 0, which means no pass at all.
TEST(WordFormation, PassesPerPair) {
  struct Case {
    int language, second, passes;
  } cases[] = {
      {kLangPolish, kLangPolish, kPassKind0},  {kLangPolish, kLangEnglish, kPassKind0 | kPassPrefix},
      {kLangPolish, kLangRussian, 5},          {kLangPolish, kLangHungarian, 1},
      {kLangGerman, kLangPolish, 15},          {kLangHungarian, kLangEnglish, 7},
      {kLangEnglish, kLangPolish, 5},          {kLangFrench, kLangPolish, 5},
      {kLangItalian, kLangPolish, 5},          {kLangSpanish, kLangPolish, 5},
      {kLangRussian, kLangPolish, 5},          {kLangSwedish, kLangPolish, 0},
      {-1, kLangPolish, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(UnknownWordPasses(c.language, c.second), c.passes) << c.language << "/" << c.second;
}

// The rule records the arrays hold: only the rows that are given so far (the
// full tables hold 2460 rules); every array that has none counts 0.
TEST(WordFormation, RuleCountsPerArray) {
  // The order of the pair matters: the first language is that of the word, the second picks the
  // partner. Adding a rule row means raising its count here. Kind 4 and Swedish check that a
  // request with no array behind it counts 0.
  struct Case {
    int language, second, kind, count;
  } cases[] = {
      {kLangPolish, kLangEnglish, kSuffixRulesKind0, 1}, {kLangPolish, kLangEnglish, kPrefixRules, 2},
      {kLangPolish, kLangFrench, kPrefixRules, 0},       {kLangPolish, kLangGerman, kPrefixRules, 1},
      {kLangPolish, kLangItalian, kPrefixRules, 0},      {kLangPolish, kLangSpanish, kPrefixRules, 0},
      {kLangPolish, kLangRussian, kPrefixRules, 1},      {kLangPolish, kLangHungarian, kPrefixRules, 0},
      {kLangPolish, kLangEnglish, kSuffixRulesKind1, 0}, {kLangEnglish, kLangPolish, kSuffixRulesKind0, 2},
      {kLangEnglish, kLangPolish, kPrefixRules, 2},      {kLangFrench, kLangPolish, kSuffixRulesKind0, 1},
      {kLangFrench, kLangPolish, kPrefixRules, 1},       {kLangGerman, kLangPolish, kSuffixRulesKind0, 2},
      {kLangGerman, kLangPolish, kSuffixRulesKind1, 3},  {kLangGerman, kLangPolish, kPrefixRules, 3},
      {kLangGerman, kLangPolish, kSuffixRulesKind3, 3},  {kLangItalian, kLangPolish, kSuffixRulesKind0, 1},
      {kLangItalian, kLangPolish, kPrefixRules, 2},      {kLangSpanish, kLangPolish, kSuffixRulesKind0, 1},
      {kLangSpanish, kLangPolish, kPrefixRules, 1},      {kLangRussian, kLangPolish, kSuffixRulesKind0, 3},
      {kLangRussian, kLangPolish, kPrefixRules, 3},      {kLangHungarian, kLangEnglish, kSuffixRulesKind0, 3},
      {kLangHungarian, kLangEnglish, kSuffixRulesKind1, 2}, {kLangHungarian, kLangEnglish, kPrefixRules, 3},
      {kLangHungarian, kLangEnglish, kSuffixRulesKind3, 0}, {kLangEnglish, kLangPolish, 4, 0},
      {kLangSwedish, kLangPolish, kSuffixRulesKind0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RuleCount(c.language, c.second, c.kind), c.count) << c.language << "/" << c.second << " kind " << c.kind;
}

TEST(WordFormation, GetRuleCopiesOneRecord) {
  // One record is used for all the calls below, so each successful call has to replace what the
  // call before it left there.
  TSymulowaneDane rule;
  // Rule numbers start at 1, so valid numbers run from 1 to what RuleCount gives for the same pair
  // and kind.
  ASSERT_TRUE(GetRule(kLangGerman, kLangPolish, kSuffixRulesKind0, rule, 1));
  EXPECT_EQ(rule.Rules, "elbar=elen,erbar=eren,bar=en");
  // Codes are kept in a character set, hence the cast. The count of 2 makes sure that no other
  // code is in it.
  EXPECT_TRUE(rule.FormCodes.Contains(static_cast<unsigned char>(100)));
  EXPECT_TRUE(rule.FormCodes.Contains(static_cast<unsigned char>(115)));
  EXPECT_EQ(rule.FormCodes.Count(), 2);
  EXPECT_EQ(rule.NewFormCode, 160);
  EXPECT_TRUE(rule.Options.Has(1) && rule.Options.Has(6));

  // Number 3 is the last of the three Hungarian prefix rules, so this checks the upper end of the
  // range. Nothing follows the equals sign in the rule: the prefix is cut off and not replaced.
  ASSERT_TRUE(GetRule(kLangHungarian, kLangEnglish, kPrefixRules, rule, 3));
  EXPECT_EQ(rule.Rules, "fel=");
  // The texts are indexed by the second language of the pair.
  EXPECT_EQ(rule.TextAfter[kLangEnglish], " (up)");

  ASSERT_TRUE(GetRule(kLangPolish, kLangEnglish, kSuffixRulesKind0, rule, 1));
  // Stored texts are in the engine's own encoding, so letters such as ł are compared through the
  // _w literal and not as plain UTF-8.
  EXPECT_EQ(rule.Affix, "łby"_w);
  EXPECT_EQ(rule.AddText, "ł"_w);
  EXPECT_EQ(rule.NewFormCode, 38);

  // Out of range: false, the record as it was.
  EXPECT_FALSE(GetRule(kLangPolish, kLangEnglish, kSuffixRulesKind0, rule, 2));
  EXPECT_FALSE(GetRule(kLangPolish, kLangEnglish, kSuffixRulesKind0, rule, 0));
  EXPECT_FALSE(GetRule(kLangSwedish, kLangPolish, kSuffixRulesKind0, rule, 1));
  EXPECT_EQ(rule.Affix, "łby"_w);
}

// A rule's flags name classes that the lookup flags must all contain: 0x60 asks for 0x20 and 0x40,
// so a lookup with 0x20 alone is refused. Bit 12 and the candidate bits are exempt. Some bits
// carry a further test of the stem for one language, and those rows set the same bit in the lookup
// flags, so that the further test alone decides the result.
TEST(WordFormation, SuffixRuleTests) {
  // For German, 0x10 refuses the text "en" after a stem ending in e: "male" would become "maleen",
  // while "mal" is accepted. For Polish, 0x400 wants a vowel in the stem, so "kot" passes and
  // "krt" does not. With 0x800 the stem must end in a vowel and be more than that one letter:
  // "mama" passes, "kot" and "a" do not. Both Polish tests refuse a capital first letter unless
  // AllowLowerFirst is set.
  struct Case {
    const char* what;
    int language;
    std::uint32_t ruleFlags;
    std::string_view addText, stem;
    std::uint16_t lookupFlags;
    bool allowLowerFirst, allowed;
  } cases[] = {
      {"no requirement", kLangGerman, 0, "", "ess", 0, false, true},
      {"required class missing", kLangGerman, 0x20, "", "arbeit", 0, false, false},
      {"required class present", kLangGerman, 0x20, "", "arbeit", 0x20, false, true},
      {"one of two required missing", kLangGerman, 0x60, "", "arbeit", 0x20, false, false},
      {"bit 12 is not required", kLangGerman, 0x1000, "", "arbeit", 0, false, true},
      {"candidate bits are not required", kLangGerman, kRuleCandidates1, "", "arbeit", 0, false, true},
      {"German double e", kLangGerman, 0x10, "en", "male", 0x10, false, false},
      {"German double e, other stem", kLangGerman, 0x10, "en", "mal", 0x10, false, true},
      {"German double e, other text", kLangGerman, 0x10, "n", "male", 0x10, false, true},
      {"German test only for German", kLangPolish, 0x10, "en", "male", 0x10, false, true},
      {"Polish syllable", kLangPolish, 0x400, "", "kot", 0x400, false, true},
      {"Polish no syllable", kLangPolish, 0x400, "", "krt", 0x400, false, false},
      {"Polish capital refused", kLangPolish, 0x400, "", "Kot", 0x400, false, false},
      {"Polish capital allowed", kLangPolish, 0x400, "", "Kot", 0x400, true, true},
      {"Polish vowel end", kLangPolish, 0x800, "", "mama", 0x800, false, true},
      {"Polish vowel end ę", kLangPolish, 0x800, "", "cielę", 0x800, false, true},
      {"Polish vowel end Ó", kLangPolish, 0x800, "", "DÓ", 0x800, true, true},
      {"Polish consonant end", kLangPolish, 0x800, "", "kot", 0x800, false, false},
      {"Polish one vowel", kLangPolish, 0x800, "", "a", 0x800, false, false},
      {"Polish vowel end, capital", kLangPolish, 0x800, "", "Mama", 0x800, false, false},
  };
  for (const auto& c : cases) {
    // Names the table row in a failure message, since all rows share one check.
    SCOPED_TRACE(c.what);
    TSymulowaneDane rule;
    rule.RuleFlags = c.ruleFlags;
    rule.AddText = c.addText;
    TZnajdzOpcje options;
    options.Flags = c.lookupFlags;
    options.AllowLowerFirst = c.allowLowerFirst ? 1 : 0;
    // The stem is converted because the vowel tests look at engine letters; ę and Ó take two bytes
    // in UTF-8 and would not be recognised as one letter.
    EXPECT_EQ(SuffixRuleAllowed(c.language, Utf8ToEngine(c.stem), options, rule), c.allowed);
  }
}

// English writes im- and not in- before b, m and p, so a word such as "inbound" is not taken as
// "in" plus "bound". The test ignores letter case, as "INPUT" shows, and holds only for this affix
// and this language. Bit 12 refuses a word that begins with a capital.
TEST(WordFormation, PrefixRuleTests) {
  struct Case {
    const char* what;
    int language;
    std::uint32_t ruleFlags;
    std::string_view affix, word, stem;
    bool allowed;
  } cases[] = {
      {"in before l", kLangEnglish, 0, "in", "inlaid", "laid", true},
      {"in before b", kLangEnglish, 0, "in", "inbound", "bound", false},
      {"in before m", kLangEnglish, 0, "in", "inmost", "most", false},
      {"in before P", kLangEnglish, 0, "in", "INPUT", "PUT", false},
      {"in test only for English", kLangGerman, 0, "in", "inbound", "bound", true},
      {"other affix before b", kLangEnglish, 0, "un", "unbound", "bound", true},
      {"capital refused with bit 12", kLangEnglish, 0x1000, "re", "Reform", "form", false},
      {"small letter with bit 12", kLangEnglish, 0x1000, "re", "reform", "form", true},
      {"required flag missing", kLangEnglish, 0x40, "re", "reform", "form", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSymulowaneDane rule;
    rule.RuleFlags = c.ruleFlags;
    rule.Affix = c.affix;
    // No lookup flags are set, so the rule that asks for 0x40 is refused, while bit 12 by itself
    // does not count as a missing class.
    TZnajdzOpcje options;
    EXPECT_EQ(PrefixRuleAllowed(c.language, c.word, options, rule, c.stem), c.allowed);
  }
}

// German nouns begin with a capital, so the stem's case has to follow the kind of word it is
// looked up as. Codes 1 to 49 are the noun codes here. A rule whose form codes are all nouns and
// whose new code is 50 turns "arbeit" into "Arbeit"; one from code 100 to noun code 20 turns
// "Essen" into "essen". Mixed form codes, or a new code of 0, leave the stem alone.
TEST(WordFormation, AdaptGermanCase) {
  struct Case {
    const char* what;
    int language;
    CharSet formCodes;
    int newCode;
    std::string_view stem, expected;
  } cases[] = {
      {"noun codes to adjective code", kLangGerman, CharSet::Range(1, 49), 50, "arbeit", "Arbeit"},
      {"noun codes to adjective code, capital", kLangGerman, CharSet::Range(1, 49), 50, "Arbeit", "Arbeit"},
      {"noun codes kept", kLangGerman, CharSet::Range(1, 49), 0, "arbeit", "arbeit"},
      {"other codes to a noun code", kLangGerman, CharSet{100}, 20, "Essen", "essen"},
      {"other codes to other codes", kLangGerman, CharSet{100, 115}, 160, "Essen", "Essen"},
      {"mixed codes to a noun code", kLangGerman, CharSet{5, 100}, 20, "Essen", "Essen"},
      {"German only", kLangPolish, CharSet::Range(1, 49), 50, "arbeit", "arbeit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TSymulowaneDane rule;
    rule.FormCodes = c.formCodes;
    rule.NewFormCode = static_cast<std::uint8_t>(c.newCode);
    // A copy, because the function changes the stem in place and the table holds only views.
    std::string stem(c.stem);
    AdaptGermanCase(c.language, stem, rule);
    EXPECT_EQ(stem, c.expected);
  }
}

// A record can give its affix in three ways: a list of replacements, a list of affixes, or a
// single affix, and "kindly" shows that a later one is used when the earlier ones do not match.
// Within a list the first match wins: "wechselbar" meets "elbar=elen" before "bar=en" and becomes
// "wechselen". Likewise "-like" stands before "like", or "child-like" would leave "child-". Case
// is ignored in matching, but the rest of the word keeps its own. A word that consists of the
// affix alone gives no stem.
TEST(WordFormation, StemsOfTheRuleDevices) {
  struct Case {
    bool prefix;
    std::string_view rules, affixes, affix, word;
    bool made;
    std::string_view stem;
  } cases[] = {
      {false, "elbar=elen,erbar=eren,bar=en", "", "", "essbar", true, "essen"},
      {false, "elbar=elen,erbar=eren,bar=en", "", "", "wechselbar", true, "wechselen"},
      {false, "elbar=elen,erbar=eren,bar=en", "", "", "ESSBAR", true, "ESSen"},
      {false, "", "-like,like", "", "child-like", true, "child"},
      {false, "", "-like,like", "", "childlike", true, "child"},
      {false, "", "", "slos", "arbeitslos", true, "arbeit"},
      {false, "ingly=ing", "-like", "ly", "swimmingly", true, "swimming"},
      {false, "x=y", "-like", "ly", "kindly", true, "kind"},
      {false, "x=y", "-like", "ly", "kind", false, ""},
      {false, "", "", "like", "like", false, ""},
      {true, "anti-=,anti=", "", "", "antiniebla", true, "niebla"},
      {true, "", "re,réa,ré", "", "réécrire", true, "écrire"},
      {true, "", "", "post-", "post-war", true, "war"},
      {true, "", "", "post-", "postwar", false, ""},
      {true, "meg=", "", "", "meg", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    TSymulowaneDane rule;
    const std::string rules = Utf8ToEngine(c.rules), affixes = Utf8ToEngine(c.affixes);
    rule.Rules = rules;
    rule.Affixes = affixes;
    rule.Affix = c.affix;
    // Set beforehand to show that a failed call does not touch the output.
    std::string stem = "unchanged";
    const std::string word = Utf8ToEngine(c.word);
    // Both functions have the same form, so one table serves prefixes and suffixes, with the first
    // column choosing between them.
    EXPECT_EQ(c.prefix ? PrefixRuleStem(word, rule, stem) : SuffixRuleStem(word, rule, stem), c.made);
    EXPECT_EQ(stem, c.made ? Utf8ToEngine(c.stem) : "unchanged");
  }
}

// Each flag stands for one way in which spelling changes before a suffix, and the candidates are
// compared in order. Flag 1 takes "stopp" to "stop", the stem itself and "stoppe"; flag 4 takes
// "happi" to "happy", "happie" and "happi". With both set only flag 1 acts, so "happy" is missing
// from the result. Flags 2 and 8 give an empty list when the stem does not fit, whereas a rule
// without flags gives the stem unchanged.
TEST(WordFormation, CandidatesByFlag) {
  struct Case {
    std::uint32_t flags;
    std::string_view stem;
    std::vector<std::string> candidates;
  } cases[] = {
      {0, "stopp", {"stopp"}},
      {kRuleCandidates1, "stopp", {"stop", "stopp", "stoppe"}},
      {kRuleCandidates4, "happi", {"happy", "happie", "happi"}},
      {kRuleCandidates1 | kRuleCandidates4, "happi", {"happi", "happie"}},  // flag 1 is tested first
      {kRuleCandidates2, "studie", {"studie", "studi", "study"}},
      {kRuleCandidates2, "pass", {}},
      {kRuleCandidates8, "cr\xE9" "m", {"cr\xE8" "m"}},
      {kRuleCandidates8, "crem", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stem);
    TSymulowaneDane rule;
    rule.RuleFlags = c.flags;
    EXPECT_EQ(RuleStemCandidates(c.stem, rule), c.candidates);
  }
}

// Results of several rules collect in one options object, so the three calls below build on each
// other and their order matters for the expected values.
TEST(WordFormation, RuleResultsGoIntoTheOptions) {
  TSymulowaneDane rule;
  ASSERT_TRUE(GetRule(kLangEnglish, kLangPolish, kSuffixRulesKind0, rule, 1));  // "-like"
  TZnajdzOpcje options;
  InitFindOptions("childlike", 0, options);
  // Filled beforehand to show that the rule's phrase is added after the existing one and does not
  // replace it.
  options.PhraseTemplate = "x ";
  AddRuleResults(rule, kLangPolish, kSuffixRulesKind0, options);
  EXPECT_EQ(options.PhraseTemplate, "x jak $1 ");
  EXPECT_EQ(options.TextBefore, "");
  EXPECT_TRUE(options.Options.Has(3));
  // The rule brings neither value, so both still have what they held before the call.
  EXPECT_EQ(options.MeaningValue, -1);
  EXPECT_EQ(options.WordValue, 0);
  EXPECT_EQ(options.FormationPasses, 1);

  // Values: MeaningValue from 0 on, WordValue from 1 on; the pass bit of kind 3.
  TSymulowaneDane values;
  values.MeaningValue = 0;
  values.WordValue = 1;
  // Only the text for the language passed to the call is taken, so the index here and the argument
  // below have to agree.
  values.TextAfter[kLangGerman] = " nach";
  values.Features.Include(200);
  AddRuleResults(values, kLangGerman, kSuffixRulesKind3, options);
  EXPECT_EQ(options.MeaningValue, 0);
  EXPECT_EQ(options.WordValue, 1);
  EXPECT_EQ(options.TextAfter, " nach");
  EXPECT_TRUE(options.Features.Has(200));
  // The bit of the first call is still there: passes are added to the set, 1 and then 8, and not
  // overwritten.
  EXPECT_EQ(options.FormationPasses, 1 | 8);

  // A rule without values leaves them; the prefix pass sets bit 4.
  TSymulowaneDane plain;
  // A word value below 1 means that the rule has none, so the 1 from the call before must survive.
  plain.WordValue = -5;
  AddRuleResults(plain, kLangPolish, kPrefixRules, options);
  EXPECT_EQ(options.MeaningValue, 0);
  EXPECT_EQ(options.WordValue, 1);
  EXPECT_EQ(options.FormationPasses, 1 | 4 | 8);
}

}  // namespace
}  // namespace vrk
