// Sentence-memory lines: any line is read and its forms derived; reading and
// composing may drop what a composed line cannot hold (blanks at the ends of
// a sentence, for one), and after that the composed line is a fixed point.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/dictionaries/sentence_memory.h"
#include "engine/foundations/language_table.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace vrk;

std::string ReadAndCompose(std::string_view line) {
  static const TTransSlownikZdan memory(4, kLangEnglish, kLangPolish);
  TTransSlownikZdanZdanie sentence;
  sentence.ParseLine(line, memory);
  return sentence.ComposeLine(memory);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  SentenceMemorySortKey(line);
  const std::string composed = ReadAndCompose(line);
  if (!fuzz::IsPlainLine(line)) return 0;
  const std::string normal = ReadAndCompose(composed);
  fuzz::Check(ReadAndCompose(normal) == normal, "a composed line reads back into itself");
  return 0;
}
