// Collocation entries and valency patterns: a word whose collocation entry
// holds (its notes, its class and the pattern of words around it) takes the
// entry's equivalents, and the entry may turn the construction into a clause.
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/dictionaries/collocation_dictionary.h"
#include "engine/dictionaries/collocations.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// These numbers are the feature codes passed to HasFeature and WordHasFeature, so each must equal
// the code under which the feature is set on a word.
constexpr int kModifierUse = 6;
constexpr int kIntransitive = 53;
constexpr int kCountable = 157;
constexpr int kUncountable = 158;
constexpr int kWithThe = 159;
// A word carrying this feature or the next one is passed over by ApplyEntryNotes before any
// lookup.
constexpr int kCollocationDone = 181;
constexpr int kEquivalentsForced = 185;

// The prepositions that may open a pattern.
constexpr std::string_view kPatternPrepositions =
    "<aboard><about><above><abrest of><according to><across><after><after the manner of><against>"
    "<against payment of><agin><ahead of><all about><all hail><all in><all over><along><along by><along with>"
    "<alongside><amid><amidst><amongst><ana><anent><antecedently to><apart from><apropos of><around>"
    "<as a sign of><as against><as compared with><as concerns><as for><as opposed to><as regards>"
    "<as result of><aside from><astern of><at><at an angle of><at loggerheads with><at the bottom of>"
    "<at the expense of><at the foot of><at the sight of><at the time of><at variance with><athwart>"
    "<away with><barring><bating><because of><before><behind><below><beneath><beside><besides><between>"
    "<betwixt><beyond><beyond the compass of><by><by dint of><by means of><by reason of><by right of>"
    "<by the side of><by virtue of><circa><close at><close on><close to><close upon><concerning>"
    "<considering><cum><despite><despite of><direct to><down><durante><during><ere><except><except for>"
    "<excepting><exclusive of><for><for account of><for fear of><for lack of><for the sake of><from>"
    "<from above><from below><from over><from under><gainst><in><in accord with><in accordance with>"
    "<in charge of><in command of><in common with><in compliance with><in concert with>"
    "<in consideration of><in contemplation of><in contravention of><in defiance of><in despite of>"
    "<in excess of><in exchange for><in extenuation of><in favor of><in favor with><in favour of>"
    "<in favour with><in for><in honour of><in league with><in lieu of><in opposition to><in order of>"
    "<in place of><in preference to><in pursuance of><in quest of><in reference to><in regard of>"
    "<in regard to><in relation to><in respect of><in return for><in spite of><in terms of>"
    "<in the capacity of><in the case of><in the course of><in the custody of><in the employ of>"
    "<in the event of><in the face of><in the guise of><in the name of><in the quality of><in the reign of>"
    "<in token of><in view of><in virtue of><in want of><inclusive of><inside><instead of><into>"
    "<just after><just before><lest><let alone><like as><maugre><mongst><natheless><nathless><near by>"
    "<near to><neath><next door to><next to><non obs.><non obst.><non obstante><not till>"
    "<nothing less than><notwithstanding><o'><of><off><on><on account of><on pain of><on receipt of>"
    "<on the eve of><on the part of><on the point of><on the score of><on the strength of><onto>"
    "<opposite><out><out of><outside><outside of><over><over the course of><owing to><past><pending><per>"
    "<previous to><prior to><regarding><relative to><respecting><round><round about><sans>"
    "<save and except><save for><since><subject to><that of><through><throughout><'til><till><to>"
    "<to the prejudice of><to the tune of><toward><towards><under><under a veil of><under pain of>"
    "<under the color of><under the colour of><underneath><unlike><until><unto><up><up to><upon>"
    "<versus><via><vs><wide of><with><with a view of><with reference to><with regard to>"
    "<with relation to><with respect to><within><within the compass of><without>";

constexpr std::string_view kCanAuxiliaries = "<can><canst><cannot><could><couldest><couldst>";
// MatchValencyPattern keeps the position of the last element matched from this list, and the group
// found there is where a conjunction clause starts.
constexpr std::string_view kObjectElements = "<S><D><DC><sb><sth>";
constexpr std::string_view kInfinitiveElements = "<inf$><infbe$>";
constexpr std::string_view kOfQuantifiers = "<some><most><more><any>";
constexpr CharSet kDeterminerCodesAfterIng = CharSet{80, 81, 104, 105} | CharSet::Range(116, 130);

// A form whose base form belongs to another reading ("lives", the plural
// of "life", read as the verb): the headword of the word's first reading of
// its own class.
bool FindByReadingHeadword(TTransSlownikKolokacji& dictionary, const TWypSlowoEn& word, int& index) {
  // The loop ends at the first reading of the word's own class: if that headword finds nothing,
  // later readings of the same class are not tried.
  for (int m = 0; m < word.Meanings.Count(); ++m) {
    const TZnaczenie& meaning = word.Meanings.GetItem(m);
    if (meaning.WordClass != word.WordClass) continue;
    // ApplyEntryNotes has already looked up the base form and the text, so a headword equal to
    // either would only repeat a failed search. The caller must hold the dictionary's lock,
    // because the entries found are read from the dictionary afterwards.
    return meaning.Headword != word.BaseForm && meaning.Headword != word.Text &&
           dictionary.FindCollocations(meaning.Headword, index);
  }
  return false;
}

// The braces are part of the note's text, so callers pass them: "{the}" and "THE" are two notes
// with different conditions.
bool HasNote(const TKolokacja& entry, std::string_view note) { return IsInAngleList(note, entry.Tags, false, false); }

bool IsPatternPreposition(std::string_view element) {
  return IsInAngleList(element, kPatternPrepositions, false, false);
}

// "W:" + a word: a literal word of the pattern.
bool IsLiteralWord(std::string_view element) { return element.starts_with("W:"); }

}  // namespace

// Each note present narrows the entry and one failed note rejects it; an absent note asks nothing,
// except for "vi" in the last test.
bool TWypowiedzenieEn::VerbNotesHold(int i, const TKolokacja& entry) const {
  const TWypSlowoEn& word = *Word(i);
  // The form notes count for "lie" only: one that names another form than
  // the word's text rejects the entry.
  if (LemmaIs(i, "lie")) {
    // With the text "lying", an entry noted "{lay}" is rejected. Two different form notes on one
    // entry can't both hold, since the text equals at most one of them.
    for (std::string_view form : {"lie", "lied", "lying", "lay", "lain"})
      if (HasNote(entry, "{" + std::string(form) + "}") && word.Text != form) return false;
  }
  if (HasNote(entry, "{neg}") && word.NegationCode < 1) return false;
  if (HasNote(entry, "{question}") && !IsQuestion(i)) return false;
  if (HasNote(entry, "{pass}") && word.VoiceCode != 2) return false;
  if (HasNote(entry, "{cont}") && word.AspectCode != 2 && word.AspectCode != 4) return false;
  if (HasNote(entry, "{ing}") && word.IngRole == 0) return false;
  if (HasNote(entry, "{can}") && !WordIsOneOf(ClauseAuxiliary(i), kCanAuxiliaries, false, false)) return false;
  // The test works both ways: a "vi" entry needs the intransitive feature, and an entry without
  // "vi" is refused for a word that has it.
  return HasNote(entry, "vi") == word.HasFeature(kIntransitive);
}

bool TWypowiedzenieEn::AdjectiveNotesHold(int i, const TKolokacja& entry) const {
  const TWypSlowoEn& word = *Word(i);
  // "{be}" and "{AT}" split the cases by group kind 17: the first demands it, the second excludes
  // it, and an entry with neither note fits both.
  if (HasNote(entry, "{be}") && !GroupKindIs(i, 17)) return false;
  if (HasNote(entry, "{AT}") && GroupKindIs(i, 17)) return false;
  if (HasNote(entry, "{Uppercase}") && word.InitialCapital == 0) return false;
  if (HasNote(entry, "{compar}") && word.Degree != 1) return false;
  if (HasNote(entry, "{superl}") && word.Degree != 2) return false;
  return true;
}

bool TWypowiedzenieEn::NounNotesHold(int i, const TKolokacja& entry) const {
  const TWypSlowoEn& word = *Word(i);
  const bool grouped = IsInGroup(i);
  // A noun outside a group gets number 0, which fails "{plur}" and "THE" but passes "{sing}",
  // because that note only rejects numbers above 1.
  const int number = grouped ? GroupOf(i)->Number : 0;
  if (HasNote(entry, "U") && !word.HasFeature(kUncountable)) return false;
  if (HasNote(entry, "C") && !word.HasFeature(kCountable)) return false;
  // "VO" lets an ungrouped noun through, while "VS" below insists on a subject group.
  if (HasNote(entry, "VO") && grouped && (GroupOf(i)->IsSubjectGroup() || GroupOf(i)->IsPrepositionalGroup()))
    return false;
  if (HasNote(entry, "VS") && !(grouped && GroupOf(i)->IsSubjectGroup())) return false;
  // "whose" may open the noun's own group or the group of the word just before it.
  if (HasNote(entry, "{whose}") && !WordIs(GroupStart(i, false), "whose", false, false) &&
      !WordIs(GroupStart(i - 1, false), "whose", false, false))
    return false;
  if (HasNote(entry, "{plur}") && number != 2) return false;
  if (HasNote(entry, "{sing}") && number > 1) return false;
  if (HasNote(entry, "{the}") && !WordIs(GroupStart(i, false), "the", false, false)) return false;
  if (HasNote(entry, "THE") && !(word.HasFeature(kWithThe) && number == 1)) return false;
  if (HasNote(entry, "Praed") && !GroupKindIs(i, 24)) return false;
  return true;
}

// Gives the word class the entry asks for, or -1 when its notes fail or its marker is unknown. An
// empty marker counts as a verb entry; prepositions, modifiers and adverbs have no notes checked
// here.
int TWypowiedzenieEn::ExpectedEntryClass(int i, const TKolokacja& entry) const {
  const std::string& marker = entry.Abbreviation;
  if (marker.empty() || marker == "v.") return VerbNotesHold(i, entry) ? word_class::Verb : -1;
  if (marker == "a.") return AdjectiveNotesHold(i, entry) ? word_class::Adjective : -1;
  if (marker == "s.") {
    // A noun must normally head its group; a pattern that opens with a literal word lifts this
    // demand, so such an entry can also hold for a noun inside a group.
    const bool literalFirst = !entry.Elements.empty() && IsLiteralWord(entry.Elements[0]);
    return NounNotesHold(i, entry) && (literalFirst || WordHasFeature(i, feature::GroupHead)) ? word_class::Noun
                                                                                              : -1;
  }
  if (marker == "p.") return word_class::Preposition;
  if (marker == "d.") return word_class::Modifier;
  if (marker == "b.") return word_class::Adverb;
  return -1;
}

// Chooses the relation code that tells MatchValencyPattern where to look for the first pattern
// element and which test a candidate must pass; -1 means the entry can't be used. The order of the
// tests matters: the position notes come first and override whatever the class and pattern would
// give.
int TWypowiedzenieEn::EntryRelation(int i, int c, TKolokacja& entry) const {
  if (HasNote(entry, "AF")) return 14;
  if (HasNote(entry, "BEF")) return 23;
  if (HasNote(entry, "BEF2")) return 24;
  const std::vector<std::string>& elements = entry.Elements;
  const std::string first = elements.empty() ? std::string() : elements[0];
  const bool plusSecond = elements.size() >= 3 && elements[1] == "+";
  const TWypSlowoEn& word = *Word(i);
  // Evaluated only in the branches that call it: the word forms a noun group alone and the word
  // before it is in a noun group too.
  const auto oneWordGroupAfterGroup = [&] { return IsOneWordNounGroup(i) && InNounGroup(i - 1); };
  switch (c) {
    case word_class::Adjective:
      if (IsPatternPreposition(first) || plusSecond) return 8;
      if (IsLiteralWord(first)) return 14;
      return GroupKindIs(i, 17) ? 1 : 3;
    case word_class::Noun:
      if (HasNote(entry, "VS") || HasNote(entry, "VO")) return 5;
      if (HasNote(entry, "ZS")) return 0;
      if (HasNote(entry, "SA")) return 10;
      if (HasNote(entry, "Praed")) return 1;
      // A pattern "of", "X", "S" becomes "of", "S" with relation 9. The head test comes before the
      // erase, so a refused entry keeps its "X".
      if (elements.size() >= 2 && IsPatternPreposition(first) && elements[1] == "X") {
        if (!WordHasFeature(i, feature::GroupHead)) return -1;
        // Only the loaded copy of the entry loses its "X".
        entry.Elements.erase(entry.Elements.begin() + 1);
        return 9;
      }
      if (IsPatternPreposition(first) || plusSecond) return 8;
      if (first == "Sax" || first == "sb's") return 7;
      if (IsLiteralWord(first)) return 14;
      return 6;
    case word_class::Verb:
      if (IsInAngleList(first, "<that><A$><inf$>", false, false)) return 13;
      if (IsLiteralWord(first)) return 14;
      if (IsPatternPreposition(first) || plusSecond) return 8;
      // The order decides overlapping cases: IngRole 3 is settled first, so relation 20 is left to
      // the other -ing roles, and a form with EdRole 1 is refused only when its voice code isn't
      // 2.
      if (HasNote(entry, "vi") || HasNote(entry, "S")) {
        if (word.IngRole == 3) return 1;
        if (word.IngRole != 0 && oneWordGroupAfterGroup()) return 20;
        if (word.IngRole == 1) return 3;
        if (word.VoiceCode == 2) return 4;
        if (word.EdRole == 1) return -1;
        return 1;
      }
      // In the passive, relation 1 searches groups of kind 6, and MatchValencyPattern then reads a
      // first element "D" or "DC" as "S", so the pattern's object is sought as the subject.
      if (word.VoiceCode == 2) return 1;
      if (word.EdRole == 1) return oneWordGroupAfterGroup() ? 21 : 3;
      if (word.IngRole == 3 && WordCodeIn(i + 1, kDeterminerCodesAfterIng)) return 19;
      if (word.IngRole == 0) return 2;
      if (!IsNounGroupEnd(i)) return 2;
      if (InNounGroup(i + 1) && GroupHasFlag(i + 1, 0) && GroupKindIs(i + 1, 16)) return 2;
      return 19;
    case word_class::Preposition:
      return 15;
    case word_class::Modifier:
      return 3;
    case word_class::Adverb:
      return 22;
    default:
      return -1;
  }
}

// A first filter by relation: it checks only where word j stands relative to word i, and
// MatchesPatternSlot then decides whether j suits the element.
bool TWypowiedzenieEn::EntryCandidateFits(int i, int j, std::string_view first, int r) const {
  static constexpr CharSet kNounGroupWordCodes{1, 15, 65, 66, 80, 104, 105};
  static constexpr CharSet kPossessiveCodes{65, 66, 104, 105};
  static constexpr CharSet kAdjectiveCodes{21, 28, 29};
  const bool subjectHead = IsInGroup(i) && GroupOf(i)->IsSubjectGroup();
  switch (r) {
    case 1:
      return GroupKindIs(j, 6);
    case 2:
      return GroupKindIs(j, 11) || (first == "DC" && GroupKindIs(j, 16));
    case 3:
    case 21:
      // When word i is a group of its own of kind 27, the words of the group before it count as
      // well.
      return InSameGroup(i, j) || (IsOneWordNounGroup(i) && GroupKindIs(i, 27) && InSameGroup(i - 1, j));
    case 4:
      return InNounGroup(j) && WordIs(GroupStart(j, true), "by", false, false);
    case 5:
      return IsPredicative(j);
    case 6:
      // Besides words of the noun's own group, this takes the head of a following "of" group. In
      // "cup of tea" at positions 0, 1 and 2, the inner start of the last group is 2, and 2 - 2 =
      // 0 lies in the group of "cup".
      return (InSameGroup(i, j) && WordCodeIn(j, kNounGroupWordCodes)) ||
             (WordHasFeature(j, feature::GroupHead) && WordIs(GroupStart(j, true), "of", false, false) &&
              InSameGroup(i, GroupStart(j, false) - 2));
    case 7:
      return InSameGroup(i, j) && WordCodeIn(j, kPossessiveCodes);
    case 8:
    case 9:
      // The candidate is the preposition itself, so the prepositional group is tested on the word
      // after it.
      return WordClassIs(j, word_class::Preposition) && InPrepositionalGroup(j + 1);
    case 10:
      return (InSameGroup(i, j) && WordCodeIn(j, kAdjectiveCodes)) || (subjectHead && GroupKindIs(j, 17));
    case 11:
      return InSameGroup(i, j) && WordCodeIn(j, kAdjectiveCodes);
    case 12:
      return subjectHead && GroupKindIs(j, 17);
    case 13:
      return j > i;
    case 15:
      return InPrepositionalGroup(j);
    case 19:
      return GroupKindIs(j, 40);
    case 20:
      return InNounGroup(j);
    case 0:
    case 14:
    case 22:
    case 23:
    case 24:
      return true;
    default:
      return false;
  }
}

// Finds the first element, then walks the remaining ones through the sentence, and on success
// applies the translation. Each return of false comes before the clause building and
// ForceEquivalents, so the caller can go on to the next entry. An empty pattern skips the search
// and applies the translation at once.
bool TWypowiedzenieEn::MatchValencyPattern(int i, const TKolokacja& entry, int r) {
  if (r == -1) return false;
  int o = -1;
  int v = -1;
  int p = -1;
  // The positions stay -1 until an element of the kind is matched, and a later element of the same
  // kind replaces an earlier one.
  const auto record = [&](std::string_view element, int at) {
    if (IsInAngleList(element, kObjectElements, false, false)) o = at;
    if (IsInAngleList(element, kInfinitiveElements, false, false)) v = at;
    if (element == "P") p = at;
  };
  const std::vector<std::string>& elements = entry.Elements;
  if (!elements.empty()) {
    std::string first = elements[0];
    // Only the local copy of the element is changed; EntryCandidateFits still receives the element
    // as the entry has it.
    if (r == 1 && (first == "D" || first == "DC")) {
      first = "S";
    } else if (IsInAngleList(first, kInfinitiveElements, false, false)) {
      r = 13;
    }
    int from = -1;
    int to = -1;
    RelatedSpan(i, r, from, to);
    if (from < 0 || from > to) return false;
    // For these relations only a group head may fill the first slot, so other words of the group
    // are passed over.
    static constexpr CharSet kHeadRelations{1, 2, 3, 4, 15, 19, 21};
    int a = -1;
    // The search stops at the first word that fits and doesn't come back: if the rest of the
    // pattern fails from there, the whole entry fails.
    for (int j = from; j <= to && a < 0; ++j) {
      if (j == i || !EntryCandidateFits(i, j, elements[0], r)) continue;
      int candidate = j;
      if (kHeadRelations.Contains(static_cast<unsigned char>(r))) {
        if (!WordHasFeature(j, feature::GroupHead)) continue;
        // In "some of the books" with "some" at 3, the group is entered at 3 + 2 = 5 and the
        // candidate becomes its head "books" at 6, so the slot is tested on the noun and not on
        // the quantifier.
        if (WordIsOneOf(j, kOfQuantifiers, false, false) && WordIs(j + 1, "of", false, false) && InNounGroup(j + 2))
          candidate = NounGroupHead(j + 2);
      }
      if (MatchesPatternSlot(candidate, first)) a = candidate;
    }
    if (a < 0) return false;
    record(first, a);

    // Past word k's noun group, or past the infinitive it opens, else one word on.
    const auto pastWord = [&](int k) {
      // The noun group is tested first, so the whole group is passed even when k is one of its
      // inner words.
      if (InNounGroup(k)) return GroupEnd(k, true);
      if (k == v) return FindInfinitiveVerb(k) + 1;
      return k + 1;
    };
    if (elements.size() >= 2) {
      const std::string& second = elements[1];
      int d = -1;
      if (first == "sb's") {
        d = a + 1;
      } else if (IsLiteralWord(second)) {
        // A literal word is expected after both the entry's word and the first element: with a = 2
        // and i = 4 it is looked for at 5.
        d = std::max(a + 1, i + 1);
      } else {
        // The second element is tried right after the first. In "he insists on it" the word after
        // "he" is the verb itself, so d equals i and the search restarts behind the verb, at "on".
        // If the restart lands on the first element, that element is stepped over.
        d = SkipNotAndAdverbs(pastWord(a), false);
        if (d == i || !(MatchesPatternSlot(d, second) || second == "ODOGNP")) {
          d = SkipNotAndAdverbs(i + 1, false);
          if (d == a) d = InNounGroup(a) ? GroupEnd(a, true) : a + 1;
        }
      }
      for (std::size_t k = 1; k < elements.size(); ++k) {
        const std::string& element = elements[k];
        // A slot is tested on the head of a noun group, so articles and adjectives before the head
        // don't break the pattern.
        if (InNounGroup(d)) d = NounGroupHead(d);
        if (!MatchesPatternSlot(d, element)) return false;
        record(element, d);
        // "ODOGNP" takes up a whole run of adjuncts, while "+" moves nothing, so the next element
        // is tested at the same place.
        if (element == "ODOGNP") {
          d = SkipAdjunctRun(d, false);
        } else if (element != "+") {
          d = SkipNotAndAdverbs(pastWord(d), false);
        }
      }
    }
  }

  const std::string& marker = entry.TranslationNote;
  const auto infinitive = [&] { return FindInfinitiveVerb(v); };
  const auto groupFirst = [&](int k) { return InNounGroup(k) ? GroupStart(k, false) : k; };
  // A clause needs both an object and an infinitive from the pattern. "{że}" passes on the tense
  // code of the entry's word, the other two markers pass 13.
  if ((marker == "{żeby}"_w || marker == "{żebyC}"_w || marker == "{że}"_w) && o >= 0 && v >= 0) {
    const int verb = infinitive();
    const bool that = marker == "{że}"_w;
    const std::string_view conjunction = that ? "że"_w : marker == "{żebyC}"_w ? "żebyC"_w : "żeby"_w;
    MakeConjunctionClause(conjunction, i, that ? Word(i)->TenseCode : 13, verb, groupFirst(o));
  } else if (marker == "{żebyP}"_w && p >= 0 && v >= 0) {
    MakeConjunctionClause("żebyP"_w, i, 13, infinitive(), groupFirst(p));
  } else if (marker == "{gerundium}" && v >= 0) {
    if (IsValidWord(infinitive())) Word(infinitive())->TenseCode = 98;
  } else if (marker == "{inf+by}" && v >= 0) {
    const int verb = infinitive();
    if (verb > 0) Word(verb)->TenseCode = 11;
  }

  // This runs for each matched entry, even when its marker found no position to work on and no
  // clause was made.
  Word(i)->ForceEquivalents(entry.Translation, false);
  if (WordHasFeature(i, feature::GroupHead)) MarkGroupHead(i, false);
  return true;
}

// Goes through the words from left to right and gives each at most one entry: the first, in
// dictionary order, whose notes, class and pattern all hold.
void TWypowiedzenieEn::ApplyEntryNotes() {
  if (Dictionaries == nullptr || Dictionaries->Collocations1 == nullptr) return;
  TTransSlownikKolokacji& dictionary = *Dictionaries->Collocations1;
  const int count = WordCount();
  for (int i = 0; i < count; ++i) {
    if (IsCompoundAuxiliary(i) || WordHasFeature(i, kCollocationDone) || WordHasFeature(i, kEquivalentsForced))
      continue;
    // The entries of the word, copied so that a change of one stays here.
    TKolokacje entries;
    {
      // The lock covers the lookup and the copying together, because the found entries are kept in
      // the dictionary itself and another lookup could replace them. It is released at the end of
      // this block, before the matching starts, and also when the word has no entries.
      std::lock_guard guard(dictionary.Lock);
      int index = -1;
      if (!dictionary.FindCollocations(Word(i)->BaseForm, index) && !dictionary.FindCollocations(Word(i)->Text, index) &&
          !FindByReadingHeadword(dictionary, *Word(i), index))
        continue;
      for (const auto& entry : dictionary.FoundCollocations.Items)
        entries.GetItem(entries.Add())->Assign(*entry);
    }
    for (int k = 0; k < entries.Count(); ++k) {
      TKolokacja& entry = *entries.GetItem(k);
      const int c = ExpectedEntryClass(i, entry);
      if (c < 0) continue;
      // An adjective entry is also open to a word of another class that carries the modifier-use
      // feature.
      if (!(WordClassIs(i, c) || (c == word_class::Adjective && WordHasFeature(i, kModifierUse)))) continue;
      // EntryRelation runs before the body of MatchValencyPattern, and both work on the same copy,
      // so a pattern that lost its "X" is matched in its shortened form.
      if (MatchValencyPattern(i, entry, EntryRelation(i, c, entry))) break;
    }
  }
}

}  // namespace vrk
