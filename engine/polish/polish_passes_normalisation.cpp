// The first passes of the Polish utterance mend what the token-by-token
// look-up cannot know: contracted prepositions with a pronoun ("doń"),
// capitalised words that are ordinary words, sentence-initial words the
// dictionaries hold as names, quantity words that must be numerals, and a
// handful of homographs of each source language. They give words new texts
// (looked up again), insert words or pick a meaning. Every word test
// compares with regard to case unless the rule says otherwise; a rule that
// asks about the rest of the utterance reads what one walk from its end
// gathered.
#include <string>
#include <vector>

#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/language_table.h"
#include "engine/polish/polish_context_tables.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"

namespace vrk {
namespace {

using namespace polish_context;

constexpr CharSet kVerbCodes = CodesOf({{1, 99}});
constexpr CharSet kNounCodes = CodesOf({{181, 250}});

}  // namespace

void TWypowiedzeniePl::ExpandContractedPronouns() {
  if (SourceLanguage != kLangPolish) return;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (!w.TextIsOneOf(kContractedFormList, true, false)) continue;
    const std::string lower = LowerCase1250(w.Text);
    for (const ContractedForm& form : ContractedForms) {
      if (form.Form != lower) continue;
      // The token stays the word's source text (its wide text).
      const int style = DetectCaseStyle(w.Text);
      w.ChangeText(ApplyCaseStyle(form.Preposition, style, true));
      const int pronounStyle = style == 1 || style == 3 ? 2 : style;
      GetWords()->InsertWord(i + 1, ApplyCaseStyle(form.Pronoun, pronounStyle, true), false, false);
      ++i;
      break;
    }
  }
}

void TWypowiedzeniePl::RelookCapitalisedWords() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (w.TranslateFlag == 0 || w.Meanings.Count() > 0 || w.Text.empty() ||
        !StartsWithUpperLetter(w.Text, SourceLanguage))
      continue;
    const std::string capitalised = w.Text;
    w.ChangeText(LowerCase1250(capitalised));
    if (w.Meanings.HasCodeIn(kVerbCodes)) w.Meanings.Clear();
    if (w.Meanings.Count() == 0) {
      w.ChangeText(capitalised);
      continue;
    }
    // A word written as the source writes it, analysed as the common word.
    w.IncludeFeatures({feature::TextSet, feature::KeptVerbatim, feature::NotTranslated});
    w.SetWorkText(capitalised);
  }
}

void TWypowiedzeniePl::PinNalezyJe() {
  for (int i = 0; i < WordCount(); ++i) {
    if (WordIs(i, "należy"_w, false, false))
      Word(i)->ChooseMeaningByHeadword("należeć"_w, false);
    else if (WordIs(i, "je", false, false))
      Word(i)->ChooseMeaningByHeadword("je", false);
  }
}

void TWypowiedzeniePl::NormaliseSourceWords() {
  if (SourceLanguage == kLangPolish) NormalisePolishWords();
  if (SourceLanguage == kLangRussian) NormaliseRussianWords();
}

void TWypowiedzeniePl::NormalisePolishWords() {
  const int count = WordCount();
  if (count == 0) return;
  // 1. Sentence-initial words that the dictionaries hold as names.
  TWypSlowoPl& first = *Word(0);
  if (first.TextIsOneOf(kLowerCasedFirstWords, false, false) || first.BaseForm == "Syrena") {
    first.Features = FeatureSet();
    first.ChangeText(LowerCase1250(first.Text));
    first.SourceCapital = 1;
  }

  // 2. Quantity words, "nim" before a verb, "koło", "maj". Whether a verb
  // form follows a word is gathered once, from the end.
  std::vector<char> verbAfter(static_cast<std::size_t>(count), 0);
  for (int i = count - 2; i >= 0; --i)
    verbAfter[static_cast<std::size_t>(i)] =
        verbAfter[static_cast<std::size_t>(i) + 1] != 0 || WordCodeIn(i + 1, kNimVerbCodes) ? 1 : 0;
  for (int i = 0; i < count; ++i) {
    TWypSlowoPl& w = *Word(i);
    bool quantity = false;
    for (const QuantityWords& list : kQuantityWordLists)
      if (w.TextIsOneOf(list.Words, false, false)) {
        w.SetGrammarCode(list.Code);
        quantity = true;
        break;
      }
    if (quantity) continue;
    if (WordIs(i, "nim", false, false)) {
      if ((i == 0 || WordHasFeature(i, feature::ClauseStart) || WordIs(i - 1, ",", false, false)) &&
          verbAfter[static_cast<std::size_t>(i)] != 0)
        w.ChangeText(pl_variant::kNim2);
      continue;
    }
    if (WordIs(i, "koło"_w, false, false)) {
      w.ChooseMeaningByCodes(kNounCodes, false);
      continue;
    }
    if (WordIsOneOf(i, "<maj><maja>", false, false)) {
      const bool firstGoes = w.Meanings.Count() > 0 && w.Meanings.GetItem(0).Headword == "maja";
      w.Meanings.DeleteHeadwords("<maja>");
      // The word reads as what is left when its adopted meaning went.
      if (firstGoes) {
        w.MeaningAdopted = 0;
        w.AdoptFirstMeaning(false);
      }
    }
  }

  // 3. The age words, "też nie" and "tym samym".
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if ((w.BaseForm == "latek" || w.BaseForm == "latka") && WordIs(i - 1, "-", false, false) &&
        WordHasFeature(i - 2, feature::Number)) {
      const std::string number = Word(i - 2)->Text;
      if (TargetLanguage == kLangFrench)
        w.InnerSuffix.insert(0, " " + number);
      else
        w.InnerPrefix += number + "-";
      GetWords()->DeleteWord(i - 1);
      GetWords()->DeleteWord(i - 2);
      i -= 2;
      continue;
    }
    if (WordIs(i, "też nie"_w, false, false)) {
      if (WordCodeIn(i + 1, kTezNieVerbCodes)) {
        w.ChangeText("też"_w);
        GetWords()->InsertWord(i + 1, "nie", false, false);
        ++i;
      }
      continue;
    }
    if (WordIs(i, "tym samym", false, false)) {
      bool split = WordClassIs(i - 1, word_class::Preposition);
      const TWypSlowoPl& next = *Word(i + 1);
      if (!split && next.Meanings.Count() > 0 &&
          (WordCodeIn(i + 1, NominalCodes) || WordCodeIn(i + 1, AdjectiveCodes) || WordCodeIn(i + 1, ParticipleCodes))) {
        // An instrumental or locative of a masculine or neuter, or a dative plural.
        TRodzajCasus singular = next.Meanings.GetItem(0).GenderCases;
        TRodzajCasus plural = singular;
        split = singular.IntersectForGenders(CharSet{0, 1, 2, 4}, "56C") ||
                plural.IntersectForGenders(CharSet{0, 1, 2, 3, 4}, "C");
      }
      if (split) {
        w.ChangeText("tym");
        GetWords()->InsertWord(i + 1, "samym", false, false);
        ++i;
      }
    }
  }
}

void TWypowiedzeniePl::NormaliseRussianWords() {
  // What the words before the current one hold.
  bool onlyConjunctions = true, comma = false, finiteVerb = false;
  const bool question = FinalTextContains("?");
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    const bool afterPreposition = WordClassIs(i - 1, word_class::Preposition);
    if (WordIs(i, "čto"_w, false, false)) {
      std::string_view reading = pl_variant::kCto1;
      if (afterPreposition || onlyConjunctions)
        reading = pl_variant::kCto2;
      else if (WordIs(i - 1, ",", false, false))
        reading = pl_variant::kCto1;
      else if (question && !comma && !finiteVerb)
        reading = pl_variant::kCto2;
      w.ChangeText(reading);
    } else if (WordIsOneOf(i, "<li><l'>", false, false)) {
      w.OutputFlag = 0;
    } else if (WordIsOneOf(i, "<Odin><Tam><Iz><Ili>", false, false)) {
      const TWypSlowoPl& before = *Word(i - 1);
      const bool capitalBefore = IsValidWord(i - 1) &&
                                 (before.SourceCapital != 0 || before.InitialCapital != 0 ||
                                  before.EveryWordCapitalised != 0 || before.AllCapitals != 0 ||
                                  (!before.WideText.empty() && WideLowCaseChar(before.WideText[0]) != before.WideText[0]));
      if (w.SourceCapital != 0 || capitalBefore) w.ChangeText(LowerCase1250(w.Text));
    } else if (WordIs(i, "doma", false, false) && (afterPreposition || WordCodeIn(i - 1, kDomaCodes))) {
      w.ChooseMeaningByHeadword("dom", false);
    }
    onlyConjunctions = onlyConjunctions && WordClassIs(i, word_class::Conjunction);
    comma = comma || WordIs(i, ",", false, false);
    finiteVerb = finiteVerb || WordCodeIn(i, FiniteVerbCodes);
  }
}

}  // namespace vrk
