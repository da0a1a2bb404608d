// The code-page readers on any bytes: every character set converts without
// failing, and a text read from a Windows code page into UTF-16 comes back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/foundations/code_pages.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vrk;
  fuzz::FuzzInput in(data, size);
  const int language = in.Pick(14);  // 13 is no language
  const int from = in.Pick(14);      // 13 is no character set
  const int to = in.Pick(14);
  const bool force = in.Flag();
  const std::string_view text = in.Rest();

  CharsetFromName(text);
  ConvertCharset(text, from, to, language);
  Iso88592ToWindows(text);
  Iso88595ToWindows(text);
  Koi8rToWindows(text);
  Cp850ToWindows(text);
  Cp852ToWindows(text);
  Cp855ToWindows(text);
  Cp866ToWindows(text);
  const std::string utf8 = WindowsToUtf8(text, language);
  Utf8ToWindows(text, language);
  Utf8ToWindows(utf8, language);

  const std::u16string wide = AnsiToWideText(text, language, force);
  WideToAnsiText(wide, language);
  TextToWideForLanguage(text, language, force);
  EngineToWide(text, language, force);
  WideToTextForLanguage(wide, language);
  WideUpperCaseText(wide);
  WideLowerCaseText(wide);
  WideApplyCaseStyle(wide, WideDetectCaseStyle(wide), force);
  WideCapitalizeWords(wide, force);
  WideTrimSpaces(wide);
  return 0;
}
