// The word-frequency counter file: any file is read without failing and in
// memory bounded by its size; the tables read are saved and read back the same.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/foundations/word_frequency.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vrk;
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  TFrekwencja counter;
  counter.LoadFromStream(file);

  std::ostringstream saved;
  counter.SaveToStream(saved);
  std::istringstream again(saved.str());
  TFrekwencja copy;
  fuzz::Check(copy.LoadFromStream(again), "a saved counter reads back");
  std::vector<std::string> first, second;
  counter.ToStrings(first, false);
  copy.ToStrings(second, false);
  fuzz::Check(first == second, "a saved counter reads back the same");
  return 0;
}
