// Code pages and wide text: where engine bytes meet UTF-16 and the character
// sets that documents declare.
//
// Single bytes are read by language (Windows-1250 for Polish, Hungarian and
// Czech, Windows-1251 for Russian, a Turkish table, Windows-1252 otherwise)
// through fixed tables that never depend on the system locale; wide characters
// are written back through one merged table. On top of that sit the wide case
// mapping and case styles, WideFormat, and the conversions between the
// character-set numbers of documents (ISO-8859-2/-5, UTF-8, KOI8-R, the DOS
// code pages and the engine's own encoding).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vrk {

// Character-set numbers of the conversions (CharsetName gives their names).
inline constexpr int kCharsetWindows = 0;  // the Windows code page of the text's language
inline constexpr int kCharsetWindows1250 = 1;
inline constexpr int kCharsetWindows1252 = 2;
inline constexpr int kCharsetIso88592 = 3;
inline constexpr int kCharsetIso88595 = 4;
inline constexpr int kCharsetUtf8 = 5;
inline constexpr int kCharsetKoi8r = 6;
inline constexpr int kCharsetCp850 = 7;
inline constexpr int kCharsetCp852 = 8;
inline constexpr int kCharsetCp855 = 9;
inline constexpr int kCharsetCp866 = 10;
inline constexpr int kCharsetVarnak = 11;  // the engine's own encoding
inline constexpr int kCharsetUnknown = 12;

// The byte written for a wide character that has no single-byte code.
inline constexpr char UnmappableChar = '?';

// Wide case styles: the single-byte styles plus 5, toggled case (a target only).
inline constexpr int kCaseAllCapitals = 0;
inline constexpr int kCaseFirstCapital = 1;
inline constexpr int kCaseLower = 2;
inline constexpr int kCaseEveryWord = 3;
inline constexpr int kCaseMixed = 4;
inline constexpr int kCaseToggled = 5;

// --- System language -------------------------------------------------------

// The system language and whether the system counts as the Windows NT family.
// Set once when the text utilities start; unforced byte reading on a system
// outside that family reads by the system language instead of the given one.
void SetCodePageSystem(int systemLanguage, bool ntFamily);
int CodePageSystemLanguage();
bool CodePageSystemIsNtFamily();

// The language of a Windows locale identifier (German, Spanish, French,
// Italian and Russian locales; Polish for any other).
int LanguageFromLocaleId(int localeId);
// The language of the process locale (LC_ALL, LC_MESSAGES, LANG), read as the
// Windows locale identifier of its name; Polish when it is none of those.
int SystemLanguageFromLocale();

// --- Single characters -------------------------------------------------------

// The UTF-16 code of one byte read in the code page of the language.
char16_t AnsiCharToWide(char byte, int language, bool force);
// The byte of a UTF-16 code in the merged single-byte table (UnmappableChar
// when none); for Russian Latin C P Y c p y give their Cyrillic look-alikes.
char WideCharToAnsi(char16_t code, int language);
// The code is above 255 and has no byte.
bool IsUnmappableWideChar(char16_t code, int language);
// U+0132 or U+0133 (IJ, ij).
bool IsIJLigature(char16_t code);
// "IJ"/"ij" for the ligatures, else the one byte of WideCharToAnsi.
std::string WideCharToAnsiText(char16_t code, int language);

// WideCharToAnsi, for Russian then converted into the engine's transcription.
char WideCharToEngine(char16_t code, int language);

// Wide case mapping over the letters the engine's code pages hold.
char16_t WideUpCaseChar(char16_t code);
char16_t WideLowCaseChar(char16_t code);

// --- Texts -------------------------------------------------------------------

// Byte by byte with AnsiCharToWide; same length.
std::u16string AnsiToWideText(std::string_view text, int language, bool force);
// Character by character with WideCharToAnsi; same length.
std::string WideToAnsiText(std::u16string_view text, int language);

// Engine text to wide: EngineToLanguage, then AnsiToWideText.
std::u16string EngineToWide(std::string_view text, int language, bool force);
// Text of a language to wide; Russian is read from the engine's transcription.
std::u16string TextToWideForLanguage(std::string_view text, int language, bool force);
// Wide text to text of a language (without the Russian look-alike rule);
// Russian is written in the engine's transcription.
std::string WideToTextForLanguage(std::u16string_view text, int language);
// Byte-for-byte equality; for Russian with `fold` both words lose their stress
// marks first (and ё its diaeresis when `diaeresis` is set).
bool SameTextIgnoringStress(std::string_view word1, std::string_view word2, int language, bool fold,
                            bool diaeresis);

std::u16string WideUpperCaseText(std::u16string_view text);
std::u16string WideLowerCaseText(std::u16string_view text);
// First character upper-cased, the rest lower-cased (kept when `lowerRest` is
// clear and the second character is already small); short texts upper-cased.
std::u16string WideCapitalizeFirst(std::u16string_view text, bool lowerRest);
// Every word capitalised; words are separated by blanks, '-' and U+00AD.
std::u16string WideCapitalizeWords(std::u16string_view text, bool lowerRest);
// Small letters upper-cased and everything else lower-cased.
std::u16string WideToggleCase(std::u16string_view text);
// The case style of a text (0 capitals, 1 first capital, 2 lower, 3 every word, 4 mixed).
int WideDetectCaseStyle(std::u16string_view text);
// A text written in a case style (4 and unknown styles leave it unchanged).
std::u16string WideApplyCaseStyle(std::u16string_view text, int style, bool flag);
// Without leading and trailing U+0020.
std::u16string WideTrimSpaces(std::u16string_view text);

// --- WideFormat --------------------------------------------------------------

// A pattern of WideFormat that does not fit its arguments.
class WideFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of WideFormat: an integer, a floating-point number, single-byte
// text or wide text.
class WideFormatArg {
 public:
  using Value = std::variant<std::int64_t, double, std::string, std::u16string>;
  template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>) &&
             (!std::is_same_v<T, char16_t>)
  WideFormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
  WideFormatArg(double v) : value_(v) {}
  WideFormatArg(std::string_view v) : value_(std::string(v)) {}
  WideFormatArg(const char* v) : value_(std::string(v)) {}
  WideFormatArg(const std::string& v) : value_(v) {}
  WideFormatArg(std::u16string_view v) : value_(std::u16string(v)) {}
  WideFormatArg(const char16_t* v) : value_(std::u16string(v)) {}
  WideFormatArg(const std::u16string& v) : value_(v) {}
  const Value& value() const { return value_; }

 private:
  Value value_;
};

// Formats a wide pattern: "%%" gives "%", "%s" with a wide argument inserts it
// as it is; every other specifier (up to one of d e f g m n p s u x, each '*'
// taking a number first) is formatted in single bytes and read with
// AnsiToWideText. Each specifier takes its arguments in order. Throws
// WideFormatError when the pattern does not fit the arguments (too few, one of
// the wrong kind) or a specifier is malformed.
std::u16string WideFormat(std::u16string_view pattern, std::initializer_list<WideFormatArg> args, int language,
                          bool force);

// --- Character sets ----------------------------------------------------------

// The character-set number of a declared name (0 when not recognised).
int CharsetFromName(std::string_view name);
// The display name of a character-set number ("Unknown" outside 0..12).
std::string_view CharsetName(int number);
// Converts a text between two character-set numbers, through 0, the Windows
// code page of the language. 6..10 can be read but not written.
std::string ConvertCharset(std::string_view text, int from, int to, int language);

std::string Iso88592ToWindows(std::string_view text);
std::string WindowsToIso88592(std::string_view text);
std::string Iso88595ToWindows(std::string_view text);
std::string WindowsToIso88595(std::string_view text);
std::string Koi8rToWindows(std::string_view text);
std::string Cp850ToWindows(std::string_view text);
std::string Cp852ToWindows(std::string_view text);
std::string Cp855ToWindows(std::string_view text);
std::string Cp866ToWindows(std::string_view text);
// UTF-8 to the language's code page; bytes that start no complete, well-formed
// sequence stay as they are.
std::string Utf8ToWindows(std::string_view text, int language);
// The language's code page to UTF-8.
std::string WindowsToUtf8(std::string_view text, int language);

// --- File formats ------------------------------------------------------------

// One row of the file-format table: number, dialog mask, extension.
struct FileFormatRecord {
  int number;
  std::string_view mask;
  std::string_view extension;  // lower case, without the dot; empty for 1 and 6
};

// The file formats of the open and save dialogs, in this order.
inline constexpr std::array<FileFormatRecord, 6> FileFormats = {{
    {1, "*.rtf;*.txt", ""},
    {2, "*.rtf", "rtf"},
    {3, "*.txt", "txt"},
    {4, "*.txt", "txt"},
    {5, "*.doc", "doc"},
    {6, "*.*", ""},
}};

// The file-format number of a file name's extension (6 for none or unknown).
int FileFormatFromExtension(std::string_view fileName);

}  // namespace vrk
