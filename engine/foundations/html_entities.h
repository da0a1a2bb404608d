// HTML character references: decoding them in wide text (one pass) and
// escaping plain wide text for HTML.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vrk {

// One named reference: its text with "&" and ";", and its character.
struct HtmlEntity {
  std::string_view text;
  char16_t code;
};

// The named references that are decoded, in the order they are tried.
extern const std::array<HtmlEntity, 128> HtmlEntities;

// The character of one reference ("&#261;", "&amp;"): a decimal reference keeps
// the low 16 bits of its number; a named one is looked up case-sensitively; a
// reference that is neither comes back unchanged.
std::u16string HtmlEntityToWide(std::u16string_view entity);
// Replaces every decimal and named reference that ends in ";" by its character,
// in one pass (a decoded "&" never starts another reference).
std::u16string DecodeHtmlEntities(std::u16string_view text);
// Line breaks (CR LF, CR, LF) become "<br>"; "&", "<" and ">" become references.
std::u16string EscapeHtmlText(std::u16string_view text);

}  // namespace vrk
