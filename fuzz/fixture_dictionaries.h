// A dictionary set for fuzz targets: the UTF-8 sources of a fixture folder
// ("<file name>.txt", the kind read from the file's extension) built into a
// scratch folder and loaded into the process's set of a pair, in a private
// registry, as the translator loads them.
#pragma once

#include <string>

namespace vrk::fuzz {

// `folder` is relative to the source tree. Exits the process when a source
// cannot be built.
void LoadFixtureDictionaries(const std::string& folder, int first, int second);

}  // namespace vrk::fuzz
