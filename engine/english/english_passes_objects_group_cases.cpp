// Objects, predicative complements and group cases: the indirect and the
// direct object after a verb, the predicative complement and the predicate
// noun after a copula, and the case every noun group carries into the
// target (by its kind, after as/like/than, the genitive of the object of a
// negated verb, the instrumental of a predicate noun) with the number and
// gender of complements.
#include <string>

#include "engine/english/english_clause_index.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

// Gives noun groups their role after a verb and turns that role into a target case. Two passes
// first write kinds into the groups: the object pass sets 16 and 11, and the complement pass sets
// 17, 24 and 25, also over an 11 already there. The case pass then goes through the words from
// left to right and reads those kinds, so it has to run after both. It carries the last verb's
// negation forward to the next direct object, and it lets later list members copy from groups it
// has already finished.
constexpr int kPerfectMainVerb = 36;
constexpr int kContinuousMainVerb = 37;
constexpr int kPassiveParticiple = 38;
constexpr int kAfterModal = 39;
constexpr int kNoPredicative = 43;
constexpr int kClauseStart = 49;
constexpr int kTextSet = 82;
constexpr int kNoPredicateNominative = 132;
constexpr int kPerson = 155;
constexpr int kThing = 156;
constexpr int kTimeNoun = 161;
constexpr int kFirstName = 166;
constexpr int kSurname = 169;
constexpr int kProperName = 175;
constexpr int kPredicateAgreement = 222;

constexpr std::string_view kTellShowPromise = "<tell><show><promise>";
constexpr std::string_view kIndirectObjectPronouns = "<me><you><you2><thee><him><her><her1><us><them>";
constexpr std::string_view kCoordinators = "<and><or><,><&>";
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kCopulaLemmas = "<be><become><feel><grow><appear><lay><lie><stand><remain><seem>";
constexpr std::string_view kRelativeObjectWords = "<RELAT1><RELAT1co><RELAT1kto><RELAT2>";
constexpr std::string_view kObjectFormPronouns = "<me><you2><thee><him><her2><it2><us><them><whom>";
// Being listed here does not make a verb negative. The case pass also wants its first Polish
// equivalent to begin with the separate word "nie".
constexpr std::string_view kNegatedLemmas = "<fail><succeed><succeed in><break><ground><lose><mind><miss>";
constexpr std::string_view kPersonalPredicateSubjects = "<I><you1><thou><he><she><we><they>";
constexpr std::string_view kCollectiveWords = "<you1><thou><police><crew><dozen><party>";

}  // namespace

// --- MarkDoubleObjects ---

void TWypowiedzenieEn::MarkDoubleObjects() {
  const ComplementPassScope scope(*this);
  for (int i = 0; i < WordCount(); ++i) {
    // A verb inside a noun group counts only with one of the two main-verb marks; without them it
    // is part of the group and has no objects of its own here.
    const bool verb = WordClassIs(i, word_class::Verb) &&
                      (!InNounGroup(i) || WordHasFeature(i, kPerfectMainVerb) || WordHasFeature(i, kContinuousMainVerb));
    if (!verb && !(WordCodeIs(i, 41) && IsNounGroupEnd(i))) continue;
    const int b = SkipNotAndAdverbs(i + 1, false);
    if (InNounGroup(b) && GroupKindIs(b, 0)) {
      int c = GroupEnd(b, true);
      // The position after the first group is moved past adverbs only when it is in no group. "as"
      // stays put, so that HasTwoObjects sees it.
      if (!IsInGroup(c) && !WordIs(c, "as", false, false)) c = SkipInsertedAdverbs(c, false);
      if (HasTwoObjects(i, b, c)) {
        // These kinds later become cases: 16 gives case 3 and 11 gives case 4. If HasTwoObjects
        // accepts "gave him a book", "him" gets 16 and "a book" gets 11.
        GroupOf(b)->SetKind(16);
        GroupOf(b)->IncludeFlag(0);
        GroupOf(c)->SetKind(11);
        GroupOf(c)->IncludeFlag(0);
        continue;
      }
      // With a single object, these verbs may still take a person as the indirect one: "tell him"
      // gives 16, while "show the book" gives 11. The position after it must be outside a noun
      // group or hold a subject pronoun, which begins a new clause and is no second object.
      const bool indirect = LemmaIsOneOf(i, kTellShowPromise) &&
                            (WordIsOneOf(b, kIndirectObjectPronouns, false, false) ||
                             WordHasFeature(NounGroupHead(b), kPerson)) &&
                            (!InNounGroup(c) || WordIsOneOf(c, english_lists::kSubjectPronouns, false, false));
      GroupOf(b)->SetKind(indirect ? 16 : 11);
      continue;
    }
    // Reached when the group after the verb already had a kind, or when there is no group. A group
    // set to 11 just above never gets here, because that branch continues the loop.
    const TWypSlowoEn& word = *Word(i);
    if (GroupKindIs(b, 11) && (word.TenseCode == 98 || word.TenseCode == 99 || word.TargetVerbForm == 9))
      SetGroupKindAfterIng(i);
  }
}

// --- MarkPredicativeComplements ---

void TWypowiedzenieEn::MarkPredicativeComplements() {
  const int n = WordCount();
  int i = 0;
  while (i < n) {
    if (!IsVerbalWord(i)) {
      ++i;
      continue;
    }
    // Two tests of different width: the wider one lets a list end become kind 17, the narrower one
    // lets any other group become kind 24. After "seem" a list end is marked, but a noun group
    // keeps its kind.
    const bool copula = LemmaIsOneOf(i, kCopulaLemmas) || WordIsOneOf(i, english_lists::kBeFormsWithBeing, false, false);
    // "become" in every form, as its base form in the list of forms says.
    const bool be = LemmaIsOneOf(i, "<be><become>") || WordIsOneOf(i, english_lists::kBeAndBecomeForms, false, false);
    bool open = true;
    int b = i + 1;
    // One verb owns the words up to the next verbal word. Once a clause start or relative word
    // closes the stretch, nothing more is marked, but the scan goes on to find where the next verb
    // is.
    for (; IsValidWord(b); ++b) {
      if (WordHasFeature(b, kClauseStart) || WordIsOneOf(b, english_lists::kRelativeAndNamingWords, false, false))
        open = false;
      // A group right after a coordinator is left alone. In "is old and weak" only "old" gets 17;
      // "weak" must keep kind 0, because the case pass recognises a continued list by it.
      if (open && IsNounGroupStart(b) && GroupKindIn(b, Kinds({0, 11, 28})) &&
          !WordIsOneOf(b - 1, kCoordinators, false, false) && !WordHasFeature(i, kNoPredicative)) {
        if (IsListEnd(b)) {
          if (copula) GroupOf(b)->SetKind(17);
        } else if ((!WordIs(b, "what", false, false) || WordHasFeature(b, 8)) && be &&
                   !WordHasFeature(NounGroupHead(b), kTimeNoun)) {
          GroupOf(b)->SetKind(24);
        }
      }
      // Tested after the marking, so a verbal word that itself opens a noun group can still be
      // marked before the scan stops.
      if (IsVerbalWord(b)) break;
    }
    // The scan began at i + 1, so this always moves forward, and the verb that ended it is handled
    // next.
    i = b;
  }

  // "it is ... that": the predicate noun of "it", "this" or "that".
  const std::vector<int> subjects = ClauseSubjects();
  for (int g = 0; g < GetWords()->GroupCount(); ++g) {
    const TWypGrupaEn& group = *GetWords()->GetGroup(g);
    const int s = group.First;
    // Kind 24 is also set after "become", so the verb is checked again: only "be" qualifies. The
    // validity test on s must come before s is used as an index.
    if (group.Kind != 24 || !IsValidWord(s) || !LemmaIs(SkipNotAndAdverbs(s - 1, true), "be")) continue;
    int a = subjects[static_cast<std::size_t>(s)];
    if (InNounGroup(a)) a = NounGroupHead(a);
    // The subject must stand before the complement. For "it is a book" s is 2 and a is 0, so "a
    // book" becomes 25 and "it" gets flag 21. Kind 25 later takes case 1 without asking
    // PredicateNounIsInstrumental.
    if (a >= 0 && a < s && WordIsOneOf(a, "<it><it1><this><that1><that2>", false, false)) {
      GroupOf(s)->SetKind(25);
      GroupOf(a)->IncludeFlag(21);
    }
  }
}

// --- AssignGroupCases ---

bool TWypowiedzenieEn::PredicateNounIsInstrumental(int i) {
  const int e = FindGroupStart(i, true);
  const int f = ClauseVerb(i);
  const bool polish = TargetLanguage == kLangPolish;
  // The gate for everything below: without a Polish target, a subject group before the complement
  // and the setting off, the answer is false and the caller uses case 1. "there is a man" stops
  // here too.
  const bool possible = polish && e >= 0 && e < i && !Settings().PredicateNominative && !WordIs(f - 1, "there", false, false);
  const int eHead = NounGroupHead(e);
  const int iHead = NounGroupHead(i);
  const int eFirst = GroupStart(e, false);
  const bool indefinite = WordIsOneOf(i, "<a><an>", false, false);

  bool instrumental = false;
  if (possible) {
    // True when the subject is the first noun group of all and the complement is the next one
    // after it, with no other noun group between. It stands last in its alternative, so the
    // searches run only when the cheaper tests have passed.
    const auto firstNounGroupIsSubject = [&] {
      const GroupClassSet nouns = GroupClassBit(group_class::Noun);
      return FindGroup(0, nouns, 0, false, false, false) == eFirst &&
             FindGroup(e, nouns, 0, false, false, true) == GroupStart(i, false);
    };
    // One matching alternative is enough. In "He is a doctor" the subject is a listed pronoun and
    // "doctor" lacks the thing mark, so the result is instrumental ("lekarzem").
    instrumental =
        (WordIsOneOf(e, kPersonalPredicateSubjects, false, false) && !WordHasFeature(iHead, kThing)) ||
        (indefinite && GroupOf(e)->Gender == 0) ||
        (indefinite && WordClassIs(eFirst, word_class::Determiner) && !WordIsOneOf(eFirst, "<a><an>", false, false)) ||
        ((WordHasFeature(eHead, kFirstName) || WordHasFeature(eHead, kSurname) || WordHasFeature(eHead, kProperName)) &&
         !WordIsOneOf(eFirst, "<a><an><the>", false, false)) ||
        (WordIs(eHead, "city", false, false) && !WordHasFeature(iHead, kTextSet) &&
         !WordHasFeature(iHead, kProperName) && !Word(iHead)->IsCapitalised()) ||
        (WordIs(i, "one", false, false) && WordIs(i + 1, "of", false, false)) ||
        (WordClassIs(eHead, word_class::Noun) && !Word(eHead)->BaseForm.empty() &&
         IsUpperLetterOf(Word(eHead)->BaseForm.front(), SourceLanguage) && indefinite && firstNounGroupIsSubject()) ||
        (WordClassIs(iHead, word_class::Noun) && WordIs(GroupStart(i, false), "the", false, false) &&
         IsSuperlative(GroupStart(i, false) + 1)) ||
        // "stać się", "zostać" take the instrumental whatever the subject.
        LemmaIs(f, "become");
    // Overrides the alternatives above: a head "one" with OutputFlag 0 cancels the instrumental.
    if (instrumental && LemmaIs(iHead, "one")) instrumental = Word(iHead)->OutputFlag != 0;
  }

  // The word before the subject shows whether the group is only the last member of a chain. In
  // "Tom and Anna are doctors", if e is "Anna", her singular number does not clash with "are", so
  // the nominative is not forced.
  const int beforeSubject = GroupStart(e, true);
  // "are" after a singular subject, but not after "you", whose verb is
  // always "are" ("you are a good man": "jesteś dobrym człowiekiem").
  const bool nominative = WordIsOneOf(f, "<are><were>", false, false) && e >= 0 && GroupOf(e)->Number != 2 &&
                          !WordIsOneOf(e, "<you><you1><you2><thou>", false, false) &&
                          !WordIsOneOf(beforeSubject, kAndOr, false, false) &&
                          FindWord(beforeSubject, "<if>", true, true, true) < 0;

  // Fallback for a noun subject with a noun complement when nothing above has decided.
  if (possible && !instrumental && !nominative && WordClassIs(eHead, word_class::Noun) && !GroupKindIs(e, 25) &&
      !WordClassIs(eHead, word_class::Pronoun) && WordClassIs(iHead, word_class::Noun) &&
      !WordIsOneOf(iHead, "<it><more><most><the more><the most><themore><themost>", false, true) &&
      !WordIsOneOf(f - 1, "<this><there>", false, false) &&
      !WordIsOneOf(f + 1, "<of><a lot of><as><as1>", false, false) &&
      !WordIsOneOf(e, english_lists::kNoInstrumentalPronouns, false, false) &&
      !WordIsOneOf(GroupEnd(i, false), "<many><one>", false, false)) {
    // This call can change the sentence as well as answer. If "Water is a problem" gets this far,
    // the verb receives the agreement mark and the noun stays nominative; with "was" the
    // indefinite complement becomes instrumental.
    if (WordIsOneOf(f, "<is><are>", false, false))
      Word(f)->IncludeFeature(kPredicateAgreement);
    else if (indefinite && !WordIsOneOf(eFirst, "<a><an>", false, false))
      instrumental = true;
  }
  // The nominative wins over every alternative above.
  return instrumental && !nominative;
}

void TWypowiedzenieEn::NegatedObjectCase(TWypGrupaEn& group) {
  // Only Polish changes the case of a negated object; other targets stay at 4.
  const int c = TargetLanguage == kLangPolish ? 2 : 4;
  group.Case = c;
  // An unset TargetCase stays unset; only one already chosen is replaced, so that the two fields
  // agree.
  if (group.TargetCase > 0) group.TargetCase = c;
}

void TWypowiedzenieEn::AssignGroupCases() {
  const bool polish = TargetLanguage == kLangPolish;
  // Answers the subject lookups further down. It has to be told of each subject made during the
  // loop, or complements after it would agree with the wrong group.
  ClauseIndex clauses(*this);
  int a = 0;  // the negation of the last verb
  int i = 0;
  while (i < WordCount()) {
    if (!InNounGroup(i) || WordHasFeature(i, kPerfectMainVerb) || WordHasFeature(i, kContinuousMainVerb)) {
      TWypSlowoEn& word = *Word(i);
      // Each verb-like word replaces the stored negation, even with 0, so it does not leak past
      // the next verb. A compound main verb without its own negation leaves the stored value
      // alone.
      if (IsVerbLike(i) || (IsCompoundMainVerb(i) && word.NegationCode > 0)) {
        a = word.NegationCode;
        if (a == 0 && polish && LemmaIsOneOf(i, kNegatedLemmas)) {
          const std::string first = word.FirstEquivalent(false);
          // Compares the whole first word: "nie udać się" counts as negated, "niepokoić" does not.
          // Without a space the entire string is compared.
          if (first.substr(0, first.find(' ')) == "nie") a = 1;
        }
      }
      ++i;
      continue;
    }
    TWypGrupaEn& group = *GroupOf(i);
    const int next = GroupEnd(i, true);

    // Done before the case is chosen, so that the new kind 6 leads to case 1 and later groups
    // already find this subject.
    if (WordCodeIs(i, 101) && (group.Kind == 11 || group.Kind == 16)) {
      group.SetKind(6);
      SetSubjectPerson(group);
      clauses.SubjectAdded(group.Last);
    }
    // Setting the case here makes the switch below pass this group over.
    if (WordIsOneOf(i, english_lists::kSubjectPronouns, false, false) && group.Kind != 32 &&
        !WordHasFeature(ClauseMainVerb(i, false), kNoPredicateNominative))
      group.Case = 1;

    // i - 2 is the last word of the previous member: in "a dog and a cat" the second "a" is word
    // 3, "and" is 2 and "dog" is 1.
    const auto coordinatedAfter = [&](GroupKindSet kinds, std::string_view coordinators) {
      return WordIsOneOf(i - 1, coordinators, false, false) && GroupKindIn(i - 2, kinds);
    };
    const bool afterBeing = WordIs(i - 1, "being", false, false) && GroupKindIs(i - 1, 27);
    const bool objectNotNegated =
        a == 0 || WordHasFeature(i, kPassiveParticiple) || WordIsOneOf(i, kRelativeObjectWords, false, false);
    // A list end after a coordinator continues the complement before it:
    // the group whose case and agreement it shares (-1 when none).
    const auto listPartner = [&](GroupKindSet kinds) {
      // In "old, weak, and hungry" (words 0 to 5, commas included) "weak" finds "old" two words
      // back. "hungry" finds a comma before "and" and takes "weak" three words back, which has its
      // case by then.
      if (group.Kind != 0 || !IsListEnd(i)) return -1;
      if (coordinatedAfter(kinds, kCoordinators)) return i - 2;
      if (WordIsOneOf(i - 1, kAndOr, false, false) && WordIs(i - 2, ",", false, false) &&
          (GroupKindIn(i - 3, kinds) || IsListEnd(i - 3)))
        return i - 3;
      return -1;
    };

    // "taller than me", "as old as him" after "be" compare the subject: the
    // pronoun keeps the nominative ("wyższy niż ja").
    bool comparedWithSubject = false;
    // A case set earlier is kept, apart from the negated direct object handled in the else branch.
    if (group.Case <= 0 && group.TargetCase <= 0) {
      if (WordIsOneOf(i - 1, "<as><as good as><like><like2><than>", false, false) && !group.IsSubjectGroup() &&
          !LemmaIs(i - 1, "like1")) {
        group.Case = 1;
        // Decides whether the correction after the switch applies. In "he likes her more than me"
        // the verb is not "be", so "me" gets 1 here and is then turned to 4.
        comparedWithSubject = LemmaIs(ClauseMainVerb(i, false), "be");
      } else {
        const int partner = listPartner(Kinds({17, 27, 42, 43}));
        switch (group.Kind) {
          case 0:
            if (WordIsOneOf(i, kObjectFormPronouns, false, false)) {
              group.Case = 4;
            } else if (partner >= 0) {
              // The partner's case can still be 0, since kind 27 receives only flag 22; the same
              // flag is therefore set here too.
              group.Case = GroupOf(partner)->Case;
              group.IncludeFlag(22);
            } else if (group.HasFlag(46) || coordinatedAfter(Kinds({12}), kCoordinators)) {
              // The last member of a coordinated chain ("a dog, a cat and a
              // bird") takes the case of the members before it.
              group.IncludeFlag(22);
            }
            break;
          case 3: case 6: case 9: case 25: case 33:
            group.Case = 1;
            break;
          case 20:
            group.Case = 2;
            break;
          case 41: case 43:
            // For targets other than Polish and German the case stays unset.
            if (polish) group.Case = 2;
            else if (TargetLanguage == kLangGerman) group.Case = 4;
            break;
          case 10: case 40: case 42:
            group.Case = 4;
            break;
          case 11:
            // The first direct object uses up the negation. In "did not see the dog" the dog gets
            // case 2 in Polish, and a further object before the next verb gets 4.
            if (objectNotNegated) {
              group.Case = 4;
            } else {
              NegatedObjectCase(group);
              a = 0;
            }
            break;
          case 16:
            group.Case = 3;
            break;
          case 17:
            if (coordinatedAfter(Kinds({17}), kAndOr) || afterBeing) group.IncludeFlag(22);
            else group.Case = 1;
            break;
          case 28:
            if (coordinatedAfter(Kinds({17, 28}), kAndOr)) group.IncludeFlag(22);
            else group.Case = 1;
            break;
          case 24:
            group.Case = PredicateNounIsInstrumental(i) ? 5 : 1;
            // The kinds change before the main loop reaches these groups, so the switch then
            // treats them as kind 3, with case 1, and not as 26, with flag 22.
            if (group.Case == 5) {
              // Appositions up to the next verb follow the instrumental.
              for (int k = next; IsValidWord(k) && !IsVerbLike(k); k = AfterGroup(k))
                if (GroupKindIs(k, 26)) GroupOf(k)->SetKind(3);
            }
            break;
          case 5: case 12: case 21: case 26: case 30: case 44: case 45: case 27:
            group.IncludeFlag(22);
            break;
          case 46:
            group.Case = 7;
            break;
          default:
            if (group.Kind >= 54 && group.Kind <= 60) group.IncludeFlag(28);
            break;
        }
      }
      // An object-form pronoun left in the nominative goes to case 4, unless its kind makes it a
      // real subject or predicate, or it is compared with the subject of "be".
      if (WordIsOneOf(i, "<us><me><him><it><them>", false, false) && group.Case == 1 && !comparedWithSubject &&
          !GroupKindIn(i, Kinds({6, 9, 25})))
        group.Case = 4;
    } else if (group.Kind == 11 && group.Case == 4 && !group.HasFlag(38) && !objectNotNegated) {
      // An object that already had case 4 still turns genitive under negation, and uses the
      // negation up in the same way.
      NegatedObjectCase(group);
      a = 0;
    }

    // The number and gender of complements.
    const auto agreeWith = [&](const TCustomWypGrupa& source) {
      group.Number = source.Number;
      group.Gender = source.Gender;
      group.IncludeFlags(GroupFlagSet().Include(20).Include(24));
    };
    if (group.Kind == 17 || group.Kind == 42 || group.Kind == 43) {
      const int d = clauses.FindGroupStart(i);
      // After "being" no subject is consulted: only the flags are set, and number and gender stay
      // as they were.
      if (afterBeing) {
        group.IncludeFlags(GroupFlagSet().Include(20).Include(24));
      } else if (d >= 0) {
        const TWypGrupaEn& subject = *GroupOf(d);
        group.ExcludeFlags(GroupFlagSet().Include(20).Include(24));
        group.IncludeFlags(GroupFlagSet().Include(35).Include(36));
        group.Gender = subject.Gender;
        group.Number = subject.Number;
        const int verb = SkipNotAndAdverbs(i - 1, true);
        // The verb outweighs a plural subject: with "is" or "has been" the complement becomes
        // singular. Flag 36 is removed wherever the number is no longer the subject's.
        if (subject.Number == 2 &&
            ((WordIsOneOf(verb, "<is><was><wast><wert>", false, false) && Word(verb)->PersonNumberCode < 4) ||
             (WordIs(verb, "been", false, false) && WordIs(verb - 1, "has", false, false)))) {
          group.Number = 1;
          group.ExcludeFlag(36);
        }
        // The opposite correction. In "the team have been tired" the search finds "been", steps
        // back to "have" and makes a singular complement plural. "must have been" is kept out by
        // the modal mark, as "have" says nothing about number there.
        if (group.Number < 2) {
          int e = FindVerbLike(i - 1, true);
          if (WordIs(e, "been", false, false)) e = SkipNotAndAdverbs(e - 1, true);
          if (WordIsOneOf(e, "<are><have>", false, false) && !WordHasFeature(e, kAfterModal) &&
              Word(e)->InfinitiveMark != 1) {
            const std::string list = WordIs(e, "have", false, false) ? std::string(kCollectiveWords) + "<I>"
                                                                      : std::string(kCollectiveWords);
            if (FindWord(i - 1, list, true, false, false) < 0) {
              group.Number = 2;
              group.ExcludeFlag(36);
            }
          }
        }
      }
    } else if (group.Kind == 27 && group.Index() > 0) {
      // Kind 27 agrees with the group directly before it; the index test keeps the first group
      // from reading before the start.
      agreeWith(*GetWords()->GetGroup(group.Index() - 1));
    } else if (group.Kind == 28) {
      if (coordinatedAfter(Kinds({17, 28}), kCoordinators))
        agreeWith(*GroupOf(i - 2));
      else
        group.Number = 2;
    } else {
      // Fewer kinds than in the case search: a list end after kind 42 or 43 copies only the case,
      // not number and gender.
      const int partner = listPartner(Kinds({17, 27}));
      if (partner >= 0) agreeWith(*GroupOf(partner));
    }
    // Moves on by at least one word even if the group's end does not lie ahead, so the loop always
    // finishes.
    i = next > i ? next : i + 1;
  }
}

}  // namespace vrk
