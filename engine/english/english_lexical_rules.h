// What the early lexical passes, the modal-homograph pass and the
// preposition and determiner code passes share: their code sets and the
// word lists they read (those of english_pass_lists.h), each list reached
// through one accessor.
#pragma once

#include <string_view>

#include "engine/english/english_pass_lists.h"
#include "engine/foundations/char_set.h"

namespace vrk::lexical {

// The forms that may follow a modal (C-VERB).
inline constexpr CharSet kVerbAfterModalCodes{4, 5, 6, 9, 13, 14, 23, 24, 26, 31, 35, 56, 57};
// The past and participle forms (C-PART).
inline constexpr CharSet kParticipleCodes{11, 12, 13, 14, 51, 53, 56, 57};
// The nouns, plural nouns and possessives a modifier stands before.
inline constexpr CharSet kNounCodes{1, 15, 60, 61, 62, 65, 66};
// The ambiguous codes that have a noun reading.
inline constexpr CharSet kNounReadingCodes{4, 5, 6, 9, 23, 24, 26};

// The noun reading of an ambiguous code (4 gives 1, 5 gives 2, 6 gives 3, 9
// gives 8, 23 gives 21, 24 gives 22, 26 gives 25); other codes unchanged.
constexpr int NounReadingOf(int code) {
  switch (code) {
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 9: return 8;
    case 23: return 21;
    case 24: return 22;
    case 26: return 25;
    default: return code;
  }
}

// The passes read the lists through these accessors only.
inline std::string_view UnitWords() { return english_lists::kUnitNouns; }
inline std::string_view CapitalisedCommonWords() { return english_lists::kCapitalisedCommonWords; }
inline std::string_view NeverSplitPhrases() { return english_lists::kNeverSplitPhrases; }
inline std::string_view SplitAtOncePhrases() { return english_lists::kSplitAtOncePhrases; }
inline std::string_view CompassOfPhrases() { return english_lists::kCompassOfWords; }
inline std::string_view NonPossessiveWords() { return english_lists::kNonPossessiveWords; }
inline std::string_view SubjectPronouns() { return english_lists::kSubjectPronouns; }
inline std::string_view ModalWords() { return english_lists::kModalAndFutureWords; }
inline std::string_view PossessiveDeterminers() { return english_lists::kDeterminersWithNo; }
inline std::string_view PersonBaseForms() { return english_lists::kPersonWords; }
inline std::string_view PronounsBeforeAll() { return english_lists::kSubjectPronounsAndYou; }
inline std::string_view ModalsBeforeAll() { return english_lists::kModalsAndWillForms; }
inline std::string_view ModalsBeforeLast() { return english_lists::kModalsBeforeLast; }
inline std::string_view DeterminersBeforePast() { return english_lists::kDeterminersBeforePast; }
inline std::string_view TimePhrases() { return english_lists::kTimePhrases; }
inline std::string_view TimePhraseDeterminers() { return english_lists::kArticlesAndPossessives; }
inline std::string_view PluralDeterminerWords() { return english_lists::kPluralDeterminers; }
inline std::string_view ToWords() { return english_lists::kToWords; }
inline std::string_view DoForms() { return english_lists::kDoForms; }

}  // namespace vrk::lexical
