// What the early lexical passes, the modal-homograph pass and the
// preposition and determiner code passes share: their code sets and the
// word lists they read, each list reached through one accessor.
//
// The lists are angle lists ("<is><was>") in engine text, one item a line in
// their fixed order, duplicates kept; the tests count them.
#pragma once

#include <string_view>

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

namespace lists {

// The units a number joins into a compound ("5-year", "ten dollar"); "mile" stands twice.
inline constexpr std::string_view kUnitWords =
    "<year>"
    "<month>"
    "<week>"
    "<day>"
    "<hour>"
    "<minute>"
    "<second>"
    "<dollar>"
    "<penny>"
    "<cent>"
    "<colour>"
    "<color>"
    "<mile>"
    "<foot>"
    "<acre>"
    "<yard>"
    "<inch>"
    "<centimeter>"
    "<centimetre>"
    "<meter>"
    "<metre>"
    "<kilometer>"
    "<kilometre>"
    "<kilogram>"
    "<kilogramme>"
    "<gram>"
    "<gramme>"
    "<tonne>"
    "<bit>"
    "<kilobyte>"
    "<byte>"
    "<megabyte>"
    "<gigabyte>"
    "<terabyte>"
    "<point>"
    "<track>"
    "<storey>"
    "<story>"
    "<degree>"
    "<page>"
    "<mile>"
    "<tuple>"
    "<liter>"
    "<litre>"
    "<speed>";

// Capitalised base forms that are common words at the start of a sentence.
inline constexpr std::string_view kCapitalisedCommonWords =
    "<Aides>"
    "<Job>"
    "<Main>"
    "<Even>"
    "<Major>"
    "<Assumption>"
    "<First>"
    "<Brown>"
    "<Labour>"
    "<Diet>"
    "<Black>";

// Multiword tokens that always stay one word.
inline constexpr std::string_view kNeverSplitPhrases =
    "<in order to>"
    "<in order not to>"
    "<for a long time>"
    "<in no way>";

// Multiword tokens that fall apart before a noun (or a capitalised adjective).
inline constexpr std::string_view kSplitAtOncePhrases =
    "<in short>"
    "<in full>"
    "<of old>"
    "<on the whole>"
    "<for good>";

// Compass points with "of" that fall apart after an article or a determiner.
inline constexpr std::string_view kCompassOfPhrases =
    "<north of>"
    "<east of>"
    "<west of>"
    "<south of>"
    "<north-east of>"
    "<south-east of>"
    "<north-west of>"
    "<south-west of>"
    "<northeast of>"
    "<southeast of>"
    "<northwest of>"
    "<southwest of>";

// Words before "'s" that never take it as a possessive ending of their own.
inline constexpr std::string_view kNonPossessiveWords =
    "<other>"
    "<any other>"
    "<no other>"
    "<one another>"
    "<another>"
    "<each other>"
    "<next>"
    "<today>";

// The subject pronouns (L-SUBJ).
inline constexpr std::string_view kSubjectPronouns =
    "<I>"
    "<we>"
    "<he>"
    "<she>"
    "<they>"
    "<you1>"
    "<thou>"
    "<it1>";

// The modals (L-MODAL); "darest" stands twice.
inline constexpr std::string_view kModalWords =
    "<will>"
    "<willt>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<shall>"
    "<shalt>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<must>"
    "<need>"
    "<must2>"
    "<ought>"
    "<oughtest>"
    "<oughtst>";

// Articles and possessives before a noun homograph of a modal (L-POSS).
inline constexpr std::string_view kPossessiveDeterminers =
    "<a>"
    "<the>"
    "<no>"
    "<my>"
    "<your>"
    "<thy>"
    "<his>"
    "<her>"
    "<its>"
    "<our>"
    "<their>";

// Base forms of pronouns and nouns that name persons (L-PERSON).
inline constexpr std::string_view kPersonBaseForms =
    "<I>"
    "<you>"
    "<you1>"
    "<you2>"
    "<thou>"
    "<thee>"
    "<he>"
    "<she>"
    "<we>"
    "<me>"
    "<him>"
    "<her2>"
    "<us>"
    "<them>"
    "<who>"
    "<whom>"
    "<man>"
    "<woman>"
    "<boy>"
    "<girl>"
    "<parent>"
    "<father>"
    "<mother>"
    "<grandparent>"
    "<grandfather>"
    "<grandmother>"
    "<child>"
    "<grandchild>"
    "<son>"
    "<daughter>"
    "<sister>"
    "<brother>"
    "<aunt>"
    "<uncle>"
    "<cousin>"
    "<nephew>"
    "<nobody>"
    "<anybody>"
    "<somebody>"
    "<everybody>"
    "<no one>"
    "<noone>"
    "<anyone>"
    "<any one>"
    "<someone>"
    "<some one>"
    "<everyone>";

// The subject pronouns before "all" or "both"; "thou" stands twice.
inline constexpr std::string_view kPronounsBeforeAll =
    "<I>"
    "<we>"
    "<he>"
    "<she>"
    "<they>"
    "<you1>"
    "<thou>"
    "<it1>"
    "<you>"
    "<thou>";

// The modals and "used" between a subject pronoun and "all"/"both"; "darest" stands twice.
inline constexpr std::string_view kModalsBeforeAll =
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<might>"
    "<mightest>"
    "<mightst>"
    "<must>"
    "<must2>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<ought>"
    "<oughtest>"
    "<oughtst>"
    "<dare>"
    "<darest>"
    "<darest>"
    "<used>"
    "<need>"
    "<will>"
    "<willt>"
    "<shall>"
    "<shalt>"
    "<would>"
    "<wouldest>"
    "<wouldst>";

// The modals before the verb "last".
inline constexpr std::string_view kModalsBeforeLast =
    "<can>"
    "<canst>"
    "<cannot>"
    "<could>"
    "<couldest>"
    "<couldst>"
    "<may>"
    "<mayest>"
    "<mayst>"
    "<would>"
    "<wouldest>"
    "<wouldst>"
    "<should>"
    "<shouldest>"
    "<shouldst>"
    "<will>"
    "<willt>"
    "<shall>"
    "<shalt>"
    "<must>"
    "<ought to>"
    "<oughtest>"
    "<oughtst>";

// Articles, possessives and "this" before "past" or "round" as nouns.
inline constexpr std::string_view kDeterminersBeforePast =
    "<the>"
    "<a>"
    "<my>"
    "<your>"
    "<thy>"
    "<his>"
    "<her>"
    "<its>"
    "<our>"
    "<their>"
    "<this>";

// Time phrases that read as nouns after a preposition or before a verb; "each day", "last year" and "every year" stand twice.
inline constexpr std::string_view kTimePhrases =
    "<each day>"
    "<last year>"
    "<every year>"
    "<each night>"
    "<each day>"
    "<each month>"
    "<each week>"
    "<each year>"
    "<every moment>"
    "<every month>"
    "<every morning>"
    "<every night>"
    "<every week>"
    "<every year>"
    "<following day>"
    "<last evening>"
    "<last year>"
    "<last month>"
    "<last week>"
    "<last spring>"
    "<last summer>"
    "<last autumn>"
    "<last winter>"
    "<next spring>"
    "<next summer>"
    "<next autumn>"
    "<next winter>"
    "<next Tuesday>"
    "<next week>"
    "<next year>"
    "<following year>"
    "<this time>"
    "<both ways>"
    "<this moment>"
    "<this week>"
    "<this year>"
    "<this afternoon>"
    "<this evening>"
    "<this morning>"
    "<this month>"
    "<this night>"
    "<that year>"
    "<this spring>"
    "<this summer>"
    "<this autumn>"
    "<this fall>"
    "<this winter>"
    "<Friday afternoon>"
    "<Friday evening>"
    "<Friday morning>"
    "<Friday night>"
    "<Monday afternoon>"
    "<Monday evening>"
    "<Monday morning>"
    "<Monday night>"
    "<Saturday afternoon>"
    "<Saturday evening>"
    "<Saturday morning>"
    "<Saturday night>"
    "<Sunday afternoon>"
    "<Sunday evening>"
    "<Sunday morning>"
    "<Sunday night>"
    "<Thursday afternoon>"
    "<Thursday evening>"
    "<Thursday morning>"
    "<Thursday night>"
    "<Tuesday afternoon>"
    "<Tuesday evening>"
    "<Tuesday morning>"
    "<Tuesday night>"
    "<Wednesday afternoon>"
    "<Wednesday evening>"
    "<Wednesday morning>"
    "<Wednesday night>"
    "<one day>"
    "<the same day>";

// Articles and possessives before a time phrase.
inline constexpr std::string_view kTimePhraseDeterminers =
    "<a>"
    "<an>"
    "<the>"
    "<my>"
    "<your>"
    "<thy>"
    "<his>"
    "<her>"
    "<her1>"
    "<its>"
    "<our>"
    "<their>";

// The plural determiners by text.
inline constexpr std::string_view kPluralDeterminerWords =
    "<these>"
    "<those>"
    "<a number of>"
    "<two>"
    "<three>"
    "<four>"
    "<five>"
    "<six>"
    "<seven>"
    "<eight>"
    "<nine>"
    "<ten>";

}  // namespace lists


// The passes read the lists through these accessors only.
inline std::string_view UnitWords() { return lists::kUnitWords; }
inline std::string_view CapitalisedCommonWords() { return lists::kCapitalisedCommonWords; }
inline std::string_view NeverSplitPhrases() { return lists::kNeverSplitPhrases; }
inline std::string_view SplitAtOncePhrases() { return lists::kSplitAtOncePhrases; }
inline std::string_view CompassOfPhrases() { return lists::kCompassOfPhrases; }
inline std::string_view NonPossessiveWords() { return lists::kNonPossessiveWords; }
inline std::string_view SubjectPronouns() { return lists::kSubjectPronouns; }
inline std::string_view ModalWords() { return lists::kModalWords; }
inline std::string_view PossessiveDeterminers() { return lists::kPossessiveDeterminers; }
inline std::string_view PersonBaseForms() { return lists::kPersonBaseForms; }
inline std::string_view PronounsBeforeAll() { return lists::kPronounsBeforeAll; }
inline std::string_view ModalsBeforeAll() { return lists::kModalsBeforeAll; }
inline std::string_view ModalsBeforeLast() { return lists::kModalsBeforeLast; }
inline std::string_view DeterminersBeforePast() { return lists::kDeterminersBeforePast; }
inline std::string_view TimePhrases() { return lists::kTimePhrases; }
inline std::string_view TimePhraseDeterminers() { return lists::kTimePhraseDeterminers; }
inline std::string_view PluralDeterminerWords() { return lists::kPluralDeterminerWords; }

}  // namespace vrk::lexical
