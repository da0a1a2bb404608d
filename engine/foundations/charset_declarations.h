// Tag attributes and the character-set declarations of HTML and XML documents:
// finding a tag and a named attribute in markup, and reading and rewriting the
// declared charset. Positions are 1-based; scanning is byte by byte.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// Document kinds of a charset declaration.
inline constexpr int kDocumentHtml = 0;  // <meta http-equiv="Content-Type" content="...; charset=...">
inline constexpr int kDocumentXml = 1;   // <?xml ... encoding="..."?>

// Looks for the attribute `name=` (any case) from `start` to `end`, at the
// start or after a blank. On success gives the value without quotes, the
// position of the name and the length up to the value's end (closing quote
// included); the value ends at its closing quote, or at the next blank when
// unquoted, and never beyond `end`.
bool FindAttribute(std::string_view text, std::string_view name, int start, int end, std::string& value,
                   int& position, int& length);
// The value of an attribute anywhere in a piece of markup; empty when absent.
std::string GetTagAttribute(std::string_view text, std::string_view name);
// The position of the "<" of the first tag `name` (any case) at or after
// `from`, followed by a blank or ">"; beyond the end of the text when none.
int FindTag(std::string_view text, std::string_view name, int from);

// The character-set number a document declares (0 when none or not
// recognised; 12 for an unknown document kind).
int DetectDocumentEncoding(int kind, std::string_view text);
// Rewrites the document's declaration to a character set; a text without one,
// an unknown kind, or a set without a charset label changes nothing.
void SetDocumentEncoding(int kind, std::string& text, int charset);
// Whether the document has a declaration of that kind.
bool HasEncodingDeclaration(int kind, std::string_view text);

}  // namespace vrk
