// The word list of one utterance: the ordered words, the spacing and
// punctuation written before and after each of them (TPrzedPo, one per word
// at the same index), the word groups ordered by their first word, the text
// before the first word and after the last one, and the spare objects that
// readers get for an index out of range. Each analysis engine derives its
// own list, which makes its own word and group classes. The segmenter fills
// the list with AddWord, which classifies and looks up every word as it is
// added; the rules and post-steps rearrange it with the editing operations,
// which keep the group spans, the spacing, the clause-start mark and the
// sentence capital consistent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/grammatical_categories.h"
#include "engine/sentence/sentence_variants.h"

namespace vrk {

class TCustomWypGrupa;
class TCustomWypSlowo;
class TCustomWypowiedzenie;
class TPodZestawSlownikow;

// The spacing and punctuation before and after one word.
struct TPrzedPo {
  std::string Before;
  std::string After;
};

// The words of one utterance.
class TCustomWypSlowa {
 public:
  // Called after a word got a new alternative; handed to every word added.
  using WordChangedEvent = std::function<void(TCustomWypSlowo&)>;
  // Called after a group's kind changed: the list, the group's index and its first word.
  using GroupChangedEvent = std::function<void(TCustomWypSlowa&, int group, int firstWord)>;

  // The list of an utterance: languages and dictionaries are the utterance's.
  explicit TCustomWypSlowa(TCustomWypowiedzenie& owner);
  // A list without an utterance.
  TCustomWypSlowa(std::uint8_t sourceLanguage, std::uint8_t targetLanguage, TPodZestawSlownikow* dictionaries);
  virtual ~TCustomWypSlowa();
  TCustomWypSlowa(const TCustomWypSlowa&) = delete;
  TCustomWypSlowa& operator=(const TCustomWypSlowa&) = delete;

  // --- Virtual operations (the engines return their own classes) ---

  // Word i; the spare word out of range.
  virtual TCustomWypSlowo* GetWord(int i);
  // Group i; the no-group object out of range.
  virtual TCustomWypGrupa* GetGroup(int i);
  // A new word of the engine's class owned by this list.
  virtual std::unique_ptr<TCustomWypSlowo> NewWord() = 0;
  // A new group of the engine's class owned by this list.
  virtual std::unique_ptr<TCustomWypGrupa> NewGroup() = 0;
  // The target text of word i for its alternative j, inflected with the
  // agreement the analysis set up (target_rendering.cpp). An alternative
  // above 0 is rendered without changing the current choice or the order of
  // the alternatives; `through` is -1 from the output text and the
  // alternative being rendered in such an inner call (nested word lists are
  // rendered only below 1). A word without alternatives writes its working
  // text.
  virtual std::string RenderWord(int word, int alternative, int through);
  // The leading and trailing words of word i's group that fall on it: the
  // lead on the group's first written word, the trail on its last; none for
  // a word outside a group or a hidden word of a longer group.
  void GroupLeadTrailWords(int word, std::string& lead, std::string& trail);

  // --- Agreement of the target rendering (target_rendering.cpp) ---

  // Appends the output of word i's nested word list to the text, its words
  // given the number, gender and case by their grammar codes.
  void RenderNested(int word, int number, int gender, int caseNumber, std::string& text);
  // The subject of word i's clause: the head of the subject group and the
  // words its gender and number come from; -1 for each that is not found.
  void FindClauseSubject(int word, int& subjectHead, int& genderSource, int& numberSource);
  // The words word i takes its gender, number, case, person and tense from
  // (through the link flags of its group and the agreement features); -1
  // when it takes none. Depth 0 is the first level of the search.
  void FindAgreementSources(int word, int& genderSource, int& numberSource, int& caseSource, int& personSource,
                            int& tenseSource, int depth);
  // The head of the group of the class that word i's group links to with
  // the flag, `depth` groups away in the direction (further along groups
  // that carry the flag too); -1 when word i's group lacks the flag or no
  // such group exists.
  int FollowGroupLink(int word, int groupClass, int flag, int depth, bool backwards);

  // --- Contents ---

  int WordCount() const { return static_cast<int>(words_.size()); }
  int GroupCount() const { return static_cast<int>(groups_.size()); }
  // The position of a word; -1 when it is not in the list.
  int IndexOfWord(const TCustomWypSlowo* word) const;
  // The position of a group in the group list; -1 when it is not in it.
  int IndexOfGroup(const TCustomWypGrupa* group) const;
  // The spacing record of word i, which becomes current; the spare record
  // out of range (writing into it changes nothing visible).
  TPrzedPo& BeforeAfter(int i);
  // The word returned for indexes out of range.
  TCustomWypSlowo& SpareWord();
  // The group of every word outside a group.
  TCustomWypGrupa& NoGroup();
  // Frees every word with its spacing record and every group; empties the
  // leading and trailing texts.
  void Clear();

  // --- Filling and editing ---

  // Appends a word made of a token (see word_list.cpp): a token without a
  // letter, digit or joiner is punctuation and goes into the spacing
  // instead. Returns the new word, or null for punctuation.
  TCustomWypSlowo* AddWord(std::string_view text, std::string_view before, std::string_view after,
                           std::u16string_view wideText, bool sourceCapital, int sourceStart, int sourceEnd,
                           const FeatureSet& features);
  // Inserts a new word with the text at i (0..WordCount). An insertion inside
  // a group joins it; one at a group's first word joins only with
  // joinGroupStartingHere, one right after its last word only with
  // joinGroupEndingBefore. False when i is out of range.
  bool InsertWord(int i, std::string_view text, bool joinGroupStartingHere, bool joinGroupEndingBefore);
  // Moves word i before the word now at j (j = WordCount: to the end).
  void MoveWord(int i, int j);
  // Moves the whole group of word i before the word now at j.
  void MoveGroup(int i, int j);
  // Deletes word i, merging its spacing into its neighbour; false when i is
  // out of range.
  bool DeleteWord(int i);
  // Deletes group g: its words become ungrouped and lose the group marks.
  bool DeleteGroup(int g);
  // A new group of one word i and the class, inserted in order of first
  // words; its index, or -1 when i is out of range.
  int AddGroup(int i, int groupClass);
  // When word 0 has the source capital, the first word that is written
  // (output flag or prefix words) gets it too.
  void CarryInitialCapital();
  // The change event of every group: reports it to OnGroupChanged.
  void GroupChanged(TCustomWypGrupa& group);

  // --- Generation (generation_spacing.cpp) ---

  // The spacing between the output texts of the words repaired.
  void RepairSpacing();
  // The repair for word i alone (a post-step that hides a word calls it).
  void RepairWordSpacing(int i);

  // --- Whole-sentence variants (sentence_variants.cpp) ---

  // Counts every combination of the words' alternatives and of the nested
  // utterances' variants (2147483647 when the count overflows) and lists at
  // most 1000 of them in the variant table, word 0 changing fastest.
  std::int64_t EnumerateVariants();
  // The text of row k of the variant table; empty when k is no row.
  std::string VariantText(int k);
  // Makes row k the current translation of every word; false when k is no row.
  bool ApplyVariant(int k);

  TCustomWypowiedzenie* Owner = nullptr;  // the utterance; not owned
  TPodZestawSlownikow* Dictionaries;      // the pair's dictionary subset; not owned
  std::uint8_t SourceLanguage;
  std::uint8_t TargetLanguage;
  std::string LeadingText;   // before the first word
  std::string TrailingText;  // after the last word
  TPrzedPo* CurrentBeforeAfter = nullptr;
  GroupChangedEvent OnGroupChanged;
  WordChangedEvent OnWordChanged;
  TZdania Variants;               // the whole-sentence variants
  std::int32_t VariantCursor = 0;  // a row of Variants while an outer list enumerates

 private:
  // A row of the current cursors (nothing once the table is full).
  void AddVariantRow();
  // Steps through the variants of word i's nested utterances.
  void AdvanceNestedVariants(int i);
  // The cursors of word i and of its nested lists back to 0.
  void ResetVariantCursors(int i);
  // Whether the do-not-translate list of the subset holds a text.
  bool IsNotTranslated(std::string_view text, bool flaggedOnly) const;
  // Keeps a quotation mark that opens (or closes) a span of words a..b in
  // place when the span moves to position c without its partner.
  void KeepQuotesInPlace(int a, int b, int c);
  // Every group's span read from the words that point at it.
  void RecomputeGroupSpans();
  // Moves words (with their spacing) [from, from + count) to stand before
  // the word now at `to` (to outside the block).
  void MoveBlock(int from, int count, int to);
  // A word and group at an index that exists.
  TCustomWypSlowo& WordAt(int i) const { return *words_[static_cast<std::size_t>(i)]; }
  TPrzedPo& SpacingAt(int i) const { return *beforeAfter_[static_cast<std::size_t>(i)]; }
  bool ValidWord(int i) const { return i >= 0 && i < WordCount(); }
  bool IsRealGroup(const TCustomWypGrupa* group) const;

  std::vector<std::unique_ptr<TCustomWypSlowo>> words_;
  std::vector<std::unique_ptr<TPrzedPo>> beforeAfter_;
  std::vector<std::unique_ptr<TCustomWypGrupa>> groups_;
  TPrzedPo spareBeforeAfter_;
  // Made on first use: the factories are the derived list's.
  std::unique_ptr<TCustomWypSlowo> spareWord_;
  std::unique_ptr<TCustomWypGrupa> noGroup_;
};

}  // namespace vrk
