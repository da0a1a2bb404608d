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
#include <iostream>
#include <optional>
#include <string>

#include "driver.h"
#include "engine/foundations/file_helpers.h"
#include "platform/rtf/rich_text.h"
#include "rich_text_input.h"

namespace vrk {
namespace {

constexpr const char* kRtfUsage = "rtf read [--runs] FILE | rtf write INPUT OUTPUT";

int Rtf(driver::Args args) {
  if (!args.empty() && args[0] == "read" && (args.size() == 2 || (args.size() == 3 && args[1] == "--runs"))) {
    const bool runs = args.size() == 3;
    const std::optional<RichTextDocument> document = driver::LoadRichTextInput(args.back(), false);
    if (!document) return 1;
    std::cout << (runs ? DocumentRunsListing(*document) : DocumentTextUtf8(*document));
    return 0;
  }
  if (args.size() == 3 && args[0] == "write") {
    const std::optional<RichTextDocument> document =
        driver::LoadRichTextInput(args[1], driver::NamesPlainText(args[1]));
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
