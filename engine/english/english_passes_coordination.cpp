// Coordinated verbs and coordinated noun groups.
//
// English leaves out what coordinated parts share: one auxiliary for two
// participles ("has written and published"), one preposition for two
// groups ("in the house and the garden"). A verb after a coordinator takes
// the attributes of the verb it is coordinated with; a noun group after
// one takes the coordinated counterpart of its partner's kind, so that both
// are rendered in the same case.
#include <string_view>
#include <vector>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/grammar_codes.h"

namespace vrk {

using english_passes::Is;
using english_passes::IsVerb;
using english_passes::OneOf;
using english_passes::Trace;

namespace {

constexpr int kPerfect = 36;
constexpr int kContinuous = 37;
constexpr int kRelativeWord = 48;
constexpr int kClauseStart = 49;
constexpr int kNotCoordinated = 161;
constexpr int kCoordinatedFlag = 46;

// The codes of an earlier verb p that verb i may share its attributes with.
bool CodesFit(int i, int p) {
  switch (i) {
    case 31: return p == 31 || p == 35;
    case 32: return p == 32;
    case 35: return p == 31 || p == 35;
    case 41: return p == 41;
    case 51: return p == 51 || p == 52 || p == 53;
    case 52: return p == 51 || p == 52;
    case 53: return p == 51 || p == 53;
    case 56: return p == 31 || p == 35 || p == 51 || p == 52 || p == 53;
    case 57: return p == 31 || p == 35 || p == 57;
    default: return false;
  }
}

// The kind of a noun group coordinated with a group of the partner's kind;
// -1 leaves it as it is, 0 gives the coordination flag alone.
int CoordinatedKind(int partner) {
  switch (partner) {
    case 0:
    case 6: return 0;
    case 4: return 5;
    case 11: return 12;
    case 20: return 21;
    case 24:
    case 58: return 26;
    case 29: return 30;
    case 40: return 44;
    case 41: return 45;
    // A partner coordinated already passes its kind on to the next member
    // of the list: "a dog, a cat and a bird".
    case 5:
    case 12:
    case 21:
    case 26:
    case 30:
    case 44:
    case 45: return partner;
    default: return -1;
  }
}

// The kind of a group coordinated with a far partner across a
// prepositional group; -1 leaves it, -2 takes the near partner's kind.
int FarCoordinatedKind(int partner) {
  switch (partner) {
    case 4:
    case 5: return 54;
    case 11:
    case 12: return 55;
    case 20:
    case 21: return 59;
    case 24:
    case 26: return 58;
    case 29:
    case 30: return 57;
    case 40:
    case 44: return 56;
    case 41:
    case 45: return 60;
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59: return -2;
    default: return -1;
  }
}

// The earlier verb that a verb after a coordinator is coordinated with:
// where the walk left from the coordinator stops. Where a walk from a word
// stops depends only on that word and the words before it, and on whether
// the later verb is an -ing form; it is kept for every word walked, so
// the walks of a whole pass read each word a bounded number of times.
class CoordinationWalk {
 public:
  explicit CoordinationWalk(const TWypowiedzenieEn& u)
      : u_(u), stops_{std::vector<int>(Size(u), kUnknown), std::vector<int>(Size(u), kUnknown)} {}

  // The partner of verb i; -1 (or a word that is no verb) when none.
  int Partner(int i) {
    int start = -1;
    const int before = u_.SkipInsertedAdverbs(i - 1, true);
    if (OneOf(u_, before, "<and><or><,><&><nothing but><nor><but><than>"))
      start = before - 1;
    else if (i >= 2 && u_.WordsAre(i - 2, {"but", "not"}))
      start = i - 3;
    if (start < 0) return -1;
    return StopFrom(start, u_.WordCodeIs(i, 41));
  }

 private:
  static constexpr int kUnknown = -2;
  static std::size_t Size(const TWypowiedzenieEn& u) { return static_cast<std::size_t>(u.WordCount()); }

  // Whether the walk goes on past word p.
  bool Passes(int p, bool continuous) const {
    if (!u_.IsValidWord(p) || u_.IsCompoundAuxiliary(p) || u_.WordHasFeature(p, kClauseStart) ||
        u_.InSubjectGroup(p))
      return false;
    if (u_.WordCodeIs(p, 41)) return !continuous && !u_.WordHasFeature(p, kContinuous);
    return u_.EdRoleIs(p, 1) || !IsVerb(u_, p);
  }
  // Where the walk stops at word p, which it does not pass.
  int StopAt(int p, bool continuous) const {
    if (u_.IsValidWord(p) && u_.WordCodeIs(p, 41) && !continuous && !u_.IsCompoundAuxiliary(p) &&
        !u_.WordHasFeature(p, kClauseStart) && !u_.InSubjectGroup(p)) {
      // A continuous form stops the walk at its auxiliary when that is the
      // main verb of a compound itself.
      const int auxiliary = u_.CompoundAuxiliaryOf(p, true);
      if (auxiliary != p && u_.IsCompoundMainVerb(auxiliary)) return auxiliary;
    }
    return p;
  }
  int StopFrom(int start, bool continuous) {
    std::vector<int>& stops = stops_[continuous ? 1 : 0];
    const auto known = [&](int p) { return p >= 0 && p < static_cast<int>(stops.size()) && stops[Slot(p)] != kUnknown; };
    int p = start;
    while (!known(p) && Passes(p, continuous)) --p;
    const int stop = known(p) ? stops[Slot(p)] : StopAt(p, continuous);
    for (int k = start; k >= 0 && k >= p && !known(k); --k) stops[Slot(k)] = stop;
    return stop;
  }
  static std::size_t Slot(int p) { return static_cast<std::size_t>(p); }

  const TWypowiedzenieEn& u_;
  std::vector<int> stops_[2];
};

}  // namespace

void TWypowiedzenieEn::CarryTenseToCoordinatedVerbs() {
  CoordinationWalk walk(*this);
  const auto isModal = [&](int k) { return WordIsOneOf(k, english_lists::kModals, false, false); };
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsVerb(*this, i) || (IsCompoundAuxiliary(i) && !isModal(i)) || IsBeAfterThere(i)) continue;
    int p = walk.Partner(i);
    if (!IsValidWord(p)) continue;
    if (isModal(i) && !isModal(p) && isModal(p - 1)) p = p - 1;

    TWypSlowoEn& verb = *Word(i);
    const TWypSlowoEn& partner = *Word(p);
    if (CodesFit(verb.GrammarCode, partner.GrammarCode)) {
      // "he came in and sat down": one tense for both.
      verb.PersonNumberCode = partner.PersonNumberCode;
      if (!verb.TextIs("let", false, false) || verb.TenseCode != 7)
        verb.TenseCode = partner.TenseCode == 11 || partner.TenseCode == 99 ? 9 : partner.TenseCode;
      verb.AspectCode = partner.AspectCode;
      verb.VoiceCode = partner.VoiceCode;
      verb.InfinitiveMark = partner.InfinitiveMark;
      if (partner.HasFeature(kPerfect)) {
        verb.IncludeFeature(kPerfect);
        verb.EdRole = 0;
        Trace(*this, i, "[DPerf]");
      }
      if (partner.HasFeature(kContinuous)) {
        verb.IncludeFeature(kContinuous);
        verb.IngRole = 0;
        Trace(*this, i, "[DCont]");
        if (GroupKindIs(i + 1, 41)) GroupOf(i + 1)->SetKind(11);
      }
      verb.ExcludeFeature(kClauseStart);
    } else if (IsConjugatedVerb(i) && IsConjugatedVerb(p) && verb.PersonNumberCode != partner.PersonNumberCode) {
      verb.IncludeFeature(kClauseStart);  // a new clause of its own
    }
  }
}

void TWypowiedzenieEn::ClassifyCoordinatedGroups() {
  TWypSlowaEn& words = *GetWords();
  if (words.GroupCount() < 2) return;
  const auto startsWithArticle = [&](int k) { return OneOf(*this, GroupStart(k, false), "<a><an>"); };

  for (int g = 1; g < words.GroupCount(); ++g) {
    TCustomWypGrupa& group = *words.GetGroup(g);
    const int b = group.First;
    const int e = b - 1;
    const int d = b - 2;
    if (!InNounGroup(b) || IngRoleIs(b, 3) || InSubjectGroup(b)) continue;

    if (OneOf(*this, e, "<and><or><,><&><and2>") && InNounGroup(d) && (!IsListEnd(b) || !Is(*this, e, ",")) &&
        !WordHasFeature(b, kClauseStart) && !WordHasFeature(e, kClauseStart) &&
        (!HeadIsNoun(d, false, false) || HeadIsNoun(b, false, false)) && !(Is(*this, e, ",") && Is(*this, b, "about"))) {
      const bool dPrepositional = InPrepositionalGroup(d);
      if ((Is(*this, e, ",") && GroupIndexOf(d) == 0 && dPrepositional) || WordHasFeature(b, kRelativeWord)) continue;

      // The far partner: "a book of poems and a pen" coordinates "a pen"
      // with "a book".
      const int f = GroupStart(d, true) - (dPrepositional ? 1 : 0);
      const bool farPartner =
          InNounGroup(f) && dPrepositional &&
          ((OneOf(*this, b, "<a><an>") && HeadIsNoun(d, false, false) && HeadIsNoun(f, false, false) &&
            !startsWithArticle(d)) ||
           (Is(*this, b, "the") && HeadIsNoun(d, false, true) && HeadIsNoun(f, false, true) &&
            Is(*this, GroupStart(f, false), "the") && !Is(*this, GroupStart(d, false), "the") &&
            Word(NounGroupHead(f))->Text == Word(NounGroupHead(b))->Text));
      if (WordHasFeature(NounGroupHead(d), kNotCoordinated) && !WordHasFeature(NounGroupHead(b), kNotCoordinated))
        continue;

      if (!farPartner) {
        const int kind = CoordinatedKind(GroupOf(d)->Kind);
        if (kind == 0)
          group.IncludeFlag(kCoordinatedFlag);
        else if (kind > 0)
          group.SetKind(kind);
      } else {
        const int kind = FarCoordinatedKind(GroupOf(f)->Kind);
        if (kind == -2)
          group.SetKind(GroupOf(d)->Kind);
        else if (kind > 0)
          group.SetKind(kind);
      }
    } else if (b >= 3 && WordsAre(b - 2, {",", "and"})) {
      // The third member of a list: "in the house, the garden and the yard".
      const int c = b - 3;
      // Only kind 5 is a prepositional group: the others hand their kind on
      // as they are ("a cat, a dog, and a horse").
      if (GroupKindIn(c, Kinds({5, 12, 21, 44})) && IsNounGroupEnd(c)) {
        if (OneOf(*this, GroupStart(c, true), "<and><,>")) group.SetKind(GroupOf(c)->Kind);
      }
    }
  }
}

}  // namespace vrk
