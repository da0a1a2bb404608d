// Word order for the targets on builder utterances, each with the word-order
// switch on and off: German adverbs, English object pronouns and attributes,
// and the German, Italian and Spanish post-passes (whose words stand for
// their renderings: a word without alternatives renders its working text);
// and the fixed lists the passes compare with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_order_lists.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;

// The items of an angle list, in UTF-8.
std::vector<std::string> Items(std::string_view list) {
  std::vector<std::string> items;
  // Each '<' opens an item that runs to the next '>'. In <ab><c> the first hit is p = 0 with its
  // '>' at 3, so 3 - 0 - 1 = 2 characters are taken, and the next search finds the '<' at 4. An
  // empty list gives an empty vector. A last item without its '>' would run to the end of the
  // list, because substr cuts an oversized length.
  for (std::size_t p = list.find('<'); p != std::string_view::npos; p = list.find('<', p + 1))
    items.push_back(EngineToUtf8(list.substr(p + 1, list.find('>', p) - p - 1)));
  return items;
}

// The working texts of the words, blank-separated, with ":61" on a moved word.
std::string Order(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    // The engine text becomes UTF-8 so that it compares with the literals in the tables. The moved
    // mark is glued to its word, so one string comparison checks the order and the marks together:
    // "Ala śpi dziś:61" fails if dziś has the right place but no mark.
    out += (i ? " " : "") + EngineToUtf8(u.Word(i).Text);
    if (u.Word(i).HasFeature(61)) out += ":61";
  }
  return out;
}

// Every word-order switch of the Polish source set for one test, put back after it.
class OrderSwitches {
 public:
  // The old values are copied in the initializer list, before the body writes the new one. Copied
  // any later, they would already be the test's values and the destructor would restore nothing.
  explicit OrderSwitches(bool on) : saved_(Settings()) {
    TTransUstawienia& s = Settings();
    s.PlZmieniajSzykPlEn = s.PlZmieniajSzykPlDe = s.PlZmieniajSzykPlIt = s.PlZmieniajSzykPlEs = on;
    s.PlZmieniajSzykPrzydawkiPrzymPlRu = on;
  }
  // Runs at the end of the scope, also when a failed ASSERT returns from the test early, so a
  // changed switch does not leak into the next test through the shared settings object. The old
  // values may differ from each other, so each switch gets its own back. A switch added to the
  // constructor needs a place here and in Saved as well.
  ~OrderSwitches() {
    TTransUstawienia& s = Settings();
    s.PlZmieniajSzykPlEn = saved_.En;
    s.PlZmieniajSzykPlDe = saved_.De;
    s.PlZmieniajSzykPlIt = saved_.It;
    s.PlZmieniajSzykPlEs = saved_.Es;
    s.PlZmieniajSzykPrzydawkiPrzymPlRu = saved_.Ru;
  }
  // A copy would bring a second destructor, which could put the old values back while the original
  // object still needs the new ones.
  OrderSwitches(const OrderSwitches&) = delete;
  OrderSwitches& operator=(const OrderSwitches&) = delete;

 private:
  // Holds just the switches the constructor changes, not the whole settings object, so the
  // destructor leaves other settings as it finds them.
  struct Saved {
    explicit Saved(const TTransUstawienia& s)
        : En(s.PlZmieniajSzykPlEn), De(s.PlZmieniajSzykPlDe), It(s.PlZmieniajSzykPlIt), Es(s.PlZmieniajSzykPlEs),
          Ru(s.PlZmieniajSzykPrzydawkiPrzymPlRu) {}
    bool En, De, It, Es, Ru;
  } saved_;
};

// One row of a move table. The views own nothing, so the text behind them must outlive the table,
// which string literals do. Text is in the builder's notation, while On is written the way Order
// prints an utterance.
struct MoveCase {
  std::string_view Name;
  std::string_view Text;
  int Target;
  std::string_view On;   // the order with the switch on
  // Words given a first alternative with the text: (index, text).
  std::vector<std::pair<int, std::string>> Alternatives = {};
};

// Runs the pass on each case with the switch on (the case's order) and off
// (the source order, untouched).
void CheckMoves(const std::vector<MoveCase>& cases, void (TWypowiedzeniePl::*pass)()) {
  for (const MoveCase& c : cases) {
    for (bool on : {true, false}) {
      // The switches are set before the utterance is built and, being declared first, are restored
      // after it is destroyed. Each round needs its own utterance, because the pass reorders the
      // words in place and the second round must start from the source order again.
      OrderSwitches switches(on);
      PolishUtterance u(c.Text, {.Target = c.Target});
      for (const auto& [k, text] : c.Alternatives) {
        u.Word(k).Alternatives.Add();
        // The text goes to item 0, so a row can give a word one alternative; a second pair with
        // the same index would replace these lines instead of filling another item. Order prints
        // the working text, so an alternative such as "questo" steers the pass but does not show
        // in the expected order.
        u.Word(k).Alternatives.GetItem(0).EquivalentLines = {text};
      }
      // Taken after the alternatives are added and before the pass runs. It is the expectation for
      // the round with the switch off, so a row needs no second order. In rows where On equals the
      // source order, the round with the switch on checks that some condition other than the
      // switch holds the words back.
      const std::string before = Order(u);
      ((*u).*pass)();
      EXPECT_EQ(Order(u), on ? std::string(c.On) : before) << c.Name << (on ? "" : " (switch off)");
    }
  }
}

TEST(PolishPlacementLists, CountsFirstAndLastItems) {
  // Items is an owning vector because the function of that name returns a temporary, while First
  // and Last can be views of literals.
  struct ListCase {
    std::string_view Name;
    std::vector<std::string> Items;
    std::size_t Count;
    std::string_view First, Last;
  };
  const std::vector<ListCase> lists = {
      {"prepositions", Items(AttributePrepositionList()), 248, "aboard", "without"},
      {"object pronoun forms", Items(ObjectPronounFormList()), 44, "mnie", "nich"},
      {"pronouns before a verb", Items(PronounBeforeVerbList()), 27, "mi", "bardzo2"},
      {"German question adverbs", Items(GermanQuestionAdverbList()), 9, "gdzie", "do kiedy"},
      {"Spanish indefinites", Items(SpanishIndefiniteList()), 8, "un", "muchas"},
      {"German person pronouns", Items(GermanPersonPronounList()), 4, "wer", "irgendjemand"},
      {"German thing pronouns", Items(GermanThingPronounList()), 5, "was", "nichts"},
      {"German bare-infinitive verbs", Items(GermanBareInfinitiveVerbList()), 25, "sein", "helfen"},
      {"German clause-end verbs", Items(GermanClauseEndVerbList()), 15, "dürfen", "laufen"},
      {"German subordinating conjunctions", Items(GermanSubordinatingList()), 28, "bevor", "zumal da"},
      {"German conjunction-only words", Items(GermanConjunctionOnlyList()), 9, "bis", "zumal"},
      {"German question and relative words", Items(GermanQuestionWordList()), 25, "was", "derer"},
      {"impersonal words", Items(ImpersonalInfinitiveWordList()), 14, "wolno11", "słychać było"},
      {"German object pronouns", Items(GermanObjectPronounList()), 11, "mich", "sie"},
      {"Italian determiners", Items(ItalianDeterminerList()), 10, "questo", "nessuno"},
      {"Italian prenominal adjectives", Items(ItalianPrenominalList()), 15, "mio", "cattivo"},
      {"Spanish determiners", Items(SpanishDeterminerList()), 6, "este", "ningún"},
      {"Spanish prenominal adjectives", Items(SpanishPrenominalList()), 7, "mi", "grande"},
      {"large numbers", Items(LargeNumberWordList()), 6, "tysiąc", "kwadrylion"},
  };
  for (const ListCase& l : lists) {
    // Must be an ASSERT and come first: front() and back() on an empty vector are undefined, and
    // since the expected counts are above zero, equality also proves the list has items. A failure
    // ends the whole test, so the lists after it go unchecked.
    ASSERT_EQ(l.Items.size(), l.Count) << l.Name;
    EXPECT_EQ(l.Items.front(), l.First) << l.Name;
    EXPECT_EQ(l.Items.back(), l.Last) << l.Name;
  }
  // The written spelling stays in the prepositions; the object forms keep their repeated items.
  const std::vector<std::string> prepositions = Items(AttributePrepositionList());
  EXPECT_EQ(prepositions[3], "abrest of");
  EXPECT_EQ(std::count(prepositions.begin(), prepositions.end(), "abreast of"), 0);
  const std::vector<std::string> objects = Items(ObjectPronounFormList());
  // Repeated items are part of the 44 counted above, so dropping one of them as a duplicate breaks
  // this check and the count.
  EXPECT_EQ(std::count(objects.begin(), objects.end(), "nim"), 2);
  EXPECT_EQ(std::count(objects.begin(), objects.end(), "nich"), 2);
  const std::vector<std::string> bare = Items(GermanBareInfinitiveVerbList());
  EXPECT_EQ(std::count(bare.begin(), bare.end(), "sollen"), 2);
  EXPECT_EQ(std::count(bare.begin(), bare.end(), "wollen"), 2);
  // The Italian openings in the engine encoding (ů is byte 249).
  EXPECT_EQ(ItalianPhraseOpenings(), std::string_view("un ,pi\xF9 ,meno "));
}

// Rows come in contrasting pairs. With "?" at the end the opening dziś moves behind śpi, and the
// same words without it stay. The "?" is no word of its own, so it is missing from the expected
// order. After że/że:162#120 the adverb keeps its place, but the next clause, behind "|", moves
// its adverb again, so the block must not outlast its clause.
TEST(PolishPlacement, GermanAdverbGoesBehindTheVerb) {
  CheckMoves(
      {
          {"inside the sentence", "[N6 Ala/Ala:181] dziś/dziś:168 [V śpi/spać:4]", kLangGerman, "Ala śpi dziś:61"},
          {"at the start of a question", "dziś/dziś:168 [V śpi/spać:4] [N6 Ala/Ala:181] ?", kLangGerman,
           "śpi dziś:61 Ala"},
          {"at the start before an implied subject", "dziś/dziś:168 [V śpi/spać:4&imp=on0]", kLangGerman,
           "śpi dziś:61"},
          {"at the start of a statement it stays", "dziś/dziś:168 [V śpi/spać:4] [N6 Ala/Ala:181]", kLangGerman,
           "dziś śpi Ala"},
          {"a question adverb stays", "[N6 Ala/Ala:181] gdzie/gdzie:168 [V śpi/spać:4]", kLangGerman,
           "Ala gdzie śpi"},
          {"in a subordinate clause it stays",
           "[V wiem/wiedzieć:4] | że/że:162#120 [N6 Ala/Ala:181] dziś/dziś:168 [V śpi/spać:4]", kLangGerman,
           "wiem że Ala dziś śpi"},
          {"a later main clause moves again",
           "że/że:162#120 [V śpi/spać:4] | [N6 Ala/Ala:181] dziś/dziś:168 [V je/jeść:4]", kLangGerman,
           "że śpi Ala je dziś:61"},
          {"not before a verb", "[N6 Ala/Ala:181] dziś/dziś:168 [N11 kota/kot:181]", kLangGerman,
           "Ala dziś kota"},
          {"English target", "[N6 Ala/Ala:181] dziś/dziś:168 [V śpi/spać:4]", kLangEnglish, "Ala dziś śpi"},
      },
      &TWypowiedzeniePl::PlaceGermanAdverb);
}

// These moves leave no :61 on the word, unlike the German ones. The short forms go and mu cross
// nie or a one-word adverb to reach the place behind the verb, while jego moves when its subject
// stands before it or the subject is ja0. A preposition travels with its pronoun: "o nim" lands
// between myśli and dziś. After two verbs the pair goes behind the second one, giving "chcę iść z
// nim".
TEST(PolishPlacement, EnglishObjectPronounsFollowTheirVerb) {
  CheckMoves(
      {
          {"a short pronoun before the verb", "[N6 Ala/Ala:181] [N11 go/on:160] [V widzi/widzieć:4]", kLangEnglish,
           "Ala widzi go"},
          {"over nie", "[N6 Ala/Ala:181] [N11 go/on:160] nie/nie:163 [V widzi/widzieć:4]", kLangEnglish,
           "Ala nie widzi go"},
          {"over a one-word adverb", "[N6 Ala/Ala:181] [N11 mu/on:160] często/często:168 [V pomaga/pomagać:4]",
           kLangEnglish, "Ala często pomaga mu"},
          {"a pronoun after a preposition between verbs",
           "[V chcę/chcieć:4] z/z:161 [N4 nim/on:160&role=3] [V iść/iść:1]", kLangEnglish, "chcę iść z nim"},
          {"an object form after its subject",
           "[N6 Ala/Ala:181] [N11 jego/on:160] [V widzi/widzieć:4] [N0 dziś/dziś:181]", kLangEnglish,
           "Ala widzi jego dziś"},
          {"an object form before an implied subject stays",
           "[N11 jego/on:160] [N6 Ala/Ala:181] [V widzi/widzieć:4]", kLangEnglish, "jego Ala widzi"},
          {"an object form before an implied first person moves",
           "[N11 jego/on:160] [N6 ja0/ja:160] [V widzę/widzieć:4]", kLangEnglish, "ja0 widzę jego"},
          {"the prepositional object goes with its preposition",
           "[N6 Ala/Ala:181] o/o:161 [N4 nim/on:160] [V myśli/myśleć:4] [N0 dziś/dziś:181]", kLangEnglish,
           "Ala myśli o nim dziś"},
          {"a quantity with z6 keeps it", "[N6 wielu/wiele:153] z6/z:161 [N4 nich/on:160] [V przyszło/przyjść:4]",
           kLangEnglish, "wielu z6 nich przyszło"},
          {"German target", "[N6 Ala/Ala:181] [N11 go/on:160] [V widzi/widzieć:4]", kLangGerman, "Ala go widzi"},
      },
      &TWypowiedzeniePl::PlaceEnglishObjectPronouns);
}

// The rendering after ready= decides the side, with "_" standing for a blank. For an English
// target "black" goes before kota, "very_black" stays behind it, and "full_of_water" or "in_love"
// sends an adjective behind its noun with the mark 61. Moves to the front and moves behind być
// leave no mark. "semi_-" counts as a prefix and goes before the noun although it is written in
// two parts.
TEST(PolishPlacement, AttributesGoWhereTheTargetWantsThem) {
  CheckMoves(
      {
          {"a one-word adjective after its noun goes before it",
           "[N11 kota/kot:181 czarnego/czarny:100&ready=black]", kLangEnglish, "czarnego kota"},
          {"a two-word rendering stays after the noun",
           "[N11 kota/kot:181 czarnego/czarny:100&ready=very_black]", kLangEnglish, "kota czarnego"},
          {"a prefix rendering moves", "[N11 kota/kot:181 czarnego/czarny:100&ready=semi_-]", kLangEnglish,
           "czarnego kota"},
          {"an adjective with a long rendering goes behind its noun",
           "[N11 pełnego/pełny:100&ready=full_of_water kota/kot:181]", kLangEnglish, "kota pełnego:61"},
          {"a rendering led by a preposition goes behind",
           "[N11 zakochanego/zakochany:100&ready=in_love kota/kot:181]", kLangEnglish, "kota zakochanego:61"},
          {"a two-word rendering without a preposition stays before",
           "[N11 bardzo_dobrego/dobry:100&ready=very_good kota/kot:181]", kLangEnglish,
           "bardzo dobrego kota"},
          {"an adjective before być goes behind it", "[N6 Ala/Ala:181] | [N0 zielony/zielony:100] [V jest/być:4]",
           kLangEnglish, "Ala jest zielony"},
          {"with its preposition", "[N6 Ala/Ala:181] | w/w:161 [N4 złym/zły:100] [V jest/być:4]", kLangEnglish,
           "Ala jest w złym"},
          {"not when the subject follows the verb",
           "[N6 Ala/Ala:181] | [N0 zielony/zielony:100] [V jest/być:4] [N6 dom/dom:181]", kLangEnglish,
           "Ala zielony jest dom"},
          {"Russian target: not before być", "[N6 Ala/Ala:181] | [N0 zielony/zielony:100] [V jest/być:4]",
           kLangRussian, "Ala zielony jest"},
          {"Spanish target", "[N11 kota/kot:181 czarnego/czarny:100&ready=black]", kLangSpanish, "kota czarnego"},
      },
      &TWypowiedzeniePl::PlaceAttributes);
}

TEST(PolishPlacement, MovedAttributesStayInTheirGroup) {
  // Stays alive for the whole test, since each PlaceAttributes call below depends on the switch.
  // The order is asserted before anything else, because the checks that follow address words by
  // their index after the move.
  OrderSwitches on(true);
  PolishUtterance u("[N6 Ala/Ala:181] [N11 kota/kot:181 czarnego/czarny:100&ready=black] [V widzi/widzieć:4]");
  u->PlaceAttributes();
  ASSERT_EQ(Order(u), "Ala czarnego kota widzi");
  EXPECT_TRUE(u->InSameGroup(1, 2));
  EXPECT_EQ(u.GroupOf(1).First, 1);
  EXPECT_EQ(u.GroupOf(1).Last, 2);
  // Moved to the front, the adjective takes the utterance's opening text; a blank stays between the words.
  PolishUtterance front("[N6 kot/kot:181 czarny/czarny:100&ready=black] [V śpi/spać:4]");
  TCustomWypSlowa& words = *front->GetWords();
  // Puts the only blank between the first two words into Before of the second one. If the
  // surrounding text travelled with its word, czarny would carry that blank to the start of the
  // sentence and kot would follow without one, as in " czarnykot".
  words.BeforeAfter(0).Before = "";
  words.BeforeAfter(1).Before = " ";
  words.BeforeAfter(0).After = "";
  front->PlaceAttributes();
  ASSERT_EQ(Order(front), "czarny kot śpi");
  EXPECT_EQ(words.BeforeAfter(0).Before, "");
  // The blank may sit on either side of the gap, so the text after the first word and the text
  // before the second are joined before the search.
  EXPECT_NE((words.BeforeAfter(0).After + words.BeforeAfter(1).Before).find(' '), std::string::npos);
    PolishUtterance after("[N11 pełnego/pełny:100&ready=full_of_water kota/kot:181] [V widzi/widzieć:4]");
  after->PlaceAttributes();
  ASSERT_EQ(Order(after), "kota pełnego:61 widzi");
  EXPECT_TRUE(after->InSameGroup(0, 1));
}

// The pronoun changes places with the quantity word, and the group it now heads at index 1 gets
// "of" as a leading word. That "of" belongs to the group and is no word of the utterance, so Order
// still shows three words.
TEST(PolishPlacement, ManyOfThem) {
  OrderSwitches on(true);
  PolishUtterance u("[N0 ich2/on:160] [N6 wielu/wiele:153] [V przyszło/przyjść:4]");
  u->PlaceAttributes();
  ASSERT_EQ(Order(u), "wielu ich2 przyszło");
  ASSERT_EQ(u.GroupOf(1).LeadingWords, std::vector<std::string>{"of"});
  EXPECT_TRUE(u.GroupOf(1).HasFlag(39));
}

// The pronoun lands directly behind the verb and an adverb that stood before it follows, so "heute
// ihn sieht" becomes "sieht ihn:61 heute:61", with both words marked. The word sie is also in the
// German object pronoun list, yet as the subject of schläft it stays, so membership in the list is
// not enough to move a word.
TEST(PolishTargetOrder, GermanObjectPronounsGoBehindTheVerb) {
  CheckMoves(
      {
          {"in a main clause", "[N6 Ala/Ala:181] [N11 ihn/on:160] [V sieht/widzieć:4]", kLangGerman,
           "Ala sieht ihn:61"},
          {"an adverb before the pronoun goes too",
           "[N6 Ala/Ala:181] heute/dziś:168 [N11 ihn/on:160] [V sieht/widzieć:4]", kLangGerman,
           "Ala sieht ihn:61 heute:61"},
          {"in a subordinate clause nothing moves",
           "[V weiß/wiedzieć:4] | dass/że:162#120 [N6 Ala/Ala:181] [N11 ihn/on:160] [V sieht/widzieć:4]",
           kLangGerman, "weiß dass Ala ihn sieht"},
          {"at the start of a statement nothing moves", "[N11 ihn/on:160] [V sieht/widzieć:4] [N6 Ala/Ala:181]",
           kLangGerman, "ihn sieht Ala"},
          {"at the start of a question", "[N11 ihn/on:160] [V sieht/widzieć:4] [N6 Ala/Ala:181] ?", kLangGerman,
           "sieht ihn:61 Ala"},
          {"a subject pronoun stays", "[N6 sie/ona:160] [V schläft/spać:4]", kLangGerman, "sie schläft"},
          {"Italian target", "[N6 Ala/Ala:181] [N11 ihn/on:160] [V sieht/widzieć:4]", kLangItalian,
           "Ala ihn sieht"},
      },
      &TWypowiedzeniePl::ReorderForGerman);
}

TEST(PolishTargetOrder, ItalianAndSpanishModifiersAroundTheNoun) {
  // Shared by the determiner rows of both tables, which differ in the alternative given to word 1
  // and in the target. It views a literal, so the rows can keep it.
  const std::string_view head = "[N0 gatto/kot:181#183 ten/ten:100]";
  // Length counts for single adjectives: meraviglioso (12 letters) goes behind gatto (5) but stays
  // before elefante (8), and bel (3) stays before gatto. The ů in "piů" is the engine's byte 249,
  // the one ItalianPhraseOpenings holds, so this phrase stays where "molto bel" moves. The last
  // row keeps the Italian determiner questo and changes the target, so the target alone stops the
  // move.
  CheckMoves(
      {
          {"a determiner after the head goes before it", head, kLangItalian, "ten:61 gatto", {{1, "questo"}}},
          {"another word after the head stays", head, kLangItalian, "gatto ten", {{1, "nero"}}},
          {"a long adjective before a short head goes behind it",
           "[N0 meraviglioso/cudowny:100 gatto/kot:181#183]", kLangItalian, "gatto meraviglioso:61"},
          {"a short adjective stays", "[N0 bel/piękny:100 gatto/kot:181#183]", kLangItalian, "bel gatto"},
          {"a long head keeps a long adjective", "[N0 meraviglioso/cudowny:100 elefante/słoń:181#183]",
           kLangItalian, "meraviglioso elefante"},
          {"a phrase goes behind", "[N0 molto_bel/piękny:100 gatto/kot:181#183]", kLangItalian,
           "gatto molto bel:61"},
          {"a phrase opening with piů stays", "[N0 piů_bel/piękny:100 gatto/kot:181#183]", kLangItalian,
           "piů bel gatto"},
          {"Spanish target", head, kLangSpanish, "gatto ten", {{1, "questo"}}},
      },
      &TWypowiedzeniePl::ReorderForItalian);
  // "tysiąc dolarów" is a phrase of two words like "muy bueno" and would go behind for that
  // reason, but its first word is in the large number list and holds it in place. The last row
  // again keeps a determiner the pass knows, este, and changes only the target.
  CheckMoves(
      {
          {"Spanish determiner", head, kLangSpanish, "ten:61 gatto", {{1, "este"}}},
          {"a Spanish phrase goes behind", "[N0 muy_bueno/dobry:100 gato/kot:181#183]", kLangSpanish,
           "gato muy bueno:61"},
          {"a Spanish large number stays", "[N0 tysiąc_dolarów/tysiąc:100 gato/kot:181#183]", kLangSpanish,
           "tysiąc dolarów gato"},
          {"Italian target", head, kLangItalian, "gatto ten", {{1, "este"}}},
      },
      &TWypowiedzeniePl::ReorderForSpanish);
}

}  // namespace
}  // namespace vrk
