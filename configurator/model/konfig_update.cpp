/*
 * Keeps the host lines with their installed states and brings the add-ins to the wanted states.
 * The lines are found once, at construction; the states run parallel to them by index and are read
 * anew after each update. Update sends each changed line to Install or Remove and collects one
 * message for each.
 */
#include "konfig_update.h"

#include <utility>

#include "configurator/model/konfig_texts.h"
#include "configurator/model/server_registration.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"

namespace vrk {

// Gives the edition's first language unless that is the one passed, and then the second. A
// language that is neither therefore gives the first.
int OtherAddinLanguage(int language) {
  const int first = EditionFirstLanguage();
  return first == language ? EditionSecondLanguage() : first;
}

// The parameter has been moved from by the time the lines are found, so they are built from the
// member paths_, which has to be declared before lines_.
TKonfigModel::TKonfigModel(int hostMask, KonfigPaths paths)
    : paths_(std::move(paths)), lines_(FindHostLines(hostMask, paths_)) {
  RefreshHostList();
}

void TKonfigModel::RefreshHostList() {
  states_.clear();
  for (const std::string& line : lines_) states_.push_back(HostInstalled(line, paths_));
}

bool TKonfigModel::Install(const std::string& line, int language) {
  // Registration comes first, so when it fails no add-in files have been removed or copied.
  if (!RegisterEditionServers(EditionNumber(), paths_.InstallFolder)) return false;
  switch (HostOfLine(line)) {
    case AddinHost::LibreOffice:
      // The other language's modules go first, so one variant is installed.
      return RemoveHost(line, paths_, OtherAddinLanguage(language)) && InstallHost(line, language, paths_);
    case AddinHost::Thunderbird:
      // The old copy goes first because copying never overwrites; a failed removal stops the
      // install.
      return RemoveHost(line, paths_) && InstallHost(line, language, paths_);
    case AddinHost::Firefox:
      // Found installed meanwhile: it is there as asked.
      return HostInstalled(line, paths_) || InstallHost(line, language, paths_);
    case AddinHost::Chromium: return InstallHost(line, language, paths_);
    case AddinHost::None: break;
  }
  return false;
}

bool TKonfigModel::Remove(const std::string& line) { return RemoveHost(line, paths_); }

// A failed host adds its failure message and the loop goes on with the next. Lines beyond the end
// of `wanted` are left alone.
std::vector<std::u16string> TKonfigModel::Update(const std::vector<bool>& wanted, int language) {
  std::vector<std::u16string> messages;
  for (std::size_t i = 0; i < lines_.size() && i < wanted.size(); ++i) {
    if (wanted[i] == states_[i]) continue;
    const bool ok = wanted[i] ? Install(lines_[i], language) : Remove(lines_[i]);
    messages.push_back(KonfigHostMessage(language, ok, Utf8ToUtf16(HostLineName(lines_[i]))));
  }
  RefreshHostList();
  return messages;
}

std::u16string JoinKonfigMessages(const std::vector<std::u16string>& messages) {
  std::u16string text;
  for (const std::u16string& message : messages) {
    if (!text.empty()) text += u'\r';
    text += message;
  }
  return text;
}

}  // namespace vrk
