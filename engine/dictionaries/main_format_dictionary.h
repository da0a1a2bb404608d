// The main-format dictionaries: the main dictionary, the second main-format
// dictionary, the proper names and the user dictionary (kinds 0, 4, 10, 2).
//
// A line is turned into a parsed entry after the references inside the file
// ("== headword") are inlined: the composed line holds the referenced
// entries' bodies, each headword at most once, so a cycle of references
// ends. One parsed entry is cached. User dictionaries are edited here (add,
// quick add, move under another headword, change or delete a meaning, delete
// an entry), every change is reported, and they are exported to and imported
// from delimited text lines. Each line also keeps its position relative to
// the main dictionary, by which the viewer's merged headword list places it
// (merged_headword_index.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "dictionary_entry.h"
#include "dictionary_object.h"

namespace vrk {

class TCustomSlownikHasloItems;

// The separators of the user-dictionary export and import: between the
// headword and the meanings, and between the meanings.
struct TSlownikExportSettings {
  std::string HeadwordSeparator = "\t";
  std::string MeaningSeparator = ";";
};

// Change kinds reported by a user dictionary.
inline constexpr int kEntryAdded = 0;
inline constexpr int kEntryDeleted = 1;
inline constexpr int kEntryChanged = 2;

// The dictionary object of a main-format file.
class TTransSlownikGlowny : public TTransSlownik {
 public:
  // Told after a change of a user dictionary: the change kind and the line
  // (-1 after a quick add of several entries).
  using ChangeHandler = std::function<void(int changeKind, int index)>;

  TTransSlownikGlowny(int kind, int codecVariant, int language, int secondLanguage, char separator,
                      const std::array<char, 4>& entryDelimiters, std::string_view bodyMarker,
                      const std::array<CharSet, 5>& firstCharSets);

  // The entries of the mask are left out of the merged list; the parser
  // marks the entries that have none of them.
  const FeatureSet& EntryFeatureMask() const override { return FeatureFilter; }
  // The object that reads the phrases of its lines also merges their
  // duplicate meanings.
  bool MergesDuplicateMeanings() const override { return HasPhrases; }

  // The line of an entry with the entries it refers to inlined; '' outside.
  void GetEntryLine(int index, std::string& text);
  std::string EntryLine(int index) {
    std::string text;
    GetEntryLine(index, text);
    return text;
  }
  // The parsed entry of a line (cached); outside the lines the cached entry
  // object unchanged. The object is reused by the next call.
  TTransSlownikSlowo& GetEntry(int index);
  // The parsed entry of a line as a read-only object that every reader of
  // the same line on the same thread shares while any of them holds it
  // (translation keeps one per candidate meaning). A
  // line is parsed again whenever its composed text or a setting the parser
  // reads has changed, so an edit is seen by the next call. Outside the
  // lines a copy of the cached entry object.
  std::shared_ptr<const TTransSlownikSlowo> SharedEntry(int index);

  // The entries 0..last (all when last is 0 or less) as lines: headword,
  // the headword separator, the meanings' plain texts joined by the meaning
  // separator.
  void ExportToList(const TSlownikExportSettings& settings, std::vector<std::string>& list, int last);
  // Reads such lines: with last 0 every meaning is added to the dictionary;
  // otherwise the lines 0..last go into the preview items.
  void ImportFromList(const TSlownikExportSettings& settings, const std::vector<std::string>& list,
                      TCustomSlownikHasloItems* previewItems, int last);

  // Adds a translation to a headword (made when missing) under the
  // sub-record of its code; returns the line.
  int AddEntry(std::string_view headword, std::string_view translation, std::string_view inflectionQualifier,
               std::string_view translationCode, bool considerForms, std::string_view headwordCode, bool quiet,
               bool toFront, const CharSet& subjects, int wordClass);
  int AddEntryW(std::u16string_view headword, std::u16string_view translation, std::string_view inflectionQualifier,
                std::string_view translationCode, bool considerForms, std::string_view headwordCode, bool quiet,
                bool toFront, const CharSet& subjects, int wordClass);
  // Adds the items "headword+letter+translation" of a text (separated by
  // ";" or line breaks) whose letter names a word class in the interface
  // language; the other items are handed back in `text`, each followed by
  // ";". `added` counts the entries added.
  void AddQuickEntries(std::string& text, int& added, int interfaceLanguage);
  // Moves an entry's sub-records under another headword; returns its line.
  int ReplaceEntry(int index, std::string_view newHeadword);
  int ReplaceEntryW(int index, std::u16string_view newHeadword);
  // Sets a meaning anew; false for indexes outside the entry.
  bool SetMeaning(int index, int subrecord, int meaning, std::string_view inflectionQualifier,
                  std::string_view translationCode, const CharSet& subjects, std::string_view translation);
  bool SetMeaningW(int index, int subrecord, int meaning, std::string_view inflectionQualifier,
                   std::string_view translationCode, const CharSet& subjects, std::u16string_view translation);
  bool DeleteEntry(int index);
  // Deletes a meaning and a sub-record left without meanings.
  bool DeleteMeaning(int index, int subrecord, int meaning);

  // Where a headword stands in the main dictionary: the index of the main
  // line it comes before (0 without a main dictionary).
  int MainPositionOf(std::string_view headword);
  // The main position of a line (0 outside).
  int MergePositionAt(int index);
  // Recomputes the main positions of every line.
  void RebuildMergePositions();

  ChangeHandler OnChange;
  std::unique_ptr<TTransSlownikSlowo> Entry;
  TTransSlownik* MainDictionary = nullptr;  // not owned
  std::vector<std::string> MergePositions;   // per line, decimal text
  bool HasPhrases = false;
  bool ShownInMerge = true;
  std::int32_t MergeCursor = 0;
  FeatureSet FeatureFilter;
  bool ReferencesInlined = false;

 private:
  // Reports a change of a user dictionary.
  void Changed(int changeKind, int index);
  // Finds the headword's line, or inserts an empty one for it, and leaves
  // its entry in `Entry`; returns the line.
  int FindOrInsertHeadword(std::string_view headword);
  // Writes `Entry` into line `index`.
  void StoreEntry(int index);
  // The steps of the composition of a line.
  void InlineVariantMarkers(std::string& line, const std::string& ownHeadword);
  void InlineReferences(std::string& line, std::set<std::string>& visited, const std::string& ownHeadword);
  std::string BodyOfWordClass(std::string_view referenceText);

  // The settings of this object that the entry parser reads.
  struct ParseSettings {
    std::uint8_t Kind = 0, Language = 0, SecondLanguage = 0, Alphabet = 0, SecondAlphabet = 0;
    bool DisplayConvert = false, SecondDisplayConvert = false, HasPhrases = false;
    char Separator = 0;
    std::array<char, 4> EntryDelimiters{};
    std::string BodyMarker, TailMarker;
    std::array<CharSet, kCharSetCount> CharSets{};
    FeatureSet FeatureFilter;
    bool operator==(const ParseSettings&) const = default;
  };
  ParseSettings CurrentParseSettings() const;
  // The shared entries by thread and composed line, all parsed with
  // `sharedSettings_`; an entry lives while a reader holds it. Reading an
  // entry's lists moves their `Current` item, so threads never share one.
  struct SharedEntryKey {
    std::thread::id Thread;
    std::string Line;
    bool operator==(const SharedEntryKey&) const = default;
  };
  struct SharedEntryKeyHash {
    std::size_t operator()(const SharedEntryKey& key) const {
      return std::hash<std::string>()(key.Line) ^ (std::hash<std::thread::id>()(key.Thread) * 0x9e3779b97f4a7c15ULL);
    }
  };
  std::unordered_map<SharedEntryKey, std::weak_ptr<const TTransSlownikSlowo>, SharedEntryKeyHash> sharedEntries_;
  ParseSettings sharedSettings_;
  // The entries parsed last stay alive a while after their readers let them
  // go: a text asks for the same everyday words again and again, and each
  // would be parsed anew. Oldest first out.
  static constexpr std::size_t kRecentEntries = 512;
  std::vector<std::shared_ptr<const TTransSlownikSlowo>> recentEntries_;
  std::size_t nextRecent_ = 0;
  // The composed lines asked for last, by line number: composing decodes the
  // line and the lines it refers to, and the same everyday words come again
  // and again. Valid for one version of the lines, one set of parse settings
  // (checked by SharedEntry) and one program kind; read under `Lock`.
  const std::string& ComposedLine(int index);
  struct ComposedSlot {
    int Index = -1;
    std::string Line;
  };
  static constexpr std::size_t kComposedLines = 512;
  std::vector<ComposedSlot> composedLines_;
  const void* composedList_ = nullptr;
  std::uint64_t composedVersion_ = 0;
  int composedProgram_ = -1;
};

// The word-class letters of the quick add in an interface language (0..12):
// noun, verb, adjective, adverb, pronoun, preposition, conjunction,
// interjection, determiner.
std::string_view QuickEntryLetters(int interfaceLanguage);

}  // namespace vrk
