// Fuzzes the workspace reader with any bytes. Besides not crashing, a file it
// accepts must survive the writer: encoded again with the same header, it
// reads back to the same maps and texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "translator/model/workspace_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vrk::WorkspaceReadResult first = vrk::DecodeWorkspace(input, "fuzz");
  if (first.status != vrk::WorkspaceReadStatus::Read) {
    if (first.message.empty()) __builtin_trap();
    return 0;
  }
  const vrk::WorkspaceContents& c = first.contents;
  const vrk::WorkspaceReadResult again = vrk::DecodeWorkspace(
      vrk::EncodeWorkspace(first.header, c.SourceMap, c.TranslationMap, c.SourceText, c.TranslationText), "again");
  if (again.status != vrk::WorkspaceReadStatus::Read || !(again.header == first.header) ||
      !(again.contents.SourceMap == c.SourceMap) || !(again.contents.TranslationMap == c.TranslationMap) ||
      !(again.contents.SourceText == c.SourceText) || !(again.contents.TranslationText == c.TranslationText))
    __builtin_trap();
  return 0;
}
