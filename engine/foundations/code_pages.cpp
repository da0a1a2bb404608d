/*
 * Converts between single-byte text and UTF-16, and builds the case styles, formatting and charset
 * conversions on those two steps. Reading picks one of five 256-entry tables by language number,
 * while writing uses one shared reverse table in which the language matters only for 6 and 12.
 * Charset conversion runs in two stages, into Windows bytes and then out of them, so the single
 * bytes in the middle limit what it can carry. The only changeable state is the system language
 * and family flag; it starts from the environment on first use and alters unforced reads, so
 * SetCodePageSystem belongs before the first of those.
 */
#include "code_pages.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "case_mapping.h"
#include "codepage_tables.h"
#include "engine_encoding.h"
#include "engine_text.h"

namespace vrk {

namespace {

// The same language appears as a literal 6 in TableOfLanguage, LanguageFromLocaleId and
// WideCharToAnsi, so the number cannot be changed here alone.
constexpr int kRussian = 6;

using Table = std::array<char16_t, 256>;

// A byte that reads as another character than in the published code page.
struct Reading {
  unsigned char byte;
  char16_t code;
};

// A published code page with the engine's differences: bytes that keep their
// own value, and bytes that read as another character.
constexpr Table Patched(const Table& base, std::initializer_list<unsigned char> keep,
                        std::initializer_list<Reading> readings) {
  // Works on a copy, so the published page stays intact for MergedTable and the ISO maps. The
  // readings are applied after the kept bytes and win if a byte is in both lists.
  Table t = base;
  for (unsigned char b : keep) t[b] = b;
  for (const Reading& r : readings) t[r.byte] = r.code;
  return t;
}

// The tables AnsiCharToWide reads bytes with.
constexpr Table kDefaultTable = Patched(codepage_data::kCP1252, {131, 136, 140, 152, 156, 159},
                                        {{170, u'Ş'}, {186, u'ş'}, {208, u'Đ'}, {240, u'đ'}, {255, u'˙'}});
// Keeps fewer bytes than kDefaultTable: 140 reads as Œ here but stays U+008C there.
constexpr Table kWesternTable = Patched(codepage_data::kCP1252, {131, 136, 152}, {{170, u'Ş'}, {186, u'ş'}});
// The replaced characters at 162, 178 and 189 (˘ ˛ ˝) are the ones that kNotMapped also denies a
// byte on the way back.
constexpr Table kCentralTable =
    Patched(codepage_data::kCP1250, {}, {{162, u'¢'}, {178, u'²'}, {189, u'½'}, {192, u'À'}, {224, u'à'}});
constexpr Table kCyrillicTable =
    Patched(codepage_data::kCP1251, {129, 131, 136, 141, 144, 152, 157, 161, 162, 178, 188, 189, 190},
            {{128, u'€'}, {138, u'Š'}, {142, u'Ž'}, {154, u'š'}, {158, u'ž'}, {170, u'Ş'}, {186, u'ş'}});
// Starts from kDefaultTable, so it inherits 170 and 186 as Ş and ş and adds 222 and 254 for the
// same letters. Both pairs read alike; WideCharToAnsi writes 222 and 254 when the language is 12.
constexpr Table kTurkishTable =
    Patched(kDefaultTable, {}, {{208, u'Ğ'}, {221, u'İ'}, {222, u'Ş'}, {240, u'ğ'}, {253, u'ı'}, {254, u'ş'}});

// Accepts any number: 13 and above read by kDefaultTable, and the remaining ones, negative numbers
// included, by kWesternTable. The result refers to a constant with static lifetime, so callers may
// keep the reference.
constexpr const Table& TableOfLanguage(int language) {
  switch (language) {
    case 0:
    case 7:
    case 10:
      return kCentralTable;
    case 6:
      return kCyrillicTable;
    case 12:
      return kTurkishTable;
    default:
      return language >= 13 ? kDefaultTable : kWesternTable;
  }
}

// Characters of Windows-1252, -1250 and -1251 that get no byte.
constexpr char16_t kNotMapped[] = {
    u'ƒ', u'ˆ', u'˜',                                                              // Windows-1252
    u'˘', u'˛', u'˝',                                                              // Windows-1250
    u'Ђ', u'Ѓ', u'ѓ', u'Љ', u'Ќ', u'Ћ', u'ђ', u'љ', u'ќ', u'ћ', u'Ў', u'ў', u'Є', u'І', u'є', u'ј', u'Ѕ', u'ѕ',  // -1251
};

// Wide characters above 255 that are written as a byte outside the merged code pages.
constexpr Reading kFurtherMappings[] = {
    {208, u'Ğ'}, {240, u'ğ'}, {221, u'İ'}, {253, u'ı'},  // Windows-1254
    {170, u'Ș'}, {186, u'ș'}, {222, u'Ț'}, {254, u'ț'}, {168, u'Ѐ'}, {184, u'ѐ'},
    {'U', u'Ŭ'}, {'u', u'ŭ'}, {96, u'\u0300'}, {96, u'\u2035'}, {180, u'\u0301'},
    {'-', u'\u2010'}, {'\'', u'\u2032'}, {'^', u'\u2038'},
};

// Wide code -> byte for codes above 255; 0 where there is none.
const std::vector<unsigned char>& MergedTable() {
  // Built once, on first use. The order of the steps decides conflicts: the first page that holds
  // a character wins, so € gets 128 from Windows-1252 and not 136 from Windows-1251.
  // kFurtherMappings then overwrites without a check, and kNotMapped clears last, so an entry
  // there beats both. With 0x10000 entries every char16_t is a valid index.
  static const std::vector<unsigned char> table = [] {
    std::vector<unsigned char> t(0x10000, 0);
    for (const Table* page : {&codepage_data::kCP1252, &codepage_data::kCP1250, &codepage_data::kCP1251})
      for (int b = 128; b < 256; ++b) {
        char16_t c = (*page)[static_cast<std::size_t>(b)];
        if (c > 255 && t[c] == 0) t[c] = static_cast<unsigned char>(b);
      }
    for (const Reading& r : kFurtherMappings) t[r.code] = r.byte;
    for (char16_t c : kNotMapped) t[c] = 0;
    return t;
  }();
  return table;
}

// Each field is atomic by itself, but the pair is not: a reader running during SetCodePageSystem
// can see the new language with the old family flag.
struct SystemState {
  std::atomic<int> language{SystemLanguageFromLocale()};
  std::atomic<bool> ntFamily{true};
};

// The local static is constructed on the first call, which is when the locale variables are read.
// Later changes to the environment have no effect, and even a first call that comes from
// SetCodePageSystem reads them before overwriting the language.
SystemState& System() {
  static SystemState state;
  return state;
}

bool IsWordSeparator(char16_t c) { return c == u' ' || c == u'-' || c == u'\u00AD'; }

// True for every character without a lower-case partner, so digits, blanks and punctuation count
// as small too. The capitalising functions and WideToggleCase depend on this reading.
bool IsWideLower(char16_t c) { return WideLowCaseChar(c) == c; }

}  // namespace

// --- System language ---------------------------------------------------------

void SetCodePageSystem(int systemLanguage, bool ntFamily) {
  System().language = systemLanguage;
  System().ntFamily = ntFamily;
}

int CodePageSystemLanguage() { return System().language; }

bool CodePageSystemIsNtFamily() { return System().ntFamily; }

int LanguageFromLocaleId(int localeId) {
  switch (localeId) {
    case 1031:
    case 2055:
    case 3079:
    case 4103:
    case 5127:
      return 3;
    case 1034:
    case 2058:
    case 3082:
      return 5;
    case 1036:
    case 2060:
    case 3084:
      return 2;
    case 1040:
    case 2064:
      return 4;
    case 1049:
      return 6;
    default:
      return 0;
  }
}

// The first variable that is set and not empty decides, even if its name is unknown: LC_ALL=C with
// LANG=de_DE gives 0, not German. The encoding and modifier are cut off, so "de_DE.UTF-8" becomes
// "de_DE", then 1031, then 3. Names must match exactly, so a bare "de" gives 0.
int SystemLanguageFromLocale() {
  // The locale names of the Windows locale identifiers that select a language.
  static constexpr struct {
    std::string_view name;
    int id;
  } kLocales[] = {
      {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"de_LU", 4103}, {"de_LI", 5127},
      {"es_MX", 2058}, {"es_ES", 3082}, {"fr_FR", 1036}, {"fr_BE", 2060}, {"fr_CA", 3084},
      {"it_IT", 1040}, {"it_CH", 2064}, {"ru_RU", 1049},
  };
  std::string_view name;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') {
      name = v;
      break;
    }
  }
  name = name.substr(0, name.find_first_of(".@"));
  for (const auto& l : kLocales)
    if (l.name == name) return LanguageFromLocaleId(l.id);
  return 0;
}

// --- Single characters -------------------------------------------------------

char16_t AnsiCharToWide(char byte, int language, bool force) {
  // `force` keeps the given language whatever the system family is. Without it, outside the NT
  // family, the argument is dropped completely in favour of the system language.
  if (!force && !CodePageSystemIsNtFamily()) language = CodePageSystemLanguage();
  return TableOfLanguage(language)[Byte(byte)];
}

char WideCharToAnsi(char16_t code, int language) {
  unsigned char b;
  // Codes up to 255 become the byte of the same value without a table lookup. That is what returns
  // the bytes kept by Patched: 131 reads as U+0083 in the Western table and is written as 131
  // again.
  if (code <= 255) {
    b = static_cast<unsigned char>(code);
  } else if (language == 12 && (code == u'Ş' || code == u'ş')) {
    b = code == u'Ş' ? 222 : 254;
  } else {
    b = MergedTable()[code];
    // Returns before the Russian step, so the replacement character is never taken for a letter to
    // convert.
    if (b == 0) return UnmappableChar;
  }
  // Looks at the finished byte, so plain Latin letters are caught as well: 'C' becomes 209, the
  // Windows-1251 byte of Cyrillic С. Callers that must keep Latin letters pass language 1 instead
  // of 6.
  if (language == 6) {
    switch (b) {
      case 'C': b = 209; break;
      case 'P': b = 208; break;
      case 'Y': b = 211; break;
      case 'c': b = 241; break;
      case 'p': b = 240; break;
      case 'y': b = 243; break;
      default: break;
    }
  }
  return static_cast<char>(b);
}

// The lower bound excludes a real '?' (code 63). Above 255 no table entry is 63, so a '?' there
// can only mean that no byte exists. The IJ ligatures count as unmappable here although
// WideCharToAnsiText can spell them, so test IsIJLigature first where that matters.
bool IsUnmappableWideChar(char16_t code, int language) {
  return code > 255 && WideCharToAnsi(code, language) == UnmappableChar;
}

bool IsIJLigature(char16_t code) { return code == u'Ĳ' || code == u'ĳ'; }

// The ligatures give two bytes, so text built with this function can be longer than its count of
// wide characters, unlike the output of WideToAnsiText.
std::string WideCharToAnsiText(char16_t code, int language) {
  if (code == u'Ĳ') return "IJ";
  if (code == u'ĳ') return "ij";
  return std::string(1, WideCharToAnsi(code, language));
}

// The look-alike rule of WideCharToAnsi has already run at this point, so for Russian a Latin C
// enters the transcription as Cyrillic С.
char WideCharToEngine(char16_t code, int language) {
  const char b = WideCharToAnsi(code, language);
  return language == kRussian ? ConvertEngineChar(b, true, LanguageToAlphabet(kRussian)) : b;
}

namespace {

// Capital and small letters of Latin Extended-A that Windows-1250 holds.
constexpr std::pair<char16_t, char16_t> kCentralPairs[] = {
    {u'Ă', u'ă'}, {u'Ą', u'ą'}, {u'Ć', u'ć'}, {u'Č', u'č'}, {u'Ď', u'ď'}, {u'Đ', u'đ'}, {u'Ę', u'ę'}, {u'Ě', u'ě'},
    {u'Ĺ', u'ĺ'}, {u'Ł', u'ł'}, {u'Ń', u'ń'}, {u'Ň', u'ň'}, {u'Ő', u'ő'}, {u'Ŕ', u'ŕ'}, {u'Ř', u'ř'}, {u'Ś', u'ś'},
    {u'Ş', u'ş'}, {u'Š', u'š'}, {u'Ţ', u'ţ'}, {u'Ů', u'ů'}, {u'Ű', u'ű'}, {u'Ź', u'ź'}, {u'Ż', u'ż'}, {u'Ž', u'ž'},
};

// Cyrillic letters outside А..я with a case partner.
constexpr std::pair<char16_t, char16_t> kCyrillicPairs[] = {
    {u'Ѐ', u'ѐ'}, {u'Ё', u'ё'}, {u'Ї', u'ї'}, {u'Њ', u'њ'}, {u'Џ', u'џ'},
};

}  // namespace

// In the three ranges capital and small letters lie 0x20 apart. U+00F7 (÷) sits among the Latin-1
// letters and is left out. ÿ needs its own line because U+00FF minus 0x20 would be ß, and its
// capital Ÿ lies outside Latin-1. Characters without a listed partner come back unchanged.
char16_t WideUpCaseChar(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= u'а' && c <= u'я'))
    return static_cast<char16_t>(c - 0x20);
  if (c == u'ÿ') return u'Ÿ';
  for (auto [upper, lower] : kCentralPairs)
    if (c == lower) return upper;
  for (auto [upper, lower] : kCyrillicPairs)
    if (c == lower) return upper;
  return c;
}

// Mirror of WideUpCaseChar, with U+00D7 (×) as the gap in the Latin-1 range. A pair added to one
// of the tables serves both directions; a range changed here has to be changed there too.
char16_t WideLowCaseChar(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= u'А' && c <= u'Я'))
    return static_cast<char16_t>(c + 0x20);
  if (c == u'Ÿ') return u'ÿ';
  for (auto [upper, lower] : kCentralPairs)
    if (c == upper) return lower;
  for (auto [upper, lower] : kCyrillicPairs)
    if (c == upper) return lower;
  return c;
}

// --- Texts -------------------------------------------------------------------

std::u16string AnsiToWideText(std::string_view text, int language, bool force) {
  std::u16string out(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = AnsiCharToWide(text[i], language, force);
  return out;
}

std::string WideToAnsiText(std::u16string_view text, int language) {
  std::string out(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = WideCharToAnsi(text[i], language);
  return out;
}

std::u16string EngineToWide(std::string_view text, int language, bool force) {
  return AnsiToWideText(EngineToLanguage(text, language), language, force);
}

// Differs from EngineToWide for languages other than Russian: their bytes are taken as they are,
// without passing through EngineToLanguage.
std::u16string TextToWideForLanguage(std::string_view text, int language, bool force) {
  if (language == kRussian) return AnsiToWideText(EngineToLanguage(text, language), language, force);
  return AnsiToWideText(text, language, force);
}

std::string WideToTextForLanguage(std::u16string_view text, int language) {
  // Language 1 turns off the special cases of WideCharToAnsi. With 6, a Latin C would become the
  // Cyrillic byte 209 and be transcribed as such. For Turkish it means that Ş is written as 170,
  // which kTurkishTable also reads as Ş.
  std::string bytes = WideToAnsiText(text, 1);
  return language == kRussian ? LanguageToEngine(bytes, language) : bytes;
}

bool SameTextIgnoringStress(std::string_view word1, std::string_view word2, int language, bool fold,
                            bool diaeresis) {
  if (language == kRussian && fold)
    return FoldAccents(word1, language, diaeresis, false, false) == FoldAccents(word2, language, diaeresis, false, false);
  return word1 == word2;
}

std::u16string WideUpperCaseText(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = WideUpCaseChar(c);
  return out;
}

std::u16string WideLowerCaseText(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = WideLowCaseChar(c);
  return out;
}

// With `lowerRest` clear the second character decides for the whole rest: "mcDonald" becomes
// "McDonald", while "HELLO" becomes "Hello" because E is a capital. A digit or blank in second
// place counts as small and keeps the rest.
std::u16string WideCapitalizeFirst(std::u16string_view text, bool lowerRest) {
  if (text.size() < 2) return WideUpperCaseText(text);
  std::u16string out(text);
  out[0] = WideUpCaseChar(out[0]);
  if (lowerRest || !IsWideLower(text[1]))
    for (std::size_t i = 1; i < out.size(); ++i) out[i] = WideLowCaseChar(out[i]);
  return out;
}

// Only the second character of the whole text is tested, not that of each word. With `lowerRest`
// clear "new YORK" gives "New YORK", but "NEW york" is lower-cased first and gives "New York". The
// size test must stay ahead of text[1].
std::u16string WideCapitalizeWords(std::u16string_view text, bool lowerRest) {
  std::u16string out(text);
  if (lowerRest || text.size() < 2 || !IsWideLower(text[1])) out = WideLowerCaseText(text);
  bool wordStart = true;
  for (char16_t& c : out) {
    if (IsWordSeparator(c)) {
      wordStart = true;
    } else {
      if (wordStart) c = WideUpCaseChar(c);
      wordStart = false;
    }
  }
  return out;
}

std::u16string WideToggleCase(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = IsWideLower(c) ? WideUpCaseChar(c) : WideLowCaseChar(c);
  return out;
}

// The order of the tests settles texts that fit several styles. Empty text and text without
// letters equal their own lower case and are reported as lower. A lone "A" is a first capital
// rather than all capitals. "New" would also pass as every word, so the first-capital test comes
// before it; "New York" fails that one and reaches every word.
int WideDetectCaseStyle(std::u16string_view text) {
  if (WideLowerCaseText(text) == text) return kCaseLower;
  if (WideUpperCaseText(text) == text) return text.size() == 1 ? kCaseFirstCapital : kCaseAllCapitals;
  if (WideCapitalizeFirst(text, true) == text) return kCaseFirstCapital;
  if (WideCapitalizeWords(text, true) == text) return kCaseEveryWord;
  return kCaseMixed;
}

// The flag has two meanings: for a first capital and for every word it is `lowerRest`, while for
// lower case a clear flag leaves the text as it is. All capitals and toggled case ignore it.
std::u16string WideApplyCaseStyle(std::u16string_view text, int style, bool flag) {
  switch (style) {
    case kCaseAllCapitals:
      return WideUpperCaseText(text);
    case kCaseFirstCapital:
      return WideCapitalizeFirst(text, flag);
    case kCaseLower:
      return flag ? WideLowerCaseText(text) : std::u16string(text);
    case kCaseEveryWord:
      return WideCapitalizeWords(text, flag);
    case kCaseToggled:
      return WideToggleCase(text);
    default:
      return std::u16string(text);
  }
}

std::u16string WideTrimSpaces(std::u16string_view text) {
  std::size_t first = text.find_first_not_of(u' ');
  // Empty or all-blank text ends here; substr would throw for a start position of npos.
  if (first == std::u16string_view::npos) return {};
  std::size_t last = text.find_last_not_of(u' ');
  return std::u16string(text.substr(first, last - first + 1));
}

// --- WideFormat --------------------------------------------------------------

namespace {

// Widths and precisions beyond this are refused rather than allocated.
constexpr int kMaxFieldWidth = 4096;

// Must not return: WideFormat uses the pointer or position it has just tested without an else
// branch.
[[noreturn]] void FormatFails(std::u16string_view pattern) {
  throw WideFormatError("Format '" + Utf16ToUtf8(pattern) + "' invalid or incompatible with argument");
}

// A parsed single-byte specifier: flags, width, precision and conversion letter.
struct Spec {
  // For width and precision -1 means not given, which keeps ".0" apart from no precision at all.
  std::string flags;
  int width = -1;
  int precision = -1;
  char type = 0;
};

// Expects text that starts with '%'. Flags are taken greedily, so "%05d" gives the flag 0 and the
// width 5. A width of -5 filled in for '*' therefore turns into the flag '-' and the width 5,
// while a negative precision is refused.
bool ParseSpec(std::string_view s, Spec& spec) {
  std::size_t i = 1;  // behind the '%'
  while (i < s.size() && std::string_view("-+ #0").find(s[i]) != std::string_view::npos) spec.flags += s[i++];
  auto number = [&](int& v) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      v = v * 10 + (s[i++] - '0');
      // Checked after each digit, so the value is at most 4096 before the next step and cannot
      // exceed 40969, far from int overflow.
      if (v > kMaxFieldWidth) return false;
    }
    return true;
  };
  if (i < s.size() && s[i] >= '0' && s[i] <= '9' && !number(spec.width)) return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!number(spec.precision)) return false;
  }
  // Exactly one character, the conversion letter, must remain. This refuses length modifiers such
  // as "%ld" and also guarantees that s[i] exists.
  if (i + 1 != s.size()) return false;
  spec.type = s[i];
  return true;
}

// Rebuilds the format from checked parts instead of passing the caller's text on. The length and
// letter given here must agree with the type of the value handed to Printf, since snprintf cannot
// check it.
std::string PrintfSpec(const Spec& spec, std::string_view length, char type, int precision) {
  std::string f = "%" + spec.flags;
  if (spec.width >= 0) f += std::to_string(spec.width);
  if (precision >= 0) f += "." + std::to_string(precision);
  f += length;
  f += type;
  return f;
}

template <class T>
std::string Printf(const std::string& format, T value) {
  // The first call only measures, so long results such as a huge %f fit. The extra byte holds the
  // terminating zero and is cut off again afterwards.
  int n = std::snprintf(nullptr, 0, format.c_str(), value);
  if (n < 0) return {};
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), format.c_str(), value);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// Pads a field to the width: on the right with '-', else on the left.
std::string Pad(std::string s, const Spec& spec) {
  // Of the flags only '-' counts here, so "%08n" is padded with blanks, not zeros. A missing width
  // (-1) is below any size and adds nothing.
  if (spec.width > static_cast<int>(s.size())) {
    std::string fill(static_cast<std::size_t>(spec.width) - s.size(), ' ');
    s = spec.flags.find('-') != std::string::npos ? s + fill : fill + s;
  }
  return s;
}

// A fixed-point number with ',' between thousands.
std::string Grouped(double v, const Spec& spec) {
  std::string digits = Printf("%." + std::to_string(spec.precision < 0 ? 2 : spec.precision) + "f", v);
  std::string sign;
  // The sign is set aside so that it is not counted as a digit; otherwise -123456 would come out
  // as "-,123,456".
  if (!digits.empty() && digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  std::size_t point = digits.find('.');
  std::size_t intEnd = point == std::string::npos ? digits.size() : point;
  // Goes from right to left, so an inserted comma does not shift the places still to come. For
  // "1234567.50" the integer part ends at 7: commas go in at 4 and then at 1, giving
  // "1,234,567.50".
  for (std::size_t k = intEnd; k > 3; k -= 3) digits.insert(k - 3, ",");
  return Pad(sign + digits, spec);
}

// Formats one argument with a single-byte specifier; false when they do not fit.
bool FormatOne(std::string_view specText, const WideFormatArg::Value& arg, int language, std::string& out) {
  // Integers are accepted by the floating-point conversions, but not the reverse: "%d" with 2.5 is
  // refused. For u, x and p a negative integer is converted to unsigned, so -1 with "%x" prints
  // sixteen f's.
  Spec spec;
  if (!ParseSpec(specText, spec)) return false;
  const auto* integer = std::get_if<std::int64_t>(&arg);
  const auto* real = std::get_if<double>(&arg);
  switch (spec.type) {
    case 'd':
      if (integer == nullptr) return false;
      out = Printf(PrintfSpec(spec, "ll", 'd', spec.precision), static_cast<long long>(*integer));
      return true;
    case 'u':
    case 'x':
      if (integer == nullptr) return false;
      out = Printf(PrintfSpec(spec, "ll", spec.type, spec.precision), static_cast<unsigned long long>(*integer));
      return true;
    case 'p':
      if (integer == nullptr) return false;
      // The precision of the specifier is ignored: at least eight upper-case digits are written,
      // so 255 gives "000000FF", and larger values take more.
      out = Printf(PrintfSpec(spec, "ll", 'X', 8), static_cast<unsigned long long>(*integer));
      return true;
    case 'e':
    case 'f':
    case 'g': {
      if (integer == nullptr && real == nullptr) return false;
      double v = real != nullptr ? *real : static_cast<double>(*integer);
      out = Printf(PrintfSpec(spec, "", spec.type, spec.precision), v);
      return true;
    }
    case 'n':
    case 'm': {
      if (integer == nullptr && real == nullptr) return false;
      out = Grouped(real != nullptr ? *real : static_cast<double>(*integer), spec);
      return true;
    }
    case 's': {
      std::string s;
      if (const auto* narrow = std::get_if<std::string>(&arg)) {
        s = *narrow;
      } else if (const auto* wide = std::get_if<std::u16string>(&arg)) {
        // Wide text gets here only through a specifier other than a plain "%s", such as "%10s". It
        // then passes through single bytes, and characters without one turn into '?'.
        s = WideToAnsiText(*wide, language);
      } else {
        return false;
      }
      // Cuts before padding and counts bytes: "%6.3s" with "abcdef" gives three blanks and "abc".
      if (spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < s.size())
        s.resize(static_cast<std::size_t>(spec.precision));
      out = Pad(std::move(s), spec);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

std::u16string WideFormat(std::u16string_view pattern, std::initializer_list<WideFormatArg> args, int language,
                          bool force) {
  std::u16string out;
  const WideFormatArg* next = args.begin();
  // Arguments are consumed strictly from left to right, and running out throws. Arguments left
  // over at the end are ignored.
  auto take = [&]() -> const WideFormatArg::Value& {
    if (next == args.end()) FormatFails(pattern);
    return (next++)->value();
  };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != u'%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    // The specifier runs to the next conversion letter, whatever lies between, so a literal
    // percent sign has to be doubled: "100% sure" contains the specifier "% s" and would take an
    // argument.
    std::size_t end = pattern.find_first_of(u"defgmnpsux", i + 1);
    if (end == std::u16string_view::npos) FormatFails(pattern);
    std::u16string_view specifier = pattern.substr(i, end - i + 1);
    i = end;
    if (specifier == u"%s" && next != args.end() && std::holds_alternative<std::u16string>(next->value())) {
      out += std::get<std::u16string>((next++)->value());
      continue;
    }
    std::string narrow;
    for (char16_t c : specifier) {
      // The number is written into the specifier before the value is taken: "%*d" with 6 and 42
      // becomes "%6d" and gives 42 behind four blanks.
      if (c == u'*') {
        const auto* n = std::get_if<std::int64_t>(&take());
        if (n == nullptr) FormatFails(pattern);
        narrow += std::to_string(*n);
      } else if (c < 0x80) {
        narrow += static_cast<char>(c);
      } else {
        FormatFails(pattern);
      }
    }
    std::string field;
    if (!FormatOne(narrow, take(), language, field)) FormatFails(pattern);
    out += AnsiToWideText(field, language, force);
  }
  return out;
}

// --- Character sets ----------------------------------------------------------

namespace {

// Indexed by the kCharset numbers, so the order must follow those constants.
constexpr std::string_view kCharsetNames[] = {
    "Windows", "Windows-1250", "Windows-1252", "ISO-8859-2", "ISO-8859-5", "UTF-8",  "KOI8R",
    "CP850",   "CP852",        "CP855",        "CP866",      "VARNAK",     "Unknown",
};

using ByteMap = std::array<unsigned char, 256>;

constexpr ByteMap Identity() {
  ByteMap m{};
  for (int b = 0; b < 256; ++b) m[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
  return m;
}

// The byte of a character in a Windows code page, or -1.
constexpr int ByteOf(const Table& page, char16_t c) {
  for (int b = 0; b < 256; ++b)
    if (page[static_cast<std::size_t>(b)] == c) return b;
  return -1;
}

// Reads the given bytes of `from` as the bytes of the same characters in `to`
// (forward), and the inverse; every other byte maps to itself.
struct BytePair {
  ByteMap forward = Identity();
  ByteMap inverse = Identity();
};

template <class Bytes>
constexpr BytePair MapBytes(const Table& from, const Table& to, const Bytes& bytes) {
  // Each pair is entered in both maps. ISO-8859-2 has Ą at 161 and Windows-1250 at 165, so
  // forward[161] is 165 and inverse[165] is 161. A character missing from the target page is
  // skipped and its byte keeps the identity entry.
  BytePair p;
  for (int b : bytes) {
    int w = ByteOf(to, from[static_cast<std::size_t>(b)]);
    if (w < 0) continue;
    p.forward[static_cast<std::size_t>(b)] = static_cast<unsigned char>(w);
    p.inverse[static_cast<std::size_t>(w)] = static_cast<unsigned char>(b);
  }
  return p;
}

constexpr std::array<int, 96> HighHalf() {
  std::array<int, 96> a{};
  for (int i = 0; i < 96; ++i) a[static_cast<std::size_t>(i)] = 160 + i;
  return a;
}

// The ISO-8859-5 bytes that become Windows-1251 bytes: Ё Ї Ј Њ, the soft
// hyphen, Џ, А..я, ё ї њ џ.
constexpr std::array<int, 75> Iso88595Bytes() {
  std::array<int, 75> a{161, 167, 168, 170, 173, 175};
  std::size_t n = 6;
  for (int b = 176; b <= 239; ++b) a[n++] = b;
  for (int b : {241, 247, 250, 255}) a[n++] = b;
  return a;
}

constexpr BytePair kIso88592 = MapBytes(codepage_data::kISO88592, codepage_data::kCP1250, HighHalf());
constexpr BytePair kIso88595 = MapBytes(codepage_data::kISO88595, codepage_data::kCP1251, Iso88595Bytes());

std::string MapText(std::string_view text, const ByteMap& map) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(map[Byte(c)]);
  return out;
}

// Reads the bytes from `first` on by a DOS or KOI8 table and writes each
// character back as a Windows byte.
std::string ReadByTable(std::string_view text, const Table& table, int first, int language) {
  // `language` affects only how the characters are written. Bytes below `first` are copied
  // untouched, which keeps control bytes such as line breaks where the caller passes 32.
  // Characters without a Windows byte, box-drawing lines for example, become '?'.
  std::string out(text);
  for (char& c : out)
    if (Byte(c) >= first) c = WideCharToAnsi(table[Byte(c)], language);
  return out;
}

// The published page has U+2219 at 249, which the merged table does not hold; as U+2022 the bullet
// is written as byte 149.
constexpr Table kCp866Table = Patched(codepage_data::kCP866, {}, {{249, u'\u2022'}});

// A text of a character set in the Windows code page of the language.
std::string ToWindows(std::string_view text, int charset, int language) {
  // UTF-8 is written with language 1, not the given one, so Latin C, P and Y in a Russian text are
  // not turned into Cyrillic. Numbers not listed, the two named Windows pages among them, pass
  // through unchanged.
  switch (charset) {
    case kCharsetIso88592: return Iso88592ToWindows(text);
    case kCharsetIso88595: return Iso88595ToWindows(text);
    case kCharsetUtf8: return Utf8ToWindows(text, 1);
    case kCharsetKoi8r: return Koi8rToWindows(text);
    case kCharsetCp850: return Cp850ToWindows(text);
    case kCharsetCp852: return Cp852ToWindows(text);
    case kCharsetCp855: return Cp855ToWindows(text);
    case kCharsetCp866: return Cp866ToWindows(text);
    case kCharsetVarnak: return EngineToLanguage(text, language);
    default: return std::string(text);
  }
}

// A text of the Windows code page of the language in a character set.
std::string FromWindows(std::string_view text, int charset, int language) {
  // A target that is not listed, such as KOI8-R or a DOS page, leaves the text in Windows bytes
  // and reports nothing.
  switch (charset) {
    case kCharsetIso88592: return WindowsToIso88592(text);
    case kCharsetIso88595: return WindowsToIso88595(text);
    case kCharsetUtf8: return WindowsToUtf8(text, language);
    case kCharsetVarnak: return LanguageToEngine(text, language);
    default: return std::string(text);
  }
}

}  // namespace

std::string ConvertCharset(std::string_view text, int from, int to, int language) {
  // Equal numbers skip the detour through Windows bytes, which would cost a UTF-8 text its
  // characters without a single byte.
  if (from == to) return std::string(text);
  return FromWindows(ToWindows(text, from, language), to, language);
}

// Blanks and hyphens are dropped and case is ignored, so "utf-8" becomes "UTF8" and gives 5. The
// index in kNames is the returned number, so its order must match the kCharset constants. An
// unknown name such as "windows-1251" gives 0, the same result as "Windows".
int CharsetFromName(std::string_view name) {
  std::string key;
  for (char c : name)
    if (c != ' ' && c != '-') key += UpCaseChar1250(c);
  static constexpr std::string_view kNames[] = {"WINDOWS", "WINDOWS1250", "WINDOWS1252", "ISO88592",
                                                "ISO88595", "UTF8", "KOI8R"};
  for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i)
    if (key == kNames[i]) return i;
  return kCharsetWindows;
}

std::string_view CharsetName(int number) {
  if (number < 0 || number >= static_cast<int>(std::size(kCharsetNames))) return kCharsetNames[kCharsetUnknown];
  return kCharsetNames[number];
}

std::string Iso88592ToWindows(std::string_view text) { return MapText(text, kIso88592.forward); }
std::string WindowsToIso88592(std::string_view text) { return MapText(text, kIso88592.inverse); }
std::string Iso88595ToWindows(std::string_view text) { return MapText(text, kIso88595.forward); }
std::string WindowsToIso88595(std::string_view text) { return MapText(text, kIso88595.inverse); }
// In these five readers the number before the last is the first byte to convert. The last is the
// language for writing; 0 and 1 act alike there, because WideCharToAnsi treats only 6 and 12
// specially.
std::string Koi8rToWindows(std::string_view text) { return ReadByTable(text, codepage_data::kKOI8R, 128, 1); }
std::string Cp850ToWindows(std::string_view text) { return ReadByTable(text, codepage_data::kCP850, 0, 1); }
std::string Cp852ToWindows(std::string_view text) { return ReadByTable(text, codepage_data::kCP852, 0, 0); }
std::string Cp855ToWindows(std::string_view text) { return ReadByTable(text, codepage_data::kCP855, 32, 1); }
std::string Cp866ToWindows(std::string_view text) { return ReadByTable(text, kCp866Table, 32, 1); }

std::string Utf8ToWindows(std::string_view text, int language) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (Byte(text[i]) >= 0xC0) {
      // Decodes on a copy of the position. If the sequence is malformed, `i` has not moved, so
      // just this one byte is copied and the scan resumes at the next. Codes beyond U+FFFF are
      // replaced before the cast to char16_t could cut them.
      std::size_t j = i;
      long code = engine_text_detail::DecodeUtf8(text.data(), text.size(), j);
      if (code >= 0) {
        out += code <= 0xFFFF ? WideCharToAnsiText(static_cast<char16_t>(code), language)
                              : std::string(1, UnmappableChar);
        i = j;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// Reading is forced, so the given language decides even on a system outside the NT family.
std::string WindowsToUtf8(std::string_view text, int language) {
  return Utf16ToUtf8(AnsiToWideText(text, language, true));
}

// --- File formats ------------------------------------------------------------

int FileFormatFromExtension(std::string_view fileName) {
  // Searching for separators together with the dot keeps a dot in a folder name from counting: in
  // "a.b/c" the last hit is the slash, and the result is 6.
  std::size_t dot = fileName.find_last_of("./\\");
  if (dot == std::string_view::npos || fileName[dot] != '.') return 6;
  std::string extension = LowerCase1250(fileName.substr(dot + 1));
  // Without this test a name ending in a dot would match the empty extension of the first record
  // and give 1.
  if (extension.empty()) return 6;
  // The first match wins, so "txt" gives 3 and never 4.
  for (const FileFormatRecord& f : FileFormats)
    if (f.extension == extension) return f.number;
  return 6;
}

}  // namespace vrk
