// Driver registrations of the dictionary engine: kinds, the line codec.
#include "driver.h"
#include "engine/dictionaries/collocations.h"
#include "engine/dictionaries/cross_references.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/line_codec.h"

namespace vrk {
namespace {
using driver::Function;
using driver::UsageError;

// Reads two digits per byte, high digit first and in either case, so "4a" becomes 4 * 16 + 10 =
// 74, the letter J. An empty string gives an empty result. Spaces and a "0x" prefix are refused,
// because the digit helper throws on every character outside 0-9, a-f and A-F.
std::string FromHex(const std::string& hex) {
  auto digit = [&](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw UsageError("expected hexadecimal digits: " + hex);
  };
  // Has to come before the loop, which takes hex[i + 1] unchecked. An odd length would make it
  // read the string's terminating null as a digit and report a bad digit instead of the bad
  // length.
  if (hex.size() % 2 != 0) throw UsageError("expected an even number of hexadecimal digits: " + hex);
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) out += static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1]));
  return out;
}

// The reverse of FromHex, with capital letters only: "d7" read and written back comes out as "D7".
std::string ToHex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (char c : bytes) {
    out += digits[Byte(c) >> 4];
    out += digits[Byte(c) & 15];
  }
  return out;
}

// The codec on hexadecimal byte strings, so that any stored line can be typed.
std::string ScrambleLineHex(std::string hex, int editionNumber, int variant, bool strong) {
  return ToHex(LineCoder().ScrambleLine(FromHex(hex), editionNumber, variant, strong));
}
std::string UnscrambleLineHex(std::string hex, int editionNumber, int variant, bool strong) {
  return ToHex(LineCoder().UnscrambleLine(FromHex(hex), editionNumber, variant, strong));
}

// The fields of a cross-reference line, read as the cross-reference
// dictionary reads them (priority mark dropped, nothing cut at 247).
void ReadReferenceLine(std::string line, int language, bool twoCodes, std::string& form, int& formCode,
                       int& secondCode, std::string& headword, int& priority) {
  form = ReferenceForm(line);
  headword = ReferenceHeadword(line, true, false, kReferenceSeparator, twoCodes);
  priority = ReferencePriority(line);
  formCode = ReferenceFormCode(line, language);
  // The line itself is not examined for a second code. The caller's twoCodes decides, and 255 is
  // filled in when it is false, so the flag must match the way the line was composed.
  secondCode = twoCodes ? ReferenceSecondCode(line, language) : 255;
}

// Here the separator is the caller's choice, while the headword calls in ReadReferenceLine and
// ReferenceHeadwordCall pass kReferenceSeparator. A line meant to be read back by them should be
// composed with that one.
std::string ComposeReferenceLineCall(std::string form, int code, int secondCode, std::string sep, int priority,
                                     bool twoCodes, std::string headword) {
  return ComposeReferenceLine(form, code, secondCode, sep, priority, twoCodes, headword);
}

std::string ReferenceHeadwordCall(std::string line, bool dropMark, bool cutAt247, bool twoCodes) {
  return ReferenceHeadword(line, dropMark, cutAt247, kReferenceSeparator, twoCodes);
}
int ReferencePriorityCall(std::string line) { return ReferencePriority(line); }

// The fields of a collocation line; the elements joined by "|" (a character
// that the reading turns into ",", so no element holds it).
void ReadCollocationLine(std::string line, std::string& headword, std::string& abbreviation, std::string& elements,
                         std::string& translation, std::string& translationNote, std::string& tags) {
  TKolokacja k;
  k.Parse(line);
  headword = k.Headword;
  abbreviation = k.Abbreviation;
  // The loop appends and takes an empty string to mean that no bar is needed yet, so text left in
  // the out-parameter would end up in front of the elements.
  elements.clear();
  for (const auto& e : k.Elements) elements += (elements.empty() ? "" : "|") + e;
  translation = k.Translation;
  translationNote = k.TranslationNote;
  tags = k.Tags;
}

VRK_COMMANDS(dictionaries) {
  // The two codec names are bound to the hexadecimal wrappers, so both the argument and the result
  // are hex digits, not the line's text.
  Function("ScrambleLine", &ScrambleLineHex, {"hex", "edition", "variant", "strong"});
  Function("UnscrambleLine", &UnscrambleLineHex, {"hex", "edition", "variant", "strong"});
  Function("UserFileKindToDictionaryKind", &UserFileKindToDictionaryKind, {"userFileKind"});

  Function("ComposeReferenceLine", &ComposeReferenceLineCall,
           {"form", "code", "secondCode", "sep", "priority", "twoCodes", "headword"});
  Function("RenumberFormCode", &RenumberFormCode, {"code", "editionNumber", "language"});
  // Names stand in the order of the function's parameters, and ">" marks those it fills through a
  // reference. Changing the parameters of ReadReferenceLine means changing this list too.
  Function("ReadReferenceLine", &ReadReferenceLine,
           {"line", "language", "twoCodes", ">form", ">formCode", ">secondCode", ">headword", ">priority"});
  Function("ReferenceHeadword", &ReferenceHeadwordCall, {"line", "dropMark", "cutAt247", "twoCodes"});
  Function("ReferencePriority", &ReferencePriorityCall, {"line"});
  Function("NormalizeFormCode", &NormalizeFormCode, {"code", "language"});
  Function("ReadCollocationLine", &ReadCollocationLine,
           {"line", ">headword", ">abbreviation", ">elements", ">translation", ">translationNote", ">tags"});
}

}  // namespace
}  // namespace vrk
