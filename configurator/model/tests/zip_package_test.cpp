/*
 * Unpacks packages made by BuildZip into a scratch folder and looks at what is on the disk
 * afterwards. The fixture builds the same tree for each test: a target folder three levels down
 * and an outside folder next to that branch, where a write that escapes the target would show.
 * Good packages are checked by the content of their files, and crafted ones by the tree, which
 * must be just as it was before the call.
 */
#include "configurator/model/zip_package.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "zip_builder.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;
using testing::BuildZip;
using testing::ZipBuilderEntry;

// A fresh scratch folder per test: the package, the target folder inside
// and, beside it, a folder standing for the rest of the disk.
class ZipPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the name of the running test, so tests do not meet each other's files;
    // what an earlier run left is removed first.
    root_ = fs::path(VRK_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root_);
    fs::create_directories(Target());
    fs::create_directories(Outside());
  }
  fs::path Target() const { return root_ / "profile" / "extensions" / "x"; }
  fs::path Outside() const { return root_ / "outside"; }
  // Writes to the same file name at each call, so a test that loops over packages replaces the
  // previous one.
  std::string Package(const std::string& bytes) const {
    const fs::path file = root_ / "package.xpi";
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Every path under the scratch root, but the package.
  std::vector<std::string> Tree() const {
    std::vector<std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(root_))
      if (e.path().filename() != "package.xpi") all.push_back(fs::relative(e.path(), root_).string());
    // Directory iteration has no fixed order, so the list is sorted before it can be compared.
    std::sort(all.begin(), all.end());
    return all;
  }
  fs::path root_;
};

TEST_F(ZipPackageTest, UnpacksStoredDeflatedAndFolderEntriesOverwritingFiles) {
  const std::string big(5000, 'x');
  // The names also exercise the path rules: the backslash in content\win.txt separates a folder,
  // the leading ./ is dropped, and content has no entry of its own but is made for its files. Mode
  // 0 marks an entry from a host without Unix modes, which must be taken as well.
  const std::string package = Package(BuildZip({
      ZipBuilderEntry("manifest.json", "{\"name\":\"x\"}").Deflated(),
      ZipBuilderEntry("icons/", "").Mode(040755),
      ZipBuilderEntry("content/big.js", big).Deflated(),
      ZipBuilderEntry("content\\win.txt", "dos").Mode(0),
      ZipBuilderEntry("./empty.txt", ""),
  }));
  // Longer or shorter old content must not remain, so the target starts with a file of the same
  // name.
  std::ofstream(Target() / "manifest.json") << "old";
  const ZipUnpackResult result = UnpackZipPackage(package, Target().string());
  ASSERT_TRUE(result.Succeeded()) << result.Error;
  // The folder entry icons/ is not counted, only the four files.
  EXPECT_EQ(result.FilesWritten, 4);
  EXPECT_EQ(Read(Target() / "manifest.json"), "{\"name\":\"x\"}");
  EXPECT_EQ(Read(Target() / "content" / "big.js"), big);
  EXPECT_EQ(Read(Target() / "content" / "win.txt"), "dos");
  EXPECT_TRUE(fs::is_directory(Target() / "icons"));
  EXPECT_TRUE(fs::is_regular_file(Target() / "empty.txt"));
}

TEST_F(ZipPackageTest, ReplacesALinkAtAFileNeverWritingThroughIt) {
  std::ofstream(Outside() / "secret") << "keep";
  // The link stands exactly where the entry goes; opening that path for writing would change the
  // file outside.
  fs::create_symlink(Outside() / "secret", Target() / "a.txt");
  const ZipUnpackResult result =
      UnpackZipPackage(Package(BuildZip({ZipBuilderEntry("a.txt", "new")})), Target().string());
  ASSERT_TRUE(result.Succeeded()) << result.Error;
  EXPECT_FALSE(fs::is_symlink(Target() / "a.txt"));
  EXPECT_EQ(Read(Target() / "a.txt"), "new");
  EXPECT_EQ(Read(Outside() / "secret"), "keep");
}

// Crafted packages: each is refused as a whole, and nothing of it (not even
// its good first entry) lands anywhere.
TEST_F(ZipPackageTest, RefusesCraftedPackagesWritingNothing) {
  const ZipBuilderEntry good("good.txt", "fine");
  const std::string data = "some data that is long enough";
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string whole = BuildZip({good, ZipBuilderEntry("b.txt", data).Deflated()});
  std::string damagedDeflate = whole;
  // The first match is the name in the local header. The builder writes no extra field, so the
  // data starts right after those five characters; the directory's own copy of the name stays
  // intact.
  damagedDeflate[damagedDeflate.find("b.txt") + 5] ^= 0x5A;  // the deflate stream's first byte
  // The false sizes reach different checks. data has 29 bytes: a stated 1 << 20 is beyond what its
  // packed bytes could ever give, while 30 and 28 are plausible and fail only when the stream is
  // inflated. The stored entry that states 3 fails because its packed size is still 29.
  const std::vector<Case> cases = {
      {"traversal", BuildZip({good, ZipBuilderEntry("../evil.txt", "x")})},
      {"traversal inside", BuildZip({good, ZipBuilderEntry("a/../../../outside/evil.txt", "x")})},
      {"traversal with backslashes", BuildZip({good, ZipBuilderEntry("..\\..\\evil.txt", "x")})},
      {"absolute path", BuildZip({good, ZipBuilderEntry((Outside() / "evil.txt").string(), "x")})},
      {"drive letter", BuildZip({good, ZipBuilderEntry("C:evil.txt", "x")})},
      {"symbolic link", BuildZip({good, ZipBuilderEntry("link", Outside().string()).Mode(0120777)})},
      {"fifo", BuildZip({good, ZipBuilderEntry("pipe", "").Mode(010644)})},
      {"CRC mismatch", BuildZip({good, ZipBuilderEntry("b.txt", data).Crc(1234)})},
      {"damaged deflate stream", damagedDeflate},
      {"packed size larger than the file", BuildZip({good, ZipBuilderEntry("b.txt", data).PackedSize(1u << 30)})},
      {"stated size larger than the data", BuildZip({good, ZipBuilderEntry("b.txt", data).Deflated().Size(1u << 20)})},
      {"stated size one byte more", BuildZip({good, ZipBuilderEntry("b.txt", data).Deflated().Size(
                                                        static_cast<std::uint32_t>(data.size() + 1))})},
      {"stated size one byte less", BuildZip({good, ZipBuilderEntry("b.txt", data).Deflated().Size(
                                                        static_cast<std::uint32_t>(data.size() - 1))})},
      {"stored sizes disagree", BuildZip({good, ZipBuilderEntry("b.txt", data).Size(3)})},
      {"cut short", whole.substr(0, whole.size() - 10)},
      {"not a package", "just some text, no archive at all"},
      {"file used as a folder", BuildZip({good, ZipBuilderEntry("f", "x"), ZipBuilderEntry("f/g", "y")})},
      {"entry stored twice", BuildZip({good, ZipBuilderEntry("good.txt", "again")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The target is made anew for each case, so a file left by one cannot fail the next.
    fs::remove_all(Target());
    fs::create_directories(Target());
    const ZipUnpackResult result = UnpackZipPackage(Package(c.bytes), Target().string());
    EXPECT_TRUE(result.Refused);
    EXPECT_FALSE(result.Error.empty());
    EXPECT_EQ(result.FilesWritten, 0);
    // These are just the folders made by SetUp. The list covers the whole scratch root, so a file
    // that landed beside the target would show too.
    EXPECT_EQ(Tree(), (std::vector<std::string>{"outside", "profile", "profile/extensions", "profile/extensions/x"}));
  }
}

TEST_F(ZipPackageTest, RefusesAPackageThatWouldWriteThroughAFolderLink) {
  fs::create_directory_symlink(Outside(), Target() / "sub");
  const ZipUnpackResult result = UnpackZipPackage(
      Package(BuildZip({ZipBuilderEntry("first.txt", "x"), ZipBuilderEntry("sub/evil.txt", "x")})),
      Target().string());
  EXPECT_TRUE(result.Refused);
  EXPECT_FALSE(fs::exists(Target() / "first.txt"));
  EXPECT_TRUE(fs::is_empty(Outside()));
}

}  // namespace
}  // namespace vrk
