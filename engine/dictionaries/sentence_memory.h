// The sentence memory: a user file of translated sentences (kind 9). A line
// is the sentence, character 20 and its translations separated by character
// 21. Sentences and translations may hold marks <info tekst="5"
// typ="%number%"> around numbers, names and other words; each stored text
// keeps four forms, one per similarity level, in which marked words stand as
// themselves (level 100) or as placeholders (levels 90, 80 and 70, more of
// them the lower the level), and a look-up at a level compares the
// sentence sought with that form of the stored ones.
//
// The lines are kept in the order of the sentences' full forms (level 100),
// so that a look-up at level 100 is a binary search; a look-up at a lower
// level searches the same order and can miss (see FindSentenceAtLevel).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary_object.h"

namespace vrk {

inline constexpr char kSentenceSeparator = '\x14';    // character 20: sentence, then translations
inline constexpr char kTranslationDelimiter = '\x15';  // character 21: between translations

// A stored text (sentence or translation) with its four level forms.
class TTransSlownikZdanCustomTlumZdanie {
 public:
  // Sets the text and derives the forms. A mark's placeholder is its type
  // ("%number%") or, with `numbered`, its number "%1%", "%2%", ...
  void SetText(std::string_view text, bool numbered);
  // The form compared at a level: above 90 Form100, 81..90 Form90, 71..80
  // Form80, 70 and below Form70.
  const std::string& GetTextForLevel(int level) const;

  std::string Text;
  std::string Form100;
  std::string Form90;
  std::string Form80;
  std::string Form70;
};

// One stored translation.
class TTransSlownikZdanTlumaczenie : public TTransSlownikZdanCustomTlumZdanie {};

// The translations of a sentence, owning them.
class TTransSlownikZdanTlumaczenia {
 public:
  // The translation at an index; null outside the list.
  TTransSlownikZdanTlumaczenie* GetItem(int index) const;
  // Appends an empty translation; returns its index.
  int Add();
  bool Delete(int index);
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  std::vector<std::unique_ptr<TTransSlownikZdanTlumaczenie>> Items;
};

// One stored sentence with its translations.
class TTransSlownikZdanZdanie : public TTransSlownikZdanCustomTlumZdanie {
 public:
  // Reads a line of the sentence memory.
  void ParseLine(std::string_view line, const TTransSlownik& dictionary);
  // The line: sentence, " ", character 20, " ", the translations separated
  // by " ", character 21, " ".
  std::string ComposeLine(const TTransSlownik& dictionary) const;
  // Adds a translation unless one with the same plain form is stored.
  bool AddTranslationText(std::string_view text);
  // The translation whose plain form is `oldText` gets `newText`.
  bool ReplaceTranslationText(std::string_view oldText, std::string_view newText);
  bool DeleteTranslationText(std::string_view text);
  // The first translation whose plain form (Form100) is the text; -1 if none.
  int IndexOfTranslation(std::string_view text) const;

  TTransSlownikZdanTlumaczenia Translations;
};

// The plain form (level 100) of a sentence-memory line's sentence: the
// order of the file.
std::string SentenceMemorySortKey(std::string_view line);

// The dictionary object of the sentence memory.
class TTransSlownikZdan : public TTransSlownik {
 public:
  // Told after a change: action 0 a sentence added, 1 deleted; the line index.
  using ChangeHandler = std::function<void(TTransSlownikZdan& sender, int action, int index)>;

  TTransSlownikZdan(int codecVariant, int language, int secondLanguage);

  // The form of the current level of line `index`'s sentence.
  void GetHeadwordAt(int index, std::string& text) const override;
  // Looks the sentence up among the stored sentences' forms of the level:
  // true with the first line found, else false with the insertion point.
  // The search is binary over the order of the full forms; at a level below
  // 100 a stored sentence whose form at that level sorts on the other side
  // of a line than its full form does is not found.
  bool FindSentenceAtLevel(std::string_view sentence, int level, int& index);
  // The parsed sentence of a line (the last one parsed outside the lines).
  // The object is reused by the next call.
  TTransSlownikZdanZdanie& GetSentence(int index);
  // Stores a translation of a sentence: a new translation of a stored
  // sentence, or a new line with numbers and names of both marked.
  void AddSentence(std::string_view sentence, std::string_view translation);
  // Deletes a sentence from the full list and from shown search results.
  bool DeleteSentence(std::string_view sentence);
  bool DeleteAt(int index, bool notify);
  // Replaces a translation of a sentence.
  bool AddTranslation(std::string_view sentence, std::string_view oldTranslation, std::string_view newTranslation);
  // Deletes a translation; a sentence without translations goes.
  bool DeleteTranslation(std::string_view sentence, std::string_view translation);

  ChangeHandler OnChange;
  std::unique_ptr<TTransSlownikZdanZdanie> Entry;
  std::unique_ptr<TTransSlownikZdanZdanie> SpareEntry;  // parsed by the headword getter
  int Level = 100;

 private:
  // The sentence of line `index` of the view parsed into `Entry`.
  void ReadEntry(int index);
  // Writes `Entry` back into line `index` of the view.
  void WriteEntry(int index);
  // The steps of AddTranslation and DeleteTranslation in the current view.
  bool ReplaceTranslationInView(std::string_view sentence, std::string_view oldTranslation,
                                std::string_view newTranslation);
  enum class Removal { NotFound, Removed, LastTranslation };
  Removal RemoveTranslationInView(std::string_view sentence, std::string_view translation, int& index);
};

}  // namespace vrk
