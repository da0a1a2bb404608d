#include "headword_collation.h"

#include <algorithm>
#include <cstddef>

#include "case_mapping.h"
#include "character_tests.h"
#include "engine_text.h"
#include "language_table.h"
#include "text_scanning.h"

namespace vrk {

namespace {

constexpr int kEnglishAlphabet = 1;
constexpr int kFrenchAlphabet = 2;
constexpr int kGermanAlphabet = 3;
constexpr int kSpanishAlphabet = 6;
constexpr int kRussianAlphabet = 9;
constexpr int kHungarianAlphabet = 10;
constexpr int kEnglishOrderingAlphabet = 11;
constexpr int kPolishOrderingAlphabet = 12;
constexpr int kCzechAlphabet = 14;
constexpr int kTurkishAlphabet = 16;

constexpr char kSoftHyphen = '\xAD';

// Per-alphabet lookup tables built from the fixed data.
struct Collation {
  std::array<unsigned char, 256> up{};     // UpCaseChar1250
  std::array<unsigned char, 256> place{};  // 1-based place of a capital in the order string, 0 when absent
  CharSet letters;                         // capitals of the significant characters
  std::array<unsigned char, 256> loopPlain{};  // comparison-loop fold (the byte itself when none)
  std::array<unsigned char, 256> loopIndex{};  // 1-based fold index, 0 when the byte does not fold
  std::array<int, 256> foldRank{};             // where a folded letter sorts beside its plain letter
  std::array<unsigned char, 256> relaxPlain{};
  bool hasRelaxation = false;
  // The fast path takes texts of letters that no preparation step rewrites
  // (and that do not start with '-'): `letterKind` is kPlainLetter for such
  // a letter, kFoldingLetter for one that the comparison loop folds, else
  // kOtherByte; `fastFlags` are the flags that leave texts of plain letters
  // (index 0) or of plain and folding letters (index 1) unchanged.
  std::array<unsigned char, 256> letterKind{};
  std::array<CompareFlags, 2> fastFlags{};
  bool fastPath = false;
};

constexpr unsigned char kPlainLetter = 1;
constexpr unsigned char kFoldingLetter = 2;
constexpr unsigned char kOtherByte = 4;

// Fills a fold table: each accented capital, then its small letter, to the
// plain capital and small letter. The fold index counts in that order, so
// a table's first pair has the indices 1 and 2.
void FillFolds(const FoldTable& table, std::array<unsigned char, 256>& plain, std::array<unsigned char, 256>* index) {
  for (int b = 0; b < 256; ++b) plain[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
  int next = 1;
  for (std::size_t k = 0; k < table.Accented.size(); ++k) {
    const char capital = table.Accented[k];
    const char target = table.Plain[k];
    const char forms[2][2] = {{capital, target}, {LowCaseChar1250(capital), LowCaseChar1250(target)}};
    for (const auto& f : forms) {
      plain[Byte(f[0])] = Byte(f[1]);
      if (index) (*index)[Byte(f[0])] = static_cast<unsigned char>(next);
      ++next;
    }
  }
}

// The letters and flags of the fast path. Spanish, Russian, Hungarian and
// Czech rewrite digraphs or stress marks and take the general path always.
void PrepareFastPath(int alphabet, std::array<Collation, kAlphabetCount>& all) {
  Collation& c = all[static_cast<std::size_t>(alphabet)];
  c.letterKind.fill(kOtherByte);
  if (alphabet == kSpanishAlphabet || alphabet == kRussianAlphabet || alphabet == kHungarianAlphabet ||
      alphabet == kCzechAlphabet)
    return;
  // Bytes that a preparation step rewrites: soft hyphens and quotes; French
  // Œ and œ, German ß, Turkish í, Í and the '^' of G^.
  CharSet rewritten("\xAD\x60\x91\x92\xB4\x84\x93\x94");
  if (alphabet == kFrenchAlphabet) rewritten = rewritten | CharSet("\x8C\x9C");
  if (alphabet == kGermanAlphabet) rewritten = rewritten | CharSet("\xDF");
  if (alphabet == kTurkishAlphabet) rewritten = rewritten | CharSet("\xED\xCD^");
  for (int b = 0; b < 256; ++b) {
    const auto ch = static_cast<unsigned char>(b);
    if (rewritten.Contains(ch)) continue;
    if (alphabet == 0) {
      c.letterKind[ch] = kPlainLetter;  // plain byte order: every byte stands for itself
    } else if (c.letters.Contains(c.up[ch])) {
      c.letterKind[ch] = c.loopIndex[ch] == 0 ? kPlainLetter : kFoldingLetter;
    }
  }
  if (alphabet == 0) {
    c.fastFlags = {static_cast<CompareFlags>(~cmpFoldStress), 0};
    c.fastPath = true;
    return;
  }
  for (std::size_t withFolds = 0; withFolds < 2; ++withFolds) {
    const unsigned char kinds = withFolds ? kPlainLetter | kFoldingLetter : kPlainLetter;
    // A map that changes none of the letters leaves the texts unchanged.
    auto keeps = [&c, kinds](const std::array<unsigned char, 256>& map) {
      for (int b = 0; b < 256; ++b)
        if ((c.letterKind[static_cast<std::size_t>(b)] & kinds) && map[static_cast<std::size_t>(b)] != b) return false;
      return true;
    };
    // The lowering flags the fast path applies itself; the Russian and
    // Hungarian flags do nothing in the other alphabets.
    CompareFlags flags = cmpLowerFirstChar | cmpLowerFirstText | cmpIgnoreSoftHyphen | cmpIgnoreSecondStress |
                         cmpKeepStress | cmpYoAsYe | cmpHungarianRules;
    if (!c.hasRelaxation || keeps(c.relaxPlain)) flags |= cmpFoldAccents;
    const bool englishOrFrench = alphabet == kEnglishAlphabet || alphabet == kFrenchAlphabet;
    if (!englishOrFrench || keeps(all[kEnglishAlphabet].relaxPlain)) flags |= cmpCapitalsWithoutAccents;
    bool umlauts = false;
    for (unsigned char ch : {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC}) umlauts = umlauts || (c.letterKind[ch] & kinds);
    if (alphabet != kGermanAlphabet || !umlauts) flags |= cmpGermanSharpS | cmpGermanUmlauts;
    c.fastFlags[withFolds] = flags;
  }
  c.fastPath = true;
}

std::array<Collation, kAlphabetCount> BuildCollations() {
  std::array<Collation, kAlphabetCount> all;
  for (int alphabet = 0; alphabet < kAlphabetCount; ++alphabet) {
    Collation& c = all[static_cast<std::size_t>(alphabet)];
    for (int b = 0; b < 256; ++b) c.up[static_cast<std::size_t>(b)] = Byte(UpCaseChar1250(static_cast<char>(b)));
    const AlphabetOrder& order = AlphabetOrders[static_cast<std::size_t>(alphabet)];
    for (std::size_t k = 0; k < order.Order.size(); ++k)
      if (c.place[Byte(order.Order[k])] == 0) c.place[Byte(order.Order[k])] = static_cast<unsigned char>(k + 1);
    c.letters = CharSet(order.Order) | CharSet(order.ExtraLetters);
    FillFolds(CollationFoldTables[static_cast<std::size_t>(alphabet)], c.loopPlain, &c.loopIndex);
    // Folded letters sort after their plain letter, in table order; in the
    // Russian transcription the stress letters (fold index 3 and up) sort
    // before it and only Ë and ë after it.
    for (int b = 0; b < 256; ++b) {
      const int index = c.loopIndex[static_cast<std::size_t>(b)];
      if (index == 0) continue;
      const int pair = (index + 1) / 2;  // a capital and its small letter share the rank
      c.foldRank[static_cast<std::size_t>(b)] = alphabet == kRussianAlphabet && index >= 3 ? pair - 100 : pair;
    }
    const FoldTable& relax = RelaxationFoldTables[static_cast<std::size_t>(alphabet)];
    FillFolds(relax, c.relaxPlain, nullptr);
    c.hasRelaxation = !relax.Accented.empty();
  }
  for (int alphabet = 0; alphabet < kAlphabetCount; ++alphabet) PrepareFastPath(alphabet, all);
  return all;
}

const Collation& CollationOf(int alphabet) {
  static const std::array<Collation, kAlphabetCount> all = BuildCollations();
  return all[static_cast<std::size_t>(alphabet)];
}

// The quotes of a comparison: the back quote, the typographic apostrophes and
// the acute sign as "'", the typographic double quotes as '"'.
constexpr std::array<unsigned char, 256> MakeQuoteMap() {
  std::array<unsigned char, 256> map{};
  for (int b = 0; b < 256; ++b) map[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
  for (int b : {0x60, 0x91, 0x92, 0xB4}) map[static_cast<std::size_t>(b)] = '\'';
  for (int b : {0x84, 0x93, 0x94}) map[static_cast<std::size_t>(b)] = '"';
  return map;
}
constexpr std::array<unsigned char, 256> kQuoteMap = MakeQuoteMap();

std::string CopyWithPlainQuotes(std::string_view text, bool dropSoftHyphens) {
  std::string out(text.size(), '\0');
  std::size_t n = 0;
  for (char ch : text)
    if (!(dropSoftHyphens && ch == kSoftHyphen)) out[n++] = static_cast<char>(kQuoteMap[Byte(ch)]);
  out.resize(n);
  return out;
}

void ReplaceInPlace(std::string& s, std::string_view old, std::string_view replacement) {
  if (s.find(old) != std::string::npos) s = ReplaceAll(s, old, replacement);
}

void MapBytes(std::string& s, const std::array<unsigned char, 256>& map) {
  for (char& ch : s) ch = static_cast<char>(map[Byte(ch)]);
}

// The German spelling without ß (and, with umlauts, without ä ö ü): capitals
// are written when the neighbours are capitals.
std::string RewriteGerman(std::string_view s, bool umlauts) {
  std::string out;
  out.reserve(s.size() + 4);
  for (std::size_t k = 0; k < s.size(); ++k) {
    const char ch = s[k];
    // A capital context: the next character is a capital letter, or at least
    // two characters precede, the one just before is a capital letter and
    // the one before that is not a blank.
    auto capitalContext = [&]() {
      if (k + 1 < s.size() && IsUpperLetterOf(s[k + 1], kLangGerman)) return true;
      const std::size_t n = out.size();
      return n >= 2 && IsUpperLetterOf(out[n - 1], kLangGerman) && out[n - 2] != ' ';
    };
    switch (Byte(ch)) {
      case 0xDF:  // ß
        out += capitalContext() ? "SS" : "ss";
        continue;
      case 0xC4:  // Ä
      case 0xD6:  // Ö
      case 0xDC:  // Ü
        if (umlauts) {
          const char e = capitalContext() ? 'E' : 'e';
          out += Byte(ch) == 0xC4 ? 'A' : Byte(ch) == 0xD6 ? 'O' : 'U';
          out += e;
          continue;
        }
        break;
      case 0xE4:  // ä
      case 0xF6:  // ö
      case 0xFC:  // ü
        if (umlauts) {
          out += Byte(ch) == 0xE4 ? 'a' : Byte(ch) == 0xF6 ? 'o' : 'u';
          out += 'e';
          continue;
        }
        break;
      default:
        break;
    }
    out += ch;
  }
  return out;
}

// Each ß of `s` that does not stand opposite a ß of `other` becomes "ss";
// returns the 1-based position of the first one, 0 when there was none.
int ExpandUnmatchedSharpS(std::string& s, std::string_view other) {
  std::string out;
  int first = 0;
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (Byte(s[k]) == 0xDF && !(k < other.size() && Byte(other[k]) == 0xDF)) {
      if (first == 0) first = static_cast<int>(k) + 1;
      out += "ss";
    } else {
      out += s[k];
    }
  }
  s = std::move(out);
  return first;
}

// What the comparison loop remembers about one text.
struct LoopRecord {
  int foldPos = 0;    // first folded letter, counted in significant characters (1-based); 0 when none
  int foldRank = 0;   // fold rank of that letter
  int ignPos = 0;     // first ignorable position, 0 when none
  int ignCount = 0;
};

// The kinds of the text's bytes, or-ed.
unsigned char LetterKinds(const Collation& col, std::string_view s) {
  unsigned char kinds = 0;
  for (char ch : s) kinds |= col.letterKind[Byte(ch)];
  return kinds;
}

// Whether texts of letters of these kinds go through the general path's
// preparation steps unchanged under these flags.
bool FastFlagsFit(const Collation& col, unsigned char kinds, CompareFlags flags) {
  return (kinds & kOtherByte) == 0 && (flags & ~col.fastFlags[(kinds & kFoldingLetter) != 0 ? 1 : 0]) == 0;
}

// The fast path over two different non-empty texts, neither starting with
// '-', in one pass that checks the bytes as it compares them. Until the
// first difference of capitals (after folding) both texts are letters and
// their positions stay aligned: no character is skipped, and a preparation
// step could only change what follows (the Turkish G^ aside, so Turkish
// texts are checked whole). The difference decides, or, when there is none,
// the lengths, the final É, the first difference of case and the first
// folds, as in the general path's tie-breaks.
bool CompareLetterTexts(const Collation& col, std::string_view a, std::string_view b, int alphabet,
                        CompareFlags flags, int& result) {
  const std::size_t n = std::min(a.size(), b.size());
  unsigned char kinds = 0;
  int caseDiff = 0;  // -1 when a had the capital at the first case difference, 1 when b had it
  int foldPosA = 0;  // 1-based position of the first folded letter, 0 when none
  int foldPosB = 0;
  int foldRankA = 0;
  int foldRankB = 0;
  for (std::size_t k = 0; k < n; ++k) {
    unsigned char chA = Byte(a[k]);
    unsigned char chB = Byte(b[k]);
    if (chA == chB) {
      kinds |= col.letterKind[chA];
      continue;
    }
    kinds |= col.letterKind[chA] | col.letterKind[chB];
    if (alphabet == 0) {
      if (!FastFlagsFit(col, kinds, flags)) return false;
      result = chA < chB ? -1 : 1;
      return true;
    }
    unsigned char capA = col.up[chA];
    unsigned char capB = col.up[chB];
    if (capA != capB) {
      if (col.loopIndex[chA] != 0) {
        if (foldPosA == 0) {
          foldPosA = static_cast<int>(k) + 1;
          foldRankA = col.foldRank[chA];
        }
        chA = col.loopPlain[chA];
        capA = col.up[chA];
      }
      if (col.loopIndex[chB] != 0) {
        if (foldPosB == 0) {
          foldPosB = static_cast<int>(k) + 1;
          foldRankB = col.foldRank[chB];
        }
        chB = col.loopPlain[chB];
        capB = col.up[chB];
      }
      if (capA != capB) {
        if (alphabet == kTurkishAlphabet) kinds |= LetterKinds(col, a.substr(k)) | LetterKinds(col, b.substr(k));
        if (!FastFlagsFit(col, kinds, flags)) return false;
        result = col.place[capA] < col.place[capB] ? -1 : 1;
        return true;
      }
    }
    if (caseDiff == 0 && chA != chB) caseDiff = capA == chA ? -1 : 1;
  }
  kinds |= LetterKinds(col, a.substr(n)) | LetterKinds(col, b.substr(n));
  if (!FastFlagsFit(col, kinds, flags)) return false;
  if (a.size() != b.size()) {
    result = a.size() < b.size() ? -1 : 1;
    return true;
  }
  if (alphabet == kEnglishAlphabet || alphabet == kFrenchAlphabet) {
    auto isE = [&col](char ch) { return col.up[Byte(ch)] == 0xC9 || col.up[Byte(ch)] == 0xCC; };
    if (isE(a.back()) != isE(b.back())) {
      result = isE(a.back()) ? 1 : -1;
      return true;
    }
  }
  result = 0;  // the same letters once folded (or once the first text was lowered)
  if (caseDiff != 0) {
    const bool smallFirst = alphabet == kEnglishOrderingAlphabet || alphabet == kPolishOrderingAlphabet;
    result = smallFirst ? -caseDiff : caseDiff;
  } else if (foldPosA != 0 || foldPosB != 0) {
    const int p = foldPosA == 0 ? foldPosB : foldPosB == 0 ? foldPosA : std::min(foldPosA, foldPosB);
    const int rankA = foldPosA == p ? foldRankA : 0;
    const int rankB = foldPosB == p ? foldRankB : 0;
    if (rankA != rankB) result = rankA < rankB ? -1 : 1;
  }
  return true;
}

}  // namespace

bool CompareHeadwordsFast(std::string_view a, std::string_view b, int alphabet, CompareFlags flags, int& result) {
  if (!InRange(alphabet, 0, kAlphabetCount - 1)) alphabet = 0;
  const Collation& col = CollationOf(alphabet);
  if (!col.fastPath) return false;
  if (a == b) {
    result = 0;  // every step treats both texts alike
    return true;
  }
  if ((!a.empty() && a[0] == '-') || (!b.empty() && b[0] == '-')) return false;
  if (a.empty() || b.empty()) {
    // An empty text sorts after every other (that stays non-empty).
    if (!FastFlagsFit(col, LetterKinds(col, a.empty() ? b : a), flags)) return false;
    result = a.empty() ? 1 : -1;
    return true;
  }
  if (alphabet == 0 || !(flags & (cmpLowerFirstChar | cmpLowerFirstText)))
    return CompareLetterTexts(col, a, b, alphabet, flags, result);
  // The first text lowered as the general path lowers it (after its other
  // preparation steps, which leave texts of these letters unchanged), in a
  // local copy.
  char lowered[64];
  if (a.size() > sizeof lowered || !FastFlagsFit(col, LetterKinds(col, a) | LetterKinds(col, b), flags)) return false;
  bool lowerFirstChar = (flags & cmpLowerFirstChar) != 0;
  bool changed = false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    lowered[k] = (flags & cmpLowerFirstText) ? LowCaseChar1250(a[k]) : a[k];
    changed = changed || lowered[k] != a[k];
  }
  if (changed) {
    bool sameAsLowerB = a.size() == b.size();
    for (std::size_t k = 0; sameAsLowerB && k < b.size(); ++k) sameAsLowerB = lowered[k] == LowCaseChar1250(b[k]);
    if (sameAsLowerB) {
      result = 0;
      return true;
    }
    lowerFirstChar = false;
  }
  if (lowerFirstChar) lowered[0] = LowCaseChar1250(lowered[0]);
  const std::string_view A(lowered, a.size());
  if (A[0] == '-' || !FastFlagsFit(col, LetterKinds(col, A), flags)) return false;
  return CompareLetterTexts(col, A, b, alphabet, flags, result);
}

const CharSet& AlphabetLetters(int alphabet) {
  return CollationOf(InRange(alphabet, 0, kAlphabetCount - 1) ? alphabet : 0).letters;
}

CompareFlags MakeCompareFlags(bool lowerFirstChar, bool lowerFirstText, bool capitalsWithoutAccents,
                              bool foldAccents, bool germanSharpS, bool germanUmlauts) {
  CompareFlags f = 0;
  if (lowerFirstChar) f |= cmpLowerFirstChar;
  if (lowerFirstText) f |= cmpLowerFirstText;
  if (capitalsWithoutAccents) f |= cmpCapitalsWithoutAccents;
  if (foldAccents) f |= cmpFoldAccents;
  if (germanSharpS) f |= cmpGermanSharpS;
  if (germanUmlauts) f |= cmpGermanUmlauts;
  return f;
}

int CompareHeadwordsByAlphabet(std::string_view a, std::string_view b, int alphabet, CompareFlags flags) {
  int result = 0;
  if (CompareHeadwordsFast(a, b, alphabet, flags, result)) return result;
  return CompareHeadwordsWithoutFastPath(a, b, alphabet, flags);
}

int CompareHeadwordsWithoutFastPath(std::string_view a, std::string_view b, int alphabet, CompareFlags flags) {
  if (!InRange(alphabet, 0, kAlphabetCount - 1)) alphabet = 0;
  const Collation& col = CollationOf(alphabet);
  // Working copies without soft hyphens (with the flag) and with plain quotes
  // (both per character, so they may go first).
  const bool dropSoftHyphens = (flags & cmpIgnoreSoftHyphen) != 0;
  std::string A = CopyWithPlainQuotes(a, dropSoftHyphens);
  std::string B = CopyWithPlainQuotes(b, dropSoftHyphens);
  auto both = [&A, &B](auto&& fn) {
    fn(A);
    fn(B);
  };

  // Stress and ё of the Russian transcription.
  if ((alphabet == kRussianAlphabet && !(flags & cmpKeepStress)) || (flags & cmpFoldStress)) {
    const bool yo = (flags & cmpYoAsYe) != 0;
    both([yo](std::string& s) { s = FoldAccents(s, kLangRussian, yo, false, false); });
  }
  if (alphabet == kTurkishAlphabet) {
    both([](std::string& s) {
      for (char& ch : s) {
        if (Byte(ch) == 0xED) ch = '\xFD';  // í to ý
        if (Byte(ch) == 0xCD) ch = '\xDD';  // Í to Ý
      }
      ReplaceInPlace(s, "G^", "Q");
      ReplaceInPlace(s, "g^", "q");
    });
  }
  if (A == B) return 0;
  if (A.empty()) return 1;  // an empty text sorts after every other
  if (B.empty()) return -1;
  if (alphabet == 0) return A < B ? -1 : 1;

  // Per-alphabet preparation.
  switch (alphabet) {
    case kFrenchAlphabet:
      both([](std::string& s) {
        if (s.size() >= 2 && s[0] == '\'' && (s[1] == 'h' || s[1] == 'H')) s.erase(0, 1);
        ReplaceInPlace(s, "\x8C", "Oe");
        ReplaceInPlace(s, "\x9C", "oe");
      });
      if (A == B) return 0;
      break;
    case kSpanishAlphabet:
      both([](std::string& s) {
        ReplaceInPlace(s, "ch", "\xE6");
        ReplaceInPlace(s, "Ch", "\xC6");
        ReplaceInPlace(s, "CH", "\xC6");
        ReplaceInPlace(s, "ll", "\xB3");
        ReplaceInPlace(s, "Ll", "\xA3");
        ReplaceInPlace(s, "LL", "\xA3");
      });
      break;
    case kHungarianAlphabet:
      both([flags](std::string& s) {
        if (flags & cmpHungarianRules) ApplyHungarianSortRules(s);
        EncodeHungarianDigraphs(s);
      });
      break;
    case kCzechAlphabet:
      both([](std::string& s) {
        ReplaceInPlace(s, "ch", "\xFE");
        ReplaceInPlace(s, "Ch", "\xDE");
        ReplaceInPlace(s, "CH", "\xDE");
      });
      break;
    default:
      break;
  }

  // Relaxations.
  const bool englishOrFrench = alphabet == kEnglishAlphabet || alphabet == kFrenchAlphabet;
  if ((flags & cmpFoldAccents) && col.hasRelaxation) {
    both([&col](std::string& s) { MapBytes(s, col.relaxPlain); });
    if (A == B) return 0;
  } else if ((flags & cmpCapitalsWithoutAccents) && englishOrFrench) {
    const auto& relax = CollationOf(kEnglishAlphabet).relaxPlain;
    for (std::size_t p = 0; p < B.size() && p < A.size(); ++p)
      if (IsUpperCaseChar1250(A[p])) B[p] = static_cast<char>(relax[Byte(B[p])]);
    if (A == B) return 0;
  } else if (alphabet == kGermanAlphabet && (flags & (cmpGermanSharpS | cmpGermanUmlauts))) {
    const bool umlauts = (flags & cmpGermanUmlauts) != 0;
    both([umlauts](std::string& s) { s = RewriteGerman(s, umlauts); });
    if (A == B) return 0;
  }

  bool lowerFirstChar = (flags & cmpLowerFirstChar) != 0;
  if (flags & cmpLowerFirstText) {
    std::string lowered = LowerCase1250(A);
    if (lowered != A) {
      A = std::move(lowered);
      if (A == LowerCase1250(B)) return 0;
      lowerFirstChar = false;
    }
  }
  if (lowerFirstChar) A[0] = LowCaseChar1250(A[0]);

  if (A != B) {
    if (alphabet == kRussianAlphabet) {
      if (flags & cmpYoAsYe) {
        both([](std::string& s) {
          for (char& ch : s) {
            if (Byte(ch) == 0xCB) ch = 'E';
            if (Byte(ch) == 0xEB) ch = 'e';
          }
        });
        if (A == B) return 0;
      } else if ((flags & cmpIgnoreSecondStress) && A == FoldAccents(B, kLangRussian, true, false, false)) {
        return 0;
      }
    } else if (alphabet == kGermanAlphabet &&
               (A.find('\xDF') != std::string::npos || B.find('\xDF') != std::string::npos)) {
      const std::string originalA = A;
      const int firstA = ExpandUnmatchedSharpS(A, B);
      const int firstB = ExpandUnmatchedSharpS(B, originalA);
      if (A == B) {
        if (firstA == firstB) return 0;
        return firstA != 0 && (firstB == 0 || firstA < firstB) ? -1 : 1;  // ß sorts before ss
      }
    }
  }

  // The comparison loop.
  const std::size_t lenA = A.size();
  const std::size_t lenB = B.size();
  LoopRecord ra;
  LoopRecord rb;
  int caseDiff = 0;  // -1 when A had the capital at the first case difference, 1 when B had it
  auto ignorable = [&col](const std::string& s, std::size_t k) {
    const unsigned char ch = Byte(s[k]);
    return !col.letters.Contains(col.up[ch]) || (k == 0 && (ch == '-' || ch == Byte(kSoftHyphen)));
  };
  auto skip = [&ignorable](const std::string& s, std::size_t& k, std::size_t len, LoopRecord& r) {
    bool any = false;
    while (k < len && ignorable(s, k)) {
      if (r.ignPos == 0) r.ignPos = static_cast<int>(k) + 1;
      ++r.ignCount;
      ++k;
      any = true;
    }
    return any;
  };
  // The folded position is counted in significant characters of its own
  // text, so that the two texts' positions line up whatever ignorable
  // characters stand before it (raw positions would make the order
  // intransitive: "É" < "'É'" < "ę" but "É" > "ę").
  auto significantOrdinal = [&ignorable](const std::string& s, std::size_t k) {
    int n = 0;
    for (std::size_t p = 0; p <= k; ++p)
      if (!ignorable(s, p)) ++n;
    return n;
  };
  auto fold = [&col, &significantOrdinal](std::string& s, std::size_t k, LoopRecord& r) {
    const unsigned char ch = Byte(s[k]);
    if (col.loopIndex[ch] == 0) return;
    if (r.foldPos == 0) {
      r.foldPos = significantOrdinal(s, k);
      r.foldRank = col.foldRank[ch];
    }
    s[k] = static_cast<char>(col.loopPlain[ch]);
  };
  // The last significant characters, as the loop starts: those of the texts
  // as passed may be soft hyphens, stress marks or other characters that the
  // comparison ignores, and the order would not be transitive
  // ("côte" < "coté" = "coté" + soft hyphen < "côte").
  auto lastSignificant = [&ignorable, &col](const std::string& s) -> unsigned char {
    for (std::size_t k = s.size(); k-- > 0;)
      if (!ignorable(s, k)) return col.up[Byte(s[k])];
    return 0;
  };
  const unsigned char lastA = lastSignificant(A);
  const unsigned char lastB = lastSignificant(B);
  std::size_t j = 0;
  std::size_t i = 0;
  while (j < lenA && i < lenB) {
    if (A[j] == B[i]) {
      ++j;
      ++i;
      continue;
    }
    const bool skippedA = skip(A, j, lenA, ra);
    const bool skippedB = skip(B, i, lenB, rb);
    if (skippedA || skippedB) continue;
    if (col.up[Byte(A[j])] != col.up[Byte(B[i])]) {
      fold(A, j, ra);
      fold(B, i, rb);
      const unsigned char capA = col.up[Byte(A[j])];
      const unsigned char capB = col.up[Byte(B[i])];
      if (capA != capB) return col.place[capA] < col.place[capB] ? -1 : 1;
    }
    // The first case difference, also between folded letters ("Ö" and "ô"):
    // were those left out, case and accents could order three words in a
    // circle.
    if (caseDiff == 0 && A[j] != B[i]) caseDiff = col.up[Byte(A[j])] == Byte(A[j]) ? -1 : 1;
    ++j;
    ++i;
  }
  skip(A, j, lenA, ra);
  skip(B, i, lenB, rb);

  // Tie-breaks.
  const auto significantA = static_cast<long>(lenA) - ra.ignCount;
  const auto significantB = static_cast<long>(lenB) - rb.ignCount;
  if (significantA != significantB) return significantA < significantB ? -1 : 1;
  // English and French: a text ending in É or Ě (the engine's È) sorts after
  // one that does not ("côte" before "coté"). Asked whenever the last
  // letters differ (then at least one of them was folded), not only when both
  // texts had folded letters: with that condition this rule and the case
  // difference below could order three words in a circle. It changes the
  // order only of texts that also differ in case ("cote" before "Coté").
  if (englishOrFrench) {
    auto isE = [](unsigned char ch) { return ch == 0xC9 || ch == 0xCC; };
    if (isE(lastA) != isE(lastB)) return isE(lastA) ? 1 : -1;
  }
  if (caseDiff != 0) {
    const bool smallFirst = alphabet == kEnglishOrderingAlphabet || alphabet == kPolishOrderingAlphabet;
    return smallFirst ? -caseDiff : caseDiff;
  }
  // Folded letters: at the first folded position of either text, the plain
  // letter sorts before a folded one and folded ones by their rank (a text
  // without folds first; the later first fold first; at the same position
  // the smaller fold index first; Russian stress letters before the plain
  // letter, ё after it).
  if (ra.foldPos != 0 || rb.foldPos != 0) {
    const int p = ra.foldPos == 0 ? rb.foldPos : rb.foldPos == 0 ? ra.foldPos : std::min(ra.foldPos, rb.foldPos);
    const int rankA = ra.foldPos == p ? ra.foldRank : 0;
    const int rankB = rb.foldPos == p ? rb.foldRank : 0;
    if (rankA != rankB) return rankA < rankB ? -1 : 1;
  }
  if ((ra.ignCount != 0) != (rb.ignCount != 0)) return ra.ignCount == 0 ? -1 : 1;
  if (ra.ignCount != 0 && ra.ignPos != rb.ignPos) return ra.ignPos < rb.ignPos ? 1 : -1;
  if (lenA != lenB) return lenA < lenB ? -1 : 1;
  if (ra.ignCount != 0) {
    const auto k = static_cast<std::size_t>(ra.ignPos - 1);
    return static_cast<int>(Byte(A[k])) - static_cast<int>(Byte(B[k]));
  }
  // Nothing tells the working copies apart.
  return A == B ? 0 : -1;
}

int CompareHeadwords(std::string_view a, std::string_view b, int language, CompareFlags flags) {
  if (!InRange(language, 0, 12)) return 0;
  return CompareHeadwordsByAlphabet(a, b, LanguageToAlphabet(language), flags);
}

int CompareHeadwordsForSort(std::string_view a, std::string_view b, int alphabet, CompareFlags flags) {
  if (int r = CompareHeadwordsByAlphabet(a, b, alphabet, flags)) return r;
  if (int r = CompareHeadwordsByAlphabet(b, a, alphabet, flags)) return -r;
  return a.compare(b);
}

void EncodeHungarianDigraphs(std::string& text) {
  for (const auto& d : HungarianDigraphs) ReplaceInPlace(text, d.Digraph, d.Code);
}

void ApplyHungarianSortRules(std::string& text) {
  int pos = 1;
  while (pos <= Len(text)) {
    const THunSortZamienAlt* match = nullptr;
    for (const auto& rule : HungarianSortRules) {
      if (rule.StartOnly && pos != 1) continue;
      if (MatchesAt(rule.Pattern, text, pos, false)) {
        match = &rule;
        break;
      }
    }
    if (!match) {
      ++pos;
      continue;
    }
    ++pos;  // the pattern's second character
    const char there = CharAt(text, pos);
    std::string insertion(match->Insertion);
    if (IsUpperCaseChar1250(there) && !IsLowerCaseChar1250(there)) insertion = UpperCase1250(insertion);
    Delete(text, pos, match->DeleteCount);
    Insert(text, insertion, pos);
    pos += match->Skip;
  }
}

}  // namespace vrk
