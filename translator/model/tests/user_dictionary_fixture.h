// A small English-Polish dictionary set for the tests of the user-dictionary
// windows' models: a test build of this edition whose dictionaries and user
// files lie in a fresh folder, a private registry, the dictionary sets
// installed as the settings' loader, and a recording broadcast service.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {

class TTransSlownikGlowny;

// Records what was posted.
class RecordingBroadcasts final : public BroadcastService {
 public:
  bool Post(std::string_view messageName, std::int32_t first, std::int32_t second) override;
  std::vector<std::string> posted;  // "name first second"
};

class UserDictionaryFixture {
 public:
  // `userLines`: the English-Polish user dictionary's source lines (UTF-8).
  UserDictionaryFixture(const std::string& name, const std::vector<std::string>& userLines);
  ~UserDictionaryFixture();
  UserDictionaryFixture(const UserDictionaryFixture&) = delete;
  UserDictionaryFixture& operator=(const UserDictionaryFixture&) = delete;

  // The user dictionary of the pair's subset 3 (the dictionaries loaded).
  TTransSlownikGlowny& User(int pair = 1);
  // The plain lines of the user dictionary's file as saved, UTF-8.
  std::vector<std::string> SavedUserLines() const;

  std::string Folder;  // ends in '/'
  ScopedPrivateRegistry Registry;
  std::shared_ptr<RecordingBroadcasts> Broadcasts = std::make_shared<RecordingBroadcasts>();
  std::shared_ptr<ScriptedQuestionDialog> Questions = std::make_shared<ScriptedQuestionDialog>();
};

// Builds a dictionary file of a kind from UTF-8 lines.
void BuildTestDictionary(const std::string& file, int kind, int first, int second,
                         const std::vector<std::string>& lines);

}  // namespace vrk
