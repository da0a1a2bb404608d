// Articles and English verb marks on builder utterances: the English article
// of a noun group by its noun, its equivalent and its role; the German
// article and declension; the Italian article; the progressive of the
// present; the bare infinitive after a modal rendering.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "engine/polish/tests/polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::LookUpBaseForms;
using testing_support::ProfilesGuard;

class PolishArticles : public ::testing::Test {
 protected:
  PolishArticles() {
    d.Main({"dom_#11 house *1", "woda_#2 water *1", "Paryż_#11 Paris *1", "duży_#5 big *4",
            "pięć_#53 five *55", "mieć_#8 have *8", "czytać_#8 read *8", "mln_#11 million *1",
            "procent_#11 percent *1", "mówić_#8 speak *8"});
    d.TargetCategories({"uncountable$=water,sand"});
  }
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishArticles, EnglishArticleOfTheGroup) {
  struct Case {
    const char* text;
    int word;     // a word of the group asked about
    int article;  // its group's article
  };
  const Case cases[] = {
      {"[V1 widzę/widzieć:2] [N11!3 dom/dom:181]", 1, 1},
      {"[V1 widzę/widzieć:2] [N11!3 duży/duży:100 dom/dom:181]", 1, 1},
      // A predicative, and the object of "mieć" after it, are indefinite.
      {"[V1 jest/być:4] [N24!3 dom/dom:181#75]", 1, 2},
      {"[V1 mam/mieć:2] [N11!3 dom/dom:181]", 1, 2},
      {"[N11!3 dom/dom:181] [V1 mam/mieć:2]", 0, 1},
      // None: a vocative, an uncountable or capitalised equivalent, a
      // plural target (or source while the target is open), no head flag, a
      // numeral leading the group, a head "mln".
      {"[N6!3@7 dom/dom:181]", 0, 0},
      {"[V1 piję/pić:2] [N11!3 woda/woda:181]", 1, 0},
      {"[V1 widzę/widzieć:2] [N11!3 Paryż/Paryż:181]", 1, 0},
      {"[V1 widzę/widzieć:2] [N11!3&lbadoc=2 dom/dom:181]", 1, 0},
      {"[V1 widzę/widzieć:2] [N11!3&lba=2 dom/dom:181]", 1, 0},
      {"[V1 widzę/widzieć:2] [N11 dom/dom:181]", 1, 0},
      {"[V1 widzę/widzieć:2] [N11!3 pięć/pięć:151 dom/dom:181]", 1, 0},
      {"[N11!3 5#22 mln/mln:181]", 0, 0},
      // A group that agrees with the form of "który" before it.
      {"który/który:100{1=14} [N11!3@1&rdz=1 dom/dom:181]", 1, 0},
      {"który/który:100{1=3} [N11!3@1&rdz=1 dom/dom:181]", 1, 1},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    LookUpBaseForms(*u);
    u->ChooseEnglishArticles();
    EXPECT_EQ(u.GroupOf(c.word).ArticleCode, c.article) << c.text;
    // The English rendering reads the definiteness.
    EXPECT_EQ(u.GroupOf(c.word).Definiteness, c.article) << c.text;
  }
}

TEST_F(PolishArticles, TheSettingAndOtherTargetsLeaveEnglishArticlesOut) {
  const char* text = "[V1 widzę/widzieć:2] [N11!3 dom/dom:181]";
  {
    PolishUtterance german(text, {.Target = kLangGerman, .Dictionaries = &d.Subset});
    LookUpBaseForms(*german);
    german->ChooseEnglishArticles();
    EXPECT_EQ(german.GroupOf(1).ArticleCode, 0);
  }
  testing_support::SettingGuard<bool> off(Settings().EnWstawiajPrzedimki, false);
  PolishUtterance u(text, {.Dictionaries = &d.Subset});
  LookUpBaseForms(*u);
  u->ChooseEnglishArticles();
  EXPECT_EQ(u.GroupOf(1).ArticleCode, 0);
}

TEST_F(PolishArticles, GermanArticleAndDeclension) {
  struct Case {
    const char* text;
    int word;
    int article, declension;
  };
  const Case cases[] = {
      // After a form of "który": no article, the weak declension.
      {"który/który:100 [N11 dom/dom:181]", 1, 0, 1},
      {"[V1 widzę/widzieć:2] [N11 dom/dom:181]", 1, 1, 1},
      {"[V1 widzę/widzieć:2] [N11&lbadoc=2&casdoc=4 dom/dom:181]", 1, 0, 0},
      {"[V1 widzę/widzieć:2] [N11 Paryż/Paryż:181]", 1, 0, 0},
      {"[V1 jest/być:4] [N24 dom/dom:181#75]", 1, 0, 0},
      // A longer group: a predicative gets the indefinite article.
      {"[V1 jest/być:4] [N24 duży/duży:100 dom/dom:181#75]", 1, 2, 2},
      {"[V1 widzę/widzieć:2] [N11 duży/duży:100 dom/dom:181]", 1, 1, 1},
      {"[N6@7 dom/dom:181]", 0, 0, 1},
      // A group of flag 4 is left alone.
      {"[V1 widzę/widzieć:2] [N11!4 dom/dom:181]", 1, 0, 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = kLangGerman, .Dictionaries = &d.Subset});
    LookUpBaseForms(*u);
    u->ChooseGermanArticles();
    EXPECT_EQ(u.GroupOf(c.word).ArticleCode, c.article) << c.text;
    EXPECT_EQ(u.GroupOf(c.word).Declension, c.declension) << c.text;
  }
}

TEST_F(PolishArticles, ItalianArticle) {
  struct Case {
    const char* text;
    int word;
    int article;
  };
  const Case cases[] = {
      {"[V1 widzę/widzieć:2] [N11 dom/dom:181]", 1, 1},
      {"[V1 mam/mieć:2] [N11 dom/dom:181]", 1, 2},
      {"[N11 dom/dom:181] [V1 mam/mieć:2]", 0, 2},
      {"[N15 dom/dom:181] [V1 mam/mieć:2]", 0, 1},
      {"[V1 widzę/widzieć:2] [N11 pięć/pięć:151 dom/dom:181]", 2, 0},
      {"[V1 widzę/widzieć:2] [N11 Paryż/Paryż:181]", 1, 0},
      {"bez/bez:161 [N4 dom/dom:181]", 1, 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = kLangItalian, .Dictionaries = &d.Subset});
    LookUpBaseForms(*u);
    u->ChooseItalianArticles();
    EXPECT_EQ(u.GroupOf(c.word).ArticleCode, c.article) << c.text;
  }
  // A superlative gives its group the definite article, even with a numeral.
  PolishUtterance u("[N11 pięć/pięć:151 największy/duży:100 dom/dom:181]",
                    {.Target = kLangItalian, .Dictionaries = &d.Subset});
  LookUpBaseForms(*u);
  u.Word(1).Degree = 2;
  u->ChooseItalianArticles();
  EXPECT_EQ(u.GroupOf(0).ArticleCode, 1);
}

TEST_F(PolishArticles, ProgressiveOfThePresent) {
  struct Case {
    const char* text;
    int word;
    bool progressive;
  };
  const Case cases[] = {
      {"[V1 idę/iść:2&vt=1]", 0, true},
      {"[V1 jadę/jechać:2&vt=1]", 0, true},
      {"[V1 szedłem/iść:11&vt=2]", 0, false},
      {"[V1 czytam/czytać:2&vt=1]", 0, false},
      {"teraz/teraz:168 [V1 czytam/czytać:2&vt=1]", 1, true},
      {"właśnie/właśnie:168 [V1 czytam/czytać:2&vt=1]", 1, true},
      // "have" and the like stay simple; "teraz" counts in its clause only.
      {"teraz/teraz:168 [V1 mam/mieć:2&vt=1]", 1, false},
      {"teraz/teraz:168 | [V1 czytam/czytać:2&vt=1]", 1, false},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    LookUpBaseForms(*u);
    u->MarkEnglishProgressive();
    EXPECT_EQ(u.Word(c.word).HasFeature(37), c.progressive) << c.text;
  }
  PolishUtterance german("[V1 idę/iść:2&vt=1]", {.Target = kLangGerman});
  german->MarkEnglishProgressive();
  EXPECT_FALSE(german.Word(0).HasFeature(37));
}

TEST_F(PolishArticles, ModalRenderingMarksTheClauseVerbs) {
  struct Case {
    const char* rendering;
    bool bare;
  };
  const Case cases[] = {
      {"will go", true}, {"Can go", true}, {"need not go", true}, {"need to go", false}, {"goes", false},
  };
  for (const Case& c : cases) {
    PolishUtterance u("[V1 pójdę/iść:28 czytać/czytać:1] | [V1 śpi/spać:4]", {.Dictionaries = &d.Subset});
    TWypSlowoPl& verb = u.Word(0);
    verb.Alternatives.InsertWithText(0, c.rendering);
    verb.CurrentAlternative = 0;
    u->OnWordListChanged(verb);
    EXPECT_EQ(u.Word(0).HasFeature(86), c.bare) << c.rendering;
    EXPECT_EQ(u.Word(1).HasFeature(86), c.bare) << c.rendering;
    // Another clause keeps what it had.
    EXPECT_FALSE(u.Word(2).HasFeature(86)) << c.rendering;
  }
}

}  // namespace
}  // namespace vrk
