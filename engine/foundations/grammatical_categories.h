// Grammatical categories of words and groups: the feature bits of a word or
// meaning with their trace names, the dictionary qualifiers that set them, the
// names of syntactic group codes, the verb-form class of English verbs, and the
// per-gender case-letter record `TRodzajCasus`.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "char_set.h"

namespace vrk {

// The feature set of a word or meaning: bits 0..231 held in 29 bytes (bit n is
// bit n mod 8 of byte n div 8). A bit number outside the set reads as absent
// and is ignored when set or cleared.
class FeatureSet {
 public:
  static constexpr int kBits = 232;
  static constexpr int kBytes = 29;

  constexpr FeatureSet() = default;
  constexpr FeatureSet(std::initializer_list<int> bits) {
    for (int b : bits) Include(b);
  }

  constexpr bool Has(int bit) const {
    return InRange(bit, 0, kBits - 1) && ((bytes_[static_cast<std::size_t>(bit >> 3)] >> (bit & 7)) & 1U) != 0;
  }
  constexpr FeatureSet& Include(int bit) {
    if (InRange(bit, 0, kBits - 1)) bytes_[static_cast<std::size_t>(bit >> 3)] |= static_cast<std::uint8_t>(1U << (bit & 7));
    return *this;
  }
  constexpr FeatureSet& Exclude(int bit) {
    if (InRange(bit, 0, kBits - 1))
      bytes_[static_cast<std::size_t>(bit >> 3)] &= static_cast<std::uint8_t>(~(1U << (bit & 7)));
    return *this;
  }
  constexpr void Clear() { bytes_ = {}; }
  constexpr bool Empty() const {
    for (auto b : bytes_)
      if (b != 0) return false;
    return true;
  }
  // The first 32-bit word of the set (bits 0..31).
  constexpr std::uint32_t FirstWord() const {
    return static_cast<std::uint32_t>(bytes_[0]) | static_cast<std::uint32_t>(bytes_[1]) << 8 |
           static_cast<std::uint32_t>(bytes_[2]) << 16 | static_cast<std::uint32_t>(bytes_[3]) << 24;
  }
  constexpr const std::array<std::uint8_t, kBytes>& Bytes() const { return bytes_; }
  constexpr std::array<std::uint8_t, kBytes>& Bytes() { return bytes_; }

  constexpr FeatureSet& operator|=(const FeatureSet& o) {
    for (std::size_t i = 0; i < bytes_.size(); ++i) bytes_[i] |= o.bytes_[i];
    return *this;
  }
  constexpr bool operator==(const FeatureSet&) const = default;

 private:
  std::array<std::uint8_t, kBytes> bytes_{};
};

// The named feature bits. The names are the trace keywords; bit 119 is traced
// as "115" and named B115 here.
namespace feature {
inline constexpr int DOK = 20;
inline constexpr int LICZ = 22;
inline constexpr int DATA = 30;
inline constexpr int HAV = 35;
inline constexpr int PERF = 36;
inline constexpr int CONT = 37;
inline constexpr int ZW = 48;
inline constexpr int T = 52;
inline constexpr int I = 53;
inline constexpr int N = 54;
inline constexpr int R = 55;
inline constexpr int Sa = 56;
inline constexpr int P = 58;
inline constexpr int SaP = 60;
inline constexpr int PP = 61;
inline constexpr int Z = 62;
inline constexpr int O = 63;
inline constexpr int SUBJ = 64;
inline constexpr int PRZECZ = 70;
inline constexpr int NIE = 72;
inline constexpr int ORZ = 75;
inline constexpr int HAB = 102;
inline constexpr int SEI = 103;
inline constexpr int WER = 104;
inline constexpr int BZU = 105;
inline constexpr int NS1 = 108;
inline constexpr int NS2 = 109;
inline constexpr int PERFOPER = 112;
inline constexpr int PERFCZAS = 113;
inline constexpr int PERFMODAL = 114;
inline constexpr int PRZYSL = 117;
inline constexpr int B115 = 119;
inline constexpr int SUB = 120;
inline constexpr int SUB2 = 121;
inline constexpr int TYT = 165;
inline constexpr int IMIE = 166;
inline constexpr int NAZW = 169;

// Bits set from dictionary qualifiers.
inline constexpr int CensusMark = 2;
inline constexpr int LowPriority = 3;
inline constexpr int NoPriority = 4;
inline constexpr int PersonalName = 155;   // a personal name of any kind
inline constexpr int FirstName = IMIE;     // 166
inline constexpr int MaleFirstName = 167;
inline constexpr int FemaleFirstName = 168;
inline constexpr int Surname = NAZW;       // 169
inline constexpr int Patronymic = 170;
inline constexpr int FirstNameAndSurname = 171;
inline constexpr int Town = 172;
inline constexpr int Locality = 173;
inline constexpr int GeographicalName = 174;
inline constexpr int ProperName = 175;     // also set for every place name
inline constexpr int DerivedAdjective = 223;
inline constexpr int TownAdjective = 224;
inline constexpr int DenominalAdjective = 225;
inline constexpr int Adverbium = 226;
}  // namespace feature

// The feature bits that a bracketed dictionary qualifier stands for; nothing
// for a qualifier it does not know. The result is cleared first.
void QualifierToFeatures(std::string_view qualifier, FeatureSet& features);

// The trace text of a word's features, preceded by its at-mark and hash-mark
// names.
std::string FeaturesToText(const FeatureSet& features, std::uint8_t atMark, std::uint8_t hashMark);

// "(" + name + ") " of a syntactic group code (bit 7 ignored) in a variant.
std::string GroupCodeName(std::uint8_t code, std::uint8_t variant);

// The verb-form class 0..9 of an English verb from its T, I and N bits and its
// form digit ('4', '5' or any other).
int VerbFormClass(const FeatureSet& features, char formDigit);

// A compact 32-bit mask made from the first word of a feature set, with the
// bit of a class number below 32 added.
std::uint32_t FeatureMaskWithBit(std::uint32_t firstWord, int classNumber);

// The case-and-number letters ("1234567", "ABCDEFG") still possible in each
// grammatical gender of a meaning or group: slots 0..4 for the genders 0..4,
// slot 5 for everything else; each slot a string of distinct letters.
//
// A slot selector is 0..4 for one gender slot, 5..253 for slot 5, 254 for all
// six slots and 255 for the five gender slots. A gender set selects the slots
// of its bits 0..5, all six with bit 254 and slots 0..4 with bit 255. Unions
// are sorted in byte order; common letters keep the order of the slot.
class TRodzajCasus {
 public:
  static constexpr int kSlots = 6;
  static constexpr std::uint8_t kAllSlots = 254;
  static constexpr std::uint8_t kGenderSlots = 255;

  // Six empty slots.
  TRodzajCasus() = default;

  void Clear();
  void Assign(const TRodzajCasus& other);

  // The slot's letters; the union of the selected slots for 254 and 255.
  std::string GetCases(std::uint8_t selector) const;
  // The selected slots get the letters.
  void SetCases(std::uint8_t selector, std::string_view letters);
  void SetCasesForGenders(const CharSet& genders, std::string_view letters);
  // Each slot keeps its letters common with the same slot of the other;
  // returns the union of the six.
  std::string IntersectWith(const TRodzajCasus& other);
  // Each selected slot keeps its letters common with the letters; returns
  // what GetCases of the selector gives afterwards.
  std::string IntersectCases(std::uint8_t selector, std::string_view letters);
  // Each slot gets the union with the same slot of the other; returns the
  // union of the six.
  std::string UnionWith(const TRodzajCasus& other);
  // The selected slots get the union with the letters; returns as IntersectCases.
  std::string AddCases(std::uint8_t selector, std::string_view letters);
  // The union over the six slots of the letters both records share.
  std::string CommonCases(const TRodzajCasus& other) const;
  // What IntersectCases would return, changing nothing.
  std::string CasesIn(std::uint8_t selector, std::string_view letters) const;
  // Narrows the slots of the gender set, in order 0..5, to the letters and
  // stops with true at the first slot left non-empty; false when none is.
  bool IntersectForGenders(const CharSet& genders, std::string_view letters);
  // The first gender 0..4 whose slot shares a letter with the letters; -1 when none.
  int FirstGenderWithCase(std::string_view letters) const;
  // The genders 0..4 whose slot shares a letter with the letters.
  void GendersWithCase(std::string_view letters, CharSet& genders) const;

 private:
  std::array<std::string, kSlots> slots_;
};

}  // namespace vrk
