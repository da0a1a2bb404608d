#include "dictionary_kinds.h"

#include "dictionary_error.h"

namespace vrk {

const std::array<TRodzajSlownikaInfo, kDictionaryKindCount> DictionaryKinds = {{
    {"sg", true, false},    //  0 main dictionary
    {"so", false, false},   //  1 cross-references
    {"su", true, true},     //  2 user dictionary
    {"suz", true, true},    //  3 second user-file type
    {"sp", true, false},    //  4 second main-format dictionary
    {"spl", false, false},  //  5
    {"skt", false, false},  //  6 categories
    {"skl", true, false},   //  7 first collocations
    {"skp", true, false},   //  8 second collocations
    {"szd", true, true},    //  9 sentence memory
    {"snw", true, false},   // 10 proper names
    {"snt", true, true},    // 11 do-not-translate list
    {"sdt", false, false},  // 12 data list, first language
    {"sdt", false, false},  // 13 data list, second language
    {"str", false, false},  // 14 Russian data list
    {"xxx", true, false},   // 15
    {"sg", true, false},    // 16 search results of a dictionary object
    {"not", true, true},    // 17 user notes
    {"swm", false, false},  // 18 further data list
    {"sk", false, false},   // 19
}};

int UserFileKindToDictionaryKind(int userFileKind) {
  switch (userFileKind) {
    case 0: return kKindUser;
    case 1: return kKindSecondUser;
    case 2: return kKindNotes;
    case 3: return kKindSentences;
    case 4: return kKindDoNotTranslate;
    default: throw DictionaryError("Nieznany rodzaj słownika");
  }
}

}  // namespace vrk
