// English test utterances in the row notation of
// engine/sentence/testing/utterance_rows.h, for the tests of the English
// passes:
//
//   EnglishUtterance u("that/91 {dog/1}6 barks/32");
//   u->GroupThat(0);
//   EXPECT_EQ(DescribeWords(*u), "{that/91 dog/1}6 barks/32");
//
// With a dictionary subset (a small fixture set) the words are looked up as
// the segmenter adds them and the marks of the row refine them:
//
//   EnglishUtterance u("the house/1 is/32 big", fixture.Subset);
#pragma once

#include <string_view>

#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/testing/utterance_rows.h"

namespace vrk::testing_support {

// An English utterance made from a row (Polish target unless told otherwise).
class EnglishUtterance : public RowUtterance<TWypowiedzenieEn> {
 public:
  explicit EnglishUtterance(std::string_view row, TPodZestawSlownikow* dictionaries = nullptr,
                            int target = kLangPolish)
      : RowUtterance<TWypowiedzenieEn>(row, kLangEnglish, target, dictionaries) {}
  // One more utterance of a given list (a word's nested utterances).
  EnglishUtterance(std::string_view row, TWypowiedzenia& list) : RowUtterance<TWypowiedzenieEn>(row, list) {}
};

}  // namespace vrk::testing_support
