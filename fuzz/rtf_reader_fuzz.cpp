// Fuzzes the RTF reader with any bytes. Besides not crashing, whatever it
// reads must survive the writer: written and read again, the document comes
// back whole and unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtf/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vrk::RtfReadResult first = vrk::ReadRtf(input);
  if (first.status == vrk::RtfReadStatus::NotRtf && !first.document.paragraphs.empty()) __builtin_trap();
  const vrk::RtfReadResult again = vrk::ReadRtf(vrk::WriteRtf(first.document));
  if (again.status != vrk::RtfReadStatus::Read || !(again.document == first.document)) __builtin_trap();
  return 0;
}
