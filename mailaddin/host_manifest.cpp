/*
 * Builds the JSON that tells a browser how to start the host. NativeHostManifest fills the four
 * shared fields, then adds the one list of permitted extensions that fits the browser kind; for
 * Chromium the entry is computed from the folder's path.
 */
#include "mailaddin/host_manifest.h"

#include <QCryptographicHash>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "mailaddin/addin/native_messages.h"

namespace vrk {

std::string ChromiumUnpackedExtensionId(std::string_view folder) {
  const QByteArray digest = QCryptographicHash::hash(QByteArray(folder.data(), static_cast<qsizetype>(folder.size())),
                                                     QCryptographicHash::Sha256);
  std::string id;
  for (int i = 0; i < 16; ++i) {
    // Unsigned, so that the shift cannot give a negative number: 0xA7 splits into 10 and 7, the
    // letters "k" and "h".
    const auto byte = static_cast<unsigned char>(digest[i]);
    id += static_cast<char>('a' + (byte >> 4));
    id += static_cast<char>('a' + (byte & 0x0F));
  }
  return id;
}

std::optional<std::string> NativeHostManifest(std::string_view browser, const std::string& programPath) {
  nlohmann::ordered_json manifest{{"name", kHostName},
                                  {"description", "Varnak Bovik translation for the mail and the browser"},
                                  {"path", programPath},
                                  {"type", "stdio"}};
  if (browser == "firefox") {
    manifest["allowed_extensions"] = {kBrowserExtensionId};
  } else if (browser == "thunderbird") {
    manifest["allowed_extensions"] = {kMailExtensionId};
  } else if (browser == "chromium") {
    // The id depends on this path as text, so a moved program needs its manifest printed again.
    const std::string folder = (std::filesystem::path(programPath).parent_path() / "bovikff").string();
    manifest["allowed_origins"] = {"chrome-extension://" + ChromiumUnpackedExtensionId(folder) + "/"};
  } else {
    return std::nullopt;
  }
  return manifest.dump(2) + "\n";
}

}  // namespace vrk
