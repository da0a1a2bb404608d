// Comparison words: analytic comparison ("more", "most", "the most" before
// an adjective) becomes a degree on the adjective, so that the generation
// writes the synthetic comparative or superlative; the correlative tokens
// "the more" and "the most", "both ... and" and "a little more" get their
// dictionary variants.
#include <algorithm>
#include <string_view>

#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

constexpr std::string_view kCoordinators = "<and><or><,><&>";

}  // namespace

void TWypowiedzenieEn::ResolveComparisonWords() {
  const int count = WordCount();
  const auto adjectiveOrAdverb = [this](int k) {
    return WordClassIn(k, ClassBit(word_class::Adjective) | ClassBit(word_class::Adverb));
  };
  const auto nounOrModifier = [this](int k) {
    return WordClassIn(k, ClassBit(word_class::Noun) | ClassBit(word_class::Modifier));
  };
  // The next "the" from a start: the starts only grow, so one cursor
  // serves every search, and a "the" the pass renamed is passed over.
  int theCursor = 0;
  const auto findThe = [&](int from) {
    theCursor = std::max(theCursor, from);
    while (theCursor < count && !WordIs(theCursor, "the", false, false)) ++theCursor;
    return theCursor;
  };

  for (int i = 0; i < count; ++i) {
    const int a = i + 1, c = i + 2;
    TWypSlowoEn& w = *Word(i);
    const bool coordinatorAfter = WordIsOneOf(c, kCoordinators, false, false);

    // "more beautiful": the adjective takes the degree.
    if (w.TextIsOneOf("<more><most><the most>", false, false) && WordCodeIs(a, 21) && !coordinatorAfter) {
      w.OutputFlag = 0;
      Word(a)->Degree = w.TextIs("more", false, false) ? 1 : 2;
      continue;
    }
    if (TargetLanguage == kLangGerman && w.TextIs("most", false, false) && (WordCodeIs(a, 53) || EdRoleIs(a, 1)) &&
        !coordinatorAfter) {
      w.OutputFlag = 0;
      Word(a)->Degree = 2;
      continue;
    }
    if (w.TextIsOneOf("<more><most>", false, false) &&
        (IsAdjectival(a) || WordClassIs(a, word_class::Adverb) || IsCode4Noun(a))) {
      w.ChangeText(w.Text + "1");
      if (!InNounGroup(a)) DeleteOneWordNounGroup(i);
      continue;
    }

    const bool theMore = w.TextIs("the more", false, false);
    const bool theMost = w.TextIs("the most", false, false);
    if (theMore && adjectiveOrAdverb(a)) {
      // "the more ... the more ...".
      w.ChangeText("themore1");
      int d = a;
      while (d < count && !WordIs(d, "the more", false, false)) ++d;
      if (d < count && adjectiveOrAdverb(d + 1)) {
        Word(d)->ChangeText("themore1");
        if (WordClassIs(a, word_class::Adjective) && WordClassIs(d + 1, word_class::Adjective) && IsGroupEnd(a) &&
            IsGroupEnd(d + 1)) {
          w.ChangeText("themore2");
          Word(d)->ChangeText("themore3");
        }
      }
    } else if (theMore && nounOrModifier(a) && !IsCode4Noun(a)) {
      w.ChangeText("themore4");
    } else if (theMost && adjectiveOrAdverb(a)) {
      w.ChangeText("themost1");
    } else if (theMost && nounOrModifier(a)) {
      w.ChangeText("themost2");
    } else if (w.TextIs("both", false, false) && InNounGroup(a) && WordIs(GroupOf(a)->Last + 1, "and", false, false)) {
      // "both the teachers and the pupils".
      const int conjunction = GroupOf(a)->Last + 1;
      w.ChangeText("both3");
      Word(conjunction)->ChangeText("and2");
    } else if (w.TextIs("both", false, false) && InNounGroup(a) && WordIs(c, "and", false, false) &&
               InSameGroup(a, c + 1) && IsAdjectival(a) && IsAdjectival(c + 1)) {
      w.ChangeText("both3");
      Word(c)->ChangeText("and2");
    } else if (theMore) {
      if (WordCodeIs(a, 21) || IsCode4Noun(a)) {
        const int found = findThe(c);
        if (found < count && IsComparative(found + 1)) {
          w.ChangeText("the2 more");
          Word(found)->ChangeText("the3");
          Word(found)->OutputFlag = 1;
        }
      } else if (IsComparative(a)) {
        const int x = WordIs(c, ",", false, false) ? c + 1 : c;
        if (WordIs(x, "the", false, false) && IsComparative(x + 1)) {
          w.ChangeText("the2");
          Word(x)->ChangeText("the3");
          w.OutputFlag = 1;
          Word(x)->OutputFlag = 1;
        }
      }
    } else if (w.TextIs("a little more", false, false) && !IsNounGroupEnd(i)) {
      if (WordCodeIn(a, CharSet{1, 15}) && TargetLanguage == kLangPolish) {
        w.ForceEquivalents("trochę więcej"_w, false);
        w.IncludeFeature(feature::NumeralLike);
      }
    }
  }
}

}  // namespace vrk
