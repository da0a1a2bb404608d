// Prefix and suffix tests and the ending-replacement rules the rule passes,
// dictionaries and inflection modules write as short literal lists.
//
// A comma list holds items separated by ',' (no blanks trimmed; an empty
// item between commas is an item; an empty list has none). A rule list holds
// comma-separated rules from=to. `caseSensitive` clear compares both sides
// lower-cased with LowerCase1250. Items and rules are tried in list order and
// the first match wins; an operation that returns whether it applied writes
// its outputs only when it returns true.
#pragma once

#include <string>
#include <string_view>

#include "char_set.h"

namespace vrk {

// The text begins / ends with the prefix / suffix (an empty one always does).
bool StartsWith(std::string_view text, std::string_view prefix, bool caseSensitive);
bool EndsWith(std::string_view text, std::string_view suffix, bool caseSensitive);
// Some item of a comma list begins / ends the text.
bool StartsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive);
bool EndsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive);

// The first / last n characters, and the text without them.
std::string LeftChars(std::string_view text, int n);
std::string RightChars(std::string_view text, int n);
std::string DropLeftChars(std::string_view text, int n);
std::string DropRightChars(std::string_view text, int n);

// The text without the first listed item that begins / ends it.
std::string RemoveListedPrefix(std::string_view text, std::string_view list, bool caseSensitive);
std::string RemoveListedSuffix(std::string_view text, std::string_view list, bool caseSensitive);

// A text beginning with `old` (byte for byte) becomes replacement + the rest.
bool ReplacePrefix(std::string& text, std::string_view old, std::string_view replacement);
// A text ending with `old` becomes the rest + replacement.
bool ReplaceSuffix(std::string& text, std::string_view old, std::string_view replacement, bool caseSensitive);

// Splits off the first listed item that ends the text: the stem and the
// ending as the text writes it.
bool SplitListedSuffix(std::string_view text, std::string_view list, std::string& stem, bool caseSensitive,
                       std::string& ending);

// The text ends with the suffix (compared lower-cased) and the character
// before it is in the set.
bool EndsWithAfterSetChar(std::string_view text, const CharSet& set, std::string_view suffix);
// The same for any item of a comma list.
bool EndsWithAnyOfAfterSetChar(std::string_view text, const CharSet& set, std::string_view list,
                               bool caseSensitive);

// The first rule whose `from` begins the text: result = to + the rest.
bool ApplyPrefixRules(std::string_view text, std::string_view rules, std::string& result, bool caseSensitive);
// The first rule whose `from` ends the text: result = the rest + to.
bool ApplySuffixRules(std::string_view text, std::string_view rules, std::string& result, bool caseSensitive);

// Slides a window of `width` characters from the end of the text to its
// start; the first window that a prefix rule (byte for byte) rewrites is
// replaced in the text.
bool ReplaceRightmostByRules(std::string_view rules, int width, std::string& text);

}  // namespace vrk
