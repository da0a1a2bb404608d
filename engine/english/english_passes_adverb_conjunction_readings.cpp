// Adverb, preposition and conjunction readings: once the noun groups exist,
// the words that the dictionary lists under several of these parts of
// speech ("home", "own", "provided", "close", "after", "since", "for",
// "about" ...) take one reading from the groups around them, and the groups
// they open or close change kind (prepositional, subject) and span.
//
// The words still ambiguous between a noun (or adjective) and a verb read
// as nouns during the rules and get their own codes back at the end. The
// one backward search of the rules (the nearest verb before a code-27 word)
// is kept up to date as the walk goes, because the rules only change the
// class of the word under test; the other walks read the adjuncts after a
// word, so the pass stays linear.
#include <string>
#include <string_view>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_pass_code_sets.h"
#include "engine/english/english_pass_helpers.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_codes;
using namespace english_lists;
using namespace english_passes;

constexpr int kPrepositionalKind = 4;
constexpr int kSubjectKind = 6;
constexpr int kNumberFeature = 22;
constexpr int kDigitsOnly = feature::DigitsOnly;  // 25
constexpr int kPrepositionReadAsAdverb = 15;
constexpr int kDegreeAdverb = 205;

constexpr std::string_view kDashesFewMany = "<->"
                                            "<\x97>"
                                            "<few><many>";
// "it" and "you" are left out because their form is the same for subject and object, so "for it"
// alone cannot prove that a clause follows.
constexpr std::string_view kSubjectPronounsOfFor = "<I><he><she><we><they>";
constexpr std::string_view kAdjunctParticles = "<athwart><across><off><along><down>";
constexpr std::string_view kObjectPronounsBeforeForward = "<us><me><him><it><them>";

constexpr CharSet kFirstDeterminerCodes = CharSet{80, 81, 104, 105} | CharSet::Range(116, 130);
constexpr CharSet kStillPrettyNextCodes = CharSet{2, 3, 5, 6, 8, 9} | CharSet::Range(21, 29);
constexpr CharSet kVerbAfterYouCodes = {10, 11, 13, 35, 51, 52, 56};
constexpr CharSet kPastFormCodes = {51, 52, 53};
// Compared by equality with the whole code set of a word, not by membership, so a word with one
// more reading does not qualify for rule 13. The same holds for the set below and rule 12.
constexpr CharSet kPrepositionCodeSet = {90, 99};
constexpr CharSet kConjunctionCodeSet = {90, 91, 99};

// The rules of one walk over the words.
class ReadingRules {
 public:
  explicit ReadingRules(TWypowiedzenieEn& u) : u_(u) {}

  void Run() {
    for (int i = 0; i < u_.WordCount(); ++i) {
      // The first rule that returns true ends the chain, so the order is a priority: "close" is
      // settled by its own rule before the general preposition rules can see it. A rule that
      // returns true without changing the word still blocks the later ones.
      const bool applied = HomeAfterPreposition(i) || DirectionAdverb(i) || AboveBelow(i) || Own(i) ||
                           Provided(i) || Forward(i) || Close(i) || Near(i) || Code3(i) || StillPretty(i) ||
                           Code27(i) || ConjunctionOrPreposition(i) || PrepositionOrAdverb(i) || Code95(i);
      static_cast<void>(applied);
      About(i);
      // Set after the rules, so that Code27 sees only a verb before its word, and so that a word
      // which a rule has just read as a verb counts for the words after it.
      if (IsVerb(u_, i)) lastVerb_ = i;
    }
  }

 private:
  // The code set of word i, raised and normal priority first.
  CharSet CodeSetOf(int i) const { return u_.Word(i)->Meanings.CodesByPriority(true, false); }
  // Dereferences without a check, so word i must belong to a group. Callers test for the group
  // first or create it.
  TWypGrupaEn& GroupAt(int i) { return *u_.GroupOf(i); }
  TWypGrupaEn& NewNounGroup(int i) { return *u_.GetWords()->GetGroup(u_.GetWords()->AddGroup(i, group_class::Noun)); }
  bool AdoptClass(int i, int wordClass) { return u_.Word(i)->ChooseMeaningOfClass(wordClass); }
  bool AdoptCode(int i, int code) { return u_.Word(i)->ChooseMeaningByCodes(CharSet{static_cast<unsigned char>(code)}, false); }

  // The word before word i past "not", "," and adverbs.
  int BeforeNotCommaAdverbs(int i) const {
    // In "was, however, not provided" the walk passes "not", the comma, "however" and the other
    // comma, and stops on "was". The result is -1 when nothing else comes before, and callers hand
    // it on to the word tests unchecked.
    int v = i - 1;
    while (OneOf(u_, v, "<not><,>") || IsAdverb(u_, v)) --v;
    return v;
  }

  // "about" before a cardinal, a fraction, or "a"/"an"/"one" and a time word.
  bool QuantityAfterAbout(int i) const {
    return u_.IsCardinal(i + 1) || u_.LemmaInCategory(i + 1, "fraction$") ||
           (OneOf(u_, i + 1, "<a><an><one>") && u_.LemmaInCategory(i + 2, "time$"));
  }

  // The base form of word v, a blank and the text of word p is a headword
  // of the main dictionary (a verb with its particle).
  bool IsMainDictionaryPhrase(int v, int p) const {
    // Without dictionaries the answer is false, and rule 13 then treats the word before as a plain
    // preposition. The base form is used so that "looked" with "at" is sought as "look at".
    const TPodZestawSlownikow* dictionaries = u_.Dictionaries;
    if (dictionaries == nullptr || dictionaries->Main == nullptr) return false;
    const std::string phrase = u_.Word(v)->BaseForm + " " + u_.Word(p)->Text;
    int line = -1;
    return dictionaries->Main->FindWord(phrase, line);
  }

  // The noun group after conjunction i is its clause's subject: code 91,
  // kind 6 and the traces of the construction; `pastTrace` and `phraseTrace`
  // are the traces of the rule.
  void SubjectAfter(int i, int e, std::string_view pastTrace, std::string_view phraseTrace) {
    // Word i + 1 must be in a group, and e is the place where the caller found the verb. A
    // preposition stands outside the group it governs, so the group that follows a preposition
    // directly after the subject begins two words past the subject's last word: in "after the man
    // in the car left" that is the second "the".
    SetCode(u_, i, 91);
    GroupAt(i + 1).SetKind(kSubjectKind);
    if (u_.WordCodeIn(e, kPastFormCodes)) Trace(u_, e, pastTrace);
    if (u_.InPrepositionalGroup(u_.GroupEnd(i + 1, false) + 2)) Trace(u_, i, phraseTrace);
  }

  // 1.
  bool HomeAfterPreposition(int i) {
    // A group right after "home" blocks the rule unless "home" is the second word of the sentence,
    // as in "At home".
    if (!Is(u_, i, "home") || !IsPreposition(u_, i - 1) || (u_.InNounGroup(i + 1) && i != 1)) return false;
    SetCode(u_, i, 1);
    if (!u_.InNounGroup(i)) NewNounGroup(i);
    GroupAt(i).SetKind(kPrepositionalKind);
    return true;
  }

  // 2.
  bool DirectionAdverb(int i) {
    if (!OneOf(u_, i, kDirectionAdverbs) || u_.InNounGroup(i)) return false;
    SetCode(u_, i, 99);
    return true;
  }

  // 3.
  bool AboveBelow(int i) {
    if (!OneOf(u_, i, "<above><below>") || !u_.InNounGroup(i)) return false;
    SetCode(u_, i, 21);
    return true;
  }

  // 4.
  bool Own(int i) {
    if (!Is(u_, i, "own")) return false;
    // After "to" the word must be alone in its group, so an "own" grouped with further words keeps
    // its reading. The changed word also loses its one-word noun group. "they later own" is
    // covered by looking one word further back.
    if (OneOf(u_, i - 1, kSubjectsAndModals) || (OneOf(u_, i - 1, kToWords) && u_.IsOneWordNounGroup(i)) ||
        (Is(u_, i - 1, "later") && OneOf(u_, i - 2, kSubjectsAndModals))) {
      u_.Word(i)->ChangeText("own2");
      u_.DeleteOneWordNounGroup(i);
    }
    return true;
  }

  // 5.
  bool Provided(int i) {
    if (!Is(u_, i, "provided")) return false;
    const int v = BeforeNotCommaAdverbs(i);
    // The word before and a following "for", "with" or "by" decide first. Only then is a clause
    // looked for: in "provided the price is right" the walk passes "the price" and finds the
    // conjugated "is", which gives the conjunction.
    if (u_.LemmaIsOneOf(v, "<be><have><hast>") || OneOf(u_, i + 1, "<for><with><by>")) {
      AdoptClass(i, word_class::Verb);
    } else if (u_.InNounGroup(i + 1) &&
               u_.IsConjugatedVerb(u_.SkipAdjunctRun(u_.SkipBareNounGroups(i + 1, false), false))) {
      AdoptClass(i, word_class::Conjunction);
    } else {
      u_.ReplaceWordText(i, "provided2", false);
    }
    return true;
  }

  // 6.
  bool Forward(int i) {
    if (!Is(u_, i, "forward")) return false;
    if (u_.WordCodeIn(i - 1, kAdjectiveContextCodes)) {
      AdoptClass(i, word_class::Adjective);
      // The forward, close and near rules regroup the word after an adjective reading, because it
      // has to take its place in the noun group, while the verb and adverb readings leave the
      // groups alone.
      u_.GroupAdjective(i);
    } else if (OneOf(u_, i + 1, kObjectPronounsBeforeForward) || Is(u_, i - 1, "to") ||
               OneOf(u_, BeforeNotCommaAdverbs(i), kWillAndCanForms)) {
      AdoptClass(i, word_class::Verb);
    } else {
      AdoptClass(i, word_class::Adverb);
    }
    return true;
  }

  // 7.
  bool Close(int i) {
    if (!Is(u_, i, "close")) return false;
    if (u_.WordCodeIn(i - 1, kAdjectiveContextCodes) || u_.WordCodeIs(i - 1, 90)) {
      AdoptClass(i, word_class::Adjective);
      u_.GroupAdjective(i);
    } else if (OneOf(u_, BackPastNot(u_, i - 1), kToModalsAndSubjects)) {
      AdoptClass(i, word_class::Verb);
    } else if (IsNoun(u_, i + 1)) {
      AdoptClass(i, word_class::Adjective);
      u_.GroupAdjective(i);
    } else {
      AdoptClass(i, word_class::Adverb);
    }
    return true;
  }

  // 8.
  bool Near(int i) {
    if (!Is(u_, i, "near")) return false;
    if (u_.WordCodeIn(i - 1, kAdjectiveContextCodes)) {
      AdoptClass(i, word_class::Adjective);
      u_.GroupAdjective(i);
    } else if (u_.WordCodeIn(i + 1, kNounGroupCodes) && !u_.WordCodeIn(i - 1, {65, 66, 116, 117})) {
      // Choosing the class picks the meaning, and the code is then fixed at 90, whatever code that
      // meaning brought.
      AdoptClass(i, word_class::Preposition);
      SetCode(u_, i, 90);
    } else {
      AdoptClass(i, word_class::Adverb);
    }
    return true;
  }

  // 9.
  bool Code3(int i) {
    if (!u_.WordCodeIs(i, 3)) return false;
    // "top 10" needs its own test because the figure after it need not be read as a noun.
    const bool modifier = IsNoun(u_, i + 1) ||
                          (u_.WordClassIs(i + 1, word_class::FromMeaning) && DictionaryClass(u_, i + 1) == 0) ||
                          (Is(u_, i, "top") && u_.WordHasFeature(i + 1, kDigitsOnly));
    SetCode(u_, i, modifier ? 22 : 1);
    // With the mark cleared, the decision made here is not replaced when the saved codes are put
    // back after the walk. Rule 11 clears it for the same reason.
    u_.Word(i)->ProvisionalCodeMark = false;
    return true;
  }

  // 10.
  bool StillPretty(int i) {
    // In "a pretty good idea" the word is inside the group and "good" follows, so it becomes a
    // degree adverb. It stays in the group, unlike the adverbs of rule 11. As the last word of a
    // group it is left as it was.
    if (!u_.WordCodeIs(i, 21) || !u_.InNounGroup(i) || u_.IsNounGroupEnd(i) || !OneOf(u_, i, "<pretty><still>") ||
        !u_.WordCodeIn(i + 1, kStillPrettyNextCodes))
      return false;
    SetCode(u_, i, 99);
    u_.Word(i)->IncludeFeature(kDegreeAdverb);
    return true;
  }

  // 11.
  bool Code27(int i) {
    const TWypSlowoEn& word = *u_.Word(i);
    // Code 27 is among the codes hidden by the provisional noun reading, so the saved code has to
    // be looked at as well.
    if (!u_.WordCodeIs(i, 27) && !(word.ProvisionalCodeMark && u_.SavedCodeIs(i, 27))) return false;
    SetCode(u_, i, Code27Reading(i));
    if (u_.WordCodeIs(i, 21)) {
      u_.GroupAdjective(i);
    } else {
      // An adverb must leave its noun group before it is grouped anew, or the old group would
      // still cover it.
      u_.RemoveFromNounGroup(i);
      u_.RegroupAdverb(i);
    }
    u_.Word(i)->ProvisionalCodeMark = false;
    return true;
  }

  // The adjective (21) or adverb (99) reading of a code-27 word.
  int Code27Reading(int i) const {
    if (Is(u_, i, "first")) {
      const int h = u_.NounGroupHead(i);
      const bool adjective = (IsNoun(u_, h) && (IsNoun(u_, i + 1) || IsAdjective(u_, i + 1))) ||
                             IsDeterminer(u_, i - 1) || u_.IsCardinal(i + 1) || OneOf(u_, i + 1, kDashesFewMany);
      return adjective ? 21 : 99;
    }
    if (Is(u_, i, "dead")) return IsAdjective(u_, i + 1) || IsAdverb(u_, i + 1) ? 99 : 21;
    if (IsNoun(u_, i + 1)) return 21;
    // With no verb so far the index is -1 and this branch is taken too. In "He runs better" the
    // nearest verb is "runs" and "better" has nothing after it in a group, so it is an adverb
    // (99). In "He is better" the code goes past this branch to the final 21.
    if (!OneOf(u_, lastVerb_, kBeForms)) {
      const bool inGroup = u_.InNounGroup(i);
      const bool start = u_.IsNounGroupStart(i);
      const bool end = u_.IsNounGroupEnd(i);
      const bool adjective = (inGroup && !end && OneOf(u_, i, "<further><better>")) ||
                             (inGroup && !start && u_.WordCodeIn(i - 1, {116, 117})) ||
                             (inGroup && !start && !end && u_.WordCodeIn(i - 1, kFirstDeterminerCodes));
      return adjective ? 21 : 99;
    }
    if (Is(u_, i, "round")) return 21;
    if (Is(u_, i, "outside")) return 99;
    if (Is(u_, i + 1, "not") && DictionaryClass(u_, i) == word_class::Adjective) return 21;
    if (u_.WordCodeIn(i + 1, {41, 51, 53}) || IsAdjective(u_, i + 1) || IsAdverb(u_, i + 1)) return 99;
    return 21;
  }

  // 12.
  bool ConjunctionOrPreposition(int i) {
    if (!u_.WordCodeIs(i, 96) && CodeSetOf(i) != kConjunctionCodeSet && !Is(u_, i, "after")) return false;
    if (!u_.InNounGroup(i + 1)) {
      // "after nearly two hours": the adverb keeps the group from starting right after "after", so
      // the group is stretched back over it and becomes prepositional.
      if (Is(u_, i, "after") && IsAdverb(u_, i + 1) && u_.InBareNounGroup(i + 2)) {
        SetCode(u_, i, 90);
        TWypGrupaEn& group = GroupAt(i + 2);
        group.SetFirst(i + 1);
        group.SetKind(kPrepositionalKind);
      } else {
        SetCode(u_, i, u_.IsThereBe(i + 1) ? 91 : 99);
      }
      return true;
    }
    if (OneOf(u_, i - 1, "<the><an>") && u_.IsOneWordNounGroup(i - 1)) {
      // The article is taken out of its one-word group before the next group is stretched back
      // over it and word i, so that no two groups hold the same word.
      u_.RemoveFromNounGroup(i - 1);
      GroupAt(i + 1).SetFirst(i - 1);
      SetCode(u_, i, 99);
      return true;
    }
    if (Is(u_, i, "since") && Is(u_, i + 1, "what") && u_.InBareNounGroup(i + 2) &&
        u_.IsConjugatedVerb(u_.GroupEnd(i + 2, true))) {
      SetCode(u_, i, 91);
      return true;
    }
    if (Is(u_, i, "since") && u_.LemmaIs(i - 1, "have") && u_.WordCodeIn(i + 1, kParticipleFormCodes)) {
      SetCode(u_, i, 99);
      return true;
    }
    // e is the place where a predicate would stand: past the group, its adjuncts and inserted
    // adverbs. "after the man left" has a verb there and gives a conjunction, while "after the
    // meeting" has none and gives a preposition.
    const int e = u_.SkipInsertedAdverbs(u_.SkipAdjuncts(u_.GroupEnd(i + 1, true), false, true, false), false);
    bool subject = u_.IsPredicateVerb(e) && !u_.WordCodeIs(e, 41) &&
                   !(Is(u_, e - 1, "being") && u_.WordCodeIn(e, kParticipleFormCodes));
    // "you" does not show whether it is subject or object, so a weaker verb reading is accepted if
    // an object pronoun follows it, as in "after you called him".
    if (!subject && Is(u_, i + 1, "you"))
      subject = u_.WordCodeIn(e, kVerbAfterYouCodes) && OneOf(u_, e + 1, kObjectPronouns);
    if (subject) {
      SubjectAfter(i, e, "[ED_poPKD]", "[PKD_GN_GNP_V]");
    } else {
      SetCode(u_, i, 90);
      GroupAt(i + 1).SetKind(kPrepositionalKind);
    }
    return true;
  }

  // 13.
  bool PrepositionOrAdverb(int i) {
    if (CodeSetOf(i) != kPrepositionCodeSet && !OneOf(u_, i, "<off><over>")) return false;
    if (u_.WordCodeIs(i, 99) && !OneOf(u_, i, kAdjunctParticles)) return false;
    // A verb with its own preposition, as in "looked at by him", leaves "by" free to govern a
    // group if "look at" is a headword. After another preposition, as in "from over the hill", the
    // word is read as an adverb and joins the group.
    const bool phrase = u_.WordCodeIs(i - 1, 90) && u_.WordCodeIn(i - 2, kParticipleFormCodes) &&
                        IsMainDictionaryPhrase(i - 2, i - 1);
    if (u_.WordCodeIs(i - 1, 90) && !phrase) {
      AdoptCode(i, 99);
      u_.Word(i)->IncludeFeature(kPrepositionReadAsAdverb);
      if (u_.InNounGroup(i + 1)) GroupAt(i + 1).SetFirst(i);
      return true;
    }
    if (Is(u_, i, "about") && QuantityAfterAbout(i)) {
      AdoptCode(i, 99);
      if (u_.InNounGroup(i + 1)) GroupAt(i + 1).SetFirst(i);
      // Only after the stretch above does "about" belong to the group, so the kind can be tested
      // through word i. The group stops being prepositional, because "about" no longer governs it
      // and no preposition stands before it.
      if (u_.InPrepositionalGroup(i) && !IsPreposition(u_, i - 1)) GroupAt(i).SetKind(0);
    } else if (u_.InNounGroup(i + 1)) {
      SetCode(u_, i, 90);
      TWypGrupaEn& group = GroupAt(i + 1);
      const int first = group.First;
      group.SetKind(kPrepositionalKind);
      if (first <= i) group.SetFirst(i + 1);
      // The word may sit inside the group. With a group over words 3 to 7 and the preposition at
      // 5, the old group keeps 6 to 7 as the prepositional one and a new group takes 3 to 4. The
      // old start is read before it is moved.
      if (first < i) NewNounGroup(first).SetLast(i - 1);
    } else if (OneOf(u_, i + 1, "<that><that of>") ||
               (u_.IsClauseEnd(i) && u_.FinalTextContains(":") && Is(u_, i, "by"))) {
      SetCode(u_, i, 90);
    } else {
      SetCode(u_, i, 99);
    }
    return true;
  }

  // 14.
  bool Code95(int i) {
    if (!u_.WordCodeIs(i, 95)) return false;
    // Computed even without a group at i + 1, so e has a meaning only together with groupAfter,
    // and each use below tests both.
    const int e = u_.SkipAdjuncts(u_.GroupEnd(i + 1, true), false, false, false);
    const bool groupAfter = u_.InNounGroup(i + 1);
    if (Is(u_, i, "for")) {
      if (OneOf(u_, i + 1, kSubjectPronounsOfFor) || (i == 0 && (u_.IsThereBe(1) || Is(u_, 1, ",")))) {
        SetCode(u_, i, 91);
      } else if ((u_.StartsWithDoubleDash != 0 || Is(u_, i - 1, ",")) && groupAfter && IsVerb(u_, e) &&
                 !u_.WordCodeIn(e, {41, 51, 52, 53})) {
        SubjectAfter(i, e, "[ED_poPK]", "[PK_GN_GNP_V]");
      } else {
        SetCode(u_, i, 90);
        if (IsAdverb(u_, i + 1) && u_.InNounGroup(i + 2)) {
          TWypGrupaEn& group = GroupAt(i + 2);
          group.SetFirst(i + 1);
          group.SetKind(kPrepositionalKind);
        } else if (groupAfter) {
          GroupAt(i + 1).SetKind(kPrepositionalKind);
        }
      }
      return true;
    }
    if (groupAfter && IsVerb(u_, e) && !u_.WordCodeIs(e, 41)) {
      SubjectAfter(i, e, "[ED_poPK]", "[PK_GN_GNP_V]");
    } else if (groupAfter) {
      SetCode(u_, i, 90);
      GroupAt(i + 1).SetKind(kPrepositionalKind);
    } else if (Is(u_, i, "until") && Is(u_, i + 1, "that") && u_.InNounGroup(i + 2) &&
               u_.LemmaInCategory(i + 2, "time$")) {
      SetCode(u_, i, 90);
      TWypGrupaEn& group = GroupAt(i + 2);
      group.SetFirst(i + 1);
      group.SetKind(kPrepositionalKind);
    } else {
      // With no group to govern, the words of this rule become conjunctions, whereas rule 12 falls
      // back to the adverb code 99.
      SetCode(u_, i, 91);
    }
    return true;
  }

  // 15: after the rule that applied, for every "about".
  void About(int i) {
    if (!Is(u_, i, "about")) return;
    const bool polish = u_.TargetLanguage == kLangPolish;
    // Quantity comes first, since "in about 20 minutes" also has a preposition before "about" and
    // would match the next test. The tests see the code that the rules have just given.
    if (QuantityAfterAbout(i)) {
      if (polish) u_.Word(i)->ForceEquivalents("około $2"_w, false);
    } else if (IsPreposition(u_, i - 1)) {
      if (polish) u_.Word(i)->ForceEquivalents("około"_w, false);
    } else if (IsPreposition(u_, i) &&
               (u_.WordHasFeature(i + 1, kNumberFeature) ||
                (IsDeterminer(u_, i + 1) &&
                 u_.Word(i + 1)->Meanings.FirstSenseCodeOfClass(word_class::Determiner) == "55"))) {
      u_.Word(i)->ChangeText("about2");
    }
  }

  TWypowiedzenieEn& u_;
  int lastVerb_ = -1;  // the nearest verb before the word under test
};

}  // namespace

void TWypowiedzenieEn::GiveProvisionalNounReadings() {
  static constexpr CharSet kAmbiguousCodes = {4, 5, 6, 9, 10, 17, 23, 24, 26, 27};
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    const int dictionaryClass = word.FirstSenseClass();
    if (WordCodeIn(i, kAmbiguousCodes) &&
        (dictionaryClass == word_class::Noun || dictionaryClass == word_class::Adjective)) {
      word.ProvisionalCodeMark = true;
      // The code has to be saved before it is overwritten, because both rule 11 and the restoring
      // step depend on the old value.
      word.SavedGrammarCode = word.GrammarCode;
      word.SetGrammarCode(NounReadingOf(word.GrammarCode));
    }
  }
}

void TWypowiedzenieEn::ResolveAdverbsAndConjunctions() {
  // The three steps must keep this order: the rules look at neighbouring words as nouns, and the
  // restoring must wait until the last word has been read.
  GiveProvisionalNounReadings();
  ReadingRules(*this).Run();
  RestoreProvisionalCodes();
}

}  // namespace vrk
