// Function words, reflexive verbs, negation scope and pronouns on builder
// utterances: the reading each homograph takes from its neighbours, what a
// target writes of it, the word a negation marks, the reflexive sense a
// verb takes with "się", the roles and cases of pronouns, the readings of
// "to" and "ci", and the forms of "który" agreeing with their antecedent.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_word_lists.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "engine/polish/tests/polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::LookUpBaseForms;
using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::ProfilesGuard;

// The words as UTF-8 joined by blanks; "(-)" after a word not written,
// "=TEXT" for a ready rendering.
std::string Shown(PolishUtterance& u) {
  // Renders a whole utterance as one string, so that a single comparison covers the words, their
  // order and whether each is written. A reading shows as the digits a pass adds to the text, as
  // in "nie2(-)" for reading 2 of "nie" that is not written.
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    const TWypSlowoPl& w = u.Word(i);
    out += (i ? " " : "") + EngineToUtf8(w.Text);
    if (w.OutputFlag == 0) out += "(-)";
    if (!w.ReadyRendering.empty()) out += "=" + EngineToUtf8(w.ReadyRendering);
  }
  return out;
}

// The equivalent forced on word k ("" when none is).
std::string Forced(PolishUtterance& u, int k) {
  // The feature is tested first because a word with a dictionary entry has a first equivalent
  // anyway. An empty result thus means that the pass forced nothing, not that the word has no
  // equivalent.
  if (!u.Word(k).HasFeature(feature::EquivalentsForced)) return "";
  return EngineToUtf8(u.Word(k).FirstEquivalent(false));
}

// Counts the opening brackets, since each item of these lists stands in its own pair. Blanks or
// letters between items do not affect the result.
std::size_t ItemCount(std::string_view list) {
  std::size_t n = 0;
  for (char c : list) n += c == '<' ? 1 : 0;
  return n;
}

// Fixes the sizes of the word lists, so that an item lost or added by accident is noticed even if
// no sentence below uses it.
TEST(PolishFunctionWordLists, Counts) {
  EXPECT_EQ(ItemCount(NegativeWordList()), 22u);
  EXPECT_EQ(ItemCount(ObjectPronounList()), 44u);
  EXPECT_EQ(ItemCount(ImpersonalPredicativeList()), 14u);
  EXPECT_EQ(ItemCount(UtteranceOpenerList()), 10u);
  EXPECT_EQ(ItemCount(ThatAndKtoryList()), 13u);
  EXPECT_EQ(ItemCount(SubjectPronounList()), 26u);
}

TEST(PolishResolveFunctionWords, ReadingsAndEnglishRenderings) {
  struct Case {
    // In the builder's notation a word is text/headword:code. Square brackets make a group, whose
    // letter is its class and whose "@" part holds its case codes; "#" adds a feature and "&" sets
    // a field. A "|" with blanks around it separates clauses, while one inside a word starts a
    // further meaning.
    const char* text;
    const char* shown;
  };
  // Most rows come in pairs that differ in one neighbour. "nie" before a verb is reading 1 and is
  // not written, but after "nikt" it is reading 2; the noun "czasu" after the verb changes
  // nothing, and neither does a "nikt" in the next coordinated part. "wolno" gets 11 without a
  // negation, 12 with "nie" and 22 with "nie" and "było".
  const Case cases[] = {
      // "nie": after a negative word, before a verb (also with one after it),
      // after a preposition, the particle, the interjection.
      {"nikt/nikt:160 nie:163 [V przyszedł/przyjść:16]", "nikt nie2(-) przyszedł"},
      {"nie:163 [V przyszedł/przyjść:16] nikt/nikt:160", "nie2(-) przyszedł nikt"},
      {"nie:163 [V mam/mieć:2] [N czasu/czas:197]", "nie1(-) mam czasu"},
      {"nie:163 [V mam/mieć:2] [N czasu/czas:197] a/a:162 b/b:168 nikt/nikt:160", "nie1(-) mam czasu a b nikt"},
      {"dla:161 nie:163", "dla nie3=it"},
      {"nie:163 [N dom/dom:187]", "nie4=not dom"},
      {"nie:163 , dziękuję:164", "nie6=no , dziękuję"},
      {"nie:163", "nie6=no"},
      {"a:162 nie:163", "a nie6=no"},
      {"x:168#73", "nie5=not x"},
      // "tak" alone or between commas, and before an adverb.
      {"tak:163", "tak1"},
      {"ale:162 tak:163 , [V wiem/wiedzieć:2]", "ale tak1 , wiem"},
      {"[V jest/być:4] tak:168 szybko:168", "jest tak2 szybko"},
      // "je": the pronoun after a verb, the verb between two nouns.
      {"[V widzę/widzieć:2] je:160", "widzę je1"},
      {"[N kot/kot:181] je:4 [N mysz/mysz:187]", "kot je2 mysz"},
      // "czy": whether, or, the question particle.
      {"[V wiem/wiedzieć:2] , czy:162 [V przyjdzie/przyjść:28]", "wiem , czy2 przyjdzie"},
      {"[N kawa/kawa:181] czy:162 [N herbata/herbata:181]", "kawa czy3 herbata"},
      {"czy:162 [V przyjdzie/przyjść:28] ?", "czy przyjdzie"},
      {"[V przyjdziesz/przyjść:28] czy:162 nie:163 ?", "przyjdziesz czy4 nie4=not"},
      // "wolno": may, must not, was allowed, slowly.
      {"wolno:168 [V palić/palić:1]", "wolno11 palić"},
      {"nie:163 wolno:168 [V palić/palić:1]", "nie1(-) wolno12 palić"},
      {"nie:163 wolno:168 [V było/być:18] [V palić/palić:1]", "nie1(-) wolno22 było(-) palić"},
      {"[V jedzie/jechać:4] wolno:168", "jedzie wolno3"},
      // Purpose conjunctions: before an infinitive, before a past form.
      {"[V chcę/chcieć:2] , aby:162 [V przyszedł/przyjść:16&vt=2]", "chcę , aby=so that przyszedł"},
      {"aby:162 [V pójść/pójść:1]", "aby1(-) pójść"},
      // "bardzo" by its neighbour.
      {"bardzo:168 dobry/dobry:109", "bardzo1 dobry"},
      {"bardzo:168 [V lubię/lubić:2]", "bardzo2 lubię"},
      {"bardzo:168 nie:163 [V lubię/lubić:2]", "bardzo2 nie1(-) lubię"},
      // "jak" by the clause's verb.
      {"[V wiem/wiedzieć:2] jak:162", "wiem jak0"},
      {"jak:162 [V mówiłem/mówić:14]", "jak30 mówiłem"},
      {"jak:162 [V masz/mieć:3] ?", "jak2 masz"},
      {"[V spał/spać:16] | jak:162 [V spał/spać:16]", "spał jak3 spał"},
      // "raz" in and out of a noun group.
      {"raz/raz:181", "raz2"},
      {"[N raz/raz:181]", "raz1"},
      {"[N pierwszy/pierwszy:112 raz/raz:181]", "pierwszy raz2"},
      {"[V chciałbym/chcieć:32&vt=4]", "chcieć2"},
      // "im ... tym", "temu" after a span, "ten sam".
      {"im:162 więcej:168 , tym:168 lepiej:168", "im2 więcej , tym2 lepiej"},
      {"im:162 więcej:168 , tym:168", "im więcej , tym"},
      {"[N@A lata/rok:213] [N temu/temu:168]", "lata temu2"},
      {"[N tym/ten:113 samym/sam:113 kotem/kot:224]", "tym(-) tensam kotem"},
      // No comma before a relative in English.
      {"[N dom/dom:187] , że:162", "dom ,(-) że"},
      {"[N dom/dom:187] , w:161 [N którym/który:140]", "dom ,(-) w którym"},
      {"[N dom/dom:187] , a:162", "dom , a"},
      // "niech": the pronoun before the verb renders as an object.
      {"niech:163 [N on/on:160] [V przyjdzie/przyjść:28]", "niech on=him przyjdzie"},
  };
  for (const Case& c : cases) {
    // A new utterance for each case, because the pass rewrites texts, output flags and groups in
    // place.
    PolishUtterance u(c.text);
    u->ResolveFunctionWords();
    EXPECT_EQ(Shown(u), c.shown) << c.text;
  }
}

TEST(PolishResolveFunctionWords, TheVerbOfNiechAndOfPurposeClauses) {
  PolishUtterance niech("niech:163 [N on/on:160] [V przyjdzie/przyjść:28]");
  niech->ResolveFunctionWords();
  // The text comparison above shows only "him". These marks on the verb, its pronoun and the
  // verb's group are the other part of the result, which a wrong rendering of the verb would
  // otherwise be the first to reveal.
  EXPECT_TRUE(niech.Word(2).HasFeature(197));
  EXPECT_TRUE(niech.Word(1).HasFeature(198));
  EXPECT_TRUE(niech.GroupOf(2).HasFlag(6));
  EXPECT_TRUE(niech.GroupOf(2).HasFlag(7));

  PolishUtterance purpose("aby:162 [V przyszedł/przyjść:16&vt=2]", {.Target = kLangGerman});
  purpose->ResolveFunctionWords();
  EXPECT_EQ(Shown(purpose), "aby=damit przyszedł");
  // The purpose clause changes its verb's group as well as the conjunction: the group gets a
  // target verb code although the source form "przyszedł" stays as it was.
  EXPECT_EQ(purpose.GroupOf(1).TargetVerbCode, 1);
  EXPECT_TRUE(purpose.GroupOf(1).HasFlag(6));

  PolishUtterance wolno("nie:163 wolno:168 [V było/być:18] [V palić/palić:1]");
  wolno->ResolveFunctionWords();
  // "było" gives up its grammar code as well as its output, so later steps do not take it for the
  // verb of the clause. The past is kept on "wolno", which gets a tense code of its own.
  EXPECT_EQ(wolno.Word(2).GrammarCode, 0);
  EXPECT_EQ(wolno.Word(1).TenseCode, 22);
}

TEST(PolishResolveFunctionWords, NegationForOtherTargets) {
  struct Case {
    const char* text;
    int target;
    const char* shown;
  };
  // What is written for the same reading depends on the target. French needs "ne" before a finite
  // verb and "ne pas" before an infinitive, while German leaves "nie" before a verb unwritten. The
  // preposition row gives "nie3" without the "it" that English adds.
  const Case cases[] = {
      {"nie:163 [V mam/mieć:2]", kLangFrench, "nie1=ne mam"},
      {"nie:163 [V pić/pić:1]", kLangFrench, "nie1=ne pas pić"},
      {"nie:163 wolno11:6", kLangFrench, "nie1(-) wolno11"},
      {"nikt/nikt:160 nie:163 [V przyszedł/przyjść:16]", kLangFrench, "nikt nie2=ne przyszedł"},
      {"nie:163 [V mam/mieć:2]", kLangGerman, "nie1(-) mam"},
      {"dla:161 nie:163", kLangGerman, "dla nie3"},
      {"nie:163 wolno:168 [V palić/palić:1]", kLangItalian, "nie1(-) wolno12 palić"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    u->ResolveFunctionWords();
    EXPECT_EQ(Shown(u), c.shown) << c.text << " / target " << c.target;
  }
  PolishUtterance french("nie:163 [V mam/mieć:2]", {.Target = kLangFrench});
  french->ResolveFunctionWords();
  // In French the verb is marked too. The texts above cannot show this, because "mam" looks the
  // same with and without the feature.
  EXPECT_TRUE(french.Word(1).HasFeature(74));
}

// Unlike "nie" or "wolno", these two words put the reading into the base form. Their text is an
// inflected form whose case and gender are still needed, for example when "który" is made to agree
// with its antecedent.
TEST(PolishResolveFunctionWords, KtoryAndJakiKeepTheirFormsBesideTheReading) {
  struct Case {
    const char* text;
    int word;
    int target;
    const char* reading;
  };
  // The reading depends on the position, the antecedent and the target: the same clause after
  // "dom" gives "który4" in English and "który1" in German. With feature 155 on "człowiek" it is
  // "który0", and "który06" after the preposition "z". A question with "jaki" and no noun after it
  // adds an "S".
  const Case cases[] = {
      {"[N który/który:140] [N dom/dom:187] ?", 0, kLangEnglish, "który3"},
      {"[N człowiek/człowiek:181#155] , [N który/który:140] [V przyszedł/przyjść:16]", 2, kLangEnglish, "który0"},
      {"[N człowiek/człowiek:181#155] , z:161 [N którym/który:140]", 3, kLangEnglish, "który06"},
      {"[N dom/dom:187] , [N który/który:140] [V stoi/stać:4]", 2, kLangEnglish, "który4"},
      {"[N dom/dom:187] , [N który/który:140] [V stoi/stać:4]", 2, kLangGerman, "który1"},
      {"[N dom/dom:187] i:162 [N którego/który:140 dach/dach:181]", 2, kLangEnglish, "który2"},
      {"[V widzę/widzieć:2] [N który/który:140]", 1, kLangEnglish, "który4"},
      {"[N jaki/jaki:110 dom/dom:187] ?", 0, kLangEnglish, "jaki0"},
      {"[N jaki/jaki:110] ?", 0, kLangEnglish, "jaki0S"},
      {"[N dom/dom:187] , [N jaki/jaki:110]", 2, kLangEnglish, "jaki2"},
      {"[V wiem/wiedzieć:2] , [N jaki/jaki:110]", 2, kLangEnglish, "jaki1"},
      {"[V mam/mieć:2] [N jaki/jaki:110]", 1, kLangEnglish, "jaki4S"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target});
    // Copied before the pass runs, so that the last check compares with the text as it was built.
    const std::string form = u.Word(c.word).Text;
    u->ResolveFunctionWords();
    EXPECT_EQ(EngineToUtf8(u.Word(c.word).BaseForm), c.reading) << c.text;
    EXPECT_EQ(u.Word(c.word).Text, form) << c.text;
  }
}

TEST(PolishResolveFunctionWords, RussianComparatives) {
  // Declared before the dictionaries and so destroyed after them, since C++ destroys local objects
  // in reverse order.
  ProfilesGuard profiles;
  PolishTestDictionaries d(kLangRussian, kLangPolish);
  // The entries differ from most of the expected results on purpose: "stat'" has "stać się" here,
  // so "zacząć" below can come only from the pass, and so can the "od" in "więcej od".
  d.Main({"bol'še_#8 więcej *6", "stat'_#5 stać się *9", "bolee_#8 bardziej *6", "naibolee_#8 najbardziej *6"});
  struct Case {
    const char* text;
    int word;
    const char* forced;  // its equivalent afterwards ("" none forced)
  };
  // Each rule is shown with a near miss. "bol'še" needs a genitive after it, codes 2 or B, and
  // ignores a nominative. "stat'" accepts an infinitive on either side, but not one beyond a
  // clause border. "bolee" before a noun group takes "więcej od", and before a group that begins
  // with an adjective or adverb "bardziej".
  const Case cases[] = {
      // "bol'še" before a genitive: "more than".
      {"bol'še/bol'še:168 [N@2 goda/god:181]", 0, "więcej od"},
      {"bol'še/bol'še:168 [N@B let/god:181]", 0, "więcej od"},
      {"bol'še/bol'še:168 [N@1 god/god:181]", 0, ""},
      // "stat'" with an infinitive in its clause: "begin".
      {"[V stal/stat':16] [V rabotat'/rabotat':1]", 0, "zacząć"},
      {"[V rabotat'/rabotat':1] [V stal/stat':16]", 1, "zacząć"},
      {"[V stal/stat':16] [N@5 vračom/vrač:181]", 0, ""},
      {"[V stal/stat':16] | [V rabotat'/rabotat':1]", 0, ""},
      // "bolee" before a noun group: "more than", before an adjective or an
      // adverb "more".
      {"bolee/bolee:168 [N@2 goda/god:181]", 0, "więcej od"},
      {"bolee/bolee:168 [N krasivyj/krasivyj:110 dom/dom:181]", 0, "bardziej"},
      {"bolee/bolee:168 [N izvestnyj/izvestnyj:121 dom/dom:181]", 0, "bardziej"},
      {"bolee/bolee:168 [N bystro/bystro:168]", 0, "bardziej"},
      {"bolee/bolee:168 bystro/bystro:168", 0, ""},
      // "naibolee" before a group that starts with an adjective: "most".
      {"naibolee/naibolee:168 [N krasivyj/krasivyj:110 dom/dom:181]", 0, "najbardziej"},
      {"naibolee/naibolee:168 [N dom/dom:181]", 0, ""},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish, .Dictionaries = &d.Subset});
    // The look-up comes first, so that the words have their dictionary entries when the pass
    // chooses equivalents.
    LookUpBaseForms(*u);
    u->ResolveFunctionWords();
    EXPECT_EQ(Forced(u, c.word), c.forced) << c.text;
  }
  // "bol'še": the genitive stays in the target.
  PolishUtterance more("bol'še/bol'še:168 [N@2 goda/god:181]",
                       {.Source = kLangRussian, .Target = kLangPolish, .Dictionaries = &d.Subset});
  LookUpBaseForms(*more);
  more->ResolveFunctionWords();
  // Code 2 is the genitive singular: "więcej od" governs the genitive, so the group must keep it
  // in Polish.
  EXPECT_EQ(more.GroupOf(1).TargetCase, 2);

  // "samyj" before an adjective of a case it shares: not written, the
  // adjective a superlative.
  struct Samyj {
    const char* text;
    bool superlative;
  };
  // The two words must share a case code in a slot. "1" and "14" share the nominative, "1" and "2"
  // share nothing. The third row shares the case, but its second word is a noun, so no superlative
  // arises.
  const Samyj samyj[] = {
      {"samyj/samyj:110{0=1} krasivyj/krasivyj:110{0=14}", true},
      {"samyj/samyj:110{0=1} krasivyj/krasivyj:110{0=2}", false},
      {"samyj/samyj:110{0=1} dom/dom:181{0=1}", false},
  };
  for (const Samyj& c : samyj) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    u->ResolveFunctionWords();
    EXPECT_EQ(u.Word(0).OutputFlag, c.superlative ? 0 : 1) << c.text;
    EXPECT_EQ(u.Word(1).Degree == 2, c.superlative) << c.text;
  }
}

TEST(PolishResolveFunctionWords, BylyAsFormerOrAsBe) {
  // Another verb and an agreeing noun after it: the adjective, in the noun's group.
  PolishUtterance former(
      "[N były/być:16|być:16|były:109{0=1A}] [N@1&rdz=0 prezydent/prezydent:181] [V przyszedł/przyjść:16]");
  // The utterance lists the verb meaning "być" first and the adjective "były" after it. The pass
  // has to bring the adjective to the front and join the word to the group of "prezydent", with
  // which it agrees in case 1 and gender 0.
  former->ResolveFunctionWords();
  EXPECT_EQ(EngineToUtf8(former.Word(0).Meanings.GetItem(0).Headword), "były");
  EXPECT_TRUE(former->InSameGroup(0, 1));
  // No other verb: the past of "być".
  PolishUtterance be("[N były/być:109|były:109{0=1A}|być:16] [N@1&rdz=0 prezydent/prezydent:181]");
  // Here the adjective is listed first, so "być" in front afterwards is the work of the pass and
  // not the order of the input. The groups stay apart, because the verb does not belong to the
  // noun.
  be->ResolveFunctionWords();
  EXPECT_EQ(EngineToUtf8(be.Word(0).Meanings.GetItem(0).Headword), "być");
  EXPECT_FALSE(be->InSameGroup(0, 1));
}

TEST(PolishResolveReflexiveVerbs, SenseChosenOrPronounKept) {
  // A reflexive sense: chosen, "się" not written.
  PolishUtterance u("[V uczę/uczyć:2|uczyć:2~8|uczyć:2~8/*r] się/się:160");
  // The verb has two senses that differ only in the marker "*r", the plain one listed first. The
  // pass must pick the marked one because "się" follows.
  u->ResolveReflexiveVerbs();
  EXPECT_EQ(Shown(u), "uczę się(-)");
  EXPECT_TRUE(u.Word(0).HasFeature(68));
  EXPECT_TRUE(u.Word(0).HasFeature(55));
  // The marked sense now stands first, so code that takes the first meaning gets the reflexive
  // one.
  EXPECT_EQ(u.Word(0).Meanings.GetItem(0).MutableEntry().Subrecords.Items[0]->Marker, "*r");

  // After a modal "się" belongs to the infinitive.
  PolishUtterance modal("[V chcę/chcieć:2|chcieć:2~8/*r] się/się:160 [V uczyć/uczyć:1|uczyć:1~8/*r]");
  // Both verbs have a reflexive sense and "się" stands right after the modal, so nearness alone
  // would pick the wrong one. The infinitive must win.
  modal->ResolveReflexiveVerbs();
  EXPECT_FALSE(modal.Word(0).HasFeature(55));
  EXPECT_TRUE(modal.Word(2).HasFeature(55));

  // No sense with the marker: "sobie" stays; French renders it.
  PolishUtterance english("[V kupiłem/kupić:14|kupić:14~8] sobie/sobie:160 [N książkę/książka:222]");
  // "kupić" has no sense with the marker, so there is nothing that could absorb "sobie" and it has
  // to remain a word of its own.
  english->ResolveReflexiveVerbs();
  EXPECT_EQ(Shown(english), "kupiłem sobie książkę");
  PolishUtterance french("[V kupiłem/kupić:14|kupić:14~8] sobie/sobie:160 [N książkę/książka:222]",
                         {.Target = kLangFrench});
  french->ResolveReflexiveVerbs();
  // Looks for the one word instead of comparing the whole text, so the test does not fix what
  // French does with the rest of the sentence.
  EXPECT_NE(Shown(french).find("sobie1=se"), std::string::npos) << Shown(french);
  PolishUtterance russian("[V myję/myć:2|myć:2~8] się/się:160", {.Target = kLangRussian});
  russian->ResolveReflexiveVerbs();
  EXPECT_EQ(Shown(russian), "myję się(-)");
  // Russian expresses the reflexive on the verb itself. "się" is therefore dropped even without a
  // marked sense, and an option on the verb keeps the information.
  EXPECT_TRUE(russian.Word(0).HasOption(32));
}

TEST(PolishResolveNalezy, InfinitiveWithoutSubject) {
  PolishUtterance u("[V należy/należeć:4] [N15 to/to:160] [V zrobić/zrobić:1]");
  u->ResolveNalezy();
  EXPECT_EQ(Shown(u), "należy1 to zrobić");
  // Code 90 is the impersonal form: the verb table gives it person 3, tense 21 and feature 78. The
  // step has to replace the ordinary third person code 4, which would expect a subject.
  EXPECT_EQ(u.Word(0).GrammarCode, 90);
  // "to" was built with group kind 15 and must be given a new kind, since it is an object here and
  // not the subject of "należy".
  EXPECT_EQ(u.GroupOf(1).Kind, 11);

  PolishUtterance past("[V należało/należeć:17] [V zrobić/zrobić:1]");
  past->ResolveNalezy();
  EXPECT_EQ(Shown(past), "należało1 zrobić");
  // In the past the infinitive also gets a verb form for the target, because the tense cannot be
  // seen from the infinitive itself.
  EXPECT_EQ(past.Word(1).TargetVerbForm, 91);

  // Three things that block the impersonal reading: feature 55, which the reflexive step sets on a
  // verb that has taken "się"; a subject in front of the verb; and an infinitive that lies in
  // another clause.
  for (const char* text : {"[V należy/należeć:4#55] [V zrobić/zrobić:1]", "[N6 to/to:160] [V należy/należeć:4]",
                           "[V należy/należeć:4] | [V zrobić/zrobić:1]"}) {
    PolishUtterance left(text);
    left->ResolveNalezy();
    // The verb is word 0 in two of the texts and word 1 in the other, so both places are checked.
    EXPECT_EQ(left.Word(0).GrammarCode == 90 || left.Word(1).GrammarCode == 90, false) << text;
  }
}

TEST(PolishResolveRussianDolzhen, AVerbGroupRenderedAsPowinien) {
  PolishUtterance u("on/on:160 dolžen/dolžen:110 byl/byt':16 prijti/prijti:1",
                    {.Source = kLangRussian, .Target = kLangPolish});
  u->ResolveRussianDolzhen();
  // "dolžen" starts as an adjective, code 110, and ends with 16, the past code of "byl". The
  // auxiliary has handed its form over and is therefore not written.
  EXPECT_EQ(u.Word(1).GrammarCode, 16);
  EXPECT_EQ(u.GroupOf(1).GroupClass, group_class::Verb);
  EXPECT_EQ(u.Word(2).OutputFlag, 0);
}

TEST(PolishMarkNegationScope, TheNegatedWordAndTheGroupsUnderIt) {
  PolishUtterance u("nie1:163 [V mam/mieć:2] [N20 czasu/czas:197]");
  u->MarkNegationScope();
  // Feature 70 marks the word that the negation belongs to. The step reads the digit that
  // ResolveFunctionWords puts on "nie", which is why the texts here are built with "nie1".
  EXPECT_TRUE(u.Word(1).HasFeature(70));
  // The genitive after a negated verb is its object. The group goes from kind 20 to 39, and it and
  // the verb's group both get flag 5.
  EXPECT_EQ(u.GroupOf(2).Kind, 39);
  EXPECT_TRUE(u.GroupOf(2).HasFlag(5));
  EXPECT_TRUE(u.GroupOf(1).HasFlag(5));

  // A future auxiliary without its code: the clause's finite verb.
  PolishUtterance future("nie1:163 będzie/być:0 [V czytał/czytać:16]");
  future->MarkNegationScope();
  // "będzie" has grammar code 0 here and cannot be the negated verb, so the search goes on to
  // "czytał".
  EXPECT_TRUE(future.Word(2).HasFeature(70));
  EXPECT_FALSE(future.Word(1).HasFeature(70));

  // Two clauses, each with its own verb and genitive.
  PolishUtterance clauses(
      "nie1:163 będzie/być:0 [V czytał/czytać:16] [N20 książki/książka:197] | nie1:163 będzie/być:0 "
      "[V pisał/pisać:16] [N20 listu/list:197] nie1:163 [V śpi/spać:4]");
  // A clause border is not a word, so the count runs on across it: the verbs are words 2, 6 and 9
  // and the genitives 3 and 7. The second clause has two negations, and each must find its own
  // verb without marking a word of the other.
  clauses->MarkNegationScope();
  for (int verb : {2, 6, 9}) EXPECT_TRUE(clauses.Word(verb).HasFeature(70)) << verb;
  for (int genitive : {3, 7}) EXPECT_EQ(clauses.GroupOf(genitive).Kind, 39) << genitive;

  // "było" not written before an impersonal predicative.
  PolishUtterance past("nie1:163 było/być:18&out=0 wolno21:6");
  past->MarkNegationScope();
  // The word after "nie1" is not written, so the mark must pass over it to the predicative that
  // is.
  EXPECT_TRUE(past.Word(2).HasFeature(70));

  // French: an adjective after any negation.
  PolishUtterance french("nie:163 dobry/dobry:109", {.Target = kLangFrench});
  french->MarkNegationScope();
  // "nie" has no reading digit here and the word after it is no verb. French accepts both, so the
  // adjective is marked.
  EXPECT_TRUE(french.Word(1).HasFeature(70));
  PolishUtterance particle("nie4:163 [V mam/mieć:2]");
  particle->MarkNegationScope();
  // Reading 4 negates a word and not the clause, so a verb after it stays unmarked.
  EXPECT_FALSE(particle.Word(1).HasFeature(70));
}

TEST(PolishMarkPronounRoles, RolesAndObliqueCases) {
  struct Case {
    const char* text;
    int word;
    // The values seen below: 1 for a nominative with a verb, 2 for a nominative without one, 3
    // after a preposition, and 4 for the other oblique forms.
    int role;
    const char* codes;
  };
  // The step also narrows ambiguous case codes. "mnie" after a plain verb goes from 24 to the
  // accusative 4, but keeps 24 when the verb is negated, as the genitive is then possible. "nas"
  // goes from BD to D in the same way. "nim" without a preposition loses the locative 6, which
  // needs one, and after "o" it keeps 56.
  const Case cases[] = {
      {"[N@1 on/on:160] nie:163 [V przyszedł/przyjść:16]", 0, 1, "1"},
      {"[N@1 ja/ja:160] i:162", 0, 2, "1"},
      {"[V widzę/widzieć:2] [N@24 go/on:160]", 1, 4, "24"},
      {"dla:161 [N@2 niego/on:160]", 1, 3, "2"},
      {"[V widzi/widzieć:4] [N@24 mnie/ja:160]", 1, 4, "4"},
      {"[V widzi/widzieć:4] [N@BD nas/my:160]", 1, 4, "D"},
      {"nie:163 ma/mieć:4 [N@24 mnie/ja:160]", 2, 4, "24"},
      {"[N@56 nim/on:160]", 0, 4, "5"},
      {"o:161 [N@56 nim/on:160]", 1, 3, "56"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->MarkPronounRoles();
    EXPECT_EQ(u.Word(c.word).PronounRole, c.role) << c.text;
    EXPECT_EQ(u.GroupOf(c.word).CaseNumberCodes, c.codes) << c.text;
  }
}

TEST(PolishResolveCopulaTo, ReadingsOfToCiNiczymAni) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // The reading of "to" follows from what stands on its two sides: 30 between singular
  // nominatives, 32 between plural ones, 31 before a comma, 1 after a preposition and 2 as the
  // subject of "jest". "niczym" is 1 under a negation and 2 in a comparison. With two "ani" only
  // the first changes.
  const Case cases[] = {
      {"[N@14 dom/dom:187] to:162 [N@14 budynek/budynek:187]", "dom to30 budynek"},
      {"[N@AD domy/dom:240] to:162 [N@AD budynki/budynek:240]", "domy to32 budynki"},
      {"to:162 , co/co:160", "to31 , co"},
      {"na:161 to:160", "na to1"},
      {"to:160 [V jest/być:4] [N dom/dom:187]", "to2 jest dom"},
      {"[N nikt/nikt:160] nie2:163 [V zajmuje/zajmować:4] niczym:160", "nikt nie2 zajmuje niczym1"},
      {"[V wygląda/wyglądać:4] niczym:160 [N anioł/anioł:181]", "wygląda niczym2 anioł"},
      {"[V lubię/lubić:2#70] ani:162 [N kawy/kawa:197] , ani:162 [N herbaty/herbata:197]",
       "lubię ani1 kawy , ani herbaty"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->ResolveCopulaTo();
    EXPECT_EQ(Shown(u), c.shown) << c.text;
  }
  PolishUtterance copula("[N@14 dom/dom:187] to:162 [N@14 budynek/budynek:187]");
  copula->ResolveCopulaTo();
  EXPECT_TRUE(copula.Word(1).HasFeature(49));
  // The conjunction, code 162, now has code 4, third person singular present, and so serves as the
  // verb of a sentence that has none.
  EXPECT_EQ(copula.Word(1).GrammarCode, 4);
  // Moved in front of "być" it is the subject; no blank opens the sentence.
  PolishUtterance first("[V jest/być:4] to:162 [N dom/dom:187]");
  TCustomWypSlowa& words = *first->GetWords();
  // The blanks are set by hand because the step swaps the first two words. If they moved with
  // their words, "to" would bring its leading blank to the start of the sentence and "jest" would
  // have none.
  for (int k = 0; k < 3; ++k) words.BeforeAfter(k) = {.Before = k > 0 ? " " : "", .After = ""};
  first->ResolveCopulaTo();
  EXPECT_EQ(Shown(first), "to2 jest dom");
  EXPECT_EQ(first.GroupOf(0).Kind, 6);
  // Joins the text between the two words as an output would: nothing before "to", one blank before
  // "jest".
  EXPECT_EQ(words.BeforeAfter(0).Before + "to" + words.BeforeAfter(0).After + words.BeforeAfter(1).Before + "jest",
            "to jest");
  PolishUtterance ani("[V lubię/lubić:2#70] ani:162 [N kawy/kawa:197]");
  ani->ResolveCopulaTo();
  // Feature 70 is the negation mark on the verb. It was set in the input and has to be gone once
  // "ani" carries the negation, or the sentence would be negated twice.
  EXPECT_FALSE(ani.Word(0).HasFeature(70));
}

TEST(PolishResolveCopulaTo, DirectionsAfterAVerbOfMotion) {
  ProfilesGuard profiles;
  PolishTestDictionaries d;
  // The entries give only "there", "here" and "where". The directional words expected below are
  // not among them, so they must come from the step itself.
  d.Main({"tam_#6 there *5", "tu_#6 here *5", "tutaj_#6 here *5", "gdzie_#6 where *5"});
  // The category lists the verbs of motion for this test. "spać" is not in it, which is what makes
  // the row with "śpię" a counterexample.
  d.Categories({"czaskierunkowy$=iść,jechać"});
  struct Case {
    const char* text;
    int word;
    int target;
    const char* forced;  // its equivalent afterwards ("" none forced)
  };
  // A row with "" has no direction. In "chcę tam iść" the infinitive of motion comes after the
  // word and does not count, while in "chcę iść tam" it stands right before it and does. English
  // gets nothing forced even after a verb of motion.
  const Case cases[] = {
      {"[V idę/iść:2] tam/tam:168", 1, kLangGerman, "dorthin"},
      {"[V idę/iść:2] tu/tu:168", 1, kLangGerman, "hier"},
      {"[V idę/iść:2] tutaj/tutaj:168", 1, kLangGerman, "hier"},
      {"gdzie/gdzie:168 [V jedziesz/jechać:3] ?", 0, kLangGerman, "wohin"},
      {"[V idę/iść:2] tam/tam:168", 1, kLangRussian, "tuda"},
      {"[V idę/iść:2] tu/tu:168", 1, kLangRussian, "sűda"},
      {"[V idę/iść:2] tutaj/tutaj:168", 1, kLangRussian, "sűda"},
      {"gdzie/gdzie:168 [V jedziesz/jechać:3] ?", 0, kLangRussian, "kuda"},
      // An infinitive of motion right before the word, whatever the
      // clause's verb; a verb that is no motion; an English target.
      {"[V chcę/chcieć:2] [V iść/iść:1] tam/tam:168", 2, kLangGerman, "dorthin"},
      {"[V śpię/spać:2] tam/tam:168", 1, kLangGerman, ""},
      {"[V chcę/chcieć:2] tam/tam:168 [V iść/iść:1]", 1, kLangGerman, ""},
      {"[V idę/iść:2] tam/tam:168", 1, kLangEnglish, ""},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Target = c.target, .Dictionaries = &d.Subset});
    LookUpBaseForms(*u);
    u->ResolveCopulaTo();
    EXPECT_EQ(Forced(u, c.word), c.forced) << c.text << " / target " << c.target;
  }
}

TEST(PolishResolveCopulaTo, CiAsSubjectOrDative) {
  PolishUtterance subject("[N Ci/ten:160&cap=1] [N@A&rdz=0 ludzie/człowiek:240]");
  subject->ResolveCopulaTo();
  EXPECT_EQ(Shown(subject), "ci1 ludzie");
  EXPECT_TRUE(subject->InSameGroup(0, 1));
  // "Ci" is joined to the noun that follows and the group takes the nominative plural, code A and
  // number 2. The text also loses its capital when the reading digit is added.
  EXPECT_EQ(subject.GroupOf(0).CaseNumberCodes, "A");
  EXPECT_EQ(subject.GroupOf(0).Number, 2);

  PolishUtterance who("[N Ci/ten:160&cap=1] , którzy/który:140");
  who->ResolveCopulaTo();
  // With a comma and "którzy" after it there is no noun to join, so "Ci" forms the subject group
  // by itself, kind 6.
  EXPECT_EQ(who.GroupOf(0).Kind, 6);
  EXPECT_TRUE(who.Word(0).HasFeature(85));

  PolishUtterance dative("[V dam/dać:22] [N ci/ty:160] [N książkę/książka:222]");
  dative->ResolveCopulaTo();
  EXPECT_EQ(Shown(dative), "dam ci2 książkę");
  // The headword is "ty" here, not "ten", so this "ci" is the dative of the person addressed: code
  // 3 in a group of its own, next to the object "książkę".
  EXPECT_EQ(dative.GroupOf(1).CaseNumberCodes, "3");
  EXPECT_EQ(dative.GroupOf(1).Kind, 16);

  PolishUtterance these("[N@A&rdz=0 ludzie/człowiek:240] [N ci/ten:160] [V przyszli/przyjść:24]");
  these->ResolveCopulaTo();
  EXPECT_EQ(Shown(these), "ludzie ci3 przyszli");
  EXPECT_TRUE(these->InSameGroup(0, 1));
  // Behind its noun "ci" is still joined to it. Code 141 has only the case A in slot 0 in the
  // Polish participle table, the masculine personal nominative plural.
  EXPECT_EQ(these.Word(1).GrammarCode, 141);
}

TEST(PolishPruneThirdPersonPronouns, MeaningsTheCaseExcludes) {
  // Lists the headwords of the meanings left, in order, each followed by a semicolon. One string
  // thus shows both what was removed and what was kept.
  const auto headwords = [](PolishUtterance& u, int i) {
    std::string out;
    for (int m = 0; m < u.Word(i).Meanings.Count(); ++m) out += EngineToUtf8(u.Word(i).Meanings.GetItem(m).Headword) + ";";
    return out;
  };
  PolishUtterance go("[N@4 go/on:160|on:160|go:181]");
  // The group has the single case 4, so the noun "go" is dropped and the pronoun stays. In the
  // next utterance the codes are 24 and both meanings survive.
  go->PruneThirdPersonPronouns();
  EXPECT_EQ(headwords(go, 0), "on;");
  PolishUtterance genitive("[N@24 go/on:160|on:160|go:181]");
  genitive->PruneThirdPersonPronouns();
  EXPECT_EQ(headwords(genitive, 0), "on;go;");
  // Nothing of "on" to keep: the word keeps what it has.
  PolishUtterance noun("[N@4 go/go:181|go:181]");
  // No meaning with the headword "on" is present. Pruning here would leave the word without a
  // meaning, so nothing is removed.
  noun->PruneThirdPersonPronouns();
  EXPECT_EQ(headwords(noun, 0), "go;");
  PolishUtterance nim("[N@C nim/on:160|on:160|oni:160|ono:160]");
  // The case decides between singular and plural: C is a dative plural, which leaves "oni", while
  // the locative 6 below leaves "on".
  nim->PruneThirdPersonPronouns();
  EXPECT_EQ(headwords(nim, 0), "oni;");
  PolishUtterance locative("[N@6 nim/on:160|on:160|oni:160]");
  locative->PruneThirdPersonPronouns();
  EXPECT_EQ(headwords(locative, 0), "on;");
}

TEST(PolishAgreeKtoryWithAntecedent, EveryForm) {
  struct Case {
    const char* antecedent;  // the group header of "dom"
    const char* form;
    const char* codes;       // of the form's group, before
    const char* after;       // its codes after
    int gender;              // its gender after
    bool agrees;
  };
  // Narrowing the codes and agreeing are separate results. "który" after a feminine plural still
  // goes from 14 to 4 but does not agree. "które" with 14AD becomes D after a plural of gender 2,
  // 4 after a neuter singular, and stays open as 4D when neither fits. "którym" without a
  // preposition loses the locative 6 and becomes C, 5C or 5.
  const Case cases[] = {
      {"N&rdz=0&lba=1", "który", "14", "4", -1, true},
      {"N&rdz=3&lba=2", "który", "14", "4", -1, false},
      {"N&rdz=3&lba=1", "która", "1", "1", -1, true},
      {"N&rdz=3&lba=1", "której", "236", "23", -1, true},
      {"N&rdz=1&lba=1", "którą", "4", "4", -1, false},
      {"N&rdz=2&lba=2", "które", "14AD", "D", 2, true},
      {"N&rdz=4&lba=1", "które", "14AD", "4", 4, true},
      {"N&rdz=1&lba=1", "które", "14AD", "4D", -1, false},
      {"N&rdz=1&lba=1", "którego", "24", "24", -1, true},
      {"N&rdz=4&lba=1", "któremu", "3", "3", -1, true},
      {"N&rdz=0&lba=2", "którym", "56C", "C", 0, true},
      {"N&rdz=3&lba=1", "którym", "56C", "5C", 3, true},
      {"N&rdz=1&lba=1", "którym", "56C", "5", 1, true},
      {"N&rdz=0&lba=2", "którzy", "A", "A", -1, true},
      {"N&rdz=3&lba=2", "których", "B", "B", -1, true},
      {"N&rdz=3&lba=1", "którymi", "E", "E", -1, false},
  };
  for (const Case& c : cases) {
    // The antecedent has a target gender of 7, a value that none of the five genders has. Finding
    // 7 on the group of the form therefore proves that it was copied from the antecedent.
    const std::string text = std::string("[") + c.antecedent + "&rdzdoc=7&lbadoc=2 dom/dom:187] , [N@" + c.codes +
                             " " + c.form + "/który:140] [V stoi/stać:4]";
    PolishUtterance u(text);
    u->AgreeKtoryWithAntecedent();
    // Commas count as words, so the form after "dom" and the comma is word 2.
    const TCustomWypGrupa& g = u.GroupOf(2);
    EXPECT_EQ(EngineToUtf8(g.CaseNumberCodes), c.after) << c.form << " after " << c.antecedent;
    EXPECT_EQ(g.Gender, c.gender) << c.form << " after " << c.antecedent;
    EXPECT_EQ(u.Word(2).HasFeature(93), c.agrees) << c.form << " after " << c.antecedent;
    // Minus 1 means the target gender was left unset: a form that does not agree must not take it
    // from the noun in front of it.
    EXPECT_EQ(g.TargetGender, c.agrees ? 7 : -1) << c.form << " after " << c.antecedent;
  }
  // The antecedent after the form; a preposition keeps the locative.
  PolishUtterance first("[N@14 który/który:140] [N&rdz=0&lba=1 dom/dom:187]");
  first->AgreeKtoryWithAntecedent();
  // Feature 94 is the mark for an antecedent that follows the form, where 93 above is the one for
  // an antecedent in front of it.
  EXPECT_TRUE(first.Word(0).HasFeature(94));
  PolishUtterance located("[N&rdz=0&lba=1 dom/dom:187] , w:161 [N@56 którym/który:140]");
  located->AgreeKtoryWithAntecedent();
  // The preposition "w" allows the locative, so 56 stays whole, whereas the rows above without a
  // preposition lost the 6.
  EXPECT_EQ(located.GroupOf(3).CaseNumberCodes, "56");
}

}  // namespace
}  // namespace vrk
