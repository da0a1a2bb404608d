// Documents the codec's tests share.
#pragma once

#include "platform/rtf/rich_text.h"

namespace vrk {

// A document using every attribute of the model: each alignment, indents
// (a negative first-line one), bullets, fonts with and without a character
// set, half-point sizes, bold, italic, underline, colours and the automatic
// colour, an empty paragraph, and text with Polish and Cyrillic letters,
// characters of no code page, a surrogate pair, tabs, line breaks, braces
// and backslashes.
RichTextDocument DocumentWithEveryAttribute();

}  // namespace vrk
