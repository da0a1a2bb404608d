// The line codec on any stored line: decoding never fails, and a line coded
// with valid keys decodes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/dictionaries/line_codec.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vrk;
  fuzz::FuzzInput in(data, size);
  const int edition = in.Pick(28);  // 0 and 27 lie outside the valid range
  const int variant = in.Pick(8);
  const bool strong = in.Flag();
  const std::string_view stop = in.Until('\0').substr(0, 2);
  const std::string_view text = in.Rest();

  const TKod& codec = LineCoder();
  std::string plain, head;
  codec.UnscrambleLine(text, edition, variant, strong, plain);
  codec.UnscrambleHead(text, edition, variant, strong, stop, head);

  std::string stored, back;
  codec.ScrambleLine(text, edition, variant, strong, stored);
  codec.UnscrambleLine(stored, edition, variant, strong, back);
  fuzz::Check(back == text, "a coded line decodes to the line");
  codec.UnscrambleHead(stored, edition, variant, strong, stop, head);
  fuzz::Check(std::string_view(text).starts_with(head), "the decoded head starts the line");
  return 0;
}
