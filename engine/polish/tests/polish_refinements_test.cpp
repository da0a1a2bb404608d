// Refinements of the groups by single words, and the adjective-noun phrases
// and chains of noun groups, on builder utterances and small fixture
// dictionaries: the readings of "jego/jej/ich", "prawie", "panie", "koło",
// "około", the prepositional phrases, Russian "nado" and predicative
// adjectives; coordinated and adjacent groups, detached adjectives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_refine_tables.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::WordTexts;
using testing_support::PolishUtteranceOptions;
namespace pr = polish_refine;

// Each entry of these lists opens with one "<", so counting that character counts the entries. The
// cast to int lets the result be compared with plain literals without a signed and unsigned
// mismatch.
int Items(std::string_view angleList) { return static_cast<int>(std::count(angleList.begin(), angleList.end(), '<')); }

// Writes the groups in order as class letter and word range, so "N0-0 N1-2" is a one-word group
// followed by a group over words 1 and 2. Any class other than Verb prints as "N", and words
// outside every group leave no trace, so an utterance without groups gives an empty string.
std::string Spans(PolishUtterance& u) {
  std::string out;
  for (int g = 0; g < u->GetWords()->GroupCount(); ++g) {
    const TCustomWypGrupa& group = *u->Group(g);
    out += (g ? " " : "") + std::string(group.GroupClass == group_class::Verb ? "V" : "N") +
           std::to_string(group.First) + "-" + std::to_string(group.Last);
  }
  return out;
}

// Each group takes the gender/case record of its words (the builder leaves
// the groups' records empty).
void GroupRecordsFromWords(PolishUtterance& u) {
  // Only the first word of a noun group supplies the record. Later words of the group, verb groups
  // and ungrouped words are passed over.
  for (int i = 0; i < u->WordCount(); ++i)
    if (u->IsNounGroupStart(i)) u.GroupOf(i).GenderCases.Assign(u.Word(i).GenderCases);
}

// The counts pin the size of each table, so adding or removing an entry means changing the number
// here as well. The starts_with and ends_with checks notice a change at the ends of a list but not
// a reordering in the middle.
TEST(PolishRefinements, TheListsAsWritten) {
  EXPECT_EQ(Items(pr::kSubjectPronouns), 59);
  EXPECT_TRUE(pr::kSubjectPronouns.starts_with("<ja><ty><Ty>"));
  EXPECT_TRUE(pr::kSubjectPronouns.ends_with("<nečto><ničto>"_w));
  EXPECT_EQ(Items(pr::kOneTokenPrepositions), 9);
  EXPECT_TRUE(pr::kOneTokenPrepositions.ends_with("<w budowie>"));
  EXPECT_EQ(Items(pr::kTwoWordPrepositions), 12);
  EXPECT_TRUE(pr::kTwoWordPrepositions.starts_with("<w wyniku>"));
  EXPECT_TRUE(pr::kTwoWordPrepositions.ends_with("<na mocy>"));
  // Measured by size() and not by Items, hence the unsigned literal.
  EXPECT_EQ(pr::kNadoConsonants.size(), 44u);
  EXPECT_EQ(Items(pr::kChainConnectors), 6);
}

// --- "jego", "jej", "ich" ---

TEST(PolishRefinements, PossessiveOrObjectPronoun) {
  // The expected texts are joined with "|", and spans has the form that Spans writes. The digit
  // after a pronoun is the reading chosen for it, as in "ich2" or "ich3"; a bare "ich" means that
  // the word was left as it stood.
  struct Case {
    const char* text;
    const char* texts;
    const char* spans;
  };
  // Reading and grouping are checked apart because one does not settle the other: "jego2" still
  // shares a group with "bratem" (N1-2), while "ich2" stays apart from "kijem" (N1-1 N2-2). The
  // rows with "kijem" and "dziećmi" both have code 5 after "ich", yet give "ich2" and "ich3",
  // because the verb differs.
  const Case cases[] = {
      // After a verbal noun: the object, whatever follows but a finite verb.
      {"[N@1 czytanie/czytanie:91] [N@2B ich/on:160] [N@1 dom/dom:181]", "czytanie|ich4|dom", "N0-0 N1-1 N2-2"},
      {"[N@1 czytanie/czytanie:91] [N@2B ich/on:160] jest/być:4", "czytanie|ich3|jest", "N0-1"},
      // Possessive after its noun joins the noun's group.
      {"[N@1 dom/dom:181] [N@2 jego/on:160] .", "dom|jego3", "N0-1"},
      // Before a noun group: the possessive opens it.
      {"[N@1 dom/dom:181] [N@2 jego/on:160] [N@2 ojca/ojciec:181]", "dom|jego3|ojca", "N0-0 N1-2"},
      {"[N@1 on/on:160%4] jej/ona:160 [N@1 dom/dom:181] .", "on|jej3|dom", "N0-0 N1-2"},
      // After a verb: "jego" is the object; "ich" by the verb's transitivity.
      {"[V widzę/widzieć:2] [N@2 jego/on:160] [N@5 bratem/brat:181]", "widzę|jego2|bratem", "V0-0 N1-2"},
      {"[V widzę/widzieć:2] [N@2B ich/on:160] [N@5 kijem/kij:181]", "widzę|ich2|kijem", "V0-0 N1-1 N2-2"},
      {"[V widzę/widzieć:2] [N@2B ich/on:160] [N@2B dzieci/dziecko:181]", "widzę|ich3|dzieci", "V0-0 N1-2"},
      {"[V śpią/spać:4|spać_V:4] [N@2B ich/on:160] [N@5 dziećmi/dziecko:181]", "śpią|ich3|dziećmi", "V0-0 N1-2"},
      {"[V mam/mieć:2] [N@2B ich/on:160] [N@B wielu/wiele:151]", "mam|ich2|wielu", "V0-0 N1-1 N2-2"},
      // Without a noun group after it.
      {"[V widzę/widzieć:2] ich/on:160 .", "widzę|ich2", "V0-0"},
      {"ja/ja:160%4 ich/on:160 [V widzę/widzieć:2]", "ja|ich2|widzę", "V2-2"},
      {"kto/kto:160%4 ich/on:160 nie:168 [V widzi/widzieć:4]", "kto|ich2|nie|widzi", "V3-3"},
      {"a:162 ich/on:160 [V widzę/widzieć:2]", "a|ich2|widzę", "V2-2"},
      {"dom/dom:181 ich/on:160 [V widzę/widzieć:2]", "dom|ich|widzę", "V2-2"},
  };
  // Refinement changes the utterance in place, so every row builds its own. The checks are
  // EXPECTs, so one failing row does not hide the others, and the source text in the message tells
  // which row it was.
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->RefineGroupsByWord();
    EXPECT_EQ(WordTexts(u, "|"), c.texts) << c.text;
    EXPECT_EQ(Spans(u), c.spans) << c.text;
  }
  // The possessive that opens the group is rendered in the genitive; a
  // Spanish target marks it.
  PolishUtterance u("[N@1 dom/dom:181] [N@2 ich/on:160] [N@2 ojca/ojciec:181]", {.Target = kLangSpanish});
  u->RefineGroupsByWord();
  EXPECT_EQ(u.Word(1).Case, 2);
  EXPECT_TRUE(u.Word(1).HasFeature(127));
  PolishUtterance object("[N@1 czytanie/czytanie:91] [N@2B ich/on:160] [N@1 dom/dom:181]");
  object->RefineGroupsByWord();
  // The group came in with "2B" and leaves with "D", a code it did not hold before: here the codes
  // are replaced, not narrowed.
  EXPECT_EQ(object.GroupOf(1).CaseNumberCodes, "D");
}

TEST(PolishRefinements, Prawie) {
  PolishUtterance adverb("prawie/prawie:168|prawie:168*d|prawo:181*d wszystko/wszystko:160");
  adverb->RefineGroupsByWord();
  EXPECT_EQ(adverb.Word(0).GrammarCode, 168);
  // The choice also shows in the list of meanings, where the entry at index 1 must end up with
  // mark '2'.
  EXPECT_EQ(adverb.Word(0).Meanings.GetItem(1).PriorityMark, '2');
  EXPECT_EQ(Spans(adverb), "");

  PolishUtterance noun("w:161 prawie/prawie:168|prawie:168|prawo:181{4=6}");
  noun->RefineGroupsByWord();
  EXPECT_EQ(noun.Word(1).GrammarCode, 181);
  // The input puts no brackets round the word, so this group was created by the change to the noun
  // reading. In the adverb case above no group appears.
  EXPECT_EQ(Spans(noun), "N1-1");
}

TEST(PolishRefinements, Panie) {
  struct Case {
    const char* text;
    int word;
    const char* headword;
    const char* codes;  // of the word's group
  };
  // The same readings go into every row, so the difference in outcome comes from the neighbouring
  // words alone.
  const char* panie = "panie/pani:181|pani:181|pan:181";
  // Every group starts with "AD7". The reading "pan" narrows that to "7"; the reading "pani" keeps
  // what suits its neighbour, "AD" beside "dwie" and all of "AD7" after the verb.
  const Case cases[] = {
      {", [N@AD7 %s] ,", 1, "pan", "7"},
      {"[N@AD7 %s] [N@7 Janie/Jan:181]", 0, "pan", "7"},
      {"o:161 [N@AD7 %s]", 1, "pan", "7"},
      {"[N@D dwie/dwa:151] [N@AD7 %s]", 1, "pani", "AD"},
      {"[V widzę/widzieć:2] [N@AD7 %s] .", 1, "pani", "AD7"},
      {"[N@AD7 %s] tutaj:168", 0, "pan", "7"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // The 2 is the length of "%s". Each row must contain the placeholder, since replace throws
    // when find returns npos.
    text.replace(text.find("%s"), 2, panie);
    PolishUtterance u(text);
    u->RefineGroupsByWord();
    EXPECT_EQ(u.Word(c.word).Meanings.GetItem(0).Headword, c.headword) << text;
    EXPECT_EQ(u.GroupOf(c.word).CaseNumberCodes, c.codes) << text;
    // Gender has to follow the chosen headword, 0 for "pan" and 3 for "pani". The std::string
    // makes the comparison one of contents and not of pointers.
    EXPECT_EQ(u.Word(c.word).Gender, std::string(c.headword) == "pan" ? 0 : 3) << text;
  }
  // The same utterance as the table's verb row, run again to look at the priority mark of the
  // second meaning.
  PolishUtterance raised("[V widzę/widzieć:2] [N@AD7 panie/pani:181|pani:181|pan:181] .");
  raised->RefineGroupsByWord();
  EXPECT_EQ(raised.Word(1).Meanings.GetItem(1).PriorityMark, 'd');
}

TEST(PolishRefinements, KoloNiedalekoOkolo) {
  // "koło domu": the preposition; "przednie koło samochodu": the noun.
  PolishUtterance preposition("[N@1 koło/koło:181|koło:181|koło:161] bardzo:168 [N@2 domu/dom:181]");
  preposition->RefineGroupsByWord();
  EXPECT_EQ(preposition.Word(0).GrammarCode, 161);
  // As a preposition "koło" loses its own group, and the adverb between it and the noun is drawn
  // into the noun's group. The groups go from N0-0 N2-2 to N1-2.
  EXPECT_EQ(Spans(preposition), "N1-2");
  EXPECT_EQ(preposition.GroupOf(2).Kind, 4);
  EXPECT_EQ(preposition.GroupOf(2).CaseNumberCodes, "2");

  // The starting reading is the preposition 161, so the test shows a real change to 181. The
  // adjective before "koło" in the same group is what sets this apart from the first utterance.
  PolishUtterance noun("[N@14 przednie/przedni:100 koło/koło:161|koło:161|koło:181] [N@2 samochodu/samochód:181]");
  noun->RefineGroupsByWord();
  EXPECT_EQ(noun.Word(1).GrammarCode, 181);
  EXPECT_EQ(Spans(noun), "N0-1 N2-2");

  // No noun follows here, only a full stop, and the preposition is still chosen over the noun
  // reading that the word came with.
  PolishUtterance alone("koło/koło:181|koło:181|koło:161 .");
  alone->RefineGroupsByWord();
  EXPECT_EQ(alone.Word(0).GrammarCode, 161);

  PolishUtterance near("niedaleko/niedaleko:168|niedaleko:168|niedaleko:161 [N@2 domu/dom:181]");
  near->RefineGroupsByWord();
  EXPECT_EQ(near.Word(0).GrammarCode, 161);
  EXPECT_EQ(near.GroupOf(1).Kind, 4);

  // "około pięciu osób": German counts in the accusative.
  const char* about = "około/około:161 [N@2B pięciu/pięć:151 osób/osoba:181]";
  PolishUtterance german(about, {.Target = kLangGerman});
  german->RefineGroupsByWord();
  EXPECT_EQ(german.GroupOf(1).TargetCase, 4);
  // The same text with the builder's default target leaves TargetCase at 0, so the accusative
  // depends on the target language. The reading as preposition 161 stays.
  PolishUtterance english(about);
  english->RefineGroupsByWord();
  EXPECT_EQ(english.GroupOf(1).TargetCase, 0);
  EXPECT_EQ(english.Word(0).GrammarCode, 161);

  // Directly after another preposition "około" turns into 168 and joins the number's group, which
  // therefore begins at word 1 and not at word 2.
  PolishUtterance afterPreposition("do:161 około/około:161 [N@2 pięciu/pięć:151]");
  afterPreposition->RefineGroupsByWord();
  EXPECT_EQ(afterPreposition.Word(1).GrammarCode, 168);
  EXPECT_EQ(Spans(afterPreposition), "N1-2");

  PolishUtterance collective("około/około:161 [N@1 pięć/pięć:152]");
  collective->RefineGroupsByWord();
  EXPECT_EQ(collective.Word(0).GrammarCode, 168);
}

TEST(PolishRefinements, StreetNamesAndWielu) {
  PolishUtterance street("[N@1 ulica/ulica:181] [N@1 Długa/długi:100]");
  street->RefineGroupsByWord();
  EXPECT_EQ(street.GroupOf(1).Kind, 19);
  // Differs from the utterance above only in the small initial of "długa", which is enough to keep
  // the group at kind 0.
  PolishUtterance small("[N@1 ulica/ulica:181] [N@1 długa/długi:100]");
  small->RefineGroupsByWord();
  EXPECT_EQ(small.GroupOf(1).Kind, 0);

  struct Case {
    const char* text;
    int word;
    const char* texts;
    const char* codes;
  };
  // All three pronoun groups start with "B". The first two are widened, to "ABD" for "ich" and
  // "ABDF" for "was", while "nas" after "nie ma" keeps its "B".
  const Case cases[] = {
      {"[N@B ich/on:160 wielu/wiele:151]", 0, "ich2|wielu", "ABD"},
      {"[N@B was/wy:160 wielu/wiele:151]", 0, "was|wielu", "ABDF"},
      {"nie:168 ma/mieć:4 [N@B nas/my:160 wielu/wiele:151]", 2, "nie|ma|nas|wielu", "B"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->ResolveWieluAfterPronoun();
    EXPECT_EQ(WordTexts(u, "|"), c.texts) << c.text;
    EXPECT_EQ(u.GroupOf(c.word).CaseNumberCodes, c.codes) << c.text;
  }
}

TEST(PolishRefinements, OneTokenPrepositionalPhrases) {
  const char* text = "w_środku/w_środku:168|w_środku:170|w_środku:161 [N@%s domu/dom:181]";
  std::string genitive = text;
  genitive.replace(genitive.find("%s"), 2, "25");
  PolishUtterance u(genitive);
  // The meaning at index 1 is given the marker "2" by hand. It is matched with the codes of the
  // following group: "25" contains 2, so the preposition is taken and the group narrows to "2".
  // With "5" there is no match, and the group keeps kind 0.
  u.Word(0).Meanings.GetItem(1).MutableEntry().BodyMarkerValue = "2";
  u->JoinPrepositionalPhrases();
  EXPECT_EQ(u.Word(0).GrammarCode, 161);
  EXPECT_EQ(u.GroupOf(1).Kind, 4);
  EXPECT_EQ(u.GroupOf(1).CaseNumberCodes, "2");

  std::string other = text;
  other.replace(other.find("%s"), 2, "5");
  PolishUtterance adverb(other);
  adverb.Word(0).Meanings.GetItem(1).MutableEntry().BodyMarkerValue = "2";
  adverb->JoinPrepositionalPhrases();
  EXPECT_EQ(adverb.Word(0).WordClass, 27);
  EXPECT_EQ(adverb.GroupOf(1).Kind, 0);
}

TEST(PolishRefinements, TwoWordPrepositionalPhrases) {
  // The utterances hold a pointer to the Subset of this object, so it must be declared before them
  // and outlive them.
  PolishTestDictionaries d;
  d.Main({"w wyniku_#75 as a result of *51", "w celu_#75 in order to *51"});
  PolishUtterance u("w:161 [N@2 wyniku/wynik:181] [N@2B wypadku/wypadek:181]", {.Dictionaries = &d.Subset});
  u->JoinPrepositionalPhrases();
  EXPECT_EQ(WordTexts(u, "|"), "w wyniku|wypadku");
  // The two words have become one, so "wypadku" has moved from index 2 to index 1.
  EXPECT_EQ(u.GroupOf(1).Kind, 4);
  // Not before a genitive, and not without the headword: left alone.
  PolishUtterance accusative("w:161 [N@2 wyniku/wynik:181] [N@4 dom/dom:181]", {.Dictionaries = &d.Subset});
  accusative->JoinPrepositionalPhrases();
  EXPECT_EQ(WordTexts(accusative, "|"), "w|wyniku|dom");
  PolishUtterance unknown("na:161 [N@2 czele/czoło:181] [N@2 wojska/wojsko:181]", {.Dictionaries = &d.Subset});
  unknown->JoinPrepositionalPhrases();
  EXPECT_EQ(WordTexts(unknown, "|"), "na|czele|wojska");
}

// --- Russian ---

TEST(PolishRefinements, RussianNado) {
  struct Case {
    const char* text;
    const char* nado;
  };
  // Two conditions must meet for "nado2": code 5 on the next group and a fitting beginning of its
  // first word. "ostrovom" has code 5 but starts with a vowel, and "mnogo" starts like "mnoj" but
  // has code 4, so both give "nado1".
  const Case cases[] = {
      {"nado [N@5 mnoj/â:160]", "nado2"},
      {"nado [N@5 ščetkoj/ščetka:181]", "nado2"},
      {"nado [N@5 ostrovom/ostrov:181]", "nado1"},
      {"nado [N@4 mnogo/mnogo:181]", "nado1"},
      {"nado idti/idti:1", "nado1"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish});
    u->RefineGroupsByWord();
    EXPECT_EQ(EngineToUtf8(u.Word(0).Text), c.nado) << c.text;
  }
}

TEST(PolishRefinements, RussianPredicativeAdjectives) {
  const PolishUtteranceOptions russian{.Source = kLangRussian, .Target = kLangPolish};
  PolishUtterance plain("[N@1 dom/dom:181{1=1}] [N@1 velik/velikij:114{1=1}]", russian);
  plain->RefineGroupsByWord();
  EXPECT_EQ(plain.GroupOf(1).Kind, 27);
  EXPECT_TRUE(plain.GroupOf(1).HasFlag(18));

  PolishUtterance across("[N@1 dom/dom:181{1=1}] [N20@2 otca/otec:181{0=2}] [N@1 velik/velikij:114{1=1}]", russian);
  across->RefineGroupsByWord();
  // With another group between noun and adjective the link is recorded as flag 26 and the kind
  // stays 0, unlike the adjacent case above.
  EXPECT_TRUE(across.GroupOf(2).HasFlag(26));
  EXPECT_EQ(across.GroupOf(2).Kind, 0);

  PolishUtterance pair("[N@1 dom/dom:181{1=1}] [N@1 star/staryj:114{1=1}] i:162 [N@1 velik/velikij:114{1=1}]", russian);
  pair->RefineGroupsByWord();
  // The second adjective is reached through the conjunction, although it does not stand next to
  // the noun.
  EXPECT_EQ(pair.GroupOf(3).Kind, 27);

  // Both groups have case code 1, but the records differ, 1=1 against 3=1. Agreement is judged by
  // the records, so nothing is marked.
  PolishUtterance disagree("[N@1 dom/dom:181{1=1}] [N@1 velika/velikij:114{3=1}]", russian);
  disagree->RefineGroupsByWord();
  EXPECT_EQ(disagree.GroupOf(1).Kind, 0);
}

// --- Chains of noun groups ---

TEST(PolishChains, CoordinatedGroupsShareOneCase) {
  struct Case {
    const char* text;
    const char* codes;     // of every group of the chain
    const char* flagged;   // the words whose groups get flags 12 and 22
  };
  // Word numbers count commas and conjunctions. In the second row the groups start at words 0, 2
  // and 4; "24", "24" and "2" share the code 2, and "24" in the last column names words 2 and 4.
  // The first member of a chain is not flagged.
  const Case cases[] = {
      {"[N@14 kot/kot:181] i:162 [N@1A pies/pies:181]", "1", "2"},
      {"[N@24 kota/kot:181] , [N@24 psa/pies:181] lub:162 [N@2 konia/koń:181]", "2", "24"},
      {"[N@ADX kotów/kot:181] oraz:162 [N@D psów/pies:181]", "D", "2"},
      // A member that shares no case ends the chain.
      {"[N@1 kot/kot:181] i:162 [N@4 psa/pies:181]", "", ""},
      // "1BD" after a comma is no member.
      {"[N@1B kot/kot:181] , [N@1BD psy/pies:181]", "", ""},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text);
    u->LinkCoordinatedGroups();
    const std::string flagged = c.flagged;
    for (int i = 0; i < u->WordCount(); ++i) {
      if (!u->IsNounGroupStart(i)) continue;
      // One digit stands for one word, so this lookup works for utterances of at most ten words.
      const bool expect = flagged.find(static_cast<char>('0' + i)) != std::string::npos;
      EXPECT_EQ(u.GroupOf(i).HasFlag(12), expect) << c.text << " word " << i;
      EXPECT_EQ(u.GroupOf(i).HasFlag(22), expect) << c.text << " word " << i;
      // Rows that form no chain leave the codes empty and are checked for the absence of flags
      // only.
      if (*c.codes) {
        EXPECT_EQ(u.GroupOf(i).CaseNumberCodes, c.codes) << c.text;
      }
    }
  }
  PolishUtterance afterPreposition("z:161 [N@5 kotem/kot:181] i:162 [N@5 psem/pies:181]");
  afterPreposition->LinkCoordinatedGroups();
  // The preposition stands before the first member, and flag 13 goes to the later member, which
  // has no preposition directly before it.
  EXPECT_TRUE(afterPreposition.GroupOf(3).HasFlag(13));
  EXPECT_FALSE(afterPreposition.GroupOf(1).HasFlag(13));
  PolishUtterance singular("[N@1A&lba=2 koty/kot:181] i:162 [N@1 pies/pies:181]");
  singular->LinkCoordinatedGroups();
  EXPECT_EQ(singular.GroupOf(0).Number, 1);
}

TEST(PolishChains, AdjacentAgreeingGroupsAndKinds) {
  PolishUtterance adjacent("[N@1 dom/dom:181{1=1}] [N@1 towar/towar:181{1=1}] [N@1 on/on:160{1=1}]");
  adjacent->MarkAdjacentAgreeingGroups();
  EXPECT_TRUE(adjacent.GroupOf(1).HasFlag(12));
  EXPECT_TRUE(adjacent.GroupOf(1).HasFlag(18));
  // The third group has the same record as the second but is a pronoun, code 160 and not 181, so
  // agreement alone does not earn the flag.
  EXPECT_FALSE(adjacent.GroupOf(2).HasFlag(18));
  EXPECT_FALSE(adjacent.GroupOf(0).HasFlag(18));
  PolishUtterance different("[N@1 dom/dom:181{1=1}] [N@2 towaru/towar:181{1=2}]");
  different->MarkAdjacentAgreeingGroups();
  EXPECT_FALSE(different.GroupOf(1).HasFlag(18));

  PolishUtterance kinds("[N@1 dom/dom:181] [N@1 Smith/Smith:181#82] w:161 [N@6 domu/dom:181]");
  kinds->MarkAppositionAndPrepositionalKinds();
  EXPECT_EQ(kinds.GroupOf(1).Kind, 19);
  EXPECT_EQ(kinds.GroupOf(3).Kind, 4);
  EXPECT_EQ(kinds.GroupOf(0).Kind, 0);
}

TEST(PolishChains, DetachedActiveParticipleCarriesItsKind) {
  const char* text = "[N@1 čitaûščij/čitat':53{0=1}] [N@2 knigi/kniga:181{3=2}] [N@1 student/student:181{0=1}]";
  PolishUtterance russian(text, {.Source = kLangRussian, .Target = kLangPolish});
  // The copy must come before the linking, which would otherwise meet the empty group records left
  // by the builder.
  GroupRecordsFromWords(russian);
  russian->LinkDetachedAdjectives();
  // Flag 16 goes to the participle and flag 17 to the noun it agrees with. The group between them
  // has the record 3=2 against 0=1 and is passed over.
  EXPECT_TRUE(russian.GroupOf(0).HasFlag(16));
  EXPECT_TRUE(russian.GroupOf(2).HasFlag(17));
  EXPECT_FALSE(russian.GroupOf(1).HasFlag(17));
  // The kind given to the participle's group passes on to the noun's.
  russian.GroupOf(0).SetKind(6);
  // The kind is set after the linking, so a copy taken at the time of linking would fail this
  // check.
  EXPECT_EQ(russian.GroupOf(2).Kind, 6);

  // With the default source language no link is made, even though the participle stands directly
  // before the noun and their records are equal.
  PolishUtterance polish("[N@1 czytający/czytać:53{0=1}] [N@1 student/student:181{0=1}]");
  GroupRecordsFromWords(polish);
  polish->LinkDetachedAdjectives();
  EXPECT_FALSE(polish.GroupOf(0).HasFlag(16));
}


// --- Adjective-noun dictionary phrases ---

class PolishAdjectiveNounPhrases : public ::testing::Test {
 protected:
  // The numbers of the one-word entries return after "~" in the test rows, 2 for "skrzynka", 3 for
  // "morze" and 10 for "kot", so the two must be changed together.
  PolishAdjectiveNounPhrases() {
    d.Main({"czarna skrzynka_#<2 black box *1", "Morze Bałtyckie_#<3 Baltic Sea *1", "czarny kot_#1 black cat *1",
            "skrzynka_#2 box *1", "morze_#3 sea *1", "kot_#10 cat *1"});
  }
  // Members are constructed before the constructor body runs, so d is ready when Main is called.
  // Each test gets a new fixture and with it fresh dictionaries.
  PolishTestDictionaries d;
};

TEST_F(PolishAdjectiveNounPhrases, APairFoundThroughItsNominativeBecomesOneWord) {
  struct Case {
    const char* text;
    const char* texts;
  };
  const Case cases[] = {
      {"[N@1 czarna/czarny:100 skrzynka/skrzynka:181|skrzynka:181~2]", "czarna skrzynka"},
      {"[N@2 czarnej/czarny:100 skrzynki/skrzynka:181|skrzynka:181~2]", "czarnej skrzynki"},
      // Both capitalised: found with every word capitalised.
      {"[N@1 Morze/morze:181&cap=1|morze:181~3 Bałtyckie/bałtycki:100&cap=1]", "Morze Bałtyckie"},
      // The entry's first sub-record is no phrase of this kind.
      {"[N@1 czarny/czarny:100 kot/kot:181|kot:181~10]", "czarny|kot"},
      // Not in one group.
      {"[N@1 czarna/czarny:100] [N@1 skrzynka/skrzynka:181|skrzynka:181~2]", "czarna|skrzynka"},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Dictionaries = &d.Subset});
    u->JoinAdjectiveNounEntries();
    EXPECT_EQ(WordTexts(u, "|"), c.texts) << c.text;
  }
  PolishUtterance u("[N@2 czarnej/czarny:100 skrzynki/skrzynka:181|skrzynka:181~2]", {.Dictionaries = &d.Subset});
  // Hangs a nested utterance on the first word before the join, to prove that the merged word
  // takes it over.
  u.Nest(0, "dom/dom:181");
  u->JoinAdjectiveNounEntries();
  // An ASSERT, since the checks below read word 0 as the joined phrase and mean nothing if the
  // join did not happen.
  ASSERT_EQ(u->WordCount(), 1);
  EXPECT_EQ(EngineToUtf8(u.Word(0).BaseForm), "czarnej skrzynki");
  ASSERT_GT(u.Word(0).Meanings.Count(), 0);
  // The joined word keeps the inflected "czarnej skrzynki" as its base form, while its meaning
  // carries the nominative headword under which the entry was found.
  EXPECT_EQ(EngineToUtf8(u.Word(0).Meanings.GetItem(0).Headword), "czarna skrzynka");
  EXPECT_TRUE(u.Word(0).SubUtterances != nullptr && u.Word(0).SubUtterances->Count() == 1);
  PolishUtterance capitals("[N@1 Morze/morze:181&cap=1|morze:181~3 Bałtyckie/bałtycki:100&cap=1]",
                           {.Dictionaries = &d.Subset});
  capitals->JoinAdjectiveNounEntries();
  EXPECT_EQ(capitals.Word(0).EveryWordCapitalised, 1);
}

}  // namespace
}  // namespace vrk
