// The word lists of the English rule passes: every count and both ends, the
// items that the written order repeats, the mended items and the lists built
// from others.
#include "engine/english/english_pass_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_word_lists.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/language_word_lists.h"

namespace vrk::english_lists {
namespace {

// The items of an angle list, in order.
std::vector<std::string> Items(std::string_view list) {
  // Scans for each "<" and takes the text up to the next ">". With "<a><an>", p is 0 and ">" is at
  // 2, so the length 2 - 0 - 1 = 1 gives "a"; the next p is 3 and ">" is at 6, which gives "an".
  // Text outside brackets is dropped without a sign, so callers that care about the shape have to
  // compare the rebuilt list.
  std::vector<std::string> items;
  // The search resumes at p + 1, not after the ">", so an item that lacks its ">" runs into the
  // next one: "<a<b>" yields "a<b" and then "b". With no ">" left at all, the length wraps to a
  // huge number and substr cuts it at the end of the list.
  for (std::size_t p = list.find('<'); p != std::string_view::npos; p = list.find('<', p + 1))
    items.emplace_back(list.substr(p + 1, list.find('>', p) - p - 1));
  return items;
}

// Counts whole items with exact case, so "his" is not counted inside an item such as "this". An
// item that is absent gives 0.
std::size_t Occurrences(std::string_view list, std::string_view item) {
  const std::vector<std::string> items = Items(list);
  // std::count returns a signed difference; the cast lets the result be compared with the unsigned
  // literals in the tests.
  return static_cast<std::size_t>(std::count(items.begin(), items.end(), item));
}

// One row for each list, all put through the same checks. A change in the length or at either end
// of a list must be followed in its row, and also in the rows of the lists joined from it: one
// more item in kMaleTitles moves both 57 and the 106 of kTitles.
TEST(EnglishPassLists, CountsAndEnds) {
  struct Row {
    // Used only in failure messages, because the view itself does not know which constant it came
    // from.
    const char* name;
    std::string_view list;
    // Repeated items count each time: kUnitNouns has 45 items although "mile" is in it twice.
    std::size_t count;
    // Compared with a std::string, so the text is compared and not the pointer.
    const char* first;
    const char* last;
  };
  // The rows fix length, ends and shape only. Two items swapped in the middle of a list pass here,
  // so an order that matters needs its own check, as in the tests further down. In a list of one
  // item, such as kBeing, the first and the last are the same word.
  const Row rows[] = {
      {"kCapitalisedCommonWords", kCapitalisedCommonWords, 11, "Aides", "Black"},
      {"kUnitNouns", kUnitNouns, 45, "year", "speed"},
      {"kNeverSplitPhrases", kNeverSplitPhrases, 4, "in order to", "in no way"},
      {"kSplitAtOncePhrases", kSplitAtOncePhrases, 5, "in short", "for good"},
      {"kNonPossessiveWords", kNonPossessiveWords, 8, "other", "today"},
      {"kCompassOfWords", kCompassOfWords, 12, "north of", "southwest of"},
      {"kSubjectPronouns", kSubjectPronouns, 8, "I", "it1"},
      {"kYouAndThou", kYouAndThou, 2, "you", "thou"},
      {"kSubjectPronounsAndYou", kSubjectPronounsAndYou, 10, "I", "thou"},
      {"kModalAndFutureWords", kModalAndFutureWords, 31, "will", "oughtst"},
      {"kDeterminersWithNo", kDeterminersWithNo, 11, "a", "their"},
      {"kPersonPronounsAndKin", kPersonPronounsAndKin, 36, "I", "nephew"},
      {"kIndefinitePersons", kIndefinitePersons, 11, "nobody", "everyone"},
      {"kPersonWords", kPersonWords, 47, "I", "everyone"},
      {"kModals", kModals, 25, "can", "need"},
      {"kWillForms", kWillForms, 7, "will", "wouldst"},
      {"kModalsAndWillForms", kModalsAndWillForms, 32, "can", "wouldst"},
      {"kModalsBeforeLast", kModalsBeforeLast, 23, "can", "oughtst"},
      {"kDeterminersBeforePast", kDeterminersBeforePast, 11, "the", "this"},
      {"kTimePhrases", kTimePhrases, 77, "each day", "the same day"},
      {"kIndefiniteArticles", kIndefiniteArticles, 2, "a", "an"},
      {"kTheAndPossessives", kTheAndPossessives, 10, "the", "their"},
      {"kArticlesAndPossessives", kArticlesAndPossessives, 12, "a", "their"},
      {"kToWords", kToWords, 5, "to", "so as to"},
      {"kPluralDeterminers", kPluralDeterminers, 12, "these", "ten"},
      {"kDoForms", kDoForms, 7, "do", "didst"},
      {"kModalsToGonna", kModalsToGonna, 31, "will", "gonna"},
      {"kDoAndModalWords", kDoAndModalWords, 38, "do", "gonna"},
      {"kToDoAndModalWords", kToDoAndModalWords, 43, "to", "gonna"},
      {"kOperators", kOperators, 51, "am", "wouldst"},
      {"kBeAndHaveForms", kBeAndHaveForms, 16, "am", "ain't"},
      {"kBeHaveAndModals", kBeHaveAndModals, 42, "am", "ain't"},
      {"kAuxiliariesAfterDo", kAuxiliariesAfterDo, 49, "do", "ain't"},
      {"kThirdPersonSubjects", kThirdPersonSubjects, 19, "he", "something"},
      {"kRetextedAfterDeterminer", kRetextedAfterDeterminer, 12, "can", "like"},
      {"kSubjectFormPronouns", kSubjectFormPronouns, 8, "I", "it1"},
      {"kWhoWhichIt", kWhoWhichIt, 3, "who", "it"},
      {"kSubjectsBeforeAllBoth", kSubjectsBeforeAllBoth, 11, "I", "it"},
      {"kOperatorsBeforePlural", kOperatorsBeforePlural, 26, "did", "do"},
      {"kOperatorsBeforeSingular", kOperatorsBeforeSingular, 29, "did", "dost"},
      {"kCompassWords", kCompassWords, 26, "north", "Southwest"},
      {"kPlaceAdverbs", kPlaceAdverbs, 8, "back", "deep"},
      {"kDirectionAdverbs", kDirectionAdverbs, 34, "back", "Southwest"},
      {"kRoundAndOutside", kRoundAndOutside, 2, "round", "outside"},
      {"kDirectionAdverbsWithRound", kDirectionAdverbsWithRound, 36, "back", "outside"},
      {"kCoordinators", kCoordinators, 4, "and", "&"},
      {"kDeterminerPairs", kDeterminerPairs, 14, "the whole", "all other"},
      {"kNounsAfterNoun", kNounsAfterNoun, 9, "complex", "financing"},
      {"kIngFormsAfterNoun", kIngFormsAfterNoun, 3, "smuggling", "blessing"},
      {"kQuantifiersBeforeOf", kQuantifiersBeforeOf, 17, "some", "each"},
      {"kModalAuxiliaries", kModalAuxiliaries, 33, "will", "oughtst"},
      {"kPluralSubjectPronouns", kPluralSubjectPronouns, 5, "I", "they"},
      {"kSubjectsAndModals", kSubjectsAndModals, 38, "I", "oughtst"},
      {"kWillAndCanForms", kWillAndCanForms, 10, "will", "couldst"},
      {"kModalsAndPluralSubjects", kModalsAndPluralSubjects, 31, "will", "thou"},
      {"kToModalsAndSubjects", kToModalsAndSubjects, 43, "to", "thou"},
      {"kBeForms", kBeForms, 10, "be", "been"},
      {"kPerceptionVerbs", kPerceptionVerbs, 10, "see", "watch"},
      {"kIrregularPastForms", kIrregularPastForms, 13, "spoke", "found"},
      {"kToAndModalAuxiliaries", kToAndModalAuxiliaries, 38, "to", "oughtst"},
      {"kPossessivePersonWords", kPossessivePersonWords, 12, "my", "ours"},
      {"kPersonWordsAndPossessives", kPersonWordsAndPossessives, 59, "I", "ours"},
      {"kMaleTitles", kMaleTitles, 57, "friend", "pastor"},
      {"kFemaleTitles", kFemaleTitles, 49, "friend", "star"},
      {"kTitles", kTitles, 106, "friend", "star"},
      {"kSayingVerbs", kSayingVerbs, 13, "say", "call out"},
      {"kReflexivePronouns", kReflexivePronouns, 12, "self1", "oneself"},
      {"kPronounsBeforeAllBoth", kPronounsBeforeAllBoth, 16, "I", "them"},
      {"kQuestionWords", kQuestionWords, 22, "who", "how long"},
      {"kHaveForms", kHaveForms, 7, "have", "hast"},
      {"kBeAuxiliaryForms", kBeAuxiliaryForms, 11, "be", "ain't"},
      {"kModalsBeforeInfinitive", kModalsBeforeInfinitive, 24, "can", "oughtst"},
      {"kPurposeNouns", kPurposeNouns, 16, "intention", "message"},
      {"kYouAndIt", kYouAndIt, 4, "you", "it2"},
      {"kPronounsAfterWhoWhat", kPronounsAfterWhoWhat, 12, "I", "it2"},
      {"kOperatorsBeforeSubject", kOperatorsBeforeSubject, 52, "am", "used"},
      {"kRelativeWords", kRelativeWords, 13, "that3", "RELAT2"},
      {"kWhatKinds", kWhatKinds, 5, "what", "what else"},
      {"kRelativeAndWhatWords", kRelativeAndWhatWords, 18, "that3", "what else"},
      {"kThatOmittingVerbs", kThatOmittingVerbs, 199, "say", "write"},
      {"kMoreClauseVerbs", kMoreClauseVerbs, 204, "accept", "write"},
      {"kClauseOpeningVerbs", kClauseOpeningVerbs, 413, "see", "write"},
      {"kObjectInfinitiveVerbs", kObjectInfinitiveVerbs, 14, "require", "allow"},
      {"kNegativeWords", kNegativeWords, 13, "no2", "in no way"},
      {"kModalsBeforeLike", kModalsBeforeLike, 15, "can", "darest"},
      {"kLinkingVerbs", kLinkingVerbs, 10, "be", "seem"},
      {"kIndefiniteThings", kIndefiniteThings, 3, "nothing", "something"},
      {"kIndefinitePronouns", kIndefinitePronouns, 14, "nothing", "everyone"},
      {"kObjectPronouns", kObjectPronouns, 9, "me", "it2"},
      {"kPersonalPronouns", kPersonalPronouns, 14, "I", "thou"},
      {"kThereVerbs", kThereVerbs, 8, "appeared", "followed"},
      {"kPrepositionList", kPrepositionList, 248, "aboard", "without"},
      {"kQuestionOperators", kQuestionOperators, 26, "is", "didst"},
      {"kWhoeverWhatever", kWhoeverWhatever, 2, "whoever", "whatever"},
      {"kWhWords", kWhWords, 24, "who", "whatever"},
      {"kPersonalSubjects", kPersonalSubjects, 7, "I", "they"},
      {"kRelativeOpeners", kRelativeOpeners, 11, "who", "that which"},
      {"kItForms", kItForms, 2, "it", "it2"},
      {"kRelativeOrItWords", kRelativeOrItWords, 26, "who", "RELAT2"},
      {"kRelativeOrReflexiveWords", kRelativeOrReflexiveWords, 36, "who", "RELAT2"},
      {"kCatenativeVerbs", kCatenativeVerbs, 11, "begin", "prefer"},
      {"kTwoObjectVerbs", kTwoObjectVerbs, 137, "send", "swap"},
      {"kSubjectAndRelativeWords", kSubjectAndRelativeWords, 17, "I", "which"},
      {"kEitherAndABit", kEitherAndABit, 2, "either", "a bit"},
      {"kNoSecondObjectWords", kNoSecondObjectWords, 31, "I", "a bit"},
      {"kToObjectVerbs", kToObjectVerbs, 15, "offer", "sell"},
      {"kGiveTypeVerbs", kGiveTypeVerbs, 16, "grant", "teach"},
      {"kReportingVerbs", kReportingVerbs, 15, "say", "expected"},
      {"kOfGoverningVerbs", kOfGoverningVerbs, 25, "accuse", "seek"},
      {"kRelativeAndNamingWords", kRelativeAndNamingWords, 11, "that3", "named"},
      {"kBeing", kBeing, 1, "being", "being"},
      {"kBeFormsWithBeing", kBeFormsWithBeing, 11, "be", "being"},
      {"kBeAndBecomeForms", kBeAndBecomeForms, 12, "be", "being"},
      {"kNoInstrumentalPronouns", kNoInstrumentalPronouns, 10, "nobody", "that2"},
      {"kBareInfinitiveVerbs", kBareInfinitiveVerbs, 11, "help", "dared"},
      {"kVerbsWithoutInfinitiveClause", kVerbsWithoutInfinitiveClause, 18, "do", "click here"},
      {"kObjectPronounsAroundVeryMuch", kObjectPronounsAroundVeryMuch, 10, "me", "them"},
  };
  for (const Row& r : rows) {
    const std::vector<std::string> items = Items(r.list);
    // ASSERT and not EXPECT, because front() and back() below are undefined on an empty vector;
    // every count in the table is at least 1, so passing this line proves there is an item. A
    // failure leaves the whole test, and the rows after it are not checked.
    ASSERT_EQ(items.size(), r.count) << r.name;
    EXPECT_EQ(items.front(), r.first) << r.name;
    EXPECT_EQ(items.back(), r.last) << r.name;
    // Well formed: "<" + item + ">" each, nothing between, no empty item.
    std::string rebuilt;
    for (const std::string& item : items) {
      // The rebuilt text cannot show this case: "<>" gives an empty item, which is written back as
      // "<>" and compares equal.
      EXPECT_FALSE(item.empty()) << r.name;
      // A bracket inside an item means that a neighbouring ">" is missing, as in "<a<b>", where
      // the first item comes out as "a<b".
      EXPECT_EQ(item.find_first_of("<>"), std::string::npos) << r.name << ": " << item;
      rebuilt += "<" + item + ">";
    }
    // Catches what Items passes over. In "<a>b><c>" the "b" has lost its "<", so the items are "a"
    // and "c" and the rebuilt "<a><c>" differs from the list.
    EXPECT_EQ(rebuilt, r.list) << r.name;
  }
}

// Repeated items of the written order stay, and lists built from others
// keep every part in order.
TEST(EnglishPassLists, RepeatedItemsAndJoinedLists) {
  // The counts are exact, so removing a repeat fails and so does adding a third copy.
  EXPECT_EQ(Occurrences(kPersonWordsAndPossessives, "his"), 2U);
  EXPECT_EQ(Occurrences(kModals, "darest"), 2U);
  EXPECT_EQ(Occurrences(kUnitNouns, "mile"), 2U);
  EXPECT_EQ(Occurrences(kTimePhrases, "each day"), 2U);
  EXPECT_EQ(Occurrences(kOperatorsBeforeSubject, "wouldst"), 2U);
  // Each part is copied into a std::string because two views cannot be joined with +. No separator
  // is needed, since each item brings its own brackets: 57 + 49 items make the 106 of kTitles.
  EXPECT_EQ(std::string(kTitles), std::string(kMaleTitles) + std::string(kFemaleTitles));
  EXPECT_EQ(std::string(kClauseOpeningVerbs),
            std::string(kPerceptionVerbs) + std::string(kThatOmittingVerbs) + std::string(kMoreClauseVerbs));
  // The first item of the second part: kPerceptionVerbs fills indexes 0 to 9, so
  // kThatOmittingVerbs starts at 10.
  EXPECT_EQ(Items(kClauseOpeningVerbs)[10], "say");
  // The first item of the third part, at 10 + 199 = 209. The 204 items of kMoreClauseVerbs from
  // there on bring the total to 413.
  EXPECT_EQ(Items(kClauseOpeningVerbs)[209], "accept");
  EXPECT_EQ(std::string(kToDoAndModalWords), std::string(kToWords) + std::string(kDoAndModalWords));
  EXPECT_TRUE(IsInAngleList("Mrs.", kTitles, false, false));
  // "pastor" ends the male part, so this match lies right at the seam between the two joined
  // lists.
  EXPECT_TRUE(IsInAngleList("pastor", kTitles, false, false));
  // With both flags false the lookup respects case: the list has "pastor", and the capitalised
  // form is not found.
  EXPECT_FALSE(IsInAngleList("Pastor", kTitles, false, false));
}

// An item that had lost its opening bracket is its own item again.
TEST(EnglishPassLists, TimePhrasesHaveEveryItem) {
  const std::vector<std::string> items = Items(kTimePhrases);
  const auto morning = std::find(items.begin(), items.end(), "this morning");
  // Must hold before the iterator is read below. The step to morning + 1 also needs an item after
  // "this morning"; there is one, as the list ends with "the same day".
  ASSERT_NE(morning, items.end());
  EXPECT_EQ(*(morning + 1), "this month");
  // Asks the lookup function as well, which works on the bracketed text itself and not on the
  // split items.
  EXPECT_TRUE(IsInAngleList("this month", kTimePhrases, false, false));
}

// A misspelt item stays, with the right spelling straight after it, so
// text spelt either way matches.
TEST(EnglishPassLists, MisspeltItemKeepsItsRightSpellingBeside) {
  const std::vector<std::string> there = Items(kThereVerbs);
  // Guards the fixed indexes below, since operator[] does not check its range.
  ASSERT_EQ(there.size(), 8U);
  // Indexes count from 0, so the pair is the fifth and sixth of the eight verbs. An item put in
  // before them moves both indexes.
  EXPECT_EQ(there[4], "occured");
  EXPECT_EQ(there[5], "occurred");
}

// The lists kept elsewhere that the passes read as they are.
TEST(EnglishPassLists, SharedListsElsewhere) {
  const TLanguageWordLists& english = LanguageWordLists(kLangEnglish);
  EXPECT_EQ(Items(english.NotAPhrase).size(), 28U);
  EXPECT_EQ(Items(english.PhrasalVerbExclusions).size(), 16U);
  EXPECT_EQ(Items(english.PhrasalVerbExclusions).back(), "these will not be");
  const std::vector<std::string> prepositions = Items(EnglishPrepositionList());
  // One more than the 248 items of kPrepositionList in the table above, so neither list can stand
  // in for the other. The check also guards the two indexes that follow.
  ASSERT_EQ(prepositions.size(), 249U);
  // Another misspelt item with the right spelling straight after it; both must stay, in this
  // order.
  EXPECT_EQ(prepositions[3], "abrest of");
  EXPECT_EQ(prepositions[4], "abreast of");
  // The predicates' names for lists of this module.
  EXPECT_EQ(vrk::kConjugatedVerbWords, kOperators);
  EXPECT_EQ(vrk::kHaveAuxiliaryWords, kHaveForms);
  // Compares addresses and not text: both names must refer to the same stored characters, and a
  // second list with equal words is not enough. The unqualified name is the one in english_lists,
  // which hides the outer one here, hence the explicit vrk:: on the other side.
  EXPECT_EQ(vrk::kToWords.data(), kToWords.data());
}

}  // namespace
}  // namespace vrk::english_lists
