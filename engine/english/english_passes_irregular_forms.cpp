// Irregular-form meanings and the determiner "what": the three passes that
// close the first block of code decisions. Every word records the classes
// its code allows, every word still ambiguous (class 15) takes one meaning
// (with fixed choices for irregular past forms such as "saw" and a few
// listed verbs) and every word takes over the attributes of its first
// meaning; then verb forms leave the noun groups, and "what" before a noun
// (or before "be" and a possessive group) becomes a determiner.
#include <string_view>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_lists;
using namespace english_passes;

constexpr int kMeaningChosen = 7;
constexpr int kPronounMark = 62;
constexpr int kDeterminerMark = 63;
constexpr int kWhatGroupFlagA = 21;
constexpr int kWhatGroupFlagB = 25;
constexpr int kAdjectiveOrAdverb = 27;
constexpr int kPluralOrThirdPerson = 17;

constexpr std::string_view kPossessives = "<my><your><thy><his><her><her1><its><our><their>";

constexpr CharSet kVerbCodesAfterTo = {11, 12, 13, 14, 31, 35, 56, 57};
constexpr CharSet kThoughtCodes = {31, 32, 35, 41, 51, 52, 53, 56, 57};
constexpr CharSet kDetachedVerbCodes = {31, 32, 35, 52};

WordClassSet ClassesOfCode(int code) {
  return code >= 0 && code <= 255 ? WordClassesOfCode(static_cast<std::uint8_t>(code), kLangEnglish) : 0;
}

class IrregularForms {
 public:
  explicit IrregularForms(TWypowiedzenieEn& u) : u_(u) {}

  void Run() {
    for (int i = 0; i < u_.WordCount(); ++i) {
      if (u_.WordHasFeature(i, feature::ClauseStart)) verbInClause_ = false;
      RecordClasses(i);
      if (u_.WordClassIs(i, word_class::FromMeaning) && !u_.WordCodeIs(i, 81)) ChooseOneMeaning(i);
      static_cast<void>(SettleIrregularCodes(i));
      if (Is(u_, i, "upset") && IsNoun(u_, i)) SetCode(u_, i, 21);
      const bool conjugated = u_.IsConjugatedVerb(i);
      conjugatedBefore_ = conjugatedBefore_ || conjugated;
      verbInClause_ = verbInClause_ || conjugated;
    }
    for (int i = 0; i < u_.WordCount(); ++i) u_.Word(i)->AdoptFirstMeaning();
  }

 private:
  TWypSlowoEn& W(int i) { return *u_.Word(i); }
  bool AdoptCodes(int i, const CharSet& codes, bool keepCode = false) {
    return W(i).ChooseMeaningByCodes(codes, keepCode);
  }
  void SetVerbForm(int i) { SetCode(u_, i, CodeAsClass(u_, i, word_class::Verb)); }
  // Word i-1, or the first word before it past inserted adverbs.
  int Prev(int i) const { return BackPastAdverbs(u_, i - 1); }

  // 1.
  void RecordClasses(int i) {
    TWypSlowoEn& word = W(i);
    const WordClassSet classes = ClassesOfCode(word.GrammarCode);
    word.CanBeVerbMark = (classes & ClassBit(word_class::Verb)) != 0;
    if (word.HasFeature(kDeterminerMark))
      word.ClassSet = ClassBit(word_class::Determiner);
    else if (word.HasFeature(kPronounMark))
      word.ClassSet = ClassBit(word_class::Pronoun);
    else
      word.ClassSet = classes;
  }

  // 2.
  void ChooseOneMeaning(int i) {
    const int before = W(i).GrammarCode;
    if (OneOf(u_, i, kIrregularPastForms)) {
      AdoptCodes(i, {51, 52});
      if (!u_.WordCodeIn(i, {51, 52})) W(i).ChooseMeaningOfClass(word_class::Verb);
    } else if (FixedVerbChoice(i) || VerbAfterSubjectPronoun(i, before)) {
      SetVerbForm(i);
    } else if (OneOf(u_, i, "<force><demand>") && u_.WordCodeIs(i + 1, 15) && OneOf(u_, i + 2, kToWords) &&
               u_.WordCodeIs(i + 3, 31)) {
      SetCode(u_, i, 31);
    } else {
      W(i).ChooseMeaningForCode();
    }
    if (OneOf(u_, i, "<works><sounds><stems><leaves>"))
      SetCode(u_, i, 32);
    else if (before == 4 && u_.WordCodeIs(i, 57))
      SetCode(u_, i, 31);
    W(i).IncludeFeature(kMeaningChosen);
    if (IsNoun(u_, i) && u_.IsNounGroupEnd(i)) u_.MarkGroupHead(i, false);
    Trace(u_, i, "[1.ZNACZ]");
    if (u_.WordCodeIs(i, 31) && u_.SavedCodeIs(i, 4) && u_.WordCodeIs(i - 1, 1))
      Trace(u_, i, "[1+31]");
    else if (u_.WordCodeIs(i, 15) && Is(u_, i - 1, "who") && u_.SavedCodeIs(i, 17))
      Trace(u_, i, "[WHO+15]");
  }

  // 2.2 to 2.8: the listed words that read as the verb of their code.
  bool FixedVerbChoice(int i) {
    if (OneOf(u_, i, "<shows><show><thought>") && Is(u_, i + 1, "that") && !u_.HasVerbBefore(i)) return true;
    if (Is(u_, i, "cost") && Is(u_, i - 1, "that") && u_.WordCodeIs(i - 2, 15) && !conjugatedBefore_) return true;
    if (OneOf(u_, i, "<live><lives><wonder><wonders>") && Is(u_, i - 1, "who")) return true;
    const int prev = Prev(i);
    const bool toVerb = Is(u_, i + 1, "to") && u_.WordCodeIn(i + 2, kVerbCodesAfterTo);
    const bool aboutGroup = Is(u_, i + 1, "about") && u_.InPrepositionalGroup(i + 2);
    if (OneOf(u_, i, "<needs><plans>") && u_.WordCodeIs(prev, 1) && toVerb) return true;
    if (Is(u_, i, "cares") && u_.WordCodeIs(prev, 1) && aboutGroup) return true;
    if (Is(u_, i, "plan") && u_.WordCodeIs(prev, 15) && toVerb) return true;
    return Is(u_, i, "care") && u_.WordCodeIs(prev, 15) && aboutGroup;
  }

  // "She still lives here": a plural-or-third-person form closing the noun
  // group right after a third-person subject pronoun, with no conjugated
  // verb since the clause's start, is the verb.
  bool VerbAfterSubjectPronoun(int i, int code) const {
    return code == kPluralOrThirdPerson && u_.IsNounGroupEnd(i) &&
           OneOf(u_, u_.GroupStart(i, false) - 1, "<he><she><it>") && !verbInClause_;
  }

  // 3.
  bool SettleIrregularCodes(int i) {
    const bool irregular = OneOf(u_, i, kIrregularPastForms);
    if (u_.SavedCodeIn(i, {11, 12, 13}) && u_.WordCodeIs(i, 21)) {
      SetCode(u_, i, 53);
    } else if (irregular && u_.WordCodeIs(i, 31)) {
      if (OneOf(u_, i - 1, kToAndModalAuxiliaries))
        AdoptCodes(i, {31});
      else
        AdoptCodes(i, {51, 52});
    } else if (irregular && u_.WordCodeIs(i, 53)) {
      AdoptCodes(i, {51, 52, 53});
    } else if (u_.WordCodeIn(i, kThoughtCodes) && u_.LemmaIs(i, "thought")) {
      AdoptCodes(i, kThoughtCodes, true);
    } else {
      return false;
    }
    return true;
  }

  TWypowiedzenieEn& u_;
  bool conjugatedBefore_ = false;
  bool verbInClause_ = false;  // a conjugated verb since the last clause start
};

}  // namespace

void TWypowiedzenieEn::ChooseIrregularFormMeanings() { IrregularForms(*this).Run(); }

void TWypowiedzenieEn::DetachVerbsFromNounGroups() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordCodeIn(i, kDetachedVerbCodes) || !InNounGroup(i)) continue;
    const int before = i - 1;
    const bool ended = GroupOf(i)->Last == i && InSameGroup(before, i);
    RemoveFromNounGroup(i);
    // "He still works": an adjective that may be an adverb, left alone
    // before the verb, is the verb's adverb.
    if (ended && IsOneWordNounGroup(before) && WordCodeIs(before, 21) && SavedCodeIs(before, kAdjectiveOrAdverb)) {
      DeleteOneWordNounGroup(before);
      Word(before)->ChooseMeaningOfClass(word_class::Adverb);
      SetCode(*this, before, SavedCodeAsClass(*this, before, word_class::Adverb));
    }
  }
}

void TWypowiedzenieEn::ResolveWhatBeforeNoun() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!Is(*this, i, "what") || !IsOneWordNounGroup(i)) continue;
    if (Word(i + 1)->IsCapitalised() && WordIsOneOf(i + 2, "<called><named>", false, false)) continue;
    TWypSlowoEn& what = *Word(i);
    if (InNounGroup(i + 1) && WordCodeIn(i + 1, {1, 15, 21, 117}) && !IsListEnd(i + 1)) {
      DeleteOneWordNounGroup(i);
      GroupOf(i + 1)->SetFirst(i);
      what.IncludeFeature(kDeterminerMark);
      what.WordClass = word_class::Determiner;
      what.AddRuleTrace("[WHAT+RZECZ]");
    } else if (IsConjugatedVerb(i + 1)) {
      int b = MainVerbOf(i + 1, false);
      if (LemmaIs(b, "be")) ++b;
      if (!InBareNounGroup(b) || IsNounGroupEnd(b) || !WordIsOneOf(b, kPossessives, false, false)) continue;
      what.IncludeFeature(kDeterminerMark);
      what.WordClass = word_class::Determiner;
      what.AddRuleTrace("[WHAT+BE+GN]");
      TWypGrupaEn& group = *GroupOf(i);
      group.IncludeFlag(kWhatGroupFlagA);
      group.IncludeFlag(kWhatGroupFlagB);
      group.Gender = GroupOf(b)->Gender;
      group.Number = GroupOf(b)->Number;
    }
  }
}

}  // namespace vrk
