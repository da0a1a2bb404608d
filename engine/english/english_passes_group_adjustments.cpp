// Noun-group adjustments, time and measure groups: the noun groups of the
// early passes cut and joined where English word order hides the
// structure (determiners and quantifiers that head a group of their own,
// names after common nouns, "one" after an adjective), weekdays without
// their preposition given the hidden "praeptime1", adverbial time and
// measure groups, and the attribute normalisations the later passes read.
#include <string_view>

#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

constexpr int kBareKind = 0;
constexpr int kPrepositionalKind = 4;  // P
constexpr int kGenitiveKind = 20;      // G
constexpr int kTimeKind = 50;          // DCZAS
constexpr int kMeasureKind = 51;       // DMIARA
constexpr int kAccusative = 4;

constexpr int kDigitsOnly = feature::DigitsOnly;  // 25
constexpr int kYear = feature::Year;              // 34
constexpr int kFirstName = 166;
constexpr int kPronounMark = 62;                  // Z
constexpr int kDeterminerMark = 63;               // O

// The hidden preposition before a time noun without one.
constexpr std::string_view kTimePreposition = "praeptime1";

bool HasMeaningOfCode(const TCustomWypSlowo& w, int code) {
  for (int m = 0; m < w.Meanings.Count(); ++m)
    if (w.Meanings.GetItem(m).GrammarCode == code) return true;
  return false;
}

}  // namespace

// Word j leaves its group: the rest, from j+1, keeps the group with kind k,
// and j gets a new noun group of its own.
void TWypowiedzenieEn::SplitOffWord(int j, int kind) {
  TCustomWypGrupa& rest = *GroupOf(j + 1);
  rest.SetFirst(j + 1);
  rest.SetKind(kind);
  GetWords()->AddGroup(j, group_class::Noun);
}

void TWypowiedzenieEn::AdjustNounGroups() {
  for (int i = 0; i < WordCount(); ++i) {
    const int a = i + 1;
    const int b = i - 1;
    TWypSlowoEn& w = *Word(i);
    if (IsNounGroupEnd(i) && w.TextIsOneOf("<kind><precedent><capital>", false, false) && WordIs(b, "that", false, false)) {
      w.SetGrammarCode(1);
    } else if (IsOneWordNounGroup(i) && w.HasFeature(feature::WeekdayName) && InNounGroup(b) &&
               WordCodeIn(b, CharSet{1, 15, 41, 60, 61, 62, 65, 66})) {
      GroupOf(i)->SetKind(kTimeKind);
    } else if (w.TextIs("a number of", false, false) && IsNounGroupStart(a)) {
      GroupOf(a)->SetKind(kGenitiveKind);
    } else if (i == 1 && WordIs(0, "by", false, false) && InNounGroup(i) && InSameGroup(i, 2) &&
               w.HasFeature(kDigitsOnly) && IsYearBetween(w.Text, 1001, 2050) &&
               IsConjugatedVerb(GroupOf(i)->Last + 1)) {
      SplitOffWord(i, kBareKind);
      GroupOf(i)->SetKind(kPrepositionalKind);
      w.SetGrammarCode(1);
      w.IncludeFeatures(FeatureSet{feature::Date, kYear, feature::NumberToken});
    } else if (IsNounGroupStart(i) && !IsNounGroupEnd(i) && WordClassIs(i, word_class::Determiner) &&
               WordCodeIn(a, CharSet{21, 53}) && IsNounGroupEnd(a) && WordIs(i + 2, "but", false, false) &&
               InNounGroup(i + 3) && WordCodeIn(i + 3, CharSet{21, 53})) {
      // "a small but nice house": one group.
      Word(a)->ExcludeFeature(feature::GroupHead);
      const bool prepositional = GroupKindIs(i, kPrepositionalKind);
      GetWords()->DeleteGroup(GroupIndexOf(i));
      TCustomWypGrupa& joined = *GroupOf(i + 3);
      joined.SetFirst(i);
      if (prepositional) joined.SetKind(kPrepositionalKind);
    } else if (w.TextIs("that", false, false) && WordClassIs(b, word_class::Preposition) && WordIs(a, "of", false, false)) {
      if (!InNounGroup(i)) GetWords()->GetGroup(GetWords()->AddGroup(i, group_class::Noun))->SetKind(kPrepositionalKind);
    } else if (InPrepositionalGroup(i) && IsGroupEnd(i) && !IsGroupStart(i) && w.HasFeature(kFirstName) &&
               WordCodeIn(b, CharSet{1, 15}) && !WordHasFeature(b, feature::Person) &&
               !WordHasFeature(b, kFirstName) && GroupIndexOf(i) == 0) {
      // A first name after a common noun starts a group of its own.
      GroupOf(b)->SetLast(b);
      MarkGroupHead(b, false);
      GetWords()->AddGroup(i, group_class::Noun);
      MarkGroupHead(i, false);
      w.AddRuleTrace("[GNKOR_GNP_RZECZ_IMIE]");
    } else if (InPrepositionalGroup(i) && IsGroupStart(i) && !IsGroupEnd(i) && w.HasFeature(kYear) &&
               WordIs(b, "to", false, false) && WordHasFeature(i - 2, kYear) && WordIs(i - 3, "from", false, false)) {
      // "from 1990 to 1995 prices": the year ends the prepositional phrase.
      SplitOffWord(i, kBareKind);
      GroupOf(i)->SetKind(kPrepositionalKind);
      MarkGroupHead(i, false);
    } else if (w.TextIs("one", false, false) && InNounGroup(i) && !IsNounGroupEnd(i) &&
               (WordCodeIn(GroupOf(i)->Last, CharSet{51, 53}) ||
                (WordCodeIs(GroupOf(i)->Last, 41) && !HasMeaningOfCode(*Word(GroupOf(i)->Last), 1)))) {
      // "one" ends its group before a participle.
      TCustomWypGrupa& old = *GroupOf(i);
      const int first = old.First;
      const bool prepositional = old.Kind == kPrepositionalKind;
      old.SetFirst(a);
      old.SetKind(kBareKind);
      TCustomWypGrupa& front = *GetWords()->GetGroup(GetWords()->AddGroup(first, group_class::Noun));
      front.SetLast(i);
      MarkGroupHead(i, false);
      if (prepositional) front.SetKind(kPrepositionalKind);
    } else if (w.TextIs("a", false, false) && WordIs(a, "couple", false, false) && WordCodeIs(i + 2, 15) &&
               InSameGroup(i, i + 2) && IsGroupEnd(i + 2)) {
      // "a couple (of) days": "a couple" and the counted noun apart.
      TCustomWypGrupa& couple = *GroupOf(i);
      couple.SetLast(a);
      MarkGroupHead(a, false);
      TCustomWypGrupa& counted = *GetWords()->GetGroup(GetWords()->AddGroup(i + 2, group_class::Noun));
      counted.SetKind(kGenitiveKind);
      counted.IncludeFlag(2);
      MarkGroupHead(i + 2, false);
      if (TargetLanguage == kLangPolish && LemmaInCategory(i + 2, "time$")) GroupOf(a)->Case = kAccusative;
    } else if (IsNounGroupStart(i) && !IsNounGroupEnd(i) && w.TextIs("half", false, false) &&
               WordClassIs(GroupOf(i)->Last, word_class::Noun)) {
      const bool prepositional = GroupKindIs(i, kPrepositionalKind);
      SplitOffWord(i, kGenitiveKind);
      MarkGroupHead(i, false);
      if (prepositional) GroupOf(i)->SetKind(kPrepositionalKind);
      w.WordClass = word_class::Pronoun;
      w.IncludeFeature(kPronounMark);
      w.ExcludeFeature(kDeterminerMark);
    } else if (IsNounGroupEnd(i) && w.TextIsOneOf("<channel><number><book><volume>", false, false) &&
               IsOneWordNounGroup(a) && IsCardinal(a)) {
      // "channel 4": the number joins the noun's group.
      GetWords()->DeleteGroup(GroupIndexOf(a));
      Word(a)->ExcludeFeature(feature::GroupHead);
      GroupOf(i)->SetLast(a);
    }
  }
}

void TWypowiedzenieEn::JoinOneToPrecedingGroup() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordIsOneOf(i, "<one><ones>", false, false) || !IsOneWordNounGroup(i)) continue;
    if (!InNounGroup(i - 1) || !IsAdjectival(i - 1)) continue;
    const int first = GroupOf(i - 1)->First;
    GetWords()->DeleteGroup(GroupIndexOf(i - 1));
    GroupOf(i)->SetFirst(first);
  }
}

void TWypowiedzenieEn::MarkTimeNounsAndWhat() {
  // A weekday without its preposition gets the hidden one.
  for (int i = 0; i < WordCount(); ++i) {
    if (!IsOneWordNounGroup(i) || !WordHasFeature(i, feature::WeekdayName)) continue;
    if (GroupKindIs(i, kTimeKind) ||
        (IsConjugatedVerb(SkipInsertedAdverbs(i - 1, true)) && !IsConjugatedVerb(SkipAdjunctRun(i + 1, false)))) {
      GetWords()->InsertWord(i, kTimePreposition, false, false);
      ++i;
      GroupOf(i)->SetKind(kPrepositionalKind);
    }
  }
  // A noun that was a modifier after a participle reads as an adjective.
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (IsOneWordNounGroup(i) && w.GrammarCode == 1 && w.CodeSnapshot == 2 && WordCodeIn(i - 1, CharSet{41, 51, 53}) &&
        !(WordIsOneOf(i + 1, "<and><or><&>", false, false) && WordCodeIs(i + 2, 1))) {
      w.SetGrammarCode(21);
      w.AddRuleTrace("[1>21]");
    }
  }
  // "about what happened": "what" becomes "that, what".
  for (int j = 0; j < WordCount(); ++j) {
    if (!IsOneWordNounGroup(j) || !WordIs(j, "what", false, false) || !InPrepositionalGroup(j)) continue;
    if (!IsConjugatedVerb(SkipInsertedAdverbs(j + 1, false))) continue;
    TWypSlowoEn& w = *Word(j);
    if (TargetLanguage == kLangPolish) w.ForceEquivalents("ten *52", false);
    if (TargetLanguage == kLangGerman) w.ForceEquivalents("der *60", false);
    w.AddSuffix(",");
    GetWords()->InsertWord(j + 1, "what", false, false);
    GetWords()->AddGroup(j + 1, group_class::Noun);
    ++j;
  }
}

void TWypowiedzenieEn::MarkAgoAndMeasureGroups() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!InBareNounGroup(i) || !IsNounGroupEnd(i) || GroupKindIs(i, kGenitiveKind)) continue;
    if (LemmaIsOneOf(i, "<millennium><century><decade><year><month><week><day><hour><minute>") &&
        WordIsOneOf(i + 1, "<ago><later>", false, false)) {
      GroupOf(i)->SetKind(kTimeKind);
    } else if (LemmaInCategory(i, "measure$") &&
               WordIsOneOf(i + 1, "<away><long><short><wide><high><deep><strong>", false, false)) {
      GroupOf(i)->SetKind(kMeasureKind);
    }
  }
}

void TWypowiedzenieEn::NormaliseWordAttributes() {
  const bool polish = TargetLanguage == kLangPolish;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    const int code = w.GrammarCode;
    if ((code == 116 || code == 117) && polish) w.OutputFlag = 0;
    if (code == 53 && !w.HasFeature(36)) w.EdRole = 1;
    w.Degree = code == 28 ? 1 : code == 29 ? 2 : 0;
    if ((code == 60 || code == 61 || code == 62) && polish) w.TargetVerbForm = 9;
  }
}

void TWypowiedzenieEn::MarkMoreMostDeterminers() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordIsOneOf(i, "<more><most>", false, false)) continue;
    if (WordClassIs(i + 1, word_class::Adverb) || IsCode4Noun(i + 1)) {
      Word(i)->ChangeText(Word(i)->Text + "1");
      if (!InNounGroup(i + 1)) DeleteOneWordNounGroup(i);
    } else if (WordIs(i, "most", false, false) && IsOneWordNounGroup(i) && !WordIs(i + 1, "of", false, false) &&
               (WordClassIs(i - 1, word_class::Verb) || IsNounGroupEnd(i - 1)) &&
               Word(i)->ChooseMeaningOfClass(word_class::Adverb)) {
      // "I like it most.": after a verb or its object "most" is the
      // adverb, no quantifier of its own group.
      DeleteOneWordNounGroup(i);
    }
  }
}

}  // namespace vrk
