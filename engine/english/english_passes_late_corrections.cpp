// Late noun and verb corrections: the noun or verb reading of the forms
// that are both a singular noun and a base verb (code 4) or a plural noun
// and a third-person verb (code 17) is corrected from the clause as a
// whole: whether a conjugated verb follows in the clause, whether the word
// ends a list of nouns, follows "who", "which", "as" or "and", or stands at
// the end after a prepositional group. Some rules only mark a doubtful
// reading with a trace.
//
// Each word first meets rule 0, then the first rule of the chain P1 to P13
// that applies (some end the chain even when they change nothing), then the
// rules Q1 to Q9. The rules change the word under test (Q8 also the word
// before it), never a later word, so what follows a word is read from
// tables made once before the walk (the next conjugated verb of each
// clause, whether one follows at all) and what precedes it from what the
// walk has gathered.
#include <string_view>
#include <vector>

#include "engine/english/english_pass_code_sets.h"
#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_codes;
using namespace english_lists;
using namespace english_passes;

constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kCoordinatorWords = "<and><or><,><&>";
constexpr std::string_view kReflexiveThirdPerson = "<himself><herself><itself><oneself>";
constexpr std::string_view kReflexiveOtherPersons = "<myself><yourself><thyself><ourselves><yourselves><themselves>";
constexpr std::string_view kPluralSubjectWords = "<I><you><we><they>";

constexpr CharSet kModifierCodes = CharSet{21, 28, 29, 80, 81, 104, 105} | CharSet::Range(116, 130);
constexpr CharSet kDeterminerCodes = CharSet{80, 81, 104, 105} | CharSet::Range(116, 130);
constexpr CharSet kAdjectiveCodes = {21, 28, 29};
constexpr CharSet kVerbCodesBeforeAnd4 = {11, 12, 13, 14, 31, 35, 56, 57};

class LateCorrections {
 public:
  explicit LateCorrections(TWypowiedzenieEn& u) : u_(u) {
    const int count = u_.WordCount();
    nextConjugated_.assign(static_cast<std::size_t>(count) + 1, -1);
    conjugatedFrom_.assign(static_cast<std::size_t>(count) + 1, false);
    for (int j = count - 1; j >= 0; --j) {
      const auto k = static_cast<std::size_t>(j);
      const bool conjugated = u_.IsConjugatedVerb(j);
      // The walk of a clause stops at the last word before the next clause start.
      const int after = u_.WordHasFeature(j + 1, feature::ClauseStart) ? -1 : nextConjugated_[k + 1];
      nextConjugated_[k] = conjugated ? j : after;
      conjugatedFrom_[k] = conjugated || conjugatedFrom_[k + 1];
    }
  }

  void Run() {
    for (int i = 0; i < u_.WordCount(); ++i) {
      RemainsDivides(i);
      Chain(i);
      AfterChain(i);
      before_.Add(u_, i);
    }
  }

 private:
  // The first conjugated verb of the clause from word j; -1 when none.
  int ConjugatedInClauseFrom(int j) const {
    return j >= 0 && j < u_.WordCount() ? nextConjugated_[static_cast<std::size_t>(j)] : -1;
  }
  // No verb follows in the clause from word j for a rule whose verb code is c.
  bool NoVerbFollows(int j, int c) const {
    const int k = ConjugatedInClauseFrom(j);
    return k < 0 || (u_.WordCodeIs(k, c) && OneOf(u_, k - 1, kAndOr));
  }
  bool ConjugatedFrom(int j) const {
    return j >= 0 && j < u_.WordCount() && conjugatedFrom_[static_cast<std::size_t>(j)];
  }

  void TakeOut(int i, int code, std::string_view trace) {
    u_.RemoveFromNounGroup(i);
    SetCode(u_, i, code);
    Trace(u_, i, trace);
  }
  bool ThatReads(int j, std::string_view readings) {
    return Is(u_, j, "that") && IsInAngleList(u_.ResolveThat(j, true), readings, false, false);
  }

  // 0.
  void RemainsDivides(int i) {
    if (u_.WordCodeIs(i, 17) && OneOf(u_, i, "<remains><divides>")) TakeOut(i, 32, "[POZNE_REMAINS]");
  }

  // --- The chain ---
  void Chain(int i) {
    static_cast<void>(P1(i) || P2(i) || P3(i) || P4(i) || P5(i) || P6(i) || P7(i) || P8(i) || P9(i) || P10(i) ||
                      P11(i) || P12(i) || P13(i));
  }

  bool P1(int i) {
    if (!u_.WordCodeIs(i, 17) || !u_.WordCodeIs(i - 1, 1) ||
        !(u_.WordCodeIn(i + 1, kAdjectiveCodes) || (IsNoun(u_, i + 1) && u_.IsCode4Noun(i + 1))))
      return false;
    SetCode(u_, i, 32);
    Trace(u_, i, "[POZNE_1+17_PRZYM]");
    return true;
  }

  bool P2(int i) {
    if (!u_.WordCodeIs(i, 17) || !u_.WordCodeIs(i - 1, 1)) return false;
    const int before = u_.GroupStart(i - 1, true);
    if (!OneOf(u_, before, kCoordinatorWords) || !u_.IsNounGroupList(before, 3)) return false;
    SetCode(u_, i, 15);
    Trace(u_, i, "[POZNE_1+17_WYLICZENIE]");
    return true;
  }

  bool P3(int i) {
    if (!u_.WordCodeIs(i, 17) || !u_.WordCodeIs(i - 1, 1) || !u_.InBareNounGroup(i) || !u_.IsNounGroupEnd(i) ||
        Is(u_, i + 1, "of") || (Is(u_, i + 1, ",") && Is(u_, i + 2, "which")))
      return false;
    if (NoVerbFollows(i + 1, 32)) {
      SetCode(u_, i, 32);
      Trace(u_, i, "[POZNE_1+17_BRAKCZAS]");
    }
    return true;
  }

  bool P4(int i) {
    if (!u_.WordCodeIs(i, 17) || !u_.WordCodeIs(i - 1, 1) || !u_.InBareNounGroup(i) || u_.IsNounGroupEnd(i) ||
        !u_.Word(i)->IsTransitiveFirst())
      return false;
    if (NoVerbFollows(i + 1, 32)) Trace(u_, i, "[POZNE_1+17_BRAKCZAS2]");
    return true;
  }

  bool P5(int i) {
    if (!u_.WordCodeIs(i, 17) || before_.Conjugated || before_.Coordinator || !u_.IsNounGroupEnd(i) ||
        u_.IsNounGroupStart(i) || !u_.WordCodeIs(i - 1, 1))
      return false;
    const bool capitalisedNoun =
        u_.WordCodeIs(i + 1, 1) && u_.Word(i + 1)->IsCapitalised() && !u_.Word(i)->IsCapitalised();
    if (!u_.WordCodeIn(i + 1, kModifierCodes) && !capitalisedNoun) return false;
    SetCode(u_, i, 32);
    Trace(u_, i, "[POZNE_RZECZ_17_PRZYM]");
    return true;
  }

  bool P6(int i) {
    if (!u_.WordCodeIs(i, 17) || !u_.WordCodeIn(i - 1, {1, 15}) || !u_.InPrepositionalGroup(i - 1) ||
        !u_.IsConjugatedVerb(u_.GroupStart(i - 1, false) - 2))
      return false;
    if (!u_.IsLastWord(i) && !(Is(u_, i + 1, ",") && !ConjugatedFrom(i + 2))) return false;
    SetCode(u_, i, 15);
    Trace(u_, i, "[POZNE_CZAS_GNP_17_KONIEC]");
    return true;
  }

  bool P7(int i) {
    if (!u_.WordCodeIs(i, 17) || !u_.InPrepositionalGroup(i - 1)) return false;
    const int s = u_.GroupStart(i - 1, false) - 2;
    if (!u_.InBareNounGroup(s) || !u_.IsToInfinitive(u_.GroupStart(s, true))) return false;
    SetCode(u_, i, 15);
    Trace(u_, i, "[POZNE_17_INFTO_GNB_GNP]");
    u_.DeleteOneWordNounGroup(i);
    u_.GroupNoun(i);
    return true;
  }

  bool P8(int i) {
    if (!u_.WordCodeIs(i, 4) || !u_.WordCodeIs(i - 1, 15)) return false;
    if (u_.GroupStart(i - 1, false) != 0) {
      const int r = u_.SkipAdjuncts(u_.GroupStart(i - 1, true), true, false, false);
      if (!ThatReads(r, "<that4>")) return false;
    }
    int j = i + 1;
    while (u_.IsValidWord(j) && !u_.IsConjugatedVerb(j) && !ThatReads(j, "<that3><that4>") &&
           !u_.WordHasFeature(j + 1, feature::ClauseStart))
      ++j;
    if (!u_.IsConjugatedVerb(j) || (u_.WordCodeIs(j, 31) && OneOf(u_, j - 1, kAndOr))) {
      SetCode(u_, i, 31);
      Trace(u_, i, "[POZNE_15+4_BRAKCZAS_INICJAL]");
    }
    return true;
  }

  bool P9(int i) {
    if (!u_.WordCodeIs(i, 4) || !u_.WordCodeIs(i - 1, 15) || !u_.InBareNounGroup(i) || u_.IsNounGroupStart(i) ||
        !(!u_.IsNounGroupEnd(i) || u_.InNounGroup(i + 1)) || !NoVerbFollows(i + 2, 31))
      return false;
    Trace(u_, i, "[POZNE_15+4_BRAKCZAS]");
    if (u_.LemmaIsOneOf(i, "<play><issue>")) SetCode(u_, i, 31);
    return true;
  }

  bool P10(int i) {
    if (!u_.WordCodeIs(i, 4) || !u_.WordCodeIs(i - 2, 15) || !IsAdverb(u_, i - 1) || !u_.WordCodeIn(i + 1, {1, 15}))
      return false;
    Trace(u_, i, "[POZNE_15+PRZYSL+4+RZECZ]");
    return true;
  }

  bool P11(int i) {
    if (!u_.WordCodeIn(i, {4, 17}) || !Is(u_, i - 1, "and")) return false;
    if (Is(u_, i + 1, "of")) {
      SetCode(u_, i, CodeAsClass(u_, i, word_class::Noun));
      Trace(u_, i, "[POZNE_AND_NV_OF]");
      return true;
    }
    const CharSet verbs = u_.WordCodeIs(i, 4) ? kVerbCodesBeforeAnd4 : CharSet{32};
    if (!(before_.Codes & verbs).Empty()) return false;
    SetCode(u_, i, CodeAsClass(u_, i, word_class::Noun));
    Trace(u_, i, "[POZNE_AND_NV_BRAKCZAS]");
    return true;
  }

  bool P12(int i) {
    if (!u_.WordCodeIs(i, 4) || !u_.WordCodeIs(i - 1, 1) || !u_.IsLastWord(i) ||
        !u_.WordCodeIn(i - 2, kDeterminerCodes) || !u_.WordCodeIs(i - 3, 41) || !Is(u_, i - 4, ","))
      return false;
    Trace(u_, i, "[POZNE_,_ING_OKR_1+4_KONIECWYP]");
    SetCode(u_, i, 1);
    return true;
  }

  bool P13(int i) {
    if (!u_.WordCodeIs(i, 17) || !Is(u_, i - 1, "as") || Is(u_, i, "follows") || before_.Conjugated) return false;
    SetCode(u_, i, 15);
    Trace(u_, i, "[POZNE_AS_17]");
    return true;
  }

  // --- After the chain ---
  void AfterChain(int i) {
    Q1(i);
    Q2(i);
    Q3(i);
    Q4(i);
    Q5(i);
    Q6(i);
    if (!Q7(i)) Q8(i);
    if (u_.WordCodeIn(i, {1, 15}) && !u_.IsInGroup(i)) u_.GroupNoun(i);
  }

  void Q1(int i) {
    if (!u_.WordCodeIs(i, 17)) return;
    int l = i - 1;
    if (u_.InPrepositionalGroup(l)) l = u_.GroupStart(l, false) - 2;
    if (u_.InBareNounGroup(l)) l = u_.GroupStart(l, true);
    if (u_.IsPredicative(l) && u_.LemmaIs(l, "have") && u_.InBareNounGroup(l + 1)) {
      SetCode(u_, i, 15);
      Trace(u_, i, "[POZNE_FO_GN_NV]");
    }
  }

  void Q2(int i) {
    if (!u_.WordCodeIs(i, 4) || u_.InPrepositionalGroup(i)) return;
    const int m = u_.IsPrepositionWithGroup(i + 1) ? u_.GroupEnd(i + 2, true) : i + 1;
    if (u_.WordCodeIn(m, {32, 52})) {
      SetCode(u_, i, 1);
      Trace(u_, i, "[POZNE_NV_GNP_V]");
    }
  }

  // The antecedent of a relative word: word o, moved left over the
  // prepositional groups that have no plural noun.
  int Antecedent(int o) const {
    while (u_.InPrepositionalGroup(o) && !u_.WordCodeIs(o, 15)) o = u_.GroupStart(o, false) - 2;
    return o;
  }

  void Q3(int i) {
    if (!u_.WordCodeIs(i, 4) || !Is(u_, i - 1, "who") || u_.IsQuestionStart(i - 1)) return;
    const int o = Antecedent(Is(u_, i - 2, ",") ? i - 3 : i - 2);
    if (u_.WordCodeIs(o, 15) || OneOf(u_, o, kPluralSubjectWords))
      TakeOut(i, 31, "[POZNE_WHO+4]");
    else
      Trace(u_, i, "[POZNE_WHO+4??]");
  }

  void Q4(int i) {
    if (!u_.WordCodeIs(i, 4) || !Is(u_, i - 1, "which") || u_.IsQuestionStart(i - 1) || !Is(u_, i - 2, ",")) return;
    if (u_.WordCodeIs(Antecedent(i - 3), 15)) TakeOut(i, 31, "[POZNE_WHICH+4]");
  }

  void Q5(int i) {
    if (!u_.WordCodeIs(i, 4) || !u_.WordCodeIs(i - 1, 1) || !u_.InPrepositionalGroup(i - 1)) return;
    const int t = u_.SkipAdjuncts(i - 1, true, false, false);
    if (!u_.InBareNounGroup(t)) return;
    const int v = BackPastNot(u_, u_.GroupStart(t, true));
    if (!u_.IsConjugatedVerb(v)) return;
    u_.Word(v)->SetTransitivityFeatures();
    if (!u_.IsTransitiveVerb(v, false) && !u_.LemmaIs(v, "be")) return;
    SetCode(u_, i, 1);
    if (!u_.InNounGroup(i)) {
      u_.GroupOf(i - 1)->SetLast(i);
      u_.MarkGroupHead(i, true);
    }
    Trace(u_, i, "[POZNE_VT/BE_GNB_GNP_1+4]");
  }

  // Word i stands at an end for Q6.
  bool AtAnEnd(int i) const {
    if (u_.IsLastWord(i) || u_.IsClauseEnd(i)) return true;
    if (Is(u_, i + 1, "and") && u_.InNounGroup(i + 2) && u_.IsLastWord(u_.GroupEnd(i + 2, false))) return true;
    if (u_.InBareNounGroup(i + 1) && u_.IsClauseEnd(u_.GroupEnd(i + 1, false))) return true;
    return u_.IsClauseEnd(u_.SkipAdjunctRun(i + 1, false) - 1);
  }

  void Q6(int i) {
    if (!u_.WordCodeIs(i, 17) || !u_.WordCodeIn(i - 1, {1, 2, 15}) || !AtAnEnd(i)) return;
    int v = u_.SkipAdjuncts(i - 2, true, false, false);
    if (u_.InBareNounGroup(v)) {
      v = u_.GroupStart(v, true);
      if (Is(u_, v, "and") && u_.InBareNounGroup(v - 1)) v = u_.GroupStart(v - 1, true);
    }
    if (!u_.WordCodeIn(v, kParticipleFormCodes)) return;
    if (u_.LemmaIsOneOf(BackPastAdverbs(u_, v - 1), "<be><as is>")) {
      SetCode(u_, i, 15);
      Trace(u_, i, "[POZNE_BE_GNP_NV_KONIEC]");
    }
  }

  // Whether Q8 is to be skipped.
  bool Q7(int i) {
    if (!u_.WordCodeIn(i, {4, 17}) || !u_.Word(i)->HasReflexiveSense()) return false;
    if (u_.WordCodeIs(i, 17) && OneOf(u_, i + 1, kReflexiveThirdPerson)) {
      TakeOut(i, 32, "[POZNE_ZWROTNY_SELF]");
      return true;
    }
    if (u_.WordCodeIs(i, 4) && OneOf(u_, i + 1, kReflexiveOtherPersons)) TakeOut(i, 31, "[POZNE_ZWROTNY_SELF]");
    return false;
  }

  // Word i-1 has code 15 in a bare noun group.
  bool AfterBarePlural(int i) const { return u_.WordCodeIs(i - 1, 15) && u_.InBareNounGroup(i - 1); }

  void Q8(int i) {
    const bool show = Is(u_, i, "show") && u_.WordCodeIn(i, {1, 4}) && AfterBarePlural(i);
    if (show && u_.IsNounGroupStart(i + 1)) {
      TakeOut(i, 31, "[POZNE_SHOW_KOREKTA]");
    } else if (show && OneOf(u_, u_.GroupStart(i - 1, true), "<,><as>")) {
      TakeOut(i, 31, "[POZNE_SHOW_KOREKTA2]");
    } else if (Is(u_, i, "own") && AfterBarePlural(i) && u_.SkipAdjunctRun(u_.GroupStart(i - 1, true), true) < 0 &&
               u_.IsNounGroupStart(i + 1) && u_.WordCodeIn(i + 1, kDeterminerCodes)) {
      TakeOut(i, 31, "[POZNE_OWN_KOREKTA]");
    } else if (Is(u_, i, "end") && u_.WordCodeIs(i, 4) && AfterBarePlural(i) && u_.IsNounGroupEnd(i)) {
      TakeOut(i, 31, "[POZNE_END_KOREKTA]");
    } else if (Is(u_, i, "concern") && u_.WordCodeIs(i, 4) && Is(u_, i + 1, "for")) {
      TakeOut(i, 1, "[POZNE_CONCERN_KOREKTA]");
    } else if (Is(u_, i, "points") && u_.WordCodeIs(i, 17) && OneOf(u_, i + 1, "<to><at>") &&
               u_.InBareNounGroup(i - 1)) {
      TakeOut(i, 32, "[POZNE_POINTS]");
    } else if (Is(u_, i, "casts") && u_.WordCodeIs(i, 15) && Is(u_, i - 1, "U.S.") && u_.WordCodeIn(i - 1, {1, 21})) {
      SetCode(u_, i - 1, 1);
      TakeOut(i, 32, "[POZNE_CASTS]");
    }
  }

  TWypowiedzenieEn& u_;
  std::vector<int> nextConjugated_;
  std::vector<bool> conjugatedFrom_;
  EarlierWords before_;
};

}  // namespace

void TWypowiedzenieEn::LateNounVerbCorrections() { LateCorrections(*this).Run(); }

}  // namespace vrk
