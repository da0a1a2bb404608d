// Driver registrations of the engine encoding and the headword collation.
//
// Display text (the text of a language in its own code page: Windows-1252,
// Windows-1251 for Russian, ...) is given and shown as UTF-8; engine text as
// usual.
#include "driver.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_encoding.h"

namespace vrk {
namespace {
// UTF-8 text standing for display text of a language.
struct DisplayText {
  std::string utf8;
};
}  // namespace
}  // namespace vrk

namespace vrk::driver {
template <>
struct Value<DisplayText> {
  static DisplayText Parse(const std::string& arg) {
    if (!IsValidUtf8(arg)) throw UsageError("argument is not valid UTF-8");
    return {arg};
  }
  static std::string Show(const DisplayText& v) { return v.utf8; }
};
}  // namespace vrk::driver

namespace vrk {
namespace {
using driver::Function;

std::string ToDisplayBytes(const DisplayText& text, int language) {
  return WideToAnsiText(Utf8ToUtf16(text.utf8), language);
}

DisplayText FromDisplayBytes(std::string_view bytes, int language) {
  return {Utf16ToUtf8(AnsiToWideText(bytes, language, true))};
}

std::string TextToEngineCall(const DisplayText& text, int language) {
  return TextToEngine(ToDisplayBytes(text, language), language);
}

std::string TextToEngineByAlphabetCall(const DisplayText& text, int alphabet) {
  return TextToEngineByAlphabet(ToDisplayBytes(text, AlphabetToLanguage(alphabet)), alphabet);
}

std::string LanguageToEngineCall(const DisplayText& text, int language) {
  return LanguageToEngine(ToDisplayBytes(text, language), language);
}

DisplayText EngineToLanguageCall(const std::string& text, int language) {
  return FromDisplayBytes(EngineToLanguage(text, language), language);
}

DisplayText EngineLineToLanguageCall(const std::string& line, int alphabet, int part, const CharSet& stopSet,
                                     const CharSet& startSet) {
  return FromDisplayBytes(EngineLineToLanguage(line, alphabet, part, stopSet, startSet),
                          AlphabetToLanguage(alphabet));
}

VRK_COMMANDS(collation) {
  Function("LanguageToAlphabet", &LanguageToAlphabet, {"language"});
  Function("AlphabetToLanguage", &AlphabetToLanguage, {"alphabet"});
  Function("TextToEngine", &TextToEngineCall, {"text", "language"});
  Function("TextToEngineByAlphabet", &TextToEngineByAlphabetCall, {"text", "alphabet"});
  Function("LanguageToEngine", &LanguageToEngineCall, {"text", "language"});
  Function("EngineToLanguage", &EngineToLanguageCall, {"text", "language"});
  Function("EngineLineToLanguage", &EngineLineToLanguageCall, {"line", "alphabet", "part", "stopSet", "startSet"});
  Function("AccentVowel", &AccentVowel, {"c", "diaeresis", "grave", "stressMode"});
}

}  // namespace
}  // namespace vrk
