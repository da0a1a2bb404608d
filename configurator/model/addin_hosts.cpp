/*
 * Finds the programs that can take an add-in, and tells, installs or removes the add-in for each.
 * A host travels as a text line "name=value": FindHostLines makes the lines, HostOfLine turns the
 * name back into a kind, and HostInstalled, InstallHost and RemoveHost branch on that kind.
 * Chromium needs just a manifest file, the Mozilla programs an unpacked extension in their
 * profiles plus a manifest, and LibreOffice a macro module in the profile held in the line's
 * value. Disk errors are taken as error codes and come back as false.
 */
#include "addin_hosts.h"

#include <pwd.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "configurator/model/process_ending.h"
#include "configurator/model/zip_package.h"
#include "engine/foundations/file_helpers.h"
#include "platform/converters/program_run.h"

namespace vrk {
namespace fs = std::filesystem;
namespace {

constexpr std::chrono::seconds kManifestLimit{10};

// The Office macro modules, one per interface language.
struct ModuleRow {
  int language;
  std::string_view file;
};
// The language number picks the module to install; detection and full removal go through all rows.
constexpr std::array<ModuleRow, 2> kModules{{{0, "VarnakBovik.py"}, {1, "VarnakBovike.py"}}};

// What a host with an unpacked extension needs.
struct ExtensionHost {
  std::string_view package;
  std::string_view id;
  std::string_view browser;  // the argument of mailvik --manifest
};
constexpr ExtensionHost kThunderbirdExtension{kMailPackage, kMailExtensionId, "thunderbird"};
constexpr ExtensionHost kFirefoxExtension{kFirefoxPackage, kFirefoxExtensionId, "firefox"};

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 names stay intact.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

// substr stops at the end of the text, so a text shorter than the head simply compares unequal.
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Looks at the link itself and not at its target, so a dangling link counts as present and
// DeleteIfPresent can remove it.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string Trimmed(std::string_view text) {
  // The carriage return is included so that values from files with Windows line ends compare
  // correctly.
  const std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(" \t\r");
  return std::string(text.substr(begin, end - begin + 1));
}

// Deletes a file or a whole folder when it is there; false when that failed.
bool DeleteIfPresent(const std::string& path) {
  if (!Exists(path)) return true;
  std::error_code ec;
  fs::remove_all(path, ec);
  return !ec && !Exists(path);
}

// Chromium's folder follows the configuration folder, those of the Mozilla programs lie directly
// under the home folder. Other hosts have none, and callers must not ask for them.
std::string ManifestFolder(AddinHost host, const KonfigPaths& paths) {
  switch (host) {
    case AddinHost::Chromium: return paths.ConfigHome + "/chromium/NativeMessagingHosts";
    case AddinHost::Thunderbird: return paths.Home + "/.thunderbird/native-messaging-hosts";
    case AddinHost::Firefox: return paths.Home + "/.mozilla/native-messaging-hosts";
    default: return {};
  }
}

// The file is named after the same host name that MailvikManifest requires inside the manifest.
std::string ManifestFile(AddinHost host, const KonfigPaths& paths) {
  return ManifestFolder(host, paths) + "/" + std::string(kNativeHostName) + ".json";
}

bool WriteManifest(AddinHost host, const KonfigPaths& paths, const std::string& manifest) {
  std::error_code ec;
  fs::create_directories(ManifestFolder(host, paths), ec);
  return !ec && WriteFileAtomically(ManifestFile(host, paths), manifest);
}

// Returns only extension folders that exist, so an empty result means that no profile has the
// add-in.
std::vector<std::string> ExtensionFolders(const std::vector<std::string>& profiles, const ExtensionHost& host) {
  std::vector<std::string> folders;
  for (const std::string& profile : profiles) {
    const std::string folder = profile + "/extensions/" + std::string(host.id);
    if (IsFolder(folder)) folders.push_back(folder);
  }
  return folders;
}

// Unpacks the package into every profile, then writes the manifest. A
// package that is missing or refused writes nothing.
bool InstallExtension(AddinHost which, const ExtensionHost& host, const std::vector<std::string>& profiles,
                      const KonfigPaths& paths) {
  // No separator is added, as KonfigPathsFromEnvironment makes the install folder end with a
  // slash.
  const std::string package = paths.InstallFolder + std::string(host.package);
  // The package and the manifest are both checked before the first folder is created, so a failure
  // up to that point leaves the profiles untouched.
  if (profiles.empty() || !Exists(package) || !ReadZipPackageFile(package).Read) return false;
  const std::optional<std::string> manifest = MailvikManifest(paths, host.browser);
  if (!manifest) return false;
  bool any = false;
  for (const std::string& profile : profiles) {
    const std::string folder = profile + "/extensions/" + std::string(host.id);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A profile whose folder cannot be made is passed over; the others still get the add-in.
    if (ec) continue;
    const ZipUnpackResult unpacked = UnpackZipPackage(package, folder);
    if (unpacked.Refused) return false;
    // One profile that worked is enough for the manifest to be written and the install to count as
    // done.
    any = unpacked.Succeeded() || any;
  }
  return any && WriteManifest(which, paths, *manifest);
}

bool RemoveExtension(AddinHost which, const ExtensionHost& host, const std::vector<std::string>& profiles,
                     const KonfigPaths& paths) {
  bool ok = true;
  // The deletion stands before "&& ok" so that it still runs after an earlier failure. The
  // manifest below is handled the same way.
  for (const std::string& folder : ExtensionFolders(profiles, host)) ok = DeleteIfPresent(folder) && ok;
  return DeleteIfPresent(ManifestFile(which, paths)) && ok;
}

// For "LibreOffice 4=/c/libreoffice/4/user" this gives /c/libreoffice/4/user/Scripts/python.
std::string ModulesFolder(std::string_view line) { return HostLineValue(line) + "/Scripts/python"; }

bool InstallModules(std::string_view line, int language, const KonfigPaths& paths) {
  const std::string folder = ModulesFolder(line);
  bool ok = true;
  for (const ModuleRow& row : kModules) {
    if (row.language != language) continue;
    const std::string source = paths.InstallFolder + std::string(row.file);
    if (!Exists(source)) return false;
    if (!ok) continue;  // after a failed copy no further copy is tried
    std::error_code ec;
    // The error is not tested here: without the folder the copy below fails and reports it.
    fs::create_directories(folder, ec);
    const std::string target = folder + "/" + std::string(row.file);
    // A module already in place is kept as it is and counts as success, so a newer one gets in
    // only after the old one is removed.
    if (Exists(target)) continue;
    ok = fs::copy_file(source, target, fs::copy_options::none, ec) && !ec;
  }
  return ok;
}

// Without a language both modules go; with one, only its own. A module that is not there counts as
// removed.
bool RemoveModules(std::string_view line, std::optional<int> onlyLanguage) {
  bool ok = true;
  for (const ModuleRow& row : kModules)
    if (!onlyLanguage || *onlyLanguage == row.language)
      ok = DeleteIfPresent(ModulesFolder(line) + "/" + std::string(row.file)) && ok;
  return ok;
}

}  // namespace

KonfigPaths KonfigPathsFromEnvironment(const std::string& installFolder) {
  KonfigPaths paths;
  // A relative or empty HOME is not used; the user database is asked instead.
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    paths.Home = home;
  } else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
    paths.Home = user->pw_dir;  // without HOME, never the root folder
  }
  // A relative value is ignored, as the XDG rules ask, and .config under the home folder is used.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
    paths.ConfigHome = config;
  else
    paths.ConfigHome = paths.Home + "/.config";
  paths.InstallFolder = installFolder;
  // An empty folder stays empty, since adding a slash would turn it into the root folder.
  if (!paths.InstallFolder.empty() && paths.InstallFolder.back() != '/') paths.InstallFolder += '/';
  return paths;
}

std::vector<std::string> FindLibreOfficeProfiles(const KonfigPaths& paths) {
  const std::string base = paths.ConfigHome + "/libreoffice";
  std::vector<std::string> versions;
  std::error_code ec;
  // If the folder is missing, the iterator reports an error and the loop does not run.
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
    if (IsFolder(it->path().string() + "/user")) versions.push_back(it->path().filename().string());
  // Directory order is not defined, so sorting keeps the lines steady. It compares text: "10"
  // comes before "4".
  std::sort(versions.begin(), versions.end());
  std::vector<std::string> lines;
  for (const std::string& version : versions) lines.push_back("LibreOffice " + version + "=" + base + "/" + version + "/user");
  // Keeps one LibreOffice line even when no profile was found. Its name still begins with
  // LibreOffice, so HostOfLine knows it, and an install creates the missing folders.
  if (lines.empty()) lines.push_back("LibreOffice (nie znaleziono)=" + base + "/4/user");
  return lines;
}

std::vector<std::string> FindHostLines(int hostMask, const KonfigPaths& paths) {
  std::vector<std::string> lines;
  // Has to come first, because it assigns the whole list. With every bit set the order is
  // Chromium, the LibreOffice profiles, Thunderbird, Mozilla Firefox.
  if (hostMask & kHostMaskOffice) lines = FindLibreOfficeProfiles(paths);
  if (hostMask & kHostMaskBrowser) lines.insert(lines.begin(), "Chromium=");
  if (hostMask & kHostMaskMail) lines.push_back("Thunderbird=");
  if (hostMask & kHostMaskFirefox) lines.push_back("Mozilla Firefox=");
  return lines;
}

std::string HostLineName(std::string_view line) { return std::string(line.substr(0, line.find('='))); }

std::string HostLineValue(std::string_view line) {
  const std::size_t at = line.find('=');
  return at == std::string_view::npos ? std::string() : std::string(line.substr(at + 1));
}

// Chromium must match in full, while the others match by their beginning, since a LibreOffice name
// goes on with its version. An unknown name gives None, for which the three host functions return
// false.
AddinHost HostOfLine(std::string_view line) {
  const std::string name = Lower(HostLineName(line));
  if (name == "chromium") return AddinHost::Chromium;
  if (StartsWith(name, "libreoffice")) return AddinHost::LibreOffice;
  if (StartsWith(name, "thunderbird")) return AddinHost::Thunderbird;
  if (StartsWith(name, "mozilla firefox")) return AddinHost::Firefox;
  return AddinHost::None;
}

// Reads the profile folders from a profiles.ini. With [Profile0], Path=ab.default and
// IsRelative=1, the result is ab.default beside the ini file. A missing file gives an empty list.
std::vector<std::string> MozillaProfiles(const std::string& profilesIni) {
  std::vector<std::string> profiles;
  std::ifstream in(profilesIni);
  const std::string base = fs::path(profilesIni).parent_path().string();
  std::string line;
  bool inProfile = false;
  std::string path;
  bool relative = true;
  // Closes a section: its folder is taken if it exists and is not listed yet, then the values
  // return to their defaults for the next section.
  auto finish = [&] {
    if (inProfile && !path.empty()) {
      const std::string folder = relative ? base + "/" + path : path;
      if (IsFolder(folder) && std::find(profiles.begin(), profiles.end(), folder) == profiles.end())
        profiles.push_back(folder);
    }
    path.clear();
    relative = true;
  };
  while (std::getline(in, line)) {
    const std::string text = Trimmed(line);
    if (!text.empty() && text.front() == '[') {
      // Runs before inProfile changes, because it still has to judge the section that just ended.
      finish();
      inProfile = StartsWith(Lower(text), "[profile");
      continue;
    }
    const std::size_t equals = text.find('=');
    if (!inProfile || equals == std::string::npos) continue;
    const std::string key = Lower(Trimmed(text.substr(0, equals)));
    const std::string value = Trimmed(text.substr(equals + 1));
    if (key == "path") path = value;
    if (key == "isrelative") relative = value != "0";
  }
  // The last section has no header after it, so it is closed here.
  finish();
  return profiles;
}

std::vector<std::string> FirefoxProfiles(const KonfigPaths& paths) {
  return MozillaProfiles(paths.Home + "/.mozilla/firefox/profiles.ini");
}

std::vector<std::string> ThunderbirdProfiles(const KonfigPaths& paths) {
  return MozillaProfiles(paths.Home + "/.thunderbird/profiles.ini");
}

// Asks the mail program for its manifest and hands the text on unchanged, but only if it names
// this host and this very program.
std::optional<std::string> MailvikManifest(const KonfigPaths& paths, std::string_view browser) {
  const std::string program = paths.InstallFolder + std::string(kMailProgram);
  if (!Exists(program)) return std::nullopt;
  const ProgramRun run = RunProgram({program, "--manifest", std::string(browser)}, kManifestLimit);
  if (!run.Succeeded()) return std::nullopt;
  // With exceptions off, broken JSON gives a discarded value, which the object test below turns
  // away.
  const nlohmann::json manifest = nlohmann::json::parse(run.Output, nullptr, false);
  if (!manifest.is_object() || manifest.value("name", "") != kNativeHostName) return std::nullopt;
  std::error_code ec;
  const std::string path = manifest.value("path", "");
  // Compares the files and not the spelling, so a path through a link is accepted. A missing file,
  // or another copy of the program, is refused.
  if (path.empty() || path.front() != '/' || !fs::equivalent(path, program, ec) || ec) return std::nullopt;
  return run.Output;
}

bool HostInstalled(std::string_view line, const KonfigPaths& paths) {
  switch (HostOfLine(line)) {
    case AddinHost::Chromium: return Exists(ManifestFile(AddinHost::Chromium, paths));
    case AddinHost::LibreOffice:
      // A module of either language makes the profile count as installed.
      return std::any_of(kModules.begin(), kModules.end(), [&](const ModuleRow& row) {
        return Exists(ModulesFolder(line) + "/" + std::string(row.file));
      });
    // For the Mozilla programs the extension folder decides; a manifest left alone does not count.
    case AddinHost::Thunderbird: return !ExtensionFolders(ThunderbirdProfiles(paths), kThunderbirdExtension).empty();
    case AddinHost::Firefox: return !ExtensionFolders(FirefoxProfiles(paths), kFirefoxExtension).empty();
    case AddinHost::None: break;
  }
  return false;
}

bool InstallHost(std::string_view line, int language, const KonfigPaths& paths) {
  switch (HostOfLine(line)) {
    case AddinHost::Chromium: {
      const std::optional<std::string> manifest = MailvikManifest(paths, "chromium");
      return manifest && WriteManifest(AddinHost::Chromium, paths, *manifest);
    }
    // The language matters for this host alone; the others install the same files in each
    // language.
    case AddinHost::LibreOffice: return InstallModules(line, language, paths);
    case AddinHost::Thunderbird:
      return InstallExtension(AddinHost::Thunderbird, kThunderbirdExtension, ThunderbirdProfiles(paths), paths);
    case AddinHost::Firefox:
      return InstallExtension(AddinHost::Firefox, kFirefoxExtension, FirefoxProfiles(paths), paths);
    case AddinHost::None: break;
  }
  return false;
}

bool RemoveHost(std::string_view line, const KonfigPaths& paths, std::optional<int> onlyLanguage) {
  switch (HostOfLine(line)) {
    // Returns true as well when there was no manifest to delete.
    case AddinHost::Chromium: return DeleteIfPresent(ManifestFile(AddinHost::Chromium, paths));
    case AddinHost::LibreOffice: return RemoveModules(line, onlyLanguage);
    case AddinHost::Thunderbird:
      // A running mail host would keep the removed add-in's files busy.
      EndProcessesOfProgram(paths.InstallFolder + std::string(kMailProgram));
      return RemoveExtension(AddinHost::Thunderbird, kThunderbirdExtension, ThunderbirdProfiles(paths), paths);
    case AddinHost::Firefox:
      return RemoveExtension(AddinHost::Firefox, kFirefoxExtension, FirefoxProfiles(paths), paths);
    case AddinHost::None: break;
  }
  return false;
}

}  // namespace vrk
