// -ing forms and participle classes.
//
// ResolveIngForm decides whether an -ing word is an adjectival participle
// (-ing role 1: "a sleeping child"), a gerund (2: "smoking is bad") or an
// adverbial participle (3: "he left, slamming the door"), by the first case
// of a fixed tree that matches its neighbours and its place in its noun
// group, and then adjusts the group: a gerund becomes a group of its own
// (neuter singular for Polish) and heads it, an adverbial participle leaves
// the noun group it opened. Every search stays within a few words or the
// groups right beside the word; the nearest -ing word before it comes from
// the walk of the function words.
//
// SetGroupKindAfterIng gives the noun group after an -ing word its kind: the
// object of a gerund (41, 43 when it holds only modifiers, 16 + 41 for two
// objects) or of a participle (40, 42).
//
// ResolveParticipleClass (a pass) chooses, for -ed and -ing words whose
// meanings belong to several word classes, the meaning of the class their
// role calls for. RecodeAdjectiveAsNounHead turns an adjective that is left
// last in its noun group by a following past tense into the group's noun.
#include <algorithm>
#include <string_view>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_passes;

constexpr int kGerundFeature = 12;
constexpr int kNounModifierFeature = 13;
constexpr int kAdjectivalFeature = 21;
constexpr int kHavingFeature = 35;
constexpr int kPerfectFeature = 36;
constexpr int kContinuousFeature = 37;
constexpr int kTransitive = 52;
constexpr int kIntransitive = 53;
constexpr int kBeforeNounFeature = 58;
constexpr int kLastTokenPart = 146;
constexpr int kNoPersonGender = 155;
constexpr int kTimeNoun = 161;
constexpr int kForcedEquivalents = 185;
constexpr int kFirstGroupFlag = 0;
constexpr int kParticipleAfterBeingFlag = 20;
constexpr int kGerundGender = 4;
constexpr int kWorkingModeTrace = 13;

// -ing nouns that read as gerunds before a noun ("a meeting room").
constexpr std::string_view kMeetingWords =
    "<meeting><clothing><farming><ceiling><trading><shopping><banking><fishing><housing>";
constexpr std::string_view kStateVerbsBeforeParticiple = "<go><come><stand><sit><become><remain><seem><return>";
constexpr std::string_view kIntransitiveLikeBases =
    "<interest><neighbor><neighbour><drip><increase><decrease><decline>";
constexpr std::string_view kLinkingBases = "<be><become><feel><grow><appear><lay><lie><stand><remain><seem>";
constexpr std::string_view kPerceptionBases = "<see><hear><feel><watch>";
constexpr std::string_view kSurprisingWords = "<surprising><alarming><astonishing><stunning><astounding>";
constexpr std::string_view kSubjectPronounsShort = "<I><he><she><we><they>";
constexpr std::string_view kMoreLess = "<more><less><most><the most><themost1>";
constexpr std::string_view kIndefinitePronouns =
    "<nothing><anything><something><nobody><anybody><somebody><everybody><no one><noone><anyone><any one>"
    "<someone><some one><everyone>";
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kHaveForms = "<have><hast><has><had><hadst>";
constexpr std::string_view kPassiveVerbsOfClass = "<advised><appointed><distracted><considered><sustained><blamed>";

bool IsPronoun(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Pronoun); }
bool IsNounOrPronoun(const TWypowiedzenieEn& u, int i) { return IsNoun(u, i) || IsPronoun(u, i); }

// The -ing role of one word: the case tree and its traces.
class IngFormDecision {
 public:
  IngFormDecision(TWypowiedzenieEn& u, int i, const TWypowiedzenieEn::WordsBefore* before)
      : role(u.Word(i)->IngRole), u_(u), before_(before), i_(i), f_(i - 1), g_(i + 1), h_(i - 2) {}

  // Starts as the role the word has (an earlier rule of the walk may have
  // set one); the case tree after "being" and "worth" runs only while it is 0.
  int role;

  void Decide() {
    Traces();
    if (Being() || Worth() || role != 0) return;
    if (Having() || TokenPart() || Dash() || AndComma()) return;
    if (!u_.InNounGroup(i_)) return;
    if (MeetingBeforeNoun()) return;
    if (u_.IsNounGroupStart(i_)) {
      GroupStart();
    } else if (u_.IsNounGroupEnd(i_)) {
      GroupEnd();
    } else if (u_.WordCodeIn(f_, CharSet{116, 117}) && u_.WordCodeIn(g_, CharSet{21, 28, 29}) &&
               u_.IsNounGroupEnd(g_)) {
      Set(2, "[ING_WSRODKU_GN (S)]");
      u_.GroupOf(i_)->SetLast(i_);
      u_.Word(i_)->IncludeFeature(feature::GroupHead);
      SwapKind(i_, 17, 24);
      NewOneWordGroup(g_)->SetKind(27);
    } else {
      Set(1, "[ING_WSRODKU_GN (A)]");
    }
  }

 private:
  void Set(int r, std::string_view trace = {}) {
    role = r;
    if (!trace.empty()) Trace(u_, i_, trace);
  }
  bool Transitive() const { return u_.WordHasFeature(i_, kTransitive); }
  bool Intransitive() const { return u_.WordHasFeature(i_, kIntransitive); }
  bool TransitiveFirst() const { return u_.Word(i_)->IsTransitiveFirst(); }
  int Back(int x) const { return u_.SkipInsertedAdverbs(x, true); }
  int Forward(int x) const { return u_.SkipInsertedAdverbs(x, false); }
  void SwapKind(int x, int from, int to) {
    if (u_.GroupKindIs(x, from)) u_.GroupOf(x)->SetKind(to);
  }
  TWypGrupaEn* NewOneWordGroup(int x) {
    return u_.GetWords()->GetGroup(u_.GetWords()->AddGroup(x, group_class::Noun));
  }

  // The traces of the word's transitivity; they change nothing.
  void Traces() {
    if (IsPreposition(u_, f_) && IsNoun(u_, g_)) {
      if (Transitive() && Intransitive() && !TransitiveFirst())
        Trace(u_, i_, "[PRZYM_ING_RZECZ(IT)]");
      else if (!Transitive())
        Trace(u_, i_, "[PRZYM_ING_RZECZ(I)]");
    }
    if (Transitive() && Intransitive())
      Trace(u_, i_, TransitiveFirst() ? "[ING_TI]" : "[ING_IT]");
    else if (Transitive())
      Trace(u_, i_, "[ING_T]");
    else if (Intransitive())
      Trace(u_, i_, "[ING_I]");
  }

  // "being" at the end of a noun group before a one-word participle group.
  bool Being() {
    if (!Is(u_, i_, "being") || !u_.IsNounGroupEnd(i_) || !u_.WordCodeIn(g_, CharSet{51, 53}) ||
        !u_.IsOneWordGroup(g_))
      return false;
    const int p = Back(f_);
    if (IsNounOrPronoun(u_, p)) {
      Set(1);
      u_.Word(i_)->OutputFlag = 0;
    } else if (Is(u_, p, ",")) {
      Set(3);
    } else {
      Set(2);
      u_.GroupOf(g_)->IncludeFlag(kParticipleAfterBeingFlag);
    }
    u_.Word(g_)->IncludeFeature(kAdjectivalFeature);
    return true;
  }

  // "worth" + -ing inside one group: the -ing form splits off as a gerund.
  bool Worth() {
    if (!Is(u_, f_, "worth") || !u_.IsNounGroupEnd(i_) || u_.IsNounGroupStart(i_)) return false;
    u_.GroupOf(f_)->SetLast(f_);
    SwapKind(f_, 24, 17);
    NewOneWordGroup(i_)->SetKind(20);
    Set(2, "[ING_WORTH (S)]");
    return true;
  }

  bool Having() {
    if (!u_.WordHasFeature(i_, kHavingFeature)) return false;
    // The word before its group, or before it when it is in none.
    const int before = u_.IsInGroup(i_) ? u_.GroupStart(i_, true) : f_;
    Set(IsPreposition(u_, before) ? 2 : 3, "[ING_HAVING (D)]");
    return true;
  }

  bool TokenPart() {
    if (!u_.WordHasFeature(i_, kLastTokenPart) || u_.IsNounGroupEnd(i_)) return false;
    Set(1, "[-_ING (A)]");
    return true;
  }

  bool Dash() {
    static constexpr std::string_view kDashes = "<-><\xE2\x80\x94>"_w;
    if (!OneOf(u_, f_, kDashes) && !OneOf(u_, g_, kDashes)) return false;
    Set(2, "[ING_- (S)]");
    return true;
  }

  bool AndComma() {
    if (!Is(u_, h_, "and") || !Is(u_, f_, ",")) return false;
    Set(3, "[AND_,_ING (D)]");
    return true;
  }

  bool MeetingBeforeNoun() {
    if (!OneOf(u_, i_, kMeetingWords) || u_.IsNounGroupEnd(i_) ||
        !u_.WordCodeIn(g_, CharSet{1, 15, 60, 61, 62, 65, 66}))
      return false;
    Set(2, "[ING_PRZEDRZECZSLOWA]");
    u_.Word(i_)->IncludeFeature(kNounModifierFeature);
    u_.Word(i_)->IncludeFeature(kBeforeNounFeature);
    return true;
  }

  // The word opens its noun group.
  void GroupStart() {
    if (!u_.IsNounGroupEnd(i_) && Settings().TrybPracy == kWorkingModeTrace) Trace(u_, i_, "[INGNIEKONCZY]");
    const int l = Back(f_);
    if (IsVerb(u_, l) || IsPreposition(u_, l)) {
      AfterVerbOrPreposition(l);
    } else if (IsNounOrPronoun(u_, f_)) {
      AfterNoun();
    } else if (u_.IsPredicateVerb(g_)) {
      Set(2, "[ING_CZAS (S)]");
    } else {
      ClauseAnalysis();
    }
  }

  void AfterVerbOrPreposition(int l) {
    const bool verb = IsVerb(u_, l);
    if (verb && u_.WordCodeIn(g_, CharSet{15, 66})) Trace(u_, i_, "[CZAS_ING_RZECZPL (S/A)]");
    const bool nounAfter = u_.WordCodeIn(g_, CharSet{1, 15});
    const bool personless = !u_.WordHasFeature(g_, kNoPersonGender);
    if (verb && u_.LemmaIsOneOf(l, kStateVerbsBeforeParticiple)) {
      Set(1);
    } else if (verb && u_.LemmaIsOneOf(l, "<find><see>") && u_.VoiceIs(l, 2)) {
      Set(1);
      u_.GroupOf(i_)->SetKind(17);
    } else if (u_.IsNounGroupEnd(i_) && OneOf(u_, l, "<lay><laying><lain>")) {
      Set(1);
    } else if ((nounAfter &&
                (u_.IsIntransitiveVerb(i_, true) || u_.LemmaIsOneOf(i_, kIntransitiveLikeBases)) &&
                !u_.LemmaIsOneOf(i_, kLinkingBases)) ||
               (u_.WordCodeIs(g_, 15) && u_.LemmaIs(i_, "match") && u_.LemmaIs(f_, "have1"))) {
      Set(1);
    } else if (u_.LemmaIsOneOf(f_, kPerceptionBases) && u_.VoiceIs(f_, 2)) {
      Set(3);
    } else if (u_.InPrepositionalGroup(i_) && nounAfter && personless && OneOf(u_, i_, kSurprisingWords)) {
      Set(1);
    } else if (u_.LemmaIs(l, "emerge")) {
      Set(3);
    } else if (u_.WordCodeIs(g_, 15) && u_.LemmaIs(f_, "have1")) {
      Set(2, "[HAVE1+ING+15]");
    } else if (u_.InPrepositionalGroup(i_) && u_.WordCodeIs(g_, 1) && personless && Is(u_, f_, "with")) {
      Set(2, "[WITH_ING_NIEOSOBA]");
    } else {
      Set(2);
    }
  }

  void AfterNoun() {
    const bool ends = u_.IsNounGroupEnd(i_);
    if (ends && OneOf(u_, i_, english_lists::kIngFormsAfterNoun) && IsNoun(u_, f_)) {
      Set(2, "[ING_INGPORZECZ]");
      return;
    }
    if (ends && OneOf(u_, i_, kMeetingWords) && IsNoun(u_, f_) && !u_.WordHasFeature(f_, kNoPersonGender)) {
      Set(2, "[ING_INGPORZECZSTH]");
      return;
    }
    Set(1, "[ING_RZECZZAIMEK (A)]");
    if (u_.IsOneWordGroup(i_)) Trace(u_, i_, "[ING_SAM_GN]");
    if (!ends) {
      TWypGrupaEn& rest = *u_.GroupOf(i_);
      rest.SetFirst(g_);
      TWypGrupaEn& own = *NewOneWordGroup(i_);
      if (rest.HasFlag(kFirstGroupFlag)) {
        own.SetKind(rest.Kind);
        own.IncludeFlag(kFirstGroupFlag);
        rest.ExcludeFlag(kFirstGroupFlag);
      }
      Trace(u_, i_, "[BG_ING_MIEDZYGN]");
    }
    u_.GroupOf(i_)->SetKind(27);
  }

  // The verb after x's group is of the third person.
  bool S3(int x) const { return u_.PersonNumberMatches(Forward(u_.GroupEnd(x, false) + 1), 3); }
  // x is in a bare noun group that a conjugated verb follows.
  bool CV(int x) const { return u_.InBareNounGroup(x) && u_.IsConjugatedVerb(u_.AfterGroup(x)); }
  // x is in a bare noun group that a conjugated third-person verb follows.
  bool CV3(int x) const {
    const int v = u_.AfterGroup(x);
    return u_.InBareNounGroup(x) && u_.IsConjugatedVerb(v) && u_.PersonNumberMatches(v, 3);
  }
  // x's group and the bare noun group after it are followed by a verb.
  bool TwoGroupsAndVerb(int x) const {
    const int second = u_.AfterGroup(x);
    return u_.InBareNounGroup(second) && IsVerb(u_, u_.AfterGroup(second));
  }

  // At a clause start: what follows the -ing word decides.
  int RoleAtClauseStart() const {
    const int o = i_ + 2;
    if (u_.IsNounGroupEnd(i_)) {
      if (OneOf(u_, g_, kSubjectPronounsShort)) return 3;
      if (CV3(g_) || (u_.InPrepositionalGroup(o) && u_.IsConjugatedVerb(u_.AfterGroup(o)) &&
                      u_.PersonNumberMatches(u_.AfterGroup(o), 3)))
        return 2;
      if ((u_.InBareNounGroup(g_) && TwoGroupsAndVerb(g_)) || (u_.InPrepositionalGroup(o) && TwoGroupsAndVerb(o)))
        return 3;
      const int r = Forward(g_);
      if (CV(r)) return 3;
      int t = u_.SkipAdjunctRun(u_.InBareNounGroup(r) ? u_.AfterGroup(r) : g_, false);
      if (Is(u_, t, ",")) ++t;
      return CV(t) ? 3 : 2;
    }
    const int r = u_.NounGroupHead(i_);
    if (!u_.WordCodeIn(r, CharSet{1, 15})) return 1;
    const int t = u_.SkipAdjunctRun(u_.AfterGroup(r), false);
    if (u_.WordCodeIn(t, CharSet{31, 32}))
      return (u_.WordCodeIs(r, 1) && u_.WordCodeIs(t, 32)) || (u_.WordCodeIs(r, 15) && u_.WordCodeIs(t, 31)) ? 1
                                                                                                             : 2;
    return u_.LemmaIsOneOf(i_, "<attempt><make><keep><limit>") && u_.WordCodeIs(r, 15) && u_.IsConjugatedVerb(t) &&
                   !u_.WordCodeIs(t, 31)
               ? 2
               : 1;
  }

  void ClauseAnalysis() {
    int e = i_;
    while (u_.IsValidWord(e - 1) && !u_.WordHasFeature(e, feature::ClauseStart) && IsConjunction(u_, e - 1)) --e;
    const bool m = u_.WordHasFeature(e, feature::ClauseStart);
    const bool ends = u_.IsNounGroupEnd(i_);
    if (m || (Is(u_, f_, "but") && Is(u_, h_, ","))) {
      Set(RoleAtClauseStart());
      if (ends && CV(g_)) Trace(u_, i_, "[NOWEZDANIE_ING_GNB_V (S)]");
      return;
    }
    const int l = std::max(0, u_.SkipAdjunctsAndConjunctions(f_, true));
    const int o = i_ + 2;
    const bool lStarts = u_.IsClauseStart(l, 0);
    const auto bareSubject = [&] {
      return u_.InBareNounGroup(g_) && !OneOf(u_, g_, english_lists::kSubjectPronouns) && S3(g_);
    };
    const int before = Back(f_);
    if (lStarts && ends && bareSubject()) {
      Set(2, "[ING_GNB_V (S)]");
    } else if (Is(u_, f_, ",") && u_.LemmaIs(i_, "visit") && ends && bareSubject()) {
      Set(2, "[ING_GNB_V (S)]");
      u_.GroupOf(g_)->SetKind(0);
      u_.Word(g_)->ExcludeFeature(feature::ClauseStart);
    } else if (lStarts && ends && u_.IsPrepositionWithGroup(g_) && S3(o)) {
      Set(2, "[ING_GNP_V (S)]");
    } else if (Is(u_, before, ",") &&
               (IsNoun(u_, before - 1) || IsVerb(u_, before - 1) || IsPronoun(u_, before - 1))) {
      Set(3, "[VSZ_,_ING (D)]");
    } else if (OneOf(u_, f_, kAndOr)) {
      if (ends) AfterCoordinator();
    } else if (const int c = Forward(f_);
               Is(u_, c, ",") && !u_.InNounGroup(c - 1) && u_.InNounGroup(Forward(g_))) {
      Set(3, "[NOGN+,+ING+GNB]");
    } else if (Is(u_, f_, "worth") && ends) {
      Set(2, "[ING_WORTH (S)]");
    }
    if (role == 0) {
      if (Is(u_, f_, ",") && ends)
        Set(3, "[ING_ELSE1 (D)]");
      else
        Set(1, "[ING_ELSE2 (A)]");
    }
  }

  // "and"/"or" before the word: a coordinated -ing form or noun gives the role.
  void AfterCoordinator() {
    const int r = u_.SkipPrepositionalGroups(h_, true);
    const int first = u_.GroupStart(r, false);
    if (u_.InBareNounGroup(r) && u_.WordCodeIs(first, 41) && u_.Word(first)->IngRole != 0) {
      Set(u_.Word(first)->IngRole, "[RZECZ_AO_ING (DZIEDZ)]");
      return;
    }
    // The nearest word of code 41 at or before f: from the walk when it has one.
    const int t = before_ != nullptr ? before_->IngCode : u_.FindCode(f_, CharSet{41}, true, false);
    if (Is(u_, h_, ",") && Is(u_, f_, "and") && u_.IsValidWord(t) && u_.IngRoleIs(t, 3)) {
      Set(3, "[ING_,_AND_ING (DZIEDZ)]");
    } else if (IsNoun(u_, h_) || u_.IngRoleIs(h_, 2)) {
      Set(2, "[RZECZ_AO_ING (S)]");
    }
  }

  // The word ends, but does not open, its noun group.
  void GroupEnd() {
    if ((OneOf(u_, f_, kMoreLess) && OneOf(u_, h_, kIndefinitePronouns)) ||
        (OneOf(u_, f_, kMoreLess) && u_.IsNounGroupStart(f_) && !u_.InBareNounGroup(g_) &&
         !OneOf(u_, i_, "<training><funding>"))) {
      Set(1);
    } else if ((Is(u_, f_, "the") && Is(u_, i_, "following") && !u_.InNounGroup(g_)) ||
               (Is(u_, i_, "coming") && u_.InNounGroup(g_) &&
                u_.WordHasFeature(u_.NounGroupHead(g_), kTimeNoun))) {
      Set(1);
      TWypGrupaEn& group = *u_.GroupOf(i_);
      group.Gender = kGerundGender;
      group.Number = 2;
    } else {
      Set(2, "[ING_KONCZY_GN (S)]");
    }
  }

  TWypowiedzenieEn& u_;
  const TWypowiedzenieEn::WordsBefore* before_;
  const int i_;
  const int f_;
  const int g_;
  const int h_;
};

}  // namespace

void TWypowiedzenieEn::ResolveIngForm(int i, const WordsBefore* before) {
  if (!IsValidWord(i) || WordHasFeature(i, kContinuousFeature)) return;
  IngFormDecision decision(*this, i, before);
  decision.Decide();
  const int role = decision.role;
  TWypSlowoEn& word = *Word(i);
  word.IngRole = static_cast<std::uint8_t>(role);
  const int f = i - 1;
  const int g = i + 1;

  // 1. An adverbial participle leaves the noun group it opens before a noun.
  if (role == 3 && IsNounGroupStart(i) && !IsNounGroupEnd(i) && WordClassIs(NounGroupHead(i), word_class::Noun))
    GroupOf(i)->SetFirst(i + 1);
  // 2, 3. A gerund: neuter singular, a group of its own that it heads.
  if (role == 2 && IsOneWordNounGroup(i)) GroupOf(i)->Gender = kGerundGender;
  if (role == 2) {
    word.TargetNumber = 1;
    if (TargetLanguage == kLangPolish) word.TargetGender = kGerundGender;
    if (!IsInGroup(i)) {
      GetWords()->AddGroup(i, group_class::Noun);
    } else if (IsNounGroupStart(i) && !IsNounGroupEnd(i) && !word.HasFeature(kNounModifierFeature)) {
      TWypGrupaEn& rest = *GroupOf(i);
      const int kind = rest.Kind;
      rest.SetFirst(g);
      TWypGrupaEn& own = *GetWords()->GetGroup(GetWords()->AddGroup(i, group_class::Noun));
      if (kind == 6) {
        if (i > 0) word.ExcludeFeature(feature::ClauseStart);
        Word(g)->IncludeFeature(feature::ClauseStart);
      } else {
        own.SetKind(kind);
      }
      if (GroupOf(g)->IsPrepositionalGroup()) GroupOf(g)->SetKind(0);
    }
    if (IsOneWordNounGroup(i) || word.HasFeature(feature::GroupHead)) {
      MarkGroupHead(i, false);
      if (GroupKindIs(i, 17)) GroupOf(i)->SetKind(24);
    }
  }
  // 4, 5.
  SetGroupKindAfterIng(i);
  if (role == 2 && WordClassIs(f, word_class::Preposition) && !word.IsTransitiveFirst())
    english_passes::Trace(*this, i, "[PRZYIMEK_ING_I (S?)]");
  // 6. "building" alone after a noun is the noun.
  if (IsOneWordNounGroup(i) && WordClassIs(f, word_class::Noun) && !InNounGroup(g) && WordIs(i, "building", false, false))
    word.IngRole = 2;
  // 7, 8.
  if (word.IngRole == 1 && IsListEnd(i)) ClassifyModifierGroupAt(i);
  if (word.IngRole == 1 && !IsNounGroupEnd(i)) {
    if (word.HasFeature(kIntransitive)) word.ExcludeFeature(kTransitive);
  } else if (word.IngRole == 2 && IsNounGroupEnd(i) && GroupKindIn(g, Kinds({41, 43})) &&
             word.HasFeature(kTransitive)) {
    word.IncludeFeature(kGerundFeature);
    word.ExcludeFeature(kIntransitive);
  }
}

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

void TWypowiedzenieEn::ResolveParticipleClass() {
  static constexpr CharSet kVerbFormCodes{11, 12, 13, 14, 51, 53, 56, 57};
  constexpr WordClassSet kVerbAdjective = ClassBit(word_class::Verb) | ClassBit(word_class::Adjective);
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordCodeIn(i, CharSet{21, 41, 51, 53})) continue;
    TWypSlowoEn& word = *Word(i);
    if (word.Meanings.Count() < 2) continue;
    WordClassSet classes = 0;
    int k = 0;
    for (int m = 0; m < word.Meanings.Count(); ++m) {
      const int code = word.Meanings.GetItem(m).GrammarCode;
      if (code < 0 || code > 255) continue;
      classes |= WordClassesOfCode(static_cast<std::uint8_t>(code), kLangEnglish);
      if (HasCode(kVerbFormCodes, code)) k = code;
    }
    const auto has = [&](int c) { return ClassMaskHas(classes, c); };
    if (word.HasFeature(kHavingFeature)) {
      if (has(word_class::Verb)) word.ChooseMeaningOfClass(word_class::Verb);
      continue;
    }
    if (word.GrammarCode != 41) {
      if (classes != kVerbAdjective) continue;
      if (!HasCode(CharSet{51, 53, 56, 57}, k)) {
        word.ChooseMeaningOfClass(word_class::Adjective);
        continue;
      }
      const bool passive = word.VoiceCode == 2;
      const auto afterContinueTo = [&] {
        const int auxiliary = CompoundAuxiliaryOf(i, true);
        return auxiliary != i && IsToInfinitive(auxiliary) && LemmaIs(auxiliary - 2, "continue");
      };
      const bool participle = !word.HasFeature(kPerfectFeature) && word.EdRole != 2 &&
                              !(WordIs(i, "advanced", false, false) && word.HasFeature(kForcedEquivalents)) &&
                              !(passive && WordIsOneOf(i, kPassiveVerbsOfClass, false, false)) &&
                              !(passive && afterContinueTo());
      if (!participle) {
        word.ChooseMeaningOfClass(word_class::Verb);
      } else if (WordIsOneOf(SkipNotAndAdverbs(i - 1, true), kHaveForms, false, false)) {
        word.ChooseMeaningOfClass(word_class::Verb);
        if (word.GrammarCode == 51) word.SetGrammarCode(53);
      } else {
        word.ChooseMeaningOfClass(word_class::Adjective);
      }
      continue;
    }
    if (WordIs(i, "growing", false, false) || word.HasFeature(kGerundFeature) ||
        (has(word_class::Verb) && word.HasFeature(kContinuousFeature))) {
      word.ChooseMeaningOfClass(word_class::Verb);
    } else if (has(word_class::Adjective) && word.IngRole == 1) {
      word.ChooseMeaningOfClass(word_class::Adjective);
    } else if (has(word_class::Noun) && word.IngRole == 2) {
      if (word.ChooseMeaningOfClass(word_class::Noun)) {
        word.TargetNumber = 0;
        word.TargetGender = -1;
        if (word.HasFeature(feature::GroupHead)) MarkGroupHead(i, true);
      }
    } else if (has(word_class::Adverb) && word.IngRole == 3) {
      word.ChooseMeaningOfClass(word_class::Adverb);
    } else if (has(word_class::Verb)) {
      word.ChooseMeaningOfClass(word_class::Verb);
    }
  }
}

void TWypowiedzenieEn::RecodeAdjectiveAsNounHead(int a) {
  if (!SavedCodeIn(a, CharSet{2, 5}) || !WordCodeIs(a, 21) || !EdRoleIs(a + 1, 2) ||
      !WordClassIs(GroupStart(a, false), word_class::Determiner) || !WordClassIs(a - 1, word_class::Adjective))
    return;
  Word(a)->SetGrammarCode(english_passes::SavedCodeAsClass(*this, a, word_class::Noun));
  MarkGroupHead(a, false);
}

}  // namespace vrk
