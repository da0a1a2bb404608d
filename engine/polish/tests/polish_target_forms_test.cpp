// Target forms of noun groups on builder utterances: the selected case
// letter, target number, gender and case, the prepositions a target needs
// for a bare case, the person carried from the verb, "sam", and the object
// of a passive clause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;

// The target forms of every noun group, "word:sel/lbadoc/casdoc[+leading words]".
std::string Forms(PolishUtterance& u) {
  // An entry is read off the first word of its group: "ojca:2/1/2+of" says that the group opening
  // with ojca has the selected letter 2, target number 1, target case 2 and the leading word "of".
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    // Verbs, conjunctions and the later words of a group give no entry, so "daję psu i kotu"
    // yields two entries, not four.
    if (!u->IsNounGroupStart(i)) continue;
    const TCustomWypGrupa& g = u.GroupOf(i);
    std::string selected(1, u->SelectedCaseOf(i));
    out += (out.empty() ? "" : " ") + EngineToUtf8(u.Word(i).Text) + ":" + selected + "/" +
           std::to_string(g.TargetNumber) + "/" + std::to_string(g.TargetCase);
    // A group without leading words ends right after its target case, so an unexpected preposition
    // makes the comparison fail just as a missing one does.
    for (const std::string& w : g.LeadingWords) out += "+" + w;
  }
  return out;
}

// The views point at string literals, which outlive the tests; a text put together at run time
// would dangle here. Rows fill the members by position, and Name and Text could be swapped without
// a compile error.
struct FormCase {
  std::string_view Name;
  std::string_view Text;
  int Target;
  std::string_view Forms;
};

// In the builder texts the case letters follow @, group flags follow ! and word features follow #.
// Many rows are contrasts: ojca after dom takes "of" in English, while a genitive after a numeral,
// after a verb or with group flag 5 takes nothing.
TEST(PolishSetGroupTargetForms, CasesNumbersAndInsertedPrepositions) {
  // With several case letters the selected one bears on the number too: @1D4 on the object koty
  // gives D, number 2, case 4. The letter alone does not settle it, since te has the digit 4 and
  // still gets number 2. In the French, Italian and Spanish rows the target case is 0 and the
  // leading word alone shows the relation.
  const std::vector<FormCase> cases = {
      // The genitive attribute
      {"of after a noun group", "[N0@1 dom/dom:181] [N0@2 ojca/ojciec:181]", kLangEnglish, "dom:1/1/1 ojca:2/1/2+of"},
      {"none after a numeral", "dwa/dwa:152 [N0@B kotów/kot:181]", kLangEnglish, "kotów:B/2/2"},
      {"none after a verb", "[V szukam/szukać:4] [N0@2 kota/kot:181]", kLangEnglish, "kota:2/1/2"},
      {"none in a negated clause", "[N0@2!5 kota/kot:181]", kLangEnglish, "kota:2/1/4"},
      {"none for German", "[N0@1 dom/dom:181] [N0@2 ojca/ojciec:181]", kLangGerman, "dom:1/1/1 ojca:2/1/2"},
      {"de for French", "[N0@1 dom/dom:181] [N0@2 ojca/ojciec:181]", kLangFrench, "dom:1/1/0 ojca:2/1/0+de"},
      // The dative
      {"to before the dative", "[V daję/dawać:4] [N16@3 psu/pies:181]", kLangEnglish, "psu:3/1/3+to"},
      {"none before a direct object", "[V daję/dawać:4] [N16@3 psu/pies:181] [N11@4 kość/kość:181]",
       kLangEnglish, "psu:3/1/3 kość:4/1/4"},
      {"only the first of coordinated datives",
       "[V daję/dawać:4] [N16@3 psu/pies:181] i/i:162 [N16@3 kotu/kot:181]", kLangEnglish,
       "psu:3/1/3+to kotu:3/1/3"},
      {"Italian a", "[V daję/dawać:4] [N16@3 psu/pies:181]", kLangItalian, "psu:3/1/0+a"},
      // The instrumental
      {"with for an instrument", "[V piszę/pisać:4] [N0@5 długopisem/długopis:181]", kLangEnglish,
       "długopisem:5/1/3+with"},
      {"a predicative after być: none, the nominative", "[V jest/być:4] [N0@5 nauczycielem/nauczyciel:181#75]",
       kLangEnglish, "nauczycielem:5/1/1"},
      {"after być without a predicative mark: none", "[V jest/być:4] [N0@5 nauczycielem/nauczyciel:181]",
       kLangEnglish, "nauczycielem:5/1/3"},
      {"German mit", "[V piszę/pisać:4] [N0@5 długopisem/długopis:181]", kLangGerman, "długopisem:5/1/3+mit"},
      {"Spanish con", "[V piszę/pisać:4] [N0@5 długopisem/długopis:181]", kLangSpanish, "długopisem:5/1/0+con"},
      // The selected letter
      {"an object prefers the accusative", "[V widzę/widzieć:4] [N11@1D4 koty/kot:181]", kLangEnglish,
       "koty:D/2/4"},
      {"a dative group prefers the dative", "[N16@2C3 kotom/kot:181]", kLangEnglish, "kotom:C/2/3+to"},
      {"an object in the nominative", "[V widzę/widzieć:4] [N11@1 kot/kot:181]", kLangEnglish, "kot:1/1/4"},
      {"no case letters select 1", "[N0 kot/kot:181]", kLangEnglish, "kot:1/1/1"},
      {"locative or dative singular and plural cases", "[N0@36AD kości/kość:181]", kLangEnglish, "kości:A/2/1"},
      {"plural demonstrative", "[N0@4 te/ten:100]", kLangEnglish, "te:4/2/1"},
      {"a group left alone keeps its case", "[N0@2!22 kota/kot:181]", kLangEnglish, "kota:2/1/0"},
      {"Russian target: the case by the letter", "[N0@5 kotem/kot:181]", kLangRussian, "kotem:5/1/5"},
      // The agent of a passive clause
      {"by before the agent", "[N33@4 kota/kot:181] [V widzi/widzieć:4#199] [N32@1 Ala/Ala:181]", kLangEnglish,
       "kota:4/1/4 Ala:1/1/1+by"},
      {"a pronoun agent in the accusative", "[N33@4 kota/kot:181] [V widzi/widzieć:4#199] [N32@1 on/on:160]",
       kLangEnglish, "kota:4/1/4 on:1/1/4+by"},
  };
  for (const FormCase& c : cases) {
    // Each row needs an utterance of its own, because the pass writes its results into the groups.
    PolishUtterance u(c.Text, {.Target = c.Target});
    u->SetGroupTargetForms();
    EXPECT_EQ(Forms(u), c.Forms) << c.Name;
  }
}

// These cases do not fit the table: they change a word before the pass, or look at a verb group, a
// gender or a word feature, which Forms does not print.
TEST(PolishSetGroupTargetForms, CoordinationAndGenderDetails) {
  // A first dative that kept "to " of its own lets the next one have it too.
  PolishUtterance u("[V daję/dawać:4] [N16@3 psu/pies:181] i/i:162 [N16@3 kotu/kot:181]");
  // This has to be set before the pass. Without it kotu gets no "to", as the row for coordinated
  // datives above expects.
  u.Word(1).PrefixWords = "to ";
  u->SetGroupTargetForms();
  EXPECT_EQ(Forms(u), "psu:3/1/3+to kotu:3/1/3+to");
  // The agent's verb takes the third person of its number.
  PolishUtterance agent("[N33@4 kota/kot:181] [V widzi/widzieć:4#199] [N32@A koty/kot:181]");
  agent->SetGroupTargetForms();
  // Word 1 is the verb, whose text gives no pn, so the 6 (third person plural) comes from the
  // agent koty with its plural letter A.
  EXPECT_EQ(agent.GroupOf(1).PersonNumberCode, 6);
  // English gender is the source gender; German falls back on it by its classes.
  const std::vector<std::pair<int, int>> genders = {{0, 1}, {2, 1}, {3, 2}, {4, 3}, {7, 0}};
  // Each pair is a source gender and its German target gender. Sources 0 and 2 both become 1, so
  // German cannot tell them apart, while English keeps all five codes as they are.
  for (const auto& [source, german] : genders) {
    const std::string text = "[N0@1&rdz=" + std::to_string(source) + " kot/kot:181]";
    PolishUtterance en(text), de(text, {.Target = kLangGerman});
    en->SetGroupTargetForms();
    de->SetGroupTargetForms();
    EXPECT_EQ(en.GroupOf(0).TargetGender, source) << source;
    EXPECT_EQ(de.GroupOf(0).TargetGender, german) << source;
  }
  // A noun after a numeral of its group is marked.
  PolishUtterance numeral("[N0@B pięć/pięć:152 kotów/kot:181]");
  numeral->SetGroupTargetForms();
  // The numeral is word 0 of the same group here, unlike dwa in the table above, which stands
  // outside the group of kotów.
  EXPECT_TRUE(numeral.Word(1).HasFeature(154));
}

TEST(PolishSetGroupTargetForms, SpanishPersonalA) {
  // Feature 155 is what separates Marię, who gets "a", from dom. A dative noun in the clause takes
  // the "a" for itself and leaves Marię without one; the pronoun mu with role 4 neither takes it
  // nor blocks it.
  const std::vector<FormCase> cases = {
      {"a person as the object", "[V widzę/widzieć:4] [N11@4 Marię/Maria:181#155]", kLangSpanish,
       "Marię:4/1/0+a"},
      {"a thing as the object", "[V widzę/widzieć:4] [N11@4 dom/dom:181]", kLangSpanish, "dom:4/1/0"},
      {"a real dative in the clause", "[V daję/dawać:4] [N16@3 psu/pies:181] [N11@4 Marię/Maria:181#155]",
       kLangSpanish, "psu:3/1/0+a Marię:4/1/0"},
      {"a clitic dative beside the verb does not count",
       "[N16@3 mu/on:160&role=4] [V daję/dawać:4] [N11@4 Marię/Maria:181#155]", kLangSpanish,
       "mu:3/1/0 Marię:4/1/0+a"},
  };
  for (const FormCase& c : cases) {
    PolishUtterance u(c.Text, {.Target = c.Target});
    u->SetGroupTargetForms();
    EXPECT_EQ(Forms(u), c.Forms) << c.Name;
  }
}

TEST(PolishPropagatePersonAndSam, PersonGenderAndSam) {
  // The bar starts a second clause and is not a word, so śpię is word 3. Both noun groups of the
  // first clause, subject and object alike, take the 3 of their verb.
  PolishUtterance u("[N6&rdzdoc=3 Ala/Ala:181] [V&pn=3 widzi/widzieć:4] [N11 kota/kot:181] | [V&pn=1 śpię/spać:4]");
  u->PropagatePersonAndSam();
  EXPECT_EQ(u.GroupOf(0).PersonNumberCode, 3);
  EXPECT_EQ(u.GroupOf(2).PersonNumberCode, 3);
  EXPECT_EQ(u.GroupOf(1).TargetGender, 3);
  // The verb of the first clause took gender 3 from Ala; this one has no subject in its clause and
  // keeps -1, so the gender does not cross the clause boundary.
  EXPECT_EQ(u.GroupOf(3).TargetGender, -1);

  // Sam is the index of the word to look at, Reading its expected working text, and a Person of 0
  // means that the person is not checked.
  struct SamCase {
    std::string_view Text;
    int Sam;
    std::string_view Reading;
    int Person;
  };
  // Beside a subject pronoun the word keeps its text, after a form of być it becomes "sam4", and
  // after a verb with its object "sam2". The verbs give no pn, yet ja, wy and oni lead to 1, 5 and
  // 6.
  const std::vector<SamCase> sams = {
      {"[N6&lba=2&rdzdoc=2 oni/on:160 sami/sam:100] [V przyszli/przyjść:4]", 1, "sami", 6},
      {"[N6 ja/ja:160] [N0 sam/sam:100] [V przyszedłem/przyjść:4]", 1, "sam", 1},
      {"[N6 wy/wy:160] [N0 sami/sam:100] [V przyszliście/przyjść:4]", 1, "sami", 5},
      {"[V jestem/być:4] [N0 sam/sam:100]", 1, "sam4", 0},
      {"[V jestem/być:4] [N0 zupełnie/zupełnie:168 sam/sam:100]", 2, "sam4", 0},
      {"[V zrobiłem/zrobić:4] [N11 dom/dom:181] [N0 sam/sam:100]", 2, "sam2", 0},
  };
  for (const SamCase& c : sams) {
    PolishUtterance s(c.Text);
    s->PropagatePersonAndSam();
    EXPECT_EQ(EngineToUtf8(s.Word(c.Sam).Text), c.Reading) << c.Text;
    if (c.Person > 0) {
      EXPECT_EQ(s.GroupOf(c.Sam).PersonNumberCode, c.Person) << c.Text;
    }
  }
  // This is the last row of the table without its object dom; the result is now a word feature and
  // a group flag.
  PolishUtterance alone("[V zrobiłem/zrobić:4] [N0 sam/sam:100]");
  alone->PropagatePersonAndSam();
  EXPECT_TRUE(alone.Word(1).HasFeature(125));
  EXPECT_TRUE(alone.GroupOf(1).HasFlag(35));
  PolishUtterance afterPronoun("[N6 ja/ja:160] [N0 sam/sam:100] [V przyszedłem/przyjść:4]");
  afterPronoun->PropagatePersonAndSam();
  EXPECT_TRUE(afterPronoun.Word(1).HasFeature(93));
}

TEST(PolishAgreeInvertedObject, TheObjectBecomesTheSubject) {
  struct Case {
    std::string_view Text;
    int TargetNumber, VerbTargetPerson, VerbPerson;
  };
  // A 0 means that the field stays unset. The singular noun kota changes neither number nor verb
  // person; koty gives 2 and 6, and the pronouns mnie and nas give the persons 1 and 4. The number
  // 2 for nas comes without any lba in its text.
  const std::vector<Case> cases = {
      {"[N33@4 kota/kot:181] [V&pn=3 widzi/widzieć:4] [N32 Ala/Ala:181]", 0, 0, 3},
      {"[N33@4&lba=2 koty/kot:181] [V widzi/widzieć:4] [N32 Ala/Ala:181]", 2, 6, 0},
      {"[N33@4 mnie/ja:160] [V widzi/widzieć:4] [N32 Ala/Ala:181]", 0, 1, 0},
      {"[N33@4 nas/my:160] [V widzi/widzieć:4] [N32 Ala/Ala:181]", 2, 4, 0},
  };
  for (const Case& c : cases) {
    PolishUtterance u(c.Text);
    u->AgreeInvertedObject();
    EXPECT_EQ(u.GroupOf(0).TargetCase, 1) << c.Text;
    EXPECT_EQ(u.GroupOf(0).TargetNumber, c.TargetNumber) << c.Text;
    // The agreement goes into the target person only. The verb's own code keeps what the text gave
    // it: 3 in the first row, 0 in the others.
    EXPECT_EQ(u.GroupOf(1).TargetPersonNumberCode, c.VerbTargetPerson) << c.Text;
    EXPECT_EQ(u.GroupOf(1).PersonNumberCode, c.VerbPerson) << c.Text;
  }
  // Without a verb in its clause the group is left as it is.
  PolishUtterance none("[N33@4 kota/kot:181]");
  none->AgreeInvertedObject();
  EXPECT_EQ(none.GroupOf(0).TargetCase, 0);
}

}  // namespace
}  // namespace vrk
