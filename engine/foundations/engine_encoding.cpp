/*
 * Converts between display bytes and engine bytes with two 256-entry maps per alphabet, built at
 * compile time. The text functions turn a language into its alphabet where needed and then pass
 * characters through ConvertEngineChar, one byte for one byte, so lengths and positions survive
 * conversion. The two maps of an alphabet need not be inverses: several display letters may share
 * an engine byte, and some engine letters have a display form only. Converting there and back can
 * therefore change text.
 */
#include "engine_encoding.h"

#include <array>
#include <cstddef>
#include <utility>

#include "codepage_tables.h"
#include "engine_text.h"

namespace vrk {

namespace {

// Languages and alphabets are numbered separately: Russian is language 6 but alphabet 9, and the
// two must not be swapped in calls.
constexpr int kRussianAlphabet = 9;
constexpr int kRussianLanguage = 6;

// The Russian transcription, letter by letter in Russian alphabetical order
// (Ъ and Ь have no capital and are written "$" and "'" in both cases).
constexpr std::u16string_view kCyrillicCapitals = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
// Paired with the Cyrillic string by position, so inserting or moving a letter in one string means
// doing the same in the other.
constexpr std::string_view kTranscriptionCapitals = "ABVGDEËŽZIJKLMNOPRSTUFHCČŠŞ$Y'ĚŰÂ"_w;
constexpr std::u16string_view kCyrillicSmall = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
constexpr std::string_view kTranscriptionSmall = "abvgdeëžzijklmnoprstufhcčšş$y'ěűâ"_w;
// Stressed vowels of the transcription and the Cyrillic letters they show as.
constexpr std::u16string_view kCyrillicOfStressed = u"АаЕеИиОоУуЫыЯяЭэЮю";
constexpr std::string_view kStressedVowels = "ÁáÉéÍíÓóÚúÝýÄäĘęÜü"_w;
// The lengths are checked because the strings are walked with one index. The _w strings count
// engine bytes, one per letter. A wrong order within a string isn't caught here.
static_assert(kCyrillicCapitals.size() == 33 && kTranscriptionCapitals.size() == 33);
static_assert(kCyrillicSmall.size() == 33 && kTranscriptionSmall.size() == 33);
static_assert(kCyrillicOfStressed.size() == kStressedVowels.size());

// Display bytes to engine bytes of every alphabet but Russian.
struct BytePair {
  unsigned char display;
  unsigned char engine;
};
// Display 0xC0 becomes engine 0xC1, while display 0xC1 also stays 0xC1. Unless an alphabet
// overrides the entry, both come back as 0xC0.
constexpr BytePair kWesternPairs[] = {{0xC0, 0xC1}, {0xC8, 0xCC}, {0xD2, 0xD5}, {0xD9, 0xDA},
                                      {0xE0, 0xE1}, {0xE8, 0xEC}, {0xF2, 0xF5}, {0xF9, 0xFA}};

// Both maps are indexed by the unsigned byte, which is why callers go through Byte(): a plain char
// may be negative.
struct AlphabetTables {
  std::array<unsigned char, 256> toEngine{};
  std::array<unsigned char, 256> toDisplay{};
};

// A linear search is enough, since it runs only while the constexpr tables are being built.
constexpr unsigned char Cp1251Byte(char16_t cp) {
  for (int b = 0; b < 256; ++b)
    if (codepage_data::kCP1251[static_cast<std::size_t>(b)] == cp) return static_cast<unsigned char>(b);
  return 0;  // every letter used here exists in Windows-1251
}

constexpr AlphabetTables MakeTables(int alphabet) {
  AlphabetTables t;
  // Starting from identity lets bytes that no rule mentions pass through unchanged.
  for (int b = 0; b < 256; ++b) t.toEngine[b] = t.toDisplay[b] = static_cast<unsigned char>(b);
  // Later calls overwrite earlier ones, so the alphabet-specific rules below must follow the
  // Western pairs.
  auto both = [&t](unsigned char display, unsigned char engine) {
    t.toEngine[display] = engine;
    t.toDisplay[engine] = display;
  };
  if (alphabet == kRussianAlphabet) {
    auto letters = [&both](std::u16string_view cyrillic, std::string_view latin) {
      for (std::size_t i = 0; i < cyrillic.size(); ++i) both(Cp1251Byte(cyrillic[i]), Byte(latin[i]));
    };
    letters(kCyrillicCapitals, kTranscriptionCapitals);
    letters(kCyrillicSmall, kTranscriptionSmall);  // after the capitals: "$" and "'" show as ъ and ь
    // Display direction only: a stressed "Á" shows as А, and that letter converts back to the
    // plain "A", so the stress mark doesn't survive a round trip.
    for (std::size_t i = 0; i < kStressedVowels.size(); ++i)
      t.toDisplay[Byte(kStressedVowels[i])] = Cp1251Byte(kCyrillicOfStressed[i]);
    return t;
  }
  for (const auto& p : kWesternPairs) both(p.display, p.engine);
  switch (alphabet) {
    case 2:  // French
      both(0xCF, 0xCD);
      both(0xEF, 0xED);
      break;
    case 5:  // Swedish
      both(0xC5, 0xC3);
      both(0xE5, 0xE3);
      break;
    case 7:  // Italian
      both(0xCC, 0xCD);
      both(0xEC, 0xED);
      break;
    case 13:  // Portuguese: À is held as Ä, and Ě shows as Ê
      // The Western pairs made engine 0xC1 show as 0xC0. Here 0xC0 moves to 0xC4 instead, so 0xC1
      // must show as itself again, or the two letters would look the same on display.
      t.toDisplay[0xC1] = 0xC1;
      t.toDisplay[0xE1] = 0xE1;
      both(0xC0, 0xC4);
      both(0xE0, 0xE4);
      t.toDisplay[0xCC] = 0xCA;
      t.toDisplay[0xEC] = 0xEA;
      break;
    case 16:  // Turkish: Ğ is held as Q; Í shows as İ
      // This claims Q and q in the display map: a Q in engine text shows as Ğ even if it entered
      // as a plain Q.
      both(0xD0, 'Q');
      both(0xF0, 'q');
      t.toDisplay[0xCD] = 0xDD;
      t.toDisplay[0xED] = 0xFD;
      break;
    default:
      break;
  }
  return t;
}

template <std::size_t... I>
constexpr std::array<AlphabetTables, sizeof...(I)> MakeAllTables(std::index_sequence<I...>) {
  // The index of a table in the array is its alphabet number.
  return {MakeTables(static_cast<int>(I))...};
}

constexpr auto kTables = MakeAllTables(std::make_index_sequence<kAlphabetCount>{});

// Languages whose display code page differs from the engine encoding.
constexpr bool IsConvertedLanguage(int language) {
  // These are the languages whose alphabets (2, 7, 9, 5, 13 and 16) have rules of their own in
  // MakeTables, so a new case there usually needs its language added here.
  return language == 2 || language == 4 || language == 6 || language == 8 || language == 9 || language == 12;
}

std::string ConvertText(std::string_view text, bool toEngine, int alphabet) {
  std::string out(text);
  for (char& c : out) c = ConvertEngineChar(c, toEngine, alphabet);
  return out;
}

}  // namespace

// AlphabetToLanguage undoes this for languages 0 to 12. The 0 for an unknown language is itself a
// valid alphabet.
int LanguageToAlphabet(int language) {
  static constexpr int kAlphabetOfLanguage[] = {4, 1, 2, 3, 7, 6, 9, 10, 5, 13, 14, 15, 16};
  return InRange(language, 0, 12) ? kAlphabetOfLanguage[language] : 0;
}

// A result of 0 is ambiguous: it is the language of alphabet 4 as well as the answer for alphabets
// without one.
int AlphabetToLanguage(int alphabet) {
  static constexpr int kLanguageOfAlphabet[] = {0, 1, 2, 3, 0, 8, 5, 4, 4, 6, 7, 0, 0, 9, 10, 11, 12};
  return InRange(alphabet, 0, kAlphabetCount - 1) ? kLanguageOfAlphabet[alphabet] : 0;
}

char ConvertEngineChar(char c, bool toEngine, int alphabet) {
  // Alphabet 0 isn't a neutral choice: its table still applies the Western pairs.
  if (!InRange(alphabet, 0, kAlphabetCount - 1)) alphabet = 0;
  const auto& t = kTables[static_cast<std::size_t>(alphabet)];
  return static_cast<char>(toEngine ? t.toEngine[Byte(c)] : t.toDisplay[Byte(c)]);
}

std::string TextToEngineByAlphabet(std::string_view text, int alphabet) { return ConvertText(text, true, alphabet); }

// Unlike LanguageToEngine, this converts for every language, so even English text has 0xC0 turned
// into 0xC1.
std::string TextToEngine(std::string_view text, int language) {
  return ConvertText(text, true, LanguageToAlphabet(language));
}

std::string LanguageToEngine(std::string_view text, int language) {
  if (!IsConvertedLanguage(language)) return std::string(text);
  return ConvertText(text, true, LanguageToAlphabet(language));
}

std::string EngineToLanguage(std::string_view text, int language) {
  if (!IsConvertedLanguage(language)) return std::string(text);
  return ConvertText(text, false, LanguageToAlphabet(language));
}

std::string RussianToEngine(std::string_view text, int language) {
  if (language != kRussianLanguage) return std::string(text);
  return ConvertText(text, true, kRussianAlphabet);
}

std::string EngineToRussian(std::string_view text, int language) {
  if (language != kRussianLanguage) return std::string(text);
  return ConvertText(text, false, kRussianAlphabet);
}

std::string EngineLineToLanguage(std::string_view line, int alphabet, int part, const CharSet& stopSet,
                                 const CharSet& startSet) {
  std::string out(line);
  auto convert = [&out, alphabet](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) out[k] = ConvertEngineChar(out[k], false, alphabet);
  };
  // The position stays valid during conversion because bytes are replaced in place. Without an
  // underscore, part 1 converts nothing and part 2 the whole line. In "abc_def" part 1 covers 0 to
  // 2 and part 2 covers 4 to 6.
  const std::size_t underscore = out.find('_');
  switch (part) {
    case 1:
      if (underscore != std::string::npos) convert(0, underscore);
      break;
    case 2:
      convert(underscore == std::string::npos ? 0 : underscore + 1, out.size());
      break;
    case 4:
      for (std::size_t k = 0; k < out.size();) {
        if (!startSet.Contains(out[k])) {
          ++k;
          continue;
        }
        // The starting character is converted without being tested against stopSet, so each
        // stretch moves forward by at least one. The stop character is left alone and examined
        // next, so it can open a new stretch if startSet holds it. Both sets are compared with
        // bytes not yet converted.
        std::size_t end = k + 1;
        while (end < out.size() && !stopSet.Contains(out[end])) ++end;
        convert(k, end);
        k = end;
      }
      break;
    default:
      convert(0, out.size());
      break;
  }
  return out;
}

char AccentVowel(char c, bool diaeresis, bool grave, bool stressMode) {
  if (stressMode) {
    // The two strings are paired by position. A vowel that already carries stress isn't in kPlain
    // and comes back unchanged.
    static constexpr std::string_view kPlain = "AEIOUYaeiouyÂĚŰâěű"_w;
    static constexpr std::string_view kStressed = "ÁÉÍÓÚÝáéíóúýÄĘÜäęü"_w;
    const auto k = kPlain.find(c);
    return k == std::string_view::npos ? c : kStressed[k];
  }
  static constexpr std::string_view kVowels = "aeiou";
  static constexpr unsigned char kDiaeresis[] = {0xE4, 0xEB, 0xEF, 0xF6, 0xFC};
  static constexpr unsigned char kGrave[] = {0xE0, 0xE8, 0xEC, 0xF2, 0xF9};
  static constexpr unsigned char kAcute[] = {0xE1, 0xE9, 0xED, 0xF3, 0xFA};
  const auto k = kVowels.find(c);
  if (k == std::string_view::npos) return c;
  // Diaeresis wins over grave, and acute is used when neither is set: "e" gives 0xEB, 0xE8 or
  // 0xE9. Capitals aren't in kVowels and stay as they are.
  return static_cast<char>(diaeresis ? kDiaeresis[k] : grave ? kGrave[k] : kAcute[k]);
}

}  // namespace vrk
