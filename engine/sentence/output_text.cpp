// The choice of an alternative translation, the word's output text and the
// queries on its first target equivalent.
#include "engine/sentence/output_text.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/number_reading.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

// Polish words without code that make their group neuter singular.
constexpr std::string_view kNeuterPronouns = "<wszystko><nic><to><tamto><co>";

struct Agreement {
  int Number;
  int Gender;
};

// The number and gender of a code text in a language (gender -1 for none).
Agreement AgreementOfCode(std::string_view code, int language) {
  std::uint8_t gender = kNoGender;
  std::uint8_t number = 0;
  NumberAndGenderOfEntryCode(code, static_cast<std::uint8_t>(language), false, gender, number);
  return {number, SentenceGender(gender)};
}

std::uint8_t ClassOfLineCode(std::string_view code, std::string_view word, int language) {
  return WordClassOfEntryCode(code, static_cast<std::uint8_t>(language), true, false, word);
}

// The word and code (without "*") of an equivalent line.
void SplitLine(std::string_view line, std::string& word, std::string& code) { SplitAtAsterisk(line, word, code, true); }

}  // namespace

bool FindGovernment(const TTransSlownikRekcje& items, std::string& preposition, int& caseNumber) {
  caseNumber = -1;
  for (const auto& item : items.Items) {
    if (item->SourcePreposition != preposition || item->TargetCase() < 1) continue;
    preposition = item->TargetPreposition;
    caseNumber = item->TargetCase();
    return true;
  }
  return false;
}

bool FindGovernmentForCase(const TTransSlownikRekcje& items, std::string& preposition, int& caseNumber,
                           std::string_view letters) {
  std::string neutral(letters);
  for (char& c : neutral)
    if (c >= 'A' && c <= 'F') c = static_cast<char>('1' + (c - 'A'));
  caseNumber = -1;
  for (const auto& item : items.Items) {
    if (item->SourcePreposition != preposition) continue;
    const bool letterMatches = !item->SourceCaseText.empty() && neutral.find(item->SourceCaseText[0]) != std::string::npos;
    if (!letterMatches && preposition.empty()) continue;
    if (item->TargetPreposition.empty() && item->TargetCase() <= 0) continue;
    preposition = item->TargetPreposition;
    caseNumber = item->TargetCase();
    return true;
  }
  preposition.clear();
  return false;
}

// --- The chosen alternative ---

void TCustomWypSlowo::SelectAlternative(int k) {
  AlternativeFlags = 0;
  if (!InRange(k, 0, Alternatives.Count() - 1)) {
    CurrentAlternative = -1;
  } else {
    if (k > 0) Alternatives.Move(k, 0);
    CurrentAlternative = 0;
    const TTlumaczenie& chosen = Alternatives.GetItem(0);
    AlternativeFlags = chosen.Flags;
    ChosenArticle = chosen.Article;
    ChosenTexts = chosen.FurtherTexts;
    TCustomWypGrupa* group = GetGroup();
    // The list's no-group object is shared by every word outside a group;
    // nothing is written into it.
    if (group != nullptr && Owner != nullptr && group == &Owner->NoGroup()) group = nullptr;
    const bool head = HasFeature(feature::GroupHead) && group != nullptr;
    std::string word;
    std::string code;
    if (TargetLanguage == kLangPolish) {
      if (head) {
        Agreement found{-1, -1};
        for (const std::string& line : chosen.EquivalentLines) {
          if (found.Number > 0 || found.Gender >= 0) break;
          SplitLine(line, word, code);
          if (!code.empty() && code != "51") {
            if (ClassOfLineCode(code, word, kLangPolish) == word_class::Verb) {
              if (TargetGender == 4) found.Gender = 4;
              break;
            }
            found = AgreementOfCode(code, kLangPolish);
          } else if (IsInAngleList(word, kNeuterPronouns, false, false)) {
            found = {1, 4};
          }
        }
        SetHeadAgreement(*group, found.Number, found.Gender);
      }
      if ((WordClass == word_class::Adverb || WordClass == word_class::Numeral || HasFeature(feature::NumeralLike)) &&
          group != nullptr && group->GroupClass == group_class::Noun &&
          !HasAnyFeature({feature::OrdinalNumber, feature::NumberWithDot, feature::Date, feature::Year,
                          feature::NoNumeralAgreement})) {
        const std::string words = chosen.Text();
        double value = NumericValue();
        if (value == -1) value = TextToNumber(words, TargetLanguage, -1);
        NumeralAgreement = PolishNumeralAgreement(words, value);
      }
    } else if (head) {
      Agreement found{0, -1};
      for (const std::string& line : chosen.EquivalentLines) {
        if (found.Number > 0 || found.Gender >= 0) break;
        SplitLine(line, word, code);
        if (TargetLanguage == kLangGerman &&
            (word == "wir" || ((word == "sie" || word == "Sie") && code == "60b") ||
             ((word == "ihr" || word == "Ihr") && code == "60a"))) {
          found.Number = 2;
        } else {
          found = AgreementOfCode(code, TargetLanguage);
        }
      }
      SetHeadAgreement(*group, found.Number, found.Gender);
      if (chosen.EquivalentLines.size() == 1) {
        group->HeadNumber = found.Number;
        group->HeadGender = found.Gender;
      } else {
        group->HeadNumber = 0;
        group->HeadGender = -1;
      }
    }
  }
  if (OnChange && InChangeEvent == 0) {
    InChangeEvent = 1;
    OnChange(*this);
    InChangeEvent = 0;
  }
}

void TCustomWypSlowo::SetHeadAgreement(TCustomWypGrupa& group, int number, int gender) {
  HeadAgreement& last = LastHeadAgreement;
  // Undo what this head's previous choice wrote, unless something else has
  // written the group since.
  if (last.Written && last.Group == &group && group.TargetNumber == last.Number && group.TargetGender == last.Gender) {
    group.TargetNumber = last.PreviousNumber;
    group.TargetGender = last.PreviousGender;
  }
  last.Written = false;
  if (number <= 0 && gender < 0) return;
  last.Group = &group;
  last.PreviousNumber = group.TargetNumber;
  last.PreviousGender = group.TargetGender;
  group.TargetNumber = number == 2 ? 2 : HasFeature(feature::SingularWanted) ? 1 : 0;
  group.TargetGender = gender < 0 ? -1 : gender;
  last.Number = group.TargetNumber;
  last.Gender = group.TargetGender;
  last.Written = true;
}

std::string TCustomWypSlowo::AlternativeQualifiers(int k) const {
  return InRange(k, 0, Alternatives.Count() - 1) ? Alternatives.GetItem(k).QualifierText : std::string();
}

int TCustomWypSlowo::CapitalisationStyle() const {
  if (AllCapitals != 0) return 0;
  if (EveryWordCapitalised != 0) return 3;
  if (SourceCapital != 0 || InitialCapital != 0) return 1;
  return 2;
}

// --- Queries on the first equivalent ---

std::string TCustomWypSlowo::FirstEquivalent(bool stopAtFirst) {
  if (OutputFlag == 0) return {};
  if (TranslateFlag == 0) return Text;
  if (!ReadyRendering.empty()) return ReadyRendering;
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (Meanings.GetItem(i).IsFromUserDictionary()) continue;
    const int s = PickSenseRecord(i, true, 0, true);
    const std::string text = s >= 0 && FilterByProfiles(i, s, false, false) ? SelectedEquivalents[0]->GetText() : "";
    if (stopAtFirst || !text.empty()) return text;
  }
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    if (m.IsFromUserDictionary()) continue;
    const TTransSlownikPodrekord* sub = m.Entry.Subrecords.GetItem(0);
    const TTransSlownikZnaczenie* equivalent = sub != nullptr ? sub->Meanings.GetItem(0) : nullptr;
    if (equivalent != nullptr) return equivalent->GetText();
  }
  return Text;
}

std::string TCustomWypSlowo::FirstEquivalentOfClass(bool keepStar, WordClassSet mask, bool cutMarks) {
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (!IsUsableMeaning(i) || !FilterByProfiles(i, PickSenseRecord(i, true, 0, true), false, false)) continue;
    const TTransSlownikZnaczenie& e = *SelectedEquivalents[0];
    for (int k = 0; k < e.WordCount(); ++k) {
      const std::string number = e.GetWordCodeNumber(k);
      if (e.GetWordCode(k).empty()) continue;
      if (!ClassMaskHas(mask, word_class::Any) &&
          !ClassMaskHas(mask, ClassOfLineCode(number, e.GetWord(k), TargetLanguage)))
        continue;
      std::string result = keepStar ? e.GetWordCode(k) : number;
      if (cutMarks) {
        const std::size_t mark = result.find_first_of("\x86\x87");
        if (mark != std::string::npos) result.resize(mark);
      }
      return result;
    }
    if (TargetLanguage == kLangEnglish) break;
  }
  return {};
}

bool TCustomWypSlowo::GovernmentOfFirstSense(std::string& preposition, int& caseNumber) {
  caseNumber = -1;
  for (int i = 0; i < Meanings.Count(); ++i)
    if (IsUsableMeaning(i) && FilterByProfiles(i, PickSenseRecord(i, true, 0, true), false, false))
      return FindGovernment(SelectedEquivalents[0]->Government, preposition, caseNumber);
  return false;
}

bool TCustomWypSlowo::GovernmentOfFirstSenseEx(std::string& preposition, int& caseNumber, std::string_view letters) {
  const std::string source = preposition;
  caseNumber = -1;
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (!IsUsableMeaning(i) || !FilterByProfiles(i, PickSenseRecord(i, true, 0, true), false, false)) continue;
    std::string found = source;
    if (FindGovernmentForCase(SelectedEquivalents[0]->Government, found, caseNumber, letters)) {
      preposition = found;
      return true;
    }
  }
  preposition.clear();
  caseNumber = -1;
  return false;
}

int TCustomWypSlowo::FirstGovernmentCode() {
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (!IsUsableMeaning(i) || !FilterByProfiles(i, PickSenseRecord(i, true, 0, true), false, false)) continue;
    const TTransSlownikRekcje& items = SelectedEquivalents[0]->Government;
    if (items.Count() > 0 && items.Items.front()->TargetCase() > 0) return items.Items.front()->TargetCase();
  }
  return 0;
}

std::string TCustomWypSlowo::FirstEntryRemark() const {
  for (int i = 0; i < Meanings.Count(); ++i) {
    const std::string& codes = Meanings.GetItem(i).Entry.BodyMarkerValue;
    if (!codes.empty()) return ExpandCaseCodes(codes, SourceLanguage);
  }
  return {};
}

void TCustomWypSlowo::TargetNumberAndGender(int& number, int& gender) {
  number = 0;
  gender = -1;
  for (int i = 0; i < Meanings.Count() && gender < 0; ++i) {
    const int s = PickSenseRecord(i, true, 0, true);
    if (s < 0 || !FilterByProfiles(i, s, false, false)) continue;
    const TTransSlownikZnaczenie& e = *SelectedEquivalents[0];
    if (Meanings.GetItem(i).IsFromUserDictionary()) {
      std::uint8_t g = kNoGender;
      std::uint8_t n = 0;
      NumberAndGenderOfEntryCode(e.SUInfo.QualifierOfForms, TargetLanguage, true, g, n);
      number = n;
      gender = SentenceGender(g);
      continue;
    }
    const int count = e.WordCount();
    for (int k = count - 1; k >= 0 && gender < 0; --k) {
      if (k > 0 && ClassOfLineCode(e.GetWordCodeNumber(k - 1), e.GetWord(k - 1), TargetLanguage) ==
                       word_class::Preposition)
        break;
      const Agreement a = AgreementOfCode(e.GetWordCodeNumber(k), TargetLanguage);
      number = a.Number;
      gender = a.Gender;
    }
    if (gender < 0 && count > 1) {
      const Agreement a = AgreementOfCode(e.GetWordCodeNumber(0), TargetLanguage);
      number = a.Number;
      gender = a.Gender;
    }
    if (TargetLanguage == kLangPolish && gender < 0 && EndsWithAnyOf(e.GetWord(0), "anie,enie", true)) gender = 4;
  }
}

int TCustomWypSlowo::GetTargetGender() {
  if (TargetGender >= 0) return TargetGender;
  int number = 0;
  int gender = -1;
  TargetNumberAndGender(number, gender);
  return gender;
}

int TCustomWypSlowo::GetTargetNumber() {
  if (TargetNumber >= 1) return TargetNumber;
  int number = 0;
  int gender = -1;
  TargetNumberAndGender(number, gender);
  return number;
}

}  // namespace vrk
