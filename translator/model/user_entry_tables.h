// The fixed tables of the user-dictionary entry dialog: the parts of speech
// in the order both lists offer them, the genders (or verb aspects and
// kinds) of each language and part of speech with their grammar codes, and
// the Polish inflection models with example words.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vrk {

// One part of speech of the lists: its word class and the interface text
// of its caption.
struct PartOfSpeechItem {
  std::uint8_t WordClass;
  int Text;
};

// The word class that stands for no part of speech ("I don't know").
inline constexpr std::uint8_t kNoWordClass = 13;

// Both part-of-speech lists, in this order.
extern const std::array<PartOfSpeechItem, 12> kPartOfSpeechOrder;

// One gender row: language, word class, gender number (-1 for rows that are
// no noun genders), grammar code, label (UTF-8).
struct TSlowoRodzajInfo {
  std::uint8_t Language;
  std::uint8_t WordClass;
  std::int8_t Gender;
  std::string_view Code;
  std::string_view Label;
};

extern const std::array<TSlowoRodzajInfo, 57> kSlowoRodzajInfo;

// One inflection model row (all Polish): language, word class, the gender
// code it belongs to, the model code, example words (UTF-8).
struct TSlowoOdmianaInfo {
  std::uint8_t Language;
  std::uint8_t WordClass;
  std::string_view GenderCode;
  std::string_view ModelCode;
  std::string_view Examples;
};

extern const std::array<TSlowoOdmianaInfo, 17> kSlowoOdmianaInfo;

// The label of the model row that every list ends with (no inflection).
inline constexpr std::string_view kNoInflectionLabel = "(nie odmieniaj)";

}  // namespace vrk
