// The passes of the Polish utterance: German infinitives and subordinate
// clauses. MarkGermanSubordinateClauses marks the first word of a
// subordinate (feature 120) or relative clause (121), so that the German
// verb goes last; PlaceGermanInfinitives decides whether an infinitive takes
// "zu" (target verb form 19, else 17) and moves it where German puts it.
// Both act for a German target only.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_order_lists.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

constexpr int kSubordinateFeature = 120;
constexpr int kRelativeFeature = 121;
constexpr int kInfinitiveWithZu = 19;
constexpr int kBareInfinitive = 17;

// The finite forms without the impersonal past (50) and 90.
constexpr CharSet kNarrowFiniteCodes = [] {
  CharSet codes = TWypowiedzeniePl::FiniteVerbCodes;
  ExcludeCode(codes, 50);
  ExcludeCode(codes, 90);
  return codes;
}();

// How far before (after) an infinitive its governing verb may stand.
constexpr int kGovernorBefore = 7;
constexpr int kGovernorAfter = 3;

}  // namespace

void TWypowiedzeniePl::MarkGermanSubordinateClauses() {
  if (TargetLanguage != kLangGerman) return;
  static const std::string questionWords = AngleListOf(
      {"kto", "co", "co za", "gdzie", "dokąd"_w, "skąd"_w, "dlaczego", "czemu", "ile", "jak", "kiedy"});
  static const std::string relativeBases = AngleListOf({pl_variant::kKtory0, pl_variant::kKtory06, pl_variant::kKtory1,
                                                        pl_variant::kKtory14, pl_variant::kKtory2, pl_variant::kKtory4,
                                                        pl_variant::kKtory5, "jaki1", "jaki2"});
  static const std::string notSubordinating = AngleListOf({pl_variant::kKtory3, "jaki0", "jaki0S", "jaki4"});
  static const std::string clauseJoiners = AngleListOf({",", "i", "a"});
  static const std::string whenWords = AngleListOf({"kiedy", "gdy"});
  const int count = WordCount();
  const bool question = FinalTextContains("?");
  // The first finite verb from each index on (count when none).
  std::vector<int> nextFinite(static_cast<std::size_t>(count) + 1, count);
  for (int k = count - 1; k >= 0; --k)
    nextFinite[static_cast<std::size_t>(k)] = WordCodeIn(k, FiniteVerbCodes) ? k : nextFinite[static_cast<std::size_t>(k) + 1];
  const CharSet finiteOrParticiple = FiniteVerbCodes | CodeList({51, 52});
  bool finiteBefore = false, groundBefore = false;
  for (int i = 0; i < count; ++i) {
    const bool starts = i == 0 || WordHasFeature(i, feature::ClauseStart) ||
                        (WordIsOneOf(i - 1, clauseJoiners, false, false) && IsClauseStart(i - 1, 0));
    if (starts) {
      if (WordIsOneOf(i, questionWords, false, false) || LemmaIsOneOf(i, relativeBases)) {
        if (!question || finiteBefore) {
          const int d = nextFinite[static_cast<std::size_t>(i) + 1];
          const bool anotherFinite = finiteBefore || (d < count && nextFinite[static_cast<std::size_t>(d) + 1] < count);
          if (!question && d < count && anotherFinite && groundBefore) {
            Word(i)->IncludeFeature(kSubordinateFeature);
          } else if (LemmaIsOneOf(i, relativeBases)) {
            const int before = SkipClasses(i - 1, ClassBit(word_class::Preposition), true);
            if (WordIs(before, ",", false, false) && InNounGroup(before - 1)) Word(i)->IncludeFeature(kRelativeFeature);
          }
        }
      } else if (!LemmaIsOneOf(i, notSubordinating)) {
        const std::string equivalent = Word(i)->FirstEquivalent(false);
        const bool conjunction = WordClassIs(i, word_class::Conjunction);
        if (IsInAngleList(equivalent, GermanSubordinatingList(), false, false) ||
            (conjunction && IsInAngleList(equivalent, GermanConjunctionOnlyList(), false, false)) ||
            (conjunction && WordIsOneOf(i, whenWords, false, false) && equivalent == "als") ||
            IsInAngleList(equivalent, GermanQuestionWordList(), false, false))
          Word(i)->IncludeFeature(kSubordinateFeature);
      }
    }
    finiteBefore = finiteBefore || WordCodeIn(i, FiniteVerbCodes);
    groundBefore = groundBefore || InNounGroup(i) || WordCodeIn(i, finiteOrParticiple);
  }
}

void TWypowiedzeniePl::PlaceGermanInfinitives() {
  if (TargetLanguage != kLangGerman) return;
  static const std::string purposeWords = AngleListOf({"aby1", "żeby1"_w, "by11"});
  TCustomWypSlowa& words = *GetWords();
  const auto governs = [this](int k) {
    return WordCodeIn(k, kNarrowFiniteCodes) || WordIsOneOf(k, ImpersonalInfinitiveWordList(), false, false);
  };
  // The infinitives moved already (a word moves once).
  std::unordered_set<const TCustomWypSlowo*> moved;
  int i = 0;
  while (i < WordCount()) {
    if (!WordCodeIs(i, 1) || moved.contains(Word(i))) {
      ++i;
      continue;
    }
    int first, last;
    ClauseBounds(i, first, last);
    // 1.-3. With "zu" unless the governing word takes a bare infinitive.
    int g = -1;
    for (int k = i - 1; k >= first && k >= i - kGovernorBefore && g < 0; --k)
      if (governs(k)) g = k;
    for (int k = i + 1; g < 0 && k <= last && k <= i + kGovernorAfter; ++k)
      if (governs(k)) g = k;
    int form = kInfinitiveWithZu;
    std::string equivalent;
    if (g >= 0) {
      equivalent = Word(g)->FirstEquivalent(false);
      if (WordIsOneOf(g, ImpersonalInfinitiveWordList(), false, false) ||
          IsInAngleList(equivalent, GermanBareInfinitiveVerbList(), false, false))
        form = kBareInfinitive;
    }
    if (IsInGroup(i)) GroupOf(i)->TargetVerbCode = form;
    // 4. After a verb such as "können": to the end of the clause.
    if (g >= 0 && g < i && IsInAngleList(equivalent, GermanClauseEndVerbList(), false, false)) {
      Word(g)->IncludeFeature(220);
      moved.insert(Word(i));
      words.MoveWord(i, last + 1);
      continue;
    }
    // 5. After "aby"/"żeby"/"by" with nothing verbal up to the end: to the very end.
    if (form == kInfinitiveWithZu) {
      int k = i - 1;
      while (k > first && !WordCodeIn(k, VerbFormCodes) && !WordIsOneOf(k, purposeWords, false, false)) --k;
      if (WordIsOneOf(k, purposeWords, false, false)) {
        int r = i + 1;
        while (IsValidWord(r) && !WordCodeIn(r, VerbFormCodes) && !WordHasFeature(r, feature::ClauseStart) &&
               !WordClassIs(r, word_class::Conjunction) && !WordIs(r, ",", false, false))
          ++r;
        if (r >= WordCount()) {
          words.MoveWord(i, WordCount());
          return;
        }
      }
    }
    ++i;
  }
}

}  // namespace vrk
