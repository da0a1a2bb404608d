// The phonetic transcriptions of the dictionaries turned into what the
// dictionary viewer shows. English and French transcriptions become the codes
// of the viewer's phonetic font (variant 0) or a spelling in Polish letters
// (variant 1); Russian words are spelled by ear in Polish letters. The font
// codes are then shown as IPA characters in Unicode.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vrk {

// The display text of a transcription of a language (English, French and
// Russian are converted, others returned trimmed as they are); `wordClass` is
// that of a Russian word's entry.
std::string PhoneticDisplayText(std::string_view transcription, int language, int variant, int wordClass);
// An English transcription in the phonetic-font codes (variant 0) or in
// Polish letters (variant 1).
std::string EnglishPhoneticDisplay(std::string_view text, int variant);
// A French transcription in the phonetic-font codes, in brackets, with length
// marks; with `skip` the text comes back unchanged.
std::string FrenchPhoneticDisplay(std::string_view text, bool skip);
// The text with the character appended, or inserted before a final stress
// mark (byte 0xB4).
std::string InsertBeforeStressMark(std::string_view text, char c);

// One code of the phonetic font and the IPA character it shows.
struct TPhoneticFontCode {
  unsigned char Code;
  char16_t Ipa;
};
// The codes of the phonetic font that are not shown as their Windows-1250
// character, in byte order.
std::span<const TPhoneticFontCode> PhoneticFontCodes();

// A display text of PhoneticDisplayText as Unicode: English and French
// font codes (variant 0, and English variant 1) become IPA characters, the
// font's tilde becomes a combining tilde behind its vowel; Russian and every
// other text is read as Windows-1250.
std::u16string PhoneticDisplayToUnicode(std::string_view display, int language, int variant);

}  // namespace vrk
