// Renderings of prepositions, adverbs and reporting passives: prepositions
// whose Polish rendering depends on the construction ("for two years",
// "with a knife", "by train", "at 80"), "be on" and "be over" as one verb,
// the passive "believed" as a parenthesis, and passives that Polish builds
// differently ("he was given a book", "she is said to be rich").
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/collocation_dictionary.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/english/english_rule_tables.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/case_styles.h"
#include "engine/foundations/char_set.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_mapping.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

namespace {

constexpr int kPassiveParticiple = 38;
constexpr int kMainVerbAfterModal = 39;
constexpr int kPassiveBe = 44;
constexpr int kModalAuxiliary = 45;
constexpr int kAgreesWithNoun = 91;
constexpr int kSkipped = 181;
constexpr int kForced = 185;
constexpr int kReportedPassive = 77;
constexpr int kAgentPassive = 79;
constexpr int kDativeSubject = 132;
constexpr int kClauseOpened = 135;
constexpr int kConjunctionClause = 180;
constexpr int kPersonFromPredicate = 189;
constexpr int kTitle = 165;
constexpr int kFirstName = 166;
constexpr int kSurname = 169;

constexpr std::string_view kGiveToVerbs =
    "<offer><lend><pay><grant><hand><lend><owe><send><show><tell><pass><pay><promise><read><sell>";
constexpr std::string_view kInstrumentVerbs = "<fill><cover><endow><load><stuff>";
constexpr std::string_view kMeansOfTransport = "<rail><tram><tramway><radio><plane><steamer><sea><train>";
constexpr std::string_view kThankYou =
    "<thank you><thank you very much><thank you so much><to thank you><to thank you very much>"
    "<to thank you so much>";
constexpr std::string_view kRelativeWords =
    "<that3><that5><who><whom><who1><who2><whom1><what><which><RELAT1><RELAT1co><RELAT1kto><RELAT2>";
constexpr std::string_view kGiveVerbs =
    "<grant><give><given><hand><lend><offer><promise><show><sell><buy><pay><accord><allot><award><guarantee>"
    "<teach>";
constexpr std::string_view kPersonalPronouns =
    "<I><me><we><us><he><him><she><her><they><them><you><you1><you2><thou>";
constexpr std::string_view kReportingVerbs =
    "<say><think><rumour><rumor><suppose><rumoured><rumored><supposed><report><reported><tell><order><command>"
    "<expect><expected>";
constexpr std::string_view kOrderVerbs = "<tell><order><command>";
// Passives that report a that-clause after "it": "it is said that ...".
constexpr std::string_view kReportingThatVerbs =
    "<say><think><rumour><rumor><suppose><rumoured><rumored><supposed><report><reported><expect><expected>"
    "<believe><believed>";
constexpr std::string_view kThatWords = "<that><that4>";

void TrimTrailingBlanks(std::string& text) {
  while (text.ends_with(' ')) text.pop_back();
}

// Polish says a reporting passive impersonally: "mówi się", "powiedziano",
// "będzie się mówić", "mówiłoby się" (the verb forms 21 to 24 by tense).
// A passive after a modal keeps its form: the modal takes the marks.
void SetImpersonalForm(TWypSlowoEn& verb) {
  constexpr int kImpersonalPresent = 21;
  if (verb.HasFeature(kMainVerbAfterModal) || verb.TenseCode < 1 || verb.TenseCode > 4) return;
  verb.TargetVerbForm = kImpersonalPresent + verb.TenseCode - 1;
}

// The base form of a passive participle as a verb: one that reads as an
// adjective ("said" as "wyżej wspomniany") has that of its verb meaning.
std::string VerbBaseForm(const TWypSlowoEn& w) {
  if (w.WordClass != word_class::Adjective) return w.BaseForm;
  for (int i = 0; i < w.Meanings.Count(); ++i) {
    const TZnaczenie& m = w.Meanings.GetItem(i);
    if (InRange(m.GrammarCode, 0, 255) &&
        ClassMaskHas(WordClassesOfCode(static_cast<std::uint8_t>(m.GrammarCode), w.SourceLanguage),
                     word_class::Verb))
      return m.Headword;
  }
  return w.BaseForm;
}

}  // namespace

std::vector<int> TWypowiedzenieEn::ClauseMainVerbs() const {
  const int n = WordCount();
  std::vector<int> verbs(static_cast<std::size_t>(n), -1);
  // The nearest verb-like word at or before each word in its clause, then,
  // where there is none, the first one after it.
  for (int i = 0, last = -1; i < n; ++i) {
    if (WordHasFeature(i, feature::ClauseStart)) last = -1;
    if (IsVerbLike(i)) last = i;
    verbs[static_cast<std::size_t>(i)] = last;
  }
  for (int i = n - 1, next = -1; i >= 0; --i) {
    if (IsVerbLike(i)) next = i;
    int& verb = verbs[static_cast<std::size_t>(i)];
    if (verb < 0) verb = next;
    if (WordHasFeature(i, feature::ClauseStart)) next = -1;
  }
  // Each clause's verb once to its main verb.
  int from = -2, to = -1;
  for (int& verb : verbs) {
    if (verb < 0) continue;
    if (verb != from) {
      from = verb;
      to = MainVerbOf(verb, false);
    }
    verb = to;
  }
  return verbs;
}

void TWypowiedzenieEn::ApplyPrepositionRenderings() {
  const std::vector<int> mainVerbs = ClauseMainVerbs();
  const int count = WordCount();
  for (int i = 0; i < count && i < WordCount(); ++i) {
    const TWypSlowoEn& w = *Word(i);
    if (w.HasFeature(kSkipped) || w.HasFeature(kForced)) continue;
    const int mainVerb = mainVerbs[static_cast<std::size_t>(i)];
    const bool applied = w.TextIs("for", false, false) ? RenderPrepositionFor(i, mainVerb)
                                                       : RenderPrepositionByConstruction(i, mainVerb);
    if (!applied && !RenderSidePreposition(i)) RenderPrepositionByCollocation(i);
  }
}

bool TWypowiedzenieEn::RenderPrepositionByConstruction(int i, int mainVerb) {
  const bool polish = TargetLanguage == kLangPolish;
  TWypSlowoEn& w = *Word(i);
  const auto force = [&](int j, std::string_view text) { return ForceForTarget(j, text, {}); };
  const int next = i + 1;
  const bool groupFollows = InNounGroup(next);
  const int last = GroupEnd(next, false);
  const int head = NounGroupHead(next);

  if (w.TextIs("in", false, false)) {
    // "in a week" after a future verb: "za tydzień".
    if (!groupFollows || !WordHasFeature(head, feature::TimeNoun)) return false;
    const int number = GroupOf(next)->Number;
    const bool span = (number == 2 && next < last && IsCardinal(last - 1)) ||
                      (number == 1 && WordIsOneOf(next, "<a><an><one><1>", false, false));
    return span && TenseIs(mainVerb, 3) && force(i, "za $4");
  }
  if (w.TextIs("from", false, false)) {
    if (!groupFollows) return false;
    if (WordHasFeature(last, feature::Person)) return force(i, "od $2");
    if (WordHasFeature(next, 34) && WordIs(i + 2, "to", false, false) && WordHasFeature(i + 3, 34))
      return force(i, "od $2");
    return StartsUpperCase(Word(last)->BaseForm) && force(i, "z $2");
  }
  if (w.TextIs("to", false, false)) {
    if (!groupFollows) return false;
    const int d = mainVerb;
    const auto subjectIsPerson = [&] {
      const int s = FindGroupStart(i, true);
      return s >= 0 && WordHasFeature(NounGroupHead(s), feature::Person);
    };
    if (LemmaIsOneOf(d, kGiveToVerbs) &&
        (!LemmaIs(d, "send") || (WordHasFeature(head, feature::Person) && !subjectIsPerson()))) {
      // "he gave the book to her": the dative without "to".
      const int f = SkipNotAndAdverbs(d + 1, false);
      const int voice = Word(d)->VoiceCode;
      if ((voice == 2 && !GroupKindIs(f, 11)) || (voice == 0 && GroupKindIs(f, 11))) {
        w.OutputFlag = 0;
        GroupOf(next)->Case = 3;
        return true;
      }
      return false;
    }
    if (LemmaIs(d, "be") && Word(d)->AspectCode == 3 && StartsUpperCase(Word(next)->Text) &&
        !WordHasAnyFeature(next, FeatureSet{kTitle, kFirstName, kSurname}) && polish) {
      // "I have been to London": "byłem w Londynie".
      w.ReadyRendering.assign(1, 'w');
      GroupOf(next)->TargetCase = 6;
    }
    return false;
  }
  if (w.TextIs("with", false, false)) {
    if (!groupFollows) return false;
    const int c = mainVerb;
    if (!IsValidWord(c)) return false;
    bool applied = false;
    const int d = SkipNotAndAdverbs(c + 1, false);
    const int voice = Word(c)->VoiceCode;
    if ((voice == 2 && !GroupKindIs(d, 11)) || (voice == 0 && GroupKindIs(d, 11))) {
      // "cut the bread with a knife": "kroić chleb nożem".
      bool instrument = false;
      bool rowFound = false;
      for (const InstrumentNounRow& row : InstrumentNouns) {
        if (!LemmaIs(c, row.Verb)) continue;
        instrument = WordIsOneOf(last, row.Nouns, false, false);
        rowFound = true;
        break;
      }
      if (!rowFound || !instrument)
        instrument = LemmaIsOneOf(c, kInstrumentVerbs) && !WordClassIs(next, word_class::Determiner) &&
                     GroupOf(next)->Number != 2 && StartsLowerCase(Word(last)->Text);
      if (instrument && polish) {
        w.OutputFlag = 0;
        GroupOf(next)->Case = 5;
        applied = true;
      }
    }
    if (w.OutputFlag != 0 && !w.HasFeature(kForced) && WordIs(next, "no2", false, false)) {
      force(i, "bez $2");
    } else if (w.OutputFlag != 0 && !w.HasFeature(kForced) && WordIs(next, "over", false, false) &&
               WordIs(head, "years", false, false) && InPrepositionalGroup(last + 1) &&
               WordIsOneOf(NounGroupHead(last + 1), "<work><hard work>", false, false)) {
      force(i, "po $6");
    }
    return applied;
  }
  if (w.TextIs("out of", false, false)) {
    const int c = mainVerb;
    return groupFollows && LemmaIsOneOf(c, "<be><live>") && SkipNotAndAdverbs(c + 1, false) == i &&
           force(i, "poza $5");
  }
  if (w.TextIs("by", false, false)) {
    if (!groupFollows || !polish) return false;
    const bool article = WordIsOneOf(next, "<a><an><the>", false, false);
    std::string_view rendering;
    if (LemmaIsOneOf(head, kMeansOfTransport) && !article) {
      rendering = "$5";  // "by train": "pociągiem"
    } else if (WordHasFeature(head, feature::TimeNoun) && WordIs(next, "the", false, false)) {
      rendering = "przez $4 / do";
    } else if (LemmaIsOneOf(head, "<night><day>") && !article && GroupOf(next)->Number < 2) {
      rendering = "$5";
    } else if ((i == 0 || LemmaInCategory(i - 1, "opus$")) &&
               (WordHasFeature(next, feature::Person) || IsUnknownCapitalised(next))) {
      rendering = "autorstwa $2";  // "a novel by Conrad"
    }
    return !rendering.empty() && force(i, rendering);
  }
  if (w.TextIs("at", false, false)) {
    if (!groupFollows) return false;
    // A name ("at Harvard"); a number is no name.
    if (Word(head)->StartsWithLetter() && StartsUpperCase(Word(head)->Text)) return force(i, "w $6");
    if (polish && IsCardinal(next) && IsNounGroupEnd(next) && LemmaIsOneOf(mainVerb, "<die><come of age>")) {
      // "he died at 80": "zmarł w wieku 80 lat".
      w.ForceEquivalents("w wieku $2", false);
      Word(next)->TargetGender = 1;
      Word(next)->WordsAfter.push_back(" lat");
      return true;
    }
    return false;
  }
  if (w.TextIs("concerning", false, false)) {
    if (!InNounGroup(i - 1) || !groupFollows) return false;
    force(i, "dotyczący *5 $2"_w);
    w.IncludeFeature(kAgreesWithNoun);
    w.TargetGender = Word(i - 1)->GetTargetGender();
    w.TargetNumber = GroupOf(i - 1)->Number;
    w.Case = GroupOf(i - 1)->TargetCase;
    return false;
  }
  if (w.TextIs("of", false, false)) {
    // "east of the river": "na wschód od rzeki".
    if (polish && (LemmaInCategory(i - 1, "east$") || LemmaInCategory(i - 1, "northeast$")) &&
        WordClassIs(i - 1, word_class::Adverb)) {
      w.OutputFlag = 1;
      return force(i, "od $2");
    }
    return false;
  }
  if (w.TextIsOneOf("<around><over>", false, false)) {
    if (!WordHasFeature(next, feature::Number) && !WordClassIs(next, word_class::Numeral)) return false;
    if (w.TextIs("around", false, false)) {
      force(i, "około $2"_w);
    } else if (force(i, "ponad $4") && LemmaIs(i - 1, "be") && IsToInfinitive(i - 1) &&
               WordIsOneOf(i - 3, "<estimated>", false, false)) {
      // "estimated to be over 100": "szacowany na ponad 100".
      Word(i - 1)->ForceEquivalents("na", false);
      Word(i - 1)->TenseCode = 9;
    }
  }
  return false;
}

bool TWypowiedzenieEn::RenderPrepositionFor(int i, int mainVerb) {
  const auto force = [&](std::string_view text) { return ForceForTarget(i, text, {}); };
  if (WordIsOneOf(SkipInsertedAdverbs(i - 1, true), kThankYou, false, false)) {
    force("za $4");
    return false;
  }
  int c = SkipWords(i + 1, "<about><about1><about2><above><below><under><over>", false);
  if (WordIsOneOf(c, "<thousands><hundreds>", false, false) && WordIs(c + 1, "of", false, false)) c += 2;
  if (!InNounGroup(c) || !WordHasFeature(NounGroupHead(c), feature::TimeNoun)) return false;
  // "for two years": "przez dwa lata", "od dwóch lat", "na dwa lata".
  int d = mainVerb;
  if (!IsValidWord(d)) return false;
  if (WordHasFeature(d, kMainVerbAfterModal))
    d = ClauseVerb(d);
  else if (Word(d)->VoiceCode == 2)
    d = d - 1;
  if (!IsValidWord(d)) return false;
  TWypSlowoEn& verb = *Word(d);
  const int tense = verb.TenseCode, aspect = verb.AspectCode, voice = verb.VoiceCode;
  if (tense == 2 && voice < 1) {
    force("przez $4");
    return false;
  }
  if ((tense == 1 || tense == 9) && (aspect == 3 || aspect == 4) && voice != 2) {
    force("od $2");
    if (tense == 1) verb.TargetVerbForm = 1;
    return true;
  }
  if ((tense == 1 && (aspect == 1 || aspect == 2) && voice < 1) || tense == 3) {
    force(verb.NegationCode > 0 ? "przez $4" : "na $4");
    return true;
  }
  if ((tense == 4 || tense == 6) && voice <= 0) {
    force("przez $4");
    return true;
  }
  return false;
}

bool TWypowiedzenieEn::RenderSidePreposition(int i) {
  if (TargetLanguage != kLangPolish || !WordIsOneOf(i, "<by><at><on>", false, false) || !InNounGroup(i + 1)) return false;
  const int c = NounGroupHead(i + 1);
  if (!WordIs(c, "side", false, false) || !MatchesPatternSlot(c - 1, "sb's")) return false;
  // "at his side": "u jego boku"; "on our side": "po naszej stronie".
  const bool on = WordIs(i, "on", false, false);
  Word(i)->ForceEquivalents(on ? "po $6" : "u $2", false);
  Word(c)->ForceEquivalents(on ? "strona *2" : "bok *11", false);
  MarkGroupHead(c, true);
  return true;
}

void TWypowiedzenieEn::RenderPrepositionByCollocation(int i) {
  if (!WordClassIs(i, word_class::Preposition) || !InNounGroup(i + 1) || Dictionaries == nullptr ||
      Dictionaries->Collocations2 == nullptr)
    return;
  TTransSlownikKolokacji& collocations = *Dictionaries->Collocations2;
  int index = -1;
  if (!collocations.FindCollocations(Word(i)->BaseForm, index)) return;
  const int last = GroupEnd(i + 1, false);
  for (int k = 0; k < collocations.FoundCollocations.Count(); ++k) {
    const TKolokacja& entry = *collocations.FoundCollocations.GetItem(k);
    if (entry.Elements.empty() || !MatchesPatternSlot(last, entry.Elements[0])) continue;
    Word(i)->ForceEquivalents(entry.Translation, false);
    return;
  }
}

void TWypowiedzenieEn::ApplyAdverbRenderings() {
  const bool polish = TargetLanguage == kLangPolish;
  TWypSlowaEn& words = *GetWords();
  const bool relativeWord = FindWordInSentence(kRelativeWords, false, false) >= 0;
  std::vector<int> mainVerbs = ClauseMainVerbs();
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    const bool adverb = WordClassIs(i, word_class::Adverb);
    // "Game over": "Gra skończona", the participle agreeing with the noun.
    const auto over = [&] {
      if (!polish) return;
      w.SetGrammarCode(21);
      w.ForceEquivalents("skończony *5"_w, true);
      w.IncludeFeature(kAgreesWithNoun);
      w.TargetGender = Word(0)->GetTargetGender();
      w.TargetNumber = IsInGroup(0) && GroupOf(0)->Number > 0 ? GroupOf(0)->Number : 1;
      w.Case = 1;
    };
    if (adverb && IsLastWord(i) && i == 1 && WordClassIs(0, word_class::Noun)) {
      if (w.TextIs("over", false, false)) over();
      continue;
    }
    if (IsLastWord(i) && i == 1 && w.TextIs("over", false, false) && !WordClassIs(0, word_class::Verb) &&
        !WordClassIs(0, word_class::Noun) && Word(0)->ChooseMeaningOfClass(word_class::Noun)) {
      // The same when the first word was read otherwise ("game" as "dzielny",
      // "over" as the preposition): a noun reading of it wins.
      over();
      continue;
    }
    if (adverb && w.TextIsOneOf("<on><over>", false, false)) {
      if (polish && JoinBeWithAdverb(i, mainVerbs[static_cast<std::size_t>(i)], relativeWord)) {
        words.DeleteWord(i);
        mainVerbs = ClauseMainVerbs();  // as costly as the deletion itself
        --i;
      }
      continue;
    }
    if (w.TextIs("fairly", false, false) && WordClassIn(i + 1, (1U << word_class::Adjective) | (1U << word_class::Adverb))) {
      ForceForTarget(i, "dość"_w, {});
    } else if (w.TextIs("ever", false, false)) {
      // "no one ever came", "nobody ever came": "nikt nigdy nie przyszedł".
      const int s = FindSubjectInClause(i);
      if (InBareNounGroup(s) && WordIsOneOf(GroupStart(s, false), "<no2><nobody><no one><nothing><none>", false, false))
        ForceForTarget(i, "nigdy *6", {});
    }
  }
}

bool TWypowiedzenieEn::JoinBeWithAdverb(int i, int v, bool relativeWord) {
  if (relativeWord || v < 0 || v >= i || !LemmaIs(v, "be")) return false;
  const int s = FindSubjectInClause(i);
  int first = -1, last = -1;
  ClauseBounds(i, first, last);
  if (s < 0 || s >= v || !(last + 1 >= WordCount() || WordClassIs(last + 1, word_class::Preposition))) return false;
  // The subject group opens the clause.
  if (SkipInsertedAdverbs(GroupStart(s, false) - 1, true) >= first) return false;
  int e = GroupEnd(s, false) + 1;
  if (WordIs(e, "of", false, false) && InPrepositionalGroup(e + 1)) e = GroupEnd(e + 1, false) + 1;
  if (IsCompoundAuxiliary(e)) e = v;
  if (e != v || SkipNotAndAdverbs(v + 1, false) < i) return false;
  // "the film is over": "film się skończył".
  TWypSlowoEn& verb = *Word(v);
  const std::string particle = Word(i)->Text;
  verb.SetWorkText(verb.Text + " " + particle);
  RelookUpWord(v, "be " + particle, 0, {});
  // "is over" is what has ended: "film się skończył", not "skończy się".
  if (particle == "over" && Word(v)->TenseCode == 1) Word(v)->TenseCode = 2;
  return true;
}

void TWypowiedzenieEn::RenderBelievedAsParenthesis() {
  if (TargetLanguage != kLangPolish) return;
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& w = *Word(i);
    if (w.VoiceCode != 2 || !w.TextIs("believed", false, false)) continue;
    // "it is believed that ...": a reporting passive, no parenthesis.
    if (WordIsOneOf(SkipInsertedAdverbs(i + 1, false), kThatWords, false, false)) continue;
    // "he is believed to be rich": "jest, jak się uważa, bogaty".
    w.ForceEquivalents(", jak się uważa, "_w, false);
    const int b = CompoundAuxiliaryOf(i, true);
    if (b != i && LemmaIs(b, "be") && WordIs(i + 1, "to", false, false) && IsToInfinitive(i + 2)) {
      Word(b)->OutputFlag = 0;
      TWypSlowoEn& infinitive = *Word(i + 2);
      infinitive.TargetVerbForm = MapEnglishTenseToPolish(0, Word(b)->TenseCode, Word(b)->AspectCode);
      infinitive.IncludeFeature(kPersonFromPredicate);
      // "he is not believed to be rich": the negation stays with the verb.
      if (Word(b)->NegationCode > 0 && infinitive.NegationCode <= 0) infinitive.NegationCode = Word(b)->NegationCode;
    }
    // The parenthesis opens with its comma: no blank before it, also where
    // a hidden word stands between ("On, jak się uważa, jest bogaty.").
    for (int k = i; IsValidWord(k); --k) {
      TrimTrailingBlanks(GetWords()->BeforeAfter(k).Before);
      if (!IsValidWord(k - 1)) break;
      TrimTrailingBlanks(GetWords()->BeforeAfter(k - 1).After);
      if (Word(k - 1)->OutputFlag != 0) break;
    }
  }
}

void TWypowiedzenieEn::ApplyReportingPassives() {
  int start = 0;
  while (start < WordCount()) {
    int first = -1, last = -1;
    ClauseBounds(start, first, last);
    if (last < start) break;
    start = last + 1;
    const int c = ClauseMainVerb(first, false);
    if (!IsValidWord(c) || Word(c)->VoiceCode != 2) continue;
    ApplyReportingPassive(c, first);
  }
}

// Word s moves forward to the first word that is written.
int TWypowiedzenieEn::FirstWrittenFrom(int s) const {
  while (IsValidWord(s) && Word(s)->OutputFlag == 0) ++s;
  return s;
}

void TWypowiedzenieEn::ApplyReportingPassive(int c, int clauseStart) {
  const bool polish = TargetLanguage == kLangPolish;
  TWypSlowoEn& verb = *Word(c);
  int s = FindSubjectInClause(c);
  const int f = SkipInsertedAdverbs(c + 1, false);
  const auto reported = [&] { verb.IncludeFeatures(FeatureSet{kReportedPassive, kDativeSubject}); };
  const std::string verbBase = VerbBaseForm(verb);
  const auto reporting = [&](std::string_view list) {
    return LemmaIsOneOf(c, list) || IsInAngleList(verbBase, list, false, false);
  };

  if (LemmaIsOneOf(c, kGiveVerbs) && InBareNounGroup(f) && !WordIsOneOf(f, kPersonalPronouns, false, false)) {
    // "he was given a book": "dano mu książkę".
    TWypGrupaEn& object = *GroupOf(f);
    object.Case = 1;
    object.SetKind(33);
    if (s >= 0 && IsInGroup(s)) {
      GroupOf(s)->Case = 3;
      GroupOf(s)->SetKind(32);
    }
    verb.PersonNumberCode = object.Number < 2 ? 3 : 6;
    for (int j = clauseStart; j < c; ++j)
      if (IsCompoundAuxiliary(j)) Word(j)->PersonNumberCode = verb.PersonNumberCode;
  } else if (WordClassIs(f, word_class::Preposition) && !InNounGroup(f + 1) &&
             IsInAngleList(verb.BaseForm + " " + Word(f)->Text, "<arrive at><refer to>", false, false)) {
    // "the decision was arrived at": "do decyzji doszło".
    std::string preposition = Word(f)->Text;
    int caseNumber = -1;
    if (s >= 0 && verb.GovernmentOfFirstSense(preposition, caseNumber)) {
      s = FirstWrittenFrom(s);
      if (!preposition.empty()) Word(s)->WordsBefore.push_back(preposition + " ");
      if (IsInGroup(s)) {
        GroupOf(s)->Case = caseNumber;
        GroupOf(s)->SetKind(32);
      }
      Word(f)->OutputFlag = 0;
      if (WordIs(f + 1, "by", false, false) && InNounGroup(f + 2)) {
        Word(f + 1)->OutputFlag = 0;
        GroupOf(f + 2)->SetKind(33);
        verb.IncludeFeature(kAgentPassive);
        if (IsInGroup(c)) GroupOf(c)->IncludeFlag(37);
      } else {
        reported();
      }
    }
    if (polish && verb.BaseForm + " " + Word(f)->Text == "refer to")
      verb.ForceEquivalents("odnosić *8 < odnieść *9 > się $to:do2"_w, false);
  } else if (const int v = FindInfinitiveVerb(f); reporting(kReportingVerbs) && v > 0) {
    // "she is said to be rich": "mówi się o niej, że jest bogata".
    const int kind = reporting("<expect><expected>") ? 3 : reporting(kOrderVerbs) ? 2 : 1;
    if (s >= 0) {
      s = FirstWrittenFrom(s);
      if (polish && IsInGroup(s)) {
        TWypGrupaEn& subject = *GroupOf(s);
        if (kind == 2) {
          subject.Case = 3;
        } else {
          subject.LeadingWords.push_back(kind == 1 ? "o" : "od");
          subject.IncludeFlag(39);
          subject.Case = kind == 1 ? 6 : 2;
        }
      }
    }
    reported();
    if (WordClassIs(c, word_class::Adjective)) verb.ChooseMeaningOfClass(word_class::Verb);
    if (polish) {
      SetImpersonalForm(verb);
      TWypSlowoEn& infinitive = *Word(v);
      if (kind == 2) {
        // "he was told to wait": "kazano mu czekać" ("mówiono mu by czekać"
        // says something else).
        verb.ForceEquivalents("kazać *8"_w, false);
        infinitive.TenseCode = 9;
      } else {
        infinitive.TenseCode = verb.TenseCode;
        infinitive.PersonNumberCode = verb.PersonNumberCode;
        infinitive.IncludeFeature(kPersonFromPredicate);
        infinitive.AddPrefix(", że"_w);
        infinitive.IncludeFeatures(FeatureSet{kClauseOpened, kConjunctionClause});
        // What is expected is to come: the future, with its perfective
        // ("oczekuje się, że przyjdzie"; the present tense asked for
        // "będzie przychodzić").
        if (kind == 3) {
          infinitive.TargetVerbForm = 3;
          infinitive.TenseCode = 3;
        }
      }
    }
  } else if (reporting(kReportingThatVerbs) && WordIsOneOf(f, kThatWords, false, false) &&
             WordIsOneOf(s, "<it><it1>", false, false)) {
    // "it is said that he is rich": "mówi się, że on jest bogaty".
    reported();
    if (WordClassIs(c, word_class::Adjective)) verb.ChooseMeaningOfClass(word_class::Verb);
    if (polish) {
      Word(s)->OutputFlag = 0;
      // "uważa się, że": "wierzy się" and "myśli się" are not said so.
      if (reporting("<believe><believed><think>")) verb.ForceEquivalents("uważać *8"_w, false);
      SetImpersonalForm(verb);
    }
  } else if (LemmaIsOneOf(c, kOrderVerbs) &&
             (WordHasFeature(s, feature::Person) || WordHasFeature(NounGroupHead(s), feature::Person))) {
    s = FirstWrittenFrom(s);
    if (IsInGroup(s)) GroupOf(s)->Case = 3;
    reported();
    if (polish) SetImpersonalForm(verb);
  }

  // The passive "be" is not written; a modal before it takes the marks.
  if ((verb.HasFeature(kReportedPassive) || verb.HasFeature(kAgentPassive)) && verb.HasFeature(kPassiveParticiple)) {
    for (int j = c - 1; j >= clauseStart; --j) {
      TWypSlowoEn& be = *Word(j);
      if (!be.HasFeature(kPassiveBe)) continue;
      be.OutputFlag = 0;
      if (be.NegationCode > 0) verb.NegationCode = be.NegationCode;
      if (!be.HasFeature(kMainVerbAfterModal)) continue;
      const int modal = CompoundAuxiliaryOf(c, false);
      if (modal < c && WordHasFeature(modal, kModalAuxiliary) && Word(modal)->OutputFlag != 0) {
        for (int n : {kReportedPassive, kAgentPassive, kDativeSubject})
          if (verb.HasFeature(n)) Word(modal)->IncludeFeature(n);
        verb.ExcludeFeature(kDativeSubject);
        j = modal;
      }
    }
  }
  if (WordIs(c + 1, "as", false, false) && IsListEnd(c + 2))
    GroupOf(c + 2)->IncludeFlags(GroupFlagSet{}.Include(35).Include(36));
}

}  // namespace vrk
