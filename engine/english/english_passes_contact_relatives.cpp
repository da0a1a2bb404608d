// Contact relative clauses and verb complements: what English leaves out
// and Polish needs. A relative word goes into a relative clause without one
// ("the man I saw"), "że" before a reported clause without "that" ("I think
// he is right"), "jak" before the object of a verb of perception with a
// bare infinitive ("I saw him go"), and the renderings of help, fail,
// chance, let, succeed in, be allowed to, find/make it and "what" after a
// predicative verb.
#include <string>
#include <unordered_set>

#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

constexpr int kClauseStart = 49;
constexpr int kTransitive = 52;
constexpr int kIntransitive = 53;
constexpr int kPerfectMainVerb = 36;
constexpr int kConjunctionAdded = 135;
constexpr int kTimeNoun = 161;
constexpr int kFirstName = 166;
constexpr int kPerson = 155;
constexpr int kConjunctionClause = 180;
constexpr int kHowMuchClause = 182;
// Under this setting InsertContactRelative records its decisions as rule traces and returns before
// it inserts or changes a word.
constexpr int kTraceMode = 13;

constexpr WordClassSet kAdverbs = ClassBit(word_class::Adverb);
constexpr WordClassSet kPrepositions = ClassBit(word_class::Preposition);

// Quantifiers that alone make no antecedent or relative subject.
constexpr std::string_view kQuantifiers = "<all><all2><both><half><many><more><much><too much><little>";
constexpr std::string_view kObjectPronounsAndYou = "<me><you><you2><thee><him><us><them>";
constexpr std::string_view kSayTellSpeak = "<say><tell><speak>";
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kHaveForms = "<have><hast><has><had><hadst>";
constexpr std::string_view kSubjectAndRelativeWords = english_lists::kSubjectAndRelativeWords;
constexpr std::string_view kPerceptionLemmas = "<see><hear><feel><watch>";
constexpr std::string_view kBareInfinitiveLemmas = "<see><hear><feel><have1><help><let><dare><dare1><make><watch>";
constexpr std::string_view kHowMuchWords = "<how much><how many><how far><how long>";

// IsContactRelativeClause rejects an antecedent whose first word has one of these codes and also
// ends its group, so the word stands alone; "all" and "all2" are exempt.
const CharSet kNoAntecedentCodes{81, 105, 106, 109, 110, 115, 118, 119, 120, 121, 122, 123, 124, 125, 126, 129};

}  // namespace

// --- The contact-relative tests ---

bool TWypowiedzenieEn::IsInfinitiveMarker(int i) const { return FindInfinitiveVerb(i) >= 0; }

bool TWypowiedzenieEn::IsStranded(int x) const {
  const int next = SkipInsertedAdverbs(x, false);
  return !IsValidWord(next) || IsCoordinator(x) || IsPredicateVerb(next);
}

// Decides which verbs count as evidence of another clause. Codes 0 and 41 don't count, nor does 53
// without kPerfectMainVerb, nor 31 directly after one of kToWords; other verb codes do.
bool TWypowiedzenieEn::IsCountedVerb(int k) const {
  if (!WordClassIs(k, word_class::Verb)) return false;
  const int code = Word(k)->GrammarCode;
  if (code == 0 || code == 41 || (code == 53 && !WordHasFeature(k, kPerfectMainVerb))) return false;
  return !(code == 31 && WordIsOneOf(k - 1, english_lists::kToWords, false, false));
}

// Inside the complement pass the answer is cached. KnownVerb is tested again before use, since
// codes and positions may have changed, and ClearUpTo marks the words already found to hold no
// counted verb. With ClearUpTo 4 and a 8 only words 7, 6 and 5 are read, and a miss raises
// ClearUpTo to 7. This holds only while no word at or below ClearUpTo turns into a counted verb.
bool TWypowiedzenieEn::HasCountedVerbBefore(int a) const {
  if (complementPass_ != nullptr) {
    ComplementPassState& scan = *complementPass_;
    if (scan.KnownVerb >= 0 && scan.KnownVerb < a && IsCountedVerb(scan.KnownVerb)) return true;
    for (int k = a - 1; k > scan.ClearUpTo; --k)
      if (IsCountedVerb(k)) {
        scan.KnownVerb = k;
        return true;
      }
    scan.ClearUpTo = std::max(scan.ClearUpTo, a - 1);
    return false;
  }
  for (int k = a - 1; k >= 0; --k)
    if (IsCountedVerb(k)) return true;
  return false;
}

bool TWypowiedzenieEn::IsContactRelativeClause(int i) {
  if (!IsNounGroupStart(i)) return false;
  const int a = AfterGroup(i);
  if (!InBareNounGroup(a)) return false;
  const bool personalSubject = WordIsOneOf(a, english_lists::kPersonalSubjects, false, false);
  if (InPrepositionalGroup(i) && !personalSubject) return false;

  const int b = SkipInsertedAdverbs(AfterGroup(a), false);
  // c starts as the first verb and moves to the main verb of a compound form only if one is found,
  // so it remains usable when CompoundMainVerbOf returns a negative index.
  int c = b;
  if (IsCompoundAuxiliary(b)) {
    const int mainVerb = CompoundMainVerbOf(b, true);
    if (mainVerb >= 0) c = mainVerb;
  }
  const int d = FindInfinitiveVerb(c + 1);
  const int e = NounGroupHead(i);
  const int f = NounGroupHead(a);
  const int opener = ClauseStartBefore(i);
  const int afterOpener = SkipClasses(opener, kPrepositions, false);
  // A head needs at least one dictionary meaning, and a head of several words, recognised by the
  // space in its text, must also be a code 4 noun.
  const auto headUsable = [&](int h) {
    return Word(h)->Meanings.Count() > 0 && (Word(h)->Text.find(' ') == std::string::npos || IsCode4Noun(h));
  };

  // Each part is a veto, so one failure rejects the candidate. The kConjunctionAdded test keeps a
  // clause that OpenReportedClause has already given ", że" from receiving a relative word as
  // well. The exceptions inside the vetoes matter: an object pronoun may be the antecedent only
  // after "tell", and a lone "all" only before a personal subject.
  const bool fits =
      IsVerbLike(b) && !WordHasFeature(GroupStart(a, false), kConjunctionAdded) && !WordHasFeature(e, kTimeNoun) &&
      !WordHasFeature(f, kTimeNoun) && !(WordHasFeature(e, kFirstName) && WordHasFeature(a, kFirstName)) &&
      !IsAdjectival(e) && !IsAdjectival(f) && !WordClassIs(e, word_class::Adverb) &&
      !WordClassIs(f, word_class::Adverb) && !WordIsOneOf(i, english_lists::kRelativeOrItWords, false, false) &&
      !WordIsOneOf(a, english_lists::kRelativeOrReflexiveWords, false, false) &&
      (!WordIsOneOf(i, kObjectPronounsAndYou, false, false) || LemmaIs(i - 1, "tell")) &&
      !(WordCodeIn(i, kNoAntecedentCodes) && IsNounGroupEnd(i) && !WordIsOneOf(i, "<all><all2>", false, false)) &&
      !WordIsOneOf(opener, "<as><as good as>", false, false) && !IsListEnd(i) && !IsListEnd(a) &&
      !WordCodeIs(GroupEnd(i, false), 41) && !WordCodeIs(GroupEnd(a, false), 41) &&
      !(IsOneWordNounGroup(i) && WordIsOneOf(i, kQuantifiers, false, false) &&
        !(WordIsOneOf(i, "<all><all2>", false, false) && personalSubject)) &&
      !(IsOneWordNounGroup(a) && WordIsOneOf(a, kQuantifiers, false, false)) &&
      (!WordIsOneOf(afterOpener, english_lists::kWhWords, false, false) ||
       (personalSubject && WordIsOneOf(afterOpener, "<when><where>", false, false))) &&
      !WordCodeIs(i - 1, 41) && !LemmaIs(c, "be") && Word(c)->VoiceCode == 0 &&
      !(WordIsOneOf(i - 1, kAndOr, false, false) && InPrepositionalGroup(i - 2) &&
        !WordIsOneOf(f, english_lists::kPersonalSubjects, false, false)) &&
      headUsable(e) && headUsable(f);
  if (!fits) return false;

  // Two verbs: one before the antecedent's subject, or two from it on.
  if (!HasCountedVerbBefore(a)) {
    int count = 0;
    for (int k = a; IsValidWord(k) && count < 2; ++k)
      if (WordClassIs(k, word_class::Verb) && !WordCodeIn(k, CharSet{41, 53}) &&
          !(WordCodeIs(k, 31) && WordIsOneOf(k - 1, english_lists::kToWords, false, false)))
        ++count;
    if (count < 2) return false;
  }

  // After a catenative verb the gap belongs to its infinitive, so transitivity, objects and
  // prepositions are judged on that infinitive from here on.
  if (LemmaIsOneOf(c, english_lists::kCatenativeVerbs) && d > 0) c = d;
  const bool stay = LemmaIs(c, "stay");
  // "stay" is sent through the intransitive branch even if it tests as transitive. A verb that is
  // neither transitive nor intransitive is accepted at once, since nothing speaks against a gap.
  if (!IsTransitiveVerb(c, false) || stay) {
    if (!IsIntransitiveVerb(c, true) && !stay) return true;
    if (WordClassIs(i - 1, word_class::Verb) && LemmaIsOneOf(i - 1, kSayTellSpeak)) return true;
    // The preposition left at the end: "the house I live in".
    if (WordClassIs(c + 1, word_class::Preposition) && !InPrepositionalGroup(c + 2) && !IsInfinitiveMarker(c + 1) &&
        IsStranded(c + 2))
      return true;
    Word(i)->AddRuleTrace("[NN_VI_BRAKWISZĄCEGOPRZYIMKA]"_w);
    return false;
  }
  const int objectWord = SkipNotAndAdverbs(c + 1, false);
  if (!InBareNounGroup(objectWord)) {
    Word(i)->AddRuleTrace("[NN_VT_BRAKGNB]");
    return true;
  }
  if (LemmaIsOneOf(c, english_lists::kTwoObjectVerbs)) return true;
  const int p = FindClass(SkipInsertedAdverbs(AfterGroup(objectWord), false),
                          ClassBit(word_class::Verb) | ClassBit(word_class::Preposition), false);
  if (WordClassIs(p, word_class::Preposition) && !InPrepositionalGroup(p + 1) && !IsInfinitiveMarker(p) &&
      IsStranded(p + 1))
    return true;
  Word(i)->AddRuleTrace("[NN_VT_GNB_BRAKWISZĄCEGOPRZYIMKA]"_w);
  return false;
}

// A clause that opens with a conjunction outside this short list is refused; one that opens with
// any other class of word passes.
bool TWypowiedzenieEn::OpensBoundedClause(int i) const {
  const int opener = ClauseStartBefore(i);
  return WordIsOneOf(opener, "<when><where><and><or><,><&>", false, false) ||
         !WordClassIs(opener, word_class::Conjunction);
}

bool TWypowiedzenieEn::IsBoundedContactRelative(int i) { return IsContactRelativeClause(i) && OpensBoundedClause(i); }

// The last test comes from the contact relatives: if b is the antecedent of such a clause, c is
// that clause's subject and not a second object of verb a. Through it this method can also leave
// rule traces on b.
bool TWypowiedzenieEn::HasTwoObjects(int a, int b, int c) {
  return !WordIsOneOf(a, kHaveForms, false, false) && !LemmaIsOneOf(a, "<say><know><start>") &&
         HeadIsNoun(b, false, false) && HeadIsNoun(c, false, false) && !GroupKindIn(c, Kinds({6, 27})) &&
         !WordIsOneOf(c, english_lists::kNoSecondObjectWords, false, false) &&
         !(WordIs(c, "such", false, false) && WordIs(c + 1, "as", false, false)) &&
         !WordHasFeature(NounGroupHead(b), kTimeNoun) && !WordHasFeature(NounGroupHead(c), kTimeNoun) &&
         !IsContactRelativeClause(b);
}

bool TWypowiedzenieEn::IsBareNonQuestionGroup(int j) const {
  return InBareNounGroup(j) && !WordIsOneOf(j, "<who><what><whom>", false, false);
}

// --- ResolveVerbComplements ---

namespace {

// Adds ", że" before the group of word k (or before word k outside one) and
// marks the clause it opens.
void OpenReportedClause(TWypowiedzenieEn& u, int k, bool clauseStart) {
  if (u.IsInGroup(k))
    u.GroupOf(k)->LeadingWords.emplace_back(", że"_w);
  else
    u.Word(k)->AddPrefix(", że"_w);
  // kConjunctionAdded is what IsContactRelativeClause looks for at the start of the second group,
  // so this clause will not be taken for a contact relative later.
  u.Word(k)->IncludeFeatures(FeatureSet{kConjunctionAdded, kConjunctionClause});
  if (clauseStart) u.Word(k)->IncludeFeature(kClauseStart);
}

}  // namespace

// Carries out the insertion for an antecedent that IsContactRelativeClause accepted. True makes
// ResolveVerbComplements skip the lexical rules for this word; false leaves the utterance as it
// was, apart from traces. The new word goes in at p, which moves the clause's subject to p + 1,
// while i stays valid because it lies before p.
bool TWypowiedzenieEn::InsertContactRelative(int i) {
  const int p = AfterGroup(i);
  // During the pass LastWhenIf replaces a backward search from i; ResolveVerbComplements updates
  // it after each visited word.
  const int when = complementPass_ != nullptr ? complementPass_->LastWhenIf
                                              : FindWord(i - 1, "<when><if>", true, false, false);
  if (WordClassIs(when, word_class::Conjunction)) {
    if (Settings().TrybPracy == kTraceMode) Word(i)->AddRuleTrace("[SPOJNIKWHENIF_NNV]");
    return false;
  }
  if (FindVerbLike(i, true) < 0 && FindVerbLike(GroupEnd(p, false) + 2, false) >= WordCount()) {
    if (Settings().TrybPracy == kTraceMode) Word(i)->AddRuleTrace("[NNV_BRAKORZECZ]");
    return false;
  }
  // This return must stay ahead of the first change below, so that trace mode reports the rule as
  // applied but leaves the words alone.
  if (Settings().TrybPracy == kTraceMode) {
    Word(i)->AddRuleTrace("[JEST_NNV]");
    return true;
  }
  const bool polish = TargetLanguage == kLangPolish;
  if (LemmaIs(p - 1, "way") && WordHasFeature(p, kPerson) && polish)
    Word(p - 1)->ForceEquivalents("sposób *11"_w, false);

  TWypSlowaEn& words = *GetWords();
  // After say, tell or speak the clause is what was said, not a description of the noun, so it
  // gets a conjunction instead of a relative word.
  const bool conjunction = WordClassIs(i - 1, word_class::Verb) && LemmaIsOneOf(i - 1, kSayTellSpeak);
  if (conjunction) {
    InsertPassWord(p, "CONJ1");
  } else {
    std::string_view relative = "RELAT1";
    if (WordIsOneOf(p - 1, "<something><anything><nothing><everything><all>", false, false))
      relative = "RELAT1co";
    else if (WordIsOneOf(p - 1, "<somebody><anybody><nobody><everybody><no one><no one else>", false, false))
      relative = "RELAT1kto";
    InsertPassWord(p, relative);
    // The inserted word needs a group of its own before GroupOf(p) can be used. It copies the
    // antecedent's gender and number because a relative word agrees with its antecedent in these,
    // while its case comes from its own clause below.
    words.AddGroup(p, group_class::Noun);
    GroupOf(p)->Gender = GroupOf(i)->Gender;
    GroupOf(p)->Number = GroupOf(i)->Number;
  }

  // The relative clause's subject and verb.
  TWypGrupaEn& subject = *GroupOf(p + 1);
  subject.SetKind(6);
  subject.Case = 1;
  const int v = SkipInsertedAdverbs(AfterGroup(p + 1), false);
  // v keeps the clause's first verb, whose negation is needed for the case below. m moves on to
  // the main verb and then to a catenative's infinitive, since that is the word that governs the
  // relative.
  int m = v;
  if (IsCompoundAuxiliary(v)) {
    const int mainVerb = CompoundMainVerbOf(v, true);
    if (mainVerb >= 0) m = mainVerb;
  }
  if (LemmaIsOneOf(m, english_lists::kCatenativeVerbs)) {
    const int infinitive = FindInfinitiveVerb(m + 1);
    if (infinitive > 0) m = infinitive;
  }
  if (WordClassIs(m + 1, word_class::Adverb)) {
    const CharSet codes = Word(m + 1)->Meanings.CodesByPriority(true, false);
    if (codes.Contains(static_cast<unsigned char>(90)) && codes.Contains(static_cast<unsigned char>(99))) Word(m + 1)->ChooseMeaningByCodes(CharSet{90}, false);
  }
  const int q = WordClassIs(m + 1, word_class::Preposition) && !IsInfinitiveMarker(m + 1) ? m + 1 : -1;
  // A conjunction opens a reported clause: it has no group to take a case.
  if (conjunction) return true;

  TWypGrupaEn& relative = *GroupOf(p);
  if (q < 0 || (IsValidWord(q + 1) && !IsCoordinator(q + 1) && !IsPredicateVerb(SkipInsertedAdverbs(q + 1, false)))) {
    // The relative word is the object of the clause's verb.
    relative.SetKind(11);
    // The verb's own government decides the case first. Without it Polish takes 4, or 2 if the
    // clause's first verb is negated, as a negated Polish verb changes the case of its object.
    if (!AssignCaseFromVerb(m, p)) {
      if (polish)
        relative.Case = Word(v)->NegationCode < 1 ? 4 : 2;
      else if (TargetLanguage == kLangGerman)
        relative.Case = 4;
    }
    // The relative word already fills one object place, so the noun group left after the verb gets
    // kind 16 for the other.
    if (LemmaIsOneOf(m, english_lists::kTwoObjectVerbs)) {
      const int object = SkipNotAndAdverbs(m + 1, false);
      if (InNounGroup(object)) GroupOf(object)->SetKind(16);
    }
    return true;
  }
  // The stranded preposition governs the relative word.
  if (WordHasFeature(m, kTransitive) && WordHasFeature(m, kIntransitive)) Word(m)->ExcludeFeature(kTransitive);
  relative.SetKind(4);
  // Polish cannot leave the preposition at the end. If the government is found, its rendering is
  // put before the relative word and the English preposition is silenced, or it would be written
  // twice. Otherwise the preposition itself is moved in front of the relative word.
  if (AssignCaseThroughPreposition(m, q, p)) {
    if (!Word(q)->ReadyRendering.empty()) relative.LeadingWords.push_back(Word(q)->ReadyRendering);
    Word(q)->OutputFlag = 0;
  } else {
    words.MoveWord(q, AfterGroup(i));
  }
  return true;
}

// Tries the rules in order and stops at the first that claims the word. Several blocks, such as
// those of fail, chance and "be allowed to", return true even if their inner conditions fail,
// which keeps the general reporting rules below from seeing that verb. New rules must therefore be
// placed with care.
bool TWypowiedzenieEn::ResolveLexicalComplement(int i) {
  const bool polish = TargetLanguage == kLangPolish;
  const int s = SkipClasses(i + 1, kAdverbs, false);
  TWypSlowoEn& word = *Word(i);
  const bool verb = WordClassIs(i, word_class::Verb);
  // The subject before the verb's compound auxiliary.
  const auto subjectBefore = [&] { return SkipNotAndAdverbs(CompoundAuxiliaryOf(i, false) - 1, false); };
  // Words outside a group are passed over, so callers may use it without testing the index first.
  const auto forceCase = [&](int k, int c) {
    if (IsInGroup(k)) GroupOf(k)->TargetCase = c;
  };

  // help + -ing
  if (LemmaIs(i, "help") && verb && WordCodeIs(s, 41)) {
    RelookUpWord(i, "help1", 0, "");
    Word(s)->IngRole = 2;
    return true;
  }
  // fail
  if (LemmaIs(i, "fail") && verb) {
    const int f = subjectBefore();
    const bool negated = word.NegationCode > 0;
    // Polish turns the sentence round: in "he failed at the exam" the person goes into case 3 and
    // the thing after "at" into case 1. The verb is therefore fixed to person 3 instead of
    // agreeing with the English subject, and "at" is not written.
    if (WordIs(i + 1, "at", false, false) && InPrepositionalGroup(i + 2) && !negated && InSubjectGroup(f) && polish) {
      forceCase(f, 3);
      word.ForceEquivalents("nie udać *9 się"_w, false);
      word.TargetPersonNumberCode = 3;
      word.IncludeFeatures(FeatureSet{99, 101});
      Word(i + 1)->OutputFlag = 0;
      forceCase(i + 2, 1);
      if (IngRoleIs(i + 2, 2)) Word(i + 2)->IncludeFeature(20);
    } else if (WordIs(s, "to", false, false) && WordCodeIs(s + 1, 31) && !negated && polish) {
      word.ForceEquivalents("nie zdołać *9"_w, false);
    }
    return true;
  }
  // chance
  if (LemmaIs(i, "chance") && verb) {
    const int f = subjectBefore();
    if (WordIs(s, "to", false, false) && WordCodeIs(s + 1, 31) && InSubjectGroup(f) && polish) {
      word.ForceEquivalents("zdarzyć *9 <± zdarzać *8 ±> się *51"_w, false);
      word.TargetPersonNumberCode = 3;
      word.GenderClass = 4;
      forceCase(f, 3);
    }
    return true;
  }
  // let + object + bare infinitive
  if (WordIs(i, "let", false, false) &&
      (LastSubjectMark(i) == 0 || WordIs(SkipWords(i - 1, "<please>", true), ",", false, false)) &&
      !TenseIn(i, CharSet{9, 11, 99})) {
    // v is to be the bare infinitive, past a "not": in "let him not go" it is "go". It stays -1
    // without a noun group after "let", and the code tests on v stand before the use of GroupOf(i
    // + 1).
    int v = -1;
    if (InBareNounGroup(i + 1)) {
      v = AfterGroup(i + 1);
      if (WordIs(v, "not", false, false)) ++v;
    }
    if (!(WordCodeIs(v, 31) && LemmaIs(v, "go back"))) {
      RelookUpWord(i, "let1", 0, "");
      if (WordCodeIs(v, 31) || SecondSavedCodeIs(v, 31)) {
        TWypGrupaEn& object = *GroupOf(i + 1);
        if (polish) {
          // The object of "let" becomes the subject of the Polish clause. SubjectMark is copied as
          // the target person only after SetSubjectPerson has run on the group.
          object.SetKind(6);
          SetSubjectPerson(object);
          object.TargetPersonNumberCode = object.SubjectMark;
          object.TargetCase = 1;
          // "do not let him go": the negation is also given to the infinitive, which carries the
          // Polish clause.
          if (word.NegationCode > 0) {
            Word(v)->NegationCode = word.NegationCode;
            word.IncludeFeature(71);
          }
        } else if (TargetLanguage == kLangGerman) {
          object.SetKind(11);
        }
        // "let us go" is an appeal that includes the speaker, so the infinitive gets person 4 and
        // tense 7 and "let" loses its grammar code. With another object only the infinitive's
        // tense is set.
        if (WordIs(i + 1, "us", false, false)) {
          word.SetGrammarCode(0);
          Word(v)->TenseCode = 7;
          Word(v)->PersonNumberCode = 4;
          if (TargetLanguage == kLangGerman) Word(i + 1)->OutputFlag = 0;
        } else {
          Word(v)->TenseCode = polish ? 1 : 9;
        }
        // If v is only an auxiliary, its new tense and person are passed to the main verb. v then
        // moves there, so that the object marked next is the one after the main verb.
        if (WordCodeIs(v, 0) && SecondSavedCodeIs(v, 31) && IsCompoundAuxiliary(v)) {
          const int e = CompoundMainVerbOf(v, true);
          if (e >= 0) {
            Word(e)->TenseCode = Word(v)->TenseCode;
            if (Word(v)->PersonNumberCode == 4) Word(e)->PersonNumberCode = 4;
            v = e;
          }
        }
        if (InBareNounGroup(v + 1)) GroupOf(v + 1)->SetKind(11);
      }
    }
    return true;
  }
  // succeed in
  if (LemmaIs(i, "succeed in") && GroupKindIs(i + 1, 11)) {
    const int f = subjectBefore();
    // Unlike the rule for fail, this one returns only when it has applied; otherwise the word runs
    // on to the later rules.
    if (InSubjectGroup(f) && polish) {
      forceCase(f, 3);
      word.ForceEquivalents("udać *9 się"_w, false);
      word.TargetPersonNumberCode = 3;
      word.IncludeFeatures(FeatureSet{99, 101});
      forceCase(i + 1, 1);
      if (IngRoleIs(i + 1, 2)) Word(i + 1)->IncludeFeature(20);
      return true;
    }
  }
  // A bare infinitive after a verb of perception or causation.
  if (LemmaIsOneOf(i, kBareInfinitiveLemmas) && InBareNounGroup(i + 1) &&
      !WordIsOneOf(i + 1, "<I><she><he><we><they>", false, false) &&
      (GroupKindIs(i + 1, 11) || WordIs(i + 1, "you1", false, false) ||
       (WordCodeIs(i, 41) && GroupKindIs(i + 1, 20)))) {
    const int v = AfterGroup(i + 1);
    if ((IsVerbLike(v) || Word(v)->InfinitiveMark == 1) && !WordCodeIs(v, 32) && !IsCompoundAuxiliary(v)) {
      TWypGrupaEn& object = *GroupOf(i + 1);
      TWypSlowoEn& infinitive = *Word(v);
      if (LemmaIsOneOf(i, kPerceptionLemmas)) {
        infinitive.TenseCode = word.TenseCode >= 1 && word.TenseCode <= 6 ? word.TenseCode : 1;
        infinitive.IngRole = 0;
        if (polish) Word(i + 1)->AddPrefix(", jak"_w);
        object.SetKind(9);
        // The former infinitive must now agree with the object. The pronouns give persons 1, 2 and
        // 4; anything else gets 6 if the group's number is 2, else 3.
        if (WordIs(i + 1, "me", false, false))
          infinitive.PersonNumberCode = 1;
        else if (WordIsOneOf(i + 1, "<you><thou>", false, true))
          infinitive.PersonNumberCode = 2;
        else if (WordIs(i + 1, "us", false, false))
          infinitive.PersonNumberCode = 4;
        else
          infinitive.PersonNumberCode = object.Number == 2 ? 6 : 3;
        SetSubjectPerson(object);
        return true;
      }
      if (LemmaIs(i, "have1")) {
        RelookUpWord(i, "have3", 0, "");
        object.SetKind(16);
        infinitive.TenseCode = 9;
        infinitive.InfinitiveMark = 1;
        return true;
      }
      // The "dare" entries of kBareInfinitiveLemmas match no branch here and run on to the rules
      // below.
      if (LemmaIsOneOf(i, "<help><let><make>")) {
        object.SetKind(16);
        infinitive.TenseCode = 9;
        infinitive.InfinitiveMark = 1;
        if (polish && !WordIs(i, "help", false, false) &&
            !(WordIs(i, "let", false, false) && WordIsOneOf(v, "<forget>", false, false)))
          word.ForceEquivalents("kazać *8"_w, false);
        return true;
      }
    }
  }
  // be allowed to
  if (LemmaIs(i, "be allowed to")) {
    const int e = CompoundAuxiliaryOf(i, true);
    if (GroupKindIs(e - 1, 6) && polish) {
      word.ForceEquivalents("móc *89"_w, false);
      GroupOf(e - 1)->SetKind(9);
      GroupOf(e - 1)->TargetCase = 3;
    }
    return true;
  }
  const bool reporting = LemmaIsOneOf(i, english_lists::kThatOmittingVerbs);
  // Once a clause follows, "know" has no noun object, so its features are switched to
  // intransitive.
  const auto knowBecomesIntransitive = [&] {
    if (LemmaIs(i, "know")) {
      word.ExcludeFeature(kTransitive);
      word.IncludeFeature(kIntransitive);
    }
  };
  // A reported clause without "that".
  if (reporting && IsPredicateVerb(i) && IsBareNonQuestionGroup(i + 1) &&
      IsVerbLike(SkipInsertedAdverbs(AfterGroup(i + 1), false))) {
    if (polish) {
      if (WordIsOneOf(i + 1, kHowMuchWords, false, false) && LemmaIsOneOf(i, "<see><know>"))
        Word(i + 1)->IncludeFeature(kHowMuchClause);
      else
        OpenReportedClause(*this, i + 1, false);
      Word(i + 1)->IncludeFeature(kClauseStart);
      GroupOf(i + 1)->SetKind(6);
    }
    knowBecomesIntransitive();
    return true;
  }
  if (reporting && IsVerbalWord(i) && WordIs(i + 1, "there", false, false) && IsThereBe(i + 1)) {
    if (polish) {
      Word(i + 1)->AddPrefix(", że "_w);
      Word(i + 1)->IncludeFeatures(FeatureSet{kClauseStart, kConjunctionAdded, kConjunctionClause});
    }
    knowBecomesIntransitive();
    return true;
  }
  // A looser try than the two rules above: adjuncts may stand between the subject and its verb.
  // Only "say" gets the conjunction here, and only if no "to" follows the group; other reporting
  // verbs get just the trace, yet the word still counts as handled.
  if (reporting && IsVerbalWord(i) && IsBareNonQuestionGroup(i + 1) &&
      IsVerbLike(SkipAdjunctRun(AfterGroup(i + 1), false))) {
    Word(i + 1)->AddRuleTrace("[VNV_OGNP?]");
    if (LemmaIs(i, "say") && !WordIs(SkipInsertedAdverbs(AfterGroup(i + 1), false), "to", false, false) && polish) {
      OpenReportedClause(*this, i + 1, true);
      GroupOf(i + 1)->SetKind(6);
    }
    return true;
  }
  // tell + object + clause
  if (LemmaIs(i, "tell") && WordIsOneOf(i + 1, english_lists::kObjectPronouns, false, false) &&
      GroupKindIs(i + 2, 6) && IsConjugatedVerb(AfterGroup(i + 2))) {
    if (polish) OpenReportedClause(*this, i + 2, true);
    return true;
  }
  // say + clause
  if (LemmaIs(i, "say") && IsPredicateVerb(i)) {
    // r is where the conjunction goes and l is the clause's first word after adverbs. In "he said
    // last week he left", r passes over the time group to "he". The two are kept apart because
    // adverbs before the subject belong inside the clause, after ", że".
    int r = i + 1;
    if (InBareNounGroup(r) && LemmaInCategory(NounGroupHead(r), "time$")) r = AfterGroup(r);
    r = SkipAdjuncts(r, false, false, false);
    const int l = SkipInsertedAdverbs(r, false);
    const bool clause = (IsBareNonQuestionGroup(l) && IsVerbLike(SkipInsertedAdverbs(AfterGroup(l), false))) ||
                        (WordIs(l, "there", false, false) && IsThereBe(l));
    if (clause && polish && IsValidWord(r)) {
      OpenReportedClause(*this, r, true);
      if (InBareNounGroup(l)) GroupOf(l)->SetKind(6);
    }
    return true;
  }
  // wish + clause
  if (LemmaIs(i, "wish") && IsVerbLike(i) && IsBareNonQuestionGroup(i + 1) && IsVerbLike(AfterGroup(i + 1))) {
    Word(i + 1)->AddPrefix(",");
    Word(i + 1)->IncludeFeature(kClauseStart);
    GroupOf(i + 1)->SetKind(6);
    if (polish) Word(AfterGroup(i + 1))->TargetVerbForm = 10;
    return true;
  }
  // find/make it + participle
  if (LemmaIsOneOf(i, "<find><make>") && WordIsOneOf(i + 1, "<it><it1><it2>", false, false) &&
      WordCodeIn(i + 2, CharSet{51, 53})) {
    if (LemmaIs(i, "find")) RelookUpWord(i, "find1", 0, "");
    if (IsInGroup(i + 1)) GroupOf(i + 1)->SetKind(11);
    if (IsInGroup(i + 2)) GroupOf(i + 2)->SetKind(27);
    return true;
  }
  // "what" after a predicative verb: "that2" before it.
  if (WordIs(i, "what", false, false) && IsPredicative(i - 1) && Word(i - 1)->VoiceCode == 0 &&
      InSubjectGroup(i + 1) && IsVerbLike(SkipInsertedAdverbs(AfterGroup(i + 1), false)) && polish) {
    // Read before the insertion. Afterwards i is the new "that2" and "what" stands at i + 1, which
    // is why the clause features below go there.
    const bool be = LemmaIs(i - 1, "be");
    TWypSlowaEn& words = *GetWords();
    InsertPassWord(i, "that2");
    words.AddGroup(i, group_class::Noun);
    MarkGroupHead(i, true);
    GroupOf(i)->SetKind(be ? 24 : 11);
    Word(i + 1)->IncludeFeatures(FeatureSet{kClauseStart, kHowMuchClause});
    return true;
  }
  return false;
}

void TWypowiedzenieEn::ResolveVerbComplements() {
  ComplementPassScope scope(*this);
  ComplementPassState& state = scope.State;
  // Every word the utterance had at the start is visited once, whatever was
  // inserted before it; the words the pass inserts are never visited.
  int i = 0;
  while (i < WordCount()) {
    const TCustomWypSlowo* current = Word(i);
    // Words are recognised by address, because an insertion changes the indices but not the
    // objects.
    if (state.Inserted.contains(current)) {
      ++i;
      continue;
    }
    const bool contact = IsContactRelativeClause(i);
    // The order matters: OpensBoundedClause reads the utterance before InsertContactRelative
    // changes it, and the lexical rules run only if nothing was inserted by this rule.
    const bool ruleA = contact && OpensBoundedClause(i) && InsertContactRelative(i);
    if (!ruleA) {
      if (contact && WordIsOneOf(AfterGroup(i), kSubjectAndRelativeWords, false, false))
        Word(i)->AddRuleTrace("[NNV_ZAIMEK]");
      if (WordIs(i, "way", false, false) && IsNounGroupEnd(i) && InBareNounGroup(i + 1))
        Word(i)->AddRuleTrace("[WAY+GNB]");
      ResolveLexicalComplement(i);
    }
    // A word inserted in front of the visited one moved it on.
    while (i < WordCount() && Word(i) != current) ++i;
    // Set only after i has been realigned, so the index is that of the word itself. It stays right
    // because the rules insert at the visited word or after it; a rule that inserted further back
    // would have to shift it.
    if (WordIsOneOf(i, "<when><if>", false, false)) state.LastWhenIf = i;
    ++i;
  }
}

// Insertions made by these rules must come through here. A word put in directly would be missing
// from Inserted, and ResolveVerbComplements would visit it like a word of the original sentence.
void TWypowiedzenieEn::InsertPassWord(int at, std::string_view text) {
  GetWords()->InsertWord(at, text, false, false);
  if (complementPass_ != nullptr) complementPass_->Inserted.insert(Word(at));
}

}  // namespace vrk
