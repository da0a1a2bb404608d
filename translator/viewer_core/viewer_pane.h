// The entry pane of the dictionary viewer as the viewer's model writes into
// it: an edit control of the engine (editor_services.h), which the element
// writer fills, and what the model does with the pane besides: empty it, put
// the caret at either end and tell its length, so the model can record
// character ranges (hidden runs) and place the caret after a look-up. The
// window's pane is its rich edit; tests and the driver use TextPane, which
// keeps the text as UTF-16 the way a Unicode rich edit does.
//
// The renderer writes an entry as a stream of elements (EntryElement), line
// breaks and paragraph indents through the pane; by default an element goes
// through the engine's WriteDictionaryElement, which gives each kind its
// face, size, style and colour. A pane may watch the stream (the tests'
// golden streams do).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/editor_services.h"

namespace vrk {

// One element of an entry: engine text of a language in one of the element
// kinds of WriteDictionaryElement (0..15), in small print or not, with a line
// break before or after it. An element whose characters have no 8-bit form
// (the IPA of a pronunciation, a combining stress accent) carries them in
// `Wide`, which is shown in place of `Text` with the kind's look.
struct EntryElement {
  std::string Text;
  int Kind = 5;
  int Language = 0;
  bool LineBefore = false;
  bool LineAfter = false;
  bool Small = false;
  std::u16string Wide;

  bool operator==(const EntryElement&) const = default;
};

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
  // Where the next character goes (the caret); the renderer's ranges count
  // from here.
  virtual int CaretPosition() const { return Length(); }

  // The renderer's stream. Appends an element at the caret.
  virtual void WriteElement(const EntryElement& element);
  // Ends the current line.
  virtual void LineBreak() { Control().AddLine(""); }
  // The indents of the current paragraph and of those that follow it, in
  // points: the first line's from the margin, the other lines' from the
  // first line's (the phrase list hangs its lines this way).
  virtual void SetParagraphIndents(int /*firstIndent*/, int /*leftIndent*/) {}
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
  int CaretPosition() const override { return Caret(); }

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
