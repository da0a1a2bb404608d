// The word, word-list and group classes of the Polish engine, and the
// builder the pass tests make their utterances with.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;

// A list of three words asked for word 5 gives the spare word, whose
// predicates are false; every word handed out becomes the current one.
TEST(PolishWords, TheSpareWordAndGroupStandForIndexesOutOfRange) {
  // The three words have indexes 0 to 2 and the single group index 0, so 3, 5 and -1 are outside
  // the words and 1 is already outside the groups.
  PolishUtterance u("[N6 Ala:181] ma:4 kota:183");
  TWypSlowaPl& list = *u->GetWords();
  TWypSlowoPl* spare = list.Word(5);
  EXPECT_EQ(spare, &list.SpareWord());
  EXPECT_EQ(list.CurrentWord, spare);
  EXPECT_EQ(list.Word(-1), spare);
  EXPECT_EQ(list.GetWord(3), spare);
  // The utterance's own queries take the same bad index without a range check by the caller: the
  // predicates say false and the search gives -1.
  EXPECT_FALSE(u->WordIs(5, "", false, false));
  EXPECT_FALSE(u->IsVerbalForm(5, false));
  EXPECT_FALSE(u->IsNounGroupStart(5));
  EXPECT_EQ(u->FindVerbInClause(5), -1);

  EXPECT_EQ(list.Word(1)->Text, "ma");
  EXPECT_EQ(list.CurrentWord, list.GetWord(1));
  TWypGrupaPl* group = list.Group(0);
  EXPECT_EQ(group->Kind, 6);
  EXPECT_EQ(list.CurrentGroup, group);
  EXPECT_EQ(list.Group(1), &list.NoGroup());
  EXPECT_EQ(list.CurrentGroup, &list.NoGroup());

  // Setting the word or group at an index changes only the current one.
  TWypSlowoPl* first = list.Word(0);
  // An index in range makes the given word current even though another word stands there: place 2
  // still holds "kota".
  list.SetWordAt(2, first);
  EXPECT_EQ(list.CurrentWord, first);
  EXPECT_EQ(list.Word(2)->Text, "kota");
  // Index 3 is outside, so the call changes nothing: the current word is still "kota", made
  // current by the Word(2) call just above.
  list.SetWordAt(3, first);
  EXPECT_EQ(list.CurrentWord, list.GetWord(2));
  list.SetGroupAt(0, nullptr);
  EXPECT_EQ(list.CurrentGroup, nullptr);
  // A null pointer is accepted at a valid index, but index 1 is out of range, so the current group
  // stays null and is not set to `group`.
  list.SetGroupAt(1, group);
  EXPECT_EQ(list.CurrentGroup, nullptr);
  EXPECT_EQ(list.Group(0), group);
}

TEST(PolishWords, ANewWordHasNoGenderNoImpliedSubjectAndNoFeatures) {
  PolishUtterance u("dom");
  std::unique_ptr<TCustomWypSlowo> made = u->GetWords()->NewWord();
  // NewWord hands over ownership through the base type. The cast to a reference throws if the list
  // made another word class, which fails the test.
  auto& word = dynamic_cast<TWypSlowoPl&>(*made);
  EXPECT_EQ(word.Gender, -1);
  EXPECT_TRUE(word.ImpliedSubject.empty());
  EXPECT_TRUE(word.Features == FeatureSet());
  EXPECT_EQ(word.PronounRole, 0);
  // A new text takes the implied subject away.
  TWypSlowoPl& dom = u.Word(0);
  // The subject is set before the text changes; on a word that never had one, the check below
  // would pass without proving anything.
  dom.ImpliedSubject = "ono4";
  dom.SetText("domy");
  EXPECT_TRUE(dom.ImpliedSubject.empty());
  EXPECT_EQ(dom.Text, "domy");
}

TEST(PolishWords, PrepositionalAndSubjectGroups) {
  // Prepositional: the word before the group's first word is a preposition.
  struct Row {
    const char* text;
    bool prepositional;
  };
  // In the third row the preposition is two words back, and in the fourth it is inside the group
  // as its first word; neither counts. The last row has a verb group after a preposition.
  const Row rows[] = {{"w:161 [N4 domu]", true},  {"[N4 domu]", false},        {"w:161 duży:100 [N4 domu]", false},
                      {"[N4 w:161 domu]", false}, {"do%5 [N11 domu]", true}, {"w:161 [V idzie]", true}};
  for (const Row& r : rows) {
    PolishUtterance u(r.text);
    // In each row the last word lies inside the brackets, so this finds the group whatever comes
    // before it.
    const TCustomWypGrupa& group = u.GroupOf(u->WordCount() - 1);
    EXPECT_EQ(group.IsPrepositionalGroup(), r.prepositional) << r.text;
    // The group's answer depends on the word in front of it, while the utterance also wants
    // GroupClass 0, so the two may differ for the same words.
    EXPECT_EQ(u->InPrepositionalGroup(u->WordCount() - 1), r.prepositional && group.GroupClass == 0) << r.text;
  }
  // Going through 0 to 63 checks the refused kinds as well as the accepted ones, so a kind added
  // to or taken from IsSubjectGroup fails here.
  for (int kind = 0; kind < 64; ++kind) {
    PolishUtterance u("[N" + std::to_string(kind) + " Ala]");
    const bool subject = kind == 6 || kind == 9 || kind == 10 || kind == 15 || kind == 31 || kind == 32 ||
                         kind == 34 || kind == 35 || kind == 36;
    EXPECT_EQ(u.GroupOf(0).IsSubjectGroup(), subject) << kind;
  }
}

// The text form: every field lands where the pass tests read it.
TEST(PolishWords, TheBuilderReadsTheTextForm) {
  // A "|" standing alone starts a clause at the next word, here "ma", while one attached to a word
  // starts a candidate meaning. The final "?" goes to the final text and is not counted as a word.
  PolishUtterance u(
      "Ala/Ala:181#155&rdz=3&lba=1 | [V!6&vc=2&pn=3 ma/mieć:4&pn=3&vt=1&vox=1&N=1&imp=ona0&tr=1&out=1] "
      "[N11@4&lba=1&rdz=2 kota/kot:183#183,184{1=4;2=14A}|kot:183*d^u@4{2=4}|kotek:10%0*0~1/*r!~2] ?");
  ASSERT_EQ(u->WordCount(), 3);
  const TWypSlowoPl& ala = u.Word(0);
  EXPECT_EQ(ala.BaseForm, "Ala");
  EXPECT_EQ(ala.GrammarCode, 181);
  EXPECT_EQ(ala.WordClass, word_class::Noun);
  EXPECT_TRUE(ala.HasFeature(155));
  EXPECT_EQ(ala.Gender, 3);
  EXPECT_EQ(ala.Number, 1);

  const TWypSlowoPl& ma = u.Word(1);
  EXPECT_EQ(ma.BaseForm, "mieć"_w);
  EXPECT_EQ(ma.WordClass, word_class::Verb);
  EXPECT_TRUE(ma.HasFeature(feature::ClauseStart));
  EXPECT_EQ(ma.PersonNumberCode, 3);
  EXPECT_EQ(ma.TenseCode, 1);
  EXPECT_EQ(ma.VoiceCode, 1);
  EXPECT_EQ(ma.NegationCode, 1);
  EXPECT_EQ(ma.ImpliedSubject, "ona0");
  const TCustomWypGrupa& verbGroup = u.GroupOf(1);
  EXPECT_EQ(verbGroup.GroupClass, group_class::Verb);
  EXPECT_TRUE(verbGroup.HasFlag(6));
  EXPECT_EQ(verbGroup.VerbCode, 2);
  EXPECT_EQ(verbGroup.PersonNumberCode, 3);

  TWypSlowoPl& kota = u.Word(2);
  EXPECT_TRUE(kota.HasFeature(183) && kota.HasFeature(184));
  EXPECT_EQ(kota.GenderCases.GetCases(1), "4");
  EXPECT_EQ(kota.GenderCases.GetCases(2), "14A");
  const TCustomWypGrupa& nounGroup = u.GroupOf(2);
  EXPECT_EQ(nounGroup.Kind, 11);
  EXPECT_EQ(nounGroup.CaseNumberCodes, "4");
  EXPECT_EQ(nounGroup.Number, 1);
  EXPECT_EQ(nounGroup.Gender, 2);
  ASSERT_EQ(kota.Meanings.Count(), 2);
  const TZnaczenie& user = kota.Meanings.GetItem(0);
  EXPECT_EQ(user.Headword, "kot");
  EXPECT_EQ(user.GrammarCode, 183);
  EXPECT_EQ(user.PriorityMark, 'd');
  EXPECT_TRUE(user.IsFromUserDictionary());
  EXPECT_EQ(user.CaseNumberCodes, "4");
  EXPECT_EQ(user.GenderCases.GetCases(2), "4");
  const TZnaczenie& kotek = kota.Meanings.GetItem(1);
  EXPECT_EQ(kotek.WordClass, word_class::Noun);
  // "*0" is read as the number 0 and not as the character '0', whereas "*d" above gives the
  // character itself.
  EXPECT_EQ(kotek.PriorityMark, 0);
  ASSERT_EQ(kotek.Entry().Subrecords.Count(), 2);
  EXPECT_EQ(kotek.Entry().Subrecords.GetItem(0)->Code, "1");
  EXPECT_EQ(kotek.Entry().Subrecords.GetItem(0)->Marker, "*r");
  EXPECT_TRUE(kotek.Entry().Subrecords.GetItem(0)->Rflag);
  EXPECT_FALSE(kotek.Entry().Subrecords.GetItem(1)->Rflag);
  EXPECT_TRUE(u->FinalTextContains("?"));

  // Nested utterances, blanks in texts, a Russian source.
  PolishUtterance outer("dom_z_ogrodem&ready=a_house stoi", {.Source = kLangRussian, .Target = kLangPolish});
  // An underscore stands for a blank inside a text, so "dom_z_ogrodem" stays one word and "stoi"
  // gets index 1.
  EXPECT_EQ(outer.Word(0).Text, "dom z ogrodem");
  EXPECT_EQ(outer.Word(0).ReadyRendering, "a house");
  EXPECT_EQ(outer->SourceLanguage, kLangRussian);
  TWypowiedzeniePl& nested = outer.Nest(1, "tam");
  EXPECT_EQ(nested.Word(0)->Text, "tam");
  EXPECT_EQ(outer.Word(1).SubUtterances->Count(), 1);
}

TEST(PolishWords, TheBuilderRefusesABadTextForm) {
  for (const char* bad : {"[N6 Ala", "Ala]", "[Q6 Ala]", "[N6 [N4 x]]", "x:abc", "x&pn", "x&zz=1", "x|y*dd",
                          "x|y^q", "x{7=1}", "x{1}", "/base", "x|:4"}) {
    // The utterance is built inside the macro so that the constructor's exception is caught there.
    // An exception of an unrelated type, or none, fails the case and prints the text form.
    EXPECT_THROW(PolishUtterance u(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace vrk
