/*
 * Loads a file into an editor and saves an editor into a file, picking the path from the converter
 * name first and the file kind second. A load without a converter brings the whole file into
 * memory, then parses it as RTF or decodes it to UTF-16 before the editor gets it. A save takes
 * the editor's text or rich text, encodes it and has it written in one step. Loads and saves set
 * the editor's plain-text mode before contents move and turn it off at the end. No state is kept
 * between calls, so the Encoding a load reports must be passed to the save to be kept.
 */
#include "document_files.h"

#include <filesystem>
#include <fstream>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "platform/converters/file_replace.h"

namespace vrk {

namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

bool IsRtf(std::string_view bytes) {
  // Blanks and line ends before the brace are skipped, so "\r\n{\rtf1" counts as rich text. The
  // npos test comes first because substr throws for a position past the end.
  const std::size_t at = bytes.find_first_not_of(" \t\r\n");
  return at != std::string_view::npos && bytes.substr(at, 5) == "{\\rtf";
}

std::u16string Utf16Text(std::string_view bytes, bool bigEndian) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  // An odd last byte has no partner and is dropped. The bytes 41 01 give 0x0141 little-endian and
  // 0x4101 big-endian.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // A plain char may be signed; without the cast a byte from 0x80 up would set all the higher
    // bits of the result.
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  return text;
}

bool HasNonAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

bool FileExists(const std::string& fileName) {
  // The error_code overload does not throw. A directory, or a path that cannot be examined, counts
  // as no file.
  std::error_code error;
  return std::filesystem::is_regular_file(fileName, error);
}

DocumentResult Failed(DocumentFailure failure, std::string detail) {
  DocumentResult result;
  result.Failure = failure;
  result.Detail = std::move(detail);
  return result;
}

DocumentResult ReadBytes(const std::string& fileName, std::string& bytes) {
  if (!FileExists(fileName)) return Failed(DocumentFailure::Missing, "the file does not exist");
  std::string why;
  if (!ReadWholeFile(fileName, bytes, &why)) return Failed(DocumentFailure::Unreadable, why);
  return {};
}

// Loads text by the reading rules into the editor.
DocumentResult LoadText(DocumentEditor& editor, std::string_view bytes, int language) {
  DecodedText decoded = DecodeTextFile(bytes, language);
  // The refusal comes before the editor is touched, so its contents stay as they were.
  if (!decoded.IsText) return Failed(DocumentFailure::NotText, "the file holds NUL bytes: it is not text");
  editor.SetPlainText(decoded.Text);
  DocumentResult result;
  result.Encoding = decoded.Encoding;
  return result;
}

DocumentResult Converted(const ConversionResult& conversion) {
  DocumentResult result;
  // The conversion's own details are passed on for failures only; a success gives a plain default
  // result.
  if (conversion) return result;
  result.Failure = DocumentFailure::Converter;
  result.Conversion = conversion;
  result.Detail = conversion.Detail;
  return result;
}

DocumentResult Write(const std::string& fileName, std::string_view contents) {
  std::string why;
  if (!ReplaceFileContents(fileName, contents, &why)) return Failed(DocumentFailure::Unreadable, why);
  return {};
}

// Kinds 1, 2 and 5 are not in the list and take the rich-text path.
bool PlainTextKind(int kind) { return kind == kFileKindText || kind == kFileKindUnicodeText || kind == kFileKindAny; }

}  // namespace

int FileKindOfName(std::string_view fileName) { return FileFormatFromExtension(fileName); }

bool IsUnicodeTextFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  char head[4];
  if (!in.read(head, 4)) return false;
  // The fourth byte is the high byte of the first character: U+0141 has 1 and U+2014 has 32, which
  // pass, while U+4E2D has 78 and fails.
  return static_cast<unsigned char>(head[0]) == 0xFF && static_cast<unsigned char>(head[1]) == 0xFE &&
         static_cast<unsigned char>(head[3]) <= 32;
}

DecodedText DecodeTextFile(std::string_view bytes, int language) {
  DecodedText decoded;
  // The marks are looked for before the NUL test, because UTF-16 text in Latin letters has a zero
  // in every second byte and would be refused as no text.
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) {
    decoded.Text = Utf16Text(bytes.substr(2), bytes[0] == '\xFE');
    decoded.Encoding = TextEncoding::Utf16;
    return decoded;
  }
  if (bytes.find('\0') != std::string_view::npos) {
    decoded.IsText = false;
    return decoded;
  }
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    decoded.Text = Utf8ToUtf16(bytes.substr(3));
    decoded.Encoding = TextEncoding::Utf8WithMark;
    return decoded;
  }
  // Pure ASCII is left to the 8-bit case, so it is reported as EightBit although it is valid
  // UTF-8. C5 82 reads as one UTF-8 letter; a lone B3 is not valid UTF-8 and goes to the code
  // page.
  if (HasNonAscii(bytes) && IsValidUtf8(bytes)) {
    decoded.Text = Utf8ToUtf16(bytes);
    decoded.Encoding = TextEncoding::Utf8;
    return decoded;
  }
  decoded.Text = AnsiToWideText(bytes, language, true);
  return decoded;
}

std::string EncodeTextFile(std::u16string_view text, TextEncoding encoding, int language) {
  switch (encoding) {
    case TextEncoding::Utf8: return Utf16ToUtf8(text);
    case TextEncoding::Utf8WithMark: return "\xEF\xBB\xBF" + Utf16ToUtf8(text);
    case TextEncoding::Utf16: {
      std::string bytes = "\xFF\xFE";
      bytes.reserve(2 + 2 * text.size());
      // The low byte goes first whatever order the file was read in: U+0141 becomes 41 01. A
      // surrogate pair is written as its two units.
      for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
      }
      return bytes;
    }
    case TextEncoding::EightBit: break;
  }
  return WideToAnsiText(text, language);
}

int LanguageOfCodePage(int codePage) {
  switch (codePage) {
    case 1250: return kLangPolish;
    case 1251: return kLangRussian;
    case 1254: return kLangTurkish;
    default: return kLangEnglish;
  }
}

DocumentResult LoadUnicodeTextFile(DocumentEditor& editor, const std::string& fileName, int systemLanguage) {
  std::string bytes;
  // The file is read before the mode changes, so a failed read leaves the editor alone.
  if (DocumentResult read = ReadBytes(fileName, bytes); !read) return read;
  editor.SetPlainTextMode(true);
  DocumentResult result = LoadText(editor, bytes, systemLanguage);
  editor.SetPlainTextMode(false);
  return result;
}

DocumentResult LoadEditorFile(DocumentEditor& editor, const std::string& fileName, int kind, int language,
                              bool convert, std::string_view converter, int systemLanguage) {
  if (!FileExists(fileName)) return Failed(DocumentFailure::Missing, "the file does not exist");
  const bool plain = converter.empty() && PlainTextKind(kind);
  editor.SetPlainTextMode(plain);
  DocumentResult result;
  if (!converter.empty()) {
    result = ImportWithConverter(fileName, converter, editor);
  } else {
    std::string bytes;
    result = ReadBytes(fileName, bytes);
    if (result) {
      if (plain) {
        // Kind 4 is left out: without a byte-order mark it is read in the system's language even
        // when convert is set.
        const bool byLanguage = convert && (kind == kFileKindText || kind == kFileKindAny);
        result = LoadText(editor, bytes, byLanguage ? language : systemLanguage);
      } else if (IsRtf(bytes)) {
        RtfReadResult rtf = ReadRtf(bytes);
        editor.SetRichText(rtf.document);
        result.Detail = rtf.message;
      } else {
        // A rich-text kind whose bytes are not RTF ends here, with plain-text mode off but the
        // encoding still reported.
        result = LoadText(editor, bytes, systemLanguage);
      }
    }
  }
  editor.SetPlainTextMode(false);
  return result;
}

DocumentResult SaveEditorFile(DocumentEditor& editor, const std::string& fileName, int kind,
                              std::string_view converter, TextEncoding encoding, int language) {
  const bool plain = converter.empty() && PlainTextKind(kind);
  editor.SetPlainTextMode(plain);
  DocumentResult result;
  if (!converter.empty()) {
    result = ExportWithConverter(fileName, converter, editor);
  } else if (kind == kFileKindUnicodeText) {
    // This case must stand before the general plain one, which kind 4 would also match; the
    // caller's encoding is not used for it.
    result = Write(fileName, EncodeTextFile(editor.PlainText(), TextEncoding::Utf16, language));
  } else if (plain) {
    result = Write(fileName, EncodeTextFile(editor.PlainText(), encoding, language));
  } else {
    result = Write(fileName, WriteRtf(editor.RichText()));
  }
  editor.SetPlainTextMode(false);
  return result;
}

DocumentResult ImportWithConverter(const std::string& fileName, std::string_view converter, DocumentEditor& editor) {
  std::string rtf;
  const ConversionResult conversion = ImportWithConverterToRtf(fileName, converter, rtf);
  if (!conversion) return Converted(conversion);
  RtfReadResult read = ReadRtf(rtf);
  // Output that is not RTF at all is reported as a failed conversion, before the editor is
  // changed. With any other status the document is loaded and the reader's message becomes Detail.
  if (read.status == RtfReadStatus::NotRtf) {
    ConversionResult refused;
    refused.Failure = ConversionFailure::ConversionFailed;
    refused.Detail = "the converter gave no rich text";
    return Converted(refused);
  }
  editor.SetRichText(read.document);
  DocumentResult result;
  result.Detail = read.message;
  return result;
}

DocumentResult ExportWithConverter(const std::string& fileName, std::string_view converter, DocumentEditor& editor) {
  return Converted(ExportRtfWithConverter(fileName, converter, WriteRtf(editor.RichText())));
}

}  // namespace vrk
