// Adjective-noun dictionary phrases and chains of noun groups: a pair the
// dictionary holds as one headword ("czarna skrzynka") becomes one word,
// found through the nominative built by inflection; untranslated names
// after a group and prepositional groups get their kinds; a detached
// adjective is linked to the later noun it agrees with; coordinated one-word
// groups share one case; adjacent agreeing one-word groups are marked as an
// apposition.
#include <mutex>
#include <string>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/inflection/entry_inflection.h"
#include "engine/polish/polish_refine_tables.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

using namespace polish_refine;

constexpr int kNotTranslatedFeature = 82;

// Flag 12 is set by two passes: on the later members of a coordinated chain, and together with
// flag 18 on an apposition.
constexpr int kCoordinatedFlag = 12;
constexpr int kChainAfterPrepositionFlag = 13;
constexpr int kCarriesKindFlag = 16;
constexpr int kTakesKindFlag = 17;
constexpr int kAppositionFlag = 18;
constexpr int kChainMemberFlag = 22;

constexpr int kPrepositionalKind = 4;
constexpr int kNameAppositionKind = 19;
constexpr int kAdverbialPhraseClass = 27;

constexpr CharSet kCode160 = CodesOf({{160, 160}});

// Case codes use letters for the plural and digits for the singular, so one character tells both
// case and number.
constexpr std::string_view kPlural = "ABCDEF";
constexpr std::string_view kSingular = "1234567";

bool CarriesCapitalMark(const TWypSlowoPl& w) {
  return w.SourceCapital != 0 || w.InitialCapital != 0 || w.EveryWordCapitalised != 0;
}

// True only if upper-casing changes the first character; a capital, a digit or an empty text gives
// false.
bool StartsSmall(std::string_view text) { return !text.empty() && UpCaseChar1250(text.front()) != text.front(); }

bool IsAllLower(std::string_view text) { return ApplyCaseStyle(text, 2, true) == text; }

// "ADX" (accusative or genitive plural, open) read as "AD2".
std::string ChainCodes(const std::string& codes) { return codes == "ADX" ? "AD2" : codes; }

}  // namespace

// --- Step 25 ---

void TWypowiedzeniePl::JoinAdjectiveNounEntries() {
  // Joins an adjective and a noun standing side by side in one noun group when the main dictionary
  // has the pair as a headword. Each usable meaning of the noun gives a nominative phrase to look
  // up, and the first accepted entry turns the noun into the joined word and deletes the
  // adjective.
  if (Dictionaries == nullptr || Dictionaries->Main == nullptr) return;
  TTransSlownikGlowny& main = *Dictionaries->Main;
  const bool polish = SourceLanguage != kLangRussian;
  // The word count is read anew each round because a join removes a word. The joined word ends up
  // at i, so the next round starts with the word behind it.
  for (int i = 0; i + 1 < WordCount(); ++i) {
    const bool nounFirst = WordClassIs(i, word_class::Noun) && WordClassIs(i + 1, word_class::Adjective);
    const bool adjectiveFirst = WordClassIs(i, word_class::Adjective) && WordClassIs(i + 1, word_class::Noun);
    if ((!nounFirst && !adjectiveFirst) || !InSameGroup(i, i + 1) || !InNounGroup(i)) continue;
    const int e = nounFirst ? i : i + 1;
    const int d = nounFirst ? i + 1 : i;
    TWypSlowoPl& noun = *Word(e);
    TWypSlowoPl& adjective = *Word(d);
    const int degree = adjective.Degree < 0 ? 0 : adjective.Degree;
    // Keeps the source order, so a noun written before its adjective is looked up in that order
    // too.
    const auto joinInOrder = [&](const std::string& adj, const std::string& nn) {
      return adjectiveFirst ? adj + " " + nn : nn + " " + adj;
    };

    // Meanings are tried in order. The first one always counts on priority, a later one needs a
    // mark of at least 'd', and a code that is not nominal ends the search.
    for (int j = 0; j < noun.Meanings.Count(); ++j) {
      const TZnaczenie& m = noun.Meanings.GetItem(j);
      if (j > 0 && m.PriorityMark < 'd') break;
      if (!HasCode(NominalCodes, m.GrammarCode)) break;
      // The first meaning uses the base form, gender and number already settled on the word; later
      // ones bring their own. A noun sense code, where there is one, then overrides gender and
      // number.
      std::string lemma = j == 0 ? noun.BaseForm : m.Headword;
      int gender = j == 0 ? noun.Gender : m.Form.Gender;
      int number = j == 0 ? noun.Number : m.Form.Number;
      const std::string nounSense = noun.Meanings.SenseCodeOfClass(j, word_class::Noun);
      if (!nounSense.empty()) {
        std::uint8_t g = 0, n = 0;
        NumberAndGenderOfEntryCode(nounSense, SourceLanguage, false, g, n);
        gender = g;
        number = n;
      }
      if (!polish) continue;  // the Russian forms are not built by this edition's inflection
      std::string adjectiveForm;
      // The adjective is put into the nominative with the noun's gender. For "czarnej skrzynki"
      // the lemma is "skrzynka", the adjective becomes "czarna", and the phrase looked up is
      // "czarna skrzynka".
      InflectPolishEntrySimple(adjective.BaseForm + " *5", 1, number == 2 ? 2 : 1, gender, 0, 0, degree, 0,
                               adjectiveForm);
      const std::string phrase = joinInOrder(adjectiveForm, lemma);
      std::string plural;
      // A plural phrase is prepared for headwords listed in the plural, but only if adjective and
      // meaning share a plural case. The sense code is required because the noun is inflected by
      // it.
      if (number <= 1 && HaveCommonChar(CommonChars(adjective.CaseCodes(), m.CaseNumberCodes), kPlural) &&
          !nounSense.empty()) {
        std::string adjectivePlural, nounPlural;
        InflectPolishEntrySimple(adjective.BaseForm + " *5", 1, 2, gender, 0, 0, degree, 0, adjectivePlural);
        InflectPolishEntrySimple(lemma + " *" + nounSense, 1, 2, gender, 0, 0, 0, 0, nounPlural);
        plural = joinInOrder(adjectivePlural, nounPlural);
      }

      std::string found;
      bool byCapital = false;
      std::shared_ptr<const TTransSlownikSlowo> entry;
      {
        // The lock spans both the search and the fetch by line number, so the two belong together.
        // The shared pointer keeps the entry alive after the lock is released.
        std::lock_guard guard(main.Lock);
        int line = 0;
        const auto tryText = [&](const std::string& text) {
          if (text.empty() || !main.FindWord(text, line)) return false;
          found = text;
          entry = main.SharedEntry(line);
          return true;
        };
        // The first hit wins: the phrase as built, then with a first capital, then with every word
        // capitalised, and the plural last. The capitalised spellings are tried only when the
        // source words carry capital marks.
        bool hit = tryText(phrase);
        if (!hit && CarriesCapitalMark(*Word(i)) && StartsSmall(phrase)) {
          hit = tryText(ApplyCaseStyle(phrase, 1, false));
          byCapital = hit;
        }
        if (!hit && CarriesCapitalMark(noun) && CarriesCapitalMark(adjective) && IsAllLower(phrase)) {
          hit = tryText(CapitalizeWords(phrase, false));
          byCapital = hit;
        }
        if (!hit && !plural.empty()) hit = tryText(plural);
        if (!hit) entry.reset();
      }
      if (entry == nullptr) continue;
      // Only an entry with priority whose first subrecord has meanings and a code opening with "<"
      // or ">" is accepted; otherwise the next meaning of the noun is tried.
      const TTransSlownikPodrekord* sub = entry->Subrecords.Count() > 0 ? entry->Subrecords.GetItem(0) : nullptr;
      if (sub == nullptr || entry->NoPriority || sub->Meanings.Count() == 0 ||
          !(sub->Code.starts_with("<") || sub->Code.starts_with(">")))
        continue;

      // The group's cases decide the grammar code, with the meaning's own code as the fallback.
      // This code, the joined text and the capital marks are all gathered before the noun is
      // looked up again.
      int code = SlotsToPolishNounCode(GroupOf(e)->CaseNumberCodes);
      if (code == 0) code = m.GrammarCode;
      const std::string joined = Word(i)->Text + " " + Word(i + 1)->Text;
      const bool bothCapital = CarriesCapitalMark(noun) && CarriesCapitalMark(adjective);
      const bool adjectiveCapital = CarriesCapitalMark(adjective);
      RelookUpWord(e, found, code, joined);
      noun.BaseForm = joined;
      noun.DeriveMeaningFeatures();
      noun.TakeNominalFeatures();
      if (bothCapital)
        noun.EveryWordCapitalised = 1;
      else if (byCapital || adjectiveCapital)
        noun.InitialCapital = 1;
      // The adjective's sub-utterances must be taken over before its word is deleted. The loop
      // then has to end, since the noun's meanings and the word positions have changed.
      noun.AdoptSubUtterances(adjective);
      GetWords()->DeleteWord(d);
      break;
    }
  }
}

// --- Step 28 ---

void TWypowiedzeniePl::MarkAppositionAndPrepositionalKinds() {
  TCustomWypSlowa& words = *GetWords();
  for (int g = 0; g < words.GroupCount(); ++g) {
    TCustomWypGrupa& group = *Group(g);
    if (group.GroupClass != group_class::Noun) continue;
    const int f = group.First;
    // The name test comes first, so an untranslated word right after a noun group gets kind 19
    // even if its group is also prepositional.
    if (WordHasFeature(f, kNotTranslatedFeature) && InNounGroup(f - 1))
      group.SetKind(kNameAppositionKind);
    else if (group.IsPrepositionalGroup())
      group.SetKind(kPrepositionalKind);
  }
}

// --- Step 29 ---

void TWypowiedzeniePl::LinkDetachedAdjectives() {
  // Walks right from an adjective or participle alone in its group to a one-word nominal group
  // sharing a gender and case with it. A Polish pair gets only rule traces; flags are set just for
  // a Russian active participle and its noun.
  const bool russian = SourceLanguage == kLangRussian;
  const CharSet modifiers = AdjectiveCodes | ParticipleCodes;
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsOneWordNounGroup(i) || !WordCodeIn(i, modifiers)) continue;
    // The walk passes over nominal groups only, so walks of different
    // adjectives never cover the same words.
    int a = i + 1;
    while (a < WordCount()) {
      if (IsOneWordNounGroup(a) && WordCodeIn(a, NominalCodes) &&
          !GroupOf(i)->GenderCases.CommonCases(GroupOf(a)->GenderCases).empty()) {
        if (russian && WordCodeIn(i, ActiveParticipleCodes)) {
          GroupOf(i)->IncludeFlag(kCarriesKindFlag);
          GroupOf(a)->IncludeFlag(kTakesKindFlag);
        }
        Word(i)->AddRuleTrace("[GNNC_POCZ]");
        Word(a)->AddRuleTrace("[GNNC_KON]");
        // The search goes on behind the linked noun.
        i = a;
        break;
      }
      // A nominal group that does not agree is skipped whole, as is one inside a prepositional
      // group starting one word later. An adverbial word before a nominal group is stepped over,
      // and anything else ends the walk without a link.
      if (IsInNominalGroup(a))
        a = GroupEnd(a, false) + 1;
      else if (InPrepositionalGroup(a + 1) && IsInNominalGroup(a + 1))
        a = GroupEnd(a + 1, false) + 1;
      else if (WordClassIs(a, kAdverbialPhraseClass) && IsInNominalGroup(a + 1))
        a = a + 1;
      else
        break;
    }
  }
}

// --- Step 32 ---

void TWypowiedzeniePl::LinkCoordinatedGroups() {
  // "się" and untranslated words neither start a chain nor continue one.
  const auto member = [this](int k) {
    return IsInNominalGroup(k) && !WordIs(k, "się"_w, false, false) && !WordHasFeature(k, kNotTranslatedFeature);
  };
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsNounGroupStart(i) || !member(i)) continue;
    std::string c = ChainCodes(GroupOf(i)->CaseNumberCodes);
    const int firstEnd = GroupEnd(i, false);
    int j = firstEnd;
    // The first group may have several words, but each later member must be a single noun right
    // after a connector. The shared cases shrink with each member: "147" joined by "4" leaves "4".
    while (WordIsOneOf(j + 1, kChainConnectors, false, false)) {
      const int n = j + 2;
      if (!IsOneWordNounGroup(n) || !member(n) || !WordClassIs(n, word_class::Noun)) break;
      const std::string& codes = GroupOf(n)->CaseNumberCodes;
      if ((codes == "1BD" || codes == "1B") && WordIs(j + 1, ",", false, false)) break;
      const std::string shared = CommonChars(c, ChainCodes(codes));
      // Stopping here keeps c as it was for the members already accepted, so a chain with at least
      // one link never has empty codes and c.front() below is valid.
      if (shared.empty()) break;
      c = shared;
      j = n;
    }
    if (j > firstEnd) {
      const bool afterPreposition = WordClassIs(i - 1, word_class::Preposition);
      for (int k = i; k <= j; ++k) {
        if (!IsNounGroupStart(k)) continue;
        TCustomWypGrupa& g = *GroupOf(k);
        g.CaseNumberCodes = c;
        // A plural group becomes singular when the first shared code is a digit.
        if (g.Number == 2 && kSingular.find(c.front()) != std::string_view::npos) g.Number = 1;
        // The first group gets the shared cases but none of the chain flags.
        if (k == i) continue;
        g.IncludeFlag(kCoordinatedFlag);
        g.IncludeFlag(kChainMemberFlag);
        if (afterPreposition) g.IncludeFlag(kChainAfterPrepositionFlag);
      }
    }
    i = j;
  }
}

// --- Step 55 ---

void TWypowiedzeniePl::MarkAdjacentAgreeingGroups() {
  // Compares neighbouring one-word groups in Polish text only. Their gender and case slots must be
  // identical and not empty; a mere overlap is not enough. The flags go on the later group, so in
  // a run of three agreeing words the second and third are marked.
  if (SourceLanguage == kLangRussian) return;
  for (int i = 1; i < WordCount(); ++i) {
    if (!IsOneWordNounGroup(i - 1) || !IsOneWordNounGroup(i) || WordCodeIn(i, kCode160)) continue;
    const std::string before = Word(i - 1)->GenderCases.GetCases(TRodzajCasus::kGenderSlots);
    if (before.empty() || before != Word(i)->GenderCases.GetCases(TRodzajCasus::kGenderSlots)) continue;
    GroupOf(i)->IncludeFlag(kCoordinatedFlag);
    GroupOf(i)->IncludeFlag(kAppositionFlag);
  }
}

}  // namespace vrk
