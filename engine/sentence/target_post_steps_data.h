// The fixed data of the target post-steps: the word lists they test words
// against (as angle lists), the replacement pairs of the contractions and
// elisions, and the rows of the French liaison and Italian article tables.
// The items live one per line in the .inc files beside this header.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vrk {

// The word lists of the post-steps.
enum class PostStepList {
  QuestionAuxiliaries,        // English auxiliaries that move before the subject
  QuestionWords,              // Polish base forms of a subject that asks itself
  AdverbQuestionWords,        // Polish base forms of adverbs that keep their place
  AdverbAuxiliaries,          // English auxiliaries that move before an adverb
  SubjectPronouns,            // English subject pronouns
  FrenchDontPhrases,          // French phrases that become "dont" after a comma
  PolishPredicatives,         // Polish predicative words governing a German infinitive
  GermanBareInfinitiveVerbs,  // German verbs governing an infinitive without "zu"
  GermanClauseEndVerbs,       // German verbs whose infinitive goes to the clause end
  ItalianArticleTokens,       // Italian tokens an article or elision may follow
  ItalianPrepositions,        // Italian prepositions that contract with an article
  ItalianArticles,            // Italian articles, in the columns of the article table
  ItalianElidingTokens,       // Italian tokens that elide before a vowel
  ItalianTruncatedVerbs,      // Italian imperatives written with an apostrophe
  ItalianClitics,             // Italian object pronouns
  SpanishClitics,             // Spanish object pronouns
  HungarianDeterminers,       // English base forms rendered as the Hungarian article
  PolishSubordinators,        // Polish words a comma goes before
};
inline constexpr int kPostStepListCount = 18;

// The replacement tables of the post-steps.
enum class PostStepPairs { FrenchElision, FrenchContractions, SpanishContractions, GermanContractions };

// The row tables of the post-steps.
enum class PostStepTable {
  FrenchLiaison,        // masculine, masculine before a vowel, feminine
  ItalianContractions,  // preposition, then its forms with il, lo, la, l', i, gli, gl', le
};

struct TPostStepListItem {
  PostStepList List;
  std::string_view Item;
};

// One replacement: a text and what it becomes.
struct TPostStepPair {
  PostStepPairs Table;
  std::string_view Text;
  std::string_view Replacement;
};

struct TPostStepRow {
  PostStepTable Table;
  std::array<std::string_view, 9> Cells;  // unused cells are empty
};

// The list as an angle list ("<am><are>...").
const std::string& PostStepWords(PostStepList list);
// The pairs of a table, in table order.
std::span<const TPostStepPair> PostStepReplacements(PostStepPairs table);
// The rows of a table, in table order.
std::span<const TPostStepRow> PostStepRows(PostStepTable table);

// Every item, pair and row as stored (for their counts).
std::span<const TPostStepListItem> PostStepListItems();
std::span<const TPostStepPair> PostStepPairItems();
std::span<const TPostStepRow> PostStepRowItems();

}  // namespace vrk
