// Pronoun forms, forms of address and modifier groups: "her", "you", "it"
// and the reflexive pronouns get the numbered reading of their function,
// the group of "you" takes the person, gender and number of the chosen form
// of address, and noun groups that hold only modifiers are classified.
#include <array>
#include <unordered_map>

#include "engine/english/english_clause_index.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// The kinds 17, 27 and 28 go to a whole group through SetKind, while 55 and 10 are features of a
// single word and 87 is a grammar code. The numbers belong to separate sets and must not be
// exchanged.
constexpr int kAttributeKind = 17;  // A
constexpr int kEmphaticKind = 27;   // E
constexpr int kTheModifierKind = 28;  // Y
constexpr int kReflexiveVerb = 55;  // R
constexpr int kPluralAddress = 10;
constexpr int kDroppedCode = 87;

// "you" followed by one of these codes is a subject; so is "it" before the second set.
const CharSet kSubjectBeforeCodes{31, 32, 35, 52};
const CharSet kYouSubjectNextCodes{4, 5, 6, 9, 13, 14, 23, 24, 26, 31, 51, 52, 56, 57};
// Code 51 is left out here although the set for "you" has it: after "it" such a word proves a
// subject only when the clause index finds no verb before "it".
const CharSet kItSubjectNextCodes{13, 14, 17, 32, 52, 56};

constexpr std::string_view kHelpLetVerbs = "<help><helps><helping><helped><let>";
constexpr std::string_view kPluralReflexives = "<ourselves><yourselves><themselves>";
constexpr std::string_view kAllBoth = "<all><both>";
// The forms with "2" are those ClassifyModifierGroupAt writes, so a test against this list holds
// before and after that renaming.
constexpr std::string_view kAllBothForms = "<all><all2><both><both2>";

}  // namespace

// Returns a pointer into a static table, so the caller owns nothing and may keep it. A negative or
// too large setting, or a target language other than Polish and German, gives null. Polish setting
// 0 gives {2, 0, 1} for one "you" and {5, 0, 2} for "you" among several.
const TWypowiedzenieEn::AddressForm* TWypowiedzenieEn::FormOfAddress(int targetLanguage, int setting,
                                                                     bool plural) {
  // Person, gender and number by the setting, for one "you" and for "you"
  // among several ("all of you").
  static constexpr std::array<AddressForm, 8> kPolish{{
      {2, 0, 1}, {2, 3, 1}, {5, 0, 2}, {3, 0, 1}, {3, 3, 1}, {6, 0, 2}, {6, 3, 2}, {6, 0, 2}}};
  // Must stay as long as kPolish, because the range check below reads only the size of the
  // singular table. The German pair follows the same rule.
  static constexpr std::array<AddressForm, 8> kPolishPlural{{
      {5, 0, 2}, {5, 3, 2}, {5, 0, 2}, {6, 0, 2}, {6, 3, 2}, {6, 0, 2}, {6, 3, 2}, {6, 0, 2}}};
  static constexpr std::array<AddressForm, 3> kGerman{{{2, 0, 1}, {5, 0, 2}, {6, 0, 2}}};
  static constexpr std::array<AddressForm, 3> kGermanPlural{{{5, 0, 2}, {5, 0, 2}, {6, 0, 2}}};
  if (setting < 0) return nullptr;
  const auto k = static_cast<std::size_t>(setting);
  if (targetLanguage == kLangPolish && k < kPolish.size()) return plural ? &kPolishPlural[k] : &kPolish[k];
  if (targetLanguage == kLangGerman && k < kGerman.size()) return plural ? &kGermanPlural[k] : &kGerman[k];
  return nullptr;
}

// The -1 for other target languages makes FormOfAddress return null, so the group keeps the values
// it has.
int TWypowiedzenieEn::AddressSetting() const {
  if (TargetLanguage == kLangPolish) return Settings().EnZaimekYouEnPl;
  if (TargetLanguage == kLangGerman) return Settings().EnZaimekYouEnDe;
  return -1;
}

void TWypowiedzenieEn::ResolvePronounForms() {
  // The pass changes no verb and no clause start.
  const ClauseIndex clauses(*this);
  TWypSlowaEn& words = *GetWords();
  for (int g = 0; g < words.GroupCount(); ++g) {
    const TWypGrupaEn& group = *words.GetGroup(g);
    if (group.GroupClass != group_class::Noun) continue;
    for (int j = group.First; j >= 0 && j <= group.Last; ++j) {
      TWypSlowoEn& w = *Word(j);
      const int a = j - 1;
      const int next = j + 1;
      if (w.TextIs("her", false, false)) {
        w.ChangeText(j == group.Last ? "her2" : "her1");
      } else if (w.TextIsOneOf("<you><it>", false, false)) {
        const bool you = w.TextIs("you", false, false);
        // Two positions are used below: b looks past "not" and adverbs, while next is the word
        // directly after the pronoun.
        const int b = SkipNotAndAdverbs(next, false);
        const bool afterPreposition = WordClassIs(a, word_class::Preposition);
        // In "help you find" the code 31 of "find" alone would make "you" a subject. This case is
        // therefore tested before the subject flag and gives "you2".
        const bool helpOrLet = WordClassIs(a, word_class::Verb) && WordIsOneOf(a, kHelpLetVerbs, false, false) &&
                               WordCodeIs(b, 31);
        const bool subject =
            WordCodeIn(b, kSubjectBeforeCodes) || !clauses.HasVerbBefore(a) ||
            WordIsOneOf(next, english_lists::kOperators, false, false) ||
            (you && WordCodeIn(next, kYouSubjectNextCodes)) || (!you && WordCodeIn(next, kItSubjectNextCodes)) ||
            (!you && WordCodeIs(next, 51) && !clauses.HasVerbBefore(j));
        // False also covers undecided cases, so a pronoun without proof of being an object gets
        // the "1" form.
        bool object = false;
        if (afterPreposition || helpOrLet) {
          object = true;
        } else if (!subject) {
          const bool reported = !you && WordCodeIs(b, 51);
          // The code sets are now tried on b instead of next. With an adverb between "you" and a
          // word of code 13, the subject test misses the 13, but this one finds it and the result
          // is "you1". For "it" before code 51, an object also needs a predicate verb before it
          // that is not in kSayingVerbs.
          object = !WordCodeIn(b, kSubjectBeforeCodes) && clauses.HasVerbBefore(a) &&
                   !(you && WordCodeIn(b, kYouSubjectNextCodes)) && !(!you && WordCodeIn(b, kItSubjectNextCodes)) &&
                   (!reported || (IsPredicateVerb(a) && !LemmaIsOneOf(a, english_lists::kSayingVerbs) &&
                                  clauses.HasVerbBefore(j)));
        }
        w.ChangeText(std::string(you ? "you" : "it") + (object ? "2" : "1"));
      } else if (w.TextIsOneOf(english_lists::kReflexivePronouns, false, false)) {
        if (WordClassIs(a, word_class::Verb)) {
          if (Word(a)->HasReflexiveSense()) {
            // The pronoun is silenced and the verb takes over its meaning through the feature, so
            // these steps belong together. A verb without a reflexive sense keeps the pronoun as
            // "self1".
            w.SetGrammarCode(kDroppedCode);
            w.OutputFlag = 0;
            Word(a)->IncludeFeature(kReflexiveVerb);
          } else {
            w.ChangeText("self1");
          }
        } else if (WordClassIs(a, word_class::Preposition)) {
          w.ChangeText("self1");
        } else if (InNounGroup(a)) {
          if (IsOneWordNounGroup(j)) {
            TWypGrupaEn& own = *GroupOf(j);
            own.IncludeFlag(20);
            const int number = GroupOf(a)->Number;
            // Read before the word becomes "self2", which would no longer match the list. In "the
            // men themselves" a group number of 2 agrees with the plural form and the pronoun
            // becomes emphatic; without agreement it gets only flag 20.
            const bool plural = w.TextIsOneOf(kPluralReflexives, false, false);
            if ((number == 1 && !plural) || (number == 2 && plural)) {
              own.SetKind(kEmphaticKind);
              own.IncludeFlag(24);
            }
          }
          w.ChangeText("self2");
        }
      }
    }
  }
}

void TWypowiedzenieEn::ApplyFormsOfAddress() {
  const int setting = AddressSetting();
  for (int i = 0; i < WordCount(); ++i) {
    if (!InNounGroup(i) || !WordIsOneOf(i, "<you><thou><you1><you2><thee>", false, false)) continue;
    TWypGrupaEn& group = *GroupOf(i);
    // "One of you" counts as plural as well, so with Polish setting 0 it takes person 5 and number
    // 2. In the second pattern "all" or "both" must close its noun group, as in "you all".
    const bool plural = (WordIsOneOf(i - 2, "<one><all><all2><both><both2>", false, false) &&
                         WordIs(i - 1, "of", false, false)) ||
                        (WordIsOneOf(i + 1, kAllBothForms, false, false) && IsNounGroupEnd(i + 1));
    if (plural) Word(i)->IncludeFeature(kPluralAddress);
    if (const AddressForm* form = FormOfAddress(TargetLanguage, setting, plural)) {
      group.TargetPersonNumberCode = form->Person;
      group.Gender = form->Gender;
      group.Number = form->Number;
    }
    // Done even when no form was found, so that the word and its group carry the same person code.
    Word(i)->TargetPersonNumberCode = group.TargetPersonNumberCode;
    // Goes on after the group, so that a group is given its form of address once.
    i = group.Last;
  }
}

void TWypowiedzenieEn::ClassifyModifierGroupAt(int a) {
  // Has to reach the same word as the local "before" in the longer overload, since the second flag
  // describes the word in front of that coordinator.
  const int before = SkipInsertedAdverbs(GroupStart(a, true), true);
  ClassifyModifierGroupAt(a, IsListEnd(a), IsListEnd(before - 1));
}

void TWypowiedzenieEn::ClassifyModifierGroupAt(int a, bool listEnd, bool listEndBeforeCoordinator) {
  if (!IsValidWord(a)) return;
  const int c = a - 1;
  if (listEnd) {
    TWypGrupaEn& group = *GroupOf(a);
    // This return also skips the "all" and "both" tests at the end.
    if (WordCodeIs(group.Last, 41) && Word(group.Last)->IngRole != 1) return;
    const int before = SkipInsertedAdverbs(group.First - 1, true);
    // The order of the cases matters: modifiers after a noun, even across a comma or adverbs, or
    // after a word like "something" ("something new") are emphatic before any other reading is
    // tried.
    if (WordClassIs(SkipWords(c, "<,>", true), word_class::Noun) ||
        WordClassIs(SkipInsertedAdverbs(c, true), word_class::Noun) ||
        WordIsOneOf(c, "<nothing><anything><something>", false, false)) {
      group.SetKind(kEmphaticKind);
    } else if (WordIsOneOf(c, "<when><if><after><before>", false, false) &&
               WordClassIs(c, word_class::Conjunction) && WordIs(a - 2, ",", false, false) &&
               WordClassIs(a - 3, word_class::Noun)) {
      group.IncludeFlag(20);
    } else if (!WordIs(c, "the", false, false)) {
      const int after = group.Last + 1;
      // Inverted order: the modifiers open the utterance and a form of "be" with its subject
      // follows ("Happy are they"). The variant with "there" has no such condition on position.
      const bool beAndSubject =
          (before < 0 && LemmaIs(after, "be") && InSubjectGroup(after + 1)) ||
          (WordIs(after, "there", false, false) && LemmaIs(after + 1, "be") && InSubjectGroup(after + 2));
      if (beAndSubject) {
        group.SetKind(kAttributeKind);
        group.IncludeFlag(19);
      } else if (IsCoordinator(before) && InNounGroup(before - 1) && listEndBeforeCoordinator &&
                 group.Kind == 0) {
        // Flag 18 links coordinated modifier groups, and only while this group still has kind 0,
        // so a kind set earlier is respected.
        group.IncludeFlag(18);
      }
    } else {
      group.SetKind(kTheModifierKind);
    }
  } else if (WordIsOneOf(a, kAllBoth, false, false) &&
             (WordIsOneOf(c, english_lists::kPronounsBeforeAllBoth, false, false) ||
              (LemmaIsOneOf(c, "<be><have>") && WordIsOneOf(a - 2, "<we><you><you1><they>", false, false)))) {
    // In "they are all" the word becomes "all2", and the next test reads this new text, so the
    // same call can already make the group emphatic.
    Word(a)->ChangeText(Word(a)->Text + "2");
  }
  if (WordIsOneOf(a, "<all2><both2>", false, false) && IsNounGroupEnd(a)) {
    GroupOf(a)->SetKind(kEmphaticKind);
  } else if (WordIsOneOf(a, kAllBoth, false, false) && InNounGroup(a) &&
             (WordIsOneOf(c, "<us><you><thou><them>", false, false) ||
              (IsOneWordNounGroup(a) && HeadIsNoun(c, false, false) && IsVerbLike(a + 1)))) {
    GroupOf(a)->SetKind(kEmphaticKind);
  }
}

void TWypowiedzenieEn::ClassifyModifierGroups() {
  // Whether each group holds only modifiers, found once per group: the
  // pass changes kinds, flags and the texts of "all" and "both" only.
  std::unordered_map<const TCustomWypGrupa*, bool> listEnd;
  const auto listEndOf = [&](int i) {
    // A word outside a group answers false at once, which keeps a missing group from becoming a
    // key shared by all such words.
    if (!IsInGroup(i)) return false;
    const auto [it, added] = listEnd.try_emplace(GroupOf(i), false);
    if (added) it->second = IsListEnd(i);
    return it->second;
  };
  for (int a = 0; a < WordCount(); ++a) {
    // Worked out for each word, but the costly answer is looked up by group, so a long group does
    // not repeat the search.
    const int before = SkipInsertedAdverbs(GroupStart(a, true), true);
    ClassifyModifierGroupAt(a, listEndOf(a), listEndOf(before - 1));
  }
}

}  // namespace vrk
