// A sandbox home for the configurator's tests: HOME and XDG_CONFIG_HOME
// point into a fresh scratch folder (the real home is never touched), with
// an install folder holding the edition's add-in files, a fake `mailvik`
// that prints its manifest and a fake `comvik` that registers (or fails to),
// and Firefox and Thunderbird profiles listed in their profiles.ini.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "configurator/model/addin_hosts.h"
#include "engine/foundations/edition_record.h"
#include "zip_builder.h"

namespace vrk::testing {

namespace fs = std::filesystem;

// The sandbox's folders and files; plain, for GoogleTest and Qt Test alike.
class KonfigSandboxFiles {
 public:
  // Makes the sandbox afresh in `root` and points HOME and XDG_CONFIG_HOME at it.
  void Make(const fs::path& root) {
    SetAppConst(ThisEditionConst());
    root_ = root;
    fs::remove_all(root_);
    fs::create_directories(Install());
    ::setenv("HOME", Home().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (Home() / ".config").c_str(), 1);
    Write(Install() / "VarnakBovik.py", "# pl\n");
    Write(Install() / "VarnakBovike.py", "# en\n");
    Write(Install() / "bovikff.xpi", BuildZip({ZipBuilderEntry("manifest.json", "{\"ff\":1}").Deflated(),
                                               ZipBuilderEntry("content/bovik.js", "ff();")}));
    Write(Install() / "mailvik.xpi", BuildZip({ZipBuilderEntry("manifest.json", "{\"tb\":1}").Deflated()}));
    FakeMailvik("0");
    FakeComvik(0);
    Write(Home() / ".mozilla/firefox/profiles.ini",
          "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\nPath=ab.default\n\n"
          "[Profile1]\nName=other\nIsRelative=0\nPath=" + (root_ / "elsewhere/ff2").string() +
          "\n\n[Install4F96D1932A9F858E]\nDefault=ab.default\n");
    fs::create_directories(Home() / ".mozilla/firefox/ab.default");
    fs::create_directories(root_ / "elsewhere/ff2");
    Write(Home() / ".thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=tb.default\n");
    fs::create_directories(Home() / ".thunderbird/tb.default");
  }

  fs::path Home() const { return root_ / "home"; }
  fs::path Install() const { return root_ / "install"; }
  fs::path Config() const { return Home() / ".config"; }
  KonfigPaths Paths() const { return KonfigPathsFromEnvironment(Install().string()); }
  std::vector<fs::path> FirefoxProfileFolders() const {
    return {Home() / ".mozilla/firefox/ab.default", root_ / "elsewhere/ff2"};
  }
  fs::path ThunderbirdProfile() const { return Home() / ".thunderbird/tb.default"; }
  fs::path ManifestOf(const std::string& host) const {
    if (host == "chromium") return Config() / "chromium/NativeMessagingHosts/vrk.mailvik.json";
    if (host == "thunderbird") return Home() / ".thunderbird/native-messaging-hosts/vrk.mailvik.json";
    return Home() / ".mozilla/native-messaging-hosts/vrk.mailvik.json";
  }

  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Script(const fs::path& file, const std::string& body) {
    Write(file, "#!/bin/sh\n" + body);
    ::chmod(file.c_str(), 0755);
  }
  // The fake mail host: `--manifest <browser>` prints a manifest naming
  // itself (or the given path) and ends with the given status.
  void FakeMailvik(const std::string& status, const std::string& path = "") {
    const std::string self = path.empty() ? (Install() / "mailvik").string() : path;
    Script(Install() / "mailvik",
           "[ \"$1\" = --manifest ] || exit 2\n"
           "printf '{\"name\":\"vrk.mailvik\",\"description\":\"%s\",\"path\":\"" + self +
               "\",\"type\":\"stdio\",\"allowed_extensions\":[\"x\"]}\\n' \"$2\"\n"
               "exit " + status + "\n");
  }
  // The fake automation server: records its arguments, ends with the status.
  void FakeComvik(int status) {
    Script(Install() / "comvik", "echo \"$#:$*\" >> \"" + (root_ / "comvik.log").string() + "\"\nexit " +
                                     std::to_string(status) + "\n");
  }
  std::string ComvikLog() const { return Read(root_ / "comvik.log"); }

  fs::path root_;
};

}  // namespace vrk::testing
