#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionary_fixture_support.h"
#include "engine/foundations/engine_text.h"
#include "word_test_support.h"

namespace vrk {
namespace {

using testing_support::FixtureDictionarySet;
using testing_support::TestWord;
using testing_support::TestWordList;

// The English-Polish fixture set: main, cross-references, second main,
// proper names, user dictionary and do-not-translate list, built into a
// scratch folder and loaded as the translator loads them.
class WordLookup : public testing::Test {
 protected:
  WordLookup()
      : set_("word_set", {{"engpol5.sg", kKindMain},
                          {"eng5.so", kKindReferences},
                          {"engpol5.sp", kKindSecondMain},
                          {"engpol5.snw", kKindProperNames},
                          {"engpol5.su", kKindUser},
                          {"engpol5.snt", kKindDoNotTranslate}}),
        subset_(set_.Subset) {
    list_ = std::make_unique<TestWordList>(kLangEnglish, kLangPolish, subset_);
    list_->UseTable = false;
  }

  // A token added as the segmenter adds it (a capital marks the source capital).
  TestWord& Add(const std::string& utf8) {
    const std::string text = Utf8ToEngine(utf8);
    list_->AddWord(text, "", " ", Utf8ToUtf16(utf8), false, 0, static_cast<int>(text.size()), {});
    return list_->Word(list_->WordCount() - 1);
  }

  FixtureDictionarySet set_;
  TPodZestawSlownikow* subset_ = nullptr;
  std::unique_ptr<TestWordList> list_;
};

struct Expected {
  int kind;
  std::string headword;
  int code;
  int wordClass;
  int mark;
  std::string firstEquivalent;  // UTF-8
};

TEST_F(WordLookup, TheCascadeReachesEachDictionary) {
  struct Case {
    std::string token;
    std::string base;
    std::vector<Expected> meanings;
  } cases[] = {
      // The user dictionary first; its forms registered: code from the cross-references.
      {"gizmo", "gizmo", {{kKindUser, "gizmo", 'A', 0, 'd', "gadżet"}}},
      // A user entry keeps the main dictionary from being searched directly.
      {"bank", "bank", {{kKindUser, "bank", 1, 0, 'd', "mój bank"}}},
      // The second main-format dictionary, code from the sub-record or from a reference.
      {"car", "car", {{kKindSecondMain, "car", 1, 0, '2', "samochód"}}},
      {"tram", "tram", {{kKindSecondMain, "tram", 'A', 0, '2', "tramwaj"}}},
      // Word forms through the cross-references.
      {"cars", "car", {{kKindSecondMain, "car", 'A', 0, '2', "samochód"}}},
      {"ran", "run", {{kKindMain, "run", '5', 1, 100, "biec"}}},
      {"Londons", "London", {{kKindProperNames, "London", 'A', 0, '2', "Londyn"}}},
      {"houses",
       "house",
       {{kKindUser, "house", 'A', 0, '2', "domek"}, {kKindMain, "house", 'A', 0, '2', "dom"}}},
      // A labelled reference keeps the sub-records of its group.
      {"banking", "bank", {{kKindMain, "bank", '4', 1, '2', "polegać"}}},
      // The main dictionary itself; a code that gives none makes an adverb.
      {"zebra", "zebra", {{kKindMain, "zebra", 1, 0, '2', "zebra"}}},
      {"hello", "hello", {{kKindMain, "hello", 99, 3, '2', "cześć"}}},
      // Nothing: the default noun code.
      {"gizmos", "gizmos", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    TestWord& word = Add(c.token);
    EXPECT_EQ(EngineToUtf8(word.BaseForm), c.base);
    ASSERT_EQ(word.Meanings.Count(), static_cast<int>(c.meanings.size()));
    for (std::size_t i = 0; i < c.meanings.size(); ++i) {
      const TZnaczenie& m = word.Meanings.GetItem(static_cast<int>(i));
      const Expected& e = c.meanings[i];
      EXPECT_EQ(m.DictionaryKind, e.kind) << i;
      EXPECT_EQ(EngineToUtf8(m.Headword), e.headword) << i;
      EXPECT_EQ(m.GrammarCode, e.code) << i;
      EXPECT_EQ(m.WordClass, e.wordClass) << i;
      EXPECT_EQ(m.PriorityMark, e.mark) << i;
      EXPECT_GE(m.Line, 0) << i;
      ASSERT_GT(m.Entry().Subrecords.Count(), 0) << i;
      EXPECT_EQ(EngineToUtf8(m.Entry().Subrecords.GetItem(0)->Meanings.GetItem(0)->GetText()), e.firstEquivalent) << i;
    }
    if (c.meanings.empty()) {
      EXPECT_EQ(word.NotInDictionary, 1);
      EXPECT_EQ(word.GrammarCode, 1);
    } else {
      EXPECT_EQ(word.MeaningAdopted, 1);
      EXPECT_EQ(word.GrammarCode, c.meanings[0].code);
      EXPECT_EQ(word.Resolved, 1);  // the engine slots ran once
    }
  }
  // The kind filter of the cross-references is emptied after the look-up.
  EXPECT_TRUE(subset_->References->TargetDictionaries.empty());
}

TEST_F(WordLookup, SecondTryAndFoundForms) {
  TestWord& capitals = Add("HOUSES");
  EXPECT_EQ(capitals.Text, "houses");
  EXPECT_EQ(capitals.QueryText, "HOUSES");
  EXPECT_EQ(capitals.AllCapitals, 1);
  EXPECT_EQ(capitals.BaseForm, "house");

  TestWord& named = Add("Zebra");  // no sentence capital: a capitalised word
  EXPECT_EQ(named.Text, "zebra");
  EXPECT_EQ(named.InitialCapital, 1);
  EXPECT_EQ(named.Meanings.Count(), 1);

  // A sentence capital allows the lowered first letter without marking it.
  const std::string text = "Zebra";
  list_->AddWord(text, "", " ", u"Zebra", true, 0, 5, {});
  TestWord& initial = list_->Word(list_->WordCount() - 1);
  EXPECT_EQ(initial.Text, "zebra");
  EXPECT_EQ(initial.InitialCapital, 0);
}

TEST_F(WordLookup, NoDerivationSkipsTheEngineSlots) {
  TestWord& word = Add("x");
  EXPECT_TRUE(word.LookUpMeanings("zebra", false, true));
  EXPECT_EQ(word.Resolved, 0);
  // The answer is whether the word has meanings afterwards.
  EXPECT_TRUE(word.LookUpMeanings("nothing", false, false));
  word.Meanings.Clear();
  EXPECT_FALSE(word.LookUpMeanings("nothing", false, false));
}

// The first equivalent of a word's first meaning, in UTF-8.
std::string FirstEquivalent(const TCustomWypSlowo& word) {
  const TTransSlownikPodrekord* sub = word.Meanings.GetItem(0).Entry().Subrecords.GetItem(0);
  if (sub == nullptr || sub->Meanings.Count() == 0) return "";
  return EngineToUtf8(sub->Meanings.GetItem(0)->GetText());
}

TEST_F(WordLookup, WordsOfOneLineShareItsEntryUntilARuleChangesIt) {
  TestWord& first = Add("zebra");
  TestWord& second = Add("zebra");
  ASSERT_EQ(first.Meanings.Count(), 1);
  ASSERT_EQ(second.Meanings.Count(), 1);
  EXPECT_EQ(&first.Meanings.GetItem(0).Entry(), &second.Meanings.GetItem(0).Entry());
  // A rule that adds equivalents changes the first word's entry only.
  first.ForceEquivalents(Utf8ToEngine("pasiak"), true);
  EXPECT_EQ(FirstEquivalent(first), "pasiak");
  EXPECT_EQ(FirstEquivalent(second), "zebra");
  // Nor does the dictionary's entry change for the next word.
  TestWord& third = Add("zebra");
  EXPECT_EQ(FirstEquivalent(third), "zebra");
  EXPECT_EQ(&third.Meanings.GetItem(0).Entry(), &second.Meanings.GetItem(0).Entry());
  EXPECT_EQ(third.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Meanings.Count(), 1);
}

// A word that alone holds the dictionary's entry still changes a copy: the
// dictionary hands the same entry to the next look-up of the line.
TEST_F(WordLookup, ASoleHolderChangesACopyOfTheDictionarysEntry) {
  TestWord& only = Add("zebra");
  ASSERT_EQ(only.Meanings.Count(), 1);
  only.ForceEquivalents(Utf8ToEngine("pasiak"), true);
  EXPECT_EQ(FirstEquivalent(only), "pasiak");
  TestWord& next = Add("zebra");
  EXPECT_EQ(FirstEquivalent(next), "zebra");
  EXPECT_EQ(next.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Meanings.Count(), 1);
}

TEST_F(WordLookup, TheNextLookUpSeesAnEditedUserDictionary) {
  TestWord& before = Add("gizmo");
  ASSERT_EQ(before.Meanings.Count(), 1);
  EXPECT_EQ(FirstEquivalent(before), "gadżet");
  TTransSlownikGlowny& user = *subset_->User;
  ASSERT_TRUE(user.SetMeaning(before.Meanings.GetItem(0).Line, 0, 0, "", "", CharSet(), Utf8ToEngine("widżet")));
  TestWord& after = Add("gizmo");
  EXPECT_EQ(FirstEquivalent(after), "widżet");
  EXPECT_EQ(FirstEquivalent(before), "gadżet");  // a word looked up before keeps what it found

  // A headword new to the user dictionary comes first from the next look-up on.
  EXPECT_EQ(FirstEquivalent(Add("zebra")), "zebra");
  user.AddEntry("zebra", Utf8ToEngine("koń w paski"), "", "", false, "", true, false, CharSet(), word_class::NoClass);
  TestWord& added = Add("zebra");
  ASSERT_GE(added.Meanings.Count(), 1);
  EXPECT_EQ(added.Meanings.GetItem(0).DictionaryKind, kKindUser);
  EXPECT_EQ(FirstEquivalent(added), "koń w paski");
}

TEST_F(WordLookup, DoNotTranslateList) {
  TestWord& word = Add("IBM");
  EXPECT_TRUE(word.HasAllFeatures({82, 83, 84}));
  EXPECT_EQ(word.Text, "IBM");
  EXPECT_EQ(word.LookUpCalls, 0);  // not classified
}

}  // namespace
}  // namespace vrk
