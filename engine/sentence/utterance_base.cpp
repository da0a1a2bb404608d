/*
 * Carries an utterance through the parts of its translation that are the same for both engines.
 * Analysis and completion only descend into the utterances nested in words, while generation
 * refreshes the output texts, repairs spacing and runs an ordered table of steps chosen by target
 * language before it descends. The target preparation comes earlier and leaves its results as
 * marks, prefixes and article and declension codes on the words and groups. All of it works on the
 * one word list that GetWords supplies, so a step sees what the steps before it changed.
 */
#include "engine/sentence/utterance_base.h"

#include <array>
#include <vector>

#include "engine/dictionaries/category_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_base.h"
#include "engine/sentence/word_group.h"
#include "engine/sentence/word_list.h"

namespace vrk {

namespace {

// A word's mark that the source engine gives a determiner (weak German
// declension follows mark 2); kept in the word's first engine byte.
int DeterminerMark(const TCustomWypSlowo& word) { return word.EngineByte1; }

// German determiners by the declension that follows them.
constexpr std::string_view kWeakDeterminers =
    "<der><derjenige><derselbe><dieser><jener><jeder><mancher><aller><welcher><irgendwelcher>";
// Matching is exact in case, so "ihr" and "Ihr" both need an entry.
constexpr std::string_view kMixedDeterminers =
    "<ein><kein><irgendein><mein><dein><sein><ihr><unser><euer><Ihr><was für ein><ein solcher>"_w;
constexpr std::string_view kStrongDeterminers = "<einige><etliche><mehrere><viele><dessen><deren><wessen>";

// Both values lie outside the 0 to 2 that can be decided, because 0 is itself a decision; 255 also
// still fits the byte in which a group keeps its declension.
constexpr int kUndecidedArticle = -1;
constexpr int kUndecidedDeclension = 255;

}  // namespace

// The owner may be null; the dictionaries are then null and both languages 0. The values are
// copied once, so a later change in the owner does not reach this utterance.
TCustomWypowiedzenie::TCustomWypowiedzenie(TWypowiedzenia* owner)
    : Owner(owner),
      Dictionaries(owner == nullptr ? nullptr : owner->Dictionaries),
      SourceLanguage(owner == nullptr ? 0 : owner->SourceLanguage),
      TargetLanguage(owner == nullptr ? 0 : owner->TargetLanguage) {}

TCustomWypowiedzenie::~TCustomWypowiedzenie() = default;

// --- Word access ---

int TCustomWypowiedzenie::WordCount() const { return GetWords()->WordCount(); }

TCustomWypSlowo* TCustomWypowiedzenie::Word(int i) const { return GetWords()->GetWord(i); }

// The result can be read without a null test, but a write through it for an ungrouped word lands
// on the object that all such words share.
TCustomWypGrupa* TCustomWypowiedzenie::GroupOf(int i) const {
  TCustomWypGrupa* group = Word(i)->GetGroup();
  return group == nullptr ? &GetWords()->NoGroup() : group;
}

TCustomWypGrupa* TCustomWypowiedzenie::Group(int g) const { return GetWords()->GetGroup(g); }

int TCustomWypowiedzenie::GroupIndexOf(int i) const {
  if (!IsValidWord(i)) return -1;
  const TCustomWypGrupa* group = Word(i)->GetGroup();
  return group == nullptr ? -1 : GetWords()->IndexOfGroup(group);
}

// A word points at one of its list's groups or at the no-group object (the
// list points the words of a group it deletes at that object), so telling
// the two apart needs no search of the groups: every query stays constant in
// time however many groups the utterance has.
TCustomWypGrupa* TCustomWypowiedzenie::RealGroupOf(int i) const {
  // The range test must come first, since Word gives the spare word for a bad position and its
  // group would say nothing about the utterance.
  if (!IsValidWord(i)) return nullptr;
  TCustomWypGrupa* group = Word(i)->GetGroup();
  return group == nullptr || group == &GetWords()->NoGroup() ? nullptr : group;
}

// --- Phases ---

template <class Phase>
void TCustomWypowiedzenie::ForEachNested(Phase phase) const {
  // Goes down one level only. Deeper levels are reached because the phase called on each nested
  // utterance calls this again.
  for (int i = 0; i < WordCount(); ++i) {
    TWypowiedzenia* nested = Word(i)->SubUtterances.get();
    if (nested == nullptr) continue;
    for (int k = 0; k < nested->Count(); ++k) phase(*nested->GetItem(k));
  }
}

TCustomWypowiedzenie* TCustomWypowiedzenie::GetPrevious() const {
  return Owner == nullptr ? nullptr : Owner->PreviousOf(this);
}

// Virtual, so each nested utterance runs its engine's own analysis. An override has to call this
// base version, or the nested utterances are not analysed.
void TCustomWypowiedzenie::Analyse(int mode) {
  ForEachNested([mode](TCustomWypowiedzenie& u) { u.Analyse(mode); });
}

void TCustomWypowiedzenie::Complete() {
  ForEachNested([](TCustomWypowiedzenie& u) { u.Complete(); });
}

// The order matters: the output texts are refreshed first, because the later steps work on the
// words as they are to be written, and final punctuation follows the language's own steps.
void TCustomWypowiedzenie::Generate() {
  for (int i = 0; i < WordCount(); ++i) Word(i)->UpdateOutputText();
  if (!ModeIn(kNoFinalChoiceModes, Settings().TrybPracy)) GetWords()->RepairSpacing();
  // A cancelled run stops here with the output texts refreshed but without post-steps, final
  // punctuation or generation of the nested utterances.
  if (Owner != nullptr && Owner->IsCancelled()) return;
  for (PostStep step : TargetPostSteps(TargetLanguage)) (this->*step)();
  FinalPunctuation();
  ForEachNested([](TCustomWypowiedzenie& u) { u.Generate(); });
}

// The tables are static, so the returned span stays valid after the call. Their order is the order
// of execution; an unlisted language gets an empty span and Generate's loop does nothing.
std::span<const TCustomWypowiedzenie::PostStep> TCustomWypowiedzenie::TargetPostSteps(int targetLanguage) {
  using U = TCustomWypowiedzenie;
  static constexpr PostStep kPolish[] = {&U::PolishPrepositionVowels};
  static constexpr PostStep kEnglish[] = {&U::EnglishQuestionInversion, &U::EnglishAuxiliaryBeforeAdverb,
                                          &U::EnglishHyphenJoin, &U::EnglishDoubledTo};
  static constexpr PostStep kFrench[] = {&U::FrenchContractions, &U::FrenchElision, &U::FrenchAdjectiveLiaison};
  static constexpr PostStep kGerman[] = {&U::GermanInfinitives, &U::GermanVerbBracket, &U::GermanCompounds,
                                         &U::GermanContractions};
  static constexpr PostStep kItalian[] = {&U::ItalianArticles, &U::ItalianClitics};
  static constexpr PostStep kSpanish[] = {&U::SpanishContractions, &U::SpanishClitics};
  static constexpr PostStep kRussian[] = {&U::RussianPrepositionVowels};
  static constexpr PostStep kHungarian[] = {&U::HungarianArticle};
  switch (targetLanguage) {
    case kLangPolish: return kPolish;
    case kLangEnglish: return kEnglish;
    case kLangFrench: return kFrench;
    case kLangGerman: return kGerman;
    case kLangItalian: return kItalian;
    case kLangSpanish: return kSpanish;
    case kLangRussian: return kRussian;
    case kLangHungarian: return kHungarian;
    default: return {};
  }
}

bool TCustomWypowiedzenie::HasAmbiguousWords() const {
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    if (word.HasAlternatives()) return true;
    if (word.SubUtterances == nullptr) continue;
    for (int k = 0; k < word.SubUtterances->Count(); ++k)
      if (word.SubUtterances->GetItem(k)->HasAmbiguousWords()) return true;
  }
  return false;
}

// --- Target preparation ---

void TCustomWypowiedzenie::PrepareTargetForms() {
  if (TargetLanguage == kLangPolish) {
    MarkThousandNumbers();
    MarkCollectiveNouns();
  }
  if (TargetLanguage == kLangGerman) GermanDeclensionTypes();
  // There is no language test here: the step looks at the equivalents themselves and acts only
  // where it finds the English words.
  InsertOfAfterMany();
  ConvertUnits();
}

void TCustomWypowiedzenie::MarkThousandNumbers() {
  const auto numberLike = [this](int k) {
    const TCustomWypSlowo& w = *Word(k);
    return w.WordClass == word_class::Numeral || w.HasFeature(feature::NumeralLike);
  };
  for (int i = 0; i < WordCount(); ++i) {
    TCustomWypSlowo& word = *Word(i);
    // A numeral counts only inside a noun group; a word with the numeral-like feature counts
    // anywhere.
    if (!((word.WordClass == word_class::Numeral && InNounGroup(i)) || word.HasFeature(feature::NumeralLike))) continue;
    std::int64_t value = word.IntegerValue();
    while (value > 999999) value /= 1000;
    // The division above brings larger numbers into this range: 2500000 becomes 2500 and passes,
    // as does 1000000 as 1000. Values below 1000, zero and negative ones fail.
    if (!InRange(value, 1000, 999999)) continue;
    word.EngineByte2 = 1;
    // Also marks the multipliers in front. With values 2, 100 and 1000 in one group, the 1000
    // marks the 100 and then the 2; the first word that is outside the group, not number-like or
    // not within 1 to 999 ends the walk.
    for (int k = i - 1; k >= 0 && InSameGroup(k, i) && numberLike(k) && InRange(Word(k)->IntegerValue(), 1, 999); --k)
      Word(k)->EngineByte2 = 1;
  }
}

void TCustomWypowiedzenie::MarkCollectiveNouns() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsNounGroupStart(i)) continue;
    const int head = NounGroupHead(i);
    if (!IsInAngleList(Word(head)->FirstEquivalent(false), "<dziecko><dzieci><drzwi><okulary>", false, false)) continue;
    // The mark runs from the group's first word through its head; words behind the head stay
    // unmarked.
    for (int k = i; k <= head; ++k) Word(k)->IncludeFeature(feature::CollectiveWanted);
  }
}

void TCustomWypowiedzenie::InsertOfAfterMany() {
  for (int i = 0; i + 1 < WordCount(); ++i) {
    if (!InSameGroup(i, i + 1)) continue;
    if (Word(i)->FirstEquivalent(false) != "many") continue;
    TCustomWypSlowo& next = *Word(i + 1);
    if (!IsInAngleList(next.FirstEquivalent(false), "<this><that><these><those>", false, false)) continue;
    // An "of " already among the prefix words is not doubled.
    if (next.PrefixWords.find("of ") == std::string::npos) next.AddPrefix("of");
  }
}

// Decides an article code and a declension together from the first source that gives an answer:
// the word before the span in Polish, then a determiner inside it, then the group's own shape,
// number and marks. Declension 1 follows the weak determiners, 2 the mixed and 0 the strong ones,
// each with article 0 because the determiner is already there. Groups left by a continue keep
// their earlier codes.
void TCustomWypowiedzenie::GermanDeclensionTypes() {
  const bool slavicSource = SourceLanguage == kLangPolish || SourceLanguage == kLangRussian;
  for (int k = 0; k < WordCount(); ++k) {
    if (!IsNounGroupStart(k) || GroupHasFlag(k, 4)) continue;
    TCustomWypGrupa& group = *GroupOf(k);
    const int e = group.Last;

    // The span: the group, after the first group of its chain when it continues one.
    std::vector<int> span;
    // With a flag 16 group at words 2 to 3 and this flag 17 group at 5 to 6, the span is 2, 3, 5,
    // 6. The walk goes word by word, so without the break the earlier group would be added once
    // for each of its words.
    if (group.HasFlag(17)) {
      for (int p = k - 1; p >= 0; --p) {
        const TCustomWypGrupa* chain = RealGroupOf(p);
        if (chain != nullptr && chain->HasFlag(16)) {
          for (int w = chain->First; w <= chain->Last; ++w) span.push_back(w);
          break;
        }
      }
    }
    for (int w = k; w <= e; ++w) span.push_back(w);
    const int spanStart = span.front();

    // The head noun, from the end.
    int head = -1;
    // Takes the last noun of the span whose first noun sense is also read as a noun in the source
    // language. It may lie in the earlier group of the chain.
    for (auto it = span.rbegin(); it != span.rend() && head < 0; ++it) {
      const TCustomWypSlowo& w = *Word(*it);
      if (w.WordClass != word_class::Noun) continue;
      const std::string code = w.Meanings.FirstSenseCodeOfClass(word_class::Noun);
      if (!code.empty() && WordClassOfEntryCode(code, SourceLanguage, false, false, "") == word_class::Noun) head = *it;
    }
    // A number directly before the head leaves the group untouched. For head 0 the position is -1,
    // for which Word gives the spare word.
    if (head < 0 || Word(head - 1)->HasFeature(feature::Number)) continue;
    const TCustomWypSlowo& noun = *Word(head);
    if (SourceLanguage == kLangPolish &&
        IsInAngleList(noun.BaseForm, "<pan2><pani2><Panstwo1><Panstwo2><Panstwo3><Panstwo4><dolar><euro><Euro><marka>",
                      false, false))
      continue;

    int article = kUndecidedArticle;
    int declension = kUndecidedDeclension;
    bool geographic = false;
    const auto decide = [&](int a, int d) {
      article = a;
      declension = d;
    };

    // What stands before the span in a Polish source.
    if (SourceLanguage == kLangPolish) {
      // Looks before the whole span, not before the group: for the span 2, 3, 5, 6 this is word 1.
      const std::string& before = Word(spanStart - 1)->BaseForm;
      if (IsInAngleList(before, "<który><który0><który06><który1><który2><który3><który4><jaki1><jaki2><jaki4>"_w,
                        false, false))
        decide(0, 1);
      else if (IsInAngleList(before, "<jaki0><jaki0S><jaki4S><Państwa>"_w, false, false))
        decide(0, 2);
    }

    // The determiners of the span.
    if (declension == kUndecidedDeclension && !geographic) {
      // The first word that matches decides and ends the loop; the continue in the last branch is
      // what skips the break for the others.
      for (int w : span) {
        TCustomWypSlowo& word = *Word(w);
        if (word.OutputFlag == 0) continue;
        const std::string equivalent = word.FirstEquivalent(false);
        if (IsInAngleList(equivalent, kWeakDeterminers, false, false)) {
          decide(0, 1);
        } else if (IsInAngleList(equivalent, kMixedDeterminers, false, false)) {
          decide(0, 2);
        } else if (IsInAngleList(equivalent, kStrongDeterminers, false, false)) {
          decide(0, 0);
        } else if (word.HasFeature(feature::GroupHead) &&
                   !(Word(w - 1)->WordClass == word_class::Adjective && InNounGroup(w - 1)) &&
                   Dictionaries != nullptr && Dictionaries->Categories2 != nullptr &&
                   (Dictionaries->Categories2->HasValue(equivalent, "country$") ||
                    Dictionaries->Categories2->HasValue(equivalent, "continent$"))) {
          // Only the article is settled for a country or continent. The declension stays at 255,
          // and this flag keeps the later rules from deciding it.
          geographic = true;
          article = 0;
        } else {
          continue;
        }
        break;
      }
    }

    const bool decided = declension != kUndecidedDeclension || geographic;
    const bool oneWordOrNoun = group.First == group.Last || Word(k)->WordClass == word_class::Noun;
    // Handles groups of several words that do not begin with a noun. The order of the tests
    // counts: a marked plural gets article 1 and declension 1, not the 0 and 0 of an unmarked
    // plural.
    if (!decided && !oneWordOrNoun) {
      bool marked = false;
      for (int w : span) {
        const std::string equivalent = Word(w)->FirstEquivalent(false);
        // The empty test guards back(), which is undefined on an empty string.
        if (DeterminerMark(*Word(w)) == 2 ||
            (!equivalent.empty() && (Byte(equivalent.back()) == 247 || equivalent.back() == '-')))
          marked = true;
      }
      if (marked)
        decide(1, 1);
      else if (group.TargetNumber == 2)
        decide(0, 0);
      else if (noun.HasFeature(75))
        decide(2, 2);
      else if (slavicSource)
        decide(1, 1);
    } else if (!decided) {
      // One-word groups and those beginning with a noun use the article code already on the group:
      // a plural with code 1 or 4 gets 0 and 0, one with 2 or 3 gets 1 and 1.
      const bool plural = group.TargetNumber == 2;
      if (plural && (group.ArticleCode == 1 || group.ArticleCode == 4)) {
        decide(0, 0);
      } else if (plural && (group.ArticleCode == 2 || group.ArticleCode == 3)) {
        decide(1, 1);
      } else if (Word(head)->FirstEquivalentOfClass(false, ClassBit(word_class::Noun), false).find('$') ==
                 std::string::npos) {
        // The capital is tested on Text rather than on the equivalent, because German capitalises
        // all its nouns and the equivalent would tell nothing.
        if (StartsUpperCase(noun.Text))
          decide(0, 0);
        else if (noun.HasFeature(75) || Word(head - 1)->Text == "als")
          decide(0, 0);
        else if (slavicSource)
          decide(1, 1);
      } else {
        decide(1, 1);
      }
    }

    // Storing.
    if (group.CaseNumberCodes == "7" || group.HasFlag(15)) article = 0;
    // Polish and Russian have no articles, so the decision replaces whatever code the group had. A
    // geographic name stores article 0 with declension 255.
    if (slavicSource) {
      group.ArticleCode = article;
      group.Declension = static_cast<std::uint8_t>(declension);
    } else if (geographic) {
      group.ArticleCode = 0;
    } else if (article == group.ArticleCode) {
      // For other sources a decision of 0 does not remove an existing article: code 1 with the
      // decision 0 and 0 changes nothing, while code 0 with the same decision gets declension 0. A
      // decision of 2 and 2 replaces both values.
      group.Declension = static_cast<std::uint8_t>(declension);
    } else if (article > 0) {
      group.ArticleCode = article;
      group.Declension = static_cast<std::uint8_t>(declension);
    }
  }
}

}  // namespace vrk
