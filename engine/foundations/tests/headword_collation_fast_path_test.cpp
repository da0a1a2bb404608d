// The comparison's fast path for plain texts against its general path, over
// generated word pairs of every alphabet and every flags word: wherever the
// fast path answers, its result is the general path's, value for value.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/headword_collation.h"

namespace vrk {
namespace {

// Pairs of words that are mostly letters of the alphabet's order string in
// both cases, with now and then an extra or accented letter, and seldom a
// quote, a soft hyphen, ß or a leading hyphen; the second word of most pairs
// is the first one changed a little (case, one letter, accents, cut,
// lengthened, a G^ inserted), so that the pairs share prefixes as the
// probes of a binary search do.
class PairGenerator {
 public:
  explicit PairGenerator(int alphabet)
      : rng_(static_cast<unsigned>(alphabet) * 104729U + 3U),
        folds_(CollationFoldTables[static_cast<std::size_t>(alphabet)]) {
    auto addBothCases = [](std::string& pool, std::string_view s) {
      for (char c : s) {
        pool += c;
        pool += LowCaseChar1250(c);
      }
    };
    addBothCases(plain_, AlphabetOrders[static_cast<std::size_t>(alphabet)].Order);
    if (plain_.empty()) addBothCases(plain_, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    addBothCases(accented_, AlphabetOrders[static_cast<std::size_t>(alphabet)].ExtraLetters);
    addBothCases(accented_, folds_.Accented);
    if (accented_.empty()) accented_ = plain_;
    other_ = "'`.-\xAD\x92\x8C\x9C\xDF\xC4\xE4\xF6\xFC\xED\xCD^";
  }

  std::pair<std::string, std::string> Next() {
    std::string a = Word(rng_() % 8 == 0 ? 70 : 10);
    std::string b = a;
    switch (rng_() % 10) {
      case 0:
        b = Word(10);
        break;
      case 1:
        if (!b.empty()) b.resize(rng_() % b.size());
        break;
      case 2:
        b += Word(3);
        break;
      case 3:
        if (!b.empty()) b[rng_() % b.size()] = Char();
        break;
      case 4:
        // An accented letter for its plain letter or the other way round.
        for (char& c : b) {
          for (std::size_t k = 0; k < folds_.Accented.size(); ++k) {
            const char accented[] = {folds_.Accented[k], LowCaseChar1250(folds_.Accented[k])};
            const char plain[] = {folds_.Plain[k], LowCaseChar1250(folds_.Plain[k])};
            for (int small = 0; small < 2; ++small) {
              if (c == plain[small] && rng_() % 3 == 0) {
                c = accented[small];
              } else if (c == accented[small] && rng_() % 2 == 0) {
                c = plain[small];
              }
            }
          }
        }
        break;
      case 5:
        // The Turkish G^ (Q).
        b.insert(b.empty() ? 0 : rng_() % b.size(), rng_() % 2 ? "G^" : "g^");
        break;
      default:
        for (char& c : b)
          if (rng_() % 3 == 0) c = rng_() % 2 ? UpCaseChar1250(c) : LowCaseChar1250(c);
        break;
    }
    if (rng_() % 2) std::swap(a, b);
    return {a, b};
  }

 private:
  char Char() {
    const unsigned r = rng_() % 24;
    const std::string& pool = r < 2 ? other_ : r < 6 ? accented_ : plain_;
    return pool[rng_() % pool.size()];
  }
  std::string Word(std::size_t maxLength) {
    std::string w;
    const std::size_t length = rng_() % (maxLength + 1);
    for (std::size_t k = 0; k < length; ++k) w += Char();
    return w;
  }

  std::mt19937 rng_;
  const FoldTable& folds_;
  std::string plain_;
  std::string accented_;
  std::string other_;
};

class HeadwordCollationFastPath : public testing::TestWithParam<int> {};

// Every flags word (all twelve bits in every combination) with a few pairs
// each, and the flags words of the look-up passes with many pairs each.
TEST_P(HeadwordCollationFastPath, AgreesWithTheGeneralPath) {
  const int alphabet = GetParam();
  PairGenerator pairs(alphabet);
  int answered = 0;
  int asked = 0;
  auto check = [&](CompareFlags flags) {
    const auto [a, b] = pairs.Next();
    int fast = 0;
    ++asked;
    if (!CompareHeadwordsFast(a, b, alphabet, flags, fast)) return;
    ++answered;
    ASSERT_EQ(fast, CompareHeadwordsWithoutFastPath(a, b, alphabet, flags))
        << "alphabet " << alphabet << " flags " << flags << ": " << EngineToUtf8(a) << " | " << EngineToUtf8(b);
  };
  for (unsigned flags = 0; flags < 0x1000; ++flags)
    for (int k = 0; k < 8; ++k) {
      check(static_cast<CompareFlags>(flags));
      if (HasFatalFailure()) return;
    }
  const CompareFlags searches[] = {
      DefaultCompareFlags,
      DefaultCompareFlags | cmpLowerFirstChar,
      DefaultCompareFlags | cmpLowerFirstText,
      DefaultCompareFlags | cmpCapitalsWithoutAccents,
      DefaultCompareFlags | cmpFoldAccents,
      DefaultCompareFlags | cmpGermanSharpS,
      DefaultCompareFlags | cmpGermanUmlauts | cmpLowerFirstChar,
      DefaultCompareFlags | cmpFoldAccents | cmpLowerFirstText,
  };
  for (CompareFlags flags : searches)
    for (int k = 0; k < 4000; ++k) {
      check(flags);
      if (HasFatalFailure()) return;
    }
  // The alphabets that rewrite digraphs or stress marks always take the
  // general path; every other one answers most pairs fast.
  if (alphabet == 6 || alphabet == 9 || alphabet == 10 || alphabet == 14) {
    EXPECT_EQ(answered, 0);
  } else {
    EXPECT_GT(answered, asked / 4) << "alphabet " << alphabet;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryAlphabet, HeadwordCollationFastPath, testing::Range(0, kAlphabetCount),
                         [](const testing::TestParamInfo<int>& param) { return "Alphabet" + std::to_string(param.param); });

}  // namespace
}  // namespace vrk
