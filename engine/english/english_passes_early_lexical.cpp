// Early lexical passes: articles before dates, capitalised words, number and
// unit compounds, fixed phrases, contractions, the first narrowing of
// ambiguous codes. They see the words as the token preparation left them:
// one word per token, each with its meanings and a first code.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_lexical_rules.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

using namespace lexical;

namespace {

// A number before a unit: a number token, or a word of the determiner
// sense "55".
bool IsUnitNumber(const TCustomWypSlowo& word) {
  return word.Meanings.FirstSenseCodeOfClass(word_class::Determiner) == "55" || word.HasFeature(feature::Number);
}

// The number, the hyphen and the unit of a number-unit compound ("5-year"):
// the number is written without agreement, the hyphen stays a literal "-"
// after a number token and disappears after a number word, and the unit
// becomes a modifier.
void JoinCompound(TCustomWypSlowo& number, TCustomWypSlowo& hyphen, TCustomWypSlowo& unit) {
  number.IncludeFeature(feature::LiteralHyphen);
  number.IncludeFeature(feature::NoNumeralAgreement);
  if (number.HasFeature(feature::Number)) {
    hyphen.OutputFlag = 1;
    hyphen.TranslateFlag = 0;
    hyphen.ReadyRendering = "-";
  } else {
    hyphen.ReadyRendering.clear();
    hyphen.OutputFlag = 0;
    hyphen.IncludeFeature(feature::LiteralHyphen);
  }
  unit.IncludeFeature(feature::LiteralHyphen);
  unit.SetGrammarCode(22);
}

std::string LastBlankPart(std::string_view text) {
  const std::vector<std::string> parts = BlankSeparatedWords(text);
  return parts.empty() ? std::string() : parts.back();
}

bool CodeSetIs(const CharSet& set, std::initializer_list<int> codes) {
  CharSet wanted;
  for (int c : codes) IncludeCode(wanted, c);
  return set == wanted;
}

}  // namespace

CharSet TWypowiedzenieEn::CodeSetOf(int i) const {
  return IsValidWord(i) ? Word(i)->Meanings.CodesByPriority(true, false) : CharSet();
}

bool TWypowiedzenieEn::CodeSetIsOneOf(int i, std::initializer_list<std::initializer_list<int>> sets) const {
  const CharSet set = CodeSetOf(i);
  for (const auto& codes : sets)
    if (CodeSetIs(set, codes)) return true;
  return false;
}

// --- Position 1 ---

void TWypowiedzenieEn::FixArticlesAndDates() {
  // "I" opening a quotation after a comma is no sentence start.
  if (FollowsQuoteIntro != 0 && Word(0)->SourceCapital != 0 && WordIs(0, "I", false, false))
    Word(0)->SourceCapital = 0;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    if (TargetLanguage == kLangPolish && WordCodeIn(i, CharSet{116, 117})) word.OutputFlag = 0;
    if (WordIs(i, "lives", false, false)) word.SetGrammarCode(17);
    // A short weekday before a short month: "Wed Jan 5" (the weekday's
    // category is read only before a month). The weekday keeps its capital
    // when no lower-case word took it ("Wed", "Sun" are looked up as they
    // stand), so its text is compared in any case.
    if (LemmaInCategory(i + 1, "monthnameshort$") &&
        ((WordIsOneOf(i, "<wed><sun>", false, false) && (word.InitialCapital != 0 || word.SourceCapital != 0)) ||
         LemmaInCategory(i, "weekdayshort$"))) {
      if (WordIs(i, "wed", true, false) || WordIs(i, "sun", true, false)) {
        ReplaceWordText(i, WordIs(i, "wed", true, false) ? "Wed1" : "Sun1", false);
        word.InitialCapital = 0;
      }
      if (WordIs(i + 1, "Jan", false, false)) {
        ReplaceWordText(i + 1, "Jan1", false);
        Word(i + 1)->InitialCapital = 0;
      }
    }
    // "Jan" before a day of the month is the month, not the name: "on Jan 5".
    if (WordIs(i, "Jan", false, false) && WordHasFeature(i + 1, feature::Number) &&
        InRange(Word(i + 1)->IntegerValue(), 1, 31)) {
      ReplaceWordText(i, "Jan1", false);
      word.InitialCapital = 0;
    }
  }
}

// --- Position 2 ---

void TWypowiedzenieEn::ResolveCapitalisedWords() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    if (LemmaIsOneOf(i, CapitalisedCommonWords()) && (i == 0 || word.SourceCapital != 0)) {
      const std::uint8_t sourceCapital = word.SourceCapital;
      word.ChangeText(LowerCase1250(word.Text));
      word.SourceCapital = sourceCapital;
      if (sourceCapital == 0) word.InitialCapital = 1;
    } else if (WordIs(i, "had", false, false) && IsCardinal(i - 1) && !WordHasFeature(i - 1, feature::Number)) {
      word.SetGrammarCode(52);
    } else if (word.HasFeature(feature::MoneyAmount) && WordIsOneOf(i + 1, "<million><billion><trillion>", false, false)) {
      word.SetGrammarCode(80);
    } else if (WordIs(i, "Black", false, false) && LemmaInCategory(i + 1, "weekday$")) {
      word.ChangeText("black");
      word.InitialCapital = 1;
      Word(i + 1)->InitialCapital = 1;
    }
  }
}

// --- Position 3 ---

void TWypowiedzenieEn::JoinNumberUnitCompounds() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    const int b = i + 1;
    const int c = i + 2;
    // An age compound ("10-year-old") ends in "-old" after its unit.
    const bool ageCompound = WordIs(c + 1, "-", false, false) && WordIs(c + 2, "old", false, false) &&
                             WordHasFeature(c + 2, feature::LastSplitPart);
    if (word.HasFeature(feature::FirstSplitPart) && WordIs(b, "-", false, false) &&
        (WordHasFeature(c, feature::LastSplitPart) || ageCompound) && WordIsOneOf(c, UnitWords(), false, false)) {
      if (IsUnitNumber(word)) {
        if (ageCompound && !WordHasFeature(c, feature::LastSplitPart)) {
          // The unit's adjective says the age alone ("10-letni"): the unit
          // ends the token in the place of "-old".
          TWypSlowoEn& unit = *Word(c);
          unit.SourceEnd = Word(c + 2)->SourceEnd;
          unit.ExcludeFeature(feature::FirstSplitPart);
          unit.IncludeFeature(feature::LastSplitPart);
          GetWords()->DeleteWord(c + 2);
          GetWords()->DeleteWord(c + 1);
        }
        JoinCompound(word, *Word(b), *Word(c));
      }
    } else if (word.HasSubWordList() && word.SubWordList->WordCount() == 2 &&
               word.SubWordList->GetWord(1)->TextIs("-", false, false) && word.TextIsOneOf(UnitWords(), false, false)) {
      // A token kept as one word with its number and hyphen nested in it.
      TCustomWypSlowo& number = *word.SubWordList->GetWord(0);
      if (IsUnitNumber(number)) JoinCompound(number, *word.SubWordList->GetWord(1), word);
    } else if (word.Meanings.FirstSenseCodeOfClass(word_class::Determiner) == "55" &&
               WordIsOneOf(b, UnitWords(), false, false) &&
               (WordCodeIn(c, kNounCodes) || CodeCanBeClass(c, word_class::Noun))) {
      // "ten dollar bill" (the noun may still read as a verb here): number
      // and unit are written as one token, and the number governs no case.
      word.IncludeFeature(feature::LiteralHyphen);
      word.IncludeFeature(feature::NoNumeralAgreement);
      word.IncludeFeature(feature::SplitPart);
      word.IncludeFeature(feature::FirstSplitPart);
      GetWords()->BeforeAfter(i).After.clear();
      TWypSlowoEn& unit = *Word(b);
      unit.IncludeFeature(feature::LiteralHyphen);
      unit.IncludeFeature(feature::SplitPart);
      unit.IncludeFeature(feature::LastSplitPart);
      GetWords()->BeforeAfter(b).Before.clear();
      unit.SetGrammarCode(22);
    } else if (word.HasFeature(feature::FirstSplitPart) && WordIs(b, "-", false, false) &&
               WordHasFeature(c, feature::LastSplitPart) && WordIs(i, "second", false, false) &&
               WordCodeIn(c, CharSet{21, 28, 29})) {
      word.SetGrammarCode(21);
    }
    // The unit "speed" of a compound is a gear.
    if (word.HasFeature(feature::LiteralHyphen) && word.HasFeature(feature::LastSplitPart) &&
        WordIs(i, "speed", false, false) && TargetLanguage == kLangPolish)
      word.ForceEquivalents("bieg *11", true);
  }
}

// --- Position 4 ---

bool TWypowiedzenieEn::SplitsAtOnce(int i) const {
  if (WordClassIs(i + 1, word_class::Noun) || WordIsOneOf(i + 1, "<skrot1><skrot2>", false, false)) return true;
  if (CodeCanBeClass(i + 1, word_class::Noun) && Word(i + 1)->FirstSenseClass() == word_class::Noun) return true;
  const bool adjective = WordClassIs(i + 1, word_class::Adjective) ||
                         (CodeCanBeClass(i + 1, word_class::Adjective) &&
                          Word(i + 1)->FirstSenseClass() == word_class::Adjective);
  return adjective && StartsUpperCase(LastBlankPart(Word(i)->Text));
}

bool TWypowiedzenieEn::SplitsInContext(int i) const {
  if (WordIs(i, "but for", false, false) && WordIs(i - 1, ",", false, false)) return true;
  if (WordIs(i, "that of", false, false) &&
      (CodeCanBeClass(i - 1, word_class::Preposition) || HasCode(CodeSetOf(i - 1), 90)))
    return true;
  // "Polish-English": a language before a hyphen and a language.
  if (WordIs(i + 1, "-", false, false) && TextInCategory(LastBlankPart(Word(i)->Text), "language$") &&
      WordInCategory(i + 2, "language$"))
    return true;
  if (WordIs(i, "like that", false, false) && WordIsOneOf(i - 1, "<would><I>", false, false)) return true;
  static constexpr CharSet kDeterminerCodes = [] {
    CharSet codes{21, 80, 81, 104, 105};
    codes.AddRange(116, 130);
    return codes;
  }();
  return WordIsOneOf(i, CompassOfPhrases(), false, false) &&
         (WordIsOneOf(i - 1, "<a><the>", false, false) || WordCodeIn(i - 1, kDeterminerCodes));
}

int TWypowiedzenieEn::KeepSplitPartsAfter(int i, int countBefore) {
  const int added = WordCount() - countBefore;
  if (added <= 0) return 0;
  if (i + 1 == countBefore) return added;  // word i was the last one: they follow it already
  // The parts move as they are: the spacing and clause starts of the words
  // at both places are kept, not rearranged as by a rule's move.
  TCustomWypSlowa& words = *GetWords();
  struct Kept {
    int Before, After;  // the word's index before and after the moves
    TPrzedPo Spacing;
    bool ClauseStart;
  };
  std::vector<Kept> kept;
  const auto keep = [&](int before, int after) {
    kept.push_back({before, after, words.BeforeAfter(before), Word(before)->HasFeature(feature::ClauseStart)});
  };
  keep(i, i);
  keep(i + 1, i + 1 + added);
  if (countBefore - 1 > i + 1) keep(countBefore - 1, countBefore - 1 + added);
  for (int k = 0; k < added; ++k) keep(countBefore + k, i + 1 + k);
  for (int k = 0; k < added; ++k) words.MoveWord(countBefore + k, i + 1 + k);
  for (const Kept& k : kept) {
    words.BeforeAfter(k.After) = k.Spacing;
    if (k.ClauseStart)
      Word(k.After)->IncludeFeature(feature::ClauseStart);
    else
      Word(k.After)->ExcludeFeature(feature::ClauseStart);
  }
  return added;
}

int TWypowiedzenieEn::SplitMultiwordToken(int i) {
  const std::vector<std::string> parts = BlankSeparatedWords(Word(i)->Text);
  if (parts.size() < 2) return 1;
  // The spacing after the token goes after its last part.
  TCustomWypSlowa& words = *GetWords();
  const std::string after = words.BeforeAfter(i).After;
  words.BeforeAfter(i).After = " ";
  const std::uint8_t allCapitals = Word(i)->AllCapitals;
  // A part that its preparation splits again ("north-east") has the words it
  // became appended to the list: they are moved back behind it.
  int at = i + 1;
  for (std::size_t k = 1; k < parts.size(); ++k) {
    const int count = WordCount();
    words.InsertWord(at, parts[k], false, false);
    Word(at)->AllCapitals = allCapitals;
    at += 1 + KeepSplitPartsAfter(at, count + 1);
  }
  words.BeforeAfter(at - 1).After = after;
  const int count = WordCount();
  Word(i)->ChangeText(parts[0]);
  Word(i)->IncludeFeature(5);
  at += KeepSplitPartsAfter(i, count);
  return at - i;
}

void TWypowiedzenieEn::SplitFixedPhrases() {
  int i = 0;
  while (i < WordCount()) {
    const TWypSlowoEn& word = *Word(i);
    if (word.Text.find(' ') == std::string::npos || WordIsOneOf(i, NeverSplitPhrases(), false, false)) {
      ++i;
      continue;
    }
    const bool atOnce = (WordIsOneOf(i, SplitAtOncePhrases(), false, false) || word.GrammarCode == 252) && SplitsAtOnce(i);
    if (atOnce || SplitsInContext(i))
      i += SplitMultiwordToken(i);
    else
      ++i;
  }
}

// --- Position 5 ---

bool TWypowiedzenieEn::ResolveIsHasClitic(int i) {
  const int c = i - 1;
  const int a = i + 1;
  if (WordIs(a, "been", false, false)) {
    ReplaceWordText(i, "has", false);
  } else if (WordIsOneOf(c, "<he><she><it><no one><nothing><everything>", false, false)) {
    const int b = WordIs(a, "even", false, false) ? i + 2 : SkipInsertedAdverbs(a, false);
    std::string_view text = "is";
    if (WordCodeIn(b, kParticipleCodes)) {
      TWypSlowoEn& participle = *Word(b);
      participle.SetTransitivityFeatures();
      if (WordIsOneOf(b, "<called><named>", false, false))
        text = "is";
      else if (participle.HasFeature(53))
        text = "has";
      else if (!participle.HasFeature(52))
        text = "is";
      else if (WordIsOneOf(c, "<he><she>", false, false))
        text = "has";
    }
    ReplaceWordText(i, text, false);
  } else if (WordIs(c, "everyone", false, false) && WordIsOneOf(a, "<a><an>", false, false)) {
    ReplaceWordText(i, "is", false);
  } else if (WordIsOneOf(c, "<here><how><that><there><what><when><where><who><like that>", false, false)) {
    ReplaceWordText(i, "is", false);
  } else if (WordIs(c, "let", false, false)) {
    ReplaceWordText(i, "us", false);
  } else {
    MakePossessive(c);
    GetWords()->DeleteWord(i);
    return false;
  }
  return true;
}

void TWypowiedzenieEn::MakePossessive(int c) {
  if (!IsValidWord(c)) return;
  TWypSlowoEn& owner = *Word(c);
  const bool plainWord = !owner.CanBeClass(word_class::Noun) && owner.NotInDictionary == 0 &&
                         !WordIsOneOf(c, NonPossessiveWords(), false, false) &&
                         !(owner.WordClass == word_class::Pronoun && EndsWithAnyOf(owner.Text, "body,one,thing, else", true)) &&
                         owner.Text.find(' ') == std::string::npos;
  if (plainWord) {
    // A word without a noun reading takes "'s" into its own text.
    if (owner.GrammarCode == 60)
      owner.SetGrammarCode(62);
    else if (owner.GrammarCode == 41)
      owner.SetGrammarCode(61);
    else
      owner.SetText(owner.Text + "'s");
    return;
  }
  // The noun reading of the word before, possessive.
  if (WordIs(c, "will", false, false))
    ReplaceWordText(c, "will2", false);
  else if (WordIsOneOf(c, "<can><might><need><must><like>", false, false))
    ReplaceWordText(c, owner.Text + "1", false);
  else
    owner.ChooseMeaningOfClass(word_class::Noun);
  const std::uint8_t notInDictionary = owner.NotInDictionary;
  const int noun = owner.GrammarCode >= 0 && owner.GrammarCode <= 255
                       ? CodeForWordClass(static_cast<std::uint8_t>(owner.GrammarCode), word_class::Noun, kLangEnglish)
                       : owner.GrammarCode;
  owner.SetGrammarCode(noun == 15 ? 66 : 65);
  owner.NotInDictionary = notInDictionary;
}

void TWypowiedzenieEn::ResolveContractions() {
  for (int i = 0; i < WordCount(); ++i) {
    if (WordIs(i, "skrot1", false, false)) {
      // The clitic's word stands apart from the word before it ("us" too).
      // A possessive clitic is deleted, and the word that takes its place
      // keeps its own spacing.
      if (ResolveIsHasClitic(i) && WordIsOneOf(i, "<is><has><us>", false, false))
        GetWords()->BeforeAfter(i).Before += ' ';
    } else if (WordIs(i, "skrot2", false, false)) {
      const int a = i + 1;
      static constexpr CharSet kPastCodes{11, 12, 51, 53};
      std::string_view text = "would";
      if (WordCodeIn(a, kPastCodes))
        text = "had";
      else if (!WordIsOneOf(a, "<now><always><never><sometimes><ever><hardly ever>", false, false))
        text = "would";
      else if (WordCodeIn(i + 2, kPastCodes))
        text = "had";
      ReplaceWordText(i, text, false);
      GetWords()->BeforeAfter(i).Before += ' ';
    } else if (Word(i)->Text.find(' ') != std::string::npos && GetWords()->BeforeAfter(i).After == "'" &&
               WordCodeIs(i, 15)) {
      // "the United States' army"
      Word(i)->SetGrammarCode(66);
      GetWords()->BeforeAfter(i).After.clear();
    }
  }
}

// --- Position 6 ---

void TWypowiedzenieEn::NarrowAmbiguousCodes() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    const CharSet set = CodeSetOf(i);
    if (!HasCode(set, word.GrammarCode)) continue;
    const bool firstNormal = word.Meanings.Count() > 0 && word.Meanings.GetItem(0).PriorityMark == kNormalPriority;
    const bool participleSet = CodeSetIsOneOf(i, {{21, 41}, {1, 41}, {2, 41}, {1, 21, 41}, {41, 99}});
    if (WordIs(i, "shot", false, false)) {
      word.SetGrammarCode(11);
    } else if (WordIsOneOf(i, "<morning><evening>", false, false)) {
      word.ChooseMeaningByCodes(CharSet{1}, false);
    } else if (CodeSetIs(set, {1, 51}) && word.GrammarCode != 11) {
      word.SetGrammarCode(11);
    } else if (CodeSetIs(set, {1, 52}) && word.GrammarCode != 10) {
      word.SetGrammarCode(10);
    } else if (CodeSetIs(set, {15, 32}) || CodeSetIs(set, {15, 17})) {
      word.SetGrammarCode(17);
    } else if (!participleSet) {
      if (CodeSetIs(set, {21, 51})) {
        if (firstNormal) word.ChooseMeaningByCodes(CharSet{51}, false);
      } else if (CodeSetIs(set, {21, 53})) {
        word.SetGrammarCode(53);
      } else if (CodeSetIs(set, {1, 35})) {
        word.SetGrammarCode(4);
      }
    } else if (firstNormal) {
      word.ChooseMeaningByCodes(CharSet{41}, false);
    }
  }
}

}  // namespace vrk
