// Driver registrations of the case mapping, accent folding and character tests.
#include "driver.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/character_tests.h"

namespace vrk {
namespace {
using driver::Function;

// The engine functions are registered by their own addresses, with no adapter between, so a
// changed parameter list has to be matched in the names in braces. Those names follow the
// parameter order: IsLetterOf is called as character, then language, and is named that way below.
// A character argument is read by the driver's conversion for its type, not as the decimal byte
// the code page commands take.
VRK_COMMANDS(case_mapping) {
  Function("UpCaseChar1250", &UpCaseChar1250, {"c"});
  Function("LowCaseChar1250", &LowCaseChar1250, {"c"});
  Function("UpperCase1250", &UpperCase1250, {"s"});
  Function("LowerCase1250", &LowerCase1250, {"s"});
  Function("IsUpperCaseChar1250", &IsUpperCaseChar1250, {"c"});
  Function("IsLowerCaseChar1250", &IsLowerCaseChar1250, {"c"});

  Function("FoldAccents", &FoldAccents, {"text", "language", "foldYo", "foldPolish", "foldCzech"});
  Function("SeparateRussianStress", &SeparateRussianStress, {"text", "language", "insertMark", "markAfter"});
  Function("RestoreGermanUmlauts", &RestoreGermanUmlauts, {"text"});
  Function("ExpandFrenchLigatures", &ExpandFrenchLigatures, {"text", "language"});

  // The cluster generator cuts headwords into words with this same test, so a changed answer for a
  // language also moves the word limits behind its spelling lists.
  Function("IsLetterOf", &IsLetterOf, {"c", "language"});
  // The variants ending in At take a text and a position instead of a character. The position is
  // passed on unadjusted, so it must be counted the way the function counts it.
  Function("IsLetterAt", &IsLetterAt, {"s", "pos", "language"});
  Function("IsUpperLetterOf", &IsUpperLetterOf, {"c", "language"});
  Function("IsUpperLetterAt", &IsUpperLetterAt, {"s", "pos", "language"});
  Function("IsLowerLetterOf", &IsLowerLetterOf, {"c", "language"});
  Function("IsVowelAt", &IsVowelAt, {"s", "pos", "language"});
  Function("IsDigitChar", &IsDigitChar, {"c"});
  Function("IsDigitAt", &IsDigitAt, {"s", "pos"});
  Function("IsHyphenChar", &IsHyphenChar, {"c"});
  Function("IsHyphenAt", &IsHyphenAt, {"s", "pos"});
  Function("IsJoinerChar", &IsJoinerChar, {"c"});
  Function("IsLetterOrDigit", &IsLetterOrDigit, {"c", "language"});
  Function("IsLetterOrDigitAt", &IsLetterOrDigitAt, {"s", "pos", "language"});
  Function("IsLetterDigitOrHyphen", &IsLetterDigitOrHyphen, {"c", "language"});
  Function("IsLetterDigitOrHyphenAt", &IsLetterDigitOrHyphenAt, {"s", "pos", "language"});
  Function("IsLetterDigitOrJoiner", &IsLetterDigitOrJoiner, {"c", "language"});
  Function("IsWordCharOrMark", &IsWordCharOrMark, {"c", "language"});
  Function("IsWordCharOfLanguage", &IsWordCharOfLanguage, {"c", "language"});
  Function("IsWordCoreChar", &IsWordCoreChar, {"c", "language"});

  // In this last group only IsDottedCapitals is given a language; the others judge the text with
  // at most a flag or limits.
  Function("IsDottedCapitals", &IsDottedCapitals, {"s", "language", "needTwo"});
  Function("IsNumberText", &IsNumberText, {"s", "digitsOnly"});
  Function("IsRomanNumeral", &IsRomanNumeral, {"s"});
  Function("IsClockTime", &IsClockTime, {"s"});
  Function("IsDateText", &IsDateText, {"s"});
  Function("IsMoneyAmount", &IsMoneyAmount, {"s"});
  Function("IsYearBetween", &IsYearBetween, {"s", "minimum", "maximum"});
}

}  // namespace
}  // namespace vrk
