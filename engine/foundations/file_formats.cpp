#include "file_formats.h"

#include "case_mapping.h"
#include "code_pages.h"
#include "interface_texts.h"

namespace vrk {

TFormatPliku* TFormatyPlikow::GetFormat(int index) const {
  return InRange(index, 0, Count() - 1) ? formats_[static_cast<std::size_t>(index)].get() : nullptr;
}

int TFormatyPlikow::Add() {
  formats_.push_back(std::make_unique<TFormatPliku>());
  return Count() - 1;
}

bool TFormatyPlikow::Delete(int index) {
  if (!InRange(index, 0, Count() - 1)) return false;
  formats_.erase(formats_.begin() + index);
  return true;
}

std::string TFormatyPlikow::GetFilter() const {
  std::string filter;
  for (const auto& format : formats_)
    filter += format->Description + " (" + format->Mask + ")|" + format->Mask + "|";
  return filter;
}

// An empty name takes the first format of the type. Otherwise the extension
// (from the last dot) picks the first format with that extension and type,
// else the first with that extension or of type 6 ("*.*"). A format other than
// 6 drops the extension from a name whose base has no dot of its own, so that
// the dialog supplies it. 0 when nothing fits (the name stays).
int TFormatyPlikow::IndexForFile(std::string& fileName, std::int32_t type) const {
  if (fileName.empty()) {
    for (int i = 0; i < Count(); ++i)
      if (formats_[static_cast<std::size_t>(i)]->Type == type) return i;
    return 0;
  }
  // The extension and the dots are those of the file's own name: a dotted
  // folder neither gives the name an extension nor keeps the one it has.
  const std::size_t slash = fileName.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = fileName.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= nameStart;
  const std::string extension = hasExtension ? fileName.substr(dot) : std::string();
  const std::string base = fileName.substr(0, fileName.size() - extension.size());
  const std::string bare = LowerCase1250(extension.empty() ? std::string_view() : std::string_view(extension).substr(1));
  int taken = -1;
  for (int i = 0; i < Count() && taken < 0; ++i) {
    const TFormatPliku& format = *formats_[static_cast<std::size_t>(i)];
    if (format.Extension == bare && format.Type == type) taken = i;
  }
  for (int i = 0; i < Count() && taken < 0; ++i) {
    const TFormatPliku& format = *formats_[static_cast<std::size_t>(i)];
    if (format.Extension == bare || format.Type == 6) taken = i;
  }
  if (taken < 0) return 0;
  if (formats_[static_cast<std::size_t>(taken)]->Type != 6 && base.find('.', nameStart) == std::string::npos)
    fileName = base;
  return taken;
}

void BuildFileFormats(TFormatyPlikow& openFormats, TFormatyPlikow& saveFormats, const CharSet& openSet,
                      const CharSet& saveSet) {
  for (const FileFormatRecord& row : FileFormats) {
    const auto number = static_cast<unsigned char>(row.number);
    for (auto* list : {&openFormats, &saveFormats}) {
      if (!(list == &openFormats ? openSet : saveSet).Contains(number)) continue;
      TFormatPliku& format = *list->GetFormat(list->Add());
      format.Type = row.number;
      format.Mask = std::string(row.mask);
      format.Extension = std::string(row.extension);
    }
  }
}

namespace {

// The interface text of a format type in a list: open or save texts.
int FormatText(std::int32_t type, bool save) {
  if (!save) {
    switch (type) {
      case 1: return 558;
      case 2: return 559;
      case 3: return 560;
      case 4: return 561;
      case 6: return 562;
      default: return 0;
    }
  }
  switch (type) {
    case 2: return 564;
    case 3: return 565;
    case 4: return 566;
    case 5: return 567;
    case 6: return 568;
    default: return 0;
  }
}

}  // namespace

void NameFileFormats(TFormatyPlikow& openFormats, TFormatyPlikow& saveFormats, int language) {
  for (auto* list : {&openFormats, &saveFormats})
    for (int i = 0; i < list->Count(); ++i) {
      TFormatPliku& format = *list->GetFormat(i);
      const int text = FormatText(format.Type, list == &saveFormats);
      if (text > 0) format.Description = GetInterfaceText(language, text);
    }
}

}  // namespace vrk
