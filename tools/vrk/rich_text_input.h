// Rich text read from a file named on the command line: RTF, or UTF-8 text (a
// paragraph a line). Shared by the driver's rtf and workspace commands.
#pragma once

#include <optional>
#include <string>

#include "platform/rtf/rich_text.h"

namespace vrk::driver {

// The name ends in ".txt", in any case.
bool NamesPlainText(const std::string& file);

// The document of an RTF file, or with plainText of a UTF-8 text file;
// nothing after a message on stderr when the file cannot be read, is not RTF
// or is not UTF-8 text. A damaged RTF file gives what was read, after a
// warning on stderr.
std::optional<RichTextDocument> LoadRichTextInput(const std::string& file, bool plainText);

}  // namespace vrk::driver
