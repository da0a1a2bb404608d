// Item-wise translation threads: a sequence of separate items (the
// paragraphs of a document held in an editor, the lines of a text, the
// sentences, cells or text frames of a host document) translated in place,
// one after the other, with a progress report per item.
//
//   TCustomTransThreadLines  walks the items: prepare, then per item fetch,
//                            translate, store, report
//   TTransThreadStringList   the walk over a list of lines (Unicode or 8-bit)
//
// With UseSynchronize on (the default) the item steps and both progress
// events run on the UI thread through the synchroniser, so the items may be
// the lines of a visible editor or the objects of a host document: only the
// translation itself runs on the worker. The starter keeps its event loop
// running until Finished is set. A stop request (Terminate) is honoured
// after each step of an item: an item whose translation was stopped is
// never stored, and no later item is fetched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/sentence/translation_thread.h"

namespace vrk {

// The abstract walk over items. Descendants give the three item steps; the
// other steps of the template are empty here.
class TCustomTransThreadLines : public TCustomTransThreadPlain {
 public:
  std::int32_t ItemCount = 0;     // set by PrepareItems
  std::int32_t CurrentItem = 0;   // the item FetchItem and StoreItem work on
  bool ZeroBased = false;         // items 0 .. count-1 (else 1 .. count, as host collections)

 protected:
  // Sets ZeroBased, ItemCount and the progress numbers (0, count, 0).
  virtual void PrepareItems() = 0;
  // Puts the item at CurrentItem into InputWideText and InputText.
  virtual void FetchItem() = 0;
  // Writes OutputWideText back into the item at CurrentItem. It may change
  // CurrentItem and ItemCount: the walk reads both afresh for every item.
  virtual void StoreItem() = 0;

  void Starting() override {}
  void Prepare() override {}
  void BeforeInput() override {}
  // The walk over the items.
  void TranslateInput() override;
  void AfterInput() override {}
  void Closing() override {}
  void Closed() override {}
  void Failed() override {}
  void ReportWord() override {}
};

// A list of Unicode lines that a thread translates in place.
class WideLineList {
 public:
  virtual ~WideLineList() = default;
  virtual int Count() const = 0;
  virtual std::u16string Line(int index) const = 0;
  virtual void SetLine(int index, std::u16string_view text) = 0;
};

// A list of 8-bit lines (engine text of the source and target languages).
class AnsiLineList {
 public:
  virtual ~AnsiLineList() = default;
  virtual int Count() const = 0;
  virtual std::string Line(int index) const = 0;
  virtual void SetLine(int index, std::string_view text) = 0;
};

// The lines of a string list translated one by one, numbered from 0.
class TTransThreadStringList : public TCustomTransThreadLines {
 public:
  // The list (not owned); none counts as an empty list.
  std::variant<std::monostate, WideLineList*, AnsiLineList*> Lines;

 protected:
  void PrepareItems() override;
  // A Unicode line gives the wide input and its 8-bit form; an 8-bit line
  // the 8-bit input and its widening.
  void FetchItem() override;
  // The translation replaces the line (in 8-bit form in an 8-bit list).
  void StoreItem() override;
};

}  // namespace vrk
