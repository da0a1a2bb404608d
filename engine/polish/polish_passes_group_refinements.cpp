// Refinements of the groups triggered by single words. Right after the
// groups are built, a fixed set of ambiguous words gets its reading from its
// neighbours, and the groups around it are mended: the possessive or object
// pronouns "jego", "jej", "ich", the adverb-or-noun "prawie", the
// vocative-or-plural "panie", the adverb-or-preposition words, street names,
// Russian "nado" and predicative adjectives, "wielu" after a pronoun and the
// prepositional phrases of one token or two words. A numbered reading
// ("ich3") is a new text of the word, looked up again, so that the
// dictionary entry of that reading supplies its translation.
#include <mutex>
#include <string>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/polish/polish_group_tables.h"
#include "engine/polish/polish_refine_tables.h"
#include "engine/polish/polish_utterance.h"
#include "engine/polish/polish_variant_headwords.h"

namespace vrk {
namespace {

using namespace polish_refine;

constexpr int kSpanishPossessiveFeature = 127;

constexpr int kAdjectivalAttributeFlag = 18;
constexpr int kAcrossGenitiveFlag = 26;

constexpr int kPrepositionalKind = 4;
constexpr int kStreetNameKind = 19;
constexpr int kRussianGenitiveKind = 20;
constexpr int kRussianPredicativeKind = 27;
constexpr int kAdverbialPhraseClass = 27;

// Each pair is an inclusive range of grammar codes, so {168, 168} further down stands for a single
// code.
constexpr CharSet kVerbalNounCodes = CodesOf({{91, 99}});
constexpr CharSet kNounCodes = CodesOf({{181, 250}});
constexpr CharSet kAdverbCode = CodesOf({{168, 168}});
constexpr CharSet kPrepositionCode = CodesOf({{161, 161}});
constexpr CharSet kCode109 = CodesOf({{109, 109}});
constexpr CharSet kCode130 = CodesOf({{130, 130}});
constexpr CharSet kPluralPaniVerbCodes = CodesOf({{7, 7}, {25, 25}, {31, 31}, {46, 46}, {78, 78}});
constexpr CharSet kRussianNonAttributiveCodes = CodesOf({{66, 69}, {83, 86}, {114, 117}, {147, 150}});
// The finite verb forms with the infinitive.
constexpr CharSet kVerbCodes = TWypowiedzeniePl::FiniteVerbCodes | CodesOf({{1, 1}});

// Every meaning but the first gets the normal priority.
void ResetLaterPriorities(TWypSlowoPl& w) {
  // Index 0 is skipped, so the first meaning keeps the mark it has; a word with one meaning or
  // none is left unchanged.
  for (int k = 1; k < w.Meanings.Count(); ++k) w.Meanings.GetItem(k).PriorityMark = kNormalPriority;
}

// Looks through all the meanings of the word and not just the chosen one, so it also finds a
// reading that was passed over earlier.
bool SomeMeaningHasCode(const TWypSlowoPl& w, const CharSet& codes) {
  for (int k = 0; k < w.Meanings.Count(); ++k)
    if (HasCode(codes, w.Meanings.GetItem(k).GrammarCode)) return true;
  return false;
}

}  // namespace

// --- Step 20 ---

void TWypowiedzeniePl::RefineGroupsByWord() {
  if (SourceLanguage == kLangRussian)
    RefineRussianGroupsByWord();
  else
    RefinePolishGroupsByWord();
}

void TWypowiedzeniePl::RefinePolishGroupsByWord() {
  // The branches exclude one another, so a word gets at most one treatment per pass. The two calls
  // after the loop scan the whole utterance again; the joining comes last because it deletes words
  // and shifts the indexes behind them.
  for (int i = 0; i < WordCount(); ++i) {
    if (WordIsOneOf(i, "<jego><jej><ich>", false, false)) {
      ResolvePossessivePronoun(i);
    } else if (WordIs(i, "prawie", false, false)) {
      ResolvePrawie(i);
    } else if (WordIs(i, "panie", false, false)) {
      ResolvePanie(i);
    } else if (WordIsOneOf(i, "<niedaleko><blisko><wewnątrz>"_w, false, false) && IsNounGroupStart(i + 1) &&
               GroupCaseIn(i + 1, "2B", false)) {
      Word(i)->ChooseMeaningOfClass(word_class::Preposition);
      GroupOf(i + 1)->SetKind(kPrepositionalKind);
    } else if (WordIs(i, "koło"_w, false, false)) {
      ResolveKolo(i);
    } else if (WordIsOneOf(i, "<ok.><około>"_w, false, false)) {
      ResolveOkolo(i);
    } else if (LemmaIsOneOf(i, kStreetWords) && IsOneWordNounGroup(i + 1) && Word(i + 1)->IsCapitalised()) {
      GroupOf(i + 1)->SetKind(kStreetNameKind);
    }
  }
  ResolveWieluAfterPronoun();
  JoinPrepositionalPhrases();
}

void TWypowiedzeniePl::RefineRussianGroupsByWord() {
  // Agreement test: true when the two words have at least one gender and case combination in
  // common. An index outside the utterance gives false, so callers may pass the word before the
  // first one.
  const auto share = [this](int x, int y) {
    return IsValidWord(x) && IsValidWord(y) && !Word(x)->GenderCases.CommonCases(Word(y)->GenderCases).empty();
  };
  for (int i = 0; i < WordCount(); ++i) {
    if (WordIsOneOf(i, "<ego><eë><ih>"_w, false, false)) {
      ResolvePossessivePronoun(i);
    } else if (WordIs(i, "nado", false, false)) {
      const std::string& next = Word(i + 1)->Text;
      const bool consonants = IsValidWord(i + 1) && next.size() >= 2 &&
                              kNadoConsonants.find(next[0]) != std::string_view::npos &&
                              kNadoConsonants.find(next[1]) != std::string_view::npos;
      // The second reading needs both conditions: the next word begins with two letters from the
      // consonant list, and its group allows case 5 or E. A one-letter next word, or "nado" at the
      // end, gets the first reading.
      SetWordText(i, consonants && GroupCaseIn(i + 1, "5E", false) ? pl_variant::kNado2 : pl_variant::kNado1);
    } else if (WordCodeIn(i, kRussianNonAttributiveCodes) && IsListEnd(i)) {
      // g is the last word before the group of i. With a noun at 0, a genitive group at 1-2 and i
      // at 3, g is 2 and the agreement is tested between words 0 and 3, across the genitive. That
      // case only sets a flag; the later branches also change the kind of the group.
      const int g = GroupStart(i, false) - 1;
      if (GroupKindIs(g, kRussianGenitiveKind) && InNounGroup(g) && InNounGroup(GroupStart(g, false) - 1) &&
          share(GroupStart(g, false) - 1, i)) {
        GroupOf(i)->IncludeFlag(kAcrossGenitiveFlag);
      } else if (InNounGroup(g) && share(g, i)) {
        GroupOf(i)->SetKind(kRussianPredicativeKind);
        GroupOf(i)->IncludeFlag(kAdjectivalAttributeFlag);
      } else if (WordIs(g, "i", false, false) && WordCodeIn(g - 1, kRussianNonAttributiveCodes) && IsListEnd(g - 1) &&
                 share(g - 1, i)) {
        GroupOf(i)->SetKind(kRussianPredicativeKind);
        GroupOf(i)->IncludeFlag(kAdjectivalAttributeFlag);
      }
    }
  }
}

// --- The word resolvers ---

void TWypowiedzeniePl::ResolvePossessivePronoun(int a) {
  if (!IsValidWord(a)) return;
  const int b = a - 1;
  const int c = a + 1;
  // A copy, because the suffix must go on the bare form while SetWordText changes the word itself:
  // "ich" becomes "ich3", "ih" becomes "ih3".
  const std::string text = Word(a)->Text;
  const bool ich = text == "ich" || text == "ih";
  const auto append = [&](char suffix) { SetWordText(a, text + suffix); };
  // Must run before a neighbouring group is widened over the word, or the word would belong to two
  // groups. The neighbour is looked up by word index afterwards, so the removal does not upset it.
  const auto deleteOwnGroup = [&] {
    if (IsInGroup(a)) GetWords()->DeleteGroup(GroupIndexOf(a));
  };
  // Widens the group after the pronoun to the left and puts the pronoun in case 2. With the
  // pronoun at 4 and a group at 5-6, the group becomes 4-6.
  const auto startGroupOfC = [&] {
    GroupOf(c)->SetFirst(a);
    Word(a)->Case = 2;
  };

  // The first matching branch decides, so this narrow case stands before the general ones. The
  // previous word counts as a verbal noun even when that is only one of its other meanings; a
  // verbal form after the pronoun rules the case out.
  if (ich && (WordCodeIn(b, kVerbalNounCodes) || SomeMeaningHasCode(*Word(b), kVerbalNounCodes)) &&
      !IsVerbalForm(c, false)) {
    // The object of the verbal noun before it.
    append('4');
    if (IsInGroup(a)) GroupOf(a)->CaseNumberCodes = "D";
  } else if (InNounGroup(b) && WordCodeIn(b, NominalCodes) && !InNounGroup(c)) {
    // Possessive after its noun.
    if (!InSameGroup(a, b)) {
      deleteOwnGroup();
      GroupOf(b)->SetLast(a);
    }
    append('3');
  } else if (WordClassIs(b, word_class::Pronoun) && !InVerbGroup(SkipNieSieAndAdverbs(c, false))) {
    // The possessive reading is given even when no noun group follows. If one does, a one-word
    // group of the pronoun is dissolved first, so that the next test finds it free and joins it to
    // that group; a pronoun already inside a longer group stays there.
    append('3');
    if (InNounGroup(c)) {
      if (IsOneWordNounGroup(a)) deleteOwnGroup();
      if (!IsInGroup(a)) startGroupOfC();
    }
  } else if (InNounGroup(c)) {
    // Without a verb directly before, a pronoun in front of a noun group is possessive. After a
    // verb it may be the object instead, and for "ich" the transitivity of the verb and the cases
    // of the following group decide.
    const bool verbBefore = a > 0 && WordClassIs(b, word_class::Verb);
    if (!verbBefore) {
      append('3');
    } else if (ich) {
      // "ich" after a transitive verb is its object unless the group after it
      // is one the verb cannot take.
      SetVerbTransitivity(b);
      if (WordIs(c, "wielu", false, false) && IsNounGroupEnd(c))
        append('2');
      else if (!IsTransitive(b))
        append('3');
      else if (GroupCaseIn(c, "24BD", false))
        append('3');
      else
        append('2');
    } else {
      append('2');
    }
    // The object readings of "ich" and "ih" stay out of the following group, since they depend on
    // the verb and not on the noun.
    if (!WordIsOneOf(a, "<ich2><ich4><ih2><ih4>", false, false) && !InSameGroup(a, c)) {
      deleteOwnGroup();
      startGroupOfC();
    }
  } else if (ich) {
    // No noun group follows here, so only a verb nearby can make the word an object. In "ich nie
    // widzę" with "ich" at 0, the negation is at 1 and the verb is tested at 2. If nothing
    // matches, the text keeps its bare form.
    const bool pronounBefore = WordIsOneOf(b, kSubjectPronouns, false, false);
    if (WordCodeIn(b, kVerbCodes) || (pronounBefore && WordCodeIn(c, kVerbCodes)) ||
        (WordIsOneOf(c, "<nie><nie1><nie2>", false, false) && WordCodeIn(a + 2, kVerbCodes)) ||
        (WordCodeIn(c, kVerbCodes) && !WordClassIs(b, word_class::Noun) && !WordClassIs(b, word_class::Verb) &&
         !WordClassIs(b, word_class::Adjective)))
      append('2');
  }
  if (WordIs(a, "ich3", false, false) && !IsNounGroupEnd(a) && TargetLanguage == kLangSpanish)
    Word(a)->IncludeFeature(kSpanishPossessiveFeature);
}

void TWypowiedzeniePl::ResolvePrawie(int a) {
  if (!IsValidWord(a)) return;
  TWypSlowoPl& w = *Word(a);
  // Only an ungrouped word after a preposition gets a new noun group, since the preposition needs
  // something to govern. Otherwise the word is an adverb, unless it sits in a prepositional group
  // of several words, where it is read as a noun.
  const bool afterPreposition = WordClassIs(a - 1, word_class::Preposition);
  if (!afterPreposition || IsInGroup(a)) {
    if (!InPrepositionalGroup(a) || IsOneWordGroup(a))
      w.ChooseMeaningByCodes(kAdverbCode, false);
    else
      w.ChooseMeaningByCodes(kNounCodes, false);
    ResetLaterPriorities(w);
  } else {
    w.ChooseMeaningByCodes(kNounCodes, false);
    ResetLaterPriorities(w);
    BuildNounGroup(a);
  }
}

void TWypowiedzeniePl::ResolvePanie(int a) {
  if (!IsValidWord(a)) return;
  const int b = a - 1;
  const int c = a + 1;
  TWypSlowoPl& w = *Word(a);
  // Sets the gender on the word and on its group, if it has one, so that the two agree; the cases
  // are stored on the group alone.
  const auto setGroup = [&](std::string_view codes, int gender) {
    if (IsInGroup(a)) {
      GroupOf(a)->CaseNumberCodes = std::string(codes);
      GroupOf(a)->Gender = gender;
    }
    w.Gender = gender;
  };
  const auto vocative = [&] {
    w.ChooseMeaningByHeadword("pan", false);
    setGroup("7", 0);
  };
  const auto plural = [&](std::string_view codes) {
    w.ChooseMeaningByHeadword("pani", false);
    setGroup(codes, 3);
  };
  const bool commaBefore = WordIs(b, ",", false, false);
  const bool commaAfter = WordIs(c, ",", false, false);
  // Set off by commas, or by a comma and the end of the utterance, the word is an address whatever
  // its neighbours are, so this is settled before their cases are looked at.
  if (commaBefore && (commaAfter || IsLastWord(a))) {
    vocative();
    return;
  }
  // Signs of an address: a neighbouring group that allows case 7, "o" before, code 109 on either
  // side, or a following noun group of gender 0, the gender the vocative reading itself receives,
  // as in "panie profesorze".
  if (GroupCaseIn(b, "7", false) || GroupCaseIn(c, "7", false) || WordIs(b, "o", true, true) ||
      WordCodeIn(b, kCode109) || WordCodeIn(c, kCode109) ||
      (WordCodeIn(c, NominalCodes) && InNounGroup(c) && GroupOf(c)->Gender == 0)) {
    vocative();
    return;
  }
  // Negative when the clause has no verb, hence the check before its code is read. The verb only
  // speaks for the plural when no comma adjoins the word and the word itself is found to be the
  // subject.
  const int verb = FindVerbInClause(a);
  if (WordCodeIn(b, kCode130) || WordCodeIn(c, kCode130) || WordClassIs(b, word_class::Numeral) ||
      LemmaIsOneOf(b, "<dwa><trzy><cztery>") ||
      (verb >= 0 && WordCodeIn(verb, kPluralPaniVerbCodes) && !commaBefore && !commaAfter &&
       FindSubjectInClause(a, true, true, true, true, true) == a)) {
    plural("AD");
    return;
  }
  if (InVerbGroup(b) || InVerbGroup(c)) {
    plural("AD7");
    // Undecided between subject, object and address: the cases keep 7 beside A and D, and every
    // meaning, the first included, gets the same mark.
    for (int k = 0; k < w.Meanings.Count(); ++k) w.Meanings.GetItem(k).PriorityMark = 'd';
  } else {
    vocative();
  }
}

void TWypowiedzeniePl::ResolveKolo(int a) {
  if (!IsValidWord(a)) return;
  const auto skipAdverbs = [this](int k) {
    while (k < WordCount() && WordClassIs(k, word_class::Adverb) && !InNounGroup(k) &&
           !WordIsOneOf(k, polish_groups::kPolishNonModifyingAdverbs, false, false))
      ++k;
    return k;
  };
  // r holds the outcome: 0 and 2 mean preposition, 1 and 3 noun. From 2 up the later meanings are
  // also reset; 0 and 1 leave their priorities alone. The starting value 3 remains for a word
  // inside a longer group but not at its end.
  int r = 3;
  if (!InNounGroup(a)) {
    r = 0;
  } else if (IsOneWordNounGroup(a)) {
    GetWords()->DeleteGroup(GroupIndexOf(a));
    const int k = skipAdverbs(a + 1);
    r = 0;
    if (InNounGroup(k) && GroupCaseIn(k, "2B", false)) {
      TCustomWypGrupa& g = *GroupOf(k);
      // The group takes in the adverbs that were skipped. With the word at 3, an adverb at 4 and a
      // noun group from 5, the group now starts at 4, while the preposition stays outside it.
      g.SetFirst(a + 1);
      g.CaseNumberCodes = CommonChars(g.CaseNumberCodes, "2B");
      g.SetKind(kPrepositionalKind);
      r = 2;
    }
  } else if (IsNounGroupEnd(a)) {
    const int k = skipAdverbs(a + 1);
    r = InNounGroup(k) && GroupCaseIn(k, "2B", false) ? 1 : 3;
  }
  TWypSlowoPl& w = *Word(a);
  w.ChooseMeaningByCodes(r == 1 || r == 3 ? kNounCodes : kPrepositionCode, false);
  if (r >= 2) ResetLaterPriorities(w);
}

void TWypowiedzeniePl::ResolveOkolo(int a) {
  if (!IsValidWord(a) || InNounGroup(a) || !InNounGroup(a + 1) ||
      !(WordClassIs(a + 1, word_class::Numeral) || WordCodeIn(a + 1, NumeralCodes)))
    return;
  TCustomWypGrupa& g = *GroupOf(a + 1);
  // After another preposition the word cannot govern the number itself, so it becomes an adverb
  // (168) and opens the numeral group.
  if (WordClassIs(a - 1, word_class::Preposition)) {
    Word(a)->SetGrammarCode(168);
    g.SetFirst(a);
  } else if (!g.CaseNumberCodes.empty() && (g.CaseNumberCodes.front() == '2' || g.CaseNumberCodes.front() == 'B')) {
    if (TargetLanguage == kLangGerman) g.TargetCase = 4;
  } else if (WordCodeIs(a + 1, 152)) {
    Word(a)->SetGrammarCode(168);
  }
}

void TWypowiedzeniePl::ResolveWieluAfterPronoun() {
  for (int i = 0; i + 1 < WordCount(); ++i) {
    if (!IsNounGroupStart(i) || !WordIsOneOf(i, "<nas><was><ich>", false, false) || GroupEnd(i, false) != i + 1 ||
        !WordIs(i + 1, "wielu", false, false))
      continue;
    // Remembered before the text changes, because the choice of cases below still depends on it.
    const bool ich = WordIs(i, "ich", false, false);
    if (ich) SetWordText(i, pl_variant::kIch2);
    GroupOf(i)->CaseNumberCodes = FollowsNieMa(i) ? "B" : ich ? "ABD" : "ABDF";
  }
}

void TWypowiedzeniePl::JoinPrepositionalPhrases() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoPl& w = *Word(i);
    if (WordIsOneOf(i, kOneTokenPrepositions, false, false)) {
      const std::string remark = w.FirstEntryRemark();
      // The remark of the dictionary entry serves as the list of cases the preposition governs. A
      // group with "2BD" and a remark "2" is left with "2"; with no case in common, the token is
      // taken as an adverbial phrase.
      if (IsNounGroupStart(i + 1) && HaveCommonChar(GroupOf(i + 1)->CaseNumberCodes, remark) &&
          w.CanBeClass(word_class::Preposition)) {
        w.ChooseMeaningOfClass(word_class::Preposition);
        TCustomWypGrupa& g = *GroupOf(i + 1);
        g.SetKind(kPrepositionalKind);
        g.CaseNumberCodes = CommonChars(g.CaseNumberCodes, remark);
      } else {
        w.ChooseMeaningOfClass(kAdverbialPhraseClass);
      }
      continue;
    }
    if (i + 2 >= WordCount() || !PhraseIsOneOf(i, 2, kTwoWordPrepositions) || !IsNounGroupStart(i + 2) ||
        !GroupCaseIn(i + 2, "2B", false) || Dictionaries == nullptr || Dictionaries->Main == nullptr)
      continue;
    const std::string joined = w.Text + " " + Word(i + 1)->Text;
    bool found = false;
    {
      // The lock covers the lookup alone and is released at the end of this block, before the word
      // is changed.
      std::lock_guard guard(Dictionaries->Main->Lock);
      int line = 0;
      found = Dictionaries->Main->FindWord(joined, line);
    }
    if (!found) continue;
    SetWordText(i, joined);
    // Must precede the deletion, which removes the second word and whatever it still holds.
    // Afterwards the noun group that began at i + 2 begins at i + 1.
    Word(i)->AdoptSubUtterances(*Word(i + 1));
    GetWords()->DeleteWord(i + 1);
    TCustomWypGrupa& g = *GroupOf(i + 1);
    g.SetKind(kPrepositionalKind);
    const std::string remark = Word(i)->FirstEntryRemark();
    if (HaveCommonChar(g.CaseNumberCodes, remark)) g.CaseNumberCodes = CommonChars(g.CaseNumberCodes, remark);
    // Cancels the step of the loop, so the joined text is tested against the one-token list too.
    // The loop still ends, as each joining leaves one word fewer.
    --i;  // the joined word is examined again
  }
}

}  // namespace vrk
