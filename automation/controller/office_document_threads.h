// The automation server's Office threads: a host document translated in
// place, item by item, through the office interface (platform/hosts/
// office_host.h).
//
//   TTransThreadWord        a text document, sentence by sentence
//   TTransThreadExcel       a spreadsheet, cell by cell, row by row
//   TTransThreadPowerPoint  a presentation, text frame by text frame
//
// Their item steps run on the UI thread through the synchroniser (the base
// walk of item_translation_threads.h), so every host call is made there;
// the worker only translates. With SelectionOnly set only the user's
// selection is walked. A host object of another kind sets error kind 4, a
// host call that fails while the items are counted error kind 3; both leave
// the count at 0, so nothing is translated.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/sentence/item_translation_threads.h"
#include "platform/hosts/office_host.h"

namespace vrk {

// What the three Office threads share: the host object and the selection flag.
class TCustomTransThreadOffice : public TCustomTransThreadLines {
 public:
  static constexpr std::int32_t kErrorHostCall = 3;   // a call into the host failed
  static constexpr std::int32_t kErrorWrongHost = 4;  // the host object is not of the expected kind

  std::shared_ptr<HostObject> Host;  // the document the add-in named
  bool SelectionOnly = false;

 protected:
  // Runs the counting of the items: a HostError from `count` becomes error
  // kind 4 (another kind of object) or 3 (a failed call) with no items.
  template <class Count>
  void PrepareWith(Count&& count);
};

// A text document, sentence by sentence; a sentence keeps its trailing
// paragraph mark and other control characters out of the translation.
class TTransThreadWord final : public TCustomTransThreadOffice {
 protected:
  void PrepareItems() override;
  void FetchItem() override;
  void StoreItem() override;

 private:
  // The sentences walked: the selection's range or the document.
  SentenceSource& Sentences() const;

  std::shared_ptr<TextDocument> document_;
  std::shared_ptr<DocumentRange> selection_;
  std::shared_ptr<DocumentRange> sentence_;
};

// The cells of a spreadsheet's selection or used area, row by row.
class TTransThreadExcel final : public TCustomTransThreadOffice {
 protected:
  void PrepareItems() override;
  void FetchItem() override;
  void StoreItem() override;

 private:
  std::shared_ptr<CellRange> range_;
  int rows_ = 0;
  int columns_ = 0;
  int row_ = 1;
  int column_ = 1;
};

// The shapes of a presentation's slides (or of the selected slides); a
// shape without text is an empty item and is not written.
class TTransThreadPowerPoint final : public TCustomTransThreadOffice {
 protected:
  void PrepareItems() override;
  void FetchItem() override;
  void StoreItem() override;

 private:
  // The current shape holds text to translate.
  bool ShapeHasText();

  std::shared_ptr<Presentation> presentation_;
  std::shared_ptr<SlideCollection> slides_;
  std::shared_ptr<Slide> slide_;
  std::shared_ptr<SlideShape> shape_;
  int slideIndex_ = 1;
  int shapeIndex_ = 0;
};

}  // namespace vrk
