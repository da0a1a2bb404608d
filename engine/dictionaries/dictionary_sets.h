// Dictionary sets: everything the engine reads for one ordered language pair.
//
// A set (TZestawSlownikow) owns the sixteen headword lists of the pair's files
// (each file loaded once and shared) and the user's list of user
// dictionaries. Its subsets (TPodZestawSlownikow) are complete collections of
// dictionary objects over those shared lists, one per user of the
// dictionaries, so that every window and every translation has its own
// look-up state while the lines exist once in memory. The process holds one
// collection of sets (DictionarySets()), which makes a set on the first
// request for a pair and keeps it until the program ends.
//
// Subset keys: 1 to 4 are fixed keys of the program's windows and checks (3
// the dictionary windows and dialogs, 4 the word check, 1 and 2 further
// windows); NewSubsetKey hands out 5, 6, 7, ... per set, one to each
// sentence collection of the translation engine, which releases its subset
// when it is done. A subset is used by one thread at a time.
//
// File names: folder + language code(s) + dictionary version + "." +
// extension, falling back to lower version numbers (DictionaryFileName).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "category_dictionary.h"
#include "collocation_dictionary.h"
#include "cross_reference_dictionary.h"
#include "dictionary_object.h"
#include "headword_list.h"
#include "main_format_dictionary.h"
#include "merged_headword_index.h"
#include "sentence_memory.h"
#include "small_dictionaries.h"
#include "user_dictionaries.h"

namespace vrk {

class TZestawSlownikow;

// The file name of a dictionary of a kind: in `folder` for the kinds kept in
// the user's folder (when a folder is given), else in the program folder (in
// a test build the edition record's dictionary folder when it has one);
// external files get no folder and no version fallback. The first existing
// candidate of DictionaryFileNameCandidates is taken; when none exists, the
// first candidate.
std::string DictionaryFileName(int kind, int language, const std::string& folder, bool external,
                               int secondLanguage);
// The names DictionaryFileName tries, in order: the edition's dictionary
// version, then each lower number down to 1, and the name without a number
// only at version 1. External files have the first name only.
std::vector<std::string> DictionaryFileNameCandidates(int kind, int language, const std::string& folder,
                                                      bool external, int secondLanguage);

// The subset keys with a fixed owner.
inline constexpr int kSubsetKeyTranslations = 1;  // the translations, shared
inline constexpr int kSubsetKeyWindows = 3;    // the dictionary windows and dialogs
inline constexpr int kSubsetKeyWordCheck = 4;  // the word check
inline constexpr int kFirstSubsetKey = 5;      // the first key NewSubsetKey gives

// The dictionary objects of a pair for one user, over the set's shared lists.
class TPodZestawSlownikow {
 public:
  TPodZestawSlownikow(TZestawSlownikow& set, int firstLanguage, int secondLanguage, int key);
  ~TPodZestawSlownikow();
  TPodZestawSlownikow(const TPodZestawSlownikow&) = delete;
  TPodZestawSlownikow& operator=(const TPodZestawSlownikow&) = delete;

  // Removes this subset from its set and frees it; the object is gone after.
  void Release();
  // Readies the objects after the set's files were loaded: categories
  // expanded, collocations split and resolved, cached entries dropped, the
  // proper names placed against the main dictionary (copied from `prepared`,
  // a subset already prepared for the same load, when there is one), the
  // user dictionary refreshed.
  void PrepareAfterLoad(const TPodZestawSlownikow* prepared = nullptr);
  // Rebuilds what the user-dictionary object derived from its lines (its
  // positions in the main dictionary, its cached entry).
  void RefreshUser();

  // The dictionary object of a kind number (0 main, 1 references, 2 user,
  // 4 second main, 6 categories of the first language, 7 and 8 collocations,
  // 9 sentences, 10 proper names, 11 do-not-translate, 12 and 13 data, 14
  // Russian data, 17 notes, 18 swm); null for other kinds.
  TTransSlownik* ObjectOfKind(int kind) const;
  // The seventeen objects in field order.
  std::array<TTransSlownik*, 17> Objects() const;

  TZestawSlownikow* Set;
  std::uint8_t FirstLanguage;
  std::uint8_t SecondLanguage;
  std::int32_t Key;

  std::unique_ptr<TTransSlownikGlowny> Main;
  std::unique_ptr<TTransSlownikGlowny> Main2;
  std::unique_ptr<TTransSlownikGlowny> SecondMain;
  std::unique_ptr<TTransSlownikGlowny> User;
  std::unique_ptr<TTransSlownikGlowny> ProperNames;
  std::unique_ptr<TTransSlownikOdwolan> References;
  std::unique_ptr<TTransSlownikKolokacji> Collocations1;
  std::unique_ptr<TTransSlownikKolokacji> Collocations2;
  std::unique_ptr<TTransSlownikKategorii> Categories1;
  std::unique_ptr<TTransSlownikKategorii> Categories2;
  std::unique_ptr<TTransSlownikZdan> Sentences;
  std::unique_ptr<TTransSlownikNieTlum> DoNotTranslate;
  std::unique_ptr<TTransSlownikNotatek> Notes;
  std::unique_ptr<TTransSlownikDanych> Data1;
  std::unique_ptr<TTransSlownikDanych> Data2;
  std::unique_ptr<TTransSlownikDanych> RussianData;
  std::unique_ptr<TTransSlownikDanych> Swm;
  // The dictionaries the viewer shows as one list: the main dictionary,
  // then the user dictionary.
  TSlownikiWyswietlane Shown;

 private:
  friend class TZestawSlownikow;
  void SetParameters();
  std::uint64_t PreparedLoad = 0;  // the load of the set the objects were last prepared for
};

// The files of one ordered language pair and its subsets.
class TZestawSlownikow {
 public:
  // Told when the sentence memory of a subset changed (action 0 added, 1
  // deleted, the line index).
  using SentenceMemoryHandler = std::function<void(TTransSlownikZdan& sender, int action, int index)>;
  // Told when a user dictionary of a subset changed.
  using UserDictionaryHandler = std::function<void()>;

  TZestawSlownikow(int firstLanguage, int secondLanguage);
  ~TZestawSlownikow();
  TZestawSlownikow(const TZestawSlownikow&) = delete;
  TZestawSlownikow& operator=(const TZestawSlownikow&) = delete;

  // The next free subset key (5 first).
  int NewSubsetKey();
  // The subset with the key, made (and prepared when the set is loaded) on
  // first request.
  TPodZestawSlownikow* GetSubset(int key);
  // The subset with the key, or null.
  TPodZestawSlownikow* FindSubset(int key) const;
  // Removes and frees the subset with the key.
  void ReleaseSubset(int key);
  int SubsetCount() const;

  // Reads the user-dictionary list, then every file the program kind reads,
  // then the user files; prepares every subset. `reload` rereads the
  // installed files only when they changed since the last load.
  void LoadFiles(bool full, bool viewer, const std::string& registryKey, const std::string& userFolder, bool reload);
  // Reads the user files again: the sentence memory and the do-not-translate
  // list (full programs) or the notes (the viewer), then the user dictionary.
  void ReloadUserFiles(bool full, bool viewer, bool reload, const std::string& userFolder,
                       const std::string& registryKey);
  // Reads the current user dictionary again and refreshes every subset's
  // user object.
  void ReloadUserDictionary();
  // Writes the user-dictionary list and the user files back (nothing in the
  // web-page and document translators): each file through a temporary file
  // and a rename, an empty list deleting its file. A file that existed but
  // could not be read is left untouched. False when anything was not saved.
  bool SaveUserFiles(bool full, bool viewer);

  // Whether the list's file exists but could not be read at its last load
  // (a user file of that name is then never written or deleted).
  bool IsUnreadableFile(const TSlownikHaslaLocal& list) const;
  bool IsLoaded() const;

  // The lists in field order, with their kinds (table of the set).
  std::array<TSlownikHaslaLocal*, 16> Lists();

  std::uint8_t FirstLanguage;
  std::uint8_t SecondLanguage;

  TSlownikHaslaLocal MainList;
  TSlownikHaslaLocal ReferenceList;
  TSlownikHaslaLocal SecondMainList;
  TSlownikHaslaLocal CollocationList1;
  TSlownikHaslaLocal CollocationList2;
  TSlownikHaslaLocal CategoryList1;
  TSlownikHaslaLocal CategoryList2;
  TSlownikHaslaLocal UserList;
  TSlownikHaslaLocal SentenceList;
  TSlownikHaslaLocal DoNotTranslateList;
  TSlownikHaslaLocal NotesList;
  TSlownikHaslaLocal DataList1;
  TSlownikHaslaLocal DataList2;
  TSlownikHaslaLocal ProperNameList;
  TSlownikHaslaLocal RussianDataList;
  TSlownikHaslaLocal SwmList;

  TSlownikiUzytkownika UserDictionaries;
  SentenceMemoryHandler OnSentenceMemoryChanged;
  UserDictionaryHandler OnUserDictionaryChanged;

 private:
  friend class TPodZestawSlownikow;
  // Gives every list its identity, codec and headword cleaning.
  void IdentifyLists();
  // Loads a user file, remembering a file that exists but cannot be read.
  void LoadUserFile(TSlownikHaslaLocal& list, const std::string& fileName);
  // Writes a user file back to the file it was loaded from.
  bool SaveUserFile(TSlownikHaslaLocal& list);
  // The subsets now in the set (kept alive while the caller holds them).
  std::vector<std::shared_ptr<TPodZestawSlownikow>> SubsetSnapshot() const;
  // Prepares a subset for the current load unless it already is.
  void PrepareSubset(TPodZestawSlownikow& subset);
  // Called by a subset's user object after a change.
  void UserDictionaryChanged();

  mutable std::mutex Lock;  // NextKey and Subsets; never held while calling out
  std::int32_t NextKey = kFirstSubsetKey;
  std::vector<std::shared_ptr<TPodZestawSlownikow>> Subsets;
  // Serialises making and preparing subsets with the loads and refreshes
  // that reach into every subset.
  mutable std::recursive_mutex PrepareLock;
  bool Loaded = false;
  std::uint64_t LoadCount = 0;
  std::string UserFolder;
  std::vector<std::string> UnreadableFiles;  // user files found unreadable at their last load
};

// Who reads a list of a set: every program, full programs (every kind but
// the dictionary viewer) or the viewer only.
enum class SetListReader { Every, Full, Viewer };
// Whether a load rereads a list's file only when it changed: as the reload
// flag says, always, or never.
enum class SetListNewer { Reload, Always, Never };

// One list of a set: its field, the kind of its file, whether its headwords
// are in the pair's second language, who reads it, whether it is cleared
// before loading and its only-if-newer rule.
struct SetListSpec {
  std::string_view Name;
  TSlownikHaslaLocal TZestawSlownikow::*List;
  int Kind;
  bool SecondLanguageFirst;
  SetListReader Reader;
  bool Cleared;
  SetListNewer Newer;

  bool ReadBy(bool full, bool viewer) const;
  // A user file: kept in the user's folder, saved back by the set.
  bool IsUserFile() const;
};

// The lists in the order a set loads them: the installed files, then the
// user files (sentence memory, do-not-translate list, notes, user dictionary).
extern const std::array<SetListSpec, 16> kSetLists;

// One entry of the collection: the pair and its set.
struct TZestawySlownikowItem {
  std::uint8_t FirstLanguage = 0;
  std::uint8_t SecondLanguage = 0;
  std::unique_ptr<TZestawSlownikow> Set;
};

// The process's dictionary sets, one per ordered pair, made on first request.
class TZestawySlownikow {
 public:
  TZestawySlownikow() = default;
  TZestawySlownikow(const TZestawySlownikow&) = delete;
  TZestawySlownikow& operator=(const TZestawySlownikow&) = delete;

  // The item at an index, null out of range.
  TZestawySlownikowItem* GetItem(int index) const;
  int Count() const;
  // The set of the two languages (made when there is none).
  TZestawSlownikow& GetSet(int firstLanguage, int secondLanguage);
  // The set of a pair's source and target language.
  TZestawSlownikow& GetSetForPair(int pair);
  TPodZestawSlownikow* GetSubset(int firstLanguage, int secondLanguage, int key);
  TPodZestawSlownikow* GetSubsetForPair(int pair, int key);
  int NewSubsetKey(int firstLanguage, int secondLanguage);
  // SaveUserFiles of every set; false when any of them failed.
  bool SaveUserFiles(bool full, bool viewer);
  // The language pairs of the sets made so far, in order.
  std::vector<std::pair<int, int>> SetLanguages() const;
  // Frees every set (the collection is empty afterwards).
  void Clear();

 private:
  mutable std::mutex Lock;  // the items
  std::vector<std::unique_ptr<TZestawySlownikowItem>> Items;
};

// The process's collection of dictionary sets.
TZestawySlownikow& DictionarySets();

// Installs the dictionary sets as the settings' dictionary loader
// (programs call it at start-up).
void InstallDictionarySetsForSettings();

}  // namespace vrk
