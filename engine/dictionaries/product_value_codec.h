// Connects the line codec to the program environment: the install-folder
// registry values of the product line are stored through the line codec with
// variant 5, keyed by the product id.
#pragma once

namespace vrk {

// The codec variant of the install-folder values.
inline constexpr int kProductValueVariant = 5;

// Installs the line codec as the program environment's product-value codec.
// Called once at start-up, before any install folder is read.
void InstallProductValueCodec();

}  // namespace vrk
