/*
 * Serves the fixed Polish word lists as views, so callers own nothing. Fixed lists come straight
 * from the included .inc; the two that mix plain words with pl_variant readings are joined by
 * AngleListOf on first call and then reused.
 */
#include "engine/polish/polish_word_lists.h"

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_variant_headwords.h"

namespace vrk {
namespace {

#include "engine/polish/polish_word_lists.inc"

}  // namespace

std::string_view PolishPrepositionList() { return kPolishPrepositions; }

std::string_view KtoryFormList() { return kKtoryForms; }

std::string_view NieWordList() {
  // Static because the returned view points into this string; an ordinary local would leave it
  // dangling.
  static const std::string list = AngleListOf({"nie", pl_variant::kNie1, pl_variant::kNie2});
  return list;
}

std::string_view TargetPrepositionList(int targetLanguage) {
  if (targetLanguage == kLangEnglish) return kEnglishTargetPrepositions;
  if (targetLanguage == kLangFrench) return kFrenchTargetPrepositions;
  // Any target other than English or French gets an empty view, not an error.
  return {};
}

std::span<const TListaLaczliwosciItem> CollocabilityTable() { return kCollocability; }

std::string_view NegativeWordList() { return kNegativeWords; }

std::string_view ObjectPronounList() { return kObjectPronouns; }

std::string_view ImpersonalPredicativeList() { return kImpersonalPredicatives; }

std::string_view UtteranceOpenerList() { return kUtteranceOpeners; }

std::string_view ThatAndKtoryList() { return kThatAndKtory; }

std::string_view SubjectPronounList() {
  using namespace pl_variant;
  static const std::string list =
      AngleListOf({"ja", "ty", "Ty", "on", "ona", "ono", "my", "wy", "Wy", "oni", "one", kJa0, kTy0, kOn0, kOn2,
                   kOn30, kOn31, kOna0, kOna2, kOna30, kOna31, kOno0, kOno3, kOno32, kMy0, kWy0});
  return list;
}

// Returns an owning string, so a caller that hands out a view must keep the result alive.
std::string AngleListOf(std::initializer_list<std::string_view> items) {
  std::string list;
  for (std::string_view item : items) AppendAngleItem(list, item);
  return list;
}

}  // namespace vrk
