// The choice of an alternative translation, the word's output text and the
// queries on its first target equivalent.
#include "engine/sentence/output_text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/elision.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/number_reading.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {
namespace {

// Polish words without code that make their group neuter singular.
constexpr std::string_view kNeuterPronouns = "<wszystko><nic><to><tamto><co>";

// Aggregates are built in the order number, gender. The loops that fill one stop as soon as Number
// is above 0 or Gender is 0 or more, so a line that yields neither lets the next equivalent line
// be tried.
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

// The preposition goes in as the source preposition to look up and comes back as the target one.
// On failure it keeps the source value while caseNumber is -1, so callers must test the result
// before using either.
bool FindGovernment(const TTransSlownikRekcje& items, std::string& preposition, int& caseNumber) {
  caseNumber = -1;
  for (const auto& item : items.Items) {
    // An item without a target case of at least 1 is passed over even when its preposition
    // matches, and a later item with the same preposition may still answer.
    if (item->SourcePreposition != preposition || item->TargetCase() < 1) continue;
    preposition = item->TargetPreposition;
    caseNumber = item->TargetCase();
    return true;
  }
  return false;
}

// Works like FindGovernment but also weighs the source case. On failure it clears the preposition,
// so a caller that wants to try again must keep its own copy of the source value.
bool FindGovernmentForCase(const TTransSlownikRekcje& items, std::string& preposition, int& caseNumber,
                           std::string_view letters) {
  // Case letters A to F become the digits 1 to 6 so that they compare with the first character of
  // SourceCaseText: "AC" becomes "13" and matches an item whose case text starts with 1 or 3.
  std::string neutral(letters);
  for (char& c : neutral)
    if (c >= 'A' && c <= 'F') c = static_cast<char>('1' + (c - 'A'));
  caseNumber = -1;
  for (const auto& item : items.Items) {
    if (item->SourcePreposition != preposition) continue;
    const bool letterMatches = !item->SourceCaseText.empty() && neutral.find(item->SourceCaseText[0]) != std::string::npos;
    // The case has to match only when there is no preposition to go by. With a preposition, its
    // equality alone is enough and the letters are ignored.
    if (!letterMatches && preposition.empty()) continue;
    // An item that gives neither a target preposition nor a positive case has nothing to offer.
    // One with a preposition but no case is accepted, so a true result can come with a caseNumber
    // below 1.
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
    // The chosen alternative is moved to the front, so the current index is 0 whenever there is a
    // choice. Indices a caller held from before the call may then name other alternatives.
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
    // The head flag implies a real group, which is why the group can be dereferenced below without
    // another null test.
    const bool head = HasFeature(feature::GroupHead) && group != nullptr;
    std::string word;
    std::string code;
    if (TargetLanguage == kLangPolish) {
      if (head) {
        // The lines are read in order until one yields a number or a gender. If none does, both
        // stay -1 and SetHeadAgreement merely withdraws what the previous choice wrote.
        Agreement found{-1, -1};
        for (const std::string& line : chosen.EquivalentLines) {
          if (found.Number > 0 || found.Gender >= 0) break;
          SplitLine(line, word, code);
          // Code "51" is handled like a missing code: the word itself is looked up among the
          // neuter pronouns instead of having its code analysed.
          if (!code.empty() && code != "51") {
            // A verb ends the search, because later lines should not lend the group their
            // agreement. Only a neuter gender (4) already set on the word is passed on.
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
      // This step does not depend on the word being the group's head: any adverb, numeral or
      // numeral-like word in a noun group qualifies, unless one of the listed features excludes
      // it.
      if ((WordClass == word_class::Adverb || WordClass == word_class::Numeral || HasFeature(feature::NumeralLike)) &&
          group != nullptr && group->GroupClass == group_class::Noun &&
          !HasAnyFeature({feature::OrdinalNumber, feature::NumberWithDot, feature::Date, feature::Year,
                          feature::NoNumeralAgreement})) {
        const std::string words = chosen.Text();
        double value = NumericValue();
        // A NumericValue of -1 means the word gives no value of its own, so the chosen
        // translation's text is read as a number in the target language.
        if (value == -1) value = TextToNumber(words, TargetLanguage, -1);
        NumeralAgreement = PolishNumeralAgreement(words, value);
      }
    } else if (head) {
      Agreement found{0, -1};
      for (const std::string& line : chosen.EquivalentLines) {
        if (found.Number > 0 || found.Gender >= 0) break;
        SplitLine(line, word, code);
        // These German pronouns are plural, but "sie" and "ihr" have other uses with the same
        // spelling, so they count only with the given code. The number becomes 2 and the gender
        // stays -1.
        if (TargetLanguage == kLangGerman &&
            (word == "wir" || ((word == "sie" || word == "Sie") && code == "60b") ||
             ((word == "ihr" || word == "Ihr") && code == "60a"))) {
          found.Number = 2;
        } else {
          found = AgreementOfCode(code, TargetLanguage);
        }
      }
      SetHeadAgreement(*group, found.Number, found.Gender);
      // The agreement is recorded as the head's own only when the alternative has a single line.
      // With several lines it is reset to 0 and -1, so that values from an earlier choice do not
      // remain.
      if (chosen.EquivalentLines.size() == 1) {
        group->HeadNumber = found.Number;
        group->HeadGender = found.Gender;
      } else {
        group->HeadNumber = 0;
        group->HeadGender = -1;
      }
    }
  }
  // The handler also runs when k was out of range and the choice was cleared. InChangeEvent stops
  // recursion: a handler that selects another alternative gets its selection carried out, but
  // without a nested event.
  if (OnChange && InChangeEvent == 0) {
    InChangeEvent = 1;
    OnChange(*this);
    InChangeEvent = 0;
  }
}

// Lets a head change its mind without leaving traces. Say the group holds 0 and 3: a choice of (2,
// -1) writes 2 and -1 and remembers 0 and 3. A following choice of (1, 1) first restores 0 and 3,
// then writes its own values, so the remembered state is still the one from before this head's
// first choice.
void TCustomWypSlowo::SetHeadAgreement(TCustomWypGrupa& group, int number, int gender) {
  HeadAgreement& last = LastHeadAgreement;
  // Undo what this head's previous choice wrote, unless something else has
  // written the group since.
  if (last.Written && last.Group == &group && group.TargetNumber == last.Number && group.TargetGender == last.Gender) {
    group.TargetNumber = last.PreviousNumber;
    group.TargetGender = last.PreviousGender;
  }
  // Cleared before the early return, so that a choice without agreement leaves no record that a
  // later call would try to undo.
  last.Written = false;
  if (number <= 0 && gender < 0) return;
  last.Group = &group;
  last.PreviousNumber = group.TargetNumber;
  last.PreviousGender = group.TargetGender;
  // A singular is not written as 1 unless the word has the SingularWanted feature. Otherwise the
  // group gets 0, so number 1 with gender 4 is stored as 0 and 4.
  group.TargetNumber = number == 2 ? 2 : HasFeature(feature::SingularWanted) ? 1 : 0;
  group.TargetGender = gender < 0 ? -1 : gender;
  // The values are read back from the group, not taken from the arguments. An argument of 1 may
  // have been stored as 0, and the undo test above compares with what the group really holds.
  last.Number = group.TargetNumber;
  last.Gender = group.TargetGender;
  last.Written = true;
}

// --- The output text ---

namespace {

// The words whose output text is being assembled on this thread: a word that
// refers to one of them (directly or round a chain) is not followed again.
thread_local std::vector<const TCustomWypSlowo*> wordsBeingWritten;

// The Windows-1250 letters of a Polish source's output that make it Polish
// text for an English or German, a French and a Spanish target.
constexpr CharSet kPolishOnlyForEnglish{140, 143, 156, 159, 163, 165, 175, 179,
                                        185, 191, 198, 202, 209, 230, 234, 241};
constexpr CharSet kPolishOnlyForFrench{143, 159, 163, 165, 175, 179, 185, 191, 198, 230};
constexpr CharSet kPolishOnlyForSpanish{140, 143, 156, 159, 163, 165, 175, 179, 185, 198, 202, 230, 234};

// Tests whether upper-casing changes the first character. Digits, punctuation and capitals are
// left as they are by it, so they give false, as does an empty text.
bool StartsWithLowerCaseLetter(std::string_view text) {
  return !text.empty() && UpCaseChar1250(text.front()) != text.front();
}

}  // namespace

// Builds the text from the inside outwards: rendering, glued prefix and suffix, article,
// LeadingText, the group's lead and trail words, then capitals, and last the referenced word in
// brackets. The order matters, because capitals must fall on whatever ends up first. The call also
// writes to the word's prefix, suffix and group text members, so it is more than a query.
std::string TCustomWypSlowo::OutputText(int k) {
  const int index = Index();
  std::string lead;
  std::string trail;
  Owner->GroupLeadTrailWords(index, lead, trail);
  // A written word carries the group's words inside its own text. A hidden one puts them into
  // PrefixWords and SuffixWords, which FullText adds around the text, and only where these are
  // empty, so repeated calls do not add them twice.
  if (OutputFlag != 0) {
    GroupLeadText = lead;
    GroupTrailText = trail;
  } else {
    if (!lead.empty() && PrefixWords.empty()) PrefixWords = lead + " ";
    if (!trail.empty() && SuffixWords.empty()) SuffixWords = " " + trail;
  }
  // The word keeps its own letters when prefix words stand before it, so the
  // sentence's capital goes to them: they are what the sentence begins with.
  if (SourceCapital != 0 && AllCapitals == 0 && EveryWordCapitalised == 0 && StartsWithLowerCaseLetter(PrefixWords))
    PrefixWords = ApplyCaseStyle(PrefixWords, 1, false);
  // A hidden word yields nothing, except that a hyphen from a split word leaves a space so that
  // the parts around it do not run together. A literal hyphen gets no such space.
  if (OutputFlag == 0)
    return Text == "-" && HasFeature(feature::SplitPart) && !HasFeature(feature::LiteralHyphen) ? " " : "";

  std::string result;
  std::string article;
  if (Alternatives.Count() == 0) {
    result = Owner->RenderWord(index, 0, -1);
  } else if (ModeIn(kSingleAlternativeModes, Settings().TrybPracy)) {
    result = Owner->RenderWord(index, k, -1);
    if (InRange(k, 0, Alternatives.Count() - 1)) article = Alternatives.GetItem(k).Article;
  } else {
    // In the remaining modes k has no effect: all alternatives are shown, the first one followed
    // by the others in braces. Renderings that differ only in case are merged and the first
    // spelling stays, so "house", "House", "home", "building" give "house {home, building}".
    std::vector<std::string> renderings;
    for (int j = 0; j < Alternatives.Count(); ++j) {
      std::string rendering = Owner->RenderWord(index, j, -1);
      const std::string lower = LowerCase1250(rendering);
      if (std::none_of(renderings.begin(), renderings.end(),
                       [&lower](const std::string& r) { return LowerCase1250(r) == lower; }))
        renderings.push_back(std::move(rendering));
    }
    result = renderings.front();
    if (renderings.size() > 1) {
      result += " {";
      for (std::size_t j = 1; j < renderings.size(); ++j) result += (j > 1 ? ", " : "") + renderings[j];
      result += "}";
    }
    article = ChosenArticle;
  }

  if (!article.empty()) {
    // The form of the article depends on the word that follows, so the first word of the rendering
    // is passed along. A form ending in an apostrophe attaches directly, as in "l'amico"; others
    // get a space.
    article = ItalianArticleForm(article, result.substr(0, result.find(' ')), TargetLanguage);
    if (!article.ends_with('\'')) article += ' ';
  }
  if (!GluedPrefix.empty()) {
    // The separating space is stored in the member itself. The next call finds it there and adds
    // no second one; a prefix ending in a hyphen stays attached.
    if (!GluedPrefix.ends_with(' ') && !GluedPrefix.ends_with('-')) GluedPrefix += ' ';
    result = GluedPrefix + result;
  }
  if (!GluedSuffix.empty()) {
    if (!GluedSuffix.starts_with(' ') && !GluedSuffix.starts_with('-')) GluedSuffix.insert(0, " ");
    result += GluedSuffix;
  }
  result = article + result;
  if (!LeadingText.empty()) result = LeadingText + " " + result;
  if (!GroupLeadText.empty()) result = GroupLeadText + " " + result;
  if (!GroupTrailText.empty()) result += " " + GroupTrailText;

  if (AllCapitals != 0) {
    result = UpperCase1250(result);
  } else if ((SourceCapital != 0 || EveryWordCapitalised != 0) && StartsWithLowerCaseLetter(result)) {
    // Style 3 capitalises for a source with every word capitalised, and style 1 for a capital at
    // the start. With prefix words in front the style is 2, since the capital has already gone to
    // them.
    const int style = EveryWordCapitalised != 0                       ? 3
                      : SourceCapital != 0 && PrefixWords.empty() ? 1
                                                                      : 2;
    result = ApplyCaseStyle(result, style, false);
  }

  if (ReferencedWord >= 0 && ReferencedWord < Owner->WordCount() && ReferencedWord != index) {
    TCustomWypSlowo* referenced = Owner->GetWord(ReferencedWord);
    // Prevents endless recursion when words refer to each other. If A refers to B and B back to A,
    // A is on the list while B is written, so B leaves out its bracket and the result is "A (B)".
    if (std::find(wordsBeingWritten.begin(), wordsBeingWritten.end(), referenced) == wordsBeingWritten.end()) {
      wordsBeingWritten.push_back(this);
      result += " (" + referenced->CurrentOutputText() + ")";
      wordsBeingWritten.pop_back();
    }
  }
  return result;
}

// Stores the text that FullText later reads. For a Polish source it then checks whether Polish was
// left in the output: one letter from the target's set is enough to mark the output as Polish.
// Targets without a set skip the check, and OutputLanguage is not set back here.
void TCustomWypSlowo::UpdateOutputText() {
  StoredOutputText = CurrentOutputText();
  if (SourceLanguage != kLangPolish) return;
  const CharSet* polishOnly = nullptr;
  if (TargetLanguage == kLangEnglish || TargetLanguage == kLangGerman) {
    polishOnly = &kPolishOnlyForEnglish;
  } else if (TargetLanguage == kLangFrench) {
    polishOnly = &kPolishOnlyForFrench;
  } else if (TargetLanguage == kLangSpanish) {
    polishOnly = &kPolishOnlyForSpanish;
  }
  if (polishOnly != nullptr && std::any_of(StoredOutputText.begin(), StoredOutputText.end(),
                                           [polishOnly](char c) { return polishOnly->Contains(c); }))
    OutputLanguage = kLangPolish;
}

// Relies on UpdateOutputText having run, since the stored text is used as it stands. InnerPrefix
// and InnerSuffix sit directly at the text, the prefix and suffix words outside them, and the
// sentence's spacing at the very ends.
std::string TCustomWypSlowo::FullText() const {
  // Recomputing the output text here would undo what the post-steps changed
  // after the generation stored it.
  const TPrzedPo& spacing = Owner->BeforeAfter(Index());
  return spacing.Before + PrefixWords + InnerPrefix + StoredOutputText + InnerSuffix + SuffixWords + spacing.After;
}

// Renders afresh and leaves StoredOutputText alone, so asking for another alternative does not
// change what FullText returns.
std::string TCustomWypSlowo::FullTextOfAlternative(int k) {
  // The output text first: for a hidden word it writes the group's lead and
  // trail words into the prefix and suffix words.
  const std::string output = OutputText(k);
  const TPrzedPo& spacing = Owner->BeforeAfter(Index());
  return spacing.Before + PrefixWords + InnerPrefix + output + InnerSuffix + SuffixWords + spacing.After;
}

// --- The word list's side ---

void TCustomWypSlowa::GroupLeadTrailWords(int word, std::string& lead, std::string& trail) {
  // Cleared first, so that every early return below hands back two empty texts.
  lead.clear();
  trail.clear();
  if (!InRange(word, 0, WordCount() - 1)) return;
  const TCustomWypGrupa* group = GetWord(word)->GetGroup();
  if (group == nullptr || group == &NoGroup() || group->First < 0 || word < group->First || word > group->Last)
    return;
  // A hidden word gets the group's words only if it is the whole group. In a longer group they
  // belong to the written words at its edges.
  if (GetWord(word)->OutputFlag == 0 && group->Last > group->First) return;
  const auto written = [this](int i) { return GetWord(i)->OutputFlag != 0; };
  // The lead goes to the first written word and the trail to the last, not simply to the group's
  // ends. In a group from 3 to 6 with word 3 hidden, word 4 receives the lead. A lone written word
  // receives both.
  bool first = true;
  for (int i = group->First; i < word && first; ++i) first = !written(i);
  bool last = true;
  for (int i = word + 1; i <= group->Last && last; ++i) last = !written(i);
  const auto join = [](const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
  };
  if (first) lead = join(group->LeadingWords);
  if (last) trail = join(group->TrailingWords);
}

std::string TCustomWypSlowo::AlternativeQualifiers(int k) const {
  return InRange(k, 0, Alternatives.Count() - 1) ? Alternatives.GetItem(k).QualifierText : std::string();
}

// The tests run from strongest to weakest, so all capitals win over the rest. Unlike OutputText,
// this counts InitialCapital too and does not consider prefix words.
int TCustomWypSlowo::CapitalisationStyle() const {
  if (AllCapitals != 0) return 0;
  if (EveryWordCapitalised != 0) return 3;
  if (SourceCapital != 0 || InitialCapital != 0) return 1;
  return 2;
}

// --- Queries on the first equivalent ---

std::string TCustomWypSlowo::FirstEquivalent(bool stopAtFirst) {
  // Answers come in a fixed order: nothing for a hidden word, the source text for one not to be
  // translated, then a ready rendering, and only then the dictionary meanings. Meanings from a
  // user dictionary are passed over in both loops.
  if (OutputFlag == 0) return {};
  if (TranslateFlag == 0) return Text;
  if (!ReadyRendering.empty()) return ReadyRendering;
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (Meanings.GetItem(i).IsFromUserDictionary()) continue;
    const int s = PickSenseRecord(i, true, 0, true);
    // The index is tested before filtering, and SelectedEquivalents[0] is read only after
    // FilterByProfiles has succeeded. With stopAtFirst the first eligible meaning decides, even if
    // its text is empty.
    const std::string text = s >= 0 && FilterByProfiles(i, s, false, false) ? SelectedEquivalents[0]->GetText() : "";
    if (stopAtFirst || !text.empty()) return text;
  }
  // When profile filtering gave no text, the first equivalent of a meaning's first sub-record is
  // taken unfiltered. The source text is the last resort.
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.GetItem(i);
    if (m.IsFromUserDictionary()) continue;
    const TTransSlownikPodrekord* sub = m.Entry().Subrecords.GetItem(0);
    const TTransSlownikZnaczenie* equivalent = sub != nullptr ? sub->Meanings.GetItem(0) : nullptr;
    if (equivalent != nullptr) return equivalent->GetText();
  }
  return Text;
}

// Returns the code of the first word that has one and whose class is in the mask; word_class::Any
// in the mask accepts every class. keepStar chooses the full code over its number, and cutMarks
// drops everything from the first mark character on.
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
    // For English the search ends with the first usable meaning, even if none of its words fitted.
    // Other targets go on to the next meaning.
    if (TargetLanguage == kLangEnglish) break;
  }
  return {};
}

// The first usable meaning alone decides: if its government has no match, later meanings are not
// tried and the result is false.
bool TCustomWypSlowo::GovernmentOfFirstSense(std::string& preposition, int& caseNumber) {
  caseNumber = -1;
  for (int i = 0; i < Meanings.Count(); ++i)
    if (IsUsableMeaning(i) && FilterByProfiles(i, PickSenseRecord(i, true, 0, true), false, false))
      return FindGovernment(SelectedEquivalents[0]->Government, preposition, caseNumber);
  return false;
}

bool TCustomWypSlowo::GovernmentOfFirstSenseEx(std::string& preposition, int& caseNumber, std::string_view letters) {
  // Each failed lookup clears the text it was given, so every meaning starts from this copy of the
  // source preposition. Unlike GovernmentOfFirstSense, the search continues through later
  // meanings.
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
    // Just the first government item of each meaning counts. If it has no positive case, the next
    // meaning is tried, and 0 means that none had one.
    if (items.Count() > 0 && items.Items.front()->TargetCase() > 0) return items.Items.front()->TargetCase();
  }
  return 0;
}

std::string TCustomWypSlowo::FirstEntryRemark() const {
  for (int i = 0; i < Meanings.Count(); ++i) {
    const std::string& codes = Meanings.GetItem(i).Entry().BodyMarkerValue;
    if (!codes.empty()) return ExpandCaseCodes(codes, SourceLanguage);
  }
  return {};
}

// Goes through the meanings until one yields a gender. A number found without a gender does not
// end the search and may be replaced by the next meaning's.
void TCustomWypSlowo::TargetNumberAndGender(int& number, int& gender) {
  number = 0;
  gender = -1;
  for (int i = 0; i < Meanings.Count() && gender < 0; ++i) {
    const int s = PickSenseRecord(i, true, 0, true);
    if (s < 0 || !FilterByProfiles(i, s, false, false)) continue;
    const TTransSlownikZnaczenie& e = *SelectedEquivalents[0];
    // A user dictionary equivalent takes its agreement from the qualifier of its forms, so the
    // word-by-word reading below is skipped for it.
    if (Meanings.GetItem(i).IsFromUserDictionary()) {
      std::uint8_t g = kNoGender;
      std::uint8_t n = 0;
      NumberAndGenderOfEntryCode(e.SUInfo.QualifierOfForms, TargetLanguage, true, g, n);
      number = n;
      gender = SentenceGender(g);
      continue;
    }
    const int count = e.WordCount();
    // Reads the words backwards but stops at one that follows a preposition, because that word is
    // governed and does not set the phrase's gender. With a preposition as the second of three
    // words, the third is not read and the fallback below takes the first.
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
    // Polish verbal nouns in -anie and -enie are neuter, so the ending supplies gender 4 when the
    // codes gave none.
    if (TargetLanguage == kLangPolish && gender < 0 && EndsWithAnyOf(e.GetWord(0), "anie,enie", true)) gender = 4;
  }
}

// A gender already set on the word wins. A derived one is not stored, so each call without a set
// gender runs the selection again and disturbs SelectedEquivalents.
int TCustomWypSlowo::GetTargetGender() {
  if (TargetGender >= 0) return TargetGender;
  int number = 0;
  int gender = -1;
  TargetNumberAndGender(number, gender);
  return gender;
}

int TCustomWypSlowo::GetTargetNumber() {
  // Here 0 counts as not set, whereas for the gender 0 is a valid value. The derived number can
  // itself be 0 when the equivalents give none.
  if (TargetNumber >= 1) return TargetNumber;
  int number = 0;
  int gender = -1;
  TargetNumberAndGender(number, gender);
  return number;
}

}  // namespace vrk
