// Document files: the kinds of names, the Unicode test, how text files read
// and write back, loading and saving an editor of every kind, and the files
// refused as no text.
#include "shared-ui/model/document_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/foundations/language_table.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// Gives a path in the tests' shared folder with nothing left there from an earlier use of the same
// name. Both the permission change and the removal report into an error code, so a name that does
// not exist yet causes no exception. An empty folder of that name is removed as well, a filled one
// stays.
fs::path Scratch(const std::string& name) {
  const fs::path folder = fs::path(VRK_TEST_TMP) / "documents";
  fs::create_directories(folder);
  const fs::path path = folder / name;
  std::error_code error;
  fs::permissions(path, fs::perms::owner_all, error);
  fs::remove(path, error);
  return path;
}

// Starts from Scratch, so an older file of that name cannot show through. Binary mode keeps NUL
// bytes and line ends as given, and the temporary stream closes at the end of its statement, so
// the bytes are on disk before the path is returned.
fs::path FileWith(const std::string& name, const std::string& bytes) {
  const fs::path path = Scratch(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Reads in binary mode so that comparisons see the exact bytes. A file that cannot be opened gives
// an empty string, not an error.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An editor that keeps its contents as rich text or plain text and notes in
// which mode each load came.
class FakeEditor final : public DocumentEditor {
 public:
  // Only remembers the mode. It shows up in the wording of the next entry in loads, which is how a
  // test learns whether the mode was set before the contents arrived.
  void SetPlainTextMode(bool plain) override { plain_ = plain; }
  void SetRichText(const RichTextDocument& document) override {
    document_ = document;
    loads.push_back(plain_ ? "rich in plain mode" : "rich");
  }
  void SetPlainText(std::u16string_view text) override {
    document_ = DocumentFromPlainText(text);
    loads.push_back(plain_ ? "text in plain mode" : "text");
  }
  RichTextDocument RichText() const override { return document_; }
  // Puts CR LF between paragraphs and none after the last, so two paragraphs "a" and "b" give
  // "a\r\nb" and a text set with SetPlainText can be compared with what comes back.
  std::u16string PlainText() const override {
    std::u16string text;
    for (std::size_t i = 0; i < document_.paragraphs.size(); ++i) {
      if (i > 0) text += u"\r\n";
      text += document_.paragraphs[i].Text();
    }
    return text;
  }
  bool Plain() const { return plain_; }

  // One entry for each SetRichText or SetPlainText call, in order. Contents a test sets itself are
  // noted too, so it must clear the list before counting loads.
  std::vector<std::string> loads;

 private:
  bool plain_ = false;
  RichTextDocument document_;
};

TEST(DocumentFiles, FileKindOfNamesExtension) {
  // Letter case in the extension makes no difference, and a dot in a folder's name does not count:
  // "/d.rtf/x" has no extension of its own.
  const std::pair<const char*, int> cases[] = {
      {"a.rtf", kFileKindRichText}, {"A.TXT", kFileKindText}, {"x.doc", kFileKindWord},  {"x.docx", kFileKindAny},
      {"x", kFileKindAny},          {"/d.rtf/x", kFileKindAny}, {"x.odt", kFileKindAny},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(FileKindOfName(name), kind) << name;
}

TEST(DocumentFiles, IsUnicodeTextFileLooksAtTheFirstFourBytes) {
  // The lengths are given because a plain literal would end at its first NUL. The mark and the "A"
  // are separate literals because "A" is a hex digit and would otherwise be read as part of the
  // \xFE escape.
  const std::pair<std::string, bool> cases[] = {
      {std::string("\xFF\xFE" "A\0", 4), true},
      {std::string("\xFF\xFE" "A ", 4), true},      // high byte 32
      {std::string("\xFF\xFE" "A!", 4), false},     // high byte 33
      {std::string("\xFE\xFF\0A", 4), false},       // big-endian mark
      {std::string("\xFF\xFE" "A", 3), false},      // too short
      {std::string("plain text"), false},
  };
  for (const auto& [bytes, expected] : cases) {
    // The size identifies the failing case, as the bytes themselves may not print.
    EXPECT_EQ(IsUnicodeTextFile(FileWith("unicode.txt", bytes).string()), expected) << bytes.size();
  }
  // Scratch only clears the name and creates nothing, so this path has no file behind it and the
  // answer must be false.
  EXPECT_FALSE(IsUnicodeTextFile(Scratch("missing.txt").string()));
}

TEST(DocumentFiles, TextFilesReadByTheirMarksOrTheirBytes) {
  struct Case {
    std::string bytes;
    int language;
    std::u16string text;
    TextEncoding encoding;
    bool isText;
  };
  // The bytes 42 01 after FF FE and 01 42 after FE FF both give U+0142, and both report Utf16, so
  // the result does not tell the byte order. Pure ASCII and an empty file count as EightBit, not
  // as Utf8. BF alone is a continuation byte without a lead byte, which is why "za\xBF" falls
  // through to the code page.
  const Case cases[] = {
      {std::string("\xFF\xFE" "a\0\x42\x01", 6), kLangEnglish, u"a\u0142", TextEncoding::Utf16, true},
      {std::string("\xFE\xFF\0a\x01\x42", 6), kLangEnglish, u"a\u0142", TextEncoding::Utf16, true},
      // A UTF-16 text may hold NUL bytes; after its mark it is text.
      {std::string("\xFF\xFE" "a\0\0\0", 6), kLangEnglish, std::u16string(u"a\0", 2), TextEncoding::Utf16, true},
      {"\xEF\xBB\xBFza\xC5\xBC", kLangEnglish, u"za\u017C", TextEncoding::Utf8WithMark, true},
      {"za\xC5\xBC", kLangEnglish, u"za\u017C", TextEncoding::Utf8, true},
      // Not valid UTF-8: bytes of the language's code page (1250: ż, 1251: Ї).
      {"za\xBF", kLangPolish, u"za\u017C", TextEncoding::EightBit, true},
      {"za\xBF", kLangRussian, u"za\u0457", TextEncoding::EightBit, true},
      {"plain", kLangPolish, u"plain", TextEncoding::EightBit, true},
      {"", kLangPolish, u"", TextEncoding::EightBit, true},
      // NUL bytes without a mark: no text (UTF-16 without its mark too).
      {std::string("a\0b", 3), kLangPolish, u"", TextEncoding::EightBit, false},
      {std::string("a\0b\0", 4), kLangPolish, u"", TextEncoding::EightBit, false},
  };
  for (const Case& c : cases) {
    const DecodedText decoded = DecodeTextFile(c.bytes, c.language);
    EXPECT_EQ(decoded.IsText, c.isText) << c.bytes;
    // For refused bytes only IsText is compared; the text and encoding in those rows are fillers.
    if (!c.isText) continue;
    EXPECT_EQ(decoded.Text, c.text) << c.bytes;
    EXPECT_EQ(decoded.Encoding, c.encoding) << c.bytes;
  }
}

TEST(DocumentFiles, EachKindSavesInItsForm) {
  struct Case {
    int kind;
    TextEncoding encoding;
    std::string expected;  // the whole file, or its start for rich text
    bool whole;
  };
  // The UTF-16 rows are 14 bytes long: two for the mark and two for each of the six units z, a,
  // U+017C, CR, LF and b. The Unicode kind writes UTF-16 even though EightBit is asked for, and
  // the Word kind writes RTF.
  const Case cases[] = {
      {kFileKindText, TextEncoding::EightBit, "za\xBF\r\nb", true},
      {kFileKindText, TextEncoding::Utf8, "za\xC5\xBC\r\nb", true},
      {kFileKindAny, TextEncoding::Utf8WithMark, "\xEF\xBB\xBFza\xC5\xBC\r\nb", true},
      {kFileKindAny, TextEncoding::Utf16, std::string("\xFF\xFEz\0a\0\x7C\x01\r\0\n\0b\0", 14), true},
      {kFileKindUnicodeText, TextEncoding::EightBit, std::string("\xFF\xFEz\0a\0\x7C\x01\r\0\n\0b\0", 14), true},
      {kFileKindRichText, TextEncoding::Utf8, "{\\rtf", false},
      {kFileKindWord, TextEncoding::EightBit, "{\\rtf", false},
  };
  for (const Case& c : cases) {
    FakeEditor editor;
    editor.SetPlainText(u"za\u017C\r\nb");
    const fs::path file = Scratch("saved");
    ASSERT_TRUE(SaveEditorFile(editor, file.string(), c.kind, {}, c.encoding, kLangPolish)) << c.kind;
    const std::string bytes = Contents(file);
    if (c.whole)
      EXPECT_EQ(bytes, c.expected) << c.kind;
    else
      EXPECT_EQ(bytes.substr(0, c.expected.size()), c.expected) << c.kind;
    EXPECT_FALSE(editor.Plain());
    // What was saved reads back the same.
    FakeEditor back;
    // No encoding is passed back in, so the load has to find it from the bytes alone. The row
    // without a mark and without valid UTF-8 relies on the Polish code page to turn BF back into
    // U+017C.
    ASSERT_TRUE(LoadEditorFile(back, file.string(), c.kind, kLangPolish, false, {}, kLangPolish));
    EXPECT_EQ(back.PlainText(), u"za\u017C\r\nb") << c.kind;
  }
}

TEST(DocumentFiles, LoadsEachKindInItsMode) {
  const std::string rtf = "{\\rtf1\\ansi {\\b bold} text\\par}";
  struct Case {
    const char* name;
    std::string bytes;
    int kind;
    const char* load;
  };
  const Case cases[] = {
      {"a.rtf", rtf, kFileKindRichText, "rich"},
      {"a.doc", rtf, kFileKindWord, "rich"},
      {"a.rtf", rtf, kFileKindRichOrText, "rich"},
      // Text in a rich-text kind reads as text; RTF in a text kind stays text.
      {"a.rtf", "just text", kFileKindRichText, "text"},
      {"a.txt", rtf, kFileKindText, "text in plain mode"},
      {"a.txt", "text", kFileKindUnicodeText, "text in plain mode"},
      {"a.htm", "<p>x</p>", kFileKindAny, "text in plain mode"},
  };
  for (const Case& c : cases) {
    FakeEditor editor;
    const fs::path file = FileWith(c.name, c.bytes);
    EXPECT_TRUE(LoadEditorFile(editor, file.string(), c.kind, kLangEnglish, false, {}, kLangPolish)) << c.kind;
    // Comparing the whole list also proves that the contents were set exactly once.
    EXPECT_EQ(editor.loads, std::vector<std::string>{c.load}) << c.name << " " << c.kind;
    // The plain-text mode is on only while the contents go in; after the load the editor must be
    // out of it again.
    EXPECT_FALSE(editor.Plain());
  }
}

TEST(DocumentFiles, TheConvertFlagReadsEightBitTextInTheLanguagesCodePage) {
  // CF is a UTF-8 lead byte, but F0 cannot follow it, so these bytes are not valid UTF-8 and reach
  // the code-page step that the flag controls.
  const fs::path file = FileWith("cyrillic.txt", "\xCF\xF0\xE8");  // "При" in 1251
  // The same three bytes are read twice: as 1251 with the flag on, and as 1250, the Polish page,
  // with it off, although the file's language is Russian both times.
  for (const auto& [convert, expected] :
       {std::pair{true, std::u16string(u"\u041F\u0440\u0438")}, std::pair{false, std::u16string(u"\u010E\u0111\u010D")}}) {
    FakeEditor editor;
    const DocumentResult result =
        LoadEditorFile(editor, file.string(), kFileKindText, kLangRussian, convert, {}, kLangPolish);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.Encoding, TextEncoding::EightBit);
    EXPECT_EQ(editor.PlainText(), expected) << convert;
  }
}

TEST(DocumentFiles, RefusedLoadsLeaveTheEditorAlone) {
  FakeEditor editor;
  editor.SetPlainText(u"kept");
  // Drops the entry made by the line above, so that any entry found at the end comes from a
  // refused load.
  editor.loads.clear();
  // Has NUL bytes and no mark, so it is no text in any code page, and the convert flag being on
  // does not change that.
  DocumentResult result =
      LoadEditorFile(editor, FileWith("binary.txt", std::string("MZ\0\0\x90", 5)).string(), kFileKindText,
                     kLangPolish, true, {}, kLangPolish);
  EXPECT_EQ(result.Failure, DocumentFailure::NotText);
  result = LoadEditorFile(editor, Scratch("missing.rtf").string(), kFileKindRichText, kLangPolish, false, {},
                          kLangPolish);
  EXPECT_EQ(result.Failure, DocumentFailure::Missing);
  result = LoadUnicodeTextFile(editor, Scratch("missing.txt").string(), kLangPolish);
  EXPECT_EQ(result.Failure, DocumentFailure::Missing);
  EXPECT_TRUE(editor.loads.empty());
  EXPECT_EQ(editor.PlainText(), u"kept");
  EXPECT_FALSE(editor.Plain());
}

TEST(DocumentFiles, AReadOnlyTargetIsReplacedAndAFailedSaveKeepsTheOldFile) {
  FakeEditor editor;
  editor.SetPlainText(u"new");
  const fs::path file = FileWith("read-only.txt", "old");
  ::chmod(file.c_str(), 0444);
  // Opening a 0444 file for writing is normally refused to its owner, so success here shows that
  // the file's own permissions do not stop a save.
  ASSERT_TRUE(SaveEditorFile(editor, file.string(), kFileKindText, {}, TextEncoding::EightBit, kLangPolish));
  EXPECT_EQ(Contents(file), "new");
  // A folder in the way: the save fails and reports it.
  const fs::path folder = Scratch("a-folder.txt");
  fs::create_directories(folder);
  const DocumentResult failed =
      SaveEditorFile(editor, folder.string(), kFileKindText, {}, TextEncoding::EightBit, kLangPolish);
  // A save that cannot write its target reports Unreadable too; the value is not limited to loads.
  EXPECT_EQ(failed.Failure, DocumentFailure::Unreadable);
  EXPECT_TRUE(fs::is_directory(folder));
  fs::remove(folder);
}

}  // namespace
}  // namespace vrk
