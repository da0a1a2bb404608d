// The workspace file (".ort"): a translation window's whole state between
// runs of the program, and the form of the temporary documents that keep the
// open windows across restarts.
//
// The file, integers 32-bit little-endian: the edition number of the writing
// program, the window's language pair, the edition's two version numbers,
// then four blocks, each a byte count and that many bytes: the source pane's
// tracking map and the translation pane's (their stream form), then the
// source and the translation pane's rich text (RTF, as our writer writes it).
//
// Writing goes through a temporary file renamed over the target, so a crash
// never leaves half a file. Reading checks every count against the bytes
// left and parses the whole file before anything is handed over: a short or
// damaged file gives a message and changes nothing. Neither raises.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rtf/rich_text.h"
#include "tracking_map.h"

namespace vrk {

inline constexpr int kWorkspaceHeaderSize = 16;
// The workspace file's extension and the stem of the temporary documents.
inline constexpr std::string_view kWorkspaceExtension = "ort";
inline constexpr std::string_view kTemporaryWorkspaceStem = "tmp";

// The header: who wrote the file, and the window's pair.
struct WorkspaceHeader {
  std::int32_t Edition = 0;
  std::int32_t Pair = 0;
  std::int32_t VersionMajor = 0;
  std::int32_t VersionMinor = 0;

  bool operator==(const WorkspaceHeader&) const = default;
};

// One editor pane as the workspace sees it: its rich text in and out.
class RichTextPane {
 public:
  virtual ~RichTextPane() = default;
  virtual RichTextDocument Document() const = 0;
  virtual void SetDocument(const RichTextDocument& document) = 0;
  // The pane's length in its own character positions (one per paragraph break).
  virtual int TextLength() const = 0;
};

// A pane that is only a document (the driver's and the tests' panes).
class DocumentPane final : public RichTextPane {
 public:
  DocumentPane() = default;
  explicit DocumentPane(RichTextDocument document) : document_(std::move(document)) {}
  RichTextDocument Document() const override { return document_; }
  void SetDocument(const RichTextDocument& document) override { document_ = document; }
  int TextLength() const override;

 private:
  RichTextDocument document_;
};

// The length of a document in an editor's positions: its characters, and one
// position for each break between two paragraphs.
int PaneTextLength(const RichTextDocument& document);

// The workspace bookkeeping object of one translation window: it refers to,
// and does not own, the window's two tracking maps and two panes.
struct TObszarRoboczy {
  TSledzOkno* SourceMap = nullptr;
  TSledzOkno* TranslationMap = nullptr;
  RichTextPane* SourceEditor = nullptr;
  RichTextPane* TranslationEditor = nullptr;
};

// What a workspace file holds besides its header.
struct WorkspaceContents {
  TSledzOkno SourceMap;
  TSledzOkno TranslationMap;
  RichTextDocument SourceText;
  RichTextDocument TranslationText;
};

enum class WorkspaceReadStatus {
  Read,
  Unreadable,    // the file cannot be opened or read
  NotWorkspace,  // shorter than the header
  Damaged,       // a block is cut short, or a map or a text is damaged
};

struct WorkspaceReadResult {
  WorkspaceReadStatus status = WorkspaceReadStatus::Unreadable;
  WorkspaceHeader header;
  WorkspaceContents contents;  // filled only by ReadWorkspaceFile, when read
  std::string message;         // what was wrong (English); empty when read
};

// The whole file in memory: the header of the running edition with the
// pair, then the four blocks.
std::string EncodeWorkspace(const WorkspaceHeader& header, const TSledzOkno& sourceMap,
                            const TSledzOkno& translationMap, const RichTextDocument& sourceText,
                            const RichTextDocument& translationText);
// Reads a file held in memory (header and body); the name is for messages.
WorkspaceReadResult DecodeWorkspace(std::string_view data, std::string_view name);

// Writes the window's workspace with the running edition's number and
// version and the given pair; false when the file could not be written
// (an existing file is then unchanged).
bool WriteWorkspace(const TObszarRoboczy& workspace, const std::string& file, int pair);
// The header alone.
WorkspaceReadResult ReadWorkspaceHeader(const std::string& file);
// The header and the body, checked throughout.
WorkspaceReadResult ReadWorkspaceFile(const std::string& file);
// Reads the body into the window's maps and panes (the header is not
// checked); false with a message, and nothing changed, when the file cannot
// be read or is damaged.
bool ReadWorkspaceBody(const TObszarRoboczy& workspace, const std::string& file, std::string* message = nullptr);
// Hands read contents over to the window's maps and panes.
void ApplyWorkspace(const TObszarRoboczy& workspace, WorkspaceContents contents);

}  // namespace vrk
