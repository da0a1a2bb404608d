// Driver registrations of the string toolkit: numbers, case codes, case
// styles, lists, prefix and suffix rules, splitting.
#include "driver.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {
namespace {
using driver::Function;

// Makes the string toolkit's functions callable by name through the driver. Each registration ties
// a name to a function's address and to labels for its parameters, listed in the order the
// function takes them; a label beginning with ">" stands for a parameter that receives a result.
// Nothing is computed here, and the entries do not depend on one another.
VRK_COMMANDS(strings) {
  Function("TextToNumber", &TextToNumber, {"text", "language", "default"});
  Function("OrdinalWordsToNumber", &OrdinalWordsToNumber, {"text", "language"});
  Function("IsEnumerationLabel", &IsEnumerationLabel, {"text"});

  Function("CommonChars", &CommonChars, {"s1", "s2"});
  Function("AddMissingChars", &AddMissingChars, {"s", "chars", "sorted"});
  Function("ExpandCaseCodes", &ExpandCaseCodes, {"codes", "language"});

  Function("StartsWithUpperLetter", &StartsWithUpperLetter, {"text", "language"});
  Function("LowerFirstChar", &LowerFirstChar, {"text"});
  Function("CapitalizeFirst", &CapitalizeFirst, {"text", "lowerRest"});
  Function("CapitalizeWords", &CapitalizeWords, {"text", "lowerRest"});
  Function("CaseStyleOf", &CaseStyleOf, {"firstCapital", "allCapitals", "everyWord"});
  Function("DetectCaseStyle", &DetectCaseStyle, {"word"});
  Function("ApplyCaseStyle", &ApplyCaseStyle, {"word", "style", "flag"});

  Function("IsInAngleList", &IsInAngleList, {"word", "list", "ignoreCase", "stripDigits"});
  // The delimiters come third, so both flags sit one place later than in IsInAngleList.
  Function("AnyWordInAngleList", &AnyWordInAngleList, {"text", "list", "delimiters", "ignoreCase", "stripDigits"});
  Function("IsInCommaList", &IsInCommaList, {"item", "list"});
  Function("CommaListValue", &CommaListValue, {"key", "list", ">value"});

  Function("StartsWith", &StartsWith, {"text", "prefix", "caseSensitive"});
  Function("EndsWith", &EndsWith, {"text", "suffix", "caseSensitive"});
  Function("EndsWithAnyOf", &EndsWithAnyOf, {"text", "list", "caseSensitive"});
  Function("RemoveListedPrefix", &RemoveListedPrefix, {"text", "list", "caseSensitive"});
  Function("RemoveListedSuffix", &RemoveListedSuffix, {"text", "list", "caseSensitive"});
  Function("ReplaceSuffix", &ReplaceSuffix, {"text", "old", "new", "caseSensitive"});
  // Results keep their place in the parameter order: the stem is third, before the case flag, and
  // the ending is last.
  Function("SplitListedSuffix", &SplitListedSuffix, {"text", "list", ">stem", "caseSensitive", ">ending"});
  Function("ApplyPrefixRules", &ApplyPrefixRules, {"text", "rules", ">result", "caseSensitive"});
  Function("ApplySuffixRules", &ApplySuffixRules, {"text", "rules", ">result", "caseSensitive"});
  // Here the rules come first and the text last, unlike the two entries above. Labels are plain
  // strings, so the compiler would not notice two of them swapped.
  Function("ReplaceRightmostByRules", &ReplaceRightmostByRules, {"rules", "width", "text"});
  Function("LastConsonantPos", &LastConsonantPos, {"word"});

  Function("SplitAtAsterisk", &SplitAtAsterisk, {"entry", ">lemma", ">code", "withoutStar"});
  // The two results are not adjacent: both flags stand between the head and the tail.
  Function("SplitAtFirst", &SplitAtFirst,
           {"text", "separator", ">head", "dropSeparator", "headWithSeparator", ">tail"});
}

}  // namespace
}  // namespace vrk
