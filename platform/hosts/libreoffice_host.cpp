/*
 * Turns calls on the host interfaces into requests to a Python helper that talks to LibreOffice.
 * LibreOfficeHost::Document takes a live connection or makes one, asks for a document by address
 * and wraps the handle it gets in the class that fits its kind; those objects hand out further
 * ones in the same way. Their calls go through Remote::Call to LibreOfficeConnection::Call, which
 * starts the helper on first use, sends one request and waits for its reply. A dropped object
 * queues its handle for release, and a kClosed failure ends the connection for every object that
 * shares it.
 */
#include "platform/hosts/libreoffice_host.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "platform/hosts/helper_process.h"
#include "platform/hosts/office_helper_protocol.h"

namespace vrk {

namespace {

using nlohmann::json;

constexpr const char* kHelperName = "vrk_office_helper.py";

// The folder of the running program.
std::string ProgramFolder() {
  // readlink adds no terminating zero, so the text is cut to the length it returns.
  // "/opt/app/tool" gives "/opt/app"; when the link cannot be read, the current folder stands in.
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return ".";
  path.resize(static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Whole seconds are written as such, others in milliseconds: 2000 gives "2 s", 1500 gives "1500
// ms".
std::string Seconds(std::chrono::milliseconds limit) {
  const auto count = limit.count();
  if (count % 1000 == 0) return std::to_string(count / 1000) + " s";
  return std::to_string(count) + " ms";
}

}  // namespace

// Accepts 1 to 100 characters from a fixed ASCII set, whatever the locale: "office-1.a" passes, "a
// b" and "a/b" do not.
bool IsValidOfficePipeName(std::string_view name) {
  if (name.empty() || name.size() > 100) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

LibreOfficeOptions LibreOfficeOptions::FromEnvironment() {
  LibreOfficeOptions options;
  const char* pipe = std::getenv(kOfficePipeVariable);
  // A variable that is set but empty counts as not set.
  options.pipeName = pipe && *pipe ? pipe : kDefaultOfficePipe;
  // The helper script is expected beside the running program, not in the current folder.
  options.helperScript = ProgramFolder() + "/" + kHelperName;
  return options;
}

// One helper process and what it holds: calls go one at a time; handles the
// adapter dropped are released with the next call. Once closed, it stays so.
class LibreOfficeConnection {
 public:
  // Starts no process; the helper is launched by the first Call, so a failed start reaches the
  // caller as that call's HostError.
  explicit LibreOfficeConnection(LibreOfficeOptions options) : options_(std::move(options)) {}

  bool IsClosed() {
    std::lock_guard lock(mutex_);
    return closed_.has_value();
  }

  // Calls an operation of the helper and returns its result.
  json Call(std::string_view op, json arguments = json::object()) {
    // Held for the whole exchange, so a reply cannot be taken by another caller. Others wait
    // meanwhile, Release included; a first call may take two reply limits, one for the greeting
    // and one for its own answer.
    std::lock_guard lock(mutex_);
    if (closed_) throw HostError(HostErrorKind::kClosed, *closed_);
    try {
      if (!process_) Start();
      const std::int64_t id = nextId_++;
      const std::string request = EncodeHelperRequest(id, op, std::move(arguments), released_);
      // The handles are in the request now, so each is sent a single time. Should the exchange
      // fail, the helper is ended and its objects go with it.
      released_.clear();
      HelperReply reply = Exchange(&request, id);
      if (!reply.ok) {
        // The helper itself reports the office gone. Closing here sets closed_, so the handler
        // below does not close again.
        if (reply.errorKind == HostErrorKind::kClosed) Close(reply.errorMessage);
        throw HostError(reply.errorKind, reply.errorMessage);
      }
      return std::move(reply.result);
    } catch (const HostError& error) {
      // Catches the kClosed failures thrown inside Start and Exchange. Any other kind, such as a
      // refused call, leaves the connection usable for the next one.
      if (error.Kind() == HostErrorKind::kClosed && !closed_) Close(error.what());
      throw;
    }
  }

  // Forgets a handle; the helper drops its object with the next call.
  void Release(std::int64_t handle) {
    std::lock_guard lock(mutex_);
    // Without a running helper there is no object to drop, so the handle is simply forgotten.
    if (!closed_ && process_) released_.push_back(handle);
  }

 private:
  void Start() {
    // Checked before the name is put on a command line. Being kClosed, the failure also ends this
    // connection, and Document makes a new one next time.
    if (!IsValidOfficePipeName(options_.pipeName))
      throw HostError(HostErrorKind::kClosed, std::string(kOfficePipeVariable) +
                                                  " is not a pipe name (letters, digits, \"_\", \"-\" and \".\")");
    process_ = std::make_unique<HelperProcess>(
        std::vector<std::string>{options_.python, options_.helperScript, "--pipe", options_.pipeName});
    // The greeting says the helper runs and has reached the office.
    HelperReply hello = Exchange(nullptr, 0);
    if (!hello.ok) throw HostError(HostErrorKind::kClosed, hello.errorMessage);
  }

  // Writes a request (none for the greeting) and reads the reply to `id`.
  HelperReply Exchange(const std::string* request, std::int64_t id) {
    // One deadline covers both writing the request and reading the reply.
    const auto deadline = std::chrono::steady_clock::now() + options_.replyLimit;
    if (request) {
      bool written = false;
      try {
        written = process_->Write(*request, deadline);
      } catch (const HostError&) {
        // Replaces the bare message of Write with one that says how the helper ended.
        throw HostError(HostErrorKind::kClosed, EndedMessage());
      }
      if (!written) TimedOut();
    }
    std::string bytes;
    while (true) {
      // Asked before reading, since bytes already received may hold a full reply; one that comes
      // in several pieces takes several rounds.
      if (auto reply = reader_.Next()) {
        // With a wrong id, requests and replies no longer pair up, so the connection is given up.
        if (reply->id != id) throw HostError(HostErrorKind::kClosed, "the LibreOffice helper answered out of turn");
        return std::move(*reply);
      }
      bytes.clear();
      switch (process_->Read(bytes, deadline)) {
        case HelperProcess::ReadResult::kData:
          reader_.Append(bytes);
          break;
        case HelperProcess::ReadResult::kEnded:
          throw HostError(HostErrorKind::kClosed, EndedMessage());
        case HelperProcess::ReadResult::kTimedOut:
          TimedOut();
      }
    }
  }

  // The message says the helper was stopped, which comes true in Call: its handler closes the
  // connection on kClosed, and Close kills the process.
  [[noreturn]] void TimedOut() const {
    throw HostError(HostErrorKind::kClosed,
                    "LibreOffice did not answer within " + Seconds(options_.replyLimit) + "; its helper was stopped");
  }

  std::string EndedMessage() {
    std::string how;
    // The pipes can close shortly before the process can be reaped, so the status is awaited for
    // up to 100 × 10 ms, one second.
    for (int i = 0; i < 100 && (how = process_->EndDescription()).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string message = "the LibreOffice helper (" + options_.helperScript + ") ended";
    if (!how.empty()) message += " with " + how;
    const std::string errors = process_->ErrorOutput();
    if (!errors.empty()) {
      // Keeps only the last line, where a Python traceback names the exception: "Traceback
      // ...\nRuntimeError: x" gives "RuntimeError: x".
      const std::size_t lastLine = errors.rfind('\n');
      message += ": " + (lastLine == std::string::npos ? errors : errors.substr(lastLine + 1));
    }
    return message;
  }

  void Close(const std::string& why) {
    closed_ = why;
    released_.clear();
    // Killing first spares the half second that the destructor would otherwise grant the helper to
    // leave.
    if (process_) process_->Kill();
    process_.reset();
  }

  LibreOfficeOptions options_;
  std::mutex mutex_;
  std::unique_ptr<HelperProcess> process_;
  // Keeps bytes between calls. As a closed connection never starts a second helper, leftovers of
  // one cannot mix with the replies of another.
  HelperReplyReader reader_;
  std::int64_t nextId_ = 1;
  std::vector<std::int64_t> released_;
  // Empty while the connection is usable; once set, it holds the reason that every later Call
  // throws.
  std::optional<std::string> closed_;
};

namespace {

// An object the helper holds for the adapter.
class Remote {
 public:
  // Takes over the handle: it is released when this object goes, which is why copying is
  // forbidden, as two copies would release it twice.
  Remote(std::shared_ptr<LibreOfficeConnection> connection, std::int64_t handle)
      : connection_(std::move(connection)), handle_(handle) {}
  // Only queues the handle and sends nothing, so dropping an object does not wait for an answer
  // from the office.
  ~Remote() { connection_->Release(handle_); }
  Remote(const Remote&) = delete;
  Remote& operator=(const Remote&) = delete;

 protected:
  json Call(std::string_view op, json arguments = json::object()) const {
    // Every request of an object names its target under "h"; the replies that hand out a new
    // object use the same key.
    arguments["h"] = handle_;
    return connection_->Call(op, std::move(arguments));
  }
  std::int64_t Handle(std::string_view op, json arguments = json::object()) const {
    return ReplyInteger(ReplyMember(Call(op, std::move(arguments)), "h"));
  }
  int Integer(std::string_view op, json arguments = json::object()) const {
    const std::int64_t value = ReplyInteger(Call(op, std::move(arguments)));
    // Checked while still 64 bits wide, so that the cast below cannot change the value.
    if (value < 0 || value > (1 << 30)) throw HostError(HostErrorKind::kCallFailed, "LibreOffice gave a bad count");
    return static_cast<int>(value);
  }
  static std::string Utf8(const std::u16string& text) { return Utf16ToUtf8(text); }

  // Shared with the other objects, so the helper lives as long as any of them, even after the host
  // is destroyed or has moved to a new connection.
  std::shared_ptr<LibreOfficeConnection> connection_;
  std::int64_t handle_;
};

// Declared early because the two classes need each other: a range is itself a source of sentences,
// and each sentence is a range.
class LoDocumentRange;

// A text document or range: its sentences are ranges of their own.
template <class Interface>
class LoSentenceSource : public Interface, protected Remote {
 public:
  using Remote::Remote;
  int SentenceCount() override { return Integer("sentences.count"); }
  std::shared_ptr<DocumentRange> Sentence(int index) override;
};

class LoDocumentRange : public LoSentenceSource<DocumentRange> {
 public:
  using LoSentenceSource::LoSentenceSource;
  std::u16string Text() override { return ReplyText(Call("range.text")); }
  void SetText(const std::u16string& text) override { Call("range.set_text", {{"text", Utf8(text)}}); }
  void MoveEndBack() override { Call("range.move_end_back"); }
  void SetLanguageId(int wordLanguageId) override {
    // The id is looked up before anything is sent, so an unknown one fails without changing the
    // document.
    const auto locale = WordLanguageLocale(wordLanguageId);
    if (!locale)
      throw HostError(HostErrorKind::kCallFailed, "no locale for the language id " + std::to_string(wordLanguageId));
    Call("range.set_locale", {{"language", locale->language}, {"country", locale->country}});
  }
};

template <class Interface>
std::shared_ptr<DocumentRange> LoSentenceSource<Interface>::Sentence(int index) {
  // Defined down here because make_shared needs LoDocumentRange complete.
  return std::make_shared<LoDocumentRange>(connection_, Handle("sentences.item", {{"index", index}}));
}

class LoTextDocument : public LoSentenceSource<TextDocument> {
 public:
  using LoSentenceSource::LoSentenceSource;
  std::shared_ptr<DocumentRange> SelectionRange() override {
    return std::make_shared<LoDocumentRange>(connection_, Handle("text.selection"));
  }
  void ScreenRefresh() override { Call("text.refresh"); }
};

class LoCellRange : public CellRange, private Remote {
 public:
  // Handle and size come from one reply. The handle goes to the base first, so if reading the size
  // throws, the base's destructor still releases it.
  LoCellRange(std::shared_ptr<LibreOfficeConnection> connection, const json& result)
      : Remote(std::move(connection), ReplyInteger(ReplyMember(result, "h"))),
        rows_(static_cast<int>(ReplyInteger(ReplyMember(result, "rows")))),
        columns_(static_cast<int>(ReplyInteger(ReplyMember(result, "columns")))) {}
  // The size as it was when the range was fetched; asking for it makes no call, while each cell
  // read or written does.
  int RowCount() override { return rows_; }
  int ColumnCount() override { return columns_; }
  std::u16string Cell(int row, int column) override {
    return ReplyText(Call("cells.get", {{"row", row}, {"column", column}}));
  }
  void SetCell(int row, int column, const std::u16string& text) override {
    Call("cells.set", {{"row", row}, {"column", column}, {"text", Utf8(text)}});
  }

 private:
  int rows_;
  int columns_;
};

class LoSpreadsheet : public Spreadsheet, private Remote {
 public:
  using Remote::Remote;
  std::shared_ptr<CellRange> SelectionRange() override {
    return std::make_shared<LoCellRange>(connection_, Call("sheet.selection"));
  }
  std::shared_ptr<CellRange> UsedRange() override {
    return std::make_shared<LoCellRange>(connection_, Call("sheet.used"));
  }
};

class LoSlideShape : public SlideShape, private Remote {
 public:
  using Remote::Remote;
  // This and HasText each ask anew and keep nothing, so they show the shape as it is at that
  // moment.
  bool HasTextFrame() override { return ReplyBool(ReplyMember(Call("shape.info"), "text_frame")); }
  bool HasText() override { return ReplyBool(ReplyMember(Call("shape.info"), "has_text")); }
  std::u16string Text() override { return ReplyText(Call("shape.text")); }
  void SetText(const std::u16string& text) override { Call("shape.set_text", {{"text", Utf8(text)}}); }
};

class LoSlide : public Slide, private Remote {
 public:
  using Remote::Remote;
  int ShapeCount() override { return Integer("slide.count"); }
  std::shared_ptr<SlideShape> Shape(int index) override {
    return std::make_shared<LoSlideShape>(connection_, Handle("slide.shape", {{"index", index}}));
  }
};

class LoSlideCollection : public SlideCollection, private Remote {
 public:
  using Remote::Remote;
  int Count() override { return Integer("slides.count"); }
  std::shared_ptr<Slide> Item(int index) override {
    return std::make_shared<LoSlide>(connection_, Handle("slides.item", {{"index", index}}));
  }
};

class LoPresentation : public Presentation, private Remote {
 public:
  using Remote::Remote;
  std::shared_ptr<SlideCollection> Slides() override {
    return std::make_shared<LoSlideCollection>(connection_, Handle("presentation.slides"));
  }
  std::shared_ptr<SlideCollection> SelectedSlides() override {
    return std::make_shared<LoSlideCollection>(connection_, Handle("presentation.selected"));
  }
};

// A document of another kind (a drawing, a formula): none of the interfaces.
class LoOtherDocument : public HostObject, private Remote {
 public:
  using Remote::Remote;
};

// Has a connection, and so a helper process, of its own, apart from any LibreOfficeHost. FileNew
// must come before Insert, which writes into the document made last.
class LoWordBasic : public WordBasic {
 public:
  explicit LoWordBasic(LibreOfficeOptions options)
      : connection_(std::make_shared<LibreOfficeConnection>(std::move(options))) {}
  ~LoWordBasic() override {
    if (document_) connection_->Release(*document_);
  }

  void AppShow() override { connection_->Call("office.show"); }
  void FileNew() override {
    // The new document is fetched before the old handle is given up: if the call throws, document_
    // still names the earlier one.
    const std::int64_t handle = ReplyInteger(ReplyMember(connection_->Call("office.new_text"), "h"));
    if (document_) connection_->Release(*document_);
    document_ = handle;
  }
  void Insert(const std::u16string& text) override {
    if (!document_) throw HostError(HostErrorKind::kCallFailed, "there is no new document to insert into");
    connection_->Call("export.insert", {{"h", *document_}, {"text", Utf16ToUtf8(text)}});
  }

 private:
  std::shared_ptr<LibreOfficeConnection> connection_;
  std::optional<std::int64_t> document_;
};

}  // namespace

LibreOfficeHost::LibreOfficeHost(LibreOfficeOptions options) : options_(std::move(options)) {}

LibreOfficeHost::~LibreOfficeHost() = default;

std::shared_ptr<HostObject> LibreOfficeHost::Document(std::string_view url) {
  std::shared_ptr<LibreOfficeConnection> connection;
  {
    std::lock_guard lock(mutex_);
    // Objects from a closed connection keep it and go on failing with its reason; only documents
    // asked for from now on use the new one.
    if (!connection_ || connection_->IsClosed()) connection_ = std::make_shared<LibreOfficeConnection>(options_);
    connection = connection_;
  }
  // Made outside the host's lock, through a local copy of the pointer, so a slow answer does not
  // hold that lock.
  const json result = connection->Call("document", {{"url", std::string(url)}});
  const std::int64_t handle = ReplyInteger(ReplyMember(result, "h"));
  const json& kind = ReplyMember(result, "kind");
  if (kind == "text") return std::make_shared<LoTextDocument>(connection, handle);
  if (kind == "spreadsheet") return std::make_shared<LoSpreadsheet>(connection, handle);
  if (kind == "presentation") return std::make_shared<LoPresentation>(connection, handle);
  // Any other kind still gets an object, so its handle is released in the usual way, but a query
  // for a document interface finds none.
  return std::make_shared<LoOtherDocument>(connection, handle);
}

std::shared_ptr<WordBasic> MakeLibreOfficeWordBasic(LibreOfficeOptions options) {
  return std::make_shared<LoWordBasic>(std::move(options));
}

WordBasicFactory LibreOfficeWordBasicFactory(LibreOfficeOptions options) {
  // The options are captured by value, so the factory may outlive its caller; each call of it
  // makes a separate object with its own connection.
  return [options]() { return MakeLibreOfficeWordBasic(options); };
}

}  // namespace vrk
