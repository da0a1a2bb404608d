// The idiom list and noun + infinitive renderings: fixed Polish renderings
// of single words and short phrases in typical contexts ("since", "whose",
// "welcome", "so", "sorry" ...), and a noun or adjective + to-infinitive as
// "do" + a verbal noun in the genitive ("ability to swim": "zdolność
// pływania", "available to buy": "dostępny do kupienia").
//
// Every forced rendering is Polish unless a rule says otherwise.
#include <string_view>

#include "engine/english/english_utterance.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// Word feature numbers, tested through HasFeature, WordHasFeature or a FeatureSet. The two codes
// for "whose" are the only ones this code sets on a word itself, and it sets them as a pair.
constexpr int kYearWord = 34;
constexpr int kAnimal = 163;
constexpr int kTitle = 165;
constexpr int kFirstName = 166;
constexpr int kMaleName = 167;
constexpr int kFemaleName = 168;
constexpr int kSurname = 169;
constexpr int kForced = 185;
constexpr int kWhoseCase = 93;  // with 97: the genitive of "whose"
constexpr int kWhoseAgreement = 97;

constexpr std::string_view kReflexives =
    "<self1><self2><myself><yourself><thyself><himself><herself><itself><ourselves><yourselves><themselves>"
    "<oneself>";
constexpr std::string_view kIntentionNouns =
    "<intention><care><purpose><goal><objective><subject><aim><plan><decision><idea><hope><ambition><way>"
    "<challenge><compromise><message>";

// Codes of nouns and pronouns that may stand before a participle.
const CharSet kNominalCodes = [] {
  CharSet codes;
  for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 60, 61, 62, 65, 66})
    codes.Add(static_cast<unsigned char>(c));
  return codes;
}();
// Starts as a copy of kNominalCodes, so it must stay below it: objects of one source file are
// initialised from top to bottom, and a copy taken earlier could miss the codes. A code added to
// the nominal set therefore also counts as a subject code.
const CharSet kSubjectCodes = [] {
  CharSet codes = kNominalCodes;
  for (int c : {80, 81, 104, 105}) codes.Add(static_cast<unsigned char>(c));
  for (int c = 116; c <= 130; ++c) codes.Add(static_cast<unsigned char>(c));
  return codes;
}();

}  // namespace

// Checks the index first, so callers may pass i - 1 for the first word and simply get false.
bool TWypowiedzenieEn::HasCapitalMark(int i) const {
  return IsValidWord(i) && (Word(i)->InitialCapital != 0 || Word(i)->AllCapitals != 0);
}

// A comma can be a word of its own or part of the text after word i. After word 2 the answer is 4
// in the first case and 3 in the second, and -1 when there is no comma. The position is not
// checked against the end of the sentence, so test it with IsValidWord before reading the word.
int TWypowiedzenieEn::WordAfterComma(int i) const {
  if (WordIs(i + 1, ",", false, false)) return i + 2;
  return IsValidWord(i) && TextAfterContains(i, ",") ? i + 1 : -1;
}

// Mirror of WordAfterComma, with the same two ways of storing a comma. The second needs a real
// word on both sides of it.
bool TWypowiedzenieEn::CommaBefore(int i) const {
  return WordIs(i - 1, ",", false, false) || (IsValidWord(i - 1) && IsValidWord(i) && TextAfterContains(i - 1, ","));
}

// One pass from left to right in which the first matching branch claims the word, so the order of
// the branches matters. Some branches claim it even if their inner rule then does nothing: a form
// of "refer" never reaches the later rules. Words left over go to ApplyLowerCaseIdiom unless they
// carry a capital that does not come from the source position test below.
void TWypowiedzenieEn::ApplyIdiomList() {
  const bool polish = TargetLanguage == kLangPolish;
  const int count = WordCount();
  // Bounded by the count at entry and by the current one: positions beyond the original length are
  // not visited, and Word(i) stays in range if the sentence gets shorter.
  for (int i = 0; i < count && i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    const auto force = [&](int j, std::string_view text) { ForceForTarget(j, text, {}); };

    if (WordClassIs(i, word_class::Conjunction) && w.TextIs("since", false, false)) {
      int c = FindVerbLike(i, false);
      // The verb found first may have no tense of its own; the choice below needs one, so the main
      // verb of its clause is taken instead.
      if (IsValidWord(c) && Word(c)->TenseCode == 0) c = ClauseMainVerb(c, false);
      if (!IsValidWord(c)) continue;
      const TWypSlowoEn& verb = *Word(c);
      // Aspect is tested before the other tenses, so "since he has come" gives "odkąd" (from that
      // time) although its tense code may also be in the set below. "Since he knows", with tense 1
      // and no perfect, gives "ponieważ" (because). Any other tense leaves the word alone.
      if (verb.AspectCode == 3 || verb.AspectCode == 4 || verb.TenseCode == 2)
        force(i, "odkąd"_w);
      else if (TenseIn(c, CharSet{1, 3, 4, 6, 8}))
        force(i, "ponieważ"_w);
      continue;
    }

    if (w.TextIs("whose", false, false) && !IsQuestionStart(i)) {
      // The nearest noun group to the left is taken as the owner; its head decides between "który"
      // and "czyj". With no such group nothing is changed.
      int n = i - 1;
      while (n >= 0 && !InNounGroup(n)) --n;
      if (n < 0) continue;
      const int head = NounGroupHead(n);
      if (TargetLanguage == kLangGerman) {
        // German gets only the case and the agreement features, with no forced word; languages
        // other than German and Polish fall through the empty branch untouched.
        w.Case = 2;
        w.IncludeFeatures(FeatureSet{kWhoseCase, kWhoseAgreement});
      } else if (!polish) {
      } else if (WordHasFeature(head, feature::Thing) || WordHasFeature(head, kAnimal)) {
        // "the house whose roof": "dom, którego dach".
        w.ForceEquivalents("który *52"_w, false);
        w.Case = 2;
        w.IncludeFeatures(FeatureSet{kWhoseCase, kWhoseAgreement});
      } else {
        w.ForceEquivalents("czyj *52", false);
        // "czyj" gets the genitive marks only when "whose" closes its own noun group. If a noun
        // follows in the group, case and features stay as they were.
        if (IsNounGroupEnd(i)) {
          w.IncludeFeatures(FeatureSet{kWhoseCase, kWhoseAgreement});
          w.Case = 2;
        }
      }
      continue;
    }

    const bool participle = WordCodeIn(i, CharSet{51, 53}) && w.EdRole == 1;
    if (LemmaIs(i, "refer")) {
      if (participle && WordCodeIn(i - 1, kNominalCodes) && WordIs(i + 1, "to", false, false) && !InNounGroup(i + 2)) {
        // "the book referred to": "wzmiankowana książka".
        if (polish) {
          // The Polish verb takes a direct object, so "to" has nothing to render and is silenced.
          w.ForceEquivalents("wzmiankować *8"_w, false);
          Word(i + 1)->OutputFlag = 0;
        }
      } else if (participle && !w.HasFeature(kForced) && WordsAre(i + 1, {"to", "as"}) && InNounGroup(i + 3) &&
                 !InSubjectGroup(i + 3) && polish) {
        // "nazywać" takes a bare instrumental, so both "to" and "as" are silenced and the group
        // after them is put in case 5, the same case that "$as:5" names.
        w.ForceEquivalents("nazywać *8 $as:5"_w, false);
        Word(i + 1)->OutputFlag = 0;
        Word(i + 2)->OutputFlag = 0;
        GroupOf(i + 3)->TargetCase = 5;
      }
    } else if ((w.TextIs("cup", false, false) || w.TextIsOneOf("<center><centre>", false, false)) && HasCapitalMark(i) &&
               (HasCapitalMark(i - 1) || (IsValidWord(i - 1) && StartsUpperCase(Word(i - 1)->Text)))) {
      // "the World Cup", "the Kennedy Center".
      if (ForceForTarget(i, w.TextIs("cup", false, false) ? "puchar *11" : "centrum *3", {}) &&
          w.HasFeature(feature::GroupHead))
        MarkGroupHead(i, true);
    } else if (w.TextIs("just", false, false) &&
               (WordIs(i - 1, "not", false, false) || WordIsOneOf(i + 1, "<a><an>", false, false))) {
      force(i, "tylko *6");
    } else if (w.TextIs("peoples", false, false) && WordClassIs(i, word_class::Noun)) {
      force(i, "ludy *4");
    } else if (w.TextIs("sir", false, false)) {
      if (!polish) continue;
      // "Sir" before a first name or surname becomes "pan"; elsewhere only the kind of its group
      // changes and the word is not forced.
      if (WordHasAnyFeature(i + 1, FeatureSet{kFirstName, kSurname}))
        w.ForceEquivalents("pan *03", false);
      else if (IsInGroup(i))
        GroupOf(i)->SetKind(46);
    } else if (w.TextIs("vice", false, false) && WordHasFeature(i + 1, kTitle)) {
      force(i, "wice");
    } else if (w.TextIs("too much", false, false) && WordClassIs(i + 1, word_class::Noun)) {
      force(i, "za dużo"_w);
    } else if (w.TextIs("one another", false, false)) {
      // After "follow" or "succeed" the phrase means a sequence, "one after the other"; this test
      // must come first because the group test below would also accept such a phrase.
      if (LemmaIsOneOf(i - 1, "<follow><succeed>"))
        force(i, "jeden po drugim");
      else if (GroupKindIs(i, 6))
        force(i, "jeden drugiego");
    } else if (w.TextIs("having", false, false) && w.OutputFlag != 0 && w.IngRole == 2) {
      force(i, "posiadać *8"_w);
    } else if (w.TextIs("friend", false, false) && !IsNounGroupEnd(i) && WordHasFeature(i + 1, kFemaleName) &&
               !WordHasFeature(i + 1, kMaleName)) {
      // A name marked as both female and male does not reach this line, so an ambiguous name keeps
      // the ordinary rendering of "friend".
      force(i, "przyjaciółka *2o"_w);
    } else if (w.TextIs("welcome", false, false) && i == 0) {
      // "Welcome to Poland": "Witamy w Polsce".
      if (!polish) continue;
      // Only "Welcome to ..." and the single word "Welcome" are greetings here; in "Welcome home"
      // the word keeps its usual rendering. Word(1) is read only once "to" has been found there.
      const bool to = WordIs(1, "to", false, false);
      if (to || WordCount() == 1) w.ForceEquivalents("witamy", false);
      if (to) Word(1)->ForceEquivalents("w *75 $6", false);
    } else if (w.TextIs("following", false, false) && w.IngRole == 2 && EdRoleIs(i - 1, 1) && IsNounGroupStart(i + 1)) {
      force(i, "w *75 następstwie $2"_w);
    } else if (w.TextIs("as", false, false)) {
      ApplyAsIdiom(i);
    } else if (w.SourceCapital != 0 || w.InitialCapital == 0) {
      ApplyLowerCaseIdiom(i);
    } else if (WordClassIs(i, word_class::Noun)) {
      // Written with a capital only inside the sentence: a name's part.
      if (w.TextIsOneOf("<center><centre>", false, false))
        force(i, "centrum *3");
      else if (w.TextIs("bay", false, false))
        force(i, "zatoka *2");
    }
  }
}

// "as" between two nouns after a verb ("work as a teacher"), or before a
// person followed by the subject and its verb: "jako".
void TWypowiedzenieEn::ApplyAsIdiom(int i) {
  // Four conditions together: nouns on both sides, no "much the same" before, a verbal form just
  // before the left group, and a right group that closes the sentence. GroupEnd with true gives
  // the position after the group, hence the comparison with WordCount().
  const bool plain = HeadIsNoun(i - 1, false, true) && HeadIsNoun(i + 1, false, true) &&
                     !WordIs(GroupStart(i - 1, false), "much the same", false, false) &&
                     IsVerbalForm(GroupStart(i - 1, true), false) && GroupEnd(i + 1, true) >= WordCount();
  bool jako = plain;
  if (!plain && InBareNounGroup(i + 1) && WordHasFeature(NounGroupHead(i + 1), feature::Person)) {
    const int d = GroupEnd(i + 1, false);
    // In "As a child, the poet swam" d is 2. The subject is word 3, or 4 if the comma is a word,
    // and the verb is looked for right after its group. Without a comma the result is -1, which
    // IsValidWord rejects.
    const int subject = WordAfterComma(d);
    jako = (IsValidWord(subject) && GroupKindIs(subject, 6) && IsConjugatedVerb(GroupEnd(subject, true))) ||
           WordHasAnyFeature(i - 1, FeatureSet{kFirstName, kSurname});
  }
  if (jako && TargetLanguage == kLangPolish) Word(i)->ForceEquivalents("jako *6", true);
}

// The idioms of words written as in the dictionary (or opening the sentence).
void TWypowiedzenieEn::ApplyLowerCaseIdiom(int i) {
  const bool polish = TargetLanguage == kLangPolish;
  TWypSlowoEn& w = *Word(i);
  const auto force = [&](int j, std::string_view text) { ForceForTarget(j, text, {}); };

  if (w.TextIs("intellectual life", false, false)) {
    if (!IsNounGroupStart(i) && WordIs(i - 1, "and", false, false) && IsAdjectival(i - 2))
      w.ForceEquivalents("intelektualne *5 życie *3"_w, false);
  } else if (w.HasFeature(kYearWord) && IsOneWordNounGroup(i) && WordIs(i - 1, "in", false, false)) {
    // "in 1990": "w 1990 roku".
    if (polish) w.AddSuffix("roku");
  } else if (w.TextIs("called", false, false)) {
    if (w.EdRole == 1 && InNounGroup(i) && WordClassIs(i + 1, word_class::Noun) &&
        (!IsNounGroupEnd(i) || IsOneWordNounGroup(i + 1)))
      force(i, "nazywać *8"_w);
  } else if (w.TextIsOneOf(kReflexives, false, false)) {
    // "see for yourself": "zobacz sam".
    if (polish && IsOneWordGroup(i) && w.OutputFlag != 0 && WordIs(i - 1, "for", false, false) &&
        LemmaIsOneOf(i - 2, "<see><hear>")) {
      // "sam" agrees with the subject, so the preposition is silenced and the group is moved to
      // case 1 instead of the case "for" would ask for.
      Word(i - 1)->OutputFlag = 0;
      w.ForceEquivalents("sam *52", false);
      TWypGrupaEn& group = *GroupOf(i);
      group.IncludeFlags(GroupFlagSet{}.Include(35).Include(36));
      group.TargetCase = 1;
    }
  } else if (w.TextIs("given", false, false)) {
    if (CommaBefore(i) && WordIsOneOf(i + 1, "<that><that4>", false, false)) force(i, "zważywszy *6"_w);
  } else if (w.TextIs("so", false, false)) {
    const bool opening = i == 0 && WordAfterComma(0) > 0;
    // An adjective or adverb after "so" is excluded because there it marks degree: "It rained, so
    // we left" gets "więc", but ", so good" does not.
    const bool afterComma = CommaBefore(i) && IsValidWord(i + 1) && !IsAdjectival(i + 1) &&
                            !WordClassIs(i + 1, word_class::Adverb);
    const bool beforeSubject = i == 0 && InSubjectGroup(1) && WordCodeIn(1, kSubjectCodes);
    if (opening || afterComma || beforeSubject) {
      force(i, "więc"_w);
    } else if (WordIs(i - 1, "or", false, false) &&
               (IsLastWord(i) || (InNounGroup(i - 2) && IsCardinal(GroupStart(i - 2, false))))) {
      // "five or so": "mniej więcej pięć".
      force(i, "mniej więcej"_w);
    } else if (IsLastWord(i) && WordClassIs(i - 1, word_class::Verb) &&
               LemmaIsOneOf(i - 1, "<think><hope><suppose><believe><expect>")) {
      // "I think so": "myślę, że tak"; "I don't think so": "nie sądzę".
      if (Word(i - 1)->NegationCode > 0) {
        if (polish) w.OutputFlag = 0;
        if (LemmaIs(i - 1, "think")) force(i - 1, "sądzić *8"_w);
      } else {
        // The comma and "że" are attached to this word as a prefix because the English sentence
        // has no word that could carry them.
        if (polish) w.AddPrefix(", że"_w);
        force(i, "tak *6"_w);
      }
    }
  } else if (w.TextIs("well", false, false)) {
    if (w.SourceCapital != 0 && !InNounGroup(i) && WordAfterComma(i) > 0) force(i, "a więc"_w);
  } else if (w.TextIs("back", false, false)) {
    // "back in 1990" drops "back" here; the year gets its "roku" from the rule above when the loop
    // reaches it.
    if (polish && !InNounGroup(i) && WordIs(i + 1, "in", false, false) && WordHasFeature(i + 2, kYearWord))
      w.OutputFlag = 0;
  } else if (WordsAre(i, {"it1", "is", "possible"}) && IsValidWord(i + 2)) {
    // "it is possible to go": "można iść".
    if (polish && IsToInfinitive(i + 4)) {
      // Counted from i, the words are "it", "is", "possible", "to" and the verb, so the infinitive
      // test looks at i + 4. "można" replaces all of the first three words, and the verb itself is
      // not changed.
      w.OutputFlag = 0;
      Word(i + 1)->OutputFlag = 0;
      Word(i + 2)->ForceEquivalents("można *6"_w, false);
    }
  } else if (IsValidWord(i + 1) && WordsAre(i, {"and", "then"})) {
    // A result at or past WordCount() means that no verb follows. If one does, "and then" joins
    // clauses and keeps its ordinary rendering.
    if (FindVerbLike(i + 2, false) >= WordCount()) {
      force(i, "a *51");
      force(i + 1, "następnie *6"_w);
    }
  } else if (w.TextIs("for a long time", false, false)) {
    // Tense 2 or 8 gives "przez", a time that was filled: "he waited for a long time". Any other
    // tense, or no verb at all, gives "na".
    const int verb = ClauseVerb(i);
    force(i, IsValidWord(verb) && (Word(verb)->TenseCode == 2 || Word(verb)->TenseCode == 8) ? "przez długi czas"_w
                                                                                               : "na długi czas"_w);
  } else if (w.TextIsOneOf("<I am afraid><I'm afraid>", false, false) && WordIs(i + 1, "of", false, false)) {
    // "I am afraid of dogs": "boję się psów", not "niestety".
    force(i, "boję się"_w);
  } else if (w.TextIs("sorry", false, false) && WordCount() == 1) {
    force(i, "przepraszam");
  }
}

// b is the position of the verb, not of "to". Returns true only if the word was changed, so a
// caller can add its own wording after success.
bool TWypowiedzenieEn::RenderVerbalNounAt(int b, bool withDo) {
  // The infinitive test comes before Word(b) is read, as callers pass computed positions that may
  // lie past the end. A verb that already has a target form is refused, so a second call cannot
  // add another "do ".
  if (TargetLanguage != kLangPolish || !IsToInfinitive(b) || Word(b)->TargetVerbForm > 0) return false;
  TWypSlowoEn& verb = *Word(b);
  verb.TargetVerbForm = 9;
  if (withDo) verb.WordsBefore.push_back("do ");
  verb.Case = 2;
  return true;
}

void TWypowiedzenieEn::ApplyNounInfinitiveRenderings() {
  const bool polish = TargetLanguage == kLangPolish;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (w.TextIsOneOf("<available><acceptable><affordable>", false, false) && GroupKindIn(i, Kinds({17, 27}))) {
      // Adjuncts between the adjective and "to" are stepped over, and + 1 moves from "to" to the
      // verb: in "available now to buy", with "available" at i, that is i + 3.
      RenderVerbalNounAt(SkipAdjunctRun(i + 1, false) + 1, true);
    } else if (w.TextIs("ability", false, false) && IsNounGroupEnd(i)) {
      // No "do" here, because "zdolność" takes the genitive directly.
      RenderVerbalNounAt(i + 2, false);
    } else if (LemmaIsOneOf(i, "<restriction><task><thing><problem><variable><procedure>") && IsNounGroupEnd(i) &&
               WordsAre(i + 1, {"to", "be"}) && IsValidWord(i + 3) && EdRoleIs(i + 3, 1) &&
               Word(i + 2)->TargetVerbForm <= 0 && Word(i + 3)->TargetVerbForm <= 0) {
      // "the task to be done": "zadanie do zrobienia".
      if (!polish) continue;
      // The verbal noun is built on the participle, so "be" is silenced. RenderVerbalNounAt cannot
      // do this, since it accepts only a to-infinitive; the same three settings are made by hand.
      Word(i + 2)->OutputFlag = 0;
      TWypSlowoEn& participle = *Word(i + 3);
      participle.TargetVerbForm = 9;
      participle.WordsBefore.push_back("do ");
      participle.Case = 2;
    } else if (!(IsOrdinal(i) && InNounGroup(i))) {
      // Everything except an ordinal inside a noun group is handled in this branch; only such
      // ordinals reach the last one.
      if (GroupKindIs(i, 6) && LemmaIsOneOf(i, kIntentionNouns) && LemmaIs(i + 1, "be") && IsToInfinitive(i + 3)) {
        // "the aim is to win": "celem jest wygrać".
        if (polish) GroupOf(i)->TargetCase = 5;
      } else if (IsPredicative(i) && LemmaIs(i, "have1") && InBareNounGroup(i + 1) &&
                 !WordHasFeature(i + 1, feature::ClauseStart)) {
        // "I have nothing to say": "nie mam nic do powiedzenia".
        int e = GroupEnd(i + 1, false) + 1;
        if (GroupKindIs(e, 27)) e = GroupEnd(e, false) + 1;
        ++e;
        // The lemma is tested first, so after "have" no verb other than "say" is turned into a
        // verbal noun.
        if (LemmaIs(e, "say") && RenderVerbalNounAt(e, true))
          Word(e)->ForceEquivalents("powiedzieć *9 $to:3"_w, false);
      }
    } else {
      // "the first to arrive": "pierwszy do przybycia".
      RenderVerbalNounAt(GroupEnd(i, false) + 2, true);
    }
  }
}

}  // namespace vrk
