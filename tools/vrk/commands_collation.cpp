// Driver registrations of the engine encoding and the headword collation.
//
// Display text (the text of a language in its own code page: Windows-1252,
// Windows-1251 for Russian, ...) is given and shown as UTF-8; engine text as
// usual.
#include <algorithm>
#include <iostream>
#include <numeric>

#include "driver.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_encoding.h"
#include "engine/foundations/headword_collation.h"

namespace vrk {
namespace {
// UTF-8 text standing for display text of a language.
struct DisplayText {
  // Kept as UTF-8 because the code page is known only once a wrapper has the language;
  // ToDisplayBytes and FromDisplayBytes do the conversion there.
  std::string utf8;
};
}  // namespace
}  // namespace vrk

namespace vrk::driver {
// Lets Function take and return DisplayText like a built-in type. The specialization has to stand
// before the registrations that use it, and in the driver's own namespace, which is why the
// anonymous namespace is closed and reopened around it.
template <>
struct Value<DisplayText> {
  static DisplayText Parse(const std::string& arg) {
    // Stops malformed input here as a usage error, so ToDisplayBytes only ever converts valid
    // UTF-8.
    if (!IsValidUtf8(arg)) throw UsageError("argument is not valid UTF-8");
    return {arg};
  }
  static std::string Show(const DisplayText& v) { return v.utf8; }
};
}  // namespace vrk::driver

namespace vrk {
namespace {
using driver::Function;

// Goes through UTF-16 as the common form between UTF-8 and the code page that the language
// selects.
std::string ToDisplayBytes(const DisplayText& text, int language) {
  return WideToAnsiText(Utf8ToUtf16(text.utf8), language);
}

// The reverse of ToDisplayBytes; the language must be the one whose code page the bytes are in, or
// the letters come out wrong.
DisplayText FromDisplayBytes(std::string_view bytes, int language) {
  return {Utf16ToUtf8(AnsiToWideText(bytes, language, true))};
}

std::string TextToEngineCall(const DisplayText& text, int language) {
  return TextToEngine(ToDisplayBytes(text, language), language);
}

std::string TextToEngineByAlphabetCall(const DisplayText& text, int alphabet) {
  // The alphabet is mapped to a language only to pick the code page of the bytes; the engine
  // function still gets the alphabet itself.
  return TextToEngineByAlphabet(ToDisplayBytes(text, AlphabetToLanguage(alphabet)), alphabet);
}

std::string LanguageToEngineCall(const DisplayText& text, int language) {
  return LanguageToEngine(ToDisplayBytes(text, language), language);
}

DisplayText EngineToLanguageCall(const std::string& text, int language) {
  return FromDisplayBytes(EngineToLanguage(text, language), language);
}

// The line stays engine text on the way in, so only the result needs decoding, in the code page of
// the alphabet's language.
DisplayText EngineLineToLanguageCall(const std::string& line, int alphabet, int part, const CharSet& stopSet,
                                     const CharSet& startSet) {
  return FromDisplayBytes(EngineLineToLanguage(line, alphabet, part, stopSet, startSet),
                          AlphabetToLanguage(alphabet));
}

// The engine function changes its argument in place, so it works on a copy that is then returned
// as the result to show.
std::string EncodeHungarianDigraphsCall(const std::string& text) {
  std::string s = text;
  EncodeHungarianDigraphs(s);
  return s;
}

std::string ApplyHungarianSortRulesCall(const std::string& text) {
  std::string s = text;
  ApplyHungarianSortRules(s);
  return s;
}

// vrk sort --alphabet N [--flags HEX] [LINE...]: the lines (standard input
// when none are given) in the order of the collation; lines it counts as
// equal in byte order.
int SortCommand(driver::Args args) {
  // Stays -1 until --alphabet is read; accepted values start at 0, so the check after the loop can
  // tell that the option was left out.
  int alphabet = -1;
  CompareFlags flags = DefaultCompareFlags;
  std::vector<std::string> lines;
  // Options may stand before, between or after the lines, and a repeated one overrides the earlier
  // value. Any other argument, even one starting with dashes, is taken as a line to sort.
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (arg == "--alphabet" || arg == "--flags") {
      if (k + 1 >= args.size()) throw driver::UsageError(arg + " needs a value");
      // Moving k on consumes the value, so the next round does not collect it as a line.
      const std::string& value = args[++k];
      if (arg == "--alphabet") {
        alphabet = driver::Value<int>::Parse(value);
        if (!InRange(alphabet, 0, kAlphabetCount - 1)) throw driver::UsageError("no such alphabet: " + value);
      } else {
        // The prefix has to go first because from_chars does not accept it in base 16: "0x1F"
        // would stop at the x with 0 parsed. The view points into the argument, which outlives it.
        const std::string_view hex = value.starts_with("0x") || value.starts_with("0X") ? std::string_view(value).substr(2) : value;
        unsigned parsed = 0;
        auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), parsed, 16);
        // Comparing p with the end refuses trailing characters: "12G" parses as 0x12 but leaves
        // the G. "10000" parses fully and fails the range test, being 65536.
        if (hex.empty() || ec != std::errc() || p != hex.data() + hex.size() || parsed > 0xFFFF)
          throw driver::UsageError("expected a 16-bit hexadecimal flags word: " + value);
        flags = static_cast<CompareFlags>(parsed);
      }
    } else {
      lines.push_back(arg);
    }
  }
  if (alphabet < 0) throw driver::UsageError("sort needs --alphabet N");
  // An empty string given as an argument still counts as a line, so standard input is read only
  // when there were no line arguments at all.
  if (lines.empty()) {
    for (std::string line; std::getline(std::cin, line);) {
      // getline removes only the line feed, so text with CRLF endings would otherwise carry a
      // carriage return into the sort key and the output.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  // Each line is converted once up front rather than at every comparison; keys[i] always belongs
  // to lines[i].
  std::vector<std::string> keys;
  keys.reserve(lines.size());
  for (const auto& line : lines) keys.push_back(Utf8ToEngine(line));
  // Sorting indices leaves both vectors in place, so keys and lines stay paired. For lines whose
  // keys rank c, a, b, order goes from 0, 1, 2 to 1, 2, 0.
  std::vector<std::size_t> order(lines.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    return CompareHeadwordsForSort(keys[x], keys[y], alphabet, flags) < 0;
  });
  // Prints the lines as they were read, not their engine form, so nothing is lost by the
  // conversion.
  for (std::size_t k : order) std::cout << lines[k] << '\n';
  return 0;
}

// Functions dealing in display text or editing in place are registered through the wrappers above,
// the rest directly. The names in braces follow the order of the function's parameters.
VRK_COMMANDS(collation) {
  Function("LanguageToAlphabet", &LanguageToAlphabet, {"language"});
  Function("AlphabetToLanguage", &AlphabetToLanguage, {"alphabet"});
  Function("TextToEngine", &TextToEngineCall, {"text", "language"});
  Function("TextToEngineByAlphabet", &TextToEngineByAlphabetCall, {"text", "alphabet"});
  Function("LanguageToEngine", &LanguageToEngineCall, {"text", "language"});
  Function("EngineToLanguage", &EngineToLanguageCall, {"text", "language"});
  Function("EngineLineToLanguage", &EngineLineToLanguageCall, {"line", "alphabet", "part", "stopSet", "startSet"});
  Function("AccentVowel", &AccentVowel, {"c", "diaeresis", "grave", "stressMode"});

  Function("MakeCompareFlags", &MakeCompareFlags,
           {"lowerFirstChar", "lowerFirstText", "capitalsWithoutAccents", "foldAccents", "germanSharpS",
            "germanUmlauts"});
  Function("CompareHeadwordsByAlphabet", &CompareHeadwordsByAlphabet, {"a", "b", "alphabet", "flags"});
  Function("CompareHeadwords", &CompareHeadwords, {"a", "b", "language", "flags"});
  Function("EncodeHungarianDigraphs", &EncodeHungarianDigraphsCall, {"text"});
  Function("ApplyHungarianSortRules", &ApplyHungarianSortRulesCall, {"text"});
  driver::RegisterSubcommand("sort", "sort --alphabet N [--flags HEX] [LINE...]   sort lines by the headword collation",
                             &SortCommand);
}

}  // namespace
}  // namespace vrk
