// The search-options record of every dictionary look-up: what the caller asks
// for (the query, the relaxation passes and flags, word formation) and what
// the look-up and the word formation hand back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/foundations/char_set.h"
#include "engine/foundations/grammatical_categories.h"

namespace vrk {

// The option set of a word or meaning: bits 0..39 in 5 bytes (bit n is bit
// n mod 8 of byte n div 8); a bit number outside the set reads as absent and
// is ignored when set or cleared.
class OptionSet {
 public:
  static constexpr int kBits = 40;
  static constexpr int kBytes = 5;

  constexpr OptionSet() = default;
  constexpr bool Has(int bit) const { return InRange(bit, 0, kBits - 1) && ((bits_ >> bit) & 1U) != 0; }
  constexpr OptionSet& Include(int bit) {
    if (InRange(bit, 0, kBits - 1)) bits_ |= std::uint64_t{1} << bit;
    return *this;
  }
  constexpr OptionSet& Exclude(int bit) {
    if (InRange(bit, 0, kBits - 1)) bits_ &= ~(std::uint64_t{1} << bit);
    return *this;
  }
  constexpr void Clear() { bits_ = 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr OptionSet& operator|=(const OptionSet& o) {
    bits_ |= o.bits_;
    return *this;
  }
  constexpr bool operator==(const OptionSet&) const = default;
  // The five bytes of the set.
  constexpr std::array<std::uint8_t, kBytes> Bytes() const {
    std::array<std::uint8_t, kBytes> bytes{};
    for (int i = 0; i < kBytes; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits_ >> (8 * i));
    return bytes;
  }

 private:
  std::uint64_t bits_ = 0;
};

// The options of one dictionary look-up (in: set by the caller; out: set by
// the look-up or the word formation).
struct TZnajdzOpcje {
  std::string Query;                  // in/out: the word; the headword found
  std::string Tail;                   // out: the query from character 247 on
  std::int32_t Index = 0;             // out: the line found or the insertion point
  std::uint8_t AllowLowerFirst = 0;   // in: a lowered first letter is acceptable
  std::uint8_t LowerFirst = 0;        // in/out: first-letter pass; the hit needed it
  std::uint8_t LowerAll = 0;          // in/out: whole-word pass; the hit needed it
  std::uint16_t Flags = 0;            // in: bits 0..3 relaxations, 4..13 formation rule classes
  std::uint8_t AllowFormation = 0;    // in: unknown words may be formed by rule
  std::uint8_t AllowPrefixFormation = 0;  // in: the prefix pass may run
  std::uint8_t FormationPasses = 0;   // out: passes that formed the word (0: found as it is)
  std::string FormationQuery;         // out: the query before word formation
  std::string FormedWord;             // out: the word the successful pass analysed
  std::string BaseForm;               // out: the headword found for the stem
  std::int32_t MeaningValue = -1;     // out: -1 or a value for every meaning of the formed word
  std::int32_t WordValue = 0;         // out: 0 or a value for the formed word
  FeatureSet Features;                // out: feature bits of the formed word
  OptionSet Options;                  // out: option bits of the formed word
  std::string TextBefore;             // out: text before the translation of the formed word
  std::string TextAfter;              // out: text after it
  std::string PhraseTemplate;         // out: phrase template applied to the translation
  std::string ReplacementTemplate;    // out: second template
};

// Fills the options for a look-up: the query, the three pass bytes, the flags
// and the two formation switches; every out field is cleared (MeaningValue
// -1, WordValue 0). Index is left as it is.
void InitFindOptionsEx(std::string_view query, std::uint8_t allowLowerFirst, std::uint8_t lowerFirst,
                       std::uint8_t lowerAll, std::uint16_t flags, std::uint8_t allowFormation,
                       std::uint8_t allowPrefixFormation, TZnajdzOpcje& options);
// InitFindOptionsEx with every argument but the query and AllowLowerFirst 0.
void InitFindOptions(std::string_view query, std::uint8_t allowLowerFirst, TZnajdzOpcje& options);

}  // namespace vrk
