// The interface text table: every text of every window, menu, message and
// dialog, addressed by a text number (1..2291) and an interface language.
//
// The table is compiled into the program from data/interface_texts.tsv. Each
// cell is held in its column's single-byte code page (Polish in Windows-1250,
// English to Spanish in Windows-1252, the Russian edition's column in the
// engine's Latin transcription); an empty cell means the text does not exist in
// that language. GetInterfaceText gives the single-byte text for code that works
// on engine text, GetInterfaceTextW the wide text for the controls.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// The interface text of a number in a language, single-byte: empty for a
// number outside 1..2291 or an empty cell (no fallback to another column).
// Russian (6) comes as Cyrillic Windows-1251 (ConvertRussianColumnText).
std::string GetInterfaceText(int language, int number);

// Text of the Russian column (the engine's Latin transcription) as Cyrillic
// Windows-1251, with its "%d" and "%s" placeholders kept.
std::string ConvertRussianColumnText(std::string_view text);

// The interface text of a number in a language as wide text; `force` is passed
// on to the byte reading (AnsiToWideText). The polite form "Państwo" and text
// 779 are read with the Polish code page in every language.
std::u16string GetInterfaceTextW(int language, int number, bool force);

// The name of a unit of measure (kind 1..29) in a language, as wide text;
// empty for any other kind.
std::u16string UnitKindText(int language, int kind, bool force);

}  // namespace vrk
