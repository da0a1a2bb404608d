// The cross-reference dictionary object: looks a word form up in the file of
// word forms (kind 1) and returns every reading as a reference (form, form
// code, headword, priority), highest priority first. A form the file does
// not know goes through the unknown-word analysis: the word-formation rules
// of the pair (word_formation.h) strip or replace an affix, the candidate
// base forms are looked up, and the references of the base that the rule
// accepts come back recoded, with the rule's templates and bits in the
// look-up options.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cross_references.h"
#include "dictionary_object.h"
#include "search_options.h"
#include "word_formation.h"

namespace vrk {

// The dictionary object of a cross-reference file.
class TTransSlownikOdwolan : public TTransSlownik {
 public:
  TTransSlownikOdwolan(int kind, int codecVariant, int language, int secondLanguage, char separator,
                       const std::array<char, 4>& entryDelimiters, std::string_view bodyMarker,
                       const std::array<CharSet, 5>& firstCharSets);

  // The base operation; Hungarian headwords carry a second code.
  void SetLanguage(int language) override;

  // The reference of line `index`; the one parsed last when the index is the
  // cached one or outside the lines.
  const TOdwolanie& ReferenceAt(int index);
  // Find with plain options (no relaxation, no formation); `index` the line
  // found or the insertion point.
  bool FindReferences(std::string_view form, int& index);
  // Looks a form up: every reading of the headword found goes to
  // FoundReferences (only those TargetKnown accepts), sorted by priority;
  // without a reading and with AllowFormation the word is analysed.
  bool Find(TZnajdzOpcje& options);
  // Keeps the references whose form code is in `formSet` (and, in Hungarian
  // mode, whose second code is in `secondCodeSet`) and rewrites their codes:
  // to `formCode` when it is 1 or more, else by `formStep`, else by the
  // from=to pairs of `formMap`; the second code to `secondCode` when above 0,
  // else by `secondCodeStep`. Unless `noSearch`, the options are looked up
  // first. True when a reference is left.
  bool FilterReferences(TZnajdzOpcje& options, const CharSet& formSet, bool noSearch, int secondCodeStep,
                        int formStep, std::string_view formMap, int secondCode, int formCode,
                        const CharSet& secondCodeSet);
  // Forms the word from a known base by the word-formation rules of the
  // pair; on success the options hold the base (BaseForm), the query as
  // given (Query, FormationQuery) and the rule's results.
  bool AnalyzeUnknownWord(TZnajdzOpcje& options);
  // Whether a headword is found in one of the target dictionaries (true when
  // there are none).
  bool TargetKnown(std::string_view headword);

  TOdwolanie CurrentReference;
  TOdwolania FoundReferences;
  bool HungarianMode = false;
  bool OldReferenceCodes = false;  // form codes in the older numbering, translated when read
  std::vector<TTransSlownik*> TargetDictionaries;  // main-format dictionaries; not owned

 private:
  // The readings of the headword found from FoundIndex on, then sorted.
  void CollectReferences(std::string_view givenQuery, std::string_view headword);
  // The passes of the pair in the order kind 3, kind 1, kind 0, prefixes.
  bool RunUnknownWordPasses(int language, int secondLanguage, TZnajdzOpcje& options);
  bool SuffixPass(int kind, TZnajdzOpcje& options, int caseStyle);
  bool PrefixPass(TZnajdzOpcje& options, int caseStyle, int passes);
  // Filters the references found for a rule's candidate by the rule.
  bool FilterByRule(TZnajdzOpcje& options, const TSymulowaneDane& rule);
};

}  // namespace vrk
