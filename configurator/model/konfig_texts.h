// The configurator's own interface texts: ids 1..319 by the seven
// interface-language columns (Polish, English, French, German, Italian,
// Spanish, Polish of the Russian edition). The table is shared with the
// product's installer; only the ids the configurator shows are filled here,
// every other id reads empty. A column without a translation holds the
// Polish text behind a "×", shown as stored.
#pragma once

#include <string>

namespace vrk {

// The ids the configurator shows.
inline constexpr int kKonfigClose = 5;
inline constexpr int kKonfigCancel = 6;
inline constexpr int kKonfigLanguage = 10;
inline constexpr int kKonfigAttention = 181;
inline constexpr int kKonfigYes = 182;
inline constexpr int kKonfigNo = 183;
inline constexpr int kKonfigUpdate = 264;
inline constexpr int kKonfigCaption = 310;      // "%s - Plug-In configuration"
inline constexpr int kKonfigInstruction = 311;
inline constexpr int kKonfigUpdated = 312;      // "Plug-in for %s successfully updated."
inline constexpr int kKonfigUpdateFailed = 313;  // "An error occured during updating plug-in for %s."
inline constexpr int kKonfigTextCount = 319;

// The text of an id in a language's column as wide text; empty for an id
// outside 1..319, a language outside 0..6 or an id without a text.
std::u16string GetKonfigText(int language, int id);

// Text 312 or 313 with the host's name put in for "%s".
std::u16string KonfigHostMessage(int language, bool succeeded, const std::u16string& host);

}  // namespace vrk
