// The native-messaging manifests of the host, one per browser kind: the
// host's name and path and the extensions that may start it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrk {

// The id Chromium gives an extension loaded unpacked from `folder`: the
// first 16 bytes of the SHA-256 of the folder's path, each half-byte a
// letter "a" to "p".
std::string ChromiumUnpackedExtensionId(std::string_view folder);

// The manifest JSON for "firefox", "thunderbird" or "chromium" with the
// host program at `programPath`; none for another name. Firefox lets the
// browser extension start the host, Thunderbird the mail extension, and
// Chromium the browser extension unpacked into the folder "bovikff" beside
// the program.
std::optional<std::string> NativeHostManifest(std::string_view browser, const std::string& programPath);

}  // namespace vrk
