// The office suite as the automation server and the translator see it: a
// text document walked sentence by sentence, a spreadsheet walked cell by
// cell, a presentation walked shape by shape, and the export of a text into
// a new text document.
//
// Documents are reached through an OfficeHost by their URL. The real host is
// LibreOffice (libreoffice_host.h); tests use test_hosts/test_office_host.h.
// Every call may throw HostError (see host_objects.h); texts are UTF-16;
// every index counts from 1, as the office's collections do.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/hosts/host_objects.h"

namespace vrk {

class DocumentRange;

// Something that has sentences: a text document or a range of one.
class SentenceSource {
 public:
  virtual ~SentenceSource() = default;
  // How many sentences it has now (read afresh on every call: a write may
  // split or merge sentences).
  virtual int SentenceCount() = 0;
  // Sentence 1 .. SentenceCount() as a range of its own; out of range:
  // kCallFailed.
  virtual std::shared_ptr<DocumentRange> Sentence(int index) = 0;
};

// A range of a text document's text. A sentence runs up to the next
// sentence, with the blanks after it; the last sentence of a paragraph ends
// with the paragraph mark "\r".
class DocumentRange : public SentenceSource, public virtual HostObject {
 public:
  // The text of the range (its formatted text).
  virtual std::u16string Text() = 0;
  // Replaces the text of the range, keeping the formatting of its first
  // character; the range then holds the new text. A range that holds a
  // paragraph mark replaces the mark too.
  virtual void SetText(const std::u16string& text) = 0;
  // Moves the end back by one character (an empty range stays empty).
  virtual void MoveEndBack() = 0;
  // Sets the language of the range's text by its Word language id
  // (WordLanguageId); kCallFailed for an id the host does not know.
  virtual void SetLanguageId(int wordLanguageId) = 0;
};

// A text document: its sentences, its selection, its window.
class TextDocument : public SentenceSource, public virtual HostObject {
 public:
  // The range of the user's selection in the document's window (its
  // sentences are those the selection touches); kCallFailed when the
  // selection is not text.
  virtual std::shared_ptr<DocumentRange> SelectionRange() = 0;
  // Brings the document's window up to date after writes.
  virtual void ScreenRefresh() = 0;
};

// A rectangle of cells.
class CellRange : public virtual HostObject {
 public:
  virtual int RowCount() = 0;
  virtual int ColumnCount() = 0;
  // The shown text of a cell (a formula gives its result), row and column
  // from 1 within the range; outside it: kCallFailed.
  virtual std::u16string Cell(int row, int column) = 0;
  // Writes a text into a cell (a formula is replaced by it; an empty text
  // empties the cell).
  virtual void SetCell(int row, int column, const std::u16string& text) = 0;
};

// A spreadsheet document.
class Spreadsheet : public virtual HostObject {
 public:
  // The selected cells of the active sheet (for a selection of several
  // rectangles, the first); kCallFailed when the selection is not cells.
  virtual std::shared_ptr<CellRange> SelectionRange() = 0;
  // The used cells of the active sheet, from the first to the last used one.
  virtual std::shared_ptr<CellRange> UsedRange() = 0;
};

class Slide;
class SlideShape;

// Some slides of a presentation.
class SlideCollection : public virtual HostObject {
 public:
  virtual int Count() = 0;
  // Slide 1 .. Count(); out of range: kCallFailed.
  virtual std::shared_ptr<Slide> Item(int index) = 0;
};

// One slide.
class Slide : public virtual HostObject {
 public:
  virtual int ShapeCount() = 0;
  // Shape 1 .. ShapeCount(); out of range: kCallFailed.
  virtual std::shared_ptr<SlideShape> Shape(int index) = 0;
};

// One shape of a slide.
class SlideShape : public virtual HostObject {
 public:
  // Whether the shape can hold text (a picture cannot).
  virtual bool HasTextFrame() = 0;
  // Whether its text frame holds text (false without a text frame).
  virtual bool HasText() = 0;
  // The whole text of the frame; writing replaces it as a whole, character
  // formatting inside is not kept. Without a text frame: kCallFailed.
  virtual std::u16string Text() = 0;
  virtual void SetText(const std::u16string& text) = 0;
};

// A presentation document.
class Presentation : public virtual HostObject {
 public:
  // Every slide of the presentation, in order.
  virtual std::shared_ptr<SlideCollection> Slides() = 0;
  // The slides of the user's selection (the current slide when no slides are
  // selected).
  virtual std::shared_ptr<SlideCollection> SelectedSlides() = 0;
};

// An office suite with documents open in it.
class OfficeHost {
 public:
  virtual ~OfficeHost() = default;
  // The open document with that URL, or the current document for an empty
  // URL: a TextDocument, a Spreadsheet or a Presentation (QueryHost tells),
  // or another object for any other kind of document. No such document:
  // kCallFailed. A host never opens a file for this.
  virtual std::shared_ptr<HostObject> Document(std::string_view url) = 0;
};

// The export of text into a new document of the office's word processor
// (the calls of Word's "Word.Basic" object).
class WordBasic {
 public:
  virtual ~WordBasic() = default;
  // Makes sure the word processor runs and shows it; kClosed when it was
  // closed since this object was made (a new object reaches a new one).
  virtual void AppShow() = 0;
  // Opens a new, empty text document; the later inserts go there.
  virtual void FileNew() = 0;
  // Inserts the text at the insertion point of the new document; without a
  // FileNew first: kCallFailed.
  virtual void Insert(const std::u16string& text) = 0;
};

// Makes a new export object (throws HostError when there is no word
// processor to reach).
using WordBasicFactory = std::function<std::shared_ptr<WordBasic>()>;

// The Word language id of a language number (Polish 1045, English 2057,
// French 1036, German 1031, Italian 1040, Spanish 1034, Russian 1049, any
// other 0).
int WordLanguageId(int language);

// A text locale: ISO language and country codes.
struct TextLocale {
  std::string language;
  std::string country;
};

// The locale a host gives text of a Word language id: the seven above and
// the other common ones; 0 is "no language" ("zxx"). Nothing for an unknown
// id.
std::optional<TextLocale> WordLanguageLocale(int wordLanguageId);

}  // namespace vrk
