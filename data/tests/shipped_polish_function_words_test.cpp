// Polish function words in the shipped Polish-English set: each, looked up as
// the Polish word looks it up, reads first as itself (its own word without
// inflection, above any form of another word spelt the same), and every
// cross-reference leads to a headword that the main dictionary or the
// proper names hold.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/dictionaries/cross_references.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_utterance.h"
#include "engine/sentence/utterance_list.h"
#include "shipped_set_fixture.h"

namespace vrk {
namespace {

class ShippedPolishWords : public ShippedSetTest<kLangPolish, kLangEnglish> {
 protected:
  void SetUp() override {
    ShippedSetTest::SetUp();
    subset_ = set_->GetSubset(set_->NewSubsetKey());
  }

  // The first meaning of a word (UTF-8) looked up alone: "headword class".
  std::string FirstReading(std::string_view utf8) {
    TWypowiedzenia list(nullptr, kLangPolish, kLangEnglish, subset_);
    auto owned = std::make_unique<TWypowiedzeniePl>(&list);
    TWypowiedzeniePl* utterance = owned.get();
    list.Append(std::move(owned));
    const std::string text = Utf8ToEngine(utf8);
    utterance->GetWords()->AddWord(text, "", "", Utf8ToUtf16(utf8), false, 0, static_cast<int>(text.size()), {});
    const TWypSlowoPl& word = *utterance->Word(0);
    if (word.Meanings.Count() == 0) return "(none)";
    const TZnaczenie& m = word.Meanings.GetItem(0);
    return EngineToUtf8(m.Headword) + " " + std::to_string(m.WordClass);
  }

  TPodZestawSlownikow* subset_ = nullptr;
};

TEST_F(ShippedPolishWords, FunctionWordsReadFirstAsThemselves) {
  using namespace word_class;
  struct Case {
    const char* word;
    int cls;
  };
  // "a" is also a form of "aa", "lub" of "lubić", "ale" of "ala", "w" a
  // letter, "potem" a form of "pot", "nie" a form of "one".
  const Case cases[] = {
      {"a", Conjunction},     {"i", Conjunction},      {"lub", Conjunction},   {"ale", Conjunction},
      {"że", Conjunction},    {"czy", Conjunction},    {"albo", Conjunction},  {"bo", Conjunction},
      {"więc", Conjunction},  {"gdy", Conjunction},    {"w", Preposition},     {"z", Preposition},
      {"na", Preposition},    {"do", Preposition},     {"o", Preposition},     {"bez", Preposition},
      {"przez", Preposition}, {"nie", Particle},       {"już", Particle},      {"też", Particle},
      {"tylko", Particle},    {"jeszcze", Particle},   {"potem", Adverb},      {"bardzo", Adverb},
      {"tam", Adverb},        {"teraz", Adverb},       {"się", Pronoun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(FirstReading(c.word), std::string(c.word) + " " + std::to_string(c.cls));
  }
}

TEST_F(ShippedPolishWords, AnInflectedFormReadsFirstAsItsCommonWord) {
  // "ma" was once also a verb of its own (an English rendering of "shall").
  EXPECT_EQ(FirstReading("ma"), "mieć 1");
  EXPECT_EQ(FirstReading("psa"), "pies 0");
}

TEST_F(ShippedPolishWords, EveryReferenceLeadsToAHeadword) {
  const TSlownikHaslaLocal& references = set_->ReferenceList;
  ASSERT_GT(references.Count(), 0);
  std::set<std::string> checked;
  std::string stored;
  int missing = 0;
  std::string examples;
  for (int i = 0; i < references.Count(); ++i) {
    references.GetStoredLine(i, stored);
    const std::string headword = ReferenceHeadword(references.DecodeStoredLine(stored), true, true);
    if (!checked.insert(headword).second) continue;
    int index = 0;
    if (subset_->Main->FindWord(headword, index) || subset_->ProperNames->FindWord(headword, index)) continue;
    if (++missing <= 10) examples += " " + EngineToUtf8(headword);
  }
  EXPECT_EQ(missing, 0) << "for example" << examples;
}

}  // namespace
}  // namespace vrk
