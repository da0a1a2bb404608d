/*
 * Checks the image numbers of language pairs and single languages against tables written out here,
 * so that a changed number fails with the languages named.
 */
#include "webpages/model/window_list.h"

#include <gtest/gtest.h>

#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"

namespace vrk {
namespace {

TEST(WindowImagesTest, PairsLanguagesAndTheStopHaveTheirImages) {
  const struct {
    int source, target, image;
  } pairs[] = {{kLangPolish, kLangEnglish, 11}, {kLangPolish, kLangFrench, 22},   {kLangPolish, kLangGerman, 20},
               {kLangPolish, kLangItalian, 23}, {kLangPolish, kLangSpanish, 19},  {kLangPolish, kLangRussian, 21},
               {kLangEnglish, kLangPolish, 0},  {kLangEnglish, kLangGerman, 24},  {kLangEnglish, kLangHungarian, 25},
               {kLangFrench, kLangPolish, 7},   {kLangGerman, kLangPolish, 6},    {kLangGerman, kLangEnglish, 26},
               {kLangItalian, kLangPolish, 8},  {kLangSpanish, kLangPolish, 9},   {kLangRussian, kLangPolish, 10},
               {kLangHungarian, kLangEnglish, 27}};
  for (const auto& c : pairs) {
    const int pair = LanguagesToPair(c.source, c.target);
    if (pair == 0) continue;  // not a pair of the language table
    // The flag false asks for the pair's own image, such as 11 for Polish to English.
    EXPECT_EQ(PairImageIndex(pair, false), c.image) << c.source << "-" << c.target;
    // With the flag true the image is 1 whatever the pair.
    EXPECT_EQ(PairImageIndex(pair, true), 1) << c.source << "-" << c.target;
  }
  const struct {
    int language, image;
  } languages[] = {{kLangEnglish, 13}, {kLangFrench, 15},  {kLangGerman, 14},   {kLangItalian, 16},
                   {kLangSpanish, 17}, {kLangRussian, 18}, {kLangPolish, -1}, {kLangHungarian, -1}};
  // Polish and Hungarian have no image of their own and must give -1, not a number that belongs to
  // another language.
  for (const auto& c : languages) EXPECT_EQ(LanguageImageIndex(c.language), c.image) << c.language;
}

}  // namespace
}  // namespace vrk
