// The entry pane of the dictionary viewer as the viewer's model writes into
// it: an edit control of the engine (editor_services.h), which the element
// writer fills, and what the model does with the pane besides: empty it, put
// the caret at either end and tell its length, so the model can record
// character ranges (hidden runs) and place the caret after a look-up. The
// window's pane is its rich edit; tests and the driver use TextPane, which
// keeps the text as UTF-16 the way a Unicode rich edit does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/editor_services.h"

namespace vrk {

// The viewer's entry pane.
class ViewerPane {
 public:
  virtual ~ViewerPane() = default;
  // The control the entry's elements are written into.
  virtual EditControl& Control() = 0;
  // Removes every character; the caret stands at the start.
  virtual void Clear() = 0;
  // Puts the caret at the start or the end of the text (nothing selected).
  virtual void CaretToStart() = 0;
  virtual void CaretToEnd() = 0;
  // The number of characters (UTF-16 units, one per line break).
  virtual int Length() const = 0;
  // The colour behind the text.
  virtual void SetBackgroundColor(std::uint32_t /*colour*/) {}
};

// A pane that collects its text. Text is written at the caret; 8-bit text is
// read in the code page of the current character set (Central European,
// Cyrillic, Turkish, else Western), as a rich edit reads it.
class TextPane final : public ViewerPane, public EditControl {
 public:
  EditControl& Control() override { return *this; }
  void AddLine(std::string_view line) override;
  void ReplaceSelection(std::string_view text) override;
  void ReplaceSelectionW(std::u16string_view text) override;
  ControlKind Kind() const override { return ControlKind::UnicodeRichEdit; }
  bool ReadOnly() const override { return readOnly_; }
  void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
  TFont DefaultAttributes() const override { return defaults_; }
  void SetDefaultAttributes(const TFont& attributes) override { defaults_ = attributes; }
  TFont SelectionAttributes() const override { return attributes_; }
  void SetSelectionAttributes(const TFont& attributes) override { attributes_ = attributes; }
  std::uint32_t BackgroundColor() const override { return background_; }
  void BeginUpdate() override { ++updateDepth_; }
  void EndUpdate() override { --updateDepth_; }

  void Clear() override;
  void CaretToStart() override { caret_ = 0; }
  void CaretToEnd() override { caret_ = text_.size(); }
  int Length() const override { return static_cast<int>(text_.size()); }
  void SetBackgroundColor(std::uint32_t colour) override { background_ = colour; }

  // The whole text, lines ended by '\n'.
  const std::u16string& Text() const { return text_; }
  // The text as UTF-8 lines; a last line without its break counts as a line.
  std::vector<std::string> Lines() const;
  int Caret() const { return static_cast<int>(caret_); }
  // How deep the update brackets are open (0 when balanced).
  int UpdateDepth() const { return updateDepth_; }

 private:
  void Insert(std::u16string_view text);

  std::u16string text_;
  std::size_t caret_ = 0;
  bool readOnly_ = false;
  TFont defaults_;
  TFont attributes_;
  std::uint32_t background_ = kColorWhite;
  int updateDepth_ = 0;
};

}  // namespace vrk
