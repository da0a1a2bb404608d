#include "russian_notation.h"

#include "case_mapping.h"
#include "case_styles.h"
#include "char_set.h"
#include "codepage_tables.h"
#include "engine_encoding.h"
#include "engine_text.h"

namespace vrk {

namespace {

constexpr int kRussian = 6;

// Called only when a letter has no Windows-1251 byte; being non-constexpr, it
// turns that into a compile-time error.
inline void letter_has_no_windows_1251_byte() {}

// The Windows-1251 byte of a Cyrillic letter, at compile time.
consteval char Cyr(char16_t c) {
  for (int b = 128; b < 256; ++b)
    if (codepage_data::kCP1251[static_cast<std::size_t>(b)] == c) return static_cast<char>(b);
  letter_has_no_windows_1251_byte();
  return '\0';
}

// Windows-1251 letters: А..Я 0xC0..0xDF, а..я 0xE0..0xFF, Ё 0xA8, ё 0xB8.
bool IsCyrillicCapital(char c) { return (Byte(c) >= 0xC0 && Byte(c) <= 0xDF) || c == Cyr(u'Ё'); }
bool IsCyrillicLetter(char c) { return Byte(c) >= 0xC0 || c == Cyr(u'Ё') || c == Cyr(u'ё'); }
char CyrillicLower(char c) {
  if (c == Cyr(u'Ё')) return Cyr(u'ё');
  return Byte(c) >= 0xC0 && Byte(c) <= 0xDF ? static_cast<char>(Byte(c) + 0x20) : c;
}
char CyrillicUpper(char c) {
  if (c == Cyr(u'ё')) return Cyr(u'Ё');
  return Byte(c) >= 0xE0 ? static_cast<char>(Byte(c) - 0x20) : c;
}

// The output of one letter in the case of its source: a small letter gives the
// small output, a capital its first letter capital, or every letter when the
// whole input is written in capitals.
std::string Cased(std::string_view lower, bool capital, bool allCapitals) {
  if (!capital || lower.empty()) return std::string(lower);
  if (allCapitals) return UpperCase1250(lower);
  std::string out(lower);
  out[0] = UpCaseChar1250(out[0]);
  return out;
}

// The Latin transliteration of the small Cyrillic letters а..я (then ё).
constexpr std::string_view kTranslit[33] = {
    "a"_w,  "b"_w, "v"_w,  "g"_w,  "d"_w, "e"_w, "ž"_w,  "z"_w, "i"_w, "j"_w,  "k"_w,
    "l"_w,  "m"_w, "n"_w,  "o"_w,  "p"_w, "r"_w, "s"_w,  "t"_w, "u"_w, "f"_w,  "ch"_w,
    "c"_w,  "č"_w, "š"_w,  "šč"_w, "''"_w, "y"_w, "'"_w, "é"_w, "ju"_w, "ja"_w, "ë"_w,
};

// Index of a small Cyrillic letter in the 33-letter tables (а..я, then ё); -1 for others.
int LetterIndex(char small) {
  if (small == Cyr(u'ё')) return 32;
  return Byte(small) >= 0xE0 ? Byte(small) - 0xE0 : -1;
}

}  // namespace

std::string CyrillicToLatinTranslit(std::string_view text, bool fromEngine) {
  const bool allCapitals = DetectCaseStyle(text) == 0;
  const std::string cyrillic = fromEngine ? EngineToLanguage(text, kRussian) : std::string(text);
  std::string out;
  out.reserve(cyrillic.size() + cyrillic.size() / 4);
  for (char c : cyrillic) {
    const int index = IsCyrillicLetter(c) ? LetterIndex(CyrillicLower(c)) : -1;
    if (index < 0) {
      out += c;
    } else {
      out += Cased(kTranslit[index], IsCyrillicCapital(c), allCapitals);
    }
  }
  return out;
}

namespace {

// Latin letter groups read as one Cyrillic letter, tried in this order.
struct LatinGroup {
  std::string_view latin;  // small letters
  char cyrillic;           // the small letter's Windows-1251 byte
};
constexpr LatinGroup kLatinGroups[] = {
    {"ch"_w, Cyr(u'х')}, {"šč"_w, Cyr(u'щ')}, {"szcz"_w, Cyr(u'щ')}, {"sz"_w, Cyr(u'ш')}, {"cz"_w, Cyr(u'ч')},
    {"''"_w, Cyr(u'ъ')}, {"ju"_w, Cyr(u'ю')}, {"ja"_w, Cyr(u'я')},   {"je"_w, Cyr(u'е')},
};
constexpr LatinGroup kLatinLetters[] = {
    {"'"_w, Cyr(u'ь')}, {"a"_w, Cyr(u'а')}, {"b"_w, Cyr(u'б')}, {"c"_w, Cyr(u'ц')}, {"d"_w, Cyr(u'д')}, {"e"_w, Cyr(u'е')}, {"f"_w, Cyr(u'ф')},
    {"g"_w, Cyr(u'г')}, {"i"_w, Cyr(u'и')}, {"j"_w, Cyr(u'й')}, {"k"_w, Cyr(u'к')}, {"l"_w, Cyr(u'л')}, {"m"_w, Cyr(u'м')}, {"n"_w, Cyr(u'н')},
    {"o"_w, Cyr(u'о')}, {"p"_w, Cyr(u'п')}, {"r"_w, Cyr(u'р')}, {"s"_w, Cyr(u'с')}, {"t"_w, Cyr(u'т')}, {"u"_w, Cyr(u'у')}, {"v"_w, Cyr(u'в')},
    {"w"_w, Cyr(u'в')}, {"y"_w, Cyr(u'ы')}, {"z"_w, Cyr(u'з')}, {"š"_w, Cyr(u'ш')}, {"ž"_w, Cyr(u'ж')}, {"ż"_w, Cyr(u'ж')}, {"č"_w, Cyr(u'ч')},
    {"é"_w, Cyr(u'э')}, {"ë"_w, Cyr(u'ё')}, {"â"_w, Cyr(u'я')}, {"ű"_w, Cyr(u'ю')},
};

bool MatchesLower(std::string_view text, std::size_t at, std::string_view lower) {
  return text.size() - at >= lower.size() && LowerCase1250(text.substr(at, lower.size())) == lower;
}

}  // namespace

std::string LatinToCyrillic(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const bool capital = LowCaseChar1250(text[i]) != text[i];
    const LatinGroup* match = nullptr;
    for (const LatinGroup& g : kLatinGroups)
      if (MatchesLower(text, i, g.latin)) {
        match = &g;
        break;
      }
    if (match == nullptr)
      for (const LatinGroup& g : kLatinLetters)
        if (MatchesLower(text, i, g.latin)) {
          match = &g;
          break;
        }
    if (match == nullptr) {
      out += text[i++];
      continue;
    }
    out += capital && match->cyrillic != Cyr(u'ъ') ? CyrillicUpper(match->cyrillic) : match->cyrillic;
    i += match->latin.size();
  }
  return out;
}

namespace {

// Polish spelling of the Cyrillic letters that always give the same letters
// (а..я, then ё); empty for the letters that depend on their neighbours.
constexpr std::string_view kPolishPlain[33] = {
    "a"_w, "b"_w, "w"_w, "g"_w, "d"_w, ""_w,  "ż"_w, "z"_w,  "",   "j"_w,  "k"_w,
    "",    "m"_w, "n"_w, "o"_w, "p"_w, "r"_w, "s"_w, "t"_w,  "u"_w, "f"_w, "ch"_w,
    "c"_w, "cz"_w, "sz"_w, "szcz"_w, "", "y"_w, "", "e"_w, "",   "",    "",
};

// The signs ъ and ь stand in the written text as their Windows-1251 bytes
// until the last step removes them; no other written character has those bytes.
bool IsSign(char c) {
  const char small = CyrillicLower(c);
  return small == Cyr(u'ъ') || small == Cyr(u'ь');
}
bool IsSoftSign(char c) { return CyrillicLower(c) == Cyr(u'ь'); }

bool IsCyrillicVowel(char c) {
  static constexpr char kVowels[] = {Cyr(u'а'), Cyr(u'е'), Cyr(u'ё'), Cyr(u'и'), Cyr(u'о'),
                                     Cyr(u'у'), Cyr(u'ы'), Cyr(u'э'), Cyr(u'ю'), Cyr(u'я')};
  const char small = CyrillicLower(c);
  for (char v : kVowels)
    if (small == v) return true;
  return false;
}

// After these written characters е ё ю я are written with "j".
bool IsVowelContext(char c) {
  static const CharSet kContext = CharSet(" 'aeiouyAEIOUYáâäéęëěíóúűüýÁÂÄÉĘËĚÍÓÚŰÜÝ"_w);
  return kContext.Contains(c) || IsSign(c);
}

char LowerLast(std::string_view out, std::size_t back) {
  return out.size() >= back ? LowCaseChar1250(out[out.size() - back]) : '\0';
}

// The last written character, lower-cased, is one of `chars`.
bool AfterOneOf(std::string_view out, std::string_view chars) {
  const char last = LowerLast(out, 1);
  return last != '\0' && chars.find(last) != std::string_view::npos;
}

// The last two written characters, lower-cased, are `pair`.
bool AfterPair(std::string_view out, std::string_view pair) {
  return out.size() >= 2 && LowerLast(out, 2) == pair[0] && LowerLast(out, 1) == pair[1];
}

// Merges the apostrophes of soft consonants (n' s' z' into ń ś ź, but not the
// z of "cz" and "sz"), then removes the signs still standing.
std::string FinishPolishSpelling(std::string_view written) {
  std::string merged;
  merged.reserve(written.size());
  for (char c : written) {
    if (c == '\'' && !merged.empty()) {
      const char before = merged.size() >= 2 ? LowCaseChar1250(merged[merged.size() - 2]) : '\0';
      const bool zOfDigraph = before == 'c' || before == 's';
      char soft = '\0';
      switch (merged.back()) {
        case 'N': soft = "Ń"_w[0]; break;
        case 'n': soft = "ń"_w[0]; break;
        case 'S': soft = "Ś"_w[0]; break;
        case 's': soft = "ś"_w[0]; break;
        case 'Z': soft = zOfDigraph ? '\0' : "Ź"_w[0]; break;
        case 'z': soft = zOfDigraph ? '\0' : "ź"_w[0]; break;
        default: break;
      }
      if (soft != '\0') {
        merged.back() = soft;
        continue;
      }
    }
    merged += c;
  }
  std::string out;
  out.reserve(merged.size());
  for (char c : merged)
    if (!IsSign(c)) out += c;
  return out;
}

}  // namespace

std::string CyrillicToPolishSpelling(std::string_view text, bool fromEngine) {
  const bool allCapitals = DetectCaseStyle(text) == 0;
  const std::string cyr = fromEngine ? EngineToLanguage(text, kRussian) : std::string(text);
  std::string out;
  out.reserve(cyr.size() + cyr.size() / 2);
  for (std::size_t i = 0; i < cyr.size(); ++i) {
    const char c = cyr[i];
    const int index = IsCyrillicLetter(c) ? LetterIndex(CyrillicLower(c)) : -1;
    if (index < 0) {
      out += c;
      continue;
    }
    const bool capital = IsCyrillicCapital(c);
    const char small = CyrillicLower(c);
    const char next = i + 1 < cyr.size() ? cyr[i + 1] : '\0';
    auto write = [&](std::string_view lower) { out += Cased(lower, capital, allCapitals); };
    if (!kPolishPlain[index].empty()) {
      write(kPolishPlain[index]);
    } else if (small == Cyr(u'е') || small == Cyr(u'ё') || small == Cyr(u'ю') || small == Cyr(u'я')) {
      const bool e = small == Cyr(u'е'), yo = small == Cyr(u'ё'), yu = small == Cyr(u'ю');
      const std::string_view vowel = e ? "e" : yo ? "o" : yu ? "u" : "a";
      if (out.empty() || IsVowelContext(out.back())) {
        write("j" + std::string(vowel));
      } else if (e || yo) {
        const bool hard = AfterOneOf(out, "clż"_w) || AfterPair(out, "sz") || AfterPair(out, "cz");
        write(hard ? std::string(vowel) : "i" + std::string(vowel));
      } else {
        write(AfterOneOf(out, "l") ? std::string(vowel) : "i" + std::string(vowel));
      }
    } else if (small == Cyr(u'и')) {
      if (!out.empty() && IsSoftSign(out.back())) {
        out.pop_back();
        write("ji");
      } else if (AfterOneOf(out, "cż"_w) || AfterPair(out, "sz")) {
        write("y");
      } else {
        write("i");
      }
    } else if (small == Cyr(u'л')) {
      const char n = CyrillicLower(next);
      const bool soft = n == Cyr(u'е') || n == Cyr(u'ё') || n == Cyr(u'и') || n == Cyr(u'ь') || n == Cyr(u'ю') ||
                        n == Cyr(u'я');
      write(soft ? "l" : "ł"_w);
    } else if (small == Cyr(u'ь')) {
      const bool apostrophe = !IsCyrillicVowel(next) && !AfterOneOf(out, "lż"_w) &&
                              !AfterPair(out, "sz") && !AfterPair(out, "cz");
      out += apostrophe ? '\'' : c;
    } else {  // ъ
      out += c;
    }
  }
  return FinishPolishSpelling(out);
}

namespace {

// A letter group of Polish spelling and its transcription, tried in this order
// at each position (on the lower-cased text).
struct SpellingRule {
  std::string_view polish;
  std::string_view transcription;
};
constexpr SpellingRule kSpellingRules[] = {
    {"v"_w, "v"_w},     {"w"_w, "v"_w},     {"ch"_w, "h"_w},    {"cz"_w, "č"_w},    {"c"_w, "c"_w},
    {"e"_w, "ě"_w},     {"ie"_w, "e"_w},    {"je"_w, "e"_w},    {"ia"_w, "â"_w},    {"ja"_w, "â"_w},
    {"io"_w, "ë"_w},    {"jo"_w, "ë"_w},    {"iu"_w, "ű"_w},    {"ju"_w, "ű"_w},    {"i"_w, "i"_w},
    {"j"_w, "j"_w},     {"la"_w, "lâ"_w},   {"le"_w, "le"_w},   {"lo"_w, "lë"_w},   {"lu"_w, "lű"_w},
    {"li"_w, "li"_w},   {"l"_w, "l'"_w},    {"o"_w, "o"_w},     {"a"_w, "a"_w},     {"u"_w, "u"_w},
    {"qu"_w, "kv"_w},   {"q"_w, "k"_w},     {"rz"_w, "ž"_w},    {"r"_w, "r"_w},     {"szcz"_w, "ş"_w},
    {"sz"_w, "š"_w},    {"s"_w, "s"_w},     {"ś"_w, "s'"_w},    {"x"_w, "ks"_w},    {"y"_w, "y"_w},
    {"ź"_w, "z'"_w},    {"ł"_w, "l"_w},     {"ż"_w, "ž"_w},     {"ć"_w, "c'"_w},    {"ń"_w, "n'"_w},
};

// The first rule whose group the lower-cased text holds at a position (each
// letter's groups stand before the letter alone).
const SpellingRule* RuleAt(std::string_view lower, std::size_t at) {
  for (const SpellingRule& r : kSpellingRules)
    if (lower.substr(at).starts_with(r.polish)) return &r;
  return nullptr;
}

bool IsPolishUpper(char c) { return LowCaseChar1250(c) != c; }

// First pass: an apostrophe before a "j" after c, s or z; nasal vowels as a
// vowel and the nasal consonant that fits what follows; ó as u.
std::string SpellNasalsAndJ(std::string_view text) {
  const std::string lower = LowerCase1250(text);
  std::string out;
  out.reserve(text.size() + 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char l = lower[i];
    if (l == 'j' && i > 0 && (lower[i - 1] == 'c' || lower[i - 1] == 's' || lower[i - 1] == 'z')) {
      out += '\'';
      out += c;
    } else if (l == "ą"_w[0] || l == "ę"_w[0]) {
      const bool capital = IsPolishUpper(c);
      out += l == "ą"_w[0] ? (capital ? 'O' : 'o') : (capital ? 'E' : 'e');
      const std::string_view rest = std::string_view(lower).substr(i + 1);
      char nasal = '~';
      if (rest.starts_with("dź"_w) || rest.starts_with("dzi") || rest.starts_with("ć"_w) || rest.starts_with("ci")) {
        nasal = "ń"_w[0];
      } else if (rest.starts_with("cz") || rest.starts_with("d") || rest.starts_with("t") ||
                 (rest.starts_with("c") && !rest.starts_with("ch"))) {
        nasal = 'n';
      } else if (rest.starts_with("b") || rest.starts_with("p")) {
        nasal = 'm';
      }
      if (nasal != '~' && i + 1 < text.size() && IsPolishUpper(text[i + 1])) nasal = UpCaseChar1250(nasal);
      out += nasal;
    } else if (l == "ó"_w[0]) {
      out += IsPolishUpper(c) ? 'U' : 'u';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string PolishSpellingToTranscription(std::string_view text) {
  const std::string spelled = SpellNasalsAndJ(text);
  const std::string lower = LowerCase1250(spelled);
  static const CharSet kHushing = CharSet("šžşŠŽŞ"_w);
  std::string out;
  out.reserve(spelled.size() + 4);
  for (std::size_t i = 0; i < spelled.size();) {
    const SpellingRule* rule = RuleAt(lower, i);
    if (rule == nullptr) {
      out += spelled[i++];
      continue;
    }
    std::string_view replacement = rule->transcription;
    if (rule->polish == "y" && !out.empty() && kHushing.Contains(out.back())) replacement = "i";
    out += ApplyCaseStyle(replacement, DetectCaseStyle(Copy(spelled, static_cast<std::int64_t>(i) + 1, 2)), true);
    i += rule->polish.size();
  }
  return out;
}

std::string ConvertRussianNotation(std::string_view text, int language, int from, int to) {
  if (from == to || language != kRussian) return std::string(text);
  std::string cyrillic;
  switch (from) {
    case kNotationCyrillic:
      cyrillic = text;
      break;
    case kNotationLatin2:
    case kNotationLatin3:
    case kNotationLatin4:
      cyrillic = LatinToCyrillic(text);
      break;
    case kNotationEngine:
      cyrillic = EngineToLanguage(text, kRussian);
      break;
    default:  // produced only, or no notation at all
      return std::string(text);
  }
  switch (to) {
    case kNotationCyrillic:
      return cyrillic;
    case kNotationPolishTranscription:
    case kNotationByEar5:
    case kNotationByEar6:
      return CyrillicToPolishSpelling(cyrillic, false);
    case kNotationLatin2:
    case kNotationLatin3:
    case kNotationLatin4:
      return CyrillicToLatinTranslit(cyrillic, false);
    case kNotationEngine:
      return LanguageToEngine(cyrillic, kRussian);
    default:
      return std::string(text);
  }
}

}  // namespace vrk
