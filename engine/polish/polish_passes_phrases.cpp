// Inflected dictionary phrases and the nominal features of the words. The
// word list finds a phrase only as the dictionary spells it; a verb phrase
// in a finite form ("dał mi spokój" for "dać spokój") or a noun phrase in
// the plural is found here: the words after the first join it when the
// joined text is a phrase form of the cross-references or a phrase
// headword of the main dictionary, and the first word is looked up again
// under the headword found. Then the gender, number and case codes of every
// word; the adjective-or-noun reading of a word that has both; and the
// priority marks inside adjective-noun groups.
#include <mutex>
#include <string>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/search_options.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/inflection/entry_inflection.h"
#include "engine/polish/polish_group_tables.h"
#include "engine/polish/polish_utterance.h"

namespace vrk {
namespace {

using namespace polish_groups;

constexpr int kJoinedPhraseFeature = 227;
constexpr int kPluralOnlyFeature = 85;
constexpr int kPreferredMark = 'd';
constexpr char kTailMark = '\xF7';  // a reference's headword is cut here
constexpr std::string_view kSingular = "1234567";
constexpr std::string_view kPlural = "ABCDEF";

constexpr CharSet kNounCodes = CodesOf({{181, 250}});
constexpr CharSet kNominalCodes = CodesOf({{91, 99}, {181, 250}});
constexpr CharSet kNominalOrPronounCodes = CodesOf({{91, 99}, {160, 160}, {181, 250}});

// The text the word was created with, in engine text.
std::string TokenText(const TCustomWypSlowo& w) {
  return w.WideText.empty() ? w.Text : Utf8ToEngine(Utf16ToUtf8(w.WideText));
}

// A word's text as a phrase word: a capital that only the sentence start
// gave goes.
std::string InOwnCase(const TCustomWypSlowo& w, std::string text) {
  if (w.SourceCapital != 0 && StartsUpperCase(text) && w.CapitalisationStyle() == 1)
    text = ApplyCaseStyle(text, 2, true);
  return text;
}

// The headword of the first reference of the phrase whose headword has an
// entry of the main dictionary without the second mark; empty when none.
// code: the form code the phrase's references give it, the word's own code
// when one of them has it (a first word read as another word, "mamy" as
// "mama", takes the phrase's form).
std::string ReferencedHeadword(TPodZestawSlownikow& subset, std::string_view phrase, int& code) {
  TOdwolania found;
  {
    std::lock_guard guard(subset.References->Lock);
    TZnajdzOpcje record;
    InitFindOptionsEx(phrase, 0, 0, 0, 0, 0, 0, record);
    if (!subset.References->Find(record)) return {};
    found.Assign(subset.References->FoundReferences);
  }
  const auto headwordOf = [](const TOdwolanie& reference) {
    return reference.Headword.substr(0, reference.Headword.find(kTailMark));
  };
  for (const auto& reference : found.Items) {
    const std::string head = headwordOf(*reference);
    std::lock_guard guard(subset.Main->Lock);
    int line = 0;
    if (!subset.Main->FindWord(head, line) || subset.Main->SharedEntry(line)->Filtered2) continue;
    bool own = false;
    for (const auto& other : found.Items) own = own || (headwordOf(*other) == head && other->FormCode == code);
    if (!own) code = reference->FormCode;
    return head;
  }
  return {};
}

}  // namespace

// --- Inflected phrases ---

bool TWypowiedzeniePl::JoinPhraseAt(int a, bool clitic, bool pluralBase) {
  if (!IsValidWord(a) || Dictionaries == nullptr || Dictionaries->Main == nullptr) return false;
  TPodZestawSlownikow& subset = *Dictionaries;
  TWypSlowoPl& first = *Word(a);
  const bool russian = SourceLanguage == kLangRussian;
  int skipped = -1;
  if (clitic) {
    if (!WordClassIs(a, word_class::Verb) ||
        !WordIsOneOf(a + 1, russian ? kRussianPhraseClitics : kPolishPhraseClitics, false, false))
      return false;
    skipped = a + 1;
  }
  std::string override;
  if (pluralBase) {
    if (!WordClassIs(a, word_class::Noun) || first.Meanings.Count() == 0 ||
        !HaveCommonChar(first.Meanings.GetItem(0).CaseNumberCodes, kPlural))
      return false;
    const std::string code = first.Meanings.SenseCodeOfClass(0, word_class::Noun);
    InflectPolishEntrySimple(first.BaseForm + " *" + code, 1, 2, 0, 0, 0, 0, 0, override);
    if (override.empty() || override == TokenText(first)) return false;
  }
  int code = first.GrammarCode;

  // The phrase of words a .. last, the skipped word left out.
  const auto phraseText = [&](int last, bool working) {
    std::string text = working ? first.Text : InOwnCase(first, override.empty() ? TokenText(first) : override);
    text += GetWords()->BeforeAfter(a).After;
    for (int k = a + 1; k <= last; ++k) {
      if (k == skipped) continue;
      TPrzedPo& spacing = GetWords()->BeforeAfter(k);
      text += spacing.Before + Word(k)->Text;
      if (k < last) text += spacing.After;
    }
    if (!russian)
      for (std::size_t p = text.find("' "); p != std::string::npos; p = text.find("' ", p)) text.erase(p + 1, 1);
    for (std::size_t p = text.find("  "); p != std::string::npos; p = text.find("  ", p)) text.erase(p, 1);
    return Trim(text);
  };
  const int shortest = clitic ? a + 2 : a + 1;
  // The longest phrase from a that is a headword of the dictionary: its last word, or -1.
  const auto longestIn = [&](TTransSlownik& dictionary) {
    std::lock_guard guard(dictionary.Lock);
    int last = -1;
    TZnajdzOpcje record;
    InitFindOptionsEx(phraseText(shortest, false), 0, 0, 0, 0, 0, 0, record);
    int index = -1;
    if (dictionary.FindOrNearest(record, index)) last = shortest;
    for (int k = shortest + 1; index >= 0 && k < WordCount(); ++k) {
      InitFindOptionsEx(phraseText(k, false), 0, 0, 0, 0, 0, 0, record);
      if (dictionary.FindPrefixFrom(record, index)) last = k;
    }
    return last;
  };
  if (shortest >= WordCount()) return false;

  int g = -1;
  std::string headword;
  if (subset.References != nullptr) {
    g = longestIn(*subset.References);
    if (g >= 0) {
      const std::string phrase = phraseText(g, false);
      int referenced = code;
      if (!IsInAngleList(phrase, kExcludedPhrases, false, false))
        headword = ReferencedHeadword(subset, phrase, referenced);
      if (headword.empty()) g = -1;
      else code = referenced;
    }
  }
  if (g < 0) {
    g = longestIn(*subset.Main);
    if (g >= 0) headword = phraseText(g, false);
  }

  // An excluded phrase stays apart in any form of its first word.
  const auto excluded = [&](std::string_view text) { return IsInAngleList(text, kExcludedPhrases, false, false); };
  bool accepted = false;
  if (g >= 0 && !excluded(phraseText(g, false)) && !excluded(headword) &&
      !(clitic && g == a + 2 && WordClassIs(g, word_class::Preposition))) {
    // The entry of the headword found decides (a finite form reaches its
    // infinitive's phrase this way).
    std::lock_guard guard(subset.Main->Lock);
    int line = 0;
    if (subset.Main->FindWord(headword, line)) {
      const auto entry = subset.Main->SharedEntry(line);
      const TTransSlownikPodrekord* sub = entry->Subrecords.GetItem(0);
      accepted = !entry->Filtered2 && sub != nullptr && sub->Meanings.Count() > 0 &&
                 (WordClassIs(a, word_class::Verb) || sub->Code.starts_with("%"));
    }
  }
  if (accepted) {
    const std::string joined = phraseText(g, true);
    TCustomWypSlowo& receiver = skipped >= 0 ? *Word(skipped) : first;
    for (int k = g; k > a; --k) {
      if (k == skipped) continue;
      receiver.AdoptSubUtterances(*Word(k));
      GetWords()->DeleteWord(k);
    }
    // The look-up under the headword gives every meaning the remembered code back.
    RelookUpWord(a, headword, code, joined);
    TWypSlowoPl& w = *Word(a);
    w.DeriveMeaningFeatures();
    w.IncludeFeature(kJoinedPhraseFeature);
    return true;
  }
  if (!pluralBase && WordClassIs(a, word_class::Noun)) return JoinPhraseAt(a, clitic, true);
  return false;
}

void TWypowiedzeniePl::JoinInflectedPhrases() {
  for (int i = 0; i + 1 < WordCount(); ++i) {
    if (!WordClassIn(i, ClassBit(word_class::Noun) | ClassBit(word_class::Verb) | ClassBit(word_class::Adjective)))
      continue;
    if (!JoinPhraseAt(i, false, false) && i < WordCount() - 2) JoinPhraseAt(i, true, false);
  }
}

// --- Nominal features ---

void TWypowiedzeniePl::DeriveNominalFeatures() {
  const bool polish = SourceLanguage == kLangPolish;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    w.TakeNominalFeatures();
    if (polish && w.WordClass == word_class::Noun && w.Meanings.Count() > 0) {
      bool nounSense = false, pronounSense = false;
      for (int k = 0; k < w.Meanings.Count(); ++k) {
        nounSense = nounSense || !w.Meanings.SenseCodeOfClass(k, word_class::Noun).empty();
        pronounSense = pronounSense || !w.Meanings.SenseCodeOfClass(k, word_class::Pronoun).empty();
      }
      if (!nounSense && pronounSense) {
        for (int k = 0; k < w.Meanings.Count(); ++k) {
          w.Meanings.GetItem(k).GrammarCode = 160;
          w.Meanings.GetItem(k).WordClass = word_class::Pronoun;
        }
        w.SetGrammarCode(160);
        w.WordClass = word_class::Pronoun;
      }
    }
    if (w.Meanings.Count() > 0 && w.Meanings.GetItem(0).Form.Features.Has(kPluralOnlyFeature)) {
      w.IncludeFeature(kPluralOnlyFeature);
      w.Number = 2;
    }
    const std::string& codes = w.CaseCodes();
    const bool singular = HaveCommonChar(codes, kSingular), plural = HaveCommonChar(codes, kPlural);
    if (singular && plural)
      w.Number = 0;
    else if (singular)
      w.Number = 1;
    else if (plural)
      w.Number = 2;
  }
}

void TWypowiedzeniePl::ChooseAdjectiveOrNoun() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    TZnaczenia& meanings = w.Meanings;
    // The first meaning of the codes; a later raised one replaces a held one that is not.
    const auto candidate = [&](const CharSet& codes, const CharSet& except) {
      int found = -1;
      for (int k = 0; k < meanings.Count(); ++k) {
        const TZnaczenie& m = meanings.GetItem(k);
        if (!HasCode(codes, m.GrammarCode) || HasCode(except, m.GrammarCode)) continue;
        if (found < 0 || (m.HasRaisedPriority() && !meanings.GetItem(found).HasRaisedPriority())) found = k;
        if (meanings.GetItem(found).HasRaisedPriority()) break;
      }
      return found;
    };
    const int adjective = candidate(AdjectiveCodes, kNounCodes);
    const int noun = candidate(kNounCodes, CharSet());
    if (adjective < 0 || noun < 0 || (adjective != 0 && noun != 0)) continue;
    TZnaczenie& adj = meanings.GetItem(adjective);
    TZnaczenie& nn = meanings.GetItem(noun);
    if (adj.HasRaisedPriority() != nn.HasRaisedPriority() &&
        (IsLoweredPriority(adj.PriorityMark) || IsLoweredPriority(nn.PriorityMark) || adj.PriorityMark == 0 ||
         nn.PriorityMark == 0))
      continue;
    if (WordCodeIn(i + 1, kNominalOrPronounCodes)) {
      const int gender = Word(i + 1)->Gender;
      const int selector = gender < 0 ? TRodzajCasus::kAllSlots : gender > 4 ? TRodzajCasus::kGenderSlots : gender;
      if (HaveCommonChar(CasesOfModifierMeaning(i, selector), Word(i + 1)->CaseCodes())) {
        w.ChooseMeaning(adjective, false);
        w.TakeNominalFeatures();
        continue;
      }
    }
    if (!WordClassIs(i - 1, word_class::Preposition)) continue;
    const std::string government = Word(i - 1)->FirstEntryRemark();
    const bool nounFits = HaveCommonChar(government, nn.CaseNumberCodes);
    const bool adjectiveFits = HaveCommonChar(government, adj.CaseNumberCodes);
    if (nounFits == adjectiveFits) continue;
    TZnaczenie& chosen = nounFits ? nn : adj;
    TZnaczenie& other = nounFits ? adj : nn;
    if (IsRaisedPriority(other.PriorityMark)) {
      if (chosen.PriorityMark < other.PriorityMark)
        chosen.PriorityMark = kPreferredMark;
      else
        other.PriorityMark = kNormalPriority;
    }
    w.ChooseMeaning(nounFits ? noun : adjective, false);
    w.TakeNominalFeatures();
  }
}

void TWypowiedzeniePl::NormalisePriorityInGroups() {
  const CharSet modifiers = AdjectiveCodes | ParticipleCodes;
  const auto lower = [](TZnaczenia& meanings, const CharSet& codes) {
    for (int k = 0; k < meanings.Count(); ++k) {
      TZnaczenie& m = meanings.GetItem(k);
      if (m.HasRaisedPriority() && HasCode(codes, m.GrammarCode)) m.PriorityMark = kNormalPriority;
    }
  };
  const auto neighbourIn = [this](int i, const CharSet& codes) {
    return (WordCodeIn(i + 1, codes) && InSameGroup(i, i + 1)) || (WordCodeIn(i - 1, codes) && InSameGroup(i, i - 1));
  };
  for (int i = 0; i < WordCount(); ++i) {
    TZnaczenia& meanings = Word(i)->Meanings;
    if (meanings.Count() == 0 || !meanings.GetItem(0).HasRaisedPriority()) continue;
    if (WordCodeIn(i, AdjectiveCodes)) {
      if (neighbourIn(i, kNominalOrPronounCodes)) lower(meanings, kNominalCodes);
    } else if (WordCodeIn(i, kNounCodes)) {
      if (neighbourIn(i, modifiers)) lower(meanings, modifiers);
    }
  }
}

}  // namespace vrk
