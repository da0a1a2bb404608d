// Two translations looking words up at once through one dictionary subset
// (the shared subset of the translation threads; the dictation window runs
// a translation of its own): every word gets the meanings it gets alone.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::LookUpList;
using testing_support::PolishTestDictionaries;
using testing_support::ProfilesGuard;
using testing_support::Ref;

// The meanings of a word as one text.
std::string MeaningsText(const TWypSlowoPl& word) {
  std::string text = EngineToUtf8(word.Text) + ":";
  for (int i = 0; i < word.Meanings.Count(); ++i) {
    const TZnaczenie& m = word.Meanings.GetItem(i);
    text += " " + EngineToUtf8(m.Headword) + "/" + std::to_string(m.GrammarCode) + "/" +
            std::to_string(m.DictionaryKind) + "/" + std::to_string(m.PriorityMark) + "/" + EngineToUtf8(m.CaseNumberCodes);
  }
  return text;
}

TEST(PolishLookUpThreads, TwoTranslationsLookUpThroughOneSubsetAtOnce) {
  const ProfilesGuard profiles;
  PolishTestDictionaries d;
  d.Main({"kot_#10 cat *1", "koto_#3 koto *1", "pies_#10 dog *1", "dom_#1 house *1", "pisać_#91 write *8",
          "piszący_#5 writing *4", "zamek_#10 castle *1#2 lock *1", "Kot_{LOWPRIOR} #10 Cat *1"});
  d.User({"kotek_#10 kociak"});
  d.Supplementary({"rower_#10 bike *1"});
  d.ProperNames({"Ala_#2 Alice *1"});
  d.References({Ref("kota", 209, "kot", '+'), Ref("kota", 213, "koto", '@'), Ref("psa", 209, "pies"),
                Ref("psy", 239, "pies"), Ref("domu", 211, "dom"), Ref("domy", 239, "dom"), Ref("pisząc", 51, "pisać"),
                Ref("zamku", 211, "zamek÷2"), Ref("rowerem", 220, "rower"), Ref("Ali", 211, "Ala"),
                Ref("kotka", 209, "kotek")});
  const std::vector<std::string> forms = {"kota", "psa", "psy", "domu", "domy", "piszący", "zamku", "rowerem",
                                          "Ali", "Kot", "kotka", "Psa", "dom", "xyz", "polsko-kot"};
  // What each form gives alone.
  std::vector<std::string> expected;
  {
    LookUpList alone(d);
    for (const std::string& form : forms) expected.push_back(MeaningsText(alone.Add(form, true)));
  }
  std::atomic<int> failures{0};
  const auto translate = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      LookUpList list(d);
      for (std::size_t i = 0; i < forms.size(); ++i)
        if (MeaningsText(list.Add(forms[i], true)) != expected[i]) ++failures;
    }
  };
  std::thread main(translate, 300);
  std::thread dictation(translate, 300);
  main.join();
  dictation.join();
  EXPECT_EQ(failures.load(), 0);
  // Nothing of a look-up stays behind in the references dictionary.
  EXPECT_TRUE(d.Subset.References->TargetDictionaries.empty());
}

}  // namespace
}  // namespace vrk
