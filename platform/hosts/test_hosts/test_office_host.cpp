/*
 * Plays office applications in memory: a text document, a spreadsheet, a presentation and a word
 * processor, plus a host that finds open documents by URL. These objects hold the data; the
 * ranges, slides and shapes they hand out share ownership of them and work on that data. Text
 * ranges also register their spans with the document, so that a write through one range moves the
 * others. Text positions are offsets from 0 with the end excluded, while sentences, cells, slides
 * and shapes are numbered from 1. Interface calls enter the script before they touch the data.
 */
#include "platform/hosts/test_hosts/test_office_host.h"

#include <algorithm>

namespace vrk {

namespace {

// Callers check the number first and may index right after, since this does not return.
[[noreturn]] void OutOfRange(std::string_view what, int index) {
  throw HostError(HostErrorKind::kCallFailed, std::string(what) + " " + std::to_string(index) + " does not exist");
}

bool IsSentenceEnd(char16_t c) { return c == u'.' || c == u'!' || c == u'?'; }
// The paragraph mark is left out on purpose: Sentences relies on a run of blanks stopping at it.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

// --- Text document -------------------------------------------------------------

// A range of a test text document; its span is moved along by the document's
// writes.
class TestDocumentRange : public DocumentRange {
 public:
  TestDocumentRange(std::shared_ptr<TestTextDocument> document, std::shared_ptr<TestTextDocument::Span> span)
      : document_(std::move(document)), span_(std::move(span)) {}

  int SentenceCount() override {
    document_->script_->Enter("DocumentRange.SentenceCount");
    // Split anew on each call, so the count follows writes made through other ranges.
    return static_cast<int>(document_->SentencesOf(*span_).size());
  }

  std::shared_ptr<DocumentRange> Sentence(int index) override {
    document_->script_->Enter("DocumentRange.Sentence");
    auto sentences = document_->SentencesOf(*span_);
    if (index < 1 || index > static_cast<int>(sentences.size())) OutOfRange("sentence", index);
    // The new range covers the whole sentence, even where this range touches only part of it, and
    // has a span of its own.
    return document_->MakeRange(sentences[static_cast<std::size_t>(index - 1)]);
  }

  std::u16string Text() override {
    document_->script_->Enter("DocumentRange.Text");
    return document_->text_.substr(span_->start, span_->end - span_->start);
  }

  void SetText(const std::u16string& text) override {
    document_->script_->Enter("DocumentRange.SetText");
    // Passes the shared span itself, which Replace sets to the new text; Text then returns what
    // was written.
    document_->Replace(span_, text);
  }

  void MoveEndBack() override {
    document_->script_->Enter("DocumentRange.MoveEndBack");
    // Shortens only this range, for example to leave out a paragraph mark: over "Hello\r" the span
    // 0 to 6 becomes 0 to 5. An empty range stays as it is.
    if (span_->end > span_->start) --span_->end;
  }

  void SetLanguageId(int wordLanguageId) override {
    document_->script_->Enter("DocumentRange.SetLanguageId");
    // Checked before the fill, so an unknown id changes no character's language.
    if (!WordLanguageLocale(wordLanguageId))
      throw HostError(HostErrorKind::kCallFailed, "unknown language id " + std::to_string(wordLanguageId));
    // Languages are kept per character, with the same offsets as the text; an empty range changes
    // nothing.
    std::fill(document_->languages_.begin() + static_cast<std::ptrdiff_t>(span_->start),
              document_->languages_.begin() + static_cast<std::ptrdiff_t>(span_->end), wordLanguageId);
  }

 private:
  std::shared_ptr<TestTextDocument> document_;
  // Shared with whoever writes: the document keeps only a weak pointer to it, so the span expires
  // together with the range.
  std::shared_ptr<TestTextDocument::Span> span_;
};

TestTextDocument::TestTextDocument(std::u16string text, std::shared_ptr<TestHostScript> script)
    : text_(std::move(text)), script_(std::move(script)) {
  // The text must end with a paragraph mark, so an empty document becomes a single mark and still
  // has one sentence.
  if (text_.empty() || text_.back() != u'\r') text_ += u'\r';
  // One entry per character, 0 until a language is set. This must come after the mark is added, or
  // the two lengths would differ.
  languages_.assign(text_.size(), 0);
}

std::shared_ptr<TestTextDocument> TestTextDocument::Create(std::u16string text,
                                                           std::shared_ptr<TestHostScript> script) {
  return std::shared_ptr<TestTextDocument>(new TestTextDocument(std::move(text), std::move(script)));
}

int TestTextDocument::LanguageAt(std::size_t position) const {
  // A position past the end gives 0, the same as a character without a language.
  return position < languages_.size() ? languages_[position] : 0;
}

void TestTextDocument::Select(std::size_t start, std::size_t end) {
  // The end is clamped to the text first and the start then to the end, so the span is never
  // reversed: Select(5, 3) gives an empty selection at 3.
  end = std::min(end, text_.size());
  selection_ = {std::min(start, end), end};
}

// Splits the text into adjoining spans, each with its trailing blanks or paragraph mark. "Hi.
// Go!\r" gives 0 to 4 for "Hi. " and 4 to 8 for "Go!\r".
std::vector<TestTextDocument::Span> TestTextDocument::Sentences() const {
  std::vector<Span> sentences;
  const std::size_t n = text_.size();
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < n) {
    // A paragraph mark closes the sentence whatever precedes it, so an empty paragraph counts as a
    // sentence of one character.
    if (text_[i] == u'\r') {
      sentences.push_back({start, i + 1});
      start = ++i;
    } else if (IsSentenceEnd(text_[i])) {
      // Takes a run such as "?!" or "..." as one ending, then the blanks behind it.
      std::size_t j = i;
      while (j < n && IsSentenceEnd(text_[j])) ++j;
      std::size_t k = j;
      while (k < n && IsBlank(text_[k])) ++k;
      // Splits only when blanks follow and more text comes after them. "3.5" therefore stays
      // whole, and in "End. \r" the paragraph mark closes the sentence, which avoids a second one
      // made of the mark alone.
      if (k > j && k < n && text_[k] != u'\r') {
        sentences.push_back({start, k});
        start = k;
      }
      i = k;
    } else {
      ++i;
    }
  }
  if (start < n) sentences.push_back({start, n});
  return sentences;
}

std::vector<TestTextDocument::Span> TestTextDocument::SentencesOf(Span span) const {
  std::vector<Span> touched;
  for (const Span& sentence : Sentences()) {
    // An empty span is a caret and belongs to the sentence it stands in: with sentences 0 to 4 and
    // 4 to 8, a caret at 4 touches the second only. A span with content needs a real overlap, so 3
    // to 5 touches both and 0 to 4 just the first.
    const bool touches = span.start == span.end
                             ? sentence.start <= span.start && span.start < sentence.end
                             : sentence.start < span.end && sentence.end > span.start;
    if (touches) touched.push_back(sentence);
  }
  return touched;
}

std::shared_ptr<DocumentRange> TestTextDocument::MakeRange(Span span) {
  auto live = std::make_shared<Span>(span);
  // Dropping the spans of destroyed ranges here keeps the list from growing with each range ever
  // made.
  std::erase_if(liveRanges_, [](const std::weak_ptr<Span>& range) { return range.expired(); });
  liveRanges_.push_back(live);
  return std::make_shared<TestDocumentRange>(shared_from_this(), live);
}

// Replaces the text under `written` and shifts the other spans. Writing the 7 characters "Hello. "
// over 0 to 4 of "Hi. Go!\r" adds 3, so a range at 4 to 8 moves to 7 to 11 and still reads
// "Go!\r".
void TestTextDocument::Replace(const std::shared_ptr<Span>& written, const std::u16string& text) {
  const std::size_t start = written->start;
  const std::size_t end = written->end;
  const std::size_t length = text.size();
  // The new text takes the language of the first character it replaces, so it must be read before
  // the erase below.
  const int language = start < languages_.size() ? languages_[start] : 0;
  text_.replace(start, end - start, text);
  // Mirrors the text replacement, so that languages_ keeps one entry per character.
  languages_.erase(languages_.begin() + static_cast<std::ptrdiff_t>(start),
                   languages_.begin() + static_cast<std::ptrdiff_t>(end));
  languages_.insert(languages_.begin() + static_cast<std::ptrdiff_t>(start), length, language);

  // A position after the replaced text moves by the change in length, one
  // inside it goes to the new text's start (a range start) or end (a range end).
  auto moveStart = [&](std::size_t position) {
    if (position <= start) return position;
    // Adds before subtracting, so the unsigned value does not drop below zero when the text gets
    // shorter.
    return position >= end ? position + length - (end - start) : start;
  };
  // Tests the upper bound first, unlike moveStart, which matters when nothing is replaced and text
  // is only inserted. Inserting 3 characters at 5 turns a range 2 to 5 into 2 to 8, and one from 5
  // to 9 into 5 to 12.
  auto moveEnd = [&](std::size_t position) {
    if (position >= end) return position + length - (end - start);
    return position <= start ? position : start + length;
  };
  auto move = [&](Span& span) {
    span.start = moveStart(span.start);
    span.end = std::max(span.start, moveEnd(span.end));
  };
  // Skips the written span, which is set directly below; expired ones lock to null and are passed
  // over.
  for (const auto& weak : liveRanges_)
    if (auto range = weak.lock(); range && range != written) move(*range);
  // The selection is a plain member and not in liveRanges_, so it has to be moved separately.
  move(selection_);
  *written = {start, start + length};

  // The document's last paragraph mark cannot be removed.
  if (text_.empty() || text_.back() != u'\r') {
    // Put back after the spans are set, so it lies outside the written range. Replacing "Go!\r" at
    // 4 to 8 with "Stop!" leaves that range at 4 to 9 in a text of 10 characters.
    text_ += u'\r';
    languages_.push_back(language);
  }
}

int TestTextDocument::SentenceCount() {
  script_->Enter("TextDocument.SentenceCount");
  return static_cast<int>(Sentences().size());
}

std::shared_ptr<DocumentRange> TestTextDocument::Sentence(int index) {
  script_->Enter("TextDocument.Sentence");
  // The number is resolved once, here; afterwards the range follows its text, even if writes
  // change the numbering.
  auto sentences = Sentences();
  if (index < 1 || index > static_cast<int>(sentences.size())) OutOfRange("sentence", index);
  return MakeRange(sentences[static_cast<std::size_t>(index - 1)]);
}

std::shared_ptr<DocumentRange> TestTextDocument::SelectionRange() {
  script_->Enter("TextDocument.SelectionRange");
  // Hands out a copy of the span. SetText on it still moves the selection through Replace, but
  // MoveEndBack leaves the selection alone.
  return MakeRange(selection_);
}

void TestTextDocument::ScreenRefresh() {
  script_->Enter("TextDocument.ScreenRefresh");
  ++refreshes_;
}

// --- Spreadsheet ---------------------------------------------------------------

// A rectangle of a test sheet.
class TestCellRange : public CellRange {
 public:
  TestCellRange(std::shared_ptr<TestSpreadsheet> sheet, int row, int column, int rows, int columns)
      : sheet_(std::move(sheet)), row_(row), column_(column), rows_(rows), columns_(columns) {}

  int RowCount() override {
    sheet_->script_->Enter("CellRange.RowCount");
    return rows_;
  }
  int ColumnCount() override {
    sheet_->script_->Enter("CellRange.ColumnCount");
    return columns_;
  }
  std::u16string Cell(int row, int column) override {
    sheet_->script_->Enter("CellRange.Cell");
    Check(row, column);
    // Converts from numbers within the range to numbers on the sheet: in a range that starts at
    // row 3, column 2, Cell(2, 1) reads row 4, column 2.
    return sheet_->CellText(row_ + row - 1, column_ + column - 1);
  }
  void SetCell(int row, int column, const std::u16string& text) override {
    sheet_->script_->Enter("CellRange.SetCell");
    Check(row, column);
    // Goes through SetCellText, so writing to a formula cell drops its formula and an empty text
    // removes the cell.
    sheet_->SetCellText(row_ + row - 1, column_ + column - 1, text);
  }

 private:
  void Check(int row, int column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
      throw HostError(HostErrorKind::kCallFailed,
                      "cell " + std::to_string(row) + "," + std::to_string(column) + " is outside the range");
  }

  std::shared_ptr<TestSpreadsheet> sheet_;
  int row_, column_, rows_, columns_;
};

std::shared_ptr<TestSpreadsheet> TestSpreadsheet::Create(std::shared_ptr<TestHostScript> script) {
  return std::shared_ptr<TestSpreadsheet>(new TestSpreadsheet(std::move(script)));
}

void TestSpreadsheet::SetCellText(int row, int column, std::u16string text) {
  // Empty text erases the entry instead of storing it, because UsedRange counts whatever is in
  // cells_.
  if (text.empty()) {
    cells_.erase({row, column});
  } else {
    cells_[{row, column}] = Cell{std::move(text), {}};
  }
}

void TestSpreadsheet::SetFormula(int row, int column, std::u16string formula, std::u16string shown) {
  // Keeps the formula beside the text it shows. The entry stays even when the shown text is empty,
  // so the cell still counts as used.
  cells_[{row, column}] = Cell{std::move(shown), std::move(formula)};
}

std::u16string TestSpreadsheet::CellText(int row, int column) const {
  auto it = cells_.find({row, column});
  return it == cells_.end() ? std::u16string() : it->second.shown;
}

bool TestSpreadsheet::HasFormula(int row, int column) const {
  auto it = cells_.find({row, column});
  return it != cells_.end() && !it->second.formula.empty();
}

void TestSpreadsheet::Select(int row, int column, int rows, int columns) {
  selectionRow_ = row;
  selectionColumn_ = column;
  selectionRows_ = rows;
  selectionColumns_ = columns;
}

std::shared_ptr<CellRange> TestSpreadsheet::SelectionRange() {
  script_->Enter("Spreadsheet.SelectionRange");
  // A test selects a size below 1 to stand for a selection that is not cells.
  if (selectionRows_ < 1 || selectionColumns_ < 1)
    throw HostError(HostErrorKind::kCallFailed, "the selection is not cells");
  // The rectangle is copied into the range, so a later Select does not move it.
  return std::make_shared<TestCellRange>(shared_from_this(), selectionRow_, selectionColumn_, selectionRows_,
                                         selectionColumns_);
}

// Finds the smallest rectangle around the stored cells. Cells at 2,3 and 5,1 give rows 2 to 5 and
// columns 1 to 3, so a range of 4 rows and 3 columns.
std::shared_ptr<CellRange> TestSpreadsheet::UsedRange() {
  script_->Enter("Spreadsheet.UsedRange");
  // An empty sheet still gives one cell at 1,1, so callers do not get null or a range without
  // cells.
  if (cells_.empty()) return std::make_shared<TestCellRange>(shared_from_this(), 1, 1, 1, 1);
  int top = cells_.begin()->first.first, bottom = top;
  int left = cells_.begin()->first.second, right = left;
  for (const auto& [position, cell] : cells_) {
    top = std::min(top, position.first);
    bottom = std::max(bottom, position.first);
    left = std::min(left, position.second);
    right = std::max(right, position.second);
  }
  return std::make_shared<TestCellRange>(shared_from_this(), top, left, bottom - top + 1, right - left + 1);
}

// --- Presentation --------------------------------------------------------------

class TestSlideShape : public SlideShape {
 public:
  TestSlideShape(std::shared_ptr<TestPresentation> presentation, int slide, int shape)
      : presentation_(std::move(presentation)), slide_(slide), shape_(shape) {}

  bool HasTextFrame() override {
    presentation_->script_->Enter("SlideShape.HasTextFrame");
    return Shape().textFrame;
  }
  bool HasText() override {
    presentation_->script_->Enter("SlideShape.HasText");
    // Just false for a shape without a text frame, where Text and SetText throw through FrameOf.
    return Shape().textFrame && !Shape().text.empty();
  }
  std::u16string Text() override {
    presentation_->script_->Enter("SlideShape.Text");
    return FrameOf().text;
  }
  void SetText(const std::u16string& text) override {
    presentation_->script_->Enter("SlideShape.SetText");
    FrameOf().text = text;
  }

 private:
  TestShape& Shape() {
    return presentation_->slides_.at(static_cast<std::size_t>(slide_ - 1)).at(static_cast<std::size_t>(shape_ - 1));
  }
  TestShape& FrameOf() {
    TestShape& shape = Shape();
    if (!shape.textFrame) throw HostError(HostErrorKind::kCallFailed, "the shape has no text frame");
    return shape;
  }

  std::shared_ptr<TestPresentation> presentation_;
  // Numbers from 1, looked up again on each call rather than held as a reference, so the shape
  // object does not depend on where slides_ keeps its data when AddSlide grows it.
  int slide_, shape_;
};

class TestSlide : public Slide {
 public:
  TestSlide(std::shared_ptr<TestPresentation> presentation, int slide)
      : presentation_(std::move(presentation)), slide_(slide) {}

  int ShapeCount() override {
    presentation_->script_->Enter("Slide.ShapeCount");
    return static_cast<int>(Shapes().size());
  }
  std::shared_ptr<SlideShape> Shape(int index) override {
    presentation_->script_->Enter("Slide.Shape");
    if (index < 1 || index > static_cast<int>(Shapes().size())) OutOfRange("shape", index);
    return std::make_shared<TestSlideShape>(presentation_, slide_, index);
  }

 private:
  const std::vector<TestShape>& Shapes() const {
    return presentation_->slides_.at(static_cast<std::size_t>(slide_ - 1));
  }

  std::shared_ptr<TestPresentation> presentation_;
  int slide_;
};

// Every slide (an empty list of numbers), or the listed ones.
class TestSlideCollection : public SlideCollection {
 public:
  TestSlideCollection(std::shared_ptr<TestPresentation> presentation, std::vector<int> slides, bool all)
      : presentation_(std::move(presentation)), slides_(std::move(slides)), all_(all) {}

  int Count() override {
    presentation_->script_->Enter("SlideCollection.Count");
    // For the whole presentation the size is read now, so slides added after the collection was
    // made are counted.
    return all_ ? static_cast<int>(presentation_->slides_.size()) : static_cast<int>(slides_.size());
  }
  std::shared_ptr<Slide> Item(int index) override {
    presentation_->script_->Enter("SlideCollection.Item");
    const int count = all_ ? static_cast<int>(presentation_->slides_.size()) : static_cast<int>(slides_.size());
    if (index < 1 || index > count) OutOfRange("slide", index);
    // In a listed collection the index is a place in the list: with slides 4 and 2 listed, Item(1)
    // is slide 4.
    return std::make_shared<TestSlide>(presentation_, all_ ? index : slides_[static_cast<std::size_t>(index - 1)]);
  }

 private:
  std::shared_ptr<TestPresentation> presentation_;
  std::vector<int> slides_;
  // Needed beside the list, since an empty list alone could also mean that no slide is selected.
  bool all_;
};

std::shared_ptr<TestPresentation> TestPresentation::Create(std::shared_ptr<TestHostScript> script) {
  return std::shared_ptr<TestPresentation>(new TestPresentation(std::move(script)));
}

int TestPresentation::AddSlide(std::vector<TestShape> shapes) {
  slides_.push_back(std::move(shapes));
  // The size after adding is the new slide's number from 1, as ShapeAt expects it.
  return static_cast<int>(slides_.size());
}

const TestShape& TestPresentation::ShapeAt(int slide, int shape) const {
  return slides_.at(static_cast<std::size_t>(slide - 1)).at(static_cast<std::size_t>(shape - 1));
}

std::shared_ptr<SlideCollection> TestPresentation::Slides() {
  script_->Enter("Presentation.Slides");
  return std::make_shared<TestSlideCollection>(shared_from_this(), std::vector<int>{}, true);
}

std::shared_ptr<SlideCollection> TestPresentation::SelectedSlides() {
  script_->Enter("Presentation.SelectedSlides");
  std::vector<int> slides = selected_;
  // Without a selection the current slide stands in, if its number exists; otherwise the
  // collection is empty. The addition goes to a local copy, so selected_ is unchanged.
  if (slides.empty() && current_ >= 1 && current_ <= static_cast<int>(slides_.size())) slides.push_back(current_);
  return std::make_shared<TestSlideCollection>(shared_from_this(), std::move(slides), false);
}

// --- Office host and word processor ----------------------------------------------

void TestOfficeHost::Open(std::string url, std::shared_ptr<HostObject> document) {
  // Makes the document opened last the current one. The copy must come before the next line moves
  // url away. Opening the same URL again replaces its document.
  current_ = url;
  documents_[std::move(url)] = std::move(document);
}

std::shared_ptr<HostObject> TestOfficeHost::Document(std::string_view url) {
  script_->Enter("OfficeHost.Document");
  // An empty URL asks for the current document.
  auto it = documents_.find(url.empty() ? std::string_view(current_) : url);
  if (it == documents_.end())
    throw HostError(HostErrorKind::kCallFailed, "no open document " + std::string(url));
  return it->second;
}

// An export object bound to the instance of the word processor that was
// running when it was made.
class TestWordBasic : public WordBasic {
 public:
  TestWordBasic(std::shared_ptr<TestWordProcessor> processor, int instance)
      : processor_(std::move(processor)), instance_(instance) {}

  void AppShow() override { Enter("WordBasic.AppShow"); }
  void FileNew() override {
    Enter("WordBasic.FileNew");
    processor_->documents_.push_back({instance_, {}});
    // The size after adding is this object's document number from 1, leaving 0 for none. A number
    // stays right when another export object adds documents to the same list.
    document_ = processor_->documents_.size();
  }
  void Insert(const std::u16string& text) override {
    Enter("WordBasic.Insert");
    if (document_ == 0) throw HostError(HostErrorKind::kCallFailed, "no document to insert into");
    processor_->documents_[document_ - 1].text += text;
  }

 private:
  void Enter(std::string_view call) {
    processor_->script_->Enter(call);
    // Compared after the script is entered, so a change of instance made there already counts for
    // this call. An object from an earlier instance stays closed, while a new one from the factory
    // works.
    if (processor_->instance_ != instance_)
      throw HostError(HostErrorKind::kClosed, "the word processor was closed");
  }

  std::shared_ptr<TestWordProcessor> processor_;
  int instance_;
  std::size_t document_ = 0;
};

std::shared_ptr<TestWordProcessor> TestWordProcessor::Create(std::shared_ptr<TestHostScript> script) {
  return std::shared_ptr<TestWordProcessor>(new TestWordProcessor(std::move(script)));
}

WordBasicFactory TestWordProcessor::Factory() {
  // The factory shares ownership of the processor and can outlive the caller's pointer to it.
  return [self = shared_from_this()]() -> std::shared_ptr<WordBasic> {
    self->script_->Enter("WordBasic.Create");
    // Counts a start once per instance: two objects made from the same instance add one, and the
    // first made after instance_ changes adds another.
    if (self->startedInstance_ != self->instance_) {
      self->startedInstance_ = self->instance_;
      ++self->started_;
    }
    return std::make_shared<TestWordBasic>(self, self->instance_);
  };
}

}  // namespace vrk
