// The browser interfaces' contract, held by the in-memory browser: the window
// list and its change notice, browsers and their documents, frames, the body
// of a normal and of a frameset page, text ranges moved by words and
// characters, the document's mouse events, and planned failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/hosts/test_hosts/test_browser_host.h"

namespace vrk {
namespace {

// Builds windows, browsers and pages in memory, acts on them through the host interfaces, and
// checks the results, partly through test members such as BodyHtml and ConnectedSinks. GoogleTest
// makes a new fixture object for each test, so the script handed to a test's objects starts afresh
// there. Within one test the objects share it: a planned failure or a Close reaches pages already
// made.
class BrowserContract : public ::testing::Test {
 protected:
  std::shared_ptr<TestHostScript> script_ = std::make_shared<TestHostScript>();
};

TEST_F(BrowserContract, WindowListHoldsBrowsersAndTellsOfChanges) {
  TestBrowserWindows windows(script_);
  int changes = 0;
  auto connection = windows.OnChange([&] { ++changes; });
  auto page = TestHtmlDocument::Create(script_, u"Title", u"<p>Text</p>");
  windows.Add(std::make_shared<TestBrowser>(script_, u"Page", u"file:///C:/My%20Pages/a.htm", page));
  // A plain HostObject plays the window that is not a browser. It still takes a place in the list
  // and causes a notice, hence 2 changes and a count of 2.
  windows.Add(std::make_shared<HostObject>());
  EXPECT_EQ(changes, 2);

  ASSERT_EQ(windows.Count(), 2);
  auto browser = QueryHost<Browser>(windows.Item(0), "a browser");
  EXPECT_EQ(browser->LocationName(), u"Page");
  EXPECT_EQ(browser->LocationURL(), u"file:///C:/My%20Pages/a.htm");
  EXPECT_NE(TryQueryHost<HtmlDocument>(browser->Document()), nullptr);
  EXPECT_EQ(TryQueryHost<Browser>(windows.Item(1)), nullptr) << "a window that is not a browser";
  EXPECT_THROW(windows.Item(2), HostError);

  connection->Disconnect();
  windows.Remove(0);
  EXPECT_EQ(changes, 2) << "no notice after disconnecting";
  EXPECT_EQ(windows.Count(), 1);
}

TEST_F(BrowserContract, DocumentBodyFramesAndTitle) {
  auto frameDocument = TestHtmlDocument::Create(script_, u"Frame", u"<div>In the frame</div>");
  auto page = TestHtmlDocument::Create(script_, u"Top", u"<p>One &amp; two</p>\n<p>Three</p>");
  page->Embed(std::make_shared<TestBrowser>(script_, u"", u"", frameDocument));
  page->Embed(std::make_shared<HostObject>());

  page->SetTitle(u"Góra");
  EXPECT_EQ(page->Title(), u"Góra");
  auto body = page->Body();
  EXPECT_EQ(body->OuterHtml().substr(0, 6), u"<BODY>");
  EXPECT_EQ(body->InnerText(), u"One & two\r\nThree");
  body->SetInnerHtml(u"<p>Jeden</p>");
  EXPECT_EQ(body->InnerHtml(), u"<p>Jeden</p>");

  // Two objects are embedded but FrameCount takes in just the browser, while EmbeddedObjects lists
  // both in the order of the Embed calls.
  EXPECT_EQ(page->FrameCount(), 1);
  const auto embedded = page->EmbeddedObjects();
  ASSERT_EQ(embedded.size(), 2u);
  auto frame = QueryHost<Browser>(embedded[0], "a frame");
  EXPECT_EQ(QueryHost<HtmlDocument>(frame->Document(), "a document")->Body()->InnerText(), u"In the frame");
  EXPECT_EQ(TryQueryHost<Browser>(embedded[1]), nullptr);

  auto frameset = TestHtmlDocument::Create(script_, u"Frames", u"<frame src=a.htm>");
  frameset->MakeFrameset();
  EXPECT_EQ(frameset->Body()->OuterHtml().substr(0, 10), u"<FRAMESET ");
}

// Text runs skip markup, scripts, styles and comments; writing them keeps
// their count and order.
TEST_F(BrowserContract, TextRunsAreTheTextsBetweenTagsAndStayAsManyWhenWritten) {
  auto page = TestHtmlDocument::Create(
      script_, u"", u"One &amp; <b>two</b><script>if (a<b) x();</script><!-- c<d --><STYLE>p{}</STYLE>three");
  auto body = page->Body();
  EXPECT_EQ(body->InnerHtmlLength(), page->BodyHtml().size());
  // Neighbouring tags have an empty run between them: the three empty ones lie before the script,
  // the comment and the style block. The less-than signs inside the script and the comment open no
  // tag.
  ASSERT_EQ(body->TextRunCount(), 6);
  EXPECT_EQ(body->TextRuns(0, 10),
            (std::vector<std::u16string>{u"One &amp; ", u"two", u"", u"", u"", u"three"}));
  EXPECT_EQ(body->TextRuns(5, 3), (std::vector<std::u16string>{u"three"}));
  EXPECT_TRUE(body->TextRuns(6, 1).empty());
  // Runs hold markup text, so the ampersand is passed already escaped. The empty text clears the b
  // element but leaves its tags, so "three" is still run 5 in the next call.
  body->SetTextRuns(0, {u"Jeden &amp; ", u""});
  body->SetTextRuns(5, {u"trzy"});
  EXPECT_EQ(page->BodyHtml(), u"Jeden &amp; <b></b><script>if (a<b) x();</script><!-- c<d --><STYLE>p{}</STYLE>trzy");
  EXPECT_EQ(body->TextRunCount(), 6);
}

TEST_F(BrowserContract, TextRangesMoveByWordsAndCharacters) {
  auto page = TestHtmlDocument::Create(script_, u"", u"<p>Hello big world.</p><p>Second line</p>");
  ASSERT_EQ(page->ShownText(), u"Hello big world.\r\nSecond line");
  page->SelectText(6, 9);
  auto range = page->SelectionRange();
  EXPECT_EQ(range->Text(), u"big");

  // A word takes the blanks after it; a point and a line break are words.
  struct Step {
    bool start;
    TextUnit unit;
    int count;
    int moved;
    std::u16string text;
  };
  // The steps build on each other. In the shown text "big" is 6 to 9, "world" 10 to 15, the point
  // ends at 16 and the CR LF at 18. The start goes from 6 to 0, the end from 9 to 10, 15 and 18.
  // Two characters take the start to 2 and the end back to 16, as CR LF is one word but two
  // characters. Five words back from 2 stop at 0 after one move, and the result has no sign.
  const Step steps[] = {
      {true, TextUnit::kWord, -1, 1, u"Hello big"},
      {false, TextUnit::kWord, 1, 1, u"Hello big "},
      {false, TextUnit::kWord, 1, 1, u"Hello big world"},
      {false, TextUnit::kWord, 2, 2, u"Hello big world.\r\n"},
      {true, TextUnit::kCharacter, 2, 2, u"llo big world.\r\n"},
      {false, TextUnit::kCharacter, -2, 2, u"llo big world."},
      {true, TextUnit::kWord, -5, 1, u"Hello big world."},
      {false, TextUnit::kCharacter, -100, 16, u""},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(::testing::PrintToString(step.text));
    const int moved = step.start ? range->MoveStart(step.unit, step.count) : range->MoveEnd(step.unit, step.count);
    EXPECT_EQ(moved, step.moved);
    EXPECT_EQ(range->Text(), step.text);
  }

  page->SelectText(6, 9);
  auto word = page->SelectionRange();
  EXPECT_EQ(word->ParentElement()->InnerText(), u"Hello big world.");
  // SetText takes plain text, unlike SetTextRuns, and the ampersand is escaped on its way into the
  // markup.
  word->SetText(u"small & fine");
  EXPECT_EQ(word->Text(), u"small & fine");
  EXPECT_EQ(page->BodyHtml(), u"<p>Hello small &amp; fine world.</p><p>Second line</p>");
  word->MoveStart(TextUnit::kWord, -1);
  word->Select();
  EXPECT_EQ(page->SelectedText(), u"Hello small & fine");

  // The new text has 12 characters in place of 3, so the second line now starts at 18 + 9 = 27.
  page->SelectText(27, 33);
  EXPECT_EQ(page->SelectionRange()->ParentElement()->InnerText(), u"Second line");
}

TEST_F(BrowserContract, DocumentEventsReachConnectedHandlers) {
  auto page = TestHtmlDocument::Create(script_, u"", u"<p>x</p>");
  int clicks = 0, doubleClicks = 0, menus = 0;
  auto first = page->AttachEvents({[&] { ++clicks; }, [&] { ++doubleClicks; }, [&] { ++menus; }});
  auto second = page->AttachEvents({{}, [&] { ++doubleClicks; }, {}});
  EXPECT_EQ(page->ConnectedSinks(), 2);
  page->Click();
  page->DoubleClick();
  page->ContextMenu();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(doubleClicks, 2);
  EXPECT_EQ(menus, 1);

  first->Disconnect();
  // Letting go of the connection object disconnects too, so a caller must keep it for as long as
  // it wants events.
  second.reset();
  page->DoubleClick();
  EXPECT_EQ(doubleClicks, 2);
  EXPECT_EQ(page->ConnectedSinks(), 0);
}

TEST_F(BrowserContract, PlannedFailuresAndAClosedBrowser) {
  auto page = TestHtmlDocument::Create(script_, u"Old", u"<p>x</p>");
  script_->FailCall("HtmlDocument.SetTitle", HostErrorKind::kCallFailed);
  // The last argument is how many calls go through before the failing one: with 1 the first attach
  // works and the second throws.
  script_->FailCall("HtmlDocument.AttachEvents", HostErrorKind::kCallFailed, 1);
  try {
    page->SetTitle(u"New");
    ADD_FAILURE() << "the planned failure did not come";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Kind(), HostErrorKind::kCallFailed);
  }
  EXPECT_EQ(page->Title(), u"Old");
  page->SetTitle(u"New");
  EXPECT_EQ(page->TitleText(), u"New") << "only the first call fails";
  auto sink = page->AttachEvents({});
  EXPECT_THROW(page->AttachEvents({}), HostError) << "the second attach fails";
  // Failed calls are logged too: one that threw and one that worked make 2.
  EXPECT_EQ(script_->CallCount("HtmlDocument.SetTitle"), 2);

  script_->Close();
  try {
    page->Body();
    ADD_FAILURE() << "a closed browser answered";
  } catch (const HostError& error) {
    EXPECT_EQ(error.Kind(), HostErrorKind::kClosed);
  }
}

}  // namespace
}  // namespace vrk
