// The passes of the Polish utterance: English clause word order.
//
// ReorderForEnglish moves whole noun groups of each clause so that the
// English output reads subject, verb, object. An object before a verb with
// no third-person subject goes after the verb; with a third-person verb an
// object-subject order around the verb becomes a passive clause that keeps
// the Polish order (feature 199 on the verb, kind 32 on the Polish subject's
// group, kind 33 on the object's); a subject after an intransitive verb that
// leads its clause goes before it. Each decision leaves a rule trace.
#include <algorithm>
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

// Dative pronouns an object before the verb may stand behind.
const std::string& DativePronouns() {
  static const std::string list =
      AngleListOf({"mnie", "mi", "ci", "tobie", "Tobie", "Ci", "jemu", "mu", "jej", "niej", "nam", "wam", "Wam", "im"});
  return list;
}

// Base forms of "który" an object must not have to be moved.
const std::string& KtoryObjects() {
  static const std::string list = AngleListOf(
      {"który"_w, "która"_w, "które"_w, kKtory0, kKtory1, kKtory14, kKtory2, kKtory3, kKtory4, kKtory5});
  return list;
}

// A "który" after a comma that keeps a subject group after its verb.
const std::string& KtoryAfterHead() {
  static const std::string list = AngleListOf({kKtory0, kKtory06, kKtory1, kKtory2, kKtory3, kKtory4});
  return list;
}

// The kinds of an object group.
constexpr GroupKindSet kObjectKinds = Kinds({11, 39, 47, 48, 49});

// Equivalents of verbs whose subject stays after them.
constexpr std::string_view kPostureVerbs = "<to hang><to stand><to sit>";

// The first equivalent without a leading "to ".
std::string VerbEquivalent(TWypSlowoPl& word) {
  std::string e = word.FirstEquivalent(false);
  if (e.starts_with("to ")) e.erase(0, 3);
  return e;
}

bool IsVerbOf(std::string_view equivalent, std::string_view verb) {
  return equivalent == verb || (equivalent.size() > verb.size() && equivalent.starts_with(verb) &&
                                equivalent[verb.size()] == ' ');
}

}  // namespace

// --- The queries ---

bool TWypowiedzeniePl::IsBeOrHaveVerb(int v) {
  if (TargetLanguage != kLangEnglish || !IsValidWord(v)) return false;
  const std::string e = VerbEquivalent(*Word(v));
  return IsVerbOf(e, "be") || IsVerbOf(e, "have") || WordHasFeature(v, 81);
}

bool TWypowiedzeniePl::IsHaveVerb(int v) {
  if (TargetLanguage != kLangEnglish || !IsValidWord(v)) return false;
  return IsVerbOf(VerbEquivalent(*Word(v)), "have");
}

bool TWypowiedzeniePl::ObjectBeforeVerb(int v, int o, bool allowPronoun, bool viaAttachedGroup) const {
  int k = GroupStart(v, false) - 1;
  while (WordClassIs(k, word_class::Adverb)) --k;
  if (allowPronoun && IsOneWordNounGroup(k) && WordIsOneOf(k, DativePronouns(), false, false)) --k;
  if (viaAttachedGroup && IsInGroup(k) && GroupSubkindIs(k, 1)) k = GroupStart(k, false) - 1;
  return InNounGroup(k) && InSameGroup(k, o);
}

bool TWypowiedzeniePl::TwoGroupsBeforeVerb(int v, int s, int o) const {
  int near = GroupStart(v, false) - 1;
  while (WordClassIs(near, word_class::Adverb)) --near;
  if (!InNounGroup(near)) return false;
  const int far = GroupStart(near, false) - 1;
  if (!InNounGroup(far)) return false;
  return (InSameGroup(near, o) && InSameGroup(far, s)) || (InSameGroup(near, s) && InSameGroup(far, o));
}

bool TWypowiedzeniePl::TwoGroupsAfterVerb(int v, int s, int o) const {
  int near = GroupEnd(v, false) + 1;
  while (WordClassIs(near, word_class::Adverb)) ++near;
  if (!InNounGroup(near)) return false;
  const int far = GroupEnd(near, false) + 1;
  if (!InNounGroup(far)) return false;
  return (InSameGroup(near, o) && InSameGroup(far, s)) || (InSameGroup(near, s) && InSameGroup(far, o));
}

bool TWypowiedzeniePl::ClauseClosesSentence(int first, int last) const {
  if (first == 0 && last == WordCount() - 1) return true;
  return WordClassIs(last + 1, word_class::Conjunction) && !WordIsOneOf(last + 1, "<i><a>", false, false);
}

bool TWypowiedzeniePl::OtherGroupsAllowReorder(int first, int last, int s, int o, bool attachedAllowed,
                                               bool singleWords) const {
  if (!IsValidWord(o)) return false;
  const auto longer = [this](int i) {
    return IsValidWord(i) && IsInGroup(i) && GroupEnd(i, false) > GroupStart(i, false);
  };
  if (singleWords && (longer(s) || longer(o))) return false;
  for (int k = std::max(first, 0); k <= last && IsValidWord(k); k = GroupEnd(k, false) + 1) {
    if (!InBareNounGroup(k) || InSameGroup(k, o) || InSameGroup(k, s)) continue;
    const std::string& cases = GroupOf(k)->CaseNumberCodes;
    if (cases.empty() || std::string_view("35CE").find(cases.front()) != std::string_view::npos) continue;
    const int start = GroupStart(k, false);
    if (attachedAllowed && GroupSubkindIs(k, 1) && InSameGroup(start - 1, o)) continue;
    return false;
  }
  return true;
}

bool TWypowiedzeniePl::ObjectAfterInfinitive(int o) const {
  const int k = GroupStart(o, false) - 1;
  return WordCodeIs(k, 1) || WordCodeIn(k, ActiveParticipleCodes);
}

bool TWypowiedzeniePl::VerbLeadsClause(int first, int v) const {
  int k = GroupStart(v, false) - 1;
  while (k >= first && IsValidWord(k)) {
    if (WordClassIs(k, word_class::Adverb)) {
      --k;
    } else if (InPrepositionalGroup(k)) {
      k = GroupStart(k, false) - 1;
      if (WordClassIs(k, word_class::Preposition)) --k;
    } else {
      return false;
    }
  }
  return true;
}

bool TWypowiedzeniePl::VerbFollowsConjunction(int first, int v) const {
  static const std::string skipped = AngleListOf({"i", "oraz", "lub", "albo", ","});
  int k = first;
  while (WordIsOneOf(k, skipped, false, false)) ++k;
  if (!IsValidWord(k)) return false;
  const bool conjunction =
      WordIs(k, "że"_w, false, false) || WordIs(k, "kiedy", false, false) || WordClassIs(k, word_class::Conjunction);
  return conjunction && GroupStart(v, false) == k + 1;
}

bool TWypowiedzeniePl::SubjectMayFollowVerb(int s) const {
  if (!InBareNounGroup(s) || Word(s)->Meanings.Count() == 0) return false;
  const int end = GroupEnd(s, false);
  if (InNounGroup(end + 1)) return false;
  if (IsOneWordGroup(s)) return true;
  const int head = NounGroupHead(s);
  if (head != end) return false;
  if (!WordCodeIn(head - 1, AdjectiveCodes) && !WordCodeIn(head - 1, ParticipleCodes)) return false;
  if (WordIs(head + 1, ",", false, false) && LemmaIsOneOf(head + 2, KtoryAfterHead())) return false;
  return !(IsInGroup(head + 1) && GroupSubkindIs(head + 1, 1));
}

int TWypowiedzeniePl::AfterVerbGroup(int v) const {
  const int after = GroupEnd(v, false) + 1;
  return WordCodeIs(after, 1) ? after + 1 : after;
}

// --- The pass ---

void TWypowiedzeniePl::ReorderForEnglish() {
  if (TargetLanguage != kLangEnglish || !Settings().PlZmieniajSzykPlEn) return;
  int first = 0;
  while (IsValidWord(first)) {
    int start, last;
    ClauseBounds(first, start, last);
    if (start < 0) break;
    first = last + 1;  // moves stay inside the clause
    const int v = FindVerbInClause(start);
    if (v < 0 || !InVerbGroup(v) || WordIs(v - 1, "-", false, false)) continue;

    int s = -1, o = -1, s31 = -1;
    for (int k = start; k <= last; ++k) {
      if (s < 0 && GroupKindIs(k, 6)) s = k;
      if (o < 0 && GroupKindIn(k, kObjectKinds)) o = k;
      if (s31 < 0 && GroupKindIs(k, 31)) s31 = k;
    }
    const bool ktoryObject = o >= 0 && LemmaIsOneOf(o, KtoryObjects());
    const bool questionObject = o >= 0 && GroupHasFlag(o, 10);
    const bool movable = o >= 0 && !ktoryObject && !questionObject;
    const bool closes = ClauseClosesSentence(start, last);
    const bool pronounObject = o >= 0 && WordClassIs(o, word_class::Pronoun);
    const auto trace = [this](int i, std::string_view marker) { Word(i)->AddRuleTrace(marker); };
    // The Polish subject and object of a clause that becomes passive.
    const auto markPassive = [this, v](int subject, int object) {
      Word(v)->IncludeFeature(199);
      GroupOf(subject)->SetKind(32);
      GroupOf(object)->SetKind(33);
    };

    if (IsTransitive(v)) {
      const TCustomWypGrupa& verbGroup = *GroupOf(v);
      const int pn = verbGroup.PersonNumberCode;
      const int vc = verbGroup.VerbCode;
      if (pn == 1 || pn == 2 || pn == 4 || pn == 5 || vc == 5 || vc == 52 || vc == 54 || vc == 55) {
        if (s < o && ObjectBeforeVerb(v, o, true, false) && movable &&
            OtherGroupsAllowReorder(start, last, s, o, false, true) && (closes || pronounObject)) {
          trace(o, "[PS]");
          GetWords()->MoveGroup(o, AfterVerbGroup(v));
        } else if (s < v && o >= 0 && ObjectBeforeVerb(v, o, true, true) && movable &&
                   OtherGroupsAllowReorder(start, last, s, o, true, false) && (closes || pronounObject)) {
          trace(o, "[PS2]");
          const int objectAt = GroupStart(o, false);
          const bool overInfinitive = AfterVerbGroup(v) != GroupEnd(v, false) + 1;
          GetWords()->MoveGroup(o, AfterVerbGroup(v));
          if (IsInGroup(objectAt) && GroupSubkindIs(objectAt, 1))
            GetWords()->MoveGroup(objectAt, GroupEnd(v, false) + 1 + (overInfinitive ? 1 : 0));
        } else if (s < 0 && o >= 0) {
          trace(o, "[PSH]");
        }
      } else if (pn == 3 || pn == 6) {
        const bool bothBefore = s >= 0 && o >= 0 && TwoGroupsBeforeVerb(v, s, o);
        const bool bothAfter = s >= 0 && o >= 0 && TwoGroupsAfterVerb(v, s, o);
        if (bothBefore && !ktoryObject && OtherGroupsAllowReorder(start, last, s, o, false, true) &&
            (closes || pronounObject) && !ObjectAfterInfinitive(o) && !questionObject) {
          if (s < o) {
            trace(o, "[PS]");
            GetWords()->MoveGroup(o, AfterVerbGroup(v));
          } else if (!IsBeOrHaveVerb(v)) {
            trace(s, "[PS]");
            markPassive(s, o);
            GetWords()->MoveGroup(s, GroupEnd(v, false) + 1);
          }
        } else if (bothAfter && OtherGroupsAllowReorder(start, last, s, o, false, true) &&
                   (closes || pronounObject || VerbFollowsConjunction(start, v)) && !ObjectAfterInfinitive(o)) {
          if (s < o) {
            trace(s, "[PS]");
            GetWords()->MoveGroup(s, GroupStart(v, false));
          } else if (movable && !IsBeOrHaveVerb(v)) {
            trace(o, "[PS]");
            markPassive(s, o);
            GetWords()->MoveGroup(o, GroupStart(v, false));
          }
        } else if (s < 0 && s31 >= 0 && o >= 0 && TwoGroupsBeforeVerb(v, s31, o) &&
                   OtherGroupsAllowReorder(start, last, s31, o, false, true) && (closes || pronounObject) &&
                   !ObjectAfterInfinitive(o) && !questionObject && s31 < o) {
          trace(o, "[PS]");
          GetWords()->MoveGroup(o, AfterVerbGroup(v));
        } else if (s >= 0 && o >= 0) {
          trace(o, "[PSH]");
        }
      }
    } else if (IsIntransitive(v) || IsReflexive(v)) {
      int w = GroupEnd(v, false) + 1;
      while (WordIs(w, "się"_w, false, false)) ++w;
      while (WordClassIs(w, word_class::Adverb)) ++w;
      if (s >= 0 && w == s && (VerbLeadsClause(start, v) || VerbFollowsConjunction(start, v)) &&
          SubjectMayFollowVerb(s) && !IsInAngleList(Word(v)->FirstEquivalent(false), kPostureVerbs, false, false)) {
        trace(s, "[PS_I]");
        GetWords()->MoveGroup(s, GroupStart(v, false));
      } else if (s >= 0 && s == GroupEnd(v, false) + 1) {
        trace(s, "[PSH_I]");
      }
    }
  }
}

}  // namespace vrk
