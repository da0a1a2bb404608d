// The LibreOffice converter: what it gives LibreOffice to run (a stand-in
// "soffice" records it), the time limit, and real conversions of .doc, .docx
// and .odt both ways where LibreOffice is installed (skipped otherwise).
#include "platform/converters/libreoffice_converter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/converters/file_replace.h"
#include "platform/converters/program_run.h"
#include "platform/rtf/rich_text.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// Gives each test an emptied folder of its own; a name used twice would wipe the first user's
// files.
fs::path Scratch(const std::string& name) {
  const fs::path folder = fs::path(VRK_TEST_TMP) / "libreoffice" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// A file that cannot be opened reads as an empty text, so a missing record shows up as a failed
// comparison, not as an exception.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A stand-in "soffice" running a shell script.
fs::path StandInOffice(const fs::path& folder, const std::string& script) {
  const fs::path program = folder / "soffice";
  std::ofstream(program) << "#!/bin/sh\n" << script;
  // A file made by ofstream has no execute bit, and without one the script could not be started as
  // a program.
  fs::permissions(program, fs::perms::owner_all);
  return program;
}

// Hands the RTF to an export chunk by chunk, as the bridge does.
int Export(TextConverterLibrary& library, const std::string& file, const std::string& rtf) {
  // The callback fills the shared buffer with the next piece and returns its length. Once position
  // reaches rtf.size(), n is 0 and the callback returns 0, which is the only sign of the end it
  // gives.
  ConverterTransferBuffer buffer{};
  std::size_t position = 0;
  return library.RtfToForeign32(file, buffer, {}, [&](int) {
    const std::size_t n = std::min<std::size_t>(kConverterChunkSize, rtf.size() - position);
    std::copy_n(rtf.data() + position, n, buffer.data());
    position += n;
    return static_cast<int>(n);
  });
}

// Collects the RTF handed over in pieces; only the first count bytes of the buffer belong to the
// current piece, the rest may be left from an earlier one.
int Import(TextConverterLibrary& library, const std::string& file, std::string& rtf) {
  ConverterTransferBuffer buffer{};
  return library.ForeignToRtf32(file, buffer, {}, {}, [&](int count, int) {
    rtf.append(buffer.data(), static_cast<std::size_t>(count));
    return 0;
  });
}

TEST(LibreOfficeConverter, RunsLibreOfficeOnPrivateFilesWithAPrivateProfile) {
  const fs::path folder = Scratch("arguments");
  const fs::path record = folder / "arguments.txt";
  const fs::path program =
      StandInOffice(folder, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.string() + "'\nexit 1\n");
  // A user's file whose name could read as an option or split in a shell.
  const fs::path input = folder / "-rf; $(x) 'a b'.docx";
  // A .docx is a zip archive, and "PK\x03\x04" is the signature a zip entry starts with; the
  // format check must accept the file on that although the rest is no archive.
  std::ofstream(input) << "PK\x03\x04 not really a document";
  ConverterOptions options;
  options.ProfileFolder = (folder / "profile").string();
  LibreOfficeConverter converter(program.string(), "docx", options);
  ASSERT_TRUE(converter.InitConverter32("TEST"));
  std::string className;
  ASSERT_TRUE(converter.IsFormatCorrect32(input.string(), className));
  std::string rtf;
  EXPECT_NE(Import(converter, input.string(), rtf), 0);
  // The script's "exit 1" has to reach the caller through LastError.
  EXPECT_NE(converter.LastError().find("exit status 1"), std::string::npos) << converter.LastError();
  EXPECT_TRUE(rtf.empty());

  const std::vector<std::string> arguments = Lines(Contents(record));
  // An argument split at a blank or a line break would change this count. It is an ASSERT because
  // the lines below index up to arguments[8].
  ASSERT_EQ(arguments.size(), 9u) << Contents(record);
  EXPECT_EQ(arguments[0], "--headless");
  EXPECT_EQ(arguments[3], "-env:UserInstallation=file://" + options.ProfileFolder);
  EXPECT_EQ(arguments[4], "--convert-to");
  EXPECT_EQ(arguments[5], "rtf:Rich Text Format");
  EXPECT_EQ(arguments[6], "--outdir");
  // Both paths are absolute, in a private folder, under a fixed name.
  EXPECT_EQ(arguments[7].front(), '/');
  EXPECT_EQ(fs::path(arguments[8]).filename(), "document.docx");
  // The output folder and the copied input lie side by side in one private folder, the one checked
  // below to be gone.
  EXPECT_EQ(fs::path(arguments[8]).parent_path(), fs::path(arguments[7]).parent_path());
  // The user's own file name must not appear in any argument.
  EXPECT_EQ(Contents(record).find("-rf"), std::string::npos);
  // The private folder is gone afterwards.
  EXPECT_FALSE(fs::exists(fs::path(arguments[8]).parent_path()));
}

// The script sleeps 30 seconds against a limit of 1. The bound of 10 leaves room for a slow
// machine and still shows that the sleep was cut short.
TEST(LibreOfficeConverter, AConversionThatHangsIsEndedAtTheTimeLimit) {
  const fs::path folder = Scratch("hang");
  const fs::path program = StandInOffice(folder, "sleep 30\n");
  ConverterOptions options;
  options.ProfileFolder = (folder / "profile").string();
  options.TimeLimit = std::chrono::seconds(1);
  LibreOfficeConverter converter(program.string(), "odt", options);
  const fs::path target = folder / "out.odt";
  // An existing target lets the last check show that a conversion that was ended does not touch
  // the user's file.
  std::ofstream(target) << "the old file";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NE(Export(converter, target.string(), "{\\rtf1 x}"), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_NE(converter.LastError().find("did not finish"), std::string::npos) << converter.LastError();
  EXPECT_EQ(Contents(target), "the old file");
}

TEST(LibreOfficeConverter, RefusesWhatIsNoDocumentAndAMissingProgram) {
  const fs::path folder = Scratch("refusals");
  const fs::path text = folder / "letter.doc";
  // Plain text under a .doc name: the check has to go by the contents, not the extension.
  std::ofstream(text) << "just text";
  LibreOfficeConverter converter("/usr/bin/soffice", "doc", {});
  std::string className;
  EXPECT_FALSE(converter.IsFormatCorrect32(text.string(), className));
  EXPECT_FALSE(converter.IsFormatCorrect32((folder / "missing.doc").string(), className));
  // Scratch emptied the folder, so no program is there. The result has to name what is missing.
  const LoadedConverterLibrary missing = LoadConverterLibrary((folder / "soffice").string(), "doc");
  EXPECT_EQ(missing.Library, nullptr);
  EXPECT_EQ(missing.MissingProgram, "LibreOffice");
  // For this library name there is no converter either, but MissingProgram stays empty, so a
  // caller can tell "no such converter" from "LibreOffice is not installed".
  EXPECT_EQ(LoadConverterLibrary("mswd6_32.wpc", "doc").Library, nullptr);
  EXPECT_TRUE(LoadConverterLibrary("mswd6_32.wpc", "doc").MissingProgram.empty());
}

TEST(LibreOfficeConverter, DocDocxAndOdtBothWays) {
  const std::optional<std::string> soffice = FindProgram("soffice");
  if (!soffice) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  const fs::path folder = Scratch("formats");
  ConverterOptions options;
  // The profile lies outside the folder that Scratch empties, so it is shared by the three formats
  // and kept between runs.
  options.ProfileFolder = (fs::path(VRK_TEST_TMP) / "libreoffice-profile").string();
  // Polish letters in code page 1250, a bold word, two paragraphs.
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}\\f0 "
      "{\\b Za\\'bf\\'f3\\'b3\\'e6} g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1\\par Second paragraph\\par}";
  // Each round exports the RTF to the format, checks that the file is recognised, imports it again
  // and looks for the text and the bold word in what came back.
  for (const std::string format : {"doc", "docx", "odt"}) {
    // Adds the format to the message of a failure, as the same checks run for each of them.
    SCOPED_TRACE(format);
    const LoadedConverterLibrary loaded = LoadConverterLibrary("soffice", format, options);
    ASSERT_NE(loaded.Library, nullptr);
    const fs::path file = folder / ("letter." + format);
    ASSERT_EQ(Export(*loaded.Library, file.string(), rtf), 0) << loaded.Library->LastError();
    std::string className;
    ASSERT_TRUE(loaded.Library->IsFormatCorrect32(file.string(), className));
    std::string back;
    ASSERT_EQ(Import(*loaded.Library, file.string(), back), 0) << loaded.Library->LastError();
    const RtfReadResult read = ReadRtf(back);
    // Only a text that is no RTF at all is refused here; what was read is judged by the checks
    // below.
    ASSERT_NE(read.status, RtfReadStatus::NotRtf);
    const std::string text = DocumentTextUtf8(read.document);
    // In code page 1250 the bytes bf f3 b3 e6 are "żółć", so "Za" with them gives "Zażółć";
    // comparing in UTF-8 shows the letters survived both conversions.
    EXPECT_NE(text.find("Zażółć gęślą jaźń"), std::string::npos) << text;
    EXPECT_NE(text.find("Second paragraph"), std::string::npos) << text;
    bool bold = false;
    // Looks for a run that holds the whole of "Zażółć". Were the word split over several runs,
    // none would match and bold would stay false.
    for (const RichParagraph& paragraph : read.document.paragraphs)
      for (const RichRun& run : paragraph.runs)
        if (run.text.find(u"Zażółć") != std::u16string::npos) bold = run.format.bold;
    EXPECT_TRUE(bold);
  }
}

}  // namespace
}  // namespace vrk
