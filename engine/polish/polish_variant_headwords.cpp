/*
 * Builds the run-time variant list from the same table that defines the pl_variant constants.
 */
#include "engine/polish/polish_variant_headwords.h"

namespace vrk {
namespace {

// Short names for the table's reach column, which the header's expansion drops.
constexpr VariantReach English = VariantReach::English;
constexpr VariantReach OtherTargets = VariantReach::OtherTargets;

constexpr VariantHeadword kVariants[] = {
#define VRK_VARIANT(name, text, reach) {#name, text, reach},
#include "engine/polish/polish_variant_headwords.inc"
#undef VRK_VARIANT
};

}  // namespace

std::span<const VariantHeadword> PolishVariantHeadwords() { return kVariants; }

}  // namespace vrk
