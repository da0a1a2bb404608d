// In-memory browser for tests: a window list, browsers, HTML documents with
// frames, mouse events a test fires, and text ranges over the shown text.
//
// A document's body is held as HTML; its shown text is derived from it:
// tags are dropped, the common entities decoded, runs of white space shown
// as one blank, and block tags (p, div, br, li, h1..h6, tr, table) give
// "\r\n". A text range is a span of that text; writing it rewrites the HTML
// under the span. A range's parent element is the block it starts in. Every
// interface call enters the host's TestHostScript (test_host_script.h).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/browser_host.h"
#include "platform/hosts/test_hosts/test_host_script.h"

namespace vrk {

// The list of browser windows.
class TestBrowserWindows : public BrowserWindows {
 public:
  explicit TestBrowserWindows(std::shared_ptr<TestHostScript> script) : script_(std::move(script)) {}

  // Adds a window (any object) at the end, or removes one; both tell the
  // change handlers.
  void Add(std::shared_ptr<HostObject> window);
  void Remove(int index);
  TestHostScript& Script() { return *script_; }

  int Count() override;
  std::shared_ptr<HostObject> Item(int index) override;
  std::unique_ptr<HostEventConnection> OnChange(std::function<void()> handler) override;

 private:
  struct Handler {
    std::function<void()> call;
    bool connected = true;
  };
  std::vector<std::shared_ptr<HostObject>> windows_;
  std::vector<std::shared_ptr<Handler>> handlers_;
  std::shared_ptr<TestHostScript> script_;
};

// A browser window showing a document, with a target id (none by default).
class TestBrowser : public Browser {
 public:
  TestBrowser(std::shared_ptr<TestHostScript> script, std::u16string name, std::u16string url,
              std::shared_ptr<HostObject> document, std::u16string targetId = {})
      : script_(std::move(script)),
        name_(std::move(name)),
        url_(std::move(url)),
        targetId_(std::move(targetId)),
        document_(std::move(document)) {}

  std::u16string LocationName() override;
  std::u16string LocationURL() override;
  std::u16string TargetId() override;
  std::shared_ptr<HostObject> Document() override;

 private:
  std::shared_ptr<TestHostScript> script_;
  std::u16string name_;
  std::u16string url_;
  std::u16string targetId_;
  std::shared_ptr<HostObject> document_;
};

// A document with a title, a body of HTML, embedded frames, a selection and
// mouse events.
class TestHtmlDocument : public HtmlDocument, public std::enable_shared_from_this<TestHtmlDocument> {
 public:
  static std::shared_ptr<TestHtmlDocument> Create(std::shared_ptr<TestHostScript> script, std::u16string title,
                                                  std::u16string bodyHtml);

  // Makes the body a frameset: its outer HTML is "<FRAMESET ...>".
  void MakeFrameset() { frameset_ = true; }
  // Embeds an object (a TestBrowser for a frame).
  void Embed(std::shared_ptr<HostObject> object) { embedded_.push_back(std::move(object)); }
  const std::u16string& TitleText() const { return title_; }
  const std::u16string& BodyHtml() const { return html_; }
  // The shown text of the body.
  std::u16string ShownText() const;
  // Selects the shown text [start, end) (positions from 0), and reads the
  // selection back.
  void SelectText(std::size_t start, std::size_t end);
  std::u16string SelectedText() const;
  // Fires an event at every connected handler set; how many are connected.
  void Click();
  void DoubleClick();
  void ContextMenu();
  int ConnectedSinks() const;
  TestHostScript& Script() { return *script_; }

  std::u16string Title() override;
  void SetTitle(const std::u16string& title) override;
  std::shared_ptr<HtmlElement> Body() override;
  int FrameCount() override;
  std::vector<std::shared_ptr<HostObject>> EmbeddedObjects() override;
  std::shared_ptr<HtmlTextRange> SelectionRange() override;
  std::unique_ptr<HostEventConnection> AttachEvents(DocumentEventHandlers handlers) override;

 private:
  friend class TestHtmlElement;
  friend class TestHtmlTextRange;
  // One character of the shown text and the HTML it comes from.
  struct ShownChar {
    char16_t c;
    std::size_t htmlStart;
    std::size_t htmlEnd;
  };
  struct Sink {
    DocumentEventHandlers handlers;
    bool connected = true;
  };
  TestHtmlDocument(std::shared_ptr<TestHostScript> script, std::u16string title, std::u16string html)
      : script_(std::move(script)), title_(std::move(title)), html_(std::move(html)) {}

  std::vector<ShownChar> Shown() const;
  // The HTML span under shown characters [start, end).
  std::pair<std::size_t, std::size_t> HtmlSpan(std::size_t start, std::size_t end) const;
  void Fire(std::function<void()> DocumentEventHandlers::*event);

  std::shared_ptr<TestHostScript> script_;
  std::u16string title_;
  std::u16string html_;
  bool frameset_ = false;
  std::vector<std::shared_ptr<HostObject>> embedded_;
  std::size_t selectionStart_ = 0;
  std::size_t selectionEnd_ = 0;
  std::vector<std::shared_ptr<Sink>> sinks_;
};

}  // namespace vrk
