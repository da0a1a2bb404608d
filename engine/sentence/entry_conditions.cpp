// The notes of a collocation entry tested against a word (negated, passive,
// transitive, a subject group, a predicative ...), and the relation by which
// the entry's first pattern element is looked for from that word.
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/collocations.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/utterance_base.h"
#include "engine/sentence/valency_patterns.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"

namespace vrk {

namespace {

// The entry's notes hold the note (each note stands in angle brackets).
bool HasNote(const TKolokacja& entry, std::string_view note) { return IsInAngleList(note, entry.Tags, false, false); }

// The code of word i is of a class of the source language's three-way code table.
bool CodeOfClass(const TCustomWypSlowo& word, int codeClass, int language) {
  // The range test comes before the casts: a code of -1 would otherwise turn into 255 and be
  // looked up as a real code.
  return InRange(word.GrammarCode, 0, 255) &&
         IsCodeOfGenderClass(static_cast<std::uint8_t>(word.GrammarCode), static_cast<std::uint8_t>(codeClass),
                             static_cast<std::uint8_t>(language));
}

}  // namespace

// Each note the entry carries adds a condition, and all of them must hold; an entry with none of
// these notes fits any valid word. An invalid index gives false before the word or its group is
// touched.
bool TCustomWypowiedzenie::TestEntryConditions(int i, const TKolokacja& entry) const {
  if (!IsValidWord(i)) return false;
  const TCustomWypSlowo& word = *Word(i);
  const TCustomWypGrupa& group = *GroupOf(i);
  auto has = [&entry](std::string_view note) { return HasNote(entry, note); };

  bool result = true;
  if (has("{neg}")) result = IsNegated(i);
  if (has("{question}")) result = result && IsQuestion(i);
  if (has("{pass}")) result = result && IsPassive(i);
  const bool vi = has("vi"), vt = has("vt"), vr = has("vr");
  // The three verb notes are alternatives, not joint conditions. A passive word satisfies "vt"
  // too, and "vr" is consulted only when neither of the others holds: with "vt" and "vr", a
  // reflexive word that is neither transitive nor passive still passes.
  if (vi || vt || vr) {
    const bool typeHolds = (vi && IsIntransitive(i)) || (vt && (IsTransitive(i) || IsPassive(i)));
    if (!typeHolds) result = vr ? result && IsReflexive(i) : false;
  }
  if ((has("{be}") && group.Kind != 17) || (has("{AT}") && group.Kind == 17) ||
      (has("{Uppercase}") && word.InitialCapital == 0) || (has("{compar}") && word.Degree != 1) ||
      (has("{superl}") && word.Degree != 2))
    result = false;

  // From here a failed note returns at once, while a met one leaves the verdict gathered above as
  // it is, so the end must return result and not true.
  if (has("U") && !word.HasFeature(158)) return false;
  if (has("C") && !word.HasFeature(157)) return false;
  if (has("VO") && (group.IsSubjectGroup() || group.IsPrepositionalGroup())) return false;
  if (has("VS") && !group.IsSubjectGroup()) return false;
  // The two number notes are not symmetrical: a group whose Number is 0 fails "{plur}" but passes
  // "{sing}".
  if (has("{plur}") && group.Number != 2) return false;
  if (has("{sing}") && group.Number >= 2) return false;
  if (has("Praed") && group.Kind != 24) return false;
  return result;
}

// The first matching test decides: the placing notes, then the form of the first element, and only
// then headClass. The entry is not const because the noun branch may shorten its elements. Index i
// must be valid, since the word is dereferenced unchecked.
int TCustomWypowiedzenie::RelationForElement(int i, int headClass, TKolokacja& entry) const {
  auto has = [&entry](std::string_view note) { return HasNote(entry, note); };
  if (has("AF")) return 14;
  if (has("BEF")) return 23;
  if (has("BEF2")) return 24;

  std::vector<std::string>& elements = entry.Elements;
  // A copy, so it stays usable when the noun branch erases from the list.
  const std::string e0 = elements.empty() ? std::string() : elements[0];
  if (IsInAngleList(e0, "<c1><c2><c3><c4><c5><c6><c7>", false, false) || e0.starts_with('$')) return 16;

  const std::string prepositions = PrepositionList(SourceLanguage);
  const bool prepositionFirst = IsInAngleList(DropTrailingDigits(e0), prepositions, false, false);
  // A "+" counts only with an element after it: two elements ending in "+" do not qualify.
  const bool plusSecond = elements.size() >= 3 && elements[1] == "+";
  const TCustomWypSlowo& word = *Word(i);

  switch (headClass) {
    case word_class::Adjective:
      if (prepositionFirst || plusSecond) return 8;
      // The || binds before the ?:, so either condition gives 1.
      return WordHasFeature(i, feature::ORZ) || GroupKindIs(i, 17) ? 1 : 3;

    case word_class::Verb: {
      if (IsInAngleList(e0, "<that><A$><inf$>", false, false)) return 13;
      if (e0.starts_with("W:")) return 14;
      if (prepositionFirst || plusSecond) return 18;
      // The passive test precedes the code classes, so a passive word gets 4 whatever its code.
      if (has("vi") || has("S")) {
        if (IsPassive(i)) return 4;
        if (CodeOfClass(word, 2, SourceLanguage)) return 17;
        return CodeOfClass(word, 1, SourceLanguage) ? 3 : 1;
      }
      if (IsPassive(i)) return 1;
      return InNounGroup(i) && CodeOfClass(word, 2, SourceLanguage) ? 3 : 2;
    }

    case word_class::Preposition:
      return 15;

    case word_class::Noun:
      if (has("VS") || has("VO")) return 5;
      if (has("ZS")) return 0;
      if (has("SA")) return 10;
      if (has("Praed")) return 1;
      // This must precede the general preposition test below, which would answer 8. The feature is
      // checked before the erase, so a refused word leaves the entry unchanged.
      if (elements.size() >= 2 && IsInAngleList(e0, prepositions, false, false) && elements[1] == "X") {
        if (!WordHasFeature(i, feature::GroupHead)) return kNoRelation;
        // Elements "of", "X", "house" become "of", "house"; the change stays in the caller's
        // entry, so a second call no longer sees that "X".
        elements.erase(elements.begin() + 1);
        return 9;
      }
      if (prepositionFirst || plusSecond) return 8;
      if (IsInAngleList(e0, "<Sax><sb's>", false, false)) return 7;
      if (e0.starts_with("W:")) return 14;
      return 6;

    default:
      return kNoRelation;
  }
}

}  // namespace vrk
