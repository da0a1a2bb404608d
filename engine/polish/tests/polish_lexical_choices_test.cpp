// Lexical choices by language pair on builder utterances with small
// fixtures: the fixed rendering a word takes by its context and pair, and
// the words of other pairs that keep their equivalents.
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_test_dictionaries.h"
#include "engine/polish/testing/polish_utterance_builder.h"
#include "engine/polish/tests/polish_lookup_support.h"

namespace vrk {
namespace {

using testing_support::LookUpBaseForms;
using testing_support::PolishTestDictionaries;
using testing_support::PolishUtterance;
using testing_support::ProfilesGuard;

// Word k carries the forced rendering as its first equivalent, or (for an
// empty one) has none forced.
void ExpectRendering(PolishUtterance& u, int k, const std::string& rendering, const std::string& text) {
  // Equality is checked both ways: with an empty rendering the feature must be absent, so a choice
  // made where none belongs fails as well.
  EXPECT_EQ(u.Word(k).HasFeature(feature::EquivalentsForced), !rendering.empty()) << text;
  // FirstEquivalent is compared only for a forced rendering. Without one, the absent feature is
  // the whole check, whatever equivalent the word holds.
  if (!rendering.empty()) {
    EXPECT_EQ(EngineToUtf8(u.Word(k).FirstEquivalent(false)), rendering) << text;
  }
}

class PolishLexicalChoices : public ::testing::Test {
 protected:
  PolishLexicalChoices() {
    // Most equivalents differ from the renderings expected below, such as "also" against "either",
    // so the text shows that a choice was made. For "procent" both are "percent", and only the
    // EquivalentsForced feature tells them apart.
    d.Main({"również_#6 also *5", "procent_#11 percent *1", "letni_#5 summer *4", "dużo_#6 much *5",
            "zostać_#9 stay *8", "znaczyć_#8 signify *8", "ale_#76 but *52", "mieć_#8 have *8",
            "mówić_#8 speak *8", "za_#75 behind *51", "chodzić_#8 walk *8", "dać_#9 give *8"});
    d.Categories({"czas$=godzina,rok"});
  }
  // Declared before the dictionaries, so it is constructed before them and destroyed after them.
  ProfilesGuard profiles;
  PolishTestDictionaries d;
};

TEST_F(PolishLexicalChoices, RenderingsByContextAndPair) {
  struct Case {
    const char* text;
    int target;
    // Counted over the whole utterance from 0; brackets and "|" take no index. In "[V1 nie śpi] |
    // ale" the word "ale" is 2.
    int word;
    const char* rendering;  // its first equivalent afterwards ("" none forced)
  };
  // Rows for the same word change its context to show what decides. "został" gives "become" before
  // "lekarzem", "remain" before a group marked @6 and "become" again before @5. The two "za" rows
  // both carry feature 183 and differ in the noun: "godzina" is listed in the fixture's category,
  // "dom" is not. The literal for that rendering is split after \x8D because the "e" that follows
  // would otherwise be read as another hex digit.
  const Case cases[] = {
      // Polish to English.
      {"[V1 nie/nie:163 śpi/spać:4#70] również/również:168", kLangEnglish, 2, "either"},
      {"[V1 śpi/spać:4] również/również:168", kLangEnglish, 1, ""},
      {"[N 5/5:165#22 procent/procent:181]", kLangEnglish, 1, "percent"},
      {"[N 30/30:165#22 letni/letni:100 mężczyzna/mężczyzna:181]", kLangEnglish, 1, "years old"},
      {"[N letni/letni:100 dzień/dzień:181]", kLangEnglish, 0, ""},
      {"[N dużo/dużo:168 ludzi/człowiek:181]", kLangEnglish, 0, "a lot of"},
      {"[V1 jest/być:4] [N dużo/dużo:168]", kLangEnglish, 1, ""},
      {"[V1 został/zostać:16] [N24 lekarzem/lekarz:181]", kLangEnglish, 0, "become"},
      {"[V1 został/zostać:16] [N4@6 domu/dom:181]", kLangEnglish, 0, "remain"},
      {"[V1 został/zostać:16] [N4@5 domem/dom:181]", kLangEnglish, 0, "become"},
      // The auxiliary of a passive is no choice.
      {"[V1 został/zostać:16&vox=2] [N4@6 domu/dom:181]", kLangEnglish, 0, ""},
      {"to2/to:160 [V1 znaczy/znaczyć:4]", kLangEnglish, 1, "mean"},
      {"to2/to:160 [V1 znaczy/znaczyć:4] [N11 dom/dom:181]", kLangEnglish, 1, ""},
      // Polish to German.
      {"[V1 nie/nie:163 śpi/spać:4#70] | ale/ale:162 [V1 je/jeść:4]", kLangGerman, 2, "sondern"},
      {"[V1 śpi/spać:4] | ale/ale:162 [V1 je/jeść:4]", kLangGerman, 1, ""},
      {"[V1 mam/mieć:2] czytać/czytać:1", kLangGerman, 0, "sollen"},
      {"[V1 mówi/mówić:4] dobrze/dobrze:168 po/po:161 [N4 polsku/polski:181]", kLangGerman, 0, "sprechen"},
      // Polish to Russian: "za" before a span of time.
      {"za/za:161 [N4 godzinę/godzina:181#183]", kLangRussian, 0, "\xC4\x8D" "erez"},
      {"za/za:161 [N4 domem/dom:181#183]", kLangRussian, 0, ""},
      // Other pairs keep the Polish-English choices out.
      {"[N 5/5:165#22 procent/procent:181]", kLangGerman, 1, ""},
  };
  for (const Case& c : cases) {
    // Built anew for each row, since the choice changes the words. The fixture's dictionaries stay
    // the same for all three targets.
    PolishUtterance u(c.text, {.Target = c.target, .Dictionaries = &d.Subset});
    LookUpBaseForms(*u);
    u->ChooseEquivalentsByPair();
    ExpectRendering(u, c.word, c.rendering, c.text);
  }
}

TEST_F(PolishLexicalChoices, PercentIsSingular) {
  PolishUtterance u("[N 5/5:165#22 procent/procent:181]", {.Dictionaries = &d.Subset});
  LookUpBaseForms(*u);
  u->ChooseEquivalentsByPair();
  // The number 5 before the noun does not make it plural: the target number is 1, as in "5
  // percent".
  EXPECT_EQ(u.Word(1).TargetNumber, 1);
}

TEST_F(PolishLexicalChoices, ChodziOInGermanTakesItsImpliedSubject) {
  PolishUtterance u("[V1 chodzi/chodzić:4#77] o/o:161 [N4 pieniądze/pieniądz:181]",
                    {.Target = kLangGerman, .Dictionaries = &d.Subset});
  LookUpBaseForms(*u);
  u->ChooseEquivalentsByPair();
  // Three words went in, so a count of 4 means one was added. A fatal assertion, because the lines
  // below rely on that word.
  ASSERT_EQ(u->WordCount(), 4);
  // The added word may stand on either side of the verb, so the verb is looked for at 0 and
  // otherwise taken to be at 1; 1 - chodzi is then the other place.
  int chodzi = u->WordIs(0, "chodzi", false, false) ? 0 : 1;
  EXPECT_EQ(EngineToUtf8(u.Word(chodzi).FirstEquivalent(false)), "sich handeln");
  EXPECT_EQ(EngineToUtf8(u.Word(1 - chodzi).Text), "ono3");
  PolishUtterance english("[V1 chodzi/chodzić:4#77] o/o:161 [N4 pieniądze/pieniądz:181]", {.Dictionaries = &d.Subset});
  LookUpBaseForms(*english);
  english->ChooseEquivalentsByPair();
  // The same input without the German target keeps its three words, so the added subject belongs
  // to the German choice.
  EXPECT_EQ(english->WordCount(), 3);
}

TEST(PolishLexicalChoicesRussian, RussianSourceRenderings) {
  ProfilesGuard profiles;
  PolishTestDictionaries d(kLangRussian, kLangPolish);
  // "jakościowo" is both the entry's equivalent and an expected rendering, so in that row only the
  // forced feature proves the choice.
  d.Main({"kačestvenno_#6 jakościowo *5", "nazad_#6 wstecz *5", "bystro_#6 szybko *5"});
  struct Case {
    const char* text;
    int word;
    const char* rendering;
  };
  // Context decides here too: "kačestvenno" changes its rendering when "bystro i" precedes it, and
  // "nazad" gets "temu" after "5 let" but nothing forced when alone.
  const Case cases[] = {
      // Two alternatives, the first of them chosen.
      {"kačestvenno/kačestvenno:168", 0, "jakościowo"},
      {"bystro/bystro:168 i/i:162 kačestvenno/kačestvenno:168", 2, "z wysoką jakością"},
      {"[N 5/5:165#22 let/god:181] nazad/nazad:168", 2, "temu"},
      {"nazad/nazad:168", 0, ""},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.text, {.Source = kLangRussian, .Target = kLangPolish, .Dictionaries = &d.Subset});
    LookUpBaseForms(*u);
    u->ChooseEquivalentsByPair();
    ExpectRendering(u, c.word, c.rendering, c.text);
  }
  // With an English target none of them applies.
  PolishUtterance english("kačestvenno/kačestvenno:168", {.Source = kLangRussian, .Target = kLangEnglish,
                                                          .Dictionaries = &d.Subset});
  LookUpBaseForms(*english);
  english->ChooseEquivalentsByPair();
  // The dictionaries are still the Russian-Polish ones; only the target differs from the first
  // row, so the target alone keeps the rendering from being forced.
  EXPECT_FALSE(english.Word(0).HasFeature(feature::EquivalentsForced));
}

}  // namespace
}  // namespace vrk
