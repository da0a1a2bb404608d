// Subjects, clause starts and subject-verb agreement: the subject group of
// each clause (kind 6) with its person, number and gender, forms of address
// standing apart (kind 46), the starts of clauses where two verbs follow
// each other, and the person-number of every verb by its subject.
//
// The clause tests of the passes read a ClauseIndex made once per pass, so
// a pass stays linear however long a clause is.
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_clause_index.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

namespace lists = english_lists;

// Two separate number spaces: the Kind constants are values of a group's Kind, while the constants
// from 129 on are features looked up or set on single words.
constexpr int kSubjectKind = 6;
constexpr int kObjectKind = 11;
constexpr int kEmphaticKind = 27;
constexpr int kVocativeKind = 46;
constexpr int kSharesPreviousSubject = 129;
constexpr int kSharesSubjectTwoBack = 130;
constexpr int kCollectiveVerb = 99;
constexpr int kCollectiveHead = 85;
constexpr int kFirstName = 166;
constexpr int kPassiveAuxiliary = 44;
constexpr int kPassive = 38;

// "it1" is left out on purpose of the tests below: a group with it goes through the same context
// tests as a full noun, while these forms are subjects by their form alone.
constexpr std::string_view kSubjectPronouns = "<I><you1><thou><he><she><we><they>";
constexpr std::string_view kCollectiveNouns = "<police><crew><dozen><party>";
constexpr std::string_view kHaveReadings = "<have><have1><have2><have3><have4><have5>";
constexpr std::string_view kObjectPronouns = "<me><you2><thee><him><her2><us><them><whom><it2>";

// Whether the decimal digits of a person-number hold a digit.
bool HasDigit(int personNumber, char digit) { return std::to_string(personNumber).find(digit) != std::string::npos; }

}  // namespace

// Marks the conjunction itself, not the group after it. The loop starts at word 1, so a "while" or
// "if" that opens the sentence gets no mark here.
void TWypowiedzenieEn::MarkWhileIfClauses() {
  for (int a = 1; a + 1 < WordCount(); ++a)
    if (WordIsOneOf(a, "<while><if>", false, false) && InBareNounGroup(a + 1) &&
        IsConjugatedVerb(SkipInsertedAdverbs(GroupEnd(a + 1, false) + 1, false)))
      Word(a)->IncludeFeature(feature::ClauseStart);
}

// Repairs the "till" groups first and only then looks for subjects over the whole sentence. The
// order matters, because MarkSubjectGroupsIn skips every prepositional group.
void TWypowiedzenieEn::MarkSubjectGroups() {
  // "till he comes": "till" read as a preposition before a group with a
  // verb of its own after it is the conjunction, and the group is no
  // prepositional group (the subject of that clause).
  for (int t = 0; t + 1 < WordCount(); ++t) {
    // The choice of a meaning with code 91 stands last, so it is tried only when all other
    // conditions hold. If it fails, the group stays prepositional.
    if (!WordIsOneOf(t, "<till><until>", false, false) || !WordClassIs(t, word_class::Preposition) ||
        !InPrepositionalGroup(t + 1) || GroupStart(t + 1, false) != t + 1 ||
        !IsConjugatedVerb(SkipAdjunctRun(GroupEnd(t + 1, false) + 1, false)) ||
        !Word(t)->ChooseMeaningByCodes(CharSet{91}, false))
      continue;
    // Clearing both the kind and the case gives the group back to the subject search as an
    // ordinary noun group.
    TWypGrupaEn& group = *GroupOf(t + 1);
    group.SetKind(0);
    group.Case = 0;
  }
  MarkSubjectGroupsIn(0, WordCount() - 1);
}

// Works on the words from..last, both ends included, in two loops. The first gives groups their
// kind. The second fills in person, number and gender, and must come later because the first can
// still turn an earlier group into a subject, as the partner in "Tom and Mary".
void TWypowiedzenieEn::MarkSubjectGroupsIn(int from, int last) {
  // The index is built before any group is marked, so each subject or clause start added below has
  // to be reported to it. The two lambdas makeSubject and markClauseStart do both steps together;
  // setting the kind directly would leave later tests with old answers.
  ClauseIndex clauses(*this, from, last);
  TWypSlowaEn& words = *GetWords();
  // The groups that start in the range (the group list is in word order).
  int firstGroup = 0;
  // Binary search for the first group with First >= from. With groups starting at 0, 3, 7, 9 and
  // from = 5: mid 2 (7) sets high = 2, mid 1 (3) sets low = 2, and firstGroup ends as 2. For from
  // = 0 the loop does not run and firstGroup stays 0.
  for (int low = 0, high = from > 0 ? words.GroupCount() : 0; low < high;) {
    const int mid = low + (high - low) / 2;
    if (words.GetGroup(mid)->First < from) {
      low = mid + 1;
    } else {
      high = mid;
    }
    firstGroup = low;
  }
  // One group beyond last ends the loops, which holds only because the groups are in word order.
  const auto pastRange = [&](int gi) { return gi >= words.GroupCount() || words.GetGroup(gi)->First > last; };
  const auto makeSubject = [&](TWypGrupaEn& group) {
    group.SetKind(kSubjectKind);
    clauses.SubjectAdded(group.Last);
  };
  // The index is told of two places: the first word of the group, and the word reached by going
  // back over inserted adverbs in front of it.
  const auto markClauseStart = [&](int k) {
    const int first = GroupStart(k, false);
    MarkClauseStart(k);
    clauses.ClauseStartsAdded({first, SkipInsertedAdverbs(first - 1, true)});
  };

  for (int gi = firstGroup; !pastRange(gi); ++gi) {
    TWypGrupaEn& group = *words.GetGroup(gi);
    if (group.GroupClass != group_class::Noun || group.IsPrepositionalGroup() || group.First < from) continue;
    const int b = group.First;
    const int c = group.Last;
    const int d = b - 1;

    // Object forms are ruled out, and so is a group that starts at a list end, unless its last
    // word has code 41.
    bool candidate = !IsObjectFormGroup(b) && !(IsListEnd(b) && !WordCodeIs(c, 41));
    // A genitive attribute (kind 20, "whose" in "the girl whose father
    // came") is no subject either.
    if (GroupKindIn(b, Kinds({20, 27, 41, 46, 50, 51}))) {
      candidate = false;
    } else if (group.Kind == 0 && IsVocative(c)) {
      // Only a group with kind 0 is tested as a form of address, so a kind given earlier is not
      // overwritten.
      group.SetKind(kVocativeKind);
      candidate = false;
    }

    if (!candidate) {
      // not a subject by this pass
    } else if (WordIsOneOf(b, kSubjectPronouns, false, false)) {
      makeSubject(group);
    } else if (clauses.HasVerbBefore(b)) {
      // The word e that may govern the group is looked for before a "not": in "is not John" the
      // group starts at 2, d is 1 and e is 0, the "is".
      const int e = WordIs(d, "not", false, false) ? d - 1 : d;
      // A clause that resumes after an inserted relative clause, or that
      // shares the subject of the clause before it, has its subject there:
      // "the man who came is my brother", "he came and is my brother".
      const bool subjectBeforeE = clauses.FindGroupStart(e) >= 0;
      const TWypSlowoEn& operatorWord = *Word(e);
      // Inverted order, where the subject follows its verb: an operator before the group, "there
      // have been problems", or a "do" with code 0. A subject already standing before e blocks the
      // first case unless the operator is marked as inverted, and blocks the second altogether.
      if ((WordIsOneOf(e, lists::kOperatorsBeforeSubject, false, false) && operatorWord.OperatorMark &&
           (!subjectBeforeE || operatorWord.InvertedMark)) ||
          ((WordsAre(e - 2, {"there", "have", "been"}) || WordsAre(e - 2, {"there", "has", "been"})) &&
           !subjectBeforeE) ||
          (WordIs(e, "do", false, false) && operatorWord.OperatorMark && WordCodeIs(e, 0))) {
        makeSubject(group);
      } else if (subjectBeforeE || !LemmaIsOneOf(e, kHaveReadings)) {
        // With no bare noun group in front of it, a word e of code 32, 51 or 52 takes the group
        // after it as its subject.
        if (!HasBareNounGroupBefore(e) && WordCodeIn(e, CharSet{32, 51, 52})) {
          makeSubject(group);
        } else {
          // Otherwise the words after the group decide. The search for its verb g passes inserted
          // adverbs, then at most one emphatic group, then adverbs again, so that "John himself
          // often lies" still leads to "lies".
          int g = SkipInsertedAdverbs(c + 1, false);
          if (GroupKindIs(g, kEmphaticKind)) g = SkipInsertedAdverbs(GroupEnd(g, false) + 1, false);
          bool finite = false;
          if (IsValidWord(g)) {
            const TWypSlowoEn& verb = *Word(g);
            // Codes 35 and 51 count as finite only with EdRole 2. An infinitive mark, a zero
            // OutputFlag or feature 36 or 37 rules out each of these codes.
            finite = WordCodeIn(g, CharSet{31, 32, 52}) || (WordCodeIn(g, CharSet{35, 51}) && verb.EdRole == 2);
            finite = finite && verb.InfinitiveMark == 0 && verb.OutputFlag != 0 && !verb.HasFeature(36) &&
                     !verb.HasFeature(37);
            // After a pronoun, codes 35 and 51 are enough without EdRole 2, and the other
            // exclusions except OutputFlag are not asked.
            if (WordIsOneOf(b, "<I><we><he><she><they><you1><thou><it1>", false, false) &&
                WordCodeIn(g, CharSet{35, 51}) && verb.OutputFlag != 0)
              finite = true;
          }
          const bool leftAlone = !WordIsOneOf(g, lists::kOperators, false, false) && !finite;
          const bool bareInfinitive = WordCodeIs(g, 31) && LemmaIsOneOf(d, lists::kPerceptionVerbs);
          if (!leftAlone && !bareInfinitive) {
            makeSubject(group);
            int first = b;
            const int before = d;
            // A partner joined by "and" or "or" becomes a subject too, and the clause then starts
            // at the partner. In "he met Tom and Mary left" a verb stands right before Tom, so Tom
            // stays out and the clause starts at Mary.
            if (WordIsOneOf(before, "<and><or><&>", false, false) && InBareNounGroup(before - 1)) {
              TWypGrupaEn& partner = *GroupOf(before - 1);
              if (!WordClassIs(partner.First - 1, word_class::Verb)) {
                makeSubject(partner);
                first = partner.First;
              }
            }
            markClauseStart(first);
          }
        }
      } else if (WordCodeIs(e, 0)) {
        // From here on e is a form of "have" with no subject before it. With code 0, or with a
        // second noun group right after this one ("has the boy a dog"), the group is the subject;
        // otherwise it is the object of "have".
        makeSubject(group);
      } else if (InNounGroup(c + 1)) {
        if (!subjectBeforeE) makeSubject(group);
      } else {
        group.SetKind(kObjectKind);
      }
    } else if (!group.IsPrepositionalGroup() && group.Kind != 16 && group.Kind != 40) {
      // In "in summer and winter, he sleeps" the group "winter" continues the prepositional group
      // before "and", and the real subject is the pronoun after the comma.
      const bool exception = WordIs(d, "and", false, false) && InPrepositionalGroup(d - 1) &&
                             WordIs(c + 1, ",", false, false) && WordIsOneOf(c + 2, kSubjectPronouns, false, false);
      // With no verb before it in the clause, a group is a subject if it opens the clause, if no
      // subject precedes it, or if the word before it is neither a finite verb nor a
      // to-infinitive.
      if (!exception && (IsClauseStart(b, 0) || !clauses.HasSubjectBefore(d) ||
                         (!IsFiniteVerb(d) && !IsToInfinitive(d))))
        makeSubject(group);
    }
  }

  for (int gi = firstGroup; !pastRange(gi); ++gi) {
    const TWypGrupaEn& group = *words.GetGroup(gi);
    if (!group.IsSubjectGroup() || group.First < from) continue;
    TWypSlowoEn& first = *Word(group.First);
    // The object readings are replaced before SetSubjectPerson runs, since it knows "you1" but not
    // "you2" and would otherwise choose the person by the group's number.
    if (first.TextIs("you2", false, false)) first.ChangeText("you1");
    if (first.TextIs("it2", false, false)) first.ChangeText("it1");
    SetSubjectPerson(*words.GetGroup(gi));
  }
}

// True only for the last word of a short group: the noun alone, "my" or "dear" with it, or "my
// good" or "my dear" with it. Such a group must also stand where an address can stand, which the
// tests after the shape check.
bool TWypowiedzenieEn::IsVocative(int a) const {
  if (!InBareNounGroup(a) || !(WordHasFeature(a, 155) || WordHasFeature(a, 165)) ||
      WordHasAnyFeature(a, FeatureSet{166, 169, 171, 175, 177}))
    return false;
  const TWypGrupaEn& group = *GroupOf(a);
  const int first = group.First;
  const bool shape = group.Last == a &&
                     (first == a || (first == a - 1 && WordIsOneOf(a - 1, "<my><dear>", false, false)) ||
                      (first == a - 2 && WordIs(a - 2, "my", false, false) &&
                       WordIsOneOf(a - 1, "<good><dear>", false, false)));
  if (!shape) return false;
  const int c = first - 1;
  const int b = group.Last;
  // A final question mark alone does not count as an end here. The test for a comma before the
  // last word needs no end mark at all.
  const bool endsUtterance = IsLastWord(b) && (FinalTextContains("!") || FinalTextContains(".") ||
                                               EndsWithQuoteIntro != 0);
  if (WordIs(c, "o", false, false)) return true;
  if (WordIs(c, ",", false, false) && IsLastWord(b)) return true;
  // For "Yes, sir, ..." the words are 0 "Yes", 1 comma, 2 "sir" and 3 comma, so first is 2 and b +
  // 1 is the second comma.
  if (first == 2 && WordIsOneOf(0, "<yes><oh><o>", false, false) && WordIs(1, ",", false, false) &&
      (WordIs(b + 1, ",", false, false) || endsUtterance))
    return true;
  return WordIs(0, "No", false, false) && WordIs(1, ",", false, false) && endsUtterance;
}

// An index outside the group list is ignored.
void TWypowiedzenieEn::SetSubjectPerson(int g) {
  TWypSlowaEn& words = *GetWords();
  if (g >= 0 && g < words.GroupCount()) SetSubjectPerson(*words.GetGroup(g));
}

// Does nothing for a group that is not yet a subject, so the kind must be set before the call.
// SubjectMark gets 1 to 3 for the singular persons, 4 or 6 for "we" and "they", and 36 when third
// person singular and plural are both possible.
void TWypowiedzenieEn::SetSubjectPerson(TWypGrupaEn& group) {
  if (!group.IsSubjectGroup() || group.First < 0) return;
  const int b = NounGroupHead(group.First);
  if (!IsValidWord(b)) return;

  // The order of the tests matters. Pronouns come before the number, and a relative "who" after
  // "you" copies the mark of the group before it. A plural number comes before the collective
  // nouns, so "police" gets 36 only when its group is not already marked plural.
  if (WordIsOneOf(b, "<I><me>", false, false)) group.SubjectMark = 1;
  else if (WordIsOneOf(b, "<you1><thou>", false, false)) group.SubjectMark = 2;
  else if (WordIsOneOf(b, "<who><who1><who2>", false, false) && WordIsOneOf(b - 1, "<you1><thou>", false, false))
    group.SubjectMark = GroupOf(b - 1)->SubjectMark;
  else if (WordIsOneOf(b, "<he><she><him><her><her1><her2><it><it1><it2>", false, false)) group.SubjectMark = 3;
  else if (WordIsOneOf(b, "<we><us>", false, false)) group.SubjectMark = 4;
  else if (WordIsOneOf(b, "<they><these><those><them>", false, false)) group.SubjectMark = 6;
  else if (group.Number == 2) group.SubjectMark = 6;
  else if (WordIsOneOf(b, kCollectiveNouns, false, false)) group.SubjectMark = 36;
  else if (group.Number == 1) group.SubjectMark = 3;
  else group.SubjectMark = 36;

  if (WordIsOneOf(b, "<we><us><they><them><these><those><others>", false, false) || WordCodeIs(b, 125))
    group.Number = 2;

  if (WordIsOneOf(b, "<I><me>", false, false)) {
    // The gender of "I" cannot be read from English, so for Polish it comes from the settings. For
    // other target languages it stays as it was.
    if (TargetLanguage == kLangPolish) group.Gender = Settings().PodmiotMeski ? 0 : 3;
  } else if (WordIsOneOf(b, "<he><him><we><they><them><these><those>", false, false)) {
    group.Gender = 0;
  } else if (WordIsOneOf(b, "<she><her><her1><her2>", false, false)) {
    group.Gender = 3;
  } else if (WordIsOneOf(b, "<it><it1><it2>", false, false)) {
    group.Gender = 4;
  }
  // Reached with a negative gender only by words outside the pronoun lists, or by "I" when the
  // target is not Polish. Those that match get 4, the value of "it"; the rest are brought to the
  // single value -1.
  if (group.Gender < 0) {
    if (WordIsOneOf(b, "<that3><that5><what><which>", false, false) ||
        IsInAngleList(Word(b)->FirstEquivalent(true), "<coś><nic><co><cokolwiek><dużo><wiele><mało><niewiele>"_w,
                      false, false) ||
        Word(b)->IngRole == 2)
      group.Gender = 4;
    else
      group.Gender = -1;
  }
}

// Keeps in p the last verb with no clause start after it. When another verb follows, a start must
// lie between them, and the first test that fits places it. In "he knew that she came" both "that"
// and "she" are found, and "that" wins because the conjunction is tested first.
void TWypowiedzenieEn::MarkClauseStartsBetweenVerbs() {
  int p = -1;
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsVerbLike(i)) {
      // A start already marked after p separates the two verbs, so the next verb needs no new one.
      if (WordHasFeature(i, feature::ClauseStart)) p = -1;
      continue;
    }
    if (p >= 0) {
      int conjunction = -1, subject = -1;
      // Going right to left and keeping the first hit gives the conjunction and the subject
      // nearest to the verb.
      for (int k = i; k >= p && (conjunction < 0 || subject < 0); --k) {
        if (conjunction < 0 && WordClassIs(k, word_class::Conjunction) && !IsCoordinator(k)) conjunction = k;
        if (subject < 0 && InSubjectGroup(k)) subject = k;
      }
      const int adjunct = SkipAdjunctRun(i - 1, true);
      if (conjunction >= 0) {
        Word(conjunction)->IncludeFeature(feature::ClauseStart);
      } else if (IsCoordinator(i - 1)) {
        // In "he came and left" the coordinator right before the verb opens the clause, and the
        // added feature records that the verb has no subject of its own.
        Word(i - 1)->IncludeFeatures(FeatureSet{feature::ClauseStart, kSharesPreviousSubject});
      } else if (subject >= 0) {
        Word(GroupStart(subject, false))->IncludeFeature(feature::ClauseStart);
      } else if (InBareNounGroup(adjunct)) {
        int first = GroupStart(adjunct, false);
        // An emphatic group belongs to the noun group before it, so the clause starts at that one.
        if (GroupKindIs(adjunct, kEmphaticKind) && InBareNounGroup(first - 1)) first = GroupStart(first - 1, false);
        Word(first)->IncludeFeature(feature::ClauseStart);
      } else if (IsThereBe(i - 1)) {
        Word(i - 1)->IncludeFeature(feature::ClauseStart);
      } else {
        // Nothing between the verbs can open the clause, so the verb itself does, sharing the
        // earlier subject.
        Word(i)->IncludeFeatures(FeatureSet{feature::ClauseStart, kSharesPreviousSubject});
      }
    }
    p = i;
    if (IsCompoundAuxiliary(i)) {
      // Past the auxiliaries of a chain ("has been working") to the main verb.
      const int mainVerb = CompoundMainVerbOf(i, false);
      // p stays at the auxiliary. Without the jump the main verb of the same chain would count as
      // a second verb and get a clause start.
      if (mainVerb > i) i = mainVerb;
    }
  }
}

// Finds subjects missed by the earlier passes in two places: before a verb parted from its subject
// by a prepositional group, and after a verb of saying that follows a comma.
void TWypowiedzenieEn::MarkSecondSubjects() {
  int lastVerbLike = -1;
  for (int k = WordCount() - 1; k >= 0 && lastVerbLike < 0; --k)
    if (IsVerbLike(k)) lastVerbLike = k;
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsConjugatedVerb(i) || (WordHasFeature(i, feature::ClauseStart) && WordHasFeature(i, kSharesSubjectTwoBack)))
      continue;
    // Goes back to the nearest conjugated verb, subject or marked clause start. Only a stop at a
    // verb shows that verb i has no subject yet; j becomes -1 when nothing is found.
    int j = i - 1;
    while (IsValidWord(j) && !IsConjugatedVerb(j) && !InSubjectGroup(j) &&
           !(WordHasFeature(j, feature::ClauseStart) && WordHasFeature(j, kSharesSubjectTwoBack)))
      --j;
    if (IsConjugatedVerb(j) && InPrepositionalGroup(SkipInsertedAdverbs(i - 1, true))) {
      int c = SkipAdjunctRun(i - 1, true);
      if (InBareNounGroup(c)) {
        // Takes the leftmost of the adjoining groups, then steps right over objects of the earlier
        // verb. In "he told me the man in the garden left" c goes from "the man" to "me" and back
        // to "the man". The test c > j keeps the subject after the earlier verb.
        c = GroupStart(c, false);
        while (InBareNounGroup(c - 1)) c = GroupStart(c - 1, false);
        while (InNounGroup(c) && (WordIsOneOf(c, kObjectPronouns, false, false) || IsListEnd(c) ||
                                  WordIsOneOf(c, "<all2><both2>", false, false)))
          c = GroupEnd(c, false) + 1;
        if (InBareNounGroup(c) && c > j) {
          Word(c)->AddRuleTrace("[2.PODMIOT]");
          GroupOf(c)->SetKind(kSubjectKind);
          SetSubjectPerson(*GroupOf(c));
          MarkClauseStart(c);
        }
      }
    } else if (LemmaIsOneOf(i, lists::kSayingVerbs) && WordIs(i - 1, ",", false, false) && InBareNounGroup(i + 1)) {
      // Without a quotation mark, the group counts as the speaker only if its head has feature 155
      // and no verb-like word follows the group.
      const bool person = WordHasFeature(NounGroupHead(i + 1), 155) && lastVerbLike <= GroupEnd(i + 1, false);
      if (person || TextAfterContains(i - 2, "\"")) {
        Word(i - 1)->IncludeFeature(feature::ClauseStart);
        GroupOf(i + 1)->SetKind(kSubjectKind);
      }
    }
  }
}

// Reduces each verb's PersonNumberCode, whose decimal digits list the persons its form allows, to
// the one that fits its subject. It reads the marks left by SetSubjectPerson, so it has to run
// after the subjects are set.
void TWypowiedzenieEn::MatchVerbToSubject() {
  const ClauseIndex clauses(*this);
  const int setting = AddressSetting();
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& verb = *Word(i);
    if (verb.PersonNumberCode == 2 && verb.TenseCode == 7) {
      if (const AddressForm* form = FormOfAddress(TargetLanguage, setting, false))
        verb.TargetPersonNumberCode = form->Person;
      continue;
    }
    if (verb.WordClass != word_class::Verb) continue;
    if (verb.TenseCode == 7 && (verb.PersonNumberCode == 4 || verb.PersonNumberCode == 5)) continue;

    int s = clauses.FindGroupStart(i);
    // With no subject before the verb, a subject group right after it is taken.
    if (s < 0 && InSubjectGroup(i + 1)) s = i + 1;
    int m = 0, t = 0;
    bool collective = false;
    bool partner = false;
    if (s >= 0) {
      const TWypGrupaEn& subject = *GroupOf(s);
      m = subject.SubjectMark;
      t = subject.TargetPersonNumberCode;
      const int head = NounGroupHead(s);
      collective = WordHasFeature(head, kCollectiveHead) || WordIsOneOf(head, kCollectiveNouns, false, false);
      const TWypGrupaEn* other = nullptr;
      const int after = GroupEnd(s, false) + 1;
      const int before = GroupStart(s, false) - 1;
      // Looks for a second group joined by "and" on either side of the subject, because s may be
      // either half of the pair.
      if (s < i && WordIs(after, "and", false, false) && InNounGroup(after + 1) &&
          (GroupKindIs(after + 1, 0) || GroupKindIs(after + 1, kSubjectKind)))
        other = GroupOf(after + 1);
      else if (WordIs(before, "and", false, false) && GroupKindIs(before - 1, kSubjectKind) && InNounGroup(before - 1))
        other = GroupOf(before - 1);
      // Both halves must be plainly 3 or 6 and have no target person of their own; a mark of 36
      // does not make a pair.
      const auto thirdOrSixth = [](int mark) { return mark == 3 || mark == 6; };
      partner = other != nullptr && thirdOrSixth(m) && thirdOrSixth(other->SubjectMark) && t == 0 &&
                other->TargetPersonNumberCode == 0;
    } else if (LemmaIs(i, "be") && WordIs(i - 1, "there", false, false)) {
      m = 36;
    }

    const int subjectStart = s >= 0 ? GroupStart(s, false) : -1;
    const bool afterAnd = s >= 0 && WordIs(subjectStart - 1, "and", false, false);
    // The form says nothing about the person here, so the subject decides, and 3 stands in when
    // there is none.
    if (verb.PersonNumberCode == 0 || verb.InfinitiveMark != 0) {
      int pn = m == 0 ? 3 : m;
      // "You all know" turns 2 into 5, and 1 becomes 4 in the same way.
      if ((m == 1 || m == 2) && WordIsOneOf(i - 1, "<all2><both2>", false, false)) pn = m + 3;
      if ((pn == 3 || pn == 6) && partner &&
          (WordCodeIn(i, CharSet{10, 11, 13, 35, 51, 52, 56}) || verb.TextIs("were", false, false)) &&
          !verb.TextIs("was", false, false))
        pn = 6;
      if (m == 3 && WordCodeIn(i, CharSet{51, 52}) && !verb.TextIsOneOf("<were><was>", false, false) &&
          WordHasFeature(s, kFirstName) && afterAnd && InBareNounGroup(subjectStart - 2) &&
          (GroupKindIs(subjectStart - 2, 0) || GroupKindIs(subjectStart - 2, kSubjectKind)) &&
          WordHasFeature(subjectStart - 2, kFirstName))
        pn = 6;
      verb.PersonNumberCode = pn;
    } else {
      // The cases run from the surest to the vaguest. Code 36 with a subject of 3 gives 3. With no
      // subject, 36 gives 3 because its 3 comes first, 12 gives its first digit 1, and 12456 gives
      // 6, since a missing 3 counts as standing after the 6.
      const int digits = verb.PersonNumberCode;
      const std::string text = std::to_string(digits);
      const std::size_t six = text.find('6');
      int pn;
      if (partner && HasDigit(digits, '3') && HasDigit(digits, '6')) {
        pn = 6;
      } else if (m == 3 && verb.TextIs("were", false, false) && HasDigit(digits, '6') && afterAnd &&
                 InNounGroup(subjectStart - 2) && !WordIsOneOf(s, "<he><she><it><one>", false, false)) {
        pn = 6;
      } else if (m != 0 && text.find(std::to_string(m)) != std::string::npos) {
        // The mark is sought as a piece of text, so a mark of 36 fits only a code with "36" in it,
        // and the verb then keeps 36 rather than one digit.
        pn = m;
      } else if (m == 6 && verb.TextIs("was", false, false)) {
        pn = 6;
      } else if (six != std::string::npos && text.find('3') > six) {
        pn = 6;
      } else if (HasDigit(digits, '3')) {
        pn = 3;
      } else if (six == std::string::npos) {
        pn = text[0] - '0';
      } else {
        pn = 6;
      }
      verb.PersonNumberCode = pn;
    }

    if (s >= 0 && TargetLanguage == kLangPolish && (verb.PersonNumberCode == 3 || verb.PersonNumberCode == 36)) {
      // A singular English subject that Polish says in the plural
      // ("everyone" - "wszyscy"): its verb is plural in Polish.
      TWypGrupaEn& subject = *GroupOf(s);
      if (subject.TargetNumber == 0 &&
          IsInAngleList(Word(NounGroupHead(s))->FirstEquivalent(true), "<wszyscy><wszystkie>"_w, false, false))
        subject.TargetNumber = 2;
    }
    if (verb.PersonNumberCode == 2 && t != 0) verb.TargetPersonNumberCode = t;
    if (verb.PersonNumberCode == 6 && collective) verb.IncludeFeature(kCollectiveVerb);
    if (verb.HasFeature(kPassiveAuxiliary)) {
      const int mainVerb = CompoundMainVerbOf(i, false);
      // Copied last, when the auxiliary's own person is settled, so that both parts of the passive
      // agree.
      if (mainVerb >= 0 && WordHasFeature(mainVerb, kPassive)) Word(mainVerb)->PersonNumberCode = verb.PersonNumberCode;
    }
  }
}

}  // namespace vrk
