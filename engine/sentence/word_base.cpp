/*
 * Keeps one word's text, codes, class and features in step with its list of candidate meanings. A
 * new token enters through ChangeText, which clears what belonged to the old one before
 * ClassifyToken runs; LookUp tries the dictionaries up to twice and adopts meaning 0. The front of
 * the list is the shared convention: the choice methods move the wanted meaning there and copy its
 * base form and, unless told otherwise, its codes into the word, and MeaningAdopted records that
 * this was done. SetText is the fallback when there is nothing to adopt. Sorting the meanings does
 * not adopt again.
 */
#include "engine/sentence/word_base.h"

#include <algorithm>

#include "engine/dictionaries/settings_search_options.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/inflection/phrase_inflection.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

constexpr char kSoftHyphen = '\xAD';

// The German articles that are never looked up.
constexpr std::string_view kGermanArticles = "<der><die><das><dem><den><ein><einer>";

// Spanish vowels with an acute and u with a diaeresis, capital and small.
constexpr CharSet kSpanishAccentedVowels{193, 201, 205, 211, 218, 220, 225, 233, 237, 243, 250, 252};

}  // namespace

TCustomWypSlowo::TCustomWypSlowo(TCustomWypSlowa& owner)
    : Owner(&owner),
      SourceLanguage(owner.SourceLanguage),
      TargetLanguage(owner.TargetLanguage),
      Dictionaries(owner.Dictionaries),
      OutputLanguage(owner.TargetLanguage),
      Meanings(owner.SourceLanguage, owner.TargetLanguage) {}

// Defined here because the header only forward-declares the nested list types, and destroying the
// unique_ptr members needs them complete.
TCustomWypSlowo::~TCustomWypSlowo() = default;

// --- Virtual operations ---

void TCustomWypSlowo::SetGrammarCode(int code) {
  NotInDictionary = 0;
  GrammarCode = code;
  // Nothing here sets OutputFlag back to 1, so a later positive code does not bring a dropped word
  // back into the output.
  if (code == 0) OutputFlag = 0;
  // A text that starts with neither a letter nor a digit, such as a punctuation mark, keeps the
  // code -1 and its previous word class.
  if (code == -1 && IsLetterOrDigitAt(Text, 1, SourceLanguage)) {
    GrammarCode = DefaultCodeForWordClass(word_class::Noun, SourceLanguage, false);
    WordClass = word_class::Noun;
    NotInDictionary = 1;
  } else if (code > 0) {
    // Features Z and O outrank the code's own class, also for codes above 255. Without them such a
    // high code leaves the class as it was.
    if (HasFeature(feature::Z)) {
      WordClass = word_class::Pronoun;
    } else if (HasFeature(feature::O)) {
      WordClass = word_class::Determiner;
    } else if (code <= 255) {
      WordClass = ClassOfCode(code);
    }
  }
}

// Adoption calls this with the word's own Text when no meaning can be taken, so everything derived
// from a dictionary entry has to be dropped here.
void TCustomWypSlowo::SetText(std::string_view text) {
  Meanings.Clear();
  Text = std::string(text);
  QueryText = Text;
  SecondText.clear();
  BaseForm = Text;
  // Must follow the assignment of Text, whose first character decides whether the word gets the
  // default noun code.
  SetGrammarCode(-1);
  ForcedWordClass = word_class::NoClass;
  MeaningAdopted = 0;
  // TextSet is put on the word whether or not it was there before; the other four features survive
  // only if the word already had them.
  FeatureSet kept{feature::TextSet};
  for (int n : {feature::TextSet, feature::KeptVerbatim, feature::NotTranslated, feature::KeptMark,
                feature::VerbatimToken})
    if (HasFeature(n)) kept.Include(n);
  Features = kept;
  Options.Clear();
  EdRole = IngRole = 0;
  InitialCapital = EveryWordCapitalised = AllCapitals = 0;
  EngineValue1 = -1;
  TargetGender = -1;
  CodeSet = CharSet();
  EngineText1.clear();
  Gender = -1;
  Number = -1;
  TargetNumber = -1;
  TargetVerbForm = -1;
  EngineText5.clear();
  EngineText6.clear();
  DerivationTemplates = {};
}

// --- Structure ---

int TCustomWypSlowo::Index() const { return Owner->IndexOfWord(this); }

std::string& TCustomWypSlowo::AfterText() { return Owner->BeforeAfter(Index()).After; }

std::string& TCustomWypSlowo::BeforeText() { return Owner->BeforeAfter(Index()).Before; }

TCustomWypSlowo* TCustomWypSlowo::AppendWord(std::string_view text, std::string_view before, std::string_view after,
                                             std::u16string_view wideText, bool sourceCapital, int sourceStart,
                                             int sourceEnd, const FeatureSet& features) {
  return Owner->AddWord(text, before, after, wideText, sourceCapital, sourceStart, sourceEnd, features);
}

// A word that is not in the list has index -1, and the marking then starts at the first word.
void TCustomWypSlowo::MarkToEnd(int n) {
  for (int i = std::max(Index(), 0); i < Owner->WordCount(); ++i) Owner->GetWord(i)->IncludeFeature(n);
}

// --- Text ---

void TCustomWypSlowo::ChangeText(std::string_view text) {
  // The comparison uses the text before soft hyphens are removed. The view must not point into
  // part of this word's own Text, which is cleared before the characters are copied.
  if (text.empty() || text == Text) return;
  Text.clear();
  for (char c : text)
    if (c != kSoftHyphen) Text += c;
  // The cached number belongs to the old text; clearing ValueKnown marks it as no longer valid.
  // All resets come before ClassifyToken, so that it starts without the old token's meanings and
  // adoption mark.
  ValueKnown = 0;
  StoredNumericValue = 0;
  StoredIntegerValue = 0;
  Meanings.Clear();
  ExcludeFeature(feature::TextSet);
  ExcludeFeature(feature::NotTranslated);
  MeaningAdopted = 0;
  ClassifyToken();
  if (BaseForm.empty()) BaseForm = Text;
}

bool TCustomWypSlowo::TextIsOneOf(std::string_view list, bool ignoreCase, bool ignoreDigits) const {
  if (SourceLanguage == kLangRussian)
    return IsInAngleList(FoldAccents(Text, kLangRussian, false, false, false),
                         FoldAccents(list, kLangRussian, false, false, false), ignoreCase, ignoreDigits);
  return IsInAngleList(Text, list, ignoreCase, ignoreDigits);
}

bool TCustomWypSlowo::TextIs(std::string_view word, bool ignoreCase, bool ignoreDigits) const {
  // The Russian case wraps the word as a one-item list, so that TextIsOneOf folds the accents on
  // both sides.
  if (SourceLanguage != kLangRussian) return IsAngleItem(Text, word, ignoreCase, ignoreDigits);
  std::string list;
  AppendAngleItem(list, word);
  return TextIsOneOf(list, ignoreCase, ignoreDigits);
}

// Splits at single blanks and skips the empty pieces that double blanks give. With "ab  cd" the
// pieces start at 0, 3 and 4, and the next start, 7, lies past the size 6 and ends the loop.
// Russian accents are not folded here.
bool TCustomWypSlowo::TextHasWordOf(std::string_view list, bool ignoreCase, bool ignoreDigits) const {
  std::size_t start = 0;
  while (start <= Text.size()) {
    std::size_t end = Text.find(' ', start);
    if (end == std::string::npos) end = Text.size();
    const std::string_view word = std::string_view(Text).substr(start, end - start);
    if (!word.empty() && IsInAngleList(word, list, ignoreCase, ignoreDigits)) return true;
    start = end + 1;
  }
  return false;
}

bool TCustomWypSlowo::StartsWithLetter() const { return IsLetterAt(Text, 1, SourceLanguage); }

// InitialCapital is needed because ApplyFoundForm replaces the text by the headword: "House" found
// as "house" no longer shows its capital in Text.
bool TCustomWypSlowo::IsCapitalised() const {
  return StartsWithLetter() && (InitialCapital != 0 || IsUpperCaseChar1250(Text.front()));
}

// --- Features and options ---

void TCustomWypSlowo::IncludeFeatures(const FeatureSet& set) { Features |= set; }

void TCustomWypSlowo::ExcludeFeatures(const FeatureSet& set) { vrk::ExcludeFeatures(Features, set); }

bool TCustomWypSlowo::HasAllFeatures(const FeatureSet& set) const { return vrk::HasAllFeatures(Features, set); }

bool TCustomWypSlowo::HasAnyFeature(const FeatureSet& set) const { return vrk::HasAnyFeature(Features, set); }

WordClassSet TCustomWypSlowo::LookupMask() const {
  // Packs the first four option bytes into one number, lowest byte first, so that option bit n
  // becomes bit n of the mask whatever the machine's byte order.
  const auto bytes = Options.Bytes();
  const std::uint32_t firstWord = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                  static_cast<std::uint32_t>(bytes[2]) << 16 |
                                  static_cast<std::uint32_t>(bytes[3]) << 24;
  return FeatureMaskWithBit(firstWord, WordClass);
}

// --- Decoration ---

void TCustomWypSlowo::AddPrefix(std::string_view word) {
  // Prefix words end in a blank and suffix words begin with one, so both can be joined directly to
  // the rendering: "a" and "b" give "a b " in front or " a b" behind.
  const std::string trimmed = Trim(word);
  if (trimmed.empty()) return;
  PrefixWords += trimmed;
  PrefixWords += ' ';
}

void TCustomWypSlowo::AddSuffix(std::string_view word) {
  const std::string trimmed = Trim(word);
  if (trimmed.empty()) return;
  SuffixWords += ' ';
  SuffixWords += trimmed;
}

void TCustomWypSlowo::AddRuleTrace(std::string_view marker) {
  if (!AppConst().TestBuild) return;
  const std::string trimmed = Trim(marker);
  // Both this test and the filter below look for a substring, so once "R12" is in the trace, "R1"
  // is not added.
  if (trimmed.empty() || RuleTrace.find(trimmed) != std::string::npos) return;
  const std::string& filter = Settings().RuleTraceFilter;
  if (!filter.empty() && filter.find(trimmed) == std::string::npos) return;
  RuleTrace = (RuleTrace.empty() ? " " : RuleTrace) + trimmed + " ";
}

// --- Dictionary look-up ---

bool TCustomWypSlowo::LookUp() {
  if (Text.empty()) return false;
  // The comparison respects case, so "der" is refused while "Der" still goes to the dictionaries.
  if (SourceLanguage == kLangGerman && IsInAngleList(Text, kGermanArticles, false, false)) return false;
  // The look-up may replace the working text by the headword found.
  const std::string text = Text;
  const bool found = LookUpMeanings(text, false, false) || LookUpMeanings(text, true, false);
  if (found) AdoptFirstMeaning(false);
  return found;
}

void TCustomWypSlowo::PrepareLookupOptions(std::string_view text, bool secondTry, TZnajdzOpcje& options) const {
  // Word formation is enabled only on a second try, and not for a text ending in a full stop,
  // which gets the plain options both times.
  if (!secondTry || text.ends_with('.')) {
    InitFindOptions(text, 0, options);
    return;
  }
  InitSearchOptions(SourceLanguage, text, SourceCapital != 0, options);
  // Applies when an accented vowel stands somewhere but not at the end: "camión" gets the flag,
  // "café" does not. The characters are tested as single bytes of the code page.
  if (SourceLanguage == kLangSpanish && (options.Flags & 2) == 0 && !text.empty() &&
      std::any_of(text.begin(), text.end(), [](char c) { return kSpanishAccentedVowels.Contains(c); }) &&
      !kSpanishAccentedVowels.Contains(text.back()))
    options.Flags |= 2;
  options.AllowFormation = 1;
  options.AllowPrefixFormation = 1;
}

void TCustomWypSlowo::ApplyFoundForm(const TZnajdzOpcje& options, std::string_view query) {
  const std::string headword = options.Query;
  Text = headword;
  QueryText = std::string(query);
  // Capitalisation is recorded only when the look-up lowered the query, the headword differs from
  // it and the query really contains capitals.
  if ((options.LowerFirst == 0 && options.LowerAll == 0) || query == headword || LowerCase1250(query) == query)
    return;
  // The folded comparisons also recognise a query typed without the headword's accents.
  const auto fold = [this](std::string_view s) { return FoldAccents(s, SourceLanguage, false, false, false); };
  const std::string initial = CapitalizeFirst(headword, false);
  const std::string words = CapitalizeWords(headword, false);
  const std::string capitals = UpperCase1250(headword);
  // The order of the tests matters: for a one-word headword "House" equals both the initial and
  // the every-word form, and must count as an initial capital.
  if (query == initial || query == fold(initial)) {
    const int index = Index();
    // A single capital letter fits both the initial and the all-capitals style, so the word before
    // decides: in "VITAMIN A" the "A" counts as all capitals.
    if (headword.size() == 1 && index > 0 && Owner->GetWord(index - 1)->AllCapitals != 0) {
      AllCapitals = 1;
    } else {
      InitialCapital = 1;
    }
  } else if (query == words || query == fold(words)) {
    EveryWordCapitalised = 1;
  } else if (query == capitals || query == fold(capitals)) {
    // Other mixed spellings that start with a capital, such as "HOuse", fall to the branch below;
    // "hOUSE" records nothing.
    AllCapitals = 1;
  } else if (StartsUpperCase(query)) {
    EveryWordCapitalised = 1;
  }
}

void TCustomWypSlowo::ApplyFindOptions(const TZnajdzOpcje& options) {
  // Zero passes means the word was found without word formation, so there is nothing to take over.
  // The meanings must already be in the list, since the sense number and the rewriting are applied
  // to those present now.
  if (options.FormationPasses == 0) return;
  DerivationKind = options.FormationPasses;
  Text = options.FormationQuery;
  DerivationTexts = {options.FormedWord, options.BaseForm};
  if (options.MeaningValue >= 0)
    for (int i = 0; i < Meanings.Count(); ++i) Meanings.GetItem(i).LookupSenseNumber = options.MeaningValue;
  if (options.WordValue > 0) Degree = options.WordValue;
  Features |= options.Features;
  Options |= options.Options;
  if (!options.PhraseTemplate.empty() || !options.ReplacementTemplate.empty() || !options.Options.Empty())
    RewriteMeaningEntries(options);
  DerivationTemplates = {options.TextBefore, options.TextAfter};
}

void TCustomWypSlowo::AddFindOptions(const OptionSet& options) {
  if (options.Empty()) return;
  Options |= options;
  // The record carries only the bits given now, not the word's accumulated Options, so bits from
  // earlier calls are not applied to the entries again unless passed again.
  TZnajdzOpcje record;
  InitFindOptions(Text, SourceCapital, record);
  record.Options = options;
  RewriteMeaningEntries(record);
}

void TCustomWypSlowo::RewriteMeaningEntries(const TZnajdzOpcje& options) {
  if (!DerivationRewritesEntries(options)) return;
  for (int i = 0; i < Meanings.Count(); ++i)
    ApplyDerivationToEntry(SourceLanguage, TargetLanguage, Meanings.GetItem(i).MutableEntry(), options);
}

// --- Choice among candidate meanings ---

std::uint8_t TCustomWypSlowo::ClassOfCode(int code) const {
  // A code outside 0..255, including -1, counts as a noun.
  return InRange(code, 0, 255) ? WordClassOfCode(static_cast<std::uint8_t>(code), SourceLanguage)
                               : word_class::Noun;
}

// Tests the set of classes the code can stand for rather than the meaning's own WordClass, so one
// meaning may answer yes for several classes. A code outside 0..255 fits none.
bool TCustomWypSlowo::MeaningMayBe(const TZnaczenie& m, int wordClass) const {
  return InRange(m.GrammarCode, 0, 255) &&
         ClassMaskHas(WordClassesOfCode(static_cast<std::uint8_t>(m.GrammarCode), SourceLanguage), wordClass);
}

// Needs at least one meaning. The codes are copied directly and not through SetGrammarCode, so the
// class comes from the meaning, features Z and O do not override it, and OutputFlag stays
// untouched.
void TCustomWypSlowo::Adopt(bool keepCodes) {
  const TZnaczenie& first = Meanings.GetItem(0);
  NotInDictionary = 0;
  BaseForm = first.Headword;
  if (!keepCodes) {
    GrammarCode = first.GrammarCode;
    Tag = first.Tag;
    WordClass = first.WordClass;
  }
  MeaningAdopted = 1;
}

void TCustomWypSlowo::AdoptFirstMeaning(bool keepCodes) {
  // Repeated calls do nothing until MeaningAdopted is cleared, which protects a choice already
  // made by a rule.
  if (MeaningAdopted != 0) return;
  if (Meanings.Count() == 0) {
    SetText(Text);
    return;
  }
  Adopt(keepCodes);
}

void TCustomWypSlowo::ChooseMeaning(int i, bool keepCodes) {
  // Unlike AdoptFirstMeaning, this replaces an earlier adoption. With an empty list the range is
  // 0..-1, so every index ends in SetText.
  if (!InRange(i, 0, Meanings.Count() - 1)) {
    SetText(Text);
    return;
  }
  if (i > 0) Meanings.Move(i, 0);
  Adopt(keepCodes);
}

bool TCustomWypSlowo::ChooseMeaningOfClass(int wordClass) {
  if (wordClass == word_class::NoClass || wordClass == word_class::FromMeaning) return false;
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    // When no meaning fits, the method returns false and the word stays unchanged.
    if (!MeaningMayBe(m, wordClass)) continue;
    BaseForm = m.Headword;
    const auto code = static_cast<std::uint8_t>(m.GrammarCode);
    // A code whose class is left to the meaning is turned into a code of the requested class;
    // other codes are kept. Both go through SetGrammarCode, so an engine's override sees the
    // change.
    if (ClassOfCode(m.GrammarCode) == word_class::FromMeaning) {
      SetGrammarCode(CodeForWordClass(code, static_cast<std::uint8_t>(wordClass), SourceLanguage));
    } else {
      SetGrammarCode(m.GrammarCode);
    }
    SetTag(m.Tag);
    // Moved only after the last read of m, which refers to an element of the list being reordered.
    if (i > 0) Meanings.Move(i, 0);
    MeaningAdopted = 1;
    return true;
  }
  return false;
}

bool TCustomWypSlowo::ChooseMeaningByHeadword(std::string_view text, bool keepCodes) {
  for (int i = 0; i < Meanings.Count(); ++i)
    if (Meanings.GetItem(i).Headword == text) {
      ChooseMeaning(i, keepCodes);
      return true;
    }
  return false;
}

bool TCustomWypSlowo::ChooseMeaningByCodes(const CharSet& codes, bool keepCodes) {
  const int i = Meanings.IndexOfCodeFrom(codes, 0);
  if (i < 0) return false;
  ChooseMeaning(i, keepCodes);
  return true;
}

void TCustomWypSlowo::SetPriorityOfCodes(const CharSet& codes, int mark, bool sort) {
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.GetItem(i);
    if (HasCode(codes, m.GrammarCode)) m.PriorityMark = mark;
  }
  if (sort) SortMeaningsByPriority();
}

void TCustomWypSlowo::SetPriorityOfClasses(WordClassSet mask, int mark, bool sort) {
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.GetItem(i);
    if (InRange(m.GrammarCode, 0, 255) &&
        (WordClassesOfCode(static_cast<std::uint8_t>(m.GrammarCode), SourceLanguage) & mask) != 0)
      m.PriorityMark = mark;
  }
  if (sort) SortMeaningsByPriority();
}

// A bubble sort from the back; the strict comparison keeps meanings of equal mark in order. Marks
// 0, 2, 1 become 2, 0, 1 in the first pass and 2, 1, 0 in the second, and the third finds nothing
// to move. The word keeps its codes even if another meaning is now in front.
void TCustomWypSlowo::SortMeaningsByPriority() {
  bool moved = true;
  while (moved) {
    moved = false;
    for (int n = Meanings.Count() - 1; n >= 1; --n)
      if (Meanings.GetItem(n - 1).PriorityMark < Meanings.GetItem(n).PriorityMark) {
        Meanings.Move(n, n - 1);
        moved = true;
      }
  }
}

bool TCustomWypSlowo::RecodeMeanings(const CharSet& codes, int newCode, bool alsoWord) {
  bool changed = false;
  bool firstChanged = false;
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.GetItem(i);
    if (!HasCode(codes, m.GrammarCode) || m.GrammarCode == newCode) continue;
    // Compared before the code is overwritten: the word follows only if it still carried meaning
    // 0's old code, so a code set separately by a rule is kept. The meaning's WordClass is not
    // changed.
    if (i == 0 && m.GrammarCode == GrammarCode) firstChanged = true;
    m.GrammarCode = newCode;
    changed = true;
  }
  if (alsoWord && firstChanged) SetGrammarCode(newCode);
  return changed;
}

bool TCustomWypSlowo::CanBeClass(int wordClass) const {
  for (int i = 0; i < Meanings.Count(); ++i)
    if (MeaningMayBe(Meanings.GetItem(i), wordClass)) return true;
  return false;
}

// Only the first meaning from outside the user dictionary decides. If its code allows just one of
// the two classes, that one wins; if it allows both, the first sub-record whose class is a or b
// settles it.
int TCustomWypSlowo::CompareClassPreference(int a, int b) const {
  if (a == b) return 0;
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    if (m.IsFromUserDictionary()) continue;
    const bool mayA = MeaningMayBe(m, a);
    const bool mayB = MeaningMayBe(m, b);
    if (mayA != mayB) return mayA ? -1 : 1;
    if (!mayA) return 0;
    for (const auto& sub : m.Entry().Subrecords.Items) {
      const int c = WordClassOfEntryCode(sub->Code, SourceLanguage, true, false, m.Entry().Headword);
      if (c == a) return -1;
      if (c == b) return 1;
    }
    return 0;
  }
  return 0;
}

void TCustomWypSlowo::DropMeaningsOfClass(int wordClass) {
  if (wordClass == word_class::NoClass || wordClass == word_class::FromMeaning) return;
  // Runs backwards so that a deletion does not shift the meanings still to be visited.
  for (int i = Meanings.Count() - 1; i >= 0; --i)
    if (Meanings.GetItem(i).WordClass == wordClass) {
      Meanings.Delete(i);
      // Index 0 is visited last, so this means the front meaning itself was deleted. Adoption then
      // takes the new front one, or falls back to SetText when the list is empty.
      if (i == 0) MeaningAdopted = 0;
    }
  if (MeaningAdopted == 0) AdoptFirstMeaning(false);
}

void TCustomWypSlowo::InheritMeaningCode(int i) {
  if (!InRange(i, 0, Meanings.Count() - 1)) return;
  TZnaczenie& m = Meanings.GetItem(i);
  const TTransSlownikPodrekord* first = m.Entry().Subrecords.GetItem(0);
  const std::string codeText = first != nullptr ? first->Code : std::string();
  const std::string headword = m.Entry().Headword;
  const int codeClass = WordClassOfEntryCode(codeText, SourceLanguage, false, false, headword);
  // The search starts at the front, so the earliest match wins. An empty code text accepts the
  // first earlier meaning with a positive code, whatever its class.
  for (int j = 0; j < i; ++j) {
    const TZnaczenie& earlier = Meanings.GetItem(j);
    if (earlier.GrammarCode > 0 && (codeText.empty() || earlier.WordClass == codeClass)) {
      m.GrammarCode = earlier.GrammarCode;
      m.WordClass = earlier.WordClass;
      return;
    }
  }
  m.GrammarCode = EntryCodeToGrammarCode(codeText, SourceLanguage, false, false, headword);
  m.WordClass = static_cast<std::uint8_t>(codeClass);
}

// Without selected domains the result is false, as it is when no equivalent carries a domain of
// its own.
bool TCustomWypSlowo::MeaningFitsProfiles(int i) const {
  if (!InRange(i, 0, Meanings.Count() - 1)) return false;
  const CharSet domains = Settings().Profiles.GetSelectedDomains();
  for (const auto& sub : Meanings.GetItem(i).Entry().Subrecords.Items)
    for (const auto& equivalent : sub->Meanings.Items)
      if (!(equivalent->Domains & domains).Empty()) return true;
  return false;
}

bool TCustomWypSlowo::IsFirstOutputInGroup(bool strict) const {
  const TCustomWypGrupa* group = GetGroup();
  // A word outside a real group has no predecessors to compare with: it counts as first if it is
  // output, but never under strict.
  if (group == nullptr || group == &Owner->NoGroup() || group->First < 0) return OutputFlag != 0 && !strict;
  if (OutputFlag == 0) return false;
  // Looks only at the words from the group's start up to this one; a single earlier word with
  // output is enough to say no.
  for (int k = group->First; k < Index(); ++k)
    if (Owner->GetWord(k)->OutputFlag != 0) return false;
  return true;
}

}  // namespace vrk
