// The dictionary object: how the engine reads one dictionary file of one
// language pair. It sits over a shared headword list (the file's sorted
// lines), knows the file's kind, separator, languages and line coding, and
// the delimiters and character sets of the entry syntax that the entry parser
// reads (dictionary_entry.h).
//
// A look-up (Find) is an exact binary search followed by relaxed passes that
// walk from the insertion point (first-letter case, whole-word case, accent
// and spelling relaxations), an acceptance test and a German umlaut retry.
// The viewer's text search fills a private result list that can be shown in
// place of the full list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/foundations/char_set.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/foundations/headword_collation.h"

namespace vrk {

class TCustomSlownikHasla;
class TSlownikHaslaLocal;
struct TZnajdzOpcje;

// The dictionary object of one file in one subset of a dictionary set.
class TTransSlownik {
 public:
  static constexpr int kCharSetCount = 13;

  // The four delimiters of the entry syntax and the first five character sets
  // are given here; sets 6 to 13 start empty.
  TTransSlownik(int kind, int codecVariant, int language, int secondLanguage, char separator,
                const std::array<char, 4>& entryDelimiters, std::string_view bodyMarker,
                const std::array<CharSet, 5>& firstCharSets);
  // Shows the full list again and frees the search results; the shared list
  // is not the object's.
  virtual ~TTransSlownik();
  TTransSlownik(const TTransSlownik&) = delete;
  TTransSlownik& operator=(const TTransSlownik&) = delete;

  // Sets the headword language and its alphabet (also the comparison alphabet).
  virtual void SetLanguage(int language);
  // Sets the body language and its alphabet.
  void SetSecondLanguage(int language);

  // Makes the shared list of the file the view and gives it this object's
  // line codec and headword cleaning.
  void SetHeadwordList(TCustomSlownikHasla* list);
  // Gives the lists this object reads (the view and the search results) its
  // line codec and headword cleaning.
  void ApplyListSettings();

  // Lines of the current view; 0 without a list.
  int Count() const;
  // The cleaned headword of line `index` of the view; empty outside.
  virtual void GetHeadwordAt(int index, std::string& text) const;
  std::string HeadwordAt(int index) const {
    std::string text;
    GetHeadwordAt(index, text);
    return text;
  }
  // The text after the separator of line `index` (decoded, uncleaned).
  virtual void GetEntryTextAt(int index, std::string& text) const;
  // The body of line `index`: after the separator, trimmed, converted for
  // display where the object says so; empty outside the lines.
  std::string GetBody(int index) const;

  // The stored form of a plain line and back (through the line codec when
  // the object's lines are coded).
  void EncodeLine(std::string_view line, std::string& result) const;
  void DecodeLine(std::string_view line, std::string& result) const;

  // A plain look-up: true with the line found, else false with the
  // insertion point.
  bool FindWord(std::string_view word, int& index);
  // The full look-up with the options' passes and relaxations.
  bool Find(TZnajdzOpcje& options);
  // Whether a relaxed hit may stand for the query (stage 1 from Find, stage
  // 2 for the second try on folded texts).
  bool MatchAllowed(std::string_view query, std::string_view headword, int stage, const TZnajdzOpcje& options) const;
  // Find; on a miss, the nearest line that begins with the query (false
  // whatever it finds; -1 when none).
  bool FindOrNearest(TZnajdzOpcje& options, int& index);
  // From `index` forward to the first line the query does not sort after:
  // true when it is the query; else the index stays only when the line
  // begins with the query, otherwise -1.
  bool FindPrefixFrom(TZnajdzOpcje& options, int& index);
  // Where the headwords of a letter begin; -1 for an empty view.
  int IndexOfLetter(std::string_view letter);
  // Whether some headword may begin with the text, under any of Find's
  // relaxations: false only when the sorted lines show that no headword's
  // significant letters begin with the text's. Answers are kept by those
  // letters until the lines change (the segmenter asks it for every word of a text,
  // and most words begin no phrase). Always true for a comparison alphabet
  // whose rules rewrite letters (only the English ones are read here).
  bool MayBeginHeadword(std::string_view text);

  // Fills the search results with the lines of the full list whose headword
  // matches the pattern ("*" and "?" wildcards, else a substring); returns
  // their number.
  int SearchText(std::string_view pattern, bool wholeWords, bool caseSensitive);
  int SearchTextW(std::u16string_view pattern, bool wholeWords, bool caseSensitive);
  // Deletes the last `surplus` search results.
  void TrimSearchResults(int surplus);
  // Shows the search results in place of the full list, or the full list again.
  void ShowSearchResults(bool show);

  // Character set n (1..13) of the entry syntax.
  const CharSet& CharSetNo(int n) const { return CharSets[static_cast<std::size_t>(n - 1)]; }
  CharSet& CharSetNo(int n) { return CharSets[static_cast<std::size_t>(n - 1)]; }

  // The cleaned headword of a plain line: the text before the separator,
  // cut at the first character of sets 1 and 2, set 10 removed, converted for
  // display where the object says so. Empty for a line without the separator.
  std::string CleanHeadword(std::string_view line) const;

  // What the entry parser asks of its owner beyond the fields: the feature
  // mask an entry is tested against and whether a main dictionary merges the
  // duplicate meanings of every sub-record. Main-format objects override them.
  virtual const FeatureSet& EntryFeatureMask() const;
  virtual bool MergesDuplicateMeanings() const { return false; }

  // The four entry delimiters by role.
  char SubrecordDelimiter() const { return EntryDelimiters[0]; }  // "#"
  char PhraseDelimiter() const { return EntryDelimiters[2]; }     // character 215
  char GovernmentDelimiter() const { return EntryDelimiters[3]; }  // "$"

  TCustomSlownikHasla* HeadwordList = nullptr;  // the view; not owned
  std::int32_t FoundIndex = 0;
  std::int32_t CachedEntryIndex = -1;
  std::uint8_t Kind = 0;
  std::uint8_t Language = 0;
  std::uint8_t SecondLanguage = 0;
  std::uint8_t Alphabet = 0;
  std::uint8_t SecondAlphabet = 0;
  std::uint8_t CompareAlphabet = 0;
  bool DisplayConvert = false;
  bool SecondDisplayConvert = false;
  bool LineCoded = false;
  std::int32_t CodecVariant = 0;
  bool Modified = false;
  char Separator = '_';
  std::array<char, 4> EntryDelimiters{};
  std::string BodyMarker;
  std::array<CharSet, kCharSetCount> CharSets{};
  std::string TailMarker;
  TCustomSlownikHasla* SavedList = nullptr;  // the full list while results are shown
  std::unique_ptr<TSlownikHaslaLocal> SearchList;
  bool SearchShown = false;
  mutable std::recursive_mutex Lock;  // every read of a stored line, every change of lines, every Find

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  // The answers of MayBeginHeadword by key, for one version of one view.
  struct PhraseStarts {
    std::mutex Lock;
    const void* List = nullptr;
    std::uint64_t Version = 0;
    std::unordered_map<std::string, bool, TextHash, std::equal_to<>> Known;
  };
  std::unique_ptr<PhraseStarts> phraseStarts_ = std::make_unique<PhraseStarts>();
  // The last answers of FindWord, by a hash of the word (a word's look-up
  // asks the same headword of a dictionary several times in a row).
  struct FoundWord {
    std::string Word;
    const void* List = nullptr;
    std::uint64_t Version = 0;
    std::uint32_t Settings = 0;  // the languages and alphabets it was found with
    bool Found = false;
    int Index = 0;
  };
  static constexpr std::size_t kFoundWords = 64;
  std::unique_ptr<std::array<FoundWord, kFoundWords>> foundWords_ =
      std::make_unique<std::array<FoundWord, kFoundWords>>();

  // Steps of Find for the query without its tail.
  bool FindHead(const std::string& head, const std::string& given, TZnajdzOpcje& options);
  bool RelaxedPasses(const std::string& head, TZnajdzOpcje& options);
  int Compare(std::string_view query, std::string_view headword, CompareFlags flags) const;
};

// Languages whose text the engine holds in its own encoding and converts for
// display: French, Italian, Swedish, Portuguese, Turkish.
bool IsDisplayConvertedLanguage(int language);

}  // namespace vrk
