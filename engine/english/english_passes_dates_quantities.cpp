// Dates, clock times, "of" phrases and quantities: the constructions whose
// Polish (and German) form the English words do not show, recognised and
// given their forced equivalents, cases and marks: "on the 5th of May" as a
// bare genitive date, "at 5 o'clock" with "o" and the locative, "quarter
// past 5", "many" as "wiele" or "dużo" by case, and a person's age after
// "be" as "mieć ... lat". Forced texts are made for a Polish or German
// target only; the marks beside them hold for every target.
#include <string>
#include <string_view>

#include "engine/english/english_utterance.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

constexpr int kNumber = feature::Number;            // 22 LICZ
constexpr int kOrdinal = feature::OrdinalNumber;    // 23
constexpr int kClockTime = feature::ClockTime;      // 31
constexpr int kMonth = feature::MonthName;          // 33
constexpr int kYear = feature::Year;                // 34
constexpr int kDateOrdinal = 161;
constexpr int kDateOrdinalOf = 162;
constexpr int kNameHead = 179;

// "a.m." and "p.m." lose their last point at the end of a sentence.
constexpr std::string_view kClockWords = "<o'clock><am><a.m.><a.m><pm><p.m.><p.m>";
constexpr std::string_view kMorningWords = "<am><a.m.><a.m>";
constexpr std::string_view kAfternoonWords = "<pm><p.m.><p.m>";
constexpr std::string_view kDyingWords = "<die><come of age>";
// "minutes" is a headword of its own and its own base form.
constexpr std::string_view kMinuteWords = "<minute><minutes><quarter><quarters>";

}  // namespace

// The first sense code of word i's own class ("55" a cardinal, "455" an ordinal).
std::string TWypowiedzenieEn::FirstSenseCodeOfOwnClass(int i) const {
  return IsValidWord(i) ? Word(i)->Meanings.FirstSenseCodeOfClass(Word(i)->WordClass) : std::string();
}

bool TWypowiedzenieEn::IsNumberWord(int i) const {
  return WordHasFeature(i, kNumber) || FirstSenseCodeOfOwnClass(i) == "55";
}

bool TWypowiedzenieEn::ForceForTarget(int i, std::string_view polish, std::string_view german) {
  if (!IsValidWord(i)) return false;
  if (TargetLanguage == kLangPolish && !polish.empty()) {
    Word(i)->ForceEquivalents(polish, false);
    return true;
  }
  if (TargetLanguage == kLangGerman && !german.empty()) {
    Word(i)->ForceEquivalents(german, false);
    return true;
  }
  return false;
}

void TWypowiedzenieEn::AnalyseDatesAndClockTimes() {
  const bool polish = TargetLanguage == kLangPolish;
  const bool german = TargetLanguage == kLangGerman;
  for (int i = 0; i < WordCount(); ++i) {
    const int a = i + 1, c = i - 1, d = i - 2, e = i + 2;
    TWypSlowoEn& w = *Word(i);

    // "the 5th of May": "of" is not written and the month takes the date's case.
    if ((w.HasFeature(kOrdinal) || FirstSenseCodeOfOwnClass(i) == "455") && WordIs(a, "of", false, false) &&
        WordHasFeature(e, kMonth)) {
      w.IncludeFeatures(FeatureSet{kDateOrdinal, kDateOrdinalOf});
      Word(a)->OutputFlag = 0;
      if (polish) Word(e)->Case = 2;
      if (german) Word(e)->Case = 1;
      if (WordIs(c, "the", false, false) && WordIs(d, "on", false, false) &&
          ForceForTarget(d, "(nie tłumacz) $2"_w, "(nie tłumacz) $4"_w)) {
        Word(d)->OutputFlag = 0;
        // After "on" the day is in the genitive too: "piątego maja".
        if (polish) w.Case = 2;
      }
      continue;
    }

    // "at" + a clock time.
    if (w.TextIs("at", false, false)) {
      const TWypSlowoEn& time = *Word(a);
      const bool clock = time.HasFeature(kClockTime) ||
                         (time.HasFeature(kNumber) && WordIsOneOf(e, kClockWords, false, false)) ||
                         EndsWith(time.Text, " o'clock", true) ||
                         (FirstSenseCodeOfOwnClass(a) == "55" && WordIsOneOf(e, kClockWords, false, false)) ||
                         (IsNumberWord(a) && IsNounGroupEnd(a) && !WordIsOneOf(e, "<and><or><&>", false, false) &&
                          InRange(Word(a)->IntegerValue(), 1, 24));
      if (clock && IsValidWord(a) && !LemmaIsOneOf(c, kDyingWords)) {
        if (ForceForTarget(i, "o $6", "um $4")) w.ReadyRendering = polish ? "o" : "um";
        Word(a)->IncludeFeature(kClockTime);
        // Polish names the time of day: "at 9 am" is "o 9 rano" ("am" is no verb here).
        const bool morning = WordIsOneOf(e, kMorningWords, false, false);
        if (polish && (morning || WordIsOneOf(e, kAfternoonWords, false, false))) {
          const std::int64_t hour = Word(a)->IntegerValue();
          Word(e)->SetGrammarCode(99);
          Word(e)->ReadyRendering = morning ? "rano" : InRange(hour, 6, 11) ? "wieczorem" : "po południu"_w;
          // The point of "a.m." inside the sentence went to the text after it.
          std::string& after = GetWords()->BeforeAfter(e).After;
          if (!Word(e)->Text.ends_with('.') && after.starts_with('.') && IsValidWord(e + 1)) after.erase(0, 1);
        }
        continue;
      }
    }

    // "on" + a date, or "on" + month + day.
    if (w.TextIs("on", false, false)) {
      if (WordHasFeature(a, feature::Date) ||
          (WordHasFeature(e, kMonth) && (WordHasFeature(a, kNumber) || FirstSenseCodeOfOwnClass(a) == "455"))) {
        ForceForTarget(i, "(nie tłumacz) $2"_w, "(nie tłumacz) $4"_w);
        // Only the month after the day takes the case: a date token has no
        // month word after it, and the word there is another phrase's.
        if (WordHasFeature(e, kMonth)) {
          if (polish) Word(e)->Case = 2;
          if (german) Word(e)->Case = 4;
        }
        continue;
      }
      // Month m and day m+1 of a date after "on" (at on+1, or after a weekday).
      const auto isMonthDay = [&](int m) {
        const bool month = WordHasFeature(m, kMonth) || LemmaInCategory(m, "monthnameshort$") ||
                           WordIs(m, "Jan1", false, false);
        const bool day = WordHasFeature(m + 1, kNumber) || FirstSenseCodeOfOwnClass(m + 1) == "455";
        return month && day &&
               (IsNounGroupEnd(m + 1) || WordHasFeature(m + 2, kYear) ||
                (WordIs(m + 2, ",", false, false) && WordHasFeature(m + 3, kYear)));
      };
      // The date takes the genitive and the month goes after the day: "on 5 May".
      const auto settleMonthDay = [&](int m) {
        const int day = m + 1;
        if (polish) Word(m)->Case = 2;
        if (german) Word(m)->Case = 4;
        Word(m)->IncludeFeature(feature::NumberToken);
        Word(day)->IncludeFeatures(FeatureSet{feature::NumberToken, feature::Date});
        if (WordIs(m + 2, ",", false, false) && WordHasFeature(m + 3, kYear)) {
          Word(m + 2)->OutputFlag = 0;
          Word(m + 3)->IncludeFeature(feature::NumberToken);
        }
        const bool dayGrouped = InNounGroup(day);
        GetWords()->MoveWord(m, m + 2);
        const int dayAt = m, monthAt = m + 1;
        if (!dayGrouped && IsInGroup(monthAt)) GroupOf(monthAt)->SetFirst(dayAt);
        // The move gave the month a blank before the hidden comma; the year
        // brings its own ("5 maja 1990").
        if (IsValidWord(monthAt + 2) && Word(monthAt + 1)->OutputFlag == 0) {
          TCustomWypSlowa& words = *GetWords();
          std::string& month = words.BeforeAfter(monthAt).After;
          if (month.ends_with(' ') && words.BeforeAfter(monthAt + 2).Before.starts_with(' ')) month.pop_back();
        }
      };
      if (isMonthDay(a)) {
        ForceForTarget(i, "(nie tłumacz) $2"_w, "(nie tłumacz) $4"_w);
        settleMonthDay(a);
        continue;
      }
      // "on Wed Jan 5": the weekday alone takes "on" ("w środę") and the date
      // after it stands without a preposition ("5 stycznia").
      const bool weekday = WordHasFeature(a, feature::WeekdayName) || LemmaInCategory(a, "weekdayshort$") ||
                           WordIsOneOf(a, "<Wed1><Sun1>", false, false);
      // The date may follow a comma: "on Wednesday, January 5".
      const int month = isMonthDay(e) ? e : WordIs(e, ",", false, false) && isMonthDay(e + 1) ? e + 1 : -1;
      if (weekday && InNounGroup(a) && month > 0 && polish) {
        if (InSameGroup(a, month)) {
          SplitOffWord(a, 0);
          MarkGroupHead(a, false);
        }
        GroupOf(a)->SetKind(4);
        GroupOf(a)->Case = 4;
        Word(i)->ForceEquivalents("w $4", false);
        if (IsInGroup(month)) GroupOf(month)->SetKind(0);
        settleMonthDay(month);
        continue;
      }
    }

    // "by" + a year or a time (also the hour before "o'clock", which is
    // marked as a clock time only later).
    const bool hour = IsNumberWord(i) && WordIsOneOf(a, kClockWords, false, false);
    if ((w.HasFeature(kClockTime) || hour || w.HasFeature(kYear) || IsYearBetween(w.Text, 1001, 2050)) &&
        IsNounGroupEnd(i) && WordIs(GroupOf(i)->First - 1, "by", false, false)) {
      const int by = GroupOf(i)->First - 1;
      if (ForceForTarget(by, "do $2", "bis $4")) GroupOf(i)->Case = polish ? 2 : 4;
    }

    // A month before a year heads their group; else clock times with minutes.
    if (w.HasFeature(kYear) && WordHasFeature(c, kMonth)) {
      Word(c)->SetGrammarCode(1);
      Word(c)->IncludeFeatures(FeatureSet{kNameHead, feature::GroupHead});
      continue;
    }
    if (!IsCardinal(i) || !IsNounGroupEnd(i) || !InRange(w.IntegerValue(), 1, 24)) continue;
    const int h = SkipInsertedAdverbs(i - 1, true);
    int t = -1;
    if ((WordIs(h, "at", false, false) || (WordIs(h - 1, "it", false, false) && WordIs(h, "is", false, false))) &&
        !LemmaIsOneOf(a, kMinuteWords) && !LemmaIsOneOf(h - 1, kDyingWords)) {
      t = c;
    } else if ((WordIsOneOf(c, "<past><before><after><to>", false, false) && LemmaIsOneOf(d, kMinuteWords)) ||
               (WordIs(d, "half", false, false) && WordIs(c, "past", false, false))) {
      t = d;
    } else if (WordIs(i - 3, "half", false, false) && WordIs(d, "-", false, false) && WordIs(c, "past", false, false)) {
      t = i - 3;
    }
    if (t < 0 || !IsValidWord(t)) continue;
    w.IncludeFeature(kClockTime);
    if (WordIs(c, "past", false, false)) {
      Word(c)->ChooseMeaningOfClass(word_class::Preposition);
      if (ForceForTarget(c, "po $6", "nach $3")) GroupOf(i)->Case = polish ? 6 : 3;
    }
    TWypSlowoEn& time = *Word(t);
    if (time.TextIs("half", false, false)) {
      ForceForTarget(t, "trzydzieści minut"_w, "halb");
    } else if (time.TextIsOneOf("<quarter><quarters>", false, false)) {
      ForceForTarget(t, "kwadrans *11", "Viertel *33");
      MarkGroupHead(t, false);
    } else if (time.TextIs("at", false, false)) {
      if (ForceForTarget(t, "o $6", "um $4")) {
        time.ReadyRendering = polish ? "o" : "um";
        GroupOf(i)->Case = polish ? 6 : 4;
      }
    }
    if (IsCardinal(t - 1)) Word(t - 1)->ExcludeFeature(kClockTime);
    if (time.TextIs("half", false, false) && WordIs(t - 1, "at", false, false) && polish) {
      Word(t - 1)->OutputFlag = 0;  // "at half past 5"
    } else if (LemmaIsOneOf(t, kMinuteWords)) {
      // "at 10 minutes past 5", "at a quarter past 5": "at" is not written.
      int k = t - 1;
      while (IsCardinal(k)) --k;
      if (k == t - 1 && WordIsOneOf(k, "<a><an>", false, false)) --k;
      if (k < t - 1 && WordIs(k, "at", false, false)) {
        Word(k)->OutputFlag = 0;
        for (int n = k + 1; n < t; ++n) Word(n)->ExcludeFeature(kClockTime);
        if (polish) {
          GroupOf(t)->Case = 4;
          if (Word(t - 1)->IntegerValue() >= 5) time.Case = 2;
        }
      }
    }
  }
}

void TWypowiedzenieEn::MarkTimeAndOfPhrases() {
  const bool polish = TargetLanguage == kLangPolish;
  const bool german = TargetLanguage == kLangGerman;
  for (int i = 0; i < WordCount(); ++i) {
    const int c = i - 1, d = i - 2;
    TWypSlowoEn& w = *Word(i);

    // "last year", "every week": the hidden preposition before the group
    // ("that" may already be the variant of its determiner reading, "that1").
    if (w.TextIsOneOf("<decade><year><month><week><day><night>", false, false) &&
        WordIsOneOf(c, "<last><next><previous><every><this><that><another>", false, true) && InBareNounGroup(i) &&
        InSameGroup(c, i) && !WordClassIs(i + 1, word_class::Verb)) {
      int start = c;
      if (InSameGroup(d, i) && WordCodeIs(d, 80)) {
        const std::string code = Word(d)->Meanings.FirstSenseCodeOfClass(word_class::Determiner);
        if (code == "55" || code == "455") start = d;
      }
      if (start == GroupOf(i)->First) {
        GetWords()->InsertWord(start, "praep1", false, false);
        Word(start)->OutputFlag = 0;
        ++i;
        GroupOf(i)->SetKind(4);
        // The hidden preposition governs the genitive, which no later pass
        // gives a word out of the output: "zeszłego roku", "każdego dnia".
        if (polish) {
          GroupOf(i)->Case = 2;
          GroupOf(i)->TargetCase = 2;
          const int modifier = i - 1;
          if (WordIs(modifier, "last", false, false) && !w.TextIs("day", false, false))
            Word(modifier)->ForceEquivalents("zeszły *5"_w, false);
          if (WordIs(modifier, "next", false, false) && w.TextIsOneOf("<decade><year><month><week>", false, false))
            Word(modifier)->ForceEquivalents("przyszły *5"_w, true);
        }
      }
      continue;
    }

    if (!w.TextIs("of", false, false) || w.OutputFlag == 0 || !InNounGroup(i + 1)) continue;
    const int n = i + 1;
    if (WordClassIn(c, ClassBit(word_class::Pronoun) | ClassBit(word_class::Determiner)) && !IsDroppedReflexive(c)) {
      // "some of the books".
      if (WordIs(c, "half", false, false)) {
        w.OutputFlag = 0;
      } else {
        GroupOf(n)->SetKind(4);
        if (polish) w.ForceEquivalents("z $2", false);
        if (german) GroupOf(n)->Case = 2;
      }
      continue;
    }
    if (InNounGroup(c) && (WordClassIs(c, word_class::Adjective) || IsOrdinal(c))) {
      const int first = GroupOf(c)->First;
      const bool superlative =
          WordIsOneOf(first, "<the least><the most><themost1><the first><the First>", false, false) ||
          PhraseIsOneOf(first, 2, "<the least><the most><themost1><the youngest><the oldest><the fastest>") ||
          (WordIs(d, "the", false, false) && (IsComparative(c) || IsSuperlative(c) || IsOrdinal(c))) ||
          (WordIsOneOf(d, "<the><most><more><the most><themost1>", false, false) && Word(c)->Degree > 0);
      if (superlative) {
        // "the best of them".
        if (polish) w.ForceEquivalents("z $2", false);
        GroupOf(c)->IncludeFlag(21);
        if (GroupKindIs(c, 4)) GroupOf(c)->IncludeFlag(25);
        GroupOf(n)->SetKind(4);
        continue;
      }
    }
    std::string preposition = "of";
    int governedCase = -1;
    if (IsValidWord(c) && Word(c)->GovernmentOfFirstSense(preposition, governedCase)) continue;
    if (IsOneWordNounGroup(n) && WordIsOneOf(n, "<wood><stone><silk><steel><brick><stone>", false, false)) {
      if (polish) w.ForceEquivalents("z $2", false);
    } else if (polish || (german && WordIsOneOf(n, "<a><an><the>", false, false))) {
      w.OutputFlag = 0;
    }
    GroupOf(n)->SetKind(20);
  }
}

void TWypowiedzenieEn::RenderQuantities() {
  const bool polish = TargetLanguage == kLangPolish;
  const bool german = TargetLanguage == kLangGerman;
  for (int i = 0; i < WordCount(); ++i) {
    const int next = i + 1, c = i - 1;
    TWypSlowoEn& w = *Word(i);
    // i opens a group that holds "years old" or the like (each group is read once).
    bool y = false;
    if (IsGroupStart(i))
      for (int k = i; k <= GroupOf(i)->Last && !y; ++k) y = WordIsOneOf(k, "<years old><year-old><year old>", false, false);
    TWypGrupaEn& group = *GroupOf(i);

    if (polish && w.TextIsOneOf("<many><a lot of>", false, false)) {
      if (w.TextIs("many", false, false) && group.Number == 2) {
        if (WordIs(next, "who1", false, false)) {
          w.ForceEquivalents("wielu *53", false);
          w.TargetGender = 0;
          group.TargetGender = 0;
        } else {
          w.ForceEquivalents("wiele *53", false);
        }
      } else if (HasCode(CharSet{0, 1, 4, 7}, group.TargetCase) || HasCode(CharSet{1, 4, 7}, group.Case)) {
        w.ForceEquivalents("dużo *6"_w, false);
      } else {
        w.ForceEquivalents("wiele *53", false);
      }
    }
    if (polish && w.TextIs("much", false, false) && InPrepositionalGroup(i)) w.ForceEquivalents("duża *5 ilość *2"_w, false);
    if (polish && w.TextIs("few", false, false) &&
        (InPrepositionalGroup(i) || WordIsOneOf(c, "<first><next>", false, false)) && group.Number == 2) {
      w.ForceEquivalents("kilka *53", false);
      w.IncludeFeature(feature::NumeralLike);
    }
    if (polish && w.TextIs("most", false, false)) {
      if (WordClassIs(next, word_class::Noun) && !IsCode4Noun(next)) {
        w.ForceEquivalents("większość *2"_w, false);
        w.TargetNumber = 1;
      } else if (WordIs(next, "of", false, false) && HeadIsNoun(next + 1, false, true)) {
        w.ForceEquivalents("większość *2"_w, false);
        w.TargetNumber = 1;
        Word(next)->OutputFlag = 0;
      }
    }

    if (w.GrammarCode == 80) {
      const std::string t = w.Meanings.FirstSenseCodeOfClass(word_class::Determiner);
      const std::int64_t value = w.IntegerValue();
      bool toClock = false;
      if (WordIs(c, "of", false, false) && WordIs(c - 1, "age", false, false) && InRange(value, 1, 120)) {
        // "at the age of 30".
        if (polish) w.AddSuffix("lat");
        toClock = true;
      }
      if (!toClock && WordIs(next, "percent", false, false)) {
        if (polish) Word(next)->ForceEquivalents("procent *19", false);
        if (german) Word(next)->Case = 1;
      }
      const bool plainNumber =
          t == "55" || (w.HasFeature(kNumber) && !w.HasAnyFeature(FeatureSet{24, 26, 27, feature::Date, kClockTime}));
      if (!toClock && plainNumber && !WordIs(next, "o'clock", false, false)) {
        if (WordIsOneOf(c, "<at><past><after><till><until>", false, false) && IsGroupEnd(i) && InRange(value, 1, 24)) {
          if (!(WordIs(c, "at", false, false) && LemmaIsOneOf(c - 1, kDyingWords))) w.IncludeFeature(kClockTime);
        } else if (WordIs(c, "at", false, false) && WordIsOneOf(next, "<past><after><till><until>", false, false)) {
          if (polish) Word(c)->OutputFlag = 0;
        } else if (IsNounGroupEnd(i) && InRange(value, 2, 99) &&
                   (IsClauseEnd(i) || WordIsOneOf(next, "<and><,>", false, false))) {
          // "he is 30": "ma 30 lat".
          int p = c;
          if (WordIsOneOf(p, "<about><over><under>", false, false)) --p;
          if (WordIs(p, "only", false, false)) --p;
          if (LemmaIs(p, "be") && WordHasFeature(FindGroupStart(p, false), feature::Person) && polish) {
            Word(p)->ForceEquivalents("mieć *8 $4"_w, false);
            w.AddSuffix("lat");
            group.Case = 4;
          }
        }
      }
      if (WordIs(next, "o'clock", false, false)) {
        w.IncludeFeature(kClockTime);
        // Polish names the hour alone: "at five o'clock" is "o piątej".
        if (polish) Word(next)->OutputFlag = 0;
      }
      if (polish && IsCardinal(i) && !w.HasFeature(kNumber) && InRange(value, 1, 99) && WordIs(c, "and", false, false) &&
          IsValidWord(c - 1) && EndsWithAnyOf(Word(c - 1)->Text, "trillion,billion,million,thousand,hundred", false))
        Word(c)->OutputFlag = 0;  // "two hundred and five"
    }

    if (polish) {
      constexpr std::string_view kBigNumbers = "<thousand><million><billion><trillion>";
      if (w.TextIsOneOf("<1><one>", false, false) && IsGroupStart(i) && WordIsOneOf(next, kBigNumbers, false, false))
        w.TargetNumber = 1;
      // "a thousand books" is "tysiąc książek", not "tysiące"; the number
      // before it counts thousands, not books: "dwa tysiące książek".
      if (w.TextIsOneOf("<1><one><a><an>", false, false) && IsGroupStart(i) &&
          WordIsOneOf(next, kBigNumbers, false, false))
        Word(next)->TargetNumber = 1;
      if (IsCardinal(i) && WordIsOneOf(next, kBigNumbers, false, false)) w.TargetGender = 1;
      if (w.TextIsOneOf("<a thousand><a million><a billion><one thousand><one million><one billion>", false, false))
        w.TargetNumber = 1;
    }

    if (w.OutputFlag != 0 && InNounGroup(i) && !IsNounGroupEnd(i) && !w.HasFeature(feature::NoNumeralAgreement)) {
      if (y || w.TextIs("a number of", false, false)) {
        w.TargetNumber = 1;
        if (y) w.TargetGender = 1;
      } else if (!w.HasFeature(kOrdinal) && !w.HasFeature(kYear) &&
                 w.Meanings.FirstSenseCodeOfClass(word_class::Determiner) != "455") {
        // The tens before the units are one number with them ("twenty-five
        // books" is "dwadzieścia pięć książek"): the units count the noun.
        const int units = WordIs(next, "-", false, false) ? next + 1 : next;
        const bool tens = IsCardinal(units) && InRange(Word(units)->IntegerValue(), 1, 9) &&
                          InRange(w.IntegerValue(), 20, 90) && w.IntegerValue() % 10 == 0 && InSameGroup(i, units);
        if (IsCardinal(i)) {
          if (!tens) w.IncludeFeature(feature::NumeralLike);
          if (w.HasFeature(feature::MoneyAmount) && polish &&
              WordIsOneOf(next, "<billion><million><trillion>", false, false)) {
            Word(next)->IncludeFeature(feature::NoNumeralAgreement);
            if (w.IntegerValue() >= 2) Word(next)->TargetNumber = 2;
          }
        } else if (PolishNumeralAgreement(w.FirstEquivalent(true), static_cast<double>(w.IntegerValue())) > 0) {
          w.IncludeFeature(feature::NumeralLike);
        }
      }
    }

    // "two of the boys": the number takes the gender of the group after "of".
    if (IsCardinal(i) && IsNounGroupEnd(i) && !w.HasFeature(kYear) && w.IntegerValue() > 1 &&
        WordIs(next, "of", false, false) && InNounGroup(next + 1)) {
      group.Gender = GroupOf(next + 1)->Gender;
      group.IncludeFlag(21);
    }
  }
}

}  // namespace vrk
