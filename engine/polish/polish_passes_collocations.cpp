// The pass of the Polish utterance that lets the pair's collocation
// dictionary override the translation of single words: an entry of the
// word's base form (else of its working text) applies when its conditions
// hold, the word is of the entry's class and the entry's pattern of words
// stands around it; the first entry that applies forces its target text.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/collocation_dictionary.h"
#include "engine/dictionaries/collocations.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

constexpr int kModifierUse = 6;     // an adjective used as a noun's modifier
constexpr int kReflexiveUse = 68;
constexpr int kPredicative = 75;
constexpr int kPerfectOperator = 112;
constexpr int kCollocationDone = 181;
constexpr int kCountable = 157;
constexpr int kUncountable = 158;
constexpr int kWithThe = 159;

constexpr GroupKindSet kObjectKinds = Kinds({11, 39, 47, 48, 49});

bool HasCondition(const TKolokacja& entry, std::string_view keyword) {
  return IsInAngleList(keyword, entry.Tags, false, false);
}

// The element names a preposition of the list (its variant digits dropped
// with `dropDigits`).
bool IsPrepositionElement(std::string_view element, bool dropDigits) {
  return IsInAngleList(dropDigits ? DropTrailingDigits(element) : std::string(element), PolishPrepositionList(),
                       false, false);
}

// The word class of an entry's part-of-speech mark; -1 for a mark outside the four.
int ClassOfMark(std::string_view mark) {
  if (mark.empty() || mark == "v.") return word_class::Verb;
  if (mark == "a.") return word_class::Adjective;
  if (mark == "s.") return word_class::Noun;
  if (mark == "p.") return word_class::Preposition;
  return -1;
}

bool PassiveVoice(int voice) { return voice >= 2 && voice <= 4; }

}  // namespace

bool TWypowiedzeniePl::TestCollocationConditions(int i, const TKolokacja& entry) const {
  if (!IsValidWord(i)) return false;
  const TWypSlowoPl& word = *Word(i);
  const TCustomWypGrupa& group = *GroupOf(i);
  const auto has = [&entry](std::string_view keyword) { return HasCondition(entry, keyword); };

  // The accumulating conditions.
  bool result = true;
  if (has("{neg}")) result = word.NegationCode > 0;
  if (has("{question}")) result = result && IsQuestion(i);
  if (has("{pass}")) result = result && PassiveVoice(word.VoiceCode);
  // "vi" and "vt" are hard; "vr" is read only when neither failed.
  const bool vi = has("vi"), vt = has("vt");
  if (vi || vt) {
    const bool object = FindGroupEitherSide(i, GroupClassBit(group_class::Noun), kObjectKinds, false, false) >= 0;
    if (vi && object) return false;
    if (vt && !object) return false;
  }
  if (has("vr")) result = result && word.HasFeature(kReflexiveUse);

  // The hard conditions.
  const auto firstOfGroupIs = [this](int k, std::string_view text) {
    return IsInGroup(k) && WordIs(GroupStart(k, false), text, false, false);
  };
  if (has("{be}") && group.Kind != 17) return false;
  if (has("{AT}") && group.Kind == 17) return false;
  if (has("{Uppercase}") && !word.IsCapitalised()) return false;
  if (has("U") && !word.HasFeature(kUncountable)) return false;
  if (has("C") && !word.HasFeature(kCountable)) return false;
  if (has("VO") && (group.IsSubjectGroup() || group.IsPrepositionalGroup())) return false;
  if (has("VS") && !group.IsSubjectGroup()) return false;
  if (has("{whose}") && !firstOfGroupIs(i, "whose") && !firstOfGroupIs(i - 1, "whose")) return false;
  if (has("{plur}") && group.Number != 2) return false;
  if (has("{sing}") && group.Number > 1) return false;
  if (has("{the}") && !firstOfGroupIs(i, "the")) return false;
  if (has("THE") && !(word.HasFeature(kWithThe) && group.Number == 1)) return false;
  if (has("Praed") && group.Kind != 24) return false;
  return result;
}

int TWypowiedzeniePl::MatchCollocationPattern(int i, int wordClass, TKolokacja& entry) const {
  if (!IsValidWord(i)) return -1;
  const auto has = [&entry](std::string_view keyword) { return HasCondition(entry, keyword); };
  std::vector<std::string>& elements = entry.Elements;
  const std::string first = elements.empty() ? std::string() : elements[0];
  if (has("AF")) return 14;
  if (IsInAngleList(first, "<c1><c2><c3><c4><c5><c6><c7>", false, false) || first.starts_with('$')) return 16;
  const bool prepositionFirst = IsPrepositionElement(first, true);
  const bool plusSecond = elements.size() >= 3 && elements[1] == "+";
  const TWypSlowoPl& word = *Word(i);
  switch (wordClass) {
    case word_class::Noun:
      if (has("VS") || has("VO")) return 5;
      if (has("ZS")) return 0;
      if (has("SA")) return 10;
      if (has("Praed")) return 1;
      if (elements.size() >= 2 && IsPrepositionElement(first, false) && elements[1] == "X") {
        if (!word.HasFeature(feature::GroupHead)) return -1;
        // Only this word's copy of the entry loses its "X".
        elements.erase(elements.begin() + 1);
        return 9;
      }
      if (prepositionFirst || plusSecond) return 8;
      if (first == "Sax" || first == "sb's") return 7;
      if (first.starts_with("W:")) return 14;
      return 6;
    case word_class::Verb: {
      if (IsInAngleList(first, "<that><A$><inf$>", false, false)) return 13;
      if (first.starts_with("W:")) return 14;
      if (prepositionFirst || plusSecond) return 18;
      const bool passive = PassiveVoice(word.VoiceCode);
      if (has("vi") || has("S")) {
        if (passive) return 4;
        if (WordCodeIn(i, PassiveParticipleCodes)) return 17;
        if (WordCodeIn(i, ActiveParticipleCodes)) return 3;
        return 1;
      }
      if (passive) return 1;
      return WordCodeIn(i, PassiveParticipleCodes) ? 3 : 2;
    }
    case word_class::Adjective:
      if (prepositionFirst || plusSecond) return 8;
      if (has("VO")) return 5;
      return word.HasFeature(kPredicative) || GroupKindIs(i, 17) ? 1 : 3;
    case word_class::Preposition:
      return 15;
    default:
      return -1;
  }
}

bool TWypowiedzeniePl::CollocationSlotCandidate(int i, int j, int kind, std::string_view element) const {
  if (!IsValidWord(i) || !IsValidWord(j) || i == j) return false;
  const auto afterPrzez = [this, j] {
    return InNounGroup(j) && WordIsOneOf(GroupStart(j, false) - 1, "<przez><przeze>", false, false);
  };
  bool fits = false;
  switch (kind) {
    case 0:
    case 14:
      fits = true;
      break;
    case 1:
      fits = GroupKindIs(j, 6);
      break;
    case 2:
      fits = (element == "DC" && GroupKindIn(j, Kinds({11, 16}))) || GroupKindIn(j, kObjectKinds);
      break;
    case 3:
      fits = InSameGroup(i, j) || (IsOneWordNounGroup(i) && GroupKindIs(i, 27) && InSameGroup(i - 1, j));
      break;
    case 4:
    case 17:
      fits = afterPrzez();
      break;
    case 5:
      fits = IsPredicative(j);
      break;
    case 6:
      fits = (InSameGroup(i, j) && WordCodeIn(j, NominalCodes)) ||
             (WordHasFeature(j, feature::GroupHead) && GroupKindIn(j, Kinds({20, 23})));
      break;
    case 8:
    case 9:
    case 18:
      fits = WordClassIs(j, word_class::Preposition) && InPrepositionalGroup(j + 1);
      break;
    case 10:
      fits = (InSameGroup(i, j) && (WordCodeIn(j, AdjectiveCodes) || WordCodeIn(j, ParticipleCodes))) ||
             (IsInGroup(i) && GroupOf(i)->IsSubjectGroup() && GroupKindIs(j, 17));
      break;
    case 13:
      fits = j > i;
      break;
    case 15:
      fits = InPrepositionalGroup(j);
      break;
    case 16:
      fits = InBareNounGroup(j) && !GroupOf(j)->IsSubjectGroup();
      break;
    default:  // 7 and kinds outside the table accept nothing
      break;
  }
  if (!fits) return false;
  const bool headOnly = kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 15;
  return !headOnly || WordHasFeature(j, feature::GroupHead);
}

bool TWypowiedzeniePl::CandidateFits(int i, int j, std::string_view element, int relation) const {
  return CollocationSlotCandidate(i, j, relation, element);
}

bool TWypowiedzeniePl::ApplyCollocation(int i, const TKolokacja& entry, int kind) {
  // The common matcher walks the span and the later elements; the Polish
  // candidate test (CandidateFits) decides the first element.
  return kind >= 0 && FindPatternElement(i, entry, kind);
}

void TWypowiedzeniePl::MatchCollocations() {
  if (Dictionaries == nullptr || Dictionaries->Collocations1 == nullptr) return;
  TTransSlownikKolokacji& dictionary = *Dictionaries->Collocations1;
  for (int i = 0; i < WordCount(); ++i) {
    if (WordHasFeature(i, kPerfectOperator) || WordHasFeature(i, kCollocationDone) ||
        WordHasFeature(i, feature::EquivalentsForced))
      continue;
    // The entries of the word, copied: a change of one stays with this word.
    TKolokacje entries;
    {
      std::lock_guard guard(dictionary.Lock);
      int index = -1;
      if (!dictionary.FindCollocations(Word(i)->BaseForm, index) && !dictionary.FindCollocations(Word(i)->Text, index))
        continue;
      for (const auto& entry : dictionary.FoundCollocations.Items) entries.GetItem(entries.Add())->Assign(*entry);
    }
    for (int k = 0; k < entries.Count(); ++k) {
      TKolokacja& entry = *entries.GetItem(k);
      // A line without a target text is no collocation: it would hide the word.
      const int c = ClassOfMark(entry.Abbreviation);
      if (c < 0 || entry.Translation.empty() || !TestCollocationConditions(i, entry)) continue;
      if (!WordClassIs(i, c) && !(c == word_class::Adjective && WordHasFeature(i, kModifierUse))) continue;
      if (ApplyCollocation(i, entry, MatchCollocationPattern(i, c, entry))) break;
    }
  }
}

}  // namespace vrk
