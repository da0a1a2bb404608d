// German subordinate clauses and infinitives on builder utterances: the
// clause marks, the "zu" decision and the infinitive's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/testing/polish_utterance_builder.h"

namespace vrk {
namespace {

using testing_support::PolishUtterance;

// The words, with ":SUB" (feature 120), ":SUB2" (121), ":220" and the
// target verb form of an infinitive's group (":vcdoc=19").
std::string Marks(PolishUtterance& u) {
  // Suffixes are appended in a fixed order, so a word carrying several marks would read
  // ":SUB:SUB2:220" and expected strings must follow that order.
  std::string out;
  for (int i = 0; i < u->WordCount(); ++i) {
    out += (i ? " " : "") + EngineToUtf8(u.Word(i).Text);
    if (u.Word(i).HasFeature(120)) out += ":SUB";
    if (u.Word(i).HasFeature(121)) out += ":SUB2";
    if (u.Word(i).HasFeature(220)) out += ":220";
    // The group test comes before GroupOf, so an infinitive outside any group prints no number. In
    // the cases below 17 appears where the infinitive stays bare and 19 where it takes "zu".
    if (u->WordCodeIs(i, 1) && u->IsInGroup(i)) out += ":" + std::to_string(u.GroupOf(i).TargetVerbCode);
  }
  return out;
}

// The fields are views onto string literals. A case assembled from a temporary std::string would
// leave them dangling by the time the loop reads them.
struct ClauseCase {
  std::string_view Name;
  // Builder notation: a "|" standing alone between words yields no word in the output, while a
  // comma does, as in "kot , który:SUB2 śpi".
  std::string_view Text;
  std::string_view Marks;
};

TEST(PolishGermanClauses, SubordinateAndRelativeClauseStarts) {
  // Several cases differ in one respect only: "gdy" and "kiedy" both carry ready=als yet only
  // "gdy" is marked, and "gdzie" is marked after "Ala wie" but not when it opens the question.
  const std::vector<ClauseCase> cases = {
      {"a conjunction rendered dass", "[V wiem/wiedzieć:4] | że/że:162&ready=dass [N6 Ala/Ala:181] [V śpi/spać:4]",
       "wiem że:SUB Ala śpi"},
      {"als for gdy", "gdy/gdy:162&ready=als [V przyszedł/przyjść:4] | [V spałem/spać:4]",
       "gdy:SUB przyszedł spałem"},
      {"kiedy is read as a question word", "kiedy/kiedy:162&ready=als [V przyszedł/przyjść:4] | [V spałem/spać:4]",
       "kiedy przyszedł spałem"},
      {"a conjunction-only word that is no conjunction", "[V jest/być:4] | [N0 da/da:181&ready=da]",
       "jest da"},
      {"an indirect question", "[N6 Ala/Ala:181] [V wie/wiedzieć:4] | gdzie/gdzie:168 [V śpi/spać:4]",
       "Ala wie gdzie:SUB śpi"},
      {"a question word opening a question", "gdzie/gdzie:168 [V śpi/spać:4] [N6 Ala/Ala:181] ?",
       "gdzie śpi Ala"},
      {"a relative after a comma and a noun", "[N6 kot/kot:181] , | [N6 który/który0:160] [V śpi/spać:4]",
       "kot , który:SUB2 śpi"},
      {"który3 is never subordinating", "[V wiem/wiedzieć:4] | [N0 który/który3:160&ready=welcher]",
       "wiem który"},
  };
  for (const ClauseCase& c : cases) {
    PolishUtterance u(c.Text, {.Target = kLangGerman});
    u->MarkGermanSubordinateClauses();
    EXPECT_EQ(Marks(u), c.Marks) << c.Name;
    PolishUtterance english(c.Text);
    english->MarkGermanSubordinateClauses();
    // Searching for ":SUB" also catches ":SUB2", since the first is a prefix of the second.
    EXPECT_EQ(Marks(english).find(":SUB"), std::string::npos) << c.Name << " (English)";
  }
}

TEST(PolishGermanClauses, InfinitivesTakeZuAndMove) {
  // Distance matters as well as the governing verb: with seven fillers "muszę" is word 0 and
  // "kupić" word 8, so the infinitive gets 19 and "muszę" no ":220", unlike the first case, where
  // they are adjacent.
  const std::vector<ClauseCase> cases = {
      {"after müssen: bare, to the clause end",
       "[V muszę/musieć:4&ready=müssen] [V kupić/kupić:1] [N11 chleb/chleb:181] | i/i:162 [V idę/iść:4]",
       "muszę:220 chleb kupić:17 i idę"},
      {"after another verb: zu, in place",
       "[V obiecuję/obiecywać:4&ready=versprechen] [V kupić/kupić:1] [N11 chleb/chleb:181]",
       "obiecuję kupić:19 chleb"},
      {"after an impersonal word: bare", "można/można:168 [V kupić/kupić:1] [N11 chleb/chleb:181]",
       "można kupić:17 chleb"},
      {"the verb more than seven words before: looked for after it",
       "[V muszę/musieć:4&ready=müssen] a:181 b:181 c:181 d:181 e:181 f:181 g:181 [V kupić/kupić:1]",
       "muszę a b c d e f g kupić:19"},
      {"after żeby1 with nothing verbal after it: to the very end",
       "[V idę/iść:4&ready=gehen] | żeby1/żeby:162 [V kupić/kupić:1] [N11 chleb/chleb:181]",
       "idę żeby1 chleb kupić:19"},
      {"after żeby1 with a verb after it: in place",
       "[V idę/iść:4&ready=gehen] | żeby1/żeby:162 [V kupić/kupić:1] [N11 chleb/chleb:181] [V zjeść/zjeść:1]",
       "idę żeby1 kupić:19 chleb zjeść:19"},
  };
  for (const ClauseCase& c : cases) {
    PolishUtterance u(c.Text, {.Target = kLangGerman});
    u->PlaceGermanInfinitives();
    // Marks reads the words in their order after the call, so this one comparison checks both the
    // move and the codes.
    EXPECT_EQ(Marks(u), c.Marks) << c.Name;
    PolishUtterance english(c.Text);
    // The state is captured first because Marks prints a group code for infinitives even when
    // nothing was changed, so the plain words would not serve as the expected value.
    const std::string before = Marks(english);
    english->PlaceGermanInfinitives();
    EXPECT_EQ(Marks(english), before) << c.Name << " (English)";
  }
}

}  // namespace
}  // namespace vrk
