// The passes of the Polish utterance: verb-first clauses, pronoun and attribute placement.
//
// AddDummySubject (a verb-first sentence gets its subject moved to the
// front, or a dummy "there "/"es " before the verb), PlaceGermanAdverb (an
// adverb before a German verb goes behind it), InvertModalClauses (an object
// before its verb and a subject after it make a passive clause),
// PlaceEnglishObjectPronouns (object pronouns behind their verb),
// PlaceAttributes (adjectives to the side of their noun the target wants)
// and PlaceEnglishSubjectPronouns (a subject pronoun after its verb goes
// before it, and the dummy goes again). Each pass walks the utterance once;
// a word it moves forward is not visited again.
#include <algorithm>
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_order_lists.h"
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

void TWypowiedzeniePl::MoveWordKeepingGroup(int i, int j) {
  TCustomWypSlowa& words = *GetWords();
  TCustomWypSlowo* moved = Word(i);
  TCustomWypGrupa* group = IsInGroup(i) ? GroupOf(i) : nullptr;
  // The text before the first word stays the utterance's opening text.
  const bool atStart = (i == 0 || j == 0) && IsValidWord(i) && j != i && j != i + 1;
  const std::string opening = words.BeforeAfter(0).Before;
  words.MoveWord(i, j);
  if (atStart) words.BeforeAfter(0).Before = opening;
  if (group == nullptr || IsInGroup(words.IndexOfWord(moved)) || group->First < 0) return;
  const int at = words.IndexOfWord(moved);
  if (at < group->First) group->SetFirst(at);
  else if (at > group->Last) group->SetLast(at);
}

void TWypowiedzeniePl::PlaceGermanAdverb() {
  if (TargetLanguage != kLangGerman || !Settings().PlZmieniajSzykPlDe) return;
  // A word of the clause so far has feature 120 (a subordinate clause).
  bool subordinate = false;
  for (int i = 0; IsValidWord(i); ++i) {
    const bool marked = WordHasFeature(i, 120);
    subordinate = marked || (subordinate && !WordHasFeature(i, feature::ClauseStart));
    if (subordinate || !WordCodeIs(i, 168) || WordIsOneOf(i, GermanQuestionAdverbList(), false, false) ||
        IsInGroup(i) || !WordCodeIn(i + 1, VerbFormCodes))
      continue;
    if (i > 0 || FinalTextContains("?") || !Word(1)->ImpliedSubject.empty()) {
      Word(i)->IncludeFeature(61);
      GetWords()->MoveWord(i, i + 2);
      ++i;  // the verb now at i and the adverb behind it are passed
    }
  }
}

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

void TWypowiedzeniePl::PlaceEnglishObjectPronouns() {
  if (TargetLanguage != kLangEnglish || !Settings().PlZmieniajSzykPlEn) return;
  static const std::string afterObjects = AngleListOf({"ktoś"_w, "żaden"_w, "nikt", "większość"_w});
  static const std::string quantities = AngleListOf({"wiele", "wielu", "niewiele", "niewielu", "żaden"_w, "nikt"});
  static const std::string impliedFirst = AngleListOf({kJa0, kTy0, kMy0, kWy0});
  TCustomWypSlowa& words = *GetWords();
  const auto isVerb = [this](int k) { return WordClassIs(k, word_class::Verb); };
  // Moves word k (its one-word group, else the word) before the word at j.
  const auto moveWordOrGroup = [&](int k, int j) {
    if (IsOneWordGroup(k)) words.MoveGroup(k, j);
    else words.MoveWord(k, j);
  };
  int i = 0;
  while (IsValidWord(i)) {
    // An object pronoun after a preposition, between a verb (or "się"/"sobie") and a verb.
    if (Word(i)->PronounRole == 3 && isVerb(i + 1) && (isVerb(i - 2) || WordIsOneOf(i - 2, kSieSobie, false, false))) {
      if (GroupStart(i, false) == i - 1 && GroupEnd(i, false) == i) {
        words.MoveGroup(i, i + 2);
      } else {
        words.MoveWord(i - 1, i + 2);
        words.MoveWord(i - 1, i + 2);
      }
      i += 2;
      continue;
    }
    // A short object pronoun before its verb ("nie" or an adverb between them).
    if (WordIsOneOf(i, PronounBeforeVerbList(), false, false) && !GroupKindIs(i, 33) &&
        (!GroupKindIs(i, 4) || !LemmaIsOneOf(i - 2, afterObjects))) {
      const int v = FindVerbInClause(i);
      int target = -1;
      if (isVerb(i + 1))
        target = i + 2;
      else if ((WordIsOneOf(i + 1, NieWordList(), false, false) ||
                (WordClassIs(i + 1, word_class::Adverb) && Word(i + 1)->Text.find(' ') == std::string::npos)) &&
               isVerb(i + 2))
        target = i + 3;
      if (target >= 0 && !LemmaIs(v, kMa3)) {
        TCustomWypSlowo* pronoun = Word(i);
        const bool afterPreposition = WordClassIs(i - 1, word_class::Preposition);
        moveWordOrGroup(i, target);
        if (afterPreposition) words.MoveWord(i - 1, words.IndexOfWord(pronoun));
        i += 2;
        continue;
      }
    }
    // An object pronoun opening its group before the clause's verb, after its subject.
    if (IsGroupStart(i) && WordIsOneOf(i, ObjectPronounFormList(), false, false) &&
        !IsSubjectCandidate(i, true, true, true, true, true) && !GroupHasFlag(i, 47)) {
      const int s = FindSubjectInClause(i, true, true, true, true, true);
      const int v = FindVerbInClause(i);
      const bool leftAlone = i == s + 2 && LemmaIsOneOf(s, quantities) && WordIs(i - 1, kZ6, false, false);
      if (s < v && i < v && !leftAlone && (i > s || WordIsOneOf(s, impliedFirst, false, false))) {
        GroupOf(i)->IncludeFlag(47);
        const int behindVerb = GroupEnd(v, false) + 1;
        if (InPrepositionalGroup(i) && WordClassIs(i - 1, word_class::Preposition)) {
          TCustomWypSlowo* preposition = Word(i - 1);
          words.MoveWord(i - 1, behindVerb);
          words.MoveGroup(i - 1, words.IndexOfWord(preposition) + 1);
        } else {
          words.MoveGroup(i, behindVerb);
        }
      }
    }
    ++i;
  }
}

void TWypowiedzeniePl::PlaceAttributes() {
  const int target = TargetLanguage;
  if (target != kLangEnglish && target != kLangGerman && target != kLangItalian && target != kLangRussian) return;
  if (target == kLangRussian ? !Settings().PlZmieniajSzykPrzydawkiPrzymPlRu : !ReorderSettingForTarget()) return;
  static const std::string coordinators = AngleListOf({",", "i", "albo", "lub"});
  static const std::string copulas = AngleListOf({"być"_w, "zostać"_w});
  const FeatureSet movedOrFixed{61, 82, 84};
  const FeatureSet fixedNoun{82, 84};
  TCustomWypSlowa& words = *GetWords();
  const auto isAdjective = [this](int k) { return WordClassIs(k, word_class::Adjective); };
  const auto isNoun = [this](int k) { return WordClassIs(k, word_class::Noun); };
  const auto firstEntryHas223 = [this](int k) {
    return Word(k)->Meanings.Count() > 0 && Word(k)->Meanings.GetItem(0).Entry().Features.Has(223);
  };
  for (int i = 0; IsValidWord(i); ++i) {
    const int d = i - 1, a = i + 1, c = i + 2;
    // 1. An adjective or determiner after its noun goes before it.
    const bool coordinatedModifier = WordIsOneOf(a, coordinators, false, false) &&
                                     (GroupHasFlag(c, 12) || InSameGroup(i, c)) &&
                                     (WordCodeIn(c, AdjectiveCodes) || WordCodeIn(c, ParticipleCodes));
    if ((isAdjective(i) || WordClassIs(i, word_class::Determiner)) && isNoun(d) && !IsTokenPart(i) &&
        !WordIs(d, "proc.", false, false) && !WordHasAnyFeature(i, movedOrFixed) && !WordHasAnyFeature(d, fixedNoun) &&
        InSameGroup(d, i) && !coordinatedModifier) {
      bool movable = true;
      if (isAdjective(i)) {
        const std::string sense = Word(i)->Meanings.FirstSenseCodeOfClass(word_class::Adjective);
        if (sense == "588" || sense == "588đ"_w || Word(i)->Meanings.HasCodeIn(ParticipleCodes))
          movable = GroupStart(d, false) == d && GroupEnd(i, false) == i &&
                    (IsLastWord(i) || (WordIs(a, ",", false, false) && isNoun(c)));
      }
      if (target == kLangGerman && firstEntryHas223(i)) movable = false;
      const std::string equivalent = isAdjective(i) ? Word(i)->FirstEquivalent(false) : std::string();
      if (movable && (equivalent.find(' ') == std::string::npos || equivalent.ends_with('-') ||
                      equivalent.ends_with("÷"_w) || equivalent.starts_with("of% ") || equivalent == "one's own" ||
                      firstEntryHas223(i))) {
        MoveWordKeepingGroup(i, d);
        continue;
      }
    }
    // 2. An adjective before its noun whose rendering is long goes behind it.
    if (isAdjective(i) && isNoun(a) && !WordHasAnyFeature(a, fixedNoun) && !WordHasAnyFeature(i, movedOrFixed) &&
        InSameGroup(i, a)) {
      const std::string equivalent = Word(i)->FirstEquivalent(false);
      const std::size_t blank = equivalent.find(' ');
      const int wordsInEquivalent = equivalent.empty() ? 0 : 1 + static_cast<int>(std::count(equivalent.begin(), equivalent.end(), ' '));
      const bool oneself = WordIs(i, "sam", false, false) && !WordIs(d, "ten", false, false) && equivalent == "oneself";
      const bool prepositional = wordsInEquivalent >= 2 &&
                                 IsInAngleList(std::string_view(equivalent).substr(0, blank), AttributePrepositionList(), false, false);
      if (oneself || prepositional || wordsInEquivalent >= 3) {
        Word(i)->IncludeFeature(61);
        MoveWordKeepingGroup(i, c);
        continue;
      }
    }
    // 3. An adjectival word before "być"/"zostać" goes behind the verb's group.
    if (target != kLangRussian && i > 0 && isAdjective(i) && !LemmaIsOneOf(i, KtoryFormList()) &&
        !WordHasFeature(i, 120) && !WordHasFeature(i, 121) && IsOneWordNounGroup(i) && IsInGroup(a) &&
        LemmaIsOneOf(a, copulas) && !(IsGroupStart(a) && GroupKindIs(a, 2)) &&
        (!LemmaIs(i, "taki") || !IsSubjectCandidate(c, true, true, true, true, true)) &&
        FindSubjectInClause(i, true, true, true, true, true) != c) {
      TCustomWypSlowo* adjective = Word(i);
      const bool afterPreposition = WordClassIs(d, word_class::Preposition);
      words.MoveGroup(i, GroupEnd(a, false) + 1);
      if (afterPreposition) words.MoveWord(d, words.IndexOfWord(adjective));
      continue;
    }
    // 4. German: a written reflexive "się" goes before the word before it.
    if (target == kLangGerman && WordIs(i, "się"_w, false, false) && WordHasFeature(i, 67) && Word(i)->OutputFlag != 0 &&
        IsValidWord(d)) {
      const bool grouped = IsInGroup(i), beforeGrouped = IsInGroup(d);
      TCustomWypGrupa* group = GroupOf(i);
      words.MoveWord(i, d);
      if (grouped && !beforeGrouped) group->SetFirst(d);
      continue;
    }
    // 5. English: "ich wielu" reads "many of them".
    if (target == kLangEnglish && WordIs(i, kIch2, false, false) && WordIs(a, "wielu", false, false) &&
        IsNounGroupEnd(a)) {
      words.MoveWord(i, c);
      TCustomWypGrupa& group = *GroupOf(a);
      group.LeadingWords.emplace_back("of");
      group.IncludeFlag(39);
    }
  }
}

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
