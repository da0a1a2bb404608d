// Numerals, quantities, clock times and years. A numeral and the noun group
// it counts become one group with the number, gender and case codes of the
// count (Polish "pięć domów": the genitive plural after 5 and more, and after
// the thousand words; Russian 2-4 with the genitive singular). German measure
// phrases ("kilogram jabłek") take the counted group in the nominative, spans
// before "temu" are time adverbials, and clock times, years and ages are
// given the forms the target languages expect.
#include <array>
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/number_reading.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"
#include "engine/polish/polish_word_lists.h"

namespace vrk {
namespace {

using namespace pl_variant;


// Joins numerals with what they count and then fixes the wording of measures, spans of time, clock
// times, years and ages. The group methods rewrite the shared noun groups: their extent, number,
// case codes and kind. Later steps read these groups, so "pięć lat temu" is recognised as a span
// only once "pięć" and "lat" form one group. The clock and year method writes ready renderings or
// silences words, and the English adjustments pass over words already settled in that way.
constexpr std::string_view kThousandWords = "<tysiąc><milion><bilion><miliard><trylion><kwadrylion>"_w;
constexpr std::string_view kRussianTwoToFour = "<dva><oba><dve><obe><tri><četyre>"_w;
// The leading space makes the ending a whole word, so a compound such as "dvadcat' dva" matches
// but a longer word that merely ends in the same letters does not.
constexpr std::array<std::string_view, 4> kRussianCompoundEndings{" dva", " dve", " tri", " četyre"_w};
// Number texts that count with the genitive plural in Russian.
constexpr std::array<std::string_view, 10> kRussianGenitivePluralEndings{"0",  "12", "13", "14", "5",
                                                                         "6",  "7",  "8",  "9",  "%"};
// The adjective forms Russian 2-4 takes before its noun.
constexpr CharSet kRussianTwoToFourAdjectives = CodeList({63, 64, 80, 81, 111, 112, 131, 132, 144, 145});
constexpr CharSet kCardinalCodes = CodeList({151, 152});
constexpr CharSet kCardinalWordCodes = CodeList({151, 165});

constexpr std::string_view kMeasuresOfGenitive = "<gram><kilogram><dekagram><funt><metr>";
// These take the counted noun in the genitive singular alone, as in "butelka wody", while the
// measures above also accept the genitive plural.
constexpr std::string_view kMeasuresOfSingular = "<butelka><litr>";
constexpr std::string_view kAgoWords = "<temu><nazad><tomu nazad>";
constexpr std::string_view kClockPrepositions = "<o><do><po><około><ok.>"_w;
constexpr std::string_view kTimesOfDay = "<rano><po południu><wieczorem><w nocy>"_w;
constexpr std::string_view kYearWords = "<rok><roku><rokiem>";
constexpr std::string_view kYearsOld = "<lata><lat>";
// Features of words whose rendering is fixed already.
constexpr std::array<int, 3> kFixedRenderingFeatures{181, 185, 191};

// Tries the plain words, then compounds by their last word, then digits. "22" ends in 2 and
// passes; "12" and "112" fail because numbers ending in 12 to 14 govern the genitive plural. The
// empty text is turned away before its last character is read.
bool IsRussianTwoToFour(const TWypowiedzeniePl& u, int i) {
  if (u.WordIsOneOf(i, kRussianTwoToFour, false, false)) return true;
  const std::string& text = u.Word(i)->Text;
  for (std::string_view ending : kRussianCompoundEndings)
    if (text.ends_with(ending)) return true;
  if (!u.WordHasFeature(i, feature::Number) || text.empty()) return false;
  const char last = text.back();
  return (last == '2' || last == '3' || last == '4') &&
         !(text.ends_with("12") || text.ends_with("13") || text.ends_with("14"));
}

// A word numeral is known by its code, a number in digits by its ending: "25" and "113" pass, "21"
// does not. "0" standing alone is refused although "10" and "20" pass by the same ending.
bool CountsWithRussianGenitivePlural(const TWypowiedzeniePl& u, int i) {
  if (u.WordCodeIn(i, kCardinalCodes)) return true;
  const std::string& text = u.Word(i)->Text;
  if (!u.WordHasFeature(i, feature::Number) || text == "0" || text == "1") return false;
  for (std::string_view ending : kRussianGenitivePluralEndings)
    if (text.ends_with(ending)) return true;
  return false;
}

bool HasLetter(const std::string& codes, char letter) { return codes.find(letter) != std::string::npos; }

}  // namespace

// --- Numeral government ---

namespace {

// The counted group of word n joins the numeral's group of word i: the
// numeral's group takes the counted group's gender, the plural and the codes
// "AD" (unless `codes` is null), and ends where the counted group ended.
void MergeCountedGroup(TWypowiedzeniePl& u, int i, int n, const char* codes) {
  TCustomWypGrupa& counted = *u.GroupOf(n);
  // Gender and extent are copied first because the group they come from is deleted next, after
  // which the reference to it must not be used. The numeral's group is looked up only after the
  // deletion for the same reason.
  const int gender = counted.Gender;
  const int last = counted.Last;
  u.GetWords()->DeleteGroup(u.GroupIndexOf(n));
  TCustomWypGrupa& group = *u.GroupOf(i);
  group.Gender = gender;
  group.Number = 2;
  // With null the numeral's group keeps the case codes it already has.
  if (codes != nullptr) group.CaseNumberCodes = codes;
  group.SetLast(last);
  group.IncludeFlag(8);
}

}  // namespace

// Works at the last word of a noun group and looks at the group behind it. A merge makes the
// numeral's group longer, so the walk meets its new end later and can merge again: "pięć" takes in
// "tysięcy", and at "tysięcy", now with a cardinal before it in the group, "domów" follows. The
// codes "AD" hold no "B", so a merged group is not taken for a genitive plural a second time.
void TWypowiedzeniePl::AgreeNumerals() {
  const bool russian = SourceLanguage == kLangRussian;
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsNounGroupEnd(i)) continue;
    const int d = i - 1;
    const bool dInGroup = InSameGroup(d, i);
    const bool nextCountsB = InNounGroup(i + 1) && HasLetter(GroupOf(i + 1)->CaseNumberCodes, 'B');
    if (!russian) {
      const bool thousand = LemmaIsOneOf(i, kThousandWords);
      const bool cardinalBefore = dInGroup && WordCodeIn(d, kCardinalCodes);
      const bool cardinalWordBefore = dInGroup && WordCodeIn(d, kCardinalWordCodes) && WordHasFeature(d, 25);
      const bool numeral = WordCodeIn(i, kCardinalCodes) || ((cardinalBefore || cardinalWordBefore) && thousand);
      if (numeral && nextCountsB) {
        const int head = GroupEnd(i + 1, false);
        MergeCountedGroup(*this, i, i + 1, "AD");
        // The counted noun and not the numeral becomes the head of the joined group: in "pięć
        // domów" that is "domów".
        MarkGroupHead(head, false);
        continue;
      }
      TCustomWypGrupa& group = *GroupOf(i);
      const bool countsB = HasLetter(group.CaseNumberCodes, 'B');
      // From here the numeral has no genitive plural group behind it, so nothing is merged and the
      // group itself is corrected. "Pięć tysięcy" standing alone becomes a plural with the codes
      // "AD", since the genitive of "tysięcy" is owed to "pięć" and not to its role in the
      // sentence.
      if (cardinalBefore && thousand && countsB) {
        group.Number = 2;
        group.CaseNumberCodes = "AD";
        group.IncludeFlag(8);
      } else if (cardinalWordBefore && countsB) {
        group.Number = 2;
        // Unlike the case above, the genitive plural reading "B" is kept beside the two others.
        group.CaseNumberCodes = "ABD";
        group.IncludeFlag(8);
      } else if (WordCodeIn(i, kCardinalCodes)) {
        group.Number = 2;
        if (WordCodeIs(i, 152)) group.Gender = 0;
        group.IncludeFlag(8);
      }
      continue;
    }
    if (IsRussianTwoToFour(*this, i)) {
      // One adjective may stand on either side of the noun. If it comes first, the noun is looked
      // for one word further on, and both must be groups of a single word.
      const bool adjective = IsOneWordNounGroup(i + 1) && WordCodeIn(i + 1, kRussianTwoToFourAdjectives);
      const int c = adjective ? i + 2 : i + 1;
      if (IsOneWordNounGroup(c) && WordCodeIn(c, NominalCodes) && HasLetter(GroupOf(c)->CaseNumberCodes, '2')) {
        // The adjective's own group has to go before the merge, since the numeral's group will
        // stretch over it to the noun.
        if (adjective) GetWords()->DeleteGroup(GroupIndexOf(i + 1));
        // Digits show no case, so they receive "AD". A numeral written as a word keeps the codes
        // its own form gave it.
        MergeCountedGroup(*this, i, c, WordHasFeature(i, feature::Number) ? "AD" : nullptr);
        if (!adjective && IsOneWordNounGroup(c + 1) && WordCodeIn(c + 1, kRussianTwoToFourAdjectives)) {
          // An adjective behind the noun is still outside the merged group; its group is dissolved
          // and the numeral's group is extended by that one word.
          GetWords()->DeleteGroup(GroupIndexOf(c + 1));
          GroupOf(i)->SetLast(c + 1);
        }
      }
    } else if (CountsWithRussianGenitivePlural(*this, i) && nextCountsB) {
      // Here the whole counted group is taken in, whatever its length, provided it can be a
      // genitive plural.
      MergeCountedGroup(*this, i, i + 1, "AD");
    }
  }
}

void TWypowiedzeniePl::MarkGermanMeasurePhrases() {
  if (TargetLanguage != kLangGerman) return;
  for (int i = 0; i < WordCount(); ++i) {
    if (!InNounGroup(i)) continue;
    // The position just behind the measure's group, so the counted group must follow without a
    // word between.
    const int next = GroupEnd(i, true);
    if (!InNounGroup(next)) continue;
    TCustomWypGrupa& counted = *GroupOf(next);
    const bool measure = (LemmaIsOneOf(i, kMeasuresOfGenitive) && GroupCaseIn(next, "2B", false)) ||
                         (LemmaIsOneOf(i, kMeasuresOfSingular) && GroupCaseIn(next, "2", false));
    if (!measure) continue;
    counted.SetKind(20);
    counted.IncludeFlag(15);
    // German puts the counted noun beside the measure without a genitive: "kilogram jabłek" is
    // "ein Kilogramm Äpfel". Both the source codes and the target case are set to the nominative
    // so that they agree.
    counted.CaseNumberCodes = "1";
    counted.TargetCase = 1;
  }
}

void TWypowiedzeniePl::MarkAgoPhrases() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsNounGroupStart(i)) continue;
    TCustomWypGrupa& group = *GroupOf(i);
    // Only a group of kind 0 is changed, so a kind assigned earlier is kept. The word looked at is
    // the one right behind the group, as "temu" in "pięć lat temu".
    if (group.Kind == 0 && WordClassIs(i, word_class::Numeral) &&
        WordIsOneOf(group.Last + 1, kAgoWords, false, false))
      group.SetKind(50);
    // Jumps to the end of the group, as its inner words cannot start another span. Taking the
    // larger value keeps the walk from going backwards.
    i = std::max(i, static_cast<int>(group.Last));
  }
}

// --- Clock times and years ---

void TWypowiedzeniePl::ResolveClockTimesAndYears() {
  const auto sameCode = [this](int x, int y) {
    return IsValidWord(x) && IsValidWord(y) && Word(x)->GrammarCode == Word(y)->GrammarCode;
  };
  for (int a = 0; a < WordCount(); ++a) {
    // 1. Clock times: "o piątej", "o dwudziestej pierwszej", "piąta godzina".
    if (InNounGroup(a) && WordCodeIn(a, AdjectiveCodes)) {
      // Position of the word "godzina", or -1. It may stand before the ordinal, right after it, or
      // after a two-word ordinal as in "dwudziesta pierwsza godzina".
      int f = -1;
      if (LemmaIs(a - 1, "godzina"))
        f = a - 1;
      else if (LemmaIs(a + 1, "godzina"))
        f = a + 1;
      else if (sameCode(a, a + 1) && LemmaIs(a + 2, "godzina"))
        f = a + 2;
      // The preposition may carry the variant digits its case gave it.
      const bool afterPreposition =
          WordCodeIs(a, 122) && WordIsOneOf(GroupStart(a, true), kClockPrepositions, true, true);
      const bool candidate = (afterPreposition || f >= 0) &&
                             (IsNounGroupEnd(a) || IsNounGroupEnd(f) || sameCode(a, a + 1)) &&
                             (IsNounGroupStart(a) || IsNounGroupStart(f));
      if (candidate) {
        const std::int64_t g = OrdinalWordsToNumber(Word(a)->BaseForm, SourceLanguage);
        std::int64_t h = 0;
        int d = -1;
        // Hours above twenty are two ordinals of the same grammar code. For "dwudziestej
        // pierwszej" g is 20 and h is 1, and d remembers the second word.
        if (g == 20 && sameCode(a, a + 1)) {
          h = OrdinalWordsToNumber(Word(a + 1)->BaseForm, SourceLanguage);
          if (h >= 1 && h <= 4) d = a + 1;
        }
        // Limits the hour to 1 to 24. A second ordinal above four after twenty fails the test, so
        // such a pair is not read as a time.
        if (g >= 1 && g <= 20 && h >= 0 && h <= 4) {
          const int before = GroupStart(a, true);
          Word(a)->ReadyRendering = std::to_string(g + h);
          // The whole hour, "21" in the example, is written on the first word, so the second must
          // be silent or it would appear twice.
          if (d >= 0) Word(d)->OutputFlag = 0;
          if (WordIsOneOf(before, "<o>", true, true)) SetWordText(before, kO1G);
          if (f >= 0) {
            RelookUpWord(f, kGodzina1, 0, "");
            if (InNounGroup(f)) GroupOf(f)->IncludeFlag(4);
          }
          // Steps over the second ordinal, which would otherwise be examined as an hour of its
          // own.
          if (d >= 0) a = d;
          continue;
        }
      }
    }
    // 2. "o piątej rano": the time of day goes into the clock time.
    if (WordIsOneOf(a, "<o>", true, true) && IsNounGroupStart(a + 1) && WordHasFeature(a + 1, 25) &&
        WordIsOneOf(a + 2, kTimesOfDay, false, false)) {
      SetWordText(a, kO1G);
      if (IsOneWordNounGroup(a + 2)) GetWords()->DeleteGroup(GroupIndexOf(a + 2));
      continue;
    }
    // 3. German: a day before a month name is dated with "am".
    if (TargetLanguage == kLangGerman && IsNounGroupStart(a) &&
        (WordHasFeature(a, 22) || WordHasFeature(a, 24)) && WordHasFeature(a + 1, feature::MonthName)) {
      TCustomWypGrupa& group = *GroupOf(a);
      // German dates take "am" with the dative, as in "am 5. Mai". The word is attached to the
      // group and not inserted, so positions in the utterance do not shift.
      group.TargetCase = 3;
      group.LeadingWords.emplace_back("am");
      continue;
    }
    // 4. Years: "w 2005 roku", "2005 r.", "rok 2005".
    const bool afterYear = WordHasFeature(a - 1, feature::Date) && WordHasFeature(a - 1, feature::Year);
    if (!afterYear) continue;
    if (WordIs(a, "r.", false, false)) {
      if (TargetLanguage == kLangEnglish) Word(a)->OutputFlag = 0;
      continue;
    }
    if (!WordIsOneOf(a, kYearWords, false, false)) continue;
    if (WordIsOneOf(a - 2, "<w><we>", true, true)) {
      // "W 2005 roku" is "in 2005" and "en 2005": neither language repeats the word for year.
      // French also needs "en" fixed for the preposition two words back.
      if (TargetLanguage == kLangEnglish || TargetLanguage == kLangFrench) Word(a)->OutputFlag = 0;
      if (TargetLanguage == kLangFrench) Word(a - 2)->ReadyRendering = "en";
    } else if (!WordIs(a + 1, "życia"_w, false, false) && TargetLanguage == kLangEnglish) {
      const int year = a - 1;
      // English puts the word first, "year 2005", so "2005 rok" is turned round. Group membership
      // is noted before the move, because afterwards the positions hold the other word. The test
      // for "życia" leaves out a year of life, which is no calendar year.
      const bool yearGrouped = IsInGroup(year);
      const bool movedGrouped = IsInGroup(a);
      GetWords()->MoveWord(a, year);
      // "rok" now stands at `year`, the year after it.
      if (yearGrouped && !movedGrouped) GroupOf(year + 1)->SetFirst(year);
      if (IsInGroup(year + 1)) GroupOf(year + 1)->ArticleCode = 1;
    }
  }
}

void TWypowiedzeniePl::AdjustForEnglishTarget() {
  if (SourceLanguage != kLangPolish || TargetLanguage != kLangEnglish) return;
  static const std::string kZ2OrZ4 = AngleListOf({kZ2, kZ4});
  const auto numeral = [this](int k) {
    return WordClassIs(k, word_class::Numeral) || WordHasFeature(k, feature::Number);
  };
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    // Words already silenced, left untranslated or given a ready rendering are skipped, so results
    // of the clock and year step survive if it has run before.
    if (w.OutputFlag == 0 || w.TranslateFlag == 0 || !w.ReadyRendering.empty()) continue;
    bool fixed = false;
    for (int f : kFixedRenderingFeatures) fixed = fixed || w.HasFeature(f);
    if (fixed) continue;
    if (WordIs(i, kO2, false, false) && numeral(i + 1)) {
      const int noun = LastNounOfGroup(i + 1);
      // English uses no preposition for a difference in money or distance: "o pięć złotych" after
      // a verb of rising is just "five zlotys". A negative noun index means the group has none.
      if (noun >= 0 && (LemmaInCategory(noun, "currency$") || LemmaInCategory(noun, "distance$"))) w.OutputFlag = 0;
    } else if (WordIsOneOf(i, kZ2OrZ4, false, false) && LemmaIs(i - 1, "jeden")) {
      SetWordText(i, kZ6);
    } else if (LemmaIs(i, "mieć"_w) && numeral(i + 1)) {
      // Several numeral words may come before the noun: in "mieć dwadzieścia pięć lat" k moves
      // from i + 1 to i + 3, where "lat" stands. The verb and the noun change together, giving "be
      // ... years old"; with another noun both stay as they are.
      int k = i + 1;
      while (numeral(k)) ++k;
      if (WordIsOneOf(k, kYearsOld, false, false)) {
        w.ForceEquivalents("be *8", false);
        Word(k)->ReadyRendering = "years old";
      }
    }
  }
}

}  // namespace vrk
