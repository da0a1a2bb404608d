// System helpers over the desktop services (desktop_services.h): font
// character sets, keyboard layouts and modifiers, simulated key strokes,
// copying another program's selection, mail composition, opening files and
// addresses, and the encyclopedia look-up. None of them raises.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A Windows font character set: its name and number.
struct TCharSetRec {
  std::string_view Name;
  int Charset;
};

// The standard font character sets, in their fixed order.
extern const std::array<TCharSetRec, 19> CharSetNames;

// True on every system this suite runs on (the Windows NT family, major
// version above 4).
bool IsWindows2000OrLater();

// A point on the screen.
struct TPoint {
  int X = 0;
  int Y = 0;
};
// Both coordinates are equal.
bool IsPointAt(const TPoint& point, int x, int y);

// Appends one line per character set in which the font family exists: its
// name from CharSetNames, or "Unknown charset %d".
void ListFontCharsets(const std::string& fontName, std::vector<std::string>& list);
// The character sets of the font include the named one ("RUSSIAN_CHARSET").
bool FontSupportsCharset(const std::string& fontName, std::string_view charsetName);

// The layout name of a language's keyboard: French "0000040c", Italian
// "00000410", Spanish "0000040a", Russian "00000419", any other Polish "00000415".
std::string KeyboardLayoutNameForLanguage(int language);
// Loads that layout without activating it; its handle, or 0 on failure.
std::uintptr_t LoadKeyboardLayoutForLanguage(int language);

// Hot-key modifiers (1 Alt, 2 Control, 4 Shift) to shift-state bits
// (1 Shift, 2 Alt, 4 Control), and back.
int HotKeyModifiersToShiftState(int modifiers);
int ShiftStateToHotKeyModifiers(int shiftState);
// 4 when Control is down, plus 2 when Alt is down, plus 1 when exactly one of
// Shift down and Caps Lock on holds.
int GetKeyboardModifiers();

// Simulates the keys of a code string (one byte per step): 250/251 Shift
// down/up, 252/253 Control, 254/255 Alt, 240..249 Home, End, Up, Down, Left,
// Right, Page Up, Page Down, Insert, Delete, 228..239 F1..F12, a byte up to
// 0x6D is the virtual key itself, and 0x6E..227 a character typed through the
// current layout (with Shift around it when it needs Shift and no modifier of
// the string is down).
void SendKeySequence(std::string_view codes);
// Waits that long while the UI goes on processing its messages.
void WaitWithMessages(int milliseconds);
// The text selected in the program that has the focus: through the installed
// selection service (no key is sent, the clipboard is not touched), else
// through the clipboard with Control+C, the clipboard given back as it was.
std::u16string CopySelectionFromActiveWindow();
// Sends Alt up.
void ReleaseAltKey();

// The "mailto:" address of a new message with this body (subject empty); the
// body is percent-encoded whole as UTF-8, CR LF coming out as "%0d%0a".
std::string ComposeMailAddress(std::u16string_view body);
// Opens a new message with the body in the mail program; true when accepted.
bool ComposeMail(std::u16string_view body);
// Opens a file or an address with the desktop's opener; with parameters the
// file is a program started with them (split at blanks, "..." kept together).
bool ShellOpen(const std::string& fileOrAddress, std::string_view parameters = {});

// The encyclopedia's address pattern: two "%s" places, the edition language's
// two-letter code and the encoded word.
inline constexpr std::string_view kDefaultEncyclopediaPattern = "https://%s.wikipedia.org/wiki/%s";
void SetEncyclopediaAddressPattern(std::string_view pattern);
std::string EncyclopediaAddressPattern();
// The article's address: the word converted from its language to UTF-8 and
// percent-encoded whole; empty when the result is not an http or https address.
std::string EncyclopediaArticleAddress(std::string_view word, int textLanguage, int editionLanguage);
// Opens the article; false when the address is refused or the opener fails.
bool OpenEncyclopediaArticle(std::string_view word, int textLanguage, int editionLanguage);

}  // namespace vrk
