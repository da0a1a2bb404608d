// The frequency analysis of a text (a developer tool of test builds): how
// often each word, lemma or grammar code occurs, in three lists (found in
// the dictionaries, phrases, not found), each line "%s - %d", by
// descending count.
//
// The text is engine text; paragraphs end at CR LF, a lone CR or LF. The
// counting looks words up in the pair's user, cross-reference and main
// dictionaries, and in word formation for Polish, English and Hungarian.
// Look-ups in the lists ignore case. The work stays linear in the text's
// length: the lists are indexed by their lower-cased entries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vrk {

class TPodZestawSlownikow;

// What is counted.
enum class FrequencyKind {
  Standard = 0,   // lemmas: a form of the cross-references counts for its first base
  AllForms = 1,   // every found form separately
  Fast = 2,       // every word as written, without look-ups
  Codes = 3,      // the grammar codes of the words' entries and references
  NamesOnly = 4,  // as Standard, only words that begin with a capital
};

struct FrequencyOptions {
  FrequencyKind Kind = FrequencyKind::Standard;
  bool Phrases = true;          // count the dictionaries' phrases
  bool PhrasesApart = true;     // phrases go to a list of their own
  bool KeepApostrophe = false;  // do not split a word at an apostrophe
  bool MergeCase = true;        // Fast only: case variants count as one
};

struct FrequencyReport {
  std::vector<std::string> Found;
  std::vector<std::string> Phrases;
  std::vector<std::string> NotFound;
};

// The seconds a run still needs, from the seconds it has run and its
// progress: elapsed × maximum / position − elapsed (rounded); before any
// progress elapsed × maximum − elapsed. 0 when that overflows or is
// negative.
std::int64_t RemainingSeconds(std::int64_t elapsed, std::int64_t position, std::int64_t maximum);

class FrequencyAnalysis {
 public:
  // A list of counted entries, looked up without regard to case.
  class CountList {
   public:
    // The index of the entry, -1 when there is none.
    int Find(std::string_view entry) const;
    // One more of the entry (a new one with count 1).
    void Add(std::string_view entry);
    void Increment(int index) { ++Counts[static_cast<std::size_t>(index)]; }
    // Case variants into their first entry (which keeps its spelling);
    // the merged ones stay, blank with count 0.
    void MergeCaseVariants();
    // By descending count.
    void Sort();
    void Clear();

    std::vector<std::string> Entries;
    std::vector<std::int64_t> Counts;

   private:
    std::unordered_map<std::string, int> index_;  // lower-cased entry -> its first index
  };

  // The subset's dictionaries are read, never changed (null: none).
  FrequencyAnalysis(TPodZestawSlownikow* subset, int language, FrequencyOptions options);

  // Counts the words of the text. `progress` is told the start of each
  // paragraph and the length; `stop` is asked after each paragraph. Both
  // may be empty.
  void Scan(std::string_view text, const std::function<bool()>& stop = {},
            const std::function<void(std::size_t position, std::size_t length)>& progress = {});
  // The steps after the scan: case variants merged (Fast, when asked),
  // then the lists sorted.
  void Finish();
  FrequencyReport Report() const;

  const CountList& Found() const { return found_; }
  const CountList& NotFound() const { return notFound_; }

 private:
  void ScanParagraph(std::string_view paragraph);
  bool Count(std::string_view form, bool sentenceStart);
  bool CountCodes(std::string_view form);
  void AddFound(std::string_view form, std::string_view lemma, bool sentenceStart);

  TPodZestawSlownikow* subset_;
  int language_;
  FrequencyOptions options_;
  CountList found_;
  CountList notFound_;
  std::unordered_map<std::string, std::string> lemmas_;  // lower-cased form -> lemma (Standard)
};

}  // namespace vrk
