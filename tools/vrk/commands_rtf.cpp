// Rich text files through the driver:
//   vrk rtf read [--runs] FILE   prints the text as UTF-8, each paragraph
//                                followed by a line break (\line as U+2028);
//                                with --runs each paragraph's attributes and
//                                its runs of equal format
//   vrk rtf write INPUT OUTPUT   writes OUTPUT as RTF from an RTF file, or from
//                                UTF-8 text when INPUT ends in ".txt" (a
//                                paragraph a line)
// A file that is not RTF (or text that is not UTF-8) prints a message on
// stderr and exits 1; a damaged file gives what was read, a warning on
// stderr, and exit 0. OUTPUT is written through a temporary file and a
// rename, so it is either the old file or the whole new one.
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "driver.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/file_helpers.h"
#include "platform/rtf/rich_text.h"

namespace vrk {
namespace {

constexpr const char* kRtfUsage = "rtf read [--runs] FILE | rtf write INPUT OUTPUT";

std::optional<std::string> ReadWholeFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

bool EndsWithTxt(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".txt";
}

// The document of an input file, or nothing after a message on stderr.
std::optional<RichTextDocument> LoadInput(const std::string& file, bool plainText) {
  const std::optional<std::string> data = ReadWholeFile(file);
  if (!data) {
    std::cerr << "cannot read " << file << "\n";
    return std::nullopt;
  }
  if (plainText) {
    std::string_view text = *data;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!IsValidUtf8(text)) {
      std::cerr << file << ": not UTF-8 text\n";
      return std::nullopt;
    }
    return DocumentFromPlainText(Utf8ToUtf16(text));
  }
  RtfReadResult result = ReadRtf(*data);
  if (result.status == RtfReadStatus::NotRtf) {
    std::cerr << file << ": " << result.message << "\n";
    return std::nullopt;
  }
  if (result.status == RtfReadStatus::Damaged) std::cerr << file << ": warning: " << result.message << "\n";
  return std::move(result.document);
}

int Rtf(driver::Args args) {
  if (!args.empty() && args[0] == "read" && (args.size() == 2 || (args.size() == 3 && args[1] == "--runs"))) {
    const bool runs = args.size() == 3;
    const std::optional<RichTextDocument> document = LoadInput(args.back(), false);
    if (!document) return 1;
    std::cout << (runs ? DocumentRunsListing(*document) : DocumentTextUtf8(*document));
    return 0;
  }
  if (args.size() == 3 && args[0] == "write") {
    const std::optional<RichTextDocument> document = LoadInput(args[1], EndsWithTxt(args[1]));
    if (!document) return 1;
    if (!WriteFileAtomically(args[2], WriteRtf(*document))) {
      std::cerr << "cannot write " << args[2] << "\n";
      return 1;
    }
    return 0;
  }
  throw driver::UsageError(kRtfUsage);
}

VRK_COMMANDS(rtf) { driver::RegisterSubcommand("rtf", kRtfUsage, &Rtf); }

}  // namespace
}  // namespace vrk
