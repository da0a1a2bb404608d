#include "automation/controller/office_document_threads.h"

#include <algorithm>
#include <limits>

#include "engine/foundations/code_pages.h"

namespace vrk {

template <class Count>
void TCustomTransThreadOffice::PrepareWith(Count&& count) {
  ZeroBased = false;
  ItemCount = 0;
  try {
    ItemCount = count();
  } catch (const HostError& failure) {
    ItemCount = 0;
    ErrorKind = failure.Kind() == HostErrorKind::kNotThisInterface ? kErrorWrongHost : kErrorHostCall;
  }
  ProgressMin = 0;
  ProgressMax = ItemCount;
  ProgressPosition = 0;
}

// --- TTransThreadWord --------------------------------------------------------

SentenceSource& TTransThreadWord::Sentences() const {
  if (selection_) return *selection_;
  return *document_;
}

void TTransThreadWord::PrepareItems() {
  PrepareWith([this] {
    document_ = QueryHost<TextDocument>(Host, "a text document");
    selection_ = SelectionOnly ? document_->SelectionRange() : nullptr;
    return Sentences().SentenceCount();
  });
}

void TTransThreadWord::FetchItem() {
  sentence_ = Sentences().Sentence(CurrentItem);
  // Trailing paragraph marks, cell marks and other control characters stay
  // out of the text: the end moves back over them one by one. A range whose
  // text does not shrink when its end moves back ends the trimming.
  std::u16string wide = sentence_->Text();
  std::string ansi = WideToAnsiText(wide, SourceLanguage);
  while (!ansi.empty() && static_cast<unsigned char>(ansi.back()) <= 31) {
    sentence_->MoveEndBack();
    std::u16string shorter = sentence_->Text();
    if (shorter.size() >= wide.size()) break;
    wide = std::move(shorter);
    ansi = WideToAnsiText(wide, SourceLanguage);
  }
  InputWideText = std::move(wide);
  InputText = std::move(ansi);
}

void TTransThreadWord::StoreItem() {
  sentence_->SetLanguageId(WordLanguageId(TargetLanguage));
  sentence_->SetText(OutputWideText);
  document_->ScreenRefresh();
  // The translation may have been split into several sentences or merged
  // with the next: the next item is the sentence that followed it.
  int count = 0;
  try {
    count = Sentences().SentenceCount();
  } catch (const HostError&) {
    ItemCount = 0;
    return;
  }
  const int change = count - ItemCount;
  CurrentItem += change;
  ItemCount += change;
}

// --- TTransThreadExcel -------------------------------------------------------

void TTransThreadExcel::PrepareItems() {
  PrepareWith([this] {
    auto sheet = QueryHost<Spreadsheet>(Host, "a spreadsheet");
    range_ = SelectionOnly ? sheet->SelectionRange() : sheet->UsedRange();
    rows_ = std::max(range_->RowCount(), 0);
    columns_ = std::max(range_->ColumnCount(), 0);
    row_ = 1;
    column_ = 1;
    // A whole-sheet selection has more cells than a count holds.
    const long long cells = static_cast<long long>(rows_) * columns_;
    return static_cast<std::int32_t>(std::min<long long>(cells, std::numeric_limits<std::int32_t>::max()));
  });
}

void TTransThreadExcel::FetchItem() {
  InputWideText = range_->Cell(row_, column_);
  InputText = WideToAnsiText(InputWideText, SourceLanguage);
}

void TTransThreadExcel::StoreItem() {
  range_->SetCell(row_, column_, OutputWideText);
  if (++column_ > columns_) {
    ++row_;
    column_ = 1;
  }
}

// --- TTransThreadPowerPoint --------------------------------------------------

void TTransThreadPowerPoint::PrepareItems() {
  PrepareWith([this] {
    presentation_ = QueryHost<Presentation>(Host, "a presentation");
    slides_ = SelectionOnly ? presentation_->SelectedSlides() : presentation_->Slides();
    long long shapes = 0;
    const int count = slides_->Count();
    for (int i = 1; i <= count; ++i) shapes += slides_->Item(i)->ShapeCount();
    slideIndex_ = 1;
    shapeIndex_ = 0;
    slide_ = count > 0 ? slides_->Item(1) : nullptr;
    return static_cast<std::int32_t>(std::min<long long>(shapes, std::numeric_limits<std::int32_t>::max()));
  });
}

bool TTransThreadPowerPoint::ShapeHasText() { return shape_->HasTextFrame() && shape_->HasText(); }

void TTransThreadPowerPoint::FetchItem() {
  // The next shape; slides without (more) shapes are passed over.
  ++shapeIndex_;
  while (slide_->ShapeCount() < shapeIndex_) {
    ++slideIndex_;
    shapeIndex_ = 1;
    slide_ = (SelectionOnly ? slides_ : presentation_->Slides())->Item(slideIndex_);
  }
  shape_ = slide_->Shape(shapeIndex_);
  InputWideText.clear();
  InputText.clear();
  if (!ShapeHasText()) return;
  InputWideText = shape_->Text();
  InputText = WideToAnsiText(InputWideText, SourceLanguage);
}

void TTransThreadPowerPoint::StoreItem() {
  if (ShapeHasText()) shape_->SetText(OutputWideText);
}

}  // namespace vrk
