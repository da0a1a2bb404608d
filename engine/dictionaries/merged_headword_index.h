// The merged headword list of the dictionary viewer: the lines of several
// main-format dictionaries (the main dictionary and the user dictionary of
// the pair) shown as one alphabetical list. The other dictionaries' lines
// stand among the main dictionary's lines by their stored main positions;
// a line of another dictionary and a main line with the same position are
// shown the other first. The list is read a page at a time, and positions
// convert between a dictionary's line and the merged list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrk {

class TTransSlownikGlowny;

// The dictionaries shown in the viewer's merged list (not owned).
class TSlownikiWyswietlane {
 public:
  void Add(TTransSlownikGlowny* dictionary) { Items.push_back(dictionary); }
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }
  // The dictionary at an index, which becomes CurrentDictionary; null outside.
  TTransSlownikGlowny* GetItem(int index);

  // The lines of the shown dictionaries.
  int TotalCount() const;
  // `count` lines of the merged list from merged position `start`: the
  // headwords and their references "dictionary index=line index". Main
  // entries with a feature of the main dictionary's filter are skipped.
  void GetMergedPage(int start, int count, std::vector<std::string>& references, std::vector<std::string>& headwords);
  // The merged position of a main position: behind the other dictionaries'
  // lines placed at or before it (before it when strict).
  int MergedPositionOf(int mainPosition, bool strict) const;
  // The merged position of line `lineIndex` of dictionary `dictionaryIndex`.
  int MergedIndexOf(int dictionaryIndex, int lineIndex) const;
  bool SearchResultsShown() const;
  // Shows every dictionary's search results, or the full lists again.
  void ShowSearchResults(bool show);
  // Searches every shown dictionary; the number of hits.
  int SearchTextW(std::u16string_view pattern, bool wholeWords, bool caseSensitive);
  // The first dictionary of a kind; -1 when none.
  int IndexOfKind(int kind) const;
  bool IsKindShown(int kind) const;
  void SetKindShown(int kind, bool show);

  std::vector<TTransSlownikGlowny*> Items;
  TTransSlownikGlowny* CurrentDictionary = nullptr;

 private:
  // The index of the main dictionary: the first of kind 0, else 0.
  int MainIndex() const;
  bool IsShownSecondary(int index) const;
};

}  // namespace vrk
