// The rich edit of every program: a QTextEdit that the engine and the editor
// helpers reach as an EditControl, with the positions, selection, attributes
// and rich-text load and save of the programs' editors.
//
// Positions are 0-based and count one position per character of UTF-16 text
// and one per paragraph break (as QTextCursor counts). CR LF, a lone CR and LF
// all become paragraph breaks when text is loaded, inserted or pasted; the
// plain-text saves write CR LF. Rich text goes in and out through our own RTF
// codec (platform/rtf): the model's paragraphs are the document's blocks and
// its runs the fragments' character formats, a run's character set kept as a
// property of its format. UI thread only.
#pragma once

#include <QFontDatabase>
#include <QTextCharFormat>
#include <QTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/editor_services.h"
#include "platform/rtf/rich_text.h"

namespace vrk {

// The writing system of a font character set (238 Central European and the
// other Latin sets Latin, 204 Cyrillic, 161 Greek, ...; Any for the default
// and unknown sets).
QFontDatabase::WritingSystem WritingSystemOfCharset(int charset);

// The attributes of one paragraph: alignment, indents in twips (the first
// line's relative to the left indent) and whether it carries a bullet.
struct ParagraphAttributes {
  ParagraphAlignment Alignment = ParagraphAlignment::Left;
  int FirstIndent = 0;
  int LeftIndent = 0;
  int RightIndent = 0;
  bool Bullet = false;

  bool operator==(const ParagraphAttributes&) const = default;
};

// The rich edit. Its language (the tag) is the one whose code page converts
// the 8-bit text that reaches it as an EditControl.
class RichEdit : public QTextEdit, public EditControl {
  Q_OBJECT

 public:
  explicit RichEdit(QWidget* parent = nullptr);

  void SetLanguage(int language) { language_ = language; }

  // --- Text and positions -----------------------------------------------------

  // The whole text, a CR for each paragraph break (one character a position).
  std::u16string Text() const;
  // The paragraphs' texts, without their breaks.
  std::vector<std::u16string> Paragraphs() const;
  // The number of positions (characters and paragraph breaks).
  int TextLength() const;
  // count positions from start as text (paragraph breaks as CR), clipped to
  // the text.
  std::u16string TextRange(int start, int count) const;
  // Replaces the whole text by plain text in the current format.
  void SetText(std::u16string_view text);
  // The first position of the paragraph holding the position and the
  // position of its break (or of the end of the text).
  void ParagraphBounds(int position, int& start, int& end) const;
  // The number of paragraphs and the number of lines they are laid out in.
  int ParagraphCount() const;
  int VisualLineCount();

  // --- Selection ----------------------------------------------------------------

  int SelStart() const;
  int SelLength() const;
  // Puts the caret at the position (the selection becomes empty).
  void SetSelStart(int position);
  // Selects length positions from the selection's start.
  void SetSelLength(int length);
  void Select(int start, int length);
  // The selection's text, paragraph breaks as CR.
  std::u16string SelectedText() const;

  // Whether all characters of the range share their attributes (font,
  // character set, size, styles, colour); an empty range is consistent.
  bool RangeConsistent(int start, int length) const;
  bool SelectionConsistent() const;
  // The attributes at the start of the range (of the character before the
  // caret for an empty one).
  TFont RangeAttributes(int start, int length) const;

  // The attributes of the paragraph holding the selection's start; setting
  // them changes every paragraph the selection touches.
  ParagraphAttributes SelectionParagraph() const;
  void SetSelectionParagraph(const ParagraphAttributes& attributes);

  // --- Find ---------------------------------------------------------------------

  // The first occurrence of the text within start..start+length (length -1:
  // to the end), or -1.
  int Find(std::u16string_view text, int start, int length, bool wholeWord, bool matchCase) const;

  // --- Points ---------------------------------------------------------------------

  // The position of the character under a point of the viewport, or -1 when
  // the point lies past the end of its line or outside every line.
  int CharIndexAtPoint(int x, int y);

  // --- Modes and state --------------------------------------------------------------

  // In plain-text mode pasted text loses its formatting.
  void SetPlainTextMode(bool plain);
  bool PlainTextMode() const { return !acceptRichText(); }
  bool Modified() const;
  void SetModified(bool modified);

  // --- Rich text --------------------------------------------------------------------

  // The document as the rich-text model; an editor without text gives no
  // paragraphs.
  RichTextDocument Document() const;
  // Replaces the contents with the document.
  void SetDocument(const RichTextDocument& document);
  // RTF through the codec. Loading refuses data that is not RTF (false, the
  // contents unchanged); a damaged file loads what was read, with a warning.
  std::string SaveRtf() const;
  bool LoadRtf(std::string_view rtf, std::string* message = nullptr);
  // The text for a plain-text save: the paragraphs joined by CR LF, as
  // UTF-16 or as 8-bit text in the code page of a language.
  std::u16string PlainTextForSave() const;
  std::string PlainText8BitForSave(int language) const;

  // --- EditControl -----------------------------------------------------------------------

  void BeginUpdate() override;
  void EndUpdate() override;
  void AddLine(std::string_view line) override;
  void ReplaceSelection(std::string_view text) override;
  ControlKind Kind() const override { return ControlKind::UnicodeRichEdit; }
  int Tag() const override { return language_; }
  bool ReadOnly() const override { return isReadOnly(); }
  void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
  void ReplaceSelectionW(std::u16string_view text) override;
  void SendCharacter(unsigned char code) override;
  TFont Font() const override;
  void SetFont(const TFont& font) override;
  TFont DefaultAttributes() const override;
  void SetDefaultAttributes(const TFont& attributes) override;
  TFont SelectionAttributes() const override;
  void SetSelectionAttributes(const TFont& attributes) override;
  void SetSelectionOffset(int twips) override;
  std::uint32_t BackgroundColor() const override;
  ScreenRect ClientRectOnScreen() const override;

 signals:
  // The text changed at a position: removed positions went, added came.
  void ContentsChanged(int position, int removed, int added);

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  QTextCursor CursorOver(int start, int length) const;
  TFont AttributesOf(const QTextCharFormat& format) const;
  QTextCharFormat FormatOf(const TFont& font) const;

  int language_ = 0;
  int updateDepth_ = 0;
  TFont font_;
  TFont defaultAttributes_;
};

// A run's format as Qt's character format and back (the character set is a
// property of the format).
QTextCharFormat QtCharFormat(const RichCharFormat& format);
RichCharFormat RichFormatOf(const QTextCharFormat& format, const QFont& defaultFont);

}  // namespace vrk
