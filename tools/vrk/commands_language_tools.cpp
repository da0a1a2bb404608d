// `vrk joinlines`: line joining over a text from standard input.
//
//   vrk joinlines --pair CODE [--range START,END]
//
// The text is UTF-8 (bytes that are not are read as U+FFFD); every line
// break (LF, CR LF or CR) is a paragraph break. The breaks that do not end a
// paragraph are joined for the pair's source language, and the result is
// written with LF line ends. With --range a last line "range=START,END"
// gives the two positions (0-based, in UTF-16 units of the text read, with
// one unit per line break) moved by the characters removed before them.
#include <iostream>
#include <iterator>
#include <string>

#include "dict_subcommand.h"
#include "driver.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "translator/model/line_joining.h"

namespace vrk {
namespace {

using driver::UsageError;

constexpr const char* kJoinLinesUsage = "joinlines --pair CODE [--range START,END]";

// Every line break as one CR.
std::u16string WithBreaksAsCr(const std::u16string& text) {
  std::u16string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    result.push_back(text[i] == u'\n' ? u'\r' : text[i]);
  }
  return result;
}

int JoinLinesCommand(driver::Args args) {
  std::string pairCode;
  std::string range;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pair" && i + 1 < args.size()) {
      pairCode = args[++i];
    } else if (args[i] == "--range" && i + 1 < args.size()) {
      range = args[++i];
    } else {
      throw UsageError(kJoinLinesUsage);
    }
  }
  if (pairCode.empty()) throw UsageError(kJoinLinesUsage);
  int first = 0;
  int second = 0;
  dict_subcommand::ParsePair(pairCode, first, second);
  int start = 0;
  int end = 0;
  if (!range.empty()) {
    const std::size_t comma = range.find(',');
    if (comma == std::string::npos) throw UsageError("--range takes START,END");
    start = dict_subcommand::ParseNumber(range.substr(0, comma), "START");
    end = dict_subcommand::ParseNumber(range.substr(comma + 1), "END");
    if (start < 0 || end < start) throw UsageError("--range takes 0 <= START <= END");
  }

  const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  const JoinedLines joined = JoinLines(WithBreaksAsCr(Utf8ToUtf16(input)), first);
  std::string output = Utf16ToUtf8(joined.Text);
  for (char& c : output)
    if (c == '\r') c = '\n';
  std::cout << output;
  if (!range.empty()) {
    if (!output.empty() && !output.ends_with('\n')) std::cout << '\n';
    std::cout << "range=" << MovedPosition(start, joined.Edits) << ',' << MovedPosition(end, joined.Edits) << '\n';
  }
  return 0;
}

VRK_COMMANDS(language_tools) { driver::RegisterSubcommand("joinlines", kJoinLinesUsage, &JoinLinesCommand); }

}  // namespace
}  // namespace vrk
