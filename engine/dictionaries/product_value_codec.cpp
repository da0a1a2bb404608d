/*
 * Adapts the line coder to the product-value codec interface; both directions use the same variant
 * and take the product id as key.
 */
#include "product_value_codec.h"

#include "engine/foundations/program_environment.h"
#include "line_codec.h"

namespace vrk {

namespace {

class LineCodecProductValues final : public ProductValueCodec {
 public:
  std::string Scramble(std::string_view text, int productId) const override {
    return LineCoder().ScrambleLine(text, productId, kProductValueVariant, false);
  }
  std::string Unscramble(std::string_view text, int productId) const override {
    return LineCoder().UnscrambleLine(text, productId, kProductValueVariant, false);
  }
};

}  // namespace

void InstallProductValueCodec() {
  // Static, so the address handed over stays valid after this function returns.
  static const LineCodecProductValues codec;
  SetProductValueCodec(&codec);
}

}  // namespace vrk
