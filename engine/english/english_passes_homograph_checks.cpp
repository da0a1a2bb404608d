// Noun and verb homograph checks after grouping: the words that can be a
// noun or a verb (codes 4 and 17 above all) are read again against the
// noun groups around them. A noun-noun compound joins the word to the
// group before it, a verb after a plural subject or "who" gets its verb
// code, a plural noun after "and" gets a group of its own and a plural at
// the sentence start followed by a verb stays a noun. Some rules only mark
// a doubtful reading with a trace.
//
// The tests that look back to the start of the utterance (an earlier verb
// form of the same code, an earlier conjugated verb, an earlier
// coordinator, the nearest predicate verb, what stands before the
// sentence's first word) read what the walk has gathered from the words
// before, whose codes no later rule changes; the other walks stop at their
// clause or at the first group or verb they meet.
#include <string_view>
#include <vector>

#include "engine/english/english_pass_code_sets.h"
#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_codes;
using namespace english_lists;
using namespace english_passes;

constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kDashes = "<->"
                                     "<\x97>";
constexpr std::string_view kCommaAndDashes = "<,><->"
                                             "<\x97>";
constexpr std::string_view kThirdPersonVerbWords = "<has><is><ain't><does><doth><doest><dost>";
constexpr std::string_view kBaseVerbWords = "<am><are><ain't><have><do>";
constexpr std::string_view kPerceptionAndCausativeVerbs =
    "<see><hear><feel><have1><help><let><dare><dare1><make><watch>";
constexpr std::string_view kThatClauseReadings = "<that3><that4><that5>";

constexpr CharSet kRecheckedCodes = {4, 10, 11, 12, 17};
constexpr CharSet kBeforeDashCodes = {1, 3, 21, 22, 28, 29, 41, 51, 53};
constexpr CharSet kAdjectiveOrDeterminerCodes = CharSet{21, 28, 29, 80, 81, 104, 105} | CharSet::Range(116, 130);
constexpr CharSet kSentencePredicateCodes = {31, 51, 52};

// The walk over the words, with what it has gathered from the words before.
class HomographChecks {
 public:
  explicit HomographChecks(TWypowiedzenieEn& u)
      : u_(u),
        predicateBefore_(static_cast<std::size_t>(u.WordCount()), -1),
        candidateFrom_(static_cast<std::size_t>(u.WordCount()) + 1, u.WordCount()) {
    // The rules change only the word under test and the word after it, so
    // what stands further right is read as the pass found it.
    for (int j = u.WordCount() - 1; j >= 0; --j)
      candidateFrom_[static_cast<std::size_t>(j)] = u.IsPredicateCandidate(j) ? j : candidateFrom_[static_cast<std::size_t>(j) + 1];
  }

  void Run() {
    for (int i = 0; i < u_.WordCount(); ++i) {
      Block1(i);
      Block2(i);
      Block3(i);
      Gather(i);
    }
  }

 private:
  // Word i is settled: what the later words read of it.
  void Gather(int i) {
    before_.Add(u_, i);
    thirdPersonWordBefore_ = thirdPersonWordBefore_ || OneOf(u_, i, kThirdPersonVerbWords);
    baseVerbWordBefore_ = baseVerbWordBefore_ || OneOf(u_, i, kBaseVerbWords);
    if (u_.InBareNounGroup(i)) lastBareGroupWord_ = i;
    predicateBefore_[static_cast<std::size_t>(i)] =
        u_.IsPredicateVerb(i) ? i : (i > 0 ? predicateBefore_[static_cast<std::size_t>(i) - 1] : -1);
    // Before the sentence's first word only commas and conjunctions stand;
    // before a comma that opens it, only adverbs.
    const bool commaOrConjunction = Is(u_, i, ",") || IsConjunction(u_, i);
    if (!commaOrConjunction) onlyCommasAndConjunctions_ = false;
    commaAfterAdverbs_ = Is(u_, i, ",") && onlyAdverbs_;
    if (!IsAdverb(u_, i)) onlyAdverbs_ = false;
  }

  // Some word before the current one has code c (of the verb forms, also
  // by the texts that stand for them).
  bool VerbFormBefore(int c) const {
    if (c >= 0 && c <= 255 && before_.Codes.Contains(static_cast<unsigned char>(c))) return true;
    return (c == 32 && thirdPersonWordBefore_) || (c == 31 && baseVerbWordBefore_);
  }
  // The first word of the nearest bare noun group at or before word a (the
  // word before the current one); -1 when none.
  int BareGroupAtOrBefore(int a) const {
    if (u_.InBareNounGroup(a)) return u_.GroupStart(a, false);
    if (lastBareGroupWord_ >= 0 && u_.InBareNounGroup(lastBareGroupWord_))
      return u_.GroupStart(lastBareGroupWord_, false);
    return u_.FindBareNounGroup(a, true);
  }
  // The first predicate candidate from word j (after the current word) on;
  // WordCount when none.
  int PredicateCandidateFrom(int j) const {
    return j >= 0 && j < u_.WordCount() ? candidateFrom_[static_cast<std::size_t>(j)] : u_.WordCount();
  }
  // The first predicate verb at or before word j; -1 when none.
  int PredicateVerbAtOrBefore(int j) const {
    return j >= 0 && j < u_.WordCount() ? predicateBefore_[static_cast<std::size_t>(j)] : -1;
  }

  TWypGrupaEn& GroupAt(int i) { return *u_.GroupOf(i); }
  // The word before word a's group (before a itself when a is in none).
  int BeforeGroupOf(int a) const { return u_.InNounGroup(a) ? u_.GroupStart(a, true) : a - 1; }

  // --- Block 1 ---
  void Block1(int i) {
    const int a = i - 1;
    if (Is(u_, i, "last") && OneOf(u_, a, kToWords) && (!u_.InNounGroup(i) || u_.IsOneWordNounGroup(i)) &&
        u_.IsPredicative(BackPastNot(u_, i - 2))) {
      u_.Word(i)->ChooseMeaningByCodes({31}, false);
      u_.DeleteOneWordNounGroup(i);
      return;
    }
    if (!u_.WordCodeIn(i, kRecheckedCodes)) return;
    if (!VerbFormBefore(CodeAsClass(u_, i, word_class::Verb))) Trace(u_, i, "[RC_NIEPASUJE]");
  }

  // --- Block 2 ---
  void Block2(int i) {
    const int a = i - 1;
    if (u_.WordCodeIn(i, {4, 17}) && u_.WordCodeIn(i + 1, {1, 15}) && OneOf(u_, i + 2, kOperators)) {
      Trace(u_, i, "[SUBST_POSS1]");
      return;
    }
    if (PluralAfterCoordinator(i)) return;
    const bool compound = u_.WordCodeIs(a, 1) && u_.SavedCodeIs(a, 0) && u_.SavedCodeIn(i, {4, 17}) &&
                          !(u_.SavedCodeIs(i, 4) && u_.IsInvertedQuestionVerb(i));
    if (compound) {
      Compound(i);
      return;
    }
    static_cast<void>(NounAfterDash(i) || NounAfterCoordinator(i) || TwoCode17Words(i) || VerbAfterPlural(i));
  }

  // 2.
  bool PluralAfterCoordinator(int i) {
    const int a = i - 1;
    const int b = i - 2;
    if (!u_.WordCodeIs(i, 17) || !OneOf(u_, a, kAndOr) || !IsNoun(u_, b) || !u_.InNounGroup(b) ||
        !u_.HeadIsNoun(b, false, false))
      return false;
    const int p = PredicateVerbAtOrBefore(b);
    if (u_.WordCodeIn(p, {17, 32}) || u_.ClausePredicateVerb(i) < 0) return false;
    SetCode(u_, i, 15);
    Trace(u_, i, "[15_PO_AO]");
    if (!u_.IsInGroup(i)) {
      u_.GetWords()->AddGroup(i, group_class::Noun);
      u_.MarkGroupHead(i, false);
    }
    return true;
  }

  // 3.1.
  bool NounAfterDash(int i) {
    if (!u_.WordCodeIs(i, 4) || !OneOf(u_, i - 1, kDashes) || !u_.WordCodeIn(i - 2, kBeforeDashCodes)) return false;
    SetCode(u_, i, SavedCodeAsClass(u_, i, word_class::Noun));
    Trace(u_, i, "[1/3_MYŚLNIK_4]"_w);
    return true;
  }

  // 3.2.
  bool NounAfterCoordinator(int i) {
    if (!u_.WordClassIs(i, word_class::FromMeaning) || !u_.CodeCanBeClass(i, word_class::Noun) ||
        !OneOf(u_, i - 1, kAndOr) || !IsNoun(u_, i - 2) || before_.Conjugated)
      return false;
    u_.Word(i)->ChooseMeaningOfClass(word_class::Noun);
    return true;
  }

  // 3.3.
  bool TwoCode17Words(int i) {
    const int a = i - 1;
    if (!u_.WordCodeIs(i, 17) || !u_.WordCodeIs(i + 1, 17)) return false;
    const int e = BareGroupAtOrBefore(a);
    if (e < 0) return false;
    TWypGrupaEn& group = GroupAt(e);
    const bool endsBefore = group.Last < i;
    if (!(endsBefore ? group.Number < 2 : !u_.WordCodeIn(a, {15, 17}))) return false;
    if (!endsBefore) {
      group.SetLast(a);
      u_.MarkGroupHead(a, true);
    }
    SetCode(u_, i, 32);
    SetCode(u_, i + 1, 15);
    Trace(u_, i, "[17+17_SPRAWDZIĆ!!!]"_w);
    return true;
  }

  // 3.4.
  bool VerbAfterPlural(int i) {
    if (!u_.WordCodeIn(i, {4, 23})) return false;
    const int e = u_.SkipPrepositionalGroups(i - 1, true);
    if (!u_.InBareNounGroup(e) || !u_.WordCodeIs(e, 15)) return false;
    const int n = i + 1;
    const int p = PredicateCandidateFrom(n);
    if (!u_.IsValidWord(p) || p <= n || !(u_.InBareNounGroup(p - 1) || Is(u_, p - 1, "there"))) return false;
    SetCode(u_, i, 31);
    Trace(u_, i, "[PLUR_4/23_GNB_FO]");
    return true;
  }

  // 4: the noun-noun compound.
  void Compound(int i) {
    const int a = i - 1;
    const int n = i + 1;
    const int m = i + 2;
    Trace(u_, a, u_.SavedCodeIs(i, 4) ? "[1+4]" : "[1+17]");
    const int before = BeforeGroupOf(a);
    int d = before;
    while (u_.IsValidWord(d) && !EndsCompoundWalk(d)) --d;
    const int e = BackPastNot(u_, before);
    if (u_.LemmaIsOneOf(e, kPerceptionAndCausativeVerbs) || (IsVerb(u_, i) && u_.LemmaIsOneOf(e, "<say><tell>"))) {
      u_.RemoveFromNounGroup(i);
      SetCode(u_, i, SavedCodeAsClass(u_, i, word_class::Verb));
      return;
    }
    if (IsVerb(u_, d) && !u_.InBareNounGroup(d)) {
      JoinAsHead(a, i);
      return;
    }
    if (u_.InPrepositionalGroup(a)) {
      int j = n;
      while (u_.IsValidWord(j) && !IsConjunction(u_, j) && !Is(u_, j, ",") && !u_.InBareNounGroup(j) &&
             !(IsVerb(u_, j) && u_.Word(j)->InfinitiveMark == 0))
        ++j;
      if (IsVerb(u_, j) && u_.Word(j)->InfinitiveMark == 0) Trace(u_, a, "[JEST_CZAS_BEZ_GNB]");
    }
    if (u_.InPrepositionalGroup(m)) {
      const int v = u_.SkipInsertedAdverbs(u_.GroupEnd(m, true), false);
      bool ambiguous = false;
      for (int k = m; k <= v && u_.IsValidWord(k); ++k) ambiguous = ambiguous || u_.WordClassIs(k, word_class::FromMeaning);
      if (u_.IsConjugatedVerb(v) && !ambiguous) JoinAsHead(a, i);
    }
  }

  // The leftward walk of the compound rule stops at word d.
  bool EndsCompoundWalk(int d) {
    if (u_.InBareNounGroup(d) || IsConjunction(u_, d) || Is(u_, d, ",")) return true;
    if (Is(u_, d, "that") && IsInAngleList(u_.ResolveThat(d, true), kThatClauseReadings, false, false)) return true;
    const TWypSlowoEn& word = *u_.Word(d);
    return IsVerb(u_, d) && word.InfinitiveMark == 0 && !u_.WordCodeIn(d, {41, 53}) &&
           !(u_.WordCodeIs(d, 51) && u_.ResolveEdForm(d, true) <= 50);
  }

  // Word a's noun group (if any) ends at word i, which reads as the noun
  // of its saved code and heads the group.
  void JoinAsHead(int a, int i) {
    u_.ExtendNounGroupTo(a, i);
    SetCode(u_, i, SavedCodeAsClass(u_, i, word_class::Noun));
    u_.MarkGroupHead(i, true);
  }

  // --- Block 3: the first rule that applies ---
  void Block3(int i) {
    static_cast<void>(VerbAfterWho(i) || ShowBeforeAdjective(i) || CapitalisedAfterNoun(i) ||
                      VerbBeforeModifier(i) || PluralBeforeOf(i) || PluralAtStart(i) || GroupNoun(i));
  }

  // 1.
  bool VerbAfterWho(int i) {
    if (!u_.WordCodeIn(i, {4, 17}) || !Is(u_, i - 1, "who")) return false;
    const int e = OneOf(u_, i - 2, kCommaAndDashes) ? i - 3 : i - 2;
    if (!u_.InNounGroup(e) || !u_.HeadIsNoun(e, false, false)) return false;
    const int number = GroupAt(e).Number;
    if (number == 2 && u_.WordCodeIs(i, 4)) SetCode(u_, i, 31);
    else if (number < 2 && u_.WordCodeIs(i, 17)) SetCode(u_, i, 32);
    return true;
  }

  // 2.
  bool ShowBeforeAdjective(int i) {
    const int n = i + 1;
    if (!u_.WordCodeIs(i, 4) || !Is(u_, i, "show") ||
        !(u_.WordCodeIs(n, 21) || (u_.WordCodeIn(n, {5, 23}) && DictionaryClass(u_, n) == word_class::Adjective)))
      return false;
    SetCode(u_, i, 31);
    return true;
  }

  // 3.
  bool CapitalisedAfterNoun(int i) {
    if (!u_.WordCodeIs(i, 4) || !u_.WordCodeIs(i - 1, 1) || u_.Word(i)->InitialCapital == 0 || u_.IsHeading != 0)
      return false;
    SetCode(u_, i, 1);
    return true;
  }

  // 4.
  bool VerbBeforeModifier(int i) {
    if (!u_.WordCodeIs(i, 17) || !u_.WordCodeIs(i - 1, 1) || !u_.InBareNounGroup(i - 1) ||
        !u_.WordCodeIn(i + 1, kAdjectiveOrDeterminerCodes) || u_.HasVerbBefore(i) || before_.Coordinator)
      return false;
    SetCode(u_, i, 32);
    Trace(u_, i, "[17>32_PRZEDPRZYM]");
    return true;
  }

  // 5.
  bool PluralBeforeOf(int i) {
    const bool opens = onlyCommasAndConjunctions_ || (Is(u_, i - 1, ",") && commaAfterAdverbs_);
    if (!u_.WordCodeIs(i, 17) || !opens || !Is(u_, i + 1, "of")) return false;
    for (int j = u_.FindCode(i + 1, kSentencePredicateCodes, false, false); u_.IsValidWord(j);
         j = u_.FindCode(j + 1, kSentencePredicateCodes, false, false)) {
      if (!u_.IsPredicateCandidate(j)) continue;
      SetCode(u_, i, 15);
      Trace(u_, i, "[POZNE_17>15_POCZZDANIA]");
      break;
    }
    return true;
  }

  // 6.
  bool PluralAtStart(int i) {
    if (i != 0 || !u_.WordCodeIs(i, 17)) return false;
    // Each step ends before the next clause start.
    if (u_.WordHasFeature(1, feature::ClauseStart)) return true;
    int j = u_.FindCode(1, kSentencePredicateCodes, false, true);
    while (u_.WordCodeIn(j, kSentencePredicateCodes)) {
      if (u_.IsPredicateCandidate(j)) {
        SetCode(u_, 0, 15);
        Trace(u_, 0, "[17>15_POCZZDANIA]");
        break;
      }
      if (u_.WordHasFeature(j + 1, feature::ClauseStart)) break;
      j = u_.FindCode(j + 1, kSentencePredicateCodes, false, true);
    }
    return true;
  }

  // 7.
  bool GroupNoun(int i) {
    if (!u_.WordCodeIn(i, {1, 15}) || u_.IsInGroup(i)) return false;
    u_.GroupNoun(i);
    return true;
  }

  TWypowiedzenieEn& u_;
  EarlierWords before_;
  bool thirdPersonWordBefore_ = false;
  bool baseVerbWordBefore_ = false;
  bool onlyCommasAndConjunctions_ = true;
  bool onlyAdverbs_ = true;
  bool commaAfterAdverbs_ = false;  // the word before is a "," with only adverbs before it
  int lastBareGroupWord_ = -1;  // the last word before that was in a bare noun group
  std::vector<int> predicateBefore_;
  std::vector<int> candidateFrom_;
};

}  // namespace

void TWypowiedzenieEn::ExtendNounGroupTo(int a, int i) {
  if (!InNounGroup(a) || InSameGroup(a, i)) return;
  if (IsInGroup(i)) {
    // Word i leaves the group it is in, so that no group keeps it.
    if (IsOneWordGroup(i))
      GetWords()->DeleteGroup(GroupIndexOf(i));
    else if (GroupStart(i, false) == i)
      GroupOf(i)->SetFirst(i + 1);
    else
      return;
  }
  GroupOf(a)->SetLast(i);
}

void TWypowiedzenieEn::CheckHomographReadings() { HomographChecks(*this).Run(); }

}  // namespace vrk
