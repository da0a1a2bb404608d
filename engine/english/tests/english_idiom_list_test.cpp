// The idiom list (fixed renderings of words and short phrases in their
// context) and the noun + to-infinitive renderings as verbal nouns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english_pass_checks.h"
#include "english_test_support.h"

namespace vrk {
namespace {

using testing_support::EngineLines;
using testing_support::EnglishUtterance;
using testing_support::ExpectFieldCases;
using testing_support::FieldCase;
using testing_support::FixtureDictionarySet;
using testing_support::FixtureLines;

// The entries are the plain renderings that context has to override, so the expected text often
// differs from them: "cup" is "kubek *0" here, yet "World Cup" must give "puchar *11". Some
// entries are themselves the expected value, as "zatoka *2" for a capitalised "Bay". The tests
// below share this list, so a changed entry can alter the result of rows in more than one test.
std::vector<FixtureLines> IdiomFixture() {
  return {{"engpol5.sg",
           kKindMain,
           EngineLines({"since_#52 od", "whose_#56 czyj *52", "referred_#8 odnosić *8", "cup_#1 kubek *0",
                        "just_#5 właśnie", "sir_#1 pan *03", "vice_#4 zastępca *0", "too much_#5 zbyt wiele",
                        "one another_#50 siebie", "followed_#8 podążać *8", "love_#8 kochać *8", "having_#8 mieć *8",
                        "friend_#1 przyjaciel *0", "welcome_#4 mile *6 widziany *5", "to_#51 do $2",
                        "following_#8 następować *8", "as_#52 jak", "called_#8 nazwać *9", "yourself_#50 siebie",
                        "for_#51 dla $2", "given_#8 dać *9", "so_#5 tak", "well_#5 dobrze", "back_#5 z powrotem",
                        "is_#8 być *8", "possible_#4 możliwy *5", "and_#52 i", "then_#5 potem",
                        "for a long time_#5 długo", "sorry_#4 przykro", "bay_#1 zatoka *2", "say_#8 mówić *8",
                        "think_#8 myśleć *8", "I am afraid_#5 niestety"})}};
}

// Rows that repeat an input with kDe show which effects belong to Polish alone: the house row
// keeps its case and features in German but gets no forced text.
constexpr int kPl = kLangPolish;
constexpr int kDe = kLangGerman;

// Rows come in near-identical pairs where one detail flips the result, so a row should be changed
// together with its neighbour. For "since", vt=2 gives "odkąd", vt=1 gives "odkąd" with va=3 but
// "ponieważ" with va=1, and vt=5 forces nothing.
TEST(EnglishIdiomList, Branches) {
  FixtureDictionarySet set(IdiomFixture(), "idiom_list");
  // The columns are the utterance, the fields set before the pass, the target language and the
  // expected fields. Word indexes start at 0 and count punctuation, while "g" with an index means
  // the group holding that word. In "as a teacher , he worked" the verb is therefore word 5, and
  // without the comma it is word 4. An empty value after "forced=" asserts that no rendering was
  // imposed.
  const FieldCase cases[] = {
      // "since" by the tense of its verb.
      {"since/91 {he/82}6 came/52", "2.vt=2", kPl, "0.forced=odkąd"},
      {"since/91 {he/82}6 comes/32", "2.vt=1 2.va=3", kPl, "0.forced=odkąd"},
      {"since/91 {he/82}6 comes/32", "2.vt=1 2.va=1", kPl, "0.forced=ponieważ"},
      {"since/91 {he/82}6 comes/32", "2.vt=5", kPl, "0.forced="},
      // "whose" after a thing: "którego"; after a person: "czyj"; German marks only.
      {"{the/80 house/1+156}0 {whose/80 roof/1}0", "", kPl, "2.forced=który *52; 2.case=2; 2.f93=1; 2.f97=1"},
      {"{the/80 house/1+156}0 {whose/80 roof/1}0", "", kDe, "2.forced=; 2.case=2; 2.f93=1; 2.f97=1"},
      {"{the/80 man/1+155}0 {whose/80 car/1}0", "", kPl, "2.forced=czyj *52; 2.case=-1; 2.f93=0"},
      {"{the/80 man/1+155}0 {whose/80}0", "", kPl, "2.forced=czyj *52; 2.case=2; 2.f93=1"},
      {"{the/80 book/1}0 referred/53#1 to/90", "2.lemma=refer", kPl, "2.forced=wzmiankować *8; 3.out=0"},
      {"{the/80 World/1 Cup/1+183}0", "", kPl, "2.text=cup; 2.forced=puchar *11; 2.f183=1"},
      {"{the/80 world/1 Cup/1+183}0", "", kPl, "2.forced="},
      {"not/99 just/99 {me/82}0", "", kPl, "1.forced=tylko *6"},
      {"{sir/1}0 {John/1+166}0", "", kPl, "0.forced=pan *03"},
      {"{sir/1}0", "", kPl, "0.forced=; g0.kind=46"},
      {"{sir/1}0", "", kDe, "g0.kind=0"},
      {"vice/21 {president/1+165}0", "", kPl, "0.forced=wice"},
      {"too_much/99 {money/1}0", "", kPl, "0.forced=za dużo"},
      {"{they/82}6 followed/52 one_another/82", "1.lemma=follow", kPl, "2.forced=jeden po drugim"},
      {"{they/82}6 love/32 {one_another/82}6", "", kPl, "2.forced=jeden drugiego"},
      {"having/41@2", "", kPl, "0.forced=posiadać *8"},
      {"{my/80 friend/1 Anna/1+168}0", "", kPl, "1.forced=przyjaciółka *2o"},
      // "Welcome to Poland": "Witamy w Polsce".
      {"welcome/21 to/90 {Poland/1}4", "", kPl, "0.forced=witamy; 1.forced=w *75 $6"},
      {"welcome/21", "", kPl, "0.forced=witamy"},
      {"welcome/21 to/90 {Poland/1}4", "", kDe, "0.forced=; 1.forced="},
      {"{accidents/15}0 reported/53#1 following/41@2 {the/80 storm/1}0", "", kPl,
       "2.forced=w *75 następstwie $2"},
      // "as" between two nouns after a verb, or before a person and a clause.
      {"works/32 {the/80 man/1}11 as/91 {a/80 teacher/1}0", "0.vt=1", kPl, "3.forced=jako *6"},
      {"works/32 {the/80 man/1}11 as/91 {a/80 teacher/1}0 today/99", "0.vt=1", kPl, "3.forced="},
      {"as/91 {a/80 teacher/1+155}0 , {he/82}6 worked/52", "5.vt=2", kPl, "0.forced=jako *6"},
      {"as/91 {a/80 teacher/1+155}0 {he/82}6 worked/52", "4.vt=2", kPl, "0.forced="},
  };
  // Only this pass is named, so tense and lemma, which it reads but does not work out here, have
  // to come from the second column.
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyIdiomList);
}

// These rows depend on neighbours as much as on the word itself: "so" becomes "więc" before a
// comma and "mniej więcej" after "five or", but is left alone before "good".
TEST(EnglishIdiomList, WordsWrittenAsInTheDictionary) {
  FixtureDictionarySet set(IdiomFixture(), "idiom_list");
  const FieldCase cases[] = {
      {"in/90 {1990/80+34}0", "", kPl, "1.suffix= roku"},
      {"in/90 {1990/80+34}0", "", kDe, "1.suffix="},
      {"{a/80 man/1}0 {called/53#1}0 {John/1}0", "", kPl, "2.forced=nazywać *8"},
      {"see/31 for/90 {yourself/82}0", "0.lemma=see", kPl, "1.out=0; 2.forced=sam *52; g2.flag35=1; g2.tcase=1"},
      {"{he/82}6 left/52 , given/53 that4/91", "", kPl, "3.forced=zważywszy *6"},
      {"so/99 , {he/82}6 left/52", "", kPl, "0.forced=więc"},
      {"{five/80}0 or/91 so/99", "", kPl, "2.forced=mniej więcej"},
      {"so/99 {good/21}0", "", kPl, "0.forced="},
      // "I think so": "myślę, że tak"; negated "nie sądzę".
      {"{I/82}6 think/31 so/99", "1.lemma=think", kPl, "2.forced=tak *6; 2.prefix=, że ; 2.out=1"},
      {"{I/82}6 do/0 not/99 think/31 so/99", "3.lemma=think 3.N=2", kPl, "3.forced=sądzić *8; 4.out=0"},
      {"{I/82}6 think/31 so/99", "1.lemma=think", kDe, "2.forced=; 2.prefix=; 2.out=1"},
      {"{I/82}6 love/31 so/99", "1.lemma=love", kPl, "2.forced=; 2.prefix="},
      {"{I/82}6 think/31 so/99 {much/99}0", "1.lemma=think", kPl, "2.forced="},
      // "I am afraid of dogs": "boję się", not "niestety".
      {"I_am_afraid/99 of/90 {dogs/15}4", "", kPl, "0.forced=boję się"},
      {"I_am_afraid/99 {he/82}6 left/52", "", kPl, "0.forced="},
      {"^well/99 , {he/82}6 left/52", "", kPl, "0.forced=a więc"},
      {"back/99 in/90 {1990/80+34}0", "", kPl, "0.out=0"},
      // "it is possible to go": "można iść".
      {"it1/82 is/32 possible/21 to/94 go/31", "", kPl, "0.out=0; 1.out=0; 2.forced=można *6"},
      {"it1/82 is/32 possible/21 to/94 go/31", "", kDe, "0.out=1; 1.out=1; 2.forced="},
      {"and/91 then/99 {home/1}0", "", kPl, "0.forced=a *51; 1.forced=następnie *6"},
      {"and/91 then/99 left/52", "2.vt=2", kPl, "0.forced=; 1.forced="},
      {"{he/82}6 waited/52 for_a_long_time/99", "1.vt=2", kPl, "2.forced=przez długi czas"},
      {"{he/82}6 waits/32 for_a_long_time/99", "1.vt=1", kPl, "2.forced=na długi czas"},
      {"sorry/21", "", kPl, "0.forced=przepraszam"},
      {"sorry/21 {John/1}0", "", kPl, "0.forced="},
      // A capital only from the dictionary's headword inside the sentence.
      {"in/90 {the/80 Bay/1}0", "", kPl, "2.text=bay; 2.forced=zatoka *2"},
      {"in/90 {the/80 bay/1}0", "", kPl, "2.forced="},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyIdiomList);
}

// The usual result is tvf=9 together with case=2 on the verb. A tvf that is already set wins: with
// tvf=3 given beforehand, "buy" keeps 3 and its case stays at -1, the unset value.
TEST(EnglishNounInfinitiveRenderings, VerbalNouns) {
  FixtureDictionarySet set(IdiomFixture(), "idiom_list");
  // In "the task to be done" the result lands on the participle, word 4, and "be", word 3, gets
  // out=0. If "be" already has tvf=1, neither word changes. "The aim is to win" works on the noun
  // instead: g1 is the group of "aim", which gets target case 5.
  const FieldCase cases[] = {
      // "available to buy": "dostępny do kupienia".
      {"{it/82}6 is/32 {available/21}17 to/94 buy/31", "", kPl, "4.tvf=9; 4.case=2"},
      {"{it/82}6 is/32 {available/21}17 to/94 buy/31", "4.tvf=3", kPl, "4.tvf=3; 4.case=-1"},
      {"{it/82}6 is/32 {available/21}17 to/94 buy/31", "", kDe, "4.tvf=-1; 4.case=-1"},
      {"{the/80 ability/1}0 to/94 swim/31", "", kPl, "3.tvf=9; 3.case=2"},
      // "the task to be done": "zadanie do zrobienia".
      {"{the/80 task/1}0 to/94 be/31 done/53#1", "", kPl, "3.out=0; 4.tvf=9; 4.case=2"},
      {"{the/80 task/1}0 to/94 be/31 done/53#1", "3.tvf=1", kPl, "3.out=1; 4.tvf=-1"},
      {"{the/80 aim/1}6 is/32 to/94 win/31", "2.lemma=be", kPl, "g1.tcase=5"},
      // "I have nothing to say": "nie mam nic do powiedzenia".
      {"{I/82}6 have1/32 {nothing/82}0 to/94 say/31", "", kPl, "4.tvf=9; 4.case=2; 4.forced=powiedzieć *9 $to:3"},
      {"{the/80 first/21}0 to/94 arrive/31", "", kPl, "3.tvf=9; 3.case=2"},
  };
  ExpectFieldCases(cases, set.Subset, &TWypowiedzenieEn::ApplyNounInfinitiveRenderings);

  // The rows above give "buy" and "swim" the same tvf and case, so the preposition has to be
  // checked separately. After an adjective such as "available" the verbal noun needs "do "; the
  // trailing space is part of the stored text.
  EnglishUtterance available("{it/82}6 is/32 {available/21}17 to/94 buy/31", set.Subset);
  available->ApplyNounInfinitiveRenderings();
  EXPECT_EQ(available->Word(4)->WordsBefore, std::vector<std::string>{"do "});
  // After "ability" the case alone links the verbal noun to its head, so no word may be put before
  // it.
  EnglishUtterance ability("{the/80 ability/1}0 to/94 swim/31", set.Subset);
  ability->ApplyNounInfinitiveRenderings();
  EXPECT_TRUE(ability->Word(3)->WordsBefore.empty());
}

}  // namespace
}  // namespace vrk
