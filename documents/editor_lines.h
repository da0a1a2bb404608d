// The paragraphs of a rich edit as the lines a string-list thread translates
// in place (engine/sentence/item_translation_threads.h). A line's new text
// takes the character format of the line's first character; the paragraph
// keeps its own format. GUI thread only: the thread reaches it through its
// synchronised item steps.
#pragma once

#include "engine/sentence/item_translation_threads.h"

namespace vrk {

class RichEdit;

class EditorLines final : public WideLineList {
 public:
  explicit EditorLines(RichEdit& edit) : edit_(edit) {}
  int Count() const override;
  // Empty for an index outside the paragraphs.
  std::u16string Line(int index) const override;
  // Nothing happens for an index outside the paragraphs.
  void SetLine(int index, std::u16string_view text) override;

 private:
  RichEdit& edit_;
};

}  // namespace vrk
