// The codes of prepositions, adverbs and determiners that a fixed neighbour
// settles: preposition against adverb, the particles "please" and "as", the
// saved codes of ambiguous words, the noun or verb reading of the words
// after a determiner, adjective against preposition.
#include <string>
#include <string_view>

#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/english/english_lexical_rules.h"
#include "engine/english/english_utterance.h"
#include "engine/foundations/language_table.h"
#include "engine/sentence/word_vocabulary.h"

namespace vrk {

using namespace lexical;

namespace {

// Adjective and determiner (260).
constexpr WordClassSet kAdjectiveDeterminerClasses = 260;

// The determiner and pronoun codes after which a word is no adverb.
constexpr CharSet kDeterminerCodes = [] {
  CharSet codes{80, 81, 104, 105};
  codes.AddRange(116, 130);
  return codes;
}();

// Plural and possessive nouns, and the singular nouns and noun modifiers,
// that carry a noun group on after a word.
constexpr CharSet kPluralNounTailCodes{15, 16, 17, 60, 61, 62, 65, 66};
constexpr CharSet kSingularNounTailCodes{1, 2, 3, 8, 12};

}  // namespace

// --- Position 8 ---

bool TWypowiedzenieEn::FormsPhrasalVerb(int verb, int particle) const {
  if (!IsValidWord(verb) || !IsValidWord(particle) || Dictionaries == nullptr || Dictionaries->Main == nullptr)
    return false;
  int line = 0;
  return Dictionaries->Main->FindWord(Word(verb)->BaseForm + " " + Word(particle)->Text, line);
}

void TWypowiedzenieEn::ResolvePrepositionAdverbPairs() {
  static constexpr CharSet kEdCodes{51, 53};
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    const int c = i - 1;
    const int a = i + 1;
    const auto is = [&word](std::string_view text) { return word.Text == text; };
    if (CodeSetIsOneOf(i, {{90, 99}}) || is("over")) {
      // After a preposition that makes no dictionary phrase with the verb
      // before it, the word is an adverb ("looked at over").
      const bool phrase = WordCodeIs(c, 90) && WordCodeIn(i - 2, kParticipleCodes) && FormsPhrasalVerb(i - 2, c);
      if (!WordCodeIs(c, 90) || phrase || is("in")) {
        if (WordCodeIn(a, kEdCodes)) {
          word.ChooseMeaningByCodes(CharSet{90}, false);
          Word(a)->SetGrammarCode(53);
          Word(a)->EdRole = 1;
        }
      } else {
        word.ChooseMeaningByCodes(CharSet{99}, false);
        word.IncludeFeature(15);
      }
    } else if (WordIsOneOf(i, "<till><until>", false, false) && WordCodeIn(a, kEdCodes)) {
      Word(a)->SetGrammarCode(53);
      Word(a)->EdRole = 1;
    } else if (is("please")) {
      const bool particle = !WordIsOneOf(c, ToWords(), false, false) &&
                            (!WordIsOneOf(c, "<I><you><thou><we><they>", false, false) ||
                             WordCodeIn(a, kVerbAfterModalCodes)) &&
                            (!WordIsOneOf(i - 2, DoForms(), false, false) ||
                             !WordIs(c, "not", false, false));
      if (particle)
        word.SetGrammarCode(87);
      else
        word.ChooseMeaningByCodes(CharSet{31}, false);
    } else if (WordIsOneOf(i, "<as><as good as>", false, false)) {
      word.SetGrammarCode(87);
    } else if (is("providing")) {
      if (WordClassIs(c, word_class::Preposition) ||
          WordIsOneOf(a, "<me><you2><thee><him><her2><us><them><whom><it2>", false, false) ||
          WordIsOneOf(c, "<my><your><thy><his><her><her1><its><our><their>", false, false))
        word.ChooseMeaningByCodes(CharSet{41}, false);
    } else if (is("means") && WordIs(a, "that", false, false) && !WordClassIs(c, word_class::Determiner)) {
      word.SetGrammarCode(32);
    } else if (word.GrammarCode == 51 && word.HasFeature(feature::SplitPart)) {
      word.SetGrammarCode(53);
    } else if (WordIsOneOf(i, "<earlier><later><best><better>", false, false) &&
               WordIsOneOf(c, "<I><you1><thou><he><she><we><they><it1>", false, false) &&
               WordCodeIn(a, CharSet{10, 11, 13, 17, 32, 35, 51, 52, 56})) {
      word.SetGrammarCode(99);
    } else if (is("that") && WordClassIs(c, word_class::Preposition)) {
      word.SetGrammarCode(80);
    }
  }
}

// --- Position 9 ---

void TWypowiedzenieEn::SaveAmbiguousCodes() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    const bool ambiguous = word.WordClass == word_class::FromMeaning;
    if (ambiguous) word.SavedGrammarCode = word.GrammarCode;
    if (ambiguous && LemmaIs(i, "pour") && WordIs(i + 1, "into", false, false) && InRange(word.GrammarCode, 0, 255))
      word.SetGrammarCode(
          CodeForWordClass(static_cast<std::uint8_t>(word.GrammarCode), word_class::Verb, SourceLanguage));
    else if (word.GrammarCode == 51 && word.HasFeature(66))
      word.SetGrammarCode(53);
    else if (word.GrammarCode == 27 && WordCodeIn(i - 1, CharSet{65, 66, 116, 117}))
      word.SetGrammarCode(21);
  }
}

// --- Position 11 ---

int TWypowiedzenieEn::DeterminerNumber(int i) const {
  if (WordIsOneOf(i, "<a><an><one><this>", false, false) || WordCodeIs(i, 124)) return 1;
  if (WordIsOneOf(i, PluralDeterminerWords(), false, false) || WordCodeIs(i, 125)) return 2;
  return 0;
}

void TWypowiedzenieEn::ScanAfterSingularDeterminer(int i, int& steps) {
  static constexpr CharSet kNounModifierCodes{15, 21, 41, 51, 53, 61, 62, 65, 66};
  bool nounSeen = false;
  for (int n = i + 1; n < WordCount(); ++n) {
    TWypSlowoEn& word = *Word(n);
    const int code = word.GrammarCode;
    bool open = true;
    if (code == 1) {
      nounSeen = true;
    } else if (WordCodeIn(n, kNounReadingCodes)) {
      word.SetGrammarCode(NounReadingOf(code));
      if (word.GrammarCode == 1) nounSeen = true;
    } else if (WordCodeIn(n, kNounModifierCodes)) {
      open = !nounSeen;
    } else {
      if (code == 17) word.SetGrammarCode(32);
      open = false;
    }
    if (!open || EndsOverBudget(n, steps)) return;
  }
}

void TWypowiedzenieEn::ScanAfterPluralDeterminer(int i, int& steps) {
  static constexpr CharSet kModifierCodes{1, 21, 41, 51, 53, 61, 62, 65, 66};
  bool nounSeen = false;
  // The words after the determiner that already took their noun readings
  // (taking one again changes nothing).
  int converted = i + 1;
  for (int n = i + 1; n < WordCount(); ++n) {
    TWypSlowoEn& word = *Word(n);
    bool open = true;
    if (WordCodeIn(n, kModifierCodes)) {
      open = !nounSeen;
    } else if (WordCodeIn(n, kNounReadingCodes)) {
      if (nounSeen) {
        word.SetGrammarCode(31);
        word.AddRuleTrace("[THESE]");
        open = false;
      }
    } else if (WordCodeIn(n, CharSet{15, 60})) {
      nounSeen = true;
    } else if (word.GrammarCode == 17) {
      word.SetGrammarCode(15);
      if (WordCodeIn(n + 1, kNounReadingCodes)) {
        Word(n + 1)->SetGrammarCode(31);
        Word(n + 1)->AddRuleTrace("[THESE]");
      }
      open = false;
    } else {
      open = false;
    }
    // A plural noun after the words between: they are its modifiers.
    if (word.GrammarCode == 15 && n > i + 1) {
      for (; converted < n; ++converted) Word(converted)->SetGrammarCode(NounReadingOf(Word(converted)->GrammarCode));
    }
    if (!open || EndsOverBudget(n, steps)) return;
  }
}

bool TWypowiedzenieEn::EndsOverBudget(int n, int& steps) const { return --steps < 0 && DeterminerNumber(n) != 0; }

void TWypowiedzenieEn::ResolveAfterDeterminers() {
  // A scan ends with the noun phrase of its determiner. It passes a later
  // determiner only when that word reads as a noun or an adjective ("one"),
  // and then both scans cover the rest of the phrase. So that a long run of
  // such words stays linear, once the scans have taken four steps a word a
  // scan ends at the next determiner, whose own scan goes on from there.
  int steps = 4 * WordCount() + 16;
  for (int i = 0; i < WordCount(); ++i) {
    switch (DeterminerNumber(i)) {
      case 1: ScanAfterSingularDeterminer(i, steps); break;
      case 2: ScanAfterPluralDeterminer(i, steps); break;
      default: break;
    }
  }
}

// --- Position 12 ---

void TWypowiedzenieEn::FixVerbAfterPluralDeterminers() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    const bool afterThese = WordIsOneOf(i - 1, "<these><those>", false, false);
    // The noun/verb pass reads every base form after a demonstrative as a
    // noun; after "these" or "those" a singular noun cannot stand, so a base
    // form that neither a plural noun (past singular ones) nor a verb
    // follows is the verb ("These work well.", "These taste good."; but
    // "these work boots", "these work desk lamps", "these fish are").
    const bool nounReadingAfterThese =
        afterThese && SavedCodeIn(i, kNounReadingCodes) && word.GrammarCode == NounReadingOf(word.SavedGrammarCode) &&
        !WordCodeIn(i + 1, kPluralNounTailCodes) &&
        !(WordCodeIn(i + 1, kSingularNounTailCodes) &&
          WordCodeIn(i + 2, kPluralNounTailCodes | kSingularNounTailCodes)) &&
        !WordClassIs(i + 1, word_class::Verb) &&
        !WordIsOneOf(i + 1, english_lists::kOperators, false, false);
    if ((WordCodeIn(i, kNounReadingCodes) || nounReadingAfterThese) && (afterThese || WordCodeIs(i - 1, 125)) &&
        !WordIs(i, "major", false, false))
      word.SetGrammarCode(31);
    if (WordIs(i, "upset", false, false) && word.GrammarCode == 1)
      word.SetGrammarCode(21);
    else if (word.GrammarCode == 4 && WordIs(i, "point", false, false) && WordIs(i + 1, "to", false, false))
      word.SetGrammarCode(31);
    else if (word.GrammarCode == 4 && WordIs(i, "grapple", false, false) && WordIs(i + 1, "with", false, false))
      word.SetGrammarCode(31);
    else if (WordIs(i, "source", false, false) && WordCodeIs(i - 1, 15) && WordCodeIn(i + 1, kDeterminerCodes))
      word.SetGrammarCode(31);
  }
}

// --- Position 13 ---

void TWypowiedzenieEn::ResolveAdjectivePrepositionPairs() {
  for (int i = 0; i < WordCount(); ++i) {
    TWypSlowoEn& word = *Word(i);
    if ((WordClassIs(i - 1, word_class::Preposition) || WordIs(i - 1, "for", false, false)) &&
        (LemmaInCategory(i, "east$") || LemmaInCategory(i, "northeast$"))) {
      word.SetGrammarCode(2);
    } else if (!CodeSetIsOneOf(i, {{21, 90}}) || WordIs(i, "past", false, false)) {
      // "a 5-day week"
      if (WordHasFeature(i - 2, feature::Number) && WordIs(i - 1, "-", false, false) &&
          WordIsOneOf(i, "<day><week><month><year>", false, false) && WordCodeIn(i + 1, kNounCodes))
        word.SetGrammarCode(22);
    } else if (WordIs(i, "toward", false, false)) {
      word.SetGrammarCode(90);
    } else {
      word.SetGrammarCode(WordClassIn(i + 1, kAdjectiveDeterminerClasses) ? 90 : 21);
    }
  }
}

}  // namespace vrk
