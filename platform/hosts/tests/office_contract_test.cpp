// The office interfaces' contract, held by the in-memory office and by
// LibreOffice alike: Writer sentences with their paragraph marks and the
// recount after a write, a selection's sentences, a cell range walked row by
// row, slides with and without text, the export, and a closed office.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "headless_office.h"
#include "platform/hosts/libreoffice_host.h"
#include "platform/hosts/test_hosts/test_office_host.h"

namespace vrk {
namespace {

using testing::HeadlessOffice;

// Runs one set of tests against two hosts, an in-memory one and a headless LibreOffice. SetUp
// picks an OfficeSetup by the test's parameter; a test opens a document through it, gets back a
// URL and asks the host for the document under that URL. Work is then done through the host
// interfaces and the outcome read back through the setup, so that a wrong write is not hidden by
// an equally wrong read. Helper functions hold the index arithmetic for walking sentences whose
// number changes with the writes. Texts are UTF-16 in the interfaces and are compared as UTF-8.
std::string U8(const std::u16string& text) { return Utf16ToUtf8(text); }

// A cell to set up: a text, or a formula ("=...") with the value it shows.
struct CellSpec {
  int row;
  int column;
  std::u16string text;
  // Used for formulas in the in-memory sheet, which is told the value; LibreOffice is sent the
  // formula alone, so this must equal what the formula gives, as "3" does for "=1+2".
  std::u16string shown;
};

// A shape to set up.
struct ShapeSpec {
  // kEmpty has a text frame with nothing in it, while kPicture has no text frame at all.
  enum Kind { kText, kEmpty, kPicture } kind;
  std::u16string text;
};

// What a contract test needs of a host besides its interfaces: documents
// set up, and read back without the interfaces.
class OfficeSetup {
 public:
  virtual ~OfficeSetup() = default;
  virtual OfficeHost& Host() = 0;
  // Gives a factory, so a test calls twice: once for the factory and once for the export object.
  virtual WordBasicFactory Export() = 0;
  virtual bool HasCalc() = 0;
  virtual bool HasImpress() = 0;
  // Each returns the new document's URL.
  virtual std::string OpenText(const std::vector<std::u16string>& paragraphs) = 0;
  // Selects characters from the start (a paragraph break counts as one).
  virtual void SelectText(const std::string& url, int start, int length) = 0;
  // The texts come without their paragraph marks, and an empty paragraph gives an empty string.
  virtual std::vector<std::string> Paragraphs(const std::string& url) = 0;
  // The language code of each paragraph's first character.
  virtual std::vector<std::string> Languages(const std::string& url) = 0;
  // The block to select starts at row and column and is rows high and columns wide; positions
  // count from 1.
  virtual std::string OpenSheet(const std::vector<CellSpec>& cells, int row, int column, int rows, int columns) = 0;
  // The shown texts of the cells from A1, and whether each holds a formula.
  virtual std::vector<std::vector<std::string>> Cells(const std::string& url, int rows, int columns,
                                                      std::vector<std::vector<bool>>* formulas) = 0;
  // The current slide counts from 1, so 3 is the third entry of slides.
  virtual std::string OpenPresentation(const std::vector<std::vector<ShapeSpec>>& slides, int current) = 0;
  // The texts of the shapes that have a text frame, slide by slide.
  virtual std::vector<std::vector<std::string>> FrameTexts(const std::string& url) = 0;
  // The text of the export's last document.
  virtual std::string ExportedText() = 0;
  // Closes the office as a user would.
  virtual void CloseOffice() = 0;
};

// The host, the word processor and the documents are all built on one script, so closing it
// reaches documents a test already holds.
class TestHostSetup : public OfficeSetup {
 public:
  TestHostSetup()
      : script_(std::make_shared<TestHostScript>()),
        host_(script_),
        processor_(TestWordProcessor::Create(script_)) {}

  OfficeHost& Host() override { return host_; }
  WordBasicFactory Export() override { return processor_->Factory(); }
  bool HasCalc() override { return true; }
  bool HasImpress() override { return true; }

  std::string OpenText(const std::vector<std::u16string>& paragraphs) override {
    std::u16string text;
    // The last paragraph gets a mark too: {"a", "", "b"} becomes "a\r\rb\r". Paragraphs and
    // Languages depend on this, as they finish a paragraph when they meet its mark.
    for (const auto& paragraph : paragraphs) text += paragraph + u"\r";
    auto document = TestTextDocument::Create(text, script_);
    return Open(document, texts_, document);
  }
  void SelectText(const std::string& url, int start, int length) override {
    // Turns a start and length into a start and end, so length 0 gives two equal positions, a
    // caret.
    texts_.at(url)->Select(static_cast<std::size_t>(start), static_cast<std::size_t>(start + length));
  }
  std::vector<std::string> Paragraphs(const std::string& url) override {
    std::vector<std::string> paragraphs;
    std::string paragraph;
    for (char16_t c : texts_.at(url)->Content()) {
      if (c == u'\r') {
        paragraphs.push_back(paragraph);
        paragraph.clear();
      } else {
        paragraph += Utf16ToUtf8(std::u16string(1, c));
      }
    }
    return paragraphs;
  }
  std::vector<std::string> Languages(const std::string& url) override {
    const auto& document = texts_.at(url);
    std::vector<std::string> languages;
    std::size_t start = 0;
    for (std::size_t i = 0; i < document->Content().size(); ++i) {
      if (document->Content()[i] != u'\r') continue;
      // For an empty paragraph the first character is the mark itself. With "Hi\r\rX\r" the
      // languages are read at 0, 3 and 4.
      languages.push_back(WordLanguageLocale(document->LanguageAt(start))->language);
      start = i + 1;
    }
    return languages;
  }
  std::string OpenSheet(const std::vector<CellSpec>& cells, int row, int column, int rows, int columns) override {
    auto sheet = TestSpreadsheet::Create(script_);
    for (const auto& cell : cells) {
      if (!cell.text.empty() && cell.text[0] == u'=') {
        // The formula is stored together with its shown value, which is what reading the cell
        // should give.
        sheet->SetFormula(cell.row, cell.column, cell.text, cell.shown);
      } else {
        sheet->SetCellText(cell.row, cell.column, cell.text);
      }
    }
    sheet->Select(row, column, rows, columns);
    return Open(sheet, sheets_, sheet);
  }
  std::vector<std::vector<std::string>> Cells(const std::string& url, int rows, int columns,
                                              std::vector<std::vector<bool>>* formulas) override {
    const auto& sheet = sheets_.at(url);
    std::vector<std::vector<std::string>> shown(static_cast<std::size_t>(rows));
    // Replaces whatever the caller's vector held with one empty row for each sheet row, so the
    // indexing below is valid. The pointer must not be null.
    formulas->assign(static_cast<std::size_t>(rows), {});
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) {
        shown[static_cast<std::size_t>(r - 1)].push_back(U8(sheet->CellText(r, c)));
        (*formulas)[static_cast<std::size_t>(r - 1)].push_back(sheet->HasFormula(r, c));
      }
    return shown;
  }
  std::string OpenPresentation(const std::vector<std::vector<ShapeSpec>>& slides, int current) override {
    auto presentation = TestPresentation::Create(script_);
    for (const auto& slide : slides) {
      std::vector<TestShape> shapes;
      // Both text kinds get a frame, so an empty frame stays distinct from a picture.
      for (const auto& shape : slide) shapes.push_back({shape.kind != ShapeSpec::kPicture, shape.text});
      presentation->AddSlide(shapes);
    }
    presentation->SetCurrentSlide(current);
    const std::string url = Open(presentation, presentations_, presentation);
    // Kept so that FrameTexts knows how many slides and shapes to ask for.
    specs_[url] = slides;
    return url;
  }
  std::vector<std::vector<std::string>> FrameTexts(const std::string& url) override {
    const auto& presentation = presentations_.at(url);
    const auto& slides = specs_.at(url);
    std::vector<std::vector<std::string>> texts;
    for (std::size_t s = 0; s < slides.size(); ++s) {
      texts.emplace_back();
      for (std::size_t i = 0; i < slides[s].size(); ++i) {
        // The vectors count from 0 and the presentation from 1, hence the added ones.
        const TestShape& shape = presentation->ShapeAt(static_cast<int>(s + 1), static_cast<int>(i + 1));
        if (shape.textFrame) texts.back().push_back(U8(shape.text));
      }
    }
    return texts;
  }
  std::string ExportedText() override {
    return processor_->Documents().empty() ? std::string() : U8(processor_->Documents().back().text);
  }
  void CloseOffice() override {
    // A closed office is expected to fail the export's calls as well as the documents' calls, so
    // the word processor is closed along with the script.
    script_->Close();
    processor_->Close();
  }

 private:
  template <class Map, class Document>
  std::string Open(std::shared_ptr<HostObject> object, Map& map, const Document& document) {
    // One counter serves all document kinds, so "test:1" and "test:2" stay distinct across the
    // three maps.
    const std::string url = "test:" + std::to_string(++serial_);
    // The host takes the general pointer and the map keeps the typed one, both to the same
    // document, so the setup sees what the host's callers write.
    host_.Open(url, std::move(object));
    map[url] = document;
    return url;
  }

  // Declared ahead of the host and the word processor because members are initialised in this
  // order and both are built from the script.
  std::shared_ptr<TestHostScript> script_;
  TestOfficeHost host_;
  std::shared_ptr<TestWordProcessor> processor_;
  int serial_ = 0;
  std::map<std::string, std::shared_ptr<TestTextDocument>> texts_;
  std::map<std::string, std::shared_ptr<TestSpreadsheet>> sheets_;
  std::map<std::string, std::shared_ptr<TestPresentation>> presentations_;
  std::map<std::string, std::vector<std::vector<ShapeSpec>>> specs_;
};

std::string CellName(int row, int column) {
  // Row 2, column 3 gives "C2". The single letter limits this to columns 1 to 26.
  return std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
}

// Two ways lead into the same office: the fixture calls set documents up and read them back, and
// the adapter under test serves the interfaces.
class LibreOfficeSetup : public OfficeSetup {
 public:
  explicit LibreOfficeSetup(const std::string& name) : office_(name) {
    // The adapter finds the office's pipe in the environment, as a program does.
    ::setenv(kOfficePipeVariable, office_.Pipe().c_str(), 1);
    // The adapter is held by pointer because a plain member would be constructed before the body
    // above had set the variable.
    host_ = std::make_unique<LibreOfficeHost>();
  }
  // Start-up trouble is kept as text for SetUp, which decides between skipping the test and
  // failing it.
  const std::string& Failure() const { return office_.Failure(); }

  OfficeHost& Host() override { return *host_; }
  WordBasicFactory Export() override { return LibreOfficeWordBasicFactory(); }
  bool HasCalc() override { return office_.HasCalc(); }
  bool HasImpress() override { return office_.HasImpress(); }

  std::string OpenText(const std::vector<std::u16string>& paragraphs) override {
    nlohmann::json texts = nlohmann::json::array();
    for (const auto& paragraph : paragraphs) texts.push_back(U8(paragraph));
    return Made(office_.Fixture("writer", {{"url", NextUrl("odt")}, {"paragraphs", texts}}));
  }
  void SelectText(const std::string& url, int start, int length) override {
    Check(office_.Fixture("select", {{"url", url}, {"start", start}, {"length", length}}));
  }
  std::vector<std::string> Paragraphs(const std::string& url) override {
    return Check(office_.Fixture("paragraphs", {{"url", url}}))["paragraphs"].get<std::vector<std::string>>();
  }
  std::vector<std::string> Languages(const std::string& url) override {
    return Check(office_.Fixture("paragraphs", {{"url", url}}))["languages"].get<std::vector<std::string>>();
  }
  std::string OpenSheet(const std::vector<CellSpec>& cells, int row, int column, int rows, int columns) override {
    nlohmann::json list = nlohmann::json::array();
    // The shown value is not sent, since the office works it out from the formula.
    for (const auto& cell : cells) list.push_back({cell.row, cell.column, U8(cell.text)});
    // Both corners are inclusive, hence the minus ones: row 2, column 2 with 2 rows and 3 columns
    // gives "B2:D3".
    const std::string selection = CellName(row, column) + ":" + CellName(row + rows - 1, column + columns - 1);
    return Made(office_.Fixture("calc", {{"url", NextUrl("ods")}, {"cells", list}, {"select", selection}}));
  }
  std::vector<std::vector<std::string>> Cells(const std::string& url, int rows, int columns,
                                              std::vector<std::vector<bool>>* formulas) override {
    const auto result = Check(office_.Fixture("cells", {{"url", url}, {"range", "A1:" + CellName(rows, columns)}}));
    formulas->clear();
    for (const auto& row : result["formulas"]) {
      formulas->emplace_back();
      // A cell counts as a formula when its formula string starts with "="; plain text such as
      // "<3>" does not.
      for (const auto& formula : row) formulas->back().push_back(formula.get<std::string>().starts_with("="));
    }
    return result["rows"].get<std::vector<std::vector<std::string>>>();
  }
  std::string OpenPresentation(const std::vector<std::vector<ShapeSpec>>& slides, int current) override {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& slide : slides) {
      nlohmann::json shapes = nlohmann::json::array();
      for (const auto& shape : slide) {
        if (shape.kind == ShapeSpec::kPicture) {
          shapes.push_back({{"picture", true}});
        } else if (shape.kind == ShapeSpec::kEmpty) {
          shapes.push_back({{"empty", true}});
        } else {
          shapes.push_back({{"text", U8(shape.text)}});
        }
      }
      list.push_back(shapes);
    }
    const std::string url = Made(office_.Fixture("impress", {{"url", NextUrl("odp")}, {"slides", list}, {"current", current}}));
    // Remembered because FrameTexts needs to know which shapes were pictures.
    specs_[url] = slides;
    return url;
  }
  std::vector<std::vector<std::string>> FrameTexts(const std::string& url) override {
    const auto slides = Check(office_.Fixture("shapes", {{"url", url}}))["slides"];
    std::vector<std::vector<std::string>> texts;
    const auto& specs = specs_.at(url);
    for (std::size_t s = 0; s < slides.size(); ++s) {
      texts.emplace_back();
      // Shapes are matched to their specs by position, and the loop stops at the shorter list.
      // Pictures are dropped here to give the same shape of result as the in-memory setup.
      for (std::size_t i = 0; i < slides[s].size() && i < specs[s].size(); ++i)
        if (specs[s][i].kind != ShapeSpec::kPicture) texts.back().push_back(slides[s][i].get<std::string>());
    }
    return texts;
  }
  std::string ExportedText() override {
    return Check(office_.Fixture("current"))["text"].get<std::string>();
  }
  // The adapter in host_ outlives the stopped office, so that later calls can be seen to fail as
  // closed.
  void CloseOffice() override { office_.Stop(); }

 private:
  std::string NextUrl(const std::string& extension) {
    return office_.Url("document" + std::to_string(++serial_) + "." + extension);
  }
  static nlohmann::json Check(nlohmann::json result) {
    // Records the failure without ending the test, and the result goes back to the caller
    // unchanged.
    if (result.contains("error")) ADD_FAILURE() << "office fixture: " << result["error"];
    return result;
  }
  // A result without a URL gives an empty string instead of an exception, after Check has reported
  // any error.
  static std::string Made(const nlohmann::json& result) { return Check(result).value("url", std::string()); }

  // Declared before host_, so the adapter is destroyed first, while the office object still
  // exists.
  HeadlessOffice office_;
  std::unique_ptr<LibreOfficeHost> host_;
  int serial_ = 0;
  std::map<std::string, std::vector<std::vector<ShapeSpec>>> specs_;
};

// The parameter names the host, and each test gets a setup of its own, so documents and a closed
// office do not carry over to the next test.
class OfficeContract : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "TestHost") {
      setup_ = std::make_unique<TestHostSetup>();
      return;
    }
    if (const std::string missing = testing::OfficeMissingReason(); !missing.empty())
      GTEST_SKIP() << missing << "; the LibreOffice cases are skipped";
    auto office = std::make_unique<LibreOfficeSetup>(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Lack of Writer is a matter of the machine and skips the test, while other start-up failures
    // fail it on the next line. In both cases setup_ stays null, which is harmless because
    // GoogleTest does not run the body after a skip or fatal failure in SetUp.
    if (office->Failure() == "LibreOffice Writer is not installed") GTEST_SKIP() << office->Failure();
    ASSERT_EQ(office->Failure(), "");
    setup_ = std::move(office);
  }

  template <class T>
  std::shared_ptr<T> Open(const std::string& url, std::string_view what) {
    // Throws a HostError when the document is not open or is of another kind than T.
    return QueryHost<T>(setup_->Host().Document(url), what);
  }

  std::unique_ptr<OfficeSetup> setup_;
};

// A sentence's text without its trailing marks, moving its end back over
// them, as the Word thread reads it.
std::u16string FetchSentence(DocumentRange& sentence) {
  std::u16string text = sentence.Text();
  // Codes up to 31 are control characters such as the paragraph mark, 13. A space is 32 and stays,
  // so "Five\r" becomes "Five" while "Three four? " is unchanged.
  while (!text.empty() && text.back() <= 31) {
    // The range itself has to shrink, not just the copied text: a later SetText would otherwise
    // replace the mark and join two paragraphs.
    sentence.MoveEndBack();
    text = sentence.Text();
  }
  return text;
}

// Walks sentences as the Word thread does: each one read, translated,
// written in Polish, and the count read again, so that the next item is the
// sentence after the written text however many sentences it became.
std::vector<std::string> WalkSentences(SentenceSource& source, TextDocument& document,
                                       const std::function<std::u16string(const std::u16string&)>& translate) {
  std::vector<std::string> read;
  int count = source.SentenceCount();
  for (int index = 1; index <= count; ++index) {
    auto sentence = source.Sentence(index);
    const std::u16string text = FetchSentence(*sentence);
    read.push_back(U8(text));
    sentence->SetLanguageId(WordLanguageId(kLangPolish));
    sentence->SetText(translate(text));
    document.ScreenRefresh();
    const int now = source.SentenceCount();
    // Skips the sentences a write has added. With 5 sentences, writing two over the first gives 6,
    // so index goes from 1 to 2 and the loop's step takes it to 3, the old second sentence.
    // Without this the walk would translate its own output; if sentences were lost, index would
    // move back.
    index += now - count;
    count = now;
  }
  return read;
}

std::u16string Upper(const std::u16string& text) {
  std::u16string upper = text;
  // Shifts a to z by 32, as from 97 to 65, and leaves other characters as they are, which is
  // enough for the texts used here.
  for (auto& c : upper)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return upper;
}

TEST_P(OfficeContract, TextSentencesKeepTheirParagraphMarksAndAreRecountedAfterAWrite) {
  const std::string url = setup_->OpenText({u"One two.  Three four? Five", u"", u"Six."});
  auto document = Open<TextDocument>(url, "a text document");

  ASSERT_EQ(document->SentenceCount(), 5);
  // Spaces after a sentence belong to it, both of them after "One two.", and the paragraph mark
  // belongs to the paragraph's last sentence. An empty paragraph is a sentence made of its mark
  // alone.
  const std::vector<std::string> expected{"One two.  ", "Three four? ", "Five\r", "\r", "Six.\r"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(U8(document->Sentence(i)->Text()), expected[static_cast<std::size_t>(i - 1)]);
  // The nearest indexes on either side of the valid 1 to 5.
  for (int outside : {0, 6}) {
    try {
      document->Sentence(outside);
      ADD_FAILURE() << "sentence " << outside << " was given";
    } catch (const HostError& error) {
      EXPECT_EQ(error.Kind(), HostErrorKind::kCallFailed);
    }
  }

  // The first translation is two sentences: the walk goes on with the third.
  const auto read = WalkSentences(*document, *document, [](const std::u16string& text) {
    // The comparison includes the two trailing spaces because FetchSentence leaves them in place.
    return text == u"One two.  " ? std::u16string(u"Jeden dwa. Trzy. ") : Upper(text);
  });
  EXPECT_EQ(read, (std::vector<std::string>{"One two.  ", "Three four? ", "Five", "", "Six."}));
  // Still three paragraphs, which shows that the writes left the marks alone.
  EXPECT_EQ(setup_->Paragraphs(url), (std::vector<std::string>{"Jeden dwa. Trzy. THREE FOUR? FIVE", "", "SIX."}));
  const auto languages = setup_->Languages(url);
  ASSERT_EQ(languages.size(), 3u);
  // Index 1 is passed over because the empty paragraph has no character of its own to carry a
  // language.
  EXPECT_EQ(languages[0], "pl");
  EXPECT_EQ(languages[2], "pl");
}

TEST_P(OfficeContract, SelectionSentencesFollowTheWrites) {
  const std::string url = setup_->OpenText({u"Alpha beta. Gamma delta. Epsilon.", u"Zeta eta. Theta."});
  auto document = Open<TextDocument>(url, "a text document");

  // From "Gamma" to "Zeta": three sentences, the last one of the second paragraph.
  setup_->SelectText(url, 12, 26);
  // "Alpha beta. " takes 12 characters, so the selection starts at "Gamma". The second paragraph
  // starts at 34, counting the break, and 12 + 26 = 38 is the end of "Zeta".
  auto selection = document->SelectionRange();
  ASSERT_EQ(selection->SentenceCount(), 3);
  EXPECT_EQ(U8(selection->Sentence(1)->Text()), "Gamma delta. ");
  // The selection ends in the middle of this sentence, which is still given whole.
  EXPECT_EQ(U8(selection->Sentence(3)->Text()), "Zeta eta. ");

  const auto read = WalkSentences(*selection, *document, [](const std::u16string& text) {
    // The extra sentence must count as part of the selection: 3 becomes 4, and the walk goes on
    // with "Epsilon.".
    return text == u"Gamma delta. " ? std::u16string(u"GAMMA. DELTA. ") : Upper(text);
  });
  EXPECT_EQ(read, (std::vector<std::string>{"Gamma delta. ", "Epsilon.", "Zeta eta. "}));
  // The neighbours "Alpha beta." and "Theta." stay as they were, so the walk kept within the
  // selected sentences.
  EXPECT_EQ(setup_->Paragraphs(url), (std::vector<std::string>{"Alpha beta. GAMMA. DELTA. EPSILON.", "ZETA ETA. Theta."}));

  // A caret gives the sentence it stands in.
  setup_->SelectText(url, 30, 0);
  // After the writes "EPSILON." covers positions 26 to 33, so a caret at 30 stands inside it.
  auto caret = document->SelectionRange();
  ASSERT_EQ(caret->SentenceCount(), 1);
  EXPECT_EQ(U8(caret->Sentence(1)->Text()), "EPSILON.\r");
}

TEST_P(OfficeContract, DocumentsAreFoundByUrlAndKnowTheirKind) {
  const std::string url = setup_->OpenText({u"Only."});
  EXPECT_NE(TryQueryHost<TextDocument>(setup_->Host().Document(url)), nullptr);
  EXPECT_NE(TryQueryHost<TextDocument>(setup_->Host().Document("")), nullptr) << "the current document";
  try {
    // The document itself is found, as shown above; it is the request for the wrong interface that
    // fails, with a kind of its own.
    Open<Spreadsheet>(url, "a spreadsheet");
    ADD_FAILURE() << "a text document was taken as a spreadsheet";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Kind(), HostErrorKind::kNotThisInterface);
  }
  try {
    // The office is running, so an unknown URL is a failed call and not a closed office.
    setup_->Host().Document("file:///nowhere/never-opened.odt");
    ADD_FAILURE() << "a document that is not open was found";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Kind(), HostErrorKind::kCallFailed) << error.what();
  }
}

TEST_P(OfficeContract, CellRangeIsWalkedRowByRowAndWrittenBack) {
  if (!setup_->HasCalc()) GTEST_SKIP() << "LibreOffice Calc is not installed";
  // The selection is B2:D3, with text in B2, a formula in C2 and text in D3, which leaves three
  // empty cells to walk over.
  const std::string url = setup_->OpenSheet({{2, 2, u"a", u""}, {2, 3, u"=1+2", u"3"}, {3, 4, u"d", u""}}, 2, 2, 2, 3);
  auto sheet = Open<Spreadsheet>(url, "a spreadsheet");
  auto range = sheet->SelectionRange();
  ASSERT_EQ(range->RowCount(), 2);
  ASSERT_EQ(range->ColumnCount(), 3);

  std::vector<std::string> read;
  for (int row = 1, column = 1; row <= range->RowCount();) {
    const std::u16string value = range->Cell(row, column);
    read.push_back(U8(value));
    // Empty cells are written back empty, so they do not turn into "<>". Positions are relative to
    // the range: its cell 1, 1 is B2 of the sheet.
    range->SetCell(row, column, value.empty() ? value : u"<" + value + u">");
    // The loop header has no step, so moving on happens here: past the last column, the walk goes
    // to column 1 of the next row.
    if (++column > range->ColumnCount()) {
      ++row;
      column = 1;
    }
  }
  // The formula cell reads as its shown value, "3", and not as "=1+2".
  EXPECT_EQ(read, (std::vector<std::string>{"a", "3", "", "", "", "d"}));
  std::vector<std::vector<bool>> formulas;
  // Reading from A1 takes in row 1 and column A, outside the range, to show that nothing was
  // written there.
  EXPECT_EQ(setup_->Cells(url, 3, 4, &formulas),
            (std::vector<std::vector<std::string>>{{"", "", "", ""}, {"", "<a>", "<3>", ""}, {"", "", "", "<d>"}}));
  EXPECT_FALSE(formulas[1][2]) << "the formula is replaced by the text of its value";

  auto used = sheet->UsedRange();
  // The used range starts at the first used cell and not at A1, so its cell 2, 3 is the sheet's
  // row 3, column 4.
  EXPECT_EQ(used->RowCount(), 2);
  EXPECT_EQ(used->ColumnCount(), 3);
  EXPECT_EQ(U8(used->Cell(2, 3)), "<d>");
  try {
    // Row 3 exists in the sheet but lies beyond the range's two rows, so the bounds are those of
    // the range.
    range->Cell(3, 1);
    ADD_FAILURE() << "a cell outside the range was read";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Kind(), HostErrorKind::kCallFailed);
  }
}

TEST_P(OfficeContract, SlideShapesWithAndWithoutText) {
  if (!setup_->HasImpress()) GTEST_SKIP() << "LibreOffice Impress is not installed";
  // The slides hold three shapes, none and one, so that each has a different count, and the third
  // is the current one.
  const std::string url = setup_->OpenPresentation(
      {{{ShapeSpec::kText, u"Hello"}, {ShapeSpec::kEmpty, u""}, {ShapeSpec::kPicture, u""}}, {}, {{ShapeSpec::kText, u"Bye"}}},
      3);
  auto presentation = Open<Presentation>(url, "a presentation");
  auto slides = presentation->Slides();
  ASSERT_EQ(slides->Count(), 3);

  // Every shape of every slide in order, as the PowerPoint thread walks them.
  std::vector<std::string> items;
  for (int s = 1; s <= slides->Count(); ++s) {
    auto slide = slides->Item(s);
    for (int i = 1; i <= slide->ShapeCount(); ++i) {
      auto shape = slide->Shape(i);
      // Covers both ways of having no text, a picture and an empty frame, so Text is not asked of
      // a picture, where it throws.
      const bool text = shape->HasTextFrame() && shape->HasText();
      items.push_back(text ? U8(shape->Text()) : "-");
      if (text) shape->SetText(Upper(shape->Text()));
    }
  }
  // The slide without shapes adds no entry: 3 + 0 + 1 gives four items.
  EXPECT_EQ(items, (std::vector<std::string>{"Hello", "-", "-", "Bye"}));
  // The picture is left out, while the empty frame stays as an empty string.
  EXPECT_EQ(setup_->FrameTexts(url), (std::vector<std::vector<std::string>>{{"HELLO", ""}, {}, {"BYE"}}));

  auto picture = slides->Item(1)->Shape(3);
  EXPECT_FALSE(picture->HasTextFrame());
  // Asking a picture whether it has text gives false, while asking for the text itself throws.
  EXPECT_FALSE(picture->HasText());
  EXPECT_TRUE(slides->Item(1)->Shape(2)->HasTextFrame());
  EXPECT_THROW(picture->Text(), HostError);

  auto selected = presentation->SelectedSlides();
  ASSERT_EQ(selected->Count(), 1);
  // One shape identifies the third slide, as the others have three and none.
  EXPECT_EQ(selected->Item(1)->ShapeCount(), 1) << "the current slide";
}

TEST_P(OfficeContract, ExportGoesIntoANewDocument) {
  auto basic = setup_->Export()();
  try {
    // Inserting needs a document from FileNew first; without one it is a failed call, not a closed
    // host.
    basic->Insert(u"before any document");
    ADD_FAILURE() << "an insert without a document went through";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Kind(), HostErrorKind::kCallFailed);
  }
  basic->AppShow();
  basic->FileNew();
  // The two inserts must join in order with nothing between them but the space given here, and the
  // Polish letters must come through unchanged.
  basic->Insert(u"Zażółć ");
  basic->Insert(u"gęślą");
  EXPECT_EQ(setup_->ExportedText(), "Zażółć gęślą");
}

TEST_P(OfficeContract, AClosedOfficeFailsAsClosed) {
  const std::string url = setup_->OpenText({u"One."});
  // The document and the export are obtained while the office is open, so the calls below are made
  // on objects that outlived it.
  auto document = Open<TextDocument>(url, "a text document");
  auto basic = setup_->Export()();
  // Succeeds before the close, so that the same call failing afterwards can be put down to the
  // closing.
  basic->AppShow();
  setup_->CloseOffice();

  // A call that returns and a HostError of another kind both count as failures, and the remaining
  // calls are still checked.
  auto expectClosed = [](const std::function<void()>& call, const char* what) {
    try {
      call();
      ADD_FAILURE() << what << " went through";
    } catch (const HostError& error) {
      EXPECT_EQ(error.Kind(), HostErrorKind::kClosed) << what << ": " << error.what();
    }
  };
  expectClosed([&] { document->SentenceCount(); }, "a call on a document of the closed office");
  // Repeated because the first failed call must not change how later ones fail: the kind stays
  // kClosed.
  expectClosed([&] { document->Sentence(1); }, "a second call");
  expectClosed([&] { basic->AppShow(); }, "the export's show");
  expectClosed([&] { setup_->Host().Document(url); }, "finding a document");
}

// The value also becomes the end of the test's name, so it must keep to characters GoogleTest
// allows there. SetUp compares it with "TestHost" and treats other values as LibreOffice.
INSTANTIATE_TEST_SUITE_P(Hosts, OfficeContract, ::testing::Values("TestHost", "LibreOffice"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace vrk
