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
  virtual ~TCustomWypGrupa();
  TCustomWypGrupa(const TCustomWypGrupa&) = delete;
  TCustomWypGrupa& operator=(const TCustomWypGrupa&) = delete;

  // --- Virtual operations, in slot order ---

  // 0. Kinds 4, 5, 10 and 54.
  virtual bool IsPrepositionalGroup() const { return Kind == 4 || Kind == 5 || Kind == 10 || Kind == 54; }
  // 1. Kinds 6, 7 and 9.
  virtual bool IsSubjectGroup() const { return Kind == 6 || Kind == 7 || Kind == 9; }

  // The position in the owner's group list; -1 for the no-group object.
  int Index() const;
  // Moves the first word to i: words left behind become ungrouped, words
  // from i to the last word join. Nothing for i < 0.
  void SetFirst(int i);
  // Moves the last word to i: words after it become ungrouped, words from
  // the first word to i join. Nothing for i < 0.
  void SetLast(int i);
  // Sets the kind and tells the change event; a group with flag 16 carries
  // the kind on to the next group with flag 17.
  void SetKind(int kind);

  // Group flags 0..47 (others are ignored and test false).
  void IncludeFlag(int n) { Flags.Include(n); }
  void IncludeFlags(const GroupFlagSet& set) { Flags.Include(set); }
  void ExcludeFlag(int n) { Flags.Exclude(n); }
  void ExcludeFlags(const GroupFlagSet& set) { Flags.Exclude(set); }
  bool HasFlag(int n) const { return Flags.Has(n); }
  bool HasAnyFlag(const GroupFlagSet& set) const { return Flags.HasAny(set); }

  GroupFlagSet Flags;
  std::int32_t PersonNumberCode = 0;        // "pn"
  CharSet CodeSet1;
  std::int32_t TargetPersonNumberCode = 0;  // "pndoc"
  std::int32_t EngineValue1 = 0;
  std::int32_t VerbCode = 0;                // "vc": tense or mood of the group's verb
  std::int32_t TargetVerbCode = 0;          // "vcdoc"
  std::int32_t Number = 0;                  // "lba"
  std::int32_t TargetNumber = 0;            // "lbadoc": 2 plural, 1 singular, 0 open
  std::int32_t HeadNumber = 0;
  std::int32_t Gender = -1;                 // "rdz"
  std::int32_t TargetGender = -1;           // "rdzdoc"
  std::int32_t GenderClass = -1;
  std::int32_t HeadGender = -1;
  std::string CaseNumberCodes;              // "cas:": the case and number letters allowed
  std::string SecondCaseNumberCodes;
  // The German adjective declension: 0 strong, 1 weak, 2 mixed.
  std::uint8_t Declension = 0;
  std::int32_t Case = 0;                    // "casus"
  std::int32_t TargetCase = 0;
  CharSet CodeSet2;
  std::int32_t EngineValue2 = 0;
  std::int32_t Negation = 0;
  std::int32_t Definiteness = 0;            // 1 for a definite noun group
  // The article: set by the source engine (codes 1..4), then the German
  // article to write (0 none, 1 definite, 2 indefinite).
  std::int32_t ArticleCode = 0;
  TRodzajCasus GenderCases;
  std::vector<std::string> LeadingWords;    // put before the group by the rendering
  std::vector<std::string> TrailingWords;
  std::function<void(TCustomWypGrupa&)> OnChange;  // after the kind changed
  TCustomWypSlowa* Owner;
  std::int32_t First = -1;                  // word indices; -1 while empty
  std::int32_t Last = -1;
  std::uint8_t GroupClass = group_class::None;
  std::uint8_t Kind = 0;
  std::uint8_t SubKind = 0;

 private:
  // Points words from..to (those that exist) at a group.
  void PointWords(int from, int to, TCustomWypGrupa* group);
};

}  // namespace vrk
