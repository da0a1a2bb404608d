// Comparison words: analytic degrees, the correlative tokens, "both ...
// and" and "a little more".
#include <gtest/gtest.h>

#include <string>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FixtureDictionarySet;

// Runs the comparison pass over short tagged utterances and compares word fields afterwards. Each
// row gives the utterance, the fields set before the pass, the target language and the fields
// expected after it. Word numbers count punctuation but not braces, so in "the_more water , the
// better" the comma is word 2 and "better" is word 4, the one preset with deg=1. Near-identical
// rows differ in one condition, such as the target language or a following "and", to pin where a
// rule stops. One row presets 3.out=0 and expects 3.out=1, so the pass has to switch that word
// back on.
TEST(EnglishComparisonWords, Rules) {
  const FieldCase cases[] = {
      // The degree goes to the adjective; a coordinator after it keeps "more" (as more1).
      {"{more/80 beautiful/21}0 .", "", kLangPolish, "0.out=0; 1.deg=1"},
      {"{more/80 beautiful/21 and/91 clever/21}0", "", kLangPolish, "0.text=more1; 0.out=1; 1.deg=-1"},
      {"{most/80 beautiful/21}0", "", kLangPolish, "0.out=0; 1.deg=2"},
      {"{the_most/80 beautiful/21}0", "", kLangPolish, "0.out=0; 1.deg=2"},
      // "most" before an adjectival participle: the degree only for German.
      {"{most/80 tired/53}0", "", kLangGerman, "0.out=0; 1.deg=2"},
      {"{most/80 tired/41#1}0", "", kLangGerman, "0.out=0; 1.deg=2"},
      {"{most/80 tired/53}0", "", kLangPolish, "0.text=most1; 0.out=1; 1.deg=-1"},
      {"{more/80 water/1*1:04}0", "", kLangPolish, "0.text=more1"},
      {"{more/80 books/15*15:1}0", "", kLangPolish, "0.text=more"},
      // The correlative "the more ... the more".
      {"the_more/80 quickly/99 the_more/80 easily/99", "", kLangPolish, "0.text=themore1; 2.text=themore1"},
      {"the_more/80 {big/21}17 the_more/80 {better/21}17", "", kLangPolish, "0.text=themore2; 2.text=themore3"},
      {"the_more/80 {big/21 house/1}0 the_more/80 {better/21}17", "", kLangPolish, "0.text=themore1; 3.text=themore1"},
      {"the_more/80 quickly/99 the_more/80 money/1", "", kLangPolish, "0.text=themore1; 2.text=themore4"},
      {"the_more/80 money/1", "", kLangPolish, "0.text=themore4"},
      {"the_most/80 beautifully/99", "", kLangPolish, "0.text=themost1"},
      {"the_most/80 money/1", "", kLangPolish, "0.text=themost2"},
      // "the more water, the better".
      {"the_more/80 water/1*1:04 , the/80 better/21", "4.deg=1", kLangPolish,
       "0.text=the2 more; 3.text=the3; 3.out=1"},
      {"the_more/80 water/1*1:04 , the/80 house/1", "", kLangPolish, "0.text=the more; 3.text=the"},
      {"the_more/80 less/80 , the/80 better/80", "1.deg=1 4.deg=1 3.out=0", kLangPolish,
       "0.text=the2; 0.out=1; 3.text=the3; 3.out=1"},
      {"the_more/80 less/80 the/80 better/80", "1.deg=1 3.deg=1", kLangPolish, "0.text=the2; 2.text=the3"},
      // "both ... and".
      {"both/80 {the/80 teachers/15}0 and/91 {the/80 pupils/15}0", "", kLangPolish, "0.text=both3; 3.text=and2"},
      {"both/80 {big/21 and/91 small/21 houses/15}0", "", kLangPolish, "0.text=both3; 2.text=and2"},
      {"both/80 {big/21 houses/15}0 or/91 {flats/15}0", "", kLangPolish, "0.text=both; 3.text=or"},
  };
  // With nullptr in the dictionary place, these rows run without fixture entries; a rule that
  // depends on an entry needs a set like the one in the next test.
  ExpectFieldCases(cases, nullptr, &TWypowiedzenieEn::ResolveComparisonWords);

  // "more" before an adverb outside groups leaves its own group.
  EnglishUtterance alone("{more/80}0 quickly/99");
  // "more" starts as the sole word of its group, and membership is read from the utterance itself
  // once the pass has run.
  alone->ResolveComparisonWords();
  EXPECT_FALSE(alone->IsInGroup(0));
}

// The fixture entry renders the phrase as "nieco", yet the Polish noun row expects "trochę
// więcej", so copying the entry's rendering would fail.
TEST(EnglishComparisonWords, ALittleMore) {
  FixtureDictionarySet set({{"engpol5.sg", kKindMain, {"a little more_#56 nieco"}}}, "comparison_words");
  const FieldCase cases[] = {
      {"{a_little_more/80 milk/1}0", "", kLangPolish, "0.forced=trochę więcej; 0.f204=1"},
      {"{a_little_more/80 milk/1}0", "", kLangGerman, "0.forced=; 0.f204=0"},
      {"{a_little_more/80}0 quickly/99", "", kLangPolish, "0.forced=; 0.f204=0"},
      {"{a_little_more/80 old/21}0", "", kLangPolish, "0.forced=; 0.f204=0"},
  };
  // All four rows get the same dictionary, so the empty results come from the target language or
  // the following word, not from a lack of the entry.
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ResolveComparisonWords);
}

}  // namespace
}  // namespace vrk
