// The English word's token preparation and dictionary look-up: quotes and
// dots moved out of the token, clitics and hyphenated or compound tokens
// split, numbers, addresses and initials recognised, the look-up through the
// pair's dictionaries, the form codes and the features of the meanings.
//
// The word being prepared is the last word of its list, so a word split off
// is appended right after it (and prepared in turn, from AddWord). Each part
// of a split keeps the source offsets of its own characters; the words that
// stand for no source characters (a hyphen split off, the words a
// contraction expands to) have the offsets 0 and 0. The text after the token
// goes to the last word made of it.
//
// Every preparation that re-prepares a text (ChangeText) or splits a part
// off runs one level deeper; past kMaxPreparationDepth levels a token is
// taken as it stands, so no token gives more than a few dozen words and the
// work stays linear in its length.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/english/english_word_token_lists.h"
#include "engine/english/english_words.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

using english_tokens::kCompoundPrefixes;
using english_tokens::kCompoundRestCodes;
using english_tokens::kHomographs;
using english_tokens::kHyphenPrefixes;
using english_tokens::kSpecialCodes;
using english_tokens::kVerbCodes;

constexpr char kSoftHyphen = '\xAD';
constexpr std::string_view kDash = "\x97";  // the dash, byte 151
constexpr char kLabelMark = '\xF7';        // separates a headword from its sub-record label

// The straight, low, left and right double quotes and the ellipsis character.
constexpr CharSet kQuotesAndEllipsis{34, 132, 133, 147, 148};

// Features the token preparation sets.
constexpr int kPronounReading = 62;    // the meaning reads as a pronoun
constexpr int kSpacedLookUp = 147;     // while the spaced form of a hyphenated token is looked up
constexpr int kCompoundPart = 148;     // a part of a compound split after its first part
constexpr int kSurname = 169;
// The bit of an entry's features that keeps it for the relaxed second try.
constexpr int kSecondTryBit = 3;

// Texts the passes know the clitics by.
constexpr std::string_view kClitic1 = "skrot1";  // 's
constexpr std::string_view kClitic2 = "skrot2";  // 'd

constexpr int kMaxPreparationDepth = 16;
thread_local int preparationDepth = 0;

// One level of token preparation on this thread.
class PreparationLevel {
 public:
  PreparationLevel() { ++preparationDepth; }
  ~PreparationLevel() { --preparationDepth; }
  PreparationLevel(const PreparationLevel&) = delete;
  PreparationLevel& operator=(const PreparationLevel&) = delete;
  bool TooDeep() const { return preparationDepth > kMaxPreparationDepth; }
};

// On leaving a token's preparation: when the token was split, the word's
// inner suffix goes to the last word of the list.
class SuffixToLastWord {
 public:
  SuffixToLastWord(TCustomWypSlowo& word, int wordCount) : word_(word), wordCount_(wordCount) {}
  ~SuffixToLastWord() {
    TCustomWypSlowa& list = *word_.Owner;
    if (list.WordCount() <= wordCount_ || word_.InnerSuffix.empty()) return;
    TCustomWypSlowo& last = *list.GetWord(list.WordCount() - 1);
    if (&last == &word_) return;
    last.InnerSuffix.insert(0, word_.InnerSuffix);
    word_.InnerSuffix.clear();
  }
  SuffixToLastWord(const SuffixToLastWord&) = delete;
  SuffixToLastWord& operator=(const SuffixToLastWord&) = delete;

 private:
  TCustomWypSlowo& word_;
  int wordCount_;
};

bool IsNounCode(int code) {
  return InRange(code, 1, 6) || InRange(code, 8, 17) || InRange(code, 60, 62) || code == 65 || code == 66;
}

CharSet CompoundRestCodes() {
  CharSet codes;
  for (int code : kCompoundRestCodes) IncludeCode(codes, code);
  return codes;
}

// The number of blank-separated parts of a text.
int PartCount(std::string_view text) {
  int count = 0;
  bool inPart = false;
  for (char c : text) {
    if (c == ' ') {
      inPart = false;
    } else if (!inPart) {
      inPart = true;
      ++count;
    }
  }
  return count;
}

// The headword of a reference and its sub-record label (from character 247 on).
void SplitReferenceHeadword(const std::string& text, std::string& headword, std::string& label) {
  const std::size_t mark = text.find(kLabelMark);
  headword = text.substr(0, mark);
  label = mark == std::string::npos ? std::string() : text.substr(mark);
}

// The entry of a headword in a main-format dictionary (plain look-up); null
// when the dictionary does not hold it.
std::shared_ptr<const TTransSlownikSlowo> EntryOf(TTransSlownikGlowny* dictionary, std::string_view headword,
                                                  int& line) {
  if (dictionary == nullptr || !dictionary->FindWord(headword, line)) return nullptr;
  return dictionary->SharedEntry(line);
}

bool HasSubrecords(const std::shared_ptr<const TTransSlownikSlowo>& entry) {
  return entry != nullptr && entry->Subrecords.Count() > 0;
}

// The target of a redirect sub-record ("Ą" with "===%" and one target),
// empty for any other sub-record. The target stands in the sub-record's one
// meaning, or right after the marker when the marker was written without a
// blank.
std::string RedirectTarget(const TTransSlownikPodrekord& sub) {
  constexpr std::string_view kRedirect = "===%";
  if (sub.Code != "\xA5" || !sub.Marker.starts_with(kRedirect)) return {};
  if (sub.Marker.size() == kRedirect.size()) {
    if (sub.Meanings.Count() != 1) return {};
    return sub.Meanings.GetItem(0)->GetText();
  }
  if (sub.Meanings.Count() != 0) return {};
  return sub.Marker.substr(kRedirect.size());
}

// The row of the homograph table for a set of codes (ascending); null when none.
const english_tokens::HomographRow* HomographRowOf(const std::vector<int>& codes) {
  for (const auto& row : kHomographs) {
    const auto end = std::find(row.Codes.begin(), row.Codes.end(), 0);
    if (std::equal(row.Codes.begin(), end, codes.begin(), codes.end())) return &row;
  }
  return nullptr;
}

}  // namespace

// --- Token preparation ---

void TWypSlowoEn::ClassifyToken() {
  const PreparationLevel level;
  // When the token is split, what stands right after it goes after its last part.
  const int wordCount = Owner->WordCount();
  const SuffixToLastWord suffixMove(*this, wordCount);
  if (level.TooDeep()) {
    SetText(Text);
    return;
  }
  // 1. Quotes and the ellipsis character go around the rendering.
  while (!Text.empty() && kQuotesAndEllipsis.Contains(Text.front())) {
    InnerPrefix += Text.front();
    Text.erase(0, 1);
    if (!WideText.empty()) WideText.erase(0, 1);
    ++SourceStart;
  }
  while (!Text.empty() && kQuotesAndEllipsis.Contains(Text.back())) {
    InnerSuffix.insert(0, 1, Text.back());
    Text.pop_back();
    if (!WideText.empty()) WideText.pop_back();
    --SourceEnd;
  }
  if (Text.empty()) return;
  const std::string prepared = Text;

  // 2. The ampersand.
  if (Text == "&") {
    SetGrammarCode(DefaultCodeForWordClass(word_class::Conjunction, SourceLanguage, false));
    ReadyRendering = "&";
    return;
  }
  // 3. The clitic markers and "'re" stay as they are.
  if (TextIsOneOf("<skrot1><skrot2><'re>", true, false)) return;
  // 4. Numbers, Roman numerals, addresses, initials.
  if (TranslateNumber()) return;
  if (!TextIsOneOf("<i><v><mid>", true, false) && DetectRomanNumeral(true)) return;
  if (DetectAddress() || DetectInitial()) return;
  // 5. A joiner first: it stands alone and untranslated.
  if (IsJoinerChar(Text.front())) {
    const std::string rest = Text.substr(1);
    const int oldEnd = SourceEnd;
    SetText(Text.substr(0, 1));
    TranslateFlag = 0;
    if (!rest.empty()) {
      const std::string after = TakeAfterText();
      SourceEnd = SourceStart + 1;
      AppendWord(rest, "", "", {}, false, SourceStart + 1, oldEnd);
      GiveAfterTextToLastWord(after);
    }
    return;
  }
  // 6. The look-up.
  if (LookUp()) {
    ExpandContraction();
    const std::string lower = LowerCase1250(Text);
    if (lower == "'s" || lower == "'d") {
      SetWorkText(lower == "'s" ? kClitic1 : kClitic2);
      BeforeText() += ' ';
    }
    return;
  }
  // 7. Not found.
  if (SplitAtEllipsis()) return;
  if (Text != "." && Text != ".." && Text != "..." && Text.ends_with('.')) {
    if (IsDottedCapitals(Text, SourceLanguage, true)) {
      SetGrammarCode(DefaultCodeForWordClass(word_class::Noun, SourceLanguage, false));
      return;
    }
    const std::size_t dots = Text.ends_with("...") ? 3 : 1;
    AfterText().insert(0, Text.substr(Text.size() - dots));
    if (WideText.size() >= dots) WideText.resize(WideText.size() - dots);
    SourceEnd -= static_cast<int>(dots);
    const std::string shorter = Text.substr(0, Text.size() - dots);
    ChangeText(shorter);
    return;
  }
  if (Text != "/" && Text != "I/Os" && Text.find('/', 1) != std::string::npos) {
    SplitAtSlash();
    return;
  }
  if (Text != "-" && Text != kDash && Text.find('-', 1) != std::string::npos) {
    const std::string first = Text.substr(0, Text.find('-'));
    if (!IsInAngleList(first, kHyphenPrefixes, true, false) && !LowerCase1250(Text).ends_with("-like")) {
      SplitHyphenated();
      return;
    }
  }
  const std::string lower = LowerCase1250(Text);
  if (lower == "'s" || lower == "'d") {
    if (lower != Text) AllCapitals = 1;
    SetWorkText(lower == "'s" ? kClitic1 : kClitic2);
    return;
  }
  if (IsLetterDigitOrJoiner(Text.front(), SourceLanguage)) {
    if (Text.find('\'', 1) != std::string::npos) {
      SplitApostrophe();
    } else if (!SplitCompoundPrefix() && Meanings.Count() == 0) {
      SetText(prepared);
      // An abbreviation with a plural s ("CDs").
      if (Text.size() >= 2 && IsUpperLetterOf(Text[0], SourceLanguage) && IsUpperLetterOf(Text[1], SourceLanguage) &&
          Text.back() == 's')
        SetGrammarCode(15);
    }
    return;
  }
  // Marks before the first letter, digit or joiner go around the rendering.
  std::size_t marks = 0;
  while (marks < Text.size() && !IsLetterDigitOrJoiner(Text[marks], SourceLanguage)) ++marks;
  if (marks == Text.size()) {
    SetText(Text);  // nothing to keep as a word: the token stays as it is
    return;
  }
  InnerPrefix += Text.substr(0, marks);
  SourceStart += static_cast<int>(marks);
  WideText.erase(0, std::min(WideText.size(), marks));
  std::string rest = Text.substr(marks);
  if (InnerPrefix.ends_with('\'') && rest.ends_with('\'')) {
    InnerSuffix.insert(0, 1, '\'');
    rest.pop_back();
    if (!WideText.empty()) WideText.pop_back();
    --SourceEnd;
  }
  ChangeText(rest);
}

void TWypSlowoEn::ExpandContraction() {
  if (Meanings.Count() != 1) return;
  const TZnaczenie& meaning = Meanings.GetItem(0);
  if (!meaning.IsFromMainDictionary() || meaning.Line < 0) return;
  const TTransSlownikPodrekord* first = meaning.Entry().Subrecords.GetItem(0);
  if (first == nullptr || (first->Code != "V" && first->Code != "E")) return;
  const std::uint8_t capitals = AllCapitals;
  const std::string token = Text;

  if (first->Meanings.Count() == 1) {
    const TTransSlownikZnaczenie& expansion = *first->Meanings.GetItem(0);
    std::vector<std::string> words;
    for (int k = 0; k < expansion.WordCount(); ++k)
      if (std::string word = expansion.GetWord(k); !word.empty()) words.push_back(std::move(word));
    if (words.empty()) return;
    const std::string after = TakeAfterText();
    ChangeText(words.front());
    for (std::size_t k = 1; k < words.size(); ++k)
      if (TCustomWypSlowo* added = AppendWord(words[k], " ", "", {}, false, 0, 0)) added->AllCapitals = capitals;
    GiveAfterTextToLastWord(after);
    return;
  }
  if (first->Meanings.Count() < 2) return;
  const std::string lower = LowerCase1250(token);
  const std::size_t split = lower.ends_with("n't") ? token.size() - 3 : token.find('\'');
  if (split == std::string::npos || split == 0) return;
  const std::string clitic = lower.substr(split);
  std::string word = token.substr(split);
  if (clitic == "n't") {
    word = "not";
  } else if (clitic == "'s") {
    word = kClitic1;
  } else if (clitic == "'d") {
    word = kClitic2;
  }
  const std::string after = TakeAfterText();
  ChangeText(std::string_view(token).substr(0, split));
  if (TCustomWypSlowo* added = AppendWord(word, " ", "", {}, false, 0, 0)) added->AllCapitals = capitals;
  GiveAfterTextToLastWord(after);
}

void TWypSlowoEn::SplitHyphenated() {
  const std::string token = Text;
  const std::string lower = LowerCase1250(token);
  const std::size_t at = token.find_first_of(std::string("-") + kSoftHyphen);
  if (at == std::string::npos || lower.starts_with("el-") || lower.find("-el-") != std::string::npos) {
    SetText(token);
    return;
  }
  // A hyphen at either end, or a final 's or 'd, is split off.
  if (at == 0 || at == token.size() - 1 || lower.ends_with("'s") || lower.ends_with("'d")) {
    const std::size_t keep = at == 0 ? 1 : at == token.size() - 1 ? at : token.size() - 2;
    const std::string after = TakeAfterText();
    ChangeText(std::string_view(token).substr(0, keep));
    AppendWord(std::string_view(token).substr(keep), "", "", {}, false, 0, 0);
    GiveAfterTextToLastWord(after);
    return;
  }
  // Joined, then spaced, then three words.
  Text = token.substr(0, at) + token.substr(at + 1);
  if (LookUp()) {
    IncludeFeature(feature::SplitPart);
    return;
  }
  Text = token.substr(0, at) + " " + token.substr(at + 1);
  IncludeFeature(kSpacedLookUp);
  if (LookUp()) {
    IncludeFeature(feature::SplitPart);
    ExcludeFeature(kSpacedLookUp);
    return;
  }
  const std::string after = TakeAfterText();
  const int first = Index();
  const int oldStart = SourceStart;
  const int oldEnd = SourceEnd;
  SourceEnd = oldStart + static_cast<int>(at);
  ChangeText(std::string_view(token).substr(0, at));
  if (TCustomWypSlowo* hyphen = AppendWord("-", "", "", {}, false, 0, 0)) hyphen->OutputFlag = 0;
  AppendWord(std::string_view(token).substr(at + 1), "", "", {}, false, oldStart + static_cast<int>(at) + 1, oldEnd);
  GiveAfterTextToLastWord(after);
  for (int k = std::max(first, 0); k < Owner->WordCount(); ++k) {
    TCustomWypSlowo& word = *Owner->GetWord(k);
    word.ExcludeFeature(feature::FirstSplitPart);
    word.ExcludeFeature(feature::LastSplitPart);
    word.IncludeFeature(feature::SplitPart);
  }
  IncludeFeature(feature::FirstSplitPart);
  Owner->GetWord(Owner->WordCount() - 1)->IncludeFeature(feature::LastSplitPart);
  ExcludeFeature(kSpacedLookUp);
}

bool TWypSlowoEn::SplitCompoundPrefix() {
  const std::string token = Text;
  const std::string lower = LowerCase1250(token);
  std::size_t length = 0;
  for (std::string_view prefix : kCompoundPrefixes)
    if (lower.starts_with(prefix)) {
      length = prefix.size();
      break;
    }
  if (length == 0 || length == token.size()) return false;
  const std::string rest = token.substr(length);
  if (IsInAngleList(rest, "<er><ers>", true, false)) return false;
  TTransSlownikOdwolan* references = Dictionaries != nullptr ? Dictionaries->References.get() : nullptr;
  if (references == nullptr) return false;
  TZnajdzOpcje options;
  InitSearchOptions(SourceLanguage, rest, SourceCapital != 0, options);
  const CharSet codes = CompoundRestCodes();
  if (!references->Find(options) || references->FoundReferences.IndexOfFormCode(codes, CharSet()) < 0) return false;

  const std::string after = TakeAfterText();
  const int first = Index();
  const int oldStart = SourceStart;
  const int oldEnd = SourceEnd;
  SourceEnd = oldStart + static_cast<int>(length);
  ChangeText(std::string_view(token).substr(0, length));
  AfterText() = " ";
  TCustomWypSlowo* second = AppendWord(rest, "", "", {}, false, oldStart + static_cast<int>(length), oldEnd);
  GiveAfterTextToLastWord(after);
  // Both parts keep the readings of the codes; meaning 0 is adopted again.
  for (TCustomWypSlowo* part : {static_cast<TCustomWypSlowo*>(this), second}) {
    if (part == nullptr) continue;
    const int count = part->Meanings.Count();
    part->Meanings.KeepCodes(codes);
    if (part->Meanings.Count() == count) continue;
    part->MeaningAdopted = 0;
    part->AdoptFirstMeaning(false);
  }
  for (int k = std::max(first, 0); k < Owner->WordCount(); ++k) {
    Owner->GetWord(k)->IncludeFeature(feature::SplitPart);
    Owner->GetWord(k)->IncludeFeature(kCompoundPart);
  }
  return true;
}

void TWypSlowoEn::SplitApostrophe() {
  const std::string token = Text;
  if (Settings().EnTekstArchaiczny && LowerCase1250(token).ends_with("'d")) {
    // The archaic look-up is on for this one look-up only.
    TTransUstawienia& settings = Settings();
    const bool saved = settings.ArchaicContraction;
    settings.ArchaicContraction = true;
    const bool found = LookUp();
    settings.ArchaicContraction = saved;
    if (found) return;
  }
  // A surname with O' ("O'Brien") is written as it stands.
  if (token.size() >= 3 && token[0] == 'O' && token[1] == '\'' && token[2] >= 'A' && token[2] <= 'Z') {
    SetText(token);
    IncludeFeature(feature::Person);
    IncludeFeature(kSurname);
    ReadyRendering = token;
    return;
  }
  const std::size_t at = token.find('\'', 1);
  if (at == std::string::npos) return;
  if (at == token.size() - 1) {
    InnerSuffix.insert(0, 1, '\'');
    --SourceEnd;
    if (!WideText.empty()) WideText.pop_back();
    ChangeText(std::string_view(token).substr(0, at));
    return;
  }
  const std::string after = TakeAfterText();
  const int oldStart = SourceStart;
  const int oldEnd = SourceEnd;
  SourceEnd = oldStart + static_cast<int>(at);
  ChangeText(std::string_view(token).substr(0, at));
  AppendWord(std::string_view(token).substr(at), "", "", {}, false, oldStart + static_cast<int>(at), oldEnd);
  GiveAfterTextToLastWord(after);
}

std::string TWypSlowoEn::TakeAfterText() {
  std::string& after = AfterText();
  std::string taken = std::move(after);
  after.clear();
  return taken;
}

void TWypSlowoEn::GiveAfterTextToLastWord(const std::string& after) {
  if (Owner->WordCount() > 0) Owner->BeforeAfter(Owner->WordCount() - 1).After += after;
}

// --- Look-up ---

void TWypSlowoEn::LookUpOptions(std::string_view text, bool secondTry, TZnajdzOpcje& options) const {
  if (!secondTry || text.ends_with('.')) {
    InitFindOptions(text, 0, options);
    return;
  }
  InitSearchOptions(SourceLanguage, text, SourceCapital != 0, options);
  options.AllowFormation = 1;
  options.AllowPrefixFormation = 1;
}

void TWypSlowoEn::AdoptFoundForm(const TZnajdzOpcje& options, std::string_view query) {
  const std::string headword = options.Query;
  Text = headword;
  QueryText = std::string(query);
  if ((options.LowerFirst == 0 && options.LowerAll == 0) || query == headword || LowerCase1250(query) == query)
    return;
  if (query == CapitalizeFirst(headword, false)) {
    InitialCapital = 1;
  } else if (query == CapitalizeWords(headword, false)) {
    EveryWordCapitalised = 1;
  } else if (query == UpperCase1250(headword)) {
    AllCapitals = 1;
  } else if (IsUpperLetterAt(query, 1, SourceLanguage)) {
    EveryWordCapitalised = 1;
  }
}

bool TWypSlowoEn::HasUsableSubRecord(const TTransSlownikSlowo& entry) {
  for (const auto& sub : entry.Subrecords.Items)
    if (!IsInAngleList(sub->Code, kSpecialCodes, false, false)) return true;
  return false;
}

bool TWypSlowoEn::IsSecondTryEntry(const TTransSlownikSlowo& entry) { return entry.Features.Has(kSecondTryBit); }

bool TWypSlowoEn::LookUpMeanings(std::string_view textView, bool secondTry, bool /*noDerivation*/) {
  if (Dictionaries == nullptr) return Meanings.Count() > 0;
  TPodZestawSlownikow& subset = *Dictionaries;
  // The working text may change while meanings are added.
  const std::string text(textView);
  TTransSlownikOdwolan* references = subset.References.get();
  if (references != nullptr) references->TargetDictionaries.clear();

  bool adoptForm = secondTry;
  const auto add = [&](const TZnajdzOpcje& record, std::uint8_t kind, std::string_view headword, int line,
                       std::shared_ptr<const TTransSlownikSlowo> entry) -> TZnaczenie& {
    if (adoptForm) AdoptFoundForm(record, text);
    adoptForm = false;
    TZnaczenie& m = Meanings.GetItem(Meanings.Add());
    m.DictionaryKind = kind;
    m.Headword = std::string(headword);
    m.Line = line;
    m.ShareEntry(std::move(entry));
    return m;
  };
  const auto codesOfEntry = [this](TZnaczenie& m) {
    const TTransSlownikPodrekord* first = m.Entry().Subrecords.GetItem(0);
    const std::string code = first != nullptr ? first->Code : std::string();
    m.GrammarCode = EntryCodeToGrammarCode(code, SourceLanguage, false, false, m.Headword);
    m.WordClass = WordClassOfEntryCode(code, SourceLanguage, false, false, m.Headword);
  };
  const auto codesOfReference = [this](TZnaczenie& m, const TOdwolanie& reference) {
    m.GrammarCode = reference.FormCode;
    m.Tag = reference.SecondCode;
    m.WordClass = WordClassOfCode(reference.FormCode, SourceLanguage);
    m.PriorityMark = reference.Priority;
  };
  const auto usableMain = [secondTry](const std::shared_ptr<const TTransSlownikSlowo>& entry) {
    return entry != nullptr && entry->PassesMask && HasUsableSubRecord(*entry) &&
           (secondTry || !IsSecondTryEntry(*entry));
  };

  // 1. The user dictionary.
  TZnajdzOpcje options;
  LookUpOptions(text, secondTry, options);
  if (subset.User != nullptr && subset.User->Find(options)) {
    std::shared_ptr<const TTransSlownikSlowo> entry = subset.User->SharedEntry(options.Index);
    if (HasSubrecords(entry)) {
      const bool formsRegistered = entry->Subrecords.GetItem(0)->SUInfo.Forms;
      TZnaczenie& m = add(options, kKindUser, options.Query, options.Index, std::move(entry));
      codesOfEntry(m);
      m.PriorityMark = kUserPriority;
      int line = 0;
      if (formsRegistered && references != nullptr && references->FindReferences(m.Headword, line))
        for (const auto& reference : references->FoundReferences.Items) {
          if (reference->Headword != m.Headword) continue;
          m.GrammarCode = reference->FormCode;
          m.Tag = reference->SecondCode;
          break;
        }
    }
  }

  // 2. The second main-format dictionary; each reference of its headword is a reading.
  bool secondFound = false;
  LookUpOptions(text, secondTry, options);
  if (subset.SecondMain != nullptr && subset.SecondMain->Find(options)) {
    std::shared_ptr<const TTransSlownikSlowo> entry = subset.SecondMain->SharedEntry(options.Index);
    if (HasSubrecords(entry)) {
      secondFound = true;
      const std::string headword = options.Query;
      const int entryLine = options.Index;
      TZnaczenie& m = add(options, kKindSecondMain, headword, entryLine, entry);
      int line = 0;
      if (references != nullptr && references->FindReferences(headword, line) &&
          references->FoundReferences.Count() > 0) {
        TOdwolania found;
        found.Assign(references->FoundReferences);
        codesOfReference(m, *found.GetItem(0));
        for (int r = 1; r < found.Count(); ++r)
          codesOfReference(add(options, kKindSecondMain, headword, entryLine, entry), *found.GetItem(r));
      } else {
        codesOfEntry(m);
      }
    }
  }

  // 3. The cross-references to the headwords of the main-format dictionaries.
  if (!secondFound && references != nullptr) {
    LookUpOptions(text, secondTry, options);
    references->TargetDictionaries = {subset.Main.get(), subset.ProperNames.get(), subset.SecondMain.get()};
    if (references->Find(options)) {
      const TZnajdzOpcje setAside = options;
      // A copy: the look-ups below may read other lines.
      TOdwolania found;
      found.Assign(references->FoundReferences);
      for (const auto& reference : found.Items) {
        std::string headword, label;
        SplitReferenceHeadword(reference->Headword, headword, label);
        const auto addReferenced = [&](std::uint8_t kind, int line,
                                       std::shared_ptr<const TTransSlownikSlowo> entry) -> TZnaczenie& {
          TZnaczenie& m = add(options, kind, headword, line, std::move(entry));
          codesOfReference(m, *reference);
          if (!label.empty()) m.MutableEntry().KeepSubrecordGroup(label);
          return m;
        };
        int line = 0;
        if (std::shared_ptr<const TTransSlownikSlowo> user = EntryOf(subset.User.get(), headword, line)) {
          const WordClassSet allowed = WordClassesOfCode(reference->FormCode, SourceLanguage);
          for (const auto& sub : user->Subrecords.Items) {
            const int subClass = WordClassOfEntryCode(sub->Code, SourceLanguage, true, false, headword);
            if (!sub->SUInfo.Forms || !ClassMaskHas(allowed, subClass)) continue;
            addReferenced(kKindUser, line, user);
            break;
          }
        }
        if (std::shared_ptr<const TTransSlownikSlowo> main = EntryOf(subset.Main.get(), headword, line)) {
          if (usableMain(main)) addReferenced(kKindMain, line, std::move(main));
        } else if (std::shared_ptr<const TTransSlownikSlowo> second = EntryOf(subset.SecondMain.get(), headword, line);
                   HasSubrecords(second)) {
          addReferenced(kKindSecondMain, line, std::move(second));
        } else if (std::shared_ptr<const TTransSlownikSlowo> name = EntryOf(subset.ProperNames.get(), headword, line);
                   HasSubrecords(name) && (secondTry || !IsSecondTryEntry(*name))) {
          addReferenced(kKindProperNames, line, std::move(name));
        }
      }
      if (Meanings.Count() > 0) ApplyFindOptions(setAside);
    }
    references->TargetDictionaries.clear();
  }

  // 4. The main dictionary itself, and the redirects of an entry that has
  // nothing else.
  if (Meanings.Count() == 0 && subset.Main != nullptr) {
    LookUpOptions(text, secondTry, options);
    if (subset.Main->Find(options)) {
      std::shared_ptr<const TTransSlownikSlowo> entry = subset.Main->SharedEntry(options.Index);
      if (usableMain(entry)) {
        codesOfEntry(add(options, kKindMain, options.Query, options.Index, std::move(entry)));
      } else if (entry != nullptr && references != nullptr) {
        for (const auto& sub : entry->Subrecords.Items) {
          const std::string target = RedirectTarget(*sub);
          int line = 0;
          if (target.empty() || !references->FindReferences(target, line)) continue;
          TOdwolania found;
          found.Assign(references->FoundReferences);
          for (const auto& reference : found.Items) {
            std::string headword, label;
            SplitReferenceHeadword(reference->Headword, headword, label);
            std::shared_ptr<const TTransSlownikSlowo> main = EntryOf(subset.Main.get(), headword, line);
            std::uint8_t kind = kKindMain;
            if (!usableMain(main)) {
              main = EntryOf(subset.SecondMain.get(), headword, line);
              kind = kKindSecondMain;
              if (!HasSubrecords(main)) continue;
            }
            codesOfReference(add(options, kind, headword, line, std::move(main)), *reference);
          }
        }
      }
    }
  }

  // 5. The proper names, on the second try.
  if (secondTry && Meanings.Count() == 0 && subset.ProperNames != nullptr) {
    InitFindOptions(text, 0, options);
    if (subset.ProperNames->Find(options)) {
      std::shared_ptr<const TTransSlownikSlowo> entry = subset.ProperNames->SharedEntry(options.Index);
      if (HasSubrecords(entry)) codesOfEntry(add(options, kKindProperNames, options.Query, options.Index, entry));
    }
  }

  if (Meanings.Count() == 0) return false;
  ResolveFormCodes();
  DeriveMeaningFeatures();
  return Meanings.Count() > 0;
}

// --- Form codes ---

void TWypSlowoEn::ResolveFormCodes() {
  // 1. The entries without their marked equivalents and special sub-records;
  // the codes that the first sub-record decides.
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.GetItem(i);
    bool prune = false;
    for (const auto& sub : m.Entry().Subrecords.Items) {
      prune = prune || IsInAngleList(sub->Code, kSpecialCodes, false, false);
      for (const auto& equivalent : sub->Meanings.Items) prune = prune || equivalent->Marked;
    }
    if (prune) {
      TTransSlownikSlowo& entry = m.MutableEntry();
      entry.RemoveMarkedMeanings();
      entry.RemoveSubrecordsWithCodes(kSpecialCodes);
    }
    const TTransSlownikPodrekord* first = m.Entry().Subrecords.GetItem(0);
    const std::string code = first != nullptr ? first->Code : std::string();
    if (m.GrammarCode == 255) {
      m.GrammarCode = EntryCodeToGrammarCode(code, SourceLanguage, false, false, m.Headword);
      m.WordClass = WordClassOfEntryCode(code, SourceLanguage, false, false, m.Headword);
    }
    const bool multiwordClass = m.WordClass == word_class::Class12 || m.WordClass == word_class::NoClass;
    if (multiwordClass && code == "598") m.GrammarCode = EntryCodeToGrammarCode(code, SourceLanguage, false, false, "");
    if (!m.IsFromMainDictionary() || first == nullptr) continue;
    if ((m.WordClass == word_class::Noun || m.WordClass == word_class::NoClass) && code == "Z" &&
        PartCount(Text) > 1) {
      m.WordClass = word_class::Class12;
      m.GrammarCode = DefaultCodeForWordClass(word_class::Class12, SourceLanguage, false);
      m.MutableEntry().Subrecords.GetItem(0)->Code.clear();
    }
    if ((m.WordClass == word_class::Class12 || m.WordClass == word_class::NoClass) &&
        m.Entry().Subrecords.GetItem(0)->Code.empty()) {
      // The first target word with a code that is no adjective decides.
      int decided = -1;
      for (const auto& equivalent : m.Entry().Subrecords.GetItem(0)->Meanings.Items) {
        for (int w = 0; w < equivalent->WordCount() && decided < 0; ++w) {
          const std::string wordCode = equivalent->GetWordCodeNumber(w);
          if (wordCode.empty()) continue;
          const int cls = WordClassOfEntryCode(wordCode, TargetLanguage, false, false, equivalent->GetWord(w));
          if (cls != word_class::Adjective) decided = cls;
        }
        if (decided >= 0) break;
      }
      if (decided == word_class::Noun) {
        m.MutableEntry().Subrecords.GetItem(0)->Code = "1";
        m.WordClass = word_class::Noun;
        m.GrammarCode = DefaultCodeForWordClass(word_class::Noun, SourceLanguage, false);
      }
    }
  }

  // 2. Homographs: the readings of one headword take one combined code.
  for (int j = 0; j < Meanings.Count(); ++j) {
    const TZnaczenie& mj = Meanings.GetItem(j);
    if (mj.IsFromUserDictionary()) continue;
    const std::string headword = mj.Headword;
    std::vector<int> codes = {mj.GrammarCode};
    for (int k = j + 1; k < Meanings.Count(); ++k) {
      const TZnaczenie& mk = Meanings.GetItem(k);
      if (mk.Headword == headword && mk.PriorityMark > '1') codes.push_back(mk.GrammarCode);
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    const english_tokens::HomographRow* row = HomographRowOf(codes);
    if (row == nullptr) continue;
    const auto& recoded = row->Narrowed[0] != 0 ? row->Narrowed : row->Codes;
    for (int k = j; k < Meanings.Count(); ++k) {
      TZnaczenie& mk = Meanings.GetItem(k);
      if (mk.Headword != headword || mk.PriorityMark <= '1' ||
          std::find(recoded.begin(), recoded.end(), mk.GrammarCode) == recoded.end())
        continue;
      mk.GrammarCode = row->Combined;
      mk.WordClass = WordClassOfCode(static_cast<std::uint8_t>(row->Combined), SourceLanguage);
    }
  }

  // 3. The user's meanings first, then by priority; a user meaning that no
  // active text profile fits goes to the end.
  if (Meanings.Count() > 1) {
    const auto precedes = [](const TZnaczenie& a, const TZnaczenie& b) {
      if (a.IsFromUserDictionary() != b.IsFromUserDictionary()) return a.IsFromUserDictionary();
      return !a.IsFromUserDictionary() && a.PriorityMark > b.PriorityMark;
    };
    for (bool moved = true; moved;) {
      moved = false;
      for (int k = 0; k + 1 < Meanings.Count(); ++k)
        if (precedes(Meanings.GetItem(k + 1), Meanings.GetItem(k))) {
          Meanings.Move(k + 1, k);
          moved = true;
        }
    }
    // Without any text profile there is nothing a meaning could fit.
    if (!Settings().Profiles.GetSelectedDomains().Empty())
      for (int moves = 0; moves < Meanings.Count() && Meanings.GetItem(0).IsFromUserDictionary() &&
                          !MeaningFitsProfiles(0);
           ++moves)
        Meanings.Move(0, Meanings.Count());
  }

  // 4. An entry whose noun sub-record is the verbal "31": no plain noun
  // reading, and a combined code without its noun use.
  for (int i = Meanings.Count() - 1; i >= 0; --i) {
    TZnaczenie& m = Meanings.GetItem(i);
    const auto& subs = m.Entry().Subrecords.Items;
    const auto noun = std::find_if(subs.begin(), subs.end(), [&](const auto& sub) {
      return WordClassOfEntryCode(sub->Code, SourceLanguage, false, false, m.Headword) == word_class::Noun;
    });
    if (noun == subs.end() || (*noun)->Code != "31") continue;
    if (m.GrammarCode == 1 || m.GrammarCode == 15 || m.GrammarCode == 16) {
      if (Meanings.Count() > 1) Meanings.Delete(i);
      continue;
    }
    if (!InRange(m.GrammarCode, 0, 255)) continue;
    const auto code = static_cast<std::uint8_t>(m.GrammarCode);
    const WordClassSet allowed = WordClassesOfCode(code, SourceLanguage);
    const bool convertible = std::any_of(subs.begin(), subs.end(), [&](const auto& sub) {
      return !IsInAngleList(sub->Code, kVerbCodes, false, false) &&
             ClassMaskHas(allowed, WordClassOfEntryCode(sub->Code, SourceLanguage, false, false, m.Headword));
    });
    if (!convertible) continue;
    m.GrammarCode = CodeFromWordClass(code, word_class::Noun, SourceLanguage);
    m.WordClass = WordClassOfCode(static_cast<std::uint8_t>(m.GrammarCode), SourceLanguage);
  }

  // 5. An inflected form: the readings of its own text, or for a few listed
  // forms the readings of the word they are a form of, come before the
  // ordinary meanings.
  if (Meanings.Count() > 1 && Meanings.GetItem(0).Headword != Text) {
    const CharSet codes = Meanings.CodesByPriority(false, false);
    const bool nounOrAdjective = HasCode(codes, 1) || HasCode(codes, 2) || HasCode(codes, 21);
    bool participle = HasCode(codes, 41);
    for (int c = 51; c <= 57; ++c) participle = participle || HasCode(codes, c);
    int i = 0;
    while (i < Meanings.Count() &&
           (Meanings.GetItem(i).HasRaisedPriority() || Meanings.GetItem(i).IsFromUserDictionary()))
      ++i;
    if (!(nounOrAdjective && participle) && i < Meanings.Count()) {
      // Forms whose own headword is a rarer lexical sense ("works" as a
      // factory, "men" as manpower): the word they are a form of comes first.
      static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kFormsOfOtherWords = {{
          {"bore", "bear"},
          {"found", "find"},
          {"needs", "need"},
          {"works", "work"},
          {"runs", "run"},
          {"men", "man"},
          {"minutes", "minute"},
      }};
      std::string lead;
      for (const auto& [form, headword] : kFormsOfOtherWords)
        if (Text == form) lead = headword;
      const TZnaczenie* ordinary = &Meanings.GetItem(i);
      int to = i;
      for (int k = i + 1; k < Meanings.Count(); ++k) {
        const TZnaczenie& later = Meanings.GetItem(k);
        const bool moves = lead.empty() ? later.Headword == Text && !ordinary->IsFromUserDictionary() &&
                                              later.PriorityMark >= ordinary->PriorityMark
                                        : later.Headword == lead;
        if (moves) Meanings.Move(k, to++);
      }
    }
  }

  // An own entry that is a noun ("means", "studies") beside the reading of
  // another word that may also be a verb takes that reading's code: the word
  // stays a noun or a verb for the passes to choose, and as a noun it reads
  // as its own entry.
  const TZnaczenie* verbal = nullptr;
  for (int k = 0; k < Meanings.Count() && verbal == nullptr; ++k) {
    const TZnaczenie& m = Meanings.GetItem(k);
    if (m.Headword != Text && !m.IsFromUserDictionary() && m.WordClass == word_class::FromMeaning &&
        InRange(m.GrammarCode, 0, 255) &&
        ClassMaskHas(WordClassesOfCode(static_cast<std::uint8_t>(m.GrammarCode), SourceLanguage), word_class::Verb))
      verbal = &m;
  }
  if (verbal != nullptr) {
    const int code = verbal->GrammarCode;
    const std::uint8_t wordClass = verbal->WordClass;
    for (int k = 0; k < Meanings.Count(); ++k) {
      TZnaczenie& m = Meanings.GetItem(k);
      if (m.Headword != Text || m.IsFromUserDictionary() || m.WordClass != word_class::Noun) continue;
      m.GrammarCode = code;
      m.WordClass = wordClass;
    }
  }

  // 6. The entries' features; a surname has target gender 0.
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    IncludeFeatures(m.Entry().Features);
    if (m.DictionaryKind == kKindProperNames && m.Entry().Features.Has(kSurname)) TargetGender = 0;
  }
}

// --- Meaning features ---

void TWypSlowoEn::DeriveMeaningFeatures() {
  for (int i = 0; i < Meanings.Count(); ++i) DeriveMeaningFeaturesAt(i, 0);
}

void TWypSlowoEn::DeriveMeaningFeaturesAt(int meaning, int code) {
  if (!InRange(meaning, 0, Meanings.Count() - 1)) return;
  TZnaczenie& m = Meanings.GetItem(meaning);
  if (code == 0) code = m.GrammarCode;
  if (!IsNounCode(code)) return;
  const int number = NumberOfEntryCode(Meanings.SenseCodeOfClass(meaning, word_class::Noun), SourceLanguage, false);
  if (number == 2) MeaningNounFeatures(m).Include(feature::SingularWanted);
  if (!Meanings.SenseCodeOfClass(meaning, word_class::Pronoun).empty()) {
    m.WordClass = word_class::Pronoun;
    MeaningNounFeatures(m).Include(kPronounReading);
  }
  if (number > 0) MeaningNumber(m) = number;
}

}  // namespace vrk
