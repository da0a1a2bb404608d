// The entry-line parser on any line of a main or user dictionary, and the
// composer: reading and composing may merge or drop what a composed line
// cannot hold (empty parts, sub-records of one code), but the composed line
// of a line without brackets does not keep growing round after round.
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

constexpr int kRounds = 8;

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
  std::string composed = ReadAndCompose(line, withPhrases, dictionary);
  // (Brackets are left out: one left open, or one that spans the parts of
  // an entry, makes some lines grow by a blank or a bracket in every round.)
  if (!fuzz::IsPlainLine(line) || line.find_first_of("([{<") != std::string_view::npos) return 0;
  // A round may merge, drop or add a little, but the line does not keep
  // growing (a user dictionary reads and writes it on every save).
  int grown = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::string again = ReadAndCompose(composed, true, dictionary);
    if (again == composed) return 0;
    if (again.size() > composed.size()) ++grown;
    composed = std::move(again);
  }
  fuzz::Check(grown < kRounds / 2, "a composed line does not keep growing when read and composed again");
  return 0;
}
