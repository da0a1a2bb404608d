// The small collections of the settings: the language lists, the edition's
// language pairs, the translator's temporary documents (kept in the registry
// between runs) and the extra help files of the Help menu.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "application_services.h"
#include "char_set.h"

namespace vrk {

// One language of a language list.
struct TJezykItem {
  std::uint8_t Language = 0;
};

// An ordered list of languages (the builders add each language once).
class TJezyki {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TJezykItem* GetItem(int index);
  TJezykItem& Add(std::uint8_t language);
  void Clear() { items_.clear(); }
  // The index of the first item holding the language, -1 when none.
  int IndexOfLanguage(int language) const;
  bool Contains(int language) const { return IndexOfLanguage(language) >= 0; }
  // The language of any item is in the 16-bit set (16 and above never are).
  bool ContainsAnyOf(std::bitset<16> languages) const;

 private:
  std::vector<TJezykItem> items_;
};

// One language pair of the edition.
struct TTranslationPairItem {
  std::uint8_t Pair = 0;
  int SourceLanguage() const;
  int TargetLanguage() const;
};

// The edition's pairs, the default pair first.
class TTranslationPairs {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TTranslationPairItem* GetItem(int index);
  TTranslationPairItem& Add(std::uint8_t pair);
  void Clear() { items_.clear(); }
  int IndexOfPair(int pair) const;

 private:
  std::vector<TTranslationPairItem> items_;
};

// One temporary document of the translator: its file, pair and the layout of
// its translation window.
struct TPlikTymczasowyItem {
  std::string TempFileName;
  std::uint8_t Direction = 0;
  bool WidokPoziomy = true;
  std::int32_t MainRatio = 50;
  std::int32_t OknoWidthRatio = 50;
  std::int32_t OknoBottomRatio = 30;
  std::int32_t OknoZdaniaRatio = 50;
  std::int32_t OknoZdaniaLeftWidth = -1;
  std::uint8_t SlownikWOknie = 0;
  std::int32_t TransSlownikRatio = 20;
  bool SledzZdania = false;
  bool SledzSlowa = true;
};

class Registry;

// The temporary documents of the translator.
class TPlikiTymczasowe {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TPlikTymczasowyItem* GetItem(int index);
  TPlikTymczasowyItem& Add();
  // Removes the item at the index; false when there is none.
  bool Delete(int index);
  void Clear() { items_.clear(); }
  // "TempFilesCount" and the "TempFile%d" subkeys under the key of
  // HKEY_CURRENT_USER. Never raise; a failure ends the step with what was done.
  void LoadFromRegistry(const std::string& key);
  void SaveToRegistry(const std::string& key) const;

 private:
  std::vector<TPlikTymczasowyItem> items_;
};

// The twelve values of one document under its open key (raise RegistryError).
void LoadTempDocument(Registry& reg, TPlikTymczasowyItem& item);
void SaveTempDocument(Registry& reg, const TPlikTymczasowyItem& item);

// A row of the fixed help-file table.
struct THelpFileData {
  std::bitset<256> Editions;
  std::string_view FileName;
  std::uint8_t Kind;     // 0 a grammar, 1 a table of irregular verbs
  std::uint8_t SubKind;  // the language the file is about
  std::uint8_t Variant;
  std::int32_t Context;
};

// The help-file table.
const std::vector<THelpFileData>& HelpFileTable();

// One help file offered in the Help menu.
struct TPlikPomocyItem {
  std::string FileName;  // full path
  std::uint8_t Kind = 0;
  std::uint8_t SubKind = 0;
  std::uint8_t Variant = 0;
  std::int32_t Context = 0;
  std::u16string Caption;
};

// The help files of the edition and the menu entries made for them.
class TPlikiPomocy {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TPlikPomocyItem* GetItem(int index);
  TPlikPomocyItem& Add();
  void Clear() { items_.clear(); }
  // Inserts one entry per help file under the parent from the position on,
  // once per parent.
  void AddMenuItems(MenuItem& parent, int position);
  // Captions every file (and its entries) in the interface language.
  void ApplyTexts(int language);
  // Opens the help file whose index is the entry's tag.
  void MenuItemClick(MenuItem& sender);

 private:
  std::vector<TPlikPomocyItem> items_;
  std::vector<MenuItem*> menuParents_;
  std::vector<MenuItem*> menuEntries_;
};

// Fills the list with the table's files for the edition that exist in the folder.
void BuildHelpFiles(TPlikiPomocy& files, int edition, const std::string& programFolder);

}  // namespace vrk
