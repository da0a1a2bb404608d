// The valency-pattern matcher: the span of words a relation gives for a head
// word, the relation's test of a candidate there, whether a word fits one
// pattern element, and the match of a whole pattern, which forces the
// entry's equivalents on the head.
#include "engine/sentence/valency_patterns.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/dictionaries/collocations.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

namespace {

// Feature bits only the patterns read.
constexpr int kDateOrdinal = 162;  // "datexth$"
// The codes of possessive forms ("Sax", "sb's").
constexpr CharSet kPossessiveCodes{65, 66, 104, 105};
// The -ing role of a gerund.
constexpr int kGerund = 2;

}  // namespace

// Gives the words in which FindPatternElement looks for the first element, both ends included.
// Where a relation finds nothing, the ends stay -1; the caller's loop then tries position -1 once
// and CandidateFits rejects it. Relations such as 23 and 24 also set positions without checking
// them and depend on the same rejection.
void TCustomWypowiedzenie::RelatedSpan(int i, int relation, int& first, int& last) const {
  first = last = -1;
  if (!IsValidWord(i)) return;

  auto clauseEnd = [this, i](bool cutAtVerb) {
    int from, to;
    ClauseSpan(i, from, to, true, cutAtVerb);
    return to;
  };
  auto single = [&first, &last](int k) { first = last = k; };
  const bool subjectGroup = IsInGroup(i) && GroupOf(i)->IsSubjectGroup();

  switch (relation) {
    case 0:
      first = 0;
      last = WordCount() - 1;
      break;
    case 1: {
      const int start = FindGroupStart(i, true);
      if (start >= 0) single(NounGroupHead(start));
      break;
    }
    case 2:
    case 16: {
      const int end = clauseEnd(true);
      int w = i + 1;
      while (w < end && !(Word(w)->IngRole == kGerund || Word(w)->InfinitiveMark == 1)) ++w;
      // The span includes the gerund or infinitive mark that stopped the walk. With i at 3, the
      // cut clause end at 9 and a gerund at 6, it is 4 to 6; with neither in the way it is 4 to 9.
      first = i + 1;
      last = w;
      break;
    }
    case 3:
      single(NounGroupHead(i));
      break;
    case 4:
      first = i + 1;
      last = clauseEnd(true);
      break;
    case 5: {
      int from, to;
      ClauseSpan(i, from, to, true, false);
      // After a subject head, else before the head: the nearest predicative.
      const int step = subjectGroup ? 1 : -1;
      const int end = subjectGroup ? to : from;
      for (int k = i + step; subjectGroup ? k <= end : k >= end; k += step)
        if (IsPredicative(k)) {
          single(k);
          break;
        }
      break;
    }
    case 6:
    case 10:
      // Starts at the head's group, so words before the head count as well. The clause is not cut
      // at a verb here, only before the next subject.
      first = GroupStart(i, false);
      last = clauseEnd(false);
      break;
    case 7:
    case 11:
      // Only the part of the group ahead of the head. For a head that opens its group, last falls
      // below first and the caller's loop does not run.
      first = GroupStart(i, false);
      last = i - 1;
      break;
    case 8:
    case 18:
      // A verb may have its preposition anywhere up to the next verb, while another head must have
      // it as the very next word.
      if (Word(i)->WordClass == word_class::Verb) {
        first = i + 1;
        last = clauseEnd(true);
      } else {
        single(i + 1);
      }
      break;
    case 9:
      // The word just before the group is where CandidateFits expects the preposition for this
      // relation.
      if (InPrepositionalGroup(i)) single(GroupStart(i, true));
      break;
    case 12:
      // GroupEnd returns i itself for an ungrouped word, so that case needs its own step to the
      // next word.
      first = IsInGroup(i) ? GroupEnd(i, true) : i + 1;
      last = clauseEnd(false);
      break;
    case 13:
      first = i + 1;
      // SkipClasses returns the first word that is no adverb, and the span includes it. With i at
      // 2 and adverbs at 3 and 4, the span is 3 to 5.
      last = SkipClasses(i + 1, ClassBit(word_class::Adverb), false);
      break;
    case 14:
      single(i + 1);
      break;
    case 15:
      if (InPrepositionalGroup(i + 1)) {
        first = GroupStart(i + 1, false);
        last = GroupEnd(i + 1, false);
      }
      break;
    case 17:
      if (InNounGroup(i - 1)) single(i - 1);
      break;
    case 19:
      if (IsNounGroupStart(i + 1)) {
        first = i + 1;
        last = GroupEnd(i + 1, false);
      }
      break;
    case 20:
      if (InNounGroup(i - 1)) {
        first = GroupStart(i - 1, false);
        last = i - 1;
      }
      break;
    case 21:
      if (InNounGroup(i - 1)) single(NounGroupHead(i - 1));
      break;
    case 22:
      first = IsValidWord(i - 1) ? i - 1 : i;
      last = IsValidWord(i + 1) ? i + 1 : i;
      break;
    case 23:
      single(i - 1);
      break;
    case 24:
      single(i - 2);
      break;
    default:
      break;
  }
}

// Tests only how j stands to the head i; what the element asks of j is left to MatchesPatternSlot.
// The element is read here for relation 2 alone, where DC admits kind 16 besides kind 11.
bool TCustomWypowiedzenie::CandidateFits(int i, int j, std::string_view element, int relation) const {
  if (!IsValidWord(i) || !IsValidWord(j)) return false;
  // j is in a noun group that follows a preposition of the passive's agent.
  auto afterAgentPreposition = [this, j] {
    return InNounGroup(j) && WordIsOneOf(GroupStart(j, true), AgentPrepositionList(SourceLanguage), false, false);
  };
  const bool subjectHead = IsInGroup(i) && GroupOf(i)->IsSubjectGroup();

  bool fits = false;
  switch (relation) {
    case 0:
    case 14:
    case 22:
    case 23:
    case 24:
      fits = true;
      break;
    case 1:
      fits = GroupKindIs(j, 6);
      break;
    case 2:
      fits = GroupKindIs(j, 11) || (element == "DC" && GroupKindIs(j, 16));
      break;
    case 16:
      fits = InBareNounGroup(j) && !GroupOf(j)->IsSubjectGroup();
      break;
    case 3:
      fits = InSameGroup(i, j) || (IsOneWordNounGroup(i) && GroupKindIs(i, 27) && InSameGroup(i - 1, j));
      break;
    case 4:
    case 17:
      fits = afterAgentPreposition();
      break;
    case 5:
      fits = IsPredicative(j);
      break;
    case 6:
      fits = (InSameGroup(i, j) && WordClassIs(j, word_class::Noun)) ||
             (WordHasFeature(j, feature::GroupHead) && (GroupKindIn(j, Kinds({20, 23})) || GroupSubkindIs(j, 6)));
      break;
    case 8:
    case 9:
    case 18:
      fits = IsPrepositionWithGroup(j);
      break;
    case 10:
      fits = (InSameGroup(i, j) && IsVerbOrAdjective(j)) || (subjectHead && GroupKindIs(j, 17));
      break;
    case 11:
      fits = InSameGroup(i, j) && IsVerbOrAdjective(j);
      break;
    case 12:
      fits = subjectHead && GroupKindIs(j, 17);
      break;
    case 13:
      fits = j > i;
      break;
    case 15:
      fits = InPrepositionalGroup(j);
      break;
    default:  // 7, 19, 20, 21 and codes outside 0..24 accept nothing
      break;
  }
  if (!fits) return false;
  // For these relations a group is represented by its head, so its other words are refused even
  // when the group fits. This keeps one group from offering several candidates.
  const bool headOnly = relation == 1 || relation == 2 || relation == 3 || relation == 4 || relation == 15;
  return !headOnly || WordHasFeature(j, feature::GroupHead);
}

// The named elements are tested first and return at once; only an element that is none of them is
// read as a list of base forms. A new named element has to be placed before that last step.
bool TCustomWypowiedzenie::MatchesPatternSlot(int j, std::string_view element) const {
  if (!IsValidWord(j)) return false;
  const TCustomWypSlowo& word = *Word(j);
  auto has = [&word](int n) { return word.HasFeature(n); };

  if (element == "P" || element == "+") return InPrepositionalGroup(j);
  if (element == "ODOGNP") return WordClassIs(j, word_class::Adverb) || IsPrepositionWithGroup(j);
  if (element == "GNB") return InBareNounGroup(j);
  if (element == "GN") return InNounGroup(j);
  if (element == "cipher$") return has(feature::Number);
  if (element == "datexth$") return has(kDateOrdinal);
  if (element == "proc$") return has(feature::Percentage);
  if (element == "ordinal$") return IsOrdinal(j);
  if (element == "time$") return has(feature::TimeNoun) || has(kDateOrdinal);
  if (element == "year$") return has(feature::Year);
  if (element == "moneynumber$") return has(feature::MoneyAmount);
  if (element == "sb") return has(feature::Person);
  if (element == "sb's") return has(feature::Person) && WordCodeIn(j, kPossessiveCodes);
  if (element == "Sax") return WordCodeIn(j, kPossessiveCodes);
  if (element == "sth") return has(feature::Thing);
  if (element == "S") return GroupKindIs(j, 6);
  if (element == "DC") return GroupKindIs(j, 11) || GroupKindIs(j, 16);
  if (element == "D") return GroupKindIs(j, 11);
  if (element == "A$") return IsOneWordNounGroup(j) && IsListEnd(j);
  if (element == "G$" || element == "ger$") return word.IngRole == kGerund;
  if (element == "ing$") return (word.GrammarCode == 41 || word.IngRole != 0) && !has(feature::CONT);
  if (element == "inf$") return FindInfinitiveVerb(j) > 0;
  // LemmaIs checks the position itself, so a negative result from the infinitive search simply
  // gives false.
  if (element == "infbe$") return LemmaIs(FindInfinitiveVerb(j), "be");
  if (element == "that") return WordIsOneOf(j, "<that><that4>", false, false);
  // The word matched is the gerund, with the possessive directly before it. For a gerund at
  // position 0 the inner call gets -1 and answers false.
  if (element == "sax+ger") return MatchesPatternSlot(j, "ger$") && MatchesPatternSlot(j - 1, "Sax");
  if (element.starts_with("W:")) return MatchesPatternSlot(j, element.substr(2));
  if (element.size() >= 2 && element[0] == '$' && element[1] >= '0' && element[1] <= '9') {
    // The leading $ is dropped in both forms. The expanded codes are compared with the group's
    // case characters and the digits as written with its numeric case; either match is enough.
    const std::string codes = ExpandCaseCodes(element, SourceLanguage).substr(1);
    return GroupCaseIn(j, codes, false) || GroupCaseNumberIn(j, ParseByteSet(element.substr(1)));
  }
  // Base forms, separated by commas; the blanks of a base form of several
  // words are written as byte 137.
  std::string base = ReplaceAll(word.BaseForm, " ", "\x89");
  // Trailing digits are removed so that a numbered base form such as "lead2" meets the plain
  // "lead" of a pattern. The element itself is neither stripped nor folded, so it must already be
  // in that plain form.
  base = DropTrailingDigits(base);
  if (SourceLanguage == kLangRussian) base = FoldAccents(base, kLangRussian, false, false, false);
  return IsInCommaList(base, element);
}

// Finds the first element in the span of its relation, then matches the rest word by word from
// there. The head is changed only after everything has fitted, so a failed match leaves it alone.
// An entry without elements matches at once.
bool TCustomWypowiedzenie::FindPatternElement(int i, const TKolokacja& entry, int relation) {
  if (!IsValidWord(i) || !InRange(relation, 0, kLastRelation)) return false;
  const std::vector<std::string>& elements = entry.Elements;

  int a = i;  // the anchor: where the first element was found
  if (!elements.empty()) {
    std::string e0 = elements[0];
    int spanRelation = relation;
    // CandidateFits demands a group of kind 6 for relation 1, which D and DC could not satisfy, so
    // the subject element is asked for instead. Only the copy changes; elements[0] keeps its text.
    if ((e0 == "D" || e0 == "DC") && relation == 1)
      e0 = "S";
    else if (IsInfinitiveElement(e0))
      spanRelation = 13;

    int first, last;
    RelatedSpan(i, spanRelation, first, last);
    std::optional<int> anchor;
    // The first word that passes both tests becomes the anchor, and no later candidate is tried if
    // the remaining elements then fail.
    for (int j = first; j <= last && !anchor; ++j) {
      if (j != i) {
        if (CandidateFits(i, j, e0, relation) && MatchesPatternSlot(j, e0)) anchor = j;
      } else if (relation == 6 && Word(i)->HasSubWordList() && Word(i)->SubWordList->WordCount() > 0) {
        TCustomWypSlowa& nested = *Word(i)->SubWordList;
        // The head cannot match itself, except under relation 6 when it contains nested words; the
        // last of these is then compared with the element.
        if (IsInCommaList(nested.GetWord(nested.WordCount() - 1)->BaseForm, e0)) anchor = j;
      }
    }
    if (!anchor) return false;
    a = *anchor;

    if (elements.size() >= 2) {
      // The word after d: beyond its noun group, beyond the verb of an
      // infinitive found at v, else the next word.
      std::optional<int> v;
      if (IsInfinitiveElement(e0)) v = a;
      auto after = [this, &v](int d) {
        if (InNounGroup(d)) return GroupEnd(d, true);
        if (v && d == *v) return FindInfinitiveVerb(d) + 1;
        return d + 1;
      };

      int d;
      // The word after a possessive can lie in the same noun group, and after() would jump over
      // that whole group.
      if (elements[0] == "sb's") {
        d = a + 1;
      } else if (elements[1].starts_with("W:")) {
        d = std::max(a + 1, i + 1);
      } else {
        // The first guess is the word after the anchor. If that is the head or does not match, the
        // word after the head is tried. With a one-word subject at 1 and the head at 2, the guess
        // is 2, so the match resumes at 3. If that lands on the anchor, it is stepped over.
        d = SkipAdverbs(after(a), false);
        if (d == i || !MatchesPatternSlot(d, elements[1])) {
          d = SkipAdverbs(i + 1, false);
          if (d == a) d = InNounGroup(a) ? GroupEnd(a, true) : a + 1;
        }
      }

      for (std::size_t k = 1; k < elements.size(); ++k) {
        const std::string& element = elements[k];
        // A noun group is tested through its head and then left as a whole: entering a group over
        // 4 to 6 with its head at 5 tests 5 and goes on at 7.
        if (InNounGroup(d)) d = NounGroupHead(d);
        if (!MatchesPatternSlot(d, element)) return false;
        if (IsInfinitiveElement(element)) v = d;
        if (element == "+") continue;  // the next element is tested at the same word
        d = SkipAdverbs(after(d), false);
      }
    }
  }

  Word(i)->ForceEquivalents(entry.Translation, false);
  // The head is already marked; marking it again clears the mark from the other words of its
  // group.
  if (WordHasFeature(i, feature::GroupHead)) MarkGroupHead(i, false);
  return true;
}

}  // namespace vrk
