#include "engine/foundations/sentence_pair_markup.h"

#include <gtest/gtest.h>

#include <string>

namespace vrk {
namespace {

TEST(GeneralizeSentencePair, MarksNumbersAndNamesFoundInBoth) {
  struct Case {
    std::string sentence, translation, markedSentence, markedTranslation;
  } cases[] = {
      // "Annie" stands before the 12 in the translation: it is sought only behind it.
      {"Dam 12 jabłek Annie.", "I will give Annie 12 apples.",
       R"(Dam <info tekst="12" typ="%number%"> jabłek Annie.)",
       R"(I will give Annie <info tekst="12" typ="%number%"> apples.)"},
      {"Mam 12 lat i Anna też.", "I am 12 and Anna too.",
       R"(Mam <info tekst="12" typ="%number%"> lat i <info tekst="Anna" typ="%propname%"> też.)",
       R"(I am <info tekst="12" typ="%number%"> and <info tekst="Anna" typ="%propname%"> too.)"},
      // The first word is never a proper name; a number may be.
      {"Anna ma kota.", "Anna has a cat.", "Anna ma kota.", "Anna has a cat."},
      {"12 kotów.", "12 cats.", R"(<info tekst="12" typ="%number%"> kotów.)", R"(<info tekst="12" typ="%number%"> cats.)"},
      // A token missing from the translation stays unmarked in the sentence too.
      {"Widzę Piotra i 3 psy.", "I see Peter and 3 dogs.", R"(Widzę Piotra i <info tekst="3" typ="%number%"> psy.)",
       R"(I see Peter and <info tekst="3" typ="%number%"> dogs.)"},
      // '.' separates tokens, so 2.5 is two numbers.
      {"Kosztuje 2.5 euro.", "It costs 2.5 euro.",
       R"(Kosztuje <info tekst="2" typ="%number%">.<info tekst="5" typ="%number%"> euro.)",
       R"(It costs <info tekst="2" typ="%number%">.<info tekst="5" typ="%number%"> euro.)"},
      {"Kosztuje 1e3 euro.", "It costs 1e3 euro.", R"(Kosztuje <info tekst="1e3" typ="%number%"> euro.)",
       R"(It costs <info tekst="1e3" typ="%number%"> euro.)"},
      // Exact comparison: "ANNA" is not "Anna".
      {"To Anna.", "It is ANNA.", "To Anna.", "It is ANNA."},
      // The same token twice: each occurrence is matched in order.
      {"Daj 5 i 5.", "Give 5 and 5.",
       R"(Daj <info tekst="5" typ="%number%"> i <info tekst="5" typ="%number%">.)",
       R"(Give <info tekst="5" typ="%number%"> and <info tekst="5" typ="%number%">.)"},
      {"", "", "", ""},
      {"  ", "x", "  ", "x"},
  };
  for (const Case& c : cases) {
    std::string sentence = c.sentence;
    std::string translation = c.translation;
    GeneralizeSentencePair(sentence, translation);
    EXPECT_EQ(sentence, c.markedSentence) << c.sentence << " | " << c.translation;
    EXPECT_EQ(translation, c.markedTranslation) << c.sentence << " | " << c.translation;
  }
}

// A token with a quote or '>' would end the attribute or the mark it is
// written into, so it stays unmarked; the tokens after it are still marked.
TEST(GeneralizeSentencePair, TokensThatWouldBreakTheMarkStayUnmarked) {
  std::string sentence = "Napis \"X\" i X> oraz 7.";
  std::string translation = "The sign \"X\" and X> and 7.";
  GeneralizeSentencePair(sentence, translation);
  EXPECT_EQ(sentence, R"(Napis "X" i X> oraz <info tekst="7" typ="%number%">.)");
  EXPECT_EQ(translation, R"(The sign "X" and X> and <info tekst="7" typ="%number%">.)");
}

}  // namespace
}  // namespace vrk
