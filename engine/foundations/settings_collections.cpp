/*
 * Holds the small lists behind the settings and moves two of them in from outside: temporary
 * documents from the registry, help files from a fixed table. The lists are plain vectors whose
 * lookups give null or -1 for a miss, so callers test the result instead of the index. Help files
 * need an order of calls: BuildHelpFiles fills the list, AddMenuItems makes the entries, and
 * ApplyTexts gives both their captions. A menu entry knows its file only by index, through its
 * tag, so the list must keep its order once the entries exist.
 */
#include "settings_collections.h"

#include <algorithm>
#include <filesystem>

#include "context_help.h"
#include "interface_texts.h"
#include "program_environment.h"
#include "registry_access.h"
#include "registry_helpers.h"

namespace vrk {

namespace {

// The size becomes an int before 1 is taken off: an empty vector gives the upper bound -1, which
// no index meets, where unsigned arithmetic would wrap to a huge bound. The pointer holds only
// until the vector next grows or is cleared.
template <class T>
T* ItemAt(std::vector<T>& items, int index) {
  return InRange(index, 0, static_cast<int>(items.size()) - 1) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

std::string TempFileKey(const std::string& key, int i) { return "\\" + key + "\\TempFile" + std::to_string(i); }

}  // namespace

TJezykItem* TJezyki::GetItem(int index) { return ItemAt(items_, index); }

// Duplicates are not refused here; a caller that wants each language once asks Contains first, as
// SetPairs does. The returned reference ends with the next Add or Clear.
TJezykItem& TJezyki::Add(std::uint8_t language) {
  items_.push_back({language});
  return items_.back();
}

int TJezyki::IndexOfLanguage(int language) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Language == language) return static_cast<int>(i);
  return -1;
}

// The test for 16 comes first because std::bitset<16>::test throws for a higher position.
bool TJezyki::ContainsAnyOf(std::bitset<16> languages) const {
  for (const auto& item : items_)
    if (item.Language < 16 && languages.test(item.Language)) return true;
  return false;
}

int TTranslationPairItem::SourceLanguage() const { return PairSourceLanguage(Pair); }
int TTranslationPairItem::TargetLanguage() const { return PairTargetLanguage(Pair); }

TTranslationPairItem* TTranslationPairs::GetItem(int index) { return ItemAt(items_, index); }

TTranslationPairItem& TTranslationPairs::Add(std::uint8_t pair) {
  items_.push_back({pair});
  return items_.back();
}

int TTranslationPairs::IndexOfPair(int pair) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Pair == pair) return static_cast<int>(i);
  return -1;
}

TPlikTymczasowyItem* TPlikiTymczasowe::GetItem(int index) { return ItemAt(items_, index); }

TPlikTymczasowyItem& TPlikiTymczasowe::Add() {
  items_.emplace_back();
  return items_.back();
}

// Later documents move down by one index, and so does the TempFile number under which the next
// save stores them.
bool TPlikiTymczasowe::Delete(int index) {
  if (index < 0 || index >= Count()) return false;
  items_.erase(items_.begin() + index);
  return true;
}

// A value that is absent leaves the field as it was, so a fresh item keeps its defaults, such as
// 50 for MainRatio. SlownikWOknie is taken only when it is 0, 1 or 2; a stored 7 leaves the old
// value.
void LoadTempDocument(Registry& reg, TPlikTymczasowyItem& item) {
  if (reg.ValueExists("TempFileName")) item.TempFileName = reg.ReadString("TempFileName");
  if (reg.ValueExists("Direction")) item.Direction = static_cast<std::uint8_t>(reg.ReadInteger("Direction"));
  if (reg.ValueExists("WidokPoziomy")) item.WidokPoziomy = reg.ReadBool("WidokPoziomy");
  for (auto [name, field] : {std::pair{"MainRatio", &item.MainRatio}, std::pair{"OknoWidthRatio", &item.OknoWidthRatio},
                             std::pair{"OknoBottomRatio", &item.OknoBottomRatio},
                             std::pair{"OknoZdaniaRatio", &item.OknoZdaniaRatio},
                             std::pair{"OknoZdaniaLeftWidth", &item.OknoZdaniaLeftWidth}})
    if (reg.ValueExists(name)) *field = reg.ReadInteger(name);
  if (reg.ValueExists("SlownikWOknie")) {
    const auto where = static_cast<std::uint8_t>(reg.ReadInteger("SlownikWOknie"));
    if (where < 3) item.SlownikWOknie = where;
  }
  if (reg.ValueExists("TransSlownikRatio")) item.TransSlownikRatio = reg.ReadInteger("TransSlownikRatio");
  if (reg.ValueExists("SledzZdania")) item.SledzZdania = reg.ReadBool("SledzZdania");
  if (reg.ValueExists("SledzSlowa")) item.SledzSlowa = reg.ReadBool("SledzSlowa");
}

void SaveTempDocument(Registry& reg, const TPlikTymczasowyItem& item) {
  reg.WriteString("TempFileName", item.TempFileName);
  reg.WriteInteger("Direction", item.Direction);
  reg.WriteBool("WidokPoziomy", item.WidokPoziomy);
  reg.WriteInteger("MainRatio", item.MainRatio);
  reg.WriteInteger("OknoWidthRatio", item.OknoWidthRatio);
  reg.WriteInteger("OknoBottomRatio", item.OknoBottomRatio);
  reg.WriteInteger("OknoZdaniaRatio", item.OknoZdaniaRatio);
  reg.WriteInteger("OknoZdaniaLeftWidth", item.OknoZdaniaLeftWidth);
  reg.WriteInteger("SlownikWOknie", item.SlownikWOknie);
  reg.WriteInteger("TransSlownikRatio", item.TransSlownikRatio);
  reg.WriteBool("SledzZdania", item.SledzZdania);
  reg.WriteBool("SledzSlowa", item.SledzSlowa);
}

void TPlikiTymczasowe::LoadFromRegistry(const std::string& key) {
  Clear();
  try {
    Registry reg(true);
    if (!reg.OpenKeyReadOnly("\\" + key)) return;
    // A damaged count reads no further than the stored documents go.
    const int count = std::min(reg.ValueExists("TempFilesCount") ? reg.ReadInteger("TempFilesCount") : 0,
                               NumberedNamesEnd(reg.GetKeyNames(), "TempFile"));
    for (int i = 0; i < count; ++i) {
      // A document whose key does not open is passed over without an empty item, so the later ones
      // close up: with TempFile0 unreadable, TempFile1 becomes item 0. Add runs only after the key
      // is open, but a read that raises leaves its half-filled item in the list and ends the
      // loading.
      if (!reg.OpenKeyReadOnly("\\" + key) || !reg.OpenKeyReadOnly(TempFileKey(key, i))) continue;
      LoadTempDocument(reg, Add());
    }
  } catch (const RegistryError&) {
  }
}

// Subkeys of documents deleted since the last save are not removed; the smaller count is what
// keeps them from being loaded again.
void TPlikiTymczasowe::SaveToRegistry(const std::string& key) const {
  try {
    Registry reg;
    if (!reg.OpenKey("\\" + key, true)) return;
    reg.WriteInteger("TempFilesCount", Count());
    for (int i = 0; i < Count(); ++i) {
      if (!reg.OpenKey(TempFileKey(key, i), true)) return;
      SaveTempDocument(reg, items_[static_cast<std::size_t>(i)]);
    }
  } catch (const RegistryError&) {
  }
}

const std::vector<THelpFileData>& HelpFileTable() {
  static const std::vector<THelpFileData> table = [] {
    std::bitset<256> thisEdition;
    thisEdition.set(23);
    return std::vector<THelpFileData>{
        {thisEdition, "gram_enpl.chm", 0, 1, 0, 0},
        {thisEdition, "czas_en.chm", 1, 1, 0, 0},
    };
  }();
  return table;
}

// The folder and the name are joined as they are, so programFolder must end with its separator.
// The edition is checked against 0 to 255 before the bitset is asked, since test throws beyond its
// size. Captions stay empty until ApplyTexts runs.
void BuildHelpFiles(TPlikiPomocy& files, int edition, const std::string& programFolder) {
  files.Clear();
  for (const auto& row : HelpFileTable()) {
    if (!InRange(edition, 0, 255) || !row.Editions.test(static_cast<std::size_t>(edition))) continue;
    const std::string path = programFolder + std::string(row.FileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    TPlikPomocyItem& item = files.Add();
    item.FileName = path;
    item.Kind = row.Kind;
    item.SubKind = row.SubKind;
    item.Variant = row.Variant;
    item.Context = row.Context;
  }
}

TPlikPomocyItem* TPlikiPomocy::GetItem(int index) { return ItemAt(items_, index); }

TPlikPomocyItem& TPlikiPomocy::Add() {
  items_.emplace_back();
  return items_.back();
}

// The parent is remembered even when the list is empty, and a second call for it does nothing, so
// the list must be filled before the first call. With position 3 and two files the entries go to 3
// and 4 with tags 0 and 1. The handler captures this object, which therefore has to stay in place
// as long as the entries can be clicked.
void TPlikiPomocy::AddMenuItems(MenuItem& parent, int position) {
  for (MenuItem* known : menuParents_)
    if (known == &parent) return;
  menuParents_.push_back(&parent);
  for (int i = 0; i < Count(); ++i) {
    MenuItem* entry = parent.InsertItem(position + i, items_[static_cast<std::size_t>(i)].Caption, i,
                                        [this](MenuItem& sender) { MenuItemClick(sender); });
    if (entry != nullptr) menuEntries_.push_back(entry);
  }
}

namespace {

// The caption text of a help file by kind, sub-kind and variant; 0 for none.
int HelpCaptionText(const TPlikPomocyItem& item) {
  if (item.Kind == 0) {
    switch (item.SubKind) {
      case 1: return 511;
      case 2: return 513;
      case 3: return 512;
      case 4: return 514;
      case 5: return 515;
      case 6: return 516;
      case 0: return item.Variant == 3 ? 522 : 0;
      default: return 0;
    }
  }
  if (item.Kind == 1) {
    switch (item.SubKind) {
      case 1: return 521;
      case 2: return 523;
      case 3: return 532;
      default: return 0;
    }
  }
  return 0;
}

}  // namespace

// Files get their captions first, since the entries copy them from there. An entry whose tag no
// longer has a file keeps its old caption.
void TPlikiPomocy::ApplyTexts(int language) {
  for (auto& item : items_) {
    const int text = HelpCaptionText(item);
    item.Caption = text > 0 ? GetInterfaceTextW(language, text, false) : std::u16string();
  }
  for (MenuItem* entry : menuEntries_)
    if (const TPlikPomocyItem* item = GetItem(entry->Tag())) entry->SetCaption(item->Caption);
}

void TPlikiPomocy::MenuItemClick(MenuItem& sender) {
  if (const TPlikPomocyItem* item = GetItem(sender.Tag())) ShowHelp(item->FileName, item->Context, false);
}

}  // namespace vrk
