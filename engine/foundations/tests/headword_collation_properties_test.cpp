// Properties that make the collation usable for sorting, over generated words
// of every alphabet: the comparison is antisymmetric and transitive, and the
// sort order is a total order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/headword_collation.h"

namespace vrk {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// Words over an alphabet's letters in both cases, its folded letters, skipped
// characters, quotes, digraph letters and German letters: random words, and
// variants of a few base words that differ only in case, accents and
// skipped characters, so that the tie-breaks are exercised.
std::vector<std::string> GenerateWords(int alphabet, std::size_t count) {
  std::string pool;
  auto addBothCases = [&pool](std::string_view s) {
    for (char c : s) {
      pool += c;
      pool += LowCaseChar1250(c);
    }
  };
  addBothCases(AlphabetOrders[static_cast<std::size_t>(alphabet)].Order);
  addBothCases(AlphabetOrders[static_cast<std::size_t>(alphabet)].ExtraLetters);
  addBothCases(CollationFoldTables[static_cast<std::size_t>(alphabet)].Accented);
  pool += ".'-\xAD `\x92\x8C\x9C\xDF\xC4\xE4\xF6\xFC" "chlszyCHLSZYG^";
  std::mt19937 rng(static_cast<unsigned>(alphabet) * 7919U + 17U);
  auto pick = [&rng](std::string_view s) { return s[rng() % s.size()]; };
  std::vector<std::string> words;
  while (words.size() < count / 2) {
    std::string w;
    const std::size_t length = 1 + rng() % 5;
    for (std::size_t k = 0; k < length; ++k) w += pick(pool);
    words.push_back(w);
  }
  const FoldTable& folds = CollationFoldTables[static_cast<std::size_t>(alphabet)];
  const std::string bases[] = {"cote", "ab", "aeou", "elka"};
  while (words.size() < count) {
    std::string w;
    for (char c : bases[rng() % std::size(bases)]) {
      switch (rng() % 5) {
        case 0:
          c = UpCaseChar1250(c);
          break;
        case 1:
          for (std::size_t k = 0; k < folds.Plain.size(); ++k)
            if (LowCaseChar1250(folds.Plain[k]) == c && rng() % 2) c = LowCaseChar1250(folds.Accented[k]);
          break;
        case 2:
          w += pick(".'-\xAD ");
          break;
        default:
          break;
      }
      w += c;
    }
    words.push_back(w);
  }
  return words;
}

using Compare = int (*)(std::string_view, std::string_view, int, CompareFlags);

// Sorts by insertion (safe with any comparison), then checks every pair of
// the result: a cycle of the comparison shows as a pair out of order, and
// words that compare equal must stand together.
void CheckOrdering(Compare compare, int alphabet, CompareFlags flags, const std::vector<std::string>& input) {
  auto cmp = [&](const std::string& a, const std::string& b) { return Sign(compare(a, b, alphabet, flags)); };
  for (const auto& a : input)
    for (const auto& b : input)
      ASSERT_EQ(cmp(a, b), -cmp(b, a)) << "antisymmetry, alphabet " << alphabet << " flags " << flags << ": "
                                       << EngineToUtf8(a) << " | " << EngineToUtf8(b);
  std::vector<std::string> sorted;
  for (const auto& w : input) {
    auto it = sorted.begin();
    while (it != sorted.end() && cmp(*it, w) <= 0) ++it;
    sorted.insert(it, w);
  }
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    for (std::size_t j = i + 1; j < sorted.size(); ++j) {
      const int r = cmp(sorted[i], sorted[j]);
      ASSERT_LE(r, 0) << "transitivity, alphabet " << alphabet << " flags " << flags << ": "
                      << EngineToUtf8(sorted[i]) << " | " << EngineToUtf8(sorted[j]);
      if (r == 0 && j > i + 1) {
        ASSERT_EQ(cmp(sorted[i], sorted[j - 1]), 0) << "equal words apart, alphabet " << alphabet << ": "
                                                    << EngineToUtf8(sorted[i]) << " | " << EngineToUtf8(sorted[j]);
      }
    }
  }
}

// The symmetric flag words: the default one (its second-stress rule is
// one-sided for the Russian alphabet) and the symmetric relaxations.
std::vector<CompareFlags> SymmetricFlags(int alphabet) {
  std::vector<CompareFlags> flags = {
      cmpIgnoreSoftHyphen,
      cmpIgnoreSoftHyphen | cmpFoldAccents,
      cmpIgnoreSoftHyphen | cmpGermanSharpS,
      cmpIgnoreSoftHyphen | cmpGermanUmlauts,
      cmpIgnoreSoftHyphen | cmpHungarianRules,
      cmpIgnoreSoftHyphen | cmpKeepStress,
      cmpIgnoreSoftHyphen | cmpKeepStress | cmpYoAsYe,
      cmpIgnoreSoftHyphen | cmpFoldStress,
      0,
  };
  if (alphabet != 9) flags.push_back(DefaultCompareFlags);
  return flags;
}

class HeadwordCollationProperties : public testing::TestWithParam<int> {};

TEST_P(HeadwordCollationProperties, ComparisonIsAnOrder) {
  const int alphabet = GetParam();
  const auto words = GenerateWords(alphabet, 160);
  for (CompareFlags flags : SymmetricFlags(alphabet)) {
    CheckOrdering(&CompareHeadwordsByAlphabet, alphabet, flags, words);
    if (HasFatalFailure()) return;
  }
}

TEST_P(HeadwordCollationProperties, SortOrderIsTotal) {
  const int alphabet = GetParam();
  const auto words = GenerateWords(alphabet, 160);
  CheckOrdering(&CompareHeadwordsForSort, alphabet, DefaultCompareFlags, words);
  if (HasFatalFailure()) return;
  for (const auto& a : words)
    for (const auto& b : words) {
        const int sortOrder = Sign(CompareHeadwordsForSort(a, b, alphabet, DefaultCompareFlags));
        ASSERT_EQ(sortOrder == 0, a == b) << alphabet << ": " << EngineToUtf8(a) << " | " << EngineToUtf8(b);
        // The sort order refines the collation.
        const int collation = Sign(CompareHeadwordsByAlphabet(a, b, alphabet, DefaultCompareFlags));
        if (collation != 0) {
          ASSERT_EQ(sortOrder, collation) << alphabet << ": " << EngineToUtf8(a) << " | " << EngineToUtf8(b);
        }
      }
}

INSTANTIATE_TEST_SUITE_P(EveryAlphabet, HeadwordCollationProperties, testing::Range(0, kAlphabetCount),
                         [](const testing::TestParamInfo<int>& param) { return "Alphabet" + std::to_string(param.param); });

}  // namespace
}  // namespace vrk
