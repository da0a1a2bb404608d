// Infinitives, subject pronouns and clause tenses.
//
// The passes not built yet are empty; the pipeline already runs them at
// their place.
#include <algorithm>
#include <string_view>

#include "engine/english/english_final_rule_lists.h"
#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

using english_passes::Is;
using english_passes::IsConjunction;
using english_passes::IsVerb;
using english_passes::OneOf;

namespace {

constexpr int kDroppedCode = 87;
// The tenses of infinitives: plain, of purpose, after "as to", after "glad".
constexpr int kPlainInfinitive = 9;
constexpr int kPurposeInfinitive = 11;
constexpr int kInfinitiveAfterAsTo = 12;
constexpr int kInfinitiveAfterGlad = 99;
constexpr int kPresentForm = 1;
constexpr int kFutureForm = 3;
constexpr int kNegatedByConjunction = 3;
constexpr std::string_view kThatWords = "<that><that4>";
constexpr std::string_view kCoordinators = "<and><or><,><&>";

bool IsPerfect(const TWypSlowoEn& w) { return w.AspectCode == 3 || w.AspectCode == 4; }

// A verb with a tense of its own.
bool IsTensedVerb(const TWypowiedzenieEn& u, int i) { return IsVerb(u, i) && u.Word(i)->TenseCode != 0; }

// Word j opens a reported clause: "that" or a word marked as one.
bool IsThatWord(const TWypowiedzenieEn& u, int j) { return OneOf(u, j, kThatWords) || u.WordHasFeature(j, 135); }

// Before word b stands "it" with a form of "be": "it was", "it will be",
// "it has been", "is it" (the subject "it" of an adjective + infinitive).
bool ItBeBefore(const TWypowiedzenieEn& u, int b) {
  const auto isIt = [&](int k) { return OneOf(u, k, "<it><it1>"); };
  const int be = u.SkipNotAndAdverbs(b - 1, true);
  if (isIt(be)) return u.LemmaIs(be - 1, "be");
  if (!u.LemmaIs(be, "be")) return false;
  int k = u.SkipNotAndAdverbs(be - 1, true);
  // Past the auxiliaries of "will (not) be", "has been", "would have been".
  for (int n = 0; n < 2 && !isIt(k) && (IsVerb(u, k) || (u.IsValidWord(k) && u.Word(k)->OperatorMark)); ++n)
    k = u.SkipNotAndAdverbs(k - 1, true);
  return isIt(k);
}

}  // namespace

void TWypowiedzenieEn::ClassifyInfinitives() {
  constexpr std::string_view kBareInfinitiveVerbs =
      "<help><helps><helping><helped><let><need><dare><darest><dares><dared>";
  constexpr std::string_view kDareForms = "<dare><darest><dares><dared>";
  constexpr std::string_view kToWords = "<to><in order to><in order not to><as to><so as to>";
  // Verbs after which "to" states a purpose.
  constexpr std::string_view kPurposeVerbs =
      "<do><wait><write><manage><turn><work hard><conspire><serve><work><act><tie><tie together><fight><vow>"
      "<struggle><do one's best><click><click here>";
  constexpr std::string_view kQuestionWordsBeforeTo = "<which><where><when><what><why><how><whether>";
  constexpr std::string_view kPhaseVerbs = "<begin><finish><start><continue><commence>";

  for (int i = 0; i < WordCount(); ++i) {
    if (!WordCodeIs(i, 31) && !WordCodeIs(i, 35)) continue;
    TWypSlowoEn& w = *Word(i);
    if ((IsVerb(*this, i - 1) && OneOf(*this, i - 1, kBareInfinitiveVerbs)) ||
        (IsVerb(*this, i - 2) && OneOf(*this, i - 2, kDareForms) && Is(*this, i - 1, "not"))) {
      w.TenseCode = kPlainInfinitive;
      continue;
    }
    const int a = SkipInsertedAdverbs(i - 1, true);
    if (!OneOf(*this, a, kToWords)) continue;
    const int b = a - 1;
    const int v = FindVerb(b, false, true);
    Word(a)->SetGrammarCode(kDroppedCode);
    Word(a)->OutputFlag = 0;

    int tense = kPurposeInfinitive;
    const bool bVerb = IsVerb(*this, b);
    const bool purpose = bVerb && ((LemmaIsOneOf(b, kPurposeVerbs) && !WordCodeIs(b, 0)) || Word(b)->VoiceCode == 2);
    if (!purpose) {
      const bool itIs =
          IsAdjectival(b) && ((a >= 3 && PhraseIsOneOf(a - 3, 2, "<it is><it1 is>")) || ItBeBefore(*this, b));
      const bool whetherOrNot = a >= 3 && WordsAre(a - 3, {"whether", "or", "not"});
      if ((IsValidWord(v) && LemmaIsOneOf(v, "<help><be in a position>")) || bVerb ||
          (IsValidWord(b) && Word(b)->OperatorMark) || OneOf(*this, b, "<how><like>") || itIs || whetherOrNot ||
          OneOf(*this, b, kQuestionWordsBeforeTo)) {
        tense = kPlainInfinitive;
      } else if (Is(*this, b, "glad")) {
        tense = kInfinitiveAfterGlad;
      } else if (Is(*this, a, "as to")) {
        tense = kInfinitiveAfterAsTo;
      } else if (w.TenseCode == kPlainInfinitive || w.TenseCode == kInfinitiveAfterGlad) {
        tense = w.TenseCode;
      }
    }
    w.TenseCode = tense;
    if (bVerb && LemmaIsOneOf(b, kPhaseVerbs)) w.IncludeFeature(21);
  }
}

void TWypowiedzenieEn::DropSubjectPronouns() {
  if (TargetLanguage != kLangPolish || !Settings().PlPomijajZaimkiOsoboweXxPl) return;
  const bool plainYou = Settings().EnZaimekYouEnPl < 3;
  const auto droppable = [&](int n, int a) {
    if (!InSubjectGroup(n)) return false;
    if (!OneOf(*this, n, "<I><we><me><us><them>") && !(plainYou && OneOf(*this, n, "<you><you1><thou>")))
      return false;
    const TWypGrupaEn& group = *GroupOf(n);
    if (group.Case >= 2 || group.TargetCase >= 2) return false;
    if (OneOf(*this, a, kCoordinators) || Is(*this, a, "neither2") || Is(*this, a - 2, "only")) return false;
    // "he and I went": a pronoun coordinated with another subject stays.
    return !OneOf(*this, a - 2, kCoordinators) || !(GroupKindIs(a - 3, 0) || GroupKindIs(a - 3, 6));
  };

  int n = WordCount() - 1;
  while (n >= 1) {
    if (!IsTensedVerb(*this, n) && !IsCompoundAuxiliary(n)) {
      --n;
      continue;
    }
    // Leftwards from the verb to its subject.
    for (int a = n;; a = n) {
      n = a - 1;
      if (IsValidWord(n) && droppable(n, a)) Word(n)->OutputFlag = 0;
      if (a == 1 || n < 0 || IsTensedVerb(*this, n) || Word(n)->OperatorMark || InSubjectGroup(n)) break;
    }
  }
}

void TWypowiedzenieEn::ApplySayThatTense() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsPredicative(i) || !LemmaIsOneOf(i, "<say><tell>")) continue;
    bool that = false;
    int j = i + 1;
    for (; j < WordCount(); ++j) {
      if (IsThatWord(*this, j))
        that = true;
      else if (IsConjunction(*this, j) || OneOf(*this, j, english_final_lists::kRelativeVariants) ||
               Is(*this, j, "once"))
        that = false;
      if (IsPredicative(j)) break;
    }
    if (j >= WordCount()) return;
    TWypSlowoEn& verb = *Word(j);
    if (that && !IsPerfect(verb) && TargetLanguage == kLangPolish) {
      // Reported speech keeps the tense of the words reported.
      const int reporting = Word(i)->TenseCode;
      if (reporting == 2 && verb.TenseCode == 2)
        verb.TargetVerbForm = kPresentForm;
      else if (reporting == 2 && verb.TenseCode == 4)
        verb.TargetVerbForm = kFutureForm;
    }
    i = j - 1;
  }
}

void TWypowiedzenieEn::ApplyTillUntilTense() {
  for (int t = 0; t < WordCount(); ++t) {
    if (!OneOf(*this, t, "<till><until>")) continue;
    const int a = SkipAdjunctRun(t + 1, false);
    if (!GroupKindIs(a, 6)) continue;
    int b = SkipAdjunctRun(GroupEnd(a, true), false);
    if (IsCompoundAuxiliary(b)) b = CompoundMainVerbOf(b, false);
    if (!IsPredicative(b)) continue;
    TWypSlowoEn& verb = *Word(b);
    if (verb.TargetVerbForm <= 0 && verb.TenseCode == 1 && verb.EdRole != 1 && !IsPerfect(verb) &&
        TargetLanguage == kLangPolish)
      verb.TargetVerbForm = kFutureForm;  // "until he comes": the Polish future
    // The clause it opens is set off by a comma, and the "nie" of "dopóki
    // nie" goes with its verb, after a subject that is written ("dopóki on
    // nie przyjdzie").
    TWypSlowoEn& conjunction = *Word(t);
    conjunction.IncludeFeature(feature::CommaBefore);
    if (TargetLanguage == kLangPolish && conjunction.FirstEquivalent(true) == "dopóki nie"_w &&
        verb.NegationCode == 0) {
      conjunction.ForceEquivalents("dopóki"_w, false);
      verb.NegationCode = kNegatedByConjunction;
    }
  }
}

void TWypowiedzenieEn::ApplyIfWhenTense() {
  const int last = WordCount() - 1;
  for (int s = 0; s <= last;) {
    int first = 0;
    int e = 0;
    ClauseBounds(s, first, e);
    if (e < s) break;
    const int next = e + 1;
    if (OneOf(*this, s, "<if><when>") && next <= last) {
      const int d = ClauseMainVerb(s, false);
      const int m = ClauseMainVerb(next, false);
      if (d >= s && d <= e && m >= next && m <= last && Word(d)->TenseCode == 1 && Word(d)->AspectCode == 1 &&
          Word(m)->TenseCode == 3 && (Word(m)->AspectCode == 1 || Word(m)->AspectCode == 2)) {
        // "If he comes, we will go": the Polish condition is in the future too.
        if (TargetLanguage == kLangPolish) {
          Word(d)->TargetVerbForm = kFutureForm;
          Word(d)->IncludeFeature(20);
        }
        int nextFirst = 0;
        int nextLast = 0;
        ClauseBounds(next, nextFirst, nextLast);
        s = std::max(nextLast, e) + 1;
        continue;
      }
    }
    s = e + 1;
  }
}

void TWypowiedzenieEn::MoveNegationFromThink() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsPredicative(i) || !LemmaIs(i, "think") || Word(i)->NegationCode <= 0) continue;
    bool that = false;
    int j = i + 1;
    for (; j < WordCount(); ++j) {
      if (IsThatWord(*this, j)) {
        that = true;
      } else if (IsConjunction(*this, j) || OneOf(*this, j, english_final_lists::kRelativeVariants)) {
        break;
      } else if (IsPredicative(j)) {
        // "I don't think that he comes": Polish negates the thought.
        if (that && Word(j)->NegationCode == 0) {
          Word(j)->NegationCode = Word(i)->NegationCode;
          Word(i)->NegationCode = 0;
        }
        --j;  // the verb may be a "think" of its own
        break;
      }
    }
    i = j;
  }
}

}  // namespace vrk
