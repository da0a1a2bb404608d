// Verb complements, infinitive clauses and noun/verb homographs.
//
// A passage still empty is built later; the pipeline already runs it at its
// place.
#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {

namespace {

// Features these passes set or read.
constexpr int kTransitive = 52;
// A verb may carry this together with kTransitive until ResolveVerbComplementTypes looks for an
// object and drops one of the two.
constexpr int kIntransitive = 53;
// A clause conjunction added before the word, and the clause it opens.
constexpr int kConjunctionAdded = 135;
constexpr int kConjunctionClause = 180;
// The rendering of "pretend to": a present infinitive, and the clause form.
constexpr int kPresentInClause = 188;
constexpr int kReportedClause = 189;

// The verbs after which object + "to" + infinitive is a "żeby" clause.
constexpr std::string_view kZebyVerbs =
    "<require><want><get><give><order><like><enable><warn><expect><prefer><would like><desire><like3><allow>";
// Verb + preposition before a prepositional object and "to" + infinitive.
constexpr std::string_view kZebyPrepositionVerbs =
    "<count on><rely upon><arrange for><long for><wait for><depend on><depend upon><egg on><rely on>";

// Passed as b to MakeConjunctionClause, where it acts as a switch: the clause verb gets TenseCode
// 2, plus target verb form 11 for Polish or 7 for Hungarian.
constexpr int kTenseClauseForm = 13;
// A word that may be read as a noun or as a verb.
constexpr int kNounVerbHomograph = 7;

constexpr int kLinking = 54;
constexpr int kClauseStart = 49;
constexpr int kPerfectMainVerb = 36;
// Verbs whose "to" + infinitive is their object.
constexpr std::string_view kInfinitiveObjectVerbs = "<begin><finish><start><continue><permit><like3>";
constexpr std::string_view kSubjectPronouns = "<I><you1><thou><he><she><it><it1><we><they>";
constexpr std::string_view kCoordinators = "<and><or><,><&>";

}  // namespace

// The walk runs left to right, so the verb at i - 2 already has its features when the verb after
// "and" is compared with it. The comparison leaves a trace and changes no feature.
void TWypowiedzenieEn::MarkVerbTransitivity() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordClassIs(i, word_class::Verb)) continue;
    TWypSlowoEn& word = *Word(i);
    word.SetTransitivityFeatures();
    // A strictly transitive verb coordinated after one that is both.
    if (WordIs(i - 1, "and", false, false) && WordClassIs(i - 2, word_class::Verb) &&
        WordHasFeature(i - 2, kTransitive) && WordHasFeature(i - 2, kIntransitive) && word.HasFeature(kTransitive) &&
        !word.HasFeature(kIntransitive))
      Word(i - 2)->AddRuleTrace("[TI_AND_T]");
  }
}

// Turns object + infinitive into a clause: a is the governing verb, b the tense, c the verb of the
// clause and d a word of the group that becomes its subject. In "want him to go" the group of
// "him" gets kind 9 and the conjunction is prefixed to "him"; after a preposition, in the dative
// or after a passive it is prefixed to the verb c. An invalid index, or a d outside a group,
// changes nothing.
void TWypowiedzenieEn::MakeConjunctionClause(std::string_view conjunction, int a, int b, int c, int d) {
  if (!IsValidWord(a) || !IsValidWord(c) || !IsValidWord(d) || !IsInGroup(d)) return;
  TWypGrupaEn& group = *GroupOf(d);
  const bool prepositional = conjunction == "żebyP"_w;
  const bool dative = conjunction == "żebyC"_w;
  const bool passive = VoiceIs(a, 2);
  if (!passive) group.SetKind(prepositional ? 10 : 9);
  SetSubjectPerson(group);
  if (dative) group.Case = 3;

  ConjunctionForm form = ClauseConjunction(conjunction, d);
  if (TargetLanguage == kLangHungarian) {
    form.Text = "hogy";
  } else if (TargetLanguage != kLangPolish) {
    form.Text.clear();
  }
  // Without a conjunction of the target nothing is written before the clause.
  if (!form.Text.empty()) Word(passive || dative || prepositional ? c : d)->AddPrefix(", " + form.Text);

  TWypSlowoEn& infinitive = *Word(c);
  infinitive.PersonNumberCode = form.Person;
  // For "I" or "me" the pronoun's own output is switched off; the person stays in the verb's
  // PersonNumberCode.
  if (form.Person == 1) Word(d)->OutputFlag = 0;
  if (b == kTenseClauseForm) {
    if (TargetLanguage == kLangPolish) infinitive.TargetVerbForm = 11;
    if (TargetLanguage == kLangHungarian) infinitive.TargetVerbForm = 7;
    infinitive.TenseCode = 2;
  } else {
    infinitive.TenseCode = b;
  }
}

// Tries three patterns at each verb: "want him to go", "make him go" without "to", and "wait for
// him to go". The first two end the step when they match, so a verb is converted at most once.
void TWypowiedzenieEn::MarkZebyComplements() {
  for (int i = 0; i < WordCount(); ++i) {
    const int object = i + 1;
    const bool plainObject = InNounGroup(object) && !WordIsOneOf(object, english_lists::kReflexivePronouns, false, false);
    if (plainObject && LemmaIsOneOf(i, kZebyVerbs)) {
      const int to = GroupEnd(object, true);
      if (FindInfinitiveVerb(to) >= 0) {
        MakeConjunctionClause("żeby"_w, i, kTenseClauseForm, to + 1, object);
        continue;
      }
    }
    if (plainObject && LemmaIs(i, "make")) {
      const int verb = GroupEnd(object, true);
      // With no "to" to go by, a bare verb counts only if its InfinitiveMark is already set, so
      // infinitives must be marked before this pass.
      if (WordCodeIs(verb, 31) && Word(verb)->InfinitiveMark != 0) {
        if (TargetLanguage == kLangPolish) Word(i)->ForceEquivalents("sprawić *9"_w, false);
        MakeConjunctionClause("żeby"_w, i, kTenseClauseForm, verb, object);
        continue;
      }
    }
    // The preposition is the single word at i + 1 and its object starts at i + 2. "waited for him
    // to come" is looked up as "wait for": the verb by its base form, the preposition by its text.
    const int prepositional = i + 2;
    if (IsValidWord(i + 1) && InPrepositionalGroup(prepositional) &&
        IsInAngleList(Word(i)->BaseForm + " " + Word(i + 1)->Text, kZebyPrepositionVerbs, false, false)) {
      const int to = GroupEnd(prepositional, true);
      if (FindInfinitiveVerb(to) >= 0) MakeConjunctionClause("żebyP"_w, i, kTenseClauseForm, to + 1, prepositional);
    }
  }
}

// Silences "to" and marks the infinitive as a reported clause; for Polish the conjunction goes on
// the verb FindInfinitiveVerb returns, which may stand several words after "to". The clause
// features are set for other targets too, without the prefix.
void TWypowiedzenieEn::RenderPretendTo() {
  const bool polish = TargetLanguage == kLangPolish;
  for (int i = 0; i < WordCount(); ++i) {
    if (!LemmaIs(i, "pretend") || !WordIs(i + 1, "to", false, false)) continue;
    const int b = FindInfinitiveVerb(i + 1);
    if (b < 0) continue;
    Word(i + 1)->OutputFlag = 0;
    TWypSlowoEn& infinitive = *Word(b);
    if (polish) {
      infinitive.AddPrefix(", że"_w);
      infinitive.IncludeFeatures(FeatureSet{kConjunctionAdded, kConjunctionClause});
    }
    if (infinitive.AspectCode == 3) {
      if (polish) infinitive.TargetVerbForm = 2;
      infinitive.IncludeFeatures(FeatureSet{kReportedClause});
    } else {
      infinitive.IncludeFeatures(FeatureSet{kPresentInClause, kReportedClause});
    }
  }
}

// Rereads words whose settled noun or verb reading the context contradicts. Each step looks for a
// word v to turn into a verb or a word n to turn into a noun, then applies the change at once, so
// later words are judged against the corrected groups and codes.
void TWypowiedzenieEn::ResolveNounVerbHomographs() {
  static constexpr FeatureSet kCompoundMarks{36, 37, 39, 40, 41};
  static constexpr CharSet kPerceptionVerbCodes{31, 32, 35, 41, 51, 52, 53, 56, 57};
  static constexpr CharSet kObjectPronounCodes{82, 103, 105};
  // The next verb-like word after a word, shared by the walk.
  english_passes::ForwardSearch nextVerbLike;
  const auto verbLikeAfter = [&](int i) {
    return nextVerbLike.From(i + 1, [this](int k) { return FindVerbLike(k, false); }) < WordCount();
  };
  const auto plural = [this](int k) { return InNounGroup(k) && GroupOf(k)->Number == 2; };
  RelativeWordWalk relatives;
  const auto relativeBefore = [&](int i) { return relatives.At(*this, i); };
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordHasFeature(i, kNounVerbHomograph) || WordHasAnyFeature(i, kCompoundMarks) ||
        Word(i)->InfinitiveMark == 1)
      continue;
    const int c = i - 1;
    const int d = i - 2;
    const int code = Word(i)->GrammarCode;
    // The saved code is the ambiguous one: 4 was settled as noun 1 or verb 31, and 17 as noun 15
    // or verb 32. Comparing both codes shows which reading was chosen and which one is still open.
    const int saved = Word(i)->SavedGrammarCode;
    int v = -1;
    int n = -1;
    if (saved == 4 && code == 1) {
      if (WordIs(c, "which", false, false) && plural(d) && !verbLikeAfter(i)) {
        v = i;
      } else if ((WordCodeIn(c, kObjectPronounCodes) || WordIsOneOf(c, "<her1><you><it><you2><it2>", false, false)) &&
                 LemmaIsOneOf(d, english_lists::kPerceptionVerbs) && WordCodeIn(d, kPerceptionVerbCodes)) {
        v = i;
        Word(i)->InfinitiveMark = 1;
      }
    } else if (saved == 17 && code == 15) {
      if (WordIs(c, "which", false, false) && !verbLikeAfter(i)) v = i;
    } else {
      // After a relative word a verb may well follow a noun group, as in "the man whom the dog
      // likes", so the noun reading is not forced there.
      if (!relativeBefore(i)) {
        const int before = GroupStart(c, true);
        const bool bareGroup = InBareNounGroup(c);
        // In "likes the night walk" the group before "walk" follows a conjugated verb and is
        // already its object, so "walk" is read as a noun. Perception verbs are left out because a
        // bare infinitive may follow their object.
        if (saved == 4 && code == 31) {
          if (bareGroup && WordCodeIs(NounGroupHead(c), 1) && IsConjugatedVerb(before) &&
              !LemmaIsOneOf(before, english_lists::kPerceptionVerbs) && !plural(c)) {
            n = i;
            if (!GroupKindIs(c, 24)) GroupOf(c)->SetKind(11);
          }
        } else if (saved == 17 && code == 32) {
          // A plural noun cannot close a group opened by "a", "an" or "one", and after a
          // clause-opening verb the group may be the subject of this very verb.
          if (bareGroup && IsConjugatedVerb(before) && !LemmaIsOneOf(before, english_lists::kClauseOpeningVerbs) &&
              !WordIsOneOf(GroupStart(c, false), "<a><an><one>", false, false) && !plural(c)) {
            n = i;
            if (!GroupKindIs(c, 24)) GroupOf(c)->SetKind(11);
          }
        } else if (LemmaIs(i, "be")) {
          const int g = SkipNotAndAdverbs(i + 1, false);
          if (GroupKindIn(g, Kinds({17, 24}))) {
            int k = GroupEnd(g, true);
            for (int passed = -1; passed != k;) {
              passed = k;
              while (WordClassIs(k, word_class::Conjunction) || WordClassIs(k, word_class::Adverb) ||
                     WordIs(k, ",", false, false))
                ++k;
              if (WordClassIs(k, word_class::Preposition) && InPrepositionalGroup(k + 1)) k = GroupEnd(k + 1, true);
              if (InPrepositionalGroup(k)) k = GroupEnd(k, true);
            }
            // A conjunction or comma directly before k may coordinate a second predicate, as in
            // "is a cook and sings", so the verb reading is kept there.
            if ((WordCodeIs(k, 31) || WordCodeIs(k, 32)) && (SavedCodeIs(k, 4) || SavedCodeIs(k, 17)) &&
                !WordClassIs(k - 1, word_class::Conjunction) && !WordIs(k - 1, ",", false, false))
              n = k;
          }
        }
      }
    }
    // In "The night walks take an hour" the group opens the utterance, and "take" (31) agrees with
    // "walks" (saved 17), so "walks" must be the noun. A following verb that does not fit the
    // saved code leaves the reading alone.
    if (n < 0 && (saved == 4 || saved == 5 || saved == 17) && (code == 31 || code == 32)) {
      const int after = SkipAdjuncts(i + 1, false, false, true);
      if (InBareNounGroup(c) && GroupStart(c, false) == 0) {
        if (IsPredicateVerb(after) &&
            VerbFitsSubjectCode(saved, Word(after)->GrammarCode, Word(after)->Text))
          n = i;
      } else if (WordIsOneOf(c, "<and><or><&>", false, false)) {
        // For "cats and walks" at the start: the partner group before "and" may be preceded by
        // conjunctions alone, and another verb must follow to serve as predicate.
        const int partner = SkipPrepositionalGroups(c - 1, true);
        bool onlyConjunctions = InBareNounGroup(partner);
        for (int k = GroupStart(partner, false) - 1; onlyConjunctions && k >= 0; --k)
          onlyConjunctions = WordClassIs(k, word_class::Conjunction);
        if (onlyConjunctions && verbLikeAfter(i)) n = i;
      }
    }

    if (v >= 0) {
      RemoveFromNounGroup(v);
      Word(v)->ChooseMeaningOfClass(word_class::Verb);
      Word(v)->SetGrammarCode(english_passes::SavedCodeAsClass(*this, v, word_class::Verb));
    }
    if (n >= 0) {
      // The saved code is applied here only when no noun meaning could be chosen; the verb branch
      // above sets its code in both cases.
      if (!Word(n)->ChooseMeaningOfClass(word_class::Noun))
        Word(n)->SetGrammarCode(english_passes::SavedCodeAsClass(*this, n, word_class::Noun));
      const int kind = NounGroupElementKind(n - 1);
      if (IsNounGroupEnd(n - 1) && kind >= 1 && kind <= 8) {
        ExtendNounGroupTo(n - 1, n);
        MarkGroupHead(n, false);
      } else if (!IsInGroup(n)) {
        GetWords()->AddGroup(n, group_class::Noun);
        MarkGroupHead(n, false);
      }
    }
  }
}

// An adjective with no noun after it makes the verb linking: "looks old" does, "looks old men"
// does not. The listed adverbs may come between, and "look well" or "look better" count by word.
bool TWypowiedzenieEn::IsLinkingUse(int i) const {
  const int a = i + 1;
  if (LemmaIs(i, "feel") && WordIs(a, "cold", false, false)) return false;
  return IsListEnd(a) || (WordIsOneOf(a, "<more><quite><so><very><too1>", false, false) && IsListEnd(i + 2)) ||
         (LemmaIs(i, "look") && WordIsOneOf(a, "<well><better><cheap><expensive><nice>", false, false));
}

// Decides whether the verb i should keep its transitive reading; b is the first word after it past
// "not" and adverbs. What follows is checked first, then coordinated verbs, and last a relative
// word to the left.
bool TWypowiedzenieEn::HasObjectAfter(int i, int b) const {
  if (WordCodeIs(i, 53) && !WordHasFeature(i, kPerfectMainVerb)) return true;
  if (WordIs(b, "to", false, false) && WordCodeIs(b + 1, 31) && LemmaIsOneOf(i, kInfinitiveObjectVerbs)) return true;
  // For a passive the missing noun group is no evidence, since its object has become the subject,
  // so "was read" normally returns true below. An active verb needs a noun group at b that is
  // neither a bare adjective nor a subject pronoun.
  const bool noObjectAfter =
      (!VoiceIs(i, 2) && !InNounGroup(b)) ||
      (IsListEnd(b) && !GroupKindIs(b, 28) && !WordIsOneOf(b, "<a><an><the first><the First>", false, false)) ||
      GroupKindIn(b, Kinds({50, 51})) || WordIsOneOf(b, kSubjectPronouns, false, false);
  if (!noObjectAfter) return true;
  // Between transitive verbs of the same code ("wash, dry and iron").
  const int code = Word(i)->GrammarCode;
  const auto transitivePartner = [&](int conjunction, int verb) {
    return WordIsOneOf(conjunction, kCoordinators, false, false) && WordClassIs(verb, word_class::Verb) &&
           WordCodeIs(verb, code) && WordHasFeature(verb, kTransitive);
  };
  if (transitivePartner(i - 1, i - 2) && transitivePartner(i + 1, i + 2)) return true;
  // Otherwise only a relative object before it counts ("the book which I read").
  int start = i;
  if (WordIs(i - 1, "to", false, false) && LemmaIsOneOf(i - 2, kInfinitiveObjectVerbs)) {
    start = i - 2;
  } else if (IsCompoundMainVerb(i)) {
    start = CompoundAuxiliaryOf(i, true);
  }
  for (int k = start - 1; k >= 0; --k) {
    if (WordIsOneOf(k, english_lists::kRelativeAndWhatWords, false, false)) return GroupKindIs(k, 11);
    if (WordClassIs(k, word_class::Verb) && !WordCodeIs(k, 0)) return false;
  }
  return false;
}

// Narrows linking, transitive and intransitive marks by what follows the verb. Verbs that are
// intransitive alone are skipped, and a verb that is linking alone keeps its mark even without an
// adjective after it.
void TWypowiedzenieEn::ResolveVerbComplementTypes() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordClassIs(i, word_class::Verb)) continue;
    TWypSlowoEn& verb = *Word(i);
    if (!verb.HasFeature(kTransitive) && !verb.HasFeature(kLinking)) continue;
    const int a = i + 1;
    if (verb.HasFeature(kLinking)) {
      if (IsLinkingUse(i)) {
        verb.ExcludeFeatures(FeatureSet{kTransitive, kIntransitive});
        continue;
      }
      if (!verb.HasFeature(kTransitive) && !verb.HasFeature(kIntransitive)) continue;
      verb.ExcludeFeature(kLinking);
    }
    // "as" or a word opening a clause is not skipped as an adverb, or a noun group of the next
    // clause could pass for the object.
    const int b = WordHasFeature(a, kClauseStart) || WordIs(a, "as", false, false) ? a : SkipNotAndAdverbs(a, false);
    if ((WordIsOneOf(b, english_lists::kToWords, false, false) || WordIs(b, "that", false, false)) &&
        WordCodeIs(b + 1, 31) && verb.HasFeature(kTransitive) && verb.HasFeature(kIntransitive))
      verb.AddRuleTrace("[TI_TOTHAT_31]");

    bool object = HasObjectAfter(i, b);
    if (!object && !WordIs(a, "as", false, false)) {
      // Looks for an object behind adjuncts, as in "wrote to his brother a letter", where c lands
      // on "a". Time and distance nouns are refused by the last word of the group, so "ran in the
      // park two hours" gains no object.
      const int c = SkipAdjuncts(a, false, false, true);
      const int last = GroupEnd(c, false);
      if (InBareNounGroup(c) && !IsListEnd(c) && !GroupKindIn(c, Kinds({50, 51})) &&
          !WordIsOneOf(c, "<I><we><he><she><they><you1><thou><it1>", false, false) &&
          !WordIsOneOf(c, english_lists::kRelativeAndWhatWords, false, false) && verb.IsTransitiveFirst() &&
          !WordCodeIs(c - 1, 41) && !LemmaInCategory(last, "time$") && !LemmaInCategory(last, "distance$")) {
        object = true;
        if (GroupKindIs(c, 0)) GroupOf(c)->SetKind(11);
      }
    }

    // "lay" is the past of "lie" or a form of "lay". Without an object, "lay on the bed" becomes
    // "lie1" in tense 2; with one, "lay the table" stays and a tense of 2 becomes 1.
    if (verb.TextIs("lay", false, false)) {
      const auto reading = [&](std::string_view text, int code) {
        verb.ChangeText(text);
        RelookUpWord(i, text, code, "");
        verb.SetGrammarCode(code);
      };
      if (!object && !TenseIn(i, CharSet{3, 4, 7, 9, 11})) {
        reading("lie1", 52);
        verb.TenseCode = 2;
      } else {
        reading("lay", 31);
        if (verb.TenseCode == 2) verb.TenseCode = 1;
      }
    }
    // Must come before the final choice: "more" may have been taken for an object, and without its
    // transitive mark the verb falls to the intransitive branch.
    if (LemmaIs(i, "care") && WordIsOneOf(a, "<more><less>", false, false))
      verb.ExcludeFeatures(FeatureSet{kTransitive, kLinking});
    if (object && verb.HasFeature(kTransitive)) {
      verb.ExcludeFeatures(FeatureSet{kIntransitive, kLinking});
    } else if (verb.HasFeature(kIntransitive)) {
      verb.ExcludeFeatures(FeatureSet{kTransitive, kLinking});
    }
  }
}

}  // namespace vrk
