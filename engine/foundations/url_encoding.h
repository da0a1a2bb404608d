// Percent-encoding of text as UTF-8 for a URL.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The text of a language's code page as UTF-8 with every control byte, every
// byte of 128 and above and the characters blank # % * + < > [ ] written as
// "%" and two upper-case hexadecimal digits.
std::string UrlEncodeUtf8(std::string_view text, int language);

}  // namespace vrk
