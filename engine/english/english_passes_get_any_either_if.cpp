// "get", "any", "either", "neither", "if", nationality words and "what" after
// a preposition.
#include <string>
#include <string_view>

#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/affix_rules.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"

namespace vrk {

using english_passes::ForwardSearch;
using english_passes::Is;
using english_passes::IsConjunction;
using english_passes::IsPreposition;
using english_passes::IsVerb;
using english_passes::OneOf;

namespace {

constexpr int kDroppedCode = 99;
constexpr int kNegativeWord = 3;
constexpr int kPassiveParticiple = 38;
constexpr int kNationalityWord = 186;
constexpr int kLanguageAsAdverb = 187;
constexpr int kPerson = 155;
constexpr int kUncountable = 158;
constexpr int kAdjectiveCode = 21;
constexpr int kNounCode = 1;
constexpr int kPluralNounCode = 15;
constexpr int kDeletedWord = 14;
constexpr int kFeminine = 3;
constexpr std::string_view kHaveForms = "<have><hast><has><had><hadst>";

}  // namespace

void TWypowiedzenieEn::ResolveGetAnyEitherIf() {
  ForwardSearch nextOr;
  ForwardSearch nextVerbLike;
  ForwardSearch nextVerb;
  // The nearest verb with a code of its own before the current word.
  int lastCodedVerb = -1;
  // A verb of the current clause before the current word is negated.
  bool clauseNegated = false;
  // The subject head and the main verb of the current clause, asked once
  // per clause (-2 not yet).
  int clauseSubjectHead = -2;
  int clauseMainVerb = -2;

  const int visits = WordCount();
  for (int i = 0; i < visits && i < WordCount(); ++i) {
    const int c = i - 1;
    TWypSlowoEn& w = *Word(i);
    if (w.HasFeature(49)) {
      clauseSubjectHead = -2;
      clauseMainVerb = -2;
      clauseNegated = false;
    }
    const bool negatedBefore = IsValidWord(c) && Word(c)->NegationCode > 0;

    if (OneOf(*this, i, "<get><got><gets><gotten><getting>")) {
      ResolveHaveGot(i);
    } else if (OneOf(*this, i, "<any><anybody><anyone><anything><anywhere>") && negatedBefore) {
      if (Is(*this, i, "any") && Is(*this, i + 1, "longer")) {
        // "not any longer".
        w.ChangeText("anylonger2");
        Word(i + 1)->SetGrammarCode(kDroppedCode);
        Word(i + 1)->OutputFlag = 0;
      } else {
        w.ChangeText(std::string(w.Text) + "2");
        if (TargetLanguage == kLangGerman) Word(c)->IncludeFeature(71);
      }
    } else if (Is(*this, i, "either")) {
      const int f = nextOr.From(i, [&](int k) { return FindWord(k, "<or>", false, false, false); });
      const int g = nextVerbLike.From(i, [&](int k) { return FindVerbLike(k, false); });
      const int afterGroup = GroupEnd(i + 1, true);
      const bool correlative =
          (f >= i + 1 && f <= g - 1) ||
          (InNounGroup(i + 1) && Is(*this, afterGroup, "or") && InNounGroup(afterGroup + 1)) ||
          (InNounGroup(i + 1) && Is(*this, afterGroup, ",") && Is(*this, afterGroup + 1, "or") &&
           InNounGroup(afterGroup + 2)) ||
          (IsVerb(*this, i + 1) && Is(*this, i + 2, "or") && IsVerb(*this, i + 3));
      if (correlative) {
        w.ChangeText("either1");  // "either a book or a pen": "albo ... albo"
        if (TargetLanguage == kLangPolish && f >= i + 1 && f < WordCount()) Word(f)->ForceEquivalents("albo", false);
      } else if (negatedBefore || (Is(*this, c, ",") && IsLastWord(i)) ||
                 (IsLastWord(i) && clauseNegated)) {
        w.ChangeText("either2");  // "me either", "I don't like it either"
      }
      if (OneOf(*this, i, "<either1><either2>") && InNounGroup(i)) RemoveFromNounGroup(i);
    } else if (Is(*this, i, "neither")) {
      if (NeitherIsCorrelative(i)) {
        // "neither he nor she": "ani on, ani ona"; "neither1" alone is "też nie".
        w.ChangeText("neither1");
        if (TargetLanguage == kLangPolish) w.ForceEquivalents("ani", false);
        if (InNounGroup(i)) RemoveFromNounGroup(i);
      }
      const int v = nextVerb.From(i + 1, [&](int k) { return FindClass(k, ClassBit(word_class::Verb), false); });
      if (IsVerb(*this, v) && !WordHasFeature(v, kPassiveParticiple)) Word(v)->NegationCode = kNegativeWord;
    } else if (Is(*this, i, "if")) {
      // "I wonder if he knows": "if" asks ("zastanawiam się, czy on wie").
      if (IsValidWord(lastCodedVerb) &&
          (LemmaIsOneOf(lastCodedVerb, "<ask><question><check><query><doubt><hear><determine><wonder>") ||
           (Word(lastCodedVerb)->NegationCode > 0 && LemmaIsOneOf(lastCodedVerb, "<know>")))) {
        w.ChangeText("if1");
        if (TargetLanguage == kLangPolish && i > 0 && !Is(*this, c, ",")) w.AddPrefix(",");
      }
    } else if (w.HasFeature(kNationalityWord)) {
      if (clauseSubjectHead == -2 && IsNounGroupEnd(i)) {
        const int subject = FindGroupStart(i, true);
        clauseSubjectHead = IsValidWord(subject) ? NounGroupHead(subject) : -1;
        clauseMainVerb = ClauseMainVerb(i, false);
      }
      ResolveNationalityWord(i, clauseSubjectHead, clauseMainVerb);
    }

    if (IsVerb(*this, i) && Word(i)->GrammarCode != 0) lastCodedVerb = i;
    if (IsVerb(*this, i) && Word(i)->NegationCode > 0) clauseNegated = true;
  }
}

bool TWypowiedzenieEn::NeitherIsCorrelative(int i) {
  // The word at k, or the one after it past a comma, is "nor".
  const auto norAt = [&](int k) {
    if (Is(*this, k, ",")) ++k;
    return Is(*this, k, "nor") ? k : -1;
  };
  if (Is(*this, i + 1, "considered") && InNounGroup(i + 2)) return norAt(GroupEnd(i + 2, true)) >= 0;
  if (InNounGroup(i + 1)) {
    const int nor = norAt(GroupEnd(i + 1, true));  // "neither he nor she"
    return nor >= 0 && InBareNounGroup(nor + 1);
  }
  if (IsPrepositionWithGroup(i + 1)) {
    int g = GroupEnd(i + 2, true);
    if (IsPrepositionWithGroup(g)) g = GroupEnd(g + 1, true);
    const int nor = norAt(g);  // "neither in the house nor in the garden"
    return nor >= 0 && IsPrepositionWithGroup(nor + 1);
  }
  if (IsVerb(*this, i + 1)) {
    const int e = Is(*this, i + 2, "off") ? i + 3 : i + 2;
    const int nor = norAt(e);  // "neither eats nor drinks"
    if (nor >= 0 && IsVerb(*this, nor + 1)) {
      if (!WordHasFeature(nor + 1, kPassiveParticiple)) Word(nor + 1)->NegationCode = kNegativeWord;
      return true;
    }
    if (IsCompoundAuxiliary(i + 1)) return InSubjectGroup(i + 2);
  }
  return false;
}

void TWypowiedzenieEn::ResolveNationalityWord(int i, int subjectHead, int mainVerb) {
  const bool polish = TargetLanguage == kLangPolish;
  const int c = i - 1;
  TWypSlowoEn& w = *Word(i);
  if (!IsNounGroupEnd(i)) return;

  if (OneOf(*this, c, "<into><from>")) {
    // "into English": "na angielski".
    if (polish) Word(c)->ForceEquivalents(Is(*this, c, "into") ? "na $4" : "z $2", false);
    w.SetGrammarCode(kAdjectiveCode);
    GroupOf(i)->Gender = 1;
  } else if (Is(*this, c, "the") &&
             (w.TextIsOneOf("<English><Dutch><French><Swiss><British>", false, false) ||
              EndsWith(w.Text, "ese", false))) {
    // "the English": the nation as people.
    w.SetGrammarCode(kPluralNounCode);
    GroupOf(i)->Number = 2;
    w.ExcludeFeature(kNationalityWord);
    w.IncludeFeature(kPerson);
  } else if ((GroupKindIs(i, 17) || GroupKindIs(i, 24)) && WordHasFeature(subjectHead, kPerson) &&
             !(IsInGroup(subjectHead) && GroupOf(subjectHead)->Gender == kFeminine)) {
    // "he is English": a person of the nation ("Anglik"); the dictionary's
    // person nouns are masculine, so "she is English" keeps the adjective.
    w.SetGrammarCode(kNounCode);
    if (polish) GroupOf(i)->Case = 5;
    w.ExcludeFeature(kNationalityWord);
    w.IncludeFeature(kPerson);
    w.IncludeFeature(6);
  } else if (IsValidWord(mainVerb) && LemmaIsOneOf(mainVerb, "<speak><talk>")) {
    // "he speaks English": "mówi po angielsku".
    if (polish) Word(mainVerb)->ForceEquivalents("mówić *8"_w, false);
    w.SetGrammarCode(kAdjectiveCode);
    w.IncludeFeature(kLanguageAsAdverb);
  } else if (Is(*this, c, "in")) {
    Word(c)->OutputFlag = 0;
    w.SetGrammarCode(kAdjectiveCode);
    w.IncludeFeature(kLanguageAsAdverb);
  } else if (w.HasFeature(kUncountable)) {
    w.SetGrammarCode(kAdjectiveCode);
  } else if (WordCodeIs(c, 116) || WordCodeIs(c, 117)) {
    w.SetGrammarCode(kNounCode);
  }
}

void TWypowiedzenieEn::ResolveHaveGot(int i) {
  const bool onlyModifiers = IsListEnd(i + 1);
  if (Is(*this, i, "got") && !onlyModifiers) {
    // "have got a car": possession; in a question the subject stands
    // between ("Have you got a car?").
    int h = SkipNotAndAdverbs(i - 1, true);
    if (InSubjectGroup(h) && !OneOf(*this, h, kHaveForms))
      h = SkipNotAndAdverbs(GroupStart(h, false) - 1, true);
    if (OneOf(*this, h, kHaveForms)) {
      RelookUpWord(i, "havegot0", 0, {});
      Word(i)->AspectCode = 0;
    }
    return;
  }
  if (!onlyModifiers) return;
  // "get ready": becoming.
  RelookUpWord(i, "get1", 0, {});
  GroupOf(i + 1)->SetKind(17);
}

void TWypowiedzenieEn::InsertPronounBeforeWhat() {
  const bool question = FinalTextContains("?");
  int i = 0;
  while (i < WordCount()) {
    if (!question && Is(*this, i, "what") && (IsPreposition(*this, i - 1) || Is(*this, i - 1, "since")) &&
        IsNounGroupEnd(i) && InBareNounGroup(i + 1)) {
      // "From what I know": only prepositions and conjunctions before it.
      int k = i - 1;
      while (IsPreposition(*this, k) || IsConjunction(*this, k) ||
             (english_passes::IsClass(*this, k, word_class::Class12) &&
              WordUnspacedIsOneOf(k, english_lists::kPrepositionList, false, false)))
        --k;
      if (k < 0) {
        TWypGrupaEn& what = *GroupOf(i);
        what.SetKind(11);
        what.IncludeFlag(45);
        GetWords()->InsertWord(i, "PRON1", false, false);
        const int g = GetWords()->AddGroup(i, 0);
        if (g >= 0 && IsPreposition(*this, i - 1)) GroupOf(i)->SetKind(4);
        MarkGroupHead(i, false);
        ++i;
      }
    }
    if (!WordHasFeature(i, kDeletedWord)) ++i;
    while (WordHasFeature(i, kDeletedWord)) GetWords()->DeleteWord(i);
  }
}

}  // namespace vrk
