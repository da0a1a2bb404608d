// Fuzzes the dictionary-archive reader with any bytes. Besides not crashing
// (every length and count is bounded by the bytes there are), the records it
// reads must survive the writer: encoded again they read back the same, in
// no more bytes than the input had.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "translator/model/dictionary_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vrk::DecodedArchive first = vrk::DecodeArchive(input);
  const std::string again = vrk::EncodeArchive(first.Header, first.Records);
  if (size >= vrk::kArchiveHeaderSize && again.size() > size) std::abort();
  const vrk::DecodedArchive second = vrk::DecodeArchive(again);
  if (!second.Complete || !(second.Header == first.Header) || second.Records != first.Records) std::abort();
  return 0;
}
