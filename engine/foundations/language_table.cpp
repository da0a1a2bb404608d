/*
 * Builds at compile time one record for each language 0..12, with its codes and its byte sets for
 * letters, case, vowels, consonants and word punctuation, and answers look-ups from these records.
 * Short textual descriptions become CharSet values through Described, and Record combines them by
 * alphabet and vowel group. LangConst checks the language number and gives an empty record for an
 * unknown one; the look-ups of sets and codes by number go through it. Syllables are counted with
 * vowel sets of their own. The other functions handle tokens, byte-set texts, the program's
 * folder, lists and bits, and change no shared state.
 */
#include "language_table.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "case_mapping.h"
#include "engine_text.h"
#include "text_scanning.h"

namespace vrk {

namespace {

// Reads a compact set description at compile time: blank-separated items,
// each a single character, two hex digits, or a range of either joined by
// '-' ("A-Z 8A BF-D6"). A malformed item stops compilation.
consteval int DescribedByte(std::string_view item) {
  // One character stands for itself, even a digit: "8" is the character 8, while byte 8 has to be
  // written "08".
  if (item.size() == 1) return static_cast<unsigned char>(item[0]);
  if (item.size() != 2) throw "a set item is one character or two hex digits";
  // Hex digits must be capitals; "bf" does not compile.
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw "not a hex digit";
  };
  return hex(item[0]) * 16 + hex(item[1]);
}

consteval CharSet Described(std::string_view description) {
  CharSet set;
  std::size_t i = 0;
  while (i < description.size()) {
    if (description[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t j = description.find(' ', i);
    if (j == std::string_view::npos) j = description.size();
    std::string_view item = description.substr(i, j - i);
    // The search starts at the second character, so an item that is just "-" means the hyphen
    // itself. In "BF-D6" the dash is found at 2 and the range runs from 191 to 214.
    std::size_t dash = item.find('-', 1);
    if (dash == std::string_view::npos) {
      set.Add(static_cast<unsigned char>(DescribedByte(item)));
    } else {
      int lo = DescribedByte(item.substr(0, dash));
      int hi = DescribedByte(item.substr(dash + 1));
      if (hi < lo) throw "reversed range";
      set.AddRange(static_cast<unsigned char>(lo), static_cast<unsigned char>(hi));
    }
    i = j;
  }
  return set;
}

// Letters, upper case and lower case: one description shared by every
// language but Spanish and Russian, and one each for those two.
constexpr std::string_view kLettersCommon =
    "A-Z a-z 8A 8C 8E 8F 9A 9C 9E 9F A3 A5 AA AF B3 B9 BA BF-D6 D8-F6 F8-FF";
constexpr std::string_view kLettersSpanish = "A-Z a-z 8A 8E 9A 9E A3 AA BA C0-D6 D8-F6 F8-FF";
// Bytes 24 and 27 are "$" and the apostrophe, which are letters in the Latin transcription of
// Russian. Q, W and X are left out because the transcription does not use them.
constexpr std::string_view kLettersRussian =
    "24 27 A-P R-V Y Z a-p r-v y z 8A 8C 8E 9A 9C 9E AA BA C1 C2 C4 C8-CD D3 DA-DD E1 E2 E4 E8-ED F3 FA-FD";
// Upper and lower case do not split the letters cleanly in the common and Spanish sets: DF is in
// both, and FF is a letter but in neither. Don't take "not upper" to mean "lower".
constexpr std::string_view kUpperCommon = "A-Z 8A 8C 8E 8F A3 A5 AA AF C0-D6 D8-DF";
constexpr std::string_view kUpperSpanish = "A-Z 8A 8E A3 AA C0-D6 D8-DF";
constexpr std::string_view kUpperRussian = "A-P R-V Y Z 8A 8C 8E AA C1 C2 C4 C8-CD D3 DA-DD";
constexpr std::string_view kLowerCommon = "a-z 9A 9C 9E 9F B3 B9 BA BF DF-F6 F8-FE";
constexpr std::string_view kLowerSpanish = "a-z 9A 9E BA DF-F6 F8-FE";
constexpr std::string_view kLowerRussian = "24 27 a-p r-v y z 9A 9C 9E BA E1 E2 E4 E8-ED F3 FA-FD";

// Vowels: the plain vowels plus one of four groups of accented ones.
constexpr CharSet kPlainVowels = Described("A E I O U Y a e i o u y");
// The central and western groups differ because a byte means different letters in the two code
// pages: C8 is Č in Windows-1250 but È in Windows-1252, so it is a consonant here and a vowel in
// the western group.
constexpr CharSet kVowelsCentral =
    kPlainVowels | Described("A5 B9 C1-C4 C9-CE D3-D6 D9-DD E1-E4 E9-EE F3-F6 F9-FD");
constexpr CharSet kVowelsWestern =
    kPlainVowels | Described("A5 B9 C0-C5 C8-CF D2-D6 D9-DD E0-E5 E8-EF F2-F6 F9-FD");
// This group is narrow and is paired with the shared consonants, so an accented byte such as E0
// counts as neither vowel nor consonant in German.
constexpr CharSet kVowelsGerman = kPlainVowels | Described("C4 C9 D6 DC E4 E9 F6 FC");
constexpr CharSet kVowelsRussian = kPlainVowels | Described("C1 C2 C4 C9-CD D3 DA-DD E1 E2 E4 E9-ED F3 FA-FD");

// Consonants: the plain consonants plus the accented ones of a group.
constexpr CharSet kPlainConsonants = Described("B-D F-H J-N P-T V-X Z b-d f-h j-n p-t v-x z");
constexpr CharSet kConsonantsCentral =
    kPlainConsonants |
    Described("8A 8C 8E 8F 9A 9C 9E 9F A3 AA AF B3 BA BF C0 C5-C8 CF-D2 D8 DE-E0 E5-E8 EF-F2 F8 FE FF");
constexpr CharSet kConsonantsOther =
    kPlainConsonants |
    Described("8A 8E 8F 9A 9E 9F A3 AA AF B3 BA BF C6 C7 D0 D1 D8 DE DF E6 E7 F0 F1 F8 FE FF");
// The letters "$" and the apostrophe are in neither the Russian vowels nor these consonants, so a
// letter need not belong to one of the two.
constexpr CharSet kConsonantsRussian =
    Described("B-D F-H J-N P R-T V Z b-d f-h j-n p r-t v z 8A 8C 8E 9A 9C 9E AA BA C8 E8");

constexpr CharSet kAccentedPolish = Described("8C 8F 9C 9F A3 A5 AF B3 B9 BF C6 CA D1 E6 EA F1");
constexpr CharSet kAccentedFrench = Described("C0 C8 CF D9 E0 E8 EF F9");
constexpr CharSet kWordPunct = Described(".");
constexpr CharSet kWordPunctEnglish = Described(". '");

enum class Alphabet { kCommon, kSpanish, kRussian };
enum class VowelGroup { kCentral, kWestern, kGerman, kRussian };

// The vowel group also selects the consonants, which keeps the two sets matched to the same
// reading of the bytes. The alphabet is chosen separately: Spanish has its own letters but western
// vowels.
constexpr TLangConst Record(std::string_view name, std::string_view code, std::string_view code3,
                            Alphabet alphabet, VowelGroup vowels, CharSet accented, CharSet punct) {
  TLangConst r{name, code, code3, {}};
  switch (alphabet) {
    case Alphabet::kCommon:
      r.Sets[kSetLetters] = Described(kLettersCommon);
      r.Sets[kSetUpper] = Described(kUpperCommon);
      r.Sets[kSetLower] = Described(kLowerCommon);
      break;
    case Alphabet::kSpanish:
      r.Sets[kSetLetters] = Described(kLettersSpanish);
      r.Sets[kSetUpper] = Described(kUpperSpanish);
      r.Sets[kSetLower] = Described(kLowerSpanish);
      break;
    case Alphabet::kRussian:
      r.Sets[kSetLetters] = Described(kLettersRussian);
      r.Sets[kSetUpper] = Described(kUpperRussian);
      r.Sets[kSetLower] = Described(kLowerRussian);
      break;
  }
  switch (vowels) {
    case VowelGroup::kCentral:
      r.Sets[kSetVowels] = kVowelsCentral;
      r.Sets[kSetConsonants] = kConsonantsCentral;
      break;
    case VowelGroup::kWestern:
      r.Sets[kSetVowels] = kVowelsWestern;
      r.Sets[kSetConsonants] = kConsonantsOther;
      break;
    case VowelGroup::kGerman:
      r.Sets[kSetVowels] = kVowelsGerman;
      r.Sets[kSetConsonants] = kConsonantsOther;
      break;
    case VowelGroup::kRussian:
      r.Sets[kSetVowels] = kVowelsRussian;
      r.Sets[kSetConsonants] = kConsonantsRussian;
      break;
  }
  r.Sets[kSetAccented] = accented;
  r.Sets[kSetWordPunct] = punct;
  return r;
}

using A = Alphabet;
using V = VowelGroup;

// A record's position is its language number, so the order here must match kSyllableVowels and the
// language constants. Codes are compared exactly by LanguageFromCode and have to be in lower case.
constexpr std::array<TLangConst, kLanguageCount> MakeLangConsts() {
  return {{
      Record("polski"_w, "pl", "pol", A::kCommon, V::kCentral, kAccentedPolish, kWordPunct),
      Record("english"_w, "en", "eng", A::kCommon, V::kWestern, {}, kWordPunctEnglish),
      Record("français"_w, "fr", "fra", A::kCommon, V::kWestern, kAccentedFrench, kWordPunct),
      Record("deutsch"_w, "de", "deu", A::kCommon, V::kGerman, {}, kWordPunct),
      Record("italiano"_w, "it", "ita", A::kCommon, V::kWestern, {}, kWordPunct),
      Record("espańol"_w, "es", "esp", A::kSpanish, V::kWestern, {}, kWordPunct),
      Record("russkij"_w, "ru", "rus", A::kRussian, V::kRussian, {}, kWordPunct),
      Record("", "hu", "hun", A::kCommon, V::kCentral, {}, kWordPunct),
      Record("", "sv", "sve", A::kCommon, V::kWestern, {}, kWordPunct),
      Record("", "po", "por", A::kCommon, V::kWestern, {}, kWordPunct),
      Record("", "cz", "cze", A::kCommon, V::kCentral, {}, kWordPunct),
      Record("", "da", "dan", A::kCommon, V::kWestern, {}, kWordPunct),
      Record("", "tu", "tur", A::kCommon, V::kWestern, {}, kWordPunct),
  }};
}

constexpr TLangConst kUnknownLanguage{};

// The vowels that count syllables, per language (Danish has none).
constexpr std::array<CharSet, kLanguageCount> kSyllableVowels = {
    Described("A E I O U Y a e i o u y A5 B9 CA D3 EA F3"),
    Described("A E I O U Y a e i o u y C9 E9"),
    Described("A E I O U a e i o u C0 C2 C8 C9 CA CB CE CF D4 D9 DB E0 E2 E8 E9 EA EB EE EF F4 F9 FB"),
    Described("A E I O U Y a e i o u y C4 D6 DC E4 F6 FC"),
    Described("A E I O U Y a e i o u y C0 C8 C9 CC D2 D3 D9 E0 E8 E9 EC F2 F3 F9"),
    Described("A E I O U Y a e i o u y C1 C9 CD D3 DA DC E1 E9 ED F3 FA FC"),
    Described("A E I O U Y a e i o u y C1 C2 C4 C9 CA CB CC CD D3 DA DB DC DD E1 E2 E4 E9 EA EB EC ED F3 FA FB FC FD"),
    Described("A E I O U a e i o u C1 C9 CD D3 D5 D6 DA DB DC E1 E9 ED F3 F5 F6 FA FB FC"),
    Described("A E I O U Y a e i o u y C3 C4 C5 C9 D6 E3 E4 E5 E9 F6"),
    Described("A E I O U Y a e i o u y C0 C1 C2 C3 C4 C9 CA CC CD D3 D4 D5 DA DC E0 E1 E2 E3 E4 E9 EA EC ED F3 F4 F5 FA FC"),
    Described("A E I O U a e i o u C1 C9 CC CD D3 D9 DA DD E1 E9 EC ED F3 F9 FA FD"),
    CharSet{},
    Described("A E I O U Y a e i o u y C2 CD CE DB DD E2 ED EE FB FD"),
};

// A decimal integer with an optional sign, or -1 when the text is not one.
int ReadInteger(std::string_view s) {
  // Since -1 marks a failure, a text "-1" cannot be told from an invalid one; ParseByteSet accepts
  // only 0..255, so it rejects both alike.
  if (s.empty()) return -1;
  std::size_t i = 0;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    i = 1;
  }
  if (i == s.size()) return -1;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
    // Checking after each digit keeps the value within int and stops long digit strings early:
    // 1000000000 is accepted, 1000000001 gives -1.
    if (v > 1'000'000'000) return -1;
  }
  return static_cast<int>(negative ? -v : v);
}

}  // namespace

// constinit guarantees that the table is ready before any code runs, so initialisers of other
// static objects may read it in any order.
constinit const std::array<TLangConst, kLanguageCount> LangConsts = MakeLangConsts();

// Either way the reference is to static data and stays valid for the whole run.
const TLangConst& LangConst(int language) {
  return InRange(language, 0, kLanguageCount - 1) ? LangConsts[static_cast<std::size_t>(language)]
                                                   : kUnknownLanguage;
}

const CharSet& LangSetOf(int language, LangSet set) { return LangConst(language).Sets[set]; }

// A code that matches no record gives Polish, and so does an empty one; callers cannot tell that
// from a real "pl". The match is with the table's own codes, so Czech is found by "cz" but not by
// "cs".
int LanguageFromCode(std::string_view code) {
  const std::string lower = LowerCase1250(code);
  for (int l = 0; l < kLanguageCount; ++l)
    if (LangConsts[static_cast<std::size_t>(l)].Code == lower) return l;
  return kLangPolish;
}

// An unknown language gives an empty code, which LanguageFromCode would turn into Polish.
std::string LanguageCode(int language) { return std::string(LangConst(language).Code); }

int InterfaceTextColumn(int language) { return InRange(language, 1, 6) ? language : 0; }

// Names exist for languages 0..7 only; later languages give an empty text, as `suppress` does.
std::string LanguageAdjectivePl(int language, bool suppress) {
  static constexpr std::array<std::string_view, 8> kAdjectives = {
      "polski"_w, "angielski"_w, "francuski"_w, "niemiecki"_w,
      "włoski"_w, "hiszpański"_w, "rosyjski"_w, "węgierski"_w,
  };
  if (suppress || !InRange(language, 0, 7)) return {};
  return std::string(kAdjectives[static_cast<std::size_t>(language)]);
}

std::string AddSpanishInvertedMark(std::string_view sentence, char closingMark, int language) {
  std::string r(sentence);
  if (language != kLangSpanish) return r;
  char mark;
  if (closingMark == '!') {
    mark = "¡"_w[0];
  } else if (closingMark == '?') {
    mark = "¿"_w[0];
  } else {
    return r;
  }
  // The mark is not doubled when the sentence already begins with it. An empty sentence becomes
  // the mark alone.
  if (r.empty() || r[0] != mark) r.insert(r.begin(), mark);
  return r;
}

// A token is counted at its first character, where a delimiter or the start of the text precedes
// it. Runs of delimiters and those at either end add nothing: ",a,,b," split at commas has 2
// tokens.
int CountTokens(std::string_view text, const CharSet& delimiters) {
  int n = 0;
  bool inToken = false;
  for (char c : text) {
    bool delimiter = delimiters.Contains(c);
    if (!delimiter && !inToken) ++n;
    inToken = !delimiter;
  }
  return n;
}

bool HasTokenCount(std::string_view text, int n, const CharSet& delimiters) {
  return CountTokens(text, delimiters) == n;
}

int CountSetChars(std::string_view text, const CharSet& set) {
  int n = 0;
  for (char c : text) n += set.Contains(c) ? 1 : 0;
  return n;
}

// Counts groups of vowels rather than single vowels, except in Russian, where each vowel is a
// syllable. Danish has an empty vowel set and so gives 0, as does an unknown language.
int CountSyllables(std::string_view word, int language) {
  if (!InRange(language, 0, kLanguageCount - 1)) return 0;
  const CharSet& vowels = kSyllableVowels[static_cast<std::size_t>(language)];
  if (language == kLangRussian) return CountSetChars(word, vowels);
  // The lower-case copy lets the French groups match capitals too. One index runs through both
  // texts, so the copy must stay byte for byte in step with the word.
  const std::string lower = language == kLangFrench ? LowerCase1250(word) : std::string();
  int count = 0;
  std::size_t i = 0;
  while (i < word.size()) {
    if (!vowels.Contains(word[i])) {
      ++i;
      continue;
    }
    ++count;
    // French joins only the listed groups: "coeur" has 1 and "maison" 2, but in "jour" the o and u
    // count separately, giving 2. In the other languages a whole run of vowels is one syllable, so
    // German "Haus" has 1.
    if (language == kLangFrench) {
      std::string_view at = std::string_view(lower).substr(i);
      if (at.starts_with("oeu")) {
        i += 3;
      } else if (at.starts_with("au") || at.starts_with("ai") || at.starts_with("eu") || at.starts_with("ei")) {
        i += 2;
      } else {
        i += 1;
      }
    } else {
      while (i < word.size() && vowels.Contains(word[i])) ++i;
    }
  }
  return count;
}

std::string GetProgramFileName() {
  // The running executable; a host that loads us as a library is not a case
  // on this system.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string ProgramDir() {
  std::string file = GetProgramFileName();
  auto slash = file.rfind('/');
  if (slash == std::string::npos) return {};
  // For a program directly under the root, cutting before the slash would leave nothing, so "/" is
  // returned; "/opt/app/prog" gives "/opt/app".
  return slash == 0 ? std::string("/") : file.substr(0, slash);
}

std::string ProgramFolder() {
  std::string dir = ProgramDir();
  // An unknown folder stays empty; adding the slash would turn it into the root.
  if (dir.empty() || dir.back() == '/') return dir;
  return dir + '/';
}

// There is no Windows here. Callers compare this with the versions of old
// systems to pick a legacy path; 6 makes them take the modern branch.
int WindowsMajorVersion() { return 6; }

// Reads decimal byte values and ranges such as "48..57, 65", which gives 48 to 57 and 65. Items
// that are no number in 0..255 are skipped without an error. Positions are 1-based.
CharSet ParseByteSet(std::string_view text) {
  // A blank is not a separator: "10 - 20" is a range because items are trimmed, but "10 20" is one
  // invalid item. The hyphen is one, so a minus sign never reaches ReadInteger and "-5" adds 5.
  static constexpr CharSet kSeparators = Described(", - . ;");
  CharSet set;
  const int n = Len(text);
  // The item that starts at `pos`, trimmed and read; pos moves behind it.
  auto readItem = [&](int& pos) {
    int start = pos;
    FindSetChar(text, pos, kSeparators, false);
    return ReadInteger(Trim(Copy(text, start, pos - start)));
  };
  int pos = 1;
  while (pos <= n) {
    int value = readItem(pos);
    if (InRange(value, 0, 255)) {
      bool range = false;
      // A range sign has to follow the number directly, before separators are skipped below;
      // otherwise its dots or hyphen would be lost as plain separators.
      if (MatchesAt("..", text, pos, true)) {
        pos += 2;
        range = true;
      } else if (CharAt(text, pos) == '-') {
        pos += 1;
        range = true;
      }
      if (range) {
        int upper = readItem(pos);
        // A reversed or unreadable upper end drops the whole range, lower value included: "10-5"
        // adds nothing.
        if (InRange(upper, value, 255))
          set.AddRange(static_cast<unsigned char>(value), static_cast<unsigned char>(upper));
      } else {
        set.Add(static_cast<unsigned char>(value));
      }
    }
    SkipSetChars(text, pos, kSeparators, false);
  }
  return set;
}

// Keeps the first of equal lines and the order of the rest; lines are equal only when all their
// bytes are. Returns the number removed.
int DeleteDuplicateLines(std::vector<std::string>& lines) {
  if (lines.size() < 2) return 0;
  std::unordered_set<std::string> seen;
  std::vector<std::string> kept;
  kept.reserve(lines.size());
  for (auto& line : lines)
    if (seen.insert(line).second) kept.push_back(std::move(line));
  // Moving the strings out leaves the vector's size unchanged, so the difference is right here,
  // but it has to be taken before `lines` is replaced.
  const int deleted = static_cast<int>(lines.size() - kept.size());
  lines = std::move(kept);
  return deleted;
}

int StepIf(int value, bool step, bool backward) {
  if (!step) return value;
  return backward ? value - 1 : value + 1;
}

// Keeps bits first..last, both included, in their places without shifting them down: for 2 and 4
// the mask is 7 << 2 = 28, so 0xFF gives 0x1C. Bounds beyond 0..31 are clamped, and an empty range
// gives 0.
std::uint32_t MaskBits(std::uint32_t value, int first, int last) {
  if (first < 0) first = 0;
  if (last > 31) last = 31;
  if (last < first) return 0;
  // The full range is a case of its own because shifting a 32-bit value by 32 is undefined.
  std::uint32_t mask = (last - first == 31) ? ~std::uint32_t{0}
                                            : ((std::uint32_t{1} << (last - first + 1)) - 1) << first;
  return value & mask;
}

}  // namespace vrk
