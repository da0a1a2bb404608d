/*
 * Presents the pages of running Chromium browsers as browser windows, documents, elements and text
 * ranges, over the DevTools protocol. The window list reads each profile folder's port file, keeps
 * one connection per folder and makes a target object for each page. Documents, elements and
 * ranges hold only a target, a frame id and numbers; each operation runs a small function in the
 * frame's isolated world through PageTarget::Run, which creates that world on first use. Page
 * events come back through a binding and reach the handlers from the event loop. Failures are
 * raised as HostError.
 */
#include "chromium_browser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "webpages/chromium/devtools_connection.h"
#include "webpages/chromium/page_script.h"

namespace vrk {
namespace {

using chromium::Connection;
using chromium::Fail;
using chromium::kBindingName;
using chromium::kWorldName;

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

// --- A page target: its session, isolated worlds and event sinks ----------------------------

struct Sink {
  DocumentEventHandlers handlers;
  // Read again just before a handler runs, so an event already queued when the connection ends is
  // not delivered.
  bool connected = true;
};

// A page, or a frame of a page that runs in a process of its own (a
// cross-site frame), which Chromium makes a target of its own: the page's
// session attaches to those automatically, and they to theirs.
class PageTarget : public std::enable_shared_from_this<PageTarget> {
 public:
  PageTarget(std::shared_ptr<Connection> connection, QString targetId)
      : connection_(std::move(connection)), targetId_(std::move(targetId)) {}
  ~PageTarget() {
    // The session's handler is registered with the connection, which may live on with other
    // targets, so it is removed here.
    if (!session_.isEmpty()) connection_->DropSession(session_);
  }

  const QString& Id() const { return targetId_; }

  // Sent without a session, so the title and address of a page can be read without attaching to
  // it.
  QJsonObject Info() {
    return connection_->Call(QStringLiteral("Target.getTargetInfo"), {{QStringLiteral("targetId"), targetId_}})
        .value(QStringLiteral("targetInfo"))
        .toObject();
  }

  QJsonObject Call(const QString& method, const QJsonObject& params = {}) {
    // Asking for the session here attaches the target on first use, so callers need no set-up
    // step.
    return connection_->Call(method, params, Session());
  }

  // The frame tree's node of a frame (the root for an empty id); empty when
  // the frame is gone.
  QJsonObject FrameNode(const QString& frameId) {
    const QJsonObject root = Call(QStringLiteral("Page.getFrameTree")).value(QStringLiteral("frameTree")).toObject();
    if (frameId.isEmpty()) return root;
    // A depth-first search through the nested child frames; an empty object means not found.
    std::function<QJsonObject(const QJsonObject&)> find = [&](const QJsonObject& node) -> QJsonObject {
      if (node.value(QStringLiteral("frame")).toObject().value(QStringLiteral("id")).toString() == frameId) return node;
      for (const QJsonValue child : node.value(QStringLiteral("childFrames")).toArray()) {
        QJsonObject found = find(child.toObject());
        if (!found.isEmpty()) return found;
      }
      return {};
    };
    return find(root);
  }

  // Calls vrkLib's function `body` (a function of vrkLib and the arguments)
  // in the frame's isolated world; the value it returns.
  QJsonValue Run(const QString& frameId, const QString& body, const QJsonArray& arguments = {}) {
    // At most two rounds: the second follows a lost world, and a failure in it is passed on.
    for (int attempt = 0;; ++attempt) {
      const int context = World(frameId);
      QJsonArray wrapped;
      // The protocol takes each argument as an object with a value member, not as a bare value.
      for (const QJsonValue value : arguments) wrapped.append(QJsonObject{{QStringLiteral("value"), value}});
      try {
        // The body is wrapped so that the library comes first: the body "(lib, t) => ..." with one
        // argument is called as body(vrkLib, t). Results are returned by value, so a page node
        // cannot come back; elements travel as numbers instead.
        const QJsonObject result =
            Call(QStringLiteral("Runtime.callFunctionOn"),
                 {{QStringLiteral("functionDeclaration"), QStringLiteral("function(...a){const lib=globalThis.vrkLib;return (") +
                                                             body + QStringLiteral(")(lib,...a);}")},
                  {QStringLiteral("executionContextId"), context},
                  {QStringLiteral("arguments"), wrapped},
                  {QStringLiteral("returnByValue"), true}});
        // A script that throws still gets a normal reply, with the exception described in it, so
        // it is turned into an error here.
        if (result.contains(QStringLiteral("exceptionDetails")))
          Fail(HostErrorKind::kCallFailed,
               QStringLiteral("the page script failed: ") +
                   result.value(QStringLiteral("exceptionDetails")).toObject().value(QStringLiteral("text")).toString());
        // A function that returns nothing gives an undefined value, which the callers' conversions
        // read as an empty string or 0.
        return result.value(QStringLiteral("result")).toObject().value(QStringLiteral("value"));
      } catch (const HostError& error) {
        // The frame went to another document: its world is made again, once.
        if (error.Kind() != HostErrorKind::kCallFailed || attempt > 0 ||
            std::string_view(error.what()).find("context") == std::string_view::npos)
          throw;
        // The cached context id no longer exists in the browser; erasing it makes World create a
        // new one in the next round.
        ForgetWorld(frameId);
      }
    }
  }

  void AddSink(const QString& frameId, const std::shared_ptr<Sink>& sink) {
    // The page starts listening before the sink is recorded, so if this fails no sink is left
    // behind.
    Run(frameId, QStringLiteral("lib => lib.listen()"));
    sinks_[frameId].push_back(sink);
  }

  // The target of a frame that runs in a process of its own, attached to
  // this one; null for a frame of this target's process.
  std::shared_ptr<PageTarget> OwnProcessFrame(const QString& frameId) {
    // Own-process frames become known only through the automatic attachment that Session switches
    // on, so it must come before the look-up.
    Session();
    const auto found = frames_.find(frameId);
    return found == frames_.end() ? nullptr : found->second;
  }
  // Every such target attached to this one, by its frame id.
  std::map<QString, std::shared_ptr<PageTarget>> OwnProcessFrames() {
    Session();
    return frames_;
  }

 private:
  // The session of the target, attached when first needed (an own-process
  // frame's comes attached), with the binding, the runtime's events and the
  // automatic attachment of its own-process frames.
  QString Session() {
    if (ready_) return session_;
    // An own-process frame already has its session from Adopt and needs only the rest of the
    // set-up; attaching again would open a second session.
    if (session_.isEmpty())
      Adopt(connection_->Call(QStringLiteral("Target.attachToTarget"),
                              {{QStringLiteral("targetId"), targetId_}, {QStringLiteral("flatten"), true}})
                .value(QStringLiteral("sessionId"))
                .toString());
    // The binding is limited to worlds of this name, so it does not appear among the globals of
    // the page's own scripts.
    connection_->Call(QStringLiteral("Runtime.addBinding"),
                      {{QStringLiteral("name"), QString::fromLatin1(kBindingName)},
                       {QStringLiteral("executionContextName"), QString::fromLatin1(kWorldName)}},
                      session_);
    // Without this the browser does not report cleared contexts, and cached worlds would go stale
    // unnoticed.
    connection_->Call(QStringLiteral("Runtime.enable"), {}, session_);
    try {
      connection_->Call(QStringLiteral("Target.setAutoAttach"),
                        {{QStringLiteral("autoAttach"), true}, {QStringLiteral("waitForDebuggerOnStart"), false},
                         {QStringLiteral("flatten"), true}},
                        session_);
    } catch (const HostError& error) {
      // A browser that cannot attach them: its cross-site frames stay out of reach.
      if (error.Kind() != HostErrorKind::kCallFailed) throw;
    }
    // Set last: if a call above fails, the next use repeats the set-up with the session already
    // held.
    ready_ = true;
    return session_;
  }

  void Adopt(const QString& session) {
    session_ = session;
    // The target owns the connection and the connection owns this handler, so a strong pointer
    // here would keep both alive for ever. It also means Adopt may run only once a shared_ptr owns
    // the target, not in the constructor.
    const std::weak_ptr<PageTarget> self = weak_from_this();
    connection_->SetSessionHandler(session_, [self](const QString& method, const QJsonObject& params) {
      if (auto target = self.lock()) target->Event(method, params);
    });
  }

  int World(const QString& frameId) {
    // One world per frame is reused for as long as its document lasts, so element numbers handed
    // out by the library stay meaningful between calls.
    if (const auto found = worlds_.find(frameId); found != worlds_.end()) return found->second;
    const int context = Call(QStringLiteral("Page.createIsolatedWorld"),
                             {{QStringLiteral("frameId"), frameId}, {QStringLiteral("worldName"), QString::fromLatin1(kWorldName)}})
                            .value(QStringLiteral("executionContextId"))
                            .toInt();
    // A new world is empty; this evaluation puts the library there, which Run then finds as
    // globalThis.vrkLib.
    const QJsonObject loaded = Call(QStringLiteral("Runtime.evaluate"),
                                    {{QStringLiteral("expression"), QString::fromLatin1(chromium::kPageLibrary)},
                                     {QStringLiteral("contextId"), context}, {QStringLiteral("returnByValue"), true}});
    if (loaded.contains(QStringLiteral("exceptionDetails")))
      Fail(HostErrorKind::kCallFailed, QStringLiteral("the page library did not load"));
    // Recorded only after the library has loaded, so a half-made world is never reused.
    worlds_[frameId] = context;
    return context;
  }

  void ForgetWorld(const QString& frameId) { worlds_.erase(frameId); }

  // A binding call: the payload only names the event; anything else is
  // dropped. The handlers run from the event loop, not inside this message.
  void Event(const QString& method, const QJsonObject& params) {
    if (method == QStringLiteral("Runtime.executionContextsCleared")) {
      // The whole map goes, because the browser has dropped every context of this session and the
      // ids would point nowhere.
      worlds_.clear();
      return;
    }
    if (method == QStringLiteral("Target.attachedToTarget")) {
      const QJsonObject info = params.value(QStringLiteral("targetInfo")).toObject();
      // Automatic attachment also reports other kinds of target, such as workers; only frames are
      // wanted.
      if (info.value(QStringLiteral("type")).toString() != QStringLiteral("iframe")) return;
      const QString id = info.value(QStringLiteral("targetId")).toString();
      auto frame = std::make_shared<PageTarget>(connection_, id);
      frame->Adopt(params.value(QStringLiteral("sessionId")).toString());
      // Chromium gives such a frame's target the id of the frame itself, which is why the map can
      // be searched by frame id.
      frames_[id] = std::move(frame);
      return;
    }
    if (method == QStringLiteral("Target.detachedFromTarget")) {
      const QString session = params.value(QStringLiteral("sessionId")).toString();
      // The event is matched by session, so a frame that was attached anew under the same id is
      // not removed by the late notice of its old session.
      std::erase_if(frames_, [&session](const auto& entry) { return entry.second->session_ == session; });
      return;
    }
    if (method != QStringLiteral("Runtime.bindingCalled") ||
        params.value(QStringLiteral("name")).toString() != QString::fromLatin1(kBindingName))
      return;
    const int context = params.value(QStringLiteral("executionContextId")).toInt();
    const QString payload = params.value(QStringLiteral("payload")).toString();
    // A pointer to member picks the handler by name; the sink it is applied to is chosen later.
    std::function<void()> DocumentEventHandlers::*event = nullptr;
    if (payload == QStringLiteral("click"))
      event = &DocumentEventHandlers::onClick;
    else if (payload == QStringLiteral("dblclick"))
      event = &DocumentEventHandlers::onDoubleClick;
    else if (payload == QStringLiteral("contextmenu"))
      event = &DocumentEventHandlers::onContextMenu;
    else
      return;
    // The call names only a context, so the frame is found by searching the cached worlds. A call
    // from a world already forgotten matches nothing and is dropped.
    for (const auto& [frameId, world] : worlds_) {
      if (world != context) continue;
      for (const std::weak_ptr<Sink>& weak : sinks_[frameId]) {
        // Only a weak pointer is queued, so a pending event does not keep a released sink alive.
        QTimer::singleShot(0, QCoreApplication::instance(), [weak, event] {
          const auto sink = weak.lock();
          if (sink && sink->connected && sink->handlers.*event) (sink->handlers.*event)();
        });
      }
    }
  }

  std::shared_ptr<Connection> connection_;
  QString targetId_;
  QString session_;
  bool ready_ = false;
  // Own-process frames attached to this target, by frame id.
  std::map<QString, std::shared_ptr<PageTarget>> frames_;
  // The execution context id of the library's world, by frame id; an entry is valid until its
  // document is replaced.
  std::map<QString, int> worlds_;
  // Weak, because the SinkConnection given to the caller is what keeps a sink alive.
  std::map<QString, std::vector<std::weak_ptr<Sink>>> sinks_;
};

// --- Documents, elements, text ranges ---------------------------------------------------

class ChromiumDocument;

// A handle made of a frame and a number. The number is looked up in the page library on each call,
// so nothing of the page is held here and the element may be gone by the next call.
class ChromiumElement final : public HtmlElement {
 public:
  ChromiumElement(std::shared_ptr<PageTarget> target, QString frameId, int id)
      : target_(std::move(target)), frameId_(std::move(frameId)), id_(id) {}
  // A missing element reads as empty text, whereas SetInnerHtml fails on one, since a lost write
  // must not pass for a done one.
  std::u16string OuterHtml() override { return Read(QStringLiteral("e => e ? e.outerHTML : ''")); }
  std::u16string InnerHtml() override { return Read(QStringLiteral("e => e ? e.innerHTML : ''")); }
  void SetInnerHtml(const std::u16string& html) override {
    target_->Run(frameId_, QStringLiteral("(lib, id, h) => { const e = lib.element(id); if (!e) throw 'no element'; e.innerHTML = h; }"),
                 {id_, Q(html)});
  }
  std::u16string InnerText() override {
    // The page's line breaks as "\r\n", as the text ranges show them.
    return Read(QStringLiteral("e => e ? e.innerText.replace(/\\r?\\n/g, '\\r\\n') : ''"));
  }
  // The length is counted in the page, which saves carrying a large markup across just to measure
  // it.
  std::size_t InnerHtmlLength() override {
    const double length =
        target_->Run(frameId_, QStringLiteral("(lib, id) => { const e = lib.element(id); return e ? e.innerHTML.length : 0; }"),
                     {id_})
            .toDouble();
    return length > 0 ? static_cast<std::size_t>(length) : 0;
  }
  // Only this call names the element; TextRuns and SetTextRuns send run indexes alone.
  int TextRunCount() override { return target_->Run(frameId_, QStringLiteral("(lib, id) => lib.runs(id)"), {id_}).toInt(); }
  std::vector<std::u16string> TextRuns(int first, int count) override {
    std::vector<std::u16string> runs;
    const QJsonArray read =
        target_->Run(frameId_, QStringLiteral("(lib, f, c) => lib.readRuns(f, c)"), {first, count}).toArray();
    for (const QJsonValue run : read) runs.push_back(run.toString().toStdU16String());
    return runs;
  }
  void SetTextRuns(int first, const std::vector<std::u16string>& runs) override {
    QJsonArray written;
    for (const std::u16string& run : runs) written.append(Q(run));
    target_->Run(frameId_, QStringLiteral("(lib, f, r) => lib.writeRuns(f, r)"), {first, written});
  }

 private:
  std::u16string Read(const QString& getter) {
    // Puts the getter into a function that first finds the element: "e => e ? e.outerHTML : ''" is
    // applied to lib.element(id), so getters must accept null.
    return target_->Run(frameId_, QStringLiteral("(lib, id) => (") + getter + QStringLiteral(")(lib.element(id))"), {id_})
        .toString()
        .toStdU16String();
  }
  std::shared_ptr<PageTarget> target_;
  QString frameId_;
  int id_;
};

// A text range kept as two positions in the frame's text. The page library does the work, and the
// positions it returns replace the old ones after each operation.
class ChromiumTextRange final : public HtmlTextRange {
 public:
  ChromiumTextRange(std::shared_ptr<PageTarget> target, QString frameId, int start, int end)
      : target_(std::move(target)), frameId_(std::move(frameId)), start_(start), end_(end) {}
  std::u16string Text() override { return Op(QStringLiteral("text")).toString().toStdU16String(); }
  void SetText(const std::u16string& text) override { Op(QStringLiteral("setText"), {}, Q(text)); }
  // The result is the value the library reports, which the caller should use rather than assume
  // that the whole count was moved.
  int MoveStart(TextUnit unit, int count) override { return Op(QStringLiteral("moveStart"), unit, count).toInt(); }
  int MoveEnd(TextUnit unit, int count) override { return Op(QStringLiteral("moveEnd"), unit, count).toInt(); }
  std::shared_ptr<HtmlElement> ParentElement() override {
    return std::make_shared<ChromiumElement>(target_, frameId_, Op(QStringLiteral("parent")).toInt());
  }
  void Select() override { Op(QStringLiteral("select")); }

 private:
  // Each answer is an array of new start, new end and value. If moveEnd on 5 to 8 answers [5, 10,
  // 2], the range becomes 5 to 10 and the caller gets 2.
  QJsonValue Op(const QString& op, TextUnit unit = TextUnit::kCharacter, const QJsonValue& argument = {}) {
    const QJsonArray answer =
        target_
            ->Run(frameId_, QStringLiteral("(lib, op, s, e, unit, arg) => lib.range(op, s, e, unit, arg)"),
                  {op, start_, end_, unit == TextUnit::kWord ? QStringLiteral("word") : QStringLiteral("character"),
                   argument})
            .toArray();
    // Checked before the positions are touched, so a bad answer leaves the range as it was.
    if (answer.size() != 3) Fail(HostErrorKind::kCallFailed, QStringLiteral("the text range did not answer"));
    start_ = answer.at(0).toInt();
    end_ = answer.at(1).toInt();
    return answer.at(2);
  }
  std::shared_ptr<PageTarget> target_;
  QString frameId_;
  int start_;
  int end_;
};

// Holds the sink's lasting strong reference, so destroying this object ends the events just as
// Disconnect does. A caller must keep it for as long as it wants them.
class SinkConnection final : public HostEventConnection {
 public:
  explicit SinkConnection(std::shared_ptr<Sink> sink) : sink_(std::move(sink)) {}
  ~SinkConnection() override { sink_->connected = false; }
  void Disconnect() override { sink_->connected = false; }

 private:
  std::shared_ptr<Sink> sink_;
};

class ChromiumDocument final : public HtmlDocument {
 public:
  ChromiumDocument(std::shared_ptr<PageTarget> target, QString frameId)
      : target_(std::move(target)), frameId_(std::move(frameId)) {}
  std::u16string Title() override {
    return target_->Run(frameId_, QStringLiteral("() => document.title")).toString().toStdU16String();
  }
  void SetTitle(const std::u16string& title) override {
    target_->Run(frameId_, QStringLiteral("(lib, t) => { document.title = t; }"), {Q(title)});
  }
  // The number -1 is passed to the library in place of one it handed out; no call to the page is
  // made until the element is used.
  std::shared_ptr<HtmlElement> Body() override { return std::make_shared<ChromiumElement>(target_, frameId_, -1); }
  int FrameCount() override { return target_->Run(frameId_, QStringLiteral("() => window.frames.length")).toInt(); }
  std::vector<std::shared_ptr<HostObject>> EmbeddedObjects() override;
  std::shared_ptr<HtmlTextRange> SelectionRange() override {
    // The library answers with a start and an end position; anything else is taken as no
    // selection.
    const QJsonArray span = target_->Run(frameId_, QStringLiteral("lib => lib.selection()")).toArray();
    if (span.size() != 2) Fail(HostErrorKind::kCallFailed, QStringLiteral("the page has no selection"));
    return std::make_shared<ChromiumTextRange>(target_, frameId_, span.at(0).toInt(), span.at(1).toInt());
  }
  std::unique_ptr<HostEventConnection> AttachEvents(DocumentEventHandlers handlers) override {
    auto sink = std::make_shared<Sink>();
    sink->handlers = std::move(handlers);
    // If the page cannot be reached this throws, and the caller gets no connection.
    target_->AddSink(frameId_, sink);
    return std::make_unique<SinkConnection>(sink);
  }

 private:
  std::shared_ptr<PageTarget> target_;
  QString frameId_;
};

// A page (frame empty) or one of its frames as a browser window.
class ChromiumWindow final : public Browser {
 public:
  ChromiumWindow(std::shared_ptr<PageTarget> target, QString frameId, QString name, QString url)
      : target_(std::move(target)), frameId_(std::move(frameId)), name_(std::move(name)), url_(std::move(url)) {}
  std::u16string LocationName() override {
    // A frame answers with the name and address it had when it was listed; a page is asked anew
    // each time, so its title and address follow navigation.
    if (!frameId_.isEmpty()) return name_.toStdU16String();
    return target_->Info().value(QStringLiteral("title")).toString().toStdU16String();
  }
  std::u16string LocationURL() override {
    if (!frameId_.isEmpty()) return url_.toStdU16String();
    return target_->Info().value(QStringLiteral("url")).toString().toStdU16String();
  }
  std::u16string TargetId() override {
    if (!frameId_.isEmpty()) return {};
    return target_->Id().toStdU16String();
  }
  std::shared_ptr<HostObject> Document() override {
    // A page window stores no frame id, so the root frame is looked up at each call; a frame
    // window uses its own id.
    QString frame = frameId_;
    if (frame.isEmpty())
      frame = target_->FrameNode({}).value(QStringLiteral("frame")).toObject().value(QStringLiteral("id")).toString();
    if (frame.isEmpty()) Fail(HostErrorKind::kCallFailed, QStringLiteral("the page has no document"));
    return std::make_shared<ChromiumDocument>(target_, frame);
  }

 private:
  std::shared_ptr<PageTarget> target_;
  QString frameId_;
  QString name_;
  QString url_;
};

// How long a frame that has not shown its first document is waited for, and
// how often it is asked after meanwhile.
constexpr int kFrameStartWait = 5000;
constexpr int kFrameStartPoll = 20;

// Lets the browser's messages of the next few milliseconds arrive (and their
// events run) before the caller goes on.
void LetMessagesArrive(int milliseconds) {
  // This is a full event loop: timers, clicks and queued handlers run inside it, so callers must
  // expect state to have changed on return.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The child frames of the frame tree, each through the target whose process
// runs it; then the own-process frames whose parent is this frame that the
// tree did not list.
std::vector<std::shared_ptr<HostObject>> ChromiumDocument::EmbeddedObjects() {
  std::vector<std::shared_ptr<HostObject>> objects;
  const QJsonObject node = target_->FrameNode(frameId_);
  // The ids already reported, so the second pass over the own-process frames does not add a frame
  // twice.
  std::set<QString> listed;
  const auto add = [&objects, &listed](std::shared_ptr<PageTarget> target, const QJsonObject& frame) {
    const QString id = frame.value(QStringLiteral("id")).toString();
    listed.insert(id);
    objects.push_back(std::make_shared<ChromiumWindow>(std::move(target), id, frame.value(QStringLiteral("name")).toString(),
                                                       frame.value(QStringLiteral("url")).toString()));
  };
  for (const QJsonValue child : node.value(QStringLiteral("childFrames")).toArray()) {
    QJsonObject frame = child.toObject().value(QStringLiteral("frame")).toObject();
    const QString id = frame.value(QStringLiteral("id")).toString();
    auto own = target_->OwnProcessFrame(id);
    // A frame listed without an address has not shown its first document
    // yet (as when the parent's body was just written again): it may be
    // starting in a process of its own, whose target is attached a moment
    // later (the frame leaves this tree first). Wait a bounded time until
    // it shows a document here or its target is attached.
    for (QDeadlineTimer deadline(kFrameStartWait); !own && frame.value(QStringLiteral("url")).toString().isEmpty() &&
                                                   !deadline.hasExpired();) {
      // One round takes about 20 milliseconds and the limit is 5000, so a frame that never starts
      // costs about 250 rounds and is then listed as it stands.
      LetMessagesArrive(kFrameStartPoll);
      const QJsonObject again = target_->FrameNode(id);
      own = target_->OwnProcessFrame(id);
      // When the frame has left this tree the last description is kept, since its name is still
      // needed for the window.
      if (!again.isEmpty()) frame = again.value(QStringLiteral("frame")).toObject();
    }
    // The parent lists a frame of another process without its address.
    if (own && frame.value(QStringLiteral("url")).toString().isEmpty()) {
      try {
        // The address is taken from the frame's own target, whose root frame is the frame itself.
        frame.insert(QStringLiteral("url"),
                     own->FrameNode({}).value(QStringLiteral("frame")).toObject().value(QStringLiteral("url")));
      } catch (const HostError&) {
        // A frame that went away meanwhile: it keeps no address.
      }
    }
    // The window gets the target whose process runs the frame, because a script sent to the
    // parent's session could not reach it.
    add(own ? own : target_, frame);
  }
  // The map comes back as a copy, so frames that attach or detach during the calls below cannot
  // upset the loop.
  for (const auto& [id, own] : target_->OwnProcessFrames()) {
    if (listed.contains(id)) continue;
    try {
      const QJsonObject frame = own->FrameNode({}).value(QStringLiteral("frame")).toObject();
      // Own-process frames deeper down have another parent and are left for that parent's document
      // to list.
      if (frame.value(QStringLiteral("parentId")).toString() == frameId_) add(own, frame);
    } catch (const HostError&) {
      // A frame that went away meanwhile.
    }
  }
  return objects;
}

// --- The window list --------------------------------------------------------------------

class ChromiumWindows final : public BrowserWindows {
 public:
  explicit ChromiumWindows(std::vector<std::string> folders) : folders_(std::move(folders)) {}

  int Count() override {
    // The list is rebuilt here and not in Item, so indexes stay steady between two calls of Count.
    // Call Count before the first Item; until then the list is empty.
    Rescan();
    return static_cast<int>(items_.size());
  }
  std::shared_ptr<HostObject> Item(int index) override {
    if (index < 0 || index >= static_cast<int>(items_.size()))
      Fail(HostErrorKind::kCallFailed, QStringLiteral("no window %1").arg(index));
    return items_[static_cast<std::size_t>(index)];
  }
  std::unique_ptr<HostEventConnection> OnChange(std::function<void()> handler) override {
    // The flag is shared between the entry and the returned connection, so disconnecting also
    // silences calls that are already queued.
    auto entry = std::make_shared<Handler>(Handler{std::move(handler), true});
    handlers_.push_back(entry);
    class Connected final : public HostEventConnection {
     public:
      explicit Connected(std::shared_ptr<Handler> h) : h_(std::move(h)) {}
      ~Connected() override { h_->connected = false; }
      void Disconnect() override { h_->connected = false; }

     private:
      std::shared_ptr<Handler> h_;
    };
    return std::make_unique<Connected>(entry);
  }

 private:
  struct Handler {
    std::function<void()> call;
    bool connected;
  };

  void Rescan() {
    // With no folders given, the default ones are worked out at each scan and not just once.
    const std::vector<std::string> folders = folders_.empty() ? ChromiumUserDataFolders() : folders_;
    std::vector<std::shared_ptr<HostObject>> items;
    for (const std::string& folder : folders) {
      // Chromium writes this file into its profile folder when remote debugging is on: the port on
      // the first line, the browser endpoint's path on the second.
      QFile file(QDir(QString::fromStdString(folder)).filePath(QStringLiteral("DevToolsActivePort")));
      int port = 0;
      std::string path;
      if (!file.open(QIODevice::ReadOnly) || !ParseDevToolsActivePort(file.read(4096).toStdString(), port, path)) {
        // No readable file means no browser to reach there, so the folder's connection is let go.
        connections_.erase(folder);
        continue;
      }
      std::shared_ptr<Connection>& connection = connections_[folder];
      // A restarted browser writes a new port or path, so a connection that differs from the file
      // is replaced even if it still seems alive.
      if (!connection || !connection->Alive() || !connection->Same(port, path)) {
        connection = std::make_shared<Connection>();
        if (!connection->Open(port, path)) {
          // Removes the entry so that no unopened connection stays behind; the next scan tries
          // again.
          connections_.erase(folder);
          continue;
        }
        Listen(*connection);
      }
      try {
        const QJsonArray targets = connection->Call(QStringLiteral("Target.getTargets")).value(QStringLiteral("targetInfos")).toArray();
        for (const QJsonValue value : targets) {
          const QJsonObject info = value.toObject();
          // Frames, workers and other targets are skipped; frames are reached through their page's
          // document.
          if (info.value(QStringLiteral("type")).toString() != QStringLiteral("page")) continue;
          const QString id = info.value(QStringLiteral("targetId")).toString();
          // Targets are kept from scan to scan, so a page listed again keeps its session, its
          // worlds and its event sinks.
          std::shared_ptr<PageTarget>& target = targets_[id];
          if (!target) target = std::make_shared<PageTarget>(connection, id);
          // The empty frame id marks the window as a page; name and address are then asked of the
          // browser when needed.
          items.push_back(std::make_shared<ChromiumWindow>(target, QString(), QString(), QString()));
        }
      } catch (const HostError&) {
        // A browser that does not answer lists no windows.
      }
    }
    // Swapped in only at the end; windows a caller already holds live on through their shared
    // pointers.
    items_ = std::move(items);
  }

  void Listen(Connection& connection) {
    const std::weak_ptr<bool> alive = alive_;
    connection.SetBrowserHandler([this, alive](const QString& method, const QJsonObject& params) {
      if (!method.startsWith(QStringLiteral("Target.target"))) return;
      // This notice carries an id and no type, so it is passed on for any target; the other
      // notices are passed on for pages only.
      if (method == QStringLiteral("Target.targetDestroyed"))
        targets_.erase(params.value(QStringLiteral("targetId")).toString());
      else if (params.value(QStringLiteral("targetInfo")).toObject().value(QStringLiteral("type")).toString() !=
               QStringLiteral("page"))
        return;
      for (const std::shared_ptr<Handler>& entry : handlers_)
        QTimer::singleShot(0, QCoreApplication::instance(), [weak = std::weak_ptr<Handler>(entry), alive] {
          const auto handler = weak.lock();
          // Both are checked at delivery: the window list may have been destroyed, or the handler
          // disconnected, after the call was queued.
          if (!alive.expired() && handler && handler->connected && handler->call) handler->call();
        });
    });
    try {
      // The browser sends target notices only after this request. If it refuses, listing still
      // works, but no changes are announced.
      connection.Call(QStringLiteral("Target.setDiscoverTargets"), {{QStringLiteral("discover"), true}});
    } catch (const HostError&) {
    }
  }

  std::vector<std::string> folders_;
  std::map<std::string, std::shared_ptr<Connection>> connections_;
  std::map<QString, std::shared_ptr<PageTarget>> targets_;
  std::vector<std::shared_ptr<HostObject>> items_;
  std::vector<std::shared_ptr<Handler>> handlers_;
  // A token with no data of its own: weak copies of it expire when the window list is destroyed.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::vector<std::string> ChromiumUserDataFolders() {
  std::vector<std::string> folders;
  // The variable replaces the default folder rather than adding to it; set but empty, it counts as
  // not set.
  if (const char* listed = std::getenv("VRK_CHROMIUM_DIRS"); listed && *listed) {
    // Folders are separated by colons and empty parts are skipped: "/a::/b" gives /a and /b.
    for (const QString& folder : QString::fromLocal8Bit(listed).split(QLatin1Char(':'), Qt::SkipEmptyParts))
      folders.push_back(folder.toStdString());
    return folders;
  }
  folders.push_back(QDir::home().filePath(QStringLiteral(".config/chromium")).toStdString());
  return folders;
}

// Accepts "9222", a line break and "/devtools/browser/ab-12", giving port 9222 and that path. The
// path is written only on success, but the port may have changed even when the answer is false.
bool ParseDevToolsActivePort(const std::string& text, int& port, std::string& path) {
  const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
  // The file may be caught half written; with a single line it is refused and the next scan reads
  // it again.
  if (lines.size() < 2) return false;
  bool number = false;
  port = lines.at(0).trimmed().toInt(&number);
  if (!number || port < 1 || port > 65535) return false;
  const QString endpoint = lines.at(1).trimmed();
  static const QString prefix = QStringLiteral("/devtools/browser/");
  // The prefix alone names no browser, so at least one character must follow it.
  if (!endpoint.startsWith(prefix) || endpoint.size() == prefix.size()) return false;
  // Only ASCII letters, digits and hyphens may follow, so a slash, a space or a query mark cannot
  // get into the address that is opened.
  for (const QChar c : endpoint.mid(prefix.size()))
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-')) return false;
  path = endpoint.toStdString();
  return true;
}

// The empty list stands for the folders of ChromiumUserDataFolders.
std::unique_ptr<BrowserWindows> MakeChromiumBrowserWindows() { return std::make_unique<ChromiumWindows>(std::vector<std::string>{}); }

std::unique_ptr<BrowserWindows> MakeChromiumBrowserWindows(std::vector<std::string> folders) {
  return std::make_unique<ChromiumWindows>(std::move(folders));
}

}  // namespace vrk
