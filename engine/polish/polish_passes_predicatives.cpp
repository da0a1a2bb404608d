// Passive participles, predicatives and noun-case senses: "być", "zostać"
// and "zostawać" with a participle make the passive; undecided groups of an
// intransitive verb are subjects; nouns and adjectives after a copula are
// predicatives; a clause-initial noun reads as a nominative; a noun takes the
// meaning its group's cases allow; object and attribute groups get their
// sub-kinds.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

// Head codes that always make a predicative noun.
constexpr CharSet kPredicativeHeadCodes = CodesOf({{94, 94}, {97, 97}, {224, 226}, {247, 247}});

constexpr std::string_view kPolishCopulas =
    "<być><bywać><nazywać><nazwać><zostać><zostawać><pozostać><pozostawać><wydawać><okazać><okazywać><stawać>"
    "<stać><stać1>"_w;
// Modals before an infinitive "być".
constexpr std::string_view kModalsBeforeByc = "<musieć><powinien><móc><potrafić><może1><mieć>"_w;
constexpr std::string_view kRussianCopulas = "<byt'><âvlât'sâ><stat'><zvat'>"_w;

}  // namespace

bool TWypowiedzeniePl::IsPredicativeNominal(int i) const {
  if (!IsValidWord(i) || InPrepositionalGroup(i)) return false;
  const int h = NounGroupHead(i);
  const std::string& cases = GroupOf(i)->CaseNumberCodes;
  const bool adjectivePhrase =
      IsListEnd(i) && (WordCodeIn(h, AdjectiveCodes) || WordCodeIn(h, ParticipleCodes)) && InNounGroup(i) &&
      ((!cases.empty() && (cases.front() == '1' || cases.front() == 'A')) ||
       cases.find_first_of("5E") != std::string::npos);
  if (!WordCodeIn(h, kPredicativeHeadCodes) && !adjectivePhrase) return false;

  const int v = FindCodeEitherSide(i, VerbFormCodes, false, true);
  const bool finite = WordCodeIn(v, FiniteVerbCodes);
  if (SourceLanguage == kLangRussian) return finite && LemmaIsOneOf(v, kRussianCopulas);
  bool result = finite && LemmaIsOneOf(v, kPolishCopulas);
  if (!result && LemmaIs(v, "być"_w)) {
    const int modal = FindCodeEitherSide(v, VerbFormCodes, false, true);
    result = WordCodeIn(modal, FiniteVerbCodes) && LemmaIsOneOf(modal, kModalsBeforeByc);
  }
  if (!result && WordCodeIs(v, 1) && LemmaIsOneOf(v, kPolishCopulas))
    result = WordCodeIn(v - 1, FiniteVerbCodes) && LemmaIs(v - 1, "móc"_w);
  if (result && LemmaIs(v, "zostać"_w) && GroupKindIs(v, 2)) result = false;
  return result;
}

// --- Passive participles ---

namespace {

// The participle codes a form of "być", "zostać" or "zostawać" takes, by
// its own code; empty for a code that takes none.
CharSet ParticiplesAfterAuxiliary(int code) {
  struct Row {
    CharSet Auxiliary;
    CharSet Participles;
  };
  static constexpr Row kRows[] = {
      {CodesOf({{11, 11}, {14, 14}, {16, 16}, {32, 32}, {35, 35}, {38, 38}}), CodesOf({{64, 64}})},
      {CodesOf({{12, 12}, {15, 15}, {17, 17}, {33, 33}, {36, 36}, {39, 39}, {77, 77}}), CodesOf({{66, 66}})},
      {CodesOf({{18, 18}, {40, 40}}), CodesOf({{67, 67}})},
      {CodesOf({{2, 3}, {26, 27}}), CodesOf({{64, 64}, {66, 66}})},
      {CodesOf({{4, 4}, {28, 28}, {47, 47}}), CodesOf({{64, 64}, {66, 67}})},
      {CodesOf({{20, 20}, {22, 22}, {24, 24}, {41, 41}, {43, 43}, {45, 45}}), CodesOf({{65, 65}})},
      {CodesOf({{21, 21}, {23, 23}, {25, 25}, {42, 42}, {44, 44}, {46, 46}, {78, 78}}), CodesOf({{67, 67}})},
      {CodesOf({{5, 7}, {29, 31}, {48, 48}}), CodesOf({{65, 65}, {67, 67}})},
      {CodesOf({{1, 1}}), CodesOf({{64, 67}})},
  };
  for (const Row& row : kRows)
    if (HasCode(row.Auxiliary, code)) return row.Participles;
  return {};
}

constexpr std::string_view kPassiveAuxiliaries = "<być><zostać><zostawać>"_w;
constexpr std::string_view kCoordinators = "<i><oraz><lub><albo><,>";

}  // namespace

int TWypowiedzeniePl::ParticipleMeaning(int j, const CharSet& codes) const {
  if (!IsValidWord(j)) return -1;
  const TWypSlowoPl& w = *Word(j);
  if (HasCode(codes, w.GrammarCode)) return 0;
  if (!WordCodeIn(j, AdjectiveCodes) || w.Meanings.Count() < 2) return -1;
  const int mark = w.Meanings.GetItem(0).PriorityMark;
  for (int k = 1; k < w.Meanings.Count(); ++k) {
    const TZnaczenie& m = w.Meanings.GetItem(k);
    if (HasCode(codes, m.GrammarCode) && m.PriorityMark == mark) return k;
  }
  return -1;
}

bool TWypowiedzeniePl::ParticipleFits(int j, const CharSet& codes) const { return ParticipleMeaning(j, codes) >= 0; }

bool TWypowiedzeniePl::AdoptParticiple(int j, const CharSet& codes) {
  const int k = ParticipleMeaning(j, codes);
  if (k > 0) Word(j)->ChooseMeaning(k, false);
  return k >= 0;
}

void TWypowiedzeniePl::JoinPassiveParticiples() {
  if (SourceLanguage != kLangPolish) return;
  // The clause of the word at hand, and its subject once asked for.
  int first = -1, last = -1, subject = -1;
  bool subjectKnown = false;
  for (int i = 0; i < WordCount(); ++i) {
    if (!LemmaIsOneOf(i, kPassiveAuxiliaries)) continue;
    CharSet codes = ParticiplesAfterAuxiliary(Word(i)->GrammarCode);
    if (codes.Empty()) continue;
    if (i > last) {
      ClauseBounds(i, first, last);
      subjectKnown = false;
    }
    const int pn = Word(i)->PersonNumberCode;
    if (pn == 3 || pn == 6) {
      if (!subjectKnown) subject = FindSubjectInClause(i, true, true, true, true, true);
      subjectKnown = true;
      if (subject >= 0 && GroupHasFlag(subject, 8)) IncludeCode(codes, 73);
    }
    // 1. The participle: right before the auxiliary, two before over "nie",
    // or the first fitting one-word noun group after it (before the next
    // auxiliary, which looks for its own; so each word is looked at once).
    int p = -1;
    if (i - 1 >= first && ParticipleFits(i - 1, codes))
      p = i - 1;
    else if (i - 2 >= first && ParticipleFits(i - 2, codes) && WordIsOneOf(i - 1, NieWordList(), false, false))
      p = i - 2;
    else
      for (int k = i + 1; k <= last && p < 0 && !LemmaIsOneOf(k, kPassiveAuxiliaries); ++k)
        if (IsOneWordNounGroup(k) && ParticipleFits(k, codes)) p = k;
    if (p < 0) continue;

    int aux = i;
    // 2. Joined to the auxiliary, unless it is coordinated with what precedes it.
    if (!WordIsOneOf(p - 1, kCoordinators, false, false)) {
      AdoptParticiple(p, codes);
      if (InNounGroup(p)) {
        TCustomWypGrupa& group = *GroupOf(p);
        if (group.First == group.Last)
          GetWords()->DeleteGroup(GroupIndexOf(p));
        else if (group.Last == p)
          group.SetLast(p - 1);
      }
      if (TargetLanguage != kLangRussian && p != aux + 1) {
        GetWords()->MoveWord(p, aux + 1);
        subjectKnown = false;
        if (p < aux) --aux;
        p = aux + 1;
      }
      if (p == aux + 1) {
        if (!IsInGroup(p) && IsInGroup(aux)) GroupOf(aux)->SetLast(p);
        if (WordIs(p + 1, "i", false, false) && IsOneWordNounGroup(p + 2) && ParticipleFits(p + 2, codes)) {
          AdoptParticiple(p + 2, codes);
          TCustomWypGrupa& second = *GroupOf(p + 2);
          second.GroupClass = group_class::Verb;
          second.SetKind(2);
        }
      }
      if (IsInGroup(aux)) GroupOf(aux)->SetKind(2);
      TWypSlowoPl& auxiliary = *Word(aux);
      TWypSlowoPl& participle = *Word(p);
      auxiliary.VoiceCode = 1;
      if (TargetLanguage != kLangRussian) {
        auxiliary.OutputFlag = 0;
        if (auxiliary.HasFeature(70)) participle.IncludeFeature(70);
      }
      if (LemmaIs(aux, "być"_w))
        participle.VoiceCode = HasVerbSenseCode9(p) ? 3 : 2;
      else
        participle.VoiceCode = 4;
      participle.IncludeFeature(206);
    }
    // 3. The target's marks.
    if (TargetLanguage == kLangEnglish) {
      Word(p)->IncludeFeature(200);
      Word(aux)->IncludeFeature(87);
    } else if (TargetLanguage == kLangRussian) {
      Word(p)->IncludeFeature(210);
    }
    i = std::max(i, aux);
  }
}

// --- Subject kinds, predicatives, the nominative of subjects ---

void TWypowiedzeniePl::AssignSubjectKinds() {
  const int n = WordCount();
  for (int first = 0; first < n;) {
    const int last = ClauseEnd(first);
    const int v = FindVerbInClause(first);
    if (v >= 0) {
      // 1. An intransitive verb has no object.
      if (!IsTransitive(v)) {
        const bool byc = LemmaIs(v, "być"_w);
        for (int k = first; k <= last;) {
          if (!InNounGroup(k)) {
            ++k;
            continue;
          }
          TCustomWypGrupa& group = *GroupOf(k);
          if ((group.Kind == 15 || group.Kind == 34) && !IsPredicativeNominal(k))
            group.SetKind(group.Kind == 34 ? 31 : 6);
          else if (group.Kind == 11 && byc)
            group.SetKind(3);
          k = std::max(k + 1, static_cast<int>(group.Last) + 1);
        }
      }
      // 2. German: an intransitive verb without any object loses its transitive mark.
      if (TargetLanguage == kLangGerman && IsIntransitive(v)) {
        bool object = false;
        for (int k = first; k <= last && !object; ++k)
          object = InNounGroup(k) && GroupKindIn(k, Kinds({11, 15, 16, 20, 34, 39}));
        if (!object) Word(v)->ExcludeFeature(52);
      }
    }
    first = last + 1;
  }
}

void TWypowiedzeniePl::MarkPredicatives() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsPredicativeNominal(i)) continue;
    // 1. The predicative mark.
    Word(i)->IncludeFeature(75);
    if (!InNounGroup(i)) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    // 2. An adjective phrase read as the subject is none when the verb comes
    // first or another subject of the clause is no predicative.
    if (IsListEnd(i) && group.Kind == 6) {
      int first, last;
      ClauseBounds(i, first, last);
      const int v = FindVerbInClause(i);
      bool otherSubject = false;
      for (int k = first; k <= last && !otherSubject; ++k)
        otherSubject = InNounGroup(k) && !InSameGroup(k, i) && GroupKindIs(k, 6) && IsGroupStart(k) &&
                       !IsPredicativeNominal(k);
      if (v < 0 || v < i || otherSubject) group.SetKind(0);
    }
    // 3. Predicative nouns and adjectives.
    const bool adjectival = WordCodeIn(i, AdjectiveCodes) || WordCodeIn(i, ParticipleCodes);
    if (!(group.Kind == 0 || group.Kind == 11 || group.Kind == 15 || (group.Kind == 16 && adjectival))) continue;
    if (WordCodeIn(NounGroupHead(i), kPredicativeHeadCodes)) {
      group.SetKind(24);
    } else if (adjectival) {
      group.SetKind(17);
      const int subject = FindSubjectInClause(i, true, true, true, true, true);
      if (subject >= 0) {
        const TRodzajCasus& subjectCases = Word(NounGroupHead(subject))->GenderCases;
        const TRodzajCasus& own = Word(i)->GenderCases;
        for (int slot = 0; slot < TRodzajCasus::kSlots; ++slot) {
          const auto s = static_cast<std::uint8_t>(slot);
          if (subjectCases.GetCases(s).empty() || !HaveCommonChar(own.GetCases(s), "15AE")) continue;
          group.CaseNumberCodes = CommonChars(own.GetCases(s), "1A5E");
          group.IncludeFlag(35);
          group.IncludeFlag(36);
          break;
        }
      }
    }
  }
  // 4. The copula passes between Polish and Russian.
  if (SourceLanguage == kLangPolish && TargetLanguage == kLangRussian)
    RenderRussianModalAndCopula();
  else if (SourceLanguage == kLangRussian && TargetLanguage == kLangPolish)
    InsertPolishCopula();
}

void TWypowiedzeniePl::NarrowSubjectCase() {
  const auto nominal = [](const TZnaczenie& m) { return m.GrammarCode >= 181 && m.GrammarCode <= 250; };
  for (int i = 0; i < WordCount(); ++i) {
    const TWypSlowoPl& w = *Word(i);
    if (w.Meanings.Count() < 2 || !WordCodeIn(i, CodesOf({{181, 250}})) || !InNounGroup(i) || NounGroupHead(i) != i ||
        !GroupCaseIn(i, "1A", false))
      continue;
    bool laterNoun = false;
    for (int k = 1; k < w.Meanings.Count() && !laterNoun; ++k) laterNoun = nominal(w.Meanings.GetItem(k));
    if (!laterNoun || !IsClauseStart(i, ClassBit(word_class::Conjunction))) continue;
    bool narrow = FindVerbInClause(i) < 0;
    if (!narrow && IsSubjectCandidate(i, true, true, true, true, true)) {
      int first, last;
      ClauseBounds(i, first, last);
      bool other = false;
      for (int k = first; k <= last && !other; ++k)
        other = InNounGroup(k) && !InSameGroup(k, i) && GroupKindIn(k, Kinds({6, 15}));
      narrow = !other;
    }
    if (narrow) GroupOf(i)->CaseNumberCodes = CommonChars(GroupOf(i)->CaseNumberCodes, "1A");
  }
}

// --- Noun senses by case ---

void TWypowiedzeniePl::ChooseNounMeaningByCase(int i) {
  if (!IsValidWord(i)) return;
  TWypSlowoPl& w = *Word(i);
  TZnaczenia& meanings = w.Meanings;
  if (meanings.Count() == 0) return;
  const auto nominal = [](const TZnaczenie& m) {
    return (m.GrammarCode >= 91 && m.GrammarCode <= 99) || (m.GrammarCode >= 181 && m.GrammarCode <= 250);
  };
  // 1. The wanted cases.
  TRodzajCasus wanted;
  if (GroupHasFlag(i, 8)) {
    wanted.SetCases(TRodzajCasus::kAllSlots, "B");
  } else if (InNounGroup(i)) {
    wanted.Assign(GroupOf(i)->GenderCases);
    wanted.IntersectCases(TRodzajCasus::kAllSlots, GroupOf(i)->CaseNumberCodes);
  }
  const auto fits = [&wanted](const TZnaczenie& m) { return !m.GenderCases.CommonCases(wanted).empty(); };
  // 2. The first meaning that can have them.
  int k = -1;
  for (int m = 0; m < meanings.Count() && k < 0; ++m)
    if (fits(meanings.GetItem(m))) k = m;
  // 3. Its mark and its adoption.
  if (k == 0) {
    const int mark = meanings.GetItem(0).PriorityMark;
    for (int m = 1; m < meanings.Count(); ++m) {
      TZnaczenie& other = meanings.GetItem(m);
      if (nominal(other) && !fits(other) && other.PriorityMark == mark) other.PriorityMark = kNormalPriority;
    }
  } else if (k > 0) {
    TZnaczenie& first = meanings.GetItem(0);
    TZnaczenie& chosen = meanings.GetItem(k);
    const int mark = chosen.PriorityMark;
    if (nominal(first) && first.PriorityMark == mark) {
      first.PriorityMark = kNormalPriority;
      for (int m = 1; m < meanings.Count(); ++m) {
        TZnaczenie& other = meanings.GetItem(m);
        if (m != k && nominal(other) && !fits(other) && other.PriorityMark == mark)
          other.PriorityMark = kNormalPriority;
      }
    } else if (mark < first.PriorityMark) {
      if (GroupHasFlag(i, 44) && first.PriorityMark < 'd') {
        first.PriorityMark = 'd';
        chosen.PriorityMark = 'd';
      } else {
        chosen.PriorityMark = first.PriorityMark;
      }
    }
    w.ChooseMeaning(k, false);
  }
  // 4. Gender and the singular mark from the first meaning.
  const TZnaczenie& first = meanings.GetItem(0);
  w.Gender = first.Form.Gender;
  if ((first.EngineByte & (1U << 5)) != 0) {
    w.IncludeFeature(feature::SingularWanted);
    w.Number = 2;
  } else {
    w.ExcludeFeature(feature::SingularWanted);
  }
  if (w.HasFeature(feature::GroupHead) && w.Gender >= 0 && InNounGroup(i)) GroupOf(i)->Gender = w.Gender;
}

void TWypowiedzeniePl::ChooseNounMeaningsByCase() {
  for (int i = 0; i < WordCount(); ++i) {
    const TWypSlowoPl& w = *Word(i);
    if (!w.HasFeature(feature::GroupHead) || !WordCodeIn(i, NominalCodes) || w.Meanings.Count() < 2 ||
        w.Meanings.GetItem(0).IsFromUserDictionary())
      continue;
    ChooseNounMeaningByCase(i);
  }
}

void TWypowiedzeniePl::SetGroupSubkinds() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsNounGroupStart(i)) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    const int before = i - 1;
    if (group.HasFlag(12))
      group.SubKind = 5;
    else if (group.Kind == 11 && WordCodeIs(before, 51))
      group.SubKind = 3;
    else if (group.Kind == 11 && WordCodeIn(before, ActiveParticipleCodes))
      group.SubKind = 2;
    else if (group.Kind == 11 && WordCodeIs(before, 1))
      group.SubKind = 4;
    else if (group.Kind == 20 && WordCodeIn(before, NominalCodes))
      group.SubKind = 1;
  }
}

}  // namespace vrk
