// The spelling check's questions to the dictionaries: whether a word of a
// text is known to the dictionaries of a language pair (with every case
// relaxation and word formation, after clitics, elisions and punctuation are
// stripped), and which single-letter edits of an unknown word are plausible
// words of its language and known themselves.
//
// Plausibility: an edit is kept only when the runs of vowels or of
// consonants it touches occur in real words of the language, by the
// language's letter-cluster lists (general, and for Polish and German also
// word-initial and word-final). The lists are derived from the word lists of
// the dictionaries by tools/gen/spelling_clusters.sh.
//
// The check reads the dictionaries through its own subset of the pair's set
// (kSubsetKeyWordCheck); the look-ups of both checks are serialised, so the
// spelling worker and a window never use those objects at the same time.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A run of letters of one sort around a position: its first and last
// position (1-based, inclusive).
struct TLetterRun {
  int Start = 0;
  int End = 0;
  int Length() const { return End - Start + 1; }
};

// The three kinds of letter-cluster lists.
enum class ClusterList { General, WordInitial, WordFinal };

// The items of a language's list (empty when the language has none: Spanish
// and the languages after Russian have no list at all, only Polish and
// German have word-initial and word-final lists).
std::span<const std::string_view> LetterClusterItems(int language, ClusterList list);
// Whether the language has a list of that kind.
bool HasLetterClusterList(int language, ClusterList list);
// Whether a lower-cased run is an item of the list (compared exactly).
bool IsLetterCluster(std::string_view run, int language, ClusterList list);

// The run around a position: the maximal stretch of letters of the
// language that are all vowels or all consonants, when the character there
// is such a letter; otherwise the position alone.
TLetterRun LetterRunAt(std::string_view word, int position, int language);
// The plausibility test of an edit at a position: the edited run and the
// runs beside it are clusters of the language.
bool ClusterAllowed(std::string_view word, int position, int language);

// The runs of two or more letters of a word (lower-cased), each once per
// occurrence: every run, the run that starts the word and the run that ends
// it (empty when the word begins or ends with a single letter of its sort).
// What the cluster lists are derived from.
void CollectLetterClusters(std::string_view word, int language, std::vector<std::string>& general,
                           std::vector<std::string>& initial, std::vector<std::string>& final);

// The single-letter edits of a word that pass the plausibility test, in
// order: deletions, exchanges of neighbours, insertions, replacements; no
// candidates for a word of one character. The word's case style decides
// whether capitals or small letters are put in.
void GenerateSpellingCandidates(std::string_view word, int language, std::vector<std::string>& list);

// The word with one clitic, elision or punctuation mark removed for the
// check: an English ending ('s, n't, ...), a French or Italian elision
// (l', qu', ...), a Spanish opening ¡ or ¿, a leading quotation mark,
// apostrophe or hyphen, or a trailing punctuation mark; the word itself when
// none applies.
std::string ShorterFormForCheck(std::string_view word, int language);
// Whether a word is known by the test, or a shorter form of it is (an empty
// remainder counts as known).
bool IsKnownOrShorterFormKnown(std::string_view word, int language,
                               const std::function<bool(const std::string&)>& known);

// Whether the word is known to the dictionaries of the pair: the user
// dictionary, the cross-references (with the unknown-word analysis) or the
// main dictionary, with every case relaxation, or through a shorter form.
// `allowLowerFirst`: the word may be found with its first letter lowered (a
// word at the start of a sentence).
bool IsWordInDictionaries(std::string_view word, int pair, bool allowLowerFirst);
// Deletes the candidates that none of the user dictionary, the main
// dictionary and the cross-references knows; pending messages are processed
// after every candidate. Always true.
bool KeepKnownCandidates(int pair, std::vector<std::string>& list);
// The headword that confirms a spelling candidate, in the dictionary's own
// spelling: the first of the user dictionary, the main dictionary and the
// cross-references (in that order, each only when asked for) that finds it
// with every case relaxation and word formation; empty when none does.
std::string ConfirmSpellingCandidate(std::string_view candidate, int pair, bool allowLowerFirst, bool user,
                                     bool main, bool references);

}  // namespace vrk
