// Helpers of the settings for the windows: applying the settings' fonts with
// the character set of a language, storing fonts in the registry, inserting
// text of a language into edit controls (typing letters that the system code
// page cannot carry), writing one element of a dictionary entry with its
// look, and the captions of language pairs. They read the settings object.
#pragma once

#include <string>
#include <string_view>

#include "editor_services.h"

namespace vrk {

class Registry;

// Flags of the font helpers: what is copied or stored.
inline constexpr int kFontName = 1;
inline constexpr int kFontSize = 2;
inline constexpr int kFontCharset = 4;
inline constexpr int kFontStyle = 8;
inline constexpr int kFontColour = 16;

// The font charset of a language: its key map's, or the similar-letters
// charset while similar letters are shown.
int LanguageCharset(int language);

// Copies what the flags name from the source; the charset is the language's.
void ApplyFont(TFont& target, const TFont& source, int language, int flags);
void ApplyFontToTextAttributes(TFont& attributes, const TFont& font, int language, int flags);
// On the control's font when it is a single-line edit.
void ApplyFontToEdit(EditControl& edit, const TFont& font, int language, int flags);
// On the font and the default text attributes of a rich edit.
void ApplyFontToRichEdit(EditControl& edit, const TFont& font, int language, int flags);

// "<prefix>Name", "Size", "Charset", "Style" (letters B I U S) and "Colour"
// in the open key. Reading sets only what exists; each value is read on its
// own, so one unreadable value leaves the others read (it raises nothing).
void ReadFontFromRegistry(Registry& reg, TFont& font, std::string_view prefix, int flags);
// Writing raises RegistryError on failure.
void WriteFontToRegistry(Registry& reg, const TFont& font, std::string_view prefix, int flags);
// The style of a style text: exactly the letters it contains.
int FontStyleFromText(std::string_view text);
std::string FontStyleText(int style);

// The text unchanged unless similar letters are on and the language's map
// converts: then to the language's display code page (toLanguage) or to the
// engine encoding.
std::string ConvertSimilarLetters(std::string_view text, int language, bool similarLetters, bool toLanguage);

// Inserts text of a language at the caret of a rich edit (see the .cpp).
void InsertLanguageText(EditControl& edit, std::string_view text, int language, int sourceFormat, int targetFormat);
// Inserts phonetic-transcription text in the symbol charset.
void InsertPhoneticText(EditControl& edit, std::string_view text);
// Writes one element (kind 0..16) of a dictionary entry with its face, size,
// style and colour.
void WriteDictionaryElement(EditControl& edit, std::string_view text, int kind, int language, bool lineBefore,
                            bool lineAfter, bool small);

// "Source -> Target" and "Sou>Tar" with the interface language's names.
std::u16string PairCaption(int pair);
std::u16string PairShortCaption(int pair);

// The mouse cursor lies within the control's client area (edges included).
bool IsMouseOverControl(const EditControl& control);

}  // namespace vrk
