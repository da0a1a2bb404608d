// Driver registrations of the language table and its helpers.
#include "driver.h"
#include "engine/foundations/language_table.h"

namespace vrk {
namespace {
using driver::Function;

// The native name of a language (empty for an unknown number).
std::string LanguageName(int language) { return std::string(LangConst(language).Name); }

VRK_COMMANDS(language_table) {
  Function("LanguageFromCode", &LanguageFromCode, {"code"});
  Function("LanguageCode", &LanguageCode, {"language"});
  // Points at the local helper above, which looks the language up with LangConst and returns its
  // Name as a string of its own; the neighbouring entries register their functions directly.
  Function("LanguageName", &LanguageName, {"language"});
  Function("InterfaceTextColumn", &InterfaceTextColumn, {"language"});
  Function("LanguageAdjectivePl", &LanguageAdjectivePl, {"language", "suppress"});
  Function("AddSpanishInvertedMark", &AddSpanishInvertedMark, {"sentence", "closingMark", "language"});
  Function("CountTokens", &CountTokens, {"text", "delimiters"});
  // Here n stands between the text and the delimiters, so the delimiters are the third argument
  // and not the second as in CountTokens.
  Function("HasTokenCount", &HasTokenCount, {"text", "n", "delimiters"});
  Function("CountSetChars", &CountSetChars, {"text", "set"});
  Function("CountSyllables", &CountSyllables, {"word", "language"});
  // This entry and the next three take no arguments, hence the empty name lists.
  Function("GetProgramFileName", &GetProgramFileName, {});
  Function("ProgramFolder", &ProgramFolder, {});
  Function("ProgramDir", &ProgramDir, {});
  Function("WindowsMajorVersion", &WindowsMajorVersion, {});
  Function("ParseByteSet", &ParseByteSet, {"text"});
  Function("StepIf", &StepIf, {"value", "step", "backward"});
  Function("MaskBits", &MaskBits, {"value", "first", "last"});
}

}  // namespace
}  // namespace vrk
