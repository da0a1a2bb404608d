// Driver registrations of the code pages and wide text.
//
// Single bytes of a code page are given and printed as decimal numbers; wide
// characters and wide text as UTF-8. Text in a language's code page is given as
// UTF-8 and converted into that code page first (printed the same way back);
// so is Cyrillic text of the Russian notations (Windows-1251), while their
// Latin notations are engine text.
#include "driver.h"
#include "engine/foundations/charset_declarations.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/html_entities.h"
#include "engine/foundations/russian_notation.h"
#include "engine/foundations/url_encoding.h"

namespace vrk {

// An argument passed on as its bytes, and a result printed as its bytes.
struct RawBytes {
  // The separate type is what selects the conversion below. A plain std::string argument would go
  // through the driver's engine text conversion instead.
  std::string bytes;
};

template <>
struct driver::Value<RawBytes> {
  // Nothing is checked here, so malformed UTF-8 reaches the wrapper as typed; a wrapper that needs
  // valid text must test it, as NotationText does for Cyrillic.
  static RawBytes Parse(const std::string& arg) { return {arg}; }
  static std::string Show(const RawBytes& v) { return v.bytes; }
};

namespace {
using driver::Function;
using driver::UsageError;

// The size counts UTF-16 units, so an empty argument is refused, and so is a character above
// U+FFFF, which takes two units.
char16_t OneWideChar(const std::u16string& c) {
  if (c.size() != 1) throw UsageError("expected one character");
  return c[0];
}

// The range is tested before the cast, which would otherwise wrap silently: 300 would become byte
// 44.
char ByteArg(int byte) {
  if (byte < 0 || byte > 255) throw UsageError("expected a byte 0..255: " + std::to_string(byte));
  return static_cast<char>(byte);
}

// The count constructor keeps a string of one unit even when the result is zero, and the driver
// shows it as text, not as a number.
std::u16string AnsiCharToWideCall(int byte, int language, bool force) {
  return std::u16string(1, AnsiCharToWide(ByteArg(byte), language, force));
}
// The result goes through Byte because a plain conversion to int would keep the sign: byte 185
// would come out as -71 where char is signed.
int WideCharToAnsiCall(const std::u16string& code, int language) {
  return Byte(WideCharToAnsi(OneWideChar(code), language));
}
int WideCharToEngineCall(const std::u16string& code, int language) {
  return Byte(WideCharToEngine(OneWideChar(code), language));
}
bool IsUnmappableWideCharCall(const std::u16string& code, int language) {
  return IsUnmappableWideChar(OneWideChar(code), language);
}
std::u16string WideUpCaseCharCall(const std::u16string& c) { return std::u16string(1, WideUpCaseChar(OneWideChar(c))); }
std::u16string WideLowCaseCharCall(const std::u16string& c) {
  return std::u16string(1, WideLowCaseChar(OneWideChar(c)));
}
// Both steps must use the same language, because the intermediate bytes mean nothing without their
// code page: byte 185 is ą in Windows-1250 but № in Windows-1251.
std::u16string Utf8ToWindowsCall(const RawBytes& text, int language) {
  return AnsiToWideText(Utf8ToWindows(text.bytes, language), language, true);
}
// The result is already UTF-8, so it is returned as RawBytes; as a std::string it would be taken
// for engine text and converted a second time.
RawBytes WindowsToUtf8Call(const std::u16string& text, int language) {
  return {WindowsToUtf8(WideToAnsiText(text, language), language)};
}

std::string UrlEncodeUtf8Call(const std::u16string& text, int language) {
  return UrlEncodeUtf8(WideToAnsiText(text, language), language);
}

// Russian text of a notation: Cyrillic as Windows-1251, the others as engine text.
std::string NotationText(const std::string& utf8, bool cyrillic) {
  // The two branches yield bytes of different code pages, and nothing in the returned string tells
  // which, so the caller must carry the flag on to the output side.
  if (!cyrillic) return driver::Value<std::string>::Parse(utf8);
  if (!IsValidUtf8(utf8)) throw UsageError("argument is not valid UTF-8");
  // Language 6 is the number ConvertRussianNotationCall tests for Russian, and it selects
  // Windows-1251 here.
  return WideToAnsiText(Utf8ToUtf16(utf8), 6);
}
// The reverse of NotationText. The flag must describe the text as it is now, not as it was given:
// byte 224 is а in Windows-1251 but ŕ in Windows-1250.
RawBytes ShowNotation(std::string_view text, bool cyrillic) {
  return {cyrillic ? Utf16ToUtf8(AnsiToWideText(text, 6, true)) : EngineToUtf8(text)};
}

// The flag is inverted on the way in: fromEngine true means the argument is a Latin notation in
// engine bytes, so it must not be read as Cyrillic.
std::string CyrillicToLatinTranslitCall(const RawBytes& text, bool fromEngine) {
  return CyrillicToLatinTranslit(NotationText(text.bytes, !fromEngine), fromEngine);
}
std::string CyrillicToPolishSpellingCall(const RawBytes& text, bool fromEngine) {
  return CyrillicToPolishSpelling(NotationText(text.bytes, !fromEngine), fromEngine);
}
RawBytes LatinToCyrillicCall(const std::string& text) { return ShowNotation(LatinToCyrillic(text), true); }
// The output's code page depends on whether a conversion takes place, so the wrapper works that
// out from the arguments before it shows the result.
RawBytes ConvertRussianNotationCall(const RawBytes& text, int language, int from, int to) {
  const bool russian = language == 6;
  const bool inCyrillic = russian && from == kNotationCyrillic;
  // The source notations that count as readable; with another value of from, the text is taken to
  // come back unconverted.
  const bool read = from == kNotationCyrillic || from == kNotationLatin2 || from == kNotationLatin3 ||
                    from == kNotationLatin4 || from == kNotationEngine;
  // This condition has to stay in step with the cases ConvertRussianNotation handles, or the
  // result is shown in the wrong code page.
  const bool converted = russian && from != to && read && to >= 0 && to <= kNotationEngine;
  // Unconverted text keeps the code page it came in. From Cyrillic to Cyrillic, converted is false
  // and the output stays Windows-1251; from Cyrillic to kNotationLatin2 in Russian, it is engine
  // text; with another language, both sides are engine text.
  const bool outCyrillic = converted ? to == kNotationCyrillic : inCyrillic;
  return ShowNotation(ConvertRussianNotation(NotationText(text.bytes, inCyrillic), language, from, to), outCyrillic);
}

// A command keeps the engine function's name even where a Call wrapper stands in for it, and its
// argument names then follow the wrapper's parameters.
VRK_COMMANDS(codepages) {
  Function("AnsiCharToWide", &AnsiCharToWideCall, {"byte", "language", "force"});
  Function("WideCharToAnsi", &WideCharToAnsiCall, {"code", "language"});
  Function("WideCharToEngine", &WideCharToEngineCall, {"code", "language"});
  Function("EngineToWide", &EngineToWide, {"text", "language", "force"});
  Function("TextToWideForLanguage", &TextToWideForLanguage, {"text", "language", "force"});
  Function("WideToTextForLanguage", &WideToTextForLanguage, {"text", "language"});
  Function("SameTextIgnoringStress", &SameTextIgnoringStress, {"word1", "word2", "language", "fold", "diaeresis"});
  Function("IsUnmappableWideChar", &IsUnmappableWideCharCall, {"code", "language"});
  Function("WideUpCaseChar", &WideUpCaseCharCall, {"code"});
  Function("WideLowCaseChar", &WideLowCaseCharCall, {"code"});
  Function("WideUpperCaseText", &WideUpperCaseText, {"text"});
  Function("WideLowerCaseText", &WideLowerCaseText, {"text"});
  Function("WideCapitalizeFirst", &WideCapitalizeFirst, {"text", "lowerRest"});
  Function("WideCapitalizeWords", &WideCapitalizeWords, {"text", "lowerRest"});
  Function("WideToggleCase", &WideToggleCase, {"text"});
  Function("WideDetectCaseStyle", &WideDetectCaseStyle, {"text"});
  Function("WideApplyCaseStyle", &WideApplyCaseStyle, {"text", "style", "flag"});
  Function("CharsetFromName", &CharsetFromName, {"name"});
  Function("CharsetName", &CharsetName, {"number"});
  Function("Utf8ToWindows", &Utf8ToWindowsCall, {"text", "language"});
  Function("WindowsToUtf8", &WindowsToUtf8Call, {"text", "language"});
  Function("FileFormatFromExtension", &FileFormatFromExtension, {"fileName"});

  Function("HtmlEntityToWide", &HtmlEntityToWide, {"entity"});
  Function("DecodeHtmlEntities", &DecodeHtmlEntities, {"text"});
  Function("EscapeHtmlText", &EscapeHtmlText, {"text"});
  Function("UrlEncodeUtf8", &UrlEncodeUtf8Call, {"text", "language"});
  Function("FindAttribute", &FindAttribute, {"text", "name", "start", "end", ">value", ">position", ">length"});
  Function("GetTagAttribute", &GetTagAttribute, {"text", "name"});
  Function("FindTag", &FindTag, {"text", "name", "from"});
  // These three take kind before text, while the tag functions above begin with the text.
  Function("DetectDocumentEncoding", &DetectDocumentEncoding, {"kind", "text"});
  Function("SetDocumentEncoding", &SetDocumentEncoding, {"kind", "text", "charset"});
  Function("HasEncodingDeclaration", &HasEncodingDeclaration, {"kind", "text"});

  Function("ConvertRussianNotation", &ConvertRussianNotationCall, {"text", "language", "from", "to"});
  Function("CyrillicToLatinTranslit", &CyrillicToLatinTranslitCall, {"text", "fromEngine"});
  Function("LatinToCyrillic", &LatinToCyrillicCall, {"text"});
  Function("CyrillicToPolishSpelling", &CyrillicToPolishSpellingCall, {"text", "fromEngine"});
  // Alone among the notation commands this one is registered without a wrapper, so the driver's
  // conversions for its own types apply, not NotationText and ShowNotation.
  Function("PolishSpellingToTranscription", &PolishSpellingToTranscription, {"text"});
}

}  // namespace
}  // namespace vrk
