// The browser as the web-page translator and the automation server see it:
// the list of the desktop's browser windows, a browser with its address and
// document, an HTML document with its title, body, frames, selection and
// mouse events, its elements and text ranges.
//
// The real browser is an adapter of its own program; tests use
// test_hosts/test_browser_host.h. Every call may throw HostError (see
// host_objects.h); texts are UTF-16, as the page holds them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/hosts/host_objects.h"

namespace vrk {

class HtmlElement;
class HtmlTextRange;

// The browser windows open on the desktop.
class BrowserWindows {
 public:
  virtual ~BrowserWindows() = default;
  // How many windows the list holds now.
  virtual int Count() = 0;
  // Window 0 .. Count() - 1: usually a Browser, but any object may stand
  // there (QueryHost tells). Out of range: kCallFailed.
  virtual std::shared_ptr<HostObject> Item(int index) = 0;
  // Calls the handler after a window was added to or removed from the list.
  virtual std::unique_ptr<HostEventConnection> OnChange(std::function<void()> handler) = 0;
};

// One browser window (or the window of a frame).
class Browser : public virtual HostObject {
 public:
  // The title of the page shown.
  virtual std::u16string LocationName() = 0;
  // The address of the page shown, as the browser writes it ("%20" and all).
  virtual std::u16string LocationURL() = 0;
  // The browser's own name of the window (a debugging target's id), which
  // stays while the window goes from page to page; empty when it has none
  // (a frame's window).
  virtual std::u16string TargetId() = 0;
  // The page shown: an HtmlDocument when it is one (QueryHost tells).
  virtual std::shared_ptr<HostObject> Document() = 0;
};

// The handlers of a document's mouse events. The browser goes on with each
// event after its handler; an empty handler is not called.
struct DocumentEventHandlers {
  std::function<void()> onClick;
  std::function<void()> onDoubleClick;
  std::function<void()> onContextMenu;
};

// A live HTML document.
class HtmlDocument : public virtual HostObject {
 public:
  virtual std::u16string Title() = 0;
  virtual void SetTitle(const std::u16string& title) = 0;
  // The body element (for a frameset page, the frameset).
  virtual std::shared_ptr<HtmlElement> Body() = 0;
  // How many frames the document has (its frames' length).
  virtual int FrameCount() = 0;
  // The objects embedded in the document, in document order; each frame is
  // a Browser whose Document is the frame's document, other objects are not.
  virtual std::vector<std::shared_ptr<HostObject>> EmbeddedObjects() = 0;
  // A text range over the document's selection (collapsed at the caret when
  // nothing is selected); kCallFailed when the document has no selection.
  virtual std::shared_ptr<HtmlTextRange> SelectionRange() = 0;
  // Connects handlers to the document's click, double-click and context-menu
  // events; they stay connected until the connection is disconnected.
  virtual std::unique_ptr<HostEventConnection> AttachEvents(DocumentEventHandlers handlers) = 0;
};

// One element of a document.
class HtmlElement : public virtual HostObject {
 public:
  // The element with its own tags.
  virtual std::u16string OuterHtml() = 0;
  // What is between its tags, and replacing that.
  virtual std::u16string InnerHtml() = 0;
  virtual void SetInnerHtml(const std::u16string& html) = 0;
  // Its text as the page shows it; blocks are separated by "\r\n".
  virtual std::u16string InnerText() = 0;
  // How long its inner HTML is, without handing it over.
  virtual std::size_t InnerHtmlLength() = 0;

  // Its text runs, for a page too big to take whole: the texts between its
  // tags (not those of scripts, styles or comments) in document order, each
  // as HTML ("&amp;" for "&"). TextRunCount finds them; TextRuns reads up to
  // `count` from `first` (fewer at the end); SetTextRuns puts the texts of
  // the HTML given in place of the runs from `first` on. Writing runs keeps
  // them as many and in their order.
  virtual int TextRunCount() = 0;
  virtual std::vector<std::u16string> TextRuns(int first, int count) = 0;
  virtual void SetTextRuns(int first, const std::vector<std::u16string>& runs) = 0;
};

// The units a text range moves by.
enum class TextUnit { kCharacter, kWord };

// A range of a document's shown text. A word is a run of letters and digits
// with the blanks after it; each other character is a word of its own, and a
// line break ("\r\n") is one too.
class HtmlTextRange : public virtual HostObject {
 public:
  // The text in the range.
  virtual std::u16string Text() = 0;
  // Replaces the text in the range; the range then holds the new text.
  virtual void SetText(const std::u16string& text) = 0;
  // Moves the start (MoveStart) or the end (MoveEnd) by count units, forward
  // when positive, back when negative, never past the text's ends; the start
  // never passes the end (the other end moves along). Returns how many units
  // it moved.
  virtual int MoveStart(TextUnit unit, int count) = 0;
  virtual int MoveEnd(TextUnit unit, int count) = 0;
  // The element the range lies in.
  virtual std::shared_ptr<HtmlElement> ParentElement() = 0;
  // Makes the range the document's selection.
  virtual void Select() = 0;
};

}  // namespace vrk
