/*
 * Reads a whole file and turns it into a document, either from UTF-8 text or from RTF. Failures
 * print a message on stderr and return no document; damaged RTF only warns and still returns what
 * was read.
 */
#include "rich_text_input.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/foundations/engine_text.h"

namespace vrk::driver {

namespace {

std::optional<std::string> ReadWholeFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

}  // namespace

bool NamesPlainText(const std::string& file) {
  // A shorter name would make the unsigned subtraction below wrap round.
  if (file.size() < 4) return false;
  std::string tail = file.substr(file.size() - 4);
  // Lowers ASCII letters only, independent of the locale, so ".TXT" matches too.
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".txt";
}

std::optional<RichTextDocument> LoadRichTextInput(const std::string& file, bool plainText) {
  const std::optional<std::string> data = ReadWholeFile(file);
  if (!data) {
    std::cerr << "cannot read " << file << "\n";
    return std::nullopt;
  }
  if (plainText) {
    std::string_view text = *data;
    // A leading byte order mark is dropped, or it would become the first character of the text.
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

}  // namespace vrk::driver
