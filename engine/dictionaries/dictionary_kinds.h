// The twenty dictionary kinds: file extension, naming and folder of each kind,
// and the mapping of the user-folder file types to kinds.
#pragma once

#include <array>
#include <string_view>

namespace vrk {

// What the system knows about one dictionary kind.
struct TRodzajSlownikaInfo {
  std::string_view Extension;  // file extension without the dot
  bool BothLanguages;          // the file name carries both language codes
  bool UserFolder;             // the file lies in the folder the user chose
};

inline constexpr int kDictionaryKindCount = 20;

// Kind numbers with a role of their own (the others are opened by no set).
inline constexpr int kKindMain = 0;             // main dictionary of a pair (sg)
inline constexpr int kKindReferences = 1;       // word forms to headwords (so)
inline constexpr int kKindUser = 2;             // user dictionary (su)
inline constexpr int kKindSecondUser = 3;       // second user-file type (suz)
inline constexpr int kKindSecondMain = 4;       // second main-format dictionary (sp)
inline constexpr int kKindCategories = 6;       // category dictionary (skt)
inline constexpr int kKindCollocations1 = 7;    // first collocation dictionary (skl)
inline constexpr int kKindCollocations2 = 8;    // second collocation dictionary (skp)
inline constexpr int kKindSentences = 9;        // sentence memory (szd)
inline constexpr int kKindProperNames = 10;     // proper names (snw)
inline constexpr int kKindDoNotTranslate = 11;  // do-not-translate list (snt)
inline constexpr int kKindData1 = 12;           // data list of the first language (sdt)
inline constexpr int kKindData2 = 13;           // data list of the second language (sdt)
inline constexpr int kKindRussianData = 14;     // Russian data list (str)
inline constexpr int kKindSearchResults = 16;   // a dictionary object's search results
inline constexpr int kKindNotes = 17;           // user notes (not)
inline constexpr int kKindSwm = 18;             // further data list of the first language (swm)

// The kinds table, indexed by kind number 0..19.
extern const std::array<TRodzajSlownikaInfo, kDictionaryKindCount> DictionaryKinds;

// The dictionary kind of a user-folder file type 0..4 (user dictionary,
// second user type, notes, sentence memory, do-not-translate list); throws
// DictionaryError("Nieznany rodzaj słownika") for any other type.
int UserFileKindToDictionaryKind(int userFileKind);

}  // namespace vrk
