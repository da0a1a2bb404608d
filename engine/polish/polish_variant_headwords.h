// The numbered variant headwords of the Polish engine (one table,
// polish_variant_headwords.inc, in sections per topic): a rule that gives a
// word a reading, or tests for one, takes its text from here, as
// pl_variant::kNie1 ("nie1") and the like, so that every reading a rule can
// give is listed once and the dictionaries can be checked against the list.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundations/engine_text.h"

namespace vrk {

// Which translations can give a reading: those to English (so the
// Polish-English dictionary holds it), or only those to other targets.
enum class VariantReach : std::uint8_t { English, OtherTargets };

// One variant headword: its constant's name, its engine text, its reach.
struct VariantHeadword {
  std::string_view Name;
  std::string_view Text;
  VariantReach Reach;
};

namespace pl_variant {
#define VRK_VARIANT(name, text, reach) inline constexpr std::string_view name = text;
#include "engine/polish/polish_variant_headwords.inc"
#undef VRK_VARIANT
}  // namespace pl_variant

// Every variant headword, in table order.
std::span<const VariantHeadword> PolishVariantHeadwords();

}  // namespace vrk
