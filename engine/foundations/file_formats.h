// The file formats of the translator's open and save dialogs: their filter
// string and the choice of the format that fits a file name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "char_set.h"

namespace vrk {

// One format of a file dialog: its number in the format table (1..6),
// description, mask and extension (lower case, without the dot).
class TFormatPliku {
 public:
  std::int32_t Type = 0;
  std::string Description;
  std::string Mask;
  std::string Extension;
};

// The formats of one file dialog, in order.
class TFormatyPlikow {
 public:
  int Count() const { return static_cast<int>(formats_.size()); }
  // The format at the index, or null.
  TFormatPliku* GetFormat(int index) const;
  // Appends an empty format; returns its index.
  int Add();
  bool Delete(int index);
  void Clear() { formats_.clear(); }
  // "Description (Mask)|Mask|" for every format, concatenated.
  std::string GetFilter() const;
  // The index of the format that fits the file name and the wanted type; the
  // name loses its extension when the dialog will supply it (see .cpp).
  int IndexForFile(std::string& fileName, std::int32_t type) const;

 private:
  std::vector<std::unique_ptr<TFormatPliku>> formats_;
};

// Fills the open and save lists from the format table: a row goes into a
// list when its number is in the set of that list.
void BuildFileFormats(TFormatyPlikow& openFormats, TFormatyPlikow& saveFormats, const CharSet& openSet,
                      const CharSet& saveSet);
// Describes every format with its interface text in the language.
void NameFileFormats(TFormatyPlikow& openFormats, TFormatyPlikow& saveFormats, int language);

}  // namespace vrk
