/*
 * Runs RegisterServer on shell scripts, plain files and a shared library, and compares the result
 * and LastServerMessage after each call. The scripts append their arguments to one common log,
 * which shows afterwards which of them ran, in what order and with which switch.
 * RegisterServerFile and RegisterEditionServers are tried last, once the log has been read, so
 * their runs cannot disturb that comparison.
 */
#include "configurator/model/server_registration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>


namespace vrk {
namespace {

namespace fs = std::filesystem;

TEST(ServerRegistration, RegistersEachKindAndWordsEveryOutcome) {
  const fs::path dir = fs::path(VRK_TEST_TMP) / "server_registration";
  // The scripts append to the log, so one left by an earlier run would add lines to the text
  // compared at the end.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path log = dir / "log";
  auto script = [&](const char* name, int status) {
    const fs::path file = dir / name;
    // The stream is a temporary that closes with this statement, so the script is complete and no
    // longer open for writing when it is run.
    std::ofstream(file) << "#!/bin/sh\necho \"$#:$*\" >> \"" << log.string() << "\"\nexit " << status << "\n";
    ::chmod(file.c_str(), 0755);
    return file.string();
  };
  const std::string good = script("server", 0);
  const std::string bad = script("broken", 1);
  // Like server it has no extension, but it is not executable.
  std::ofstream(dir / "plain") << "not a program";
  std::ofstream(dir / "types.tlb") << "not a type library";
  const std::string zlib = "/usr/lib/x86_64-linux-gnu/libz.so.1";

  struct Case {
    std::string file;
    ServerAction action;
    bool ok;
    std::string message;
  };
  std::vector<Case> cases = {
      {good, ServerAction::Register, true, good + " /regserver successfully called."},
      {good, ServerAction::Unregister, true, good + " /unregserver successfully called."},
      {bad, ServerAction::Register, false, bad + " /regserver failed."},
      {(dir / "missing").string(), ServerAction::Register, false, "File \"" + (dir / "missing").string() + "\" not found"},
      {(dir / "plain").string(), ServerAction::Register, false,
       "You must specify a file extension for \"" + (dir / "plain").string() + "\""},
      {(dir / "types.tlb").string(), ServerAction::Register, false,
       "Failed to load \"" + (dir / "types.tlb").string() + "\""},
  };
  cases.push_back({VRK_TEST_SERVER_LIBRARY, ServerAction::Register, true, "Call to DllRegisterServer was successful!"});
  cases.push_back({VRK_TEST_SERVER_LIBRARY, ServerAction::Unregister, false,
                   std::string("Call to DllUnregisterServer failed in \"") + VRK_TEST_SERVER_LIBRARY + "\""});
  // This library has no DllRegisterServer; where it is absent from this path the case is left out.
  if (fs::exists(zlib))
    cases.push_back({zlib, ServerAction::Register, false, "DllRegisterServer procedure not found in \"" + zlib + "\""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(RegisterServer(c.file, kServerLibrary, c.action, true), c.ok);
    EXPECT_EQ(LastServerMessage(), c.message);
  }
  // A program gets the switch as its one argument.
  std::ifstream in(log);
  // Three cases run a script, good twice and bad once, hence three lines.
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all, "1:/regserver\n1:/unregserver\n1:/regserver\n");
  // A missing server is nothing to register; one that fails is a failure.
  EXPECT_TRUE(RegisterServerFile((dir / "missing").string()));
  EXPECT_FALSE(RegisterServerFile(bad));
  EXPECT_TRUE(RegisterEditionServers(23, dir.string()));  // no comvik there
}

}  // namespace
}  // namespace vrk
