// Document files of the editors: the six file kinds, loading a file into an
// editor and saving an editor into a file, directly or through a text
// converter (text_converters.h). The editor is reached through the small
// DocumentEditor interface (shared-ui/rich_edit_document.h adapts the rich
// edit), so the rules here run without a window system.
//
// File kinds (the numbers of the settings' file formats):
//   1 "*.rtf;*.txt"  rich text or text, by the file's extension
//   2 "*.rtf"        rich text
//   3 "*.txt"        8-bit text
//   4 "*.txt"        Unicode text (UTF-16 little-endian with a byte-order mark)
//   5 "*.doc"        a Word document's name, saved as rich text
//   6 "*.*"          any file, by the extension
//
// Reading text: a UTF-16 byte-order mark (either order) reads as UTF-16 and
// a UTF-8 mark, or valid UTF-8 holding non-ASCII bytes, as UTF-8, whatever
// the kind; anything else is 8-bit text in a code page (the language's for a
// converted load of kinds 3 and 6, else the system's). A file with NUL bytes
// that is not UTF-16 is no text and is refused. Rich text is a file that
// begins with "{\rtf"; a rich-text load of anything else reads it as text.
// The encoding a text file was read in is reported, and a save of kinds 3
// and 6 writes it back in that encoding (UTF-8, or UTF-16), else 8-bit.
//
// Saving replaces the file in one piece (a failed save leaves the old file
// whole); a read-only file is made writable, its other permission bits kept.
// Nothing here raises but std::bad_alloc.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtf/rich_text.h"
#include "text_converters.h"

namespace vrk {

inline constexpr int kFileKindRichOrText = 1;
inline constexpr int kFileKindRichText = 2;
inline constexpr int kFileKindText = 3;
inline constexpr int kFileKindUnicodeText = 4;
inline constexpr int kFileKindWord = 5;
inline constexpr int kFileKindAny = 6;

// How a text file's characters are stored.
enum class TextEncoding {
  EightBit,      // one byte a character, in a code page
  Utf8,          // UTF-8 without a byte-order mark
  Utf8WithMark,  // UTF-8 after the mark EF BB BF
  Utf16,         // UTF-16 little-endian after the mark FF FE (read also big-endian)
};

// What the file operations need of an editor.
class DocumentEditor {
 public:
  virtual ~DocumentEditor() = default;
  // In plain-text mode the editor holds text in one format.
  virtual void SetPlainTextMode(bool plain) = 0;
  virtual void SetRichText(const RichTextDocument& document) = 0;
  // Replaces the contents with text (CR LF, CR and LF end paragraphs).
  virtual void SetPlainText(std::u16string_view text) = 0;
  virtual RichTextDocument RichText() const = 0;
  // The paragraphs joined by CR LF.
  virtual std::u16string PlainText() const = 0;
};

// Why a load or a save failed.
enum class DocumentFailure {
  None,
  Missing,     // the file does not exist
  Unreadable,  // it cannot be read (or written)
  NotText,     // it holds NUL bytes and is not UTF-16
  Converter,   // the converter failed (Conversion says how)
};

struct DocumentResult {
  DocumentFailure Failure = DocumentFailure::None;
  ConversionResult Conversion;
  // How a text file was read (EightBit for rich text and conversions).
  TextEncoding Encoding = TextEncoding::EightBit;
  // The reason in a line, or the warning of a damaged RTF file that loaded.
  std::string Detail;
  explicit operator bool() const { return Failure == DocumentFailure::None; }
};

// The file kind of a name's extension: "rtf" 2, "txt" 3, "doc" 5, else 6.
int FileKindOfName(std::string_view fileName);

// Whether a file begins with FF FE and its fourth byte is at most 32 (a
// UTF-16 text whose first character's high byte is small); false when it
// cannot be read or is shorter than four bytes.
bool IsUnicodeTextFile(const std::string& fileName);

// Text file contents read by the rules above. `language` gives the code page
// of 8-bit text (AnsiCharToWide). NotText when it has NUL bytes outside
// UTF-16.
struct DecodedText {
  bool IsText = true;
  std::u16string Text;
  TextEncoding Encoding = TextEncoding::EightBit;
};
DecodedText DecodeTextFile(std::string_view bytes, int language);
// Text in an encoding (EightBit: by the fixed wide-to-8-bit mapping of the
// language), with the encoding's byte-order mark.
std::string EncodeTextFile(std::u16string_view text, TextEncoding encoding, int language);

// The language whose code page is the system's ANSI code page (1250 Polish,
// 1251 Russian, 1254 Turkish, otherwise 1252: English).
int LanguageOfCodePage(int codePage);

// Reads a file as Unicode text (its byte-order mark honoured; without one,
// as 8-bit text of `systemLanguage`) into the editor in plain-text mode.
DocumentResult LoadUnicodeTextFile(DocumentEditor& editor, const std::string& fileName, int systemLanguage);

// Loads a file of a kind into the editor: through the converter when one is
// named, else as the kind says (`convert`: 8-bit text of kinds 3 and 6 is
// read in the code page of `language` rather than the system's).
DocumentResult LoadEditorFile(DocumentEditor& editor, const std::string& fileName, int kind, int language,
                              bool convert, std::string_view converter, int systemLanguage);

// Saves the editor as a file of a kind: through the converter when one is
// named; kind 4 as UTF-16; kinds 3 and 6 as text in `encoding` (8-bit text
// in the mapping of `language`); any other kind as rich text.
DocumentResult SaveEditorFile(DocumentEditor& editor, const std::string& fileName, int kind,
                              std::string_view converter, TextEncoding encoding, int language);

// A file converted to rich text and loaded into the editor.
DocumentResult ImportWithConverter(const std::string& fileName, std::string_view converter, DocumentEditor& editor);
// The editor's rich text converted and written to a file.
DocumentResult ExportWithConverter(const std::string& fileName, std::string_view converter, DocumentEditor& editor);

}  // namespace vrk
