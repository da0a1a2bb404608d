// Modal homographs and single-word code choices: the month "May" against
// the modal, "this time" as one word, the noun homographs of modal words,
// the codes of function words listed under several parts of speech, clause
// starts at subordinators and relatives, and the mark of person words.
//
// Six walks over the words, in order. Walk 4 looks back only at the two
// words before the word it is at and keeps what its backward rules need
// from the words already passed, so that every walk stays linear.
#include <string>
#include <string_view>

#include "engine/english/english_lexical_rules.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "engine/sentence/word_list.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

using namespace lexical;

namespace {

// Noun, pronoun and determiner (273); pronoun and determiner (272);
// adjective and adverb (12); adjective and determiner (260).
constexpr WordClassSet kNominalClasses = 273;
constexpr WordClassSet kPronounDeterminerClasses = 272;
constexpr WordClassSet kAdjectiveAdverbClasses = 12;

// The domain of the text profiles that reads "drive" as a noun first.
constexpr int kDriveNounDomain = 19;

// The codes whose words stop the "pray" of a sentence start.
constexpr CharSet kPrayBlockingCodes = [] {
  CharSet codes = CharSet::Range(1, 6) | CharSet::Range(8, 17);
  for (int c : {60, 61, 62, 65, 66}) IncludeCode(codes, c);
  return codes;
}();

}  // namespace

void TWypowiedzenieEn::ResolveModalsAndFunctionWords() {
  ResolveMay();
  JoinThisTime();
  ResolveModalHomographs();
  ResolveSingleWordCodes();
  // Walk 5: "plane" before a verb or a noun of passengers.
  for (int i = 0; i < WordCount(); ++i)
    if (WordIs(i, "plane", false, false) &&
        WordIsOneOf(i + 1, "<lands><takes><passsenger><passenger><passengers>", false, false))
      Word(i)->SetGrammarCode(1);
  // Walk 6: test traces of forms that may be verbs beside participles.
  if (Settings().TrybPracy == kTraceTestMode) {
    for (int m = 0; m < WordCount(); ++m) {
      if (!WordCodeIn(m, CharSet{5, 6, 9, 17, 23, 26})) continue;
      if (WordCodeIs(m + 1, 41) || WordCodeIs(m - 1, 41))
        Word(m)->AddRuleTrace("[%%%]");
      else if (WordCodeIn(m + 1, CharSet{51, 53}))
        Word(m)->AddRuleTrace("[@@@]");
      else if (WordCodeIn(m - 1, CharSet{51, 53}))
        Word(m)->AddRuleTrace("[###]");
    }
  }
}

void TWypowiedzenieEn::ResolveMay() {
  for (int i = 0; i < WordCount(); ++i) {
    if (!WordIs(i, "May", false, false) || Word(i)->SourceCapital == 0) continue;
    std::string_view text = "May1";
    if (WordIsOneOf(i + 1, SubjectPronouns(), false, false))
      text = "may";
    else if (WordIs(i + 1, ",", false, false) || IsCardinal(i + 1))
      text = "May";
    else if (WordClassIn(i + 1, kNominalClasses) || WordCodeIn(i + 1, CharSet{80, 81, 82}))
      text = "may";
    ReplaceWordText(i, text, false);
  }
}

void TWypowiedzenieEn::JoinThisTime() {
  int j = 0;
  while (j < WordCount()) {
    if (!WordsAre(j, {"this", "time"})) {
      ++j;
      continue;
    }
    ReplaceWordText(j + 1, "this time", false);
    GetWords()->DeleteWord(j);
    if (WordIs(j - 1, "at", false, false)) Word(j - 1)->OutputFlag = 0;
  }
}

void TWypowiedzenieEn::ResolveModalHomographs() {
  for (int k = 0; k < WordCount(); ++k) {
    if (WordIsOneOf(k, "<will><can><might><need><must><like>", false, false) &&
        WordIsOneOf(k - 1, PossessiveDeterminers(), false, false)) {
      const std::string& text = Word(k)->Text;
      ReplaceWordText(k, text == "like" ? "like4" : text == "will" ? "will2" : text + "1", false);
    } else if (WordIs(k, "will", false, false) && WordIs(k - 1, "whose", false, false)) {
      ReplaceWordText(k, "will2", false);
    } else if (WordIs(k, "need", false, false) && WordIs(k - 1, "whose", false, false)) {
      ReplaceWordText(k, "need1", false);
    } else if (WordIsOneOf(k, ModalWords(), false, false)) {
      Word(k)->SetGrammarCode(31);
    }
  }
}

void TWypowiedzenieEn::ResolveSingleWordCodes() {
  // What the backward rules need of the words before k, kept as the walk
  // passes them: the last word without code 21, the last one without a code
  // of 21, 28 and 29, whether a word with a code of kPrayBlockingCodes has
  // been passed, and whether every word passed is a conjunction.
  WalkMemory memory;
  for (int k = 0; k < WordCount(); ++k) {
    ApplySingleWordRule(k, memory);
    TWypSlowoEn& word = *Word(k);
    if (LemmaIsOneOf(k, PersonBaseForms())) word.IncludeFeature(feature::Person);
    if (word.GrammarCode != 21) memory.LastNotAdjective = k;
    if (!WordCodeIn(k, CharSet{21, 28, 29})) memory.LastNotModifier = k;
    if (HasCode(kPrayBlockingCodes, word.GrammarCode)) memory.BlockingCodeSeen = true;
    if (word.WordClass != word_class::Conjunction) memory.OnlyConjunctions = false;
  }
}

// The rules of walk 4 for word k; the first one that applies.
void TWypowiedzenieEn::ApplySingleWordRule(int k, const WalkMemory& memory) {
  const int a = k + 1;
  const int b = k - 1;
  const int c = k - 2;
  TWypSlowoEn& word = *Word(k);
  const auto is = [&word](std::string_view text) { return word.Text == text; };
  const auto isOneOf = [this, k](std::string_view list) { return WordIsOneOf(k, list, false, false); };

  if (is("next")) {
    word.SetGrammarCode(WordIsOneOf(a, "<a><an><the><my><your><thy><his>", false, false) ? 90 : 80);
    return;
  }
  if (is("that") && WordIsOneOf(b, "<after><before><since><for>", false, false)) {
    ReplaceWordText(k, "that1", false);
    return;
  }
  if (is("other")) {
    word.SetGrammarCode(81);
    return;
  }
  if (isOneOf("<drive><drives>") &&
      Settings().Profiles.GetSelectedDomains().Contains(static_cast<unsigned char>(kDriveNounDomain))) {
    word.PreferSubRecordOfClass(word_class::Noun);
    return;
  }
  if (isOneOf("<all><both>") && AllBothIsPronoun(k)) {
    ReplaceWordText(k, word.Text + "2", true);
    return;
  }
  if (is("that") && WordClassIs(b, word_class::Preposition)) {
    word.WordClass = word_class::Determiner;
    return;
  }
  if (isOneOf("<more><most><less><least>") &&
      (WordClassIn(a, kAdjectiveAdverbClasses) || IsCode4Noun(a) ||
       (WordClassIs(b, word_class::Determiner) && WordCodeIn(a, CharSet{2, 5, 8, 9, 23, 25, 26, 27, 28, 29})))) {
    word.WordClass = word_class::Adverb;
    return;
  }
  if (is("when")) {
    word.SetGrammarCode(91);
    if (!WordCodeIs(a, 41)) word.IncludeFeature(feature::ClauseStart);
    return;
  }
  if (isOneOf("<where><because>")) {
    word.SetGrammarCode(91);
    word.IncludeFeature(feature::ClauseStart);
    return;
  }
  if (isOneOf("<who><what><whom><which><when><where><because>")) {
    if (!WordClassIs(b, word_class::Preposition))
      word.IncludeFeature(feature::ClauseStart);
    else if ((is("whom") && WordIs(c, ",", false, false)) || !isOneOf("<what><whom><which>"))
      Word(b)->IncludeFeature(feature::ClauseStart);
    return;
  }
  if (is("ground")) {
    word.ChooseMeaningOfClass(word_class::Noun);
    word.SetGrammarCode(1);
    return;
  }
  if (is("last")) {
    const int d = SkipNotAndAdverbs(b, true);
    if (WordIsOneOf(d, ModalsBeforeLast(), false, false) || WordIs(a, "forever", false, false))
      word.SetGrammarCode(31);
    else if (IsCardinal(a))
      word.SetGrammarCode(21);
    else if (WordIsOneOf(d, SubjectPronouns(), false, false))
      word.SetGrammarCode(99);
    return;
  }
  if (is("no")) {
    if (WordIs(a, ",", false, false) || WordClassIs(a, word_class::Conjunction) ||
        WordIsOneOf(a, SubjectPronouns(), false, false) || !IsValidWord(a)) {
      word.ChangeText("no1");
      word.SetGrammarCode(86);
    } else {
      word.ChangeText("no2");
    }
    return;
  }
  // "past" and "round" before a pronoun or determiner that is no article or
  // possessive after them are prepositions.
  const bool beforePronoun =
      WordClassIn(a, kPronounDeterminerClasses) && !WordIsOneOf(b, DeterminersBeforePast(), false, false);
  if (is("past")) {
    word.SetGrammarCode(IsCardinal(a) ? 21 : beforePronoun ? 90 : 2);
    return;
  }
  if (isOneOf("<round><outside>")) {
    int code = 27;
    if (beforePronoun)
      code = 90;
    else if (is("round") && WordCodeIn(b, CharSet{1, 15}))
      code = 99;
    else if (is("outside") && CodeCanBeClass(b, word_class::Noun))
      code = 99;
    word.SetGrammarCode(code);
    return;
  }
  if (is("during")) {
    word.ChooseMeaningOfClass(word_class::Preposition);
    return;
  }
  if (is("use") && WordIs(a, "of", false, false)) {
    word.SetGrammarCode(1);
    return;
  }
  if (isOneOf("<except><toward>")) {
    word.SetGrammarCode(90);
    return;
  }
  if (isOneOf("<flat><fair><thick><full><ill><double><free>")) {
    word.DropMeaningsOfClass(word_class::Adverb);
    if (CodeSetIsOneOf(k, {{1, 21}})) word.SetGrammarCode(2);
    return;
  }
  if (is("mine")) {
    // The first word from b backwards without code 21.
    const int article = memory.LastNotAdjective;
    if (!WordIsOneOf(b, "<-><\x97>", false, false) &&
        (!WordIsOneOf(article, "<a><an><the>", false, false) ||
         WordCodeIn(a, CharSet{1, 2, 3, 8, 12, 15, 16, 60})))
      word.DropMeaningsOfClass(word_class::Noun);
    else
      word.SetGrammarCode(1);
    return;
  }
  if (isOneOf("<bound><felt><smelt><spat>")) {
    word.SetGrammarCode(51);
    return;
  }
  if (is("rent")) {
    word.SetGrammarCode(4);
    if (word.Meanings.Count() > 0 && word.Meanings.GetItem(0).Headword == "rend")
      word.Meanings.Move(0, word.Meanings.Count());
    return;
  }
  if (is("growing")) {
    word.ChooseMeaningOfClass(word_class::Verb);
    return;
  }
  if (is("better") && WordIsOneOf(b, "<I><we><he><she><they><you1><thou><it1><you>", false, false) &&
      WordCodeIn(a, kVerbAfterModalCodes)) {
    word.SetGrammarCode(99);
    return;
  }
  if (is("pray")) {
    // The verb after "pray", past a comma right after it: "pray, tell me".
    const int verb = WordIs(a, ",", false, false) ? a + 1 : a;
    if (WordCodeIn(verb, kVerbAfterModalCodes) && (WordIs(b, ",", false, false) || !memory.BlockingCodeSeen)) {
      if (TargetLanguage == kLangPolish)
        word.ForceEquivalents("proszę"_w, false);
      else if (TargetLanguage == kLangGerman)
        word.ForceEquivalents("bitte", false);
      word.SetGrammarCode(99);
      return;
    }
  }
  if (is("aged") && WordHasFeature(a, feature::Number)) {
    word.EdRole = 1;
    word.SetGrammarCode(53);
    return;
  }
  if (is("means")) {
    if (WordCodeIn(memory.LastNotModifier, CharSet{109, 117, 124, 129})) {
      word.SetGrammarCode(1);
      return;
    }
  }
  if (isOneOf(TimePhrases()) && TimePhraseIsNoun(k, memory)) {
    word.SetGrammarCode(1);
    return;
  }
  if (is("further") && WordIs(b, "to", false, false) && WordIs(a, "the", false, false)) {
    word.SetGrammarCode(31);
    return;
  }
  if (is("master") && k == 1 && WordIsOneOf(0, "<will><shall>", false, false)) {
    word.SetGrammarCode(1);
    return;
  }
  // An adjective first before an -ing form or a numeral is an adjective.
  const auto adjectiveBeforeIngOrNumeral = [&](std::string_view trace) {
    if (word.FirstSenseClass() != word_class::Adjective) return;
    if (!WordCodeIs(a, 41) && !(IsValidWord(a) && Word(a)->IsNumeral())) return;
    word.AddRuleTrace(trace);
    word.SetGrammarCode(21);
  };
  switch (word.GrammarCode) {
    case 2:
      if (WordCodeIn(b, CharSet{1, 15, 32})) word.AddRuleTrace("[PRZ]");
      adjectiveBeforeIngOrNumeral("[AS+LICZ_ING]");
      return;
    case 5:
      adjectiveBeforeIngOrNumeral("[ASV+LICZ_ING]");
      return;
    case 27:
      if (WordCodeIn(a, kNounCodes) || (WordIsOneOf(a, "<and><or><&>", false, false) && WordCodeIs(k + 2, 21)))
        word.SetGrammarCode(21);
      return;
    default:
      break;
  }
  if (WordIs(b, "a", false, false) && WordIs(a, "of", false, false) && word.GrammarCode == 80 &&
      word.Meanings.FirstSenseCodeOfClass(word_class::Determiner) == "455" &&
      word.Meanings.FirstSenseCodeOfClass(word_class::Noun) == "31") {
    word.SetGrammarCode(1);
  } else if (CodeSetIsOneOf(k, {{1, 99}})) {
    word.AddRuleTrace("[RZECZ_PRZYSL]");
  } else if (word.GrammarCode == 31 && word.Meanings.SenseCodeOfClass(0, word_class::Noun) == "31" &&
             WordCodeIn(b, CharSet{104, 116, 117})) {
    word.Meanings.GetItem(0).GrammarCode = 1;
    word.SetGrammarCode(1);
  }
}

bool TWypowiedzenieEn::AllBothIsPronoun(int k) const {
  const int b = k - 1;
  const int c = k - 2;
  if (WordIsOneOf(b, PronounsBeforeAll(), false, false)) return true;
  if (!WordIsOneOf(c, PronounsBeforeAll(), false, false)) return false;
  const int v = SkipInsertedAdverbs(k + 1, false);
  if (WordIsOneOf(b, "<have><had><hadst><were><hast>", false, false) && WordCodeIn(v, kParticipleCodes)) return true;
  if (WordIs(b, "were", false, false) && (WordCodeIn(v, kParticipleCodes) || WordCodeIs(v, 41))) return true;
  return WordIsOneOf(b, ModalsBeforeAll(), false, false) && WordCodeIn(v, kVerbAfterModalCodes);
}

bool TWypowiedzenieEn::TimePhraseIsNoun(int k, const WalkMemory& memory) const {
  const int b = k - 1;
  if (WordIsOneOf(b, TimePhraseDeterminers(), false, false) && CodeCanBeClass(k - 2, word_class::Preposition))
    return true;
  if (CodeCanBeClass(b, word_class::Preposition)) return true;
  return memory.OnlyConjunctions && IsConjugatedVerb(SkipInsertedAdverbs(k + 1, false));
}

}  // namespace vrk
