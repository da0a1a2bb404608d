// The sentence model: the utterance, its words and groups, their candidate
// meanings and alternative translations, and the generation of the target
// text. The analysis engines derive their word, group and list classes from
// the base classes here. A word is classified and looked up in the pair's
// dictionaries when the word list adds it; the engine's analysis narrows its
// meanings and codes; generation renders the chosen translation.
//
// This header is the one table of the small codes that words, meanings and
// groups carry between analysis and generation: the feature bits (the
// 232-bit FeatureSet of the foundations), the option bits (the 40-bit
// OptionSet of the look-up record), the 48-bit group flags, the class masks
// and code sets, priority marks, dictionary kinds of meanings, group classes
// and kinds, and the working-mode sets. Every set operation ignores members
// outside the set's range, and a test of such a member is false.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammatical_categories.h"

namespace vrk {

// Feature bits the sentence model sets or reads (the trace keywords are in
// grammatical_categories.h; the engines name their own marks).
namespace feature {
inline constexpr int EngineMark9 = 9;              // read by the target rendering
inline constexpr int ImperfectiveWanted = 21;
inline constexpr int Number = LICZ;                // 22: a number token
inline constexpr int OrdinalNumber = 23;
inline constexpr int NumberWithDot = 24;           // written with a final "."
inline constexpr int DigitsOnly = 25;
inline constexpr int NumberWithHyphen = 26;        // hyphenated, ending in "-"
inline constexpr int MoneyAmount = 27;
inline constexpr int NumberWithUnit = 28;          // "km", "m", "kg", "g"
inline constexpr int Percentage = 29;
inline constexpr int Date = DATA;                  // 30: a date or a year 1800-2050
inline constexpr int ClockTime = 31;
inline constexpr int WeekdayName = 32;
inline constexpr int MonthName = 33;
inline constexpr int Year = 34;
inline constexpr int ClauseStart = 49;
inline constexpr int ReflexiveUse = 68;
inline constexpr int MarkedSenseWanted = 69;       // prefer the senses marked "*C" or "*T"
inline constexpr int TextSet = 82;                 // set by SetText; survives it
inline constexpr int KeptVerbatim = 83;
inline constexpr int NotTranslated = 84;
inline constexpr int SingularWanted = 85;
inline constexpr int SubjectMark1 = 100;
inline constexpr int SubjectMark2 = 101;
inline constexpr int NumberToken = 122;            // a year, money amount, date or clock time
inline constexpr int LiteralHyphen = 134;
inline constexpr int GermanLinkingS = 141;         // "s-" split off and re-attached
inline constexpr int SplitPart = 144;
inline constexpr int FirstSplitPart = 145;
inline constexpr int LastSplitPart = 146;
inline constexpr int BothSexes = 153;
inline constexpr int Person = PersonalName;        // 155
inline constexpr int Thing = 156;
inline constexpr int TimeNoun = 161;
inline constexpr int AnimalNoun = 163;
inline constexpr int InitialAfterName = 177;
inline constexpr int Initial = 178;
inline constexpr int GroupHead = 183;
inline constexpr int GroupMark = 184;
inline constexpr int EquivalentsForced = 185;
inline constexpr int CommaBefore = 182;             // a comma is written before the word
inline constexpr int NationalityAdverb = 187;
inline constexpr int OrdinalWanted = 202;
inline constexpr int CollectiveWanted = 203;
inline constexpr int NumeralLike = 204;
inline constexpr int NoNumeralAgreement = 205;
inline constexpr int FinalReduction = 208;
inline constexpr int DropByt = 213;
inline constexpr int BytToEst = 214;
inline constexpr int KeptMark = 216;               // survives SetText
inline constexpr int VerbatimToken = 217;          // the word list adds the token verbatim
inline constexpr int UserProfile131 = 219;
}  // namespace feature

// Option bits of words and of the look-up record.
namespace option {
inline constexpr int MayBeVerb = 1;
inline constexpr int MayBeAdjective = 2;
inline constexpr int MayBeNoun = 3;
inline constexpr int MayBeNumeral = 4;
inline constexpr int AnyClass = 5;
inline constexpr int Reflexive = 32;  // the equivalents get "się"
}  // namespace option

namespace word_class {
inline constexpr std::uint8_t Any = 14;  // in a class mask: every class
}  // namespace word_class

// Every feature of `bits` is in `set`.
bool HasAllFeatures(const FeatureSet& set, const FeatureSet& bits);
// Some feature of `bits` is in `set`.
bool HasAnyFeature(const FeatureSet& set, const FeatureSet& bits);
// Removes the features of `bits` from `set`.
void ExcludeFeatures(FeatureSet& set, const FeatureSet& bits);

// The 48-bit flag set of a word group (bits 0..47 in 6 bytes).
class GroupFlagSet {
 public:
  static constexpr int kBits = 48;

  constexpr GroupFlagSet() = default;
  constexpr bool Has(int bit) const { return InRange(bit, 0, kBits - 1) && ((bits_ >> bit) & 1U) != 0; }
  constexpr GroupFlagSet& Include(int bit) {
    if (InRange(bit, 0, kBits - 1)) bits_ |= std::uint64_t{1} << bit;
    return *this;
  }
  constexpr GroupFlagSet& Exclude(int bit) {
    if (InRange(bit, 0, kBits - 1)) bits_ &= ~(std::uint64_t{1} << bit);
    return *this;
  }
  constexpr GroupFlagSet& Include(const GroupFlagSet& o) {
    bits_ |= o.bits_;
    return *this;
  }
  constexpr GroupFlagSet& Exclude(const GroupFlagSet& o) {
    bits_ &= ~o.bits_;
    return *this;
  }
  constexpr bool HasAny(const GroupFlagSet& o) const { return (bits_ & o.bits_) != 0; }
  constexpr void Clear() { bits_ = 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool operator==(const GroupFlagSet&) const = default;

 private:
  std::uint64_t bits_ = 0;
};

// Class masks (bit c for word class c; a class above 31 is never a member).
constexpr WordClassSet ClassBit(int wordClass) {
  return InRange(wordClass, 0, 31) ? WordClassSet{1} << wordClass : WordClassSet{0};
}
constexpr bool ClassMaskHas(WordClassSet mask, int wordClass) { return (mask & ClassBit(wordClass)) != 0; }

// Code sets of grammar codes 0..255 (a CharSet); other numbers are never
// members and are ignored.
constexpr bool HasCode(const CharSet& codes, int code) {
  return InRange(code, 0, 255) && codes.Contains(static_cast<unsigned char>(code));
}
constexpr void IncludeCode(CharSet& codes, int code) {
  if (InRange(code, 0, 255)) codes.Add(static_cast<unsigned char>(code));
}
constexpr void ExcludeCode(CharSet& codes, int code) {
  if (InRange(code, 0, 255)) codes.Remove(static_cast<unsigned char>(code));
}

// Priority marks of candidate meanings: a character compared by its code.
inline constexpr int kNormalPriority = '2';
inline constexpr int kUserPriority = 'd';  // meanings found in the user dictionary
constexpr bool IsRaisedPriority(int mark) { return mark > kNormalPriority; }
constexpr bool IsLoweredPriority(int mark) { return mark > 0 && mark < kNormalPriority; }
constexpr bool HasNoPriority(int mark) { return mark <= 0; }

// The dictionary kind of a meaning that came from no dictionary (the kinds
// of meanings are kKindMain, kKindUser, kKindSecondMain and kKindProperNames).
inline constexpr int kKindNone = 15;

// Group classes.
namespace group_class {
inline constexpr std::uint8_t Noun = 0;
inline constexpr std::uint8_t Verb = 1;
inline constexpr std::uint8_t None = 2;
}  // namespace group_class

// Group kinds are bytes 0..63 named by GroupCodeName (grammatical_categories.h).
inline constexpr int kGroupKindCount = 64;

// "No gender" of the sentence model: the foundations' kNoGender (255) becomes
// -1 here; every gender read from a code text passes through this once.
constexpr int SentenceGender(std::uint8_t gender) { return gender == kNoGender ? -1 : gender; }

// Working-mode sets (modes of the setting TrybPracy as 32-bit masks; a mode
// outside 0..31 is in no set).
using ModeSet = std::uint32_t;
constexpr ModeSet Modes(std::initializer_list<int> modes) {
  ModeSet set = 0;
  for (int m : modes)
    if (InRange(m, 0, 31)) set |= ModeSet{1} << m;
  return set;
}
constexpr bool ModeIn(ModeSet set, int mode) { return InRange(mode, 0, 31) && ((set >> mode) & 1U) != 0; }

// The output shows one alternative; every sense becomes an alternative; the
// candidate meanings keep their number.
inline constexpr ModeSet kSingleAlternativeModes = Modes({1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12});
// The most-probable displays: senses filtered by the word's class.
inline constexpr ModeSet kMostProbableModes = Modes({9, 10, 12});
// The simplified modes: frequent words keep one alternative.
inline constexpr ModeSet kSimplifiedModes = Modes({4, 7, 10, 12});
// The grammar displays: role copies of alternatives.
inline constexpr ModeSet kGrammarDisplayModes = Modes({11, 12});
// The English rule passes are skipped (but the first two and contractions).
inline constexpr ModeSet kNoRulePassModes = Modes({5, 6, 7});
// The final choice of meanings and the spacing repair are skipped.
inline constexpr ModeSet kNoFinalChoiceModes = Modes({13, 15, 16});
// The segmenter's marker mode.
inline constexpr int kMarkerMode = 14;
// The test mode whose English passes write further rule traces.
inline constexpr int kTraceTestMode = 13;

}  // namespace vrk
