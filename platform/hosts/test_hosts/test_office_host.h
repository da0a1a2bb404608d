// In-memory office documents for tests: a text document that splits its
// sentences afresh after every write, a spreadsheet, a presentation, the
// host that finds them by URL, and a word processor for the export.
//
// Tests set the content up through the Test* classes' own members, hand the
// objects to the code under test through the interfaces of office_host.h,
// and read the outcome back. Every interface call enters the host's
// TestHostScript (its log and planned failures; see test_host_script.h).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/hosts/office_host.h"
#include "platform/hosts/test_hosts/test_host_script.h"

namespace vrk {

// A text document of paragraphs ended by "\r" (the last one too). Sentences
// end after ".", "!" or "?" and the blanks that follow, when more text of the
// paragraph follows; a paragraph's last sentence holds its mark. Ranges
// handed out follow the writes as a word processor's ranges do: a range that
// holds a replaced range holds its new text.
class TestTextDocument : public TextDocument, public std::enable_shared_from_this<TestTextDocument> {
 public:
  // The document with that text ("\r" between paragraphs; a final "\r" is
  // added when missing). Its language is 0 throughout.
  static std::shared_ptr<TestTextDocument> Create(std::u16string text, std::shared_ptr<TestHostScript> script);

  const std::u16string& Content() const { return text_; }
  // The Word language id of the character at a position (from 0).
  int LanguageAt(std::size_t position) const;
  // Selects characters [start, end) (positions from 0).
  void Select(std::size_t start, std::size_t end);
  // How many times ScreenRefresh was called.
  int RefreshCount() const { return refreshes_; }
  TestHostScript& Script() { return *script_; }

  int SentenceCount() override;
  std::shared_ptr<DocumentRange> Sentence(int index) override;
  std::shared_ptr<DocumentRange> SelectionRange() override;
  void ScreenRefresh() override;

 private:
  friend class TestDocumentRange;
  struct Span {
    std::size_t start = 0;
    std::size_t end = 0;
  };
  TestTextDocument(std::u16string text, std::shared_ptr<TestHostScript> script);
  // The sentences of the whole text, in order.
  std::vector<Span> Sentences() const;
  // The sentences that a span touches.
  std::vector<Span> SentencesOf(Span span) const;
  std::shared_ptr<DocumentRange> MakeRange(Span span);
  // Replaces a span's text, moving every live range along; the written
  // range then holds the new text.
  void Replace(const std::shared_ptr<Span>& written, const std::u16string& text);

  std::u16string text_;
  std::vector<int> languages_;
  std::shared_ptr<TestHostScript> script_;
  std::vector<std::weak_ptr<Span>> liveRanges_;
  Span selection_;
  int refreshes_ = 0;
};

// A sheet of cells that hold texts or formulas with a shown value.
class TestSpreadsheet : public Spreadsheet, public std::enable_shared_from_this<TestSpreadsheet> {
 public:
  static std::shared_ptr<TestSpreadsheet> Create(std::shared_ptr<TestHostScript> script);

  // Puts a text into the cell (row and column from 1); an empty text empties it.
  void SetCellText(int row, int column, std::u16string text);
  // Puts a formula with the value it shows into the cell.
  void SetFormula(int row, int column, std::u16string formula, std::u16string shown);
  // What the cell shows, and whether it holds a formula.
  std::u16string CellText(int row, int column) const;
  bool HasFormula(int row, int column) const;
  // Selects a rectangle of cells; a selection of 0 rows is not cells (a chart).
  void Select(int row, int column, int rows, int columns);
  TestHostScript& Script() { return *script_; }

  std::shared_ptr<CellRange> SelectionRange() override;
  std::shared_ptr<CellRange> UsedRange() override;

 private:
  friend class TestCellRange;
  struct Cell {
    std::u16string shown;
    std::u16string formula;
  };
  explicit TestSpreadsheet(std::shared_ptr<TestHostScript> script) : script_(std::move(script)) {}

  std::map<std::pair<int, int>, Cell> cells_;
  int selectionRow_ = 1, selectionColumn_ = 1, selectionRows_ = 1, selectionColumns_ = 1;
  std::shared_ptr<TestHostScript> script_;
};

// One shape of a test slide.
struct TestShape {
  bool textFrame = true;
  std::u16string text;
};

// Slides of shapes; the selection is a list of slides, the current slide
// when it is empty.
class TestPresentation : public Presentation, public std::enable_shared_from_this<TestPresentation> {
 public:
  static std::shared_ptr<TestPresentation> Create(std::shared_ptr<TestHostScript> script);

  // Adds a slide at the end; returns its number (from 1).
  int AddSlide(std::vector<TestShape> shapes);
  // Selects slides by number; an empty list selects none.
  void SelectSlides(std::vector<int> slides) { selected_ = std::move(slides); }
  void SetCurrentSlide(int slide) { current_ = slide; }
  const TestShape& ShapeAt(int slide, int shape) const;
  TestHostScript& Script() { return *script_; }

  std::shared_ptr<SlideCollection> Slides() override;
  std::shared_ptr<SlideCollection> SelectedSlides() override;

 private:
  friend class TestSlideCollection;
  friend class TestSlide;
  friend class TestSlideShape;
  explicit TestPresentation(std::shared_ptr<TestHostScript> script) : script_(std::move(script)) {}

  std::vector<std::vector<TestShape>> slides_;
  std::vector<int> selected_;
  int current_ = 1;
  std::shared_ptr<TestHostScript> script_;
};

// An office with documents open by URL.
class TestOfficeHost : public OfficeHost {
 public:
  explicit TestOfficeHost(std::shared_ptr<TestHostScript> script) : script_(std::move(script)) {}

  // Opens a document under a URL; the last one opened is the current one.
  void Open(std::string url, std::shared_ptr<HostObject> document);
  TestHostScript& Script() { return *script_; }

  std::shared_ptr<HostObject> Document(std::string_view url) override;

 private:
  std::map<std::string, std::shared_ptr<HostObject>, std::less<>> documents_;
  std::string current_;
  std::shared_ptr<TestHostScript> script_;
};

// A word processor for the export: each FileNew opens a document, and
// Close plays the user closing the program, after which the export objects
// made before fail with kClosed and the factory starts a new instance.
class TestWordProcessor : public std::enable_shared_from_this<TestWordProcessor> {
 public:
  static std::shared_ptr<TestWordProcessor> Create(std::shared_ptr<TestHostScript> script);

  // Makes export objects ("WordBasic.Create" in the script).
  WordBasicFactory Factory();
  // Closes the running instance.
  void Close() { ++instance_; }
  // How many instances were started, and the documents made, in order,
  // with the instance each belongs to.
  int Instances() const { return started_; }
  struct Document {
    int instance = 0;
    std::u16string text;
  };
  const std::vector<Document>& Documents() const { return documents_; }
  TestHostScript& Script() { return *script_; }

 private:
  friend class TestWordBasic;
  explicit TestWordProcessor(std::shared_ptr<TestHostScript> script) : script_(std::move(script)) {}

  int instance_ = 0;
  int started_ = 0;
  int startedInstance_ = -1;
  std::vector<Document> documents_;
  std::shared_ptr<TestHostScript> script_;
};

}  // namespace vrk
