// The Polish word's look-up on small fixture dictionaries: each route
// (user, supplementary, references to the user, main, supplementary and
// proper-name dictionaries, the main dictionary itself, the proper names on
// the second try), case adoption, the capital retry, the participle step,
// and the cleaning and ordering of the meanings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::LookUpList;
using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::Ref;

constexpr const char* kForms = " (PODSUINFO cm:0 kwal: formy:-1 kwalodm: ) ";

std::string Utf8(std::string_view engine) { return EngineToUtf8(engine); }

// The meanings of a word as "headword:code:kind:mark" items.
std::vector<std::string> MeaningsOf(const TWypSlowoPl& word) {
  std::vector<std::string> items;
  for (int i = 0; i < word.Meanings.Count(); ++i) {
    const TZnaczenie& m = word.Meanings.GetItem(i);
    items.push_back(Utf8(m.Headword) + ":" + std::to_string(m.GrammarCode) + ":" + std::to_string(m.DictionaryKind) +
                    ":" + std::to_string(m.PriorityMark));
  }
  return items;
}

std::string Item(std::string_view headword, int code, int kind, int mark) {
  return std::string(headword) + ":" + std::to_string(code) + ":" + std::to_string(kind) + ":" + std::to_string(mark);
}

int CodeOfText(std::string_view code) { return EntryCodeToGrammarCode(code, kLangPolish, false, false, ""); }

TEST(PolishLookUp, TheUserDictionaryComesFirstWithMarkD) {
  // A form that is a user headword and a form of a main headword.
  PolishTestDictionaries d;
  d.Main({"kot_#10 cat *1"});
  d.User({std::string("kota_#10") + " kocura"});
  d.References({Ref("kota", 209, "kot"), Ref("kot", 181, "kot")});
  LookUpList list(d);
  TWypSlowoPl& kota = list.Add("kota");
  EXPECT_EQ(MeaningsOf(kota), (std::vector<std::string>{Item("kota", CodeOfText("10"), kKindUser, 'd'),
                                                        Item("kot", 209, kKindMain, '2')}));
  EXPECT_EQ(kota.BaseForm, "kota");

  // A user entry that registered its forms takes its code from the
  // reference of its own headword.
  PolishTestDictionaries f;
  f.User({std::string("kot_#10") + kForms + "kocur"});
  f.References({Ref("kot", 181, "kot"), Ref("kot", 241, "koto")});
  LookUpList forms(f);
  TWypSlowoPl& kot = forms.Add("kot");
  ASSERT_EQ(kot.Meanings.Count(), 1);
  EXPECT_EQ(kot.Meanings.GetItem(0).GrammarCode, 181);
  EXPECT_EQ(kot.Meanings.GetItem(0).PriorityMark, 'd');
}

TEST(PolishLookUp, TheSupplementaryDictionaryTakesItsCodeFromTheReferences) {
  PolishTestDictionaries d;
  d.Supplementary({"kotek_#10 kitten *1", "rower_#10 bike *1"});
  d.Main({"kotek_#10 small cat *1"});
  d.References({Ref("kotek", 181, "kotek"), Ref("kotka", 209, "kotek")});
  LookUpList list(d);
  // Found there: neither the references nor the main dictionary are asked.
  EXPECT_EQ(MeaningsOf(list.Add("kotek")), (std::vector<std::string>{Item("kotek", 181, kKindSecondMain, '2')}));
  // Without a reference the code is the entry's.
  EXPECT_EQ(MeaningsOf(list.Add("rower")),
            (std::vector<std::string>{Item("rower", CodeOfText("10"), kKindSecondMain, '2')}));
  // Not found there: the references lead to it.
  EXPECT_EQ(MeaningsOf(list.Add("kotka")), (std::vector<std::string>{Item("kotek", 209, kKindMain, '2')}));
}

TEST(PolishLookUp, TheReferencesLeadToTheUserMainSupplementaryAndNameEntries) {
  PolishTestDictionaries d;
  d.Main({"kot_#10 cat *1", "koto_#3 koto *1", "zamek_#10 castle *1#2 lock *1", "być_#588đ be *8"});
  d.User({std::string("kot_#10") + kForms + "kocur"});
  d.Supplementary({"rower_#10 bike *1"});
  d.ProperNames({"Ala_#2 Alice *1"});
  d.References({Ref("kota", 209, "kot", '+'), Ref("kota", 213, "koto", '@'), Ref("zamku", 211, "zamek÷2"),
                Ref("rowerem", 220, "rower"), Ref("Ali", 211, "Ala"), Ref("jest", 4, "być"),
                Ref("nic", 181, "niczego")});
  LookUpList list(d);
  // Each reference in priority order; the user entry of registered forms first.
  EXPECT_EQ(MeaningsOf(list.Add("kota")),
            (std::vector<std::string>{Item("kot", 209, kKindUser, 100), Item("kot", 209, kKindMain, 100),
                                      Item("koto", 213, kKindMain, 20)}));
  // The reference's tail keeps its group of sub-records.
  TWypSlowoPl& zamku = list.Add("zamku");
  ASSERT_EQ(zamku.Meanings.Count(), 1);
  ASSERT_EQ(zamku.Meanings.GetItem(0).Entry().Subrecords.Count(), 1);
  EXPECT_EQ(zamku.Meanings.GetItem(0).Entry().Subrecords.GetItem(0)->Code, "2");
  EXPECT_EQ(Utf8(zamku.Meanings.GetItem(0).Headword), "zamek");
  // The supplementary and the proper-name dictionaries when the main lacks the headword.
  EXPECT_EQ(MeaningsOf(list.Add("rowerem")), (std::vector<std::string>{Item("rower", 220, kKindSecondMain, '2')}));
  EXPECT_EQ(MeaningsOf(list.Add("Ali")), (std::vector<std::string>{Item("Ala", 211, kKindProperNames, '2')}));
  // An entry whose first code is "588" with character 240 takes priority 0.
  EXPECT_EQ(MeaningsOf(list.Add("jest")), (std::vector<std::string>{Item("być", 4, kKindMain, 0)}));
  // A reference to a headword no dictionary holds gives nothing.
  EXPECT_EQ(list.Add("nic").Meanings.Count(), 0);
}

TEST(PolishLookUp, AReferencesHeadwordIsSearchedAsItIsSpelt) {
  // At a sentence start the form may be found in small letters; the
  // headword of its reference is not: the name stays a name.
  // The name is an entry for the second try, so the first try finds nothing.
  PolishTestDictionaries d;
  d.Main({"róża_#2 rose *1"});
  d.ProperNames({"Róża_{LOWPRIOR} #2 Rose *1"});
  d.References({Ref("Róży", 211, "Róża"), Ref("róży", 211, "róża")});
  LookUpList list(d);
  TWypSlowoPl& name = list.Add("Róży", true);
  // The name's meaning, then (the capital retry) the small-letter word's.
  EXPECT_EQ(MeaningsOf(name), (std::vector<std::string>{Item("róża", 211, kKindMain, '2'),
                                                        Item("Róża", 211, kKindProperNames, 0)}));
  EXPECT_EQ(MeaningsOf(list.Add("róży")), (std::vector<std::string>{Item("róża", 211, kKindMain, '2')}));
}

TEST(PolishLookUp, TheMainDictionaryItselfWhenNoReferenceIsTheFormItself) {
  PolishTestDictionaries d;
  d.Main({"lub_#76 or *52", "lubić_#91 like *8", "kot_#10 cat *1"});
  d.References({Ref("lub", 47, "lubić"), Ref("kot", 181, "kot")});
  LookUpList list(d);
  // The form's own entry comes after the references' with priority 0 and
  // the code of its first sense.
  TWypSlowoPl& lub = list.Add("lub");
  EXPECT_EQ(MeaningsOf(lub), (std::vector<std::string>{Item("lubić", 47, kKindMain, '2'),
                                                       Item("lub", CodeOfText("76"), kKindMain, 0)}));
  // A reference of the headword itself: the main dictionary is not asked again.
  EXPECT_EQ(MeaningsOf(list.Add("kot")), (std::vector<std::string>{Item("kot", 181, kKindMain, '2')}));
}

TEST(PolishLookUp, TheProperNamesAnswerOnTheSecondTry) {
  PolishTestDictionaries d;
  d.ProperNames({"Warszawa_#2 Warsaw *1"});
  LookUpList list(d);
  TWypSlowoPl& word = list.Add("Warszawa", true);
  EXPECT_EQ(MeaningsOf(word), (std::vector<std::string>{Item("Warszawa", CodeOfText("2"), kKindProperNames, 0)}));
  word.Meanings.Clear();
  EXPECT_FALSE(word.LookUpMeanings("Warszawa", false, false));
  EXPECT_TRUE(word.LookUpMeanings("Warszawa", true, false));
}

TEST(PolishLookUp, TheSecondTryAdoptsTheCaseOfTheFormFound) {
  PolishTestDictionaries d;
  d.Main({"kot_#10 cat *1"});
  d.References({Ref("kota", 209, "kot")});
  LookUpList list(d);
  // Inside a sentence a capital is the word's own; at its start it is not.
  TWypSlowoPl& kota = list.Add("Kota");
  EXPECT_EQ(kota.Text, "kota");
  EXPECT_EQ(kota.QueryText, "Kota");
  EXPECT_EQ(kota.InitialCapital, 1);
  EXPECT_EQ(MeaningsOf(kota), (std::vector<std::string>{Item("kot", 209, kKindMain, '2')}));
  TWypSlowoPl& capitals = list.Add("KOTA");
  EXPECT_EQ(capitals.Text, "kota");
  EXPECT_EQ(capitals.AllCapitals, 1);
  TWypSlowoPl& initial = list.Add("Kota", true);
  EXPECT_EQ(initial.Text, "kota");
  EXPECT_EQ(initial.InitialCapital, 0);
}

TEST(PolishLookUp, ACapitalisedEntryForTheSecondTryAlsoReadsInSmallLetters) {
  PolishTestDictionaries d;
  d.Main({"Kot_{LOWPRIOR} #10 Cat *1", "kot_#10 cat *1", "KOT_{LOWPRIOR} #10 CAT *1", "kit_{LOWPRIOR} #10 putty *1"});
  LookUpList list(d);
  // The first try passes the entry over, the second takes it with priority
  // 0 and reads the word again in small letters.
  TWypSlowoPl& kot = list.Add("Kot", true);
  EXPECT_EQ(kot.Text, "kot");
  const int code = CodeOfText("10");
  EXPECT_EQ(MeaningsOf(kot), (std::vector<std::string>{Item("kot", code, kKindMain, 0), Item("Kot", code, kKindMain, 0)}));
  kot.Meanings.Clear();
  EXPECT_FALSE(kot.LookUpMeanings("Kot", false, false));
  // In capitals the whole word is lowered.
  TWypSlowoPl& capitals = list.Add("KOT", true);
  EXPECT_EQ(capitals.Text, "kot");
  EXPECT_EQ(MeaningsOf(capitals),
            (std::vector<std::string>{Item("kot", code, kKindMain, 0), Item("KOT", code, kKindMain, 0)}));
  // A small-letter word keeps the entry alone.
  EXPECT_EQ(MeaningsOf(list.Add("kit", true)), (std::vector<std::string>{Item("kit", code, kKindMain, 0)}));
}

TEST(PolishLookUp, AnActiveParticipleReachesItsVerbThroughTheAdverbialParticiple) {
  PolishTestDictionaries d;
  d.Main({"pisać_#91 write *8", "piszący_#5 writing *4", "piszące_#5 writing *4"});
  d.References({Ref("pisząc", 51, "pisać")});
  LookUpList list(d);
  TWypSlowoPl& piszacy = list.Add("piszący");
  EXPECT_EQ(MeaningsOf(piszacy), (std::vector<std::string>{Item("pisać", 53, kKindMain, '2'),
                                                           Item("piszący", CodeOfText("5"), kKindMain, 0)}));
  EXPECT_EQ(MeaningsOf(list.Add("piszące")), (std::vector<std::string>{Item("pisać", 55, kKindMain, '2'),
                                                                       Item("piszące", CodeOfText("5"), kKindMain, 0)}));
}

// --- Cleaning and order ---

struct OrderCase {
  const char* text;
  std::vector<const char*> order;  // headwords in the order expected
  int source = kLangPolish;
};

TEST(PolishLookUp, ResolveFormCodesOrdersTheMeanings) {
  const testing_support::ProfilesGuard profiles;
  const OrderCase cases[] = {
      // By falling priority (user meanings first: see the look-up tests).
      {"x|a:181*3|c:181*4|b:181", {"c", "a", "b"}},
      {"x|a:181*0|b:181*2", {"b", "a"}},
      // Of equal priority, the headword spelt as the text.
      {"kot|a:181|kot:181", {"kot", "a"}},
      // A noun before a verbal noun; an adjective before a participle.
      {"x|a:91|b:181", {"b", "a"}},
      {"x|a:53|b:100", {"b", "a"}},
      {"x|a:70|b:150", {"b", "a"}},
      // Codes 224 and 247 and prepositions before adverbs.
      {"x|a:168|b:224", {"b", "a"}},
      {"x|a:168|b:247", {"b", "a"}},
      {"x|a:168|b:161", {"b", "a"}},
      // Not across priorities.
      {"x|a:91*3|b:181", {"a", "b"}},
      // Russian: a plain adjective before a participle; -ika before -ik.
      {"x|a:125|b:110", {"b", "a"}, kLangRussian},
      {"x|a:125|b:130", {"a", "b"}, kLangRussian},
      {"koliki|kolik:181|kolika:181", {"kolika", "kolik"}, kLangRussian},
      {"kolika|kolik:181|kolika:181", {"kolika", "kolik"}, kLangRussian},
      {"kolike|kolik:181|kolika:181", {"kolika", "kolik"}, kLangRussian},
      {"kolikam|kolik:181|kolika:181", {"kolik", "kolika"}, kLangRussian},
      {"koliki|kolik:181|kolika:181", {"kolik", "kolika"}},
  };
  for (const OrderCase& c : cases) {
    PolishUtterance u(c.text, {.Source = c.source});
    TWypSlowoPl& word = u.Word(0);
    word.ResolveFormCodes();
    std::vector<std::string> got, expected(c.order.begin(), c.order.end());
    for (int i = 0; i < word.Meanings.Count(); ++i) got.push_back(Utf8(word.Meanings.GetItem(i).Headword));
    EXPECT_EQ(got, expected) << c.text;
  }
}

TEST(PolishLookUp, UserMeaningsThatFitNoActiveProfileGoLast) {
  // Without profiles no equivalent fits one.
  ASSERT_EQ(Settings().Profiles.Count(), 0);
  PolishUtterance u("x|a:181^u|b:181^u|c:181");
  u.Word(0).ResolveFormCodes();
  EXPECT_EQ(Utf8(u.Word(0).Meanings.GetItem(0).Headword), "c");
  EXPECT_EQ(Utf8(u.Word(0).Meanings.GetItem(2).Headword), "b");
}

TEST(PolishLookUp, ResolveFormCodesCleansEntriesAndMarksPhrasesAndFlags) {
  // A first sense coded "77..." or, for a text with a blank, without code:
  // class 12 with the language's code for it.
  const int phraseCode = DefaultCodeForWordClass(word_class::Class12, kLangPolish, false);
  PolishUtterance u("x|a:181~771 w_domu|b:181~");
  u.Word(0).ResolveFormCodes();
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).WordClass, word_class::Class12);
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).GrammarCode, phraseCode);
  u.Word(1).ResolveFormCodes();
  EXPECT_EQ(u.Word(1).Meanings.GetItem(0).WordClass, word_class::Class12);

  // Hidden meanings go; the word gets the entry flags of the meanings that
  // count.
  PolishTestDictionaries d;
  d.Main({"kot_{miasto} #10 cat *1, ‰ kitty *1", "koto_{imię} #3 koto *1"});
  d.References({Ref("kota", 209, "kot", '#'), Ref("kota", 213, "koto")});
  LookUpList list(d);
  TWypSlowoPl& kota = list.Add("kota", true);
  ASSERT_EQ(MeaningsOf(kota), (std::vector<std::string>{Item("koto", 213, kKindMain, '2'),
                                                        Item("kot", 209, kKindMain, 0)}));
  EXPECT_EQ(kota.Meanings.GetItem(1).Entry().Subrecords.GetItem(0)->Meanings.Count(), 1);
  EXPECT_TRUE(kota.HasFeature(feature::IMIE));   // the first meaning's
  EXPECT_FALSE(kota.HasFeature(feature::Town));  // one of priority 0
}

TEST(PolishLookUp, AnImperativeSenseMovesItsNounBeforeItsPeers) {
  PolishUtterance u("x|a:181|b:95~47|c:1");
  u.Word(0).ResolveFormCodes();
  EXPECT_EQ(Utf8(u.Word(0).Meanings.GetItem(0).Headword), "b");
  // Only when the word has readings of other codes.
  PolishUtterance only("x|a:96|b:95~47");
  only.Word(0).ResolveFormCodes();
  EXPECT_EQ(Utf8(only.Word(0).Meanings.GetItem(0).Headword), "a");
}

}  // namespace
}  // namespace vrk
