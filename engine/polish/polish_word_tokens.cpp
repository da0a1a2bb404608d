// The word's own operations: token preparation, the choice of a meaning's
// sense sub-record, the final choice among the meanings and the feature
// helpers that carry a meaning's form features to the word.
//
// Token preparation runs on every new word and on every new text a pass
// gives a word: quotation marks go into the spacing, numbers, Latin words of
// a Russian text, addresses and joiners are recognised, then the word is
// looked up; a token the dictionaries do not know goes through the
// fall-backs (final dot, slash, hyphen, leading marks, apostrophe, "ë",
// trailing digits). A split appends its further parts to the word list,
// which prepares them in turn; at most kMaxSplitNesting splits nest, so a
// token of any length is prepared without exhausting the stack (the rest of
// a longer chain stays one word with its text).
#include <algorithm>
#include <memory>
#include <string>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_form_tables.h"
#include "engine/polish/polish_words.h"
#include "engine/sentence/meaning_selection.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

using polish_forms::Codes;

// A head of a hyphenated token that reads as an adverb of an adjective
// ("polsko-niemiecki": "polski").
constexpr std::string_view kAdjectiveHeadRules = "ko=ki,go=gi,lo=li,io=i,o=y";
// Vowels, either case: a word without meanings that ends in one may be plural.
constexpr std::string_view kVowels = "aeiouyąęóAEIOUYĄĘÓ"_w;
// Sense markers of the entries: reflexive with "się", with "sobie",
// transitive, intransitive.
constexpr std::string_view kReflexiveMarkers = "<*R><*r><*‰><*ř>"_w;
constexpr std::string_view kSobieMarkers = "<*C><*T>";
constexpr std::string_view kMarkedVerbSenses = "<*R><*r><*‰><*ř><*C><*T>"_w;
// The working modes whose final choice keeps one meaning; 13, 15 and 16
// never reach the final choice (GenerateWords skips it) and stay listed.
constexpr ModeSet kSingleMeaningModes = Modes({0, 5, 13, 14, 15, 16});
constexpr ModeSet kClassFilterModes = Modes({9, 10, 12});

constexpr CharSet kNominalCodes = Codes("91-99, 181-250");
constexpr CharSet kPolishAgreeingCodes = Codes("53-62, 64-74, 100-159");
constexpr CharSet kRussianAgreeingCodes = Codes("53-86, 100-159");

// Splits that nest deeper than this leave the rest of the token whole.
constexpr int kMaxSplitNesting = 48;
thread_local int splitNesting = 0;
struct NestingScope {
  NestingScope() { ++splitNesting; }
  ~NestingScope() { --splitNesting; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The wide text from position `at` when the wide text is the token's,
// character by character; else empty.
std::u16string WidePart(const std::u16string& wide, const std::string& text, std::size_t at) {
  return wide.size() == text.size() && at <= wide.size() ? wide.substr(at) : std::u16string();
}

// Both meanings' forms agree in case by the same gender slots: nominal, or
// both adjectival.
bool CompatibleForms(int a, int b, bool russian) {
  if (HasCode(kNominalCodes, a) && HasCode(kNominalCodes, b)) return true;
  const CharSet& agreeing = russian ? kRussianAgreeingCodes : kPolishAgreeingCodes;
  return HasCode(agreeing, a) && HasCode(agreeing, b);
}

}  // namespace

// --- Token preparation ---

void TWypSlowoPl::ClassifyToken() {
  const NestingScope scope;
  const bool russian = SourceLanguage == kLangRussian;
  const bool wideInStep = WideText.size() == Text.size();
  // 1, 2. Quotation marks go into the spacing.
  MoveQuotationMarksToSpacing();
  if (Text.empty()) {
    SetText(Text);
    return;
  }
  // 3.
  const std::string token = Text;
  // 4. Russian compound prepositions are written with a hyphen.
  if (russian && IsInAngleList(Text, "<iz pod><iz podo><iz za>", true, false)) {
    Text[2] = '-';
    if (wideInStep && WideText.size() > 2) WideText[2] = u'-';
  }
  // 5. Numbers.
  if (TranslateNumber()) return;
  // 6. A Latin word in a Russian text stays as it is.
  if (russian && Settings().GetInputTextFormat() == 0 && Text.size() == WideText.size() &&
      (IsLetterOf(Text.front(), kLangPolish) || StartsWithLetter()) &&
      std::none_of(WideText.begin(), WideText.end(), [](char16_t c) { return c >= 0x400 && c <= 0x4FF; })) {
    IncludeFeatures({feature::TextSet, feature::KeptVerbatim, feature::NotTranslated, feature::KeptMark});
    Text = WideToAnsiText(WideText, kLangPolish);
    return;
  }
  // 7. Addresses.
  if (DetectAddress()) return;
  // 8. A leading joiner is a word of its own, not translated.
  if (IsJoinerChar(Text.front())) {
    const std::string text = Text;
    const std::u16string wide = WideText;
    if (text.size() > 1 && splitNesting <= kMaxSplitNesting) {
      const std::string after = AfterText();
      AfterText().clear();
      const int end = SourceEnd;
      SourceEnd = SourceStart + 1;
      SetText(text.substr(0, 1));
      if (wide.size() == text.size()) WideText = wide.substr(0, 1);
      TranslateFlag = 0;
      AppendWord(text.substr(1), "", after, WidePart(wide, text, 1), false, SourceStart + 1, end);
    } else {
      SetText(text);
      TranslateFlag = 0;
    }
    return;
  }
  // 9. The look-up, Roman numerals, then the fall-backs.
  if (LookUp()) return;
  if (!IsInAngleList(Text, "<i><v><mid>", true, false) && DetectRomanNumeral(true)) return;
  PrepareUnknownToken(token);
}

void TWypSlowoPl::PrepareUnknownToken(const std::string& token) {
  const std::string text = Text;
  if (splitNesting > kMaxSplitNesting) {
    SetText(token);
    return;
  }
  // A final dot goes into the spacing after the word.
  if (text != "." && text.ends_with('.')) {
    AfterText() += '.';
    if (WideText.ends_with(u'.')) WideText.pop_back();
    --SourceEnd;
    ChangeText(std::string_view(text).substr(0, text.size() - 1));
    return;
  }
  if (const std::size_t slash = text.find('/', 1); text != "I/O" && slash != std::string::npos) {
    SplitTokenAtSlash(text.find('/'));
    return;
  }
  if (const std::size_t hyphen = text.find('-', 1); hyphen != std::string::npos) {
    SplitTokenAtHyphen(hyphen);
    return;
  }
  // Leading marks go into the spacing before the word.
  std::size_t marks = 0;
  while (marks < text.size() && !IsLetterDigitOrJoiner(text[marks], SourceLanguage)) ++marks;
  if (marks > 0 && marks < text.size()) {
    BeforeText() += text.substr(0, marks);
    SourceStart += static_cast<int>(marks);
    if (WideText.size() == text.size()) WideText.erase(0, marks);
    ChangeText(std::string_view(text).substr(marks));
    return;
  }
  // A Polish word with an apostrophe at its end: the part from the first
  // apostrophe follows the word.
  if (SourceLanguage == kLangPolish && text.ends_with('\'')) {
    const std::size_t apostrophe = text.find('\'');
    if (apostrophe > 0) {
      const std::string after = AfterText();
      AfterText().clear();
      const int start = SourceStart;
      const int end = SourceEnd;
      const std::u16string wide = WideText;
      SourceEnd = start + static_cast<int>(apostrophe);
      ChangeText(std::string_view(text).substr(0, apostrophe));
      AppendWord(std::string_view(text).substr(apostrophe), "", after, WidePart(wide, text, apostrophe), false,
                 start + static_cast<int>(apostrophe), end);
      return;
    }
  }
  // A Russian "ë" may be written "e" in the dictionaries.
  if (SourceLanguage == kLangRussian && text.find_first_of("\xEB\xCB") != std::string::npos) {
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), '\xEB', 'e');
    std::replace(plain.begin(), plain.end(), '\xCB', 'E');
    Text = plain;
    if (!LookUp()) SetText(token);
    return;
  }
  // A word with one or two trailing digits (a footnote mark) is looked up
  // without them.
  const int edition = EditionNumber();
  if (Meanings.Count() == 0 && text.size() > 2 && IsDigit(text.back()) && edition != 6 && edition != 15) {
    std::string shorter = text.substr(0, text.size() - 1);
    if (IsDigit(shorter.back())) shorter.pop_back();
    Text = shorter;
    LookUp();
  }
  if (Meanings.Count() == 0) SetText(token);
}

void TWypSlowoPl::SplitTokenAtSlash(std::size_t at) {
  const std::string text = Text;
  if (at == 0) {
    BeforeText() += '/';
    ++SourceStart;
    if (WideText.size() == text.size()) WideText.erase(0, 1);
    ChangeText(std::string_view(text).substr(1));
    return;
  }
  const std::string after = AfterText();
  const std::string tail = text.substr(at + 1);
  const std::u16string wide = WideText;
  // Without a tail the slash goes before the word's own spacing, which stays.
  AfterText() = tail.empty() ? "/" + after : "/";
  const int start = SourceStart;
  const int end = SourceEnd;
  SourceEnd = start + static_cast<int>(at);
  ChangeText(std::string_view(text).substr(0, at));
  if (!tail.empty())
    AppendWord(tail, "", after, WidePart(wide, text, at + 1), false, start + static_cast<int>(at) + 1, end);
  MarkToEnd(feature::SplitPart);
}

void TWypSlowoPl::SplitTokenAtHyphen(std::size_t at) {
  const std::string text = Text;
  const std::string head = text.substr(0, at);
  const std::string tail = text.substr(at + 1);
  const std::u16string wide = WideText;
  const std::string after = AfterText();
  AfterText().clear();
  const int start = SourceStart;
  const int end = SourceEnd;
  const int hyphen = start + static_cast<int>(at);

  // A final hyphen is a word of its own.
  if (tail.empty()) {
    SourceEnd = hyphen;
    ChangeText(head);
    AppendWord("-", "", after, WidePart(wide, text, at), false, hyphen, hyphen + 1);
    return;
  }
  // The token written together, or as two words.
  for (const std::string& joined : {head + tail, head + " " + tail}) {
    Text = joined;
    if (LookUp()) {
      AfterText() = after;
      return;
    }
  }
  // The head, as the adjective its adverb form stands for when there is one.
  SourceEnd = hyphen;
  std::string adjective;
  if (ApplySuffixRules(head, kAdjectiveHeadRules, adjective, true) && adjective != head) {
    ChangeText(adjective);
    if (ChooseMeaningOfClass(word_class::Adjective)) {
      SetWorkText(head);
    } else {
      ChangeText(head);
    }
  } else {
    ChangeText(head);
  }
  // Russian: ordinal endings and "-to" stay with the word.
  if (SourceLanguage == kLangRussian) {
    const bool tens = head.size() >= 2 && IsDigit(head[head.size() - 2]) && head.back() == '0' &&
                      head[head.size() - 2] != '0';
    const char* suffix = nullptr;
    if (tail == "h" && tens) {
      suffix = "-ych";
    } else if (!head.empty() && IsDigit(head.back()) && (tail == "go" || tail == "m" || tail == "mu")) {
      suffix = ".";
    } else if (tail == "to") {
      suffix = "-to";
    }
    if (suffix != nullptr) {
      InnerSuffix += suffix;
      if (tail != "to") IncludeFeature(feature::OrdinalNumber);
      SourceEnd = end;
      AfterText() += after;
      return;
    }
  }
  // The hyphen, not translated, and the tail as words of their own.
  AppendWord("-", "", "", WidePart(wide, text, at).substr(0, 1), false, hyphen, hyphen + 1);
  AppendWord(tail, "", after, WidePart(wide, text, at + 1), false, hyphen + 1, end);
  MarkSplitParts();
}

// --- Sense sub-records and the final choice ---

int TWypSlowoPl::PickSenseRecord(int meaning, bool fallback, int, bool byClass) {
  if (!InRange(meaning, 0, Meanings.Count() - 1)) return -1;
  const TZnaczenie& m = Meanings.GetItem(meaning);
  const WordClassSet mask = SenseClassMask();
  const bool verb = ClassMaskHas(mask, word_class::Verb);
  const auto& subs = m.Entry().Subrecords.Items;
  const auto first = [&subs](auto test) {
    for (std::size_t s = 0; s < subs.size(); ++s)
      if (test(*subs[s])) return static_cast<int>(s);
    return -1;
  };
  const auto marked = [](const TTransSlownikPodrekord& s, std::string_view markers) {
    return IsInAngleList(s.Marker, markers, false, false);
  };
  const auto plain = [&](const TTransSlownikPodrekord& s) { return !s.Rflag && !marked(s, kMarkedVerbSenses); };
  int chosen = -1;
  if (verb) {
    const bool transitive = HasFeature(feature::T);
    const bool intransitive = HasFeature(feature::I);
    if (HasFeature(feature::MarkedSenseWanted)) {
      chosen = first([&](const TTransSlownikPodrekord& s) { return !s.Rflag && marked(s, kSobieMarkers); });
    } else if (HasFeature(feature::R) || HasFeature(feature::ReflexiveUse)) {
      chosen = first([&](const TTransSlownikPodrekord& s) { return s.Rflag || marked(s, kReflexiveMarkers); });
    } else if (transitive && !intransitive) {
      chosen = first([&](const TTransSlownikPodrekord& s) { return marked(s, "<*t>"); });
    } else if (intransitive && !transitive) {
      chosen = first([&](const TTransSlownikPodrekord& s) { return marked(s, "<*i>"); });
    } else {
      chosen = first(plain);
    }
  }
  if (chosen < 0 && fallback && verb) chosen = first(plain);
  if (chosen < 0 && (byClass || !verb))
    chosen = first([&](const TTransSlownikPodrekord& s) {
      return ClassMaskHas(mask, WordClassOfEntryCode(s.Code, SourceLanguage, false, false, m.Entry().Headword));
    });
  return chosen;
}

void TWypSlowoPl::SelectMeanings() {
  // 1.
  if (HasFeature(feature::NotTranslated)) {
    Meanings.Clear();
    return;
  }
  // 2. Meaning 0 with its first sense, for a word left without meanings.
  const std::unique_ptr<TZnaczenie> spare = FirstMeaningWithFirstSense();
  // 3. The class mask (LookupMask reads it afresh).
  ClassSet = ClassBit(ForcedWordClass != word_class::NoClass ? ForcedWordClass : WordClass);

  // 4. Of two meanings of one line with one code, the lower mark goes.
  bool userFits = false;
  for (int a = 0; a < Meanings.Count(); ++a) {
    const TZnaczenie& m = Meanings.GetItem(a);
    if (m.IsFromUserDictionary() && MeaningFitsProfiles(a)) userFits = true;
    for (int b = Meanings.Count() - 1; b >= 0; --b) {
      if (b == a) continue;
      const TZnaczenie& o = Meanings.GetItem(b);
      if (o.DictionaryKind == m.DictionaryKind && o.Line == m.Line && o.GrammarCode == m.GrammarCode &&
          o.PriorityMark < m.PriorityMark) {
        Meanings.Delete(b);
        if (b < a) --a;
      }
    }
  }

  // 5. Sense sub-records of other classes go.
  const int mode = Settings().TrybPracy;
  if (ModeIn(kClassFilterModes, mode)) {
    KeepSensesOfClassSet();
  } else {
    for (int a = Meanings.Count() - 1; a >= 0; --a) {
      TZnaczenie& m = Meanings.GetItem(a);
      const WordClassSet codeClasses =
          InRange(m.GrammarCode, 0, 255) ? WordClassesOfCode(static_cast<std::uint8_t>(m.GrammarCode), SourceLanguage)
                                         : WordClassSet{0};
      for (int s = m.Entry().Subrecords.Count() - 1; s >= 0; --s) {
        const int c = WordClassOfEntryCode(m.Entry().Subrecords.GetItem(s)->Code, SourceLanguage, false, false,
                                           m.Entry().Headword);
        if (ClassMaskHas(codeClasses, c) || c == word_class::Class12 || c == word_class::Class27) continue;
        if (a == 0 && m.Entry().Subrecords.Count() == 1 && m.PriorityMark == kUserPriority) continue;
        DeleteSubrecord(m, s);
      }
      if (m.Entry().Subrecords.Count() == 0) Meanings.Delete(a);
    }
  }

  // 6. Sense sub-records.
  ChooseSenseRecords(userFits);

  // 7. The modes that keep one meaning: the first user meaning when one
  // fits the profiles, else the first with a sense (and the raised ones).
  if (ModeIn(kSingleMeaningModes, mode) && Meanings.Count() > 0) {
    if (userFits) {
      int keep = -1;
      for (int a = 0; a < Meanings.Count() && keep < 0; ++a)
        if (Meanings.GetItem(a).IsFromUserDictionary()) keep = a;
      for (int a = Meanings.Count() - 1; a >= 0; --a)
        if (a != keep) Meanings.Delete(a);
    } else {
      KeepFirstSensedMeaning();
    }
  }

  // 8.
  if (Meanings.Count() == 0 && spare != nullptr && spare->Entry().Subrecords.Count() > 0)
    Meanings.GetItem(Meanings.Add()).Assign(*spare);
}

// --- Feature helpers ---

void TWypSlowoPl::TakeNominalFeatures() {
  const bool polish = SourceLanguage == kLangPolish;
  if (Meanings.Count() == 0) {
    const bool numeral =
        HasFeature(feature::Number) && (InRange(GrammarCode, 151, 159) || (polish && GrammarCode == 165));
    if (numeral) {
      GenderCases.SetCases(TRodzajCasus::kGenderSlots,
                           Text == "1" || HasFeature(feature::OrdinalNumber) ? "1234567" : "ABCDEF");
    } else if (polish) {
      if (HasFeature(feature::Year)) {
        Gender = pl_gender::MasculineInanimate;
        Number = 1;
        GenderCases.SetCases(pl_gender::MasculineInanimate, "123456");
      } else {
        const bool vowel = !Text.empty() && kVowels.find(Text.back()) != std::string_view::npos;
        GenderCases.SetCases(5, vowel ? "123456ABCDEF" : "123456");
      }
    }
    CaseCodes() = GenderCases.GetCases(TRodzajCasus::kAllSlots);
    return;
  }
  const TZnaczenie& first = Meanings.GetItem(0);
  if (first.Form.Gender >= 0) Gender = first.Form.Gender;
  if (first.Form.Number > 0) Number = first.Form.Number;
  GenderCases.Assign(first.GenderCases);
  CaseCodes() = first.CaseNumberCodes;
  Features |= first.Form.Features;
  const bool russian = SourceLanguage == kLangRussian;
  for (int a = 1; a < Meanings.Count(); ++a) {
    const TZnaczenie& m = Meanings.GetItem(a);
    if (HasNoPriority(m.PriorityMark) && !HasNoPriority(first.PriorityMark)) continue;
    if (!CompatibleForms(first.GrammarCode, m.GrammarCode, russian)) continue;
    GenderCases.UnionWith(m.GenderCases);
    CaseCodes() = AddMissingChars(CaseCodes(), m.CaseNumberCodes, false);
  }
}

void TWypSlowoPl::TakeVerbFeatures() {
  if (Meanings.Count() == 0) return;
  const TZnaczenie& first = Meanings.GetItem(0);
  const MeaningForm& form = first.Form;
  if (form.TenseCode > 0) TenseCode = form.TenseCode;
  if (!form.PersonSet.Empty()) PersonSet() = form.PersonSet;
  if (!form.SecondVerbSet.Empty()) SecondVerbSet() = form.SecondVerbSet;
  if (form.PersonNumberCode > 0) PersonNumberCode = form.PersonNumberCode;
  if (form.TenseCode > 0 && form.Gender >= 0) Gender = form.Gender;
  Features |= form.SecondFeatures;
  for (int a = 1; a < Meanings.Count(); ++a) {
    const TZnaczenie& m = Meanings.GetItem(a);
    if (m.PriorityMark <= 0 && first.PriorityMark > 0) continue;
    if (TenseCode <= 0 && SecondVerbSet().Empty() && m.Form.TenseCode > 0) TenseCode = m.Form.TenseCode;
    if (PersonNumberCode <= 0 && PersonSet().Empty() && m.Form.TenseCode == TenseCode && m.Form.PersonNumberCode > 0)
      PersonNumberCode = m.Form.PersonNumberCode;
  }
}

}  // namespace vrk
