// The group operations of the English utterance that many passes share: the
// head of a group with its gender and number, the reaction to a changed
// group kind, and the joining and leaving of noun groups.
#include <string_view>

#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/number_reading.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

constexpr std::string_view kMasculinePronouns =
    "<he><him><somebody><anybody><nobody><someone><some one><anyone><any one><no one><everybody><everyone>";
constexpr std::string_view kFemininePronouns = "<she><her>";
constexpr std::string_view kNeuterPronouns =
    "<all><it><it1><it2><what><something><anything><nothing><everything><whatever><this><that><the same><PRON1>";
constexpr std::string_view kPluralPronouns = "<us><they><them><these><those><ones><both><many><others><some>";

// Stands for "no pronoun rule applied". It cannot be 0, because 0 is a real answer both for gender
// (the masculine list) and for number ("whom").
constexpr int kUnset = -1;

// Group flag 0 and kind 16 of an earlier group, which a later group's change
// turns into an object group.
constexpr int kLinkFlag = 0;
constexpr int kLinkKind = 16;
constexpr int kObjectKind = 11;
constexpr int kPrepositionalKind = 4;

// The features of "that" read as a pronoun and as a determiner.
constexpr int kPronounFeature = 62;
constexpr int kDeterminerFeature = 63;

}  // namespace

// Makes word i the only head of its group and derives the group's gender and number from it. The
// number is written on every call, so reset matters for the gender: without it, a head that yields
// no gender leaves the earlier one standing.
void TWypowiedzenieEn::MarkGroupHead(int i, bool reset) {
  if (!IsInGroup(i)) return;
  TWypGrupaEn& group = *GroupOf(i);
  if (reset) {
    group.Number = 0;
    group.Gender = -1;
  }
  for (int k = group.First; k <= group.Last; ++k) Word(k)->ExcludeFeature(feature::GroupHead);
  TWypSlowoEn& word = *Word(i);
  word.IncludeFeature(feature::GroupHead);

  int pronounGender = kUnset;
  int pronounNumber = kUnset;
  // The lists count only for a word read as noun or pronoun, so a determiner "this" or "that"
  // takes no gender from them.
  if (WordClassIs(i, word_class::Noun) || WordClassIs(i, word_class::Pronoun)) {
    if (WordIsOneOf(i, kMasculinePronouns, false, false))
      pronounGender = 0;
    else if (WordIsOneOf(i, kFemininePronouns, false, false))
      pronounGender = 3;
    else if (WordIsOneOf(i, kNeuterPronouns, false, false))
      pronounGender = 4;
    if (WordIsOneOf(i, kPluralPronouns, false, false))
      pronounNumber = 2;
    else if (WordIs(i, "whom", false, false))
      pronounNumber = 0;
  }

  const int code = word.GrammarCode;
  int gender = pronounGender;
  // A gender from the pronoun lists wins; option 18, the code and the target gender are tried in
  // that order only when the lists gave none.
  if (gender == kUnset) {
    if (word.HasOption(18))
      gender = 3;
    else if ((code == 41 && word.IngRole == 2) || (code >= 60 && code <= 62))
      gender = 4;
    else
      gender = word.GetTargetGender();
  }
  if (gender >= 0) group.Gender = gender;

  const int singularOrNone = pronounNumber == 0 ? 0 : 1;
  int number = singularOrNone;
  // A cardinal counts by its value: "3" gives 2 and "1" keeps 1, while a number marked as a year
  // is not read as a plural.
  if (pronounNumber == 2 || code == 15 || code == 17 || code == 60 || code == 62)
    number = 2;
  else if (code == 41)
    number = 1;
  else if (IsCardinal(i) && !word.HasFeature(feature::Year) && TextToNumber(word.Text, kLangEnglish, 0) > 1)
    number = 2;
  group.Number = number;
}

// Dissolves a linked pair once the later group is no longer an object group: both lose the flag
// and the earlier group becomes the object. The word a - 1 lies in the earlier group only if a is
// the first word of its own.
void TWypowiedzenieEn::GroupKindChanged(int a) {
  if (!IsInGroup(a)) return;
  TWypGrupaEn& group = *GroupOf(a);
  if (group.HasFlag(kLinkFlag) && group.Kind != kObjectKind && InNounGroup(a - 1) && GroupHasFlag(a - 1, kLinkFlag) &&
      GroupKindIs(a - 1, kLinkKind)) {
    TWypGrupaEn& before = *GroupOf(a - 1);
    group.ExcludeFlag(kLinkFlag);
    before.ExcludeFlag(kLinkFlag);
    before.SetKind(kObjectKind);
  }
  if (group.Kind == 27) Word(group.First)->ExcludeFeature(feature::ClauseStart);
}

// Takes the adverb out of the end of a noun group, then tries to give it to the group after it. An
// adverb still inside a group after the first step stays there.
void TWypowiedzenieEn::RegroupAdverb(int i) {
  if (IsNounGroupEnd(i) && !IsNounGroupStart(i))
    GroupOf(i)->SetLast(i - 1);
  else if (IsOneWordNounGroup(i))
    GetWords()->DeleteGroup(GroupIndexOf(i));

  if (!WordClassIs(i, word_class::Adverb) || InNounGroup(i) || !InNounGroup(i + 1) || IsListEnd(i + 1)) return;
  // Walks back over coordinated adverbs two words at a time. In "in very and quite large rooms" b
  // goes from "quite" to "very", and the group then starts right after "in".
  int b = i;
  while (WordIsOneOf(b - 1, "<and><or><,><&>", false, false) && WordClassIs(b - 2, word_class::Adverb)) b -= 2;
  if (!WordClassIs(b - 1, word_class::Preposition)) return;
  TWypGrupaEn& group = *GroupOf(i + 1);
  group.SetFirst(b);
  group.SetKind(kPrepositionalKind);
}

// True means only that the word was in a noun group already; false is returned whether or not a
// group was extended or made here.
bool TWypowiedzenieEn::GroupAdjective(int i) {
  if (InNounGroup(i)) return true;
  const TWypSlowoEn& word = *Word(i);
  if (!WordClassIs(i, word_class::Adjective) && !(IsValidWord(i) && (word.EdRole == 1 || word.IngRole == 1)))
    return false;
  const bool calledOrNamed = WordIsOneOf(i, "<called><named>", false, false);
  // Looks past one coordinator: for "old and new houses" b is "new", and if that is grouped the
  // group is stretched back to "old".
  const int b =
      WordIsOneOf(i + 1, "<and><or><&>", false, false) && WordClassIs(i + 2, word_class::Adjective) ? i + 2 : i + 1;
  if (!calledOrNamed && (WordClassIs(b, word_class::Noun) || WordClassIs(b, word_class::Adjective)) &&
      InNounGroup(b) && !IsListEnd(b)) {
    TWypGrupaEn& group = *GroupOf(b);
    group.SetFirst(i);
    // Runs after SetFirst, since RegroupAdverb needs word i to be in a group. It may move the
    // start further left, so the preposition test below reads group.First again.
    if (WordClassIs(i - 1, word_class::Adverb)) RegroupAdverb(i - 1);
    if (WordClassIs(group.First - 1, word_class::Preposition)) group.SetKind(kPrepositionalKind);
    return false;
  }
  int kind = 17;
  if (WordClassIs(i - 1, word_class::Preposition))
    kind = kPrepositionalKind;
  else if (calledOrNamed && InNounGroup(i - 1))
    kind = 27;
  GetWords()->GetGroup(GetWords()->AddGroup(i, group_class::Noun))->SetKind(kind);
  return false;
}

void TWypowiedzenieEn::GroupThat(int i) {
  if (!WordIsOneOf(i, "<that><that1>", false, false) || InNounGroup(i)) return;
  const int head = NounGroupHead(i + 1);
  if (InNounGroup(i + 1) && (WordClassIs(head, word_class::Noun) || WordCodeIs(head, 41))) {
    GroupOf(i + 1)->SetFirst(i);
    Word(i)->IncludeFeature(kDeterminerFeature);
    return;
  }
  TWypGrupaEn& group = *GetWords()->GetGroup(GetWords()->AddGroup(i, group_class::Noun));
  Word(i)->IncludeFeature(kPronounFeature);
  // Set directly because MarkGroupHead is not called on this path.
  group.Gender = 4;
  group.Number = 1;
}

void TWypowiedzenieEn::GroupNoun(int i) {
  if (!(WordCodeIs(i, 1) || WordCodeIs(i, 15)) || IsInGroup(i)) return;
  // Only a preceding singular noun is extended: "stone walls" becomes one group, whose number
  // MarkGroupHead then takes from "walls".
  if (InNounGroup(i - 1) && WordCodeIs(i - 1, 1)) {
    GroupOf(i - 1)->SetLast(i);
  } else {
    TWypGrupaEn& group = *GetWords()->GetGroup(GetWords()->AddGroup(i, group_class::Noun));
    if (WordClassIs(i - 1, word_class::Preposition)) group.SetKind(kPrepositionalKind);
    if (WordCodeIs(i, 15)) group.Number = 2;
  }
  MarkGroupHead(i, false);
}

// The group is deleted, shortened or split, depending on where the word stands in it.
void TWypowiedzenieEn::RemoveFromNounGroup(int i) {
  if (!InNounGroup(i)) return;
  TWypGrupaEn& group = *GroupOf(i);
  if (IsOneWordNounGroup(i)) {
    DeleteOneWordNounGroup(i);
  } else if (group.First == i) {
    group.SetFirst(i + 1);
  } else if (group.Last == i) {
    // Read before the group is shortened, while word i still belongs to it.
    const int head = NounGroupHead(i);
    // Skips adverbs left at the new end, but stops at the first word so that the group never
    // becomes empty.
    int b = i - 1;
    while (WordClassIs(b, word_class::Adverb) && b != group.First) --b;
    group.SetLast(b);
    RecodeAdjectiveAsNounHead(b);
    if (head == i) {
      Word(i)->ExcludeFeature(feature::GroupHead);
      MarkGroupHead(b, false);
    }
  } else {
    // Kept because SetLast below overwrites it. Removing word 4 from a group 2 to 6 leaves 2 to 3
    // and a new group 5 to 6, with words 3 and 6 as heads.
    const int last = group.Last;
    Word(i)->ExcludeFeature(feature::GroupHead);
    group.SetLast(i - 1);
    MarkGroupHead(i - 1, false);
    GetWords()->GetGroup(GetWords()->AddGroup(i + 1, group_class::Noun))->SetLast(last);
    MarkGroupHead(last, false);
  }
}

bool TWypowiedzenieEn::DeleteOneWordNounGroup(int i) {
  if (!IsOneWordNounGroup(i)) return false;
  // The earlier group of a linked pair becomes the object group before the deletion, while the
  // flag of this group can still be read.
  if (GroupHasFlag(i, kLinkFlag) && GroupHasFlag(i - 1, kLinkFlag) && GroupKindIs(i - 1, kLinkKind)) {
    TWypGrupaEn& before = *GroupOf(i - 1);
    before.SetKind(kObjectKind);
    before.ExcludeFlag(kLinkFlag);
  }
  return GetWords()->DeleteGroup(GroupIndexOf(i));
}

void TWypowiedzenieEn::MarkClauseStart(int i) {
  if (!IsValidWord(i)) return;
  if (!InNounGroup(i)) {
    Word(i)->IncludeFeature(feature::ClauseStart);
    return;
  }
  const int first = GroupStart(i, false);
  // A conjunction before the group, even with inserted adverbs between, takes the mark instead of
  // the group's first word: in "and the man" it goes to "and".
  const int before = SkipInsertedAdverbs(first - 1, true);
  Word(WordClassIs(before, word_class::Conjunction) ? before : first)->IncludeFeature(feature::ClauseStart);
}

}  // namespace vrk
