/*
 * Turns the domain abbreviations of dictionary meanings into domain numbers and hands out the
 * constant tables of labels, keywords and abbreviations. DomainCodeToNumber picks one of three
 * schemes by edition: the first character alone, a small fixed table, or the current table
 * followed by a decimal reading. The tables are constants built from included lists, so the spans
 * and references returned stay valid for the whole run.
 */
#include "subject_domains.h"

#include <charconv>

#include "engine_text.h"

namespace vrk {

namespace {

constexpr std::string_view kFilledLabels[] = {
#include "domain_labels.inc"
};
// The constant in the header and the included list must change together; a label added to just one
// of them stops the build here.
static_assert(std::size(kFilledLabels) == kFilledDomainLabels);

// Copies the filled labels to the front; the remaining entries keep the empty view they were
// initialised with.
constexpr std::array<std::string_view, kDomainLabelCount> MakeLabels() {
  std::array<std::string_view, kDomainLabelCount> labels{};
  for (std::size_t i = 0; i < std::size(kFilledLabels); ++i) labels[i] = kFilledLabels[i];
  return labels;
}
constexpr auto kLabels = MakeLabels();

constexpr TProfileSlowa kKeywords[] = {
#include "domain_keywords.inc"
};
static_assert(std::size(kKeywords) == 47);

constexpr DomainAbbreviation kAbbreviations[] = {
#include "domain_abbreviations.inc"
};

// Editions 2 and 3: the first character of the abbreviation in a Polish or an
// English dictionary.
std::uint8_t OldestScheme(std::uint8_t language, char first) {
  if (language == 0) {
    switch (first) {
      case 'b': return 3;
      case 'c': return 6;
      case 'd': return 27;
      case 'e': case 'h': return 17;
      case 'f': return 24;
      case 'g': return 16;
      case 'i': return 19;
      case 'k': return 20;
      case 'm': return 25;
      case 'p': return 30;
      case 'r': return 9;
      case 's': return 45;
      case 't': return 39;
      case 'w': return 43;
      case 'z': return 35;
      default: return 0;
    }
  }
  if (language == 1) {
    switch (first) {
      case 'b': case 'o': return 3;
      case 'c': return 6;
      case 'd': return 5;
      case 'e': case 'h': return 17;
      case 'f': return 24;
      case 'i': return 19;
      case 'j': return 16;
      case 'k': return 20;
      case 'm': return 25;
      case 'p': return 30;
      case 'r': return 9;
      case 's': return 39;
      case 't': return 45;
      case 'w': return 43;
      case 'z': return 35;
      default: return 0;
    }
  }
  return 0;
}

// Editions 6 and 15: whole abbreviations.
std::uint8_t OldScheme(std::string_view abbreviation) {
  static constexpr DomainAbbreviation kOld[] = {
      {"o", 3},  {"b", 3},  {"c", 6},  {"e", 17}, {"r", 9},  {"j", 16},  {"gm", 16}, {"h", 17},
      {"i", 19}, {"f", 24}, {"m", 25}, {"an", 25}, {"d", 5}, {"p", 30},  {"z", 35},  {"s", 34},
      {"k", 20}, {"w", 43}, {"t", 39}, {"ż"_w, 45}, {"mz", 27},
  };
  for (const auto& a : kOld)
    if (a.Text == abbreviation) return a.Domain;
  return 0;
}

// A decimal domain number; 0 for a text that is not one or a number outside
// 0..255 (such a number names no domain, it does not wrap around).
std::uint8_t DecimalDomain(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "+12" gives 12, but "12a" gives 0.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 0;
  return InRange(value, 0, 255) ? static_cast<std::uint8_t>(value) : 0;
}

}  // namespace

const std::array<std::string_view, kDomainLabelCount>& DomainLabels() { return kLabels; }

std::span<const TProfileSlowa> ProfileKeywords() { return kKeywords; }

std::span<const DomainAbbreviation> DomainAbbreviations() { return kAbbreviations; }

std::uint8_t DomainCodeToNumber(int edition, std::uint8_t language, std::string_view abbreviation) {
  if (abbreviation.empty()) return 0;
  // The older editions return here and on the next line even when nothing matches, so a number
  // such as "12" is not read as decimal in them.
  if (edition == 2 || edition == 3) return OldestScheme(language, abbreviation.front());
  if (edition == 6 || edition == 15) return OldScheme(abbreviation);
  // The table comes before the decimal reading, so a listed abbreviation wins over its value as a
  // number.
  for (const auto& a : kAbbreviations)
    if (a.Text == abbreviation) return a.Domain;
  return DecimalDomain(abbreviation);
}

// The members 3 and 17 give "+3 +17 ", with a blank after the last one too; an empty set gives an
// empty text.
std::string DomainSetToText(const CharSet& domains) {
  std::string text;
  for (int d = 0; d < 256; ++d)
    if (domains.Contains(static_cast<unsigned char>(d))) text += "+" + std::to_string(d) + " ";
  return text;
}

}  // namespace vrk
