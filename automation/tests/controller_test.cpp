// The job controller and the automation object over the test hosts: the
// text exchange, the document jobs of every kind, the busy state, the abort
// button, the options dialog and the engine's start, and the mail
// application's add-in with its command bar.
#include <QTest>
#include <memory>
#include <stdexcept>

#include "automation/controller/comm_control.h"
#include "automation/controller/host_documents.h"
#include "automation/controller/office_document_threads.h"
#include "automation/controller/varnak_comm_lumo.h"
#include "automation/tests/comvik_test_support.h"
#include "platform/hosts/test_hosts/test_browser_host.h"
#include "platform/hosts/test_hosts/test_mail_application_host.h"
#include "platform/hosts/test_hosts/test_office_host.h"

using namespace vrk;
using testing::U;
using testing::W;

namespace {

constexpr char kDog[] = "Ten duży pies.";  // "The big dog."

// A word processor that counts every sentence written as two: the
// translation, then a sentence "The house." after it.
class SplittingDocument final : public TextDocument {
 public:
  explicit SplittingDocument(std::vector<std::u16string> sentences) : sentences_(std::move(sentences)) {}
  // Counted anew on each call, so it grows while a job writes: two sentences become three after
  // the first SetText and four after the second.
  int SentenceCount() override { return static_cast<int>(sentences_.size()); }
  std::shared_ptr<DocumentRange> Sentence(int index) override;
  std::shared_ptr<DocumentRange> SelectionRange() override { return nullptr; }
  void ScreenRefresh() override {}
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& sentence : sentences_) texts.push_back(U(sentence));
    return texts;
  }

 private:
  friend class SplittingRange;
  std::vector<std::u16string> sentences_;
};

// Holds a reference and a position, not a text. The document must outlive its ranges, and a range
// reads whatever stands at its position now, even after sentences were inserted before it.
class SplittingRange final : public DocumentRange {
 public:
  SplittingRange(SplittingDocument& document, int index) : document_(document), index_(index) {}
  int SentenceCount() override { return 1; }
  std::shared_ptr<DocumentRange> Sentence(int) override { return nullptr; }
  // Positions count from 1 as in the host's interface, the vector from 0. A position outside the
  // document makes at() throw.
  std::u16string Text() override { return document_.sentences_.at(static_cast<std::size_t>(index_ - 1)); }
  void SetText(const std::u16string& text) override {
    auto& sentences = document_.sentences_;
    sentences.at(static_cast<std::size_t>(index_ - 1)) = text;
    // begin() + index_ is the place right after the sentence just written, because index_ counts
    // from 1. Writing "Ten pies." to sentence 1 of "The dog.", "The cat." gives "Ten pies.", "The
    // house.", "The cat.".
    sentences.insert(sentences.begin() + index_, u"The house.");
  }
  void MoveEndBack() override {}
  void SetLanguageId(int) override {}

 private:
  SplittingDocument& document_;
  int index_;
};

// Defined down here because it needs the complete SplittingRange. The index is not checked until
// the range is used.
std::shared_ptr<DocumentRange> SplittingDocument::Sentence(int index) {
  return std::make_shared<SplittingRange>(*this, index);
}

// What a test needs to act as a caller of the server. The order of the members is the order of
// construction: the controller takes a reference to the windows and the object one to the
// controller, so reordering them would bind a reference to something not yet built.
struct Server {
  testing::RecordingWindows windows;
  TVarnakCommControl control{windows};
  TVarnakCommLumo object{control};
};

}  // namespace

// Each test builds its own Server, but the engine belongs to the whole process and stays started
// from one test to the next. Tests that look at the window log therefore start the engine and
// empty the log first where the start would get in the way.
class ControllerTest : public QObject {
  Q_OBJECT

  std::shared_ptr<TestHostScript> script_;

 private slots:
  void initTestCase() { testing::StartDokvikTestProgram(); }
  // A new script for every test, so that scripted failures and call counts do not carry over.
  void init() { script_ = std::make_shared<TestHostScript>(); }

  // Must run first: the process's engine has never been started.
  void aTextOutBeforeAnyStartIsTheTextPutIn() {
    Server server;
    server.object.PutFFTextIn(u"The big dog.");
    QCOMPARE(U(server.object.GetFFTextOut()), std::string("The big dog."));
    server.object.PutFFHTMLTextIn(u"<p>The dog.</p>");
    QCOMPARE(U(server.object.GetFFHTMLTextOut()), std::string("<p>The dog.</p>"));
    // Reading a text back must not start the engine: nothing was started and no window was asked
    // to show anything.
    QVERIFY(!server.control.Started());
    QVERIFY(server.windows.log.empty());
  }

  void theDirectionReadsBackAsOneUnlessItIsTwo() {
    Server server;
    const struct {
      int put, read;
    } cases[] = {{0, 1}, {3, 1}, {-1, 1}, {2, 2}, {1, 1}};
    // One object goes through all the cases. 1 comes after 2, so the last case also shows that the
    // direction can be set back.
    for (const auto& c : cases) {
      server.object.PutDirection(c.put);
      QVERIFY2(server.object.GetDirection() == c.read, std::to_string(c.put).c_str());
    }
  }

  void theFirstJobWaitsForTheDictionariesThenShowsTheProgressWithItsAbortButton() {
    Server server;
    QCOMPARE(U(server.object.TestProc()), std::string("Init: True; Dir: 1"));
    // TakeLog empties the log as it reads it, so the comparison at the end of this test sees only
    // what comes after this point.
    QCOMPARE(server.windows.TakeLog(),
             (std::vector<std::string>{"wait", "hide", "report Init: True; Dir: 1"}));
    QCOMPARE(server.windows.dialogsMade, 1);
    server.object.FFInit();
    server.object.PutFFTextIn(u"The big dog.\r\nA red cat.\r\n");
    // The line breaks of the input come back in their places, the last one included.
    QCOMPARE(U(server.object.GetFFTextOut()), std::string(kDog) + "\r\nJeden czerwony kot.\r\n");
    QCOMPARE(server.object.GetFFStop(), 0);
    // No worker is being waited for here, so the press only calls the function that came with the
    // progress notice. The stop flag then reads 1 until FFFinish clears it.
    server.windows.PressAbort();
    QCOMPARE(server.object.GetFFStop(), 1);
    server.object.FFFinish();
    QCOMPARE(server.object.GetFFStop(), 0);
    QVERIFY(!server.control.Busy());
    // The engine starts once; the text exchange shows no progress of its own.
    QCOMPARE(server.windows.TakeLog(), (std::vector<std::string>{"hide", "title", "progress", "hide"}));
  }

  void theHtmlExchangeMarksItsOutputAndLeavesMarkedInputAlone() {
    Server server;
    server.object.FFInit();
    server.object.PutFFHTMLTextIn(u"<p>The big dog.</p>");
    const std::string translated = U(server.object.GetFFHTMLTextOut());
    QVERIFY2(translated.starts_with("<p>" + std::string(kDog) + "</p>"), translated.c_str());
    QVERIFY2(translated.find("<!-- Translated: [") != std::string::npos, translated.c_str());
    // The first result goes in again as input. Its "<!-- Translated: [" marker makes the server
    // give it back unchanged, without a second marker.
    server.object.PutFFHTMLTextIn(W(translated));
    QCOMPARE(U(server.object.GetFFHTMLTextOut()), translated);
    server.object.FFFinish();
  }

  // Text of any kind comes back as text: control characters, NULs, lone
  // surrogates and a long run without a break.
  void anyTextIsTranslatedAsText() {
    Server server;
    server.object.FFInit();
    std::u16string odd = u"The dog";
    // The NUL is appended as a single character, because appending a literal would stop at it. The
    // piece after it holds a control character, half of a surrogate pair and an odd run of line
    // ends.
    odd += char16_t(0);
    odd += u"\x01\xD800 cat\x7f\r\r\n";
    odd += std::u16string(20000, u'x');
    server.object.PutFFTextIn(odd);
    // The exact output does not matter here. The text has to come through without an exception and
    // must not be lost.
    QVERIFY(!server.object.GetFFTextOut().empty());
    // The same text as HTML, now ending inside an unfinished tag. The result is not looked at:
    // coming back from the call is the check.
    server.object.PutFFHTMLTextIn(odd + u"<p");
    server.object.GetFFHTMLTextOut();
    server.object.FFFinish();
  }

  void anUnknownAppIdOpensAndClosesTheProgressAndTranslatesNothing() {
    Server server;
    auto document = TestTextDocument::Create(u"The big dog.", script_);
    server.control.StartEngine();
    // Drops what the start of the engine logged, so that the comparison below holds the entries of
    // the job alone.
    server.windows.TakeLog();
    // 7 is none of the kinds the controller has a job for. The progress notice is still shown and
    // taken away again, and the text stays.
    server.object.Translate(document, 7, 0);
    QCOMPARE(server.windows.TakeLog(), (std::vector<std::string>{"hide", "title", "progress", "hide"}));
    QCOMPARE(U(document->Content()), std::string("The big dog.\r"));
  }

  void aTextDocumentIsTranslatedSentenceBySentenceAndKeepsItsMarks() {
    Server server;
    auto document = TestTextDocument::Create(u"The big dog. A red cat.\rThe cat.", script_);
    server.object.Translate(document, 2, 0);
    // The space between the sentences and both paragraph ends survive, since the job replaces the
    // sentences one at a time and leaves what stands between them.
    QCOMPARE(U(document->Content()), std::string(kDog) + " Jeden czerwony kot.\rTen kot.\r");
    // The written text is also given a language, read here at its first character.
    QCOMPARE(document->LanguageAt(0), 1045);
    // At least one refresh for each of the three sentences.
    QVERIFY(document->RefreshCount() >= 3);
  }

  void aTextSelectionIsTranslatedAlone() {
    Server server;
    auto document = TestTextDocument::Create(u"The big dog. A red cat.\rThe cat.", script_);
    // "The big dog. " takes positions 0 to 12, so the selection begins at the "A" and ends inside
    // "cat". The sentence is still translated to its full stop.
    document->Select(13, 20);  // in "A red cat."
    // The last argument, 1 here and 0 in the test before, limits the job to the selection.
    server.object.Translate(document, 2, 1);
    QCOMPARE(U(document->Content()), std::string("The big dog. Jeden czerwony kot.\rThe cat.\r"));
  }

  // The walk follows the document: a translation that the document counts
  // as two sentences is not translated again, and the next sentence is the
  // one that followed it.
  void aTranslationCountedAsTwoSentencesIsNotTranslatedAgain() {
    Server server;
    // After the first translation the document counts three sentences and "The cat." has moved
    // from place 2 to place 3. A walk that simply went on to place 2 would translate "The house."
    // and one that kept the old count of two would miss "The cat.".
    auto document = std::make_shared<SplittingDocument>(std::vector<std::u16string>{u"The dog.", u"The cat."});
    server.object.Translate(document, 2, 0);
    QCOMPARE(document->Texts(), (std::vector<std::string>{"Ten pies.", "The house.", "Ten kot.", "The house."}));
  }

  void aSpreadsheetIsTranslatedRowByRowEveryCellWrittenBack() {
    Server server;
    auto sheet = TestSpreadsheet::Create(script_);
    sheet->SetCellText(1, 1, u"dog");
    sheet->SetCellText(1, 2, u"cat");
    // A cell with a formula whose shown value is "house". The job reads the value and writes plain
    // text, so the formula is gone afterwards.
    sheet->SetFormula(1, 3, u"=A1", u"house");
    sheet->SetCellText(2, 2, u"red");
    // Rows 1 to 2 and columns 1 to 3, six cells in all.
    sheet->Select(1, 1, 2, 3);
    std::vector<int> positions;
    // Called on the worker thread. The vector is read only after Translate has returned, when the
    // worker is done.
    server.windows.OnPosition = [&](int current) { positions.push_back(current); };
    server.object.Translate(sheet, 3, 1);
    // One step for each of the six cells, in row order, empty cells included.
    QCOMPARE(positions, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(U(sheet->CellText(1, 1)), std::string("pies"));
    QCOMPARE(U(sheet->CellText(1, 2)), std::string("kot"));
    QCOMPARE(U(sheet->CellText(1, 3)), std::string("dom"));
    QVERIFY(!sheet->HasFormula(1, 3));
    QCOMPARE(U(sheet->CellText(2, 1)), std::string());
    QCOMPARE(U(sheet->CellText(2, 2)), std::string("czerwony"));
  }

  void aPresentationSkipsSlidesWithoutShapesAndPictures() {
    Server server;
    auto presentation = TestPresentation::Create(script_);
    // The first value of a shape tells whether it can hold text; false stands for a picture.
    presentation->AddSlide({{true, u"The dog."}, {false, u""}});
    presentation->AddSlide({});
    presentation->AddSlide({{true, u""}, {true, u"A cat."}});
    server.object.Translate(presentation, 4, 0);
    QCOMPARE(U(presentation->ShapeAt(1, 1).text), std::string("Ten pies."));
    QCOMPARE(U(presentation->ShapeAt(3, 2).text), std::string("Jeden kot."));
    // Five places could be wrong here, but only two shapes have text to translate. The count shows
    // that the picture and the empty shape were not even written to.
    QCOMPARE(script_->CallCount("SlideShape.SetText"), 2);
  }

  void aHostObjectOfAnotherKindOrAFailedCountTranslatesNothing() {
    Server server;
    // The worker thread is run directly in this test, without a job of the controller, so the
    // engine has to be started by hand.
    server.control.StartEngine();
    const struct {
      const char* name;
      int expected;
      bool failCount;
    } cases[] = {{"a spreadsheet given as a text document", 4, false}, {"a failed count", 3, true}};
    for (const auto& c : cases) {
      auto document = TestTextDocument::Create(u"The dog.", script_);
      if (c.failCount) script_->FailCall("TextDocument.SentenceCount", HostErrorKind::kCallFailed);
      TTransThreadWord thread;
      thread.SetDirection(1);
      // The first case gives the thread a spreadsheet where it expects a text document, the second
      // the right document whose sentence count fails. The cast gives both branches of the choice
      // the same type.
      thread.Host = c.failCount ? std::shared_ptr<HostObject>(document) : TestSpreadsheet::Create(script_);
      thread.Start();
      thread.WaitFor();
      // The two failures are told apart by their kind, and neither leaves the thread as an
      // exception.
      QVERIFY2(thread.ErrorKind == c.expected, c.name);
      QVERIFY2(U(document->Content()) == "The dog.\r", c.name);
    }
  }

  void theAbortButtonStopsAWordJobAfterTheCurrentSentence() {
    Server server;
    auto document = TestTextDocument::Create(u"The dog. The cat. The house.", script_);
    server.windows.OnPosition = [&](int current) {
      // Position 1 is reported once the first sentence is written. The press cancels the job and
      // asks the waiting thread to stop, so the worker ends before it takes the second sentence.
      if (current == 1) server.windows.PressAbort();
    };
    server.object.Translate(document, 2, 0);
    QCOMPARE(U(document->Content()), std::string("Ten pies. The cat. The house.\r"));
    QVERIFY(!server.control.Busy());
    // A cancel request left behind would stop the next job at its start.
    QVERIFY(!server.control.CancelRequested());
  }

  void theAbortButtonAfterTheSubjectLeavesTheBodyOfTheMail() {
    Server server;
    auto mail = std::make_shared<TestMailItem>(script_, u"The dog.", u"The cat.");
    // Presses at every progress event. The first one comes with the subject already translated, so
    // the job ends before the body.
    server.windows.OnPosition = [&](int) { server.windows.PressAbort(); };
    server.control.RunDocumentJob(kJobMail, mail, false, 1, true);
    QCOMPARE(U(mail->SubjectText()), std::string("Ten pies."));
    QCOMPARE(U(mail->BodyText()), std::string("The cat."));
  }

  // A request that comes while a job runs (from the event loop of its wait)
  // returns at once and changes nothing; so does the options dialog.
  void requestsDuringAJobDoNothing() {
    Server server;
    // A second object on the same controller, as another client would have. The busy state belongs
    // to the controller, so it holds for both objects.
    TVarnakCommLumo other(server.control);
    auto first = TestTextDocument::Create(u"The dog. The cat.", script_);
    auto second = TestTextDocument::Create(u"The house.", script_);
    server.windows.OnPosition = [&](int current) {
      // One event is enough, and the requests are made while the first job still has a sentence to
      // go.
      if (current != 1) return;
      other.Translate(second, 2, 0);
      other.ShowOptions(2);
      other.FFInit();
      other.FFFinish();
      other.PutFFTextIn(u"The dog.");
      // The text exchange gives back its input untranslated while another job holds the engine.
      QCOMPARE(U(other.GetFFTextOut()), std::string("The dog."));
    };
    server.object.Translate(first, 2, 0);
    // The first job runs to its end: FFInit and FFFinish of the other object neither cancelled nor
    // closed it.
    QCOMPARE(U(first->Content()), std::string("Ten pies. Ten kot.\r"));
    QCOMPARE(U(second->Content()), std::string("The house.\r"));
    const std::vector<std::string> log = server.windows.TakeLog();
    QVERIFY(std::find(log.begin(), log.end(), "options") == log.end());
    QVERIFY(!server.control.Busy());
  }

  void theOptionsDialogShowsOutsideAJob() {
    Server server;
    server.object.ShowOptions(2);
    const std::vector<std::string> log = server.windows.TakeLog();
    // Only the last entry is compared, as other windows may have been logged before the dialog.
    // Together with the test above this shows that the running job was what kept the dialog away.
    QCOMPARE(log.back(), std::string("options"));
  }

  void aPageNamedByItsAddressIsTranslatedInPlace() {
    Server server;
    auto windows = std::make_shared<TestBrowserWindows>(script_);
    auto page = TestHtmlDocument::Create(script_, u"The dog", u"<p>The big dog.</p>");
    windows->Add(std::make_shared<TestBrowser>(script_, u"x", u"http://example.test/a", page));
    // The hosts stand in the order browser, office, mail. The two that a web page does not need
    // are left empty.
    const CommHosts hosts{windows, nullptr, nullptr};
    // An address that no window shows gives a null document and not an exception.
    QVERIFY(!FindHostDocument(hosts, kJobWebPage, "http://example.test/b"));
    server.object.Translate(FindHostDocument(hosts, kJobWebPage, "http://example.test/a"), 1, 0);
    QCOMPARE(U(page->TitleText()), std::string("Ten pies"));
    QVERIFY2(U(page->BodyHtml()).starts_with("<p>" + std::string(kDog) + "</p>"), U(page->BodyHtml()).c_str());
    // A document that is not HTML is translated as nothing.
    auto document = TestTextDocument::Create(u"The dog.", script_);
    server.object.Translate(document, 1, 0);
    QCOMPARE(U(document->Content()), std::string("The dog.\r"));
  }

  // The page job runs the live page translation: a frameset's body stays,
  // its frames (one nested) are translated, the bar goes 0..1000; the abort
  // button at the end of the first frame leaves the second as it was.
  void aFramesetPageHasItsFramesTranslatedAndTheAbortButtonStopsBetweenThem() {
    // The same page is built twice: once translated whole, and once with the abort button pressed
    // after the first frame.
    for (const bool abort : {false, true}) {
      Server server;
      auto page = TestHtmlDocument::Create(script_, u"The dog", u"<frame src=a><frame src=b>");
      page->MakeFrameset();
      auto first = TestHtmlDocument::Create(script_, u"", u"<p>The big dog.</p>");
      auto second = TestHtmlDocument::Create(script_, u"", u"<p>A red cat.</p>");
      auto nested = TestHtmlDocument::Create(script_, u"", u"<p>The house.</p>");
      // The third document sits inside the second frame, so it is reached only when the job goes
      // on past the first.
      second->Embed(std::make_shared<TestBrowser>(script_, u"c", u"http://example.test/c", nested));
      page->Embed(std::make_shared<TestBrowser>(script_, u"a", u"http://example.test/a", first));
      page->Embed(std::make_shared<TestBrowser>(script_, u"b", u"http://example.test/b", second));
      // The first frame's end: its body is written back, the bar at its share.
      std::vector<int> positions;
      bool pressed = false;
      server.windows.OnPosition = [&](int current) {
        positions.push_back(current);
        // Two frames share a bar of 1000, so the first one ends at 500. The position alone is not
        // trusted: the frame's body must already have been rewritten. The flag keeps it to one
        // press.
        if (abort && !pressed && current == 500 && !U(first->BodyHtml()).starts_with("<p>The")) {
          pressed = true;
          server.windows.PressAbort();
        }
      };
      server.object.Translate(page, 1, 0);
      const char* name = abort ? "aborted" : "whole";
      // The title is translated in both runs, so it is done before the first frame ends.
      QVERIFY2(U(page->TitleText()) == "Ten pies", name);
      QVERIFY2(U(page->BodyHtml()) == "<frame src=a><frame src=b>", name);
      QVERIFY2(U(first->BodyHtml()).starts_with("<p>" + std::string(kDog) + "</p>"), U(first->BodyHtml()).c_str());
      QVERIFY2(U(second->BodyHtml()).starts_with(abort ? "<p>A red cat.</p>" : "<p>Jeden czerwony kot.</p>"),
               U(second->BodyHtml()).c_str());
      QVERIFY2(U(nested->BodyHtml()).starts_with(abort ? "<p>The house.</p>" : "<p>Ten dom.</p>"),
               U(nested->BodyHtml()).c_str());
      const std::vector<std::string> log = server.windows.TakeLog();
      QVERIFY2(std::find(log.begin(), log.end(), "range 0..1000") != log.end(), name);
      // The bar reaches its end in the aborted run as well.
      QVERIFY2(!positions.empty() && positions.back() == 1000, name);
      QVERIFY2(std::find(positions.begin(), positions.end(), 500) != positions.end(), name);
      // Guards the test itself: without it, a run in which the button was never pressed could go
      // unnoticed.
      QVERIFY2(pressed == abort, name);
      QVERIFY(!server.control.Busy());
      QVERIFY(!server.control.CancelRequested());
    }
  }

  // A window's target id names its page before any page's address does.
  void aPageIsNamedByItsTargetIdFirstThenByItsAddress() {
    auto windows = std::make_shared<TestBrowserWindows>(script_);
    auto byAddress = TestHtmlDocument::Create(script_, u"", u"");
    auto byId = TestHtmlDocument::Create(script_, u"", u"");
    // The first window has "T1" as its address, the second has it as its target id. Looking for
    // "T1" has to give the second, although the first comes earlier in the list.
    windows->Add(std::make_shared<TestBrowser>(script_, u"b", u"T1", byAddress, u"T2"));
    windows->Add(std::make_shared<TestBrowser>(script_, u"a", u"http://example.test/a", byId, u"T1"));
    // A window with an empty address. An empty name must still find nothing, even though it equals
    // this address.
    windows->Add(std::make_shared<TestBrowser>(script_, u"frame", u"", byAddress));
    const CommHosts hosts{windows, nullptr, nullptr};
    const struct {
      const char* name;
      std::shared_ptr<HostObject> found;
    } cases[] = {{"T1", byId}, {"T2", byAddress}, {"http://example.test/a", byId}, {"", nullptr}, {"T3", nullptr}};
    for (const auto& c : cases) QVERIFY2(FindHostDocument(hosts, kJobWebPage, c.name) == c.found, c.name);
  }

  void documentNamesThatFindNothingGiveNoDocument() {
    auto office = std::make_shared<TestOfficeHost>(script_);
    auto document = TestTextDocument::Create(u"The dog.", script_);
    office->Open("file:///a.odt", document);
    // A mail host that fails with a HostError. The search turns this into a null document, so the
    // caller sees the same result as for an unknown name.
    const CommHosts hosts{nullptr, office, [](std::string_view) -> std::shared_ptr<HostObject> {
                            throw HostError(HostErrorKind::kClosed, "gone");
                          }};
    // An empty name with kind 2 does give the open text document. The others find nothing: a
    // document that is not open, a web page without a browser host, a failing mail host, and the
    // kinds 0 and 9, which do not exist.
    const struct {
      int kind;
      const char* name;
      bool found;
    } cases[] = {{2, "file:///a.odt", true}, {2, "", true},        {3, "file:///b.ods", false},
                 {1, "file:///a.odt", false}, {5, "mail", false}, {0, "", false}, {9, "file:///a.odt", false}};
    for (const auto& c : cases)
      QVERIFY2((FindHostDocument(hosts, c.kind, c.name) != nullptr) == c.found,
               (std::to_string(c.kind) + " " + c.name).c_str());
  }

  // --- The mail application's add-in ---

  void connectingBuildsOneBarPerExplorerAndReplacesTheOldOne() {
    Server server;
    auto application = TestMailApplication::Create(script_);
    auto first = application->AddExplorer();
    auto second = application->AddExplorer();
    // A bar of the application itself, so the search below has to tell the server's bar from
    // others by its name.
    first->TestBars().AddTestBar(u"Standard");
    // Connected twice on purpose. The second call has to remove the bars of the first, or every
    // explorer would end up with two.
    server.object.OnConnection(application);
    server.object.OnConnection(application);
    for (const auto& explorer : {first, second}) {
      int ours = 0;
      for (const auto& bar : explorer->TestBars().TestItems())
        if (bar->Name() == kCommandBarName) ++ours;
      QCOMPARE(ours, 1);
    }
    // The server's bar was added after "Standard", so it is the last one.
    auto bar = first->TestBars().TestItems().back();
    QVERIFY(bar->IsVisible());
    QCOMPARE(bar->Controls().size(), std::size_t(3));
    const TestControlState& translate = bar->ControlState(1);
    QCOMPARE(U(translate.caption), std::string("Tłumacz wiadomość"));
    QCOMPARE(translate.faceId, 4384);
    QCOMPARE(U(translate.onAction), std::string("!<Comvik.VarnakCommLumo>"));
    const TestControlState& combo = bar->ControlState(2);
    QCOMPARE(combo.type, kControlDropDown);
    QCOMPARE(U(combo.tag), std::string("Direction"));
    QCOMPARE(combo.width, 150);
    QCOMPARE(combo.items.size(), std::size_t(2));
    // The vector counts from 0 and listIndex from 1: items[1] is the second entry, while the
    // chosen index 1 is the first entry and matches the starting direction 1.
    QCOMPARE(U(combo.items[1]), std::string("Polski -> Angielski"));
    QCOMPARE(combo.listIndex, 1);
    QCOMPARE(U(bar->ControlState(3).caption), std::string("Opcje tłumaczenia"));
    QCOMPARE(bar->ControlState(3).faceId, 1664);
    // Another host builds nothing.
    server.object.OnConnection(TestTextDocument::Create(u"x", script_));
  }

  void theTranslateButtonTranslatesACopyOfTheSelectedMail() {
    Server server;
    auto application = TestMailApplication::Create(script_);
    auto explorer = application->AddExplorer();
    server.object.OnConnection(application);
    auto bar = explorer->TestBars().TestItems().back();
    auto mail = std::make_shared<TestMailItem>(script_, u"The dog.", u"The cat.\r\nThe house.");

    // Nothing selected, then a contact: nothing happens.
    bar->Click(1);
    // An item that is not a mail. Like the empty selection before it, it must leave the folder
    // without a new item.
    explorer->SelectItems({std::make_shared<TestOtherItem>()});
    bar->Click(1);
    QVERIFY(explorer->FolderItems().empty());

    explorer->SelectItems({mail});
    bar->Click(1);
    QCOMPARE(explorer->FolderItems().size(), std::size_t(1));
    // The translation goes into a new item in the folder, which is then displayed once. The
    // selected mail keeps its own text.
    auto copy = std::dynamic_pointer_cast<TestMailItem>(explorer->FolderItems().front());
    QVERIFY(copy);
    QCOMPARE(U(copy->SubjectText()), std::string("Ten pies."));
    QCOMPARE(U(copy->BodyText()), std::string("Ten kot.\r\nTen dom."));
    QCOMPARE(copy->Displays(), 1);
    QCOMPARE(U(mail->SubjectText()), std::string("The dog."));

    // The combo box sets the direction; a failed call is reported.
    bar->Choose(2, 2);
    // Choosing entry 2 of control 2 sets direction 2, so the entries of the list stand in the
    // order of the direction numbers.
    QCOMPARE(server.object.GetDirection(), 2);
    server.windows.TakeLog();
    // The copy can no longer be added to the folder. The click must not let the error out into the
    // mail application; the user gets a report instead.
    script_->FailCall("MailFolder.AddItem", HostErrorKind::kCallFailed);
    bar->Click(1);
    QCOMPARE(server.windows.TakeLog().back(), "report " + U(kMessageFailureText));
  }

  void disconnectingStopsEveryControlsEventsEvenWhenOneFails() {
    Server server;
    auto application = TestMailApplication::Create(script_);
    auto explorer = application->AddExplorer();
    server.object.OnConnection(application);
    auto bar = explorer->TestBars().TestItems().back();
    // Makes the disconnecting of a control fail, so OnDisconnection has to carry on past the error
    // to the remaining controls.
    script_->FailCall("CommandBarControl.Disconnect", HostErrorKind::kClosed);
    server.object.OnDisconnection();
    bar->Choose(2, 2);
    // The list no longer reaches the object: entry 2 was chosen and the direction is still 1.
    QCOMPARE(server.object.GetDirection(), 1);
    // Emptied first, so that the check after the click speaks of the options button alone.
    server.windows.TakeLog();
    bar->Click(3);
    QVERIFY(server.windows.TakeLog().empty());
  }
};

// The slots run in the order of their declaration. The first test depends on this, since it needs
// a process whose engine has not been started.
QTEST_MAIN(ControllerTest)
#include "controller_test.moc"
