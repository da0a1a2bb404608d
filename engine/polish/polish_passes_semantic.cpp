// Marks of single words before the groups are built: the semantic category
// of a noun (a time word, a person, a thing, a month), the impersonal
// predicatives ("można", "trzeba" ...) made one-word verb groups with the
// tense that "było" or "będzie" beside them gives, "chodzi o" without a
// subject, and "się" that belongs to the participle or verbal noun before
// it. The categories are the source language's category dictionary; a
// missing one holds no word.
#include <string>

#include "engine/polish/polish_group_tables.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"

namespace vrk {
namespace {

using namespace polish_groups;

constexpr int kTimeWordFeature = 218;
constexpr int kFirstNameFeature = 166;
constexpr int kSurnameFeature = 169;
constexpr int kPredicativeFeature = 78;
constexpr int kChodziOFeature = 77;
constexpr int kNominalSieFeature = 67;
constexpr int kPredicativeCode = 90;
constexpr int kPresentCategory = 21;
constexpr int kPastCategory = 22;
constexpr int kFutureCategory = 23;

constexpr CharSet kNominalFormsBeforeSie = CodesOf({{53, 62}, {91, 99}});

}  // namespace

void TWypowiedzeniePl::MarkSemanticTags() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (LemmaInCategory(i, "czas$")) {
      w.IncludeFeature(kTimeWordFeature);
      continue;
    }
    if (w.HasFeature(feature::Person) || w.HasFeature(feature::Thing)) continue;
    const std::string nounCode = w.Meanings.FirstSenseCodeOfClass(word_class::Noun);
    const bool person = LemmaInCategory(i, "humanperson$") || LemmaInCategory(i, "sb$") || w.Gender == 0 ||
                        nounCode.find_first_of("io") != std::string::npos || w.HasFeature(kFirstNameFeature) ||
                        w.HasFeature(kSurnameFeature);
    if (person)
      w.IncludeFeature(feature::Person);
    else if (LemmaInCategory(i, "sth$") || w.Gender == 4 || w.Gender == 3)
      w.IncludeFeature(feature::Thing);
    else if (LemmaInCategory(i, "monthname$"))
      w.IncludeFeature(feature::MonthName);
  }
}

void TWypowiedzeniePl::MarkImpersonalPredicatives() {
  const auto copula = [this](int k) { return WordIsOneOf(k, "<było><będzie>"_w, false, false); };
  // "chodzi o" is read once per clause.
  int clauseFirst = -1, clauseLast = -1;
  bool clauseQualifies = false;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (WordIsOneOf(i, kImpersonalPredicatives, false, false)) {
      w.SetGrammarCode(kPredicativeCode);
      w.TenseCode = kPresentCategory;
      w.WordClass = word_class::Verb;
      w.IncludeFeature(kPredicativeFeature);
      const int after = SkipClasses(i + 1, ClassBit(word_class::Adverb), false);
      if (!IsInGroup(i)) {
        TCustomWypGrupa& group = *Group(GetWords()->AddGroup(i, group_class::Verb));
        group.VerbCode = kPresentCategory;
        if (WordIs(after, "było"_w, false, false))
          group.VerbCode = kPastCategory;
        else if (WordIs(after, "będzie"_w, false, false))
          group.VerbCode = kFutureCategory;
      }
      TCustomWypGrupa& group = *GroupOf(i);
      if (WordIsOneOf(i, kPredicativesWithCopula, false, false) && IsInGroup(i)) {
        if (copula(after) && !IsInGroup(after)) {
          Word(after)->OutputFlag = 0;
          group.SetLast(after);
        } else if (copula(i - 1) && !IsInGroup(i - 1)) {
          // "Było można": the tense is the one of the word before.
          Word(i - 1)->OutputFlag = 0;
          group.SetFirst(i - 1);
          group.VerbCode = WordIs(i - 1, "było"_w, false, false) ? kPastCategory : kFutureCategory;
        }
      }
      if (WordIsOneOf(i, kPastPredicatives, false, false) && IsInGroup(i)) group.VerbCode = kPastCategory;
      continue;
    }
    if (!WordIs(i, "chodzi", false, false)) continue;
    if (i < clauseFirst || i > clauseLast) {
      ClauseBounds(i, clauseFirst, clauseLast);
      clauseQualifies = false;
      for (int j = clauseFirst; j <= clauseLast && !clauseQualifies; ++j)
        clauseQualifies = WordIs(j, pl_variant::kO2, false, false) && InPrepositionalGroup(j + 1) && GroupCaseIn(j + 1, "4D", false);
      clauseQualifies = clauseQualifies && FindSubjectInClause(i, true, true, true, true, true) < 0;
    }
    if (clauseQualifies) {
      w.IncludeFeature(kChodziOFeature);
      w.ImpliedSubject.clear();
    }
  }
}

void TWypowiedzeniePl::MarkNominalSie() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (WordIs(i, "się"_w, false, false) && WordCodeIn(i - 1, kNominalFormsBeforeSie)) {
      w.IncludeFeature(kNominalSieFeature);
    } else if (WordIsOneOf(i, "<premier><premiera>", false, false) &&
               (WordHasFeature(i + 1, feature::Person) || WordHasFeature(i + 1, kFirstNameFeature) ||
                WordHasFeature(i + 1, kSurnameFeature))) {
      w.Meanings.DeleteHeadwords("<premiera>");
      w.TakeNominalFeatures();
    }
  }
}

}  // namespace vrk
