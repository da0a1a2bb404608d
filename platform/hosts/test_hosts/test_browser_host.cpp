/*
 * Holds a page as HTML and answers browser calls from it, so that a test can read, edit and select
 * text in memory. Elements and text ranges keep positions in the shown text, which Shown derives
 * from the HTML together with the source of each character; HtmlSpan turns such positions back
 * into the HTML that a write replaces. Nothing derived is stored, so the next read sees a write
 * made through another object of the same document. Interface calls here enter the shared script
 * first, so a planned failure stops them before they change anything.
 */
#include "platform/hosts/test_hosts/test_browser_host.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/foundations/html_entities.h"

namespace vrk {

namespace {

// The characters that HTML collapses: a run of them becomes one blank in Shown.
bool IsWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
// What separates words for Move. Unlike IsWhite it takes the no-break space and leaves out line
// ends, which count as words of their own.
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }
// Digits, ASCII letters and everything from U+00C0 up except the multiplication and division
// signs, so accented letters do not split a word.
bool IsWordChar(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Whether a tag (its text between "<" and ">") starts a new block of text.
bool IsBlockTag(std::u16string_view tag) {
  // A closing tag breaks the text just as its opening tag does, so "/p" is looked up as "p".
  if (!tag.empty() && tag.front() == u'/') tag.remove_prefix(1);
  std::u16string name;
  for (char16_t c : tag) {
    // The name ends at white space or a slash: "div class=x" gives "div" and "br/" gives "br".
    if (IsWhite(c) || c == u'/') break;
    name += Lower(c);
  }
  static constexpr std::array<std::u16string_view, 13> kBlocks{u"p",  u"div", u"br", u"li", u"h1",  u"h2",   u"h3",
                                                               u"h4", u"h5",  u"h6", u"tr", u"table", u"body"};
  return std::find(kBlocks.begin(), kBlocks.end(), name) != kBlocks.end();
}

}  // namespace

// --- Window list and browsers ------------------------------------------------------

void TestBrowserWindows::Add(std::shared_ptr<HostObject> window) {
  windows_.push_back(std::move(window));
  // Handlers run after the list has changed, so they see the new state. The loop walks a copy
  // because a handler may register another one and make the original vector reallocate; the flag
  // is read just before each call, so a handler disconnected earlier in the same round stays
  // silent.
  for (auto handlers = handlers_; const auto& handler : handlers)
    if (handler->connected) handler->call();
}

// The index counts from 0, as in Item, and must name a window in the list.
void TestBrowserWindows::Remove(int index) {
  windows_.erase(windows_.begin() + index);
  for (auto handlers = handlers_; const auto& handler : handlers)
    if (handler->connected) handler->call();
}

int TestBrowserWindows::Count() {
  script_->Enter("BrowserWindows.Count");
  return static_cast<int>(windows_.size());
}

std::shared_ptr<HostObject> TestBrowserWindows::Item(int index) {
  script_->Enter("BrowserWindows.Item");
  if (index < 0 || index >= static_cast<int>(windows_.size()))
    throw HostError(HostErrorKind::kCallFailed, "window " + std::to_string(index) + " does not exist");
  return windows_[static_cast<std::size_t>(index)];
}

std::unique_ptr<HostEventConnection> TestBrowserWindows::OnChange(std::function<void()> handler) {
  script_->Enter("BrowserWindows.OnChange");
  // The connection gets a pointer to the flag that shares ownership of the whole Handler, so the
  // flag stays valid even if the connection outlives this list. Disconnecting only clears the
  // flag; the entry stays in handlers_.
  auto state = std::make_shared<Handler>(Handler{std::move(handler)});
  handlers_.push_back(state);
  return std::make_unique<TestConnection<>>(std::shared_ptr<bool>(state, &state->connected), script_,
                                            "BrowserWindows.Disconnect");
}

std::u16string TestBrowser::LocationName() {
  script_->Enter("Browser.LocationName");
  return name_;
}

std::u16string TestBrowser::LocationURL() {
  script_->Enter("Browser.LocationURL");
  return url_;
}

std::u16string TestBrowser::TargetId() {
  script_->Enter("Browser.TargetId");
  return targetId_;
}

std::shared_ptr<HostObject> TestBrowser::Document() {
  script_->Enter("Browser.Document");
  return document_;
}

// --- Elements and text ranges ------------------------------------------------------

// The body, or the block of shown text [start, end) that a range lies in.
class TestHtmlElement : public HtmlElement {
 public:
  // A block's positions count characters of the shown text, not of the HTML, and are mapped again
  // on each call. For the body they are unused, since it covers the whole HTML.
  TestHtmlElement(std::shared_ptr<TestHtmlDocument> document, bool body, std::size_t start, std::size_t end)
      : document_(std::move(document)), body_(body), start_(start), end_(end) {}

  std::u16string OuterHtml() override {
    document_->script_->Enter("HtmlElement.OuterHtml");
    if (!body_) return Inner();
    if (document_->frameset_) return u"<FRAMESET cols=\"50%,50%\">" + document_->html_ + u"</FRAMESET>";
    return u"<BODY>" + document_->html_ + u"</BODY>";
  }
  std::u16string InnerHtml() override {
    document_->script_->Enter("HtmlElement.InnerHtml");
    return Inner();
  }
  void SetInnerHtml(const std::u16string& html) override {
    document_->script_->Enter("HtmlElement.SetInnerHtml");
    if (body_) {
      document_->html_ = html;
    } else {
      // The replaced span runs from the source of the block's first shown character to that of its
      // last, so the tags around the block stay in place.
      auto [from, to] = document_->HtmlSpan(start_, end_);
      document_->html_.replace(from, to - from, html);
    }
  }
  std::u16string InnerText() override {
    document_->script_->Enter("HtmlElement.InnerText");
    const std::u16string shown = document_->ShownText();
    if (body_) return shown;
    // substr throws when its start lies past the end, which can happen once the text has become
    // shorter than when the block was found.
    return shown.substr(std::min(start_, shown.size()), end_ - start_);
  }
  std::size_t InnerHtmlLength() override {
    document_->script_->Enter("HtmlElement.InnerHtmlLength");
    return InnerSpan().second - InnerSpan().first;
  }
  int TextRunCount() override {
    document_->script_->Enter("HtmlElement.TextRunCount");
    return static_cast<int>(RunSpans().size());
  }
  std::vector<std::u16string> TextRuns(int first, int count) override {
    document_->script_->Enter("HtmlElement.TextRuns");
    const auto spans = RunSpans();
    std::vector<std::u16string> runs;
    // The window is clipped to the runs that exist: with first -1 and count 2 only run 0 is
    // returned.
    for (int i = std::max(first, 0); i < static_cast<int>(spans.size()) && i < first + count; ++i) {
      const auto [from, to] = spans[static_cast<std::size_t>(i)];
      runs.push_back(document_->html_.substr(from, to - from));
    }
    return runs;
  }
  // The HTML is written as it comes (escaped text keeps the runs as they were).
  void SetTextRuns(int first, const std::vector<std::u16string>& runs) override {
    document_->script_->Enter("HtmlElement.SetTextRuns");
    const auto spans = RunSpans();
    // Goes from the last run to the first: a replacement of another length shifts the HTML behind
    // it, while the spans still to be written lie before it and stay right.
    for (int i = static_cast<int>(runs.size()) - 1; i >= 0; --i) {
      const int index = first + i;
      // Runs with no counterpart in the HTML are dropped without an error.
      if (index < 0 || index >= static_cast<int>(spans.size())) continue;
      const auto [from, to] = spans[static_cast<std::size_t>(index)];
      document_->html_.replace(from, to - from, runs[static_cast<std::size_t>(i)]);
    }
  }

 private:
  std::pair<std::size_t, std::size_t> InnerSpan() const {
    if (body_) return {0, document_->html_.size()};
    return document_->HtmlSpan(start_, end_);
  }
  std::u16string Inner() const {
    const auto [from, to] = InnerSpan();
    return document_->html_.substr(from, to - from);
  }
  // The text runs of the inner HTML as spans of the document's HTML: the
  // gaps between tags, comments, scripts and styles, empty ones too (so
  // writing runs never changes how many there are).
  std::vector<std::pair<std::size_t, std::size_t>> RunSpans() const {
    // The HTML is cut at the end only, not at the beginning, so the offsets found below are
    // offsets into the document and can be used to write.
    const auto [begin, end] = InnerSpan();
    const std::u16string_view html = std::u16string_view(document_->html_).substr(0, end);
    // Whether `what` (lower case) stands at i, case ignored.
    const auto at = [&html](std::size_t i, std::u16string_view what) {
      if (i + what.size() > html.size()) return false;
      for (std::size_t k = 0; k < what.size(); ++k) {
        const char16_t c = html[i + k];
        if ((c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c) != what[k]) return false;
      }
      return true;
    };
    const auto findNoCase = [&html, &at](std::u16string_view what, std::size_t from) {
      for (std::size_t i = from; i < html.size(); ++i)
        if (at(i, what)) return i;
      // The size stands for "not found"; the callers cap their result with it, so an unclosed
      // comment or script reaches to the end.
      return html.size();
    };
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t pos = begin;
    for (;;) {
      const std::size_t open = std::min(html.find(u'<', pos), html.size());
      // One run is recorded before each piece of markup and one after the last, so there is always
      // one run more than pieces: "a<b>c</b>" gives "a", "c" and an empty run.
      spans.emplace_back(pos, open);
      if (open == html.size()) break;
      if (html.substr(open, 4) == u"<!--") {
        pos = std::min(findNoCase(u"-->", open + 4) + 3, html.size());
        continue;
      }
      // Without a ">" the tag takes the rest of the HTML: size - 1 + 1 is the size.
      pos = std::min(html.find(u'>', open), html.size() - 1) + 1;
      // The content of a script or style is not text, so the position jumps behind its closing tag
      // and the whole element counts as one piece of markup.
      for (const std::u16string_view name : {std::u16string_view(u"script"), std::u16string_view(u"style")}) {
        if (!at(open + 1, name)) continue;
        const std::size_t close = findNoCase(std::u16string(u"</") + std::u16string(name), pos);
        pos = std::min(html.find(u'>', close), html.size() - 1) + 1;
      }
      if (pos >= html.size()) {
        spans.emplace_back(html.size(), html.size());
        break;
      }
    }
    return spans;
  }

  std::shared_ptr<TestHtmlDocument> document_;
  bool body_;
  std::size_t start_, end_;
};

// A span of a document's shown text.
class TestHtmlTextRange : public HtmlTextRange {
 public:
  // The positions may lie past the end of the text, or come to do so after another write; the
  // methods clamp them before using them.
  TestHtmlTextRange(std::shared_ptr<TestHtmlDocument> document, std::size_t start, std::size_t end)
      : document_(std::move(document)), start_(start), end_(end) {}

  std::u16string Text() override {
    document_->script_->Enter("HtmlTextRange.Text");
    const std::u16string shown = document_->ShownText();
    Clamp(shown.size());
    return shown.substr(start_, end_ - start_);
  }

  void SetText(const std::u16string& text) override {
    document_->script_->Enter("HtmlTextRange.SetText");
    Clamp(document_->ShownText().size());
    // The span covers any tags between the first and last character, so a write removes them:
    // replacing all of "a<b>b</b>c" leaves only the new text.
    auto [from, to] = document_->HtmlSpan(start_, end_);
    document_->html_.replace(from, to - from, EscapeHtmlText(text));
    // Counts the text before escaping, because positions count shown characters: "a<b" adds 3,
    // however long its escaped form is.
    end_ = start_ + text.size();
  }

  int MoveStart(TextUnit unit, int count) override {
    document_->script_->Enter("HtmlTextRange.MoveStart");
    const int moved = Move(start_, unit, count);
    // A start moved past the end takes the end along, leaving an empty range; MoveEnd does the
    // same the other way round.
    if (start_ > end_) end_ = start_;
    return moved;
  }

  int MoveEnd(TextUnit unit, int count) override {
    document_->script_->Enter("HtmlTextRange.MoveEnd");
    const int moved = Move(end_, unit, count);
    if (end_ < start_) start_ = end_;
    return moved;
  }

  std::shared_ptr<HtmlElement> ParentElement() override {
    document_->script_->Enter("HtmlTextRange.ParentElement");
    const std::u16string shown = document_->ShownText();
    Clamp(shown.size());
    std::size_t blockStart = 0;
    // A line mark takes two characters, so the nearest one that can end before the range begins at
    // start_ - 2; below 2 there is none, and the subtraction would wrap. In "ab\r\ncd" with start_
    // 4 the mark is found at 2 and the block is 4 to 6.
    if (start_ >= 2)
      if (const std::size_t mark = shown.rfind(u"\r\n", start_ - 2); mark != std::u16string::npos)
        blockStart = mark + 2;
    std::size_t blockEnd = shown.find(u"\r\n", start_);
    if (blockEnd == std::u16string::npos) blockEnd = shown.size();
    return std::make_shared<TestHtmlElement>(document_, false, blockStart, blockEnd);
  }

  void Select() override {
    document_->script_->Enter("HtmlTextRange.Select");
    document_->SelectText(start_, end_);
  }

 private:
  // The end is limited first and the start then to the end, which keeps start_ <= end_ <= size, so
  // the lengths taken from them cannot wrap.
  void Clamp(std::size_t size) {
    end_ = std::min(end_, size);
    start_ = std::min(start_, end_);
  }

  // Moves a position by units; returns how many it moved.
  int Move(std::size_t& position, TextUnit unit, int count) {
    const std::u16string shown = document_->ShownText();
    Clamp(shown.size());
    position = std::min(position, shown.size());
    // A word starts at each character that is not a blank, unless it goes on
    // a run of letters and digits or is the line feed of a "\r\n".
    auto startsWord = [&](std::size_t p) {
      // Both ends of the text count as word starts, which is what stops the loops below from
      // running out of the text.
      if (p == 0 || p >= shown.size()) return true;
      const char16_t c = shown[p], before = shown[p - 1];
      if (IsBlank(c)) return false;
      if (IsWordChar(c) && IsWordChar(before)) return false;
      return !(c == u'\n' && before == u'\r');
    };
    // Units other than kWord move by one character. In "Hi, you" words start at 0, 2 and 4, so
    // three word steps from 0 reach 2, 4 and the end, 7. The result is a positive number in both
    // directions, smaller than asked when an end is reached.
    int moved = 0;
    for (; count > 0 && position < shown.size(); --count, ++moved) {
      ++position;
      if (unit == TextUnit::kWord)
        while (!startsWord(position)) ++position;
    }
    for (; count < 0 && position > 0; ++count, ++moved) {
      --position;
      if (unit == TextUnit::kWord)
        while (!startsWord(position)) --position;
    }
    return moved;
  }

  std::shared_ptr<TestHtmlDocument> document_;
  std::size_t start_, end_;
};

// --- Document ---------------------------------------------------------------------

std::shared_ptr<TestHtmlDocument> TestHtmlDocument::Create(std::shared_ptr<TestHostScript> script,
                                                           std::u16string title, std::u16string bodyHtml) {
  // The constructor is private, so make_shared cannot reach it. The document must be owned by a
  // shared_ptr, because Body and SelectionRange call shared_from_this.
  return std::shared_ptr<TestHtmlDocument>(new TestHtmlDocument(std::move(script), std::move(title),
                                                                std::move(bodyHtml)));
}

// Scans the HTML once from left to right. For "<p>ab</p><p>cd</p>" it gives "ab\r\ncd", with "a"
// from HTML 3 to 4 and "c" from 12 to 13.
std::vector<TestHtmlDocument::ShownChar> TestHtmlDocument::Shown() const {
  std::vector<ShownChar> shown;
  auto lastIs = [&](char16_t c) { return !shown.empty() && shown.back().c == c; };
  std::size_t i = 0;
  const std::size_t n = html_.size();
  while (i < n) {
    const char16_t c = html_[i];
    if (c == u'<') {
      std::size_t close = html_.find(u'>', i);
      if (close == std::u16string::npos) close = n - 1;
      // A break is added only after shown text that does not already end in one, so "</p><p>"
      // gives a single "\r\n" and a leading "<p>" none.
      if (IsBlockTag(std::u16string_view(html_).substr(i + 1, close - i - 1)) && !shown.empty() && !lastIs(u'\n')) {
        if (lastIs(u' ')) shown.pop_back();
        // Both characters get an empty span at the tag, since no HTML text stands for them.
        shown.push_back({u'\r', i, i});
        shown.push_back({u'\n', i, i});
      }
      i = close + 1;
    } else if (IsWhite(c)) {
      std::size_t j = i;
      while (j < n && IsWhite(html_[j])) ++j;
      // White space at the start of the text or right after a break is not shown. Otherwise the
      // blank owns the whole run, so replacing it replaces all of it.
      if (!shown.empty() && !lastIs(u'\n')) shown.push_back({u' ', i, j});
      i = j;
    } else if (c == u'&') {
      // A semicolon more than 12 characters away is not taken as the end of an entity. Unless the
      // entity decodes to exactly one character, the "&" is shown as it stands and the scan goes
      // on behind it.
      const std::size_t semicolon = html_.find(u';', i);
      const std::u16string_view entity =
          semicolon == std::u16string::npos || semicolon - i > 12 ? std::u16string_view()
                                                                  : std::u16string_view(html_).substr(i, semicolon - i + 1);
      const std::u16string decoded = HtmlEntityToWide(entity);
      if (!entity.empty() && decoded.size() == 1 && decoded != entity) {
        shown.push_back({decoded[0], i, semicolon + 1});
        i = semicolon + 1;
      } else {
        shown.push_back({c, i, i + 1});
        ++i;
      }
    } else {
      shown.push_back({c, i, i + 1});
      ++i;
    }
  }
  while (!shown.empty() && (lastIs(u' ') || lastIs(u'\n') || lastIs(u'\r'))) shown.pop_back();
  return shown;
}

std::u16string TestHtmlDocument::ShownText() const {
  std::u16string text;
  for (const ShownChar& c : Shown()) text += c.c;
  return text;
}

std::pair<std::size_t, std::size_t> TestHtmlDocument::HtmlSpan(std::size_t start, std::size_t end) const {
  const auto shown = Shown();
  // Past the last shown character the span is empty and lies at the end of the HTML, so a write
  // there appends.
  if (start >= shown.size()) return {html_.size(), html_.size()};
  end = std::min(end, shown.size());
  // An empty range gives an insertion point just before the character at start.
  if (end <= start) return {shown[start].htmlStart, shown[start].htmlStart};
  return {shown[start].htmlStart, shown[end - 1].htmlEnd};
}

void TestHtmlDocument::SelectText(std::size_t start, std::size_t end) {
  // A start behind the end gives an empty selection at the end. The text's length is not checked
  // here; SelectedText and the text range limit the positions when they read.
  selectionStart_ = std::min(start, end);
  selectionEnd_ = end;
}

std::u16string TestHtmlDocument::SelectedText() const {
  const std::u16string shown = ShownText();
  const std::size_t end = std::min(selectionEnd_, shown.size());
  return shown.substr(std::min(selectionStart_, end), end - std::min(selectionStart_, end));
}

void TestHtmlDocument::Fire(std::function<void()> DocumentEventHandlers::*event) {
  // Works on a copy, as the window list does, so a handler may attach another. Events that a
  // handler set left empty are skipped, because calling an empty std::function throws.
  for (auto sinks = sinks_; const auto& sink : sinks)
    if (sink->connected && sink->handlers.*event) (sink->handlers.*event)();
}

void TestHtmlDocument::Click() { Fire(&DocumentEventHandlers::onClick); }
void TestHtmlDocument::DoubleClick() { Fire(&DocumentEventHandlers::onDoubleClick); }
void TestHtmlDocument::ContextMenu() { Fire(&DocumentEventHandlers::onContextMenu); }

// Detached sinks stay in the list, so the flags are counted rather than the entries.
int TestHtmlDocument::ConnectedSinks() const {
  return static_cast<int>(std::count_if(sinks_.begin(), sinks_.end(), [](const auto& s) { return s->connected; }));
}

std::u16string TestHtmlDocument::Title() {
  script_->Enter("HtmlDocument.Title");
  return title_;
}

void TestHtmlDocument::SetTitle(const std::u16string& title) {
  script_->Enter("HtmlDocument.SetTitle");
  title_ = title;
}

std::shared_ptr<HtmlElement> TestHtmlDocument::Body() {
  script_->Enter("HtmlDocument.Body");
  return std::make_shared<TestHtmlElement>(shared_from_this(), true, 0, 0);
}

int TestHtmlDocument::FrameCount() {
  script_->Enter("HtmlDocument.FrameCount");
  // Only embedded objects that answer as a Browser are frames; EmbeddedObjects returns the others
  // too.
  return static_cast<int>(std::count_if(embedded_.begin(), embedded_.end(),
                                        [](const auto& object) { return TryQueryHost<Browser>(object) != nullptr; }));
}

std::vector<std::shared_ptr<HostObject>> TestHtmlDocument::EmbeddedObjects() {
  script_->Enter("HtmlDocument.EmbeddedObjects");
  return embedded_;
}

std::shared_ptr<HtmlTextRange> TestHtmlDocument::SelectionRange() {
  script_->Enter("HtmlDocument.SelectionRange");
  // The range takes the positions as they are now; a later SelectText does not move it.
  return std::make_shared<TestHtmlTextRange>(shared_from_this(), selectionStart_, selectionEnd_);
}

std::unique_ptr<HostEventConnection> TestHtmlDocument::AttachEvents(DocumentEventHandlers handlers) {
  script_->Enter("HtmlDocument.AttachEvents");
  auto sink = std::make_shared<Sink>(Sink{std::move(handlers)});
  sinks_.push_back(sink);
  return std::make_unique<TestConnection<>>(std::shared_ptr<bool>(sink, &sink->connected), script_,
                                            "HtmlDocument.DetachEvents");
}

}  // namespace vrk
