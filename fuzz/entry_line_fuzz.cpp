// The entry-line parser on any line of a main or user dictionary, and the
// composer: reading and composing may drop what a composed line cannot hold
// (empty parts, for one), and after that the composed line is a fixed point.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/tests/entry_test_support.h"
#include "engine/foundations/language_table.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace vrk;
using testing_support::EntryDictionary;

// The dictionaries whose lines are read: main and user, both directions.
const EntryDictionary& Dictionary(int choice) {
  static const std::array<std::unique_ptr<EntryDictionary>, 4> dictionaries = {
      std::make_unique<EntryDictionary>(kKindMain, kLangEnglish, kLangPolish),
      std::make_unique<EntryDictionary>(kKindMain, kLangPolish, kLangEnglish),
      std::make_unique<EntryDictionary>(kKindUser, kLangEnglish, kLangPolish),
      std::make_unique<EntryDictionary>(kKindUser, kLangPolish, kLangEnglish)};
  return *dictionaries[static_cast<std::size_t>(choice)];
}

std::string ReadAndCompose(std::string_view line, bool withPhrases, const EntryDictionary& dictionary) {
  TTransSlownikSlowo entry;
  entry.Parse(line, withPhrases, dictionary);
  return entry.ComposeLine(dictionary);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const EntryDictionary& dictionary = Dictionary(in.Pick(4));
  const bool withPhrases = in.Flag();
  const std::string_view line = in.Rest();
  const std::string composed = ReadAndCompose(line, withPhrases, dictionary);
  if (!fuzz::IsOneLine(line)) return 0;
  const std::string normal = ReadAndCompose(composed, true, dictionary);
  fuzz::Check(ReadAndCompose(normal, true, dictionary) == normal, "a composed line reads back into itself");
  return 0;
}
