// The host applications of the add-ins on this system, and for each how to
// find where it looks for add-ins, whether this edition's add-in is there,
// and how to install and remove it:
//
//   Chromium         the native-messaging manifest of `mailvik` in
//                    <config>/chromium/NativeMessagingHosts/ (no files)
//   LibreOffice      the Office macro modules (VarnakBovik.py Polish,
//                    VarnakBovike.py English) in a user profile's
//                    Scripts/python/, one line per profile
//   Thunderbird      mailvik.xpi unpacked into every profile's
//                    extensions/mailvik@vrk.invalid/, with the manifest in
//                    ~/.thunderbird/native-messaging-hosts/
//   Mozilla Firefox  bovikff.xpi unpacked into every profile's
//                    extensions/bovikff@vrk.invalid/, with the manifest in
//                    ~/.mozilla/native-messaging-hosts/
//
// A host line is a name, "=" and a value (a LibreOffice profile folder;
// empty for the others); the window shows the name. Files come from the
// install folder; copies never overwrite; the manifest is what the install
// folder's `mailvik --manifest <host>` prints. Every operation returns a
// success flag and none raises.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// The folders the hosts are found in.
struct KonfigPaths {
  std::string Home;           // the user's home folder
  std::string ConfigHome;     // XDG_CONFIG_HOME, else Home + "/.config"
  std::string InstallFolder;  // packages and programs, ending in '/'
};

// The paths of the running user (HOME, XDG_CONFIG_HOME) with the given
// install folder.
KonfigPaths KonfigPathsFromEnvironment(const std::string& installFolder);

// The hosts.
enum class AddinHost { None, Chromium, LibreOffice, Thunderbird, Firefox };

// Host mask bits of an edition: 1 Office, 2 the browser of the web-page
// translator, 4 Firefox, 8 the mail client.
inline constexpr int kHostMaskOffice = 1;
inline constexpr int kHostMaskBrowser = 2;
inline constexpr int kHostMaskFirefox = 4;
inline constexpr int kHostMaskMail = 8;
// This edition's hosts.
inline constexpr int kEditionHostMask = kHostMaskOffice | kHostMaskBrowser | kHostMaskFirefox | kHostMaskMail;

// The native-messaging host's name, its program and the extension ids.
inline constexpr std::string_view kNativeHostName = "vrk.mailvik";
inline constexpr std::string_view kMailProgram = "mailvik";
inline constexpr std::string_view kMailExtensionId = "mailvik@vrk.invalid";
inline constexpr std::string_view kFirefoxExtensionId = "bovikff@vrk.invalid";
inline constexpr std::string_view kMailPackage = "mailvik.xpi";
inline constexpr std::string_view kFirefoxPackage = "bovikff.xpi";

// The host lines of a mask, in order: "Chromium", the LibreOffice lines,
// "Thunderbird", "Mozilla Firefox".
std::vector<std::string> FindHostLines(int hostMask, const KonfigPaths& paths);
// One "LibreOffice <n>=<folder>" line per user profile <config>/libreoffice/<n>/user
// found; none: "LibreOffice (nie znaleziono)=" with the profile of version 4.
std::vector<std::string> FindLibreOfficeProfiles(const KonfigPaths& paths);

// The part of a line before "=", and the part after it.
std::string HostLineName(std::string_view line);
std::string HostLineValue(std::string_view line);
// The host of a line, by its name compared without regard to case.
AddinHost HostOfLine(std::string_view line);

// The profile folders a Mozilla profiles.ini lists that exist.
std::vector<std::string> MozillaProfiles(const std::string& profilesIni);
// The Firefox and Thunderbird profile folders of the user.
std::vector<std::string> FirefoxProfiles(const KonfigPaths& paths);
std::vector<std::string> ThunderbirdProfiles(const KonfigPaths& paths);

// The manifest `mailvik --manifest <browser>` prints ("firefox",
// "thunderbird", "chromium"), when the program ran within its time, ended
// with status 0 and printed a JSON object named vrk.mailvik whose path is
// that program.
std::optional<std::string> MailvikManifest(const KonfigPaths& paths, std::string_view browser);

// The add-in of the line's host is installed.
bool HostInstalled(std::string_view line, const KonfigPaths& paths);
// Installs the add-in for an interface language (the file variant of that
// language where there are two).
bool InstallHost(std::string_view line, int language, const KonfigPaths& paths);
// Removes the add-in; with `onlyLanguage`, only the file variant of that
// language (where there are variants). False when any deletion failed.
bool RemoveHost(std::string_view line, const KonfigPaths& paths, std::optional<int> onlyLanguage = std::nullopt);

}  // namespace vrk
