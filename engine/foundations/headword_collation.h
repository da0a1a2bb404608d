// Headword collation: the one order of every dictionary file and every sorted
// word list, parameterised by an alphabet (0..16, one per language with a few
// variants) and a flags word whose bits relax the comparison step by step.
//
// A comparison prepares working copies of both texts (stress, soft hyphens,
// quotes, digraphs, optional relaxations), walks them comparing the capitals'
// places in the alphabet's order string while skipping characters that are
// not letters of the alphabet, and settles ties by case, folded accents and
// skipped characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "char_set.h"
#include "engine_encoding.h"

namespace vrk {

// The flags word of a comparison.
using CompareFlags = std::uint16_t;

inline constexpr CompareFlags cmpLowerFirstChar = 0x0001;          // lower the first char of the first text
inline constexpr CompareFlags cmpLowerFirstText = 0x0002;          // lower the whole first text
inline constexpr CompareFlags cmpCapitalsWithoutAccents = 0x0004;  // English/French: accents under capitals
inline constexpr CompareFlags cmpFoldAccents = 0x0008;             // fold by the relaxation table
inline constexpr CompareFlags cmpGermanSharpS = 0x0010;            // ß as ss
inline constexpr CompareFlags cmpGermanUmlauts = 0x0020;           // ß, ä, ö, ü as ss, ae, oe, ue
inline constexpr CompareFlags cmpKeepStress = 0x0040;              // Russian stress marks significant
inline constexpr CompareFlags cmpYoAsYe = 0x0080;                  // Russian ё as е
inline constexpr CompareFlags cmpIgnoreSecondStress = 0x0100;      // first text equals the stress-folded second
inline constexpr CompareFlags cmpFoldStress = 0x0200;              // fold Russian stress in any alphabet
inline constexpr CompareFlags cmpHungarianRules = 0x0400;          // Hungarian doubled digraphs
inline constexpr CompareFlags cmpIgnoreSoftHyphen = 0x0800;        // drop soft hyphens

// The flags of every sorted list and every dictionary look-up.
inline constexpr CompareFlags DefaultCompareFlags = cmpIgnoreSoftHyphen | cmpIgnoreSecondStress;

// The order string of an alphabet (a character's place is its 1-based
// position, 0 when absent) and the letters significant beyond it.
struct AlphabetOrder {
  std::string_view Order;
  std::string_view ExtraLetters;
};
extern const std::array<AlphabetOrder, kAlphabetCount> AlphabetOrders;

// A fold table: accented capitals and their plain letters, position by position.
// The comparison also folds each small letter to its small plain letter.
struct FoldTable {
  std::string_view Accented;
  std::string_view Plain;
};
// The folds of the comparison loop, by alphabet.
extern const std::array<FoldTable, kAlphabetCount> CollationFoldTables;
// The folds of cmpFoldAccents, by alphabet.
extern const std::array<FoldTable, kAlphabetCount> RelaxationFoldTables;

// The characters significant in an alphabet: its order string and its extra
// letters (capitals; a character counts when its capital is in the set).
const CharSet& AlphabetLetters(int alphabet);

// The flags word with the six relaxation bits 1, 2, 4, 8, 16, 32.
CompareFlags MakeCompareFlags(bool lowerFirstChar, bool lowerFirstText, bool capitalsWithoutAccents,
                              bool foldAccents, bool germanSharpS, bool germanUmlauts);

// Negative when a sorts before b, 0 when they count as equal, positive when
// a sorts after b (only the sign is meaningful).
int CompareHeadwordsByAlphabet(std::string_view a, std::string_view b, int alphabet, CompareFlags flags);
// The comparison's fast path, for texts of the letters that no step of the
// comparison rewrites, skips or folds: false when it does not apply, else
// true with the comparison's result.
bool CompareHeadwordsFast(std::string_view a, std::string_view b, int alphabet, CompareFlags flags, int& result);
// The comparison without its fast path (the same results, slower).
int CompareHeadwordsWithoutFastPath(std::string_view a, std::string_view b, int alphabet, CompareFlags flags);
// The same with the alphabet of a language; 0 for a language outside 0..12.
int CompareHeadwords(std::string_view a, std::string_view b, int language, CompareFlags flags);

// The order for sorting a list: the collation, and for texts that it counts
// as equal the byte order of the texts, so a sort never depends on the input
// order. 0 only for identical texts.
int CompareHeadwordsForSort(std::string_view a, std::string_view b, int alphabet, CompareFlags flags);

// The Hungarian digraphs (cs, dz, dzs, gy, ly, ny, sz, ty, zs in three
// spellings each) as their first letter followed by ź/Ź, or ż/Ż for dzs.
void EncodeHungarianDigraphs(std::string& text);
// Rewrites doubled Hungarian digraphs (ccs, ssz, ...) as two digraphs.
void ApplyHungarianSortRules(std::string& text);

// One rule of ApplyHungarianSortRules.
struct THunSortZamienAlt {
  std::string_view Pattern;
  std::string_view Insertion;
  int DeleteCount;
  int Skip;
  bool StartOnly;
};
extern const std::array<THunSortZamienAlt, 10> HungarianSortRules;
// The pairs of EncodeHungarianDigraphs, in the order they are replaced.
struct HungarianDigraph {
  std::string_view Digraph;
  std::string_view Code;
};
extern const std::array<HungarianDigraph, 27> HungarianDigraphs;

}  // namespace vrk
