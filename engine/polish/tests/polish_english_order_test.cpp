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

// The working texts of the words, blank-separated.
std::string Texts(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) out += (i ? " " : "") + EngineToUtf8(u.Word(i).Text);
  return out;
}

// The rule traces, "word:trace" for each traced word in order.
std::string Traces(PolishUtterance& u) {
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i)
    if (!u.Word(i).RuleTrace.empty())
      out += (out.empty() ? "" : " ") + EngineToUtf8(u.Word(i).Text) + ":" + Trim(u.Word(i).RuleTrace);
  return out;
}

// The word-order switch set for one test, with the rule traces of a test
// build shown; both put back after it.
class SwitchedOrder {
 public:
  explicit SwitchedOrder(bool on) : saved_(Settings().PlZmieniajSzykPlEn), edition_(AppConst()) {
    Settings().PlZmieniajSzykPlEn = on;
    TVRKAppConst traced = edition_;
    traced.TestBuild = true;
    SetAppConst(traced);
  }
  ~SwitchedOrder() {
    Settings().PlZmieniajSzykPlEn = saved_;
    SetAppConst(edition_);
  }
  SwitchedOrder(const SwitchedOrder&) = delete;
  SwitchedOrder& operator=(const SwitchedOrder&) = delete;

 private:
  bool saved_;
  TVRKAppConst edition_;
};

struct OrderCase {
  std::string_view Name;
  std::string_view Text;
  std::string_view Order;   // after the pass
  std::string_view Traces;
};

// Transitive verbs carry feature 52, intransitive ones 53; a subject has a
// meaning so that it may be moved.
TEST(PolishEnglishOrder, MovesGroupsOfClauses) {
  SwitchedOrder on(true);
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
  for (const OrderCase& c : cases) {
    PolishUtterance u(c.Text);
    u->ReorderForEnglish();
    EXPECT_EQ(Texts(u), c.Order) << c.Name;
    EXPECT_EQ(Traces(u), c.Traces) << c.Name;
  }
}

TEST(PolishEnglishOrder, PassiveMarksOfAnObjectFirstClause) {
  SwitchedOrder on(true);
  PolishUtterance u("[V&pn=3 widzi/widzieć:4#52&ready=to_see] [N11@4 kota/kot:183] [N6@1 Ala/Ala:181|Ala:181]");
  u->ReorderForEnglish();
  ASSERT_EQ(Texts(u), "kota widzi Ala");
  EXPECT_TRUE(u.Word(1).HasFeature(199));
  EXPECT_EQ(u.GroupOf(0).Kind, 33);
  EXPECT_EQ(u.GroupOf(2).Kind, 32);
  // Each group still spans its own word after the move.
  EXPECT_EQ(u.GroupOf(0).First, 0);
  EXPECT_EQ(u.GroupOf(1).First, 1);
  EXPECT_EQ(u.GroupOf(2).First, 2);
}

TEST(PolishEnglishOrder, NothingMovesWithTheSwitchOffOrAnotherTarget) {
  const std::string_view text = "[V&pn=3 widzi/widzieć:4#52&ready=to_see] [N11@4 kota/kot:183] [N6@1 Ala/Ala:181|Ala:181]";
  {
    SwitchedOrder off(false);
    PolishUtterance u(text);
    u->ReorderForEnglish();
    EXPECT_EQ(Texts(u), "widzi kota Ala");
    EXPECT_FALSE(u.Word(0).HasFeature(199));
    EXPECT_EQ(Traces(u), "");
  }
  SwitchedOrder on(true);
  PolishUtterance german(text, {.Target = kLangGerman});
  german->ReorderForEnglish();
  EXPECT_EQ(Texts(german), "widzi kota Ala");
}

TEST(PolishEnglishOrder, SpacingAndCapitalFollowTheWords) {
  SwitchedOrder on(true);
  PolishUtterance u("[N11@4 Kota/kot:183&cap=1] [V&pn=1 widzę/widzieć:4#52] .");
  u->ReorderForEnglish();
  ASSERT_EQ(Texts(u), "widzę Kota");
  EXPECT_EQ(u->GetWords()->BeforeAfter(1).After.substr(0, 1), ".");
}

TEST(PolishEnglishOrder, BeAndHaveVerbs) {
  const std::vector<std::pair<std::string_view, bool>> verbs = {
      {"to_be", true}, {"be_able", true}, {"to_have", true}, {"have_to", true},
      {"to_see", false}, {"to_behave", false}, {"having", false},
  };
  for (const auto& [equivalent, expected] : verbs) {
    PolishUtterance u("x/x:4&ready=" + std::string(equivalent));
    EXPECT_EQ(u->IsBeOrHaveVerb(0), expected) << equivalent;
  }
  EXPECT_TRUE(PolishUtterance("x/x:4#81&ready=to_see")->IsBeOrHaveVerb(0));
  EXPECT_TRUE(PolishUtterance("x/x:4&ready=to_have")->IsHaveVerb(0));
  EXPECT_FALSE(PolishUtterance("x/x:4&ready=to_be")->IsHaveVerb(0));
  EXPECT_FALSE(PolishUtterance("x/x:4&ready=to_be", {.Target = kLangGerman})->IsBeOrHaveVerb(0));
}

}  // namespace
}  // namespace vrk
