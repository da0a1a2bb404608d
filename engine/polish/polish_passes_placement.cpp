// The passes of the Polish utterance: verb-first clauses, pronoun and attribute placement.
//
// Built: AddDummySubject (a verb-first sentence gets its subject moved to
// the front, or a dummy "there "/"es " before the verb) and
// PlaceEnglishSubjectPronouns (a subject pronoun after its verb goes before
// it, and the dummy goes again), InvertModalClauses (an object before its
// verb and a subject after it make a passive clause). Not built yet:
// PlaceGermanAdverb, PlaceEnglishObjectPronouns and PlaceAttributes leave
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

// The reflexive pronouns a subject pronoun goes after.
constexpr std::string_view kSieSobie = "<się><sobie>"_w;

// From i over "nie", "nie1", "nie2".
int SkipNieWords(const TWypowiedzeniePl& u, int i, bool backwards) {
  static const std::string nie = AngleListOf({"nie", kNie1, kNie2});
  while (u.WordIsOneOf(i, nie, false, false)) i += backwards ? -1 : 1;
  return i;
}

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
  const int v = SkipNieWords(*this, 0, false) > 0 ? 1 : 0;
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

void TWypowiedzeniePl::InvertModalClauses() {
  if (TargetLanguage != kLangEnglish) return;
  static const std::string modals = AngleListOf({kMoze1, "móc"_w, "mieć"_w, "powinien", "musieć"_w});
  constexpr GroupKindSet kSubjectKinds = Kinds({6, 31});
  int first = 0;
  while (IsValidWord(first)) {
    int start, last;
    ClauseBounds(first, start, last);
    if (start < 0) break;
    first = last + 1;
    if (ClauseHasRelativeArgument(start)) continue;
    const int v = FindVerbInClause(start);
    if (v < 0) continue;
    const int c = SkipNieWords(*this, GroupStart(v, false) - 1, true);
    const int d = SkipNieWords(*this, GroupEnd(v, false) + 1, false);
    const int e = d + 1;
    // The clause keeps the Polish order as a passive one: the object's
    // group (before the verb) becomes its subject.
    const auto markPassive = [this](int verb, int object, int subject) {
      Word(verb)->IncludeFeature(199);
      GroupOf(object)->SetKind(33);
      if (subject >= 0) GroupOf(subject)->SetKind(32);
    };
    if (LemmaIsOneOf(v, modals) && GroupKindIs(c, 11) && WordCodeIs(d, 1) && GroupKindIn(e, kSubjectKinds) &&
        !IsBeOrHaveVerb(d)) {
      markPassive(d, c, e);
    } else if (GroupKindIs(c, 11) && GroupKindIn(d, kSubjectKinds)) {
      if (!IsBeOrHaveVerb(v)) {
        markPassive(v, c, d);
      } else if (IsHaveVerb(v) && Settings().PlZmieniajSzykPlEn) {
        const int verbStart = GroupStart(v, false);
        std::string& after = GetWords()->BeforeAfter(verbStart - 1).After;
        after.insert(0, ",");
        GetWords()->MoveGroup(GroupEnd(v, false) + 1, verbStart);
      }
    } else if (WordCodeIs(v, 50) && GroupKindIs(c, 11)) {
      markPassive(v, c, -1);
      Word(v)->ExcludeFeature(77);
    }
  }
}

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
    } else if (WordIsOneOf(a, kSieSobie, false, false) && Word(a)->OutputFlag == 0 &&
               WordCodeIn(i - 2, FiniteVerbCodes) && InVerbGroup(i - 2) && WordHasFeature(i - 2, 55)) {
      placeBefore(i, i - 2, false);
    }
  }
}

}  // namespace vrk
