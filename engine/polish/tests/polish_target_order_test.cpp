// The German, Italian and Spanish word-order post-passes on builder
// utterances whose words stand for their renderings (a word without
// alternatives renders its working text), with the switch on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/polish/polish_order_lists.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;

// In the expected strings ":61" stands behind the words a pass has moved, not those they moved
// around: in "Ala sieht ihn:61" the pronoun went behind the verb.
std::string Order(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    out += (i ? " " : "") + EngineToUtf8(u.Word(i).Text);
    if (u.Word(i).HasFeature(61)) out += ":61";
  }
  return out;
}

// The three switches set for one test, put back after it.
class PostPassSwitches {
 public:
  // The initializers read the old values before the body overwrites them. All three switches
  // change together, so in a row with another target it is the target, not a switch, that keeps
  // the words in place.
  explicit PostPassSwitches(bool on)
      : de_(Settings().PlZmieniajSzykPlDe), it_(Settings().PlZmieniajSzykPlIt), es_(Settings().PlZmieniajSzykPlEs) {
    Settings().PlZmieniajSzykPlDe = Settings().PlZmieniajSzykPlIt = Settings().PlZmieniajSzykPlEs = on;
  }
  // Settings() is shared by all tests in the program, so a value left behind would change the
  // behaviour of later ones.
  ~PostPassSwitches() {
    Settings().PlZmieniajSzykPlDe = de_;
    Settings().PlZmieniajSzykPlIt = it_;
    Settings().PlZmieniajSzykPlEs = es_;
  }
  // A copy would write the saved values back a second time, perhaps over a newer setting.
  PostPassSwitches(const PostPassSwitches&) = delete;
  PostPassSwitches& operator=(const PostPassSwitches&) = delete;

 private:
  bool de_, it_, es_;
};

// On is the expected order with the switches on; for the run with them off the order before the
// pass is expected, so a row needs no second string.
struct PostCase {
  std::string_view Name;
  std::string_view Text;
  int Target;
  std::string_view On;
  // Words given a first alternative with this text: "index=text".
  std::vector<std::pair<int, std::string>> Alternatives = {};
};

// The member pointer lets one routine check all three passes. Each row runs twice, on a fresh
// utterance each time, because a pass changes the word order.
void CheckPostPass(const std::vector<PostCase>& cases, void (TWypowiedzeniePl::*pass)()) {
  for (const PostCase& c : cases) {
    for (bool on : {true, false}) {
      PostPassSwitches switches(on);
      PolishUtterance u(c.Text, {.Target = c.Target});
      for (const auto& [k, text] : c.Alternatives) {
        u.Word(k).Alternatives.Add();
        // Item 0 is the alternative just added, which holds only while the row's text gives that
        // word no alternatives of its own. Order prints the working text, so the expected strings
        // say "ten" and not "questo".
        u.Word(k).Alternatives.GetItem(0).EquivalentLines = {text};
      }
      // Taken before the pass, so the run with the switches off also fails if a word is marked
      // without being moved.
      const std::string before = Order(u);
      ((*u).*pass)();
      EXPECT_EQ(Order(u), on ? std::string(c.On) : before) << c.Name << (on ? "" : " (switch off)");
    }
  }
}

// With an adverb the pronoun still comes first behind the verb: "Ala heute ihn sieht" becomes "Ala
// sieht ihn heute". The question mark lets an opening pronoun move, but is not itself among the
// words.
TEST(PolishTargetOrder, GermanObjectPronounsGoBehindTheVerb) {
  CheckPostPass(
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
  // One noun with a word behind it serves several rows; only the alternative and the target decide
  // whether ten moves.
  const std::string_view head = "[N0 gatto/kot:181#183 ten/ten:100]";
  // Length counts on both sides: meraviglioso goes behind gatto but stays before elefante. An
  // underscore in the text becomes a blank inside a single word, which makes molto_bel a phrase.
  // The ů stands for byte F9, which is ů in Windows-1250 and ù in Windows-1252.
  CheckPostPass(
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
  // The phrase rule has an exception: muy bueno goes behind the noun, while tysiąc dolarów,
  // equally two words long, stays in front.
  CheckPostPass(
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

TEST(PolishTargetOrder, ListsAsWritten) {
  // Counting the opening brackets notices an entry added or lost, even one that no row above uses,
  // but not a changed spelling.
  const auto count = [](std::string_view list) { return std::count(list.begin(), list.end(), '<'); };
  EXPECT_EQ(count(GermanObjectPronounList()), 11);
  EXPECT_EQ(count(ItalianDeterminerList()), 10);
  EXPECT_EQ(count(ItalianPrenominalList()), 15);
  EXPECT_EQ(count(SpanishDeterminerList()), 6);
  EXPECT_EQ(count(SpanishPrenominalList()), 7);
  EXPECT_EQ(count(LargeNumberWordList()), 6);
  // The blank after \xF9 also ends the escape; a hexadecimal digit there would be read as part of
  // it.
  EXPECT_EQ(ItalianPhraseOpenings(), std::string_view("un ,pi\xF9 ,meno "));
  EXPECT_EQ(count(GermanBareInfinitiveVerbList()), 25);
  EXPECT_EQ(count(GermanClauseEndVerbList()), 15);
  EXPECT_EQ(count(GermanSubordinatingList()), 28);
  EXPECT_EQ(count(GermanConjunctionOnlyList()), 9);
  EXPECT_EQ(count(GermanQuestionWordList()), 25);
  EXPECT_EQ(count(ImpersonalInfinitiveWordList()), 14);
  EXPECT_EQ(count(SpanishIndefiniteList()), 8);
  // Only the sum is checked, so an entry moved from one of these lists to the other goes
  // unnoticed.
  EXPECT_EQ(count(GermanPersonPronounList()) + count(GermanThingPronounList()), 9);
}

}  // namespace
}  // namespace vrk
