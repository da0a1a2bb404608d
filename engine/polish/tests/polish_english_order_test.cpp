// English clause word order on builder utterances: objects moved after the
// verb, subjects moved before it, the passive marks of an object-first
// clause, and the shapes that keep a clause as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/text_scanning.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;
using testing_support::WordTexts;

// The rule traces, "word:trace" for each traced word in order.
std::string Traces(PolishUtterance& u) {
  std::string out;
  // Words without a trace are skipped, so an utterance with no traced word gives an empty string.
  // The blank depends on whether something has been written yet, not on the index, so a first
  // trace on a later word gets no leading blank. Trim takes the blanks off a trace, which lets the
  // tables write "kota:[PS]".
  for (int i = 0; i < u->WordCount(); ++i)
    if (!u.Word(i).RuleTrace.empty())
      out += (out.empty() ? "" : " ") + EngineToUtf8(u.Word(i).Text) + ":" + Trim(u.Word(i).RuleTrace);
  return out;
}

// The word-order switch set for one test, with the rule traces of a test
// build shown; both put back after it.
class SwitchedOrder {
 public:
  // Both old values are taken in the initialiser list, before the body touches the settings. Read
  // any later, they would hold the test's own values and the destructor would restore nothing.
  explicit SwitchedOrder(bool on) : saved_(Settings().PlZmieniajSzykPlEn), edition_(AppConst()) {
    Settings().PlZmieniajSzykPlEn = on;
    // Works on a copy, because SetAppConst takes a whole record. Only TestBuild differs in it, and
    // edition_ stays as it was found for the destructor.
    TVRKAppConst traced = edition_;
    traced.TestBuild = true;
    SetAppConst(traced);
  }
  // Runs also when a failed ASSERT leaves the test early, so the tests that follow in the same
  // process start from the values found here.
  ~SwitchedOrder() {
    Settings().PlZmieniajSzykPlEn = saved_;
    SetAppConst(edition_);
  }
  // A copy would restore the settings a second time, at the end of its own scope, perhaps while
  // the first guard is still in use.
  SwitchedOrder(const SwitchedOrder&) = delete;
  SwitchedOrder& operator=(const SwitchedOrder&) = delete;

 private:
  bool saved_;
  // A value and not a reference, so that the SetAppConst call in the constructor can't change what
  // is to be put back.
  TVRKAppConst edition_;
};

struct OrderCase {
  std::string_view Name;
  std::string_view Text;
  std::string_view Order;   // after the pass
  // Expected output of Traces(). In this table a trace opening with [PSH goes with an unchanged
  // order and the other traces go with a changed one. An empty string means that the clause keeps
  // its order and no word gets a trace.
  std::string_view Traces;
};

// Transitive verbs carry feature 52, intransitive ones 53; a subject has a
// meaning so that it may be moved.
TEST(PolishEnglishOrder, MovesGroupsOfClauses) {
  SwitchedOrder on(true);
  // Several rows form near pairs that pin down one condition. Dative psu leaves kota free to move
  // ("daję kota psu"), while accusative psa in the same place holds it ("kota daję psa"). Before a
  // following clause the noun kota stays but the pronoun go moves. The reading after the bar in
  // "kot/kot:181|kot:181" supplies the meaning; the same clause without it stays "śpi kot". When
  // changing a rule, keep both halves of such a pair.
  const std::vector<OrderCase> cases = {
      // First person: an object before the verb goes after it.
      {"object before a first-person verb", "[N11@4 kota/kot:183] [V&pn=1 widzę/widzieć:4#52]", "widzę kota",
       "kota:[PS]"},
      {"over an adverb before the verb", "[N11@4 kota/kot:183] często:168 [V&pn=1 widzę/widzieć:4#52]",
       "często widzę kota", "kota:[PS]"},
      {"over a dative pronoun", "[N11@4 kota/kot:183] [N0@3 ci/ty:160%4] [V&pn=1 daję/dawać:4#52]",
       "ci daję kota", "kota:[PS]"},
      {"after an infinitive", "[N11@4 kota/kot:183] [V&pn=1 chcę/chcieć:4#52] kupić/kupić:1", "chcę kupić kota",
       "kota:[PS]"},
      {"a dative group elsewhere allows it", "[N11@4 kota/kot:183] [V&pn=1 daję/dawać:4#52] [N0@3 psu/pies:183]",
       "daję kota psu", "kota:[PS]"},
      {"an accusative group elsewhere blocks it",
       "[N11@4 kota/kot:183] [V&pn=1 daję/dawać:4#52] [N0@4 psa/pies:183]", "kota daję psa", "kota:[PSH]"},
      {"a question-word object stays", "[N11@4!10 kogo/kto:160%4] [V&pn=1 widzę/widzieć:4#52]", "kogo widzę",
       "kogo:[PSH]"},
      {"a który object stays", "[N11@4 którego/który:160%4] [V&pn=1 widzę/widzieć:4#52]", "którego widzę",
       "którego:[PSH]"},
      {"a verb after a dash stays", "[N11@4 kota/kot:183] -:0 [V&pn=1 widzę/widzieć:4#52]", "kota - widzę", ""},
      // Not the whole utterance: only a pronoun object moves.
      {"a noun object before a following clause stays",
       "[N11@4 kota/kot:183] [V&pn=1 widzę/widzieć:4#52] | i:200%6 [V&pn=1 idę/iść:4#53]", "kota widzę i idę",
       "kota:[PSH]"},
      {"a pronoun object before a following clause moves",
       "[N11@4 go/on:160%4] [V&pn=1 widzę/widzieć:4#52] | i:200%6 [V&pn=1 idę/iść:4#53]", "widzę go i idę",
       "go:[PS]"},
      // An attached group (subkind 1) after the object follows it.
      {"an attached group goes with the object",
       "[N6@1 Ala/Ala:181|Ala:181] [N11@4 dom/dom:181] [N0@2&sub=1 ojca/ojciec:181] [V&pn=1 widzę/widzieć:4#52]",
       "Ala widzę dom ojca", "dom:[PS2]"},
      // Third person.
      {"subject, object, verb", "[N6@1 Ala/Ala:181|Ala:181] [N11@4 kota/kot:183] [V&pn=3 widzi/widzieć:4#52]",
       "Ala widzi kota", "kota:[PS]"},
      {"verb, subject, object",
       "[V&pn=3 widzi/widzieć:4#52] [N6@1 Ala/Ala:181|Ala:181] [N11@4 kota/kot:183]", "Ala widzi kota", "Ala:[PS]"},
      {"verb, object, subject becomes passive",
       "[V&pn=3 widzi/widzieć:4#52&ready=to_see] [N11@4 kota/kot:183] [N6@1 Ala/Ala:181|Ala:181]",
       "kota widzi Ala", "kota:[PS]"},
      {"object, subject, verb becomes passive",
       "[N11@4 kota/kot:183] [N6@1 Ala/Ala:181|Ala:181] [V&pn=3 widzi/widzieć:4#52&ready=to_see]", "kota widzi Ala",
       "Ala:[PS]"},
      {"be or have keeps object-first order",
       "[N11@4 kota/kot:183] [N6@1 Ala/Ala:181|Ala:181] [V&pn=3 ma/mieć:4#52&ready=to_have]", "kota Ala ma", ""},
      {"third person with no shape", "[N11@4 kota/kot:183] [V&pn=3 widzi/widzieć:4#52] [N6@1 Ala/Ala:181|Ala:181]",
       "kota widzi Ala", "kota:[PSH]"},
      // Intransitive verbs.
      {"a subject after an intransitive verb", "[V&pn=3 śpi/spać:4#53] [N6@1 kot/kot:181|kot:181]", "kot śpi",
       "kot:[PS_I]"},
      {"over się and an adverb", "[V&pn=3 śmieje/śmiać:4#53] się:0 głośno:168 [N6@1 kot/kot:181|kot:181]",
       "kot śmieje się głośno", "kot:[PS_I]"},
      {"a posture verb keeps its subject after it",
       "[V&pn=3 stoi/stać:4#53&ready=to_stand] [N6@1 kot/kot:181|kot:181]", "stoi kot", "kot:[PSH_I]"},
      {"a subject without meanings stays", "[V&pn=3 śpi/spać:4#53] [N6@1 kot/kot:181]", "śpi kot", "kot:[PSH_I]"},
      {"a clause that does not start with the verb",
       "[N0@1 dom/dom:181] [V&pn=3 śpi/spać:4#53] [N6@1 kot/kot:181|kot:181]", "dom śpi kot", "kot:[PSH_I]"},
  };
  // Each case builds its own utterance, because the pass reorders the words in place and leaves
  // its traces on them.
  for (const OrderCase& c : cases) {
    PolishUtterance u(c.Text);
    u->ReorderForEnglish();
    EXPECT_EQ(WordTexts(u), c.Order) << c.Name;
    // The order alone can't tell two kinds of unmoved clause apart: "kota - widzę" leaves no
    // trace, while "kota daję psa" leaves [PSH]. EXPECT lets the remaining rows run after a
    // mismatch.
    EXPECT_EQ(Traces(u), c.Traces) << c.Name;
  }
}

TEST(PolishEnglishOrder, PassiveMarksOfAnObjectFirstClause) {
  SwitchedOrder on(true);
  PolishUtterance u("[V&pn=3 widzi/widzieć:4#52&ready=to_see] [N11@4 kota/kot:183] [N6@1 Ala/Ala:181|Ala:181]");
  u->ReorderForEnglish();
  // An ASSERT, since the checks below go by position in the new order: word 0 is the object, word
  // 1 the verb and word 2 the subject. With another order they would test the wrong words.
  ASSERT_EQ(WordTexts(u), "kota widzi Ala");
  // Feature 199 sits on the verb word itself, while the two noun groups are marked by a change of
  // kind.
  EXPECT_TRUE(u.Word(1).HasFeature(199));
  // The object group came in as kind 11 and becomes 33; the subject group came in as kind 6 and
  // becomes 32. The kinds tell the two roles apart once the object stands first.
  EXPECT_EQ(u.GroupOf(0).Kind, 33);
  EXPECT_EQ(u.GroupOf(2).Kind, 32);
  // Each group still spans its own word after the move.
  EXPECT_EQ(u.GroupOf(0).First, 0);
  // The verb was word 0 and its group has to follow it to position 1. A stale First would make a
  // lookup by word find the wrong group.
  EXPECT_EQ(u.GroupOf(1).First, 1);
  EXPECT_EQ(u.GroupOf(2).First, 2);
}

TEST(PolishEnglishOrder, NothingMovesWithTheSwitchOffOrAnotherTarget) {
  // The same utterance that turns into "kota widzi Ala" with the switch on and an English target,
  // so each half below changes just one of these two conditions.
  const std::string_view text = "[V&pn=3 widzi/widzieć:4#52&ready=to_see] [N11@4 kota/kot:183] [N6@1 Ala/Ala:181|Ala:181]";
  {
    // The inner block ends this guard before the second half sets its own, so that half starts
    // from the settings as they were found.
    SwitchedOrder off(false);
    PolishUtterance u(text);
    u->ReorderForEnglish();
    EXPECT_EQ(WordTexts(u), "widzi kota Ala");
    EXPECT_FALSE(u.Word(0).HasFeature(199));
    // The guard turns the traces on even when the switch is off, so an empty result means that the
    // rule left no trace, not that traces were hidden.
    EXPECT_EQ(Traces(u), "");
  }
  SwitchedOrder on(true);
  // The switch is on here, so only the target language can be what keeps the order.
  PolishUtterance german(text, {.Target = kLangGerman});
  german->ReorderForEnglish();
  EXPECT_EQ(WordTexts(german), "widzi kota Ala");
}

TEST(PolishEnglishOrder, TheFinalDotStaysAtTheEnd) {
  SwitchedOrder on(true);
  PolishUtterance u("[N11@4 kota/kot:183] [V&pn=1 widzę/widzieć:4#52] .");
  u->ReorderForEnglish();
  // The dot is not a word of its own: two words are expected, and the dot is looked for in the
  // text around them.
  ASSERT_EQ(WordTexts(u), "widzę kota");
  // In the input the dot follows widzę, which moves to the front. It must now follow word 1, kota,
  // instead of travelling with the verb. Only the first character is compared, so whatever comes
  // after the dot doesn't matter.
  EXPECT_EQ(u->GetWords()->BeforeAfter(1).After.substr(0, 1), ".");
}

// The texts with the prefix words, "[there ]śpi kot".
std::string TextsWithPrefixes(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    // The index can decide the blank here because each word is written, unlike in Traces, which
    // skips some.
    out += i ? " " : "";
    // The prefix carries its own trailing blank, which stays inside the brackets: "there " before
    // śpi gives "[there ]śpi". A word without a prefix gets no brackets, so a removed dummy
    // subject shows up as a difference.
    if (!u.Word(i).PrefixWords.empty()) out += "[" + u.Word(i).PrefixWords + "]";
    out += EngineToUtf8(u.Word(i).Text);
  }
  return out;
}

// Shared by the two tests below, which both compare the output of TextsWithPrefixes. SwitchOn is
// the word-order setting for the row, and Target is one of the language constants.
struct PlacementCase {
  std::string_view Name;
  std::string_view Text;
  bool SwitchOn;
  int Target;
  std::string_view Result;
};

TEST(PolishEnglishOrder, DummySubjectOfVerbFirstSentences) {
  // The first two rows differ only in the switch: on, the subject moves ("kot śpi"); off, the
  // order stays and the verb gets the dummy ("[there ]śpi kot"). Later rows have the switch on and
  // still keep the order, some with a dummy, as for to_be and to_come, and some without one, as
  // for a question or a transitive verb with a kind-15 group.
  const std::vector<PlacementCase> cases = {
      {"the subject goes to the front", "[V śpi/spać:4] [N6 kot/kot:181]", true, kLangEnglish, "kot śpi"},
      {"switch off: a dummy subject", "[V śpi/spać:4] [N6 kot/kot:181]", false, kLangEnglish, "[there ]śpi kot"},
      {"German dummy", "[V śpi/spać:4] [N6 kot/kot:181]", false, kLangGerman, "[es ]śpi kot"},
      {"after nie the dummy goes to the verb", "nie [V śpi/spać:4] [N6 kot/kot:181]", false, kLangEnglish,
       "nie [there ]śpi kot"},
      {"be keeps the order and gets the dummy", "[V jest/być:4&ready=to_be] [N6 kot/kot:181]", true, kLangEnglish,
       "[there ]jest kot"},
      {"to come keeps the order", "[V idzie/iść:4&ready=to_come] [N6 kot/kot:181]", true, kLangEnglish,
       "[there ]idzie kot"},
      {"a genitive group after the subject", "[V śpi/spać:4] [N6 kot/kot:181] [N0@2 ojca/ojciec:181]", true,
       kLangEnglish, "[there ]śpi kot ojca"},
      {"a kind-15 group after a transitive verb", "[V widzi/widzieć:4#52] [N15 kot/kot:181]", true, kLangEnglish,
       "widzi kot"},
      {"a question", "[V śpi/spać:4] [N6 kot/kot:181] ?", true, kLangEnglish, "śpi kot"},
      {"the verb is the last word", "[N6 kot/kot:181] [V śpi/spać:4]", true, kLangEnglish, "kot śpi"},
      {"not the whole utterance", "[V śpi/spać:4] [N6 kot/kot:181] | i:200%6 [V je/jeść:4]", true, kLangEnglish,
       "śpi kot i je"},
      {"no subject", "[V śpi/spać:4] dobrze:168", true, kLangEnglish, "śpi dobrze"},
      {"another target", "[V śpi/spać:4] [N6 kot/kot:181]", true, kLangItalian, "śpi kot"},
  };
  for (const PlacementCase& c : cases) {
    SwitchedOrder order(c.SwitchOn);
    TTransUstawienia& s = Settings();
    // SwitchedOrder covers only the English switch, so the German one is saved and put back by
    // hand around the pass.
    const bool savedDe = s.PlZmieniajSzykPlDe;
    // Both switches get the row's value, so that SwitchOn means the same for an English and a
    // German target.
    s.PlZmieniajSzykPlDe = c.SwitchOn;
    PolishUtterance u(c.Text, {.Target = c.Target});
    u->AddDummySubject();
    // Put back before the comparison, straight after the one call that needs it, so the next row
    // reads the right value to save.
    s.PlZmieniajSzykPlDe = savedDe;
    EXPECT_EQ(TextsWithPrefixes(u), c.Result) << c.Name;
  }
}

TEST(PolishEnglishOrder, SubjectPronounsBeforeTheirVerb) {
  // Two pairs show the limits. An unwritten się (out=0) is passed over and gives "on myje się",
  // while a written one holds the pronoun back. The pronoun alone in its group moves, but "on sam"
  // stays where it is. In the rows that stay, the dummy subject must remain on the verb.
  const std::vector<PlacementCase> cases = {
      {"after its verb, the dummy goes", "[V śpi/spać:4] [N6 on/on:160%4]", true, kLangEnglish, "on śpi"},
      {"the first of the list", "[V śpię/spać:4] [N6 ja/ja:160%4]", true, kLangEnglish, "ja śpię"},
      {"an inserted subject word", "[V śpi/spać:4] [N6 to2/to:160%4]", true, kLangEnglish, "to2 śpi"},
      {"over nie1", "nie1 [V śpi/spać:4] [N6 on/on:160%4]", true, kLangEnglish, "on nie1 śpi"},
      {"over an unwritten się", "[V myje/myć:4#55] się&out=0 [N6 on/on:160%4]", true, kLangEnglish,
       "on myje się"},
      {"a written się stays", "[V myje/myć:4#55] się [N6 on/on:160%4]", true, kLangEnglish, "[there ]myje się on"},
      {"to2 that is not the first subject", "[N6 kot/kot:181] [V śpi/spać:4] [N6 to2/to:160%4]", true,
       kLangEnglish, "kot [there ]śpi to2"},
      {"a pronoun in a longer group", "[V śpi/spać:4] [N6 on/on:160%4 sam/sam:100]", true, kLangEnglish,
       "[there ]śpi on sam"},
      {"switch off", "[V śpi/spać:4] [N6 on/on:160%4]", false, kLangEnglish, "[there ]śpi on"},
      {"another target", "[V śpi/spać:4] [N6 on/on:160%4]", true, kLangGerman, "[there ]śpi on"},
  };
  for (const PlacementCase& c : cases) {
    SwitchedOrder order(c.SwitchOn);
    PolishUtterance u(c.Text, {.Target = c.Target});
    // The dummy subject an earlier pass gave the first verb.
    int verb = 0;
    while (verb < u->WordCount() && !u->InVerbGroup(verb)) ++verb;
    // The search skips words outside a verb group: in "nie1 śpi on" the prefix goes on word 1, not
    // word 0. Each row has a verb group, so the index stays within the utterance; a row without
    // one would run past the end here.
    u.Word(verb).PrefixWords = "there ";
    u->PlaceEnglishSubjectPronouns();
    EXPECT_EQ(TextsWithPrefixes(u), c.Result) << c.Name;
  }
  // The noun group after the pronoun loses flag 18.
  SwitchedOrder on(true);
  // The group of dziś starts out with flag 18, written as "!18", so the check below sees it
  // cleared by the pass. The pronoun and the verb change places in front of it, which leaves dziś
  // at index 2.
  PolishUtterance u("[V śpi/spać:4] [N6 on/on:160%4] [N0!18 dziś/dziś:181]");
  u->PlaceEnglishSubjectPronouns();
  ASSERT_EQ(TextsWithPrefixes(u), "on śpi dziś");
  EXPECT_FALSE(u.GroupOf(2).HasFlag(18));
}

// The verb-group kinds and marks after InvertModalClauses: "kot:33 widzi:199 Ala:32".
std::string PassiveMarks(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    out += (i ? " " : "") + EngineToUtf8(u.Word(i).Text);
    if (u.Word(i).HasFeature(199)) out += ":199";
    // Asked only at the first word of a group, so a group of several words shows its kind once.
    // Kinds other than 32 and 33 are left out, and a clause that stays active prints as its bare
    // words.
    if (u->IsGroupStart(i) && (u.GroupOf(i).Kind == 32 || u.GroupOf(i).Kind == 33))
      out += ":" + std::to_string(u.GroupOf(i).Kind);
  }
  return out;
}

TEST(PolishEnglishOrder, ModalAndObjectFirstClausesBecomePassive) {
  SwitchedOrder on(true);
  // The order of the words is the same before and after in each row; only the marks differ. With a
  // modal the mark goes on the infinitive, so "kota może kupić Ala" has 199 on kupić and none on
  // może. With być as the infinitive the whole clause stays unmarked, just as with jest as the
  // main verb.
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      // object, verb, subject
      {"[N11 kota/kot:183] [V widzi/widzieć:4&ready=to_see] [N6 Ala/Ala:181]", "kota:33 widzi:199 Ala:32"},
      {"[N11 kota/kot:183] nie1 [V widzi/widzieć:4&ready=to_see] [N31 Ala/Ala:181]",
       "kota:33 nie1 widzi:199 Ala:32"},
      // a modal with an infinitive: the infinitive is passive
      {"[N11 kota/kot:183] [V może/może1:4&ready=can] kupić/kupić:1&ready=to_buy [N6 Ala/Ala:181]",
       "kota:33 może kupić:199 Ala:32"},
      {"[N11 kota/kot:183] [V musi/musieć:4&ready=must] być/być:1&ready=to_be [N6 Ala/Ala:181]",
       "kota musi być Ala"},
      // a passive participle form
      {"[N11 kota/kot:183] [V widziano/widzieć:50#77&ready=to_see]", "kota:33 widziano:199"},
      // be keeps the clause active
      {"[N11 kota/kot:183] [V jest/być:4&ready=to_be] [N6 Ala/Ala:181]", "kota jest Ala"},
      // a relative argument keeps the clause as it is
      {"[N11 którego/który:160%4] [V widzi/widzieć:4&ready=to_see] [N6 Ala/Ala:181]", "którego widzi Ala"},
  };
  for (const auto& [text, marks] : cases) {
    PolishUtterance u(text);
    u->InvertModalClauses();
    EXPECT_EQ(PassiveMarks(u), marks) << text;
  }
  // Built again because PassiveMarks doesn't show feature 77. The word comes in with it ("#77"),
  // and the loop above has shown that 199 is set; here 77 must be gone, so that the two marks
  // don't stand together.
  PolishUtterance participle("[N11 kota/kot:183] [V widziano/widzieć:50#77&ready=to_see]");
  participle->InvertModalClauses();
  EXPECT_FALSE(participle.Word(1).HasFeature(77));
}

TEST(PolishEnglishOrder, HaveWithObjectFirstPutsTheSubjectBeforeIt) {
  // Same shape as the object, verb, subject rows above, but to_have gets no passive: the subject
  // is moved before the verb instead.
  const std::string_view text = "[N11 kota/kot:183] [V ma/mieć:4&ready=to_have] [N6 Ala/Ala:181]";
  {
    SwitchedOrder on(true);
    PolishUtterance u(text);
    u->InvertModalClauses();
    EXPECT_EQ(WordTexts(u), "kota Ala ma");
    // The comma is stored in the text after word 0, not as a word, so WordTexts doesn't show it.
    // The clause reads "kota, Ala ma".
    EXPECT_EQ(u->GetWords()->BeforeAfter(0).After.substr(0, 1), ",");
  }
  // Without the switch the same call leaves the subject after the verb.
  SwitchedOrder off(false);
  PolishUtterance u(text);
  u->InvertModalClauses();
  EXPECT_EQ(WordTexts(u), "kota ma Ala");
}

TEST(PolishEnglishOrder, BeAndHaveVerbs) {
  // be_able and have_to show that the leading "to_" isn't required, while to_behave and having
  // show that a mere beginning in "be" or "have" isn't enough.
  const std::vector<std::pair<std::string_view, bool>> verbs = {
      {"to_be", true}, {"be_able", true}, {"to_have", true}, {"have_to", true},
      {"to_see", false}, {"to_behave", false}, {"having", false},
  };
  for (const auto& [equivalent, expected] : verbs) {
    // The equivalent is given directly through "ready=", so no dictionary is needed. The explicit
    // std::string is there because a string literal can't simply be joined to a string_view with a
    // plus sign.
    PolishUtterance u("x/x:4&ready=" + std::string(equivalent));
    EXPECT_EQ(u->IsBeOrHaveVerb(0), expected) << equivalent;
  }
  // Feature 81 makes the verb count by itself: to_see without it is false in the table above.
  EXPECT_TRUE(PolishUtterance("x/x:4#81&ready=to_see")->IsBeOrHaveVerb(0));
  EXPECT_TRUE(PolishUtterance("x/x:4&ready=to_have")->IsHaveVerb(0));
  EXPECT_FALSE(PolishUtterance("x/x:4&ready=to_be")->IsHaveVerb(0));
  // The target matters as well: the same to_be that is true for English is false for German.
  EXPECT_FALSE(PolishUtterance("x/x:4&ready=to_be", {.Target = kLangGerman})->IsBeOrHaveVerb(0));
}

}  // namespace
}  // namespace vrk
