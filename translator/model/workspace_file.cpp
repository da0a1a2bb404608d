/*
 * Converts a workspace to and from one byte string: a header of four integers, then the source
 * map, translation map, source text and translation text, each preceded by its byte count. Saving
 * encodes the live maps and editor documents and writes them atomically. Loading decodes the whole
 * file into a separate result and applies it to the workspace only after every block has been
 * read. Failures are returned as a status and a message naming the file and, for damage, the
 * block.
 */
#include "workspace_file.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/file_helpers.h"
#include "engine/foundations/stream_helpers.h"

namespace vrk {

// Each break between paragraphs counts as one. Paragraphs of 3 and 1 units give 3 + 1 + 1 = 5, and
// a document without paragraphs gives 0.
int PaneTextLength(const RichTextDocument& document) {
  std::size_t length = 0;
  for (const RichParagraph& paragraph : document.paragraphs)
    for (const RichRun& run : paragraph.runs) length += run.text.size();
  if (!document.paragraphs.empty()) length += document.paragraphs.size() - 1;
  return static_cast<int>(length);
}

int DocumentPane::TextLength() const { return PaneTextLength(document_); }

namespace {

void WriteBlock(std::ostream& out, std::string_view bytes) {
  StreamWriteInt(out, static_cast<std::int32_t>(bytes.size()));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The map is serialized into memory first, because its byte count has to be written ahead of its
// bytes.
std::string MapBytes(const TSledzOkno& map) {
  std::ostringstream out;
  map.SaveToStream(out);
  return std::move(out).str();
}

// Starts at the highest byte and shifts down to the lowest: 10 02 00 00 (hex) gives 0x210, or 528.
// The cast to unsigned char stops bytes above 7F from being sign-extended. The caller must make
// sure four bytes are there.
std::uint32_t ReadLittleEndian(std::string_view data, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
  return value;
}

// Cuts the blocks off the data in order, each checked against the bytes left.
class BlockReader {
 public:
  // The data must be at least as long as the header, or the subtraction in Next() would wrap;
  // DecodeWorkspace checks this through DecodeHeader. Blocks are views, so the data must outlive
  // them.
  explicit BlockReader(std::string_view data) : data_(data) {}
  // The next block; nothing when its count or its bytes run past the end.
  std::optional<std::string_view> Next() {
    if (data_.size() - at_ < 4) return std::nullopt;
    const auto count = static_cast<std::int32_t>(ReadLittleEndian(data_, at_));
    at_ += 4;
    // A negative count is taken as an empty block.
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    // Comparing with the bytes left avoids an overflowing sum. With 10 bytes left and a count of
    // 7, only 6 remain after the count, so the block is refused.
    if (n > data_.size() - at_) return std::nullopt;
    const std::string_view block = data_.substr(at_, n);
    at_ += n;
    return block;
  }

 private:
  std::string_view data_;
  std::size_t at_ = kWorkspaceHeaderSize;
};

// Indexed by block number, so the order must follow that of EncodeWorkspace.
constexpr std::array<const char*, 4> kBlockNames = {"the source map", "the translation map", "the source text",
                                                    "the translation text"};

bool DecodeMap(std::string_view block, TSledzOkno& map) {
  std::istringstream in{std::string(block)};
  return map.LoadFromStream(in);
}

// A pane's rich text: an empty block is an empty pane; anything else must
// be rich text that reads whole.
bool DecodeText(std::string_view block, RichTextDocument& document, std::string& problem) {
  if (block.empty()) {
    document = {};
    return true;
  }
  RtfReadResult read = ReadRtf(block);
  if (read.status != RtfReadStatus::Read) {
    problem = read.message;
    return false;
  }
  document = std::move(read.document);
  return true;
}

WorkspaceReadResult Failure(WorkspaceReadStatus status, std::string message) {
  WorkspaceReadResult result;
  result.status = status;
  result.message = std::move(message);
  return result;
}

// An empty file yields an empty string, not nothing; DecodeHeader then reports it as too short.
std::optional<std::string> ReadWholeFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

// The four reads reach byte 15, so the header size must be at least 16. The values are passed on
// unchecked, leaving it to the caller to judge edition, pair and version.
WorkspaceReadResult DecodeHeader(std::string_view data, std::string_view name) {
  if (data.size() < kWorkspaceHeaderSize)
    return Failure(WorkspaceReadStatus::NotWorkspace,
                   std::string(name) + ": not a workspace file (shorter than its header)");
  WorkspaceReadResult result;
  result.status = WorkspaceReadStatus::Read;
  result.header.Edition = static_cast<std::int32_t>(ReadLittleEndian(data, 0));
  result.header.Pair = static_cast<std::int32_t>(ReadLittleEndian(data, 4));
  result.header.VersionMajor = static_cast<std::int32_t>(ReadLittleEndian(data, 8));
  result.header.VersionMinor = static_cast<std::int32_t>(ReadLittleEndian(data, 12));
  return result;
}

}  // namespace

// The order of these writes is the file format: DecodeHeader and DecodeWorkspace read by position,
// so a change here needs the same change there.
std::string EncodeWorkspace(const WorkspaceHeader& header, const TSledzOkno& sourceMap,
                            const TSledzOkno& translationMap, const RichTextDocument& sourceText,
                            const RichTextDocument& translationText) {
  std::ostringstream out;
  StreamWriteInt(out, header.Edition);
  StreamWriteInt(out, header.Pair);
  StreamWriteInt(out, header.VersionMajor);
  StreamWriteInt(out, header.VersionMinor);
  WriteBlock(out, MapBytes(sourceMap));
  WriteBlock(out, MapBytes(translationMap));
  WriteBlock(out, WriteRtf(sourceText));
  WriteBlock(out, WriteRtf(translationText));
  return std::move(out).str();
}

WorkspaceReadResult DecodeWorkspace(std::string_view data, std::string_view name) {
  WorkspaceReadResult result = DecodeHeader(data, name);
  if (result.status != WorkspaceReadStatus::Read) return result;
  // Clears the contents so that a caller does not receive a half-decoded workspace. The header
  // fields stay filled in.
  auto damaged = [&](std::size_t block, std::string_view problem) {
    result.status = WorkspaceReadStatus::Damaged;
    result.message = std::string(name) + ": damaged workspace file: " + kBlockNames[block] + std::string(problem);
    result.contents = {};
    return std::move(result);
  };
  BlockReader blocks(data);
  std::array<std::string_view, 4> parts;
  // All four blocks are cut before the first is decoded, so a truncated file is reported as cut
  // short even if an earlier block is damaged as well. Bytes after the fourth block are ignored.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<std::string_view> block = blocks.Next();
    if (!block) return damaged(i, " is cut short");
    parts[i] = *block;
  }
  WorkspaceContents& contents = result.contents;
  if (!DecodeMap(parts[0], contents.SourceMap)) return damaged(0, " is damaged");
  if (!DecodeMap(parts[1], contents.TranslationMap)) return damaged(1, " is damaged");
  std::string problem;
  if (!DecodeText(parts[2], contents.SourceText, problem)) return damaged(2, ": " + problem);
  if (!DecodeText(parts[3], contents.TranslationText, problem)) return damaged(3, ": " + problem);
  return result;
}

bool WriteWorkspace(const TObszarRoboczy& workspace, const std::string& file, int pair) {
  // All four parts are required, since the format has no way to mark one as absent.
  if (!workspace.SourceMap || !workspace.TranslationMap || !workspace.SourceEditor || !workspace.TranslationEditor)
    return false;
  const TVRKAppConst& edition = AppConst();
  const WorkspaceHeader header{edition.Edition, pair, edition.VersionMajor, edition.VersionMinor};
  try {
    return WriteFileAtomically(file, EncodeWorkspace(header, *workspace.SourceMap, *workspace.TranslationMap,
                                                     workspace.SourceEditor->Document(),
                                                     workspace.TranslationEditor->Document()));
  } catch (const std::exception&) {
    return false;  // out of memory building the file
  }
}

WorkspaceReadResult ReadWorkspaceHeader(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure(WorkspaceReadStatus::Unreadable, file + ": cannot read the file");
  std::array<char, kWorkspaceHeaderSize> bytes{};
  in.read(bytes.data(), bytes.size());
  // A file shorter than the header ends the read early; gcount() passes on the true length, so
  // DecodeHeader rejects it instead of reading the zero padding.
  return DecodeHeader(std::string_view(bytes.data(), static_cast<std::size_t>(in.gcount())), file);
}

WorkspaceReadResult ReadWorkspaceFile(const std::string& file) {
  try {
    const std::optional<std::string> data = ReadWholeFile(file);
    if (!data) return Failure(WorkspaceReadStatus::Unreadable, file + ": cannot read the file");
    return DecodeWorkspace(*data, file);
  } catch (const std::exception&) {
    return Failure(WorkspaceReadStatus::Unreadable, file + ": the file is too large to read");
  }
}

// Parts the workspace lacks are skipped, unlike when saving. The contents are taken by value so
// the maps can be moved out of them.
void ApplyWorkspace(const TObszarRoboczy& workspace, WorkspaceContents contents) {
  if (workspace.SourceMap) *workspace.SourceMap = std::move(contents.SourceMap);
  if (workspace.TranslationMap) *workspace.TranslationMap = std::move(contents.TranslationMap);
  if (workspace.SourceEditor) workspace.SourceEditor->SetDocument(contents.SourceText);
  if (workspace.TranslationEditor) workspace.TranslationEditor->SetDocument(contents.TranslationText);
}

// A failed read returns before ApplyWorkspace, leaving the open workspace as it was. The message
// pointer may be null.
bool ReadWorkspaceBody(const TObszarRoboczy& workspace, const std::string& file, std::string* message) {
  WorkspaceReadResult read = ReadWorkspaceFile(file);
  if (read.status != WorkspaceReadStatus::Read) {
    if (message) *message = read.message;
    return false;
  }
  ApplyWorkspace(workspace, std::move(read.contents));
  return true;
}

}  // namespace vrk
