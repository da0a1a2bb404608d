// Collocation lines: any line of a collocation dictionary is read without
// failing, with either separator.
#include <cstddef>
#include <cstdint>

#include "engine/dictionaries/collocations.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vrk;
  fuzz::FuzzInput in(data, size);
  const char separator = in.Flag() ? '_' : '\\';
  TKolokacja collocation;
  collocation.Parse(in.Rest(), separator);
  TKolokacje list;
  list.Add();
  list.GetItem(0)->Assign(collocation);
  return 0;
}
