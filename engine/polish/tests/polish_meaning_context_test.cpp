// The meaning choice by context on builder utterances: each step of the
// decision with the cases that tell its rules apart, and the clause index of
// the pipeline's run against the walks of single calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_context_tables.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;
using testing_support::PolishUtteranceOptions;
namespace pc = polish_context;

// The form features of every meaning, from its code, as the look-up gives them.
void DeriveForms(PolishUtterance& u) {
  for (int i = 0; i < u->WordCount(); ++i) u.Word(i).DeriveMeaningFeatures();
}

// "headword:code" of meaning 0, and the word's own code after it.
std::string Reading(PolishUtterance& u, int i) {
  const TWypSlowoPl& w = u.Word(i);
  if (w.Meanings.Count() == 0) return "-";
  const TZnaczenie& m = w.Meanings.GetItem(0);
  return EngineToUtf8(m.Headword) + ":" + std::to_string(m.GrammarCode) + " " + std::to_string(w.GrammarCode);
}

int MarkOf(PolishUtterance& u, int i, std::string_view headword, int code) {
  const TZnaczenia& meanings = u.Word(i).Meanings;
  for (int k = 0; k < meanings.Count(); ++k)
    if (meanings.GetItem(k).Headword == Utf8ToEngine(headword) && meanings.GetItem(k).GrammarCode == code)
      return meanings.GetItem(k).PriorityMark;
  return -1;
}

// The decision for word i of a text form; the reading it adopts.
std::string Decide(std::string_view text, int i, PolishUtteranceOptions options = {}) {
  PolishUtterance u(text, options);
  DeriveForms(u);
  u->ResolveWordMeaning(i);
  return Reading(u, i);
}

TEST(PolishMeaningContext, TheTablesAsWritten) {
  ASSERT_EQ(pc::kBedeRecords.size(), 12u);
  EXPECT_EQ(pc::kBedeRecords.front().Form, "będę"_w);
  EXPECT_EQ(pc::kBedeRecords.front().Follows, CodesOf({{1, 1}, {16, 17}, {77, 77}}));
  EXPECT_EQ(pc::kBedeRecords.front().FutureCode, 26);
  EXPECT_EQ(pc::kBedeRecords[2].Follows, CodesOf({{1, 1}, {16, 18}, {77, 77}}));
  EXPECT_EQ(pc::kBedeRecords[5].Form, "będą"_w);
  EXPECT_EQ(pc::kBedeRecords[6].Form, "budu");
  EXPECT_EQ(pc::kBedeRecords.back().Form, "budut");
  EXPECT_EQ(pc::kBedeRecords.back().Follows, CodesOf({{1, 1}}));
  EXPECT_EQ(pc::kBedeRecords.back().FutureCode, 31);
  const std::string_view pronouns = pc::kObjectPronouns;
  EXPECT_EQ(std::count(pronouns.begin(), pronouns.end(), '<'), 44);
  EXPECT_TRUE(pronouns.starts_with("<mnie>"));
  EXPECT_TRUE(pronouns.ends_with("<nimi><nich>"));
}

TEST(PolishMeaningContext, OneMeaningOrNone) {
  // A number keeps what it has; one meaning is adopted.
  {
    PolishUtterance u("5:151#22|pięć:151|pięć:165");
    u->ResolveWordMeaning(0);
    EXPECT_EQ(u.Word(0).Meanings.GetItem(0).GrammarCode, 151);
    EXPECT_EQ(u.Word(0).GrammarCode, 151);
  }
  EXPECT_EQ(Decide("kotem|kot:224", 0), "kot:224 224");
  // Without meanings the text is set again; a split token's marks stay.
  PolishUtterance u("xyz:181#144,146&tr=1");
  u->ResolveWordMeaning(0);
  EXPECT_TRUE(u.Word(0).HasFeature(feature::SplitPart));
  EXPECT_TRUE(u.Word(0).HasFeature(feature::LastSplitPart));
  EXPECT_EQ(u.Word(0).NotInDictionary, 1);
}

TEST(PolishMeaningContext, PinnedWordsAreLeftAlone) {
  PolishUtterance u("należy:4|należeć:4|należy:168 je:4|jeść:4|one:222");
  u->ResolveWordMeaning(0);
  u->ResolveWordMeaning(1);
  EXPECT_EQ(Reading(u, 0), "należeć:4 4");
  EXPECT_EQ(Reading(u, 1), "jeść:4 4");
}

TEST(PolishMeaningContext, Moze) {
  constexpr const char* kMoze = "może|móc:4|może:168";
  // After a preposition: the adverb, the verb back to the normal mark.
  {
    PolishUtterance u(std::string("o:161 ") + "może|móc:4*d|może:168");
    DeriveForms(u);
    u->ResolveWordMeaning(1);
    EXPECT_EQ(Reading(u, 1), "może:168 168");
    EXPECT_EQ(MarkOf(u, 1, "móc", 4), '2');
  }
  // A finite verb in the clause, before or after: the adverb.
  EXPECT_EQ(Decide(std::string("Ala:181|Ala:181 ") + kMoze + " śpi:4|spać:4", 1), "może:168 168");
  EXPECT_EQ(Decide(std::string("Ala:181|Ala:181 śpi:4|spać:4 ") + kMoze, 2), "może:168 168");
  // ... but not past a conjunction or a comma.
  EXPECT_EQ(Decide(std::string("śpi:4|spać:4 i:162 ") + kMoze + " spać:1|spać:1", 2), "móc:4 4");
  // An infinitive, or "nie" before it: the verb.
  EXPECT_EQ(Decide(std::string(kMoze) + " spać:1|spać:1", 0), "móc:4 4");
  EXPECT_EQ(Decide(std::string("nie:163|nie:163 ") + kMoze, 1), "móc:4 4");
  // Neither: both raised, the adverb, tense 1 and third person.
  PolishUtterance u(std::string("Ala:181|Ala:181 ") + kMoze + " tak:168|tak:168");
  DeriveForms(u);
  u->ResolveWordMeaning(1);
  EXPECT_EQ(Reading(u, 1), "może:168 168");
  EXPECT_EQ(MarkOf(u, 1, "móc", 4), 'd');
  EXPECT_EQ(MarkOf(u, 1, "może", 168), 'd');
  EXPECT_EQ(u.Word(1).TenseCode, 1);
  EXPECT_EQ(u.Word(1).TargetPersonNumberCode, 3);
}

TEST(PolishMeaningContext, RussianMozetByt) {
  PolishUtteranceOptions russian{.Source = kLangRussian, .Target = kLangPolish};
  EXPECT_EQ(Decide("v:161 možet_byt'|moč':4|možet_byt':168", 1, russian), "možet byt':168 168");
  // No infinitive rule for the Russian phrase: without a verb it keeps its reading.
  EXPECT_EQ(Decide("možet_byt'|moč':4|možet_byt':168 spat':1|spat':1", 0, russian), "moč':4 -1");
}

TEST(PolishMeaningContext, VerbOrNominalByPlace) {
  // Right after a preposition the nominal reading wins and is preferred.
  {
    PolishUtterance u("na:161 piła|pić:17*d|piła:181~2");
    DeriveForms(u);
    u->ResolveWordMeaning(1);
    EXPECT_EQ(Reading(u, 1), "piła:181 181");
    EXPECT_EQ(MarkOf(u, 1, "piła", 181), 'd');
    EXPECT_EQ(MarkOf(u, 1, "pić", 17), '2');
  }
  // After a preposition and an agreeing modifier, in a case the preposition
  // governs: the nominal reading.
  PolishUtterance u("z:161|z:161 nową|nowy:118 piłą|pić:4|piła:224~2");
  DeriveForms(u);
  u.Word(0).Meanings.GetItem(0).MutableEntry().BodyMarkerValue = "5";
  u->ResolveWordMeaning(2);
  EXPECT_EQ(Reading(u, 2), "piła:224 224");
}

TEST(PolishMeaningContext, AnotherVerbInTheClause) {
  // Equal marks: the nominal reading, the verb back to normal.
  EXPECT_EQ(Decide("Ala:181|Ala:181 ma:4|mieć:4 piła|pić:17|piła:181~2", 2), "piła:181 181");
  // Different marks: the higher one.
  EXPECT_EQ(Decide("Ala:181|Ala:181 ma:4|mieć:4 piła|pić:17*d|piła:181~2", 2), "pić:17 17");
  // Not past a conjunction: no other verb there.
  EXPECT_NE(Decide("Ala:181|Ala:181 ma:4|mieć:4 i:162 piła|pić:17|piła:181~2", 3), "piła:181 181");
  // An auxiliary of the verb reading is no other verb: "będzie" admits 17.
  EXPECT_EQ(Decide("będzie:28|być:28 piła|pić:17|piła:181~2", 1), "pić:17 17");
}

TEST(PolishMeaningContext, ReflexiveSieAndNegation) {
  // Without them the agreeing modifier after the word would make it the noun.
  ASSERT_EQ(Decide("piła|pić:17|piła:181~2 nowa|nowy:121", 0), "piła:181 181");
  // "się" before the word, and nothing finite beyond it: the verb.
  EXPECT_EQ(Decide("się:222|się:222 piła|pić:17|piła:181~2 nowa|nowy:121", 1), "pić:17 17");
  // Past object pronouns, on either side.
  EXPECT_EQ(Decide("nowa|nowy:121 piła|pić:17|piła:181~2 mu:215|on:215 się:222|się:222", 1), "pić:17 17");
  // A finite verb beyond "się" (an auxiliary, so no other verb): no decision here.
  EXPECT_EQ(Decide("będzie:28|być:28 się:222|się:222 piła|pić:17|piła:181~2 nowa|nowy:121", 2), "piła:181 181");
  // "stara się" with an infinitive after it.
  EXPECT_EQ(Decide("stara|starać:4|stary:121 się:222|się:222 pisać:1|pisać:1", 0), "starać:4 4");
  // After "nie": the verb; not when a preposition comes before "nie".
  EXPECT_EQ(Decide("nie:163|nie:163 piła|pić:17|piła:181~2 nowa|nowy:121", 1), "pić:17 17");
  EXPECT_EQ(Decide("do:161 nie:163|nie:163 piła|pić:17|piła:181~2 nowa|nowy:121", 2), "piła:181 181");
}

TEST(PolishMeaningContext, TheSubjectDecides) {
  // "były" is always the verb.
  EXPECT_EQ(Decide("były|były:131|być:25", 0), "być:25 25");
  // A past form beside a passive participle form: the verb.
  EXPECT_EQ(Decide("kochana|kochany:64|kochać:17", 0), "kochać:17 17");
  // Third person: a nominative before it in the clause makes it the verb.
  EXPECT_EQ(Decide("Ala:181|Ala:181 piła|pić:17|piła:181~2", 1), "pić:17 17");
  // A modifier beside it that agrees with the noun reading: the noun.
  EXPECT_EQ(Decide("piła|pić:17|piła:181~2 nowa|nowy:121", 0), "piła:181 181");
  EXPECT_EQ(Decide("nowa|nowy:121 piła|pić:17|piła:181~2", 1), "piła:181 181");
  // "który" before it (read first, as the pipeline goes) opens a relative
  // clause and is its subject: the verb.
  {
    PolishUtterance relative("która|który:121 piła|pić:17|piła:181~2");
    DeriveForms(relative);
    relative->ResolveWordMeaning(0);
    relative->ResolveWordMeaning(1);
    EXPECT_EQ(Reading(relative, 1), "pić:17 17");
  }
  // Third person plural with a nominative plural before it: the verb.
  EXPECT_EQ(Decide("koty:239|kot:239~10 piją|pić:7|piją:239~2", 1), "pić:7 7");
  // Nothing decides: meaning 0, preferred.
  PolishUtterance u("piła|pić:17|piła:181~2");
  DeriveForms(u);
  u->ResolveWordMeaning(0);
  EXPECT_EQ(Reading(u, 0), "pić:17 17");
  EXPECT_EQ(MarkOf(u, 0, "pić", 17), 'd');
}

TEST(PolishMeaningContext, RaisedOtherReadings) {
  // A raised reading of neither kind wins over a plain nominal one.
  EXPECT_EQ(Decide("a|aa:241|a:162*9", 0), "a:162 162");
  // ... but not over a nominal one marked above it.
  EXPECT_EQ(Decide("mu|on:215*Z|mu:164*P", 0), "on:215 215");
  EXPECT_EQ(Decide("mu|on:215*P|mu:164*P", 0), "mu:164 164");
  // Beside both kinds: the raised candidate first.
  EXPECT_EQ(Decide("lecz|leczyć:47|lecz:162*9|lecz:181*d", 0), "lecz:181 181");
  EXPECT_EQ(Decide("lecz|leczyć:47|lecz:162*9|lecz:181", 0), "lecz:162 162");
}

TEST(PolishMeaningContext, OneKindByTheCodesOfTheTopTier) {
  struct Case {
    const char* text;
    int word;
    const char* reading;
  };
  const Case cases[] = {
      {"obok|obok:168|obok:161", 0, "obok:161 161"},
      {"rankiem|rankiem:168|ranek:224", 0, "ranek:224 224"},
      {"czasami|czasami:168|czas:247", 0, "czas:247 247"},
      {"razem|razem:168|raz:224~11", 0, "raz:224 224"},
      // "razem" after an agreeing modifier: the noun, before a raised adverb.
      {"razem|razem:168*9|raz:224~11", 0, "razem:168 168"},
      {"tym:113|ten:113 razem|razem:168*9|raz:224~11", 1, "raz:224 224"},
      {"należało|należało:168|należeć:18", 0, "należeć:18 18"},
      // Another set: meaning 0.
      {"tak|tak:168|tak:163", 0, "tak:168 168"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decide(c.text, c.word), c.reading) << c.text;
  // {141, 215}: the adjective when it agrees with the noun beside it; else
  // nothing is adopted.
  EXPECT_EQ(Decide("domowi|domowy:141|dom:215~11 ludzie:239|człowiek:239~0", 0), "domowy:141 141");
  PolishUtterance u("domowi:215|domowy:141|dom:215~11");
  DeriveForms(u);
  u->ResolveWordMeaning(0);
  EXPECT_EQ(u.Word(0).GrammarCode, 215);
  EXPECT_EQ(Reading(u, 0), "domowy:141 215");
}

// The pipeline's run over the words reads the spans from its index; single
// calls walk them. Both settle every word the same on utterances of random
// words.
TEST(PolishMeaningContext, TheClauseIndexAnswersAsTheWalks) {
  const std::vector<std::string> pool = {
      "piła|pić:17|piła:181~2", "ma:4|mieć:4", "Ala:181|Ala:181", "i:162|i:162", ",", "nie:163|nie:163",
      "się:222|się:222", "mu:215|on:215", "na:161|na:161", "nowa|nowy:121", "koty:239|kot:239~10",
      "piją|pić:7|piją:239~2", "będzie:28|być:28", "może|móc:4|może:168", "spać:1|spać:1", "ani:162|ani:162",
      "stara|starać:4|stary:121", "tym:113|ten:113", "bardzo:168|bardzo:168", "były|być:25|były:131"};
  std::mt19937 random(51);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int length = 2 + static_cast<int>(random() % 14);
    for (int k = 0; k < length; ++k) text += (k ? " " : "") + pool[random() % pool.size()];
    PolishUtterance inOrder(text), single(text);
    DeriveForms(inOrder);
    DeriveForms(single);
    for (int i = 0; i < inOrder->WordCount(); ++i) {
      inOrder->ResolveWordMeaningInOrder(i);
      single->ResolveWordMeaning(i);
    }
    for (int i = 0; i < inOrder->WordCount(); ++i) {
      ASSERT_EQ(Reading(inOrder, i), Reading(single, i)) << text << " word " << i;
      for (int k = 0; k < inOrder.Word(i).Meanings.Count(); ++k)
        ASSERT_EQ(inOrder.Word(i).Meanings.GetItem(k).PriorityMark, single.Word(i).Meanings.GetItem(k).PriorityMark)
            << text << " word " << i;
    }
  }
}

}  // namespace
}  // namespace vrk
