// Subject domains: the numbers 1..255 of a meaning's domain set. Domains 1..122
// are the subject fields that also serve as the built-in text profiles; this
// file holds their dictionary labels, the abbreviations by which dictionary
// meanings name them, and the characteristic words of some domains by language.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "char_set.h"

namespace vrk {

// The size of the label list; the first kFilledDomainLabels are filled.
inline constexpr int kDomainLabelCount = 130;
inline constexpr int kFilledDomainLabels = 122;

// The domain labels: entry k names domain k + 1; entries from 122 on are empty.
const std::array<std::string_view, kDomainLabelCount>& DomainLabels();

// Characteristic words of one domain in one language, as an angle list.
struct TProfileSlowa {
  std::uint8_t Language;
  std::uint8_t Domain;
  std::string_view Words;
};

// The 47 keyword lists in their fixed order.
std::span<const TProfileSlowa> ProfileKeywords();

// An abbreviation by which dictionary meanings name a domain.
struct DomainAbbreviation {
  std::string_view Text;
  std::uint8_t Domain;
};
// The abbreviations of the current editions, compared exactly in this order.
std::span<const DomainAbbreviation> DomainAbbreviations();

// The domain number that a meaning's abbreviation names in the dictionaries of
// an edition and language; 0 for none. Outside the older editions an
// abbreviation that names no domain is read as a decimal domain number.
std::uint8_t DomainCodeToNumber(int edition, std::uint8_t language, std::string_view abbreviation);

// "+n " for every member of a domain set in ascending order.
std::string DomainSetToText(const CharSet& domains);

}  // namespace vrk
