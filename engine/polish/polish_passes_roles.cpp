// Group roles, subject search and adjectival agreement. Clause by clause the
// subject that agrees with the finite verb is found first (for Russian past
// forms it also gives the verb its person), then every other noun group gets
// its role by its case codes: direct object, genitive of negation or of a
// verb governing the genitive, dative and instrumental objects, prepositional
// groups. Groups that could be subject or object are settled later by their
// place around the verb. Groups made of an adjective or relative pronoun
// alone take the gender and number their case codes imply.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;

constexpr CharSet Genders(int from, int to) { return CodesOf({{from, to}}); }

// Groups the subject search passes over: prepositional, apposition, time adverbial.
constexpr GroupKindSet kNotSubjectKinds = Kinds({4, 19, 50});
// Verb codes that get no subject search: infinitive, imperatives, impersonal forms.
constexpr CharSet kNoSubjectVerbCodes = CodeList({1, 47, 48, 49, 50, 90});

constexpr std::string_view kPassiveAuxiliaries = "<być><zostać><zostawać>"_w;
constexpr std::string_view kMasculinePronouns = "<on><kto><nikt><ktoś><ktokolwiek><któż>"_w;
constexpr std::string_view kThirdPersonPronouns = "<on><ona><ono><kto><nikt><ktoś><ktokolwiek><któż>"_w;
constexpr std::string_view kAdjectivalPronouns =
    "<tę><to><to1><to2><tamto><jedno><wszystko><owo><samo><te><tamte><jedne><wszystkie><owe><same>"_w;
constexpr std::string_view kCiReadings = "<ci1><ci2><ci3>";

// The Russian subject pronouns by the verb's codes (first scan).
struct RussianSubjectRow {
  CharSet VerbCodes;
  std::string_view Words;
};
constexpr std::string_view kRussianThirdPersons =
    "<on><ona><ono><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto><čto><čto-to><čto-nibud'><čto-libo>"
    "<koe-čto><nečto><ničto>"_w;
const std::array<RussianSubjectRow, 10>& RussianSubjectRows() {
  static const std::array<RussianSubjectRow, 10> rows{{
      {CodeList({2, 26}), "<â>"_w},
      {CodeList({3, 27}), "<ty>"},
      {CodeList({4, 28}), kRussianThirdPersons},
      {CodeList({5, 29}), "<my>"},
      {CodeList({6, 30}), "<vy><vy0>"},
      {CodeList({7, 31}), "<oni>"},
      {CodeList({16, 38}), "<â><ty><on><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto>"_w},
      {CodeList({17, 39, 77}), "<â><ty><ona>"_w},
      {CodeList({18, 40}), "<â><ty><ono><čto><čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto>"_w},
      {CodeList({20, 41}), "<my><vy><oni>"},
  }};
  return rows;
}
constexpr CharSet kRussianSingularPast = CodeList({16, 17, 18, 38, 39, 40, 77});
constexpr CharSet kRussianPluralPast = CodeList({20, 41});

// The plural letters of a case-code string.
std::string PluralLetters(std::string_view codes) {
  std::string plural;
  for (char c : codes)
    if (c >= 'A' && c <= 'G') plural += c;
  return plural;
}

bool HasLetterIn(std::string_view codes, std::string_view letters) {
  return codes.find_first_of(letters) != std::string_view::npos;
}

// The noun groups of the clause first..last that a subject search looks at,
// each by its first word, until the visit returns true.
template <class Visit>
void ForEachSubjectCandidate(const TWypowiedzeniePl& u, int first, int last, Visit visit) {
  for (int k = first; k <= last;) {
    if (!u.InNounGroup(k)) {
      ++k;
      continue;
    }
    const int end = u.GroupEnd(k, false);
    if (!u.GroupKindIn(k, kNotSubjectKinds) && visit(k)) return;
    k = end + 1;
  }
}

}  // namespace

// --- The verb government test ---

namespace {

// The word whose government decides for i's group: the verb form right
// before the group, else the clause's finite verb right after it; -1 when
// neither stands there.
int GoverningWord(const TWypowiedzeniePl& u, int i, int caseNumber, int clauseVerb) {
  const int before = u.GroupStart(i, true);
  if (u.WordCodeIn(before, TWypowiedzeniePl::VerbFormCodes) || u.WordCodeIn(before, u.ActiveParticipleCodes))
    return before;
  const int after = u.GroupEnd(i, true);
  if (after < 0 || after != clauseVerb) return -1;
  if (caseNumber == 2 && u.GroupSubkindIs(i, 1)) return -1;
  return after;
}

bool GovernsWithVerb(const TWypowiedzeniePl& u, int i, int caseNumber, int clauseVerb) {
  const int w = GoverningWord(u, i, caseNumber, clauseVerb);
  return w >= 0 && u.VerbGovernsCase(w, caseNumber);
}

}  // namespace

bool TWypowiedzeniePl::VerbGovernsGroupCase(int i, int caseNumber) const {
  if (!InNounGroup(i)) return false;
  return GovernsWithVerb(*this, i, caseNumber, FindVerbInClause(i));
}

// --- The subject search ---

void TWypowiedzeniePl::AgreeSubjectPerson(int v) {
  if (!IsValidWord(v)) return;
  if (SourceLanguage == kLangRussian)
    FindRussianSubject(v);
  else
    FindPolishSubject(v);
}

void TWypowiedzeniePl::FindPolishSubject(int v) {
  int first, last;
  ClauseBounds(v, first, last);
  if (first < 0) return;
  const TCustomWypGrupa& verbGroup = *GroupOf(v);
  const int P = verbGroup.PersonNumberCode;
  const int G = verbGroup.Gender;
  const int V = verbGroup.VerbCode;

  const auto eachCandidate = [&](auto visit) { ForEachSubjectCandidate(*this, first, last, visit); };
  const auto caseIn = [this](int k, std::string_view codes) { return GroupCaseIn(k, codes, false); };
  const auto headCaseWithGender = [this](int k, std::string_view codes, const CharSet& genders) {
    return GroupCaseAndGenderIn(NounGroupHead(k), codes, genders, true);
  };

  // 1. The groups that agree with the verb's person, number and gender.
  const auto agrees = [&](int k) {
    switch (P) {
      case 1: return WordIs(k, "ja", false, false);
      case 2: return WordIsOneOf(k, "<ty><Ty>", false, false);
      case 4: return WordIs(k, "my", false, false);
      case 5: return WordIsOneOf(k, "<wy><Wy>", false, false);
      case 3:
        switch (G) {
          case 0: return WordIsOneOf(k, kMasculinePronouns, false, false) || headCaseWithGender(k, "1", Genders(0, 2));
          case 3: return WordIs(k, "ona", false, false) || headCaseWithGender(k, "1", Genders(3, 3));
          case 4:
            return WordIs(k, "ono", false, false) || headCaseWithGender(k, "1", Genders(4, 4)) ||
                   (caseIn(k, "1") && GroupHasFlag(k, 9)) || (caseIn(k, "A") && GroupHasFlag(k, 8));
          default:
            return WordIsOneOf(k, kThirdPersonPronouns, false, false) || caseIn(k, "1") ||
                   (caseIn(k, "A") && GroupHasFlag(k, 8));
        }
      case 6:
        switch (G) {
          case 0: return WordIs(k, "oni", false, false) || headCaseWithGender(k, "A", Genders(0, 0));
          case 1: return WordIs(k, "one", false, false) || headCaseWithGender(k, "A", Genders(1, 4));
          default: return WordIsOneOf(k, "<oni><one>", false, false) || caseIn(k, "A");
        }
      default: return false;
    }
  };
  bool found = false;
  eachCandidate([&](int k) {
    if (!agrees(k)) return false;
    GroupOf(k)->SetKind(6);
    found = true;
    return P != 3 && P != 6;
  });

  // 2. A nominative without a gender yet, for the past and conditional forms.
  if (!found && (P == 3 || P == 6) && (V == 2 || V == 4)) {
    const std::string_view letter = P == 3 ? "1" : "A";
    CharSet genders;
    if (P == 3 && G >= 0 && G <= 2) genders = Genders(0, 2);
    if (P == 3 && (G == 3 || G == 4)) genders = Genders(G, G);
    if (P == 6 && G == 0) genders = Genders(0, 0);
    if (P == 6 && G >= 1 && G <= 4) genders = Genders(1, 4);
    const auto genderFits = [&](int k) {
      if (genders.Empty()) return false;
      TRodzajCasus record;
      record.Assign(Word(NounGroupHead(k))->GenderCases);
      return record.IntersectForGenders(genders, letter);
    };
    eachCandidate([&](int k) {
      if (!GroupCaseWithoutGender(k, letter) || (IsListEnd(k) && !genderFits(k))) return false;
      GroupOf(k)->SetKind(6);
      found = true;
      return true;
    });
  }

  // 3. A third-person plural verb takes a nominative that does not agree in number.
  if (!found && P == 6) {
    eachCandidate([&](int k) {
      bool fits = false;
      if (V == 1 || V == 3) fits = caseIn(k, "1");
      if ((V == 2 || V == 4) && G == 0) fits = headCaseWithGender(k, "1", Genders(0, 0));
      if ((V == 2 || V == 4) && G == 1) fits = headCaseWithGender(k, "1", Genders(1, 4));
      if (!fits) return false;
      GroupOf(k)->SetKind(35);
      found = true;
      return true;
    });
  }

  // 4. An apposition right before the verb stands for the missing subject.
  if ((P == 3 || P == 6) && !HasSubjectInClause(v, true, true, true, true, true)) {
    const int before = GroupStart(v, true);
    if (before >= first && InNounGroup(before) && GroupKindIs(before, 19)) GroupOf(before)->SetKind(34);
  }
}

void TWypowiedzeniePl::FindRussianSubject(int v) {
  int first, last;
  ClauseBounds(v, first, last);
  if (first < 0) return;
  TWypSlowoPl& verb = *Word(v);
  const int code = verb.GrammarCode;
  const auto setPerson = [this, v](int person) {
    Word(v)->PersonNumberCode = person;
    if (GroupIndexOf(v) >= 0) GroupOf(v)->PersonNumberCode = person;
  };
  const auto eachCandidate = [&](auto visit) { ForEachSubjectCandidate(*this, first, last, visit); };
  const auto caseIn = [this](int k, std::string_view codes) { return GroupCaseIn(k, codes, false); };

  // 1. The subject pronouns of the verb's form.
  bool found = false;
  for (const RussianSubjectRow& row : RussianSubjectRows()) {
    if (!HasCode(row.VerbCodes, code)) continue;
    const bool neuterPast = HasCode(CodeList({18, 40}), code);
    eachCandidate([&](int k) {
      const bool matches = WordIsOneOf(k, row.Words, false, false) ||
                           (neuterPast && IsOneWordNounGroup(k) && WordIsOneOf(k, "<to><ěto><vsë>"_w, false, false));
      if (!matches) return false;
      GroupOf(k)->SetKind(6);
      found = true;
      if (HasCode(kRussianSingularPast, code)) {
        if (WordIs(k, "â"_w, false, false)) setPerson(1);
        if (WordIs(k, "ty", false, false)) setPerson(2);
      } else if (HasCode(kRussianPluralPast, code)) {
        if (WordIs(k, "my", false, false)) setPerson(4);
        if (WordIsOneOf(k, "<vy><vy0>", false, false)) setPerson(5);
      }
      return false;
    });
    break;
  }

  // 2. A noun group whose case and gender fit the verb's form.
  if (!found && HasCode(CodeList({4, 7, 16, 17, 18, 20, 28, 31, 38, 39, 40, 41, 77}), code)) {
    const auto fits = [&](int k) {
      const int h = NounGroupHead(k);
      if (HasCode(CodeList({4, 28}), code)) return caseIn(k, "1");
      if (HasCode(CodeList({7, 20, 31, 41}), code)) return caseIn(k, "A");
      if (HasCode(CodeList({16, 38}), code)) return GroupCaseAndGenderIn(h, "1", Genders(0, 1), true);
      if (HasCode(CodeList({17, 39, 77}), code)) return GroupCaseAndGenderIn(h, "1", Genders(2, 3), true);
      return GroupCaseAndGenderIn(h, "1", Genders(4, 4), true);
    };
    eachCandidate([&](int k) {
      if (!fits(k)) return false;
      TCustomWypGrupa& group = *GroupOf(k);
      group.SetKind(6);
      found = true;
      if (HasCode(kRussianSingularPast, code)) setPerson(3);
      if (HasCode(kRussianPluralPast, code)) {
        setPerson(6);
        if (WordIs(group.Last, "vse", false, false)) {
          group.CaseNumberCodes = PluralLetters(group.CaseNumberCodes);
          group.Number = 2;
          group.Gender = 0;
        }
      }
      return true;
    });
  }

  // 3. A plural verb takes a nominative singular, unless the group may be a
  // genitive or accusative with another nominative on its side of the verb.
  if (!found && HasCode(CodeList({7, 20, 31, 41}), code)) {
    // The nominative or accusative groups on each side of the verb.
    int before = 0, after = 0;
    eachCandidate([&](int k) {
      if (caseIn(k, "1A")) ++(k < v ? before : after);
      return false;
    });
    eachCandidate([&](int k) {
      if (!caseIn(k, "1")) return false;
      // The group itself is one of its side's.
      if (caseIn(k, "24") && (k < v ? before : after) < 2) return false;
      GroupOf(k)->SetKind(35);
      found = true;
      return true;
    });
  }

  const bool hasSubject = HasSubjectInClause(v, true, true, true, true, true);
  // 4. An apposition right before the verb stands for the missing subject.
  if (!hasSubject && HasCode(CodeList({4, 7, 16, 17, 18, 24, 25, 28, 31, 38, 39, 40, 45, 46, 77, 78}), code)) {
    const int before = GroupStart(v, true);
    if (before >= first && InNounGroup(before) && GroupKindIs(before, 19)) GroupOf(before)->SetKind(34);
  }
  // 5. "est'" with a plural group: the group is the subject, the verb plural.
  if (!HasSubjectInClause(v, true, true, true, true, true) && WordIs(v, "est'", false, false)) {
    for (int k = first; k <= last; ++k) {
      if (!caseIn(k, "A") || WordIsOneOf(k, "<my><vy>", false, false)) continue;
      GroupOf(k)->SetKind(35);
      if (GroupIndexOf(v) >= 0) GroupOf(v)->TargetPersonNumberCode = 6;
      break;
    }
  }
}

// --- Adjectival agreement ---

void TWypowiedzeniePl::AgreeAdjectivalGroups(int i) {
  int first, last;
  ClauseBounds(i, first, last);
  if (first < 0) return;
  const bool russian = SourceLanguage == kLangRussian;
  for (int k = first; k <= last;) {
    if (!InNounGroup(k)) {
      ++k;
      continue;
    }
    TCustomWypGrupa& group = *GroupOf(k);
    const int start = group.First;
    const int b = group.Last;
    bool changed = false;
    const bool adjectival = WordCodeIn(b, AdjectiveCodes) || WordCodeIn(b, ParticipleCodes);
    // The codes and gender of b's gender/case record over the five genders.
    const auto takeRecord = [&] {
      const TRodzajCasus& record = Word(b)->GenderCases;
      group.CaseNumberCodes = record.GetCases(TRodzajCasus::kGenderSlots);
      group.Gender = record.FirstGenderWithCase(group.CaseNumberCodes);
      changed = true;
    };
    const auto hasSingular = [&](std::string_view singular) { return HasLetterIn(group.CaseNumberCodes, singular); };
    if (russian) {
      if (IsListEnd(b) && adjectival) {
        if (!(group.IsSubjectGroup() && WordIs(b, "vse", false, false))) {
          takeRecord();
          if (!hasSingular("123456")) group.Number = 2;
        } else {
          // The codes stay, so no narrowing follows (it would make the group plural again).
          group.Number = 1;
          group.Gender = 4;
        }
        if (WordCodeIn(b, CodeList({53, 70, 101, 121, 134}))) group.Gender = 1;
      }
    } else if ((adjectival || WordIsOneOf(b, kAdjectivalPronouns, false, false)) &&
               (IsListEnd(b) || LemmaIsOneOf(b, KtoryFormList())) && !WordIsOneOf(b, kCiReadings, false, false)) {
      takeRecord();
      if (group.CaseNumberCodes == "147" && group.Kind == 11 && group.TargetCase == 0) group.Gender = 1;
      if (!hasSingular("1234567")) group.Number = 2;
      if (TargetLanguage == kLangRussian && !group.IsPrepositionalGroup() &&
          (group.CaseNumberCodes == "24" || group.CaseNumberCodes == "BDF"))
        group.TargetCase = 2;
    }
    const int next = b + 1;
    if (changed) {
      NarrowGroupCase(start);
      if (IsNounGroupStart(next)) NarrowGroupCase(next);
    }
    k = std::max(next, GroupEnd(k, false) + 1);
  }
}

// --- The roles ---

void TWypowiedzeniePl::AssignGroupRoles() {
  const int n = WordCount();
  for (int first = 0; first < n;) {
    const int last = ClauseEnd(first);
    // 1. The subject.
    const int v = FindVerbInClause(first);
    if (v >= 0 && !WordCodeIn(v, kNoSubjectVerbCodes)) {
      AgreeSubjectPerson(v);
      if (!HasSubjectInClause(first, true, true, true, true, true)) {
        AgreeAdjectivalGroups(first);
        AgreeSubjectPerson(v);
      }
    }
    const bool passiveAuxiliary = LemmaIsOneOf(v, kPassiveAuxiliaries);
    const bool negatedVerb =
        v >= 0 && (WordIsOneOf(v - 1, NieWordList(), false, false) || WordIsOneOf(v + 1, NieWordList(), false, false));
    const auto governs = [&](int i, int caseNumber) { return GovernsWithVerb(*this, i, caseNumber, v); };

    // 2. The role of every noun group by its case codes.
    for (int k = first; k <= last;) {
      if (!InNounGroup(k)) {
        ++k;
        continue;
      }
      TCustomWypGrupa& group = *GroupOf(k);
      const int i = group.First;
      std::string& C = group.CaseNumberCodes;
      const auto holds = [&C](std::string_view letters) { return HasLetterIn(C, letters); };
      if (group.Kind == 6 && !passiveAuxiliary) {
        const bool nominativeOrAccusative =
            (holds("1") && holds("4")) || (holds("A") && holds("D"));
        if (!nominativeOrAccusative) {
          std::string kept;
          for (char c : C)
            if (c == '1' || c == 'A') kept += c;
          if (!kept.empty()) C = kept;
          if (WordCodeIs(i, 0)) group.SetKind(31);
        } else {
          group.SetKind(WordCodeIs(i, 0) ? 34 : 15);
          if (C == "ADX") C = "A";
        }
      } else if (group.IsPrepositionalGroup()) {
        group.SetKind(4);
      } else if (group.Kind == 0) {
        const auto object = [&](int kind, std::string_view codes, bool governed) {
          group.SetKind(kind);
          if (!codes.empty()) {
            C = std::string(codes);
            group.Number = 1;
          }
          if (governed) group.IncludeFlag(13);
        };
        if (v < 0 && !C.empty() && (C.front() == '1' || C.front() == 'A')) {
          group.SetKind(3);
        } else if (group.HasFlag(12)) {
          const int previous = FindGroup(i, GroupClassBit(group_class::Noun), 0, true, true, true);
          if (previous >= 0) {
            const int kind = GroupOf(previous)->Kind;
            if (kind == 4 || kind == 5) group.SetKind(5);
            else if (kind == 11 || kind == 12 || kind == 47 || kind == 48 || kind == 49) group.SetKind(12);
            else if (kind == 16 || kind == 53) group.SetKind(53);
            else if (kind == 20 || kind == 21) group.SetKind(21);
          }
        } else if (holds("4D")) {
          if (!(WordIs(i, "się"_w, false, false) && Word(i)->OutputFlag == 0)) {
            if (C != "ADX")
              group.SetKind(11);
            else if (negatedVerb)
              object(20, "2", false);
            else if (governs(i, 2))
              object(47, "2", true);
            else {
              group.SetKind(11);
              C = "D";
            }
          }
        } else if (holds("2B")) {
          if (governs(i, 2))
            object(47, "", true);
          else
            group.SetKind(20);
        } else if (holds("3C")) {
          if (governs(i, 3))
            object(48, "", true);
          else if (WordIs(NounGroupHead(i), "tym", false, false)) {
            if (governs(i, 5)) object(49, "", true);
          } else {
            group.SetKind(16);
          }
        } else if (holds("5E") && governs(i, 5)) {
          object(49, "", true);
        }
      }
      k = std::max(k + 1, GroupEnd(k, false) + 1);
    }
    first = last + 1;
  }
}

void TWypowiedzeniePl::SettleSubjectAndObject() {
  const int n = WordCount();
  for (int first = 0; first < n;) {
    const int last = ClauseEnd(first);
    // The noun groups of the clause by their first words, in order.
    std::vector<int> groups;
    for (int k = first; k <= last;) {
      if (!InNounGroup(k)) {
        ++k;
        continue;
      }
      groups.push_back(GroupStart(k, false));
      k = std::max(k + 1, GroupEnd(k, false) + 1);
    }
    const auto kindOf = [this](int g) { return static_cast<int>(GroupOf(g)->Kind); };

    // 1. The undecided groups right after and right before a subject are objects.
    for (std::size_t s = 0; s < groups.size(); ++s) {
      if (kindOf(groups[s]) != 6) continue;
      for (std::size_t a = s + 1; a < groups.size(); ++a) {
        if (GroupOf(groups[a])->IsPrepositionalGroup()) continue;
        if (kindOf(groups[a]) == 15) GroupOf(groups[a])->SetKind(11);
        break;
      }
      for (std::size_t b = s; b-- > 0;) {
        if (GroupOf(groups[b])->IsPrepositionalGroup()) continue;
        if (kindOf(groups[b]) == 15) GroupOf(groups[b])->SetKind(11);
        break;
      }
    }

    // 2. By the place of the verb.
    int S = -1, D = -1, U = -1, A = -1, B = -1;
    for (int g : groups) {
      const int kind = kindOf(g);
      if (kind == 6 && S < 0) S = g;
      if (kind == 11 && D < 0) D = g;
      if (kind == 34 && U < 0) U = g;
      if (kind == 15) {
        if (A < 0)
          A = g;
        else if (B < 0)
          B = g;
      }
    }
    const int e = FindVerbInClause(first);
    const auto between = [](int x, int a, int b) { return x >= 0 && ((a < x && x < b) || (b < x && x < a)); };
    if (S >= 0 && A >= 0 && between(e, S, A)) GroupOf(A)->SetKind(11);
    if (S >= 0 && U >= 0 && e >= 0 && e < S && U < e) GroupOf(U)->SetKind(38);
    if (S < 0 && A >= 0 && B >= 0) {
      const bool swap = IsPredicativeNominal(A) && !IsPredicativeNominal(B);
      GroupOf(A)->SetKind(swap ? 11 : 6);
      GroupOf(B)->SetKind(swap ? 6 : 11);
    } else if (S < 0 && A >= 0) {
      const int pn = GroupOf(e)->PersonNumberCode;
      const bool thirdPerson = e >= 0 && (pn == 0 || pn == 3 || pn == 6);
      if (thirdPerson && e < A && IsTransitive(e)) {
        if (FindBareNounGroupStart(A - 1, true) < 0) Word(A)->AddRuleTrace("[CZAST_SD]");
      } else if (!(thirdPerson && e < A && IsPredicativeNominal(A))) {
        GroupOf(A)->SetKind(6);
      }
    }
    if (S < 0 && U >= 0 && D >= 0 && U < e && e < D) GroupOf(U)->SetKind(31);
    first = last + 1;
  }
}

}  // namespace vrk
