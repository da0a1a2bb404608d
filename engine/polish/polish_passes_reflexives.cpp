// What a verb carries with it: "się" and "sobie" attached to their verb
// (its reflexive sense chosen and the pronoun dropped, or the pronoun kept
// and rendered for the target), Russian "dolžen" as the verb "powinien",
// "należy" with an infinitive and no subject as the impersonal "one
// should", and the scope of a verbal negation: the word it negates and the
// groups that stand under a negated verb.
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

constexpr int kReflexiveFeature = 55;
constexpr int kSieSenseFeature = 68;
constexpr int kSobieSenseFeature = 69;
constexpr int kNegatedFeature = 70;
constexpr int kUnderNegationFlag = 5;
constexpr int kNegatedGenitiveKind = 39;
constexpr int kReflexiveOption = 32;

constexpr CharSet kWideFiniteCodes = TWypowiedzeniePl::FiniteVerbCodes | CodeList({51, 52});
constexpr CharSet kVerbalNounCodes = CodesOf({{91, 99}});

constexpr std::string_view kSieSobie = "<się><sobie>"_w;
// Polish and Russian forms stand together because MarkNegationScope does not test the source
// language.
constexpr std::string_view kFutureAuxiliaries =
    "<będę><będziesz><będzie><będziemy><będziecie><będą><budu><budeš'><budet><budem><budete><budut>"_w;

// The words the look-left for "się"/"sobie" passes over besides adverbs,
// particles and pronouns, and the words it stops at.
const std::string& ReflexiveSkipWords() {
  // The resolved readings of "nie" are listed beside the plain word, so the walk passes over it in
  // either state.
  static const std::string list = AngleListOf(
      {"nie", kNie1, kNie2, "to", "tego", "temu", "tym", "czegoś"_w, "czemuś"_w, "czymś"_w});
  return list;
}
const std::string& ReflexiveStopWords() {
  // Pronouns are passable as a class, so without the subject pronouns here the walk would run past
  // the verb's own subject.
  static const std::string list = std::string(kSieSobie) + std::string(SubjectPronounList());
  return list;
}

constexpr std::string_view kModalsBeforeInfinitive =
    "<móc><musieć><mieć><chcieć><zaczynać><zacząć><próbować><spróbować><kończyć>"_w;

}  // namespace

// --- Step 33 ---

void TWypowiedzeniePl::ResolveReflexiveVerbs() {
  if (SourceLanguage != kLangPolish) return;
  const auto passable = [this](int k) {
    return WordCodeIs(k, 160) || WordCodeIs(k, 168) || WordClassIs(k, word_class::Pronoun);
  };
  for (int i = 0; i < WordCount(); ++i) {
    // A participle or verbal noun accepts only the very next word as its pronoun ("mycie się").
    // Other verb forms search left first and then right.
    const bool participleOrNoun = WordCodeIn(i, ActiveParticipleCodes) || WordCodeIn(i, kVerbalNounCodes);
    if (!participleOrNoun && !WordCodeIn(i, VerbFormCodes)) continue;
    int s = i + 1;
    if (!participleOrNoun) {
      // In "nigdy się nie boi" the walk from "boi" steps over "nie" and stops on "się". It does
      // not go below the first word, which the test after the loop still examines.
      s = i - 1;
      // The walk left stays within a few words: it passes only over
      // pronouns, adverbs and the skip words.
      while (s >= 1 && !WordIsOneOf(s, ReflexiveStopWords(), false, false) &&
             (passable(s) || WordIsOneOf(s, ReflexiveSkipWords(), false, false)))
        --s;
      if (!WordIsOneOf(s, kSieSobie, false, false)) {
        // The walk right is stricter than the one left: the skip words do not help here, so a
        // "nie" ends it.
        s = i + 1;
        while (IsValidWord(s) && !WordIsOneOf(s, kSieSobie, false, false) && passable(s)) ++s;
      }
    }
    if (!WordIsOneOf(s, kSieSobie, false, false)) continue;
    // In "chce się myć" the pronoun belongs to the infinitive after it, so the modal must not
    // claim it.
    if (s > i && (LemmaIsOneOf(i, kModalsBeforeInfinitive) || WordIs(i, "należy"_w, false, false)) &&
        WordCodeIs(s + 1, 1))
      continue;
    TWypSlowoPl& pronoun = *Word(s);
    // A silent pronoun has already been attached to an earlier verb, and this keeps a second verb
    // from claiming it too.
    if (pronoun.OutputFlag == 0) continue;
    TWypSlowoPl& verb = *Word(i);
    const bool sie = pronoun.Text == "się"_w;
    int k = -1;
    if (sie) {
      // For "się" a proper reflexive sense wins over one that only carries a marker; the markers
      // are the second try.
      k = verb.Meanings.IndexOfReflexiveSense();
      if (k < 0) k = verb.Meanings.IndexOfSenseMarker("<*R><*r><*‰><*ř>"_w);
      if (k >= 0) verb.IncludeFeature(kSieSenseFeature);
    } else {
      k = verb.Meanings.IndexOfSenseMarker("<*C><*T>");
      if (k >= 0) verb.IncludeFeature(kSobieSenseFeature);
    }
    // With a matching sense the verb carries the reflexive meaning itself, so the pronoun falls
    // silent. The feature set here also makes ResolveNalezy pass over the verb in step 39. Without
    // such a sense only Russian and French targets get special treatment.
    if (k >= 0) {
      if (k > 0) verb.ChooseMeaning(k, false);
      pronoun.OutputFlag = 0;
      verb.IncludeFeature(kReflexiveFeature);
      continue;
    }
    if (TargetLanguage == kLangRussian) {
      if (sie) {
        pronoun.OutputFlag = 0;
        verb.IncludeOption(kReflexiveOption);
      }
    } else if (TargetLanguage == kLangFrench) {
      SetVariantText(s, sie ? kSie1 : kSobie1);
      TWypSlowoPl& p = *Word(s);
      // The tests run in order of priority: a preposition after the pronoun gives "soi" even when
      // a verb stands before it.
      if (WordClassIs(s + 1, word_class::Preposition)) {
        p.ReadyRendering = "soi";
      } else if (WordCodeIn(s + 1, VerbFormCodes)) {
        p.ReadyRendering = "se";
      } else if (WordCodeIn(s - 1, VerbFormCodes)) {
        p.ReadyRendering = "se";
        // French puts "se" in front of its verb. The move comes last because afterwards position s
        // holds the verb, no longer the pronoun.
        if (ReorderSettingForTarget()) GetWords()->MoveWord(s, s - 1);
      } else {
        p.ReadyRendering = "soi";
      }
    }
  }
}

// --- Step 34 ---

void TWypowiedzeniePl::ResolveRussianDolzhen() {
  if (SourceLanguage != kLangRussian) return;
  static constexpr std::string_view kPast = "<byl><byla><bylo><byli>";
  bool changed = false;
  for (int i = 0; i < WordCount(); ++i) {
    // FindRussianSubject treats these codes as past forms, 16 to 18 singular and 20 plural.
    // "dolžna" with 17 therefore looks for "â", "ty" or "ona" and takes its person from what it
    // finds.
    static constexpr struct {
      std::string_view Text;
      int Code;
    } kForms[] = {{"dolžen"_w, 16}, {"dolžna"_w, 17}, {"dolžno"_w, 18}, {"dolžny"_w, 20}};
    int code = 0;
    for (const auto& f : kForms)
      if (WordIs(i, f.Text, false, false)) code = f.Code;
    if (code == 0) continue;
    const bool beside = WordIsOneOf(i - 1, kPast, false, false) || WordIsOneOf(i + 1, kPast, false, false) ||
                        WordCodeIs(i - 1, 1) || WordCodeIs(i + 1, 1);
    // When the clause already has a verb, the word becomes one only if a past form or an
    // infinitive stands right beside it.
    if (FindVerbInClause(i) >= 0 && !beside) continue;
    // The word needs a verb group: a new one is made, or its one-word group is turned into one.
    // Inside a longer group the grouping is left alone.
    if (!IsInGroup(i)) {
      GetWords()->AddGroup(i, group_class::Verb);
    } else if (IsOneWordGroup(i)) {
      GroupOf(i)->GroupClass = group_class::Verb;
      GroupOf(i)->SetKind(1);
    }
    Word(i)->SetGrammarCode(code);
    if (WordIsOneOf(i + 1, kPast, false, false)) Word(i + 1)->OutputFlag = 0;
    Word(i)->ForceEquivalents("powinien *8", false);
    // The features come from the first meaning, so the equivalent has to be forced before this
    // call.
    Word(i)->DeriveFirstMeaningFeatures(code);
    changed = true;
  }
  // Done once after the loop, so the verb searches above all work with the old clause bounds.
  if (changed) MarkClauseStarts();
}

// --- Step 39 ---

void TWypowiedzeniePl::ResolveNalezy() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordIsOneOf(i, "<należy><należało><należałoby>"_w, false, false) || WordHasFeature(i, kReflexiveFeature))
      continue;
    // With a subject, as in "Książka należy do mnie", the verb keeps its ordinary meaning.
    if (HasSubjectInClause(i, true, false, false, false, false)) continue;
    int first, last;
    ClauseBounds(i, first, last);
    int v = -1;
    for (int k = first; k <= last; ++k)
      if (WordCodeIs(k, 1)) {
        v = k;
        break;
      }
    if (v < 0) continue;
    // AssignGroupRoles gives kind 15 to a group that may be nominative or accusative. This clause
    // has no subject, so such a group is the object, like "dom" in "należy kupić dom".
    for (int k = first; k <= last; ++k)
      if (GroupKindIs(k, 15)) GroupOf(k)->SetKind(11);
    const bool present = WordIs(i, "należy"_w, false, false);
    SetVariantText(i, present ? kNalezy1 : kNalezalo1);
    if (!present && TargetLanguage == kLangEnglish) Word(v)->TargetVerbForm = 91;
    // Code 90 is among those for which AssignGroupRoles skips the subject search, so no noun group
    // is made the subject of this verb there.
    Word(i)->SetGrammarCode(90);
  }
}

// --- Step 44 ---

void TWypowiedzeniePl::MarkNegationScope() {
  // For targets outside this list and French the first loop changes nothing. The loop over the
  // groups at the end runs for every target.
  const bool wordOrder = TargetLanguage == kLangEnglish || TargetLanguage == kLangGerman ||
                         TargetLanguage == kLangItalian || TargetLanguage == kLangSpanish;
  const std::string_view negations = NieWordList();
  const std::string verbal = AngleListOf({kNie1, kNie2});
  // The clause of the last negated word, read once however many negations
  // it holds: its bounds, its first finite verb (looked for when first
  // needed) and whether its genitives have been marked.
  struct Clause {
    // Last below First makes an empty range, so the first word asked for always loads its clause.
    int First = -1, Last = -2;
    int FiniteVerb = -2;  // -2 not looked for yet, -1 none
    bool GenitivesMarked = false;
  } clause;
  const auto clauseOf = [&](int k) -> Clause& {
    if (k < clause.First || k > clause.Last) {
      clause = Clause{};
      ClauseBounds(k, clause.First, clause.Last);
    }
    return clause;
  };
  for (int i = 0; i < WordCount(); ++i) {
    if (TargetLanguage == kLangFrench) {
      if (WordIsOneOf(i, negations, false, false) && WordClassIs(i + 1, word_class::Adjective))
        Word(i + 1)->IncludeFeature(kNegatedFeature);
      continue;
    }
    if (!wordOrder || !WordIsOneOf(i, verbal, false, false)) continue;
    const int a = i + 1;
    const bool auxiliary = WordIsOneOf(a, kFutureAuxiliaries, false, false);
    if (!WordClassIs(a, word_class::Adjective) && !auxiliary && !WordClassIs(a, word_class::Verb)) continue;
    Clause& c = clauseOf(a);
    const TWypSlowoPl& next = *Word(a);
    // Only kNie1 puts the feature on a word. kNie2 goes straight to the marking of genitives.
    if (Word(i)->Text == kNie1) {
      // A silent word cannot show the negation, so it moves on: past "było" or "będzie" to the
      // predicative, or to the last word of the group if its voice code is 2 to 4. Otherwise the
      // verb form or participle itself takes it.
      if (next.OutputFlag == 0 && WordIsOneOf(a, "<było><będzie>"_w, false, false) &&
          WordIsOneOf(i + 2, ImpersonalPredicativeList(), false, false)) {
        Word(i + 2)->IncludeFeature(kNegatedFeature);
      } else if (next.OutputFlag == 0 && next.VoiceCode == 1 && InRange(Word(GroupEnd(a, false))->VoiceCode, 2, 4)) {
        Word(GroupEnd(a, false))->IncludeFeature(kNegatedFeature);
      } else if (WordCodeIn(a, VerbFormCodes) || WordCodeIn(a, ParticipleCodes)) {
        Word(a)->IncludeFeature(kNegatedFeature);
      } else if (next.GrammarCode == 0 && auxiliary) {
        // An auxiliary with code 0 passes the negation to the first finite verb of the clause. A
        // failed search is stored as -1, so a second negation does not repeat it.
        if (c.FiniteVerb == -2) {
          c.FiniteVerb = -1;
          for (int k = c.First; k <= c.Last && c.FiniteVerb < 0; ++k)
            if (WordCodeIn(k, kWideFiniteCodes)) c.FiniteVerb = k;
        }
        if (c.FiniteVerb >= 0) Word(c.FiniteVerb)->IncludeFeature(kNegatedFeature);
      }
    }
    if (c.GenitivesMarked) continue;
    c.GenitivesMarked = true;
    // In "nie widzę domu ojca" the group "domu" can be marked, but "ojca" right after a noun group
    // is that noun's genitive and keeps its kind.
    for (int k = c.First; k <= c.Last; k = GroupEnd(k, false) + 1)
      if (GroupKindIs(k, 20) && IsGroupStart(k) && !InNounGroup(k - 1)) GroupOf(k)->SetKind(kNegatedGenitiveKind);
  }
  const std::string_view verbalList = verbal;
  for (int g = 0; g < GetWords()->GroupCount(); ++g) {
    TCustomWypGrupa& group = *GetWords()->Group(g);
    const int s = group.First;
    if (s < 0) continue;
    const bool afterNegatedVerb = s >= 2 && WordClassIs(s - 1, word_class::Verb) &&
                                  WordIsOneOf(s - 2, verbalList, false, false);
    // Allows one adverb between verb and noun: in "nie lubi bardzo kawy" the group "kawy" starts
    // at 3, with the adverb at 2, the verb at 1 and "nie" at 0.
    const bool afterAdverbVerb = s >= 3 && WordClassIs(s - 1, word_class::Adverb) &&
                                 WordClassIs(s - 2, word_class::Verb) && WordIsOneOf(s - 3, verbalList, false, false);
    const bool noun = group.GroupClass == group_class::Noun;
    const bool verb = group.GroupClass == group_class::Verb;
    if ((noun && (afterNegatedVerb || afterAdverbVerb)) || (verb && WordIsOneOf(s - 1, verbalList, false, false)))
      group.IncludeFlag(kUnderNegationFlag);
  }
}

}  // namespace vrk
