// The rich edit as the document files see it (shared-ui/model/document_files.h):
// loading and saving a file moves the editor's contents through the rich-text
// model or as plain text. UI thread only.
#pragma once

#include "shared-ui/model/document_files.h"
#include "shared-ui/rich_edit.h"

namespace vrk {

class RichEditDocument final : public DocumentEditor {
 public:
  explicit RichEditDocument(RichEdit& edit) : edit_(edit) {}

  void SetPlainTextMode(bool plain) override { edit_.SetPlainTextMode(plain); }
  void SetRichText(const RichTextDocument& document) override { edit_.SetDocument(document); }
  // The text comes in the editor's current format.
  void SetPlainText(std::u16string_view text) override { edit_.SetText(text); }
  RichTextDocument RichText() const override { return edit_.Document(); }
  std::u16string PlainText() const override { return edit_.PlainTextForSave(); }

 private:
  RichEdit& edit_;
};

}  // namespace vrk
