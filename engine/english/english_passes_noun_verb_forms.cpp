// The noun or verb reading of ambiguous forms: each word whose code is a
// noun and a verb at once ("cost", "works"), or a past form and a
// participle, takes one reading from what stands right before and after it.
// Noun groups do not exist yet; the later passes correct the choices from
// the group structure.
//
// Every test reads a fixed window around its word; the walks past adverbs
// and "not" stop at the first other word, and the backward search of
// ResolveCode13Or56 stops at the nearest word with a content code, which
// every word it has settled keeps, so the pass stays linear.
#include <string_view>

#include "engine/english/english_pass_code_sets.h"
#include "engine/english/english_pass_lists.h"
#include "engine/english/english_utterance.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

using namespace english_codes;
using namespace english_lists;

// A word carries this feature when its reading must be a noun.
constexpr int kNounForced = 148;

constexpr std::string_view kAllBoth = "<all><both><all2><both2>";
constexpr std::string_view kNeedLikeVerbs = "<gotta><gonna><wanna><help><let><need>";
constexpr std::string_view kRemainsDivides = "<remains><divides>";
constexpr std::string_view kThisOneAnother = "<this><one><another>";
// "He", "she" and "it" are absent because a base form does not follow them: "they cost", but "it
// costs".
constexpr std::string_view kPronounsBeforeBaseForm = "<I><we><they><you1><thou><all2><both2>";
constexpr std::string_view kYouAndThouForms = "<you><thou>";
constexpr std::string_view kPluralPronounsBeforeOperator = "<I><you><thou><we><they>";
constexpr std::string_view kSingularPronounsBeforeOperator = "<he><she><it>";
constexpr std::string_view kNumberedNouns = "<channel><number><book><volume>";
constexpr std::string_view kPosturalVerbs = "<stand><lie><sit><remain>";
// Unlike the base-form list, this one holds "he", "she" and "it", since a past form is the same
// for all persons.
constexpr std::string_view kSubjectsBeforePastTense = "<I><we><they><it><you1><thou><he><she>";
constexpr std::string_view kNoDeterminerBeforeParticiple = "<each><another><one><some>";
constexpr std::string_view kHelpLetNeed = "<help><let><need>";
constexpr std::string_view kTheseThose = "<these><those>";
constexpr std::string_view kThisTheseThose = "<this><these><those>";
// "This" is kept out of the list for code 17, because "these works" has a noun while "this works"
// can have a verb. The list for code 10 below does include it.
constexpr std::string_view kToWordsAndTheseThose = JoinedList<kToWords, kTheseThose>;
constexpr std::string_view kToWordsAndThisTheseThose = JoinedList<kToWords, kThisTheseThose>;

// Codes of the neighbours in the rules.
constexpr CharSet kFiniteVerbCodes = {31, 32, 52};
constexpr CharSet kAdjectiveCodes = {21, 22, 25, 28, 29};
constexpr CharSet kAdjectiveReadingCodes = {2, 5, 23, 27};
constexpr CharSet kPrepositionLikeCodes = CharSet::Range(61, 67) | CharSet{80, 81, 90, 95};
constexpr CharSet kNounAfterToCodes =
    CharSet::Range(1, 6) | CharSet::Range(8, 17) | CharSet::Range(21, 29) | CharSet{60, 61, 62, 65, 66, 80, 81, 82} |
    CharSet::Range(101, 130);
constexpr CharSet kDeterminersBeforeRemains = CharSet{21, 28, 29, 80, 81, 104, 105} | CharSet::Range(116, 130);
constexpr CharSet kAdjectiveBeforeCodes = CharSet::Range(61, 67) | CharSet{21, 22, 25, 28, 29, 80, 81, 90};
constexpr CharSet kArticleCodes = {116, 117};
constexpr CharSet kNounCodes = {1, 15};
constexpr CharSet kPlainNounCodes = {1, 15, 60, 61, 62, 65, 66};
constexpr CharSet kAfterCode115Codes =
    CharSet{1, 15, 21, 28, 29, 60, 61, 62, 65, 66, 80, 81, 82} | CharSet::Range(101, 130);
constexpr CharSet kParticipleOrIngCodes = {41, 51, 53};
constexpr CharSet kParticipleCodes = {51, 53};
// Codes a word before a clause-initial code-13 word may have; with none of
// them the word opens the utterance as an imperative.
constexpr CharSet kContentCodes = CharSet::Range(1, 6) | CharSet::Range(8, 17) | CharSet{21} |
                                  CharSet::Range(23, 29) | CharSet{31, 32, 35, 41, 51, 52, 53, 56, 57, 60, 61, 62, 65,
                                                                   66, 81, 82, 101, 102, 103} |
                                  CharSet::Range(105, 115) | CharSet::Range(118, 126) | CharSet{129, 130};
// The codes the main walk settles.
constexpr CharSet kNounOrVerbCodes = {4, 5, 6, 9, 23, 24, 26};
// Only words with these codes reach VerbAfterPronounFits, so a code in the "you" or "it" set below
// has an effect only if it is here too, or, for "it", if the saved code is 13.
constexpr CharSet kPronounSubjectCodes = {4, 5, 6, 9, 10, 17, 23, 24, 26};
constexpr CharSet kYouVerbCodes = {4, 5, 6, 9, 10, 11, 13, 14, 23, 24, 26, 56, 57};
constexpr CharSet kItVerbCodes = {10, 11, 13, 17, 56, 57};

// The context tests pass positions such as a - 4 or a + 2 with no bounds check of their own, so
// they rely on these lookups accepting an index outside the utterance.
bool OneOf(const TWypowiedzenieEn& u, int i, std::string_view list) { return u.WordIsOneOf(i, list, false, false); }
bool Is(const TWypowiedzenieEn& u, int i, std::string_view text) { return u.WordIs(i, text, false, false); }
// The first word from j leftwards that is no inserted adverb, and the same past one "not".
int Back(const TWypowiedzenieEn& u, int j) { return u.SkipInsertedAdverbs(j, true); }
int BackNot(const TWypowiedzenieEn& u, int j) { return u.SkipNotAndAdverbs(j, true); }
// Word i's code is one of the codes and its text is no auxiliary.
bool FiniteVerbNoAuxiliary(const TWypowiedzenieEn& u, int i) {
  return u.CodeInExceptWords(i, kFiniteVerbCodes, kOperators, false, false);
}
// Gives the class of the first sense, which does not change when the pass rewrites a code. The
// tests use it to decide whether a neighbour with a still ambiguous code can be taken at face
// value.
int DictionaryClass(const TWypowiedzenieEn& u, int i) {
  return u.IsValidWord(i) ? u.Word(i)->FirstSenseClass() : word_class::NoClass;
}
// A verb form right after a verb whose base form is "gotta", "help", "need" ...
bool AfterNeedLikeVerb(const TWypowiedzenieEn& u, int a) {
  return u.WordCodeIn(a, kVerbFormCodes) && u.WordClassIs(a - 1, word_class::Verb) &&
         u.LemmaIsOneOf(a - 1, kNeedLikeVerbs);
}
// "by" or a form of "be" or "have" before word a: a participle.
bool AfterByOrBeHave(const TWypowiedzenieEn& u, int a) {
  // "By" must stand directly before the word, while "be" and "have" are also found past adverbs
  // and "not", as in "has not cut".
  return Is(u, a - 1, "by") || OneOf(u, BackNot(u, a - 1), kBeAndHaveForms);
}
// Neither this nor Trace checks the index, so the caller must know that word i exists. The
// ResolveCode methods test IsValidWord first for that reason.
void SetCode(TWypowiedzenieEn& u, int i, int code) { u.Word(i)->SetGrammarCode(code); }
void Trace(TWypowiedzenieEn& u, int i, std::string_view marker) { u.Word(i)->AddRuleTrace(marker); }

}  // namespace

// --- The context tests ---

bool TWypowiedzenieEn::NounReadingFits(int a) const {
  // Any single clue is enough, and a false result only means that no noun clue was found; the
  // callers then weigh the other readings. Here c is the word before and d the word after.
  const int c = a - 1;
  const int d = a + 1;
  if (WordHasFeature(a, kNounForced)) return true;
  if (WordCodeIn(c, kNounDeterminerCodes)) return true;
  // A preposition before the word makes it a noun, but "to" does not, as it may open an
  // infinitive. The exception is "earth": "to earth" at the end of a clause is a noun, while
  // before a word with code 117, which lies in 101 to 130, this test leaves it open.
  if (WordCodeIn(c, kPrepositionLikeCodes) &&
      !(OneOf(*this, c, kToWords) && (!Is(*this, a, "earth") || WordCodeIn(d, kNounAfterToCodes))))
    return true;
  const bool adjectiveBefore =
      WordCodeIn(c, kAdjectiveCodes) || (WordCodeIn(c, kAdjectiveReadingCodes) && DictionaryClass(*this, c) == 2) ||
      (WordCodeIn(a - 2, {109, 117, 129}) && WordCodeIs(a, 17)) || (Is(*this, c, "first") && Is(*this, d, "the"));
  // "Remains" and "divides" before a determiner look like verbs with an object or complement, so a
  // preceding word whose saved code is 2 must not count as their adjective. This cancels the
  // adjective clue alone; the tests below still run.
  const bool remainsAsVerb =
      OneOf(*this, a, kRemainsDivides) && SavedCodeIs(c, 2) && WordCodeIn(d, kDeterminersBeforeRemains);
  if (adjectiveBefore && !remainsAsVerb) return true;
  if (OneOf(*this, c, kBeAndHaveForms)) return true;
  // An auxiliary on the right needs a subject, and the word can be it, as in "cost will". With a
  // subject pronoun on the left that place may already be taken, so the clue is dropped.
  if (OneOf(*this, d, kAuxiliariesAfterDo) && !OneOf(*this, c, kSubjectPronouns)) return true;
  if (OneOf(*this, BackNot(*this, c), kBeAndHaveForms)) return true;
  if (WordCodeIn(Back(*this, c), kArticleCodes)) return true;
  // The middle member of a list: in "time, cost and quality" the nouns at a - 2 and a + 2 make
  // "cost" a noun as well.
  return WordCodeIn(a - 2, kNounCodes) && Is(*this, c, ",") && OneOf(*this, d, kCoordinators) &&
         WordCodeIn(a + 2, kNounCodes);
}

// A full finite verb next to the word suggests that the clause has its verb, so the word is a
// noun. "Help", "let" and "need", and verb forms after such verbs, are exempt because there two
// verbs do stand side by side.
bool TWypowiedzenieEn::FiniteVerbBesideFits(int a) const {
  if (LemmaIsOneOf(a, kHelpLetNeed) || AfterNeedLikeVerb(*this, a)) return false;
  if (FiniteVerbNoAuxiliary(*this, BackNot(*this, a - 1))) return true;
  const int d = a + 1;
  // On the right nothing is skipped: "not" or an adverb directly after the word ends the test,
  // unlike the search on the left.
  return !Is(*this, d, "not") && !WordClassIs(d, word_class::Adverb) && FiniteVerbNoAuxiliary(*this, d);
}

// Looks only leftwards, so a chain resolves in one walk. With codes 61, 27, 27, where the first
// word is no "to", the first 27 follows 61 and becomes 21, and the second then finds 21 before it
// and fits too.
bool TWypowiedzenieEn::AdjectiveReadingFits(int a) {
  const int b = a - 1;
  if (WordCodeIn(b, kNounDeterminerCodes) || (WordCodeIn(b, kAdjectiveBeforeCodes) && !OneOf(*this, b, kToWords)) ||
      (WordCodeIs(b, 2) && DictionaryClass(*this, b) == 2) || FiniteVerbNoAuxiliary(*this, b) ||
      OneOf(*this, b, kBeAndHaveForms) || OneOf(*this, b, kThisOneAnother) || WordCodeIs(b, 124))
    return true;
  // An article followed by an adverb is only marked in the trace; the answer is still no.
  if (WordClassIs(b, word_class::Adverb) && WordCodeIn(a - 2, kArticleCodes)) Trace(*this, a, "[27_RODZ+PRZYSL+27]");
  return false;
}

// A weak clue for the noun reading, which the main walk asks for only after the verb tests have
// failed. A participle or code 41 on the left decides before the right side is looked at.
bool TWypowiedzenieEn::ParticipleNeighbourFits(int a) {
  if (OneOf(*this, a, kRemainsDivides)) return false;
  if (WordCodeIn(a - 1, kParticipleOrIngCodes)) {
    Trace(*this, a, "[EDED_PRZED]");
    return true;
  }
  // After a noun, "stand", "lie", "sit" and "remain" can be its verb with a participle following,
  // as in "doors remain closed", so the participle on the right must not turn them into nouns.
  if (WordCodeIn(a - 1, kNounCodes) && LemmaIsOneOf(a, kPosturalVerbs)) return false;
  if (WordCodeIn(a + 1, kParticipleCodes)) {
    Trace(*this, a, "[EDED_PO]");
    return true;
  }
  return false;
}

// For base forms these words, and code 124, point to a noun. For code 17, ThirdPersonVerbFits
// reads the same code 124 as a sign of a verb.
bool TWypowiedzenieEn::FollowsThisOneAnother(int a) const {
  return OneOf(*this, a - 1, kThisOneAnother) || WordCodeIs(a - 1, 124);
}

// Besides the direct case, with adverbs and "not" skipped, it reaches over two fixed insertions:
// "later", and "though" between commas, as in "may, though, cost", where the modal stands at a -
// 4. "To" counts in the direct case only.
bool TWypowiedzenieEn::FollowsModalOrTo(int a) const {
  return OneOf(*this, BackNot(*this, a - 1), kToDoAndModalWords) ||
         (Is(*this, a - 1, "later") && OneOf(*this, a - 2, kDoAndModalWords)) ||
         (WordsAre(a - 3, {",", "though", ","}) && OneOf(*this, a - 4, kDoAndModalWords));
}

// Tests run from the nearest clues to the weaker ones and the first hit decides. Some failing
// paths leave a trace marker, which does not affect the answer.
bool TWypowiedzenieEn::VerbReadingFits(int a) {
  const int b = a - 1;
  const int d = a + 1;
  if (OneOf(*this, b, kToWords)) return true;
  if (OneOf(*this, Back(*this, b), kPronounsBeforeBaseForm)) return true;
  if (OneOf(*this, b, kCoordinators) && WordCodeIs(a - 2, 31)) return true;
  if (Is(*this, BackNot(*this, b), "please")) return true;
  // An object on the right makes the word a verb, unless a number is involved: "volume 3" names a
  // numbered thing, so a cardinal after one of the numbered nouns is no object.
  if (WordCodeIn(d, kObjectCodesWith125) &&
      !(WordHasFeature(d, feature::Number) || WordHasFeature(b, feature::Number) || Is(*this, d, "whose") ||
        (OneOf(*this, a, kNumberedNouns) && IsCardinal(d)))) {
    if (IsCardinal(d) && LemmaInCategory(a + 2, "measure$")) Trace(*this, a, "[RZECZCZAS_LICZBA_MIARA]");
    return true;
  }
  // If an operator follows the code-102 word, past any adverbs, that word may be the operator's
  // subject and is no evidence of an object here.
  if (WordCodeIs(d, 102) && !OneOf(*this, SkipInsertedAdverbs(a + 2, false), kOperators)) return true;
  // The saved code must be 0, so a 21 that ResolveNounVerbForms has lent to a word of code 27 does
  // not count; its saved code is 27.
  if (WordCodeIn(d, {21, 28, 29}) && SavedCodeIs(d, 0) && IsValidWord(a) &&
      Word(a)->CompareClassPreference(word_class::Verb, word_class::Adjective) < 0)
    return true;
  // "Need" after "that" is the one case not accepted at once, since "that need" may itself be a
  // noun group. The remaining tests then decide.
  if (AfterNeedLikeVerb(*this, a)) {
    if (!LemmaIs(b, "need")) return true;
    if (!Is(*this, a - 2, "that")) {
      Trace(*this, a, "[NEED+4]");
      return true;
    }
  }
  // Handles question order, where the operator stands before the pronoun and "not" may come
  // between them. Each pronoun group is paired with its own operator list, so the two must agree
  // in number.
  const int operatorBefore = SkipWords(a - 2, "<not>", true);
  if (OneOf(*this, b, kPluralPronounsBeforeOperator) && OneOf(*this, operatorBefore, kOperatorsBeforePlural))
    return true;
  if (OneOf(*this, b, kSingularPronounsBeforeOperator) && OneOf(*this, operatorBefore, kOperatorsBeforeSingular))
    return true;
  if (WordCodeIs(b, 115)) {
    if (WordCodeIn(d, kAfterCode115Codes)) return true;
    if (Is(*this, d, ",")) Trace(*this, a, "[115+4+PRZEC]");
  }
  return false;
}

// Here "to" is a noun clue, the reverse of VerbReadingFits, because an infinitive never ends in
// the third-person "s". "You" after a verb is that verb's object, so the next word can be a second
// object.
bool TWypowiedzenieEn::PluralNounReadingFits(int a) const {
  return WordHasFeature(a, kNounForced) || OneOf(*this, a - 1, kToWordsAndTheseThose) || WordCodeIs(a - 1, 125) ||
         (WordCodeIn(a - 1, {119, 121}) && !OneOf(*this, a - 2, "<it><it1>")) ||
         (OneOf(*this, a - 1, "<you><you2><thee>") && WordClassIs(a - 2, word_class::Verb)) ||
         WordsAre(a - 2, {"such", "as"});
}

bool TWypowiedzenieEn::ThirdPersonVerbFits(int a) {
  const int b = a - 1;
  const int c = a + 1;
  const int d = a + 2;
  if (OneOf(*this, b, kThirdPersonSubjects) ||
      (WordClassIs(b, word_class::Adverb) && OneOf(*this, a - 2, kThirdPersonSubjects)))
    return true;
  // Depends on the left-to-right walk: in "works and plays" the first word must already hold 32
  // for the second to follow it.
  if (WordCodeIs(b, 124) || (OneOf(*this, b, kCoordinators) && WordCodeIs(a - 2, 32))) return true;
  if (WordCodeIn(c, kObjectCodesWith125) && !WordHasFeature(c, feature::Number) &&
      !WordHasFeature(b, feature::Number) && !WordsAre(c, {"such", "as"}))
    return true;
  if (WordCodeIs(c, 102) && !OneOf(*this, d, kOperators)) {
    // The value -1 stands for no word at d. The range check rejects it before the cast to eight
    // bits, which would turn it into 255 and look up a wrong code.
    const int code = IsValidWord(d) ? Word(d)->GrammarCode : -1;
    const bool baseFormVerb =
        InRange(code, 0, 255) &&
        CodeForWordClass(static_cast<std::uint8_t>(code), word_class::Verb, SourceLanguage) == 31 &&
        DictionaryClass(*this, d) == word_class::Verb;
    // A base-form verb after the code-102 word suggests a clause of its own, so this clue is
    // dropped and the "that" test below gets its turn.
    if (!baseFormVerb) return true;
  }
  if (Is(*this, b, "that") && WordCodeIn(c, kPlainNounCodes)) {
    Trace(*this, a, "[SYNK17>32_THAT_17_RZECZ]");
    return true;
  }
  return false;
}

// Covers what NounReadingFits leaves open for code 10: a word at the start of a clause, or one
// place after it when the clause opens with an adverb, a conjunction, "when" or "where".
bool TWypowiedzenieEn::NounReadingOfCode10Fits(int a) const {
  const int b = a - 1;
  return OneOf(*this, b, kToWordsAndThisTheseThose) || WordCodeIn(b, {124, 125}) ||
         WordHasFeature(a, feature::ClauseStart) ||
         (WordHasFeature(b, feature::ClauseStart) &&
          (WordClassIn(b, ClassBit(word_class::Adverb) | ClassBit(word_class::Conjunction)) ||
           OneOf(*this, b, "<when><where>")));
}

// The main walk asks this twice, first to keep a participle neighbour from forcing a noun and then
// to choose the verb. It has no side effects, so both calls agree.
bool TWypowiedzenieEn::VerbReadingOfCode10Fits(int a) const {
  const int b = a - 1;
  if (OneOf(*this, BackNot(*this, b), kToDoAndModalWords) || OneOf(*this, b, kToWords)) return true;
  return OneOf(*this, Back(*this, b), kSubjectsBeforePastTense) ||
         (WordCodeIn(a + 1, kObjectCodes) && !WordHasFeature(a + 1, feature::Number) &&
          !WordHasFeature(b, feature::Number));
}

bool TWypowiedzenieEn::VerbAfterPronounFits(int a) {
  const int b = BackNot(*this, a - 1);
  const bool you = OneOf(*this, b, kYouAndThouForms);
  const bool it = Is(*this, b, "it");
  // The saved code matters for "it": a word that ResolveCode11 has moved from 13 to 4 is outside
  // the "it" set, yet still passes because its saved code is 13.
  if (!(you && WordCodeIn(a, kYouVerbCodes)) && !(it && (WordCodeIn(a, kItVerbCodes) || SavedCodeIs(a, 13))))
    return false;
  // In "do you cost" the verb before the pronoun is an operator, so "you" is still the subject.
  // After any other verb the pronoun is taken as its object and the ordinary tests decide.
  if (!WordClassIs(b - 1, word_class::Verb) || OneOf(*this, b - 1, kOperators)) return true;
  // The pronoun is the object of the verb before it.
  Trace(*this, a, you ? "[YOU_PO_V]" : "[IT_PO_V]");
  return false;
}

// --- The code steps ---

void TWypowiedzenieEn::ResolveCode11(int a) {
  // Only 53 is a final choice here. Codes 4 and 10 are still ambiguous and are settled by the
  // later branches of the same turn of the main walk.
  if (IsValidWord(a)) SetCode(*this, a, AfterByOrBeHave(*this, a) ? 53 : SavedCodeIs(a, 13) ? 4 : 10);
}

void TWypowiedzenieEn::ResolveCode14Or57(int a) {
  // Without a participle clue, 57 becomes the verb code 31 at once, while 14 becomes 4 and goes on
  // to the noun or verb tests.
  if (IsValidWord(a)) SetCode(*this, a, AfterByOrBeHave(*this, a) ? 53 : WordCodeIs(a, 57) ? 31 : 4);
}

void TWypowiedzenieEn::ResolveCode13Or56(int a) {
  if (!IsValidWord(a)) return;
  const int b = a - 1;
  if (AfterByOrBeHave(*this, a)) {
    SetCode(*this, a, 53);
  } else if (OneOf(*this, BackNot(*this, b), kToDoAndModalWords)) {
    // After "to", "do" or a modal the form is a base form. This comes after the participle test,
    // so "by" or "have" nearer the word wins.
    SetCode(*this, a, 31);
  } else if (FindCode(b, kContentCodes, true, false) < 0 && WordCodeIn(a + 1, kObjectCodes) &&
             !WordHasFeature(a + 1, feature::Number) && !WordHasFeature(b, feature::Number)) {
    SetCode(*this, a, 31);
  } else if (WordsAre(a, {"cut", "off"})) {
    // Must precede the code-13 fallback, which would otherwise give "cut" a 4 or a 10.
    SetCode(*this, a, 56);
  } else if (WordCodeIs(a, 13)) {
    // Participle clues were ruled out above, so from here the result is 4 when the saved code is
    // 13 and 10 otherwise. A word with code 56 that met no rule keeps 56.
    ResolveCode11(a);
  }
}

// --- The pass ---

void TWypowiedzenieEn::RestoreProvisionalCodes() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    // Only marked words are restored. Writing back the saved code of other words would undo the
    // readings the pass has just chosen.
    if (!word.ProvisionalCodeMark) continue;
    word.SetGrammarCode(word.SavedGrammarCode);
    word.ProvisionalCodeMark = false;
  }
}

void TWypowiedzenieEn::ResolveNounVerbForms() {
  const int count = WordCount();
  // Adjective readings of code 27 for the length of the pass, so that the
  // next word sees an adjective before it. The saved code, which gives the
  // 27 back, is the code the saving pass keeps for an ambiguous word; it is
  // written here too, so that a word that pass did not reach is not left
  // without a code.
  for (int i = 0; i < count; ++i)
    if (WordCodeIs(i, 27) && AdjectiveReadingFits(i)) {
      Word(i)->SavedGrammarCode = 27;
      SetCode(*this, i, 21);
      Word(i)->ProvisionalCodeMark = true;
    }

  // Left to right matters: a word sees its left neighbours with their chosen codes and its right
  // neighbours mostly still ambiguous. Reversing the walk would change the results.
  for (int i = 0; i < count; ++i) {
    TWypSlowoEn& word = *Word(i);
    if (WordCodeIs(i, 11))
      ResolveCode11(i);
    else if (WordCodeIn(i, {14, 57}))
      ResolveCode14Or57(i);
    else if (WordCodeIn(i, {13, 56}))
      ResolveCode13Or56(i);

    // Read after the steps above, so a word they have just moved to 4 or 10 is settled in this
    // same turn.
    const int code = word.GrammarCode;
    const bool savedCode13 = SavedCodeIs(i, 13);
    // Comes before all noun tests, so a verb after a subject "you" or "it" cannot be lost to them.
    // For example, "it works" with code 17 becomes 32.
    if (WordCodeIn(i, kPronounSubjectCodes) && VerbAfterPronounFits(i)) {
      SetCode(*this, i, savedCode13 ? 35 : code == 17 ? 32 : code == 10 ? 52 : 31);
    } else if (WordCodeIn(i, kNounOrVerbCodes)) {
      // Noun clues come first, but a finite verb beside the word counts only without a modal or
      // "to" before it, and a participle neighbour only if no verb clue holds either. If nothing
      // fits, the code stays ambiguous.
      if (NounReadingFits(i) || FollowsThisOneAnother(i) || (!FollowsModalOrTo(i) && FiniteVerbBesideFits(i)) ||
          (!FollowsModalOrTo(i) && !VerbReadingFits(i) && ParticipleNeighbourFits(i)))
        SetCode(*this, i, english_codes::NounReadingOf(code));
      else if (FollowsModalOrTo(i) || VerbReadingFits(i))
        SetCode(*this, i, savedCode13 ? 35 : 31);
    } else if (code == 17) {
      // The participle neighbour comes last here, after the third-person test. A word that no test
      // settles keeps 17.
      if (NounReadingFits(i) || FiniteVerbBesideFits(i) || PluralNounReadingFits(i))
        SetCode(*this, i, 15);
      else if (ThirdPersonVerbFits(i))
        SetCode(*this, i, 32);
      else if (ParticipleNeighbourFits(i))
        SetCode(*this, i, 15);
    } else if (code == 10) {
      if (NounReadingFits(i) || FiniteVerbBesideFits(i) || NounReadingOfCode10Fits(i) ||
          (!VerbReadingOfCode10Fits(i) && ParticipleNeighbourFits(i))) {
        // The saved code tells what kind of form the 10 came from, so it picks the result: 10
        // gives the noun code 1, while 11 and 13 give 2. With another saved code the word keeps
        // 10.
        if (SavedCodeIs(i, 10))
          SetCode(*this, i, 1);
        else if (SavedCodeIn(i, {11, 13}))
          SetCode(*this, i, 2);
      } else if (VerbReadingOfCode10Fits(i)) {
        if (SavedCodeIn(i, {10, 11}))
          SetCode(*this, i, 52);
        else if (savedCode13)
          SetCode(*this, i, 35);
      }
    } else if (code == 13 && OneOf(*this, i, kRetextedAfterDeterminer) && OneOf(*this, i - 1, kDeterminersWithNo)) {
      ReplaceWordText(i, Is(*this, i, "like") ? std::string("like4") : word.Text + "1", false);
    } else if (code == 51) {
      // A past form after a determiner becomes a participle, as in "the broken car". The
      // exceptions are determiners that can be subjects themselves, such as "each" or "some", and
      // a number after a month name, as in a date.
      const int c = Back(*this, i - 1);
      const bool keepsPastForm =
          (OneOf(*this, c, kAllBoth) && OneOf(*this, c - 1, kSubjectsBeforeAllBoth)) ||
          OneOf(*this, c, kNoDeterminerBeforeParticiple) || (Is(*this, c, "many") && Word(c)->SourceCapital != 0) ||
          (WordHasFeature(c, feature::Number) && LemmaInCategory(c - 1, "monthname$")) ||
          ((WordHasFeature(c, feature::Number) || OneOf(*this, c, kAllBoth)) && Is(*this, i, "had"));
      // The second participle of a pair gets its 53 ahead of the walk, which then no longer finds
      // 51 there and leaves it alone.
      if (WordClassIs(c, word_class::Determiner) && !keepsPastForm) {
        SetCode(*this, i, 53);
        // "a broken and burnt car": the second participle too.
        if (OneOf(*this, i - 1, kIndefiniteArticles) && Is(*this, i + 1, "and") && WordCodeIs(i + 2, 51))
          SetCode(*this, i + 2, 53);
      }
    }
  }

  // Must wait until the walk is over, because NounReadingFits needs the lent 21 to see an
  // adjective before a word.
  RestoreProvisionalCodes();

  // Marks neighbouring words that both stayed ambiguous; no code changes here.
  for (int i = 0; i < count; ++i) {
    if (WordCodeIs(i, 17) && WordCodeIs(i + 1, 4))
      Trace(*this, i, "[17+4]");
    else if (WordCodeIs(i, 4) && WordCodeIs(i + 1, 17))
      Trace(*this, i, "[4+17]");
  }
}

}  // namespace vrk
