// A word group: a run of consecutive words of one utterance that the
// analysis treats as one phrase (a noun group, a verb group, a
// prepositional or subject group ...), with the attributes agreement needs on
// the source and the target side. The word list owns its groups; a word
// outside any group points at the list's no-group object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/foundations/char_set.h"
#include "engine/foundations/grammatical_categories.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

class TCustomWypSlowa;

// One word group; the engines derive their own group classes.
class TCustomWypGrupa {
 public:
  explicit TCustomWypGrupa(TCustomWypSlowa* owner) : Owner(owner) {}
  virtual ~TCustomWypGrupa() = default;
  TCustomWypGrupa(const TCustomWypGrupa&) = delete;
  TCustomWypGrupa& operator=(const TCustomWypGrupa&) = delete;

  // Kinds 4, 5, 10 and 54.
  virtual bool IsPrepositionalGroup() const { return Kind == 4 || Kind == 5 || Kind == 10 || Kind == 54; }
  // Kinds 6, 7 and 9.
  virtual bool IsSubjectGroup() const { return Kind == 6 || Kind == 7 || Kind == 9; }

  GroupFlagSet Flags;
  std::int32_t PersonNumberCode = 0;        // "pn"
  CharSet CodeSet1;
  std::int32_t TargetPersonNumberCode = 0;  // "pndoc"
  std::int32_t EngineValue1 = 0;
  std::int32_t VerbCode = 0;                // "vc"
  std::int32_t TargetVerbCode = 0;          // "vcdoc"
  std::int32_t Number = 0;                  // "lba"
  std::int32_t TargetNumber = 0;            // "lbadoc": 2 plural, 1 singular, 0 open
  std::int32_t HeadNumber = 0;
  std::int32_t Gender = -1;                 // "rdz"
  std::int32_t TargetGender = -1;           // "rdzdoc"
  std::int32_t GenderClass = -1;
  std::int32_t HeadGender = -1;
  std::string CaseNumberCodes;              // "cas:"
  std::string SecondCaseNumberCodes;
  std::uint8_t EngineByte = 0;
  std::int32_t Case = 0;                    // "casus"
  std::int32_t TargetCase = 0;
  CharSet CodeSet2;
  std::int32_t EngineValue2 = 0;
  std::int32_t Negation = 0;
  std::int32_t Definiteness = 0;            // 1 for a definite noun group
  std::int32_t EngineValue3 = 0;
  TRodzajCasus GenderCases;
  std::vector<std::string> LeadingWords;    // put before the group by the rendering
  std::vector<std::string> TrailingWords;
  std::function<void(TCustomWypGrupa&)> OnChange;
  TCustomWypSlowa* Owner;
  std::int32_t First = -1;                  // word indices; -1 while empty
  std::int32_t Last = -1;
  std::uint8_t GroupClass = group_class::None;
  std::uint8_t Kind = 0;
  std::uint8_t SubKind = 0;
};

}  // namespace vrk
