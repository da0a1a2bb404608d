// The converter bridge over a private registry store: the dialog filters and
// name lists, the choice of an import converter by a file's extension, the
// WordPad fallback of LoadConverter, and import and export through a
// stand-in converter library (chunks, the growing stream, failures).
#include "shared-ui/model/text_converters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/registry_access.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

struct Entry {
  const char* subkey;
  const char* name;
  const char* extensions;
};

// The converters of a direction, written anew (a subkey without Name is an
// entry whose values cannot be read).
void Register(int direction, const std::vector<Entry>& entries) {
  // Deleting the whole direction's key first keeps entries of an earlier call from leaking into
  // the next list; an empty list therefore leaves nothing registered.
  Registry reg;
  reg.SetRootKey(RegistryRoot::LocalMachine);
  reg.DeleteKey("\\" + ConverterRegistryKey(direction));
  for (const Entry& entry : entries) {
    if (entry.name) {
      // The braces fill subkey, name, path and extensions in that order, so "soffice" is the
      // library path of every readable entry.
      RegisterConverter(direction, {entry.subkey, entry.name, "soffice", entry.extensions});
    } else {
      // RegisterConverter always writes a Name, so the unreadable entry has to be written by hand.
      ASSERT_TRUE(reg.OpenKey("\\" + ConverterRegistryKey(direction) + "\\" + entry.subkey, true));
      reg.WriteString("Extensions", entry.extensions);
      reg.CloseKey();
    }
  }
}

class TextConvertersTest : public ::testing::Test {
 protected:
  // The loader sits in process-wide state and a derived fixture's loader captures the fixture, so
  // it must not outlive the test. Setting it to null also frees the library loaded last.
  ~TextConvertersTest() override { SetConverterLibraryLoader(nullptr); }
  ScopedPrivateRegistry store_{VRK_TEST_TMP};
};

TEST_F(TextConvertersTest, FiltersAndListsSkipUnreadableEntriesAlike) {
  // B lies between two readable entries, so a list that counted it would shift the index of "HTML
  // Document" from 1 to 2.
  const std::vector<Entry> entries = {
      {"A", "Word", "doc dot"}, {"B", nullptr, "xyz"}, {"C", "HTML Document", "htm html"}};
  Register(kConverterImport, entries);
  Register(kConverterExport, entries);
  EXPECT_EQ(ConverterFilter(kConverterImport),
            "Word (*.doc;*.dot)|*.doc;*.dot|HTML Document (*.htm;*.html)|*.htm;*.html");
  // An export offers just the first extension of each entry, where an import offers them all.
  EXPECT_EQ(ConverterFilter(kConverterExport), "Word (*.doc)|*.doc|HTML Document (*.htm)|*.htm");
  EXPECT_EQ(ConverterExtensions(kConverterExport), ".doc\r\n.htm\r\n");
  std::vector<std::string> names;
  ASSERT_TRUE(ConverterNames(kConverterImport, &names));
  EXPECT_EQ(names, (std::vector<std::string>{"Word", "HTML Document"}));
  // A null list is refused with false; it is not a way to ask whether converters exist.
  EXPECT_FALSE(ConverterNames(kConverterImport, nullptr));
  // The second filter entry and the second name are the same converter.
  EXPECT_EQ(ConverterNameAt(1, kConverterImport), "HTML Document");
  // Two readable entries leave 0 and 1 as valid indexes; 2 and -1 give an empty name.
  EXPECT_EQ(ConverterNameAt(2, kConverterImport), "");
  EXPECT_EQ(ConverterNameAt(-1, kConverterImport), "");
  EXPECT_EQ(ConverterFirstExtension("HTML Document", kConverterExport), "htm");
  // Nothing registered: empty lists.
  Register(kConverterExport, {});
  EXPECT_EQ(ConverterFilter(kConverterExport), "");
  EXPECT_EQ(ConverterExtensions(kConverterExport), "");
}

TEST_F(TextConvertersTest, ConverterForFileByExtensionAndNamePrefix) {
  struct Case {
    std::vector<Entry> entries;
    const char* file;
    const char* expected;
  };
  // Three entries list "doc" and differ only in how their names begin, so the .doc cases test the
  // names and not the extension lists.
  const std::vector<Entry> mixed = {
      {"1", "Microsoft Word 97", "doc"},   {"2", "Word 6.0/95", "doc"},      {"3", "MS Word 97 import", "doc"},
      {"4", "Internet HTML page", "htm"},  {"5", "Writer (odt)", "ott odt"}, {"6", "Office Open", "docx"},
  };
  const Case cases[] = {
      // The first tier wins over an earlier second-tier name; "Microsoft
      // Word 97" does not begin with any of the words.
      {mixed, "/home/ola/list.doc", "MS Word 97 import"},
      {mixed, "LIST.DOC", "MS Word 97 import"},
      {{{"1", "Microsoft Word 97", "doc"}, {"2", "word 95 reader", "doc"}}, "a.doc", "word 95 reader"},
      {{{"1", "Microsoft Word 97", "doc"}}, "a.doc", ""},
      {{{"1", "Word XP", "doc"}, {"2", "Word 97", "doc"}}, "a.doc", "Word XP"},
      {mixed, "page.htm", "Internet HTML page"},
      {mixed, "page.HTML", "Internet HTML page"},
      {{{"1", "Word 97", "doc"}}, "page.htm", ""},
      {mixed, "text.odt", "Writer (odt)"},
      {mixed, "text.docx", "Office Open"},
      {mixed, "text.txt", ""},
      {mixed, "text", ""},
  };
  for (const Case& c : cases) {
    // Each case replaces the import converters completely, so the cases do not depend on their
    // order.
    Register(kConverterImport, c.entries);
    EXPECT_EQ(ConverterForFile(c.file), c.expected) << c.file;
  }
}

TEST_F(TextConvertersTest, TheShippedEntriesAreChosenForTheirFiles) {
  RegisterLibreOfficeConverters();
  for (int direction : {kConverterImport, kConverterExport}) {
    std::vector<std::string> names;
    ASSERT_TRUE(ConverterNames(direction, &names));
    // The lists start out empty in the private store, so the three shipped entries are all there
    // is in each direction.
    EXPECT_EQ(names.size(), 3u);
  }
  EXPECT_EQ(ConverterFirstExtension(ConverterForFile("a.doc"), kConverterImport), "doc");
  EXPECT_EQ(ConverterFirstExtension(ConverterForFile("a.docx"), kConverterImport), "docx");
  EXPECT_EQ(ConverterFirstExtension(ConverterForFile("a.odt"), kConverterImport), "odt");
  // None of the shipped names contains "html", so an HTML file gets no converter.
  EXPECT_EQ(ConverterForFile("a.html"), "");
}

TEST_F(TextConvertersTest, UnregisteredWordPadNamesLookInWordPadsFolder) {
  Register(kConverterImport, {{"1", "Word 97", "doc"}});
  {
    Registry reg;
    reg.SetRootKey(RegistryRoot::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\WORDPAD.EXE", true));
    reg.WriteString("", "C:\\Program Files\\Windows NT\\Accessories\\WORDPAD.EXE");
  }
  const std::string folder = "C:\\Program Files\\Windows NT\\Accessories\\";
  // The folder is the text up to and including the last backslash of the App Paths value, and the
  // library's file name is appended to it.
  EXPECT_EQ(ConverterLibraryPath("Word 6.0/95", kConverterImport), folder + "mswd6_32.wpc");
  EXPECT_EQ(ConverterLibraryPath("WordPad document", kConverterImport), folder + "mswd6_32.wpc");
  EXPECT_EQ(ConverterLibraryPath("Windows Write", kConverterImport), folder + "write32.wpc");
  // A registered name returns its own path before the WordPad names are considered.
  EXPECT_EQ(ConverterLibraryPath("Word 97", kConverterImport), "soffice");
  EXPECT_EQ(ConverterLibraryPath("Something else", kConverterImport), "");
  // Those libraries do not load here.
  EXPECT_EQ(LoadConverter("Word 6.0/95", kConverterImport), nullptr);
}

// A converter library that hands out a given RTF on import and keeps what an
// export hands it.
struct StandIn {
  std::string rtf;
  std::string exported;
  std::vector<int> chunks;
  std::string moduleName;
  std::string loadedPath, loadedFormat;
  bool formatCorrect = true;
  int result = 0;
};

class StandInLibrary final : public TextConverterLibrary {
 public:
  explicit StandInLibrary(StandIn& s) : s_(s) {}
  bool InitConverter32(const std::string& moduleName) override {
    s_.moduleName = moduleName;
    return true;
  }
  bool IsFormatCorrect32(const std::string&, std::string& className) override {
    className = "stand-in";
    return s_.formatCorrect;
  }
  int ForeignToRtf32(const std::string&, ConverterTransferBuffer& buffer, const std::string&, const std::string&,
                     const ForeignToRtfCallback& callback) override {
    // Works as a real import does: fill the shared buffer, then report the count. 10000 bytes
    // would arrive as 4096, 4096 and 1808. A nonzero answer from the callback stops the import
    // with a failure code.
    for (std::size_t at = 0; at < s_.rtf.size(); at += kConverterChunkSize) {
      const std::size_t n = std::min<std::size_t>(kConverterChunkSize, s_.rtf.size() - at);
      std::copy_n(s_.rtf.data() + at, n, buffer.data());
      if (callback(static_cast<int>(n), 0) != 0) return -13;
    }
    return s_.result;
  }
  int RtfToForeign32(const std::string&, ConverterTransferBuffer& buffer, const std::string&,
                     const RtfToForeignCallback& callback) override {
    // The callback fills the buffer before it returns, and a count of zero ends the export.
    for (int n; (n = callback(0)) > 0;) {
      s_.chunks.push_back(n);
      s_.exported.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return s_.result;
  }
  std::string LastError() const override { return s_.result ? "stand-in failure" : ""; }

 private:
  StandIn& s_;
};

class StandInConverterTest : public TextConvertersTest {
 protected:
  StandInConverterTest() {
    Register(kConverterImport, {{"1", "Stand-in", "doc dot"}});
    Register(kConverterExport, {{"1", "Stand-in", "doc dot"}});
    // Every load makes a new library object over the same record, since a conversion drops the
    // former library before it loads its own.
    SetConverterLibraryLoader([this](const std::string& path, const std::string& format, const ConverterOptions&) {
      s_.loadedPath = path;
      s_.loadedFormat = format;
      LoadedConverterLibrary loaded;
      loaded.Library = std::make_unique<StandInLibrary>(s_);
      return loaded;
    });
  }
  StandIn s_;
};

TEST_F(StandInConverterTest, ImportCollectsEveryChunkBeyondTheFirstMegabyte) {
  // 2.5 MB, not a multiple of the chunk size: the stream grows several times.
  s_.rtf = "{\\rtf1 ";
  while (s_.rtf.size() < 2'600'000) s_.rtf += "abcdefghij0123456789";
  // The text is now 2,600,008 bytes: 634 full chunks and a last one of 3144. The stream grows by a
  // quarter five times, 1048576, 1310720, 1638400, 2048000, 2560000, 3200000.
  s_.rtf += "}";
  std::string rtf;
  ASSERT_TRUE(ImportWithConverterToRtf("/x/a.doc", "Stand-in", rtf));
  EXPECT_EQ(rtf.size(), s_.rtf.size());
  EXPECT_EQ(rtf, s_.rtf);
  EXPECT_EQ(s_.loadedPath, "soffice");
  // The loader is told the first extension of "doc dot", whatever the file is called.
  EXPECT_EQ(s_.loadedFormat, "doc");
  EXPECT_FALSE(s_.moduleName.empty());
  // The converter must be given the module name in upper case; the name itself depends on the test
  // program, so only the absence of small letters is checked.
  EXPECT_EQ(s_.moduleName.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << s_.moduleName;
}

TEST_F(StandInConverterTest, ExportHandsOutChunksWithoutTrailingNuls) {
  // The three NULs at the end must not be handed out: 10000 = 4096 + 4096 + 1808, and the last
  // chunk would be 1811 with them.
  const std::string rtf = std::string(10000, 'r') + std::string(3, '\0');
  ASSERT_TRUE(ExportRtfWithConverter("/x/a.doc", "Stand-in", rtf));
  EXPECT_EQ(s_.chunks, (std::vector<int>{4096, 4096, 1808}));
  EXPECT_EQ(s_.exported, std::string(10000, 'r'));
}

TEST_F(StandInConverterTest, FailuresAreResults) {
  // The text stands for a caller's earlier content, which a failed import must leave alone.
  std::string rtf = "kept";
  s_.formatCorrect = false;
  EXPECT_EQ(ImportWithConverterToRtf("/x/a.doc", "Stand-in", rtf).Failure, ConversionFailure::FormatRefused);
  s_.formatCorrect = true;
  s_.rtf = "{\\rtf1 x}";
  s_.result = -5;
  const ConversionResult failed = ImportWithConverterToRtf("/x/a.doc", "Stand-in", rtf);
  EXPECT_EQ(failed.Failure, ConversionFailure::ConversionFailed);
  EXPECT_EQ(failed.Detail, "stand-in failure");
  EXPECT_EQ(rtf, "kept");
  EXPECT_EQ(ExportRtfWithConverter("/x/a.doc", "Stand-in", "{\\rtf1 x}").Failure,
            ConversionFailure::ConversionFailed);
  // An unregistered name that is no WordPad name has no path, so the loader is not even called.
  EXPECT_EQ(ImportWithConverterToRtf("/x/a.doc", "Not registered", rtf).Failure, ConversionFailure::NoConverter);
  // A converter program that is not installed is named.
  SetConverterLibraryLoader([](const std::string&, const std::string&, const ConverterOptions&) {
    LoadedConverterLibrary loaded;
    // With no library and a program name set, the failure becomes ProgramMissing instead of
    // NoConverter.
    loaded.MissingProgram = "LibreOffice";
    return loaded;
  });
  const ConversionResult missing = ExportRtfWithConverter("/x/a.doc", "Stand-in", "{\\rtf1 x}");
  EXPECT_EQ(missing.Failure, ConversionFailure::ProgramMissing);
  EXPECT_EQ(missing.MissingProgram, "LibreOffice");
}

}  // namespace
}  // namespace vrk
