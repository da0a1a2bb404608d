// The generic entry model: a light container of a dictionary entry with its
// sub-records (grammar-code blocks), their meanings and the entry's phrases.
// The user-dictionary import places the lines of a foreign text file in it so
// that the import dialog can preview headwords and translations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/char_set.h"

namespace vrk {

class TCustomSlownikHaslo;
struct TCustomSlownikPodrekord;

// One meaning of a sub-record.
struct TCustomSlownikZnaczenie {
  std::string Text;
  TCustomSlownikHaslo* Entry = nullptr;
  TCustomSlownikPodrekord* Subrecord = nullptr;

  // The display text: entry markup stripped; an English verb translation
  // loses its leading "to " when the entry asks for it.
  std::string GetText() const;
};

// The meanings of a sub-record, owning them.
class TCustomSlownikZnaczenia {
 public:
  TCustomSlownikZnaczenia(TCustomSlownikHaslo* entry, TCustomSlownikPodrekord* subrecord)
      : Entry(entry), Subrecord(subrecord) {}
  TCustomSlownikZnaczenie* GetItem(int index) const;
  // Appends an empty meaning; returns its index.
  int Add();
  bool Delete(int index);
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  TCustomSlownikHaslo* Entry;
  TCustomSlownikPodrekord* Subrecord;
  std::vector<std::unique_ptr<TCustomSlownikZnaczenie>> Items;
};

// One sub-record: a grammar-code block with its meanings.
struct TCustomSlownikPodrekord {
  explicit TCustomSlownikPodrekord(TCustomSlownikHaslo* entry) : Entry(entry), Meanings(entry, this) {}
  TCustomSlownikPodrekord(const TCustomSlownikPodrekord&) = delete;
  TCustomSlownikPodrekord& operator=(const TCustomSlownikPodrekord&) = delete;

  // The cleaned grammar code of the block.
  std::string GetCode() const;
  // The word class of that code in the headword's language.
  int GetWordClass() const;

  std::string Text;  // the grammar-code text
  TCustomSlownikHaslo* Entry;
  TCustomSlownikZnaczenia Meanings;
};

// The sub-records of an entry, owning them.
class TCustomSlownikPodrekordy {
 public:
  explicit TCustomSlownikPodrekordy(TCustomSlownikHaslo* entry) : Entry(entry) {}
  TCustomSlownikPodrekord* GetItem(int index) const;
  // Appends an empty sub-record of the entry; returns its index.
  int Add();
  bool Delete(int index);
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  TCustomSlownikHaslo* Entry;
  std::vector<std::unique_ptr<TCustomSlownikPodrekord>> Items;
};

// The phrases of an entry, owning them (each phrase is an entry of its own).
class TCustomSlownikZwroty {
 public:
  explicit TCustomSlownikZwroty(TCustomSlownikHaslo* entry) : Entry(entry) {}
  TCustomSlownikHaslo* GetItem(int index) const;
  bool Delete(int index);
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  TCustomSlownikHaslo* Entry;
  std::vector<std::unique_ptr<TCustomSlownikHaslo>> Items;
};

// One generic entry.
class TCustomSlownikHaslo {
 public:
  TCustomSlownikHaslo(int headwordAlphabet, int translationAlphabet, int format = 0, int flag = 0);
  TCustomSlownikHaslo(const TCustomSlownikHaslo&) = delete;
  TCustomSlownikHaslo& operator=(const TCustomSlownikHaslo&) = delete;

  // The headword of `Line` (the line itself when it has no "_").
  std::string GetHeadword() const;

  std::string Line;
  TCustomSlownikPodrekordy Subrecords{this};
  std::string HeadwordSeparator = "_";
  CharSet GroupMarkers{'#'};
  std::string GroupMarker = "#";
  CharSet MeaningSeparators{',', ';'};
  std::string MeaningSeparator = ";";
  CharSet Brackets{'(', '<', '[', '{'};
  std::uint8_t Format = 0;
  CharSet HeadwordStripSet;  // the four sets of format 0, all empty
  CharSet MeaningStripSet;
  CharSet CodeStripSet;
  CharSet FourthSet;
  int HeadwordAlphabet;
  int TranslationAlphabet;
  TCustomSlownikZwroty Phrases{this};
  std::uint8_t Flag = 0;
  CharSet MeaningMarkers{215};
  std::string MeaningMarker = "\xD7";  // "×"
  bool DropVerbTo = false;  // an English verb translation loses its leading "to "
};

// An item of the import preview: one owned entry.
struct TCustomSlownikHasloItem {
  TCustomSlownikHasloItem(int headwordAlphabet, int translationAlphabet)
      : Entry(std::make_unique<TCustomSlownikHaslo>(headwordAlphabet, translationAlphabet)) {}
  std::unique_ptr<TCustomSlownikHaslo> Entry;
};

// The entries of an import preview, made with the collection's alphabets.
class TCustomSlownikHasloItems {
 public:
  TCustomSlownikHasloItems(int headwordAlphabet, int translationAlphabet)
      : HeadwordAlphabet(headwordAlphabet), TranslationAlphabet(translationAlphabet) {}
  TCustomSlownikHasloItem* GetItem(int index) const;
  // Appends a new item whose entry has the collection's alphabets.
  TCustomSlownikHasloItem* Add();
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  int HeadwordAlphabet;
  int TranslationAlphabet;
  std::vector<std::unique_ptr<TCustomSlownikHasloItem>> Items;
};

}  // namespace vrk
