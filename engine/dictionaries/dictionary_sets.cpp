/*
 * Finds the dictionary files of a language pair, loads them into lists shared by the pair's
 * subsets, and builds each subset's dictionary objects over those lists. The collection keeps one
 * set per ordered language pair, and a set hands out subsets by key. The table kSetLists says
 * which program reads which list and how. LoadFiles fills the lists and raises LoadCount; a subset
 * whose PreparedLoad differs from it still has to be prepared. Where a set needs both of its
 * locks, PrepareLock is taken before Lock.
 */
#include "dictionary_sets.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "dictionary_kinds.h"
#include "dictionary_layouts.h"
#include "main_format_syntax.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace fs = std::filesystem;

// --- File names ----------------------------------------------------------------

namespace {

// The error code form keeps an unreachable path from throwing; such a path counts as missing. A
// folder of that name counts as existing.
bool FileExists(const std::string& name) {
  std::error_code ec;
  return fs::exists(fs::status(name, ec));
}

// The first rule that applies wins: the given folder for kinds kept in the user's folder, no
// folder for external files, the test build's folder, then the program's. The result is put
// straight in front of the file name, so a folder passed in must end with its path separator.
std::string FolderOfKind(int kind, const std::string& folder, bool external) {
  const bool userFolder = InRange(kind, 0, kDictionaryKindCount - 1) &&
                          DictionaryKinds[static_cast<std::size_t>(kind)].UserFolder;
  if (userFolder && !folder.empty()) return folder;
  if (external) return {};
  if (AppConst().TestBuild && !AppConst().DictionaryFolder.empty()) return AppConst().DictionaryFolder;
  return ProgramFolder();
}

// Kinds marked BothLanguages join both codes, so swapping the languages names another file: codes
// "abc" and "xyz" give "abcxyz" or "xyzabc". A kind outside the table gets the first code alone.
std::string CodeOfKind(int kind, int language, int secondLanguage) {
  std::string code(LangConst(language).Code3);
  if (InRange(kind, 0, kDictionaryKindCount - 1) && DictionaryKinds[static_cast<std::size_t>(kind)].BothLanguages)
    code += LangConst(secondLanguage).Code3;
  return code;
}

std::string_view ExtensionOfKind(int kind) {
  return InRange(kind, 0, kDictionaryKindCount - 1) ? DictionaryKinds[static_cast<std::size_t>(kind)].Extension
                                                    : std::string_view();
}

// Test builds: the last, in name order, of the folder's files named code +
// anything with no extension or with the extension "txt".
std::string LastTestMainDictionary(const std::string& folder, const std::string& code) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (LowerCase1250(name.substr(0, code.size())) != LowerCase1250(code)) continue;
    // The search starts after the code, and everything from the first dot on must be the
    // extension: for code "abc", "abc1.txt" and "abc1" are taken, while "abc1.old.txt" is not.
    const auto dot = name.find('.', code.size());
    if (dot == std::string::npos || LowerCase1250(name.substr(dot)) == ".txt") names.push_back(folder + name);
  }
  if (names.empty()) return {};
  // Plain string order, not numeric: "abc10.txt" sorts before "abc9.txt", so the latter is
  // returned.
  std::sort(names.begin(), names.end());
  return names.back();
}

}  // namespace

// Lists the names from the current version downwards. Version 3 gives base3, base2 and base1 with
// the extension; version 1 gives base1 and then the name without a number. An external file has
// just the current version's name.
std::vector<std::string> DictionaryFileNameCandidates(int kind, int language, const std::string& folder,
                                                      bool external, int secondLanguage) {
  const std::string base = FolderOfKind(kind, folder, external) + CodeOfKind(kind, language, secondLanguage);
  const std::string extension = "." + std::string(ExtensionOfKind(kind));
  const int version = AppConst().DictionaryVersion;
  std::vector<std::string> names{base + std::to_string(version) + extension};
  if (external) return names;
  for (int n = version - 1; n >= 1; --n) names.push_back(base + std::to_string(n) + extension);
  if (version == 1) names.push_back(base + extension);
  return names;
}

std::string DictionaryFileName(int kind, int language, const std::string& folder, bool external,
                               int secondLanguage) {
  const auto names = DictionaryFileNameCandidates(kind, language, folder, external, secondLanguage);
  // The current version's name stands when no candidate exists, so the caller gets a usable name
  // even for a file not yet made.
  std::string name = names.front();
  if (!external) {
    auto found = std::find_if(names.begin(), names.end(), FileExists);
    if (found != names.end()) name = *found;
  }
  // In a test build a matching main file replaces the name chosen above, for external lists too.
  if (AppConst().TestBuild && kind == kKindMain) {
    std::string last =
        LastTestMainDictionary(FolderOfKind(kind, folder, external), CodeOfKind(kind, language, secondLanguage));
    if (!last.empty()) name = std::move(last);
  }
  return name;
}

// --- The lists of a set ------------------------------------------------------------

const std::array<SetListSpec, 16> kSetLists = {{
    {"MainList", &TZestawSlownikow::MainList, kKindMain, false, SetListReader::Every, false, SetListNewer::Reload},
    {"ReferenceList", &TZestawSlownikow::ReferenceList, kKindReferences, false, SetListReader::Full, false,
     SetListNewer::Reload},
    {"DataList1", &TZestawSlownikow::DataList1, kKindData1, false, SetListReader::Every, true, SetListNewer::Reload},
    {"DataList2", &TZestawSlownikow::DataList2, kKindData2, false, SetListReader::Every, true, SetListNewer::Reload},
    {"RussianDataList", &TZestawSlownikow::RussianDataList, kKindRussianData, false, SetListReader::Every, false,
     SetListNewer::Reload},
    {"SwmList", &TZestawSlownikow::SwmList, kKindSwm, false, SetListReader::Every, true, SetListNewer::Reload},
    {"ProperNameList", &TZestawSlownikow::ProperNameList, kKindProperNames, false, SetListReader::Every, true,
     SetListNewer::Reload},
    {"SecondMainList", &TZestawSlownikow::SecondMainList, kKindSecondMain, false, SetListReader::Full, false,
     SetListNewer::Reload},
    {"CollocationList1", &TZestawSlownikow::CollocationList1, kKindCollocations1, false, SetListReader::Full, true,
     SetListNewer::Always},
    {"CollocationList2", &TZestawSlownikow::CollocationList2, kKindCollocations2, false, SetListReader::Full, true,
     SetListNewer::Always},
    {"CategoryList1", &TZestawSlownikow::CategoryList1, kKindCategories, false, SetListReader::Full, true,
     SetListNewer::Always},
    {"CategoryList2", &TZestawSlownikow::CategoryList2, kKindCategories, true, SetListReader::Full, true,
     SetListNewer::Always},
    {"SentenceList", &TZestawSlownikow::SentenceList, kKindSentences, false, SetListReader::Full, true,
     SetListNewer::Never},
    {"DoNotTranslateList", &TZestawSlownikow::DoNotTranslateList, kKindDoNotTranslate, false, SetListReader::Full,
     true, SetListNewer::Never},
    {"NotesList", &TZestawSlownikow::NotesList, kKindNotes, false, SetListReader::Viewer, true, SetListNewer::Never},
    {"UserList", &TZestawSlownikow::UserList, kKindUser, false, SetListReader::Every, true, SetListNewer::Always},
}};

bool SetListSpec::ReadBy(bool full, bool viewer) const {
  switch (Reader) {
    case SetListReader::Every: return true;
    case SetListReader::Full: return full;
    case SetListReader::Viewer: return viewer;
  }
  return false;
}

// Kind indexes the table without a range check, so each entry of kSetLists must name a valid kind.
bool SetListSpec::IsUserFile() const {
  return DictionaryKinds[static_cast<std::size_t>(Kind)].UserFolder;
}

TZestawSlownikow::TZestawSlownikow(int firstLanguage, int secondLanguage)
    : FirstLanguage(static_cast<std::uint8_t>(firstLanguage)), SecondLanguage(static_cast<std::uint8_t>(secondLanguage)) {
  // The identity, codec and headword cleaning of every list; the dictionary
  // objects over them refine the cleaning when the first subset is made.
  for (const auto& spec : kSetLists) {
    // CategoryList1 and CategoryList2 have the same kind, so the swapped languages are what tells
    // them apart. LoadFiles builds file names from the list's own kind and languages, so this
    // setup has to come before any load.
    const int first = spec.SecondLanguageFirst ? SecondLanguage : FirstLanguage;
    const int second = spec.SecondLanguageFirst ? FirstLanguage : SecondLanguage;
    ConfigureListForKind(this->*spec.List, spec.Kind, first, second, EditionNumber(), AppConst().LineCoded);
  }
}

TZestawSlownikow::~TZestawSlownikow() {
  // The subsets go before the lists they read.
  std::vector<std::shared_ptr<TPodZestawSlownikow>> subsets;
  {
    std::lock_guard guard(Lock);
    // The swap empties Subsets under the lock, and the subsets are destroyed after it is released.
    // The list members still exist at that point, since members go after the destructor's body.
    subsets.swap(Subsets);
  }
  subsets.clear();
}

// Reserves a number and nothing else; the subset itself is made by the first GetSubset with that
// key.
int TZestawSlownikow::NewSubsetKey() {
  std::lock_guard guard(Lock);
  return NextKey++;
}

// The caller gets a plain pointer and no share in the ownership, so it must not use it after the
// key is released.
TPodZestawSlownikow* TZestawSlownikow::FindSubset(int key) const {
  std::lock_guard guard(Lock);
  for (const auto& subset : Subsets)
    if (subset->Key == key) return subset.get();
  return nullptr;
}

TPodZestawSlownikow* TZestawSlownikow::GetSubset(int key) {
  if (TPodZestawSlownikow* found = FindSubset(key)) return found;
  // Made and prepared one at a time, and only then listed: a subset is
  // never seen half made, and the shared lists are set up by one thread.
  std::lock_guard prepare(PrepareLock);
  // Another thread may have made this key's subset while this one waited for PrepareLock; without
  // the second look the key would be listed twice.
  if (TPodZestawSlownikow* found = FindSubset(key)) return found;
  auto made = std::make_shared<TPodZestawSlownikow>(*this, FirstLanguage, SecondLanguage, key);
  // PrepareSubset and LoadFiles nest PrepareLock on one thread, so it must be a recursive mutex.
  // Before the first load this call returns at once, and LoadFiles prepares the subset later.
  PrepareSubset(*made);
  std::lock_guard guard(Lock);
  Subsets.push_back(made);
  return made.get();
}

void TZestawSlownikow::ReleaseSubset(int key) {
  std::shared_ptr<TPodZestawSlownikow> released;
  {
    std::lock_guard guard(Lock);
    auto it = std::find_if(Subsets.begin(), Subsets.end(), [&](const auto& s) { return s->Key == key; });
    if (it == Subsets.end()) return;
    // Moved out before the erase, so that erasing drops an empty pointer and no subset is
    // destroyed under Lock. An unknown key has already returned.
    released = std::move(*it);
    Subsets.erase(it);
  }
  // Freed here, outside the lock (or later, by a walk of the subsets that
  // still holds it).
}

int TZestawSlownikow::SubsetCount() const {
  std::lock_guard guard(Lock);
  return static_cast<int>(Subsets.size());
}

std::vector<std::shared_ptr<TPodZestawSlownikow>> TZestawSlownikow::SubsetSnapshot() const {
  std::lock_guard guard(Lock);
  // The copy shares ownership: a caller can walk the subsets without holding Lock, and one
  // released meanwhile lives until the walk ends.
  return Subsets;
}

bool TZestawSlownikow::IsLoaded() const {
  // LoadFiles sets Loaded and prepares the subsets under this same lock, so another thread that
  // sees true also finds that preparation finished.
  std::lock_guard guard(PrepareLock);
  return Loaded;
}

void TZestawSlownikow::PrepareSubset(TPodZestawSlownikow& subset) {
  std::lock_guard guard(PrepareLock);
  // Makes repeated calls harmless: with LoadCount at 2, a subset marked 1 is prepared again and
  // one marked 2 is left alone.
  if (!Loaded || subset.PreparedLoad == LoadCount) return;
  // A subset already prepared for this load lends the positions of its
  // proper names, which depend on nothing but the two installed lists.
  const TPodZestawSlownikow* prepared = nullptr;
  const auto subsets = SubsetSnapshot();
  for (const auto& other : subsets)
    if (other.get() != &subset && other->PreparedLoad == LoadCount) prepared = other.get();
  subset.PrepareAfterLoad(prepared);
  subset.PreparedLoad = LoadCount;
}

// The order differs from kSetLists, so an index into one must not be used for the other.
std::array<TSlownikHaslaLocal*, 16> TZestawSlownikow::Lists() {
  return {&MainList,   &ReferenceList,      &SecondMainList, &CollocationList1, &CollocationList2, &CategoryList1,
          &CategoryList2, &UserList,         &SentenceList,   &DoNotTranslateList, &NotesList,       &DataList1,
          &DataList2,  &ProperNameList,     &RussianDataList, &SwmList};
}

void TZestawSlownikow::LoadFiles(bool full, bool viewer, const std::string& registryKey,
                                 const std::string& userFolder, bool reload) {
  UserFolder = userFolder;
  // Read before the files, because ReloadUserFiles below takes the current user dictionary from
  // it.
  UserDictionaries.LoadFromRegistry(registryKey,
                                    DictionaryFileName(kKindUser, FirstLanguage, userFolder, false, SecondLanguage),
                                    false, "");
  for (const auto& spec : kSetLists) {
    if (spec.IsUserFile() || !spec.ReadBy(full, viewer)) continue;
    TSlownikHaslaLocal& list = this->*spec.List;
    if (spec.Cleared) list.Clear();
    // Lists marked Reload ask for a newer file only on a reload: MainList is loaded with false at
    // first and with true when reload is set. CollocationList1, marked Always, passes true in both
    // cases.
    const bool onlyIfNewer = spec.Newer == SetListNewer::Always || (spec.Newer == SetListNewer::Reload && reload);
    list.LoadFromFile(DictionaryFileName(list.Kind, list.Language, {}, list.External, list.SecondLanguage),
                      onlyIfNewer);
  }
  ReloadUserFiles(full, viewer, reload, userFolder, registryKey);
  std::lock_guard guard(PrepareLock);
  Loaded = true;
  // The new count makes the listed subsets out of date, and the loop prepares them one by one.
  // With three subsets the first rebuilds its proper name positions and the other two copy them. A
  // GetSubset waiting for PrepareLock sees the new count afterwards.
  ++LoadCount;
  for (const auto& subset : SubsetSnapshot()) PrepareSubset(*subset);
}

void TZestawSlownikow::ReloadUserFiles(bool full, bool viewer, bool /*reload*/, const std::string& userFolder,
                                       const std::string& /*registryKey*/) {
  UserFolder = userFolder;
  for (const auto& spec : kSetLists) {
    // The user dictionary is left out here because its path comes from UserDictionaries, not from
    // the naming rules; ReloadUserDictionary loads it at the end.
    if (!spec.IsUserFile() || spec.Kind == kKindUser) continue;
    // Full programs read the sentence memory and the do-not-translate list,
    // the viewer only its notes.
    if (full ? spec.Reader != SetListReader::Full : !(viewer && spec.Reader == SetListReader::Viewer)) continue;
    TSlownikHaslaLocal& list = this->*spec.List;
    LoadUserFile(list, DictionaryFileName(list.Kind, list.Language, userFolder, list.External, list.SecondLanguage));
  }
  ReloadUserDictionary();
}

void TZestawSlownikow::ReloadUserDictionary() {
  try {
    // With no current user dictionary the name is empty, which leaves UserList cleared and marks
    // no file as unreadable.
    const TSlownikUzytkownika* current = UserDictionaries.GetItem(UserDictionaries.Current);
    LoadUserFile(UserList, current ? current->Location : std::string());
  } catch (...) {
    // A user dictionary that cannot be read leaves the list empty.
  }
  std::lock_guard guard(PrepareLock);
  // Done after a failed load as well: the list was cleared, so the positions each subset worked
  // out from the old lines no longer fit.
  for (const auto& subset : SubsetSnapshot()) subset->RefreshUser();
}

void TZestawSlownikow::LoadUserFile(TSlownikHaslaLocal& list, const std::string& fileName) {
  list.Clear();
  // Each load judges the file afresh: a file that was repaired can be saved again, and the name is
  // not entered twice.
  std::erase(UnreadableFiles, fileName);
  // Taken before loading, to tell a missing file from one that exists but cannot be read; only the
  // second blocks later saving.
  const bool exists = FileExists(fileName);
  bool readable = list.LoadFromFile(fileName, false);
  // No dictionary line holds a NUL byte (a coded line holds no control
  // character at all): a file with one is damaged, for instance zero-filled
  // by a crash, and is treated as unreadable. Its lines before the first
  // damaged one stay readable; the file itself is never written back.
  if (readable) {
    std::string line;
    int damaged = -1;
    for (int i = 0; damaged < 0 && i < list.Count(); ++i) {
      list.GetStoredLine(i, line);
      if (std::memchr(line.data(), '\0', line.size()) != nullptr) damaged = i;
    }
    if (damaged >= 0) {
      readable = false;
      for (int i = list.Count() - 1; i >= damaged; --i) list.Delete(i);
    }
  }
  if (exists && !readable) UnreadableFiles.push_back(fileName);
}

bool TZestawSlownikow::IsUnreadableFile(const TSlownikHaslaLocal& list) const {
  // Names are compared as exact text, so another spelling of the same path is not recognised.
  return std::find(UnreadableFiles.begin(), UnreadableFiles.end(), list.FileName) != UnreadableFiles.end();
}

bool TZestawSlownikow::SaveUserFile(TSlownikHaslaLocal& list) {
  // A list never loaded has no file of its own; a file that could not be
  // read keeps whatever it holds.
  if (list.FileName.empty()) return true;
  // This test must come before the one for an empty list: a damaged file may have left no lines,
  // and its file would then be deleted below. False tells the caller that the list was not saved.
  if (IsUnreadableFile(list)) return false;
  // An unchanged list is not written back: another program may have saved
  // the file since, and writing would undo its changes.
  if (list.UnchangedSinceFile()) return true;
  // An emptied list removes its file instead of writing an empty one; a file already gone counts
  // as success.
  if (list.Count() == 0) return !FileExists(list.FileName) || list.DeleteFile(list.FileName);
  return list.SaveToFile(list.FileName, false);
}

bool TZestawSlownikow::SaveUserFiles(bool full, bool viewer) {
  const int kind = ProgramKind();
  // These two programs write nothing back and report success.
  if (kind == kProgramWebTranslator || kind == kProgramDocumentTranslator) return true;
  bool ok = UserDictionaries.SaveToRegistry({});
  // The save stands to the left of "&& ok", so it runs even when an earlier one failed, and one
  // failure does not keep the other files from being written.
  ok = SaveUserFile(UserList) && ok;
  if (full) {
    ok = SaveUserFile(SentenceList) && ok;
    ok = SaveUserFile(DoNotTranslateList) && ok;
  } else if (viewer) {
    ok = SaveUserFile(NotesList) && ok;
  }
  return ok;
}

// UserList is shared, so a change made through one subset's object can shift the lines under the
// cached index of every other; all are reset before the outside handler is told.
void TZestawSlownikow::UserDictionaryChanged() {
  for (const auto& subset : SubsetSnapshot())
    if (subset->User) subset->User->CachedEntryIndex = -1;
  if (OnUserDictionaryChanged) OnUserDictionaryChanged();
}

// --- Subsets ----------------------------------------------------------------------------

namespace {

constexpr std::array<char, 4> kMainDelimiters = {'#', ';', '\xD7', '$'};
constexpr std::array<char, 4> kNoDelimiters = {};

// The layout is dereferenced unchecked, so the kind must have one.
int CodecVariantOfFile(int kind) { return FileLayoutOfKind(kind)->CodecVariant; }

std::unique_ptr<TTransSlownikGlowny> MakeMainFormat(int kind, int first, int second, bool mainSets) {
  std::array<CharSet, 5> sets{};
  // Positions 3 and 4 here are sets 4 and 5 in the numbering of CharSetNo. Only objects made with
  // mainSets take '[' and '{' besides '(' in set 4 and have a non-empty set 5.
  sets[3] = mainSets ? CharSet{'(', '[', '{'} : CharSet{'('};
  if (mainSets) sets[4] = CharSet{'['};
  return std::make_unique<TTransSlownikGlowny>(kind, CodecVariantOfFile(kind), first, second, '_', kMainDelimiters,
                                               "", sets);
}

bool DisplayConverted(int language) { return EditionLanguageHasFeature(static_cast<std::uint8_t>(language), 2); }

}  // namespace

TPodZestawSlownikow::TPodZestawSlownikow(TZestawSlownikow& set, int firstLanguage, int secondLanguage, int key)
    : Set(&set),
      FirstLanguage(static_cast<std::uint8_t>(firstLanguage)),
      SecondLanguage(static_cast<std::uint8_t>(secondLanguage)),
      Key(key) {
  const int l1 = firstLanguage;
  const int l2 = secondLanguage;
  Main = MakeMainFormat(kKindMain, l1, l2, true);
  // A second object over the same main list as Main, with its own cached index, search results and
  // view.
  Main2 = MakeMainFormat(kKindMain, l1, l2, true);
  SecondMain = MakeMainFormat(kKindSecondMain, l1, l2, false);
  User = MakeMainFormat(kKindUser, l1, l2, false);
  ProperNames = MakeMainFormat(kKindProperNames, l1, l2, false);
  // References split their lines at a backslash, unlike the main-format objects, which use '_',
  // and they have no entry delimiters.
  References = std::make_unique<TTransSlownikOdwolan>(kKindReferences, CodecVariantOfFile(kKindReferences), l1, l2,
                                                      '\\', kNoDelimiters, "", std::array<CharSet, 5>{});
  Collocations1 = std::make_unique<TTransSlownikKolokacji>(CodecVariantOfFile(kKindCollocations1), l1, l2);
  Collocations2 = std::make_unique<TTransSlownikKolokacji>(CodecVariantOfFile(kKindCollocations2), l1, l2);
  Categories1 = std::make_unique<TTransSlownikKategorii>(CodecVariantOfFile(kKindCategories), l1, l1);
  Categories2 = std::make_unique<TTransSlownikKategorii>(CodecVariantOfFile(kKindCategories), l2, l2);
  Sentences = std::make_unique<TTransSlownikZdan>(CodecVariantOfFile(kKindSentences), l1, l2);
  DoNotTranslate = std::make_unique<TTransSlownikNieTlum>(CodecVariantOfFile(kKindDoNotTranslate), l1, l1);
  Notes = std::make_unique<TTransSlownikNotatek>(CodecVariantOfFile(kKindNotes), l1, l2);
  Data1 = std::make_unique<TTransSlownikDanych>(kKindData1, CodecVariantOfFile(kKindData1), l1, l1);
  Data2 = std::make_unique<TTransSlownikDanych>(kKindData2, CodecVariantOfFile(kKindData2), l2, l2);
  RussianData =
      std::make_unique<TTransSlownikDanych>(kKindRussianData, CodecVariantOfFile(kKindRussianData), kLangRussian,
                                            kLangRussian);
  // Swm is made with the kind of Data1 but the codec variant of its own file, so the Kind passed
  // here does not tell the two objects apart.
  Swm = std::make_unique<TTransSlownikDanych>(kKindData1, CodecVariantOfFile(kKindSwm), l1, l1);

  TZestawSlownikow* owner = Set;
  ProperNames->MainDictionary = Main.get();
  User->MainDictionary = Main.get();
  Shown.Clear();
  Shown.Add(Main.get());
  Shown.Add(User.get());
  // The handlers capture the set, which outlives its subsets because its destructor clears them
  // first. The set's own callback is looked up at each change, so it may be installed after the
  // subset was made.
  User->OnChange = [owner](int /*changeKind*/, int /*index*/) { owner->UserDictionaryChanged(); };
  Sentences->OnChange = [owner](TTransSlownikZdan& sender, int action, int index) {
    if (owner->OnSentenceMemoryChanged) owner->OnSentenceMemoryChanged(sender, action, index);
  };

  // The parameters come before the shared lists are attached, so that
  // attaching gives a list the final settings at once and a list that other
  // subsets read is never set to anything else, even for a moment.
  SetParameters();
  // Main and Main2 are attached to the same list, so their codec and cleaning settings must agree;
  // otherwise each attachment would overwrite what the other had set.
  const std::pair<TTransSlownik*, TSlownikHaslaLocal*> lists[] = {
      {Main.get(), &set.MainList},
      {Main2.get(), &set.MainList},
      {SecondMain.get(), &set.SecondMainList},
      {References.get(), &set.ReferenceList},
      {Categories1.get(), &set.CategoryList1},
      {Collocations1.get(), &set.CollocationList1},
      {Collocations2.get(), &set.CollocationList2},
      {Categories2.get(), &set.CategoryList2},
      {Sentences.get(), &set.SentenceList},
      {DoNotTranslate.get(), &set.DoNotTranslateList},
      {Notes.get(), &set.NotesList},
      {Data1.get(), &set.DataList1},
      {Data2.get(), &set.DataList2},
      {ProperNames.get(), &set.ProperNameList},
      {RussianData.get(), &set.RussianDataList},
      {Swm.get(), &set.SwmList},
      {User.get(), &set.UserList},
  };
  for (const auto& [object, list] : lists) object->SetHeadwordList(list);
}

TPodZestawSlownikow::~TPodZestawSlownikow() = default;

void TPodZestawSlownikow::SetParameters() {
  const int l1 = FirstLanguage;
  const int l2 = SecondLanguage;
  for (TTransSlownik* object : Objects()) object->LineCoded = AppConst().LineCoded;

  for (TTransSlownikGlowny* object : {Main.get(), ProperNames.get()}) {
    object->SetLanguage(l1);
    object->SetSecondLanguage(l2);
    ApplyEntrySyntax(*object, object->Kind, l1, l2);
    object->DisplayConvert = DisplayConverted(l1);
    object->SecondDisplayConvert = DisplayConverted(l2);
    object->HasPhrases = true;
  }
  // These two copy the display flags from Main, so the loop above, which sets them, has to run
  // first.
  for (TTransSlownikGlowny* object : {Main2.get(), SecondMain.get()}) {
    object->SetLanguage(l1);
    object->SetSecondLanguage(l2);
    ApplyEntrySyntax(*object, object->Kind, l1, l2);
    object->DisplayConvert = Main->DisplayConvert;
    object->SecondDisplayConvert = Main->SecondDisplayConvert;
  }
  References->OldReferenceCodes = AppConst().OldReferenceCodes;
  References->SetLanguage(l1);
  References->SetSecondLanguage(l2);
  const std::array<TTransSlownik*, 5> bilingual = {Collocations1.get(), Collocations2.get(), Sentences.get(),
                                                   Notes.get(), User.get()};
  for (TTransSlownik* object : bilingual) {
    object->SetLanguage(l1);
    object->SetSecondLanguage(l2);
  }
  ApplyEntrySyntax(*User, kKindUser, l1, l2);
  Categories1->SetLanguage(l1);
  Categories1->SetSecondLanguage(l1);
  Categories2->SetLanguage(l2);
  Categories2->SetSecondLanguage(l2);
  DoNotTranslate->SetLanguage(l1);
  Data1->SetLanguage(l1);
  Data1->DisplayConvert = DisplayConverted(l1);
  Data1->SecondDisplayConvert = Data1->DisplayConvert;
  Swm->SetLanguage(l1);
  Swm->DisplayConvert = DisplayConverted(l1);
  Swm->SecondDisplayConvert = false;
  Data2->SetLanguage(l2);
  Data2->DisplayConvert = DisplayConverted(l2);
  Data2->SecondDisplayConvert = Data2->DisplayConvert;
  RussianData->SetLanguage(kLangRussian);
  // Must follow SetLanguage, which sets the comparison alphabet from the language.
  RussianData->CompareAlphabet = 0;
  RussianData->DisplayConvert = DisplayConverted(kLangRussian);
  // When called from the constructor no shared list is attached yet, so this reaches only the
  // search results; a later call also writes changed settings to the shared lists.
  for (TTransSlownik* object : Objects()) object->ApplyListSettings();
}

// Seventeen objects over sixteen lists, since Main and Main2 read the same one.
std::array<TTransSlownik*, 17> TPodZestawSlownikow::Objects() const {
  return {Main.get(),        Main2.get(),         SecondMain.get(),     User.get(),    ProperNames.get(),
          References.get(),  Collocations1.get(), Collocations2.get(),  Categories1.get(), Categories2.get(),
          Sentences.get(),   DoNotTranslate.get(), Notes.get(),         Data1.get(),   Data2.get(),
          RussianData.get(), Swm.get()};
}

// Where two objects serve one kind, the first is returned: Main rather than Main2, Categories1
// rather than Categories2. An unknown kind gives null.
TTransSlownik* TPodZestawSlownikow::ObjectOfKind(int kind) const {
  switch (kind) {
    case kKindMain: return Main.get();
    case kKindReferences: return References.get();
    case kKindUser: return User.get();
    case kKindSecondMain: return SecondMain.get();
    case kKindCategories: return Categories1.get();
    case kKindCollocations1: return Collocations1.get();
    case kKindCollocations2: return Collocations2.get();
    case kKindSentences: return Sentences.get();
    case kKindProperNames: return ProperNames.get();
    case kKindDoNotTranslate: return DoNotTranslate.get();
    case kKindData1: return Data1.get();
    case kKindData2: return Data2.get();
    case kKindRussianData: return RussianData.get();
    case kKindNotes: return Notes.get();
    case kKindSwm: return Swm.get();
    default: return nullptr;
  }
}

// This may destroy the object it is called on, so the caller must not touch the subset afterwards.
void TPodZestawSlownikow::Release() { Set->ReleaseSubset(Key); }

void TPodZestawSlownikow::PrepareAfterLoad(const TPodZestawSlownikow* prepared) {
  // The order matters: both collocation objects are resolved against Categories1, so the
  // categories are expanded and the collocation lines split before that. The External flag of the
  // first category list decides for all four objects.
  if (!Categories1->HeadwordList->External) {
    Categories1->ExpandCategories();
    Categories2->ExpandCategories();
    Collocations1->SplitCollocationLines();
    Collocations2->SplitCollocationLines();
    Collocations1->ResolveCategories(*Categories1);
    Collocations2->ResolveCategories(*Categories1);
  }
  for (TTransSlownik* object : Objects())
    if (object != SecondMain.get()) object->CachedEntryIndex = -1;
  if (prepared != nullptr) {
    // Copied from a subset already prepared for the same load, which saves a second walk over the
    // same proper name and main lists.
    ProperNames->MergePositions = prepared->ProperNames->MergePositions;
  } else {
    ProperNames->RebuildMergePositions();
  }
  RefreshUser();
}

void TPodZestawSlownikow::RefreshUser() {
  if (User->HeadwordList == nullptr) return;
  // User positions are worked out anew for each subset and not lent, as the user list can be
  // reloaded without a new LoadCount.
  User->RebuildMergePositions();
  User->CachedEntryIndex = -1;
}

// --- The collection ----------------------------------------------------------------------

TZestawySlownikowItem* TZestawySlownikow::GetItem(int index) const {
  std::lock_guard guard(Lock);
  if (!InRange(index, 0, static_cast<std::int64_t>(Items.size()) - 1)) return nullptr;
  // The item stays owned by the collection, and the pointer ends with Clear.
  return Items[static_cast<std::size_t>(index)].get();
}

int TZestawySlownikow::Count() const {
  std::lock_guard guard(Lock);
  return static_cast<int>(Items.size());
}

// Makes the set on first request, so even a question such as IsSetLoaded leaves an empty set
// behind. The order of the languages counts: (1, 2) and (2, 1) are two sets. Lock is held while a
// set is made, so two callers cannot make the same one twice.
TZestawSlownikow& TZestawySlownikow::GetSet(int firstLanguage, int secondLanguage) {
  std::lock_guard guard(Lock);
  for (const auto& item : Items)
    if (item->FirstLanguage == firstLanguage && item->SecondLanguage == secondLanguage) return *item->Set;
  auto item = std::make_unique<TZestawySlownikowItem>();
  item->FirstLanguage = static_cast<std::uint8_t>(firstLanguage);
  item->SecondLanguage = static_cast<std::uint8_t>(secondLanguage);
  item->Set = std::make_unique<TZestawSlownikow>(firstLanguage, secondLanguage);
  Items.push_back(std::move(item));
  // Items holds pointers, so the reference stays good when the vector grows; Clear ends it.
  return *Items.back()->Set;
}

TZestawSlownikow& TZestawySlownikow::GetSetForPair(int pair) {
  int source = 0;
  int target = 0;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  return GetSet(source, target);
}

TPodZestawSlownikow* TZestawySlownikow::GetSubset(int firstLanguage, int secondLanguage, int key) {
  return GetSet(firstLanguage, secondLanguage).GetSubset(key);
}

TPodZestawSlownikow* TZestawySlownikow::GetSubsetForPair(int pair, int key) { return GetSetForPair(pair).GetSubset(key); }

int TZestawySlownikow::NewSubsetKey(int firstLanguage, int secondLanguage) {
  return GetSet(firstLanguage, secondLanguage).NewSubsetKey();
}

bool TZestawySlownikow::SaveUserFiles(bool full, bool viewer) {
  bool ok = true;
  // Count and GetItem each lock for themselves, so the collection is not locked while files are
  // written. A failed set does not stop the saving of the next ones.
  for (int i = 0; i < Count(); ++i) ok = GetItem(i)->Set->SaveUserFiles(full, viewer) && ok;
  return ok;
}

std::vector<std::pair<int, int>> TZestawySlownikow::SetLanguages() const {
  std::lock_guard guard(Lock);
  std::vector<std::pair<int, int>> pairs;
  for (const auto& item : Items) pairs.emplace_back(item->FirstLanguage, item->SecondLanguage);
  return pairs;
}

void TZestawySlownikow::Clear() {
  std::vector<std::unique_ptr<TZestawySlownikowItem>> items;
  {
    // The sets are destroyed when the local vector goes out of scope, after Lock is released.
    // References and pointers handed out earlier are invalid from then on.
    std::lock_guard guard(Lock);
    items.swap(Items);
  }
}

TZestawySlownikow& DictionarySets() {
  // Made at the first call, and the language guarantees that this happens once even with several
  // threads.
  static TZestawySlownikow sets;
  return sets;
}

// --- The settings' dictionary loader -----------------------------------------------------

namespace {

// Adapts the settings' interface to the collection. It keeps no state of its own: each call looks
// up the set for its languages or pair, which makes the set if it is new.
class SettingsDictionarySets final : public SettingsDictionaries {
 public:
  bool IsSetLoaded(int source, int target) override { return DictionarySets().GetSet(source, target).IsLoaded(); }
  void SetUserDictionaryChanged(int source, int target, std::function<void()> handler) override {
    DictionarySets().GetSet(source, target).OnUserDictionaryChanged = std::move(handler);
  }
  void LoadFiles(int source, int target, bool full, bool viewer, bool reload, const std::string& userFolder,
                 const std::string& languagesKey) override {
    // The set takes the registry key before the user folder and reload last, unlike this
    // interface. Both are strings, so a swap would compile unnoticed.
    DictionarySets().GetSet(source, target).LoadFiles(full, viewer, languagesKey, userFolder, reload);
  }
  void ReloadUserFiles(int source, int target, bool full, bool viewer, bool reload, const std::string& userFolder,
                       const std::string& languagesKey) override {
    // Here the set takes the folder before the key, the reverse of its LoadFiles.
    DictionarySets().GetSet(source, target).ReloadUserFiles(full, viewer, reload, userFolder, languagesKey);
  }
  bool SaveUserFiles(bool full, bool viewer) override { return DictionarySets().SaveUserFiles(full, viewer); }
  std::vector<std::pair<int, int>> SetLanguages() override { return DictionarySets().SetLanguages(); }
  int CurrentUserDictionary(int pair) override { return DictionarySets().GetSetForPair(pair).UserDictionaries.Current; }
  void SetCurrentUserDictionary(int pair, int index) override {
    DictionarySets().GetSetForPair(pair).UserDictionaries.SetCurrent(index);
  }
  bool SaveSetUserFiles(int pair, bool full, bool viewer) override {
    return DictionarySets().GetSetForPair(pair).SaveUserFiles(full, viewer);
  }
};

}  // namespace

void InstallDictionarySetsForSettings() { InstallSettingsDictionaries(std::make_shared<SettingsDictionarySets>()); }

}  // namespace vrk
