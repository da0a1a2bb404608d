// Final idioms, genitive attributes and the German genitive.
#include <algorithm>
#include <string>
#include <vector>
#include <string_view>

#include "engine/english/english_rule_tables.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/character_tests.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/foundations/text_scanning.h"
#include "engine/sentence/utterance_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

// These constants are feature numbers. Grammar codes use the same range of integers, so 21 is a
// mark here but a word code in WordCodeIs, and the two must not be mixed up.
constexpr int kTenseFromPredicate = 188;
constexpr int kPersonFromPredicate = 189;
constexpr int kLooseBe = 222;
constexpr int kThereKept = 135;
constexpr int kVerbBeforeSubject = 100;
constexpr int kMainVerbAfterModal = 39;
constexpr int kPassiveBe = 44;
constexpr int kModalAuxiliary = 45;
constexpr int kContinued = 21;
// Marks a word whose target number was set on purpose. The steps that would derive the number from
// the code or the equivalent leave such a word alone.
constexpr int kOwnTargetNumber = 90;
constexpr int kReportedPassive = 77;
constexpr int kAgentPassive = 79;
constexpr int kPerfectParticiple = 35;

constexpr std::string_view kObjectPronouns = "<me><you><you2><thee><him><her><it><it2><us><them>";
constexpr std::string_view kFormsOfBe = "<is><are><was><wast><wert><were>";
constexpr std::string_view kFormsOfHave = "<have><hast><has><had><hadst>";
constexpr std::string_view kFutureAuxiliaries = "<will><willt><shall><shalt><would><wouldest><wouldst>";
constexpr std::string_view kPlacePrepositions = "<under><in><on><at>";
constexpr std::string_view kCollectiveAdjectives = "<curious><Polish><English><dead><rich><poor>";

// A clock time starts at word k: "ten o'clock", "a quarter past five",
// "half past six", "ten to six" (a few words ahead at most).
bool ClockTimeFollows(const TWypowiedzenieEn& u, int k) {
  // Looks at four words at most. "past" or "to" must not be the first of them, since a clock time
  // needs something before it: in "half past six" n is k + 1 and the cardinal is at k + 2.
  for (int n = k; n < k + 4 && u.IsValidWord(n); ++n) {
    if (u.WordIs(n, "o'clock", false, false)) return true;
    if (u.WordIsOneOf(n, "<past><to>", false, false) && n > k && u.IsCardinal(n + 1)) return true;
  }
  return false;
}

}  // namespace

// Walk 1: the web-site phrases of the utterance join the list's context,
// each once, for the rendering of "site" in later utterances.
void TWypowiedzenieEn::ApplyFinalIdiomList() {
  // Runs before the walks that move and delete words. Without an owning list there is no context
  // to add to, and the std::find test keeps a repeated phrase from being stored twice.
  if (Owner != nullptr) {
    std::vector<std::string>& mentions = Owner->SiteMentions;
    for (int i = 0; i < WordCount(); ++i) {
      const std::string& base = Word(i)->BaseForm;
      if (LemmaIsOneOf(i, kSitePhrases) && std::find(mentions.begin(), mentions.end(), base) == mentions.end())
        mentions.push_back(base);
    }
  }
  ApplyFinalIdiomWalk();
  ApplyFinalWordAttributes();
}

// Walk 2: small idioms and word-order moves.
void TWypowiedzenieEn::ApplyFinalIdiomWalk() {
  const bool polish = TargetLanguage == kLangPolish;
  const bool german = TargetLanguage == kLangGerman;
  TWypSlowaEn& words = *GetWords();
  // The count is read anew on each pass because a rule may delete a word. Each rule ends in
  // "continue", so the first one that fits a word is the only one applied to it, and the order of
  // the rules matters.
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);

    if (w.TextIs(",", false, false) && WordIs(i + 1, "and", false, false)) {
      // A word with OutputFlag 0 stays in the list but is left out of the rendering, so positions
      // and groups do not shift.
      w.OutputFlag = 0;
      continue;
    }

    if (w.TextIs("enough", false, false) && IsListEnd(i - 1)) {
      // "big enough" becomes "enough big" ("dość duży").
      words.MoveWord(i, i - 1);
      continue;
    }

    if (w.TextIs("very", false, false) && WordIs(i + 1, "much", false, false)) {
      // The verb before the object pronouns: "I like you very much".
      const bool afterVerb = WordClassIn(SkipWords(i - 1, kObjectPronouns, true), WordClassSet{1U << word_class::Verb}) &&
                             WordCodeIn(i + 2, CharSet{51, 53});
      const int after = SkipWords(i + 2, kObjectPronouns, false);
      if (afterVerb || after >= WordCount() || WordIsOneOf(after, "<a><an><the><,>", false, false)) {
        w.ChangeText("verymuch1");
        words.DeleteWord(i + 1);
        // Steps back so that the loop looks at the merged word at the same position and misses
        // none after the deletion.
        --i;
      }
      continue;
    }

    if (w.TextIs("near", false, false) && InBareNounGroup(i + 1) && (!InNounGroup(i) || IsNounGroupStart(i))) {
      // "near" inside a group, after its first word, is left as it is. Before a bare group it
      // takes code 90 and puts that group into case 2.
      w.SetGrammarCode(90);
      GroupOf(i + 1)->Case = 2;  // a bare noun group
      continue;
    }

    if (w.TextIs("there", false, false)) {
      // Has to run before the test of "was": it may turn the noun group after the verb into the
      // subject, and InSubjectGroup below then gives a different answer.
      ApplyThereBe(i);
      if (WordIs(i + 1, "was", false, false)) {
        TWypSlowoEn& was = *Word(i + 1);
        if (InSubjectGroup(i + 2)) {
          was.IncludeFeature(kVerbBeforeSubject);
        } else if (polish || german) {
          // "there was a storm": "było", neuter singular; German "es gab".
          was.GenderClass = polish ? 4 : 3;
          was.VerbNumber = 1;
        }
      }
      continue;
    }

    if (w.TextIs("the", false, false) && WordCodeIs(i + 1, 21) &&
        WordIsOneOf(i + 1, kCollectiveAdjectives, false, false) && InSameGroup(i, i + 1) &&
        GroupOf(i)->First == i && GroupOf(i)->Last == i + 1 && !GroupOf(i)->IsSubjectGroup()) {
      // "the rich": the people, plural.
      GroupOf(i)->Number = 2;
      continue;
    }

    // ChooseMeaningOfClass stands last because it changes the word. It must not run for "a cold
    // day", where the group goes on after the adjective.
    if (w.TextIsOneOf("<a><an>", false, false) && WordClassIs(i + 1, word_class::Adjective) &&
        InSameGroup(i, i + 1) && GroupOf(i)->First == i && GroupOf(i)->Last == i + 1 &&
        Word(i + 1)->ChooseMeaningOfClass(word_class::Noun)) {
      // "I have a cold": an article before an adjective alone makes it the
      // noun ("przeziębienie", not "zimny").
      MarkGroupHead(i + 1, false);
      ++i;
      continue;
    }

    if (LemmaIs(i, "continue")) {
      // Without an infinitive after it "continue" keeps its own rendering. Otherwise the
      // infinitive takes over tense, person, verb form and negation, because "continue" itself is
      // rendered as an adverb and can no longer carry them.
      const int b = FindInfinitiveVerb(SkipNotAndAdverbs(i + 1, false));
      if (b > 0 && polish) {
        // "he continues to work": "on nadal pracuje".
        w.ForceEquivalents("nadal", false);
        TWypSlowoEn& verb = *Word(b);
        verb.TenseCode = w.TenseCode;
        verb.PersonNumberCode = w.PersonNumberCode;
        verb.TargetVerbForm = w.TargetVerbForm;
        verb.NegationCode = w.NegationCode;
        // In a passive such as "continues to be used" the mark belongs on the main verb of the
        // compound and not on its "be".
        const int marked = verb.HasFeature(kPassiveBe) ? CompoundMainVerbOf(b, false) : b;
        if (IsValidWord(marked)) Word(marked)->IncludeFeature(kContinued);
      }
      continue;
    }

    if (LemmaIs(i, "need") && w.NegationCode > 0 && WordIs(i + 1, "not", false, false)) {
      if (polish) w.ForceEquivalents("musieć *8"_w, false);
      continue;
    }

    if (w.TextIs("not", false, false) && WordIs(i + 1, "yet", false, false) && w.OutputFlag != 0) {
      // The target of a move to the right is counted before the word is taken out: with "not" at 0
      // and "yet" at 1 the target 2 gives "yet not". The step after it skips the pair, which would
      // otherwise be looked at again.
      words.MoveWord(i, i + 2);
      ++i;
      continue;
    }

    if (w.TextIs("yet", false, false) && IsLastWord(i) && !WordIs(i - 1, "not", false, false)) {
      // "he has not come yet": "on jeszcze nie przyszedł", "yet" before the
      // negated verb of its clause (asked once: "yet" ends the utterance).
      const auto negatedVerb = [&](int k) { return Word(k)->NegationCode > 0 && Word(k)->OutputFlag != 0; };
      // Goes back to the nearest negated verb but not beyond the word that opens the clause, which
      // is itself still tested. If none is found, "yet" stays at the end.
      int k = i - 1;
      while (k >= 0 && !negatedVerb(k) && !WordHasFeature(k, feature::ClauseStart)) --k;
      if (k >= 0 && negatedVerb(k)) words.MoveWord(i, k);
    }
  }
}

// "there" + a form of "be": the noun group after it becomes the subject
// ("there is a cat on the roof": "na dachu jest kot"), and "there is no"
// becomes "nie ma" + genitive.
void TWypowiedzenieEn::ApplyThereBe(int i) {
  // "Is there any milk?": the form of "be" before "there" asks; "there"
  // is not "tam" ("czy jest jakieś mleko?").
  if (TargetLanguage == kLangPolish && WordIsOneOf(i - 1, kFormsOfBe, false, false) && IsQuestionStart(i - 1) &&
      InBareNounGroup(SkipInsertedAdverbs(i + 1, false))) {
    Word(i)->OutputFlag = 0;
    return;
  }
  // v is moved along to the form of "be" that carries the meaning: "is" in "there is", "been" in
  // "there has been", "be" in "there will be". With any other verb the method returns and "there"
  // is kept.
  int v = SkipInsertedAdverbs(i + 1, false);
  if (WordIsOneOf(v, kFormsOfHave, false, false)) {
    const int next = SkipNotAndAdverbs(v + 1, false);
    if (!WordIs(next, "been", false, false)) return;
    v = next;
  } else if (WordIsOneOf(v, kFutureAuxiliaries, false, false)) {
    const int next = SkipNotAndAdverbs(v + 1, false);
    if (!WordIs(next, "be", false, false)) return;
    v = next;
  } else if (!WordIsOneOf(v, kFormsOfBe, false, false)) {
    return;
  }
  TWypSlowoEn& there = *Word(i);
  int c = SkipInsertedAdverbs(v + 1, false);
  if (InBareNounGroup(c) && !WordIs(c, "no2", false, false) && !there.HasFeature(kThereKept)) {
    // In "There is a cat on the roof" c is 2, the group ends at 3 and d is 4, "on", with its group
    // at 5. So "there" is silenced and "a cat" becomes the subject. "no2" is kept out because it
    // needs the negated treatment below.
    const int d = SkipInsertedAdverbs(GroupEnd(c, false) + 1, false);
    if ((WordIsOneOf(d, kPlacePrepositions, false, false) && InPrepositionalGroup(d + 1)) ||
        (WordCodeIs(d, 98) && WordUnspacedIsOneOf(d, kPlacePrepositions, false, false))) {
      there.OutputFlag = 0;
      GroupOf(c)->SetKind(6);
      return;
    }
  }
  const bool nothing = WordIs(c, "nothing", false, false);
  if ((WordIsOneOf(c, "<a><no><no2>", false, false) && InBareNounGroup(c + 1)) ||
      (!WordClassIs(c, word_class::Determiner) && InBareNounGroup(c) && GroupOf(c)->Number == 2) || nothing) {
    bool negated = nothing;
    if (WordIsOneOf(c, "<no><no2>", false, false)) {
      negated = true;
      // Steps from "no" to the noun, so that the subject kind and the genitive below go to the
      // noun group.
      ++c;
    }
    const bool polish = TargetLanguage == kLangPolish;
    // Only a verb directly after "there" is replaced. In "there will be no time" the genitive and
    // the neuter gender still apply, but the verb keeps its own equivalent.
    if (negated && polish &&
        (WordIsOneOf(i + 1, "<is><are>", false, false) ||
         (WordIsOneOf(i + 1, "<was><were>", false, false) && Word(i + 1)->TargetVerbForm == 1)))
      Word(i + 1)->ForceEquivalents("mieć *8"_w, false);
    if (!there.HasFeature(kThereKept)) {
      there.OutputFlag = 0;
      // "nothing" may stand outside any group, so the group is tested before it is changed.
      if (IsInGroup(c)) GroupOf(c)->SetKind(6);
    }
    if (negated && polish) {
      if (IsInGroup(c)) GroupOf(c)->TargetCase = 2;
      Word(v)->TargetGender = 4;
      Word(v)->GenderClass = 4;
    }
    return;
  }
  // No noun group of the expected shape follows, so only "there" is dropped and no group is made
  // the subject.
  there.OutputFlag = 0;
}

// Walks 3 to 11: person and tense from the predicate, the number of noun
// modifiers, "be that", "it is ... who", "hardly", the default tenses of
// participles and gerunds, "having been", the verb before its subject, "it"
// of "provide" and "rain", "English painting".
void TWypowiedzenieEn::ApplyFinalWordAttributes() {
  const bool polish = TargetLanguage == kLangPolish;
  TWypSlowaEn& words = *GetWords();

  // The last predicate passed so far that is also output. It is updated at the end of each round,
  // so a word never copies from itself, and words before the first predicate keep their own tense
  // and person.
  int predicate = -1;
  for (int j = 0; j < WordCount(); ++j) {
    TWypSlowoEn& w = *Word(j);
    if (predicate >= 0) {
      const TWypSlowoEn& p = *Word(predicate);
      if (w.HasFeature(kTenseFromPredicate)) {
        w.TenseCode = p.TenseCode;
        w.TargetVerbForm = p.TargetVerbForm;
      }
      if (w.HasFeature(kPersonFromPredicate)) {
        w.PersonNumberCode = p.PersonNumberCode;
        w.TargetPersonNumberCode = p.TargetPersonNumberCode;
      }
    }
    if (WordClassIs(j, word_class::Noun) && InNounGroup(j) && NounGroupHead(j) != j && !w.HasFeature(kOwnTargetNumber)) {
      // Plural codes give the number directly. Otherwise it comes from the code of the first noun
      // equivalent, because that word may be plural in the target language, and anything but 2
      // counts as singular.
      if (WordCodeIn(j, CharSet{15, 16, 60, 62, 66})) {
        w.TargetNumber = 2;
      } else {
        const std::string code = w.FirstEquivalentOfClass(false, WordClassSet{1U << word_class::Noun}, true);
        w.TargetNumber = NumberOfEntryCode(code, TargetLanguage, false) == 2 ? 2 : 1;
      }
    }
    if (IsPredicative(j) && w.OutputFlag != 0) predicate = j;
  }

  for (int j = 0; j < WordCount(); ++j)
    if (IsPredicative(j) && LemmaIs(j, "be") && WordClassIs(j - 1, word_class::Noun) && InSubjectGroup(j - 1) &&
        WordIs(j + 1, "that4", false, false))
      Word(j)->IncludeFeature(kLooseBe);

  // "it is John who came": "właśnie John przyszedł".
  if (polish && WordsAre(0, {"it1", "is"}) && WordCount() > 2 && InBareNounGroup(2)) {
    // In "it1 is John who1 came" the group ends at 2 and the relative word is 3. A word has to
    // follow it, since the rest of the sentence becomes the main statement once "who1" is silent.
    const int relative = GroupEnd(2, false) + 1;
    if (WordIsOneOf(relative, "<who1><who2><which>", false, false) && IsValidWord(relative + 1)) {
      Word(1)->ForceEquivalents("właśnie"_w, false);
      Word(relative)->OutputFlag = 0;
    }
  }

  for (int j = 1; j + 1 < WordCount(); ++j)
    if (WordIs(j, "hardly", false, false) && WordHasFeature(j - 1, kModalAuxiliary) &&
        WordHasFeature(j + 1, kMainVerbAfterModal)) {
      // "can hardly see" becomes "hardly can see". The index then moves past the reordered words.
      words.MoveWord(j, j - 1);
      ++j;
    }

  for (int j = 0; j < WordCount(); ++j) {
    TWypSlowoEn& w = *Word(j);
    // Only words without a target verb form get these defaults; a form set earlier is kept.
    if (w.TargetVerbForm > 0) continue;
    // The order of the tests matters. IngRole 2 gives 32 even with the perfect feature, and the
    // perfect test precedes the plain ones, otherwise roles 1 and 3 would get 30 and 33 instead of
    // 34.
    if (w.EdRole == 1 && !w.HasFeature(kReportedPassive) && !w.HasFeature(kAgentPassive))
      w.TenseCode = 31;
    else if (w.EdRole == 2)
      w.TenseCode = 2;
    else if (w.IngRole == 2)
      w.TenseCode = 32;
    else if (w.HasFeature(kPerfectParticiple) && (w.IngRole == 1 || w.IngRole == 3))
      w.TenseCode = 34;
    else if (w.IngRole == 1)
      w.TenseCode = 30;
    else if (w.IngRole == 3)
      w.TenseCode = 33;
  }

  for (int j = 1; j + 1 < WordCount(); ++j)
    if (WordIs(j, "been", false, false) && WordIs(j - 1, "having", false, false) && WordCodeIs(j + 1, 53) &&
        WordClassIn(j - 2, WordClassSet{(1U << word_class::Noun) | (1U << word_class::Pronoun)}))
      Word(j)->OutputFlag = 0;

  // If the subject opens the clause, or none is found and the result is negative, the loop below
  // has nothing to do.
  const int subject = FindSubjectInClause(0);
  for (int j = 0; j < subject; ++j) {
    const TWypSlowoEn& w = *Word(j);
    // In a question such as "is he" the word right before the subject group, apart from "not" and
    // adverbs, is marked. Words with person 2 and tense 7 are excluded.
    if (InSubjectGroup(SkipNotAndAdverbs(j + 1, false)) && !(w.PersonNumberCode == 2 && w.TenseCode == 7))
      Word(j)->IncludeFeature(kVerbBeforeSubject);
  }

  // The walks below hold only for Polish, so code meant for other target languages has to go above
  // this line.
  if (!polish) return;
  for (int j = 0; j < WordCount(); ++j) {
    if (!LemmaIsOneOf(j, "<it><it1>") || !InSubjectGroup(j)) continue;
    const int next = SkipNotAndAdverbs(j + 1, false);
    // Through a compound's auxiliary to its verb: "it is raining".
    if (IsVerbLike(next) && LemmaIsOneOf(MainVerbOf(next, false), "<provide><rain>")) Word(j)->OutputFlag = 0;
    // "it is" + a clock time: "Jest dziesiąta.", "Jest kwadrans po piątej."
    if (WordIs(next, "is", false, false) && ClockTimeFollows(*this, next + 1)) {
      // For "It is half past six" next is 1 and the search starts at 2: "past" at 3 is followed by
      // a cardinal at 4, so "it" is dropped and "is" gets a fixed rendering.
      Word(j)->OutputFlag = 0;
      Word(next)->ReadyRendering = "jest";
    }
  }
  for (int j = 0; j + 1 < WordCount(); ++j) {
    if (!WordIsOneOf(j, "<English><Dutch>", false, false) ||
        !LemmaIsOneOf(j + 1, "<painting><paintings><art><arts>") || !IsNounGroupEnd(j + 1))
      continue;
    // "English painting": "malarstwo angielskie".
    words.MoveWord(j, j + 2);
    // If the move leaves the adjective outside the noun group, the group is extended so that the
    // adjective still agrees with its noun.
    if (!InNounGroup(j + 1)) GroupOf(j)->SetLast(j + 1);
    ++j;
  }
}

// ==== Genitive attributes (position 94) and the German genitive (position 95) ====
//
// Polish: a noun that modifies the noun after it becomes a genitive
// attribute in case 2 and, with the word-order setting, moves behind its
// head; names and capitalised words kept as written stay where they are.
// German: a Saxon genitive goes into the genitive, behind its head when a
// determiner opens it.

namespace {

constexpr int kSaxonGenitive = 56;     // Sa
constexpr int kGenitiveArticle = 57;
constexpr int kPossessive = 58;        // P
// Lets a word that is not in the dictionary move like a known one. Without it such a capitalised
// word makes the whole group keep its order.
constexpr int kGenitiveKept = 59;
// This mark and the next are set on a word that has been moved behind the head, and they stop the
// same loop from moving it again.
constexpr int kSaxonMoved = 60;        // SaP
constexpr int kPossessiveMoved = 61;   // PP
constexpr int kTitle = 165;
constexpr int kFirstName = 166;
constexpr int kSurname = 169;
constexpr int kNameHead = 179;

constexpr std::string_view kPossessivePronouns = "<mine><yours><hers><his><its><ours><theirs>";
// Capitalised words in this list keep their genitive marks where other capitalised words of a
// group that is not plain can lose them.
constexpr std::string_view kKeptInPlace = "<EU><Pakistan><R&D>";
constexpr std::string_view kDeterminersOfPossessor = "<a><an><the><my><your><thy><his><her><her1><its><our><their>";
constexpr std::string_view kSplitMarks = "<'><\"></><&>";

// An empty text is tested first because its first character is read. Besides the letter itself the
// stored flags count, so a word whose text was changed can still pass as capitalised.
bool HasCapital(const TCustomWypSlowo& w) {
  return (!w.Text.empty() && IsUpperLetterOf(w.Text[0], w.SourceLanguage)) || w.InitialCapital != 0 ||
         w.EveryWordCapitalised != 0 || w.AllCapitals != 0;
}

bool CodeIsNameCode(int code) { return code == 61 || code == 62 || code == 65 || code == 66; }

}  // namespace

bool TWypowiedzenieEn::StartsNamePair(int k) const {
  return (WordHasFeature(k, kFirstName) && WordHasFeature(k + 1, kSurname)) ||
         (WordHasFeature(k, kTitle) && (WordHasFeature(k + 1, kFirstName) || WordHasFeature(k + 1, kSurname)));
}

// A gerund with role 2 acts as a noun, so it can be the head or an attribute of a group.
bool TWypowiedzenieEn::IsNounOrGerund(int k) const { return WordClassIs(k, word_class::Noun) || IngRoleIs(k, 2); }

void TWypowiedzenieEn::PlaceGenitiveAttributes() {
  if (TargetLanguage != kLangPolish || !Settings().GenitiveAttributesEnabled) return;
  TWypSlowaEn& words = *GetWords();

  // "a friend of mine": "of mine" goes before the noun, as "mój przyjaciel".
  for (int i = 0; i < WordCount(); ++i) {
    // "of" has to be silent already, which shows that the phrase was recognised as a genitive
    // earlier on.
    if (!WordIs(i, "of", false, false) || Word(i)->OutputFlag != 0 || !InNounGroup(i - 1) ||
        !WordClassIs(i - 1, word_class::Noun) || !IsOneWordNounGroup(i + 1) ||
        !WordIsOneOf(i + 1, kPossessivePronouns, false, false))
      continue;
    // The feature keeps both words out of the move behind the head further down, which would undo
    // their new place.
    Word(i)->IncludeFeature(feature::NumberToken);
    Word(i + 1)->IncludeFeature(feature::NumberToken);
    // The pronoun gives up its own group first, so that it can join that of the noun. For "a
    // friend of mine" first is 0: moving 2 to 0 and then 3 to 1 gives "of mine a friend", and the
    // group, now starting at 2, is extended back to 0.
    words.DeleteGroup(GroupIndexOf(i + 1));
    const int first = GroupOf(i - 1)->First;
    words.MoveWord(i, first);
    words.MoveWord(i + 1, first + 1);
    GroupOf(first + 2)->SetFirst(first);
  }

  // The count can be fixed because the loop neither adds nor deletes groups; it only moves words
  // inside them.
  const int groupCount = words.GroupCount();
  for (int g = 0; g < groupCount; ++g) {
    TWypGrupaEn& group = *words.GetGroup(g);
    if (group.GroupClass != group_class::Noun || group.First < 0) continue;
    const int k0 = group.First;
    const int e = group.Last;
    int h = NounGroupHead(e);

    // True if the group has no person, title or name, no unknown word and no word left identical
    // in translation, numbers aside. Capital letters are ignored in a plain group. A single
    // exception makes it false.
    bool plain = true;
    for (int k = k0; k <= e && plain; ++k) {
      TWypSlowoEn& w = *Word(k);
      plain = !w.HasAnyFeature(FeatureSet{feature::Person, kTitle, kFirstName, kSurname}) && w.NotInDictionary == 0 &&
              w.GrammarCode != 41 && (w.HasFeature(feature::Number) || w.FirstEquivalent(true) != w.Text);
    }

    // Stops before the last word, so the next word is always inside the group. The previous one,
    // p, may lie outside it.
    for (int k = k0; k < e; ++k) {
      const int n = k + 1, p = k - 1;
      TWypSlowoEn& w = *Word(k);
      TWypSlowoEn& next = *Word(n);
      const bool nNameWithCode = (next.HasFeature(kSurname) || next.HasFeature(kFirstName)) &&
                                 (next.GrammarCode == 65 || next.GrammarCode == 66);

      // The marks of a modifier (the first that fits).
      if (!IsNounOrGerund(h)) {
        // Without a noun or gerund as head there is nothing to attach a genitive to, so every word
        // before the last is fixed in place.
        w.IncludeFeature(feature::NumberToken);
      } else if (w.HasFeature(feature::SplitPart) || w.IngRole == 1 || w.IngRole == 3) {
        w.ExcludeFeatures(FeatureSet{kSaxonGenitive, kPossessive});
      } else if (IsCode4Noun(k)) {
        // A code 4 noun stays movable only as a Saxon genitive that opens the group or follows a
        // word of code 116 or 117.
        if (!w.HasFeature(kSaxonGenitive) || (k != k0 && !WordCodeIn(p, CharSet{116, 117})))
          w.IncludeFeature(feature::NumberToken);
      } else if ((w.HasFeature(kFirstName) && next.HasFeature(kSurname) && (next.GrammarCode == 65 || next.GrammarCode == 66)) ||
                 (w.HasFeature(kTitle) && nNameWithCode)) {
        // Both parts of a name with code 65 or 66 become possessive, and the second is marked as
        // kept. The move below then recognises the pair and takes it as one block.
        w.ExcludeFeature(kSaxonGenitive);
        w.IncludeFeature(kPossessive);
        next.IncludeFeature(kPossessive);
        next.IncludeFeature(kGenitiveKept);
      } else if ((w.HasFeature(kTitle) || w.HasFeature(kFirstName)) &&
                 (next.HasFeature(kFirstName) || next.HasFeature(kSurname))) {
        // A name pair without those codes loses its marks, so its parts are not put behind each
        // other.
        w.ExcludeFeatures(FeatureSet{kSaxonGenitive, kPossessive});
      } else if (w.HasFeature(kTitle) && next.HasFeature(kTitle)) {
        w.ExcludeFeatures(FeatureSet{kSaxonGenitive, kPossessive});
      } else if (w.TextIs("fellow", false, false) && WordClassIs(n, word_class::Noun)) {
        w.ForceEquivalents("kolega *02", false);
        w.ExcludeFeature(kPossessive);
        // Prevents the step below from replacing the number -1 with one derived from the word.
        w.IncludeFeature(kOwnTargetNumber);
        w.TargetNumber = -1;
      } else if (w.TextIs("year", false, false) && next.HasFeature(feature::Year)) {
        // "year" and its number belong together in this order, so both are excluded from moving.
        w.IncludeFeature(feature::NumberToken);
        next.IncludeFeature(feature::NumberToken);
      } else if (w.TextIs("Nice", false, false)) {
        w.ExcludeFeature(kPossessive);
      }

      // A noun before a noun: a genitive attribute.
      const bool namePair = (w.HasFeature(kTitle) || w.HasFeature(kFirstName)) &&
                            (next.HasFeature(kFirstName) || next.HasFeature(kSurname));
      const bool twoTitles = w.HasFeature(kTitle) && next.HasFeature(kTitle);
      if (!IsNounOrGerund(k) || !WordClassIs(n, word_class::Noun) || w.HasFeature(kNameHead) ||
          w.HasFeature(feature::GroupHead) || namePair || twoTitles ||
          (n == e && words.BeforeAfter(k).After.find('/') != std::string::npos))
        continue;
      if (!w.HasFeature(kOwnTargetNumber)) {
        w.TargetGender = w.GetTargetGender();
        w.TargetNumber = w.GetTargetNumber();
      }
      if ((w.HasFeature(kSaxonGenitive) || w.HasFeature(kPossessive)) && !StartsNamePair(k) && !StartsNamePair(p)) {
        // The marks survive if any one of these holds: a plain group, a listed word, no capital,
        // or a word before it without a capital. That word may lie before the group, as only its
        // validity is tested.
        const bool kept = plain || w.TextIsOneOf(kKeptInPlace, false, false) || !HasCapital(w) ||
                          (IsValidWord(p) && !HasCapital(*Word(p)));
        if (kept) {
          if (LemmaIsOneOf(k, "<percent><degree>") && k != k0) w.ExcludeFeatures(FeatureSet{kSaxonGenitive, kPossessive});
        } else {
          // A capitalised word that stays untranslated in place.
          w.ExcludeFeatures(FeatureSet{kSaxonGenitive, kPossessive});
          if (WordClassIs(h, word_class::Noun) && !HasCapital(*Word(h)))
            w.AddRuleTrace(w.NotInDictionary != 0 ? "[NIEPRZES_NIEZNANY_WIELKA+WIELKA_MALA]"
                                                   : "[NIEPRZES_WIELKA+WIELKA_MALA]");
        }
      }
      if (CodeIsNameCode(w.GrammarCode) || WordIsOneOf(e, "<street><club><Street><Club>", false, false)) {
        // Goes on to the next word at once, so that the capital test below cannot take the marks
        // off a name.
        w.Case = 2;
        continue;
      }
      if (HasCapital(w) && !plain && !w.TextIsOneOf(kKeptInPlace, false, false)) {
        // A capitalised word in a mixed group keeps its genitive only directly before a lower-case
        // dictionary head, and only if it opens the group or follows a word of code 116 or 117. In
        // other positions it loses the marks.
        const bool headKept = h == n && WordClassIs(n, word_class::Noun) && next.NotInDictionary == 0 &&
                              !HasCapital(next) && (k == k0 || WordCodeIn(p, CharSet{116, 117}));
        if (headKept)
          w.IncludeFeature(kGenitiveKept);
        else
          w.ExcludeFeatures(FeatureSet{kSaxonGenitive, kPossessive});
      }
      if (w.Case < 1 && !w.HasFeature(kOwnTargetNumber) && !w.HasFeature(feature::LiteralHyphen) &&
          !WordHasFeature(h, kFirstName) && !WordHasFeature(h, kSurname) &&
          !(w.TextIs("year", false, false) && next.HasFeature(feature::Year)) &&
          !(w.InitialCapital != 0 && next.NotInDictionary != 0 && StartsUpperCase(next.Text)))
        w.Case = 2;
    }

    // A name kept as written in the possessive puts the words before it into
    // case 2 (the last such name of the group decides).
    int last = -1;
    for (int l = k0; l <= e; ++l)
      if ((WordHasFeature(l, kSaxonGenitive) || WordHasFeature(l, kPossessive)) && CodeIsNameCode(Word(l)->GrammarCode))
        last = l;
    if (last >= 0) {
      TWypSlowoEn& name = *Word(last);
      name.Case = 2;
      // All words before the name go into case 2 with it. Those rendered as adjectives or
      // determiners take its number and gender in order to agree, and the others get a number from
      // their own code.
      for (int m = k0; m < last; ++m) {
        TWypSlowoEn& w = *Word(m);
        w.Case = 2;
        const std::uint8_t equivalentClass = WordClassOfEntryCode(
            w.FirstEquivalentOfClass(false, ClassBit(word_class::Any), true), TargetLanguage, false, true, "");
        if ((equivalentClass == word_class::Adjective || equivalentClass == word_class::Determiner) &&
            ClassMaskHas(2308, w.WordClass)) {
          w.TargetNumber = name.GetTargetNumber();
          w.TargetGender = name.GetTargetGender();
        } else {
          w.TargetNumber = HasCode(CharSet{15, 16, 60, 62, 66}, w.GrammarCode) ? 2 : 1;
        }
      }
    }

    // Punctuation, nested lists, unknown capitalised words and names keep the
    // order; a name kept as written after a first name or title (a pair the
    // marks above prepared) moves with it instead.
    const auto markedPair = [&](int k) { return k >= k0 && StartsNamePair(k) && WordCodeIn(k + 1, CharSet{65, 66}); };
    bool keepOrder = false;
    for (int k = k0; k <= e && !keepOrder; ++k) {
      const TWypSlowoEn& w = *Word(k);
      // Both halves of a prepared pair are passed over, so an unknown surname in it does not fix
      // the order of the group.
      if (markedPair(k) || markedPair(k - 1)) continue;
      // A name pair that was not prepared has to stay together as written, which holds the whole
      // group in place.
      if (StartsNamePair(k)) {
        keepOrder = true;
        break;
      }
      const TPrzedPo& spacing = words.BeforeAfter(k);
      const std::string after = Trim(spacing.After);
      keepOrder = LeadingPunctuationIsOneOf(k, kSplitMarks) || IsInAngleList(w.InnerSuffix, kSplitMarks, false, false) ||
                  w.InnerSuffix == ",\"" || IsInAngleList(after, kSplitMarks, false, false) || after == ",\"" ||
                  spacing.Before.find('/') != std::string::npos || spacing.After.find('/') != std::string::npos ||
                  w.HasSubWordList() || w.SubUtterances != nullptr ||
                  (HasCapital(w) && w.NotInDictionary != 0 && !w.HasFeature(kGenitiveKept));
    }
    // The setting governs only the moves. The cases, numbers and marks assigned above remain in
    // force when the order is kept.
    if (keepOrder || !Settings().EnZmieniajSzykEnPlPrzydawkaDopelniaczowa) continue;

    // The attributes move behind the head, the last first.
    for (int d = e; d >= k0; --d) {
      TWypSlowoEn& w = *Word(d);
      // Passes over words that must stay: unknown ones without the kept mark, the head, numbers,
      // words already moved and the last word of the group. An unknown head stops all moves.
      if ((w.NotInDictionary != 0 && !w.HasFeature(kGenitiveKept)) || !IsValidWord(h) || Word(h)->NotInDictionary != 0 ||
          w.HasAnyFeature(FeatureSet{feature::NumberToken, feature::GroupHead, kSaxonMoved, kPossessiveMoved}) || d == e)
        continue;
      const bool nameCode = w.GrammarCode == 65 || w.GrammarCode == 66;
      int from = d;
      if (d != k0 && w.HasFeature(kSurname) && nameCode && WordHasFeature(d - 1, kPossessive) &&
          WordHasFeature(d - 1, kFirstName)) {
        // The first name goes along with the surname as a block of two, and so does a title in the
        // next branch.
        from = d - 1;
      } else if (d != k0 && (w.HasFeature(kFirstName) || w.HasFeature(kSurname)) && nameCode &&
                 WordHasFeature(d - 1, kPossessive) && WordHasFeature(d - 1, kTitle)) {
        from = d - 1;
      } else if (!w.HasFeature(kPossessive) ||
                 (w.GetTargetNumber() != 1 && w.GrammarCode != 1 && Word(h)->SavedGrammarCode > 0) ||
                 (w.GrammarCode == 15 && WordHasFeature(h, kFirstName))) {
        // Only a Saxon genitive right before the head moves, with its determiner.
        const bool beforeHead = (d + 1 == h && h == e) ||
                                (WordCodeIs(d + 1, 126) && d + 2 == e && WordCodeIn(e, CharSet{21, 22, 53, 125}));
        // The head has to be the last word, or one special word may stand between. In "the man's
        // house" d is 1 and h and e are both 2, so the genitive qualifies, and the determiner at 0
        // is taken along by setting from to 0.
        if (!w.HasFeature(kSaxonGenitive) || !beforeHead) continue;
        if (d - 1 == k0 && WordIsOneOf(k0, kDeterminersOfPossessor, false, false)) {
          from = k0;
        } else if (d - 2 == k0 && WordIsOneOf(k0, kDeterminersOfPossessor, false, false) && IsAdjectival(d - 1)) {
          from = k0;
        }
      } else if (d != k0 && WordIsOneOf(d, "<speed><level>", false, false) &&
                 WordCodeIn(d - 1, CharSet{2, 5, 8, 9, 21, 23, 25, 26, 27, 28, 29, 80, 81, 104, 105, 116, 117, 118, 119,
                                           120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130})) {
        // "speed" and "level" keep the word that qualifies them if it has one of these codes:
        // "high speed train" then becomes "train high speed".
        from = d - 1;
      }
      const int moved = d - from + 1;
      // Each round takes the word now standing at from and puts it behind the last one, so the
      // block keeps its inner order. For "the man's house" from is 0 and moved is 2: "man's house
      // the", then "house the man's".
      for (int k = 0; k < moved; ++k) words.MoveWord(from, e + 1);
      // The group still covers the same positions, so its end is set back to e in case the moves
      // changed it.
      group.SetLast(e);
      // The block now ends the group, d last.
      Word(e)->IncludeFeature(Word(e)->HasFeature(kSaxonGenitive) ? kSaxonMoved : kPossessiveMoved);
      // The head has shifted to the left, and the next round needs its new position for the tests
      // on h.
      h = NounGroupHead(e);
      d = from;  // the loop steps on to the word before the block
    }
  }

  // "report" or "information" with attributes behind it: "o" + locative.
  for (int j = 0; j < WordCount(); ++j) {
    if (!WordHasFeature(j, feature::GroupHead) || !LemmaIsOneOf(j, "<report><information>") || IsNounGroupEnd(j) ||
        !InNounGroup(j))
      continue;
    const int end = GroupOf(j)->Last;
    // The preposition fits only if every word behind the head was put there as a possessive
    // attribute. One word without that mark leaves the whole group unchanged.
    bool allMoved = true;
    for (int k = j + 1; k <= end && allMoved; ++k) allMoved = WordHasFeature(k, kPossessiveMoved);
    if (!allMoved) continue;
    // The preposition is attached to the first attribute as text, so no word is inserted and the
    // positions stay valid.
    Word(j + 1)->WordsBefore.push_back("o ");
    for (int k = j + 1; k <= end; ++k)
      if (!WordHasFeature(k, kSaxonGenitive) && !WordHasFeature(k, kSaxonMoved)) Word(k)->Case = 6;
    j = end;
  }
}

void TWypowiedzenieEn::PlaceSaxonGenitiveForGerman() {
  if (TargetLanguage != kLangGerman) return;
  TWypSlowaEn& words = *GetWords();
  for (int i = 0; i < WordCount(); ++i) {
    if (!InNounGroup(i) || !WordHasFeature(i, kSaxonGenitive)) continue;
    // s becomes the determiner of the possessor, directly before it or with one adjective between.
    // Without a determiner it stays at i, which later means that nothing is moved.
    int s = i;
    if (InSameGroup(i - 1, i) && WordIsOneOf(i - 1, kDeterminersOfPossessor, false, false)) {
      s = i - 1;
    } else if (InSameGroup(i - 2, i) && WordIsOneOf(i - 2, kDeterminersOfPossessor, false, false) && IsAdjectival(i - 1)) {
      s = i - 2;
    }
    if (s < i && WordIsOneOf(s, "<a><an><the>", false, false)) Word(s)->IncludeFeature(kGenitiveArticle);
    TWypSlowoEn& possessor = *Word(i);
    for (int k = s; k <= i; ++k) {
      Word(k)->Case = 2;
      if (k < i) {
        // Determiner and adjective take number and gender from the possessor, not from the head,
        // because they have to agree with the word they belong to.
        Word(k)->TargetNumber = possessor.GetTargetNumber();
        Word(k)->TargetGender = possessor.GetTargetGender();
      }
    }
    TWypGrupaEn& group = *GroupOf(i);
    const int last = group.Last;
    // The phrase moves only if it has a determiner, opens the group and stands directly before a
    // head that ends the group. Otherwise the words keep their order and only the case is set.
    if (s == group.First && s < i && i + 1 == last && NounGroupHead(i) == last) {
      // "des Mannes Haus" becomes "das Haus des Mannes".
      for (int k = s; k <= i; ++k) words.MoveWord(s, last + 1);
      group.SetLast(last);
      // The possessor now stands at last and still has its mark. Continuing behind it keeps the
      // loop from handling it a second time.
      i = last;
    }
  }
}

// ==== end of genitive attributes ====

}  // namespace vrk
