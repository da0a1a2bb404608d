// Questions, relative clauses and negation.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

using english_passes::BackPastAdverbs;
using english_passes::Is;
using english_passes::IsVerb;
using english_passes::OneOf;

namespace {

constexpr int kDroppedCode = 87;
// Negation codes: a negated "not to" infinitive, negation carried from an
// operator with "not", negation by a negative word, "might not".
constexpr int kNegatedInfinitive = 1;
constexpr int kOperatorNegation = 2;
constexpr int kNegativeWord = 3;
constexpr int kMightNot = 4;

const CharSet kParticipleCodes{41, 51, 53};
const CharSet kNounCodesAfterNo{1, 15};

constexpr std::string_view kNegativeWords =
    "<no2><nobody><nothing><no one><no one else><never><nowhere><none><neither><neither1>"
    "<no longer><no more><in no way>";
// The words (or blank-separated parts of a token) that stand for a person
// or thing: these also negate the verb after their group.
constexpr std::string_view kNobodyWords = "<nobody><nothing><no one><no one else>";
constexpr std::string_view kNobodyParts = "<nothing><noone><no one><nobody>";
constexpr std::string_view kObjectPronouns = "<me><you2><thee><him><her2><us><them><whom><it2>";
constexpr std::string_view kQuestionWords = "<who><what><which><whose><what kind of><what else>";
constexpr std::string_view kBeForms = "<am><are><is><ain't><was><wast><wert><were>";
constexpr std::string_view kComparativesAfterNo = "<longer><farther><sooner><earlier>";
// The indefinite persons after which "who" reads "kto" ("nobody who").
constexpr std::string_view kIndefinitePersons =
    "<nobody><anybody><somebody><everybody><no one><noone><anyone><any one><someone><some one><everyone>";

constexpr int kRelativeWord = 48;
constexpr int kClauseStartFeature = 49;
constexpr int kInsertedClauseStart = 108;
constexpr int kClauseResumes = 130;
constexpr int kPartitiveRelative = 180;
constexpr int kSubjectKind = 6;
constexpr int kObjectKind = 11;
constexpr int kGenitiveKind = 20;

bool HasMainVerbMark(const TWypowiedzenieEn& u, int i) {
  return u.WordHasFeature(i, 36) || u.WordHasFeature(i, 37);
}

// The word takes the negation as a verb of its own: a verb with a code
// other than the participles'.
bool IsPlainVerb(const TWypowiedzenieEn& u, int i) {
  return IsVerb(u, i) && !u.WordCodeIn(i, kParticipleCodes);
}

bool OneOfCodes(int value, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), value) != codes.end();
}

void Negate(TWypowiedzenieEn& u, int i, int code) { u.Word(i)->NegationCode = code; }

void Silence(TWypowiedzenieEn& u, int i) {
  TWypSlowoEn& w = *u.Word(i);
  w.SetGrammarCode(kDroppedCode);
  w.OutputFlag = 0;
}

// A stranded preposition p goes before word a ("to whom I spoke"); the
// blank that stood before it now stands after it.
void MovePrepositionBefore(TWypowiedzenieEn& u, int p, int a) {
  u.GetWords()->MoveWord(p, a);
  TPrzedPo& spacing = u.GetWords()->BeforeAfter(a);
  if (spacing.Before.ends_with(' ')) {
    spacing.Before.pop_back();
    if (!spacing.After.ends_with(' ')) spacing.After += ' ';
  }
}

}  // namespace

void TWypowiedzenieEn::AnalyseQuestions() {
  if (!FinalTextContains("?")) return;
  int a = 0;
  while (OneOf(*this, a, "<and><or><but>")) ++a;
  if (!IsValidWord(a)) return;
  TWypSlowoEn& w = *Word(a);

  // A yes/no question: an operator before its main verb, in a clause that
  // runs to the end. Polish asks it with "czy", written as the operator was.
  if (w.OperatorMark) {
    // A relative clause after a noun does not end the question's clause
    // ("Do you know the man who lives here?").
    int end = ClauseEnd(a);
    while (IsValidWord(end + 1) && OneOf(*this, end + 1, "<who><whom><whose><which><that>") && InNounGroup(end))
      end = ClauseEnd(end + 1);
    if (TargetLanguage == kLangPolish && ClauseMainVerb(a, false) >= a && end == WordCount() - 1)
      w.AddPrefix(ApplyCaseStyle("czy ", w.CapitalisationStyle(), false));
  } else if (OneOf(*this, a, kQuestionWords)) {
    AnalyseQuestionWord(a);
  }
}

void TWypowiedzenieEn::AnalyseQuestionWord(int a) {
  if (!IsInGroup(a)) return;
  TWypGrupaEn* group = GroupOf(a);
  const int b = GroupEnd(a, false);
  const int c = b + 1;
  const int d = b + 2;
  const bool alone = group->First == group->Last;
  const auto makeSubject = [&] {
    group->SetKind(6);
    SetSubjectPerson(*group);
  };

  if (!alone && OneOf(*this, a, "<what><which>")) Word(a)->IncludeFeature(63);

  const bool operatorAtC = IsValidWord(c) && Word(c)->OperatorMark;
  if (IsVerb(*this, c) && !operatorAtC) {
    makeSubject();  // "Who came?"
    return;
  }
  if (operatorAtC && !InNounGroup(d)) {
    makeSubject();  // "Who is coming?"
    return;
  }
  if (operatorAtC) {
    // The question word is not the subject.
    group->IncludeFlag(1);
    if (alone && QuestionWordBeforeOperator(a, c, d)) return;
  }

  const int last = WordCount() - 1;
  if (IsVerb(*this, last - 1) && (english_passes::IsPreposition(*this, last) || OneOf(*this, last, "<in><about>"))) {
    // A stranded preposition goes before the question word: "at what are
    // you looking".
    if (!english_passes::IsPreposition(*this, last)) Word(last)->SetGrammarCode(90);
    MovePrepositionBefore(*this, last, a);
    const int preposition = a;
    const int verb = last;
    group = GroupOf(a + 1);
    group->SetKind(4);
    std::string target = Word(preposition)->Text;
    int governed = -1;
    if (Word(verb)->GovernmentOfFirstSense(target, governed) && governed > 0) {
      Word(preposition)->ReadyRendering = target;
      group->Case = governed;
      group->TargetCase = governed;
    }
    return;
  }

  // Otherwise the question word is an object and takes the case the last
  // verb governs without a preposition.
  group->SetKind(11);
  const int verb = FindVerb(last, false, true);
  if (verb > a) {
    const int governed = Word(verb)->FirstGovernmentCode();
    if (governed > 0) {
      group->Case = governed;
      group->TargetCase = governed;
    }
  }
}

bool TWypowiedzenieEn::QuestionWordBeforeOperator(int a, int c, int d) {
  TWypGrupaEn& group = *GroupOf(a);
  const bool be = OneOf(*this, c, kBeForms);
  const int afterD = GroupEnd(d, true);
  if (Is(*this, a, "what") && be && Is(*this, afterD, "like")) {
    // "What is he like?"
    Silence(*this, afterD);
    Word(a)->ChangeText("what2");
    group.SetKind(17);
    group.Gender = GroupOf(d)->Gender;
    group.Number = GroupOf(d)->Number;
  } else if (LemmaIsOneOf(c, "<be to><be about><be going to>")) {
    group.SetKind(11);
  } else if (be && !WordCodeIs(c, 0)) {
    group.SetKind(Is(*this, a, "who") ? 17 : 24);
  } else if (OneOf(*this, c, "<have1><has1><had1>") && !WordCodeIs(c, 0)) {
    if (Is(*this, a, "who")) {
      group.ExcludeFlag(1);
      group.SetKind(6);
      SetSubjectPerson(group);
    } else {
      group.SetKind(11);
    }
  } else {
    return false;
  }
  return true;
}

void TWypowiedzenieEn::MarkNegation() {
  // The first word after an operator that takes its negation; the cursor
  // only moves forward, so the hand-overs of all operators cost one sweep.
  int taker = 0;
  const auto takesOperatorNegation = [&](int j) {
    return Word(j)->GrammarCode > 0 && (IsVerb(*this, j) || HasMainVerbMark(*this, j));
  };
  int infinitive = 0;  // the same for the code-31 word after "might not"

  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    const int a = i + 1;
    const int b = i + 2;
    const int c = i - 1;

    // 1. An operator with "not", or "dares"/"dared" with "not".
    if (Is(*this, a, "not") &&
        ((w.OperatorMark && w.NegationCode == 0) || w.TextIsOneOf("<dares><dared>", false, false))) {
      w.NegationCode = kOperatorNegation;
      Silence(*this, a);
    }

    // 2. An operator without a code of its own hands its negation on.
    if (w.OperatorMark && w.NegationCode > 0 && w.GrammarCode == 0) {
      taker = std::max(taker, a);
      while (taker < WordCount() && !takesOperatorNegation(taker)) ++taker;
      if (taker < WordCount()) {
        Negate(*this, taker, w.NegationCode);
        w.NegationCode = 0;
      }
    }

    // 3. Negative words negate the verb.
    if (Is(*this, i, "nothing but")) {
      if (IsVerb(*this, c)) Negate(*this, c, kNegativeWord);
    } else if (Is(*this, i, "nor")) {
      if (IsPredicateVerb(a)) Negate(*this, a, kNegativeWord);
    } else if (OneOf(*this, i, "<no><no2>") && WordCodeIn(a, kNounCodesAfterNo) && IsVerb(*this, b) &&
               (!WordCodeIn(b, kParticipleCodes) || HasMainVerbMark(*this, b) || EdRoleIs(b, 2))) {
      Negate(*this, b, kNegativeWord);
    } else {
      const bool noBeforeComparative = OneOf(*this, i, "<no><no2>") && OneOf(*this, a, kComparativesAfterNo);
      const bool nobodyWord = OneOf(*this, i, kNobodyWords) || WordPartIsOneOf(i, kNobodyParts, false, false);
      if (OneOf(*this, i, kNegativeWords) || nobodyWord || noBeforeComparative) NegateAroundNegativeWord(i, nobodyWord);
    }

    // 4. "not to" + infinitive: the infinitive is negated.
    if (w.OutputFlag != 0 && w.TextIs("not", false, false) && Is(*this, a, "to") && WordCodeIs(b, 31) &&
        Word(b)->TenseCode == 11) {
      w.OutputFlag = 0;
      Negate(*this, b, kNegatedInfinitive);
    }

    // 5. "might not" negates its infinitive.
    if (w.NegationCode == kMightNot) {
      infinitive = std::max(infinitive, a);
      while (infinitive < WordCount() && !WordCodeIs(infinitive, 31)) ++infinitive;
      if (infinitive < WordCount()) Negate(*this, infinitive, kOperatorNegation);
      w.NegationCode = 0;
    }
  }
}

void TWypowiedzenieEn::NegateAroundNegativeWord(int i, bool nobodyWord) {
  const int a = i + 1;
  int d = BackPastAdverbs(*this, i - 1);
  if (OneOf(*this, d, kObjectPronouns) && GroupKindIs(d, 16)) d = GroupStart(d, true);

  const bool neverWord = OneOf(*this, i, "<never><nowhere>");
  if ((WordCodeIn(a, kParticipleCodes) && HasMainVerbMark(*this, a)) || (WordCodeIs(a, 51) && EdRoleIs(a, 2))) {
    Negate(*this, a, kNegativeWord);
    d = a;
  } else if (WordCodeIn(a, kParticipleCodes) && neverWord) {
    Negate(*this, a, kNegativeWord);
  } else if (IsPlainVerb(*this, a)) {
    Negate(*this, a, kNegativeWord);
    d = a;
  } else if ((WordCodeIn(d, kParticipleCodes) &&
              (HasMainVerbMark(*this, d) || WordHasFeature(d, 38))) ||
             (WordCodeIs(d, 41) && IngRoleIs(d, 1)) || (WordCodeIs(d, 51) && EdRoleIs(d, 2)) ||
             IsPlainVerb(*this, d)) {
    Negate(*this, d, kNegativeWord);
  } else if (nobodyWord) {
    int e = GroupEnd(i, true);
    if (InSubjectGroup(i)) e = SkipAdjuncts(e, false, false, true);
    if (HasMainVerbMark(*this, e) || EdRoleIs(e, 2) || IsPlainVerb(*this, e)) Negate(*this, e, kNegativeWord);
  }

  if (!IsValidWord(d) || Word(d)->NegationCode != kNegativeWord) return;
  TWypSlowoEn& w = *Word(i);
  if ((OneOf(*this, i, "<no><no2>") && OneOf(*this, a, kComparativesAfterNo)) ||
      OneOf(*this, i, "<no longer><no more><in no way>")) {
    // The separate word "no" is not written; a token "no longer" stays.
    if (OneOf(*this, i, "<no><no2>")) w.OutputFlag = 0;
  }
  if (WordHasFeature(d, 38)) {
    const int be = FindVerbLike(d - 1, true);
    if (IsValidWord(be) && LemmaIs(be, "be")) {
      Negate(*this, be, kNegativeWord);
      Negate(*this, d, 0);
    }
  }
  if (w.TextIs("no more", false, false))
    w.ChangeText("nomore1");
  else if (w.TextIs("no longer", false, false))
    w.ChangeText("nolonger1");
}

void TWypowiedzenieEn::AnalyseRelativePronouns() {
  const bool question = FinalTextContains("?");
  english_passes::ForwardSearch nextCodedVerb;
  int antecedent = -1;  // the nearest word in a noun group before the word

  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    int n = -1;
    bool relative = false;
    if (OneOf(*this, i, "<that3><that5>")) {
      relative = true;
      n = antecedent;
    } else if (OneOf(*this, i, "<who><whom><what><which>") && antecedent >= 0 &&
               (!question || RelativeInQuestion(i))) {
      relative = true;
      n = antecedent;
      if (w.TextIs("who", false, false)) {
        w.ChangeText(OneOf(*this, n, kIndefinitePersons) ? "who2" : "who1");
      } else if (w.TextIs("whom", false, false)) {
        w.ChangeText("whom1");
        if (Is(*this, i - 1, "of") && InNounGroup(i - 2)) w.IncludeFeature(kPartitiveRelative);  // "many of whom"
      }
    }
    // "the girl whose father came": "whose" right after a noun reads as the
    // relative "który" in the genitive, agreeing with that noun.
    const bool possessive = !relative && Is(*this, i, "whose") && !question && InNounGroup(i - 1) &&
                            GroupOf(i - 1) != GroupOf(i) && HeadIsNoun(i - 1, false, false);
    if (possessive) {
      relative = true;
      n = i - 1;
      w.ChangeText("whose1");
    }
    if (!relative) {
      if (InNounGroup(i)) antecedent = i;
      continue;
    }

    w.IncludeFeature(kRelativeWord);
    if (!IsInGroup(i)) {
      GetWords()->AddGroup(i, group_class::Noun);
    } else if (InNounGroup(i) && !IsNounGroupEnd(i) && !Is(*this, i, "what")) {
      CutGroupAfterRelative(i);
    }
    if (IsOneWordNounGroup(i)) SetRelativeNumberAndGender(i, n);
    ReadPastVerbAfterRelative(i);
    if (possessive) {
      ClassifyWhoseGroups(i);
      antecedent = i;
      continue;
    }
    i = ClassifyRelativeGroup(i, nextCodedVerb);
    antecedent = i;
  }
}

bool TWypowiedzenieEn::RelativeInQuestion(int i) const {
  // "Do you know the man who lives next door?": in a question "who" and
  // "which" right after a noun relate to it; the question word stands first.
  return OneOf(*this, i, "<who><which>") && InNounGroup(i - 1) && GroupOf(i - 1) != GroupOf(i) &&
         HeadIsNoun(i - 1, false, false);
}

void TWypowiedzenieEn::CutGroupAfterRelative(int i) {
  TWypGrupaEn& group = *GroupOf(i);
  const int first = group.First;
  const int last = group.Last;
  group.SetLast(i);
  MarkGroupHead(i, false);
  TCustomWypGrupa& rest = *GetWords()->GetGroup(GetWords()->AddGroup(i + 1, group_class::Noun));
  rest.SetLast(last);
  rest.SetKind(0);
  MarkGroupHead(last, false);
  // Subjects are read clause by clause: only the cut group's clause can
  // read differently now.
  MarkSubjectGroupsIn(ClauseStart(first), ClauseEnd(last));
}

void TWypowiedzenieEn::SetRelativeNumberAndGender(int i, int n) {
  TWypGrupaEn& group = *GroupOf(i);
  const bool personal = OneOf(*this, i, "<who1><who2><whom1>");
  if (IsValidWord(n)) {
    if (OneOf(*this, n, "<these><those>")) {
      // "those who": the antecedent is persons, "those which" things.
      if (personal) GroupOf(n)->Gender = 0;
      else if (Is(*this, i, "which")) GroupOf(n)->Gender = 1;
    } else if (Is(*this, n, "many") && personal) {
      group.Gender = 0;
      group.IncludeFlag(20);
    }
  }
  if (Word(i)->FirstEquivalent(true) == "który"_w) {
    // "który" agrees with its antecedent; a plural or singular verb after
    // it tells its number first.
    const int a = i + 1;
    if ((WordCodeIs(a, 31) || WordCodeIs(a, 52)) &&
        (OneOfCodes(Word(a)->PersonNumberCode, {6, 12456, 2456}) || Is(*this, a, "were"))) {
      group.Number = 2;
      Word(a)->PersonNumberCode = 6;
    } else if ((WordCodeIs(a, 32) || WordCodeIs(a, 52)) && Word(a)->PersonNumberCode == 3) {
      group.Number = 1;
    } else if (IsValidWord(n) && IsInGroup(n)) {
      group.Number = GroupOf(n)->Number;
    }
    if (IsValidWord(n) && IsInGroup(n)) group.Gender = GroupOf(n)->Gender;
  }
  if (!IsValidWord(n) && OneOf(*this, i, "<that3><that5><what>")) group.Gender = 4;
}

int TWypowiedzenieEn::ClassifyRelativeGroup(int i, english_passes::ForwardSearch& nextCodedVerb) {
  const bool afterPreposition = english_passes::IsPreposition(*this, GroupStart(i, true));
  TWypGrupaEn& group = *GroupOf(i);
  if (!(afterPreposition && OneOf(*this, i, "<whom><whom1><what><which>"))) {
    const int c = GroupEnd(i, true);
    if (IsVerb(*this, c)) {
      if (OneOf(*this, i, "<whom><whom1>")) {
        group.SetKind(11);
      } else {
        group.SetKind(6);  // "the girl who sings"
        SetSubjectPerson(group);
      }
    } else if (InNounGroup(c)) {
      // "the man who I spoke to": the relative is an object.
      group.SetKind(11);
      group.IncludeFlag(2);
      GroupOf(c)->SetKind(6);
      SetSubjectPerson(*GroupOf(c));
      const int verb = nextCodedVerb.From(c + 1, [&](int k) {
        while (IsValidWord(k) && !(IsVerb(*this, k) && Word(k)->GrammarCode != 0)) ++k;
        return k;
      });
      const int p = verb + 1;
      if (IsValidWord(verb) && english_passes::IsPreposition(*this, p) && !InNounGroup(p + 1) &&
          FindInfinitiveVerb(p) < 0) {
        MovePrepositionBefore(*this, p, GroupStart(i, false));
        nextCodedVerb.Forget();
        ++i;
        GroupOf(i)->SetKind(4);
        return i;
      }
    }
  }
  if (afterPreposition && !GroupOf(i)->IsPrepositionalGroup()) GroupOf(i)->SetKind(4);
  return i;
}

void TWypowiedzenieEn::ReadPastVerbAfterRelative(int i) {
  // "the woman who called was my sister": an -ed form between a subject
  // relative and a further verb is the relative clause's past verb, not a
  // participle or an adjective.
  const int a = i + 1;
  if (!OneOf(*this, i, "<who1><who2><which><that3><that5>") || !WordCodeIn(a, CharSet{21, 51, 53}) ||
      Word(a)->EdRole == 2 || !IsVerbLike(SkipInsertedAdverbs(a + 1, false)))
    return;
  TWypSlowoEn& verb = *Word(a);
  if (!verb.ChooseMeaningByCodes(CharSet{51}, false)) return;
  if (InNounGroup(a) && !DeleteOneWordNounGroup(a)) RemoveFromNounGroup(a);
  verb.SetGrammarCode(51);
  verb.EdRole = 2;
  verb.TenseCode = 2;
  verb.AspectCode = 1;
  verb.VoiceCode = 0;
}

void TWypowiedzenieEn::ClassifyWhoseGroups(int i) {
  // The relative is a genitive attribute of the group after it, which is
  // the subject of the relative clause, or its object when a subject of its
  // own follows ("the man whose car I bought").
  GroupOf(i)->SetKind(kGenitiveKind);
  const int owned = GroupEnd(i, true);
  if (!InBareNounGroup(owned)) return;
  const int after = GroupEnd(owned, true);
  if (InBareNounGroup(after) && !IsVerb(*this, owned)) {
    GroupOf(owned)->SetKind(kObjectKind);
    GroupOf(after)->SetKind(kSubjectKind);
    SetSubjectPerson(*GroupOf(after));
  } else {
    GroupOf(owned)->SetKind(kSubjectKind);
    SetSubjectPerson(*GroupOf(owned));
  }
}

void TWypowiedzenieEn::MarkRelativeClauses() {
  // The next verb-like word after a noun group and after a relative word,
  // and the next relative word: each asked from ever later words.
  english_passes::ForwardSearch verbLikeAfterGroup;
  english_passes::ForwardSearch verbLikeAfterRelative;
  english_passes::ForwardSearch nextRelative;
  const auto findVerbLike = [&](int k) { return FindVerbLike(k, false); };
  const auto isRelative = [&](int k) {
    // "where" right after a noun relates to it as well ("the house where I live").
    return OneOf(*this, k, "<which><that3><that5><RELAT1><who1><who2><whose1>") ||
           (Is(*this, k, "where") && InNounGroup(k - 1)) ||
           (Is(*this, k, "whom") && !InPrepositionalGroup(k));
  };
  const auto opens = [&](int k, int feature) {
    Word(k)->IncludeFeature(kClauseStartFeature);
    Word(k)->IncludeFeature(feature);
  };
  // The clause that resumes after an inserted clause is set off by a comma
  // ("Mężczyzna, który przyszedł, jest ...").
  const auto resumes = [&](int k) {
    opens(k, kClauseResumes);
    Word(k)->IncludeFeature(feature::CommaBefore);
  };

  int resumeFor = -1;  // the relative word whose clause's end was read last
  int resume = -1;     // the word after it that resumes the clause; -1 none

  int s = 0;
  while (s < WordCount()) {
    int first = 0;
    int last = 0;
    ClauseBounds(s, first, last);
    if (last < s) break;
    int k = first;
    while (k <= last && !InBareNounGroup(k) && !IsVerbLike(k)) ++k;
    int next = last + 1;
    for (k = std::max(k, s); k <= last; ++k) {
      if (Is(*this, k, "whatever") && InSubjectGroup(k + 1)) {
        // "Whatever he says is true".
        const int m = ClauseMainVerb(k, false);
        const int second = IsValidWord(m) ? FindVerbLike(m + 1, false) : -1;
        if (IsVerbLike(GroupEnd(k + 1, true)) && IsValidWord(second)) {
          opens(k + 1, kInsertedClauseStart);
          resumes(second);
        }
        continue;
      }
      if (!InBareNounGroup(k) || !IsNounGroupEnd(k)) continue;
      const int r = nextRelative.From(k + 1, [&](int j) {
        while (IsValidWord(j) && !isRelative(j)) ++j;
        return j;
      });
      if (r >= verbLikeAfterGroup.From(k + 1, findVerbLike)) continue;
      if (r != resumeFor) {
        // The verb-like word after the relative clause's own verb; noun
        // groups before the same relative word share it.
        resumeFor = r;
        int j = verbLikeAfterRelative.From(r + 1, findVerbLike);
        if (IsCompoundAuxiliary(j)) j = MainVerbOf(j, false);
        resume = j + 1;
        while (IsValidWord(j) && IsValidWord(resume) && !InSubjectGroup(resume) && !IsVerbLike(resume)) ++resume;
        if (!IsValidWord(j) || !IsVerbLike(resume)) resume = -1;
      }
      const int q = resume;
      if (q < 0) continue;
      // "The man who came yesterday left": the relative clause is set in.
      const int start = english_passes::IsPreposition(*this, r - 1) ? r - 1 : r;
      for (int inside = start + 1; inside < q; ++inside) Word(inside)->ExcludeFeature(kClauseStartFeature);
      opens(start, kInsertedClauseStart);
      resumes(q);
      k = q - 1;
      next = std::max(next, q);
    }
    s = std::max(next, s + 1);
  }
}

}  // namespace vrk
