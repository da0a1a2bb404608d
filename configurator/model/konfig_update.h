// The configurator's model under its window and its driver: the host lines
// with their check states as last found, and Update, which installs the
// add-in of every line checked since and removes that of every line
// unchecked since, and words each outcome (text 312 or 313 with the host's
// name, in the interface language).
//
// Before an install the edition's servers in the install folder are
// registered; a server that exists there but fails to register fails that
// host's install (313). Plain C++, no Qt; UI thread.
#pragma once

#include <string>
#include <vector>

#include "configurator/model/addin_hosts.h"

namespace vrk {

// The other interface language of the add-in files: the edition's first
// language, or its second when the first is `language`.
int OtherAddinLanguage(int language);

class TKonfigModel {
 public:
  // Finds the host lines of the mask once (they stay until the program
  // ends) and their states.
  TKonfigModel(int hostMask, KonfigPaths paths);

  const std::vector<std::string>& Lines() const { return lines_; }
  // The check states as found when the list was last refreshed.
  const std::vector<bool>& States() const { return states_; }
  const KonfigPaths& Paths() const { return paths_; }

  // Tests every line's host again.
  void RefreshHostList();

  // Installs or removes every line whose wanted state differs from its
  // stored one (lines beyond `wanted` stay as they are), in list order, with
  // the file variants of `language`; one message per changed line. The
  // states are refreshed afterwards.
  std::vector<std::u16string> Update(const std::vector<bool>& wanted, int language);

 private:
  bool Install(const std::string& line, int language);
  bool Remove(const std::string& line);

  KonfigPaths paths_;
  std::vector<std::string> lines_;
  std::vector<bool> states_;
};

// The messages joined in list order, a carriage return between two.
std::u16string JoinKonfigMessages(const std::vector<std::u16string>& messages);

}  // namespace vrk
