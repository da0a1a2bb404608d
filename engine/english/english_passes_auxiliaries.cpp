// Auxiliary and modal verbs: infinitives marked, operators found (and
// whether they stand before their subject), each operator joined to its
// main verb with the person-number, tense, aspect, voice, negation and
// infinitive marks of the compound form, and the defaults of the verbs no
// operator reached.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

namespace lists = english_lists;

// The forms a modal or "do" takes, the participles after "have", and the
// infinitives after "will", "would" and "do".
const CharSet kModalForms{11, 12, 13, 14, 31, 35, 56, 57};      // C1
const CharSet kParticipleForms{11, 12, 13, 14, 51, 53, 56, 57};  // C2
const CharSet kInfinitiveForms{4, 5, 6, 13, 14, 31, 56, 57};     // C3
const CharSet kBaseOrPresent{31, 35};
// The infinitive forms above without code 13, so a word with that code is accepted after "will" or
// "do" but not after a modal.
const CharSet kModalInfinitiveCodes{4, 5, 6, 14, 31, 56, 57};

// Marks of compound verb forms: on the main verb, and on its auxiliary.
constexpr int kPerfect = feature::PERF;  // 36
constexpr int kContinuous = 37;
constexpr int kPassive = 38;
constexpr int kAfterModal = 39;
constexpr int kAfterWillWould = 40;
constexpr int kAfterDo = 41;
// Each auxiliary mark is the matching main-verb mark plus 6: 36 with 42 for the perfect, 37 with
// 43 for the continuous, up to 41 with 47 for "do". Both halves of a compound get their mark in
// the same branch.
constexpr int kPerfectAuxiliary = 42;
constexpr int kContinuousAuxiliary = 43;
constexpr int kPassiveAuxiliary = 44;
constexpr int kModalAuxiliary = 45;
constexpr int kWillWouldAuxiliary = 46;
constexpr int kDoAuxiliary = 47;
constexpr int kAfterHaving = 35;  // HAV
constexpr int kQuestionWord = 8;
constexpr int kImperfectiveWanted = feature::ImperfectiveWanted;  // 21

constexpr int kAttributeKind = 17;
constexpr int kPredicativeKind = 24;
constexpr int kDroppedCode = 87;

// Each decimal digit stands for one person and number. "am" gets 1, "is" 3 and "are" 2456 in
// AnalyseBe, so 12456 is the full set without the third person singular.
constexpr int kAnyPerson = 123456;
constexpr int kNotThirdSingular = 12456;

// The modals of L-MODAL that take "have" + participle for the perfect: all
// but "dare", "need" and "ought".
constexpr std::string_view kPerfectModals =
    "<can><canst><cannot><might><mightest><mightst><may><mayest><mayst><must><must2><should><shouldest>"
    "<shouldst><could><couldest><couldst>";
constexpr std::string_view kOughtForms = "<ought><oughtest><oughtst>";
constexpr std::string_view kWouldForms = "<would><wouldest><wouldst>";
constexpr std::string_view kSubjectPronouns = lists::kSubjectPronouns;

bool CodeIn(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (code == c) return true;
  return false;
}

void SetWhenUnset(std::int32_t& field, int value) {
  // Zero means that no value was given yet, so marks made by an earlier step survive the defaults.
  if (field == 0) field = value;
}

}  // namespace

// --- Infinitives ---

void TWypowiedzenieEn::MarkInfinitives() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    // "saw him leave": the group after the perception verb is followed by a base form, which is
    // then an infinitive. A subject pronoun such as "he" would open a clause of its own, so it is
    // refused.
    if (w.WordClass == word_class::Verb && LemmaIsOneOf(i, lists::kPerceptionVerbs) && InBareNounGroup(i + 1) &&
        !WordIsOneOf(i + 1, "<I><she><he><we><they>", false, false) &&
        WordCodeIn(GroupEnd(i + 1, true), CharSet{31, 57})) {
      Word(GroupEnd(i + 1, true))->InfinitiveMark = 1;
    } else if (w.TextIsOneOf("<gotta><gonna><wanna>", false, false) && WordCodeIn(i + 1, kBaseOrPresent)) {
      Word(i + 1)->InfinitiveMark = 1;
      Word(i + 1)->TenseCode = 9;
    } else if (w.TextIsOneOf(lists::kToWords, false, false) && WordCodeIn(i + 1, kBaseOrPresent)) {
      // MarkOperators and AnalyseHave read this mark, so it has to be set before
      // AnalyseAuxiliaries runs. The "to" itself is silenced, since the mark now carries its
      // meaning.
      Word(i + 1)->InfinitiveMark = 1;
      w.OutputFlag = 0;
    } else if (w.TextIsOneOf(lists::kToWords, false, false) &&
               WordIsOneOf(i + 1, "<now><always><never><sometimes><ever><hardly ever>", false, false) &&
               WordCodeIn(i + 2, kBaseOrPresent)) {
      Word(i + 2)->InfinitiveMark = 1;
      w.OutputFlag = 0;
    }
  }
}

// --- Operators ---

void TWypowiedzenieEn::AnalyseAuxiliaries() {
  // Has to come first, because the analysis below takes only marked operators, verbs and "being",
  // and uses the inversion marks to find "used" with its "to".
  MarkOperators();
  // A statement with no condition in it, asked once (-1 not yet).
  int plainStatement = -1;
  int i = 0;
  while (i < WordCount()) {
    TWypSlowoEn& w = *Word(i);
    int next = i + 1;
    if (w.OperatorMark || w.WordClass == word_class::Verb || w.TextIs("being", false, false)) {
      if (w.TextIsOneOf(lists::kModals, false, false)) {
        next = AnalyseModal(i);
        // "She could not sleep": a negated "could" in a plain statement is
        // the past ("nie mogła"), not the conditional ("nie mogłaby").
        if (w.TenseCode == 6 && w.TextIsOneOf("<could><couldest><couldst>", false, false) &&
            WordIs(i + 1, "not", false, false)) {
          if (plainStatement < 0)
            plainStatement = !FinalTextContains("?") && FindWordInSentence("<if><unless>", false, false) < 0;
          if (plainStatement == 1) w.TenseCode = 2;
        }
      } else if (w.TextIsOneOf(lists::kWillForms, false, false))
        next = AnalyseWillWould(i);
      else if (w.TextIsOneOf(lists::kHaveForms, false, false))
        next = AnalyseHave(i);
      else if (w.TextIsOneOf(lists::kDoForms, false, false))
        next = AnalyseDo(i);
      else if (w.TextIsOneOf(lists::kBeAuxiliaryForms, false, false))
        next = AnalyseBe(i);
    }
    // The handlers usually return the place of the main verb, which is then looked at itself. In
    // "has been sleeping", "has" hands tense 1, person 3 and aspect 3 to "been", and "been" then
    // hands tense and person on to "sleeping" with aspect 4. A result that does not move forward
    // is replaced by i + 1, so the loop ends.
    i = next > i ? next : i + 1;
  }
}

void TWypowiedzenieEn::MarkOperators() {
  const auto looseWord = [this](int k) {
    return WordClassIn(k, ClassBit(word_class::Adverb) | ClassBit(word_class::Conjunction) |
                              ClassBit(word_class::Interjection));
  };
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    // Kept for each word, operator or not, before the analysis starts to change codes.
    w.SecondSavedCode = w.GrammarCode;
    if (!w.TextIsOneOf(lists::kOperators, false, false)) continue;
    w.OperatorMark = true;

    const int d = i - 1;
    // e is to end on the word before the clause opening. In "What book did he buy" the group
    // before "did" starts with "what", so q becomes 0 and e becomes -1, which the first test below
    // reads as the start of the sentence.
    int e = InNounGroup(d) ? GroupStart(d, false) : d;
    int q = -1;
    if (WordIsOneOf(e, lists::kQuestionWords, false, false)) {
      q = e;
      --e;
    }
    // "there is" is kept out of the backward walk, so that "there" counts as standing before the
    // verb. In other cases adverbs, conjunctions, interjections and some commas are passed,
    // because they do not stop an operator from opening its clause.
    if (!(w.TextIsOneOf("<is><are><was><wast><wert><were>", false, false) && WordIs(d, "there", false, false))) {
      const bool prepositionsPass = !WordIsOneOf(d, "<who><nor>", false, false);
      while (IsValidWord(e) &&
             (looseWord(e) || (WordIs(e, ",", false, false) && looseWord(e - 1) && looseWord(e + 1)) ||
              (WordIs(e, ",", false, false) && WordIsOneOf(e - 1, "<well><hey>", false, false) &&
               Word(e - 1)->SourceCapital != 0) ||
              (WordClassIs(e, word_class::Preposition) && prepositionsPass)))
        --e;
    }
    const auto invert = [&](bool withQuestion) {
      // The question word found earlier is marked together with the operator. The clause start is
      // written only where it was not already established, that is, for a question inside a longer
      // sentence.
      w.InvertedMark = true;
      if (WordIs(i + 1, "not", false, false)) w.NegatedInversionMark = true;
      if (withQuestion) Word(e + 1)->IncludeFeature(feature::ClauseStart);
      if (q >= 0) Word(q)->IncludeFeature(kQuestionWord);
    };
    // FindWord gives an index below the word count when it finds the word, so this tells "neither
    // ... nor" from "neither" standing alone.
    const auto norFollows = [&] { return FindWord(e, "<nor>", false, false, false) < WordCount(); };

    if (e < 0 || WordHasFeature(e + 1, feature::ClauseStart)) {
      invert(false);
    } else if (q >= 0 && FinalTextContains("?")) {
      invert(true);
    } else if (WordIs(e, "neither", false, false) && LemmaIs(i, "do") && InBareNounGroup(i + 1) &&
               WordIsOneOf(i + 1, "<I><you1><thou><he><she><we><they><it1>", false, false) && !norFollows()) {
      RemoveFromNounGroup(e);
      if (TargetLanguage == kLangPolish && (e == 0 || WordIs(e - 1, ",", false, false)) && IsLastWord(i + 1)) {
        // "neither do I": "I" first, "do" silent.
        Word(e)->ChangeText("neither2");
        w.OutputFlag = 0;
        GetWords()->MoveWord(i + 1, e);
        ++i;  // "do" is now at i+1
      } else {
        Word(e)->ChangeText("neither1");
        w.InvertedMark = true;
      }
    } else if (e == 0 && WordIs(0, "neither", false, false) && InBareNounGroup(i + 1) && !norFollows()) {
      w.InvertedMark = true;
      Word(e)->ChangeText("neither1");
      RemoveFromNounGroup(e);
    } else if (IsOperatorBeforeSubject(i) &&
               (WordIsOneOf(d, "<nor><the more><the less>", false, false) || WordsAre(i - 2, {"the", "more"}) ||
                (WordIs(i - 2, "the", false, false) && IsComparative(d)) || WordsAre(i - 3, {",", "so", "often"}) ||
                (WordIs(d, "so", false, false) && WordHasFeature(d, feature::ClauseStart)))) {
      w.InvertedMark = true;
    } else if (WordIsOneOf(i + 1, kSubjectPronouns, false, false)) {
      // "it" and "you" can be objects, so "has it", or "you" after a noun group that can be the
      // subject, is not taken as an inversion.
      const bool haveIt =
          w.TextIsOneOf(lists::kHaveForms, false, false) && WordIsOneOf(i + 1, "<it><it1>", false, false);
      const bool afterGroup = WordIsOneOf(i + 1, "<it><it1><you><you1><thou>", false, false) &&
                              InBareNounGroup(SkipAdjunctRun(d, true));
      if (IsOperatorBeforeSubject(i) && !haveIt && !afterGroup) w.InvertedMark = true;
    } else if (w.TextIsOneOf("<have><hast><has><had><hadst>", false, false) && w.InfinitiveMark == 0 &&
               IsConjugatedVerb(i) && InNounGroup(i + 1) && WordIs(GroupEnd(i + 1, true), "been", false, false)) {
      w.InvertedMark = true;
    }
  }
}

bool TWypowiedzenieEn::IsOperatorBeforeSubject(int i) const {
  // The subject must follow directly and the verb form must come directly after its group. "is the
  // man sleeping" passes by code 41, while "is the man old" does not. An adverb between subject
  // and verb also makes the answer false.
  if (!InBareNounGroup(i + 1)) return false;
  const int after = GroupEnd(i + 1, false) + 1;
  if (WordIsOneOf(i, lists::kModals, false, false) || WordIsOneOf(i, lists::kWillForms, false, false) ||
      WordIsOneOf(i, lists::kDoForms, false, false))
    return WordCodeIn(after, kModalForms);
  if (WordIsOneOf(i, lists::kHaveForms, false, false)) return WordCodeIn(after, kParticipleForms);
  return WordIsOneOf(i, lists::kBeAuxiliaryForms, false, false) && WordCodeIs(after, 41);
}

// --- The operators by kind ---

int TWypowiedzenieEn::AnalyseModal(int i) {
  TWypSlowoEn& w = *Word(i);
  const bool notFollows = WordIs(i + 1, "not", false, false);
  // The new text matters later: "must2" no longer matches tests for "must", which is why the list
  // of perfect modals names both.
  if (w.TextIs("must", false, false) && notFollows) {
    w.ChangeText("must2");
  } else if (w.TextIs("cannot", false, false)) {
    w.NegationCode = 1;
  } else if (w.TextIsOneOf("<might><mightest><mightst>", false, false) && notFollows) {
    w.NegationCode = 4;
    TWypSlowoEn& no = *Word(i + 1);
    // The negation is now carried by the modal, so the separate "not" is dropped and kept out of
    // the output.
    no.SetGrammarCode(kDroppedCode);
    no.OutputFlag = 0;
  }
  SetWhenUnset(w.PersonNumberCode, kAnyPerson);
  if (w.TextIsOneOf("<could><couldest><couldst><might><mightest><mightst>", false, false))
    w.TenseCode = 6;
  else
    SetWhenUnset(w.TenseCode, 1);
  SetWhenUnset(w.AspectCode, 1);

  int r = notFollows ? i + 2 : i + 1;
  if (w.TextIsOneOf(lists::kModalsBeforeInfinitive, false, false)) {
    int c = SkipInvertedSubject(i, r);
    // "ought" needs its "to" exactly at r, so no adjuncts are skipped after it.
    if (!w.TextIs("ought", false, false)) c = SkipAdjunctRun(c, false);
    r = WordIs(c, "please", false, false) ? c + 1 : c;
    // "should like" has the sense of "would like", so the other handler takes over and sets its
    // marks afresh.
    if (w.TextIs("should", false, false) && WordIs(r, "like", false, false)) return AnalyseWillWould(i);
    if (!w.TextIsOneOf(kOughtForms, false, false)) {
      if (w.TextIsOneOf(kPerfectModals, false, false) && LemmaIs(r, "have") && WordCodeIn(r + 1, kParticipleForms)) {
        Word(r)->TenseCode = 8;
        if (TargetLanguage == kLangPolish) w.TargetVerbForm = 2;
      }
      // The verb may have been read with another code, and 31 is forced on it. In "could have
      // gone" this marks "have" with tense 9 and the infinitive, and AnalyseHave, which comes
      // next, passes them to "gone".
      if (WordCodeIn(r, kModalInfinitiveCodes)) {
        TWypSlowoEn& verb = *Word(r);
        verb.SetGrammarCode(31);
        verb.PersonNumberCode = 7;
        verb.TenseCode = 9;
        verb.InfinitiveMark = 1;
        verb.IncludeFeature(kAfterModal);
        w.IncludeFeature(kModalAuxiliary);
      }
    } else if (w.TextIs("ought", false, false) && WordIs(r, "to", false, false) && WordCodeIs(r + 1, 31)) {
      TWypSlowoEn& verb = *Word(r + 1);
      verb.InfinitiveMark = 1;
      verb.PersonNumberCode = 8;
      verb.TenseCode = 9;
      verb.IncludeFeature(kAfterModal);
      w.IncludeFeature(kModalAuxiliary);
      // Returns the verb, not "to", so that a "have" or "be" there is analysed in its turn.
      return r + 1;
    }
  }
  if (w.TextIs("used", false, false)) {
    if (w.InvertedMark && InBareNounGroup(i + 1) && WordIs(GroupEnd(i + 1, true), "to", false, false)) {
      r = GroupEnd(i + 1, true);
    } else if (!(WordIs(r, "to", false, false) && InBareNounGroup(i - 1) && w.VoiceCode == 0)) {
      w.OperatorMark = false;
      w.InvertedMark = false;
      r = i + 1;
    }
    if (w.OperatorMark) {
      w.ChangeText("used to");
      w.TenseCode = 2;
      w.AspectCode = 1;
      // The text of the operator now includes "to", so the separate word loses its code, and the
      // marks go to the verb behind it.
      Word(r)->SetGrammarCode(0);
      if (IsValidWord(r + 1)) {
        TWypSlowoEn& verb = *Word(r + 1);
        verb.InfinitiveMark = 1;
        verb.PersonNumberCode = 8;
        verb.TenseCode = 9;
        verb.IncludeFeature(kImperfectiveWanted);
      }
      w.IncludeFeature(kModalAuxiliary);
    }
  }
  return r;
}

int TWypowiedzenieEn::AnalyseWillWould(int i) {
  // "will" can also be a noun, and as an operator it must not keep a noun group of its own.
  DeleteOneWordNounGroup(i);
  TWypSlowoEn& w = *Word(i);
  w.PersonNumberCode = kAnyPerson;
  const int afterSubject = SkipInvertedSubject(i, WordIs(i + 1, "not", false, false) ? i + 2 : i + 1);
  int r = SkipAdjunctRun(afterSubject, false);
  if (WordIs(r, "please", false, false)) ++r;
  // After "will" or "would" this is the base form "lay", not the past of "lie".
  if (WordIs(r, "lay", false, false)) Word(r)->SetGrammarCode(31);

  const bool wouldOrShould = w.TextIsOneOf("<would><wouldest><wouldst><should><shouldest><shouldst>", false, false);
  // "like" read as a preposition heads a prepositional group, which the
  // adjunct skip would pass over: "would like a coffee".
  if (wouldOrShould && WordIs(afterSubject, "like", false, false)) r = afterSubject;
  if (wouldOrShould && WordIs(r, "like", false, false)) {
    w.SetGrammarCode(0);
    w.IncludeFeature(kWillWouldAuxiliary);
    ReplaceWordText(r, "like3", false);
    TWypSlowoEn& like = *Word(r);
    like.SetGrammarCode(31);
    like.TenseCode = 4;
    like.PersonNumberCode = kAnyPerson;
    like.IncludeFeature(kAfterWillWould);
    // The group the preposition reading led is the verb's object.
    if (IsInGroup(r + 1) && GroupKindIs(r + 1, 4)) GroupOf(r + 1)->SetKind(11);
  } else if (WordCodeIn(r, kInfinitiveForms)) {
    TWypSlowoEn& verb = *Word(r);
    verb.SetGrammarCode(31);
    // The main verb carries the tense, 4 after "would" and 3 otherwise, while the operator's own
    // code becomes 0. For "will have gone" AnalyseHave reads the 3 from "have" and gives it to
    // "gone".
    verb.TenseCode = w.TextIsOneOf(kWouldForms, false, false) ? 4 : 3;
    verb.InfinitiveMark = 1;
    verb.IncludeFeature(kAfterWillWould);
    w.SetGrammarCode(0);
    w.IncludeFeature(kWillWouldAuxiliary);
  } else {
    // No main verb: "It will.", "I would."
    if (!w.TextIsOneOf("<shalt><willt><wouldest><wouldst>", false, false)) w.ChangeText(w.Text + "1");
    w.TenseCode = w.TextIsOneOf("<would1><wouldest><wouldst>", false, false) ? 4 : 3;
  }
  return r;
}

int TWypowiedzenieEn::AnalyseHave(int i) {
  TWypSlowoEn& w = *Word(i);
  int b = WordIs(i + 1, "not", false, false) ? i + 2 : i + 1;
  // A participle right after the operator means there is no inverted subject to step over. In "Has
  // he gone" the word at b is "he", so the subject is skipped.
  if (!WordCodeIn(b, kParticipleForms)) b = SkipInvertedSubject(i, b);
  if (WordIsOneOf(b, "<all><both><either>", false, false)) ++b;
  if (!(WordIs(b, "have", false, false) && w.InfinitiveMark == 1)) b = SkipInsertedAdverbs(b, false);
  if (WordIs(b, "since", false, false) && WordCodeIn(b + 1, kParticipleForms)) ++b;
  const int r = b;

  // "had4" is the text given below to a "had" that already serves as the participle of a compound,
  // so it is not taken for an auxiliary a second time.
  if (!w.TextIs("had4", false, false) &&
      (WordCodeIn(r, kParticipleForms) || WordIsOneOf(r, "<had><hadst>", false, false))) {
    const int operatorTense = w.TenseCode;
    w.SetGrammarCode(0);
    w.IncludeFeature(kPerfectAuxiliary);
    TWypSlowoEn& participle = *Word(r);
    participle.SetGrammarCode(53);
    participle.EdRole = 0;
    participle.IncludeFeature(kPerfect);
    if (w.TextIs("having", false, false)) participle.IncludeFeature(kAfterHaving);

    if (participle.HasFeature(kAfterHaving)) {
      // "having done" is one noun group.
      TWypSlowaEn& words = *GetWords();
      // Three cases lead to one group from "having" to the participle: "having" alone in a group,
      // at the end of a longer one, or in none. A group that would overlap is deleted or cut back
      // before the other is stretched.
      if (IsOneWordNounGroup(i)) {
        if (InNounGroup(r)) {
          words.DeleteGroup(GroupIndexOf(i));
          GroupOf(r)->SetFirst(i);
        } else {
          GroupOf(i)->SetLast(r);
        }
      } else if (IsNounGroupEnd(i)) {
        GroupOf(i)->SetLast(i - 1);
        if (InNounGroup(r))
          GroupOf(r)->SetFirst(i);
        else
          words.GetGroup(words.AddGroup(i, group_class::Noun))->SetLast(r);
      } else if (!InNounGroup(i)) {
        if (InNounGroup(r))
          GroupOf(r)->SetFirst(i);
        else
          words.GetGroup(words.AddGroup(i, group_class::Noun))->SetLast(r);
      }
    } else {
      RemoveFromNounGroup(r);
    }

    if (w.TextIs("have", false, false) && w.InfinitiveMark == 1) {
      participle.AspectCode = 3;
      // Tenses 3 and 4 come from "will" and "would", and 9 from a modal. A "have" after a plain
      // "to" has none of these and also gets 9. The person code 7 is written only where the tense
      // was not 3 or 4.
      participle.TenseCode = CodeIn(operatorTense, {3, 4, 9}) ? operatorTense : 9;
      if (!CodeIn(operatorTense, {3, 4})) participle.PersonNumberCode = 7;
      participle.InfinitiveMark = 1;
    } else if (w.TextIs("have", false, false)) {
      participle.PersonNumberCode = kNotThirdSingular;
      participle.TenseCode = 1;
      participle.AspectCode = 3;
    } else if (w.TextIs("hast", false, false)) {
      participle.PersonNumberCode = 25;
      participle.TenseCode = 1;
      participle.AspectCode = 3;
    } else if (w.TextIs("has", false, false)) {
      participle.PersonNumberCode = 3;
      participle.TenseCode = 1;
      participle.AspectCode = 3;
    } else if (w.TextIsOneOf("<had><hadst>", false, false)) {
      // "had" does not show a person, so the person code is left alone.
      participle.TenseCode = 2;
      participle.AspectCode = 3;
    } else if (w.TextIs("having", false, false)) {
      participle.TenseCode = 34;
      participle.AspectCode = 3;
    }
    if (participle.TextIs("had", false, false) || w.TextIs("hadst", false, false)) participle.SetWorkText("had4");
    return r;
  }

  // "have" as a full verb: to possess, to have to, to have something done.
  char reading = '1';
  int result = r;
  const int afterGroup = GroupEnd(r, true);
  if (WordIs(r, "to", false, false) && WordCodeIs(r + 1, 31)) {
    reading = '2';
    TWypSlowoEn& verb = *Word(r + 1);
    verb.InfinitiveMark = 1;
    verb.PersonNumberCode = 8;
    verb.TenseCode = 9;
    result = r + 1;
  } else if (InNounGroup(r) && WordCodeIn(afterGroup, CharSet{51, 53}) &&
             !WordIsOneOf(afterGroup, "<called><named><left><based>", false, false)) {
    reading = '3';
    result = afterGroup;
  }
  RelookUpWord(i, std::string("have") + reading, 0, {});
  if (w.TextIs("have", false, false) && w.InfinitiveMark == 1) {
    if (!CodeIn(w.TenseCode, {2, 3, 4, 9})) w.TenseCode = 1;
  } else if (w.TextIs("hast", false, false)) {
    w.PersonNumberCode = 25;
    w.TenseCode = 1;
  } else if (w.TextIs("has", false, false)) {
    w.PersonNumberCode = 3;
    w.TenseCode = 1;
  } else if (w.TextIsOneOf("<had><hadst>", false, false)) {
    w.TenseCode = 2;
  } else if (w.TextIs("have", false, false) && !w.HasFeature(kAfterDo)) {
    w.PersonNumberCode = kNotThirdSingular;
    w.TenseCode = 1;
  }
  return result;
}

int TWypowiedzenieEn::AnalyseDo(int i) {
  TWypSlowoEn& w = *Word(i);
  // "to do" is the full verb in the infinitive, so no main verb is looked for after it.
  if (w.TextIs("do", false, false) && WordIsOneOf(i - 1, lists::kToWords, false, false)) return i + 1;
  int r = SkipInvertedSubject(i, WordIs(i + 1, "not", false, false) ? i + 2 : i + 1);
  r = SkipInsertedAdverbs(r, false);
  if (WordIs(r, "like", false, false)) RelookUpWord(r, "like1", 31, {});
  // Without an infinitive form at r, "do" is itself the main verb, and nothing is marked.
  if (!WordCodeIn(r, kInfinitiveForms)) return r;

  TWypSlowoEn& verb = *Word(r);
  w.SetGrammarCode(0);
  if (w.TextIs("do", false, false)) {
    if (verb.GrammarCode != 31) {
      verb.TenseCode = 1;
      verb.PersonNumberCode = kNotThirdSingular;
    }
    verb.AspectCode = 1;
  } else if (w.TextIsOneOf("<does><doth><doest><dost>", false, false)) {
    verb.TenseCode = 1;
    verb.AspectCode = 1;
    verb.PersonNumberCode = 3;
  } else if (w.TextIsOneOf("<did><didst>", false, false)) {
    verb.TenseCode = 2;
    verb.AspectCode = 1;
  }
  w.IncludeFeature(kDoAuxiliary);
  verb.IncludeFeature(kAfterDo);
  return r;
}

int TWypowiedzenieEn::JoinBePhrase(int i, int r, std::string_view joined, std::string_view lookUp, int deleted) {
  TWypSlowoEn& w = *Word(i);
  SetWhenUnset(w.AspectCode, 1);
  // Built from the old text before the look-up can change it. "Is he going to leave" becomes "Is
  // going to", "he", "leave".
  const std::string text = w.Text + std::string(joined);
  RelookUpWord(i, lookUp, 0, text);
  w.SetWorkText(text);
  // Deletes at the same index each time, because the following words move up by one.
  for (int k = 0; k < deleted; ++k) GetWords()->DeleteWord(r);
  return i + 1;
}

int TWypowiedzenieEn::AnalyseBe(int i) {
  TWypSlowoEn& w = *Word(i);
  // Aspect 3 is what AnalyseHave leaves on "been", so a "been" without it belongs to no perfect
  // form and is not analysed.
  if (w.TextIs("been", false, false) && w.AspectCode != 3) return i + 1;

  int c = WordIs(i + 1, "not", false, false) ? i + 2 : i + 1;
  if (w.TextIs("being", false, false) || (!WordCodeIs(c, 41) && !WordIs(c, "being", false, false)))
    c = SkipInvertedSubject(i, c);
  if (WordIsOneOf(c, "<all><both><neither>", false, false)) ++c;
  // "about" and "out" are not passed as adverbs. "about" has to stay at r, or "is about to leave"
  // could not be recognised below.
  const auto plainAdverb = [this](int k) {
    return WordClassIs(k, word_class::Adverb) && !WordIsOneOf(k, "<about><out>", false, false) &&
           !Word(k)->Text.starts_with("too ");
  };
  while (true) {
    if (WordIsOneOf(c, "<more><most>", false, false) && plainAdverb(c + 1))
      c += 2;
    else if (plainAdverb(c))
      ++c;
    else
      break;
  }
  const int r = c;
  const int e = r + 1;
  const int d = r + 2;

  if (w.TextIs("am", false, false)) w.PersonNumberCode = 1;
  else if (w.TextIs("is", false, false)) w.PersonNumberCode = 3;
  else if (w.TextIs("are", false, false)) w.PersonNumberCode = 2456;
  else if (w.TextIs("were", false, false)) w.PersonNumberCode = 245613;
  else if (w.TextIs("was", false, false)) w.PersonNumberCode = 31;
  else if (w.TextIs("ain't", false, false)) w.PersonNumberCode = 312456;
  // "be", "been" and "being" set no tense here and keep the one passed on to them, so "will be"
  // still has tense 3 when it is copied to the next verb.
  if (w.TextIsOneOf("<am><ain't><is><are>", false, false)) w.TenseCode = 1;
  else if (w.TextIsOneOf("<was><wast><wert><were>", false, false)) w.TenseCode = 2;
  if (w.TextIs("ain't", false, false)) w.NegationCode = 1;

  if (WordIsOneOf(r, "<going><able><allowed><bound>", false, false) && WordIs(e, "to", false, false) &&
      WordCodeIs(d, 31)) {
    // Marked before the join, since deleting words moves the infinitive to a lower index. The
    // middle word is copied for the same reason.
    Word(d)->TenseCode = 9;
    const std::string middle = Word(r)->Text;
    return JoinBePhrase(i, r, " " + middle + " to", "be " + middle + " to", 2);
  }
  if (WordIs(r, "gonna", false, false) && WordCodeIs(e, 31)) {
    Word(e)->TenseCode = 9;
    return JoinBePhrase(i, r, " gonna", "be going to", 1);
  }
  if (!w.TextIs("being", false, false) && (WordCodeIs(r, 41) || WordIs(r, "being", false, false))) {
    TWypSlowoEn& verb = *Word(r);
    // In "is being repaired", "being" gets aspect 2 with tense 1 and person 3, and is returned as
    // the next word. Analysed in turn, it copies all three to "repaired", which also gets voice 2.
    verb.AspectCode = w.TextIs("been", false, false) ? 4 : 2;
    w.SetGrammarCode(0);
    verb.TenseCode = w.TenseCode;
    verb.PersonNumberCode = w.PersonNumberCode;
    w.IncludeFeature(kContinuousAuxiliary);
    verb.IncludeFeature(kContinuous);
    RemoveFromNounGroup(r);
  } else if (WordCodeIn(r, kParticipleForms)) {
    TWypSlowoEn& participle = *Word(r);
    participle.SetGrammarCode(53);
    participle.VoiceCode = 2;
    participle.IncludeFeature(kPassive);
    w.VoiceCode = 3;
    w.IncludeFeature(kPassiveAuxiliary);
    participle.TenseCode = w.TenseCode;
    participle.AspectCode = w.AspectCode;
    participle.PersonNumberCode = w.PersonNumberCode;
    // The participle is cut off the front of a longer group, as with "given" in "was given books".
    // It then belongs to no group, so the next line makes one for it, and the line after that can
    // rely on a group being there.
    if (InNounGroup(r) && !IsNounGroupEnd(r)) GroupOf(r)->SetFirst(r + 1);
    if (!IsInGroup(r)) GetWords()->AddGroup(r, group_class::Noun);
    if (IsListEnd(r)) GroupOf(r)->SetKind(kAttributeKind);
  } else if (WordIs(r, "about", false, false) && WordIs(e, "to", false, false) && WordCodeIs(d, 31)) {
    Word(d)->TenseCode = 9;
    JoinBePhrase(i, r, " about", "be about", 1);
    // Only "about" was deleted, so r now holds "to". In the next branch "to" is deleted and r
    // holds the verb.
    return r;
  } else if (IsBeToConstruction(r, i)) {
    // The test below does not look at the word after "to" in each of its paths, so e may lie past
    // the end of the sentence.
    if (IsValidWord(e)) Word(e)->TenseCode = 9;
    JoinBePhrase(i, r, " to", "be to", 1);
    return r;
  } else if (InNounGroup(r) && !InPrepositionalGroup(r)) {
    GroupOf(r)->SetKind(IsListEnd(r) ? kAttributeKind : kPredicativeKind);
  }
  return r;
}

bool TWypowiedzenieEn::IsBeToConstruction(int j, int i) const {
  if (!WordIs(j, "to", false, false)) return false;
  if (IsQuestionStart(i - 1) || !InBareNounGroup(j - 1)) {
    const int before = SkipAdjunctRun(i - 1, true);
    // "The aim is to win" names the aim and puts no duty on it, so a purpose noun as subject
    // refuses the reading. "He is to win" passes.
    const bool purpose = InNounGroup(before) && LemmaIsOneOf(NounGroupHead(before), lists::kPurposeNouns);
    const bool refused = purpose || (WordIs(j - 1, "not", false, false) && j - 1 > i - 1) ||
                         (WordIsOneOf(i - 1, "<who><what>", false, false) &&
                          WordIsOneOf(i + 1, lists::kPronounsAfterWhoWhat, false, false)) ||
                         WordIs(i + 1, "enough", false, false);
    if (!WordCodeIs(j + 1, 31) || refused) return false;
  }
  const int first = FindGroup(0, GroupClassBit(group_class::Noun), 0, false, false, false);
  if (first >= 0 && first < i) {
    const int d = NounGroupHead(first);
    if (WordIs(d, "thing", false, false) && (IsSuperlative(d - 1) || IsOrdinal(d - 1))) return false;
    // "The best way to win is to wait": with "way" at d, "to" is d + 1 and the infinitive d + 2,
    // so the second infinitive only says what the way is.
    if (WordIs(d, "way", false, false) && IsToInfinitive(d + 2)) return false;
    const int subject = FindSubjectInClause(d);
    if (subject >= 0 && WordIs(NounGroupHead(subject), "philosophy", false, false)) return false;
  }
  return true;
}

// --- Defaults ---

void TWypowiedzenieEn::SetVerbDefaults() {
  // Has to run after the operators are analysed. Most values are written only where a zero is
  // left, and a default set too early would look like a real mark.
  const bool question = FinalTextContains("?");
  // The first word after a leading "how", "when" or "why": an operator
  // there opens a question.
  const int opener = SkipWords(0, "<how><when><why>", false);
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (!w.OperatorMark && w.WordClass != word_class::Verb) continue;

    if (w.HasFeature(16) || w.HasFeature(18)) {
      SetWhenUnset(w.TenseCode, 1);
      SetWhenUnset(w.AspectCode, 1);
      // The person is overwritten even if it was set, while tense and aspect only fill gaps.
      w.PersonNumberCode = w.HasFeature(16) ? 2 : 3;
    } else if (w.HasFeature(17) || w.HasFeature(19)) {
      SetWhenUnset(w.TenseCode, 2);
      SetWhenUnset(w.AspectCode, 1);
      w.PersonNumberCode = 2;
    }

    switch (w.GrammarCode) {
      case 31: {
        // "Why go" gets tense 9 and a verb with no subject before it, such as "Sit down", gets 7
        // with person 2. What remains unset becomes 1.
        if (w.TenseCode == 0 && w.InfinitiveMark == 0) {
          const int auxiliary = CompoundAuxiliaryOf(i, true);
          if (WordIs(i - 1, "why", false, false) && IsClauseStart(i - 1, 0)) {
            w.TenseCode = 9;
          } else if (LastSubjectMark(i) == 0 || WordIs(SkipInsertedAdverbs(i - 1, true), "please", false, false) ||
                     (w.HasFeature(kAfterDo) && auxiliary != i && WordIs(auxiliary, "do", false, false) &&
                      WordIs(auxiliary - 1, "please", false, false))) {
            w.TenseCode = 7;
            w.PersonNumberCode = 2;
          }
          SetWhenUnset(w.TenseCode, 1);
        }
        // Leaves only a trace for a question that opens with a modal or auxiliary outside any
        // compound. No code of the verb is changed.
        if (!IsCompoundMainVerb(i) && question && opener < i && !IsCompoundAuxiliary(opener) &&
            WordIsOneOf(opener, lists::kModalAuxiliaries, false, false))
          w.AddRuleTrace("[OPERINIT+FORMA31]");
        SetWhenUnset(w.AspectCode, 1);
        // "be" and a verb after "did" fit any person, while another bare form excludes the third
        // person singular.
        if (w.PersonNumberCode == 0)
          w.PersonNumberCode =
              LemmaIs(i, "be") || (w.HasFeature(kAfterDo) && w.TenseCode == 2) ? kAnyPerson : kNotThirdSingular;
        break;
      }
      case 32:
        SetWhenUnset(w.TenseCode, 1);
        SetWhenUnset(w.AspectCode, 1);
        SetWhenUnset(w.PersonNumberCode, 3);
        break;
      case 35: {
        const int mark = LastSubjectMark(i);
        if (mark != 0 && !WordIs(i - 1, "please", false, false)) {
          // "let" is taken as a command even with a subject mark, unless it follows "and", "or" or
          // "&", is the main verb of a compound, or comes right after a subject group.
          if (w.TextIs("let", false, false) && !WordIsOneOf(i - 1, "<and><or><&>", false, false) &&
              !IsCompoundMainVerb(i) && !InSubjectGroup(i - 1))
            SetWhenUnset(w.TenseCode, 7);
          else
            SetWhenUnset(w.TenseCode, mark == 3 ? 2 : 1);
          SetWhenUnset(w.AspectCode, 1);
        } else if (w.TenseCode == 0) {
          // Reached with no subject or after "please". A tense that is already set means that the
          // verb belongs to a compound, and it stays untouched.
          w.TenseCode = 7;
          w.PersonNumberCode = 2;
        }
        break;
      }
      case 51:
      case 52:
        SetWhenUnset(w.TenseCode, 2);
        SetWhenUnset(w.AspectCode, 1);
        break;
      default:
        break;
    }
  }
}

}  // namespace vrk
