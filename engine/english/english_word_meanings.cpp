// The English word's choice of meanings and its alternative translations,
// and the word helpers that the rule passes call.
//
// After the rule passes the final choice (TWypowiedzenieEn::ChooseEquivalents)
// calls SelectMeanings on every translated word, which prunes the candidate
// meanings and picks each one's sense sub-record, and then BuildTranslations,
// which turns the equivalents of those senses (FilterByProfiles) into the
// word's alternatives. A sub-record's code text says what kind of sense it
// is: "6" transitive, "7" intransitive, "8"/"81" both, "82" with feature 54,
// "71" reflexive, "88" the auxiliary sense, the same with "3" in front for
// phrasal verbs; the redirect and special codes never translate.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_word_lists.h"
#include "engine/english/english_word_token_lists.h"
#include "engine/english/english_words.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/entry_code_helpers.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/language_word_lists.h"
#include "engine/sentence/meaning_selection.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// Turns an English word's dictionary readings into an ordered list of target-language
// alternatives. SelectMeanings deletes readings and sub-records that do not fit and stores the
// chosen sub-record in each reading's SenseIndex, with -1 for none. BuildTranslations drops some
// inflection codes, then lets BuildOutputAlternatives read those indices and fill Alternatives.
// For each reading it calls FilterByProfiles, which leaves its result in the SelectedEquivalents
// member until the next call clears it. The pruning cannot be undone from here, so the
// transitivity and reading features must be set before SelectMeanings runs.
constexpr int kPerfectAuxiliaryMark = 42;
constexpr int kContinuousAuxiliaryMark = 43;
constexpr int kPerfectMainVerbMark = feature::PERF;
constexpr int kContinuousMainVerbMark = feature::CONT;
constexpr std::string_view kPolishReflexive = "się"_w;

using Subrecord = TTransSlownikPodrekord;

// Compares whole code texts, so "8" does not match "81"; each variant has to be listed.
bool CodeIs(const Subrecord& sub, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), std::string_view(sub.Code)) != codes.end();
}
// The list holds codes that begin with 3, such as "36" and "306", but not the plain "6", "7", "8",
// "71", "82" or "88". A test that refuses these codes therefore still lets the plain verb senses
// through. "391", "392" and "395" stand in the redirect list as well.
bool IsVerbSenseCode(std::string_view code) { return IsInAngleList(code, english_tokens::kVerbCodes, false, false); }
// The redirect and special codes ("=", "Ą", "91" ... "395").
bool IsRedirectCode(std::string_view code) { return IsInAngleList(code, english_tokens::kSpecialCodes, false, false); }
// The verb codes and the redirect and special codes.
bool IsSpecialCode(std::string_view code) { return IsVerbSenseCode(code) || IsRedirectCode(code); }

// The classes a meaning's grammar code may stand for.
WordClassSet ClassesOfMeaningCode(const TZnaczenie& meaning, std::uint8_t language) {
  // The range test comes before the cast because a cast alone would wrap: 257 would turn into 1
  // and give the classes of an unrelated code. A code out of range gives the empty set.
  return InRange(meaning.GrammarCode, 0, 255)
             ? WordClassesOfCode(static_cast<std::uint8_t>(meaning.GrammarCode), language)
             : WordClassSet{0};
}

// Moves sub-record s of a meaning to the front, keeping its two sense
// indices on the sub-records they named.
void MoveSubrecordToFront(TZnaczenie& meaning, int s) {
  // Index 0 is already in front, and a negative index names no sub-record.
  if (s <= 0) return;
  meaning.MutableEntry().Subrecords.Move(s, 0);
  // Example with s = 2: an index of 0 becomes 1, 1 becomes 2, 2 becomes 0, and 3 stays. An index
  // of -1 (no sense chosen) stays -1 because of the test for >= 0.
  for (std::int32_t* index : {&meaning.SenseIndex, &meaning.SecondSenseIndex}) {
    if (*index == s) {
      *index = 0;
    } else if (*index >= 0 && *index < s) {
      ++*index;
    }
  }
}

// The two alternatives show the same rendering: the same non-empty ready
// text, or the same non-empty lines with the same roles and engine value.
bool SameRendering(const TTlumaczenie& later, const TTlumaczenie& earlier) {
  // Equal ready texts are enough by themselves; the lines and roles are then not compared.
  if (!later.ReadyText.empty() && later.ReadyText == earlier.ReadyText) return true;
  const std::string lines = JoinedLines(later);
  // The role bytes take part so that the participle copies made in BuildOutputAlternatives, which
  // share their lines and differ in role, are not thrown out as duplicates. Two alternatives
  // without any lines do not count as equal here.
  return !lines.empty() && lines == JoinedLines(earlier) && later.EngineByte1 == earlier.EngineByte1 &&
         later.EngineByte2 == earlier.EngineByte2 && later.EngineValue == earlier.EngineValue;
}

}  // namespace

// --- Feature setter and the helpers of the passes ---

void TWypSlowoEn::IncludeFeature(int n) {
  // Some features shut out another one, and Z and O also set the word class. The exclusion lives
  // in this setter, so code that writes to Features directly, as SetTransitivityFeatures does,
  // bypasses it.
  switch (n) {
    case feature::Z:
      ExcludeFeature(feature::O);
      WordClass = word_class::Pronoun;
      break;
    case feature::O:
      ExcludeFeature(feature::Z);
      WordClass = word_class::Determiner;
      break;
    // This works one way: including SaP removes Sa, but including Sa leaves SaP in place. The same
    // holds for PP and P.
    case feature::SaP:
      ExcludeFeature(feature::Sa);
      break;
    case feature::PP:
      ExcludeFeature(feature::P);
      break;
    default:
      break;
  }
  Features.Include(n);
}

// A word with the Date feature is not ruled out at once: it can still count as a numeral through
// grammar code 80 and a first sense of "55" or "455".
bool TWypSlowoEn::IsNumeral() const {
  if (HasFeature(feature::Number) && !HasFeature(feature::Date)) return true;
  if (GrammarCode != 80) return false;
  const std::string code = Meanings.FirstSenseCodeOfClass(WordClass);
  return code == "55" || code == "455";
}

// The first reading that is not from the user dictionary decides alone. If it has no sub-record
// the answer is NoClass, even when a later reading has one.
int TWypSlowoEn::FirstSenseClass() const {
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    if (m.IsFromUserDictionary()) continue;
    const Subrecord* first = m.Entry().Subrecords.GetItem(0);
    if (first == nullptr) return word_class::NoClass;
    return WordClassOfEntryCode(first->Code, SourceLanguage, false, false, m.Entry().Headword);
  }
  return word_class::NoClass;
}

bool TWypSlowoEn::FirstSenseClassIn(WordClassSet classes) const { return ClassMaskHas(classes, FirstSenseClass()); }

// Works on each main-dictionary reading separately, so several readings can be reordered in one
// call. The result tells whether at least one had a sub-record of the class; if none had, nothing
// changes.
bool TWypSlowoEn::PreferSubRecordOfClass(int wordClass) {
  bool found = false;
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.GetItem(i);
    if (!m.IsFromMainDictionary()) continue;
    const auto& subs = m.Entry().Subrecords.Items;
    for (std::size_t s = 0; s < subs.size(); ++s) {
      if (WordClassOfEntryCode(subs[s]->Code, SourceLanguage, true, false, m.Entry().Headword) != wordClass) continue;
      MoveSubrecordToFront(m, static_cast<int>(s));
      found = true;
      // The walk has to stop after the move, since the move changes the list that s and subs refer
      // to.
      break;
    }
  }
  return found;
}

// The first non-user reading whose code allows a verb decides, by whichever of "6" and "7" comes
// first in it. Other codes are passed over: "8", "7", "6" gives false, and "8" alone gives false
// too.
bool TWypSlowoEn::IsTransitiveFirst() const {
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    if (m.IsFromUserDictionary() || !ClassMaskHas(ClassesOfMeaningCode(m, SourceLanguage), word_class::Verb)) continue;
    for (const auto& sub : m.Entry().Subrecords.Items) {
      if (sub->Code == "6") return true;
      if (sub->Code == "7") return false;
    }
    // Later readings are not asked, even when this one has neither code.
    return false;
  }
  return false;
}

// Looks through all readings, those of the user dictionary included, and needs the exact code
// "71".
bool TWypSlowoEn::HasReflexiveSense() const {
  for (int i = 0; i < Meanings.Count(); ++i)
    for (const auto& sub : Meanings.GetItem(i).Entry().Subrecords.Items)
      if (sub->Code == "71") return true;
  return false;
}

void TWypSlowoEn::SetTransitivityFeatures() {
  FormClass = 0;
  if (Meanings.Count() == 0) return;
  for (int n : {feature::T, feature::I, feature::N}) ExcludeFeature(n);
  // The senses of phrasal verbs count only when the word has no plain verb sense.
  FeatureSet phrasal;
  char digit = 0;
  const auto takeDigit = [this, &digit] {
    if (digit != 0) return;
    if (HasFeature(feature::T)) {
      digit = '4';
    } else if (HasFeature(feature::I)) {
      digit = '5';
    }
  };
  for (int i = 0; i < Meanings.Count(); ++i) {
    for (const auto& sub : Meanings.GetItem(i).Entry().Subrecords.Items) {
      if (CodeIs(*sub, {"6"})) {
        Features.Include(feature::T);
      } else if (CodeIs(*sub, {"7"})) {
        Features.Include(feature::I);
      } else if (CodeIs(*sub, {"8", "81"})) {
        Features.Include(feature::T).Include(feature::I);
      } else if (CodeIs(*sub, {"82"})) {
        Features.Include(feature::N);
      } else if (CodeIs(*sub, {"36", "306"})) {
        phrasal.Include(feature::T);
      } else if (CodeIs(*sub, {"37", "307"})) {
        phrasal.Include(feature::I);
      } else if (CodeIs(*sub, {"38", "381"})) {
        phrasal.Include(feature::T).Include(feature::I);
      } else if (CodeIs(*sub, {"382", "3082"})) {
        phrasal.Include(feature::N);
      }
      takeDigit();
    }
    // With all three features set, further readings could change neither the features nor the
    // digit.
    if (HasFeature(feature::T) && HasFeature(feature::I) && HasFeature(feature::N)) break;
  }
  // The phrasal features arrive together, so their order in the dictionary is lost: "37" followed
  // by "36" gives '4'. If N is the only one, the digit stays 0.
  if (!HasFeature(feature::T) && !HasFeature(feature::I) && !HasFeature(feature::N) && !phrasal.Empty()) {
    Features |= phrasal;
    takeDigit();
  }
  FormClass = static_cast<std::uint8_t>(VerbFormClass(Features, digit));
}

// Takes the first sub-record, in reading order, whose class the current grammar code allows, and
// switches the word to that class. User readings are skipped, and when nothing fits the word is
// left as it is.
void TWypSlowoEn::ChooseMeaningForCode() {
  // For an English word whose code is now 2 and was saved as 11, a noun or verb sub-record fits
  // even if code 2 itself does not allow that class.
  const bool participleNoun = SourceLanguage == kLangEnglish && GrammarCode == 2 && SavedGrammarCode == 11;
  // A code outside 0 to 255 gives an empty set, so no sub-record fits and the method changes
  // nothing.
  const WordClassSet allowed =
      InRange(GrammarCode, 0, 255) ? WordClassesOfCode(static_cast<std::uint8_t>(GrammarCode), SourceLanguage) : 0;
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    if (m.IsFromUserDictionary()) continue;
    for (const auto& sub : m.Entry().Subrecords.Items) {
      const int c = WordClassOfEntryCode(sub->Code, SourceLanguage, false, false, m.Entry().Headword);
      const bool fits =
          ClassMaskHas(allowed, c) || (participleNoun && (c == word_class::Noun || c == word_class::Verb));
      if (!fits) continue;
      // If no reading can be chosen for the class, the word takes the default code of that class
      // instead. The search ends here in both cases; later fitting sub-records are not tried.
      if (!ChooseMeaningOfClass(c))
        SetGrammarCode(DefaultCodeForWordClass(static_cast<std::uint8_t>(c), SourceLanguage, false));
      return;
    }
  }
}

void TWypSlowoEn::AdoptFirstMeaning() {
  AdoptNounAttributes();
  AdoptVerbAttributes();
}

// Takes over values from reading 0, so the order of the readings must be settled before the call.
void TWypSlowoEn::AdoptNounAttributes() {
  if (Meanings.Count() == 0) return;
  const TZnaczenie& m = Meanings.GetItem(0);
  // A value of zero or less means the reading states no number, and the word keeps the one it has.
  // The features in the next step are joined to the word's own, so adopting does not remove any.
  if (MeaningNumber(m) > 0) Number = MeaningNumber(m);
  Features |= MeaningNounFeatures(m);
  if (TextIsOneOf(kGenderlessPersonWords, false, false)) Gender = 0;
}

// Reading 0 overwrites the word's codes wherever it states one; the later readings may fill only
// what is still open.
void TWypSlowoEn::AdoptVerbAttributes() {
  if (Meanings.Count() == 0) return;
  const TZnaczenie& first = Meanings.GetItem(0);
  if (MeaningTenseCode(first) > 0) TenseCode = MeaningTenseCode(first);
  if (MeaningPersonNumberCode(first) > 0) PersonNumberCode = MeaningPersonNumberCode(first);
  if (!MeaningPersonNumberCodes(first).Empty()) CodeSets[0] = MeaningPersonNumberCodes(first);
  if (!MeaningTenseCodes(first).Empty()) CodeSets[1] = MeaningTenseCodes(first);
  Features |= MeaningVerbFeatures(first);
  for (int i = 1; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    // The word's own value is tested again for each reading, so the first one that states a code
    // wins. If TenseCode is still below 1, its code set is empty and the later readings give 0, 3
    // and 5, the word gets 3. A non-empty code set counts as known and blocks the filling.
    if (PersonNumberCode < 1 && CodeSets[0].Empty() && MeaningPersonNumberCode(m) > 0)
      PersonNumberCode = MeaningPersonNumberCode(m);
    if (TenseCode < 1 && CodeSets[1].Empty() && MeaningTenseCode(m) > 0) TenseCode = MeaningTenseCode(m);
  }
}

// --- Sense sub-records and equivalents ---

int TWypSlowoEn::PickSenseRecord(int meaning, bool verbCodes, int fallback, bool) {
  // Returns the index of a sub-record, or -1 for a bad reading index or when nothing fits. It goes
  // through ever looser tests, each over the whole list, so a stricter match further down beats a
  // looser one near the top.
  if (!InRange(meaning, 0, Meanings.Count() - 1)) return -1;
  const TZnaczenie& m = Meanings.GetItem(meaning);
  const auto& subs = m.Entry().Subrecords.Items;
  const WordClassSet mask = LookupMask();
  const bool verb = ClassMaskHas(mask, word_class::Verb);
  const bool transitive = HasFeature(feature::T);
  const bool intransitive = HasFeature(feature::I);
  const bool marked = transitive || intransitive || HasFeature(feature::N) || HasFeature(feature::R);
  const bool auxiliary = IsInAngleList(Text, kAuxiliaryVerbs, true, false);
  const auto inMask = [&](const Subrecord& sub) {
    return ClassMaskHas(mask, WordClassOfEntryCode(sub.Code, SourceLanguage, false, false, m.Entry().Headword));
  };
  const auto first = [&subs](auto test) {
    for (std::size_t s = 0; s < subs.size(); ++s)
      if (test(*subs[s])) return static_cast<int>(s);
    return -1;
  };

  int taken = first([&](const Subrecord& sub) {
    // With verbCodes set, the phrasal and similar verb codes may be taken in this first step;
    // without it they wait for the fallback steps.
    if (IsSpecialCode(sub.Code) && !(verbCodes && IsVerbSenseCode(sub.Code))) return false;
    if (verb && sub.Code == "88" && auxiliary) return true;
    if (verb && marked)
      return (sub.Code == "82" && HasFeature(feature::N)) || (sub.Code == "71" && HasFeature(feature::R));
    return sub.Code != "88" && inMask(sub);
  });
  // For a word that cannot be a verb the first test is final, also when it found nothing.
  if (taken >= 0 || !verb) return taken;
  if (transitive || intransitive) {
    taken = first(
        [&](const Subrecord& sub) { return (transitive && sub.Code == "6") || (intransitive && sub.Code == "7"); });
    if (taken < 0) taken = first([](const Subrecord& sub) { return CodeIs(sub, {"8", "81"}); });
  }
  if (taken >= 0) return taken;
  // A fallback of 0 asks for an exact sense, so the caller gets -1 and not a phrasal or otherwise
  // loose match.
  if (fallback == 0) return -1;
  if (transitive || intransitive) {
    taken = first([&](const Subrecord& sub) {
      return (transitive && CodeIs(sub, {"36", "306"})) || (intransitive && CodeIs(sub, {"37", "307"}));
    });
    if (taken < 0) taken = first([](const Subrecord& sub) { return CodeIs(sub, {"38", "381"}); });
  }
  if (taken < 0)
    taken = first([&](const Subrecord& sub) { return !IsSpecialCode(sub.Code) && sub.Code != "88" && inMask(sub); });
  if (taken < 0) taken = first([&](const Subrecord& sub) { return !IsSpecialCode(sub.Code) && inMask(sub); });
  // The loosening goes step by step: first "88" is kept out, then it is let in, then the phrasal
  // codes are let in, and redirects stay out throughout. A transitive verb whose one sub-record is
  // "7" gets index 0 from these steps, provided its class is in the mask.
  if (taken < 0) taken = first([&](const Subrecord& sub) { return !IsRedirectCode(sub.Code) && inMask(sub); });
  return taken;
}

// Fills SelectedEquivalents with pointers to the equivalents of one sub-record, best first, and
// returns whether there are any. The pointers refer to the reading's entry, so they must not
// outlive it. A bad index leaves the list empty.
bool TWypSlowoEn::FilterByProfiles(int meaning, int subrecord, bool all, bool more) {
  SelectedEquivalents.clear();
  if (!InRange(meaning, 0, Meanings.Count() - 1)) return false;
  const Subrecord* sub = Meanings.GetItem(meaning).Entry().Subrecords.GetItem(subrecord);
  if (sub == nullptr) return false;
  CharSet domains = Settings().Profiles.GetSelectedDomains();
  // Domain 0 does not count as a choice; if it was the only one selected, the domain stage is
  // skipped.
  domains.Remove(0);
  const TTransSlownikZnaczenia& equivalents = sub->Meanings;
  const int count = equivalents.Count();
  // Marks what is already in the result, so that the final step for `all` cannot add an equivalent
  // twice.
  std::vector<bool> selected(static_cast<std::size_t>(count), false);
  const auto select = [&](int k) {
    if (selected[static_cast<std::size_t>(k)]) return;
    selected[static_cast<std::size_t>(k)] = true;
    SelectedEquivalents.push_back(equivalents.GetItem(k));
  };
  // The stages run from strongest to weakest reason: forced, listed in PreferredEquivalents,
  // matching a domain, marked as preferred, anything at all. The first stage that finds something
  // ends the search, so results of different stages do not mix.
  for (int stage = 0; stage < 5 && SelectedEquivalents.empty(); ++stage) {
    if (stage == 1 && PreferredEquivalents.empty()) continue;
    if (stage == 2 && domains.Empty()) continue;
    for (int k = 0; k < count; ++k) {
      const TTransSlownikZnaczenie& e = *equivalents.GetItem(k);
      bool qualifies = false;
      switch (stage) {
        case 0:
          qualifies = e.Forced;
          break;
        case 1:
          qualifies = IsInAngleList(e.GetText(), PreferredEquivalents, false, false);
          break;
        case 2:
          qualifies = !(domains & e.Domains).Empty();
          break;
        case 3:
          qualifies = e.Preferred;
          break;
        default:
          qualifies = true;
          break;
      }
      if (!qualifies) continue;
      // A variant written after the equivalent is its partner of the other
      // aspect: the perfective one (first mark) or the imperfective one
      // (second mark, "±"), taken when the word wants that aspect.
      const TTransSlownikZnaczenie* next = k + 1 < count ? equivalents.GetItem(k + 1) : nullptr;
      const bool variant = next != nullptr && (next->Alternative || next->AltFlag);
      bool takeNext = false;
      if (next != nullptr && next->Alternative) {
        takeNext = HasFeature(feature::DOK);
      } else if (next != nullptr && next->AltFlag) {
        takeNext = HasFeature(feature::ImperfectiveWanted);
      }
      // The partner takes the place of the equivalent, not a place beside it.
      select(takeNext ? k + 1 : k);
      // The last stage accepts everything, so it stops after one equivalent even when more are
      // wanted.
      if (stage > 3 || !more) break;
      // Steps over the partner so that it is not judged again by itself. With A, its partner B,
      // and C all forced and more set, the result is A, C, or B, C when the word wants the aspect
      // of B.
      if (variant) ++k;
    }
  }
  // The rest follows in dictionary order. If equivalent 2 of four was chosen, the order becomes 2,
  // 0, 1, 3.
  if (all)
    for (int k = 0; k < count; ++k) select(k);
  return !SelectedEquivalents.empty();
}

// --- Reduction of the candidate meanings ---

void TWypSlowoEn::SelectMeanings() {
  // An untranslated word loses its readings for good, and nothing after this step runs for it.
  if (HasFeature(feature::NotTranslated)) {
    Meanings.Clear();
    return;
  }
  // A forced class outranks the word's own class, and the set holds just that one class.
  ClassSet = ClassBit(ForcedWordClass != word_class::NoClass ? ForcedWordClass : WordClass);
  const WordClassSet mask = LookupMask();
  const bool verb = ClassMaskHas(mask, word_class::Verb);
  const int mode = Settings().TrybPracy;

  // One meaning per dictionary line and code.
  for (int a = 0; a < Meanings.Count(); ++a) {
    const TZnaczenie& m = Meanings.GetItem(a);
    // Runs from the end so that a deletion does not shift readings still to be compared; the
    // earliest of equal readings stays. ResolveFormCodes can give two readings of a headword one
    // combined code, for example 2 for both 1 and 21, and such readings on the same line merge
    // here.
    for (int b = Meanings.Count() - 1; b > a; --b) {
      const TZnaczenie& o = Meanings.GetItem(b);
      if (o.DictionaryKind == m.DictionaryKind && o.Line == m.Line && o.GrammarCode == m.GrammarCode)
        Meanings.Delete(b);
    }
  }

  // Sub-records of classes the word cannot have go; the first sub-record
  // of the first meaning stays when nothing else would.
  const bool byClassSet = ModeIn(kMostProbableModes, mode);
  // The walk goes backwards through readings and sub-records, so the first sub-record of the first
  // reading is visited last. By then this flag tells whether anything was kept, and that
  // sub-record can be spared if nothing was.
  bool passed = false;
  for (int a = Meanings.Count() - 1; a >= 0; --a) {
    TZnaczenie& m = Meanings.GetItem(a);
    const WordClassSet codeClasses = ClassesOfMeaningCode(m, SourceLanguage);
    for (int s = m.Entry().Subrecords.Count() - 1; s >= 0; --s) {
      const Subrecord& sub = *m.Entry().Subrecords.GetItem(s);
      const std::string_view headword = m.Entry().Headword;
      const int c = WordClassOfEntryCode(sub.Code, SourceLanguage, false, false, headword);
      // In the modes of the first branch the word's one class decides. In the others a sub-record
      // stays if the reading's code allows its class, if a derived word's mask does, or if its own
      // code equals the word's grammar code.
      const bool keep =
          byClassSet ? ClassMaskHas(ClassSet, c)
                     : ClassMaskHas(codeClasses, c) || (DerivationKind != 0 && ClassMaskHas(mask, c)) ||
                           EntryCodeToGrammarCode(sub.Code, SourceLanguage, false, false, headword) == GrammarCode;
      if (keep) {
        passed = true;
      } else if (passed || a != 0 || s != 0) {
        DeleteSubrecord(m, s);
      }
    }
    // Later steps take sub-records from the remaining readings, so one that lost them all must go.
    if (m.Entry().Subrecords.Count() == 0) Meanings.Delete(a);
  }

  // The chosen sense of each meaning.
  const bool auxiliary = IsInAngleList(Text, kAuxiliaryVerbs, true, false);
  const bool transitive = HasFeature(feature::T);
  const bool intransitive = HasFeature(feature::I);
  const auto inMask = [&](const TZnaczenie& m, const Subrecord& sub) {
    return ClassMaskHas(mask, WordClassOfEntryCode(sub.Code, SourceLanguage, false, false, m.Entry().Headword));
  };
  const auto firstIn = [](const TZnaczenie& m, auto test) {
    const auto& subs = m.Entry().Subrecords.Items;
    for (std::size_t s = 0; s < subs.size(); ++s)
      if (test(*subs[s])) return static_cast<int>(s);
    return -1;
  };
  bool anyChosen = false;
  for (int a = 0; a < Meanings.Count(); ++a) {
    TZnaczenie& m = Meanings.GetItem(a);
    int chosen = -1;
    if (!verb) {
      chosen = firstIn(m, [&](const Subrecord& sub) { return inMask(m, sub); });
    } else {
      chosen = firstIn(m, [&](const Subrecord& sub) {
        return (sub.Code == "88" && auxiliary) || (sub.Code == "82" && HasFeature(feature::N)) ||
               (sub.Code == "71" && HasFeature(feature::R));
      });
      if (chosen < 0 && (transitive || intransitive)) {
        chosen = firstIn(m, [&](const Subrecord& sub) {
          return (transitive && sub.Code == "6") || (intransitive && sub.Code == "7");
        });
        if (chosen < 0) chosen = firstIn(m, [](const Subrecord& sub) { return CodeIs(sub, {"8", "81"}); });
      }
    }
    // Writes -1 as well, so a choice from an earlier run does not survive.
    m.SenseIndex = chosen;
    anyChosen = anyChosen || chosen >= 0;
  }
  // A verb without a plain sense: the phrasal senses, then any of its class,
  // across the meanings in order; the first meaning that has one gets it.
  if (verb && !anyChosen) {
    // Once a sense is chosen, the remaining calls do nothing, because the loop condition fails at
    // once. The order of the calls is thus the order of preference: for a transitive verb, "36" in
    // the second reading beats "38" in the first.
    const auto chooseAcross = [&](auto test) {
      for (int a = 0; a < Meanings.Count() && !anyChosen; ++a) {
        TZnaczenie& m = Meanings.GetItem(a);
        m.SenseIndex = firstIn(m, [&](const Subrecord& sub) { return test(m, sub); });
        anyChosen = m.SenseIndex >= 0;
      }
    };
    if (transitive || intransitive) {
      chooseAcross([&](const TZnaczenie&, const Subrecord& sub) {
        return (transitive && CodeIs(sub, {"36", "306"})) || (intransitive && CodeIs(sub, {"37", "307"}));
      });
      chooseAcross([](const TZnaczenie&, const Subrecord& sub) { return CodeIs(sub, {"38", "381"}); });
    }
    chooseAcross([&](const TZnaczenie& m, const Subrecord& sub) { return sub.Code != "88" && inMask(m, sub); });
    chooseAcross([&](const TZnaczenie& m, const Subrecord& sub) { return inMask(m, sub); });
  }
  // Whether a user-dictionary meaning that is still there fits an active profile.
  bool userFits = false;
  for (int a = 0; a < Meanings.Count() && !userFits; ++a)
    userFits = Meanings.GetItem(a).IsFromUserDictionary() && MeaningFitsProfiles(a);
  // Gives the word at least one usable sense. When a user reading fits, its index may stay -1, and
  // BuildOutputAlternatives then turns it into 0.
  if (!anyChosen && !userFits && Meanings.Count() > 0) Meanings.GetItem(0).SenseIndex = 0;

  // The automatic modes keep one meaning.
  if (Meanings.Count() == 0 || ModeIn(kSingleAlternativeModes, mode)) return;
  // A reading to keep is found in each case: a user one if userFits is set, otherwise one with a
  // chosen sense, which the step above guarantees. The deletion below therefore cannot empty the
  // list.
  int keep = -1;
  for (int a = 0; a < Meanings.Count() && keep < 0; ++a) {
    const TZnaczenie& m = Meanings.GetItem(a);
    if (userFits ? m.IsFromUserDictionary() : m.SenseIndex >= 0) keep = a;
  }
  for (int a = Meanings.Count() - 1; a >= 0; --a)
    if (a != keep) Meanings.Delete(a);
}

// --- Translation building ---

void TWypSlowoEn::AddReflexiveSie(TTlumaczenie& alternative) const {
  // Looks at the last line alone, bare or with its code, so a second call does not append the word
  // again.
  if (TargetLanguage != kLangPolish) return;
  const std::vector<std::string>& lines = alternative.EquivalentLines;
  if (!lines.empty() && (lines.back() == kPolishReflexive || lines.back() == std::string(kPolishReflexive) + " *90"))
    return;
  alternative.EquivalentLines.emplace_back(kPolishReflexive);
}

void TWypSlowoEn::BuildTranslations() {
  // A verb's "się" and an adverb's words are not inflected.
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.GetItem(i);
    const auto codesToDrop = [&](const Subrecord& sub, const TTransSlownikZnaczenie& e, int k) {
      const int c = WordClassOfEntryCode(sub.Code, SourceLanguage, true, false, m.Entry().Headword);
      return !e.GetWordCode(k).empty() &&
             (c == word_class::Adverb || (c == word_class::Verb && e.GetWord(k) == kPolishReflexive));
    };
    // First just reads, and asks for the changeable entry only if there is a code to drop.
    // LookUpMeanings attaches entries through shared pointers, so an entry should not be opened
    // for change without need. Codes that are already empty do not count.
    bool needed = false;
    for (const auto& sub : m.Entry().Subrecords.Items)
      for (const auto& e : sub->Meanings.Items)
        for (int k = 0; k < e->WordCount() && !needed; ++k) needed = codesToDrop(*sub, *e, k);
    if (!needed) continue;
    for (const auto& sub : m.MutableEntry().Subrecords.Items)
      for (const auto& e : sub->Meanings.Items)
        for (int k = 0; k < e->WordCount(); ++k)
          if (codesToDrop(*sub, *e, k)) e->SetWordCode(k, "");
  }

  Alternatives.Clear();
  const bool grammarDisplay = ModeIn(kGrammarDisplayModes, Settings().TrybPracy);
  const bool auxiliaryMark = HasFeature(kPerfectAuxiliaryMark) || HasFeature(kContinuousAuxiliaryMark);
  // With the setting off, the first reading alone supplies the translations, so the order made by
  // the look-up and the passes decides the result.
  if (!Settings().DrugieZnaczenie)
    while (Meanings.Count() > 1) Meanings.Delete(Meanings.Count() - 1);
  // Kept before the reset because a word with a ready rendering gets its old value back in
  // BuildOutputAlternatives.
  const std::uint8_t notInDictionary = NotInDictionary;
  NotInDictionary = 0;
  CurrentAlternative = -1;
  RenderingDone = 0;
  if (GrammarCode == 0) OutputFlag = 0;
  // Must follow the test of the grammar code: in the grammar displays a marked auxiliary is built
  // even if its code is 0.
  if (grammarDisplay && auxiliaryMark) OutputFlag = 1;

  if (OutputFlag == 0) {
    Alternatives.Add();
  } else {
    BuildOutputAlternatives(notInDictionary);
  }

  // Added after BuildOutputAlternatives, which deletes alternatives without any text and would
  // remove this one. It also makes the list non-empty, so the name rule below does not apply to
  // such a word.
  if (grammarDisplay && auxiliaryMark) Alternatives.Insert(0);
  // A name the dictionary does not know is written as it stands.
  if (Alternatives.Count() == 0 &&
      (((HasFeature(feature::FirstName) || HasFeature(feature::Surname)) && TargetGender == 0) ||
       (HasFeature(feature::FirstName) && TargetGender == 3)))
    Alternatives.GetItem(Alternatives.Add()).ReadyText = BaseForm;
  // Read last, after the insertion and the name rule may have changed which alternative is first.
  // With no alternatives the old flags stay.
  if (Alternatives.Count() > 0) AlternativeFlags = Alternatives.GetItem(0).Flags;
}

// Takes the alternatives from one of three sources: the ready rendering, the word's own text, or
// the chosen senses. It then deletes empty ones, adjusts the lines, marks governed prepositions
// and removes duplicates. The parameter is the NotInDictionary value from before the reset.
void TWypSlowoEn::BuildOutputAlternatives(std::uint8_t notInDictionary) {
  const int mode = Settings().TrybPracy;
  const bool display = ModeIn(kSingleAlternativeModes, mode);
  const bool grammarDisplay = ModeIn(kGrammarDisplayModes, mode);
  // Several equivalents from one stage are collected only if there is at most one reading; with
  // more readings each normally gives a single one.
  const bool collectMore = Meanings.Count() <= 1 && Settings().DrugieZnaczenie;
  if (!ReadyRendering.empty()) {
    AddReadyRenderingAlternative();
    NotInDictionary = notInDictionary;
  } else if (TranslateFlag == 0) {
    Alternatives.GetItem(Alternatives.Add()).ReadyText = Text;
  } else {
    // One alternative per equivalent, and in the grammar displays a copy
    // for every participle role.
    const auto add = [this, grammarDisplay](int i, const TTransSlownikZnaczenie& e, std::string_view code) {
      const int first = Alternatives.Count();
      TTlumaczenie& a = Alternatives.GetItem(Alternatives.Add());
      CopyMeaningToTranslation(Meanings.GetItem(i), a);
      CopyEquivalentFeatures(e, a);
      for (int k = 0; k < e.WordCount(); ++k)
        if (!e.GetWord(k).empty()) a.EquivalentLines.push_back(e.GetWordWithCode(k));
      a.QualifierText = Trim(e.GetQualifiersText());
      a.FirstVariantMark = e.Alternative ? 1 : 0;
      a.EngineByte1 = EdRole;
      a.EngineByte2 = IngRole;
      a.MeaningIndex = i;
      // Code "81" also serves as the transitive sense, so the reflexive word is added only when
      // the verb is intransitive and not transitive.
      if (HasFeature(feature::I) && !HasFeature(feature::T) && code == "81") AddReflexiveSie(a);
      if (!grammarDisplay) return;
      // The -ing role wins if both apply. It gives four copies with EngineByte2 from 0 to 3, the
      // -ed role three with EngineByte1 from 0 to 2; the other byte keeps the word's own role. One
      // equivalent of an -ing form thus makes five alternatives.
      const bool ing = HasFeature(kContinuousMainVerbMark) || IngRole != 0;
      const bool ed = !ing && (HasFeature(kPerfectMainVerbMark) || EdRole != 0);
      const int roles = ing ? 4 : ed ? 3 : 0;
      for (int r = 0; r < roles; ++r) {
        const TTlumaczenie& original = Alternatives.GetItem(first);
        TTlumaczenie& copy = Alternatives.GetItem(Alternatives.Add());
        copy.EquivalentLines = original.EquivalentLines;
        copy.QualifierText = original.QualifierText;
        copy.FirstVariantMark = original.FirstVariantMark;
        copy.MeaningIndex = original.MeaningIndex;
        copy.MeaningAttributes = original.MeaningAttributes;
        copy.Features = original.Features;
        copy.EngineByte1 = ing ? EdRole : static_cast<std::uint8_t>(r);
        copy.EngineByte2 = ing ? static_cast<std::uint8_t>(r) : IngRole;
        copy.EngineValue = EnglishFormCode(copy.EngineByte1, copy.EngineByte2);
      }
    };
    for (int i = 0; i < Meanings.Count(); ++i) {
      TZnaczenie& m = Meanings.GetItem(i);
      // SelectMeanings may leave -1 on a reading, but an index is needed to read the code below.
      if (m.SenseIndex < 0) m.SenseIndex = 0;
      if (!FilterByProfiles(i, m.SenseIndex, display, collectMore)) continue;
      const std::string code = m.Entry().Subrecords.GetItem(m.SenseIndex)->Code;
      // Iterates over a copy, because the member list is working space that each FilterByProfiles
      // call clears.
      const std::vector<const TTransSlownikZnaczenie*> selected = SelectedEquivalents;
      for (const TTransSlownikZnaczenie* e : selected) add(i, *e, code);
    }
    // The remaining senses come after the chosen senses of all readings, so they do not push a
    // chosen one down. FilterByProfiles is not used for them: all their equivalents are listed.
    if (display) {
      for (int i = 0; i < Meanings.Count(); ++i) {
        const TZnaczenie& m = Meanings.GetItem(i);
        for (int s = 0; s < m.Entry().Subrecords.Count(); ++s) {
          const Subrecord& sub = *m.Entry().Subrecords.GetItem(s);
          if (s == m.SenseIndex || IsRedirectCode(sub.Code)) continue;
          for (const auto& e : sub.Meanings.Items) add(i, *e, sub.Code);
        }
      }
    }
  }

  for (int k = Alternatives.Count() - 1; k >= 0; --k) {
    const TTlumaczenie& a = Alternatives.GetItem(k);
    if (JoinedLines(a).empty() && a.ReadyText.empty() && a.QualifierText.empty()) Alternatives.Delete(k);
  }
  if (Alternatives.Count() == 0) {
    NotInDictionary = 1;
  } else {
    const std::string_view prepositions = GovernedPrepositionList(TargetLanguage);
    for (int k = 0; k < Alternatives.Count(); ++k) {
      TTlumaczenie& a = Alternatives.GetItem(k);
      AdjustEquivalents(a.EquivalentLines);
      if (a.EquivalentLines.empty() || prepositions.empty()) continue;
      const std::string& last = a.EquivalentLines.back();
      // A line may carry a code after a blank, as in "się *90", so just the part before the first
      // blank is looked up. A line without a blank is compared whole.
      if (IsInAngleList(last.substr(0, last.find(' ')), prepositions, false, false)) a.Flags |= 1;
    }
    // The steps after this delete from index 1 upwards, so the selected first alternative stays in
    // place.
    SelectAlternative(0);
    RenderingDone = 1;
  }
  if (ModeIn(kSimplifiedModes, mode) &&
      IsInAngleList(BaseForm, LanguageWordLists(SourceLanguage).FrequentWords, false, false))
    while (Alternatives.Count() > 1) Alternatives.Delete(Alternatives.Count() - 1);
  // The earlier of two equal alternatives stays, which keeps the preferred order. After a deletion
  // k is not raised, because the next alternative has moved into its place.
  for (int k = 1; k < Alternatives.Count();) {
    bool duplicate = false;
    for (int j = 0; j < k && !duplicate; ++j)
      duplicate = SameRendering(Alternatives.GetItem(k), Alternatives.GetItem(j));
    if (duplicate) {
      Alternatives.Delete(k);
    } else {
      ++k;
    }
  }
}

}  // namespace vrk
