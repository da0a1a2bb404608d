// LibreOffice reads what the writer writes, and the reader reads what
// LibreOffice writes: the document with every attribute goes through
// LibreOffice's RTF import and export and is read back. Skipped where
// LibreOffice is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundations/engine_text.h"
#include "platform/rtf/rich_text.h"
#include "rtf_test_documents.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string folders = path;
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const fs::path candidate = fs::path(folders.substr(start, end - start)) / program;
    if (!candidate.parent_path().empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return std::nullopt;
}

// Runs a program with its arguments (no shell) in a process group of its
// own; false when it fails or takes longer than the timeout (it is then
// killed).
bool RunProgram(const std::vector<std::string>& args, std::chrono::seconds timeout) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::setpgid(0, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether the font of each character of a document has a name.
std::vector<bool> NamedFonts(const RichTextDocument& document) {
  std::vector<bool> named;
  for (const RichParagraph& p : document.paragraphs)
    for (const RichRun& r : p.runs) named.insert(named.end(), r.text.size(), !r.format.font.empty());
  return named;
}

// One line per paragraph with its attributes and one per character with its
// format; the font only where the original's (named) has a name, since
// LibreOffice names the default font; the character set never, since
// LibreOffice writes such text as \uN.
std::vector<std::string> Characters(const RichTextDocument& document, const std::vector<bool>& named) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (const RichParagraph& p : document.paragraphs) {
    RichParagraph attributes = p;
    attributes.runs.clear();
    lines.push_back(DocumentRunsListing(RichTextDocument{{attributes}}));
    for (const RichRun& r : p.runs) {
      for (char16_t c : r.text) {
        RichCharFormat format = r.format;
        format.charset = kRichDefaultCharset;
        if (at >= named.size() || !named[at]) format.font.clear();
        ++at;
        RichParagraph one;
        one.Append(std::u16string(1, c), format);
        const std::string listing = DocumentRunsListing(RichTextDocument{{one}});
        lines.push_back(listing.substr(listing.find('\n') + 1));  // the run's line
      }
    }
  }
  return lines;
}

TEST(RtfLibreOffice, ReadsBackWhatLibreOfficeWritesOfOurRtf) {
  const std::optional<std::string> soffice = FindOnPath("soffice");
  if (!soffice) GTEST_SKIP() << "LibreOffice is not installed (scripts/setup installs libreoffice-writer-nogui)";
  const fs::path tmp = fs::path(VRK_TEST_TMP) / "libreoffice";
  fs::remove_all(tmp);
  fs::create_directories(tmp / "out");
  const RichTextDocument document = DocumentWithEveryAttribute();
  {
    std::ofstream out(tmp / "every.rtf", std::ios::binary);
    out << WriteRtf(document);
  }
  ASSERT_TRUE(RunProgram({*soffice, "--headless", "--norestore", "-env:UserInstallation=file://" + (tmp / "profile").string(),
                   "--convert-to", "rtf", "--outdir", (tmp / "out").string(), (tmp / "every.rtf").string()},
                  std::chrono::seconds(180)))
      << "LibreOffice did not convert the file";
  std::ifstream in(tmp / "out" / "every.rtf", std::ios::binary);
  ASSERT_TRUE(in) << "LibreOffice wrote no file";
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const RtfReadResult back = ReadRtf(written);
  ASSERT_EQ(back.status, RtfReadStatus::Read) << back.message;
  EXPECT_EQ(DocumentTextUtf8(back.document), DocumentTextUtf8(document));
  const std::vector<bool> named = NamedFonts(document);
  EXPECT_EQ(Characters(back.document, named), Characters(document, named));
}

}  // namespace
}  // namespace vrk
