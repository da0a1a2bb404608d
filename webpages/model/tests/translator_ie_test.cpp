/*
 * Runs TTranslatorIE against test documents and browsers and checks the page text, sinks, progress
 * and word map that it leaves. Each test builds its own PageSet of fixture dictionaries, and its
 * pages report to a host script that can count calls, make a call fail or close the browser.
 * TranslateDocument returns only when the run is over, so the expectations can follow it directly.
 * A double click merely sets a flag, so the look-up tests select text, double-click and then call
 * ProcessPendingLookUp themselves. The expected Polish words depend on the fixture dictionaries
 * and change with them.
 */
#include "webpages/model/translator_ie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "platform/hosts/test_hosts/test_browser_host.h"
#include "webpages/model/testing/page_set.h"

namespace vrk {
namespace {

const int kEnglishPolish = LanguagesToPair(kLangEnglish, kLangPolish);

// Page text is compared as UTF-8, so that it matches the narrow literals and a mismatch prints
// readably.
std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

// The translators are locals of the test bodies, so they are gone before TearDown drops the set
// whose dictionaries they use.
class TranslatorIETest : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    std::string error;
    // The scratch folder bears the test's name because PageSet deletes and rebuilds the
    // dictionaries below it; a shared folder would let one test wipe another's.
    set_ = std::make_unique<testing_support::PageSet>(
        fs::path(VRK_FIXTURES) / "page_set",
        fs::path(VRK_TEST_TMP) / testing::UnitTest::GetInstance()->current_test_info()->name(), error);
    // A fatal failure here skips the test body, so no test runs on missing dictionaries; TearDown
    // still follows.
    ASSERT_TRUE(set_->Loaded()) << error;
    script_ = std::make_shared<TestHostScript>();
  }
  void TearDown() override { set_.reset(); }

  // The page is tied to script_, so a failure set there strikes the calls made to this page.
  std::shared_ptr<TestHtmlDocument> Page(std::u16string title, std::u16string body) {
    return TestHtmlDocument::Create(script_, std::move(title), std::move(body));
  }
  // Wraps a document as a browser, the form in which a page embeds its frames and in which the
  // look-up reaches the page.
  std::shared_ptr<TestBrowser> Window(std::shared_ptr<HostObject> document) {
    return std::make_shared<TestBrowser>(script_, u"page", u"file:///page.htm", std::move(document));
  }

  std::unique_ptr<testing_support::PageSet> set_;
  std::shared_ptr<TestHostScript> script_;
};

// The pages nest as top, middle, inner, with other as the second frame of top, so the recursion
// has to go down two levels and come back for the sibling.
TEST_F(TranslatorIETest, TitleBodyAndFramesThreeLevelsDeepAreTranslatedEachWithItsSink) {
  auto inner = Page(u"", u"<p>house</p>");
  auto middle = Page(u"", u"<p>dog</p>");
  middle->Embed(Window(inner));
  auto other = Page(u"", u"<p>cat</p>");
  auto top = Page(u"Red house", u"<p>black cat</p>");
  top->Embed(Window(middle));
  top->Embed(Window(other));
  TTranslatorIE translator;
  std::vector<int> progress;
  int started = 0, finished = 0;
  translator.OnStarted = [&] { ++started; };
  // The run must already count as over when this handler is called.
  translator.OnFinished = [&] {
    ++finished;
    EXPECT_FALSE(translator.Running());
  };
  translator.OnProgress = [&](int, int current, int) { progress.push_back(current); };
  translator.TranslateDocument(top, kEnglishPolish);

  EXPECT_EQ(Utf8(top->TitleText()), "Czerwony dom");
  EXPECT_EQ(Utf8(top->BodyHtml()), "<p>czarny kot</p>");
  EXPECT_EQ(Utf8(middle->BodyHtml()), "<p>pies</p>");
  EXPECT_EQ(Utf8(inner->BodyHtml()), "<p>dom</p>");
  EXPECT_EQ(Utf8(other->BodyHtml()), "<p>kot</p>");
  // One sink for each of the four documents: top, middle, inner and other.
  EXPECT_EQ(translator.AttachedSinks(), 4);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(finished, 1);
  // Two frames: the first ends at 500, where the second starts.
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1000);
  // Only the presence of 500 is checked, not its place: each body's thread reports on the whole
  // scale up to 1000, so the values may fall back between documents.
  EXPECT_NE(std::find(progress.begin(), progress.end(), 500), progress.end());
  // Every translated word is in the sorted map with its source.
  std::vector<std::string> words;
  for (const TranslatedWord& entry : translator.WordMap()) words.push_back(entry.Word + "<" + entry.Source);
  // The look-up searches the map by halving and would miss words if this order were broken.
  EXPECT_TRUE(std::is_sorted(translator.WordMap().begin(), translator.WordMap().end(),
                             [](const auto& a, const auto& b) { return a.Word < b.Word; }));
  EXPECT_NE(std::find(words.begin(), words.end(), "kot<cat"), words.end());
  EXPECT_NE(std::find(words.begin(), words.end(), "pies<dog"), words.end());
}

// The outer HTML of such a body begins with the frameset tag, which makes TranslateFrame pass over
// the text and the sink but still walk the frames.
TEST_F(TranslatorIETest, AFramesetBodyIsLeftAndItsFramesAreTranslated) {
  auto frame = Page(u"", u"<p>dog</p>");
  auto top = Page(u"", u"<frame src=a.htm>");
  top->MakeFrameset();
  top->Embed(Window(frame));
  TTranslatorIE translator;
  translator.TranslateDocument(top, kEnglishPolish);
  EXPECT_EQ(Utf8(top->BodyHtml()), "<frame src=a.htm>");
  EXPECT_EQ(Utf8(frame->BodyHtml()), "<p>pies</p>");
  // Only the frame's document has a sink; the frameset page gets none.
  EXPECT_EQ(translator.AttachedSinks(), 1);
  EXPECT_EQ(top->ConnectedSinks(), 0);
  EXPECT_EQ(frame->ConnectedSinks(), 1);
}

TEST_F(TranslatorIETest, AStopStartsNoFurtherFrameAndTheRunEnds) {
  auto first = Page(u"", u"<p>dog</p>");
  auto second = Page(u"", u"<p>cat</p>");
  auto top = Page(u"", u"<p>house</p>");
  top->Embed(Window(first));
  top->Embed(Window(second));
  TTranslatorIE translator;
  int finished = 0;
  translator.OnFinished = [&] { ++finished; };
  // The first frame's end is the progress 500: the stop comes there.
  translator.OnProgress = [&](int, int current, int) {
    // No thread runs between two frames, so the stop only raises the flag, which the frame loop
    // tests before it takes the second frame.
    if (current == 500) translator.Stop();
  };
  translator.TranslateDocument(top, kEnglishPolish);
  EXPECT_EQ(Utf8(top->BodyHtml()), "<p>dom</p>");
  EXPECT_EQ(Utf8(first->BodyHtml()), "<p>pies</p>");
  EXPECT_EQ(Utf8(second->BodyHtml()), "<p>cat</p>");
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(translator.Running());
  // The next run starts afresh.
  translator.OnProgress = nullptr;
  // The stop flag is cleared with each run, so the same translator can translate the page it had
  // left.
  translator.TranslateDocument(second, kEnglishPolish);
  EXPECT_EQ(Utf8(second->BodyHtml()), "<p>kot</p>");
}

// A body over the limit is never read whole: its text runs go a batch at a
// time, with the result the whole body gets; a stop keeps the batches
// written and reads no more.
TEST_F(TranslatorIETest, AHugeBodyGoesTextRunByTextRun) {
  std::u16string html;
  for (int i = 0; i < 300; ++i) html += u"<p>black cat</p>\n";
  html += u"<script>var cat = 1 < 2;</script><p>dog &amp; house</p>\n";
  auto whole = Page(u"", html);
  TTranslatorIE translator;
  translator.TranslateDocument(whole, kEnglishPolish);
  // Guards the comparison below: if the whole body had stayed untranslated, two untouched pages
  // would compare equal.
  ASSERT_NE(whole->BodyHtml(), html);

  // A script of its own keeps the counts to the huge page; script_ already holds the whole-body
  // read of the first run.
  auto runsScript = std::make_shared<TestHostScript>();
  auto huge = TestHtmlDocument::Create(runsScript, u"", html);
  // Each of the 300 paragraphs takes 17 characters with its line break, 5100 in all, so a limit of
  // 100 forces the way by runs.
  translator.WholeBodyLimit = 100;
  translator.TranslateDocument(huge, kEnglishPolish);
  EXPECT_EQ(Utf8(huge->BodyHtml()), Utf8(whole->BodyHtml()));
  EXPECT_EQ(runsScript->CallCount("HtmlElement.InnerHtml"), 0);
  // The 300 paragraphs alone give more than 600 runs, and three batches must cover them together
  // with the script and the last paragraph.
  EXPECT_EQ(runsScript->CallCount("HtmlElement.TextRuns"), 3);
  std::vector<std::string> words;
  for (const TranslatedWord& entry : translator.WordMap()) words.push_back(entry.Word + "<" + entry.Source);
  EXPECT_NE(std::find(words.begin(), words.end(), "kot<cat"), words.end());

  auto stopped = Page(u"", html);
  translator.OnProgress = [&](int, int current, int) {
    // The run opens with progress 0, and batch threads report no progress of their own, so the
    // first value above 0 comes when a batch has been written.
    if (current > 0) translator.Stop();
  };
  translator.TranslateDocument(stopped, kEnglishPolish);
  const std::string result = Utf8(stopped->BodyHtml());
  int translated = 0, left = 0;
  for (std::size_t at = result.find("czarny kot"); at != std::string::npos; at = result.find("czarny kot", at + 1))
    ++translated;
  for (std::size_t at = result.find("black cat"); at != std::string::npos; at = result.find("black cat", at + 1)) ++left;
  // The first batch: the empty run before the first paragraph, then each
  // paragraph's text and the line break after it.
  EXPECT_EQ(translated, TTranslatorIE::kRunsPerBatch / 2);
  // No paragraph is lost or left half translated: each one counts on exactly one side.
  EXPECT_EQ(translated + left, 300);
  EXPECT_FALSE(translator.Running());
}

// Each failure set here strikes one call. The top page is handled before its frame, so it loses
// its sink and its new body, while the frame's calls succeed.
TEST_F(TranslatorIETest, BrowserFailuresAreSwallowedAndTheRestIsTranslated) {
  auto frame = Page(u"", u"<p>dog</p>");
  auto top = Page(u"A & B", u"<p>house</p>");
  top->Embed(Window(frame));
  script_->FailCall("HtmlDocument.AttachEvents", HostErrorKind::kCallFailed);
  script_->FailCall("HtmlElement.SetInnerHtml", HostErrorKind::kCallFailed);
  TTranslatorIE translator;
  translator.TranslateDocument(top, kEnglishPolish);
  // The ampersand goes to the thread as an entity and must come back as a plain character.
  EXPECT_EQ(Utf8(top->TitleText()), "A & B");
  EXPECT_EQ(Utf8(top->BodyHtml()), "<p>house</p>");
  EXPECT_EQ(Utf8(frame->BodyHtml()), "<p>pies</p>");
  EXPECT_EQ(translator.AttachedSinks(), 1);
  // A closed browser ends the run quietly.
  script_->Close();
  translator.TranslateDocument(top, kEnglishPolish);
  EXPECT_FALSE(translator.Running());
}

// The look-up after a double click on the shown text [start, end).
struct LookUp {
  std::size_t start;
  std::size_t end;
  std::vector<std::string> captions;  // empty: no pop-up
  std::string selected;               // the selection afterwards
};

// The first caption is the clicked text and the meanings follow without repeats: "kot" with the
// meanings "kot" and "kocur" gives two captions. In the second row the selection must grow from 17
// back to 13, where the rendering "jeż europejski" begins.
TEST_F(TranslatorIETest, ADoubleClickOffersTheSourceWordsMeaningsOverTheWholeWordOrRendering) {
  // Shown: "czarny kot i jeż europejski" (positions from 0).
  const LookUp cases[] = {
      {7, 10, {"kot", "kocur"}, "kot"},
      {17, 27, {"europejski", "jeż europejski"}, "jeż europejski"},  // part of a two-word rendering
      {0, 6, {}, "czarny"},                                // one meaning only: no pop-up
  };
  for (const LookUp& c : cases) {
    SCOPED_TRACE(c.start);
    auto page = Page(u"", u"<p>black cat and hedgehog</p>");
    TTranslatorIE translator;
    // The look-up reads the selection through WebBrowser and does nothing while it is unset.
    translator.WebBrowser = Window(page);
    translator.TranslateDocument(page, kEnglishPolish);
    ASSERT_EQ(Utf8(page->ShownText()), "czarny kot i jeż europejski");
    page->SelectText(c.start, c.end);
    page->DoubleClick();
    EXPECT_TRUE(translator.LookUpPending());
    translator.ProcessPendingLookUp();
    EXPECT_FALSE(translator.LookUpPending());
    std::vector<std::string> captions;
    for (const auto& caption : translator.PopupCaptions()) captions.push_back(Utf8(caption));
    // A list of one, the clicked word alone, brings no pop-up, so the last row accepts either that
    // or an empty list.
    if (c.captions.size() > 1)
      EXPECT_EQ(captions, c.captions);
    else
      EXPECT_LE(captions.size(), 1U);
    EXPECT_EQ(Utf8(page->SelectedText()), c.selected);
  }
}

// The clicked text becomes a caption only when a map entry fits it, so the list is empty here and
// the entry index stays at -1.
TEST_F(TranslatorIETest, AWordThatWasNotTranslatedOffersNothing) {
  auto page = Page(u"", u"<p>dog Xyzzy</p>");
  TTranslatorIE translator;
  translator.WebBrowser = Window(page);
  translator.TranslateDocument(page, kEnglishPolish);
  ASSERT_EQ(Utf8(page->ShownText()), "pies Xyzzy");
  page->SelectText(5, 10);
  page->DoubleClick();
  translator.ProcessPendingLookUp();
  EXPECT_TRUE(translator.PopupCaptions().empty());
  EXPECT_EQ(translator.ClickedEntry(), -1);
}

TEST_F(TranslatorIETest, AChosenAlternativeReplacesTheWordAndOffersTheSameAlternativesAgain) {
  auto page = Page(u"", u"<p>black dog</p>");
  TTranslatorIE translator;
  translator.WebBrowser = Window(page);
  // Counts the calls and ignores the callback; the test makes its choice through AlternativeClick
  // instead.
  struct Popup : AlternativesPopup {
    explicit Popup(int& shown) : shown_(shown) {}
    void Show(const std::vector<std::u16string>&, std::function<void(int)>) override { ++shown_; }
    int& shown_;
  };
  int shown = 0;
  translator.MakePopup = [&] { return std::make_unique<Popup>(shown); };
  translator.TranslateDocument(page, kEnglishPolish);
  ASSERT_EQ(Utf8(page->ShownText()), "czarny pies");
  page->SelectText(7, 11);
  page->DoubleClick();
  translator.ProcessPendingLookUp();
  ASSERT_EQ(translator.PopupCaptions().size(), 2U);
  EXPECT_EQ(shown, 1);
  // Index 0 is the clicked "pies" itself, so 1 picks "kundel".
  translator.AlternativeClick(1);
  EXPECT_EQ(Utf8(page->ShownText()), "czarny kundel");

  // The new word has six letters, hence 7 to 13. It is found because the choice added a map entry
  // for "kundel" with the source and neighbours of "pies".
  page->SelectText(7, 13);
  page->DoubleClick();
  translator.ProcessPendingLookUp();
  std::vector<std::string> captions;
  for (const auto& caption : translator.PopupCaptions()) captions.push_back(Utf8(caption));
  // The clicked word leads again, so the order is now the reverse of the first look-up's.
  EXPECT_EQ(captions, (std::vector<std::string>{"kundel", "pies"}));
  EXPECT_EQ(shown, 2);
}

// ProcessPendingLookUp returns before it clears the flag when the look-up is off. The sink is
// attached all the same and has to be released.
TEST_F(TranslatorIETest, WithoutTheLookUpADoubleClickOnlyMarksItPending) {
  auto page = Page(u"", u"<p>black dog</p>");
  TTranslatorIE translator(false);
  translator.WebBrowser = Window(page);
  translator.TranslateDocument(page, kEnglishPolish);
  page->SelectText(7, 11);
  page->DoubleClick();
  translator.ProcessPendingLookUp();
  EXPECT_TRUE(translator.LookUpPending());
  EXPECT_TRUE(translator.PopupCaptions().empty());
  translator.ReleaseEventSinks();
  EXPECT_EQ(page->ConnectedSinks(), 0);
}

}  // namespace
}  // namespace vrk
