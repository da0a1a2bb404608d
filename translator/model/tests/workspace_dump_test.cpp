// The driver's listing of a workspace whose maps hold words, and of a file of
// another edition (the cases files of the driver cannot write such files).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include <sys/wait.h>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/stream_helpers.h"
#include "translator/model/workspace_file.h"
#include "workspace_samples.h"

namespace vrk {
namespace {

// The code stays -1 if the driver could not be started or did not exit by itself, which no normal
// exit status can equal.
struct DriverRun {
  int code = -1;
  std::string out;
  std::string err;
};

// The pipe carries only standard output, so standard error goes to a file in the folder and is
// read after pclose, when the process has ended. The registry directory is set for this one
// command and lies in the same folder.
DriverRun Dump(const std::string& folder, const std::string& file) {
  const std::string errFile = folder + "stderr.txt";
  const std::string command = "VRK_REGISTRY_DIR='" + folder + "registry' '" + VRK_BIN_DIR + "/vrk' workspace dump '" +
                              file + "' 2>'" + errFile + "'";
  DriverRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code, so the code has to be unpacked from it.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return run;
}

// Word positions count from their sentence's start: the first word of sentence 2 has start=0
// although the sentence starts at 20. The translation map is given a length but no sentences, so
// it lists one line. Tabs and line ends in the texts are shown escaped, which keeps each text on
// one line.
TEST(WorkspaceDump, ListsMapsWordByWord) {
  InstallEdition();
  const std::string folder = ScratchFolder("dump");
  TSledzOkno source = SampleMap(0);
  TSledzOkno translation;
  translation.SetTextLength(4);
  DocumentPane sourcePane(SampleDocument());
  DocumentPane translationPane(DocumentFromPlainText(u"kot"));
  ASSERT_TRUE(WriteWorkspace({&source, &translation, &sourcePane, &translationPane}, folder + "w.ort", 2));
  const DriverRun run = Dump(folder, folder + "w.ort");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "edition=23\n"
            "pair=2\n"
            "version=5.0\n"
            "source-map length=35\n"
            "sentence 0 start=0 end=15\n"
            "word start=0 end=4 counterpart=2 flag=200 headword={kot0} source={żółw} features=1,1,0,0,0,27,-6,0,0,0\n"
            "word start=5 end=9 counterpart=1 flag=201 headword={kot1} source={żółw} features=1,2,0,0,0,27,-6,0,0,0\n"
            "word start=10 end=14 counterpart=0 flag=202 headword={kot2} source={żółw} features=1,3,0,0,0,27,-6,0,0,0\n"
            "sentence 2 start=20 end=35\n"
            "word start=0 end=4 counterpart=2 flag=203 headword={kot0} source={żółw} features=2,1,0,0,0,27,-6,0,0,0\n"
            "word start=5 end=9 counterpart=1 flag=204 headword={kot1} source={żółw} features=2,2,0,0,0,27,-6,0,0,0\n"
            "word start=10 end=14 counterpart=0 flag=205 headword={kot2} source={żółw} features=2,3,0,0,0,27,-6,0,0,0\n"
            "translation-map length=4\n"
            "source-text={Zażółć gęślą\\tjaźń\\n\\nAla ma kota.}\n"
            "translation-text={kot}\n");
}

// The file is a bare header of four numbers, 7, 12, 4 and 1, listed as edition 7, pair 12 and
// version 4.1. The header goes to standard output even though the file is refused; the message
// goes to standard error and the exit code is 1.
TEST(WorkspaceDump, AnotherEditionShowsItsHeaderAndTheMessage) {
  InstallEdition();
  const std::string folder = ScratchFolder("dump-other");
  std::ostringstream data;
  for (std::int32_t value : {7, 12, 4, 1}) StreamWriteInt(data, value);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // driver reads it.
  std::ofstream(folder + "old.ort", std::ios::binary) << data.str();
  const DriverRun run = Dump(folder, folder + "old.ort");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "edition=7\npair=12\nversion=4.1\n");
  EXPECT_EQ(run.err, "Can't open file. The file was created by different version of the program.\n");
}

}  // namespace
}  // namespace vrk
