// The engine's own Windows-1250 case mapping: fixed tables, identical on every
// system, never consulting a locale.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The capital of a small letter; every other byte unchanged (ß, ÷, ˙, ľ stay).
char UpCaseChar1250(char c);
// The small letter of a capital; every other byte unchanged (×, ß, Ľ stay).
char LowCaseChar1250(char c);
// A text mapped character by character.
std::string UpperCase1250(std::string_view s);
std::string LowerCase1250(std::string_view s);
// True when the character has no small-to-capital mapping (digits, capitals, ...).
bool IsUpperCaseChar1250(char c);
// True when the character has no capital-to-small mapping.
bool IsLowerCaseChar1250(char c);

}  // namespace vrk
