/*
 * Builds upper- and lower-case tables for Windows-1250 bytes at compile time and maps texts byte
 * by byte through them. Accent folding has its own rules: Russian text goes through a table of
 * stress letters, which also serves the separation of stress signs, while the other languages
 * share one switch whose results depend on the language, the flags and sometimes the case of a
 * neighbour. The functions keep no state between calls.
 */
#include "case_mapping.h"

#include <array>
#include <utility>

#include "engine_text.h"
#include "language_table.h"
#include "text_scanning.h"

namespace vrk {

namespace {

struct CaseTables {
  std::array<unsigned char, 256> up{};
  std::array<unsigned char, 256> low{};
};

// Starts from the identity, so a byte without a pair maps to itself in both tables, and each pair
// then overwrites one entry per table. up['a'] becomes 'A' while up['A'] stays 'A', which the case
// tests rely on when they compare a character with its own mapping.
constexpr CaseTables MakeCaseTables() {
  CaseTables t;
  for (int b = 0; b < 256; ++b) t.up[b] = t.low[b] = static_cast<unsigned char>(b);
  auto pair = [&t](int capital, int small) {
    t.up[small] = static_cast<unsigned char>(capital);
    t.low[capital] = static_cast<unsigned char>(small);
  };
  for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
  pair(0x8A, 0x9A);  // Š š
  pair(0x8C, 0x9C);  // Ś ś
  pair(0x8D, 0x9D);  // Ť ť
  pair(0x8E, 0x9E);  // Ž ž
  pair(0x8F, 0x9F);  // Ź ź
  pair(0xA3, 0xB3);  // Ł ł
  pair(0xA5, 0xB9);  // Ą ą
  pair(0xAA, 0xBA);  // Ş ş
  pair(0xAF, 0xBF);  // Ż ż
  // Capitals from 0xC0 to 0xDE sit 0x20 below their small letters. Stopping at 0xDE leaves ß
  // (0xDF) and ˙ (0xFF) mapped to themselves; one step further would pair those two.
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) pair(c, c + 0x20);  // × (0xD7) and ÷ (0xF7) have no partner
  return t;
}

constexpr CaseTables kCase = MakeCaseTables();

}  // namespace

char UpCaseChar1250(char c) { return static_cast<char>(kCase.up[Byte(c)]); }
char LowCaseChar1250(char c) { return static_cast<char>(kCase.low[Byte(c)]); }

std::string UpperCase1250(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpCaseChar1250(c);
  return r;
}

std::string LowerCase1250(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LowCaseChar1250(c);
  return r;
}

bool IsUpperCaseChar1250(char c) { return UpCaseChar1250(c) == c; }
bool IsLowerCaseChar1250(char c) { return LowCaseChar1250(c) == c; }

namespace {

bool UnchangedByUpCase(char c) { return UpCaseChar1250(c) == c; }

// The stress letters of the Russian transcription and their plain letters.
constexpr std::pair<unsigned char, unsigned char> kRussianStress[] = {
    {0xC1, 'A'}, {0xC4, 0xC2}, {0xC9, 'E'}, {0xCA, 0xCC}, {0xCD, 'I'}, {0xD3, 'O'},
    {0xDA, 'U'}, {0xDC, 0xDB}, {0xDD, 'Y'}, {0xE1, 'a'}, {0xE4, 0xE2}, {0xE9, 'e'},
    {0xEA, 0xEC}, {0xED, 'i'}, {0xF3, 'o'}, {0xFA, 'u'}, {0xFC, 0xFB}, {0xFD, 'y'},
};

// The plain letter of a Russian stress letter, or -1.
int RussianPlain(char c) {
  for (auto [stressed, plain] : kRussianStress)
    if (Byte(c) == stressed) return plain;
  // The int result keeps this value apart from every byte 0..255; squeezed into a char, -1 would
  // coincide with 0xFF.
  return -1;
}

// Replaces one byte by one byte, so the length and all positions stay the same.
std::string FoldRussian(std::string_view text, bool foldYo) {
  std::string out(text);
  for (char& c : out) {
    if (int plain = RussianPlain(c); plain >= 0) {
      c = static_cast<char>(plain);
    } else if (foldYo && Byte(c) == 0xCB) {
      c = 'E';
    } else if (foldYo && Byte(c) == 0xEB) {
      c = 'e';
    }
  }
  return out;
}

}  // namespace

// Walks the text once and appends the character itself, its plain letter or a two-letter spelling.
// Russian is handled first because its transcription gives the same bytes other plain letters:
// 0xC4 becomes 0xC2 there, but "AE", "Ae" or "A" in the switch.
std::string FoldAccents(std::string_view text, int language, bool foldYo, bool foldPolish, bool foldCzech) {
  if (language == kLangRussian) return FoldRussian(text, foldYo);
  const bool polishFold = language == kLangPolish && foldPolish;
  // Not the opposite of polishFold, since both are false for any other language. In the switch Ą
  // therefore folds except in Polish text with the flag off, while Ł folds only in Polish text
  // with the flag on.
  const bool polishKeep = language == kLangPolish && !foldPolish;
  const bool czech = language == kLangCzech;
  const bool czechFold = czech && foldCzech;
  const bool german = language == kLangGerman;
  const bool french = language == kLangFrench;
  const bool spanish = language == kLangSpanish;

  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Whether the neighbour exists and is no small letter: a capital pair.
    const bool prevCapital = i > 0 && UnchangedByUpCase(text[i - 1]);
    // Digits, blanks and signs count as capitals here. German "ÄRA" gives "AERA", "Äpfel" gives
    // "Aepfel", and a lone "Ä" has no neighbour and gives "Ae".
    const bool nextCapital = i + 1 < text.size() && UnchangedByUpCase(text[i + 1]);
    // Writes `plain` when `fold` holds, else keeps the character.
    auto one = [&](char plain, bool fold) { out += fold ? plain : c; };
    switch (Byte(c)) {
      case 0x8A: one('S', czechFold); break;
      case 0x9A: one('s', czechFold); break;
      case 0x8C:
        if (french) {
          out += prevCapital ? "OE" : "Oe";
        } else {
          one('S', polishFold);
        }
        break;
      case 0x9C:
        if (french) {
          out += "oe";
        } else {
          one('s', polishFold);
        }
        break;
      case 0x8D: one('T', czech); break;
      case 0x9D: one('t', czech); break;
      case 0x8E: one('Z', czechFold); break;
      case 0x9E: one('z', czechFold); break;
      case 0x8F: case 0xAF: one('Z', polishFold); break;
      case 0x9F: case 0xBF: one('z', polishFold); break;
      case 0xA3: one('L', polishFold); break;
      case 0xB3: one('l', polishFold); break;
      case 0xA5: one('A', !polishKeep); break;
      case 0xB9: one('a', !polishKeep); break;
      case 0xC6: one('C', !polishKeep); break;
      case 0xE6: one('c', !polishKeep); break;
      case 0xCA: one('E', !polishKeep); break;
      case 0xEA: one('e', !polishKeep); break;
      case 0xD3: one('O', !polishKeep); break;
      case 0xF3: one('o', !polishKeep); break;
      case 0xD1: one('N', spanish || polishFold); break;
      case 0xF1: one('n', spanish || polishFold); break;
      case 0xC0: case 0xC1: case 0xC2: out += 'A'; break;
      case 0xE0: case 0xE1: case 0xE2: out += 'a'; break;
      case 0xC4:
        if (german) {
          out += nextCapital ? "AE" : "Ae";
        } else {
          out += 'A';
        }
        break;
      case 0xE4: out += german ? "ae" : "a"; break;
      case 0xC7: out += 'C'; break;
      case 0xE7: out += 'c'; break;
      // The byte is Č in Windows-1250 but È in Windows-1252, and the language picks the reading;
      // 0xCC, 0xCF and 0xD2 below split the same way. Č obeys foldCzech, whereas Ě, Ď and Ň fold
      // in Czech text whatever the flag.
      case 0xC8: out += czech ? (foldCzech ? 'C' : c) : 'E'; break;
      case 0xE8: out += czech ? (foldCzech ? 'c' : c) : 'e'; break;
      case 0xC9: case 0xCB: out += 'E'; break;
      case 0xE9: case 0xEB: out += 'e'; break;
      case 0xCC: out += czech ? 'E' : 'I'; break;
      case 0xEC: out += czech ? 'e' : 'i'; break;
      case 0xCD: case 0xCE: out += 'I'; break;
      case 0xED: case 0xEE: out += 'i'; break;
      case 0xCF: out += czech ? 'D' : 'I'; break;
      case 0xEF: out += czech ? 'd' : 'i'; break;
      case 0xD2: out += czech ? 'N' : 'O'; break;
      case 0xF2: out += czech ? 'n' : 'o'; break;
      case 0xD4: case 0xD5: out += 'O'; break;
      case 0xF4: case 0xF5: out += 'o'; break;
      case 0xD6:
        if (german) {
          out += nextCapital ? "OE" : "Oe";
        } else {
          out += 'O';
        }
        break;
      case 0xF6: out += german ? "oe" : "o"; break;
      case 0xD8: one('R', czechFold); break;
      case 0xF8: one('r', czechFold); break;
      case 0xD9: case 0xDA: case 0xDB: out += 'U'; break;
      case 0xF9: case 0xFA: case 0xFB: out += 'u'; break;
      case 0xDC:
        if (german) {
          out += nextCapital ? "UE" : "Ue";
        } else {
          out += 'U';
        }
        break;
      case 0xFC: out += german ? "ue" : "u"; break;
      case 0xDD: one('Y', czech); break;
      case 0xFD: one('y', czech); break;
      case 0xDF:
        if (german) {
          // The preceding character decides: "STRAßE" gives "STRASSE" and "Straße" gives
          // "Strasse". At the very start there is none, which gives "ss".
          out += prevCapital ? "SS" : "ss";
        } else {
          out += c;
        }
        break;
      default: out += c; break;
    }
  }
  return out;
}

std::string SeparateRussianStress(std::string_view text, int language, bool insertMark, bool markAfter) {
  if (language != kLangRussian) return std::string(text);
  const char mark = static_cast<char>(0xB4);
  std::string out;
  out.reserve(text.size() + 4);
  for (char c : text) {
    const int plain = RussianPlain(c);
    if (plain < 0) {
      out += c;
      continue;
    }
    if (insertMark && !markAfter) out += mark;
    // With a mark each stressed vowel grows to two bytes: 0xE1 becomes 0xB4 'a', or 'a' 0xB4 with
    // markAfter.
    out += static_cast<char>(plain);
    if (insertMark && markAfter) out += mark;
  }
  return out;
}

std::string RestoreGermanUmlauts(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kSteps[] = {
      {"AE", "Ä"_w}, {"Ae", "Ä"_w}, {"ae", "ä"_w}, {"OE", "Ö"_w}, {"Oe", "Ö"_w},
      {"oe", "ö"_w}, {"UE", "Ü"_w}, {"Ue", "Ü"_w}, {"ue", "ü"_w},
  };
  std::string r(text);
  // Each step works on the result of the one before. The replacement is purely textual and knows
  // no words: "neue" becomes "neü" just as "Aepfel" becomes "Äpfel".
  for (auto [from, to] : kSteps) r = ReplaceAll(r, from, to);
  return r;
}

std::string ExpandFrenchLigatures(std::string_view text, int language) {
  if (language != kLangFrench) return std::string(text);
  return ReplaceAll(ReplaceAll(text, "Œ"_w, "Oe"), "œ"_w, "oe");
}

}  // namespace vrk
