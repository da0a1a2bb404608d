// -ing forms and participle classes.
//
// The pass, ResolveIngForm and the recoding are empty until they are built;
// the pipeline already runs the pass at its place, and the walk of the
// function words already calls ResolveIngForm for every -ing form.
// SetGroupKindAfterIng gives the noun group after an -ing word its kind: the
// object of a gerund (41, 43 when it holds only modifiers, 16 + 41 for two
// objects) or of a participle (40, 42).
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"

namespace vrk {

void TWypowiedzenieEn::ResolveParticipleClass() {}

void TWypowiedzenieEn::RecodeAdjectiveAsNounHead(int) {}

void TWypowiedzenieEn::ResolveIngForm(int) {}

void TWypowiedzenieEn::SetGroupKindAfterIng(int a) {
  const int b = a + 1;
  if ((InNounGroup(a) && !IsNounGroupEnd(a)) || !InNounGroup(b) || !GroupKindIn(b, Kinds({0, 11, 27, 6})) ||
      (GroupKindIs(b, 6) && (b == 0 || WordHasFeature(b, feature::ClauseStart))) ||
      WordIsOneOf(b, english_lists::kSubjectPronouns, false, false))
    return;
  const bool modifiersOnly = IsListEnd(b);
  TWypGrupaEn& group = *GroupOf(b);
  if (IsGerundLike(a)) {
    if (WordIsOneOf(a, "<being><be>", false, false)) {
      group.SetKind(modifiersOnly ? 42 : 40);
      group.Case = 1;
    } else if (const int c = AfterGroup(b); HasTwoObjects(a, b, c)) {
      group.SetKind(16);
      GroupOf(c)->SetKind(41);
    } else {
      group.SetKind(modifiersOnly ? 43 : 41);
    }
    return;
  }
  if (IngRoleIs(a, 3) || IngRoleIs(a, 1)) group.SetKind(modifiersOnly ? 42 : 40);
}

}  // namespace vrk
