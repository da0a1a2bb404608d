// Writing a document file in one piece: the new contents go to a temporary
// file beside the target, which is then renamed over it, so a failed save
// leaves the old file whole. A target that is a symbolic link is written
// where the link points. An existing file keeps its permission bits; one
// that was read-only becomes writable by its owner (as clearing a read-only
// attribute does).
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// Replaces (or creates) the file with the contents; false on any failure,
// with the system's reason in `error` when given.
bool ReplaceFileContents(const std::string& file, std::string_view contents, std::string* error = nullptr);

// The whole contents of a file; false when it cannot be read.
bool ReadWholeFile(const std::string& file, std::string& contents, std::string* error = nullptr);

}  // namespace vrk
