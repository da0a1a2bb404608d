// The grammar codes that the English rules test on function words, given by
// the shipped dictionaries: each word, looked up as the English word looks
// it up, has a meaning of the code the rules expect of it. What ties each
// code to its words is in the comments of the table (the rules that test it).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/english/english_words.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "shipped_set_fixture.h"

namespace vrk {
namespace {

struct FunctionWordCode {
  int Code;
  const char* Words;  // blank-separated
};

const FunctionWordCode kFunctionWordCodes[] = {
    // A personal pronoun whose object group becomes a subject group, and
    // that stands alone as a noun group.
    {101, "I he she we they"},
    // A following personal pronoun that is an object only when no auxiliary
    // comes after it (otherwise it begins a clause of its own).
    {102, "you it"},
    // An object pronoun after a verb of perception.
    {103, "me him us them her"},
    // A determiner only, an adjectival element of a noun group: before
    // "other" and "whole", and before a verbal noun read as a noun.
    {104, "my your his her its our their"},
    // A determiner or an object pronoun, an adjectival element of a noun group.
    {105, "this that these those"},
    // The articles: left out of a Polish translation; "the" (116 or 117), and
    // the indefinite article of "consider ... a ..." and "what a ...".
    {116, "the"},
    {117, "a an"},
    // Before a determiner ("all the", "both these"); a plural noun follows
    // unless "it" stands before them.
    {119, "all"},
    {121, "both"},
    // Singular quantifiers beside "a", "an", "one", "this"; a third-person
    // verb follows them.
    {124, "each every either neither"},
    // Plural quantifiers beside "these" and "those": the group's number is 2.
    {125, "many several few"},
};

// The shipped English-Polish set of the program folder.
using ShippedFunctionWords = ShippedSetTest<kLangEnglish, kLangPolish>;

TEST_F(ShippedFunctionWords, EachWordHasTheCodeTheRulesTestOnIt) {
  TPodZestawSlownikow* subset = set_->GetSubset(set_->NewSubsetKey());
  for (const FunctionWordCode& entry : kFunctionWordCodes) {
    std::string words = entry.Words;
    for (std::size_t start = 0; start < words.size();) {
      std::size_t end = words.find(' ', start);
      if (end == std::string::npos) end = words.size();
      const std::string word = words.substr(start, end - start);
      start = end + 1;
      SCOPED_TRACE(word + " " + std::to_string(entry.Code));
      TWypSlowaEn list(kLangEnglish, kLangPolish, subset);
      list.AddWord(word, "", "", Utf8ToUtf16(word), false, 0, static_cast<int>(word.size()), {});
      ASSERT_EQ(list.WordCount(), 1);
      const TCustomWypSlowo& w = *list.GetWord(0);
      std::string codes;
      bool found = false;
      for (int i = 0; i < w.Meanings.Count(); ++i) {
        found = found || w.Meanings.GetItem(i).GrammarCode == entry.Code;
        codes += " " + std::to_string(w.Meanings.GetItem(i).GrammarCode);
      }
      EXPECT_TRUE(found) << "the meanings have the codes" << codes;
    }
  }
}

// The function-word code is the reading the word takes first.
TEST_F(ShippedFunctionWords, TheCodeIsTheFirstReading) {
  TPodZestawSlownikow* subset = set_->GetSubset(set_->NewSubsetKey());
  for (const char* word : {"the", "a", "this", "that", "I", "my", "all", "each", "several"}) {
    SCOPED_TRACE(word);
    TWypSlowaEn list(kLangEnglish, kLangPolish, subset);
    list.AddWord(word, "", "", Utf8ToUtf16(word), false, 0, 1, {});
    ASSERT_EQ(list.WordCount(), 1);
    EXPECT_GT(list.GetWord(0)->GrammarCode, 100);
  }
}

// A word whose entry lists a preposition before an adverb reads first as
// the preposition (90), or as the preposition-or-conjunction (96) when a
// conjunction sub-record follows ("before" has an adjective one too).
TEST_F(ShippedFunctionWords, APrepositionWithAnAdverbSenseReadsFirstAsAPreposition) {
  TPodZestawSlownikow* subset = set_->GetSubset(set_->NewSubsetKey());
  const struct {
    std::string word;
    int code;
  } cases[] = {{"in", 90}, {"on", 90}, {"by", 90}, {"over", 90}, {"after", 96}, {"before", 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    TWypSlowaEn list(kLangEnglish, kLangPolish, subset);
    list.AddWord(c.word, "", "", Utf8ToUtf16(c.word), false, 0, static_cast<int>(c.word.size()), {});
    ASSERT_EQ(list.WordCount(), 1);
    EXPECT_EQ(list.GetWord(0)->GrammarCode, c.code);
  }
}

// Every numbered variant and joined phrase the English rules give a word is a
// headword of the shipped main dictionary, with a coded sub-record and an
// equivalent.
TEST_F(ShippedFunctionWords, EveryVariantHeadwordOfTheRulesIsInTheMainDictionary) {
  TPodZestawSlownikow* subset = set_->GetSubset(set_->NewSubsetKey());
  ASSERT_NE(subset->Main, nullptr);
  std::ifstream in(std::string(VRK_SOURCE_DIR) + "/engine/english/variant_headwords.txt");
  ASSERT_TRUE(in.good());
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    SCOPED_TRACE(line);
    ++count;
    int index = 0;
    ASSERT_TRUE(subset->Main->FindWord(Utf8ToEngine(line), index));
    const std::shared_ptr<const TTransSlownikSlowo> entry = subset->Main->SharedEntry(index);
    ASSERT_NE(entry, nullptr);
    ASSERT_GT(entry->Subrecords.Count(), 0);
    const TTransSlownikPodrekord& sub = *entry->Subrecords.GetItem(0);
    EXPECT_FALSE(sub.Code.empty());
    ASSERT_GT(sub.Meanings.Count(), 0);
    EXPECT_FALSE(sub.Meanings.GetItem(0)->GetText().empty());
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace vrk
