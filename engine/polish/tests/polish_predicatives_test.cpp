// The passive, predicatives and noun senses by case on builder utterances:
// the participle codes each auxiliary takes (row by row), the participle
// found before, two before or after the auxiliary and moved beside it, the
// marks of each target, subjects of intransitive verbs, predicative nouns
// and adjectives, the nominative of a clause-initial noun, the noun meaning
// by its group's cases and the sub-kinds of groups.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;
using testing_support::WordTexts;

// Tries each auxiliary code with the four participle codes and collects those that join. The
// participle already stands right behind the auxiliary, so no move is involved and word 1 is the
// participle in every try.
TEST(PolishPassive, TheParticipleCodesOfEachAuxiliaryForm) {
  struct Case {
    int auxiliary;
    const char* accepted;  // of 64 65 66 67
  };
  // Neighbouring entries share a set, such as 5 and 48 with "65 67". Code 1 takes all four
  // participles and code 50 none, which is why its string is empty.
  const Case cases[] = {
      {11, "64"}, {38, "64"},         {12, "66"}, {77, "66"},          {18, "67"},          {40, "67"},
      {2, "64 66"}, {27, "64 66"},    {4, "64 66 67"}, {47, "64 66 67"}, {20, "65"},        {45, "65"},
      {21, "67"}, {78, "67"},         {5, "65 67"}, {48, "65 67"},     {1, "64 65 66 67"},  {50, ""},
  };
  for (const Case& c : cases) {
    std::string accepted;
    for (int p = 64; p <= 67; ++p) {
      const std::string code = std::to_string(p);
      PolishUtterance u("[V1 być/być:" + std::to_string(c.auxiliary) + "] [N@1 robiony/robić:" + code + "]");
      u->JoinPassiveParticiples();
      // Feature 206 on the participle is the sign that the join took place. The codes are
      // collected in rising order with a blank between them, so the strings in the table must be
      // written the same way: for auxiliary 2 the tries 64 and 66 succeed and give "64 66".
      if (u.Word(1).HasFeature(206)) accepted += (accepted.empty() ? "" : " ") + code;
    }
    EXPECT_EQ(accepted, c.accepted) << c.auxiliary;
  }
}

TEST(PolishPassive, TheParticipleJoinsItsAuxiliary) {
  struct Case {
    const char* text;
    const char* order;  // afterwards
    // The two indices count words after the join, not in the source text. In the second row
    // budowany starts as word 1 and ends as word 2, behind jest.
    int auxiliary, participle, voice;
  };
  // The participle ends up directly behind its auxiliary from either side. In "zbudowany nie był"
  // it crosses both words, and in "został dzisiaj zbudowany" it passes dzisiaj, which ends up
  // last. The voice code of the participle follows the auxiliary's lemma: 2 with być, 4 with
  // zostać and zostawać.
  const Case cases[] = {
      {"[N@1 dom/dom:181] [V1 jest/być:4] [N@1 budowany/budować:64]", "dom jest budowany", 1, 2, 2},
      {"[N@1 dom/dom:181] [N@1 budowany/budować:64] [V1 jest/być:4]", "dom jest budowany", 1, 2, 2},
      {"[N@1 zbudowany/zbudować:64] nie:163 [V1 był/być:16]", "nie był zbudowany", 1, 2, 2},
      {"[V1 został/zostać:16] [N@1 dzisiaj/dzisiaj:181] [N@1 zbudowany/zbudować:64]", "został zbudowany dzisiaj", 0, 1,
       4},
      {"[V1 zostaje/zostawać:4] [N@1 zbudowana/zbudować:66]", "zostaje zbudowana", 0, 1, 4},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->JoinPassiveParticiples();
    EXPECT_EQ(WordTexts(u), c.order) << c.text;
    const TWypSlowoPl& aux = u.Word(c.auxiliary);
    const TWypSlowoPl& p = u.Word(c.participle);
    // The join clears the output flag of the auxiliary for the builder's default target. The tests
    // where no join happens, or where the target is Russian, find it still at 1.
    EXPECT_EQ(aux.OutputFlag, 0) << c.text;
    EXPECT_EQ(aux.VoiceCode, 1) << c.text;
    EXPECT_EQ(p.VoiceCode, c.voice) << c.text;
    EXPECT_TRUE(p.HasFeature(206) && p.HasFeature(200) && aux.HasFeature(87)) << c.text;
    // One verb group of kind 2 from the auxiliary to the participle.
    EXPECT_EQ(u.GroupOf(c.auxiliary).Kind, 2) << c.text;
    EXPECT_TRUE(u->InSameGroup(c.auxiliary, c.participle)) << c.text;
  }
}

// The voice codes are the same as for the default target, but nothing moves, so the participle is
// still word 2 behind dzisiaj. It carries feature 210 in place of 200, and the auxiliary keeps its
// output flag.
TEST(PolishPassive, ARussianTargetKeepsThePlacesAndTheAuxiliary) {
  PolishUtterance u("[V1 jest/być:4] [N@1 dzisiaj/dzisiaj:181] [N@1 budowany/budować:64]", {.Target = kLangRussian});
  u->JoinPassiveParticiples();
  EXPECT_EQ(WordTexts(u), "jest dzisiaj budowany");
  EXPECT_EQ(u.Word(0).OutputFlag, 1);
  EXPECT_EQ(u.Word(0).VoiceCode, 1);
  EXPECT_EQ(u.Word(2).VoiceCode, 2);
  EXPECT_TRUE(u.Word(2).HasFeature(210));
  EXPECT_FALSE(u.Word(2).HasFeature(200));
}

// The i between the two words prevents the join: both still get their marks, 200 and 87, but the
// participle has voice code 0 and goes on heading a noun group of its own.
TEST(PolishPassive, ACoordinatedParticipleIsOnlyMarked) {
  PolishUtterance u("[V1 jest/być:4] i:162 [N@1 budowany/budować:64]");
  u->JoinPassiveParticiples();
  EXPECT_EQ(u.Word(0).OutputFlag, 1);
  EXPECT_EQ(u.Word(2).VoiceCode, 0);
  EXPECT_TRUE(u.Word(2).HasFeature(200));
  EXPECT_TRUE(u.Word(0).HasFeature(87));
  EXPECT_TRUE(u->IsNounGroupStart(2));
}

// The first participle joins jest, and the one after i follows it: its noun group becomes a verb
// group of kind 2 as well, though i stands between them.
TEST(PolishPassive, ASecondParticipleAfterI) {
  PolishUtterance u("[V1 jest/być:4] [N@1 myty/myć:64] i:162 [N@1 suszony/suszyć:64]");
  u->JoinPassiveParticiples();
  EXPECT_EQ(u.GroupOf(3).GroupClass, group_class::Verb);
  EXPECT_EQ(u.GroupOf(3).Kind, 2);
}

// The meanings listed after the first "|" are an adjective (100) and a participle (64). With equal
// marks the pass switches the word to 64 and can then join it. With "*1" the participle meaning
// has the lower mark, so the word stays an adjective and the auxiliary keeps its output flag.
TEST(PolishPassive, AnAdjectiveWithAParticipleMeaningOfTheSameMark) {
  PolishUtterance u("[V1 jest/być:4] [N@1 otwarty/otwarty:100|otwarty:100|otworzyć:64]");
  u->JoinPassiveParticiples();
  EXPECT_EQ(u.Word(1).GrammarCode, 64);
  EXPECT_EQ(u.Word(0).OutputFlag, 0);

  PolishUtterance lower("[V1 jest/być:4] [N@1 otwarty/otwarty:100|otwarty:100|otworzyć:64*1]");
  lower->JoinPassiveParticiples();
  EXPECT_EQ(lower.Word(1).GrammarCode, 100);
  EXPECT_EQ(lower.Word(0).OutputFlag, 1);
}

// The two rounds differ only in "!8", which sets flag 8 on the subject's group; participle code 73
// joins with that flag and not without it. Word 3 is budowanych, since the subject group takes
// words 0 and 1.
TEST(PolishPassive, Code73WithAQuantitySubject) {
  for (const bool quantity : {true, false}) {
    PolishUtterance u(std::string("[N6") + (quantity ? "!8" : "") +
                      "@A pięć/pięć:151 domów/dom:181] [V1 jest/być:4&pn=3] [N@1 budowanych/budować:73]");
    u->JoinPassiveParticiples();
    EXPECT_EQ(u.Word(3).HasFeature(206), quantity);
  }
}

TEST(PolishSubjectKinds, AnIntransitiveVerbHasNoObject) {
  struct Case {
    const char* text;
    // Given as the index of a word inside the group, which is what GroupOf takes.
    int group;
    int kind;
  };
  // Before śpi, kind 15 becomes 6 and kind 34 becomes 31, while widzi with feature 52 leaves 15
  // alone. Behind the verb the picture changes: jest turns kind 11 into 3, but śpi leaves it.
  // Without a verb the kind stays as built.
  const Case cases[] = {
      {"[N15@14 dziecko/dziecko:187] [V1 śpi/spać:4]", 0, 6},
      {"[N34@14 Xyz:0] [V1 śpi/spać:4]", 0, 31},
      {"[N15@14 dziecko/dziecko:187] [V1 widzi/widzieć:4#52]", 0, 15},
      {"[N15@14 nauczanie/nauczanie:94] [V1 jest/być:4]", 0, 15},
      {"[V1 jest/być:4] [N11@4 dom/dom:181]", 1, 3},
      {"[V1 śpi/spać:4] [N11@4 dom/dom:181]", 1, 11},
      // No verb: nothing.
      {"[N15@14 dziecko/dziecko:187] !", 0, 15},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->AssignSubjectKinds();
    EXPECT_EQ(u.GroupOf(c.group).Kind, c.kind) << c.text;
  }
}

// The verb has both 52 and 53. Against the first utterance, the second adds an object and the
// third changes the target, and either difference alone is enough to keep feature 52.
TEST(PolishSubjectKinds, AGermanIntransitiveVerbWithoutObjectLosesItsTransitiveMark) {
  PolishUtterance alone("[N6@1 kot/kot:181] [V1 czyta/czytać:4#52,53]", {.Target = kLangGerman});
  alone->AssignSubjectKinds();
  EXPECT_FALSE(alone.Word(1).HasFeature(52));
  PolishUtterance object("[N6@1 kot/kot:181] [V1 czyta/czytać:4#52,53] [N11@4 gazetę/gazeta:183]",
                         {.Target = kLangGerman});
  object->AssignSubjectKinds();
  EXPECT_TRUE(object.Word(1).HasFeature(52));
  PolishUtterance english("[N6@1 kot/kot:181] [V1 czyta/czytać:4#52,53]");
  english->AssignSubjectKinds();
  EXPECT_TRUE(english.Word(1).HasFeature(52));
}

TEST(PolishPredicatives, NounsAndAdjectivesAfterACopula) {
  struct Case {
    const char* text;
    int word;
    const char* result;  // kind:codes, with ":35,36" for the flags
  };
  // Flags 35 and 36 appear when subject and adjective share a record number: {0=1} with {0=1;3=4}
  // share 0, while {3=1} with {0=1} share none. In the chorym row the codes also shrink from 15 to
  // 5, the case its records hold, whereas the noun nauczycielem keeps 15.
  const Case cases[] = {
      {"[N6@1 Jan/Jan:181] [V1 jest/być:4] [N15@15 nauczycielem/nauczyciel:224]", 2, "24:15"},
      {"[N6@1 Jan/Jan:181{0=1}] [V1 jest/być:4] [N15@1 chory/chory:100{0=1;3=4}]", 2, "17:1:35,36"},
      {"[N6@1 Jan/Jan:181{0=1}] [V1 jest/być:4] [N15@15 chorym/chory:100{0=5;1=5}]", 2, "17:5:35,36"},
      {"[N6@1 Jan/Jan:181{3=1}] [V1 jest/być:4] [N15@1 chory/chory:100{0=1}]", 2, "17:1"},
      // An adjective phrase after the verb is no subject.
      {"[V1 jest/być:4] [N6@1 chory/chory:100]", 1, "17:1"},
      {"[N6@1 chory/chory:100] [V1 jest/być:4]", 0, "6:1"},
      // Not after a copula.
      {"[N6@1 Jan/Jan:181] [V1 widzi/widzieć:4] [N15@1 chory/chory:100]", 2, "15:1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->MarkPredicatives();
    const TCustomWypGrupa& g = u.GroupOf(c.word);
    std::string result = std::to_string(g.Kind) + ":" + EngineToUtf8(g.CaseNumberCodes);
    // The suffix is added only when both flags are set, so a group with just one of them reads the
    // same as a group with neither.
    if (g.HasFlag(35) && g.HasFlag(36)) result += ":35,36";
    EXPECT_EQ(result, c.result) << c.text;
    // The expectation comes from the text of the row: feature 75 is due unless the letters "widzi"
    // occur in it. This includes the row with the adjective before jest, whose group keeps kind 6.
    // A new row with another verb that is no copula needs this test extended.
    EXPECT_EQ(u.Word(c.word).HasFeature(75), std::string(c.text).find("widzi") == std::string::npos) << c.text;
  }
}

TEST(PolishNarrowSubjectCase, AClauseInitialNounReadsAsANominative) {
  struct Case {
    const char* text;
    const char* codes;  // of the first noun's group afterwards
  };
  // The codes 14 shrink to 1 when the noun opens the clause, also behind i, and has more than one
  // noun meaning. A word such as tam in front prevents it, and so does an adjective (100) among
  // the meanings. A group without the 6 is narrowed only where the utterance has no verb.
  const Case cases[] = {
      {"[N6@14 zamek/zamek:181|zamek:181|zamek:182] [V1 stoi/stać:4]", "1"},
      {"i:162 [N6@14 zamek/zamek:181|zamek:181|zamek:182] [V1 stoi/stać:4]", "1"},
      {"[N@14 zamek/zamek:181|zamek:181|zamek:182] !", "1"},
      // Another subject candidate, no subject candidate, one meaning, not first.
      {"[N6@14 zamek/zamek:181|zamek:181|zamek:182] [V1 widzi/widzieć:4] [N15@14 kot/kot:181]", "14"},
      {"[N@14 zamek/zamek:181|zamek:181|zamek:182] [V1 stoi/stać:4]", "14"},
      {"[N6@14 zamek/zamek:181|zamek:181] [V1 stoi/stać:4]", "14"},
      {"[N6@14 zamek/zamek:181|zamek:181|zamkowy:100] [V1 stoi/stać:4]", "14"},
      {"tam:168 [N6@14 zamek/zamek:181|zamek:181|zamek:182] [V1 stoi/stać:4]", "14"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    // Looked up before the pass runs. The word is plain ASCII, so it compares with the engine text
    // without conversion; any other first word, such as i or tam, means the noun is word 1.
    const int noun = u.Word(0).Text == "zamek" ? 0 : 1;
    u->NarrowSubjectCase();
    EXPECT_EQ(EngineToUtf8(u.GroupOf(noun).CaseNumberCodes), c.codes) << c.text;
  }
}

TEST(PolishNounMeaningByCase, TheMeaningTheGroupsCasesAllow) {
  struct Case {
    const char* meanings;  // of the head "zamka", group codes "2" (record {1=2})
    bool flag44;
    int code;           // of the chosen meaning
    const char* marks;  // of the meanings afterwards, in their new order
  };
  const Case cases[] = {
      // The fitting meaning is chosen, the first one loses its equal mark.
      {"|zamek:181{1=14}|zamek:182{1=2}", false, 182, "22"},
      // A fitting meaning of a lower mark takes the first one's.
      {"|zamek:181{1=14}|zamek:182*1{1=2}", false, 182, "22"},
      {"|zamek:181*d{1=14}|zamek:182*1{1=2}", false, 182, "dd"},
      {"|zamek:181{1=14}|zamek:182*1{1=2}", true, 182, "dd"},
      // The first fits: the other nouns of its mark get the normal one.
      {"|zamek:181*d{1=2}|zamek:182*d{1=14}", false, 181, "d2"},
      // None fits: the first stays.
      {"|zamek:181{1=14}|zamek:182{1=7}", false, 181, "22"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(std::string("[N@2") + (c.flag44 ? "!44" : "") + " zamka/zamek:181#183" + c.meanings + "]");
    // Fills record 1 of the group, the number the meanings use in {1=...}. In the first row 2 is
    // not in 14 but is in the second meaning's 2, so the choice falls on code 182. In the last row
    // neither 14 nor 7 holds it, and 181 stays.
    u.GroupOf(0).GenderCases.SetCases(1, "2");
    u->ChooseNounMeaningByCase(0);
    EXPECT_EQ(u.Word(0).GrammarCode, c.code) << c.meanings;
    std::string marks;
    // Joins the one-character marks into a string to compare all meanings at once: "d2" means the
    // first meaning kept d and the other was set to 2.
    for (int m = 0; m < u.Word(0).Meanings.Count(); ++m)
      marks += static_cast<char>(u.Word(0).Meanings.GetItem(m).PriorityMark);
    EXPECT_EQ(marks, c.marks) << c.meanings;
  }
}

TEST(PolishNounMeaningByCase, GenderAndTheSingularMarkFromTheFirstMeaning) {
  PolishUtterance u("[N@B pięć/pięć:151 zamków/zamek:181#85,183|zamek:181{1=14}|zamek:182{1=B}]");
  // Item 1 is the 182 meaning, because the reading before the first "|" is not in the list. Its
  // gender is set so that the checks below can tell whether the choice carries it over to both the
  // word and its group. The meaning fits by its B, the code of the group, and choosing it also
  // removes feature 85 from the word.
  u.Word(1).Meanings.GetItem(1).Form.Gender = 1;
  u.GroupOf(1).IncludeFlag(8);
  u->ChooseNounMeaningsByCase();
  EXPECT_EQ(u.Word(1).GrammarCode, 182);
  EXPECT_EQ(u.Word(1).Gender, 1);
  EXPECT_EQ(u.GroupOf(1).Gender, 1);
  EXPECT_FALSE(u.Word(1).HasFeature(85));
}

TEST(PolishGroupSubkinds, ByWhatStandsBeforeTheGroup) {
  struct Case {
    const char* text;
    int group, subkind;
  };
  // What stands before the group is not enough to decide. After robić with code 1 an N11@4 group
  // gets 4, but an N20@2 group gets 0, though the same N20@2 gets 1 after a noun. The verb's code
  // counts too: 51, 53 and 1 give 3, 2 and 4, while the verb group with code 2 gives 0.
  const Case cases[] = {
      {"[N6@1 kot/kot:181] i:162 [N6!12@1 pies/pies:181]", 2, 5},
      {"robiąc/robić:51 [N11@4 dom/dom:181]", 1, 3},
      {"robiący/robić:53 [N11@4 dom/dom:181]", 1, 2},
      {"robić/robić:1 [N11@4 dom/dom:181]", 1, 4},
      {"[V1 robię/robić:2] [N11@4 dom/dom:181]", 1, 0},
      {"[N6@1 dom/dom:181] [N20@2 ojca/ojciec:181]", 1, 1},
      {"robić/robić:1 [N20@2 ojca/ojciec:181]", 1, 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->SetGroupSubkinds();
    EXPECT_EQ(u.GroupOf(c.group).SubKind, c.subkind) << c.text;
  }
}

}  // namespace
}  // namespace vrk
