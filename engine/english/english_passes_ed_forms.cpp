// -ed forms: whether a word in -ed (code 51 or 56) is a finite past tense
// (-ed role 2) or a participle used like an adjective (-ed role 1).
//
// ResolveEdForm tries a fixed list of context rules, the first that applies
// deciding; when none does, the remaining analysis looks at what follows
// (an object, "by", "that") and at what precedes (a preposition, a relative
// word, a verb), and a fallback of eleven rules settles the rest, ending in
// the past tense by default. The decided role is then applied: the code,
// the features of the role and the noun group the word belongs to.
//
// Every search stays inside the clause or stops at the first word that
// decides, except the few that the rules name as reading the whole
// utterance before the word (a relative word, a "which" or "where", a
// verb-like word): the walk of the function words keeps those as it passes
// the words, and only direct calls search back.
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_passes;

// Reporting verbs by base form; the wider list adds "observe".
constexpr std::string_view kReportingVerbs =
    "<say><ask><tell><suggest><answer><reply><report><cry><acknowledge><explain><demand><exclaim><call out>";
// Only the opening rule of Rules reads this wider list. Every other test for a reporting verb uses
// the shorter one, so a verb added to one list has to be added to the other by hand.
constexpr std::string_view kReportingVerbsWide =
    "<say><ask><tell><suggest><answer><reply><report><cry><acknowledge><explain><demand><exclaim><call out>"
    "<observe>";
constexpr std::string_view kSubjectPronounsEd = "<I><you1><thou><he><she><we><they><it1>";
// Holds the same eight entries as the list above. This one is compared with the word before the
// -ed word, the other with the word after it in an inversion such as "said he".
constexpr std::string_view kSubjectPronounsAfterAll = "<I><we><he><she><they><you1><thou><it1>";
constexpr std::string_view kCoordinators = "<and><or><,><&>";
// Unlike kCoordinators this list leaves out the comma, so rules that need a real conjunction do
// not fire on a plain enumeration or an inserted phrase.
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kCalledNamed = "<called><named>";
// After these words a noun group is often a name or a complement, not an object. The object rules
// therefore count it as an object only when it starts with an object pronoun: "called him" is
// past, "called Tom" stays open.
constexpr std::string_view kCalledNamedRelated = "<called><named><related to>";
constexpr std::string_view kToWords = "<to><in order to><in order not to><as to><so as to>";
// For these base forms a word of code 31 right after the -ed word is enough for the past tense.
// Other verbs need one of kToWords in between.
constexpr std::string_view kObjectInfinitiveBases = "<see><hear><feel><have1><help><let><dare><dare1><make><watch>";
// Ends the leftward search for a verb in NoObject, so that a verb standing before a relative word
// is not counted as the verb of the clause the -ed word is in.
constexpr std::string_view kNoObjectStops = "<that3><that5><who><whom><who1><who2><whom1><what><which>";
constexpr std::string_view kPronounHeads =
    "<I><me><we><us><he><him><she><her><they><them><you><you1><you2><thou>";
constexpr std::string_view kWhWords = "<which><when><where><whither>";
constexpr std::string_view kThatVariants = "<that><that1><that2><that3><that4><that5><that6><that7>";

// The engine bytes of "!", "?", '"' and the typographic double quotes.
bool IsQuoteOrEndMark(char c) {
  // A plain char may be signed, and then the bytes 132, 147 and 148 would be negative and never
  // match. The cast makes the comparison the same on every platform.
  const auto b = static_cast<unsigned char>(c);
  return b == 33 || b == 63 || b == 34 || b == 132 || b == 147 || b == 148;
}

}  // namespace

bool TWypowiedzenieEn::FollowsThereAtClauseStart(int p) const {
  return Is(*this, p - 1, "there") && WordHasFeature(p - 1, feature::ClauseStart) &&
         OneOf(*this, p, english_lists::kThereVerbs);
}

// In "said he" the pronoun after the verb is its subject. The search for a conjugated verb starts
// at p + 2, behind the pronoun: if one is found, the pronoun may belong to that verb instead, and
// the inversion is not assumed.
bool TWypowiedzenieEn::IsReportingInversion(int p) const {
  return LemmaIsOneOf(p, kReportingVerbs) && OneOf(*this, p + 1, kSubjectPronounsEd) &&
         !IsValidWord(FindConjugatedVerb(p + 2, false));
}

// Looks back from the second of two joined predicates to the verb that governs both. In "was old
// and tired" p is 3, "old" at 1 is adjectival, and the word before its group is "was" at 0, a form
// of "be", so the answer is true. A comparative word before the adjective is stepped over first.
bool TWypowiedzenieEn::FollowsCoordinatedCopula(int p) const {
  if (!Is(*this, p - 1, "and") || !IsAdjectival(p - 2)) return false;
  int c = SkipInsertedAdverbs(GroupStart(p - 2, true), true);
  if (OneOf(*this, c, "<more><most><the most>")) --c;
  return IsPredicative(c) && LemmaIsOneOf(c, "<be><become>");
}

// Takes the role from the word that p is coordinated with. If no partner is found or the partner
// is itself undecided, role and trace stay as the caller set them, so a caller has to go on when
// role is still 0.
void TWypowiedzenieEn::CoordinatedParticipleRole(int p, int& role, std::string& trace, bool query) {
  const int a = SkipNotAndAdverbs(p - 1, true);
  const int c = SkipInsertedAdverbs(p + 1, false);
  const bool before = OneOf(*this, a, kCoordinators);
  if (!before && !OneOf(*this, c, kCoordinators)) return;
  int q = 0;
  // A coordinator on the left takes precedence: when both sides have one, only the left partner is
  // examined. In "opened and quickly closed" the adverb is skipped, a is 1 and the walk starts at
  // "opened", 0.
  if (before) {
    q = a - 1;
    while (IsValidWord(q)) {
      if (InPrepositionalGroup(q)) q = GroupStart(q, true) - 1;
      else if (GroupKindIs(q, 11)) q = GroupStart(q, true);
      else if (IsAdverb(*this, q) || IsCoordinator(q)) --q;
      else break;
    }
  } else {
    // The rightward walk tests q + 1 because a preposition stands outside its group: with q on the
    // preposition, the group begins one word later, and the jump lands behind it.
    q = c + 1;
    while (IsValidWord(q)) {
      if (InPrepositionalGroup(q + 1) || (IsInGroup(q) && GroupKindIs(q, 11))) q = GroupEnd(q + 1, true);
      else if (IsAdverb(*this, q) || IsCoordinator(q)) ++q;
      else break;
    }
  }
  // The walk may run off either end of the utterance, which leaves no partner to copy from.
  if (!IsValidWord(q)) return;
  int found = 0;
  // Codes 52 and 53 settle the partner's role by themselves. A partner of code 51 counts only once
  // its own EdRole is set, so the result can depend on the order in which the words are resolved.
  if (WordCodeIs(q, 52)) found = 2;
  else if (WordCodeIs(q, 53)) found = 1;
  else if (WordCodeIs(q, 51) && Word(q)->EdRole != 0) found = Word(q)->EdRole;
  if (found != 0) {
    role = found;
    // The voice goes along with the role, but a query must not write to the word, and a word with
    // feature 53 keeps the voice it has.
    if (!query && !WordHasFeature(p, 53)) Word(p)->VoiceCode = Word(q)->VoiceCode;
    trace = "[ED_AOP]";
  } else if (LemmaIs(q, "be born")) {
    role = 1;
  }
}

namespace {

// One decision of ResolveEdForm: the rules read the utterance and set the
// role, the trace and the features to remove.
class EdFormDecision {
 public:
  EdFormDecision(TWypowiedzenieEn& u, int p, bool query, TWypowiedzenieEn::WordsBefore* before)
      : u_(u), p_(p), query_(query), before_(before) {}

  // Stays 0 while no rule has decided. Decide tests it to see whether the fallback is needed.
  int role = 0;
  // Starts at the full score for a past tense. Only the last branch of Fallback lowers it, and
  // ResolveEdForm replaces it with 0 for a participle.
  int score = 100;
  std::string trace;
  // Features are only listed here and taken off by ResolveEdForm after its query return, so that a
  // query can run the same rules without changing the word.
  std::vector<int> removed;

  // Rules has to run first even when it decides nothing, because it stores clauseWalkStart_ for
  // Remaining. Remaining may end with role 0; Fallback ends in an unconditional branch, so the
  // role is 1 or 2 on return.
  void Decide() {
    if (!Rules()) Remaining(clauseWalkStart_);
    if (role == 0) Fallback();
  }

 private:
  // Returns true so that a rule can decide and leave in one statement, "return Set(...)".
  bool Set(int r, std::string_view t) {
    role = r;
    trace = std::string(t);
    return true;
  }
  // A trace that goes to the word at once (traces change nothing, but a
  // query leaves the word untouched altogether).
  void TraceNow(std::string_view t) {
    if (!query_) Trace(u_, p_, t);
  }
  // A and N search to the left, Nf to the right. A steps over inserted adverbs only, while N and
  // Nf also step over "not".
  int A(int x) const { return u_.SkipInsertedAdverbs(x, true); }
  int N(int x) const { return u_.SkipNotAndAdverbs(x, true); }
  int Nf(int x) const { return u_.SkipNotAndAdverbs(x, false); }
  bool Say(int i) const { return u_.LemmaIsOneOf(i, kReportingVerbs); }
  // The word before the group of word i.
  int BeforeGroup(int i) const { return u_.GroupStart(i, true); }
  bool InBareNotModifiers(int i) const { return u_.InBareNounGroupNotKind50(i) && !u_.IsListEnd(i); }
  // What stands before the word: from the walk's memory when it has one.
  bool RelativeBefore() const {
    // The memory must describe the words left of p_. VerbLike and WhWord are read from it as they
    // stand, without a check against the position, so memory filled for another word would give
    // wrong answers. A null pointer means searching back through the utterance.
    return before_ != nullptr ? before_->Relatives.At(u_, p_) : u_.HasRelativeClauseWord(p_);
  }
  bool VerbLikeBefore() const {
    return u_.IsValidWord(before_ != nullptr ? before_->VerbLike : u_.FindVerbLike(p_ - 1, true));
  }
  int WhWordBefore() const {
    return before_ != nullptr ? before_->WhWord : u_.FindWord(p_ - 1, kWhWords, true, false, false);
  }

  // Blanks at the end of the previous utterance are ignored. No previous utterance, or a trailing
  // text that is empty or all blanks, gives false.
  bool PreviousEndsWithMark() const {
    const TWypowiedzenieEn* previous = u_.Previous();
    if (previous == nullptr) return false;
    const std::string& text = previous->GetWords()->TrailingText;
    const std::size_t end = text.find_last_not_of(' ');
    return end != std::string::npos && IsQuoteOrEndMark(text[end]);
  }

  // Rules 1 to 32; whether one applied.
  bool Rules() {
    const int p = p_;
    int b = p;
    while (u_.IsValidWord(b) && !u_.WordHasFeature(b, feature::ClauseStart) &&
           (IsAdverb(u_, b - 1) || IsConjunction(u_, b - 1) || Is(u_, b - 1, ",")))
      --b;
    // Kept before any rule can return. It is the leftmost word reached from p over adverbs,
    // conjunctions and commas, and equals p when none of these stands directly before it.
    clauseWalkStart_ = b;

    // Has to come before the clause-start rule below. For "cried Tom" after an utterance ending in
    // a quotation mark, p and b are both 0, and that later rule would make "cried" a participle.
    if (u_.LemmaIsOneOf(p, kReportingVerbsWide) && p == 0 &&
        (u_.Word(p + 1)->IsCapitalised() || (u_.IsValidWord(p + 1) && u_.InNounGroup(p + 1) &&
                                             u_.WordHasFeature(u_.NounGroupHead(p + 1), 155))) &&
        PreviousEndsWithMark())
      return Set(2, "[ED(say/etc) 1. słowo po wyp.]"_w);
    if (u_.FollowsThereAtClauseStart(p)) return Set(2, "[ED_PO_THERE_POCZZDANIA]");
    if (u_.IsReportingInversion(p)) return Set(2, "[ED_DICENDI_ZAIMEKOS_BRAKCZAS]");
    // Nothing but adverbs, conjunctions and commas lies between the word and the start of its
    // clause, so there is no subject for a finite verb. After a quote intro the start of the
    // utterance does not count, and the later rules decide.
    if ((b == 0 && u_.FollowsQuoteIntro == 0) || (b > 0 && u_.WordHasFeature(b, feature::ClauseStart)))
      return Set(1, "[ED(C)]");
    if (IsPreposition(u_, A(p - 1))) return Set(1, "[ED(C)]");
    if (Is(u_, p - 1, "this") && IsPreposition(u_, A(p - 2))) return Set(1, "[ED(?:PRZYIM_THIS)]");
    if (OneOf(u_, A(p - 1), "<a><an><the>")) return Set(1, "[ED(G)]");
    if (u_.Word(p)->VoiceCode == 2) return Set(1, "[ED(D)]");
    if (OneOf(u_, p - 1, "<more><not><when>")) return Set(1, "[ED(G)]");
    if (OneOf(u_, p, kCalledNamed) && Is(u_, p - 1, ",")) return Set(1, "[ED(,called-named)]");
    if (OneOf(u_, p - 1, "<that3><that5>")) return Set(2, "[ED(A)]");
    // "all2" and "both2" may stand between a subject pronoun and its verb. In "they all2 agreed"
    // the search goes from 1 back to "they" at 0, which gives the past tense.
    if (OneOf(u_, u_.SkipWords(A(p - 1), "<all2><both2>", true), kSubjectPronounsAfterAll))
      return Set(2, "[ED(ZOSP)]");
    if (OneOf(u_, p, "<had><hadst>") && !Is(u_, p - 1, "be")) return Set(2, "[ED(HAD)]");
    if (u_.IsVerbLike(p - 1) || u_.IsVerbLike(p + 1)) return Set(1, "[ED(F)]");
    if (u_.IsPredicateVerb(A(p - 1))) return Set(1, "[ED(po_foi)]");
    if (OneOf(u_, p - 1, "<as><as good as><as to><->")) return Set(1, "[ED(H)]");
    {
      // In "The man, tired" n is the comma at 2 and the word before it lies in group 0, the first
      // of the utterance. The -ed word then describes that group, so the role is 1.
      const int n = N(p - 1);
      if (Is(u_, n, ",") && u_.InNounGroup(n - 1) && u_.GroupIndexOf(n - 1) == 0) return Set(1, "[ED(I)]");
      if (Is(u_, p, "said") && u_.InBareNounGroup(n) &&
          (u_.EndsWithQuoteIntro != 0 || Is(u_, p + 1, ",")))
        return Set(2, "[GNB_ED(said)_,]");
    }
    if (Say(p) && SayAfterGroups()) return true;
    if (Say(p) && (u_.PhraseIsOneOf(p + 1, 2, "<there is><there was><there are><there were>") ||
                   u_.PhraseIsOneOf(p + 1, 3, "<there have been><there has been><there had been>")))
      return Set(2, "[ED(say/etc)+thereis]");
    // Without a noun group left of the prepositional groups there is no subject that a second verb
    // could share. In "with bread and dried fruit" the search from before "with" finds none and a
    // noun follows, so "dried" modifies "fruit".
    if (OneOf(u_, p - 1, kAndOr) && u_.InPrepositionalGroup(p - 2) &&
        u_.FindGroup(u_.SkipPrepositionalGroups(p - 2, true), GroupClassBit(group_class::Noun), 0, true, false,
                     false) < 0 &&
        IsNoun(u_, p + 1))
      return Set(1, "[(BRAKGNB)_GNP_AO_ED_RZECZ]");
    if (OneOf(u_, p - 1, "<these><those>") && IsNoun(u_, p + 1)) return Set(1, "[THESE_ED_RZECZ]");
    if (Is(u_, p - 1, "this") && !u_.WordHasFeature(p - 1, feature::ClauseStart) && u_.WordCodeIs(p + 1, 1))
      return Set(1, "[THIS_ED_RZECZ]");
    if (Is(u_, p, "associated") && Is(u_, p + 1, "with")) return Set(1, "[ED_PRZYIM]");
    // In "There is a man called" the group before the word starts at 2, and "is" before it follows
    // "there". The clause already has its verb, so the -ed word can only describe the man.
    if (u_.InBareNounGroup(p - 1) && u_.IsBeAfterThere(BeforeGroup(p - 1))) return Set(1, "[ED_PO_THEREBE_GNB]");
    if (OneOf(u_, p - 1, "<as if><if><if2>")) return Set(1, "[ED_PO_IF]");
    if (Is(u_, p - 1, "other") && u_.WordCodeIs(p + 1, 15)) {
      // Joins the group ending in "other" with the one starting after p, so that the -ed word lies
      // inside a single noun group. Kind and first word are read before DeleteGroup, and the group
      // after p is looked up again afterwards because the deletion changes the list of groups.
      if (!query_ && u_.IsNounGroupEnd(p - 1) && u_.IsNounGroupStart(p + 1)) {
        TWypGrupaEn& next = *u_.GroupOf(p + 1);
        const int first = u_.GroupStart(p - 1, false);
        next.SetKind(u_.GroupOf(p - 1)->Kind);
        u_.GetWords()->DeleteGroup(u_.GroupIndexOf(p - 1));
        u_.GroupOf(p + 1)->SetFirst(first);
      }
      return Set(1, "[ED_OTHER_ED_PLUR]");
    }
    if (IsVerb(u_, p - 1) && u_.LemmaIs(p - 1, "stay")) return Set(1, "[ED_PO_STAY]");
    {
      // "than" before the word makes it a participle only under a main verb "be", as in "is better
      // than expected", or in "rather than" after a word with one of the listed codes. Otherwise
      // the later rules decide.
      const int a = A(p - 1);
      if (Is(u_, a, "than") &&
          (u_.LemmaIs(u_.ClauseMainVerb(p, false), "be") ||
           (u_.WordCodeIn(a - 2, CharSet{2, 5, 8, 9, 21, 23} | CharSet::Range(25, 29)) && Is(u_, a - 1, "rather"))))
        return Set(1, "[ED_PO_THAN]");
    }
    if (u_.FollowsCoordinatedCopula(p) && u_.IsClauseEnd(p)) return Set(1, "[ED_PO_BE/BECOME_AND]");
    return false;
  }

  // Rules 19 to 21: a reporting verb after a bare noun group that a comma
  // opens (maybe after a second group or a prepositional group).
  bool SayAfterGroups() {
    // Tries three layouts, each opened by a comma. For ", Tom, the baker, said" p is 6: the group
    // at 4 has a comma before it at 2, the group at 1 has one at 0, and the second layout gives
    // the past tense.
    const int p = p_;
    const auto commaOpens = [&](int group) { return Is(u_, u_.SkipAdjunctRun(BeforeGroup(group), false), ","); };
    if (u_.InBareNounGroup(p - 1) && commaOpens(p - 1)) return Set(2, "[,_(OD)_GNB_ED(say/etc)]");
    if (Is(u_, p - 1, ",") && u_.InBareNounGroup(p - 2)) {
      const int comma = BeforeGroup(p - 2);
      if (Is(u_, comma, ",") && u_.InBareNounGroup(comma - 1) && commaOpens(comma - 1))
        return Set(2, "[,_(OD)_GNB,GNB,_ED(say/etc)]");
    }
    if (u_.InPrepositionalGroup(p - 1)) {
      // The group excludes its preposition, so two words before its start is the end of the group
      // in front. In ", a man in black said" the start is 4 and bare is 2, "man".
      const int bare = u_.GroupStart(p - 1, false) - 2;
      if (u_.InBareNounGroup(bare) && commaOpens(bare)) return Set(2, "[,GNB_GNP_ED(say/etc)]");
    }
    return false;
  }

  // Rule 33: the remaining analysis; b is where the first walk left of P stopped.
  void Remaining(int b) {
    const int p = p_;
    if (u_.InPrepositionalGroup(p - 1)) {
      // Only leaves a trace on the word; the role does not depend on it.
      const int s = u_.SkipPrepositionalGroups(p - 1, true);
      if (u_.IsValidWord(s) && u_.Word(s)->VoiceCode == 2) TraceNow("[ED_PO_PASSIVE+GNP]");
    }
    bool g = false;
    if (u_.InPrepositionalGroup(p - 1)) {
      // g first means that a prepositional group, or a preposition or such a group set off by
      // commas, stands before p. The walk below then narrows it to the case where a verb comes
      // before any independent noun group.
      g = true;
    } else if (Is(u_, p - 1, ",")) {
      g = (IsClass(u_, p - 2, word_class::Class12) && u_.WordUnspacedIsOneOf(p - 2, english_lists::kPrepositionList, false, false) && Is(u_, p - 3, ",")) ||
          (u_.InPrepositionalGroup(p - 2) && Is(u_, u_.GroupStart(p - 2, false) - 2, ","));
    }
    if (g) {
      // For "He sat in a room painted" the walk starts at "room", 4, passes the prepositional
      // group and stops at the verb "sat", 1, so g stays true. If neither a verb nor a free noun
      // group is met, b ends at -1, which the next branches read as "no subject".
      b = p - 1;
      while (b >= 0) {
        if (u_.IsVerbLike(b)) break;
        if (u_.InNounGroup(b) && !u_.InPrepositionalGroup(b) &&
            !(u_.WordCodeIn(b, CharSet{51, 53}) && Is(u_, b - 1, "be")))
          break;
        --b;
      }
      g = u_.IsVerbLike(b);
    }
    // With only a prepositional phrase in front, "On the hill rested a stone" is an inverted
    // sentence. "rested" before a determiner is therefore taken as the verb, and other -ed words
    // in this position become participles.
    if (b < 0 && IsDeterminer(u_, p + 1) && u_.InBareNounGroup(p + 1) && Is(u_, p, "rested")) {
      Set(2, "[ED_INITGNP_ED_OKRESLNIK_SPEC]");
    } else if (b < 0) {
      Set(1, "[ED(NOGNB)]");
    } else if (g) {
      Set(1, "[ED(M)]");
    } else if (InBareNotModifiers(p + 1) &&
               !(OneOf(u_, p, kCalledNamedRelated) && !OneOf(u_, p + 1, english_lists::kObjectPronouns))) {
      Set(2, "[ED(MA)]");
      if (u_.WordHasFeature(p, 52)) removed = {53};
    } else {
      Objects();
    }
  }

  // Rule 33.5: the object analysis.
  void Objects() {
    // Steps over a prepositional group to the word it hangs on, so that w is tested as the end of
    // the noun group the -ed word may describe and f is the word before that group.
    const int p = p_;
    int w = p - 1;
    if (u_.InPrepositionalGroup(w)) {
      w = u_.GroupStart(w, true);
      if (IsPreposition(u_, w)) --w;
    }
    const int f = BeforeGroup(w);
    const bool bare = u_.InBareNounGroup(w);
    if (bare && u_.LemmaIs(f, "be") && u_.IsPredicative(f)) {
      Set(1, "[ED(L)]");
    } else if (bare && u_.IsPredicateVerb(f) && u_.WordHasFeature(f, 52) && !Say(f)) {
      // The group is taken as what the earlier verb governs, so the -ed word describes it.
      // Reporting verbs are kept out and handled next, because the group after them is rather the
      // subject of a new clause: "said the door opened".
      Set(1, "[ED(L)]");
    } else if (bare && Say(f)) {
      Set(2, "[ED(CZASMOWA_GNB_ED)]");
    } else if (u_.IsIntransitiveVerb(p, true)) {
      Set(2, "[ED(M)]");
    } else if (Is(u_, Nf(p + 1), "by")) {
      Set(1, "[ED(N1)]");
    } else if (Is(u_, p + 1, "that")) {
      Set(2, "[ED_THAT(N1A)]");
    } else if (u_.IsTransitiveVerb(p, true)) {
      Transitive();
    } else {
      Relative();
    }
  }

  // Rule 33.6: the transitive analysis.
  void Transitive() {
    // Moves h over coordinated -ed verbs so that a shared object is found behind the last one. In
    // "men washed and dried the plates" p is 1, h becomes 3 and i is 4, the start of the object,
    // so "washed" is past.
    const int p = p_;
    int h = p;
    while (OneOf(u_, h + 1, kAndOr) && u_.WordCodeIn(h + 2, CharSet{51, 52}) && u_.WordHasFeature(h + 2, 52) &&
           u_.Word(h + 2)->EdRole != 1)
      h += 2;
    const int i = Nf(h + 1);
    if (InBareNotModifiers(i) &&
        (!OneOf(u_, p, kCalledNamedRelated) || OneOf(u_, i, english_lists::kObjectPronouns))) {
      Set(2, "[ED(N2)]");
    } else if (OneOf(u_, i, kToWords) && u_.WordCodeIs(i + 1, 31)) {
      Set(2, "[ED(N3)]");
    } else if (u_.LemmaIsOneOf(p, kObjectInfinitiveBases) && u_.WordCodeIs(i, 31)) {
      Set(2, "[ED(N3B)]");
    } else if (u_.IsVerbLike(u_.SkipAdjunctRun(p + 1, false))) {
      // The next verb after the adjuncts is taken as the predicate of the clause, which leaves
      // this word as an attribute: "the man accused of theft left".
      Set(1, "[ED(no_gnb_orzecz)]");
    } else {
      u_.CoordinatedParticipleRole(p, role, trace, query_);
    }
    // A transitive verb with no object found is a participle, unless a relative word before it
    // could account for the missing object. In that case the role stays 0 and Fallback decides.
    if (role == 0 && !RelativeBefore() && !u_.GroupKindIs(Nf(p + 1), 11)) Set(1, "[ED(T)_A]");
  }

  // Rule 33.7: the relative analysis.
  void Relative() {
    const int p = p_;
    const int h = OneOf(u_, p, kWhWords) ? p : WhWordBefore();
    // A wh-word opens a clause that needs a verb. If no verb-like word follows h, the -ed word
    // itself has to be that verb, which both tests below build on.
    const bool verbAfterH = u_.IsValidWord(h) && u_.IsValidWord(u_.FindVerbLike(h, false));
    const int a = A(p - 1);
    if (Is(u_, h, "which") && !verbAfterH) {
      Set(2, "[ED(which)]");
    } else if (OneOf(u_, h, "<when><where><whither>") && u_.InBareNounGroup(h + 1) &&
               u_.SkipAdjuncts(u_.GroupEnd(h + 1, true), false, false, false) == p && !verbAfterH) {
      Set(2, "[ED(whither)]");
    } else if (OneOf(u_, a, "<which><who><who1><who2>")) {
      // A direct "that3" was already settled in Rules, so the next test concerns one with adverbs
      // between it and the -ed word.
      Set(2, "[ED(which/who)]");
    } else if (Is(u_, a, "that3") && Is(u_, p + 1, "and") && u_.WordCodeIn(p + 2, CharSet{13, 35, 51, 52, 56}) &&
               u_.InBareNounGroup(p + 3)) {
      Set(2, "[ED(that3)]");
    } else if (!u_.InBareNounGroup(p + 1) || OneOf(u_, p, kCalledNamed)) {
      NoObject();
    } else {
      Set(2, "[ED(O1)]");
    }
  }

  // Rule 33.8: the no-object analysis.
  void NoObject() {
    const int p = p_;
    if (Is(u_, Nf(p + 1), "by")) {
      Set(1, "[ED(O2)]");
      removed = {53, 54};
      return;
    }
    if (u_.InPrepositionalGroup(p - 1)) TraceNow("[EDPOGNP]");
    else if (Is(u_, p - 1, ",")) TraceNow("[EDPOPRZEC]");
    else if (u_.InBareNounGroup(p - 1) && Is(u_, BeforeGroup(p - 1), ",")) TraceNow("[PRZEC+GNB+ED]");
    // Searches for a verb in the same clause. A stop word may be verb-like itself, so the test
    // after the loop looks at the word where the walk ended.
    int l = p - 1;
    while (u_.IsValidWord(l) && !IsConjunction(u_, l) && !u_.WordHasFeature(l, feature::ClauseStart) &&
           !u_.IsVerbLike(l) && !OneOf(u_, l, kNoObjectStops))
      --l;
    if (u_.IsVerbLike(l)) {
      Set(1, "[ED(P)]");
      removed = {53, 54};
      return;
    }
    // j walks right while no verb-like word stands before p, and stops at
    // the first word of a bare noun group.
    bool v = !VerbLikeBefore();
    // When a verb-like word stands before p the loop does not start and j stays at p + 1, which
    // Rules has already found not to be verb-like. The test after it then fails.
    int j = p + 1;
    while (j < u_.WordCount() && !u_.IsVerbLike(j) && v) {
      if (u_.InBareNounGroup(j)) {
        v = false;
        break;
      }
      ++j;
    }
    if (u_.IsVerbLike(j) && !IsConjunction(u_, j - 1) && !OneOf(u_, j - 1, kCoordinators)) {
      // A later verb not joined by a conjunction or comma is the predicate of the clause, so the
      // -ed word belongs to the subject.
      Set(1, "[ED(Q)]");
      removed = {53, 54};
    } else if (IsVerb(u_, p - 1) && u_.InPrepositionalGroup(p - 2)) {
      if (u_.WordHasFeature(p, 52)) {
        Set(1, "[ED(R1)]");
        removed = {53, 54};
      } else {
        Set(2, "[ED(R2)]");
      }
    } else if (u_.WordCodeIs(p + 1, 51)) {
      PartnerAfter();
    } else if (u_.IsVerbLike(u_.SkipAdjunctRun(p + 1, false))) {
      Set(1, "[ED(no_gnb_orzecz)]");
    } else {
      u_.CoordinatedParticipleRole(p, role, trace, query_);
    }
  }

  void PartnerAfter() {
    if (u_.WordHasFeature(p_ + 1, 52)) {
      Set(2, "[ED(S)]");
      // Two -ed words in a row: the first is the verb, the second its complement. The role is
      // stored on the neighbour at once, and its own call to ResolveEdForm then returns at the
      // stored role.
      if (!query_) u_.Word(p_ + 1)->EdRole = 1;
    } else {
      Set(1, "[ED(S)]");
    }
  }

  void Fallback() {
    const int p = p_;
    // The word in front of the possible subject group, or of the -ed word when no bare group
    // precedes. It is -1 when the group or the word opens the utterance.
    const int d = u_.InBareNounGroup(p - 1) ? BeforeGroup(p - 1) : p - 1;
    const auto rest = [&] {
      if (OneOf(u_, p, "<devoted><related>") && Is(u_, p + 1, "to") && u_.InPrepositionalGroup(p + 2)) return true;
      if (Is(u_, p, "required") && Is(u_, p + 1, "of") && u_.InPrepositionalGroup(p + 2)) return true;
      if (Is(u_, p, "situated") && Is(u_, p + 1, "in") && u_.InPrepositionalGroup(p + 2)) return true;
      if (OneOf(u_, p, "<derived><required><annexed>") && !u_.HeadIsMasculinePersonal(p - 1)) return true;
      const bool nonPersonGroup = u_.InNounGroup(p - 1) && !u_.HeadIsMasculinePersonal(p - 1);
      if (OneOf(u_, p, "<made><used><reproduced><contained><concluded>") && nonPersonGroup) return true;
      if (((Is(u_, p, "adopted") && Is(u_, p + 1, "to")) || (Is(u_, p, "based") && Is(u_, p + 1, "on"))) &&
          u_.InPrepositionalGroup(p + 2) && nonPersonGroup)
        return true;
      return Is(u_, p, "repeated") && Is(u_, p - 1, "times");
    };
    // "A man called John came": the clause's own verb follows the name (or
    // closes its group, "a boy named Tom lives"), so "called" only names the
    // person before it.
    const auto nameBeforePredicate = [&] {
      // In "a boy named Tom lives" p is 2 and the group after it runs from 3 to 4. Its last word
      // has the saved code 17 but now code 15, so it may be the verb drawn into the group.
      if (!u_.InBareNounGroup(p + 1)) return false;
      const int last = u_.GroupEnd(p + 1, false);
      return u_.IsVerbLike(u_.SkipInsertedAdverbs(last + 1, false)) ||
             (last > p + 1 && u_.SavedCodeIs(last, 17) && u_.WordCodeIs(last, 15) && u_.Word(p + 1)->IsCapitalised());
    };
    const auto personal = [&](int i) {
      return u_.WordHasFeature(i, 155) || u_.WordHasFeature(i, 165) || u_.WordHasFeature(i, 169);
    };
    if (d < 0 && (u_.FollowsQuoteIntro != 0 || u_.StartsWithDoubleDash != 0)) {
      Set(2, "[ED(V1)]");
    } else if (Is(u_, d, ",") &&
               (u_.TextBeforeContains(p - 1, "\"") || u_.TextAfterContains(p - 1, "\"") ||
                u_.TextAfterContains(p - 1, "'"))) {
      Set(2, "[ED(V1)]");
    } else if (Is(u_, p + 1, "that")) {
      Set(2, "[ED_THAT(V)]");
    } else if (u_.WordHasFeature(p - 1, feature::ClauseStart) && OneOf(u_, p - 1, kThatVariants)) {
      Set(2, "[ED_POTHATPOCZ(V?)]");
    } else if (u_.IsInGroup(p - 1) && u_.IsListEnd(p - 1) && !u_.GroupKindIs(p - 1, 27)) {
      Set(1, "[ED(V2)]");
    } else if (IsNoun(u_, p + 1) && u_.IsValidWord(p + 2) && u_.Word(p + 2)->OperatorMark) {
      Set(1, "[ED(V?:ED_RZECZ_OPER)]");
    } else if (OneOf(u_, p, kCalledNamed) && u_.InBareNounGroup(p - 1) &&
               (personal(p - 1) || personal(u_.GroupStart(p - 1, false))) && !nameBeforePredicate()) {
      // Must come before the next branch, which makes every remaining "called" and "named" a
      // participle. A person right before the word is taken as the caller.
      Set(2, "[ED(V3)]");
    } else if (OneOf(u_, p, "<called><named><involved><applied><concerned>")) {
      Set(1, "[ED_ELSE][ED(A)]");
    } else if (OneOf(u_, p, "<supposed><formed>") && u_.IsToInfinitive(p + 2)) {
      // "supposed to go": the infinitive after the "to" word that follows.
      Set(1, "[ED_ELSE][ED(A)2]");
    } else if (rest()) {
      Set(1, "[ED_ELSE][ED(A)3]");
    } else {
      Set(2, "[ED_ELSE][ED(V)]");
      // The past tense is only assumed here, and the low score lets a querying caller tell it from
      // a past tense that a rule found.
      score = 10;
    }
  }

  TWypowiedzenieEn& u_;
  int p_;
  bool query_;
  TWypowiedzenieEn::WordsBefore* before_;
  int clauseWalkStart_ = 0;
};

}  // namespace

// Returns 100 for a past tense, 10 for one assumed by default and 0 for a participle or an invalid
// position. A role already stored is reported and left alone, so a second call cannot reverse the
// first.
int TWypowiedzenieEn::ResolveEdForm(int p, bool query, WordsBefore* before) {
  if (!IsValidWord(p)) return 0;
  TWypSlowoEn& word = *Word(p);
  if (word.HasFeature(36)) return 100;
  if (word.EdRole != 0) return word.EdRole == 2 ? 100 : 0;

  EdFormDecision decision(*this, p, query, before);
  decision.Decide();
  const int role = decision.role;
  if (role == 1) decision.score = 0;
  // Everything that writes to the words comes after this point, and the writes inside the rules
  // test the query flag themselves.
  if (query) return decision.score;

  word.EdRole = static_cast<std::uint8_t>(role);
  Trace(*this, p, decision.trace);
  for (int f : decision.removed) word.ExcludeFeature(f);
  // Code 56 is given up either way: a past tense becomes code 35 and a participle code 51. With
  // code 35 the role goes back to 0, so neither branch below applies to that word.
  if (word.GrammarCode == 56) {
    if (role == 2) {
      word.SetGrammarCode(35);
      word.EdRole = 0;
    } else {
      word.SetGrammarCode(51);
    }
  }
  if (word.EdRole == 1) {
    if (word.HasFeature(52)) {
      word.ExcludeFeature(53);
      word.ExcludeFeature(54);
    }
    // A passive participle opening a longer group gets a group of its own, and one outside any
    // group is grouped as an adjective. Both happen before ClassifyModifierGroupAt, which works on
    // the resulting group.
    if (IsNounGroupStart(p) && !IsNounGroupEnd(p) && word.VoiceCode == 2) {
      SplitOffGroupStart(p);
    } else if (!InNounGroup(p)) {
      GroupAdjective(p);
    }
    ClassifyModifierGroupAt(p);
  } else if (word.EdRole == 2 && InNounGroup(p)) {
    // A finite verb cannot be part of a noun group, so it is taken out once the role is certain.
    RemoveFromNounGroup(p);
  }
  if (InPrepositionalGroup(p + 2) && OneOf(*this, NounGroupHead(p + 2), kPronounHeads) &&
      IsDeterminer(*this, GroupEnd(p + 2, true)))
    Trace(*this, p, "[ED_GNPZAIMOS_OKR]");
  return decision.score;
}

// p must be the first word of its group but not the last, otherwise the old group would be left
// without words. Both callers test this. The old group gives up p before the new one is added, so
// the two never overlap.
void TWypowiedzenieEn::SplitOffGroupStart(int p) {
  GroupOf(p)->SetFirst(p + 1);
  GetWords()->AddGroup(p, group_class::Noun);
}

void TWypowiedzenieEn::ResolveSubordinators() {
  // 1. A passive participle opening a noun group becomes a group of its own.
  for (int i = 0, count = WordCount(); i < count; ++i) {
    if (EdRoleIs(i, 1) && IsNounGroupStart(i) && !IsNounGroupEnd(i) && Word(i)->VoiceCode == 2) {
      SplitOffGroupStart(i);
      ClassifyModifierGroupAt(i);
    }
  }
  // 2. "before", "after", "since" before a group that a predicate verb
  // follows open a clause whose subject is that group.
  for (int j = 0, count = WordCount(); j < count; ++j) {
    if (!OneOf(*this, j, "<before><after><since>") || !IsPreposition(*this, j) || !InPrepositionalGroup(j + 1))
      continue;
    // In "before the war started" the group ends at 2 and v is 3. As "started" is a predicate
    // verb, "before" becomes a subordinator with code 91 and "the war" its subject.
    const int groupEnd = GroupEnd(j + 1, false);
    const int v = SkipInsertedAdverbs(SkipAdjuncts(groupEnd + 1, false, true, false), false);
    if (!IsPredicateVerb(v) || WordCodeIs(v, 41)) continue;
    // "after the house being sold" has no finite verb, so the word before the group stays a
    // preposition.
    if (Is(*this, v - 1, "being") && WordCodeIn(v, CharSet{11, 12, 13, 14, 51, 53, 56, 57})) continue;
    Word(j)->SetGrammarCode(91);
    GroupOf(j + 1)->SetKind(6);
    if (WordCodeIn(v, CharSet{51, 52, 53})) Trace(*this, v, "[ED_poPKD]");
    if (InPrepositionalGroup(groupEnd + 2)) Trace(*this, j, "[PKD_GN_GNP_V]");
  }
  // 3. "could" of tense 6 takes the simple past of the verb it goes with.
  {
    const int count = WordCount();
    // Entry k holds the nearest verb-like word at or after k. The extra last entry holds count, an
    // invalid position, so looking at k + 1 needs no bounds test even for the last word.
    std::vector<int> nextVerbLike(static_cast<std::size_t>(count) + 1, count);
    for (int k = count - 1; k >= 0; --k)
      nextVerbLike[static_cast<std::size_t>(k)] = IsVerbLike(k) ? k : nextVerbLike[static_cast<std::size_t>(k) + 1];
    int lastVerbLike = -1;
    for (int k = 0; k < count; ++k) {
      TWypSlowoEn& word = *Word(k);
      if (OneOf(*this, k, "<could><couldest><couldst>") && word.OutputFlag != 0 && word.TenseCode == 6) {
        // The nearest verb before "could" is preferred, and the one after it is used only if there
        // is none. lastVerbLike is updated after this test, so "could" is never matched with
        // itself.
        const int v = lastVerbLike >= 0 ? lastVerbLike : nextVerbLike[static_cast<std::size_t>(k) + 1];
        if (IsValidWord(v) && Word(v)->TenseCode == 2 && Word(v)->AspectCode == 1 && Word(v)->VoiceCode == 0)
          word.TenseCode = 2;
      }
      if (IsVerbLike(k)) lastVerbLike = k;
    }
  }
  // 4. "that" before a noun and "and", "or", "&" with a verb after them is
  // the determiner of the noun.
  for (int l = 0, count = WordCount(); l < count; ++l) {
    if (!WordIsOneOf(l, "<that>", false, true) || !WordCodeIs(l + 1, 1) || !OneOf(*this, l + 2, "<and><or><&>"))
      continue;
    if (!IsVerbalForm(SkipInsertedAdverbs(l + 3, false), true)) continue;
    // As a determiner "that" no longer opens a clause, so the mark is dropped, except on the first
    // word, which still starts the utterance.
    if (l != 0) Word(l)->ExcludeFeature(feature::ClauseStart);
    ReplaceWordText(l, "that1", true);
    GroupThat(l);
    Trace(*this, l, "[THAT_RZECZ_AO_FO]");
  }
}

}  // namespace vrk
