// The passes of the Polish utterance: verb-first clauses, pronoun and attribute placement.
//
// Built: AddDummySubject (a verb-first sentence gets its subject moved to
// the front, or a dummy "there "/"es " before the verb) and
// PlaceEnglishSubjectPronouns (a subject pronoun after its verb goes before
// it, and the dummy goes again). Not built yet: PlaceGermanAdverb,
// InvertModalClauses, PlaceEnglishObjectPronouns and PlaceAttributes leave
// the words as they are.
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

// The personal pronouns and the inserted implied-subject words that stand
// before their verb in English ("Panstwo" as the list has always spelt it).
const std::string& SubjectPronouns() {
  static const std::string list =
      AngleListOf({"ja", kJa0, "ty", kTy0, "Ty", "on", kOn0, kOn2, kOn30, kOn31, "ona", kOna0, kOna2, kOna30, kOna31,
                   "ono", kOno0, kOno3, kOno32, "one", "oni", "my", kMy0, "wy", kWy0, "Wy", "pan", "pani", "Panstwo",
                   kTo2});
  return list;
}

// The dummy subject of the target before a verb-first sentence.
std::string_view DummySubject(int target) { return target == kLangGerman ? "es " : "there "; }

}  // namespace

void TWypowiedzeniePl::AddDummySubject() {
  if (TargetLanguage != kLangEnglish && TargetLanguage != kLangGerman) return;
  int start, last;
  ClauseBounds(0, start, last);
  if (start < 0) return;
  const int v = WordIsOneOf(0, AngleListOf({"nie", kNie1, kNie2}), false, false) ? 1 : 0;
  if (!WordCodeIn(v, FiniteVerbCodes) || v >= last || last != WordCount() - 1) return;
  if (!HasSubjectInClause(v, true, true, true, true, true) || FinalTextContains("?") || ClauseHasRelativeArgument(v))
    return;
  TWypSlowoPl& verb = *Word(v);
  const auto addDummy = [&] { verb.PrefixWords.insert(0, DummySubject(TargetLanguage)); };
  const std::string equivalent = verb.FirstEquivalent(false);
  if (!ReorderSettingForTarget() || equivalent == "to exist" || equivalent == "to come") {
    addDummy();
    return;
  }
  const int next = v + 1;
  const int afterNext = GroupEnd(next, false) + 1;
  if (InNounGroup(next) && !GroupKindIs(next, 15) && (!InNounGroup(afterNext) || GroupKindIs(afterNext, 11)) &&
      !GroupCaseIn(afterNext, "2B", false) && !IsBeOrHaveVerb(v)) {
    const int t = GroupEnd(v, false) + 1;
    if (InNounGroup(t)) {
      GetWords()->MoveGroup(t, start);
    } else if (IsValidWord(t) && !IsInGroup(t)) {
      const bool preposition = WordClassIs(t, word_class::Preposition);
      GetWords()->MoveWord(t, start);
      // The preposition's noun group (still right after where it stood) goes behind it again.
      if (preposition && InNounGroup(t + 1)) GetWords()->MoveGroup(t + 1, start + 1);
    }
    return;
  }
  if (GroupKindIs(next, 15) && IsTransitive(v)) return;
  addDummy();
}

void TWypowiedzeniePl::PlaceGermanAdverb() {}

void TWypowiedzeniePl::InvertModalClauses() {}

void TWypowiedzeniePl::PlaceEnglishObjectPronouns() {}

void TWypowiedzeniePl::PlaceAttributes() {}

void TWypowiedzeniePl::PlaceEnglishSubjectPronouns() {
  if (TargetLanguage != kLangEnglish || !Settings().PlZmieniajSzykPlEn) return;
  // The pronoun at i goes before the verb at `verb`; the verb's dummy
  // subject is no longer needed.
  const auto placeBefore = [this](int i, int verb, bool overNie) {
    std::string& prefix = Word(verb)->PrefixWords;
    if (prefix.starts_with("there ")) prefix.erase(0, 6);
    if (InNounGroup(i + 1)) GroupOf(i + 1)->ExcludeFlag(18);
    int target = GroupStart(verb, false);
    if (overNie && WordIs(target - 1, kNie1, false, false)) --target;
    GetWords()->MoveGroup(i, target);
  };
  for (int i = 0; IsValidWord(i); ++i) {
    if (!WordIsOneOf(i, SubjectPronouns(), false, false) || !IsOneWordNounGroup(i)) continue;
    const int a = i - 1;
    if (InVerbGroup(a) && (WordCodeIn(a, FiniteVerbCodes) || VoiceIs(a, 2) || VoiceIs(a, 3) || VoiceIs(a, 4))) {
      if (WordIs(i, kTo2, false, false) && FindSubjectInClause(i, true, true, true, true, true) != i) continue;
      placeBefore(i, a, true);
    } else if (WordIsOneOf(a, AngleListOf({"się"_w, "sobie"}), false, false) && Word(a)->OutputFlag == 0 &&
               WordCodeIn(i - 2, FiniteVerbCodes) && InVerbGroup(i - 2) && WordHasFeature(i - 2, 55)) {
      placeBefore(i, i - 2, false);
    }
  }
}

}  // namespace vrk
