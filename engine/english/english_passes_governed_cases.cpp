// Governed cases: the case a verb, preposition or adjective prescribes for
// its complement, read from the government items of the governor's first
// usable sense ("" for a direct complement, "S" for the subject, a source
// preposition for a prepositional complement). A case number of 10 or more
// holds two cases: the tens digit for the first object, the units digit for
// the second.
#include <string>
#include <vector>

#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"

namespace vrk {

namespace {

constexpr int kClauseStart = 49;
constexpr int kTransitive = 52;
constexpr int kReflexiveVerb = 55;
constexpr int kPerson = 155;
// The leading words of the group were set by a governor.
constexpr int kGovernedLead = 38;
// A noun group standing before its verb (a fronted object).
constexpr int kFrontedObject = 45;

// The source side of a subject's government item.
constexpr std::string_view kSubjectGovernment = "S";
constexpr std::string_view kTellShowPromise = "<tell><show><promise>";
constexpr std::string_view kIndirectObjectPronouns = "<me><you><you2><thee><him><her><her1><us><them>";

// One digit of a two-case government.
int TensDigit(int caseNumber) { return caseNumber / 10 % 10; }
int UnitsDigit(int caseNumber) { return caseNumber % 10; }

}  // namespace

int TWypowiedzenieEn::AfterGroup(int i) const { return IsInGroup(i) ? GroupEnd(i, true) : i + 1; }

std::vector<int> TWypowiedzenieEn::ClauseSubjects() const {
  const int n = WordCount();
  std::vector<int> subjects(static_cast<std::size_t>(n), -1);
  int start = 0;
  int subject = -1;
  // Forwards: the first subject of each clause is known at its end; then
  // every word of the clause takes it.
  for (int k = 0; k <= n; ++k) {
    if (k == n || (k > start && WordHasFeature(k, kClauseStart))) {
      for (int j = start; j < k; ++j) subjects[static_cast<std::size_t>(j)] = subject;
      start = k;
      subject = -1;
    }
    if (k < n && subject < 0 && InSubjectGroup(k)) subject = k;
  }
  return subjects;
}

bool TWypowiedzenieEn::GroupCaseUnset(int i) const {
  const TWypGrupaEn& group = *GroupOf(i);
  return group.Case <= 0 && group.TargetCase <= 0;
}

bool TWypowiedzenieEn::GovernmentOf(int governor, std::string& preposition, int& caseNumber) {
  caseNumber = -1;
  if (!IsValidWord(governor)) return false;
  return Word(governor)->GovernmentOfFirstSense(preposition, caseNumber);
}

void TWypowiedzenieEn::SetGovernedCase(int i, int c, std::string_view p) {
  if (!IsValidWord(i)) return;
  if (InNounGroup(i)) {
    TWypGrupaEn& group = *GroupOf(i);
    group.Case = c;
    group.TargetCase = c;
    if (!p.empty()) {
      group.LeadingWords.emplace_back(p);
      group.IncludeFlag(kGovernedLead);
    }
    return;
  }
  Word(i)->Case = c;
  Word(i)->AddPrefix(p);
}

bool TWypowiedzenieEn::AssignCaseThroughPreposition(int a, int b, int c) {
  if (!IsValidWord(b)) return false;
  std::string preposition = Word(b)->Text;
  int caseNumber = -1;
  if (!GovernmentOf(a, preposition, caseNumber)) return false;
  TWypSlowoEn& word = *Word(b);
  word.OutputFlag = preposition.empty() ? 0 : 1;
  if (!preposition.empty()) word.ReadyRendering = preposition;
  SetGovernedCase(c, caseNumber, "");
  return true;
}

bool TWypowiedzenieEn::AssignCaseFromGovernor(int a, int b) {
  std::string preposition;
  int caseNumber = -1;
  if (!GovernmentOf(a, preposition, caseNumber)) return false;
  SetGovernedCase(b, caseNumber, "");
  return true;
}

bool TWypowiedzenieEn::AssignCaseFromVerb(int v, int a) {
  if (!IsValidWord(v) || !IsValidWord(a)) return false;
  const int after = AfterGroup(a);
  int caseNumber = -1;

  // A subject that its verb governs ("S"): a non-nominative subject.
  if (InSubjectGroup(a)) {
    std::string subjectPreposition(kSubjectGovernment);
    if (GovernmentOf(v, subjectPreposition, caseNumber)) SetGovernedCase(a, caseNumber, subjectPreposition);
    return false;
  }
  std::string preposition;
  // "tell", "show", "promise" with one object: a person takes the dative.
  if (LemmaIsOneOf(v, kTellShowPromise) &&
      (!InNounGroup(after) || WordIsOneOf(after, english_lists::kSubjectPronouns, false, false))) {
    const bool person = (IsOneWordNounGroup(a) && WordIsOneOf(a, kIndirectObjectPronouns, false, false)) ||
                        WordHasFeature(NounGroupHead(a), kPerson);
    SetGovernedCase(a, person ? 3 : 4, "");
    return true;
  }
  // "answer" a person: the dative ("odpowiedz mi"); a thing takes the
  // verb's government ("odpowiedzieć na pytanie").
  if (LemmaIs(v, "answer") && ((IsOneWordNounGroup(a) && WordIsOneOf(a, kIndirectObjectPronouns, false, false)) ||
                               WordHasFeature(NounGroupHead(a), kPerson))) {
    SetGovernedCase(a, 3, "");
    return true;
  }
  // "call" + object + name.
  if (LemmaIs(v, "call") && HeadIsNoun(a, false, false) && IsListEnd(after)) {
    if (TargetLanguage == kLangPolish) {
      SetGovernedCase(a, 4, "");
      SetGovernedCase(after, 5, "");
    }
    return false;
  }
  if (GovernmentOf(v, preposition, caseNumber)) {
    if (caseNumber < 10) {
      SetGovernedCase(a, caseNumber, preposition);
    } else if (VoiceIs(v, 2)) {
      SetGovernedCase(a, UnitsDigit(caseNumber), "");
    } else {
      int b = SkipInsertedAdverbs(after, false);
      if (!InNounGroup(b) && !IsGerundLike(b)) b = FindInfinitiveVerb(b);
      const bool secondObject = InNounGroup(b) || IsGerundLike(b);
      if (secondObject || TensDigit(caseNumber) != 4) SetGovernedCase(a, TensDigit(caseNumber), preposition);
      if (secondObject) SetGovernedCase(b, UnitsDigit(caseNumber), "");
    }
    return true;
  }
  // The object of a gerund takes the genitive.
  if (IngRoleIs(v, 2) && !WordIsOneOf(v, "<being><following>", false, false) && !GroupKindIs(a, 16) &&
      (TargetLanguage == kLangPolish || TargetLanguage == kLangGerman))
    SetGovernedCase(a, 2, preposition);
  return false;
}

void TWypowiedzenieEn::AssignGovernedCases() {
  const int n = WordCount();
  // From each word, the first verb of its clause outside noun groups that is
  // no compound auxiliary (a clause start ends the search); -1 when none.
  std::vector<int> nextVerb(static_cast<std::size_t>(n) + 1, -1);
  for (int k = n - 1; k >= 0; --k) {
    if (WordHasFeature(k, kClauseStart)) continue;
    if (WordClassIs(k, word_class::Verb) && !InNounGroup(k) && !IsCompoundAuxiliary(k))
      nextVerb[static_cast<std::size_t>(k)] = k;
    else
      nextVerb[static_cast<std::size_t>(k)] = nextVerb[static_cast<std::size_t>(k) + 1];
  }
  const std::vector<int> clauseSubject = ClauseSubjects();

  int cv = -1;
  std::string lp;
  for (int i = 0; i < n; ++i) {
    const bool inNounGroup = InNounGroup(i);
    int s = 0;
    if ((WordClassIn(i, ClassBit(word_class::Noun) | ClassBit(word_class::Adjective)) ||
         WordCodeIn(i, CharSet{41, 51, 53})) &&
        IsNounGroupEnd(i)) {
      s = 2;
    } else if (WordClassIs(i, word_class::Preposition) && Word(i)->OutputFlag != 0 && !inNounGroup) {
      s = 3;
    } else if (WordClassIs(i, word_class::Verb) && !inNounGroup) {
      s = 1;
    }

    // A fronted object takes its case from the verb after it.
    if (IsNounGroupStart(i) && GroupHasFlag(i, kFrontedObject) && GroupOf(i)->Case <= 0 && !InSubjectGroup(i)) {
      const int c = nextVerb[static_cast<std::size_t>(GroupEnd(i, true))];
      if (c >= 0 && InBareNounGroup(i)) {
        Word(c)->IncludeFeature(kTransitive);
        AssignCaseFromVerb(c, i);
      }
    }

    if (WordHasFeature(i, kClauseStart) || IsCompoundAuxiliary(i)) cv = -1;
    if (cv < 0) lp.clear();

    if (WordClassIs(i, word_class::Verb) && !inNounGroup && !IsCompoundAuxiliary(i)) {
      lp.clear();
      const int subject = clauseSubject[static_cast<std::size_t>(i)];
      if (subject >= 0 && InSubjectGroup(subject) && GroupCaseUnset(subject)) AssignCaseFromVerb(i, subject);
      cv = i;
    }

    if (s == 0 && cv < 0) continue;

    // The complement position.
    int c = FindInfinitiveVerb(i + 1);
    if (c < 0 && i == cv && LemmaIs(i, "be afraid") && IsQuestionStart(i) && Word(i)->InvertedMark) {
      c = WordIs(i + 1, "not", false, false) ? i + 2 : i + 1;
      if (GroupKindIs(c, 6)) c = GroupEnd(c, true);
    }
    if (c < 0) {
      c = i + 1;
      if (c == cv + 1 && WordHasFeature(i, kReflexiveVerb) && IsDroppedReflexive(c)) ++c;
    }
    while (WordClassIs(c, word_class::Adverb) && !InNounGroup(c) && !IsGerundLike(c) &&
           !WordHasFeature(c, kClauseStart) && !WordIs(c, "as", false, false))
      ++c;
    const int d = c + 1;

    // A prepositional complement.
    if (!InNounGroup(c) && !WordIs(i, "due1", false, false) &&
        (WordClassIs(c, word_class::Preposition) || WordIs(c, "as", false, false)) && InNounGroup(d) &&
        GroupCaseUnset(d)) {
      const bool of = WordIs(c, "of", false, false);
      if (Word(c)->OutputFlag == 0 && !(of && GroupKindIs(d, 20))) continue;
      // A rendering an earlier rule forced on the preposition ("for" of a
      // time span: "przez $4") is not replaced by the governor's; the
      // preposition governs its group itself.
      if (WordHasFeature(c, feature::EquivalentsForced)) continue;
      bool r = false;
      if (of && cv >= 0 && GroupKindIs(cv + 1, 11) && !LemmaIs(cv, "become") && c == GroupEnd(cv + 1, true) &&
          Word(c)->Text != lp) {
        r = AssignCaseThroughPreposition(cv, c, d);
      } else if (of && InNounGroup(c - 1)) {
        r = false;
      } else if (Word(c)->Text != lp && cv >= 0) {
        r = AssignCaseThroughPreposition(cv, c, d);
      }
      if (r)
        lp = Word(c)->Text;
      else if (s == 1 || s == 2)
        AssignCaseThroughPreposition(i, c, d);
      continue;
    }

    const bool cNoClauseStart = !WordHasFeature(c, kClauseStart);
    if (s == 1 && cNoClauseStart) {
      if (InNounGroup(c) && GroupOf(c)->Case <= 0 && !GroupKindIn(c, Kinds({6, 9}))) {
        AssignCaseFromVerb(i, c);
        continue;
      }
      if (IsGerundLike(c) && (InNounGroup(c) ? GroupOf(c)->Case : Word(c)->Case) <= 0) {
        AssignCaseFromVerb(i, c);
        continue;
      }
    }
    if (WordIs(i, "due1", false, false) && WordIs(i + 1, "to", false, false) && InNounGroup(d) &&
        GroupCaseUnset(d)) {
      // "due to" + noun group: the genitive, without "to".
      if (TargetLanguage == kLangPolish || TargetLanguage == kLangGerman) {
        Word(i + 1)->OutputFlag = 0;
        SetGovernedCase(d, 2, "");
      }
    } else if (s == 3 && InNounGroup(c) && GroupCaseUnset(c) && !GroupKindIn(c, Kinds({6, 33}))) {
      if (cv >= 0 && WordIs(i, "of", false, false) && LemmaIsOneOf(cv, english_lists::kOfGoverningVerbs) &&
          WordHasFeature(cv, kTransitive) && GroupKindIs(i - 1, 11) && GroupStart(i - 1, false) == cv + 1)
        AssignCaseThroughPreposition(cv, i, c);
      if (GroupOf(c)->TargetCase <= 0) AssignCaseFromGovernor(i, c);
    } else if (s == 2 && InNounGroup(c) && GroupCaseUnset(c) && cNoClauseStart && !GroupKindIn(c, Kinds({6, 9}))) {
      AssignCaseFromVerb(i, c);
    }
  }
}

void TWypowiedzenieEn::AssignPrepositionalObjectCases() {}

}  // namespace vrk
