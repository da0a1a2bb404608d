// The interface text table: every text of every window, menu, message and
// dialog, addressed by a text number (1..2291) and an interface language.
//
// The table is compiled into the program from data/interface_texts.tsv. Each
// cell is held in its column's single-byte code page (Polish in Windows-1250,
// English to Spanish in Windows-1252, the Russian edition's column in the
// engine's Latin transcription); an empty cell means the text does not exist in
// that language. GetInterfaceText gives the single-byte text for code that works
// on engine text.
#pragma once

#include <string>

namespace vrk {

// The interface text of a number in a language, single-byte: empty for a
// number outside 1..2291 or an empty cell (no fallback to another column).
std::string GetInterfaceText(int language, int number);

}  // namespace vrk
