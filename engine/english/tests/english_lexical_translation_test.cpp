// The early lexical passes within the whole analysis over a fixture set: a
// word given a variant's text is looked up again and translated from the
// variant's own entry, a multiword token that falls apart is translated
// word by word, and the clitics become the full words the rules choose.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::FixtureDictionarySet;
using testing_support::WorkingModeGuard;

// Every word as "text=first equivalent", after the analysis with the final
// choice.
std::string Translated(TWypowiedzenieEn& u) {
  std::string text;
  for (int i = 0; i < u.WordCount(); ++i) {
    TWypSlowoEn& word = *u.Word(i);
    if (!text.empty()) text += ' ';
    text += EngineToUtf8(word.Text) + "=" + EngineToUtf8(word.FirstEquivalent(false));
  }
  return text;
}

TEST(EnglishLexicalTranslation, VariantsSplitTokensAndClitics) {
  WorkingModeGuard mode(0);
  FixtureDictionarySet set(
      {{"eng5.skt", kKindCategories, EngineLines({"weekdayshort$=Mon,Wed,Sun", "monthnameshort$=Jan,Feb"})},
       {"engpol5.sg",
        kKindMain,
        EngineLines({"Wed1_#1 środa *2", "Jan1_#1 styczeń *14", "wed_#8 poślubić *9", "Jan_#1 Jan *1",
                     "in short_#5 krótko mówiąc", "in_#51 w $6", "short_#4 krótki *5", "words_#1 słowa *3",
                     "word_#1 słowo *3", "he_#50 on *51", "has_#8 mieć *8", "is_#8 być *8", "gone_#8 odejść *9 #7",
                     "big_#4 duży *5", "can_#8 móc *8 #1 puszka *2", "can1_#1 puszka *2", "lid_#1 pokrywka *2",
                     "let_#8 pozwolić *9", "us_#50 my *51", "go_#8 iść *8", "I_#50 ja *51", "had_#8 mieć *8",
                     "would_#8 chcieć *8", "told_#8 powiedzieć *9", "the_#56 ten *52"})}},
      "lexical_translation");
  struct Case {
    const char* row;
    const char* expected;
  } cases[] = {
      // The noun groups' genitive attributes stand after their head: "Wed1"
      // (a plain noun in this set) after "Jan1", "the can1" after "lid".
      {"^Wed Jan 5", "Jan1=styczeń Wed1=środa 5=5"},
      {"^in_short words", "in=w short=krótki words=słowa"},
      {"in_short", "in short=krótko mówiąc"},
      {"^He's big", "he=on is=być big=duży"},
      // A noun-and-verb code, as the cross-references give it.
      {"the can's*4 lid", "lid=pokrywka the=ten can1=puszka"},
      // "let us" + infinitive is the first person plural of the verb alone.
      {"let's go", "let= us= go=iść"},
      // The auxiliary of the compound form it makes with the verb is not
      // written, nor is the subject pronoun in Polish.
      {"I'd told/51", "I= had= told=powiedzieć"},
      {"I'd go", "I= would= go=iść"},
  };
  for (const Case& c : cases) {
    EnglishUtterance u(c.row, set.Subset);
    u->Analyse(0);
    EXPECT_EQ(Translated(*u), c.expected) << c.row;
  }
}

}  // namespace
}  // namespace vrk
