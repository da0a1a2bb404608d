// The source normalisation passes on builder utterances over small fixture
// dictionaries: contracted forms, capitalised words, the pinned words, the
// sentence-initial words, the quantity words and the homographs of Polish
// and Russian source.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_context_tables.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::WordTexts;
using testing_support::PolishUtteranceOptions;
using testing_support::LookUpList;
using testing_support::ProfilesGuard;
using testing_support::Ref;
namespace pc = polish_context;

int Items(std::string_view angleList) { return static_cast<int>(std::count(angleList.begin(), angleList.end(), '<')); }

TEST(PolishNormalisation, TheTablesAsWritten) {
  ASSERT_EQ(pc::ContractedForms.size(), 12u);
  EXPECT_EQ(pc::ContractedForms.front().Form, "doń"_w);
  EXPECT_EQ(pc::ContractedForms.front().Preposition, "do");
  EXPECT_EQ(pc::ContractedForms.back().Form, "oń"_w);
  EXPECT_EQ(pc::ContractedForms.back().Preposition, "o");
  for (const pc::ContractedForm& f : pc::ContractedForms) {
    EXPECT_EQ(f.Pronoun, "niego");
    EXPECT_NE(pc::kContractedFormList.find("<" + std::string(f.Form) + ">"), std::string_view::npos);
  }
  EXPECT_EQ(Items(pc::kContractedFormList), 12);
  EXPECT_EQ(Items(pc::kLowerCasedFirstWords), 14);
  EXPECT_TRUE(pc::kLowerCasedFirstWords.starts_with("<Ale>"));
  EXPECT_TRUE(pc::kLowerCasedFirstWords.ends_with("<Mają>"_w));
  const int counts[] = {12, 5, 8, 10}, codes[] = {151, 157, 152, 153};
  for (std::size_t k = 0; k < pc::kQuantityWordLists.size(); ++k) {
    EXPECT_EQ(Items(pc::kQuantityWordLists[k].Words), counts[k]) << k;
    EXPECT_EQ(pc::kQuantityWordLists[k].Code, codes[k]) << k;
  }
  EXPECT_TRUE(pc::kQuantityWordLists[0].Words.starts_with("<kilka>"));
  EXPECT_TRUE(pc::kQuantityWordLists[3].Words.ends_with("<obydwoma>"));
}

TEST(PolishNormalisation, ContractedFormsKeepTheirCaseStyle) {
  struct Case {
    const char* token;
    const char* texts;
  };
  const Case cases[] = {{"doń", "do niego"}, {"DOŃ", "DO NIEGO"}, {"Nań", "Na niego"}, {"przezeń", "przez niego"}};
  for (const Case& c : cases) {
    PolishUtterance u(std::string("idzie ") + c.token + " dziś");
    u->ExpandContractedPronouns();
    EXPECT_EQ(WordTexts(u), std::string("idzie ") + c.texts + " dziś") << c.token;
    // The token stays the word's source text.
    EXPECT_EQ(u.Word(1).WideText, Utf8ToUtf16(c.token));
  }
  // Russian source has none.
  PolishUtterance russian("doń", {.Source = kLangRussian, .Target = kLangPolish});
  russian->ExpandContractedPronouns();
  EXPECT_EQ(russian->WordCount(), 1);
}

TEST(PolishNormalisation, CapitalisedWordsAreLookedUpInSmallLetters) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"kot_#10 cat *1", "spać_#8 sleep *8"});
  // Words whose look-up found nothing.
  PolishUtterance u("Ala Kot Spać Xyz", {.Dictionaries = &d.Subset});
  u->RelookCapitalisedWords();
  // A common word: its meanings, kept as written and not translated.
  EXPECT_EQ(u.Word(1).Text, "Kot");
  ASSERT_EQ(u.Word(1).Meanings.Count(), 1);
  EXPECT_EQ(u.Word(1).Meanings.GetItem(0).Headword, "kot");
  for (int n : {feature::TextSet, feature::KeptVerbatim, feature::NotTranslated})
    EXPECT_TRUE(u.Word(1).HasFeature(n)) << n;
  // Only a verb in small letters: the word is looked up again as written
  // (which finds the verb by the look-up's own case rules here), never kept
  // verbatim; nothing in small letters: as it was, without meanings.
  for (int i : {0, 2, 3}) EXPECT_FALSE(u.Word(i).HasFeature(feature::KeptVerbatim)) << i;
  EXPECT_EQ(u.Word(3).Meanings.Count(), 0);
  EXPECT_EQ(u.Word(3).Text, "Xyz");
}

TEST(PolishNormalisation, NalezyAndJeArePinned) {
  PolishUtterance u("należy|należy:168|należeć:4 je|jeść:4|je:222");
  u->PinNalezyJe();
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).Headword, "należeć"_w);
  EXPECT_EQ(u.Word(0).GrammarCode, 4);
  EXPECT_EQ(u.Word(1).Meanings.GetItem(0).Headword, "je");
  EXPECT_EQ(u.Word(1).GrammarCode, 222);
}

TEST(PolishNormalisation, ASentenceInitialNameIsReadAsTheCommonWord) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"ale_#76 but *52"});
  PolishUtterance u("Ale#49,155 śpi", {.Dictionaries = &d.Subset});
  u->NormaliseSourceWords();
  EXPECT_EQ(u.Word(0).Text, "ale");
  EXPECT_EQ(u.Word(0).SourceCapital, 1);
  EXPECT_FALSE(u.Word(0).HasFeature(feature::Person));
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).Headword, "ale");
  // Exactly as listed: "ALE" is not.
  PolishUtterance capitals("ALE śpi", {.Dictionaries = &d.Subset});
  capitals->NormaliseSourceWords();
  EXPECT_EQ(capitals.Word(0).Text, "ALE");
}

TEST(PolishNormalisation, QuantityWordsAndHomographs) {
  PolishUtterance u("kilka:160 Kilka:160 dwaj obu dwoma koło|koło:161|koło:189 maja|maja:209|maj:209");
  u->NormaliseSourceWords();
  EXPECT_EQ(u.Word(0).GrammarCode, 151);
  // Compared with regard to case: the capitalised word keeps its code.
  EXPECT_EQ(u.Word(1).GrammarCode, 160);
  EXPECT_EQ(u.Word(2).GrammarCode, 157);
  EXPECT_EQ(u.Word(3).GrammarCode, 152);
  EXPECT_EQ(u.Word(4).GrammarCode, 153);
  EXPECT_EQ(u.Word(5).Meanings.GetItem(0).GrammarCode, 189);
  EXPECT_EQ(u.Word(5).GrammarCode, 189);
  // "maja" loses the meanings of that headword and reads as "maj".
  ASSERT_EQ(u.Word(6).Meanings.Count(), 1);
  EXPECT_EQ(u.Word(6).Meanings.GetItem(0).Headword, "maj");
  EXPECT_EQ(u.Word(6).BaseForm, "maj");
}

TEST(PolishNormalisation, NimBeforeAVerbBeginsAClause) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"nim2_#76 before *52"});
  struct Case {
    const char* text;
    int word;
    const char* reading;
  };
  const Case cases[] = {
      {"nim przyszedł:16", 0, "nim2"},
      {"spał:16 , nim Ala:181 przyszła:17", 2, "nim2"},
      // No verb form after it, or only an infinitive; not beginning a clause.
      {"spał:16 , nim", 2, "nim"},
      {"Ala:181 , nim spać:1", 2, "nim"},
      {"z nim poszedł:16", 1, "nim"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->NormaliseSourceWords();
    EXPECT_EQ(EngineToUtf8(u.Word(c.word).Text), c.reading) << c.text;
  }
}

TEST(PolishNormalisation, AgeWordsNegationAndTymSamym) {
  // A number, "-" and "latek" become one word with the number in front of
  // its output, behind it for French.
  for (const int target : {kLangEnglish, kLangFrench}) {
    PolishUtterance u("5:151#22 - latek/latek:181", {.Target = target});
    u->NormaliseSourceWords();
    ASSERT_EQ(u->WordCount(), 1) << target;
    EXPECT_EQ(u.Word(0).Text, "latek");
    EXPECT_EQ(u.Word(0).InnerPrefix, target == kLangFrench ? "" : "5-");
    EXPECT_EQ(u.Word(0).InnerSuffix, target == kLangFrench ? " 5" : "");
  }
  // "też nie" before a verb form is split; before another word it stays.
  {
    PolishUtterance u("też_nie śpi:4 też_nie dom:181");
    u->NormaliseSourceWords();
    EXPECT_EQ(WordTexts(u), "też nie śpi też nie dom");
    EXPECT_EQ(u->WordCount(), 5);
  }
  // "tym samym" before an instrumental or a dative plural, or after a
  // preposition: two words.
  struct Case {
    const char* text;
    int words;
  };
  const Case cases[] = {
      {"z:161 tym_samym kotem:224|kot:224{1=5}", 4},
      {"tym_samym kotem:224|kot:224{1=5}", 3},
      {"tym_samym kotom:245|kot:245{2=C}", 3},
      {"tym_samym kotka:209|kotek:209{1=2}", 2},
      {"tym_samym śpi:4|spać:4", 2},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->NormaliseSourceWords();
    EXPECT_EQ(u->WordCount(), c.words) << c.text;
  }
}

TEST(PolishNormalisation, RussianHomographs) {
  const PolishUtteranceOptions russian{.Source = kLangRussian, .Target = kLangPolish};
  struct Case {
    const char* text;
    int word;
    const char* reading;
  };
  const Case cases[] = {
      {"o:161 čto", 1, "čto2"},
      {"i:162 čto", 1, "čto2"},
      {"znaet:4 , čto", 2, "čto1"},
      {"on:160 znaet:4 čto", 2, "čto1"},
      {"on:160 čto ?", 1, "čto2"},
      {"on:160 znaet:4 čto ?", 2, "čto1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, russian);
    u->NormaliseSourceWords();
    EXPECT_EQ(EngineToUtf8(u.Word(c.word).Text), c.reading) << c.text;
  }
  PolishUtterance u("znaet:4 li Tam&cap=1 Odin doma|doma:168|dom:209", russian);
  // Russian words stand in Cyrillic in the source.
  for (int i = 0; i < u->WordCount(); ++i) u.Word(i).WideText = TextToWideForLanguage(u.Word(i).Text, kLangRussian, false);
  u->NormaliseSourceWords();
  EXPECT_EQ(u.Word(1).OutputFlag, 0);
  EXPECT_EQ(u.Word(2).Text, "tam");
  // The word before "Odin" was written with a capital.
  EXPECT_EQ(u.Word(3).Text, "odin");
  EXPECT_EQ(u.Word(4).Meanings.GetItem(0).Headword, "doma");
  PolishUtterance afterPreposition("v:161 doma|doma:168|dom:209", russian);
  afterPreposition->NormaliseSourceWords();
  EXPECT_EQ(afterPreposition.Word(1).Meanings.GetItem(0).Headword, "dom");
}

}  // namespace
}  // namespace vrk
