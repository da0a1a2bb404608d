// The building of noun groups: from left to right, a word that can open a
// noun group opens one, and the group goes on over the words whose element
// kind lets it (article, quantifiers, possessives, numerals, adjectives and
// participles, noun modifiers, the head noun), or a personal pronoun makes
// a group alone. Each group is then trimmed, its words get their final
// codes and marks, its number and gender are set and its head is marked.
// Words still ambiguous between a noun (or adjective) and a verb read as
// nouns while the groups are built and get their own codes back after.
//
// The scan of a group and the trimming of its end work on word indices, and
// the group is set once they are known. Words a group's end lets go are
// scanned again by the next group; the two long walks that may then repeat
// (a coordinated chain of adjectives, the trailing words that a group lets
// go) remember where they ended from each word, so every word is walked a
// bounded number of times and the pass stays linear.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/english/english_pass_code_sets.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_codes;
using namespace english_lists;

// Features the pass reads or gives.
constexpr int kDigitsOnly = feature::DigitsOnly;    // 25
constexpr int kWeekday = feature::WeekdayName;      // 32
constexpr int kMonth = feature::MonthName;          // 33
constexpr int kYear = feature::Year;                // 34
constexpr int kPossessiveMark = 56;
constexpr int kPluralAttributeMark = 58;
constexpr int kPronounMark = 62;
constexpr int kDeterminerMark = 63;
constexpr int kTitle = 165;
constexpr int kFirstName = 166;
constexpr int kNameAfterTitle = 171;
constexpr int kPluralOption = 18;

constexpr std::string_view kCoordinatorsAndHyphen = "<and><or><,><&><->";
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kDashes = "<->"
                                     "<\x97>";
constexpr std::string_view kQuestionDeterminers = "<what><which><whose><how much><how many>";
constexpr std::string_view kPossessivesWithHer1 = "<my><your><thy><his><her><her1><its><our><their>";
constexpr std::string_view kNotLeadingAdverbs = "<how><when><where><why><how far><how long><neither>";
constexpr std::string_view kPluralWords = "<ones><them><us><these><those><many><others>";

constexpr CharSet kPossessiveCodes = {61, 62, 65, 66};
constexpr CharSet kArticleCodes = {116, 117};
constexpr CharSet kNounCodes = {1, 15};
constexpr CharSet kChainCodes = {2, 21, 28, 29, 41, 51, 53};
constexpr CharSet kDroppedAfterCoordinatorCodes = {2, 21, 41, 51, 53};

bool OneOf(const TWypowiedzenieEn& u, int i, std::string_view list) { return u.WordIsOneOf(i, list, false, false); }
bool Is(const TWypowiedzenieEn& u, int i, std::string_view text) { return u.WordIs(i, text, false, false); }
bool Has(const TWypowiedzenieEn& u, int i, int feature) { return u.WordHasFeature(i, feature); }
int DictionaryClass(const TWypowiedzenieEn& u, int i) {
  return u.IsValidWord(i) ? u.Word(i)->FirstSenseClass() : word_class::NoClass;
}
bool IsAdverb(const TWypowiedzenieEn& u, int i) { return u.WordClassIs(i, word_class::Adverb); }
void SetCode(TWypowiedzenieEn& u, int i, int code) { u.Word(i)->SetGrammarCode(code); }

// The final readings of a word with a provisional noun reading go through
// its saved code, which it gets back when the groups are built.
bool Provisional(const TWypowiedzenieEn& u, int w) { return u.Word(w)->ProvisionalCodeMark; }
// A word with a provisional reading of code 2 keeps the code c.
bool KeepAs(TWypowiedzenieEn& u, int w, int c) {
  if (!Provisional(u, w) || !u.WordCodeIs(w, 2)) return false;
  u.Word(w)->AddRuleTrace("[KOD_UDAW2]");
  u.Word(w)->SavedGrammarCode = c;
  return true;
}
// The noun reading.
void NounReading(TWypowiedzenieEn& u, int w) {
  if (Provisional(u, w) && u.WordCodeIs(w, 2))
    u.Word(w)->SavedGrammarCode = 4;
  else
    SetCode(u, w, 1);
}
// The adjective (or adjectival participle) reading.
void AdjectiveReading(TWypowiedzenieEn& u, int w) { SetCode(u, w, u.SavedCodeIs(w, 11) ? 51 : 21); }

// The groups of one utterance, built from left to right.
class NounGroupBuilder {
 public:
  explicit NounGroupBuilder(TWypowiedzenieEn& u)
      : u_(u), count_(u.WordCount()), chains_(static_cast<std::size_t>(2 * count_)),
        drops_(static_cast<std::size_t>(count_)), nextGrouped_(static_cast<std::size_t>(count_) + 1, count_) {
    // Groups made before this pass stay as they are: a new group ends
    // before the next word that is in one.
    for (int i = count_ - 1; i >= 0; --i)
      nextGrouped_[static_cast<std::size_t>(i)] = u_.IsInGroup(i) ? i : nextGrouped_[static_cast<std::size_t>(i) + 1];
  }

  void Run() {
    GiveProvisionalNounReadings();
    for (int k = 0; k < count_;) k = OpensNoGroup(k) ? k + 1 : std::max(BuildGroup(k) + 1, k + 1);
    u_.RestoreProvisionalCodes();
    JoinQuantifiersBeforeOf();
  }

 private:
  // --- Step 1: provisional noun readings and the code snapshot ---
  void GiveProvisionalNounReadings() {
    u_.GiveProvisionalNounReadings();
    for (int i = 0; i < count_; ++i) u_.Word(i)->CodeSnapshot = u_.Word(i)->GrammarCode;
  }

  // --- Step 2: where a group opens ---
  bool OpensNoGroup(int k) const {
    const bool compass = OneOf(u_, k, kCompassWords);
    if (!u_.WordCodeIn(k, kNounGroupCodes) && !compass) return true;
    if (u_.IsInGroup(k) || OneOf(u_, k, kOperators)) return true;
    if (OneOf(u_, k, kDirectionAdverbsWithRound) && !u_.WordCodeIn(k, {65, 66})) {
      const bool opens = (compass && u_.WordClassIs(k - 1, word_class::Preposition)) ||
                         DictionaryClass(u_, k + 1) == word_class::Noun ||
                         (DictionaryClass(u_, k + 1) == word_class::Adjective &&
                          DictionaryClass(u_, k + 2) == word_class::Noun);
      return !opens;
    }
    return false;
  }

  // The group opened by word k; its last word.
  int BuildGroup(int k) {
    if (OneOf(u_, k, kCompassWords) && !u_.WordCodeIn(k, {65, 66})) {
      SetCode(u_, k, 2);
      ForgetChainsAt(k);
    }
    TWypSlowaEn& words = *u_.GetWords();
    TWypGrupaEn& group = *words.GetGroup(words.AddGroup(k, group_class::Noun));
    if (u_.WordClassIs(k - 1, word_class::Preposition) || Is(u_, k - 1, "anything but")) group.SetKind(4);

    int f = k;
    int l = std::max(Scan(k), k);
    if (Has(u_, l - 1, feature::SplitPart) && Is(u_, l, "-") && Has(u_, l + 1, feature::SplitPart))
      l += 1;
    else if (Has(u_, l, feature::SplitPart) && Is(u_, l + 1, "-") && Has(u_, l + 2, feature::SplitPart))
      l += 2;
    l = std::min(l, nextGrouped_[static_cast<std::size_t>(k) + 1] - 1);
    if (Has(u_, f, feature::LastSplitPart) && Has(u_, f - 1, feature::SplitPart) && Is(u_, f - 1, "-") &&
        Has(u_, f - 2, feature::FirstSplitPart) && !u_.IsInGroup(f - 2))
      f -= 2;
    l = DropTrailingWords(f, l);
    if (f < k) group.SetFirst(f);
    group.SetLast(l);

    TakeLeadingAdverbs(group);
    TrimEnd(group);
    GiveFinalCodes(group);
    f = group.First;
    l = group.Last;
    if (l > f && OneOf(u_, f, "<much><too much>") &&
        !u_.WordClassIn(l, ClassBit(word_class::Noun) | ClassBit(word_class::Pronoun)) && !u_.WordCodeIs(l, 41))
      group.SetFirst(f + 1);
    f = group.First;
    if (l > f && Has(u_, l, kWeekday) && u_.WordCodeIn(l - 1, {1, 15, 41, 60, 61, 62, 65, 66})) group.SetLast(l - 1);
    SetNumberGenderAndHead(group);
    return group.Last;
  }

  // --- The scan: the group's last word before its span is adjusted ---
  int Scan(int k) {
    int j = k;
    int b = 1;
    int last = k;
    while (InRange(b, 1, 6) && u_.IsValidWord(j)) {
      Classify(k, j, b);
      if (InRange(b, 1, 8)) Continue(j, b);
      last = b == 0 ? j - 1 : j;
      if (InRange(b, 1, 6)) ++j;
    }
    return last;
  }

  void TakeNext(int& j, int& b) const {
    ++j;
    b = u_.NounGroupElementKind(j);
  }

  // Classifies word j (of the group opened at k) and may move j on.
  void Classify(int k, int& j, int& b) {
    while (OneOf(u_, j, kDashes)) ++j;
    if (Has(u_, j, feature::SplitPart) && Is(u_, j + 1, "-") && Has(u_, j + 2, feature::SplitPart)) j += 2;

    if (OneOf(u_, j, kOperators)) {
      b = 0;
      return;
    }
    if (Is(u_, j, "a lot of")) {
      b = 1;
      return;
    }
    if (IsDate(j)) {
      b = 9;
      return;
    }
    if (Has(u_, j, kMonth) && Is(u_, j - 1, "on") && Has(u_, j + 1, kDigitsOnly) &&
        InRange(u_.Word(j + 1)->IntegerValue(), 1, 31)) {
      ++j;
      if (Has(u_, j + 1, kYear))
        ++j;
      else if (Is(u_, j + 1, ",") && Has(u_, j + 2, kYear))
        j += 2;
      b = 9;
      return;
    }
    const bool first = j == k;
    if (first && u_.IsQuestionStart(j) && OneOf(u_, j, kQuestionDeterminers)) {
      b = 3;
      return;
    }
    if (u_.WordCodeIn(j, kArticleCodes) && OneOf(u_, j + 1, "<above><below>")) {
      ++j;
      b = 1;
      return;
    }
    if (u_.WordCodeIn(j, kArticleCodes) && Is(u_, j + 1, "other")) {
      ++j;
      b = 3;
      return;
    }

    if (first && Is(u_, j, "the") && OneOf(u_, j + 1, "<one><ones>")) {
      ++j;
      b = Is(u_, j, "one") ? 3 : 9;
    } else if (u_.WordCodeIn(j, {119, 121}) && u_.WordCodeIn(j + 1, {80, 104, 105, 109, 110, 111, 116, 117})) {
      TakeNext(j, b);
    } else if (first && u_.WordCodeIn(j, {104, 105, 116, 117}) && Is(u_, j + 1, "whole")) {
      TakeNext(j, b);
    } else if (u_.PhraseIsOneOf(j, 2, kDeterminerPairs)) {
      TakeNext(j, b);
    } else if (u_.PhraseIsOneOf(j, 2, "<many others>")) {
      ++j;
      b = 9;
    } else if ((Is(u_, j, "one") || u_.IsCardinal(j)) && Is(u_, j + 1, "such")) {
      TakeNext(j, b);
    } else if (first && u_.WordCodeIn(j, {104, 105, 109, 110, 111}) && Is(u_, j + 1, "other")) {
      TakeNext(j, b);
    } else if (b == 2 && u_.WordCodeIs(j, 125)) {
      b = u_.NounGroupElementKind(j);
    } else if (!first && !Is(u_, j - 1, "a lot of") &&
               u_.WordCodeIn(j, CharSet{81, 82, 130} | CharSet::Range(101, 110) | CharSet::Range(112, 127))) {
      b = 0;
    } else if (!first && HerBeforeTime(j - 1)) {
      b = 0;
    } else if (!first && u_.WordCodeIs(j, 129)) {
      const bool afterModifier = u_.WordClassIs(j - 1, word_class::Adjective) ||
                                 (u_.WordCodeIs(j - 1, 2) && DictionaryClass(u_, j - 1) == word_class::Adjective) ||
                                 Is(u_, j - 1, "the") || OneOf(u_, j - 1, kPossessivesWithHer1);
      b = afterModifier ? 3 : 0;
    } else if (!first && Has(u_, j, kWeekday) && Is(u_, j - 1, "said")) {
      b = 0;
    } else if (!first && Is(u_, j, "following") && u_.WordCodeIn(j + 1, kNounGroupCodes) &&
               !u_.WordCodeIn(j - 1, kArticleCodes)) {
      b = 0;
    } else if (!first && Is(u_, j - 1, "novel") && u_.Word(j)->IsCapitalised()) {
      b = 0;
    } else if (!first && u_.WordCodeIn(j - 1, {104, 105}) && MoreWithoutNoun(j)) {
      b = 0;
    } else {
      b = u_.NounGroupElementKind(j);
    }
    Tail(k, j, b);
  }

  // Word j closes a date or a time phrase.
  bool IsDate(int j) const {
    const bool year = Has(u_, j, kYear);
    const bool month = Has(u_, j, kMonth);
    return (year && Is(u_, j - 1, "in")) || (year && Is(u_, j - 1, "from") && j == 1) ||
           (year && Has(u_, j - 1, kMonth) && OneOf(u_, j - 2, "<in><by>")) ||
           (month && Is(u_, j - 1, "in") && !Has(u_, j + 1, kYear)) ||
           (year && Has(u_, j - 1, kMonth) && Has(u_, j - 2, feature::Number) && Is(u_, j - 3, "on")) ||
           (month && Has(u_, j - 1, feature::Number) && Is(u_, j - 2, "on") && !Has(u_, j + 1, kYear)) ||
           (u_.WordCodeIs(j, 15) && u_.IsCardinal(j - 1) && Is(u_, j - 2, "in") && u_.LemmaInCategory(j, "time$"));
  }

  // "more", "less" or "most" before no word of a noun group ("I like her
  // more.", "I like this most."): no part of a possessive's or
  // demonstrative's group.
  bool MoreWithoutNoun(int j) const {
    return OneOf(u_, j, "<more><less><most>") && !u_.WordCodeIn(j + 1, kNounGroupCodes);
  }

  // "I saw her last night": "her" before "last" or "next" and a time is the
  // object, not the possessive of the time.
  bool HerBeforeTime(int j) const {
    return Is(u_, j, "her") && OneOf(u_, j + 1, "<last><next>") && u_.LemmaInCategory(j + 2, "time$");
  }

  void Tail(int k, int& j, int& b) {
    while (OneOf(u_, j + 1, kDirectionAdverbsWithRound) && InRange(b, 1, 3)) ++j;
    const int next = j + 1;
    const auto numeralLike = [this, next] {
      return u_.WordClassIs(next, word_class::Numeral) || Is(u_, next, "little") ||
             (u_.IsValidWord(next) &&
              IsInAngleList(u_.Word(next)->Meanings.FirstSenseCodeOfClass(u_.Word(next)->WordClass), "<55><455>",
                            false, false));
    };
    if ((b == 3 || u_.WordClassIs(j, word_class::Determiner)) && numeralLike()) {
      TakeNext(j, b);
    } else if (Is(u_, next, "little") && b == 1 && u_.WordCodeIn(j + 2, {1, 2, 3, 15, 60, 61, 62, 65, 66})) {
      TakeNext(j, b);
    } else if (Is(u_, next, "more") && OneOf(u_, j, "<much><many>")) {
      ++j;
      b = 3;
    } else if (OneOf(u_, j, "<her><half>") && u_.WordClassIs(next, word_class::Determiner) &&
               !u_.WordCodeIn(next, kArticleCodes) && !MoreWithoutNoun(next) && !HerBeforeTime(j)) {
      TakeNext(j, b);
    } else if (u_.IsCardinal(j) && OneOf(u_, next, "<more><less>")) {
      TakeNext(j, b);
    }
    if (j == k && u_.WordCodeIn(j, {82, 101, 102, 103, 107, 108, 112, 114, 130})) b = 9;
    const std::string_view nextText =
        u_.IsValidWord(j + 1) ? std::string_view(u_.Word(j + 1)->Text) : std::string_view();
    if ((InRange(b, 1, 8) && nextText.find(' ') != std::string_view::npos &&
         StartsWithAnyOf(nextText, "a ,an ,the ", true)) ||
        (b > 3 && StartsWithAnyOf(nextText, "last ,next ", true)))
      b = 9;
  }

  // --- The continuation rules ---
  void Continue(int& j, int& b) {
    if (Settings().TrybPracy == 13 && (b == 3 || b == 4))
      u_.Word(j)->AddRuleTrace("[KON=" + std::to_string(b) + "]");
    if (Has(u_, j, feature::SplitPart) && Is(u_, j + 1, "-") && Has(u_, j + 2, feature::SplitPart)) {
      // The hyphen inside a token ("five-day" after a determiner took the
      // number) is no end of the group.
      j += 2;
      b = u_.NounGroupElementKind(j);
    } else if (Is(u_, j + 1, "-")) {
      b = 9;
    } else if (IsAdverb(u_, j + 1) && !OneOf(u_, j + 1, "<as><off><at once>")) {
      while ((IsAdverb(u_, j + 1) || (OneOf(u_, j + 1, kCoordinators) && IsAdverb(u_, j + 2))) && b != 5 && b != 6 &&
             !((b == 3 || b == 4) && u_.WordCodeIn(j + 2, {1, 15, 65, 66})))
        j = IsAdverb(u_, j + 1) ? j + 1 : j + 2;
    } else if (u_.WordCodeIs(j, 53) && Is(u_, j + 1, "and") && u_.WordCodeIs(j + 2, 53)) {
      j += 2;
    } else if ((u_.WordCodeIn(j, {2, 21, 28, 29}) || u_.IsOrdinal(j)) && OneOf(u_, j + 1, kCoordinators)) {
      TakeAdjectiveChain(j, b);
    } else if (u_.WordCodeIs(j, 80) && u_.IsCardinal(j) && Is(u_, j + 1, "and") && u_.WordCodeIs(j + 2, 80) &&
               u_.IsCardinal(j + 2)) {
      j += 2;
    } else if (Is(u_, j, "other") && u_.IsCardinal(j + 1)) {
      TakeNext(j, b);
    }
    EndByKind(j, b);
  }

  // A coordinated chain of adjectives from word j ("old and new", "first,
  // second and third").
  void TakeAdjectiveChain(int& j, int& b) {
    std::vector<std::size_t>& path = chainPath_;
    path.clear();
    bool seen = OneOf(u_, j - 1, kAndOr);
    ChainEnd end;
    while (true) {
      const std::size_t state = static_cast<std::size_t>(2 * j + (seen ? 1 : 0));
      if (chains_[state].Last >= 0) {
        end = chains_[state];
        break;
      }
      path.push_back(state);
      end = {j, -1};
      int m = j;
      if (!OneOf(u_, m + 1, kCoordinators)) break;
      ++m;
      const bool andOr = OneOf(u_, m, kAndOr);
      if (Is(u_, m, ",") && OneOf(u_, m + 1, kAndOr)) ++m;
      int next = -1;
      if ((u_.WordCodeIn(m + 1, kChainCodes) || u_.IsOrdinal(m + 1)) && !Is(u_, m + 1, "being")) {
        next = m + 1;
      } else if (Is(u_, m + 1, "then")) {
      } else if (u_.WordCodeIs(m + 1, 99) && u_.WordCodeIn(m + 2, kChainCodes) && !Is(u_, m + 2, "being") && !seen) {
        next = m + 2;
      } else if (u_.IsSuperlative(j) && Is(u_, m + 1, "most") && u_.WordCodeIn(m + 2, {2, 21, 41, 51, 53})) {
        next = m + 2;
      } else if (Is(u_, m + 1, "more") && u_.WordCodeIn(m + 2, {21, 53})) {
        next = m + 2;
      } else if (u_.WordCodeIn(m + 1, {1, 15, 16}) && u_.IsCode4Noun(m + 1)) {
        end = {m + 1, u_.NounGroupElementKind(m + 1)};
      }
      if (next < 0) break;
      j = next;
      seen = seen || andOr;
    }
    for (std::size_t state : path) chains_[state] = end;
    j = end.Last;
    if (end.Kind >= 0) b = end.Kind;
  }

  // The chain states of word k, which read its code, are forgotten when the
  // code changes.
  void ForgetChainsAt(int k) {
    chains_[static_cast<std::size_t>(2 * k)] = {};
    chains_[static_cast<std::size_t>(2 * k + 1)] = {};
  }

  // Whether the group ends after word j, by the kind b so far and word j+1.
  void EndByKind(int& j, int& b) {
    const int d = j + 1;
    switch (b) {
      case 3: {
        const bool goesOn =
            (u_.WordCodeIn(j, {119, 121}) && u_.WordCodeIn(d, {104, 105, 109, 110, 111, 116, 117})) ||
            u_.WordCodeIn(d, {1, 2, 3, 8, 12, 15, 16, 21, 41, 53, 60, 65, 66}) ||
            (u_.WordCodeIs(j, 110) && u_.WordCodeIs(d, 80)) ||
            (u_.WordCodeIs(j, 110) && u_.WordCodeIs(d, 51) && u_.WordCodeIn(j + 2, kNounCodes)) ||
            (j > 0 && u_.WordCodeIs(j, 109) && u_.WordCodeIs(d, 51) && u_.WordCodeIs(j + 2, 1));
        if (!goesOn) b = 9;
        break;
      }
      case 4: {
        const int modifierClass = DictionaryClass(u_, j);
        if (u_.WordCodeIn(d, {1, 2, 3, 8, 12, 15, 16, 21, 60, 65, 66})) {
          if (modifierClass == word_class::Noun && Has(u_, d, kWeekday)) b = 9;
          break;
        }
        if (modifierClass == word_class::Adjective && u_.WordCodeIn(d, {51, 53})) {
          if (u_.WordCodeIn(j + 2, kNounCodes)) u_.Word(d)->EdRole = 1;
        } else if (modifierClass == word_class::Adjective && u_.WordCodeIs(d, 129)) {
        } else if (Is(u_, j, "top") && Has(u_, d, kDigitsOnly)) {
        } else {
          b = 9;
        }
        if (u_.WordCodeIs(d, 41))
          u_.Word(d)->AddRuleTrace("[ING_PO_SA]");
        else if (u_.WordCodeIn(d, {51, 53}))
          u_.Word(d)->AddRuleTrace("[ED_PO_SA]");
        break;
      }
      case 5:
      case 6: {
        if (Has(u_, j, kWeekday) && Is(u_, d, "meeting")) {
          ++j;
          b = 9;
          break;
        }
        const bool modifierCode = u_.WordCodeIn(d, {2, 3, 8, 12});
        const bool nounFollows = u_.WordCodeIn(d, {1, 15, 16, 60}) ||
                                 (modifierCode && DictionaryClass(u_, d) == word_class::Noun) ||
                                 (modifierCode && OneOf(u_, d, kNounsAfterNoun)) ||
                                 (u_.WordCodeIs(d, 41) && OneOf(u_, d, kIngFormsAfterNoun));
        if (!nounFollows) {
          b = 9;
          if (modifierCode && DictionaryClass(u_, d) == word_class::Adjective)
            u_.Word(d)->AddRuleTrace("[PRZYM_PO_RZECZ]");
        } else if (Has(u_, d, kWeekday) || Has(u_, d, kMonth)) {
          b = 9;
        }
        break;
      }
      default:
        break;
    }
  }

  // --- The span adjustments ---

  // Words "and", "or", ",", "&", "-", adverbs and adjectives after a
  // coordinator at the end of a group from f to l are let go; the new last word.
  int DropTrailingWords(int f, int l) {
    std::vector<int>& path = dropPath_;
    path.clear();
    int p = l;
    DropEnd end;
    while (true) {
      if (p <= f) {
        end = {p, false};
        break;
      }
      const DropEnd& known = drops_[static_cast<std::size_t>(p)];
      if (known.Stop == kDropUnknown) {
        if (!CanDrop(p)) {
          end = {p, true};
          break;
        }
        path.push_back(p);
        p -= u_.WordCodeIn(p, {2, 21}) && OneOf(u_, p - 1, kCoordinatorsAndHyphen) ? 2 : 1;
      } else if (known.Hard || known.Stop <= f) {
        end = known;
        break;
      } else {
        path.push_back(p);
        p = known.Stop;
      }
    }
    for (int e : path) drops_[static_cast<std::size_t>(e)] = end;
    return std::max(end.Stop, f);
  }

  bool CanDrop(int e) const {
    const bool afterCoordinator = OneOf(u_, e - 1, kCoordinatorsAndHyphen);
    if ((Is(u_, e, "year-old") && Is(u_, e - 1, "-")) ||
        (Has(u_, e, feature::LastSplitPart) && Is(u_, e - 1, "-") && Has(u_, e - 2, feature::FirstSplitPart)))
      return false;
    return OneOf(u_, e, kCoordinatorsAndHyphen) || (IsAdverb(u_, e) && !OneOf(u_, e, kDirectionAdverbsWithRound)) ||
           (u_.WordCodeIn(e, kDroppedAfterCoordinatorCodes) && afterCoordinator);
  }

  // Adverbs before the group join it after a preposition.
  void TakeLeadingAdverbs(TWypGrupaEn& group) {
    const int f = group.First;
    const bool leads =
        (IsAdverb(u_, f - 1) &&
         !u_.WordCodeIn(f, CharSet{1, 15, 60, 61, 62, 65, 66} | CharSet::Range(101, 130))) ||
        (Is(u_, f - 1, "that") && !u_.WordCodeIn(f, CharSet{130} | CharSet::Range(101, 128))) ||
        (OneOf(u_, f - 1, "<almost><nearly>") && Is(u_, f, "every"));
    if (!leads) return;
    const auto leadingAdverb = [this](int i) {
      return IsAdverb(u_, i) && !OneOf(u_, i, kNotLeadingAdverbs) && !u_.IsInGroup(i);
    };
    int g = f - 1;
    while (true) {
      if (leadingAdverb(g))
        --g;
      else if (OneOf(u_, g, kCoordinators) && leadingAdverb(g - 1) && leadingAdverb(g + 1))
        --g;
      else
        break;
    }
    if (Is(u_, g, "that") && !u_.IsInGroup(g)) --g;
    if (u_.WordClassIs(g, word_class::Preposition)) {
      group.SetFirst(g + 1);
      group.SetKind(4);
    } else if (u_.WordCodeIs(g, 96)) {
      group.SetFirst(g + 1);
    }
  }

  // A noun or a word that can be one.
  bool NounLike(int i) const { return u_.WordClassIs(i, word_class::Noun) || u_.CodeCanBeClass(i, word_class::Noun); }

  // The end of the group moves back over a last noun left to be a subject,
  // participles after an adjective and adverbs between a noun and an adjective.
  void TrimEnd(TWypGrupaEn& group) {
    const int f = group.First;
    int l = group.Last;
    if (group.IsPrepositionalGroup() && l > f && NounLike(l) && NounLike(l - 1) && !u_.WordCodeIn(l - 1, {65, 66}) &&
        u_.IsPredicateVerb(l + 1)) {
      int p = f - 1;
      while (p >= 0 && !u_.IsPredicateVerb(p) && !u_.InBareNounGroup(p)) --p;
      if (!u_.InBareNounGroup(p)) --l;
    }
    if (u_.WordCodeIn(l, {51, 53}) && l - 1 >= f && u_.WordCodeIn(l - 1, {2, 21})) --l;
    static constexpr CharSet kAdjectivalCodes = {21, 27, 28, 29, 41, 51, 53};
    static constexpr CharSet kNounOrModifier = {1, 2};
    while (l - f + 1 >= 3 && u_.WordCodeIn(l, kAdjectivalCodes) && IsAdverb(u_, l - 1) &&
           u_.WordCodeIn(l - 2, kNounOrModifier))
      l -= 2;
    while (l - f + 1 >= 3 && u_.WordCodeIn(l, kNounOrModifier) && IsAdverb(u_, l - 1) &&
           u_.WordCodeIn(l - 2, kAdjectivalCodes))
      l -= 2;
    while (l - f + 1 >= 4 && u_.WordCodeIn(l, {1, 2, 41}) && IsAdverb(u_, l - 1) && Is(u_, l - 2, ",") &&
           u_.WordCodeIs(l - 3, 2) && DictionaryClass(u_, l - 3) == word_class::Noun)
      l -= 3;
    if (l > f && u_.WordCodeIs(l, 21) && u_.WordCodeIs(l - 1, 3)) --l;
    if (l != group.Last) group.SetLast(l);
  }

  // --- The final codes of the group's words ---
  void GiveFinalCodes(TWypGrupaEn& group) {
    const int f = group.First;
    const int l = group.Last;
    for (int w = f; w <= l; ++w) {
      TWypSlowoEn& word = *u_.Word(w);
      const int code = word.GrammarCode;
      if (OneOf(u_, w, kDirectionAdverbsWithRound) && !u_.WordCodeIn(w, kPossessiveCodes)) {
        if (w == l) {
          word.SetGrammarCode(1);
          word.ProvisionalCodeMark = false;
        } else {
          word.SetGrammarCode(21);
        }
      } else if (u_.WordCodeIn(w, kPossessiveCodes)) {
        word.IncludeFeature(kPossessiveMark);
      } else if (u_.WordCodeIn(w, {1, 15, 16, 60})) {
        const int part = u_.LastPartOfToken(w);
        if (!u_.IsNounGroupEnd(part)) u_.Word(part)->IncludeFeature(kPluralAttributeMark);
      } else if (u_.WordCodeIn(w, CharSet{81, 105, 106, 109, 110, 113, 115, 129} | CharSet::Range(118, 126))) {
        word.IncludeFeature(w == l ? kPronounMark : kDeterminerMark);
        word.WordClass = w == l ? word_class::Pronoun : word_class::Determiner;
      } else if (u_.WordCodeIn(w, {2, 3, 8, 12, 41})) {
        ModifierCode(w, f, l);
      } else if (code == 51 && w != f && w != l) {
        word.EdRole = 1;
      }
    }
  }

  // The final code of a word of code 2, 3, 8, 12 or 41 in the group from f to l.
  void ModifierCode(int w, int f, int l) {
    TWypSlowoEn& word = *u_.Word(w);
    const int code = word.GrammarCode;
    if (code == 2 && u_.SavedCodeIs(w, 11) && f == l) {
      word.SetGrammarCode(1);
      return;
    }
    if (w != l) {
      if (u_.TextAfterContains(w, "/") && w + 1 == l && u_.WordCodeIn(w + 1, {1, 2, 3, 8, 12, 41})) {
        NounReading(u_, w);
      } else if (code == 3 || code == 8) {
        word.SetGrammarCode(Has(u_, w, kTitle) && (Has(u_, w + 1, kFirstName) || Has(u_, w + 1, kNameAfterTitle)) ? 1
                                                                                                                 : 22);
      } else if (code == 12) {
        word.SetGrammarCode(53);
      } else if (code == 2) {
        if (OneOf(u_, w + 1, kCoordinators) && u_.WordClassIs(w + 2, word_class::Adjective)) {
          if (word.ProvisionalCodeMark)
            word.SavedGrammarCode = 23;
          else
            AdjectiveReading(u_, w);
        } else if (!KeepAs(u_, w, 23)) {
          AdjectiveReading(u_, w);
        }
      }
      return;
    }
    if (code == 3 || code == 12) {
      word.SetGrammarCode(1);
      return;
    }
    if (code != 2 && code != 8) return;
    const int v = w - 1;
    if (OneOf(u_, v, "<something><anything><nothing>")) {
      u_.Word(v)->ExcludeFeature(kPluralAttributeMark);
      word.ChooseMeaningForCode();
      if (word.GrammarCode == 21) {
        if (u_.TargetLanguage == kLangPolish) {
          word.Case = 2;
          word.TargetGender = 4;
        } else if (u_.TargetLanguage == kLangGerman) {
          word.InitialCapital = 1;
          word.Case = 1;
          word.TargetGender = 3;
        }
      }
    } else if (OneOf(u_, v, "<more><most><less><least><more and more>")) {
      if (word.ProvisionalCodeMark && code == 2) {
        word.AddRuleTrace("[KOD_UDAW2]");
        word.SavedGrammarCode = DictionaryClass(u_, w) == word_class::Adjective ? 23 : 4;
      } else {
        word.ChooseMeaningForCode();
      }
    } else if (OneOf(u_, v, "<the more><the most><the less><the least>")) {
      if (!KeepAs(u_, w, 23)) AdjectiveReading(u_, w);
    } else if (OneOf(u_, v, kAndOr) && u_.WordClassIs(w - 2, word_class::Noun) &&
               u_.WordClassIs(w - 3, word_class::Determiner)) {
      NounReading(u_, w);
    } else if (OneOf(u_, w + 1, kCoordinators) && u_.WordClassIs(w + 2, word_class::Noun)) {
      NounReading(u_, w);
    } else if (OneOf(u_, w + 1, kCoordinators) && u_.WordClassIs(w + 2, word_class::Adjective)) {
      if (word.ProvisionalCodeMark && code == 2)
        word.SavedGrammarCode = 23;
      else
        AdjectiveReading(u_, w);
    } else if (OneOf(u_, v, kCoordinators) && u_.WordClassIs(w - 2, word_class::Noun) && u_.IsClauseEnd(w)) {
      NounReading(u_, w);
    } else if (u_.WordCodeIn(v, {1, 15, 60, 61, 62, 65, 66}) &&
               u_.WordCodeIn(w + 1, {11, 12, 13, 14, 51, 53, 56, 57})) {
      NounReading(u_, w);
    } else if (w == f && Is(u_, v, "and") && u_.WordCodeIn(w - 2, kNounCodes) &&
               (u_.IsLastWord(w) || (Is(u_, w + 1, ",") && u_.GroupStart(w - 2, false) == 0))) {
      if (!KeepAs(u_, w, 4)) word.SetGrammarCode(1);
    } else if (w != f || u_.WordClassIs(v, word_class::Preposition) || OneOf(u_, w, "<plane><state><slave><gold>")) {
      if (!KeepAs(u_, w, 4)) word.SetGrammarCode(1);
    } else if (!KeepAs(u_, w, 23)) {
      AdjectiveReading(u_, w);
    }
  }

  // --- Number, gender and head ---
  void SetNumberGenderAndHead(TWypGrupaEn& group) {
    const int f = group.First;
    const int l = group.Last;
    static constexpr CharSet kPronounStops = {82, 101, 102, 103, 107, 108, 111, 112, 114, 130};
    for (int w = l; w >= f; --w) {
      if (OneOf(u_, w, kPluralWords) || u_.WordCodeIs(w, 125)) {
        group.Number = 2;
        break;
      }
      if (w == l && OneOf(u_, l, "<this><it>")) {
        group.Gender = 4;
        break;
      }
      if (w == l && u_.Word(l)->HasOption(kPluralOption)) {
        group.Number = u_.WordCodeIn(l, {15, 17}) ? 2 : 1;
        break;
      }
      if (u_.WordClassIs(w, word_class::Noun) || u_.WordCodeIn(w, kPronounStops) ||
          ((u_.WordClassIs(w, word_class::Pronoun) || u_.WordClassIs(w, word_class::Determiner)) &&
           Has(u_, w, kPronounMark)))
        break;
    }
    if (group.Gender < 0)
      for (int w = l; w >= f; --w)
        if (u_.Word(w)->Meanings.FirstSenseCodeOfClass(word_class::Determiner) == "55") {
          group.TargetGender = 1;
          break;
        }
    if (group.Number == 0) group.Number = u_.WordCodeIn(f, {15, 17}) ? 2 : 1;
    const bool dozen = u_.LemmaIs(l - 1, "dozen") && u_.WordCodeIn(l - 1, kNounCodes) && u_.WordCodeIs(l, 15) &&
                       l - 1 >= f;
    u_.MarkGroupHead(dozen ? l - 1 : l, false);
  }

  // --- Step 4: a quantifier before "of" takes the gender (and mostly the
  // number) of the group after "of" ---
  void JoinQuantifiersBeforeOf() {
    for (int k = 0; k + 2 < count_; ++k) {
      if (!u_.IsOneWordNounGroup(k) || !OneOf(u_, k, kQuantifiersBeforeOf) || !Is(u_, k + 1, "of") ||
          !u_.InNounGroup(k + 2))
        continue;
      TWypGrupaEn& quantifier = *u_.GroupOf(k);
      const TWypGrupaEn& after = *u_.GroupOf(k + 2);
      quantifier.Gender = after.Gender;
      quantifier.IncludeFlag(21);
      if (OneOf(u_, k, "<these><those><each><one>")) continue;
      quantifier.Number = after.Number;
      quantifier.IncludeFlag(25);
    }
  }

  // Where the chain of adjectives from a word ended: its last word, and the
  // kind it gave (-1 when it kept the kind).
  struct ChainEnd {
    int Last = -1;
    int Kind = -1;
  };
  // Where the dropping of trailing words from a word stopped: at a word it
  // keeps (hard), or it reached the start of the group it ran in.
  static constexpr int kDropUnknown = -2;
  struct DropEnd {
    int Stop = kDropUnknown;
    bool Hard = false;
  };

  TWypowiedzenieEn& u_;
  const int count_;
  std::vector<ChainEnd> chains_;  // by 2 * word + whether a coordination was seen
  std::vector<DropEnd> drops_;    // by word
  std::vector<int> nextGrouped_;  // the first word from i on in a group made before
  std::vector<std::size_t> chainPath_;
  std::vector<int> dropPath_;
};

}  // namespace

int TWypowiedzenieEn::NounGroupElementKind(int a) const {
  if (!IsValidWord(a)) return 0;
  for (const ElementKindRow& row : kElementKinds)
    if (WordCodeIn(a, row.Codes)) return row.Kind;
  return 0;
}

void TWypowiedzenieEn::BuildNounGroups() { NounGroupBuilder(*this).Run(); }

}  // namespace vrk
